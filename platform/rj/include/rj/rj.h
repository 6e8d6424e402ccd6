#pragma once

/// Everything of the view framework.
#include <rj/rj_types.h>
#include <rj/rj_enum.h>
#include <rj/rj_lock.h>
#include <rj/rj_localize.h>
#include <rj/rj_paper.h>
#include <rj/rj_event.h>
#include <rj/rj_timer.h>
#include <rj/rj_json_object.h>
#include <rj/rj_json_object_factory.h>
#include <rj/rj_object.h>
#include <rj/rj_label.h>
#include <rj/rj_diagram.h>
#include <rj/rj_use_case_diagram.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_zoom_options.h>
#include <rj/rj_message_right_click_param.h>
#include <rj/rj_control.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_context.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_hint_delegate.h>
#include <rj/rj_paint.h>

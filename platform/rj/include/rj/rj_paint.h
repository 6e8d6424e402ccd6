#pragma once

/// The painting part of the view framework: paint passes, the painter over cairo, text through the text
/// service (Pango by default), images, and the tree painting routine. Printing and export are RJContext's
/// print calls.
#include <rj/rj_image.h>
#include <rj/rj_image_helper.h>
#include <rj/rj_image_resource_provider.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_painter_transform.h>
#include <rj/rj_render.h>
#include <rj/rj_text_draw_result.h>
#include <rj/rj_text_service.h>

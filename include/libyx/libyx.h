#pragma once

// Umbrella header: every exported header of libyx.
#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/iyx_workspace_delegate.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_c_interface.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/yx_copy_object.h>

// The exported classes: they live beside their sources and install under libyx/<area>/.
#include <libyx/canvas/yx_workspace.h>
#include <libyx/canvas/yx_diagram.h>

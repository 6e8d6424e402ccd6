#pragma once

// Umbrella header: every exported header of libyx.
#include <libyx/yx_export.h>
#include <libyx/yx_c_interface.h>

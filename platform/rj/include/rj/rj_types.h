#pragma once

/// The value types of the view framework, without the object tree.
#include <rj/rj_geometry.h>
#include <rj/rj_color.h>
#include <rj/rj_font.h>
#include <rj/rj_position.h>

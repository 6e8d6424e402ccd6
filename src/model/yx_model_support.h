#pragma once

// Private to src/model: helpers shared by the model boxes and their rows.

#include <string>

#include <rj/rj_types.h>

/// The size of `text` laid out on one line (only explicit breaks wrap) in the property's font, as the
/// painter draws it; unrounded.
RJDoubleSize yxMeasureTextLine(const std::string& text, const RJTextProperty& property);

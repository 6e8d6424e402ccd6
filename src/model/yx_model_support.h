#pragma once

// Private to src/model: helpers shared by the model boxes and their rows.

#include <functional>
#include <string>

#include <rj/rj_event.h>
#include <rj/rj_types.h>

class RJObject;

/// The size of `text` laid out on one line (only explicit breaks wrap) in the property's font, as the
/// painter draws it; unrounded.
RJDoubleSize yxMeasureTextLine(const std::string& text, const RJTextProperty& property);

/// Posts `action` on the event (it runs once the event is handled) and runs it only when `object` still
/// exists then: a host refresh may free a row, or a removal a box, in between.
void yxPostWhileAlive(const RJEvent& event, const RJObject* object, std::function<void()> action);

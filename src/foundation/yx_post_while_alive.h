#pragma once

// Private to the library: posting an object's follow-up on an event so that it runs only while the
// object still exists; the model boxes, their rows and the relations post their edits this way.

#include <functional>

#include <rj/rj_event.h>

class RJObject;

/// Posts `action` on the event (it runs once the event is handled) and runs it only when `object` still
/// exists then: a host refresh may free a row, or a removal a box, in between.
void yxPostWhileAlive(const RJEvent& event, const RJObject* object, std::function<void()> action);

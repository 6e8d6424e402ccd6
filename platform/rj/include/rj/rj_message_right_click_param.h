#pragma once

#include <rj/rj_event.h>

/// What a control needs to show a context menu: the event that asked for it, the menu context of the
/// caller (opaque to the framework) and a kind the caller sets (0 the right-click menu; other values are
/// the caller's).
struct RJMessageRightClickParam
{
    RJMessageRightClickParam() = default;
    RJMessageRightClickParam(const RJEvent& e, void* context) : event(e), menuContext(context) {}

    int kind = 0;
    RJEvent event;
    void* menuContext = nullptr;
};

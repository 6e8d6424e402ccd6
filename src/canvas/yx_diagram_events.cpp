#include <libyx/canvas/yx_diagram.h>

// The canvas's mouse responders: the press, drag and release on the canvas itself (rubber band, panning,
// creation) are built on them; until then they consume no event, as the framework diagram does. The key
// responders are in yx_diagram_keys.cpp.

bool YXDiagram::customMouseMoveResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customMouseDownResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customMouseDraggingResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customMouseUpResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customMouseWheelResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customMouseDoubleClickResponder(RJEvent)
{
    return false;
}

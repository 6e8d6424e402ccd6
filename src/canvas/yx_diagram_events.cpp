#include <libyx/canvas/yx_diagram.h>

// The canvas's input handling (selection, moving, resizing, creation modes, keys) is built on these
// responders; until then the diagram consumes no event, as the framework diagram does.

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

bool YXDiagram::customKeyDownResponder(RJEvent)
{
    return false;
}

bool YXDiagram::customKeyUpResponder(RJEvent)
{
    return false;
}

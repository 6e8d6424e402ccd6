/*
 * Drives a control without a window by sending it mouse and key events at diagram points, and logs
 * the menus and moves that a context requests.
 */
#include "yx_test_control.h"

#include <rj/rj_context.h>

YXTestControl::YXTestControl(RJContext* context, RJDiagram* diagram, RJSize size) : RJControl(context)
{
    activateUseCase(0);
    setControlSize(size);
    if (context && diagram)
        context->setActiveDiagram(this, diagram);
}

YXTestControl::~YXTestControl() = default;

void YXTestControl::press(RJPoint point, unsigned keys)
{
    sendMouseEvent(RJEventTypeLeftMouseDown, at(point), keys);
}

void YXTestControl::drag(RJPoint point, unsigned keys)
{
    sendMouseEvent(RJEventTypeLeftMouseDragged, at(point), keys);
}

void YXTestControl::release(RJPoint point, unsigned keys)
{
    sendMouseEvent(RJEventTypeLeftMouseUp, at(point), keys);
}

void YXTestControl::dragAlong(RJPoint from, const std::vector<RJPoint>& points, unsigned keys)
{
    // Each point is converted when its event is sent, so if an earlier event moved the diagram
    // within the control, later points still hit the intended diagram positions.
    press(from, keys);
    for (const RJPoint& point : points)
        drag(point, keys);
    // The last point gets both a drag and the release; without points this is a plain click at the
    // start.
    release(points.empty() ? from : points.back(), keys);
}

void YXTestControl::hover(RJPoint point, unsigned keys)
{
    sendMouseEvent(RJEventTypeMouseMoved, at(point), keys);
}

void YXTestControl::rightPress(RJPoint point, unsigned keys)
{
    sendMouseEvent(RJEventTypeRightMouseDown, at(point), keys);
}

void YXTestControl::keyDown(int keyCode, unsigned keys)
{
    sendKeyEvent(RJEventTypeKeyDown, keyCode, keys);
}

void YXTestControl::keyUp(int keyCode, unsigned keys)
{
    sendKeyEvent(RJEventTypeKeyUp, keyCode, keys);
}

void YXTestContextObserver::rightClickMenuRequested(RJControl* control, const RJMessageRightClickParam& param,
                                                    const RJPoint&)
{
    // The control and the menu context are stored as bare pointers; the log does not keep them
    // alive.
    m_menus.push_back({control, param.menuContext, param.kind});
}

void YXTestContextObserver::diagramMoved(RJDiagram*, RJControl*, const RJPoint& offset)
{
    m_moves.push_back(offset);
}

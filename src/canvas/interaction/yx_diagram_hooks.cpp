// The framework's event hooks of the canvas (objects take part only in the default mode; the press and
// the drag record the mouse points), the auto-scroll of drags that leave the visible area, and the
// callable members through which objects reach the canvas's move, resize, cursor and geometry services.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>

#include <algorithm>

namespace
{
constexpr int kAutoScrollMilliseconds = 100;
// The bounds of one tick's shift on each axis, so at one tick per 100 milliseconds a scroll runs
// at roughly 100 to 1200 units a second, faster the farther the pointer is outside.
constexpr int kAutoScrollMinimum = 10;
constexpr int kAutoScrollMaximum = 120;

// The shift of one axis toward a pointer outside [low, high]: positive below low, negative above high.
int autoScrollShift(int value, int low, int high)
{
    // With high at 500, a value of 503 is 3 past the edge and gives -10, 560 gives -60 and 700 is
    // held at -120. A value equal to low or high counts as inside and gives 0.
    if (value > high)
        return -std::clamp(value - high, kAutoScrollMinimum, kAutoScrollMaximum);
    if (value < low)
        return std::clamp(low - value, kAutoScrollMinimum, kAutoScrollMaximum);
    return 0;
}
} // namespace

bool YXDiagram::customMouseDown(RJEvent event, bool& forward)
{
    m_interaction->setMouseDownPoint(event.getMousePoint());
    // The prepare-move callback below asks this same edit whether the press is taken, so the
    // release comes before the hook returns and the new press goes on to the objects.
    m_interaction->resizeEdit().releasePress();
    // A control sized before it showed the diagram has not reported its area yet.
    if (m_interaction->autoScrollArea().width <= 0 || m_interaction->autoScrollArea().height <= 0)
        refreshDiagramRectInDefaultControl();
    // The decision travels in forward; the return value is false in every mode.
    forward = isDefaultDiagramMode();
    return false;
}

bool YXDiagram::customMouseDragging(RJEvent event, bool& forward)
{
    // Stored before any early return, because a running auto-scroll timer reads this point on its
    // next tick.
    m_interaction->setCurrentMousePoint(event.getMousePoint());
    forward = isDefaultDiagramMode();
    // Drawing an object by mouse may scroll as well, although forward is then false outside the
    // default mode.
    if (!isDefaultDiagramMode() && !m_interaction->isCreating())
        return false;
    // A drag already ended early takes the else branch even with the pointer outside, so a timer
    // still running is stopped instead of scrolling on.
    if (!m_interaction->isDragFinishedEarly() &&
        !rjPointInRect(m_interaction->currentMousePoint(), m_interaction->autoScrollArea()))
    {
        // The running timer picks up the new point by itself; starting it again on every drag
        // event would keep resetting it.
        if (m_interaction->isAutoScrolling())
            return false;
        RJControl* control = event.getControl();
        // The tick holds this and control as bare pointers, so both must stay valid until the
        // timer stops.
        m_interaction->startAutoScroll([this, control](RJTimer*) { autoScrollTimerFired(control); },
                                       kAutoScrollMilliseconds, control);
    }
    else if (m_interaction->isAutoScrolling())
    {
        m_interaction->stopAutoScroll();
    }
    return false;
}

bool YXDiagram::customMouseUp(RJEvent, bool& forward)
{
    // Checked without regard to the mode, since a scroll can also have begun while an object was
    // being created.
    if (m_interaction->isAutoScrolling())
    {
        m_interaction->stopAutoScroll();
    }
    forward = isDefaultDiagramMode();
    return false;
}

// The other hooks only decide whether the objects under the mouse take part.
#define YX_FORWARD_IN_DEFAULT_MODE(hook)                                                                     \
    bool YXDiagram::hook(RJEvent, bool& forward)                                                             \
    {                                                                                                        \
        forward = isDefaultDiagramMode();                                                                    \
        return false;                                                                                        \
    }
// Each line expands to a whole member definition. A hook that needs more than the mode check must
// leave this list before it is written out like the press, drag and release above, or it would be
// defined twice.
YX_FORWARD_IN_DEFAULT_MODE(customMouseMove)
YX_FORWARD_IN_DEFAULT_MODE(customMouseEnter)
YX_FORWARD_IN_DEFAULT_MODE(customMouseLeave)
YX_FORWARD_IN_DEFAULT_MODE(customMouseWheel)
YX_FORWARD_IN_DEFAULT_MODE(customMouseDoubleClick)
YX_FORWARD_IN_DEFAULT_MODE(customMouseDrop)
YX_FORWARD_IN_DEFAULT_MODE(customMouseDragEnter)
YX_FORWARD_IN_DEFAULT_MODE(customMouseDragOver)
YX_FORWARD_IN_DEFAULT_MODE(customMouseDragLeave)
YX_FORWARD_IN_DEFAULT_MODE(customKeyDown)
YX_FORWARD_IN_DEFAULT_MODE(customKeyUp)
#undef YX_FORWARD_IN_DEFAULT_MODE

void YXDiagram::autoScrollTimerFired(RJControl* control)
{
    // Read afresh on each tick, so the shift follows the latest drag event. For an area from (0,
    // 0) to (800, 600), a pointer at (830, 300) gives the shift (-30, 0): the content moves left
    // to uncover what lies to the right.
    const RJPoint point = m_interaction->currentMousePoint();
    const RJRect area = m_interaction->autoScrollArea();
    const RJPoint shift(autoScrollShift(point.x, rjMinX(area), rjMaxX(area)),
                        autoScrollShift(point.y, rjMinY(area), rjMaxY(area)));
    if (RJContext* context = getContext())
        context->notifyDiagramMove(this, control, shift);
}

void YXDiagram::refreshDiagramRectInDefaultControl()
{
    // Without a default control the area recorded last stays in place. The display rectangle is
    // converted because the drag hook compares the area with mouse points in diagram coordinates.
    if (RJControl* control = obtainDefaultControl())
        m_interaction->setAutoScrollArea(control->controlSpaceToDiagramSpace(control->getDisplayRect()));
}

RJRect YXDiagram::getAutoScrollArea() const
{
    return m_interaction->autoScrollArea();
}

bool YXDiagram::isAutoScrolling() const
{
    return m_interaction->isAutoScrolling();
}

RJPoint YXDiagram::getMouseDownPoint() const
{
    return m_interaction->mouseDownPoint();
}

RJPoint YXDiagram::getCurrentMousePoint() const
{
    return m_interaction->currentMousePoint();
}

void YXDiagram::fillInteractionCallbacks(YXDiagramObjectCallbacks& table)
{
    // Every entry captures this, so the table must not be called once the canvas is gone.
    table.m_adjustRectCallback =
        [this](YXDiagramObject* object, RJRect rect, YXDiagramObject::ConstraintCallback constraints)
    { return adjustObjectRect(rect, object, constraints); };
    table.m_adjustPointCallback = [this](YXDiagramObject* object, RJPoint point)
    { return adjustObjectPoint(point, object); };
    table.m_changeCursorCallback = [this](YXDiagramObject*, int cursor, RJControl* control)
    { changeCursor(cursor, control); };
    table.m_constructRightClickMenuCallback = [this](YXDiagramObject* object, RJEvent* event, RJObject* sender)
    { constructRightClickMenu(object, event, sender); };
    table.m_prepareMoveByMouseCallback = [this](YXDiagramObject*)
    {
        // A press the resize edit has taken must not also prepare a move, or one drag would start
        // both edits.
        if (!m_interaction->resizeEdit().isPressTaken())
            prepareMoveObjectsByMouse();
    };
    table.m_moveByMouseCallback = [this](YXDiagramObject*) { moveObjectsByMouse(); };
    table.m_finalizeMoveByMouseCallback = [this](YXDiagramObject*, bool cancel, RJEvent* event)
    { finalizeMoveObjectsByMouse(cancel, event); };
    table.m_prepareResizeByMouseCallback = [this](YXDiagramObject* object)
    { prepareResizeObjectByMouse(object); };
    table.m_resizeByMouseCallback = [this](YXDiagramObject* object, bool keepProportions)
    { resizeObjectByMouse(object, keepProportions); };
    table.m_finalizeResizeByMouseCallback = [this](YXDiagramObject* object, bool cancel)
    { finalizeResizeObjectByMouse(object, cancel); };
    // Local points and rectangles snap in diagram coordinates and come back into the object's own
    // (points) or its parent's (rectangles) coordinates.
    table.m_snapLocalPointToGridCallback = [this](YXDiagramObject* owner, RJPoint point)
    { return translatePointToChild(snapToGrid(owner->translatePointToParent(point, this)), owner); };
    table.m_snapGlobalPointToGridCallback = [this](YXDiagramObject*, RJPoint point)
    { return snapToGrid(point); };
    table.m_snapLocalRectToGridCallback = [this](YXDiagramObject* owner, RJRect rect)
    {
        // A rectangle is given in its parent's coordinates, so one directly on the canvas, or
        // without a parent, snaps as it is. Otherwise it goes through the canvas's coordinates:
        // with a parent offset by 13, a local x of 4 becomes 17, and if that snaps to 20 the
        // result is 7.
        RJObject* parent = owner->getParent();
        if (!parent || parent == this)
            return snapRectToGrid(rect);
        return translateRectToChild(snapRectToGrid(parent->translateRectToParent(rect, this)), parent);
    };
    table.m_snapGlobalRectToGridCallback = [this](YXDiagramObject*, RJRect rect)
    { return snapRectToGrid(rect); };
    // The object is ignored: a nested object too gets the content rectangle of the canvas, not
    // that of its direct parent.
    table.m_obtainParentBoundaryRectCallback = [this](YXDiagramObject*) { return getContentRect(); };
}

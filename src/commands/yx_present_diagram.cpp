/*
 * Turns pointer and key input on a presented diagram into panning, paging, zooming and leaving.
 * The custom hooks decide whether the source's objects see an event and record the pointer
 * position or the held key. The responders registered in the constructor then act on that record,
 * so they need the matching hook to have run first. A press arms a pan and stores its anchor, and
 * drags move the diagram against that anchor. The set of active modes picks the branch at each
 * step. Size and zoom notices keep the fitting mode, the navigator and the source's model
 * assistants in step with the view.
 */
#include <libyx/commands/yx_present_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <algorithm>

namespace
{
// Modes, cursors and key codes are separate number spaces: 32 is the hand mode, the open-hand
// cursor and also a key code that resets the zoom.
constexpr int kHandMode = 32;
constexpr int kTemporaryPanMode = 33;
constexpr int kCursorDefault = 0;
constexpr int kCursorOpenHand = 32;
constexpr int kCursorClosedHand = 33;
// Keys 6 and 7 page by the visible extent (at least 100) less an overlap of 50.
constexpr int kPageMinimum = 100;
constexpr int kPageOverlap = 50;
// Each zoom action has two key codes, and handleKeyDown looks at them only while RJEventKeyCommand
// is held.
constexpr int kKeyResetZoom = 32;
constexpr int kKeyResetZoomAlt = 74;
constexpr int kKeyZoomIn = 43;
constexpr int kKeyZoomInAlt = 85;
constexpr int kKeyZoomOut = 44;
constexpr int kKeyZoomOutAlt = 86;

// The source's objects stay out of the event; the view's responder gets it.
bool keepObjectsOut(bool& handled)
{
    handled = false;
    return false;
}

void setCursor(RJContext* context, RJControl* control, int cursor)
{
    if (context && control)
        context->notifyCursorChange(control, cursor);
}
} // namespace

YXPresentDiagram::YXPresentDiagram(RJContext* context, RJDiagram* source) : YXContentViewDiagram(context, source)
{
    // The presentation always starts with the hand tool.
    setDiagramMode(kHandMode);
    // The control-size notice comes first; the framework delivers it through controlSize.
    registerEventResponder(RJEventResponderTypeMouseMove, [this](RJEvent e) { return customMouseMoveResponder(e); });
    registerEventResponder(RJEventResponderTypeMouseDown, [this](RJEvent e) { return customMouseDownResponder(e); });
    registerEventResponder(RJEventResponderTypeMouseDragging,
                           [this](RJEvent e) { return customMouseDraggingResponder(e); });
    registerEventResponder(RJEventResponderTypeMouseUp, [this](RJEvent e) { return customMouseUpResponder(e); });
    registerEventResponder(RJEventResponderTypeMouseWheel, [this](RJEvent e) { return customMouseWheelResponder(e); });
    registerEventResponder(RJEventResponderTypeMouseDoubleClick,
                           [this](RJEvent e) { return customMouseDoubleClickResponder(e); });
    registerEventResponder(RJEventResponderTypeKeyDown, [this](RJEvent e) { return customKeyDownResponder(e); });
    registerEventResponder(RJEventResponderTypeKeyUp, [this](RJEvent e) { return customKeyUpResponder(e); });
}

YXPresentDiagram::~YXPresentDiagram() = default;

bool YXPresentDiagram::isOnlyHandMode() const
{
    // The count matters: customKeyDown adds mode 33 without removing 32, so testing for 32 alone
    // would still hold during a temporary pan.
    return containDiagramMode(kHandMode) && getDiagramModes().size() == 1;
}

// ---- Framework notices ----

void YXPresentDiagram::controlSize(RJEvent event)
{
    YXContentViewDiagram::controlSize(event);
    if (m_zoomMode == YXDiagramZoomMode::Ratio)
        return;
    // The lock marks the coming zoom change as the view's own; without it the change could count
    // as a manual zoom and drop Fill or Fit.
    m_isZoomModeLocked = true;
    updateZoomRatio(event.getControl());
    m_isZoomModeLocked = false;
}

void YXPresentDiagram::originDidChange()
{
    refreshNavigator();
    refreshModelAssistants();
}

void YXPresentDiagram::zoomRatioDidChange(double ratio)
{
    // A ratio worked out by Fill or Fit is not stored, so the view's own ratio is still there when
    // the mode returns to Ratio.
    if (m_zoomMode == YXDiagramZoomMode::Ratio)
        m_zoomRatio = ratio;
    updateDiagramSizeByControl(obtainPresentControl());
    refreshNavigator();
    refreshModelAssistants();
}

void YXPresentDiagram::refreshModelAssistants()
{
    if (YXDiagram* source = getSourceYXDiagram())
    {
        // The source updates its panels first and the handles are read afterwards; the other order
        // could leave the list naming the previous panels.
        source->refreshModelAssistantsInPresentDiagram(this);
        loadModelAssistants();
    }
}

void YXPresentDiagram::loadModelAssistants()
{
    std::vector<RJObject*> panels;
    if (YXDiagram* source = getSourceYXDiagram())
        source->obtainModelAssistants(panels);
    // Replaces the whole list, so a view without a source ends up with no panels.
    m_modelAssistants.assign(panels.begin(), panels.end());
}

std::vector<RJObject*> YXPresentDiagram::obtainModelAssistants()
{
    // One expired handle is enough to reload everything. The loop below still tests each handle,
    // so callers get no null pointers.
    if (std::any_of(m_modelAssistants.begin(), m_modelAssistants.end(),
                    [](const RJWeak<RJObject>& panel) { return panel.expired(); }))
        loadModelAssistants();
    std::vector<RJObject*> panels;
    for (const RJWeak<RJObject>& panel : m_modelAssistants)
        if (RJObject* live = panel.get())
            panels.push_back(live);
    return panels;
}

// ---- Hooks ----

bool YXPresentDiagram::customMouseDown(RJEvent event, bool& handled)
{
    // Kept for customMouseDownResponder, which takes it as the pan anchor.
    m_mouseDownPoint = event.getMousePoint();
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDragging(RJEvent event, bool& handled)
{
    m_mouseDraggingPoint = event.getMousePoint();
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseMove(RJEvent event, bool& handled)
{
    RJControl* control = event.getControl();
    const std::vector<RJObject*> panels = obtainModelAssistants();
    // With fewer than two panels there is no stacking order to change.
    if (panels.size() >= 2 && control)
    {
        // The panel under the pointer comes to the front.
        const RJPoint point = diagramSpaceToUseCaseDiagramSpace(control, event.getMousePoint());
        // The search runs from the back of the list, where the front-most panel is, and stops at
        // the first hit, so of two overlapping panels the one already on top wins.
        RJObject* hovered = nullptr;
        for (auto it = panels.rbegin(); it != panels.rend() && !hovered; ++it)
            if (rjPointInRect(point, (*it)->getRect()))
                hovered = *it;
        if (hovered && hovered != panels.back())
        {
            hovered->bringToFront();
            // Raising a panel changes the stacking order, so the list is read again to keep its
            // last entry the front-most one.
            loadModelAssistants();
            // Panel rectangles are in the view's space, which is why the pointer was converted
            // before the hit test; the dirty area has to go back to diagram space.
            const RJRect rect = hovered->getRect();
            addDirtyRect(RJRect(useCaseDiagramSpaceToDiagramSpace(control, rect.getOrigin()),
                                useCaseDiagramSpaceToDiagramSpace(control, rect.getSize())));
        }
    }
    handled = isOnlyHandMode();
    return false;
}

bool YXPresentDiagram::customMouseUp(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseEnter(RJEvent, bool& handled)
{
    handled = isOnlyHandMode();
    return false;
}

bool YXPresentDiagram::customMouseLeave(RJEvent, bool& handled)
{
    handled = isOnlyHandMode();
    return false;
}

bool YXPresentDiagram::customMouseWheel(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDoubleClick(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDrop(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDragEnter(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDragOver(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customMouseDragLeave(RJEvent, bool& handled)
{
    return keepObjectsOut(handled);
}

bool YXPresentDiagram::customKeyDown(RJEvent event, bool& handled)
{
    handled = false;
    // The press must come without modifier keys, whereas customKeyUp checks the key code alone, so
    // a modifier pressed in the meantime cannot leave the temporary pan switched on.
    if (!event.containsOnlyEventKeys({}) || event.getKeyCode() != RJKeyCodeSpace)
        return false;
    // Key 5 held alone: the model assistants show and every press pans.
    if (YXDiagram* source = getSourceYXDiagram())
    {
        source->showModelAssistantInPresentDiagram(this);
        loadModelAssistants();
    }
    // Added beside the hand mode, which makes isOnlyHandMode false and sends the mouse responders
    // down their temporary-pan branches.
    activateDiagramMode(kTemporaryPanMode);
    setCursor(getContext(), event.getControl(), kCursorOpenHand);
    return false;
}

bool YXPresentDiagram::customKeyUp(RJEvent event, bool& handled)
{
    handled = false;
    if (event.getKeyCode() != RJKeyCodeSpace)
        return false;
    if (YXDiagram* source = getSourceYXDiagram())
        source->hideModelAssistants();
    m_modelAssistants.clear();
    deactivateDiagramMode(kTemporaryPanMode);
    setCursor(getContext(), event.getControl(), kCursorDefault);
    return false;
}

// ---- Responders ----

bool YXPresentDiagram::dispatchPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& handled)
{
    // Without a source `handled` keeps the caller's value, so a press goes on to the menu or the
    // pan as if no object had wanted it.
    RJDiagram* source = obtainLiveSourceDiagram();
    if (!source)
        return false;
    // A copy: an object may change the source's list while it handles the event.
    const std::vector<RJObject*> children = source->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        auto* object = dynamic_cast<YXDiagramObject*>(*it);
        if (!object || !object->getVisible())
            continue;
        RJEvent copy = event;
        // Each object gets a fresh copy whose point is translated from the original event, so one
        // object's translation never feeds into the next.
        copy.setMousePoint(object->getTranslatedPointFromEvent(event));
        // The return value only stops the loop; whether the event was taken is told by `handled`.
        if (!object->onPresentDiagramEvent(type, copy, handled))
            break;
    }
    return false;
}

bool YXPresentDiagram::customMouseMoveResponder(RJEvent)
{
    return false;
}

bool YXPresentDiagram::customMouseDownResponder(RJEvent event)
{
    // Cleared before anything else, so a press that an object takes or that opens the menu leaves
    // no pan armed from an earlier press.
    m_isPanArmed = false;
    const bool hand = isOnlyHandMode();
    if (hand)
    {
        // Starts true because an object reports taking the event by setting it to false.
        bool handled = true;
        dispatchPresentDiagramEvent(RJEventResponderTypeMouseDown, event, handled);
        if (!handled)
            return false; // an object took the press (a link opened)
        // Tested after the objects had their turn, and in the hand mode only; during a temporary
        // pan a right press arms a pan like any other.
        if (event.containsEventKey(RJEventKeyRightMouse))
        {
            constructRightClickMenu(nullptr, &event, nullptr);
            return false;
        }
    }
    if (containDiagramMode(hand ? kHandMode : kTemporaryPanMode))
    {
        setCursor(getContext(), event.getControl(), kCursorClosedHand);
        m_panAnchor = m_mouseDownPoint;
        m_isPanArmed = true;
    }
    return false;
}

bool YXPresentDiagram::customMouseDraggingResponder(RJEvent event)
{
    if (!m_isPanArmed)
        return false;
    // Set by the first drag rather than the press, so Escape after a press without movement ends
    // the presentation instead of cancelling a pan.
    m_isPanning = true;
    if (containDiagramMode(isOnlyHandMode() ? kHandMode : kTemporaryPanMode))
    {
        // The grabbed point follows the pointer; points are in the source's space, which the move
        // shifts by the same offset.
        const RJPoint offset(rjSaturate(static_cast<long long>(m_mouseDraggingPoint.x) - m_panAnchor.x),
                             rjSaturate(static_cast<long long>(m_mouseDraggingPoint.y) - m_panAnchor.y));
        if (RJContext* context = getContext())
            context->notifyDiagramMove(this, event.getControl(), offset);
        // With the anchor at (100, 50) and the pointer at (130, 45), the offset is (30, -5) and
        // the anchor comes out as (100, 50) again: the grabbed diagram point stays the same. It
        // differs only when rjSaturate limits the offset. The subtractions are done in long long
        // so that far-apart coordinates do not overflow.
        m_panAnchor = RJPoint(rjSaturate(static_cast<long long>(m_mouseDraggingPoint.x) - offset.x),
                              rjSaturate(static_cast<long long>(m_mouseDraggingPoint.y) - offset.y));
    }
    return false;
}

bool YXPresentDiagram::customMouseUpResponder(RJEvent event)
{
    if (isOnlyHandMode())
    {
        bool handled = true;
        // Objects get the release before the pan is wound up, since one of them may act on it.
        dispatchPresentDiagramEvent(RJEventResponderTypeMouseUp, event, handled);
        if (!handled)
            return false;
        m_isPanning = false;
        if (!event.containsEventKey(RJEventKeyRightMouse) && containDiagramMode(kHandMode))
            setCursor(getContext(), event.getControl(), kCursorDefault);
    }
    else if (containDiagramMode(kTemporaryPanMode))
        setCursor(getContext(), event.getControl(), kCursorOpenHand);
    return false;
}

bool YXPresentDiagram::customMouseWheelResponder(RJEvent event)
{
    // Zooming by wheel ends Fill and Fit.
    if (event.containsEventKey(RJEventKeyCommand))
        resetDiagramZoomMode(false);
    return true;
}

bool YXPresentDiagram::customMouseDoubleClickResponder(RJEvent event)
{
    if (isOnlyHandMode() && containDiagramMode(kHandMode))
        setCursor(getContext(), event.getControl(), kCursorDefault);
    return false;
}

bool YXPresentDiagram::customKeyDownResponder(RJEvent event)
{
    // Escape may delete this view inside the call, so no member is touched afterwards.
    handleKeyDown(event, event.getControl());
    return false;
}

bool YXPresentDiagram::customKeyUpResponder(RJEvent)
{
    return false;
}

// ---- Keys ----

bool YXPresentDiagram::handleKeyDown(RJEvent event, RJControl* control)
{
    if (!control)
        return false;
    RJContext* context = getContext();
    const int key = event.getKeyCode();
    if (key == RJKeyCodeEscape)
    {
        if (m_isPanning)
        {
            // Cancels the pan only; the presentation goes on.
            setDiagramMode(kHandMode);
            setCursor(context, control, kCursorOpenHand);
            // Disarming makes further drags of the still-held button do nothing until the next
            // press.
            m_isPanArmed = false;
            m_isPanning = false;
            return false;
        }
        exitPresentation(); // the view may be gone now
        return false;
    }
    // Shift turns paging, Home and End to the horizontal axis; for the arrow keys it only shortens
    // the step from 10 to 1.
    const bool across = event.containsEventKey(RJEventKeyShift);
    const RJPoint o = control->getDiagramOrigin();
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    // A control 600 high pages by 550; one 80 high counts as 100 and pages by 50, so the step
    // stays positive however small the control is.
    const int page = (across ? std::max(size.width, kPageMinimum) : std::max(size.height, kPageMinimum)) - kPageOverlap;
    const int step = across ? 1 : 10;
    // The arrows send a relative move through the context, while the paging and jump keys set an
    // absolute origin on the control.
    auto move = [this, context, control](int dx, int dy)
    {
        if (context)
            context->notifyDiagramMove(this, control, RJPoint(dx, dy));
    };
    switch (key)
    {
    case RJKeyCodePageUp:
        // A larger origin shifts the content down or right, so paging up adds: from y = -700 with
        // a page of 550 the new y is -150.
        control->setDiagramOrigin(across ? RJPoint(o.x + page, o.y) : RJPoint(o.x, o.y + page));
        break;
    case RJKeyCodePageDown:
        control->setDiagramOrigin(across ? RJPoint(o.x - page, o.y) : RJPoint(o.x, o.y - page));
        break;
    case RJKeyCodeEnd:
    {
        // The control's size is converted to diagram space to match the view's rectangle. With 400
        // shown of a height of 1000 the origin becomes -600, which puts the bottom edge at the
        // control's bottom.
        const RJSize shown = control->controlSpaceToDiagramSpace(control->getControlSize());
        const RJRect rect = getRect();
        control->setDiagramOrigin(across ? RJPoint(shown.width - rect.width, o.y)
                                         : RJPoint(o.x, shown.height - rect.height));
        break;
    }
    case RJKeyCodeHome:
        control->setDiagramOrigin(across ? RJPoint(0, o.y) : RJPoint(o.x, 0));
        break;
    case RJKeyCodeLeft:
        move(step, 0);
        break;
    case RJKeyCodeRight:
        move(-step, 0);
        break;
    case RJKeyCodeUp:
        move(0, step);
        break;
    case RJKeyCodeDown:
        move(0, -step);
        break;
    default:
        break;
    }
    if (!event.containsEventKey(RJEventKeyCommand))
        return false;
    if (key == kKeyResetZoom || key == kKeyResetZoomAlt)
        zoomByKey([control]() { control->resetZoom(); });
    else if (key == kKeyZoomIn || key == kKeyZoomInAlt)
        zoomByKey([control]() { control->zoomIn(0, RJZoomOptions()); });
    else if (key == kKeyZoomOut || key == kKeyZoomOutAlt)
        zoomByKey([control]() { control->zoomOut(0, RJZoomOptions()); });
    return false;
}

void YXPresentDiagram::zoomByKey(const std::function<void()>& zoom)
{
    // The fitting mode ends before the zoom, so that zoomRatioDidChange finds Ratio and stores the
    // new value as the view's own.
    resetDiagramZoomMode(false);
    setZoomBehavior(1);
    zoom();
    // Behaviour 1 applies to this zoom only; the value afterwards is 2, whatever it was before.
    setZoomBehavior(2);
}

// ---- Ending ----

void YXPresentDiagram::exitPresentation()
{
    // Copied first: removing the view may delete it (and its callback) at once.
    const std::function<void()> exit = m_exitCallback;
    // From here on only the local copy is used, as the members may be gone.
    removeWithNavigator();
    if (exit)
        exit();
}

void YXPresentDiagram::runExitCallback()
{
    if (m_exitCallback)
    {
        // The copy keeps the callable alive while it runs, even if it replaces the stored callback
        // or deletes the view.
        const std::function<void()> exit = m_exitCallback;
        exit();
    }
}

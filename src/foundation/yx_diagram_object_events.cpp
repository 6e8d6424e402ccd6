// Mouse and key events of a diagram object and of its selection handles, the delayed click and the
// hover and drag hints.

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <cmath>
#include <string>

#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

namespace
{
constexpr int kClickDelay = 200;
constexpr int kHintDelay = 500;
constexpr int kSelectionHandleHintDelay = 200;
// The key code that cancels a drag.
constexpr int kCancelKeyCode = RJKeyCodeEscape;
// The event type of a move with the left button held.
constexpr int kLeftMouseDraggedType = RJEventTypeLeftMouseDragged;
} // namespace

// ---- Framework overrides -----------------------------------------------------------------------------

bool YXDiagramObject::shouldForwardEventToNeighbors(RJEvent event)
{
    return event.getType() != RJEventTypeMouseMoved;
}

bool YXDiagramObject::shouldTriggerMouseDragEnter(RJEvent)
{
    return false;
}

bool YXDiagramObject::shouldTriggerMouseDragLeave(RJEvent)
{
    return false;
}

RJRect YXDiagramObject::customDirtyRect()
{
    const int margin = static_cast<int>(std::ceil(m_highlightLineWidth));
    return rjInflateRect(RJObject::customDirtyRect(), margin, margin);
}

void YXDiagramObject::selectionChanged()
{
    // A frame put off is made on the first selection.
    if (!m_selectionFrame && m_selectionFramePutOff && getSelected())
        getSelectionFrame();
    if (m_selectionFrame)
    {
        m_selectionFrame->setVisible(getSelected());
        if (!m_selectionFrame->isVisible() && m_activeSelectionHandle)
        {
            changeCursor(0, nullptr);
            removeHighlightSrc(YXDiagramObjectHighlightMode::Default, m_activeSelectionHandle);
        }
        else
        {
            invalidate();
        }
    }
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_selectionChangedCallback);
}

// ---- Object responders -------------------------------------------------------------------------------

bool YXDiagramObject::customMouseMoveResponder(RJEvent event)
{
    if (shouldTriggerShowHint(event))
        customShowHint(event);
    else
        resetHintWithTimer(event);
    return false;
}

bool YXDiagramObject::customMouseEnterResponder(RJEvent event)
{
    addHighlightSrc(YXDiagramObjectHighlightMode::Default, this);
    if (shouldTriggerShowHint(event))
        customShowHint(event);
    return true;
}

bool YXDiagramObject::customMouseLeaveResponder(RJEvent event)
{
    removeHighlightSrc(YXDiagramObjectHighlightMode::Default, this);
    resetHintWithTimer(event);
    return true;
}

bool YXDiagramObject::isPointOnOwnSelectionHandle(const RJPoint& point)
{
    if (!m_selectionFrame || !m_selectionFrame->getParent() || !m_selectionFrame->isVisible())
        return false;
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
    {
        if (handle && handle->ptInRect(translatePoint(point, this, handle)))
            return true;
    }
    return false;
}

bool YXDiagramObject::customMouseDownResponder(RJEvent event)
{
    // The inner half of every handle lies over the object, and the framework passes a press the handle
    // does not consume on to the object under it. When the handle has answered it (its menu, or a resize
    // it prepared), the press is the handle's: preparing a move as well would move the selection while it
    // is being resized and leave that move unfinished, and a second menu would be asked for. A handle
    // that refused (a locked or unknown object) leaves the press to the object.
    if ((event.containsEventKey(RJEventKeyRightMouse) || m_isDragPrepared) &&
        isPointOnOwnSelectionHandle(event.getMousePoint()))
        return false;
    resetHintWithTimer(event);
    if (event.containsEventKey(RJEventKeyRightMouse))
    {
        if (!getSelected())
            yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_selectDiagramObjectCallback, true,
                                   true);
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_constructRightClickMenuCallback, &event,
                               this);
    }
    else if (event.containsEventKey(RJEventKeyLeftMouse))
    {
        // The framework passes a press on to the objects behind, the member's layer among them. A member
        // that took the press (it is selected now and lies under the pointer) keeps it: the layer is
        // pressed only where no member is, or the drag would move the layer instead of its member.
        if (m_objectType == YXDiagramObjectType::Layer)
        {
            for (size_t i = 0; i < obtainObjectListChildrenCount(); ++i)
            {
                YXDiagramObject* member = obtainObjectListChild(i);
                if (member && member->getSelected() &&
                    member->ptInRect(translatePoint(event.getMousePoint(), this, member)))
                    return false;
            }
        }
        const bool was = getSelected();
        const bool toggle = event.containsEventKey(RJEventKeyCommand);
        const bool wanted = toggle ? !getSelected() : true;
        if (wanted != getSelected())
            yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_selectDiagramObjectCallback, !toggle,
                                   wanted);
        if (getSelected())
        {
            // No handle took this press. One can still be active from a resize that ended with the pointer
            // off it (a dragged handle gets no leave while it holds the gesture); it must not turn this
            // move into a resize.
            m_activeSelectionHandle = nullptr;
            // A refusal leaves the refusing objects in m_moveBlockers; they flash at the first drag.
            if (requestMoveInConnection(&m_moveBlockers.obtain()))
            {
                yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_prepareMoveByMouseCallback);
                m_isDragPrepared = true;
            }
            m_wasSelectedOnMouseDown = was;
        }
    }
    // The diagram sees the event too.
    return false;
}

bool YXDiagramObject::customMouseDraggingResponder(RJEvent event)
{
    // While a handle drives the gesture (a resize), the object's own drag events do not move it.
    if (!event.containsEventKey(RJEventKeyRightMouse) && m_isDragPrepared && !m_isDragCancelled &&
        !m_activeSelectionHandle)
    {
        m_isDragging = true;
        RJPoint point = getGlobalPointByObjectPoint(event.getMousePoint(), false);
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_moveByMouseCallback);
        // The object may have moved: the hint stays at the mouse.
        point = getObjectPointByGlobalPoint(point, false);
        if (m_hintTimer)
            m_hintTimer->stop();
        RJHintInfo info = obtainPresetHintInfo();
        customShowOriginHintInfo(info);
        setHintVisible(point, &event, &info);
    }
    showBlockersOnce(m_moveBlockers.get());
    return false;
}

bool YXDiagramObject::customMouseUpResponder(RJEvent event)
{
    resetDraggingState(event, true);
    return false;
}

bool YXDiagramObject::customMouseDoubleClickResponder(RJEvent event)
{
    // A pending delayed click is dropped: the double click replaces it.
    if (m_clickTimer)
        m_clickTimer->stop();
    if (!m_isOriginUpdated)
        onDoubleClick(event);
    resetDraggingState(event, false);
    return false;
}

bool YXDiagramObject::customMouseWheelResponder(RJEvent event)
{
    resetHintWithTimer(event);
    return true;
}

bool YXDiagramObject::customMouseDropResponder(RJEvent)
{
    return false;
}

bool YXDiagramObject::customMouseDragEnterResponder(RJEvent)
{
    return false;
}

bool YXDiagramObject::customMouseDragOverResponder(RJEvent)
{
    return false;
}

bool YXDiagramObject::customMouseDragLeaveResponder(RJEvent)
{
    return false;
}

bool YXDiagramObject::customKeyDownResponder(RJEvent event)
{
    if (!m_isDragging)
        return !m_isDragCancelled;
    if (event.getKeyCode() != kCancelKeyCode)
        return false;
    m_isDragging = false;
    // Stays set until the gesture ends, so that its remaining drag events move nothing.
    m_isDragCancelled = true;
    finalizeDragging(true, &event);
    if (RJControl* control = event.getControl())
        control->setCursor(0);
    resetHintWithTimer(event);
    return false;
}

bool YXDiagramObject::customKeyUpResponder(RJEvent)
{
    if (m_isDragging)
        return false;
    return !m_isDragCancelled;
}

// ---- Selection handle responders ---------------------------------------------------------------------

bool YXDiagramObject::selectionHandleMouseMoveResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    if (isUnknown())
        return true;
    const int index = handle->getIndex();
    if (!handle->isLocked() && !isDiagramInPresentMode(event))
        refreshCursorBySelectionHandleIndex(index, event);
    if (shouldTriggerShowSelectionHandleHint(index, event))
        customShowSelectionHandleHint(event, index);
    return false;
}

bool YXDiagramObject::selectionHandleMouseEnterResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    // During a prepared drag the active handle is the one the gesture started on: a handle the pointer
    // crosses meanwhile (the object stops at its minimum size or at the diagram's edge while the pointer
    // goes on) must not take over the resize or turn a move into one.
    if (!m_isDragPrepared)
        m_activeSelectionHandle = handle;
    addHighlightSrc(YXDiagramObjectHighlightMode::Default, handle);
    const int index = handle->getIndex();
    if (shouldTriggerShowSelectionHandleHint(index, event))
        customShowSelectionHandleHint(event, index);
    return false;
}

bool YXDiagramObject::selectionHandleMouseLeaveResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    // The handle a resize started on stays active when the pointer leaves it sideways: the release must
    // still end the resize (a handle follows the pointer along one axis only).
    if (handle == m_activeSelectionHandle && !m_isDragPrepared)
        m_activeSelectionHandle = nullptr;
    removeHighlightSrc(YXDiagramObjectHighlightMode::Default, handle);
    resetHintWithTimer(event);
    return false;
}

bool YXDiagramObject::selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    if (event.containsEventKey(RJEventKeyRightMouse))
    {
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_constructRightClickMenuCallback, &event,
                               handle);
    }
    else if (event.containsEventKey(RJEventKeyLeftMouse) && requestResizeInConnection(&m_moveBlockers.obtain()))
    {
        m_activeSelectionHandle = handle;
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_prepareResizeByMouseCallback);
        m_isDragPrepared = true;
    }
    return false;
}

bool YXDiagramObject::selectionHandleMouseDraggingResponder(YXDiagramSelectionHandle* handle, RJEvent event)
{
    if (m_isDragPrepared && !m_isDragCancelled)
    {
        m_isDragging = true;
        if (m_activeSelectionHandle)
            m_activeSelectionHandle->setPressed(true);
        RJObject* frameParent = m_selectionFrame ? m_selectionFrame->getParent() : nullptr;
        const RJPoint point = handle->translatePointToParent(event.getMousePoint(), frameParent);
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_resizeByMouseCallback,
                               event.containsEventKey(RJEventKeyShift));
        const RJPoint hintPoint = frameParent ? frameParent->translatePointToChild(point, this) : point;
        RJHintInfo info = obtainPresetHintInfo();
        customShowSelectionHandleHintInfo(handle->getIndex(), info);
        setHintVisible(hintPoint, &event, &info);
    }
    showBlockersOnce(m_moveBlockers.get());
    return false;
}

bool YXDiagramObject::selectionHandleMouseUpResponder(YXDiagramSelectionHandle*, RJEvent event)
{
    resetDraggingState(event, false);
    return false;
}

bool YXDiagramObject::selectionHandleMouseDoubleClickResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleMouseWheelResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleMouseDropResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleMouseDragEnterResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleMouseDragOverResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleMouseDragLeaveResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleKeyDownResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

bool YXDiagramObject::selectionHandleKeyUpResponder(YXDiagramSelectionHandle*, RJEvent)
{
    return true;
}

// ---- Gesture end -------------------------------------------------------------------------------------

void YXDiagramObject::finalizeDragging(bool cancel, RJEvent* event)
{
    if (m_activeSelectionHandle)
    {
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_finalizeResizeByMouseCallback, cancel);
    }
    else
    {
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_finalizeMoveByMouseCallback, cancel, event);
    }
}

void YXDiagramObject::resetDraggingState(RJEvent& event, bool allowClick)
{
    bool selected = false;
    if (m_wasSelectedOnMouseDown)
    {
        m_wasSelectedOnMouseDown = false;
        if (allowClick && !m_isDragging && !m_isDragCancelled)
        {
            selected = getSelected();
            RJTimer* clickTimer = obtainClickTimer();
            clickTimer->setTimerFunc(
                [this, clicked = event](RJTimer* timer)
                {
                    timer->stop();
                    onClick(clicked);
                });
            clickTimer->start(kClickDelay, event.getControl());
        }
    }
    if (m_isDragPrepared)
    {
        m_isDragPrepared = false;
        m_isDragging = false;
        m_isDragCancelled = false;
        finalizeDragging(false, &event);
        // A plain click on an already selected object makes it the only selected one.
        if (selected)
            yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_selectDiagramObjectCallback, true,
                                   true);
        resetHintWithTimer(event);
    }
    if (!m_moveBlockers.empty())
    {
        for (YXDiagramObject* blocker : m_moveBlockers)
            blocker->hideHighlightLock();
        m_moveBlockers.clear();
    }
    // Cleared even when nothing blocked this gesture: a flag left over from a free drag would keep the
    // next refused drag from flashing its blockers.
    m_isMoveBlockersHighlighted = false;
}

// ---- Hints -------------------------------------------------------------------------------------------

RJHintInfo YXDiagramObject::obtainPresetHintInfo()
{
    // Below right of the point, without extra offset.
    RJHintInfo info;
    info.placement = 6;
    info.offsetX = 0;
    info.offsetY = 0;
    return info;
}

void YXDiagramObject::resetHintWithTimer(RJEvent event)
{
    hideHint();
    if (m_hintTimer)
        m_hintTimer->stop();
    obtainHintEvents().object = event;
    if (m_selectionHandleHintTimer)
        m_selectionHandleHintTimer->stop();
    obtainHintEvents().selectionHandle = event;
}

bool YXDiagramObject::shouldTriggerShowHint(RJEvent)
{
    return false;
}

bool YXDiagramObject::shouldTriggerShowSelectionHandleHint(const int&, RJEvent event)
{
    return event.getType() == kLeftMouseDraggedType;
}

void YXDiagramObject::customShowHint(RJEvent event)
{
    obtainHintEvents().object = event;
    if (getSelected() && !isDiagramInPresentMode(event))
    {
        RJControl* control = event.getControl();
        const RJPoint point = event.getMousePoint();
        if (!control || control->isContextMenuOpen() || !ptInRect(point))
            return;
        RJHintInfo info = obtainPresetHintInfo();
        if (customShowHintInfo(info))
            setHintVisible(point, &obtainHintEvents().object, &info);
        return;
    }
    resetHintWithTimer(event);
    obtainHintTimer()->start(kHintDelay, event.getControl());
}

void YXDiagramObject::customShowSelectionHandleHint(RJEvent event, int index)
{
    resetHintWithTimer(event);
    obtainHintEvents().selectionHandle = event;
    m_hintSelectionHandleIndex = index;
    obtainSelectionHandleHintTimer()->start(kSelectionHandleHintDelay, event.getControl());
}

bool YXDiagramObject::customShowHintInfo(RJHintInfo&)
{
    return false;
}

void YXDiagramObject::customShowOriginHintInfo(RJHintInfo& info)
{
    const RJRect rect = getGlobalRect(true);
    info.text = "x:" + std::to_string(rect.x) + " y:" + std::to_string(rect.y);
}

void YXDiagramObject::customShowSelectionHandleHintInfo(const int&, RJHintInfo& info)
{
    const RJRect rect = getGlobalRect(true);
    info.text = "w:" + std::to_string(rect.width) + " h:" + std::to_string(rect.height);
}

void YXDiagramObject::showObjectHint()
{
    obtainHintTimer()->stop();
    RJEvent& event = obtainHintEvents().object;
    const RJPoint point = event.getMousePoint();
    if (!ptInRect(point))
        return;
    RJHintInfo info = obtainPresetHintInfo();
    if (customShowHintInfo(info))
        setHintVisible(point, &event, &info);
}

void YXDiagramObject::showSelectionHandleHint()
{
    obtainSelectionHandleHintTimer()->stop();
    if (m_hintSelectionHandleIndex < 0 ||
        m_hintSelectionHandleIndex >= static_cast<int>(m_selectionHandles.size()))
        return;
    YXDiagramSelectionHandle* handle = m_selectionHandles[static_cast<size_t>(m_hintSelectionHandleIndex)];
    RJEvent& event = obtainHintEvents().selectionHandle;
    const RJPoint point = event.getMousePoint();
    RJObject* frameParent = m_selectionFrame ? m_selectionFrame->getParent() : nullptr;
    const RJPoint inFrameParent = handle->translatePointToParent(point, frameParent);
    const RJPoint converted =
        frameParent ? frameParent->translatePointToChild(inFrameParent, this) : inFrameParent;
    if (!handle->ptInRect(point))
        return;
    RJHintInfo info = obtainPresetHintInfo();
    customShowSelectionHandleHintInfo(m_hintSelectionHandleIndex, info);
    setHintVisible(converted, &event, &info);
}

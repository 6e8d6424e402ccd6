// The geometry of one diagram object: its selection frame and handles, and the four interactive edits
// (dragging out a new object, moving by mouse, resizing by a handle, arrow keys) with the correction of a
// rectangle. Every edit works on rectangles in diagram coordinates and has them corrected through
// `adjustRect`; the undo and redo closures set rectangles in diagram coordinates as well.

#include <libyx/foundation/yx_diagram_object.h>

#include <bh/bh_assert.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>

namespace
{
constexpr int kHandleCount = 8;
constexpr int kHandlePixels = 8;
constexpr double kBandPixels = 6.0;
constexpr double kBorderPixels = 1.0;
// A drag whose width and height are both at most this places an object of the default size.
constexpr int kClickCreationExtent = 10;

// Deletes objects taken out of the tree: later when an event is being handled (a handle may be the one
// whose responder is running), at once otherwise.
void releaseObject(RJObject* object, RJDiagram* diagram)
{
    RJContext* context = diagram ? diagram->getContext() : nullptr;
    if (context)
        context->deleteLater(object);
    else
        delete object;
}
} // namespace

// ---- Selection handles and frame ---------------------------------------------------------------------

void YXDiagramObject::setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index)
{
    handle->setIndex(index);
    handle->setLocked(m_isLocked);
    handle->setRound(false);
    handle->setControlHandle(false);
    handle->setControlLocked(false);
    handle->setOwnerUnknown(isUnknown());
}

void YXDiagramObject::initSelectionHandles()
{
    m_selectionHandles.clear();
    for (int i = 0; i < kHandleCount; ++i)
    {
        auto* handle = new YXDiagramSelectionHandle();
        setupSelectionHandle(handle, i);
        m_selectionHandles.push_back(handle);
    }
}

namespace
{
// One entry of the handles' class responder table: the owner's handle responder of that slot. The frame
// and its handles live in the diagram's tree and may outlive their owner: a handle of a destroyed owner
// answers nothing.
template <bool (YXDiagramObject::*Responder)(YXDiagramSelectionHandle*, RJEvent)>
bool handleResponder(RJObject* self, const RJEvent& event)
{
    auto* handle = static_cast<YXDiagramSelectionHandle*>(self);
    YXDiagramObject* owner = handle->obtainLiveOwner();
    return owner && (owner->*Responder)(handle, event);
}
} // namespace

void YXDiagramObject::setupSelectionHandle(YXDiagramSelectionHandle* handle, int index)
{
    setSelectionHandleIndexInfo(handle, index);
    // Every input event of the handle goes to the owner's handle responder of the same kind, through one
    // table shared by all handles.
    static const RJObject::ResponderTable kTable = []
    {
        using O = YXDiagramObject;
        RJObject::ResponderTable table;
        table.slots[RJEventResponderTypeMouseMove] = &handleResponder<&O::selectionHandleMouseMoveResponder>;
        table.slots[RJEventResponderTypeMouseEnter] =
            &handleResponder<&O::selectionHandleMouseEnterResponder>;
        table.slots[RJEventResponderTypeMouseLeave] =
            &handleResponder<&O::selectionHandleMouseLeaveResponder>;
        table.slots[RJEventResponderTypeMouseDown] = &handleResponder<&O::selectionHandleMouseDownResponder>;
        table.slots[RJEventResponderTypeMouseDragging] =
            &handleResponder<&O::selectionHandleMouseDraggingResponder>;
        table.slots[RJEventResponderTypeMouseUp] = &handleResponder<&O::selectionHandleMouseUpResponder>;
        table.slots[RJEventResponderTypeMouseDoubleClick] =
            &handleResponder<&O::selectionHandleMouseDoubleClickResponder>;
        table.slots[RJEventResponderTypeMouseWheel] =
            &handleResponder<&O::selectionHandleMouseWheelResponder>;
        table.slots[RJEventResponderTypeMouseDrop] = &handleResponder<&O::selectionHandleMouseDropResponder>;
        table.slots[RJEventResponderTypeMouseDragEnter] =
            &handleResponder<&O::selectionHandleMouseDragEnterResponder>;
        table.slots[RJEventResponderTypeMouseDragOver] =
            &handleResponder<&O::selectionHandleMouseDragOverResponder>;
        table.slots[RJEventResponderTypeMouseDragLeave] =
            &handleResponder<&O::selectionHandleMouseDragLeaveResponder>;
        table.slots[RJEventResponderTypeKeyDown] = &handleResponder<&O::selectionHandleKeyDownResponder>;
        table.slots[RJEventResponderTypeKeyUp] = &handleResponder<&O::selectionHandleKeyUpResponder>;
        return table;
    }();
    handle->setOwner(this, obtainLifeToken());
    handle->setResponderTable(&kTable);
}

void YXDiagramObject::layoutSelectionHandles(double lineWidth, RJSize size)
{
    const RJRect bounds = getBoundingRect();
    const size_t count = std::min(m_selectionHandles.size(), kYXSelectionHandleTable.size());
    for (size_t i = 0; i < count; ++i)
    {
        const RJPoint anchor = yxObtainRectPointAtPosition(bounds, kYXSelectionHandleTable[i].position);
        // Integer halves: the handle's origin is rounded towards zero.
        const RJRect rect(anchor.x - size.width / 2, anchor.y - size.height / 2, size.width, size.height);
        YXDiagramSelectionHandle* handle = m_selectionHandles[i];
        handle->setLineWidth(lineWidth);
        handle->setRect(rect);
        handle->setOwnerUnknown(isUnknown());
    }
}

YXDiagramSelectionFrame* YXDiagramObject::getSelectionFrame()
{
    if (!m_selectionFrame)
        initSelectionFrame();
    return m_selectionFrame;
}

void YXDiagramObject::prepareSelectionFrame()
{
    if (m_selectionFrame || getSelected() || m_isLockHighlightShown)
    {
        initSelectionFrame();
        return;
    }
    m_selectionFramePutOff = true;
    m_selectionHandlesPending = true;
    layoutSelectionFrame();
}

void YXDiagramObject::attachSelectionFrameTo(RJObject* host)
{
    m_selectionFrameHost = host;
    if (!host)
        return;
    // A frame put off that the object shows has been made already (on selection or lock look).
    if (m_selectionFrame)
        host->addChild(m_selectionFrame);
}

void YXDiagramObject::detachSelectionFrameFrom(RJObject* host)
{
    if (m_selectionFrameHost == host)
        m_selectionFrameHost = nullptr;
    if (m_selectionFrame && host && m_selectionFrame->getParent() == host)
        host->removeChild(m_selectionFrame);
}

void YXDiagramObject::initSelectionFrame()
{
    if (!m_selectionFrame)
    {
        // Made hidden with its handles put off, as every adopted object's frame starts, then given the
        // states it would have followed since: highlight, place, and shown when selected or locked.
        m_selectionFrame = new YXDiagramSelectionFrame();
        m_selectionFrame->setVisible(false);
        // The frame may outlive this object (it belongs to the diagram's tree).
        m_selectionFrame->setOwner(this, obtainLifeToken());
        m_selectionHandlesPending = true;
        m_selectionFrame->setBorderColor(m_selectionColor);
        m_selectionFrame->setHighlightColor(m_highlightColor);
        m_selectionFrame->setOwnerUnknown(isUnknown());
        m_selectionFrame->setHighlighted(isDefaultHighlighted());
        if (m_selectionFrameHost)
        {
            m_selectionFrameHost->addChild(m_selectionFrame);
            // The host puts its frames above its objects, in their order, at its next layout.
            m_selectionFrameHost->setRequireToVerifyLayout(true);
        }
        refreshSelectionFrameRect();
        m_selectionFrame->setVisible(getSelected() || m_isLockHighlightShown);
        return;
    }
    // Handles still put off stay so while the frame is hidden: they are built with the current state when
    // it is shown.
    if (m_selectionHandlesPending && !m_selectionFrame->isVisible())
        return;
    m_selectionHandlesPending = false;
    replaceSelectionHandles();
    m_selectionFrame->setBorderColor(m_selectionColor);
    m_selectionFrame->setHighlightColor(m_highlightColor);
    m_selectionFrame->setOwnerUnknown(isUnknown());
}

void YXDiagramObject::ensureSelectionHandles()
{
    // Handles asked for are made with their frame.
    if (!m_selectionFrame && m_selectionFramePutOff)
        getSelectionFrame();
    if (!m_selectionFrame || !m_selectionHandlesPending)
        return;
    m_selectionHandlesPending = false;
    replaceSelectionHandles();
    layoutSelectionFrame();
    m_selectionFrame->setRequireToVerifyLayout(true);
}

void YXDiagramObject::replaceSelectionHandles()
{
    // The frame stays; its handles are made anew. Subclasses rebuild them whenever their handle set changes
    // (a line's vertices), possibly in the middle of a gesture, so nothing may keep pointing at an old one:
    // an old handle stops being a highlight source, and a resize under way goes on with the new handle that
    // carries its vertex (otherwise its end would be taken for the end of a move, and the pointer would
    // keep holding a handle that is gone).
    int activeIndex = -1;
    bool activePressed = false;
    bool sourcesChanged = false;
    // Deleted later, so still alive below to hand its gesture over.
    YXDiagramSelectionHandle* gestureHandle = nullptr;
    std::vector<RJObject*> oldHandles = m_selectionFrame->removeChildren();
    for (RJObject* old : oldHandles)
    {
        if (old == m_activeSelectionHandle)
        {
            if (m_isDragPrepared)
            {
                activeIndex = obtainRebuiltGestureHandleIndex(m_activeSelectionHandle->getIndex());
                activePressed = m_activeSelectionHandle->isPressed();
                gestureHandle = m_activeSelectionHandle;
            }
            m_activeSelectionHandle = nullptr;
        }
        if (m_highlightSources)
            for (auto& [mode, sources] : m_highlightSources->sourcesByMode)
                sourcesChanged = sources.erase(old) != 0 || sourcesChanged;
        releaseObject(old, m_selectionFrame->getDiagram());
    }
    initSelectionHandles();
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
    {
        m_selectionFrame->addChild(handle);
        handle->setLockHighlighted(m_isLockHighlightShown);
        if (activeIndex >= 0 && handle->getIndex() == activeIndex && !m_activeSelectionHandle)
        {
            m_activeSelectionHandle = handle;
            handle->setPressed(activePressed);
        }
    }
    handOverGesture(gestureHandle, m_activeSelectionHandle);
    if (sourcesChanged)
        refreshHighlightState();
}

int YXDiagramObject::obtainRebuiltGestureHandleIndex(int index)
{
    return index;
}

void YXDiagramObject::handOverGesture(YXDiagramSelectionHandle* from, YXDiagramSelectionHandle* to)
{
    if (!from || !to || from == to || !m_selectionFrame)
        return;
    if (RJDiagram* diagram = m_selectionFrame->getDiagram())
        diagram->transferCapture(from, to);
}

void YXDiagramObject::layoutSelectionFrame()
{
    RJSize handleSize(kHandlePixels, kHandlePixels);
    double borderWidth = 1.0;
    double bandWidth = 1.0;
    if (RJControl* control = obtainDefaultControl())
    {
        // Fixed sizes on screen, whatever the zoom.
        const double zoom = control->getZoomRatio();
        if (zoom > 0.0)
        {
            bandWidth = kBandPixels / zoom;
            borderWidth = kBorderPixels / zoom;
        }
        handleSize = control->controlSpaceToDiagramSpace(RJSize(kHandlePixels, kHandlePixels));
    }
    if (m_selectionFrame)
    {
        m_selectionFrame->setBandWidth(bandWidth);
        m_selectionFrame->setBorderWidth(borderWidth);
        m_selectionFrame->setOwnerUnknown(isUnknown());
    }
    layoutSelectionHandles(borderWidth, handleSize);
    m_highlightLineWidth = bandWidth;
    m_highlightBorderWidth = borderWidth;
}

// ---- Resizing by a handle ----------------------------------------------------------------------------

void YXDiagramObject::selectionHandlePrepareDrag(const int&)
{
    m_originalRect = getGlobalRect(false);
}

void YXDiagramObject::selectionHandleDragging(const int& index, const RJPoint& offset, bool keepProportions)
{
    const YXSelectionHandleInfo* info = yxObtainSelectionHandleInfo(index);
    if (info == nullptr)
        bhAssert(false);
    RJRect rect = m_originalRect;
    rect.x += info->xFactor * offset.x;
    rect.y += info->yFactor * offset.y;
    rect.width += info->widthFactor * offset.x;
    rect.height += info->heightFactor * offset.y;
    const bool keep = keepProportions || m_inProportions;
    const RJSize reference = m_originalRect.getSize();
    const YXPosition position = info->position;
    rect =
        adjustRect(rect,
                   [this, keep, reference, position](bool snapToGrid, ConstraintRects& rects,
                                                     ConstraintSizes& sizes, ConstraintPositions& positions)
                   {
                       applyConstraintRect(rects);
                       sizes[YXConstraintSize::Minimum] = obtainMinimumSize();
                       if (keep)
                           sizes[YXConstraintSize::Proportion] = reference;
                       positions[YXConstraintPosition::Handle] = position;
                       if (snapToGrid)
                           positions[YXConstraintPosition::Snap] = position;
                   });
    applyGlobalRect(rect);
}

void YXDiagramObject::selectionHandleEndDrag() {}

// ---- Creation by mouse -------------------------------------------------------------------------------

void YXDiagramObject::prepareCreateByMouse()
{
    updateIsCreating(true);
}

void YXDiagramObject::createByMouse(const RJPoint& start, const RJPoint& current)
{
    const RJPoint a = adjustPoint(start);
    const RJPoint b = adjustPoint(current);
    const RJRect rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y));
    applyGlobalRect(rect);
}

void YXDiagramObject::finalizeCreateByMouse(bool cancelled)
{
    if (!cancelled)
    {
        RJRect rect = getGlobalRect(false);
        if (rect.width <= kClickCreationExtent && rect.height <= kClickCreationExtent)
        {
            // A click places an object of the default size.
            const RJSize size = obtainDefaultSize();
            rect.width = size.width;
            rect.height = size.height;
        }
        else
        {
            const RJSize minimum = obtainMinimumSize();
            rect.width = std::max(rect.width, minimum.width);
            rect.height = std::max(rect.height, minimum.height);
        }
        applyGlobalRect(adjustRect(rect, nullptr));
    }
    updateIsCreating(false);
}

// ---- Moving by mouse ---------------------------------------------------------------------------------

void YXDiagramObject::showBlockersOnce(const std::set<YXDiagramObject*>& blockers)
{
    if (m_isMoveBlockersHighlighted)
        return;
    for (YXDiagramObject* blocker : blockers)
        blocker->showHighlightLock();
    m_isMoveBlockersHighlighted = true;
}

void YXDiagramObject::releaseSetRectBlockers()
{
    for (YXDiagramObject* blocker : m_setRectBlockers)
        blocker->hideHighlightLock();
    m_setRectBlockers.clear();
    m_isSetRectBlocked = false;
}

void YXDiagramObject::prepareMoveByMouse()
{
    m_originalRect = getGlobalRect(false);
    updateIsMoving(true);
    m_isOriginUpdated = false;
    // Each edit flashes its blockers once, so the flag starts afresh.
    m_isMoveBlockersHighlighted = false;
    m_isSetRectBlocked = !requestMoveInConnection(&m_setRectBlockers.obtain());
}

void YXDiagramObject::moveByMouse(const RJPoint& offset)
{
    if (m_isSetRectBlocked)
    {
        showBlockersOnce(m_setRectBlockers.get());
        return;
    }
    if (!shouldUpdateObjectOrigin())
        return;
    if (offset != RJPoint())
        m_isOriginUpdated = true;
    RJRect rect = m_originalRect;
    rect.x += offset.x;
    rect.y += offset.y;
    // No handle: the correction is a move, pushed inside the maximum rectangle without changing size.
    rect =
        adjustRect(rect,
                   [this](bool snapToGrid, ConstraintRects&, ConstraintSizes&, ConstraintPositions& positions)
                   {
                       if (snapToGrid && isSupportMoveSnapToGrid())
                           positions[YXConstraintPosition::Snap] = YXPosition::TopLeft;
                   });
    applyGlobalRect(rect);
}

void YXDiagramObject::setGlobalRectClosures(const RJRect& original, const RJRect& current, UndoClosure& undo,
                                            UndoClosure& redo)
{
    undo = [this, original] { applyGlobalRect(original); };
    redo = [this, current] { applyGlobalRect(current); };
}

void YXDiagramObject::finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    if (m_isSetRectBlocked)
    {
        releaseSetRectBlockers();
    }
    else if (m_isOriginUpdated)
    {
        const RJRect current = getGlobalRect(false);
        if (current != m_originalRect)
        {
            setGlobalRectClosures(m_originalRect, current, undo, redo);
            obtainMoveInConnectionSubjects(subjects);
        }
    }
    updateIsMoving(false);
    m_isOriginUpdated = false;
}

// ---- Resizing by mouse -------------------------------------------------------------------------------

void YXDiagramObject::prepareResizeByMouse()
{
    m_originalRect = getGlobalRect(false);
    m_isResizing = true;
    m_isResized = false;
    m_isMoveBlockersHighlighted = false;
    m_isSetRectBlocked = !requestResizeInConnection(&m_setRectBlockers.obtain());
    if (!m_isSetRectBlocked && m_activeSelectionHandle)
        selectionHandlePrepareDrag(m_activeSelectionHandle->getIndex());
}

void YXDiagramObject::resizeByMouse(const RJPoint& offset, bool keepProportions)
{
    if (m_isSetRectBlocked)
    {
        showBlockersOnce(m_setRectBlockers.get());
        return;
    }
    m_isResized = true;
    // A resize by mouse starts from a press on a handle, so one is always there while it runs.
    if (m_activeSelectionHandle)
        selectionHandleDragging(m_activeSelectionHandle->getIndex(), offset, keepProportions);
}

void YXDiagramObject::finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    if (m_isSetRectBlocked)
    {
        releaseSetRectBlockers();
        m_isResizing = false;
        return;
    }
    if (m_activeSelectionHandle)
    {
        selectionHandleEndDrag();
        m_activeSelectionHandle->setPressed(false);
        m_activeSelectionHandle->invalidate();
    }
    const RJRect current = getGlobalRect(false);
    if (current != m_originalRect)
    {
        setGlobalRectClosures(m_originalRect, current, undo, redo);
        obtainResizeInConnectionSubjects(subjects);
    }
    m_isResizing = false;
}

// ---- Keyboard edits ----------------------------------------------------------------------------------

void YXDiagramObject::prepareSetRectByKeyDown()
{
    m_originalRect = getGlobalRect(false);
    updateIsMoving(true);
    m_isOriginUpdated = false;
    m_isResizing = true;
    m_isResized = false;
    m_isMoveBlockersHighlighted = false;
    m_isSetRectBlocked = !requestMoveInConnection(&m_setRectBlockers.obtain());
}

void YXDiagramObject::setRectByKeyDown(const RJRect& delta)
{
    if (m_isSetRectBlocked)
    {
        showBlockersOnce(m_setRectBlockers.get());
        return;
    }
    RJRect rect = getGlobalRect(false);
    if (shouldUpdateObjectOrigin() && (delta.x != 0 || delta.y != 0))
    {
        m_isOriginUpdated = true;
        rect.x += delta.x;
        rect.y += delta.y;
        // The maximum rectangle only: a key move never snaps.
        rect = adjustRect(rect, nullptr);
    }
    if (delta.width != 0 || delta.height != 0)
    {
        m_isResized = true;
        if (isSupportSetSize())
        {
            rect.width += delta.width;
            rect.height += delta.height;
            rect = adjustRect(
                rect,
                [this](bool, ConstraintRects& rects, ConstraintSizes& sizes, ConstraintPositions& positions)
                {
                    applyConstraintRect(rects);
                    sizes[YXConstraintSize::Minimum] = obtainMinimumSize();
                    positions[YXConstraintPosition::Handle] = YXPosition::BottomRight;
                });
        }
    }
    applyGlobalRect(rect);
}

void YXDiagramObject::finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    if (m_isSetRectBlocked)
    {
        releaseSetRectBlockers();
    }
    else
    {
        const RJRect current = getGlobalRect(false);
        const bool moved = m_isOriginUpdated;
        const bool resized = m_isResized;
        if (current != m_originalRect && (moved || (resized && isSupportSetSize())))
        {
            // Each closure puts back only the half of the rectangle that the edit changed, taking the
            // other half from the rectangle at the time it runs.
            auto apply = [this, moved, resized](const RJRect& target)
            {
                RJRect rect = getGlobalRect(false);
                if (moved)
                {
                    rect.x = target.x;
                    rect.y = target.y;
                }
                if (resized)
                {
                    rect.width = target.width;
                    rect.height = target.height;
                }
                applyGlobalRect(rect);
            };
            const RJRect original = m_originalRect;
            undo = [apply, original] { apply(original); };
            redo = [apply, current] { apply(current); };
            if (moved)
                obtainMoveInConnectionSubjects(subjects);
            if (resized)
                obtainResizeInConnectionSubjects(subjects);
        }
    }
    updateIsMoving(false);
    m_isOriginUpdated = false;
    m_isResizing = false;
    m_isResized = false;
}

// ---- Correction of a rectangle -----------------------------------------------------------------------

void YXDiagramObject::correctRect(RJRect rect, UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    prepareCorrectRect();
    correctRectHelper(rect);
    finalizeCorrectRect(undo, redo, subjects);
}

void YXDiagramObject::prepareCorrectRect()
{
    prepareOriginalRectInfo();
}

void YXDiagramObject::correctRectHelper(RJRect rect)
{
    const RJSize size = getGlobalRect(false).getSize();
    RJRect global = getGlobalRectByObjectRect(rect, false);
    global = adjustRect(
        global,
        [this, size](bool, ConstraintRects& rects, ConstraintSizes& sizes, ConstraintPositions& positions)
        {
            applyConstraintRect(rects);
            sizes[YXConstraintSize::Minimum] = obtainMinimumSize();
            if (m_inProportions)
                sizes[YXConstraintSize::Proportion] = size;
            positions[YXConstraintPosition::Handle] = YXPosition::BottomRight;
        });
    setRect(getObjectRectByGlobalRect(global, false));
}

void YXDiagramObject::finalizeCorrectRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    finalizeOriginalRectInfo(undo, redo, subjects);
}

// ---- Parent changing ---------------------------------------------------------------------------------

void YXDiagramObject::notifyParentChanging(UndoClosure& undo, UndoClosure& redo)
{
    const RJColor remembered = obtainSelectionColor();
    m_isParentChanging = true;
    resetSelectionColor();
    undo = [this, remembered]
    {
        m_isParentChanging = false;
        updateSelectionColor(remembered, false);
    };
    redo = [this]
    {
        m_isParentChanging = true;
        resetSelectionColor();
    };
}

void YXDiagramObject::resetParentChanging()
{
    m_isParentChanging = false;
}

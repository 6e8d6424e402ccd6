// Resizing one object by a handle drag: connected lines follow, a line whose end is dragged out of its
// layer leaves the layer, and the finished resize is one undo step.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>

void YXDiagram::prepareResizeObjectByMouse(YXDiagramObject* object)
{
    if (!object)
        return;
    // A resize or move whose release never arrived ends where it stands before the next one begins.
    if (m_resizingObject)
        finalizeResizeObjectByMouse(m_resizingObject, false);
    if (m_isMoveUnderWay)
        finalizeMoveObjectsByMouse(false, nullptr);
    settleBeforeStep();
    stopKeyDownObjectsSetRect(false);
    m_isDragFinishedEarly = false;
    m_resizingObject = object;
    m_pressTakenByResize = true;
    m_pressBeganResize = true;
    object->prepareResizeByMouse();
    m_isResizingLine = false;
    m_canLineLeaveLayer = false;
    m_isResizeLeftLayer = false;
    m_resizeSourceLayer = nullptr;
    m_resizeCurrentLayer = nullptr;
    m_resizeSourceLayerRestore = nullptr;
    if (dynamic_cast<YXDiagramLine*>(object))
    {
        m_isResizingLine = true;
        m_canLineLeaveLayer = true;
    }
    m_resizeSourceLayer = dynamic_cast<YXDiagramLayer*>(object->getParent());
    m_resizeLineStates = std::make_shared<YXAttachedLineStates>(std::vector<YXDiagramObject*>{object});
    m_resizeHeldObjectRects = obtainHeldObjectRects({object});
}

void YXDiagram::resizeObjectByMouse(YXDiagramObject* object, bool keepProportions)
{
    if (!object || object != m_resizingObject)
        return;
    if (m_canLineLeaveLayer && m_resizeSourceLayer)
    {
        YXDiagramLayer* layer = m_resizeSourceLayer;
        const bool inside = rjPointInRect(m_currentMousePoint, layer->getGlobalRect(false));
        if (!m_isResizeLeftLayer && !inside)
        {
            m_isResizeLeftLayer = true;
            std::function<void()> undo;
            std::function<void()> redo;
            object->notifyParentChanging(undo, redo);
            layer->disableHighlight();
            m_resizeSourceLayerRestore = [undo, layer]()
            {
                if (undo)
                    undo();
                layer->enableHighlight();
            };
        }
        else if (m_isResizeLeftLayer && inside)
        {
            m_isResizeLeftLayer = false;
            if (auto restore = std::exchange(m_resizeSourceLayerRestore, nullptr))
                restore();
        }
    }
    const RJPoint offset(m_currentMousePoint.x - m_mouseDownPoint.x,
                         m_currentMousePoint.y - m_mouseDownPoint.y);
    object->resizeByMouse(offset, keepProportions);
    object->updatePositionInConnection();
    m_resizeCurrentLayer = dynamic_cast<YXDiagramLayer*>(object->getParent());
    afterObjectsMoved({}, true);
}

void YXDiagram::finalizeResizeObjectByMouse(YXDiagramObject* object, bool cancel)
{
    // A resize the keyboard already cancelled is followed by its mouse-up, which must do nothing.
    if (m_isDragFinishedEarly)
    {
        m_isDragFinishedEarly = cancel;
        return;
    }
    if (!object || object != m_resizingObject)
        return;
    m_resizingObject = nullptr;
    m_pressTakenByResize = false;
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    object->finalizeResizeByMouse(undo, redo, subjects);
    object->resetParentChanging();
    if (m_resizeSourceLayer)
        m_resizeSourceLayer->enableHighlight();
    std::function<void()> restore = std::exchange(m_resizeSourceLayerRestore, nullptr);
    const bool leftLayer = std::exchange(m_isResizeLeftLayer, false);
    const std::shared_ptr<YXAttachedLineStates> lines = std::exchange(m_resizeLineStates, nullptr);
    // Objects a line's ends pulled along. Undo needs nothing for them: the line put back pulls them back
    // as it pulled them. Redo moves them first, before the line takes its state and holds them again
    // where they then are; the line alone would hold them where undo left them.
    const ObjectRectList heldAfter =
        obtainMovedHeldObjectRects(std::exchange(m_resizeHeldObjectRects, {}), subjects);
    if (!undo && !redo)
    {
        // Nothing changed: the line takes its own state back.
        if (restore)
            restore();
        return;
    }
    // The carried lines take their state last, when nothing moves them after it.
    auto followUp = [this, object](const std::function<void()>& restoreLines)
    {
        afterObjectsMoved({object}, true);
        restoreLines();
        flushDirtyRect();
    };
    auto restoreBefore = [lines]() { lines->restoreBefore(); };
    auto restoreAfter = [lines]() { lines->restoreAfter(); };
    if (cancel)
    {
        if (restore)
            restore();
        undo();
        followUp(restoreBefore);
    }
    else if (m_delegate)
    {
        std::function<void()> extraUndo;
        std::function<void()> extraRedo;
        if (leftLayer)
        {
            std::function<void()> u;
            std::function<void()> r;
            moveOrderedObjectsOutOfLayer({object}, u, r, subjects);
            objectListChanged();
            if (u && r)
            {
                extraUndo = [this, u]()
                {
                    u();
                    objectListChanged();
                };
                extraRedo = [this, r]()
                {
                    r();
                    objectListChanged();
                };
            }
        }
        // Undo puts the geometry back and then the container; redo the geometry first, then the container.
        lines->takeAfter();
        auto undoStep = [undo, extraUndo, followUp, restoreBefore]()
        {
            undo();
            if (extraUndo)
                extraUndo();
            followUp(restoreBefore);
        };
        auto redoStep = [this, heldAfter, redo, extraRedo, followUp, restoreAfter]()
        {
            if (!heldAfter.empty())
                updateObjectRects(heldAfter);
            redo();
            if (extraRedo)
                extraRedo();
            followUp(restoreAfter);
        };
        handOnUndoAction(undoStep, redoStep, "Resize By Mouse", subjects);
    }
    else if (restore)
    {
        // Without a delegate the line stays in its layer.
        restore();
    }
    afterObjectsMoved({}, true);
    m_isDragFinishedEarly = cancel;
}

int YXDiagram::obtainObjectListChildIndex(YXDiagramObject* object)
{
    auto it = std::find(m_objects->list().begin(), m_objects->list().end(), object);
    return it == m_objects->list().end() ? -1 : static_cast<int>(it - m_objects->list().begin());
}

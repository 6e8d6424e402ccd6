#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_layer.h>

void YXResizeByMouseEdit::start(YXDiagramObject* object)
{
    setObjects({object});
    setUnderWay(true);
    m_pressTaken = true;
    m_pressBegan = true;
    object->prepareResizeByMouse();
    m_isResizingLine = false;
    m_canLineLeaveLayer = false;
    resetSourceLayer(nullptr);
    m_currentLayer = nullptr;
    if (dynamic_cast<YXDiagramLine*>(object))
    {
        m_isResizingLine = true;
        m_canLineLeaveLayer = true;
    }
    resetSourceLayer(dynamic_cast<YXDiagramLayer*>(object->getParent()));
    takeCarriedState(true);
}

void YXResizeByMouseEdit::step(RJPoint point, RJPoint offset, bool keepProportions)
{
    YXDiagramObject* resized = object();
    if (m_canLineLeaveLayer && sourceLayer())
        followPointerOverSourceLayer(rjPointInRect(point, sourceLayer()->getGlobalRect(false)), {resized});
    resized->resizeByMouse(offset, keepProportions);
    resized->updatePositionInConnection();
    m_currentLayer = dynamic_cast<YXDiagramLayer*>(resized->getParent());
    afterObjectsMoved(&m_diagram, {}, true);
}

void YXResizeByMouseEdit::forget(YXDiagramObject* object)
{
    YXGeometryEdit::forget(object);
    if (m_currentLayer == object)
        m_currentLayer = nullptr;
}

void YXResizeByMouseEdit::finishObject(YXDiagramObject* object, std::function<void()>& undo,
                                       std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    object->finalizeResizeByMouse(undo, redo, subjects);
    object->resetParentChanging();
}

YXGeometryEdit::Result YXResizeByMouseEdit::conclude(bool cancel, Ending ending)
{
    YXDiagram* diagram = &m_diagram;
    YXDiagramObject* object = ending.objects.front();
    const bool leftLayer = takeLeftSourceLayer();
    const std::shared_ptr<YXAttachedLineStates> lines = ending.lines;
    // Objects a line's ends pulled along. Undo needs nothing for them: the line put back pulls them back
    // as it pulled them. Redo moves them first, before the line takes its state and holds them again
    // where they then are; the line alone would hold them where undo left them.
    const ObjectRectList heldAfter = YXDiagram::obtainMovedHeldObjectRects(ending.held, ending.subjects);
    if (ending.undoList.empty() && ending.redoList.empty())
    {
        // Nothing changed: the line takes its own state back.
        if (ending.restore)
            ending.restore();
        return {};
    }
    const std::vector<std::function<void()>> undo = std::move(ending.undoList);
    const std::vector<std::function<void()>> redo = std::move(ending.redoList);
    // The carried lines take their state last, when nothing moves them after it.
    auto followUp = [diagram, object](const std::function<void()>& restoreLines)
    {
        afterObjectsMoved(diagram, {object}, true);
        restoreLines();
        diagram->flushDirtyRect();
    };
    auto restoreBefore = [lines]() { lines->restoreBefore(); };
    auto restoreAfter = [lines]() { lines->restoreAfter(); };
    Result result;
    result.changed = true;
    if (cancel)
    {
        if (ending.restore)
            ending.restore();
        runAll(undo);
        followUp(restoreBefore);
    }
    else if (diagram->getDelegate())
    {
        std::function<void()> extraUndo;
        std::function<void()> extraRedo;
        if (leftLayer)
            takeOutOfLayers({object}, ending.subjects, extraUndo, extraRedo);
        // Undo puts the geometry back and then the container; redo the geometry first, then the container.
        lines->takeAfter();
        result.undo = [undo, extraUndo, followUp, restoreBefore]()
        {
            runAll(undo);
            if (extraUndo)
                extraUndo();
            followUp(restoreBefore);
        };
        result.redo = [diagram, heldAfter, redo, extraRedo, followUp, restoreAfter]()
        {
            if (!heldAfter.empty())
                diagram->updateObjectRects(heldAfter);
            runAll(redo);
            if (extraRedo)
                extraRedo();
            followUp(restoreAfter);
        };
        result.subjects = std::move(ending.subjects);
    }
    else if (ending.restore)
    {
        // Without a delegate the line stays in its layer.
        ending.restore();
    }
    return result;
}

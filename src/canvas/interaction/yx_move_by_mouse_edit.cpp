#include <libyx/canvas/interaction/yx_move_by_mouse_edit.h>

#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <set>

namespace
{
bool isInGroup(const YXDiagramObject* object)
{
    return dynamic_cast<const YXDiagramGroup*>(object->getParent()) != nullptr;
}
} // namespace

void YXMoveByMouseEdit::start(std::vector<YXDiagramObject*> objects, RJPoint pressPoint,
                              const std::vector<YXDiagramObject*>& list)
{
    setObjects(std::move(objects));
    setUnderWay(true);
    takeCarriedState(true);
    for (YXDiagramObject* object : this->objects())
        object->prepareMoveByMouse();

    m_canAddToLayer = true;
    m_canRemoveFromLayer = true;
    for (YXDiagramObject* object : this->objects())
    {
        if (isInGroup(object))
        {
            m_canAddToLayer = false;
            m_canRemoveFromLayer = false;
            break;
        }
        m_canAddToLayer = m_canAddToLayer && object->supportAddToLayer();
        m_canRemoveFromLayer = m_canRemoveFromLayer && object->supportRemoveFromLayer();
        if (!m_canAddToLayer && !m_canRemoveFromLayer)
            break;
    }

    // The first unselected top-level object under the press decides: a layer is the source layer.
    YXDiagramLayer* sourceLayer = nullptr;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
    {
        YXDiagramObject* object = *it;
        if (object->getSelected() || !rjPointInRect(pressPoint, object->getRect()))
            continue;
        sourceLayer = dynamic_cast<YXDiagramLayer*>(object);
        break;
    }
    resetSourceLayer(sourceLayer);
    m_sourceLayerRect = sourceLayer ? sourceLayer->getGlobalRect(false) : RJRect();

    m_parentChangingObjects.clear();
    if (m_canRemoveFromLayer)
    {
        std::set<YXDiagramObject*> changing(this->objects().begin(), this->objects().end());
        for (YXDiagramObject* object : this->objects())
            object->obtainParentChangingTargetsInConnection(changing);
        std::erase_if(changing, [](YXDiagramObject* object) { return isInGroup(object); });
        m_parentChangingObjects = m_diagram.getOrderedDiagramObjects(changing, true);
    }
    m_dropTargetLayer = nullptr;
    // The object list does not change during the drag: its layers, front to back, are the drop targets a
    // step looks at, so that a step costs what moves and not what the diagram holds.
    m_dropCandidateLayers.clear();
    if (m_canAddToLayer)
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (auto* layer = dynamic_cast<YXDiagramLayer*>(*it))
                m_dropCandidateLayers.push_back(layer);
}

void YXMoveByMouseEdit::step(RJPoint point, RJPoint offset)
{
    if (m_canRemoveFromLayer && sourceLayer())
        followPointerOverSourceLayer(rjPointInRect(point, m_sourceLayerRect), m_parentChangingObjects);

    for (YXDiagramObject* object : objects())
        object->moveByMouse(offset);
    afterObjectsMoved(&m_diagram, objects(), false);

    if (!m_canAddToLayer)
        return;
    // The front-most top-level layer under the pointer (selected layers count too).
    YXDiagramLayer* target = nullptr;
    for (YXDiagramLayer* layer : m_dropCandidateLayers)
        if (rjPointInRect(point, layer->getRect()))
        {
            target = layer;
            break;
        }
    if (target == m_dropTargetLayer)
        return;
    if (m_dropTargetLayer)
        m_dropTargetLayer->hideHighlightDragOver();
    m_dropTargetLayer = target;
    if (target)
        target->showHighlightDragOver();
}

void YXMoveByMouseEdit::forget(YXDiagramObject* object)
{
    YXGeometryEdit::forget(object);
    std::erase(m_parentChangingObjects, object);
    std::erase_if(m_dropCandidateLayers, [object](YXDiagramLayer* layer) { return layer == object; });
    if (m_dropTargetLayer == object)
        m_dropTargetLayer = nullptr;
    if (m_drop.target == object)
        m_drop.target = nullptr;
}

void YXMoveByMouseEdit::willFinish()
{
    m_dropCandidateLayers.clear();
    m_drop = Drop();
}

void YXMoveByMouseEdit::finishObject(YXDiagramObject* object, std::function<void()>& undo,
                                     std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    object->finalizeMoveByMouse(undo, redo, subjects);
    object->resetParentChanging();
}

void YXMoveByMouseEdit::didFinishObjects()
{
    // Only a drop that opens the menu keeps its target; every other end leaves no highlight behind.
    m_drop.target = std::exchange(m_dropTargetLayer, nullptr);
    if (m_drop.target)
        m_drop.target->hideHighlightDragOver();
}

YXGeometryEdit::Result YXMoveByMouseEdit::conclude(bool cancel, Ending ending)
{
    YXDiagram* diagram = &m_diagram;
    const std::vector<YXDiagramObject*>& moved = ending.objects;
    const std::shared_ptr<YXAttachedLineStates>& lines = ending.lines;
    std::vector<std::function<void()>>& undoList = ending.undoList;
    std::vector<std::function<void()>>& redoList = ending.redoList;
    // Objects a moving line's ends pulled along: whether the line's own closures pull them again depends
    // on how it holds them (a line holding an object by both ends does not), so they take their
    // rectangles after the objects' closures.
    ObjectRectList heldBefore;
    const ObjectRectList heldAfter = YXDiagram::obtainMovedHeldObjectRects(ending.held, ending.subjects);
    for (const auto& entry : ending.held)
        if (std::any_of(heldAfter.begin(), heldAfter.end(),
                        [&](const auto& after) { return after.first == entry.first; }))
            heldBefore.push_back(entry);
    if (!heldAfter.empty() && (!undoList.empty() || !redoList.empty()))
    {
        undoList.push_back([diagram, heldBefore]() { diagram->updateObjectRects(heldBefore); });
        redoList.push_back([diagram, heldAfter]() { diagram->updateObjectRects(heldAfter); });
    }

    if (undoList.empty() && redoList.empty())
    {
        // Nothing moved: the leaving objects take their own state back.
        if (ending.restore)
            ending.restore();
        return {};
    }
    Result result;
    result.changed = true;
    if (cancel)
    {
        if (ending.restore)
            ending.restore();
        runAll(undoList);
        afterObjectsMoved(diagram, moved, false);
        lines->restoreBefore();
        diagram->flushDirtyRect();
        return result;
    }
    std::function<void()> extraUndo;
    std::function<void()> extraRedo;
    if (hasLeftSourceLayer())
        takeOutOfLayers(m_parentChangingObjects, ending.subjects, extraUndo, extraRedo);
    // The carried lines take their state last: the objects and their containers stand as they did when
    // each state was taken, and nothing moves the lines after that.
    lines->takeAfter();
    // Undo puts the geometry back, then the container; redo changes the container first.
    result.undo = [diagram, moved, undoList, extraUndo, lines]()
    {
        runAll(undoList);
        if (extraUndo)
            extraUndo();
        afterObjectsMoved(diagram, moved, false);
        lines->restoreBefore();
        diagram->flushDirtyRect();
    };
    result.redo = [diagram, moved, redoList, extraRedo, lines]()
    {
        if (extraRedo)
            extraRedo();
        runAll(redoList);
        afterObjectsMoved(diagram, moved, false);
        lines->restoreAfter();
        diagram->flushDirtyRect();
    };
    result.subjects = ending.subjects;
    // An add to the layer replays the move within its own step: the lines take their new state before
    // the objects are shifted into the layer, their old one once the objects are back in their former
    // container.
    m_drop.moved = moved;
    m_drop.undoList = undoList;
    m_drop.addRedoList = redoList;
    m_drop.addRedoList.push_back([lines]() { lines->restoreAfter(); });
    m_drop.addExtraUndo = [extraUndo, lines]()
    {
        if (extraUndo)
            extraUndo();
        lines->restoreBefore();
    };
    m_drop.extraRedo = extraRedo;
    return result;
}

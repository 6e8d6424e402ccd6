// Moving the selection by mouse (prepare, steps, finalize), leaving and re-entering the layer the drag
// began in, dropping onto another layer, and the geometric services of every move, resize and creation:
// point clamping and grid snapping.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_attached_line_states.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <map>

namespace
{
constexpr int kGridCell = 10;

bool isInGroup(const YXDiagramObject* object)
{
    return dynamic_cast<const YXDiagramGroup*>(object->getParent()) != nullptr;
}

void runAll(const std::vector<std::function<void()>>& functions)
{
    for (const auto& function : functions)
        function();
}

RJPoint clampIntoRect(RJPoint point, const RJRect& rect)
{
    return RJPoint(std::clamp(point.x, rjMinX(rect), std::max(rjMinX(rect), rjMaxX(rect))),
                   std::clamp(point.y, rjMinY(rect), std::max(rjMinY(rect), rjMaxY(rect))));
}

// ((a mod 10) - (b mod 10)) mod 10, taken in 0..9.
int gridRemainder(int a, int b)
{
    const int d = ((a % kGridCell) - (b % kGridCell)) % kGridCell;
    return d < 0 ? d + kGridCell : d;
}
} // namespace

void YXDiagram::afterObjectsMoved(const std::vector<YXDiagramObject*>& objects, bool resized)
{
    for (YXDiagramObject* object : objects)
        object->updatePositionInConnection();
    if (m_objectsMovedCallback)
        m_objectsMovedCallback();
    if (resized && m_objectsResizedCallback)
        m_objectsResizedCallback();
}

void YXDiagram::prepareMoveObjectsByMouse()
{
    // A move whose release never arrived ends where it stands before the next one begins.
    if (m_isMoveUnderWay)
        finalizeMoveObjectsByMouse(false, nullptr);
    settleBeforeStep();
    stopKeyDownObjectsSetRect(false);
    m_isDragFinishedEarly = false;
    m_movingObjects = m_selection->ordered();
    m_isMoveUnderWay = true;
    m_moveLineStates = std::make_shared<YXAttachedLineStates>(m_movingObjects);
    m_moveHeldObjectRects = obtainHeldObjectRects(m_movingObjects);
    for (YXDiagramObject* object : m_movingObjects)
        object->prepareMoveByMouse();

    m_canAddToLayer = true;
    m_canRemoveFromLayer = true;
    for (YXDiagramObject* object : m_movingObjects)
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
    m_sourceLayer = nullptr;
    for (auto it = m_objects->list().rbegin(); it != m_objects->list().rend(); ++it)
    {
        YXDiagramObject* object = *it;
        if (object->getSelected() || !rjPointInRect(m_mouseDownPoint, object->getRect()))
            continue;
        m_sourceLayer = dynamic_cast<YXDiagramLayer*>(object);
        break;
    }
    m_sourceLayerRect = m_sourceLayer ? m_sourceLayer->getGlobalRect(false) : RJRect();
    m_isLeftSourceLayer = false;
    m_sourceLayerRestore = nullptr;

    m_parentChangingObjects.clear();
    if (m_canRemoveFromLayer)
    {
        std::set<YXDiagramObject*> changing(m_movingObjects.begin(), m_movingObjects.end());
        for (YXDiagramObject* object : m_movingObjects)
            object->obtainParentChangingTargetsInConnection(changing);
        std::erase_if(changing, [](YXDiagramObject* object) { return isInGroup(object); });
        m_parentChangingObjects = getOrderedDiagramObjects(changing, true);
    }
    m_dropTargetLayer = nullptr;
    // The object list does not change during the drag: its layers, front to back, are the drop targets a
    // step looks at, so that a step costs what moves and not what the diagram holds.
    m_dropCandidateLayers.clear();
    if (m_canAddToLayer)
        for (auto it = m_objects->list().rbegin(); it != m_objects->list().rend(); ++it)
            if (auto* layer = dynamic_cast<YXDiagramLayer*>(*it))
                m_dropCandidateLayers.push_back(layer);
}

void YXDiagram::moveObjectsByMouse()
{
    if (!m_isMoveUnderWay)
        return;
    if (m_canRemoveFromLayer && m_sourceLayer)
    {
        const bool inside = rjPointInRect(m_currentMousePoint, m_sourceLayerRect);
        if (!m_isLeftSourceLayer && !inside)
        {
            // The objects now take their maximum rectangle from the diagram and can follow the pointer.
            m_isLeftSourceLayer = true;
            std::vector<std::function<void()>> restores;
            for (YXDiagramObject* object : m_parentChangingObjects)
            {
                std::function<void()> undo;
                std::function<void()> redo;
                object->notifyParentChanging(undo, redo);
                if (undo)
                    restores.push_back(std::move(undo));
            }
            YXDiagramLayer* layer = m_sourceLayer;
            layer->disableHighlight();
            m_sourceLayerRestore = [restores = std::move(restores), layer]()
            {
                runAll(restores);
                layer->enableHighlight();
            };
        }
        else if (m_isLeftSourceLayer && inside)
        {
            m_isLeftSourceLayer = false;
            if (auto restore = std::exchange(m_sourceLayerRestore, nullptr))
                restore();
        }
    }

    const RJPoint offset(m_currentMousePoint.x - m_mouseDownPoint.x,
                         m_currentMousePoint.y - m_mouseDownPoint.y);
    for (YXDiagramObject* object : m_movingObjects)
        object->moveByMouse(offset);
    afterObjectsMoved(m_movingObjects, false);

    if (!m_canAddToLayer)
        return;
    // The front-most top-level layer under the pointer (selected layers count too).
    YXDiagramLayer* target = nullptr;
    for (YXDiagramLayer* layer : m_dropCandidateLayers)
        if (rjPointInRect(m_currentMousePoint, layer->getRect()))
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

void YXDiagram::finalizeMoveObjectsByMouse(bool cancel, RJEvent* event)
{
    // A move the keyboard already cancelled is followed by its mouse-up, which must do nothing.
    if (m_isDragFinishedEarly)
    {
        m_isDragFinishedEarly = cancel;
        return;
    }
    if (!m_isMoveUnderWay)
        return;
    m_isMoveUnderWay = false;
    m_dropCandidateLayers.clear();
    const std::vector<YXDiagramObject*> moved = std::exchange(m_movingObjects, {});
    const std::shared_ptr<YXAttachedLineStates> lines = std::exchange(m_moveLineStates, nullptr);
    const ObjectRectList held = std::exchange(m_moveHeldObjectRects, {});
    std::vector<std::function<void()>> undoList;
    std::vector<std::function<void()>> redoList;
    std::unordered_set<void*> subjects;
    for (YXDiagramObject* object : moved)
    {
        std::function<void()> undo;
        std::function<void()> redo;
        object->finalizeMoveByMouse(undo, redo, subjects);
        if (undo)
            undoList.push_back(std::move(undo));
        if (redo)
            redoList.push_back(std::move(redo));
        object->resetParentChanging();
    }
    if (m_sourceLayer)
        m_sourceLayer->enableHighlight();
    // Only a drop that opens the menu keeps its target; every other end leaves no highlight behind.
    YXDiagramLayer* dropTarget = std::exchange(m_dropTargetLayer, nullptr);
    if (dropTarget)
        dropTarget->hideHighlightDragOver();
    std::function<void()> restore = std::exchange(m_sourceLayerRestore, nullptr);
    // Objects a moving line's ends pulled along: whether the line's own closures pull them again depends
    // on how it holds them (a line holding an object by both ends does not), so they take their
    // rectangles after the objects' closures.
    ObjectRectList heldBefore;
    const ObjectRectList heldAfter = obtainMovedHeldObjectRects(held, subjects);
    for (const auto& entry : held)
        if (std::any_of(heldAfter.begin(), heldAfter.end(),
                        [&](const auto& moved) { return moved.first == entry.first; }))
            heldBefore.push_back(entry);
    if (!heldAfter.empty() && (!undoList.empty() || !redoList.empty()))
    {
        undoList.push_back([this, heldBefore]() { updateObjectRects(heldBefore); });
        redoList.push_back([this, heldAfter]() { updateObjectRects(heldAfter); });
    }

    if (undoList.empty() && redoList.empty())
    {
        // Nothing moved: the leaving objects take their own state back.
        if (restore)
            restore();
        return;
    }
    if (cancel)
    {
        if (restore)
            restore();
        runAll(undoList);
        afterObjectsMoved(moved, false);
        lines->restoreBefore();
        flushDirtyRect();
    }
    else
    {
        std::function<void()> extraUndo;
        std::function<void()> extraRedo;
        if (m_isLeftSourceLayer)
        {
            std::function<void()> undo;
            std::function<void()> redo;
            moveOrderedObjectsOutOfLayer(m_parentChangingObjects, undo, redo, subjects);
            objectListChanged();
            if (undo && redo)
            {
                extraUndo = [this, undo]()
                {
                    undo();
                    objectListChanged();
                };
                extraRedo = [this, redo]()
                {
                    redo();
                    objectListChanged();
                };
            }
        }
        // The carried lines take their state last: the objects and their containers stand as they did when
        // each state was taken, and nothing moves the lines after that.
        lines->takeAfter();
        const bool plainMove = !event || !dropTarget || dropTarget->isLocked() ||
                               (!m_isLeftSourceLayer && dropTarget == m_sourceLayer);
        // Undo puts the geometry back, then the container; redo changes the container first.
        auto undo = [this, moved, undoList, extraUndo, lines]()
        {
            runAll(undoList);
            if (extraUndo)
                extraUndo();
            afterObjectsMoved(moved, false);
            lines->restoreBefore();
            flushDirtyRect();
        };
        auto redo = [this, moved, redoList, extraRedo, lines]()
        {
            if (extraRedo)
                extraRedo();
            runAll(redoList);
            afterObjectsMoved(moved, false);
            lines->restoreAfter();
            flushDirtyRect();
        };
        auto registerStep = [this, undo, redo, subjects]()
        { handOnUndoAction(undo, redo, "Move By Mouse", subjects); };
        if (plainMove)
        {
            registerStep();
        }
        else
        {
            m_dropTargetLayer = dropTarget;
            // An add to the layer replays the move within its own step: the lines take their new state
            // before the objects are shifted into the layer, their old one once the objects are back in
            // their former container.
            std::vector<std::function<void()>> addRedoList = redoList;
            addRedoList.push_back([lines]() { lines->restoreAfter(); });
            auto addExtraUndo = [extraUndo, lines]()
            {
                if (extraUndo)
                    extraUndo();
                lines->restoreBefore();
            };
            offerDropOnLayer(event, moved, undoList, addRedoList, addExtraUndo, extraRedo, registerStep,
                             undo);
            m_dropTargetLayer = nullptr;
        }
    }
    if (m_objectsMovedCallback)
        m_objectsMovedCallback();
    m_isDragFinishedEarly = cancel;
    m_isLeftSourceLayer = false;
}

void YXDiagram::offerDropOnLayer(RJEvent* event, const std::vector<YXDiagramObject*>& moved,
                                 const std::vector<std::function<void()>>& undoList,
                                 const std::vector<std::function<void()>>& redoList,
                                 const std::function<void()>& extraUndo,
                                 const std::function<void()>& extraRedo, const std::function<void()>& keep,
                                 const std::function<void()>& cancel)
{
    YXDiagramLayer* layer = m_dropTargetLayer;
    const RJRect layerRect = layer->getGlobalRect(false);
    RJRect united;
    for (YXDiagramObject* object : moved)
        united = rjUnionRect(united, object->getGlobalRect(false));
    const bool fits = united.width <= layerRect.width && united.height <= layerRect.height;
    // A selection that fits is pushed inside; a larger one stays and asks for the size it needs from the
    // layer's origin.
    const RJRect target = fits ? yxAdjustRectByMaximumRect(united, layerRect, 0) : united;
    const RJSize suggested =
        fits ? target.getSize() : RJSize(rjMaxX(united) - layerRect.x, rjMaxY(united) - layerRect.y);
    const RJPoint offset(target.x - united.x, target.y - united.y);
    const std::vector<YXDiagramObject*> objects = getOrderedDiagramObjects(m_selection->objects(), true);
    std::function<void()> shift;
    if (offset != RJPoint())
        shift = [objects, offset]()
        {
            for (YXDiagramObject* object : objects)
            {
                RJRect rect = object->getGlobalRect(false);
                rect.x += offset.x;
                rect.y += offset.y;
                object->invalidate();
                object->setGlobalRect(rect, false);
                object->invalidate();
            }
        };

    auto add = [this, layer, moved, objects, undoList, redoList, extraUndo, extraRedo, shift](RJSize size)
    {
        if (shift)
            shift();
        afterObjectsMoved(moved, false);
        auto addUndo = [this, moved, undoList, extraUndo]()
        {
            runAll(undoList);
            afterObjectsMoved(moved, false);
            if (extraUndo)
                extraUndo();
        };
        auto addRedo = [this, moved, redoList, extraRedo, shift]()
        {
            if (extraRedo)
                extraRedo();
            runAll(redoList);
            if (shift)
                shift();
            afterObjectsMoved(moved, false);
        };
        addObjectsToLayer(objects, layer, -1, size, addUndo, addRedo);
    };
    // Keeping the position registers the move as it stands; cancelling undoes it without a step.
    constructAddSelectedObjectsToLayerMenu(layer, suggested, event, add, keep, cancel);
}

void YXDiagram::moveOrderedObjectsOutOfLayer(const std::vector<YXDiagramObject*>& objects,
                                             std::function<void()>& undo, std::function<void()>& redo,
                                             std::unordered_set<void*>& subjects)
{
    // Per layer, in the given order within each layer.
    std::map<YXDiagramLayer*, std::vector<YXDiagramObject*>> byLayer;
    for (YXDiagramObject* object : objects)
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(object->getParent()))
            byLayer[layer].push_back(object);
    std::vector<std::function<void()>> undos;
    std::vector<std::function<void()>> redos;
    for (const auto& [layer, members] : byLayer)
    {
        // Only a top-level layer has a place in the object list; its members go just in front of it.
        auto it = std::find(m_objects->list().begin(), m_objects->list().end(), layer);
        if (it == m_objects->list().end())
            continue;
        const int index = static_cast<int>(it - m_objects->list().begin());
        std::function<void()> u;
        std::function<void()> r;
        reorderDiagramObjects(members, this, index + 1, true, u, r, subjects);
        if (u)
            undos.push_back(std::move(u));
        if (r)
            redos.push_back(std::move(r));
    }
    if (undos.empty() || redos.empty())
        return;
    undo = [undos]() { runAll(undos); };
    redo = [redos]() { runAll(redos); };
}

YXDiagram::ObjectRectList YXDiagram::obtainHeldObjectRects(const std::vector<YXDiagramObject*>& objects)
{
    ObjectRectList rects;
    for (YXDiagramObject* object : objects)
    {
        auto* line = dynamic_cast<YXDiagramLine*>(object);
        if (!line)
            continue;
        for (const auto& [index, held] : line->m_connectedObjectMap)
        {
            // Containers before their members: putting a container back moves its members with it.
            ObjectRectList chain;
            for (auto* up = held; up; up = dynamic_cast<YXDiagramObject*>(up->getParent()))
                chain.insert(chain.begin(), {up, up->getGlobalRect(false)});
            for (const auto& entry : chain)
                if (std::none_of(rects.begin(), rects.end(),
                                 [&](const auto& known) { return known.first == entry.first; }))
                    rects.push_back(entry);
        }
    }
    return rects;
}

YXDiagram::ObjectRectList YXDiagram::obtainMovedHeldObjectRects(const ObjectRectList& before,
                                                                std::unordered_set<void*>& subjects)
{
    ObjectRectList after;
    for (const auto& [held, rect] : before)
        if (const RJRect now = held->getGlobalRect(false); now != rect)
        {
            after.emplace_back(held, now);
            held->obtainMoveInConnectionSubjects(subjects);
        }
    return after;
}

RJPoint YXDiagram::adjustPoint(RJPoint point)
{
    return clampIntoRect(point, getContentRect());
}

RJPoint YXDiagram::adjustObjectPoint(RJPoint point, YXDiagramObject* object)
{
    RJRect limit = getContentRect();
    if (object && !object->isParentChanging())
    {
        for (RJObject* ancestor = object->getParent(); ancestor && ancestor != this;
             ancestor = ancestor->getParent())
        {
            RJRect area;
            auto* container = dynamic_cast<YXDiagramObject*>(ancestor);
            if (container && container->applyMaximumRectToChild(area))
            {
                limit = area;
                break;
            }
        }
    }
    return clampIntoRect(point, limit);
}

RJPoint YXDiagram::snapToGrid(RJPoint point)
{
    YXWorkspace* workspace = getWorkspace();
    if (!workspace || !workspace->getIsSnapToGrid())
        return point;
    const RJPoint snapped = yxSnapPointToGrid(point, RJSize(kGridCell, kGridCell), false);
    const RJRect content = getContentRect();
    // The content rectangle cut to whole cells.
    const RJRect bound(content.x, content.y, content.width - content.width % kGridCell,
                       content.height - content.height % kGridCell);
    return clampIntoRect(snapped, bound);
}

RJRect YXDiagram::snapRectToGrid(RJRect rect)
{
    YXWorkspace* workspace = getWorkspace();
    if (!workspace || !workspace->getIsSnapToGrid())
        return rect;
    const RJPoint origin = yxSnapPointToGrid(rect.getOrigin(), RJSize(kGridCell, kGridCell), false);
    const RJRect content = getContentRect();
    RJRect result(origin, rect.getSize());
    // A far edge past the limit pulls the origin back; the limit keeps a pulled-back origin on the grid.
    const int limitX = rjMaxX(content) - gridRemainder(content.width, rect.width);
    const int limitY = rjMaxY(content) - gridRemainder(content.height, rect.height);
    if (rjMaxX(result) > limitX)
        result.x = limitX - rect.width;
    if (rjMaxY(result) > limitY)
        result.y = limitY - rect.height;
    return result;
}

// Moving the selection by mouse (prepare, steps, finalize), leaving and re-entering the layer the drag
// began in, dropping onto another layer, and the geometric services of every move, resize and creation:
// point clamping and grid snapping.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_move_by_mouse_edit.h>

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
// Both the snapping and the cutting of the limits below use this one size, so that clamped results
// stay on the same grid.
constexpr int kGridCell = 10;

void runAll(const std::vector<std::function<void()>>& functions)
{
    for (const auto& function : functions)
        function();
}

// Works on each axis by itself, so a point outside on both axes lands on the nearest corner.
RJPoint clampIntoRect(RJPoint point, const RJRect& rect)
{
    // std::clamp requires a lower bound no greater than the upper one. Where the far edge lies
    // before the near edge, the near edge serves as both bounds and the point lands on it.
    return RJPoint(std::clamp(point.x, rjMinX(rect), std::max(rjMinX(rect), rjMaxX(rect))),
                   std::clamp(point.y, rjMinY(rect), std::max(rjMinY(rect), rjMaxY(rect))));
}

// ((a mod 10) - (b mod 10)) mod 10, taken in 0..9.
int gridRemainder(int a, int b)
{
    // The C++ remainder takes the sign of the dividend, so d can be anything from -9 to 9. For a =
    // 1003 and b = 57 it is 3 - 7 = -4, which the next line turns into 6.
    const int d = ((a % kGridCell) - (b % kGridCell)) % kGridCell;
    return d < 0 ? d + kGridCell : d;
}
} // namespace

// Connections are brought up to date before the callbacks run, so these see lines that already
// follow the objects. With an empty list only the callbacks run, which is how a finished mouse
// resize uses it.
void YXDiagram::afterObjectsMoved(const std::vector<YXDiagramObject*>& objects, bool resized)
{
    for (YXDiagramObject* object : objects)
        object->updatePositionInConnection();
    if (m_objectsMovedCallback)
        m_objectsMovedCallback();
    // A resize reports both callbacks, the moved one first.
    if (resized && m_objectsResizedCallback)
        m_objectsResizedCallback();
}

void YXDiagram::prepareMoveObjectsByMouse()
{
    // A move whose release never arrived ends where it stands before the next one begins.
    if (m_interaction->moveEdit().isUnderWay())
        finalizeMoveObjectsByMouse(false, nullptr);
    // Whatever else is still pending, the arrow-key edit included, has to end before the new move
    // records its starting state. Otherwise two edits would overlap on the same objects.
    settleBeforeStep();
    stopKeyDownObjectsSetRect(false);
    // A record left from an earlier cancelled drag would make the release of this new move look
    // like the one to ignore.
    m_interaction->setDragFinishedEarly(false);
    m_interaction->moveEdit().start(m_selection->ordered(), m_interaction->mouseDownPoint(),
                                    m_objects->list());
}

void YXDiagram::moveObjectsByMouse()
{
    // Mouse steps can still arrive after the keyboard has cancelled the move, and they must not
    // touch the objects.
    if (!m_interaction->moveEdit().isUnderWay())
        return;
    m_interaction->moveEdit().step(m_interaction->currentMousePoint(), m_interaction->dragOffset());
}

bool YXDiagram::isMovingObjectsByMouse() const
{
    return m_interaction->moveEdit().isUnderWay();
}

void YXDiagram::finalizeMoveObjectsByMouse(bool cancel, RJEvent* event)
{
    // A move the keyboard already cancelled is followed by its mouse-up, which must do nothing.
    if (m_interaction->moveEdit().isReleaseAfterEarlyFinish(cancel))
        return;
    // A cancel that changed nothing leaves no early-finish record, so its mouse-up gets past the
    // check above and stops here.
    if (!m_interaction->moveEdit().isUnderWay())
        return;
    // From here on the edit is no longer under way. What is needed later is in the result, in the
    // stored drop and in the source layer fields, which finish leaves readable.
    const YXGeometryEdit::Result end = m_interaction->moveEdit().finish(cancel);
    if (!end.changed)
        return;
    if (!cancel)
    {
        // Held as a copy, because the edit's own record is cleared at once while the values are
        // still needed for the menu.
        const YXMoveByMouseEdit::Drop drop = m_interaction->moveEdit().drop();
        m_interaction->moveEdit().clearDrop();
        YXDiagramLayer* dropTarget = drop.target;
        // The menu is offered only for a release with an event over an unlocked layer. A drag that
        // stays within its own layer is a plain move; one from layer A to layer B is not, because
        // the target differs from the source.
        const bool plainMove = !event || !dropTarget || dropTarget->isLocked() ||
                               (!m_interaction->moveEdit().hasLeftSourceLayer() &&
                                dropTarget == m_interaction->moveEdit().sourceLayer());
        // Captures copies of the closures and subjects, so it can run here at once or be passed on
        // as the menu's choice to keep the position.
        auto registerStep = [this, undo = end.undo, redo = end.redo, subjects = end.subjects]()
        { handOnUndoAction(undo, redo, "Move By Mouse", subjects); };
        if (plainMove)
        {
            registerStep();
        }
        else
        {
            // offerDropOnLayer reads its layer from the edit, so the target must be set before the
            // call. The closures it builds hold their own copy of the pointer and do not depend on
            // the reset afterwards.
            m_interaction->moveEdit().setDropTargetLayer(dropTarget);
            offerDropOnLayer(event, drop.moved, drop.undoList, drop.addRedoList, drop.addExtraUndo,
                             drop.extraRedo, registerStep, end.undo);
            m_interaction->moveEdit().setDropTargetLayer(nullptr);
        }
    }
    // Runs after a cancel too, since the objects have then moved back.
    if (m_objectsMovedCallback)
        m_objectsMovedCallback();
    // After a cancel the record stays set until the mouse-up has been swallowed; after a normal
    // finish it is cleared.
    m_interaction->moveEdit().noteFinished(cancel);
    // Has to come after the plain-move test, which still reads whether the source layer was left.
    m_interaction->moveEdit().clearLeftSourceLayer();
}

// Nothing is added to the layer here. The function works out the shift and the suggested size,
// then gives the menu three closures, for adding, keeping and cancelling.
void YXDiagram::offerDropOnLayer(RJEvent* event, const std::vector<YXDiagramObject*>& moved,
                                 const std::vector<std::function<void()>>& undoList,
                                 const std::vector<std::function<void()>>& redoList,
                                 const std::function<void()>& extraUndo,
                                 const std::function<void()>& extraRedo, const std::function<void()>& keep,
                                 const std::function<void()>& cancel)
{
    YXDiagramLayer* layer = m_interaction->moveEdit().dropTargetLayer();
    const RJRect layerRect = layer->getGlobalRect(false);
    RJRect united;
    for (YXDiagramObject* object : moved)
        united = rjUnionRect(united, object->getGlobalRect(false));
    // Both dimensions must fit; a selection that is too large on one axis only is not pushed on
    // the other either.
    const bool fits = united.width <= layerRect.width && united.height <= layerRect.height;
    // A selection that fits is pushed inside; a larger one stays and asks for the size it needs from the
    // layer's origin.
    const RJRect target = fits ? yxAdjustRectByMaximumRect(united, layerRect, 0) : united;
    // For a layer with its origin at (100, 100) and a 300 x 50 selection whose far corner is at
    // (450, 170), a layer only 200 wide is too small, and the suggested size is 350 x 70.
    const RJSize suggested =
        fits ? target.getSize() : RJSize(rjMaxX(united) - layerRect.x, rjMaxY(united) - layerRect.y);
    // Zero when the selection does not fit, because target is then united itself. The shift stays
    // an empty function in that case, hence the checks before each call.
    const RJPoint offset(target.x - united.x, target.y - united.y);
    const std::vector<YXDiagramObject*> objects = getOrderedDiagramObjects(m_selection->objects(), true);
    std::function<void()> shift;
    if (offset != RJPoint())
        shift = [objects, offset]()
        {
            for (YXDiagramObject* object : objects)
            {
                // The rectangle is read when the closure runs, so a redo applies the offset to the
                // position that redoList has just put back.
                RJRect rect = object->getGlobalRect(false);
                rect.x += offset.x;
                rect.y += offset.y;
                // Invalidated before and after the change, so that both the old and the new area
                // are redrawn.
                object->invalidate();
                object->setGlobalRect(rect, false);
                object->invalidate();
            }
        };

    // Everything is captured by value, since the closures for undo and redo live on after this
    // function returns.
    auto add = [this, layer, moved, objects, undoList, redoList, extraUndo, extraRedo, shift](RJSize size)
    {
        if (shift)
            shift();
        afterObjectsMoved(moved, false);
        // The undo takes back the moves first and runs extraUndo last. The redo goes the other way
        // round, with extraRedo before the moves.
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
            // The redo closures lead to the place where the mouse was released; only then does the
            // shift push the objects inside the layer. Connections follow last, from the final
            // rectangles.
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

// The undo and redo arguments are written only if something was reordered and both directions
// exist, so the caller can test them for emptiness.
void YXDiagram::moveOrderedObjectsOutOfLayer(const std::vector<YXDiagramObject*>& objects,
                                             std::function<void()>& undo, std::function<void()>& redo,
                                             std::unordered_set<void*>& subjects)
{
    // Per layer, in the given order within each layer.
    std::map<YXDiagramLayer*, std::vector<YXDiagramObject*>> byLayer;
    // Objects whose direct parent is not a layer, such as members of a group, are skipped.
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
        // Looked up anew for every layer, because the reordering for the layer before may have
        // shifted the list. A layer at index 4 gives position 5 for its members.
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

// Only lines contribute. For a line held by a shape in a group in a layer, the list receives the
// layer, the group and the shape, in that order.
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
            // An object reached through several lines is listed once, at its first place. As each
            // chain begins with the outermost container, containers still precede their members in
            // the merged list.
            for (const auto& entry : chain)
                if (std::none_of(rects.begin(), rects.end(),
                                 [&](const auto& known) { return known.first == entry.first; }))
                    rects.push_back(entry);
        }
    }
    return rects;
}

// Compares with the current rectangles, so it must run while the objects stand at their end
// position. The order of the earlier list is kept, and with it containers before members; subjects
// are gathered only from objects that did move.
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
    // An object that is changing its parent is limited by the diagram's content alone. This lets a
    // dragged object follow the pointer out of its layer.
    if (object && !object->isParentChanging())
    {
        // Climbs from the direct parent and takes the first container that sets a limit. If none
        // does, the content rectangle stays in force.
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
    // With snapping off the point comes back as it is, not even clamped.
    YXWorkspace* workspace = getWorkspace();
    if (!workspace || !workspace->getIsSnapToGrid())
        return point;
    // Snapping comes before clamping, so that the limit has the last word. With a content width of
    // 1003 from x = 0 the bound ends at 1000, and a point beyond it lands there.
    const RJPoint snapped = yxSnapPointToGrid(point, RJSize(kGridCell, kGridCell), false);
    const RJRect content = getContentRect();
    // The content rectangle cut to whole cells.
    const RJRect bound(content.x, content.y, content.width - content.width % kGridCell,
                       content.height - content.height % kGridCell);
    return clampIntoRect(snapped, bound);
}

// Only the origin is moved; the size is kept, so the far edges need not lie on the grid.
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
    // For a content height of 1003 from y = 0 and a rectangle 57 high, the remainder is 6 and the
    // limit 997. A rectangle pulled back to it starts at 940, a multiple of the cell.
    const int limitY = rjMaxY(content) - gridRemainder(content.height, rect.height);
    if (rjMaxX(result) > limitX)
        result.x = limitX - rect.width;
    if (rjMaxY(result) > limitY)
        result.y = limitY - rect.height;
    return result;
}

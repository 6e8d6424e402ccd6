// Grouping and ungrouping objects on the canvas, and moving objects into a layer that takes a new size;
// each is one undo step for the host. The moves themselves are the reordering engine's.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace
{
// The object's place in its parent's object list: the container's index, or the position in the diagram's
// top-level list; -1 when not found.
int indexInParent(YXDiagram* diagram, YXDiagramObject* object)
{
    // The diagram is tested first because its top-level list is looked up through the diagram
    // itself. An object without a parent fails the cast below and ends at -1.
    RJObject* parent = object->getParent();
    if (parent == diagram)
        return diagram->obtainObjectListChildIndex(object);
    if (auto* container = dynamic_cast<YXDiagramObject*>(parent))
        return container->obtainObjectListChildIndex(object);
    return -1;
}

// The functions are called without a check, and calling an empty std::function throws, so callers
// add only those that are set.
std::function<void()> runInOrder(std::vector<std::function<void()>> functions)
{
    return [functions = std::move(functions)]()
    {
        for (const auto& function : functions)
            function();
    };
}
// Hands a grouping step to the delegate: each closure runs its list in order, then repaints and tells the
// host the object list changed.
void registerContainerStep(YXDiagram* diagram, const std::string& name,
                           std::vector<std::function<void()>> undoList,
                           std::vector<std::function<void()>> redoList,
                           const std::unordered_set<void*>& subjects)
{
    // The delegate is looked up again on each run, since it may have been removed after the step
    // was registered. At registration it must exist; both callers return earlier without one.
    auto replay = [diagram](const std::function<void()>& run)
    {
        return [diagram, run]()
        {
            run();
            diagram->flushDirtyRect();
            if (diagram->getDelegate())
                diagram->objectListChanged();
        };
    };
    diagram->getDelegate()->registerUndoAction(replay(runInOrder(std::move(undoList))),
                                               replay(runInOrder(std::move(redoList))), name, subjects);
}
} // namespace

// Succeeds only for two or more objects sharing one parent that is not itself a group. A single
// unsuitable object rejects the whole list and empties the result, while one suitable object alone
// stays in the result with false returned.
bool YXDiagram::obtainGroupableObjects(std::vector<YXDiagramObject*> objects,
                                       std::vector<YXDiagramObject*>& groupable)
{
    groupable.clear();
    if (objects.empty())
        return false;
    RJObject* parent = objects.front() ? objects.front()->getParent() : nullptr;
    bhAssert(objects.front() && parent);
    if (!parent)
        return false;
    int groups = 0;
    bool unknownInGroup = false;
    bool stopped = false;
    for (YXDiagramObject* object : objects)
    {
        // The first object's parent is the measure for all the others, so objects from two layers,
        // or from a layer and the top level, are refused together.
        if (!object || object->isUnknown() || object->isLocked() || !object->isGroupable() ||
            dynamic_cast<YXDiagramGroup*>(object->getParent()) || object->getParent() != parent)
        {
            stopped = true;
            break;
        }
        if (dynamic_cast<YXDiagramGroup*>(object))
        {
            ++groups;
            unknownInGroup = unknownInGroup || object->containsUnknownChildren();
        }
        groupable.push_back(object);
    }
    // One group with unknown children may still be grouped with plain objects, because
    // groupObjects keeps that group and adds to it. With two groups, one would be emptied into the
    // other, so a single unknown child in either refuses the request.
    if (stopped || (groups >= 2 && unknownInGroup))
    {
        groupable.clear();
        return false;
    }
    return groupable.size() >= 2;
}

// Works in two moves: the group takes its place in the shared parent, then the objects go into the
// group. The objects must share a parent and come in list order, because the last one decides
// where the group lands.
void YXDiagram::groupObjects(const std::vector<YXDiagramObject*>& objects)
{
    if (objects.empty())
        return;
    RJObject* parent = objects.front() ? objects.front()->getParent() : nullptr;
    bhAssert(parent);
    if (!parent)
        return;
    // Read before anything moves, as the moves below change the positions.
    const int index = indexInParent(this, objects.back());
    YXDiagramGroup* group = nullptr;
    std::vector<YXDiagramObject*> collected;
    for (YXDiagramObject* object : objects)
    {
        bhAssert(object->getParent() == parent && static_cast<RJObject*>(object) != parent);
        // With several groups the last one is kept, so for A followed by B the members of A end up
        // in B.
        if (auto* existing = dynamic_cast<YXDiagramGroup*>(object))
            group = existing;
        // An object with children is replaced by them, which keeps the result from nesting one
        // group in another; one without children goes in itself.
        std::vector<YXDiagramObject*> members = object->obtainAllObjectListChildren(true);
        if (members.empty())
            collected.push_back(object);
        else
            collected.insert(collected.end(), members.begin(), members.end());
    }
    // An existing group among the objects takes the others.
    if (!group)
    {
        group = new YXDiagramGroup();
        setupDiagramObject(group, true);
        modifyDiagramObject(group, true);
    }
    std::unordered_set<void*> subjects;
    std::function<void()> undo1;
    std::function<void()> redo1;
    std::function<void()> undo2;
    std::function<void()> redo2;
    // The group is placed directly after the last object: with objects at 2, 4 and 5 it is
    // requested at 6. This move comes first so that the group already has its place when the
    // members enter it.
    reorderDiagramObjects({group}, parent, index + 1, true, undo1, redo1, subjects);
    reorderDiagramObjects(collected, group, -1, true, undo2, redo2, subjects);
    selectDiagramObject(group, true, true, true);
    flushDirtyRect();
    // Without a delegate the grouping stands but no undo step is made.
    if (!m_delegate)
        return;
    objectListChanged();
    std::vector<std::function<void()>> undoList;
    std::vector<std::function<void()>> redoList;
    // Undo runs the moves backwards: the members leave the group before the group leaves its
    // parent. A move that returned no function is skipped.
    for (auto* function : {&undo2, &undo1})
        if (*function)
            undoList.push_back(*function);
    // The selection comes last, when the objects are back where they were.
    undoList.push_back([this, objects]() { selectDiagramObjects(objects, true, true); });
    for (auto* function : {&redo1, &redo2})
        if (*function)
            redoList.push_back(*function);
    redoList.push_back([this, group]() { selectDiagramObject(group, true, true, true); });
    registerContainerStep(this, "Group Objects", std::move(undoList), std::move(redoList), subjects);
}

// The ordering matters here, since groupObjects takes the group's position from the last object in
// the list.
void YXDiagram::groupSelectedObjects()
{
    std::vector<YXDiagramObject*> groupable;
    // A selection that cannot be grouped may still leave one object in the list (one object, or one
    // group alone): grouping it would make a group of one, or take a group apart into itself.
    if (obtainGroupableObjects(getOrderedDiagramObjects(m_selection->objects(), true), groupable))
        groupObjects(groupable);
}

// Collects what would leave a group: a group gives its members, a member gives itself, and an
// object outside any group adds nothing, so a selection of free objects alone returns false. One
// locked or unknown object, or one with unknown children, empties the result.
bool YXDiagram::obtainUngroupableObjects(std::vector<YXDiagramObject*> objects,
                                         std::vector<YXDiagramObject*>& ungroupable)
{
    ungroupable.clear();
    if (objects.empty())
        return false;
    for (YXDiagramObject* object : objects)
    {
        if (!object || object->isLocked() || object->isUnknown() || object->containsUnknownChildren())
        {
            ungroupable.clear();
            return false;
        }
        if (dynamic_cast<YXDiagramGroup*>(object))
        {
            for (YXDiagramObject* member : object->obtainAllObjectListChildren(true))
                if (!member->isUnknown())
                    ungroupable.push_back(member);
        }
        else if (auto* group = dynamic_cast<YXDiagramGroup*>(object->getParent()))
        {
            // The member itself has passed the checks above, but its group has not been looked at
            // until here.
            if (group->isUnknown())
            {
                ungroupable.clear();
                return false;
            }
            ungroupable.push_back(object);
        }
    }
    return !ungroupable.empty();
}

// First gathers what leaves each container, then moves each batch to the group's parent at the
// group's own position. A group in the list stands for its members, while a single member leaves
// its group alone.
void YXDiagram::ungroupObjects(const std::vector<YXDiagramObject*>& objects)
{
    if (objects.empty())
        return;
    std::vector<YXDiagramObject*> selection = objects;
    // The containers in their order of appearance, each with what leaves it.
    std::vector<std::pair<RJObject*, std::vector<YXDiagramObject*>>> noted;
    auto note = [&noted](RJObject* container, YXDiagramObject* object)
    {
        auto it = std::find_if(noted.begin(), noted.end(),
                               [container](const auto& e) { return e.first == container; });
        if (it == noted.end())
            noted.push_back({container, {object}});
        else
            it->second.push_back(object);
    };
    for (YXDiagramObject* object : objects)
    {
        if (dynamic_cast<YXDiagramGroup*>(object))
        {
            // Members take their group's place in the selection: {x, g, y}, with g holding a and
            // b, becomes {x, a, b, y}. The erase returns the position where they are inserted.
            auto at = std::find(selection.begin(), selection.end(), object);
            const std::vector<YXDiagramObject*> members = object->obtainAllObjectListChildren(false);
            at = selection.erase(at);
            selection.insert(at, members.begin(), members.end());
            // Unknown members are not noted, so they are not part of the move.
            for (YXDiagramObject* member : members)
                if (!member->isUnknown())
                    note(object, member);
        }
        else
        {
            // The parent is noted whatever it is; the loop below skips those that are not groups,
            // so free objects do not move.
            note(object->getParent(), object);
        }
    }
    std::vector<std::function<void()>> undoList;
    std::vector<std::function<void()>> redoList;
    std::unordered_set<void*> subjects;
    for (auto& [container, members] : noted)
    {
        auto* group = dynamic_cast<YXDiagramGroup*>(container);
        if (!group)
            continue;
        RJObject* parent = group->getParent();
        bhAssert(parent);
        // Looked up just before this group's own move, because ungrouping an earlier sibling can
        // shift it. A position taken at the start could be out of date by now.
        const int index = parent ? indexInParent(this, group) : -1;
        bhAssert(index >= 0);
        if (!parent || index < 0)
            continue;
        std::function<void()> undo;
        std::function<void()> redo;
        reorderDiagramObjects(members, parent, index, true, undo, redo, subjects);
        // Each undo goes to the front and each redo to the back, so the last group taken apart is
        // the first restored. That order matters because each move relied on positions left by the
        // one before.
        if (undo)
            undoList.insert(undoList.begin(), undo);
        if (redo)
            redoList.push_back(redo);
    }
    // Members that left a container are not selected again there.
    std::erase_if(selection, [this](YXDiagramObject* object) { return !isObjectOnDiagram(object); });
    selectDiagramObjects(selection, true, true);
    // Must be computed before the selection functions are added, as after that neither list is
    // ever empty and every call would look like a move.
    const bool moved = !undoList.empty() && !redoList.empty();
    undoList.push_back([this, objects]() { selectDiagramObjects(objects, true, true); });
    redoList.push_back([this, selection]() { selectDiagramObjects(selection, true, true); });
    flushDirtyRect();
    if (!m_delegate)
        return;
    objectListChanged();
    // The host has been told of the list by now; only the undo step is left out when no group gave
    // anything up.
    if (!moved)
        return;
    registerContainerStep(this, "Ungroup Objects", std::move(undoList), std::move(redoList), subjects);
}

// An empty selection returns at once, and one without groups or group members moves nothing and
// registers no step.
void YXDiagram::ungroupSelectedObjects()
{
    ungroupObjects(getOrderedDiagramObjects(m_selection->objects(), true));
}

// Resizes the layer and moves the objects as one step. extraUndo and extraRedo stand for what the
// caller changed beforehand; either may be empty. The target can be the layer or something inside
// it.
void YXDiagram::addObjectsToLayer(const std::vector<YXDiagramObject*>& objects, YXDiagramObject* target,
                                  int index, RJSize layerSize, std::function<void()> extraUndo,
                                  std::function<void()> extraRedo)
{
    // The search begins with the target itself, so a layer passed directly is used, otherwise the
    // nearest one above it.
    YXDiagramLayer* layer = nullptr;
    for (RJObject* at = target; at && !layer; at = at->getParent())
        layer = dynamic_cast<YXDiagramLayer*>(at);
    bhAssert(layer);
    if (!layer)
        return;
    // A layer never goes into a layer (the menu and a drop offer none): one passed here stays where it
    // is, as a layer inside a layer could not keep its own members within its new container.
    std::vector<YXDiagramObject*> entering;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(entering),
                 [](YXDiagramObject* object) { return !dynamic_cast<YXDiagramLayer*>(object); });
    const RJRect oldRect = layer->getGlobalRect(false);
    // adjustObjectRect may settle on another rectangle than the one requested, so its result is
    // what gets applied and what redo restores.
    const RJRect newRect = adjustObjectRect(RJRect(oldRect.getOrigin(), layerSize), layer, {});
    layer->setGlobalRect(newRect, false);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    reorderDiagramObjects(entering, target, index, true, undo, redo, subjects);
    if (!undo || !redo)
    {
        // Nothing moved: the layer's new size, and what the caller changed before asking (a drop's move),
        // would be changes no step records.
        layer->setGlobalRect(oldRect, false);
        // The caller's change is rolled back here because no step will exist that could undo it
        // later.
        if (extraUndo)
            extraUndo();
        flushDirtyRect();
        return;
    }
    deselectContainersOfSelectedObjects();
    flushDirtyRect();
    if (!m_delegate)
        return;
    m_delegate->propertyChanged();
    objectListChanged();
    // Shared by undo and redo. The delegate is tested on each run, as it may have changed since
    // the step was made.
    auto notify = [this]()
    {
        flushDirtyRect();
        if (m_delegate)
        {
            m_delegate->propertyChanged();
            objectListChanged();
        }
    };
    // Undo reverses the order of the change: the objects move out, the caller's change is taken
    // back, and the layer shrinks or grows to its old rectangle last. The closures hold the layer
    // as a plain pointer, so it must live as long as the step.
    auto undoStep = [undo, extraUndo, layer, oldRect, notify]()
    {
        undo();
        if (extraUndo)
            extraUndo();
        layer->setGlobalRect(oldRect, false);
        notify();
    };
    // Redo follows the first run: the layer has its new rectangle and the caller's change is in
    // place before the objects enter. Containers of selected objects are deselected again, as they
    // were the first time.
    auto redoStep = [this, redo, extraRedo, layer, newRect, notify]()
    {
        layer->setGlobalRect(newRect, false);
        if (extraRedo)
            extraRedo();
        redo();
        deselectContainersOfSelectedObjects();
        notify();
    };
    handOnUndoAction(undoStep, redoStep, "Add Objects To Layer", subjects);
}

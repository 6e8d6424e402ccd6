// Reordering: the one engine through which every change of where an object sits goes, diagram order
// by index paths, the z-order commands (bring to front, send to back, the host's drag and drop) and the
// framework child order that follows the object lists.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <map>

namespace
{
using ClosureList = std::vector<std::function<void()>>;

// The address under which an object is an undo subject: its most-derived object.
void* subjectOf(RJObject* object)
{
    return dynamic_cast<void*>(object);
}

void runForward(const ClosureList& list)
{
    for (const auto& fn : list)
        fn();
}

void runBackward(const ClosureList& list)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
}

void appendIfSet(ClosureList& list, std::function<void()> fn)
{
    if (fn)
        list.push_back(std::move(fn));
}

/// The undo and the redo closures that one phase of the engine collects, kept side by side.
struct UndoRedoLists
{
    ClosureList undo;
    ClosureList redo;

    void add(std::function<void()> u, std::function<void()> r)
    {
        appendIfSet(undo, std::move(u));
        appendIfSet(redo, std::move(r));
    }
};

// Only the diagram (null), a group and a layer hold rows of their own to drop into.
bool holdsRows(YXDiagramObject* target)
{
    return !target || dynamic_cast<YXDiagramGroup*>(target) || dynamic_cast<YXDiagramLayer*>(target);
}

YXDiagramLayer* enclosingLayer(RJObject* object)
{
    for (RJObject* current = object ? object->getParent() : nullptr; current; current = current->getParent())
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(current))
            return layer;
    return nullptr;
}

// Moves a framework child from one parent to another; it keeps its place in diagram coordinates.
void moveChildKeepingPlace(YXDiagram* diagram, YXDiagramObject* object, RJObject* from, RJObject* to)
{
    if (!object || !from || !to)
        return;
    const RJRect inDiagram =
        from == diagram ? object->getRect() : from->translateRectToParent(object->getRect(), diagram);
    from->removeChild(object);
    to->addChild(object);
    object->setRect(to == diagram ? inDiagram : diagram->translateRectToChild(inDiagram, to));
}

/// One run of the reordering engine: each phase is one call, filling its own undo/redo lists; the
/// assembly at the end puts them into the order undo and redo need.
class ReorderRun
{
public:
    ReorderRun(YXDiagram* diagram, const std::vector<YXDiagramObject*>& objects, RJObject* target, int index,
               std::unordered_set<void*>& subjects)
        : m_diagram(diagram), m_objects(objects), m_target(target), m_index(index), m_subjects(subjects)
    {
        if (target && target != diagram)
        {
            m_targetContainer = dynamic_cast<YXDiagramObject*>(target);
            if (!m_targetContainer)
                bhAssert(false);
        }
    }

    void takeOutOfOldLists();
    void keepIndexInRange();
    void putIntoTarget();
    void updateFrameworkTree();
    void validateSourceContainers(bool dissolveInvalidContainers);
    void correctTargetContainers();
    void dissolveMarkedContainers();
    std::function<void()> assembleUndo(const std::function<void()>& markListsChanged) const;
    std::function<void()> assembleRedo(const std::function<void()>& markListsChanged) const;

private:
    void putOne(YXDiagramObject* object);
    void putIntoGarbageBin(YXDiagramObject* object);

    YXDiagram* m_diagram;
    const std::vector<YXDiagramObject*>& m_objects;
    RJObject* m_target;
    YXDiagramObject* m_targetContainer = nullptr;
    int m_index;
    std::unordered_set<void*>& m_subjects;

    std::vector<RJObject*> m_oldParents;
    std::vector<YXDiagramObject*> m_sourceContainers;
    std::vector<YXDiagramObject*> m_toDissolve;

    UndoRedoLists m_takeOut;
    UndoRedoLists m_followUp;
    UndoRedoLists m_putIn;
    UndoRedoLists m_validation;
    UndoRedoLists m_correction;
    UndoRedoLists m_dissolution;
};

void ReorderRun::takeOutOfOldLists()
{
    m_oldParents.reserve(m_objects.size());
    for (YXDiagramObject* object : m_objects)
    {
        RJObject* parent = object->getParent();
        m_oldParents.push_back(parent);
        if (!parent)
            continue;
        int oldIndex = -1;
        if (parent == m_diagram)
        {
            YXDiagram* diagram = m_diagram;
            oldIndex = diagram->removeObjectFromChildren(object);
            m_takeOut.add([diagram, object, oldIndex]()
                          { diagram->insertObjectToChildren(object, oldIndex); },
                          [diagram, object]() { diagram->removeObjectFromChildren(object); });
            m_subjects.insert(subjectOf(diagram));
        }
        else
        {
            auto* container = dynamic_cast<YXDiagramObject*>(parent);
            if (!container)
                bhAssert(false);
            oldIndex = container->removeObjectFromChildren(object);
            m_takeOut.add([container, object, oldIndex]()
                          { container->insertObjectToChildren(object, oldIndex); },
                          [container, object]() { container->removeObjectFromChildren(object); });
            m_subjects.insert(subjectOf(container));
            if (std::find(m_sourceContainers.begin(), m_sourceContainers.end(), container) ==
                m_sourceContainers.end())
                m_sourceContainers.push_back(container);
        }
        // The index keeps naming the same place after the removal.
        if (parent == m_target && oldIndex != -1 && m_index != -1 && oldIndex < m_index)
            --m_index;
    }
}

void ReorderRun::keepIndexInRange()
{
    // Inserting in reverse order at one index keeps the given order only while the index lies inside
    // the list: the list primitives append for any index outside it, which would reverse the objects.
    // Such an index means the end of the list, so it becomes the appending -1.
    if (!m_target || m_index == -1)
        return;
    const size_t count = m_targetContainer ? m_targetContainer->obtainObjectListChildrenCount()
                                           : m_diagram->getRawChildren().size();
    if (m_index < 0 || static_cast<size_t>(m_index) > count)
        m_index = -1;
}

void ReorderRun::putIntoTarget()
{
    if (m_index == -1)
        std::for_each(m_objects.begin(), m_objects.end(), [this](YXDiagramObject* o) { putOne(o); });
    else
        std::for_each(m_objects.rbegin(), m_objects.rend(), [this](YXDiagramObject* o) { putOne(o); });
}

void ReorderRun::putOne(YXDiagramObject* object)
{
    const int index = m_index;
    if (m_target == m_diagram)
    {
        YXDiagram* diagram = m_diagram;
        diagram->insertObjectToChildren(object, index);
        m_putIn.add([diagram, object]() { diagram->removeObjectFromChildren(object); },
                    [diagram, object, index]() { diagram->insertObjectToChildren(object, index); });
    }
    else if (m_targetContainer)
    {
        YXDiagramObject* container = m_targetContainer;
        container->insertObjectToChildren(object, index);
        m_putIn.add([container, object]() { container->removeObjectFromChildren(object); },
                    [container, object, index]() { container->insertObjectToChildren(object, index); });
    }
    else
    {
        putIntoGarbageBin(object);
    }
}

void ReorderRun::putIntoGarbageBin(YXDiagramObject* object)
{
    YXDiagram* diagram = m_diagram;
    diagram->deselectObjectAndMembers(object);
    object->cleanUpAfterRemoveDiagramObject(m_followUp.undo, m_followUp.redo);
    for (void* subject : object->obtainSubjectsToSaveForRemove())
        m_subjects.insert(subject);
    diagram->modifyDiagramObject(object, false);
    if (YXWorkspace* workspace = diagram->getWorkspace())
        workspace->addToGarbageBin(object);
    m_putIn.add(
        [diagram, object]()
        {
            if (YXWorkspace* workspace = diagram->getWorkspace())
                workspace->removeFromGarbageBin(object);
            diagram->modifyDiagramObject(object, true);
        },
        [diagram, object]()
        {
            diagram->deselectObjectAndMembers(object);
            diagram->modifyDiagramObject(object, false);
            if (YXWorkspace* workspace = diagram->getWorkspace())
                workspace->addToGarbageBin(object);
        });
}

void ReorderRun::updateFrameworkTree()
{
    YXDiagram* diagram = m_diagram;
    RJObject* target = m_target;
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        YXDiagramObject* object = m_objects[i];
        RJObject* oldParent = m_oldParents[i];
        if (!oldParent && target)
        {
            // An object that came from nowhere (a new group) goes to the garbage bin when undone, so that
            // the workspace frees it once no step brings it back.
            target->addChild(object);
            m_putIn.add(
                [diagram, target, object]()
                {
                    target->removeChild(object);
                    if (YXWorkspace* workspace = diagram->getWorkspace())
                        workspace->addToGarbageBin(object);
                },
                [diagram, target, object]()
                {
                    if (YXWorkspace* workspace = diagram->getWorkspace())
                        workspace->removeFromGarbageBin(object);
                    target->addChild(object);
                });
        }
        else if (oldParent && !target)
        {
            // An object in the garbage bin keeps its place in diagram coordinates.
            const RJRect inDiagram = oldParent->translateRectToParent(object->getRect(), diagram);
            oldParent->removeChild(object);
            object->setRect(inDiagram);
            m_takeOut.add(
                [diagram, oldParent, object, inDiagram]()
                {
                    const RJRect inParent = oldParent == diagram
                                                ? inDiagram
                                                : diagram->translateRectToChild(inDiagram, oldParent);
                    oldParent->addChild(object);
                    object->setRect(inParent);
                },
                [oldParent, object, inDiagram]()
                {
                    oldParent->removeChild(object);
                    object->setRect(inDiagram);
                });
        }
        else if (oldParent && target && oldParent != target)
        {
            moveChildKeepingPlace(diagram, object, oldParent, target);
            auto* oldContainer = dynamic_cast<YXDiagramObject*>(oldParent);
            auto suspended = [diagram, oldContainer, object](RJObject* from, RJObject* to)
            {
                if (oldContainer)
                    oldContainer->disableRectChangedEvent();
                moveChildKeepingPlace(diagram, object, from, to);
                if (oldContainer)
                    oldContainer->enableRectChangedEvent();
            };
            m_putIn.add([suspended, target, oldParent]() { suspended(target, oldParent); },
                        [suspended, target, oldParent]() { suspended(oldParent, target); });
        }
    }
}

void ReorderRun::validateSourceContainers(bool dissolveInvalidContainers)
{
    // The containers that lost members, and their ancestors.
    std::set<YXDiagramObject*> validated;
    for (YXDiagramObject* source : m_sourceContainers)
    {
        for (YXDiagramObject* container = source; container && validated.insert(container).second;
             container = dynamic_cast<YXDiagramObject*>(container->getParent()))
        {
            std::function<void()> u;
            std::function<void()> r;
            if (container->validateReorderChildren(u, r, m_subjects))
                m_validation.add(std::move(u), std::move(r));
            else if (dissolveInvalidContainers)
                m_toDissolve.push_back(container);
        }
    }
}

void ReorderRun::correctTargetContainers()
{
    if (!m_target)
        return;
    for (YXDiagramObject* container = m_targetContainer; container;
         container = dynamic_cast<YXDiagramObject*>(container->getParent()))
    {
        std::function<void()> u;
        std::function<void()> r;
        container->correctChildrenRect(u, r, m_subjects);
        m_correction.add(std::move(u), std::move(r));
    }
    m_subjects.insert(subjectOf(m_target));
}

void ReorderRun::dissolveMarkedContainers()
{
    // Members move to the container's place in its parent; an emptied container is removed (by the
    // nested call's own validation, or directly).
    for (YXDiagramObject* container : m_toDissolve)
    {
        RJObject* parent = container->getParent();
        if (!parent)
            continue;
        std::function<void()> u;
        std::function<void()> r;
        if (container->obtainObjectListChildrenCount() > 0)
        {
            std::vector<YXDiagramObject*> members;
            for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
                if (YXDiagramObject* member = container->obtainObjectListChild(i))
                    members.push_back(member);
            m_diagram->reorderDiagramObjects(members, parent, m_diagram->indexOfObject(container), true, u, r,
                                             m_subjects);
        }
        else
        {
            m_diagram->reorderDiagramObjects({container}, nullptr, -1, true, u, r, m_subjects);
        }
        m_dissolution.add(std::move(u), std::move(r));
    }
}

std::function<void()> ReorderRun::assembleUndo(const std::function<void()>& markListsChanged) const
{
    // The undo order is not the mirror of the redo order: containers come back before their members
    // are put back into them.
    return
        [markListsChanged, dissolution = m_dissolution.undo, putIn = m_putIn.undo, takeOut = m_takeOut.undo,
         followUp = m_followUp.undo, validation = m_validation.undo, correction = m_correction.undo]()
    {
        markListsChanged();
        runBackward(dissolution);
        runBackward(putIn);
        runBackward(takeOut);
        runBackward(followUp);
        runBackward(validation);
        runBackward(correction);
    };
}

std::function<void()> ReorderRun::assembleRedo(const std::function<void()>& markListsChanged) const
{
    return
        [markListsChanged, takeOut = m_takeOut.redo, followUp = m_followUp.redo, putIn = m_putIn.redo,
         validation = m_validation.redo, correction = m_correction.redo, dissolution = m_dissolution.redo]()
    {
        markListsChanged();
        runForward(takeOut);
        runForward(followUp);
        runForward(putIn);
        runForward(validation);
        runForward(correction);
        runForward(dissolution);
    };
}
} // namespace

// ---- Diagram order ----

std::vector<YXDiagramObject*> YXDiagram::getOrderedDiagramObjects(const std::set<YXDiagramObject*>& objects,
                                                                  bool includeLocked)
{
    std::vector<std::pair<std::vector<int>, YXDiagramObject*>> keyed;
    keyed.reserve(objects.size());
    for (YXDiagramObject* object : objects)
    {
        if (!object || (!includeLocked && object->isLocked()))
            continue;
        // The indices from the diagram down; an object outside this diagram gets the path it has.
        std::vector<int> path;
        for (YXDiagramObject* current = object; current;)
        {
            path.push_back(indexOfObject(current));
            RJObject* parent = current->getParent();
            if (parent == this)
                break;
            current = dynamic_cast<YXDiagramObject*>(parent);
        }
        std::reverse(path.begin(), path.end());
        keyed.emplace_back(std::move(path), object);
    }
    // Lexicographic comparison puts a prefix first: a container before its members.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<YXDiagramObject*> result;
    result.reserve(keyed.size());
    for (auto& entry : keyed)
        result.push_back(entry.second);
    return result;
}

std::vector<YXDiagramObject*> YXDiagram::getOrderedSelectedDiagramObjects(bool)
{
    return getOrderedDiagramObjects(m_selection->objects(), true);
}

// ---- The engine ----

void YXDiagram::reorderDiagramObjects(const std::vector<YXDiagramObject*>& objects, RJObject* target,
                                      int index, bool dissolveInvalidContainers, std::function<void()>& undo,
                                      std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (objects.empty())
        return;
    // An open merged property step names its objects by index paths: it is finished while they still
    // hold, and reaches the host before this edit.
    YXPropertyUndoObject::closeAllOpenMergedSteps();
    // Container lists change too (here and in undo and redo); the host's sorted rows are rebuilt when
    // next read.
    m_objects->markSortedStale();
    ReorderRun run(this, objects, target, index, subjects);
    run.takeOutOfOldLists();
    run.keepIndexInRange();
    run.putIntoTarget();
    run.updateFrameworkTree();
    run.validateSourceContainers(dissolveInvalidContainers);
    run.correctTargetContainers();
    run.dissolveMarkedContainers();
    const auto markListsChanged = [this]() { m_objects->markSortedStale(); };
    undo = run.assembleUndo(markListsChanged);
    redo = run.assembleRedo(markListsChanged);
}

// ---- Framework child order ----

void YXDiagram::customLayout()
{
    RJDiagram::customLayout();
    // Painting and hit testing follow the framework's child order: the objects in list order, then every
    // selection frame above all of them.
    // Frames not made yet have no place to keep.
    std::vector<RJObject*> order(m_objects->list().begin(), m_objects->list().end());
    std::vector<YXDiagramObject*> owners;
    for (YXDiagramObject* object : m_objects->list())
        object->obtainSelectionFrameOwners(owners);
    for (YXDiagramObject* owner : owners)
        if (YXDiagramSelectionFrame* frame = owner->findSelectionFrame())
            order.push_back(frame);
    bringChildrenToFront(order);
}

// ---- Z-order commands ----

void YXDiagram::reorderSelectedObjectsByIndex(const std::function<int(RJObject*)>& indexForParent)
{
    if (!indexForParent)
        return;
    // Per parent, in diagram order; the parents in the order they first appear.
    std::vector<RJObject*> parents;
    std::map<RJObject*, std::vector<YXDiagramObject*>> byParent;
    for (YXDiagramObject* object : getOrderedSelectedDiagramObjects(true))
    {
        RJObject* parent = object->getParent();
        if (!parent)
            continue;
        if (!byParent.count(parent))
            parents.push_back(parent);
        byParent[parent].push_back(object);
    }
    ClosureList undoList;
    ClosureList redoList;
    std::unordered_set<void*> subjects;
    for (RJObject* parent : parents)
    {
        std::function<void()> u;
        std::function<void()> r;
        reorderDiagramObjects(byParent[parent], parent, indexForParent(parent), true, u, r, subjects);
        appendIfSet(undoList, std::move(u));
        appendIfSet(redoList, std::move(r));
    }
    flushDirtyRect();
    if (!m_delegate)
        return;
    if (getObjectListSortBy() == YXDiagramObjectListSortBy::ZOrder)
        objectListChanged();
    if (undoList.empty() || redoList.empty())
        return;
    auto finish = [this]()
    {
        flushDirtyRect();
        if (getObjectListSortBy() == YXDiagramObjectListSortBy::ZOrder)
            objectListChanged();
    };
    handOnUndoAction(
        [undoList, finish]()
        {
            runForward(undoList);
            finish();
        },
        [redoList, finish]()
        {
            runForward(redoList);
            finish();
        },
        "Reorder Selected Objects", subjects);
}

void YXDiagram::bringSelectedObjectsToFront()
{
    reorderSelectedObjectsByIndex([](RJObject*) { return -1; });
}

void YXDiagram::sendSelectedObjectsToBack()
{
    reorderSelectedObjectsByIndex([](RJObject*) { return 0; });
}

bool YXDiagram::selectedObjectsObtainIsReorderable(YXDiagramObject* target, int index)
{
    if (target && target->isLocked())
        return false;
    // Dropped onto any other object, the selection would become drawn children that no object list
    // holds: lost to the host's list, the checks, select-all and saving.
    if (!holdsRows(target))
        return false;
    if (m_selection->empty())
        return true;
    const bool groupRule = dynamic_cast<YXDiagramGroup*>(target) != nullptr;
    YXDiagramLayer* layer = nullptr;
    if (groupRule)
        layer = enclosingLayer(target);
    else if (auto* targetLayer = dynamic_cast<YXDiagramLayer*>(target))
        layer = targetLayer;

    std::set<RJObject*> forbidden;
    if (YXDiagramObject* atRow = obtainObjectListObject(target, index, false))
        forbidden.insert(atRow);
    for (RJObject* current = target; current; current = current->getParent())
        forbidden.insert(current);

    RJObject* newParent = target ? static_cast<RJObject*>(target) : static_cast<RJObject*>(this);
    for (YXDiagramObject* object : m_selection->objects())
    {
        if (groupRule && (dynamic_cast<YXDiagramGroup*>(object) || !object->isGroupable()))
            return false;
        if (layer && (dynamic_cast<YXDiagramLayer*>(object) || !object->supportAddToLayer()))
            return false;
        // Members of a group never enter or leave a layer on their own.
        if (groupRule && enclosingLayer(object) != layer)
            return false;
        if (forbidden.count(object))
            return false;
        if (!object->requestReorderInConnection(newParent, nullptr))
            return false;
    }
    return true;
}

int YXDiagram::listPositionOfHostRow(YXDiagramObject* target, int row)
{
    // Rows count from the front; the host's last row (-1), and any row outside the rows, is the back of
    // the list.
    const int count = target ? static_cast<int>(target->obtainObjectListChildrenCount())
                             : static_cast<int>(m_objects->list().size());
    return row < 0 || row > count ? 0 : count - row;
}

void YXDiagram::updateSelectedObjectsZOrder(YXDiagramObject* target, int index)
{
    // A drop the host may not offer (a layer into itself, a container into one of its members, ...)
    // would detach objects from the tree; refuse it here as well.
    if (!selectedObjectsObtainIsReorderable(target, index))
        return;
    // Like every edit that registers a step, it begins on a settled diagram: a drawing under way (it may
    // be selected) is abandoned first, and what is left of the selection is asked again.
    settleBeforeStep();
    if (!selectedObjectsObtainIsReorderable(target, index))
        return;
    const std::vector<YXDiagramObject*> selection = getOrderedSelectedDiagramObjects(true);
    const int position = listPositionOfHostRow(target, index);
    std::function<void()> u;
    std::function<void()> r;
    std::unordered_set<void*> subjects;
    RJObject* destination = target ? static_cast<RJObject*>(target) : static_cast<RJObject*>(this);
    reorderDiagramObjects(selection, destination, position, true, u, r, subjects);
    flushDirtyRect();
    if (!m_delegate)
        return;
    m_delegate->propertyChanged();
    objectListChanged();
    if (!u || !r)
        return;
    auto finish = [this]()
    {
        flushDirtyRect();
        if (m_delegate)
        {
            m_delegate->propertyChanged();
            objectListChanged();
        }
    };
    handOnUndoAction(
        [u, finish]()
        {
            u();
            finish();
        },
        [r, finish]()
        {
            r();
            finish();
        },
        "Reorder Diagram Objects", subjects);
}

// Reordering: the one engine through which every change of where an object sits goes, diagram order
// by index paths, and the z-order commands (bring to front, send to back, the host's drag and drop).

#include <libyx/canvas/yx_diagram.h>

#include <bh/bh_assert.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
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

YXDiagramLayer* enclosingLayer(RJObject* object)
{
    for (RJObject* current = object ? object->getParent() : nullptr; current; current = current->getParent())
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(current))
            return layer;
    return nullptr;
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
    return getOrderedDiagramObjects(m_selectedObjects, true);
}

// ---- The engine ----

void YXDiagram::reorderDiagramObjects(const std::vector<YXDiagramObject*>& objects, RJObject* target,
                                      int index, bool dissolveInvalidContainers, std::function<void()>& undo,
                                      std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (objects.empty())
        return;
    // Container lists change too (here and in undo and redo); the host's sorted rows are rebuilt when
    // next read.
    m_isSortedListStale = true;

    ClosureList takeOutUndo, takeOutRedo;
    ClosureList followUpUndo, followUpRedo;
    ClosureList putInUndo, putInRedo;
    ClosureList validationUndo, validationRedo;
    ClosureList correctionUndo, correctionRedo;
    ClosureList dissolutionUndo, dissolutionRedo;

    YXDiagramObject* targetContainer = nullptr;
    if (target && target != this)
    {
        targetContainer = dynamic_cast<YXDiagramObject*>(target);
        if (!targetContainer)
            bhAssert(false);
    }

    // Take out of the old object lists.
    std::vector<RJObject*> oldParents;
    oldParents.reserve(objects.size());
    std::vector<YXDiagramObject*> sourceContainers;
    for (YXDiagramObject* object : objects)
    {
        RJObject* parent = object->getParent();
        oldParents.push_back(parent);
        if (!parent)
            continue;
        int oldIndex = -1;
        if (parent == this)
        {
            oldIndex = removeObjectFromChildren(object);
            takeOutUndo.push_back([this, object, oldIndex]() { insertObjectToChildren(object, oldIndex); });
            takeOutRedo.push_back([this, object]() { removeObjectFromChildren(object); });
            subjects.insert(subjectOf(this));
        }
        else
        {
            auto* container = dynamic_cast<YXDiagramObject*>(parent);
            if (!container)
                bhAssert(false);
            oldIndex = container->removeObjectFromChildren(object);
            takeOutUndo.push_back([container, object, oldIndex]()
                                  { container->insertObjectToChildren(object, oldIndex); });
            takeOutRedo.push_back([container, object]() { container->removeObjectFromChildren(object); });
            subjects.insert(subjectOf(container));
            if (std::find(sourceContainers.begin(), sourceContainers.end(), container) ==
                sourceContainers.end())
                sourceContainers.push_back(container);
        }
        // The index keeps naming the same place after the removal.
        if (parent == target && oldIndex != -1 && index != -1 && oldIndex < index)
            --index;
    }

    // Put into the target's list (in the given order from `index`), or into the garbage bin.
    auto putIn = [&](YXDiagramObject* object)
    {
        if (target == this)
        {
            insertObjectToChildren(object, index);
            putInUndo.push_back([this, object]() { removeObjectFromChildren(object); });
            putInRedo.push_back([this, object, index]() { insertObjectToChildren(object, index); });
        }
        else if (targetContainer)
        {
            YXDiagramObject* container = targetContainer;
            container->insertObjectToChildren(object, index);
            putInUndo.push_back([container, object]() { container->removeObjectFromChildren(object); });
            putInRedo.push_back([container, object, index]()
                                { container->insertObjectToChildren(object, index); });
        }
        else
        {
            selectDiagramObject(object, false, false, false);
            object->cleanUpAfterRemoveDiagramObject(followUpUndo, followUpRedo);
            for (void* subject : object->obtainSubjectsToSaveForRemove())
                subjects.insert(subject);
            modifyDiagramObject(object, false);
            if (YXWorkspace* workspace = getWorkspace())
                workspace->addToGarbageBin(object);
            putInUndo.push_back(
                [this, object]()
                {
                    if (YXWorkspace* workspace = getWorkspace())
                        workspace->removeFromGarbageBin(object);
                    modifyDiagramObject(object, true);
                });
            putInRedo.push_back(
                [this, object]()
                {
                    selectDiagramObject(object, false, false, false);
                    modifyDiagramObject(object, false);
                    if (YXWorkspace* workspace = getWorkspace())
                        workspace->addToGarbageBin(object);
                });
        }
    };
    if (index == -1)
        std::for_each(objects.begin(), objects.end(), putIn);
    else
        std::for_each(objects.rbegin(), objects.rend(), putIn);

    // The framework tree; objects keep their place in diagram coordinates.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        YXDiagramObject* object = objects[i];
        RJObject* oldParent = oldParents[i];
        if (!oldParent && target)
        {
            target->addChild(object);
            putInUndo.push_back([target, object]() { target->removeChild(object); });
            putInRedo.push_back([target, object]() { target->addChild(object); });
        }
        else if (oldParent && !target)
        {
            const RJRect inDiagram = oldParent->translateRectToParent(object->getRect(), this);
            oldParent->removeChild(object);
            object->setRect(inDiagram);
            takeOutUndo.push_back(
                [this, oldParent, object, inDiagram]()
                {
                    const RJRect inParent =
                        oldParent == this ? inDiagram : translateRectToChild(inDiagram, oldParent);
                    oldParent->addChild(object);
                    object->setRect(inParent);
                });
            takeOutRedo.push_back(
                [oldParent, object, inDiagram]()
                {
                    oldParent->removeChild(object);
                    object->setRect(inDiagram);
                });
        }
        else if (oldParent && target && oldParent != target)
        {
            moveChildKeepingPlace(object, oldParent, target);
            auto* oldContainer = dynamic_cast<YXDiagramObject*>(oldParent);
            auto suspended = [this, oldContainer, object](RJObject* from, RJObject* to)
            {
                if (oldContainer)
                    oldContainer->disableRectChangedEvent();
                moveChildKeepingPlace(object, from, to);
                if (oldContainer)
                    oldContainer->enableRectChangedEvent();
            };
            putInUndo.push_back([suspended, target, oldParent]() { suspended(target, oldParent); });
            putInRedo.push_back([suspended, target, oldParent]() { suspended(oldParent, target); });
        }
    }

    // Validation of the containers that lost members, and of their ancestors.
    std::vector<YXDiagramObject*> toDissolve;
    std::set<YXDiagramObject*> validated;
    for (YXDiagramObject* source : sourceContainers)
    {
        for (YXDiagramObject* container = source; container && validated.insert(container).second;
             container = dynamic_cast<YXDiagramObject*>(container->getParent()))
        {
            std::function<void()> u;
            std::function<void()> r;
            if (container->validateReorderChildren(u, r, subjects))
            {
                appendIfSet(validationUndo, std::move(u));
                appendIfSet(validationRedo, std::move(r));
            }
            else if (dissolveInvalidContainers)
            {
                toDissolve.push_back(container);
            }
        }
    }

    // Correction of the target and its ancestors.
    if (target)
    {
        for (YXDiagramObject* container = targetContainer; container;
             container = dynamic_cast<YXDiagramObject*>(container->getParent()))
        {
            std::function<void()> u;
            std::function<void()> r;
            container->correctChildrenRect(u, r, subjects);
            appendIfSet(correctionUndo, std::move(u));
            appendIfSet(correctionRedo, std::move(r));
        }
        subjects.insert(subjectOf(target));
    }

    // Dissolution: members move to the container's place in its parent; an emptied container is removed
    // (by the nested call's own validation, or directly).
    for (YXDiagramObject* container : toDissolve)
    {
        RJObject* parent = container->getParent();
        if (!parent)
            continue;
        std::function<void()> u;
        std::function<void()> r;
        const size_t count = container->obtainObjectListChildrenCount();
        if (count > 0)
        {
            std::vector<YXDiagramObject*> members;
            for (size_t i = 0; i < count; ++i)
                if (YXDiagramObject* member = container->obtainObjectListChild(i))
                    members.push_back(member);
            reorderDiagramObjects(members, parent, indexOfObject(container), true, u, r, subjects);
        }
        else
        {
            reorderDiagramObjects({container}, nullptr, -1, true, u, r, subjects);
        }
        appendIfSet(dissolutionUndo, std::move(u));
        appendIfSet(dissolutionRedo, std::move(r));
    }

    // The undo order is not the mirror of the redo order: containers come back before their members
    // are put back into them.
    undo = [this, dissolutionUndo, putInUndo, takeOutUndo, followUpUndo, validationUndo, correctionUndo]()
    {
        m_isSortedListStale = true;
        runBackward(dissolutionUndo);
        runBackward(putInUndo);
        runBackward(takeOutUndo);
        runBackward(followUpUndo);
        runBackward(validationUndo);
        runBackward(correctionUndo);
    };
    redo = [this, takeOutRedo, followUpRedo, putInRedo, validationRedo, correctionRedo, dissolutionRedo]()
    {
        m_isSortedListStale = true;
        runForward(takeOutRedo);
        runForward(followUpRedo);
        runForward(putInRedo);
        runForward(validationRedo);
        runForward(correctionRedo);
        runForward(dissolutionRedo);
    };
}

void YXDiagram::moveChildKeepingPlace(YXDiagramObject* object, RJObject* from, RJObject* to)
{
    if (!object || !from || !to)
        return;
    const RJRect inDiagram =
        from == this ? object->getRect() : from->translateRectToParent(object->getRect(), this);
    from->removeChild(object);
    to->addChild(object);
    object->setRect(to == this ? inDiagram : translateRectToChild(inDiagram, to));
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
    m_delegate->registerUndoAction(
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
    if (m_selectedObjects.empty())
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
    for (YXDiagramObject* object : m_selectedObjects)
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

void YXDiagram::updateSelectedObjectsZOrder(YXDiagramObject* target, int index)
{
    const std::vector<YXDiagramObject*> selection = getOrderedSelectedDiagramObjects(true);
    // Rows count from the front; the host's last row (-1) is the back of the list.
    const int count = target ? static_cast<int>(target->obtainObjectListChildrenCount())
                             : static_cast<int>(m_rawChildren.size());
    const int position = index == -1 ? 0 : count - index;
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
    m_delegate->registerUndoAction(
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

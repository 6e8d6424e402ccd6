// Removing objects: into the garbage bin with what depends on them, the hand-over of model deletions
// to the host, the two user commands and cut, and the timed lock highlight with which refused edits
// show their blocking objects.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/model/yx_model_object.h>

#include <algorithm>
#include <climits>

namespace
{
using ClosureList = std::vector<std::function<void()>>;

// Moves one step's closures into the lists. A side that is empty is left out, so the lists may
// differ in length. Both variables are reset at the end because a moved-from std::function has no
// specified content, and callers use the same pair again for the next step.
void appendPair(ClosureList& undoList, ClosureList& redoList, std::function<void()>& undo,
                std::function<void()>& redo)
{
    if (undo)
        undoList.push_back(std::move(undo));
    if (redo)
        redoList.push_back(std::move(redo));
    undo = nullptr;
    redo = nullptr;
}
} // namespace

// Hands the objects to the reordering engine with a null target, which means the garbage bin, and
// wraps its closures with the refreshes the diagram needs. An empty set leaves undo and redo as
// they were.
void YXDiagram::removeDiagramObjects(std::set<YXDiagramObject*> objects, std::function<void()>& undo,
                                     std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (objects.empty())
        return;
    std::function<void()> engineUndo;
    std::function<void()> engineRedo;
    reorderDiagramObjects(getOrderedDiagramObjects(objects, true), nullptr, -1, true, engineUndo, engineRedo,
                          subjects);
    flushDirtyRect();
    modelObjectListChanged();
    handleSelectionChanged();
    if (m_delegate)
        objectListChanged();
    if (!engineUndo || !engineRedo)
        return;
    // The selection is not reported here, unlike in redo: undo puts the objects back without
    // selecting them, whereas redo deselects them again.
    undo = [this, engineUndo]()
    {
        engineUndo();
        flushDirtyRect();
        modelObjectListChanged();
        if (m_delegate)
            objectListChanged();
    };
    redo = [this, engineRedo]()
    {
        engineRedo();
        flushDirtyRect();
        modelObjectListChanged();
        handleSelectionChanged();
        if (m_delegate)
            objectListChanged();
    };
}

// Works in up to four steps: kept members move out of their containers, the objects leave the
// diagram, then the host deletes foreign keys and finally other model objects. Each step adds its
// closures to two lists, from which one undo and one redo are made. With force, an object is
// removed even if obtainRemovalInfo refuses.
void YXDiagram::removeRelatedObjectsFromDiagram(const std::set<YXDiagramObject*>& objects, bool withModel,
                                                bool force, std::function<void()>& undo,
                                                std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (!m_dataProvider && !m_delegate)
        return;
    ClosureList undoList;
    ClosureList redoList;
    std::set<YXDiagramObject*> toRemove;
    // A set, so that a model object reached from several removed objects is handed to the host
    // once.
    std::set<YXDiagramObject*> related;
    for (YXDiagramObject* object : objects)
    {
        if (!object)
            continue;
        std::set<YXDiagramObject*> removeWith;
        std::set<YXDiagramObject*> keep;
        // The call stands before force in the condition, so it also runs for a forced removal;
        // otherwise removeWith and keep would stay empty.
        if (object->obtainRemovalInfo(withModel, removeWith, keep) || force)
        {
            toRemove.insert(object);
            toRemove.insert(removeWith.begin(), removeWith.end());
            // Members a container must keep leave it first, to where the container itself stands.
            if (!keep.empty() && object->getParent())
            {
                std::function<void()> u;
                std::function<void()> r;
                // With the container at index 3 and two members to keep, they land at 3 and 4 in
                // their old order and the container moves to 5. Dissolving is off, since the
                // container is removed by its own step below.
                reorderDiagramObjects(getOrderedDiagramObjects(keep, true), object->getParent(),
                                      indexOfObject(object), false, u, r, subjects);
                appendPair(undoList, redoList, u, r);
            }
        }
        if (withModel)
            object->obtainRelatedModelObject(related);
    }
    // An object that goes with another may have left the diagram already (a line in the garbage bin
    // that a table still lists): removing it twice would register it again on undo.
    std::erase_if(toRemove, [this](YXDiagramObject* object) { return !isObjectOnDiagram(object); });
    if (!toRemove.empty())
    {
        std::function<void()> u;
        std::function<void()> r;
        removeDiagramObjects(toRemove, u, r, subjects);
        appendPair(undoList, redoList, u, r);
    }

    // The related set is filled only when the model is included, so a removal from the diagram
    // alone ends before this block. Both the provider, which sorts the handles, and the delegate,
    // which deletes them, are needed.
    if (!related.empty() && m_dataProvider && m_delegate)
    {
        std::vector<void*> foreignKeys;
        std::vector<void*> modelObjects;
        for (YXDiagramObject* object : related)
        {
            auto* modelObject = dynamic_cast<YXModelObject*>(object);
            if (!modelObject || !modelObject->m_modelObject)
                continue;
            if (m_dataProvider->isForeignKey(modelObject->m_modelObject))
                foreignKeys.push_back(modelObject->m_modelObject);
            else
                modelObjects.push_back(modelObject->m_modelObject);
        }
        // Both are asked, also with an empty list: the host answers each with closures of its own.
        std::function<void()> u;
        std::function<void()> r;
        // Foreign keys go before the objects they may connect. As undo runs backwards, those
        // objects are back before their foreign keys return.
        m_delegate->removeForeignKeys(foreignKeys, u, r, subjects);
        appendPair(undoList, redoList, u, r);
        m_delegate->removeModelObjects(modelObjects, u, r, subjects);
        appendPair(undoList, redoList, u, r);
    }

    if (undoList.empty() || redoList.empty())
        return;
    // The lists are captured by value because they are locals of this call. Undo runs from the
    // last step to the first: model objects, foreign keys, diagram objects, then the kept members
    // back into their containers, which by then are on the diagram again.
    undo = [undoList]()
    {
        for (auto it = undoList.rbegin(); it != undoList.rend(); ++it)
            (*it)();
    };
    redo = [redoList]()
    {
        for (const auto& fn : redoList)
            fn();
    };
}

void YXDiagram::removeSelectedObjectsFromDiagramOnly()
{
    removeSelectedObjects(false);
}

void YXDiagram::removeSelectedObjectsFromDiagramAndModel()
{
    removeSelectedObjects(true);
}

void YXDiagram::removeSelectedObjects(bool withModel)
{
    // One locked object blocks the whole command, silently.
    if (!m_delegate || isSelectedObjectsIncludeLocked())
        return;
    // Settling can abandon a drawing that is itself selected, so the selection is read only
    // afterwards.
    settleBeforeStep();
    // A copy, because the removal deselects objects and would otherwise change the set while it is
    // being walked.
    const std::set<YXDiagramObject*> selection = m_selection->objects();
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    removeRelatedObjectsFromDiagram(selection, withModel, false, undo, redo, subjects);
    if (!undo || !redo)
        return;
    handOnUndoAction(undo, redo,
                     withModel ? "Remove selected objects from diagram and model" : "Remove Selected Objects",
                     subjects);
}

// Climbs the parents, so members nested in containers count as well. Null gives false, and so does
// an object in the garbage bin, which has no parent.
bool YXDiagram::isObjectOnDiagram(const YXDiagramObject* object) const
{
    for (const RJObject* current = object ? object->getParent() : nullptr; current;
         current = current->getParent())
        if (current == this)
            return true;
    return false;
}

bool YXDiagram::isSelectedObjectsIncludeLocked()
{
    return std::any_of(m_selection->objects().begin(), m_selection->objects().end(),
                       [](YXDiagramObject* object) { return object->isLocked(); });
}

void YXDiagram::cutSelectedObjects()
{
    // Checked before copying, so that a refused cut copies nothing either. The copy in turn must
    // precede the removal, which takes the objects out of the selection.
    if (isSelectedObjectsIncludeLocked())
        return;
    copyDiagramObject();
    removeSelectedObjectsFromDiagramOnly();
}

void YXDiagram::copySelectedObjects(bool cut)
{
    if (cut)
        cutSelectedObjects();
    else
        copyDiagramObject();
}


// ---- Lock highlight ----

void YXDiagram::showHighlightLock(const std::set<YXDiagramObject*>& objects, long long milliseconds)
{
    if (objects.empty())
        return;
    for (YXDiagramObject* object : objects)
        object->showHighlightLock();
    RJControl* control = obtainDefaultControl();
    // Without a control the timer cannot be started and nothing would end the highlight, so it is
    // taken back at once.
    if (!control)
    {
        for (YXDiagramObject* object : objects)
            object->hideHighlightLock();
        return;
    }
    // The diagram owns the timer, so that freeing the diagram during the highlight stops it; the
    // framework's clock counts in int milliseconds.
    YXDiagramInteraction::LockHighlight highlight{std::unique_ptr<RJTimer>(rjCreateTimer()), objects};
    highlight.timer->setTimerFunc([this](RJTimer* timer) { endLockHighlight(timer); });
    // The clamp keeps the conversion to int in range: -5 becomes 0, and 3000000000 becomes
    // 2147483647.
    highlight.timer->start(static_cast<int>(std::clamp<long long>(milliseconds, 0, INT_MAX)), control);
    // Moving the entry leaves the timer at its address, by which endLockHighlight finds it later.
    m_interaction->lockHighlights().push_back(std::move(highlight));
}

void YXDiagram::endLockHighlight(RJTimer* timer)
{
    std::vector<YXDiagramInteraction::LockHighlight>& highlights = m_interaction->lockHighlights();
    // Several highlights can run at the same time, so the entry is identified by its timer. If
    // none matches, nothing is done.
    auto found = std::find_if(highlights.begin(), highlights.end(),
                              [timer](const YXDiagramInteraction::LockHighlight& entry)
                              { return entry.timer.get() == timer; });
    if (found == highlights.end())
        return;
    // Taken out of the entry first, because erasing it destroys its set and the objects are still
    // needed for the loop at the end.
    const std::set<YXDiagramObject*> objects = std::move(found->objects);
    timer->stop();
    // Deletes the timer inside its own function, which the framework allows.
    highlights.erase(found);
    for (YXDiagramObject* object : objects)
        object->hideHighlightLock();
}

// Relation management: the foreign-key lines and view relations of the model boxes on the diagram follow
// the host's model. A run plans per box (lines to keep, replace, remove, create) into three lists shared
// by all boxes of the run, then applies the lists as one undoable change for the caller.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>
#include <libyx/canvas/relations/yx_relation_planning.h>

#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/model/yx_model_object.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
using Lines = std::vector<YXDiagramLine*>;
using Replacing = std::vector<std::pair<void*, YXDiagramRelation*>>;

// The boxes of a run: model boxes, and the model boxes inside containers.
std::vector<YXDiagramModelObject*> modelBoxesAmong(const std::vector<YXDiagramObject*>& objects)
{
    std::vector<YXDiagramModelObject*> boxes;
    for (YXDiagramObject* object : objects)
    {
        if (!object)
            continue;
        if (auto* box = dynamic_cast<YXDiagramModelObject*>(object))
        {
            boxes.push_back(box);
            continue;
        }
        object->forEachRawChildren(
            [&boxes](YXDiagramObject* member)
            {
                if (auto* box = dynamic_cast<YXDiagramModelObject*>(member))
                    boxes.push_back(box);
            },
            true);
    }
    return boxes;
}

// Every box's replacements first, so that creation sees which keys are taken; whether anything changes.
bool planRun(YXRelationPlanning& planning, const std::vector<YXDiagramModelObject*>& boxes, Lines& creating,
             Lines& removing, Replacing& replacing)
{
    for (YXDiagramModelObject* box : boxes)
        planning.planReplacing(box, removing, replacing);
    for (YXDiagramModelObject* box : boxes)
        planning.planCreatingAndRemoving(box, creating, removing, replacing);
    return !creating.empty() || !removing.empty() || !replacing.empty();
}

// The relations among the lines that go, each once, in the order planned.
std::vector<YXDiagramRelation*> distinctRelations(const Lines& removing)
{
    std::vector<YXDiagramRelation*> relations;
    std::unordered_set<YXDiagramRelation*> seen;
    for (YXDiagramLine* line : removing)
        if (auto* relation = dynamic_cast<YXDiagramRelation*>(line))
            if (seen.insert(relation).second)
                relations.push_back(relation);
    return relations;
}

struct Replacement
{
    void* oldHandle;
    void* newHandle;
    YXDiagramRelation* relation;
};

// Moves the replaced relations to their new key handles (true) or back to their old ones (false).
std::function<void(bool)> handleMover(YXDiagramObjectsState* objects, IYXDataProvider* provider,
                                      std::vector<Replacement> replacements)
{
    return [objects, provider, replacements](bool toNew)
    {
        for (const Replacement& record : replacements)
        {
            void* from = toNew ? record.oldHandle : record.newHandle;
            void* to = toNew ? record.newHandle : record.oldHandle;
            objects->hideIfShownBy(from, record.relation);
            objects->show(to, record.relation);
            record.relation->m_modelObject = to;
            record.relation->modelObjectReplaced(provider);
        }
    };
}

// A removed key's handle is free for its new line of the same run: frees the handles of the removed
// relations (false) or records them again (true).
std::function<void(bool)> removedHandleKeeper(YXDiagramObjectsState* objects, std::vector<YXDiagramRelation*> removed)
{
    return [objects, removed](bool record)
    {
        for (YXDiagramRelation* relation : removed)
            if (relation->m_modelObject)
            {
                if (record)
                    objects->show(relation->m_modelObject, relation);
                else
                    objects->hide(relation->m_modelObject);
            }
    };
}
} // namespace

// ---- Planning ----

YXRelationPlanning YXDiagram::startRelationPlanning()
{
    return YXRelationPlanning(m_dataProvider, m_objects->shown(),
                              dynamic_cast<YXDiagramRelation*>(m_interaction->creatingObject()));
}

void YXDiagram::obtainReplacingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& removing,
                                         std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    if (!m_dataProvider)
        return;
    YXRelationPlanning planning = startRelationPlanning();
    planning.planReplacing(box, removing, replacing);
}

bool YXDiagram::obtainCreatingAndRemovingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& creating,
                                                   std::vector<YXDiagramLine*>& removing,
                                                   std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    if (!box || !m_dataProvider)
        return false;
    YXRelationPlanning planning = startRelationPlanning();
    return planning.planCreatingAndRemoving(box, creating, removing, replacing);
}

// ---- Applying ----

void YXDiagram::manageRelationsFromDiagramObjects(const std::vector<YXDiagramObject*>& objects,
                                                  std::function<void()>& undo, std::function<void()>& redo,
                                                  std::unordered_set<void*>& subjects)
{
    if (!m_dataProvider)
        return;
    const std::vector<YXDiagramModelObject*> boxes = modelBoxesAmong(objects);
    if (boxes.empty())
        return;
    YXRelationPlanning planning = startRelationPlanning();
    Lines creating;
    Lines removing;
    Replacing replacing;
    if (!planRun(planning, boxes, creating, removing, replacing))
        return;

    // What goes (a line listed twice goes once) and which relations move to a replacing key.
    const std::set<YXDiagramObject*> removal(removing.begin(), removing.end());
    std::vector<Replacement> replacements;
    for (const auto& [newHandle, relation] : replacing)
        replacements.push_back({relation->m_modelObject, newHandle, relation});
    const std::function<void(bool)> keepRemovedHandles =
        removedHandleKeeper(m_objects.get(), distinctRelations(removing));
    keepRemovedHandles(false);

    // The new lines connect themselves to their boxes as they arrive.
    std::function<void()> addUndo;
    std::function<void()> addRedo;
    if (!creating.empty())
        addDiagramObjects(std::vector<YXDiagramObject*>(creating.begin(), creating.end()), addUndo, addRedo,
                          subjects);
    std::function<void()> removeUndo;
    std::function<void()> removeRedo;
    if (!removal.empty())
        removeDiagramObjects(removal, removeUndo, removeRedo, subjects);

    // Relations that now show the replacing key.
    const std::function<void(bool)> moveToHandles = handleMover(m_objects.get(), m_dataProvider, replacements);
    if (!replacements.empty())
        moveToHandles(true);
    for (const Replacement& record : replacements)
        subjects.insert(static_cast<YXDiagramObject*>(record.relation));

    // Undo puts the handles back before the lines return; redo frees them before the new lines come.
    const bool anyReplacement = !replacements.empty();
    undo = [keepRemovedHandles, addUndo, removeUndo, moveToHandles, anyReplacement]()
    {
        keepRemovedHandles(true);
        if (addUndo)
            addUndo();
        if (removeUndo)
            removeUndo();
        if (anyReplacement)
            moveToHandles(false);
    };
    redo = [keepRemovedHandles, addRedo, removeRedo, moveToHandles, anyReplacement]()
    {
        keepRemovedHandles(false);
        if (addRedo)
            addRedo();
        if (removeRedo)
            removeRedo();
        if (anyReplacement)
            moveToHandles(true);
    };
}

void YXDiagram::manageRelationsAfterObjectsChangedInDiagram(const std::vector<std::pair<void*, void*>>& changes,
                                                            std::function<void()>& undo,
                                                            std::function<void()>& redo,
                                                            std::unordered_set<void*>& subjects)
{
    std::vector<YXDiagramObject*> objects;
    for (const auto& change : changes)
    {
        auto found = m_objects->shown().find(change.second);
        if (found == m_objects->shown().end())
            continue;
        if (auto* object = dynamic_cast<YXDiagramObject*>(found->second))
            objects.push_back(object);
    }
    manageRelationsFromDiagramObjects(objects, undo, redo, subjects);
}

void YXDiagram::connectConnectorToSourceAndTarget(YXDiagramLine* line, YXDiagramObject* source,
                                                  YXDiagramObject* target)
{
    if (!line || !source || !target || line->getVertices().size() < 2)
        return;
    const std::vector<RJPoint> global = line->getGlobalPointsByObjectPoints(line->getVertices(), false);
    const int last = line->obtainConnectorLastIndex();
    source->connectorConnect(line, 0, translatePointToChild(global.front(), source));
    target->connectorConnect(line, last, translatePointToChild(global.back(), target));
    line->connectedObjectConnect(source, 0);
    line->connectedObjectConnect(target, last);
}

// Relation management: the foreign-key lines and view relations of the model boxes on the diagram follow
// the host's model. A run plans per box (lines to keep, replace, remove, create) into three lists shared
// by all boxes of the run, then applies the lists as one undoable change for the caller.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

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

YXDiagramTable* asTable(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramTable*>(object);
}

// The view relations a box reads through (outgoing) or is read through (incoming); a function box has
// none. Planning only reads them.
const std::set<YXDiagramViewRelation*>& viewRelationsOf(YXDiagramModelObject* box, bool outgoing)
{
    static const std::set<YXDiagramViewRelation*> none;
    if (auto* table = dynamic_cast<YXDiagramTable*>(box))
        return outgoing ? table->m_referencingViewRelations : table->m_referencedViewRelations;
    if (auto* view = dynamic_cast<YXDiagramView*>(box))
        return outgoing ? view->m_referencingViewRelations : view->m_referencedViewRelations;
    return none;
}

bool anyViewRelationConnects(const Lines& lines, YXDiagramModelObject* from, YXDiagramModelObject* to)
{
    for (YXDiagramLine* line : lines)
        if (auto* view = dynamic_cast<YXDiagramViewRelation*>(line))
            if (view->compareReferencingAndReferencedModelObject(from, to))
                return true;
    return false;
}

std::unordered_set<void*> handlesOf(const Lines& lines)
{
    std::unordered_set<void*> handles;
    for (YXDiagramLine* line : lines)
        if (auto* model = dynamic_cast<YXModelObject*>(line))
            if (model->m_modelObject)
                handles.insert(model->m_modelObject);
    return handles;
}
} // namespace

/// The state one planning run shares between its boxes. The host's model does not change while the
/// diagram plans, so the shown boxes and each table's foreign keys are read once per run instead of once
/// per pair of boxes.
struct YXDiagram::RelationPlanning
{
    /// A shown model box with what planning reads of it for every pair.
    struct ShownBox
    {
        void* handle;
        YXDiagramModelObject* box;
        bool isTable;
        const std::set<YXDiagramViewRelation*>* outgoing;
        const std::set<YXDiagramViewRelation*>* incoming;
    };

    IYXDataProvider* provider = nullptr;
    /// The shown model boxes, in ascending handle order.
    std::vector<ShownBox> shownBoxes;
    std::unordered_map<void*, std::vector<void*>> foreignKeys;
    /// Per table, its keys that may still need a line: not shown (or shown by a line being removed) and
    /// not taken by a replacement. Valid while removing and replacing keep their keys, which holds once
    /// every box's replacements are planned.
    std::unordered_map<void*, std::vector<void*>> openKeys;

    const std::vector<void*>& foreignKeysOf(void* table)
    {
        auto found = foreignKeys.find(table);
        if (found == foreignKeys.end())
            found = foreignKeys.emplace(table, provider->obtainRelationsOfTable(table)).first;
        return found->second;
    }
    const std::vector<void*>& openKeysOf(void* table, const std::map<void*, YXModelObject*>& shown,
                                         const std::unordered_set<void*>& removingHandles,
                                         const std::unordered_set<void*>& replacingHandles)
    {
        auto found = openKeys.find(table);
        if (found != openKeys.end())
            return found->second;
        std::vector<void*> open;
        for (void* key : foreignKeysOf(table))
            if ((!shown.count(key) || removingHandles.count(key)) && !replacingHandles.count(key))
                open.push_back(key);
        return openKeys.emplace(table, std::move(open)).first->second;
    }
};

YXDiagram::RelationPlanning YXDiagram::startRelationPlanning()
{
    RelationPlanning planning;
    planning.provider = m_dataProvider;
    planning.shownBoxes.reserve(m_objects->shown().size());
    for (const auto& [handle, model] : m_objects->shown())
        if (auto* box = dynamic_cast<YXDiagramModelObject*>(model))
            planning.shownBoxes.push_back({handle, box, asTable(box) != nullptr, &viewRelationsOf(box, true),
                                           &viewRelationsOf(box, false)});
    return planning;
}

// ---- Planning ----

void YXDiagram::obtainReplacingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& removing,
                                         std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    if (!m_dataProvider)
        return;
    RelationPlanning planning = startRelationPlanning();
    planReplacingRelations(planning, box, removing, replacing);
}

void YXDiagram::planReplacingRelations(RelationPlanning& planning, YXDiagramModelObject* box,
                                       std::vector<YXDiagramLine*>& removing,
                                       std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    YXDiagramTable* table = asTable(box);
    if (!table || !table->m_modelObject)
        return;
    IYXDataProvider* provider = planning.provider;
    const std::vector<void*>& keys = planning.foreignKeysOf(table->m_modelObject);
    // A copy: the set is the table's own and the plan must not depend on later changes.
    const std::set<YXDiagramRelation*> outgoing = table->m_referencingRelations;
    for (YXDiagramRelation* line : outgoing)
    {
        // A line that stands for no host key (one whose key did not resolve after a load) is not the
        // host's to judge: it keeps what the file said.
        if (!line || !line->m_modelObject)
            continue;
        bool decided = false;
        for (void* key : keys)
        {
            if (key == line->m_modelObject)
            {
                YXDiagramModelObject* referenced = line->m_referencedModelObject;
                bool same = referenced && referenced->m_modelObject &&
                            line->m_referencingFieldNames == provider->obtainReferencingFieldNames(key) &&
                            line->m_referencedFieldNames == provider->obtainReferencedFieldNames(key);
                if (same)
                {
                    const auto [schema, name] = provider->obtainReferencedTableName(key);
                    same = bhEqualStringsCI(provider->obtainModelObjectSchemaName(referenced->m_modelObject),
                                            schema) &&
                           bhEqualStringsCI(provider->obtainModelObjectName(referenced->m_modelObject), name);
                }
                if (!same)
                    removing.push_back(line);
                decided = true;
                break;
            }
            if (provider->isReplacingRelation(line->m_modelObject, key))
            {
                replacing.emplace_back(key, line);
                decided = true;
                break;
            }
        }
        if (!decided)
            removing.push_back(line);
    }
}

bool YXDiagram::obtainCreatingAndRemovingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& creating,
                                                   std::vector<YXDiagramLine*>& removing,
                                                   std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    if (!box || !m_dataProvider)
        return false;
    RelationPlanning planning = startRelationPlanning();
    return planCreatingAndRemovingRelations(planning, box, creating, removing, replacing);
}

bool YXDiagram::planCreatingAndRemovingRelations(RelationPlanning& planning, YXDiagramModelObject* box,
                                                 std::vector<YXDiagramLine*>& creating,
                                                 std::vector<YXDiagramLine*>& removing,
                                                 std::vector<std::pair<void*, YXDiagramRelation*>>& replacing)
{
    if (!box)
        return false;
    IYXDataProvider* provider = planning.provider;
    void* boxHandle = box->m_modelObject;
    const bool boxShown = boxHandle && m_objects->isShown(boxHandle);
    std::unordered_set<void*> creatingHandles = handlesOf(creating);
    const std::unordered_set<void*> removingHandles = handlesOf(removing);
    std::unordered_set<void*> replacingHandles;
    for (const auto& entry : replacing)
        replacingHandles.insert(entry.first);
    auto* drawn = dynamic_cast<YXDiagramRelation*>(m_creatingObject);

    // Whether the foreign key is the one the user is drawing from `referencing`: same fields, and the
    // drawn line's referenced box names the key's referenced table.
    auto isBeingDrawn = [&](void* key, YXDiagramModelObject* referencing)
    {
        if (!drawn || !drawn->m_referencingModelObject || !drawn->m_referencedModelObject ||
            drawn->m_referencingModelObject->m_modelObject != referencing->m_modelObject)
            return false;
        if (drawn->m_referencingFieldNames != provider->obtainReferencingFieldNames(key) ||
            drawn->m_referencedFieldNames != provider->obtainReferencedFieldNames(key))
            return false;
        const auto [schema, name] = provider->obtainReferencedTableName(key);
        YXDiagramModelObject* target = drawn->m_referencedModelObject;
        return bhEqualStringsCI(target->m_schemaName, schema) &&
               bhEqualStringsCI(target->obtainModelObjectName(), name);
    };
    // The foreign keys of `referencing` that reference `referenced` and have no line yet.
    auto planForeignKeys = [&](YXDiagramModelObject* referencing, YXDiagramModelObject* referenced)
    {
        for (void* key :
             planning.openKeysOf(referencing->m_modelObject, m_objects->shown(), removingHandles, replacingHandles))
        {
            if (creatingHandles.count(key))
                continue;
            if (isBeingDrawn(key, referencing))
            {
                creatingHandles.insert(key);
                continue;
            }
            if (!provider->isReferencedModelObject(referenced->m_modelObject, key))
                continue;
            auto* line = new YXDiagramRelation(referencing, referenced);
            line->m_modelObject = key;
            line->modelObjectInit(provider);
            creating.push_back(line);
            creatingHandles.insert(key);
        }
    };
    // The view relation from `user` to `used`: removed when the host no longer reports the dependency
    // (or the box is not shown), created when it does and none exists. `lines` are the other box's view
    // relations of that direction.
    auto planViewRelation = [&](YXDiagramModelObject* other, bool otherUses,
                                const std::set<YXDiagramViewRelation*>& lines)
    {
        YXDiagramModelObject* user = otherUses ? other : box;
        YXDiagramModelObject* used = otherUses ? box : other;
        const bool has = boxShown && provider->hasRelationBetween(user->m_modelObject, used->m_modelObject);
        if (!has)
        {
            for (YXDiagramViewRelation* line : lines)
            {
                YXDiagramModelObject* end = otherUses ? line->m_referencedModelObject : line->m_referencingModelObject;
                if (end == box && !anyViewRelationConnects(removing, user, used))
                    removing.push_back(line);
            }
            return;
        }
        for (YXDiagramViewRelation* line : lines)
            if (line->compareReferencingAndReferencedModelObject(user, used))
                return;
        if (anyViewRelationConnects(creating, user, used))
            return;
        creating.push_back(new YXDiagramViewRelation(user, used));
    };

    const bool boxIsTable = asTable(box) != nullptr && boxHandle;
    for (const RelationPlanning::ShownBox& other : planning.shownBoxes)
    {
        planViewRelation(other.box, true, *other.outgoing);
        planViewRelation(other.box, false, *other.incoming);
        if (!boxIsTable || !other.isTable)
            continue;
        planForeignKeys(box, other.box);
        if (other.box != box)
            planForeignKeys(other.box, box);
    }
    return !creating.empty() || !removing.empty() || !replacing.empty();
}

// ---- Applying ----

void YXDiagram::manageRelationsFromDiagramObjects(const std::vector<YXDiagramObject*>& objects,
                                                  std::function<void()>& undo, std::function<void()>& redo,
                                                  std::unordered_set<void*>& subjects)
{
    if (!m_dataProvider)
        return;
    // 1. The boxes of the run: model boxes, and the model boxes inside containers.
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
    if (boxes.empty())
        return;

    // 2, 3. Planning: every box's replacements first, so that creation sees which keys are taken.
    RelationPlanning planning = startRelationPlanning();
    Lines creating;
    Lines removing;
    Replacing replacing;
    for (YXDiagramModelObject* box : boxes)
        planReplacingRelations(planning, box, removing, replacing);
    for (YXDiagramModelObject* box : boxes)
        planCreatingAndRemovingRelations(planning, box, creating, removing, replacing);
    if (creating.empty() && removing.empty() && replacing.empty())
        return;

    // 4, 5. What goes (a line listed twice goes once) and which relations move to a replacing key.
    const std::set<YXDiagramObject*> removal(removing.begin(), removing.end());
    std::vector<YXDiagramRelation*> removedRelations;
    {
        std::unordered_set<YXDiagramRelation*> seen;
        for (YXDiagramLine* line : removing)
            if (auto* relation = dynamic_cast<YXDiagramRelation*>(line))
                if (seen.insert(relation).second)
                    removedRelations.push_back(relation);
    }
    struct Replacement
    {
        void* oldHandle;
        void* newHandle;
        YXDiagramRelation* relation;
    };
    std::vector<Replacement> replacements;
    for (const auto& [newHandle, relation] : replacing)
        replacements.push_back({relation->m_modelObject, newHandle, relation});

    // 6. A removed key's handle is free for its new line of the same run.
    auto forgetRemovedHandles = [this, removedRelations]()
    {
        for (YXDiagramRelation* relation : removedRelations)
            if (relation->m_modelObject)
                m_objects->hide(relation->m_modelObject);
    };
    auto recordRemovedHandles = [this, removedRelations]()
    {
        for (YXDiagramRelation* relation : removedRelations)
            if (relation->m_modelObject)
                m_objects->show(relation->m_modelObject, relation);
    };
    forgetRemovedHandles();

    // 7, 8. The new lines connect themselves to their boxes as they arrive.
    std::function<void()> addUndo;
    std::function<void()> addRedo;
    if (!creating.empty())
        addDiagramObjects(std::vector<YXDiagramObject*>(creating.begin(), creating.end()), addUndo, addRedo,
                          subjects);
    std::function<void()> removeUndo;
    std::function<void()> removeRedo;
    if (!removal.empty())
        removeDiagramObjects(removal, removeUndo, removeRedo, subjects);

    // 9. Relations that now show the replacing key.
    IYXDataProvider* provider = m_dataProvider;
    auto moveToHandles = [this, provider, replacements](bool toNew)
    {
        for (const Replacement& record : replacements)
        {
            void* from = toNew ? record.oldHandle : record.newHandle;
            void* to = toNew ? record.newHandle : record.oldHandle;
            m_objects->hideIfShownBy(from, record.relation);
            m_objects->show(to, record.relation);
            record.relation->m_modelObject = to;
            record.relation->modelObjectReplaced(provider);
        }
    };
    if (!replacements.empty())
        moveToHandles(true);
    for (const Replacement& record : replacements)
        subjects.insert(static_cast<YXDiagramObject*>(record.relation));

    // 10. Undo puts the handles back before the lines return; redo frees them before the new lines come.
    const bool anyReplacement = !replacements.empty();
    undo = [recordRemovedHandles, addUndo, removeUndo, moveToHandles, anyReplacement]()
    {
        recordRemovedHandles();
        if (addUndo)
            addUndo();
        if (removeUndo)
            removeUndo();
        if (anyReplacement)
            moveToHandles(false);
    };
    redo = [forgetRemovedHandles, addRedo, removeRedo, moveToHandles, anyReplacement]()
    {
        forgetRemovedHandles();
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

// Model relations after a paste: the foreign keys and view definitions of model objects that the host
// duplicated or renamed for a paste still describe the objects they were copied from. Work out which
// foreign keys of pasted tables must point to which pasted tables, re-bind the drawn relation boxes and
// hand the host one change list per pasted table and view.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_model_object.h>

#include <bh/bh_string.h>

#include <algorithm>
#include <cctype>

namespace
{
using ChangeMap = std::map<std::string, std::vector<std::string>>;
using ChangeList = std::vector<std::pair<void*, ChangeMap>>;
using QualifiedName = std::pair<std::string, std::string>;

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

ChangeMap referenceChange(const QualifiedName& target)
{
    return {{"referencedSchema", {target.first}}, {"referencedTable", {target.second}}};
}

ChangeMap renameChange(const YXModelObjectCopyPasteInfo& info, YXDiagramModelObject* box)
{
    return {{"referencedSchemaOldName", {info.m_schemaName}},
            {"referencedObjectOldName", {info.m_name}},
            {"referencedSchemaNewName", {box->m_schemaName}},
            {"referencedObjectNewName", {box->getName()}}};
}
} // namespace

// What the steps of one repair after a paste hand on to the next: the copy infos of the pasted boxes and
// the changed tables and views, each view with the change list it collects.
struct YXDiagram::PastedModelRelations
{
    IYXDataProvider* provider = nullptr;
    std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo>& infos;
    std::vector<YXDiagramModelObject*> tables;
    std::map<YXDiagramModelObject*, ChangeList> views;
};

// The same for one changed table: its foreign keys in the model, the drawn relations sorted by whether
// the model still backs them, and its change list.
struct YXDiagram::PastedTableRelations
{
    YXDiagramModelObject* table = nullptr;
    std::unordered_set<void*> tableSubjects;
    std::vector<void*> relations;
    std::set<void*> pending;
    ChangeList changes;
    std::map<QualifiedName, QualifiedName> renames;
    std::vector<YXDiagramRelation*> rebound;
    std::vector<YXDiagramRelation*> valid;
    std::vector<YXDiagramRelation*> invalid;
};

void YXDiagram::manageModelRelationsAfterDiagramObjectPasted(
    const std::vector<YXDiagramObject*>& newObjects, std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo> infos,
    std::function<void()>& undo, std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (!m_dataProvider)
        return;
    PastedModelRelations run{m_dataProvider, infos, {}, {}};
    collectChangedPastedBoxes(run, newObjects);
    for (YXDiagramModelObject* table : run.tables)
        repairPastedTableRelations(run, table);
    addRenamesOfChangedViews(run);
    handViewChangesToHost(run, undo, redo, subjects);
}

void YXDiagram::collectChangedPastedBoxes(PastedModelRelations& run,
                                          const std::vector<YXDiagramObject*>& newObjects)
{
    // A pasted box whose model object is now named otherwise, or one the host made.
    auto consider = [&](YXDiagramObject* object)
    {
        auto* box = dynamic_cast<YXDiagramModelObject*>(object);
        if (!box)
            return;
        auto info = run.infos.find(box);
        if (info == run.infos.end())
            return;
        const bool changed =
            run.provider->obtainModelObjectName(box->m_modelObject) != info->second.m_name ||
            run.provider->obtainModelObjectSchemaName(box->m_modelObject) != info->second.m_schemaName ||
            info->second.m_modelObject != nullptr;
        if (!changed)
            return;
        if (box->getObjectType() == YXDiagramObjectType::View)
            run.views.try_emplace(box);
        else if (box->getObjectType() == YXDiagramObjectType::Table)
            run.tables.push_back(box);
    };
    for (YXDiagramObject* object : newObjects)
    {
        consider(object);
        object->forEachRawChildren(consider, true);
    }
}

void YXDiagram::repairPastedTableRelations(PastedModelRelations& run, YXDiagramModelObject* table)
{
    PastedTableRelations tableRun;
    tableRun.table = table;
    readForeignKeysOfPastedTable(run, tableRun);
    sortDrawnRelationsByModel(run, tableRun);
    rebindUnbackedRelations(run, tableRun);
    retargetReferencesToPastedTables(run, tableRun);
    handTableChangesToHost(run, tableRun);
    addTableRenameToViews(run, tableRun);
}

void YXDiagram::readForeignKeysOfPastedTable(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    tableRun.tableSubjects = std::unordered_set<void*>{tableRun.table->m_modelObject};
    tableRun.relations = run.provider->obtainRelationsOfTable(tableRun.table->m_modelObject);
    tableRun.pending = std::set<void*>(tableRun.relations.begin(), tableRun.relations.end());
}

void YXDiagram::sortDrawnRelationsByModel(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    // Every drawn relation, valid when the model still has it between the boxes it joins; the valid ones
    // are shown for their model objects, or when there are none the invalid ones are hidden.
    for (YXDiagramObject* object : m_objects->list())
    {
        auto* relation = dynamic_cast<YXDiagramRelation*>(object);
        if (!relation)
            continue;
        void* handle = relation->m_modelObject;
        void* referencing =
            relation->m_referencingModelObject ? relation->m_referencingModelObject->m_modelObject : nullptr;
        void* referenced =
            relation->m_referencedModelObject ? relation->m_referencedModelObject->m_modelObject : nullptr;
        if (run.provider->obtainReferencingModelObject(handle) == referencing &&
            run.provider->isReferencedModelObject(referenced, handle))
            tableRun.valid.push_back(relation);
        else
            tableRun.invalid.push_back(relation);
    }
    if (!tableRun.valid.empty())
        for (YXDiagramRelation* relation : tableRun.valid)
            m_objects->show(relation->m_modelObject, relation);
    else
        for (YXDiagramRelation* relation : tableRun.invalid)
            m_objects->hide(relation->m_modelObject);
}

void YXDiagram::rebindUnbackedRelations(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    // A relation the table draws that the model does not back binds to the first foreign key of the table
    // with its drawn fields and target, or with its old fields and target (that key then points to the
    // drawn target).
    IYXDataProvider* provider = run.provider;
    auto rebind = [&](YXDiagramRelation* relation, void* handle)
    {
        relation->m_modelObject = handle;
        m_objects->show(handle, relation);
        tableRun.rebound.push_back(relation);
        tableRun.pending.erase(handle);
    };
    for (YXDiagramRelation* relation : tableRun.invalid)
    {
        if (relation->m_referencingModelObject != tableRun.table || !relation->m_referencedModelObject)
            continue;
        const std::vector<std::string>& fieldsA = relation->m_referencingFieldNames;
        const std::vector<std::string>& fieldsB = relation->m_referencedFieldNames;
        const QualifiedName drawn(relation->m_referencedModelObject->m_schemaName,
                                  relation->m_referencedModelObject->getName());
        const QualifiedName oldTarget = provider->obtainReferencedTableName(relation->m_modelObject);
        const std::vector<std::string> oldA = provider->obtainReferencingFieldNames(relation->m_modelObject);
        const std::vector<std::string> oldB = provider->obtainReferencedFieldNames(relation->m_modelObject);
        for (void* handle : tableRun.relations)
        {
            const QualifiedName target = provider->obtainReferencedTableName(handle);
            const std::vector<std::string> a = provider->obtainReferencingFieldNames(handle);
            const std::vector<std::string> b = provider->obtainReferencedFieldNames(handle);
            if (fieldsA == a && fieldsB == b && drawn == target)
            {
                rebind(relation, handle);
                break;
            }
            if (oldA == a && oldB == b && oldTarget == target)
            {
                tableRun.renames[oldTarget] = drawn;
                tableRun.changes.emplace_back(handle, referenceChange(drawn));
                rebind(relation, handle);
                break;
            }
        }
    }
}

void YXDiagram::retargetReferencesToPastedTables(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    // The table's foreign keys still pending follow a target renamed by the rebinding, or move from the
    // table a pasted table was copied from to that pasted table.
    for (YXDiagramModelObject* other : run.tables)
    {
        const YXModelObjectCopyPasteInfo& source = run.infos[other];
        std::vector<void*> marked;
        for (void* handle : tableRun.pending)
        {
            const QualifiedName target = run.provider->obtainReferencedTableName(handle);
            if (auto rename = tableRun.renames.find(target); rename != tableRun.renames.end())
            {
                tableRun.changes.emplace_back(handle, referenceChange(rename->second));
                marked.push_back(handle);
            }
            else if (equalIgnoringCase(target.first, source.m_schemaName) &&
                     equalIgnoringCase(target.second, source.m_name))
            {
                tableRun.changes.emplace_back(
                    handle, referenceChange(QualifiedName(other->m_schemaName, other->getName())));
                marked.push_back(handle);
            }
        }
        for (void* handle : marked)
            tableRun.pending.erase(handle);
    }
}

void YXDiagram::handTableChangesToHost(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    // The host's closures of a table's edits are not kept.
    if (m_delegate)
    {
        std::function<void()> scratchUndo;
        std::function<void()> scratchRedo;
        m_delegate->pasteModelRelations(tableRun.table->m_modelObject, tableRun.changes, scratchUndo,
                                        scratchRedo, tableRun.tableSubjects);
    }
    for (YXDiagramRelation* relation : tableRun.rebound)
        relation->modelObjectReplaced(run.provider);
}

void YXDiagram::addTableRenameToViews(PastedModelRelations& run, PastedTableRelations& tableRun)
{
    for (auto& [view, list] : run.views)
        list.emplace_back(nullptr, renameChange(run.infos[tableRun.table], tableRun.table));
}

void YXDiagram::addRenamesOfChangedViews(PastedModelRelations& run)
{
    for (auto& [renamed, unused] : run.views)
        for (auto& [view, list] : run.views)
            list.emplace_back(nullptr, renameChange(run.infos[renamed], renamed));
}

void YXDiagram::handViewChangesToHost(PastedModelRelations& run, std::function<void()>& undo,
                                      std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    for (auto& [view, list] : run.views)
    {
        list.emplace_back(view->m_modelObject,
                          ChangeMap{{"referencingSchemaOldName", {run.infos[view].m_schemaName}}});
        if (m_delegate)
            m_delegate->pasteModelRelations(view->m_modelObject, list, undo, redo, subjects);
        view->modelObjectReplaced(run.provider);
    }
}

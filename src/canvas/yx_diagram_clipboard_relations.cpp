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

void YXDiagram::manageModelRelationsAfterDiagramObjectPasted(
    const std::vector<YXDiagramObject*>& newObjects, std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo> infos,
    std::function<void()>& undo, std::function<void()>& redo, std::unordered_set<void*>& subjects)
{
    if (!m_dataProvider)
        return;
    IYXDataProvider* provider = m_dataProvider;

    // 1. Changed boxes: a pasted box whose model object is now named otherwise, or one the host made.
    std::vector<YXDiagramModelObject*> tables;
    std::map<YXDiagramModelObject*, ChangeList> views;
    auto consider = [&](YXDiagramObject* object)
    {
        auto* box = dynamic_cast<YXDiagramModelObject*>(object);
        if (!box)
            return;
        auto info = infos.find(box);
        if (info == infos.end())
            return;
        const bool changed = provider->obtainModelObjectName(box->m_modelObject) != info->second.m_name ||
                             provider->obtainModelObjectSchemaName(box->m_modelObject) != info->second.m_schemaName ||
                             info->second.m_modelObject != nullptr;
        if (!changed)
            return;
        if (box->getObjectType() == YXDiagramObjectType::View)
            views.try_emplace(box);
        else if (box->getObjectType() == YXDiagramObjectType::Table)
            tables.push_back(box);
    };
    for (YXDiagramObject* object : newObjects)
    {
        consider(object);
        object->forEachRawChildren(consider, true);
    }

    // 2.
    for (YXDiagramModelObject* table : tables)
    {
        // 2.1
        std::unordered_set<void*> tableSubjects{table->m_modelObject};
        const std::vector<void*> relations = provider->obtainRelationsOfTable(table->m_modelObject);
        std::set<void*> pending(relations.begin(), relations.end());
        ChangeList changes;
        std::map<QualifiedName, QualifiedName> renames;
        std::vector<YXDiagramRelation*> rebound;

        // 2.2, 2.3
        std::vector<YXDiagramRelation*> valid;
        std::vector<YXDiagramRelation*> invalid;
        for (YXDiagramObject* object : m_objects->list())
        {
            auto* relation = dynamic_cast<YXDiagramRelation*>(object);
            if (!relation)
                continue;
            void* handle = relation->m_modelObject;
            void* referencing = relation->m_referencingModelObject ? relation->m_referencingModelObject->m_modelObject : nullptr;
            void* referenced = relation->m_referencedModelObject ? relation->m_referencedModelObject->m_modelObject : nullptr;
            if (provider->obtainReferencingModelObject(handle) == referencing &&
                provider->isReferencedModelObject(referenced, handle))
                valid.push_back(relation);
            else
                invalid.push_back(relation);
        }
        if (!valid.empty())
            for (YXDiagramRelation* relation : valid)
                m_objects->show(relation->m_modelObject, relation);
        else
            for (YXDiagramRelation* relation : invalid)
                m_objects->hide(relation->m_modelObject);

        // 2.4
        auto rebind = [&](YXDiagramRelation* relation, void* handle)
        {
            relation->m_modelObject = handle;
            m_objects->show(handle, relation);
            rebound.push_back(relation);
            pending.erase(handle);
        };
        for (YXDiagramRelation* relation : invalid)
        {
            if (relation->m_referencingModelObject != table || !relation->m_referencedModelObject)
                continue;
            const std::vector<std::string>& fieldsA = relation->m_referencingFieldNames;
            const std::vector<std::string>& fieldsB = relation->m_referencedFieldNames;
            const QualifiedName drawn(relation->m_referencedModelObject->m_schemaName,
                                      relation->m_referencedModelObject->getName());
            const QualifiedName oldTarget = provider->obtainReferencedTableName(relation->m_modelObject);
            const std::vector<std::string> oldA = provider->obtainReferencingFieldNames(relation->m_modelObject);
            const std::vector<std::string> oldB = provider->obtainReferencedFieldNames(relation->m_modelObject);
            for (void* handle : relations)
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
                    renames[oldTarget] = drawn;
                    changes.emplace_back(handle, referenceChange(drawn));
                    rebind(relation, handle);
                    break;
                }
            }
        }

        // 2.5
        for (YXDiagramModelObject* other : tables)
        {
            const YXModelObjectCopyPasteInfo& source = infos[other];
            std::vector<void*> marked;
            for (void* handle : pending)
            {
                const QualifiedName target = provider->obtainReferencedTableName(handle);
                if (auto rename = renames.find(target); rename != renames.end())
                {
                    changes.emplace_back(handle, referenceChange(rename->second));
                    marked.push_back(handle);
                }
                else if (equalIgnoringCase(target.first, source.m_schemaName) &&
                         equalIgnoringCase(target.second, source.m_name))
                {
                    changes.emplace_back(handle, referenceChange(QualifiedName(other->m_schemaName, other->getName())));
                    marked.push_back(handle);
                }
            }
            for (void* handle : marked)
                pending.erase(handle);
        }

        // 2.6, 2.7: the host's closures of a table's edits are not kept.
        if (m_delegate)
        {
            std::function<void()> scratchUndo;
            std::function<void()> scratchRedo;
            m_delegate->pasteModelRelations(table->m_modelObject, changes, scratchUndo, scratchRedo, tableSubjects);
        }
        for (YXDiagramRelation* relation : rebound)
            relation->modelObjectReplaced(provider);

        // 2.8
        for (auto& [view, list] : views)
            list.emplace_back(nullptr, renameChange(infos[table], table));
    }

    // 3.
    for (auto& [renamed, unused] : views)
        for (auto& [view, list] : views)
            list.emplace_back(nullptr, renameChange(infos[renamed], renamed));

    // 4.
    for (auto& [view, list] : views)
    {
        list.emplace_back(view->m_modelObject, ChangeMap{{"referencingSchemaOldName", {infos[view].m_schemaName}}});
        if (m_delegate)
            m_delegate->pasteModelRelations(view->m_modelObject, list, undo, redo, subjects);
        view->modelObjectReplaced(provider);
    }
}

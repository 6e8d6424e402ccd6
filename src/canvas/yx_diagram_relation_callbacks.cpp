// The per-object members the diagram installs into relations and view relations: renaming a foreign key,
// finding the foreign key and the end boxes of an older model file, and binding a loaded or pasted
// relation to a foreign key of the host that no other relation of the same load has taken.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_kind_callbacks.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>

#include <algorithm>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/foundation/yx_cached_cast.h>

namespace
{
// The stored identifier of a box, as the handle the paste map gives for it names it.
std::string storedIdentifierOf(YXDiagramModelObject* box, YXDiagramObjectLoadInfo* info,
                               IYXDataProvider* provider)
{
    // A bound box answers through its handle, a box not yet bound with what it read.
    std::string id = box->modelObjectObtainUUID();
    // Without load info, or without a handle for this identifier in its map, the box's own
    // identifier is returned unchanged.
    if (info && info->modelHandleByUUID)
    {
        const auto it = info->modelHandleByUUID->find(id);
        // A null handle in the map counts as no entry. If the box answers "A" and the map leads
        // "A" to a handle the host calls "B", the result is "B"; with a null handle it stays "A".
        if (it != info->modelHandleByUUID->end() && it->second)
            id = provider->obtainModelObjectUUID(it->second);
    }
    return id;
}
} // namespace

void YXDiagram::setupViewRelationCallbacks(YXDiagramViewRelation* view)
{
    // This closure is set on one view relation and captures it, while the foreign key closures
    // below receive their relation as an argument.
    view->m_resolveViewRelationEndsCallback =
        [this, view](std::string viewSchema, std::string viewName, std::string schema, std::string name)
    {
        if (!m_dataProvider)
            return false;
        void* reading = m_dataProvider->obtainViewByName(viewSchema, viewName);
        void* read = m_dataProvider->obtainTableByName(schema, name);
        // A table takes precedence over a view of the same name, because views are asked only when
        // no table was found.
        if (!read)
            read = m_dataProvider->obtainViewByName(schema, name);
        // The walk does not stop at a match and the two tests are separate, so one box can become
        // both ends, and among several boxes with the same handle the last one stays. A name the
        // host does not find gives null, which matches nothing because boxes without a handle are
        // skipped.
        for (YXDiagramObject* child : m_objects->list())
        {
            auto* box = dynamic_cast<YXDiagramModelObject*>(child);
            if (!box || !box->m_modelObject)
                continue;
            if (box->m_modelObject == reading)
                view->setReferencingModelObject(box);
            if (box->m_modelObject == read)
                view->setReferencedModelObject(box);
        }
        return view->m_referencingModelObject && view->m_referencedModelObject;
    };
}

// One set of closures serves many relations: each takes the relation as its first argument, and
// setupRelationCallbacks ties it to a particular one.
void YXDiagram::fillRelationCallbacks(YXDiagramKindCallbacks& record)
{
    record.m_renameForeignKeyCallback = [this](YXDiagramRelation* relation, std::string name, std::string)
    {
        if (!m_delegate)
            return;
        if (obtainUseCaseDiagramFromSourceDiagram(this, YXUseCaseERView))
            m_delegate->renameModelObjectInERDiagram(relation->m_modelObject, name);
        else
            m_delegate->renameForeignKey(relation->m_modelObject, name, true);
    };
    record.m_obtainRelationByNameCallback = [this](YXDiagramRelation* relation, std::string schema,
                                                   std::string table)
    {
        if (!m_dataProvider)
            return false;
        std::string name = relation->getName();
        void* handle =
            m_dataProvider->obtainRelationByName(schema, table, name, &m_adding->oldModelFileLookup());
        if (!handle)
            return false;
        // The handle has to be in the relation before the next two calls, which are not given it.
        // When the lookup fails, the relation has not been touched.
        relation->m_modelObject = handle;
        relation->modelObjectInit(m_dataProvider);
        modifyDiagramObject(relation, true);
        return true;
    };
    record.m_resolveRelationEndsCallback = [this](YXDiagramRelation* relation)
    {
        if (!m_dataProvider || !relation->m_modelObject)
            return false;
        // The ends are derived from the foreign key here, not from names, so the relation must
        // already be bound. The referencing box is found by comparing handles, the referenced one
        // by asking the provider about each box; a foreign key from a table to itself can give one
        // box both roles.
        void* referencing = m_dataProvider->obtainReferencingModelObject(relation->m_modelObject);
        for (YXDiagramObject* child : m_objects->list())
        {
            auto* box = dynamic_cast<YXDiagramModelObject*>(child);
            if (!box || !box->m_modelObject)
                continue;
            if (box->m_modelObject == referencing)
                relation->setReferencingModelObject(box);
            if (m_dataProvider->isReferencedModelObject(box->m_modelObject, relation->m_modelObject))
                relation->setReferencedModelObject(box);
        }
        return relation->m_referencingModelObject && relation->m_referencedModelObject;
    };
    record.m_loadRelationCallback = [this](YXDiagramRelation* relation, YXDiagramObjectLoadInfo* info)
    { return bindLoadedRelation(relation, info); };
}

void YXDiagram::setupRelationCallbacks(YXDiagramObject* object)
{
    if (auto* view = yxCachedCast<YXDiagramViewRelation>(object))
    {
        setupViewRelationCallbacks(view);
        return;
    }
    auto* relation = yxCachedCast<YXDiagramRelation>(object);
    if (!relation)
        return;
    const YXDiagramKindCallbacks& record = *m_kindCallbacks;
    // Passes the address of the record's closure, not a new closure per relation, together with
    // the relation it is to be called with.
    relation->m_renameForeignKeyCallback.share(&record.m_renameForeignKeyCallback, relation);
    relation->m_obtainRelationByNameCallback.share(&record.m_obtainRelationByNameCallback, relation);
    relation->m_resolveRelationEndsCallback.share(&record.m_resolveRelationEndsCallback, relation);
    relation->m_loadRelationCallback.share(&record.m_loadRelationCallback, relation);
}

// Finds the model object the relation refers to, asks the host for its foreign keys under the
// relation's name, and takes the first one not reserved for which both ends are known among the
// connected boxes. Returns false without binding a handle when there is no provider, no such
// object or no match.
bool YXDiagram::bindLoadedRelation(YXDiagramRelation* relation, YXDiagramObjectLoadInfo* info)
{
    if (!m_dataProvider)
        return false;
    const std::string id = relation->m_refUUID;
    void* handle = nullptr;
    if (info && info->modelHandleByUUID)
    {
        const auto it = info->modelHandleByUUID->find(id);
        if (it != info->modelHandleByUUID->end())
            handle = it->second;
    }
    // Reached both when the map has no entry and when its entry is null; the identifier is then
    // looked up in the host directly.
    if (!handle)
        handle = m_dataProvider->obtainModelObjectByUUID(id);
    if (!handle)
        return false;
    std::vector<std::pair<int, YXDiagramObject*>> connections;
    relation->obtainConnectorInfos(connections);
    for (void* candidate : m_dataProvider->obtainRelationsByName(handle, relation->getName()))
    {
        // Two relations of one load may carry the same name. If the host offers F1 and F2, the
        // first relation reserves F1, and the second skips it and tries F2. Without load info
        // nothing is reserved.
        if (info && std::find(info->reservedObjects.begin(), info->reservedObjects.end(), candidate) !=
                        info->reservedObjects.end())
            continue;
        void* referencing = m_dataProvider->obtainReferencingModelObject(candidate);
        if (!referencing)
            continue;
        const std::string referencingId = m_dataProvider->obtainModelObjectUUID(referencing);
        // The referenced table is known by schema and name, not by handle, so the boxes below are
        // compared on both: equal names in different schemas do not match.
        const auto [referencedSchema, referencedName] =
            m_dataProvider->obtainReferencedTableName(candidate);
        for (const auto& [index, end] : connections)
        {
            auto* box = dynamic_cast<YXDiagramModelObject*>(end);
            if (!box)
                continue;
            const std::string stored = storedIdentifierOf(box, info, m_dataProvider);
            // Not an either-or with the test below: a self-referencing foreign key needs the same
            // box for both ends.
            if (stored == referencingId)
                relation->setReferencingModelObject(box);
            if (void* endHandle = m_dataProvider->obtainModelObjectByUUID(stored))
            {
                if (m_dataProvider->obtainModelObjectSchemaName(endHandle) == referencedSchema &&
                    m_dataProvider->obtainModelObjectName(endHandle) == referencedName)
                    relation->setReferencedModelObject(box);
            }
            if (relation->m_referencingModelObject && relation->m_referencedModelObject)
                break;
        }
        if (relation->m_referencingModelObject && relation->m_referencedModelObject)
        {
            // The handle is set only now that both ends are known, and before the two calls that
            // work on the bound relation.
            relation->m_modelObject = candidate;
            updateUsingModelObject(relation);
            relation->modelObjectInit(m_dataProvider);
            if (info)
                info->reservedObjects.push_back(candidate);
            return true;
        }
    }
    return false;
}

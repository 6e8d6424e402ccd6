// The callbacks of model objects, shared per diagram: what the diagram installs into the model part of
// boxes and relations, into every model box, and into table boxes for their field edits. Each function
// reads the element's handle when it runs (relinking and replacement change it) and asks the data provider or the
// delegate only when the host has set it.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_kind_callbacks.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>
#include <libyx/canvas/interaction/yx_resize_by_mouse_edit.h>

#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>

#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/foundation/yx_cached_cast.h>

namespace
{
constexpr int kERViewUseCase = YXUseCaseERView;
} // namespace

// Each closure here captures the diagram but no element and gets the element as its first
// argument, so a single closure can serve all elements of a kind. setupModelObjectCallbacks hands
// out the addresses of these members, so the closures belong to the record and not to the
// elements.
void YXDiagram::fillModelObjectCallbacks(YXDiagramKindCallbacks& record)
{
    // Without a provider the answer is an empty string, which a caller can't tell from an empty
    // UUID returned by the host.
    record.m_obtainUUIDCallback = [this](YXModelObject* model) -> std::string
    { return m_dataProvider ? m_dataProvider->obtainModelObjectUUID(model->m_modelObject) : std::string(); };
    record.m_designCallback = [this](YXModelObject* model)
    {
        if (m_delegate)
            m_delegate->designModelObject(model->m_modelObject);
    };
    record.m_editWithSchemaNameCallback = [this](YXModelObject* model)
    { return m_dataProvider && m_dataProvider->isEditWithSchemaName(model->m_modelObject); };
    // With an ER view open, the host renames through it and the schema does not change.
    record.m_renameCallback = [this](YXModelObject* model, std::string name, std::string schema)
    {
        // The delegate is checked before the ER lookup because both branches rename through it;
        // without one the new name is dropped silently.
        if (!m_delegate)
            return;
        // The lookup runs at each rename, so the route follows the views as they are at that
        // moment. In the ER branch the schema argument is not passed on.
        if (obtainUseCaseDiagramFromSourceDiagram(this, kERViewUseCase))
            m_delegate->renameModelObjectInERDiagram(model->m_modelObject, name);
        else
            m_delegate->renameModelObject(model->m_modelObject, name, schema);
    };
    // A loaded or pasted element finds its host model object through its stored reference.
    record.m_loadCallback = [this](YXModelObject* model, YXDiagramObjectLoadInfo* info)
    { return loadModelObject(model, info); };
    record.m_compatibleStateCallback = [this](YXModelObject* model)
    {
        return m_dataProvider ? m_dataProvider->obtainModelObjectCompatibleState(model->m_modelObject)
                              : BH::JsonForwardCompatible::Unknown;
    };

    // A box whose host object changed kind while the diagram was closed is replaced on load.
    record.m_convertModelObjectCallback = [this](YXDiagramModelObject* box) { return convertModelObject(box); };
    // The box argument is ignored: the answer comes from the diagram's one resize edit, whichever
    // box asks.
    record.m_isPressTakenByResizeCallback = [this](YXDiagramModelObject*)
    { return m_interaction->resizeEdit().didPressBeginResize(); };
    record.m_obtainModelObjectCopyTextCallback = [this](YXDiagramModelObject* box) -> std::string
    { return m_delegate ? m_delegate->obtainModelObjectCopyText(box->m_modelObject) : std::string(); };

    // Older model files name tables and views by schema and name.
    const auto relinkByName = [this](bool isTable)
    {
        // isTable is captured by value because the returned closure outlives this call.
        return [this, isTable](YXModelObject* model, std::string schema, std::string name)
        {
            auto* box = dynamic_cast<YXDiagramModelObject*>(model);
            if (!m_dataProvider || !box)
                return false;
            void* handle = isTable ? m_dataProvider->obtainTableByName(schema, name)
                                   : m_dataProvider->obtainViewByName(schema, name);
            // The handle is tested before the box is touched, so a failed lookup leaves the old
            // binding in place and reports false.
            if (!handle)
                return false;
            // The handle goes in before modelObjectInit, which is given just the provider;
            // loadModelObject and addNewModelObjects keep the same order.
            box->m_modelObject = handle;
            box->modelObjectInit(m_dataProvider);
            modifyDiagramObject(box, true);
            return true;
        };
    };
    record.m_relinkTableByNameCallback = relinkByName(true);
    record.m_relinkViewByNameCallback = relinkByName(false);
    fillTableFieldCallbacks(record);
}

// Works from the general to the special: model part, then box, then table, and the first cast that
// fails ends it. A relation thus gets the first group alone, while a function box gets the box
// group but no relink callback.
void YXDiagram::setupModelObjectCallbacks(YXDiagramObject* object)
{
    auto* model = yxCachedCast<YXModelObject>(object);
    if (!model)
        return;
    // The record is dereferenced without a check, so m_kindCallbacks must be set before the first
    // model object is set up.
    const YXDiagramKindCallbacks& record = *m_kindCallbacks;
    model->m_obtainUUIDCallback.share(&record.m_obtainUUIDCallback, model);
    model->m_designCallback.share(&record.m_designCallback, model);
    model->m_editWithSchemaNameCallback.share(&record.m_editWithSchemaNameCallback, model);
    model->m_renameCallback.share(&record.m_renameCallback, model);
    model->m_loadCallback.share(&record.m_loadCallback, model);
    model->m_compatibleStateCallback.share(&record.m_compatibleStateCallback, model);

    auto* box = dynamic_cast<YXDiagramModelObject*>(object);
    if (!box)
        return;
    box->m_convertModelObjectCallback.share(&record.m_convertModelObjectCallback, box);
    box->m_isPressTakenByResizeCallback.share(&record.m_isPressTakenByResizeCallback, box);
    box->m_obtainModelObjectCopyTextCallback.share(&record.m_obtainModelObjectCopyTextCallback, box);

    auto* table = dynamic_cast<YXDiagramTable*>(box);
    // Both relink closures take a YXModelObject*, hence model is passed here although the slot
    // belongs to the box.
    if (table)
        box->m_relinkByNameCallback.share(&record.m_relinkTableByNameCallback, model);
    else if (dynamic_cast<YXDiagramView*>(box))
        box->m_relinkByNameCallback.share(&record.m_relinkViewByNameCallback, model);
    if (!table)
        return;
    table->m_moveModelFieldCallback.share(&record.m_moveModelFieldCallback, table);
    table->m_removeModelFieldCallback.share(&record.m_removeModelFieldCallback, table);
    table->m_updateModelFieldCallback.share(&record.m_updateModelFieldCallback, table);
    table->m_createModelFieldAtIndexCallback.share(&record.m_createModelFieldAtIndexCallback, table);
    table->m_addModelFieldCallback.share(&record.m_addModelFieldCallback, table);
    table->m_insertModelFieldCallback.share(&record.m_insertModelFieldCallback, table);
    table->m_addModelSubfieldCallback.share(&record.m_addModelSubfieldCallback, table);
    table->m_insertModelSubfieldCallback.share(&record.m_insertModelSubfieldCallback, table);
    table->m_isRelationCreatableCallback.share(&record.m_isRelationCreatableCallback, table);
    table->m_obtainNewFieldNameCallback.share(&record.m_obtainNewFieldNameCallback, table);
}

// Changes to existing fields go to the delegate, while creating fields and asking about names or
// relations goes to the provider. The creating closures return the new field's handle, or null,
// and pass the caller's undo and redo through to the provider.
void YXDiagram::fillTableFieldCallbacks(YXDiagramKindCallbacks& record)
{
    record.m_moveModelFieldCallback = [this](YXDiagramTable*, void* field, int index)
    {
        if (m_delegate)
            m_delegate->moveModelField(field, index);
    };
    record.m_removeModelFieldCallback = [this](YXDiagramTable*, void* field)
    {
        if (m_delegate)
            m_delegate->removeModelField(field);
    };
    // False means either that there is no delegate or that the delegate returned false.
    record.m_updateModelFieldCallback = [this](YXDiagramTable*, void* field, std::string name,
                                               std::string typeText, bool primaryKey, bool standalone)
    { return m_delegate && m_delegate->updateModelField(field, name, typeText, primaryKey, standalone); };
    record.m_createModelFieldAtIndexCallback =
        [this](YXDiagramTable* table, int index, std::function<void()>& undo, std::function<void()>& redo) -> void*
    {
        if (!m_dataProvider)
            return nullptr;
        // The sign of the index doubles as the insert-before flag: index 2 passes position 2 with
        // true, index -1 passes -1 with false. The last flag is false because the parent is the
        // table itself.
        return m_dataProvider->createModelField(table->m_modelObject, index, index >= 0, false, false, undo,
                                                redo);
    };

    // A new field placed relative to a row: in the row's container when it is nested, with the position
    // counted from that container's first sub-field.
    const auto relativeCreation = [this](bool insertBefore, bool asSubfield)
    {
        return [this, insertBefore, asSubfield](YXDiagramTable* table, YXDiagramTableField* field,
                                                std::function<void()>& undo, std::function<void()>& redo) -> void*
        {
            // The row is needed for its position and its container, so a null row creates nothing.
            if (!m_dataProvider || !field)
                return nullptr;
            // These are the values for a top-level row: the table is the parent and the row's
            // index in the table is the position.
            long position = table->indexOfField(field);
            void* parent = table->m_modelObject;
            bool parentIsField = false;
            const YXDiagramTableFieldInfo& info = field->getFieldInfo();
            if (info.container)
            {
                parent = info.container;
                // Turns a table index into one within the container. With the container at index 3
                // and the row at 5, 5 - (3 + 1) gives 1, the second place; the row right after the
                // container gives 0.
                position -= info.containerIndex + 1;
                parentIsField = true;
            }
            // The position is that of the given row, and insertBefore tells the provider on which
            // side to create. asSubfield changes neither parent nor position here; it is left to
            // the provider.
            return m_dataProvider->createModelField(parent, position, insertBefore, asSubfield, parentIsField,
                                                    undo, redo);
        };
    };
    // The four closures differ in their two flags alone: add passes insertBefore as false and
    // insert as true, and the subfield pair sets asSubfield.
    record.m_addModelFieldCallback = relativeCreation(false, false);
    record.m_insertModelFieldCallback = relativeCreation(true, false);
    record.m_addModelSubfieldCallback = relativeCreation(false, true);
    record.m_insertModelSubfieldCallback = relativeCreation(true, true);

    record.m_isRelationCreatableCallback = [this](YXDiagramTable*, void* referencing, void* referenced)
    { return m_dataProvider && m_dataProvider->isRelationCreatable(referencing, referenced); };
    // Without a provider the base name comes back unchanged instead of an empty string, so the
    // caller still has the name it proposed.
    record.m_obtainNewFieldNameCallback = [this](YXDiagramTable* table, std::string base)
    { return m_dataProvider ? m_dataProvider->obtainNewFieldName(table->m_modelObject, base) : base; };
}

// The per-object callbacks of model objects: what the diagram installs into the model part of boxes and
// relations, into every model box, and into table boxes for their field edits. Each function reads the
// element's handle when it runs (relinking and replacement change it) and asks the data provider or the
// delegate only when the host has set it.

#include <libyx/canvas/yx_diagram.h>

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

void YXDiagram::setupModelObjectCallbacks(YXDiagramObject* object)
{
    auto* model = yxCachedCast<YXModelObject>(object);
    if (!model)
        return;

    model->m_obtainUUIDCallback = [this, model]() -> std::string
    { return m_dataProvider ? m_dataProvider->obtainModelObjectUUID(model->m_modelObject) : std::string(); };
    model->m_designCallback = [this, model]()
    {
        if (m_delegate)
            m_delegate->designModelObject(model->m_modelObject);
    };
    model->m_editWithSchemaNameCallback = [this, model]()
    { return m_dataProvider && m_dataProvider->isEditWithSchemaName(model->m_modelObject); };
    // With an ER view open, the host renames through it and the schema does not change.
    model->m_renameCallback = [this, model](std::string name, std::string schema)
    {
        if (!m_delegate)
            return;
        if (obtainUseCaseDiagramFromSourceDiagram(this, kERViewUseCase))
            m_delegate->renameModelObjectInERDiagram(model->m_modelObject, name);
        else
            m_delegate->renameModelObject(model->m_modelObject, name, schema);
    };
    // A loaded or pasted element finds its host model object through its stored reference.
    model->m_loadCallback = [this, model](YXDiagramObjectLoadInfo* info) { return loadModelObject(model, info); };
    model->m_compatibleStateCallback = [this, model]()
    {
        return m_dataProvider ? m_dataProvider->obtainModelObjectCompatibleState(model->m_modelObject)
                              : BH::JsonForwardCompatible::Unknown;
    };

    auto* box = dynamic_cast<YXDiagramModelObject*>(object);
    if (!box)
        return;
    // A box whose host object changed kind while the diagram was closed is replaced on load.
    box->m_convertModelObjectCallback = [this, box]() { return convertModelObject(box); };
    box->m_isPressTakenByResizeCallback = [this]()
    { return m_interaction->resizeEdit().didPressBeginResize(); };
    box->m_obtainModelObjectCopyTextCallback = [this, box]() -> std::string
    { return m_delegate ? m_delegate->obtainModelObjectCopyText(box->m_modelObject) : std::string(); };

    // Older model files name tables and views by schema and name.
    auto* table = dynamic_cast<YXDiagramTable*>(box);
    if (table || dynamic_cast<YXDiagramView*>(box))
    {
        const bool isTable = table != nullptr;
        box->m_relinkByNameCallback = [this, box, isTable](std::string schema, std::string name)
        {
            if (!m_dataProvider)
                return false;
            void* handle = isTable ? m_dataProvider->obtainTableByName(schema, name)
                                   : m_dataProvider->obtainViewByName(schema, name);
            if (!handle)
                return false;
            box->m_modelObject = handle;
            box->modelObjectInit(m_dataProvider);
            modifyDiagramObject(box, true);
            return true;
        };
    }
    if (table)
        setupTableFieldCallbacks(table);
}

void YXDiagram::setupTableFieldCallbacks(YXDiagramTable* table)
{
    table->m_moveModelFieldCallback = [this](void* field, int index)
    {
        if (m_delegate)
            m_delegate->moveModelField(field, index);
    };
    table->m_removeModelFieldCallback = [this](void* field)
    {
        if (m_delegate)
            m_delegate->removeModelField(field);
    };
    table->m_updateModelFieldCallback =
        [this](void* field, std::string name, std::string typeText, bool primaryKey, bool standalone)
    { return m_delegate && m_delegate->updateModelField(field, name, typeText, primaryKey, standalone); };
    table->m_createModelFieldAtIndexCallback =
        [this, table](int index, std::function<void()>& undo, std::function<void()>& redo) -> void*
    {
        if (!m_dataProvider)
            return nullptr;
        return m_dataProvider->createModelField(table->m_modelObject, index, index >= 0, false, false, undo,
                                                redo);
    };

    // A new field placed relative to a row: in the row's container when it is nested, with the position
    // counted from that container's first sub-field.
    const auto relativeCreation = [this, table](bool insertBefore, bool asSubfield)
    {
        return [this, table, insertBefore, asSubfield](YXDiagramTableField* field, std::function<void()>& undo,
                                                       std::function<void()>& redo) -> void*
        {
            if (!m_dataProvider || !field)
                return nullptr;
            long position = table->indexOfField(field);
            void* parent = table->m_modelObject;
            bool parentIsField = false;
            const YXDiagramTableFieldInfo& info = field->getFieldInfo();
            if (info.container)
            {
                parent = info.container;
                position -= info.containerIndex + 1;
                parentIsField = true;
            }
            return m_dataProvider->createModelField(parent, position, insertBefore, asSubfield, parentIsField,
                                                    undo, redo);
        };
    };
    table->m_addModelFieldCallback = relativeCreation(false, false);
    table->m_insertModelFieldCallback = relativeCreation(true, false);
    table->m_addModelSubfieldCallback = relativeCreation(false, true);
    table->m_insertModelSubfieldCallback = relativeCreation(true, true);

    table->m_isRelationCreatableCallback = [this](void* referencing, void* referenced)
    { return m_dataProvider && m_dataProvider->isRelationCreatable(referencing, referenced); };
    table->m_obtainNewFieldNameCallback = [this, table](std::string base)
    { return m_dataProvider ? m_dataProvider->obtainNewFieldName(table->m_modelObject, base) : base; };
}

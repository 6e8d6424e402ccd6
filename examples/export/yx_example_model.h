#pragma once

// The example host's database model: read from a small JSON file of the example's own (see
// sample-model.json) and handed to the diagrams through IYXDataProvider, as a host's model would be.

#include <libyx/iyx_data_provider.h>

#include <memory>
#include <string>
#include <vector>

/// A read-only model of schemas, tables, views, one kind of routine and foreign keys, answering the
/// library's questions about it. Every model object, field and foreign key is handed out as the address
/// of its record (the library only stores such handles and gives them back); the records live as long
/// as the model. Nothing is ever created, changed or pasted: those operations refuse with their empty
/// answers, which is all an export (or a read-only viewer) needs.
class YXExampleModel : public IYXDataProvider
{
public:
    YXExampleModel();
    ~YXExampleModel() override;

    /// Reads the model from a file; false, with a one-line reason in `error`, when the file cannot be read
    /// or is not a model (the model is then empty).
    bool load(const std::string& path, std::string& error);
    /// The same from the file's text.
    bool parse(const std::string& text, std::string& error);

    /// Every table, view and routine in file order (what a host would offer to place on a diagram).
    std::vector<void*> allObjects() const;
    /// The tables of one schema, in file order.
    std::vector<void*> tablesOfSchema(const std::string& schema) const;

    // ---- What the diagrams ask: identity and kind ----
    std::string obtainModelObjectUUID(void* handle) override;
    void* obtainModelObjectByUUID(const std::string& identifier) override;
    std::string obtainModelObjectName(void* handle) override;
    std::string obtainModelObjectSchemaName(void* handle) override;
    bool isTable(void* handle) override;
    bool isView(void* handle) override;
    bool isFunction(void* handle) override;
    bool isForeignKey(void* handle) override;
    BH::JsonForwardCompatible::State obtainModelObjectCompatibleState(void* handle) override;

    // ---- Tables and their fields ----
    std::string obtainModelObjectComment(void* table) override;
    std::vector<void*> obtainModelFields(void* table) override;
    std::string obtainFieldLinkName(void* field) override;
    std::string obtainFieldTypeText(void* field) override;
    std::string obtainFieldComment(void* field) override;
    int obtainFieldPrimaryKeyPosition(void* field) override;
    bool isFieldNullable(void* field) override;
    bool isFieldForeignKey(void* field) override;
    void* obtainTableByName(const std::string& schema, const std::string& name) override;
    void* obtainViewByName(const std::string& schema, const std::string& name) override;

    // ---- Foreign keys (drawn as relations between table boxes) ----
    std::vector<void*> obtainRelationsOfTable(void* table) override;
    std::vector<void*> obtainRelationsByName(void* table, const std::string& name) override;
    bool isReferencedModelObject(void* table, void* relation) override;
    std::vector<std::string> obtainReferencingFieldNames(void* relation) override;
    std::vector<std::string> obtainReferencedFieldNames(void* relation) override;
    int obtainRelationCardinality(void* relation, bool referencingEnd) override;
    void* obtainReferencingModelObject(void* relation) override;
    std::pair<std::string, std::string> obtainReferencedTableName(void* relation) override;

    // ---- Views (drawn with a view relation to each table they read) ----
    std::string obtainViewComment(void* view) override;
    std::vector<std::pair<std::string, std::string>> obtainViewColumns(void* view) override;
    bool hasRelationBetween(void* user, void* used) override;

    // ---- Routines ----
    int obtainFunctionType(void* function) override;
    std::string obtainFunctionComment(void* function) override;
    std::string obtainFunctionDataType(void* function) override;
    std::vector<std::vector<std::string>> obtainFunctionParameters(void* function) override;

    // ---- Pictures ----
    std::string obtainImageFolder() override { return m_imageFolder; }
    void setImageFolder(std::string folder) { m_imageFolder = std::move(folder); }

    // Everything below is asked only while a user edits, copies or pastes: a read-only model answers with
    // the empty answer (null, false, 0, empty text or list), which the library takes as "refused" or
    // "nothing".
    std::string obtainCopyData(CopyFilter, const std::vector<void*>&, const std::vector<std::string>&) override
    {
        return {};
    }
    IBKJsonForwardCompatible* pasteModelObjects(const std::string&, std::map<std::string, YXModelObjectCopyPasteInfo>&,
                                                std::vector<std::string>&, UndoClosure&, UndoClosure&,
                                                Subjects&) override
    {
        return nullptr;
    }
    IBKJsonForwardCompatible* pasteModelObjectsForConvert(const std::string&, std::map<std::string, void*>&,
                                                          UndoClosure&, UndoClosure&, Subjects&) override
    {
        return nullptr;
    }
    void* duplicateModelObject(void*, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelTable(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelDimensionalTable(int, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelDataVaultTable(int, UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelField(void*, long, bool, bool, bool, UndoClosure&, UndoClosure&) override { return nullptr; }
    void* createModelRelation(void*, std::vector<std::string>&, std::string&, std::string&, std::vector<std::string>&,
                              UndoClosure&, UndoClosure&, Subjects&) override
    {
        return nullptr;
    }
    void* createModelView(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelFunctionForMode43(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    void* createModelFunctionForMode42(UndoClosure&, UndoClosure&, Subjects&) override { return nullptr; }
    std::vector<void*> obtainNewModelObjects() override { return {}; }
    std::vector<void*> obtainModelAssistantItems(void*) override { return {}; }
    std::set<void*> obtainRelatedModelObjectsInSet(const std::set<void*>&, void*) override { return {}; }
    std::string obtainModelAssistantItemLabel(void*) override { return {}; }
    std::string obtainModelAssistantItemValue(void*) override { return {}; }
    bool isEditWithSchemaName(void*) override { return false; }
    bool isEntityModelObject(void*) override { return false; }
    bool isSimpleEntityModelObject(void*) override { return false; }
    bool isCollectionModelObject(void*) override { return false; }
    bool isDimensionalModeling(void*) override { return false; }
    bool isDataVaultModeling(void*) override { return false; }
    int obtainDimensionalRole(void*) override { return 0; }
    int obtainDataVaultComponent(void*) override { return 0; }
    bool isFieldsHighlightDisabled(void*) override { return false; }
    std::vector<void*> obtainRelatedModelObjectsOfTable(void*) override { return {}; }
    std::vector<int> obtainFieldAlternateKeys(void*) override { return {}; }
    bool isFieldArray(void*) override { return false; }
    bool isFieldStructured(void*) override { return false; }
    int obtainFieldDepth(void*) override { return 0; }
    void* obtainFieldContainer(void*) override { return nullptr; }
    int obtainFieldContainerIndex(void*) override { return -1; }
    std::vector<void*> obtainDocumentsToRefresh(void*) override { return {}; }
    void* obtainRelationByName(std::string&, std::string&, std::string&, void*) override { return nullptr; }
    std::string obtainNewFieldName(void*, const std::string&) override { return {}; }
    bool isRelationCreatable(void*, void*) override { return false; }
    bool isReplacingRelation(void*, void*) override { return false; }
    bool hasViewColumnMarkers(void*) override { return false; }
    std::vector<void*> obtainRelatedModelObjectsOfView(void*) override { return {}; }
    std::string obtainCopyImagePath() override { return {}; }
    std::string obtainPasteImagePath(std::string) override { return {}; }

private:
    struct Record;
    struct Field;
    struct Object;
    struct ForeignKey;
    Object* asObject(void* handle) const;
    Field* asField(void* handle) const;
    ForeignKey* asForeignKey(void* handle) const;
    Object* find(const std::string& qualifiedName) const;

    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<ForeignKey>> m_foreignKeys;
    std::string m_imageFolder;
};

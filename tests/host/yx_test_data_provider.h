#pragma once

#include <libyx/iyx_data_provider.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class YXWorkspace;

struct YXTestModelObject;

/// A field of a test table (or a sub-field of a structured field).
struct YXTestField
{
    std::string name;
    std::string type;
    /// In the primary key; its key position is its place among the table's key fields.
    bool primaryKey = false;
    std::string comment;
    /// The name relations match nested fields by; the field's name when empty.
    std::string linkName;
    bool nullable = true;
    bool array = false;
    bool foreignKey = false;
    /// A structured field (holds sub-fields).
    bool structured = false;
    /// Answer of isCollectionModelObject asked of the field (a field of a collection).
    bool collection = false;
    /// The alternate keys (numbers from 0) the field belongs to.
    std::vector<int> alternateKeys;
    /// The structured field this one belongs to; null at the top level.
    YXTestField* container = nullptr;
    /// The table the provider last found holding the field (checked on use: tests move fields directly).
    mutable YXTestModelObject* rememberedOwner = nullptr;
};

/// A table, view, function or procedure of the in-memory model.
struct YXTestModelObject
{
    enum class Kind
    {
        Table,
        View,
        Function,
    };
    Kind kind = Kind::Table;
    std::string schema;
    std::string name;
    std::string uuid;
    /// 0 procedure, 1 function (functions only).
    int functionType = 1;
    bool dimensional = false;
    bool dataVault = false;
    /// Dimensional role 0-3 and Data Vault component 0-6 (any int is passed on as it is).
    int role = 0;
    int component = 0;
    bool editWithSchemaName = false;
    bool entity = false;
    bool simpleEntity = false;
    bool collection = false;
    bool fieldsHighlightDisabled = false;
    /// The comment of a table, view or routine.
    std::string comment;
    /// Every field in display order: a structured field's sub-fields follow it.
    std::vector<YXTestField*> fields;
    /// For a view: the tables and views it reads.
    std::vector<YXTestModelObject*> uses;
    /// For a view: its columns (name, second text) and how the second texts show.
    std::vector<std::pair<std::string, std::string>> columns;
    bool columnMarkers = false;
    /// For a routine: its data type and its parameter rows (mode, name, type).
    std::string dataType;
    std::vector<std::vector<std::string>> parameters;
    BH::JsonForwardCompatible::State state = BH::JsonForwardCompatible::Compatible;
};

/// A foreign key from a referencing table to a referenced table.
struct YXTestForeignKey
{
    std::string name;
    YXTestModelObject* referencingTable = nullptr;
    YXTestModelObject* referencedTable = nullptr;
    std::vector<std::string> referencingFields;
    std::vector<std::string> referencedFields;
    int referencingCardinality = 2;
    int referencedCardinality = 1;
    /// The shown foreign key that this one replaces (isReplacingRelation), if any.
    YXTestForeignKey* replaces = nullptr;
};

/// The arguments of one createModelField call.
struct YXTestFieldCreation
{
    void* parent = nullptr;
    long index = 0;
    bool insertBefore = false;
    bool asSubfield = false;
    bool parentIsField = false;
};

/// The in-memory model of the test host. Model objects, fields and foreign keys are owned by the
/// provider and handed to the library as opaque handles (their addresses). Every call is recorded by
/// operation name. Creating operations make a new object and chain a recording closure into the
/// library's undo and redo.
class YXTestDataProvider : public IYXDataProvider
{
public:
    YXTestDataProvider();
    ~YXTestDataProvider() override;

    // Building the model.
    YXTestModelObject* addTable(const std::string& schema, const std::string& name);
    YXTestModelObject* addView(const std::string& schema, const std::string& name,
                               std::vector<YXTestModelObject*> uses = {});
    YXTestModelObject* addFunction(const std::string& schema, const std::string& name, int functionType);
    YXTestField* addField(YXTestModelObject* table, const std::string& name, const std::string& type,
                          bool primaryKey = false);
    /// A sub-field of a structured field, placed after the container's last descendant in its table's
    /// display order (the container becomes structured).
    YXTestField* addSubfield(YXTestField* container, const std::string& name, const std::string& type);
    /// The table, view or routine that holds the field; null when none does.
    YXTestModelObject* ownerOf(const YXTestField* field) const;
    YXTestForeignKey* addForeignKey(const std::string& name, YXTestModelObject* referencingTable,
                                    YXTestModelObject* referencedTable,
                                    std::vector<std::string> referencingFields,
                                    std::vector<std::string> referencedFields);
    /// Queues a model object to be placed by the diagram (obtainNewModelObjects).
    void queueNewModelObject(YXTestModelObject* object) { m_newModelObjects.push_back(object); }

    int callCount(const std::string& operation) const;

    std::string obtainCopyData(CopyFilter filter, const std::vector<void*>& modelHandles,
                               const std::vector<std::string>& objectIdentifiers) override;
    IBKJsonForwardCompatible* pasteModelObjects(const std::string& payload,
                                                std::map<std::string, YXModelObjectCopyPasteInfo>& infos,
                                                std::vector<std::string>& identifiers, UndoClosure& undo,
                                                UndoClosure& redo, Subjects& subjects) override;
    IBKJsonForwardCompatible* pasteModelObjectsForConvert(const std::string& payload,
                                                          std::map<std::string, void*>& map, UndoClosure& undo,
                                                          UndoClosure& redo, Subjects& subjects) override;
    void* duplicateModelObject(void* modelHandle, UndoClosure& undo, UndoClosure& redo,
                               Subjects& subjects) override;
    void* createModelTable(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void* createModelDimensionalTable(int role, UndoClosure& undo, UndoClosure& redo,
                                      Subjects& subjects) override;
    void* createModelDataVaultTable(int component, UndoClosure& undo, UndoClosure& redo,
                                    Subjects& subjects) override;
    void* createModelField(void* parent, long index, bool insertBefore, bool asSubfield, bool parentIsField,
                           UndoClosure& undo, UndoClosure& redo) override;
    void* createModelRelation(void* referencingTable, std::vector<std::string>& referencingFields,
                              std::string& referencedSchema, std::string& referencedName,
                              std::vector<std::string>& referencedFields, UndoClosure& undo,
                              UndoClosure& redo, Subjects& subjects) override;
    void* createModelView(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void* createModelFunctionForMode43(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void* createModelFunctionForMode42(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    std::vector<void*> obtainNewModelObjects() override;
    std::vector<void*> obtainModelAssistantItems(void* modelHandle) override;
    std::set<void*> obtainRelatedModelObjectsInSet(const std::set<void*>& shownHandles,
                                                   void* assistantItem) override;
    std::string obtainModelAssistantItemLabel(void* item) override;
    std::string obtainModelAssistantItemValue(void* item) override;
    std::string obtainModelObjectUUID(void* modelHandle) override;
    void* obtainModelObjectByUUID(const std::string& identifier) override;
    std::string obtainModelObjectName(void* modelHandle) override;
    std::string obtainModelObjectSchemaName(void* modelHandle) override;
    bool isEditWithSchemaName(void* modelHandle) override;
    bool isEntityModelObject(void* modelHandle) override;
    bool isSimpleEntityModelObject(void* modelHandle) override;
    bool isCollectionModelObject(void* modelHandle) override;
    bool isTable(void* modelHandle) override;
    bool isDimensionalModeling(void* table) override;
    bool isDataVaultModeling(void* table) override;
    int obtainDimensionalRole(void* table) override;
    int obtainDataVaultComponent(void* table) override;
    std::string obtainModelObjectComment(void* table) override;
    std::vector<void*> obtainModelFields(void* table) override;
    bool isFieldsHighlightDisabled(void* table) override;
    std::vector<void*> obtainRelatedModelObjectsOfTable(void* table) override;
    std::string obtainFieldLinkName(void* field) override;
    std::string obtainFieldTypeText(void* field) override;
    std::string obtainFieldComment(void* field) override;
    int obtainFieldPrimaryKeyPosition(void* field) override;
    std::vector<int> obtainFieldAlternateKeys(void* field) override;
    bool isFieldNullable(void* field) override;
    bool isFieldArray(void* field) override;
    bool isFieldForeignKey(void* field) override;
    bool isFieldStructured(void* field) override;
    int obtainFieldDepth(void* field) override;
    void* obtainFieldContainer(void* field) override;
    int obtainFieldContainerIndex(void* field) override;
    std::vector<void*> obtainDocumentsToRefresh(void* replacedHandle) override;
    void* obtainTableByName(const std::string& schema, const std::string& name) override;
    void* obtainViewByName(const std::string& schema, const std::string& name) override;
    void* obtainRelationByName(std::string& schema, std::string& table, std::string& relationName,
                               void* lookup) override;
    std::string obtainNewFieldName(void* table, const std::string& base) override;
    bool isForeignKey(void* modelHandle) override;
    std::vector<void*> obtainRelationsByName(void* table, const std::string& name) override;
    std::vector<void*> obtainRelationsOfTable(void* table) override;
    bool isReferencedModelObject(void* table, void* relation) override;
    std::vector<std::string> obtainReferencingFieldNames(void* relation) override;
    std::vector<std::string> obtainReferencedFieldNames(void* relation) override;
    int obtainRelationCardinality(void* relation, bool referencingEnd) override;
    bool isRelationCreatable(void* referencingTable, void* referencedTable) override;
    void* obtainReferencingModelObject(void* relation) override;
    std::pair<std::string, std::string> obtainReferencedTableName(void* relation) override;
    bool isReplacingRelation(void* shownRelation, void* relation) override;
    bool isView(void* modelHandle) override;
    std::string obtainViewComment(void* view) override;
    std::vector<std::pair<std::string, std::string>> obtainViewColumns(void* view) override;
    bool hasViewColumnMarkers(void* view) override;
    std::vector<void*> obtainRelatedModelObjectsOfView(void* view) override;
    bool hasRelationBetween(void* user, void* used) override;
    int obtainFunctionType(void* function) override;
    std::string obtainFunctionComment(void* function) override;
    std::string obtainFunctionDataType(void* function) override;
    std::vector<std::vector<std::string>> obtainFunctionParameters(void* function) override;
    bool isFunction(void* modelHandle) override;
    BH::JsonForwardCompatible::State obtainModelObjectCompatibleState(void* modelHandle) override;
    std::string obtainImageFolder() override;
    std::string obtainCopyImagePath() override;
    std::string obtainPasteImagePath(std::string name) override;

    std::vector<std::unique_ptr<YXTestModelObject>> m_objects;
    std::vector<std::unique_ptr<YXTestField>> m_fields;
    std::vector<std::unique_ptr<YXTestForeignKey>> m_foreignKeys;
    std::vector<YXTestModelObject*> m_newModelObjects;
    /// Answer of obtainDocumentsToRefresh per replaced handle (none when absent).
    std::map<void*, std::vector<void*>> m_documentsToRefresh;
    /// Whether creating operations succeed (false answers null, as a host that refuses).
    bool m_acceptCreation = true;
    std::string m_imageFolder = "/tmp/yx-test-images/";
    /// Answer of obtainCopyImagePath (empty: copies carry no picture).
    std::string m_copyImagePath;
    /// Answer of obtainCopyData.
    std::string m_copyData = "test-payload";
    /// Answer of both paste operations (not owned; null refuses the paste).
    IBKJsonForwardCompatible* m_pasteResult = nullptr;
    /// The clipboard round trip (see yx_test_clipboard.cpp): with a workspace set, obtainCopyData saves the
    /// accepted objects of the copied diagram as one document with the library's engine, and
    /// pasteModelObjects loads such a payload into a temporary diagram of that workspace (null for a
    /// payload it cannot read); pasteModelObjectsForConvert does the same for all objects while
    /// m_pasteResult is null. Without one the two answer m_copyData and m_pasteResult.
    YXWorkspace* m_clipboardWorkspace = nullptr;
    /// The paste duplicates the copied model objects (new names) instead of re-using them.
    bool m_duplicateOnPaste = false;
    /// Filled by the round trip's obtainCopyData: what the library handed over.
    std::vector<std::string> m_lastCopyIdentifiers;
    std::vector<void*> m_lastCopyModelHandles;
    /// The filter of the last obtainCopyData (either form).
    CopyFilter m_lastCopyFilter;
    std::vector<std::string> m_calls;
    /// Off, the calls are not recorded (a benchmark's host keeps no such log).
    bool m_recordCalls = true;
    /// Every createModelField call, in order.
    std::vector<YXTestFieldCreation> m_fieldCreations;
    /// Names recorded by the undo and redo closures that creating operations chain in.
    std::vector<std::string> m_undoLog;

private:
    YXTestModelObject* asObject(void* handle) const;
    YXTestForeignKey* asForeignKey(void* handle) const;
    YXTestField* asField(void* handle) const;
    YXTestModelObject* makeObject(YXTestModelObject::Kind kind, const std::string& schema,
                                  const std::string& name);
    void record(const char* operation)
    {
        if (m_recordCalls)
            m_calls.emplace_back(operation);
    }
    void chainUndo(const std::string& what, UndoClosure& undo, UndoClosure& redo);
    int m_nextNumber = 1;
    // The kind and position of every record by handle, for large models: one lookup tells a handle's
    // kind, as a host's own handles do. Checked on use (see findRecord).
    enum class RecordKind : unsigned char
    {
        Object,
        ForeignKey,
        Field,
    };
    // One slot of the index, open-addressed (a lookup in a large model reads one slot, not a chain of
    // nodes); a null handle marks an empty slot.
    struct RecordPosition
    {
        const void* handle = nullptr;
        RecordKind kind = RecordKind::Object;
        size_t index = 0;
    };
    const RecordPosition* indexedPosition(const void* handle) const;
    const void* recordAt(RecordKind kind, size_t index) const;
    size_t recordCount(RecordKind kind) const;
    const void* findRecord(RecordKind kind, const void* handle) const;
    bool recordIndexCurrent() const;
    mutable std::vector<RecordPosition> m_recordIndex;
    // The counts and last records per kind the index was made for.
    mutable size_t m_indexedCounts[3] = {};
    mutable const void* m_indexedLasts[3] = {};
};

#include "yx_test_data_provider.h"

#include <algorithm>

YXTestDataProvider::YXTestDataProvider() = default;
YXTestDataProvider::~YXTestDataProvider() = default;

YXTestModelObject* YXTestDataProvider::makeObject(YXTestModelObject::Kind kind, const std::string& schema,
                                                  const std::string& name)
{
    auto object = std::make_unique<YXTestModelObject>();
    object->kind = kind;
    object->schema = schema;
    object->name = name;
    object->uuid = "model-" + std::to_string(m_nextNumber++);
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
}

YXTestModelObject* YXTestDataProvider::addTable(const std::string& schema, const std::string& name)
{
    return makeObject(YXTestModelObject::Kind::Table, schema, name);
}

YXTestModelObject* YXTestDataProvider::addView(const std::string& schema, const std::string& name,
                                               std::vector<YXTestModelObject*> uses)
{
    YXTestModelObject* view = makeObject(YXTestModelObject::Kind::View, schema, name);
    view->uses = std::move(uses);
    return view;
}

YXTestModelObject* YXTestDataProvider::addFunction(const std::string& schema, const std::string& name,
                                                   int functionType)
{
    YXTestModelObject* function = makeObject(YXTestModelObject::Kind::Function, schema, name);
    function->functionType = functionType;
    return function;
}

YXTestField* YXTestDataProvider::addField(YXTestModelObject* table, const std::string& name,
                                          const std::string& type, bool primaryKey)
{
    auto field = std::make_unique<YXTestField>();
    field->name = name;
    field->type = type;
    field->primaryKey = primaryKey;
    table->fields.push_back(field.get());
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

YXTestForeignKey* YXTestDataProvider::addForeignKey(const std::string& name,
                                                    YXTestModelObject* referencingTable,
                                                    YXTestModelObject* referencedTable,
                                                    std::vector<std::string> referencingFields,
                                                    std::vector<std::string> referencedFields)
{
    auto key = std::make_unique<YXTestForeignKey>();
    key->name = name;
    key->referencingTable = referencingTable;
    key->referencedTable = referencedTable;
    key->referencingFields = std::move(referencingFields);
    key->referencedFields = std::move(referencedFields);
    m_foreignKeys.push_back(std::move(key));
    return m_foreignKeys.back().get();
}

int YXTestDataProvider::callCount(const std::string& operation) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}

// Handles are addresses of owned records; a handle of another kind (or a foreign pointer) is not found.
YXTestModelObject* YXTestDataProvider::asObject(void* handle) const
{
    for (const auto& object : m_objects)
        if (object.get() == handle)
            return object.get();
    return nullptr;
}

YXTestForeignKey* YXTestDataProvider::asForeignKey(void* handle) const
{
    for (const auto& key : m_foreignKeys)
        if (key.get() == handle)
            return key.get();
    return nullptr;
}

YXTestField* YXTestDataProvider::asField(void* handle) const
{
    for (const auto& field : m_fields)
        if (field.get() == handle)
            return field.get();
    return nullptr;
}

void YXTestDataProvider::chainUndo(const std::string& what, UndoClosure& undo, UndoClosure& redo)
{
    UndoClosure oldUndo = undo;
    UndoClosure oldRedo = redo;
    undo = [this, what, oldUndo]()
    {
        if (oldUndo)
            oldUndo();
        m_undoLog.push_back("undo " + what);
    };
    redo = [this, what, oldRedo]()
    {
        if (oldRedo)
            oldRedo();
        m_undoLog.push_back("redo " + what);
    };
}

void* YXTestDataProvider::duplicateModelObject(void* modelHandle, UndoClosure& undo, UndoClosure& redo,
                                               Subjects& subjects)
{
    m_calls.push_back("duplicateModelObject");
    YXTestModelObject* original = asObject(modelHandle);
    if (!original || !m_acceptCreation)
        return nullptr;
    YXTestModelObject* copy = makeObject(original->kind, original->schema, original->name + "_copy");
    copy->functionType = original->functionType;
    for (YXTestField* field : original->fields)
        addField(copy, field->name, field->type, field->primaryKey);
    chainUndo("duplicateModelObject", undo, redo);
    subjects.insert(copy);
    return copy;
}

void* YXTestDataProvider::createModelTable(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    m_calls.push_back("createModelTable");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    chainUndo("createModelTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelDimensionalTable(int, UndoClosure& undo, UndoClosure& redo,
                                                      Subjects& subjects)
{
    m_calls.push_back("createModelDimensionalTable");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    table->dimensional = true;
    chainUndo("createModelDimensionalTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelDataVaultTable(int, UndoClosure& undo, UndoClosure& redo,
                                                    Subjects& subjects)
{
    m_calls.push_back("createModelDataVaultTable");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    table->dataVault = true;
    chainUndo("createModelDataVaultTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelField(void* parent, long index, bool insertBefore, bool asSubfield,
                                           bool parentIsField, UndoClosure& undo, UndoClosure& redo)
{
    m_calls.push_back("createModelField");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = parentIsField ? nullptr : asObject(parent);
    YXTestField* parentField = parentIsField ? asField(parent) : nullptr;
    if (!table && !parentField)
        return nullptr;
    auto field = std::make_unique<YXTestField>();
    field->name = "field" + std::to_string(m_nextNumber++);
    field->type = "int";
    field->container = asSubfield ? parentField : nullptr;
    if (table)
    {
        long position =
            std::clamp<long>(insertBefore ? index : index + 1, 0, static_cast<long>(table->fields.size()));
        table->fields.insert(table->fields.begin() + position, field.get());
    }
    m_fields.push_back(std::move(field));
    chainUndo("createModelField", undo, redo);
    return m_fields.back().get();
}

void* YXTestDataProvider::createModelRelation(void* referencingTable,
                                              std::vector<std::string>& referencingFields,
                                              std::string& referencedSchema, std::string& referencedName,
                                              std::vector<std::string>& referencedFields, UndoClosure& undo,
                                              UndoClosure& redo, Subjects& subjects)
{
    m_calls.push_back("createModelRelation");
    YXTestModelObject* from = asObject(referencingTable);
    YXTestModelObject* to =
        static_cast<YXTestModelObject*>(obtainTableByName(referencedSchema, referencedName));
    if (!m_acceptCreation || !from || !to)
        return nullptr;
    YXTestForeignKey* key =
        addForeignKey("fk" + std::to_string(m_nextNumber++), from, to, referencingFields, referencedFields);
    chainUndo("createModelRelation", undo, redo);
    subjects.insert(key);
    return key;
}

void* YXTestDataProvider::createModelView(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    m_calls.push_back("createModelView");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* view = addView("", "view" + std::to_string(m_nextNumber));
    chainUndo("createModelView", undo, redo);
    subjects.insert(view);
    return view;
}

void* YXTestDataProvider::createModelFunctionForMode43(UndoClosure& undo, UndoClosure& redo,
                                                       Subjects& subjects)
{
    m_calls.push_back("createModelFunctionForMode43");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* function = addFunction("", "function" + std::to_string(m_nextNumber), 1);
    chainUndo("createModelFunctionForMode43", undo, redo);
    subjects.insert(function);
    return function;
}

void* YXTestDataProvider::createModelFunctionForMode42(UndoClosure& undo, UndoClosure& redo,
                                                       Subjects& subjects)
{
    m_calls.push_back("createModelFunctionForMode42");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* procedure = addFunction("", "procedure" + std::to_string(m_nextNumber), 0);
    chainUndo("createModelFunctionForMode42", undo, redo);
    subjects.insert(procedure);
    return procedure;
}

std::vector<void*> YXTestDataProvider::obtainNewModelObjects()
{
    m_calls.push_back("obtainNewModelObjects");
    return std::vector<void*>(m_newModelObjects.begin(), m_newModelObjects.end());
}

// The assistant lists a model object's fields.
std::vector<void*> YXTestDataProvider::obtainModelAssistantItems(void* modelHandle)
{
    m_calls.push_back("obtainModelAssistantItems");
    std::vector<void*> items;
    if (YXTestModelObject* object = asObject(modelHandle))
        items.assign(object->fields.begin(), object->fields.end());
    return items;
}

std::set<void*> YXTestDataProvider::obtainRelatedModelObjectsInSet(const std::set<void*>& shownHandles,
                                                                   void* item)
{
    m_calls.push_back("obtainRelatedModelObjectsInSet");
    std::set<void*> related;
    for (const auto& object : m_objects)
        if (shownHandles.count(object.get()) &&
            std::find(object->fields.begin(), object->fields.end(), item) != object->fields.end())
            related.insert(object.get());
    return related;
}

std::string YXTestDataProvider::obtainModelAssistantItemLabel(void* item)
{
    m_calls.push_back("obtainModelAssistantItemLabel");
    YXTestField* field = asField(item);
    return field ? field->name : "";
}

std::string YXTestDataProvider::obtainModelAssistantItemValue(void* item)
{
    m_calls.push_back("obtainModelAssistantItemValue");
    YXTestField* field = asField(item);
    return field ? field->type : "";
}

std::string YXTestDataProvider::obtainModelObjectUUID(void* modelHandle)
{
    m_calls.push_back("obtainModelObjectUUID");
    YXTestModelObject* object = asObject(modelHandle);
    return object ? object->uuid : "";
}

void* YXTestDataProvider::obtainModelObjectByUUID(const std::string& identifier)
{
    m_calls.push_back("obtainModelObjectByUUID");
    for (const auto& object : m_objects)
        if (object->uuid == identifier)
            return object.get();
    return nullptr;
}

std::string YXTestDataProvider::obtainModelObjectName(void* modelHandle)
{
    m_calls.push_back("obtainModelObjectName");
    if (YXTestModelObject* object = asObject(modelHandle))
        return object->name;
    if (YXTestForeignKey* key = asForeignKey(modelHandle))
        return key->name;
    return "";
}

std::string YXTestDataProvider::obtainModelObjectSchemaName(void* modelHandle)
{
    m_calls.push_back("obtainModelObjectSchemaName");
    YXTestModelObject* object = asObject(modelHandle);
    return object ? object->schema : "";
}

bool YXTestDataProvider::isEditWithSchemaName(void* modelHandle)
{
    m_calls.push_back("isEditWithSchemaName");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->editWithSchemaName;
}

bool YXTestDataProvider::isEntityModelObject(void* modelHandle)
{
    m_calls.push_back("isEntityModelObject");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::Table;
}

bool YXTestDataProvider::isSimpleEntityModelObject(void*)
{
    m_calls.push_back("isSimpleEntityModelObject");
    return false;
}

bool YXTestDataProvider::isCollectionModelObject(void*)
{
    m_calls.push_back("isCollectionModelObject");
    return false;
}

bool YXTestDataProvider::isTable(void* modelHandle)
{
    m_calls.push_back("isTable");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::Table;
}

bool YXTestDataProvider::isDimensionalModeling(void* table)
{
    m_calls.push_back("isDimensionalModeling");
    YXTestModelObject* object = asObject(table);
    return object && object->dimensional;
}

bool YXTestDataProvider::isDataVaultModeling(void* table)
{
    m_calls.push_back("isDataVaultModeling");
    YXTestModelObject* object = asObject(table);
    return object && object->dataVault;
}

// Related objects of a table: the tables its foreign keys reference and the tables referencing it.
std::vector<void*> YXTestDataProvider::obtainRelatedModelObjectsOfTable(void* table)
{
    m_calls.push_back("obtainRelatedModelObjectsOfTable");
    std::vector<void*> related;
    for (const auto& key : m_foreignKeys)
    {
        void* other = nullptr;
        if (key->referencingTable == table)
            other = key->referencedTable;
        else if (key->referencedTable == table)
            other = key->referencingTable;
        if (other && other != table && std::find(related.begin(), related.end(), other) == related.end())
            related.push_back(other);
    }
    return related;
}

void* YXTestDataProvider::obtainFieldContainer(void* field)
{
    m_calls.push_back("obtainFieldContainer");
    YXTestField* f = asField(field);
    return f ? f->container : nullptr;
}

int YXTestDataProvider::obtainFieldContainerIndex(void* field)
{
    m_calls.push_back("obtainFieldContainerIndex");
    YXTestField* f = asField(field);
    if (!f || !f->container)
        return -1;
    for (const auto& object : m_objects)
    {
        auto found = std::find(object->fields.begin(), object->fields.end(), f->container);
        if (found != object->fields.end())
            return static_cast<int>(found - object->fields.begin());
    }
    return -1;
}

std::vector<void*> YXTestDataProvider::obtainDocumentsToRefresh(void*)
{
    m_calls.push_back("obtainDocumentsToRefresh");
    return {};
}

void* YXTestDataProvider::obtainTableByName(const std::string& schema, const std::string& name)
{
    m_calls.push_back("obtainTableByName");
    for (const auto& object : m_objects)
        if (object->kind == YXTestModelObject::Kind::Table && object->schema == schema &&
            object->name == name)
            return object.get();
    return nullptr;
}

void* YXTestDataProvider::obtainViewByName(const std::string& schema, const std::string& name)
{
    m_calls.push_back("obtainViewByName");
    for (const auto& object : m_objects)
        if (object->kind == YXTestModelObject::Kind::View && object->schema == schema && object->name == name)
            return object.get();
    return nullptr;
}

void* YXTestDataProvider::obtainRelationByName(std::string& schema, std::string& table,
                                               std::string& relationName, void*)
{
    m_calls.push_back("obtainRelationByName");
    for (const auto& key : m_foreignKeys)
        if (key->name == relationName && key->referencingTable && key->referencingTable->schema == schema &&
            key->referencingTable->name == table)
            return key.get();
    return nullptr;
}

std::string YXTestDataProvider::obtainNewFieldName(void* table, const std::string& base)
{
    m_calls.push_back("obtainNewFieldName");
    YXTestModelObject* object = asObject(table);
    for (int n = 1;; ++n)
    {
        std::string candidate = n == 1 ? base : base + std::to_string(n);
        bool used = false;
        if (object)
            for (YXTestField* field : object->fields)
                used = used || field->name == candidate;
        if (!used)
            return candidate;
    }
}

bool YXTestDataProvider::isForeignKey(void* modelHandle)
{
    m_calls.push_back("isForeignKey");
    return asForeignKey(modelHandle) != nullptr;
}

std::vector<void*> YXTestDataProvider::obtainRelationsByName(void* table, const std::string& name)
{
    m_calls.push_back("obtainRelationsByName");
    std::vector<void*> keys;
    for (const auto& key : m_foreignKeys)
        if (key->referencingTable == table && key->name == name)
            keys.push_back(key.get());
    return keys;
}

std::vector<void*> YXTestDataProvider::obtainRelationsOfTable(void* table)
{
    m_calls.push_back("obtainRelationsOfTable");
    std::vector<void*> keys;
    for (const auto& key : m_foreignKeys)
        if (key->referencingTable == table)
            keys.push_back(key.get());
    return keys;
}

bool YXTestDataProvider::isReferencedModelObject(void* table, void* relation)
{
    m_calls.push_back("isReferencedModelObject");
    YXTestForeignKey* key = asForeignKey(relation);
    return key && key->referencedTable == table;
}

std::vector<std::string> YXTestDataProvider::obtainReferencingFieldNames(void* relation)
{
    m_calls.push_back("obtainReferencingFieldNames");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencingFields : std::vector<std::string>();
}

std::vector<std::string> YXTestDataProvider::obtainReferencedFieldNames(void* relation)
{
    m_calls.push_back("obtainReferencedFieldNames");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencedFields : std::vector<std::string>();
}

int YXTestDataProvider::obtainRelationCardinality(void* relation, bool referencingEnd)
{
    m_calls.push_back("obtainRelationCardinality");
    YXTestForeignKey* key = asForeignKey(relation);
    if (!key)
        return 0;
    return referencingEnd ? key->referencingCardinality : key->referencedCardinality;
}

bool YXTestDataProvider::isRelationCreatable(void* referencingTable, void* referencedTable)
{
    m_calls.push_back("isRelationCreatable");
    YXTestModelObject* from = asObject(referencingTable);
    YXTestModelObject* to = asObject(referencedTable);
    return from && to && from->kind == YXTestModelObject::Kind::Table &&
           to->kind == YXTestModelObject::Kind::Table;
}

void* YXTestDataProvider::obtainReferencingModelObject(void* relation)
{
    m_calls.push_back("obtainReferencingModelObject");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencingTable : nullptr;
}

std::pair<std::string, std::string> YXTestDataProvider::obtainReferencedTableName(void* relation)
{
    m_calls.push_back("obtainReferencedTableName");
    YXTestForeignKey* key = asForeignKey(relation);
    if (!key || !key->referencedTable)
        return {};
    return {key->referencedTable->schema, key->referencedTable->name};
}

bool YXTestDataProvider::isReplacingRelation(void* shownRelation, void* relation)
{
    m_calls.push_back("isReplacingRelation");
    YXTestForeignKey* key = asForeignKey(relation);
    return key && key->replaces != nullptr && key->replaces == shownRelation;
}

bool YXTestDataProvider::isView(void* modelHandle)
{
    m_calls.push_back("isView");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::View;
}

std::vector<void*> YXTestDataProvider::obtainRelatedModelObjectsOfView(void* view)
{
    m_calls.push_back("obtainRelatedModelObjectsOfView");
    YXTestModelObject* object = asObject(view);
    if (!object)
        return {};
    return std::vector<void*>(object->uses.begin(), object->uses.end());
}

bool YXTestDataProvider::hasRelationBetween(void* user, void* used)
{
    m_calls.push_back("hasRelationBetween");
    YXTestModelObject* view = asObject(user);
    return view && view->kind == YXTestModelObject::Kind::View &&
           std::find(view->uses.begin(), view->uses.end(), used) != view->uses.end();
}

int YXTestDataProvider::obtainFunctionType(void* function)
{
    m_calls.push_back("obtainFunctionType");
    YXTestModelObject* object = asObject(function);
    return object ? object->functionType : 1;
}

bool YXTestDataProvider::isFunction(void* modelHandle)
{
    m_calls.push_back("isFunction");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::Function;
}

BH::JsonForwardCompatible::State YXTestDataProvider::obtainModelObjectCompatibleState(void* modelHandle)
{
    m_calls.push_back("obtainModelObjectCompatibleState");
    YXTestModelObject* object = asObject(modelHandle);
    return object ? object->state : BH::JsonForwardCompatible::Unknown;
}

std::string YXTestDataProvider::obtainImageFolder()
{
    m_calls.push_back("obtainImageFolder");
    return m_imageFolder;
}

std::string YXTestDataProvider::obtainPasteImagePath(std::string name)
{
    m_calls.push_back("obtainPasteImagePath");
    return m_imageFolder + name;
}

#include "yx_test_data_provider.h"
#include "yx_test_clipboard.h"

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

YXTestField* YXTestDataProvider::addSubfield(YXTestField* container, const std::string& name,
                                             const std::string& type)
{
    YXTestModelObject* table = ownerOf(container);
    if (!table)
        return nullptr;
    container->structured = true;
    auto field = std::make_unique<YXTestField>();
    field->name = name;
    field->type = type;
    field->container = container;
    // After the container's last descendant: the first later field that is not nested in it.
    auto position = std::find(table->fields.begin(), table->fields.end(), container) + 1;
    auto isNestedIn = [container](const YXTestField* candidate)
    {
        for (const YXTestField* up = candidate->container; up; up = up->container)
            if (up == container)
                return true;
        return false;
    };
    while (position != table->fields.end() && isNestedIn(*position))
        ++position;
    table->fields.insert(position, field.get());
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

YXTestModelObject* YXTestDataProvider::ownerOf(const YXTestField* field) const
{
    auto holds = [field](const YXTestModelObject* object)
    { return std::find(object->fields.begin(), object->fields.end(), field) != object->fields.end(); };
    // A remembered owner is checked on every hit: tests move fields between tables directly.
    auto remembered = m_fieldOwners.find(field);
    if (remembered != m_fieldOwners.end() && asObject(remembered->second) && holds(remembered->second))
        return remembered->second;
    for (const auto& object : m_objects)
        if (holds(object.get()))
        {
            m_fieldOwners.clear();
            for (const auto& owner : m_objects)
                for (const YXTestField* owned : owner->fields)
                    m_fieldOwners.emplace(owned, owner.get());
            return object.get();
        }
    return nullptr;
}

int YXTestDataProvider::callCount(const std::string& operation) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}

// Handles are addresses of owned records; a handle of another kind (or a foreign pointer) is not found.
namespace
{
// Finds the handle among the owned records through a position index that is checked on every hit, so
// that records tests add or erase directly are found (or not) all the same; a record found only by the
// scan rebuilds the index.
template <class T>
T* findOwned(const std::vector<std::unique_ptr<T>>& owned, std::unordered_map<const void*, size_t>& index,
             const void* handle)
{
    if (!handle)
        return nullptr;
    auto verified = [&]() -> T*
    {
        auto found = index.find(handle);
        if (found != index.end() && found->second < owned.size() && owned[found->second].get() == handle)
            return owned[found->second].get();
        return nullptr;
    };
    if (T* hit = verified())
        return hit;
    // Nothing added or erased since the index was made (the count it was made for, the same last record):
    // the handle is of another kind, and a scan would find nothing either. The count sits under the null
    // key, which no handle uses.
    auto count = index.find(nullptr);
    if (count != index.end() && count->second == owned.size() && !owned.empty())
    {
        auto last = index.find(owned.back().get());
        if (last != index.end() && last->second == owned.size() - 1)
            return nullptr;
    }
    // Not indexed: a handle of another kind, or a record added since.
    auto found =
        std::find_if(owned.begin(), owned.end(), [handle](const auto& record) { return record.get() == handle; });
    index.clear();
    for (size_t i = 0; i < owned.size(); ++i)
        index[owned[i].get()] = i;
    index[nullptr] = owned.size();
    return found == owned.end() ? nullptr : found->get();
}
} // namespace

YXTestModelObject* YXTestDataProvider::asObject(void* handle) const
{
    return findOwned(m_objects, m_objectIndex, handle);
}

YXTestForeignKey* YXTestDataProvider::asForeignKey(void* handle) const
{
    return findOwned(m_foreignKeys, m_foreignKeyIndex, handle);
}

YXTestField* YXTestDataProvider::asField(void* handle) const
{
    return findOwned(m_fields, m_fieldIndex, handle);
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

std::string YXTestDataProvider::obtainCopyData(CopyFilter filter, const std::vector<void*>& modelHandles,
                                               const std::vector<std::string>& identifiers)
{
    m_calls.push_back("obtainCopyData");
    m_lastCopyFilter = filter;
    if (m_clipboardWorkspace)
        return yxTestComposeCopyData(*this, filter, modelHandles, identifiers);
    return m_copyData;
}

IBKJsonForwardCompatible* YXTestDataProvider::pasteModelObjects(const std::string& payload,
                                                                std::map<std::string, YXModelObjectCopyPasteInfo>& infos,
                                                                std::vector<std::string>& identifiers, UndoClosure& undo,
                                                                UndoClosure& redo, Subjects& subjects)
{
    m_calls.push_back("pasteModelObjects");
    if (m_clipboardWorkspace)
        return yxTestReadCopyData(*this, payload, infos, identifiers, undo, redo, subjects);
    return m_pasteResult;
}

IBKJsonForwardCompatible* YXTestDataProvider::pasteModelObjectsForConvert(const std::string& payload,
                                                                          std::map<std::string, void*>&,
                                                                          UndoClosure& undo, UndoClosure& redo,
                                                                          Subjects& subjects)
{
    m_calls.push_back("pasteModelObjectsForConvert");
    if (!m_pasteResult && m_clipboardWorkspace)
    {
        // A conversion takes every object of the payload, bound to the model objects it names.
        std::map<std::string, YXModelObjectCopyPasteInfo> infos;
        std::vector<std::string> identifiers;
        return yxTestReadCopyData(*this, payload, infos, identifiers, undo, redo, subjects);
    }
    return m_pasteResult;
}

void* YXTestDataProvider::duplicateModelObject(void* modelHandle, UndoClosure& undo, UndoClosure& redo,
                                               Subjects& subjects)
{
    m_calls.push_back("duplicateModelObject");
    YXTestModelObject* original = asObject(modelHandle);
    if (!original || !m_acceptCreation)
        return nullptr;
    YXTestModelObject* copy = makeObject(original->kind, original->schema, original->name + "_copy");
    const std::string uuid = copy->uuid;
    *copy = *original;
    copy->name = original->name + "_copy";
    copy->uuid = uuid;
    copy->fields.clear();
    // Field records are copied whole; containers point into the copy.
    std::map<const YXTestField*, YXTestField*> copies;
    for (YXTestField* field : original->fields)
    {
        auto duplicate = std::make_unique<YXTestField>(*field);
        duplicate->container = field->container ? copies[field->container] : nullptr;
        copies[field] = duplicate.get();
        copy->fields.push_back(duplicate.get());
        m_fields.push_back(std::move(duplicate));
    }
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
    m_fieldCreations.push_back({parent, index, insertBefore, asSubfield, parentIsField});
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = parentIsField ? nullptr : asObject(parent);
    YXTestField* parentField = parentIsField ? asField(parent) : nullptr;
    if (!table && !parentField)
        return nullptr;
    const std::string name = "field" + std::to_string(m_nextNumber++);
    // A sub-field of the table's row at `index`.
    if (table && asSubfield && index >= 0 && index < static_cast<long>(table->fields.size()))
        parentField = table->fields[static_cast<size_t>(index)];
    if (parentField)
    {
        // Inside a structured field the test model only appends, after the container's sub-fields.
        YXTestField* field = addSubfield(parentField, name, "int");
        if (field)
            chainUndo("createModelField", undo, redo);
        return field;
    }
    auto field = std::make_unique<YXTestField>();
    field->name = name;
    field->type = "int";
    long position = index < 0 ? static_cast<long>(table->fields.size()) : (insertBefore ? index : index + 1);
    position = std::clamp<long>(position, 0, static_cast<long>(table->fields.size()));
    table->fields.insert(table->fields.begin() + position, field.get());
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
    if (YXTestField* field = asField(modelHandle))
        return field->name;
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
    return object && object->entity;
}

bool YXTestDataProvider::isSimpleEntityModelObject(void* modelHandle)
{
    m_calls.push_back("isSimpleEntityModelObject");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->simpleEntity;
}

// Asked of model objects and of fields.
bool YXTestDataProvider::isCollectionModelObject(void* modelHandle)
{
    m_calls.push_back("isCollectionModelObject");
    if (YXTestModelObject* object = asObject(modelHandle))
        return object->collection;
    YXTestField* field = asField(modelHandle);
    return field && field->collection;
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

int YXTestDataProvider::obtainDimensionalRole(void* table)
{
    m_calls.push_back("obtainDimensionalRole");
    YXTestModelObject* object = asObject(table);
    return object ? object->role : 0;
}

int YXTestDataProvider::obtainDataVaultComponent(void* table)
{
    m_calls.push_back("obtainDataVaultComponent");
    YXTestModelObject* object = asObject(table);
    return object ? object->component : 0;
}

std::string YXTestDataProvider::obtainModelObjectComment(void* table)
{
    m_calls.push_back("obtainModelObjectComment");
    YXTestModelObject* object = asObject(table);
    return object ? object->comment : "";
}

std::vector<void*> YXTestDataProvider::obtainModelFields(void* table)
{
    m_calls.push_back("obtainModelFields");
    YXTestModelObject* object = asObject(table);
    if (!object)
        return {};
    return std::vector<void*>(object->fields.begin(), object->fields.end());
}

bool YXTestDataProvider::isFieldsHighlightDisabled(void* table)
{
    m_calls.push_back("isFieldsHighlightDisabled");
    YXTestModelObject* object = asObject(table);
    return object && object->fieldsHighlightDisabled;
}

std::string YXTestDataProvider::obtainFieldLinkName(void* field)
{
    m_calls.push_back("obtainFieldLinkName");
    YXTestField* f = asField(field);
    if (!f)
        return "";
    return f->linkName.empty() ? f->name : f->linkName;
}

std::string YXTestDataProvider::obtainFieldTypeText(void* field)
{
    m_calls.push_back("obtainFieldTypeText");
    YXTestField* f = asField(field);
    return f ? f->type : "";
}

std::string YXTestDataProvider::obtainFieldComment(void* field)
{
    m_calls.push_back("obtainFieldComment");
    YXTestField* f = asField(field);
    return f ? f->comment : "";
}

// The place among the table's key fields, in display order.
int YXTestDataProvider::obtainFieldPrimaryKeyPosition(void* field)
{
    m_calls.push_back("obtainFieldPrimaryKeyPosition");
    YXTestField* f = asField(field);
    YXTestModelObject* table = f ? ownerOf(f) : nullptr;
    if (!table || !f->primaryKey)
        return -1;
    int position = 0;
    for (YXTestField* candidate : table->fields)
    {
        if (candidate == f)
            return position;
        if (candidate && candidate->primaryKey)
            ++position;
    }
    return -1;
}

std::vector<int> YXTestDataProvider::obtainFieldAlternateKeys(void* field)
{
    m_calls.push_back("obtainFieldAlternateKeys");
    YXTestField* f = asField(field);
    return f ? f->alternateKeys : std::vector<int>();
}

bool YXTestDataProvider::isFieldNullable(void* field)
{
    m_calls.push_back("isFieldNullable");
    YXTestField* f = asField(field);
    return f && f->nullable;
}

bool YXTestDataProvider::isFieldArray(void* field)
{
    m_calls.push_back("isFieldArray");
    YXTestField* f = asField(field);
    return f && f->array;
}

bool YXTestDataProvider::isFieldForeignKey(void* field)
{
    m_calls.push_back("isFieldForeignKey");
    YXTestField* f = asField(field);
    return f && f->foreignKey;
}

bool YXTestDataProvider::isFieldStructured(void* field)
{
    m_calls.push_back("isFieldStructured");
    YXTestField* f = asField(field);
    return f && f->structured;
}

int YXTestDataProvider::obtainFieldDepth(void* field)
{
    m_calls.push_back("obtainFieldDepth");
    int depth = 0;
    if (YXTestField* f = asField(field))
        for (const YXTestField* up = f->container; up; up = up->container)
            ++depth;
    return depth;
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
    YXTestModelObject* table = f && f->container ? ownerOf(f->container) : nullptr;
    if (!table)
        return -1;
    auto found = std::find(table->fields.begin(), table->fields.end(), f->container);
    return static_cast<int>(found - table->fields.begin());
}

std::vector<void*> YXTestDataProvider::obtainDocumentsToRefresh(void* replacedHandle)
{
    m_calls.push_back("obtainDocumentsToRefresh");
    auto found = m_documentsToRefresh.find(replacedHandle);
    return found == m_documentsToRefresh.end() ? std::vector<void*>() : found->second;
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

std::string YXTestDataProvider::obtainViewComment(void* view)
{
    m_calls.push_back("obtainViewComment");
    YXTestModelObject* object = asObject(view);
    return object ? object->comment : "";
}

std::vector<std::pair<std::string, std::string>> YXTestDataProvider::obtainViewColumns(void* view)
{
    m_calls.push_back("obtainViewColumns");
    YXTestModelObject* object = asObject(view);
    return object ? object->columns : std::vector<std::pair<std::string, std::string>>();
}

bool YXTestDataProvider::hasViewColumnMarkers(void* view)
{
    m_calls.push_back("hasViewColumnMarkers");
    YXTestModelObject* object = asObject(view);
    return object && object->columnMarkers;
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

std::string YXTestDataProvider::obtainFunctionComment(void* function)
{
    m_calls.push_back("obtainFunctionComment");
    YXTestModelObject* object = asObject(function);
    return object ? object->comment : "";
}

std::string YXTestDataProvider::obtainFunctionDataType(void* function)
{
    m_calls.push_back("obtainFunctionDataType");
    YXTestModelObject* object = asObject(function);
    return object ? object->dataType : "";
}

std::vector<std::vector<std::string>> YXTestDataProvider::obtainFunctionParameters(void* function)
{
    m_calls.push_back("obtainFunctionParameters");
    YXTestModelObject* object = asObject(function);
    return object ? object->parameters : std::vector<std::vector<std::string>>();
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

std::string YXTestDataProvider::obtainCopyImagePath()
{
    m_calls.push_back("obtainCopyImagePath");
    return m_copyImagePath;
}

std::string YXTestDataProvider::obtainPasteImagePath(std::string name)
{
    m_calls.push_back("obtainPasteImagePath");
    return m_imageFolder + name;
}

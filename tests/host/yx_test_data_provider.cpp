/*
 * Serves an in-memory model of tables, views, functions, fields and foreign keys to callers that
 * know its records only as untyped handles. Three vectors of unique pointers own the records, so a
 * record's address is its handle and stays valid while the vectors grow. Queries log their name
 * and, where they need the record, resolve the handle through a lazily rebuilt hash index,
 * answering with a neutral value when it is unknown. Creation methods append records and wrap the
 * caller's undo and redo closures. Copy and paste go through the clipboard functions when a
 * clipboard workspace is set.
 */
#include "yx_test_data_provider.h"
#include "yx_test_clipboard.h"

#include <algorithm>
#include <cstdint>

YXTestDataProvider::YXTestDataProvider() = default;
YXTestDataProvider::~YXTestDataProvider() = default;

// Takes one number from the counter that generated names also use: at 7 the object becomes
// "model-7" and the counter moves to 8. The counter is not reused after an erase, so identifiers
// made here stay distinct.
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

// The view merely points at the objects it uses; obtainRelatedModelObjectsOfView and
// hasRelationBetween answer from that list.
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

// The table's list holds a plain pointer and sets the display order, while m_fields owns the
// record. Taking a field out of a table therefore does not destroy it, and its handle still
// resolves.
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

// Fields are given by name and are not looked up. Their foreignKey flags are left alone too, so a
// test that relies on isFieldForeignKey has to set those itself.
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
    // The container must already be listed by some object; otherwise nothing is changed and the
    // result is null.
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
    // Follows the whole container chain, so sub-fields of sub-fields count as nested too.
    auto isNestedIn = [container](const YXTestField* candidate)
    {
        for (const YXTestField* up = candidate->container; up; up = up->container)
            if (up == container)
                return true;
        return false;
    };
    // With the list a, b (in a), c (in b), d, a new sub-field of a starts at b, passes b and c,
    // stops at d and is inserted there: a, b, c, new, d. The flat list thus keeps each container
    // ahead of what it holds.
    while (position != table->fields.end() && isNestedIn(*position))
        ++position;
    table->fields.insert(position, field.get());
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

// Finds the first object whose field list contains the field. The answer is remembered in the
// field itself, which works through a const pointer because it is a cache and not part of the
// model.
YXTestModelObject* YXTestDataProvider::ownerOf(const YXTestField* field) const
{
    // Reads the object's own field list, so for a remembered owner it runs only after asObject has
    // matched the address against the existing records. In the other order an erased object would
    // be read.
    auto holds = [field](const YXTestModelObject* object)
    { return std::find(object->fields.begin(), object->fields.end(), field) != object->fields.end(); };
    // The remembered owner is checked on every hit: tests move fields between tables directly.
    if (YXTestModelObject* remembered = field->rememberedOwner; remembered && asObject(remembered) && holds(remembered))
        return remembered;
    for (const auto& object : m_objects)
        if (holds(object.get()))
        {
            // Every field learns its owner at once: a large model is not scanned once per field.
            // (From the last, so that a field listed twice keeps the first owner, which the scan finds.)
            for (auto owner = m_objects.rbegin(); owner != m_objects.rend(); ++owner)
                for (const YXTestField* owned : (*owner)->fields)
                    if (owned)
                        owned->rememberedOwner = owner->get();
            return object.get();
        }
    // No object lists the field, so a stale owner is forgotten; the next call scans all objects
    // again.
    field->rememberedOwner = nullptr;
    return nullptr;
}

// Counts exact matches of the logged name. Operations log themselves before checking their
// handles, so refused calls count, and so do calls between methods: createModelRelation also
// leaves an obtainTableByName entry.
int YXTestDataProvider::callCount(const std::string& operation) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
}

// Handles are addresses of owned records; a handle of another kind (or a foreign pointer) is not found.
const void* YXTestDataProvider::recordAt(RecordKind kind, size_t index) const
{
    // An index past the end gives null instead of reading outside the vector. findRecord depends
    // on this when an index entry was made before records were erased.
    switch (kind)
    {
    case RecordKind::Object:
        return index < m_objects.size() ? m_objects[index].get() : nullptr;
    case RecordKind::ForeignKey:
        return index < m_foreignKeys.size() ? m_foreignKeys[index].get() : nullptr;
    case RecordKind::Field:
        return index < m_fields.size() ? m_fields[index].get() : nullptr;
    }
    return nullptr;
}

size_t YXTestDataProvider::recordCount(RecordKind kind) const
{
    switch (kind)
    {
    case RecordKind::Object:
        return m_objects.size();
    case RecordKind::ForeignKey:
        return m_foreignKeys.size();
    case RecordKind::Field:
        return m_fields.size();
    }
    return 0;
}

// Nothing added or erased since the index was made: the counts it was made for, the same last records.
bool YXTestDataProvider::recordIndexCurrent() const
{
    for (RecordKind kind : {RecordKind::Object, RecordKind::ForeignKey, RecordKind::Field})
    {
        const size_t count = recordCount(kind);
        // The kind's numeric value selects its place in the two snapshot arrays, so both need one
        // element for each kind.
        const size_t k = size_t(kind);
        // An empty kind is expected to have null as its last record; count - 1 is not evaluated
        // then, as it would wrap around.
        if (m_indexedCounts[k] != count || m_indexedLasts[k] != (count ? recordAt(kind, count - 1) : nullptr))
            return false;
    }
    return true;
}

namespace
{
size_t firstRecordSlot(const void* handle, size_t slots)
{
    // Aligned addresses end in zero bits, and multiplying by an odd number keeps those zeros, so
    // the low bits of the product are shifted away. The mask replaces a modulo and needs a power
    // of two: with 16 slots it is 15.
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(handle)) * 0x9e3779b97f4a7c15ull) >> 20) & (slots - 1);
}
} // namespace

// Looks the handle up by linear probing. The result points into m_recordIndex, so it is valid only
// until the next rebuild, and it tells where the record was when the index was made, not where it
// is now.
const YXTestDataProvider::RecordPosition* YXTestDataProvider::indexedPosition(const void* handle) const
{
    if (m_recordIndex.empty())
        return nullptr;
    const size_t mask = m_recordIndex.size() - 1;
    // Starts at the slot the hash gives and wraps round at the end. The walk ends at the handle or
    // at an empty slot, and there is always an empty one because a rebuild fills at most half the
    // table.
    for (size_t i = firstRecordSlot(handle, m_recordIndex.size());; i = (i + 1) & mask)
    {
        if (m_recordIndex[i].handle == handle)
            return &m_recordIndex[i];
        if (!m_recordIndex[i].handle)
            return nullptr;
    }
}

// Finds the handle among the records of a kind through the index, whose answer is checked against the
// records on every hit, so that records tests add or erase directly are found (or not) all the same; a
// handle the index does not vouch for rebuilds it.
const void* YXTestDataProvider::findRecord(RecordKind kind, const void* handle) const
{
    // Null marks an empty slot in the index, so it must not be searched for as a handle.
    if (!handle)
        return nullptr;
    const RecordPosition* found = indexedPosition(handle);
    // An object indexed at place 3 moves to 2 when an earlier one is erased; place 3 then holds
    // another record or nothing, and the hit is rejected. A confirmed hit of another kind returns
    // null at once, so asking for an object's handle as a field costs no rebuild.
    if (found && recordAt(found->kind, found->index) == handle)
        return found->kind == kind ? handle : nullptr;
    // When the records are unchanged, a handle missing from the index really is unknown. Without
    // this test each lookup of a foreign pointer would rebuild the whole index.
    if (recordIndexCurrent())
        return nullptr;
    // At most half full, so that probes stay short.
    size_t total = 0;
    for (RecordKind each : {RecordKind::Object, RecordKind::ForeignKey, RecordKind::Field})
        total += recordCount(each);
    // Doubling keeps the size a power of two, which the masks need. For 20 records the limit is
    // 40, so the size goes 16, 32, 64; an empty model still gets 16 empty slots, so probing ends.
    size_t slots = 16;
    while (slots < 2 * total)
        slots *= 2;
    m_recordIndex.assign(slots, RecordPosition{});
    for (RecordKind each : {RecordKind::Object, RecordKind::ForeignKey, RecordKind::Field})
    {
        const size_t count = recordCount(each);
        for (size_t i = 0; i < count; ++i)
        {
            const void* record = recordAt(each, i);
            size_t slot = firstRecordSlot(record, slots);
            // Moves on past slots taken by other records and stops at a free one, or at the
            // record's own slot if it was already entered.
            while (m_recordIndex[slot].handle && m_recordIndex[slot].handle != record)
                slot = (slot + 1) & (slots - 1);
            m_recordIndex[slot] = RecordPosition{record, each, i};
        }
        // The snapshot that recordIndexCurrent later compares with the vectors.
        m_indexedCounts[size_t(each)] = count;
        m_indexedLasts[size_t(each)] = count ? recordAt(each, count - 1) : nullptr;
    }
    // The old result pointed into the table that was just replaced, so the lookup has to be
    // repeated.
    found = indexedPosition(handle);
    return found && found->kind == kind ? handle : nullptr;
}

// The cast back is valid because findRecord returns the handle only if it is the address of a
// record of the requested kind. A field's handle therefore gives null here instead of being read
// as an object; asForeignKey and asField rely on the same rule.
YXTestModelObject* YXTestDataProvider::asObject(void* handle) const
{
    return static_cast<YXTestModelObject*>(const_cast<void*>(findRecord(RecordKind::Object, handle)));
}

YXTestForeignKey* YXTestDataProvider::asForeignKey(void* handle) const
{
    return static_cast<YXTestForeignKey*>(const_cast<void*>(findRecord(RecordKind::ForeignKey, handle)));
}

YXTestField* YXTestDataProvider::asField(void* handle) const
{
    return static_cast<YXTestField*>(const_cast<void*>(findRecord(RecordKind::Field, handle)));
}

// Wraps the closures in new ones that run the earlier step first and then log their own. After
// creating A and then B, undo logs "undo A" before "undo B", and redo keeps that order as well.
// The closures only write to m_undoLog: the created records stay in the model. They capture the
// provider, which must outlive them.
void YXTestDataProvider::chainUndo(const std::string& what, UndoClosure& undo, UndoClosure& redo)
{
    // The old closures are copied and captured by value. Capturing the parameter by reference
    // would make the new closure call itself, since it is assigned to that same variable, and it
    // would dangle after the caller's variable is gone.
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
    record("obtainCopyData");
    // Kept whether or not a clipboard workspace is set, so a test can examine or call the filter
    // afterwards.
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
    record("pasteModelObjects");
    // Without a clipboard workspace the payload is ignored and the prepared result is returned;
    // infos and identifiers stay as the caller passed them.
    if (m_clipboardWorkspace)
        return yxTestReadCopyData(*this, payload, infos, identifiers, undo, redo, subjects);
    return m_pasteResult;
}

IBKJsonForwardCompatible* YXTestDataProvider::pasteModelObjectsForConvert(const std::string& payload,
                                                                          std::map<std::string, void*>&,
                                                                          UndoClosure& undo, UndoClosure& redo,
                                                                          Subjects& subjects)
{
    record("pasteModelObjectsForConvert");
    // Here a prepared result comes first and the clipboard workspace second, the reverse of
    // pasteModelObjects.
    if (!m_pasteResult && m_clipboardWorkspace)
    {
        // A conversion takes every object of the payload, bound to the model objects it names.
        std::map<std::string, YXModelObjectCopyPasteInfo> infos;
        // Both collections are local and are dropped on return, so the caller gets the diagram and
        // the undo, redo and subjects changes, but no list of what was pasted.
        std::vector<std::string> identifiers;
        return yxTestReadCopyData(*this, payload, infos, identifiers, undo, redo, subjects);
    }
    return m_pasteResult;
}

void* YXTestDataProvider::duplicateModelObject(void* modelHandle, UndoClosure& undo, UndoClosure& redo,
                                               Subjects& subjects)
{
    record("duplicateModelObject");
    YXTestModelObject* original = asObject(modelHandle);
    // Fields and foreign keys do not resolve as objects, so they cannot be duplicated here.
    if (!original || !m_acceptCreation)
        return nullptr;
    YXTestModelObject* copy = makeObject(original->kind, original->schema, original->name + "_copy");
    // The assignment that follows overwrites the whole record, including the identifier makeObject
    // has just assigned. It is saved and put back, since two objects with one identifier would
    // make obtainModelObjectByUUID find only the first.
    const std::string uuid = copy->uuid;
    *copy = *original;
    copy->name = original->name + "_copy";
    copy->uuid = uuid;
    // The assigned list still points at the original's field records. Leaving them in would make
    // both tables share fields, so that renaming one in the copy would also rename it in the
    // original.
    copy->fields.clear();
    // Field records are copied whole; containers point into the copy.
    std::map<const YXTestField*, YXTestField*> copies;
    for (YXTestField* field : original->fields)
    {
        // Containers must come before their sub-fields, as addSubfield arranges: the map then
        // already holds the copied container. The remembered owner is copied as well and still
        // names the original, but ownerOf rejects it because the original does not list the new
        // field.
        auto duplicate = std::make_unique<YXTestField>(*field);
        duplicate->container = field->container ? copies[field->container] : nullptr;
        copies[field] = duplicate.get();
        copy->fields.push_back(duplicate.get());
        m_fields.push_back(std::move(duplicate));
    }
    // Foreign keys are not copied here; yxTestReadCopyData adds them once all the duplicates
    // exist.
    chainUndo("duplicateModelObject", undo, redo);
    subjects.insert(copy);
    return copy;
}

void* YXTestDataProvider::createModelTable(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    record("createModelTable");
    // A refused creation leaves undo, redo and the subjects untouched. The other creation methods
    // follow the same pattern, so a null result has nothing to roll back.
    if (!m_acceptCreation)
        return nullptr;
    // The name is built before addTable advances the counter, so name and identifier share a
    // number: at 5 the table is "table5" with the identifier "model-5".
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    chainUndo("createModelTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelDimensionalTable(int, UndoClosure& undo, UndoClosure& redo,
                                                      Subjects& subjects)
{
    record("createModelDimensionalTable");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    // This flag is what isDimensionalModeling reports. The requested int is not used, so
    // obtainDimensionalRole answers with the record's initial role until a test sets one.
    table->dimensional = true;
    chainUndo("createModelDimensionalTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelDataVaultTable(int, UndoClosure& undo, UndoClosure& redo,
                                                    Subjects& subjects)
{
    record("createModelDataVaultTable");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* table = addTable("", "table" + std::to_string(m_nextNumber));
    // As with dimensional tables, only the flag is set; the int argument does not reach the
    // component that obtainDataVaultComponent returns.
    table->dataVault = true;
    chainUndo("createModelDataVaultTable", undo, redo);
    subjects.insert(table);
    return table;
}

void* YXTestDataProvider::createModelField(void* parent, long index, bool insertBefore, bool asSubfield,
                                           bool parentIsField, UndoClosure& undo, UndoClosure& redo)
{
    record("createModelField");
    // Logged ahead of the checks, so a test can inspect the exact arguments even while creation is
    // refused.
    m_fieldCreations.push_back({parent, index, insertBefore, asSubfield, parentIsField});
    if (!m_acceptCreation)
        return nullptr;
    // The flag decides which kind the parent is resolved as. A handle that does not match it
    // resolves to null and the creation is given up.
    YXTestModelObject* table = parentIsField ? nullptr : asObject(parent);
    YXTestField* parentField = parentIsField ? asField(parent) : nullptr;
    if (!table && !parentField)
        return nullptr;
    // The counter is advanced here because, unlike objects, fields do not pass through makeObject.
    const std::string name = "field" + std::to_string(m_nextNumber++);
    // A sub-field of the table's row at `index`.
    if (table && asSubfield && index >= 0 && index < static_cast<long>(table->fields.size()))
        parentField = table->fields[static_cast<size_t>(index)];
    // Reached with a field as parent or with a valid row of the table. A sub-field request whose
    // index is out of range leaves parentField null and goes on as an ordinary field of the table.
    if (parentField)
    {
        // Inside a structured field the test model only appends, after the container's sub-fields.
        YXTestField* field = addSubfield(parentField, name, "int");
        // addSubfield gives null when no table lists the parent field; the undo chain must not
        // gain a step for a field that was not created.
        if (field)
            chainUndo("createModelField", undo, redo);
        return field;
    }
    auto field = std::make_unique<YXTestField>();
    field->name = name;
    field->type = "int";
    // With three fields, index 1 gives place 1 when inserting before and 2 when inserting after. A
    // negative index appends at 3, and an index of 9 is brought back to 3 by the clamp, which
    // keeps the insert iterator within the list.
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
    record("createModelRelation");
    YXTestModelObject* from = asObject(referencingTable);
    // The target is resolved by schema and name before the refusal check, so the lookup is logged
    // even if no relation is made. Only tables are matched, so a view's name gives null.
    YXTestModelObject* to =
        static_cast<YXTestModelObject*>(obtainTableByName(referencedSchema, referencedName));
    if (!m_acceptCreation || !from || !to)
        return nullptr;
    // The field name lists are copied into the key. The arguments are references the caller could
    // read changes from, but all four are left as they came.
    YXTestForeignKey* key =
        addForeignKey("fk" + std::to_string(m_nextNumber++), from, to, referencingFields, referencedFields);
    chainUndo("createModelRelation", undo, redo);
    subjects.insert(key);
    return key;
}

void* YXTestDataProvider::createModelView(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    record("createModelView");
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
    record("createModelFunctionForMode43");
    if (!m_acceptCreation)
        return nullptr;
    // Functions made here get type 1, while createModelFunctionForMode42 makes procedures with
    // type 0; obtainFunctionType hands the number back.
    YXTestModelObject* function = addFunction("", "function" + std::to_string(m_nextNumber), 1);
    chainUndo("createModelFunctionForMode43", undo, redo);
    subjects.insert(function);
    return function;
}

void* YXTestDataProvider::createModelFunctionForMode42(UndoClosure& undo, UndoClosure& redo,
                                                       Subjects& subjects)
{
    record("createModelFunctionForMode42");
    if (!m_acceptCreation)
        return nullptr;
    YXTestModelObject* procedure = addFunction("", "procedure" + std::to_string(m_nextNumber), 0);
    chainUndo("createModelFunctionForMode42", undo, redo);
    subjects.insert(procedure);
    return procedure;
}

std::vector<void*> YXTestDataProvider::obtainNewModelObjects()
{
    record("obtainNewModelObjects");
    // The list is not emptied by the call, so asking again gives the same objects until a test
    // changes it.
    return std::vector<void*>(m_newModelObjects.begin(), m_newModelObjects.end());
}

// The assistant lists a model object's fields.
std::vector<void*> YXTestDataProvider::obtainModelAssistantItems(void* modelHandle)
{
    record("obtainModelAssistantItems");
    std::vector<void*> items;
    if (YXTestModelObject* object = asObject(modelHandle))
        items.assign(object->fields.begin(), object->fields.end());
    return items;
}

std::set<void*> YXTestDataProvider::obtainRelatedModelObjectsInSet(const std::set<void*>& shownHandles,
                                                                   void* item)
{
    record("obtainRelatedModelObjectsInSet");
    std::set<void*> related;
    // The item is compared by address with each field list and is not resolved first, so a pointer
    // that is no field simply gives an empty set. Objects outside shownHandles are skipped even if
    // they list the item.
    for (const auto& object : m_objects)
        if (shownHandles.count(object.get()) &&
            std::find(object->fields.begin(), object->fields.end(), item) != object->fields.end())
            related.insert(object.get());
    return related;
}

std::string YXTestDataProvider::obtainModelAssistantItemLabel(void* item)
{
    record("obtainModelAssistantItemLabel");
    YXTestField* field = asField(item);
    return field ? field->name : "";
}

std::string YXTestDataProvider::obtainModelAssistantItemValue(void* item)
{
    record("obtainModelAssistantItemValue");
    YXTestField* field = asField(item);
    return field ? field->type : "";
}

std::string YXTestDataProvider::obtainModelObjectUUID(void* modelHandle)
{
    record("obtainModelObjectUUID");
    // Only objects carry an identifier here; foreign keys and fields give an empty string.
    // yxTestComposeCopyData writes that string too, and splitLine drops it on the way back.
    YXTestModelObject* object = asObject(modelHandle);
    return object ? object->uuid : "";
}

void* YXTestDataProvider::obtainModelObjectByUUID(const std::string& identifier)
{
    record("obtainModelObjectByUUID");
    // A linear scan over the current records, so an identifier whose object has been erased gives
    // null and a paste then skips it.
    for (const auto& object : m_objects)
        if (object->uuid == identifier)
            return object.get();
    return nullptr;
}

std::string YXTestDataProvider::obtainModelObjectName(void* modelHandle)
{
    record("obtainModelObjectName");
    // The order of the three attempts does not matter for the result: a handle is the address of
    // one record and resolves as one kind.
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
    record("obtainModelObjectSchemaName");
    YXTestModelObject* object = asObject(modelHandle);
    return object ? object->schema : "";
}

bool YXTestDataProvider::isEditWithSchemaName(void* modelHandle)
{
    record("isEditWithSchemaName");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->editWithSchemaName;
}

bool YXTestDataProvider::isEntityModelObject(void* modelHandle)
{
    record("isEntityModelObject");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->entity;
}

bool YXTestDataProvider::isSimpleEntityModelObject(void* modelHandle)
{
    record("isSimpleEntityModelObject");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->simpleEntity;
}

// Asked of model objects and of fields.
bool YXTestDataProvider::isCollectionModelObject(void* modelHandle)
{
    record("isCollectionModelObject");
    // An object's answer is final even when it is false; the field flag is read only for handles
    // that are not objects.
    if (YXTestModelObject* object = asObject(modelHandle))
        return object->collection;
    YXTestField* field = asField(modelHandle);
    return field && field->collection;
}

bool YXTestDataProvider::isTable(void* modelHandle)
{
    record("isTable");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::Table;
}

bool YXTestDataProvider::isDimensionalModeling(void* table)
{
    record("isDimensionalModeling");
    YXTestModelObject* object = asObject(table);
    return object && object->dimensional;
}

bool YXTestDataProvider::isDataVaultModeling(void* table)
{
    record("isDataVaultModeling");
    YXTestModelObject* object = asObject(table);
    return object && object->dataVault;
}

int YXTestDataProvider::obtainDimensionalRole(void* table)
{
    record("obtainDimensionalRole");
    YXTestModelObject* object = asObject(table);
    return object ? object->role : 0;
}

int YXTestDataProvider::obtainDataVaultComponent(void* table)
{
    record("obtainDataVaultComponent");
    YXTestModelObject* object = asObject(table);
    return object ? object->component : 0;
}

std::string YXTestDataProvider::obtainModelObjectComment(void* table)
{
    record("obtainModelObjectComment");
    YXTestModelObject* object = asObject(table);
    return object ? object->comment : "";
}

std::vector<void*> YXTestDataProvider::obtainModelFields(void* table)
{
    record("obtainModelFields");
    YXTestModelObject* object = asObject(table);
    if (!object)
        return {};
    // Sub-fields are part of the same flat list, in display order; callers learn the nesting from
    // obtainFieldDepth and obtainFieldContainer.
    return std::vector<void*>(object->fields.begin(), object->fields.end());
}

bool YXTestDataProvider::isFieldsHighlightDisabled(void* table)
{
    record("isFieldsHighlightDisabled");
    YXTestModelObject* object = asObject(table);
    return object && object->fieldsHighlightDisabled;
}

std::string YXTestDataProvider::obtainFieldLinkName(void* field)
{
    record("obtainFieldLinkName");
    YXTestField* f = asField(field);
    if (!f)
        return "";
    // An empty link name means that none was set, so the field's own name stands in for it.
    return f->linkName.empty() ? f->name : f->linkName;
}

std::string YXTestDataProvider::obtainFieldTypeText(void* field)
{
    record("obtainFieldTypeText");
    YXTestField* f = asField(field);
    return f ? f->type : "";
}

std::string YXTestDataProvider::obtainFieldComment(void* field)
{
    record("obtainFieldComment");
    YXTestField* f = asField(field);
    return f ? f->comment : "";
}

// The place among the table's key fields, in display order.
int YXTestDataProvider::obtainFieldPrimaryKeyPosition(void* field)
{
    record("obtainFieldPrimaryKeyPosition");
    YXTestField* f = asField(field);
    YXTestModelObject* table = f ? ownerOf(f) : nullptr;
    // Both a field that is no key and a field that no object lists give -1, which keeps them apart
    // from the first key at 0.
    if (!table || !f->primaryKey)
        return -1;
    // Counts the key fields ahead of this one. For id (key), name, code (key), the position of
    // code is 1, because name is not counted.
    int position = 0;
    for (YXTestField* candidate : table->fields)
    {
        if (candidate == f)
            return position;
        if (candidate && candidate->primaryKey)
            ++position;
    }
    // ownerOf returned a table that lists the field, so the loop has already returned by this
    // point.
    return -1;
}

std::vector<int> YXTestDataProvider::obtainFieldAlternateKeys(void* field)
{
    record("obtainFieldAlternateKeys");
    YXTestField* f = asField(field);
    return f ? f->alternateKeys : std::vector<int>();
}

bool YXTestDataProvider::isFieldNullable(void* field)
{
    record("isFieldNullable");
    YXTestField* f = asField(field);
    return f && f->nullable;
}

bool YXTestDataProvider::isFieldArray(void* field)
{
    record("isFieldArray");
    YXTestField* f = asField(field);
    return f && f->array;
}

bool YXTestDataProvider::isFieldForeignKey(void* field)
{
    record("isFieldForeignKey");
    YXTestField* f = asField(field);
    return f && f->foreignKey;
}

bool YXTestDataProvider::isFieldStructured(void* field)
{
    record("isFieldStructured");
    YXTestField* f = asField(field);
    return f && f->structured;
}

int YXTestDataProvider::obtainFieldDepth(void* field)
{
    record("obtainFieldDepth");
    int depth = 0;
    if (YXTestField* f = asField(field))
        for (const YXTestField* up = f->container; up; up = up->container)
            ++depth;
    return depth;
}

// Related objects of a table: the tables its foreign keys reference and the tables referencing it.
std::vector<void*> YXTestDataProvider::obtainRelatedModelObjectsOfTable(void* table)
{
    record("obtainRelatedModelObjectsOfTable");
    std::vector<void*> related;
    // The table is compared by address and not resolved, so an unknown handle matches no key and
    // gives an empty list. The result follows the order in which the foreign keys are stored.
    for (const auto& key : m_foreignKeys)
    {
        void* other = nullptr;
        if (key->referencingTable == table)
            other = key->referencedTable;
        else if (key->referencedTable == table)
            other = key->referencingTable;
        // Leaves out a table that references itself and lists a neighbour once, even when several
        // keys connect the two tables.
        if (other && other != table && std::find(related.begin(), related.end(), other) == related.end())
            related.push_back(other);
    }
    return related;
}

void* YXTestDataProvider::obtainFieldContainer(void* field)
{
    record("obtainFieldContainer");
    YXTestField* f = asField(field);
    return f ? f->container : nullptr;
}

int YXTestDataProvider::obtainFieldContainerIndex(void* field)
{
    record("obtainFieldContainerIndex");
    YXTestField* f = asField(field);
    // A top-level field has no container and so gives -1, as does a container that no object
    // lists.
    YXTestModelObject* table = f && f->container ? ownerOf(f->container) : nullptr;
    if (!table)
        return -1;
    // ownerOf only returns an object that lists the container, so the search succeeds. The index
    // counts all rows of the flat list: for a, b, c (in b) the answer for c is 1.
    auto found = std::find(table->fields.begin(), table->fields.end(), f->container);
    return static_cast<int>(found - table->fields.begin());
}

std::vector<void*> YXTestDataProvider::obtainDocumentsToRefresh(void* replacedHandle)
{
    record("obtainDocumentsToRefresh");
    // Searched with find because operator[] would add an empty entry for each handle asked about.
    // The handle is only a key here and need not belong to an existing record.
    auto found = m_documentsToRefresh.find(replacedHandle);
    return found == m_documentsToRefresh.end() ? std::vector<void*>() : found->second;
}

void* YXTestDataProvider::obtainTableByName(const std::string& schema, const std::string& name)
{
    record("obtainTableByName");
    // Schema and name must match exactly, letter case included. If two tables share both, the one
    // stored first is returned; views and functions of that name are passed over.
    for (const auto& object : m_objects)
        if (object->kind == YXTestModelObject::Kind::Table && object->schema == schema &&
            object->name == name)
            return object.get();
    return nullptr;
}

void* YXTestDataProvider::obtainViewByName(const std::string& schema, const std::string& name)
{
    record("obtainViewByName");
    for (const auto& object : m_objects)
        if (object->kind == YXTestModelObject::Kind::View && object->schema == schema && object->name == name)
            return object.get();
    return nullptr;
}

void* YXTestDataProvider::obtainRelationByName(std::string& schema, std::string& table,
                                               std::string& relationName, void*)
{
    record("obtainRelationByName");
    // Schema and table name the referencing side, which must be set for the key to match. The last
    // argument is ignored, and the string references are left unchanged.
    for (const auto& key : m_foreignKeys)
        if (key->name == relationName && key->referencingTable && key->referencingTable->schema == schema &&
            key->referencingTable->name == table)
            return key.get();
    return nullptr;
}

std::string YXTestDataProvider::obtainNewFieldName(void* table, const std::string& base)
{
    record("obtainNewFieldName");
    YXTestModelObject* object = asObject(table);
    // With fields id and id2, the base "id" is tried as "id", "id2" and then "id3", which is free;
    // "id1" is not tried. The loop ends because the table has finitely many fields. An unknown
    // table has no names in use, so the base itself is returned.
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
    record("isForeignKey");
    return asForeignKey(modelHandle) != nullptr;
}

std::vector<void*> YXTestDataProvider::obtainRelationsByName(void* table, const std::string& name)
{
    record("obtainRelationsByName");
    std::vector<void*> keys;
    // Key names need not be unique, so all matches on this table are collected, whereas
    // obtainRelationByName stops at the first.
    for (const auto& key : m_foreignKeys)
        if (key->referencingTable == table && key->name == name)
            keys.push_back(key.get());
    return keys;
}

std::vector<void*> YXTestDataProvider::obtainRelationsOfTable(void* table)
{
    record("obtainRelationsOfTable");
    std::vector<void*> keys;
    // Lists only the keys that start at this table. Keys pointing to it are left out, although
    // obtainRelatedModelObjectsOfTable considers both directions.
    for (const auto& key : m_foreignKeys)
        if (key->referencingTable == table)
            keys.push_back(key.get());
    return keys;
}

bool YXTestDataProvider::isReferencedModelObject(void* table, void* relation)
{
    record("isReferencedModelObject");
    YXTestForeignKey* key = asForeignKey(relation);
    // Only the relation is resolved; the table is compared by address with the key's referenced
    // end, so passing the referencing table gives false unless the key refers back to its own
    // table.
    return key && key->referencedTable == table;
}

std::vector<std::string> YXTestDataProvider::obtainReferencingFieldNames(void* relation)
{
    record("obtainReferencingFieldNames");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencingFields : std::vector<std::string>();
}

std::vector<std::string> YXTestDataProvider::obtainReferencedFieldNames(void* relation)
{
    record("obtainReferencedFieldNames");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencedFields : std::vector<std::string>();
}

int YXTestDataProvider::obtainRelationCardinality(void* relation, bool referencingEnd)
{
    record("obtainRelationCardinality");
    YXTestForeignKey* key = asForeignKey(relation);
    if (!key)
        return 0;
    // The flag selects the end of the relation: true for the referencing table's side, false for
    // the referenced one. An unknown relation has already given 0.
    return referencingEnd ? key->referencingCardinality : key->referencedCardinality;
}

bool YXTestDataProvider::isRelationCreatable(void* referencingTable, void* referencedTable)
{
    record("isRelationCreatable");
    YXTestModelObject* from = asObject(referencingTable);
    YXTestModelObject* to = asObject(referencedTable);
    // Both ends must be tables. The same table may be passed twice, so a self-reference is
    // allowed, and m_acceptCreation plays no part in this answer.
    return from && to && from->kind == YXTestModelObject::Kind::Table &&
           to->kind == YXTestModelObject::Kind::Table;
}

void* YXTestDataProvider::obtainReferencingModelObject(void* relation)
{
    record("obtainReferencingModelObject");
    YXTestForeignKey* key = asForeignKey(relation);
    return key ? key->referencingTable : nullptr;
}

std::pair<std::string, std::string> YXTestDataProvider::obtainReferencedTableName(void* relation)
{
    record("obtainReferencedTableName");
    YXTestForeignKey* key = asForeignKey(relation);
    // Without a key or a referenced table both strings are empty. Otherwise they are the exact
    // pair that obtainTableByName takes to find the table again.
    if (!key || !key->referencedTable)
        return {};
    return {key->referencedTable->schema, key->referencedTable->name};
}

bool YXTestDataProvider::isReplacingRelation(void* shownRelation, void* relation)
{
    record("isReplacingRelation");
    YXTestForeignKey* key = asForeignKey(relation);
    // The null test comes first so that a key which replaces nothing does not match a null
    // shownRelation.
    return key && key->replaces != nullptr && key->replaces == shownRelation;
}

bool YXTestDataProvider::isView(void* modelHandle)
{
    record("isView");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::View;
}

std::string YXTestDataProvider::obtainViewComment(void* view)
{
    record("obtainViewComment");
    YXTestModelObject* object = asObject(view);
    return object ? object->comment : "";
}

std::vector<std::pair<std::string, std::string>> YXTestDataProvider::obtainViewColumns(void* view)
{
    record("obtainViewColumns");
    YXTestModelObject* object = asObject(view);
    return object ? object->columns : std::vector<std::pair<std::string, std::string>>();
}

bool YXTestDataProvider::hasViewColumnMarkers(void* view)
{
    record("hasViewColumnMarkers");
    YXTestModelObject* object = asObject(view);
    return object && object->columnMarkers;
}

std::vector<void*> YXTestDataProvider::obtainRelatedModelObjectsOfView(void* view)
{
    record("obtainRelatedModelObjectsOfView");
    YXTestModelObject* object = asObject(view);
    if (!object)
        return {};
    return std::vector<void*>(object->uses.begin(), object->uses.end());
}

bool YXTestDataProvider::hasRelationBetween(void* user, void* used)
{
    record("hasRelationBetween");
    YXTestModelObject* view = asObject(user);
    // The question has a direction: it is true when the first object is a view that lists the
    // second among its uses, and swapping the arguments asks something else. The used object is
    // compared by address only.
    return view && view->kind == YXTestModelObject::Kind::View &&
           std::find(view->uses.begin(), view->uses.end(), used) != view->uses.end();
}

int YXTestDataProvider::obtainFunctionType(void* function)
{
    record("obtainFunctionType");
    YXTestModelObject* object = asObject(function);
    // An unknown handle counts as type 1, the value createModelFunctionForMode43 gives, and not as
    // the procedure type 0.
    return object ? object->functionType : 1;
}

std::string YXTestDataProvider::obtainFunctionComment(void* function)
{
    record("obtainFunctionComment");
    YXTestModelObject* object = asObject(function);
    return object ? object->comment : "";
}

std::string YXTestDataProvider::obtainFunctionDataType(void* function)
{
    record("obtainFunctionDataType");
    YXTestModelObject* object = asObject(function);
    return object ? object->dataType : "";
}

std::vector<std::vector<std::string>> YXTestDataProvider::obtainFunctionParameters(void* function)
{
    record("obtainFunctionParameters");
    YXTestModelObject* object = asObject(function);
    return object ? object->parameters : std::vector<std::vector<std::string>>();
}

bool YXTestDataProvider::isFunction(void* modelHandle)
{
    record("isFunction");
    YXTestModelObject* object = asObject(modelHandle);
    return object && object->kind == YXTestModelObject::Kind::Function;
}

BH::JsonForwardCompatible::State YXTestDataProvider::obtainModelObjectCompatibleState(void* modelHandle)
{
    record("obtainModelObjectCompatibleState");
    YXTestModelObject* object = asObject(modelHandle);
    // An unresolved handle reports Unknown, so callers get a valid state for handles that are not
    // objects.
    return object ? object->state : BH::JsonForwardCompatible::Unknown;
}

std::string YXTestDataProvider::obtainImageFolder()
{
    record("obtainImageFolder");
    return m_imageFolder;
}

std::string YXTestDataProvider::obtainCopyImagePath()
{
    record("obtainCopyImagePath");
    return m_copyImagePath;
}

std::string YXTestDataProvider::obtainPasteImagePath(std::string name)
{
    record("obtainPasteImagePath");
    // The parts are joined without a separator, so the folder has to end with one: "images/" and
    // "a.png" give "images/a.png".
    return m_imageFolder + name;
}

/*
 * Turns the text of a JSON model into records kept in m_objects and m_foreignKeys, and answers the
 * library's questions out of them. load reads the file and hands its text to parse, which stores
 * all objects first, then links the names that views read, then adds the foreign keys, since both
 * later steps look objects up by qualified name. Handles are bare record addresses: asObject,
 * asField and asForeignKey check the kind before any member is used, and a wrong kind gives an
 * empty answer. Each parse destroys the previous records, so handles taken earlier must not be
 * used after it.
 */
#include "yx_example_model.h"

#include <bh/bh_json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Every handle the library gets is the address of one of these records; the kind in front tells them
// apart when a handle comes back.
struct YXExampleModel::Record
{
    // asObject accepts every kind except Field and ForeignKey, so a new kind that is not stored as
    // an Object must be excluded there too.
    enum class Kind
    {
        Table,
        View,
        Function,
        Field,
        ForeignKey,
    };
    explicit Record(Kind k) : kind(k) {}
    Kind kind;
};

// Owned by its Object; the order in the owner's list is the order in the JSON.
struct YXExampleModel::Field : Record
{
    Field() : Record(Kind::Field) {}
    std::string name;
    std::string type;
    std::string comment;
    // Zero-based rank among the key fields of the object, or -1 for a field outside the key.
    int keyPosition = -1;
    bool notNull = false;
    // Not read from the field's own JSON: parse sets it when a foreign key of the table names this
    // field.
    bool foreignKey = false;
};

// One record type serves tables, views and functions. parse looks for the same members whatever
// the kind, so lists that the JSON doesn't give simply stay empty.
struct YXExampleModel::Object : Record
{
    explicit Object(Kind k) : Record(k) {}
    std::string schema;
    std::string name;
    std::string comment;
    std::vector<std::unique_ptr<Field>> fields;
    // Borrowed pointers: m_foreignKeys owns the keys, and parse clears both lists together.
    std::vector<ForeignKey*> foreignKeys;                      // tables: the keys they hold
    std::vector<std::pair<std::string, std::string>> columns;  // views
    // Also borrowed, from m_objects; filled only after every object has been stored.
    std::vector<Object*> reads;                                // views: the tables and views they read
    std::string returns;                                       // functions
    std::vector<std::vector<std::string>> parameters;          // functions: mode, name, type
    std::string qualifiedName() const { return schema + "." + name; }
};

// Once parse has stored a key, table and referenced are non-null and both of kind Table, so the
// accessors follow them without a check.
struct YXExampleModel::ForeignKey : Record
{
    ForeignKey() : Record(Kind::ForeignKey) {}
    std::string name;
    Object* table = nullptr;
    Object* referenced = nullptr;
    std::vector<std::string> fields;
    std::vector<std::string> referencedFields;
    int cardinality[2] = {2, 1}; // referencing end, referenced end
};

namespace
{
// The library's cardinality codes by the texts the model file uses.
int cardinalityCode(const std::string& text)
{
    // The position in this list is the code: "1..*" gives 3 and an empty text gives 0. The loop
    // bound must follow the length of the list.
    static const char* const names[] = {"", "1", "*", "1..*", "0..1", "0..*"};
    for (int code = 0; code < 6; ++code)
        if (text == names[code])
            return code;
    // Below every valid code, so parse can detect an unknown text with a test for less than zero.
    return -1;
}

// A missing member and one that is not a string both read as empty, which lets parse reject
// missing and malformed names with a single empty() test.
std::string text(const IBLJsonValue* object, std::string_view key)
{
    const IBLJsonValue* value = object->findMember(key);
    return value && value->isString() ? value->asString() : std::string();
}

// Only a JSON true counts; an absent member or a value of another type reads as false.
bool flag(const IBLJsonValue* object, std::string_view key)
{
    const IBLJsonValue* value = object->findMember(key);
    return value && value->isBool() && value->asBool();
}

// The strings of an array member (empty when absent); false when it holds anything but strings.
bool strings(const IBLJsonValue* object, std::string_view key, std::vector<std::string>& out)
{
    out.clear();
    const IBLJsonValue* array = object->findMember(key);
    // An absent list is no error, so an object without "reads" still loads.
    if (!array)
        return true;
    if (!array->isArray())
        return false;
    for (size_t i = 0; i < array->getSize(); ++i)
    {
        // Elements before the bad one stay in out; callers give up on false and don't use them.
        if (!array->getElement(i)->isString())
            return false;
        out.push_back(array->getElement(i)->asString());
    }
    return true;
}

// Null stands for absent as well as for a value of another type, which is why the loops over the
// result test the pointer first.
const IBLJsonValue* array(const IBLJsonValue* object, std::string_view key)
{
    const IBLJsonValue* value = object->findMember(key);
    return value && value->isArray() ? value : nullptr;
}
} // namespace

// Constructor and destructor are defined here because the header only declares Object and
// ForeignKey, and destroying the unique_ptr lists needs the complete types.
YXExampleModel::YXExampleModel() = default;
YXExampleModel::~YXExampleModel() = default;

bool YXExampleModel::load(const std::string& path, std::string& error)
{
    // A folder opens as a stream on Linux and reads as nothing: it is unreadable, not a damaged model.
    std::error_code kind;
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    // The overload taking an error_code reports trouble through it instead of throwing, so a
    // failed status query doesn't escape from load.
    if (file && !std::filesystem::is_directory(path, kind))
        content << file.rdbuf();
    if (!file || file.bad() || std::filesystem::is_directory(path, kind))
    {
        // parse is not reached on this path, so the records of an earlier load have to be dropped
        // here to leave the model empty.
        m_objects.clear();
        m_foreignKeys.clear();
        error = "cannot read model " + path;
        return false;
    }
    if (!parse(content.str(), error))
    {
        // Puts the path in front of the reason from parse, as in "cannot load model m.json: a
        // schema without a name".
        error = "cannot load model " + path + ": " + error;
        return false;
    }
    return true;
}

// Replaces the whole model or leaves it empty: every failure after the first clear goes through
// fail, so a half-read model is never kept.
bool YXExampleModel::parse(const std::string& json, std::string& error)
{
    m_objects.clear();
    m_foreignKeys.clear();
    // The message is a finished string before the clearing starts, so callers may build it from
    // records that are destroyed here.
    auto fail = [&](const std::string& why)
    {
        m_objects.clear();
        m_foreignKeys.clear();
        error = why;
        return false;
    };
    BLJson document(json);
    const IBLJsonValue* schemas = document.hasParseError() ? nullptr : array(&document, "schemas");
    if (!schemas)
        return fail("not a model (no \"schemas\" list)");
    // Views name what they read by "schema.name"; those are resolved once every object is known.
    std::vector<std::pair<Object*, std::vector<std::string>>> reads;
    for (size_t s = 0; s < schemas->getSize(); ++s)
    {
        const IBLJsonValue* schema = schemas->getElement(s);
        if (!schema->isObject() || text(schema, "name").empty())
            return fail("a schema without a name");
        // This order decides the order of m_objects: within a schema tables come first, then
        // views, then functions, wherever their lists stand in the JSON.
        const std::pair<std::string_view, Record::Kind> kinds[] = {
            {"tables", Record::Kind::Table}, {"views", Record::Kind::View}, {"functions", Record::Kind::Function}};
        for (const auto& [key, kind] : kinds)
        {
            const IBLJsonValue* list = array(schema, key);
            for (size_t i = 0; list && i < list->getSize(); ++i)
            {
                const IBLJsonValue* entry = list->getElement(i);
                auto object = std::make_unique<Object>(kind);
                object->schema = text(schema, "name");
                object->name = entry->isObject() ? text(entry, "name") : std::string();
                if (object->name.empty())
                    return fail("an object without a name in schema " + object->schema);
                // The new object is not in m_objects yet, so it can't match itself. The check
                // spans all kinds: a view may not share its qualified name with a table, which
                // keeps the answer of find unambiguous.
                if (find(object->qualifiedName()))
                    return fail("two objects named " + object->qualifiedName());
                object->comment = text(entry, "comment");
                // Counts the key fields seen so far in this object; it restarts at 0 for each one.
                int keys = 0;
                const IBLJsonValue* fields = array(entry, "fields");
                for (size_t f = 0; fields && f < fields->getSize(); ++f)
                {
                    const IBLJsonValue* row = fields->getElement(f);
                    auto field = std::make_unique<Field>();
                    field->name = row->isObject() ? text(row, "name") : std::string();
                    if (field->name.empty())
                        return fail("a field without a name in " + object->qualifiedName());
                    field->type = text(row, "type");
                    field->comment = text(row, "comment");
                    // With fields id (key), note (no key) and region (key), the positions become
                    // 0, -1 and 1.
                    field->keyPosition = flag(row, "key") ? keys++ : -1;
                    field->notNull = flag(row, "notNull");
                    object->fields.push_back(std::move(field));
                }
                const IBLJsonValue* columns = array(entry, "columns");
                for (size_t c = 0; columns && c < columns->getSize(); ++c)
                {
                    std::vector<std::string> pair;
                    const IBLJsonValue* column = columns->getElement(c);
                    // An element that is not a string becomes an empty text instead of being
                    // skipped, so the ones after it keep their place.
                    for (size_t k = 0; column->isArray() && k < column->getSize(); ++k)
                        pair.push_back(column->getElement(k)->isString() ? column->getElement(k)->asString() : "");
                    // Guarantees the two elements read next: ["id"] is padded to "id" and "",
                    // extra elements are dropped, and an entry that is no array gives two empty
                    // texts.
                    pair.resize(2);
                    object->columns.emplace_back(pair[0], pair[1]);
                }
                object->returns = text(entry, "returns");
                const IBLJsonValue* parameters = array(entry, "parameters");
                for (size_t p = 0; parameters && p < parameters->getSize(); ++p)
                {
                    std::vector<std::string> row;
                    const IBLJsonValue* parameter = parameters->getElement(p);
                    for (size_t k = 0; parameter->isArray() && k < parameter->getSize(); ++k)
                        row.push_back(parameter->getElement(k)->isString() ? parameter->getElement(k)->asString() : "");
                    object->parameters.push_back(row);
                }
                std::vector<std::string> names;
                if (!strings(entry, "reads", names))
                    return fail("\"reads\" of " + object->qualifiedName() + " is not a list of names");
                // The raw pointer must be taken before the move below empties the unique_ptr. It
                // stays valid afterwards, because moving the owner leaves the record where it is.
                reads.emplace_back(object.get(), names);
                m_objects.push_back(std::move(object));
            }
        }
    }
    // Running after the schema loop lets a view read an object that stands later in the file or in
    // another schema.
    for (auto& [view, names] : reads)
        for (const std::string& name : names)
        {
            Object* used = find(name);
            if (!used)
                return fail(view->qualifiedName() + " reads unknown " + name);
            view->reads.push_back(used);
        }
    // The list belongs to the document and not to a schema, so a key can join tables of two
    // schemas. A document without it loads with no keys.
    const IBLJsonValue* keys = array(&document, "foreignKeys");
    for (size_t i = 0; keys && i < keys->getSize(); ++i)
    {
        const IBLJsonValue* entry = keys->getElement(i);
        auto key = std::make_unique<ForeignKey>();
        key->name = entry->isObject() ? text(entry, "name") : std::string();
        // A missing "table" gives an empty text, which find can't match because each qualified
        // name contains a dot; the null result is refused below.
        key->table = find(text(entry, "table"));
        key->referenced = find(text(entry, "references"));
        // The null tests have to come before the kind tests, which dereference both pointers.
        if (key->name.empty() || !key->table || !key->referenced || key->table->kind != Record::Kind::Table ||
            key->referenced->kind != Record::Kind::Table)
            return fail("foreign key \"" + key->name + "\" does not join two known tables");
        std::vector<std::string> cardinality;
        // The order matters: the size is checked before elements 0 and 1 are read, and the codes
        // are stored as part of the condition. ["*", "1"] stores 2 and 1, while ["2", "1"] yields
        // -1 and fails.
        if (!strings(entry, "fields", key->fields) || !strings(entry, "referencedFields", key->referencedFields) ||
            !strings(entry, "cardinality", cardinality) || cardinality.size() != 2 ||
            (key->cardinality[0] = cardinalityCode(cardinality[0])) < 0 ||
            (key->cardinality[1] = cardinalityCode(cardinality[1])) < 0)
            return fail("foreign key " + key->name + " needs fields and two cardinalities (1, *, 1..*, 0..1, 0..*)");
        // The old value is or-ed in, so a field marked by one key stays marked when a later key or
        // name doesn't match it.
        for (const std::unique_ptr<Field>& field : key->table->fields)
            for (const std::string& name : key->fields)
                field->foreignKey = field->foreignKey || field->name == name;
        // Registered with the referencing table only, so obtainRelationsOfTable on the referenced
        // table doesn't list this key.
        key->table->foreignKeys.push_back(key.get());
        m_foreignKeys.push_back(std::move(key));
    }
    return true;
}

std::vector<void*> YXExampleModel::allObjects() const
{
    std::vector<void*> handles;
    for (const std::unique_ptr<Object>& object : m_objects)
        handles.push_back(object.get());
    return handles;
}

// Views and functions of the schema are left out, and an unknown schema gives an empty list.
std::vector<void*> YXExampleModel::tablesOfSchema(const std::string& schema) const
{
    std::vector<void*> handles;
    for (const std::unique_ptr<Object>& object : m_objects)
        if (object->kind == Record::Kind::Table && object->schema == schema)
            handles.push_back(object.get());
    return handles;
}

// A linear search that builds each object's qualified name for the comparison. parse calls it once
// per object and per reference, so load time grows with the square of the object count.
YXExampleModel::Object* YXExampleModel::find(const std::string& qualifiedName) const
{
    for (const std::unique_ptr<Object>& object : m_objects)
        if (object->qualifiedName() == qualifiedName)
            return object.get();
    return nullptr;
}

// The handle must be null or the address of a living record, because kind is read through it. The
// cast counts on Record being the sole base, at the start of each record; giving Object virtual
// functions without Record having them would shift that part on common ABIs.
YXExampleModel::Object* YXExampleModel::asObject(void* handle) const
{
    auto* record = static_cast<Record*>(handle);
    return record && record->kind != Record::Kind::Field && record->kind != Record::Kind::ForeignKey
               ? static_cast<Object*>(record)
               : nullptr;
}

YXExampleModel::Field* YXExampleModel::asField(void* handle) const
{
    auto* record = static_cast<Record*>(handle);
    return record && record->kind == Record::Kind::Field ? static_cast<Field*>(record) : nullptr;
}

YXExampleModel::ForeignKey* YXExampleModel::asForeignKey(void* handle) const
{
    auto* record = static_cast<Record*>(handle);
    return record && record->kind == Record::Kind::ForeignKey ? static_cast<ForeignKey*>(record) : nullptr;
}

// A box saves the identifier of its model object and finds it again by it when the document is loaded:
// "schema.name" is stable as long as the model's names are.
std::string YXExampleModel::obtainModelObjectUUID(void* handle)
{
    // Fields and foreign keys get an empty identifier, as asObject turns them away.
    Object* object = asObject(handle);
    return object ? object->qualifiedName() : std::string();
}

// Null when the model no longer has an object of that name, for instance after a rename in the
// JSON.
void* YXExampleModel::obtainModelObjectByUUID(const std::string& identifier) { return find(identifier); }

// Gives the bare name without the schema. A record has exactly one kind, so the order of the tests
// doesn't affect the result.
std::string YXExampleModel::obtainModelObjectName(void* handle)
{
    if (Field* field = asField(handle))
        return field->name;
    if (ForeignKey* key = asForeignKey(handle))
        return key->name;
    Object* object = asObject(handle);
    return object ? object->name : std::string();
}

std::string YXExampleModel::obtainModelObjectSchemaName(void* handle)
{
    Object* object = asObject(handle);
    return object ? object->schema : std::string();
}

bool YXExampleModel::isTable(void* handle)
{
    Object* object = asObject(handle);
    return object && object->kind == Record::Kind::Table;
}

bool YXExampleModel::isView(void* handle)
{
    Object* object = asObject(handle);
    return object && object->kind == Record::Kind::View;
}

bool YXExampleModel::isFunction(void* handle)
{
    Object* object = asObject(handle);
    return object && object->kind == Record::Kind::Function;
}

bool YXExampleModel::isForeignKey(void* handle) { return asForeignKey(handle) != nullptr; }

BH::JsonForwardCompatible::State YXExampleModel::obtainModelObjectCompatibleState(void*)
{
    return BH::JsonForwardCompatible::Compatible;
}

std::string YXExampleModel::obtainModelObjectComment(void* table)
{
    Object* object = asObject(table);
    return object ? object->comment : std::string();
}

std::vector<void*> YXExampleModel::obtainModelFields(void* table)
{
    std::vector<void*> handles;
    if (Object* object = asObject(table))
        for (const std::unique_ptr<Field>& field : object->fields)
            handles.push_back(field.get());
    return handles;
}

// Foreign keys name their fields; the library matches those names against this one.
std::string YXExampleModel::obtainFieldLinkName(void* field) { return obtainModelObjectName(field); }

std::string YXExampleModel::obtainFieldTypeText(void* field)
{
    Field* f = asField(field);
    return f ? f->type : std::string();
}

std::string YXExampleModel::obtainFieldComment(void* field)
{
    Field* f = asField(field);
    return f ? f->comment : std::string();
}

// -1 means either a field outside the key or a handle that is no field.
int YXExampleModel::obtainFieldPrimaryKeyPosition(void* field)
{
    Field* f = asField(field);
    return f ? f->keyPosition : -1;
}

// A field whose JSON lacks "notNull" counts as nullable, even when it is part of the key; a handle
// that is no field gives false.
bool YXExampleModel::isFieldNullable(void* field)
{
    Field* f = asField(field);
    return f && !f->notNull;
}

bool YXExampleModel::isFieldForeignKey(void* field)
{
    Field* f = asField(field);
    return f && f->foreignKey;
}

// A view or function with that qualified name gives null, not a handle of the wrong kind.
void* YXExampleModel::obtainTableByName(const std::string& schema, const std::string& name)
{
    Object* object = find(schema + "." + name);
    return object && object->kind == Record::Kind::Table ? object : nullptr;
}

void* YXExampleModel::obtainViewByName(const std::string& schema, const std::string& name)
{
    Object* object = find(schema + "." + name);
    return object && object->kind == Record::Kind::View ? object : nullptr;
}

// A diagram draws a relation for each foreign key whose two tables it shows.
std::vector<void*> YXExampleModel::obtainRelationsOfTable(void* table)
{
    std::vector<void*> handles;
    if (Object* object = asObject(table))
        for (ForeignKey* key : object->foreignKeys)
            handles.push_back(key);
    return handles;
}

// Returns a list because parse doesn't require key names to be unique, even within one table.
std::vector<void*> YXExampleModel::obtainRelationsByName(void* table, const std::string& name)
{
    std::vector<void*> handles;
    // These handles come straight from the table's key list, so asForeignKey can't return null for
    // them.
    for (void* handle : obtainRelationsOfTable(table))
        if (asForeignKey(handle)->name == name)
            handles.push_back(handle);
    return handles;
}

bool YXExampleModel::isReferencedModelObject(void* table, void* relation)
{
    ForeignKey* key = asForeignKey(relation);
    // referenced is never null in a stored key, so a null handle or a field passed as table can't
    // compare equal.
    return key && key->referenced == asObject(table);
}

std::vector<std::string> YXExampleModel::obtainReferencingFieldNames(void* relation)
{
    ForeignKey* key = asForeignKey(relation);
    return key ? key->fields : std::vector<std::string>();
}

std::vector<std::string> YXExampleModel::obtainReferencedFieldNames(void* relation)
{
    ForeignKey* key = asForeignKey(relation);
    return key ? key->referencedFields : std::vector<std::string>();
}

int YXExampleModel::obtainRelationCardinality(void* relation, bool referencingEnd)
{
    ForeignKey* key = asForeignKey(relation);
    // Index 0 is the referencing end: a key loaded with ["*", "1"] answers 2 for true and 1 for
    // false. The 0 for a foreign handle equals the code of an empty text.
    return key ? key->cardinality[referencingEnd ? 0 : 1] : 0;
}

void* YXExampleModel::obtainReferencingModelObject(void* relation)
{
    ForeignKey* key = asForeignKey(relation);
    return key ? key->table : nullptr;
}

std::pair<std::string, std::string> YXExampleModel::obtainReferencedTableName(void* relation)
{
    ForeignKey* key = asForeignKey(relation);
    // Schema and name stay separate, in the order obtainTableByName takes them.
    return key ? std::make_pair(key->referenced->schema, key->referenced->name) : std::pair<std::string, std::string>();
}

std::string YXExampleModel::obtainViewComment(void* view) { return obtainModelObjectComment(view); }

std::vector<std::pair<std::string, std::string>> YXExampleModel::obtainViewColumns(void* view)
{
    Object* object = asObject(view);
    return object ? object->columns : std::vector<std::pair<std::string, std::string>>();
}

// Asked both ways for every pair of boxes: a view relation joins a view and each object it reads.
bool YXExampleModel::hasRelationBetween(void* user, void* used)
{
    // Only the reads of the first argument are searched, so the answer depends on direction: a
    // view and its table give true, the same pair swapped gives false unless the table's own JSON
    // lists the view.
    Object* view = asObject(user);
    Object* read = asObject(used);
    if (!view || !read)
        return false;
    for (Object* candidate : view->reads)
        if (candidate == read)
            return true;
    return false;
}

// The same answer for every handle, since the model doesn't tell routines apart.
int YXExampleModel::obtainFunctionType(void*) { return 1; }

std::string YXExampleModel::obtainFunctionComment(void* function) { return obtainModelObjectComment(function); }

std::string YXExampleModel::obtainFunctionDataType(void* function)
{
    Object* object = asObject(function);
    return object ? object->returns : std::string();
}

// Each row holds the texts in their JSON order; a handle that is no object gives an empty list.
std::vector<std::vector<std::string>> YXExampleModel::obtainFunctionParameters(void* function)
{
    Object* object = asObject(function);
    return object ? object->parameters : std::vector<std::vector<std::string>>();
}

#include "bh/bh_json_forward_compatible_engine.h"

#include "bh/bh_assert.h"
#include "bh/bh_json.h"
#include "bh/bh_string.h"

#include "bl_json_node.h"
#include "bl_json_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace
{
class UUIDSet;
} // namespace

/// The engine's state of one run; handlers see only its address.
struct STJsonForwardCompatibleContext
{
    void* userData = nullptr;
    bool isLoad = false;
    // A load's: the UUIDs of every record the document holds.
    const UUIDSet* documentUUIDs = nullptr;
};

namespace
{
using BH::JsonForwardCompatible::State;

// Keys of a record and of the forward-compatible data an object keeps.
constexpr std::string_view kTypeID = "TypeID";
constexpr std::string_view kUUID = "UUID";
constexpr std::string_view kMeta = "Meta";
constexpr std::string_view kChildren = "Children";
constexpr std::string_view kKeptKeys = "Keys";
constexpr std::string_view kKeptBlocks = "Blocks";
constexpr std::string_view kKeptRecord = "Record";
constexpr std::string_view kVersion = "_VERSION_";
constexpr std::string_view kObjectVersion = "ObjectVersion";

// key == text for a literal text: a comparison of known length, which the compiler makes a few loads.
template <size_t N> bool isKey(std::string_view key, const char (&text)[N])
{
    return key.size() == N - 1 && std::memcmp(key.data(), text, N - 1) == 0;
}

// What a meta key is to the engine: one of its own, and which of the two versions, or the handler's.
enum class MetaKey : uint8_t
{
    Other,
    Engine,
    Version,       // "_VERSION_"
    ObjectVersion, // "ObjectVersion"
};

inline MetaKey metaKeyOf(std::string_view key)
{
    // By length first, then inline: every record's meta block passes through here.
    auto engineIf = [](bool same) { return same ? MetaKey::Engine : MetaKey::Other; };
    switch (key.size())
    {
    case 6:
        return engineIf(isKey(key, "_META_"));
    case 9:
        return isKey(key, "_VERSION_") ? MetaKey::Version : MetaKey::Other;
    case 10:
        return engineIf(isKey(key, "ObjectName"));
    case 12:
        return engineIf(isKey(key, "ObjectTypeID"));
    case 13:
        if (isKey(key, "ObjectVersion"))
            return MetaKey::ObjectVersion;
        return engineIf(isKey(key, "ResourceUUIDs"));
    case 16:
        return engineIf(isKey(key, "ChildObjectUUIDs"));
    case 21:
        return engineIf(isKey(key, "ObjectTypeDisplayName"));
    default:
        return MetaKey::Other;
    }
}

bool isMetaKeyOfTheEngine(std::string_view key)
{
    return metaKeyOf(key) != MetaKey::Other;
}

bool isRecordKeyOfTheEngine(std::string_view key)
{
    return blSameText(key, kTypeID) || blSameText(key, kUUID) || blSameText(key, kMeta) ||
           blSameText(key, kChildren);
}

// ---- Versions ----

// Compares dotted versions part by part: parts of digits by their numeric value, other parts byte-wise,
// so "17.0.0010" is newer than "17.0.0002" and "18.0" newer than "17.9.9999".
int compareVersions(std::string_view a, std::string_view b)
{
    // Most records carry exactly the versions of their schema.
    if (blSameText(a, b))
        return 0;
    auto nextPart = [](std::string_view& rest)
    {
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        return part;
    };
    auto isDigits = [](std::string_view s)
    { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; };
    while (!a.empty() || !b.empty())
    {
        std::string_view pa = nextPart(a);
        std::string_view pb = nextPart(b);
        int result = 0;
        if (isDigits(pa) && isDigits(pb))
        {
            pa.remove_prefix(std::min(pa.find_first_not_of('0'), pa.size()));
            pb.remove_prefix(std::min(pb.find_first_not_of('0'), pb.size()));
            result = pa.size() != pb.size() ? (pa.size() < pb.size() ? -1 : 1) : pa.compare(pb);
        }
        else
            result = pa.compare(pb);
        if (result != 0)
            return result < 0 ? -1 : 1;
    }
    return 0;
}

// ---- Schemas ----

enum class ValueKind : uint8_t
{
    Any,
    String,
    Integer,
    Number,
    Boolean,
    Array,
    Object,
};

ValueKind kindOfExample(const IBLJsonValue& example)
{
    if (example.isBool())
        return ValueKind::Boolean;
    if (example.isInt64())
        return ValueKind::Integer;
    if (example.isDouble())
        return ValueKind::Number;
    if (example.isArray())
        return ValueKind::Array;
    if (example.isObject())
        return ValueKind::Object;
    if (example.isString())
    {
        std::string_view text = example.asStringView();
        if (text == "_REUSE_TEMPLATE_Double")
            return ValueKind::Number;
        return text.starts_with("_REUSE_TEMPLATE_") ? ValueKind::Object : ValueKind::String;
    }
    return ValueKind::Any;
}

// Stored values are nodes of the loaded document: their kind is read without a call.
bool hasKind(const BLJsonNode& value, ValueKind kind)
{
    using Kind = BLJsonNode::Kind;
    const Kind stored = value.getKind();
    switch (kind)
    {
    case ValueKind::Any:
        return true;
    case ValueKind::String:
        return stored == Kind::String;
    case ValueKind::Integer:
        return stored == Kind::Int;
    case ValueKind::Number:
        return stored == Kind::Int || stored == Kind::Double;
    case ValueKind::Boolean:
        return stored == Kind::Bool;
    case ValueKind::Array:
        return stored == Kind::Array;
    case ValueKind::Object:
        return stored == Kind::Object;
    }
    return false;
}

struct SchemaBlock
{
    std::string version;
    std::vector<std::pair<std::string, ValueKind>> keys;

    const ValueKind* kindOf(std::string_view key) const
    {
        for (const auto& [name, kind] : keys)
            if (blSameText(name, key))
                return &kind;
        return nullptr;
    }
};

struct Schema
{
    std::vector<SchemaBlock> blocks;
    // A version named like one of the engine's record keys shares its member with it: such records are
    // built member by member looking for each key first, all others without looking.
    bool versionIsRecordKey = false;

    bool listsVersion(std::string_view version) const
    {
        for (const SchemaBlock& block : blocks)
            if (blSameText(block.version, version))
                return true;
        return false;
    }
};

// Parses a schema template; false for a text that is not an array of blocks with string versions.
bool parseSchema(const std::string& text, Schema& schema)
{
    BLJson json(text);
    if (json.hasParseError() || !json.isArray())
        return false;
    for (size_t i = 0; i < json.getSize(); ++i)
    {
        const IBLJsonValue* block = json.getElement(i);
        if (!block->isObject())
            return false;
        if (block->getBool("_META_", false))
            continue;
        const IBLJsonValue* version = block->findMember(kVersion);
        if (!version || !version->isString() || version->asStringView().empty())
            return false;
        SchemaBlock parsed;
        parsed.version = version->asString();
        if (schema.listsVersion(parsed.version))
            return false;
        for (size_t k = 0; k < block->getSize(); ++k)
        {
            std::string_view key = block->getMemberName(k);
            if (key == kVersion || key == "_INTERNAL_" || key == "_RESOURCES_")
                continue;
            parsed.keys.emplace_back(std::string(key), kindOfExample(*block->getMemberValue(k)));
        }
        schema.versionIsRecordKey = schema.versionIsRecordKey || isRecordKeyOfTheEngine(parsed.version);
        schema.blocks.push_back(std::move(parsed));
    }
    return !schema.blocks.empty();
}

// Handlers of one kind return the same template text; parse each text once per run.
class SchemaCache
{
public:
    const Schema* find(const std::string& text)
    {
        // A document holds a few kinds, mixed: compare with the texts met last (texts of other kinds
        // mostly differ in length already) before hashing the whole text.
        for (size_t i = 0; i < m_recentCount; ++i)
            if (m_recent[i]->first == text)
            {
                Entry* entry = m_recent[i];
                std::copy_backward(m_recent, m_recent + i, m_recent + i + 1);
                m_recent[0] = entry;
                return &entry->second;
            }
        auto found = m_schemas.find(text);
        if (found == m_schemas.end())
        {
            Schema schema;
            if (!parseSchema(text, schema))
                return nullptr;
            found = m_schemas.emplace(text, std::move(schema)).first;
        }
        m_recentCount = std::min(m_recentCount + 1, kRecent);
        std::copy_backward(m_recent, m_recent + m_recentCount - 1, m_recent + m_recentCount);
        m_recent[0] = &*found;
        return &found->second;
    }

private:
    using Entry = std::pair<const std::string, Schema>;
    static constexpr size_t kRecent = 8;
    std::unordered_map<std::string, Schema> m_schemas;
    // The texts met last, the last first; entries of the map, which never move.
    Entry* m_recent[kRecent] = {};
    size_t m_recentCount = 0;
};

// ---- Base64 ----

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3)
    {
        uint32_t n =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kBase64Alphabet[n >> 18];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    if (i < bytes.size())
    {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size())
            n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kBase64Alphabet[n >> 18];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Strict: groups of four alphabet characters, '=' padding only at the very end.
bool decodeBase64(std::string_view text, std::string& out)
{
    if (text.size() % 4 != 0)
        return false;
    auto valueOf = [](char c) -> int
    {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    out.clear();
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        bool last = i + 4 == text.size();
        int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t n = 0;
        for (int k = 0; k < 4 - padding; ++k)
        {
            int v = valueOf(text[i + k]);
            if (v < 0)
                return false;
            n |= uint32_t(v) << (18 - 6 * k);
        }
        out += char(n >> 16);
        if (padding < 2)
            out += char((n >> 8) & 255);
        if (padding < 1)
            out += char(n & 255);
    }
    return true;
}

// ---- Files ----

bool readRegularFile(const std::string& path, std::string& bytes)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes a new file; whatever exists at the path (a file, a link, anything) is left alone.
void writeNewFile(const std::string& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    size_t written = 0;
    while (written < bytes.size())
    {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += size_t(n);
    }
    bool complete = written == bytes.size();
    if (::close(fd) != 0)
        complete = false;
    if (!complete)
        ::unlink(path.c_str());
}

// ---- Kept data ----

std::unique_ptr<BLJson> parseKept(const IBKJsonForwardCompatible& object)
{
    const std::string& text = object.getForwardCompatibleData();
    if (text.empty())
        return nullptr;
    auto kept = std::make_unique<BLJson>(text);
    if (kept->hasParseError() || !kept->isObject())
        return nullptr;
    return kept;
}

void storeKept(IBKJsonForwardCompatible& object, const BLJson& kept)
{
    object.setForwardCompatibleData(kept.getSize() == 0 ? std::string() : kept.toString());
}

// Copies source without its kChildren member into target, and returns the kept child records.
const IBLJsonValue* copyKeptWithoutChildren(const BLJson& source, BLJson& target)
{
    const IBLJsonValue* children = nullptr;
    for (size_t i = 0; i < source.getSize(); ++i)
    {
        if (source.getMemberName(i) == kChildren)
            children = source.getMemberValue(i);
        else
            target.obtainMember(source.getMemberName(i))->copyFrom(*source.getMemberValue(i));
    }
    return children;
}

// ---- Runs ----

// The UUIDs of one run, as views: an open-addressing table, since a node-based set costs an allocation per
// record and most of a save's time in cache misses. A slot is a 32-bit hash and the index of the view, so
// the table of a large document stays small enough for the cache; views are only read on equal hashes.
class UUIDSet
{
public:
    /// False when the UUID is already in the set.
    bool insert(std::string_view uuid)
    {
        if ((m_views.size() + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        const uint32_t hash = bhHashShortText(uuid);
        for (size_t i = hash & mask;; i = (i + 1) & mask)
        {
            Slot& slot = m_slots[i];
            if (slot.index == 0)
            {
                m_views.push_back(uuid);
                slot = {hash, static_cast<uint32_t>(m_views.size())};
                return true;
            }
            if (slot.hash == hash && blSameText(m_views[slot.index - 1], uuid))
                return false;
        }
    }

    bool contains(std::string_view uuid) const
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        const uint32_t hash = bhHashShortText(uuid);
        for (size_t i = hash & mask;; i = (i + 1) & mask)
        {
            const Slot& slot = m_slots[i];
            if (slot.index == 0)
                return false;
            if (slot.hash == hash && blSameText(m_views[slot.index - 1], uuid))
                return true;
        }
    }

private:
    struct Slot
    {
        uint32_t hash = 0;
        uint32_t index = 0; // one past the view's index; 0 for a free slot
    };

    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 1024 : old.size() * 2, Slot());
        const size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old)
            if (slot.index != 0)
            {
                size_t i = slot.hash & mask;
                while (m_slots[i].index != 0)
                    i = (i + 1) & mask;
                m_slots[i] = slot;
            }
    }

    std::vector<Slot> m_slots;
    std::vector<std::string_view> m_views;
};

// The end of one version block: the end callback, then the resource files with plain names (a name that
// could leave the folder it is written to never travels). addResource(name, path) takes each file.
template <typename AddResource>
void finishBlock(const BKPropertyHandlerCollection* collection, const AddResource& addResource)
{
    if (!collection)
        return;
    if (collection->getEndCallback())
        collection->getEndCallback()();
    if (collection->getResourceFilesCallback())
        for (const auto& [name, path] : collection->getResourceFilesCallback()())
            if (bhIsPlainFileName(name))
                addResource(name, path);
}

// The engine's members of a loaded record, found in one pass over its members. Records are values of a
// parsed document, so they are read as its nodes, without the calls of the value interface.
struct RecordParts
{
    BLJsonNode* record = nullptr;
    BLJsonNode* typeID = nullptr;
    BLJsonNode* uuid = nullptr;
    BLJsonNode* meta = nullptr;
    BLJsonNode* children = nullptr;
    // In the check's list of records (in document order): the index one past this record's subtree,
    // where its next sibling is.
    size_t next = 0;

    explicit RecordParts(const IBLJsonValue& value)
        : record(const_cast<BLJsonNode*>(static_cast<const BLJsonNode*>(&value)))
    {
        const BLJsonNode& node = *record;
        const BLJsonNode::Member* members = node.members();
        for (uint32_t i = 0; members && i < node.count(); ++i)
        {
            const BLJsonNode::Member& member = members[i];
            const std::string_view key(member.key, member.keyLength);
            if (isKey(key, "TypeID"))
                typeID = member.value;
            else if (isKey(key, "UUID"))
                uuid = member.value;
            else if (isKey(key, "Meta"))
                meta = member.value;
            else if (isKey(key, "Children"))
                children = member.value;
            else if (!hasOtherMember)
            {
                hasOtherMember = true;
                firstBlockIndex = i;
            }
        }
    }

    // The first member that is not one of the engine's: where a record we wrote has its first version
    // block.
    uint32_t firstBlockIndex = 0;
    bool hasOtherMember = false;
};

// The member of node named key, looked for from start round to it again: a record we wrote holds its
// version blocks in the schema's order, so each is found at its first comparison. start is moved past
// the member found.
BLJsonNode* findMemberFrom(const BLJsonNode& node, std::string_view key, uint32_t& start)
{
    const BLJsonNode::Member* members = node.members();
    const uint32_t count = members ? node.count() : 0;
    for (uint32_t k = 0, i = start < count ? start : 0; k < count; ++k, i = i + 1 < count ? i + 1 : 0)
        if (blSameText(members[i].key, members[i].keyLength, key.data(), key.size()))
        {
            start = i + 1;
            return members[i].value;
        }
    return nullptr;
}

// What a save run and a load run share: the context handlers see, the schemas, the UUIDs met, the error.
class Run
{
public:
    Run(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, void* userData, bool isLoad)
        : m_factory(factory)
    {
        m_context.userData = userData;
        m_context.isLoad = isLoad;
    }

    const std::string& getError() const { return m_error; }

protected:
    bool fail(std::string message)
    {
        m_error = std::move(message);
        return false;
    }

    IBPJsonForwardCompatibleSaveLoadHandlerFactory* m_factory;
    STJsonForwardCompatibleContext m_context;
    SchemaCache m_schemas;
    // Views into the loaded document or the saved objects, which outlive the run; other texts are kept in
    // m_uuidTexts.
    UUIDSet m_uuids;
    std::deque<std::string> m_uuidTexts;

private:
    std::string m_error;
};

// ---- Save ----

class Saver : public Run
{
public:
    Saver(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, void* userData)
        : Run(factory, userData, false)
    {
    }

    bool run(const std::vector<BH::JsonForwardCompatible::SaveRoot>& roots, std::string& text)
    {
        if (!m_factory)
            return fail("No handler factory.");
        BLJsonArena arena;
        BLJsonNode& document = *BLJsonNode::create(&arena);
        m_text.beginTree(document);
        document.setString("Format", BH::JsonForwardCompatible::kDocumentFormat);
        document.setInt("FormatVersion", BH::JsonForwardCompatible::kDocumentFormatVersion);
        IBLJsonValue* list = document.setArray("Roots");
        for (const BH::JsonForwardCompatible::SaveRoot& root : roots)
        {
            std::unique_ptr<IBPJsonForwardCompatibleSaveHandler> handler(
                m_factory->createSaveHandler(root.handlerType, &m_context, root.object));
            if (!handler)
                return fail("No save handler for handler type " + bhToString(root.handlerType) + ".");
            std::vector<IBKJsonForwardCompatible*> saved;
            if (!saveRecord(*handler, std::string(), asNode(list->appendElement()), saved, true))
                return false;
            handler->onRootDone(saved);
        }
        IBLJsonValue* resources = document.setObject("Resources");
        for (const auto& [name, path] : m_resources)
        {
            std::string bytes;
            if (bhIsPlainFileName(name) && readRegularFile(path, bytes))
                resources->setString(name, encodeBase64(bytes));
        }
        m_text.writeTreeUntil(nullptr);
        text = m_text.take();
        return true;
    }

private:
    // uuid must outlive the run unless copy is set.
    bool claimUUID(std::string_view uuid, std::string_view typeID, bool copy = false)
    {
        if (uuid.empty())
            return fail("An object of kind \"" + std::string(typeID) + "\" has no UUID.");
        if (!m_uuids.insert(copy ? std::string_view(m_uuidTexts.emplace_back(uuid)) : uuid))
            return fail("The UUID \"" + std::string(uuid) + "\" occurs twice.");
        return true;
    }

    // A kept record goes out as it came in; its UUIDs still count against the document's. The object
    // that stands for it may have been given another UUID at load (its own was taken): the record goes
    // out under that one, which its container's reference names.
    bool writeKeptRecord(const IBLJsonValue& kept, IBLJsonValue& record,
                         const IBKJsonForwardCompatible* owner = nullptr)
    {
        const IBLJsonValue* stored = kept.findMember(kUUID);
        const std::string_view storedUUID = stored ? stored->asStringView() : std::string_view();
        const std::string* ownUUID = owner ? &owner->getObjectUUID() : nullptr;
        const bool renamed = ownUUID && !ownUUID->empty() && *ownUUID != storedUUID;
        if (!claimUUIDsOfKeptRecord(kept, renamed ? std::string_view(*ownUUID) : storedUUID))
            return false;
        record.copyFrom(kept);
        if (renamed)
            record.obtainMember(kUUID)->setString(*ownUUID);
        return true;
    }

    bool claimUUIDsOfKeptRecord(const IBLJsonValue& kept, std::string_view uuid)
    {
        const IBLJsonValue* typeID = kept.findMember(kTypeID);
        if (!claimUUID(uuid, typeID ? typeID->asStringView() : std::string_view(), true))
            return false;
        if (const IBLJsonValue* children = kept.findMember(kChildren))
            for (size_t i = 0; i < children->getSize(); ++i)
            {
                const IBLJsonValue* child = children->getElement(i);
                const IBLJsonValue* childUUID = child->findMember(kUUID);
                if (!claimUUIDsOfKeptRecord(*child, childUUID ? childUUID->asStringView() : std::string_view()))
                    return false;
            }
        return true;
    }

    // The document's values are its nodes.
    static BLJsonNode& asNode(IBLJsonValue* value) { return *static_cast<BLJsonNode*>(value); }

    // record is a new element of the document; pairTypeID is the child pair's type ("" for a root, whose
    // type is its meta's).
    // keptOf and parsedKept: an object whose kept data the caller parsed already, and that data (null when
    // it keeps nothing); the data is taken over when the handler's object is that one.
    bool saveRecord(IBPJsonForwardCompatibleSaveHandler& handler, const std::string& pairTypeID,
                    BLJsonNode& record, std::vector<IBKJsonForwardCompatible*>& saved, bool isRoot = false,
                    const IBKJsonForwardCompatible* keptOf = nullptr, std::unique_ptr<BLJson>* parsedKept = nullptr)
    {
        IBKJsonForwardCompatible* object = handler.obtainObject();
        if (!object)
            return fail("A save handler of kind \"" + pairTypeID + "\" has no object.");
        std::unique_ptr<BLJson> kept =
            parsedKept && object == keptOf ? std::move(*parsedKept) : parseKept(*object);
        if (kept)
            if (const IBLJsonValue* keptRecord = kept->findMember(kKeptRecord))
            {
                saved.push_back(object);
                return writeKeptRecord(*keptRecord, record, object);
            }

        STJsonForwardCompatibleObjectMeta meta = handler.obtainObjectMeta();
        const std::string& typeID = pairTypeID.empty() ? meta.objectTypeID : pairTypeID;
        if (typeID.empty())
            return fail("An object has no type identifier.");
        const std::string& uuid = object->getObjectUUID();
        if (!claimUUID(uuid, typeID))
            return false;
        const Schema* schema = m_schemas.find(handler.obtainJsonSchema());
        if (!schema)
            return fail("The schema of kind \"" + typeID + "\" is not valid.");
        saved.push_back(object);

        // The record's keys are new to it unless a version shares one.
        auto member = [&record, schema](std::string_view key) -> BLJsonNode*
        { return schema->versionIsRecordKey ? &asNode(record.obtainMember(key)) : record.appendNewMember(key); };
        member(kTypeID)->setString(typeID);
        member(kUUID)->setString(uuid);
        BLJsonNode* metaValue = member(kMeta);
        metaValue->setObject();
        IBLJsonValue* resourceList = nullptr;
        IBLJsonValue* childUUIDs = nullptr;
        writeMeta(*metaValue, meta, *schema, kept ? kept->findMember(kMeta) : nullptr, resourceList, childUUIDs);

        std::set<std::string> resourceNames;
        const IBLJsonValue* keptKeys = kept ? kept->findMember(kKeptKeys) : nullptr;
        for (const SchemaBlock& block : schema->blocks)
        {
            BLJsonNode* value = member(block.version);
            value->setObject();
            writeBlock(handler, block, *value, keptKeys ? keptKeys->findMember(block.version) : nullptr,
                       resourceNames);
        }
        if (const IBLJsonValue* keptBlocks = kept ? kept->findMember(kKeptBlocks) : nullptr)
            for (size_t i = 0; i < keptBlocks->getSize(); ++i)
            {
                std::string_view version = keptBlocks->getMemberName(i);
                if (!schema->listsVersion(version) && !isRecordKeyOfTheEngine(version))
                    record.obtainMember(version)->copyFrom(*keptBlocks->getMemberValue(i));
            }

        for (const std::string& name : resourceNames)
            resourceList->appendElement()->setString(name);

        BLJsonNode* children = member(kChildren);
        children->setArray();
        std::vector<BHJsonForwardCompatibleChildPair> pairs = handler.obtainChildObjectPairs();
        const IBLJsonValue* keptChildren = kept ? kept->findMember(kChildren) : nullptr;
        // The UUIDs first, so that the record is complete but for its children (an object without one
        // ends the save below).
        for (const BHJsonForwardCompatibleChildPair& pair : pairs)
        {
            if (!pair.first)
                break;
            childUUIDs->appendElement()->setString(pair.first->getObjectUUID());
        }
        if (keptChildren)
            for (size_t i = 0; i < keptChildren->getSize(); ++i)
            {
                const IBLJsonValue* keptChild = keptChildren->getElement(i);
                childUUIDs->appendElement()->setString(keptChild->getString(kUUID, std::string()));
            }
        // The document is written as it is built, up to each root's children; each child is built in the
        // small scratch arena and written at once: the tree of a whole document would have left the cache
        // before it is written. A root's "Children" stays empty in the tree. (A version named "Children"
        // shares that member: such roots keep their children in the tree.)
        const bool writeOut = isRoot && !schema->versionIsRecordKey;
        if (writeOut)
        {
            const bool reached = m_text.writeTreeUntil(children);
            bhAssert(reached);
        }
        bool first = true;
        auto childRecord = [&]() -> BLJsonNode&
        { return writeOut ? *BLJsonNode::create(&m_scratch) : asNode(children->appendElement()); };
        auto childDone = [&](const BLJsonNode& child)
        {
            if (!writeOut)
                return;
            if (!first)
                m_text.appendByte(',');
            first = false;
            m_text.append(child);
            // The keys stay: the next children repeat them.
            if (m_scratch.heldBytes() > kScratchBytes)
                m_scratch.clearValues();
        };
        for (BHJsonForwardCompatibleChildPair& pair : pairs)
        {
            BLJsonNode& child = childRecord();
            if (!saveChild(handler, pair, child, saved))
                return false;
            childDone(child);
        }
        if (keptChildren)
            for (size_t i = 0; i < keptChildren->getSize(); ++i)
            {
                BLJsonNode& child = childRecord();
                if (!writeKeptRecord(*keptChildren->getElement(i), child))
                    return false;
                childDone(child);
            }
        handler.onDone(&record);
        return true;
    }

    bool saveChild(IBPJsonForwardCompatibleSaveHandler& parent, BHJsonForwardCompatibleChildPair& pair,
                   BLJsonNode& record, std::vector<IBKJsonForwardCompatible*>& saved)
    {
        if (!pair.first)
            return fail("A child of kind \"" + pair.second + "\" has no object.");
        // An object that stands for a record of an unknown kind is that record; no handler knows it.
        std::unique_ptr<BLJson> kept = parseKept(*pair.first);
        if (kept)
            if (const IBLJsonValue* keptRecord = kept->findMember(kKeptRecord))
            {
                saved.push_back(pair.first);
                return writeKeptRecord(*keptRecord, record, pair.first);
            }
        std::unique_ptr<IBPJsonForwardCompatibleSaveHandler> handler(
            parent.createChildObjectSaveHandler(pair));
        if (!handler)
            return fail("No save handler for a child of kind \"" + pair.second + "\".");
        // The data parsed here serves the record too: an object's kept data is parsed once per save.
        return saveRecord(*handler, pair.second, record, saved, false, pair.first, &kept);
    }

    // meta is a new, empty object; resourceList and childUUIDs are set to its two lists.
    void writeMeta(BLJsonNode& meta, const STJsonForwardCompatibleObjectMeta& texts, const Schema& schema,
                   const IBLJsonValue* keptMeta, IBLJsonValue*& resourceList, IBLJsonValue*& childUUIDs)
    {
        // A record loaded from a newer version keeps claiming that version, so that this version's
        // re-save does not pass for a complete old record.
        auto versionOf = [&](std::string_view key, const std::string& own) -> std::string_view
        {
            const IBLJsonValue* stored = keptMeta ? keptMeta->findMember(key) : nullptr;
            if (stored && stored->isString() && compareVersions(stored->asStringView(), own) > 0)
                return stored->asStringView();
            return own;
        };
        meta.appendNewMember("_META_")->setBool(true);
        meta.appendNewMember(kVersion)->setString(versionOf(kVersion, schema.blocks.front().version));
        meta.appendNewMember(kObjectVersion)->setString(versionOf(kObjectVersion, schema.blocks.back().version));
        meta.appendNewMember("ObjectName")->setString(texts.objectName);
        meta.appendNewMember("ObjectTypeID")->setString(texts.objectTypeID);
        meta.appendNewMember("ObjectTypeDisplayName")->setString(texts.objectTypeDisplayName);
        resourceList = meta.appendNewMember("ResourceUUIDs");
        resourceList->setArray();
        childUUIDs = meta.appendNewMember("ChildObjectUUIDs");
        childUUIDs->setArray();
        // The kept keys are unique and none is one of the engine's.
        if (keptMeta)
            for (size_t i = 0; i < keptMeta->getSize(); ++i)
                if (!isMetaKeyOfTheEngine(keptMeta->getMemberName(i)))
                    meta.appendNewMember(keptMeta->getMemberName(i))->copyFrom(*keptMeta->getMemberValue(i));
    }

    // value is a new, empty object. The schema's keys are unique and a writer reaches only its own member.
    void writeBlock(IBPJsonForwardCompatibleSaveHandler& handler, const SchemaBlock& block, BLJsonNode& value,
                    const IBLJsonValue* keptKeys, std::set<std::string>& resourceNames)
    {
        std::unique_ptr<BKPropertyHandlerCollection> collection(
            handler.obtainSavePropertyHandlerCollection(block.version));
        if (collection && collection->getBeginCallback())
            collection->getBeginCallback()();
        if (collection)
            for (const auto& [name, kind] : block.keys)
                if (const BKPropertyHandlerCollection::SaveHandler& writer =
                        collection->obtainSavePropertyHandler(name))
                    writer(value.appendNewMember(name));
        // Kept keys fill only what this version left unwritten: a key it writes now is its own.
        if (keptKeys)
            for (size_t i = 0; i < keptKeys->getSize(); ++i)
                if (!value.findNode(keptKeys->getMemberName(i)))
                    value.appendNewMember(keptKeys->getMemberName(i))->copyFrom(*keptKeys->getMemberValue(i));
        finishBlock(collection.get(),
                    [&](const std::string& name, const std::string& path)
                    {
                        resourceNames.insert(name);
                        m_resources.emplace(name, path);
                    });
    }

    // Large enough for most records with their children, small enough to stay in the cache.
    static constexpr size_t kScratchBytes = size_t(1) << 17;

    std::map<std::string, std::string> m_resources;
    // The document's text, written while the document is built.
    BLJsonCompactText m_text;
    BLJsonArena m_scratch;
};

// ---- Load ----

// What one record keeps. Most records keep nothing: the document is made on first use.
struct KeptData
{
    std::unique_ptr<BLJson> document;

    BLJson& operator()()
    {
        if (!document)
            document = std::make_unique<BLJson>();
        return *document;
    }
};

class Loader : public Run
{
public:
    Loader(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, void* userData)
        : Run(factory, userData, true)
    {
        // Filled before any handler is asked (checkDocument).
        m_context.documentUUIDs = &m_uuids;
    }

    ~Loader()
    {
        // Whatever is still the engine's when the run ends was not handed over: a failed load.
        for (IBKJsonForwardCompatible* object : m_owned)
            delete object;
    }

    void setTakenOutside(std::function<bool(std::string_view, bool)> isTakenOutside)
    {
        m_isTakenOutside = std::move(isTakenOutside);
    }

    bool run(std::string_view text, const std::function<int(const std::string&)>& handlerTypeOf,
             std::vector<BH::JsonForwardCompatible::LoadedRoot>& roots)
    {
        if (!m_factory)
            return fail("No handler factory.");
        BLJson document(text);
        IBLJsonValue* list = nullptr;
        if (!checkDocument(document, list))
            return false;

        // Every root's handler first: a kind without one refuses the document before anything loads.
        std::vector<BH::JsonForwardCompatible::LoadedRoot> loaded;
        std::vector<std::unique_ptr<IBPJsonForwardCompatibleLoadHandler>> handlers;
        for (size_t i = 0; i < list->getSize(); ++i)
        {
            BH::JsonForwardCompatible::LoadedRoot root;
            root.typeID = list->getElement(i)->getString(kTypeID, std::string());
            root.handlerType = handlerTypeOf ? handlerTypeOf(root.typeID) : 0;
            if (root.handlerType == 0)
                return fail("Unknown root kind \"" + root.typeID + "\".");
            handlers.emplace_back(m_factory->createLoadHandler(root.handlerType, &m_context, nullptr));
            if (!handlers.back())
                return fail("No load handler for the root kind \"" + root.typeID + "\".");
            loaded.push_back(std::move(root));
        }
        // The roots' records: the first is the list's first; each next one follows the subtree before it.
        size_t rootIndex = 0;
        for (size_t i = 0; i < loaded.size(); rootIndex = m_records[rootIndex].next, ++i)
        {
            BHJsonForwardCompatibleChildren children;
            if (!loadRecord(*handlers[i], rootIndex, loaded[i].typeID, loaded[i].object, children))
                return false;
            loaded[i].created =
                std::find(m_owned.begin(), m_owned.end(), loaded[i].object) != m_owned.end();
            handlers[i]->onRootDone(loaded[i].object, children);
        }
        handlers.clear();

        for (const auto& [name, path] : m_resourcePaths)
        {
            auto bytes = m_resourceBytes.find(name);
            if (bytes != m_resourceBytes.end())
                writeNewFile(path, bytes->second);
        }
        m_owned.clear();
        roots = std::move(loaded);
        return true;
    }

private:
    // Everything a handler could trip over is checked here, before any handler is asked.
    bool checkDocument(BLJson& document, IBLJsonValue*& roots)
    {
        if (document.hasParseError())
            return fail("The document is not valid JSON: " + document.getParseErrorMessage());
        if (!document.isObject() ||
            document.getString("Format", std::string()) != BH::JsonForwardCompatible::kDocumentFormat)
            return fail("The document is not a forward-compatible document.");
        const IBLJsonValue* formatVersion = document.findMember("FormatVersion");
        if (!formatVersion || !formatVersion->isInt64() || formatVersion->asInt64() < 1)
            return fail("The document has no valid format version.");
        if (formatVersion->asInt64() > BH::JsonForwardCompatible::kDocumentFormatVersion)
            return fail("The document's format version " + bhToString(formatVersion->asInt64()) +
                        " is newer than this version reads.");
        roots = document.findMember("Roots");
        if (!roots || !roots->isArray())
            return fail("\"Roots\" is not an array.");
        for (size_t i = 0; i < roots->getSize(); ++i)
            if (!checkRecord(*roots->getElement(i), true))
                return false;
        if (const IBLJsonValue* resources = document.findMember("Resources"))
        {
            if (!resources->isObject())
                return fail("\"Resources\" is not an object.");
            for (size_t i = 0; i < resources->getSize(); ++i)
            {
                std::string name(resources->getMemberName(i));
                const IBLJsonValue* value = resources->getMemberValue(i);
                std::string bytes;
                if (!value->isString() || !decodeBase64(value->asStringView(), bytes))
                    return fail("The resource \"" + name + "\" is not base64 text.");
                // A name that could leave the folder it is written to is never written.
                if (bhIsPlainFileName(name))
                    m_resourceBytes.emplace(std::move(name), std::move(bytes));
            }
        }
        return true;
    }

    bool checkRecord(const IBLJsonValue& record, bool root = false)
    {
        if (!record.isObject())
            return fail("A record is not an object.");
        // The load reads the parts from here rather than searching the record's members again.
        const size_t index = m_records.size();
        const RecordParts parts = m_records.emplace_back(record);
        const BLJsonNode* typeID = parts.typeID;
        if (!typeID || !typeID->isString() || typeID->count() == 0)
            return fail("A record has no type identifier.");
        const BLJsonNode* uuidValue = parts.uuid;
        if (!uuidValue || !uuidValue->isString() || uuidValue->count() == 0)
            return fail("A record of kind \"" + typeID->asString() + "\" has no UUID.");
        // The document outlives the run: its texts can be held as views.
        std::string_view uuid = uuidValue->rawString();
        if (!m_uuids.insert(uuid) || (m_isTakenOutside && m_isTakenOutside(uuid, root)))
            return fail("The UUID \"" + std::string(uuid) + "\" occurs twice.");
        if (parts.meta && !parts.meta->isObject())
            return fail("The meta block of \"" + std::string(uuid) + "\" is not an object.");
        const BLJsonNode* children = parts.children;
        if (children && !children->isArray())
            return fail("The children of \"" + std::string(uuid) + "\" are not an array.");
        for (uint32_t i = 0; children && i < children->count(); ++i)
            if (!checkRecord(*children->elements()[i]))
                return false;
        m_records[index].next = m_records.size();
        return true;
    }

    // index: the record's place in m_records.
    bool loadRecord(IBPJsonForwardCompatibleLoadHandler& handler, size_t index, std::string_view typeID,
                    IBKJsonForwardCompatible*& object, BHJsonForwardCompatibleChildren& children)
    {
        const RecordParts& parts = m_records[index];
        IBLJsonValue& record = *parts.record;
        object = handler.obtainExistingObject();
        if (!object)
        {
            object = handler.createObject();
            if (!object)
                return fail("The handler of kind \"" + std::string(typeID) + "\" made no object.");
            m_owned.push_back(object);
        }
        // One text reused for every record: the UUID reaches the object without a temporary copy.
        m_uuidText.assign(parts.uuid->rawString());
        object->setObjectUUID(m_uuidText);
        const Schema* schema = m_schemas.find(handler.obtainJsonSchema());
        if (!schema)
            return fail("The schema of kind \"" + std::string(typeID) + "\" is not valid.");

        // Most records keep nothing: the kept document is made on first use.
        KeptData kept;
        std::unique_ptr<BLJson>& keptDocument = kept.document;
        State state = BH::JsonForwardCompatible::Compatible;
        if (parts.meta)
        {
            readMeta(*parts.meta, *schema, kept, state);
            const IBLJsonValue* name = static_cast<const IBLJsonValue*>(parts.meta)->findMember("ObjectName");
            if (name && name->isString())
                handler.loadObjectName(object, name->asStringView());
        }
        const auto& node = static_cast<const BLJsonNode&>(record);
        // Members are unique: when the engine's and the schema's account for all, none is left to keep.
        uint32_t known = (parts.typeID != nullptr) + (parts.uuid != nullptr) + (parts.meta != nullptr) +
                         (parts.children != nullptr);
        uint32_t nextMember = parts.firstBlockIndex;
        for (const SchemaBlock& block : schema->blocks)
        {
            BLJsonNode* stored = findMemberFrom(node, block.version, nextMember);
            known += stored != nullptr;
            readBlock(handler, object, block, stored, kept);
        }
        if (known != node.count())
            for (size_t i = 0; i < record.getSize(); ++i)
            {
                std::string_view name = record.getMemberName(i);
                if (!isRecordKeyOfTheEngine(name) && !schema->listsVersion(name))
                    kept().obtainMember(kKeptBlocks)->obtainMember(name)->copyFrom(*record.getMemberValue(i));
            }
        if (state != BH::JsonForwardCompatible::Incompatible && keptDocument)
            state = BH::JsonForwardCompatible::PartiallyCompatible;

        // The objects made for this record's children follow it in m_owned; their parents' onDone took
        // the grandchildren out already.
        const size_t firstChild = m_owned.size();
        const BLJsonNode* list = parts.children;
        if (list && list->count() > 0)
            children.reserve(list->count());
        // The children's records follow this one in m_records, each after the subtree of the one before.
        size_t childIndex = index + 1;
        if (list)
            for (uint32_t i = 0; i < list->count(); childIndex = m_records[childIndex].next, ++i)
            {
                BLJsonNode* child = m_records[childIndex].record;
                // The document outlives the run: the children list views its texts. The handler is asked
                // with a text the run reuses, which is only read during the call.
                const std::string_view childType = m_records[childIndex].typeID->rawString();
                // Siblings are mostly of a few kinds in runs: the text is only set anew for another kind.
                if (!blSameText(m_typeText, childType))
                    m_typeText.assign(childType);
                std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> childHandler(
                    handler.createChildObjectLoadHandler(m_typeText));
                if (!childHandler)
                {
                    // No handler in this version: the record waits in its parent for the next save.
                    kept().obtainMember(kChildren)->appendElement()->copyFrom(*child);
                    continue;
                }
                IBKJsonForwardCompatible* childObject = nullptr;
                BHJsonForwardCompatibleChildren grandChildren;
                if (!loadRecord(*childHandler, childIndex, childType, childObject, grandChildren))
                    return false;
                children.emplace_back(childType, childObject);
            }

        object->setCompatibleState(state);
        if (keptDocument)
            storeKept(*object, *keptDocument);
        else if (!object->getForwardCompatibleData().empty())
            object->setForwardCompatibleData(std::string());
        handler.onDone(object, children);
        m_owned.resize(firstChild);
        return true;
    }

    void readMeta(const IBLJsonValue& meta, const Schema& schema, KeptData& kept,
                  State& state)
    {
        const auto& node = static_cast<const BLJsonNode&>(meta);
        const BLJsonNode::Member* members = node.members();
        const std::string_view newest = schema.blocks.back().version;
        for (uint32_t i = 0; members && i < node.count(); ++i)
        {
            const std::string_view key(members[i].key, members[i].keyLength);
            const BLJsonNode* value = members[i].value;
            const MetaKey kind = metaKeyOf(key);
            bool keep = kind == MetaKey::Other;
            const bool isVersion = kind == MetaKey::Version;
            if (isVersion || kind == MetaKey::ObjectVersion)
            {
                // Mostly the handler's newest version itself: equal texts are not newer.
                keep = value->isString() && !blSameText(value->rawString(), newest) &&
                       compareVersions(value->rawString(), newest) > 0;
                // The oldest version a reader must know is newer than any this handler knows.
                if (keep && isVersion)
                    state = BH::JsonForwardCompatible::Incompatible;
            }
            if (keep)
                kept().obtainMember(kMeta)->obtainMember(key)->copyFrom(*value);
        }
    }

    void readBlock(IBPJsonForwardCompatibleLoadHandler& handler, IBKJsonForwardCompatible* object,
                   const SchemaBlock& block, IBLJsonValue* stored, KeptData& kept)
    {
        if (!stored || !stored->isObject())
        {
            handler.setupDefaultValues(object, block.version);
            return;
        }
        auto keep = [&](std::string_view key, const IBLJsonValue& value)
        { kept().obtainMember(kKeptKeys)->obtainMember(block.version)->obtainMember(key)->copyFrom(value); };
        std::unique_ptr<BKPropertyHandlerCollection> collection(
            handler.obtainLoadPropertyHandlerCollection(object, block.version));
        if (collection && collection->getBeginCallback())
            collection->getBeginCallback()();
        // A block written by the same version holds the schema's keys in the schema's order: each key is
        // looked for where the previous one was found first.
        const auto& node = static_cast<const BLJsonNode&>(*stored);
        const BLJsonNode::Member* members = node.members();
        const size_t storedCount = node.count();
        size_t next = 0;
        size_t found = 0;
        for (const auto& [key, kind] : block.keys)
        {
            // Keys are unique: once every stored key was found, the schema's other keys are absent.
            if (found == storedCount)
                break;
            BLJsonNode* value = nullptr;
            if (next < storedCount &&
                blSameText(members[next].key, members[next].keyLength, key.data(), key.size()))
                value = members[next++].value;
            else
                value = node.findNode(key);
            if (!value)
                continue;
            ++found;
            if (!hasKind(*value, kind))
                keep(key, *value);
            else if (collection)
                if (const BKPropertyHandlerCollection::LoadHandler& reader =
                        collection->obtainLoadPropertyHandler(key))
                    reader(value);
        }
        // Keys are unique in both: when every stored key was a schema key there is nothing unknown.
        if (found != storedCount)
            for (size_t i = 0; i < storedCount; ++i)
                if (!block.kindOf(stored->getMemberName(i)))
                    keep(stored->getMemberName(i), *stored->getMemberValue(i));
        finishBlock(collection.get(), [&](const std::string& name, const std::string& path)
                    { m_resourcePaths.emplace(name, path); });
    }

    // Every record of the document in document order (a record, then its children's subtrees), as the
    // check found them.
    std::vector<RecordParts> m_records;
    // What the engine made and no parent adopted yet, in the order made.
    std::vector<IBKJsonForwardCompatible*> m_owned;
    // UUIDs held outside the document (its caller's): a record carrying one is refused.
    std::function<bool(std::string_view, bool)> m_isTakenOutside;
    std::string m_uuidText;
    std::string m_typeText;
    std::map<std::string, std::string> m_resourcePaths;
    std::unordered_map<std::string, std::string> m_resourceBytes;
};
} // namespace

namespace BH
{
namespace JsonForwardCompatible
{
bool saveDocument(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, const std::vector<SaveRoot>& roots,
                  std::string& text, std::string* errorMessage, void* userData)
{
    Saver saver(factory, userData);
    bool saved = saver.run(roots, text);
    if (errorMessage)
        *errorMessage = saved ? std::string() : saver.getError();
    return saved;
}

bool loadDocument(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, std::string_view text,
                  const std::function<int(const std::string&)>& handlerTypeOf, std::vector<LoadedRoot>& roots,
                  std::string* errorMessage, void* userData,
                  const std::function<bool(std::string_view uuid, bool root)>& isTakenOutside)
{
    roots.clear();
    Loader loader(factory, userData);
    loader.setTakenOutside(isTakenOutside);
    bool loaded = loader.run(text, handlerTypeOf, roots);
    if (errorMessage)
        *errorMessage = loaded ? std::string() : loader.getError();
    return loaded;
}

void* obtainContextUserData(const STJsonForwardCompatibleContext* context)
{
    return context ? context->userData : nullptr;
}

bool isLoadContext(const STJsonForwardCompatibleContext* context)
{
    return context && context->isLoad;
}

bool isUUIDOfLoadedDocument(const STJsonForwardCompatibleContext* context, std::string_view uuid)
{
    return context && context->documentUUIDs && context->documentUUIDs->contains(uuid);
}
} // namespace JsonForwardCompatible
} // namespace BH

size_t bhJsonForwardCompatibleDistributeKeptRecords(
    IBKJsonForwardCompatible* parent,
    const std::function<IBKJsonForwardCompatible*(const std::string&)>& targetOf)
{
    if (!parent)
        return 0;
    std::unique_ptr<BLJson> kept = parseKept(*parent);
    if (!kept || !kept->findMember(kChildren))
        return 0;
    // One pass over the records, however many placeholders take one.
    BLJson remaining;
    const IBLJsonValue* children = copyKeptWithoutChildren(*kept, remaining);
    size_t moved = 0;
    for (size_t i = 0; i < children->getSize(); ++i)
    {
        const IBLJsonValue* child = children->getElement(i);
        IBKJsonForwardCompatible* target =
            targetOf ? targetOf(child->getString(kUUID, std::string())) : nullptr;
        if (!target)
            continue;
        BLJson taken;
        taken.obtainMember(kKeptRecord)->copyFrom(*child);
        storeKept(*target, taken);
        ++moved;
    }
    storeKept(*parent, remaining);
    return moved;
}

std::string bhJsonForwardCompatibleKeptRecordTypeID(const IBKJsonForwardCompatible* object)
{
    if (!object)
        return std::string();
    std::unique_ptr<BLJson> kept = parseKept(*object);
    const IBLJsonValue* record = kept ? kept->findMember(kKeptRecord) : nullptr;
    return record ? record->getString(kTypeID, std::string()) : std::string();
}

bool bhIsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

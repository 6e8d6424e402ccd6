#pragma once

#include "bh/bh_json.h"
#include "bl_json_arena.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

/// The concrete JSON value. Every node, key, string and child array lives in its document's arena, so nodes
/// are never destroyed one by one: replacing a subtree only detaches it.
class BLJsonNode final : public IBLJsonValue
{
public:
    enum class Kind : uint8_t
    {
        Null,
        Bool,
        Int,
        Double,
        String,
        Array,
        Object,
    };

    struct Member
    {
        const char* key;
        BLJsonNode* value;
        uint32_t keyLength;
        // The key is known to need no escape in JSON text (false: not known), so the writer copies it.
        bool plainKey;
    };

    explicit BLJsonNode(BLJsonArena* arena) : m_arena(arena) {}

    /// A new null node in arena.
    static BLJsonNode* create(BLJsonArena* arena);

    Kind getKind() const { return m_kind; }
    BLJsonArena* getArena() const { return m_arena; }

    bool isNull() const override { return m_kind == Kind::Null; }
    bool isBool() const override { return m_kind == Kind::Bool; }
    bool isInt() const override;
    bool isInt64() const override { return m_kind == Kind::Int; }
    bool isDouble() const override { return m_kind == Kind::Double; }
    bool isString() const override { return m_kind == Kind::String; }
    bool isArray() const override { return m_kind == Kind::Array; }
    bool isObject() const override { return m_kind == Kind::Object; }

    IBLJsonValue* findMember(std::string_view key) override;
    const IBLJsonValue* findMember(std::string_view key) const override;
    IBLJsonValue* getElement(size_t index) override { return elementNode(index); }
    const IBLJsonValue* getElement(size_t index) const override { return elementNode(index); }
    size_t getSize() const override;
    std::string_view getMemberName(size_t index) const override;
    IBLJsonValue* getMemberValue(size_t index) override { return memberNode(index); }
    const IBLJsonValue* getMemberValue(size_t index) const override { return memberNode(index); }

    std::string asString() const override { return std::string(asStringView()); }
    std::string_view asStringView() const override;
    int asInt() const override;
    int64_t asInt64() const override;
    double asDouble() const override;
    bool asBool() const override { return m_kind == Kind::Bool && m_value.boolean; }

    IBLJsonValue* obtainMember(std::string_view key) override;
    IBLJsonValue* appendMember(std::string_view key) override;
    IBLJsonValue* appendElement() override;
    bool removeMember(std::string_view key) override;

    void setNull() override { m_kind = Kind::Null; }
    void setObject() override;
    void setArray() override;
    void setBool(bool value) override;
    void setInt(int value) override { setInt64(value); }
    void setInt64(int64_t value) override;
    void setDouble(double value) override;
    void setString(std::string_view value) override;
    void copyFrom(const IBLJsonValue& other) override;
    std::string toString(bool pretty = false) const override;

    using IBLJsonValue::setArray;
    using IBLJsonValue::setBool;
    using IBLJsonValue::setDouble;
    using IBLJsonValue::setInt;
    using IBLJsonValue::setInt64;
    using IBLJsonValue::setNull;
    using IBLJsonValue::setObject;
    using IBLJsonValue::setString;

    // Direct access for the parser, the writer and copies (no checks beyond the kind).
    BLJsonNode* findNode(std::string_view key) const;
    BLJsonNode* elementNode(size_t index) const;
    BLJsonNode* memberNode(size_t index) const;
    const Member* members() const { return m_kind == Kind::Object ? m_value.members : nullptr; }
    BLJsonNode* const* elements() const { return m_kind == Kind::Array ? m_value.elements : nullptr; }
    uint32_t count() const { return m_count; }
    int64_t rawInt() const { return m_value.integer; }
    double rawDouble() const { return m_value.number; }
    /// A string's text, count() bytes.
    const char* rawText() const { return m_value.text; }
    /// The text of a string node, without the call of asStringView.
    std::string_view rawString() const { return std::string_view(m_value.text, m_count); }

    /// appendMember, as a node: for the engine's own builders.
    BLJsonNode* appendNewMember(std::string_view key);

    /// Takes ownership of an arena array of count members (keys already unique) or elements.
    void adoptMembers(Member* members, uint32_t count);
    void adoptElements(BLJsonNode** elements, uint32_t count);
    /// Stores a string that already lives in the arena and is valid UTF-8.
    void adoptString(const char* text, uint32_t length);
    /// Takes over the content of other (a node of the same arena); other is left as it was.
    void takeContent(const BLJsonNode& other);

private:
    /// The member named key; null when there is none or this is not an object. Defined, and used, in
    /// the node's own source only: each way in to a member search is a single call.
    inline const Member* findMemberEntry(std::string_view key) const;

    /// Allocated slots of a container. Not stored, which keeps a node at 32 bytes: an array handed over
    /// whole (parsed, copied) holds exactly count slots; one grown slot by slot holds a power of two of at
    /// least 4, so the smallest such power at or above count is never more than it holds.
    uint32_t capacity() const
    {
        if (m_exact)
            return m_count;
        return m_count == 0 ? 0 : std::bit_ceil(std::max<uint32_t>(m_count, 4));
    }
    /// Makes room for one more slot in a full container array. Grows to a power of two; the old array stays
    /// in the arena (nodes themselves never move).
    template <typename T> void growIfFull(T*& array);

    BLJsonArena* m_arena;
    union
    {
        bool boolean;
        int64_t integer;
        double number;
        const char* text;
        BLJsonNode** elements;
        Member* members;
    } m_value{};
    uint32_t m_count = 0; // string length, element count or member count
    Kind m_kind = Kind::Null;
    bool m_exact = false; // a container array of exactly m_count slots
    // Where the next member search starts: one past the last member found. Readers ask for the keys of
    // a block in the order they were written, so most searches end at their first comparison.
    mutable uint16_t m_searchStart = 0;
};

static_assert(sizeof(BLJsonNode) <= 32, "a parsed document holds one node per value");

/// Text s as valid UTF-8: s itself when it already is, else a copy with every invalid sequence replaced by
/// U+FFFD. Returns false (and leaves out untouched) when s is valid.
bool blJsonRepairUtf8(std::string_view s, std::string& out);
/// Length of the longest prefix of s that is valid UTF-8 (s.size() when all of s is).
size_t blJsonValidUtf8Prefix(std::string_view s);

inline BLJsonNode* BLJsonNode::create(BLJsonArena* arena)
{
    return new (arena->allocate(sizeof(BLJsonNode), alignof(BLJsonNode))) BLJsonNode(arena);
}

inline void BLJsonNode::setBool(bool value)
{
    m_kind = Kind::Bool;
    m_count = 0;
    m_exact = false;
    m_value.integer = 0;
    m_value.boolean = value;
}

inline void BLJsonNode::setInt64(int64_t value)
{
    m_kind = Kind::Int;
    m_count = 0;
    m_exact = false;
    m_value.integer = value;
}

inline void BLJsonNode::setDouble(double value)
{
    m_kind = Kind::Double;
    m_count = 0;
    m_exact = false;
    m_value.number = value;
}

inline void BLJsonNode::adoptMembers(Member* members, uint32_t count)
{
    m_kind = Kind::Object;
    m_value.members = members;
    m_count = count;
    m_exact = true;
}

inline void BLJsonNode::adoptElements(BLJsonNode** elements, uint32_t count)
{
    m_kind = Kind::Array;
    m_value.elements = elements;
    m_count = count;
    m_exact = true;
}

inline void BLJsonNode::adoptString(const char* text, uint32_t length)
{
    m_kind = Kind::String;
    m_value.text = text;
    m_count = length;
    m_exact = false;
}

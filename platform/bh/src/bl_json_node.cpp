#include "bl_json_node.h"

#include "bl_json_writer.h"

#include "bh/bh_assert.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace
{
const char kEmpty[] = "";

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view s, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80)
        return 1;
    size_t length;
    uint32_t min;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0)
    {
        length = 2;
        min = 0x80;
        cp = c & 0x1F;
    }
    else if ((c & 0xF0) == 0xE0)
    {
        length = 3;
        min = 0x800;
        cp = c & 0x0F;
    }
    else if ((c & 0xF8) == 0xF0)
    {
        length = 4;
        min = 0x10000;
        cp = c & 0x07;
    }
    else
        return 0;
    if (s.size() - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k)
    {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

uint32_t checkedCount(size_t n)
{
    // Sizes are 32-bit like RapidJSON's; nothing a diagram stores comes near it.
    bhAssert(n <= std::numeric_limits<uint32_t>::max());
    return static_cast<uint32_t>(n);
}

bool isAscii(std::string_view s)
{
    // Words or half words whose high bits are gathered, the last one overlapping the one before: most texts
    // are short, and a loop over their last bytes would cost more than the rest.
    const char* p = s.data();
    const size_t n = s.size();
    if (n >= 8)
    {
        uint64_t bits = 0;
        uint64_t word;
        for (size_t i = 0; i + 8 <= n; i += 8)
        {
            std::memcpy(&word, p + i, 8);
            bits |= word;
        }
        std::memcpy(&word, p + n - 8, 8);
        return !((bits | word) & 0x8080808080808080ull);
    }
    if (n >= 4)
    {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return !((head | tail) & 0x80808080u);
    }
    unsigned bits = 0;
    for (size_t i = 0; i < n; ++i)
        bits |= static_cast<unsigned char>(p[i]);
    return !(bits & 0x80);
}

// s itself when it is valid UTF-8, else its repaired copy, kept in repaired.
std::string_view validUtf8(std::string_view s, std::string& repaired)
{
    // Rare: the repaired text is valid UTF-8 and goes the common way.
    if (!isAscii(s) && blJsonRepairUtf8(s, repaired))
        return repaired;
    return s;
}

// A string as the arena's valid UTF-8 copy, for a text that is not all ASCII: kept out of the way of the
// common case, which needs no room for a repaired copy.
[[gnu::noinline]] const char* storeNonAsciiText(BLJsonArena* arena, std::string_view s, uint32_t& length)
{
    std::string repaired;
    const std::string_view text = blJsonRepairUtf8(s, repaired) ? std::string_view(repaired) : s;
    length = checkedCount(text.size());
    return text.empty() ? kEmpty : arena->copyString(text);
}

// A string as the arena's valid UTF-8 copy.
inline const char* storeText(BLJsonArena* arena, std::string_view s, uint32_t& length)
{
    if (s.empty())
    {
        length = 0;
        return kEmpty;
    }
    if (!isAscii(s))
        return storeNonAsciiText(arena, s, length);
    length = checkedCount(s.size());
    return arena->copyString(s);
}

// storeKey for a key no recent copyKey made from the same place.
[[gnu::noinline]] const char* storeNewKey(BLJsonArena* arena, std::string_view s, uint32_t& length, bool& plain)
{
    std::string repaired;
    const std::string_view text = validUtf8(s, repaired);
    length = checkedCount(text.size());
    if (text.empty())
    {
        plain = true;
        return kEmpty;
    }
    return arena->copyKey(text, plain);
}

// A key as the arena's valid UTF-8 copy, shared (BLJsonArena::copyKey); plain as copyKey tells.
inline const char* storeKey(BLJsonArena* arena, std::string_view s, uint32_t& length, bool& plain)
{
    // A key stored before is valid UTF-8 already. Most keys are found here: inline, without room for a
    // repaired copy.
    if (!s.empty())
        if (const char* known = arena->findRecentKey(s, plain))
        {
            length = static_cast<uint32_t>(s.size());
            return known;
        }
    return storeNewKey(arena, s, length, plain);
}

template <typename T> T* allocateArray(BLJsonArena* arena, size_t n)
{
    return static_cast<T*>(arena->allocate(sizeof(T) * (n ? n : 1), alignof(T)));
}

} // namespace

size_t blJsonValidUtf8Prefix(std::string_view s)
{
    // Most text is ASCII: skip eight bytes at a time while no byte has its high bit set, also between the
    // multi-byte sequences of a mostly ASCII text.
    size_t i = 0;
    while (i < s.size())
    {
        // Whole documents pass through here: 32 bytes per test while they are plain.
        for (uint64_t w[4]; i + 32 <= s.size(); i += 32)
        {
            std::memcpy(w, s.data() + i, 32);
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull)
                break;
        }
        for (uint64_t word; i + 8 <= s.size(); i += 8)
        {
            std::memcpy(&word, s.data() + i, 8);
            if (word & 0x8080808080808080ull)
                break;
        }
        while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        if (i == s.size())
            break;
        const size_t n = utf8SequenceLength(s, i);
        if (n == 0)
            break;
        i += n;
    }
    return i;
}

bool blJsonRepairUtf8(std::string_view s, std::string& out)
{
    size_t i = blJsonValidUtf8Prefix(s);
    if (i == s.size())
        return false;
    std::string result(s.substr(0, i));
    while (i < s.size())
    {
        const size_t n = utf8SequenceLength(s, i);
        if (n == 0)
        {
            result += "\xEF\xBF\xBD";
            ++i;
        }
        else
        {
            result.append(s.substr(i, n));
            i += n;
        }
    }
    out = std::move(result);
    return true;
}

template <typename T> void BLJsonNode::growIfFull(T*& array)
{
    if (m_count < capacity())
        return;
    // The next power of two above count (at least 4), so that capacity() stays a lower bound.
    const uint32_t grown = checkedCount(std::bit_ceil(std::max<size_t>(size_t(m_count) + 1, 4)));
    T* larger = allocateArray<T>(m_arena, grown);
    if (m_count)
        std::memcpy(larger, array, sizeof(T) * m_count);
    array = larger;
    m_exact = false;
}

bool BLJsonNode::isInt() const
{
    return m_kind == Kind::Int && m_value.integer >= std::numeric_limits<int32_t>::min() &&
           m_value.integer <= std::numeric_limits<int32_t>::max();
}

size_t BLJsonNode::getSize() const
{
    return (m_kind == Kind::Array || m_kind == Kind::Object) ? m_count : 0;
}

std::string_view BLJsonNode::getMemberName(size_t index) const
{
    if (m_kind != Kind::Object || index >= m_count)
        return {};
    return std::string_view(m_value.members[index].key, m_value.members[index].keyLength);
}

std::string_view BLJsonNode::asStringView() const
{
    return m_kind == Kind::String ? std::string_view(m_value.text, m_count) : std::string_view();
}

int BLJsonNode::asInt() const
{
    const int64_t v = asInt64();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int>(v);
}

int64_t BLJsonNode::asInt64() const
{
    if (m_kind == Kind::Int)
        return m_value.integer;
    if (m_kind == Kind::Double)
    {
        // Only exact conversions; 2^63 itself is out of range, hence the strict upper bound.
        const double d = m_value.number;
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 &&
            d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
    }
    return 0;
}

double BLJsonNode::asDouble() const
{
    if (m_kind == Kind::Double)
        return m_value.number;
    if (m_kind == Kind::Int)
        return static_cast<double>(m_value.integer);
    return 0.0;
}

inline const BLJsonNode::Member* BLJsonNode::findMemberEntry(std::string_view key) const
{
    if (m_kind != Kind::Object)
        return nullptr;
    const Member* members = m_value.members;
    const uint32_t count = m_count;
    const size_t length = key.size();
    // Every member is compared once, from the search start round to it again; the start only decides
    // which comparison finds the key.
    const uint32_t start = m_searchStart < count ? m_searchStart : 0;
    auto found = [this, members](uint32_t i)
    {
        m_searchStart = static_cast<uint16_t>(std::min<uint32_t>(i + 1, UINT16_MAX));
        return members + i;
    };
    for (uint32_t i = start; i < count; ++i)
        if (blSameText(members[i].key, members[i].keyLength, key.data(), length))
            return found(i);
    for (uint32_t i = 0; i < start; ++i)
        if (blSameText(members[i].key, members[i].keyLength, key.data(), length))
            return found(i);
    return nullptr;
}

BLJsonNode* BLJsonNode::findNode(std::string_view key) const
{
    const Member* member = findMemberEntry(key);
    return member ? member->value : nullptr;
}

IBLJsonValue* BLJsonNode::findMember(std::string_view key)
{
    const Member* member = findMemberEntry(key);
    return member ? member->value : nullptr;
}

const IBLJsonValue* BLJsonNode::findMember(std::string_view key) const
{
    const Member* member = findMemberEntry(key);
    return member ? member->value : nullptr;
}

BLJsonNode* BLJsonNode::elementNode(size_t index) const
{
    return (m_kind == Kind::Array && index < m_count) ? m_value.elements[index] : nullptr;
}

BLJsonNode* BLJsonNode::memberNode(size_t index) const
{
    return (m_kind == Kind::Object && index < m_count) ? m_value.members[index].value : nullptr;
}

IBLJsonValue* BLJsonNode::obtainMember(std::string_view key)
{
    if (m_kind == Kind::Object)
        if (BLJsonNode* existing = findNode(key))
            return existing;
    return appendNewMember(key);
}

IBLJsonValue* BLJsonNode::appendMember(std::string_view key)
{
    return appendNewMember(key);
}

BLJsonNode* BLJsonNode::appendNewMember(std::string_view key)
{
#ifndef NDEBUG
    bhAssert(m_kind != Kind::Object || !findNode(key));
#endif
    if (m_kind != Kind::Object)
        setObject();
    growIfFull(m_value.members);
    Member& member = m_value.members[m_count];
    uint32_t keyLength = 0;
    bool plain = false;
    member.key = storeKey(m_arena, key, keyLength, plain);
    member.keyLength = keyLength;
    member.plainKey = plain;
    member.value = create(m_arena);
    ++m_count;
    return member.value;
}

IBLJsonValue* BLJsonNode::appendElement()
{
    if (m_kind != Kind::Array)
        setArray();
    growIfFull(m_value.elements);
    BLJsonNode* element = create(m_arena);
    m_value.elements[m_count++] = element;
    return element;
}

bool BLJsonNode::removeMember(std::string_view key)
{
    const Member* found = findMemberEntry(key);
    if (!found)
        return false;
    Member* members = m_value.members;
    const size_t i = static_cast<size_t>(found - members);
    std::memmove(members + i, members + i + 1, sizeof(Member) * (m_count - i - 1));
    --m_count;
    return true;
}

void BLJsonNode::setObject()
{
    m_kind = Kind::Object;
    m_count = 0;
    m_exact = false;
    m_value.members = nullptr;
}

void BLJsonNode::setArray()
{
    m_kind = Kind::Array;
    m_count = 0;
    m_exact = false;
    m_value.elements = nullptr;
}

void BLJsonNode::setString(std::string_view value)
{
    uint32_t length = 0;
    const char* text = storeText(m_arena, value, length);
    m_kind = Kind::String;
    m_exact = false;
    m_value.text = text;
    m_count = length;
}

void BLJsonNode::takeContent(const BLJsonNode& other)
{
    m_kind = other.m_kind;
    m_count = other.m_count;
    m_exact = other.m_exact;
    m_value = other.m_value;
}

void BLJsonNode::copyFrom(const IBLJsonValue& other)
{
    // Build the copy as a detached tree first and only then take it over: other may be an ancestor of this
    // node, and it must not change while it is being read. An explicit stack keeps deep trees off the call
    // stack.
    BLJsonNode* copy = create(m_arena);
    std::vector<std::pair<const IBLJsonValue*, BLJsonNode*>> pending;
    pending.emplace_back(&other, copy);
    while (!pending.empty())
    {
        const auto [source, target] = pending.back();
        pending.pop_back();
        if (source->isObject())
        {
            const size_t n = source->getSize();
            Member* members = allocateArray<Member>(m_arena, n);
            for (size_t i = 0; i < n; ++i)
            {
                uint32_t keyLength = 0;
                bool plain = false;
                members[i].key = storeKey(m_arena, source->getMemberName(i), keyLength, plain);
                members[i].keyLength = keyLength;
                members[i].plainKey = plain;
                members[i].value = create(m_arena);
                if (const IBLJsonValue* child = source->getMemberValue(i))
                    pending.emplace_back(child, members[i].value);
            }
            target->adoptMembers(members, checkedCount(n));
        }
        else if (source->isArray())
        {
            const size_t n = source->getSize();
            BLJsonNode** elements = allocateArray<BLJsonNode*>(m_arena, n);
            for (size_t i = 0; i < n; ++i)
            {
                elements[i] = create(m_arena);
                if (const IBLJsonValue* child = source->getElement(i))
                    pending.emplace_back(child, elements[i]);
            }
            target->adoptElements(elements, checkedCount(n));
        }
        else if (source->isString())
            target->setString(source->asStringView());
        else if (source->isInt64())
            target->setInt64(source->asInt64());
        else if (source->isDouble())
            target->setDouble(source->asDouble());
        else if (source->isBool())
            target->setBool(source->asBool());
        else
            target->setNull();
    }
    takeContent(*copy);
}

std::string BLJsonNode::toString(bool pretty) const
{
    return blJsonWrite(*this, pretty);
}

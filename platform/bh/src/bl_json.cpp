#include "bh/bh_json.h"

#include "bl_json_arena.h"
#include "bl_json_node.h"

// The reader's SSE2 paths (skipping spaces, copying runs of plain string characters) where the target has
// SSE2; every x86-64 target does.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2) && !defined(RAPIDJSON_SSE42)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

struct BLJson::Impl
{
    BLJsonArena arena;
    BLJsonNode* root = nullptr;
    bool failed = false;
    std::string errorMessage;
    size_t errorOffset = 0;
};

namespace
{
// Builds the tree from RapidJSON's SAX events. Finished values wait on a flat stack until their container
// ends, then move into one exactly sized arena array, the way RapidJSON's own DOM is built.
class TreeBuilder
{
public:
    /// checkText: whether each decoded string must be checked (see isValidText).
    TreeBuilder(BLJsonArena* arena, bool checkText) : m_arena(arena), m_checkText(checkText) {}

    bool Null() { return add(BLJsonNode::create(m_arena)); }
    bool Bool(bool b)
    {
        BLJsonNode* node = BLJsonNode::create(m_arena);
        node->setBool(b);
        return add(node);
    }
    bool Int(int i) { return Int64(i); }
    bool Uint(unsigned u) { return Int64(u); }
    bool Int64(int64_t i)
    {
        BLJsonNode* node = BLJsonNode::create(m_arena);
        node->setInt64(i);
        return add(node);
    }
    bool Uint64(uint64_t u)
    {
        // Integers beyond int64 have no integer kind here; they are kept as the nearest double.
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Int64(static_cast<int64_t>(u));
        return Double(static_cast<double>(u));
    }
    bool Double(double d)
    {
        BLJsonNode* node = BLJsonNode::create(m_arena);
        node->setDouble(d);
        return add(node);
    }
    // Numbers arrive as their text and are converted here: RapidJSON's own full-precision conversion reads
    // outside its table of powers for some digits with a large exponent ("0e300"). Integers that fit stay
    // integers; every other number is the correctly rounded double, and one beyond the double range is
    // refused like any malformed number.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        // Most numbers of a document are short integers (coordinates, colour parts): summed digit by digit
        // without a search and a call. The reader has checked the grammar; 18 digits always fit.
        {
            const bool negative = length > 0 && text[0] == '-';
            const char* digit = text + negative;
            const char* last = text + length;
            if (last > digit && last - digit <= 18)
            {
                int64_t integer = 0;
                while (digit < last && static_cast<unsigned char>(*digit - '0') <= 9)
                    integer = integer * 10 + (*digit++ - '0');
                if (digit == last)
                    return Int64(negative ? -integer : integer);
            }
        }
        const char* end = text + length;
        if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end)
        {
            int64_t integer = 0;
            const auto [last, error] = std::from_chars(text, end, integer);
            if (error == std::errc() && last == end)
                return Int64(integer);
        }
        double value = 0.0;
        const auto [last, error] = std::from_chars(text, end, value);
        if (error == std::errc() && last == end)
            return Double(value);
        if (error != std::errc::result_out_of_range)
            return false;
        // Out of range: an underflow reads as the nearest double (zero or a subnormal), an overflow fails.
        value = std::strtod(std::string(text, length).c_str(), nullptr);
        if (std::isinf(value))
            return false;
        return Double(value);
    }
    // Parsing is in situ, in the document's own copy of the text: strings and keys arrive decoded and
    // NUL-terminated inside the arena, so they are kept where they are.
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (!isValidText(text, length))
            return false;
        BLJsonNode* node = BLJsonNode::create(m_arena);
        node->adoptString(length ? text : "", length);
        return add(node);
    }
    bool StartObject() { return open(BLJsonNode::Kind::Object); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (!isValidText(text, length))
            return false;
        m_pendingKey = length ? text : "";
        m_pendingKeyLength = length;
        m_pendingKeyBit = keyBit(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        Frame frame = m_frames.back();
        m_frames.pop_back();
        const size_t count = m_values.size() - frame.start;
        BLJsonNode::Member* members = static_cast<BLJsonNode::Member*>(
            m_arena->allocate(sizeof(BLJsonNode::Member) * (count ? count : 1), alignof(BLJsonNode::Member)));
        const size_t kept = takeMembers(m_values.data() + frame.start, count, members);
        frame.node->adoptMembers(members, static_cast<uint32_t>(kept));
        m_values.resize(frame.start);
        return finish(frame);
    }
    bool StartArray() { return open(BLJsonNode::Kind::Array); }
    bool EndArray(rapidjson::SizeType)
    {
        Frame frame = m_frames.back();
        m_frames.pop_back();
        const size_t count = m_values.size() - frame.start;
        BLJsonNode** elements = static_cast<BLJsonNode**>(
            m_arena->allocate(sizeof(BLJsonNode*) * (count ? count : 1), alignof(BLJsonNode*)));
        for (size_t i = 0; i < count; ++i)
            elements[i] = m_values[frame.start + i].node;
        frame.node->adoptElements(elements, static_cast<uint32_t>(count));
        m_values.resize(frame.start);
        return finish(frame);
    }

    BLJsonNode* root() const { return m_root; }
    bool depthExceeded() const { return m_depthExceeded; }
    bool invalidText() const { return m_invalidText; }

private:
    struct Pending
    {
        const char* key;
        BLJsonNode* node;
        uint32_t keyLength;
        uint32_t keyBit; // see keyBit
    };
    struct Frame
    {
        BLJsonNode* node;
        size_t start;
        const char* key;
        uint32_t keyLength;
        uint32_t keyBit;
    };

    // Every decoded string is checked here rather than byte by byte in the reader (which then copies runs
    // of plain characters at once): raw bytes that are not UTF-8, and an escaped lone low surrogate
    // ("\udc00"), which RapidJSON decodes into such bytes, refuse the document.
    bool isValidText(const char* text, size_t length)
    {
        if (!m_checkText)
            return true;
        std::string unused;
        if (!blJsonRepairUtf8(std::string_view(text, length), unused))
            return true;
        m_invalidText = true;
        return false;
    }

    bool add(BLJsonNode* node)
    {
        if (m_frames.empty())
        {
            m_root = node;
            return true;
        }
        m_values.push_back({m_pendingKey, node, m_pendingKeyLength, m_pendingKeyBit});
        return true;
    }

    bool open(BLJsonNode::Kind kind)
    {
        if (m_frames.size() >= static_cast<size_t>(BLJson::kMaxDepth))
        {
            m_depthExceeded = true;
            return false;
        }
        BLJsonNode* node = BLJsonNode::create(m_arena);
        if (kind == BLJsonNode::Kind::Object)
            node->setObject();
        else
            node->setArray();
        m_frames.push_back({node, m_values.size(), m_pendingKey, m_pendingKeyLength, m_pendingKeyBit});
        return true;
    }

    bool finish(const Frame& frame)
    {
        m_pendingKey = frame.key;
        m_pendingKeyLength = frame.keyLength;
        m_pendingKeyBit = frame.keyBit;
        return add(frame.node);
    }

    // Which of 64 bits a key stands for (by length, first and last byte), taken while its text is at hand:
    // a key is looked for among the members before it only when one of them has its bit.
    static uint32_t keyBit(const char* key, uint32_t length)
    {
        const unsigned first = length ? static_cast<unsigned char>(key[0]) : 0;
        const unsigned last = length ? static_cast<unsigned char>(key[length - 1]) : 0;
        const uint64_t h = (uint64_t(length) << 16 | first << 8 | last) * 0x9E3779B97F4A7C15ull;
        return static_cast<uint32_t>(h >> 58);
    }

    // Moves the count pending values of an object into members. A repeated key keeps its first position
    // and takes the last value, as a second obtainMember of the same key would. Returns the member count.
    static size_t takeMembers(const Pending* pending, size_t count, BLJsonNode::Member* members)
    {
        auto sameKey = [](const BLJsonNode::Member& a, const Pending& b)
        {
            return a.keyLength == b.keyLength &&
                   (a.keyLength == 0 ||
                    (a.key[0] == b.key[0] && std::memcmp(a.key, b.key, a.keyLength) == 0));
        };
        size_t kept = 0;
        if (count <= 32)
        {
            // Distinct keys, the rule, mostly pass without a search.
            uint64_t seen = 0;
            for (size_t i = 0; i < count; ++i)
            {
                const Pending& p = pending[i];
                const uint64_t bit = uint64_t(1) << p.keyBit;
                if (seen & bit)
                {
                    size_t j = 0;
                    while (j < kept && !sameKey(members[j], p))
                        ++j;
                    if (j < kept)
                    {
                        members[j].value = p.node;
                        continue;
                    }
                }
                seen |= bit;
                members[kept++] = {p.key, p.node, p.keyLength, false};
            }
            return kept;
        }
        std::unordered_map<std::string_view, size_t> firstIndex;
        firstIndex.reserve(count);
        for (size_t i = 0; i < count; ++i)
        {
            const Pending& p = pending[i];
            auto [it, inserted] = firstIndex.emplace(std::string_view(p.key, p.keyLength), kept);
            if (inserted)
                members[kept++] = {p.key, p.node, p.keyLength, false};
            else
                members[it->second].value = p.node;
        }
        return kept;
    }

    BLJsonArena* m_arena;
    std::vector<Pending> m_values;
    std::vector<Frame> m_frames;
    const char* m_pendingKey = nullptr;
    uint32_t m_pendingKeyLength = 0;
    uint32_t m_pendingKeyBit = 0;
    BLJsonNode* m_root = nullptr;
    bool m_depthExceeded = false;
    bool m_invalidText = false;
    bool m_checkText;
};

// What a copy of a text met on the way: bytes of multi-byte sequences, backslashes.
struct CopiedText
{
    bool nonAscii = false;
    bool backslash = false;
};

// Copies n bytes of text to to (16-byte aligned) in the one pass that also notes whether the text holds
// a byte above 0x7F or a backslash: most documents hold neither, and then neither check below reads the
// text again.
CopiedText copyText(const char* text, size_t n, char* to)
{
    size_t i = 0;
    unsigned high = 0;
    unsigned slash = 0;
#ifdef __SSE2__
    {
        const __m128i backslash = _mm_set1_epi8('\\');
        __m128i highs = _mm_setzero_si128();
        __m128i slashes = _mm_setzero_si128();
        for (; i + 32 <= n; i += 32)
        {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 16));
            _mm_store_si128(reinterpret_cast<__m128i*>(to + i), a);
            _mm_store_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
            highs = _mm_or_si128(highs, _mm_or_si128(a, b));
            const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(a, backslash), _mm_cmpeq_epi8(b, backslash));
            slashes = _mm_or_si128(slashes, found);
        }
        high = unsigned(_mm_movemask_epi8(highs));
        slash = unsigned(_mm_movemask_epi8(slashes));
    }
#endif
    for (; i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        to[i] = char(c);
        high |= c & 0x80;
        slash |= c == '\\';
    }
    return {high != 0, slash != 0};
}

// True when every string the reader decodes from text is valid UTF-8 without a check of its own: the text
// is valid UTF-8 and has no \u escape (the only escape whose decoding can make invalid bytes). One pass
// over the whole text costs less than a check per string; copied tells which parts can be skipped.
bool decodesToValidText(std::string_view text, CopiedText copied)
{
    if (copied.nonAscii && blJsonValidUtf8Prefix(text) != text.size())
        return false;
    if (copied.backslash)
        for (size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', i + 2))
            if (i + 1 < text.size() && text[i + 1] == 'u')
                return false;
    return true;
}
} // namespace

BLJson::BLJson() : m_impl(std::make_unique<Impl>())
{
    m_impl->root = BLJsonNode::create(&m_impl->arena);
    m_impl->root->setObject();
}

BLJson::BLJson(std::string_view text) : m_impl(std::make_unique<Impl>())
{
    // The recursive reader (much faster than the iterative one) recurses once per level, and the builder
    // refuses the level beyond kMaxDepth before the reader descends into it, so the call stack stays bounded
    // whatever the text. Numbers are converted by the builder, correctly rounded, so that every double reads
    // back exactly what was written.
    // The text is parsed in situ in a copy that ends in a NUL byte; the reader stops at the first NUL, so
    // a NUL inside the text ends the parse early and is refused below like any trailing text.
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    // The reader's SSE2 loops load whole aligned 16-byte blocks: the copy is aligned and padded with NUL
    // bytes to the end of the block that holds its terminating NUL.
    const size_t padded = (text.size() + 1 + 15) & ~size_t(15);
    char* copy = static_cast<char*>(m_impl->arena.allocate(padded, 16));
    const CopiedText copied = copyText(text.data(), text.size(), copy);
    std::memset(copy + text.size(), 0, padded - text.size());
    rapidjson::InsituStringStream stream(copy);
    rapidjson::Reader reader;
    TreeBuilder builder(&m_impl->arena, !decodesToValidText(text, copied));
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    if (!result || !builder.root() || stream.Tell() != text.size())
    {
        m_impl->failed = true;
        if (builder.depthExceeded())
        {
            m_impl->errorMessage = "Nesting deeper than " + std::to_string(kMaxDepth) + " levels.";
            // The reader has taken the bracket of the level too deep when the builder refuses it: the
            // failure is at that bracket.
            m_impl->errorOffset = result.Offset() - 1;
        }
        else if (builder.invalidText())
        {
            m_impl->errorMessage = "Invalid encoding in string.";
            m_impl->errorOffset = result.Offset();
        }
        else if (!result)
        {
            m_impl->errorMessage = rapidjson::GetParseError_En(result.Code());
            m_impl->errorOffset = result.Offset();
        }
        else
        {
            // The reader stops at a NUL byte as if the text ended there; what follows is still text.
            m_impl->errorMessage = "The document root must not be followed by other values.";
            m_impl->errorOffset = stream.Tell();
        }
        // Nothing of a failed parse survives: the document is a bare null.
        m_impl->arena.clear();
        m_impl->root = BLJsonNode::create(&m_impl->arena);
    }
    else
        m_impl->root = builder.root();
}

BLJson::~BLJson() = default;

bool BLJson::hasParseError() const
{
    return m_impl->failed;
}

const std::string& BLJson::getParseErrorMessage() const
{
    return m_impl->errorMessage;
}

size_t BLJson::getParseErrorOffset() const
{
    return m_impl->errorOffset;
}

bool BLJson::isNull() const
{
    return m_impl->root->isNull();
}
bool BLJson::isBool() const
{
    return m_impl->root->isBool();
}
bool BLJson::isInt() const
{
    return m_impl->root->isInt();
}
bool BLJson::isInt64() const
{
    return m_impl->root->isInt64();
}
bool BLJson::isDouble() const
{
    return m_impl->root->isDouble();
}
bool BLJson::isString() const
{
    return m_impl->root->isString();
}
bool BLJson::isArray() const
{
    return m_impl->root->isArray();
}
bool BLJson::isObject() const
{
    return m_impl->root->isObject();
}
IBLJsonValue* BLJson::findMember(std::string_view key)
{
    return m_impl->root->findMember(key);
}
const IBLJsonValue* BLJson::findMember(std::string_view key) const
{
    return m_impl->root->findNode(key);
}
IBLJsonValue* BLJson::getElement(size_t index)
{
    return m_impl->root->getElement(index);
}
const IBLJsonValue* BLJson::getElement(size_t index) const
{
    return m_impl->root->elementNode(index);
}
size_t BLJson::getSize() const
{
    return m_impl->root->getSize();
}
std::string_view BLJson::getMemberName(size_t index) const
{
    return m_impl->root->getMemberName(index);
}
IBLJsonValue* BLJson::getMemberValue(size_t index)
{
    return m_impl->root->getMemberValue(index);
}
const IBLJsonValue* BLJson::getMemberValue(size_t index) const
{
    return m_impl->root->memberNode(index);
}
std::string BLJson::asString() const
{
    return m_impl->root->asString();
}
std::string_view BLJson::asStringView() const
{
    return m_impl->root->asStringView();
}
int BLJson::asInt() const
{
    return m_impl->root->asInt();
}
int64_t BLJson::asInt64() const
{
    return m_impl->root->asInt64();
}
double BLJson::asDouble() const
{
    return m_impl->root->asDouble();
}
bool BLJson::asBool() const
{
    return m_impl->root->asBool();
}
IBLJsonValue* BLJson::obtainMember(std::string_view key)
{
    return m_impl->root->obtainMember(key);
}
IBLJsonValue* BLJson::appendMember(std::string_view key)
{
    return m_impl->root->appendMember(key);
}
IBLJsonValue* BLJson::appendElement()
{
    return m_impl->root->appendElement();
}
bool BLJson::removeMember(std::string_view key)
{
    return m_impl->root->removeMember(key);
}
void BLJson::setNull()
{
    m_impl->root->setNull();
}
void BLJson::setObject()
{
    m_impl->root->setObject();
}
void BLJson::setArray()
{
    m_impl->root->setArray();
}
void BLJson::setBool(bool value)
{
    m_impl->root->setBool(value);
}
void BLJson::setInt(int value)
{
    m_impl->root->setInt(value);
}
void BLJson::setInt64(int64_t value)
{
    m_impl->root->setInt64(value);
}
void BLJson::setDouble(double value)
{
    m_impl->root->setDouble(value);
}
void BLJson::setString(std::string_view value)
{
    m_impl->root->setString(value);
}
void BLJson::copyFrom(const IBLJsonValue& other)
{
    m_impl->root->copyFrom(other);
}
std::string BLJson::toString(bool pretty) const
{
    return m_impl->root->toString(pretty);
}

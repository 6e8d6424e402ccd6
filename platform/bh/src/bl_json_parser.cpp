#include "bl_json_parser.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace
{
// Bytes readable past the terminating NUL of the copy: every 16-byte load starts at or before the NUL.
constexpr size_t kPadding = 16;

// What a copy of a text met on the way: bytes of multi-byte sequences, backslashes.
struct CopiedText
{
    bool nonAscii = false;
    bool backslash = false;
};

// Copies n bytes of text to to in the one pass that also notes whether the text holds a byte above 0x7F
// or a backslash: most documents hold neither, and then neither check below reads the text again.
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
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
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

// True when every string decoded from text is valid UTF-8 without a check of its own: the text is valid
// UTF-8 and has no \u escape (the only escape whose decoding can make invalid bytes). One pass over the
// whole text costs less than a check per string; copied tells which parts can be skipped.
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

inline bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

inline char* skipSpace(char* p)
{
    while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')
        ++p;
    return p;
}

// Which of 64 bits a key stands for (by length, first and last byte), taken while its text is at hand:
// a key is looked for among the members before it only when one of them has its bit.
inline uint32_t keyBit(const char* key, uint32_t length)
{
    const unsigned first = length ? static_cast<unsigned char>(key[0]) : 0;
    const unsigned last = length ? static_cast<unsigned char>(key[length - 1]) : 0;
    const uint64_t h = (uint64_t(length) << 16 | first << 8 | last) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(h >> 58);
}

// Powers of ten that are exact doubles.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number's text as its node. Integers that fit stay integers; every other number is the correctly
// rounded double (RapidJSON's own full-precision conversion reads outside its table of powers for some
// digits with a large exponent, "0e300"), and one beyond the double range is refused.
bool readNumber(const char* text, size_t length, BLJsonNode* node)
{
    const char* end = text + length;
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end)
    {
        int64_t integer = 0;
        const auto [last, error] = std::from_chars(text, end, integer);
        if (error == std::errc() && last == end)
        {
            node->setInt64(integer);
            return true;
        }
    }
    double value = 0.0;
    const auto [last, error] = std::from_chars(text, end, value);
    if (error == std::errc() && last == end)
    {
        node->setDouble(value);
        return true;
    }
    if (error != std::errc::result_out_of_range)
        return false;
    // Out of range: an underflow reads as the nearest double (zero or a subnormal), an overflow fails.
    value = std::strtod(std::string(text, length).c_str(), nullptr);
    if (std::isinf(value))
        return false;
    node->setDouble(value);
    return true;
}

// Moves the count members of an object in which two keys may repeat (their bits did) into members. A
// repeated key keeps its first position and takes the last value, as a second obtainMember of the same key
// would. Returns the member count.
size_t takeMembers(const BLJsonNode::Member* pending, size_t count, BLJsonNode::Member* members)
{
    auto sameKey = [](const BLJsonNode::Member& a, const BLJsonNode::Member& b)
    {
        return a.keyLength == b.keyLength &&
               (a.keyLength == 0 || (a.key[0] == b.key[0] && std::memcmp(a.key, b.key, a.keyLength) == 0));
    };
    size_t kept = 0;
    if (count <= 32)
    {
        // Only keys whose bit was seen before are looked for.
        uint64_t seen = 0;
        for (size_t i = 0; i < count; ++i)
        {
            const BLJsonNode::Member& p = pending[i];
            const uint64_t bit = uint64_t(1) << keyBit(p.key, p.keyLength);
            if (seen & bit)
            {
                size_t j = 0;
                while (j < kept && !sameKey(members[j], p))
                    ++j;
                if (j < kept)
                {
                    members[j].value = p.value;
                    continue;
                }
            }
            seen |= bit;
            members[kept++] = p;
        }
        return kept;
    }
    std::unordered_map<std::string_view, size_t> firstIndex;
    firstIndex.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const BLJsonNode::Member& p = pending[i];
        auto [it, inserted] = firstIndex.emplace(std::string_view(p.key, p.keyLength), kept);
        if (inserted)
            members[kept++] = p;
        else
            members[it->second].value = p.value;
    }
    return kept;
}

// Offset of the first byte of the 16 at p that ends a run of plain string characters (a quote, a
// backslash or a control character), or 16 when there is none.
inline unsigned plainRun(const char* p)
{
#ifdef __SSE2__
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i quote = _mm_cmpeq_epi8(s, _mm_set1_epi8('"'));
    const __m128i slash = _mm_cmpeq_epi8(s, _mm_set1_epi8('\\'));
    const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(s, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
    const unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, slash), control)));
    return mask ? unsigned(__builtin_ctz(mask)) : 16;
#else
    for (unsigned i = 0; i < 16; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c == '"' || c == '\\' || c < 0x20)
            return i;
    }
    return 16;
#endif
}

// The value of one hexadecimal digit, or -1.
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Four hexadecimal digits at p, or -1 when one is not.
inline long hex4(const char* p)
{
    long value = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        value = value << 4 | digit;
    }
    return value;
}

char* encodeUtf8(char* to, unsigned codepoint)
{
    if (codepoint <= 0x7F)
        *to++ = char(codepoint);
    else if (codepoint <= 0x7FF)
    {
        *to++ = char(0xC0 | (codepoint >> 6));
        *to++ = char(0x80 | (codepoint & 0x3F));
    }
    else if (codepoint <= 0xFFFF)
    {
        *to++ = char(0xE0 | (codepoint >> 12));
        *to++ = char(0x80 | ((codepoint >> 6) & 0x3F));
        *to++ = char(0x80 | (codepoint & 0x3F));
    }
    else
    {
        *to++ = char(0xF0 | (codepoint >> 18));
        *to++ = char(0x80 | ((codepoint >> 12) & 0x3F));
        *to++ = char(0x80 | ((codepoint >> 6) & 0x3F));
        *to++ = char(0x80 | (codepoint & 0x3F));
    }
    return to;
}

// The end of a string read in place (null after a failure), its decoded length, and whether it had no
// escape (then no byte of it needs one either).
struct ReadString
{
    char* end;
    uint32_t length;
    bool plain;
};

// A recursive descent over the copy of the text, shaped like RapidJSON's reader so that each refusal comes
// from the same place with the same offset. Finished values wait on flat stacks until their container
// ends, then move into one exactly sized arena array.
class Parser
{
public:
    explicit Parser(BLJsonArena* arena) : m_arena(arena) {}

    BLJsonNode* parse(std::string_view text);

    std::string errorMessage;
    size_t errorOffset = 0;

private:
    // Each returns the position after what it read, or null after fail(). Values are read inside the
    // loops of their containers; only containers and numbers cost a call.
    [[gnu::always_inline]] char* parseValue(char* p, int depth, BLJsonNode*& out);
    char* parseObject(char* p, int depth, BLJsonNode*& out);
    char* parseArray(char* p, int depth, BLJsonNode*& out);
    char* parseLiteral(char* p, const char* word, size_t length);
    /// p is just after the opening quote, where the decoded string starts.
    ReadString readString(char* p);
    /// readString's general case, out of line.
    [[gnu::noinline]] ReadString parseString(char* p);
    [[gnu::noinline]] char* parseNumber(char* p, BLJsonNode*& out);

    /// Records a failure with RapidJSON's message for code at offset.
    char* fail(rapidjson::ParseErrorCode code, size_t offset);
    char* failWith(const char* message, size_t offset);
    /// The refusal of the container whose bracket is at p: it would nest deeper than BLJson::kMaxDepth.
    char* failTooDeep(const char* p);
    size_t offsetOf(const char* p) const { return size_t(p - m_base); }
    bool isValidText(const char* text, size_t length) const;

    BLJsonArena* m_arena;
    char* m_base = nullptr;
    bool m_checkText = false;
    // The members and elements of the open containers, innermost last.
    std::vector<BLJsonNode::Member> m_members;
    std::vector<BLJsonNode*> m_elements;
};

BLJsonNode* Parser::parse(std::string_view text)
{
    // The copy ends in a NUL byte, which ends the text for the parser as it does for RapidJSON's reader: a
    // NUL inside the text ends the parse early and is refused below like any trailing text. The padding
    // after it lets strings be scanned 16 bytes at a time.
    const size_t size = text.size() + 1 + kPadding;
    m_base = static_cast<char*>(m_arena->allocate(size, 16));
    const CopiedText copied = copyText(text.data(), text.size(), m_base);
    std::memset(m_base + text.size(), 0, size - text.size());
    m_checkText = !decodesToValidText(text, copied);

    char* p = skipSpace(m_base);
    if (*p == '\0')
    {
        fail(rapidjson::kParseErrorDocumentEmpty, offsetOf(p));
        return nullptr;
    }
    BLJsonNode* root = nullptr;
    p = parseValue(p, 0, root);
    if (!p)
        return nullptr;
    p = skipSpace(p);
    if (*p != '\0' || offsetOf(p) != text.size())
    {
        // A NUL byte ends the text for the parser; what follows it is still text.
        fail(rapidjson::kParseErrorDocumentRootNotSingular, offsetOf(p));
        return nullptr;
    }
    return root;
}

char* Parser::fail(rapidjson::ParseErrorCode code, size_t offset)
{
    return failWith(rapidjson::GetParseError_En(code), offset);
}

char* Parser::failWith(const char* message, size_t offset)
{
    errorMessage = message;
    errorOffset = offset;
    return nullptr;
}

char* Parser::failTooDeep(const char* p)
{
    return failWith(("Nesting deeper than " + std::to_string(BLJson::kMaxDepth) + " levels.").c_str(),
                    offsetOf(p));
}

// Every decoded string is checked here, at its end, unless the whole text is known to decode to valid
// UTF-8: raw bytes that are not UTF-8, and an escaped lone low surrogate ("\udc00"), which decodes into
// such bytes, refuse the document.
bool Parser::isValidText(const char* text, size_t length) const
{
    if (!m_checkText)
        return true;
    std::string unused;
    return !blJsonRepairUtf8(std::string_view(text, length), unused);
}

inline char* Parser::parseValue(char* p, int depth, BLJsonNode*& out)
{
    switch (*p)
    {
    case '"':
    {
        const ReadString string = readString(p + 1);
        if (!string.end)
            return nullptr;
        out = BLJsonNode::create(m_arena);
        out->adoptString(string.length ? p + 1 : "", string.length);
        return string.end;
    }
    case '{':
        return parseObject(p, depth, out);
    case '[':
        return parseArray(p, depth, out);
    case 'n':
        out = BLJsonNode::create(m_arena);
        return parseLiteral(p, "null", 4);
    case 't':
        out = BLJsonNode::create(m_arena);
        out->setBool(true);
        return parseLiteral(p, "true", 4);
    case 'f':
        out = BLJsonNode::create(m_arena);
        out->setBool(false);
        return parseLiteral(p, "false", 5);
    default:
    {
        // Short integers, most numbers of a document (coordinates, colour parts), are read here; whatever
        // else follows the sign goes through the whole grammar. Nine digits never leave 32 bits.
        const char* digits = p + (*p == '-');
        if (isDigit(*digits))
        {
            uint32_t value = uint32_t(*digits - '0');
            char* end = const_cast<char*>(digits) + 1;
            if (value != 0)
                while (isDigit(*end) && end - digits < 9)
                    value = value * 10 + uint32_t(*end++ - '0');
            if (!isDigit(*end) && *end != '.' && (*end | 0x20) != 'e')
            {
                out = BLJsonNode::create(m_arena);
                out->setInt64(*p == '-' ? -int64_t(value) : int64_t(value));
                return end;
            }
        }
        return parseNumber(p, out);
    }
    }
}

char* Parser::parseLiteral(char* p, const char* word, size_t length)
{
    // The padding makes the whole word readable wherever the text ends.
    if (std::memcmp(p, word, length) == 0)
        return p + length;
    size_t i = 1;
    while (p[i] == word[i])
        ++i;
    return fail(rapidjson::kParseErrorValueInvalid, offsetOf(p + i));
}

char* Parser::parseObject(char* p, int depth, BLJsonNode*& out)
{
    if (depth >= BLJson::kMaxDepth)
        return failTooDeep(p);
    BLJsonNode* node = BLJsonNode::create(m_arena);
    out = node;
    p = skipSpace(p + 1);
    if (*p == '}')
    {
        node->adoptMembers(nullptr, 0);
        return p + 1;
    }
    const size_t start = m_members.size();
    // The bits of the keys so far (see keyBit): while no two keys share one, no key repeats.
    uint64_t seen = 0;
    bool mayRepeat = false;
    for (;;)
    {
        if (*p != '"')
            return fail(rapidjson::kParseErrorObjectMissName, offsetOf(p));
        const char* key = p + 1;
        const ReadString read = readString(p + 1);
        if (!read.end)
            return nullptr;
        if (!read.length)
            key = "";
        p = skipSpace(read.end);
        if (*p != ':')
            return fail(rapidjson::kParseErrorObjectMissColon, offsetOf(p));
        p = skipSpace(p + 1);
        BLJsonNode* value = nullptr;
        p = parseValue(p, depth + 1, value);
        if (!p)
            return nullptr;
        const uint64_t bit = uint64_t(1) << keyBit(key, read.length);
        mayRepeat |= (seen & bit) != 0;
        seen |= bit;
        m_members.push_back({key, value, read.length, read.plain});
        p = skipSpace(p);
        if (*p == ',')
            p = skipSpace(p + 1);
        else if (*p == '}')
            break;
        else
            return fail(rapidjson::kParseErrorObjectMissCommaOrCurlyBracket, offsetOf(p));
    }
    const size_t count = m_members.size() - start;
    BLJsonNode::Member* members = static_cast<BLJsonNode::Member*>(
        m_arena->allocate(sizeof(BLJsonNode::Member) * count, alignof(BLJsonNode::Member)));
    const BLJsonNode::Member* pending = m_members.data() + start;
    size_t kept = count;
    if (mayRepeat)
        kept = takeMembers(pending, count, members);
    else
        std::memcpy(members, pending, sizeof(BLJsonNode::Member) * count);
    node->adoptMembers(members, static_cast<uint32_t>(kept));
    m_members.resize(start);
    return p + 1;
}

char* Parser::parseArray(char* p, int depth, BLJsonNode*& out)
{
    if (depth >= BLJson::kMaxDepth)
        return failTooDeep(p);
    BLJsonNode* node = BLJsonNode::create(m_arena);
    out = node;
    p = skipSpace(p + 1);
    if (*p == ']')
    {
        node->adoptElements(nullptr, 0);
        return p + 1;
    }
    const size_t start = m_elements.size();
    for (;;)
    {
        BLJsonNode* element = nullptr;
        p = parseValue(p, depth + 1, element);
        if (!p)
            return nullptr;
        m_elements.push_back(element);
        p = skipSpace(p);
        if (*p == ',')
            p = skipSpace(p + 1);
        else if (*p == ']')
            break;
        else
            return fail(rapidjson::kParseErrorArrayMissCommaOrSquareBracket, offsetOf(p));
    }
    const size_t count = m_elements.size() - start;
    BLJsonNode** elements =
        static_cast<BLJsonNode**>(m_arena->allocate(sizeof(BLJsonNode*) * count, alignof(BLJsonNode*)));
    std::memcpy(elements, m_elements.data() + start, sizeof(BLJsonNode*) * count);
    node->adoptElements(elements, static_cast<uint32_t>(count));
    m_elements.resize(start);
    return p + 1;
}

// Most keys and strings are plain: read here without a call.
inline ReadString Parser::readString(char* p)
{
    char* end = p;
    for (;;)
    {
        const unsigned run = plainRun(end);
        end += run;
        if (run < 16)
            break;
    }
    if (*end == '"' && !m_checkText)
    {
        *end = '\0';
        return {end + 1, static_cast<uint32_t>(end - p), true};
    }
    return parseString(p);
}

ReadString Parser::parseString(char* p)
{
    char* const head = p;
    // Most strings hold no escape: they stay where they are, and only the closing quote becomes a NUL.
    for (;;)
    {
        const unsigned run = plainRun(p);
        p += run;
        if (run < 16)
            break;
    }
    char* to = p;
    const bool plain = *p == '"';
    while (*p != '"')
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\')
        {
            const size_t escapeOffset = offsetOf(p);
            switch (p[1])
            {
            case '"':
                *to++ = '"';
                break;
            case '\\':
                *to++ = '\\';
                break;
            case '/':
                *to++ = '/';
                break;
            case 'b':
                *to++ = '\b';
                break;
            case 'f':
                *to++ = '\f';
                break;
            case 'n':
                *to++ = '\n';
                break;
            case 'r':
                *to++ = '\r';
                break;
            case 't':
                *to++ = '\t';
                break;
            case 'u':
            {
                long codepoint = hex4(p + 2);
                if (codepoint < 0)
                    return {fail(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escapeOffset), 0,
                            false};
                p += 4;
                if (codepoint >= 0xD800 && codepoint <= 0xDBFF)
                {
                    // A high surrogate takes the low one of its pair from the escape that follows.
                    if (p[2] != '\\' || p[3] != 'u')
                        return {fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escapeOffset), 0,
                                false};
                    const long low = hex4(p + 4);
                    if (low < 0)
                        return {fail(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escapeOffset), 0,
                                false};
                    if (low < 0xDC00 || low > 0xDFFF)
                        return {fail(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escapeOffset), 0,
                                false};
                    codepoint = (((codepoint - 0xD800) << 10) | (low - 0xDC00)) + 0x10000;
                    p += 6;
                }
                to = encodeUtf8(to, unsigned(codepoint));
                break;
            }
            default:
                return {fail(rapidjson::kParseErrorStringEscapeInvalid, escapeOffset), 0, false};
            }
            p += 2;
        }
        else if (c < 0x20)
            return {fail(c == 0 ? rapidjson::kParseErrorStringMissQuotationMark
                                : rapidjson::kParseErrorStringEscapeInvalid,
                         offsetOf(p)),
                    0, false};
        else
        {
            // A run of plain characters moves down over the room the escapes before it freed; whole
            // blocks at once, the last one byte by byte so that nothing beyond it is overwritten.
            for (;;)
            {
                const unsigned run = plainRun(p);
                if (run < 16)
                {
                    std::memmove(to, p, run);
                    to += run;
                    p += run;
                    break;
                }
                std::memmove(to, p, 16);
                to += 16;
                p += 16;
            }
        }
    }
    *to = '\0';
    const uint32_t length = static_cast<uint32_t>(to - head);
    ++p;
    if (!isValidText(head, length))
        return {failWith("Invalid encoding in string.", offsetOf(p)), 0, false};
    return {p, length, plain};
}

// The grammar and the refusals of RapidJSON's number reader, step by step: which digits count towards the
// exponent limit ("too big") depends on how many it has taken into its significand by then.
char* Parser::parseNumber(char* p, BLJsonNode*& out)
{
    char* const start = p;
    const size_t startOffset = offsetOf(p);
    const bool minus = *p == '-';
    if (minus)
        ++p;
    unsigned i = 0;
    uint64_t i64 = 0;
    bool use64bit = false;
    int significandDigit = 0;
    if (*p == '0')
        ++p;
    else if (*p >= '1' && *p <= '9')
    {
        i = unsigned(*p++ - '0');
        // Past these the integer no longer fits 32 bits (2^31 with a sign, 2^32 - 1 without).
        const unsigned limit = minus ? 214748364u : 429496729u;
        const char lastDigit = minus ? '8' : '5';
        while (isDigit(*p))
        {
            if (i >= limit && (i != limit || *p > lastDigit))
            {
                i64 = i;
                use64bit = true;
                break;
            }
            i = i * 10 + unsigned(*p++ - '0');
            significandDigit++;
        }
    }
    else
        return fail(rapidjson::kParseErrorValueInvalid, offsetOf(p));

    bool useDouble = false;
    double d = 0.0;
    if (use64bit)
    {
        // Likewise for 64 bits: 2^63 with a sign, 2^64 - 1 without.
        const uint64_t limit = minus ? 0x0CCCCCCCCCCCCCCCull : 0x1999999999999999ull;
        const char lastDigit = minus ? '8' : '5';
        while (isDigit(*p))
        {
            if (i64 >= limit && (i64 != limit || *p > lastDigit))
            {
                d = static_cast<double>(i64);
                useDouble = true;
                break;
            }
            i64 = i64 * 10 + unsigned(*p++ - '0');
            significandDigit++;
        }
    }
    if (useDouble)
        while (isDigit(*p))
        {
            if (d >= 1.7976931348623157e307)
                return fail(rapidjson::kParseErrorNumberTooBig, startOffset);
            d = d * 10 + (*p++ - '0');
        }

    int expFrac = 0;
    bool isInteger = true;
    bool exponent = false;
    // Whether i64 holds every digit of a fraction (the first loop below took them all).
    bool exactFraction = false;
    if (*p == '.')
    {
        isInteger = false;
        ++p;
        if (!isDigit(*p))
            return fail(rapidjson::kParseErrorNumberMissFraction, offsetOf(p));
        if (!useDouble)
        {
            if (!use64bit)
                i64 = i;
            while (isDigit(*p))
            {
                if (i64 > 0x1FFFFFFFFFFFFFull) // 2^53 - 1
                    break;
                i64 = i64 * 10 + unsigned(*p++ - '0');
                --expFrac;
                if (i64 != 0)
                    significandDigit++;
            }
            d = static_cast<double>(i64);
            useDouble = true;
            exactFraction = !isDigit(*p);
        }
        while (isDigit(*p))
        {
            if (significandDigit < 17)
            {
                d = d * 10.0 + (*p - '0');
                --expFrac;
                if (d > 0.0)
                    significandDigit++;
            }
            ++p;
        }
    }
    if (*p == 'e' || *p == 'E')
    {
        isInteger = false;
        exponent = true;
        ++p;
        bool expMinus = false;
        if (*p == '+')
            ++p;
        else if (*p == '-')
        {
            ++p;
            expMinus = true;
        }
        if (!isDigit(*p))
            return fail(rapidjson::kParseErrorNumberMissExponent, offsetOf(p));
        if (expMinus)
            while (isDigit(*p))
                ++p;
        else
        {
            const int maxExp = 308 - expFrac;
            int exp = *p++ - '0';
            while (isDigit(*p))
            {
                exp = exp * 10 + (*p++ - '0');
                if (exp > maxExp)
                    return fail(rapidjson::kParseErrorNumberTooBig, startOffset);
            }
        }
    }

    out = BLJsonNode::create(m_arena);
    if (isInteger && !useDouble)
    {
        // The integer is summed already. One beyond int64 is the nearest double, as its text would read.
        if (!use64bit)
            out->setInt64(minus ? -int64_t(i) : int64_t(i));
        else if (minus)
            out->setInt64(static_cast<int64_t>(0 - i64)); // i64 is at most 2^63 here
        else if (i64 <= uint64_t(std::numeric_limits<int64_t>::max()))
            out->setInt64(static_cast<int64_t>(i64));
        else
            out->setDouble(static_cast<double>(i64));
        return p;
    }
    if (exactFraction && !exponent && i64 <= (uint64_t(1) << 53) &&
        -expFrac < int(std::size(kExactPowersOfTen)))
    {
        // Digits and power of ten are exact doubles: the one division rounds correctly, as the general
        // conversion would ("0.25", "17.0").
        const double value = static_cast<double>(i64) / kExactPowersOfTen[-expFrac];
        out->setDouble(minus ? -value : value);
        return p;
    }
    if (!readNumber(start, size_t(p - start), out))
        return fail(rapidjson::kParseErrorTermination, startOffset);
    return p;
}
} // namespace

BLJsonNode* blJsonParse(BLJsonArena* arena, std::string_view text, std::string& errorMessage,
                        size_t& errorOffset)
{
    Parser parser(arena);
    BLJsonNode* root = parser.parse(text);
    if (!root)
    {
        errorMessage = std::move(parser.errorMessage);
        errorOffset = parser.errorOffset;
    }
    return root;
}

#include "bl_json_writer.h"

#include "bl_json_node.h"

#include <rapidjson/internal/dtoa.h>
#include <rapidjson/internal/itoa.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
using Kind = BLJsonNode::Kind;

// ---- Pretty text: RapidJSON's pretty writer ----

template <typename Writer> void writeScalar(Writer& writer, const BLJsonNode& node)
{
    switch (node.getKind())
    {
    case Kind::Null:
        writer.Null();
        break;
    case Kind::Bool:
        writer.Bool(node.asBool());
        break;
    case Kind::Int:
        writer.Int64(node.rawInt());
        break;
    case Kind::Double:
        // RapidJSON writes the shortest text that reads back exactly and keeps a ".0" on integral values.
        // NaN and infinities have no JSON form.
        if (std::isfinite(node.rawDouble()))
            writer.Double(node.rawDouble());
        else
            writer.Null();
        break;
    case Kind::String:
    {
        const std::string_view text = node.asStringView();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        break;
    }
    case Kind::Array:
    case Kind::Object:
        break;
    }
}

template <typename Writer> void writeTree(Writer& writer, const BLJsonNode& root)
{
    struct Frame
    {
        const BLJsonNode* node;
        uint32_t next;
    };
    std::vector<Frame> stack;
    auto open = [&](const BLJsonNode& node)
    {
        if (node.isObject())
        {
            writer.StartObject();
            stack.push_back({&node, 0});
        }
        else if (node.isArray())
        {
            writer.StartArray();
            stack.push_back({&node, 0});
        }
        else
            writeScalar(writer, node);
    };
    open(root);
    while (!stack.empty())
    {
        Frame& top = stack.back();
        const BLJsonNode* node = top.node;
        if (top.next == node->count())
        {
            if (node->isObject())
                writer.EndObject(node->count());
            else
                writer.EndArray(node->count());
            stack.pop_back();
            continue;
        }
        const uint32_t index = top.next++;
        if (node->isObject())
        {
            const BLJsonNode::Member& member = node->members()[index];
            writer.Key(member.key, member.keyLength);
            open(*member.value);
        }
        else
            open(*node->elements()[index]);
    }
}

// ---- Compact text: written straight into the result ----

// The compact text is byte for byte what RapidJSON's Writer makes of the same tree (its escapes, its
// integer and double forms), written without its per-character stream.
//
// The text is written through a local cursor that lives in a register: stores of characters may alias any
// object, so a cursor kept in a member would be reloaded after every byte. Room is made once per member or
// element, for the most its text can take.
class CompactWriter
{
public:
    CompactWriter() = default;
    ~CompactWriter() { std::free(m_text); }
    CompactWriter(const CompactWriter&) = delete;
    CompactWriter& operator=(const CompactWriter&) = delete;

    std::string take() const { return std::string(m_text ? m_text : "", m_size); }

    void appendByte(char c)
    {
        char* out = reserve(m_text + m_size, 1);
        *out = c;
        ++m_size;
    }

    // Appends root's whole text.
    void write(const BLJsonNode& root)
    {
        m_inner.clear();
        writeFrom(root, m_inner, nullptr);
    }

    // The text of a tree written in steps: see BLJsonCompactText::beginTree.
    void beginTree(const BLJsonNode& root)
    {
        m_outer.clear();
        m_outerRoot = &root;
    }

    bool writeTreeUntil(const BLJsonNode* array)
    {
        if (m_outerRoot)
        {
            const BLJsonNode* root = m_outerRoot;
            m_outerRoot = nullptr;
            return writeFrom(*root, m_outer, array);
        }
        return !m_outer.empty() && writeOn(m_outer, array);
    }

private:
    struct Frame
    {
        const BLJsonNode* node;
        uint32_t next;
    };

    // Opens or writes root, then goes on as writeOn.
    bool writeFrom(const BLJsonNode& root, std::vector<Frame>& stack, const BLJsonNode* stop)
    {
        char* out = reserve(m_text + m_size, kMostPlainValue);
        char* end = m_text + m_capacity;
        const bool opened = !writeValueOrOpen(out, end, root);
        m_size = size_t(out - m_text);
        if (!opened)
            return false;
        stack.push_back({&root, 0});
        return &root == stop || writeOn(stack, stop);
    }

    // Writes on from the frames on the stack until the '[' of stop (true, its frame left on top) or the end
    // of the outermost (false). Containers are read as they are when the writer gets to them.
    bool writeOn(std::vector<Frame>& stack, const BLJsonNode* stop)
    {
        char* out = m_text + m_size;
        char* end = m_text + m_capacity;
        while (!stack.empty())
        {
            Frame& top = stack.back();
            const BLJsonNode* node = top.node;
            const bool isObject = node->isObject();
            if (top.next == node->count())
            {
                if (out == end)
                    out = reserve(out, 1), end = m_text + m_capacity;
                *out++ = isObject ? '}' : ']';
                stack.pop_back();
                continue;
            }
            const uint32_t index = top.next++;
            const BLJsonNode* child;
            if (isObject)
            {
                const BLJsonNode::Member& member = node->members()[index];
                child = member.value;
                // A comma, the quoted key and a colon, then a value other than a string.
                const size_t most = 4 + maxEscapedLength(member.keyLength) + kMostPlainValue;
                if (size_t(end - out) < most)
                    out = reserve(out, most), end = m_text + m_capacity;
                if (index > 0)
                    *out++ = ',';
                out = member.plainKey ? writePlainString(out, member.key, member.keyLength)
                                      : writeString(out, member.key, member.keyLength);
                *out++ = ':';
            }
            else
            {
                child = node->elements()[index];
                const size_t most = 1 + kMostPlainValue;
                if (size_t(end - out) < most)
                    out = reserve(out, most), end = m_text + m_capacity;
                if (index > 0)
                    *out++ = ',';
            }
            if (!writeValueOrOpen(out, end, *child))
            {
                stack.push_back({child, 0});
                if (child == stop)
                {
                    m_size = size_t(out - m_text);
                    return true;
                }
            }
        }
        m_size = size_t(out - m_text);
        return false;
    }

    // A string's text at most: every byte escaped as "\u00XX", and the quotes.
    static size_t maxEscapedLength(size_t length) { return 2 + length * 6; }

    // The most text a value other than a string takes: a number, null, true, false or a bracket.
    static constexpr size_t kMostPlainValue = 32;

    // Writes a scalar, or the opening bracket of a container and returns false. out has room for
    // kMostPlainValue; a string makes the room it needs (end is the end of the room). Inline: a call per
    // value, with the cursor passed through memory, cost more than most values take to write.
    [[gnu::always_inline]] bool writeValueOrOpen(char*& out, char*& end, const BLJsonNode& node)
    {
        switch (node.getKind())
        {
        case Kind::Null:
            std::memcpy(out, "null", 4);
            out += 4;
            return true;
        case Kind::Bool:
            if (node.asBool())
            {
                std::memcpy(out, "true", 4);
                out += 4;
            }
            else
            {
                std::memcpy(out, "false", 5);
                out += 5;
            }
            return true;
        case Kind::Int:
            out = rapidjson::internal::i64toa(node.rawInt(), out);
            return true;
        case Kind::Double:
            // NaN and infinities have no JSON form.
            if (!std::isfinite(node.rawDouble()))
            {
                std::memcpy(out, "null", 4);
                out += 4;
                return true;
            }
            // An integral value below 1e15 (a colour's alpha, most sizes) has its integer digits as its
            // shortest form, which RapidJSON writes with ".0"; finding the digits the general way costs
            // more than the whole rest of the value.
            if (const double d = node.rawDouble(); d != 0.0 && std::fabs(d) < 1e15 && d == std::trunc(d))
            {
                out = rapidjson::internal::i64toa(static_cast<int64_t>(d), out);
                std::memcpy(out, ".0", 2);
                out += 2;
                return true;
            }
            out = rapidjson::internal::dtoa(node.rawDouble(), out, kMaxDecimalPlaces);
            return true;
        case Kind::String:
        {
            const size_t length = node.count();
            if (const size_t most = maxEscapedLength(length); size_t(end - out) < most)
                out = reserve(out, most), end = m_text + m_capacity;
            out = writeString(out, node.rawText(), length);
            return true;
        }
        case Kind::Array:
            *out++ = '[';
            return false;
        case Kind::Object:
            *out++ = '{';
            return false;
        }
        return true;
    }

    // A text that needs no escape (BLJsonNode::Member::plainKey), copied as it is; out has room for
    // maxEscapedLength(length).
    static char* writePlainString(char* out, const char* text, size_t length)
    {
        *out++ = '"';
        if (length >= 8)
        {
            // Whole words, the last one overlapping the one before.
            for (size_t i = 0; i + 8 <= length; i += 8)
                std::memcpy(out + i, text + i, 8);
            std::memcpy(out + length - 8, text + length - 8, 8);
        }
        else if (length >= 4)
            blCopyOverlapping<uint32_t>(out, text, length);
        else
            for (size_t i = 0; i < length; ++i)
                out[i] = text[i];
        out += length;
        *out++ = '"';
        return out;
    }

    // out has room for maxEscapedLength(length).
    static char* writeString(char* out, const char* text, size_t length)
    {
        *out++ = '"';
        // Most texts need no escape: checked and copied a word at a time, the last word overlapping the
        // one before; the bytes before an escape are the text's own, so the slow way starts there.
        size_t i = 0;
        if (length >= 8)
        {
            uint64_t word;
            for (; i + 8 <= length; i += 8)
            {
                std::memcpy(&word, text + i, 8);
                if (needsEscape(word))
                    break;
                std::memcpy(out + i, &word, 8);
            }
            if (i + 8 > length)
            {
                std::memcpy(&word, text + length - 8, 8);
                if (!needsEscape(word))
                {
                    std::memcpy(out + length - 8, &word, 8);
                    out += length;
                    *out++ = '"';
                    return out;
                }
            }
        }
        else if (length >= 4)
        {
            uint32_t head;
            uint32_t tail;
            std::memcpy(&head, text, 4);
            std::memcpy(&tail, text + length - 4, 4);
            if (!needsEscape(uint64_t(head) << 32 | tail))
            {
                std::memcpy(out, &head, 4);
                std::memcpy(out + length - 4, &tail, 4);
                out += length;
                *out++ = '"';
                return out;
            }
        }
        out += i;
        return writeEscaped(out, text, length, i);
    }

    // The text from i on, escaping where needed, and the closing quote.
    static char* writeEscaped(char* out, const char* text, size_t length, size_t i)
    {
        static constexpr char kHexDigits[] = "0123456789ABCDEF";
        while (true)
        {
            // Runs of bytes that need no escape go eight at a time.
            for (uint64_t word; i + 8 <= length; i += 8)
            {
                std::memcpy(&word, text + i, 8);
                if (needsEscape(word))
                    break;
                std::memcpy(out, &word, 8);
                out += 8;
            }
            if (i == length)
                break;
            const unsigned char c = static_cast<unsigned char>(text[i++]);
            const char escape = kEscape[c];
            if (!escape)
            {
                *out++ = char(c);
                continue;
            }
            *out++ = '\\';
            *out++ = escape;
            if (escape == 'u')
            {
                *out++ = '0';
                *out++ = '0';
                *out++ = kHexDigits[c >> 4];
                *out++ = kHexDigits[c & 0xF];
            }
        }
        *out++ = '"';
        return out;
    }

    static bool needsEscape(uint64_t word) { return blJsonNeedsEscape(word); }

    // Room for n more bytes after out (a place in the text, or its end); returns where out is in the text
    // now. The text grows by realloc, which moves a large block by remapping its pages instead of copying
    // them and leaves new room untouched.
    char* reserve(char* out, size_t n)
    {
        const size_t size = size_t(out - m_text);
        if (m_capacity - size < n)
        {
            const size_t capacity = std::max(m_capacity * 2, size + n + 4096);
            char* grown = static_cast<char*>(std::realloc(m_text, capacity));
            if (!grown)
                throw std::bad_alloc();
            m_text = grown;
            m_capacity = capacity;
        }
        return m_text + size;
    }

    // RapidJSON's escape table: 'u' for \u00XX, the letter of a short escape, 0 for a byte written as is.
    static constexpr char kEscape[256] = {
        'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'b', 't', 'n', 'u', 'f', 'r', 'u', 'u', // 00
        'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', // 10
        0,   0,   '"', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 20
        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 30
        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 40
        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   '\\', 0,  0,   0,   // 50
    };
    // RapidJSON's Writer default: the shortest text that reads back exactly.
    static constexpr int kMaxDecimalPlaces = 324;

    char* m_text = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    std::vector<Frame> m_inner;
    std::vector<Frame> m_outer;
    const BLJsonNode* m_outerRoot = nullptr;
};
} // namespace

struct BLJsonCompactText::Impl
{
    CompactWriter writer;
};

BLJsonCompactText::BLJsonCompactText() : m_impl(std::make_unique<Impl>()) {}

BLJsonCompactText::~BLJsonCompactText() = default;

void BLJsonCompactText::append(const BLJsonNode& node)
{
    m_impl->writer.write(node);
}

void BLJsonCompactText::appendByte(char c)
{
    m_impl->writer.appendByte(c);
}

void BLJsonCompactText::beginTree(const BLJsonNode& root)
{
    m_impl->writer.beginTree(root);
}

bool BLJsonCompactText::writeTreeUntil(const BLJsonNode* array)
{
    return m_impl->writer.writeTreeUntil(array);
}

std::string BLJsonCompactText::take() const
{
    return m_impl->writer.take();
}

std::string blJsonWrite(const BLJsonNode& node, bool pretty)
{
    if (pretty)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 4);
        writeTree(writer, node);
        return std::string(buffer.GetString(), buffer.GetSize());
    }
    CompactWriter writer;
    writer.write(node);
    return writer.take();
}

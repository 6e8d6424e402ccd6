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
// integer and double forms), written without its per-character stream and without a final copy.
class CompactWriter
{
public:
    CompactWriter() = default;
    ~CompactWriter() { std::free(m_text); }
    CompactWriter(const CompactWriter&) = delete;
    CompactWriter& operator=(const CompactWriter&) = delete;

    std::string take() const { return std::string(m_text ? m_text : "", m_size); }

    void write(const BLJsonNode& root)
    {
        struct Frame
        {
            const BLJsonNode* node;
            uint32_t next;
        };
        std::vector<Frame> stack;
        if (!writeValueOrOpen(root))
            stack.push_back({&root, 0});
        while (!stack.empty())
        {
            Frame& top = stack.back();
            const BLJsonNode* node = top.node;
            const bool isObject = node->isObject();
            if (top.next == node->count())
            {
                put(isObject ? '}' : ']');
                stack.pop_back();
                continue;
            }
            const uint32_t index = top.next++;
            if (index > 0)
                put(',');
            const BLJsonNode* child;
            if (isObject)
            {
                const BLJsonNode::Member& member = node->members()[index];
                writeString(member.key, member.keyLength);
                put(':');
                child = member.value;
            }
            else
                child = node->elements()[index];
            if (!writeValueOrOpen(*child))
                stack.push_back({child, 0});
        }
    }

private:
    // Writes a scalar, or the opening bracket of a container and returns false.
    bool writeValueOrOpen(const BLJsonNode& node)
    {
        switch (node.getKind())
        {
        case Kind::Null:
            append("null", 4);
            return true;
        case Kind::Bool:
            if (node.asBool())
                append("true", 4);
            else
                append("false", 5);
            return true;
        case Kind::Int:
        {
            char* out = reserve(24);
            m_size += size_t(rapidjson::internal::i64toa(node.rawInt(), out) - out);
            return true;
        }
        case Kind::Double:
        {
            // NaN and infinities have no JSON form.
            if (!std::isfinite(node.rawDouble()))
            {
                append("null", 4);
                return true;
            }
            char* out = reserve(32);
            m_size += size_t(rapidjson::internal::dtoa(node.rawDouble(), out, kMaxDecimalPlaces) - out);
            return true;
        }
        case Kind::String:
        {
            const std::string_view text = node.asStringView();
            writeString(text.data(), text.size());
            return true;
        }
        case Kind::Array:
            put('[');
            return false;
        case Kind::Object:
            put('{');
            return false;
        }
        return true;
    }

    void writeString(const char* text, size_t length)
    {
        static constexpr char kHexDigits[] = "0123456789ABCDEF";
        // Each byte takes at most six ("\u001F"), plus the quotes, plus the slack of a whole word.
        char* out = reserve(2 + length * 6 + 8);
        char* const start = out;
        *out++ = '"';
        size_t i = 0;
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
        m_size += size_t(out - start);
    }

    // True when one of the eight bytes is a control character, '"' or '\\'.
    static bool needsEscape(uint64_t word)
    {
        constexpr uint64_t ones = 0x0101010101010101ull;
        constexpr uint64_t highs = 0x8080808080808080ull;
        auto hasZeroByte = [](uint64_t v) { return (v - ones) & ~v & highs; };
        // A byte below 0x20: its top three bits are 0 (bytes with the high bit set never match).
        const uint64_t control = hasZeroByte(word & (0xE0 * ones));
        return control || hasZeroByte(word ^ ('"' * ones)) || hasZeroByte(word ^ ('\\' * ones));
    }

    void put(char c) { *reserve(1) = c, ++m_size; }
    void append(const char* text, size_t length)
    {
        std::memcpy(reserve(length), text, length);
        m_size += length;
    }
    // The text grows by realloc, which moves a large block by remapping its pages instead of copying
    // them and leaves new room untouched; the result is copied once at the end.
    char* reserve(size_t n)
    {
        if (m_capacity - m_size < n)
        {
            const size_t capacity = std::max(m_capacity * 2, m_size + n + 4096);
            char* grown = static_cast<char*>(std::realloc(m_text, capacity));
            if (!grown)
                throw std::bad_alloc();
            m_text = grown;
            m_capacity = capacity;
        }
        return m_text + m_size;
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
};
} // namespace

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

// BLJson's parser against RapidJSON's recursive reader with the flags it once drove (in situ, numbers as
// text) and the rules BLJson adds on top (nesting limit, strings that must decode to UTF-8, numbers beyond
// the double range refused): the same texts must be accepted as the same trees and refused with the same
// message at the same offset. Hand-made edge cases, generated numbers, and the fuzz corpus mutated.

#include "bh/bh_json.h"

#include <gtest/gtest.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The reference tree, kept as simply as possible.
struct RefValue
{
    // Int and Double are separate kinds, so 1 and 1.0 give different dumps ("i1" against
    // "d3ff0000000000000") and a reader that picks the other number type is caught.
    enum class Kind
    {
        Null,
        Bool,
        Int,
        Double,
        String,
        Array,
        Object,
    } kind = Kind::Null;
    // Of the fields below, the one that matches kind carries the value; the others keep their
    // defaults and dump() does not read them.
    bool boolean = false;
    int64_t integer = 0;
    double number = 0.0;
    std::string text;
    std::vector<RefValue> elements;
    // A vector rather than a map, because the order of members is part of what is compared.
    std::vector<std::pair<std::string, RefValue>> members;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const char* s, size_t n)
{
    size_t i = 0;
    while (i < n)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        uint32_t cp = 0;
        // Smallest code point that needs this length; a lower result means an overlong form.
        uint32_t min = 0;
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        // C0 and C1 could start nothing but overlong forms, and F5 to FF would lie above U+10FFFF.
        // Stray continuation bytes, 80 to BF, fail in the last branch as well.
        if (c >= 0xC2 && c <= 0xDF)
            length = 2, cp = c & 0x1F, min = 0x80;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, cp = c & 0x0F, min = 0x800;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, cp = c & 0x07, min = 0x10000;
        else
            return false;
        // i < n holds here, so the subtraction cannot wrap. E2 82 at the end of the text needs
        // three bytes, has two and is refused before anything is read past n.
        if (n - i < length)
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // The lead byte alone cannot settle these cases: ED A0 80 decodes to 0xD800, a surrogate,
        // and F4 90 80 80 to 0x110000, one above the highest code point.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Builds the reference tree from RapidJSON's events with BLJson's rules.
class ReferenceBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ReferenceBuilder>
{
public:
    // As in the other handlers, the result tells the reader whether to go on; false ends the parse
    // with RapidJSON's general termination error.
    bool Null() { return add(RefValue()); }
    bool Bool(bool b)
    {
        RefValue v;
        v.kind = RefValue::Kind::Bool;
        v.boolean = b;
        return add(std::move(v));
    }
    // The reader calls this for numbers because of kParseNumbersAsStringsFlag, so the choice
    // between integer and double is made here and not by RapidJSON.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        // The copy gives strtod a terminator right after the number; in the parsed buffer the next
        // characters of the document follow.
        const std::string number(text, length);
        RefValue v;
        // Text without a fraction or exponent is tried as an integer first. 9223372036854775807
        // becomes an Int, while 9223372036854775808 is out of range for from_chars and goes on to
        // become a Double. "-0" becomes the Int 0, but "-0.0" stays a negative zero Double.
        if (number.find_first_of(".eE") == std::string::npos)
        {
            int64_t integer = 0;
            const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), integer);
            if (error == std::errc() && last == number.data() + number.size())
            {
                v.kind = RefValue::Kind::Int;
                v.integer = integer;
                return add(std::move(v));
            }
        }
        v.kind = RefValue::Kind::Double;
        v.number = std::strtod(number.c_str(), nullptr);
        // strtod returns infinity for a number beyond the double range. Neither flag is set for
        // this refusal, so referenceOutcome() reports the reader's own code and offset. Underflow
        // passes: 1e-400 is accepted.
        if (std::isinf(v.number))
            return false;
        return add(std::move(v));
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (!isValidUtf8(text, length))
        {
            // Returning false alone would look like any other stop by the handler. The flag lets
            // referenceOutcome() put the encoding message in its place.
            invalidText = true;
            return false;
        }
        RefValue v;
        v.kind = RefValue::Kind::String;
        v.text.assign(text, length);
        return add(std::move(v));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (!isValidUtf8(text, length))
        {
            invalidText = true;
            return false;
        }
        // The name waits here until add() receives its value. A container in between has its own
        // slot, so in {"a":{"b":1}} the name "a" is still there when the inner object closes.
        m_keys.back().assign(text, length);
        return true;
    }
    bool StartObject() { return open(RefValue::Kind::Object); }
    // The reader's member count is ignored: it counts repeated keys, which add() folds into one
    // member.
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(RefValue::Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    // Holds the result once the outermost value is complete; after a refused text it must not be
    // used.
    RefValue root;
    bool depthExceeded = false;
    bool invalidText = false;

private:
    bool open(RefValue::Kind kind)
    {
        // Counts the containers already open, so exactly kMaxDepth levels are accepted and the
        // opening bracket of the next one is refused.
        if (m_open.size() >= size_t(BLJson::kMaxDepth))
        {
            depthExceeded = true;
            return false;
        }
        RefValue v;
        v.kind = kind;
        m_open.push_back(std::move(v));
        // Arrays get a slot too, though they never use it, so that both stacks have the same
        // height and back() refers to the same container in each.
        m_keys.emplace_back();
        return true;
    }
    bool close()
    {
        // Both stacks must be popped before add() runs: it takes the back of m_open as the parent
        // and the back of m_keys as the name in that parent. Popped later, the container would be
        // added to itself.
        RefValue v = std::move(m_open.back());
        m_open.pop_back();
        m_keys.pop_back();
        return add(std::move(v));
    }
    bool add(RefValue v)
    {
        // With nothing open, the value is the document's root, either a scalar or the outermost
        // container just closed by close().
        if (m_open.empty())
        {
            root = std::move(v);
            return true;
        }
        RefValue& parent = m_open.back();
        if (parent.kind == RefValue::Kind::Array)
        {
            parent.elements.push_back(std::move(v));
            return true;
        }
        // A repeated key keeps its first position and takes the last value.
        for (auto& member : parent.members)
            if (member.first == m_keys.back())
            {
                // {"a":1,"b":2,"a":3} therefore ends as a = 3 followed by b = 2, and the returned
                // size is 2.
                member.second = std::move(v);
                return true;
            }
        parent.members.emplace_back(m_keys.back(), std::move(v));
        return true;
    }

    // The containers not yet closed, outermost first. Each is held by value and moves into its
    // parent when it closes, so no pointer to an entry may be kept across open() or close().
    std::vector<RefValue> m_open;
    std::vector<std::string> m_keys;
};

// Writes text so that two different strings never look alike: quotes, backslashes and bytes
// outside printable ASCII become \xNN, so a quote in a member name cannot pass for the end of the
// name. It also keeps failure messages readable when the text holds control characters or broken
// UTF-8.
std::string shown(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s)
    {
        // Where char is signed, a byte such as 0xC3 would be negative, pass for a control
        // character and print as more than two hex digits.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\')
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
        else
            out += c;
    }
    return out + "\"";
}

std::string doubleText(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    char text[40];
    std::snprintf(text, sizeof text, "d%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// One text for a tree: kinds, exact doubles, member order. Iterative: trees may be 512 levels deep.
void dump(const RefValue& root, std::string& out)
{
    // A stack of values still to write, each with the separator or member name that goes in front
    // of it. No closing brackets are written; the count after the opening one makes the text
    // unambiguous. [1,[2,3]] becomes "[2,i1,[2,i2,i3".
    std::vector<std::pair<const RefValue*, std::string>> pending{{&root, ""}};
    while (!pending.empty())
    {
        // A copy, not a reference: pop_back() destroys the entry, and the pushes below may move
        // the vector's storage.
        auto [v, prefix] = pending.back();
        pending.pop_back();
        out += prefix;
        switch (v->kind)
        {
        case RefValue::Kind::Null:
            out += "null";
            break;
        case RefValue::Kind::Bool:
            out += v->boolean ? "true" : "false";
            break;
        case RefValue::Kind::Int:
            out += "i" + std::to_string(v->integer);
            break;
        case RefValue::Kind::Double:
            out += doubleText(v->number);
            break;
        case RefValue::Kind::String:
            out += shown(v->text);
            break;
        case RefValue::Kind::Array:
            out += "[" + std::to_string(v->elements.size());
            // Pushed last to first, because the stack hands them back in reverse and the text must
            // follow document order. The test before the decrement also makes an empty array push
            // nothing.
            for (size_t i = v->elements.size(); i-- > 0;)
                pending.emplace_back(&v->elements[i], ",");
            break;
        case RefValue::Kind::Object:
            out += "{" + std::to_string(v->members.size());
            for (size_t i = v->members.size(); i-- > 0;)
                pending.emplace_back(&v->members[i].second, "," + shown(v->members[i].first) + ":");
            break;
        }
    }
}

// Must write exactly the same format as the overload above, since the two trees are compared as
// text alone. A change to one needs the same change to the other.
void dump(const IBLJsonValue& root, std::string& out)
{
    std::vector<std::pair<const IBLJsonValue*, std::string>> pending{{&root, ""}};
    while (!pending.empty())
    {
        auto [v, prefix] = pending.back();
        pending.pop_back();
        out += prefix;
        // The order of the tests decides for a value that answers to more than one of them: the
        // integer test comes before the double one. Whatever passes none of the tests is written
        // as an object.
        if (v->isNull())
            out += "null";
        else if (v->isBool())
            out += v->asBool() ? "true" : "false";
        else if (v->isInt64())
            out += "i" + std::to_string(v->asInt64());
        else if (v->isDouble())
            out += doubleText(v->asDouble());
        else if (v->isString())
            out += shown(v->asStringView());
        else if (v->isArray())
        {
            out += "[" + std::to_string(v->getSize());
            for (size_t i = v->getSize(); i-- > 0;)
                pending.emplace_back(v->getElement(i), ",");
        }
        else
        {
            out += "{" + std::to_string(v->getSize());
            // Name and value are fetched by the same index, so BLJson's own member order and its
            // handling of repeated keys are compared too.
            for (size_t i = v->getSize(); i-- > 0;)
                pending.emplace_back(v->getMemberValue(i), "," + shown(v->getMemberName(i)) + ":");
        }
    }
}

// "ok <tree>" or "error <offset> <message>", as the reference reads text.
std::string referenceOutcome(const std::string& text)
{
    // In situ parsing writes decoded strings back over its input, so the reader gets a private,
    // writable copy with the terminating nul that the stream relies on. The builder copies what it
    // keeps, so the tree does not depend on this buffer.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    rapidjson::InsituStringStream stream(copy.data());
    rapidjson::Reader reader;
    ReferenceBuilder builder;
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    // The two flags are checked before the result, because a refusal by the handler reaches the
    // reader only as a general termination error. StartArray and StartObject are called after the
    // bracket has been consumed, so one is subtracted to point at the bracket itself.
    if (builder.depthExceeded)
        return "error " + std::to_string(result.Offset() - 1) + " Nesting deeper than " +
               std::to_string(BLJson::kMaxDepth) + " levels.";
    // The handler sees a string once it is complete, so this offset lies just past the closing
    // quote: 4 for ["\xFF"] with a raw FF byte. A bad escape in the same string is found earlier
    // and is reported instead.
    if (builder.invalidText)
        return "error " + std::to_string(result.Offset()) + " Invalid encoding in string.";
    if (!result)
        return "error " + std::to_string(result.Offset()) + " " + rapidjson::GetParseError_En(result.Code());
    // The reader takes a nul for the end of the input and is content there. Comparing positions
    // reveals what is left: for the seven bytes of "[1]", nul, "[2]" it stops at 3, which is
    // reported as a second root.
    if (stream.Tell() != text.size())
        return "error " + std::to_string(stream.Tell()) + " " +
               rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular);
    std::string out = "ok ";
    dump(builder.root, out);
    return out;
}

std::string blJsonOutcome(const std::string& text)
{
    // Has to stay alive until the dump is finished, as dump() works through pointers into it.
    BLJson document(text);
    if (document.hasParseError())
    {
        // A refused text keeps nothing.
        EXPECT_TRUE(document.isNull());
        // Built in the same form as the reference's errors, so that a plain string comparison
        // covers both the offset and the message.
        return "error " + std::to_string(document.getParseErrorOffset()) + " " +
               document.getParseErrorMessage();
    }
    std::string out = "ok ";
    dump(document, out);
    return out;
}

// Compares both readers on text; returns whether they agree (failing the test when not).
bool agree(const std::string& text, const std::string& label)
{
    const std::string expected = referenceOutcome(text);
    const std::string actual = blJsonOutcome(text);
    if (expected == actual)
        return true;
    // Cut to 400 characters, as some texts are very long, such as the one of 100000 brackets. The
    // difference itself may lie beyond the cut.
    ADD_FAILURE() << label << "\ntext: " << shown(text.substr(0, 400))
                  << "\nreference: " << expected.substr(0, 400) << "\nBLJson:    " << actual.substr(0, 400);
    return false;
}

// Repeats open and close around inner: nested(2, "[", "1", "]") gives "[[1]]". The depth counts
// the repeats, so an opening piece that holds two brackets, or an inner container, adds levels of
// its own.
std::string nested(size_t depth, const std::string& open, const std::string& inner, const std::string& close)
{
    std::string s;
    for (size_t i = 0; i < depth; ++i)
        s += open;
    s += inner;
    for (size_t i = 0; i < depth; ++i)
        s += close;
    return s;
}

// Deterministic: the same cases on every run.
struct Random
{
    // The seed, and then the whole state of the generator. An extra or missing draw shifts all
    // later cases of a test.
    uint64_t state;
    uint32_t next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so the upper 31 bits are
        // used.
        return static_cast<uint32_t>(state >> 33);
    }
    // Gives 0 to n - 1, and 0 for n = 0, where the remainder would be undefined. A caller that
    // uses the result as an index must still rule out an empty range.
    size_t below(size_t n) { return n ? next() % n : 0; }
};
} // namespace

TEST(BLJsonParseDifferential, HandMadeEdgeCases)
{
    const size_t depth = size_t(BLJson::kMaxDepth);
    // The texts are std::string and rows with a nul inside give their length; built from a plain
    // literal, such a text would end at the nul.
    const std::vector<std::pair<const char*, std::string>> rows = {
        // Documents and roots.
        {"empty", ""},
        {"only space", " \t\r\n "},
        {"nul first", std::string("\0", 1)},
        {"nul after space", std::string("  \0[]", 5)},
        {"scalar root", "1"},
        {"string root", R"("text")"},
        {"literal roots", "true"},
        {"null root", " null "},
        {"false root", "false"},
        {"trailing value", "[] []"},
        {"trailing garbage", "{} x"},
        {"trailing space", "{}\n\t "},
        {"nul after root", std::string("[1]\0[2]", 7)},
        {"nul after root and space", std::string("[1] \0", 5)},
        {"nul at the very end", std::string("[1]\0", 4)},
        // Literals.
        {"truncated null", "nul"},
        {"wrong null", "nulL"},
        {"truncated true", "[tr"},
        {"wrong false", "[fals]"},
        {"literal then letters", "[truex]"},
        {"capital literal", "[True]"},
        {"nan", "NaN"},
        {"infinity", "[-Infinity]"},
        // Objects.
        {"empty object", "{}"},
        {"spaced empty object", "{ \n }"},
        {"object", R"({"a":1,"b":[true,false,null],"c":{"d":"e"}})"},
        {"spaced object", "{ \"a\" : 1 , \"b\" :\t2\n}"},
        {"missing name", "{1:2}"},
        {"unquoted name", "{a:1}"},
        {"missing colon", R"({"a" 1})"},
        {"missing value", R"({"a":})"},
        {"missing comma", R"({"a":1 "b":2})"},
        {"trailing comma in object", R"({"a":1,})"},
        {"truncated object", R"({"a":1)"},
        {"truncated after colon", R"({"a":)"},
        {"truncated after key", R"({"a")"},
        {"truncated after brace", "{"},
        {"repeated keys", R"({"a":1,"b":2,"a":3,"c":{"x":1},"c":{"y":2},"":4,"":5})"},
        {"many repeated keys",
         []
         {
             // The names run from k0 to k36. Eighty entries give k0 to k5 three times and the
             // others twice, so 37 members remain besides "end", and k0 ends with 74.
             std::string s = "{";
             for (int i = 0; i < 80; ++i)
                 s += "\"k" + std::to_string(i % 37) + "\":" + std::to_string(i) + ",";
             return s + "\"end\":0}";
         }()},
        {"empty key", R"({"":""})"},
        {"escaped keys", R"({"a\"b":1,"a\\b":2,"\u0041":3,"A":4})"},
        // Arrays.
        {"empty array", "[]"},
        {"spaced empty array", "[ ]"},
        {"trailing comma in array", "[1,]"},
        {"missing comma in array", "[1 2]"},
        {"leading comma", "[,1]"},
        {"truncated array", "[1,2"},
        {"truncated after bracket", "["},
        {"close mismatch", "[1}"},
        {"object close in array", "[{]"},
        // Strings and escapes.
        {"every simple escape", R"(["\"\\\/\b\f\n\r\t"])"},
        {"escapes between text", R"(["ab\ncd\tef\\gh\"ij"])"},
        {"long text after escapes",
         []
         {
             // Text that never repeats within a block, so a byte moved to the wrong place shows.
             const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
             // 100 characters: 62 different ones, then the first 38 again, so equal characters lie
             // 62 places apart. The piece taken from position 3 below starts with "d" and so
             // differs from the start of the others.
             const std::string varied = letters + letters.substr(0, 38);
             return "[\"\\n" + varied + "\\t" + varied.substr(3, 37) + "\\u00e9\\\\" + varied + "\"]";
         }()},
        {"invalid escape", R"(["\x41"])"},
        {"escape at end", "[\"\\"},
        {"capital escape", R"(["\N"])"},
        {"unicode escapes", R"(["\u0041\u00e9\u20AC\uFFFF\u0000end"])"},
        {"short unicode escape", R"(["\u12"])"},
        {"bad hex", R"(["\u12G4"])"},
        {"truncated unicode escape", "[\"\\u00"},
        {"surrogate pair", R"(["\ud83d\ude00"])"},
        {"upper-case surrogate pair", R"(["\uD83D\uDE00"])"},
        {"lone high surrogate", R"(["\ud800"])"},
        {"high surrogate then text", R"(["\ud800abcdef"])"},
        {"high surrogate then other escape", R"(["\ud800\n"])"},
        {"high surrogate then bad hex", R"(["\ud800\uzzzz"])"},
        {"high surrogate then high", R"(["\ud800\ud800"])"},
        {"high surrogate then plain", R"(["\ud800\u0041"])"},
        {"lone low surrogate", R"(["\udc00"])"},
        {"lone low surrogate in key", R"({"\udfff":1})"},
        {"raw control character", "[\"a\nb\"]"},
        {"raw tab", "[\"a\tb\"]"},
        {"raw delete", "[\"a\x7F b\"]"},
        {"nul inside string", std::string("[\"a\0b\"]", 7)},
        {"unterminated string", R"(["abc)"},
        {"unterminated long string", "[\"" + std::string(50, 'z')},
        {"single quotes", "['a']"},
        {"string of every length",
         []
         {
             // Strings of 0 to 39 characters in one array, so that the closing quote falls at many
             // different distances from the opening one.
             std::string s = "[";
             for (int n = 0; n < 40; ++n)
                 s += (n ? ",\"" : "\"") + std::string(size_t(n), char('a' + n % 26)) + "\"";
             return s + "]";
         }()},
        // Encoding.
        {"valid multi-byte", "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"]"},
        {"invalid byte", "[\"\xFF\"]"},
        {"invalid byte in key", "{\"a\xFF\":1}"},
        {"truncated sequence", "[\"\xE2\x82\"]"},
        {"overlong", "[\"\xC0\xAF\"]"},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]"},
        {"beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
        {"invalid byte outside strings", "[1]\xFF"},
        {"invalid byte as value", "[\xC3\xA9]"},
        {"invalid byte and escape error", "[\"\xFF\\x\"]"},
        {"invalid byte and later error", "[\"\xFF\",]"},
        {"valid text with unicode escape", "[\"caf\xC3\xA9\",\"\\u00e9\"]"},
        // Numbers.
        {"integers", "[0,-0,1,-1,42,2147483647,2147483648,-2147483648,-2147483649,4294967295,4294967296]"},
        {"64-bit integers",
         "[9223372036854775807,9223372036854775808,-9223372036854775808,-9223372036854775809,"
         "18446744073709551615,18446744073709551616,123456789012345678,1234567890123456789]"},
        {"huge integers", "[123456789012345678901234567890,-99999999999999999999999]"},
        {"fractions", "[0.5,-0.0,1.25,3.14159265358979323846,0.1,1e0,1E2,1e+2,1e-2,-1.5e-3,2.5E+10]"},
        // Beyond 15 digits, digits over a power of ten round twice: these come out one unit off that way.
        {"decimals of 16 to 19 digits",
         "[95142426273599.37,984575670374010.3,695772244.02394195,2577.8972264936566,524408813.05469438,"
         "4712427597.42244004,-68812367900214.9285,79826534606.5247160,999999999999999.9,0."
         "1234567890123456]"},
        {"long fractions", "[0.000000000000000000000000000001,1.00000000000000000000000000001]"},
        {"extreme doubles", "[1.7976931348623157e308,1.7976931348623159e308,4.9e-324,2.4e-324,1e-400]"},
        {"too big exponent", "[1e309]"},
        {"too big at the limit", "[1e308,10e308]"},
        {"zero with a large exponent", "[0e300,0e400]"},
        {"fraction moves the limit", "[0.00001e312,1.5e308,0.000000000000000000001e320]"},
        {"many digits and an exponent", "[" + std::string(30, '1') + "e290]"},
        {"many digits then fraction", "[" + std::string(25, '9') + ".5e280]"},
        {"integer beyond the double range", "[" + std::string(400, '9') + "]"},
        {"integer at the double range", "[" + std::string(308, '9') + "]"},
        {"many zeros in a fraction", "[0." + std::string(40, '0') + "1e330]"},
        {"many fraction digits", "[1." + std::string(40, '3') + "e300]"},
        {"negative exponent digits", "[1e-99999999999999999999]"},
        {"leading zero", "[01]"},
        {"leading zeros", "[00]"},
        {"minus alone", "[-]"},
        {"minus space", "[- 1]"},
        {"plus sign", "[+1]"},
        {"dot first", "[.5]"},
        {"missing fraction", "[1.]"},
        {"missing fraction before exponent", "[1.e5]"},
        {"missing exponent", "[1e]"},
        {"missing exponent after sign", "[1e+]"},
        {"double exponent", "[1e5e5]"},
        {"hex number", "[0x10]"},
        {"number then letters", "[12ab]"},
        {"number at end", "-12"},
        {"number then nul", std::string("12\0", 3)},
        // Nesting.
        {"arrays at the limit", nested(depth, "[", "", "]")},
        {"arrays beyond the limit", nested(depth + 1, "[", "", "]")},
        {"objects at the limit", nested(depth - 1, "{\"k\":", "{}", "}")},
        {"objects beyond the limit", nested(depth, "{\"k\":", "{}", "}")},
        {"mixed beyond the limit", nested(depth / 2 + 1, "[{\"a\":", "1", "}]")},
        {"far beyond the limit", std::string(100000, '[')},
        {"at the limit and truncated", std::string(depth, '[')},
        {"spaced beyond the limit", nested(depth + 1, "[ ", "", " ]")},
        // Whitespace everywhere it may be.
        {"whitespace",
         " \r\n\t[ \r\n\t1 \r\n\t, \r\n\t{ \r\n\t\"a\" \r\n\t: \r\n\t\"b\" \r\n\t} \r\n\t] \r\n\t"},
        {"form feed is not space", "[\f1]"},
        {"vertical tab is not space", "\v[]"},
        {"non-breaking space is not space", "\xC2\xA0[]"},
    };
    // The result is ignored on purpose: the rows are independent, and each disagreement is
    // reported under its own label.
    for (const auto& [label, text] : rows)
        agree(text, label);
}

// Numbers built from the grammar's pieces, right and wrong, in every combination the generator reaches.
TEST(BLJsonParseDifferential, GeneratedNumbers)
{
    Random random{20241229};
    // The doubled empty entries raise their odds: half of the numbers carry no sign, and two in
    // seven no exponent. "+" is not allowed in front of a JSON number and tests the refusal.
    const char* const signs[] = {"", "", "-", "+"};
    const char* const exponents[] = {"", "", "e", "E", "e+", "e-", "E-"};
    auto digits = [&random](size_t maxLength)
    {
        // Length 0 produces malformed numbers such as "-" or "1.". The others gather around the 19
        // digits of the largest 64-bit integers and the 309 digits of the largest double.
        const size_t lengths[] = {0, 1, 1, 2, 3, 9, 10, 16, 17, 18, 19, 20, 21, 40, 308, 309, 310};
        size_t n = lengths[random.below(std::size(lengths))];
        if (n > maxLength)
            n = maxLength;
        std::string s;
        // A zero is forced in a quarter of the draws, which makes nearly a third of all digits
        // zero, so leading zeros and runs of zeros turn up often.
        for (size_t i = 0; i < n; ++i)
            s += char('0' + (random.below(4) == 0 ? 0 : random.below(10)));
        return s;
    };
    for (int i = 0; i < 3000; ++i)
    {
        std::string number = signs[random.below(4)] + digits(400);
        if (random.below(2))
            number += "." + digits(60);
        const std::string exponent = exponents[random.below(std::size(exponents))];
        // Two times in three the exponent has at most three digits, which keeps many near the
        // limits of a double; otherwise up to 25, more than an int can hold.
        if (!exponent.empty())
            number += exponent + digits(random.below(3) ? 3 : 25);
        // As a bare root the number is ended by the end of the text, inside an array by the
        // bracket.
        const std::string text = random.below(2) ? "[" + number + "]" : number;
        // Stops at the first disagreement, as one cause could otherwise report thousands of
        // failures.
        if (!agree(text, "generated number " + std::to_string(i)))
            break;
    }
}

// Whether a large exponent is too big depends on how many digits RapidJSON took into its significand, in
// the integer part and in the fraction: every split of the digits, at exponents around the limit.
TEST(BLJsonParseDifferential, ExponentLimitForEverySignificand)
{
    const size_t lengths[] = {0, 1, 5, 15, 16, 17, 18, 19, 20, 25};
    for (const size_t integerDigits : lengths)
        for (const size_t fractionDigits : lengths)
            for (const char* fractionStart : {"", "0000000"})
            {
                // Without any digits the mantissa would be a plain 0, which no exponent makes too
                // big.
                if (integerDigits + fractionDigits == 0)
                    continue;
                std::string mantissa =
                    integerDigits ? std::string("98765432109876543210987654").substr(0, integerDigits) : "0";
                // With 5 integer digits, 1 fraction digit and the zeros this gives 98765.00000001.
                // The zeros shift the value of the fraction without adding significant digits when
                // the integer part is 0.
                if (fractionDigits)
                    mantissa += "." + std::string(fractionStart) +
                                std::string("12345678901234567890123456").substr(0, fractionDigits);
                // The range covers both ends: 25 integer digits, about 9.88e24, fit a double up to
                // e283, while 0.000000012345 fits up to e316.
                for (int exponent = 280; exponent <= 345; ++exponent)
                    if (!agree("[" + mantissa + "e" + std::to_string(exponent) + "]", "exponent limit"))
                        return;
            }
}

// Every corpus input, and thousands of mutations of them: bytes replaced by ones the grammar cares about,
// spans cut out, doubled or cut short, and pieces known to be hard dropped in.
TEST(BLJsonParseDifferential, MutatedCorpusInputs)
{
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(YX_JSON_CORPUS_DIR))
        if (entry.is_regular_file())
        {
            // Binary mode keeps line endings and other bytes as stored, so offsets refer to the
            // real file content.
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            inputs.push_back(bytes.str());
        }
    // A wrong or nearly empty directory would otherwise let the test pass without comparing much,
    // and the rounds below need at least one input to pick from.
    ASSERT_GT(inputs.size(), 20u);
    // Directory iteration has no fixed order. Inputs are picked by index below, so without sorting
    // the same seed would mutate different files from one machine to the next.
    std::sort(inputs.begin(), inputs.end());

    // An array of characters and not a string literal, so sizeof counts exactly the entries, with
    // the nul among them and no terminator added.
    const char special[] = {'"',  '\\',   '{',    '}',    '[',    ']',    ',',    ':',    '0',    '9',  '-',
                            '+',  '.',    'e',    'E',    'u',    'n',    't',    'f',    ' ',    '\n', '\t',
                            '\0', '\x1F', '\x7F', '\x80', '\xC3', '\xE2', '\xED', '\xF0', '\xFF', 'x',  '/'};
    const char* const pieces[] = {"\\u",
                                  "\\ud800",
                                  "\\udc00",
                                  "\\ud83d\\ude00",
                                  "\\u00e9",
                                  "\\",
                                  "\"",
                                  "1e400",
                                  "-0.0e-5",
                                  "0e300",
                                  "[[[[",
                                  "}}}",
                                  "{\"a\":1,",
                                  ",\"a\":1",
                                  "true",
                                  "nul",
                                  "\xC3",
                                  "\xF0\x9F\x98",
                                  "123456789012345678901234567890"};
    Random random{7};
    // The untouched inputs come first, so that a disagreement shows on a plain input before any
    // mutation obscures it.
    for (const std::string& input : inputs)
        if (!agree(input, "corpus input"))
            return;
    for (int round = 0; round < 4000; ++round)
    {
        // A copy, so edits add up within a round but never carry over to the next one.
        std::string text = inputs[random.below(inputs.size())];
        const int edits = 1 + int(random.below(3));
        // An edit may leave nothing, and the next one needs a character to work on. The empty text
        // is still compared after the loop.
        for (int e = 0; e < edits && !text.empty(); ++e)
        {
            const size_t at = random.below(text.size());
            // Between 1 and 12 bytes, cut at the end of the text: at position 8 of 10 it is at
            // most 2.
            const size_t span = std::min(text.size() - at, 1 + random.below(12));
            switch (random.below(6))
            {
            case 0:
                text[at] = special[random.below(sizeof special)];
                break;
            case 1:
                // Keeps the low eight bits, so any byte value can appear, including ones that
                // break UTF-8.
                text[at] = char(random.next());
                break;
            case 2:
                text.erase(at, span);
                break;
            case 3:
                // substr() makes a copy first, so the insertion does not read from the text it is
                // shifting: "abc" with position 1 and span 2 becomes "abcbc".
                text.insert(at, text.substr(at, span));
                break;
            case 4:
                text.resize(at);
                break;
            default:
                text.insert(at, pieces[random.below(std::size(pieces))]);
                break;
            }
        }
        if (!agree(text, "mutation round " + std::to_string(round)))
            return;
    }
}

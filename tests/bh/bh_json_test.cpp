#include "bh/bh_json.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
std::string nested(size_t depth, char open, char close)
{
    return std::string(depth, open) + std::string(depth, close);
}

// Canonical text: parse then write. Used to compare documents without depending on spacing.
std::string canonical(const std::string& text)
{
    BLJson document(text);
    EXPECT_FALSE(document.hasParseError()) << text << ": " << document.getParseErrorMessage();
    return document.toString();
}
} // namespace

TEST(BLJson, EmptyDocumentIsAnEmptyObject)
{
    BLJson document;
    EXPECT_FALSE(document.hasParseError());
    EXPECT_TRUE(document.isObject());
    EXPECT_EQ(document.getSize(), 0u);
    EXPECT_EQ(document.toString(), "{}");
}

TEST(BLJson, RoundTripsKeepTextOrderAndValues)
{
    struct Row
    {
        const char* label;
        std::string text; // already in the compact form the writer produces
    };
    const Row rows[] = {
        {"member order as written, not sorted", R"({"z":1,"a":{"y":[true,false,null],"b":"x"},"m":[]})"},
        {"nested arrays and objects", R"([[],[{}],[[1,[2,[3]]]],{"a":{"b":{"c":{}}}}])"},
        {"int32 and int64 limits",
         R"([2147483647,-2147483648,2147483648,-2147483649,9223372036854775807,-9223372036854775808])"},
        // Up to 18 digits take the short way, more the general one.
        {"integers around the short way's 18 digits",
         R"([0,7,-7,999999999999999999,-999999999999999999,1000000000000000000,-1000000000000000000])"},
        {"doubles keep a fraction or exponent",
         R"([0.1,1.0,-0.0,1e300,2.5e-308,5e-324,1.7976931348623157e308])"},
        {"escapes that must stay escaped",
         R"(["quote \" backslash \\ newline \n tab \t nul \u0000 ctl \u001F"])"},
        {"raw utf-8 passes through", "[\"caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC\"]"},
        {"empty key and empty string", R"({"":""})"},
        {"scalar root", "\"alone\""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson document(row.text);
        ASSERT_FALSE(document.hasParseError()) << document.getParseErrorMessage();
        EXPECT_EQ(document.toString(), row.text);
        EXPECT_EQ(canonical(document.toString(true)), row.text);
    }
}

TEST(BLJson, NumbersKeepTheirKindAndPrecision)
{
    BLJson document(
        R"({"small":-2147483648,"big":2147483648,"max":9223372036854775807,)"
        R"("huge":18446744073709551615,"one":1.0,"tenth":0.1,"negzero":-0.0,"exp":1e300,"intexp":1E2})");
    ASSERT_FALSE(document.hasParseError());
    const IBLJsonValue* small = document.findMember("small");
    EXPECT_TRUE(small->isInt());
    EXPECT_TRUE(small->isInt64());
    EXPECT_FALSE(small->isDouble());
    EXPECT_EQ(small->asInt(), std::numeric_limits<int32_t>::min());

    const IBLJsonValue* big = document.findMember("big");
    EXPECT_FALSE(big->isInt());
    EXPECT_TRUE(big->isInt64());
    EXPECT_EQ(big->asInt64(), 2147483648LL);
    EXPECT_EQ(big->asInt(), 0) << "out of int range gives the neutral value, never a wrapped one";
    EXPECT_EQ(document.findMember("max")->asInt64(), std::numeric_limits<int64_t>::max());

    // Beyond int64: kept as the nearest double.
    const IBLJsonValue* huge = document.findMember("huge");
    EXPECT_TRUE(huge->isDouble());
    EXPECT_FALSE(huge->isInt64());
    EXPECT_EQ(huge->asDouble(), 18446744073709551616.0);

    const IBLJsonValue* one = document.findMember("one");
    EXPECT_TRUE(one->isDouble());
    EXPECT_FALSE(one->isInt());
    EXPECT_EQ(one->asInt(), 1);
    EXPECT_EQ(document.findMember("tenth")->asDouble(), 0.1);
    EXPECT_TRUE(std::signbit(document.findMember("negzero")->asDouble()));
    EXPECT_EQ(document.findMember("exp")->asDouble(), 1e300);
    EXPECT_TRUE(document.findMember("intexp")->isDouble());
    EXPECT_EQ(document.findMember("tenth")->asInt(), 0);
}

// Many digits or a zero with a large exponent once sent the number reader outside its table of powers.
TEST(BLJson, ExtremeNumbersReadAsTheNearestDoubleOrFail)
{
    struct Row
    {
        const char* text;
        bool parses;
        double value;
    };
    const Row rows[] = {
        {"0e300", true, 0.0},
        {"-0e-999", true, -0.0},
        {"1333333333333333333333333333333333333333333333333333333e300", false, 0.0},
        {"13333333333333333333333333333333333333333e200", true, 13333333333333333333333333333333333333333e200},
        {"1e-400", true, 0.0},
        {"4.9e-324", true, 4.9e-324},
        {"1e309", false, 0.0},
        {"-92233720368547758080", true, -9.223372036854775808e19},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        BLJson document(row.text);
        EXPECT_EQ(document.hasParseError(), !row.parses);
        if (!row.parses)
            continue;
        EXPECT_TRUE(document.isDouble());
        EXPECT_EQ(document.asDouble(), row.value);
        EXPECT_EQ(std::signbit(document.asDouble()), std::signbit(row.value));
    }
}

TEST(BLJson, DoublesWrittenFromCodeReadBackExactly)
{
    const double values[] = {0.1,
                             1.0,
                             -0.0,
                             1e300,
                             1.0 / 3.0,
                             5e-324,
                             123456789.0,
                             0.35,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest()};
    BLJson document;
    IBLJsonValue* array = document.obtainMember("values");
    for (double v : values)
        array->appendElement()->setDouble(v);
    document.setDouble("nan", std::nan(""));
    document.setDouble("inf", std::numeric_limits<double>::infinity());

    BLJson reread(document.toString());
    ASSERT_FALSE(reread.hasParseError()) << document.toString();
    const IBLJsonValue* readValues = reread.findMember("values");
    ASSERT_EQ(readValues->getSize(), std::size(values));
    for (size_t i = 0; i < std::size(values); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(readValues->getElement(i)->isDouble());
        const double back = readValues->getElement(i)->asDouble();
        EXPECT_EQ(std::memcmp(&back, &values[i], sizeof back), 0) << back;
    }
    // Non-finite numbers have no JSON form; they become null rather than breaking the text.
    EXPECT_TRUE(reread.findMember("nan")->isNull());
    EXPECT_TRUE(reread.findMember("inf")->isNull());
}

TEST(BLJson, UnicodeEscapesDecodeToUtf8)
{
    BLJson document(R"(["\u00e9","\ud83d\ude00","\u20AC","a\u0000b","\/"])");
    ASSERT_FALSE(document.hasParseError());
    EXPECT_EQ(document.getElement(0)->asString(), "\xC3\xA9");
    EXPECT_EQ(document.getElement(1)->asString(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(document.getElement(2)->asString(), "\xE2\x82\xAC");
    EXPECT_EQ(document.getElement(3)->asString(), std::string("a\0b", 3));
    EXPECT_EQ(document.getElement(4)->asString(), "/");
    EXPECT_EQ(document.toString(),
              "[\"\xC3\xA9\",\"\xF0\x9F\x98\x80\",\"\xE2\x82\xAC\",\"a\\u0000b\",\"/\"]");

    // An escaped backslash before a 'u' is no escape of its own.
    BLJson backslash(R"({"\\udc00":"caf\u00e9 \\u"})");
    ASSERT_FALSE(backslash.hasParseError()) << backslash.getParseErrorMessage();
    EXPECT_EQ(backslash.getString("\\udc00", ""), "caf\xC3\xA9 \\u");
}

TEST(BLJson, InvalidUtf8FromCodeIsRepairedSoTheTextStaysValid)
{
    BLJson document;
    document.setString("text", std::string("ok \xFF \xC3 end", 10));
    document.setString(std::string("key\xE0\x80", 5), "surrogate \xED\xA0\x80");
    BLJson reread(document.toString());
    ASSERT_FALSE(reread.hasParseError()) << reread.getParseErrorMessage();
    EXPECT_EQ(reread.getString("text", ""), "ok \xEF\xBF\xBD \xEF\xBF\xBD end");
    EXPECT_EQ(reread.getMemberName(1), "key\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(reread.getMemberValue(1)->asString(), "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Texts are checked for bytes above ASCII a word or half word at a time: a byte in any place of a short
// text, its last ones included, is found, in values and in keys.
TEST(BLJson, NonAsciiBytesAreFoundInEveryPlaceOfShortTexts)
{
    for (size_t length = 1; length <= 24; ++length)
        for (size_t at = 0; at < length; ++at)
        {
            std::string invalid(length, 'a');
            invalid[at] = '\xFF';
            std::string repaired = invalid;
            repaired.replace(at, 1, "\xEF\xBF\xBD");
            std::string valid(length, 'a');
            valid.replace(at, 1, "\xC3\xA9");
            BLJson document;
            document.setString("invalid", invalid);
            document.setString("valid", valid);
            document.setInt(invalid, 1);
            BLJson reread(document.toString());
            ASSERT_FALSE(reread.hasParseError()) << length << " " << at;
            EXPECT_EQ(reread.getString("invalid", ""), repaired) << length << " " << at;
            EXPECT_EQ(reread.getString("valid", ""), valid) << length << " " << at;
            EXPECT_EQ(reread.getMemberName(2), repaired) << length << " " << at;
        }
}

TEST(BLJson, MalformedTextGivesANullDocumentWithAReason)
{
    struct Row
    {
        const char* label;
        std::string text;
    };
    const Row rows[] = {
        {"empty", ""},
        {"only space", " \n\t "},
        {"truncated object", R"({"a":1)"},
        {"truncated array", "[1,2"},
        {"truncated string", R"(["abc)"},
        {"truncated literal", "tru"},
        {"missing value", R"({"a":})"},
        {"missing colon", R"({"a" 1})"},
        {"trailing comma", "[1,]"},
        {"unquoted key", "{a:1}"},
        {"single quotes", "['a']"},
        {"trailing garbage", "[1] x"},
        {"two roots", "{} {}"},
        {"garbage after a nul byte", std::string("[1]\0[2]", 7)},
        {"nul byte inside a string", std::string("[\"a\0b\"]", 7)},
        {"bad escape", R"(["\x41"])"},
        {"short unicode escape", R"(["\u12"])"},
        {"lone high surrogate", R"(["\ud800"])"},
        {"lone low surrogate", R"(["\udc00x"])"},
        {"lone low surrogate after an escaped backslash", R"(["\\\udc00"])"},
        {"lone low surrogate in a key", R"({"\udc00":1})"},
        {"invalid utf-8 byte", "[\"\xFF\"]"},
        {"invalid utf-8 byte in a key", "{\"a\xFF\":1}"},
        {"invalid utf-8 byte after valid text", "[\"caf\xC3\xA9\",\"\xE2\x82\"]"},
        {"overlong utf-8", "[\"\xC0\xAF\"]"},
        {"raw control character", "[\"a\nb\"]"},
        {"leading zero", "01"},
        {"nan literal", "NaN"},
        {"comment", "[1] // note"},
        {"deep arrays", nested(100000, '[', ']')},
        {"deep objects",
         []
         {
             std::string s;
             for (int i = 0; i < 100000; ++i)
                 s += "{\"k\":";
             return s + "1" + std::string(100000, '}');
         }()},
        {"deep and truncated", std::string(100000, '[')},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson document(row.text);
        EXPECT_TRUE(document.hasParseError());
        EXPECT_FALSE(document.getParseErrorMessage().empty());
        EXPECT_TRUE(document.isNull());
        EXPECT_EQ(document.getSize(), 0u);
        EXPECT_EQ(document.toString(), "null");
    }
}

// Texts are checked for bytes that are not UTF-8 and for escapes that decode to such bytes while they are
// copied, a block of 32 bytes at a time and then byte by byte: each case sits at every offset of a block
// and in the tail of a longer text.
TEST(BLJson, EncodingChecksHoldAnywhereInALongText)
{
    struct Row
    {
        const char* label;
        std::string piece;
        const char* decoded; // null: the text is refused
    };
    const Row rows[] = {
        {"invalid utf-8 byte", "\xFF", nullptr},
        {"truncated sequence", "\xE2\x82", nullptr},
        {"lone low surrogate escape", R"(\udc00)", nullptr},
        {"two-byte character", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"unicode escape", R"(\u00e9)", "\xC3\xA9"},
        {"escaped quote and backslash", R"(\"\\)", "\"\\"},
    };
    for (const Row& row : rows)
        for (size_t before = 0; before < 72; ++before)
        {
            SCOPED_TRACE(std::string(row.label) + " after " + std::to_string(before) + " bytes");
            const std::string plain(before, 'a');
            BLJson document("[\"" + plain + row.piece + "\",\"" + std::string(40, 'b') + "\"]");
            if (row.decoded)
            {
                ASSERT_FALSE(document.hasParseError()) << document.getParseErrorMessage();
                EXPECT_EQ(document.getElement(0)->asString(), plain + row.decoded);
            }
            else
            {
                EXPECT_TRUE(document.hasParseError());
                EXPECT_EQ(document.getParseErrorMessage(), "Invalid encoding in string.");
                EXPECT_EQ(document.getParseErrorOffset(), 2 + before + row.piece.size() + 1);
            }
        }
}

TEST(BLJson, DepthLimitBoundary)
{
    BLJson atLimit(nested(BLJson::kMaxDepth, '[', ']'));
    EXPECT_FALSE(atLimit.hasParseError()) << atLimit.getParseErrorMessage();
    EXPECT_TRUE(atLimit.isArray());

    BLJson beyond(nested(BLJson::kMaxDepth + 1, '[', ']'));
    EXPECT_TRUE(beyond.hasParseError());
    EXPECT_EQ(beyond.getParseErrorMessage(), "Nesting deeper than 512 levels.");
    EXPECT_EQ(beyond.getParseErrorOffset(), size_t(BLJson::kMaxDepth));
}

TEST(BLJson, ValuePointersStayValidWhileTheDocumentGrows)
{
    BLJson document(R"({"first":{"x":1},"list":[10,20]})");
    ASSERT_FALSE(document.hasParseError());
    IBLJsonValue* first = document.findMember("first");
    IBLJsonValue* list = document.findMember("list");
    IBLJsonValue* element = list->getElement(0);
    IBLJsonValue* x = first->findMember("x");

    std::vector<IBLJsonValue*> made;
    for (int i = 0; i < 2000; ++i)
    {
        made.push_back(document.obtainMember("m" + std::to_string(i)));
        made.back()->setInt(i);
        list->appendElement()->setString(std::string(i % 50, 'v'));
        first->obtainMember("k" + std::to_string(i))->setArray();
    }

    EXPECT_EQ(document.findMember("first"), first);
    EXPECT_EQ(document.findMember("list"), list);
    EXPECT_EQ(list->getElement(0), element);
    EXPECT_EQ(first->findMember("x"), x);
    EXPECT_EQ(element->asInt(), 10);
    EXPECT_EQ(x->asInt(), 1);
    for (int i = 0; i < 2000; ++i)
    {
        ASSERT_EQ(document.findMember("m" + std::to_string(i)), made[i]);
        ASSERT_EQ(made[i]->asInt(), i);
    }
    EXPECT_EQ(list->getSize(), 2002u);
    EXPECT_EQ(document.getMemberName(2), "m0");
}

// Containers that shrink and grow again, starting from parsed, copied and built arrays: every member keeps
// its value, its pointer and its place, and every key is found, after each step.
TEST(BLJson, ContainersKeepTheirContentThroughRemovalsAndRegrowth)
{
    BLJson source(R"({"a":0,"b":1,"c":2,"d":3,"e":4,"f":5,"g":6,"h":7,"i":8})");
    ASSERT_FALSE(source.hasParseError());
    BLJson copied;
    copied.obtainMember("object")->copyFrom(source);
    BLJson built;
    IBLJsonValue* builtObject = built.obtainMember("object");
    for (char key = 'a'; key <= 'i'; ++key)
        builtObject->setInt(std::string(1, key), key - 'a');
    for (IBLJsonValue* object : {static_cast<IBLJsonValue*>(&source), copied.findMember("object"), builtObject})
    {
        std::vector<std::pair<std::string, IBLJsonValue*>> model;
        for (size_t i = 0; i < object->getSize(); ++i)
            model.emplace_back(std::string(object->getMemberName(i)), object->getMemberValue(i));
        auto check = [&]
        {
            ASSERT_EQ(object->getSize(), model.size());
            for (size_t i = 0; i < model.size(); ++i)
            {
                ASSERT_EQ(object->getMemberName(i), model[i].first);
                ASSERT_EQ(object->getMemberValue(i), model[i].second);
                ASSERT_EQ(object->findMember(model[i].first), model[i].second);
            }
        };
        int next = 0;
        // Down to two members, up by thirty, down by twenty, up by forty: past every growth boundary from
        // a shrunken array.
        for (const auto& [removals, additions] : {std::pair{7, 30}, std::pair{20, 40}})
        {
            for (int r = 0; r < removals; ++r)
            {
                const size_t at = (static_cast<size_t>(r) * 5) % model.size();
                ASSERT_TRUE(object->removeMember(model[at].first));
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                check();
            }
            for (int a = 0; a < additions; ++a)
            {
                const std::string key = "n" + std::to_string(next);
                IBLJsonValue* value = object->obtainMember(key);
                value->setInt(next++);
                model.emplace_back(key, value);
                check();
            }
        }
        for (const auto& [key, value] : model)
            EXPECT_TRUE(value->isInt()) << key;
    }

    // An array handed over whole grows by appending without losing an element.
    BLJson list("[0,1,2]");
    std::vector<IBLJsonValue*> elements = {list.getElement(0), list.getElement(1), list.getElement(2)};
    for (int i = 3; i < 70; ++i)
    {
        elements.push_back(list.appendElement());
        elements.back()->setInt(i);
    }
    ASSERT_EQ(list.getSize(), elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        EXPECT_EQ(list.getElement(i), elements[i]);
        EXPECT_EQ(list.getElement(i)->asInt(), static_cast<int>(i));
    }
}

TEST(BLJson, KeyedGettersDefaultsAndOutParameters)
{
    BLJson document(R"({"i":5,"big":5000000000,"d":2.5,"s":"text","b":true,"n":null,"o":{}})");
    ASSERT_FALSE(document.hasParseError());

    EXPECT_EQ(document.getInt("i", 7), 5);
    EXPECT_EQ(document.getInt("big", 7), 7);
    EXPECT_EQ(document.getInt("d", 7), 7);
    EXPECT_EQ(document.getInt("missing", 7), 7);
    EXPECT_EQ(document.getInt64("big", int64_t(0)), 5000000000LL);
    EXPECT_EQ(document.getInt64("i", int64_t(0)), 5);
    EXPECT_EQ(document.getDouble("d", 0.0), 2.5);
    EXPECT_EQ(document.getDouble("i", 0.5), 0.5) << "an integer member is not a double";
    EXPECT_EQ(document.getString("s", "def"), "text");
    EXPECT_EQ(document.getString("i", "def"), "def");
    EXPECT_EQ(document.getBool("b", false), true);
    EXPECT_EQ(document.getBool("n", false), false);

    int i = -1;
    EXPECT_TRUE(document.getInt("i", i));
    EXPECT_EQ(i, 5);
    i = -1;
    EXPECT_FALSE(document.getInt("big", i));
    EXPECT_FALSE(document.getInt("missing", i));
    EXPECT_FALSE(document.getInt("s", i));
    EXPECT_EQ(i, -1);

    double d = -1.0;
    EXPECT_FALSE(document.getDouble("i", d));
    EXPECT_EQ(d, -1.0);
    EXPECT_TRUE(document.getDouble("d", d));
    EXPECT_EQ(d, 2.5);

    std::string s = "keep";
    EXPECT_FALSE(document.getString("o", s));
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(document.getString("s", s));
    EXPECT_EQ(s, "text");

    bool b = false;
    EXPECT_FALSE(document.getBool("i", b));
    EXPECT_TRUE(document.getBool("b", b));
    EXPECT_TRUE(b);

    int64_t l = 0;
    EXPECT_TRUE(document.getInt64("big", l));
    EXPECT_EQ(l, 5000000000LL);
    EXPECT_FALSE(document.getInt64("d", l));

    // Keyed reads on a value that is not an object find nothing.
    const IBLJsonValue* o = document.findMember("i");
    EXPECT_EQ(o->findMember("i"), nullptr);
    EXPECT_EQ(o->getInt("i", 3), 3);
    EXPECT_EQ(o->getElement(0), nullptr);
    EXPECT_EQ(document.findMember("o")->getElement(0), nullptr);
}

TEST(BLJson, WritingMembersAndElements)
{
    BLJson document;
    document.setInt("b", 1);
    document.setString("a", "x");
    document.setBool("c", true);
    document.setInt64("d", 9007199254740993LL);
    document.setDouble("e", 2.0);
    document.setNull("f");
    IBLJsonValue* list = document.setArray("g");
    list->appendElement()->setInt(1);
    list->appendElement()->setObject("inner")->setString("k", "v");
    EXPECT_EQ(
        document.toString(),
        R"({"b":1,"a":"x","c":true,"d":9007199254740993,"e":2.0,"f":null,"g":[1,{"inner":{"k":"v"}}]})");

    // A second write of a key overwrites the member in place.
    IBLJsonValue* b = document.obtainMember("b");
    EXPECT_EQ(document.setString("b", "again"), b);
    EXPECT_EQ(document.getMemberName(0), "b");
    EXPECT_EQ(document.getString("b", ""), "again");
    EXPECT_EQ(document.getSize(), 7u);

    EXPECT_TRUE(document.removeMember("a"));
    EXPECT_FALSE(document.removeMember("a"));
    EXPECT_EQ(document.getMemberName(1), "c");
    EXPECT_EQ(document.getSize(), 6u);

    // obtainMember on a scalar and appendElement on an object turn the value into the container asked for.
    IBLJsonValue* c = document.findMember("c");
    c->obtainMember("now")->setInt(1);
    EXPECT_TRUE(c->isObject());
    IBLJsonValue* g = document.findMember("g");
    g->obtainMember("k");
    EXPECT_TRUE(g->isObject());
    EXPECT_EQ(g->getSize(), 1u);
    c->appendElement()->setInt(3);
    EXPECT_EQ(c->toString(), "[3]");

    // setObject/setArray empty the value even when it already has that kind.
    document.setObject();
    EXPECT_EQ(document.toString(), "{}");
    document.setArray();
    document.appendElement();
    EXPECT_EQ(document.toString(), "[null]");
    document.setArray();
    EXPECT_EQ(document.toString(), "[]");
}

// Keys are shared per document and found again by the address of the caller's text; a buffer that holds
// another key at the same address, or the same key at another address, must still name its own member.
TEST(BLJson, KeysNameTheirMemberWhateverBufferTheyComeFrom)
{
    BLJson document;
    std::string key = "alpha";
    document.setInt(key, 1);
    key[0] = 'b'; // same buffer, same length, other text
    document.setInt(key, 2);
    key = "alpha";
    document.setInt(key, 3);
    key.assign("gamma-longer-than-eight");
    document.setInt(key, 4);
    key[key.size() - 1] = '9';
    document.setInt(key, 5);
    std::string copy = "alpha";
    document.obtainMember(copy)->setInt(6);
    EXPECT_EQ(document.toString(), R"({"alpha":6,"blpha":2,"gamma-longer-than-eight":4,"gamma-longer-than-eigh9":5})");

    // Keys written into many objects from one literal, with a stored key longer than the sharing bound.
    const std::string longKey(100, 'k');
    IBLJsonValue* list = document.setArray("list");
    for (int i = 0; i < 300; ++i)
    {
        IBLJsonValue* item = list->appendElement();
        item->setInt("X", i);
        item->setInt("Y", -i);
        item->setInt(longKey, i);
        item->setInt("X", i + 1);
        ASSERT_EQ(item->getSize(), 3u);
        EXPECT_EQ(item->getMemberName(0), "X");
        EXPECT_EQ(item->getMemberName(1), "Y");
        EXPECT_EQ(item->getMemberName(2), longKey);
        EXPECT_EQ(item->getInt("X", 0), i + 1);
    }

    // Many keys, each text new, from one buffer: every key still names its own member.
    IBLJsonValue* many = document.setObject("many");
    std::string name;
    for (int i = 0; i < 1500; ++i)
    {
        name = "key" + std::to_string(i);
        many->setInt(name, i);
    }
    many->setInt(std::string("key3"), -3);

    // One buffer, one length, the texts apart in one byte at any place: each is a key of its own.
    for (size_t length = 1; length <= 16; ++length)
    {
        IBLJsonValue* apart = document.setObject("apart " + std::to_string(length));
        std::string text(length, 'a');
        apart->setInt(text, -1);
        for (size_t at = 0; at < length; ++at)
        {
            text.assign(length, 'a');
            text[at] = 'b';
            apart->setInt(text, int(at));
        }
        ASSERT_EQ(apart->getSize(), length + 1) << length;
        EXPECT_EQ(apart->getMemberName(0), std::string(length, 'a'));
        for (size_t at = 0; at < length; ++at)
        {
            text.assign(length, 'a');
            text[at] = 'b';
            EXPECT_EQ(apart->getMemberName(at + 1), text) << length << " " << at;
        }
    }
    ASSERT_EQ(many->getSize(), 1500u);
    for (int i = 0; i < 1500; i += 7)
        EXPECT_EQ(many->getMemberName(i), "key" + std::to_string(i));
    EXPECT_EQ(many->getInt("key3", 0), -3);
    EXPECT_EQ(many->getInt("key1499", 0), 1499);
}

// Keys are compared in words: a key of any length finds its member and not one that differs from it in a
// single byte, wherever that byte is, nor one a byte longer or shorter.
TEST(BLJson, KeysOfEveryLengthFindOnlyTheirOwnMember)
{
    for (size_t length = 1; length <= 40; ++length)
    {
        SCOPED_TRACE(length);
        std::string base;
        for (size_t i = 0; i < length; ++i)
            base += static_cast<char>('a' + i % 26);
        BLJson document;
        document.setInt(base.substr(0, length - 1), -1);
        document.setInt(base + "z", -2);
        for (size_t at = 0; at < length; ++at)
        {
            std::string other = base;
            other[at] = '#';
            document.setInt(other, static_cast<int>(at));
        }
        document.setInt(base, 100);
        ASSERT_EQ(document.getSize(), length + 3);
        EXPECT_EQ(document.getInt(base, 0), 100);
        EXPECT_EQ(document.getInt(base.substr(0, length - 1), 0), -1);
        EXPECT_EQ(document.getInt(base + "z", 0), -2);
        for (size_t at = 0; at < length; ++at)
        {
            std::string other = base;
            other[at] = '#';
            EXPECT_EQ(document.getInt(other, -9), static_cast<int>(at));
            other[at] = '$';
            EXPECT_FALSE(document.findMember(other));
        }
    }
}

TEST(BLJson, AppendedMembersFollowInOrderAndAreFoundLikeOthers)
{
    BLJson document;
    document.setInt("first", 0);
    IBLJsonValue* rect = document.appendMember("rect");
    rect->appendMember("X")->setInt(1); // a null value becomes an object
    rect->appendMember("Y")->setInt(2);
    document.appendMember("name")->setString("n");
    EXPECT_EQ(document.toString(), R"({"first":0,"rect":{"X":1,"Y":2},"name":"n"})");
    EXPECT_EQ(document.findMember("rect"), rect);
    EXPECT_EQ(rect->obtainMember("Y")->asInt(), 2);
    EXPECT_EQ(rect->getSize(), 2u);
    IBLJsonValue* name = document.findMember("name");
    name->appendMember("k");
    EXPECT_EQ(name->toString(), R"({"k":null})");
#ifndef NDEBUG
    // Keys stay unique: appending one the object holds is a broken invariant.
    EXPECT_DEATH(rect->appendMember("X"), "findNode");
#endif
}

TEST(BLJson, RepeatedKeysKeepFirstPositionAndLastValue)
{
    EXPECT_EQ(canonical(R"({"a":1,"b":2,"a":{"x":3}})"), R"({"a":{"x":3},"b":2})");
    // Small objects look for a repeat only among keys alike in length and outer bytes: one-letter keys,
    // keys alike but for the middle, the empty key.
    EXPECT_EQ(canonical(R"({"R":1,"G":2,"B":3,"A":4,"B":5})"), R"({"R":1,"G":2,"B":5,"A":4})");
    EXPECT_EQ(canonical(R"({"xay":1,"xby":2,"xay":3,"xby":4,"xcy":5})"), R"({"xay":3,"xby":4,"xcy":5})");
    EXPECT_EQ(canonical(R"({"":1,"a":2,"":3})"), R"({"":3,"a":2})");
    // Large objects take another path through duplicate removal; the rule is the same.
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k5":"last","k99":"end"})";
    BLJson document(text);
    ASSERT_FALSE(document.hasParseError());
    EXPECT_EQ(document.getSize(), 100u);
    EXPECT_EQ(document.getMemberName(5), "k5");
    EXPECT_EQ(document.getString("k5", ""), "last");
    EXPECT_EQ(document.getMemberName(99), "k99");
    EXPECT_EQ(document.getString("k99", ""), "end");
    EXPECT_EQ(document.getInt("k6", -1), 6);
}

TEST(BLJson, CopyFromIsDeepAndSafeInsideItsOwnSource)
{
    BLJson source(R"({"a":[1,{"b":"x"}],"c":2.5})");
    BLJson target;
    target.obtainMember("copy")->copyFrom(source);
    source.findMember("a")->getElement(1)->setString("b", "changed");
    EXPECT_EQ(target.toString(), R"({"copy":{"a":[1,{"b":"x"}],"c":2.5}})");

    // Copying a value into one of its own descendants reads the source as it was before the copy (with the
    // still-null member that receives it), instead of copying its own growing result.
    IBLJsonValue* inner = source.findMember("a")->getElement(1)->obtainMember("self");
    inner->copyFrom(source);
    EXPECT_EQ(source.toString(),
              R"({"a":[1,{"b":"changed","self":{"a":[1,{"b":"changed","self":null}],"c":2.5}}],"c":2.5})");

    source.copyFrom(*source.findMember("c"));
    EXPECT_EQ(source.toString(), "2.5");
}

TEST(BLJson, DeepTreesBuiltInCodeAreWrittenAndCopiedWithoutRecursion)
{
    // Parsing refuses such depth, but code can build it; writing, copying and destroying must still work.
    constexpr int kDepth = 200000;
    BLJson document;
    IBLJsonValue* value = &document;
    for (int i = 0; i < kDepth; ++i)
        value = value->appendElement();
    value->setInt(7);
    const std::string text = document.toString();
    EXPECT_EQ(text, nested(kDepth, '[', ']').insert(kDepth, "7"));

    BLJson copy;
    copy.copyFrom(document);
    EXPECT_EQ(copy.toString().size(), text.size());

    BLJson reparsed(text);
    EXPECT_TRUE(reparsed.hasParseError());
}

TEST(BLJson, MemberIterationFollowsInsertionOrder)
{
    BLJson document(R"({"zeta":1,"alpha":2,"mid":3})");
    std::vector<std::string> names;
    for (size_t i = 0; i < document.getSize(); ++i)
    {
        names.emplace_back(document.getMemberName(i));
        EXPECT_EQ(document.getMemberValue(i), document.findMember(names.back()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(document.getMemberName(3), "");
    EXPECT_EQ(document.getMemberValue(3), nullptr);
}

TEST(BLJson, WrongKindGettersGiveNeutralValues)
{
    BLJson document(R"([null,"7",true,[1],{"a":1},7.5,-3])");
    ASSERT_FALSE(document.hasParseError());
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        const IBLJsonValue* v = document.getElement(i);
        EXPECT_EQ(v->asInt(), 0);
        EXPECT_EQ(v->asInt64(), 0);
        EXPECT_EQ(v->asDouble(), 0.0);
    }
    EXPECT_EQ(document.getElement(0)->asString(), "");
    EXPECT_EQ(document.getElement(1)->asBool(), false);
    EXPECT_EQ(document.getElement(5)->asInt(), 0) << "7.5 has no exact int";
    EXPECT_EQ(document.getElement(6)->asDouble(), -3.0);
    EXPECT_EQ(document.getElement(2)->getSize(), 0u);
    EXPECT_EQ(document.getElement(1)->getSize(), 0u);
}

TEST(BLJson, PrettyTextIsIndentedAndEquivalent)
{
    BLJson document(R"({"a":[1,2],"b":{}})");
    const std::string pretty = document.toString(true);
    EXPECT_NE(pretty.find("\n    \"a\": ["), std::string::npos) << pretty;
    EXPECT_EQ(canonical(pretty), document.toString());
}

// The compact writer is our own; its text must stay byte for byte what RapidJSON's Writer makes of the same
// values: every byte value in strings and keys, integers at the limits, doubles of every magnitude.
TEST(BLJson, CompactTextIsRapidJsonWritersText)
{
    BLJson document;
    std::string everyByte;
    for (int c = 1; c < 256; ++c)
        everyByte += char(c);
    IBLJsonValue* strings = document.setArray("strings");
    strings->appendElement()->setString(std::string("nul \0 inside", 12));
    for (size_t length = 0; length <= 24; ++length)
        strings->appendElement()->setString(std::string(length, 'a') + "\"" + std::string(length, '\x1F'));
    strings->appendElement()->setString("caf\xC3\xA9 \xE2\x80\x94 long enough to take whole words \\ /\x7F");
    // Invalid UTF-8 is repaired when set; the rest of the bytes go through the escape table.
    strings->appendElement()->setString(everyByte);
    // Long texts of escapes take six bytes for each of theirs, written in one piece.
    strings->appendElement()->setString(std::string(70000, '\x01'));
    document.setString("key \x01\"\\\t", "v");
    document.setString(std::string(5000, '\x02'), std::string(5000, '"'));
    IBLJsonValue* numbers = document.setArray("numbers");
    for (int64_t n : {int64_t(0), int64_t(-1), int64_t(9), int64_t(10), int64_t(-2147483648LL),
                      std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
        numbers->appendElement()->setInt64(n);
    for (double d : {0.0, -0.0, 1.0, 0.1, 1.0 / 3.0, 123456789.125, 1e21, 1e22, 1e-7, 5e-324, 2.2250738585072014e-308,
                     1.7976931348623157e308, -4.5e15, 0.30000000000000004, 100.0, -7.0, 123456789.0,
                     999999999999999.0, 1e15, -1e15, 9007199254740993.0, 1e20, 0.5, -2.5})
        numbers->appendElement()->setDouble(d);
    IBLJsonValue* mixed = document.setArray("mixed");
    mixed->appendElement()->setBool(true);
    mixed->appendElement()->setBool(false);
    mixed->appendElement()->setNull();
    mixed->appendElement()->setObject();
    mixed->appendElement()->setArray();
    mixed->appendElement()->setObject("inner")->setArray("empty");
    // Keys from code, of every short length, plain or with an escape at each place: a key whose stored
    // text needs no escape is copied as it is, also when it is found again among the recent keys (the
    // second object) and in a copy; the others are escaped.
    IBLJsonValue* first = document.setObject("keys");
    IBLJsonValue* second = document.setObject("same keys");
    std::string key;
    for (size_t length = 0; length <= 20; ++length)
        for (size_t escapeAt = 0; escapeAt <= length; ++escapeAt) // at length: none
        {
            key.assign(length, 'k');
            if (escapeAt < length)
                key[escapeAt] = "\"\\\n"[escapeAt % 3];
            key += "/" + std::to_string(escapeAt);
            first->setInt(key, int(length));
            second->setInt(key, int(escapeAt));
        }
    document.obtainMember("copied keys")->copyFrom(*first);

    const std::string ours = document.toString();
    rapidjson::Document reference;
    reference.Parse<rapidjson::kParseFullPrecisionFlag>(ours.data(), ours.size());
    ASSERT_FALSE(reference.HasParseError()) << ours;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    reference.Accept(writer);
    EXPECT_EQ(ours, std::string(buffer.GetString(), buffer.GetSize()));
    EXPECT_NE(ours.find(R"("key \u0001\"\\\t":"v")"), std::string::npos) << "escapes as RapidJSON writes them";
}

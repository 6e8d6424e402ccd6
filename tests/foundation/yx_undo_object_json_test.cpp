/*
 * Checks that undo texts survive the trip from writer to reader: values written between a begin
 * and an end call become one JSON text, and the reader parses each text into a document for typed
 * reads. A table of rows compares the exact text and then reads it back. The other tests cover
 * refused reads, array reads, the order and ownership of the texts, and the writer's assertions.
 * Texts taken from the writer belong to the caller, while texts given to the reader stay with
 * whoever made them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>

#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

namespace
{
// Takes the writer's texts and frees them when the test ends.
struct OwnedStrings
{
    std::vector<std::string*> strings;
    explicit OwnedStrings(std::vector<std::string*> taken) : strings(std::move(taken)) {}
    // Runs also when a failed ASSERT leaves the test early, so the texts are freed on that path
    // too.
    ~OwnedStrings()
    {
        for (std::string* s : strings)
        {
            delete s;
        }
    }
};

// Wraps the body in one begin and end pair, so a row only writes its members. The text is returned
// as a copy, because the writer's own string is deleted when this function ends.
std::string writeOne(const std::function<void(YXUndoObjectJsonWriter&)>& body)
{
    YXUndoObjectJsonWriter writer;
    writer.beginWriteObjectJson();
    body(writer);
    writer.endWriteObjectJson();
    OwnedStrings texts(writer.outputObjectJsons());
    EXPECT_EQ(texts.strings.size(), 1u);
    // The count check above records a failure but does not stop, so the empty case must not index
    // the vector.
    return texts.strings.empty() ? std::string() : *texts.strings[0];
}
} // namespace

// Each value kind is written in its encoding and reads back equal.
TEST(YXUndoObjectJsonTest, EncodingsWriteAndReadBack)
{
    // One value kind: how to write it, the exact text expected, and a check that gets the document
    // parsed from that text.
    struct Row
    {
        const char* label;
        std::function<void(YXUndoObjectJsonWriter&)> write;
        const char* expected;
        std::function<bool(BLJsonValue*)> readsBack;
    };
    const std::vector<Row> rows = {
        {"bool", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonBoolean("v", true); }, R"({"v":true})",
         [](BLJsonValue* d)
         {
             // Starts as the opposite of the written value, so a read that answers true without
             // storing anything fails the row.
             bool out = false;
             return YXUndoObjectJsonReader::readBool(d, "v", out) && out;
         }},
        {"int", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonInt("v", -7); }, R"({"v":-7})",
         [](BLJsonValue* d)
         {
             int out = 0;
             return YXUndoObjectJsonReader::readInt(d, "v", out) && out == -7;
         }},
        {"int64", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonInt64("v", 1LL << 40); },
         R"({"v":1099511627776})",
         [](BLJsonValue* d)
         {
             int64_t out = 0;
             // 1 << 40 is 1099511627776, far above the 32-bit limit of 2147483647, so the int read
             // must refuse it rather than cut it down.
             int narrow = 0;
             return YXUndoObjectJsonReader::readInt64(d, "v", out) && out == (1LL << 40) &&
                    !YXUndoObjectJsonReader::readInt(d, "v", narrow);
         }},
        {"double keeps its fraction", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonDouble("v", 1.0); },
         R"({"v":1.0})",
         [](BLJsonValue* d)
         {
             double out = 0;
             // The text says 1.0, not 1, and that keeps the kind: the same member must not read as
             // an int.
             int asInt = 0;
             return YXUndoObjectJsonReader::readDouble(d, "v", out) && out == 1.0 &&
                    !YXUndoObjectJsonReader::readInt(d, "v", asInt);
         }},
        {"string", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonString("v", "a \"b\""); },
         R"({"v":"a \"b\""})",
         [](BLJsonValue* d)
         {
             std::string out;
             return YXUndoObjectJsonReader::readString(d, "v", out) && out == "a \"b\"";
         }},
        {"null", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonNull("v"); }, R"({"v":null})",
         [](BLJsonValue* d)
         { return YXUndoObjectJsonReader::readNull(d, "v") && !YXUndoObjectJsonReader::readNull(d, "w"); }},
        {"colour", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonRJColor("v", RJColor(10, 20, 30, 0.5)); },
         R"({"v":{"r":10,"g":20,"b":30,"a":0.5}})",
         [](BLJsonValue* d)
         {
             RJColor out;
             return YXUndoObjectJsonReader::readRJColor(d, "v", out) && out == RJColor(10, 20, 30, 0.5);
         }},
        {"opaque colour keeps a double alpha",
         [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonRJColor("v", RJColor(51, 51, 51, 1.0)); },
         R"({"v":{"r":51,"g":51,"b":51,"a":1.0}})",
         [](BLJsonValue* d)
         {
             // Starts with alpha 0.0 so that the 1.0 has to come from the text. The fraction
             // matters, because the colour read refuses an integer alpha.
             RJColor out(0, 0, 0, 0.0);
             return YXUndoObjectJsonReader::readRJColor(d, "v", out) && out == RJColor(51, 51, 51, 1.0);
         }},
        {"rectangle", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonRJRect("v", RJRect(1, -2, 30, 40)); },
         R"({"v":{"x":1,"y":-2,"width":30,"height":40}})",
         [](BLJsonValue* d)
         {
             RJRect out;
             return YXUndoObjectJsonReader::readRJRect(d, "v", out) && out == RJRect(1, -2, 30, 40);
         }},
        {"size", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonRJSize("v", RJSize(300, 200)); },
         R"({"v":{"width":300,"height":200}})",
         [](BLJsonValue* d)
         {
             RJSize out;
             return YXUndoObjectJsonReader::readRJSize(d, "v", out) && out == RJSize(300, 200);
         }},
        {"point", [](YXUndoObjectJsonWriter& w) { w.writeObjectJsonRJPoint("v", RJPoint(5, 6)); },
         R"({"v":{"x":5,"y":6}})",
         [](BLJsonValue* d)
         {
             RJPoint out;
             return YXUndoObjectJsonReader::readRJPoint(d, "v", out) && out == RJPoint(5, 6);
         }},
        {"point vector",
         [](YXUndoObjectJsonWriter& w) {
             w.writeObjectJsonRJPointVector("v", {RJPoint(1, 2), RJPoint(3, 4)});
         },
         R"({"v":[{"x":1,"y":2},{"x":3,"y":4}]})",
         [](BLJsonValue* d)
         {
             std::vector<RJPoint> out;
             // The points must come back in the order written, since the vectors are compared
             // element by element.
             return YXUndoObjectJsonReader::readRJPointVector(d, "v", out) &&
                    out == std::vector<RJPoint>{RJPoint(1, 2), RJPoint(3, 4)};
         }},
        {"keys inside an array are ignored",
         [](YXUndoObjectJsonWriter& w)
         {
             w.writeObjectJsonArrayBegin("v");
             w.writeObjectJsonInt("ignored", 1);
             // An empty key works as well as a named one here: inside an array the values simply
             // follow each other.
             w.writeObjectJsonInt("", 2);
             w.writeObjectJsonArrayEnd();
         },
         R"({"v":[1,2]})",
         [](BLJsonValue* d)
         {
             std::vector<int> out;
             return YXUndoObjectJsonReader::readIntVector(d, "v", out) && out == std::vector<int>{1, 2};
         }},
        {"a second write of a key overwrites it",
         [](YXUndoObjectJsonWriter& w)
         {
             w.writeObjectJsonInt("v", 1);
             // The second write also changes the kind, from int to string. The text must hold a
             // single "v", not two members with one name.
             w.writeObjectJsonString("v", "two");
         },
         R"({"v":"two"})",
         [](BLJsonValue* d)
         {
             std::string out;
             return YXUndoObjectJsonReader::readString(d, "v", out) && out == "two";
         }},
        {"containers left open are written as they stand",
         [](YXUndoObjectJsonWriter& w)
         {
             // The matching object end is left out on purpose; ending the document has to keep the
             // nested member all the same.
             w.writeObjectJsonObjectBegin("o");
             w.writeObjectJsonInt("i", 1);
         },
         R"({"o":{"i":1}})",
         [](BLJsonValue* d)
         {
             int out = 0;
             // The found value serves as the document of the next read, which is how a nested
             // member is reached.
             return YXUndoObjectJsonReader::readInt(YXUndoObjectJsonReader::findJsonValue(d, "o"), "i",
                                                    out) &&
                    out == 1;
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::string text = writeOne(row.write);
        EXPECT_EQ(text, row.expected);
        // The reader gets the address of a local string, so it must not delete what it is given.
        std::vector<std::string*> input = {&text};
        YXUndoObjectJsonReader reader(input);
        EXPECT_TRUE(row.readsBack(reader.obtainObjectJson(0)));
    }
}

// Reads of a missing member or of the wrong shape answer false and leave out alone.
TEST(YXUndoObjectJsonTest, ReadsRefuseMissingAndMistypedMembers)
{
    // Each member is wrong in one way: "noAlpha" lacks a, "intAlpha" has an integer a, "rect"
    // lacks height, and the y of "pt" is a string.
    std::string text =
        R"({"i":3,"d":2.5,"s":"x","noAlpha":{"r":1,"g":2,"b":3},"intAlpha":{"r":1,"g":2,"b":3,"a":1},)"
        R"("rect":{"x":1,"y":2,"width":3},"pt":{"x":1,"y":"2"}})";
    std::vector<std::string*> input = {&text};
    YXUndoObjectJsonReader reader(input);
    BLJsonValue* document = reader.obtainObjectJson(0);

    int i = 42;
    EXPECT_FALSE(YXUndoObjectJsonReader::readInt(document, "missing", i));
    EXPECT_FALSE(YXUndoObjectJsonReader::readInt(document, "d", i));
    // A null document is allowed and reads as a missing member.
    EXPECT_FALSE(YXUndoObjectJsonReader::readInt(nullptr, "i", i));
    // One check after three refused reads: none of them may have touched the 42.
    EXPECT_EQ(i, 42);
    double d = 0;
    // The split between numbers works both ways: 2.5 is no int above, and the integer 3 is no
    // double here.
    EXPECT_FALSE(YXUndoObjectJsonReader::readDouble(document, "i", d));
    bool b = true;
    EXPECT_FALSE(YXUndoObjectJsonReader::readBool(document, "s", b));
    EXPECT_TRUE(b);

    RJColor color(9, 9, 9, 0.25);
    // The shape check takes the value itself, whereas the read takes the parent and a key.
    EXPECT_FALSE(YXUndoObjectJsonReader::isRJColorObject(document->findMember("noAlpha")));
    EXPECT_FALSE(YXUndoObjectJsonReader::readRJColor(document, "noAlpha", color));
    EXPECT_FALSE(YXUndoObjectJsonReader::readRJColor(document, "intAlpha", color));
    EXPECT_EQ(color, RJColor(9, 9, 9, 0.25));
    RJRect rect(7, 7, 7, 7);
    EXPECT_FALSE(YXUndoObjectJsonReader::readRJRect(document, "rect", rect));
    // x, y and width are readable, so a rectangle filled field by field would show 1, 2 and 3
    // here. It has to stay whole until every field is known to be good.
    EXPECT_EQ(rect, RJRect(7, 7, 7, 7));
    RJPoint point(8, 8);
    EXPECT_FALSE(YXUndoObjectJsonReader::readRJPoint(document, "pt", point));
    // Same rule for the point: x is a valid 1, but the string y must keep it from being stored.
    EXPECT_EQ(point, RJPoint(8, 8));
}

TEST(YXUndoObjectJsonTest, ReaderHoldsOneDocumentPerTextInOrder)
{
    YXUndoObjectJsonReader empty({});
    EXPECT_EQ(empty.obtainObjectJsonsCount(), 0u);
    // An index past the end answers null instead of asserting, here with no documents and below
    // with index 3 of three.
    EXPECT_EQ(empty.obtainObjectJson(0), nullptr);

    // A text need not be an object at its top level: these are a bare number, an object and an
    // array.
    std::string a = "1", b = R"({"k":2})", c = "[3]";
    YXUndoObjectJsonReader reader({&a, &b, &c});
    ASSERT_EQ(reader.obtainObjectJsonsCount(), 3u);
    EXPECT_EQ(reader.obtainObjectJson(3), nullptr);
    int out = 0;
    // An empty key reads the value itself.
    EXPECT_TRUE(YXUndoObjectJsonReader::readInt(reader.obtainObjectJson(0), "", out));
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(YXUndoObjectJsonReader::readInt(reader.obtainObjectJson(1), "k", out));
    EXPECT_EQ(out, 2);
    EXPECT_TRUE(reader.obtainObjectJson(2)->isArray());
}

TEST(YXUndoObjectJsonTest, VectorReads)
{
    std::string text = R"({"mixed":[1,2,"x"],"empty":[],"ints":[4,5],"notArray":{"a":1}})";
    YXUndoObjectJsonReader reader({&text});
    BLJsonValue* document = reader.obtainObjectJson(0);

    // The 9 stands for earlier content and shows what each read does to it.
    std::vector<int> out = {9};
    // The first two elements are ints and the third is a string, so the read fails midway; neither
    // 1 and 2 nor the old 9 remain.
    EXPECT_FALSE(YXUndoObjectJsonReader::readIntVector(document, "mixed", out));
    EXPECT_TRUE(out.empty()) << "a failed read drops what was there before too";

    out = {9};
    // An empty array counts as a successful read that adds nothing, so the 9 stays.
    EXPECT_TRUE(YXUndoObjectJsonReader::readIntVector(document, "empty", out));
    EXPECT_EQ(out, std::vector<int>{9});
    EXPECT_TRUE(YXUndoObjectJsonReader::readIntVector(document, "ints", out));
    EXPECT_EQ(out, (std::vector<int>{9, 4, 5})) << "a successful read appends";
    EXPECT_FALSE(YXUndoObjectJsonReader::readIntVector(document, "notArray", out));

    int calls = 0;
    // The callback rejects the first element, 4, so 5 is never visited, and that false becomes the
    // result of the whole read.
    EXPECT_FALSE(YXUndoObjectJsonReader::readVector(document, "ints",
                                                    [&calls](BLJsonValue*)
                                                    {
                                                        ++calls;
                                                        return false;
                                                    }));
    EXPECT_EQ(calls, 1) << "the walk stops at the first false";
}

TEST(YXUndoObjectJsonTest, WriterDocumentsInOrderAndUnfinishedOneDropped)
{
    YXUndoObjectJsonWriter writer;
    // One writer collects several documents, one for each begin and end pair, and hands them out
    // in the order they were ended.
    for (int i = 0; i < 2; ++i)
    {
        writer.beginWriteObjectJson();
        writer.writeObjectJsonInt("n", i);
        writer.endWriteObjectJson();
    }
    writer.beginWriteObjectJson();
    writer.writeObjectJsonInt("unfinished", 1);
    // Beginning again without an end discards the open document, which is why three texts come out
    // below and not four.
    writer.beginWriteObjectJson();
    writer.writeObjectJsonInt("n", 2);
    writer.endWriteObjectJson();

    OwnedStrings texts(writer.outputObjectJsons());
    ASSERT_EQ(texts.strings.size(), 3u);
    EXPECT_EQ(*texts.strings[0], R"({"n":0})");
    EXPECT_EQ(*texts.strings[1], R"({"n":1})");
    EXPECT_EQ(*texts.strings[2], R"({"n":2})");
    // The first call gave the strings to the caller, so a second one must not return them again,
    // or they would be deleted twice.
    EXPECT_TRUE(writer.outputObjectJsons().empty()) << "the texts are handed over once";

    // A writer destroyed with texts not taken frees them (the sanitizer checks).
    YXUndoObjectJsonWriter abandoned;
    // Leaves one finished text and one open document behind, so the destructor has both kinds to
    // free.
    abandoned.beginWriteObjectJson();
    abandoned.endWriteObjectJson();
    abandoned.beginWriteObjectJson();
}

using YXUndoObjectJsonDeathTest = ::testing::Test;

TEST_F(YXUndoObjectJsonDeathTest, MisuseOfTheWriterAsserts)
{
    // Only the document itself is open, and an object end may close nothing but a nested
    // container.
    EXPECT_DEATH(
        {
            YXUndoObjectJsonWriter writer;
            writer.beginWriteObjectJson();
            writer.writeObjectJsonObjectEnd();
        },
        "this->m_jsonValueStack.size\\(\\) > 1");
    // Here a container is open, so the depth check passes, but it is an array and the object end
    // must not close it.
    EXPECT_DEATH(
        {
            YXUndoObjectJsonWriter writer;
            writer.beginWriteObjectJson();
            writer.writeObjectJsonArrayBegin("a");
            writer.writeObjectJsonObjectEnd();
        },
        "second == false");
    // Writing a value needs a document that has been begun; before that the stack has no container
    // to put it in.
    EXPECT_DEATH(
        {
            YXUndoObjectJsonWriter writer;
            writer.writeObjectJsonInt("outside", 1);
        },
        "m_jsonValueStack.empty");
    // An end without a begin has no document to finish.
    EXPECT_DEATH(
        {
            YXUndoObjectJsonWriter writer;
            writer.endWriteObjectJson();
        },
        "this->m_objectJson");
}

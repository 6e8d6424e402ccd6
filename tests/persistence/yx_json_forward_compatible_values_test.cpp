/*
 * Checks the helpers that write sizes, rectangles, colours and enums as JSON and read them back.
 * Writers are compared by their exact text, so member order and number format count too. Readers
 * are given damaged or partial input and must fall back to defaults, limit coordinates or leave
 * the caller's variable alone. Enum lookups are held against the enum map itself, and an enum
 * value outside the permitted set must stop the process.
 */
#include <libyx/persistence/yx_json_forward_compatible_values.h>

#include <bh/bh_app.h>
#include <bh/bh_json.h>

#include <libyx/canvas/yx_canvas_enum_names.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The factory hands over a raw pointer; wrapping it makes each test the owner. Colour calls borrow
// it through get().
std::unique_ptr<IBHJsonDoubleConverter> converter()
{
    return std::unique_ptr<IBHJsonDoubleConverter>(BH::obtainAppFactory()->createJsonDoubleConverter());
}
} // namespace

TEST(YXJsonForwardCompatibleValues, WritersGiveTheTemplatesKeys)
{
    auto doubles = converter();
    // One value is reused for all writers, so each must replace what the previous one left. The
    // size after the rectangle would otherwise still show X and Y.
    BLJson value("null");
    addRJSizeToJson_17_0_0000(&value, RJSize(842, 595));
    EXPECT_EQ(value.toString(), R"({"Width":842,"Height":595})");
    addRJRectToJson_17_0_0000(&value, RJRect(-3, 4, 50, 60));
    EXPECT_EQ(value.toString(), R"({"X":-3,"Y":4,"Width":50,"Height":60})");
    addRJColorToJson_17_0_0000(&value, RJColor(1, 2, 3, 0.25), doubles.get());
    EXPECT_EQ(value.toString(), R"({"R":1,"G":2,"B":3,"A":0.25})");
    addYXThemeColorToJson_17_0_0000(&value, RJColor(1, 2, 3, 1.0), true, doubles.get());
    EXPECT_EQ(value.toString(), R"({"R":1,"G":2,"B":3,"A":1.0,"UsingThemeColor":true})");
    yxAddEnumToJson_17_0_0000(&value, YXDiagramPaperType::Letter_Landscape, YXDiagramPaperType::A5_Landscape,
                              YXDiagramPaperType::Custom);
    EXPECT_EQ(value.toString(), R"("Letter_Landscape")");
}

TEST(YXJsonForwardCompatibleValues, ReadersStartFromDefaultsAndNeverFail)
{
    auto doubles = converter();
    struct Row
    {
        const char* label;
        const char* stored;
        RJRect rect;
        RJSize size;
        RJColor color;
    };
    // Each text is read as a rectangle, a size and a colour, so every reader also meets members it
    // does not use. Missing or wrongly typed numbers give 0, and a missing or unusable alpha gives
    // 1.0. In the last row the rectangle limits X from -5000000000 to -1000000000 and Width from
    // 2000000000 to 1000000000, while the size keeps its Width of 2000000000.
    const Row rows[] = {
        {"complete", R"({"X":1,"Y":2,"Width":3,"Height":4,"R":5,"G":6,"B":7,"A":0.5})", RJRect(1, 2, 3, 4), RJSize(3, 4),
         RJColor(5, 6, 7, 0.5)},
        {"not an object", "[1,2,3,4]", RJRect(), RJSize(), RJColor(0, 0, 0)},
        {"members missing, no alpha", R"({"Y":2,"G":6})", RJRect(0, 2, 0, 0), RJSize(), RJColor(0, 6, 0, 1.0)},
        {"members of another kind", R"({"X":"1","Width":2.5,"R":true,"A":"half"})", RJRect(), RJSize(),
         RJColor(0, 0, 0, 1.0)},
        {"coordinates beyond the limit", R"({"X":-5000000000,"Y":3000000000,"Width":2000000000,"Height":7})",
         RJRect(-1000000000, 1000000000, 1000000000, 7), RJSize(2000000000, 7), RJColor(0, 0, 0, 1.0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson stored(row.stored);
        EXPECT_EQ(obtainRJRectFromJson_17_0_0000(&stored), row.rect);
        EXPECT_EQ(obtainRJSizeFromJson_17_0_0000(&stored), row.size);
        RJColor color = obtainRJColorFromJson_17_0_0000(&stored, doubles.get());
        EXPECT_EQ(color.r, row.color.r);
        EXPECT_EQ(color.g, row.color.g);
        EXPECT_EQ(color.b, row.color.b);
        EXPECT_EQ(color.a, row.color.a);
    }
    // Starts as true because the first text has no marker: the reader must leave the flag alone,
    // and only the explicit false further down may change it.
    bool usingTheme = true;
    BLJson plain(R"({"R":1,"G":2,"B":3})");
    obtainYXThemeColorFromJson_17_0_0000(&plain, usingTheme, doubles.get());
    EXPECT_TRUE(usingTheme);
    BLJson marked(R"({"R":1,"G":2,"B":3,"UsingThemeColor":false})");
    EXPECT_EQ(obtainYXThemeColorFromJson_17_0_0000(&marked, usingTheme, doubles.get()).b, 3);
    EXPECT_FALSE(usingTheme);

    // Starts at a value other than the stored one, so the change to Classic proves the read. The
    // lower-case name is then refused and Classic stays.
    YXDiagramNotation notation = YXDiagramNotation::UML;
    BLJson known(R"("Classic")");
    EXPECT_TRUE(yxObtainEnumFromJson_17_0_0000(&known, notation));
    EXPECT_EQ(notation, YXDiagramNotation::Classic);
    BLJson unknown(R"("classic")");
    EXPECT_FALSE(yxObtainEnumFromJson_17_0_0000(&unknown, notation));
    EXPECT_EQ(notation, YXDiagramNotation::Classic);
}

TEST(YXJsonForwardCompatibleValues, EnumNamesAreFoundAsTheMapFindsThem)
{
    // A repeated name and empty pieces: the first value of a name counts, an empty name is none.
    const RJEnum::RJEnumMap map(std::vector<std::string>{"A", "", "B", "A", "Bb", ""});
    for (const char* name : {"A", "B", "Bb", "", "b", "A ", "C", "AB"})
    {
        SCOPED_TRACE(name);
        // Both lookups start from the same number, so the comparison also covers unknown names,
        // where the two must leave their target in the same state.
        int expected = -7;
        const bool known = map.getValue(name, expected);
        int found = -7;
        EXPECT_EQ(yxFindEnumNumber(map, name, found), known);
        EXPECT_EQ(found, expected);
    }
    // Ten numbers are tried against six list entries, so numbers without an entry are compared as
    // well.
    for (int number = -2; number <= 7; ++number)
        EXPECT_EQ(yxEnumNameView(map, number), map.getName(number)) << number;
}

TEST(YXJsonForwardCompatibleValuesDeathTest, EnumWriterRefusesValuesOutsideItsSet)
{
    // The threadsafe style runs the test binary again for the dying child instead of continuing
    // from a bare fork, which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BLJson value;
    // The cast makes a value outside the permitted ones passed after it. The pattern asks for the
    // function's name, so an unrelated crash does not pass.
    EXPECT_DEATH(yxAddEnumToJson_17_0_0000(&value, static_cast<YXDiagramNotation>(6), YXDiagramNotation::Default,
                                           YXDiagramNotation::Classic),
                 "bhAssert failed.*yxAddEnumToJson_17_0_0000");
}

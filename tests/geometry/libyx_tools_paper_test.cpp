/*
 * Checks the paper size table in both directions that callers use it: by paper type, and by a size
 * in centimetres turned into drawable points. One shared table drives the valid types; the values
 * around its end and beyond must fail without touching the outputs.
 */
#include <libyx/geometry/libyx_tools.h>

#include <gtest/gtest.h>

namespace
{
struct PaperRow
{
    const char* label;
    // Cast to the enum in the test, so the rows also pin the numeric values: 0 to 6 are landscape,
    // and each has its portrait twin 7 higher.
    int type;
    double widthCM;
    double heightCM;
    bool landscape;
    RJSize points; // the drawable size: 72 points to the inch, rounded
};

// The whole table, with the two Letter forms that are not ISO sizes.
const PaperRow kPaperRows[] = {
    {"A5_Landscape", 0, 21.0, 14.8, true, {595, 420}},
    {"A4_Landscape", 1, 29.7, 21.0, true, {842, 595}},
    {"A3_Landscape", 2, 42.0, 29.7, true, {1191, 842}},
    {"B5_Landscape", 3, 25.0, 17.6, true, {709, 499}},
    {"B4_Landscape", 4, 35.3, 25.0, true, {1001, 709}},
    {"B3_Landscape", 5, 50.0, 35.3, true, {1417, 1001}},
    {"Letter_Landscape", 6, 27.9, 21.6, true, {791, 612}},
    {"A5", 7, 14.8, 21.0, false, {420, 595}},
    {"A4", 8, 21.0, 29.7, false, {595, 842}},
    {"A3", 9, 29.7, 42.0, false, {842, 1191}},
    {"B5", 10, 17.6, 25.0, false, {499, 709}},
    {"B4", 11, 25.0, 35.3, false, {709, 1001}},
    {"B3", 12, 35.3, 50.0, false, {1001, 1417}},
    {"Letter", 13, 21.6, 27.9, false, {612, 791}},
};
} // namespace

TEST(PaperTable, SizesDrawableSizesAndOrientation)
{
    for (const PaperRow& row : kPaperRows)
    {
        SCOPED_TRACE(row.label);
        auto type = static_cast<YXDiagramPaperType>(row.type);
        RJDoubleSize cm;
        // Stops at a failed lookup, since the size compared next would not have been filled in.
        ASSERT_TRUE(yxObtainPaperSizeInCM(type, cm));
        EXPECT_EQ(cm, RJDoubleSize(row.widthCM, row.heightCM));

        RJSize drawable;
        ASSERT_TRUE(yxObtainPaperDrawableSizeByType(type, &drawable));
        EXPECT_EQ(drawable, row.points);
        // The direct conversion must agree with the lookup by type: 14.8 cm / 2.54 * 72 is 419.53,
        // which rounds to 420.
        EXPECT_EQ(yxObtainPaperDrawableSize(row.widthCM, row.heightCM), row.points);
        EXPECT_EQ(yxIsLandscapePaperType(type), row.landscape);
    }
}

TEST(PaperTable, CustomAndOutOfRangeLeaveTheOutputsAlone)
{
    // The first two values follow directly after the last table row, 13; the others are far out or
    // negative.
    for (int value : {14, 15, -1, 1000})
    {
        SCOPED_TRACE(value);
        auto type = static_cast<YXDiagramPaperType>(value);
        RJDoubleSize cm(1.5, 2.5);
        EXPECT_FALSE(yxObtainPaperSizeInCM(type, cm));
        EXPECT_EQ(cm, RJDoubleSize(1.5, 2.5));
        RJSize drawable(7, 9);
        EXPECT_FALSE(yxObtainPaperDrawableSizeByType(type, &drawable));
        EXPECT_EQ(drawable, RJSize(7, 9));
    }
    EXPECT_FALSE(yxIsLandscapePaperType(YXDiagramPaperType::Custom));
}

/*
 * Checks the table of paper types: the size in centimetres, the drawable size in points and the
 * orientation. The first test walks a table of expected rows and works out the points itself, and
 * the second fixes one known result as plain numbers. The last passes values outside the table and
 * expects a refusal that leaves the outputs untouched.
 */
#include "lines/libyx_tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct PaperRow
{
    const char* label;
    // The enum's numeric value, so renumbering the enum fails the test.
    int type;
    double widthCM;
    double heightCM;
    bool landscape;
};

// The whole table, with the two Letter forms that are not ISO sizes.
const PaperRow kPaperRows[] = {
    {"A5_Landscape", 0, 21.0, 14.8, true},
    {"A4_Landscape", 1, 29.7, 21.0, true},
    {"A3_Landscape", 2, 42.0, 29.7, true},
    {"B5_Landscape", 3, 25.0, 17.6, true},
    {"B4_Landscape", 4, 35.3, 25.0, true},
    {"B3_Landscape", 5, 50.0, 35.3, true},
    {"Letter_Landscape", 6, 27.9, 21.6, true},
    {"A5", 7, 14.8, 21.0, false},
    {"A4", 8, 21.0, 29.7, false},
    {"A3", 9, 29.7, 42.0, false},
    {"B5", 10, 17.6, 25.0, false},
    {"B4", 11, 25.0, 35.3, false},
    {"B3", 12, 35.3, 50.0, false},
    {"Letter", 13, 21.6, 27.9, false},
};

int points(double cm)
{
    // 72 points to an inch of 2.54 cm, rounded to nearest: 29.7 cm is 841.89 and gives 842.
    return static_cast<int>(std::lround(cm * 72.0 / 2.54));
}
} // namespace

TEST(PaperTable, SizesDrawableSizesAndOrientation)
{
    for (const PaperRow& row : kPaperRows)
    {
        SCOPED_TRACE(row.label);
        auto type = static_cast<YXDiagramPaperType>(row.type);
        RJDoubleSize cm;
        // Ends the test at the first refused row, as cm would hold no result to compare.
        ASSERT_TRUE(yxObtainPaperSizeInCM(type, cm));
        EXPECT_EQ(cm, RJDoubleSize(row.widthCM, row.heightCM));

        RJSize drawable;
        ASSERT_TRUE(yxObtainPaperDrawableSizeByType(type, &drawable));
        EXPECT_EQ(drawable, RJSize(points(row.widthCM), points(row.heightCM)));
        EXPECT_EQ(yxIsLandscapePaperType(type), row.landscape);
    }
}

TEST(PaperTable, A4LandscapeIs842By595Points)
{
    RJSize drawable;
    ASSERT_TRUE(yxObtainPaperDrawableSizeByType(YXDiagramPaperType::A4_Landscape, &drawable));
    EXPECT_EQ(drawable, RJSize(842, 595));
    EXPECT_EQ(yxObtainPaperDrawableSize(29.7, 21.0), RJSize(842, 595));
}

TEST(PaperTable, CustomAndOutOfRangeLeaveTheOutputsAlone)
{
    for (int value : {14, 15, -1, 1000})
    {
        SCOPED_TRACE(value);
        auto type = static_cast<YXDiagramPaperType>(value);
        // Values that no paper has, so any write to the output shows.
        RJDoubleSize cm(1.5, 2.5);
        EXPECT_FALSE(yxObtainPaperSizeInCM(type, cm));
        EXPECT_EQ(cm, RJDoubleSize(1.5, 2.5));
        RJSize drawable(7, 9);
        EXPECT_FALSE(yxObtainPaperDrawableSizeByType(type, &drawable));
        EXPECT_EQ(drawable, RJSize(7, 9));
    }
    EXPECT_FALSE(yxIsLandscapePaperType(YXDiagramPaperType::Custom));
}

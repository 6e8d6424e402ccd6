/*
 * Checks how a moved or resized rectangle is corrected, first the two helpers for target size and
 * proportion, then the full correction under all its limits. Each table row passes through
 * correct(), which turns the row's optional fields into the three maps yxAdjustObjectRect reads,
 * and the result must equal the expected rectangle exactly. A field without a value becomes a
 * missing map entry, not a zero one. The last test covers argument combinations that must end the
 * process.
 */
#include <libyx/geometry/libyx_tools.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
// Prints x, y, width and height in the order the rows use, so a failed result can be compared with
// its row.
std::string text(const RJRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// One correction: the proposed rectangle, the entries of the three maps, the expected result.
struct ConstraintRow
{
    // Rows are initialised by position. Neighbouring fields of the same type, such as minimum,
    // proportion and grid, can be swapped without a compile error, so keep the order when adding a
    // field.
    const char* label;
    RJRect rect;
    // A move keeps the size and a resize may change it. With the page as maximum, {-30, 10, 100,
    // 50} moves to {0, 10, 100, 50} but is resized to {0, 10, 70, 50}.
    bool isResize;
    std::optional<RJRect> maximum;
    // An area the result has to cover; it must itself lie inside the maximum when both are given.
    std::optional<RJRect> contain;
    // Growth to the minimum leaves the corner opposite the handle in place, or the top-left corner
    // without a handle: 20 x 20 at (100, 100) grown to 50 x 50 by TopLeft starts at (70, 70).
    std::optional<RJSize> minimum;
    // A ratio, not a size: 200 x 100 means the same as 2 x 1. A corner handle enlarges to reach
    // it, so 100 x 100 becomes 200 x 100. The right edge keeps its width and centres the new
    // height: 50 high, starting at y 25.
    std::optional<RJSize> proportion;
    // The cell size. When a proportion is given as well, the result is not snapped, since rounding
    // the sides would spoil the ratio.
    std::optional<RJSize> grid;
    // The corner or edge being dragged; the opposite side stays put.
    std::optional<YXPosition> handle;
    // The point aligned to the grid, which must then be present. Moving {13, 27, 40, 40} with
    // BottomRight takes the corner (53, 67) to (50, 70), hence {10, 30, 40, 40}; TopCenter aligns
    // only y.
    std::optional<YXPosition> snap;
    RJRect expected;
};

RJRect correct(const ConstraintRow& row)
{
    std::map<YXConstraintRect, RJRect> rects;
    std::map<YXConstraintSize, RJSize> sizes;
    std::map<YXConstraintPosition, YXPosition> positions;
    if (row.maximum)
        rects[YXConstraintRect::Maximum] = *row.maximum;
    if (row.contain)
        rects[YXConstraintRect::Contain] = *row.contain;
    if (row.minimum)
        sizes[YXConstraintSize::Minimum] = *row.minimum;
    if (row.proportion)
        sizes[YXConstraintSize::Proportion] = *row.proportion;
    if (row.grid)
        sizes[YXConstraintSize::Grid] = *row.grid;
    if (row.handle)
        positions[YXConstraintPosition::Handle] = *row.handle;
    if (row.snap)
        positions[YXConstraintPosition::Snap] = *row.snap;
    // Compared after the call, so even an entry inserted by a lookup with operator[] would be
    // noticed.
    const auto rectsBefore = rects;
    const auto sizesBefore = sizes;
    const auto positionsBefore = positions;
    const RJRect result = yxAdjustObjectRect(row.rect, rects, sizes, positions, row.isResize);
    EXPECT_EQ(rects, rectsBefore) << "the maps are only read";
    EXPECT_EQ(sizes, sizesBefore);
    EXPECT_EQ(positions, positionsBefore);
    return result;
}

constexpr auto TL = YXPosition::TopLeft;
constexpr auto TC = YXPosition::TopCenter;
constexpr auto TR = YXPosition::TopRight;
constexpr auto CL = YXPosition::CenterLeft;
constexpr auto CR = YXPosition::CenterRight;
constexpr auto BL = YXPosition::BottomLeft;
constexpr auto BC = YXPosition::BottomCenter;
constexpr auto BR = YXPosition::BottomRight;
const std::nullopt_t none = std::nullopt;
} // namespace

TEST(TargetSize, AnchoredOppositeTheHandle)
{
    // The size grows by 30 and 20, so a handle that keeps the right edge moves x to 100 - 30 = 70,
    // and one that keeps the bottom edge moves y to 100 - 20 = 80. Edge handles act like a corner
    // here: TopCenter and CenterLeft like TopLeft, CenterRight and BottomCenter like BottomRight.
    struct Row
    {
        YXPosition handle;
        const char* label;
        RJRect expected;
    };
    // A 20 x 20 rectangle at (100, 100) given 50 x 40.
    const Row rows[] = {
        {TL, "TopLeft keeps bottom-right", {70, 80, 50, 40}},
        {TC, "TopCenter keeps bottom-right", {70, 80, 50, 40}},
        {CL, "CenterLeft keeps bottom-right", {70, 80, 50, 40}},
        {CR, "CenterRight keeps top-left", {100, 100, 50, 40}},
        {BC, "BottomCenter keeps top-left", {100, 100, 50, 40}},
        {BR, "BottomRight keeps top-left", {100, 100, 50, 40}},
        {TR, "TopRight keeps bottom-left", {100, 80, 50, 40}},
        {BL, "BottomLeft keeps top-right", {70, 100, 50, 40}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxAdjustRectByTargetSize(RJRect(100, 100, 20, 20), RJSize(50, 40), row.handle),
                  row.expected);
    }
    // The double form keeps fractions; the integer form rounds each member half away from zero.
    EXPECT_EQ(yxAdjustRectByTargetSize(TL, RJDoubleRect(0, 0, 10, 10), RJDoubleSize(2.5, 3.5)),
              RJDoubleRect(7.5, 6.5, 2.5, 3.5));
}

TEST(ProportionalSize, InsideAndCovering)
{
    // The last argument is width divided by height. With true the result is the largest size of
    // that ratio inside the given one, with false the smallest that covers it: for ratio 2, 150 x
    // 150 gives 150 x 75 inside, and 200 x 200 gives 400 x 200 covering.
    EXPECT_EQ(yxObtainProportionalSize(100, 50, true, 1.0), RJDoubleSize(50, 50));
    EXPECT_EQ(yxObtainProportionalSize(100, 50, false, 1.0), RJDoubleSize(100, 100));
    EXPECT_EQ(yxObtainProportionalSize(150, 150, true, 2.0), RJDoubleSize(150, 75));
    EXPECT_EQ(yxObtainProportionalSize(200, 200, false, 2.0), RJDoubleSize(400, 200));
    EXPECT_EQ(yxObtainProportionalSize(90, 60, true, 1.5), RJDoubleSize(90, 60)) << "already in the ratio";
}

// The maximum wins over the minimum: {10, 10, 20, 20} grown to 50 x 50 by TopLeft would start at
// (-20, -20), and clipping leaves {0, 0, 30, 30}. The grid comes after contain and must not
// uncover it, so a side of 43 is rounded out to 50 and not to 40.
TEST(AdjustObjectRect, ConstraintsApplyInOrder)
{
    const RJRect page(0, 0, 1000, 1000);
    // The grid rows also cover its fallbacks. A side of 44 rounds to 40, but with a minimum of 42
    // it goes out to 50. In the maximum from 5 to 105 the aligned range is 10 to 100, so a width
    // of 17 ends at 100 and starts at 83. If no whole cell fits, the rectangle stays as it was
    // before the grid. A proportion that cannot satisfy both minimum and maximum is dropped: 150 x
    // 150 stays.
    const ConstraintRow rows[] = {
        {"no constraints: unchanged",
         {-5, 7, 33, 44},
         true,
         none,
         none,
         none,
         none,
         none,
         none,
         none,
         {-5, 7, 33, 44}},
        {"move pushed inside the maximum",
         {-30, 10, 100, 50},
         false,
         page,
         none,
         none,
         none,
         none,
         none,
         none,
         {0, 10, 100, 50}},
        {"resize clipped by the maximum",
         {-30, 10, 100, 50},
         true,
         page,
         none,
         none,
         none,
         none,
         BR,
         none,
         {0, 10, 70, 50}},
        {"minimum with handle TopLeft keeps the bottom-right corner",
         {100, 100, 20, 20},
         true,
         none,
         none,
         RJSize(50, 50),
         none,
         none,
         TL,
         none,
         {70, 70, 50, 50}},
        {"minimum without handle keeps the top-left corner",
         {100, 100, 20, 20},
         true,
         none,
         none,
         RJSize(50, 50),
         none,
         none,
         none,
         none,
         {100, 100, 50, 50}},
        {"minimum growth is clipped by the maximum again",
         {10, 10, 20, 20},
         true,
         RJRect(0, 0, 100, 100),
         none,
         RJSize(50, 50),
         none,
         none,
         TL,
         none,
         {0, 0, 30, 30}},
        {"contain grows the result to cover it",
         {10, 10, 20, 20},
         true,
         page,
         RJRect(0, 0, 50, 40),
         none,
         none,
         none,
         BR,
         none,
         {0, 0, 50, 40}},
        {"move snaps the top-left corner",
         {13, 27, 40, 40},
         false,
         page,
         none,
         none,
         none,
         RJSize(10, 10),
         none,
         TL,
         {10, 30, 40, 40}},
        {"move snaps the bottom-right corner",
         {13, 27, 40, 40},
         false,
         page,
         none,
         none,
         none,
         RJSize(10, 10),
         none,
         BR,
         {10, 30, 40, 40}},
        {"move snaps only the named row",
         {13, 27, 40, 40},
         false,
         page,
         none,
         none,
         none,
         RJSize(10, 10),
         none,
         TC,
         {13, 30, 40, 40}},
        {"resize rounds to the grid",
         {0, 0, 46, 46},
         true,
         page,
         none,
         RJSize(42, 42),
         none,
         RJSize(10, 10),
         BR,
         BR,
         {0, 0, 50, 50}},
        {"resize falls back outward below the minimum",
         {0, 0, 44, 44},
         true,
         page,
         none,
         RJSize(42, 42),
         none,
         RJSize(10, 10),
         BR,
         BR,
         {0, 0, 50, 50}},
        {"resize rounds down when the minimum allows it",
         {0, 0, 44, 44},
         true,
         page,
         none,
         RJSize(30, 30),
         none,
         RJSize(10, 10),
         BR,
         BR,
         {0, 0, 40, 40}},
        {"resize of the left edge rounds half away from zero",
         {-15, 0, 40, 40},
         true,
         none,
         none,
         none,
         none,
         RJSize(10, 10),
         TL,
         TL,
         {-20, 0, 45, 40}},
        {"contain, then grid rounded outward to keep it covered",
         {0, 0, 30, 30},
         true,
         page,
         RJRect(0, 0, 43, 43),
         none,
         none,
         RJSize(10, 10),
         BR,
         BR,
         {0, 0, 50, 50}},
        {"grid result outside the maximum: grid-aligned maximum",
         {88, 6, 17, 20},
         false,
         RJRect(5, 5, 100, 100),
         none,
         none,
         none,
         RJSize(10, 10),
         none,
         TL,
         {83, 10, 17, 20}},
        {"maximum smaller than a cell: the rectangle before the grid",
         {2, 2, 3, 3},
         false,
         RJRect(1, 1, 5, 5),
         none,
         none,
         none,
         RJSize(10, 10),
         none,
         TL,
         {2, 2, 3, 3}},
        {"proportion is never snapped",
         {3, 3, 100, 100},
         true,
         page,
         none,
         none,
         RJSize(1, 1),
         RJSize(10, 10),
         BR,
         BR,
         {3, 3, 100, 100}},
        {"proportion with a zero side returns the minimum step",
         {0, 0, 20, 20},
         true,
         none,
         none,
         RJSize(30, 30),
         RJSize(0, 5),
         RJSize(10, 10),
         BR,
         BR,
         {0, 0, 30, 30}},
        {"proportion 2:1 by the right edge re-centres vertically",
         {0, 0, 100, 100},
         true,
         none,
         none,
         none,
         RJSize(2, 1),
         none,
         CR,
         none,
         {0, 25, 100, 50}},
        {"proportion 2:1 by the top edge re-centres horizontally",
         {0, 0, 100, 60},
         true,
         none,
         none,
         none,
         RJSize(2, 1),
         none,
         TC,
         none,
         {-10, 0, 120, 60}},
        {"proportion 2:1 by the bottom-right corner widens",
         {0, 0, 100, 100},
         true,
         none,
         none,
         none,
         RJSize(200, 100),
         none,
         BR,
         none,
         {0, 0, 200, 100}},
        {"proportion 2:1 by the top-left corner keeps the bottom-right",
         {0, 0, 100, 100},
         true,
         none,
         none,
         none,
         RJSize(2, 1),
         none,
         TL,
         none,
         {-100, 0, 200, 100}},
        {"proportion 1:2 by the top-left corner heightens upwards",
         {0, 0, 100, 100},
         true,
         none,
         none,
         none,
         RJSize(1, 2),
         none,
         TL,
         none,
         {0, -100, 100, 200}},
        {"proportion limited by the room in the maximum",
         {0, 0, 100, 100},
         true,
         RJRect(0, 0, 150, 150),
         none,
         none,
         RJSize(2, 1),
         none,
         BR,
         none,
         {0, 0, 150, 75}},
        {"proportion that cannot be met keeps the minimum step",
         {0, 0, 100, 100},
         true,
         RJRect(0, 0, 150, 150),
         none,
         RJSize(200, 200),
         RJSize(2, 1),
         none,
         BR,
         none,
         {0, 0, 150, 150}},
        {"proportion grows to the minimum in the ratio",
         {0, 0, 10, 10},
         true,
         none,
         none,
         RJSize(30, 30),
         RJSize(2, 1),
         none,
         BR,
         none,
         {0, 0, 60, 30}},
    };
    for (const ConstraintRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        const RJRect result = correct(row);
        EXPECT_EQ(result, row.expected) << text(result);
    }
}

TEST(AdjustObjectRectDeathTest, CallerErrorsAreBrokenInvariants)
{
    // The threadsafe style runs the test binary again for the dying statement instead of only
    // forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The contain area reaches from 40 to 60 while the maximum ends at 50. The second argument of
    // EXPECT_DEATH is matched against the error output, so it depends on the wording of the
    // checked condition. The expected rectangle is left empty, since the call does not return.
    EXPECT_DEATH(correct({"contain outside maximum",
                          {0, 0, 10, 10},
                          true,
                          RJRect(0, 0, 50, 50),
                          RJRect(40, 40, 20, 20),
                          none,
                          none,
                          none,
                          BR,
                          none,
                          {}}),
                 "rjContainsRect");
    EXPECT_DEATH(
        correct({"snap without grid", {0, 0, 10, 10}, false, none, none, none, none, none, none, TL, {}}),
        "grid != nullptr");
    // The rectangle must grow from 10 to 30, but Center has no opposite corner or edge that could
    // stay in place.
    EXPECT_DEATH(correct({"centre handle that must grow",
                          {0, 0, 10, 10},
                          true,
                          none,
                          none,
                          RJSize(30, 30),
                          none,
                          none,
                          YXPosition::Center,
                          none,
                          {}}),
                 "false");
}

/*
 * Checks the rectangle, point, line, colour and paper helpers against expected values worked out
 * by hand. Several tests walk a table of rows, and SCOPED_TRACE puts the label of the failing row
 * into the message. The rectangle tests rest on one rule: left and top edges belong to a
 * rectangle, right and bottom edges do not. The last test repeats the rectangle operations at the
 * ends of the int range, where results must clamp instead of wrapping round.
 */
#include <rj/rj_color.h>
#include <rj/rj_geometry.h>
#include <rj/rj_paper.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace
{
// One pair of rectangles with the expected result of each operation. Containment has a direction,
// a around b, while the intersection results must hold in either order.
struct RectPairCase
{
    const char* label;
    RJRect a;
    RJRect b;
    RJRect unite;
    RJRect intersection;
    bool intersects;
    bool aContainsB;
};

TEST(RJGeometry, PairOperationsFollowTheEdgeRule)
{
    // Rectangles 0..10 and 10..15 meet at x = 10, which belongs only to the second, so they do not
    // intersect. Containment compares edges instead: a zero-sized rectangle at (10, 10) still lies
    // within 0..10, so the last row is contained without intersecting.
    const RectPairCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}, true, false},
        {"touching edges share no point", {0, 0, 10, 10}, {10, 0, 5, 10}, {0, 0, 15, 10}, {}, false, false},
        {"disjoint", {0, 0, 5, 5}, {20, 20, 5, 5}, {0, 0, 25, 25}, {}, false, false},
        {"inner", {0, 0, 10, 10}, {2, 3, 4, 5}, {0, 0, 10, 10}, {2, 3, 4, 5}, true, true},
        {"inner flush with right edge",
         {0, 0, 10, 10},
         {5, 0, 5, 10},
         {0, 0, 10, 10},
         {5, 0, 5, 10},
         true,
         true},
        {"empty b is ignored by union", {3, 4, 5, 6}, {0, 0, 0, 0}, {3, 4, 5, 6}, {}, false, false},
        {"empty a gives b", {100, 100, 0, 7}, {1, 2, 3, 4}, {1, 2, 3, 4}, {}, false, false},
        {"negative width is empty", {0, 0, -5, 10}, {0, 0, 2, 2}, {0, 0, 2, 2}, {}, false, false},
        {"negative coordinates",
         {-10, -10, 5, 5},
         {-8, -8, 10, 10},
         {-10, -10, 12, 12},
         {-8, -8, 3, 3},
         true,
         false},
        {"point-sized inner on the edge", {0, 0, 10, 10}, {10, 10, 0, 0}, {0, 0, 10, 10}, {}, false, true},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(rjUnionRect(row.a, row.b), row.unite);
        EXPECT_EQ(rjIntersectionRect(row.a, row.b), row.intersection);
        // Swapping the arguments must change nothing, so the same expected value serves both
        // orders.
        EXPECT_EQ(rjIntersectionRect(row.b, row.a), row.intersection);
        EXPECT_EQ(rjIntersectsRect(row.a, row.b), row.intersects);
        EXPECT_EQ(rjIntersectsRect(row.b, row.a), row.intersects);
        EXPECT_EQ(rjContainsRect(row.a, row.b), row.aContainsB);
    }
}

TEST(RJGeometry, PointInRectExcludesRightAndBottomEdges)
{
    struct Case
    {
        const char* label;
        RJPoint p;
        bool inside;
    };
    // Covers x from 10 to 14 and y from 20 to 23. Thus (14, 23) is the last point inside, and x =
    // 15 or y = 24 is already out.
    const RJRect r(10, 20, 5, 4);
    const Case cases[] = {
        {"top-left corner", {10, 20}, true}, {"last column", {14, 23}, true}, {"right edge", {15, 21}, false},
        {"bottom edge", {12, 24}, false},    {"left of", {9, 21}, false},     {"above", {12, 19}, false},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(rjPointInRect(row.p, r), row.inside);
    }
    // An empty rectangle holds no point, not even its own origin.
    EXPECT_FALSE(rjPointInRect(RJPoint(0, 0), RJRect(0, 0, 0, 0)));
    // With doubles the right edge is still 15, not the last whole column 14: 14.9 is inside and
    // 15.0 is not.
    EXPECT_TRUE(rjPointInRect(RJDoublePoint(14.9, 23.9), RJDoubleRect(r)));
    EXPECT_FALSE(rjPointInRect(RJDoublePoint(15.0, 23.0), RJDoubleRect(r)));
}

TEST(RJGeometry, AccessorsAndInflation)
{
    const RJRect r(-3, 4, 7, 9);
    EXPECT_EQ(rjMinX(r), -3);
    EXPECT_EQ(rjMaxX(r), 4);
    EXPECT_EQ(rjMidX(r), 0); // -3 + 7 / 2, the division truncating
    EXPECT_EQ(rjMinY(r), 4);
    EXPECT_EQ(rjMaxY(r), 13);
    EXPECT_EQ(rjMidY(r), 8);
    EXPECT_EQ(rjWidth(r), 7);
    EXPECT_EQ(rjHeight(r), 9);
    // The amount is applied on both sides: x goes from -3 to -5 and width from 7 to 7 + 2 * 2 =
    // 11.
    EXPECT_EQ(rjInflateRect(r, 2, 1), RJRect(-5, 3, 11, 11));
    // Negative amounts shrink. The height becomes 20 - 2 * 10 = 0, which makes the rectangle empty
    // although its width is still 10.
    EXPECT_EQ(rjInflateRect(RJRect(0, 0, 30, 20), -10, -10), RJRect(10, 10, 10, 0));
    EXPECT_TRUE(rjIsEmptyRect(rjInflateRect(RJRect(0, 0, 30, 20), -10, -10)));
    // Four amounts go left, top, right, bottom: width 10 + 1 + 3 = 14, height 10 + 2 + 4 = 16.
    EXPECT_EQ(rjInflateRect(RJRect(0, 0, 10, 10), 1, 2, 3, 4), RJRect(-1, -2, 14, 16));
    EXPECT_EQ(rjInflateDoubleRect(RJDoubleRect(0, 0, 10, 10), -0.5, -0.5), RJDoubleRect(0.5, 0.5, 9, 9));
    EXPECT_EQ(rjMakePoint(3, -4), RJPoint(3, -4));
    // The edges are rounded, not the size. The right edge 0.5 + 1.9 = 2.4 becomes 2, so the width
    // is 2 - 1 = 1; the bottom 1.5 becomes 2 and the top -0.5 becomes -1, so the height is 3.
    EXPECT_EQ(rjRoundRect(RJDoubleRect(0.5, -0.5, 1.9, 2.0)), RJRect(1, -1, 1, 3));
}

TEST(RJGeometry, OrderKeysSets)
{
    // The repeated (0, 5) entry is dropped. Position is compared before size, so the width of 9
    // does not push the (0, 0) rectangle behind the others.
    std::set<RJRect> rects{{1, 0, 0, 0}, {0, 5, 0, 0}, {0, 5, 0, 0}, {0, 0, 9, 0}};
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(*rects.begin(), RJRect(0, 0, 9, 0));
    std::set<RJLine> lines{{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}}};
    EXPECT_EQ(lines.size(), 2u);
}

TEST(RJColor, HSLAndHSVRoundTripAndKnownValues)
{
    struct Case
    {
        const char* label;
        RJColor color;
        double h, s, l;
    };
    // In the last row the largest channel is 200 and the smallest 30, giving lightness 230 / 510 =
    // 0.4510, saturation 170 / 230 = 0.7391 and hue 360 - 60 * 130 / 170 = 314.1176.
    const Case cases[] = {
        {"red", {255, 0, 0}, 0, 1, 0.5},
        {"white", {255, 255, 255}, 0, 0, 1},
        {"black", {0, 0, 0}, 0, 0, 0},
        {"grey", {128, 128, 128}, 0, 0, 128.0 / 255},
        {"teal", {0, 128, 128}, 180, 1, 128.0 / 510},
        {"pale", {250, 250, 250}, 0, 0, 250.0 / 255},
        {"magenta-ish", {200, 30, 160}, 314.1176, 0.7391, 0.4510},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        // Starting at -1, which no row expects, shows up an output that was never written.
        double h = -1, s = -1, l = -1;
        rjColorToHSL(row.color, h, s, l);
        EXPECT_NEAR(h, row.h, 1e-3);
        EXPECT_NEAR(s, row.s, 1e-3);
        EXPECT_NEAR(l, row.l, 1e-3);
        // Converts back from the computed values, not the rounded ones of the table, so the colour
        // must match exactly.
        EXPECT_EQ(rjHSLToColor(h, s, l), row.color);
        double hv = 0, sv = 0, v = 0;
        rjColorToHSV(row.color, hv, sv, v);
        EXPECT_EQ(rjHSVToColor(hv, sv, v), row.color);
    }
    // Out-of-range lightness is clamped; alpha passes through.
    EXPECT_EQ(rjHSLToColor(120, 1, 1.4, 0.25), RJColor(255, 255, 255, 0.25));
    EXPECT_EQ(rjHSLToColor(-240, 1, 0.5), RJColor(0, 255, 0)); // hue taken modulo 360
}

TEST(RJPaper, CentimetresBecomeRoundedPoints)
{
    RJPaper paper;
    // A point is 1/72 inch: 29.7 / 2.54 * 72 = 841.89 gives 842, and 21.0 gives 595.28, hence 595.
    paper.setSizeInCM(29.7, 21.0);
    EXPECT_EQ(paper.getDrawableSize(), RJSize(842, 595));
    paper.setSizeInCM(RJDoubleSize(1.0, 0.0));
    EXPECT_EQ(paper.getDrawableSize(), RJSize(28, 0)); // 28.35 rounds down
}
} // namespace

TEST(RJGeometry, ArithmeticNearTheEndsOfTheIntRangeSaturates)
{
    // The right edge, 2147484600, lies beyond INT_MAX (2147483647).
    const RJRect nearEnd(2147483600, 0, 1000, 10);
    // Positions and sizes clamp separately, after the arithmetic. The intersection row shows it:
    // its width is 2147484600 - 2147483640 = 960, which comes out right only if the edge is not
    // cut to INT_MAX first.
    struct Case
    {
        const char* label;
        RJRect actual;
        RJRect expected;
    } cases[] = {
        {"union across the whole range",
         rjUnionRect(RJRect(INT_MIN, 0, 10, 10), RJRect(INT_MAX - 10, 0, 10, 10)),
         RJRect(INT_MIN, 0, INT_MAX, 10)},
        {"intersection near the end", rjIntersectionRect(nearEnd, RJRect(2147483640, 0, 1000, 10)),
         RJRect(2147483640, 0, 960, 10)},
        {"inflate by INT_MAX", rjInflateRect(RJRect(0, 0, 10, 10), INT_MAX, INT_MAX),
         RJRect(-INT_MAX, -INT_MAX, INT_MAX, INT_MAX)},
        {"inflate the minimum leftwards", rjInflateRect(RJRect(INT_MIN, 0, 10, 10), 5, 0, 0, 0),
         RJRect(INT_MIN, 0, 15, 10)},
        {"offset past the end", rjOffsetRect(RJRect(INT_MAX - 5, INT_MIN + 5, 1, 1), 10, -10),
         RJRect(INT_MAX, INT_MIN, 1, 1)},
        {"rounded huge doubles", rjRoundRect(RJDoubleRect(-1e12, 0.4, 2e12, 1e300)),
         RJRect(INT_MIN, 0, INT_MAX, INT_MAX)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(rjMaxX(nearEnd), INT_MAX);
    // Clamping works at the low end too: INT_MIN - 1 stays INT_MIN.
    EXPECT_EQ(rjMaxY(RJRect(0, INT_MIN, 0, -1)), INT_MIN);
    EXPECT_EQ(rjMidX(RJRect(INT_MAX, 0, INT_MAX, 1)), INT_MAX);
    EXPECT_TRUE(rjPointInRect(RJPoint(INT_MAX - 1, 5), nearEnd));
    EXPECT_TRUE(rjContainsRect(nearEnd, RJRect(2147483640, 0, 960, 10)));
    EXPECT_FALSE(rjIntersectsRect(nearEnd, RJRect(INT_MIN, 0, 10, 10)));
    // NaN compares false with both limits, so it needs a result of its own, which is 0.
    EXPECT_EQ(rjSaturate(std::nan("")), 0);
}

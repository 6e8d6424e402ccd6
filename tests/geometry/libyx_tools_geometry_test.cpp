/*
 * Checks the geometry tools against hand-worked inputs: colour brightness and lightness, axes and
 * directions, distances, segment crossings, rectangle trimming and grid snapping. Most groups are
 * a local table of rows run through one loop, with SCOPED_TRACE naming the row in a failure, so a
 * new case is usually a new row. Coordinates are screen coordinates with y growing downwards, so
 * Up means a smaller y. Many rows sit on borders and ties, where neighbouring helpers follow
 * different rules, and several output parameters start from marker values so that an unwanted
 * write shows.
 */
#include <libyx/geometry/libyx_tools.h>

#include <gtest/gtest.h>

namespace
{
// Feeds the failure messages of the rectangle tables. A streamed message is evaluated only when
// its check fails, so passing rows build no string.
std::string text(const RJRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}
} // namespace

TEST(ColorHelpers, BrightnessFollowsTheFusedSumOrder)
{
    struct Row
    {
        const char* label;
        RJColor color;
        int brightness;
    };
    // The grey rows guard the arithmetic. For 128 in each channel the sum lands just under 128 and
    // is cut to 127, not rounded, and the 51 row depends on the order in which the terms are
    // added.
    const Row rows[] = {
        {"white", {255, 255, 255}, 255},
        {"black", {0, 0, 0}, 0},
        {"mid grey falls just below 128", {128, 128, 128}, 127},
        {"dark grey keeps 51 only with the fused order", {51, 51, 51}, 51},
        {"pure green", {0, 255, 0}, 149},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxObtainColorBrightness(row.color), row.brightness);
    }
}

TEST(ColorHelpers, LightnessReadWriteAndAdjust)
{
    const RJColor color(200, 100, 50, 0.5);
    double h = 0.0;
    double s = 0.0;
    double l = 0.0;
    // The expected colours below are rebuilt from these three values, so both sides of each
    // comparison carry the same channel rounding.
    rjColorToHSL(color, h, s, l);
    // (max + min) / 2 of the channels: (200 + 50) / 510.
    EXPECT_NEAR(yxObtainColorLightness(color), 250.0 / 510.0, 1e-9);
    EXPECT_DOUBLE_EQ(yxObtainColorLightness(color), l);
    // A zero step is compared with the rebuilt colour rather than with color itself, since a trip
    // through HSL may round a channel.
    EXPECT_EQ(yxAdjustColorLightness(color, 0.0), rjHSLToColor(h, s, l, 0.5));
    EXPECT_EQ(yxAdjustColorLightness(color, 0.1), rjHSLToColor(h, s, l + 0.1, 0.5));
    EXPECT_EQ(yxSetColorLightness(color, 0.9), rjHSLToColor(h, s, 0.9, 0.5));
    EXPECT_NEAR(yxObtainColorLightness(yxSetColorLightness(color, 0.9)), 0.9, 0.01);
    // Adjusting moves the lightness by the step (to within a channel's rounding), keeps hue and alpha.
    const RJColor lighter = yxAdjustColorLightness(color, 0.1);
    // If the largest and smallest channel are each off by as much as one, (max + min) / 510 moves
    // by 2 / 510, about 0.004, which 0.005 still admits.
    EXPECT_NEAR(yxObtainColorLightness(lighter), 250.0 / 510.0 + 0.1, 0.005);
    // Red over green over blue is the order of the source channels 200, 100, 50; a hue that
    // drifted far enough would break it.
    EXPECT_GT(lighter.r, lighter.g);
    EXPECT_GT(lighter.g, lighter.b);
    EXPECT_EQ(lighter.a, 0.5);
}

TEST(PositionHelpers, AxesAndDirections)
{
    // Both axes flip at once. CenterRight has only a horizontal part to flip, and Center has none,
    // so it is its own opposite.
    EXPECT_EQ(yxObtainOppositePosition(YXPosition::TopLeft), YXPosition::BottomRight);
    EXPECT_EQ(yxObtainOppositePosition(YXPosition::CenterRight), YXPosition::CenterLeft);
    EXPECT_EQ(yxObtainOppositePosition(YXPosition::Center), YXPosition::Center);

    struct SegmentRow
    {
        const char* label;
        RJPoint a;
        RJPoint b;
        YXAxis axis;
        YXDirection direction;
    };
    // A segment has an axis only when exactly one coordinate changes. Equal points change none and
    // slanted ones change both, so these two rows give Unknown and None.
    const SegmentRow segments[] = {
        {"right", {0, 0}, {10, 0}, YXAxis::Horizontal, YXDirection::Right},
        {"left", {10, 5}, {0, 5}, YXAxis::Horizontal, YXDirection::Left},
        {"down", {3, 0}, {3, 9}, YXAxis::Vertical, YXDirection::Down},
        {"up", {3, 9}, {3, 0}, YXAxis::Vertical, YXDirection::Up},
        {"equal points", {4, 4}, {4, 4}, YXAxis::Unknown, YXDirection::None},
        {"slanted", {0, 0}, {5, 6}, YXAxis::Unknown, YXDirection::None},
    };
    for (const SegmentRow& row : segments)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxObtainSegmentAxis(row.a, row.b), row.axis);
        EXPECT_EQ(yxObtainDirectionOfPoints(row.a, row.b), row.direction);
    }

    EXPECT_EQ(yxObtainAxisOfDirection(YXDirection::Left), YXAxis::Horizontal);
    EXPECT_EQ(yxObtainAxisOfDirection(YXDirection::Up), YXAxis::Vertical);
    EXPECT_EQ(yxObtainAxisOfDirection(YXDirection::None), YXAxis::Unknown);

    // The spread of these points is 100 on both axes, and a tie there would give Horizontal. The
    // Vertical result fits the step from the first point to the last, 3 across and 7 down.
    EXPECT_EQ(yxObtainAxisOfPoints({{0, 0}, {100, 100}, {3, 7}}), YXAxis::Vertical);
    EXPECT_EQ(yxObtainAxisOfPoints({{0, 0}, {50, 50}, {5, 5}}), YXAxis::Horizontal) << "ties are horizontal";
    // A single point has no extent on either axis, so it falls under the tie rule.
    EXPECT_EQ(yxObtainAxisOfPoints({{2, 2}}), YXAxis::Horizontal);

    struct BetweenRow
    {
        const char* label;
        RJPoint a;
        RJPoint b;
        YXDirection towardsB;
        YXDirection towardsA;
    };
    // Unlike the segment helper above, this one accepts slanted pairs and takes the axis with the
    // larger difference. From (0, 10) to (2, 0) that is 10 up against 2 across, so b lies Up from
    // a, and the second output is the reverse.
    const BetweenRow between[] = {
        {"b above", {0, 10}, {2, 0}, YXDirection::Up, YXDirection::Down},
        {"b below", {0, 0}, {2, 10}, YXDirection::Down, YXDirection::Up},
        {"b left", {10, 0}, {0, 2}, YXDirection::Left, YXDirection::Right},
        {"tie counts as horizontal", {0, 0}, {5, 5}, YXDirection::Right, YXDirection::Left},
    };
    for (const BetweenRow& row : between)
    {
        SCOPED_TRACE(row.label);
        YXDirection towardsB = YXDirection::None;
        YXDirection towardsA = YXDirection::None;
        yxObtainDirectionsBetweenPoints(row.a, row.b, towardsB, towardsA);
        EXPECT_EQ(towardsB, row.towardsB);
        EXPECT_EQ(towardsA, row.towardsA);
    }
}

TEST(PositionHelpers, RectSideFacingAPointSplitsAlongTheDiagonals)
{
    struct Row
    {
        const char* label;
        RJPoint point;
        RJRect rect;
        YXDirection side;
    };
    // The diagonals cut the rectangle into four triangles, so offsets from the centre count
    // relative to its half sides. For (150, 2) in the 200 by 50 box the offset is 50 across and 23
    // up. That is 50 / 100 = 0.5 against 23 / 25 = 0.92, so the side is Up although 50 is the
    // larger number. Ties go to the horizontal sides, and a rectangle without width or height has
    // no diagonals to split along, hence None.
    const Row rows[] = {
        {"centre counts as right", {50, 50}, {0, 0, 100, 100}, YXDirection::Right},
        {"top-left corner of a square is on the diagonal: left", {0, 0}, {0, 0, 100, 100}, YXDirection::Left},
        {"above", {50, -30}, {0, 0, 100, 100}, YXDirection::Up},
        {"below", {40, 130}, {0, 0, 100, 100}, YXDirection::Down},
        {"wide rectangle, near the short side", {195, 25}, {0, 0, 200, 50}, YXDirection::Right},
        {"wide rectangle, over the long side", {150, 2}, {0, 0, 200, 50}, YXDirection::Up},
        {"zero width", {0, 0}, {0, 0, 0, 10}, YXDirection::None},
        {"zero height", {0, 0}, {0, 0, 10, 0}, YXDirection::None},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxObtainRectSideDirection(row.point, row.rect), row.side);
    }
}

TEST(PointHelpers, DistancesAndRectMembership)
{
    // The three overloads take the same 3-4-5 triangle as points, as numbers and mixed, so they
    // must agree.
    EXPECT_DOUBLE_EQ(yxObtainDistance(RJPoint(0, 0), RJPoint(3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(yxObtainDistance(1.0, 1.0, 4.0, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(yxObtainDistance(RJPoint(1, 1), 4.0, 5.0), 5.0);
    EXPECT_EQ(yxObtainManhattanDistance(RJPoint(1, -2), RJPoint(-3, 4)), 10);
    EXPECT_DOUBLE_EQ(yxObtainManhattanDistance(0.5, 0.0, -1.0, 2.0), 3.5);
    EXPECT_DOUBLE_EQ(yxObtainManhattanDistance(RJPoint(0, 0), -1.5, 2.0), 3.5);
    EXPECT_EQ(yxScaleDoublePoint(2.0, -3.0, 1.5), RJDoublePoint(3.0, -4.5));

    // This rectangle covers 10 to 30 on both axes, and three membership rules meet on its border.
    // yxIsPointInRect accepts 30, rjPointInRect stops before it, and yxIsPointInsideRect rejects
    // 10 as well. Swapping one helper for another changes what happens to points on an edge.
    const RJRect r(10, 10, 20, 20);
    EXPECT_TRUE(yxIsPointInRect({30, 30}, r)) << "the far corner belongs, unlike rjPointInRect";
    EXPECT_FALSE(rjPointInRect({30, 30}, r));
    EXPECT_FALSE(yxIsPointInRect({31, 30}, r));
    EXPECT_FALSE(yxIsPointInsideRect({10, 20}, r)) << "the border is outside";
    EXPECT_TRUE(yxIsPointInsideRect({11, 29}, r));

    // The values are in ascending order. A missing value gives -1 whether it falls between
    // entries, past the last one or into an empty list; the last two leave no entry at the
    // insertion place to compare with.
    EXPECT_EQ(yxFindSortedIndex({1, 4, 9, 16}, 9), 2);
    EXPECT_EQ(yxFindSortedIndex({1, 4, 9, 16}, 5), -1);
    EXPECT_EQ(yxFindSortedIndex({}, 5), -1);
    EXPECT_EQ(yxFindSortedIndex({1, 4, 9, 16}, 17), -1);
}

TEST(PointHelpers, OrientationAndOnSegment)
{
    // The codes are 0 for collinear, 1 for going right and then up on the screen, and 2 for right
    // and then down.
    EXPECT_EQ(yxObtainOrientation(RJPoint(0, 0), RJPoint(5, 5), RJPoint(10, 10)), 0);
    EXPECT_EQ(yxObtainOrientation(RJPoint(0, 0), RJPoint(1, 0), RJPoint(1, -1)), 1);
    EXPECT_EQ(yxObtainOrientation(RJPoint(0, 0), RJPoint(1, 0), RJPoint(1, 1)), 2);
    EXPECT_EQ(yxObtainOrientation(RJDoublePoint(0, 0), RJDoublePoint(1, 0), RJDoublePoint(2, 5e-7)), 0)
        << "the double form treats tiny turns as collinear";
    // A turn of 0.001 is past the tolerance that swallowed 0.0000005 above, so the sign counts
    // again.
    EXPECT_EQ(yxObtainOrientation(RJDoublePoint(0, 0), RJDoublePoint(1, 0), RJDoublePoint(2, -1e-3)), 1);
    // Coordinates whose products exceed 32 bits.
    EXPECT_EQ(yxObtainOrientation(RJPoint(0, 0), RJPoint(100000, 0), RJPoint(100000, 100000)), 2);

    // The first two arguments are the segment and the third is the point. The ends belong to the
    // segment, and the double form also accepts a point a tiny step beyond an end.
    EXPECT_TRUE(yxIsPointOnSegment(RJPoint(0, 0), RJPoint(10, 0), RJPoint(10, 0)));
    EXPECT_FALSE(yxIsPointOnSegment(RJPoint(0, 0), RJPoint(10, 0), RJPoint(11, 0)));
    EXPECT_TRUE(yxIsPointOnSegment(RJDoublePoint(0, 0), RJDoublePoint(10, 0), RJDoublePoint(10.0000005, 0)));
    EXPECT_FALSE(yxIsPointOnSegment(RJDoublePoint(0, 0), RJDoublePoint(10, 0), RJDoublePoint(10.001, 0)));
}

TEST(SegmentHelpers, IntersectionTests)
{
    struct Row
    {
        const char* label;
        // The first segment runs from p1 to q1, the second from p2 to q2.
        RJPoint p1, q1, p2, q2;
        bool intersecting;
    };
    // Sharing a single point is enough to intersect. The collinear rows cannot be told apart by
    // turn codes, which are all 0; what decides is whether an end of one segment lies within the
    // other, as 5 lies in 0 to 10 and 11 does not.
    const Row rows[] = {
        {"crossing", {0, 5}, {10, 5}, {5, 0}, {5, 10}, true},
        {"touching at an end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true},
        {"collinear overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        {"collinear apart", {0, 0}, {10, 0}, {11, 0}, {15, 0}, false},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        {"stops short", {0, 5}, {4, 5}, {5, 0}, {5, 10}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxIsSegmentsIntersecting(row.p1, row.q1, row.p2, row.q2), row.intersecting);
    }

    RJPoint hit(-1, -1);
    EXPECT_TRUE(yxObtainSegmentsIntersection({0, 5}, {10, 5}, {5, 0}, {5, 10}, hit));
    EXPECT_EQ(hit, RJPoint(5, 5));
    // The two unit diagonals meet halfway between grid points. This pair and its mirror image
    // below show that 0.5 becomes 1 and -0.5 becomes -1, so rounding is symmetric around zero.
    EXPECT_TRUE(yxObtainSegmentsIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0}, hit));
    EXPECT_EQ(hit, RJPoint(1, 1)) << "(0.5, 0.5) rounds half away from zero";
    EXPECT_TRUE(yxObtainSegmentsIntersection({0, 0}, {-1, -1}, {0, -1}, {-1, 0}, hit));
    EXPECT_EQ(hit, RJPoint(-1, -1));
    // A miss must leave the output alone, so the marker set here has to survive two of them:
    // parallel segments, and a pair whose lines would meet at (5, 0), one unit past the end of the
    // first segment.
    hit = RJPoint(7, 7);
    EXPECT_FALSE(yxObtainSegmentsIntersection({0, 0}, {10, 0}, {0, 3}, {10, 3}, hit));
    EXPECT_FALSE(yxObtainSegmentsIntersection({0, 0}, {4, 0}, {5, -5}, {5, 5}, hit));
    EXPECT_EQ(hit, RJPoint(7, 7));
}

TEST(SegmentHelpers, CrossingARectangleNeedsItsOpenInterior)
{
    const RJRect r(0, 0, 100, 50);
    struct Row
    {
        const char* label;
        RJPoint a, b;
        bool crossing;
    };
    // Only horizontal and vertical segments are really tested against the rectangle. The slanted
    // row lies far outside 0 to 100 and still reports a crossing, so a caller has to rule out
    // slanted segments before trusting a true result. For the others, running along a border or
    // ending on it does not count, and a segment of zero length counts when its point is strictly
    // inside.
    const Row rows[] = {
        {"vertical through", {50, -10}, {50, 60}, true},
        {"vertical along the left border", {0, -10}, {0, 60}, false},
        {"vertical ending on the top border", {50, -10}, {50, 0}, false},
        {"horizontal through", {-10, 25}, {110, 25}, true},
        {"horizontal along the bottom border", {-10, 50}, {110, 50}, false},
        {"slanted always crosses", {500, 500}, {600, 700}, true},
        {"point inside", {10, 10}, {10, 10}, true},
        {"point outside", {200, 10}, {200, 10}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxIsSegmentCrossingRect(row.a, row.b, r), row.crossing);
    }
}

TEST(RectHelpers, OverlapAndBorderPointsBetweenRectangles)
{
    // The first pair shares only the line x = 100, the second a square of one by one unit.
    EXPECT_FALSE(yxIsRectsOverlapping({0, 0, 100, 100}, {100, 0, 50, 50})) << "touching does not overlap";
    EXPECT_TRUE(yxIsRectsOverlapping({0, 0, 100, 100}, {99, 99, 50, 50}));

    RJPoint onA(-1, -1);
    RJPoint onB(-1, -1);
    // Each point goes to the middle of the facing side: x is the right edge of the first box and
    // the left edge of the second, and y = 50 is half their common height.
    EXPECT_TRUE(yxReroutePointsByRects({0, 0, 100, 100}, {200, 0, 100, 100}, onA, onB));
    EXPECT_EQ(onA, RJPoint(100, 50));
    EXPECT_EQ(onB, RJPoint(200, 50));

    onA = onB = RJPoint(-1, -1);
    EXPECT_TRUE(yxReroutePointsByRects({0, 0, 100, 100}, {0, 300, 100, 100}, onA, onB));
    EXPECT_EQ(onA, RJPoint(50, 100));
    EXPECT_EQ(onB, RJPoint(50, 300));

    // With no gap between the boxes both points land on the same spot of the shared edge.
    onA = onB = RJPoint(-1, -1);
    EXPECT_TRUE(yxReroutePointsByRects({0, 0, 100, 100}, {100, 0, 100, 100}, onA, onB))
        << "touching rectangles run the edge search";
    EXPECT_EQ(onA, RJPoint(100, 50));
    EXPECT_EQ(onB, RJPoint(100, 50));

    // The result is true here too although nothing is written, so the return value does not tell a
    // caller whether the points were set.
    onA = onB = RJPoint(-1, -1);
    EXPECT_TRUE(yxReroutePointsByRects({0, 0, 100, 100}, {50, 50, 100, 100}, onA, onB));
    EXPECT_EQ(onA, RJPoint(-1, -1)) << "overlapping: the points stay as they were";
    EXPECT_EQ(onB, RJPoint(-1, -1));
}

TEST(RectHelpers, InfoRectangleTrimmedAroundAnObject)
{
    struct Row
    {
        const char* label;
        RJRect info;
        RJRect other;
        YXPosition position;
        RJRect expected;
    };
    // Trimming applies to an object lying wholly within the info rectangle. One that sticks out,
    // such as (90, 40, 20, 20) reaching 110 and 60, changes nothing. An object on an edge pushes
    // that edge past itself, except that a full-width one moves only the top, since trimming left
    // or right would leave nothing. A floating object is resolved by position: TopLeft keeps what
    // is above and left of it, 40 by 40, and BottomRight starts at 40 + 20 = 60. An empty result
    // is all zeros, even for an info rectangle that started at (10, 10).
    const Row rows[] = {
        {"equal: empty", {0, 0, 100, 50}, {0, 0, 100, 50}, YXPosition::TopLeft, {0, 0, 0, 0}},
        {"object covers the info", {10, 10, 20, 20}, {0, 0, 100, 50}, YXPosition::Center, {0, 0, 0, 0}},
        {"apart: unchanged", {0, 0, 100, 50}, {200, 0, 10, 10}, YXPosition::TopLeft, {0, 0, 100, 50}},
        {"partly overlapping: unchanged",
         {0, 0, 100, 50},
         {90, 40, 20, 20},
         YXPosition::TopLeft,
         {0, 0, 100, 50}},
        {"full width on top: only the top moves",
         {0, 0, 100, 50},
         {0, 0, 100, 20},
         YXPosition::Center,
         {0, 20, 100, 30}},
        {"on the left edge", {0, 0, 100, 50}, {0, 10, 30, 20}, YXPosition::Center, {30, 0, 70, 50}},
        {"on the right and bottom edges",
         {0, 0, 100, 50},
         {80, 30, 20, 20},
         YXPosition::Center,
         {0, 0, 80, 30}},
        {"floating, placed top-left",
         {0, 0, 100, 100},
         {40, 40, 20, 20},
         YXPosition::TopLeft,
         {0, 0, 40, 40}},
        {"floating, placed bottom-right",
         {0, 0, 100, 100},
         {40, 40, 20, 20},
         YXPosition::BottomRight,
         {60, 60, 40, 40}},
        {"floating, placed in the middle",
         {0, 0, 100, 100},
         {40, 40, 20, 20},
         YXPosition::Center,
         {0, 0, 100, 100}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const RJRect result = yxAdjustInfoRectByRect(row.info, row.other, row.position);
        EXPECT_EQ(result, row.expected) << text(result);
    }
}

TEST(GridHelpers, SnapRoundsTheMagnitudeAndKeepsTheSign)
{
    struct Row
    {
        const char* label;
        RJPoint point;
        RJSize cube;
        bool roundDown;
        RJPoint expected;
    };
    // The sign is set aside, the magnitude is snapped and the sign is put back, so -15 goes to
    // -20, or to -10 when rounding down. Half of the cube is taken in whole numbers: for 5 it is
    // 2, so 7 with remainder 2 goes up to 10. By the same measure half of a unit cube is 0, so the
    // last row makes sure that a remainder of 0 does not push an aligned point to the next line.
    const Row rows[] = {
        {"half rounds up", {5, 5}, {10, 10}, false, {10, 10}},
        {"below half", {4, -4}, {10, 10}, false, {0, 0}},
        {"negative half away from zero", {14, -15}, {10, 10}, false, {10, -20}},
        {"round down truncates toward zero", {14, -15}, {10, 10}, true, {10, -10}},
        {"round down", {19, 19}, {10, 10}, true, {10, 10}},
        {"odd cube: remainder 2 of 5 rounds up", {7, 2}, {5, 5}, false, {10, 5}},
        {"separate cube sides", {14, 14}, {10, 4}, false, {10, 16}},
        {"aligned points stay on a unit cube", {7, -3}, {1, 1}, false, {7, -3}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxSnapPointToGrid(row.point, row.cube, row.roundDown), row.expected);
    }
}

TEST(GridHelpers, MaximumRectangleClampsOrPushesInside)
{
    struct Row
    {
        const char* label;
        RJRect rect;
        RJRect maximum;
        // Mode 0 keeps the size and shifts the rectangle, cutting the size only when it exceeds
        // the maximum. Mode 1 clamps each edge where it is, so the size shrinks instead.
        int mode;
        RJRect expected;
    };
    // In mode 0 a box from 950 to 1050 moves back by 50 to start at 900. In mode 1 a box from -30
    // to 70 keeps its right edge and becomes 70 wide, while one from 300 to 400 has both edges
    // clamped to 200, leaving a width of 0.
    const Row rows[] = {
        {"move: larger than the maximum", {50, 50, 300, 300}, {0, 0, 200, 100}, 0, {0, 0, 200, 100}},
        {"move: pushed right", {-30, 10, 100, 50}, {0, 0, 1000, 1000}, 0, {0, 10, 100, 50}},
        {"move: pushed up and left", {950, 980, 100, 50}, {0, 0, 1000, 1000}, 0, {900, 950, 100, 50}},
        {"resize: left edge clamped", {-30, 10, 100, 50}, {0, 0, 1000, 1000}, 1, {0, 10, 70, 50}},
        {"resize: past the right edge", {150, 10, 100, 20}, {0, 0, 200, 100}, 1, {150, 10, 50, 20}},
        {"resize: wholly outside collapses on the edge",
         {300, 10, 100, 20},
         {0, 0, 200, 100},
         1,
         {200, 10, 0, 20}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const RJRect result = yxAdjustRectByMaximumRect(row.rect, row.maximum, row.mode);
        EXPECT_EQ(result, row.expected) << text(result);
    }
}

// The suite name ends in DeathTest, which makes GoogleTest run it ahead of the ordinary suites.
TEST(GridHelpersDeathTest, BrokenInvariantsStopTheProgram)
{
    // The threadsafe style starts the test program afresh for each death check instead of
    // continuing from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second argument is a regular expression searched for in the error output of the dying
    // process, so these texts are tied to the wording of the asserted conditions and must change
    // with them.
    EXPECT_DEATH(yxSnapPointToGrid({1, 1}, {0, 10}, false), "gridCubeSize.width > 0");
    EXPECT_DEATH(yxSnapPointToGrid({1, 1}, {10, -1}, false), "gridCubeSize.height > 0");
    EXPECT_DEATH(yxAdjustRectByMaximumRect({0, 0, 1, 1}, {0, 0, 5, 5}, 2), "mode == 0");
}

// The planarization layout's pure pieces as tables: vertex lists and loops read from OGDF's result, the
// rectangle a route spans, cell masks and their packing, connection points and short routes, and the
// vertex mode and direction of written lines.

#include "yx_test_layout_scene.h"

#include <libyx/layout/yx_auto_layout_planarization.h>
#include <libyx/lines/yx_diagram_connector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Points = std::vector<RJPoint>;

// Reads a cell pattern: '.' is a free cell and becomes true, every other character is covered and
// becomes false. The cells come row by row, so "#..#" on a 2 x 2 board covers the top-left and
// bottom-right cells.
std::vector<bool> mask(const std::string& cells)
{
    std::vector<bool> result;
    for (char c : cells)
        result.push_back(c == '.');
    return result;
}

// The reverse of mask(), so expectations compare strings and a failure prints the pattern instead
// of a list of booleans. A string made of '#' and '.' survives the trip through both functions
// unchanged.
std::string cellsOf(const std::vector<bool>& mask)
{
    std::string cells;
    for (bool free : mask)
        cells += free ? '.' : '#';
    return cells;
}
} // namespace

// Node rectangles are given by centre and size, cluster rectangles by top-left and size.
TEST(PlanarizationTables, NodeAndClusterRectanglesTruncateTowardZeroOntoTheGrid)
{
    // The left edge is 155 - 45 = 110 and the top is 47 - 20 = 27. The last argument turns on the
    // grid of 10, which takes 27 to 20; without it the 27 stays.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainNodeRect(155.0, 47.0, 90, 40, true), RJRect(110, 20, 90, 40));
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainNodeRect(155.0, 47.0, 90, 40, false), RJRect(110, 27, 90, 40));
    // Left -3 and top -2 move toward zero, not down.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainNodeRect(12.7, 8.2, 30.6, 20.4, true), RJRect(0, 0, 30, 20));
    // The left edge near -28 becomes -20 and the top near -49 becomes -40. Rounding down would
    // give -30 and -50.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainNodeRect(-12.7, -38.9, 30.6, 20.4, true),
              RJRect(-20, -40, 30, 20));
    // The origin is cut to the grid, 23.5 to 20 and 41.9 to 40. Each size is cut to the grid and
    // then grows by one step: 201 gives 200 + 10, 99.9 gives 90 + 10.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainClusterRect(23.5, 41.9, 201.0, 99.9),
              RJRect(20, 40, 210, 100));
    // A size already on the grid grows as well: 120 becomes 130, the same as 123. Plain rounding
    // up would leave 120 alone.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainClusterRect(0, 0, 120, 123), RJRect(0, 0, 130, 130));
}

TEST(PlanarizationTables, EdgeVertexListsEndOnTheirBoxesAndRunOrthogonally)
{
    // The source covers x 0 to 100 and y 0 to 50, the target x 200 to 300 and y 200 to 250. The
    // raw bends below lie two or three units off these edges.
    const RJRect source(0, 0, 100, 50);
    const RJRect target(200, 200, 100, 50);
    struct Row
    {
        const char* label;
        Points bends;
        RJRect source;
        RJRect target;
        Points expected;
    };
    // In the first row (47, 52) lands on the source's bottom edge as (40, 50) and (198, 223) on
    // the target's left edge as (200, 220). The coordinate across the edge comes from the box, the
    // one along it from the grid. The middle point has to share x with the first point and y with
    // the last, or the segments would slant.
    const Row rows[] = {
        {"bottom of the source to the left of the target: the middle point takes x forward, y backward",
         {RJPoint(47, 52), RJPoint(47, 223), RJPoint(198, 223)},
         source,
         target,
         {RJPoint(40, 50), RJPoint(40, 220), RJPoint(200, 220)}},
        {"the same list from the target to the source: each end on its own box, OGDF's order kept",
         {RJPoint(198, 223), RJPoint(47, 223), RJPoint(47, 52)},
         source,
         target,
         {RJPoint(200, 220), RJPoint(40, 220), RJPoint(40, 50)}},
        {"two points: only the ends move",
         {RJPoint(103, 27), RJPoint(197, 27)},
         source,
         RJRect(200, 0, 100, 50),
         {RJPoint(100, 20), RJPoint(200, 20)}},
        {"a slanted first segment keeps its first point",
         {RJPoint(47, 52), RJPoint(60, 223), RJPoint(198, 223)},
         source,
         target,
         {RJPoint(47, 52), RJPoint(60, 220), RJPoint(200, 220)}},
        {"under two points: the two box centres",
         {RJPoint(5, 5)},
         source,
         target,
         {RJPoint(50, 25), RJPoint(250, 225)}},
        {"no points at all: the two box centres", {}, source, target, {RJPoint(50, 25), RJPoint(250, 225)}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The boxes go in twice, as placed and as snapped. They are equal here, so the differences
        // come from fitting the points alone; the next test passes boxes that move when snapped.
        EXPECT_EQ(YXAutoLayoutPlanarization::obtainEdgeLinePoints(row.bends, row.source, row.target,
                                                                  row.source, row.target),
                  row.expected);
    }
}

// Three raw lists that describe the same route with a superfluous point have to give the same four
// points.
TEST(PlanarizationTables, RepeatedAndStraightBendsDoNotBreakTheTurnsOfAnEdge)
{
    // The plain planarization's lists, read as they come: a point inside a straight run, a repeated one, a
    // run that passes its turn and comes back; the boxes as OGDF placed them and snapped to the grid.
    const RJRect source(2646, 3460, 120, 80);
    const RJRect target(486, 986, 120, 80);
    // Snapping moves the source left by 6 and the target left and up by 6, so the end points have
    // to follow their boxes.
    const RJRect snappedSource(2640, 3460, 120, 80);
    const RJRect snappedTarget(480, 980, 120, 80);
    // The ends sit in the middle of the bottom edges of the snapped boxes: 2640 + 60 = 2700 at y
    // 3460 + 80 = 3540, and 480 + 60 = 540 at y 980 + 80 = 1060. The two turns share the height
    // 3600.
    const Points expected{RJPoint(2700, 3540), RJPoint(2700, 3600), RJPoint(540, 3600), RJPoint(540, 1060)};
    // The extra points are (546, 2540) inside the last vertical run, a second (2706, 3600), and
    // (300, 3600), which lies beyond the turn at x 546. If one of them counted as a turn, the
    // alternation of vertical and horizontal segments would slip and later points would be fitted
    // along the wrong axis.
    const struct
    {
        const char* label;
        Points bends;
    } rows[] = {
        {"a point inside the last run",
         {RJPoint(2706, 3540), RJPoint(2706, 3600), RJPoint(546, 3600), RJPoint(546, 2540), RJPoint(546, 1066)}},
        {"a repeated turn",
         {RJPoint(2706, 3540), RJPoint(2706, 3600), RJPoint(2706, 3600), RJPoint(546, 3600), RJPoint(546, 1066)}},
        {"a run past its turn and back",
         {RJPoint(2706, 3540), RJPoint(2706, 3600), RJPoint(300, 3600), RJPoint(546, 3600), RJPoint(546, 1066)}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(YXAutoLayoutPlanarization::obtainEdgeLinePoints(row.bends, source, target, snappedSource,
                                                                  snappedTarget),
                  expected);
    }
}

TEST(PlanarizationTables, SelfLoopsAreRelativeToTheirObject)
{
    // An object at (100, 100, 80, 40): the loop around its bottom-right corner, relative to its top-left.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainSelfLoopPoints(RJSize(80, 40), 0, 1),
              (Points{RJPoint(80, 30), RJPoint(90, 30), RJPoint(90, 50), RJPoint(70, 50), RJPoint(70, 40)}));
    // The second of two loops lies one step of 20 / 2 = 10 further out than the first, so its
    // offset from the corner is 20: it starts at y 40 - 20 and reaches x 80 + 20. The third loop
    // of three uses the integer step 6, giving 10 + 2 * 6 = 22 and a start at y 18.
    EXPECT_EQ(
        YXAutoLayoutPlanarization::obtainSelfLoopPoints(RJSize(80, 40), 1, 2),
        (Points{RJPoint(80, 20), RJPoint(100, 20), RJPoint(100, 60), RJPoint(60, 60), RJPoint(60, 40)}));
    // Three loops step by 20 / 3; past 20 loops every loop has the same size.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainSelfLoopPoints(RJSize(80, 40), 2, 3).front(), RJPoint(80, 18));
    // With 22 loops the integer step 20 / 22 is 0, so even the last loop keeps the smallest offset
    // of 10 and starts at y 40 - 10 = 30.
    EXPECT_EQ(YXAutoLayoutPlanarization::obtainSelfLoopPoints(RJSize(80, 40), 21, 22).front(),
              RJPoint(80, 30));
}

TEST(PlanarizationTables, PointsRectAccumulatesItsExtentFromTheFirstPoint)
{
    // obtainPointsRect is called on a layout object, which needs a diagram; the scene itself stays
    // empty.
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    struct Row
    {
        const char* label;
        Points points;
        bool clamp;
        RJRect expected;
    };
    // In the first row the distances from the first point are 20 and 30. Each exceeds the width so
    // far and is added to it, giving 20 + 30 = 50. The height is 0, so the rectangle is widened by
    // 10 on every side to 70 x 20. In the second row both distances are 50, and the second one
    // does not exceed the width of 50. With clamping, (-5, 3) counts as (10, 10).
    const Row rows[] = {
        {"a straight route grows by whole distances and is widened",
         {RJPoint(0, 0), RJPoint(20, 0), RJPoint(30, 0)},
         false,
         RJRect(-10, -10, 70, 20)},
        {"a distance not above the extent does not grow it",
         {RJPoint(50, 0), RJPoint(0, 0), RJPoint(100, 0)},
         false,
         RJRect(-10, -10, 70, 20)},
        {"clamped points are measured inside the margin",
         {RJPoint(-5, 3), RJPoint(40, 50)},
         true,
         RJRect(10, 10, 30, 40)},
        {"an empty list is the default rectangle widened", {}, false, RJRect(-10, -10, 20, 20)},
        {"a corner",
         {RJPoint(100, 100), RJPoint(100, 160), RJPoint(180, 160)},
         false,
         RJRect(100, 100, 80, 60)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(layout.obtainPointsRect(row.points, row.clamp), row.expected);
    }
}

// The mask is row by row and spans the rectangle that unites the inputs, counted in cells of the
// given size.
TEST(PlanarizationTables, CellMasksCoverEveryCellTheirRectanglesTouch)
{
    EXPECT_EQ(cellsOf(yxObtainCellMask({RJRect(0, 0, 100, 100), RJRect(200, 0, 100, 100)}, RJSize(100, 100))),
              "#.#");
    // A width of 250 reaches halfway into the third cell, which counts as covered in full.
    EXPECT_EQ(cellsOf(yxObtainCellMask({RJRect(0, 0, 250, 100)}, RJSize(100, 100))), "###");
    // Moved to the united top-left first.
    EXPECT_EQ(
        cellsOf(yxObtainCellMask({RJRect(1000, 500, 50, 50), RJRect(1150, 650, 50, 50)}, RJSize(100, 100))),
        "#..#");
    // Without rectangles there is no united area, and the mask has no cells at all rather than one
    // free cell.
    EXPECT_TRUE(yxObtainCellMask({}, RJSize(100, 100)).empty());
}

TEST(PlanarizationTables, CellPackingFirstFitsThenGrowsDownWhenTheBoardWouldTurnWide)
{
    // Sizes and positions are counted in cells. The board and its size are both input and output,
    // so each row holds them before and after the call.
    struct Row
    {
        const char* label;
        std::string board;
        RJSize boardSize;
        std::string shape;
        RJSize shapeSize;
        // Whether the board may be enlarged when the shape does not fit as it is.
        bool grow;
        bool placed;
        RJPoint position;
        std::string newBoard;
        RJSize newSize;
    };
    // Reading "#####." as 3 x 2 gives a full top row and "##." below it: the old 2 x 2 block plus
    // the new cell at (2, 0). In the 4 x 2 row the shape is two cells high, so one added row is
    // not enough and the board ends at 4 x 4. In the last row the shape's free corner falls on the
    // board's covered one, so both fit at (0, 0).
    const Row rows[] = {
        {"a free cell of the board takes the shape", "#.##", RJSize(2, 2), "#", RJSize(1, 1), false, true,
         RJPoint(1, 0), "####", RJSize(2, 2)},
        {"no room and no growth: nothing changes", "####", RJSize(2, 2), "#", RJSize(1, 1), false, false,
         RJPoint(0, 0), "####", RJSize(2, 2)},
        {"a covered 2 x 2 board: the second trial (3 x 3) places at (2, 0), cropped to 3 x 2", "####",
         RJSize(2, 2), "#", RJSize(1, 1), true, true, RJPoint(2, 0), "#####.", RJSize(3, 2)},
        {"a 3 x 2 seed and a 2 x 2 shape: both trials grow down only; the shape goes to (0, 2)", "######",
         RJSize(3, 2), "####", RJSize(2, 2), true, true, RJPoint(0, 2), "########.##.", RJSize(3, 4)},
        {"a 4 x 2 board grows one row down for a 1 x 2 shape", "########", RJSize(4, 2), "##", RJSize(1, 2),
         true, true, RJPoint(0, 2), "#########...#...", RJSize(4, 4)},
        {"covered cells never meet", "#..#", RJSize(2, 2), "#..#", RJSize(2, 2), false, false, RJPoint(0, 0),
         "#..#", RJSize(2, 2)},
        {"complementary shapes interlock", "#...", RJSize(2, 2), ".###", RJSize(2, 2), false, true,
         RJPoint(0, 0), "####", RJSize(2, 2)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The call writes to the board and its size, so it works on copies; the row is const and
        // still holds the input.
        std::vector<bool> board = mask(row.board);
        RJSize size = row.boardSize;
        RJPoint position(0, 0);
        EXPECT_EQ(yxPackCellMask(mask(row.shape), row.shapeSize, &position, board, &size, row.grow),
                  row.placed);
        // After a refusal the position still has its starting value (0, 0) and the board is
        // unchanged, as the rows with placed set to false expect.
        EXPECT_EQ(position, row.position);
        EXPECT_EQ(cellsOf(board), row.newBoard);
        EXPECT_EQ(size, row.newSize);
    }
}

// The points are middles of box sides or lie on a shared straight line. They are not rounded to
// the grid: y 25 and 225 stay as they are.
TEST(PlanarizationTables, ConnectingPointsFollowTheArrangementOfTheBoxes)
{
    struct Row
    {
        const char* label;
        RJRect a;
        RJRect b;
        RJPoint p1;
        RJPoint p2;
    };
    // In the first row the boxes share y 20 to 100, so the line runs at the middle, 60. The narrow
    // rows share 30, 20 and 20 units of x, too little for a straight line, and the points then sit
    // on sides that an L or a U can join.
    const Row rows[] = {
        {"side by side, a wide y overlap: a straight horizontal line", RJRect(0, 0, 100, 100),
         RJRect(200, 20, 100, 100), RJPoint(100, 60), RJPoint(200, 60)},
        {"both apart, a above: a's right side and b's top", RJRect(0, 0, 100, 50), RJRect(300, 200, 100, 50),
         RJPoint(100, 25), RJPoint(350, 200)},
        {"one above the other: a straight vertical line", RJRect(0, 0, 100, 50), RJRect(0, 80, 100, 50),
         RJPoint(50, 50), RJPoint(50, 80)},
        {"a narrow x overlap with a tie on the sides: an L on the right", RJRect(0, 0, 100, 50),
         RJRect(70, 200, 100, 50), RJPoint(100, 25), RJPoint(120, 200)},
        {"a narrow x overlap with close edges: a U around the right side", RJRect(0, 0, 50, 50),
         RJRect(30, 200, 50, 50), RJPoint(50, 25), RJPoint(80, 225)},
        {"a narrow x overlap, far left edges: an L from the outer box's bottom", RJRect(0, 0, 100, 50),
         RJRect(80, 200, 30, 50), RJPoint(50, 50), RJPoint(80, 225)},
        {"both apart, b above a: a's top and b's side facing a", RJRect(300, 200, 100, 50),
         RJRect(0, 0, 100, 50), RJPoint(350, 200), RJPoint(100, 25)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJPoint p1;
        RJPoint p2;
        YXAutoLayoutPlanarization::obtainConnectingPoints(row.a, row.b, p1, p2);
        EXPECT_EQ(p1, row.p1);
        EXPECT_EQ(p2, row.p2);
    }
    // Overlapping boxes leave the points as they were.
    RJPoint p1(1, 2);
    // Recognisable starting values, so that a write to either point would show.
    RJPoint p2(3, 4);
    YXAutoLayoutPlanarization::obtainConnectingPoints(RJRect(0, 0, 100, 100), RJRect(50, 50, 100, 100), p1,
                                                      p2);
    // The call reports nothing when the boxes overlap, so a caller that may pass such boxes has to
    // give both points a value beforehand.
    EXPECT_EQ(p1, RJPoint(1, 2));
    EXPECT_EQ(p2, RJPoint(3, 4));
}

TEST(PlanarizationTables, RoutesThroughAFreeCorridorAreStraight)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    // The gap from a to b is 80 - 50 = 30, below the limit of 40. b also stands squarely between a
    // and c, and side shares its y range with a.
    YXDiagramTable* a = scene.table("a", RJRect(0, 0, 100, 50));
    YXDiagramTable* b = scene.table("b", RJRect(0, 80, 100, 50));
    YXDiagramTable* c = scene.table("c", RJRect(0, 300, 100, 50));
    YXDiagramTable* side = scene.table("side", RJRect(400, 0, 100, 50));
    // This line joins a and b but is passed for the other pairs too; the ends of the routes come
    // from the two objects given.
    YXDiagramLine* line = scene.connector("ab", a, b);
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    // Facing sides closer than 40: the two points, no router.
    EXPECT_EQ(layout.obtainConnectorRoutePoints(a, b, line), (Points{RJPoint(50, 50), RJPoint(50, 80)}));
    // A corridor past b is cut around it: the wider free part beside it is used (b covers it all here, so
    // the width falls below 10 and the route goes around the near sides).
    const Points around = layout.obtainConnectorRoutePoints(a, c, line);
    // Stops the test here, because front() and back() on an empty vector are undefined.
    ASSERT_GE(around.size(), 2u);
    // Both ends leave from the side of a box at its middle height, cut to the grid: 25 becomes 20
    // on a and 325 becomes 320 on c.
    EXPECT_EQ(around.front().y, 20);
    EXPECT_EQ(around.back().y, 320);
    // Side by side with a wide overlap: one horizontal line at the overlap's middle height.
    EXPECT_EQ(layout.obtainConnectorRoutePoints(a, side, line), (Points{RJPoint(100, 20), RJPoint(400, 20)}));
}

TEST(PlanarizationTables, CorridorPointsAreHandedToTheRouter)
{
    // b below a with a box beside the corridor: the corridor keeps right of it and the points are
    // aligned on its middle (x = 70); the router then keeps its clearance of 20 from the box.
    YXTestHost host;
    YXTestLayoutScene scene(host);
    // a and b share x 0 to 100. The box between them takes 0 to 55, so the free part is 55 to 100,
    // whose middle of 77 becomes 70 on the grid.
    YXDiagramTable* a = scene.table("a", RJRect(0, 0, 100, 50));
    YXDiagramTable* b = scene.table("b", RJRect(0, 200, 100, 50));
    const RJRect beside(0, 100, 55, 30);
    scene.table("beside", beside);
    YXDiagramLine* line = scene.connector("ab", a, b);
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    const Points route = layout.obtainConnectorRoutePoints(a, b, line);
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(route.front(), RJPoint(70, 50));
    EXPECT_EQ(route.back(), RJPoint(70, 200));
    // This spans x -20 to 75 and y 80 to 150. A straight line at x 70 would run through it, so the
    // route has to bend although both of its ends lie at x 70.
    const RJRect clearance = rjInflateRect(beside, 20, 20);
    for (size_t i = 1; i < route.size(); ++i)
    {
        const RJPoint p = route[i - 1];
        const RJPoint q = route[i];
        // Compares the extent of the segment with the clearance, which is exact for horizontal and
        // vertical segments. The comparisons are strict, so a segment running along the border at
        // x 75 does not count as crossing.
        const bool crosses = std::max(p.x, q.x) > clearance.x && std::min(p.x, q.x) < rjMaxX(clearance) &&
                             std::max(p.y, q.y) > clearance.y && std::min(p.y, q.y) < rjMaxY(clearance);
        EXPECT_FALSE(crosses) << "segment " << i << " passes within 20 of the box";
    }
}

TEST(PlanarizationTables, WrittenLinesTakeTheirVertexModeAndDirection)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXDiagramTable* a = scene.table("a", RJRect(20, 20, 100, 50));
    YXDiagramTable* b = scene.table("b", RJRect(400, 20, 100, 50));
    // The scene returns the general line type; the cast gives access to m_vertexMode.
    auto* there = static_cast<YXDiagramConnector*>(scene.connector("there", a, b));
    auto* back = static_cast<YXDiagramConnector*>(scene.connector("back", b, a));
    struct Row
    {
        const char* label;
        Points points;
        YXConnectorVertexMode mode;
    };
    // The limit lies between three and four points.
    const Row rows[] = {
        {"two points arrange themselves",
         {RJPoint(120, 40), RJPoint(400, 40)},
         YXConnectorVertexMode::AutoArrange},
        {"three points arrange themselves",
         {RJPoint(120, 40), RJPoint(260, 40), RJPoint(400, 40)},
         YXConnectorVertexMode::AutoArrange},
        {"four points are fixed",
         {RJPoint(120, 40), RJPoint(260, 40), RJPoint(260, 50), RJPoint(400, 50)},
         YXConnectorVertexMode::FixControl},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The same connector serves all rows, so the last row also shows that an earlier
        // AutoArrange is replaced.
        YXAutoLayoutPlanarization::assignLineVertices(there, row.points, false);
        EXPECT_EQ(there->m_vertexMode, row.mode);
    }
    Points points{RJPoint(1, 1), RJPoint(2, 2), RJPoint(3, 3)};
    // Compared with itself a line has the same direction, so the points keep their order.
    YXAutoLayoutPlanarization::reverseWhenOpposite(there, there, points);
    EXPECT_EQ(points.front(), RJPoint(1, 1));
    // back runs from b to a, against there, so the list is reversed in place.
    YXAutoLayoutPlanarization::reverseWhenOpposite(there, back, points);
    EXPECT_EQ(points.front(), RJPoint(3, 3)) << "a line drawn the other way starts at its own first end";
}

TEST(PlanarizationTables, ParallelLinesAroundFixedObjectsKeepTheirOwnSpread)
{
    // Three lines on one edge: the bounds around fixed objects store each line's spread route back
    // (offsets 20, 0 and -20 sideways); moving them with their part must not spread them again.
    const Points polyline{RJPoint(100, 100), RJPoint(100, 200), RJPoint(300, 200)};
    // settled[k] holds the route of line k after spreading, as it would be stored back: the outer
    // two already differ from the polyline.
    std::vector<Points> settled(3);
    for (int k = 0; k < 3; ++k)
        YXAutoLayout::obtainSpreadLinePoints(polyline, 3, k, settled[k]);
    const RJPoint shift(40, -30);
    // Takes the points by value and returns the shifted copy, so the lists it is given stay usable
    // as input for the call under test.
    auto moved = [&](Points points)
    {
        for (RJPoint& p : points)
            p = RJPoint(p.x + shift.x, p.y + shift.y);
        return points;
    };
    const Points straight{RJPoint(100, 100), RJPoint(100, 300)};
    // Both lines hold the same unspread route, so the index alone has to tell them apart.
    const std::vector<Points> twoPoints(2, straight);
    Points spreadFirst;
    YXAutoLayout::obtainSpreadLinePoints(straight, 2, 0, spreadFirst);
    Points spreadSecond;
    YXAutoLayout::obtainSpreadLinePoints(straight, 2, 1, spreadSecond);
    struct Row
    {
        const char* label;
        // A reference, not a copy: the lists have to outlive the rows.
        const std::vector<Points>& lists;
        int index;
        Points expected;
    };
    // With the shift of (40, -30) the middle line becomes (140, 70), (140, 170), (340, 170). The
    // three-point routes are only moved, since spreading them again would double the offset of 20.
    // The two-point routes are spread first and then moved.
    const Row rows[] = {
        {"first of three keeps its offset of 20", settled, 0, moved(settled[0])},
        {"middle of three stays on the route", settled, 1, moved(polyline)},
        {"last of three keeps its offset of -20", settled, 2, moved(settled[2])},
        {"two-point routes, left alone by the bounds, are spread here", twoPoints, 0, moved(spreadFirst)},
        {"second two-point route", twoPoints, 1, moved(spreadSecond)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(YXAutoLayoutPlanarization::obtainShiftedEdgeLinePoints(row.lists, row.index, shift),
                  row.expected);
    }
}

// Each row builds a scene, runs the input step and compares the four flags that the write-back
// starts from.
TEST(PlanarizationTables, EntryFlagsOfTheWriteBack)
{
    struct Row
    {
        const char* label;
        /// Builds the scene; answers the layer given to the write-back (null: the whole diagram).
        std::function<YXDiagramLayer*(YXTestLayoutScene&)> build;
        bool nothingToPlace;
        bool onlyLayersAndLinks;
        bool oneOtherLayer;
        bool oneCluster;
    };
    // The rows that call this twice rely on both objects being selected afterwards.
    auto select = [](YXTestLayoutScene& scene, YXDiagramObject* object)
    { scene.m_diagram->selectDiagramObject(object, false, true, false); };
    // Lambdas that return nullptr still fit, because std::function converts the result to a
    // YXDiagramLayer pointer. From the third row on, each scene differs from the plain selected
    // layer in one respect, which shows what turns a flag off.
    const Row rows[] = {
        {"an empty diagram has only the root's placeholder", [](YXTestLayoutScene&) { return nullptr; }, true,
         false, false, false},
        {"one table, nothing selected",
         [](YXTestLayoutScene& scene)
         {
             scene.table("t", RJRect(20, 20, 100, 60));
             return nullptr;
         },
         false, false, false, false},
        {"a selected layer with its members: the only cluster, shifted",
         [select](YXTestLayoutScene& scene)
         {
             YXDiagramTable* a = scene.table("a", RJRect(320, 220, 100, 60));
             YXDiagramTable* b = scene.table("b", RJRect(320, 400, 100, 60));
             scene.relation(a, b);
             select(scene, scene.layer("layer", RJRect(300, 200, 200, 300), {a, b}));
             return nullptr;
         },
         false, true, true, true},
        {"the same layer given to the write-back is not another layer",
         [select](YXTestLayoutScene& scene)
         {
             YXDiagramTable* a = scene.table("a", RJRect(320, 220, 100, 60));
             YXDiagramTable* b = scene.table("b", RJRect(320, 400, 100, 60));
             scene.relation(a, b);
             // The pointer is kept because the layer is both selected and returned. Compared with
             // the row before, oneOtherLayer alone changes.
             YXDiagramLayer* layer = scene.layer("layer", RJRect(300, 200, 200, 300), {a, b});
             select(scene, layer);
             return layer;
         },
         false, true, false, true},
        {"a selected table beside the layer",
         [select](YXTestLayoutScene& scene)
         {
             YXDiagramTable* a = scene.table("a", RJRect(320, 220, 100, 60));
             YXDiagramTable* b = scene.table("b", RJRect(320, 400, 100, 60));
             scene.relation(a, b);
             select(scene, scene.layer("layer", RJRect(300, 200, 200, 300), {a, b}));
             // The table is neither a layer nor a link, so onlyLayersAndLinks turns false while
             // the layer still counts as the one other layer and the one cluster.
             select(scene, scene.table("t", RJRect(20, 20, 100, 60)));
             return nullptr;
         },
         false, false, true, true},
        {"two selected layers",
         [select](YXTestLayoutScene& scene)
         {
             // Two layers clear both oneOtherLayer and oneCluster, since each of these asks for
             // exactly one.
             YXDiagramTable* a = scene.table("a", RJRect(320, 220, 100, 60));
             YXDiagramTable* b = scene.table("b", RJRect(720, 220, 100, 60));
             select(scene, scene.layer("first", RJRect(300, 200, 200, 300), {a}));
             select(scene, scene.layer("second", RJRect(700, 200, 200, 300), {b}));
             return nullptr;
         },
         false, true, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new host and scene for each row, so that no object or selection carries over.
        YXTestHost host;
        YXTestLayoutScene scene(host);
        YXDiagramLayer* layer = row.build(scene);
        YXAutoLayoutPlanarization layout(scene.m_diagram);
        // The last argument follows the selection, so the first two rows pass false and the others
        // true.
        layout.prepareLayout(false, 1, 3, !scene.m_diagram->getSelectedObjects().empty());
        bool hasClusters = false;
        // The input is built before the flags are read; its result is not asserted, as one of the
        // rows has an empty diagram.
        layout.setOGDFInput(hasClusters);
        const YXLayoutEntryFlags flags = layout.obtainEntryFlags(layer);
        EXPECT_EQ(flags.nothingToPlace, row.nothingToPlace);
        EXPECT_EQ(flags.onlyLayersAndLinks, row.onlyLayersAndLinks);
        EXPECT_EQ(flags.oneOtherLayer, row.oneOtherLayer);
        EXPECT_EQ(flags.oneCluster, row.oneCluster);
        // The shift of a single layer needs all three flags at once. Of these rows, the third
        // alone has them: a selected layer with nothing beside it and no layer given to the
        // write-back.
        EXPECT_EQ(flags.singleLayerShift(), row.onlyLayersAndLinks && row.oneOtherLayer && row.oneCluster);
    }
}

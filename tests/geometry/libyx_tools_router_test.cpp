/*
 * Checks the orthogonal router from its small helpers up to whole routes. Fixed cases pin exact
 * points for the turn codes, corner reduction, grid lines and known layouts. The last test instead
 * generates box scenes, picks a start and an end on two boxes, and checks rules that a route must
 * obey whatever its exact points are. The generators and the picks draw from one seeded engine
 * passed by reference, so adding or reordering a draw changes the scenes and routes that come
 * after it.
 */
#include <libyx/geometry/libyx_tools.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
YXDirection directionOf(RJPoint a, RJPoint b)
{
    return yxObtainDirectionOfPoints(a, b);
}

// Gives each call its own empty graph, so a route cannot depend on an earlier one. The points are
// returned by value and outlive the graph.
std::vector<RJPoint> route(RJPoint start, RJPoint end, RJRect startRect, RJRect endRect,
                           std::set<RJRect> obstacles = {}, std::set<RJLine> lines = {})
{
    PointGraph graph;
    return yxObtainOrthogonalRoutePoints(&graph, start, end, startRect, endRect, obstacles, lines);
}
} // namespace

TEST(RouterHelpers, TurnCodesAndBendsTable)
{
    using D = YXDirection;
    // Code 0 means that a direction is missing, 1 straight on, 2 a clockwise quarter turn on the
    // screen, 3 a counter-clockwise one and 4 a reversal.
    struct Turn
    {
        D from;
        D to;
        int code;
    };
    for (const Turn& t : std::vector<Turn>{{D::None, D::Up, 0},
                                           {D::Left, D::None, 0},
                                           {D::Up, D::Up, 1},
                                           {D::Up, D::Right, 2},
                                           {D::Right, D::Down, 2},
                                           {D::Down, D::Left, 2},
                                           {D::Left, D::Up, 2},
                                           {D::Up, D::Left, 3},
                                           {D::Left, D::Down, 3},
                                           {D::Down, D::Right, 3},
                                           {D::Right, D::Up, 3},
                                           {D::Up, D::Down, 4},
                                           {D::Left, D::Right, 4}})
    {
        EXPECT_EQ(yxObtainDirectionTurn(t.from, t.to), t.code)
            << static_cast<int>(t.from) << " -> " << static_cast<int>(t.to);
    }

    struct Bends
    {
        std::string label;
        RJPoint to;
        D leave;
        D arrive;
        int bends;
    };
    // Both directions are directions of travel, so arriving Down means moving down into the
    // target. The counts can be drawn by hand. For the quarter turn away, a path leaving right
    // towards (-100, 50) goes right, up, left and then down, with 3 bends. For the target behind,
    // it goes right, down, left, down and right, with 4.
    for (const Bends& row : std::vector<Bends>{
             {"straight ahead", {100, 0}, D::Right, D::Right, 0},
             {"same direction, target aside", {100, 50}, D::Right, D::Right, 2},
             {"same direction, target behind", {-100, 50}, D::Right, D::Right, 4},
             {"quarter turn towards", {100, 50}, D::Right, D::Down, 1},
             {"quarter turn away", {-100, 50}, D::Right, D::Down, 3},
             {"reverse, target straight behind", {-100, 0}, D::Right, D::Left, 4},
             {"reverse, target aside", {100, 50}, D::Right, D::Left, 2},
             {"no direction", {100, 50}, D::None, D::Left, 0},
         })
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxObtainBendsRequiredFromPoints({0, 0}, row.to, row.leave, row.arrive), row.bends);
    }
}

TEST(RouterHelpers, CornerPointsDropStraightRunsAndRepeats)
{
    // (10, 0) lies on a straight run and is dropped. The repeated (20, 10) has no direction to its
    // twin, which must not be taken for a turn. The first and last points stay.
    EXPECT_EQ(yxObtainCornerPoints({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 10}, {20, 30}, {40, 30}}),
              (std::vector<RJPoint>{{0, 0}, {20, 0}, {20, 30}, {40, 30}}));
    EXPECT_EQ(yxObtainCornerPoints({{5, 5}}), (std::vector<RJPoint>{{5, 5}}));
}

TEST(RouterGrid, OneGapKeepsOneLineInItsMiddle)
{
    const RJRect a = rjInflateRect(RJRect(0, 0, 100, 100), 20, 20);
    const RJRect b = rjInflateRect(RJRect(300, 0, 100, 100), 20, 20);
    std::set<int> xs;
    std::set<int> ys;
    std::set<YXDiagramConnectorObstacleInfo> infos;
    // The end boxes are passed in already inflated, reaching from -20 to 120 and from 280 to 420.
    // The facing edges 120 and 280 yield to one line at their middle, 200, while the outer edges
    // remain.
    yxBuildOrthogonalVisibilityGraph({{100, 50}, a, YXDirection::Right}, {{300, 50}, b, YXDirection::Left}, {},
                                     xs, ys, infos);
    EXPECT_EQ(xs, (std::set<int>{-20, 200, 420}));
    EXPECT_TRUE(ys.count(50));
    EXPECT_TRUE(infos.empty());
}

TEST(RouterGrid, ObstacleRecordsAreKeyedByLeftAndTopEdge)
{
    std::set<int> xs;
    std::set<int> ys;
    std::set<YXDiagramConnectorObstacleInfo> infos;
    const RJRect a = rjInflateRect(RJRect(0, 0, 10, 10), 20, 20);
    // Obstacles are passed uninflated, unlike the end boxes. Both inflate to left 180 and top -20
    // and so share one key; the record kept is the 50 by 50 one, from 10 plus 20 on either side.
    yxBuildOrthogonalVisibilityGraph({{10, 5}, a, YXDirection::Right}, {{500, 5}, a, YXDirection::Left},
                                     {RJRect(200, 0, 10, 10), RJRect(200, 0, 50, 50)}, xs, ys, infos);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos.begin()->inflatedRect, RJRect(180, -20, 50, 50));
}

TEST(RouterRoute, CasesWithKnownRoutes)
{
    struct Case
    {
        std::string label;
        RJPoint start;
        RJPoint end;
        RJRect startRect;
        RJRect endRect;
        std::set<RJRect> obstacles;
        std::set<RJLine> lines;
        std::vector<RJPoint> expected;
    };
    const RJRect left(0, 0, 100, 100);
    const RJRect right(300, 0, 100, 100);
    // The free end returns its two points directly, even though the segment is slanted. In the
    // last case the margins overlap, so the route takes the middle of the gap between 100 and 130,
    // x = 115, climbs to the top margin at y = -20 and drops onto the end from there.
    const std::vector<Case> cases = {
        {"side by side at one height: one straight segment", {100, 50}, {300, 50}, left, right, {left, right},
         {}, {{100, 50}, {300, 50}}},
        {"free end near the other end: straight at once", {100, 50}, {130, 60}, left, RJRect(130, 60, 0, 0), {},
         {}, {{100, 50}, {130, 60}}},
        {"start on the end: a path of one point still gives two", {100, 50}, {100, 50}, left, left, {left}, {},
         {{100, 50}, {100, 50}}},
        {"end box above: leaves right, arrives from above", {100, 50}, {350, -200}, left,
         RJRect(300, -300, 100, 100), {left, RJRect(300, -300, 100, 100)}, {},
         {{100, 50}, {350, 50}, {350, -200}}},
        {"boxes 30 apart: into the gap between them, not through the end box", {100, 50}, {180, 0}, left,
         RJRect(130, 0, 100, 100), {left, RJRect(130, 0, 100, 100)}, {},
         {{100, 50}, {115, 50}, {115, -20}, {180, -20}, {180, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(route(c.start, c.end, c.startRect, c.endRect, c.obstacles, c.lines), c.expected);
    }
}

TEST(RouterRoute, InnerSegmentMovesOffAnotherConnectorsLine)
{
    // A route with three segments whose middle one runs on x = 200.
    const RJRect a(0, 0, 100, 100);
    const RJRect b(300, 200, 100, 100);
    const std::vector<RJPoint> plain = route({100, 50}, {300, 250}, a, b, {a, b});
    // Later expectations are offsets from this route, so a different baseline ends the test here.
    ASSERT_EQ(plain, (std::vector<RJPoint>{{100, 50}, {200, 50}, {200, 250}, {300, 250}}));

    // The obstacle line spans y from 500 to 900 and never meets the segment between 50 and 250;
    // sharing x = 200 is enough to move it, by 5 to the left.
    EXPECT_EQ(route({100, 50}, {300, 250}, a, b, {a, b}, {RJLine({200, 500}, {200, 900})}),
              (std::vector<RJPoint>{{100, 50}, {195, 50}, {195, 250}, {300, 250}}));
    // With 195 taken as well, even by a line one unit long, the other side is used: 200 + 5 = 205.
    EXPECT_EQ(route({100, 50}, {300, 250}, a, b, {a, b},
                    {RJLine({200, 500}, {200, 900}), RJLine({195, 0}, {195, 1})}),
              (std::vector<RJPoint>{{100, 50}, {205, 50}, {205, 250}, {300, 250}}));
    // A horizontal line obstacle does not move a vertical segment.
    EXPECT_EQ(route({100, 50}, {300, 250}, a, b, {a, b}, {RJLine({0, 200}, {900, 200})}), plain);
}

TEST(RouterRoute, GraphKeepsTheLastGridAndIsClearedByTheNextRoute)
{
    PointGraph graph;
    const RJRect a(0, 0, 100, 100);
    const RJRect b(300, 200, 100, 100);
    yxObtainOrthogonalRoutePoints(&graph, {100, 50}, {300, 250}, a, b, {a, b}, {});
    EXPECT_TRUE(graph.has({100, 50}));
    EXPECT_TRUE(graph.has({300, 250}));
    ASSERT_NE(graph.target, nullptr);
    EXPECT_FALSE(graph.target->shortestPath.empty());
    // This route takes the direct way for a nearby free end and leaves no grid behind. The graph
    // is emptied all the same, so target and the nodes from one call must not be used after the
    // next.
    yxObtainOrthogonalRoutePoints(&graph, {100, 50}, {130, 60}, a, RJRect(130, 60, 0, 0), {}, {});
    EXPECT_TRUE(graph.nodes.empty());
    EXPECT_EQ(graph.target, nullptr);
}

namespace
{
// A scene of boxes on a jittered grid of 200 x 200 cells; the inflated boxes never touch each other.
struct Scene
{
    std::vector<RJRect> boxes;
};

Scene makeScene(std::mt19937& random, int columns, int rows)
{
    Scene scene;
    // These ranges keep the margins apart. A box ends at most 60 + 100 = 160 into its cell and the
    // next starts at least 30 into its own, so neighbours are 70 or more apart, against two
    // margins of 20.
    std::uniform_int_distribution<int> offset(30, 60);
    std::uniform_int_distribution<int> extent(40, 100);
    std::bernoulli_distribution present(0.8);
    for (int c = 0; c < columns; ++c)
    {
        for (int r = 0; r < rows; ++r)
        {
            if (!present(random))
                continue;
            scene.boxes.emplace_back(c * 200 + offset(random), r * 200 + offset(random), extent(random),
                                     extent(random));
        }
    }
    return scene;
}

// A point inside one side of the box (never a corner), and that side's direction.
RJPoint pointOnSide(std::mt19937& random, RJRect box, YXDirection& side)
{
    // The cast relies on the four sides having the enum values 1 to 4.
    const int which = std::uniform_int_distribution<int>(1, 4)(random);
    side = static_cast<YXDirection>(which);
    // The shortest side is 40, so 5 to 35 stays at least 5 units away from both corners.
    const int along = std::uniform_int_distribution<int>(5, 35)(random);
    switch (side)
    {
    case YXDirection::Up:
        return {box.x + along, rjMinY(box)};
    case YXDirection::Down:
        return {box.x + along, rjMaxY(box)};
    case YXDirection::Left:
        return {rjMinX(box), box.y + along};
    default:
        return {rjMaxX(box), box.y + along};
    }
}

// Boxes closer than two margins: three columns in two rows, each box `gap` right of its neighbour in the
// row (their heights and tops differ, so they face each other over part of their sides), the second row
// `gap` below the lowest box of the first.
Scene makeCloseScene(std::mt19937& random, int gap)
{
    Scene scene;
    std::uniform_int_distribution<int> jitter(0, 30);
    std::uniform_int_distribution<int> extent(40, 100);
    int top = 0;
    for (int r = 0; r < 2; ++r)
    {
        int x = 0;
        int bottom = top;
        for (int c = 0; c < 3; ++c)
        {
            // A box starts at most 30 below top and is at least 40 high, so all boxes of a row
            // cover the band from 30 to 40 below top and neighbours do face each other.
            const RJRect box(x, top + jitter(random), extent(random), extent(random));
            scene.boxes.push_back(box);
            x = rjMaxX(box) + gap;
            bottom = std::max(bottom, rjMaxY(box));
        }
        top = bottom + gap;
    }
    return scene;
}

// A route that starts and ends at its points, has only horizontal and vertical segments and enters no box;
// with `margins`, it also keeps out of every margin but its own ends'; with `sides`, it leaves and arrives
// through the sides its points lie on.
void expectSoundRoute(const Scene& scene, RJPoint start, RJPoint end, RJRect startRect, RJRect endRect,
                      YXDirection startSide, YXDirection endSide, bool margins, bool sides)
{
    // The two end boxes are obstacles as well, so the route may touch them at its ends but not run
    // through them.
    const std::set<RJRect> obstacles(scene.boxes.begin(), scene.boxes.end());
    const std::vector<RJPoint> points = route(start, end, startRect, endRect, obstacles);
    // The segment loop and the side checks index the first two and last two points.
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), start);
    EXPECT_EQ(points.back(), end);
    for (size_t k = 0; k + 1 < points.size(); ++k)
    {
        // Must come before the crossing check, which reports a slanted segment as crossing
        // wherever it lies.
        ASSERT_NE(directionOf(points[k], points[k + 1]), YXDirection::None) << "segment " << k << " is not orthogonal";
        for (const RJRect& box : scene.boxes)
        {
            // Only the spurs run inside the margin of their own end box.
            const bool ownEnd = (k == 0 && box == startRect) || (k + 2 == points.size() && box == endRect);
            // The check concerns the open interior, so a segment may run exactly on the edge of a
            // margin. In a route of two points the only segment is both first and last, and both
            // end boxes count as its own.
            const RJRect zone = ownEnd || !margins ? box : rjInflateRect(box, kRouteMargin, kRouteMargin);
            EXPECT_FALSE(yxIsSegmentCrossingRect(points[k], points[k + 1], zone))
                << "segment " << k << " crosses the box at " << box.x << "," << box.y;
        }
    }
    if (sides)
    {
        EXPECT_EQ(directionOf(points[0], points[1]), startSide);
        // The side is seen from the box and the segment from the traveller: entering through the
        // left side means moving right.
        EXPECT_EQ(directionOf(points[points.size() - 2], points.back()), yxObtainReverseDirection(endSide));
    }

    // The same route on another run: a fresh graph allocated among other allocations.
    std::vector<std::unique_ptr<int>> noise;
    // The blocks stay alive during the second call, so its nodes are likely to get other
    // addresses. A choice that hung on pointer order could then give a different route.
    for (size_t n = 0; n < points.size() * 7 + 3; ++n)
        noise.push_back(std::make_unique<int>(int(n)));
    EXPECT_EQ(route(start, end, startRect, endRect, obstacles, std::set<RJLine>{}), points);
}
} // namespace

TEST(RouterRoute, InvariantsOverGeneratedScenes)
{
    // A fixed seed repeats the same scenes on each run of one build. The standard leaves the
    // distributions' algorithm and the order of evaluating arguments to the implementation, so
    // another compiler may produce other scenes; the checks therefore name rules, not points.
    std::mt19937 random(20261229);
    int routed = 0;
    auto routeBetween = [&](const Scene& scene, int routes, bool margins, bool sides, const std::string& label)
    {
        // Needs a scene that is not empty, as size() - 1 would wrap around to a huge index.
        std::uniform_int_distribution<size_t> pick(0, scene.boxes.size() - 1);
        for (int routeIndex = 0; routeIndex < routes; ++routeIndex)
        {
            const size_t i = pick(random);
            // A second draw of the same box moves on to the next one, wrapping at the end: with 5
            // boxes, 4 and 4 become 4 and 0. With at least two boxes the ends always differ.
            size_t j = pick(random);
            if (j == i)
                j = (i + 1) % scene.boxes.size();
            YXDirection startSide;
            YXDirection endSide;
            const RJPoint start = pointOnSide(random, scene.boxes[i], startSide);
            const RJPoint end = pointOnSide(random, scene.boxes[j], endSide);
            SCOPED_TRACE(label + " route " + std::to_string(routeIndex));
            expectSoundRoute(scene, start, end, scene.boxes[i], scene.boxes[j], startSide, endSide, margins, sides);
            ++routed;
        }
    };
    // Boxes with room for a margin each: routes keep out of every margin.
    for (int sceneIndex = 0; sceneIndex < 8; ++sceneIndex)
    {
        // Each of the 30 cells is filled with a chance of 0.8, so in principle a scene can have
        // too few boxes for a pair.
        const Scene scene = makeScene(random, 6, 5);
        if (scene.boxes.size() >= 2)
            routeBetween(scene, 8, true, true, "scene " + std::to_string(sceneIndex));
    }
    // Eight scenes of eight routes make 64. Scenes skipped for lack of boxes lower that, and this
    // check fails once fewer than six were used.
    EXPECT_GT(routed, 40);
    // Boxes whose margins overlap, down to touching boxes: routes pass between them, never through one. A
    // side that touches its neighbour, or lies one unit from it, leaves no room to leave through it: such a
    // route runs along the side instead.
    for (int gap = 2 * kRouteMargin - 1; gap >= 0; --gap)
    {
        // Margins are not checked here because those of neighbouring boxes overlap and a route
        // between them has to enter both. From a gap of 2 on there is a whole coordinate strictly
        // between two boxes, so the sides can be checked.
        for (int sceneIndex = 0; sceneIndex < 3; ++sceneIndex)
            routeBetween(makeCloseScene(random, gap), 10, false, gap >= 2,
                         "gap " + std::to_string(gap) + " scene " + std::to_string(sceneIndex));
    }
}

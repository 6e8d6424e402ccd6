// The stages of the write-back around fixed objects, as tables: components of the fixed-object graph,
// loops round fixed objects, cell size and fixed cells, the scan for free areas, scores, placement
// corners, area cuts, placement, rows and the compact move.

#include "yx_test_print.h"

#include <libyx/layout/yx_auto_layout_locked.h>
#include <libyx/layout/yx_auto_layout_planarization.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Kind = YXLayoutComponentKind;
// Short name for the extent of an area without an end. In the tables below it stays the same after
// a cut: taking two columns from (0, 0, U, U) leaves (2, 0, U, U), not U - 2.
constexpr int U = kYXUnboundedExtent;

// Builds a sub-component from its rectangle and nodes alone. Its position is left for the
// placement functions to write, and tests that expect no placement set one first.
YXLayoutSubComponent part(RJRect rect, std::vector<int> nodes = {})
{
    YXLayoutSubComponent p;
    p.rect = rect;
    p.nodes = std::move(nodes);
    return p;
}

// Reduces an order to its component indices, so that the expected lists need not repeat the sizes.
std::vector<int> componentsOf(const std::vector<YXPlacementEntry>& order)
{
    std::vector<int> list;
    for (const YXPlacementEntry& entry : order)
        list.push_back(entry.component);
    return list;
}

// ---- Components ----

TEST(LockedLayoutComponents, WithoutClustersFilesPartsUnderTheirFixedObjects)
{
    // Nodes 0-1 joined, node 2 alone; fixed object node 3, joined to 2 by a line to an outside object;
    // a self-loop on node 2 and one on an object without node.
    YXLockedGraphInput input;
    // Nodes 0 to 2 belong to the graph to be laid out and fixed objects are numbered after them,
    // so lockedNodeCount counts both and node 3 is the first fixed one.
    input.graphNodeCount = 3;
    input.graphEdges = {{0, 1}};
    input.lockedNodeCount = 4;
    input.lockedEdges = {{0, 1}, {2, 3}};
    // The range is half open over lockedEdges, so 1 to 1 is empty and no edge comes from a fixed
    // line. Edge 0 repeats the graph's edge and edge 1 is the line to the outside object.
    input.lockedLineEdgeBegin = 1;
    input.lockedLineEdgeEnd = 1;
    input.componentCount = 2;
    input.componentNodes = {{0, 1}, {2}};
    input.componentEdges = {{0}, {}};
    // One entry for each self-loop, holding its node. The -1 stands for an object without a node,
    // and that loop turns up under no component below.
    input.selfLoopNodes = {2, -1};

    const YXLockedComponents result = yxAnalyseLockedComponents(input);
    ASSERT_EQ(result.componentCount, 2);
    EXPECT_EQ(result.componentOf, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(result.componentKinds, (std::vector<Kind>{Kind::Movable, Kind::Anchored}));
    // Three lists tell the same component apart: the movable part without the fixed node, the full
    // part with it, and the fixed nodes alone.
    EXPECT_EQ(result.movableParts[1].nodes, (std::vector<int>{2}));
    EXPECT_EQ(result.componentParts[1].nodes, (std::vector<int>{2, 3}));
    EXPECT_EQ(result.lockedNodes[1], (std::vector<int>{3}));
    EXPECT_EQ(result.anchoredComponents, (std::vector<int>{1}));
    EXPECT_EQ(result.componentEdges[0], (std::vector<int>{0}));
    // The numbers are positions in lockedEdges, so 1 is the line between nodes 2 and 3. It belongs
    // to the component but not to its sub-component, because one end does not move.
    EXPECT_EQ(result.componentEdges[1], (std::vector<int>{1}));
    ASSERT_EQ(result.subComponents[0].size(), 1u);
    EXPECT_EQ(result.subComponents[0][0].nodes, (std::vector<int>{0, 1}));
    EXPECT_EQ(result.subComponentEdges[0][0], (std::vector<int>{0}));
    ASSERT_EQ(result.subComponents[1].size(), 1u);
    EXPECT_TRUE(result.subComponentEdges[1][0].empty());
    // The pair is the loop's position in selfLoopNodes followed by its node.
    EXPECT_EQ(result.componentLoops[1], (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_TRUE(result.componentLoops[0].empty());
    EXPECT_EQ(result.multiCount, 1);
    EXPECT_EQ(result.singleCount, 0);
    EXPECT_EQ(result.anchoredCount, 1);
}

// Nodes 0 and 1 become one component only through the fixed line's edge, and no fixed node lies in
// it. The final kind depends on clusters, while the list of anchored components and the counts
// come out the same in both rows.
TEST(LockedLayoutComponents, AnchorOnlyByAFixedLineKeepsItsFirstCount)
{
    // Nodes 0 and 1 are held together only by a fixed line (edge 0); node 2 is a fixed object alone.
    struct Row
    {
        const char* label;
        bool clusters;
        Kind kind;
    };
    for (const Row& row :
         {Row{"without clusters", false, Kind::Anchored}, Row{"with clusters", true, Kind::Movable}})
    {
        SCOPED_TRACE(row.label);
        YXLockedGraphInput input;
        input.graphNodeCount = 2;
        input.lockedNodeCount = 3;
        input.lockedEdges = {{0, 1}};
        // The range 0 to 1 marks edge 0 as the edge of a fixed line, which is what lets component
        // 0 count as anchored without a fixed node.
        input.lockedLineEdgeBegin = 0;
        input.lockedLineEdgeEnd = 1;
        input.componentCount = 2;
        input.componentNodes = {{0}, {1}};
        input.componentEdges = {{}, {}};
        input.hasClusters = row.clusters;
        input.clusterNodes = {{0, 1}};
        input.nodeCluster = {0, 0, 0};
        const YXLockedComponents result = yxAnalyseLockedComponents(input);
        ASSERT_EQ(result.componentCount, 2);
        EXPECT_EQ(result.componentKinds[0], row.kind);
        // Fixed nodes come first and fixed-line edges after them: node 2 gives component 1, then
        // edge 0 gives component 0.
        EXPECT_EQ(result.anchoredComponents, (std::vector<int>{1, 0}));
        // Two anchored components, but the first classification counted component 0 as movable.
        EXPECT_EQ(result.multiCount, 1);
        EXPECT_EQ(result.anchoredCount, 1);
        // The fixed line joins the component but not its parts. Nodes 0 and 1 were separate in the
        // graph without fixed objects, so each remains a sub-component of its own.
        EXPECT_EQ(result.subComponents[0].size(), 2u);
    }
}

// Five separate nodes and a fixed one end up as four components: {0, 1} through their cluster, {2,
// 5} through the line to the fixed node, and 3 and 4 each alone.
TEST(LockedLayoutComponents, ClustersChainTheirNodesIntoOnePart)
{
    // Cluster 1 holds nodes 0 and 1 (no edge between them); node 2 is free and joined to fixed node 3;
    // cluster 2 holds node 4 alone.
    YXLockedGraphInput input;
    input.hasClusters = true;
    input.graphNodeCount = 5;
    input.graphEdges = {};
    input.lockedNodeCount = 6;
    input.lockedEdges = {{2, 5}};
    input.componentCount = 5;
    input.componentNodes = {{0}, {1}, {2}, {3}, {4}};
    input.componentEdges = {{}, {}, {}, {}, {}};
    // The entry at index 0 lists the nodes outside the other two clusters. They are not chained:
    // nodes 2 and 3 share it and still end in different components.
    input.clusterNodes = {{2, 3}, {0, 1}, {4}};
    input.nodeCluster = {1, 1, 0, 0, 2, 0};

    const YXLockedComponents result = yxAnalyseLockedComponents(input);
    ASSERT_EQ(result.componentCount, 4);
    EXPECT_EQ(result.componentOf[0], result.componentOf[1]);
    const int clustered = result.componentOf[0];
    ASSERT_EQ(result.subComponents[clustered].size(), 1u);
    // The part names its cluster and leaves its node list empty, so code that walks the nodes of a
    // part has to look at the clusters as well.
    EXPECT_EQ(result.subComponents[clustered][0].clusters, (std::vector<int>{1}));
    EXPECT_TRUE(result.subComponents[clustered][0].nodes.empty());
    EXPECT_EQ(result.componentKinds[clustered], Kind::Movable);
    // A lone free node is single; one node in a cluster of its own is movable.
    EXPECT_EQ(result.componentKinds[result.componentOf[3]], Kind::Single);
    EXPECT_EQ(result.componentKinds[result.componentOf[4]], Kind::Movable);
    const int anchored = result.componentOf[2];
    EXPECT_EQ(result.componentKinds[anchored], Kind::Anchored);
    // With clusters the fixed node stands first, whereas the test without clusters expects {2, 3}
    // with the fixed node last. Nothing should rely on one order for both.
    EXPECT_EQ(result.componentParts[anchored].nodes, (std::vector<int>{5, 2}));
    EXPECT_EQ(result.singleCount, 1);
    // The two are the component of cluster 1 and the lone node 4, which counts as movable because
    // of its cluster.
    EXPECT_EQ(result.multiCount, 2);
    EXPECT_EQ(result.anchoredCount, 1);
}

TEST(LockedLayoutComponents, LoopsRoundFixedObjectsGrowByTwentyOverTheirCount)
{
    struct Row
    {
        int count;
        std::vector<int> distances;
    };
    const RJRect rect(100, 100, 80, 40);
    // Loop k has the distance 10 + k * (20 / count) in whole numbers. Three loops step by 6; with
    // 21 loops the step is 20 / 21 = 0, so they all lie on top of each other at 10.
    for (const Row& row : {Row{1, {10}}, Row{3, {10, 16, 22}}, Row{21, std::vector<int>(21, 10)}})
    {
        SCOPED_TRACE(row.count);
        const auto loops = yxObtainExcludedLoopPoints(rect, row.count);
        ASSERT_EQ(loops.size(), row.distances.size());
        for (size_t k = 0; k < loops.size(); ++k)
        {
            const int d = row.distances[k];
            // The rectangle's bottom-right corner is (180, 140). A loop leaves the right edge d
            // above it, runs round the corner clockwise and comes back to the bottom edge d to its
            // left.
            EXPECT_EQ(loops[k], (std::vector<RJPoint>{{180, 140 - d},
                                                      {180 + d, 140 - d},
                                                      {180 + d, 140 + d},
                                                      {180 - d, 140 + d},
                                                      {180 - d, 140}}));
        }
    }
}

// ---- Grid ----

TEST(LockedLayoutGrid, CellSideFollowsTheFixedArea)
{
    // The extents are counted from 10, so the far row has 60000 + 100 - 10 = 60090 each way. Their
    // product 3610808100 is above the 32-bit limit of 2147483647. In the last row the right edge
    // is at -100, which makes the product negative, and the side is 0 instead of a failed root.
    struct Row
    {
        const char* label;
        RJRect area;
        int side;
    };
    for (const Row& row :
         {Row{"3010 square", RJRect(0, 0, 3010, 3010), 60}, Row{"small area", RJRect(10, 10, 100, 100), 20},
          // 60090 x 60090 overflows 32 bits.
          Row{"far out, product beyond 32 bits", RJRect(60000, 60000, 100, 100), 1100},
          Row{"negative product", RJRect(-500, 0, 400, 400), 0}})
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yxObtainLockedCellSide(row.area), row.side);
    }
}

TEST(LockedLayoutGrid, FixedCellsCountWholeQuotientsAndIgnoreCellsOutsideTheGrid)
{
    // 400 units from the grid's start: exactly two columns of 200; a right edge at 410 is a whole
    // quotient and takes one column more.
    const YXLockedGrid exact =
        yxObtainLockedGrid(RJRect(10, 10, 400, 400), {RJRect(210, 210, 200, 200)}, RJSize(200, 200), 30);
    EXPECT_EQ(exact.gridSize, RJSize(2, 2));
    ASSERT_EQ(exact.lockedCells.size(), 1u);
    // Columns run from (210 - 30 - 10) / 200 = 0 to (410 - 10) / 200 = 2, which makes three. The
    // third lies outside the grid of two, so the marking has to skip it.
    EXPECT_EQ(exact.lockedCells[0], RJRect(0, 0, 3, 3));
    EXPECT_EQ(exact.freeCells, (std::vector<bool>{false, false, false, false}));

    // Widened left of x = 10 by more than a cell: negative columns (truncated towards zero), not marked.
    const YXLockedGrid left =
        yxObtainLockedGrid(RJRect(-30, -30, 80, 80), {RJRect(0, 0, 20, 20)}, RJSize(20, 20), 30);
    EXPECT_EQ(left.gridSize, RJSize(2, 2));
    // The first column is (0 - 30 - 10) / 20 = -2 and the last (20 - 10) / 20 = 0. Of these only
    // cell (0, 0) lies in the grid and is marked as taken.
    EXPECT_EQ(left.lockedCells[0], RJRect(-2, -2, 3, 3));
    EXPECT_EQ(left.freeCells, (std::vector<bool>{false, true, true, true}));

    const YXLockedGrid truncated =
        yxObtainLockedGrid(RJRect(10, 10, 100, 100), {RJRect(15, 50, 20, 20)}, RJSize(20, 20), 30);
    // The left side is (15 - 30 - 10) / 20 = -25 / 20, which gives -1; rounding down would give -2
    // and a fourth column. Downwards the rows run from 10 / 20 = 0 to 60 / 20 = 3.
    EXPECT_EQ(truncated.lockedCells[0], RJRect(-1, 0, 3, 4));
}

TEST(LockedLayoutGrid, SubComponentsSortByWeightThenIndex)
{
    for (bool ascending : {true, false})
    {
        SCOPED_TRACE(ascending);
        // Each part's width is its original index plus one and its edge list holds that index, so
        // the checks can tell whether parts and edges were moved together.
        std::vector<std::vector<YXLayoutSubComponent>> parts{
            {part(RJRect(0, 0, 1, 1)), part(RJRect(0, 0, 2, 2)), part(RJRect(0, 0, 3, 3))}};
        std::vector<std::vector<std::vector<int>>> edges{{{0}, {1}, {2}}};
        yxOrderSubComponents(parts, edges, {{5, 9, 5}}, ascending);
        // Parts 0 and 2 share the weight 5. Ascending puts the lower index first; descending is
        // the exact reverse, so part 2 then comes before part 0.
        const std::vector<int> expected = ascending ? std::vector<int>{0, 2, 1} : std::vector<int>{1, 2, 0};
        for (size_t j = 0; j < 3; ++j)
        {
            EXPECT_EQ(parts[0][j].rect.width, expected[j] + 1);
            EXPECT_EQ(edges[0][j], (std::vector<int>{expected[j]}));
        }
    }
}

// ---- Free areas ----

std::vector<bool> cells(const std::string& rows)
{
    // Reads the cells row by row: a dot is free, a hash is taken, and other characters such as the
    // spaces between rows are passed over.
    std::vector<bool> free;
    for (char c : rows)
        if (c == '.' || c == '#')
            free.push_back(c == '.');
    return free;
}

// Each row ends its open list with the same two areas: everything below the grid, and the strip to
// its right as high as the grid. A free block that reaches the grid's right or bottom edge has no
// end in that direction and counts as open; the others are enclosed.
TEST(LockedLayoutAreas, ScanFindsEnclosedAndOpenAreas)
{
    struct Row
    {
        const char* label;
        RJSize grid;
        std::string cells;
        std::vector<RJRect> enclosed;
        std::vector<RJRect> open;
    };
    const Row rows[] = {
        {"no free cell", RJSize(2, 2), "## ##", {}, {RJRect(0, 2, U, U), RJRect(2, 0, U, 2)}},
        {"all free: unbounded both ways",
         RJSize(2, 2),
         ".. ..",
         {},
         {RJRect(0, 0, U, U), RJRect(0, 2, U, U), RJRect(2, 0, U, 2)}},
        // The last start cell's block is still current when the scan ends: never recorded.
        {"only the last cell free", RJSize(2, 2), "## #.", {}, {RJRect(0, 2, U, U), RJRect(2, 0, U, 2)}},
        {"one enclosed cell",
         RJSize(3, 3),
         "### #.# ###",
         {RJRect(1, 1, 1, 1)},
         {RJRect(0, 3, U, U), RJRect(3, 0, U, 3)}},
        // The first row is broken: height 1 first, then the taller block; the repeated row adds nothing.
        {"broken first row",
         RJSize(3, 2),
         "..# ...",
         {RJRect(0, 0, 2, 1)},
         {RJRect(0, 0, 2, U), RJRect(0, 1, U, U), RJRect(0, 2, U, U), RJRect(3, 0, U, 2)}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const YXFreeAreas areas = yxObtainFreeAreas(cells(row.cells), row.grid);
        EXPECT_EQ(areas.enclosed, row.enclosed);
        EXPECT_EQ(areas.open, row.open);
    }
}

// Apart from the intersecting row, the score is minus the sum of the area's x and y and the gaps
// to the object on both axes. Left and above: 3 + 4 for the corner, 3 - 1 = 2 and 4 - 1 = 3 for
// the gaps, so -12. Values nearer zero are better.
TEST(LockedLayoutAreas, ObjectScoresFallWithDistanceFromOriginAndObject)
{
    struct Row
    {
        const char* label;
        RJRect object;
        RJRect area;
        int score;
    };
    for (const Row& row : {Row{"intersecting", RJRect(1, 1, 2, 2), RJRect(2, 2, 3, 3), -2},
                           Row{"left and above", RJRect(0, 0, 1, 1), RJRect(3, 4, 2, 2), -12},
                           Row{"left, below", RJRect(0, 10, 2, 2), RJRect(5, 0, 2, 2), -16},
                           Row{"right, above", RJRect(10, 0, 2, 2), RJRect(0, 5, 2, 2), -16},
                           Row{"right and below", RJRect(10, 10, 2, 2), RJRect(0, 0, 3, 3), -14}})
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(YXAutoLayoutPlanarization::obtainObjectAreaScore(row.object, row.area), row.score);
    }
}

// An anchored component takes the mean over its fixed cells, one without anchors starts from
// -1000, and one that does not fit gets the lowest score. Any place near an anchor in this table
// therefore ranks well above the default.
TEST(LockedLayoutAreas, ComponentScoresAverageDefaultOrRefuse)
{
    const RJRect area(2, 3, 4, 4);
    // Component 0 has three anchors scoring -8, -2 and -10: -20 / 3 truncates to -6.
    const std::vector<int> anchored{0, 0, 0};
    const std::vector<RJRect> lockedCells{RJRect(0, 0, 1, 1), RJRect(3, 4, 1, 1), RJRect(10, 3, 1, 1)};
    // Component 1 fills the 4 x 4 area exactly and still fits. Component 2 is refused for its 5
    // wide shape although its second shape would fit: every shape has to.
    const std::vector<std::vector<RJSize>> shapes{
        {RJSize(1, 1)}, {RJSize(4, 4)}, {RJSize(5, 1), RJSize(1, 1)}};
    const std::vector<int> scores =
        YXAutoLayoutPlanarization::obtainComponentAreaScores(area, anchored, lockedCells, 3, shapes);
    EXPECT_EQ(scores, (std::vector<int>{-6, -1006, kYXLowestAreaScore}));
    EXPECT_EQ(
        YXAutoLayoutPlanarization::obtainComponentAreaScores(RJRect(0, 0, 1, 1), {}, {}, 1, {{RJSize()}}),
        (std::vector<int>{-1000}));
}

// ---- Placement ----

TEST(LockedLayoutPlacement, OriginFollowsTheReferenceOnEachAlignedAxis)
{
    // The area ends at x = 300 and y = 200, so the last origin at which a 50 x 40 block still fits
    // is (250, 160). An axis takes the reference's edge when the block fits from there, 150 + 50
    // <= 300, and is held back to that last origin when it does not, 280 + 50 > 300.
    const RJRect area(100, 100, 200, 100);
    const RJSize size(50, 40);
    struct Row
    {
        const char* label;
        RJRect reference;
        bool alignX;
        bool alignY;
        RJPoint origin;
    };
    const Row rows[] = {
        {"no reference", RJRect(), true, true, {100, 100}},
        {"reference wholly right and below", RJRect(300, 200, 10, 10), true, true, {250, 160}},
        {"left edge inside, fits", RJRect(150, 120, 10, 10), true, true, {150, 120}},
        {"left edge inside, does not fit", RJRect(280, 190, 10, 10), true, true, {250, 160}},
        {"reference left of and above the area", RJRect(80, 50, 10, 10), true, true, {100, 100}},
        {"switches clear", RJRect(300, 200, 10, 10), false, false, {100, 100}},
        {"only vertical", RJRect(300, 120, 10, 10), false, true, {100, 120}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(YXAutoLayoutPlanarization::obtainPlacementOrigin(size, area, row.reference, row.alignX,
                                                                   row.alignY),
                  row.origin);
    }
}

// A cut area is replaced by what is left above, below, left and right of the taken cells, in that
// order. Each remainder keeps the area's full width or height, so remainders overlap one another,
// and empty ones are left out.
TEST(LockedLayoutPlacement, CutsLeaveFourRemaindersAndKeepUnboundedExtents)
{
    YXAreaScoring scoring;
    scoring.componentCount = 1;
    scoring.shapeSizes = {{RJSize()}};
    struct Row
    {
        const char* label;
        std::vector<RJRect> areas;
        RJRect taken;
        std::vector<RJRect> result;
    };
    const Row rows[] = {
        {"inside",
         {RJRect(20, 20, 1, 1), RJRect(0, 0, 10, 10)},
         RJRect(2, 3, 4, 2),
         {RJRect(20, 20, 1, 1), RJRect(0, 0, 10, 3), RJRect(0, 5, 10, 5), RJRect(0, 0, 2, 10),
          RJRect(6, 0, 4, 10)}},
        {"unbounded, at its corner",
         {RJRect(0, 0, U, U)},
         RJRect(0, 0, 2, 2),
         {RJRect(0, 2, U, U), RJRect(2, 0, U, U)}},
        {"touching only", {RJRect(0, 0, 2, 2)}, RJRect(2, 0, 2, 2), {RJRect(0, 0, 2, 2)}},
        {"whole area taken", {RJRect(0, 0, 2, 2)}, RJRect(0, 0, 2, 2), {}},
        {"a remainder of two areas is listed once",
         {RJRect(0, 0, 4, 4), RJRect(0, 0, 4, 3)},
         RJRect(1, 2, 1, 1),
         {RJRect(0, 0, 4, 2), RJRect(0, 3, 4, 1), RJRect(0, 0, 1, 4), RJRect(2, 0, 2, 4), RJRect(0, 0, 1, 3),
          RJRect(2, 0, 2, 3)}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::vector<RJRect> areas = row.areas;
        // The 7 is a marker. An area the cut does not touch has to keep it, while a remainder has
        // to carry a newly computed score at the same index as its rectangle.
        std::vector<std::vector<int>> scores(areas.size(), std::vector<int>{7});
        yxCutFreeAreas(areas, scores, row.taken, scoring);
        EXPECT_EQ(areas, row.result);
        ASSERT_EQ(scores.size(), areas.size());
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_EQ(scores[i], i < row.areas.size() && areas[i] == row.areas[i] ? std::vector<int>{7}
                                                                                  : scoring(areas[i]));
    }
}

// Anchored components come first in all three orders. The first switch puts singles behind
// movables, and without it both are sorted together by size; the second turns the sizes from
// descending to ascending.
TEST(LockedLayoutPlacement, OrderGroupsByKindThenSize)
{
    const std::vector<Kind> kinds{Kind::Movable, Kind::Anchored, Kind::Single, Kind::Single, Kind::Movable};
    const std::vector<std::vector<YXLayoutSubComponent>> parts{
        {part(RJRect(0, 0, 10, 10))},
        {part(RJRect(0, 0, 10, 10))},
        {part(RJRect(0, 0, 10, 30))},
        {part(RJRect(0, 0, 10, 5))},
        {part(RJRect(0, 0, 10, 20)), part(RJRect(0, 0, 10, 20))}};
    EXPECT_EQ(componentsOf(yxObtainPlacementOrder(kinds, parts, true, false)),
              (std::vector<int>{1, 4, 0, 2, 3}));
    EXPECT_EQ(componentsOf(yxObtainPlacementOrder(kinds, parts, true, true)),
              (std::vector<int>{1, 0, 4, 3, 2}));
    EXPECT_EQ(componentsOf(yxObtainPlacementOrder(kinds, parts, false, false)),
              (std::vector<int>{1, 4, 2, 0, 3}));
    const std::vector<YXPlacementEntry> totals = yxObtainPlacementOrder(kinds, parts, true, false);
    // Entry 1 is component 4 with two parts of 10 x 20. Both extents are added up, 10 + 10 and 20
    // + 20, so they are a measure for sorting and not the size of a real arrangement.
    EXPECT_EQ(totals[1].width, 20);
    EXPECT_EQ(totals[1].height, 40);
}

TEST(LockedLayoutPlacement, BestAreaWinsAndTakenCellsAreCut)
{
    // Two components of 40 x 40 (2 x 2 cells of 20): the first goes to the enclosed area on a tie, the
    // second, whose enclosed area is then gone, to the open one; a third that fits nowhere stays.
    YXAreaScoring scoring;
    scoring.componentCount = 3;
    // The third shape has no end in height, so it cannot fit an area two cells high. That is how
    // the test gets a component that fits nowhere.
    scoring.shapeSizes = {{RJSize(2, 2)}, {RJSize(2, 2)}, {RJSize(1, U)}};
    YXScoredAreas areas;
    areas.enclosed = {RJRect(0, 0, 2, 2)};
    areas.enclosedScores = {scoring(areas.enclosed[0])};
    areas.open = {RJRect(3, 0, U, 2)};
    areas.openScores = {{-1000, -1000, kYXLowestAreaScore}};
    ASSERT_EQ(areas.enclosedScores[0][0], -1000);
    std::vector<std::vector<YXLayoutSubComponent>> parts{
        {part(RJRect(0, 0, 40, 40))}, {part(RJRect(0, 0, 40, 40))}, {part(RJRect(5, 5, 30, 20))}};
    // A position set beforehand shows that a component without an area is left as it was and not
    // reset to the origin.
    parts[2][0].position = RJPoint(7, 7);
    YXPlacementInput input;
    input.cell = RJSize(20, 20);
    input.separation = 60;
    input.lockedNodes = {{}, {}, {}};
    const std::vector<YXPlacementEntry> order{{40, 40, 0}, {40, 40, 1}, {30, 20, 2}};
    const RJRect bounds = yxPlaceComponents(order, 3, parts, areas, scoring, input, RJRect(200, 0, 20, 20));
    EXPECT_EQ(parts[0][0].position, RJPoint(0, 0));
    // Placing the first component removed the enclosed area, so the second takes the open one at
    // cell column 3, which is 3 * 20 = 60.
    EXPECT_EQ(parts[1][0].position, RJPoint(60, 0));
    EXPECT_EQ(parts[2][0].position, RJPoint(7, 7));
    EXPECT_TRUE(areas.enclosed.empty());
    // The second component covers columns 3 and 4, so the open area now starts at 5 and stays
    // unbounded. Its score list has to shrink and grow with it.
    EXPECT_EQ(areas.open, (std::vector<RJRect>{RJRect(5, 0, U, 2)}));
    EXPECT_EQ(areas.openScores.size(), 1u);
    // The bounds start from the rectangle passed in, 200 to 220, and grow over the two placed
    // blocks, 0 to 40 and 60 to 100.
    EXPECT_EQ(bounds, RJRect(0, 0, 220, 40));
}

TEST(LockedLayoutPlacement, ReferenceIsTheFirstFixedObjectWidened)
{
    YXAreaScoring scoring;
    scoring.componentCount = 1;
    scoring.shapeSizes = {{RJSize(1, 1)}};
    YXScoredAreas areas;
    areas.open = {RJRect(0, 5, U, U)};
    areas.openScores = {{-5}};
    std::vector<std::vector<YXLayoutSubComponent>> parts{{part(RJRect(0, 0, 20, 20))}};
    YXPlacementInput input;
    input.cell = RJSize(20, 20);
    input.separation = 60;
    input.alignX = true;
    input.alignY = true;
    // With one node in the graph, fixed node 1 is the first entry of lockedRects, at 1 -
    // graphNodeCount = 0.
    input.graphNodeCount = 1;
    input.lockedNodes = {{1}};
    input.lockedRects = {RJRect(130, 40, 20, 20)};
    yxPlaceComponents({{20, 20, 0}}, 1, parts, areas, scoring, input, RJRect());
    // Reference (100, 10, 80, 80): its left edge lies inside the area, its top above it.
    EXPECT_EQ(parts[0][0].position, RJPoint(100, 100));
}

// ---- Rows ----

TEST(LockedLayoutRows, RowsBreakByTheirRule)
{
    // The first row starts at the bottom of the placed layout, y = 100, and the next one 20 lower.
    // In the first case a row is filled up to the placed width of 300: the third part still starts
    // at 250 and sticks out to 350, and only the fourth goes to a new row.
    struct Row
    {
        const char* label;
        RJRect placed;
        int paper;
        std::vector<int> widths;
        std::vector<RJPoint> positions;
    };
    const Row rows[] = {
        {"placed layout as wide as the paper",
         RJRect(0, 0, 300, 100),
         200,
         {100, 150, 100, 50},
         {{0, 100}, {100, 100}, {250, 100}, {0, 120}}},
        {"narrower than the paper: the previous single part decides",
         RJRect(0, 0, 100, 100),
         300,
         {120, 120, 120, 120},
         {{0, 100}, {120, 100}, {0, 120}, {120, 120}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::vector<std::vector<YXLayoutSubComponent>> parts;
        std::vector<YXPlacementEntry> order;
        for (size_t i = 0; i < row.widths.size(); ++i)
        {
            parts.push_back({part(RJRect(0, 0, row.widths[i], 20))});
            order.push_back({row.widths[i], 20, static_cast<int>(i)});
        }
        const YXRowsResult result =
            yxArrangeComponentRows(order, 0, 0, parts, row.placed, row.paper, false, {}, RJSize(20, 20));
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i][0].position, row.positions[i]) << i;
        EXPECT_FALSE(result.compactTarget);
    }
}

// The first component has two parts, so the next one stays in the row although 400 + 200 exceeds
// the paper's 300.
TEST(LockedLayoutRows, SeveralPartsBeforeNeverBreakANarrowRow)
{
    std::vector<std::vector<YXLayoutSubComponent>> parts{
        {part(RJRect(0, 0, 200, 20)), part(RJRect(0, 0, 200, 20))}, {part(RJRect(0, 0, 200, 20))}};
    const std::vector<YXPlacementEntry> order{{400, 40, 0}, {200, 20, 1}};
    const YXRowsResult result =
        yxArrangeComponentRows(order, 0, 0, parts, RJRect(0, 0, 100, 100), 300, false, {}, RJSize(20, 20));
    EXPECT_EQ(parts[1][0].position, RJPoint(400, 100));
    // The arrangement is measured from the real row of three parts side by side, 600 x 20, and not
    // from the entry's summed height of 40.
    EXPECT_EQ(result.arrangement, RJRect(0, 100, 600, 20));

    // Starting at index 2 leaves no entries. The result is an empty rectangle at the row start,
    // and asking for the compact move does no harm there.
    const YXRowsResult none =
        yxArrangeComponentRows(order, 2, 0, parts, RJRect(0, 0, 100, 100), 300, true, {}, RJSize(20, 20));
    EXPECT_EQ(none.arrangement, RJRect(0, 100, 0, 0));
}

// The metrics here fit 1.5 x + 0.5 y of the block's far corner. The block at (0, 100) ends at
// (200, 140): 300 + 70 = 370. From cell (1, 1) it would end at (220, 60): 330 + 30 = 360, which is
// nearer.
TEST(LockedLayoutRows, CompactMoveTakesTheFirstAreaThatBringsTheBlockNearer)
{
    EXPECT_EQ(yxObtainCompactMetric(RJPoint(200, 140)), 370);
    std::vector<std::vector<YXLayoutSubComponent>> parts{{part(RJRect(0, 0, 200, 40))}};
    YXScoredAreas areas;
    // Too far (metric 500), then nearer (360): chosen before the open area at the origin (320).
    areas.enclosed = {RJRect(0, 0, 2, 1), RJRect(5, 3, 10, 2), RJRect(1, 1, 10, 2)};
    areas.open = {RJRect(0, 0, U, U)};
    const YXRowsResult result = yxArrangeComponentRows({{200, 40, 0}}, 0, 0, parts, RJRect(0, 0, 100, 100),
                                                       842, true, areas, RJSize(20, 20));
    // The arrangement is still reported at its row position. The move comes back only as a target,
    // in units and not cells, (1 * 20, 1 * 20), for the caller to apply.
    EXPECT_EQ(result.arrangement, RJRect(0, 100, 200, 40));
    ASSERT_TRUE(result.compactTarget);
    EXPECT_EQ(*result.compactTarget, RJPoint(20, 20));
}
} // namespace

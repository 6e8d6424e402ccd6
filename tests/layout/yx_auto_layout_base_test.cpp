// What both layouts share: settings, grid and margin helpers, spreading lines that share a path, the
// state record, the line collection, the cluster tree node; and the packing fallback's grid.

#include "yx_test_diagram_objects.h"
#include "yx_test_layout_scene.h"

#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_auto_layout_simple.h>
#include <libyx/layout/yx_ogdf_cluster.h>
#include <libyx/lines/yx_diagram_connector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace
{
// Pins the helpers and records that the automatic layouts build on, mostly by comparing exact
// integer results. The static helpers are called directly with small inputs, while the tests of
// the state record and of packing create a layout on a diagram from a test host. The state test
// reads a mixed scene of layer, group, lines and connector back through the layout's own
// collection calls. The packing tests cover the normal packer as well as the grid that replaces it
// when it throws.
TEST(AutoLayoutBase, SeparationAndSubgraphRuns)
{
    // Spacings 1 to 7 listed here fit 40 + 20 * spacing, so 4 gives 120 and 7 gives 180. Values
    // outside that range, such as 0, 8 and -3, fall back to 60.
    const std::vector<std::pair<int, int>> separations = {{0, 60}, {1, 60}, {2, 80}, {4, 120}, {7, 180}, {8, 60},
                                                          {-3, 60}};
    for (const auto& [spacing, separation] : separations)
        EXPECT_EQ(YXAutoLayout::separationForSpacing(spacing), separation) << spacing;
    // Levels outside 1 to 5 get the same count as level 3, which is 50.
    const std::vector<std::pair<int, int>> runs = {{0, 50}, {1, 1}, {2, 10}, {3, 50}, {4, 200}, {5, 1000}, {6, 50}};
    for (const auto& [level, count] : runs)
        EXPECT_EQ(YXAutoLayout::subgraphRunsForLevel(level), count) << level;

    YXTestHost host;
    YXAutoLayoutSimple layout(host.createDiagram());
    // The qualified name runs the base class's own autoLayout, which turns the raw arguments into
    // stored settings: spacing 3 becomes separation 100 and level 5 becomes 1000 runs.
    EXPECT_TRUE(layout.YXAutoLayout::autoLayout(false, false, 3, 5, false));
    EXPECT_EQ(layout.getSeparation(), 100);
    EXPECT_EQ(layout.getSubgraphRuns(), 1000);
}

TEST(AutoLayoutBase, MarginAndGrid)
{
    // Each coordinate is raised to at least 10 on its own: -5 becomes 10 while 30 stays.
    EXPECT_EQ(YXAutoLayout::obtainPointInsideMargin(RJPoint(-5, 30)), RJPoint(10, 30));
    EXPECT_EQ(YXAutoLayout::obtainPointInsideMargin(RJPoint(10, 10)), RJPoint(10, 10));
    EXPECT_EQ(YXAutoLayout::obtainSizeRoundedUpToGrid(RJSize(95, 100)), RJSize(100, 100));
    // Zero is already a multiple of 10 and stays, while 1 goes up to a full grid step.
    EXPECT_EQ(YXAutoLayout::obtainSizeRoundedUpToGrid(RJSize(0, 1)), RJSize(0, 10));
    EXPECT_EQ(YXAutoLayout::obtainSizeRoundedUpToGrid(RJSize(151, 72)), RJSize(160, 80));
}

TEST(AutoLayoutBase, SpreadingLinesThatShareAPath)
{
    struct Case
    {
        const char* label;
        std::vector<RJPoint> path;
        int count;
        int index;
        std::vector<RJPoint> expected;
    };
    const std::vector<RJPoint> vertical = {RJPoint(100, 0), RJPoint(100, 100)};
    const std::vector<RJPoint> horizontal = {RJPoint(0, 50), RJPoint(100, 50)};
    const std::vector<RJPoint> bent = {RJPoint(0, 0), RJPoint(100, 0), RJPoint(100, 100)};
    // The gap between neighbours fits 60 / count, centred on the path: 30 for two lines, 20 for
    // three, 15 for four. With four, index 1 is offset by 7.5 and index 3 by -22.5; the fractions
    // are dropped, giving 50 + 7 = 57 and 50 - 22 = 28. On the bent path index 0 takes x = 85 on
    // the vertical leg, although a lone vertical path puts it at 115, so the lines stay parallel
    // round the corner instead of crossing.
    const std::vector<Case> cases = {
        {"one line keeps its path", bent, 1, 0, bent},
        {"a single point is kept", {RJPoint(5, 5)}, 3, 0, {RJPoint(5, 5)}},
        {"two lines, first", vertical, 2, 0, {RJPoint(115, 0), RJPoint(115, 100)}},
        {"two lines, second", vertical, 2, 1, {RJPoint(85, 0), RJPoint(85, 100)}},
        {"three lines, first", horizontal, 3, 0, {RJPoint(0, 70), RJPoint(100, 70)}},
        {"three lines, middle", horizontal, 3, 1, horizontal},
        {"three lines, last", horizontal, 3, 2, {RJPoint(0, 30), RJPoint(100, 30)}},
        {"four lines, second", horizontal, 4, 1, {RJPoint(0, 57), RJPoint(100, 57)}},
        {"four lines, fourth", horizontal, 4, 3, {RJPoint(0, 28), RJPoint(100, 28)}},
        {"a bend, inner line", bent, 2, 0, {RJPoint(0, 15), RJPoint(85, 15), RJPoint(85, 100)}},
        {"a bend, outer line", bent, 2, 1, {RJPoint(0, -15), RJPoint(115, -15), RJPoint(115, 100)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The marker point shows that the function appends and does not clear the list.
        std::vector<RJPoint> result = {RJPoint(-1, -1)};
        YXAutoLayout::obtainSpreadLinePoints(c.path, c.count, c.index, result);
        std::vector<RJPoint> expected = {RJPoint(-1, -1)};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(result, expected) << "appended after what the list held";
    }
}

TEST(AutoLayoutBase, TheStateRecordsTopLevelObjectsAndTheMembersOfLayersAndGroups)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXDiagram* diagram = scene.m_diagram;
    YXDiagramTable* inLayer = scene.table("inLayer", RJRect(120, 320, 100, 60));
    YXDiagramLayer* layer = scene.layer("layer", RJRect(100, 300, 300, 200), {inLayer});
    YXDiagramTable* g1 = scene.table("g1", RJRect(500, 20, 100, 60));
    YXDiagramTable* g2 = scene.table("g2", RJRect(650, 20, 100, 60));
    YXDiagramLine* inGroup = scene.freeLine("inGroup", RJPoint(520, 100), RJPoint(700, 100));
    YXDiagramGroup* group = scene.group("group", {g1, g2, inGroup});
    YXDiagramLine* plain = scene.freeLine("plain", RJPoint(10, 500), RJPoint(90, 540));
    auto* connector = yxTestAdopt(diagram, new YXDiagramConnector(YXDiagramObjectType::Connector, 67), "connector",
                                  RJRect(0, 0, 1, 1));
    // Vertices are stored in the connector's own coordinates, so the diagram points are converted
    // first. The record below must translate them back to (20, 600).
    connector->assignVertices(connector->getObjectPointsByGlobalPoints(std::vector<RJPoint>{RJPoint(20, 600), RJPoint(200, 650)}, false),
                              false);
    connector->m_vertexMode = YXConnectorVertexMode::FixControl;
    connector->m_startAxis = YXAxis::Vertical;

    YXAutoLayoutSimple layout(diagram);
    YXDiagramSizeInfo size;
    std::vector<YXDiagramObjectSetRectInfo> rects;
    std::vector<YXDiagramLineSetVerticesInfo> lines;
    layout.obtainDiagramAndObjectInfo(size, rects, lines);
    EXPECT_EQ(size.rect, diagram->getRect());
    EXPECT_EQ(size.pages, RJSize(1, 1));

    // Lines are left out of this list even when they sit in a group: inGroup appears only among
    // the line records.
    std::vector<YXDiagramObject*> recorded;
    for (const auto& record : rects)
        recorded.push_back(record.object);
    // Front-most first; each container's members right after it.
    EXPECT_EQ(recorded, (std::vector<YXDiagramObject*>{group, g1, g2, layer, inLayer}));
    // The layer starts at (100, 300) and the table at (120, 320), which leaves (20, 20).
    EXPECT_EQ(rects[4].rect, RJRect(20, 20, 100, 60)) << "in the layer's coordinates";
    EXPECT_EQ(rects[4].container, layer);
    EXPECT_EQ(rects[1].rect, g1->getRect()) << "in the group's coordinates";
    // A group member names the diagram as its container, not the group, whereas a layer member
    // names its layer.
    EXPECT_EQ(rects[1].container, diagram);
    EXPECT_EQ(rects[0].container, diagram);
    EXPECT_EQ(rects[0].other, nullptr);
    EXPECT_FALSE(rects[0].flag);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].line, connector);
    EXPECT_EQ(lines[0].vertices.front(), RJPoint(20, 600)) << "in diagram coordinates";
    EXPECT_EQ(lines[0].startAxis, static_cast<int>(YXAxis::Vertical));
    EXPECT_EQ(lines[0].vertexMode, static_cast<int>(YXConnectorVertexMode::FixControl));
    EXPECT_EQ(lines[1].line, plain);
    EXPECT_EQ(lines[1].vertices, (std::vector<RJPoint>{RJPoint(10, 500), RJPoint(90, 540)}));
    // A line that is not a connector has no axis or vertex mode to save, so both are recorded as
    // 0.
    EXPECT_EQ(lines[1].startAxis, 0);
    EXPECT_EQ(lines[1].vertexMode, 0);
    EXPECT_EQ(lines[2].line, inGroup);
    EXPECT_EQ(lines[2].vertices, (std::vector<RJPoint>{RJPoint(520, 100), RJPoint(700, 100)}));

    // Every line, also inside groups and layers, depth first.
    std::vector<YXDiagramObject*> all;
    layout.collectAllLines(nullptr, all);
    EXPECT_EQ(all, (std::vector<YXDiagramObject*>{connector, plain, inGroup}));
}

TEST(AutoLayoutBase, ClearingAClusterFreesItsWholeSubtree)
{
    // The root lives on the stack and its descendants on the heap. Two levels are needed to show
    // that clear() goes past the direct children.
    YXOGDFCluster root;
    root.m_id = 0;
    auto* child = new YXOGDFCluster();
    child->m_id = 1;
    child->m_children.push_back(new YXOGDFCluster());
    root.m_children.push_back(child);
    root.m_objects.push_back(nullptr);
    root.clear();
    EXPECT_EQ(root.m_id, -1);
    EXPECT_TRUE(root.m_children.empty());
    EXPECT_TRUE(root.m_objects.empty());
    EXPECT_EQ(root.m_object, nullptr);
    // The sanitizer build reports the subtree if it leaked.
}

// A simple layout whose packer always throws.
class ThrowingPackerLayout : public YXAutoLayoutSimple
{
public:
    using YXAutoLayoutSimple::YXAutoLayoutSimple;

protected:
    // Forces packNodeRects onto its fallback; the exception must not reach the caller.
    void callPacker(std::vector<RJRect>&, double) override { throw std::runtime_error("packer"); }
};

TEST(AutoLayoutSimplePacking, AThrowingPackerLeavesAGridOfCeilSqrtColumns)
{
    YXTestHost host;
    ThrowingPackerLayout layout(host.createDiagram());
    // Five boxes give ceil(sqrt(5)) = 3 columns. The first row advances by width, x = 0, 30, 80,
    // and the second starts at y = 60, below the tallest box. The initial offsets of 9 are
    // overwritten.
    std::vector<RJRect> rects = {RJRect(9, 9, 30, 40), RJRect(9, 9, 50, 20), RJRect(9, 9, 10, 60),
                                 RJRect(9, 9, 20, 10), RJRect(9, 9, 40, 30)};
    EXPECT_TRUE(layout.packNodeRects(rects, 1.0));
    const std::vector<RJRect> expected = {RJRect(0, 0, 30, 40), RJRect(30, 0, 50, 20), RJRect(80, 0, 10, 60),
                                          RJRect(0, 60, 20, 10), RJRect(20, 60, 40, 30)};
    EXPECT_EQ(rects, expected);

    // An empty list counts as success, with the throwing packer too.
    std::vector<RJRect> none;
    EXPECT_TRUE(layout.packNodeRects(none, 1.0));
}

TEST(AutoLayoutSimplePacking, GridRowsStartBelowTheTallestSoFar)
{
    std::vector<RJRect> rects;
    for (int height : {50, 10, 20, 20, 5})
        rects.emplace_back(0, 0, 10, height);
    // The row step is the greatest height seen so far and is not reset for each row. The second
    // row is only 20 high, yet the third starts at 50 + 50 = 100, not 70.
    YXAutoLayoutSimple::arrangeRectsInGrid(rects, 5, 2);
    std::vector<int> ys;
    for (const RJRect& rect : rects)
        ys.push_back(rect.y);
    EXPECT_EQ(ys, (std::vector<int>{0, 0, 50, 50, 100}));
    EXPECT_EQ(rects[1].x, 10);
}

TEST(AutoLayoutSimplePacking, ThePackerKeepsBoxesApartAndEachAtItsOwnOffset)
{
    YXTestHost host;
    YXAutoLayoutSimple layout(host.createDiagram());
    std::vector<RJRect> rects;
    for (int i = 0; i < 12; ++i)
        rects.emplace_back(0, 0, 40 + 10 * i, 100 - 5 * i);
    const std::vector<RJRect> sizes = rects;
    layout.packNodeRects(rects, 1.0);
    for (size_t i = 0; i < rects.size(); ++i)
    {
        EXPECT_EQ(rects[i].getSize(), sizes[i].getSize());
        EXPECT_GE(rects[i].x, 0);
        EXPECT_GE(rects[i].y, 0);
        // Each pair is compared once. Shrinking one box by a unit per side lets neighbours share
        // an edge without counting as an overlap.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(rjIntersectsRect(rjInflateRect(rects[i], -1, -1), rects[j])) << i << " and " << j;
    }
}
} // namespace

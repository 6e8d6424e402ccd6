// The planning of a write-back around fixed objects on real input: the range of fixed-line edges as the
// fixed-object graph records it, and what the components make of it.

#include "yx_test_layout_scene.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/layout/yx_auto_layout_locked.h>
#include <libyx/layout/yx_auto_layout_planarization.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// A plain line (not a connector) to an outside object adds no edge to the fixed-object graph; listed
// before the fixed connector's edge is looked for, it must not push that edge out of its range.
TEST(LockedLayoutInput, OutsideLineWithoutEdgeBeforeALockedLineKeepsItsAnchor)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXDiagramTable* free = scene.table("free", RJRect(20, 20, 100, 60));
    YXDiagramTable* first = scene.table("first", RJRect(300, 20, 100, 60));
    YXDiagramTable* second = scene.table("second", RJRect(600, 20, 100, 60));
    scene.lock(first);
    scene.lock(second);
    scene.lock(scene.connector("fixed link", first, second));
    scene.connector("plain", free, first)->m_asConnector = false;

    YXAutoLayoutPlanarization layout(scene.m_diagram);
    layout.collectLayoutObjects();
    bool hasClusters = false;
    ASSERT_TRUE(layout.setOGDFInput(hasClusters));
    ASSERT_EQ(layout.getOutsideLines().size(), 1u);
    const std::vector<std::pair<int, int>> lockedEdges = layout.ogdfLockedGraphEdges();
    ASSERT_EQ(lockedEdges.size(), 1u);
    const int graphEdges = static_cast<int>(layout.ogdfEdges().size());
    EXPECT_EQ(layout.getLockedLineEdgeRange(), std::make_pair(graphEdges, graphEdges + 1));

    YXLockedLayoutPlan plan;
    layout.planLockedLayout(false, plan);
    const YXLockedComponents& components = plan.components;
    const int anchor = components.componentOf[lockedEdges[0].first];
    // Both fixed tables, then the fixed connector's edge.
    EXPECT_EQ(components.anchoredComponents, (std::vector<int>{anchor, anchor, anchor}));
    EXPECT_EQ(components.componentKinds[anchor], YXLayoutComponentKind::Anchored);
}

// The cell grid of a fixed table far from the origin: the cell-size product does not overflow and the
// grid stays small.
TEST(LockedLayoutInput, LockedTableAt60000KeepsTheCellSizeProductIn64Bits)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    scene.m_diagram->setPagesSize(RJSize(100, 100));
    scene.m_diagram->setRectByPaperAndPages();
    YXDiagramTable* far = scene.table("far", RJRect(60000, 60000, 100, 60));
    scene.lock(far);
    scene.table("free", RJRect(20, 20, 100, 60));

    YXAutoLayoutPlanarization layout(scene.m_diagram);
    layout.collectLayoutObjects();
    bool hasClusters = false;
    ASSERT_TRUE(layout.setOGDFInput(hasClusters));
    ASSERT_EQ(layout.getLockedObjects().size(), 1u);
    YXLockedLayoutPlan plan;
    layout.planLockedLayout(false, plan);
    EXPECT_GE(layout.getGridSize().width, 1000);
    EXPECT_EQ(layout.getGridSize().width, layout.getGridSize().height);
}
} // namespace

// The planarization layout's failures and odd inputs as a host meets them: OGDF throwing in a layer
// run, a result larger than the diagram, and diagrams that are empty, tiny, disconnected, made only of
// self-relations, or beyond the size the planarization attempts.

#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_auto_layout_planarization.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Kinds = std::vector<YXAutoLayoutKind>;
using Messages = std::vector<std::pair<std::string, std::string>>;
constexpr YXAutoLayoutKind kPlanar = YXAutoLayoutKind::Planarization;
constexpr YXAutoLayoutKind kSimple = YXAutoLayoutKind::Simple;

/// A planarization whose OGDF call throws on the given call (1 = the first).
class ThrowingPlanarization : public YXAutoLayoutPlanarization
{
public:
    // The counter is taken by reference because it belongs to the test's Host: the test reads it
    // after the layout object is gone, so the Host must outlive the layout.
    ThrowingPlanarization(YXDiagram* diagram, int throwAt, int& calls)
        : YXAutoLayoutPlanarization(diagram), m_throwAt(throwAt), m_calls(calls)
    {
    }
    void callOGDFLayout() override
    {
        // The count goes up before the comparison, so the throwing call is counted too: with
        // throwAt 2, the first call runs normally and the second leaves the counter at 2. The
        // thrown int is not derived from std::exception, so a handler for that type alone would
        // miss it.
        if (++m_calls == m_throwAt)
            throw 42;
        YXAutoLayoutPlanarization::callOGDFLayout();
    }

private:
    int m_throwAt;
    int& m_calls;
};

/// A host with automatic layout on whose factory records the kinds asked for.
struct Host
{
    // The scene is built from the host, so the host has to be declared first.
    YXTestHost host;
    YXTestLayoutScene scene{host};
    Kinds kinds;
    int calls = 0;
    // Zero means no throwing: the factory then creates the ordinary planarization.
    int throwAt = 0;

    Host()
    {
        // The factory captures this, so it writes to the Host's own fields whenever the diagram
        // asks for a layout. A Host therefore has to stay where it was built; a copy or move would
        // leave the factory pointing at the old one.
        scene.m_diagram->setAutoLayoutFactory(
            [this](YXDiagram* diagram, YXAutoLayoutKind kind) -> std::unique_ptr<YXAutoLayout>
            {
                // Recorded before the choice below, so a throwing planarization appears as kPlanar
                // like an ordinary one, and a fallback shows up as a second entry, kSimple.
                kinds.push_back(kind);
                // throwAt is read when the layout is asked for, not when the Host is built, so a
                // test may set it after drawing its scene. The simple layout is left as it is,
                // which lets the fallback finish.
                if (kind == kPlanar && throwAt > 0)
                    return std::make_unique<ThrowingPlanarization>(diagram, throwAt, calls);
                return yxCreateAutoLayout(diagram, kind);
            });
    }
    bool layout(bool resize = false, int level = 3)
    {
        return yx_diagramAutoLayout(scene.m_diagram, resize, false, 1, level);
    }
    const Messages& messages() const { return scene.m_delegate->m_messages; }
    std::vector<std::string> steps() const { return scene.m_delegate->stepNames(); }
};

} // namespace

TEST(PlanarizationFailures, AThrowInTheSecondOfThreeLayerRunsIsReportedOnceAndUndoneToTheOriginal)
{
    Host h;
    std::vector<YXDiagramTable*> selected;
    for (int i = 0; i < 3; ++i)
    {
        // The layers start at x 40, 340 and 640 and are 240 wide, which leaves 60 between them.
        // Each table starts 20 inside its layer and ends well before the layer's right side.
        const int x = 40 + i * 300;
        YXDiagramTable* first = h.scene.table("a" + std::to_string(i), RJRect(x + 20, 60, 100, 60));
        YXDiagramTable* second = h.scene.table("b" + std::to_string(i), RJRect(x + 20, 200, 100, 60));
        h.scene.relation(first, second);
        h.scene.layer("layer" + std::to_string(i), RJRect(x, 40, 240, 300), {first, second});
        selected.push_back(first);
        selected.push_back(second);
    }
    for (YXDiagramTable* table : selected)
        h.scene.m_diagram->selectDiagramObject(table, false, true, false);
    // Taken after the selection and before the layout, so the comparison after undo covers the
    // drawn scene and nothing of its construction.
    const std::string before = h.scene.m_diagram->obtainJsonString();
    h.throwAt = 2;

    ASSERT_TRUE(h.layout());
    // The first layer's run brings the counter to 1 and the second's to 2, where it throws; a run
    // of the third layer would have made it 3.
    EXPECT_EQ(h.calls, 2) << "the third layer and the whole-diagram run are skipped";
    EXPECT_EQ(h.messages(), (Messages{{"KPAutoLayoutError", "Auto layout error"}}));
    EXPECT_EQ(h.kinds, (Kinds{kPlanar, kSimple}));
    // The failed attempt and the fallback together leave one undo step. That is why a single undo
    // can bring back the original text, including whatever the first layer's run had changed.
    ASSERT_EQ(h.steps(), std::vector<std::string>{"Auto Layout"});
    ASSERT_TRUE(h.scene.m_delegate->undo());
    EXPECT_EQ(h.scene.m_diagram->obtainJsonString(), before);
}

TEST(PlanarizationFailures, AResultLargerThanTheDiagramFallsBackUnlessThePagesMayGrow)
{
    for (const bool resize : {false, true})
    {
        SCOPED_TRACE(resize ? "resize on" : "resize off");
        Host h;
        // Four boxes as large as half a page in a ring: no arrangement fits one A4 page.
        std::vector<YXDiagramTable*> tables;
        for (int i = 0; i < 4; ++i)
            tables.push_back(
                h.scene.table("t" + std::to_string(i), RJRect(20 + i * 10, 20 + i * 10, 500, 400)));
        // The modulo closes the ring: 0 to 1, 1 to 2, 2 to 3, and 3 back to 0.
        for (int i = 0; i < 4; ++i)
            h.scene.relation(tables[i], tables[(i + 1) % 4]);

        ASSERT_TRUE(h.layout(resize));
        ASSERT_EQ(h.steps(), std::vector<std::string>{"Auto Layout"});
        if (!resize)
        {
            EXPECT_EQ(h.messages(), (Messages{{"KPAutoLayoutDimensionTooLarge",
                                               "The diagram is not large enough to hold all objects."}}));
            EXPECT_EQ(h.kinds, (Kinds{kPlanar, kSimple}));
            continue;
        }
        EXPECT_TRUE(h.messages().empty());
        EXPECT_EQ(h.kinds, (Kinds{kPlanar}));
        // Read after the layout, because with resize on the pages may have grown; the old
        // rectangle would be the wrong bound for the tables.
        const RJRect diagram = h.scene.m_diagram->getRect();
        for (YXDiagramTable* table : tables)
            EXPECT_TRUE(rjContainsRect(diagram, yxTestGlobalRect(table))) << table->getName();
        // The page counts across and down are multiplied, so growth in either direction passes:
        // two pages side by side give 2 * 1 = 2.
        EXPECT_GT(h.scene.m_diagram->getPagesSize().width * h.scene.m_diagram->getPagesSize().height, 1);
    }
}

TEST(PlanarizationBadInput, EmptyAndTinyDiagramsAreLaidOutByThePlanarization)
{
    {
        SCOPED_TRACE("empty");
        Host h;
        ASSERT_TRUE(h.layout());
        EXPECT_EQ(h.kinds, (Kinds{kPlanar}));
        EXPECT_EQ(h.steps(), std::vector<std::string>{"Auto Layout"});
        EXPECT_TRUE(h.messages().empty());
    }
    {
        SCOPED_TRACE("one table");
        Host h;
        YXDiagramTable* table = h.scene.table("t", RJRect(0, 0, 120, 80));
        ASSERT_TRUE(h.layout());
        EXPECT_EQ(h.kinds, (Kinds{kPlanar}));
        // The table starts at (0, 0), so these bounds show that the layout moved it at least 10
        // away from the left and top edges, while its size stays as drawn.
        EXPECT_GE(table->getRect().x, 10);
        EXPECT_GE(table->getRect().y, 10);
        EXPECT_EQ(table->getRect().getSize(), RJSize(120, 80));
    }
}

TEST(PlanarizationBadInput, TwoDisconnectedPairsAtLevelFourArePackedFromTheSeedCorner)
{
    Host h;
    YXDiagramTable* a = h.scene.table("a", RJRect(40, 40, 120, 80));
    YXDiagramTable* b = h.scene.table("b", RJRect(40, 400, 120, 80));
    YXDiagramTable* c = h.scene.table("c", RJRect(600, 40, 120, 80));
    YXDiagramTable* d = h.scene.table("d", RJRect(600, 400, 120, 80));
    h.scene.relation(a, b);
    h.scene.relation(c, d);
    ASSERT_TRUE(h.layout(false, 4));
    EXPECT_EQ(h.kinds, (Kinds{kPlanar}));
    // Separation 60: each component's rectangle is its boxes widened by 30, and the seed's lands at
    // (40, 40), so its top-left box is at (70, 70).
    auto corner = [](YXDiagramTable* p, YXDiagramTable* q)
    {
        // The smallest x and the smallest y may come from different boxes; together they give the
        // corner of the pair's common rectangle, whichever table the layout put on top or to the
        // left.
        return RJPoint(std::min(yxTestGlobalRect(p).x, yxTestGlobalRect(q).x),
                       std::min(yxTestGlobalRect(p).y, yxTestGlobalRect(q).y));
    };
    const RJPoint first = corner(a, b);
    const RJPoint second = corner(c, d);
    // Which pair serves as the seed is left open, so either one may be at the corner.
    EXPECT_TRUE(first == RJPoint(70, 70) || second == RJPoint(70, 70))
        << first.x << "," << first.y << " and " << second.x << "," << second.y;
    // Widening by 29 rather than 30 avoids a dispute about touching edges: boxes exactly 60 apart
    // end up 2 apart, while boxes closer than 58 in both directions overlap and fail.
    for (YXDiagramTable* p : {a, b})
        for (YXDiagramTable* q : {c, d})
            EXPECT_FALSE(rjIntersectsRect(rjInflateRect(yxTestGlobalRect(p), 29, 29),
                                          rjInflateRect(yxTestGlobalRect(q), 29, 29)))
                << p->getName() << " and " << q->getName() << " keep the separation";
}

TEST(PlanarizationBadInput, OnlySelfRelationsKeepTheirLoopsAtTheirTables)
{
    Host h;
    YXDiagramTable* table = h.scene.table("t", RJRect(300, 200, 120, 80));
    YXDiagramTable* other = h.scene.table("u", RJRect(600, 200, 100, 60));
    YXDiagramLine* loop = h.scene.relation(table, table);
    YXDiagramLine* second = h.scene.relation(table, table);
    YXDiagramLine* lone = h.scene.relation(other, other);
    ASSERT_TRUE(h.layout());
    EXPECT_EQ(h.kinds, (Kinds{kPlanar}));
    // The loops leave the right side and come back on the bottom, around the table's new corner; two loops
    // on one table take the sizes 10 and 20 (in either order).
    const int first = yxTestCornerLoopSize(loop, table);
    const int next = yxTestCornerLoopSize(second, table);
    EXPECT_EQ(std::min(first, next), 10);
    EXPECT_EQ(std::max(first, next), 20);
    // Loop sizes are counted per table: this one gets 10 although two loops exist on the other
    // table.
    EXPECT_EQ(yxTestCornerLoopSize(lone, other), 10);
}

TEST(PlanarizationBadInput, ADiagramBeyondTheLimitsIsNotAttemptedAndNothingIsWritten)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXTestSchemaOptions options;
    // Without relations: routing thousands of them when the scene is built is what would take long.
    options.tables = 2000;
    options.components = 2000;
    const YXTestSchema schema = yxTestGenerateSchema(scene, options);
    std::vector<RJRect> before;
    for (YXDiagramTable* table : schema.tables)
        before.push_back(table->getRect());

    // The layout is called directly, not through the diagram's factory, so its refusal is visible
    // as the return value and no simple layout follows to move the tables.
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    EXPECT_FALSE(layout.autoLayout(false, true, 1, 3, false));
    int boxes = 0;
    int lines = 0;
    // With 0 lines counted, the number of boxes alone explains the refusal.
    layout.countLayoutSize(boxes, lines);
    EXPECT_EQ(boxes, 2000);
    EXPECT_EQ(lines, 0);
    // An ASSERT ends the test at the first changed table instead of reporting up to 2000 of them.
    for (size_t i = 0; i < schema.tables.size(); ++i)
        ASSERT_EQ(schema.tables[i]->getRect(), before[i]) << "nothing is written, not even the size reset";
    EXPECT_TRUE(scene.m_delegate->m_messages.empty()) << "silently, as when the planarization is not allowed";
}

TEST(PlanarizationBadInput, TheLimitsCountGroupsAsOneBoxLayersByTheirMembersAndAttachedLines)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    std::vector<YXDiagramObject*> inLayer;
    // Two places are left free for the group and the last table: max - 2 tables, plus 1 for the
    // group with its two members, plus 1, is exactly the limit. The layer adds nothing itself.
    // Tables stand 20 to a row, so i = 21 lands at (170, 120).
    for (int i = 0; i < kPlanarizationMaxBoxes - 2; ++i)
        inLayer.push_back(
            scene.table("t" + std::to_string(i), RJRect(20 + i % 20 * 150, 20 + i / 20 * 100, 100, 60)));
    YXDiagramTable* g1 = scene.table("g1", RJRect(3200, 20, 100, 60));
    YXDiagramTable* g2 = scene.table("g2", RJRect(3200, 120, 100, 60));
    scene.group("group", {g1, g2});
    scene.layer("layer", RJRect(0, 0, 3100, 1600), inLayer);
    scene.table("last", RJRect(3400, 20, 100, 60));
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    EXPECT_TRUE(layout.prepareLayout(false, 1, 3, false)) << "exactly at the limit";
    int boxes = 0;
    int lines = 0;
    layout.countLayoutSize(boxes, lines);
    EXPECT_EQ(boxes, kPlanarizationMaxBoxes);
    // This table makes the count limit + 1. The same layout object is prepared again, so the
    // refusal also shows that the count is taken anew on each preparation.
    scene.table("one more", RJRect(3600, 20, 100, 60));
    EXPECT_FALSE(layout.prepareLayout(false, 1, 3, false));
}

TEST(PlanarizationBadInput, TheLineLimitCountsLinesAttachedAtBothEnds)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXDiagramTable* a = scene.table("a", RJRect(20, 20, 100, 60));
    YXDiagramTable* b = scene.table("b", RJRect(400, 20, 100, 60));
    // All of these join the same two tables, so the limit is on lines, not on connected pairs.
    for (int i = 0; i < kPlanarizationMaxLines; ++i)
        scene.relation(a, b);
    scene.freeLine("free", RJPoint(20, 300), RJPoint(300, 300));
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    EXPECT_TRUE(layout.prepareLayout(false, 1, 3, false))
        << "exactly at the limit; a free line does not count";
    // A line in the other direction counts as well and brings the total to limit + 1.
    scene.relation(b, a);
    EXPECT_FALSE(layout.prepareLayout(false, 1, 3, false));
}

/*
 * Checks how selected objects are aligned to the edges or centre of their union and how they are
 * spaced along an axis. The formulas come from two item tables, whose functions are passed to the
 * diagram's align and distribute methods. Most tests place objects on a row, run one command, then
 * compare x positions and undo steps, with JSON snapshots to prove that undo is exact. Locked
 * objects, ties, small selections and members of a layer are the special cases.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Xs = std::vector<int>;

// Offers a shared diagram plus static helpers that take a diagram, for tests that need a new host
// for each table row.
class DiagramAlignTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    // Initialised from m_host, so it must stay declared after it.
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

    // Objects of the given x and width on one row (well inside the content area), all selected.
    static std::vector<YXDiagramObject*> row(YXDiagram* diagram, const Xs& xs, const Xs& widths)
    {
        // xs and widths need the same length. Each object sits 10 lower than the one before it, so
        // only x is under the test's control.
        std::vector<YXDiagramObject*> objects;
        for (size_t i = 0; i < xs.size(); ++i)
            objects.push_back(
                yxTestAddObject(diagram, "o" + std::to_string(i), RJRect(xs[i], 100 + 10 * int(i), widths[i], 20)));
        diagram->selectDiagramObjects(objects, true, true);
        return objects;
    }
    std::vector<YXDiagramObject*> row(const Xs& xs, const Xs& widths) { return row(m_diagram, xs, widths); }
    // Positions are listed in the order of the given objects, not from left to right, so expected
    // values follow creation order even after sorting.
    static Xs xsOf(const std::vector<YXDiagramObject*>& objects)
    {
        Xs xs;
        for (YXDiagramObject* object : objects)
            xs.push_back(object->getGlobalRect(false).x);
        return xs;
    }
    // An unknown title throws, so a misspelt one fails the test instead of aligning with the wrong
    // formula.
    static const YXAlignmentItem& alignment(const char* title)
    {
        for (const YXAlignmentItem& item : yxObtainAlignmentItems())
            if (std::strcmp(item.title, title) == 0)
                return item;
        throw std::runtime_error(title);
    }
    static void distributeHorizontally(YXDiagram* diagram)
    {
        // Entry 0 is the horizontal axis, which the item table test confirms.
        const YXDistributionItem& axis = yxObtainDistributionItems()[0];
        diagram->distributeSelectedObjects(axis.coordinate, axis.extent, axis.replace);
    }
};
} // namespace

TEST(AlignmentItems, TheMenusItemsInTheirOrderAndFormulas)
{
    const RJRect o(40, 50, 30, 20);
    const RJRect u(10, 20, 100, 80);
    struct Row
    {
        const char* title;
        RJPoint origin;
    };
    // With o 30 wide and 20 high inside u: center is 10 + (100 - 30) / 2 = 45, right is 10 + 100 -
    // 30 = 80, middle is 20 + (80 - 20) / 2 = 50 and bottom is 20 + 80 - 20 = 80. The other
    // coordinate keeps o's own value.
    const Row rows[] = {
        {"Align Left", RJPoint(10, 50)},   {"Align Center", RJPoint(45, 50)}, {"Align Right", RJPoint(80, 50)},
        {"Align Top", RJPoint(40, 20)},    {"Align Middle", RJPoint(40, 50)}, {"Align Bottom", RJPoint(40, 80)},
    };
    const auto& items = yxObtainAlignmentItems();
    // The loop counts the items and uses the same index for rows, so rows needs one entry for each
    // item, in the same order.
    for (size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE(rows[i].title);
        EXPECT_STREQ(items[i].title, rows[i].title);
        EXPECT_EQ(items[i].origin(o, u), rows[i].origin);
    }
    const auto& axes = yxObtainDistributionItems();
    EXPECT_STREQ(axes[0].title, "Horizontal");
    EXPECT_EQ(axes[0].coordinate(RJPoint(3, 4)), 3);
    EXPECT_EQ(axes[0].extent(RJSize(5, 6)), 5);
    // Replacing sets the coordinate of its own axis and keeps the other: (3, 4) with 9 becomes (9,
    // 4) here and (3, 9) for the vertical axis.
    EXPECT_EQ(axes[0].replace(RJPoint(3, 4), 9), RJPoint(9, 4));
    EXPECT_STREQ(axes[1].title, "Vertical");
    EXPECT_EQ(axes[1].coordinate(RJPoint(3, 4)), 4);
    EXPECT_EQ(axes[1].extent(RJSize(5, 6)), 6);
    EXPECT_EQ(axes[1].replace(RJPoint(3, 4), 9), RJPoint(3, 9));
}

TEST_F(DiagramAlignTest, AlignmentsMoveEveryMovableObjectAndUndoExactly)
{
    struct Row
    {
        const char* title;
        Xs after;
    };
    // x = 110, 140, 170 with widths 20, 30, 10: the union runs from 110 to 180.
    const Row rows[] = {
        {"Align Left", {110, 110, 110}},
        {"Align Right", {160, 150, 170}},
        {"Align Center", {135, 130, 140}},
    };
    const std::vector<YXDiagramObject*> objects = row({110, 140, 170}, {20, 30, 10});
    const std::string jsonBefore = m_diagram->obtainJsonString();
    for (const Row& item : rows)
    {
        SCOPED_TRACE(item.title);
        const size_t steps = delegate()->m_steps.size();
        m_diagram->alignSelectedObjects(alignment(item.title).origin);
        EXPECT_EQ(xsOf(objects), item.after);
        // Moving three objects makes a single step, and its only subject is the diagram because
        // they are its direct children.
        ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
        EXPECT_EQ(delegate()->m_steps.back().name, "Align Selected Objects");
        EXPECT_EQ(delegate()->m_steps.back().subjects, (std::unordered_set<void*>{m_diagram}));
        const std::string jsonAfter = m_diagram->obtainJsonString();
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(m_diagram->obtainJsonString(), jsonAfter);
        // Leaves the objects at their starting positions, which the next row and the one JSON
        // snapshot taken before the loop rely on.
        ASSERT_TRUE(delegate()->undo());
    }
}

TEST_F(DiagramAlignTest, DistributionSpacesEdgesOrCentresWithTruncatedHalves)
{
    struct Row
    {
        const char* label;
        Xs xs;
        Xs widths;
        Xs after;
    };
    // The outer objects stay put. In the first row the span from 100 to 210 less 30 of widths
    // leaves 80, so two gaps of 40 put the middle one at 110 + 40 = 150. In the second 81 is left,
    // split into 41 and 40. In the third the widths add up to 300 in a span of 140, so the centres
    // 150 and 190 are used instead, and the middle centre at 170 means x = 120.
    const Row rows[] = {
        {"even gaps of 40", {100, 115, 200}, {10, 10, 10}, {100, 150, 200}},
        {"the first gap takes the rest", {100, 120, 201}, {10, 10, 10}, {100, 151, 201}},
        {"overlapping objects space their centres", {100, 110, 140}, {100, 100, 100}, {100, 120, 140}},
        {"sorted by position first", {200, 100, 115}, {10, 10, 10}, {200, 100, 150}},
    };
    for (const Row& item : rows)
    {
        SCOPED_TRACE(item.label);
        // A new host for each row, since the step list is expected to hold exactly one entry.
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXTestDiagramDelegate* hostDelegate = host.delegateOf(diagram);
        const std::vector<YXDiagramObject*> objects = row(diagram, item.xs, item.widths);
        const std::string jsonBefore = diagram->obtainJsonString();
        distributeHorizontally(diagram);
        EXPECT_EQ(xsOf(objects), item.after);
        ASSERT_EQ(hostDelegate->stepNames(), std::vector<std::string>{"Distribute Selected Objects"});
        ASSERT_TRUE(hostDelegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), jsonBefore);
        ASSERT_TRUE(hostDelegate->redo());
        EXPECT_EQ(xsOf(objects), item.after);
    }
}

TEST_F(DiagramAlignTest, ObjectsAtOneCoordinateAreDistributedInDiagramOrder)
{
    // a and b share x = 100: the one further back stays first, the other is spaced after it (a first: b at
    // 100 + 10 + 50; b first: a at 100 + 30 + 50). Both orders on the same two objects, so an order that
    // came from anything but the diagram (their addresses) gets one of them wrong.
    const std::vector<YXDiagramObject*> objects = row({100, 100, 150, 300}, {10, 30, 10, 10});
    YXDiagramObject* a = objects[0];
    YXDiagramObject* b = objects[1];
    struct Row
    {
        const char* label;
        YXDiagramObject* sentBack;
        Xs after;
    };
    // The span from 100 to 310 less 60 of widths leaves 150, hence three gaps of 50. The third
    // object lands on 240 in both orders, as the two widths before it add up to the same sum.
    const Row rows[] = {
        {"a further back", a, {100, 160, 240, 300}},
        {"b further back", b, {180, 100, 240, 300}},
    };
    for (const Row& item : rows)
    {
        SCOPED_TRACE(item.label);
        // Sending to back acts on the selection, so one object is selected alone for it and all
        // four again before distributing.
        m_diagram->selectDiagramObjects({item.sentBack}, true, true);
        m_diagram->sendSelectedObjectsToBack();
        m_diagram->selectDiagramObjects(objects, true, true);
        // Taken after the reordering, because the single undo below reverts the distribution only.
        // It also puts the x positions back for the next row, while the new stacking order
        // remains.
        const std::string jsonBefore = m_diagram->obtainJsonString();
        distributeHorizontally(m_diagram);
        EXPECT_EQ(xsOf(objects), item.after);
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
    }
}

TEST_F(DiagramAlignTest, LockedObjectsStayAndFlashWhileTooFewMovableOnesChangeNothing)
{
    struct Row
    {
        const char* label;
        bool distribute;
        Xs after;
        bool registers;
    };
    // The third object is locked. Two free ones are enough to align but not to distribute, so the
    // second row registers no step.
    const Row rows[] = {
        {"align moves the two free objects", false, {110, 110, 170}, true},
        {"distribute needs three movable objects", true, {110, 140, 170}, false},
    };
    for (const Row& item : rows)
    {
        SCOPED_TRACE(item.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXTestControl canvas(host.m_workspace.get(), diagram);
        const std::vector<YXDiagramObject*> objects = row(diagram, {110, 140, 170}, {20, 30, 10});
        objects[2]->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
        if (item.distribute)
            distributeHorizontally(diagram);
        else
            diagram->alignSelectedObjects(alignment("Align Left").origin);
        EXPECT_EQ(xsOf(objects), item.after);
        EXPECT_EQ(host.delegateOf(diagram)->m_steps.size(), item.registers ? 1u : 0u);
        // The lock highlight appears even when the command changed nothing, and only on the locked
        // object.
        EXPECT_TRUE(objects[2]->isLockHighlightShown());
        EXPECT_FALSE(objects[0]->isLockHighlightShown());
        // 799 and then 1 pin the end of the highlight to exactly 800. The time is advanced by
        // hand, so the test does not wait.
        rjAdvanceTime(799);
        EXPECT_TRUE(objects[2]->isLockHighlightShown());
        rjAdvanceTime(1);
        EXPECT_FALSE(objects[2]->isLockHighlightShown());
    }
}

TEST_F(DiagramAlignTest, EmptyFunctionsAndSmallSelectionsDoNothing)
{
    const std::vector<YXDiagramObject*> objects = row({110, 140}, {20, 30});
    // Two objects are selected, enough for aligning, so it is the empty function that stops this
    // call.
    m_diagram->alignSelectedObjects({});
    m_diagram->distributeSelectedObjects({}, {}, {});
    distributeHorizontally(m_diagram); // two objects: nothing to space
    m_diagram->selectDiagramObjects({objects[0]}, true, true);
    m_diagram->alignSelectedObjects(alignment("Align Right").origin); // one object: nothing to align
    EXPECT_EQ(xsOf(objects), (Xs{110, 140}));
    // A lone object is its own union and would stay in place anyway, so the absence of a step is
    // what shows that nothing was done.
    EXPECT_TRUE(delegate()->m_steps.empty());
}

TEST_F(DiagramAlignTest, MembersOfALayerMoveInDiagramCoordinatesAndStayInside)
{
    YXDiagramObject* inside = yxTestAddObject(m_diagram, "inside", RJRect(150, 150, 20, 20));
    YXDiagramObject* top = yxTestAddObject(m_diagram, "top", RJRect(30, 40, 20, 20));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(100, 100, 200, 200), {inside});
    m_diagram->selectDiagramObjects({inside, top}, true, true);
    // The union's top is 40, set by the object outside the layer. The member is therefore asked to
    // go to y = 40, above the layer's own top at 100.
    m_diagram->alignSelectedObjects(alignment("Align Top").origin);
    EXPECT_EQ(inside->getParent(), layer);
    EXPECT_EQ(top->getGlobalRect(false).y, 40);
    // The layer's content limits its member: the correction keeps what the union asked for only where
    // the layer allows it.
    const RJRect member = inside->getGlobalRect(false);
    RJRect limit;
    // True means that the layer limits its children and has filled in limit. Otherwise the member
    // must have reached 40 exactly.
    if (layer->applyMaximumRectToChild(limit))
    {
        EXPECT_TRUE(rjContainsRect(limit, member));
    }
    else
    {
        EXPECT_EQ(member.y, 40);
    }
    // Moving a member makes its layer a subject of the step, whereas direct children involve the
    // diagram alone.
    EXPECT_TRUE(delegate()->m_steps.back().subjects.count(layer) != 0);
}

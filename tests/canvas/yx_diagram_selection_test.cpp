/*
 * Checks which objects end up selected after single, exclusive, band, select-all and
 * connection-based selection, and what the delegate is told about it. Tests change the selection
 * through the diagram, then read the selected names in a stable order or the values last recorded
 * by the delegate. Reporting depends on the fixture: without a control a change can be checked at
 * once, while with one it passes through a timer that the test moves forward by hand. Colour
 * commands and focusing are covered too, as they act on the selection or on a given object.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

class SelectionTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    // Must stay declared after m_host, which creates it.
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    YXDiagramObject* add(const std::string& name, RJRect rect = RJRect(10, 10, 40, 30),
                         YXDiagramObjectType type = YXDiagramObjectType::Rectangle)
    {
        return yxTestAddObject(m_diagram, name, rect, type);
    }
    Names selectedNames()
    {
        // The selection is a set of pointers whose own order means nothing, so the names are put
        // in diagram order before they are compared. A member stands at the place of its
        // container: a table created first but held by a layer added after "other" is listed after
        // "other".
        return yxTestNames(m_diagram->getOrderedDiagramObjects(m_diagram->getSelectedObjects(), true));
    }
    // The count runs over the whole life of the delegate, so tests note it first and compare the
    // difference.
    int reports() { return delegate()->callCount("selectionChanged"); }
};

// An object that reports fixed objects as connected to it.
class LinkedBox : public YXDiagramObject
{
public:
    LinkedBox() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    void obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup*,
                                                     std::set<YXDiagramObject*>& objects) override
    {
        // Adds to what the caller has gathered and clears nothing, so objects found earlier in a
        // walk are kept.
        objects.insert(m_links.begin(), m_links.end());
    }
    // Borrowed pointers: the linked objects belong to the diagram.
    std::vector<YXDiagramObject*> m_links;
};

// With an editing control the selection timer runs on the test clock. Showing the diagram reports an
// empty selection; each test starts after that has settled.
class TimedSelectionTest : public SelectionTest
{
protected:
    void SetUp() override { rjAdvanceTime(1000); }
    // The base fixture is built first, so the host and the diagram exist when the control is made,
    // and they outlive it. SetUp() runs after that and so covers the report caused by showing the
    // diagram.
    YXTestControl m_control{m_host.m_workspace.get(), m_diagram};
};
} // namespace

// On the test clock a is selected at 0 ms and reported at once, b at 40 and c at 80 stay pending,
// and the tick at 200 reports c. The state with b is never reported, so a host must not expect one
// report per change.
TEST_F(TimedSelectionTest, ABurstIsReportedAtOnceThenOncePerTick)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* b = add("b");
    YXDiagramObject* c = add("c");
    const int before = reports();
    m_diagram->selectDiagramObject(a, true, true, true);
    EXPECT_EQ(reports(), before + 1); // the first change of a quiet period at once
    rjAdvanceTime(40);
    m_diagram->selectDiagramObject(b, true, true, true);
    rjAdvanceTime(40);
    m_diagram->selectDiagramObject(c, true, true, true);
    EXPECT_EQ(reports(), before + 1);
    rjAdvanceTime(120); // the tick at 200 ms reports the latest state once
    EXPECT_EQ(reports(), before + 2);
    EXPECT_EQ(delegate()->m_lastSelectionName, "c");
    rjAdvanceTime(200); // nothing pending: the timer stops
    EXPECT_EQ(reports(), before + 2);
    rjAdvanceTime(500);
    m_diagram->selectDiagramObject(a, true, true, true);
    EXPECT_EQ(reports(), before + 3); // a new quiet period: at once
    EXPECT_EQ(delegate()->m_lastSelectionName, "a");
}

// Unlike a new selection, an empty one waits for the tick even in a quiet period.
TEST_F(TimedSelectionTest, AnEmptySelectionIsReportedAtTheNextTick)
{
    YXDiagramObject* a = add("a");
    m_diagram->selectDiagramObject(a, true, true, true);
    rjAdvanceTime(400); // quiet again
    const int before = reports();
    m_diagram->deselectAllObjects(true);
    EXPECT_EQ(reports(), before);
    rjAdvanceTime(200);
    EXPECT_EQ(reports(), before + 1);
    // The one object of the diagram is still counted although it is no longer selected.
    EXPECT_EQ(delegate()->m_lastSelectionCounts, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(TimedSelectionTest, ExclusivelySelectingTheOnlySelectedObjectSendsNothing)
{
    YXDiagramObject* a = add("a");
    m_diagram->selectDiagramObject(a, true, true, true);
    rjAdvanceTime(400);
    const int before = reports();
    m_diagram->selectDiagramObject(a, true, true, true);
    // Long enough for two ticks, so a delayed report would be seen as well.
    rjAdvanceTime(400);
    EXPECT_EQ(reports(), before);
}

TEST_F(SelectionTest, CountsLeaveGroupsOut)
{
    std::vector<YXDiagramObject*> tables;
    for (const char* name : {"t1", "t2", "t3"})
        tables.push_back(add(name, RJRect(10, 10, 40, 30), YXDiagramObjectType::Table));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), tables);
    add("label", RJRect(10, 10, 40, 30), YXDiagramObjectType::Label);
    m_diagram->selectDiagramObject(group, true, true, true);
    // The 4 is made up of three tables and one label; with the group it would be 5. The label is
    // counted although it is not in the selected group.
    EXPECT_EQ(delegate()->m_lastSelectionCounts, (std::vector<int>{0, 4, 1, 1}));
    EXPECT_EQ(delegate()->m_lastSelectionName, "G");
    EXPECT_EQ(delegate()->m_lastSelectionHandle, nullptr);
}

// Selecting a member drops its container from the selection, and selecting the container drops the
// member. The unrelated object stays selected throughout, so the rule removes no more than the
// conflicting one.
TEST_F(SelectionTest, AnObjectAndItsContainerAreNeverSelectedTogether)
{
    YXDiagramObject* table = add("table");
    YXDiagramObject* other = add("other");
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {table});
    // The first flag is false here, which adds to the selection instead of replacing it. The
    // second chooses between selecting and deselecting.
    m_diagram->selectDiagramObject(layer, false, true, false);
    m_diagram->selectDiagramObject(other, false, true, false);
    m_diagram->selectDiagramObject(table, false, true, false);
    EXPECT_EQ(selectedNames(), (Names{"other", "table"}));
    EXPECT_FALSE(layer->getSelected());
    m_diagram->selectDiagramObject(layer, false, true, false);
    EXPECT_EQ(selectedNames(), (Names{"other", "L"}));
    EXPECT_FALSE(table->getSelected());
}

TEST_F(SelectionTest, TheHostFilterBlocksSelectingButNotSelectAll)
{
    YXDiagramObject* in = add("in");
    YXDiagramObject* out = add("out");
    m_diagram->selectDiagramObject(out, false, true, false);
    m_diagram->setFilteredObjects(true, {in});
    m_diagram->selectDiagramObject(out, false, false, false); // not deselected either
    EXPECT_TRUE(out->getSelected());
    // Clearing the whole selection is not held back by the filter: "out" is deselected here, and
    // the next call then fails to select it again.
    m_diagram->deselectAllObjects(false);
    m_diagram->selectDiagramObject(out, false, true, false);
    EXPECT_FALSE(out->getSelected());
    m_diagram->selectAllObjects();
    EXPECT_EQ(selectedNames(), (Names{"in", "out"}));
}

TEST_F(SelectionTest, RubberBandOverOverlappingObjects)
{
    // a and b overlap; c lies apart; the layer holds a member that the band also covers.
    YXDiagramObject* a = add("a", RJRect(10, 10, 50, 50));
    YXDiagramObject* b = add("b", RJRect(40, 40, 50, 50));
    YXDiagramObject* c = add("c", RJRect(300, 300, 20, 20));
    YXDiagramObject* member = add("member", RJRect(520, 20, 20, 20));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(500, 0, 100, 100), {member});
    struct Row
    {
        const char* label;
        RJRect band;
        Names selected;
    };
    // The rows run in order without clearing in between, so each band must replace the previous
    // selection: the third has to drop "a", which the second selected. That band starts at 70,
    // past the end of "a" at 60 but within "b", which reaches 90. The layer's band covers 515 to
    // 525 and so touches the member at 520, yet the layer alone is taken.
    const Row table[] = {
        {"over both overlapping objects", RJRect(0, 0, 100, 100), {"a", "b"}},
        {"touching only the overlap area", RJRect(45, 45, 10, 10), {"a", "b"}},
        {"only the one in front reaches here", RJRect(70, 70, 10, 10), {"b"}},
        {"the layer, not its member", RJRect(515, 15, 10, 10), {"L"}},
        {"nothing", RJRect(200, 200, 10, 10), {}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        m_diagram->setSelectionBandRect(row.band);
        m_diagram->selectDiagramObjectsBySelectionRect();
        EXPECT_EQ(selectedNames(), row.selected);
        // An object's own flag and the diagram's set record the same fact in two places and must
        // agree, also for objects that a band has just dropped.
        for (YXDiagramObject* object : {a, b, c, static_cast<YXDiagramObject*>(layer), member})
            EXPECT_EQ(object->getSelected(), m_diagram->getSelectedObjects().count(object) == 1)
                << object->getName();
    }
}

// With the selection inside one container, select all stays there. When the selected objects have
// different parents, as l1 and l2 do, it falls back to the top level and takes the containers
// instead of their members.
TEST_F(SelectionTest, SelectAllTakesTheSiblingsOfTheSelection)
{
    YXDiagramObject* g1 = add("g1");
    YXDiagramObject* g2 = add("g2");
    YXDiagramObject* l1 = add("l1");
    YXDiagramObject* l2 = add("l2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {g1, g2});
    auto* layerA = yxTestAddContainer<YXDiagramLayer>(m_diagram, "LA", RJRect(0, 0, 400, 300), {l1});
    auto* layerB = yxTestAddContainer<YXDiagramLayer>(m_diagram, "LB", RJRect(0, 0, 400, 300), {l2});
    add("top");
    (void)group;
    (void)layerA;
    (void)layerB;

    m_diagram->selectDiagramObject(g1, true, true, false);
    m_diagram->selectAllObjects();
    EXPECT_EQ(selectedNames(), (Names{"g1", "g2"}));

    // Replaces the selection of g1 and g2, so the group has no part in the second case.
    m_diagram->selectDiagramObject(l1, true, true, false);
    m_diagram->selectDiagramObject(l2, false, true, false);
    m_diagram->selectAllObjects();
    EXPECT_EQ(selectedNames(), (Names{"G", "LA", "LB", "top"}));
}

TEST_F(SelectionTest, TheOrderedSelectionPutsLinesThenContainersFirst)
{
    YXDiagramObject* box = add("box");
    auto* line = new YXDiagramLine();
    line->setName("line");
    m_diagram->setupDiagramObject(line, false);
    m_diagram->addDiagramObject(line, false);
    YXDiagramObject* member = add("member");
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {member});
    YXDiagramObject* last = add("last");
    // The objects are passed in an order unlike the expected one, so the result cannot come from
    // the order of selecting. The line comes before the layer, and the remaining boxes keep their
    // diagram order.
    m_diagram->selectDiagramObjects({last, layer, box, line}, true, true);
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedSelectedObjects()), (Names{"line", "L", "box", "last"}));
}

TEST_F(SelectionTest, ColourCommandsActOnTheSelectionAsOneStep)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* b = add("b");
    // One colour is enough for both checks after the undo, since the two boxes are created in the
    // same way.
    const RJColor original = a->getColor();
    m_diagram->setSelectedObjectsColor(RJColor(10, 20, 30, 1.0));
    EXPECT_TRUE(delegate()->stepNames().empty()); // nothing selected
    // With nothing selected the query gives a default colour, so callers get a value and not an
    // error.
    EXPECT_EQ(m_diagram->obtainFirstSelectedObjectColor(), RJColor());

    m_diagram->selectDiagramObjects({a, b}, true, true);
    m_diagram->setSelectedObjectsColor(RJColor(10, 20, 30, 1.0));
    EXPECT_EQ(delegate()->stepNames(), (Names{"Object Action"}));
    EXPECT_EQ(a->getColor(), RJColor(10, 20, 30, 1.0));
    EXPECT_EQ(b->getColor(), RJColor(10, 20, 30, 1.0));
    EXPECT_EQ(m_diagram->obtainFirstSelectedObjectColor(), RJColor(10, 20, 30, 1.0));
    // Both objects were changed in one step, so a single undo must restore the two.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(a->getColor(), original);
    EXPECT_EQ(b->getColor(), original);
}

TEST_F(TimedSelectionTest, FocusBringsAHiddenObjectToTheCentre)
{
    YXDiagramObject* near = add("near", RJRect(100, 100, 40, 20));
    YXDiagramObject* far = add("far", RJRect(2000, 1000, 40, 20));
    m_diagram->focusOnObject(near, true);
    EXPECT_EQ(m_control.getDiagramOrigin(), RJPoint(0, 0)); // visible: the view stays
    // The focus point is the middle of the object: 2000 + 40 / 2 = 2020 and 1000 + 20 / 2 = 1010.
    // The origin therefore becomes (-1620, -710).
    m_diagram->focusOnObject(far, true);
    // The control is 800 x 600: its centre (400, 300) moves onto the focus point (2020, 1010).
    EXPECT_EQ(m_control.getDiagramOrigin(), RJPoint(400 - 2020, 300 - 1010));
}

// The walk goes from a to b, and from b to c, which a does not name itself. On the way b leads
// back to a, which is already taken and must not be visited without end. The object called "alone"
// has no links and has to stay unselected.
TEST_F(SelectionTest, ConnectionsAreSelectedTransitively)
{
    auto addLinked = [this](const std::string& name)
    {
        auto* box = new LinkedBox();
        box->setName(name);
        box->setRect(RJRect(10, 10, 40, 30));
        m_diagram->setupDiagramObject(box, false);
        m_diagram->addDiagramObject(box, false);
        return box;
    };
    LinkedBox* a = addLinked("a");
    LinkedBox* b = addLinked("b");
    LinkedBox* c = addLinked("c");
    addLinked("alone");
    // Links are set once all the boxes exist, because a and b refer to each other.
    a->m_links = {b};
    b->m_links = {a, c}; // a cycle back to the start ends the walk
    m_diagram->selectDiagramObject(a, true, true, false);
    m_diagram->selectConnectionsOfSelectedObjects();
    EXPECT_EQ(selectedNames(), (Names{"a", "b", "c"}));
}

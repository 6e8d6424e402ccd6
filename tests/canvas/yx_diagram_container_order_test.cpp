// Containers and z-order as a host sees them: the drawn tree follows the object lists, refused drops,
// out-of-range rows, and what a group or a layer forwards to its members.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/yx_c_interface.h>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

class ContainerOrderTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    YXDiagramObject* add(const std::string& name, RJRect rect = RJRect(10, 10, 40, 30))
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    // Replaces the current selection rather than adding to it: a test below selects M3, then M1,
    // and the second move takes M1 alone.
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        m_diagram->selectDiagramObjects(objects, true, true);
    }
    // Reads the diagram's object list. drawnOrder reads the framework children instead, and the
    // tests compare the two because a move has to update both.
    Names topLevel() { return yxTestNames(m_diagram->getRawChildren()); }
};

// The diagram objects among the framework children, back to front (what painting and hit testing see).
Names drawnOrder(RJObject* parent)
{
    // The cast drops children that are not diagram objects, such as selection frames, so the names
    // can be compared directly with an object list.
    Names names;
    for (RJObject* child : parent->getChildren())
        if (auto* object = dynamic_cast<YXDiagramObject*>(child))
            names.push_back(object->getName());
    return names;
}

// Whether every selection frame among the framework children lies above every object.
bool framesAboveObjects(RJObject* parent)
{
    // Children run back to front, so one pass is enough: object, object, frame passes, while
    // object, frame, object fails at the last one. A parent without frames or without children
    // passes.
    bool frameSeen = false;
    for (RJObject* child : parent->getChildren())
    {
        if (dynamic_cast<YXDiagramSelectionFrame*>(child))
            frameSeen = true;
        else if (frameSeen && dynamic_cast<YXDiagramObject*>(child))
            return false;
    }
    return true;
}
} // namespace

TEST_F(ContainerOrderTest, DrawnTreeFollowsTheObjectListThroughReorderUndoAndRedo)
{
    YXDiagramObject* a = add("A");
    add("B");
    add("C");
    select({a});
    m_diagram->bringSelectedObjectsToFront();
    EXPECT_EQ(topLevel(), (Names{"B", "C", "A"}));
    EXPECT_EQ(drawnOrder(m_diagram), (Names{"B", "C", "A"}));
    // A is now the front-most object, but it must be inserted below the frames and not simply
    // appended after all framework children.
    EXPECT_TRUE(framesAboveObjects(m_diagram));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(drawnOrder(m_diagram), (Names{"A", "B", "C"}));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(drawnOrder(m_diagram), (Names{"B", "C", "A"}));
    EXPECT_TRUE(framesAboveObjects(m_diagram));
}

TEST_F(ContainerOrderTest, AMemberTakenOutLandsAtItsIndexInTheDrawnTree)
{
    add("X");
    YXDiagramObject* m1 = add("M1");
    YXDiagramObject* m2 = add("M2");
    YXDiagramObject* m3 = add("M3");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2, m3});
    // Added after the group took its members, so the top level is X, G, Y and the three members no
    // longer count there.
    add("Y");
    m_diagram->flushDirtyRect();
    ASSERT_EQ(drawnOrder(m_diagram), (Names{"X", "G", "Y"}));
    // Member M3 to the back of the group, M1 out to the back of the diagram.
    select({m3});
    // For this call -1 is the row at the back, so M3 goes from last to first among the members.
    m_diagram->updateSelectedObjectsZOrder(group, -1);
    EXPECT_EQ(drawnOrder(group), (Names{"M3", "M1", "M2"}));
    select({m1});
    // A null target means the diagram's top level. M1 leaves the group and lands at index 0,
    // before X. There is no flush before the reads that follow, so the drawn tree has to be right
    // as soon as the call returns.
    m_diagram->updateSelectedObjectsZOrder(nullptr, -1);
    EXPECT_EQ(topLevel(), (Names{"M1", "X", "G", "Y"}));
    EXPECT_EQ(drawnOrder(m_diagram), (Names{"M1", "X", "G", "Y"}));
    EXPECT_EQ(drawnOrder(group), (Names{"M3", "M2"}));
    EXPECT_TRUE(framesAboveObjects(m_diagram));
}

TEST_F(ContainerOrderTest, LayersInAGroupAreDrawnBeneathItsOtherMembers)
{
    YXDiagramObject* a = add("A");
    YXDiagramObject* inner = add("I", RJRect(100, 100, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(90, 90, 200, 200), {inner});
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, layer});
    m_diagram->flushDirtyRect();
    // The one case here where list and drawing differ on purpose: the member list keeps the order
    // A, L as given, while the framework children put the layer first so that it does not cover A.
    EXPECT_EQ(yxTestMemberNames(group), (Names{"A", "L"}));
    EXPECT_EQ(drawnOrder(group), (Names{"L", "A"}));
    EXPECT_EQ(drawnOrder(layer), (Names{"I"}));
}

TEST_F(ContainerOrderTest, DropsTheCheckRefusesChangeNothing)
{
    YXDiagramObject* a = add("A", RJRect(20, 20, 40, 30));
    YXDiagramObject* b = add("B", RJRect(80, 20, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {});
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
    {
        // The engine call hands its undo and redo back through u and r. They are dropped here,
        // since this move only builds the nesting L[G[A,B]].
        std::function<void()> u, r;
        std::unordered_set<void*> s;
        m_diagram->reorderDiagramObjects({group}, layer, -1, true, u, r, s);
    }
    ASSERT_EQ(yxTestMemberNames(layer), (Names{"G"}));
    struct Row
    {
        const char* label;
        YXDiagramObject* target;
        bool throughC;
    };
    // L already holds G, so accepting a target of L or G would make the layer its own ancestor and
    // cut the loop off from the diagram.
    const Row table[] = {
        {"a layer into itself", layer, false},
        {"a layer into a group inside it", group, false},
        {"a layer into itself through the C interface", layer, true},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        select({layer});
        // Counted after the selection is made, so the comparison at the end covers the refused
        // drop alone.
        const size_t steps = delegate()->m_steps.size();
        // The query must say no, and the move is then called regardless: it has to refuse by
        // itself and not rely on the host asking first.
        ASSERT_FALSE(m_diagram->selectedObjectsObtainIsReorderable(row.target, 0));
        if (row.throughC)
            yx_diagramUpdateSelectedObjectsZOrder(m_diagram, row.target, 0);
        else
            m_diagram->updateSelectedObjectsZOrder(row.target, 0);
        EXPECT_EQ(layer->getParent(), static_cast<RJObject*>(m_diagram));
        EXPECT_EQ(topLevel(), (Names{"L"}));
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"G"}));
        EXPECT_EQ(yxTestMemberNames(group), (Names{"A", "B"}));
        EXPECT_EQ(delegate()->m_steps.size(), steps);
    }
}

TEST_F(ContainerOrderTest, OutOfRangeRowsAndIndicesKeepTheMovedObjectsInOrder)
{
    std::vector<YXDiagramObject*> objects;
    for (const char* name : {"A", "B", "C", "D", "E"})
        objects.push_back(add(name));
    const Names before = topLevel();
    struct Row
    {
        const char* label;
        // Chooses the entry point, because the two treat a bad index in opposite ways: a host row
        // out of range means the back, an engine index out of range means append, which is the
        // front.
        bool hostRow;
        int index;
        Names after;
    };
    const Row table[] = {
        {"host row below -1 is the back", true, -5, {"B", "D", "A", "C", "E"}},
        {"host row past the end is the back", true, 99, {"B", "D", "A", "C", "E"}},
        {"engine index past the end appends", false, 99, {"A", "C", "E", "B", "D"}},
        {"engine index below -1 appends", false, -7, {"A", "C", "E", "B", "D"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        if (row.hostRow)
        {
            // Selected as D, B, yet expected as B, D: the moved objects keep their z-order, not
            // the order of selection.
            select({objects[3], objects[1]});
            m_diagram->updateSelectedObjectsZOrder(nullptr, row.index);
            EXPECT_EQ(topLevel(), row.after);
            ASSERT_TRUE(delegate()->undo());
        }
        else
        {
            std::function<void()> u, r;
            std::unordered_set<void*> s;
            m_diagram->reorderDiagramObjects({objects[1], objects[3]}, m_diagram, row.index, true, u, r, s);
            EXPECT_EQ(topLevel(), row.after);
            ASSERT_TRUE(u && r);
            // Undo, redo and undo again show that the pair can be replayed, and leave the diagram
            // as it was.
            u();
            r();
            EXPECT_EQ(topLevel(), row.after);
            u();
        }
        // The rows share one diagram, so the next one depends on this state being restored.
        EXPECT_EQ(topLevel(), before);
    }
}

TEST_F(ContainerOrderTest, ThemeReachesMembersOfNestedContainers)
{
    YXDiagramObject* a = add("A");
    YXDiagramObject* b = add("B");
    YXDiagramObject* c = add("C", RJRect(100, 100, 40, 30));
    auto* inner = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {inner, c});
    m_diagram->applyTheme(YXTheme::Dark);
    // The casts give the braced list a single element type; with mixed pointer types it could not
    // be deduced. A and B sit two levels down, in a group inside a layer.
    for (YXDiagramObject* object :
         {static_cast<YXDiagramObject*>(layer), static_cast<YXDiagramObject*>(inner), a, b, c})
    {
        SCOPED_TRACE(object->getName());
        EXPECT_EQ(object->getCurrentTheme(), YXTheme::Dark);
    }
}

TEST_F(ContainerOrderTest, LockingAContainerLocksItsMembersInOneStep)
{
    YXDiagramObject* a = add("A");
    YXDiagramObject* b = add("B");
    YXDiagramObject* c = add("C", RJRect(100, 100, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {c});
    struct Row
    {
        const char* label;
        YXDiagramObject* container;
        std::vector<YXDiagramObject*> members;
    };
    const Row table[] = {{"group", group, {a, b}}, {"layer", layer, {c}}};
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        // Counted anew for each row, because the steps of the group row are still there when the
        // layer row runs.
        const size_t steps = delegate()->m_steps.size();
        m_diagram->objectSetIsLocked(row.container, true);
        // One step for the container and its members together, so that a single undo below unlocks
        // them all.
        EXPECT_EQ(delegate()->m_steps.size(), steps + 1);
        for (YXDiagramObject* member : row.members)
            EXPECT_TRUE(member->isLocked()) << member->getName();
        ASSERT_TRUE(delegate()->undo());
        EXPECT_FALSE(row.container->isLocked());
        for (YXDiagramObject* member : row.members)
            EXPECT_FALSE(member->isLocked()) << member->getName();
        ASSERT_TRUE(delegate()->redo());
        for (YXDiagramObject* member : row.members)
            EXPECT_TRUE(member->isLocked()) << member->getName();
    }
}

TEST_F(ContainerOrderTest, MemberFramesLeaveAndReturnWithTheirContainer)
{
    YXDiagramObject* a = add("A");
    YXDiagramObject* b = add("B");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
    // A member's frame hangs on the diagram, not on the group, so it does not follow the group by
    // itself when that is taken off.
    ASSERT_EQ(a->getSelectionFrame()->getParent(), static_cast<RJObject*>(m_diagram));
    std::function<void()> u, r;
    std::unordered_set<void*> s;
    // Here a null target takes the objects off the diagram, unlike updateSelectedObjectsZOrder,
    // where null is the top level. This engine call gets the diagram itself as target for the top
    // level.
    m_diagram->reorderDiagramObjects({group}, nullptr, -1, true, u, r, s);
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), a, b})
    {
        SCOPED_TRACE(object->getName());
        EXPECT_EQ(object->getSelectionFrame()->getParent(), nullptr);
    }
    // Undo must bring back the members' frames too, not just the frame of the group that was
    // moved.
    u();
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), a, b})
    {
        SCOPED_TRACE(object->getName());
        EXPECT_EQ(object->getSelectionFrame()->getParent(), static_cast<RJObject*>(m_diagram));
    }
}

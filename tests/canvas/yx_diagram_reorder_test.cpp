/*
 * Checks how objects change their place in the drawing order and move between the diagram, groups
 * and layers. The tests enter at three levels: the selection commands and host drops, which
 * register undo steps with the delegate; the engine reorderDiagramObjects, which hands its undo
 * and redo closures to the caller; and the C interface with its reorder menu. Child lists run from
 * back to front, while host rows count from the front, so many expectations turn one into the
 * other. Container tests also follow the group's rectangle, its dissolving and the garbage bin
 * through undo and redo.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_menu.h"

#include <libyx/model/yx_diagram_table.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_c_interface.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

// Commands are undone through delegate(), engine calls through m_undo and m_redo; a test must use
// the pair that fits the way it made the change.
class ReorderTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    // Without a rectangle the objects lie on top of each other, which is fine for tests that look
    // only at order and membership.
    YXDiagramObject* add(const std::string& name, RJRect rect = RJRect(10, 10, 40, 30))
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    // Index 0 is the object at the very back and the last name is the front-most one.
    Names topLevel() { return yxTestNames(m_diagram->getRawChildren()); }
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        m_diagram->selectDiagramObjects(objects, true, true);
    }
    // Runs the engine and keeps its closures.
    void reorder(const std::vector<YXDiagramObject*>& objects, RJObject* target, int index, bool dissolve)
    {
        // Reset first, so that the check below cannot pass on closures left from an earlier call,
        // and m_undo takes back only the latest move.
        m_undo = nullptr;
        m_redo = nullptr;
        m_subjects.clear();
        m_diagram->reorderDiagramObjects(objects, target, index, dissolve, m_undo, m_redo, m_subjects);
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(m_undo && m_redo);
    }
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    // Holds untyped addresses, so a lookup has to use a pointer of the same static type as the one
    // that was inserted.
    std::unordered_set<void*> m_subjects;
};
} // namespace

// Both commands must keep the order the selected objects have among themselves on the diagram,
// whatever the order of selecting.
TEST_F(ReorderTest, FrontAndBackKeepDiagramOrderAndUndoExactly)
{
    std::vector<YXDiagramObject*> objects;
    // "A" lands at index 3 and "B" at index 5, with an unselected object between them.
    for (const char* name : {"o0", "o1", "o2", "A", "o4", "B"})
        objects.push_back(add(name));
    const Names before = topLevel();
    struct Row
    {
        const char* label;
        bool toFront;
        Names after;
    };
    const Row table[] = {
        {"send to back", false, {"A", "B", "o0", "o1", "o2", "o4"}},
        {"bring to front", true, {"o0", "o1", "o2", "o4", "A", "B"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        // Selected as B, then A on purpose: the expected lists have A before B, as in the diagram.
        select({objects[5], objects[3]});
        // Compared relatively, because both rows run on the same delegate.
        const size_t steps = delegate()->m_steps.size();
        if (row.toFront)
            m_diagram->bringSelectedObjectsToFront();
        else
            m_diagram->sendSelectedObjectsToBack();
        EXPECT_EQ(topLevel(), row.after);
        ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
        EXPECT_EQ(delegate()->m_steps.back().name, "Reorder Selected Objects");
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(topLevel(), before);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(topLevel(), row.after);
        // The second undo restores the start order for the next row.
        ASSERT_TRUE(delegate()->undo());
    }
}

// The target index refers to the list as it is before the move, with the moved object still in it.
TEST_F(ReorderTest, MovingForwardInTheSameListAdjustsTheIndex)
{
    std::vector<YXDiagramObject*> objects;
    for (const char* name : {"a", "b", "c", "d", "e"})
        objects.push_back(add(name));
    // Index 4 is where "e" stands. Taking "b" out of index 1 shifts the later objects down by one,
    // so the insertion happens at 3; without that correction "b" would end up in front of "e".
    reorder({objects[1]}, m_diagram, 4, true);
    // Directly behind "e", the object that was at index 4.
    EXPECT_EQ(topLevel(), (Names{"a", "c", "d", "b", "e"}));
    m_undo();
    EXPECT_EQ(topLevel(), (Names{"a", "b", "c", "d", "e"}));
    m_redo();
    EXPECT_EQ(topLevel(), (Names{"a", "c", "d", "b", "e"}));
}

// Host rows run against the child list. With n children, row r means list index n - r before the
// moved object is taken out, and -1 means index 0.
TEST_F(ReorderTest, HostDropRowsMapToTheFrontAndTheBack)
{
    for (const char* name : {"a", "b", "c", "d"})
        add(name);
    // Fetched before any move, since index 1 belongs to "b" only in the start order.
    YXDiagramObject* b = m_diagram->getRawChildren()[1];
    struct Row
    {
        const char* label;
        int row;
        Names after;
    };
    // Row 1 of four objects gives index 4 - 1 = 3. As "b" leaves index 1 first, this becomes 2,
    // hence "a", "c", "b", "d".
    const Row table[] = {
        {"row 0 is the front", 0, {"a", "c", "d", "b"}},
        {"after the last row is the back", -1, {"b", "a", "c", "d"}},
        {"row 1 is just behind the front-most", 1, {"a", "c", "b", "d"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        select({b});
        // A null target stands for the top level of the diagram.
        m_diagram->updateSelectedObjectsZOrder(nullptr, row.row);
        EXPECT_EQ(topLevel(), row.after);
        // Host drops register under a different name than the front and back commands, although
        // both reorder the selection.
        EXPECT_EQ(delegate()->m_steps.back().name, "Reorder Diagram Objects");
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(topLevel(), (Names{"a", "b", "c", "d"}));
    }
}

// Besides the order, this follows the coordinates: the object must not move on the diagram when it
// becomes a member, while the group grows around it.
TEST_F(ReorderTest, DroppingIntoAGroupRowMakesAMember)
{
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    // The rectangle passed here does not last: a group takes the bounds of its members, (100, 100,
    // 140, 80) for these two.
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    YXDiagramObject* loose = add("loose", RJRect(300, 250, 40, 30));
    select({loose});
    ASSERT_TRUE(m_diagram->selectedObjectsObtainIsReorderable(group, 1));
    m_diagram->updateSelectedObjectsZOrder(group, 1); // between the two rows: behind m2, in front of m1
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "loose", "m2"}));
    EXPECT_EQ(topLevel(), (Names{"G"}));
    EXPECT_EQ(loose->getParent(), group);
    EXPECT_EQ(loose->getGlobalRect(false), RJRect(300, 250, 40, 30));
    // The new member reaches to x 340 and y 280, so the group grows from its corner at (100, 100)
    // to 340 - 100 = 240 wide and 280 - 100 = 180 high.
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 240, 180));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    EXPECT_EQ(topLevel(), (Names{"G", "loose"}));
    // Undo has to shrink the group again as well; returning the member alone would leave it too
    // large.
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(loose->getGlobalRect(false), RJRect(300, 250, 40, 30));
}

// A group of two that loses one member is dissolved. The remaining member takes the group's place
// at the top level, and the group goes to the bin.
TEST_F(ReorderTest, TakingAMemberOutDissolvesTheGroupAndUndoBringsItBack)
{
    add("x");
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    // Only prepares the scene: it fixes the group at index 1, between "x" and the "y" added next.
    // Its closures are dropped by the reorder() call below.
    m_diagram->reorderDiagramObjects({group}, m_diagram, 1, false, m_undo, m_redo, m_subjects);
    add("y");
    ASSERT_EQ(topLevel(), (Names{"x", "G", "y"}));
    // The group fits its members; the members keep their places on the diagram.
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));

    // For the engine -1 appends to the child list, which is the front. In
    // updateSelectedObjectsZOrder the same -1 means the back.
    reorder({m1}, m_diagram, -1, true);
    // "m2" stands at index 1, where the group was, and only the moved "m1" is at the front.
    EXPECT_EQ(topLevel(), (Names{"x", "m2", "y", "m1"}));
    EXPECT_EQ(m2->getParent(), m_diagram);
    // The dissolved group has no parent but stays alive in the bin, since undo needs the same
    // object again.
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(group));
    EXPECT_EQ(m1->getGlobalRect(false), RJRect(100, 100, 40, 30));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));
    // The casts fix the pointer type before the conversion to void*. With several base classes,
    // the address of a derived object and that of its base part can differ, and the lookup would
    // then miss.
    EXPECT_TRUE(m_subjects.count(static_cast<YXDiagram*>(m_diagram)));
    EXPECT_TRUE(m_subjects.count(static_cast<YXDiagramObject*>(group)));

    m_undo();
    EXPECT_EQ(topLevel(), (Names{"x", "G", "y"}));
    // The order inside the group returns too: "m1" goes back to index 0, before "m2".
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    EXPECT_EQ(group->getParent(), m_diagram);
    EXPECT_EQ(m1->getParent(), group);
    EXPECT_EQ(m2->getParent(), group);
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(group));
    // Leaving and rejoining the group changes the parent twice, but the place on the diagram must
    // come out the same.
    EXPECT_EQ(m1->getGlobalRect(false), RJRect(100, 100, 40, 30));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));

    // Redo has to dissolve the group a second time, including its way to the bin, not only move
    // "m1".
    m_redo();
    EXPECT_EQ(topLevel(), (Names{"x", "m2", "y", "m1"}));
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(group));
    EXPECT_EQ(m2->getParent(), m_diagram);
}

// Three members, so the group survives the loss of one and only its rectangle changes.
TEST_F(ReorderTest, UndoRefitsAGroupAfterItsMemberIsBack)
{
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    YXDiagramObject* m3 = add("m3", RJRect(300, 250, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2, m3});
    ASSERT_EQ(group->getGlobalRect(false), RJRect(100, 100, 240, 180));
    // The group stays valid with two members and fits them; undo must fit it to all three again, so
    // the group's own correction is undone only after the member is back in it.
    reorder({m3}, m_diagram, -1, true);
    // Without "m3" the members end at x 240 and y 180, which leaves 140 by 80 from the corner at
    // (100, 100).
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    m_undo();
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2", "m3"}));
    // Fitting the group while "m3" is still outside would give 140 by 80 again, so this value
    // proves the order of the undo.
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 240, 180));
    EXPECT_EQ(m3->getGlobalRect(false), RJRect(300, 250, 40, 30));
    m_redo();
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(m3->getParent(), m_diagram);
}

// The counterpart of the dissolving test: the same move with the flag off leaves a group with a
// single member standing.
TEST_F(ReorderTest, WithoutTheDissolveFlagTheGroupKeepsItsLastMember)
{
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("m2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    reorder({m1}, m_diagram, -1, false);
    EXPECT_EQ(topLevel(), (Names{"G", "m1"}));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m2"}));
}

// With sorting by name the rows no longer follow the child list, and they must be right
// immediately after each move, undo and redo.
TEST_F(ReorderTest, SortedRowsFollowUndoAndRedoBetweenContainers)
{
    YXDiagramObject* a1 = add("a1");
    YXDiagramObject* a2 = add("a2");
    YXDiagramObject* a3 = add("a3");
    YXDiagramObject* b1 = add("b1");
    YXDiagramObject* b2 = add("b2");
    auto* groupA = yxTestAddContainer<YXDiagramGroup>(m_diagram, "A", RJRect(0, 0, 10, 10), {a1, a2, a3});
    auto* groupB = yxTestAddContainer<YXDiagramGroup>(m_diagram, "B", RJRect(0, 0, 10, 10), {b1, b2});
    // From here on the rows come by name. An object appended to a group can therefore show up in
    // its first row.
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    // The host's sorted rows, read without any notification in between.
    auto rows = [this](YXDiagramObject* parent)
    {
        std::vector<YXDiagramObject*> objects;
        // The count is asked again on each pass, so the loop follows the list as it is now.
        for (int i = 0; i < m_diagram->obtainObjectListCount(parent, true); ++i)
            objects.push_back(m_diagram->obtainObjectListObject(parent, i, true));
        return yxTestNames(objects);
    };
    reorder({a3}, groupB, -1, false);
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2"}));
    // "a3" was appended behind "b1" and "b2" in the child list, but sorts before them by name.
    EXPECT_EQ(rows(groupB), (Names{"a3", "b1", "b2"}));
    // Only the two member lists change, the top level stays as it is.
    m_undo();
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2", "a3"}));
    EXPECT_EQ(rows(groupB), (Names{"b1", "b2"}));
    m_redo();
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2"}));
    EXPECT_EQ(rows(groupB), (Names{"a3", "b1", "b2"}));
}

// With a null target the engine takes the objects off the diagram instead of moving them. The
// emptied group must follow in the same undo.
TEST_F(ReorderTest, RemovingEveryMemberRemovesTheGroupInOneUndo)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    // Brings "a" to the front, so the group sits at index 0 and its return to that place can be
    // checked.
    m_diagram->reorderDiagramObjects({a}, m_diagram, -1, false, m_undo, m_redo, m_subjects);
    ASSERT_EQ(topLevel(), (Names{"G", "a"}));

    // Neither the group nor its dissolving is asked for explicitly; it follows from both members
    // leaving with the flag on.
    reorder({m1, m2}, nullptr, -1, true);
    EXPECT_EQ(topLevel(), (Names{"a"}));
    // The cast gives the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), m1, m2})
        EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(object)) << object->getName();
    // Removed objects keep their place in diagram coordinates.
    EXPECT_EQ(m2->getRect(), RJRect(200, 150, 40, 30));

    // A single call has to return the two members to the group and the group to the diagram.
    m_undo();
    EXPECT_EQ(topLevel(), (Names{"G", "a"}));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), m1, m2})
        EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(object)) << object->getName();
    EXPECT_EQ(m2->getParent(), group);
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));
}

// A new object has no place to be taken from, so redo only inserts it and undo only takes it out
// again.
TEST_F(ReorderTest, AnObjectWithoutParentIsOnlyAdded)
{
    YXDiagramObject* b = add("b");
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {b});
    // Set up for the diagram but deliberately not added to it, so its parent is still null.
    auto* fresh = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    fresh->setName("fresh");
    fresh->setRect(RJRect(10, 10, 40, 30));
    m_diagram->setupDiagramObject(fresh, false);
    reorder({fresh}, layer, 0, true);
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"fresh", "b"}));
    EXPECT_EQ(fresh->getParent(), layer);
    m_undo();
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"b"}));
    // Undo returns it to having no parent; it must not appear on the diagram, where it never was.
    EXPECT_EQ(fresh->getParent(), nullptr);
    m_redo();
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"fresh", "b"}));
}

// A layer does not grow for a member that sticks out when the engine moves it in; the member is
// shifted instead, and undo has to restore its old place.
TEST_F(ReorderTest, ALayerPullsAMemberBackInside)
{
    // Reaches from x 380 to 420, past the layer's right edge at 400.
    YXDiagramObject* box = add("box", RJRect(380, 10, 40, 30));
    // The layer starts at (0, 0), so coordinates inside it equal those on the diagram and getRect
    // can be compared directly.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {});
    // Centred in both directions: (400 - 40) / 2 = 180 and (300 - 30) / 2 = 135. The vertical
    // position changes too, although only the right side stuck out.
    reorder({box}, layer, -1, true);
    // Sticking out on the right: moved back as a block into the centre of the layer.
    EXPECT_EQ(box->getRect(), RJRect(180, 135, 40, 30));
    m_undo();
    EXPECT_EQ(box->getParent(), m_diagram);
    EXPECT_EQ(box->getRect(), RJRect(380, 10, 40, 30));
    m_redo();
    EXPECT_EQ(box->getRect(), RJRect(180, 135, 40, 30));
}

// The wanted order is a walk through the object list from back to front, in which a container
// comes directly before its members.
TEST_F(ReorderTest, DiagramOrderPutsContainersBeforeTheirMembers)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("m2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    YXDiagramObject* z = add("z");
    // Object list: a, G(m1, m2), z.
    m2->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    // A std::set of pointers is sorted by address, so the input carries no useful order and the
    // result must come from the diagram.
    const std::set<YXDiagramObject*> all{z, m2, group, a, m1};
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedDiagramObjects(all, true)),
              (Names{"a", "G", "m1", "m2", "z"}));
    // The flag decides about locked objects: with false the locked "m2" drops out, and the others
    // keep their order.
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedDiagramObjects(all, false)), (Names{"a", "G", "m1", "z"}));
    select({z, m2, a});
    // The variant for the selection includes locked objects: "m2" is listed.
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedSelectedDiagramObjects()), (Names{"a", "m2", "z"}));
}

// Asks only whether a drop would be accepted; nothing is moved, so all the rows can share one
// scene.
TEST_F(ReorderTest, HostDropsThatAreRefused)
{
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("m2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    YXDiagramObject* n1 = add("n1");
    YXDiagramObject* n2 = add("n2");
    auto* other = yxTestAddContainer<YXDiagramGroup>(m_diagram, "H", RJRect(0, 0, 10, 10), {n1, n2});
    YXDiagramObject* loose = add("loose");
    YXDiagramObject* locked = add("locked");
    locked->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {});
    auto* otherLayer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "K", RJRect(0, 0, 400, 300), {});
    YXDiagramObject* shape = add("shape");
    YXDiagramTable* box = yxTestAddTable(m_diagram, "table", RJRect(10, 10, 80, 60), nullptr);
    YXDiagramObject* inLayer = add("inLayer");
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "M", RJRect(0, 0, 400, 300), {inLayer});

    struct Row
    {
        const char* label;
        std::vector<YXDiagramObject*> selection;
        // Null stands for the top level.
        YXDiagramObject* target;
        bool expected;
    };
    // The target is judged on its own as well: an empty selection is accepted on a group but
    // refused on a plain shape. In "the object at the drop row", "m2" is the front-most member and
    // therefore is row 0 itself, so the drop would put it where it already is.
    const Row table[] = {
        {"nothing selected", {}, group, true},
        {"a loose object into a group", {loose}, group, true},
        {"a loose object to the top level", {loose}, nullptr, true},
        {"a group into a group", {other}, group, false},
        {"the target itself", {group}, group, false},
        {"an ancestor of the target", {group}, m1, false},
        {"the object at the drop row", {m2}, group, false},
        {"a layer into a layer", {otherLayer}, layer, false},
        {"a loose object into a layer", {loose}, layer, true},
        {"a locked object stays put", {locked}, nullptr, false},
        {"a loose object onto a plain shape", {loose}, shape, false},
        {"a loose object onto a table box", {loose}, box, false},
        {"a loose object onto a plain member of a layer", {loose}, inLayer, false},
        {"nothing selected, onto a plain shape", {}, shape, false},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        // The rows share one diagram, so what the previous row selected has to go first; the
        // objects below are then added one by one.
        m_diagram->deselectAllObjects(false);
        for (YXDiagramObject* object : row.selection)
            m_diagram->selectDiagramObject(object, false, true, false);
        EXPECT_EQ(m_diagram->selectedObjectsObtainIsReorderable(row.target, 0), row.expected);
    }
    // A locked target refuses every drop.
    group->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    // "loose" into this group was accepted in the table above, so the lock on the target is the
    // only thing that changes the answer.
    m_diagram->selectDiagramObject(loose, true, true, false);
    EXPECT_FALSE(m_diagram->selectedObjectsObtainIsReorderable(group, 0));
}

// An empty list is a valid call that must leave the caller's closures and subjects untouched, not
// replace or clear them.
TEST_F(ReorderTest, AnEmptyListChangesNothing)
{
    add("a");
    bool ran = false;
    // Records that it ran, which tells the caller's own closure from one put in its place.
    std::function<void()> undo = [&ran]() { ran = true; };
    std::function<void()> redo = undo;
    std::unordered_set<void*> subjects;
    m_diagram->reorderDiagramObjects({}, m_diagram, -1, true, undo, redo, subjects);
    undo();
    EXPECT_TRUE(ran); // the caller's closures are kept
    EXPECT_TRUE(subjects.empty());
    // Nothing selected: no step.
    m_diagram->bringSelectedObjectsToFront();
    // A command without a selection must not leave an empty step in the undo history.
    EXPECT_TRUE(delegate()->stepNames().empty());
}

// Only the diagram, a group or a layer holds rows: a drop onto any other object would make the dropped
// object a drawn child that no object list, C check, select-all or save knows.
TEST_F(ReorderTest, ADropOntoAnObjectWithoutRowsIsRefusedAndLosesNothing)
{
    // At 300 by 100 it is wider than the layer of 200 by 200 below, which is the case for which a
    // reorder menu exists.
    YXDiagramObject* dropped = add("dropped", RJRect(500, 400, 300, 100));
    YXDiagramObject* shape = add("shape", RJRect(20, 20, 40, 30));
    YXDiagramTable* box = yxTestAddTable(m_diagram, "table", RJRect(100, 20, 80, 60), nullptr);
    YXDiagramObject* member = add("member", RJRect(620, 70, 40, 40));
    // Too small for the dropped object: the reorder menu would be offered for its member.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(600, 50, 200, 200), {member});
    m_host.m_workspace->setObjectUUID("workspace"); // a document needs both
    m_diagram->setObjectUUID("diagram");
    // "dropped" was added first and is at the very back, index 0. Seen from the front this is the
    // host's last row, before.size() - 1.
    const Names before = topLevel();
    struct Row
    {
        const char* label;
        YXDiagramObject* target;
        const char* menuEntry; // null: dropped without a menu
    };
    // The member appears without a menu and with both menu entries, since either entry could reach
    // the drop by a different path.
    const Row table[] = {
        {"a plain shape", shape, nullptr},
        {"a table box", box, nullptr},
        {"a plain member of a layer", member, nullptr},
        {"a plain member of a small layer, kept size", member, "Keep Layer Size"},
        {"a plain member of a small layer, enlarged", member, "Enlarge Layer Size"},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        select({dropped});
        const size_t steps = delegate()->m_steps.size();
        // The answer of the check alone is not enough: the calls below are made regardless, as a
        // host that ignores it would do, and must refuse by themselves.
        EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(m_diagram, row.target, 0));
        if (row.menuEntry)
        {
            YXMenuContext* menu = yx_diagramObtainReorderMenuContext(m_diagram, row.target, 0);
            EXPECT_EQ(menu, nullptr);
            yxTestRunMenuEntry(menu, row.menuEntry);
        }
        else
        {
            yx_diagramUpdateSelectedObjectsZOrder(m_diagram, row.target, 0);
        }
        EXPECT_EQ(dropped->getParent(), static_cast<RJObject*>(m_diagram));
        EXPECT_EQ(topLevel(), before);
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"member"}));
        EXPECT_EQ(layer->getRect(), RJRect(600, 50, 200, 200));
        // A refused drop leaves no step, so the user does not undo something that never happened.
        EXPECT_EQ(delegate()->m_steps.size(), steps);
        // The host still reaches it: through the C checks, select-all and the saved document.
        EXPECT_EQ(yx_diagramObtainObjectListObject(m_diagram, nullptr, static_cast<int>(before.size()) - 1),
                  dropped);
        yx_diagramUnselectAllObjects(m_diagram);
        // Passed by pointer and read again afterwards together with the object's own state, so a
        // refusal in either place is noticed.
        bool selected = true;
        yx_diagramObjectSetSelected(m_diagram, dropped, &selected, false);
        EXPECT_TRUE(selected && dropped->getSelected());
        yx_diagramUnselectAllObjects(m_diagram);
        yx_diagramSelectAllObjects(m_diagram);
        EXPECT_TRUE(dropped->getSelected());
        std::string text;
        std::string error;
        // Saving shows whether the object is still reachable from the diagram: the text has to
        // contain its UUID.
        ASSERT_TRUE(yxSaveWorkspaceDocument(m_host.m_workspace.get(), {m_diagram}, text, &error)) << error;
        EXPECT_NE(text.find(dropped->getObjectUUID()), std::string::npos);
    }
}

// The host counts a layer's rows from the front: a drop at a row lands there whether the layer is large
// enough (no menu) or the reorder menu first keeps or enlarges it.
TEST_F(ReorderTest, AHostDropOnALayerLandsAtItsRowWhateverTheLayerSize)
{
    // Both members lie inside the layer, which spans x 600 to 800 and y 50 to 250.
    YXDiagramObject* m1 = add("m1", RJRect(620, 70, 40, 40));
    YXDiagramObject* m2 = add("m2", RJRect(680, 70, 40, 40));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(600, 50, 200, 200), {m1, m2});
    // Fits into the layer and takes the direct path without a menu.
    YXDiagramObject* small = add("small", RJRect(20, 300, 40, 30));
    // Is 300 wide against the layer's 200, so the host is offered the menu instead.
    YXDiagramObject* wide = add("wide", RJRect(20, 400, 300, 100));
    struct Row
    {
        const char* label;
        YXDiagramObject* dropped;
        const char* menuEntry; // null: the layer is large enough, no menu
        int row;
        Names members;
    };
    // With two members, row r means index 2 - r: row 0 appends at the front, row 1 goes between
    // "m1" and "m2", and -1 goes to the back. Keeping or enlarging the layer must not change this.
    const Row table[] = {
        {"large enough, row 0", small, nullptr, 0, {"m1", "m2", "small"}},
        {"too small, kept, row 0", wide, "Keep Layer Size", 0, {"m1", "m2", "wide"}},
        {"too small, enlarged, row 0", wide, "Enlarge Layer Size", 0, {"m1", "m2", "wide"}},
        {"large enough, row 1", small, nullptr, 1, {"m1", "small", "m2"}},
        {"too small, kept, row 1", wide, "Keep Layer Size", 1, {"m1", "wide", "m2"}},
        {"large enough, after the last row", small, nullptr, -1, {"small", "m1", "m2"}},
        {"too small, enlarged, after the last row", wide, "Enlarge Layer Size", -1, {"wide", "m1", "m2"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        select({row.dropped});
        ASSERT_TRUE(yx_diagramSelectedObjectsObtainIsReorderable(m_diagram, layer, row.row));
        // Asked in every row, because a null result is itself the answer that no choice is needed
        // and the host may drop directly.
        YXMenuContext* menu = yx_diagramObtainReorderMenuContext(m_diagram, layer, row.row);
        if (row.menuEntry)
            ASSERT_TRUE(yxTestRunMenuEntry(menu, row.menuEntry));
        else
        {
            ASSERT_EQ(menu, nullptr);
            yx_diagramUpdateSelectedObjectsZOrder(m_diagram, layer, row.row);
        }
        EXPECT_EQ(yxTestMemberNames(layer), row.members);
        // Reads the object back by host row. After the drop there are three rows, so -1
        // corresponds to row 2, the last one.
        EXPECT_EQ(yx_diagramObtainObjectListObject(m_diagram, layer, row.row < 0 ? 2 : row.row), row.dropped);
        // One undo has to take back the membership and any enlargement together; the layer's
        // rectangle below would otherwise stay changed.
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"m1", "m2"}));
        EXPECT_EQ(layer->getRect(), RJRect(600, 50, 200, 200));
    }
}

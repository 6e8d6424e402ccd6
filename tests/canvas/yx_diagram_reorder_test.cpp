#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

class ReorderTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    YXDiagramObject* add(const std::string& name, RJRect rect = RJRect(10, 10, 40, 30))
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    Names topLevel() { return yxTestNames(m_diagram->getRawChildren()); }
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        m_diagram->selectDiagramObjects(objects, true, true);
    }
    // Runs the engine and keeps its closures.
    void reorder(const std::vector<YXDiagramObject*>& objects, RJObject* target, int index, bool dissolve)
    {
        m_undo = nullptr;
        m_redo = nullptr;
        m_subjects.clear();
        m_diagram->reorderDiagramObjects(objects, target, index, dissolve, m_undo, m_redo, m_subjects);
        ASSERT_TRUE(m_undo && m_redo);
    }
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    std::unordered_set<void*> m_subjects;
};
} // namespace

TEST_F(ReorderTest, FrontAndBackKeepDiagramOrderAndUndoExactly)
{
    std::vector<YXDiagramObject*> objects;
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
        select({objects[5], objects[3]});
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
        ASSERT_TRUE(delegate()->undo());
    }
}

TEST_F(ReorderTest, MovingForwardInTheSameListAdjustsTheIndex)
{
    std::vector<YXDiagramObject*> objects;
    for (const char* name : {"a", "b", "c", "d", "e"})
        objects.push_back(add(name));
    reorder({objects[1]}, m_diagram, 4, true);
    // Directly behind "e", the object that was at index 4.
    EXPECT_EQ(topLevel(), (Names{"a", "c", "d", "b", "e"}));
    m_undo();
    EXPECT_EQ(topLevel(), (Names{"a", "b", "c", "d", "e"}));
    m_redo();
    EXPECT_EQ(topLevel(), (Names{"a", "c", "d", "b", "e"}));
}

TEST_F(ReorderTest, HostDropRowsMapToTheFrontAndTheBack)
{
    for (const char* name : {"a", "b", "c", "d"})
        add(name);
    YXDiagramObject* b = m_diagram->getRawChildren()[1];
    struct Row
    {
        const char* label;
        int row;
        Names after;
    };
    const Row table[] = {
        {"row 0 is the front", 0, {"a", "c", "d", "b"}},
        {"after the last row is the back", -1, {"b", "a", "c", "d"}},
        {"row 1 is just behind the front-most", 1, {"a", "c", "b", "d"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        select({b});
        m_diagram->updateSelectedObjectsZOrder(nullptr, row.row);
        EXPECT_EQ(topLevel(), row.after);
        EXPECT_EQ(delegate()->m_steps.back().name, "Reorder Diagram Objects");
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(topLevel(), (Names{"a", "b", "c", "d"}));
    }
}

TEST_F(ReorderTest, DroppingIntoAGroupRowMakesAMember)
{
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    YXDiagramObject* loose = add("loose", RJRect(300, 250, 40, 30));
    select({loose});
    ASSERT_TRUE(m_diagram->selectedObjectsObtainIsReorderable(group, 1));
    m_diagram->updateSelectedObjectsZOrder(group, 1); // between the two rows: behind m2, in front of m1
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "loose", "m2"}));
    EXPECT_EQ(topLevel(), (Names{"G"}));
    EXPECT_EQ(loose->getParent(), group);
    EXPECT_EQ(loose->getGlobalRect(false), RJRect(300, 250, 40, 30));
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 240, 180));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    EXPECT_EQ(topLevel(), (Names{"G", "loose"}));
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(loose->getGlobalRect(false), RJRect(300, 250, 40, 30));
}

TEST_F(ReorderTest, TakingAMemberOutDissolvesTheGroupAndUndoBringsItBack)
{
    add("x");
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    m_diagram->reorderDiagramObjects({group}, m_diagram, 1, false, m_undo, m_redo, m_subjects);
    add("y");
    ASSERT_EQ(topLevel(), (Names{"x", "G", "y"}));
    // The group fits its members; the members keep their places on the diagram.
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));

    reorder({m1}, m_diagram, -1, true);
    EXPECT_EQ(topLevel(), (Names{"x", "m2", "y", "m1"}));
    EXPECT_EQ(m2->getParent(), m_diagram);
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(group));
    EXPECT_EQ(m1->getGlobalRect(false), RJRect(100, 100, 40, 30));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));
    EXPECT_TRUE(m_subjects.count(static_cast<YXDiagram*>(m_diagram)));
    EXPECT_TRUE(m_subjects.count(static_cast<YXDiagramObject*>(group)));

    m_undo();
    EXPECT_EQ(topLevel(), (Names{"x", "G", "y"}));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    EXPECT_EQ(group->getParent(), m_diagram);
    EXPECT_EQ(m1->getParent(), group);
    EXPECT_EQ(m2->getParent(), group);
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(group));
    EXPECT_EQ(m1->getGlobalRect(false), RJRect(100, 100, 40, 30));
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));

    m_redo();
    EXPECT_EQ(topLevel(), (Names{"x", "m2", "y", "m1"}));
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(group));
    EXPECT_EQ(m2->getParent(), m_diagram);
}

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
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    m_undo();
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2", "m3"}));
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 240, 180));
    EXPECT_EQ(m3->getGlobalRect(false), RJRect(300, 250, 40, 30));
    m_redo();
    EXPECT_EQ(group->getGlobalRect(false), RJRect(100, 100, 140, 80));
    EXPECT_EQ(m3->getParent(), m_diagram);
}

TEST_F(ReorderTest, WithoutTheDissolveFlagTheGroupKeepsItsLastMember)
{
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("m2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    reorder({m1}, m_diagram, -1, false);
    EXPECT_EQ(topLevel(), (Names{"G", "m1"}));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m2"}));
}

TEST_F(ReorderTest, SortedRowsFollowUndoAndRedoBetweenContainers)
{
    YXDiagramObject* a1 = add("a1");
    YXDiagramObject* a2 = add("a2");
    YXDiagramObject* a3 = add("a3");
    YXDiagramObject* b1 = add("b1");
    YXDiagramObject* b2 = add("b2");
    auto* groupA = yxTestAddContainer<YXDiagramGroup>(m_diagram, "A", RJRect(0, 0, 10, 10), {a1, a2, a3});
    auto* groupB = yxTestAddContainer<YXDiagramGroup>(m_diagram, "B", RJRect(0, 0, 10, 10), {b1, b2});
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    // The host's sorted rows, read without any notification in between.
    auto rows = [this](YXDiagramObject* parent)
    {
        std::vector<YXDiagramObject*> objects;
        for (int i = 0; i < m_diagram->obtainObjectListCount(parent, true); ++i)
            objects.push_back(m_diagram->obtainObjectListObject(parent, i, true));
        return yxTestNames(objects);
    };
    reorder({a3}, groupB, -1, false);
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2"}));
    EXPECT_EQ(rows(groupB), (Names{"a3", "b1", "b2"}));
    // Only the two member lists change, the top level stays as it is.
    m_undo();
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2", "a3"}));
    EXPECT_EQ(rows(groupB), (Names{"b1", "b2"}));
    m_redo();
    EXPECT_EQ(rows(groupA), (Names{"a1", "a2"}));
    EXPECT_EQ(rows(groupB), (Names{"a3", "b1", "b2"}));
}

TEST_F(ReorderTest, RemovingEveryMemberRemovesTheGroupInOneUndo)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* m1 = add("m1", RJRect(100, 100, 40, 30));
    YXDiagramObject* m2 = add("m2", RJRect(200, 150, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    m_diagram->reorderDiagramObjects({a}, m_diagram, -1, false, m_undo, m_redo, m_subjects);
    ASSERT_EQ(topLevel(), (Names{"G", "a"}));

    reorder({m1, m2}, nullptr, -1, true);
    EXPECT_EQ(topLevel(), (Names{"a"}));
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), m1, m2})
        EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(object)) << object->getName();
    // Removed objects keep their place in diagram coordinates.
    EXPECT_EQ(m2->getRect(), RJRect(200, 150, 40, 30));

    m_undo();
    EXPECT_EQ(topLevel(), (Names{"G", "a"}));
    EXPECT_EQ(yxTestMemberNames(group), (Names{"m1", "m2"}));
    for (YXDiagramObject* object : {static_cast<YXDiagramObject*>(group), m1, m2})
        EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(object)) << object->getName();
    EXPECT_EQ(m2->getParent(), group);
    EXPECT_EQ(m2->getGlobalRect(false), RJRect(200, 150, 40, 30));
}

TEST_F(ReorderTest, AnObjectWithoutParentIsOnlyAdded)
{
    YXDiagramObject* b = add("b");
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {b});
    auto* fresh = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    fresh->setName("fresh");
    fresh->setRect(RJRect(10, 10, 40, 30));
    m_diagram->setupDiagramObject(fresh, false);
    reorder({fresh}, layer, 0, true);
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"fresh", "b"}));
    EXPECT_EQ(fresh->getParent(), layer);
    m_undo();
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"b"}));
    EXPECT_EQ(fresh->getParent(), nullptr);
    m_redo();
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"fresh", "b"}));
}

TEST_F(ReorderTest, ALayerPullsAMemberBackInside)
{
    YXDiagramObject* box = add("box", RJRect(380, 10, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {});
    reorder({box}, layer, -1, true);
    // Sticking out on the right: moved back as a block into the centre of the layer.
    EXPECT_EQ(box->getRect(), RJRect(180, 135, 40, 30));
    m_undo();
    EXPECT_EQ(box->getParent(), m_diagram);
    EXPECT_EQ(box->getRect(), RJRect(380, 10, 40, 30));
    m_redo();
    EXPECT_EQ(box->getRect(), RJRect(180, 135, 40, 30));
}

TEST_F(ReorderTest, DiagramOrderPutsContainersBeforeTheirMembers)
{
    YXDiagramObject* a = add("a");
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("m2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});
    YXDiagramObject* z = add("z");
    // Object list: a, G(m1, m2), z.
    m2->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    const std::set<YXDiagramObject*> all{z, m2, group, a, m1};
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedDiagramObjects(all, true)),
              (Names{"a", "G", "m1", "m2", "z"}));
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedDiagramObjects(all, false)), (Names{"a", "G", "m1", "z"}));
    select({z, m2, a});
    EXPECT_EQ(yxTestNames(m_diagram->getOrderedSelectedDiagramObjects()), (Names{"a", "m2", "z"}));
}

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

    struct Row
    {
        const char* label;
        std::vector<YXDiagramObject*> selection;
        YXDiagramObject* target;
        bool expected;
    };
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
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        m_diagram->deselectAllObjects(false);
        for (YXDiagramObject* object : row.selection)
            m_diagram->selectDiagramObject(object, false, true, false);
        EXPECT_EQ(m_diagram->selectedObjectsObtainIsReorderable(row.target, 0), row.expected);
    }
    // A locked target refuses every drop.
    group->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    m_diagram->selectDiagramObject(loose, true, true, false);
    EXPECT_FALSE(m_diagram->selectedObjectsObtainIsReorderable(group, 0));
}

TEST_F(ReorderTest, AnEmptyListChangesNothing)
{
    add("a");
    bool ran = false;
    std::function<void()> undo = [&ran]() { ran = true; };
    std::function<void()> redo = undo;
    std::unordered_set<void*> subjects;
    m_diagram->reorderDiagramObjects({}, m_diagram, -1, true, undo, redo, subjects);
    undo();
    EXPECT_TRUE(ran); // the caller's closures are kept
    EXPECT_TRUE(subjects.empty());
    // Nothing selected: no step.
    m_diagram->bringSelectedObjectsToFront();
    EXPECT_TRUE(delegate()->stepNames().empty());
}

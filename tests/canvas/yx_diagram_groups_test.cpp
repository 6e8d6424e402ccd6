/*
 * Checks how objects enter and leave groups and layers, through the selection-based group and
 * ungroup calls and through addObjectsToLayer. The tests build shapes on the fixture's diagram
 * with helpers that register no step, make a change, then compare parents, member order,
 * rectangles, selection and step names. Where an exact return matters, the diagram's JSON string
 * is kept from before and after the change, and undo and redo have to give back those strings.
 * Pointers taken before an undo are used again after it, so the tests also rely on objects keeping
 * their identity when a step is undone and redone.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>

namespace
{
using DiagramGroupsTest = DiagramGestureTest;
} // namespace

TEST_F(DiagramGroupsTest, GroupingAndUngroupingAreStepsThatUndoExactly)
{
    YXDiagramObject* a = box("a", RJRect(100, 100, 40, 30));
    YXDiagramObject* b = box("b", RJRect(200, 150, 40, 30));
    YXDiagramObject* c = box("c", RJRect(400, 400, 40, 30));
    m_diagram->selectDiagramObjects({a, b}, true, true);
    // Taken after the selection is made, so undo is compared with the state the grouping really
    // started from.
    const std::string before = m_diagram->obtainJsonString();

    m_diagram->groupSelectedObjects();
    EXPECT_EQ(steps(), std::vector<std::string>{"Group Objects"});
    auto* group = dynamic_cast<YXDiagramGroup*>(a->getParent());
    ASSERT_TRUE(group);
    EXPECT_EQ(b->getParent(), group);
    EXPECT_EQ(yxTestMemberNames(group), (std::vector<std::string>{"a", "b"}));
    // Just above the last grouped object, below c.
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (std::vector<std::string>{group->getName(), "c"}));
    // The new group replaces its members in the selection; a group and its members are not
    // selected together.
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{group});
    const std::string grouped = m_diagram->obtainJsonString();

    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
    // Undo has to bring back the selection as well, which is checked apart from the JSON string.
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{a, b}));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), grouped);
    // Redo puts back the very same group object, not an equal copy, because the set compares
    // pointers.
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{group});

    m_diagram->ungroupSelectedObjects();
    EXPECT_EQ(steps(), (std::vector<std::string>{"Group Objects", "Ungroup Objects"}));
    EXPECT_EQ(a->getParent(), m_diagram);
    EXPECT_EQ(b->getParent(), m_diagram);
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{a, b}));
    // The members take the group's place in the order: [group, c] becomes [a, b, c], so c stays on
    // top.
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (std::vector<std::string>{"a", "b", "c"}));
    // The parent changed twice, yet the position in the diagram must not: the global rectangle is
    // still the one a was made with.
    EXPECT_EQ(a->getGlobalRect(false), RJRect(100, 100, 40, 30));
    const std::string ungrouped = m_diagram->obtainJsonString();
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), grouped);
    // The group was out of the diagram after the ungrouping and has to come back as the same
    // object for this pointer comparison to hold.
    EXPECT_EQ(a->getParent(), group);
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{group});
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), ungrouped);
    (void)c;
}

TEST_F(DiagramGroupsTest, GroupingAGroupWithAShapeMovesTheShapeIntoIt)
{
    YXDiagramObject* a = box("a", RJRect(100, 100, 40, 30));
    YXDiagramObject* b = box("b", RJRect(200, 150, 40, 30));
    YXDiagramObject* c = box("c", RJRect(400, 400, 40, 30));
    // The rectangle is the exact bounds of a and b: x runs from 100 to 240 and y from 100 to 180,
    // which gives 140 by 80.
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(100, 100, 140, 80), {a, b});
    m_diagram->selectDiagramObjects({group, c}, true, true);
    // One group and one shape are selected, so the existing group takes the shape in; no second
    // group is wrapped around both.
    m_diagram->groupSelectedObjects();
    EXPECT_EQ(c->getParent(), group);
    // In diagram order: c lies behind the group, so it comes first, then the group's members.
    EXPECT_EQ(yxTestMemberNames(group), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(steps(), std::vector<std::string>{"Group Objects"});
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), std::vector<std::string>{"group"});
}

TEST_F(DiagramGroupsTest, WhatCanBeGrouped)
{
    YXDiagramObject* a = box("a", RJRect(100, 100, 40, 30));
    YXDiagramObject* b = box("b", RJRect(200, 150, 40, 30));
    YXDiagramObject* locked = box("locked", RJRect(300, 150, 40, 30));
    YXDiagramObject* c = box("c", RJRect(500, 150, 40, 30));
    YXDiagramObject* member = box("member", RJRect(320, 320, 40, 30));
    // Only member has the layer as its parent, which is what makes the "different parents" row
    // differ from the plain pair.
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {member});
    m_diagram->objectSetIsLocked(locked, true);
    struct Row
    {
        const char* label;
        std::vector<YXDiagramObject*> objects;
        bool groupable;
    };
    const Row rows[] = {
        {"two plain objects", {a, b}, true},
        {"a single object", {a}, false},
        {"different parents", {a, member}, false},
        {"a locked object", {a, b, locked}, false},
        {"nothing", {}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The result vector starts with c, which is in no row. Its absence afterwards shows that
        // the call clears old content, even when the answer is false or the input is empty.
        std::vector<YXDiagramObject*> groupable = {c};
        EXPECT_EQ(m_diagram->obtainGroupableObjects(row.objects, groupable), row.groupable);
        EXPECT_EQ(std::count(groupable.begin(), groupable.end(), c), 0);
    }
    // Nothing groupable or ungroupable registers nothing.
    const size_t before = steps().size();
    // With the locked object ruled out only a is left, and a single object is no group.
    m_diagram->selectDiagramObjects({a, locked}, true, true);
    m_diagram->groupSelectedObjects();
    EXPECT_EQ(a->getParent(), m_diagram);
    m_diagram->selectDiagramObjects({a, b}, true, true);
    std::vector<YXDiagramObject*> ungroupable;
    // Two plain shapes hold nothing to release, so the query says false and the ungroup call below
    // must leave the steps alone.
    EXPECT_FALSE(m_diagram->obtainUngroupableObjects({a, b}, ungroupable));
    m_diagram->ungroupSelectedObjects();
    EXPECT_EQ(steps().size(), before);
}

TEST_F(DiagramGroupsTest, AddingObjectsToALayerFitsItFirstAndIsOneStep)
{
    YXDiagramObject* member = box("member", RJRect(320, 320, 40, 30));
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {member});
    YXDiagramObject* a = box("a", RJRect(350, 360, 40, 30));
    const std::string before = m_diagram->obtainJsonString();
    // The layer goes from 200 by 150 to 260 by 160 with its origin kept at (300, 300). The resize
    // and the change of parent share one step; as two steps, the single undo below would leave one
    // of them in place.
    m_diagram->addObjectsToLayer({a}, layer, -1, RJSize(260, 160), nullptr, nullptr);
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Objects To Layer"});
    EXPECT_EQ(a->getParent(), layer);
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 260, 160));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(a->getParent(), m_diagram);
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 200, 150));
    // Undo takes out only what the step brought in; the earlier member stays.
    EXPECT_EQ(yxTestMemberNames(layer), std::vector<std::string>{"member"});
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(a->getParent(), layer);
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 260, 160));
    (void)before;
}

TEST_F(DiagramGroupsTest, ALayerResizedForAMoveThatMovesNothingGetsItsRectangleBack)
{
    YXDiagramObject* member = box("member", RJRect(320, 320, 40, 30));
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {member});
    // The member is already there: the move changes nothing.
    m_diagram->addObjectsToLayer({}, layer, -1, RJSize(400, 300), nullptr, nullptr);
    // The list of objects is empty, so nothing enters and the requested 400 by 300 is not kept.
    // The size on its own is not a reason to change the layer.
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 200, 150));
    // Resizing and restoring must not leave an empty step behind, which the user would have to
    // undo with no visible effect.
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramGroupsTest, ALayerGivenToAddToALayerStaysWhereItIs)
{
    // The inner layer's member is wider than the target layer: inside it, the inner layer could not both
    // fit the target and keep its member.
    YXDiagramObject* wide = box("wide", RJRect(620, 120, 250, 150));
    // The member spans x 620 to 870 and y 120 to 270, well inside this layer but 250 wide against
    // a target of 100.
    auto* inner = yxTestAddContainer<YXDiagramLayer>(m_diagram, "inner", RJRect(600, 100, 300, 200), {wide});
    auto* target = yxTestAddContainer<YXDiagramLayer>(m_diagram, "target", RJRect(100, 100, 100, 100), {});
    YXDiagramObject* a = box("a", RJRect(400, 400, 40, 30));
    struct Row
    {
        const char* label;
        std::vector<YXDiagramObject*> objects;
        std::vector<std::string> steps;
        std::vector<std::string> members;
        RJRect targetRect;
    };
    // The rows share one diagram and the step list grows, so their order matters: the first
    // expects no steps and an untouched target, which would fail after the second.
    const Row table[] = {
        {"the layer alone: nothing moves", {inner}, {}, {}, RJRect(100, 100, 100, 100)},
        {"with a box: the box enters",
         {inner, a},
         {"Add Objects To Layer"},
         {"a"},
         RJRect(100, 100, 111, 140)},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        const std::string before = m_diagram->obtainJsonString();
        // Both rows ask for 111 by 140, but only the row in which an object enters keeps that
        // size.
        m_diagram->addObjectsToLayer(row.objects, target, -1, RJSize(111, 140), nullptr, nullptr);
        EXPECT_EQ(steps(), row.steps);
        EXPECT_EQ(yxTestMemberNames(target), row.members);
        EXPECT_EQ(target->getGlobalRect(false), row.targetRect);
        // The inner layer keeps its parent, rectangle and member, also when it is listed next to a
        // box that does move.
        EXPECT_EQ(inner->getParent(), m_diagram);
        EXPECT_EQ(inner->getGlobalRect(false), RJRect(600, 100, 300, 200));
        EXPECT_EQ(wide->getGlobalRect(false), RJRect(620, 120, 250, 150));
        // The first row registers no step, so there would be nothing for the helper to undo.
        if (!row.steps.empty())
            expectUndoRedoBetween(before, m_diagram->obtainJsonString());
    }
}

// The layer was selected with the objects given to it: once they are inside, a container and its member
// would be selected together, and an arrow key would move the member twice (once with the layer).
TEST_F(DiagramGroupsTest, ObjectsAddedToASelectedLayerStaySelectedWithoutTheLayer)
{
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {});
    YXDiagramObject* a = box("a", RJRect(350, 360, 40, 30));
    YXDiagramObject* other = box("other", RJRect(40, 40, 40, 30));
    // The expected selection after both the call and the redo: the layer drops out, while other
    // stays selected although it never entered the layer.
    const std::set<YXDiagramObject*> entered{a, other};
    m_diagram->selectDiagramObjects({layer, a, other}, true, true);
    m_diagram->addObjectsToLayer({a}, layer, -1, RJSize(260, 160), nullptr, nullptr);
    ASSERT_EQ(a->getParent(), layer);
    EXPECT_EQ(m_diagram->getSelectedObjects(), entered);
    EXPECT_FALSE(layer->getSelected());

    ASSERT_TRUE(delegate()->undo());
    // The layer is selected again so that the redo has to drop it by itself, instead of starting
    // from a selection that already lacks it.
    m_diagram->selectDiagramObjects({layer, a, other}, true, true);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->getSelectedObjects(), entered);

    const RJRect before = a->getGlobalRect(false);
    m_control->keyDown(RJKeyCodeRight);
    // One key press moves a by 10, from x 350 to 360. Had the layer stayed selected, it would have
    // left x 300 too, which the next check rules out.
    EXPECT_EQ(a->getGlobalRect(false), RJRect(before.x + 10, before.y, before.width, before.height));
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 260, 160));
}

// A merged property step (rapid changes of one property) next to structural edits and selection
// changes: each step reaches the host in the order the edits began and undoes the objects it changed.

#include "yx_diagram_gesture_fixture.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram_alignment.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Names = std::vector<std::string>;

const RJColor kRed(255, 0, 0, 1.0);
const RJColor kBlue(0, 0, 255, 1.0);
const RJColor kGreen(0, 160, 0, 1.0);

class MergedStepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rjAdvanceTime(1000);
        m_a = yxTestAddObject(m_diagram, "A", RJRect(10, 10, 40, 30));
        m_b = yxTestAddObject(m_diagram, "B", RJRect(80, 10, 40, 30));
        m_a->setColor(kGreen);
        m_b->setColor(kBlue);
    }
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    void select(YXDiagramObject* object) { m_diagram->selectDiagramObjects({object}, true, true); }
    // A colour change as a host's colour picker sends it while the user drags: merged.
    void pick(RJColor color) { m_diagram->setPropertyValueColor(YXProperty::ObjectColor, color, true, true); }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXDiagramObject* m_a = nullptr;
    YXDiagramObject* m_b = nullptr;
};
} // namespace

TEST_F(MergedStepTest, AReorderInsideTheWindowComesAfterTheColourStep)
{
    select(m_a);
    pick(kRed);
    m_diagram->bringSelectedObjectsToFront();
    rjAdvanceTime(300);
    EXPECT_EQ(delegate()->stepNames(), (Names{"Object Action", "Reorder Selected Objects"}));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (Names{"A", "B"}));
    EXPECT_EQ(m_a->getColor(), kRed);
    EXPECT_EQ(m_b->getColor(), kBlue);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_a->getColor(), kGreen);
    EXPECT_EQ(m_b->getColor(), kBlue);
    ASSERT_TRUE(delegate()->redo());
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_a->getColor(), kRed);
    EXPECT_EQ(m_b->getColor(), kBlue);
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (Names{"B", "A"}));
}

TEST_F(MergedStepTest, AnObjectLeavingInsideTheWindowKeepsBothStepsReplayable)
{
    select(m_a);
    pick(kRed);
    std::function<void()> undo, redo;
    std::unordered_set<void*> subjects;
    m_diagram->reorderDiagramObjects({m_a}, nullptr, -1, true, undo, redo, subjects);
    m_diagram->getDelegate()->registerUndoAction(undo, redo, "Remove", subjects);
    rjAdvanceTime(300);
    EXPECT_EQ(delegate()->stepNames(), (Names{"Object Action", "Remove"}));
    ASSERT_TRUE(delegate()->undo());
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_a->getColor(), kGreen);
    EXPECT_EQ(m_b->getColor(), kBlue);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_a->getColor(), kRed);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (Names{"B"}));
}

TEST_F(MergedStepTest, ANewSelectionInsideTheWindowStartsItsOwnStep)
{
    select(m_a);
    pick(kRed);
    select(m_b);
    pick(kRed);
    rjAdvanceTime(300);
    EXPECT_EQ(delegate()->stepNames(), (Names{"Object Action", "Object Action"}));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_a->getColor(), kRed);
    EXPECT_EQ(m_b->getColor(), kBlue);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_a->getColor(), kGreen);
}

TEST_F(MergedStepTest, RapidChangesOfTheSameTargetsStillMerge)
{
    select(m_a);
    pick(kRed);
    rjAdvanceTime(50);
    pick(kBlue);
    rjAdvanceTime(300);
    EXPECT_EQ(delegate()->stepNames(), (Names{"Object Action"}));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_a->getColor(), kGreen);
}

TEST(MergedStepGestureTest, AGestureOrCommandInsideTheWindowComesAfterTheWidthStep)
{
    struct Row
    {
        const char* label;
        std::function<void(YXDiagram*, YXTestControl&, YXDiagramObject*)> edit;
        const char* step;
    };
    const Row rows[] = {
        {"drag",
         [](YXDiagram*, YXTestControl& control, YXDiagramObject*) {
             control.dragAlong(RJPoint(120, 120), {RJPoint(150, 130), RJPoint(180, 140)});
         },
         "Move By Mouse"},
        {"align right",
         [](YXDiagram* diagram, YXTestControl&, YXDiagramObject*)
         { diagram->alignSelectedObjects(yxObtainAlignmentItems()[2].origin); },
         "Align Selected Objects"},
        {"resize by the right handle",
         [](YXDiagram*, YXTestControl& control, YXDiagramObject* a)
         {
             YXDiagramSelectionHandle* handle = a->getSelectionHandles().at(4);
             const RJRect rect = handle->getRect();
             const RJPoint grip = handle->getParent()->translatePointToDiagram(
                 RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
             control.dragAlong(grip, {RJPoint(grip.x + 20, grip.y), RJPoint(grip.x + 40, grip.y)});
         },
         "Resize By Mouse"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        rjAdvanceTime(1000);
        YXTestHost host;
        host.m_workspace->setIsSnapToGrid(false);
        YXDiagram* diagram = host.createDiagram();
        YXTestControl control(host.m_workspace.get(), diagram);
        YXDiagramObject* a = yxTestAddObject(diagram, "A", RJRect(100, 100, 100, 60));
        // Align needs a second object; it stands aside for the others.
        YXDiagramObject* b = yxTestAddObject(diagram, "B", RJRect(400, 300, 60, 40));
        diagram->selectDiagramObjects({a}, true, true);
        const std::string before = diagram->obtainJsonString();
        // As a property panel writes a width while the user types.
        diagram->setPropertyValueInt(YXProperty::ObjectSizeWidth, 150, true, true);
        ASSERT_EQ(a->getGlobalRect(false), RJRect(100, 100, 150, 60));
        const std::string widened = diagram->obtainJsonString();
        rjAdvanceTime(50);
        if (row.step == std::string("Align Selected Objects"))
            diagram->selectDiagramObjects({a, b}, true, true);
        row.edit(diagram, control, a);
        const std::string after = diagram->obtainJsonString();
        ASSERT_NE(after, widened);
        rjAdvanceTime(300);
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        EXPECT_EQ(delegate->stepNames(), (Names{"Object Action", row.step}));
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(a->getGlobalRect(false).width, 150);
        EXPECT_EQ(diagram->obtainJsonString(), widened);
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(a->getGlobalRect(false), RJRect(100, 100, 100, 60));
        EXPECT_EQ(diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), widened);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), after);
    }
}

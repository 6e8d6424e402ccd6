/*
 * Checks auto-scrolling by sending drags through the fixture's control and advancing the test
 * clock, with the observer recording each requested shift. The remaining tests call the diagram's
 * event hooks directly and pass null or out-of-range arguments to the C menu functions.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/yx_c_interface.h>

namespace
{
using DiagramHooksTest = DiagramGestureTest;
} // namespace

TEST_F(DiagramHooksTest, ADragPastTheVisibleAreaScrollsTowardThePointer)
{
    struct Row
    {
        const char* label;
        RJPoint pointer;
        // The expected shift per axis: the distance past the edge, held between 10 and 120 and
        // turned against the pointer. So 5 past the right gives -10, 50 past the left gives 50,
        // and 300 past gives 120.
        RJPoint shift;
    };
    // The control shows (0, 0, 800, 600) of the diagram.
    const Row rows[] = {
        {"5 past the right edge", RJPoint(805, 300), RJPoint(-10, 0)},
        {"300 past the right edge", RJPoint(1100, 300), RJPoint(-120, 0)},
        {"50 past the left edge", RJPoint(-50, 300), RJPoint(50, 0)},
        {"5 past the bottom and 300 past the left", RJPoint(-300, 605), RJPoint(120, -10)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The previous row scrolled the view, so the origin and the area derived from it are reset
        // before the next drag.
        m_control->setDiagramOrigin(RJPoint(0, 0));
        m_diagram->refreshDiagramRectInDefaultControl();
        ASSERT_EQ(m_diagram->getAutoScrollArea(), RJRect(0, 0, 800, 600));
        m_observer.m_moves.clear();
        m_control->press(RJPoint(400, 300));
        m_control->drag(row.pointer);
        EXPECT_TRUE(m_diagram->isAutoScrolling());
        // The first shift comes at 100, not before: nothing at 99, one move a unit later.
        rjAdvanceTime(99);
        EXPECT_TRUE(m_observer.m_moves.empty());
        rjAdvanceTime(1);
        ASSERT_EQ(m_observer.m_moves.size(), 1u);
        EXPECT_EQ(m_observer.m_moves[0], row.shift);
        // The area followed the scroll.
        EXPECT_EQ(m_diagram->getAutoScrollArea(), RJRect(-row.shift.x, -row.shift.y, 800, 600));
        m_control->release(row.pointer);
        EXPECT_FALSE(m_diagram->isAutoScrolling());
        rjAdvanceTime(500);
        EXPECT_EQ(m_observer.m_moves.size(), 1u);
    }
}

TEST_F(DiagramHooksTest, ADragBackInsideStopsTheAutoScroll)
{
    m_control->press(RJPoint(400, 300));
    m_control->drag(RJPoint(900, 300));
    // Ticks at 100 and 200 fall within 250, so scrolling repeats while the pointer rests outside.
    rjAdvanceTime(250);
    EXPECT_EQ(m_observer.m_moves.size(), 2u);
    m_control->drag(RJPoint(500, 300));
    EXPECT_FALSE(m_diagram->isAutoScrolling());
    rjAdvanceTime(500);
    EXPECT_EQ(m_observer.m_moves.size(), 2u);
    m_control->release(RJPoint(500, 300));
}

TEST_F(DiagramHooksTest, InAModeWithoutADrawingTheDragDoesNotScroll)
{
    ASSERT_TRUE(m_diagram->switchMode(32));
    m_control->press(RJPoint(400, 300));
    m_control->drag(RJPoint(900, 300));
    // The same drag scrolls in the default mode; here only the pointer position is recorded.
    EXPECT_FALSE(m_diagram->isAutoScrolling());
    EXPECT_EQ(m_diagram->getCurrentMousePoint(), RJPoint(900, 300));
    m_control->release(RJPoint(900, 300));
}

TEST_F(DiagramHooksTest, TheHooksRecordThePointsAndLetObjectsTakePartOnlyInTheDefaultMode)
{
    bool forward = false;
    RJEvent down(RJEventTypeLeftMouseDown, RJPoint(12, 34), RJEventKeyLeftMouse);
    EXPECT_FALSE(m_diagram->customMouseDown(down, forward));
    EXPECT_TRUE(forward);
    EXPECT_EQ(m_diagram->getMouseDownPoint(), RJPoint(12, 34));
    m_diagram->activateDiagramMode(32);
    // Set to true before each call, so a false afterwards can only come from the hook.
    forward = true;
    EXPECT_FALSE(m_diagram->customKeyDown(down, forward));
    EXPECT_FALSE(forward);
    forward = true;
    EXPECT_FALSE(m_diagram->customMouseWheel(down, forward));
    EXPECT_FALSE(forward);
}

TEST(MenuFunctions, NullAndOutOfRangeArgumentsGiveEmptyAnswers)
{
    EXPECT_EQ(yx_obtainMenuItemsCount(nullptr), 0u);
    EXPECT_EQ(yx_obtainMenuItemAtIndex(nullptr, 0), nullptr);
    EXPECT_EQ(yx_obtainMenuItemActionType(nullptr), 0);
    // Filled beforehand to show that a null item leaves the outputs untouched.
    const char* title = "unchanged";
    int32_t level = 7;
    yx_obtainMenuItemInfo(nullptr, &title, nullptr, &level, nullptr, nullptr);
    EXPECT_STREQ(title, "unchanged");
    EXPECT_EQ(level, 7);
    yx_runMenuItemAction(nullptr);
    yx_runMenuDismissalAction(nullptr);

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXMenuContext* menu = diagram->getMenuContext();
    EXPECT_EQ(yx_obtainMenuItemsCount(menu), 0u);
    EXPECT_EQ(yx_obtainMenuItemAtIndex(menu, 0), nullptr);
    // This is the largest size_t; a bounds check that added 1 to it would wrap to 0 and accept it.
    EXPECT_EQ(yx_obtainMenuItemAtIndex(menu, static_cast<size_t>(-1)), nullptr);
    yx_runMenuDismissalAction(menu);
}

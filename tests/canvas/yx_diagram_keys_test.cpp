/*
 * Sends key codes with modifier flags to the control and checks what the diagram makes of them:
 * moving or sizing the selection, entering modes, scrolling, zooming, deleting, or asking the
 * host's delegate. An arrow press changes the selected object at once, but its undo step is
 * registered later by a timer, so the tests push simulated time forward with rjAdvanceTime. What a
 * key does also depends on the active mode, on the ER view use case and on held mouse buttons.
 * Rows of a table share one diagram, so a loop has to put back what a row changed before the next
 * one starts.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

namespace
{
class DiagramKeysTest : public DiagramGestureTest
{
protected:
    YXDiagramObject* selectedBox()
    {
        YXDiagramObject* object = box("box", RJRect(200, 200, 60, 40));
        m_diagram->selectDiagramObjects({object}, true, true);
        return object;
    }
    void clearModes()
    {
        for (int mode : m_diagram->getDiagramModes())
            m_diagram->deactivateDiagramMode(mode);
    }
    // The first argument of the exit message carries the mode that ended, so the count is per mode
    // rather than of all exits.
    int exitMessages(unsigned long mode) const
    {
        int count = 0;
        for (const YXTestMessage& message : m_host.m_callbacks.messagesOf(YXMessage::ExitDiagramMode))
            count += message.argument1 == mode ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(DiagramKeysTest, ThreeArrowPressesAFewHundredMillisecondsApartAreOneStep)
{
    YXDiagramObject* object = selectedBox();
    const std::string before = m_diagram->obtainJsonString();
    // Each press moves the box by 10 at once, giving 200 + 3 * 10 = 230, and starts the wait for
    // the next one anew. The last pass already lets 300 ms go by, so 99 more make 399 and the
    // final 1 ms reaches the limit.
    for (int i = 0; i < 3; ++i)
    {
        m_control->keyDown(RJKeyCodeRight);
        rjAdvanceTime(300);
    }
    EXPECT_EQ(object->getGlobalRect(false), RJRect(230, 200, 60, 40));
    EXPECT_TRUE(steps().empty());
    // 400 ms after the last press.
    rjAdvanceTime(99);
    EXPECT_TRUE(steps().empty());
    rjAdvanceTime(1);
    EXPECT_EQ(steps(), std::vector<std::string>{"Set Rect By Key Down"});
    expectUndoRedoBetween(before, m_diagram->obtainJsonString());
}

// A lone press waits 800 ms, twice as long as the 400 ms that follow the last of several presses.
TEST_F(DiagramKeysTest, ASinglePressEndsItsEditAfter800Milliseconds)
{
    selectedBox();
    m_control->keyDown(RJKeyCodeDown);
    rjAdvanceTime(799);
    EXPECT_TRUE(steps().empty());
    rjAdvanceTime(1);
    EXPECT_EQ(steps(), std::vector<std::string>{"Set Rect By Key Down"});
}

TEST_F(DiagramKeysTest, ArrowKeysMoveOrGrowByTheirStep)
{
    struct Row
    {
        int code;
        unsigned keys;
        RJRect rect;
    };
    // Arrows move by 10, or by 1 with Shift. With Command they change the width or height and
    // leave the top-left corner alone: Up takes the height from 40 to 30, and Down with Shift as
    // well takes it to 41.
    const Row rows[] = {
        {RJKeyCodeLeft, 0, RJRect(190, 200, 60, 40)},
        {RJKeyCodeRight, 0, RJRect(210, 200, 60, 40)},
        {RJKeyCodeUp, 0, RJRect(200, 190, 60, 40)},
        {RJKeyCodeDown, 0, RJRect(200, 210, 60, 40)},
        {RJKeyCodeLeft, RJEventKeyShift, RJRect(199, 200, 60, 40)},
        {RJKeyCodeDown, RJEventKeyShift, RJRect(200, 201, 60, 40)},
        {RJKeyCodeRight, RJEventKeyCommand, RJRect(200, 200, 70, 40)},
        {RJKeyCodeUp, RJEventKeyCommand, RJRect(200, 200, 60, 30)},
        {RJKeyCodeDown, RJEventKeyCommand | RJEventKeyShift, RJRect(200, 200, 60, 41)},
    };
    YXDiagramObject* object = selectedBox();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.code) + "/" + std::to_string(row.keys));
        m_control->keyDown(row.code, row.keys);
        EXPECT_EQ(object->getGlobalRect(false), row.rect);
        // The 800 ms of a single press must pass so that its step exists; the undo then returns
        // the box to (200, 200) for the next row.
        rjAdvanceTime(800);
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 60, 40));
    }
}

TEST_F(DiagramKeysTest, EscapeUndoesARunningArrowEditAndDeselects)
{
    YXDiagramObject* object = selectedBox();
    m_control->keyDown(RJKeyCodeRight);
    m_control->keyDown(RJKeyCodeRight);
    m_control->keyDown(RJKeyCodeEscape);
    EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 60, 40));
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    EXPECT_FALSE(m_diagram->isKeyDownSetRectUnderWay());
    // Longer than either wait, so a timer that survived Escape would have registered its step by
    // now.
    rjAdvanceTime(1000);
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramKeysTest, ArrowsWithNothingSelectedDoNothing)
{
    m_control->keyDown(RJKeyCodeRight);
    EXPECT_FALSE(m_diagram->isKeyDownSetRectUnderWay());
    EXPECT_FALSE(m_diagram->keyDownObjectsSetRect(RJRect(10, 0, 0, 0), m_control.get()));
}

TEST_F(DiagramKeysTest, ASelectionChangeEndsTheEditAsAStep)
{
    YXDiagramObject* object = selectedBox();
    YXDiagramObject* other = box("other", RJRect(400, 400, 20, 20));
    m_control->keyDown(RJKeyCodeRight);
    m_diagram->selectDiagramObjects({other}, true, true);
    // No time has passed since the press: the selection change itself closes the edit, so the
    // first box's move cannot be merged with the next one.
    EXPECT_EQ(steps(), std::vector<std::string>{"Set Rect By Key Down"});
    m_control->keyDown(RJKeyCodeRight);
    EXPECT_EQ(object->getGlobalRect(false), RJRect(210, 200, 60, 40));
    EXPECT_EQ(other->getGlobalRect(false), RJRect(410, 400, 20, 20));
}

TEST_F(DiagramKeysTest, TheModeKeys)
{
    struct Row
    {
        const char* label;
        int code;
        unsigned keys;
        bool erView;
        // The one mode expected after the key, or 0 when the key has to be ignored.
        int mode;
    };
    const Row rows[] = {
        {"H", 55, 0, false, 32},
        {"R", 65, 0, false, 35},
        {"T", 67, 0, false, 40},
        {"V", 69, 0, false, 41},
        {"P", 63, 0, false, 42},
        {"F", 53, 0, false, 43},
        {"A", 48, 0, false, 36},
        {"N", 61, 0, false, 37},
        {"L", 59, 0, false, 39},
        {"H in the ER view", 55, 0, true, 32},
        {"R in the ER view", 65, 0, true, 35},
        {"T in the ER view", 67, 0, true, 0},
        {"L in the ER view", 59, 0, true, 0},
        {"shift T", 67, RJEventKeyShift, false, 0},
        {"command H", 55, RJEventKeyCommand, false, 0},
        {"T with the button held", 67, RJEventKeyLeftMouse, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The modes and the use case are set afresh for each row; otherwise a mode left by the
        // previous row could pass for this one's.
        clearModes();
        if (row.erView)
            m_control->activateUseCase(YXUseCaseERView);
        else
            m_control->deactivateUseCase(YXUseCaseERView);
        // -1 serves as a marker: an ignored key leaves it in place, while a key that enters a mode
        // replaces it.
        m_control->setCursor(-1);
        m_control->keyDown(row.code, row.keys);
        if (row.mode == 0)
        {
            EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
            EXPECT_EQ(m_control->getCursor(), -1);
        }
        else
        {
            EXPECT_EQ(m_diagram->getDiagramModes(), std::vector<int>{row.mode});
            EXPECT_NE(m_control->getCursor(), -1);
        }
    }
}

TEST_F(DiagramKeysTest, ShortcutsThatGoToTheHost)
{
    struct Row
    {
        const char* label;
        int code;
        unsigned keys;
        bool erView;
        const char* call;
    };
    const Row rows[] = {
        {"find", 53, RJEventKeyCommand, false, "activateFind"},
        {"paste", 69, RJEventKeyCommand, false, "pasteFromClipboard"},
        {"copy in the ER view", 50, RJEventKeyCommand, true, "setClipboardData"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        if (row.erView)
            m_control->activateUseCase(YXUseCaseERView);
        const int before = delegate()->callCount(row.call);
        m_control->keyDown(row.code, row.keys);
        EXPECT_EQ(delegate()->callCount(row.call), before + 1);
        // Codes 53 and 69 without Command enter modes 43 and 41, so this also checks that the
        // shortcut is not taken for a mode key.
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
        m_control->deactivateUseCase(YXUseCaseERView);
    }
    // Without a delegate nothing is asked and nothing breaks.
    m_diagram->setDelegate(nullptr);
    m_control->keyDown(53, RJEventKeyCommand);
    m_diagram->setDelegate(delegate());
    EXPECT_EQ(delegate()->callCount("activateFind"), 1);
}

TEST_F(DiagramKeysTest, DeleteRemovesTheSelectionOrAsksTheERViewsHost)
{
    selectedBox();
    m_control->keyDown(RJKeyCodeDelete);
    EXPECT_EQ(steps(), std::vector<std::string>{"Remove Selected Objects"});
    EXPECT_TRUE(m_diagram->getRawChildren().empty());

    YXTestModelObject* model = m_host.m_dataProvider.addTable("s", "t");
    YXDiagramTable* table = yxTestAddTable(m_diagram, "t", RJRect(100, 100, 80, 60), model);
    m_diagram->selectDiagramObjects({table}, true, true);
    m_control->activateUseCase(YXUseCaseERView);
    // In the ER view a delete key removes nothing itself: the delegate gets the table's model
    // object, and the table stays in the diagram.
    m_control->keyDown(RJKeyCodeForwardDelete);
    EXPECT_EQ(delegate()->callCount("deleteForeignKeys"), 1);
    EXPECT_TRUE(delegate()->m_lastDeletedForeignKeys.first.empty());
    EXPECT_EQ(delegate()->m_lastDeletedForeignKeys.second, std::vector<void*>{model});
    EXPECT_EQ(table->getParent(), m_diagram);
}

TEST_F(DiagramKeysTest, ScrollKeysMoveTheOrigin)
{
    struct Row
    {
        int code;
        unsigned keys;
        RJPoint origin;
    };
    // A control of 800 x 600 on a diagram of 862 x 615.
    const Row rows[] = {
        {RJKeyCodePageUp, 0, RJPoint(0, 550)},    {RJKeyCodePageUp, RJEventKeyShift, RJPoint(750, 0)},
        {RJKeyCodePageDown, 0, RJPoint(0, -550)}, {RJKeyCodePageDown, RJEventKeyShift, RJPoint(-750, 0)},
        {RJKeyCodeEnd, 0, RJPoint(0, 600 - 615)}, {RJKeyCodeEnd, RJEventKeyShift, RJPoint(800 - 862, 0)},
        {RJKeyCodeHome, 0, RJPoint(0, 0)},
    };
    // Paging moves by the control's size less 50: 600 - 50 = 550 vertically, 800 - 50 = 750
    // horizontally with Shift. Page Up from (0, 0) does go to 550, so paging is not stopped at the
    // diagram's edge. End gives 600 - 615 = -15, or 800 - 862 = -62 with Shift.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.code) + "/" + std::to_string(row.keys));
        m_control->setDiagramOrigin(RJPoint(0, 0));
        // From (0, 0) Home would have nothing to change and the row would prove nothing, so it
        // starts at -300.
        if (row.code == RJKeyCodeHome)
            m_control->setDiagramOrigin(RJPoint(0, -300));
        m_control->keyDown(row.code, row.keys);
        EXPECT_EQ(m_control->getDiagramOrigin(), row.origin);
    }
}

TEST_F(DiagramKeysTest, ZoomKeysZoomTheControlInRatioMode)
{
    // Starting in Fit makes the switch to Ratio visible. The ratios run 1.25, 1.0, 0.75, 1.0;
    // quarters are exact in binary floating point, so comparing them with EXPECT_EQ holds.
    m_diagram->setZoomMode(YXDiagramZoomMode::Fit);
    m_control->keyDown(43, RJEventKeyCommand);
    EXPECT_EQ(m_control->getZoomRatio(), 1.25);
    EXPECT_EQ(m_diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
    EXPECT_EQ(m_diagram->getZoomBehavior(), 2);
    m_control->keyDown(86, RJEventKeyCommand);
    EXPECT_EQ(m_control->getZoomRatio(), 1.0);
    m_control->keyDown(44, RJEventKeyCommand);
    EXPECT_EQ(m_control->getZoomRatio(), 0.75);
    m_control->keyDown(74, RJEventKeyCommand);
    EXPECT_EQ(m_control->getZoomRatio(), 1.0);
    // Without the command key these are not zoom keys.
    m_control->keyDown(43);
    EXPECT_EQ(m_control->getZoomRatio(), 1.0);
}

TEST_F(DiagramKeysTest, ThePanKeyHoldsTheTemporaryPanWithTheAssistantOverlay)
{
    m_control->keyDown(RJKeyCodeSpace);
    EXPECT_EQ(m_diagram->getDiagramModes(), std::vector<int>{33});
    EXPECT_EQ(m_control->getCursor(), 32);
    EXPECT_EQ(m_diagram->getGlobalEventDiagrams().size(), 1u);
    // Key repeat changes nothing; no message goes to the host for the pan.
    m_control->keyDown(RJKeyCodeSpace);
    // One release ends the pan although two key-downs came before it, so a repeat must not stack a
    // second mode.
    m_control->keyUp(RJKeyCodeSpace);
    EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
    EXPECT_EQ(m_control->getCursor(), 0);
    EXPECT_TRUE(m_diagram->getGlobalEventDiagrams().empty());
    EXPECT_TRUE(m_host.m_callbacks.m_messages.empty());
    // With the command key held the key does not pan.
    m_control->keyDown(RJKeyCodeSpace, RJEventKeyCommand);
    EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
}

TEST_F(DiagramKeysTest, InAModeThePanKeyAndArrowsPan)
{
    ASSERT_TRUE(m_diagram->switchMode(36));
    m_control->keyDown(RJKeyCodeSpace);
    // The pan mode goes in front of the mode already held, and releasing the key takes away just
    // that one, leaving 36 active.
    EXPECT_EQ(m_diagram->getDiagramModes(), (std::vector<int>{33, 36}));
    m_control->keyUp(RJKeyCodeSpace);
    EXPECT_EQ(m_diagram->getDiagramModes(), std::vector<int>{36});

    clearModes();
    ASSERT_TRUE(m_diagram->switchMode(32));
    YXDiagramObject* object = selectedBox();
    const std::pair<int, unsigned> presses[] = {{RJKeyCodeLeft, 0},
                                                {RJKeyCodeRight, 0},
                                                {RJKeyCodeUp, 0},
                                                {RJKeyCodeDown, 0},
                                                {RJKeyCodeLeft, RJEventKeyShift}};
    for (const auto& [code, keys] : presses)
        m_control->keyDown(code, keys);
    // The moves run against the arrow: Left gives (10, 0), Right (-10, 0), and Shift cuts the step
    // to 1. The selected box is there to show that arrows leave it alone while mode 32 is on.
    EXPECT_EQ(m_observer.m_moves, (std::vector<RJPoint>{RJPoint(10, 0), RJPoint(-10, 0), RJPoint(0, 10),
                                                        RJPoint(0, -10), RJPoint(1, 0)}));
    EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 60, 40));
    // The hand holds: the pan key adds nothing.
    m_control->keyDown(RJKeyCodeSpace);
    EXPECT_EQ(m_diagram->getDiagramModes(), std::vector<int>{32});
}

TEST_F(DiagramKeysTest, EscapeInAModeEndsEveryModeWithOneMessageEach)
{
    ASSERT_TRUE(m_diagram->switchMode(32));
    ASSERT_TRUE(m_diagram->switchMode(36));
    // Cleared after the modes are entered, so the total of 2 below covers just what Escape sends.
    m_host.m_callbacks.m_messages.clear();
    m_control->keyDown(RJKeyCodeEscape);
    EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
    EXPECT_EQ(exitMessages(32), 1);
    EXPECT_EQ(exitMessages(36), 1);
    EXPECT_EQ(m_host.m_callbacks.m_messages.size(), 2u);
    EXPECT_EQ(m_control->getCursor(), 0);
}

TEST_F(DiagramKeysTest, KeysThatDoNothing)
{
    YXDiagramObject* object = selectedBox();
    struct Row
    {
        const char* label;
        int code;
        unsigned keys;
    };
    // Several of these keys do act when no button is held: Right moves the box, 55 enters mode 32
    // and Delete removes the selection.
    const Row rows[] = {
        {"an unknown code", 99, 0},
        {"a negative code", -4, 0},
        {"a code past the letters", 200, RJEventKeyCommand},
        {"an arrow with the left button held", RJKeyCodeRight, RJEventKeyLeftMouse},
        {"delete with the right button held", RJKeyCodeDelete, RJEventKeyRightMouse},
        {"a mode key with another button held", 55, RJEventKeyOtherMouse},
        {"select all with the button held", 48, RJEventKeyCommand | RJEventKeyLeftMouse},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_control->keyDown(row.code, row.keys);
        m_control->keyUp(row.code, row.keys);
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
        EXPECT_FALSE(m_diagram->isKeyDownSetRectUnderWay());
        EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 60, 40));
        EXPECT_EQ(m_diagram->getSelectedObjects().size(), 1u);
        EXPECT_EQ(object->getParent(), m_diagram);
    }
    // An arrow edit begun by mistake would show up as a step only once its wait has run out, hence
    // the extra second.
    rjAdvanceTime(1000);
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramKeysTest, SelectAllWithTheCommandKey)
{
    YXDiagramObject* a = box("a", RJRect(10, 10, 20, 20));
    YXDiagramObject* b = box("b", RJRect(50, 10, 20, 20));
    // Both boxes start unselected. Code 48 without Command enters mode 36 instead.
    m_control->keyDown(48, RJEventKeyCommand);
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{a, b}));
}

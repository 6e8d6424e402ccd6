/*
 * Calls the event responders of a diagram object directly and checks selection, clicks, drags,
 * hints and handle gestures by their effects. The fixture puts two objects on a diagram that logs
 * requests such as "prepareMove" or "menu" as strings, so a test can compare both which requests
 * came and in what order. In these tests the log stands in for the real work: a recorded move or
 * resize leaves the rectangle as it was. Delays run on the timer's own clock, which moves only by
 * rjAdvanceTime, so a limit of 200 ms can be tested to the millisecond. The last part swaps in an
 * object that records its responders, to check that the slots are wired to the right overrides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include "yx_diagram_object_test_support.h"

using yx_test::DiagramFixture;

namespace
{
/// Counts its clicks and double clicks, and has the frame and handles the diagram gives every object.
class ClickableObject : public yx_test::FramedTestObject
{
public:
    // Both counters go up before the base method runs. As onClick is virtual, a click that the
    // base double click makes is counted here too, so one double click gives doubleClicks 1 and
    // clicks 1.
    int clicks = 0;
    int doubleClicks = 0;
    // Answer of isUnknown(), which a test flips while the object is in use to see its handles stop
    // reacting to moves.
    bool unknown = false;

    ClickableObject() : FramedTestObject(YXDiagramObjectType::Note) {}
    void onClick(RJEvent event) override
    {
        ++clicks;
        YXDiagramObject::onClick(event);
    }
    void onDoubleClick(RJEvent event) override
    {
        ++doubleClicks;
        YXDiagramObject::onDoubleClick(event);
    }
    bool isUnknown() override { return unknown; }
    // Takes an index from 0 to 7 without a range check. The pointer holds only until the next
    // initSelectionFrame(), which makes new handles, so fetch it again after a rebuild.
    YXDiagramSelectionHandle* handle(int i) { return getSelectionHandles()[static_cast<size_t>(i)]; }
};

// Adds the given keys to the left button flag, so leftDown(RJEventKeyCommand) is a press with both
// set.
RJEvent leftDown(unsigned keys = 0)
{
    return RJEvent(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse | keys);
}
// Lies (4, 4) away from the press of leftDown() and still carries the button flag, as the button
// is held during a drag.
RJEvent leftDrag()
{
    return RJEvent(RJEventTypeLeftMouseDragged, RJPoint(9, 9), RJEventKeyLeftMouse);
}
// Carries no button flag, because the button is up by then.
RJEvent leftUp()
{
    return RJEvent(RJEventTypeLeftMouseUp, RJPoint(9, 9));
}
RJEvent key(RJEventType type, int code)
{
    return RJEvent(type, RJPoint(), RJEventKeyNone, code);
}

// Tests act on object; other is there to show what a gesture does to the rest of the selection.
class YXDiagramObjectEventsTest : public ::testing::Test, public DiagramFixture
{
protected:
    ClickableObject* object = nullptr;
    ClickableObject* other = nullptr;

    void SetUp() override
    {
        object = add(new ClickableObject());
        other = add(new ClickableObject());
        object->attachFrame(diagram);
        object->setRect(RJRect(30, 40, 100, 60));
        other->setRect(RJRect(300, 40, 100, 60));
    }

    // Calls the slot without any hit test, so the caller must pass an event that fits the slot,
    // and the point in it does not decide who receives it.
    bool send(RJEventResponderType type, RJEvent event) { return object->callEventResponder(type, event); }
    void selectBoth()
    {
        object->setSelected(true);
        other->setSelected(true);
    }
};
} // namespace

TEST_F(YXDiagramObjectEventsTest, AClickOnASelectedObjectSelectsItAloneAndClicks200MillisecondsLater)
{
    selectBoth();
    EXPECT_FALSE(send(RJEventResponderTypeMouseDown, leftDown()));
    // The press alone keeps both objects selected. Only the release, which ends the prepared move,
    // narrows the selection to the pressed object.
    EXPECT_EQ(diagram->calls, (std::vector<std::string>{"prepareMove"}));
    EXPECT_TRUE(other->getSelected());
    EXPECT_FALSE(send(RJEventResponderTypeMouseUp, leftUp()));
    EXPECT_EQ(diagram->calls, (std::vector<std::string>{"prepareMove", "finalizeMove:done"}));
    EXPECT_TRUE(object->getSelected());
    EXPECT_FALSE(other->getSelected());

    // 199 ms and then 1 ms pin the limit from both sides: no click at 199, one at 200. The further
    // 1000 ms show that the timer fires once and does not repeat.
    rjAdvanceTime(199);
    EXPECT_EQ(object->clicks, 0);
    rjAdvanceTime(1);
    EXPECT_EQ(object->clicks, 1);
    rjAdvanceTime(1000);
    EXPECT_EQ(object->clicks, 1);
}

TEST_F(YXDiagramObjectEventsTest, ADoubleClickDropsThePendingClick)
{
    // The object has to be selected before the press, since a press that first selects it starts
    // no delayed click and there would be nothing to drop.
    object->setSelected(true);
    send(RJEventResponderTypeMouseDown, leftDown());
    send(RJEventResponderTypeMouseUp, leftUp());
    // 100 ms is inside the wait of 200 ms, so the click is still pending when the double click
    // arrives. Were it kept, the count would reach 2 after the final 1000 ms.
    rjAdvanceTime(100);
    EXPECT_FALSE(send(RJEventResponderTypeMouseDoubleClick,
                      RJEvent(RJEventTypeDoubleClick, RJPoint(5, 5), RJEventKeyLeftMouse)));
    EXPECT_EQ(object->doubleClicks, 1);
    // The base double click calls onClick once; the delayed click never comes.
    EXPECT_EQ(object->clicks, 1);
    rjAdvanceTime(1000);
    EXPECT_EQ(object->clicks, 1);
}

TEST_F(YXDiagramObjectEventsTest, AFirstClickSelectsWithoutADelayedClick)
{
    other->setSelected(true);
    // Here the selection changes on the press already, because the object was not part of it;
    // compare the press on a selected object, which waits for the release.
    send(RJEventResponderTypeMouseDown, leftDown());
    EXPECT_TRUE(object->getSelected());
    EXPECT_FALSE(other->getSelected());
    send(RJEventResponderTypeMouseUp, leftUp());
    rjAdvanceTime(1000);
    EXPECT_EQ(object->clicks, 0);
}

TEST_F(YXDiagramObjectEventsTest, TheToggleKeyDeselectsWithoutPreparingAMove)
{
    selectBoth();
    // The toggle key takes just this object out of the selection. As it is no longer selected, the
    // press must not leave a move prepared that a later drag would carry out.
    send(RJEventResponderTypeMouseDown, leftDown(RJEventKeyCommand));
    EXPECT_FALSE(object->getSelected());
    EXPECT_TRUE(other->getSelected());
    EXPECT_FALSE(object->isDragPrepared());
    EXPECT_TRUE(diagram->calls.empty());
}

TEST_F(YXDiagramObjectEventsTest, ARightClickSelectsAnUnselectedObjectAloneAndAsksForTheMenu)
{
    other->setSelected(true);
    // The menu is asked for on the press, so no release is sent. The same event serves for both
    // cases, and only the selection before it differs.
    const RJEvent right(RJEventTypeRightMouseDown, RJPoint(5, 5), RJEventKeyRightMouse);
    EXPECT_FALSE(send(RJEventResponderTypeMouseDown, right));
    EXPECT_TRUE(object->getSelected());
    EXPECT_FALSE(other->getSelected());
    EXPECT_EQ(diagram->calls, (std::vector<std::string>{"menu"}));

    // On a selected object the selection stays.
    other->setSelected(true);
    send(RJEventResponderTypeMouseDown, right);
    EXPECT_TRUE(other->getSelected());
    EXPECT_EQ(diagram->count("menu"), 2);
}

TEST_F(YXDiagramObjectEventsTest, EscapeCancelsTheDragForTheRestOfTheGesture)
{
    object->setSelected(true);
    send(RJEventResponderTypeMouseDown, leftDown());
    // The drag is what makes this gesture cancellable here: it logs the single "move" that is
    // counted again after Escape.
    send(RJEventResponderTypeMouseDragging, leftDrag());
    EXPECT_TRUE(object->isDragging());
    // The object stands at (30, 40), and the hint gives that position less the content rectangle's
    // corner at (10, 10): 20 and 30. The drag by (4, 4) does not show, as the move is only
    // recorded.
    EXPECT_EQ(object->getShownHint().text, "x:20 y:30");
    // Another key changes nothing.
    EXPECT_FALSE(send(RJEventResponderTypeKeyDown, key(RJEventTypeKeyDown, RJKeyCodeDelete)));
    EXPECT_EQ(diagram->count("finalizeMove:cancel"), 0);
    EXPECT_FALSE(send(RJEventResponderTypeKeyUp, key(RJEventTypeKeyUp, RJKeyCodeDelete)));

    EXPECT_FALSE(send(RJEventResponderTypeKeyDown, key(RJEventTypeKeyDown, RJKeyCodeEscape)));
    EXPECT_EQ(diagram->count("finalizeMove:cancel"), 1);
    EXPECT_FALSE(object->isHintVisible());
    // Still the same gesture, with the button held. The count of "move" must stay at the 1 from
    // before Escape, however many drags follow.
    send(RJEventResponderTypeMouseDragging, leftDrag());
    send(RJEventResponderTypeMouseDragging, leftDrag());
    EXPECT_EQ(diagram->count("move"), 1);
    // While the gesture lasts the key release gets false like the key press did. After the mouse
    // release the same two events get true.
    EXPECT_FALSE(send(RJEventResponderTypeKeyUp, key(RJEventTypeKeyUp, RJKeyCodeEscape)));

    // The release ends the gesture: the cancelled drag gives no click, and keys pass again.
    send(RJEventResponderTypeMouseUp, leftUp());
    // The release finalizes even though Escape already did, so the log holds one "cancel" and one
    // "done" entry for a single gesture.
    EXPECT_EQ(diagram->count("finalizeMove:done"), 1);
    rjAdvanceTime(1000);
    EXPECT_EQ(object->clicks, 0);
    EXPECT_TRUE(send(RJEventResponderTypeKeyUp, key(RJEventTypeKeyUp, RJKeyCodeEscape)));
    EXPECT_TRUE(send(RJEventResponderTypeKeyDown, key(RJEventTypeKeyDown, RJKeyCodeEscape)));
}

TEST_F(YXDiagramObjectEventsTest, ALockedObjectFlashesItsLockOnTheFirstDragAndStillClicks)
{
    selectBoth();
    // Locking comes after selecting, so the press meets an object that is both selected and
    // locked.
    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    send(RJEventResponderTypeMouseDown, leftDown());
    EXPECT_TRUE(object->getSelected());
    EXPECT_FALSE(object->isDragPrepared());
    EXPECT_FALSE(object->isLockHighlightShown());

    send(RJEventResponderTypeMouseDragging, leftDrag());
    EXPECT_TRUE(object->isLockHighlightShown());
    EXPECT_EQ(diagram->count("move"), 0);
    // The lock highlight lasts only as long as the gesture, so the release has to take it down.
    send(RJEventResponderTypeMouseUp, leftUp());
    EXPECT_FALSE(object->isLockHighlightShown());
    // Without a prepared move the selection stays as it was, but the click still comes.
    EXPECT_TRUE(other->getSelected());
    rjAdvanceTime(200);
    EXPECT_EQ(object->clicks, 1);
}

// Regression: after a drag that nothing blocked, the next refused drag must still flash its blockers.
TEST_F(YXDiagramObjectEventsTest, ARefusedDragAfterAFreeDragStillFlashesTheLock)
{
    object->setSelected(true);
    send(RJEventResponderTypeMouseDown, leftDown());
    send(RJEventResponderTypeMouseDragging, leftDrag());
    send(RJEventResponderTypeMouseUp, leftUp());

    // The lock is set between the two gestures. The first drag therefore runs with nothing to
    // refuse it, and the second one meets the lock with whatever state the first left behind.
    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    send(RJEventResponderTypeMouseDown, leftDown());
    send(RJEventResponderTypeMouseDragging, leftDrag());
    EXPECT_TRUE(object->isLockHighlightShown());
    send(RJEventResponderTypeMouseUp, leftUp());
    EXPECT_FALSE(object->isLockHighlightShown());
}

TEST_F(YXDiagramObjectEventsTest, AHandleResizesAndFinalizesWithoutAClick)
{
    object->setSelected(true);
    YXDiagramSelectionHandle* handle = object->handle(7);
    // Centres handle 7 on the object's bottom right corner in diagram coordinates: 30 + 100 - 4 =
    // 126 and 40 + 60 - 4 = 96.
    handle->setRect(RJRect(126, 96, 8, 8));
    EXPECT_FALSE(
        object->selectionHandleMouseEnterResponder(handle, RJEvent(RJEventTypeMouseMoved, RJPoint(1, 1))));
    EXPECT_TRUE(object->containHighlightSrc(YXDiagramObjectHighlightMode::Default, handle));
    EXPECT_EQ(object->getActiveSelectionHandle(), handle);

    // The handle was entered before this press, which made it the active one. Entering also made
    // it a source of the owner's highlight, and leaving it at the end undoes both.
    const RJEvent press(RJEventTypeLeftMouseDown, RJPoint(2, 2), RJEventKeyLeftMouse);
    EXPECT_FALSE(object->selectionHandleMouseDownResponder(handle, press));
    // Shift in the event is what turns the logged entry into "resize:keep"; a drag without it logs
    // "resize:free".
    EXPECT_FALSE(object->selectionHandleMouseDraggingResponder(
        handle, RJEvent(RJEventTypeLeftMouseDragged, RJPoint(4, 4), RJEventKeyLeftMouse | RJEventKeyShift)));
    EXPECT_TRUE(handle->isPressed());
    EXPECT_EQ(object->getShownHint().text, "w:100 h:60");
    EXPECT_FALSE(object->selectionHandleMouseUpResponder(handle, leftUp()));
    EXPECT_EQ(diagram->calls,
              (std::vector<std::string>{"prepareResize", "resize:keep", "finalizeResize:done"}));
    // Well past the 200 ms of a delayed click, so a click left pending by the handle's release
    // would show up here.
    rjAdvanceTime(1000);
    EXPECT_EQ(object->clicks, 0);

    EXPECT_FALSE(
        object->selectionHandleMouseLeaveResponder(handle, RJEvent(RJEventTypeMouseMoved, RJPoint())));
    EXPECT_FALSE(object->containHighlightSrc(YXDiagramObjectHighlightMode::Default, handle));
    EXPECT_EQ(object->getActiveSelectionHandle(), nullptr);
    // The remaining handle slots consume their events.
    EXPECT_TRUE(object->selectionHandleMouseWheelResponder(handle, RJEvent()));
    EXPECT_TRUE(object->selectionHandleKeyUpResponder(handle, RJEvent()));
}

TEST_F(YXDiagramObjectEventsTest, HandleMovesSetTheCursorUnlessUnknownOrLocked)
{
    // The callback below holds this list by reference, so it may run only while this test body
    // does.
    std::vector<int> cursors;
    object->obtainOwnCallbacks().m_changeCursorCallback = [&](YXDiagramObject*, int cursor, RJControl*)
    { cursors.push_back(cursor); };
    const RJEvent move(RJEventTypeMouseMoved, RJPoint(1, 1));
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(object->selectionHandleMouseMoveResponder(object->handle(i), move));
    // The cursors mirror around the middle: handle i and handle 7 - i share one, for instance 37
    // for 0 and 7 and 34 for 1 and 6, because opposite handles resize along the same line.
    EXPECT_EQ(cursors, (std::vector<int>{37, 34, 36, 35, 35, 36, 34, 37}));

    cursors.clear();
    // Only handle 0 is locked. The check for an unknown object uses handle 1, which is unlocked,
    // so that the two reasons for leaving the cursor alone are tested apart.
    object->handle(0)->setLocked(true);
    object->selectionHandleMouseMoveResponder(object->handle(0), move);
    object->unknown = true;
    EXPECT_TRUE(object->selectionHandleMouseMoveResponder(object->handle(1), move));
    EXPECT_TRUE(cursors.empty());
}

TEST_F(YXDiagramObjectEventsTest, HoverHighlightsAndPlainMovesAreNotForwarded)
{
    EXPECT_TRUE(send(RJEventResponderTypeMouseEnter, RJEvent(RJEventTypeMouseMoved, RJPoint(1, 1))));
    EXPECT_TRUE(object->isDefaultHighlighted());
    EXPECT_TRUE(send(RJEventResponderTypeMouseLeave, RJEvent(RJEventTypeMouseMoved, RJPoint(-1, 1))));
    EXPECT_FALSE(object->getHighlighted());

    // The event type decides: a plain move stays with the object, while a button press goes on to
    // the neighbours.
    EXPECT_FALSE(object->shouldForwardEventToNeighbors(RJEvent(RJEventTypeMouseMoved, RJPoint())));
    EXPECT_TRUE(object->shouldForwardEventToNeighbors(RJEvent(RJEventTypeLeftMouseDown, RJPoint())));
    EXPECT_FALSE(object->shouldTriggerMouseDragEnter(RJEvent()));
    EXPECT_FALSE(object->shouldTriggerMouseDragLeave(RJEvent()));
    // The same slot 0 is asked twice, and only the dragged event may bring up the hint.
    EXPECT_TRUE(
        object->shouldTriggerShowSelectionHandleHint(0, RJEvent(RJEventTypeLeftMouseDragged, RJPoint())));
    EXPECT_FALSE(object->shouldTriggerShowSelectionHandleHint(0, RJEvent(RJEventTypeMouseMoved, RJPoint())));
}

TEST_F(YXDiagramObjectEventsTest, TheSelectionHandleHintFollowsAfter200Milliseconds)
{
    object->setSelected(true);
    YXDiagramSelectionHandle* handle = object->handle(4);
    // Handle 4 sits in the middle of the right edge: 30 + 100 - 4 = 126 and 40 + 30 - 4 = 66.
    handle->setRect(RJRect(126, 66, 8, 8));
    // A dragged event although it goes to the move responder, since a plain mouse move does not
    // trigger the handle hint.
    const RJEvent hold(RJEventTypeLeftMouseDragged, RJPoint(3, 3), RJEventKeyLeftMouse);
    object->selectionHandleMouseMoveResponder(handle, hold);
    rjAdvanceTime(199);
    EXPECT_FALSE(object->isHintVisible());
    rjAdvanceTime(1);
    // Asserted, not just expected, so that the text is read only when a hint is up.
    ASSERT_TRUE(object->isHintVisible());
    EXPECT_EQ(object->getShownHint().text, "w:100 h:60");
}

TEST_F(YXDiagramObjectEventsTest, TheDirtyRectangleCoversTheHighlightBand)
{
    // In the object's own coordinates: its bounds (0, 0, 100, 60) grown by a band of 1 on each
    // side give 100 + 2 and 60 + 2. A smaller rectangle would leave parts of the highlight
    // unpainted.
    EXPECT_EQ(object->customDirtyRect(), RJRect(-1, -1, 102, 62));
}

TEST_F(YXDiagramObjectEventsTest, RebuiltHandlesDropTheOldHoverSourceAndCarryOnARunningResize)
{
    auto* rebuilt = add(new ClickableObject());
    rebuilt->setRect(RJRect(30, 200, 100, 60));
    rebuilt->initSelectionFrame();
    diagram->addChild(rebuilt->getSelectionFrame());
    // Selecting shows the frame, and a frame that is shown has its handles built. The rebuilds
    // below therefore replace real handles.
    rebuilt->setSelected(true);

    // Hovering only: the new handles start without an active one and the old handle is no source.
    YXDiagramSelectionHandle* hovered = rebuilt->handle(3);
    rebuilt->selectionHandleMouseEnterResponder(hovered, RJEvent(RJEventTypeMouseMoved, RJPoint(1, 1)));
    ASSERT_TRUE(rebuilt->isDefaultHighlighted());
    // Replaces the handles, so hovered must not be used from here on.
    rebuilt->initSelectionFrame();
    EXPECT_FALSE(rebuilt->isDefaultHighlighted()) << "a removed handle still highlighted its owner";
    EXPECT_EQ(rebuilt->getActiveSelectionHandle(), nullptr);

    // A resize under way goes on with the new handle of the same index and ends as a resize.
    YXDiagramSelectionHandle* pressed = rebuilt->handle(7);
    rebuilt->selectionHandleMouseEnterResponder(pressed, RJEvent(RJEventTypeMouseMoved, RJPoint(1, 1)));
    rebuilt->selectionHandleMouseDownResponder(
        pressed, RJEvent(RJEventTypeLeftMouseDown, RJPoint(2, 2), RJEventKeyLeftMouse));
    rebuilt->selectionHandleMouseDraggingResponder(pressed, leftDrag());
    // Rebuilds in the middle of the gesture. The active and pressed state passes to the new handle
    // 7, but the highlight that the old one gave its owner does not.
    rebuilt->initSelectionFrame();
    YXDiagramSelectionHandle* fresh = rebuilt->handle(7);
    EXPECT_EQ(rebuilt->getActiveSelectionHandle(), fresh);
    EXPECT_TRUE(fresh->isPressed());
    EXPECT_FALSE(rebuilt->isDefaultHighlighted());
    // The drag goes on without a new press. The log must show a single "prepareResize" followed by
    // both resizes, or the gesture would have started over from another rectangle.
    rebuilt->selectionHandleMouseDraggingResponder(fresh, leftDrag());
    rebuilt->selectionHandleMouseUpResponder(fresh, leftUp());
    EXPECT_EQ(diagram->calls, (std::vector<std::string>{"prepareResize", "resize:free", "resize:free",
                                                        "finalizeResize:done"}));
}

namespace
{
/// Records which of its responders the framework reached, and with which handle.
class RecordingObject : public yx_test::FramedTestObject
{
public:
    // One responder call. The handle is null when the object's own responder ran, and otherwise
    // the handle that was passed in. The defaulted comparison lets a whole list be checked at
    // once.
    struct Call
    {
        RJEventResponderType type;
        YXDiagramSelectionHandle* handle;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    RecordingObject() : FramedTestObject(YXDiagramObjectType::Note) {}
    YXDiagramSelectionHandle* handle(int i) { return getSelectionHandles()[static_cast<size_t>(i)]; }

// Defines a pair of overrides for one kind of event: YX_RECORD(KeyUpResponder, ...) gives
// customKeyUpResponder and selectionHandleKeyUpResponder. Neither calls its base, so the object
// does not react and the list holds nothing but the routing.
#define YX_RECORD(name, type)                                                                                \
    bool custom##name(RJEvent) override                                                                      \
    {                                                                                                        \
        calls.push_back({type, nullptr});                                                                    \
        return false;                                                                                        \
    }                                                                                                        \
    bool selectionHandle##name(YXDiagramSelectionHandle* handle, RJEvent) override                           \
    {                                                                                                        \
        calls.push_back({type, handle});                                                                     \
        return false;                                                                                        \
    }
    YX_RECORD(MouseMoveResponder, RJEventResponderTypeMouseMove)
    YX_RECORD(MouseEnterResponder, RJEventResponderTypeMouseEnter)
    YX_RECORD(MouseLeaveResponder, RJEventResponderTypeMouseLeave)
    YX_RECORD(MouseDownResponder, RJEventResponderTypeMouseDown)
    YX_RECORD(MouseDraggingResponder, RJEventResponderTypeMouseDragging)
    YX_RECORD(MouseUpResponder, RJEventResponderTypeMouseUp)
    YX_RECORD(MouseDoubleClickResponder, RJEventResponderTypeMouseDoubleClick)
    YX_RECORD(MouseWheelResponder, RJEventResponderTypeMouseWheel)
    YX_RECORD(MouseDropResponder, RJEventResponderTypeMouseDrop)
    YX_RECORD(MouseDragEnterResponder, RJEventResponderTypeMouseDragEnter)
    YX_RECORD(MouseDragOverResponder, RJEventResponderTypeMouseDragOver)
    YX_RECORD(MouseDragLeaveResponder, RJEventResponderTypeMouseDragLeave)
    YX_RECORD(KeyDownResponder, RJEventResponderTypeKeyDown)
    YX_RECORD(KeyUpResponder, RJEventResponderTypeKeyUp)
#undef YX_RECORD
};
} // namespace

// Every slot of the object and of each handle reaches the override of its own kind.
TEST_F(YXDiagramObjectEventsTest, EachResponderSlotReachesTheOverrideOfItsKind)
{
    auto* recording = add(new RecordingObject());
    // The frame and its handles must exist before the loop, as half of the expected calls come
    // through a handle.
    recording->initSelectionFrame();
    diagram->addChild(recording->getSelectionFrame());
    YXDiagramSelectionHandle* handle = recording->handle(5);
    const RJEvent event(RJEventTypeMouseMoved, RJPoint(1, 1));
    // Relies on the slot values running without a gap from MouseDown to KeyUp. A kind added in
    // between needs its own YX_RECORD line, or its turn in the loop finds the list short.
    for (int slot = RJEventResponderTypeMouseDown; slot <= RJEventResponderTypeKeyUp; ++slot)
    {
        const auto type = static_cast<RJEventResponderType>(slot);
        SCOPED_TRACE(slot);
        recording->calls.clear();
        // The same mouse move event goes to every slot, so only the slot number can have chosen
        // the override.
        recording->callEventResponder(type, event);
        handle->callEventResponder(type, event);
        EXPECT_EQ(recording->calls, (std::vector<RecordingObject::Call>{{type, nullptr}, {type, handle}}));
    }
}

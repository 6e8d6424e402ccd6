/*
 * Feeds simulated mouse and key input to a control and compares a text log of responder calls with
 * the expected sequence. The control converts the point to diagram coordinates, the diagram's hook
 * decides whether objects take part, and the event then goes to the objects and on to the diagram.
 * Canvas and Probe write to one shared log, so tests clear it between steps to look at one step
 * alone. A derived fixture shows the same canvas through a second control as a use-case view, and
 * the last test runs a small host from input to saved JSON.
 */
#include <rj/rj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// The point is part of the log entry, so a wrong coordinate space fails a test just as a wrong
// receiver does: (160,170) on the canvas is (10,20) in front.
std::string pointText(const RJPoint& p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

/// A diagram whose hooks let objects take part only in the default mode, as a canvas does.
class Canvas : public RJDiagram
{
public:
    explicit Canvas(Log* log) : m_log(log)
    {
        setRect(RJRect(0, 0, 1000, 1000));
        // The lambda copies type because the loop variable is gone by the time an event arrives.
        // It also keeps this, so the canvas must stay at its address after construction. Returning
        // false consumes nothing, so a press that gets this far is still reported as unhandled.
        for (int type = RJEventResponderTypeMouseDown; type <= RJEventResponderTypeKeyUp; ++type)
            registerEventResponder(static_cast<RJEventResponderType>(type),
                                   [this, type](RJEvent e)
                                   {
                                       m_log->push_back("canvas:" + std::to_string(type) +
                                                        pointText(e.getMousePoint()));
                                       return false;
                                   });
    }
    // Logs hook:1 so that tests can see it run ahead of the objects. When another mode such as 40
    // is active, forward becomes false and the press skips the objects and goes to the canvas's
    // own responder.
    bool customMouseDown(RJEvent, bool& forward) override
    {
        m_log->push_back("hook:1");
        forward = isDefaultDiagramMode();
        return false;
    }
    // Follows the same rule as the press hook but logs nothing, so hook:1 in a log stands for a
    // press.
    bool customMouseDragging(RJEvent, bool& forward) override
    {
        forward = isDefaultDiagramMode();
        return false;
    }
    bool customMouseUp(RJEvent, bool& forward) override
    {
        forward = isDefaultDiagramMode();
        return false;
    }

private:
    Log* m_log;
};

/// An object that logs every responder call with the point it got.
class Probe : public RJObject
{
public:
    Probe(const std::string& name, Log* log, RJRect rect) : m_log(log)
    {
        setName(name);
        setRect(rect);
        for (int type = RJEventResponderTypeMouseDown; type <= RJEventResponderTypeKeyUp; ++type)
            registerEventResponder(static_cast<RJEventResponderType>(type),
                                   [this, type](RJEvent e)
                                   {
                                       m_log->push_back(getName() + ":" + std::to_string(type) +
                                                        pointText(e.getMousePoint()));
                                       // Looks in the set when the event arrives, so a test can
                                       // change what is consumed between two events without
                                       // registering again.
                                       return consumes.count(type) != 0;
                                   });
    }
    // Type 2 stops at the front-most object whatever the flag says, so a move over front never
    // reaches back. For other types the flag decides whether objects further behind get the event
    // and join the gesture.
    bool shouldForwardEventToNeighbors(RJEvent event) override { return forward && event.getType() != 2; }
    bool shouldTriggerMouseDragEnter(RJEvent) override { return acceptsDrags; }

    std::set<int> consumes;
    bool forward = true;
    bool acceptsDrags = true;

private:
    Log* m_log;
};

class RJEventTest : public ::testing::Test
{
protected:
    RJEventTest() : canvas(&log), control(&context)
    {
        context.addDiagram(&canvas);
        control.setControlSize(RJSize(800, 600));
        control.setUseCases({0});
        context.setActiveDiagram(&control, &canvas);
        back = new Probe("back", &log, RJRect(100, 100, 200, 200));
        front = new Probe("front", &log, RJRect(150, 150, 100, 100));
        // Added first, back lies below front. It covers 100 to 300 on both axes and front 150 to
        // 250, so (160,170) hits both objects and (110,120) hits back only.
        canvas.addChild(back);
        canvas.addChild(front);
    }
    // Members are destroyed in reverse order, canvas before context, so the context has to let go
    // of the canvas first.
    ~RJEventTest() override { context.removeDiagram(&canvas); }

    bool send(RJEventType type, int x, int y, unsigned keys = 0)
    {
        return control.sendMouseEvent(type, RJControlPoint(x, y), keys);
    }

    // Declaration order matters: canvas is built with a pointer to log and control with one to
    // context, so both of those must come earlier.
    Log log;
    RJContext context;
    Canvas canvas;
    RJControl control;
    Probe* back;
    Probe* front;
};

TEST_F(RJEventTest, PressGoesToObjectsUnderThePointerFrontMostFirst)
{
    EXPECT_FALSE(send(RJEventTypeLeftMouseDown, 160, 170));
    EXPECT_EQ(log, (Log{"hook:1", "front:1(10,20)", "back:1(60,70)"}));

    log.clear();
    // Closes the gesture, so that nothing captured by the first press carries over into the next
    // one.
    send(RJEventTypeLeftMouseUp, 160, 170);
    front->consumes = {RJEventResponderTypeMouseDown};
    EXPECT_TRUE(send(RJEventTypeLeftMouseDown, 160, 170));
    EXPECT_EQ(log.back(), "front:1(10,20)"); // consumed: back and canvas never see it

    log.clear();
    send(RJEventTypeLeftMouseUp, 160, 170);
    front->consumes.clear();
    // This ends the passing on without consuming: front still returns false, yet its entry is the
    // last one and neither back nor the canvas follows.
    front->forward = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    EXPECT_EQ(log.back(), "front:1(10,20)");
}

TEST_F(RJEventTest, CanvasTakesPressesOnEmptySpaceAndEveryPressInAMode)
{
    // No object lies at (10,20), so the canvas takes the press and then also gets the drag and the
    // release.
    send(RJEventTypeLeftMouseDown, 10, 20);
    send(RJEventTypeLeftMouseDragged, 15, 25);
    send(RJEventTypeLeftMouseUp, 15, 25);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(10,20)", "canvas:8(15,25)", "canvas:3(15,25)"}));

    log.clear();
    // The next press lies over both objects, but the hook now refuses to forward it, so the canvas
    // gets it in its own coordinates.
    canvas.activateDiagramMode(40);
    send(RJEventTypeLeftMouseDown, 160, 170);
    send(RJEventTypeLeftMouseUp, 160, 170);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(160,170)", "canvas:3(160,170)"}));
}

TEST_F(RJEventTest, GestureStaysWithWhatThePressReached)
{
    // Keeps back out of the press. Front alone is captured, and whatever back logs later comes
    // from the pointer being over it.
    front->forward = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    log.clear();
    // Drag out of front onto back only: front keeps the gesture, back sees a move and a drag-over.
    send(RJEventTypeLeftMouseDragged, 110, 120);
    // A captured object also gets points outside its rectangle: (110,120) minus front's corner
    // (150,150) is (-40,-30). Back measures from (100,100) and gets (10,20).
    EXPECT_EQ(
        log, (Log{"front:8(-40,-30)", "back:2(10,20)", "back:4(10,20)", "back:10(10,20)", "back:11(10,20)"}));
    log.clear();
    send(RJEventTypeLeftMouseUp, 110, 120);
    // The release goes to the object that holds the gesture, while the object under the pointer
    // gets the drop, type 9.
    EXPECT_EQ(log, (Log{"front:3(-40,-30)", "back:9(10,20)"}));
    log.clear();
    // After the release nobody is captured: a new drag without a press reaches no dragging responder.
    send(RJEventTypeLeftMouseDragged, 120, 120);
    // There is no enter, type 4, because back was already under the pointer.
    EXPECT_EQ(log, (Log{"back:2(20,20)"}));
}

TEST_F(RJEventTest, ObjectRefusingDragEnterStaysOutOfTheDrag)
{
    front->forward = false;
    back->acceptsDrags = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    log.clear();
    send(RJEventTypeLeftMouseDragged, 110, 120);
    send(RJEventTypeLeftMouseUp, 110, 120);
    // Refusing takes types 10 and 11 and the final 9 out of back's log. Plain hovering is not
    // affected, so the move and the enter remain.
    EXPECT_EQ(log, (Log{"front:8(-40,-30)", "back:2(10,20)", "back:4(10,20)", "front:3(-40,-30)"}));
}

TEST_F(RJEventTest, MovesReportEnterAndLeave)
{
    send(RJEventTypeMouseMoved, 120, 120);
    EXPECT_EQ(log, (Log{"back:2(20,20)", "back:4(20,20)"}));
    log.clear();
    send(RJEventTypeMouseMoved, 160, 160);
    // The order is move, leave, enter, each with the point in the receiver's own coordinates. Back
    // hears a leave although (160,160) is still inside its rectangle, because front now covers it
    // there.
    EXPECT_EQ(log, (Log{"front:2(10,10)", "back:5(60,60)", "front:4(10,10)"}));
    log.clear();
    send(RJEventTypeMouseMoved, 5, 5);
    // Back had its leave in the previous step, so only front is left to hear one. The canvas logs
    // the move but no enter.
    EXPECT_EQ(log, (Log{"canvas:2(5,5)", "front:5(-145,-145)"}));
}

TEST_F(RJEventTest, KeysReachCapturedObjectsThenTheCanvas)
{
    control.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    // Nothing has been pressed yet, so no object is captured and the key event carries the point
    // (0,0).
    EXPECT_EQ(log, (Log{"canvas:13(0,0)"}));
    send(RJEventTypeLeftMouseDown, 160, 170);
    log.clear();
    control.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    // The key event takes over the point of the press that is still held. No responder consumes
    // it, so it passes through both captured objects to the canvas.
    EXPECT_EQ(log, (Log{"front:13(10,20)", "back:13(60,70)", "canvas:13(160,170)"}));
}

TEST_F(RJEventTest, KeyFilterLimitsAResponder)
{
    // Registering a type again replaces the logging responder from the Probe constructor, which is
    // why front:1 does not show up below.
    front->registerEventResponder(
        RJEventResponderTypeMouseDown,
        [&](RJEvent)
        {
            log.push_back("front:right");
            return true;
        },
        RJEventKeyRightMouse);
    send(RJEventTypeLeftMouseDown, 160, 170);
    send(RJEventTypeLeftMouseUp, 160, 170);
    // The filtered responder stays silent and consumes nothing.
    EXPECT_EQ(log, (Log{"hook:1", "back:1(60,70)", "front:3(10,20)", "back:3(60,70)"}));
    log.clear();
    send(RJEventTypeRightMouseDown, 160, 170);
    EXPECT_EQ(log, (Log{"hook:1", "front:right"}));
}

TEST_F(RJEventTest, ZoomAndOriginApplyToEventPoints)
{
    // The zoom is divided out first and the origin subtracted after: 220 / 2 - (-50) = 160. Adding
    // the origin instead would give 60, which is outside both objects.
    control.setZoomRatio(2.0);
    control.setDiagramOrigin(RJPoint(-50, 0));
    // Control (220, 340) -> diagram (110 + 50, 170).
    send(RJEventTypeLeftMouseDown, 220, 340);
    EXPECT_EQ(log, (Log{"hook:1", "front:1(10,20)", "back:1(60,70)"}));
}

TEST_F(RJEventTest, PostedActionsRunAfterTheEventInOrder)
{
    Log order;
    front->registerEventResponder(RJEventResponderTypeMouseDown,
                                  [&](RJEvent e)
                                  {
                                      e.postAction(
                                          [&]
                                          {
                                              order.push_back("first");
                                              // An event made without a control has no queue to
                                              // wait in, so its action runs inside the postAction
                                              // call, ahead of "second".
                                              RJEvent late;
                                              late.postAction([&]
                                                              { order.push_back("no control: at once"); });
                                          });
                                      e.postAction([&] { order.push_back("second"); });
                                      // Shares the order with the actions posted through the
                                      // event: posted third, it runs third.
                                      control.postAction([&] { order.push_back("control"); });
                                      order.push_back("responder");
                                      return true;
                                  });
    send(RJEventTypeLeftMouseDown, 160, 170);
    EXPECT_EQ(order, (Log{"responder", "first", "no control: at once", "second", "control"}));

    // Outside any event, a control's action waits for the host's clock.
    order.clear();
    control.postAction([&] { order.push_back("later"); });
    EXPECT_TRUE(order.empty());
    // Advancing by zero is enough, since the action waits for the clock to be driven and not for
    // time to pass.
    rjAdvanceTime(0);
    EXPECT_EQ(order, (Log{"later"}));
}

TEST_F(RJEventTest, ObjectsGoneDuringAGestureAreSkipped)
{
    send(RJEventTypeLeftMouseDown, 160, 170);
    // Removing does not delete, so the object is deleted separately. Front is still captured by
    // the press at this point, and its pointer is not reset, so nothing below may use it.
    canvas.removeChild(front);
    delete front;
    log.clear();
    send(RJEventTypeLeftMouseDragged, 165, 175);
    send(RJEventTypeLeftMouseUp, 165, 175);
    // The same press captured back, so it carries on alone. Its move and enter appear because
    // front no longer covers it at (65,75).
    EXPECT_EQ(log, (Log{"back:8(65,75)", "back:2(65,75)", "back:4(65,75)", "back:3(65,75)"}));
}

TEST_F(RJEventTest, AGestureHandedOverGoesOnWithTheNewObject)
{
    front->forward = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    // The pressed object is replaced in the middle of the gesture (as a rebuilt handle is).
    auto* replacement = new Probe("replacement", &log, RJRect(150, 150, 100, 100));
    replacement->forward = false;
    canvas.addChild(replacement);
    // Has to happen before front is removed and deleted, while both objects exist and the gesture
    // still has a holder.
    canvas.transferCapture(front, replacement);
    canvas.removeChild(front);
    delete front;
    log.clear();
    send(RJEventTypeLeftMouseDragged, 165, 175);
    send(RJEventTypeLeftMouseUp, 165, 175);
    // The replacement never saw the press, yet it gets the drag and the release, measured from its
    // own corner: 165 - 150 = 15 and 175 - 150 = 25.
    EXPECT_EQ(log, (Log{"replacement:8(15,25)", "replacement:2(15,25)", "replacement:4(15,25)",
                        "replacement:3(15,25)"}));
}

TEST_F(RJEventTest, ResponderRemovingOtherHoveredObjectsIsSafe)
{
    // front > inner; inner's leave responder deletes front (and with it inner itself), while front is
    // still due to hear its own leave and a drop is pending for both.
    auto* inner = new Probe("inner", &log, RJRect(0, 0, 50, 50));
    front->addChild(inner);
    // Puts front and inner under the pointer together: (160,160) is (10,10) in both, as inner sits
    // at front's corner.
    send(RJEventTypeMouseMoved, 160, 160);
    inner->registerEventResponder(RJEventResponderTypeMouseLeave,
                                  [this](RJEvent)
                                  {
                                      log.push_back("inner:leave");
                                      canvas.removeChild(front);
                                      delete front;
                                      front = nullptr;
                                      return false;
                                  });
    log.clear();
    send(RJEventTypeMouseMoved, 5, 5);
    // No front:5 follows, because front was deleted before its turn came.
    EXPECT_EQ(log, (Log{"canvas:2(5,5)", "inner:leave"}));
    EXPECT_EQ(canvas.getChildrenCount(), 1u);

    // A drop over back > child: back hears its drop first and deletes child, which was to hear it next.
    auto* child = new Probe("child", &log, RJRect(0, 0, 10, 10));
    back->addChild(child);
    // The press falls on empty canvas, so the canvas holds the gesture and the objects are mere
    // drop targets. Child covers 100 to 110 on the canvas, so (105,105) lies in child as well as
    // in back.
    send(RJEventTypeLeftMouseDown, 5, 5);
    send(RJEventTypeLeftMouseDragged, 105, 105);
    back->registerEventResponder(RJEventResponderTypeMouseDrop,
                                 [this, child](RJEvent)
                                 {
                                     log.push_back("back:drop");
                                     back->removeChild(child);
                                     delete child;
                                     return false;
                                 });
    log.clear();
    send(RJEventTypeLeftMouseUp, 105, 105);
    // Child logs nothing, and the canvas still gets the release it is due although an object
    // vanished on the way.
    EXPECT_EQ(log, (Log{"back:drop", "canvas:3(105,105)"}));
    EXPECT_EQ(back->getChildrenCount(), 0u);
}

class Overlay : public RJGlobalEventDiagram
{
public:
    explicit Overlay(Log* log)
    {
        registerEventResponder(RJEventResponderTypeMouseDown,
                               [log](RJEvent)
                               {
                                   log->push_back("overlay");
                                   return true;
                               });
    }
    // Takes itself off its target while the canvas is ending the actions, so the overlay receives
    // no further events from it.
    void endActions() override
    {
        ++ended;
        getTargetDiagram()->unregisterGlobalEventDiagram(this);
    }
    int ended = 0;
};

TEST_F(RJEventTest, GlobalEventDiagramSeesEventsFirst)
{
    Overlay overlay(&log);
    canvas.registerGlobalEventDiagram(&overlay);
    EXPECT_EQ(overlay.getTargetDiagram(), &canvas);
    EXPECT_TRUE(send(RJEventTypeLeftMouseDown, 160, 170));
    // The missing hook:1 shows that a press consumed by the overlay does not even reach the
    // canvas's hook.
    EXPECT_EQ(log, (Log{"overlay"}));
    send(RJEventTypeLeftMouseUp, 160, 170);
    canvas.endGlobalEventDiagramActions();
    EXPECT_EQ(overlay.ended, 1);
    EXPECT_FALSE(canvas.isGlobalEventDiagramRegistered(&overlay));
    log.clear();
    send(RJEventTypeLeftMouseDown, 160, 170);
    EXPECT_EQ(log, (Log{"hook:1", "front:1(10,20)", "back:1(60,70)"})) << "the overlay is out of the way";
}

/// A view shifted by an origin, as the presentation and ER views are: use-case point = source point - origin.
class ShiftedView : public RJUseCaseDiagram
{
public:
    ShiftedView(RJContext* context, RJDiagram* source, RJPoint origin)
        : RJUseCaseDiagram(context, source), m_origin(origin)
    {
    }
    RJPoint getUseCaseOrigin(RJControl*) override { return m_origin; }

private:
    RJPoint m_origin;
};

/// A view with input of its own: its press hook keeps the source's objects out, its press responder acts.
class HandView : public ShiftedView
{
public:
    // The default point is a zero origin, so view and source coordinates are the same here.
    HandView(RJContext* context, RJDiagram* source, Log* log) : ShiftedView(context, source, RJPoint())
    {
        registerEventResponder(RJEventResponderTypeMouseDown,
                               [log](RJEvent e)
                               {
                                   log->push_back("view:1" + pointText(e.getMousePoint()));
                                   return false;
                               });
    }
    bool customMouseDown(RJEvent, bool& forward) override
    {
        forward = false;
        return false;
    }
};

class RJUseCaseEventTest : public RJEventTest
{
protected:
    RJUseCaseEventTest() : viewControl(&context)
    {
        viewControl.setControlSize(RJSize(800, 600));
        // Picks the view by use case: 33 gives one with input of its own, other values one shifted
        // by (100,50). It must be registered before show() makes the canvas active.
        context.registerCreateUseCaseDiagramAction(
            [this](RJDiagram* source, const std::vector<int>& useCases) -> RJUseCaseDiagram*
            {
                if (std::find(useCases.begin(), useCases.end(), 33) != useCases.end())
                    return new HandView(&context, source, &log);
                return new ShiftedView(&context, source, RJPoint(100, 50));
            });
    }
    // Runs before viewControl is destroyed and before the base destructor removes the canvas, so
    // the view is detached while both still exist.
    ~RJUseCaseEventTest() override { context.setActiveDiagram(&viewControl, nullptr); }

    void show(std::vector<int> useCases)
    {
        // The use cases are set first because the factory chooses by them. The assertion checks
        // that the control shows a view and not the canvas itself; when it fails it returns from
        // this helper only, and the calling test goes on.
        viewControl.setUseCases(useCases);
        context.setActiveDiagram(&viewControl, &canvas);
        ASSERT_NE(dynamic_cast<RJUseCaseDiagram*>(viewControl.getActiveDiagram()), nullptr);
    }
    bool sendToView(RJEventType type, int x, int y)
    {
        return viewControl.sendMouseEvent(type, RJControlPoint(x, y));
    }

    RJControl viewControl;
};

TEST_F(RJUseCaseEventTest, ViewWithoutInputOfItsOwnActsLikeItsSource)
{
    show({34});
    std::vector<bool> seenFromView;
    front->registerEventResponder(RJEventResponderTypeMouseDown,
                                  [&](RJEvent e)
                                  {
                                      // The event knows the use cases of the control it came
                                      // through, so an object of the source can tell which view
                                      // was pressed.
                                      seenFromView.push_back(e.containUseCase(34));
                                      log.push_back("front:1" + pointText(e.getMousePoint()));
                                      return false;
                                  });
    // View point (60, 120) is source point (160, 170): the source's hook, then its objects, front first.
    sendToView(RJEventTypeLeftMouseDown, 60, 120);
    sendToView(RJEventTypeLeftMouseUp, 60, 120);
    EXPECT_EQ(log, (Log{"hook:1", "front:1(10,20)", "back:1(60,70)", "front:3(10,20)", "back:3(60,70)"}));
    EXPECT_EQ(seenFromView, (std::vector<bool>{true}));

    // Empty space reaches the source's own responders; a mode of the source keeps its objects out.
    log.clear();
    sendToView(RJEventTypeLeftMouseDown, 0, 0);
    sendToView(RJEventTypeLeftMouseUp, 0, 0);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(100,50)", "canvas:3(100,50)"}));
    log.clear();
    viewControl.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    EXPECT_EQ(log, (Log{"canvas:13(100,50)"})); // keys too reach the source's responders
    log.clear();
    canvas.activateDiagramMode(40);
    sendToView(RJEventTypeLeftMouseDown, 60, 120);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(160,170)"}));
    sendToView(RJEventTypeLeftMouseUp, 60, 120);
    // The next step presses on front, so the objects have to take part again.
    canvas.deactivateDiagramMode(40);

    // The gesture is the view's: a drag in the view does not disturb a press held in the editor.
    log.clear();
    send(RJEventTypeLeftMouseDown, 160, 170);
    sendToView(RJEventTypeLeftMouseDragged, 0, 0);
    send(RJEventTypeLeftMouseDragged, 165, 175);
    // Looks for the one entry that matters, because the log also holds the press and the hover
    // calls. Each control keeps its own capture, so front still has the editor's drag.
    EXPECT_NE(std::find(log.begin(), log.end(), "front:8(15,25)"), log.end());
    send(RJEventTypeLeftMouseUp, 165, 175);
}

TEST_F(RJUseCaseEventTest, ViewHooksAndRespondersReplaceTheSourcesSlotBySlot)
{
    show({33});
    sendToView(RJEventTypeLeftMouseDown, 160, 170);
    // The view's press hook kept the objects out and its own responder acted; the release slot it did not
    // register is the source's.
    sendToView(RJEventTypeLeftMouseUp, 160, 170);
    // There is no hook:1 either, since the view's press hook runs in place of the source's.
    EXPECT_EQ(log, (Log{"view:1(160,170)", "canvas:3(160,170)"}));
}

TEST_F(RJUseCaseEventTest, SourceOverlaysSeeViewEventsFirstInViewSpace)
{
    show({34});
    Overlay overlay(&log);
    RJPoint seen;
    // Replaces the responder set in the Overlay constructor, so "overlay" is logged once and the
    // point can be kept.
    overlay.registerEventResponder(RJEventResponderTypeMouseDown,
                                   [&](RJEvent e)
                                   {
                                       seen = e.getMousePoint();
                                       log.push_back("overlay");
                                       return true;
                                   });
    canvas.registerGlobalEventDiagram(&overlay);
    EXPECT_TRUE(sendToView(RJEventTypeLeftMouseDown, 60, 120));
    EXPECT_EQ(log, (Log{"overlay"}));
    // The overlay gets the view's own point; converted to the source it would have been (160,170).
    EXPECT_EQ(seen, RJPoint(60, 120));
    sendToView(RJEventTypeLeftMouseUp, 60, 120);
    // The overlay is a local and the canvas outlives it, so it must be unregistered before the
    // test ends.
    canvas.unregisterGlobalEventDiagram(&overlay);
}

TEST(RJEventKeys, ContainsOnlyTheListedKeys)
{
    struct Row
    {
        const char* label;
        unsigned keys;
        std::vector<unsigned> listed;
        bool expected;
    };
    // The rows fit one rule: the event's keys must equal all listed entries joined bit by bit. An
    // extra key fails, a missing one fails, and an empty list matches only an event without keys.
    const Row rows[] = {
        {"no key, empty list", 0, {}, true},
        {"a key, empty list", RJEventKeyShift, {}, false},
        {"exactly the listed",
         RJEventKeyShift | RJEventKeyCommand,
         {RJEventKeyShift, RJEventKeyCommand},
         true},
        {"one more than listed", RJEventKeyShift | RJEventKeyLeftMouse, {RJEventKeyShift}, false},
        {"one listed missing", RJEventKeyShift, {RJEventKeyShift, RJEventKeyCommand}, false},
        {"combined bits in one entry",
         RJEventKeyShift | RJEventKeyCommand,
         {RJEventKeyShift | RJEventKeyCommand},
         true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJEvent event(RJEventTypeKeyDown, RJPoint(), row.keys, RJKeyCodeSpace);
        EXPECT_EQ(event.containsOnlyEventKeys(row.listed), row.expected);
    }
}
} // namespace

namespace
{
// The whole host loop without a window system: a tree in a control, input, time, save and restore.
TEST(RJHeadlessHost, DrivesTreeInputTimersAndJson)
{
    RJContext context;
    RJDiagram diagram;
    diagram.setRect(RJRect(0, 0, 500, 500));
    diagram.setAlign(1);
    context.addDiagram(&diagram);
    RJControl control(&context);
    control.setControlSize(RJSize(500, 500));
    control.activateUseCase(0);
    context.setActiveDiagram(&control, &diagram);

    auto* box = new RJObject();
    box->setName("box");
    box->setRect(RJRect(10, 10, 50, 50));
    box->setSelectable(true);
    diagram.addChild(box);

    // A click selects the box; the selection is announced 200 ms later by a one-shot timer.
    std::unique_ptr<RJTimer> announce(rjCreateTimer());
    std::vector<int64_t> announcedAt;
    // Earlier tests may already have moved the clock, so times are measured from here and not from
    // zero.
    const int64_t start = rjCurrentTime();
    announce->setTimerFunc(
        [&](RJTimer* t)
        {
            t->stop();
            announcedAt.push_back(rjCurrentTime() - start);
        });
    box->registerEventResponder(RJEventResponderTypeMouseDown,
                                [&](RJEvent e)
                                {
                                    box->setSelected(true);
                                    announce->start(200, e.getControl());
                                    return true;
                                });
    control.sendMouseEvent(RJEventTypeLeftMouseDown, RJControlPoint(20, 20));
    control.sendMouseEvent(RJEventTypeLeftMouseUp, RJControlPoint(20, 20));
    EXPECT_TRUE(box->getSelected());
    rjAdvanceTime(150);
    EXPECT_TRUE(announcedAt.empty());
    rjAdvanceTime(100);
    // The clock moved from 150 to 250, but the callback read 200: while a timer runs, the clock
    // stands at its due time. A single entry also shows that it fired once.
    EXPECT_EQ(announcedAt, (std::vector<int64_t>{200}));

    RJDiagram restored;
    // The box is still selected when the diagram is saved, so the unselected copy below shows that
    // selection is not stored.
    ASSERT_TRUE(restored.loadJsonString(diagram.obtainJsonString(), nullptr));
    EXPECT_EQ(restored.getAlign(), 1);
    // Fatal on failure, because the lines below use the first child.
    ASSERT_EQ(restored.getChildrenCount(), 1u);
    EXPECT_EQ(restored.getChild(0)->getName(), "box");
    EXPECT_EQ(restored.getChild(0)->getRect(), RJRect(10, 10, 50, 50));
    EXPECT_FALSE(restored.getChild(0)->getSelected()); // a state, not a member
    EXPECT_TRUE(restored.getChild(0)->getSelectable());
    // The diagram is destroyed before the context, being declared after it, so it is taken out
    // first.
    context.removeDiagram(&diagram);
}
} // namespace

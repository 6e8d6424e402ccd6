#include <rj/rj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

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
        for (int type = RJEventResponderTypeMouseDown; type <= RJEventResponderTypeKeyUp; ++type)
            registerEventResponder(static_cast<RJEventResponderType>(type),
                                   [this, type](RJEvent e)
                                   {
                                       m_log->push_back("canvas:" + std::to_string(type) +
                                                        pointText(e.getMousePoint()));
                                       return false;
                                   });
    }
    bool customMouseDown(RJEvent, bool& forward) override
    {
        m_log->push_back("hook:1");
        forward = isDefaultDiagramMode();
        return false;
    }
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
                                       return consumes.count(type) != 0;
                                   });
    }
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
        canvas.addChild(back);
        canvas.addChild(front);
    }
    ~RJEventTest() override { context.removeDiagram(&canvas); }

    bool send(RJEventType type, int x, int y, unsigned keys = 0)
    {
        return control.sendMouseEvent(type, RJControlPoint(x, y), keys);
    }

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
    send(RJEventTypeLeftMouseUp, 160, 170);
    front->consumes = {RJEventResponderTypeMouseDown};
    EXPECT_TRUE(send(RJEventTypeLeftMouseDown, 160, 170));
    EXPECT_EQ(log.back(), "front:1(10,20)"); // consumed: back and canvas never see it

    log.clear();
    send(RJEventTypeLeftMouseUp, 160, 170);
    front->consumes.clear();
    front->forward = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    EXPECT_EQ(log.back(), "front:1(10,20)");
}

TEST_F(RJEventTest, CanvasTakesPressesOnEmptySpaceAndEveryPressInAMode)
{
    send(RJEventTypeLeftMouseDown, 10, 20);
    send(RJEventTypeLeftMouseDragged, 15, 25);
    send(RJEventTypeLeftMouseUp, 15, 25);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(10,20)", "canvas:8(15,25)", "canvas:3(15,25)"}));

    log.clear();
    canvas.activateDiagramMode(40);
    send(RJEventTypeLeftMouseDown, 160, 170);
    send(RJEventTypeLeftMouseUp, 160, 170);
    EXPECT_EQ(log, (Log{"hook:1", "canvas:1(160,170)", "canvas:3(160,170)"}));
}

TEST_F(RJEventTest, GestureStaysWithWhatThePressReached)
{
    front->forward = false;
    send(RJEventTypeLeftMouseDown, 160, 170);
    log.clear();
    // Drag out of front onto back only: front keeps the gesture, back sees a move and a drag-over.
    send(RJEventTypeLeftMouseDragged, 110, 120);
    EXPECT_EQ(
        log, (Log{"front:8(-40,-30)", "back:2(10,20)", "back:4(10,20)", "back:10(10,20)", "back:11(10,20)"}));
    log.clear();
    send(RJEventTypeLeftMouseUp, 110, 120);
    EXPECT_EQ(log, (Log{"front:3(-40,-30)", "back:9(10,20)"}));
    log.clear();
    // After the release nobody is captured: a new drag without a press reaches no dragging responder.
    send(RJEventTypeLeftMouseDragged, 120, 120);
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
    EXPECT_EQ(log, (Log{"front:8(-40,-30)", "back:2(10,20)", "back:4(10,20)", "front:3(-40,-30)"}));
}

TEST_F(RJEventTest, MovesReportEnterAndLeave)
{
    send(RJEventTypeMouseMoved, 120, 120);
    EXPECT_EQ(log, (Log{"back:2(20,20)", "back:4(20,20)"}));
    log.clear();
    send(RJEventTypeMouseMoved, 160, 160);
    EXPECT_EQ(log, (Log{"front:2(10,10)", "back:5(60,60)", "front:4(10,10)"}));
    log.clear();
    send(RJEventTypeMouseMoved, 5, 5);
    EXPECT_EQ(log, (Log{"canvas:2(5,5)", "front:5(-145,-145)"}));
}

TEST_F(RJEventTest, KeysReachCapturedObjectsThenTheCanvas)
{
    control.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    EXPECT_EQ(log, (Log{"canvas:13(0,0)"}));
    send(RJEventTypeLeftMouseDown, 160, 170);
    log.clear();
    control.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    EXPECT_EQ(log, (Log{"front:13(10,20)", "back:13(60,70)", "canvas:13(160,170)"}));
}

TEST_F(RJEventTest, KeyFilterLimitsAResponder)
{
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
    EXPECT_EQ(log[1], "back:1(60,70)"); // the filtered responder stays silent and consumes nothing
    log.clear();
    send(RJEventTypeRightMouseDown, 160, 170);
    EXPECT_EQ(log, (Log{"hook:1", "front:right"}));
}

TEST_F(RJEventTest, ZoomAndOriginApplyToEventPoints)
{
    control.setZoomRatio(2.0);
    control.setDiagramOrigin(RJPoint(-50, 0));
    // Control (220, 340) -> diagram (110 + 50, 170).
    send(RJEventTypeLeftMouseDown, 220, 340);
    EXPECT_EQ(log[1], "front:1(10,20)");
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
                                              RJEvent late;
                                              late.postAction([&]
                                                              { order.push_back("no control: at once"); });
                                          });
                                      e.postAction([&] { order.push_back("second"); });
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
    rjAdvanceTime(0);
    EXPECT_EQ(order, (Log{"later"}));
}

TEST_F(RJEventTest, ObjectsGoneDuringAGestureAreSkipped)
{
    send(RJEventTypeLeftMouseDown, 160, 170);
    canvas.removeChild(front);
    delete front;
    log.clear();
    send(RJEventTypeLeftMouseDragged, 165, 175);
    send(RJEventTypeLeftMouseUp, 165, 175);
    EXPECT_EQ(log, (Log{"back:8(65,75)", "back:2(65,75)", "back:4(65,75)", "back:3(65,75)"}));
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
    EXPECT_EQ(log, (Log{"overlay"}));
    send(RJEventTypeLeftMouseUp, 160, 170);
    canvas.endGlobalEventDiagramActions();
    EXPECT_EQ(overlay.ended, 1);
    EXPECT_FALSE(canvas.isGlobalEventDiagramRegistered(&overlay));
    log.clear();
    send(RJEventTypeLeftMouseDown, 160, 170);
    EXPECT_EQ(log[1], "front:1(10,20)");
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
    EXPECT_EQ(announcedAt, (std::vector<int64_t>{200}));

    RJDiagram restored;
    ASSERT_TRUE(restored.loadJsonString(diagram.obtainJsonString(), nullptr));
    EXPECT_EQ(restored.getAlign(), 1);
    ASSERT_EQ(restored.getChildrenCount(), 1u);
    EXPECT_EQ(restored.getChild(0)->getName(), "box");
    EXPECT_EQ(restored.getChild(0)->getRect(), RJRect(10, 10, 50, 50));
    EXPECT_FALSE(restored.getChild(0)->getSelected()); // a state, not a member
    EXPECT_TRUE(restored.getChild(0)->getSelectable());
    context.removeDiagram(&diagram);
}
} // namespace

/*
 * Drives timers and posted tasks by moving the clock with rjAdvanceTime, then compares the
 * recorded call times and orders with exact values. Callbacks append to locals captured by
 * reference, and elapsed() turns clock readings into times since the test began. The fixture also
 * checks after each test that no timer is still running, so a test has to stop or delete what it
 * starts.
 */
#include <rj/rj.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
/// Times of the calls, relative to the test's start.
class RJTimerTest : public ::testing::Test
{
protected:
    void SetUp() override { start = rjCurrentTime(); }
    // Runs after the locals of the test body are destroyed, so timers held by a unique_ptr are
    // already gone and only one that outlived the body while running is counted.
    void TearDown() override { EXPECT_EQ(rjRunningTimerCount(), 0u); }
    int64_t elapsed() const { return rjCurrentTime() - start; }

    int64_t start = 0;
};

TEST_F(RJTimerTest, RepeatsEveryIntervalUntilStopped)
{
    std::unique_ptr<RJTimer> timer(rjCreateTimer());
    std::vector<int64_t> fired;
    timer->setTimerFunc([&](RJTimer*) { fired.push_back(elapsed()); });
    EXPECT_FALSE(timer->isRunning());
    timer->start(200);
    EXPECT_TRUE(timer->isRunning());
    rjAdvanceTime(199);
    EXPECT_TRUE(fired.empty());
    rjAdvanceTime(1);
    rjAdvanceTime(450);
    // The single step of 450 goes from 200 to 650 and passes two due times. Each call reads its
    // own due time from the clock, 400 and 600, not the end of the step.
    EXPECT_EQ(fired, (std::vector<int64_t>{200, 400, 600}));
    EXPECT_EQ(elapsed(), 650);
    timer->stop();
    rjAdvanceTime(1000);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(RJTimerTest, RestartCountsFromNow)
{
    std::unique_ptr<RJTimer> timer(rjCreateTimer());
    std::vector<int64_t> fired;
    timer->setTimerFunc(
        [&](RJTimer* t)
        {
            fired.push_back(elapsed());
            t->stop();
        });
    timer->start(800);
    rjAdvanceTime(500);
    timer->start(400); // a further key: 400 from now, not 800 from the first
    rjAdvanceTime(399);
    // The clock is at 500 + 399 = 899, past the 800 of the first start, so an empty list shows
    // that the restart replaced the old due time.
    EXPECT_TRUE(fired.empty());
    rjAdvanceTime(1);
    EXPECT_EQ(fired, (std::vector<int64_t>{900}));
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(RJTimerTest, TimerMayStopRestartOrDeleteItselfInItsFunction)
{
    std::vector<std::string> calls;
    RJTimer* once = rjCreateTimer();
    once->setTimerFunc(
        [&](RJTimer* t)
        {
            calls.push_back("once");
            t->stop();
        });
    // Held by a raw pointer because the callback deletes the timer; a unique_ptr would delete it a
    // second time. The callback touches nothing after the delete.
    RJTimer* doomed = rjCreateTimer();
    doomed->setTimerFunc(
        [&](RJTimer* t)
        {
            calls.push_back("doomed");
            delete t;
        });
    std::unique_ptr<RJTimer> stretcher(rjCreateTimer());
    stretcher->setTimerFunc(
        [&](RJTimer* t)
        {
            // At 100 the timer restarts itself with an interval of 200, so it is next due at 300,
            // where the condition is false and it stops.
            calls.push_back("stretch@" + std::to_string(elapsed()));
            if (elapsed() < 300)
                t->start(200);
            else
                t->stop();
        });
    once->start(50);
    doomed->start(60);
    stretcher->start(100);
    rjAdvanceTime(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "doomed", "stretch@100", "stretch@300"}));
    delete once;
}

TEST_F(RJTimerTest, TimersDueTogetherFireInStartOrder)
{
    std::vector<std::string> calls;
    std::unique_ptr<RJTimer> a(rjCreateTimer()), b(rjCreateTimer()), c(rjCreateTimer());
    a->setTimerFunc([&](RJTimer*) { calls.push_back("a@" + std::to_string(elapsed())); });
    b->setTimerFunc([&](RJTimer*) { calls.push_back("b@" + std::to_string(elapsed())); });
    c->setTimerFunc([&](RJTimer*) { calls.push_back("c@" + std::to_string(elapsed())); });
    b->start(100);
    a->start(100);
    c->start(150);
    rjAdvanceTime(300);
    // At 300 all three are due. c was last due at 150 and the others at 200, yet b and a still
    // come first: ties follow the order of the start calls, not of the latest firing.
    EXPECT_EQ(calls, (std::vector<std::string>{"b@100", "a@100", "c@150", "b@200", "a@200", "b@300", "a@300",
                                               "c@300"}));
    a->stop();
    b->stop();
    c->stop();
}

TEST_F(RJTimerTest, PostedTasksRunOnceInOrderEvenWhenATaskMovesTheClock)
{
    std::vector<std::string> ran;
    rjPostTask(
        [&]
        {
            ran.push_back("first");
            rjPostTask([&] { ran.push_back("posted by first"); });
            rjAdvanceTime(0); // runs what is waiting, not "first" again
        });
    rjPostTask([&] { ran.push_back("second"); });
    rjAdvanceTime(0);
    // The nested advance inside "first" runs "second" and then the task just posted, which had
    // joined the end of the queue. The outer advance finds nothing left to run.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
    rjAdvanceTime(0);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(RJTimerTest, OwnerGoingAwayStopsItsTimers)
{
    std::unique_ptr<RJTimer> timer(rjCreateTimer());
    int calls = 0;
    timer->setTimerFunc([&](RJTimer*) { ++calls; });
    {
        RJControl control;
        timer->start(10, &control);
        EXPECT_EQ(timer->getTimerOwner(), &control);
    }
    // The control's destructor stopped the timer, although the timer object itself lives on and
    // can be started again below.
    EXPECT_FALSE(timer->isRunning());
    rjAdvanceTime(100);
    EXPECT_EQ(calls, 0);
    timer->start(10); // a null owner works
    rjAdvanceTime(10);
    EXPECT_EQ(calls, 1);
    timer.reset(); // deleting a running timer stops it
}
} // namespace

#pragma once

#include <cstdint>
#include <functional>

class RJControl;

/// A repeating timer on the framework's clock, which the host drives: nothing runs until rjAdvanceTime
/// moves the clock, no thread is started and nothing sleeps.
///
/// start(interval) makes the timer due interval ms from now (an interval below 1 counts as 1); when the
/// clock reaches that instant the function runs and the timer is due again interval later, until stop.
/// Starting a running timer restarts it from now. The function may stop, restart or delete its own timer.
class RJTimer
{
public:
    RJTimer();
    /// Stops the timer (also from inside its own function).
    ~RJTimer();
    RJTimer(const RJTimer&) = delete;
    RJTimer& operator=(const RJTimer&) = delete;

    void setTimerFunc(std::function<void(RJTimer*)> func) { m_func = std::move(func); }
    /// The control the timer serves (may be null); a control that goes away stops its timers.
    void setTimerOwner(RJControl* owner) { m_owner = owner; }
    RJControl* getTimerOwner() const { return m_owner; }

    void start(int intervalMs);
    /// Sets the owner, then starts.
    void start(int intervalMs, RJControl* owner);
    void stop();
    bool isRunning() const { return m_running; }
    int getInterval() const { return m_interval; }
    /// The clock time (ms) when the timer fires next; meaningful while running.
    int64_t getDueTime() const { return m_due; }

private:
    friend struct RJTimerClock;
    std::function<void(RJTimer*)> m_func;
    RJControl* m_owner = nullptr;
    bool m_running = false;
    int m_interval = 0;
    int64_t m_due = 0;
    uint64_t m_sequence = 0;
};

/// A new stopped timer without function; the caller deletes it.
RJTimer* rjCreateTimer();

/// Moves the clock forward by ms (>= 0) and, on the way, runs every due timer in due order (timers due at
/// the same instant in the order they were started), the clock standing at each timer's due time while it
/// runs. Actions posted with RJControl::postAction outside an event run first. Not reentrant: a call made
/// from inside a timer function only runs the posted actions.
void rjAdvanceTime(int64_t ms);
/// The clock's time in ms since the process began using it.
int64_t rjCurrentTime();
/// Number of running timers (for tests and leak checks).
size_t rjRunningTimerCount();
/// Queues an action for the next rjAdvanceTime.
void rjPostTask(std::function<void()> task);
/// Stops the timers whose owner is control (called when a control goes away).
void rjStopTimersOfOwner(RJControl* control);

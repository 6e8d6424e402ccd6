#include <rj/rj_timer.h>

#include <algorithm>
#include <deque>
#include <vector>

/// The host-driven clock and the running timers. One per process, used from the UI thread only.
struct RJTimerClock
{
    int64_t now = 0;
    uint64_t nextSequence = 1;
    std::vector<RJTimer*> running;
    std::deque<std::function<void()>> tasks;
    bool advancing = false;

    static RJTimerClock& get()
    {
        static RJTimerClock clock;
        return clock;
    }

    void add(RJTimer* timer)
    {
        if (std::find(running.begin(), running.end(), timer) == running.end())
            running.push_back(timer);
    }

    void remove(RJTimer* timer) { std::erase(running, timer); }

    RJTimer* nextDue(int64_t limit) const
    {
        RJTimer* best = nullptr;
        for (RJTimer* t : running)
            if (t->m_due <= limit && (!best || t->m_due < best->m_due ||
                                      (t->m_due == best->m_due && t->m_sequence < best->m_sequence)))
                best = t;
        return best;
    }

    void advance(int64_t ms);

    void runTasks()
    {
        // First in, first out, each task taken off the queue before it runs: tasks posted by tasks run in
        // the same pass after the others, and a task that advances the clock (which runs the queue again)
        // finds only what is still waiting, never an entry already run.
        while (!tasks.empty())
        {
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            task();
        }
    }
};

RJTimer::RJTimer() = default;

RJTimer::~RJTimer()
{
    RJTimerClock::get().remove(this);
}

void RJTimer::start(int intervalMs)
{
    RJTimerClock& clock = RJTimerClock::get();
    m_interval = std::max(intervalMs, 1);
    m_due = clock.now + m_interval;
    m_sequence = clock.nextSequence++;
    m_running = true;
    clock.add(this);
}

void RJTimer::start(int intervalMs, RJControl* owner)
{
    m_owner = owner;
    start(intervalMs);
}

void RJTimer::stop()
{
    m_running = false;
    RJTimerClock::get().remove(this);
}

RJTimer* rjCreateTimer()
{
    return new RJTimer();
}

void rjAdvanceTime(int64_t ms)
{
    RJTimerClock::get().advance(ms);
}

void RJTimerClock::advance(int64_t ms)
{
    RJTimerClock& clock = *this;
    clock.runTasks();
    if (clock.advancing || ms < 0)
        return;
    clock.advancing = true;
    const int64_t target = clock.now + ms;
    while (RJTimer* timer = clock.nextDue(target))
    {
        clock.now = timer->m_due;
        // Due again one interval later unless the function stops or restarts it; ties keep going by start
        // order. The function is copied: it may delete its timer (and with it the stored function).
        timer->m_due += timer->m_interval;
        std::function<void(RJTimer*)> func = timer->m_func;
        if (func)
            func(timer);
        clock.runTasks();
    }
    clock.now = target;
    clock.advancing = false;
}

int64_t rjCurrentTime()
{
    return RJTimerClock::get().now;
}

size_t rjRunningTimerCount()
{
    return RJTimerClock::get().running.size();
}

void rjPostTask(std::function<void()> task)
{
    if (task)
        RJTimerClock::get().tasks.push_back(std::move(task));
}

void rjStopTimersOfOwner(RJControl* control)
{
    if (!control)
        return;
    const std::vector<RJTimer*> running = RJTimerClock::get().running;
    for (RJTimer* t : running)
        if (t->getTimerOwner() == control)
        {
            t->stop();
            t->setTimerOwner(nullptr);
        }
}

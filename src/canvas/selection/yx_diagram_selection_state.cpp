/*
 * Keeps the diagram's selected set and filter, and decides when the host hears of a selection
 * change. noteChange either answers true, so that its caller reports at once, or marks the change
 * as pending for timerFired to pass on through the callback. The timer goes on ticking while
 * changes keep arriving and stops at the first tick that finds none; the next change then counts
 * as a first one again.
 */
#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <rj/rj_timer.h>

#include <algorithm>

YXDiagramSelectionState::YXDiagramSelectionState(std::function<void()> notify)
    : m_notify(std::move(notify)), m_timer(rjCreateTimer())
{
    m_timer->setTimerFunc([this](RJTimer* timer) { timerFired(timer); });
}

YXDiagramSelectionState::~YXDiagramSelectionState() = default;

std::set<YXDiagramObject*> YXDiagramSelectionState::takeObjects()
{
    std::set<YXDiagramObject*> objects;
    objects.swap(m_objects);
    return objects;
}

bool YXDiagramSelectionState::noteChange(RJControl* control)
{
    // The framework stops a timer whose control went away; the flag must not outlive it, or no
    // selection change would ever be reported again.
    if (m_isTimerRunning && !m_timer->isRunning())
        m_isTimerRunning = false;
    if (m_isTimerRunning)
    {
        m_isChangePending = true;
        return false;
    }
    if (control)
    {
        m_isTimerRunning = true;
        m_timer->start(200, control);
    }
    if (!m_objects.empty())
        return true;
    // An emptied selection is held back: if another object is selected before the tick, the host
    // gets one report instead of two.
    m_isChangePending = true;
    return false;
}

void YXDiagramSelectionState::timerFired(RJTimer* timer)
{
    if (!m_isChangePending)
    {
        timer->stop();
        m_isTimerRunning = false;
        return;
    }
    // Cleared before the call, so that a change noted from inside the callback stays pending for
    // the next tick.
    m_isChangePending = false;
    m_notify();
}

bool YXDiagramSelectionState::isInFilter(YXDiagramObject* object) const
{
    return object && std::find(m_filtered.begin(), m_filtered.end(), object) != m_filtered.end();
}

void YXDiagramSelectionState::setFilter(bool active, std::vector<YXDiagramObject*> objects)
{
    m_isFilterActive = active;
    m_filtered = std::move(objects);
}

void YXDiagramSelectionState::forget(YXDiagramObject* object)
{
    m_objects.erase(object);
    std::erase(m_ordered, object);
    std::erase(m_filtered, object);
}

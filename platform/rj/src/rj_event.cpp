#include <rj/rj_event.h>

#include <rj/rj_control.h>

#include <algorithm>

RJEvent::RJEvent() = default;

RJEvent::RJEvent(RJEventType type, RJPoint mousePoint, unsigned eventKeys, int keyCode)
    : m_type(type), m_mousePoint(mousePoint), m_eventKeys(eventKeys), m_keyCode(keyCode)
{
}

bool RJEvent::containUseCase(int useCase) const
{
    return std::find(m_useCases.begin(), m_useCases.end(), useCase) != m_useCases.end();
}

bool RJEvent::containsOnlyEventKeys(const std::vector<unsigned>& keys) const
{
    unsigned all = RJEventKeyNone;
    for (unsigned key : keys)
    {
        if (key != 0 && !containsEventKey(key))
            return false;
        all |= key;
    }
    return m_eventKeys == all;
}

void RJEvent::setControl(RJControl* control)
{
    m_control = control;
    m_controlAlive = control ? control->obtainLifeToken() : std::weak_ptr<RJControl*>();
}

void RJEvent::postAction(std::function<void()> action) const
{
    if (!action)
        return;
    if (m_actions && !m_actions->closed)
    {
        m_actions->actions.push_back(std::move(action));
        return;
    }
    // The event is over: a late post must still run after the current work, never inside it.
    if (m_control)
    {
        // A control destroyed since the event was made takes no work any more.
        const auto alive = m_controlAlive.lock();
        if (alive && *alive)
            m_control->postAction(std::move(action));
        return;
    }
    action();
}

void RJEvent::openActionQueue()
{
    m_actions = std::make_shared<ActionQueue>();
    m_actions->closed = false;
}

void RJEvent::runPostedActions() const
{
    // Actions may post further actions; they join the end of the same run.
    std::shared_ptr<ActionQueue> queue = m_actions;
    if (!queue)
        return;
    for (size_t i = 0; i < queue->actions.size(); ++i)
    {
        std::function<void()> action = std::move(queue->actions[i]);
        action();
    }
    queue->actions.clear();
    queue->closed = true;
}

size_t RJEvent::getPostedActionCount() const
{
    return m_actions ? m_actions->actions.size() : 0;
}

void RJEvent::clear()
{
    *this = RJEvent();
}

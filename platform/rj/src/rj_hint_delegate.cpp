#include <rj/rj_hint_delegate.h>

#include <rj/rj_context.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_object.h>

#include <set>

namespace
{
RJContext* contextFor(RJObject* owner, RJControl* control)
{
    if (control && control->getContext())
        return control->getContext();
    RJDiagram* diagram = owner ? owner->getDiagram() : nullptr;
    return diagram ? diagram->getContext() : nullptr;
}

// The delegates whose hint is shown now.
std::set<RJHintDelegate*>& shownHints()
{
    static std::set<RJHintDelegate*> hints;
    return hints;
}
} // namespace

RJHintDelegate::~RJHintDelegate()
{
    hideHint();
}

void RJHintDelegate::hideHintsWhere(const std::function<bool(const RJHintDelegate&)>& shownFor)
{
    // A copy: hiding changes the set.
    const std::set<RJHintDelegate*> shown = shownHints();
    for (RJHintDelegate* hint : shown)
        if (shownFor(*hint))
            hint->hideHint();
}

void RJHintDelegate::hideHintsOfControl(const RJControl* control)
{
    if (control)
        hideHintsWhere([control](const RJHintDelegate& hint) { return hint.m_control == control; });
}

void RJHintDelegate::hideHintsOfContext(const RJContext* context)
{
    if (context)
        hideHintsWhere([context](const RJHintDelegate& hint) { return hint.m_context == context; });
}

void RJHintDelegate::setHintVisible(const RJPoint& point, RJEvent* event, RJHintInfo* info)
{
    if (!info)
    {
        hideHint();
        return;
    }
    m_control = event ? event->getControl() : nullptr;
    m_shown = *info;
    m_shownPoint = m_owner ? m_owner->translatePointToDiagram(point) : point;
    m_visible = true;
    m_context = contextFor(m_owner, m_control);
    shownHints().insert(this);
    if (RJContext* context = m_context)
        if (RJContextObserver* observer = context->getObserver())
            observer->hintChanged(m_control, &m_shown, m_shownPoint);
}

void RJHintDelegate::hideHint()
{
    if (!m_visible)
        return;
    m_visible = false;
    shownHints().erase(this);
    if (RJContext* context = m_context)
        if (RJContextObserver* observer = context->getObserver())
            observer->hintChanged(m_control, nullptr, m_shownPoint);
    m_control = nullptr;
    m_context = nullptr;
}

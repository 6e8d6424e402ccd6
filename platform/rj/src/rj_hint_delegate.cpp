/*
 * Shows and hides hints by telling the context's observer, and keeps a static set of the delegates
 * whose hint is showing. setHintVisible fills the m_shown record and joins the set; hideHint
 * leaves it, and the destructor goes through hideHint so that the set keeps no pointer to a dead
 * delegate. The bulk calls, by control and by context, filter that set through hideHintsWhere.
 */
#include <rj/rj_hint_delegate.h>

#include <rj/rj_context.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_object.h>

#include <set>

namespace
{
// The control's own context wins and the owner's diagram is the fallback; null means that no
// observer is told.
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
        hideHintsWhere([control](const RJHintDelegate& hint) { return hint.m_shown->control == control; });
}

void RJHintDelegate::hideHintsOfContext(const RJContext* context)
{
    if (context)
        hideHintsWhere([context](const RJHintDelegate& hint) { return hint.m_shown->context == context; });
}

void RJHintDelegate::setHintVisible(const RJPoint& point, RJEvent* event, RJHintInfo* info)
{
    if (!info)
    {
        hideHint();
        return;
    }
    if (!m_shown)
        m_shown = std::make_unique<Shown>();
    Shown& shown = *m_shown;
    shown.control = event ? event->getControl() : nullptr;
    shown.hint = *info;
    shown.point = m_owner ? m_owner->translatePointToDiagram(point) : point;
    // Flag, context and set entry are in place before the observer runs, so a hideHint called from
    // it finds a complete record.
    m_visible = true;
    shown.context = contextFor(m_owner, shown.control);
    shownHints().insert(this);
    if (RJContext* context = shown.context)
        if (RJContextObserver* observer = context->getObserver())
            observer->hintChanged(shown.control, &shown.hint, shown.point);
}

void RJHintDelegate::hideHint()
{
    if (!m_visible)
        return;
    // Cleared first, so a nested call from the observer returns at once instead of reporting the
    // hide twice.
    m_visible = false;
    shownHints().erase(this);
    // Visible means shown, so the record is there.
    Shown& shown = *m_shown;
    if (RJContext* context = shown.context)
        if (RJContextObserver* observer = context->getObserver())
            observer->hintChanged(shown.control, nullptr, shown.point);
    // The pointers are dropped because their targets may go away; the hint itself stays readable
    // through getShownHint.
    shown.control = nullptr;
    shown.context = nullptr;
}

const RJHintInfo& RJHintDelegate::getShownHint() const
{
    static const RJHintInfo kNone;
    return m_shown ? m_shown->hint : kNone;
}

#pragma once

#include <rj/rj_event.h>
#include <rj/rj_hint_info.h>

#include <functional>
#include <memory>

class RJObject;
class RJContext;

/// Shows and hides the hint of one object. The host hears it through the context observer
/// (RJContextObserver::hintChanged) of the event's control, or of the object's diagram.
///
/// A shown hint never outlives what it was shown for: it is hidden (the observer hears it) when its owner,
/// the control it was shown in, or its context goes.
class RJHintDelegate
{
public:
    explicit RJHintDelegate(RJObject* owner) : m_owner(owner) {}
    /// Hides the hint when one is shown.
    virtual ~RJHintDelegate();
    RJHintDelegate(const RJHintDelegate&) = delete;
    RJHintDelegate& operator=(const RJHintDelegate&) = delete;

    /// Hides every hint shown in the control (called by a control that goes away).
    static void hideHintsOfControl(const RJControl* control);
    /// Hides every hint reported through the context (called by a context that goes away).
    static void hideHintsOfContext(const RJContext* context);

    /// Shows info at point (the owner's own coordinates). A null info hides the hint.
    void setHintVisible(const RJPoint& point, RJEvent* event, RJHintInfo* info);
    /// Hides the hint when one is shown.
    void hideHint();
    bool isHintVisible() const { return m_visible; }
    /// The hint last shown (meaningful while visible) and where (diagram space).
    const RJHintInfo& getShownHint() const;
    RJPoint getShownHintPoint() const { return m_shown ? m_shown->point : RJPoint(); }

private:
    static void hideHintsWhere(const std::function<bool(const RJHintDelegate&)>& shownFor);

    // What the last show reported, made by the first: most objects never show a hint.
    struct Shown
    {
        /// Kept as reported at show time: only passed on to the observer, never dereferenced.
        RJControl* control = nullptr;
        RJContext* context = nullptr;
        RJHintInfo hint;
        RJPoint point;
    };

    RJObject* m_owner = nullptr;
    bool m_visible = false;
    std::unique_ptr<Shown> m_shown;
};

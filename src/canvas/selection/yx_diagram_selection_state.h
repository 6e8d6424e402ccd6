// Private to the canvas. What the diagram holds of its selection: the selected set and its ordered
// form, the one object a diagram-wide property write may target instead, the timer that spaces out
// the host's selection notifications, and the filter the selection respects. The only writer of
// these; the diagram decides when they change.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

class RJControl;
class RJTimer;
class YXDiagramObject;

class YXDiagramSelectionState
{
public:
    // `notify` reports a quiet period's further changes to the host when the timer fires.
    explicit YXDiagramSelectionState(std::function<void()> notify);
    ~YXDiagramSelectionState();
    YXDiagramSelectionState(const YXDiagramSelectionState&) = delete;
    YXDiagramSelectionState& operator=(const YXDiagramSelectionState&) = delete;

    // ---- The selected set ----
    const std::set<YXDiagramObject*>& objects() const { return m_objects; }
    bool contains(YXDiagramObject* object) const { return m_objects.count(object) != 0; }
    bool empty() const { return m_objects.empty(); }
    size_t size() const { return m_objects.size(); }
    void add(YXDiagramObject* object) { m_objects.insert(object); }
    void remove(YXDiagramObject* object) { m_objects.erase(object); }
    // The set as it was; the selection is left empty.
    std::set<YXDiagramObject*> takeObjects();
    // Refilled by a select-all pass that collects into the set it is given.
    std::set<YXDiagramObject*>& objectsToRefill() { return m_objects; }
    // The set only: the ordered form follows at the next change reported.
    void clear() { m_objects.clear(); }

    // ---- The ordered form: lines, then groups and layers, then the rest, each in diagram order ----
    const std::vector<YXDiagramObject*>& ordered() const { return m_ordered; }
    void setOrdered(std::vector<YXDiagramObject*> ordered) { m_ordered = std::move(ordered); }

    // ---- The object a diagram-wide property write targets instead of the selection ----
    YXDiagramObject* propertyTargetOverride() const { return m_propertyTargetOverride; }
    void setPropertyTargetOverride(YXDiagramObject* object) { m_propertyTargetOverride = object; }

    // ---- The host's notification ----
    // After a change: whether the host hears of it now. The first change of a quiet period is
    // reported at once when something is selected and starts the timer on `control`; further
    // changes wait for it.
    bool noteChange(RJControl* control);

    // ---- The filter ----
    bool isFilterActive() const { return m_isFilterActive; }
    const std::vector<YXDiagramObject*>& filtered() const { return m_filtered; }
    bool isInFilter(YXDiagramObject* object) const;
    void setFilter(bool active, std::vector<YXDiagramObject*> objects);

    // An object deleted under the diagram: no record here keeps its address.
    void forget(YXDiagramObject* object);

private:
    void timerFired(RJTimer* timer);

    std::set<YXDiagramObject*> m_objects;
    std::vector<YXDiagramObject*> m_ordered;
    YXDiagramObject* m_propertyTargetOverride = nullptr;
    std::function<void()> m_notify;
    std::unique_ptr<RJTimer> m_timer;
    bool m_isTimerRunning = false;
    bool m_isChangePending = false;
    std::vector<YXDiagramObject*> m_filtered;
    bool m_isFilterActive = false;
};

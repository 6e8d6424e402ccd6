// Selection: the selected set and its ordered form, the select-all variants, the rubber band, selecting
// connected objects, focus, the colour commands, and the coalesced selection notification.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <algorithm>
#include <deque>

void YXDiagram::selectDiagramObject(YXDiagramObject* object, bool exclusive, bool selected, bool notify)
{
    if (exclusive)
    {
        // Selecting the object that is already the whole selection ends here, which spares a
        // deselection, a redraw and a notification that would change nothing.
        if (selected && object && object->getSelected() && m_selection->size() == 1 &&
            m_selection->contains(object))
            return;
        deselectAllObjects(false);
    }
    // Tested after the clearing above on purpose. If the object was one of several selected, its
    // flag has just been reset, so it passes this test and becomes the only one.
    if (!object || object->getSelected() == selected)
        return;
    if (m_selection->isFilterActive() && !isObjectInFilter(object))
        return;

    object->setSelected(selected);
    object->invalidate();
    if (!selected)
    {
        m_selection->remove(object);
        if (notify)
            handleSelectionChanged();
        return;
    }
    // An object and a container holding it are never selected together.
    if (!exclusive)
    {
        // Gathered first because dropFromSelection erases from the very set this loop walks. If a
        // layer is selected and one of its members is added, the layer leaves; adding the layer
        // makes its selected members leave. An exclusive selection is already empty at this point.
        std::vector<YXDiagramObject*> related;
        for (YXDiagramObject* other : m_selection->objects())
            if (other == object || object->isDescendantOf(other) || other->isDescendantOf(object))
                related.push_back(other);
        dropFromSelection(related);
    }
    m_selection->add(object);
    if (notify)
        handleSelectionChanged();
}

// Notifies only if something was selected. The set is cleared after the loop, since the loop still
// iterates over it.
void YXDiagram::deselectAllObjects(bool notify)
{
    const bool hadSelection = !m_selection->empty();
    for (YXDiagramObject* object : m_selection->objects())
    {
        object->setSelected(false);
        object->invalidate();
    }
    m_selection->clear();
    if (hadSelection && notify)
        handleSelectionChanged();
}

// Sends no notification; a caller that needs one has to call handleSelectionChanged itself.
void YXDiagram::deselectObjectAndMembers(YXDiagramObject* object)
{
    std::vector<YXDiagramObject*> leaving;
    for (YXDiagramObject* selected : m_selection->objects())
        if (selected == object || selected->isDescendantOf(object))
            leaving.push_back(selected);
    dropFromSelection(leaving);
}

// Keeps the members and drops their containers: with group G and its members A and B selected,
// both find G as holder, the set stores it once, and A and B remain.
void YXDiagram::deselectContainersOfSelectedObjects()
{
    std::set<YXDiagramObject*> holders;
    for (YXDiagramObject* object : m_selection->objects())
        for (YXDiagramObject* other : m_selection->objects())
            if (other != object && object->isDescendantOf(other))
                holders.insert(other);
    if (holders.empty())
        return;
    dropFromSelection({holders.begin(), holders.end()});
    handleSelectionChanged();
}

// Keeps each object's own flag and the selected set in step. The list passed in must be separate
// from the selected set, which shrinks during the loop. The ordered form stays outdated until
// handleSelectionChanged runs.
void YXDiagram::dropFromSelection(const std::vector<YXDiagramObject*>& objects)
{
    for (YXDiagramObject* object : objects)
    {
        object->setSelected(false);
        object->invalidate();
        m_selection->remove(object);
    }
}

void YXDiagram::selectDiagramObjects(const std::vector<YXDiagramObject*>& objects, bool selected,
                                     bool exclusive)
{
    if (exclusive)
        deselectAllObjects(false);
    // Not exclusive and not notifying, so that one object doesn't clear those before it and the
    // listeners hear once, after the last.
    for (YXDiagramObject* object : objects)
        if (object)
            selectDiagramObject(object, false, selected, false);
    handleSelectionChanged();
}

void YXDiagram::selectDiagramObjectsBySelectionRect()
{
    bool changed = false;
    for (YXDiagramObject* object : std::vector<YXDiagramObject*>(m_objects->list()))
    {
        // The band is translated into the object's own coordinates before the hit test. While a
        // filter is active, objects outside it count as outside the band too, and lose their
        // selection if they had one.
        const RJRect band = translateRectToChild(m_interaction->bandRect(), object);
        const bool inside = object->inSelectionRect(band) && (!m_selection->isFilterActive() || isObjectInFilter(object));
        // Skipping objects whose state stays the same means that dragging the band over empty
        // space causes no notification.
        if (inside == object->getSelected())
            continue;
        object->setSelected(inside);
        object->invalidate();
        if (inside)
            m_selection->add(object);
        else
            m_selection->remove(object);
        changed = true;
    }
    if (changed)
        handleSelectionChanged();
}

void YXDiagram::selectAllDiagramObjects(const std::function<bool(YXDiagramObject*)>& filter)
{
    std::function<bool(YXDiagramObject*)> accept = filter;
    if (!accept)
    {
        // The siblings of the selection: its one common parent, else the top level.
        std::set<RJObject*> parents;
        // Read before the selection is taken away below. Two objects selected in group G give one
        // parent, so G's children are accepted; an empty selection or mixed parents fall back to
        // the diagram itself.
        for (YXDiagramObject* object : m_selection->objects())
            parents.insert(object->getParent());
        RJObject* reference = parents.size() == 1 ? *parents.begin() : static_cast<RJObject*>(this);
        accept = [reference](YXDiagramObject* object) { return object->getParent() == reference; };
    }
    // The old set is kept aside while the objects refill the new one, so the two can be compared
    // afterwards. Without it, objects that drop out would keep their selected flag.
    std::set<YXDiagramObject*> oldSelection = m_selection->takeObjects();
    for (YXDiagramObject* object : std::vector<YXDiagramObject*>(m_objects->list()))
        object->selectAllObjects(accept, m_selection->objectsToRefill());

    // With {A, B} before and {B, C} after, C marks a change here, and A is deselected by the next
    // loop. Equal sets cause no notification.
    bool changed = false;
    for (YXDiagramObject* object : m_selection->objects())
        if (!oldSelection.count(object))
            changed = true;
    for (YXDiagramObject* object : oldSelection)
        if (!m_selection->contains(object))
        {
            object->setSelected(false);
            object->invalidate();
            changed = true;
        }
    if (changed)
    {
        flushDirtyRect();
        handleSelectionChanged();
    }
}

void YXDiagram::selectAllObjects()
{
    selectAllDiagramObjects({});
}

void YXDiagram::selectConnectionsOfSelectedObjects()
{
    // A breadth-first walk along the connections, starting from the selected objects, which stay
    // part of the result. The queue is a copy, since the selection is replaced at the end.
    std::deque<YXDiagramObject*> queue(m_selection->objects().begin(), m_selection->objects().end());
    std::set<YXDiagramObject*> result;
    std::set<YXDiagramObject*> visited;
    while (!queue.empty())
    {
        YXDiagramObject* object = queue.front();
        queue.pop_front();
        // An object can be queued several times before its turn comes; only the first counts,
        // which also ends the walk when connections form a circle.
        if (!visited.insert(object).second)
            continue;
        result.insert(object);
        std::set<YXDiagramObject*> found;
        object->obtainAllObjectsWithTargetGroupInConnection(nullptr, found);
        for (YXDiagramObject* other : found)
            if (other && !visited.count(other))
                queue.push_back(other);
    }
    // Passing a filter bypasses the rule about siblings, so connected objects under different
    // parents can be selected together.
    selectAllDiagramObjects([result](YXDiagramObject* object) { return result.count(object) != 0; });
}

void YXDiagram::handleSelectionChanged()
{
    // An arrow-key edit belongs to the selection it began with.
    stopKeyDownObjectsSetRect(false);
    // Lines first, then groups and layers, then the rest, each part in diagram order.
    std::vector<YXDiagramObject*> ordered = getOrderedDiagramObjects(m_selection->objects(), true);
    auto rank = [](YXDiagramObject* object)
    {
        if (dynamic_cast<YXDiagramLine*>(object))
            return 0;
        if (dynamic_cast<YXDiagramGroup*>(object) || dynamic_cast<YXDiagramLayer*>(object))
            return 1;
        return 2;
    };
    // The stable sort keeps diagram order within each part. A table, a line and a layer, in that
    // order, have ranks 2, 0 and 1 and come out as line, layer, table.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](YXDiagramObject* a, YXDiagramObject* b) { return rank(a) < rank(b); });
    m_selection->setOrdered(std::move(ordered));

    // The ordered form is stored first, so that a listener asking for it during the event gets the
    // new one. When noteChange returns false, no event is sent from here.
    if (m_selection->noteChange(obtainDefaultControl()))
        dispatchSelectionChangedEvent(true);
}

// Adds to the set without setting the object's flag or asking the filter; the caller answers for
// both.
void YXDiagram::takeIntoSelection(YXDiagramObject* object)
{
    m_selection->add(object);
    handleSelectionChanged();
}

const std::set<YXDiagramObject*>& YXDiagram::getSelectedObjects() const
{
    return m_selection->objects();
}

const std::vector<YXDiagramObject*>& YXDiagram::getOrderedSelectedObjects() const
{
    return m_selection->ordered();
}

void YXDiagram::dispatchSelectionChangedEvent(bool withPropertyChanged)
{
    if (!m_delegate)
        return;
    if (withPropertyChanged)
        m_delegate->propertyChanged();

    int selectedGroups = 0;
    for (YXDiagramObject* object : m_selection->objects())
        if (dynamic_cast<YXDiagramGroup*>(object))
            ++selectedGroups;
    int allObjects = 0;
    int allGroups = 0;
    // Groups are counted apart from everything else, and layers count as objects. The selection is
    // reported the same way: two tables and one group have size 3 and are passed on as 2 objects
    // and 1 group.
    auto count = [&](YXDiagramObject* object)
    {
        if (dynamic_cast<YXDiagramGroup*>(object))
            ++allGroups;
        else
            ++allObjects;
    };
    for (YXDiagramObject* object : m_objects->list())
    {
        count(object);
        object->forEachRawChildren(count, true);
    }
    std::string singleName;
    void* singleModelHandle = nullptr;
    // A name and a model handle are reported only for a single selected object; the handle stays
    // null if that object isn't a model object.
    if (m_selection->size() == 1)
    {
        YXDiagramObject* single = *m_selection->objects().begin();
        singleName = single->getName();
        if (auto* modelObject = dynamic_cast<YXModelObject*>(single))
            singleModelHandle = modelObject->m_modelObject;
    }
    m_delegate->selectionChanged(static_cast<int>(m_selection->size()) - selectedGroups, allObjects,
                                 selectedGroups, allGroups, singleName, singleModelHandle);
}

void YXDiagram::focusOnObject(YXDiagramObject* object, bool onlyWhenHidden)
{
    if (object && object->isFocusable())
        scrollToShowDiagramObject(object, obtainDefaultControl(), onlyWhenHidden);
}

void YXDiagram::scrollToShowDiagramObject(YXDiagramObject* object, RJControl* control, bool onlyWhenHidden)
{
    if (!object || !control)
        return;
    const RJPoint focus = object->getGlobalPointByObjectPoint(object->obtainFocusPoint(), false);
    const RJControlRect controlRect = control->getControlRect();
    // Only the focus point decides what counts as visible: an object partly in view is still
    // scrolled to when its focus point lies outside.
    if (onlyWhenHidden && rjPointInRect(focus, control->controlSpaceToDiagramSpace(controlRect)))
        return;
    // The control's centre is converted to diagram space so that it can be subtracted from the
    // focus point. With the centre at (400, 300) and the focus at (900, 100), the move is (-500,
    // 200).
    const RJPoint centre = control->controlSpaceToDiagramSpace(
        RJControlPoint(controlRect.x + controlRect.width / 2, controlRect.y + controlRect.height / 2));
    if (RJContext* context = getContext())
        context->notifyDiagramMove(this, control, RJPoint(centre.x - focus.x, centre.y - focus.y));
}

void YXDiagram::setSelectedObjectsColor(RJColor color)
{
    // The test keeps a colour command with nothing selected from reaching the property code at
    // all; the default-colour command below does the same.
    if (!m_selection->empty())
        setPropertyValueColor(YXProperty::ObjectColor, color, true, false);
}

void YXDiagram::setSelectedObjectsToDefaultColor()
{
    if (!m_selection->empty())
        setPropertyValueDefault(YXProperty::ObjectColor, true);
}

RJColor YXDiagram::obtainFirstSelectedObjectColor()
{
    if (m_selection->empty())
        return RJColor();
    return getPropertyValueColor(YXProperty::ObjectColor);
}

bool YXDiagram::isObjectInFilter(YXDiagramObject* object) const
{
    return m_selection->isInFilter(object);
}

// Replaces the filter without touching the selection, unlike refreshFilteredObjects, so objects
// selected before stay selected even when the new filter leaves them out.
void YXDiagram::setFilteredObjects(bool active, std::vector<YXDiagramObject*> objects)
{
    m_selection->setFilter(active, std::move(objects));
}

const std::vector<YXDiagramObject*>& YXDiagram::getFilteredObjects() const
{
    return m_selection->filtered();
}

bool YXDiagram::isFilterActive() const
{
    return m_selection->isFilterActive();
}


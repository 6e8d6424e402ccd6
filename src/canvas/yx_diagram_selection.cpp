/*
 * Clears the selection and turns selection changes into a sorted list and a throttled report.
 * Deselecting unmarks the objects, empties the set and hands over to the change handler, which
 * sorts at once but holds the report back while its timer runs. Two setup methods prepare a
 * presentation or ER view and ignore null.
 */
#include "canvas/yx_diagram.h"

#include <libyx/iyx_diagram_delegate.h>
#include <rj/rj_timer.h>

#include "foundation/yx_diagram_object.h"
#include "lines/yx_diagram_line.h"
#include "shapes/yx_diagram_group.h"
#include "shapes/yx_diagram_layer.h"
#include "commands/yx_er_diagram.h"
#include "commands/yx_present_diagram.h"

#include <algorithm>

void YXDiagram::deselectAllObjects(bool notify)
{
    // Read before the clear, so that clearing an already empty selection reports nothing.
    bool hadSelection = !m_selectedObjects.empty();
    for (YXDiagramObject* object : m_selectedObjects)
    {
        object->setSelected(false);
        object->invalidate();
    }
    m_selectedObjects.clear();
    if (hadSelection && notify)
        handleSelectionChanged();
}

void YXDiagram::handleSelectionChanged()
{
    // Processing order: lines, then groups and layers, then the rest, each in object-list order
    // (top-level objects by their index; nested ones after them).
    std::vector<YXDiagramObject*> ordered(m_selectedObjects.begin(), m_selectedObjects.end());
    auto indexOf = [this](YXDiagramObject* object)
    {
        auto found = std::find(m_rawChildren.begin(), m_rawChildren.end(), object);
        return found == m_rawChildren.end() ? m_rawChildren.size() : size_t(found - m_rawChildren.begin());
    };
    auto rank = [](YXDiagramObject* object)
    {
        if (dynamic_cast<YXDiagramLine*>(object))
            return 0;
        if (dynamic_cast<YXDiagramGroup*>(object) || dynamic_cast<YXDiagramLayer*>(object))
            return 1;
        return 2;
    };
    // Rank outweighs index: an ordinary object at index 0, a layer at 2 and a line at 7 come out
    // as line, layer, object. Nested objects of equal rank share the index m_rawChildren.size(),
    // so the stable sort keeps them in the set's iteration order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](YXDiagramObject* a, YXDiagramObject* b)
                     { return rank(a) != rank(b) ? rank(a) < rank(b) : indexOf(a) < indexOf(b); });
    m_orderedSelectedObjects = ordered;

    // The framework stops a timer whose control went away; the flag must not outlive it, or no
    // selection change would ever be reported again.
    if (m_isSelectionChangedTimerRunning && !m_selectionChangedTimer->isRunning())
        m_isSelectionChangedTimerRunning = false;
    // The ordered list is already current here; only the report waits, and several changes
    // meanwhile collapse into one pending flag.
    if (m_isSelectionChangedTimerRunning)
    {
        m_isSelectionChangedPending = true;
        return;
    }
    if (RJControl* control = obtainDefaultControl())
    {
        m_isSelectionChangedTimerRunning = true;
        m_selectionChangedTimer->start(200, control);
    }
    if (!m_selectedObjects.empty())
        dispatchSelectionChangedEvent(true);
    else
        m_isSelectionChangedPending = true;
}

void YXDiagram::setupPresentDiagram(YXPresentDiagram* view)
{
    if (!view)
        return;
    m_presentObjects = std::set<YXDiagramObject*>(m_rawChildren.begin(), m_rawChildren.end());
    view->setExitCallback(
        [this]()
        {
            // Tested when the view exits, because the delegate may have changed since setup.
            if (m_delegate)
                m_delegate->presentationEnded();
        });
    view->setPresentationValue(m_presentationValue);
}

void YXDiagram::setupERDiagram(YXERDiagram* view)
{
    if (view)
        view->refreshView(true);
}

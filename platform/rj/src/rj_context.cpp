/*
 * Connects controls, the diagrams they show and the host's observer. setActiveDiagram asks the
 * registered factory for a use-case view matching the control's use cases, and shows the diagram
 * itself when there is none. The context owns the views made that way, one per control, and drops
 * a view when its control gets another diagram or is removed. Requests from diagrams are passed on
 * to the observer or to the controls concerned. Objects given to deleteLater during event handling
 * live until the outermost endEventHandling.
 */
#include <rj/rj_context.h>

#include <rj/rj_hint_delegate.h>

#include <rj/rj_context_observer.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_use_case_diagram.h>

#include <algorithm>

namespace
{
// Whether control shows diagram, itself or through a use-case view of it.
bool showsDiagram(const RJControl* control, const RJDiagram* diagram)
{
    RJDiagram* shown = control->getActiveDiagram();
    auto* view = dynamic_cast<RJUseCaseDiagram*>(shown);
    return shown == diagram || (view && view->getSourceDiagram() == diagram);
}
} // namespace

RJContext::RJContext() = default;

RJContext::~RJContext()
{
    RJHintDelegate::hideHintsOfContext(this);
    // Controls let go of diagram and context first, before the views they may be showing are
    // deleted.
    for (RJControl* control : m_controls)
    {
        control->setActiveDiagramInternal(nullptr);
        control->detachContext();
    }
    // Swapped out first: the destructors below report back through diagramDestroyed.
    std::map<RJControl*, RJUseCaseDiagram*> owned;
    owned.swap(m_ownedUseCaseDiagrams);
    for (auto& [control, diagram] : owned)
    {
        std::erase(m_diagrams, static_cast<RJDiagram*>(diagram));
        delete diagram;
    }
    std::vector<RJObject*> deferred;
    deferred.swap(m_deferredDeletions);
    for (RJObject* object : deferred)
        delete object;
    // Listed diagrams are not owned, so they are forgotten here and not deleted.
    m_diagrams.clear();
    // Diagrams that outlive the context keep no pointer to it.
    std::vector<RJDiagram*> attached;
    attached.swap(m_attachedDiagrams);
    for (RJDiagram* diagram : attached)
        diagram->m_context = nullptr;
}

// Records a diagram whose m_context the destructor has to null. Attaching twice lists it once.
void RJContext::attachDiagram(RJDiagram* diagram)
{
    if (diagram &&
        std::find(m_attachedDiagrams.begin(), m_attachedDiagrams.end(), diagram) == m_attachedDiagrams.end())
        m_attachedDiagrams.push_back(diagram);
}

void RJContext::detachDiagram(RJDiagram* diagram)
{
    std::erase(m_attachedDiagrams, diagram);
}

// Removes the diagram from the lists and maps by comparing pointers, without calling into it.
// Taking it off the deferred list matters most: endEventHandling would otherwise delete it a
// second time.
void RJContext::diagramDestroyed(RJDiagram* diagram)
{
    detachDiagram(diagram);
    std::erase(m_diagrams, diagram);
    m_activeDiagramActions.erase(diagram);
    std::erase(m_deferredDeletions, static_cast<RJObject*>(diagram));
    for (auto it = m_ownedUseCaseDiagrams.begin(); it != m_ownedUseCaseDiagrams.end();)
        it = it->second == diagram ? m_ownedUseCaseDiagrams.erase(it) : std::next(it);
}

// ---- Diagrams ----

void RJContext::addDiagram(RJDiagram* diagram)
{
    if (!diagram || containDiagram(diagram))
        return;
    m_diagrams.push_back(diagram);
    diagram->setContext(this);
}

bool RJContext::containDiagram(const RJDiagram* diagram) const
{
    return std::find(m_diagrams.begin(), m_diagrams.end(), diagram) != m_diagrams.end();
}

// Takes the diagram off the list and off the controls that show it, directly or through a view.
// The diagram itself is deleted only when it is one of the context's own use-case views.
void RJContext::removeDiagram(RJDiagram* diagram)
{
    if (!diagram)
        return;
    std::erase(m_diagrams, diagram);
    m_activeDiagramActions.erase(diagram);
    for (RJControl* control : m_controls)
    {
        if (showsDiagram(control, diagram))
        {
            dropUseCaseDiagramOf(control);
            control->setActiveDiagramInternal(nullptr);
        }
    }
    // A use-case diagram of ours that is removed by itself (a view closing) goes as well.
    for (auto it = m_ownedUseCaseDiagrams.begin(); it != m_ownedUseCaseDiagrams.end();)
    {
        if (it->second == diagram)
        {
            if (it->first->getActiveDiagram() == diagram)
                it->first->setActiveDiagramInternal(nullptr);
            // The entry goes before deleteLater, which may delete at once and so reach
            // diagramDestroyed, which walks this same map.
            it = m_ownedUseCaseDiagrams.erase(it);
            deleteLater(diagram);
            break;
        }
        else
            ++it;
    }
}

// ---- Controls ----

void RJContext::addControl(RJControl* control)
{
    if (control && !containControl(control))
        m_controls.push_back(control);
}

void RJContext::removeControl(RJControl* control)
{
    if (!control)
        return;
    dropUseCaseDiagramOf(control);
    std::erase(m_controls, control);
}

bool RJContext::containControl(const RJControl* control) const
{
    return std::find(m_controls.begin(), m_controls.end(), control) != m_controls.end();
}

void RJContext::dropUseCaseDiagramOf(RJControl* control)
{
    auto it = m_ownedUseCaseDiagrams.find(control);
    if (it == m_ownedUseCaseDiagrams.end())
        return;
    RJUseCaseDiagram* diagram = it->second;
    // Outside event handling deleteLater deletes on the spot, so the map, the control, the actions
    // and the diagram list all let go of the view before that call.
    m_ownedUseCaseDiagrams.erase(it);
    if (control->getActiveDiagram() == diagram)
        control->setActiveDiagramInternal(nullptr);
    m_activeDiagramActions.erase(diagram);
    std::erase(m_diagrams, static_cast<RJDiagram*>(diagram));
    deleteLater(diagram);
}

void RJContext::runActiveDiagramAction(RJDiagram* diagram, RJControl* control)
{
    auto it = m_activeDiagramActions.find(diagram);
    if (it == m_activeDiagramActions.end() || !it->second)
        return;
    // Runs a copy, since the action may register another one for this diagram, or remove it, and
    // so destroy the stored function during its own call.
    ActiveDiagramAction action = it->second;
    action(control);
}

// Shows diagram in control, or nothing when diagram is null. The control's use cases are read at
// this moment, so a view made here does not follow later changes to them.
void RJContext::setActiveDiagram(RJControl* control, RJDiagram* diagram)
{
    if (!control)
        return;
    // Has an effect only on a control that has no context yet.
    control->attachContext(this);
    // The old view goes even when the same diagram is set again; a fresh one is then made below.
    dropUseCaseDiagramOf(control);
    if (!diagram)
    {
        control->setActiveDiagramInternal(nullptr);
        return;
    }
    RJDiagram* shown = diagram;
    const std::vector<int> useCases = control->getUseCases();
    if (RJUseCaseDiagram* useCase = createUseCaseDiagram(diagram, useCases))
    {
        // From here the context owns the view, under the control it was made for.
        m_ownedUseCaseDiagrams[control] = useCase;
        control->setActiveDiagramInternal(useCase);
        if (m_activeUseCaseDiagramAction)
            m_activeUseCaseDiagramAction(diagram, useCase, useCases);
        shown = useCase;
    }
    else
        control->setActiveDiagramInternal(diagram);
    // Looked up by what is really shown: an action registered for the source does not run when a
    // view of it is shown instead.
    runActiveDiagramAction(shown, control);
}

RJDiagram* RJContext::getActiveDiagram(const RJControl* control) const
{
    return control ? control->getActiveDiagram() : nullptr;
}

std::vector<RJControl*> RJContext::getControlsWithDiagram(const RJDiagram* diagram, int useCase) const
{
    std::vector<RJControl*> result;
    if (!diagram)
        return result;
    // A control showing the diagram with use cases 1 and 2 is found for 1 or for 2, but not for 3.
    for (RJControl* control : m_controls)
        if (showsDiagram(control, diagram) && control->containUseCase(useCase))
            result.push_back(control);
    return result;
}

std::vector<RJUseCaseDiagram*> RJContext::getUseCaseDiagrams(const RJDiagram* source) const
{
    std::vector<RJUseCaseDiagram*> result;
    for (const auto& [control, diagram] : m_ownedUseCaseDiagrams)
        if (diagram->getSourceDiagram() == source)
            result.push_back(diagram);
    return result;
}

// ---- Factory and actions ----

void RJContext::registerCreateUseCaseDiagramAction(CreateUseCaseDiagramAction action)
{
    m_createUseCaseDiagramAction = std::move(action);
}

void RJContext::registerActiveUseCaseDiagramAction(ActiveUseCaseDiagramAction action)
{
    m_activeUseCaseDiagramAction = std::move(action);
}

void RJContext::registerActiveUseCaseDiagramAction(ActiveUseCaseDiagramArgumentAction action)
{
    m_activeUseCaseDiagramArgumentAction = std::move(action);
}

void RJContext::registerActiveDiagramAction(RJDiagram* diagram, ActiveDiagramAction action)
{
    if (!diagram)
        return;
    // An empty action unregisters the diagram's entry.
    if (action)
        m_activeDiagramActions[diagram] = std::move(action);
    else
        m_activeDiagramActions.erase(diagram);
}

// Makes a view without entering it in m_ownedUseCaseDiagrams. setActiveDiagram enters its own;
// another caller has to hand the view to releaseUseCaseDiagram, as page printing does. Null comes
// back without a source or a factory, or when the factory makes nothing.
RJUseCaseDiagram* RJContext::createUseCaseDiagram(RJDiagram* source, const std::vector<int>& useCases)
{
    if (!source || !m_createUseCaseDiagramAction)
        return nullptr;
    RJUseCaseDiagram* diagram = m_createUseCaseDiagramAction(source, useCases);
    if (diagram)
    {
        diagram->setUseCases(useCases);
        // A context the factory has already set on the view is kept.
        if (!diagram->getContext())
            diagram->setContext(this);
    }
    return diagram;
}

RJUseCaseDiagram* RJContext::createUseCaseDiagram(RJDiagram* source, RJControl* control)
{
    return createUseCaseDiagram(source, control ? control->getUseCases() : std::vector<int>());
}

bool RJContext::runActiveUseCaseDiagramAction(RJDiagram* source, RJUseCaseDiagram* diagram,
                                              const std::vector<int>& useCases, std::any argument)
{
    // The action with an argument and the one without are registered separately, and neither
    // stands in for the other. The result says whether an action ran.
    if (!m_activeUseCaseDiagramArgumentAction)
        return false;
    ActiveUseCaseDiagramArgumentAction action = m_activeUseCaseDiagramArgumentAction;
    action(source, diagram, useCases, std::move(argument));
    return true;
}

bool RJContext::runActiveUseCaseDiagramAction(RJDiagram* source, RJUseCaseDiagram* diagram,
                                              const std::vector<int>& useCases)
{
    if (!m_activeUseCaseDiagramAction)
        return false;
    ActiveUseCaseDiagramAction action = m_activeUseCaseDiagramAction;
    action(source, diagram, useCases);
    return true;
}

// Ends the life of a view obtained from createUseCaseDiagram. Its action is dropped at once,
// though the view itself may live on until event handling ends. The caller must take it off its
// control first, as page printing does.
void RJContext::releaseUseCaseDiagram(RJUseCaseDiagram* diagram)
{
    if (!diagram)
        return;
    m_activeDiagramActions.erase(diagram);
    deleteLater(diagram);
}

// ---- Requests to the host ----

void RJContext::repaint(RJDiagram* diagram)
{
    if (m_observer && diagram)
        m_observer->fullRepaintRequested(diagram);
}

void RJContext::repaint(RJDiagram* diagram, const RJRect& rect)
{
    // An empty rectangle asks for nothing and is not passed on.
    if (m_observer && diagram && !rjIsEmptyRect(rect))
        m_observer->repaintRequested(diagram, rect);
}

void RJContext::notifyFullScreenDirtyRect(RJDiagram* diagram)
{
    repaint(diagram);
}

void RJContext::notifyCursorChange(RJControl* control, int cursor)
{
    if (control)
        control->setCursor(cursor);
}

void RJContext::notifyCursorChange(RJDiagram* diagram, int cursor)
{
    if (!diagram)
        return;
    for (RJControl* control : m_controls)
        if (showsDiagram(control, diagram))
            control->setCursor(cursor);
}

void RJContext::notifyDiagramMove(RJDiagram* diagram, RJControl* control, const RJPoint& offset)
{
    if (!control)
        return;
    // The sum is taken in long long and then saturated: an origin of 2147483647 moved by 10 stays
    // there instead of overflowing.
    const RJPoint origin = control->getDiagramOrigin();
    control->setDiagramOrigin(RJPoint(rjSaturate(static_cast<long long>(origin.x) + offset.x),
                                      rjSaturate(static_cast<long long>(origin.y) + offset.y)));
    // Told after the move, so an observer that asks the control reads the new origin.
    if (m_observer)
        m_observer->diagramMoved(diagram, control, offset);
}

void RJContext::notifyDiagramSizeChanged(RJDiagram* diagram)
{
    if (m_observer && diagram)
        m_observer->diagramSizeChanged(diagram);
}

bool RJContext::notifyEvent(RJControl* control, RJEvent event, RJObject* from, const RJPoint& point)
{
    (void)from;
    if (!control)
        return false;
    // The given point replaces the one in the event; deliverEvent then fills in the control and
    // its use cases.
    event.setMousePoint(point);
    return control->deliverEvent(event);
}

// ---- Deferred deletion ----

void RJContext::deleteLater(RJObject* object)
{
    if (!object)
        return;
    // During an event, callers further up the stack may still be using the object, so it is only
    // queued. Queuing it twice has the effect of queuing it once.
    if (m_eventDepth > 0)
    {
        if (std::find(m_deferredDeletions.begin(), m_deferredDeletions.end(), object) ==
            m_deferredDeletions.end())
            m_deferredDeletions.push_back(object);
        return;
    }
    delete object;
}

// Closes one beginEventHandling. With events nested two deep, the inner call lowers the depth to 1
// and returns, and the outer one reaches 0 and deletes what was queued.
void RJContext::endEventHandling()
{
    if (m_eventDepth > 0)
        --m_eventDepth;
    if (m_eventDepth > 0)
        return;
    std::vector<RJObject*> objects;
    // Swapped out because a diagram's destructor erases from m_deferredDeletions, which would
    // upset a loop over the member itself.
    objects.swap(m_deferredDeletions);
    for (RJObject* object : objects)
        delete object;
}

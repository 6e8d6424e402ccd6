// The diagram's side of its presentation and ER views: beginning and ending a presentation, setting up
// a new view, the model assistants a presentation shows, and opening the one ER view.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/zoom/yx_diagram_zoom_state.h>

#include <libyx/canvas/interaction/yx_diagram_interaction.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/yx_host_types.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>

namespace
{
constexpr int kCursorOpenHand = 32;

// A view's controls that show it with the use case; the first one, or null.
RJControl* firstControlShowing(RJDiagram* view, int useCase)
{
    // A null view and a view without a context both end up as a null result, so callers only have
    // to test the control they get back.
    RJContext* context = view ? view->getContext() : nullptr;
    if (!context)
        return nullptr;
    const std::vector<RJControl*> controls = context->getControlsWithDiagram(view, useCase);
    return controls.empty() ? nullptr : controls.front();
}

// Picks out of the source's use-case diagrams those whose dynamic type is View. The result is a
// separate vector, so a caller may close the views while looping over it. Without a context it is
// empty.
template <typename View> std::vector<View*> viewsOf(RJDiagram* source)
{
    std::vector<View*> views;
    if (RJContext* context = source->getContext())
        for (RJUseCaseDiagram* diagram : context->getUseCaseDiagrams(source))
            if (auto* view = dynamic_cast<View*>(diagram))
                views.push_back(view);
    return views;
}
} // namespace

void YXDiagram::beginPresentation(RJControl* control)
{
    RJContext* context = getContext();
    if (!control || !context)
        return;
    // Running global event actions and an open in-place edit are ended first, while the control is
    // still in its former use case.
    endGlobalEventDiagramActions();
    if (m_interaction->inplaceEditedObject())
        hideInplaceEdit(true);
    control->activateUseCase(YXUseCasePresentation);
    control->setUseScroller(false);
    // The active diagram is this source diagram, not the view that presents it.
    context->setActiveDiagram(control, this);
}

void YXDiagram::setupPresentDiagram(YXPresentDiagram* view)
{
    if (!view)
        return;
    // The set is built from the object list as it stands now and does not carry the list's order.
    m_zoom->setPresentObjects(std::set<YXDiagramObject*>(m_objects->list().begin(), m_objects->list().end()));
    // The callback keeps a bare pointer to this diagram, so the diagram has to outlive the view's
    // use of it. The delegate is looked up on exit, so one set or cleared after the setup is
    // respected.
    view->setExitCallback(
        [this]()
        {
            if (m_delegate)
                m_delegate->presentationEnded();
        });
    if (m_zoom->presentMode() != YXDiagramZoomMode::Ratio)
        view->setRestoreCentre(true);
    if (RJContext* context = getContext())
        context->notifyCursorChange(view, kCursorOpenHand);
    view->setZoomRatio(1.0);
    view->setZoomMode(m_zoom->presentMode());
    // Opens on what the editor showed in its middle; with no editing control there is nothing to follow.
    if (RJControl* editor = obtainDefaultControl())
    {
        // The middle is taken in control space and then converted by the editor: a rectangle at
        // (10, 20) of 800 by 600 gives the control point (410, 320).
        const RJControlRect rect = editor->getControlRect();
        view->scrollToCentre(
            editor->controlSpaceToDiagramSpace(RJControlPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
    }
}

void YXDiagram::endPresentation()
{
    // Each exit removes its view from the context's list.
    for (YXPresentDiagram* view : viewsOf<YXPresentDiagram>(this))
        view->exitPresentation();
}

// Asks the event rather than the diagram, because one diagram can be shown by an editing control
// and a presenting one at once. An event without a control never counts as presenting.
bool YXDiagram::isPresentMode(const RJEvent& event) const
{
    return event.getControl() && event.containUseCase(YXUseCasePresentation);
}

void YXDiagram::showModelAssistantInPresentDiagram(YXPresentDiagram* view)
{
    YXGlobalModelAssistantEventDiagram* overlay = m_modelAssistantEventDiagram.get();
    if (!overlay || isGlobalEventDiagramRegistered(overlay))
        return;
    // Registration has to precede the refresh, which returns at once for an overlay that is not
    // registered.
    registerGlobalEventDiagram(overlay);
    refreshModelAssistantsInPresentDiagram(view);
}

void YXDiagram::refreshModelAssistantsInPresentDiagram(YXPresentDiagram* view)
{
    if (!isGlobalEventDiagramRegistered(m_modelAssistantEventDiagram.get()))
        return;
    if (RJControl* control = firstControlShowing(view, YXUseCasePresentation))
        refreshModelAssistantsInControl(control);
}

void YXDiagram::hideModelAssistants()
{
    hideModelAssistantDiagram();
}

// Replaces whatever the caller's vector held; without an overlay it comes back empty.
void YXDiagram::obtainModelAssistants(std::vector<RJObject*>& assistants) const
{
    assistants.clear();
    if (m_modelAssistantEventDiagram)
        assistants = m_modelAssistantEventDiagram->getChildren();
}

void YXDiagram::openERDiagram(RJControl* control)
{
    RJContext* context = getContext();
    if (!control || !context)
        return;
    // Earlier ER views are closed before the activation, so the loop cannot reach a view that the
    // activation brings up.
    for (YXERDiagram* view : viewsOf<YXERDiagram>(this))
        view->exitERDiagram();
    control->activateUseCase(YXUseCaseERView);
    context->setActiveDiagram(control, this);
}

void YXDiagram::setupERDiagram(YXERDiagram* view)
{
    if (view)
        view->refreshView(true);
}

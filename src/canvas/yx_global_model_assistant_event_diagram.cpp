/*
 * Places and replaces the model-assistant panels floating above a diagram, and limits where they
 * are drawn. A call to showModelAssistants retires all existing panels, then gives each usable box
 * a new one whose rectangle comes from obtainPanelRect and may be moved by the caller. The panels
 * are children of this overlay, so the next call finds them again through removeChildren. Ending
 * the overlay's actions is passed on to the target diagram, which does the hiding.
 */
#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>

#include <algorithm>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/model/yx_diagram_model_assistant.h>
#include <libyx/model/yx_diagram_model_object.h>

namespace
{
constexpr int kPanelMinimumWidth = 160;
constexpr int kPanelMaximumWidth = 320;
constexpr int kPanelInset = 16;
constexpr int kPanelDrop = 8;
constexpr int kPanelHeight = 120;
} // namespace

YXGlobalModelAssistantEventDiagram::YXGlobalModelAssistantEventDiagram() = default;

YXGlobalModelAssistantEventDiagram::~YXGlobalModelAssistantEventDiagram() = default;

RJRect YXGlobalModelAssistantEventDiagram::obtainPanelRect(const RJRect& area)
{
    if (area.width < kPanelMinimumWidth)
        return RJRect(area.x, area.y + kPanelDrop, kPanelMinimumWidth, kPanelHeight);
    // The inset counts on both sides: an area 300 wide gives a panel 268 wide, and from 352
    // upwards the width stays at 320.
    return RJRect(area.x + kPanelInset, area.y + kPanelDrop,
                  std::min(area.width - 2 * kPanelInset, kPanelMaximumWidth), kPanelHeight);
}

void YXGlobalModelAssistantEventDiagram::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    if (!config)
        return;
    // A config without a control, as when painting goes elsewhere than to a view, is judged by its
    // own use cases, and then only the default one counts.
    const RJControl* control = config->getControl();
    const bool shown = control ? control->containUseCase(YXUseCaseDefault) ||
                                     control->containOnlyUseCases({YXUseCasePresentation})
                               : config->containUseCase(YXUseCaseDefault);
    if (shown)
        RJGlobalEventDiagram::paint(config, dirtyRect);
}

void YXGlobalModelAssistantEventDiagram::endActions()
{
    // The cast also covers a missing target: it yields null and nothing is hidden.
    if (auto* diagram = dynamic_cast<YXDiagram*>(getTargetDiagram()))
        diagram->hideModelAssistantDiagram();
}

void YXGlobalModelAssistantEventDiagram::showModelAssistants(std::vector<YXDiagramModelObject*> objects,
                                                             std::function<RJRect(RJRect)> mapRect,
                                                             IYXDataProvider* provider,
                                                             std::function<void(void*)> callback,
                                                             YXTheme theme)
{
    RJDiagram* target = getTargetDiagram();
    // Deferred deletion needs the target's context; without a target the old panels are deleted at
    // once.
    RJContext* context = target ? target->getContext() : nullptr;
    // The old panels go once the event being handled is over: one of their lines may be the caller.
    for (RJObject* panel : removeChildren())
    {
        if (context)
            context->deleteLater(panel);
        else
            delete panel;
    }
    // Without a provider there is nothing to fill a panel with.
    if (provider)
    {
        for (YXDiagramModelObject* box : objects)
        {
            if (!box || !box->m_modelObject)
                continue;
            const RJRect area = box->translateRectToParent(box->obtainModelAssistantDisplayArea(), target);
            RJRect rect = obtainPanelRect(area);
            if (mapRect)
                rect = mapRect(rect);
            auto* panel = new YXDiagramModelAssistant();
            // The panel gets its content and its rectangle before layout runs, and joins the
            // overlay only when complete.
            panel->init(box->m_modelObject, provider, callback, theme);
            panel->setRect(rect);
            panel->layout();
            addChild(panel);
        }
    }
    if (target)
        target->repaint();
}

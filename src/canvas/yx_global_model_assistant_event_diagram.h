#pragma once

// Private to the canvas: the overlay the diagram keeps for its model-assistant panels.

#include <functional>
#include <string>
#include <vector>

#include <rj/rj_global_event_diagram.h>

#include <libyx/yx_host_types.h>

class IYXDataProvider;
class YXDiagramModelObject;

/// The overlay that shows the model-assistant panels above a diagram. The diagram creates one and keeps
/// it; it is registered as the diagram's global event diagram while model assistants are shown. Its
/// children are the panels (`YXDiagramModelAssistant`), in the diagram's space; it sees the events of the
/// diagram's controls first.
class YXGlobalModelAssistantEventDiagram : public RJGlobalEventDiagram
{
public:
    YXGlobalModelAssistantEventDiagram();
    ~YXGlobalModelAssistantEventDiagram() override;

    std::string customSerializeTypeID() override { return "YXGlobalModelAssistantEventDiagram"; }
    /// The panels, only in a control that carries the editing view or nothing but the presentation.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
    /// Hides the model assistants of the diagram it is registered on.
    void endActions() override;
    /// Replaces the panels: one per box, placed by `obtainPanelRect` on the box's assistant area (in the
    /// target diagram's space), moved by mapRect when set, filled from the provider, laid out; then the
    /// diagram repaints. Without a provider no panel is shown.
    virtual void showModelAssistants(std::vector<YXDiagramModelObject*> objects,
                                     std::function<RJRect(RJRect)> mapRect, IYXDataProvider* provider,
                                     std::function<void(void*)> callback, YXTheme theme);

    /// The panel for an assistant area: 160 x 120 at the area's left when the area is narrower than 160,
    /// else inset 16 and at most 320 wide; always 8 below the area's top.
    static RJRect obtainPanelRect(const RJRect& area);
};

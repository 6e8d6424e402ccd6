#pragma once

// Private to the canvas: the overlay the diagram keeps for its model-assistant panels.

#include <rj/rj_global_event_diagram.h>

/// The overlay that shows the model-assistant panels above a diagram. The diagram creates one and keeps
/// it; it is registered as the diagram's global event diagram while model assistants are shown.
class YXGlobalModelAssistantEventDiagram : public RJGlobalEventDiagram
{
public:
    YXGlobalModelAssistantEventDiagram();
    ~YXGlobalModelAssistantEventDiagram() override;

    std::string customSerializeTypeID() override { return "YXGlobalModelAssistantEventDiagram"; }
};

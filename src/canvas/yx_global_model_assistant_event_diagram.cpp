#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>

YXGlobalModelAssistantEventDiagram::YXGlobalModelAssistantEventDiagram() = default;

YXGlobalModelAssistantEventDiagram::~YXGlobalModelAssistantEventDiagram() = default;

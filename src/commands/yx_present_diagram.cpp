#include <libyx/commands/yx_present_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>

YXPresentDiagram::YXPresentDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source), m_menuContext(std::make_unique<YXMenuContext>()),
      m_sourceDiagram(dynamic_cast<YXDiagram*>(source))
{
    if (source)
        setCanvasColor(source->getCanvasColor());
    setZoomBehavior(2);
    setZoomRatioBounds(0.1, 2.0);
    setAlign(2);
    // The presentation always starts with the hand tool.
    setDiagramMode(32);
}

YXPresentDiagram::~YXPresentDiagram() = default;

#include <libyx/commands/yx_print_diagram.h>

YXPrintDiagram::YXPrintDiagram(RJContext* context, RJDiagram* source) : RJUseCaseDiagram(context, source) {}

YXPrintDiagram::~YXPrintDiagram() = default;

double YXPrintDiagram::getUseCaseZoomRatio(RJControl*)
{
    return 1.0;
}

// The page's rectangle is its cell of the source's page grid; with the cell's top-left corner as the
// use-case origin, that corner lands on the page's own origin.
RJPoint YXPrintDiagram::getUseCaseOrigin(RJControl*)
{
    return getRect().getOrigin();
}

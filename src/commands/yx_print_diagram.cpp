#include <libyx/commands/yx_print_diagram.h>

#include <libyx/canvas/yx_diagram.h>

#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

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

void YXPrintDiagram::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    auto* source = dynamic_cast<YXDiagram*>(obtainLiveSourceDiagram());
    if (!source || !config)
    {
        RJUseCaseDiagram::paint(config, dirtyRect);
        return;
    }
    RJControl* control = config->getControl();
    source->updatePrintObjectConfig(this, control);
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (painter)
    {
        painter->addRect(RJDoubleRect(dirtyRect.x, dirtyRect.y, dirtyRect.width, dirtyRect.height));
        painter->clip();
    }
    RJUseCaseDiagram::paint(config, dirtyRect);
    source->removePrintObjectConfig(control);
    if (painter)
        rjDestroyPainter(painter);
}

#include <rj/rj_render.h>

#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_use_case_diagram.h>

#include "rj_image_codec.h"
#include "rj_render_target.h"

#include <cmath>

bool rjRenderControlToPNG(RJControl* control, const std::string& path)
{
    if (!control || path.empty())
        return false;
    RJDiagram* diagram = control->getActiveDiagram();
    RJSize size = control->getControlSize();
    double zoom = control->getZoomRatio();
    if (!diagram || !(zoom > 0.0) || !std::isfinite(zoom))
        return false;
    std::unique_ptr<RJRenderTarget> target =
        RJRenderTarget::createRaster(RJRenderFormat::PNG, size.width, size.height);
    if (!target)
        return false;
    RJPoint origin = control->getDiagramOrigin();
    RJPaintConfig config(target->getContext());
    config.setControl(control);
    config.setTransform(RJPainterTransform().scaled(zoom, zoom).translated(origin.x, origin.y));
    // The visible part of the diagram, rounded outwards; computed in doubles and saturated, as the
    // origin may lie at either end of the int range.
    const int left = rjSaturate(-static_cast<double>(origin.x));
    const int top = rjSaturate(-static_cast<double>(origin.y));
    const int right = rjSaturate(std::ceil(size.width / zoom - origin.x));
    const int bottom = rjSaturate(std::ceil(size.height / zoom - origin.y));
    const RJRect visible(left, top, rjSubtractSaturated(right, left), rjSubtractSaturated(bottom, top));
    diagram->verifyLayout();
    rjPaintObject(&config, diagram, visible);
    // Overlays above, in the shown diagram's space: its own, then (for a view) its source's.
    std::vector<RJDiagram*> owners{diagram};
    if (auto* view = dynamic_cast<RJUseCaseDiagram*>(diagram))
        if (RJDiagram* source = view->obtainLiveSourceDiagram())
            owners.push_back(source);
    for (RJDiagram* owner : owners)
        for (RJGlobalEventDiagram* overlay : owner->getGlobalEventDiagrams())
        {
            overlay->verifyLayout();
            rjPaintObject(&config, overlay, visible);
        }
    std::vector<unsigned char> bytes;
    return target->finish(0, bytes) && rjWriteFileAtomically(path, bytes);
}

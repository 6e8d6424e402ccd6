/*
 * Places a source diagram's content in a view that is at least as large as the control showing it.
 * One function gives the offset from source points to view points, the other gives the view its
 * size. Both divide the control's size by its zoom, so their results match only for the same
 * source, control and zoom.
 */
#include <libyx/commands/yx_present_diagram_space.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_use_case_diagram.h>

#include <algorithm>
#include <cmath>

namespace
{
// The control's size in diagram units at its zoom (a zoom of 0 counts as 1: no infinite size).
RJSize unzoomedSize(RJControl* control)
{
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const double zoom = control->getZoomRatio() > 0 ? control->getZoomRatio() : 1.0;
    return RJSize(static_cast<int>(std::floor(size.width / zoom)), static_cast<int>(std::floor(size.height / zoom)));
}

RJRect contentOf(RJDiagram* source)
{
    return source ? source->getContentRect() : RJRect(0, 0, 0, 0);
}
} // namespace

RJPoint yxContentViewOrigin(RJDiagram* source, RJControl* control)
{
    if (!control || !source)
        return RJPoint(0, 0);
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const double zoom = control->getZoomRatio() > 0 ? control->getZoomRatio() : 1.0;
    const RJRect content = contentOf(source);
    // At zoom 2, an 800 wide control spans 400 units; content 300 wide at x = -20 gives x = 50 and
    // an origin of 70, so its left edge lands on 50.
    const int x = std::max(static_cast<int>(std::floor((size.width / zoom - content.width) * 0.5)), 0);
    const int y = std::max(static_cast<int>(std::floor((size.height / zoom - content.height) * 0.5)), 0);
    return RJPoint(x - content.x, y - content.y);
}

void yxSizeContentViewToControl(RJUseCaseDiagram* view, RJDiagram* source, RJControl* control)
{
    if (!view || !control)
        return;
    const RJSize size = unzoomedSize(control);
    // A null source counts as empty content, so the view then takes the control's size alone.
    const RJRect content = contentOf(source);
    view->setRect(RJRect(0, 0, std::max(size.width, content.width), std::max(size.height, content.height)));
    if (RJContext* context = view->getContext())
        context->notifyDiagramSizeChanged(view);
}

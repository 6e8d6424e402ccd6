/*
 * Places a source's content rectangle in a view at ratio 1, centred when the control has room to
 * spare. The size and the origin both come from the control's unscaled size divided by its zoom,
 * and the point conversions add or subtract that origin. The source is fetched anew on each use,
 * as it may be gone by then.
 */
#include <libyx/commands/yx_content_view_diagram.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_navigator_diagram.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <algorithm>
#include <cmath>

namespace
{
// A zoom of 0 counts as 1: no infinite size reaches the view.
double zoomOf(RJControl* control)
{
    return control->getZoomRatio() > 0 ? control->getZoomRatio() : 1.0;
}
} // namespace

YXContentViewDiagram::YXContentViewDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source), m_menuContext(std::make_unique<YXMenuContext>()),
      m_sourceDiagram(dynamic_cast<YXDiagram*>(source))
{
    if (source)
        setCanvasColor(source->getCanvasColor());
    setZoomBehavior(2);
    setZoomRatioBounds(0.1, 2.0);
    setAlign(2);
}

YXContentViewDiagram::~YXContentViewDiagram() = default;

void YXContentViewDiagram::refreshNavigator()
{
    if (m_navigator && !m_navigator->isRefreshLocked())
    {
        m_navigator->setRequireToVerifyLayout(true);
        m_navigator->repaint();
    }
}

void YXContentViewDiagram::updateDiagramSizeByControl(RJControl* control)
{
    if (!control)
        return;
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const double zoom = zoomOf(control);
    RJDiagram* source = obtainLiveSourceDiagram();
    // Without a live source the content counts as empty, so the view takes the size of the control
    // alone.
    const RJRect content = source ? source->getContentRect() : RJRect(0, 0, 0, 0);
    // With a control 800 wide and content 1000 wide, zoom 0.5 gives max(1600, 1000) = 1600, and
    // zoom 2.0 gives max(400, 1000) = 1000.
    setRect(RJRect(0, 0, std::max(static_cast<int>(std::floor(size.width / zoom)), content.width),
                   std::max(static_cast<int>(std::floor(size.height / zoom)), content.height)));
    if (RJContext* context = getContext())
        context->notifyDiagramSizeChanged(this);
}

double YXContentViewDiagram::getUseCaseZoomRatio(RJControl*)
{
    return 1.0;
}

RJPoint YXContentViewDiagram::getUseCaseOrigin(RJControl* control)
{
    RJDiagram* source = obtainLiveSourceDiagram();
    if (!control || !source)
        return RJPoint(0, 0);
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const double zoom = zoomOf(control);
    const RJRect content = source->getContentRect();
    // A control 800 wide at zoom 1 leaves (800 - 300) / 2 = 250 beside content 300 wide; with the
    // content starting at x = 50 the origin is 200, so diagram x 50 lands at 250. Content wider
    // than the control gives 0 here and starts at the left edge.
    const int x = std::max(static_cast<int>(std::floor((size.width / zoom - content.width) * 0.5)), 0);
    const int y = std::max(static_cast<int>(std::floor((size.height / zoom - content.height) * 0.5)), 0);
    // Widened before the subtraction, so that extreme coordinates are saturated instead of
    // overflowing an int.
    return RJPoint(rjSaturate(static_cast<long long>(x) - content.x), rjSaturate(static_cast<long long>(y) - content.y));
}

RJPoint YXContentViewDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point)
{
    const RJPoint origin = getUseCaseOrigin(control);
    return RJPoint(rjSaturate(static_cast<long long>(point.x) + origin.x),
                   rjSaturate(static_cast<long long>(point.y) + origin.y));
}

RJSize YXContentViewDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl*, const RJSize& size)
{
    // At ratio 1 only points move; a size is the same in both spaces.
    return size;
}

RJPoint YXContentViewDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point)
{
    const RJPoint origin = getUseCaseOrigin(control);
    return RJPoint(rjSaturate(static_cast<long long>(point.x) - origin.x),
                   rjSaturate(static_cast<long long>(point.y) - origin.y));
}

RJSize YXContentViewDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl*, const RJSize& size)
{
    return size;
}

void YXContentViewDiagram::removeWithNavigator()
{
    if (RJDiagram* source = obtainLiveSourceDiagram())
        source->endGlobalEventDiagramActions();
    if (RJContext* context = getContext())
    {
        // The navigator goes first, while its pointer can still be read from this view.
        if (m_navigator)
            context->removeDiagram(m_navigator);
        context->removeDiagram(this);
    }
}

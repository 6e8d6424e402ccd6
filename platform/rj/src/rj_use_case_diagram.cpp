/*
 * Presents another diagram, the source, under a zoom ratio and an origin, and lets that source
 * answer input the view does not handle itself. The point and size conversions read both values
 * through the two getters, and the rect conversions are built from those. Input passes to the
 * source only through obtainLiveSourceDiagram, so a source that is gone counts as none.
 */
#include <rj/rj_use_case_diagram.h>

#include <rj/rj_render.h>

#include <cmath>

namespace
{
// A bare cast rounds toward zero, which would shift points left of or above the origin the other
// way: -0.5 gives -1 here, not 0.
int floorInt(double v)
{
    return static_cast<int>(std::floor(v));
}
// Sizes round up so a scaled extent is not cut short: 5 at ratio 0.5 is 2.5 and becomes 3.
int ceilInt(double v)
{
    return static_cast<int>(std::ceil(v));
}
// A ratio of 0 (or below) cannot be inverted; such a view shows the source unscaled.
double usable(double z)
{
    return z > 0.0 ? z : 1.0;
}
} // namespace

RJUseCaseDiagram::RJUseCaseDiagram(RJContext* context, RJDiagram* source)
    : RJDiagram(context), m_sourceDiagram(source), m_sourceToken(source ? source->obtainLifeToken() : nullptr)
{
}

RJUseCaseDiagram::~RJUseCaseDiagram() = default;

RJDiagram* RJUseCaseDiagram::obtainLiveSourceDiagram() const
{
    // The kept pointer cannot tell whether the source still exists, so the token decides. Callers
    // must expect null.
    return m_sourceToken && *m_sourceToken ? m_sourceDiagram : nullptr;
}

double RJUseCaseDiagram::getUseCaseZoomRatio(RJControl* control)
{
    (void)control;
    return 1.0;
}

RJPoint RJUseCaseDiagram::getUseCaseOrigin(RJControl* control)
{
    (void)control;
    return RJPoint();
}

RJPoint RJUseCaseDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point)
{
    const double z = usable(getUseCaseZoomRatio(control));
    const RJPoint o = getUseCaseOrigin(control);
    // The origin comes off before scaling: with ratio 2 and origin (10, 10), (15, 12) becomes (10,
    // 4).
    return RJPoint(floorInt(z * (point.x - o.x)), floorInt(z * (point.y - o.y)));
}

RJSize RJUseCaseDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size)
{
    const double z = usable(getUseCaseZoomRatio(control));
    return RJSize(ceilInt(z * size.width), ceilInt(z * size.height));
}

RJPoint RJUseCaseDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point)
{
    const double z = usable(getUseCaseZoomRatio(control));
    const RJPoint o = getUseCaseOrigin(control);
    // The origin is in source units, so it is added after the division. Shrinking loses detail: at
    // ratio 0.5 and origin 0, 5 maps to 2 and comes back as 4.
    return RJPoint(floorInt(point.x / z) + o.x, floorInt(point.y / z) + o.y);
}

RJSize RJUseCaseDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size)
{
    const double z = usable(getUseCaseZoomRatio(control));
    return RJSize(ceilInt(size.width / z), ceilInt(size.height / z));
}

RJRect RJUseCaseDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJRect& rect)
{
    return RJRect(diagramSpaceToUseCaseDiagramSpace(control, rect.getOrigin()),
                  diagramSpaceToUseCaseDiagramSpace(control, rect.getSize()));
}

RJRect RJUseCaseDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJRect& rect)
{
    return RJRect(useCaseDiagramSpaceToDiagramSpace(control, rect.getOrigin()),
                  useCaseDiagramSpaceToDiagramSpace(control, rect.getSize()));
}

// ---- Input: the source stands in for what the view does not define ----

#define RJ_SOURCE_HOOK(name)                                                                                 \
    bool RJUseCaseDiagram::name(RJEvent event, bool& forward)                                                \
    {                                                                                                        \
        RJDiagram* source = obtainLiveSourceDiagram();                                                       \
        return source && source != this ? source->name(event, forward) : false;                              \
    }
// Without a live source the hooks return false and leave forward untouched. The test against this
// keeps a view that is its own source from recursing endlessly.
RJ_SOURCE_HOOK(customMouseDown)
RJ_SOURCE_HOOK(customMouseMove)
RJ_SOURCE_HOOK(customMouseUp)
RJ_SOURCE_HOOK(customMouseEnter)
RJ_SOURCE_HOOK(customMouseLeave)
RJ_SOURCE_HOOK(customMouseWheel)
RJ_SOURCE_HOOK(customMouseDoubleClick)
RJ_SOURCE_HOOK(customMouseDragging)
RJ_SOURCE_HOOK(customMouseDrop)
RJ_SOURCE_HOOK(customMouseDragEnter)
RJ_SOURCE_HOOK(customMouseDragOver)
RJ_SOURCE_HOOK(customMouseDragLeave)
RJ_SOURCE_HOOK(customKeyDown)
RJ_SOURCE_HOOK(customKeyUp)
#undef RJ_SOURCE_HOOK

RJObject* RJUseCaseDiagram::obtainEventObjectsRoot()
{
    RJDiagram* source = obtainLiveSourceDiagram();
    return source ? source : this;
}

bool RJUseCaseDiagram::callDiagramResponder(RJEventResponderType type, const RJEvent& event)
{
    // A responder on the view wins outright: the source is not asked even when it returns false.
    if (hasEventResponder(type))
        return callEventResponder(type, event);
    RJDiagram* source = obtainLiveSourceDiagram();
    return source && source != this ? source->callEventResponder(type, event) : false;
}

void RJUseCaseDiagram::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    rjPaintUseCaseSource(config, this, dirtyRect);
}

/*
 * Keeps the state of one view onto a diagram and turns host input into diagram events. Conversions
 * apply the zoom ratio and origin and, when a use-case view is shown, go on to or come from its
 * source's space. The shown diagram is held together with its life token, so a destroyed one reads
 * as null. deliverEvent offers an event to the overlays from the top down and then to the diagram,
 * runs the work posted meanwhile, and lets the context finish last, when deferred deletions
 * happen.
 */
#include <rj/rj_control.h>

#include <rj/rj_hint_delegate.h>

#include <rj/rj_context.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_timer.h>
#include <rj/rj_use_case_diagram.h>

#include <algorithm>
#include <cmath>

namespace
{
// These limits apply while no diagram is shown; a shown diagram supplies its own in setZoomRatio.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;
// Must stay in ascending order: zoomIn takes the first step above the ratio, and zoomOut searches
// from the end for the first one below it.
constexpr double kZoomSteps[] = {0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

// Conversions between the spaces run in doubles and saturate at the int range: an origin or a point
// near its ends must not overflow.
int floorInt(double v)
{
    return rjSaturate(std::floor(v));
}
int ceilInt(double v)
{
    return rjSaturate(std::ceil(v));
}
double wide(int v)
{
    return static_cast<double>(v);
}
} // namespace

RJControl::RJControl(RJContext* context)
    : m_context(context), m_lifeToken(std::make_shared<RJControl*>(this))
{
    if (m_context)
        m_context->addControl(this);
}

RJControl::~RJControl()
{
    *m_lifeToken = nullptr;
    // The host's hint for this control goes with it.
    RJHintDelegate::hideHintsOfControl(this);
    rjStopTimersOfOwner(this);
    if (m_context)
        m_context->removeControl(this);
    // With a context, removeControl has already let go of a view owned for this control; a diagram
    // that is still shown is told here.
    if (RJDiagram* diagram = getActiveDiagram())
        diagram->forgetControl(this);
}

void RJControl::attachContext(RJContext* context)
{
    // The first context stays: a call on a control that already has one changes nothing.
    if (m_context || !context)
        return;
    m_context = context;
    m_context->addControl(this);
}

RJDiagram* RJControl::getActiveDiagram() const
{
    // The token is tested before the pointer is handed out, since m_activeDiagram keeps its old
    // value after the diagram is destroyed.
    return m_activeToken && *m_activeToken ? m_activeDiagram : nullptr;
}

void RJControl::setActiveDiagramInternal(RJDiagram* diagram)
{
    // The old diagram is told only on a real change; setting the same one again must not make it
    // forget this control.
    if (RJDiagram* old = getActiveDiagram(); old && old != diagram)
        old->forgetControl(this);
    m_activeDiagram = diagram;
    m_activeToken = diagram ? diagram->obtainLifeToken() : nullptr;
}

RJDiagram* RJControl::obtainSpaceDiagram() const
{
    RJDiagram* active = getActiveDiagram();
    // A view whose source is gone is returned itself.
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(active))
        if (RJDiagram* source = useCase->obtainLiveSourceDiagram())
            return source;
    return active;
}

// ---- Size ----

void RJControl::setControlSize(const RJSize& size)
{
    if (size == m_size)
        return;
    // Stored before the event goes out, so a diagram that asks for the size in controlSize gets
    // the new one.
    m_size = size;
    if (RJDiagram* diagram = getActiveDiagram())
    {
        RJEvent event;
        event.setControl(this);
        event.setUseCases(m_useCases);
        diagram->controlSize(event);
    }
}

RJControlRect RJControl::getDisplayRect() const
{
    return m_hasDisplayRect ? m_displayRect : getControlRect();
}

void RJControl::setDisplayRect(const RJControlRect& rect)
{
    m_displayRect = rect;
    m_hasDisplayRect = true;
}

// ---- Zoom and origin ----

void RJControl::notifyZoomChanged(double oldRatio)
{
    // With a maximum of 8, asking for 10 at ratio 8 leaves 8, and the diagram hears nothing.
    if (m_zoomRatio != oldRatio)
        if (RJDiagram* diagram = getActiveDiagram())
            diagram->zoomRatioDidChange(m_zoomRatio);
}

void RJControl::setZoomRatio(double ratio, int reason, const RJZoomOptions& options)
{
    (void)reason;
    // Written as a negated test so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0.0))
        return;
    const double old = m_zoomRatio;
    double minimum = kMinZoom;
    double maximum = kMaxZoom;
    if (RJDiagram* diagram = getActiveDiagram())
    {
        minimum = diagram->getMinimumZoomRatio();
        maximum = diagram->getMaximumZoomRatio();
    }
    // std::clamp needs minimum <= maximum, so a diagram has to report its limits in that order.
    const double z = std::clamp(ratio, minimum, maximum);
    // The ratio is stored before the origin moves, so originDidChange already meets the new zoom.
    // zoomRatioDidChange comes last, when both values are final.
    m_zoomRatio = z;
    // Control x 100, ratio 2 and diagram x 30 give origin 100 / 2 - 30 = 20, and (30 + 20) * 2 is
    // 100 again. When the division leaves a fraction, flooring puts the point off by less than one
    // diagram unit.
    if (options.useAnchor)
    {
        // Keep options.point under options.controlPoint: c = (d + o) z  =>  o = c / z - d. Through the
        // setter, so the diagram hears of a moved origin as of any other.
        setDiagramOrigin(RJPoint(floorInt(std::floor(options.controlPoint.x / z) - options.point.x),
                                 floorInt(std::floor(options.controlPoint.y / z) - options.point.y)));
    }
    notifyZoomChanged(old);
}

void RJControl::zoomIn(int reason, const RJZoomOptions& options)
{
    // From 1.1 this goes to 1.25. The small tolerance keeps a ratio that falls short of a step by
    // rounding error alone from being sent to that same step.
    for (double step : kZoomSteps)
        if (step > m_zoomRatio + 1e-9)
        {
            setZoomRatio(step, reason, options);
            return;
        }
    setZoomRatio(kMaxZoom, reason, options);
}

void RJControl::zoomOut(int reason, const RJZoomOptions& options)
{
    // From 1.1 this goes down to 1.0, and from 1.0 to 0.75. The diagram's own limits still apply
    // in setZoomRatio.
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < m_zoomRatio - 1e-9)
        {
            setZoomRatio(*it, reason, options);
            return;
        }
    setZoomRatio(kMinZoom, reason, options);
}

void RJControl::resetZoom()
{
    setZoomRatio(1.0);
}

void RJControl::setDiagramOrigin(const RJPoint& origin)
{
    if (origin == m_origin)
        return;
    // Set before the call, so originDidChange can read the new origin; the early return above
    // keeps an unchanged origin from notifying.
    m_origin = origin;
    if (RJDiagram* diagram = getActiveDiagram())
        diagram->originDidChange();
}

// ---- Conversions ----

RJPoint RJControl::controlSpaceToDiagramSpace(const RJControlPoint& point) const
{
    // Control x 105 at ratio 2 with origin 20 gives floor(52.5) - 20 = 32. Flooring, unlike
    // truncation, also sends negative positions to the unit that contains them.
    RJPoint p(floorInt(std::floor(point.x / m_zoomRatio) - m_origin.x),
              floorInt(std::floor(point.y / m_zoomRatio) - m_origin.y));
    // With a view shown, p is so far in the view's space; the view maps it on to its source's
    // space.
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
        p = useCase->useCaseDiagramSpaceToDiagramSpace(const_cast<RJControl*>(this), p);
    return p;
}

RJRect RJControl::controlSpaceToDiagramSpace(const RJControlRect& rect) const
{
    const RJPoint a = controlSpaceToDiagramSpace(RJControlPoint(rect.x, rect.y));
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
    {
        // The corner a has already been through the view, so only the size is left to map.
        const RJSize s(ceilInt(rect.width / m_zoomRatio), ceilInt(rect.height / m_zoomRatio));
        return RJRect(a, useCase->useCaseDiagramSpaceToDiagramSpace(const_cast<RJControl*>(this), s));
    }
    // The far edge is rounded up while the near one was rounded down, so partly covered units
    // count: x 3, width 4 at ratio 2 and origin 0 runs from 1 to 4, giving width 3.
    const int x1 = ceilInt(std::ceil((wide(rect.x) + rect.width) / m_zoomRatio) - m_origin.x);
    const int y1 = ceilInt(std::ceil((wide(rect.y) + rect.height) / m_zoomRatio) - m_origin.y);
    return RJRect(a.x, a.y, rjSubtractSaturated(x1, a.x), rjSubtractSaturated(y1, a.y));
}

RJSize RJControl::controlSpaceToDiagramSpace(const RJSize& size) const
{
    RJSize s(ceilInt(size.width / m_zoomRatio), ceilInt(size.height / m_zoomRatio));
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
        s = useCase->useCaseDiagramSpaceToDiagramSpace(const_cast<RJControl*>(this), s);
    return s;
}

RJControlPoint RJControl::diagramSpaceToControlSpace(const RJPoint& point) const
{
    RJPoint p = point;
    // The reverse order of controlSpaceToDiagramSpace: first into the view's space, then origin
    // and zoom.
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
        p = useCase->diagramSpaceToUseCaseDiagramSpace(const_cast<RJControl*>(this), p);
    // Diagram x 32 with origin 20 at ratio 2 gives 104. A control x of 105 also maps to 32, so a
    // round trip can land on a lower pixel.
    return RJControlPoint(floorInt((wide(p.x) + m_origin.x) * m_zoomRatio),
                          floorInt((wide(p.y) + m_origin.y) * m_zoomRatio));
}

RJControlRect RJControl::diagramSpaceToControlSpace(const RJRect& rect) const
{
    RJRect r = rect;
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
        r = useCase->diagramSpaceToUseCaseDiagramSpace(const_cast<RJControl*>(this), r);
    // Edges are rounded outward so that the result covers the whole diagram rectangle: x 1, width
    // 1 at ratio 1.5 and origin 0 runs from 1 to 3, giving width 2.
    const int x0 = floorInt((wide(r.x) + m_origin.x) * m_zoomRatio);
    const int y0 = floorInt((wide(r.y) + m_origin.y) * m_zoomRatio);
    const int x1 = ceilInt((wide(r.x) + r.width + m_origin.x) * m_zoomRatio);
    const int y1 = ceilInt((wide(r.y) + r.height + m_origin.y) * m_zoomRatio);
    return RJControlRect(x0, y0, rjSubtractSaturated(x1, x0), rjSubtractSaturated(y1, y0));
}

RJSize RJControl::diagramSpaceToControlSpace(const RJSize& size) const
{
    RJSize s = size;
    if (auto* useCase = dynamic_cast<RJUseCaseDiagram*>(getActiveDiagram()))
        s = useCase->diagramSpaceToUseCaseDiagramSpace(const_cast<RJControl*>(this), s);
    return RJSize(ceilInt(s.width * m_zoomRatio), ceilInt(s.height * m_zoomRatio));
}

// ---- Use cases ----

void RJControl::activateUseCase(int useCase)
{
    // Keeps m_useCases free of duplicates, in order of activation.
    if (!containUseCase(useCase))
        m_useCases.push_back(useCase);
}

void RJControl::deactivateUseCase(int useCase)
{
    std::erase(m_useCases, useCase);
}

bool RJControl::containUseCase(int useCase) const
{
    return std::find(m_useCases.begin(), m_useCases.end(), useCase) != m_useCases.end();
}

bool RJControl::containOnlyUseCases(const std::vector<int>& useCases) const
{
    // Compares as sets, whatever the order or repeats: 1, 2 matches 2, 1, 1, and two empty lists
    // match.
    for (int u : m_useCases)
        if (std::find(useCases.begin(), useCases.end(), u) == useCases.end())
            return false;
    for (int u : useCases)
        if (!containUseCase(u))
            return false;
    return true;
}

void RJControl::setUseCases(const std::vector<int>& useCases)
{
    m_useCases.clear();
    // Goes through activateUseCase so that repeats in the input are dropped.
    for (int u : useCases)
        activateUseCase(u);
}

// ---- Host-facing state ----

void RJControl::setCursor(int cursor)
{
    m_cursor = cursor;
    if (m_context && m_context->getObserver())
        m_context->getObserver()->cursorChanged(this, cursor);
}

void RJControl::beep()
{
    // Counted even when no observer is there to hear it.
    ++m_beepCount;
    if (m_context && m_context->getObserver())
        m_context->getObserver()->beeped(this);
}

void RJControl::notifyRightClickMenu(const RJMessageRightClickParam& param, const RJPoint& point)
{
    if (m_context && m_context->getObserver())
        m_context->getObserver()->rightClickMenuRequested(this, param, point);
}

void RJControl::postAction(std::function<void()> action)
{
    if (!action)
        return;
    // During an event the action waits in m_postedActions until the outermost deliverEvent runs
    // it; otherwise it becomes a task of its own.
    if (m_dispatchDepth > 0)
        m_postedActions.push_back(std::move(action));
    else
        rjPostTask(
            [alive = std::weak_ptr<RJControl*>(m_lifeToken), action = std::move(action)]()
            {
                // The task holds the token weakly, so the action is dropped if the control is
                // destroyed before its turn.
                const auto token = alive.lock();
                if (token && *token)
                    action();
            });
}

// ---- Input ----

bool RJControl::sendMouseEvent(RJEventType type, const RJControlPoint& point, unsigned eventKeys)
{
    // Button events get their button's bit even if the host left it out. Other types keep the keys
    // as passed.
    unsigned keys = eventKeys;
    switch (type)
    {
    case RJEventTypeLeftMouseDown:
    case RJEventTypeLeftMouseUp:
    case RJEventTypeLeftMouseDragged:
        keys |= RJEventKeyLeftMouse;
        break;
    case RJEventTypeRightMouseDown:
    case RJEventTypeRightMouseUp:
    case RJEventTypeRightMouseDragged:
        keys |= RJEventKeyRightMouse;
        break;
    default:
        break;
    }
    RJEvent event(type, controlSpaceToDiagramSpace(point), keys);
    return deliverEvent(event);
}

bool RJControl::sendKeyEvent(RJEventType type, int keyCode, unsigned eventKeys)
{
    // Key events carry no position of their own, so they take the last one deliverEvent stored.
    RJEvent event(type, m_lastMousePoint, eventKeys, keyCode);
    return deliverEvent(event);
}

bool RJControl::sendWheelEvent(const RJControlPoint& point, const RJDoublePoint& delta, unsigned eventKeys)
{
    RJEvent event(RJEventTypeScrollWheel, controlSpaceToDiagramSpace(point), eventKeys);
    event.setWheelDelta(delta);
    return deliverEvent(event);
}

bool RJControl::deliverEvent(RJEvent event)
{
    event.setControl(this);
    event.setUseCases(m_useCases);
    event.openActionQueue();
    // Wheel events and those from notifyEvent update this position too; key events only read it.
    if (event.getType() != RJEventTypeKeyDown && event.getType() != RJEventTypeKeyUp)
        m_lastMousePoint = event.getMousePoint();

    // Held in a local so that begin and end reach the same context even if m_context changes
    // during the event.
    RJContext* context = m_context;
    if (context)
        context->beginEventHandling();
    ++m_dispatchDepth;
    bool consumed = false;
    if (RJDiagram* diagram = getActiveDiagram())
    {
        // Any handler below may destroy the diagram; the token held here tells, before each
        // further use, whether it still lives.
        std::shared_ptr<RJObject*> token = diagram->obtainLifeToken();
        // Overlays first, in the reverse of their painting order: the source's (a view shows them above
        // itself, in its own space), then the shown diagram's, the most recently registered on top.
        auto* view = dynamic_cast<RJUseCaseDiagram*>(diagram);
        if (RJDiagram* source = view ? view->obtainLiveSourceDiagram() : nullptr)
        {
            std::shared_ptr<RJObject*> sourceToken = source->obtainLifeToken();
            // The event's point is in the source's space, while these overlays work in the view's,
            // so they get a converted copy.
            RJEvent inView = event;
            inView.setMousePoint(view->diagramSpaceToUseCaseDiagramSpace(this, event.getMousePoint()));
            // A copy of the list, since a handler may register or remove overlays. Each entry is
            // checked against the live registration before use, so one removed by an earlier
            // handler is skipped.
            const std::vector<RJGlobalEventDiagram*> overlays = source->getGlobalEventDiagrams();
            for (auto it = overlays.rbegin(); it != overlays.rend() && !consumed; ++it)
                if (*token && *sourceToken && source->isGlobalEventDiagramRegistered(*it))
                    consumed = (*it)->dispatchEvent(inView);
        }
        const std::vector<RJGlobalEventDiagram*> overlays = diagram->getGlobalEventDiagrams();
        for (auto it = overlays.rbegin(); it != overlays.rend() && !consumed; ++it)
            if (*token && diagram->isGlobalEventDiagramRegistered(*it))
                consumed = (*it)->dispatchEvent(event);
        // The diagram comes last, and only if no overlay consumed the event and the diagram
        // outlived their handlers.
        if (!consumed && *token)
            consumed = diagram->dispatchEvent(event);
    }
    // Lowered before the posted work runs: when this is the outermost event, an action that posts
    // another sends it to rjPostTask rather than into the list being emptied.
    --m_dispatchDepth;
    // Work posted during the event runs now, in order: first on the event, then on the control.
    event.runPostedActions();
    // A nested event leaves the control's actions to the outermost one.
    if (m_dispatchDepth == 0)
    {
        std::vector<std::function<void()>> actions;
        actions.swap(m_postedActions);
        for (auto& action : actions)
            action();
    }
    // Comes after the posted actions because it may delete objects queued during the event, which
    // those actions may still use.
    if (context)
        context->endEventHandling();
    return consumed;
}

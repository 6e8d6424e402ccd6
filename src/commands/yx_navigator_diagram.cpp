/*
 * Draws a source diagram scaled to fit a small control, with a frame around the part a target
 * control shows, and lets the mouse move that part. customLayout computes the part twice: in
 * diagram units for hit tests and in the navigator's own units for painting. The mouse and key
 * handlers that act on the target fetch it through obtainTargetControl, which resets the hover
 * state once that control is gone. A drag relies on mouseMove having set the hover flag and on
 * mouseDown having stored the start values.
 */
#include <libyx/commands/yx_navigator_diagram.h>

#include <bh/bh_assert.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <algorithm>
#include <cmath>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_present_diagram.h>

YXNavigatorDiagram::YXNavigatorDiagram(RJContext* context, RJDiagram* source)
    : RJUseCaseDiagram(context, source)
{
    setAlign(0);
    setZoomBehavior(3);
}

// The framework deletes a navigator when its control shows something else or goes away; the canvases
// and views it followed must not keep pointing at it.
YXNavigatorDiagram::~YXNavigatorDiagram()
{
    RJContext* context = getContext();
    if (!context)
        return;
    for (RJDiagram* diagram : context->getDiagrams())
    {
        // Only a pointer to this navigator is cleared; a canvas that has since been given another
        // one keeps it.
        if (auto* canvas = dynamic_cast<YXDiagram*>(diagram); canvas && canvas->getNavigator() == this)
            canvas->setNavigator(nullptr);
        for (RJUseCaseDiagram* view : context->getUseCaseDiagrams(diagram))
        {
            if (auto* presentation = dynamic_cast<YXPresentDiagram*>(view);
                presentation && presentation->getNavigator() == this)
                presentation->setNavigator(nullptr);
            else if (auto* erView = dynamic_cast<YXERDiagram*>(view);
                     erView && erView->getNavigator() == this)
                erView->setNavigator(nullptr);
        }
    }
}

void YXNavigatorDiagram::setNavigatorControl(RJControl* control)
{
    m_navigatorControl = control;
    // Only marks the layout as stale; the frame keeps its old place until customLayout runs.
    setRequireToVerifyLayout(true);
}

void YXNavigatorDiagram::setTargetControl(RJControl* control)
{
    m_targetControl = control;
    setRequireToVerifyLayout(true);
}

void YXNavigatorDiagram::refreshVisibleArea()
{
    // Recomputes the visible part and the frame at once, without the lock check and the repaint
    // that refresh makes.
    customLayout();
}

void YXNavigatorDiagram::refresh()
{
    // A refresh asked for while locked is not remembered here, so it has to be asked for again
    // after unlocking.
    if (isRefreshLocked())
        return;
    setRequireToVerifyLayout(true);
    repaint();
}

void YXNavigatorDiagram::addDefaultColors(YXTheme theme)
{
    YXThemeObject::addDefaultColors(theme);
    switch (theme)
    {
    case YXTheme::Light:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(198, 205, 213, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(255, 255, 255, 1.0));
        addDefaultColor(YXThemeColorType::NavigatorViewport, RJColor(0, 0, 0, 1.0));
        break;
    case YXTheme::Dark:
        addDefaultColor(YXThemeColorType::CanvasBackground, RJColor(52, 52, 52, 1.0));
        addDefaultColor(YXThemeColorType::Background, RJColor(40, 40, 40, 1.0));
        addDefaultColor(YXThemeColorType::NavigatorViewport, RJColor(255, 255, 255, 1.0));
        break;
    default:
        // A new theme needs its own three colours above, since afterApplyTheme reads all of them.
        bhAssert(false);
    }
}

void YXNavigatorDiagram::afterApplyTheme()
{
    YXThemeObject::afterApplyTheme();
    setCanvasColor(obtainDefaultColor(YXThemeColorType::CanvasBackground));
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    // Kept in a member because paint draws the frame with it.
    m_frameColor = obtainDefaultColor(YXThemeColorType::NavigatorViewport);
    repaint();
}

namespace
{
constexpr unsigned kLeftButton = 16;
constexpr int kCursorDefault = 0;
constexpr int kCursorOpenHand = 32;
constexpr int kCursorClosedHand = 33;

// Compares addresses without following the pointer, so it can be asked about a control that may
// have left the context. Null is never held.
bool holds(RJContext* context, RJControl* control)
{
    const std::vector<RJControl*>& controls = context->getControls();
    return control && std::find(controls.begin(), controls.end(), control) != controls.end();
}
} // namespace

double YXNavigatorDiagram::getUseCaseZoomRatio(RJControl* control)
{
    RJDiagram* source = obtainLiveSourceDiagram();
    if (!control || !source)
        return 1.0;
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const RJRect bounds = source->getBoundingRect();
    // An empty source or control has nothing to scale: no zero or infinite ratio reaches the conversions.
    if (bounds.width <= 0 || bounds.height <= 0 || size.width <= 0 || size.height <= 0)
        return 1.0;
    // The smaller ratio lets the whole source fit: a 200 by 100 control over bounds of 1000 by 800
    // gives min(0.2, 0.125) = 0.125.
    return std::min(static_cast<double>(size.width) / bounds.width, static_cast<double>(size.height) / bounds.height);
}

RJPoint YXNavigatorDiagram::getUseCaseOrigin(RJControl* control)
{
    RJDiagram* source = obtainLiveSourceDiagram();
    if (!control || !source)
        return RJPoint(0, 0);
    const double zoom = getUseCaseZoomRatio(control);
    const RJSize size = control->getControlSizeWithoutScalingFactor();
    const RJRect bounds = source->getBoundingRect();
    // The origin is in diagram units. In a 200 by 100 control at ratio 0.125 there is room for
    // 1600 by 800 units, so bounds of 1000 by 800 get the origin (300, 0).
    return RJPoint(static_cast<int>(std::floor((size.width / zoom - bounds.width) * 0.5)),
                   static_cast<int>(std::floor((size.height / zoom - bounds.height) * 0.5)));
}

RJPoint YXNavigatorDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJPoint& point)
{
    const double zoom = getUseCaseZoomRatio(control);
    const RJPoint origin = getUseCaseOrigin(control);
    // The origin is added before scaling, as it is unscaled: with ratio 0.125 and origin x 300,
    // diagram x 100 becomes 0.125 * 400 = 50.
    return RJPoint(static_cast<int>(std::floor(zoom * (point.x + origin.x))),
                   static_cast<int>(std::floor(zoom * (point.y + origin.y))));
}

RJSize YXNavigatorDiagram::diagramSpaceToUseCaseDiagramSpace(RJControl* control, const RJSize& size)
{
    const double zoom = getUseCaseZoomRatio(control);
    // Rounded up, so that a small but non-empty area keeps at least one unit: 5 * 0.125 = 0.625
    // becomes 1.
    return RJSize(static_cast<int>(std::ceil(zoom * size.width)), static_cast<int>(std::ceil(zoom * size.height)));
}

RJPoint YXNavigatorDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJPoint& point)
{
    const double zoom = getUseCaseZoomRatio(control);
    const RJPoint origin = getUseCaseOrigin(control);
    // Undoes the steps in reverse order: 50 / 0.125 - 300 = 100. Flooring makes the round trip
    // inexact: diagram x 0 maps to 37, which maps back to 296 - 300 = -4.
    return RJPoint(static_cast<int>(std::floor(point.x / zoom)) - origin.x,
                   static_cast<int>(std::floor(point.y / zoom)) - origin.y);
}

RJSize YXNavigatorDiagram::useCaseDiagramSpaceToDiagramSpace(RJControl* control, const RJSize& size)
{
    const double zoom = getUseCaseZoomRatio(control);
    return RJSize(static_cast<int>(std::ceil(size.width / zoom)), static_cast<int>(std::ceil(size.height / zoom)));
}

void YXNavigatorDiagram::customLayout()
{
    RJRect visible(0, 0, 0, 0);
    RJDoubleRect frame(0, 0, 0, 0);
    RJContext* context = getContext();
    RJDiagram* source = obtainLiveSourceDiagram();
    RJControl* navigatorControl = m_navigatorControl.get();
    RJControl* target = m_targetControl.get();
    // Both controls must still be in the context before either is used; otherwise both rectangles
    // fall back to empty.
    if (context && source && holds(context, navigatorControl) && holds(context, target))
    {
        // Cut to the source's rectangle, so that the frame leaves out whatever the target shows
        // beyond the diagram.
        visible = rjIntersectionRect(target->controlSpaceToDiagramSpace(target->getControlRect()), source->getRect());
        const RJPoint position = diagramSpaceToUseCaseDiagramSpace(navigatorControl, visible.getOrigin());
        const RJSize size = diagramSpaceToUseCaseDiagramSpace(navigatorControl, visible.getSize());
        frame = RJDoubleRect(position.x, position.y, size.width, size.height);
    }
    // Stored even when empty, so that a vanished target leaves no old area for the mouse to hit.
    m_visibleRect = visible;
    // Inset by half a unit, so that a one-unit line falls on whole pixels.
    m_frameRect = rjInflateDoubleRect(frame, -0.5, -0.5);
}

RJControl* YXNavigatorDiagram::obtainTargetControl()
{
    // With the target gone, the layout empties the visible part, and clearing the flag ends a drag
    // that was under way.
    if (m_targetControl.expired())
    {
        customLayout();
        m_isMouseOverFrame = false;
    }
    return m_targetControl.get();
}

void YXNavigatorDiagram::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    RJUseCaseDiagram::paint(config, dirtyRect);
    if (RJPainter* painter = config ? rjCreatePainterWithObject(config, this) : nullptr)
    {
        painter->setColor(m_frameColor);
        painter->setLineWidth(1.0);
        painter->addRect(m_frameRect);
        painter->stroke();
        rjDestroyPainter(painter);
    }
}

bool YXNavigatorDiagram::mouseMove(RJEvent event)
{
    // The target is asked for first, since that call may empty the visible rectangle that the hit
    // test then reads.
    m_isMouseOverFrame = obtainTargetControl() && rjPointInRect(event.getMousePoint(), m_visibleRect);
    if (RJContext* context = getContext(); context && event.getControl())
        context->notifyCursorChange(event.getControl(), m_isMouseOverFrame ? kCursorOpenHand : kCursorDefault);
    return true;
}

bool YXNavigatorDiagram::mouseDown(RJEvent event)
{
    RJContext* context = getContext();
    if (!context || !event.containsEventKey(kLeftButton))
        return true;
    // Fetched before the hover flag is read, as the call may clear it. The flag then decides
    // between starting a drag and jumping to the clicked point.
    RJControl* target = obtainTargetControl();
    const RJPoint point = event.getMousePoint();
    if (m_isMouseOverFrame && target)
    {
        if (event.getControl())
            context->notifyCursorChange(event.getControl(), kCursorClosedHand);
        m_dragStartPoint = point;
        // The drag is measured from this origin and the press point, and neither changes until the
        // next press on the frame.
        m_dragStartOrigin = target->getDiagramOrigin();
    }
    else if (target)
    {
        // Brings the clicked point to the centre of the target's view.
        const RJPoint corner(point.x - m_visibleRect.width / 2, point.y - m_visibleRect.height / 2);
        // For a visible part of 400 by 300 at (100, 100), a click at (500, 400) puts the corner at
        // (300, 250), and the move passed on is (-200, -150).
        context->notifyDiagramMove(obtainLiveSourceDiagram(), target,
                                   RJPoint(m_visibleRect.x - corner.x, m_visibleRect.y - corner.y));
    }
    return true;
}

bool YXNavigatorDiagram::mouseDragging(RJEvent event)
{
    RJControl* target = obtainTargetControl();
    if (!event.containsEventKey(kLeftButton) || !m_isMouseOverFrame || !target)
        return true;
    const RJPoint point = event.getMousePoint();
    // The origin runs against the pointer: from a start origin x of 50, a pointer 10 units right
    // of the press gives 40. Using the total distance instead of adding up steps keeps repeated
    // events from drifting.
    target->setDiagramOrigin(RJPoint(m_dragStartOrigin.x - (point.x - m_dragStartPoint.x),
                                     m_dragStartOrigin.y - (point.y - m_dragStartPoint.y)));
    return true;
}

bool YXNavigatorDiagram::mouseUp(RJEvent event)
{
    RJContext* context = getContext();
    // The hand opens again only if the target still exists; obtainTargetControl comes before the
    // flag because it may clear it.
    if (context && obtainTargetControl() && m_isMouseOverFrame && event.getControl())
        context->notifyCursorChange(event.getControl(), kCursorOpenHand);
    return true;
}

bool YXNavigatorDiagram::mouseWheel(RJEvent event)
{
    RJControl* target = obtainTargetControl();
    // The wheel is handed to the target control, so turning it over the navigator is answered by
    // the view being framed.
    if (RJContext* context = getContext(); context && target)
        context->notifyEvent(target, event, this, event.getMousePoint());
    return true;
}

bool YXNavigatorDiagram::keyDown(RJEvent event)
{
    RJContext* context = getContext();
    RJControl* target = obtainTargetControl();
    // Membership is checked before the target's active diagram is read.
    if (!context || !holds(context, target))
        return true;
    // Keys have an effect only while the target shows a presentation; with another diagram active
    // they are ignored.
    if (auto* presentation = dynamic_cast<YXPresentDiagram*>(target->getActiveDiagram()))
        presentation->handleKeyDown(event, target);
    return true;
}

bool YXNavigatorDiagram::keyUp(RJEvent)
{
    // This handler and those below ignore their event and return true, as the handlers above do on
    // every path.
    return true;
}

bool YXNavigatorDiagram::mouseEnter(RJEvent)
{
    return true;
}

bool YXNavigatorDiagram::mouseLeave(RJEvent)
{
    return true;
}

bool YXNavigatorDiagram::mouseDoubleClick(RJEvent)
{
    return true;
}

bool YXNavigatorDiagram::mouseDrop(RJEvent)
{
    return true;
}

// The painting base of diagram objects: the split between the canvas and the navigator, the highlight
// outline, the navigator's colour adjustments, and the hooks of copying and the presentation view.

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/yx_host_types.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <algorithm>

#include <libyx/geometry/libyx_tools.h>

namespace
{
constexpr double kNavigatorLightCap = 0.7;
constexpr double kNavigatorDarkFloor = 0.3;
constexpr double kNavigatorSelectedLift = 0.1;
} // namespace

void YXDiagramObject::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    if (config && config->containUseCase(YXUseCaseNavigator))
    {
        // A navigator that also prints or presents shows objects without the selection lightening.
        m_allowNavigatorEffects =
            !(config->containUseCase(YXUseCasePrint) || config->containUseCase(YXUseCasePresentation));
        paintInNavigator(config, dirtyRect);
        return;
    }
    paintInDefault(config, dirtyRect);
}

void YXDiagramObject::paintInDefault(RJPaintConfig*, RJRect) {}

void YXDiagramObject::paintInNavigator(RJPaintConfig* config, RJRect dirtyRect)
{
    paintInDefault(config, dirtyRect);
}

bool YXDiagramObject::shouldPaintHighlight(RJPaintConfig* config)
{
    if (config == nullptr || !getHighlighted())
        return false;
    if (!config->containUseCase(YXUseCaseDefault) && !config->containUseCase(YXUseCasePresentation) &&
        !config->containUseCase(YXUseCaseERView))
        return false;
    // A highlight raised only by the object's group is drawn around the group, not around each member.
    return containHighlightMode(YXDiagramObjectHighlightMode::Default) ||
           !containHighlightMode(YXDiagramObjectHighlightMode::Group);
}

void YXDiagramObject::paintHighlight(RJPainter* painter)
{
    if (painter == nullptr)
        return;
    painter->newPath();
    painter->addRect(RJDoubleRect(getBoundingRect()));
    setHighlightLinePaintInfo(painter);
    painter->strokePreserve();
    setHighlightBorderPaintInfo(painter);
    painter->stroke();
}

void YXDiagramObject::setHighlightLinePaintInfo(RJPainter* painter)
{
    painter->setLineWidth(m_highlightLineWidth);
    painter->setColor(getHighlightColor());
}

void YXDiagramObject::setHighlightBorderPaintInfo(RJPainter* painter)
{
    painter->setLineWidth(m_highlightBorderWidth);
    painter->setColor(m_selectionColor);
}

RJColor YXDiagramObject::getBorderColorForPaintDefault()
{
    return getBorderColor();
}

int YXDiagramObject::getBorderWidthForPaintDefault()
{
    return m_borderWidth;
}

bool YXDiagramObject::allowNavigatorEffects()
{
    return getSelected() && m_allowNavigatorEffects;
}

RJColor YXDiagramObject::applyNavigatorEffectsForColor(RJColor color)
{
    double lightness = yxObtainColorLightness(color);
    bool changed = false;
    // Keep objects visible on the navigator's background: no near-white boxes in the light theme, no
    // near-black ones in the dark theme.
    if (getCurrentTheme() == YXTheme::Light && lightness > kNavigatorLightCap)
    {
        lightness = kNavigatorLightCap;
        changed = true;
    }
    else if (getCurrentTheme() == YXTheme::Dark && lightness < kNavigatorDarkFloor)
    {
        lightness = kNavigatorDarkFloor;
        changed = true;
    }
    if (allowNavigatorEffects())
    {
        lightness = std::min(lightness + kNavigatorSelectedLift, 1.0);
        changed = true;
    }
    return changed ? yxSetColorLightness(color, lightness) : color;
}

RJColor YXDiagramObject::getColorForPaintNavigator()
{
    return applyNavigatorEffectsForColor(getColor());
}

void YXDiagramObject::paintNavigatorFill(RJPainter* painter)
{
    painter->setFillRule(RJFillRuleEvenOdd);
    painter->setColor(getColorForPaintNavigator());
    painter->fill();
}

bool YXDiagramObject::forceCopyAsText()
{
    return false;
}

std::string YXDiagramObject::obtainCopyText()
{
    return getName();
}

RJRect YXDiagramObject::obtainCopyImageRect()
{
    return getBoundingRect();
}

bool YXDiagramObject::onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag)
{
    if (type == RJEventResponderTypeMouseDown)
        return onPresentDiagramMouseDown(event, flag);
    return true;
}

bool YXDiagramObject::onPresentDiagramMouseDown(RJEvent event, bool&)
{
    resetHintWithTimer(event);
    return !shouldTriggerMouseDown(event);
}

bool YXDiagramObject::shouldTriggerMouseDown(RJEvent event)
{
    // The point comes in the object's own space: a press elsewhere is not the object's, and the
    // presentation offers it to the objects behind.
    return ptInRect(event.getMousePoint());
}

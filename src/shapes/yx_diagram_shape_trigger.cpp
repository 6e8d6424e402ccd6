/*
 * Draws the trigger symbol as one closed seven-point bolt. Both painters hand the same path
 * builder to a base-class helper as a callback, so the normal and the navigator picture cannot
 * drift apart. The base constructor receives the minimum and default sizes.
 */
#include <libyx/shapes/yx_diagram_shape_trigger.h>

#include <cmath>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

YXDiagramShapeTrigger::YXDiagramShapeTrigger()
    : YXDiagramShapeFigure(YXDiagramObjectType::Trigger, RJSize(30, 50), RJSize(60, 100), true)
{
}

YXDiagramShapeTrigger::~YXDiagramShapeTrigger() = default;

std::string YXDiagramShapeTrigger::customSerializeTypeID()
{
    return "YXDiagramShapeTrigger";
}

std::string YXDiagramShapeTrigger::obtainDisplayTypeName()
{
    return rjLocalizeString("Trigger");
}

namespace
{
// The bolt on a grid of sixths across and tenths down; only the scaled parts are whole units.
void addBoltPath(RJPainter* painter, double x, double y, double w, double h)
{
    // At the default 60 x 100 both u and v are 10, so the path starts at x + 13 and its lower tip
    // is at (x + 10, y + 92). The insets of 4 and 8 do not scale with the shape, while the floored
    // parts do.
    const double u = w / 6;
    const double v = h / 10;
    painter->moveTo(x + std::floor(1.3 * u), y);
    painter->lineTo(x + w - 4, y);
    painter->lineTo(x + std::floor(4.3 * u), y + std::floor(3.7 * v));
    painter->lineTo(x + w - 4, y + std::floor(3.7 * v));
    painter->lineTo(x + std::floor(u), y + h - 8);
    painter->lineTo(x + std::floor(2 * u), y + std::floor(6.0 * v));
    painter->lineTo(x, y + std::floor(6.0 * v));
    painter->closePath();
}
} // namespace

void YXDiagramShapeTrigger::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                         double h)
{
    paintFilledOutline(painter, print, [&] { addBoltPath(painter, x, y, w, h); });
}

void YXDiagramShapeTrigger::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&] { addBoltPath(painter, x, y, w, h); });
}

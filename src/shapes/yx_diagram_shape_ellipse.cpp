/*
 * Draws an ellipse inscribed in its rectangle and makes connectors meet the curve instead of the
 * bounding box. The connector methods and the connection highlight work in coordinates relative to
 * the bounding rectangle's corner, with the centre at half its width and height. One method
 * projects a point along the ray from the centre, one moves a single coordinate on a given side,
 * and one tests whether a point lies within a grown ellipse. Results are rounded to whole
 * coordinates.
 */
#include <libyx/shapes/yx_diagram_shape_ellipse.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_assert.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
int roundHalfAway(double value)
{
    // Halves go away from zero on both sides, 2.5 to 3 and -2.5 to -3, so offsets left and right
    // of the centre round alike.
    return static_cast<int>(std::lround(value));
}
} // namespace

YXDiagramShapeEllipse::YXDiagramShapeEllipse()
    : YXDiagramShapeFigure(YXDiagramObjectType::Ellipse, RJSize(30, 30), RJSize(100, 100), false)
{
}

YXDiagramShapeEllipse::~YXDiagramShapeEllipse() = default;

std::string YXDiagramShapeEllipse::customSerializeTypeID()
{
    return "YXDiagramShapeEllipse";
}

std::string YXDiagramShapeEllipse::obtainDisplayTypeName()
{
    return rjLocalizeString("Ellipse");
}

void YXDiagramShapeEllipse::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                         double h)
{
    paintFilledOutline(painter, print,
                       [&] { addCircleArc(painter, x + w / 2, y + h / 2, w / 2, h / 2, 0, 360, 0, true); });
}

void YXDiagramShapeEllipse::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&]
                          { addCircleArc(painter, x + w / 2, y + h / 2, w / 2, h / 2, 0, 360, 0, true); });
}

void YXDiagramShapeEllipse::paintHighlight(RJPainter* painter)
{
    if (painter == nullptr)
        return;
    if (!containHighlightMode(YXDiagramObjectHighlightMode::Connection) &&
        !containHighlightMode(YXDiagramObjectHighlightMode::ConnectOver))
    {
        YXDiagramShapeFigure::paintHighlight(painter);
        return;
    }
    const RJRect bounds = getBoundingRect();
    const double w = bounds.width;
    const double h = bounds.height;
    painter->saveState();
    painter->newPath();
    addCircleArc(painter, w / 2, h / 2, w / 2, h / 2, 0, 360, 0, true);
    setHighlightLinePaintInfo(painter);
    // Keeps the path so that the border stroke below can follow the same ellipse.
    painter->strokePreserve();
    setHighlightBorderPaintInfo(painter);
    painter->stroke();
    painter->restoreState();
}

void YXDiagramShapeEllipse::connectorPointAdjust(YXDiagramObject* connector, int, RJPoint& point)
{
    const RJRect bounds = getBoundingRect();
    const double a = bounds.width / 2.0;
    const double b = bounds.height / 2.0;
    const double dx = point.x - a;
    RJPoint onEllipse;
    if (dx == 0.0)
    {
        // Straight above or below the centre; the centre itself goes to the bottom.
        onEllipse = RJPoint(roundHalfAway(a), b > point.y ? 0 : bounds.height);
    }
    else
    {
        const double k = (point.y - b) / dx;
        // A flat ellipse met along its own axis: the end of that axis.
        const double denominator = b * b + (a * k) * (a * k);
        // Puts y = k * x into the ellipse equation and solves for x. In a 100 x 100 ellipse the
        // point (65, 70) has k = 4/3, so t is 30, yo is 40 and the result is (80, 90).
        const double t = denominator > 0 ? std::sqrt((a * b) * (a * b) / denominator) : a;
        // The root is positive, so the sign of dx picks which of the two crossings lies on the
        // point's side.
        const double xo = dx > 0 ? t : -t;
        const double yo = k * xo;
        onEllipse = RJPoint(roundHalfAway(xo) + roundHalfAway(a), roundHalfAway(yo) + roundHalfAway(b));
    }
    // The connector receives both the point on the ellipse and the untouched incoming point;
    // without a connector the result is written directly.
    if (connector)
        connector->connectedObjectAdjustPointWhenConnecting(this, onEllipse, point);
    else
        point = onEllipse;
}

bool YXDiagramShapeEllipse::connectorPointWithinInflateObject(RJPoint point, int inflate)
{
    const RJRect bounds = getBoundingRect();
    const double a = bounds.width / 2.0;
    const double b = bounds.height / 2.0;
    const double semiX = a + inflate;
    const double semiY = b + inflate;
    // A negative inflate can use up a semi-axis; returning here also keeps the divisions below
    // away from zero.
    if (semiX <= 0 || semiY <= 0)
        return false;
    const double u = point.x - a;
    const double v = point.y - b;
    // Points on the edge count as inside. With semi-axes of 50 and inflate 10, a point 58 right of
    // the centre gives 3364 / 3600 and is accepted.
    return u * u / (semiX * semiX) + v * v / (semiY * semiY) <= 1.0;
}

void YXDiagramShapeEllipse::connectorPointAdjustBySide(YXSide side, RJPoint& point)
{
    const RJRect bounds = getBoundingRect();
    const double a = bounds.width / 2.0;
    const double b = bounds.height / 2.0;
    // A point beyond the ellipse's extent on the other axis has a negative radicand: it goes to the end of
    // the axis (radicand 0). An ellipse without extent has its whole outline at the centre.
    const double ab = a * b;
    const double sx =
        b > 0 ? std::max(0.0, (ab * ab - (a * (point.y - b)) * (a * (point.y - b))) / (b * b)) : 0.0;
    const double sy =
        a > 0 ? std::max(0.0, (ab * ab - (b * (point.x - a)) * (b * (point.x - a))) / (a * a)) : 0.0;
    // The other coordinate is kept. In a 100 x 100 ellipse with x = 20, sy is 1600, so Top gives y
    // = 10 and Bottom gives y = 90.
    switch (side)
    {
    case YXSide::Top:
        point.y = roundHalfAway(b - std::sqrt(sy));
        break;
    case YXSide::Right:
        point.x = roundHalfAway(a + std::sqrt(sx));
        break;
    case YXSide::Bottom:
        point.y = roundHalfAway(b + std::sqrt(sy));
        break;
    case YXSide::Left:
        point.x = roundHalfAway(a - std::sqrt(sx));
        break;
    default:
        bhAssert(false);
    }
}

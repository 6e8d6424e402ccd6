/*
 * Draws the cloud from a single path that serves both the full painting and the navigator. The
 * path is worked out in a fixed design box and stretched to the target rectangle, each axis by its
 * own factor. The frame's paintFilledOutline and paintNavigatorOutline call the path builder back
 * and do the colouring around it. A centred caption has its own height rule here; the other
 * positions are left to the frame.
 */
#include <libyx/shapes/yx_diagram_shape_cloud.h>

#include <cmath>
#include <numbers>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
// The cloud is designed in a box of 100 x 61 units.
constexpr double kDesignWidth = 100.0;
constexpr double kDesignHeight = 61.0;

double degrees(double radians)
{
    return radians * 360.0 / (2.0 * std::numbers::pi);
}

struct CloudArc
{
    double u;
    double v;
    double r;
    double start;
    double end;
};

// The four arcs from the left end of the bottom over the top to the right end; the fractions place the
// joins between neighbouring circles.
const CloudArc* cloudArcs()
{
    // Each arc ends close to where the next begins, so their order matters: the first ends near
    // (10.6, 37.1) and the second starts near (10.7, 37.1).
    static const CloudArc arcs[4] = {
        {12, 49, 12, 90, 270 - degrees(std::asin(7.0 / 60.0))},
        {29, 32, 19, 180 - degrees(std::asin(101.0 / 380.0)), 360 - degrees(std::acos(867.0 / 1900.0))},
        {60, 24, 24, 180 + degrees(std::acos(11.0 / 12.0)), 360 + degrees(std::asin(101.0 / 480.0))},
        {84, 45, 16, 270, 450},
    };
    return arcs;
}
} // namespace

YXDiagramShapeCloud::YXDiagramShapeCloud()
    : YXDiagramShapeFigure(YXDiagramObjectType::Cloud, RJSize(50, 30), RJSize(100, 60), true)
{
}

YXDiagramShapeCloud::~YXDiagramShapeCloud() = default;

std::string YXDiagramShapeCloud::customSerializeTypeID()
{
    return "YXDiagramShapeCloud";
}

std::string YXDiagramShapeCloud::obtainDisplayTypeName()
{
    return rjLocalizeString("Cloud");
}

namespace
{
void addCloudPath(RJPainter* painter, double x, double y, double w, double h)
{
    const double sx = w / kDesignWidth;
    const double sy = h / kDesignHeight;
    // The lowest point of the first circle: 49 + 12 = 61.
    painter->moveTo(x + 12 * sx, y + 61 * sy);
    for (int i = 0; i < 4; ++i)
    {
        const CloudArc& arc = cloudArcs()[i];
        YXDiagramShapeFigure::addEllipseArc(painter, x + arc.u * sx, y + arc.v * sy, arc.r * sx, arc.r * sy,
                                            arc.start, arc.end - arc.start, 0, false);
    }
    // Closing draws the flat bottom, from (84, 61) where the last arc ends back to (12, 61).
    painter->closePath();
}
} // namespace

void YXDiagramShapeCloud::paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h)
{
    paintFilledOutline(painter, print, [&] { addCloudPath(painter, x, y, w, h); });
}

void YXDiagramShapeCloud::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&] { addCloudPath(painter, x, y, w, h); });
}

RJRect YXDiagramShapeCloud::layoutNameRectByPosition(RJRect rect)
{
    if (m_namePosition != RJPosition::Center)
        return YXDiagramShapeFigure::layoutNameRectByPosition(rect);
    const RJRect content = getContentRect();
    // In whole numbers: content at y 0 and 60 high with a caption 16 high gives 0 - 16 + 45 = 29.
    rect.y = content.y - rect.height + (3 * content.height) / 4;
    return rect;
}

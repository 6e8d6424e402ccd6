/*
 * Draws a cylinder whose lid and base take their radii from cylinderOf, so the body, its bands and
 * the navigator silhouette stay in step. The full painting fills and strokes the closed outline
 * first and then strokes three front arcs over it; the navigator gets the outline alone. The
 * caption choices are narrowed to above and below the figure.
 */
#include <libyx/shapes/yx_diagram_shape_database.h>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

YXDiagramShapeDatabase::YXDiagramShapeDatabase()
    : YXDiagramShapeFigure(YXDiagramObjectType::Database, RJSize(50, 50), RJSize(100, 100), true)
{
}

YXDiagramShapeDatabase::~YXDiagramShapeDatabase() = default;

std::string YXDiagramShapeDatabase::customSerializeTypeID()
{
    return "YXDiagramShapeDatabase";
}

std::string YXDiagramShapeDatabase::obtainDisplayTypeName()
{
    return rjLocalizeString("Database");
}

std::set<int> YXDiagramShapeDatabase::obtainNamePositions()
{
    return {static_cast<int>(RJPosition::Top), static_cast<int>(RJPosition::Bottom)};
}

namespace
{
// The lid and base radii: half the width across, an eighth of the height up and down.
struct Cylinder
{
    double rx;
    double ry;
};

Cylinder cylinderOf(double w, double h)
{
    // The width cancels out and leaves ry = h / 8: a 100 x 100 rectangle gives rx 50 and ry 12.5.
    // Both sides must be non-zero, which the frame ensures by painting a body of at least 1 x 1.
    return {w / 2, (w / 2) / (4 * w / h)};
}
} // namespace

void YXDiagramShapeDatabase::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                          double h)
{
    const Cylinder c = cylinderOf(w, h);
    auto outline = [&]
    {
        // Runs from the left end over the top to the right; the appended base arc brings in the
        // right side as a joining line, and closing adds the left side.
        addCircleArc(painter, x + c.rx, y + c.ry, c.rx, c.ry, 180, 180, 0, true);
        addCircleArc(painter, x + c.rx, y + h - c.ry, c.rx, c.ry, 0, 180, 0, false);
        painter->closePath();
    };
    paintFilledOutline(painter, print, outline);
    // The front rim of the lid and two lines splitting the body into three equal bands.
    const double d = h - 2 * c.ry;
    // For a height of 100 from y 0, d is 75 and the arcs are centred at 12.5, 37.5 and 62.5.
    for (const double cy : {y + c.ry, y + c.ry + d / 3, y + c.ry + 2 * d / 3})
    {
        painter->saveState();
        addCircleArc(painter, x + c.rx, cy, c.rx, c.ry, 0, 180, 0, true);
        paintDefaultStroke(painter, print);
        painter->restoreState();
    }
}

void YXDiagramShapeDatabase::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    const Cylinder c = cylinderOf(w, h);
    paintNavigatorOutline(painter,
                          [&]
                          {
                              addCircleArc(painter, x + c.rx, y + c.ry, c.rx, c.ry, 180, 180, 0, true);
                              addCircleArc(painter, x + c.rx, y + h - c.ry, c.rx, c.ry, 0, 180, 0, false);
                              painter->closePath();
                          });
}

/*
 * Draws an open laptop as a lid standing on a wider base, every measure being a fraction of the
 * rectangle so that the drawing scales with it. frameOf works out the corner radii and key lines
 * that the outline and the detail drawing share. The page shows outline, screen, hinge and
 * touchpad, while the navigator gets the filled outline alone.
 */
#include <libyx/shapes/yx_diagram_shape_laptop.h>

#include <cmath>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
// The hinge line, as a fraction of the height.
constexpr double kHinge = 0.908;
constexpr double kLidWidth = 0.8148148;

// The corner radii and the lid's span.
struct LaptopFrame
{
    double rx;
    double ry;
    // The centres of the lid's corner arcs, not its edges: for 120 x 80 at the origin xL is 11.11
    // and rx 3.11, so the lid's left edge lies at 8.
    double xL;
    double xR;
    double yb;
};

LaptopFrame frameOf(double x, double y, double w, double h)
{
    return {0.0259259259259259 * w, 0.040229885 * h, x + (w - kLidWidth * w) / 2, x + (w + kLidWidth * w) / 2,
            y + kHinge * h};
}
} // namespace

YXDiagramShapeLaptop::YXDiagramShapeLaptop()
    : YXDiagramShapeFigure(YXDiagramObjectType::Laptop, RJSize(60, 40), RJSize(120, 80), true)
{
}

YXDiagramShapeLaptop::~YXDiagramShapeLaptop() = default;

std::string YXDiagramShapeLaptop::customSerializeTypeID()
{
    return "YXDiagramShapeLaptop";
}

std::string YXDiagramShapeLaptop::obtainDisplayTypeName()
{
    return rjLocalizeString("Laptop");
}

namespace
{
// Runs clockwise from the lid's left foot over the lid, out to the base and back. An arc with
// sweep 0 adds just one point, so the first call starts the path at (xL - rx, yb).
void addLaptopOutline(YXDiagramShapeFigure& figure, RJPainter* painter, double x, double y, double w,
                      double h)
{
    const LaptopFrame f = frameOf(x, y, w, h);
    figure.addCircleArc(painter, f.xL, f.yb, f.rx, f.ry, 180, 0, 0, true);
    figure.addCircleArc(painter, f.xL, y + f.ry, f.rx, f.ry, 180, 90, 0, false);
    figure.addCircleArc(painter, f.xR, y + f.ry, f.rx, f.ry, 270, 90, 0, false);
    figure.addCircleArc(painter, f.xR, f.yb, f.rx, f.ry, 0, 0, 0, false);
    figure.addCircleArc(painter, x + w - f.rx, f.yb, f.rx, f.ry, 0, 0, 0, false);
    figure.addCircleArc(painter, x + w - f.rx, y + h - f.ry, f.rx, f.ry, 0, 90, 0, false);
    figure.addCircleArc(painter, x + f.rx, y + h - f.ry, f.rx, f.ry, 90, 90, 0, false);
    painter->lineTo(x, f.yb);
    painter->closePath();
}
} // namespace

void YXDiagramShapeLaptop::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                        double h)
{
    const LaptopFrame f = frameOf(x, y, w, h);
    painter->saveState();
    // Builds the path without painting it. The path has to outlast restoreState, because the
    // screen rectangle must join it before the even-odd fill.
    addLaptopOutline(*this, painter, x, y, w, h);
    painter->restoreState();
    // The screen, left open by the even-odd fill.
    painter->saveState();
    painter->addRect(x + (w - 0.77037 * w) / 2, y + 0.08045977 * h, 0.77037 * w, 0.74712643 * h);
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
    // The hinge and the touchpad.
    const double yh = y + h - f.ry;
    const double dip = 0.005747126 * h;
    auto t = [&](double factor, double sign) { return x + (w + sign * factor * w) / 2; };
    painter->saveState();
    addCircleArc(painter, f.xL, f.yb, f.rx, f.ry, 180, 0, 0, true);
    addCircleArc(painter, f.xR, f.yb, f.rx, f.ry, 0, 0, 0, false);
    painter->addLine(f.xR, f.yb, t(0.25185185, 1), f.yb);
    // The touchpad narrows from 30.2 at the hinge to 25.8 at its foot for a width of 120. Its top
    // stays open, since the hinge line already runs there.
    painter->curveTo(t(0.25185185, 1), f.yb, t(0.2488889, 1), yh - dip, t(0.2148148, 1), yh);
    painter->lineTo(t(0.2148148, -1), yh);
    painter->curveTo(t(0.2148148, -1), yh, t(0.2488889, -1), yh - dip, t(0.25185185, -1), f.yb);
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
}

void YXDiagramShapeLaptop::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&] { addLaptopOutline(*this, painter, x, y, w, h); });
}

RJRect YXDiagramShapeLaptop::layoutNameRectByPosition(RJRect rect)
{
    if (m_namePosition != RJPosition::Center)
        return YXDiagramShapeFigure::layoutNameRectByPosition(rect);
    const RJRect content = getContentRect();
    // Centres on half the hinge height, not half the figure: with content y 0, height 80 and a
    // caption 20 high, 36.32 - 10 rounds to 26.
    rect.y = static_cast<int>(std::lround(content.y + kHinge * content.height / 2 - rect.height / 2.0));
    return rect;
}

/*
 * Draws a mobile phone in one of two ways, chosen by m_shapeStyle: a case with screen, home button
 * and speaker, or a plain slab with a speaker slot. Both painting methods test for Version1 alone,
 * so any other style gives the slab. On the page the openings belong to the same path as the
 * outline and show as holes, while the navigator fills the outline without them.
 */
#include <libyx/shapes/yx_diagram_shape_mobile.h>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

YXDiagramShapeMobile::YXDiagramShapeMobile()
    : YXDiagramShapeFigure(YXDiagramObjectType::Mobile, RJSize(25, 50), RJSize(50, 100), true)
{
    // The plain slab is the default drawing.
    m_shapeStyle = YXDiagramShapeStyle::Version2;
}

YXDiagramShapeMobile::~YXDiagramShapeMobile() = default;

std::string YXDiagramShapeMobile::customSerializeTypeID()
{
    return "YXDiagramShapeMobile";
}

std::string YXDiagramShapeMobile::obtainDisplayTypeName()
{
    return rjLocalizeString("Mobile");
}

YXProperty YXDiagramShapeMobile::obtainShapeStyleProperty()
{
    return YXProperty::ShapeMobileStyle;
}

YXDiagramShapeStyle YXDiagramShapeMobile::mapShapeStyle(int value)
{
    // Agrees with the test in the painting methods, so the stored style is the one drawn: 0 gives
    // Version1, while 1, 7 or -1 give Version2.
    return value == 0 ? YXDiagramShapeStyle::Version1 : YXDiagramShapeStyle::Version2;
}

namespace
{
// The rounded corners of the slab.
constexpr double kSlabCornerX = 0.07142857;
constexpr double kSlabCornerY = 0.0384615;

// The first drawing's case; P(a, b) is the point at the fractions a, b of the rectangle.
void addPhoneOutline(RJPainter* painter, double x, double y, double w, double h)
{
    auto P = [&](double a, double b) { return RJDoublePoint(x + a * w, y + b * h); };
    // Clockwise from the right end of the bottom edge. The corner fractions differ in x and y to
    // suit a 1:2 rectangle: at 50 x 100 a corner is 4.9 wide and 5 high, so it looks round.
    painter->moveTo(P(0.901961, 1));
    painter->lineTo(P(0.098039, 1));
    painter->curveTo(P(0.033088, 1), P(0, 0.983125), P(0, 0.95));
    painter->lineTo(P(0, 0.05));
    painter->curveTo(P(0, 0.016875), P(0.033088, 0), P(0.098039, 0));
    painter->lineTo(P(0.901961, 0));
    painter->curveTo(P(0.966912, 0), P(1, 0.016875), P(1, 0.05));
    painter->lineTo(P(1, 0.95));
    painter->curveTo(P(1, 0.983125), P(0.966912, 1), P(0.901961, 1));
    painter->closePath();
}

// Screen, home button and speaker of the first drawing, left open by the even-odd fill.
void addPhoneOpenings(RJPainter* painter, double x, double y, double w, double h)
{
    auto P = [&](double a, double b) { return RJDoublePoint(x + a * w, y + b * h); };
    // The screen takes the full width, from 16 to 82 at a height of 100, which leaves two filled
    // bands. The button and the speaker must stay inside those bands: where one overlapped the
    // screen, the even-odd rule would fill it again.
    painter->moveTo(P(1, 0.16));
    painter->lineTo(P(0, 0.16));
    painter->lineTo(P(0, 0.82));
    painter->lineTo(P(1, 0.82));
    painter->closePath();

    painter->moveTo(P(0.5, 0.93));
    painter->curveTo(P(0.472886, 0.93), P(0.45098, 0.918828), P(0.45098, 0.905));
    painter->curveTo(P(0.45098, 0.891172), P(0.472886, 0.88), P(0.5, 0.88));
    painter->curveTo(P(0.527114, 0.88), P(0.54902, 0.891172), P(0.54902, 0.905));
    painter->curveTo(P(0.54902, 0.918828), P(0.527114, 0.93), P(0.5, 0.93));
    painter->closePath();

    painter->moveTo(P(0.372549, 0.07));
    painter->lineTo(P(0.627451, 0.07));
    painter->curveTo(P(0.638251, 0.07), P(0.647059, 0.074492), P(0.647059, 0.08));
    painter->curveTo(P(0.647059, 0.085508), P(0.638251, 0.09), P(0.627451, 0.09));
    painter->lineTo(P(0.372549, 0.09));
    painter->curveTo(P(0.361749, 0.09), P(0.352941, 0.085508), P(0.352941, 0.08));
    painter->curveTo(P(0.352941, 0.074492), P(0.361749, 0.07), P(0.372549, 0.07));
    painter->closePath();
}

// Clockwise from the top right corner. Each later arc joins the one before by a straight edge, and
// closePath supplies the top edge. At 50 x 100 the radii are 3.57 and 3.85.
void addSlabOutline(YXDiagramShapeFigure& figure, RJPainter* painter, double x, double y, double w, double h)
{
    const double rx = kSlabCornerX * w;
    const double ry = kSlabCornerY * h;
    figure.addCircleArc(painter, (x + w) - rx, y + ry, rx, ry, 270, 90, 0, true);
    figure.addCircleArc(painter, (x + w) - rx, (y + h) - ry, rx, ry, 0, 90, 0, false);
    figure.addCircleArc(painter, x + rx, (y + h) - ry, rx, ry, 90, 90, 0, false);
    figure.addCircleArc(painter, x + rx, y + ry, rx, ry, 180, 90, 0, false);
    painter->closePath();
}
} // namespace

void YXDiagramShapeMobile::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                        double h)
{
    if (m_shapeStyle == YXDiagramShapeStyle::Version1)
    {
        // Case and openings go into one callback because they must form a single path for the
        // holes to appear.
        paintFilledOutline(painter, print,
                           [&]
                           {
                               addPhoneOutline(painter, x, y, w, h);
                               addPhoneOpenings(painter, x, y, w, h);
                           });
        return;
    }
    // The slab is not painted yet: its path has to remain current after restoreState so that the
    // slot below becomes a hole in it.
    painter->saveState();
    addSlabOutline(*this, painter, x, y, w, h);
    painter->restoreState();
    // The speaker slot, left open by the even-odd fill.
    const double ry = kSlabCornerY * h;
    const double sx = 0.0238 * w;
    const double sy = 0.01282 * h;
    // Puts the slot's upper edge at y + ry, level with the end of the corner curve: at a height of
    // 100 the slot runs from 3.85 to 6.41.
    const double yc = y + ry + sy;
    painter->saveState();
    // The left cap goes from bottom to top and the right one from top to bottom, so the joining
    // line is the upper edge and closePath adds the lower one.
    addCircleArc(painter, x + (w - 0.3095238 * w) / 2, yc, sx, sy, 90, 180, 0, true);
    addCircleArc(painter, x + (w + 0.3095238 * w) / 2, yc, sx, sy, 270, 180, 0, false);
    painter->closePath();
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
}

void YXDiagramShapeMobile::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    if (m_shapeStyle == YXDiagramShapeStyle::Version1)
        paintNavigatorOutline(painter, [&] { addPhoneOutline(painter, x, y, w, h); });
    else
        paintNavigatorOutline(painter, [&] { addSlabOutline(*this, painter, x, y, w, h); });
}

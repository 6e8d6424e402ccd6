/*
 * Draws a monitor on a stand from points given as fractions of the target rectangle, so the
 * picture stretches with it. One outline function serves both paintings. The full painting adds a
 * dividing line and a screen rectangle to the same path before the frame fills and strokes it; the
 * navigator shows the plain silhouette with the screen filled in. The monitor's lower edge is
 * shared between the outline and the centred caption.
 */
#include <libyx/shapes/yx_diagram_shape_desktop.h>

#include <cmath>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
// The lower edge of the monitor, as a fraction of the height.
constexpr double kMonitorBottom = 0.795455;

// The outline of monitor and stand; P(a, b) is the point at the fractions a, b of the rectangle.
void addDesktopOutline(RJPainter* painter, double x, double y, double w, double h)
{
    auto P = [&](double a, double b) { return RJDoublePoint(x + a * w, y + b * h); };
    painter->moveTo(P(0.95, kMonitorBottom));
    painter->lineTo(P(0.59, kMonitorBottom));
    painter->curveTo(P(0.61, 0.886364), P(0.65, 0.965909), P(0.7, 1));
    // The foot runs past the stand, from 0.23 to 0.77 while the curves end at 0.3 and 0.7. These
    // strips double back on themselves and enclose no area, so they show in the border stroke but
    // not in the fill.
    painter->lineTo(P(0.77, 1));
    painter->lineTo(P(0.23, 1));
    painter->lineTo(P(0.3, 1));
    painter->curveTo(P(0.35, 0.954545), P(0.39, 0.886364), P(0.41, kMonitorBottom));
    painter->lineTo(P(0.05, kMonitorBottom));
    painter->curveTo(P(0.020313, kMonitorBottom), P(0, 0.772239), P(0, 0.738636));
    painter->lineTo(P(0, 0.056818));
    painter->curveTo(P(0, 0.022949), P(0.019961, -0.000355), P(0.05, 0));
    painter->lineTo(P(0.95, 0));
    painter->curveTo(P(0.980078, 0), P(1, 0.022594), P(1, 0.056818));
    painter->lineTo(P(1, 0.738636));
    painter->curveTo(P(1, 0.772594), P(0.979805, kMonitorBottom), P(0.95, kMonitorBottom));
    painter->closePath();
}
} // namespace

YXDiagramShapeDesktop::YXDiagramShapeDesktop()
    : YXDiagramShapeFigure(YXDiagramObjectType::Desktop, RJSize(50, 45), RJSize(100, 90), true)
{
}

YXDiagramShapeDesktop::~YXDiagramShapeDesktop() = default;

std::string YXDiagramShapeDesktop::customSerializeTypeID()
{
    return "YXDiagramShapeDesktop";
}

std::string YXDiagramShapeDesktop::obtainDisplayTypeName()
{
    return rjLocalizeString("Desktop");
}

void YXDiagramShapeDesktop::paintDefault(RJPainter* painter, bool print, double x, double y, double w,
                                         double h)
{
    auto P = [&](double a, double b) { return RJDoublePoint(x + a * w, y + b * h); };
    paintFilledOutline(painter, print,
                       [&]
                       {
                           addDesktopOutline(painter, x, y, w, h);
                           // Separates the monitor from the stand. The line encloses no area, so
                           // it changes the stroke and leaves the even-odd fill as it was.
                           painter->addLine(P(0.41, kMonitorBottom), P(0.59, kMonitorBottom));
                           painter->closePath();
                           // The screen, left open by the even-odd fill.
                           painter->moveTo(P(0.05, 0.056818));
                           painter->lineTo(P(0.95, 0.056818));
                           painter->lineTo(P(0.95, 0.727273));
                           painter->lineTo(P(0.05, 0.727273));
                           painter->closePath();
                       });
}

void YXDiagramShapeDesktop::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    paintNavigatorOutline(painter, [&] { addDesktopOutline(painter, x, y, w, h); });
}

RJRect YXDiagramShapeDesktop::layoutNameRectByPosition(RJRect rect)
{
    if (m_namePosition != RJPosition::Center)
        return YXDiagramShapeFigure::layoutNameRectByPosition(rect);
    const RJRect content = getContentRect();
    // Half the monitor's height replaces half the content height: with content at y 0 and 90 high
    // and a caption 16 high, 35.8 - 8 = 27.8 rounds to 28, where the frame's rule would give 37.
    rect.y =
        static_cast<int>(std::lround(content.y + kMonitorBottom * content.height / 2 - rect.height / 2.0));
    return rect;
}

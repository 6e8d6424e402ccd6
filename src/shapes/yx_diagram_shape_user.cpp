// The user shape in its three forms. Each form's path is built from fractions of the drawing rectangle,
// with the rectangle truncated to whole units first.

#include <libyx/shapes/yx_diagram_shape_user.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <bh/bh_assert.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

namespace
{
double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Head radius of each form, measured on the content rectangle (the caption centres on the head).
double userHeadRadius(double w, double h)
{
    // The smaller of a width share and a height share wins, so the head fits whichever side is
    // tight. At 70 x 120 the two are 14.98 and 15, giving 14.98; the woman's head there is 11.52
    // and the man's about 11.57, both limited by the height.
    return std::min(0.214 * w, h / 8);
}
double womanHeadRadius(double w, double h)
{
    return std::min(0.217 * w, 0.096 * h);
}
double manHeadRadius(double w, double h)
{
    return std::min(0.2666666667 * w, 0.0963855421 * h);
}
} // namespace

YXDiagramShapeUser::YXDiagramShapeUser(int newObjectCode)
    : YXDiagramShapeFigure(YXDiagramObjectType::User, RJSize(30, 50), RJSize(70, 120), true)
{
    switch (newObjectCode)
    {
    case kWomanCode:
        m_shapeStyle = YXDiagramShapeStyle::Version2;
        break;
    case kManCode:
        m_shapeStyle = YXDiagramShapeStyle::Version3;
        break;
    case kUserCode:
        m_shapeStyle = YXDiagramShapeStyle::Version1;
        break;
    default:
        bhAssert(false);
    }
}

YXDiagramShapeUser::~YXDiagramShapeUser() = default;

std::string YXDiagramShapeUser::customSerializeTypeID()
{
    return "YXDiagramShapeUser";
}

std::string YXDiagramShapeUser::obtainDisplayTypeName()
{
    return rjLocalizeString("User");
}

YXProperty YXDiagramShapeUser::obtainShapeStyleProperty()
{
    return YXProperty::ShapeUserStyle;
}

// Negative values also reach the last return and become Version3, so no integer is left without a
// form.
YXDiagramShapeStyle YXDiagramShapeUser::mapShapeStyle(int value)
{
    if (value == 0)
        return YXDiagramShapeStyle::Version1;
    if (value == 1)
        return YXDiagramShapeStyle::Version2;
    return YXDiagramShapeStyle::Version3;
}

RJRect YXDiagramShapeUser::layoutNameRectByPosition(RJRect rect)
{
    // Just the centred caption needs the head; the other positions are laid out by the base class.
    if (m_namePosition != RJPosition::Center)
        return YXDiagramShapeFigure::layoutNameRectByPosition(rect);
    // The radius must come from the same helpers the path builders use, or the caption would leave
    // the head when the proportions change. The default branch covers Version1.
    const RJRect content = getContentRect();
    const double cw = content.width;
    const double ch = content.height;
    double radius = 0.0;
    switch (m_shapeStyle)
    {
    case YXDiagramShapeStyle::Version2:
        radius = womanHeadRadius(cw, ch);
        break;
    case YXDiagramShapeStyle::Version3:
        radius = manHeadRadius(cw, ch);
        break;
    default:
        radius = userHeadRadius(cw, ch);
        break;
    }
    // Only y is replaced; x and the size stay as passed in. For the man at 70 x 120 with content.y
    // 0 and a caption 20 high, 11.57 - 10 = 1.57 rounds to 2.
    rect.y = static_cast<int>(std::lround(content.y + radius - rect.height / 2.0));
    return rect;
}

void YXDiagramShapeUser::addHeadPath(RJPainter* painter, double cx, double top, double r)
{
    painter->saveState();
    addCircleArc(painter, cx, top + r, r, r, 0, 360, 0, true);
    painter->closePath();
    painter->restoreState();
}

// At 70 x 120 the head radius is 14.98 + 3 = 17.98 and the gap f is 3, so the shoulders lie at T =
// 38.96. The torso spans 22 to 48 and ends at M = 83.53, the hands reach the side edges at A =
// 72.98, and the legs run straight down to the bottom.
void YXDiagramShapeUser::addUserPath(RJPainter* painter, int x, int y, int w, int h)
{
    const double X = x;
    const double Y = y;
    const double W = w;
    const double H = h;
    const double r = userHeadRadius(W, H) + 3;
    const double f = std::floor(0.025 * H);
    const double T = Y + 2 * r + f;
    const double L = X + std::ceil(0.303 * W);
    const double R = (x + w) - std::ceil(0.303 * W);
    const double B = y + h;
    // The legs take 45% of the height left below the head and its gap; the torso takes the rest.
    const double M = B - 0.45 * (H - 2 * r - f);
    // h / 2 is an integer division because h is an int, so a height of 121 contributes 60, not
    // 60.5. The floored terms likewise move the hands in whole units.
    const double A = (y + h / 2) + r + std::floor(0.0125 * H) - std::floor(0.05 * H);
    painter->saveState();
    // Torso.
    painter->addLine(L, T, R, T);
    painter->lineTo(R, M);
    painter->lineTo(L, M);
    painter->lineTo(L, T);
    // Arms and legs.
    painter->addLine(L, T, X, A);
    painter->addLine(R, T, x + w, A);
    painter->addLine(L, M, L, B);
    painter->addLine(R, M, R, B);
    // Head.
    const double c = x + w / 2;
    // The start point is the rightmost point of the circle, where the arc at angle 0 begins. The
    // centre c also uses an integer half: a width of 71 puts it at x + 35.
    painter->moveTo(c + r, Y + r);
    addCircleArc(painter, c, Y + r, r, r, 0, 360, 0, true);
    painter->closePath();
    painter->restoreState();
}

// The navigator fills without stroking, so the arms and legs drawn as single lines in addUserPath
// would have no area to show. This form is therefore a larger head over one closed body.
void YXDiagramShapeUser::addUserNavigatorPath(RJPainter* painter, int x, int y, int w, int h)
{
    const double X = x;
    const double Y = y;
    const double W = w;
    const double H = h;
    const double r = std::min(0.4 * W, 0.2 * H);
    painter->saveState();
    const double c = x + w / 2;
    painter->moveTo(c + r, Y + r);
    addCircleArc(painter, c, Y + r, r, r, 0, 360, 0, true);
    painter->closePath();
    // At 70 x 120 the head radius is min(28, 24) = 24, and a quarter of it separates head and
    // body, so T = 54. The body narrows by a = 6 on each side down to K = 94.8, then steps in to b
    // = 20 for the legs.
    const double T = Y + 2 * r + r / 4;
    const double a = std::ceil(0.085 * W);
    const double b = std::ceil(0.285 * W);
    const double K = Y + 0.79 * H;
    painter->addLine(X, T, x + w, T);
    painter->lineTo((x + w) - a, K);
    painter->lineTo((x + w) - b, K);
    painter->lineTo((x + w) - b, y + h);
    painter->lineTo(X + b, y + h);
    painter->lineTo(X + b, K);
    painter->lineTo(X + a, K);
    painter->lineTo(X, T);
    painter->closePath();
    painter->restoreState();
}

// The figure is a separate head plus one closed outline, mirrored about the vertical middle.
// Lengths are shares of W or H, but the angles depend on the ratio H / W, so they are computed
// anew for each drawing.
void YXDiagramShapeUser::addWomanPath(RJPainter* painter, int x, int y, int w, int h)
{
    const double X = x;
    const double Y = y;
    const double W = w;
    const double H = h;
    const double c = X + W / 2;
    const double right = x + w;

    addHeadPath(painter, c, Y, womanHeadRadius(W, H));

    // The dress slopes at k; shoulders, hem corners and hands are arcs tangent to it.
    const double k = 0.544 * H / (0.233 * W);
    const double theta = std::atan(k);
    // The arc angles are whole degrees, cut off rather than rounded. At 70 x 120 k is about 4.00
    // and theta about 75.97 degrees, so a1 is 75 and a2, the angle of the perpendicular, is 14.
    const int a1 = static_cast<int>(degrees(theta));
    const int a2 = static_cast<int>(std::fabs(degrees(std::atan(-1 / k))));
    // A circle that touches both sides of a corner of angle theta at distance t from it has radius
    // t * tan(theta / 2). That gives the shoulder radius q (about 5.17 at 70 x 120) and the hem
    // radius s (about 1.99).
    const double q = (0.221 * H / k) * std::tan(theta / 2);
    const double s = std::tan(theta / 2) * std::fabs(0.143 * W - std::fabs((0.294 * H - 0.713 * H) / k));
    const double ex = 0.143 * W - s;
    const double ey = k * (0.233 * W - ex) + 0.294 * H;
    // Twice hr is the distance across the arm, measured at right angles to the slope, from the
    // inner edge point (ex, ey) to the end of the shoulder arc. Half of it makes the hand's arc
    // span the arm exactly; at 70 x 120 it is about 3.02.
    const double hr = ((ey - 0.221 * H - q * (1 - std::cos(theta))) * std::cos(theta) -
                       (0.233 * W - q * std::sin(theta) - ex) * std::sin(theta)) /
                      2;
    const double phi = std::atan(1 / k);
    const double hx = hr * std::cos(phi);
    const double hy = hr * std::sin(phi);

    const double fw = 0.0833 * W;
    const double fh = 0.0368 * H;
    const double xl = X + 0.283 * W;
    const double xr = right - 0.283 * W;
    const double F = (y + h) - fh;
    const double yd = Y + 0.713 * H;
    const double yw = Y + 0.294 * H;
    const double ys = Y + 0.221 * H;
    const double xs = X + 0.233 * W;
    const double xs2 = right - 0.233 * W;
    const double xh = X + 0.143 * W;
    const double xh2 = right - 0.143 * W;

    // The order of calls is the outline itself: left foot, up the left leg and dress, left hand,
    // shoulders, right hand, down to the right foot and back through the gap between the legs.
    // Moving one call would cross the outline over itself.
    painter->saveState();
    addCircleArc(painter, xl + fw, F, fw, fh, 0, 180, 0, true);
    addCircleArc(painter, xl + fw, yd, fw, fh, 180, 0, 0, false);
    addCircleArc(painter, xl, yd - s, s, s, 90, 0, 0, false);
    addCircleArc(painter, xh, yd - s, s, s, 90, 180 - a1, 0, false);
    painter->lineTo(xl, yw);
    painter->lineTo(xs, yw);
    addCircleArc(painter, X + ex - hx, Y + ey - hy, hr, hr, 0, 180, a2, false);
    addCircleArc(painter, xs, ys + q, q, q, 270 - a1, a1, 0, false);
    addCircleArc(painter, xs2, ys + q, q, q, 270, a1, 0, false);
    addCircleArc(painter, right - ex + hx, Y + ey - hy, hr, hr, 0, 180, -a2, false);
    painter->lineTo(xs2, yw);
    painter->lineTo(xr, yw);
    addCircleArc(painter, xh2, yd - s, s, s, a1 - 90, 180 - a1, 0, false);
    addCircleArc(painter, xr, yd - s, s, s, 90, 0, 0, false);
    addCircleArc(painter, xr - fw, yd, fw, fh, 0, 0, 0, false);
    addCircleArc(painter, xr - fw, F, fw, fh, 0, 180, 0, false);
    // The inner leg edges lie at 0.4496 and 0.5504 of the width, which leaves a gap of about 7
    // units at width 70.
    painter->lineTo(xr - 2 * fw, yd);
    painter->lineTo(c, yd);
    addCircleArc(painter, xl + fw, yd, fw, fh, 0, 0, 0, false);
    painter->closePath();
    painter->restoreState();
}

void YXDiagramShapeUser::addManPath(RJPainter* painter, int x, int y, int w, int h)
{
    const double X = x;
    const double Y = y;
    const double W = w;
    const double H = h;
    const double c = X + W / 2;
    const double right = x + w;

    addHeadPath(painter, c, Y, manHeadRadius(W, H));

    const double a = 0.133333333 * W;
    const double e = 0.048192771 * H;
    const double fw = 0.1 * W;
    // The feet's vertical radius follows the width, not the height.
    const double fh = 0.0361445783 * W;
    // Each leg is 2 * fw wide and the legs are a apart. At width 70 a is 9.33, so the legs run
    // from 16.33 to 30.33 and from 39.67 to 53.67, and the arms fill the outer 9.33 on either
    // side.
    const double xl = X + (W - a) / 2 - fw;
    const double xr = X + (W + a) / 2 + fw;
    const double F = (y + h) - fh;
    const double y1 = Y + 0.301204819 * H;
    // y2 serves both the lower end of the arms and the top of the gap between the legs, and y1 is
    // the armpit height. At height 120 they are about 69.4 and 36.1.
    const double y2 = Y + 0.578313253 * H;
    const double ysh = Y + 0.222891566265 * H + e;

    // Arcs with a sweep of 0 mark corners instead of curves: the one at (xl, y1) with start angle
    // 180 stands for the point xl - fw. As in the woman form, the calls follow the outline in
    // order.
    painter->saveState();
    addCircleArc(painter, xl, F, fw, fh, 0, 180, 0, true);
    addCircleArc(painter, xl, y1, fw, fh, 180, 0, 0, false);
    addCircleArc(painter, X + a / 2, y1, a / 2, e / 2, 0, 0, 0, false);
    addCircleArc(painter, X + a / 2, y2 - e / 2, a / 2, e / 2, 0, 180, 0, false);
    addCircleArc(painter, X + a, ysh, a, e, 180, 90, 0, false);
    addCircleArc(painter, right - a, ysh, a, e, 270, 90, 0, false);
    addCircleArc(painter, right - a / 2, y2 - e / 2, a / 2, e / 2, 0, 180, 0, false);
    addCircleArc(painter, right - a / 2, y1, a / 2, e / 2, 180, 0, 0, false);
    addCircleArc(painter, xr, y1, fw, fh, 0, 0, 0, false);
    addCircleArc(painter, xr, F, fw, fh, 0, 180, 0, false);
    addCircleArc(painter, xr, y2, fw, fh, 180, 0, 0, false);
    addCircleArc(painter, xl, y2, fw, fh, 0, 0, 0, false);
    painter->closePath();
    painter->restoreState();
}

void YXDiagramShapeUser::addFormPath(RJPainter* painter, bool navigator, double x, double y, double w,
                                     double h)
{
    // The casts cut towards zero and treat position and size separately. With x = 10.6 and w =
    // 50.6 the picture ends at 10 + 50 = 60, although the rectangle ends at 61.2.
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const int iw = static_cast<int>(w);
    const int ih = static_cast<int>(h);
    switch (m_shapeStyle)
    {
    case YXDiagramShapeStyle::Version1:
        // The navigator flag matters for this form alone; the other two are closed outlines that
        // can be filled as they are.
        if (navigator)
            addUserNavigatorPath(painter, ix, iy, iw, ih);
        else
            addUserPath(painter, ix, iy, iw, ih);
        break;
    case YXDiagramShapeStyle::Version2:
        addWomanPath(painter, ix, iy, iw, ih);
        break;
    default:
        addManPath(painter, ix, iy, iw, ih);
        break;
    }
}

void YXDiagramShapeUser::paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h)
{
    // The path has to exist before it is filled and stroked. The fill comes first so that it does
    // not cover the inner half of the outline.
    addFormPath(painter, false, x, y, w, h);
    painter->saveState();
    paintDefaultFill(painter, print);
    paintDefaultStroke(painter, print);
    painter->restoreState();
}

void YXDiagramShapeUser::paintNavigator(RJPainter* painter, double x, double y, double w, double h)
{
    addFormPath(painter, true, x, y, w, h);
    painter->saveState();
    paintNavigatorFill(painter);
    painter->restoreState();
}

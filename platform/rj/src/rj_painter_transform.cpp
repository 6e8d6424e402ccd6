/*
 * Composes and applies 2D affine maps, where x' = xx*x + xy*y + x0 and y' = yx*x + yy*y + y0.
 */
#include <rj/rj_painter_transform.h>

#include <cmath>
#include <initializer_list>

// The argument acts first, then this transform. So scaled(2, 2).translated(10, 0) takes x = 1 to 2
// * (1 + 10) = 22, not to 12.
RJPainterTransform RJPainterTransform::after(const RJPainterTransform& o) const
{
    RJPainterTransform r;
    r.xx = xx * o.xx + xy * o.yx;
    r.yx = yx * o.xx + yy * o.yx;
    r.xy = xx * o.xy + xy * o.yy;
    r.yy = yx * o.xy + yy * o.yy;
    r.x0 = xx * o.x0 + xy * o.y0 + x0;
    r.y0 = yx * o.x0 + yy * o.y0 + y0;
    return r;
}

RJPainterTransform RJPainterTransform::translated(double dx, double dy) const
{
    RJPainterTransform t;
    t.x0 = dx;
    t.y0 = dy;
    return after(t);
}

RJPainterTransform RJPainterTransform::scaled(double sx, double sy) const
{
    RJPainterTransform s;
    s.xx = sx;
    s.yy = sy;
    return after(s);
}

RJDoublePoint RJPainterTransform::apply(RJDoublePoint p) const
{
    return RJDoublePoint(xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0);
}

bool RJPainterTransform::isInvertible() const
{
    for (double v : {xx, yx, xy, yy, x0, y0})
        if (!std::isfinite(v))
            return false;
    // The determinant is the area scale, so the limit is absolute: a uniform scale of 1e-7 gives
    // 1e-14 and counts as singular.
    return std::fabs(xx * yy - yx * xy) > 1e-12;
}

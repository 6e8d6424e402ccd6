#pragma once

#include <rj/rj_geometry.h>

/// An affine map x' = xx·x + xy·y + x0, y' = yx·x + yy·y + y0 (the layout of a cairo matrix).
struct RJPainterTransform
{
    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;

    /// This map applied after other: (this ∘ other)(p) = this(other(p)).
    RJPainterTransform after(const RJPainterTransform& other) const;
    /// translate(dx, dy) then this map.
    RJPainterTransform translated(double dx, double dy) const;
    /// scale(sx, sy) then this map.
    RJPainterTransform scaled(double sx, double sy) const;
    RJDoublePoint apply(RJDoublePoint p) const;
    /// Whether every coefficient is finite and the map does not collapse the plane (cairo refuses such a
    /// matrix by failing the whole context).
    bool isInvertible() const;
    friend bool operator==(const RJPainterTransform&, const RJPainterTransform&) = default;
};

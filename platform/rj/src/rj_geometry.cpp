/*
 * Rectangle and point arithmetic for int and double coordinates. The templates hold the shared
 * logic, and the public overloads pass their types on to them. A rectangle covers its left and top
 * edge but not its right and bottom one, and a width or height of zero or less makes it empty.
 * Integer edges are computed wide and narrowed at the end.
 */
#include <rj/rj_geometry.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
// Edges are computed wide (64 bits for int rectangles) and the results saturated back, so rectangles
// near the ends of the int range never overflow.
template <typename T> using Wide = std::conditional_t<std::is_integral_v<T>, long long, T>;
// Clamps for integers and passes floating-point values through unchanged.
template <typename T> T narrow(Wide<T> value)
{
    if constexpr (std::is_integral_v<T>)
        return rjSaturate(value);
    else
        return value;
}
// x is widened before the addition; adding two ints first could overflow.
template <typename R> auto maxX(const R& r)
{
    return Wide<decltype(r.x)>(r.x) + r.width;
}
template <typename R> auto maxY(const R& r)
{
    return Wide<decltype(r.y)>(r.y) + r.height;
}

template <typename R> bool isEmpty(const R& r)
{
    return r.width <= 0 || r.height <= 0;
}

// Smallest rectangle around both. An empty one is ignored wherever it lies, so a union can be
// built up from a default rectangle without pulling in the origin.
template <typename R> R unite(const R& a, const R& b)
{
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    using T = decltype(a.x);
    const Wide<T> x0 = std::min(a.x, b.x);
    const Wide<T> y0 = std::min(a.y, b.y);
    const Wide<T> x1 = std::max(maxX(a), maxX(b));
    const Wide<T> y1 = std::max(maxY(a), maxY(b));
    // The distance can exceed the int range: edges at -2000000000 and 2000000000 are 4000000000
    // apart, and the width is clamped to the int maximum.
    return R(x0, y0, narrow<T>(x1 - x0), narrow<T>(y1 - y0));
}

template <typename R> R intersect(const R& a, const R& b)
{
    if (isEmpty(a) || isEmpty(b))
        return R();
    using T = decltype(a.x);
    const Wide<T> x0 = std::max(a.x, b.x);
    const Wide<T> y0 = std::max(a.y, b.y);
    const Wide<T> x1 = std::min(maxX(a), maxX(b));
    const Wide<T> y1 = std::min(maxY(a), maxY(b));
    // Rectangles that merely touch share no area and give the default rectangle.
    if (x1 <= x0 || y1 <= y0)
        return R();
    return R(narrow<T>(x0), narrow<T>(y0), narrow<T>(x1 - x0), narrow<T>(y1 - y0));
}

template <typename R> bool intersects(const R& a, const R& b)
{
    return !isEmpty(intersect(a, b));
}

// An empty outer rectangle contains nothing. An empty inner one is tested as if its negative sides
// were zero, so a zero-width rectangle on the outer's right edge still counts as contained.
template <typename R> bool contains(const R& outer, const R& inner)
{
    if (isEmpty(outer))
        return false;
    using T = decltype(inner.x);
    const Wide<T> iw = std::max(inner.width, T(0));
    const Wide<T> ih = std::max(inner.height, T(0));
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + iw <= maxX(outer) &&
           inner.y + ih <= maxY(outer);
}

// With x 0 and width 10, the point at 0 is inside and the one at 10 is not, so adjacent rectangles
// do not both claim a point.
template <typename P, typename R> bool pointIn(const P& p, const R& r)
{
    return !isEmpty(r) && p.x >= r.x && p.y >= r.y && p.x < maxX(r) && p.y < maxY(r);
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundHalfAway(double v)
{
    return rjSaturate(std::round(v));
}
} // namespace

bool rjIsEmptyRect(const RJRect& r)
{
    return isEmpty(r);
}
bool rjIsEmptyRect(const RJDoubleRect& r)
{
    return isEmpty(r);
}
RJRect rjUnionRect(const RJRect& a, const RJRect& b)
{
    return unite(a, b);
}
RJDoubleRect rjUnionRect(const RJDoubleRect& a, const RJDoubleRect& b)
{
    return unite(a, b);
}
RJRect rjIntersectionRect(const RJRect& a, const RJRect& b)
{
    return intersect(a, b);
}
RJDoubleRect rjIntersectionRect(const RJDoubleRect& a, const RJDoubleRect& b)
{
    return intersect(a, b);
}
bool rjIntersectsRect(const RJRect& a, const RJRect& b)
{
    return intersects(a, b);
}
bool rjIntersectsRect(const RJDoubleRect& a, const RJDoubleRect& b)
{
    return intersects(a, b);
}
bool rjContainsRect(const RJRect& outer, const RJRect& inner)
{
    return contains(outer, inner);
}
bool rjContainsRect(const RJDoubleRect& outer, const RJDoubleRect& inner)
{
    return contains(outer, inner);
}
bool rjPointInRect(const RJPoint& p, const RJRect& r)
{
    return pointIn(p, r);
}
bool rjPointInRect(const RJDoublePoint& p, const RJDoubleRect& r)
{
    return pointIn(p, r);
}

RJRect rjInflateRect(const RJRect& r, int dx, int dy)
{
    return rjInflateRect(r, dx, dy, dx, dy);
}

// Each side moves outwards by its own amount, so (10, 10, 20, 20) grown by 2, 3, 4, 5 becomes (8,
// 7, 26, 28). Negative amounts shrink, and the size may then become negative, which counts as
// empty.
RJRect rjInflateRect(const RJRect& r, int left, int top, int right, int bottom)
{
    return RJRect(rjSubtractSaturated(r.x, left), rjSubtractSaturated(r.y, top),
                  rjSaturate(static_cast<long long>(r.width) + left + right),
                  rjSaturate(static_cast<long long>(r.height) + top + bottom));
}

RJDoubleRect rjInflateDoubleRect(const RJDoubleRect& r, double dx, double dy)
{
    return RJDoubleRect(r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy);
}

RJRect rjOffsetRect(const RJRect& r, int dx, int dy)
{
    // The size stays the same even when the position is clamped.
    return RJRect(rjAddSaturated(r.x, dx), rjAddSaturated(r.y, dy), r.width, r.height);
}

RJRect rjRoundRect(const RJDoubleRect& r)
{
    // Round the sides, not the size, so adjacent rectangles stay adjacent.
    const int x0 = roundHalfAway(r.x);
    const int y0 = roundHalfAway(r.y);
    // With x 0.4 and width 1.2 the right side 1.6 rounds to 2, which is also where a neighbour
    // starting at 1.6 begins. Rounding the width to 1 would leave a gap.
    const int x1 = roundHalfAway(r.x + r.width);
    const int y1 = roundHalfAway(r.y + r.height);
    return RJRect(x0, y0, rjSubtractSaturated(x1, x0), rjSubtractSaturated(y1, y0));
}

RJPoint rjRoundPoint(const RJDoublePoint& p)
{
    return RJPoint(roundHalfAway(p.x), roundHalfAway(p.y));
}

#include <rj/rj_geometry.h>

#include <algorithm>
#include <cmath>

namespace
{
template <typename R> bool isEmpty(const R& r)
{
    return r.width <= 0 || r.height <= 0;
}

template <typename R> R unite(const R& a, const R& b)
{
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    const auto x0 = std::min(a.x, b.x);
    const auto y0 = std::min(a.y, b.y);
    const auto x1 = std::max(a.x + a.width, b.x + b.width);
    const auto y1 = std::max(a.y + a.height, b.y + b.height);
    return R(x0, y0, x1 - x0, y1 - y0);
}

template <typename R> R intersect(const R& a, const R& b)
{
    if (isEmpty(a) || isEmpty(b))
        return R();
    const auto x0 = std::max(a.x, b.x);
    const auto y0 = std::max(a.y, b.y);
    const auto x1 = std::min(a.x + a.width, b.x + b.width);
    const auto y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0)
        return R();
    return R(x0, y0, x1 - x0, y1 - y0);
}

template <typename R> bool intersects(const R& a, const R& b)
{
    return !isEmpty(intersect(a, b));
}

template <typename R> bool contains(const R& outer, const R& inner)
{
    if (isEmpty(outer))
        return false;
    const auto iw = std::max(inner.width, decltype(inner.width)(0));
    const auto ih = std::max(inner.height, decltype(inner.height)(0));
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + iw <= outer.x + outer.width &&
           inner.y + ih <= outer.y + outer.height;
}

template <typename P, typename R> bool pointIn(const P& p, const R& r)
{
    return !isEmpty(r) && p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

int roundHalfAway(double v)
{
    return static_cast<int>(std::lround(v));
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
    return RJRect(r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy);
}

RJRect rjInflateRect(const RJRect& r, int left, int top, int right, int bottom)
{
    return RJRect(r.x - left, r.y - top, r.width + left + right, r.height + top + bottom);
}

RJDoubleRect rjInflateDoubleRect(const RJDoubleRect& r, double dx, double dy)
{
    return RJDoubleRect(r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy);
}

RJRect rjOffsetRect(const RJRect& r, int dx, int dy)
{
    return RJRect(r.x + dx, r.y + dy, r.width, r.height);
}

RJRect rjRoundRect(const RJDoubleRect& r)
{
    // Round the sides, not the size, so adjacent rectangles stay adjacent.
    const int x0 = roundHalfAway(r.x);
    const int y0 = roundHalfAway(r.y);
    const int x1 = roundHalfAway(r.x + r.width);
    const int y1 = roundHalfAway(r.y + r.height);
    return RJRect(x0, y0, x1 - x0, y1 - y0);
}

RJPoint rjRoundPoint(const RJDoublePoint& p)
{
    return RJPoint(roundHalfAway(p.x), roundHalfAway(p.y));
}

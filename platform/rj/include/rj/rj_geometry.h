#pragma once

#include <climits>
#include <compare>

/// Geometry values of the view framework.
///
/// Axes: x grows to the right, y grows downwards. Units are diagram points (1/72 inch).
/// Edge rule of integer rectangles: RJRect(x, y, width, height) holds the points with
/// x <= px < x + width and y <= py < y + height. A rectangle whose width or height is <= 0 is empty and
/// holds no point. Double rectangles follow the same rule with doubles.
/// All values are plain copyable structs with exact (member-wise) equality and a lexicographic order
/// (so they can key std::set / std::map); operations are free functions.

struct RJPoint
{
    int x = 0;
    int y = 0;

    constexpr RJPoint() = default;
    constexpr RJPoint(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(const RJPoint&, const RJPoint&) = default;
    friend constexpr auto operator<=>(const RJPoint&, const RJPoint&) = default;
};

struct RJSize
{
    int width = 0;
    int height = 0;

    constexpr RJSize() = default;
    constexpr RJSize(int w, int h) : width(w), height(h) {}
    friend constexpr bool operator==(const RJSize&, const RJSize&) = default;
    friend constexpr auto operator<=>(const RJSize&, const RJSize&) = default;
};

struct RJRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RJRect() = default;
    constexpr RJRect(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}
    constexpr RJRect(RJPoint origin, RJSize size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height)
    {
    }
    constexpr RJPoint getOrigin() const { return {x, y}; }
    constexpr RJSize getSize() const { return {width, height}; }
    friend constexpr bool operator==(const RJRect&, const RJRect&) = default;
    /// Lexicographic over x, y, width, height: orders obstacle sets.
    friend constexpr auto operator<=>(const RJRect&, const RJRect&) = default;
};

struct RJDoublePoint
{
    double x = 0.0;
    double y = 0.0;

    constexpr RJDoublePoint() = default;
    constexpr RJDoublePoint(double px, double py) : x(px), y(py) {}
    /// Widening from the integer form.
    constexpr RJDoublePoint(const RJPoint& p) : x(p.x), y(p.y) {}
    friend constexpr bool operator==(const RJDoublePoint&, const RJDoublePoint&) = default;
    friend constexpr auto operator<=>(const RJDoublePoint&, const RJDoublePoint&) = default;
};

struct RJDoubleSize
{
    double width = 0.0;
    double height = 0.0;

    constexpr RJDoubleSize() = default;
    constexpr RJDoubleSize(double w, double h) : width(w), height(h) {}
    constexpr RJDoubleSize(const RJSize& s) : width(s.width), height(s.height) {}
    friend constexpr bool operator==(const RJDoubleSize&, const RJDoubleSize&) = default;
    friend constexpr auto operator<=>(const RJDoubleSize&, const RJDoubleSize&) = default;
};

struct RJDoubleRect
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    constexpr RJDoubleRect() = default;
    constexpr RJDoubleRect(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}
    constexpr RJDoubleRect(const RJRect& r) : x(r.x), y(r.y), width(r.width), height(r.height) {}
    constexpr RJDoublePoint getOrigin() const { return {x, y}; }
    constexpr RJDoubleSize getSize() const { return {width, height}; }
    friend constexpr bool operator==(const RJDoubleRect&, const RJDoubleRect&) = default;
    friend constexpr auto operator<=>(const RJDoubleRect&, const RJDoubleRect&) = default;
};

/// A point in the pixel space of a control (before zoom and origin are undone). A distinct type so that
/// control-space and diagram-space values are not mixed by accident; convert through RJControl.
struct RJControlPoint
{
    int x = 0;
    int y = 0;

    constexpr RJControlPoint() = default;
    constexpr RJControlPoint(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(const RJControlPoint&, const RJControlPoint&) = default;
    friend constexpr auto operator<=>(const RJControlPoint&, const RJControlPoint&) = default;
};

/// A rectangle in the pixel space of a control; same edge rule as RJRect.
struct RJControlRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RJControlRect() = default;
    constexpr RJControlRect(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}
    friend constexpr bool operator==(const RJControlRect&, const RJControlRect&) = default;
    friend constexpr auto operator<=>(const RJControlRect&, const RJControlRect&) = default;
};

/// Space kept free inside an object's rectangle; the constructor takes top, bottom, left, right.
struct RJPadding
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    constexpr RJPadding() = default;
    constexpr RJPadding(int t, int b, int l, int r) : top(t), bottom(b), left(l), right(r) {}
    friend constexpr bool operator==(const RJPadding&, const RJPadding&) = default;
};

/// A segment from start to end (integer points); ordered by start, then end.
struct RJLine
{
    RJPoint start;
    RJPoint end;

    constexpr RJLine() = default;
    constexpr RJLine(RJPoint s, RJPoint e) : start(s), end(e) {}
    friend constexpr bool operator==(const RJLine&, const RJLine&) = default;
    friend constexpr auto operator<=>(const RJLine&, const RJLine&) = default;
};

// Constructors as functions.
constexpr RJPoint rjMakePoint(int x, int y)
{
    return {x, y};
}
constexpr RJSize rjMakeSize(int width, int height)
{
    return {width, height};
}
constexpr RJRect rjMakeRect(int x, int y, int width, int height)
{
    return {x, y, width, height};
}

// Integer coordinate arithmetic saturates at the int range instead of overflowing: rectangles and origins
// read from files or given by a host may lie near its ends.
constexpr int rjSaturate(long long value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
/// A double as an int, saturated at the int range; NaN gives 0. The fraction is cut towards zero.
constexpr int rjSaturate(double value)
{
    return !(value == value)                      ? 0
           : value >= static_cast<double>(INT_MAX) ? INT_MAX
           : value <= static_cast<double>(INT_MIN) ? INT_MIN
                                                    : static_cast<int>(value);
}
constexpr int rjAddSaturated(int a, int b)
{
    return rjSaturate(static_cast<long long>(a) + b);
}
constexpr int rjSubtractSaturated(int a, int b)
{
    return rjSaturate(static_cast<long long>(a) - b);
}

/// The largest coordinate or side a stored rectangle keeps when it is read back (from a file, a paste,
/// an undo snapshot); larger values are clamped to it.
inline constexpr int kRJMaxStoredCoordinate = 1000000000;

// Accessors: min = x (y), max = x + width (y + height, saturated), mid = x + width / 2 (integer division
// truncates towards zero).
constexpr int rjMinX(const RJRect& r)
{
    return r.x;
}
constexpr int rjMinY(const RJRect& r)
{
    return r.y;
}
constexpr int rjMaxX(const RJRect& r)
{
    return rjAddSaturated(r.x, r.width);
}
constexpr int rjMaxY(const RJRect& r)
{
    return rjAddSaturated(r.y, r.height);
}
constexpr int rjMidX(const RJRect& r)
{
    return rjAddSaturated(r.x, r.width / 2);
}
constexpr int rjMidY(const RJRect& r)
{
    return rjAddSaturated(r.y, r.height / 2);
}
constexpr int rjWidth(const RJRect& r)
{
    return r.width;
}
constexpr int rjHeight(const RJRect& r)
{
    return r.height;
}
constexpr double rjMinX(const RJDoubleRect& r)
{
    return r.x;
}
constexpr double rjMinY(const RJDoubleRect& r)
{
    return r.y;
}
constexpr double rjMaxX(const RJDoubleRect& r)
{
    return r.x + r.width;
}
constexpr double rjMaxY(const RJDoubleRect& r)
{
    return r.y + r.height;
}
constexpr double rjMidX(const RJDoubleRect& r)
{
    return r.x + r.width / 2.0;
}
constexpr double rjMidY(const RJDoubleRect& r)
{
    return r.y + r.height / 2.0;
}
constexpr double rjWidth(const RJDoubleRect& r)
{
    return r.width;
}
constexpr double rjHeight(const RJDoubleRect& r)
{
    return r.height;
}

/// True when the width or the height is <= 0.
bool rjIsEmptyRect(const RJRect& r);
bool rjIsEmptyRect(const RJDoubleRect& r);

/// The smallest rectangle holding both. An empty operand is ignored: the other one is returned (so two
/// empty operands give b).
RJRect rjUnionRect(const RJRect& a, const RJRect& b);
RJDoubleRect rjUnionRect(const RJDoubleRect& a, const RJDoubleRect& b);

/// The common part; RJRect() (0, 0, 0, 0) when the two share no point (also when one is empty).
RJRect rjIntersectionRect(const RJRect& a, const RJRect& b);
RJDoubleRect rjIntersectionRect(const RJDoubleRect& a, const RJDoubleRect& b);

/// True when the two share at least one point (never for an empty operand; touching edges do not count).
bool rjIntersectsRect(const RJRect& a, const RJRect& b);
bool rjIntersectsRect(const RJDoubleRect& a, const RJDoubleRect& b);

/// True when outer is not empty and every edge of inner lies inside or on outer's edges. An empty inner
/// (e.g. a zero-size rectangle at a point) counts when its position lies within those bounds.
bool rjContainsRect(const RJRect& outer, const RJRect& inner);
bool rjContainsRect(const RJDoubleRect& outer, const RJDoubleRect& inner);

/// True when the point lies in the rectangle by the edge rule (the right and bottom edges are outside).
bool rjPointInRect(const RJPoint& p, const RJRect& r);
bool rjPointInRect(const RJDoublePoint& p, const RJDoubleRect& r);

/// Grown by dx on the left and on the right, by dy on the top and on the bottom (negative values shrink):
/// (x - dx, y - dy, width + 2dx, height + 2dy). The result may be empty.
RJRect rjInflateRect(const RJRect& r, int dx, int dy);
/// Grown by each side's own amount.
RJRect rjInflateRect(const RJRect& r, int left, int top, int right, int bottom);
RJDoubleRect rjInflateDoubleRect(const RJDoubleRect& r, double dx, double dy);

/// Moved by (dx, dy).
RJRect rjOffsetRect(const RJRect& r, int dx, int dy);

/// The rectangle with its four sides rounded to the nearest integer (half away from zero).
RJRect rjRoundRect(const RJDoubleRect& r);
/// Each coordinate rounded half away from zero.
RJPoint rjRoundPoint(const RJDoublePoint& p);

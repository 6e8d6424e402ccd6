// Geometry and grid helpers of libyx_tools: colours, positions and directions, distances, segment and
// rectangle tests, grid snapping and the maximum rectangle.

#include <libyx/geometry/libyx_tools.h>

#include <bh/bh_assert.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
// An absolute tolerance, applied to coordinates in yxIsPointOnSegment and to a cross product in
// yxObtainOrientation.
constexpr double kDoubleTolerance = 1e-6;

// One coordinate snapped by magnitude; 64-bit so that the magnitude of INT_MIN is representable.
int snapCoordinate(int coordinate, int cube, bool roundDown)
{
    const int64_t magnitude = std::llabs(static_cast<int64_t>(coordinate));
    const int64_t quotient = magnitude / cube;
    const int64_t remainder = magnitude - quotient * cube;
    // Truncating the magnitude means that rounding down goes towards zero. With a cube of 10, -17
    // becomes -10 when roundDown is set; otherwise its remainder 7 is at least 5 and it becomes
    // -20.
    int64_t snapped = quotient * cube;
    // A zero remainder is already on the grid; without this test a cube side of 1 (half = 0) would
    // push every aligned coordinate one cell outwards.
    if (!roundDown && remainder > 0 && remainder >= cube / 2)
    {
        snapped = (quotient + 1) * cube;
    }
    return static_cast<int>(coordinate < 0 ? -snapped : snapped);
}
} // namespace

RJColor yxAdjustColorLightness(RJColor color, double delta)
{
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
    rjColorToHSL(color, hue, saturation, lightness);
    // The sum is passed on without clamping. Alpha is taken from the original colour, because the
    // HSL values do not carry it.
    return rjHSLToColor(hue, saturation, lightness + delta, color.a);
}

double yxObtainColorLightness(RJColor color)
{
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
    rjColorToHSL(color, hue, saturation, lightness);
    return lightness;
}

RJColor yxSetColorLightness(RJColor color, double lightness)
{
    double hue = 0.0;
    double saturation = 0.0;
    double current = 0.0;
    rjColorToHSL(color, hue, saturation, current);
    return rjHSLToColor(hue, saturation, lightness, color.a);
}

// Weighted sum of the channels, cut to a whole number: green 255 alone gives 149.685 and returns
// 149. Each fma rounds once, so changing the order of the terms can alter the last bit and,
// through the floor, the result.
int yxObtainColorBrightness(RJColor color)
{
    double sum = color.g * 0.587;
    sum = std::fma(color.r, 0.299, sum);
    sum = std::fma(color.b, 0.114, sum);
    return static_cast<int>(std::floor(sum));
}

YXPosition yxObtainOppositePosition(YXPosition position)
{
    return yxOppositePosition(position);
}

// Coinciding points and slanted segments both give Unknown, so a known axis implies a segment of
// non-zero length.
YXAxis yxObtainSegmentAxis(RJPoint a, RJPoint b)
{
    if (a.y == b.y && a.x != b.x)
    {
        return YXAxis::Horizontal;
    }
    if (a.x == b.x && a.y != b.y)
    {
        return YXAxis::Vertical;
    }
    return YXAxis::Unknown;
}

YXAxis yxObtainAxisOfDirection(YXDirection direction)
{
    switch (direction)
    {
    case YXDirection::Left:
    case YXDirection::Right:
        return YXAxis::Horizontal;
    case YXDirection::Up:
    case YXDirection::Down:
        return YXAxis::Vertical;
    case YXDirection::None:
        break;
    }
    return YXAxis::Unknown;
}

// Compares the first and last points and ignores those between. From (0,0) through (50,5) to
// (10,30) the spans are 10 and 30, which gives Vertical. Equal spans, including a single point,
// give Horizontal.
YXAxis yxObtainAxisOfPoints(const std::vector<RJPoint>& points)
{
    bhAssert(!points.empty());
    // Widening the first operand makes the subtraction 64-bit, so distant coordinates cannot
    // overflow.
    const int64_t dx = std::llabs(static_cast<int64_t>(points.back().x) - points.front().x);
    const int64_t dy = std::llabs(static_cast<int64_t>(points.back().y) - points.front().y);
    return dx < dy ? YXAxis::Vertical : YXAxis::Horizontal;
}

// Picks the axis with the larger distance, so slanted pairs get a direction too. Ties count as
// horizontal, and identical points give Right towards b and its reverse towards a.
void yxObtainDirectionsBetweenPoints(RJPoint a, RJPoint b, YXDirection& towardsB, YXDirection& towardsA)
{
    const int64_t dx = std::llabs(static_cast<int64_t>(a.x) - b.x);
    const int64_t dy = std::llabs(static_cast<int64_t>(a.y) - b.y);
    if (dx < dy)
    {
        towardsB = a.y > b.y ? YXDirection::Up : YXDirection::Down;
    }
    else
    {
        towardsB = a.x > b.x ? YXDirection::Left : YXDirection::Right;
    }
    towardsA = yxObtainReverseDirection(towardsB);
}

// Stricter than yxObtainDirectionsBetweenPoints: a slanted pair or identical points give None.
// Down means increasing y.
YXDirection yxObtainDirectionOfPoints(RJPoint a, RJPoint b)
{
    if (a.x == b.x)
    {
        if (a.y < b.y)
        {
            return YXDirection::Down;
        }
        if (a.y > b.y)
        {
            return YXDirection::Up;
        }
    }
    else if (a.y == b.y)
    {
        return a.x < b.x ? YXDirection::Right : YXDirection::Left;
    }
    return YXDirection::None;
}

YXDirection yxObtainRectSideDirection(RJPoint p, RJRect r)
{
    // Leaves early because the slope below divides by the width.
    if (r.width == 0 || r.height == 0)
    {
        return YXDirection::None;
    }
    const double w = r.width;
    const double h = r.height;
    const double dx = (static_cast<double>(p.x) - r.x) - w / 2.0;
    const double dy = (static_cast<double>(p.y) - r.y) - h / 2.0;
    // Scaling dx by the aspect ratio makes the rectangle's diagonals the borders between the
    // sides. In a 200 x 100 rectangle at the origin, the point (150,80) has offsets 50 and 30; 0.5
    // * 50 is 25, less than 30, so the answer is Down. Points on a diagonal go to the left or
    // right side, and the centre goes to Right.
    if ((h / w) * std::fabs(dx) >= std::fabs(dy))
    {
        return dx >= 0.0 ? YXDirection::Right : YXDirection::Left;
    }
    return dy >= 0.0 ? YXDirection::Down : YXDirection::Up;
}

double yxObtainDistance(RJPoint a, RJPoint b)
{
    return yxObtainDistance(a.x, a.y, b.x, b.y);
}

double yxObtainDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double yxObtainDistance(RJPoint a, double x, double y)
{
    return yxObtainDistance(a.x, a.y, x, y);
}

int yxObtainManhattanDistance(RJPoint a, RJPoint b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

double yxObtainManhattanDistance(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) + std::fabs(y1 - y2);
}

double yxObtainManhattanDistance(RJPoint a, double x, double y)
{
    return yxObtainManhattanDistance(a.x, a.y, x, y);
}

RJDoublePoint yxScaleDoublePoint(double x, double y, double factor)
{
    return {x * factor, y * factor};
}

// The borders count as inside, unlike in yxIsPointInsideRect, where a point on an edge is rejected
// and a rectangle of zero width or height holds no point.
bool yxIsPointInRect(RJPoint p, RJRect r)
{
    return rjMinX(r) <= p.x && p.x <= rjMaxX(r) && rjMinY(r) <= p.y && p.y <= rjMaxY(r);
}

bool yxIsPointInsideRect(RJPoint p, RJRect r)
{
    return rjMinX(r) < p.x && p.x < rjMaxX(r) && rjMinY(r) < p.y && p.y < rjMaxY(r);
}

// Tests whether r lies in the bounding box of p and q, which decides the question only when the
// three are collinear. For (0,0) to (10,10) the point (2,8) passes, so callers check the
// orientation first, as yxIsSegmentsIntersecting does.
bool yxIsPointOnSegment(RJPoint p, RJPoint q, RJPoint r)
{
    return r.x <= std::max(p.x, q.x) && r.x >= std::min(p.x, q.x) && r.y <= std::max(p.y, q.y) &&
           r.y >= std::min(p.y, q.y);
}

bool yxIsPointOnSegment(RJDoublePoint p, RJDoublePoint q, RJDoublePoint r)
{
    return r.x <= std::max(p.x, q.x) + kDoubleTolerance && r.x >= std::min(p.x, q.x) - kDoubleTolerance &&
           r.y <= std::max(p.y, q.y) + kDoubleTolerance && r.y >= std::min(p.y, q.y) - kDoubleTolerance;
}

// Returns 0 for collinear points and 1 or 2 for the two turning senses, from the sign of a cross
// product. For (0,0), (10,0), (10,10) it is -100, giving 2, which is clockwise on a screen whose y
// grows downwards.
int yxObtainOrientation(RJPoint p, RJPoint q, RJPoint r)
{
    // 64-bit products: coordinates of a large diagram would overflow 32 bits when multiplied.
    const int64_t v = (static_cast<int64_t>(q.y) - p.y) * (static_cast<int64_t>(r.x) - q.x) -
                      (static_cast<int64_t>(q.x) - p.x) * (static_cast<int64_t>(r.y) - q.y);
    if (v == 0)
    {
        return 0;
    }
    return v > 0 ? 1 : 2;
}

int yxObtainOrientation(RJDoublePoint p, RJDoublePoint q, RJDoublePoint r)
{
    const double v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    // The tolerance applies to a product of two lengths, so the offset it forgives shrinks as the
    // points move apart.
    if (std::fabs(v) <= kDoubleTolerance)
    {
        return 0;
    }
    return v > kDoubleTolerance ? 1 : 2;
}

// Needs ascending input for the binary search. Among duplicates it returns the first index, and
// for a missing value -1.
int yxFindSortedIndex(const std::vector<int>& sorted, int value)
{
    auto it = std::lower_bound(sorted.begin(), sorted.end(), value);
    if (it == sorted.end() || *it != value)
    {
        return -1;
    }
    return static_cast<int>(it - sorted.begin());
}

// Strict comparisons, so rectangles that merely share an edge or a corner do not overlap.
bool yxIsRectsOverlapping(RJRect a, RJRect b)
{
    return rjMaxX(a) > rjMinX(b) && rjMaxX(b) > rjMinX(a) && rjMaxY(a) > rjMinY(b) && rjMaxY(b) > rjMinY(a);
}

bool yxIsSegmentsIntersecting(RJPoint p1, RJPoint q1, RJPoint p2, RJPoint q2)
{
    const int o1 = yxObtainOrientation(p1, q1, p2);
    const int o2 = yxObtainOrientation(p1, q1, q2);
    const int o3 = yxObtainOrientation(p2, q2, p1);
    const int o4 = yxObtainOrientation(p2, q2, q1);
    // The ends of each segment lie on different sides of the other one, or one of them lies on its
    // line.
    if (o1 != o2 && o3 != o4)
    {
        return true;
    }
    // Handles collinear segments, where the orientations are equal. For (0,0)-(10,0) and
    // (5,0)-(15,0) all four are 0, and (5,0) lies within the first segment, so they intersect.
    return (o1 == 0 && yxIsPointOnSegment(p1, q1, p2)) || (o2 == 0 && yxIsPointOnSegment(p1, q1, q2)) ||
           (o3 == 0 && yxIsPointOnSegment(p2, q2, p1)) || (o4 == 0 && yxIsPointOnSegment(p2, q2, q1));
}

// Takes both ends of one segment and then both ends of the other, unlike the p1, q1, p2, q2 order
// of yxIsSegmentsIntersecting. When it returns false, hit is left untouched.
bool yxObtainSegmentsIntersection(RJPoint p1, RJPoint p2, RJPoint q1, RJPoint q2, RJPoint& hit)
{
    const RJPoint d1(p2.x - p1.x, p2.y - p1.y);
    const RJPoint d2(q2.x - q1.x, q2.y - q1.y);
    const RJPoint w(p1.x - q1.x, p1.y - q1.y);
    const int64_t den = static_cast<int64_t>(d1.x) * d2.y - static_cast<int64_t>(d1.y) * d2.x;
    // Zero for parallel segments, including collinear ones that overlap, and for a segment of zero
    // length: there is no single crossing point to report.
    if (den == 0)
    {
        return false;
    }
    // s and u are the positions of the crossing along the two segments, from 0 at the start to 1
    // at the end. For (0,0)-(10,10) and (0,10)-(10,0), den is -200 and s is -100 / -200 = 0.5, so
    // hit is (5,5).
    const double s =
        static_cast<double>(static_cast<int64_t>(w.y) * d2.x - static_cast<int64_t>(w.x) * d2.y) / den;
    const double u =
        static_cast<double>(static_cast<int64_t>(w.y) * d1.x - static_cast<int64_t>(w.x) * d1.y) / den;
    if (s < 0.0 || s > 1.0 || u < 0.0 || u > 1.0)
    {
        return false;
    }
    hit =
        RJPoint(static_cast<int>(std::round(p1.x + s * d1.x)), static_cast<int>(std::round(p1.y + s * d1.y)));
    return true;
}

// Axis-parallel segments must pass through the interior, so one running along a border does not
// cross. Two equal points take the horizontal branch and count when strictly inside. Slanted
// segments are reported as crossing without being measured against r.
bool yxIsSegmentCrossingRect(RJPoint a, RJPoint b, RJRect r)
{
    if (a.x == b.x && a.y != b.y)
    {
        return rjMinX(r) < a.x && a.x < rjMaxX(r) && std::max(a.y, b.y) > rjMinY(r) &&
               std::min(a.y, b.y) < rjMaxY(r);
    }
    if (a.y == b.y)
    {
        return rjMinY(r) < a.y && a.y < rjMaxY(r) && std::max(a.x, b.x) > rjMinX(r) &&
               std::min(a.x, b.x) < rjMaxX(r);
    }
    return true;
}

namespace
{
// The first of the edges left, right, top, bottom of r that the segment from -> to meets.
bool intersectRectEdges(RJPoint from, RJPoint to, RJRect r, RJPoint& hit)
{
    const RJPoint topLeft(rjMinX(r), rjMinY(r));
    const RJPoint topRight(rjMaxX(r), rjMinY(r));
    const RJPoint bottomLeft(rjMinX(r), rjMaxY(r));
    const RJPoint bottomRight(rjMaxX(r), rjMaxY(r));
    // Evaluation stops at the first edge met, so at a corner the left or right edge supplies the
    // hit.
    return yxObtainSegmentsIntersection(from, to, topLeft, bottomLeft, hit) ||
           yxObtainSegmentsIntersection(from, to, topRight, bottomRight, hit) ||
           yxObtainSegmentsIntersection(from, to, topLeft, topRight, hit) ||
           yxObtainSegmentsIntersection(from, to, bottomLeft, bottomRight, hit);
}
} // namespace

// Moves onA and onB to where the line between the centres meets the borders. For 20 x 20
// rectangles at (0,0) and (100,0), the centres (10,10) and (110,10) give (20,10) and (100,10).
// Overlapping rectangles return true with both points unchanged.
bool yxReroutePointsByRects(RJRect a, RJRect b, RJPoint& onA, RJPoint& onB)
{
    if (yxIsRectsOverlapping(a, b))
    {
        return true;
    }
    const RJPoint centreA(a.x + a.width / 2, a.y + a.height / 2);
    const RJPoint centreB(b.x + b.width / 2, b.y + b.height / 2);
    intersectRectEdges(centreA, centreB, a, onA);
    return intersectRectEdges(centreA, centreB, b, onB);
}

// Cuts other out of info so that a rectangle remains beside it. Nothing is cut unless other lies
// within info, and a default rectangle is returned when other covers info entirely.
RJRect yxAdjustInfoRectByRect(RJRect info, RJRect other, YXPosition position)
{
    if (rjContainsRect(other, info))
    {
        return RJRect();
    }
    if (!rjContainsRect(info, other))
    {
        return info;
    }
    int left = rjMinX(info);
    int right = rjMaxX(info);
    int top = rjMinY(info);
    int bottom = rjMaxY(info);
    const bool sharesLeft = rjMinX(other) == rjMinX(info);
    const bool sharesRight = rjMaxX(other) == rjMaxX(info);
    const bool sharesTop = rjMinY(other) == rjMinY(info);
    const bool sharesBottom = rjMaxY(other) == rjMaxY(info);
    // If other touches one side, the remainder starts at its far edge. For info of 100 x 100 at
    // the origin and other of 30 x 100 there, left becomes 30; top and bottom are both shared, so
    // the height stays and 70 x 100 remains.
    if (sharesLeft && !sharesRight)
    {
        left = rjMaxX(other);
    }
    if (sharesRight && !sharesLeft)
    {
        right = rjMinX(other);
    }
    if (sharesTop && !sharesBottom)
    {
        top = rjMaxY(other);
    }
    if (sharesBottom && !sharesTop)
    {
        bottom = rjMinY(other);
    }
    // With a gap on both sides, position selects the part to keep. If info spans 0 to 100 and
    // other 40 to 60, a left column position keeps 0 to 40 and a right column one 60 to 100; other
    // positions leave this axis uncut.
    if (!sharesLeft && !sharesRight)
    {
        if (yxLeftColumnPositions.count(position) != 0)
        {
            right = rjMinX(other);
        }
        else if (yxRightColumnPositions.count(position) != 0)
        {
            left = rjMaxX(other);
        }
    }
    if (!sharesTop && !sharesBottom)
    {
        if (yxTopRowPositions.count(position) != 0)
        {
            bottom = rjMinY(other);
        }
        else if (yxBottomRowPositions.count(position) != 0)
        {
            top = rjMaxY(other);
        }
    }
    return RJRect(left, top, right - left, bottom - top);
}

RJPoint yxSnapPointToGrid(RJPoint point, RJSize gridCubeSize, bool roundDown)
{
    // snapCoordinate divides by these sides.
    bhAssert(gridCubeSize.width > 0);
    bhAssert(gridCubeSize.height > 0);
    return RJPoint(snapCoordinate(point.x, gridCubeSize.width, roundDown),
                   snapCoordinate(point.y, gridCubeSize.height, roundDown));
}

RJRect yxAdjustRectByMaximumRect(RJRect rect, RJRect maximumRect, int mode)
{
    const RJRect& m = maximumRect;
    if (mode == 1)
    {
        // Both ends are clamped to the same range, so a rectangle wholly outside collapses onto
        // the nearest edge: 120 to 140 against a maximum of 0 to 100 gives x 100 and width 0.
        const int left = std::min(std::max(rjMinX(rect), rjMinX(m)), rjMaxX(m));
        const int top = std::min(std::max(rjMinY(rect), rjMinY(m)), rjMaxY(m));
        const int right = std::min(std::max(rjMaxX(rect), rjMinX(m)), rjMaxX(m));
        const int bottom = std::min(std::max(rjMaxY(rect), rjMinY(m)), rjMaxY(m));
        return RJRect(left, top, right - left, bottom - top);
    }
    bhAssert(mode == 0);
    // The size has to be reduced before the position is worked out. With the width no larger than
    // that of m, rjMaxX(m) - width is not left of m.x, and both limits can hold: a width of 20 at
    // 90 within 0 to 100 moves to 80.
    const int width = std::min(m.width, rect.width);
    const int height = std::min(m.height, rect.height);
    const int x = std::min(rjMaxX(m) - width, std::max(rect.x, m.x));
    const int y = std::min(rjMaxY(m) - height, std::max(rect.y, m.y));
    return RJRect(x, y, width, height);
}

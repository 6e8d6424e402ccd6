// YXDiagramLine: the area that reacts to the mouse (one band polygon per segment), the repaint area, the
// painted path (trimmed by the offsets), where the name sits and how it gives way to the end objects, and
// painting on screen, highlighted, in black and white and on paper.

#include <libyx/lines/yx_diagram_line.h>

#include <rj/rj_layout_helper.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <libyx/yx_host_types.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
constexpr double kHighlightExtra = 6.0;
constexpr double kRepaintFactor = 4.6;
constexpr int kCornerWidening = 20;
constexpr int kDebugAreaSide = 5000;
constexpr double kDebugNodeRadius = 3.0;

double dot(RJDoublePoint a, RJDoublePoint b)
{
    return a.x * b.x + a.y * b.y;
}

RJDoublePoint minus(RJDoublePoint a, RJDoublePoint b)
{
    return {a.x - b.x, a.y - b.y};
}

// Builds one four-corner band per segment, together with the bounds of all bands and the path
// length. Empty input clears the bands and the length but leaves lo and hi as the caller passed
// them. A single point yields no band, and lo and hi both equal that point.
template <typename Point>
void buildSegmentRects(const std::vector<Point>& points, double halfWidth,
                       std::vector<YXDiagramLine::SegmentBand>& rects, RJDoublePoint& lo, RJDoublePoint& hi,
                       double& total)
{
    rects.clear();
    total = 0.0;
    if (points.empty())
        return;
    lo = RJDoublePoint(points.front());
    hi = RJDoublePoint(points.back());
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const RJDoublePoint a(points[i]);
        const RJDoublePoint b(points[i + 1]);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        YXDiagramLine::SegmentBand polygon;
        if (length > 0.0)
        {
            // The segment's unit normal scaled to halfWidth. For (0,0) to (10,0) with halfWidth 7
            // it is (0,7), which gives the corners (0,7), (10,7), (10,-7), (0,-7). Corners run
            // around the outline, so neighbouring edges are perpendicular, and ptInLineSegment
            // depends on that.
            const RJDoublePoint n(-(b.y - a.y) / length * halfWidth, (b.x - a.x) / length * halfWidth);
            polygon = {RJDoublePoint(a.x + n.x, a.y + n.y), RJDoublePoint(b.x + n.x, b.y + n.y),
                       RJDoublePoint(b.x - n.x, b.y - n.y), RJDoublePoint(a.x - n.x, a.y - n.y)};
        }
        else
        {
            // Two equal points have no direction, and dividing by their length would fail. A
            // collapsed band is still stored, so band i keeps belonging to segment i;
            // ptInLineSegment rejects it.
            polygon = {a, b, b, a};
        }
        for (const RJDoublePoint& q : polygon)
        {
            lo = RJDoublePoint(std::min(lo.x, q.x), std::min(lo.y, q.y));
            hi = RJDoublePoint(std::max(hi.x, q.x), std::max(hi.y, q.y));
        }
        rects.push_back(polygon);
        total += length;
    }
}
} // namespace

// ---- Geometry --------------------------------------------------------------------------------------------

double YXDiagramLine::getHighlightLineWidth()
{
    return m_lineWidth + kHighlightExtra;
}

// Uses the full vertices, not the painted ones, so a stretch trimmed off by the begin or end
// offset still has a mouse band.
void YXDiagramLine::calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi)
{
    calculateLineSegmentRectsFromVertices(m_vertices, lo, hi);
}

// Replaces the stored bands and m_totalLength as well as filling lo and hi. The overload for
// fractional points writes the same members, so the last call wins.
void YXDiagramLine::calculateLineSegmentRectsFromVertices(const std::vector<RJPoint>& points, RJDoublePoint& lo,
                                                          RJDoublePoint& hi)
{
    buildSegmentRects(points, getHighlightLineWidth(), m_lineSegmentRects, lo, hi, m_totalLength);
}

void YXDiagramLine::calculateLineSegmentRectsFromVertices(const std::vector<RJDoublePoint>& points,
                                                          RJDoublePoint& lo, RJDoublePoint& hi)
{
    buildSegmentRects(points, getHighlightLineWidth(), m_lineSegmentRects, lo, hi, m_totalLength);
}

// Expects a as the top left and b as the bottom right corner; swapped corners would give a
// negative width or height.
void YXDiagramLine::updateEventDirtyRect(RJPoint a, RJPoint b)
{
    m_eventRect = RJRect(a.x, a.y, b.x - a.x, b.y - a.y);
    // The larger of the two margins wins, rounded down. Width 1 gives max(7, 4.6) = 7, and width 2
    // gives max(8, 9.2) = 9, so thick lines get a margin that grows with their width.
    const int margin = static_cast<int>(std::floor(std::max(m_lineWidth + kHighlightExtra, m_lineWidth * kRepaintFactor)));
    m_dirtyRect = rjInflateRect(m_eventRect, margin, margin);
}

// paintLine also uses this rectangle as the outer clip around the name, so whatever is left out
// here is cut from the stroke whenever the name is painted.
RJRect YXDiagramLine::customDirtyRect()
{
    if (isDiagramDebugPropertyExist(YXDebugProperty::PaintDebug))
    {
        // Debug painting draws the point graph, which reaches well past the line. The rectangle is
        // in the line's own coordinates, so the negated origin makes it start at the global zero
        // point.
        const RJRect global = getGlobalRect(false);
        return RJRect(-global.x, -global.y, kDebugAreaSide, kDebugAreaSide);
    }
    if (m_showName)
        return rjUnionRect(m_dirtyRect, m_infoRects);
    return m_dirtyRect;
}

// Takes the event rectangle without the repaint margin, and the name box only while the name is
// shown.
RJRect YXDiagramLine::obtainCopyImageRect()
{
    return m_showName ? rjUnionRect(m_eventRect, m_infoRects) : m_eventRect;
}

RJPoint YXDiagramLine::obtainFocusPoint()
{
    // Rounds down rather than toward zero, so -0.5 becomes -1 and points on both sides of the
    // origin are treated alike.
    return RJPoint(static_cast<int>(std::floor(m_focusPoint.x)), static_cast<int>(std::floor(m_focusPoint.y)));
}

// Projects the point on two perpendicular edges and compares with their squared lengths, which
// needs no square root or division. With the corners (0,7), (10,7), (10,-7) and p = (5,3), pu is
// 50 within 0..100 and pv is 56 within 0..196, so p is inside. Points on the border count as
// inside.
bool YXDiagramLine::ptInLineSegment(RJDoublePoint p, const SegmentBand& polygon)
{
    // A zero edge would make its projection 0 for every point and so pass the range test
    // everywhere.
    if (polygon[0] == polygon[1] || polygon[1] == polygon[2])
        return false;
    const RJDoublePoint u = minus(polygon[1], polygon[0]);
    const RJDoublePoint v = minus(polygon[2], polygon[1]);
    const double pu = dot(minus(p, polygon[0]), u);
    const double pv = dot(minus(p, polygon[1]), v);
    return pu >= 0.0 && pu <= dot(u, u) && pv >= 0.0 && pv <= dot(v, v);
}

// Looks for a gap between the two shapes along the normals of the band's edges. One gap proves
// that they are apart and ends the search.
bool YXDiagramLine::lineSegmentInRect(const SegmentBand& polygon, RJRect rect)
{
    const RJDoublePoint corners[4] = {RJDoublePoint(rjMinX(rect), rjMinY(rect)), RJDoublePoint(rjMaxX(rect), rjMinY(rect)),
                                      RJDoublePoint(rjMaxX(rect), rjMaxY(rect)), RJDoublePoint(rjMinX(rect), rjMaxY(rect))};
    for (size_t e = 0; e < 3; ++e)
    {
        const RJDoublePoint edge = minus(polygon[e + 1], polygon[e]);
        const RJDoublePoint normal(-edge.y, edge.x);
        double polyLo = dot(polygon[0], normal);
        double polyHi = polyLo;
        for (const RJDoublePoint& q : polygon)
        {
            polyLo = std::min(polyLo, dot(q, normal));
            polyHi = std::max(polyHi, dot(q, normal));
        }
        double rectLo = dot(corners[0], normal);
        double rectHi = rectLo;
        for (const RJDoublePoint& c : corners)
        {
            rectLo = std::min(rectLo, dot(c, normal));
            rectHi = std::max(rectHi, dot(c, normal));
        }
        // The comparison is strict, so shapes that merely touch along this axis are not separated.
        if (polyHi < rectLo || rectHi < polyLo)
            return false;
    }
    return true;
}

bool YXDiagramLine::ptInRect(const RJPoint& point)
{
    if (!isVisible())
        return false;
    // The name box may lie outside the event rectangle, so it has to be tested before the quick
    // rejection below.
    if (canPaintNameRect() && rjPointInRect(point, m_infoRects))
        return true;
    // Cheap rejection before the bands are walked. m_eventRect has to enclose the bands, otherwise
    // their outer parts stop reacting to the mouse.
    if (!yxIsPointInRect(point, m_eventRect))
        return false;
    const RJDoublePoint p(point);
    return std::any_of(m_lineSegmentRects.begin(), m_lineSegmentRects.end(),
                       [&](const SegmentBand& polygon) { return ptInLineSegment(p, polygon); });
}

bool YXDiagramLine::inRect(const RJRect& rect)
{
    if (!isVisible())
        return false;
    if (canPaintNameRect() && rjIntersectsRect(rect, m_infoRects))
        return true;
    // The event rectangle of a straight line may be flat: its closed form is tested.
    if (!rjIntersectsRect(rect, rjInflateRect(m_eventRect, 1, 1)))
        return false;
    return std::any_of(m_lineSegmentRects.begin(), m_lineSegmentRects.end(),
                       [&](const SegmentBand& polygon) { return lineSegmentInRect(polygon, rect); });
}

// ---- Layout ----------------------------------------------------------------------------------------------

void YXDiagramLine::markLayoutWhenVertexChange()
{
    // Only marks the line and its selection frame; nothing is computed here. The frame is
    // optional, hence the check.
    if (m_selectionFrame)
        m_selectionFrame->setRequireToVerifyLayout(true);
    setRequireToVerifyLayout(true);
}

void YXDiagramLine::customLayout()
{
    YXDiagramObject::customLayout();
    layoutInfoRects();
}

void YXDiagramLine::prepareVerticesForPaint()
{
    // Starts again from the full vertices each time. Without this fresh copy, a repeated
    // layoutForPaint would trim a path that is already trimmed.
    m_verticesForPaint.assign(m_vertices.begin(), m_vertices.end());
}

// Hands out the stored vector itself: layoutForPaint writes the trimmed path through this
// reference, and setupLinePath later reads it.
std::vector<RJDoublePoint>& YXDiagramLine::getVerticesForPaint()
{
    return m_verticesForPaint;
}

// Rebuilds the painted path, cuts the offsets from its ends, finds the focus point and finally
// places the name. The name comes last because its anchor is read from the painted path or the
// focus point.
void YXDiagramLine::layoutForPaint()
{
    prepareVerticesForPaint();
    std::vector<RJDoublePoint>& points = getVerticesForPaint();
    if (points.size() < 2)
    {
        layoutInfoRects();
        return;
    }
    double total = 0.0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        total += std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
    // Half of what remains after both offsets. A length of 100 with offsets 10 and 20 gives 35, so
    // the path is kept from 10 to 80 with its middle at 45. With length 20 and offsets 10 and 15
    // it is -2.5, so the path stays whole and the middle is at 10.
    const double half = (total - m_beginOffset - m_endOffset) / 2.0;
    double startAt = 0.0;
    double middleAt = total / 2.0;
    double endAt = total;
    const bool trimmed = half > 0.0 && (m_beginOffset > 0 || m_endOffset > 0);
    if (half > 0.0)
    {
        startAt = m_beginOffset;
        middleAt = m_beginOffset + half;
        endAt = m_beginOffset + 2.0 * half;
    }
    // Finds the point at a given distance along the path. It reads points by reference, so every
    // call must come before points is replaced by the trimmed path.
    auto pointAt = [&](double distance)
    {
        double walked = 0.0;
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const RJDoublePoint a = points[i];
            const RJDoublePoint b = points[i + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Skipping zero-length segments avoids a division by zero. A distance that rounding
            // pushes past the last segment falls through to the last point.
            if (length > 0.0 && distance <= walked + length)
            {
                const double t = (distance - walked) / length;
                return RJDoublePoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            }
            walked += length;
        }
        return points.back();
    };
    // Taken while points still holds the full path, because middleAt is measured from the
    // untrimmed start.
    m_focusPoint = total > 0.0 ? pointAt(middleAt) : points.front();
    if (trimmed)
    {
        std::vector<RJDoublePoint> kept{pointAt(startAt)};
        double walked = 0.0;
        for (size_t i = 1; i + 1 < points.size(); ++i)
        {
            walked += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
            // Strictly between the cuts: a vertex lying exactly on a cut is already supplied by
            // pointAt and would otherwise appear twice.
            if (walked > startAt && walked < endAt)
                kept.push_back(points[i]);
        }
        kept.push_back(pointAt(endAt));
        points = std::move(kept);
    }
    layoutInfoRects();
}

// Order matters: occupied space is released before the box changes and taken again once it is
// final, and m_infoPosition is set before the helper because layoutInfoRect reads it. The side
// reported by calculateInfoPosition is not needed here.
void YXDiagramLine::layoutInfoRects()
{
    if (supportOccupyNameRect())
        releaseSpaceForNameRect();
    YXDirection side = YXDirection::None;
    m_infoPosition = calculateInfoPosition(m_namePosition, side);
    layoutInfoRectsHelper();
    if (m_showName)
        setInfoRects(obtainAdjustedInfoRects(obtainInfoRects(), m_infoPosition));
    if (supportOccupyNameRect())
        occupySpaceForNameRect();
}

void YXDiagramLine::layoutInfoRectsHelper()
{
    // The kept drawing result belongs to the previous text and box, and paintInfoRects would
    // otherwise hand it back to the painter.
    m_nameDrawTextResult.reset();
    // A hidden name needs no box: nothing reads it until the name is shown, which lays it out again.
    m_infoRects = m_showName ? layoutNameRect(getName()) : RJRect();
}

RJRect YXDiagramLine::layoutNameRect(std::string name)
{
    return layoutInfoRect(obtainNameRectSize(name), 0, 0);
}

RJRect YXDiagramLine::layoutInfoRect(RJSize size, int dx, int dy)
{
    return layoutInfoRectWithInfoPosition(size, dx, dy, m_infoPosition);
}

// Chooses where the name stands relative to its anchor. Begin and End depend on the side of the
// connected object that the line end sits on; without an object or a second vertex the name goes
// to the bottom centre.
YXPosition YXDiagramLine::calculateInfoPosition(YXLineNamePosition namePosition, YXDirection& side)
{
    side = YXDirection::None;
    if (namePosition == YXLineNamePosition::Center)
        return YXPosition::Center;
    if ((namePosition != YXLineNamePosition::Begin && namePosition != YXLineNamePosition::End) ||
        m_vertices.size() < 2)
        return YXPosition::BottomCenter;
    // i is the vertex at the named end and j its neighbour; comparing them tells which way the
    // line leaves the object.
    const size_t i = namePosition == YXLineNamePosition::Begin ? 0 : m_vertices.size() - 1;
    const size_t j = namePosition == YXLineNamePosition::Begin ? 1 : m_vertices.size() - 2;
    YXDiagramObject* object = obtainConnectedObject(static_cast<int>(i));
    if (!object)
        return YXPosition::BottomCenter;
    // The vertex is in the line's own coordinates, so it is converted to global ones before being
    // compared with the object's rectangle.
    side = yxObtainRectSideDirection(getGlobalPointByObjectPoint(m_vertices[i], false), object->getGlobalRect(false));
    const RJPoint vi = m_vertices[i];
    const RJPoint vj = m_vertices[j];
    switch (side)
    {
    case YXDirection::Up:
        // The name goes to the side the line does not head for. With vi = (50,100) and vj =
        // (20,40) the line leaves to the left, so the name stands top right. Equal x, a vertical
        // line, gives top left.
        return vi.x > vj.x ? YXPosition::TopRight : YXPosition::TopLeft;
    case YXDirection::Down:
        return vi.x > vj.x ? YXPosition::BottomRight : YXPosition::BottomLeft;
    case YXDirection::Right:
        return vi.y > vj.y ? YXPosition::BottomRight : YXPosition::TopRight;
    case YXDirection::Left:
        return vi.y > vj.y ? YXPosition::BottomLeft : YXPosition::TopLeft;
    case YXDirection::None:
        break;
    }
    return YXPosition::BottomCenter;
}

// Computes the box in the line's own coordinates from an anchor, a gap and a position. dx and dy
// shift the finished box and do not affect its size.
RJRect YXDiagramLine::layoutInfoRectWithInfoPosition(RJSize size, int dx, int dy, YXPosition position)
{
    RJDoublePoint anchorPoint;
    int endIndex = -1;
    const std::vector<RJDoublePoint>& paint = m_verticesForPaint;
    switch (m_namePosition)
    {
    case YXLineNamePosition::Begin:
        // The painted end is preferred, so the name follows a trimmed line; the raw vertex serves
        // until a painted path exists.
        anchorPoint = paint.empty() ? RJDoublePoint(m_vertices.front()) : paint.front();
        endIndex = 0;
        break;
    case YXLineNamePosition::End:
        anchorPoint = paint.empty() ? RJDoublePoint(m_vertices.back()) : paint.back();
        endIndex = obtainConnectorLastIndex();
        break;
    case YXLineNamePosition::Center:
        anchorPoint = m_focusPoint;
        break;
    }
    RJPoint anchor(static_cast<int>(std::lround(anchorPoint.x)), static_cast<int>(std::lround(anchorPoint.y)));
    const int lw5 = static_cast<int>(std::floor(m_lineWidth)) + kNamePadding;
    int h = lw5;
    int v = lw5;
    YXDiagramObject* object = endIndex >= 0 ? obtainConnectedObject(endIndex) : nullptr;
    if (object)
    {
        // Moves the anchor onto the object's border, passing through global coordinates and back,
        // so the gap is measured from the object rather than from a trimmed line end.
        const RJPoint onBorder =
            object->obtainGlobalPointOnRectFromGlobalConnectingPoint(getGlobalPointByObjectPoint(anchor, false));
        anchor = getObjectPointByGlobalPoint(onBorder, false);
        switch (yxObtainRectSideDirection(onBorder, object->getGlobalRect(false)))
        {
        case YXDirection::Up:
        case YXDirection::Down:
            // At the upper or lower side the horizontal gap has to clear the thickness of the
            // line, while the vertical gap only separates the name from the border. At the left
            // and right sides the roles are swapped.
            h = lw5;
            v = kNamePadding;
            break;
        case YXDirection::Left:
        case YXDirection::Right:
            h = kNamePadding;
            v = lw5;
            break;
        case YXDirection::None:
            break;
        }
    }
    const int w = size.width;
    const int ht = size.height;
    int x = anchor.x;
    int y = anchor.y;
    // Centres both axes first; the column and row tests that follow overwrite x or y. A position
    // that is also in a row set therefore keeps only its horizontal centring.
    if (yxMiddlePositions.count(position))
    {
        x = anchor.x - w / 2;
        y = anchor.y - ht / 2;
    }
    if (yxLeftColumnPositions.count(position))
        x = anchor.x - (h + w);
    // Example: anchor (100,50), size 40 by 12, h = 7 and v = 5. Top right gives x = 107 and y = 50
    // - 17 = 33; top left gives x = 100 - 47 = 53 with the same y.
    if (yxRightColumnPositions.count(position))
        x = anchor.x + h;
    if (yxTopRowPositions.count(position))
        y = anchor.y - (v + ht);
    if (yxBottomRowPositions.count(position))
        y = anchor.y + v;
    return RJRect(x + dx, y + dy, w, ht);
}

// Narrows the name box where it runs into a connected object. Overlap is examined in global
// coordinates on a widened copy, while the result is the caller's rectangle with only its x and
// width changed, raised to the minimum size.
RJRect YXDiagramLine::obtainAdjustedInfoRects(RJRect rect, YXPosition position)
{
    const RJSize minimum = obtainInfoRectsMinimumSize();
    auto atLeastMinimum = [&](RJRect r)
    {
        r.width = std::max(r.width, minimum.width);
        r.height = std::max(r.height, minimum.height);
        return r;
    };
    if (m_vertices.size() < 2)
        return atLeastMinimum(rect);
    // The width of the dots sets how far a name may shrink, so that a shortened name still has
    // room for them.
    const int ellipsis = obtainNameRectSize("...").width;
    YXDiagramObject* a = obtainConnectedObject(0);
    YXDiagramObject* b = obtainConnectedObject(obtainConnectorLastIndex());
    // The name box is in the line's own coordinates.
    const RJPoint origin = getGlobalPointByObjectPoint(rect.getOrigin(), false);
    RJRect g(origin.x, origin.y, rect.width, rect.height);
    if (yxLeftColumnPositions.count(position))
    {
        // Widens only the side away from the anchor: x moves left together with the width, so the
        // right edge stays. An object up to 20 beyond the name thus already counts as overlapping,
        // which keeps some distance between them.
        g.x -= kCornerWidening;
        g.width += kCornerWidening;
    }
    else if (yxRightColumnPositions.count(position))
    {
        g.width += kCornerWidening;
    }
    auto overlapOf = [&](YXDiagramObject* object, RJRect& band)
    {
        if (!object)
            return false;
        const RJRect i = rjIntersectionRect(g, object->getGlobalRect(false));
        if (i.width < 1 || i.height <= 0)
            return false;
        // The band takes the overlap's horizontal extent but the full height of the widened box,
        // even if the object covers only a part of that height.
        band = RJRect(i.x, g.y, i.width, g.height);
        return true;
    };
    RJRect bandA;
    RJRect bandB;
    const bool overlapA = overlapOf(a, bandA);
    const bool overlapB = overlapOf(b, bandB);
    if (!overlapA && !overlapB)
        return atLeastMinimum(rect);
    const YXPosition away = yxObtainOppositePosition(position);
    RJRect s = g;
    if (overlapA)
        s = yxAdjustInfoRectByRect(s, bandA, away);
    // Continues from the result of the first object, so both cuts add up in s.
    if (overlapB)
        s = yxAdjustInfoRectByRect(s, bandB, away);
    // The most that can be removed. A name 80 wide with dots 12 wide may lose 68: a cut of 30
    // removes 30, and a cut of 90 removes 68.
    const int n = obtainNameRectFromInfoRects(rect).width - ellipsis;
    // Measured on the widened box, so it includes the extra 20. If a right-hand name of 80 is
    // widened to 100 and s comes back 70 wide, the cut is 30 and the name keeps 50.
    const int cut = g.width - s.width;
    const int shrinkSome = std::min(n, cut);
    const bool endOverlap = (overlapA && m_namePosition == YXLineNamePosition::Begin) ||
                            (overlapB && m_namePosition == YXLineNamePosition::End);
    RJRect result = rect;
    if (yxLeftColumnPositions.count(position))
    {
        // If the edge next to the anchor survived, the measured cut is enough; otherwise the name
        // shrinks to the width of the dots, unless the object at its own end is overlapped.
        const int shrink = (rjMaxX(s) == rjMaxX(g) || endOverlap) ? shrinkSome : n;
        // Moving x by the same amount keeps the right edge, and with it the gap to the anchor, in
        // place.
        result.x += shrink;
        result.width -= shrink;
    }
    else if (yxRightColumnPositions.count(position))
    {
        const int shrink = rjMinX(s) == rjMinX(g) ? shrinkSome : n;
        result.width -= shrink;
    }
    return atLeastMinimum(result);
}

RJSize YXDiagramLine::obtainNameRectSize(const std::string& name)
{
    const RJLayoutHelper helper;
    const RJDoubleSize size = helper.getTextSize(name, m_textProperty);
    // Rounds up, so a text 12.2 wide gets 13 and the box is never narrower than its measured text.
    return RJSize(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
}

RJSize YXDiagramLine::obtainInfoRectsMinimumSize()
{
    // With a zero minimum, the floor in obtainAdjustedInfoRects only prevents negative sizes.
    return RJSize(0, 0);
}

RJRect YXDiagramLine::obtainNameRectFromInfoRects(RJRect rect)
{
    // Here the name fills the whole info area. The shrinking code measures this part and
    // paintInfoRects draws into it, so both rely on the same answer.
    return rect;
}

RJRect YXDiagramLine::obtainInfoRects()
{
    return m_infoRects;
}

void YXDiagramLine::setInfoRects(RJRect rect)
{
    m_infoRects = rect;
}

// Shared by hit testing and painting, so a name that is hidden, being edited in place or squeezed
// to nothing neither reacts nor leaves a gap in the line.
bool YXDiagramLine::canPaintNameRect()
{
    return !isInplaceEditing() && m_showName && m_infoRects.width >= 1 && m_infoRects.height > 0;
}

void YXDiagramLine::setName(const std::string& name)
{
    // The name has to be stored first, because the layout measures what getName returns.
    YXDiagramObject::setName(name);
    layoutInfoRects();
}

void YXDiagramLine::setNamePosition(YXLineNamePosition position)
{
    m_namePosition = position;
    // Only the box moves; the painted path and the focus point do not depend on the name position.
    layoutInfoRects();
}

void YXDiagramLine::textPropertyChanged()
{
    if (getRequireToVerifyLayout())
        layoutInfoRects();
}

namespace
{
// The line whose layout for paint is held (see holdLayoutForPaint), and whether a layout was left.
thread_local YXDiagramLine* t_heldLine = nullptr;
// Both variables exist per thread, and each thread can hold one line at a time.
thread_local bool t_heldLayoutLeft = false;
} // namespace

// Until the release, setRect on this line only notes that a layout is due. Holding another line
// replaces the first and drops its note.
void YXDiagramLine::holdLayoutForPaint(YXDiagramLine* line)
{
    t_heldLine = line;
    t_heldLayoutLeft = false;
}

// Returns true if setRect skipped a layout during the hold; nothing is laid out here, so the
// caller has to act on the answer. The note is read before it is cleared.
bool YXDiagramLine::releaseLayoutForPaint()
{
    const bool left = t_heldLayoutLeft;
    t_heldLine = nullptr;
    t_heldLayoutLeft = false;
    return left;
}

void YXDiagramLine::setRect(const RJRect& rect)
{
    YXDiagramObject::setRect(rect);
    if (getRequireToVerifyLayout() || supportOccupyNameRect())
    {
        // Other lines are laid out at once even while one is held.
        if (t_heldLine == this)
            t_heldLayoutLeft = true;
        else
            layoutForPaint();
        setRequireToVerifyLayout(true);
    }
}

bool YXDiagramLine::isDefaultHighlighted()
{
    return m_isCreating || containHighlightMode(YXDiagramObjectHighlightMode::Default);
}

void YXDiagramLine::showHighlightConnectOver() {}

void YXDiagramLine::hideHighlightConnectOver() {}

// ---- Painting --------------------------------------------------------------------------------------------

RJColor YXDiagramLine::getPaintColor(bool forPrint)
{
    // Black and white is decided before any theme or object colour. White is used only on screen
    // in the dark theme; paper gets black in either theme.
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
    {
        if (!forPrint && getCurrentTheme() == YXTheme::Dark)
            return RJColor(255, 255, 255, 1.0);
        return RJColor(0, 0, 0, 1.0);
    }
    // Only a colour that follows the theme is swapped for its print counterpart; a colour set on
    // the object itself is printed unchanged.
    if (forPrint && isUsingThemeColor(YXProperty::ObjectColor))
        return obtainPrintColor(YXThemeColorType::Line);
    return getColor();
}

RJColor YXDiagramLine::getPaintHighlightColor()
{
    return getHighlightColor();
}

void YXDiagramLine::paintInDefault(RJPaintConfig* config, RJRect)
{
    if (!config)
        return;
    // The painter is created here and must be destroyed here, so no return may be added between
    // this check and the end.
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (!painter)
        return;
    const bool forPrint = config->containUseCase(YXUseCasePrint);
    // The wide highlight goes first so that the line lies on top of it. Its own saved state keeps
    // its width and colour away from the line.
    if (shouldPaintHighlight(config))
    {
        painter->saveState();
        paintHighlight(painter);
        painter->restoreState();
    }
    painter->saveState();
    const bool onCanvas = config->containUseCase(YXUseCaseDefault);
    // The selection colour applies only in the default use case, so other outputs show a selected
    // line in its normal colour.
    const RJColor color = getSelected() && onCanvas ? obtainSelectionColor() : getPaintColor(forPrint);
    paintLine(painter, forPrint, color);
    painter->restoreState();
    rjDestroyPainter(painter);
}

void YXDiagramLine::paintInNavigator(RJPaintConfig*, RJRect) {}

void YXDiagramLine::paintHighlight(RJPainter* painter)
{
    if (!painter || !getHighlighted())
        return;
    setupPaintLineStyle(painter, getHighlightLineWidth());
    // Uses the same trimmed path as the line, so the halo ends where the line does.
    setupLinePath(painter);
    painter->setColor(getPaintHighlightColor());
    painter->stroke();
}

void YXDiagramLine::paintLine(RJPainter* painter, bool forPrint, RJColor color)
{
    if (isDiagramDebugPropertyExist(YXDebugProperty::PaintDebug) && m_pointGraph)
    {
        for (const auto& [point, node] : m_pointGraph->nodes)
        {
            // Nodes without neighbours have no links to show and are skipped.
            if (node->adjacentNodes.empty())
                continue;
            const RJDoublePoint at(getObjectPointByGlobalPoint(point, false));
            painter->newPath();
            painter->addArc(at, kDebugNodeRadius, 0.0, 360.0);
            painter->setColor(RJColor(0, 0, 255, 1.0));
            painter->fill();
            painter->setLineWidth(m_lineWidth);
            painter->setColor(RJColor(255, 0, 0, 0.8));
            for (const auto& entry : node->adjacentNodes)
                painter->addLine(at, RJDoublePoint(getObjectPointByGlobalPoint(entry.first, false)));
            painter->stroke();
        }
    }
    if (canPaintNameRect())
    {
        // The clip to the name box must be undone before the line is drawn, or only the part
        // behind the name would be visible.
        painter->saveState();
        painter->addRect(RJDoubleRect(m_infoRects));
        painter->clip();
        paintInfoRects(painter, forPrint);
        painter->restoreState();
        // The repaint area with the name box wound the other way: the stroke never crosses the name.
        const RJRect area = customDirtyRect();
        painter->addRect(RJDoubleRect(area));
        // Starting at the right edge with a negative width reverses the winding: inside the name
        // box the two rectangles add up to 1 - 1 = 0, so it is left out of the clip.
        painter->addRect(RJDoubleRect(rjMaxX(m_infoRects), m_infoRects.y, -m_infoRects.width, m_infoRects.height));
        // This clip is not undone here; it lasts until the caller restores the state it saved
        // before calling.
        painter->clip();
    }
    setupPaintLineStyle(painter, m_lineWidth);
    setupLinePath(painter);
    painter->setColor(color);
    painter->stroke();
}

void YXDiagramLine::paintInfoRects(RJPainter* painter, bool forPrint)
{
    RJTextProperty property = m_textProperty;
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        property.textColor =
            !forPrint && getCurrentTheme() == YXTheme::Dark ? RJColor(255, 255, 255, 1.0) : RJColor(0, 0, 0, 1.0);
    else if (forPrint && isUsingThemeColor(YXProperty::ObjectFontColor))
        property.textColor = obtainPrintColor(YXThemeColorType::Text);
    // The name's own part of the info area (a relation's icon stands before it).
    RJDrawTextResult& kept = m_nameDrawTextResult.obtain();
    kept = painter->drawText(getName(), property, kept, RJDoubleRect(obtainNameRectFromInfoRects(m_infoRects)));
}

void YXDiagramLine::setupPaintLineStyle(RJPainter* painter, double width)
{
    painter->setLineWidth(m_lineWidth);
    // Only the values 0 to 2 are passed on; with a higher value the painter keeps its current
    // setting. Dash and join are handled the same way.
    if (static_cast<int>(m_capStyle) < 3)
        painter->setLineCapStyle(static_cast<int>(m_capStyle));
    if (static_cast<int>(m_dashStyle) < 3)
        painter->setLineDashStyle(static_cast<int>(m_dashStyle));
    if (static_cast<int>(m_joinStyle) < 3)
        painter->setLineJoinStyle(static_cast<int>(m_joinStyle));
    // Comes after the line's own join style in order to override it. It applies to the halo and to
    // the line itself while highlighted.
    if (getHighlighted())
        painter->setLineJoinStyle(static_cast<int>(YXLineJoinStyle::Round));
    // The styles are set while the line's own width is current; the requested width, which is
    // larger for the halo, goes in last and is the one used for the stroke.
    painter->setLineWidth(width);
}

void YXDiagramLine::setupLinePath(RJPainter* painter)
{
    // The first point is also added with lineTo, so the path's start relies on the painter
    // treating it as the starting point. An empty path adds nothing.
    for (const RJDoublePoint& p : getVerticesForPaint())
        painter->lineTo(p);
}

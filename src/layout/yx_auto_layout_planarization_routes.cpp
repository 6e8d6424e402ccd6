// The planarization layout's connector routes after the layout: connection points by the boxes'
// arrangement, a straight connection through a free corridor between facing sides, else the orthogonal
// router around the other objects.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_line.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
// The threshold between a narrow and a wide overlap of two boxes.
constexpr int kWideOverlap = 40;

int t10(int value)
{
    return value / 10 * 10;
}

/// The overlap [lo, hi] of two extents (negative width when apart).
struct Overlap
{
    int lo;
    int hi;
    int width() const { return hi - lo; }
    int middle() const { return (lo + hi) / 2; }
};

Overlap xOverlap(RJRect a, RJRect b)
{
    return {std::max(a.x, b.x), std::min(rjMaxX(a), rjMaxX(b))};
}

Overlap yOverlap(RJRect a, RJRect b)
{
    return {std::max(a.y, b.y), std::min(rjMaxY(a), rjMaxY(b))};
}

// How two boxes that neither intersect nor overlap lie to each other: whether their overlaps are wide,
// the attach coordinates that follow, and whether their extents meet (touching counts).
struct BoxArrangement
{
    RJRect a;
    RJRect b;
    bool wideX = false;
    bool wideY = false;
    int xA = 0;
    int xB = 0;
    int yA = 0;
    int yB = 0;
    bool xMeet = false;
    bool yMeet = false;
};

BoxArrangement arrangeBoxes(RJRect a, RJRect b)
{
    const Overlap ox = xOverlap(a, b);
    const Overlap oy = yOverlap(a, b);
    const bool wideX = ox.width() >= kWideOverlap;
    const bool wideY = oy.width() >= kWideOverlap;
    const int xA = wideX ? ox.middle() : rjMidX(a);
    const int xB = wideX ? ox.middle() : rjMidX(b);
    const int yA = wideY ? oy.middle() : rjMidY(a);
    const int yB = wideY ? oy.middle() : rjMidY(b);
    // Touching extents count as overlapping.
    const bool xMeet = rjMaxX(b) >= a.x && rjMaxX(a) >= b.x;
    const bool yMeet = rjMaxY(b) >= a.y && rjMaxY(a) >= b.y;
    return {a, b, wideX, wideY, xA, xB, yA, yB, xMeet, yMeet};
}

// One above the other: a straight vertical line.
void connectOneAboveTheOther(const BoxArrangement& boxes, RJPoint& p1, RJPoint& p2)
{
    const RJRect& a = boxes.a;
    const RJRect& b = boxes.b;
    if (rjMaxY(a) < b.y)
    {
        p1 = RJPoint(boxes.xA, rjMaxY(a));
        p2 = RJPoint(boxes.xB, b.y);
    }
    else
    {
        p1 = RJPoint(boxes.xA, a.y);
        p2 = RJPoint(boxes.xB, rjMaxY(b));
    }
}

// Columns that meet narrowly: a U around the side where the edges lie close, else an L.
void connectAcrossMeetingColumns(const BoxArrangement& boxes, RJPoint& p1, RJPoint& p2)
{
    const RJRect& a = boxes.a;
    const RJRect& b = boxes.b;
    const int dL = std::abs(a.x - b.x);
    const int dR = std::abs(rjMaxX(a) - rjMaxX(b));
    const bool left = dL > dR;
    const int chosen = left ? dL : dR;
    if (chosen < kWideOverlap)
    {
        // A U shape around the side where the edges lie close.
        p1 = RJPoint(left ? a.x : rjMaxX(a), boxes.yA);
        p2 = RJPoint(left ? b.x : rjMaxX(b), boxes.yB);
        return;
    }
    // An L shape: the outer box attaches on its side facing the other vertically.
    const bool aOuter = left ? a.x < b.x : rjMaxX(a) > rjMaxX(b);
    if (aOuter)
    {
        p1 = RJPoint(boxes.xA, rjMaxY(b) >= a.y ? rjMaxY(a) : a.y);
        p2 = RJPoint(left ? b.x : rjMaxX(b), boxes.yB);
    }
    else
    {
        p2 = RJPoint(boxes.xB, rjMaxY(b) < a.y ? rjMaxY(b) : b.y);
        p1 = RJPoint(left ? a.x : rjMaxX(a), boxes.yA);
    }
}

// Side by side: a straight horizontal line.
void connectSideBySide(const BoxArrangement& boxes, RJPoint& p1, RJPoint& p2)
{
    const RJRect& a = boxes.a;
    const RJRect& b = boxes.b;
    if (rjMaxX(a) >= b.x)
    {
        p1 = RJPoint(a.x, boxes.yA);
        p2 = RJPoint(rjMaxX(b), boxes.yB);
    }
    else
    {
        p1 = RJPoint(rjMaxX(a), boxes.yA);
        p2 = RJPoint(b.x, boxes.yB);
    }
}

// Rows that meet narrowly: a U around the side where the edges lie close, else an L.
void connectAcrossMeetingRows(const BoxArrangement& boxes, RJPoint& p1, RJPoint& p2)
{
    const RJRect& a = boxes.a;
    const RJRect& b = boxes.b;
    const int dT = std::abs(a.y - b.y);
    const int dB = std::abs(rjMaxY(a) - rjMaxY(b));
    const bool top = dT > dB;
    const int chosen = top ? dT : dB;
    if (chosen < kWideOverlap)
    {
        p1 = RJPoint(boxes.xA, top ? a.y : rjMaxY(a));
        p2 = RJPoint(boxes.xB, top ? b.y : rjMaxY(b));
        return;
    }
    const bool aOuter = top ? a.y < b.y : rjMaxY(a) > rjMaxY(b);
    if (aOuter)
    {
        p1 = RJPoint(rjMaxX(b) >= a.x ? rjMaxX(a) : a.x, boxes.yA);
        p2 = RJPoint(boxes.xB, top ? b.y : rjMaxY(b));
    }
    else
    {
        p2 = RJPoint(rjMaxX(b) < a.x ? rjMaxX(b) : b.x, boxes.yB);
        p1 = RJPoint(boxes.xA, top ? a.y : rjMaxY(a));
    }
}

// Both apart: an L whose horizontal part runs at the upper box's middle height.
void connectApart(const BoxArrangement& boxes, RJPoint& p1, RJPoint& p2)
{
    const RJRect& a = boxes.a;
    const RJRect& b = boxes.b;
    if (rjMaxY(a) < b.y)
    {
        p1 = RJPoint(rjMaxX(a) < b.x ? rjMaxX(a) : a.x, boxes.yA);
        p2 = RJPoint(boxes.xB, b.y);
    }
    else
    {
        p1 = RJPoint(boxes.xA, a.y);
        p2 = RJPoint(rjMaxX(a) < b.x ? b.x : rjMaxX(b), boxes.yB);
    }
}

// The two ends of a connector route on the boxes it joins, and the sides of the boxes they lie on.
struct RouteEnds
{
    RJRect rA;
    RJRect rB;
    RJPoint p1;
    RJPoint p2;
    YXDirection sA = YXDirection::Up;
    YXDirection sB = YXDirection::Up;
};

// What the route must go around: the boxes' rectangles and what the line collects about its ends.
struct RouteObstacles
{
    std::set<RJRect> obstacles;
    std::set<RJLine> lineObstacles;
};

// The connecting points by the boxes' arrangement; an end of a kind this version does not know keeps
// where the line meets it now.
void placeRouteEnds(YXDiagramObject* begin, YXDiagramObject* end, YXDiagramLine* line, RouteEnds& ends)
{
    const RJRect& rA = ends.rA;
    const RJRect& rB = ends.rB;
    RJPoint& p1 = ends.p1;
    RJPoint& p2 = ends.p2;
    const bool unknownA = begin->getObjectType() == YXDiagramObjectType::Unknown;
    const bool unknownB = end->getObjectType() == YXDiagramObjectType::Unknown;
    if (!unknownA || !unknownB)
        YXAutoLayoutPlanarization::obtainConnectingPoints(rA, rB, p1, p2);
    const RJPoint lineOrigin = line->getGlobalRect(false).getOrigin();
    const std::vector<RJPoint>& vertices = line->getVertices();
    if (unknownA && !vertices.empty())
        p1 = RJPoint(lineOrigin.x + vertices.front().x, lineOrigin.y + vertices.front().y);
    const int last = line->obtainConnectorLastIndex();
    if (unknownB && last >= 0 && last < static_cast<int>(vertices.size()))
        p2 = RJPoint(lineOrigin.x + vertices[last].x, lineOrigin.y + vertices[last].y);
    ends.sA = yxObtainRectSideDirection(p1, rA);
    ends.sB = yxObtainRectSideDirection(p2, rB);
}

// Points too close: the horizontal sides at the middle heights.
void spreadCloseRouteEnds(RouteEnds& ends)
{
    const RJRect& rA = ends.rA;
    const RJRect& rB = ends.rB;
    RJPoint& p1 = ends.p1;
    RJPoint& p2 = ends.p2;
    if (std::abs(p1.x - p2.x) <= 10 && std::abs(p1.y - p2.y) <= 10)
    {
        if (rjMaxX(rA) < rB.x)
        {
            p1 = RJPoint(rA.x, t10(rjMidY(rA)));
            p2 = RJPoint(rjMaxX(rB), t10(rjMidY(rB)));
        }
        else
        {
            p1 = RJPoint(rjMaxX(rA), t10(rjMidY(rA)));
            p2 = RJPoint(rB.x, t10(rjMidY(rB)));
        }
    }
}

RouteObstacles collectRouteObstacles(YXDiagramLine* line, const RouteEnds& ends)
{
    RouteObstacles collected;
    line->clearExtraObstacles();
    line->clearExtraLineObstacles();
    if (line->m_collectObstaclesCallback)
    {
        line->m_collectObstaclesCallback();
        collected.obstacles = line->m_extraObstacles;
        collected.lineObstacles = line->m_extraLineObstacles;
    }
    collected.obstacles.insert(ends.rA);
    collected.obstacles.insert(ends.rB);
    return collected;
}

// Ends facing each other vertically: true when they are close enough to be joined as they are; else they
// align through the free corridor between the boxes, or move to the fallback sides.
bool alignThroughVerticalCorridor(RouteEnds& ends, const std::set<RJRect>& obstacles)
{
    const RJRect& rA = ends.rA;
    const RJRect& rB = ends.rB;
    RJPoint& p1 = ends.p1;
    RJPoint& p2 = ends.p2;
    const YXDirection sA = ends.sA;
    const int dy = std::abs(p1.y - p2.y);
    if (dy <= 39)
        return true;
    const Overlap ox = xOverlap(rA, rB);
    RJRect corridor(ox.lo, sA == YXDirection::Down ? p1.y : p2.y, ox.width(), dy);
    bool fallback = false;
    for (const RJRect& obstacle : obstacles)
    {
        if (corridor.width < 10)
        {
            fallback = true;
            break;
        }
        const RJRect cut = rjIntersectionRect(obstacle, corridor);
        if (rjIsEmptyRect(cut))
            continue;
        // The wider free part of the corridor beside the obstacle (the right one on a tie).
        const int leftWidth = cut.x - corridor.x;
        const int rightWidth = rjMaxX(corridor) - rjMaxX(cut);
        if (leftWidth > rightWidth)
            corridor.width = leftWidth;
        else
            corridor = RJRect(rjMaxX(cut), corridor.y, rightWidth, corridor.height);
    }
    // The router then takes the aligned points through the corridor, or the fallback sides.
    if (!fallback)
        p1.x = p2.x = t10(rjMidX(corridor));
    else if (std::abs(rA.x - rB.x) > std::abs(rjMaxX(rA) - rjMaxX(rB)))
    {
        p1 = RJPoint(rjMaxX(rA), t10(rjMidY(rA)));
        p2 = RJPoint(rjMaxX(rB), t10(rjMidY(rB)));
    }
    else
    {
        p1 = RJPoint(rA.x, t10(rjMidY(rA)));
        p2 = RJPoint(rB.x, t10(rjMidY(rB)));
    }
    return false;
}

// The same for ends facing each other horizontally.
bool alignThroughHorizontalCorridor(RouteEnds& ends, const std::set<RJRect>& obstacles)
{
    const RJRect& rA = ends.rA;
    const RJRect& rB = ends.rB;
    RJPoint& p1 = ends.p1;
    RJPoint& p2 = ends.p2;
    const YXDirection sA = ends.sA;
    const int dx = std::abs(p1.x - p2.x);
    if (dx <= 39)
        return true;
    const Overlap oy = yOverlap(rA, rB);
    // Signed: negative when the two points face away from each other.
    RJRect corridor(sA == YXDirection::Right ? p1.x : p2.x, oy.lo,
                    sA == YXDirection::Right ? p2.x - p1.x : p1.x - p2.x, oy.width());
    bool fallback = false;
    for (const RJRect& obstacle : obstacles)
    {
        if (corridor.width < dx || corridor.height < 10)
        {
            fallback = true;
            break;
        }
        const RJRect cut = rjIntersectionRect(obstacle, corridor);
        if (rjIsEmptyRect(cut))
            continue;
        const int aboveHeight = cut.y - corridor.y;
        const int belowHeight = rjMaxY(corridor) - rjMaxY(cut);
        if (aboveHeight > belowHeight)
            corridor.height = aboveHeight;
        else
            corridor = RJRect(corridor.x, rjMaxY(cut), corridor.width, belowHeight);
    }
    if (!fallback)
        p1.y = p2.y = t10(rjMidY(corridor));
    else if (std::abs(rA.y - rB.y) > std::abs(rjMaxY(rA) - rjMaxY(rB)))
    {
        p1 = RJPoint(t10(rjMidX(rA)), rjMaxY(rA));
        p2 = RJPoint(t10(rjMidX(rB)), rjMaxY(rB));
    }
    else
    {
        p1 = RJPoint(t10(rjMidX(rA)), rA.y);
        p2 = RJPoint(t10(rjMidX(rB)), rB.y);
    }
    return false;
}

// The obstacles the line collects lie around its ends; a route that swings wide may still cross a box
// beyond them. Such boxes join the obstacles and the route is found again (a few rounds at most).
void rerouteAroundCrossedBoxes(std::vector<RJPoint>& route, const std::vector<RJRect>& boxes,
                               YXDiagramLine* line, const RouteEnds& ends, RouteObstacles& collected)
{
    const RJRect& rA = ends.rA;
    const RJRect& rB = ends.rB;
    std::set<RJRect>& obstacles = collected.obstacles;
    for (int round = 0; round < 4; ++round)
    {
        bool added = false;
        for (const RJRect& box : boxes)
        {
            if (box != rA && box != rB && !obstacles.count(box) &&
                YXAutoLayoutPlanarization::isRouteThrough(route, box))
                added = obstacles.insert(box).second || added;
        }
        if (!added)
            break;
        route = yxObtainOrthogonalRoutePoints(line->getPointGraph(), ends.p1, ends.p2, rA, rB, obstacles,
                                              collected.lineObstacles, RJRect());
    }
}
} // namespace

void YXAutoLayoutPlanarization::obtainConnectingPoints(RJRect a, RJRect b, RJPoint& p1, RJPoint& p2)
{
    if (rjIntersectsRect(a, b))
    {
        yxReroutePointsByRects(a, b, p1, p2);
        return;
    }
    if (yxIsRectsOverlapping(a, b))
        return;
    const BoxArrangement arrangement = arrangeBoxes(a, b);
    if (arrangement.xMeet && arrangement.wideX)
        connectOneAboveTheOther(arrangement, p1, p2);
    else if (arrangement.xMeet)
        connectAcrossMeetingColumns(arrangement, p1, p2);
    else if (arrangement.yMeet && arrangement.wideY)
        connectSideBySide(arrangement, p1, p2);
    else if (arrangement.yMeet)
        connectAcrossMeetingRows(arrangement, p1, p2);
    else
        connectApart(arrangement, p1, p2);
}

std::vector<RJPoint> YXAutoLayoutPlanarization::obtainConnectorRoutePoints(YXDiagramObject* begin,
                                                                           YXDiagramObject* end,
                                                                           YXDiagramLine* line)
{
    RouteEnds ends;
    ends.rA = begin->getGlobalRect(false);
    ends.rB = end->getGlobalRect(false);
    placeRouteEnds(begin, end, line, ends);
    spreadCloseRouteEnds(ends);
    RouteObstacles collected = collectRouteObstacles(line, ends);

    const YXDirection sA = ends.sA;
    const YXDirection sB = ends.sB;
    const bool vertical = (sA == YXDirection::Down && sB == YXDirection::Up) ||
                          (sA == YXDirection::Up && sB == YXDirection::Down);
    const bool horizontal = (sA == YXDirection::Right && sB == YXDirection::Left) ||
                            (sA == YXDirection::Left && sB == YXDirection::Right);
    if (vertical && alignThroughVerticalCorridor(ends, collected.obstacles))
        return {ends.p1, ends.p2};
    if (horizontal && alignThroughHorizontalCorridor(ends, collected.obstacles))
        return {ends.p1, ends.p2};
    std::vector<RJPoint> route =
        yxObtainOrthogonalRoutePoints(line->getPointGraph(), ends.p1, ends.p2, ends.rA, ends.rB,
                                      collected.obstacles, collected.lineObstacles, RJRect());
    rerouteAroundCrossedBoxes(route, obtainBoxRects(), line, ends, collected);
    return route;
}

std::vector<RJRect> YXAutoLayoutPlanarization::obtainBoxRects() const
{
    std::vector<RJRect> boxes;
    auto add = [&](YXDiagramObject* object)
    {
        const YXDiagramObjectType type = object ? object->getObjectType() : YXDiagramObjectType::Layer;
        if (type != YXDiagramObjectType::Layer && type != YXDiagramObjectType::Group &&
            !dynamic_cast<YXDiagramLine*>(object))
            boxes.push_back(object->getGlobalRect(false));
    };
    for (int i = 0; i < m_diagram->obtainObjectListCount(nullptr, false); ++i)
    {
        YXDiagramObject* object = m_diagram->obtainObjectListObject(nullptr, i, false);
        add(object);
        if (object)
            object->forEachRawChildren(add, true);
    }
    return boxes;
}

bool YXAutoLayoutPlanarization::isRouteThrough(const std::vector<RJPoint>& route, RJRect box)
{
    for (size_t i = 1; i < route.size(); ++i)
    {
        const RJPoint a = route[i - 1];
        const RJPoint b = route[i];
        const int x0 = std::min(a.x, b.x);
        const int x1 = std::max(a.x, b.x);
        const int y0 = std::min(a.y, b.y);
        const int y1 = std::max(a.y, b.y);
        // A segment along a side or ending on it stays outside; one that reaches the inside does not.
        const bool acrossX = a.x == b.x ? box.x < a.x && a.x < rjMaxX(box) : x0 < rjMaxX(box) && box.x < x1;
        const bool acrossY = a.y == b.y ? box.y < a.y && a.y < rjMaxY(box) : y0 < rjMaxY(box) && box.y < y1;
        if (acrossX && acrossY)
            return true;
    }
    return false;
}

// The orthogonal connector router: a grid of the obstacles' inflated edges, the ends' boxes and exit
// lines, thinned to one line per free gap, searched best-first over (node, direction) states for the path
// with the fewest bends, then the shortest, then moved off other connectors' lines.
//
// Determinism: the graph's maps are keyed by points and the search queue has one total order (ties end
// at the order in which records were made), so a route never depends on where nodes lie in memory.

#include <libyx/geometry/libyx_tools.h>

#include <bh/bh_assert.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <queue>

YXDirection yxObtainReverseDirection(YXDirection direction)
{
    switch (direction)
    {
    case YXDirection::Up:
        return YXDirection::Down;
    case YXDirection::Down:
        return YXDirection::Up;
    case YXDirection::Left:
        return YXDirection::Right;
    case YXDirection::Right:
        return YXDirection::Left;
    case YXDirection::None:
        break;
    }
    return YXDirection::None;
}

void PointGraph::connect(RJPoint a, RJPoint b)
{
    PointGraphNode* from = get(a);
    PointGraphNode* to = get(b);
    if (from && to)
        connect(from, to);
}

void PointGraph::connect(PointGraphNode* from, PointGraphNode* to)
{
    const RJPoint a = from->point;
    const RJPoint b = to->point;
    from->addAdjacentNode(to, std::abs(a.x - b.x) + std::abs(a.y - b.y));
    to->addIncomingDirection(a, yxObtainDirectionOfPoints(a, b));
}

namespace
{
bool isHorizontal(YXDirection direction)
{
    return direction == YXDirection::Left || direction == YXDirection::Right;
}

// The coordinates of one axis: candidates and those always kept (a kept one is also a candidate).
struct AxisCoordinates
{
    std::set<int> candidates;
    std::set<int> kept;

    void add(int value) { candidates.insert(value); }
    void keep(int value)
    {
        candidates.insert(value);
        kept.insert(value);
    }
};

// Low and high edge of an inflated obstacle on one axis.
int lowEdge(const YXDiagramConnectorObstacleInfo& info, bool xAxis)
{
    return xAxis ? rjMinX(info.inflatedRect) : rjMinY(info.inflatedRect);
}

int highEdge(const YXDiagramConnectorObstacleInfo& info, bool xAxis)
{
    return xAxis ? rjMaxX(info.inflatedRect) : rjMaxY(info.inflatedRect);
}

// One gap between obstacles keeps one grid line, in its middle: consecutive candidates that lie inside
// the same obstacles (and are not the two edges of one obstacle) merge into their rounded midpoint.
std::set<int> thinAxis(const AxisCoordinates& axis, const std::vector<YXDiagramConnectorObstacleInfo>& infos,
                       bool xAxis)
{
    auto spanOf = [&](int c)
    {
        std::vector<size_t> span;
        for (size_t i = 0; i < infos.size(); ++i)
        {
            if (lowEdge(infos[i], xAxis) < c && c < highEdge(infos[i], xAxis))
                span.push_back(i);
        }
        return span;
    };
    auto edgesOfOneObstacle = [&](int low, int high)
    {
        return std::any_of(infos.begin(), infos.end(), [&](const YXDiagramConnectorObstacleInfo& info)
                           { return lowEdge(info, xAxis) == low && highEdge(info, xAxis) == high; });
    };

    std::set<int> result;
    bool hasPending = false;
    int pending = 0;
    std::vector<size_t> pendingSpan;
    for (int c : axis.candidates)
    {
        if (axis.kept.count(c))
        {
            if (hasPending)
                result.insert(pending);
            result.insert(c);
            hasPending = false;
            pendingSpan.clear();
            continue;
        }
        std::vector<size_t> span = spanOf(c);
        if (hasPending && span == pendingSpan && !edgesOfOneObstacle(pending, c))
        {
            result.insert(static_cast<int>(std::lround((static_cast<double>(pending) + c) / 2.0)));
            hasPending = false;
            pendingSpan.clear();
            continue;
        }
        if (hasPending)
            result.insert(pending);
        hasPending = true;
        pending = c;
        pendingSpan = std::move(span);
    }
    if (hasPending)
        result.insert(pending);
    return result;
}

// The obstacles inflated by the margin, in the set's order. Where the margins of two boxes would overlap,
// the gap between them is split between their two facing sides (along the axis of the wider gap when they
// lie corner to corner), so that the grid keeps a line in the gap and no route is pushed through a box.
// Boxes that overlap each other keep their margins.
std::vector<RJRect> inflateObstacles(const std::set<RJRect>& obstacles)
{
    struct Margins
    {
        int left = kRouteMargin;
        int right = kRouteMargin;
        int top = kRouteMargin;
        int bottom = kRouteMargin;
    };
    const std::vector<RJRect> boxes(obstacles.begin(), obstacles.end());
    std::vector<Margins> margins(boxes.size());
    std::vector<size_t> byLeft(boxes.size());
    for (size_t i = 0; i < byLeft.size(); ++i)
        byLeft[i] = i;
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [&](size_t a, size_t b) { return rjMinX(boxes[a]) < rjMinX(boxes[b]); });
    for (size_t k = 0; k < byLeft.size(); ++k)
    {
        const size_t i = byLeft[k];
        for (size_t l = k + 1; l < byLeft.size(); ++l)
        {
            const size_t j = byLeft[l];
            // Sorted by left edge: every later box lies at least as far to the right.
            if (int64_t(rjMinX(boxes[j])) - rjMaxX(boxes[i]) >= 2 * kRouteMargin)
                break;
            const int64_t gapX = std::max(int64_t(rjMinX(boxes[j])) - rjMaxX(boxes[i]),
                                          int64_t(rjMinX(boxes[i])) - rjMaxX(boxes[j]));
            const int64_t gapY = std::max(int64_t(rjMinY(boxes[j])) - rjMaxY(boxes[i]),
                                          int64_t(rjMinY(boxes[i])) - rjMaxY(boxes[j]));
            if (gapX >= 2 * kRouteMargin || gapY >= 2 * kRouteMargin || (gapX < 0 && gapY < 0))
                continue;
            const bool alongX = gapX >= 0 && (gapY < 0 || gapX >= gapY);
            const int gap = static_cast<int>(alongX ? gapX : gapY);
            const bool iFirst = alongX ? rjMaxX(boxes[i]) <= rjMinX(boxes[j]) : rjMaxY(boxes[i]) <= rjMinY(boxes[j]);
            Margins& low = margins[iFirst ? i : j];
            Margins& high = margins[iFirst ? j : i];
            int& lowSide = alongX ? low.right : low.bottom;
            int& highSide = alongX ? high.left : high.top;
            lowSide = std::min(lowSide, gap / 2);
            highSide = std::min(highSide, gap - gap / 2);
        }
    }
    std::vector<RJRect> inflated;
    inflated.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const Margins& m = margins[i];
        inflated.emplace_back(boxes[i].x - m.left, boxes[i].y - m.top, boxes[i].width + m.left + m.right,
                              boxes[i].height + m.top + m.bottom);
    }
    return inflated;
}

// Whether the segment enters the interior of an obstacle (not only its margin).
bool entersObstacle(RJPoint a, RJPoint b, const std::set<YXDiagramConnectorObstacleInfo>& obstacleInfos)
{
    return std::any_of(obstacleInfos.begin(), obstacleInfos.end(),
                       [&](const YXDiagramConnectorObstacleInfo& info)
                       { return yxIsSegmentCrossingRect(a, b, info.rect); });
}

// The first grid point from q in direction d that has a node; the farthest point tried when none has one;
// q when there is no grid value in that direction.
RJPoint nearestNodePoint(const PointGraph& graph, RJPoint q, YXDirection d, const std::set<int>& xs,
                         const std::set<int>& ys)
{
    RJPoint tried = q;
    auto probe = [&](RJPoint p)
    {
        tried = p;
        return graph.has(p);
    };
    switch (d)
    {
    case YXDirection::Up:
        for (auto it = std::make_reverse_iterator(ys.lower_bound(q.y)); it != ys.rend(); ++it)
        {
            if (probe(RJPoint(q.x, *it)))
                return tried;
        }
        break;
    case YXDirection::Down:
        for (auto it = ys.upper_bound(q.y); it != ys.end(); ++it)
        {
            if (probe(RJPoint(q.x, *it)))
                return tried;
        }
        break;
    case YXDirection::Left:
        for (auto it = std::make_reverse_iterator(xs.lower_bound(q.x)); it != xs.rend(); ++it)
        {
            if (probe(RJPoint(*it, q.y)))
                return tried;
        }
        break;
    case YXDirection::Right:
        for (auto it = xs.upper_bound(q.x); it != xs.end(); ++it)
        {
            if (probe(RJPoint(*it, q.y)))
                return tried;
        }
        break;
    case YXDirection::None:
        break;
    }
    return tried;
}

// The queue's order as a "comes later" test (std::priority_queue takes the largest first): fewer
// estimated bends, a smaller estimated length, a longer path so far, then the turn (straight before
// clockwise before counter-clockwise; the first step out of the source counts as straight), then the
// larger x + y, and last the order in which the records were made, so that the order is total.
int turnRank(int turn)
{
    return turn == 0 ? 1 : turn;
}

struct RecordComesLater
{
    bool operator()(const PathSearchRecord* a, const PathSearchRecord* b) const
    {
        if (a->estimatedBends != b->estimatedBends)
            return a->estimatedBends > b->estimatedBends;
        if (a->estimatedLength != b->estimatedLength)
            return a->estimatedLength > b->estimatedLength;
        if (a->length != b->length)
            return a->length < b->length;
        const int rankA = turnRank(a->turn);
        const int rankB = turnRank(b->turn);
        if (rankA != rankB)
            return rankA > rankB;
        const int64_t sumA = static_cast<int64_t>(a->node->point.x) + a->node->point.y;
        const int64_t sumB = static_cast<int64_t>(b->node->point.x) + b->node->point.y;
        if (sumA != sumB)
            return sumA < sumB;
        return a->sequence > b->sequence;
    }
};

int directionIndex(YXDirection direction)
{
    const int value = static_cast<int>(direction);
    bhAssert(value >= 0 && value <= 4);
    return value;
}
} // namespace

int yxObtainDirectionTurn(YXDirection from, YXDirection to)
{
    if (from == YXDirection::None || to == YXDirection::None)
        return 0;
    if (from == to)
        return 1;
    if (yxObtainReverseDirection(from) == to)
        return 4;
    // Up(1) -> Right(2) -> Down(3) -> Left(4) -> Up is clockwise.
    const int next = static_cast<int>(from) % 4 + 1;
    return static_cast<int>(to) == next ? 2 : 3;
}

int yxObtainBendsRequiredFromPoints(RJPoint from, RJPoint to, YXDirection fromDirection,
                                    YXDirection toDirection)
{
    directionIndex(fromDirection);
    directionIndex(toDirection);
    if (fromDirection == YXDirection::None || toDirection == YXDirection::None)
        return 0;
    // The directions from `from` towards `to`, one bit per direction value.
    unsigned towards = 0;
    if (from.x < to.x)
        towards |= 1u << static_cast<int>(YXDirection::Right);
    if (from.x > to.x)
        towards |= 1u << static_cast<int>(YXDirection::Left);
    if (from.y < to.y)
        towards |= 1u << static_cast<int>(YXDirection::Down);
    if (from.y > to.y)
        towards |= 1u << static_cast<int>(YXDirection::Up);
    auto only = [towards](YXDirection d) { return towards == (1u << static_cast<int>(d)); };
    const bool fromTowards = (towards & (1u << static_cast<int>(fromDirection))) != 0;
    if (fromDirection == toDirection)
    {
        if (only(fromDirection))
            return 0;
        return fromTowards ? 2 : 4;
    }
    if (yxObtainReverseDirection(fromDirection) == toDirection)
        return only(toDirection) ? 4 : 2;
    return fromTowards ? 1 : 3;
}

std::vector<RJPoint> yxObtainCornerPoints(std::vector<RJPoint> points)
{
    if (points.size() <= 1)
        return points;
    std::vector<RJPoint> corners{points.front()};
    YXAxis axis = yxObtainSegmentAxis(points[0], points[1]);
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        const YXAxis next = yxObtainSegmentAxis(points[i], points[i + 1]);
        if (next != YXAxis::Unknown && next != axis)
        {
            corners.push_back(points[i]);
            axis = next;
        }
    }
    corners.push_back(points.back());
    return corners;
}

void yxBuildOrthogonalVisibilityGraph(YXConnectingPointInfo start, YXConnectingPointInfo end,
                                      std::set<RJRect> obstacles, std::set<int>& xs, std::set<int>& ys,
                                      std::set<YXDiagramConnectorObstacleInfo>& obstacleInfos)
{
    AxisCoordinates xAxis;
    AxisCoordinates yAxis;
    const RJRect ends = rjUnionRect(start.rect, end.rect);
    RJRect bounds = ends;
    const std::vector<RJRect> inflatedObstacles = inflateObstacles(obstacles);
    auto inflatedIt = inflatedObstacles.begin();
    for (const RJRect& obstacle : obstacles)
    {
        const RJRect inflated = *inflatedIt++;
        bounds = rjUnionRect(bounds, inflated);
        xAxis.add(rjMinX(inflated));
        xAxis.add(rjMaxX(inflated));
        yAxis.add(rjMinY(inflated));
        yAxis.add(rjMaxY(inflated));
        obstacleInfos.insert(YXDiagramConnectorObstacleInfo{obstacle, inflated});
    }
    xAxis.keep(rjMinX(bounds));
    xAxis.keep(rjMaxX(bounds));
    yAxis.keep(rjMinY(bounds));
    yAxis.keep(rjMaxY(bounds));
    for (const RJRect& r : {start.rect, end.rect})
    {
        xAxis.add(rjMinX(r));
        xAxis.add(rjMaxX(r));
        yAxis.add(rjMinY(r));
        yAxis.add(rjMaxY(r));
    }
    xAxis.keep(rjMinX(ends));
    xAxis.keep(rjMaxX(ends));
    yAxis.keep(rjMinY(ends));
    yAxis.keep(rjMaxY(ends));
    for (const YXConnectingPointInfo* info : {&start, &end})
    {
        if (isHorizontal(info->direction))
            yAxis.keep(info->point.y);
        else if (info->direction != YXDirection::None)
            xAxis.keep(info->point.x);
    }
    const std::vector<YXDiagramConnectorObstacleInfo> infos(obstacleInfos.begin(), obstacleInfos.end());
    xs = thinAxis(xAxis, infos, true);
    ys = thinAxis(yAxis, infos, false);
}

void yxFillGraphWithGridPoints(PointGraph* graph, std::set<int> xs, std::set<int> ys,
                               std::set<YXDiagramConnectorObstacleInfo> obstacleInfos)
{
    // Records in left-edge order; the sweep keeps those that can still affect a test.
    const std::vector<YXDiagramConnectorObstacleInfo> infos(obstacleInfos.begin(), obstacleInfos.end());
    std::vector<const YXDiagramConnectorObstacleInfo*> active;
    size_t nextInfo = 0;
    // The nodes of the previous column by row, and the node above in the current column: the sweep
    // links neighbours without looking them up.
    const std::vector<int> rows(ys.begin(), ys.end());
    std::vector<PointGraphNode*> previousColumn(rows.size(), nullptr);
    std::vector<PointGraphNode*> column(rows.size(), nullptr);
    bool firstX = true;
    int prevX = 0;
    for (int x : xs)
    {
        // Records whose inflated right edge lies at or left of prevX can no longer contain a point or
        // cut an edge of this column.
        if (!firstX)
        {
            active.erase(std::remove_if(active.begin(), active.end(),
                                        [prevX](const YXDiagramConnectorObstacleInfo* info)
                                        { return rjMaxX(info->inflatedRect) <= prevX; }),
                         active.end());
        }
        while (nextInfo < infos.size() && rjMinX(infos[nextInfo].inflatedRect) <= x)
            active.push_back(&infos[nextInfo++]);

        for (size_t row = 0; row < rows.size(); ++row)
        {
            const RJPoint p(x, rows[row]);
            column[row] = nullptr;
            const bool inside = std::any_of(active.begin(), active.end(),
                                            [&](const YXDiagramConnectorObstacleInfo* info)
                                            { return yxIsPointInsideRect(p, info->inflatedRect); });
            if (inside)
                continue;
            auto blocked = [&](const PointGraphNode* from)
            {
                return std::any_of(active.begin(), active.end(),
                                   [&](const YXDiagramConnectorObstacleInfo* info)
                                   { return yxIsSegmentCrossingRect(from->point, p, info->inflatedRect); });
            };
            // Points arrive in ascending order: the new node goes to the end of the map.
            auto& slot = graph->nodes.emplace_hint(graph->nodes.end(), p, nullptr)->second;
            if (!slot)
            {
                slot = std::make_unique<PointGraphNode>(p);
                slot->id = graph->nodes.size() - 1;
            }
            PointGraphNode* node = slot.get();
            column[row] = node;
            PointGraphNode* left = firstX ? nullptr : previousColumn[row];
            if (left && !blocked(left))
            {
                PointGraph::connect(left, node);
                PointGraph::connect(node, left);
            }
            PointGraphNode* up = row == 0 ? nullptr : column[row - 1];
            if (up && !blocked(up))
            {
                PointGraph::connect(up, node);
                PointGraph::connect(node, up);
            }
        }
        std::swap(previousColumn, column);
        firstX = false;
        prevX = x;
    }
}

void yxFollowUpConnectSpotsToGraph(PointGraph* graph, YXConnectingPointInfo start, YXConnectingPointInfo end,
                                   std::set<int> xs, std::set<int> ys,
                                   const std::set<YXDiagramConnectorObstacleInfo>& obstacleInfos)
{
    // An end on the grid already lies on the edge of a margin split to nothing (a box touching its own, or
    // one unit away): a spur out of it would cross that box, so it leaves along the grid instead.
    const bool startOnGrid = graph->has(start.point);
    const bool endOnGrid = graph->has(end.point);
    graph->add(start.point);
    graph->add(end.point);
    const RJPoint s1 = nearestNodePoint(*graph, start.point, start.direction, xs, ys);
    const RJPoint e1 = nearestNodePoint(*graph, end.point, end.direction, xs, ys);
    const RJPoint s = start.point;
    const RJPoint e = end.point;
    const int64_t tx = std::min(std::llabs(static_cast<int64_t>(s1.x) - s.x),
                                std::llabs(static_cast<int64_t>(e1.x) - e.x));
    const int64_t ty = std::min(std::llabs(static_cast<int64_t>(s1.y) - s.y),
                                std::llabs(static_cast<int64_t>(e1.y) - e.y));
    const int64_t dx = std::llabs(static_cast<int64_t>(s.x) - e.x);
    const int64_t dy = std::llabs(static_cast<int64_t>(s.y) - e.y);
    const YXDirection d = start.direction;
    const bool straightHorizontal =
        s.y == e.y && dx < tx &&
        ((d == YXDirection::Left && s.x > e.x) || (d == YXDirection::Right && e.x > s.x));
    const bool straightVertical =
        s.x == e.x && dy < ty && ((d == YXDirection::Down && s.y < e.y) || (d == YXDirection::Up && s.y > e.y));
    if (straightHorizontal || straightVertical)
    {
        graph->connect(s, e);
        return;
    }
    // A spur onto the end point itself would be a loop without a direction.
    if (s1 != s && !(startOnGrid && entersObstacle(s, s1, obstacleInfos)))
        graph->connect(s, s1);
    if (e1 != e && !(endOnGrid && entersObstacle(e1, e, obstacleInfos)))
        graph->connect(e1, e);
}

void calculateShortestPathFromSource(PointGraph& graph)
{
    PointGraphNode* source = graph.source;
    PointGraphNode* target = graph.target;
    bhAssert(source && target);
    target->clearShortestPath();
    if (target->incomingDirections.empty())
        return;
    const YXDirection arrival = target->incomingDirections.begin()->second;
    const RJPoint end = target->point;

    std::deque<PathSearchRecord> records;
    std::priority_queue<const PathSearchRecord*, std::vector<const PathSearchRecord*>, RecordComesLater> open;
    // Closed (node, direction) pairs: five bits per node.
    std::vector<uint8_t> closed(graph.nodes.size() + 1, 0);
    auto isClosed = [&](const PointGraphNode* node, YXDirection d)
    { return node->id < closed.size() && (closed[node->id] & (1u << directionIndex(d))) != 0; };

    records.push_back(PathSearchRecord{source, YXDirection::None, nullptr, 0, 0, 0, 0, 0, 0});
    open.push(&records.back());
    uint64_t sequence = 1;
    while (!open.empty())
    {
        const PathSearchRecord* r = open.top();
        open.pop();
        if (r->node == target)
        {
            std::vector<PointGraphNode*> path;
            for (const PathSearchRecord* step = r; step; step = step->parent)
                path.push_back(step->node);
            std::reverse(path.begin(), path.end());
            target->shortestPath = std::move(path);
            return;
        }
        for (const auto& [point, edge] : r->node->adjacentNodes)
        {
            PointGraphNode* n = edge.node;
            const auto incoming = n->incomingDirections.find(r->node->point);
            const YXDirection d = incoming == n->incomingDirections.end() ? YXDirection::None : incoming->second;
            if (isClosed(n, d))
                continue;
            const int turn = yxObtainDirectionTurn(r->direction, d);
            if (turn == 4)
                continue;
            PathSearchRecord next;
            next.node = n;
            next.direction = d;
            next.parent = r;
            next.length = r->length + edge.length;
            next.bends = r->bends + (d != r->direction ? 1 : 0);
            next.estimatedLength = next.length + std::abs(n->point.x - end.x) + std::abs(n->point.y - end.y);
            // Counted from the node being expanded, as the original estimate does.
            next.estimatedBends = next.bends + yxObtainBendsRequiredFromPoints(r->node->point, end, d, arrival);
            next.turn = turn;
            next.sequence = sequence++;
            records.push_back(next);
            open.push(&records.back());
        }
        if (r->node->id < closed.size())
            closed[r->node->id] |= static_cast<uint8_t>(1u << directionIndex(r->direction));
    }
}

std::vector<RJPoint> yxConstructPointsByShortestPath(PointGraph* graph, RJPoint start, RJPoint end)
{
    graph->source = graph->get(start);
    graph->target = graph->get(end);
    bhAssert(graph->source && graph->target);
    calculateShortestPathFromSource(*graph);
    std::vector<RJPoint> points;
    for (const PointGraphNode* node : graph->target->shortestPath)
        points.push_back(node->point);
    if (points.empty())
        return points;
    return yxObtainCornerPoints(points);
}

std::vector<RJPoint> yxSeparateFromLineObstacles(std::vector<RJPoint> points,
                                                 std::set<YXDiagramConnectorObstacleInfo> obstacleInfos,
                                                 std::set<RJLine> lineObstacles)
{
    if (points.size() <= 3)
        return points;
    for (size_t i = 1; i + 2 < points.size(); ++i)
    {
        RJPoint& a = points[i];
        RJPoint& b = points[i + 1];
        const bool vertical = a.x == b.x && a.y != b.y;
        const bool horizontal = a.y == b.y && a.x != b.x;
        if (!vertical && !horizontal)
            continue;
        auto used = [&](int64_t c)
        {
            return std::any_of(lineObstacles.begin(), lineObstacles.end(),
                               [&](const RJLine& line)
                               {
                                   return vertical ? line.start.x == line.end.x && line.start.x == c
                                                   : line.start.y == line.end.y && line.start.y == c;
                               });
        };
        const int64_t c = vertical ? a.x : a.y;
        if (!used(c))
            continue;
        int64_t low = 0;
        int64_t high = INT_MAX;
        for (const YXDiagramConnectorObstacleInfo& info : obstacleInfos)
        {
            const int64_t lo = vertical ? rjMinX(info.inflatedRect) : rjMinY(info.inflatedRect);
            const int64_t hi = vertical ? rjMaxX(info.inflatedRect) : rjMaxY(info.inflatedRect);
            if (hi <= c)
                low = std::max(low, hi);
            if (lo >= c)
                high = std::min(high, lo);
        }
        const int64_t room = std::max(high - c, c - low);
        if (room < kRouteSeparationStep)
            continue;
        for (int64_t k = kRouteSeparationStep; k <= room; k += kRouteSeparationStep)
        {
            int64_t chosen = -1;
            bool found = false;
            if (c - k >= low && !used(c - k))
            {
                chosen = c - k;
                found = true;
            }
            else if (c + k <= high && !used(c + k))
            {
                chosen = c + k;
                found = true;
            }
            if (found)
            {
                if (vertical)
                    a.x = b.x = static_cast<int>(chosen);
                else
                    a.y = b.y = static_cast<int>(chosen);
                break;
            }
        }
    }
    return points;
}

std::vector<RJPoint> yxObtainOrthogonalRoutePoints(PointGraph* graph, RJPoint start, RJPoint end,
                                                   RJRect startRect, RJRect endRect, std::set<RJRect> obstacles,
                                                   std::set<RJLine> lineObstacles, RJRect)
{
    graph->clear();
    const RJRect a = rjInflateRect(startRect, kRouteMargin, kRouteMargin);
    const RJRect b = rjInflateRect(endRect, kRouteMargin, kRouteMargin);
    // A free end close to the other end gets a straight line.
    if ((rjIsEmptyRect(startRect) || rjIsEmptyRect(endRect)) && rjIntersectsRect(a, b))
        return {start, end};

    YXDirection startDirection;
    const int64_t dx = std::llabs(static_cast<int64_t>(start.x) - end.x);
    const int64_t dy = std::llabs(static_cast<int64_t>(start.y) - end.y);
    if (dx >= dy)
        startDirection = start.x > end.x ? YXDirection::Left : YXDirection::Right;
    else
        startDirection = start.y > end.y ? YXDirection::Up : YXDirection::Down;
    YXDirection endDirection = yxObtainReverseDirection(startDirection);
    // Each end leaves its object through the side its point lies on.
    if (!rjIsEmptyRect(startRect))
        startDirection = yxObtainRectSideDirection(start, startRect);
    if (!rjIsEmptyRect(endRect))
        endDirection = yxObtainRectSideDirection(end, endRect);

    const YXConnectingPointInfo startInfo{start, a, startDirection};
    const YXConnectingPointInfo endInfo{end, b, endDirection};
    std::set<int> xs;
    std::set<int> ys;
    std::set<YXDiagramConnectorObstacleInfo> obstacleInfos;
    yxBuildOrthogonalVisibilityGraph(startInfo, endInfo, obstacles, xs, ys, obstacleInfos);
    yxFillGraphWithGridPoints(graph, xs, ys, obstacleInfos);
    yxFollowUpConnectSpotsToGraph(graph, startInfo, endInfo, xs, ys, obstacleInfos);
    std::vector<RJPoint> points = yxConstructPointsByShortestPath(graph, start, end);
    points = yxSeparateFromLineObstacles(points, obstacleInfos, lineObstacles);
    if (points.size() < 2)
        return {start, end};
    return points;
}

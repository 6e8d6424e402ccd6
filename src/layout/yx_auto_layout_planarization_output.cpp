// The planarization layout's reading of OGDF's result: node and cluster rectangles on the 10-unit
// grid, orthogonal vertex lists per line, loops per self-loop line, the bounding rectangle and the check
// that it fits the diagram.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/iyx_diagram_delegate.h>

#include <rj/rj_localize.h>

#include "yx_auto_layout_simple_support.h"

#include <cstdlib>

using namespace yx_simple_layout;

namespace
{
// An end that lies beside no side of its box.
constexpr YXSide kNoSide = static_cast<YXSide>(0);

// Toward zero to a multiple of 10.
int snapDown(int value)
{
    return value / 10 * 10;
}

RJPoint snapDown(RJPoint point)
{
    return yxSnapPointToGrid(point, RJSize(10, 10), true);
}

YXAxis flip(YXAxis axis)
{
    if (axis == YXAxis::Vertical)
        return YXAxis::Horizontal;
    if (axis == YXAxis::Horizontal)
        return YXAxis::Vertical;
    return axis;
}

YXAxis segmentAxis(RJPoint end, RJPoint next)
{
    if (end.x == next.x)
        return YXAxis::Vertical;
    if (end.y == next.y)
        return YXAxis::Horizontal;
    return YXAxis::Unknown;
}

int gap(RJPoint p, RJRect r, YXAxis axis)
{
    if (axis == YXAxis::Vertical)
        return std::min(std::abs(r.y - p.y), std::abs(rjMaxY(r) - p.y));
    if (axis == YXAxis::Horizontal)
        return std::min(std::abs(r.x - p.x), std::abs(rjMaxX(r) - p.x));
    return 0;
}

bool spans(RJPoint p, RJRect r, YXAxis axis)
{
    if (axis == YXAxis::Vertical)
        return r.x <= p.x && p.x <= rjMaxX(r);
    if (axis == YXAxis::Horizontal)
        return r.y <= p.y && p.y <= rjMaxY(r);
    return false;
}

/// The side of r that an end point along `axis` lies on, or None when it is not beside r.
YXSide sideOf(RJPoint p, RJRect r, YXAxis axis)
{
    if (!spans(p, r, axis))
        return kNoSide;
    if (axis == YXAxis::Vertical)
        return std::abs(p.y - r.y) <= std::abs(p.y - rjMaxY(r)) ? YXSide::Top : YXSide::Bottom;
    return std::abs(p.x - r.x) <= std::abs(p.x - rjMaxX(r)) ? YXSide::Left : YXSide::Right;
}

/// Moves the end onto the side of its snapped box; the axis its segment then runs along.
YXAxis moveOntoSide(RJPoint& p, YXSide side, RJRect box)
{
    switch (side)
    {
    case YXSide::Top:
        p = RJPoint(snapDown(p.x), box.y);
        return YXAxis::Vertical;
    case YXSide::Bottom:
        p = RJPoint(snapDown(p.x), rjMaxY(box));
        return YXAxis::Vertical;
    case YXSide::Left:
        p = RJPoint(box.x, snapDown(p.y));
        return YXAxis::Horizontal;
    case YXSide::Right:
        p = RJPoint(rjMaxX(box), snapDown(p.y));
        return YXAxis::Horizontal;
    default:
        return YXAxis::Unknown;
    }
}

bool collinear(RJPoint a, RJPoint b, RJPoint c)
{
    return (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
}

/// The bend list without repeated points and without points inside a straight run (also one that turns
/// back on itself): the alignment passes below take every point for a turn.
std::vector<RJPoint> withoutUnnecessaryBends(const std::vector<RJPoint>& points)
{
    std::vector<RJPoint> kept;
    for (const RJPoint& p : points)
    {
        if (!kept.empty() && kept.back() == p)
            continue;
        while (kept.size() >= 2 && collinear(kept[kept.size() - 2], kept.back(), p))
            kept.pop_back();
        kept.push_back(p);
    }
    return kept.size() >= 2 ? kept : points;
}
} // namespace

std::vector<RJPoint> YXAutoLayoutPlanarization::obtainEdgeLinePoints(std::vector<RJPoint> points,
                                                                     RJRect source, RJRect target,
                                                                     RJRect snappedSource,
                                                                     RJRect snappedTarget)
{
    // OGDF's orthogonal layouts give both ends; a shorter list would leave nothing to read the end
    // segments from, so it joins the box centres instead.
    if (points.size() < 2)
        points = {RJPoint(rjMidX(source), rjMidY(source)), RJPoint(rjMidX(target), rjMidY(target))};
    points = withoutUnnecessaryBends(points);
    const size_t n = points.size();
    const RJPoint p = points.front();
    const RJPoint q = points.back();
    const YXAxis firstAxis = segmentAxis(p, points[1]);
    const YXAxis lastAxis = segmentAxis(q, points[n - 2]);
    const int pS = gap(p, source, firstAxis);
    const int pT = gap(p, target, firstAxis);
    const int qS = gap(q, source, lastAxis);
    const int qT = gap(q, target, lastAxis);
    // The list may run either way; the direction only decides which box each end belongs to.
    const bool forward = qS > pS || pT > qT ||
                         (qS == pS && qT == pT && spans(p, source, firstAxis) && spans(q, target, lastAxis));
    const RJRect firstBox = forward ? source : target;
    const RJRect lastBox = forward ? target : source;
    YXAxis firstRun =
        moveOntoSide(points.front(), sideOf(p, firstBox, firstAxis), forward ? snappedSource : snappedTarget);
    YXAxis lastRun =
        moveOntoSide(points.back(), sideOf(q, lastBox, lastAxis), forward ? snappedTarget : snappedSource);

    // Forward, then backward; the backward pass has the last word.
    for (size_t i = 0; i + 2 < n; ++i)
    {
        if (firstRun == YXAxis::Horizontal)
            points[i + 1].y = points[i].y;
        else if (firstRun == YXAxis::Vertical)
            points[i + 1].x = points[i].x;
        firstRun = flip(firstRun);
    }
    for (size_t j = n - 1; j >= 2; --j)
    {
        if (lastRun == YXAxis::Vertical)
            points[j - 1].x = points[j].x;
        else if (lastRun == YXAxis::Horizontal)
            points[j - 1].y = points[j].y;
        lastRun = flip(lastRun);
    }
    return points;
}

RJRect YXAutoLayoutPlanarization::obtainNodeRect(double x, double y, double width, double height,
                                                 bool snapped)
{
    // Truncation toward zero throughout, also for negative coordinates.
    const RJRect rect(static_cast<int>(x) - static_cast<int>(width * 0.5),
                      static_cast<int>(y) - static_cast<int>(height * 0.5), static_cast<int>(width),
                      static_cast<int>(height));
    return snapped ? RJRect(snapDown(rect.getOrigin()), rect.getSize()) : rect;
}

RJRect YXAutoLayoutPlanarization::obtainClusterRect(double x, double y, double width, double height)
{
    return RJRect(snapDown(RJPoint(static_cast<int>(x), static_cast<int>(y))),
                  RJSize(static_cast<int>(width) / 10 * 10 + 10, static_cast<int>(height) / 10 * 10 + 10));
}

std::vector<RJPoint> YXAutoLayoutPlanarization::obtainSelfLoopPoints(RJSize size, int index, int count)
{
    // Relative to the object's top-left: the write-back adds the object's new place.
    const int d = 10 + index * (20 / std::max(count, 1));
    const int x = size.width;
    const int y = size.height;
    return {RJPoint(x, y - d), RJPoint(x + d, y - d), RJPoint(x + d, y + d), RJPoint(x - d, y + d),
            RJPoint(x - d, y)};
}

bool YXAutoLayoutPlanarization::getOGDFOutput(bool resizeDiagram, bool fromClusterLayout)
{
    // Output tables shaped after the input tables.
    m_nodeRects.assign(m_nodeObjects.size(), RJRect());
    for (const auto& group : m_selfLoopLines)
        m_selfLoopPoints.emplace_back(group.size());
    for (const auto& lines : m_edgeLines)
        m_edgeLinePoints.emplace_back(lines.size());
    m_clusterRects.assign(m_clusters.size(), RJRect());

    // Node rectangles: the origin snapped toward zero, the size as OGDF kept it.
    const int nodeCount = std::min(ogdfNodeCount(), static_cast<int>(m_nodeRects.size()));
    std::vector<RJRect> unsnapped(nodeCount);
    for (int i = 0; i < nodeCount; ++i)
    {
        const Box box = ogdfNodeGeometry(i, fromClusterLayout);
        unsnapped[i] = obtainNodeRect(box.x, box.y, box.width, box.height, false);
        m_nodeRects[i] = obtainNodeRect(box.x, box.y, box.width, box.height, true);
    }

    // Vertex lists, a copy for every line of the edge.
    const int edgeCount = static_cast<int>(ogdfEdges().size());
    for (int k = 0; k < edgeCount && k < static_cast<int>(m_edgeLines.size()); ++k)
    {
        const auto [s, t] = ogdfEdgeEnds(k);
        if (s >= nodeCount || t >= nodeCount)
            continue;
        const std::vector<RJPoint> points = obtainEdgeLinePoints(
            ogdfEdgeBends(k, fromClusterLayout), unsnapped[s], unsnapped[t], m_nodeRects[s], m_nodeRects[t]);
        for (auto& slot : m_edgeLinePoints[k])
            slot = points;
    }

    // Loops, by the object's size before the write-back.
    for (size_t g = 0; g < m_selfLoopLines.size(); ++g)
    {
        const auto& group = m_selfLoopLines[g];
        const int m = static_cast<int>(group.size());
        for (int j = 0; j < m; ++j)
        {
            YXDiagramLine* line = asLine(group[j]);
            YXDiagramObject* object = line ? beginOf(line) : nullptr;
            if (object)
                m_selfLoopPoints[g][j] = obtainSelfLoopPoints(object->getRect().getSize(), j, m);
        }
    }

    // Cluster rectangles, the size always grown to the next multiple of 10 above it.
    for (const auto& [index, box] : ogdfClusterGeometry())
    {
        if (index >= static_cast<int>(m_clusters.size()) || !m_clusters[index])
            return false;
        m_clusterRects[index] = obtainClusterRect(box.x, box.y, box.width, box.height);
    }

    // Bounding rectangle.
    const Box bounds = ogdfBoundingBox(fromClusterLayout);
    m_layoutRect = RJRect(static_cast<int>(bounds.x), static_cast<int>(bounds.y),
                          static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    if (fromClusterLayout)
    {
        for (const RJRect& rect : m_clusterRects)
        {
            if (!rjIsEmptyRect(rect))
                m_layoutRect = rjUnionRect(m_layoutRect, rect);
        }
    }

    // Size check: only the sizes count, the write-back moves the result.
    if (resizeDiagram)
        return true;
    const RJRect diagram = m_diagram->getRect();
    if (m_layoutRect.width <= diagram.width && m_layoutRect.height <= diagram.height)
        return true;
    if (IYXDiagramDelegate* delegate = m_diagram->getDelegate())
        delegate->showMessage("KPAutoLayoutDimensionTooLarge",
                              rjLocalizeString("The diagram is not large enough to hold all objects."));
    return false;
}

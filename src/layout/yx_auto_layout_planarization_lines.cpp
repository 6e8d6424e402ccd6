// The planarization layout's write-back of lines: OGDF's polyline or a fresh route per edge, spread over
// the edge's parallel lines, loops at their objects' new places, and the line groups routed between
// their ends. The rules shared with the branch with fixed objects live here too.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/lines/yx_diagram_connector.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>

using namespace yx_simple_layout;

void YXAutoLayoutPlanarization::assignLineVertices(YXDiagramLine* line, const std::vector<RJPoint>& points,
                                                   bool flag)
{
    // The mode is set before the vertices are assigned. A route of 4 points or more is held as
    // FixControl, one of 3 or fewer is left to AutoArrange; lines that are not connectors just
    // receive the points.
    if (auto* connector = dynamic_cast<YXDiagramConnector*>(line))
        connector->m_vertexMode =
            points.size() > 3 ? YXConnectorVertexMode::FixControl : YXConnectorVertexMode::AutoArrange;
    line->assignVertices(points, flag);
}

void YXAutoLayoutPlanarization::reverseWhenOpposite(YXDiagramLine* first, YXDiagramLine* line,
                                                    std::vector<RJPoint>& points)
{
    // Lines drawn the other way share the first line's points: each list starts at its own first end.
    if (beginOf(line) == endOf(first) && endOf(line) == beginOf(first))
        std::reverse(points.begin(), points.end());
}

// Tells whether OGDF's polyline is of no use for this edge. It runs between nodes, and when a node
// stands for a group, a whole layer or several objects, the line's real end is somewhere inside
// that node's box, so the line is routed between the objects instead.
bool YXAutoLayoutPlanarization::isReroutedEdge(int edge)
{
    YXDiagramLine* first = asLine(m_edgeLines[edge].front());
    YXDiagramObject* a = beginOf(first);
    YXDiagramObject* b = endOf(first);
    const auto [s, t] = ogdfEdgeEnds(edge);
    auto inWholeLayer = [&](YXDiagramObject* object)
    {
        YXDiagramLayer* layer = layerOf(object);
        return layer && m_wholeLayers.count(layer);
    };
    return groupOf(a) || groupOf(b) || m_nodeObjects[s].size() > 1 || m_nodeObjects[t].size() > 1 ||
           inWholeLayer(a) || inWholeLayer(b);
}

// Routes the group's first line between its end objects. A null first tells the caller to skip the
// group: it is empty, or its first line is missing an end.
std::vector<RJPoint>
YXAutoLayoutPlanarization::obtainFirstLineRoute(const std::vector<YXDiagramObject*>& group,
                                                YXDiagramLine*& first)
{
    first = group.empty() ? nullptr : asLine(group.front());
    if (!first || !beginOf(first) || !endOf(first))
    {
        first = nullptr;
        return {};
    }
    return obtainConnectorRoutePoints(beginOf(first), endOf(first), first);
}

// Writes one OGDF edge back to all its parallel lines. Without a layer the points are in the
// diagram's coordinates; with one, the polyline is relative to that layer. Routed lines are read
// from the objects' current rectangles, so the nodes should have been moved to their new places
// first.
void YXAutoLayoutPlanarization::layoutComponentEdge(int edge, RJPoint origin, RJPoint offset,
                                                    YXDiagramLayer* layer, bool shift)
{
    // An edge with a grouped end can join several pairs of objects, so each pair gets a route of
    // its own rather than sharing the first line's.
    if (m_groupEdgeIndexes.count(edge))
    {
        layoutLineGroups(m_edgeLinesByEnds[edge]);
        return;
    }
    const auto& lines = m_edgeLines[edge];
    YXDiagramLine* first = asLine(lines.front());
    YXDiagramObject* a = beginOf(first);
    YXDiagramObject* b = endOf(first);
    const std::vector<RJPoint>& polyline = m_edgeLinePoints[edge].front();
    // A polyline with fewer than two points cannot draw a line, so such an edge is routed afresh
    // as well.
    const bool rerouted = isReroutedEdge(edge) || polyline.size() < 2;
    std::vector<RJPoint> points;
    if (rerouted)
        points = obtainConnectorRoutePoints(a, b, first);
    else
    {
        const int h = m_separation / 2;
        for (const RJPoint& q : polyline)
        {
            RJPoint p(origin.x + q.x + offset.x, origin.y + q.y + offset.y);
            // In a selection, points of a component with a non-zero offset go back by half the
            // separation on both axes. With origin 100, point 40, offset 60 and separation 20, x
            // is 200 and becomes 190.
            if (m_objectsSelected && offset != RJPoint(0, 0))
                p = RJPoint(p.x - h, p.y - h);
            // Takes the single-layer shift back out, by the full separation and on x alone, as
            // soon as either end lies in a layer.
            if (!layer && shift && (layerOf(a) || layerOf(b)))
                p.x -= m_separation;
            // The margin is applied to diagram coordinates; a layer run's points are still
            // relative to the layer, so they pass unchanged.
            points.push_back(layer ? p : obtainPointInsideMargin(p));
        }
    }
    // A layer run's polyline is in the layer's coordinates; routes are always in the diagram's.
    const RJPoint layerOrigin = layer && !rerouted ? layer->getRect().getOrigin() : RJPoint(0, 0);
    const int n = static_cast<int>(lines.size());
    for (int k = 0; k < n; ++k)
    {
        YXDiagramLine* line = asLine(lines[k]);
        std::vector<RJPoint> converted;
        // The conversion is repeated for each line from the shared points, because it depends on
        // the line that receives them. In a layer run the layer's corner is added first, except to
        // routes, which already have it.
        for (const RJPoint& p : points)
            converted.push_back(layer
                                    ? m_diagram->translatePoint(
                                          RJPoint(p.x + layerOrigin.x, p.y + layerOrigin.y), m_diagram, line)
                                    : line->getObjectPointByGlobalPoint(p, false));
        std::vector<RJPoint> spread;
        obtainSpreadLinePoints(converted, n, k, spread);
        // All lines are spread from the same point order, with k as the position among n.
        // Reversing comes last, so an opposite line keeps the place it was given and just swaps
        // its first and last point.
        reverseWhenOpposite(first, line, spread);
        assignLineVertices(line, spread, true);
    }
}

// Adds up the object's new corner from its node's box. With the box at (100, 50), a layer member
// at (10, 0) within it and the object at (5, 5) in that layer, the result is (115, 55). If no
// member matches, the box's own corner is returned.
RJPoint YXAutoLayoutPlanarization::obtainLaidOutCorner(int node, YXDiagramObject* object) const
{
    RJPoint corner = m_nodeRects[node].getOrigin();
    YXDiagramObject* group = groupOf(object);
    YXDiagramObject* layer = layerOf(object);
    // The first member that is the object or holds it.
    for (size_t k = 0; k < m_nodeObjects[node].size(); ++k)
    {
        YXDiagramObject* member = m_nodeObjects[node][k];
        if (member != object && member != group && member != layer)
            continue;
        corner.x += m_nodeObjectRects[node][k].x;
        corner.y += m_nodeObjectRects[node][k].y;
        // A nested object's rectangle is relative to its container, so it is added on top of the
        // container's place. A member that is the object itself is already placed by its stored
        // rectangle.
        if (member != object)
        {
            corner.x += object->getRect().x;
            corner.y += object->getRect().y;
        }
        break;
    }
    return corner;
}

// Loop points are stored relative to their object's corner, so each loop is rebuilt from where
// that object ends up. It applies the same offsets and shifts as the nodes and edges; a change to
// one has to be matched here, or loops drift away from their objects.
void YXAutoLayoutPlanarization::layoutSelfLoops(const YXComponentPacking& packing, RJPoint origin,
                                                YXDiagramLayer* layer, const YXLayoutEntryFlags& flags)
{
    const int h = m_separation / 2;
    const bool shift = flags.singleLayerShift();
    const std::vector<int> components = ogdfNodeComponents();
    for (size_t i = 0; i < m_selfLoopLines.size(); ++i)
    {
        for (size_t j = 0; j < m_selfLoopLines[i].size(); ++j)
        {
            YXDiagramLine* line = asLine(m_selfLoopLines[i][j]);
            YXDiagramObject* a = line ? beginOf(line) : nullptr;
            if (!a)
                continue;
            YXDiagramObject* own = layerOf(a);
            const int n = objectNodeIndex(a);
            const std::vector<RJPoint>& loop = m_selfLoopPoints[i][j];
            std::vector<RJPoint> points;
            // Without a node the object was not laid out, so its present global corner is used and
            // none of the packing offsets apply.
            if (n < 0)
            {
                // The loop is relative to its object: an object that stays where it is keeps it there.
                const RJPoint corner = a->getGlobalRect(false).getOrigin();
                for (const RJPoint& q : loop)
                    points.push_back(line->getObjectPointByGlobalPoint(
                        obtainPointInsideMargin(RJPoint(q.x + corner.x, q.y + corner.y)), false));
                assignLineVertices(line, points, false);
                continue;
            }
            // A node beyond the component table, or a component without a packing offset, counts
            // as offset (0, 0) instead of reading past the end.
            const int component = n < static_cast<int>(components.size()) ? components[n] : -1;
            const RJPoint offset =
                component >= 0 && component < static_cast<int>(packing.componentOffsets.size())
                    ? packing.componentOffsets[component]
                    : RJPoint(0, 0);
            const RJPoint corner = obtainLaidOutCorner(n, a);
            const RJPoint p(offset.x + corner.x, offset.y + corner.y);
            for (const RJPoint& loopPoint : loop)
            {
                RJPoint q(origin.x + loopPoint.x + p.x, origin.y + loopPoint.y + p.y);
                if (!layer && shift && own)
                    q.x -= m_separation;
                // Moved back with its object: only objects of a packed component were moved by (h, h).
                if (m_objectsSelected && !shift && m_clusterRoot.m_children.empty() &&
                    offset != RJPoint(0, 0))
                    q = RJPoint(q.x - h, q.y - h);
                // In a layer run the point is relative to the layer: its corner is added and the
                // result is translated from the diagram to the line, without the margin.
                if (layer)
                {
                    const RJPoint corner = layer->getRect().getOrigin();
                    points.push_back(
                        m_diagram->translatePoint(RJPoint(q.x + corner.x, q.y + corner.y), m_diagram, line));
                }
                else
                    points.push_back(line->getObjectPointByGlobalPoint(obtainPointInsideMargin(q), false));
            }
            assignLineVertices(line, points, false);
        }
    }
}

// Each group shares the route of its first line. Unlike layoutComponentEdge, the points are spread
// in the diagram's coordinates first and converted to each line afterwards.
void YXAutoLayoutPlanarization::layoutLineGroups(const std::vector<std::vector<YXDiagramObject*>>& groups)
{
    for (const auto& group : groups)
    {
        YXDiagramLine* first = nullptr;
        const std::vector<RJPoint> route = obtainFirstLineRoute(group, first);
        if (!first)
            continue;
        // n counts every entry, so an entry that is not a line is skipped but still takes up its
        // place: in a group of 3, k = 2 stays the third position.
        const int n = static_cast<int>(group.size());
        for (int k = 0; k < n; ++k)
        {
            YXDiagramLine* line = asLine(group[k]);
            if (!line)
                continue;
            std::vector<RJPoint> points;
            obtainSpreadLinePoints(route, n, k, points);
            for (RJPoint& point : points)
                point = m_diagram->translatePointToChild(point, line);
            reverseWhenOpposite(first, line, points);
            assignLineVertices(line, points, true);
        }
    }
}

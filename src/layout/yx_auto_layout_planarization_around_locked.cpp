// The planarization layout's write-back around objects held in place: the plan places every part of
// the result in the cells the fixed objects leave free (or in rows below), then each part moves by the
// shift from its laid-out place to its planned one, its connectors and loops with it; the lines to outside
// objects are routed afresh and the fixed objects' own loops drawn round them. Fixed objects keep their
// rectangles, and nothing the user locked is written.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_locked.h"
#include "yx_auto_layout_simple_support.h"

#include <libyx/canvas/yx_diagram.h>

#include <algorithm>

using namespace yx_simple_layout;

namespace
{
RJPoint plus(RJPoint a, RJPoint b)
{
    return RJPoint(a.x + b.x, a.y + b.y);
}

/// From a part's laid-out place to its planned one.
RJPoint shiftOf(const YXLayoutSubComponent& part)
{
    return RJPoint(part.position.x - part.rect.x, part.position.y - part.rect.y);
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isUserLocked(YXDiagramObject* object)
{
    return object && object->isLocked();
}

/// The groups without the lines the user locked (a group left empty is dropped).
std::vector<std::vector<YXDiagramObject*>>
withoutLocked(const std::vector<std::vector<YXDiagramObject*>>& groups)
{
    std::vector<std::vector<YXDiagramObject*>> result;
    for (const auto& group : groups)
    {
        std::vector<YXDiagramObject*> lines;
        std::copy_if(group.begin(), group.end(), std::back_inserter(lines),
                     [](YXDiagramObject* line) { return !isUserLocked(line); });
        if (!lines.empty())
            result.push_back(std::move(lines));
    }
    return result;
}
} // namespace

bool YXAutoLayoutPlanarization::setObjectsLayoutAroundLockedObjects(const YXLayoutEntryFlags& flags)
{
    YXLockedLayoutPlan plan;
    planLockedLayout(flags.nothingToPlace, plan);
    YXLockedComponents& components = plan.components;

    // The rows move as one block when the compact move found them an area nearer the origin.
    if (plan.rows.compactTarget)
    {
        const RJPoint by(plan.rows.compactTarget->x - plan.rows.arrangement.x,
                         plan.rows.compactTarget->y - plan.rows.arrangement.y);
        for (size_t i = plan.placedCount; i < plan.order.size(); ++i)
            for (YXLayoutSubComponent& part : components.subComponents[plan.order[i].component])
                part.position = plus(part.position, by);
    }

    for (int c = 0; c < components.componentCount; ++c)
    {
        for (const YXLayoutSubComponent& part : components.subComponents[c])
            writeLockedSubComponent(part);
        writeLockedComponentEdges(components, c);
        writeLockedComponentLoops(components, c);
    }
    layoutLineGroups(withoutLocked(m_outsideLines));
    layoutLineGroups(withoutLocked(m_innerLines));

    // The loops of the fixed objects' own self-loops, computed round them at the start.
    for (size_t i = 0; i < m_excludedSelfLoopLines.size() && i < m_excludedSelfLoopPoints.size(); ++i)
        for (size_t j = 0; j < m_excludedSelfLoopLines[i].size() && j < m_excludedSelfLoopPoints[i].size();
             ++j)
        {
            YXDiagramLine* line = asLine(m_excludedSelfLoopLines[i][j]);
            if (!line || line->isLocked())
                continue;
            std::vector<RJPoint> points;
            for (const RJPoint& q : m_excludedSelfLoopPoints[i][j])
                points.push_back(line->getObjectPointByGlobalPoint(obtainPointInsideMargin(q), false));
            assignLineVertices(line, points, true);
        }
    return true;
}

void YXAutoLayoutPlanarization::writeLockedSubComponent(const YXLayoutSubComponent& part)
{
    const RJPoint shift = shiftOf(part);
    auto writeAt = [&](YXDiagramObject* object, RJRect laidOut)
    {
        const RJPoint position = obtainPointInsideMargin(plus(laidOut.getOrigin(), shift));
        writeObjectRect(object, RJRect(position.x, position.y, laidOut.width, laidOut.height));
    };
    auto laidOutRect = [&](int node, size_t k)
    { return rjOffsetRect(m_nodeObjectRects[node][k], m_nodeRects[node].x, m_nodeRects[node].y); };
    for (int n : part.nodes)
        for (size_t k = 0; k < m_nodeObjects[n].size(); ++k)
        {
            YXDiagramObject* object = m_nodeObjects[n][k];
            if (!object || object->isLocked())
                continue;
            RJRect r = laidOutRect(n, k);
            if (YXDiagramLayer* layer = layerOf(object))
                r = m_diagram->translateRectToChild(r, layer);
            writeAt(object, r);
        }
    // A container first, so that its members convert into its new place.
    for (int i : part.clusters)
    {
        YXDiagramObject* container = i < static_cast<int>(m_clusters.size()) ? m_clusters[i] : nullptr;
        if (!container || container->isLocked())
            continue;
        writeAt(container, m_clusterRects[i]);
        for (int n : m_clusterNodes[i])
            for (size_t k = 0; k < m_nodeObjects[n].size(); ++k)
            {
                YXDiagramObject* object = m_nodeObjects[n][k];
                if (object && !object->isLocked())
                    writeAt(object, m_diagram->translateRectToChild(laidOutRect(n, k), container));
            }
    }
}

void YXAutoLayoutPlanarization::writeLockedComponentEdges(const YXLockedComponents& components, int c)
{
    for (size_t j = 0; j < components.subComponents[c].size(); ++j)
    {
        const RJPoint shift = shiftOf(components.subComponents[c][j]);
        for (int e : components.subComponentEdges[c][j])
        {
            if (m_groupEdgeIndexes.count(e))
            {
                layoutLineGroups(m_edgeLinesByEnds[e]);
                continue;
            }
            const auto& lines = m_edgeLines[e];
            YXDiagramLine* first = asLine(lines.front());
            const std::vector<RJPoint>& polyline = m_edgeLinePoints[e].front();
            const bool rerouted = isReroutedEdge(e) || polyline.size() < 2;
            const int n = static_cast<int>(lines.size());
            for (int k = 0; k < n; ++k)
            {
                YXDiagramLine* line = asLine(lines[k]);
                if (!line || line->isLocked())
                    continue;
                // A route of its own already starts at the line's first end: no reversal.
                std::vector<RJPoint> spread;
                if (rerouted)
                    obtainSpreadLinePoints(obtainConnectorRoutePoints(beginOf(line), endOf(line), line), n, k,
                                           spread);
                else
                    spread = obtainShiftedEdgeLinePoints(m_edgeLinePoints[e], k, shift);
                std::vector<RJPoint> points;
                for (const RJPoint& p : spread)
                    points.push_back(line->getObjectPointByGlobalPoint(p, false));
                if (!rerouted)
                    reverseWhenOpposite(first, line, points);
                assignLineVertices(line, points, true);
            }
        }
    }
}

std::vector<RJPoint>
YXAutoLayoutPlanarization::obtainShiftedEdgeLinePoints(const std::vector<std::vector<RJPoint>>& lists,
                                                       int index, RJPoint shift)
{
    if (lists.empty())
        return {};
    const int n = static_cast<int>(lists.size());
    // A line without a list of its own takes the first line's, spread for its place.
    const bool hasOwn = index >= 0 && index < n && lists[index].size() >= 2;
    const std::vector<RJPoint>& own = hasOwn ? lists[index] : lists.front();
    std::vector<RJPoint> points;
    if (!hasOwn || own.size() == 2)
        obtainSpreadLinePoints(own, n, index, points);
    else
        points = own;
    for (RJPoint& p : points)
        p = plus(p, shift);
    return points;
}

void YXAutoLayoutPlanarization::writeLockedComponentLoops(const YXLockedComponents& components, int c)
{
    for (const auto& [i, node] : components.componentLoops[c])
    {
        // Copied: clang 14, which builds the fuzz targets, cannot capture a structured binding in a lambda.
        const int n = node;
        const int cluster = n < static_cast<int>(m_nodeCluster.size()) ? m_nodeCluster[n] : 0;
        const auto& parts = components.subComponents[c];
        const auto part =
            std::find_if(parts.begin(), parts.end(),
                         [&](const YXLayoutSubComponent& candidate)
                         { return contains(candidate.nodes, n) || contains(candidate.clusters, cluster); });
        if (part == parts.end())
            continue;
        for (size_t j = 0; j < m_selfLoopLines[i].size() && j < m_selfLoopPoints[i].size(); ++j)
        {
            YXDiagramLine* line = asLine(m_selfLoopLines[i][j]);
            if (!line || line->isLocked() || !beginOf(line))
                continue;
            const RJPoint origin = plus(obtainLaidOutCorner(n, beginOf(line)), shiftOf(*part));
            std::vector<RJPoint> points;
            for (const RJPoint& q : m_selfLoopPoints[i][j])
                points.push_back(line->getObjectPointByGlobalPoint(plus(q, origin), false));
            assignLineVertices(line, points, false);
        }
    }
}

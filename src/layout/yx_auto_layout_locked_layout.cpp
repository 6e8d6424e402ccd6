// The write-back of a planarization layout around fixed objects: the plan (components, bounds, grid,
// areas, positions) from the layout's tables.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_locked.h"
#include "yx_auto_layout_simple_support.h"

#include <libyx/canvas/yx_diagram.h>

#include <algorithm>

using namespace yx_simple_layout;

namespace
{
// Takes the list by value so that a caller can move a route in and get the same storage back with
// every point put inside the margin.
std::vector<RJPoint> clamped(std::vector<RJPoint> points)
{
    for (RJPoint& p : points)
        p = YXAutoLayout::obtainPointInsideMargin(p);
    return points;
}

// Turns a table keyed by component number into a list indexed by it. A number without an entry
// leaves a default value in its slot, and keys outside 0 to count - 1 are dropped: keys 0, 2 and 5
// with a count of 3 fill slots 0 and 2 and leave slot 1 empty. A count of zero or less gives an
// empty list.
template <typename T> std::vector<T> listOf(const std::map<int, T>& table, int count)
{
    std::vector<T> list(count > 0 ? count : 0);
    for (const auto& [key, value] : table)
        if (key >= 0 && key < count)
            list[key] = value;
    return list;
}
} // namespace

// Keeps m_excludedSelfLoopPoints parallel to m_excludedSelfLoopLines. An entry whose first object
// is no line, or whose line has no begin object, still gets one empty loop per line, so that
// obtainLockedArea can pair both tables by index and skip it.
void YXAutoLayoutPlanarization::computeExcludedSelfLoopPoints()
{
    m_excludedSelfLoopPoints.clear();
    for (const auto& lines : m_excludedSelfLoopLines)
    {
        YXDiagramLine* first = lines.empty() ? nullptr : asLine(lines.front());
        YXDiagramObject* object = first ? beginOf(first) : nullptr;
        if (object)
            m_excludedSelfLoopPoints.push_back(
                yxObtainExcludedLoopPoints(object->getGlobalRect(false), static_cast<int>(lines.size())));
        else
            m_excludedSelfLoopPoints.emplace_back(lines.size());
    }
}

// Gathers the run's tables and the graphs' edges as plain indexes, so that the component analysis
// needs neither OGDF types nor diagram objects. The fixed-object graph has to be built before this
// is called, because its node count and edges are read here.
YXLockedGraphInput YXAutoLayoutPlanarization::obtainLockedGraphInput()
{
    YXLockedGraphInput input;
    input.graphNodeCount = ogdfNodeCount();
    input.graphEdges = ogdfEdges();
    input.lockedNodeCount = ogdfLockedGraphNodeCount();
    input.lockedEdges = ogdfLockedGraphEdges();
    input.lockedLineEdgeBegin = m_lockedLineEdgeBegin;
    input.lockedLineEdgeEnd = m_lockedLineEdgeEnd;
    input.hasClusters = !m_clusterRoot.m_children.empty();
    input.componentCount = m_componentCount;
    input.componentNodes = listOf(m_componentNodes, m_componentCount);
    input.componentEdges = listOf(m_componentEdges, m_componentCount);
    input.clusterNodes = m_clusterNodes;
    input.nodeCluster = m_nodeCluster;
    // One entry per self-loop list, -1 when the list has no line in front, so that positions here
    // stay those of m_selfLoopLines. measureSubComponents relies on that when it looks loops up by
    // their list number.
    for (const auto& lines : m_selfLoopLines)
    {
        YXDiagramLine* first = lines.empty() ? nullptr : asLine(lines.front());
        input.selfLoopNodes.push_back(first ? objectNodeIndex(beginOf(first)) : -1);
    }
    return input;
}

// Does two jobs in one pass: it stores each part's bare bounds in part.rect and settles the
// connector routes in m_edgeLinePoints, then returns one weight per part for yxOrderSubComponents.
// A second call would spread the settled routes again, so it belongs once in a run.
std::vector<std::vector<long long>>
YXAutoLayoutPlanarization::measureSubComponents(YXLockedComponents& components)
{
    const int componentCount = components.componentCount;
    std::vector<std::vector<long long>> weights(componentCount);
    for (int c = 0; c < componentCount; ++c)
        for (size_t j = 0; j < components.subComponents[c].size(); ++j)
        {
            YXLayoutSubComponent& part = components.subComponents[c][j];
            RJRect rect;
            auto unite = [&](const RJRect& r) { rect = rjUnionRect(rect, r); };
            for (int node : part.nodes)
                if (node >= 0 && node < static_cast<int>(m_nodeRects.size()))
                    unite(m_nodeRects[node]);
            for (int cluster : part.clusters)
                if (cluster >= 0 && cluster < static_cast<int>(m_clusterRects.size()))
                    unite(m_clusterRects[cluster]);
            // Parallel connectors are spread apart and every route kept inside the diagram; the settled
            // routes are what the connectors receive later.
            for (int e : components.subComponentEdges[c][j])
            {
                if (e < 0 || e >= static_cast<int>(m_edgeLines.size()) ||
                    e >= static_cast<int>(m_edgeLinePoints.size()))
                    continue;
                const int lineCount = static_cast<int>(m_edgeLines[e].size());
                for (int k = 0; k < lineCount && k < static_cast<int>(m_edgeLinePoints[e].size()); ++k)
                {
                    // A reference into the table: assigning to it below is what stores the settled
                    // route for the write-back.
                    std::vector<RJPoint>& points = m_edgeLinePoints[e][k];
                    // A straight two-point route stays as it is and does not widen the bounds;
                    // obtainShiftedEdgeLinePoints spreads such a list when it is written.
                    if (points.size() == 2)
                        continue;
                    std::vector<RJPoint> spread;
                    obtainSpreadLinePoints(points, lineCount, k, spread);
                    // An empty answer from the spreading keeps the route as it was, and that route
                    // is still measured.
                    if (!spread.empty())
                        points = clamped(std::move(spread));
                    unite(obtainPointsRect(points, true));
                }
            }
            for (const auto& [g, v] : components.componentLoops[c])
            {
                // The loops are listed per component, so those whose node lies in another part are
                // passed over here and counted with that part.
                if (std::find(part.nodes.begin(), part.nodes.end(), v) == part.nodes.end() ||
                    g >= static_cast<int>(m_selfLoopPoints.size()))
                    continue;
                const auto& lines = m_selfLoopLines[g];
                for (size_t k = 0; k < lines.size() && k < m_selfLoopPoints[g].size(); ++k)
                {
                    YXDiagramLine* line = asLine(lines[k]);
                    if (!line)
                        continue;
                    // Loops are relative to their object's top-left (see the class comment): measured
                    // where the write-back draws them, at the object's laid-out corner, not clamped.
                    YXDiagramObject* object = beginOf(line);
                    if (!object)
                        continue;
                    const RJPoint corner = obtainLaidOutCorner(v, object);
                    unite(rjOffsetRect(obtainPointsRect(m_selfLoopPoints[g][k], false), corner.x, corner.y));
                }
            }
            part.rect = rect;
            long long members = static_cast<long long>(part.nodes.size());
            for (int cluster : part.clusters)
                if (cluster >= 0 && cluster < static_cast<int>(m_clusterNodes.size()))
                    members += static_cast<long long>(m_clusterNodes[cluster].size());
            // The weight is half the perimeter times the number of members, in 64 bits because the
            // product can outgrow an int. A part of 300 x 200 with 4 nodes and a cluster listing 3
            // more weighs 500 x 7 = 3500. Each part gets a weight, even one without members, since
            // yxOrderSubComponents leaves a component unsorted when the two lists differ in
            // length.
            weights[c].push_back((static_cast<long long>(rect.width) + rect.height) * members);
        }
    return weights;
}

// Besides returning the area it enlarges entries of m_lockedObjectRects, so it has to run after
// computeExcludedSelfLoopPoints and before the grid and the placement read those rectangles.
RJRect YXAutoLayoutPlanarization::obtainLockedArea()
{
    const int half = m_separation / 2;
    RJRect lockedArea;
    for (size_t i = 0; i < m_lockedObjectRects.size(); ++i)
    {
        const RJRect widened = rjInflateRect(m_lockedObjectRects[i], half, half);
        // The first rectangle starts the area by itself, so the default rectangle takes no part in
        // the union.
        lockedArea = i == 0 ? widened : rjUnionRect(lockedArea, widened);
    }
    for (size_t i = 0; i < m_excludedSelfLoopLines.size() && i < m_excludedSelfLoopPoints.size(); ++i)
    {
        // The largest loop of the entry is its last.
        if (m_excludedSelfLoopPoints[i].empty() || m_excludedSelfLoopPoints[i].back().empty())
            continue;
        const RJRect r = obtainPointsRect(m_excludedSelfLoopPoints[i].back(), true);
        lockedArea = rjUnionRect(lockedArea, rjInflateRect(r, half, half));
        // An entry without lines has no points either and was skipped above, so front() has an
        // element here.
        const auto fixed =
            std::find(m_lockedObjects.begin(), m_lockedObjects.end(), m_excludedSelfLoopLines[i].front());
        if (fixed != m_lockedObjects.end())
        {
            const size_t p = static_cast<size_t>(fixed - m_lockedObjects.begin());
            // Joined without the half separation, because yxObtainLockedGrid and yxPlaceComponents
            // widen these rectangles themselves.
            if (p < m_lockedObjectRects.size())
                m_lockedObjectRects[p] = rjUnionRect(m_lockedObjectRects[p], r);
        }
    }
    return lockedArea;
}

// The steps build on each other: weights need the measured parts, the grid needs the final fixed
// rectangles, and shapes and order need the sorted, widened parts. Moving one step up makes it
// work on stale values.
void YXAutoLayoutPlanarization::planLockedLayout(bool nothingToPlace, YXLockedLayoutPlan& plan)
{
    const int half = m_separation / 2;
    computeExcludedSelfLoopPoints();
    plan.components = yxAnalyseLockedComponents(obtainLockedGraphInput());
    YXLockedComponents& components = plan.components;
    const int componentCount = components.componentCount;

    std::vector<std::vector<long long>> weights;
    if (componentCount >= 1 && !nothingToPlace)
        weights = measureSubComponents(components);
    // With nothing to place the weights are empty, and the parts keep the order of the analysis.
    yxOrderSubComponents(components.subComponents, components.subComponentEdges, weights,
                         m_sortSubComponentsAscending);
    // Widened only after the weights were taken, so that those rest on the bare bounds. Parts and
    // fixed objects each carry half the separation, and the two halves between neighbours add up
    // to the gap.
    for (auto& parts : components.subComponents)
        for (YXLayoutSubComponent& part : parts)
            part.rect = rjInflateRect(part.rect, half, half);

    // The grid: its cell only grows for a large fixed area, so that it keeps near 3,000 cells.
    plan.lockedArea = obtainLockedArea();
    // For a fixed area reaching (3010, 3010) the quotient is 3000 x 3000 / 3000 = 3000, its root
    // 54, and the side rounds up to 60. A cell of 20 then grows to 60 while one of 200 stays. The
    // result is kept in m_gridSize because shapes, placement and rows below must all count in the
    // same cells as the grid.
    const int side = yxObtainLockedCellSide(plan.lockedArea);
    m_gridSize.width = std::max(m_gridSize.width, side);
    m_gridSize.height = std::max(m_gridSize.height, side);
    const YXLockedGrid grid = yxObtainLockedGrid(plan.lockedArea, m_lockedObjectRects, m_gridSize, half);

    // Free areas and their scores, then the placement into them and the rows for the rest.
    YXAreaScoring scoring;
    scoring.anchoredComponents = components.anchoredComponents;
    scoring.lockedCells = grid.lockedCells;
    scoring.componentCount = componentCount;
    scoring.shapeSizes = yxObtainShapeSizes(components.subComponents, m_gridSize);
    plan.order = yxObtainPlacementOrder(components.componentKinds, components.subComponents, m_packComponents,
                                        m_sortComponentsAscending);
    const YXFreeAreas scanned = yxObtainFreeAreas(grid.freeCells, grid.gridSize);
    plan.scannedEnclosed = scanned.enclosed.size();
    plan.scannedOpen = scanned.open.size();
    plan.areas = yxScoreFreeAreas(scanned, scoring);
    // Counts a prefix of plan.order, which lists anchored, movable and single components in that
    // order. With 2 anchored, 3 movable and 5 single ones, packing sends the first 5 into free
    // areas; without it only the 2 anchored ones go there and the other 8 form rows.
    plan.placedCount = m_packComponents ? componentCount - components.singleCount : components.anchoredCount;

    YXPlacementInput placement;
    placement.cell = m_gridSize;
    placement.separation = m_separation;
    placement.alignX = m_alignPlacementX;
    placement.alignY = m_alignPlacementY;
    placement.lockedNodes = components.lockedNodes;
    // Fixed objects are numbered after the graph's own nodes, so this count turns such a node
    // number into an index of lockedRects.
    placement.graphNodeCount = static_cast<int>(m_nodeRects.size());
    placement.lockedRects = m_lockedObjectRects;
    // Cuts plan.areas as it goes, so the rows arranged next can only move into cells that are
    // still free.
    plan.placedBounds = yxPlaceComponents(plan.order, plan.placedCount, components.subComponents, plan.areas,
                                          scoring, placement, plan.lockedArea);
    // With packing on, the rows hold single-node components only, and fewer than two of them are
    // not worth moving as a block.
    const bool compact = m_compactArrangement && m_packComponents && components.singleCount >= 2;
    plan.rows = yxArrangeComponentRows(plan.order, plan.placedCount, components.anchoredCount,
                                       components.subComponents, plan.placedBounds,
                                       m_diagram->getPaperSize().width, compact, plan.areas, m_gridSize);
}

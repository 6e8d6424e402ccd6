// The planarization layout's write-back: the entry flags, the choice between the branch with fixed
// objects and the branch without, and the branch without: component packing, origin, containers, node
// objects, isolated nodes in rows.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>

#include "yx_auto_layout_simple_support.h"
#include "yx_layout_free_place.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace yx_simple_layout;

namespace
{
RJPoint plus(RJPoint a, RJPoint b)
{
    return RJPoint(a.x + b.x, a.y + b.y);
}

RJPoint minus(RJPoint a, RJPoint b)
{
    return RJPoint(a.x - b.x, a.y - b.y);
}

RJRect moved(RJRect rect, RJPoint by)
{
    return rjOffsetRect(rect, by.x, by.y);
}

bool isLayer(YXDiagramObject* object)
{
    return object && object->getObjectType() == YXDiagramObjectType::Layer;
}
} // namespace

// Invalidates before and after the change, so that both the old and the new area are covered.
void YXAutoLayoutPlanarization::writeObjectRect(YXDiagramObject* object, RJRect rect)
{
    object->invalidate();
    object->setRect(rect);
    object->invalidate();
}

// The single point where the measuring pass and the writing pass differ: while measuring, the
// rectangle is recorded and the object stays untouched. Objects in a layer or group are left out
// of the record, so it holds top-level rectangles only.
void YXAutoLayoutPlanarization::placeObjectRect(YXDiagramObject* object, RJRect rect)
{
    if (!m_measuringSelection)
        writeObjectRect(object, rect);
    else if (!layerOf(object) && !groupOf(object))
        m_measuredRects.push_back(rect);
}

YXLayoutEntryFlags YXAutoLayoutPlanarization::obtainEntryFlags(YXDiagramLayer* layer) const
{
    YXLayoutEntryFlags flags;
    flags.nothingToPlace =
        m_nodeObjects.empty() ||
        (m_nodeObjects.size() == 1 && (m_nodeObjects.front().empty() || !m_nodeObjects.front().front()));
    // Starts true only for a selection; a whole-diagram run can never set this flag. The loop then
    // clears it at the first null entry, line with a missing end, or object that is neither a line
    // nor a layer.
    flags.onlyLayersAndLinks = m_objectsSelected;
    int otherLayers = 0;
    for (YXDiagramObject* object : m_layoutObjects)
    {
        if (!object)
        {
            flags.onlyLayersAndLinks = false;
            break;
        }
        if (YXDiagramLine* line = asLine(object))
        {
            if (!beginOf(line) || !endOf(line))
            {
                flags.onlyLayersAndLinks = false;
                break;
            }
            continue;
        }
        if (!isLayer(object))
        {
            flags.onlyLayersAndLinks = false;
            break;
        }
        // The layer being laid out does not count as another one. Because the loop can stop early,
        // the count covers only the objects before the stop: layer, shape, layer ends with 1. It
        // is a full count only while onlyLayersAndLinks is still true.
        if (object != static_cast<YXDiagramObject*>(layer))
            ++otherLayers;
    }
    flags.oneOtherLayer = otherLayers == 1;
    flags.oneCluster =
        std::count_if(m_clusters.begin(), m_clusters.end(), [](YXDiagramObject* c) { return c; }) == 1;
    return flags;
}

// Any locked object sends the whole layout to the other branch, whose result is passed on. The
// branch without locked objects has no failure result and reports true.
bool YXAutoLayoutPlanarization::setObjectsLayout(bool, bool, YXDiagramLayer* layer)
{
    const YXLayoutEntryFlags flags = obtainEntryFlags(layer);
    if (!m_lockedObjects.empty())
        return setObjectsLayoutAroundLockedObjects(flags);
    setObjectsLayoutWithoutLockedObjects(flags, layer);
    return true;
}

// What the steps of the packing hand on: each component's cell mask and size in cells, and the
// components to place by their size.
struct YXAutoLayoutPlanarization::ComponentMeasures
{
    struct Entry
    {
        RJSize size;
        int component;
    };
    // Holds only components with two or more nodes, in the order of componentList until it is
    // sorted, while sizes and masks are indexed by component number.
    std::vector<Entry> entries;
    std::vector<RJSize> sizes;
    std::vector<std::vector<bool>> masks;
};

// Chooses an offset for each component without writing any object. When packing is off or the
// cluster root has children, all offsets stay (0, 0), all components are listed, and
// componentRects stays empty, so callers must not index it in that case.
YXComponentPacking YXAutoLayoutPlanarization::packConnectedComponents(YXDiagramLayer* layer)
{
    const bool noLayer = layer == nullptr;
    YXComponentPacking packing;
    packing.layoutRect = m_layoutRect;
    packing.componentOffsets.assign(m_componentCount, RJPoint(0, 0));
    packing.singleNodeComponents.assign(m_componentCount, false);
    if (!m_packComponents || !m_clusterRoot.m_children.empty())
    {
        for (int c = 0; c < m_componentCount; ++c)
            packing.componentList.push_back(c);
        return packing;
    }

    ComponentMeasures measures;
    measures.sizes.assign(m_componentCount, RJSize(0, 0));
    measures.masks.resize(m_componentCount);
    packing.componentRects.assign(m_componentCount, RJRect());
    for (int c = 0; c < m_componentCount; ++c)
        measureComponent(c, noLayer, packing, measures);
    // With nothing but single-node components there is no seed to choose, and the packing step
    // reads the front of this list.
    if (packing.componentList.empty())
        return packing;
    packComponentsAroundSeed(packing, measures);
    return packing;
}

void YXAutoLayoutPlanarization::measureComponent(int c, bool noLayer, YXComponentPacking& packing,
                                                 ComponentMeasures& measures)
{
    const int s2 = m_separation / 2;
    const int w = m_gridSize.width;
    const int h = m_gridSize.height;
    auto found = m_componentNodes.find(c);
    if (found == m_componentNodes.end() || found->second.empty())
        return;
    const std::vector<int>& nodes = found->second;
    // Each rectangle grows by half the separation on every side, so two that touch leave the full
    // distance between their nodes: 20 + 20 for a separation of 40.
    RJRect rect = rjInflateRect(m_nodeRects[nodes.front()], s2, s2);
    // A single node is marked and measured but not listed, so the cell packing passes it by; it
    // gets its place in the rows below the packed components.
    if (nodes.size() == 1)
    {
        packing.singleNodeComponents[c] = true;
        packing.componentRects[c] = rect;
        return;
    }
    // This list and the entries below must grow together: the packing uses a position in the list
    // to erase the seed from the entries.
    packing.componentList.push_back(c);
    std::vector<RJRect> pieces{rect};
    for (size_t i = 1; i < nodes.size(); ++i)
    {
        const RJRect r = rjInflateRect(m_nodeRects[nodes[i]], s2, s2);
        rect = rjUnionRect(rect, r);
        pieces.push_back(r);
    }
    widenComponentByRoutes(c, noLayer, rect, pieces);
    widenComponentBySelfLoops(c, noLayer, rect, pieces);
    // The mask is made from the separate pieces, not from their union, so free cells within the
    // bounding rectangle can still take another component.
    measures.masks[c] = yxObtainCellMask(pieces, m_gridSize);
    // Rounded up so that a partly used cell counts as used: a width of 205 on a grid of 20 gives
    // 11 cells, not 10.
    measures.sizes[c] = RJSize(static_cast<int>(std::ceil(static_cast<double>(rjWidth(rect)) / w)),
                               static_cast<int>(std::ceil(static_cast<double>(rjHeight(rect)) / h)));
    measures.entries.push_back(ComponentMeasures::Entry{measures.sizes[c], c});
    packing.componentRects[c] = rect;
}

void YXAutoLayoutPlanarization::clampToMarginWithoutLayer(std::vector<RJPoint>& points, bool noLayer)
{
    if (noLayer)
    {
        for (RJPoint& point : points)
            point = obtainPointInsideMargin(point);
    }
}

void YXAutoLayoutPlanarization::widenComponentByRoutes(int c, bool noLayer, RJRect& rect,
                                                       std::vector<RJRect>& pieces)
{
    const int s2 = m_separation / 2;
    // Routes widen the component so that they stay inside its cells.
    if (auto edges = m_componentEdges.find(c); edges != m_componentEdges.end())
    {
        // One edge can stand for several lines. Each line is spread by its index among the n lines
        // and measured on its own, so the whole bundle is covered.
        for (int e : edges->second)
        {
            const auto& lines = m_edgeLines[e];
            const int n = static_cast<int>(lines.size());
            for (int k = 0; k < n; ++k)
            {
                // A straight route widens nothing but holds the cells between its ends: another
                // component packed there would lie across it.
                const std::vector<RJPoint>& route = m_edgeLinePoints[e][k];
                std::vector<RJPoint> spread;
                obtainSpreadLinePoints(route, n, k, spread);
                // The points are clamped before they are measured, so the rectangle describes the
                // route inside the margin.
                clampToMarginWithoutLayer(spread, noLayer);
                RJRect r = obtainPointsRect(spread, noLayer);
                if (YXDiagramLayer* lineLayer = noLayer ? layerOf(lines[k]) : nullptr)
                    r = m_diagram->translateRectToChild(r, lineLayer);
                r = rjInflateRect(r, s2, s2);
                rect = rjUnionRect(rect, r);
                pieces.push_back(r);
            }
        }
    }
}

void YXAutoLayoutPlanarization::widenComponentBySelfLoops(int c, bool noLayer, RJRect& rect,
                                                          std::vector<RJRect>& pieces)
{
    const int s2 = m_separation / 2;
    if (auto loops = m_componentSelfLoops.find(c); loops != m_componentSelfLoops.end())
    {
        for (int g : loops->second)
        {
            const auto& lines = m_selfLoopLines[g];
            const int n = static_cast<int>(lines.size());
            for (int k = 0; k < n; ++k)
            {
                YXDiagramLine* line = asLine(lines[k]);
                YXDiagramObject* object = line ? beginOf(line) : nullptr;
                std::vector<RJPoint> spread;
                obtainSpreadLinePoints(m_selfLoopPoints[g][k], n, k, spread);
                clampToMarginWithoutLayer(spread, noLayer);
                RJRect r = obtainPointsRect(spread, noLayer);
                if (YXDiagramLayer* lineLayer = layerOf(lines[k]))
                    r = m_diagram->translateRectToChild(r, lineLayer);
                r = rjInflateRect(r, s2, s2);
                // The loop's rectangle keeps its size, but its corner is set to that of the object
                // it belongs to. Object rectangles are relative to their node: a node at (100, 50)
                // with the object at (10, 5) gives (110, 55).
                for (size_t i = 0; i < m_nodeObjects.size(); ++i)
                {
                    for (size_t p = 0; p < m_nodeObjects[i].size(); ++p)
                    {
                        if (object && m_nodeObjects[i][p] == object)
                        {
                            r.x = m_nodeRects[i].x + m_nodeObjectRects[i][p].x;
                            r.y = m_nodeRects[i].y + m_nodeObjectRects[i][p].y;
                        }
                    }
                }
                rect = rjUnionRect(rect, r);
                pieces.push_back(r);
            }
        }
    }
}

// Fixes the seed first, then fits the other components one after another on a shared board of
// cells whose cell (0, 0) lies at the start point. Needs a non-empty componentList.
void YXAutoLayoutPlanarization::packComponentsAroundSeed(YXComponentPacking& packing,
                                                         ComponentMeasures& measures)
{
    const int s2 = m_separation / 2;
    const int w = m_gridSize.width;
    const int h = m_gridSize.height;
    // The seed is the component nearest the top-left; the arrangement starts at (s2 + 10, s2 + 10).
    RJPoint best(INT_MAX, INT_MAX);
    int seed = packing.componentList.front();
    size_t seedEntry = 0;
    for (size_t i = 0; i < packing.componentList.size(); ++i)
    {
        const RJRect& r = packing.componentRects[packing.componentList[i]];
        // Both coordinates must be no greater than the best so far, so the order matters: after
        // (50, 10), a component at (10, 40) does not take over. Equal corners go to the later
        // component.
        if (r.x <= best.x && r.y <= best.y)
        {
            seed = packing.componentList[i];
            seedEntry = i;
            best = r.getOrigin();
        }
    }
    const RJPoint start(s2 + 10, s2 + 10);
    // With a separation of 40 the start is (30, 30), and a seed at (100, 70) gets the offset (-70,
    // -40).
    packing.componentOffsets[seed] = minus(start, packing.componentRects[seed].getOrigin());
    packing.componentRects[seed] = moved(packing.componentRects[seed], packing.componentOffsets[seed]);
    std::vector<bool> board = measures.masks[seed];
    RJSize boardSize = measures.sizes[seed];

    // The index is valid only in the unsorted order, so the seed has to go before the sort.
    measures.entries.erase(measures.entries.begin() + static_cast<std::ptrdiff_t>(seedEntry));
    // Tall components go first, wider ones first among equal heights, which leaves the small ones
    // for the remaining gaps.
    std::sort(measures.entries.begin(), measures.entries.end(),
              [](const ComponentMeasures::Entry& a, const ComponentMeasures::Entry& b)
              {
                  if (a.size.height != b.size.height)
                      return a.size.height > b.size.height;
                  return a.size.width > b.size.width;
              });
    for (const ComponentMeasures::Entry& entry : measures.entries)
    {
        const int c = entry.component;
        RJPoint position(0, 0);
        const std::vector<bool>& mask = measures.masks[c];
        // The second attempt, with the last argument set, runs only when the first finds no place.
        const bool placed = yxPackCellMask(mask, entry.size, &position, board, &boardSize, false) ||
                            yxPackCellMask(mask, entry.size, &position, board, &boardSize, true);
        // Turns cells back into coordinates: cell (3, 2) on a grid of 20 from start (30, 30) is
        // (90, 70). If neither attempt succeeds the offset remains (0, 0) and the component keeps
        // its laid-out position.
        if (placed)
            packing.componentOffsets[c] = minus(RJPoint(start.x + w * position.x, start.y + h * position.y),
                                                packing.componentRects[c].getOrigin());
        packing.componentRects[c] = moved(packing.componentRects[c], packing.componentOffsets[c]);
    }
}

// Returns the shift from layout coordinates to the place of the selection; a whole-diagram run
// uses the layout coordinates as they are. If the snapped old corner is (40, 80) and the drawing
// starts at (15, 25), the shift is (25, 55).
RJPoint YXAutoLayoutPlanarization::obtainLayoutOrigin(YXDiagramLayer* layer, const RJRect& layoutRect) const
{
    RJPoint origin(0, 0);
    if (!m_objectsSelected)
        return origin;
    RJPoint least(INT_MAX, INT_MAX);
    bool found = false;
    auto lower = [&](RJRect rect)
    {
        least.x = std::min(least.x, rect.x);
        least.y = std::min(least.y, rect.y);
        found = true;
    };
    // Without a layer the corner is taken from global rectangles, since the objects may sit in
    // different layers. In a layer run the members' own rectangles already share one coordinate
    // system.
    if (!layer)
    {
        for (YXDiagramObject* cluster : m_clusters)
        {
            if (cluster)
                lower(cluster->getGlobalRect(false));
        }
        for (const auto& objects : m_nodeObjects)
        {
            for (YXDiagramObject* object : objects)
            {
                if (object)
                    lower(object->getGlobalRect(false));
            }
        }
    }
    else if (auto entry = m_layerObjects.find(layer); entry != m_layerObjects.end())
    {
        for (YXDiagramObject* member : entry->second)
        {
            if (member && !asLine(member))
                lower(member->getRect());
        }
    }
    // Nothing to measure leaves (0, 0) instead of snapping the unset corner.
    if (found)
        origin = yxSnapPointToGrid(least, RJSize(10, 10), false);
    // The top-left of the laid-out drawing lands on the snapped top-left the objects had before.
    return minus(origin, layoutRect.getOrigin());
}

// A node can hold several objects, each with a rectangle relative to the node. The position is the
// sum of node corner, object corner, origin and component offset, so objects of one node keep
// their arrangement unless the margin clamp moves one.
void YXAutoLayoutPlanarization::writeNodeObjects(int node, RJPoint origin, RJPoint offset,
                                                 YXDiagramLayer* layer, bool shiftInLayer)
{
    const int h = m_separation / 2;
    for (size_t k = 0; k < m_nodeObjects[node].size(); ++k)
    {
        YXDiagramObject* object = m_nodeObjects[node][k];
        if (!object)
            continue;
        RJRect r = moved(m_nodeObjectRects[node][k], m_nodeRects[node].getOrigin());
        if (!layer)
        {
            if (YXDiagramLayer* inside = layerOf(object))
            {
                r = m_diagram->translateRectToChild(r, inside);
                if (shiftInLayer)
                    r.x -= m_separation;
            }
        }
        // Takes back the half separation that the component rectangle was inflated by. With a
        // separation of 40 the packed rectangle starts at 30 and its first node at 50; this brings
        // the node to 30. A zero offset means packing moved nothing, so nothing is taken back.
        if (m_objectsSelected && offset != RJPoint(0, 0))
            r = moved(r, RJPoint(-h, -h));
        RJPoint position = plus(plus(origin, r.getOrigin()), offset);
        if (!layer)
            position = obtainPointInsideMargin(position);
        placeObjectRect(object, RJRect(position, r.getSize()));
    }
}

// Writes containers, then each component's nodes and edges, then isolated nodes, and finally
// self-loops and the remaining line groups. For a selection at the top level it first runs itself
// once in measuring mode to find out how far the block must move.
void YXAutoLayoutPlanarization::setObjectsLayoutWithoutLockedObjects(const YXLayoutEntryFlags& flags,
                                                                     YXDiagramLayer* layer)
{
    if (flags.nothingToPlace)
    {
        layoutLineGroups(m_outsideLines);
        layoutLineGroups(m_innerLines);
        return;
    }
    // The measuring flag in this condition ends the recursion: the inner call skips this block.
    if (m_objectsSelected && !layer && !m_measuringSelection)
    {
        // The selection keeps its old corner unless it would lie over objects that stay there; then it
        // goes as one block to the nearest clear place.
        m_selectionShift = RJPoint(0, 0);
        m_measuredRects.clear();
        m_measuringSelection = true;
        setObjectsLayoutWithoutLockedObjects(flags, layer);
        m_measuringSelection = false;
        m_selectionShift = yxObtainFreePlaceShift(m_measuredRects, unselectedRects(m_diagram, m_layoutObjects, m_nodeObjects),
                                                  std::max(10, m_separation / 2), RJPoint(10, 10));
    }
    YXComponentPacking packing = packConnectedComponents(layer);
    const bool shift = flags.singleLayerShift();
    const int h = m_separation / 2;
    // Computed before the first write, because it reads the objects' current rectangles. The
    // measuring pass writes none, so both passes start from the same corner.
    const RJPoint origin = plus(obtainLayoutOrigin(layer, packing.layoutRect), layer ? RJPoint(0, 0) : m_selectionShift);

    // Containers first: the objects inside them are converted into their new coordinates.
    for (size_t i = 0; i < m_clusters.size(); ++i)
    {
        YXDiagramObject* container = m_clusters[i];
        if (!container || i >= m_clusterRects.size())
            continue;
        RJPoint position = plus(origin, m_clusterRects[i].getOrigin());
        if (shift)
            position.x -= m_separation;
        placeObjectRect(container, RJRect(obtainPointInsideMargin(position), m_clusterRects[i].getSize()));
    }

    for (int c : packing.componentList)
    {
        const RJPoint offset = packing.componentOffsets[c];
        auto nodes = m_componentNodes.find(c);
        if (nodes != m_componentNodes.end())
        {
            for (int n : nodes->second)
                writeNodeObjects(n, origin, offset, layer, shift);
        }
        // A component's edges follow its nodes, and the measuring pass skips them since it
        // collects only object rectangles.
        if (auto edges = m_componentEdges.find(c); !m_measuringSelection && edges != m_componentEdges.end())
        {
            for (int e : edges->second)
                layoutComponentEdge(e, origin, offset, layer, shift);
        }
    }

    // Isolated nodes in rows below everything else.
    const std::vector<int> isolated = ogdfIsolatedNodes();
    // The same condition under which the packing measured components and kept single nodes off the
    // list. Otherwise the loop above has already written them, and componentRects would be empty.
    if (m_packComponents && m_clusterRoot.m_children.empty() && !isolated.empty())
    {
        RJRect united;
        for (int c : packing.componentList)
            united = rjUnionRect(united, packing.componentRects[c]);
        const std::vector<int> components = ogdfNodeComponents();
        std::vector<RJRect> boxes;
        for (int node : isolated)
            boxes.push_back(packing.componentRects[components[node]]);
        // The boxes are rearranged in place, and the loop below relies on box j still belonging to
        // isolated node j.
        yxPackRectsInRows(boxes, 1.0);
        for (size_t j = 0; j < isolated.size(); ++j)
        {
            const int c = components[isolated[j]];
            // A reference, so the result is stored in the packing, which the self-loop step
            // receives later.
            RJPoint& offset = packing.componentOffsets[c];
            // Leads from the node's old corner to its place in the rows, then below the packed
            // components. With h = 20, a united bottom of 300, a rectangle at (500, 80) and its
            // box at (60, 0), the offset is (-410, 250) and the rectangle lands at (90, 330).
            offset = minus(offset, packing.componentRects[c].getOrigin());
            offset = plus(offset, boxes[j].getOrigin());
            offset = plus(offset, RJPoint(h + 10, h + 10 + rjMaxY(united)));
        }
        for (int node : isolated)
            writeNodeObjects(node, origin, packing.componentOffsets[components[node]], layer, false);
    }

    if (m_measuringSelection)
        return;
    // Self-loops wait until here because the offsets of isolated nodes are final only after the
    // rows are built.
    layoutSelfLoops(packing, origin, layer, flags);
    layoutLineGroups(m_outsideLines);
    layoutLineGroups(m_innerLines);
}

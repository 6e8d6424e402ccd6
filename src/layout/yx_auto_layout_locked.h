#pragma once

// Private to the library's automatic layout. The stages of the planarization write-back around fixed
// objects, as computations over plain tables: which component of the fixed-object graph every laid-out
// node belongs to, the grid of cells the fixed objects leave free, the free areas of that grid and how
// well each suits each component, the placement of components into areas and the rows for the rest.
//
// Coordinates: diagram units, except where a name says cells. A cell rectangle counts columns and rows
// from the grid's top-left cell (which starts at (10, 10) of the diagram), and its width and height in
// cells. kYXUnboundedExtent as a cell width or height means the area goes on without limit that way.
//
// Choices beyond the plain reading of the design:
// - The edges that fixed lines add to the fixed-object graph are known by the index range recorded while
//   they are added; a line to an outside object adds an edge only sometimes, so the range cannot be told
//   from the count of those lines. A component anchored only by a fixed line still keeps the count of its
//   first classification (movable or single).
// - The cell size's product of the fixed area's extents is taken in 64 bits.
// - A component whose first shape does not fit an area scores kYXLowestAreaScore there.
// - A free-area list holds each area once: a later copy scores as the first and is never chosen before
//   it, so results are the same, but copies would multiply with every cut.
// - A part's self-loops are measured where the write-back draws them (their points are relative to the
//   looped object's laid-out corner), without clamping.
// - The write-back never writes what the user locked, and never a fixed object's rectangle.

#include <optional>
#include <utility>
#include <vector>

#include <rj/rj_geometry.h>

/// An area's width or height that has no limit (the far edge is X + kYXUnboundedExtent).
inline constexpr int kYXUnboundedExtent = 32767;
/// No area with this score or lower is ever chosen for a component.
inline constexpr int kYXLowestAreaScore = -32767;

/// One component of the fixed-object graph (the laid-out graph plus a node per fixed object).
struct YXLayoutComponent
{
    int index = 0;
    /// Clusters that lie in the component (runs with clusters only).
    std::vector<int> clusters;
    std::vector<int> nodes;
};

/// One connected part of the laid-out graph (with clusters: the nodes of one cluster count as
/// connected), filed under the component of the fixed-object graph that holds it. It moves as a whole.
struct YXLayoutSubComponent
{
    int component = 0;
    std::vector<int> clusters;
    /// Its nodes; with clusters only those in no cluster.
    std::vector<int> nodes;
    /// Its bounds in the laid-out drawing, widened by half the separation once measured.
    RJRect rect;
    /// Where the top-left corner of `rect` is to stand in the diagram.
    RJPoint position;
};

/// Kinds of component: anchored to a fixed object, movable, a single free node.
enum class YXLayoutComponentKind : short
{
    Anchored = 0,
    Movable = 1,
    Single = 2,
};

/// What the component analysis reads of the laid-out graph and the fixed-object graph, as indexes.
/// The fixed-object graph holds the laid-out graph's nodes and edges first with the same indexes, then one
/// node per fixed object that is not a line, then the edges of fixed lines, then those of lines to
/// objects outside the graph.
struct YXLockedGraphInput
{
    int graphNodeCount = 0;
    std::vector<std::pair<int, int>> graphEdges;
    int lockedNodeCount = 0;
    std::vector<std::pair<int, int>> lockedEdges;
    /// The edge indexes [begin, end) that fixed lines added, as recorded while they were added.
    int lockedLineEdgeBegin = 0;
    int lockedLineEdgeEnd = 0;
    bool hasClusters = false;
    /// The laid-out graph's components: nodes ascending, edges in edge order.
    int componentCount = 0;
    std::vector<std::vector<int>> componentNodes;
    std::vector<std::vector<int>> componentEdges;
    /// Per cluster (0 the root), the nodes it holds directly; per node its cluster (runs with clusters).
    std::vector<std::vector<int>> clusterNodes;
    std::vector<int> nodeCluster;
    /// Per self-loop list, the node of its object, or -1.
    std::vector<int> selfLoopNodes;
};

/// The components of the fixed-object graph and their parts. Every table indexed by component number has
/// one entry per component (an entry never filled is empty).
struct YXLockedComponents
{
    int componentCount = 0;
    std::vector<int> componentOf;
    std::vector<YXLayoutComponentKind> componentKinds;
    std::vector<YXLayoutComponent> movableParts;
    std::vector<YXLayoutComponent> componentParts;
    std::vector<std::vector<int>> lockedNodes;
    /// A component for every fixed-object node, then one for every fixed-line edge; repeats kept.
    std::vector<int> anchoredComponents;
    std::vector<std::vector<int>> componentEdges;
    std::vector<std::vector<YXLayoutSubComponent>> subComponents;
    /// Parallel to subComponents: the laid-out graph's edges of each part.
    std::vector<std::vector<std::vector<int>>> subComponentEdges;
    /// Per component: (self-loop list, node of the looped object).
    std::vector<std::vector<std::pair<int, int>>> componentLoops;
    int multiCount = 0;
    int singleCount = 0;
    int anchoredCount = 0;
};

/// Splits the fixed-object graph into components and files the laid-out graph's components (with
/// clusters: chained so that a cluster's nodes stay together) under them. A component anchored only by a
/// fixed line keeps the count of its first classification (movable or single) while, without clusters,
/// its kind becomes anchored.
YXLockedComponents yxAnalyseLockedComponents(const YXLockedGraphInput& input);

/// The component number of every node, numbered in node order of each component's first node (as OGDF
/// numbers them).
std::vector<int> yxObtainGraphComponents(int nodeCount, const std::vector<std::pair<int, int>>& edges,
                                         int& componentCount);

/// The loops of `count` self-loops drawn outside a fixed object with rectangle `rect` (diagram
/// coordinates): square loops round the bottom-right corner, 10 + k x (20 / count) from it.
std::vector<std::vector<RJPoint>> yxObtainExcludedLoopPoints(const RJRect& rect, int count);

// ---- Grid of free cells ----

/// Orders each component's sub-components (and their edge lists alike) by weight, then index:
/// ascending or descending. `weights[c][j]` belongs to sub-component j of component c.
void yxOrderSubComponents(std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                          std::vector<std::vector<std::vector<int>>>& subComponentEdges,
                          const std::vector<std::vector<long long>>& weights, bool ascending);

/// The side of a cell for a fixed-object area: 20 x the square root of one three-thousandth of its
/// extent from (10, 10), rounded up to a multiple of 20 (0 when that product is not positive).
int yxObtainLockedCellSide(const RJRect& lockedArea);

struct YXLockedGrid
{
    /// Columns and rows.
    RJSize gridSize;
    /// Per fixed rectangle, the cells it occupies (column, row, columns, rows; may reach outside).
    std::vector<RJRect> lockedCells;
    /// Row-major, true for a free cell.
    std::vector<bool> freeCells;
};

/// The grid over the fixed-object area with cells of `cell` units from (10, 10) of the diagram, and the
/// cells the fixed rectangles occupy (their left and top edges widened by half the separation `half`).
YXLockedGrid yxObtainLockedGrid(const RJRect& lockedArea, const std::vector<RJRect>& lockedRects, RJSize cell,
                                int half);

// ---- Free areas ----

struct YXFreeAreas
{
    /// Areas that touch neither the grid's right nor its bottom edge.
    std::vector<RJRect> enclosed;
    /// Areas that touch one of them, unbounded that way, then below the grid, then right of it.
    std::vector<RJRect> open;
};

/// The free areas of the grid: for every free start cell the blocks with that top-left cell, in order of
/// height, each as wide as is free at its height; an area inside one already listed is not listed again.
YXFreeAreas yxObtainFreeAreas(const std::vector<bool>& freeCells, RJSize gridSize);

/// Sizes in cells of each component's sub-components (one zero size for a component without).
std::vector<std::vector<RJSize>>
yxObtainShapeSizes(const std::vector<std::vector<YXLayoutSubComponent>>& subComponents, RJSize cell);

// ---- Placement ----

struct YXPlacementEntry
{
    int width = 0;
    int height = 0;
    int component = 0;
};

/// Anchored components, then movable ones, then single ones (with the movable ones unless packing), each
/// group by total height then width of its sub-components.
std::vector<YXPlacementEntry>
yxObtainPlacementOrder(const std::vector<YXLayoutComponentKind>& kinds,
                       const std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                       bool packComponents, bool ascending);

/// The free areas of the placement with one score row per area (rows aligned with each list).
struct YXScoredAreas
{
    std::vector<RJRect> enclosed;
    std::vector<std::vector<int>> enclosedScores;
    std::vector<RJRect> open;
    std::vector<std::vector<int>> openScores;
};

/// What scores new areas while they are cut.
struct YXAreaScoring
{
    std::vector<int> anchoredComponents;
    std::vector<RJRect> lockedCells;
    int componentCount = 0;
    std::vector<std::vector<RJSize>> shapeSizes;

    std::vector<int> operator()(const RJRect& area) const;
};

YXScoredAreas yxScoreFreeAreas(const YXFreeAreas& areas, const YXAreaScoring& scoring);

/// Removes the cells taken from every area of the list: a cut area gives way to what remains of it above,
/// below, left and right (unbounded extents kept), scored and appended at the end.
void yxCutFreeAreas(std::vector<RJRect>& areas, std::vector<std::vector<int>>& scores, const RJRect& taken,
                    const YXAreaScoring& scoring);

/// An area in cells as diagram units (the grid's offset of 10 not added; unbounded extents kept).
RJRect yxObtainAreaInUnits(const RJRect& area, RJSize cell);

struct YXPlacementInput
{
    RJSize cell;
    int separation = 0;
    bool alignX = false;
    bool alignY = false;
    /// Per component, its fixed-object nodes (numbered after the laid-out nodes).
    std::vector<std::vector<int>> lockedNodes;
    int graphNodeCount = 0;
    std::vector<RJRect> lockedRects;
};

/// Places every sub-component of the first `placedCount` entries into the best-scoring area it fits,
/// cutting the cells it takes out of the areas; the others keep their positions. Answers the bounds of
/// `lockedArea` and everything placed.
RJRect yxPlaceComponents(const std::vector<YXPlacementEntry>& order, int placedCount,
                         std::vector<std::vector<YXLayoutSubComponent>>& subComponents, YXScoredAreas& areas,
                         const YXAreaScoring& scoring, const YXPlacementInput& input,
                         const RJRect& lockedArea);

// ---- Rows ----

struct YXRowsResult
{
    /// Bounds of the sub-components laid out in rows.
    RJRect arrangement;
    /// Top-left corner of the area the rows move to (diagram units), when they move.
    std::optional<RJPoint> compactTarget;
};

/// |X + Y| + |X - Y| / 2: grows with the distance from the origin, the larger coordinate weighing more.
long long yxObtainCompactMetric(RJPoint point);

/// Lays out the entries from `placedCount` on in rows below `placedBounds`; with `compact`, the block
/// of rows may then go to the first area that brings its far corner nearer the origin.
YXRowsResult yxArrangeComponentRows(const std::vector<YXPlacementEntry>& order, int placedCount,
                                    int anchoredCount,
                                    std::vector<std::vector<YXLayoutSubComponent>>& subComponents,
                                    const RJRect& placedBounds, int paperWidth, bool compact,
                                    const YXScoredAreas& areas, RJSize cell);

/// Everything the write-back around fixed objects needs from the planning stages.
struct YXLockedLayoutPlan
{
    YXLockedComponents components;
    std::vector<YXPlacementEntry> order;
    int placedCount = 0;
    RJRect lockedArea;
    RJRect placedBounds;
    /// The free areas as the scan found them (counts), and as the placement left them.
    size_t scannedEnclosed = 0;
    size_t scannedOpen = 0;
    YXScoredAreas areas;
    YXRowsResult rows;
};

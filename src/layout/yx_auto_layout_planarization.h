#pragma once

// Private to the library's automatic layout. The planarization layout: boxes become the nodes of an
// OGDF graph, the lines between them its edges and the top-level layers its clusters; this header
// declares the object, the choice of what to lay out, the building of the OGDF input, the runs, the
// reading of OGDF's result and the write-back of rectangles and vertices.

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <rj/rj_geometry.h>

#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_layout_object_order.h>
#include <libyx/layout/yx_ogdf_cluster.h>

class YXDiagramLayer;
class YXDiagramLine;
class YXDiagramObject;

/// Limits of the planarization, in one place. OGDF's planar subgraph has no time limit and the whole
/// planarization grows steeply with the graph, so a larger diagram is laid out by the simple layout
/// instead, as when the planarization is not allowed. Measured with bench/yx_layout_planarization_bench.cpp
/// (release, one thread, generated schemas of 1.5 relations per table): the host's call takes about
/// 0.5 s at 300 tables (1.1 s at level 5), 1.4 s at 400 (2 s at level 5) and 5.6 s at 600; with these
/// values `yx_diagramAutoLayout` of any generated schema of up to 2,000 tables stays well within 3 s.
/// (These and the figures below were taken with the inserter that varies the embedding; the one over the
/// fixed embedding now in use is faster: 0.23 s at 300 tables, 0.24 s for 100 / 450 in 4 components.)
inline constexpr int kPlanarizationMaxBoxes = 300;
inline constexpr int kPlanarizationMaxLines = 450;
/// The planarity work and the orthogonal compaction grow steeply with the cycles of one connected
/// component (its edges less its nodes plus one), which the counts above do not see. Measured with
/// bench/yx_layout_dense_bench.cpp (release, level 3, one component unless said): 100 tables / 200
/// relations (rank 101) 1.2 s, 200 / 300 (101) 2.0 s, 100 / 450 in 4 components (about 88) 2.9 s,
/// 300 / 450 (151) 9.6 s, 100 / 300 (201) 7.2 s, 150 / 450 (301) 18.6 s, 100 / 450 (351) 25 s.
inline constexpr int kPlanarizationMaxCycleRank = 80;
/// The seed of OGDF's random choices for every call.
inline constexpr unsigned kPlanarizationRandomSeed = 1;
/// Seconds the edge inserter may take (its result stays a valid planarization when it stops early).
inline constexpr double kPlanarizationInserterTimeLimit = 0.2;

/// The flags a write-back computes once at its start.
struct YXLayoutEntryFlags
{
    /// No node, or a single node standing for nothing (an empty cluster's placeholder).
    bool nothingToPlace = false;
    /// Only the selection is laid out and it holds only layers and lines attached at both ends.
    bool onlyLayersAndLinks = false;
    /// Exactly one layer other than the one being placed was met among the layout objects.
    bool oneOtherLayer = false;
    /// Exactly one cluster stands for a container.
    bool oneCluster = false;
    /// A selection of one layer (besides its lines) laid out as the only cluster: x moves back by the
    /// separation.
    bool singleLayerShift() const { return onlyLayersAndLinks && oneOtherLayer && oneCluster; }
};

/// What the packing of the connected components hands to the write-back without fixed objects.
struct YXComponentPacking
{
    /// The layout's bounding rectangle when the packing started.
    RJRect layoutRect;
    /// Per component: its displacement, (0, 0) unless it was packed.
    std::vector<RJPoint> componentOffsets;
    /// Per component: it has exactly one node (set only when the packing ran).
    std::vector<bool> singleNodeComponents;
    /// The components to write, in order: every component, or with the packing only those with more
    /// than one node (the single-node ones are written in rows below them).
    std::vector<int> componentList;
    /// Per component (packing only): its widened rectangle, moved by its displacement.
    std::vector<RJRect> componentRects;
};

/// Cell masks: a list of cells in row-major order over a grid of width x height cells, true for a free
/// cell. These are the shapes and boards of the component packing.
/// The mask of the cells of `cell` size that the rectangles touch (false), over their united bounds.
std::vector<bool> yxObtainCellMask(const std::vector<RJRect>& rects, RJSize cell);
/// Copies the cells of `window` (in cells) out of the board when the window lies inside it.
bool yxObtainCellWindow(const std::vector<bool>& board, RJSize boardSize, RJRect window,
                        std::vector<bool>& out);
/// First fit, row by row: marks the shape's covered cells on the board and gives its top-left cell.
bool yxPlaceCellMask(const std::vector<bool>& shape, RJSize shapeSize, RJPoint* position,
                     std::vector<bool>& board, RJSize boardSize);
/// yxPlaceCellMask on the board as it is, or with `grow` on a board grown right and down (only down when
/// it would become wider than tall and the shape fits its width), then cropped to what is used.
bool yxPackCellMask(const std::vector<bool>& shape, RJSize shapeSize, RJPoint* position,
                    std::vector<bool>& board, RJSize* boardSize, bool grow);

/// The OGDF objects of one run (graphs, attributes, cluster graph, component tables). Defined in the
/// layout's OGDF source file only, so that no OGDF type reaches a header.
struct YXPlanarizationGraphs;
/// The plan of a write-back around fixed objects (components, areas, positions); private to the layout.
struct YXLockedLayoutPlan;
struct YXLockedGraphInput;
struct YXLockedComponents;
struct YXLayoutSubComponent;

/// The main automatic layout. One object serves one call of `YXDiagram::autoLayoutObjects`.
///
/// Input building (`setOGDFInput` for the whole diagram, `setOGDFLayerInput` for one layer) always
/// starts from fresh OGDF objects and emptied tables. Afterwards node k of the OGDF graph is entry k of
/// every per-node table and edge k entry k of every per-edge table; an object without a node has node
/// index -1. Diagram objects are never owned.
///
/// Two changes from the plain reading of the design, both for safety with the OGDF release in use:
/// - The graph attributes hold node and edge geometry only (`nodeGraphics | edgeGraphics`): label,
///   style and template arrays hold strings, which that release grows with `realloc`, corrupting the
///   heap past 16 nodes.
/// - The cluster graph attributes are made only once every cluster exists (their cluster arrays hold
///   strings too) and take the node geometry from the plain attributes then, so 32 or more cluster
///   layers are safe.
///
/// A layer that the choice of objects makes whole (a line ties its selected members to its outside) is
/// laid out as one movable box of the top level; it is not held in place as the other layers of the
/// selection are.
///
/// Self-loops never become edges; both input builders end by checking that the graph is loop-free (a
/// loop would crash OGDF's orthogonal shaper).
///
/// Changes from the plain reading of the design in the runs and the write-back:
/// - A diagram beyond kPlanarizationMaxBoxes or kPlanarizationMaxLines is not attempted (autoLayout
///   answers false before writing anything, without a message), and OGDF's edge inserter gets a time
///   limit: the planarization would otherwise block the host for minutes.
/// - Self-loop points are relative to the looped object's top-left, as the write-back reads them (an
///   object without a node keeps its loop at its current place), and a loop moves back by half the
///   separation only together with its object, i.e. when its component was packed.
/// - An OGDF bend list under two points joins the two box centres; nothing reads past a list.
class YXAutoLayoutPlanarization : public YXAutoLayout
{
public:
    explicit YXAutoLayoutPlanarization(YXDiagram* diagram);
    ~YXAutoLayoutPlanarization() override;

    /// Takes the settings (cell size and switches from the level and the diagram's debug values),
    /// chooses the objects, collects every line for a selection, answers false without writing anything
    /// when the choice is beyond the planarization's limits, resets the model boxes' sizes when asked,
    /// then runs OGDF once per layer holding selected objects (each written back into its layer) and
    /// once over the whole diagram, and writes the result back. False at the first failed run (what
    /// earlier layer runs wrote stays); the entry then falls back to the simple layout.
    bool autoLayout(bool resizeDiagram, bool resetSizes, int spacing, int level,
                    bool objectsSelected) override;
    /// The steps before the runs: the base's settings, the level's cell size and switches, the choice of
    /// objects, every line for a selection, the size limit (false, nothing written) and the size reset.
    bool prepareLayout(bool resetSizes, int spacing, int level, bool objectsSelected);

    // ---- Object and reset ----
    /// Empties the per-run tables, detaches the component array and clears the cluster tree; the
    /// choice of objects and the settings stay.
    void resetLayoutInput();
    /// Frees the cluster attributes, cluster graph, attributes, graph and fixed-object graph, in that
    /// order, and forgets the OGDF clusters.
    void releaseOGDFGraph();
    /// A new empty graph with its attributes (node and edge geometry) and cluster graph.
    void createOGDFGraph();

    // ---- Choice of objects ----
    /// Fills the selection, the top-level objects, the layers with runs of their own and their members.
    void collectLayoutObjects();
    /// Gives the unlocked model boxes among the top-level objects their natural size on the grid.
    void resetObjectSizes();

    // ---- Cluster tree ----
    /// Rebuilds the tree of top-level layers laid out as clusters and the list of fixed objects (non-lines
    /// first); whether the root has a child cluster.
    bool constructClusterTree();
    /// The cluster of the layer (the root for null) with, for the root, its child clusters; `flags` gives
    /// by its length how many top-level objects the root scans; `counter` is the next cluster id. A new
    /// cluster for a layer belongs to the caller.
    YXOGDFCluster* constructCluster(YXDiagramLayer* layer, std::vector<bool>& flags, int& counter);
    /// The layers of the top level that may become clusters, for the root (a null layer); none otherwise.
    void obtainTopLevelLayers(YXDiagramLayer* layer, std::vector<YXDiagramLayer*>& layers);

    // ---- Object nodes ----
    /// Nodes for the cluster's members, its OGDF cluster (not for the root), then its children.
    bool setOGDFInputCluster(YXOGDFCluster& cluster, int& counter, bool hasClusters);
    /// Nodes for the members of the layer's own run.
    bool setOGDFLayerInputNodes(YXDiagramLayer* layer);
    /// One node per set of objects that move together (a null entry: a 1 x 1 placeholder inside
    /// `placeholderLayer`, or at (1, 1) for the root); the indexes of the new nodes are appended to
    /// `nodes`.
    void constructObjectNodes(const std::vector<YXDiagramObject*>& objects, YXDiagramObject* placeholderLayer,
                              std::vector<int>& nodes);
    /// The node that carries the object, or -1.
    int objectNodeIndex(YXDiagramObject* object);

    // ---- Edges ----
    bool setOGDFInputEdges();
    bool setOGDFLayerInputEdges(YXDiagramLayer* layer);
    /// Puts one object into the edge tables (only lines attached at both ends land anywhere).
    void setOGDFInputEdge(YXDiagramObject* object);
    /// The self-loop list (selfLoop) or edge list whose lines join the nodes of begin and end, or -1.
    int edgeLinesIndex(YXDiagramObject* begin, YXDiagramObject* end, bool selfLoop);
    /// Regroups the lines in place: one list per unordered pair of end objects.
    static void groupLinesByEndObjects(std::vector<std::vector<YXDiagramObject*>>& lists);

    // ---- Components ----
    void constructConnectedComponents();
    /// A copy of the graph with one node per fixed object and the edges of the lines that reach them.
    bool constructGWithLockedObject();

    // ---- Input builders ----
    bool setOGDFLayerInput(YXDiagramLayer* layer);
    bool setOGDFInput(bool& hasClusters);

    // ---- Read access (tests and the later stages) ----
    bool isObjectsSelected() const { return m_objectsSelected; }
    RJSize getGridSize() const { return m_gridSize; }
    bool isSortSubComponentsAscending() const { return m_sortSubComponentsAscending; }
    bool isSortComponentsAscending() const { return m_sortComponentsAscending; }
    bool isAlignPlacementX() const { return m_alignPlacementX; }
    bool isAlignPlacementY() const { return m_alignPlacementY; }
    bool isPackComponents() const { return m_packComponents; }
    bool isCompactArrangement() const { return m_compactArrangement; }
    const RJRect& getLayoutRect() const { return m_layoutRect; }
    const std::vector<YXDiagramObject*>& getSelectedObjects() const { return m_selectedObjects; }
    const std::vector<YXDiagramObject*>& getLayoutObjects() const { return m_layoutObjects; }
    const YXLayoutObjectMap<YXDiagramLayer, std::vector<YXDiagramObject*>>& getLayerObjects() const
    {
        return m_layerObjects;
    }
    const YXLayoutObjectSet<YXDiagramLayer>& getSelectedLayers() const { return m_selectedLayers; }
    const YXLayoutObjectSet<YXDiagramLayer>& getWholeLayers() const { return m_wholeLayers; }
    const std::vector<YXDiagramObject*>& getAllLines() const { return m_allLines; }
    const YXOGDFCluster& getClusterRoot() const { return m_clusterRoot; }
    bool hasClusters() const { return m_hasClusters; }
    const std::vector<std::vector<YXDiagramObject*>>& getNodeObjects() const { return m_nodeObjects; }
    const std::vector<std::vector<RJRect>>& getNodeObjectRects() const { return m_nodeObjectRects; }
    const std::vector<YXDiagramObject*>& getClusters() const { return m_clusters; }
    const std::vector<std::vector<YXDiagramObject*>>& getEdgeLines() const { return m_edgeLines; }
    const std::vector<std::vector<std::vector<YXDiagramObject*>>>& getEdgeLinesByEnds() const
    {
        return m_edgeLinesByEnds;
    }
    const std::unordered_set<int>& getGroupEdgeIndexes() const { return m_groupEdgeIndexes; }
    const std::vector<std::vector<YXDiagramObject*>>& getSelfLoopLines() const { return m_selfLoopLines; }
    const std::vector<std::vector<YXDiagramObject*>>& getOutsideLines() const { return m_outsideLines; }
    const std::vector<std::vector<YXDiagramObject*>>& getInnerLines() const { return m_innerLines; }
    const std::vector<std::vector<YXDiagramObject*>>& getExcludedSelfLoopLines() const
    {
        return m_excludedSelfLoopLines;
    }
    const std::vector<YXDiagramObject*>& getLockedObjects() const { return m_lockedObjects; }
    const std::vector<RJRect>& getLockedObjectRects() const { return m_lockedObjectRects; }
    int getLockedObjectCount() const { return m_lockedObjectCount; }
    int getLockedLineCount() const { return m_lockedLineCount; }
    int getComponentCount() const { return m_componentCount; }
    const std::map<int, std::vector<int>>& getComponentNodes() const { return m_componentNodes; }
    const std::map<int, std::vector<int>>& getComponentEdges() const { return m_componentEdges; }
    const std::map<int, std::vector<int>>& getComponentSelfLoops() const { return m_componentSelfLoops; }
    const std::vector<int>& getNodeCluster() const { return m_nodeCluster; }
    const std::vector<std::vector<int>>& getClusterNodes() const { return m_clusterNodes; }
    const std::vector<bool>& getIsClusterClosed() const { return m_isClusterClosed; }

    // What the OGDF objects hold, as plain values (node and edge indexes).
    int ogdfNodeCount() const;
    /// Per edge of the graph, in edge order: its source and target node.
    std::vector<std::pair<int, int>> ogdfEdges() const;
    /// The node's box in the attributes of the run (the cluster attributes when it has clusters):
    /// centre minus half the size, size.
    RJRect ogdfNodeBox(int node) const;
    /// The node's position in those attributes (OGDF's node position is its centre), truncated.
    RJPoint ogdfNodeCentre(int node) const;
    /// The index of the OGDF cluster that holds the node directly (0: the root cluster).
    int ogdfClusterOfNode(int node) const;
    /// The number of OGDF clusters, the root included.
    int ogdfClusterCount() const;
    bool hasOGDFClusterAttributes() const;
    /// The component number of each node; the isolated and the lone nodes, in their lists' order.
    std::vector<int> ogdfNodeComponents() const;
    std::vector<int> ogdfIsolatedNodes() const;
    std::vector<int> ogdfLoneNodes() const;
    /// The fixed-object graph: its node count and its edges (-1 and none when it was not built).
    int ogdfLockedGraphNodeCount() const;
    std::vector<std::pair<int, int>> ogdfLockedGraphEdges() const;
    /// Whether the graph (and the fixed-object graph, when built) has no self-loop.
    bool isOGDFInputLoopFree() const;

    /// Runs the OGDF layout of the current input as the runs configure it: the clustered planarization
    /// over the cluster attributes when the input has clusters, else the plain one over the attributes.
    /// OGDF's exceptions are not caught here. The module set-up lives in two source files of its own,
    /// yxCallPlanarizationLayoutUML and yxCallClusterPlanarizationLayout (their OGDF headers cannot share
    /// one translation unit); nothing outside this layout calls them. Virtual only as a seam: tests make
    /// it throw.
    virtual void callOGDFLayout();

    // ---- Runs ----
    /// Whether the chosen objects are few enough for the planarization's time budget: at most
    /// kPlanarizationMaxBoxes boxes and kPlanarizationMaxLines lines (see countLayoutSize), and the largest
    /// component within kPlanarizationMaxCycleRank.
    bool isWithinPlanarizationLimits();
    /// The boxes (objects other than lines, a group counting as one, the members of layers entered)
    /// and the lines that the runs of the current choice would lay out.
    void countLayoutSize(int& boxes, int& lines);
    /// The cycle rank (edges less nodes plus one) of the largest connected component of the units and
    /// lines the whole-diagram run would lay out.
    int largestComponentCycleRank();
    /// One layer's run: its input, the OGDF call, the reading. False after a reported failure.
    bool runLayerLayout(bool resizeDiagram, YXDiagramLayer* layer);
    /// Grows the layer right and down (never shrinks it) around the result of its run, then writes the
    /// result back into it. Nothing for a null layer.
    void applyLayerLayout(YXDiagramLayer* layer);
    /// The whole-diagram run: its input (with clusters when layers became some), the OGDF call, the
    /// reading. False after a reported failure.
    bool runDiagramLayout(bool resizeDiagram);
    /// The OGDF call with every exception caught: then the delegate (when there is one) shows
    /// "Auto layout error" once and the answer is false.
    bool callOGDFLayoutReportingFailure();

    // ---- Reading the result ----
    /// Turns OGDF's result into node rectangles (origin snapped toward zero to the grid), vertex lists
    /// per line of each edge (ends on the sides of their boxes, segments orthogonal), loops per
    /// self-loop line (relative to the looped object's top-left), cluster rectangles and the bounding
    /// rectangle. `fromClusterLayout` reads the cluster attributes. Unless `resizeDiagram`, a result
    /// larger than the diagram is reported to the delegate ("KPAutoLayoutDimensionTooLarge") and
    /// answered false; a cluster without a layer is false without a message.
    bool getOGDFOutput(bool resizeDiagram, bool fromClusterLayout);
    const std::vector<RJRect>& getNodeRects() const { return m_nodeRects; }
    const std::vector<RJRect>& getClusterRects() const { return m_clusterRects; }
    const std::vector<std::vector<std::vector<RJPoint>>>& getEdgeLinePoints() const
    {
        return m_edgeLinePoints;
    }
    const std::vector<std::vector<std::vector<RJPoint>>>& getSelfLoopPoints() const
    {
        return m_selfLoopPoints;
    }
    /// A line's vertex list from an OGDF bend list between the boxes of its source and target (`source`
    /// and `target` unsnapped, the primed ones as stored): ends moved onto the sides they leave and
    /// enter, segments made orthogonal. A list under two points becomes the two box centres.
    static std::vector<RJPoint> obtainEdgeLinePoints(std::vector<RJPoint> bends, RJRect source, RJRect target,
                                                     RJRect snappedSource, RJRect snappedTarget);
    /// A node's rectangle from OGDF's centre and size: each value truncated toward zero, the centre less
    /// half the size, the origin (with `snapped`) moved toward zero to the grid; the size is kept.
    static RJRect obtainNodeRect(double x, double y, double width, double height, bool snapped);
    /// A cluster's rectangle from OGDF's minimum corner and size: the corner snapped toward zero, each
    /// side grown to the next multiple of 10 above it (120 gives 130).
    static RJRect obtainClusterRect(double x, double y, double width, double height);
    /// The `index`-th loop of `count` on an object of `size`, relative to the object's top-left: out of
    /// the right side, around the bottom-right corner, into the bottom side.
    static std::vector<RJPoint> obtainSelfLoopPoints(RJSize size, int index, int count);

    // ---- Write-back ----
    /// Writes the result of the run that just succeeded: the members of `layer` inside it, or (null) the
    /// whole diagram. The two flags are not read. False when nothing could be written (the branch with
    /// fixed objects, until it exists).
    bool setObjectsLayout(bool, bool, YXDiagramLayer* layer);
    YXLayoutEntryFlags obtainEntryFlags(YXDiagramLayer* layer) const;
    /// The branch taken when objects are held in place (`m_lockedObjects` not empty). False when it
    /// could not place the result.
    bool setObjectsLayoutAroundLockedObjects(const YXLayoutEntryFlags& flags);
    /// The branch without fixed objects: packing, origin, containers, components with their edges, the
    /// isolated nodes in rows, self-loops and the remaining line groups.
    void setObjectsLayoutWithoutLockedObjects(const YXLayoutEntryFlags& flags, YXDiagramLayer* layer);
    /// writeObjectRect, or only noting the rectangle of a top-level object while the laid-out selection
    /// is measured.
    void placeObjectRect(YXDiagramObject* object, RJRect rect);
    /// The component packing of the branch without fixed objects (packs only with `m_packComponents`
    /// and no clusters).
    YXComponentPacking packConnectedComponents(YXDiagramLayer* layer);
    /// The rectangle the points span, measured from the first point with an extent that grows by a
    /// point's whole distance whenever that exceeds it; widened by 10 on every side when empty. `clamp`
    /// first raises every point into the margin.
    RJRect obtainPointsRect(std::vector<RJPoint> points, bool clamp);

    // Shared by both branches of the write-back.
    /// invalidate, setRect, invalidate.
    static void writeObjectRect(YXDiagramObject* object, RJRect rect);
    /// A connector's vertex mode from the points about to be assigned (fixed above three points, else
    /// automatic), then assignVertices(points, flag). Plain lines are only assigned.
    static void assignLineVertices(YXDiagramLine* line, const std::vector<RJPoint>& points, bool flag);
    /// Line `index` of an edge's `lists` (one per line) moved with its part by `shift`, around fixed
    /// objects: a list the bounds already settled (spread for its line, clamped) is used as it is, a
    /// two-point list, which they leave alone, is spread here. Spreading the first line's settled list
    /// once more would offset every parallel line by one more step (the first twice).
    static std::vector<RJPoint> obtainShiftedEdgeLinePoints(const std::vector<std::vector<RJPoint>>& lists,
                                                            int index, RJPoint shift);
    /// Reverses the points of a line drawn the other way round than the first line of its group.
    static void reverseWhenOpposite(YXDiagramLine* first, YXDiagramLine* line, std::vector<RJPoint>& points);
    /// Whether the edge's lines are routed afresh instead of taking OGDF's polyline: an end lies in a
    /// group or in a layer that moves as a whole, or a node of the edge stands for several objects.
    bool isReroutedEdge(int edge);
    /// The laid-out top-left of an object of the node, in layout coordinates: the node's place plus the
    /// object's place in it (through its group or layer when that is the node's member). The place a
    /// self-loop's points are relative to.
    RJPoint obtainLaidOutCorner(int node, YXDiagramObject* object) const;
    /// The route of a group's first line between its ends (diagram coordinates); `first` is that line,
    /// or null (and the route empty) when it is not a line attached at both ends.
    std::vector<RJPoint> obtainFirstLineRoute(const std::vector<YXDiagramObject*>& group,
                                              YXDiagramLine*& first);
    /// Per group of lines sharing their ends (also the lines of an edge that touches a group, one group
    /// per pair of end objects): the first line routed between its ends, the route spread over the
    /// group's lines and converted into each; a group whose first line misses an end is left unchanged.
    void layoutLineGroups(const std::vector<std::vector<YXDiagramObject*>>& groups);

    // ---- Connector routes ----
    /// The connector's new route from begin to end in diagram coordinates (at least two points).
    std::vector<RJPoint> obtainConnectorRoutePoints(YXDiagramObject* begin, YXDiagramObject* end,
                                                    YXDiagramLine* line);
    /// The diagram rectangles of its boxes (every object but lines, groups and layers, inside containers
    /// too).
    std::vector<RJRect> obtainBoxRects() const;
    /// Whether a segment of the orthogonal route reaches the box's interior.
    static bool isRouteThrough(const std::vector<RJPoint>& route, RJRect box);
    /// The connection points of two boxes by their arrangement (unchanged for overlapping boxes).
    static void obtainConnectingPoints(RJRect beginRect, RJRect endRect, RJPoint& beginPoint,
                                       RJPoint& endPoint);

    // ---- Write-back around fixed objects ----
    /// How well a free area suits a fixed object (both in cells): higher the nearer the area lies to the
    /// grid's origin and to the object.
    static int obtainObjectAreaScore(const RJRect& objectCells, const RJRect& area);
    /// One score per component for a free area (in cells): the average of the scores of the component's
    /// anchors (`anchoredComponents[i]` is the component of `lockedCells[i]`); for a component without,
    /// -1000 - 2 x max(X, Y) of the area; the lowest score where the component's first shape does not fit.
    static std::vector<int> obtainComponentAreaScores(const RJRect& area,
                                                      const std::vector<int>& anchoredComponents,
                                                      const std::vector<RJRect>& lockedCells,
                                                      int componentCount,
                                                      const std::vector<std::vector<RJSize>>& shapeSizes);
    /// The top-left corner for a block of `size` in `area` (diagram units) with respect to the reference
    /// (an empty one: the area's corner). Each axis with its align switch on goes against the area's side
    /// facing the reference, or lines up with the reference's left (top) edge when that lies inside it.
    RJPoint obtainPlacementOrigin(RJSize size, const RJRect& area, const RJRect& reference) const;
    static RJPoint obtainPlacementOrigin(RJSize size, const RJRect& area, const RJRect& reference,
                                         bool alignX, bool alignY);
    /// Plans the write-back around the fixed objects: the loops of their own self-loops, the components
    /// and their parts, the parts' bounds (connector routes spread and clamped on the way, stored back),
    /// the grid of free cells (the cell size may grow), the free areas, and every part's position.
    void planLockedLayout(bool nothingToPlace, YXLockedLayoutPlan& plan);
    /// The edge indexes [begin, end) of the fixed-object graph that fixed lines added.
    std::pair<int, int> getLockedLineEdgeRange() const
    {
        return {m_lockedLineEdgeBegin, m_lockedLineEdgeEnd};
    }

private:
    // Thin OGDF adapter (defined with the OGDF objects): node and edge indexes in, indexes out.
    int addOGDFNode(const RJRect& box);
    int addOGDFEdge(int source, int target);
    void addOGDFCluster(const std::vector<int>& nodes, bool root);
    void moveOGDFCluster(int child, int parent);
    void finishOGDFClusterAttributes();
    void detachOGDFComponentTables();
    int computeOGDFComponents();
    int ogdfEdgeSource(int edge) const;
    /// The far ends of the node's edges, in adjacency order.
    std::vector<int> ogdfAdjacentNodes(int node) const;
    int ogdfClusterNodeTotal(int cluster) const;
    void addOGDFLoneNode(int node);
    int copyOGDFGraphAsLocked();
    int addOGDFLockedNode();
    void addOGDFLockedEdge(int source, int target);
    /// Read from the attributes of the run (the cluster attributes with `cluster`): a node's centre and
    /// size; an edge's bend points, truncated; the non-root clusters as (index, minimum corner and size);
    /// the bounding box as its minimum corner and its extent.
    struct Box
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    Box ogdfNodeGeometry(int node, bool cluster) const;
    std::vector<RJPoint> ogdfEdgeBends(int edge, bool cluster) const;
    std::pair<int, int> ogdfEdgeEnds(int edge) const;
    std::vector<std::pair<int, Box>> ogdfClusterGeometry() const;
    Box ogdfBoundingBox(bool cluster) const;

    // Write-back steps of the branch without fixed objects.
    /// The top-left that the laid-out drawing lands on, minus the layout's own top-left.
    RJPoint obtainLayoutOrigin(YXDiagramLayer* layer, const RJRect& layoutRect) const;
    /// Writes the objects of one node at origin + their laid-out place + offset.
    void writeNodeObjects(int node, RJPoint origin, RJPoint offset, YXDiagramLayer* layer, bool shiftInLayer);
    /// The lines of one edge (pass over a component's edges).
    void layoutComponentEdge(int edge, RJPoint origin, RJPoint offset, YXDiagramLayer* layer, bool shift);
    /// The self-loops at their objects' new places.
    void layoutSelfLoops(const YXComponentPacking& packing, RJPoint origin, YXDiagramLayer* layer,
                         const YXLayoutEntryFlags& flags);

    // The steps of constructCluster. Which of the candidate layers move as one box (empty, locked, made
    // whole by the selection, holding only an empty connection, or tied by a line to another layer).
    std::map<YXDiagramObject*, bool> findWholeLayers(const std::vector<YXDiagramLayer*>& candidates);
    // The whole layers join m_wholeLayers; the others leave `whole` and come back, in order, as the
    // layers to lay out as child clusters.
    std::vector<YXDiagramLayer*> keepWholeLayers(const std::vector<YXDiagramLayer*>& candidates,
                                                 std::map<YXDiagramObject*, bool>& whole);
    // The objects the cluster's level may move, once each (a null entry when there are none); the others
    // are held in place.
    void takeClusterObjects(YXOGDFCluster* cluster, YXDiagramLayer* layer, const std::vector<bool>& flags,
                            const std::map<YXDiagramObject*, bool>& whole);

    // The steps of packConnectedComponents. ComponentMeasures carries each component's cells and size.
    struct ComponentMeasures;
    // A component of several nodes joins the list with its rectangle, cell mask and size; a single node
    // is only marked.
    void measureComponent(int c, bool noLayer, YXComponentPacking& packing, ComponentMeasures& measures);
    // Without a layer, the points kept inside the diagram's margin.
    void clampToMarginWithoutLayer(std::vector<RJPoint>& points, bool noLayer);
    // The component's routes and self-loops widen it so that they stay inside its cells.
    void widenComponentByRoutes(int c, bool noLayer, RJRect& rect, std::vector<RJRect>& pieces);
    void widenComponentBySelfLoops(int c, bool noLayer, RJRect& rect, std::vector<RJRect>& pieces);
    // The component nearest the top-left starts the board; the others, tallest first, take the first
    // free cells.
    void packComponentsAroundSeed(YXComponentPacking& packing, ComponentMeasures& measures);

    // Helpers of the stages.
    void collectLayerMembers(YXDiagramLayer* layer, YXLayoutObjectSet<YXDiagramLayer>& processed,
                             YXLayoutObjectMap<YXDiagramLayer, bool>& whole,
                             std::unordered_set<YXDiagramObject*>& visited);
    /// Appends a line of the diagram that a run visits besides its own objects: one end has a node, it
    /// lies in no group, and in no layer or in the layer of both its ends.
    void addEdgeLine(YXDiagramObject* line, std::unordered_set<YXDiagramObject*>& visitedLines,
                     std::vector<YXDiagramObject*>& order);
    void finishEdgeTables();
    int resolveLockedEnd(YXDiagramObject* object, int nodeCount, bool intoGroupsOfLayers);
    void addLockedLineEdge(YXDiagramObject* line, int nodeCount, bool intoGroupsOfLayers);
    void checkLoopFree() const;

    std::unique_ptr<YXPlanarizationGraphs> m_ogdf;

    RJRect m_layoutRect;
    std::vector<YXDiagramObject*> m_selectedObjects;
    std::vector<YXDiagramObject*> m_layoutObjects;
    std::vector<std::vector<YXDiagramObject*>> m_nodeObjects;
    std::vector<RJRect> m_nodeRects;
    std::vector<std::vector<RJRect>> m_nodeObjectRects;
    std::vector<std::vector<std::vector<YXDiagramObject*>>> m_edgeLinesByEnds;
    std::unordered_set<int> m_groupEdgeIndexes;
    std::vector<std::vector<YXDiagramObject*>> m_selfLoopLines;
    std::vector<std::vector<std::vector<RJPoint>>> m_selfLoopPoints;
    std::vector<std::vector<YXDiagramObject*>> m_edgeLines;
    std::vector<std::vector<std::vector<RJPoint>>> m_edgeLinePoints;
    std::vector<YXDiagramObject*> m_clusters;
    std::vector<RJRect> m_clusterRects;
    YXLayoutObjectSet<YXDiagramLayer> m_wholeLayers;
    YXLayoutObjectMap<YXDiagramLayer, std::vector<YXDiagramObject*>> m_layerObjects;
    YXLayoutObjectSet<YXDiagramLayer> m_selectedLayers;
    /// Layers of the selection made whole by the choice of objects: movable boxes of the top level.
    YXLayoutObjectSet<YXDiagramLayer> m_selectionWholeLayers;
    bool m_objectsSelected = false;
    RJSize m_gridSize;
    bool m_sortSubComponentsAscending = true;
    bool m_sortComponentsAscending = false;
    bool m_alignPlacementX = true;
    bool m_alignPlacementY = true;
    bool m_packComponents = false;
    bool m_compactArrangement = false;
    int m_lockedObjectCount = 0;
    int m_lockedLineCount = 0;
    std::vector<YXDiagramObject*> m_allLines;
    std::vector<YXDiagramObject*> m_lockedObjects;
    std::vector<RJRect> m_lockedObjectRects;
    std::vector<std::vector<YXDiagramObject*>> m_outsideLines;
    std::vector<std::vector<YXDiagramObject*>> m_excludedSelfLoopLines;
    std::vector<std::vector<std::vector<RJPoint>>> m_excludedSelfLoopPoints;
    std::vector<std::vector<YXDiagramObject*>> m_innerLines;
    int m_componentCount = 0;
    std::map<int, std::vector<int>> m_componentNodes;
    std::map<int, std::vector<int>> m_componentEdges;
    std::map<int, std::vector<int>> m_componentSelfLoops;
    std::vector<int> m_nodeCluster;
    std::vector<std::vector<int>> m_clusterNodes;
    std::vector<bool> m_isClusterClosed;
    YXOGDFCluster m_clusterRoot;
    bool m_hasClusters = false;
    /// objectNodeIndex answers for the current nodes, built in one pass on first use and dropped
    /// whenever a node is added: the first node of each member and of each direct member of a member
    /// group or layer; and, for layers, the first node with a member inside the layer.
    bool m_nodeIndexBuilt = false;
    std::unordered_map<YXDiagramObject*, int> m_nodeIndexCache;
    std::unordered_map<YXDiagramObject*, int> m_layerNodeIndexCache;
    /// edgeLinesIndex answers: per table (edges, self-loops) the first list of each unordered pair of
    /// nodes, for the lists known so far; emptied when the tables are regrouped or reset.
    struct ListIndex
    {
        size_t known = 0;
        std::map<std::pair<int, int>, int> byNodes;
    };
    ListIndex m_edgeListIndex;
    ListIndex m_selfLoopListIndex;
    /// A selected run of the top level first measures where its objects would land; it moves them as one
    /// block by `m_selectionShift` when they would lie over objects that stay.
    bool m_measuringSelection = false;
    std::vector<RJRect> m_measuredRects;
    RJPoint m_selectionShift{0, 0};
    // Phases of the plan around fixed objects.
    void computeExcludedSelfLoopPoints();
    YXLockedGraphInput obtainLockedGraphInput();
    /// The parts' bounds (their connector routes settled on the way); per component the parts' weights.
    std::vector<std::vector<long long>> measureSubComponents(YXLockedComponents& components);
    /// The fixed objects' area with their own loops; a fixed line's rectangle grows by its loops.
    RJRect obtainLockedArea();

    // Write-back steps of the branch with fixed objects.
    /// The part's objects and containers (a container before its members) moved by the part's shift.
    void writeLockedSubComponent(const YXLayoutSubComponent& part);
    /// The connectors of the component's parts: OGDF's polyline moved with its part, or a route of
    /// their own.
    void writeLockedComponentEdges(const YXLockedComponents& components, int component);
    /// The self-loops of the component's objects at their objects' new places.
    void writeLockedComponentLoops(const YXLockedComponents& components, int component);

    /// Recorded while the fixed-object graph is built: the range of the edges of fixed lines.
    int m_lockedLineEdgeBegin = 0;
    int m_lockedLineEdgeEnd = 0;
};

#pragma once

// Private to the library's automatic layout. The simple packing layout: rigid units of connected
// objects (with their groups and the layers that move as one box) packed in rows, the content of the
// other layers re-packed inside them, and short straight paths and loops for the lines between moved
// objects.

#include <deque>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include <rj/rj_geometry.h>

#include <libyx/layout/yx_auto_layout.h>
#include <libyx/layout/yx_layout_object_order.h>
#include <libyx/layout/yx_ogdf_cluster.h>

class YXDiagramGroup;
class YXDiagramLayer;
class YXDiagramObject;

/// The fallback layout. It does not arrange objects relative to each other: it cuts the diagram (or the
/// selection) into units that keep their inner positions, packs the units' boxes in rows
/// (`ogdf::TileToRowsCCPacker`, a plain grid when the packer throws) beside the objects that may not
/// move, and redraws the lines between moved objects. It always succeeds.
class YXAutoLayoutSimple : public YXAutoLayout
{
public:
    explicit YXAutoLayoutSimple(YXDiagram* diagram) : YXAutoLayout(diagram) {}
    ~YXAutoLayoutSimple() override = default;

    /// Collects the units, resets the model boxes' sizes when asked, packs and redraws; always true.
    bool autoLayout(bool resizeDiagram, bool resetObjectSizes, int spacing, int level,
                    bool objectsSelected) override;

    // ---- Stages (each in its own file) ----
    /// Fills the units to lay out: every top-level object, or, for a selection, each selected object
    /// outside layers (its group for a group member), selected lines there only when attached at both
    /// ends, and every layer holding a selected object (as one box when a line ties it to its outside).
    void collectLayoutObjects();
    /// Gives the unlocked model boxes among the units their automatic size (on the 10-unit grid).
    void resetObjectSizes();
    /// Cluster tree, packing from the leaves up, then the lines; always true.
    bool runLayout(bool resizeDiagram);

    /// Rebuilds the cluster tree; whether the root has sub-clusters.
    bool constructClusterTree();
    YXOGDFCluster* constructCluster(YXDiagramLayer* layer, std::vector<bool>& visited, int& id);
    /// The units that are layers, for the root (a null layer); nothing for a layer.
    void obtainTopLevelLayers(YXDiagramLayer* layer, std::vector<YXDiagramObject*>& out);

    /// Packs the cluster's sub-clusters, then the cluster itself; always true.
    bool layoutCluster(bool flag, YXOGDFCluster* cluster);
    /// Cuts the cluster's objects into rigid boxes, then one box per sub-cluster; always true.
    bool addObjectsToNodeGroup(YXOGDFCluster* cluster);
    /// Replaces X and Y of each rectangle by its packed position; a throwing packer leaves a grid.
    bool packNodeRects(std::vector<RJRect>& rects, double pageRatio);
    /// Row by row without gaps; each new row starts below the tallest rectangle placed so far.
    static void arrangeRectsInGrid(std::vector<RJRect>& rects, int count, int columns);
    /// Moves the objects of the boxes to their packed places (a layer's content in the layer, then the
    /// layer fitted around it; the top level beside the fixed objects and at the selection's corner).
    void placeNodeObjects(bool flag, YXDiagramLayer* layer);

    /// Collects and groups the lines to redraw; always true.
    bool setInputEdges();
    void collectLine(YXDiagramObject* object);
    /// Regroups the lines per unordered pair of end objects (the smaller pair's direction first).
    static void groupLinesByEndObjects(std::vector<std::vector<YXDiagramObject*>>& groups);
    /// New vertices for every grouped line: spread straight paths, and loops at a box's corner.
    void setLinesLayout();
    /// The straight path from a's border to b's (the middle heights when the borders are too close).
    std::vector<RJPoint> obtainLineBasePoints(YXDiagramObject* a, YXDiagramObject* b);

    // ---- Members (object pointers are not owned) ----
    bool m_objectsSelected = false;
    std::vector<YXDiagramObject*> m_selectedObjects;
    std::vector<YXDiagramObject*> m_layoutObjects;
    YXOGDFCluster m_clusterRoot;
    YXLayoutObjectSet<YXDiagramLayer> m_wholeLayers;
    YXLayoutObjectMap<YXDiagramLayer, std::vector<YXDiagramObject*>> m_layerObjects;
    std::vector<std::vector<YXDiagramObject*>> m_nodeObjects;
    std::vector<RJRect> m_nodeRects;
    std::vector<std::vector<RJRect>> m_nodeObjectRects;
    std::vector<std::vector<YXDiagramObject*>> m_edgeLineGroups;
    std::vector<std::vector<YXDiagramObject*>> m_loopLineGroups;
    std::vector<YXDiagramObject*> m_allLines;
    std::vector<RJRect> m_lockedObjectRects;

protected:
    /// The packer's call over the boxes' sizes: X and Y of each rectangle become its packed position. A
    /// seam for tests, which make it throw.
    virtual void callPacker(std::vector<RJRect>& rects, double pageRatio);

private:
    void pushLayerMembers(YXDiagramLayer* layer, std::deque<YXDiagramObject*>& queue, YXDiagramObject* except,
                          std::unordered_set<YXDiagramObject*> seen);
    void pushGroupMembers(YXDiagramGroup* group, std::deque<YXDiagramObject*>& queue, YXDiagramObject* except,
                          std::unordered_set<YXDiagramObject*> seen);

    // The steps of addObjectsToNodeGroup. BoxWalk carries one box's walk from connection to connection.
    struct BoxWalk;
    // The units one box takes, walked from `o` through the connections (the layer's or group's members
    // first); the objects of groups and layers reached are seen for the boxes after it.
    YXLayoutObjectSet<> collectBoxMembers(YXDiagramObject* o,
                                          const std::unordered_set<YXDiagramObject*>& units,
                                          std::unordered_set<YXDiagramObject*>& seen);
    // One connection `c` of the walked object `x`: the unit that stands for it joins the box, and the walk
    // goes on from it (through a line attached at both ends to the object at its other end).
    void walkBoxConnection(BoxWalk& walk, YXDiagramObject* x, YXDiagramObject* c);
    // The box of the members, each grown by `d`, their rectangles relative to it.
    void addNodeBox(const YXLayoutObjectSet<>& members, int d);
    // One box per sub-cluster: its layer grown by `d`.
    void addSubClusterBoxes(YXOGDFCluster* cluster, int d);

    // The steps of constructCluster. Which of the layers move as one box (locked, empty, holding only an
    // empty connection, or tied by a line to another layer); the others are re-packed inside.
    std::map<YXDiagramObject*, bool> findWholeLayers(const std::vector<YXDiagramObject*>& layers);
    // The whole layers join m_wholeLayers; the others leave `whole` and come back, in order, to be
    // re-packed.
    std::vector<YXDiagramLayer*> keepWholeLayers(const std::vector<YXDiagramObject*>& layers,
                                                 std::map<YXDiagramObject*, bool>& whole);
    // The objects the cluster's level may move, once each; where the others lie, as fixed rectangles.
    void takeClusterObjects(YXOGDFCluster* cluster, YXDiagramLayer* layer, const std::vector<bool>& visited,
                            const std::map<YXDiagramObject*, bool>& whole);
};

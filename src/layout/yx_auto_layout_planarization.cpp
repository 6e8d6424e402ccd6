// The planarization layout's driver and its per-run reset.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <libyx/canvas/yx_diagram.h>

namespace
{
// Cell side of the write-back grid for levels 1 to 5.
constexpr int kCellSideByLevel[] = {200, 200, 100, 50, 20};

// A positive debug value wins over the level. A level outside 1 to 5 keeps the current side, which
// also keeps the table index in range; level 3 gives 100.
int cellSide(int debugValue, int level, int current)
{
    if (debugValue > 0)
        return debugValue;
    if (level >= 1 && level <= 5)
        return kCellSideByLevel[level - 1];
    return current;
}
} // namespace

// Each layer is laid out and written back before the next run starts, because every run refills
// the same tables. The whole diagram comes last, when the layers already have the sizes their
// contents need.
bool YXAutoLayoutPlanarization::autoLayout(bool resizeDiagram, bool resetSizes, int spacing, int level,
                                           bool objectsSelected)
{
    if (!prepareLayout(resetSizes, spacing, level, objectsSelected))
        return false;
    for (YXDiagramLayer* layer : m_selectedLayers)
    {
        if (!runLayerLayout(resizeDiagram, layer))
            return false;
        applyLayerLayout(layer);
    }
    if (!runDiagramLayout(resizeDiagram))
        return false;
    // A null layer selects the write-back of the whole diagram.
    return setObjectsLayout(false, false, nullptr);
}

bool YXAutoLayoutPlanarization::prepareLayout(bool resetSizes, int spacing, int level, bool objectsSelected)
{
    YXAutoLayout::autoLayout(false, resetSizes, spacing, level, objectsSelected);
    // Entries 0 to 5 are read without a check, so the list must hold at least six values.
    const std::vector<int> debug = m_diagram->autoLayoutSettingDebug();
    m_gridSize =
        RJSize(cellSide(debug[0], level, m_gridSize.width), cellSide(debug[1], level, m_gridSize.height));
    // These four switches are set on every call, so the defaults of the members do not last: a
    // debug value of zero or less turns a switch off, even one that starts as true.
    m_sortSubComponentsAscending = debug[2] > 0;
    m_sortComponentsAscending = debug[3] > 0;
    m_alignPlacementX = debug[4] > 0;
    m_alignPlacementY = debug[5] > 0;
    // Packing and the compact move come with levels 4 and 5.
    m_packComponents = level > 3;
    m_compactArrangement = level > 3;
    m_objectsSelected = objectsSelected;

    // The choice of objects is emptied here and not in resetLayoutInput, because it has to last
    // through all the runs of one call.
    m_selectedObjects.clear();
    m_layoutObjects.clear();
    m_layerObjects.clear();
    m_selectedLayers.clear();
    m_selectionWholeLayers.clear();
    m_allLines.clear();
    collectLayoutObjects();
    if (m_objectsSelected)
        collectAllLines(nullptr, m_allLines);
    // Decided before anything is written: a diagram too large for the time budget is not attempted.
    if (!isWithinPlanarizationLimits())
        return false;
    if (resetSizes)
        resetObjectSizes();
    return true;
}

// The tables refer to each other by index, node k or edge k being entry k in each, so they are
// emptied together; one left filled would pair new nodes with old entries.
void YXAutoLayoutPlanarization::resetLayoutInput()
{
    m_nodeObjects.clear();
    m_nodeRects.clear();
    m_nodeObjectRects.clear();
    m_edgeLinesByEnds.clear();
    m_groupEdgeIndexes.clear();
    m_selfLoopLines.clear();
    m_selfLoopPoints.clear();
    m_edgeLines.clear();
    m_edgeLinePoints.clear();
    m_clusters.clear();
    m_clusterRects.clear();
    m_wholeLayers.clear();
    m_lockedObjects.clear();
    m_lockedObjectRects.clear();
    m_lockedObjectCount = 0;
    m_lockedLineCount = 0;
    m_outsideLines.clear();
    m_excludedSelfLoopLines.clear();
    m_excludedSelfLoopPoints.clear();
    m_innerLines.clear();
    m_componentCount = 0;
    m_componentNodes.clear();
    m_componentEdges.clear();
    m_componentSelfLoops.clear();
    m_nodeCluster.clear();
    m_clusterNodes.clear();
    m_isClusterClosed.clear();
    // The cached answers map objects to node numbers of the previous run and would be wrong for
    // the new graph.
    m_nodeIndexBuilt = false;
    m_nodeIndexCache.clear();
    m_layerNodeIndexCache.clear();
    // A fresh index also sets its count of known lists back to zero, so that the refilled tables
    // are indexed from their first list.
    m_edgeListIndex = ListIndex();
    m_selfLoopListIndex = ListIndex();
    detachOGDFComponentTables();
    m_clusterRoot.clear();
}

// The planarization layout's two input builders: one layer's own run, and the whole diagram with its
// cluster tree, components and fixed-object graph. Each starts from fresh OGDF objects.

#include <libyx/layout/yx_auto_layout_planarization.h>

bool YXAutoLayoutPlanarization::setOGDFLayerInput(YXDiagramLayer* layer)
{
    resetLayoutInput();
    releaseOGDFGraph();
    createOGDFGraph();
    m_hasClusters = false;
    setOGDFLayerInputNodes(layer);
    setOGDFLayerInputEdges(layer);
    constructConnectedComponents();
    checkLoopFree();
    return true;
}

bool YXAutoLayoutPlanarization::setOGDFInput(bool& hasClusters)
{
    resetLayoutInput();
    releaseOGDFGraph();
    createOGDFGraph();
    hasClusters = constructClusterTree();
    m_hasClusters = hasClusters;
    int counter = 0;
    setOGDFInputCluster(m_clusterRoot, counter, hasClusters);
    setOGDFInputEdges();
    constructConnectedComponents();
    constructGWithLockedObject();
    checkLoopFree();
    return true;
}

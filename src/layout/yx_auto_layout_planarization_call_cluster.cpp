// The clustered planarization layout call: top-level layers as OGDF clusters, orthogonal edges.

#include <ogdf/basic/Graph.h>
#include <ogdf/cluster/ClusterGraph.h>
#include <ogdf/cluster/ClusterGraphAttributes.h>
#include <ogdf/cluster/ClusterOrthoLayout.h>
#include <ogdf/cluster/ClusterPlanarizationLayout.h>

void yxCallClusterPlanarizationLayout(ogdf::Graph& graph, ogdf::ClusterGraphAttributes& attributes,
                                      ogdf::ClusterGraph& clusterGraph, double separation);

void yxCallClusterPlanarizationLayout(ogdf::Graph& graph, ogdf::ClusterGraphAttributes& attributes,
                                      ogdf::ClusterGraph& clusterGraph, double separation)
{
    ogdf::ClusterPlanarizationLayout layout;
    auto* ortho = new ogdf::ClusterOrthoLayout;
    ortho->separation(separation);
    ortho->cOverhang(0.6);
    // Scaling and progressive style, no alignment (the same options as the plain layout).
    ortho->setOptions(2 | 4);
    layout.setPlanarLayouter(ortho);
    layout.call(graph, attributes, clusterGraph, true);
}

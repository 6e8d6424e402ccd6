// Proves the OGDF build works: the planarization layout the library uses runs on a small graph.
#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/planarity/FastPlanarSubgraph.h>
#include <ogdf/planarity/EmbedderMinDepthMaxFaceLayers.h>
#include <ogdf/uml/OrthoLayoutUML.h>
#include <ogdf/uml/PlanarizationLayoutUML.h>
#include <ogdf/uml/SubgraphPlanarizerUML.h>
#include <ogdf/uml/VariableEmbeddingInserterUML.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "ogdf_orthogonal_check.h"

namespace {

// Runs OGDF's UML planarization layout on a six-node planar graph and checks what it leaves in the
// graph attributes. The test assembles the layout from nested modules: a planarizer with its own
// subgraph and edge insertion steps, an embedder and an orthogonal layouter. After the call the
// node centres must be finite and distinct, and bendPoints copies an edge's bends into the plain
// points that the shared orthogonality check takes.
std::vector<OgdfPoint> bendPoints(const ogdf::GraphAttributes& ga, ogdf::edge e)
{
    std::vector<OgdfPoint> points;
    for (ogdf::ListConstIterator<ogdf::DPoint> it = ga.bends(e).begin(); it.valid(); ++it)
        points.push_back({(*it).m_x, (*it).m_y});
    return points;
}

} // namespace

TEST(OgdfSmoke, PlanarizationLayoutUmlPlacesEveryNodeOrthogonally)
{
    ogdf::Graph g;
    std::vector<ogdf::node> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(g.newNode());
    // A K4 plus a tail: non-trivial but planar; no self-loops (they crash the orthogonal shaper).
    const std::pair<int, int> edges[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 5}};
    for (auto [a, b] : edges)
        g.newEdge(nodes[a], nodes[b]);

    ogdf::GraphAttributes ga(g, ogdf::GraphAttributes::nodeGraphics | ogdf::GraphAttributes::edgeGraphics);
    for (ogdf::node v : nodes) {
        ga.width(v) = 40;
        ga.height(v) = 30;
        // All nodes start on one spot, so a layout that left them untouched would give one entry
        // in the set of centres below instead of six.
        ga.x(v) = -1;
        ga.y(v) = -1;
    }

    ogdf::PlanarizationLayoutUML layout;
    // A module handed to a setter belongs to its receiver from then on, the inserter to the
    // planarizer and the planarizer to the layout, hence new without delete.
    auto* crossMin = new ogdf::SubgraphPlanarizerUML;
    crossMin->setSubgraph(new ogdf::FastPlanarSubgraph);
    auto* inserter = new ogdf::VariableEmbeddingInserterUML;
    inserter->removeReinsert(ogdf::rrAll);
    crossMin->setInserter(inserter);
    crossMin->maxThreads(1);
    layout.setCrossMin(crossMin);
    layout.setEmbedder(new ogdf::EmbedderMinDepthMaxFaceLayers);
    auto* ortho = new ogdf::OrthoLayoutUML;
    ortho->setOptions(6);
    layout.setPlanarLayouter(ortho);
    layout.call(ga);

    std::set<std::pair<long, long>> centres;
    for (ogdf::node v : nodes) {
        EXPECT_TRUE(std::isfinite(ga.x(v)) && std::isfinite(ga.y(v)));
        centres.insert({std::lround(ga.x(v)), std::lround(ga.y(v))});
        // Sizes are input: the layout may move a node but not resize it.
        EXPECT_DOUBLE_EQ(ga.width(v), 40);
    }
    EXPECT_EQ(centres.size(), nodes.size()) << "two nodes share a position";

    ogdf::edge e;
    forall_edges(e, g)
    {
        std::string why;
        EXPECT_TRUE(ogdfPolylineIsOrthogonal(bendPoints(ga, e), &why)) << why;
    }
}

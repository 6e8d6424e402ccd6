// Proves the clustered planarization layout runs: layers and groups become OGDF clusters.
#include <ogdf/basic/Graph.h>
#include <ogdf/cluster/ClusterGraph.h>
#include <ogdf/cluster/ClusterGraphAttributes.h>
#include <ogdf/cluster/ClusterOrthoLayout.h>
#include <ogdf/cluster/ClusterPlanarizationLayout.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "ogdf_orthogonal_check.h"

// Builds a five-node graph with two nodes in one cluster, runs OGDF's clustered planarization
// layout on it and inspects the geometry written back. The graph, the cluster tree over it and the
// attributes over both are built in that order, since each refers to the one before. The checks
// then read node centres, the cluster's box and the edge bends from those attributes.
TEST(OgdfSmoke, ClusterPlanarizationLayoutKeepsClusterMembersInsideTheCluster)
{
    ogdf::Graph g;
    std::vector<ogdf::node> nodes;
    for (int i = 0; i < 5; ++i)
        nodes.push_back(g.newNode());
    const std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}};
    for (auto [a, b] : edges)
        g.newEdge(nodes[a], nodes[b]);

    ogdf::ClusterGraph cg(g);
    ogdf::SList<ogdf::node> members;
    members.pushBack(nodes[0]);
    members.pushBack(nodes[1]);
    ogdf::cluster c = cg.createCluster(members);

    ogdf::ClusterGraphAttributes cga(cg, ogdf::GraphAttributes::nodeGraphics | ogdf::GraphAttributes::edgeGraphics
                                            );
    for (ogdf::node v : nodes) {
        cga.width(v) = 30;
        cga.height(v) = 20;
    }

    ogdf::ClusterPlanarizationLayout layout;
    // The layout takes ownership of the layouter, so nothing here deletes it.
    layout.setPlanarLayouter(new ogdf::ClusterOrthoLayout);
    layout.call(g, cga, cg);

    std::set<std::pair<long, long>> centres;
    for (ogdf::node v : nodes) {
        ASSERT_TRUE(std::isfinite(cga.x(v)) && std::isfinite(cga.y(v)));
        centres.insert({std::lround(cga.x(v)), std::lround(cga.y(v))});
    }
    EXPECT_EQ(centres.size(), nodes.size()) << "two nodes share a position";

    // A node's x and y are its centre, while a cluster's are the corner its width and height
    // extend from. So this holds the centres, not the whole node boxes, inside the cluster.
    for (ogdf::node v : {nodes[0], nodes[1]}) {
        EXPECT_GE(cga.x(v), cga.x(c) - 1e-6);
        EXPECT_GE(cga.y(v), cga.y(c) - 1e-6);
        EXPECT_LE(cga.x(v), cga.x(c) + cga.width(c) + 1e-6);
        EXPECT_LE(cga.y(v), cga.y(c) + cga.height(c) + 1e-6);
    }

    ogdf::edge e;
    forall_edges(e, g)
    {
        std::vector<OgdfPoint> points;
        for (ogdf::ListConstIterator<ogdf::DPoint> it = cga.bends(e).begin(); it.valid(); ++it)
            points.push_back({(*it).m_x, (*it).m_y});
        std::string why;
        EXPECT_TRUE(ogdfPolylineIsOrthogonal(points, &why)) << why;
    }
}

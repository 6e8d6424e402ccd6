// The component analysis of the write-back around fixed objects: which laid-out parts hang together with
// which fixed objects, and the loops drawn round fixed objects for their own self-loops.

#include "yx_auto_layout_locked.h"

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/NodeArray.h>
#include <ogdf/basic/simple_graph_alg.h>

#include <algorithm>
#include <set>

// Numbers the connected components of the graph that includes the fixed objects, then files nodes,
// parts, edges and self-loops under those numbers. The entry point yxAnalyseLockedComponents takes
// one of two paths by hasClusters. Both need componentOf and componentCount first, then prepare to
// size the per-component lists, then the filling, then classify, and last the filing of the
// fixed-object edges. A node index below graphNodeCount is a laid-out node and means the same node
// in both graphs, while indexes from there up to lockedNodeCount are fixed objects.
std::vector<int> yxObtainGraphComponents(int nodeCount, const std::vector<std::pair<int, int>>& edges,
                                         int& componentCount)
{
    ogdf::Graph graph;
    std::vector<ogdf::node> nodes;
    nodes.reserve(nodeCount);
    for (int i = 0; i < nodeCount; ++i)
        nodes.push_back(graph.newNode());
    for (const auto& [source, target] : edges)
        graph.newEdge(nodes[source], nodes[target]);
    // OGDF fills the array it is given and appends to the list: both start fresh on this graph.
    ogdf::NodeArray<int> component(graph, -1);
    // The call needs a list for nodes without edges, but nothing here reads it: such a node still
    // gets a component number of its own in the array.
    ogdf::List<ogdf::node> isolated;
    componentCount = ogdf::connectedIsolatedComponents(graph, isolated, component);
    std::vector<int> result(nodeCount, 0);
    for (int i = 0; i < nodeCount; ++i)
        result[i] = component[nodes[i]];
    return result;
}

// Loop k leaves the right side of the rectangle, runs round its bottom right corner and comes back
// to the bottom side. With maxX 100, maxY 50 and d 10 the points are (100,40), (110,40), (110,60),
// (90,60), (90,50).
std::vector<std::vector<RJPoint>> yxObtainExcludedLoopPoints(const RJRect& rect, int count)
{
    std::vector<std::vector<RJPoint>> loops;
    if (count <= 0)
        return loops;
    // The integer step spreads the loops so that d stays within 10 to 29: three loops give step 6
    // and offsets 10, 16 and 22. The early return for a count of zero or less also keeps this
    // division valid.
    const int step = 20 / count;
    const int maxX = rjMaxX(rect);
    const int maxY = rjMaxY(rect);
    for (int k = 0; k < count; ++k)
    {
        const int d = 10 + k * step;
        loops.push_back({RJPoint(maxX, maxY - d), RJPoint(maxX + d, maxY - d), RJPoint(maxX + d, maxY + d),
                         RJPoint(maxX - d, maxY + d), RJPoint(maxX - d, maxY)});
    }
    return loops;
}

namespace
{
bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Needs componentCount to be set already. Every list gets one slot per component, so the code
// after it can index by component number without checks, and every component starts as Movable
// until something anchors it.
void prepare(YXLockedComponents& result)
{
    const int count = result.componentCount;
    result.componentKinds.assign(count, YXLayoutComponentKind::Movable);
    result.movableParts.assign(count, {});
    result.componentParts.assign(count, {});
    for (int c = 0; c < count; ++c)
    {
        result.movableParts[c].index = c;
        result.componentParts[c].index = c;
    }
    result.lockedNodes.assign(count, {});
    result.componentEdges.assign(count, {});
    result.subComponents.assign(count, {});
    result.subComponentEdges.assign(count, {});
    result.componentLoops.assign(count, {});
}

// The range is half open, so equal bounds mean there are no fixed lines.
bool isLockedLineEdge(const YXLockedGraphInput& input, int edge)
{
    return edge >= input.lockedLineEdgeBegin && edge < input.lockedLineEdgeEnd;
}

// A component not anchored is single when its only free part is one node outside every cluster.
void classify(YXLockedComponents& result)
{
    for (int c = 0; c < result.componentCount; ++c)
    {
        if (result.componentKinds[c] == YXLayoutComponentKind::Anchored)
            continue;
        // One cluster alone, or two loose nodes, counts as multi. Anchored components were skipped
        // above and enter neither count, which is what lets the entry point derive anchoredCount
        // by subtraction.
        if (result.movableParts[c].nodes.size() == 1 && result.movableParts[c].clusters.empty())
        {
            result.componentKinds[c] = YXLayoutComponentKind::Single;
            ++result.singleCount;
        }
        else
            ++result.multiCount;
    }
}

// Files every edge of the fixed-object graph under the component of its source; a fixed line's edge also
// as an anchor (chaining edges, added last in the variant with clusters, are not among them).
void fileLockedEdges(const YXLockedGraphInput& input, YXLockedComponents& result, bool anchorsSetKind)
{
    for (size_t e = 0; e < input.lockedEdges.size(); ++e)
    {
        // The source is enough to find the component: the edge itself took part in computing
        // componentOf, so both of its ends carry the same number.
        const int c = result.componentOf[input.lockedEdges[e].first];
        if (isLockedLineEdge(input, static_cast<int>(e)))
        {
            // One entry is added per anchor, not per component, so a component with two fixed
            // nodes and one fixed line is listed three times. Fixed nodes come before fixed lines
            // because both callers file the nodes first.
            result.anchoredComponents.push_back(c);
            if (anchorsSetKind)
                result.componentKinds[c] = YXLayoutComponentKind::Anchored;
        }
        result.componentEdges[c].push_back(static_cast<int>(e));
    }
}

void analyseWithoutClusters(const YXLockedGraphInput& input, YXLockedComponents& result)
{
    const std::vector<int>& componentOf = result.componentOf;
    for (int v = 0; v < input.lockedNodeCount; ++v)
    {
        const int c = componentOf[v];
        if (v < input.graphNodeCount)
            result.movableParts[c].nodes.push_back(v);
        else
        {
            result.anchoredComponents.push_back(c);
            result.lockedNodes[c].push_back(v);
            result.componentKinds[c] = YXLayoutComponentKind::Anchored;
        }
        // componentParts takes free and fixed nodes alike, whereas movableParts above takes the
        // free ones only.
        result.componentParts[c].nodes.push_back(v);
    }
    for (int b = 0; b < input.componentCount && b < static_cast<int>(input.componentNodes.size()); ++b)
    {
        const std::vector<int>& nodes = input.componentNodes[b];
        if (nodes.empty())
            continue;
        // The first node stands for the whole part when its component is looked up.
        const int c = componentOf[nodes.front()];
        YXLayoutSubComponent part;
        part.component = c;
        part.nodes = nodes;
        result.subComponents[c].push_back(std::move(part));
        // An empty edge list is added with every part so that index j means the same part in
        // subComponents and subComponentEdges.
        result.subComponentEdges[c].emplace_back();
    }
    classify(result);
    // A fixed line anchors its component too; the counts above are kept as they are.
    fileLockedEdges(input, result, true);
    for (int b = 0; b < input.componentCount && b < static_cast<int>(input.componentEdges.size()); ++b)
    {
        const std::vector<int>& edges = input.componentEdges[b];
        if (edges.empty())
            continue;
        const int s = input.graphEdges[edges.front()].first;
        const int c = componentOf[s];
        // Empty parts were skipped above, so b is no index into subComponents[c]. The part is
        // found instead by looking for the source of its first edge among the nodes.
        for (size_t j = 0; j < result.subComponents[c].size(); ++j)
        {
            if (contains(result.subComponents[c][j].nodes, s))
                result.subComponentEdges[c][j] = edges;
        }
    }
}

void analyseWithClusters(const YXLockedGraphInput& input, YXLockedComponents& result)
{
    // Chaining edges join each cluster's nodes, in copy A (laid-out graph) and copy B (with fixed
    // objects), so that a cluster never falls apart into several components.
    std::vector<std::pair<int, int>> chainA = input.graphEdges;
    // The chains go into copies so that input.lockedEdges stays as given and its edge indexes
    // remain valid for the fixed-line range.
    std::vector<std::pair<int, int>> chainB = input.lockedEdges;
    // Starts at 1 because cluster 0 stands for no cluster, as the test on nodeCluster below shows.
    // A cluster with nodes 4, 7, 9 adds the edges (4,7) and (7,9).
    for (size_t k = 1; k < input.clusterNodes.size(); ++k)
    {
        const std::vector<int>& nodes = input.clusterNodes[k];
        for (size_t i = 1; i < nodes.size(); ++i)
        {
            chainA.emplace_back(nodes[i - 1], nodes[i]);
            chainB.emplace_back(nodes[i - 1], nodes[i]);
        }
    }
    int chainedCount = 0;
    const std::vector<int> chainedOf = yxObtainGraphComponents(input.graphNodeCount, chainA, chainedCount);
    result.componentOf = yxObtainGraphComponents(input.lockedNodeCount, chainB, result.componentCount);
    prepare(result);
    const std::vector<int>& componentOf = result.componentOf;

    std::vector<std::vector<int>> chainedNodes(chainedCount);
    for (int v = 0; v < input.graphNodeCount; ++v)
        chainedNodes[chainedOf[v]].push_back(v);
    // Fixed nodes are filed before the parts are built, so here they come first in componentParts,
    // and the kinds are in place before classify reads them.
    for (int v = input.graphNodeCount; v < input.lockedNodeCount; ++v)
    {
        const int c = componentOf[v];
        result.anchoredComponents.push_back(c);
        result.lockedNodes[c].push_back(v);
        result.componentParts[c].nodes.push_back(v);
        result.componentKinds[c] = YXLayoutComponentKind::Anchored;
    }
    std::vector<std::vector<int>> chainedEdges(chainedCount);
    for (size_t e = 0; e < input.graphEdges.size(); ++e)
        chainedEdges[chainedOf[input.graphEdges[e].first]].push_back(static_cast<int>(e));

    for (int b = 0; b < chainedCount; ++b)
    {
        const std::vector<int>& nodes = chainedNodes[b];
        if (nodes.empty())
            continue;
        const int c = componentOf[nodes.front()];
        YXLayoutSubComponent part;
        part.component = c;
        // A set, because several nodes of a part may share a cluster: nodes 0, 1, 2 in clusters 0,
        // 3, 3 give the loose node 0 and cluster 3 once.
        std::set<int> clusters;
        for (int v : nodes)
        {
            // A node beyond the end of nodeCluster is treated as lying outside every cluster.
            const int cluster = v < static_cast<int>(input.nodeCluster.size()) ? input.nodeCluster[v] : 0;
            if (cluster == 0)
                part.nodes.push_back(v);
            else
                clusters.insert(cluster);
        }
        part.clusters.assign(clusters.begin(), clusters.end());
        for (YXLayoutComponent* whole : {&result.componentParts[c], &result.movableParts[c]})
        {
            whole->nodes.insert(whole->nodes.end(), part.nodes.begin(), part.nodes.end());
            whole->clusters.insert(whole->clusters.end(), part.clusters.begin(), part.clusters.end());
        }
        // The part is moved away here, so its nodes and clusters must have been copied into the
        // whole components before this step.
        result.subComponents[c].push_back(std::move(part));
        result.subComponentEdges[c].emplace_back();
    }
    classify(result);
    // With clusters a fixed line files an anchor but leaves the kind alone.
    fileLockedEdges(input, result, false);
    for (int b = 0; b < chainedCount; ++b)
    {
        if (chainedEdges[b].empty())
            continue;
        const int s = input.graphEdges[chainedEdges[b].front()].first;
        const int c = componentOf[s];
        for (size_t j = 0; j < result.subComponents[c].size(); ++j)
        {
            const YXLayoutSubComponent& part = result.subComponents[c][j];
            // part.nodes holds loose nodes only. When the source sits in a cluster, the search has
            // to go on through the members of the part's clusters.
            bool holds = contains(part.nodes, s);
            for (size_t i = 0; !holds && i < part.clusters.size(); ++i)
            {
                const int cluster = part.clusters[i];
                holds = cluster < static_cast<int>(input.clusterNodes.size()) &&
                        contains(input.clusterNodes[cluster], s);
            }
            if (holds)
            {
                result.subComponentEdges[c][j] = chainedEdges[b];
                break;
            }
        }
    }
}
} // namespace

YXLockedComponents yxAnalyseLockedComponents(const YXLockedGraphInput& input)
{
    YXLockedComponents result;
    if (input.hasClusters)
        analyseWithClusters(input, result);
    else
    {
        result.componentOf =
            yxObtainGraphComponents(input.lockedNodeCount, input.lockedEdges, result.componentCount);
        prepare(result);
        analyseWithoutClusters(input, result);
    }
    for (size_t g = 0; g < input.selfLoopNodes.size(); ++g)
    {
        const int v = input.selfLoopNodes[g];
        // Self-loops whose node is out of range are left out. The others keep their position g in
        // selfLoopNodes beside the node, so a loop can be traced back to its input entry.
        if (v >= 0 && v < static_cast<int>(result.componentOf.size()))
            result.componentLoops[result.componentOf[v]].emplace_back(static_cast<int>(g), v);
    }
    // What classify counted as neither multi nor single is anchored by a fixed node. A component
    // anchored by a fixed line alone was already counted there and is not included.
    result.anchoredCount = result.componentCount - (result.multiCount + result.singleCount);
    return result;
}

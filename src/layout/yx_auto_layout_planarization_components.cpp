// The planarization layout's connected components (per component its nodes, edges and self-loop
// lists; per cluster its nodes and whether an edge leaves it) and the graph with the fixed objects.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_simple_support.h"

#include <algorithm>

using namespace yx_simple_layout;

// Sorts nodes, edges and self-loops into their components by index. The OGDF nodes and edges must
// all exist before this runs, as both input builders ensure, because the component numbers are
// computed from the finished graph.
void YXAutoLayoutPlanarization::constructConnectedComponents()
{
    m_componentCount = computeOGDFComponents();
    const std::vector<int> component = ogdfNodeComponents();
    const int nodeCount = ogdfNodeCount();
    for (int i = 0; i < nodeCount; ++i)
        m_componentNodes[component[i]].push_back(i);
    const std::vector<std::pair<int, int>> edges = ogdfEdges();
    // Both ends of an edge lie in the same component, so looking up the first end is enough.
    for (size_t e = 0; e < edges.size(); ++e)
        m_componentEdges[component[edges[e].first]].push_back(static_cast<int>(e));
    // A self-loop has no OGDF edge, so its component comes from the node whose member list names
    // the loop's object. Just the listed members are compared: a loop on an object inside a listed
    // group or layer gets no entry here.
    for (size_t k = 0; k < m_selfLoopLines.size(); ++k)
    {
        YXDiagramObject* object = beginOf(asLine(m_selfLoopLines[k].front()));
        for (size_t j = 0; j < m_nodeObjects.size(); ++j)
        {
            const auto& members = m_nodeObjects[j];
            if (std::find(members.begin(), members.end(), object) != members.end())
                m_componentSelfLoops[component[j]].push_back(static_cast<int>(k));
        }
    }

    if (m_clusterRoot.m_children.empty())
        return;
    const int clusterCount = ogdfClusterCount();
    // A layer run, or a diagram without child clusters, has returned by now, so the cluster tables
    // are filled just for a real cluster tree.
    m_nodeCluster.assign(nodeCount, 0);
    m_clusterNodes.assign(clusterCount, {});
    m_isClusterClosed.assign(clusterCount, true);
    const int root = 0;
    for (int v = 0; v < nodeCount; ++v)
    {
        const int c = ogdfClusterOfNode(v);
        m_nodeCluster[v] = c;
        m_clusterNodes[c].push_back(v);
        const std::vector<int> far = ogdfAdjacentNodes(v);
        // A node without neighbours is registered as lone in the root cluster, or when its cluster
        // counts at most one node. In a cluster of several nodes it is left to the cluster.
        if (!far.empty())
        {
            // A cluster starts out closed and the first edge to another cluster opens it for good.
            // If a node of cluster 2 has neighbours in clusters 2 and 3, the second one clears the
            // flag and ends the scan. The root is never tested.
            if (c != root && m_isClusterClosed[c])
            {
                for (int w : far)
                {
                    if (ogdfClusterOfNode(w) != c)
                    {
                        m_isClusterClosed[c] = false;
                        break;
                    }
                }
            }
        }
        else if (c == root || ogdfClusterNodeTotal(c) <= 1)
            addOGDFLoneNode(v);
    }
}

bool YXAutoLayoutPlanarization::constructGWithLockedObject()
{
    const int n = copyOGDFGraphAsLocked();
    for (int j = 0; j < m_lockedObjectCount; ++j)
    {
        addOGDFLockedNode();
        m_nodeCluster.push_back(m_clusterRoot.m_id);
    }
    // The range of the fixed lines' edges is kept as they are added: the lines to outside objects that
    // follow do not all add an edge, so it cannot be told from their count afterwards.
    m_lockedLineEdgeBegin = static_cast<int>(ogdfEdges().size());
    // m_lockedObjects holds the fixed objects first and the fixed lines after them: with 3 objects
    // and 2 lines, the lines are at 3 and 4.
    for (int j = 0; j < m_lockedLineCount; ++j)
        addLockedLineEdge(m_lockedObjects[m_lockedObjectCount + j], n, false);
    m_lockedLineEdgeEnd = static_cast<int>(ogdfLockedGraphEdges().size());
    // These lists were already grouped per pair of end objects, so the first line of each stands
    // for the whole list and parallel lines add one edge at most.
    for (const auto& lines : m_outsideLines)
        addLockedLineEdge(lines.front(), n, true);
    return true;
}

void YXAutoLayoutPlanarization::addLockedLineEdge(YXDiagramObject* object, int nodeCount,
                                                  bool intoGroupsOfLayers)
{
    YXDiagramLine* line = asLine(object);
    if (!line || !line->m_asConnector || !beginOf(line) || !endOf(line))
        return;
    const int source = resolveLockedEnd(beginOf(line), nodeCount, intoGroupsOfLayers);
    const int target = resolveLockedEnd(endOf(line), nodeCount, intoGroupsOfLayers);
    // An end that resolves to no node, or two ends inside the same node, gives no edge, which is
    // why edges can be fewer than lines.
    if (source >= 0 && target >= 0 && source != target)
        addOGDFLockedEdge(source, target);
}

// Maps a line's end to a node of the graph with the fixed objects. Movable nodes keep their index
// and fixed object j is nodeCount + j, so with 10 movable nodes the third fixed object is node 12.
// This relies on the fixed nodes being added in list order.
int YXAutoLayoutPlanarization::resolveLockedEnd(YXDiagramObject* object, int nodeCount,
                                                bool intoGroupsOfLayers)
{
    const int node = objectNodeIndex(object);
    if (node >= 0)
        return node;
    int result = -1;
    for (int j = 0; j < m_lockedObjectCount; ++j)
    {
        YXDiagramObject* fixed = m_lockedObjects[j];
        if (fixed == object)
            return nodeCount + j;
        const YXDiagramObjectType type = fixed->getObjectType();
        if (type != YXDiagramObjectType::Layer && type != YXDiagramObjectType::Group)
            continue;
        bool holds = false;
        fixed->forEachRawChildren(
            [&](YXDiagramObject* member)
            {
                if (!member || holds)
                    return;
                holds = member == object;
                if (!holds && intoGroupsOfLayers && type == YXDiagramObjectType::Layer &&
                    member->getObjectType() == YXDiagramObjectType::Group)
                    member->forEachRawChildren(
                        [&](YXDiagramObject* inner) { holds = holds || inner == object; }, false);
            },
            false);
        // A container match is kept while the search goes on: a later entry that is the object
        // itself returns at once and wins, and a later container replaces an earlier one.
        if (holds)
            result = nodeCount + j;
    }
    return result;
}

// The planarization layout's nodes: one per set of objects that move together (a group, a whole layer,
// a box with the lines hanging on it), with its box, and the OGDF clusters of the cluster tree.

#include <libyx/layout/yx_auto_layout_planarization.h>

#include "yx_auto_layout_simple_support.h"

#include <deque>
#include <functional>

using namespace yx_simple_layout;

namespace
{
using Visited = std::unordered_set<YXDiagramObject*>;

/// Appends the container's direct members that are neither visited (as of the call: the set is a copy)
/// nor the excluded object.
void queueUnvisitedMembers(YXDiagramObject* container, std::deque<YXDiagramObject*>& queue,
                           YXDiagramObject* excluded, Visited visited)
{
    container->forEachRawChildren(
        [&](YXDiagramObject* member)
        {
            if (member && member != excluded && !visited.count(member))
                queue.push_back(member);
        },
        false);
}
} // namespace

// Walks outward from each object over its connections and makes one node of everything that has to
// move together. Lines attached at both ends are not followed, which is what keeps the objects
// they join in separate nodes.
void YXAutoLayoutPlanarization::constructObjectNodes(const std::vector<YXDiagramObject*>& objects,
                                                     YXDiagramObject* placeholderLayer,
                                                     std::vector<int>& nodes)
{
    // handled holds the members of finished nodes and stops a second node for them. visited holds
    // objects inside a layer or group, whose container was taken in their stead; it lasts over the
    // whole call so that they are not walked again.
    Visited handled;
    Visited visited;
    std::deque<YXDiagramObject*> queue;
    for (YXDiagramObject* obj : objects)
    {
        if (!obj)
        {
            // An empty cluster still needs a node: OGDF makes no empty cluster.
            const RJRect origin = placeholderLayer ? placeholderLayer->getRect() : RJRect();
            const RJRect box(origin.x + 1, origin.y + 1, 1, 1);
            // The member is null, so code that walks a node's members has to expect one;
            // objectNodeIndex skips it.
            m_nodeObjects.push_back({nullptr});
            m_nodeObjectRects.push_back({box});
            nodes.push_back(addOGDFNode(box));
            continue;
        }
        if (handled.count(obj))
            continue;

        YXLayoutObjectSet<> members;
        queue.push_back(obj);
        const YXDiagramObjectType type = obj->getObjectType();
        // A container's members are queued too, so that whatever hangs on them is found and joins
        // the same node.
        if (type == YXDiagramObjectType::Layer || type == YXDiagramObjectType::Group)
            queueUnvisitedMembers(obj, queue, nullptr, visited);
        while (!queue.empty())
        {
            YXDiagramObject* o = queue.front();
            queue.pop_front();
            for (YXDiagramObject* x : connectionPlus(o))
            {
                YXDiagramLayer* lay = layerOf(x);
                YXDiagramGroup* grp = groupOf(x);
                const bool whole = lay && m_wholeLayers.count(lay);
                if (!members.count(x) && !visited.count(x))
                {
                    // Taking a container also queues its other members, because objects connected
                    // to them must move with it as well.
                    auto takeContainer = [&](YXDiagramObject* container)
                    {
                        members.insert(container);
                        queueUnvisitedMembers(container, queue, o, visited);
                    };
                    if (YXDiagramLine* line = asLine(x))
                    {
                        const bool begin = beginOf(line) != nullptr;
                        const bool end = endOf(line) != nullptr;
                        // A line with both ends attached does not join the node by itself. If it
                        // is in a group or a whole layer, that container is what moves, so the
                        // container is taken.
                        if (begin && end)
                        {
                            // Otherwise an edge between nodes.
                            if (grp)
                                takeContainer(grp);
                            if (whole)
                                takeContainer(lay);
                        }
                        else
                        {
                            // A line with no attached end is queued, so the walk continues from
                            // it. A line with one attached end joins the node but is not followed.
                            if (!begin && !end && x != o)
                                queue.push_back(x);
                            if (whole)
                                takeContainer(lay);
                            else if (grp)
                                takeContainer(grp);
                            else
                                members.insert(x);
                        }
                    }
                    else
                    {
                        if (x != o)
                            queue.push_back(x);
                        // The outermost container that moves as one stands for the object: first a
                        // whole layer, then the group, else the object itself.
                        members.insert(whole ? static_cast<YXDiagramObject*>(lay)
                                       : grp ? static_cast<YXDiagramObject*>(grp)
                                             : x);
                    }
                }
                // Top-level objects are not marked here; within a node the members check stops
                // them, and between nodes the handled set does.
                if (lay || grp)
                    visited.insert(x);
            }
        }
        // A top-level line attached at both ends leaves nothing behind here: it gets no node and
        // is placed later as an edge.
        if (members.empty())
            continue;

        std::vector<YXDiagramObject*> list(members.begin(), members.end());
        std::vector<RJRect> rects;
        // The union starts from a real member, so no default rectangle can stretch the box.
        RJRect united = list.front()->getRect();
        for (YXDiagramObject* member : list)
        {
            rects.push_back(member->getRect());
            united = rjUnionRect(united, rects.back());
        }
        // Member rectangles are stored relative to the box, so they stay valid when the node
        // moves. Members at x 30 and 50 give a box at 30 and stored positions 0 and 20, which
        // obtainLaidOutCorner adds to the new box corner.
        for (RJRect& rect : rects)
        {
            rect.x -= united.x;
            rect.y -= united.y;
        }
        // The two lists and the OGDF node grow together, so that one index serves all three.
        // Adding to one of them alone would shift every later lookup.
        m_nodeObjects.push_back(std::move(list));
        m_nodeObjectRects.push_back(std::move(rects));
        nodes.push_back(addOGDFNode(united));
        handled.insert(members.begin(), members.end());
    }
}

// Builds the cluster tree depth first: a cluster's own nodes, the cluster, then its children.
// m_clusters therefore lists the clusters in visiting order.
bool YXAutoLayoutPlanarization::setOGDFInputCluster(YXOGDFCluster& cluster, int& counter, bool hasClusters)
{
    std::vector<int> nodes;
    constructObjectNodes(cluster.m_objects, cluster.m_object, nodes);
    m_clusters.push_back(cluster.m_object);
    addOGDFCluster(nodes, cluster.m_id < 1);
    for (YXOGDFCluster* child : cluster.m_children)
        setOGDFInputCluster(*child, counter, hasClusters);
    if (cluster.m_id >= 1)
    {
        // The children are moved under their parent after the recursion, when they are sure to
        // exist. Children of the root are not moved.
        for (YXOGDFCluster* child : cluster.m_children)
            moveOGDFCluster(child->m_id, cluster.m_id);
    }
    // Node geometry went into the plain attributes; the cluster attributes take it once every cluster
    // exists.
    if (&cluster == &m_clusterRoot && hasClusters)
        finishOGDFClusterAttributes();
    return true;
}

bool YXAutoLayoutPlanarization::setOGDFLayerInputNodes(YXDiagramLayer* layer)
{
    std::vector<int> nodes;
    constructObjectNodes(m_layerObjects[layer], layer, nodes);
    return true;
}

// Returns the node that holds the object, or -1 for null and for objects outside the run. The
// tables are built on the first call and later nodes are not picked up, so the nodes must be
// complete before anything asks; both input builders add nodes before edges.
int YXAutoLayoutPlanarization::objectNodeIndex(YXDiagramObject* object)
{
    if (!object)
        return -1;
    if (!m_nodeIndexBuilt)
    {
        // Nodes in ascending order, so the first node that matches keeps its entry.
        for (size_t k = 0; k < m_nodeObjects.size(); ++k)
        {
            const int node = static_cast<int>(k);
            for (YXDiagramObject* member : m_nodeObjects[k])
            {
                if (!member)
                    continue;
                // emplace leaves an existing entry alone, so an object found under several nodes
                // keeps the lowest index.
                m_nodeIndexCache.emplace(member, node);
                if (YXDiagramLayer* layer = layerOf(member))
                    m_layerNodeIndexCache.emplace(layer, node);
                const YXDiagramObjectType type = member->getObjectType();
                // Direct children answer with their container's node: an object in a group that is
                // node 4 gives 4. Deeper levels are not entered.
                if (type == YXDiagramObjectType::Layer || type == YXDiagramObjectType::Group)
                    member->forEachRawChildren(
                        [&](YXDiagramObject* child)
                        {
                            if (child)
                                m_nodeIndexCache.emplace(child, node);
                        },
                        false);
            }
        }
        m_nodeIndexBuilt = true;
    }
    // A layer counts only through the members inside it: a whole layer's own node does not answer.
    const auto& answers =
        object->getObjectType() == YXDiagramObjectType::Layer ? m_layerNodeIndexCache : m_nodeIndexCache;
    auto found = answers.find(object);
    return found == answers.end() ? -1 : found->second;
}

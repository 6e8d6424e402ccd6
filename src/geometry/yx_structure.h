#pragma once

// The data of the orthogonal connector router: the grid graph it searches, one state of the search, and
// the records it keeps for the route's two ends and for each obstacle. Plain data; the algorithms are
// the router functions of libyx_tools.h.
//
// Every map here is keyed by a point, never by an address, so that the order in which the search visits
// neighbours (and so the route it returns) is the same on every run.

#include <libyx/yx_export.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <rj/rj_geometry.h>

#include <libyx/geometry/yx_geometry_types.h>

/// One end of a route.
struct YXConnectingPointInfo
{
    /// The end point.
    RJPoint point;
    /// The connected object's rectangle inflated by the margin; for a free end, the empty rectangle at
    /// the point inflated the same way.
    RJRect rect;
    /// The direction in which the route leaves the point (for the end point: away from its object).
    YXDirection direction = YXDirection::None;
};

/// One obstacle of a route.
struct YXDiagramConnectorObstacleInfo
{
    RJRect rect;
    /// `rect` inflated by the margin on every side; a side facing another obstacle closer than two margins
    /// gets its share of the gap instead.
    RJRect inflatedRect;

    /// Ordered by the left edge, then the top edge, and nothing else: two obstacles that share both are one
    /// record.
    friend bool operator<(const YXDiagramConnectorObstacleInfo& a, const YXDiagramConnectorObstacleInfo& b)
    {
        if (a.rect.x != b.rect.x)
            return a.rect.x < b.rect.x;
        return a.rect.y < b.rect.y;
    }
};

struct PointGraphNode;

/// A small map ordered by point: a sorted vector, since a grid node has at most a handful of entries.
template <class Value> class YXPointKeyedMap
{
public:
    using Entry = std::pair<RJPoint, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    Value& operator[](RJPoint key)
    {
        auto it = lowerBound(key);
        if (it == m_entries.end() || it->first != key)
            it = m_entries.insert(it, Entry(key, Value()));
        return it->second;
    }
    const_iterator find(RJPoint key) const
    {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                   [](const Entry& e, RJPoint k) { return e.first < k; });
        return it != m_entries.end() && it->first == key ? it : m_entries.end();
    }
    void erase(RJPoint key)
    {
        auto it = lowerBound(key);
        if (it != m_entries.end() && it->first == key)
            m_entries.erase(it);
    }
    size_t count(RJPoint key) const { return find(key) == end() ? 0 : 1; }
    void reserve(size_t n) { m_entries.reserve(n); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    typename std::vector<Entry>::iterator lowerBound(RJPoint key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                [](const Entry& e, RJPoint k) { return e.first < k; });
    }
    std::vector<Entry> m_entries;
};

/// An outgoing edge: the neighbour and the edge's length (|dx| + |dy|).
struct PointGraphEdge
{
    PointGraphNode* node = nullptr;
    int length = 0;
};

/// One grid point of the routing graph.
struct YX_EXPORT PointGraphNode
{
    explicit PointGraphNode(RJPoint p) : point(p)
    {
        // A grid node has at most four neighbours: one allocation per map.
        adjacentNodes.reserve(4);
        incomingDirections.reserve(4);
    }

    RJPoint point;
    /// Outgoing edges by the neighbour's point.
    YXPointKeyedMap<PointGraphEdge> adjacentNodes;
    /// For each predecessor's point, the direction of the edge predecessor -> this node.
    YXPointKeyedMap<YXDirection> incomingDirections;
    /// The nodes from the source to this node, set when a search reaches it.
    std::vector<PointGraphNode*> shortestPath;
    /// The node's number in its graph (creation order); indexes the search's per-node state.
    size_t id = 0;

    void addAdjacentNode(PointGraphNode* node, int length) { adjacentNodes[node->point] = {node, length}; }
    void removeAdjacentNode(RJPoint neighbour) { adjacentNodes.erase(neighbour); }
    void addIncomingDirection(RJPoint predecessor, YXDirection direction)
    {
        incomingDirections[predecessor] = direction;
    }
    void removeIncomingDirection(RJPoint predecessor) { incomingDirections.erase(predecessor); }
    YXPointKeyedMap<PointGraphEdge> copyAdjacentNodes() const { return adjacentNodes; }
    YXPointKeyedMap<YXDirection> copyIncomingDirections() const { return incomingDirections; }
    void clearShortestPath() { shortestPath.clear(); }
};

/// The routing graph: grid points with weighted, directed edges. It owns its nodes.
struct YX_EXPORT PointGraph
{
    PointGraph() = default;
    ~PointGraph() { clear(); }
    PointGraph(const PointGraph&) = delete;
    PointGraph& operator=(const PointGraph&) = delete;

    std::map<RJPoint, std::unique_ptr<PointGraphNode>> nodes;
    /// Where the search starts and what it must reach (not owned; nodes of this graph).
    PointGraphNode* source = nullptr;
    PointGraphNode* target = nullptr;

    /// Deletes every node and forgets source and target.
    void clear()
    {
        nodes.clear();
        source = nullptr;
        target = nullptr;
    }
    /// The node at the point, created when there is none.
    PointGraphNode* add(RJPoint point)
    {
        auto& slot = nodes[point];
        if (!slot)
        {
            slot = std::make_unique<PointGraphNode>(point);
            slot->id = nodes.size() - 1;
        }
        return slot.get();
    }
    PointGraphNode* get(RJPoint point) const
    {
        auto it = nodes.find(point);
        return it == nodes.end() ? nullptr : it->second.get();
    }
    bool has(RJPoint point) const { return nodes.count(point) != 0; }
    /// A directed edge a -> b when both nodes exist; nothing otherwise. A two-way edge is two calls.
    void connect(RJPoint a, RJPoint b);
    /// The same for two nodes already at hand.
    static void connect(PointGraphNode* from, PointGraphNode* to);
};

/// One state of the search (owned by the search).
struct PathSearchRecord
{
    PointGraphNode* node = nullptr;
    /// The direction of the last edge; None for the first record.
    YXDirection direction = YXDirection::None;
    const PathSearchRecord* parent = nullptr;
    int length = 0;
    /// Direction changes so far; leaving the start counts as one for every path.
    int bends = 0;
    int estimatedLength = 0;
    int estimatedBends = 0;
    /// The turn code from the parent's direction to this one.
    int turn = 0;
    /// The order in which the record was made: the last tie-break of the queue.
    uint64_t sequence = 0;
};

// The planarization layout's OGDF objects and the thin adapter the stages use: everything that touches
// an OGDF type directly lives in this file (and in the two files that call the layout modules).

#include <libyx/layout/yx_auto_layout_planarization.h>

#include <bh/bh_assert.h>

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/basic/NodeArray.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/cluster/ClusterGraph.h>
#include <ogdf/cluster/ClusterGraphAttributes.h>

#include <cmath>
#include <cstdlib>

// The layout calls, in files of their own: the UML planarization headers cannot share a translation
// unit with the newer planarity headers the cluster layout pulls in.
void yxCallPlanarizationLayoutUML(ogdf::GraphAttributes& attributes, double separation, int subgraphRuns,
                                  double inserterTimeLimit);
void yxCallClusterPlanarizationLayout(ogdf::Graph& graph, ogdf::ClusterGraphAttributes& attributes,
                                      ogdf::ClusterGraph& clusterGraph, double separation);

// Sole owner of both graphs and the data attached to them. The vectors and lists hold plain
// handles into those graphs, so a handle is valid only as long as its graph. The rest of the class
// speaks in int indexes: entry k of nodes must be the node whose OGDF index is k, which holds
// while nodes are only appended and never deleted.
struct YXPlanarizationGraphs
{
    // Declared in this order so that the arrays registered on a graph go before it.
    std::unique_ptr<ogdf::Graph> graph;
    std::unique_ptr<ogdf::Graph> lockedGraph;
    std::unique_ptr<ogdf::ClusterGraph> clusterGraph;
    std::unique_ptr<ogdf::GraphAttributes> graphAttributes;
    std::unique_ptr<ogdf::ClusterGraphAttributes> clusterGraphAttributes;
    // Filled in the order of the addOGDFCluster calls; the root's slot holds null.
    std::vector<ogdf::cluster> ogdfClusters;
    /// Node k of the graph (there is no lookup by index in OGDF) and of the fixed-object graph.
    std::vector<ogdf::node> nodes;
    std::vector<ogdf::node> lockedNodes;
    std::vector<ogdf::edge> edges;
    // Tied to no graph until computeOGDFComponents runs; ogdfNodeComponents uses valid() to tell
    // the two states apart.
    ogdf::NodeArray<int> nodeComponent;
    ogdf::List<ogdf::node> isolatedNodes;
    ogdf::List<ogdf::node> loneNodes;

    // Teardown goes from the dependents to what they refer to: cluster attributes, cluster graph,
    // node attributes, and the graph itself after all of them.
    ~YXPlanarizationGraphs()
    {
        nodeComponent.init();
        isolatedNodes.clear();
        loneNodes.clear();
        clusterGraphAttributes.reset();
        clusterGraph.reset();
        graphAttributes.reset();
        graph.reset();
        lockedGraph.reset();
    }
};

namespace
{
// Switches on positions, sizes and bends, the attributes read and written here. Any other
// attribute group must be added to this mask before its accessors may be used.
constexpr long kGeometry = ogdf::GraphAttributes::nodeGraphics | ogdf::GraphAttributes::edgeGraphics;

std::vector<int> indexesOf(const ogdf::List<ogdf::node>& list)
{
    std::vector<int> indexes;
    for (ogdf::ListConstIterator<ogdf::node> it = list.begin(); it.valid(); ++it)
        indexes.push_back((*it)->index());
    return indexes;
}

// A missing graph gives an empty list, so callers may ask before either graph exists. Parallel
// edges appear once each, in the graph's own edge order.
std::vector<std::pair<int, int>> edgesOf(const ogdf::Graph* graph)
{
    std::vector<std::pair<int, int>> edges;
    if (!graph)
        return edges;
    for (ogdf::edge e = graph->firstEdge(); e; e = e->succ())
        edges.emplace_back(e->source()->index(), e->target()->index());
    return edges;
}
} // namespace

YXAutoLayoutPlanarization::YXAutoLayoutPlanarization(YXDiagram* diagram)
    : YXAutoLayout(diagram), m_ogdf(std::make_unique<YXPlanarizationGraphs>()), m_gridSize(200, 200)
{
    m_separation = 60;
    m_subgraphRuns = 0;
}

// Both steps run in the body, while m_ogdf still exists, because releaseOGDFGraph dereferences it.
YXAutoLayoutPlanarization::~YXAutoLayoutPlanarization()
{
    resetLayoutInput();
    releaseOGDFGraph();
}

// Empties the holder but keeps it, so createOGDFGraph can start again with indexes from 0. Calling
// it twice is harmless: the second call meets null pointers and empty lists.
void YXAutoLayoutPlanarization::releaseOGDFGraph()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    // Arrays registered on the graph let go of it first.
    g.nodeComponent.init();
    g.isolatedNodes.clear();
    g.loneNodes.clear();
    g.clusterGraphAttributes.reset();
    g.clusterGraph.reset();
    g.graphAttributes.reset();
    g.graph.reset();
    g.lockedGraph.reset();
    // These handles dangle once the graphs are gone, and a leftover entry would also shift the
    // match between position and index in the next graph.
    g.ogdfClusters.clear();
    g.nodes.clear();
    g.lockedNodes.clear();
    g.edges.clear();
}

// Attributes and cluster graph are attached while the graph is still empty and grow with every
// node added later. Before a repeated call, releaseOGDFGraph has to run, since nodes and edges are
// not emptied here.
void YXAutoLayoutPlanarization::createOGDFGraph()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    g.graph = std::make_unique<ogdf::Graph>();
    g.graphAttributes = std::make_unique<ogdf::GraphAttributes>(*g.graph, kGeometry);
    g.clusterGraph = std::make_unique<ogdf::ClusterGraph>(*g.graph);
    // The cluster attributes wait for the clusters: see finishOGDFClusterAttributes.
}

// Drops the component results but leaves the graph as it is; ogdfNodeComponents, ogdfIsolatedNodes
// and ogdfLoneNodes then return empty lists.
void YXAutoLayoutPlanarization::detachOGDFComponentTables()
{
    m_ogdf->nodeComponent.init();
    m_ogdf->isolatedNodes.clear();
    m_ogdf->loneNodes.clear();
}

// Returns the new node's index, which is also its position in nodes: 0 for the first call, 1 for
// the second. Needs createOGDFGraph first.
int YXAutoLayoutPlanarization::addOGDFNode(const RJRect& box)
{
    YXPlanarizationGraphs& g = *m_ogdf;
    ogdf::node v = g.graph->newNode();
    g.nodes.push_back(v);
    g.graphAttributes->width(v) = box.width;
    g.graphAttributes->height(v) = box.height;
    // OGDF places a node by its centre, the box by its top-left corner. The half is an integer: x
    // 100 and width 75 give 137, and ogdfNodeBox takes the same 37 off again to return to 100.
    g.graphAttributes->x(v) = box.x + box.width / 2;
    g.graphAttributes->y(v) = box.y + box.height / 2;
    // The cached node lookups describe the node set before this call, so they are dropped and have
    // to be built again.
    m_nodeIndexBuilt = false;
    m_nodeIndexCache.clear();
    m_layerNodeIndexCache.clear();
    return v->index();
}

// Both arguments are positions in nodes and must already have been added; they are not
// range-checked. Equal arguments would make a self-loop, which checkLoopFree asserts against.
int YXAutoLayoutPlanarization::addOGDFEdge(int source, int target)
{
    YXPlanarizationGraphs& g = *m_ogdf;
    ogdf::edge e = g.graph->newEdge(g.nodes[source], g.nodes[target]);
    g.edges.push_back(e);
    return e->index();
}

// Every call takes one slot, the root's included. With the root added first, the next cluster
// lands in slot 1, in step with OGDF's numbering, where the root is 0. Clusters start directly
// under the root; moveOGDFCluster nests them afterwards.
void YXAutoLayoutPlanarization::addOGDFCluster(const std::vector<int>& nodes, bool root)
{
    YXPlanarizationGraphs& g = *m_ogdf;
    if (root)
    {
        g.ogdfClusters.push_back(nullptr);
        return;
    }
    ogdf::SList<ogdf::node> list;
    for (int node : nodes)
        list.pushBack(g.nodes[node]);
    g.ogdfClusters.push_back(g.clusterGraph->createCluster(list, nullptr));
}

void YXAutoLayoutPlanarization::moveOGDFCluster(int child, int parent)
{
    YXPlanarizationGraphs& g = *m_ogdf;
    g.clusterGraph->moveCluster(g.ogdfClusters[child], g.ogdfClusters[parent]);
}

void YXAutoLayoutPlanarization::finishOGDFClusterAttributes()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    // Made now that every cluster exists: the cluster arrays hold strings and must never grow.
    g.clusterGraphAttributes = std::make_unique<ogdf::ClusterGraphAttributes>(*g.clusterGraph, kGeometry);
    // The new attributes do not take over the geometry set by addOGDFNode, so it is copied node by
    // node. From here on attributesOf reads this copy, and later changes to graphAttributes no
    // longer show there.
    for (ogdf::node v : g.nodes)
    {
        g.clusterGraphAttributes->x(v) = g.graphAttributes->x(v);
        g.clusterGraphAttributes->y(v) = g.graphAttributes->y(v);
        g.clusterGraphAttributes->width(v) = g.graphAttributes->width(v);
        g.clusterGraphAttributes->height(v) = g.graphAttributes->height(v);
    }
}

// Can be repeated after the graph has changed: the array is sized anew and the list emptied,
// otherwise isolated nodes would be listed twice.
int YXAutoLayoutPlanarization::computeOGDFComponents()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    // OGDF fills the array without sizing it, and appends to the list.
    g.nodeComponent.init(*g.graph, -1);
    g.isolatedNodes.clear();
    return ogdf::connectedIsolatedComponents(*g.graph, g.isolatedNodes, g.nodeComponent);
}

int YXAutoLayoutPlanarization::ogdfEdgeSource(int edge) const
{
    return m_ogdf->edges[edge]->source()->index();
}

// Follows edges in both directions and gives one entry per edge end, so a neighbour joined by two
// parallel edges appears twice.
std::vector<int> YXAutoLayoutPlanarization::ogdfAdjacentNodes(int node) const
{
    std::vector<int> far;
    for (ogdf::adjEntry adj = m_ogdf->nodes[node]->firstAdj(); adj; adj = adj->succ())
        far.push_back(adj->twinNode()->index());
    return far;
}

// Without a cluster graph every node counts as lying in the root, index 0.
int YXAutoLayoutPlanarization::ogdfClusterOfNode(int node) const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    return g.clusterGraph ? g.clusterGraph->clusterOf(g.nodes[node])->index() : 0;
}

int YXAutoLayoutPlanarization::ogdfClusterCount() const
{
    return m_ogdf->clusterGraph ? m_ogdf->clusterGraph->numberOfClusters() : 0;
}

bool YXAutoLayoutPlanarization::hasOGDFClusterAttributes() const
{
    return m_ogdf->clusterGraphAttributes != nullptr;
}

// Counts the nodes of nested clusters too, because getClusterNodes descends into the children.
// Clusters are searched one by one for the index; an unknown index gives 0. The cluster graph must
// exist.
int YXAutoLayoutPlanarization::ogdfClusterNodeTotal(int cluster) const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    for (ogdf::cluster c = g.clusterGraph->firstCluster(); c; c = c->succ())
    {
        if (c->index() == cluster)
        {
            ogdf::List<ogdf::node> nodes;
            c->getClusterNodes(nodes);
            return nodes.size();
        }
    }
    return 0;
}

void YXAutoLayoutPlanarization::addOGDFLoneNode(int node)
{
    m_ogdf->loneNodes.pushBack(m_ogdf->nodes[node]);
}

// Copies structure only, no geometry. The returned count is also the index the next
// addOGDFLockedNode gives: after copying five nodes, 0 to 4, the first added one is 5.
int YXAutoLayoutPlanarization::copyOGDFGraphAsLocked()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    g.lockedGraph = std::make_unique<ogdf::Graph>(*g.graph);
    g.lockedNodes.clear();
    // The copy keeps the node order and, the indexes being contiguous, every index.
    for (ogdf::node v = g.lockedGraph->firstNode(); v; v = v->succ())
        g.lockedNodes.push_back(v);
    return g.lockedGraph->numberOfNodes();
}

int YXAutoLayoutPlanarization::addOGDFLockedNode()
{
    ogdf::node v = m_ogdf->lockedGraph->newNode();
    m_ogdf->lockedNodes.push_back(v);
    return v->index();
}

// Takes positions in lockedNodes, so copied and added nodes can be joined freely.
void YXAutoLayoutPlanarization::addOGDFLockedEdge(int source, int target)
{
    m_ogdf->lockedGraph->newEdge(m_ogdf->lockedNodes[source], m_ogdf->lockedNodes[target]);
}

int YXAutoLayoutPlanarization::ogdfNodeCount() const
{
    return m_ogdf->graph ? m_ogdf->graph->numberOfNodes() : 0;
}

std::vector<std::pair<int, int>> YXAutoLayoutPlanarization::ogdfEdges() const
{
    return edgesOf(m_ogdf->graph.get());
}

namespace
{
// Prefers the cluster attributes as soon as they exist. ogdfNodeGeometry, ogdfEdgeBends and
// ogdfBoundingBox let the caller choose through a flag instead.
const ogdf::GraphAttributes& attributesOf(const YXPlanarizationGraphs& g)
{
    if (g.clusterGraphAttributes)
        return *g.clusterGraphAttributes;
    return *g.graphAttributes;
}
} // namespace

RJPoint YXAutoLayoutPlanarization::ogdfNodeCentre(int node) const
{
    const ogdf::GraphAttributes& a = attributesOf(*m_ogdf);
    ogdf::node v = m_ogdf->nodes[node];
    return RJPoint(static_cast<int>(a.x(v)), static_cast<int>(a.y(v)));
}

RJRect YXAutoLayoutPlanarization::ogdfNodeBox(int node) const
{
    const ogdf::GraphAttributes& a = attributesOf(*m_ogdf);
    ogdf::node v = m_ogdf->nodes[node];
    const int width = static_cast<int>(a.width(v));
    const int height = static_cast<int>(a.height(v));
    const RJPoint centre = ogdfNodeCentre(node);
    return RJRect(centre.x - width / 2, centre.y - height / 2, width, height);
}

std::vector<int> YXAutoLayoutPlanarization::ogdfNodeComponents() const
{
    std::vector<int> components;
    if (!m_ogdf->nodeComponent.valid())
        return components;
    for (ogdf::node v : m_ogdf->nodes)
        components.push_back(m_ogdf->nodeComponent[v]);
    return components;
}

std::vector<int> YXAutoLayoutPlanarization::ogdfIsolatedNodes() const
{
    return indexesOf(m_ogdf->isolatedNodes);
}

std::vector<int> YXAutoLayoutPlanarization::ogdfLoneNodes() const
{
    return indexesOf(m_ogdf->loneNodes);
}

// -1 means there is no fixed-object graph, as distinct from 0 for an empty one.
int YXAutoLayoutPlanarization::ogdfLockedGraphNodeCount() const
{
    return m_ogdf->lockedGraph ? m_ogdf->lockedGraph->numberOfNodes() : -1;
}

std::vector<std::pair<int, int>> YXAutoLayoutPlanarization::ogdfLockedGraphEdges() const
{
    return edgesOf(m_ogdf->lockedGraph.get());
}

// A graph that does not exist counts as loop-free. Lines from an object to itself are kept in
// m_selfLoopLines and get their points from obtainSelfLoopPoints, not from OGDF.
bool YXAutoLayoutPlanarization::isOGDFInputLoopFree() const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    return (!g.graph || ogdf::isLoopFree(*g.graph)) && (!g.lockedGraph || ogdf::isLoopFree(*g.lockedGraph));
}

void YXAutoLayoutPlanarization::checkLoopFree() const
{
    bhAssert(isOGDFInputLoopFree());
}

void YXAutoLayoutPlanarization::callOGDFLayout()
{
    YXPlanarizationGraphs& g = *m_ogdf;
    // OGDF draws its random choices from the C library's generator: a fixed seed makes the result depend
    // on the diagram only. The host's sequence goes on from a number of its own afterwards.
    const unsigned hostSeed = static_cast<unsigned>(std::rand());
    std::srand(kPlanarizationRandomSeed);
    // A destructor puts the seed back, so it also happens when a layout call leaves by an
    // exception.
    struct RestoreSeed
    {
        unsigned seed;
        ~RestoreSeed() { std::srand(seed); }
    } restore{hostSeed};
    // The result lands in the attributes of the chosen branch. The getters' cluster flag must
    // match this choice, or they read geometry the layout did not touch.
    if (m_hasClusters && g.clusterGraphAttributes)
        yxCallClusterPlanarizationLayout(*g.graph, *g.clusterGraphAttributes, *g.clusterGraph, m_separation);
    else
        yxCallPlanarizationLayoutUML(*g.graphAttributes, m_separation, m_subgraphRuns,
                                     kPlanarizationInserterTimeLimit);
}

// The Box holds the centre in x and y, not a corner; obtainNodeRect subtracts half the size.
YXAutoLayoutPlanarization::Box YXAutoLayoutPlanarization::ogdfNodeGeometry(int node, bool cluster) const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    const ogdf::GraphAttributes& a =
        cluster && g.clusterGraphAttributes ? *g.clusterGraphAttributes : *g.graphAttributes;
    ogdf::node v = g.nodes[node];
    return Box{a.x(v), a.y(v), a.width(v), a.height(v)};
}

// Coordinates are truncated toward zero, 137.9 to 137. The list may be empty; obtainEdgeLinePoints
// handles fewer than two points.
std::vector<RJPoint> YXAutoLayoutPlanarization::ogdfEdgeBends(int edge, bool cluster) const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    const ogdf::GraphAttributes& a =
        cluster && g.clusterGraphAttributes ? *g.clusterGraphAttributes : *g.graphAttributes;
    std::vector<RJPoint> points;
    const ogdf::DPolyline& bends = a.bends(g.edges[edge]);
    for (ogdf::ListConstIterator<ogdf::DPoint> it = bends.begin(); it.valid(); ++it)
        points.emplace_back(static_cast<int>((*it).m_x), static_cast<int>((*it).m_y));
    return points;
}

std::pair<int, int> YXAutoLayoutPlanarization::ogdfEdgeEnds(int edge) const
{
    ogdf::edge e = m_ogdf->edges[edge];
    return {e->source()->index(), e->target()->index()};
}

// Unlike a node, a cluster's x and y are a corner of its box, which is why obtainClusterRect
// subtracts nothing.
std::vector<std::pair<int, YXAutoLayoutPlanarization::Box>>
YXAutoLayoutPlanarization::ogdfClusterGeometry() const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    std::vector<std::pair<int, Box>> clusters;
    if (!g.clusterGraph || !g.clusterGraphAttributes)
        return clusters;
    const ogdf::ClusterGraphAttributes& a = *g.clusterGraphAttributes;
    for (ogdf::cluster c = g.clusterGraph->firstCluster(); c; c = c->succ())
    {
        // Index 0 is the root, which stands for the whole diagram and gets no rectangle.
        if (c->index() >= 1)
            clusters.emplace_back(c->index(), Box{a.x(c), a.y(c), a.width(c), a.height(c)});
    }
    return clusters;
}

YXAutoLayoutPlanarization::Box YXAutoLayoutPlanarization::ogdfBoundingBox(bool cluster) const
{
    const YXPlanarizationGraphs& g = *m_ogdf;
    // boundingBox is not virtual: the cluster attributes' own version adds the cluster boxes.
    const ogdf::DRect box = cluster && g.clusterGraphAttributes ? g.clusterGraphAttributes->boundingBox()
                                                                : g.graphAttributes->boundingBox();
    // Turns two corners into origin and size: (10, 20) and (110, 80) become 10, 20, 100, 60.
    return Box{box.p1().m_x, box.p1().m_y, box.p2().m_x - box.p1().m_x, box.p2().m_y - box.p1().m_y};
}

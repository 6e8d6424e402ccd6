// The planarization layout's input as OGDF would receive it: for each scene the nodes (members, boxes),
// clusters, edges and side lists, fixed objects, components and the fixed-object graph; then the
// choice of objects for a selection, and the settings.

#include "yx_test_diagram_objects.h"
#include "yx_test_layout_scene.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/layout/yx_auto_layout_planarization.h>
#include <libyx/lines/yx_diagram_connector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
using Objects = std::vector<YXDiagramObject*>;

using Scene = YXTestNamedLayoutScene;

// A placeholder node holds a null object, so null needs a name of its own for the expected lists
// to mention it.
std::string nameOf(YXDiagramObject* object)
{
    return object ? object->getName() : "(null)";
}

/// Names in ascending order: the tables hold pointer-ordered sets and hash sets.
std::vector<std::string> sortedNames(const Objects& objects)
{
    std::vector<std::string> names;
    for (YXDiagramObject* object : objects)
        names.push_back(nameOf(object));
    std::sort(names.begin(), names.end());
    return names;
}

// Sorts inside each list and then the lists themselves, which makes the result independent of the
// order of nodes or edges. A position in the result is therefore not a node or edge index; a check
// that needs the index has to ask node() for it.
std::vector<std::vector<std::string>> sortedLists(const std::vector<Objects>& lists)
{
    std::vector<std::vector<std::string>> result;
    for (const Objects& list : lists)
        result.push_back(sortedNames(list));
    std::sort(result.begin(), result.end());
    return result;
}

using Names = std::vector<std::string>;
using NameLists = std::vector<Names>;

/// What every input must satisfy, whatever the scene.
void checkInvariants(YXAutoLayoutPlanarization& layout)
{
    // Lines from a box to itself are kept in lists of their own and must not reach OGDF as edges.
    EXPECT_TRUE(layout.isOGDFInputLoopFree());
    const int nodes = layout.ogdfNodeCount();
    // The object lists, their rectangles and the graph's nodes are parallel: entry k of each
    // describes node k. The ASSERT that follows stops the function before the loop could index a
    // shorter rectangle list.
    EXPECT_EQ(static_cast<int>(layout.getNodeObjects().size()), nodes);
    ASSERT_EQ(layout.getNodeObjectRects().size(), layout.getNodeObjects().size());
    for (size_t k = 0; k < layout.getNodeObjects().size(); ++k)
        EXPECT_EQ(layout.getNodeObjectRects()[k].size(), layout.getNodeObjects()[k].size());
    // One list of lines stands behind each edge. The lists split by end objects also have an entry
    // per edge, which is empty where no split was needed.
    EXPECT_EQ(layout.getEdgeLines().size(), layout.ogdfEdges().size());
    EXPECT_EQ(layout.getEdgeLinesByEnds().size(), layout.getEdgeLines().size());
    // Each line in one table at most, and no empty list.
    std::map<YXDiagramObject*, int> seen;
    // These five tables divide the lines among themselves. The lists split by end objects are left
    // out here because they repeat lines of the edge table and would count them twice.
    for (const auto* table : {&layout.getEdgeLines(), &layout.getSelfLoopLines(), &layout.getOutsideLines(),
                              &layout.getInnerLines(), &layout.getExcludedSelfLoopLines()})
    {
        for (const Objects& list : *table)
        {
            EXPECT_FALSE(list.empty());
            // The counter grows with each sighting, so a second one, in another table or in the
            // same list, gives 2 and fails.
            for (YXDiagramObject* line : list)
                EXPECT_EQ(++seen[line], 1) << nameOf(line) << " is in two tables";
        }
    }
    // Fixed objects and fixed lines share one list, and the two counts tell where the objects end
    // and the lines begin, so they must add up to its length.
    EXPECT_EQ(static_cast<int>(layout.getLockedObjects().size()),
              layout.getLockedObjectCount() + layout.getLockedLineCount());
    EXPECT_EQ(layout.getLockedObjectRects().size(), layout.getLockedObjects().size());
    // The components have to account for all nodes. A node missing from them would make the sum
    // too small, and one listed twice would make it too large.
    int componentNodes = 0;
    for (const auto& entry : layout.getComponentNodes())
        componentNodes += static_cast<int>(entry.second.size());
    EXPECT_EQ(componentNodes, nodes);
}

struct Input
{
    // Both are references to locals of runScenes, so an Input is valid only during its row and
    // must not be kept by a check.
    Scene& s;
    YXAutoLayoutPlanarization& layout;
    // Holds false until the input is built, so a row's chosen function cannot learn anything from
    // it; check sees the real value.
    bool hasClusters;

    // Gives -1 for an object that no node answers for, which several rows expect.
    int node(const std::string& name) { return layout.objectNodeIndex(s[name]); }
    // With at(), an object without a node fails loudly: the index -1 becomes a huge unsigned
    // number and at() throws, where plain indexing would read outside the vector.
    Names members(const std::string& name) { return sortedNames(layout.getNodeObjects().at(node(name))); }
    NameLists nodeLists() { return sortedLists(layout.getNodeObjects()); }
    std::vector<std::pair<int, int>> edges() { return layout.ogdfEdges(); }
};

struct SceneRow
{
    const char* label;
    std::function<void(Scene&)> build;
    std::function<void(Input&)> check;
    /// Checked after the choice of objects, before the input is built.
    std::function<void(Input&)> chosen = nullptr;
};

// Takes each row through the same order: build the scene, choose the objects, run the optional
// check of that choice, build the OGDF input, check the general rules, then the row's own. The
// input depends on the choice, so prepareLayout has to come before setOGDFInput.
void runScenes(const std::vector<SceneRow>& rows)
{
    for (const SceneRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        Scene s;
        row.build(s);
        YXAutoLayoutPlanarization layout(s.scene.m_diagram);
        // The row decides the mode through its scene: one that selects something is laid out as a
        // selection, any other as the whole diagram.
        const bool selected = !s.scene.m_diagram->getOrderedSelectedDiagramObjects(true).empty();
        layout.prepareLayout(false, 1, 3, selected);
        Input input{s, layout, false};
        // A row without this function holds an empty std::function, which tests as false; calling
        // it would throw.
        if (row.chosen)
            row.chosen(input);
        bool hasClusters = false;
        ASSERT_TRUE(layout.setOGDFInput(hasClusters));
        EXPECT_EQ(hasClusters, layout.hasClusters());
        // A failed ASSERT in there leaves only that function, so the row's own check still runs
        // and reports too.
        checkInvariants(layout);
        input.hasClusters = hasClusters;
        row.check(input);
    }
}

TEST(PlanarizationInput, NodesAndBoxes)
{
    runScenes({
        {"an empty diagram gives an empty graph", [](Scene&) {},
         [](Input& in)
         {
             // The root's one placeholder: OGDF gets no empty cluster, and nothing else.
             EXPECT_EQ(in.nodeLists(), NameLists({{"(null)"}}));
             EXPECT_EQ(in.layout.ogdfNodeBox(0), RJRect(1, 1, 1, 1));
             EXPECT_TRUE(in.edges().empty());
             EXPECT_FALSE(in.hasClusters);
             // The fixed-object graph holds the nodes plus one node per fixed object. Here that is
             // the placeholder and nothing fixed, so 1.
             EXPECT_EQ(in.layout.ogdfLockedGraphNodeCount(), 1);
         }},
        {"one table, one node centred by integer halves",
         [](Scene& s) { s.table("a", RJRect(10, 20, 101, 51)); },
         [](Input& in)
         {
             EXPECT_EQ(in.nodeLists(), NameLists({{"a"}}));
             // Odd sizes show the integer halves: 10 + 101 / 2 = 10 + 50 = 60 and 20 + 51 / 2 = 20
             // + 25 = 45. The box read back below still has its corner at (10, 20), so the dropped
             // half does not shift the table.
             EXPECT_EQ(in.layout.ogdfNodeCentre(0), RJPoint(60, 45));
             EXPECT_EQ(in.layout.ogdfNodeBox(0), RJRect(10, 20, 101, 51));
             EXPECT_EQ(in.layout.getNodeObjectRects()[0], std::vector<RJRect>({RJRect(0, 0, 101, 51)}));
         }},
        {"a connector hanging on a table joins its node; the box is the union, members relative",
         [](Scene& s)
         {
             s.table("a", RJRect(100, 100, 100, 60));
             s.hanging("hang", "a");
             // The line's rectangle is set by hand so that it reaches beyond the table: it spans x
             // 180 to 240 and y 40 to 120, the table x 100 to 200 and y 100 to 160. Their union is
             // x 100 to 240, y 40 to 160, or (100, 40, 140, 120).
             s["hang"]->setRect(RJRect(180, 40, 60, 80));
         },
         [](Input& in)
         {
             EXPECT_EQ(in.members("a"), Names({"a", "hang"}));
             const int k = in.node("a");
             EXPECT_EQ(in.layout.ogdfNodeBox(k), RJRect(100, 40, 140, 120));
             const auto& objects = in.layout.getNodeObjects()[k];
             const auto& rects = in.layout.getNodeObjectRects()[k];
             for (size_t i = 0; i < objects.size(); ++i)
             {
                 // Members are stored relative to the union's corner (100, 40): the table at (0,
                 // 60), the line at (80, 0). Comparing by index leaves the order of the members
                 // open.
                 const RJRect own = objects[i]->getRect();
                 EXPECT_EQ(rects[i], RJRect(own.x - 100, own.y - 40, own.width, own.height))
                     << nameOf(objects[i]);
             }
         }},
        {"a line without ends is a node of its own",
         [](Scene& s) { s.named["free"] = s.scene.freeLine("free", RJPoint(10, 10), RJPoint(200, 10)); },
         [](Input& in) { EXPECT_EQ(in.nodeLists(), NameLists({{"free"}})); }},
        {"a group is one node; its members are found through it, a nested group's are not",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(200, 20, 100, 60));
             s.table("c", RJRect(400, 20, 100, 60));
             // The inner group has to exist before the outer one, which takes it by name.
             s.group("inner", {"b", "c"});
             s.group("outer", {"a", "inner"});
         },
         [](Input& in)
         {
             EXPECT_EQ(in.nodeLists(), NameLists({{"outer"}}));
             // The group's direct members, a and inner, answer with the group's node 0. A table
             // two levels down has no entry and gives -1.
             EXPECT_EQ(in.node("a"), 0);
             EXPECT_EQ(in.node("inner"), 0);
             EXPECT_EQ(in.node("b"), -1);
         }},
        {"a line of a group to an outside table puts that table into the group's node",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(200, 20, 100, 60));
             s.table("out", RJRect(600, 300, 100, 60));
             s.connector("ab", "a", "b");
             s.connector("link", "a", "out");
             // The group takes the line link but not the table out at its far end; the line alone
             // pulls that table into the node.
             s.group("g", {"a", "b", "link"});
         },
         [](Input& in)
         {
             EXPECT_EQ(in.nodeLists(), NameLists({{"g", "out"}}));
             // The box reaches from a's corner (20, 20) to the far corner of out at (700, 360),
             // which gives 680 by 340.
             EXPECT_EQ(in.layout.ogdfNodeBox(0), RJRect(20, 20, 680, 340));
         }},
    });
}

TEST(PlanarizationInput, EdgesAndSideLists)
{
    runScenes({
        {"three lines between two boxes, one reversed, make one edge",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.relation("r1", "a", "b");
             s.relation("r2", "b", "a");
             s.relation("r3", "a", "b");
         },
         [](Input& in)
         {
             ASSERT_EQ(in.edges().size(), 1u);
             EXPECT_EQ(sortedLists(in.layout.getEdgeLines()), NameLists({{"r1", "r2", "r3"}}));
             // The source is the node of the first visited line's begin.
             auto* first = static_cast<YXDiagramLine*>(in.layout.getEdgeLines()[0][0]);
             EXPECT_EQ(in.edges()[0].first, in.layout.objectNodeIndex(first->obtainConnectedObject(0)));
             // Neither end lies in a group, so the edge has a single pair of end objects. It is
             // not marked as a group edge and its split list stays empty.
             EXPECT_TRUE(in.layout.getGroupEdgeIndexes().empty());
             EXPECT_TRUE(in.layout.getEdgeLinesByEnds()[0].empty());
         }},
        {"two loops on one box are one list and no edge; loops on two boxes of one group two lists",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.table("c", RJRect(500, 20, 100, 60));
             s.relation("a1", "a", "a");
             s.relation("a2", "a", "a");
             s.relation("b1", "b", "b");
             s.relation("c1", "c", "c");
             s.group("g", {"b", "c"});
         },
         [](Input& in)
         {
             EXPECT_TRUE(in.edges().empty());
             // Loops are gathered by the box they sit on, not by node: b and c share the group's
             // node but keep separate lists, while the two loops of a share one.
             EXPECT_EQ(sortedLists(in.layout.getSelfLoopLines()), NameLists({{"a1", "a2"}, {"b1"}, {"c1"}}));
         }},
        {"a line between two members of one group is an inner line",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.relation("ab", "a", "b");
             s.group("g", {"a", "b"});
         },
         [](Input& in)
         {
             EXPECT_EQ(in.nodeLists(), NameLists({{"g"}}));
             // Both ends lead to the same node, so no edge can be made. As the end objects differ,
             // the line is not a self loop either and goes to the inner lines.
             EXPECT_EQ(sortedLists(in.layout.getInnerLines()), NameLists({{"ab"}}));
             EXPECT_TRUE(in.edges().empty());
         }},
        {"lines to a group's two members split into two pairs of one edge",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(200, 20, 100, 60));
             s.table("out", RJRect(200, 300, 100, 60));
             s.group("g", {"a", "b"});
             s.relation("oa", "out", "a");
             s.relation("bo", "b", "out");
             s.relation("oa2", "out", "a");
         },
         [](Input& in)
         {
             // For OGDF the group is one node, so three lines to two of its members collapse into
             // one edge. Its index 0 is marked, and the split list keeps the pairs apart: bo
             // alone, and oa with oa2, whatever their direction.
             ASSERT_EQ(in.edges().size(), 1u);
             EXPECT_EQ(in.layout.getGroupEdgeIndexes(), std::unordered_set<int>({0}));
             EXPECT_EQ(sortedLists(in.layout.getEdgeLinesByEnds()[0]), NameLists({{"bo"}, {"oa", "oa2"}}));
         }},
        {"a line to an object without node is an outside line; the fixed graph joins it as a connector",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("fixed", RJRect(300, 20, 100, 60));
             // Locking the table keeps it from becoming a node, so link has a node at a's end only
             // and loop has none.
             s.lock("fixed");
             s.connector("link", "a", "fixed");
             s.relation("loop", "fixed", "fixed");
         },
         [](Input& in)
         {
             EXPECT_EQ(in.nodeLists(), NameLists({{"a"}}));
             EXPECT_EQ(sortedLists(in.layout.getOutsideLines()), NameLists({{"link"}}));
             // A loop on a table that is not laid out goes to a list of its own, apart from the
             // loops that move with a node.
             EXPECT_EQ(sortedLists(in.layout.getExcludedSelfLoopLines()), NameLists({{"loop"}}));
             EXPECT_TRUE(in.layout.getSelfLoopLines().empty());
             EXPECT_EQ(sortedNames(in.layout.getLockedObjects()), Names({"fixed"}));
             EXPECT_EQ(in.layout.getLockedObjectRects()[0], RJRect(300, 20, 100, 60));
             // One node for a plus one added for the fixed table makes 2; the connector joins them
             // as the edge from 0 to 1.
             EXPECT_EQ(in.layout.ogdfLockedGraphNodeCount(), 2);
             EXPECT_EQ(in.layout.ogdfLockedGraphEdges(), (std::vector<std::pair<int, int>>{{0, 1}}));
         }},
        {"the same line that is not a connector adds nothing to the fixed graph",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("fixed", RJRect(300, 20, 100, 60));
             s.lock("fixed");
             // The flag m_asConnector decides, not the class of the line: with it cleared, link is
             // still an outside line and the fixed table is still added, but the fixed graph gets
             // no edge.
             static_cast<YXDiagramLine*>(s.connector("link", "a", "fixed"))->m_asConnector = false;
         },
         [](Input& in)
         {
             EXPECT_EQ(sortedLists(in.layout.getOutsideLines()), NameLists({{"link"}}));
             EXPECT_EQ(in.layout.ogdfLockedGraphNodeCount(), 2);
             EXPECT_TRUE(in.layout.ogdfLockedGraphEdges().empty());
         }},
        {"fixed objects come first, fixed lines after; a fixed connector joins two added nodes",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.connector("ab", "a", "b");
             // The line is locked before its tables, yet the list below still has the tables
             // first, so the order does not follow the order of locking.
             s.lock("ab");
             s.table("c", RJRect(600, 20, 100, 60));
             s.lock("a");
             s.lock("b");
         },
         [](Input& in)
         {
             EXPECT_EQ(in.layout.getLockedObjectCount(), 2);
             EXPECT_EQ(in.layout.getLockedLineCount(), 1);
             // The order of the two tables between themselves is left open, hence the sorting; the
             // line's place at index 2, after both, is required.
             EXPECT_EQ(sortedNames({in.layout.getLockedObjects()[0], in.layout.getLockedObjects()[1]}),
                       Names({"a", "b"}));
             EXPECT_EQ(nameOf(in.layout.getLockedObjects()[2]), "ab");
             EXPECT_EQ(in.nodeLists(), NameLists({{"c"}}));
             // The node of c and the two added for a and b make 3. The locked line ab adds no
             // node; it becomes the edge between a and b.
             EXPECT_EQ(in.layout.ogdfLockedGraphNodeCount(), 3);
             EXPECT_EQ(in.layout.ogdfLockedGraphEdges().size(), 1u);
             // Added nodes belong to the root cluster.
             EXPECT_TRUE(in.layout.getNodeCluster() == std::vector<int>({0, 0}));
         }},
        {"a placeholder object and a table tied to it by a locked line are fixed, never nodes",
         [](Scene& s)
         {
             s.named["unknown"] = yxTestAdopt(s.scene.m_diagram, new YXDiagramUnknownObject(), "unknown",
                                              RJRect(900, 20, 50, 50));
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.relation("ab", "a", "b");
             // Only the line is locked, but a table on a locked line may not move, so a and b
             // become fixed along with it.
             s.lock("ab");
         },
         [](Input& in)
         {
             EXPECT_EQ(sortedNames(in.layout.getLockedObjects()), Names({"a", "ab", "b", "unknown"}));
             // The list has four entries, of which only ab is a line; the other three count as
             // objects.
             EXPECT_EQ(in.layout.getLockedLineCount(), 1);
             // Nothing movable is left, so the root has only its placeholder.
             EXPECT_EQ(in.nodeLists(), NameLists({{"(null)"}}));
             // The locked line is in no table.
             EXPECT_TRUE(in.layout.getOutsideLines().empty());
             EXPECT_TRUE(in.layout.getInnerLines().empty());
         }},
    });
}

TEST(PlanarizationInput, ClustersWholeLayersAndComponents)
{
    runScenes({
        {"a layer of related tables is cluster 1; root nodes come first",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("c", RJRect(320, 20, 100, 60));
             s.table("d", RJRect(320, 220, 100, 60));
             s.relation("cd", "c", "d");
             s.relation("ac", "a", "c");
             // Once inside the layer, the tables are measured from its corner (300, 0): d, drawn
             // at (320, 220), is expected at (20, 220) below.
             s.layer("L", RJRect(300, 0, 200, 320), {"c", "d"});
         },
         [](Input& in)
         {
             EXPECT_TRUE(in.hasClusters);
             // An ASSERT, because the next line reads the first child.
             ASSERT_EQ(in.layout.getClusterRoot().m_children.size(), 1u);
             EXPECT_EQ(in.layout.getClusterRoot().m_children[0]->m_id, 1);
             // The list is indexed by cluster id. Entry 0 is the root, which has no layer and so
             // holds null.
             EXPECT_EQ(in.layout.getClusters(), Objects({nullptr, in.s["L"]}));
             EXPECT_EQ(in.node("a"), 0);
             EXPECT_EQ(in.layout.ogdfClusterOfNode(in.node("c")), 1);
             EXPECT_EQ(in.layout.ogdfClusterOfNode(in.node("a")), 0);
             EXPECT_TRUE(in.layout.hasOGDFClusterAttributes());
             // Boxes are the members' own rectangles, in the layer's coordinates.
             EXPECT_EQ(in.layout.ogdfNodeBox(in.node("d")), RJRect(20, 220, 100, 60));
             // The edge cd lies inside the layer, while ac crosses its border; both belong to the
             // one graph.
             EXPECT_EQ(in.edges().size(), 2u);
             // The edge to the root's table opens the cluster; the root is always closed.
             EXPECT_EQ(in.layout.getIsClusterClosed(), std::vector<bool>({true, false}));
             EXPECT_EQ(in.layout.getClusterNodes()[1].size(), 2u);
             EXPECT_TRUE(in.layout.getWholeLayers().empty());
         }},
        {"a cluster whose tables are all locked has a placeholder node; the layer is fixed",
         [](Scene& s)
         {
             s.table("c", RJRect(320, 20, 100, 60));
             s.table("d", RJRect(320, 220, 100, 60));
             s.lock("c");
             s.lock("d");
             // The layer is made of two tables that cannot move, so it has nothing to lay out, yet
             // it remains a cluster. It needs a placeholder node because OGDF gets no empty
             // cluster.
             s.layer("L", RJRect(300, 0, 200, 320), {"c", "d"});
         },
         [](Input& in)
         {
             EXPECT_TRUE(in.hasClusters);
             EXPECT_EQ(in.nodeLists(), NameLists({{"(null)"}, {"(null)"}}));
             // The root's placeholder at (1, 1), the layer's at its corner plus one.
             EXPECT_EQ(in.layout.ogdfNodeBox(0), RJRect(1, 1, 1, 1));
             EXPECT_EQ(in.layout.ogdfNodeBox(1), RJRect(301, 1, 1, 1));
             // A placeholder's stored rectangle is its position in the diagram, (301, 1), unlike
             // that of a real member, which is relative to the node's box.
             EXPECT_EQ(in.layout.getNodeObjectRects()[1], std::vector<RJRect>({RJRect(301, 1, 1, 1)}));
             // L was not locked itself; its locked members make it immovable, so it is listed with
             // them.
             EXPECT_EQ(sortedNames(in.layout.getLockedObjects()), Names({"L", "c", "d"}));
             // Both isolated; each alone in its cluster.
             EXPECT_EQ(in.layout.ogdfLoneNodes(), std::vector<int>({0, 1}));
             EXPECT_EQ(in.layout.getIsClusterClosed(), std::vector<bool>({true, true}));
         }},
        {"empty, single-child and locked layers are whole; only the movable ones are root nodes",
         [](Scene& s)
         {
             // Three reasons for a layer to be treated as one box: it has no members, it has just
             // one, or it is locked. The locked one has two related tables, so its content alone
             // would have made it a cluster.
             s.layer("empty", RJRect(20, 20, 100, 100), {});
             s.table("only", RJRect(220, 20, 100, 60));
             s.layer("single", RJRect(200, 0, 200, 100), {"only"});
             s.table("x", RJRect(520, 20, 100, 60));
             s.table("y", RJRect(520, 220, 100, 60));
             s.relation("xy", "x", "y");
             s.layer("locked", RJRect(500, 0, 200, 300), {"x", "y"});
             s.lock("locked");
         },
         [](Input& in)
         {
             EXPECT_FALSE(in.hasClusters);
             EXPECT_EQ(in.layout.getWholeLayers().size(), 3u);
             // Being whole and being a node are separate matters: three layers are whole, but the
             // locked one is fixed and gets no node.
             EXPECT_EQ(in.nodeLists(), NameLists({{"empty"}, {"single"}}));
             EXPECT_EQ(in.node("empty"), -1) << "a whole layer's own node does not answer for it";
             EXPECT_EQ(in.members("only"), Names({"single"})) << "found through the whole layer's node";
             EXPECT_EQ(sortedNames(in.layout.getLockedObjects()), Names({"locked"}));
             // Without clusters this list has entries only for the objects added to the
             // fixed-object graph: there are two nodes, but one entry, for the locked layer.
             EXPECT_TRUE(in.layout.getNodeCluster().size() == 1u);
         }},
        {"a line inside one layer to a table of another makes both whole",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("a2", RJRect(20, 220, 100, 60));
             s.table("b", RJRect(420, 20, 100, 60));
             s.table("b2", RJRect(420, 220, 100, 60));
             s.connector("across", "a", "b");
             s.relation("bb", "b", "b2");
             // The line across belongs to layer A while its far end is a table of B. Neither layer
             // can then be arranged apart from the other, so both are kept whole.
             s.layer("A", RJRect(0, 0, 200, 300), {"a", "a2", "across"});
             s.layer("B", RJRect(400, 0, 200, 300), {"b", "b2"});
         },
         [](Input& in)
         {
             EXPECT_FALSE(in.hasClusters);
             // Both layers are whole although each holds two tables and B's are related, so the
             // crossing line outweighs what would make them clusters.
             EXPECT_EQ(in.layout.getWholeLayers().size(), 2u);
             // The line lies in a whole layer: it ties the two boxes into one node.
             EXPECT_EQ(in.nodeLists(), NameLists({{"A", "B"}}));
         }},
        {"a one-end line at top level on a layer's table makes the layer whole",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("a2", RJRect(20, 220, 100, 60));
             s.relation("aa", "a", "a2");
             s.layer("A", RJRect(0, 0, 200, 300), {"a", "a2"});
             // The line hangs on a table inside the layer but is itself drawn outside it. It can
             // only move with the layer as a box, so related tables do not make A a cluster here.
             s.hanging("hang", "a");
         },
         [](Input& in)
         {
             EXPECT_FALSE(in.hasClusters);
             EXPECT_EQ(in.layout.getWholeLayers().size(), 1u);
             EXPECT_GE(in.layout.objectNodeIndex(in.s["a"]), 0);
             // The table is found through its layer's node, which the hanging line has joined.
             EXPECT_EQ(in.members("a"), Names({"A", "hang"}));
         }},
        {"the same line drawn at top level with both ends attached changes nothing",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("a2", RJRect(20, 220, 100, 60));
             s.table("b", RJRect(420, 20, 100, 60));
             s.table("b2", RJRect(420, 220, 100, 60));
             s.relation("aa", "a", "a2");
             s.relation("bb", "b", "b2");
             // Here the line between the layers is drawn at top level and has a table at both
             // ends, so it becomes an edge between two clusters and leaves both layers open to
             // arrangement.
             s.relation("ab", "a", "b");
             s.layer("A", RJRect(0, 0, 200, 300), {"a", "a2"});
             s.layer("B", RJRect(400, 0, 200, 300), {"b", "b2"});
         },
         [](Input& in)
         {
             EXPECT_TRUE(in.hasClusters);
             const auto& children = in.layout.getClusterRoot().m_children;
             // The child entries are read by index from here on, so a wrong number has to end the
             // check.
             ASSERT_EQ(children.size(), 2u);
             EXPECT_EQ(in.layout.getClusterRoot().m_id, 0);
             EXPECT_EQ(children[0]->m_id, 1);
             EXPECT_EQ(children[1]->m_id, 2);
             // OGDF's cluster i stands for the layer of cluster id i.
             EXPECT_EQ(in.layout.getClusters(),
                       Objects({nullptr, children[0]->m_object, children[1]->m_object}));
             // Which of the two layers gets id 1 is left open, so the expected cluster is worked
             // out from the tree.
             EXPECT_EQ(in.layout.ogdfClusterOfNode(in.node("a")), in.s["A"] == children[0]->m_object ? 1 : 2);
             // The root counts as a cluster, so two layers give 3.
             EXPECT_EQ(in.layout.ogdfClusterCount(), 3);
             EXPECT_EQ(in.edges().size(), 3u);
             // The line ab leaves both layers, so both are open; the root at index 0 is closed.
             EXPECT_EQ(in.layout.getIsClusterClosed(), std::vector<bool>({true, false, false}));
         }},
        {"components: related tables share one, an unrelated table is isolated with its loops",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.table("c", RJRect(600, 20, 100, 60));
             s.relation("ab", "a", "b");
             s.relation("cc", "c", "c");
         },
         [](Input& in)
         {
             EXPECT_EQ(in.layout.getComponentCount(), 2);
             const std::vector<int> component = in.layout.ogdfNodeComponents();
             EXPECT_EQ(component[in.node("a")], component[in.node("b")]);
             EXPECT_NE(component[in.node("a")], component[in.node("c")]);
             // The loop on c is not an edge, so c counts as isolated in spite of it.
             EXPECT_EQ(in.layout.ogdfIsolatedNodes(), std::vector<int>({in.node("c")}));
             // These tables hold indexes into the edge and loop lists, not lines. There is one
             // edge and one loop list, so each component's entry is the index 0.
             EXPECT_EQ(in.layout.getComponentEdges().at(component[in.node("a")]), std::vector<int>({0}));
             EXPECT_EQ(in.layout.getComponentSelfLoops().at(component[in.node("c")]), std::vector<int>({0}));
             // Without clusters the cluster tables stay empty, lone nodes too.
             EXPECT_TRUE(in.layout.getClusterNodes().empty());
             EXPECT_TRUE(in.layout.ogdfLoneNodes().empty());
         }},
        {"an isolated node sharing its cluster is not lone; one of the root is",
         [](Scene& s)
         {
             s.table("r", RJRect(20, 20, 100, 60));
             s.table("c", RJRect(320, 20, 100, 60));
             s.table("d", RJRect(320, 220, 100, 60));
             s.layer("L", RJRect(300, 0, 200, 320), {"c", "d"});
         },
         [](Input& in)
         {
             EXPECT_TRUE(in.hasClusters);
             // All three tables are isolated, since there are no lines. But c and d share cluster
             // 1, so neither is alone there, while r is the one node of the root.
             EXPECT_EQ(in.layout.ogdfLoneNodes(), std::vector<int>({in.node("r")}));
             EXPECT_EQ(in.layout.getNodeCluster()[in.node("c")], 1);
         }},
    });
}

TEST(PlanarizationInput, Selection)
{
    runScenes({
        {"a selected line with a free end is left out; one attached at both ends is laid out",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.connector("ab", "a", "b");
             s.hanging("hang", "a");
             // All four objects are selected, the hanging line too, so that its absence from the
             // chosen objects is a result of the choice and not of the selection.
             s.select({"hang", "ab", "a", "b"});
         },
         [](Input& in)
         {
             // Not chosen, but the edge input visits it as a line with a node at one end: it hangs on a.
             EXPECT_EQ(in.members("a"), Names({"a", "hang"}));
             // The line ab is the one edge; the hanging line has a node at one end only and cannot
             // be one.
             EXPECT_EQ(in.edges().size(), 1u);
         },
         [](Input& in) {
             // This runs before the input is built, when hang has been left out and has not yet
             // joined a's node.
             EXPECT_EQ(sortedNames(in.layout.getLayoutObjects()), Names({"a", "ab", "b"}));
         }},
        {"a selected table of a group lays out the group",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 100, 60));
             s.table("b", RJRect(300, 20, 100, 60));
             s.group("g", {"a", "b"});
             s.select({"a"});
         },
         [](Input& in)
         {
             // A group moves as a unit, so choosing a replaces it by the group, and the unselected
             // b comes along.
             EXPECT_EQ(sortedNames(in.layout.getLayoutObjects()), Names({"g"}));
             EXPECT_EQ(in.nodeLists(), NameLists({{"g"}}));
         }},
        {"a layer holding selected tables keeps its own run and is held in place at top level",
         [](Scene& s)
         {
             s.table("x", RJRect(20, 20, 100, 60));
             s.table("y", RJRect(20, 220, 100, 60));
             s.relation("xy", "x", "y");
             s.table("t", RJRect(300, 20, 100, 60));
             s.layer("L", RJRect(0, 0, 200, 300), {"x", "y", "xy"});
             // One table inside the layer and one outside it are selected, so there are two levels
             // to arrange: x within L, and t on the diagram. The table y is not selected.
             s.select({"x", "t"});
         },
         [](Input& in)
         {
             EXPECT_EQ(in.layout.getSelectedLayers().size(), 1u);
             // The layer's own run gets x alone, although y lies in the same layer and is related
             // to x.
             EXPECT_EQ(sortedNames(in.layout.getLayerObjects().at(static_cast<YXDiagramLayer*>(in.s["L"]))),
                       Names({"x"}));
             // In the run of the whole diagram the layer counts as an obstacle that t has to
             // respect, not as something to move.
             EXPECT_EQ(sortedNames(in.layout.getLockedObjects()), Names({"L"}));
             EXPECT_EQ(in.nodeLists(), NameLists({{"t"}}));
         }},
        {"a layer the selection makes whole is a movable node of the root, not fixed",
         [](Scene& s)
         {
             s.table("x", RJRect(20, 20, 100, 60));
             s.table("out", RJRect(400, 20, 100, 60));
             s.connector("tie", "x", "out");
             // The layer takes the connector as a member, but the connector's other end is
             // outside. That makes the layer whole, so selecting x moves the layer and does not
             // start a run inside it.
             s.layer("L", RJRect(0, 0, 200, 300), {"x", "tie"});
             s.select({"x", "out"});
         },
         [](Input& in)
         {
             // No run of its own is planned for the layer, in contrast to the row above.
             EXPECT_EQ(in.layout.getLayerObjects().count(static_cast<YXDiagramLayer*>(in.s["L"])), 0u);
             EXPECT_TRUE(in.layout.getLockedObjects().empty());
             // The tie lies in the whole layer, so the table it reaches moves with the layer's box.
             EXPECT_EQ(in.nodeLists(), NameLists({{"L", "out"}}));
             // The root still lists the layer and the outside table as two objects; they become
             // one node only when the input is built.
             EXPECT_EQ(in.layout.getClusterRoot().m_objects.size(), 2u);
         }},
    });
}

TEST(PlanarizationInput, LayerRunHasTheLayersMembersOnly)
{
    Scene s;
    s.table("x", RJRect(20, 20, 100, 60));
    s.table("y", RJRect(20, 220, 100, 60));
    s.table("z", RJRect(20, 420, 100, 60));
    s.relation("xy", "x", "y");
    s.relation("yz", "y", "z");
    s.layer("L", RJRect(0, 0, 200, 500), {"x", "y", "z", "xy", "yz"});
    // The table z stays unselected, so the run has one line with both ends chosen, xy, and one
    // with a single chosen end, yz.
    s.select({"x", "y"});
    YXAutoLayoutPlanarization layout(s.scene.m_diagram);
    // The layer's chosen objects are worked out here, so this has to precede setOGDFLayerInput.
    layout.prepareLayout(false, 1, 3, true);
    auto* layer = static_cast<YXDiagramLayer*>(s["L"]);
    ASSERT_TRUE(layout.setOGDFLayerInput(layer));
    checkInvariants(layout);
    EXPECT_EQ(sortedLists(layout.getNodeObjects()), NameLists({{"x"}, {"y"}}));
    EXPECT_EQ(sortedLists(layout.getEdgeLines()), NameLists({{"xy"}}));
    EXPECT_EQ(sortedLists(layout.getOutsideLines()), NameLists({{"yz"}})) << "z has no node in this run";
    // The value -1 means that the graph was not built, as distinct from a graph without nodes.
    EXPECT_EQ(layout.ogdfLockedGraphNodeCount(), -1) << "only the whole-diagram run builds it";

    // A layer without members of its own: an empty graph.
    ASSERT_TRUE(layout.setOGDFLayerInput(nullptr));
    // The same layout object was used for the layer just before, so these zeros also show that
    // each input replaces the former one: two nodes and one edge list are gone.
    EXPECT_EQ(layout.ogdfNodeCount(), 0);
    EXPECT_TRUE(layout.getEdgeLines().empty());
}

TEST(PlanarizationInput, LayerRunKeepsOutLoopsOfGroupMembersItDoesNotList)
{
    // The layer's run lists the group, not its member y: a loop drawn on y from outside every layer
    // stays out of the layout; one on the listed group stays in.
    Scene s;
    s.table("x", RJRect(20, 20, 100, 60));
    s.table("y", RJRect(20, 220, 100, 60));
    s.group("g", {"x", "y"});
    s.layer("L", RJRect(0, 0, 200, 320), {"g"});
    // Drawn after the layer and not handed to it, so the loop lies outside L although its table y
    // is inside, through the group.
    s.relation("yy", "y", "y");
    s.select({"x"});
    YXAutoLayoutPlanarization layout(s.scene.m_diagram);
    layout.prepareLayout(false, 1, 3, true);
    auto* layer = static_cast<YXDiagramLayer*>(s["L"]);
    // The selected x is replaced by its group, so the layer's list names g and neither x nor y.
    EXPECT_EQ(sortedNames(layout.getLayerObjects().at(layer)), Names({"g"}));
    ASSERT_TRUE(layout.setOGDFLayerInput(layer));
    checkInvariants(layout);
    EXPECT_EQ(sortedLists(layout.getNodeObjects()), NameLists({{"g"}}));
    // The loop's table y has a place in the group's node, but the run does not list y itself, and
    // that is what decides: the loop is excluded and not treated as a self loop to lay out.
    EXPECT_EQ(sortedLists(layout.getExcludedSelfLoopLines()), NameLists({{"yy"}}));
    EXPECT_TRUE(layout.getSelfLoopLines().empty());
}

TEST(PlanarizationInput, GroupLinesByEndObjectsKeepsEachDirectionsOrder)
{
    Scene s;
    s.table("a", RJRect(20, 20, 100, 60));
    s.table("b", RJRect(300, 20, 100, 60));
    s.table("c", RJRect(600, 20, 100, 60));
    // The input mixes the pairs: two lists hold a line from a to b, and the middle one holds a
    // line from b to a next to one from a to c.
    std::vector<Objects> lists = {{s.relation("ab1", "a", "b")},
                                  {s.relation("ba1", "b", "a"), s.relation("ac", "a", "c")},
                                  {s.relation("ab2", "a", "b")}};
    // The lists are rewritten in place, one per pair of end objects in either direction. Three
    // lists become two: one for a and b, one for a and c.
    YXAutoLayoutPlanarization::groupLinesByEndObjects(lists);
    ASSERT_EQ(lists.size(), 2u);
    // Within a pair, the lines running from a to b come first in their old order, ab1 before ab2,
    // and the reversed ba1 follows, although it stood between them in the input.
    EXPECT_EQ(yxTestNames(lists[0]), Names({"ab1", "ab2", "ba1"}));
    EXPECT_EQ(yxTestNames(lists[1]), Names({"ac"}));
}

TEST(PlanarizationSettings, CellsAndSwitchesFromLevelAndDebugValues)
{
    struct Row
    {
        const char* label;
        // The level picks the cell size, and debug2 and debug3 can replace its width and height.
        // In the level 4 row the width 30 is taken over, while the 0 for the height leaves the
        // level's 50.
        int level;
        int debug2;
        int debug3;
        // Read as four decimal digits, one per switch, in the order of the fields below: 1011
        // gives on, off, on, on. The row for 0110 has to write 110, since a leading zero would
        // make the C++ literal octal, that is 72.
        int debug5;
        RJSize grid;
        bool sortSub, sortComponents, alignX, alignY, pack;
    };
    const std::vector<Row> rows = {
        {"level 0 keeps the cells", 0, 0, 0, 1011, RJSize(200, 200), true, false, true, true, false},
        {"level 3", 3, 0, 0, 1011, RJSize(100, 100), true, false, true, true, false},
        {"level 5, packed", 5, 0, 0, 1011, RJSize(20, 20), true, false, true, true, true},
        {"a debug width at level 4", 4, 30, 0, 1011, RJSize(30, 50), true, false, true, true, true},
        {"digits 0110", 1, 0, 0, 110, RJSize(200, 200), false, true, true, false, false},
        {"a negative value clears all four", 2, 0, 0, -1111, RJSize(200, 200), false, false, false, false,
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        // The debug values have to be on the diagram before prepareLayout, which turns them into
        // settings.
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty2, row.debug2);
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty3, row.debug3);
        diagram->setPropertyValueIntInternal(YXProperty::DebugProperty5, row.debug5);
        YXAutoLayoutPlanarization layout(diagram);
        // Before the preparation the defaults hold whatever the row's level and debug values are,
        // so the cell sizes and switches checked further down come from prepareLayout.
        EXPECT_EQ(layout.getGridSize(), RJSize(200, 200));
        EXPECT_EQ(layout.getSeparation(), 60);
        EXPECT_EQ(layout.getSubgraphRuns(), 0);
        layout.prepareLayout(false, 1, row.level, false);
        EXPECT_EQ(layout.getGridSize(), row.grid);
        EXPECT_EQ(layout.isSortSubComponentsAscending(), row.sortSub);
        EXPECT_EQ(layout.isSortComponentsAscending(), row.sortComponents);
        EXPECT_EQ(layout.isAlignPlacementX(), row.alignX);
        EXPECT_EQ(layout.isAlignPlacementY(), row.alignY);
        // Packing and the compact arrangement go together: both are expected on in the rows for
        // levels 4 and 5 and off in those for 0 to 3.
        EXPECT_EQ(layout.isPackComponents(), row.pack);
        EXPECT_EQ(layout.isCompactArrangement(), row.pack);
        // The diagram has no objects, so preparing it must not collect any lines.
        EXPECT_TRUE(layout.getAllLines().empty());
    }
}
} // namespace

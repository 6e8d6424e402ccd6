// What the layouts rely on of the objects around them: which objects may move with what is connected
// to them, what an object's connection holds, and that invalidating a container lays it out.

#include "yx_test_diagram_objects.h"
#include "yx_test_layout_scene.h"

#include <libyx/foundation/yx_diagram_unknown_object.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
// Tables a, b (related), c in a group with d, e in a layer; the relation from a to c and the connector from
// a to d lie outside the group.
struct Neighbourhood
{
    // Members are built in the order they are declared, so the host precedes the scene that takes
    // it, and the tables precede the group, the layer and the lines that take their pointers. A
    // line moved above its tables would receive pointers that are not yet set.
    YXTestHost host;
    YXTestLayoutScene scene{host};
    YXDiagramTable* a = scene.table("a", RJRect(20, 20, 100, 60));
    YXDiagramTable* b = scene.table("b", RJRect(300, 20, 100, 60));
    YXDiagramTable* c = scene.table("c", RJRect(20, 300, 100, 60));
    YXDiagramTable* d = scene.table("d", RJRect(300, 300, 100, 60));
    YXDiagramTable* e = scene.table("e", RJRect(620, 320, 100, 60));
    YXDiagramGroup* group = scene.group("group", {c, d});
    YXDiagramLayer* layer = scene.layer("layer", RJRect(600, 300, 200, 200), {e});
    YXDiagramRelation* ab = scene.relation(a, b);
    // This relation and the connector below both run from a to a grouped table but differ in kind:
    // the relation's connection holds the table c itself, while the connector's holds the group in
    // place of d.
    YXDiagramRelation* ac = scene.relation(a, c);
    YXDiagramLine* ad = scene.connector("ad", a, d);
    YXDiagramObject* unknown =
        yxTestAdopt(scene.m_diagram, new YXDiagramUnknownObject(), "unknown", RJRect(900, 20, 50, 50));
};

// Gathers what the object reports into a set that starts empty, so the comparison in the rows
// ignores order and repeats.
std::set<YXDiagramObject*> connectionOf(YXDiagramObject* object)
{
    std::set<YXDiagramObject*> connection;
    object->obtainAllObjectsWithTargetGroupInConnection(nullptr, connection);
    return connection;
}

TEST(AutoLayoutNeighbours, MovabilityAndConnections)
{
    struct Row
    {
        // A row stores functions rather than pointers because each row gets a neighbourhood of its
        // own, whose objects do not exist yet when the table of rows is written.
        const char* label;
        std::function<void(Neighbourhood&)> change;
        std::function<YXDiagramObject*(Neighbourhood&)> subject;
        bool mayMove;
        std::function<std::set<YXDiagramObject*>(Neighbourhood&)> connection;
    };
    const std::vector<Row> rows = {
        {"a table with unlocked lines", [](Neighbourhood&) {}, [](Neighbourhood& n) { return n.a; }, true,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ab, n.ac, n.ad}; }},
        {"a locked table", [](Neighbourhood& n) { n.scene.lock(n.b); }, [](Neighbourhood& n) { return n.b; }, false,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ab}; }},
        {"a table on a locked line", [](Neighbourhood& n) { n.scene.lock(n.ab); },
         [](Neighbourhood& n) { return n.b; }, false, [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ab}; }},
        {"a locked line", [](Neighbourhood& n) { n.scene.lock(n.ab); }, [](Neighbourhood& n) { return n.ab; }, false,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.a, n.b}; }},
        {"a connector to a grouped box gives the group", [](Neighbourhood&) {},
         [](Neighbourhood& n) { return n.ad; }, true,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.a, n.group}; }},
        {"a relation to a grouped table gives the table", [](Neighbourhood&) {},
         [](Neighbourhood& n) { return n.ac; }, true, [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.a, n.c}; }},
        {"a grouped box leaves out connectors from outside the group", [](Neighbourhood&) {},
         [](Neighbourhood& n) { return n.d; }, true, [](Neighbourhood&) { return std::set<YXDiagramObject*>{}; }},
        {"a grouped table keeps its relations", [](Neighbourhood&) {}, [](Neighbourhood& n) { return n.c; }, true,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ac}; }},
        {"a group holds its members' outside connectors", [](Neighbourhood&) {},
         [](Neighbourhood& n) { return n.group; }, true, [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ad}; }},
        {"a group with a locked member", [](Neighbourhood& n) { n.scene.lock(n.c); },
         [](Neighbourhood& n) { return n.group; }, false,
         [](Neighbourhood& n) { return std::set<YXDiagramObject*>{n.ad}; }},
        {"a layer", [](Neighbourhood&) {}, [](Neighbourhood& n) { return n.layer; }, true,
         [](Neighbourhood&) { return std::set<YXDiagramObject*>{}; }},
        {"a layer with a locked member", [](Neighbourhood& n) { n.scene.lock(n.e); },
         [](Neighbourhood& n) { return n.layer; }, false, [](Neighbourhood&) { return std::set<YXDiagramObject*>{}; }},
        {"an unknown placeholder", [](Neighbourhood&) {}, [](Neighbourhood& n) { return n.unknown; }, false,
         [](Neighbourhood&) { return std::set<YXDiagramObject*>{}; }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new neighbourhood per row keeps one row's lock from reaching the next.
        Neighbourhood n;
        // The expected sets rest on ab starting at a and on c being a child of the group, so a
        // scene built differently stops the test here instead of failing row by row.
        ASSERT_EQ(n.ab->obtainConnectedObject(0), n.a);
        ASSERT_EQ(n.c->getParent(), n.group);
        // The change comes before both queries, so a lock is in force when they run. It alters the
        // movability but not the connection: with ab locked, b may not move, yet its connection is
        // still {ab}.
        row.change(n);
        YXDiagramObject* subject = row.subject(n);
        EXPECT_EQ(subject->requestMoveInConnection(nullptr), row.mayMove);
        EXPECT_EQ(connectionOf(subject), row.connection(n));
    }
}

TEST(AutoLayoutNeighbours, TheTargetGroupOfAConnector)
{
    Neighbourhood n;
    EXPECT_EQ(n.d->obtainTargetGroupByConnector(n.ad), n.group);
    // Without a line to judge by, d still answers with its group, the same as for the connector
    // ad.
    EXPECT_EQ(n.d->obtainTargetGroupByConnector(nullptr), n.group);
    EXPECT_EQ(n.c->obtainTargetGroupByConnector(n.ac), nullptr) << "a relation never pulls a table into a group";
    EXPECT_EQ(n.a->obtainTargetGroupByConnector(n.ad), nullptr) << "not in a group";
    // Both tables are members of the same group, yet the answers differ: d is tied to the outside
    // by a connector, c by a relation.
    EXPECT_TRUE(n.d->isTargetGroupInConnection(n.group));
    EXPECT_FALSE(n.c->isTargetGroupInConnection(n.group));
}

TEST(AutoLayoutNeighbours, InvalidatingAContainerLaysItOut)
{
    Neighbourhood n;
    for (YXDiagramObject* container : std::vector<YXDiagramObject*>{n.group, n.layer})
    {
        SCOPED_TRACE(container->getName());
        // Raising the flag first gives the check below its meaning: with the flag already clear,
        // an invalidate that laid nothing out would pass too.
        container->setRequireToVerifyLayout(true);
        container->invalidate();
        EXPECT_FALSE(container->getRequireToVerifyLayout());
    }
}
} // namespace

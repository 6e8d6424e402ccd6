// Planarization layouts of diagrams with fixed objects, as a host runs them: fixed objects keep their
// rectangles exactly, every other box lands in free space without overlap, lines stay attached, and one
// "Auto Layout" step undoes it all.

#include "yx_test_diagram_objects.h"
#include "yx_test_layout_scene.h"
#include "yx_test_print.h"

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/layout/yx_auto_layout.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

/// A named scene whose diagram records whether the simple layout ran (the planarization failed or was
/// not allowed).
struct Scene : YXTestNamedLayoutScene
{
    // Stays true once a simple layout has been asked for. layOutAndCheck expects it to be false
    // after the run, so a fallback is reported even if the boxes happen to end up well placed.
    bool simpleRan = false;

    // The factory passes each request on to yxCreateAutoLayout, so the layout under test is the
    // one that call gives and only the kind is noted. The lambda keeps this, so a Scene has to
    // stay at its address while its diagram can still create layouts; the tests build it as a
    // local and hand it on by reference.
    Scene()
    {
        scene.m_diagram->setAutoLayoutFactory(
            [this](YXDiagram* diagram, YXAutoLayoutKind kind)
            {
                // Or-ing keeps an earlier simple run on record when a later request is for another
                // kind.
                simpleRan = simpleRan || kind == YXAutoLayoutKind::Simple;
                return yxCreateAutoLayout(diagram, kind);
            });
    }
    YXDiagram* diagram() const { return scene.m_diagram; }
};

// Decides how an object is checked: a box by its global rectangle, a line by its vertices.
// layOutAndCheck relies on it for the static_cast to YXDiagramLine, which is valid only after this
// test has passed.
bool isLine(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramLine*>(object) != nullptr;
}

// State taken before the layout. The rectangles cover the named boxes only, so at() throws if the
// list of fixed names holds a line; locked lines are kept apart in a local map.
struct Before
{
    std::string json;
    std::map<YXDiagramObject*, RJRect> rects;
};

/// Runs the layout and checks what holds for every scene; `fixed` names the objects held in place.
void layOutAndCheck(Scene& s, const std::vector<std::string>& fixed, int level)
{
    // The ASSERT checks here leave only this function, not the calling test, so a caller goes on
    // with its next statement after a fatal failure.
    YXDiagram* diagram = s.diagram();
    Before before;
    before.json = diagram->obtainJsonString();
    std::map<YXDiagramLine*, std::vector<RJPoint>> lockedLines;
    for (const auto& [name, object] : s.named)
    {
        // Boxes are recorded whether locked or not, because some fixed ones carry no lock of their
        // own, such as a table held by a locked relation.
        if (!isLine(object))
            before.rects[object] = object->getGlobalRect(false);
        else if (object->isLocked())
            lockedLines[static_cast<YXDiagramLine*>(object)] =
                static_cast<YXDiagramLine*>(object)->getVertices();
    }

    // The layout has to start after the snapshot above and before every comparison below; level is
    // the only argument that varies between the rows.
    ASSERT_TRUE(yx_diagramAutoLayout(diagram, true, false, 1, level));
    EXPECT_FALSE(s.simpleRan) << "the planarization layout ran";
    EXPECT_TRUE(s.scene.m_delegate->m_messages.empty());
    // The list must hold exactly this one step. The undo and redo further down are each called
    // once and count on it.
    EXPECT_EQ(s.scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});

    for (const std::string& name : fixed)
        EXPECT_EQ(s[name]->getGlobalRect(false), before.rects.at(s[name]))
            << name << " stays exactly in place";

    for (const auto& [line, vertices] : lockedLines)
        EXPECT_EQ(line->getVertices(), vertices) << line->getName() << " is locked: never written";

    // No box overlaps another, fixed or moved, except a container and what it holds.
    std::vector<std::pair<std::string, YXDiagramObject*>> boxes;
    // Locked and free boxes go into one list, so the pairs below cover fixed against free, free
    // against free and fixed against fixed.
    for (const auto& [name, object] : s.named)
        if (!isLine(object))
            boxes.emplace_back(name, object);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
        {
            YXDiagramObject* a = boxes[i].second;
            YXDiagramObject* b = boxes[j].second;
            // Only a direct parent and its child are let off. Two tables in one layer are still
            // compared with each other, and so is a layer with the tables outside it.
            if (a->getParent() == b || b->getParent() == a)
                continue;
            EXPECT_FALSE(rjIntersectsRect(a->getGlobalRect(false), b->getGlobalRect(false)))
                << boxes[i].first << " overlaps " << boxes[j].first;
        }

    // Lines keep their objects and end on them.
    for (const auto& [name, object] : s.named)
    {
        auto* line = dynamic_cast<YXDiagramLine*>(object);
        YXDiagramObject* first = line ? line->obtainConnectedObject(0) : nullptr;
        YXDiagramObject* last =
            line ? line->obtainConnectedObject(line->obtainConnectorLastIndex()) : nullptr;
        // Skips boxes, for which the cast gave null, and lines with a free end, such as the
        // hanging line of the bad input rows.
        if (!first || !last)
            continue;
        // Global vertices are used because the objects at the two ends may sit in different
        // containers. At least two are required before front and back can stand for two separate
        // ends.
        const std::vector<RJPoint> vertices = yxTestGlobalVertices(line);
        ASSERT_GE(vertices.size(), 2u) << name;
        EXPECT_TRUE(yxTestTouches(vertices.front(), first)) << name << " leaves its first object";
        EXPECT_TRUE(yxTestTouches(vertices.back(), last)) << name << " reaches its last object";
    }

    // Taken before the undo so that the redo has something to be compared with. The function ends
    // in the redone state, which lets a caller look at the finished layout.
    const std::string after = diagram->obtainJsonString();
    ASSERT_TRUE(s.scene.m_delegate->undo());
    EXPECT_EQ(diagram->obtainJsonString(), before.json) << "one undo restores the whole diagram";
    ASSERT_TRUE(s.scene.m_delegate->redo());
    EXPECT_EQ(diagram->obtainJsonString(), after);
}

/// Free tables in three related groups and one alone, around a locked table in the middle.
void freeTablesAround(Scene& s)
{
    s.table("a", RJRect(20, 20, 120, 80));
    s.table("b", RJRect(200, 20, 120, 80));
    s.table("c", RJRect(20, 400, 120, 80));
    s.table("d", RJRect(200, 400, 120, 80));
    s.table("e", RJRect(600, 400, 120, 80));
    s.table("f", RJRect(600, 20, 120, 80));
    // The relations make one group of a and b and one of c, d and e, linked through d; f has none.
    // The locked table has no line to any of them, so nothing here is anchored to it.
    s.relation("ab", "a", "b");
    s.relation("cd", "c", "d");
    s.relation("de", "d", "e");
    s.table("locked", RJRect(300, 200, 120, 80));
    s.lock("locked");
}

/// The size d of a path that is a square loop round the box's bottom-right corner (see
/// yxTestCornerLoopSize), points in the middle of straight runs left out; -1 when it is none.
int cornerLoopSize(const std::vector<RJPoint>& path, YXDiagramObject* box)
{
    // Only points with a neighbour on both sides can be dropped. One goes when it shares its x or
    // its y with both neighbours, as (430, 280) does between (430, 270) and (430, 290).
    std::vector<RJPoint> corners;
    for (size_t i = 0; i < path.size(); ++i)
    {
        const bool inner = i > 0 && i + 1 < path.size();
        if (inner && ((path[i - 1].x == path[i].x && path[i].x == path[i + 1].x) ||
                      (path[i - 1].y == path[i].y && path[i].y == path[i + 1].y)))
            continue;
        corners.push_back(path[i]);
    }
    const RJRect r = yxTestGlobalRect(box);
    // Checked before corners[0] is read, which also covers an empty path.
    if (corners.size() != 5)
        return -1;
    const int x = rjMaxX(r);
    const int y = rjMaxY(r);
    // The size is read from the first corner alone, then the whole loop is compared with it. For
    // the locked table at (300, 200, 120, 80) the corner is (420, 280), and size 10 means (420,
    // 270), (430, 270), (430, 290), (410, 290), (410, 280). The same loop run the other way round
    // gives -1.
    const int d = y - corners[0].y;
    const std::vector<RJPoint> loop = {RJPoint(x, y - d), RJPoint(x + d, y - d), RJPoint(x + d, y + d),
                                       RJPoint(x - d, y + d), RJPoint(x - d, y)};
    return corners == loop ? d : -1;
}

// One table row of either test below. A row that stops after its fixed names gets level 3. The
// debug5 value is written to the diagram only by FixedObjectsStayAndTheRestFitsAroundThem;
// BadInput leaves the property alone.
struct Row
{
    const char* label;
    std::function<void(Scene&)> build;
    std::vector<std::string> fixed;
    int level = 3;
    int debug5 = 1011;
};

TEST(LockedPlanarizationLayout, FixedObjectsStayAndTheRestFitsAroundThem)
{
    const std::vector<Row> rows = {
        {"a locked table, level 3", freeTablesAround, {"locked"}},
        {"a locked table, level 5 (packing)", freeTablesAround, {"locked"}, 5},
        {"a locked table, sub-components descending", freeTablesAround, {"locked"}, 3, 0},
        {"a locked table, level 5, sub-components descending", freeTablesAround, {"locked"}, 5, 0},
        {"tables on a locked relation",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.table("g", RJRect(900, 20, 120, 80));
             s.table("h", RJRect(900, 300, 120, 80));
             s.relation("gh", "g", "h");
             // Only the relation is locked, yet g and h are listed as fixed: a locked line holds
             // the tables at both its ends.
             s.lock("gh");
         },
         {"locked", "g", "h"}},
        {"a locked layer, an unknown placeholder and a free layer (clusters)",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.table("in1", RJRect(900, 60, 120, 80));
             s.table("in2", RJRect(900, 200, 120, 80));
             s.layer("fixed layer", RJRect(880, 20, 200, 300), {"in1", "in2"});
             s.lock("fixed layer");
             // The unknown object is entered in the map by hand so that the checks see it. It is
             // never locked and is still expected to stay, as are in1 and in2, which are held
             // through their layer.
             s.named["unknown"] =
                 yxTestAdopt(s.diagram(), new YXDiagramUnknownObject(), "unknown", RJRect(40, 700, 60, 60));
             s.table("m1", RJRect(400, 700, 120, 80));
             s.table("m2", RJRect(600, 700, 120, 80));
             s.layer("free layer", RJRect(380, 660, 400, 160), {"m1", "m2"});
         },
         {"locked", "fixed layer", "in1", "in2", "unknown"}},
        {"clusters at level 5",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.table("m1", RJRect(400, 700, 120, 80));
             s.table("m2", RJRect(600, 700, 120, 80));
             s.relation("m12", "m1", "m2");
             s.layer("free layer", RJRect(380, 660, 400, 160), {"m1", "m2"});
         },
         {"locked"},
         5},
        {"self-relations on free tables, one of them in a layer",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.relation("a loop", "a", "a");
             s.relation("another loop", "a", "a");
             s.table("m1", RJRect(400, 700, 120, 80));
             s.table("m2", RJRect(600, 700, 120, 80));
             s.relation("m loop", "m1", "m1");
             s.layer("free layer", RJRect(380, 660, 400, 160), {"m1", "m2"});
         },
         {"locked"},
         5},
        {"a table held by a locked line to a fixed one, with its relations",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.table("p", RJRect(900, 20, 120, 80));
             s.table("q", RJRect(900, 300, 120, 80));
             s.relation("pq", "p", "q");
             s.connector("pin", "p", "locked");
             // The locked connector holds p in place, while q stays free although it is related to
             // p and has to be placed around it.
             s.lock("pin");
         },
         {"locked", "p"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new scene for each row, so that recorded steps, messages and simpleRan do not carry
        // over.
        Scene s;
        s.diagram()->setPropertyValueIntInternal(YXProperty::DebugProperty5, row.debug5);
        row.build(s);
        layOutAndCheck(s, row.fixed, row.level);
    }
}

TEST(LockedPlanarizationLayout, LoopsOnALockedTableCircleItsCorner)
{
    Scene s;
    freeTablesAround(s);
    for (const char* name : {"loop1", "loop2", "loop3"})
        s.relation(name, "locked", "locked");
    layOutAndCheck(s, {"locked"}, 3);
    // Goes back and forward once more, so the loops are read from a restored layout and not
    // straight from the layout run.
    ASSERT_TRUE(s.scene.m_delegate->undo());
    ASSERT_TRUE(s.scene.m_delegate->redo());
    // Whole square loops round the fixed table's bottom-right corner, each further one larger (the
    // connectors keep them as their orthogonal path's control points).
    std::vector<int> distances;
    for (const char* name : {"loop1", "loop2", "loop3"})
    {
        auto* connector = dynamic_cast<YXDiagramConnector*>(s[name]);
        ASSERT_TRUE(connector) << name;
        // The stored vertices are turned into the orthogonal path and then into global points,
        // because cornerLoopSize compares them with the table's global rectangle.
        distances.push_back(
            cornerLoopSize(connector->getGlobalPointsByObjectPoints(
                               connector->verticesToOrthogonal(connector->getVertices()), false),
                           s["locked"]));
    }
    // Sorted because it does not matter which relation gets which loop. Three loops lie 20 / 3 = 6
    // apart from 10 on: 10, 16, 22. A path that is no such loop gives -1, which sorts to the front
    // and fails the comparison.
    std::sort(distances.begin(), distances.end());
    EXPECT_EQ(distances, (std::vector<int>{10, 16, 22}));
}

// Unusual scenes go through the same checks as ordinary ones: the call has to succeed, record its
// single step and undo cleanly, even when there is nothing to move.
TEST(LockedPlanarizationLayout, BadInput)
{
    const std::vector<Row> rows = {
        {"everything locked: nothing moves",
         [](Scene& s)
         {
             s.table("a", RJRect(20, 20, 120, 80));
             s.table("b", RJRect(300, 20, 120, 80));
             s.relation("ab", "a", "b");
             s.lock("a");
             s.lock("b");
             s.lock("ab");
         },
         {"a", "b"}},
        {"one free table beside one locked table",
         [](Scene& s)
         {
             // The two tables overlap at the start, from (60, 60) to (160, 120), so the free one
             // has to leave its place to pass the overlap check.
             s.table("free", RJRect(40, 40, 120, 80));
             s.table("locked", RJRect(60, 60, 120, 80));
             s.lock("locked");
         },
         {"locked"}},
        {"a locked line with a free end",
         [](Scene& s)
         {
             freeTablesAround(s);
             // The line is entered by hand so that its vertices are compared. It is left out of
             // the fixed names, since those are looked up among the box rectangles.
             auto* line = s.scene.freeLine("hanging", RJPoint(800, 800), RJPoint(900, 900));
             s.named["hanging"] = line;
             s.lock("hanging");
         },
         {"locked"}},
        {"a locked table at (60000, 60000)",
         [](Scene& s)
         {
             s.diagram()->setPagesSize(RJSize(100, 100));
             s.diagram()->setRectByPaperAndPages();
             freeTablesAround(s);
             s.table("far", RJRect(60000, 60000, 120, 80));
             s.lock("far");
         },
         {"locked", "far"}},
        {"a locked self-relation",
         [](Scene& s)
         {
             freeTablesAround(s);
             s.relation("self", "a", "a");
             // Locking a line from a table to itself is enough to hold that table, so a is
             // expected to stay.
             s.lock("self");
         },
         {"locked", "a"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Scene s;
        row.build(s);
        layOutAndCheck(s, row.fixed, row.level);
    }
}

// Without packing only the anchored components are placed into free cells: the others go in rows
// below everything fixed. With packing the movable ones take free areas too, nearest the origin first.
TEST(LockedPlanarizationLayout, PackingDecidesWhetherMovablePartsTakeFreeAreas)
{
    // Level 3 runs without packing and level 5 with it. All six free tables belong to movable or
    // single components here, as no line reaches the locked table.
    for (int level : {3, 5})
    {
        SCOPED_TRACE(level);
        Scene s;
        freeTablesAround(s);
        ASSERT_TRUE(yx_diagramAutoLayout(s.diagram(), true, false, 1, level));
        ASSERT_FALSE(s.simpleRan);
        // The fixed table's area, widened by half the separation (30), ends at y = 310.
        int highest = 1 << 30;
        // The smallest y decides. At level 3 every table has to be at 310 or below, while at level
        // 5 one table above that line is enough.
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            highest = std::min(highest, s[name]->getGlobalRect(false).y);
        if (level == 3)
            EXPECT_GE(highest, 310);
        else
            EXPECT_LT(highest, 310);
    }
}
} // namespace

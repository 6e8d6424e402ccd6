// The simple packing layout as a host drives it: automatic layout off, yx_diagramAutoLayout over scenes
// of boxes, relations, groups, layers and locks. Every scene is one "Auto Layout" step whose undo gives
// the diagram back byte for byte; the rows add what the scene is about.

#include "yx_test_diagram_objects.h"
#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/layout/yx_auto_layout_simple.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/shapes/yx_diagram_label.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
// A table whose content needs 151 x 72.
class FixedContentTable : public YXDiagramTable
{
public:
    // Neither side is a multiple of ten, and both lie nearer to the lower one. A reset to 160 x 80
    // thus shows that sizes are rounded up, where rounding to the nearest would cut the content at
    // 150 x 70.
    RJSize obtainAutoSize() override { return RJSize(151, 72); }
};

// Carries a scene from its build function to its check function, which share nothing else. The
// pointers belong to the diagram and are valid as long as the scene is.
struct Built
{
    std::map<std::string, YXDiagramObject*> objects;
    // Relations listed here get their ends and end points checked by the test loop after every
    // layout; a line kept only among the objects does not.
    std::vector<YXDiagramRelation*> relations;
    // Rectangles from before the layout, each relative to its parent. The test loop fills them
    // after the build; a build function may add entries under keys of its own.
    std::map<std::string, RJRect> before;
    // Uses at(), so a misspelt name throws instead of quietly adding a null object.
    YXDiagramObject* operator[](const std::string& name) const { return objects.at(name); }
};

// The fields after the two functions have defaults, and rows set them by position: spacing,
// resetSizes, apart. A new field belongs at the end, or the existing rows change their meaning.
struct SceneRow
{
    const char* label;
    std::function<void(YXTestLayoutScene&, Built&)> build;
    std::function<void(YXTestLayoutScene&, Built&)> check;
    int spacing = 1;
    bool resetSizes = false;
    /// The boxes start apart: afterwards no two top-level units overlap.
    bool apart = true;
};

// Vector from a's corner to b's, in the diagram's coordinates, so it also works when only one of
// them sits in a group or layer. From (400, 600) to (500, 300) it is (100, -300).
RJPoint offsetBetween(YXDiagramObject* a, YXDiagramObject* b)
{
    return RJPoint(yxTestGlobalRect(b).x - yxTestGlobalRect(a).x,
                   yxTestGlobalRect(b).y - yxTestGlobalRect(a).y);
}

// The name is the key for the check function, so it has to be unique in a scene; a second table of
// the same name would replace the first in the map.
YXDiagramTable* add(YXTestLayoutScene& scene, Built& built, const std::string& name, RJRect rect)
{
    YXDiagramTable* table = scene.table(name, rect);
    built.objects[name] = table;
    return table;
}

YXDiagramRelation* relate(YXTestLayoutScene& scene, Built& built, YXDiagramTable* from, YXDiagramTable* to)
{
    YXDiagramRelation* relation = scene.relation(from, to);
    built.relations.push_back(relation);
    return relation;
}

// No two of the objects overlap, and none overlaps a locked object of the same list.
void expectApart(const std::vector<YXDiagramObject*>& objects)
{
    // Each pair is compared once. The rectangles are relative to the parent, so the list must hold
    // objects of one parent only.
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(yxIsRectsOverlapping(objects[i]->getRect(), objects[j]->getRect()))
                << objects[i]->getName() << " overlaps " << objects[j]->getName();
}

// Checks the top level and, separately, the direct members of each top-level layer, both in their
// own coordinates. Members of groups are not compared, since a group counts as one box.
void expectUnitsApart(YXDiagram* diagram)
{
    std::vector<YXDiagramObject*> units;
    for (YXDiagramObject* object : diagram->getRawChildren())
    {
        // Lines touch the boxes they connect and may cross others, so they are no units.
        if (dynamic_cast<YXDiagramLine*>(object))
            continue;
        units.push_back(object);
        if (auto* layer = dynamic_cast<YXDiagramLayer*>(object))
        {
            std::vector<YXDiagramObject*> members;
            for (size_t i = 0; i < layer->obtainObjectListChildrenCount(); ++i)
                if (!dynamic_cast<YXDiagramLine*>(layer->obtainObjectListChild(i)))
                    members.push_back(layer->obtainObjectListChild(i));
            expectApart(members);
        }
    }
    expectApart(units);
}

std::vector<SceneRow> sceneRows()
{
    return {
        {"spacing 1: a box lands at (40, 40)",
         [](YXTestLayoutScene& s, Built& b) { add(s, b, "t", RJRect(300, 200, 120, 80)); },
         [](YXTestLayoutScene&, Built& b) { EXPECT_EQ(b["t"]->getRect(), RJRect(40, 40, 120, 80)); }},
        {"spacing 2: a box lands at (50, 50)",
         [](YXTestLayoutScene& s, Built& b) { add(s, b, "t", RJRect(300, 200, 120, 80)); },
         [](YXTestLayoutScene&, Built& b) { EXPECT_EQ(b["t"]->getRect(), RJRect(50, 50, 120, 80)); }, 2},
        {"a selection keeps its snapped corner",
         [](YXTestLayoutScene& s, Built& b)
         {
             // Off the grid on purpose: each coordinate goes to the nearest ten, 123 down to 120
             // and 87 up to 90. That shows the corner is snapped and not merely kept.
             add(s, b, "selected", RJRect(123, 87, 120, 80));
             add(s, b, "other", RJRect(500, 400, 120, 80));
             s.m_diagram->selectDiagramObject(b["selected"], true, true, false);
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(b["selected"]->getRect(), RJRect(120, 90, 120, 80));
             EXPECT_EQ(b["other"]->getRect(), b.before["other"]) << "not selected";
         }},
        {"boxes go below a wide locked box",
         [](YXTestLayoutScene& s, Built& b)
         {
             s.lock(add(s, b, "locked", RJRect(0, 0, 200, 100)));
             add(s, b, "t", RJRect(400, 300, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             // Being wider than tall, the locked box pushes the others down: its bottom edge 100
             // plus the margin 40 gives y 140, while x stays at the margin.
             EXPECT_EQ(b["locked"]->getRect(), RJRect(0, 0, 200, 100));
             EXPECT_EQ(b["t"]->getRect(), RJRect(40, 140, 120, 80));
         }},
        {"boxes go right of a tall locked box",
         [](YXTestLayoutScene& s, Built& b)
         {
             // Taller than wide, so the free box goes to its right: 100 plus the margin 40 gives x
             // 140, and y stays at 40.
             s.lock(add(s, b, "locked", RJRect(0, 0, 100, 300)));
             add(s, b, "t", RJRect(400, 300, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b) { EXPECT_EQ(b["t"]->getRect(), RJRect(140, 40, 120, 80)); }},
        {"related tables keep their offset",
         [](YXTestLayoutScene& s, Built& b)
         {
             // The order in which C++ evaluates the two inner calls is not fixed, so a or b may be
             // created first. The check must not depend on their order in the diagram.
             relate(s, b, add(s, b, "a", RJRect(220, 220, 120, 80)), add(s, b, "b", RJRect(500, 400, 120, 80)));
             add(s, b, "lonely", RJRect(900, 20, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(offsetBetween(b["a"], b["b"]), RJPoint(280, 180));
             // Without this the offset would also be kept by a layout that moved nothing.
             EXPECT_NE(b["a"]->getRect(), b.before["a"]);
         }},
        {"a group moves as one",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* g1 = add(s, b, "g1", RJRect(300, 300, 120, 80));
             YXDiagramTable* g2 = add(s, b, "g2", RJRect(500, 360, 120, 80));
             b.objects["group"] = s.group("group", {g1, g2});
             // Taken after grouping, when the table's rectangle is relative to the group. Equality
             // afterwards means that the group moved and its members did not move within it.
             b.before["g1 in group"] = g1->getRect();
             add(s, b, "t", RJRect(20, 20, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(offsetBetween(b["g1"], b["g2"]), RJPoint(200, 60));
             EXPECT_EQ(b["g1"]->getRect(), b.before["g1 in group"]) << "members keep their place in the group";
             EXPECT_EQ(b["group"]->getRect().getSize(), b.before["group"].getSize());
         }},
        {"a connector into a group keeps the group and its partner together",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* g1 = add(s, b, "g1", RJRect(300, 300, 120, 80));
             YXDiagramTable* g2 = add(s, b, "g2", RJRect(500, 300, 120, 80));
             b.objects["group"] = s.group("group", {g1, g2});
             YXDiagramTable* partner = add(s, b, "partner", RJRect(400, 600, 120, 80));
             // Ends at a table inside the group and not at the group itself, so the layout has to
             // find the group from its member to keep both sides together.
             b.objects["connector"] = s.connector("connector", partner, g2);
             add(s, b, "alone", RJRect(20, 20, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(offsetBetween(b["partner"], b["g2"]), RJPoint(100, -300));
             auto* connector = static_cast<YXDiagramLine*>(b["connector"]);
             // The connector is not in the list of relations, so the loop's check of the ends does
             // not reach it and the row does that itself.
             EXPECT_EQ(connector->obtainConnectedObject(0), b["partner"]);
             EXPECT_TRUE(yxTestTouches(yxTestGlobalVertices(connector).back(), b["g2"]));
         }},
        {"a layer with two unconnected tables is re-packed and fitted",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* one = add(s, b, "one", RJRect(150, 150, 120, 80));
             YXDiagramTable* two = add(s, b, "two", RJRect(500, 400, 100, 60));
             b.objects["layer"] = s.layer("layer", RJRect(100, 100, 600, 400), {one, two});
         },
         [](YXTestLayoutScene&, Built& b)
         {
             // Both rectangles are relative to the layer, so the bound below tells the inner
             // margin directly, wherever the layer went.
             const RJRect one = b["one"]->getRect();
             const RJRect two = b["two"]->getRect();
             const RJRect bound = rjUnionRect(one, two);
             EXPECT_EQ(bound.x, 30) << "packed from d inside the layer";
             EXPECT_EQ(bound.y, 30);
             // The same 30 on the left and right, and above and below, makes 60 each way; the
             // former 600 x 400 is given up.
             EXPECT_EQ(b["layer"]->getRect().getSize(), RJSize(bound.width + 60, bound.height + 60));
             EXPECT_EQ(b["layer"]->getRect().getOrigin(), RJPoint(40, 40)) << "the layer is the only top-level box";
         }},
        {"a layer with one unconnected table moves as one box",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* only = add(s, b, "only", RJRect(250, 250, 120, 80));
             b.objects["layer"] = s.layer("layer", RJRect(200, 200, 300, 200), {only});
             // Recorded in the layer's coordinates. With a single table there is nothing to pack,
             // so this place and the layer's 300 x 200 must both survive.
             b.before["only in layer"] = only->getRect();
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(b["layer"]->getRect(), RJRect(40, 40, 300, 200));
             EXPECT_EQ(b["only"]->getRect(), b.before["only in layer"]);
         }},
        {"a self-loop goes round the bottom-right corner",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* t = add(s, b, "t", RJRect(100, 100, 200, 80));
             relate(s, b, t, t);
             add(s, b, "other", RJRect(600, 400, 120, 80));
             // Selecting the table keeps it at its corner, already on the grid, so the loop's path
             // can be given in exact numbers.
             s.m_diagram->selectDiagramObject(t, true, true, false);
         },
         [](YXTestLayoutScene&, Built& b)
         {
             // Fatal, because the points below are worked out from this rectangle, whose right
             // edge is 300 and bottom edge 180.
             ASSERT_EQ(b["t"]->getRect(), RJRect(100, 100, 200, 80));
             YXDiagramRelation* loop = b.relations[0];
             // Leaves the right side 10 above the corner, at 180 - 10 = 170, runs 10 out to 310,
             // down to 190, back to 290 and up into the bottom side at 180.
             EXPECT_EQ(yxTestGlobalVertices(loop),
                       (std::vector<RJPoint>{RJPoint(300, 170), RJPoint(310, 170), RJPoint(310, 190),
                                             RJPoint(290, 190), RJPoint(290, 180)}));
             // A loop's path is fixed, while an ordinary relation between two boxes ends up in
             // AutoArrange, as the next row shows.
             EXPECT_EQ(loop->m_vertexMode, YXConnectorVertexMode::FixControl);
         }},
        {"opposite relations are spread apart, each from its own begin",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* left = add(s, b, "left", RJRect(20, 200, 120, 80));
             YXDiagramTable* right = add(s, b, "right", RJRect(400, 200, 120, 80));
             relate(s, b, left, right);
             relate(s, b, right, left);
         },
         [](YXTestLayoutScene&, Built& b)
         {
             const std::vector<RJPoint> first = yxTestGlobalVertices(b.relations[0]);
             const std::vector<RJPoint> second = yxTestGlobalVertices(b.relations[1]);
             EXPECT_TRUE(yxTestTouches(first.front(), b["left"]));
             EXPECT_TRUE(yxTestTouches(second.front(), b["right"]));
             // The second relation runs from right to left, so its last point lies at the left
             // table, like the first point of the first one. Comparing the two front points would
             // measure different tables.
             EXPECT_EQ(std::abs(first.front().y - second.back().y), 30) << "15 to either side of one path";
             EXPECT_EQ(b.relations[0]->m_vertexMode, YXConnectorVertexMode::AutoArrange);
         }},
        {"sizes reset to the grid, locked table and label keep theirs",
         [](YXTestLayoutScene& s, Built& b)
         {
             auto* sized = yxTestAdopt(s.m_diagram, new FixedContentTable(), "sized", RJRect(3, 300, 100, 50));
             b.objects["sized"] = sized;
             // 133 x 77 is off the grid, so any reset of the locked table would show; the label's
             // 77 x 33 serves the same way.
             s.lock(add(s, b, "locked", RJRect(600, 20, 133, 77)));
             b.objects["label"] = yxTestAdopt(s.m_diagram, new YXDiagramLabel(), "label", RJRect(400, 400, 77, 33));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(b["sized"]->getRect().getSize(), RJSize(160, 80));
             EXPECT_EQ(b["locked"]->getRect(), RJRect(600, 20, 133, 77));
             EXPECT_EQ(b["label"]->getRect().getSize(), RJSize(77, 33));
         },
         1, true},
        {"a seeded schema with layers, groups, locks and self references",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXTestSchemaOptions options;
             options.tables = 40;
             options.seed = 7;
             options.layers = true;
             options.groups = true;
             options.locks = true;
             options.selfRelations = true;
             const YXTestSchema schema = yxTestGenerateSchema(s, options);
             b.relations = schema.relations;
             // Only locked objects are entered here, which is why the check can demand of every
             // entry that it kept its rectangle.
             for (YXDiagramObject* locked : schema.locked)
                 b.objects[locked->getName()] = locked;
             // Guards the row itself: if the generator made no layer, group or locked object for
             // this seed, the checks would pass without testing anything.
             ASSERT_FALSE(schema.layers.empty());
             ASSERT_FALSE(schema.groups.empty());
             ASSERT_FALSE(schema.locked.empty());
         },
         [](YXTestLayoutScene&, Built& b)
         {
             for (const auto& [name, object] : b.objects)
                 EXPECT_EQ(object->getRect(), b.before[name]) << name << " is locked";
         }},
        {"a selected group with a relation inside it",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* g1 = add(s, b, "g1", RJRect(300, 300, 120, 80));
             YXDiagramTable* g2 = add(s, b, "g2", RJRect(600, 420, 120, 80));
             YXDiagramRelation* inner = relate(s, b, g1, g2);
             // A path of its own, which the layout replaces by a straight one.
             inner->m_vertexMode = YXConnectorVertexMode::FixControl;
             // The points are given in the diagram's coordinates and converted to the line's own.
             // They run from the middle of g1's right side, (420, 340), over x 470 to the middle
             // of g2's left side, (600, 460).
             inner->assignVertices(inner->getObjectPointsByGlobalPoints(
                                       std::vector<RJPoint>{RJPoint(420, 340), RJPoint(470, 340), RJPoint(470, 460),
                                                            RJPoint(600, 460)},
                                       false),
                                   false);
             // The relation becomes a member of the group along with its tables, so the selected
             // group holds both ends and the line.
             b.objects["group"] = s.group("group", {g1, g2, inner});
             add(s, b, "t", RJRect(20, 20, 120, 80));
             s.m_diagram->selectDiagramObject(b["group"], true, true, false);
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(offsetBetween(b["g1"], b["g2"]), RJPoint(300, 120));
             EXPECT_EQ(b["t"]->getRect(), b.before["t"]);
         }},
        {"a layer's table related to a top-level table",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* inside = add(s, b, "inside", RJRect(150, 150, 120, 80));
             YXDiagramTable* second = add(s, b, "second", RJRect(400, 300, 120, 80));
             b.objects["layer"] = s.layer("layer", RJRect(100, 100, 500, 300), {inside, second});
             relate(s, b, inside, add(s, b, "outside", RJRect(800, 150, 120, 80)));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             // The layer lies at the top level, so its own rectangle is already in the diagram's
             // coordinates; the table's has to be converted. The exact place is left open, only
             // containment and the grid are required.
             EXPECT_TRUE(rjContainsRect(b["layer"]->getRect(), b["inside"]->getGlobalRect(false)));
             EXPECT_EQ(b["layer"]->getRect().x % 10, 0);
         }},
        {"a selection in a seeded schema",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXTestSchemaOptions options;
             options.tables = 30;
             options.seed = 11;
             options.layers = true;
             options.groups = true;
             options.selfRelations = true;
             const YXTestSchema schema = yxTestGenerateSchema(s, options);
             b.relations = schema.relations;
             // Tables in and out of the layer and a group: selected units are packed at their corner,
             // where they may cover objects left out of the selection.
             for (size_t i = 0; i < schema.tables.size(); i += 3)
                 s.m_diagram->selectDiagramObject(schema.tables[i], false, true, false);
             // Relies on the generator having made at least one group, which the groups option
             // above asks for.
             s.m_diagram->selectDiagramObject(schema.groups[0], false, true, false);
         },
         [](YXTestLayoutScene& s, Built&) { EXPECT_FALSE(s.m_diagram->getSelectedObjects().empty()); }, 1,
         false, false},
        {"an empty diagram", [](YXTestLayoutScene&, Built&) {}, [](YXTestLayoutScene&, Built&) {}},
        {"only self references",
         [](YXTestLayoutScene& s, Built& b)
         {
             YXDiagramTable* t = add(s, b, "t", RJRect(300, 300, 120, 80));
             relate(s, b, t, t);
             relate(s, b, t, t);
         },
         [](YXTestLayoutScene&, Built& b)
         {
             // Two loops of one box: one 10, the other 20 from its corner (the front-most line first).
             const RJRect r = yxTestGlobalRect(b["t"]);
             EXPECT_EQ(yxTestGlobalVertices(b.relations[1]).front(), RJPoint(rjMaxX(r), rjMaxY(r) - 10));
             EXPECT_EQ(yxTestGlobalVertices(b.relations[0]).front(), RJPoint(rjMaxX(r), rjMaxY(r) - 20));
         }},
        {"free-ended lines keep their vertices",
         [](YXTestLayoutScene& s, Built& b)
         {
             add(s, b, "t", RJRect(300, 300, 120, 80));
             b.objects["line"] = s.freeLine("line", RJPoint(600, 600), RJPoint(700, 650));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             auto* line = static_cast<YXDiagramLine*>(b["line"]);
             EXPECT_EQ(line->getVertices().size(), 2u);
             // Size and number of vertices are compared but not the position, so the row does not
             // claim that the line stays where it was.
             EXPECT_EQ(line->getRect().getSize(), b.before["line"].getSize());
         },
         1, false, false},
        {"unknown placeholders stay put",
         [](YXTestLayoutScene& s, Built& b)
         {
             b.objects["unknown"] =
                 yxTestAdopt(s.m_diagram, new YXDiagramUnknownObject(), "unknown", RJRect(20, 20, 100, 50));
             add(s, b, "t", RJRect(500, 300, 120, 80));
         },
         [](YXTestLayoutScene&, Built& b)
         {
             EXPECT_EQ(b["unknown"]->getRect(), RJRect(20, 20, 100, 50));
             // The placeholder acts like a locked box: its bottom edge 20 + 50 = 70 plus the
             // margin 40 gives y 110.
             EXPECT_EQ(b["t"]->getRect(), RJRect(40, 110, 120, 80)) << "below the placeholder (wider than tall)";
         }},
    };
}

// Drives each row through the same sequence: build, snapshot, layout, the row's own check, the
// common checks, undo and redo. Each row has its own host, so their order does not matter.
TEST(AutoLayoutSimple, EveryScene)
{
    for (const SceneRow& row : sceneRows())
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        // Turned off before the scene exists, so adding its objects cannot already arrange them
        // and the boxes start where the row puts them.
        host.m_workspace->setIsAutoLayoutEnabled(false);
        YXTestLayoutScene scene(host);
        Built built;
        row.build(scene, built);
        for (YXDiagramObject* object : scene.m_diagram->getRawChildren())
            built.before[object->getName()] = object->getRect();
        // Adds the objects nested in groups and layers, which the top-level loop does not reach.
        // emplace leaves an existing entry alone, so values already recorded are kept.
        for (const auto& [name, object] : built.objects)
            built.before.emplace(name, object->getRect());
        const std::string before = scene.m_diagram->obtainJsonString();

        ASSERT_TRUE(yx_diagramAutoLayout(scene.m_diagram, false, row.resetSizes, row.spacing, 3));
        // Holds for the empty diagram too: a layout with nothing to move still counts as one step.
        ASSERT_EQ(scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
        // Has to run before the undo below, which puts the old rectangles back.
        row.check(scene, built);
        if (row.apart)
            expectUnitsApart(scene.m_diagram);
        for (YXDiagramRelation* relation : built.relations)
        {
            SCOPED_TRACE(relation->getName());
            YXDiagramObject* begin = relation->obtainConnectedObject(0);
            YXDiagramObject* end = relation->obtainConnectedObject(relation->obtainConnectorLastIndex());
            ASSERT_TRUE(begin && end);
            // The connected objects must still match the relation's model, begin to referencing
            // and end to referenced; a layout that swapped the ends could still draw a good path.
            EXPECT_EQ(begin, relation->m_referencingModelObject);
            EXPECT_EQ(end, relation->m_referencedModelObject);
            const std::vector<RJPoint> vertices = yxTestGlobalVertices(relation);
            EXPECT_TRUE(yxTestTouches(vertices.front(), begin));
            EXPECT_TRUE(yxTestTouches(vertices.back(), end));
        }

        // Kept for the redo, which must reproduce the layout's result exactly and not merely run
        // without an error.
        const std::string after = scene.m_diagram->obtainJsonString();
        ASSERT_TRUE(scene.m_delegate->undo());
        EXPECT_EQ(scene.m_diagram->obtainJsonString(), before);
        ASSERT_TRUE(scene.m_delegate->redo());
        EXPECT_EQ(scene.m_diagram->obtainJsonString(), after);
    }
}

TEST(AutoLayoutSimple, SizeResetKeepsTheCornerInsideTheMargin)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    auto* table = yxTestAdopt(diagram, new FixedContentTable(), "t", RJRect(3, 300, 100, 50));
    YXAutoLayoutSimple layout(diagram);
    // Filled by hand in place of collectLayoutObjects, so that the size reset is tested alone,
    // with no packing that would move the table afterwards.
    layout.m_layoutObjects = {table};
    layout.resetObjectSizes();
    // x 3 becomes 10, although the nearest ten would be 0: the reset also keeps the box off the
    // edge. y 300 is on the grid and stays, and 151 x 72 grows to 160 x 80.
    EXPECT_EQ(table->getRect(), RJRect(10, 300, 160, 80));
}

// Looks at what collectLayoutObjects gathers, before anything is moved. A layer with a selected
// member is the unit, and its entry in m_layerObjects names the members to pack inside it.
TEST(AutoLayoutSimple, ASelectionInsideALayerBringsTheLayerAndATieToTheOutsideMakesItWhole)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    YXDiagramTable* inside = scene.table("inside", RJRect(150, 150, 120, 80));
    YXDiagramTable* neighbour = scene.table("neighbour", RJRect(400, 150, 120, 80));
    YXDiagramLayer* layer = scene.layer("layer", RJRect(100, 100, 500, 300), {inside, neighbour});
    YXDiagramTable* outside = scene.table("outside", RJRect(800, 150, 120, 80));
    YXDiagramLine* free = scene.freeLine("free", RJPoint(20, 600), RJPoint(80, 600));
    scene.m_diagram->selectDiagramObject(inside, true, true, false);
    scene.m_diagram->selectDiagramObject(free, false, true, false);

    YXAutoLayoutSimple layout(scene.m_diagram);
    // Set by hand because collectLayoutObjects is called directly; it makes the collection start
    // from the selection.
    layout.m_objectsSelected = true;
    layout.collectLayoutObjects();
    EXPECT_EQ(layout.m_layoutObjects, std::vector<YXDiagramObject*>{layer}) << "the free line is no unit";
    // The neighbour shares the layer but is not selected, so it must not be listed for packing.
    EXPECT_EQ(layout.m_layerObjects[layer], std::vector<YXDiagramObject*>{inside});
    EXPECT_TRUE(layout.m_wholeLayers.empty());

    // A line from the selected member to a top-level table, inside the layer, ties it to its outside.
    YXDiagramRelation* tie = scene.relation(inside, outside);
    // Filled by the reorder call, which demands them; the test never runs them.
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    scene.m_diagram->reorderDiagramObjects({tie}, layer, -1, false, undo, redo, subjects);
    // The tie has to be a child of the layer for this case, so the test stops if the move did not
    // happen.
    ASSERT_EQ(tie->getParent(), layer);
    // A second layout object, so nothing collected by the first one can leak into this result.
    YXAutoLayoutSimple tied(scene.m_diagram);
    tied.m_objectsSelected = true;
    tied.collectLayoutObjects();
    // Packing the member alone would tear it from the outside table it is tied to. The layer is
    // therefore moved as one box, which is why no members are listed for it below.
    EXPECT_EQ(tied.m_wholeLayers, YXLayoutObjectSet<YXDiagramLayer>{layer});
    EXPECT_TRUE(tied.m_layerObjects.empty());
    EXPECT_EQ(tied.m_layoutObjects, std::vector<YXDiagramObject*>{layer});
}
} // namespace

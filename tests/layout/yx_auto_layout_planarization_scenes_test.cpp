// The planarization layout as a host drives it: automatic layout on, yx_diagramAutoLayout over scenes
// without fixed objects. Every scene is laid out by the planarization itself (no fallback), is one
// "Auto Layout" step whose undo and redo give the diagram back byte for byte, keeps the units apart and
// its relations attached; the rows add what the scene is about.

#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/geometry/libyx_tools.h>
#include <libyx/layout/yx_auto_layout.h>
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
// Carries a scene from its build function to its check. The accessor goes through at(), so a
// misspelt name throws std::out_of_range instead of adding a null entry, which operator[] of the
// map would do.
struct Built
{
    std::map<std::string, YXDiagramObject*> objects;
    std::vector<YXDiagramLine*> lines;
    // Filled by runScene once build has returned, so it is still empty while build runs. The
    // values come from getRect, which for a member of a layer is relative to that layer, not to
    // the diagram.
    std::map<std::string, RJRect> before;
    YXDiagramObject* operator[](const std::string& name) const { return objects.at(name); }
};

// An aggregate: rows that need only the defaults stop after check, and a later option must spell
// out those before it. For example, "3, false, true" keeps level 3 and resize off in order to
// reach resetSizes.
struct SceneRow
{
    const char* label;
    std::function<void(YXTestLayoutScene&, Built&)> build;
    std::function<void(YXTestLayoutScene&, Built&)> check;
    int level = 3;
    bool resize = false;
    bool resetSizes = false;
};

// The name is both the table's own name and its key in built.objects. Adding a name twice would
// leave just the second table reachable for the checks.
YXDiagramTable* add(YXTestLayoutScene& scene, Built& built, const std::string& name, RJRect rect)
{
    YXDiagramTable* table = scene.table(name, rect);
    built.objects[name] = table;
    return table;
}

// Both names must belong to tables: the static_cast does not check, so the name of a group or a
// layer must not be passed here. The line is also recorded, which is what makes runScene test its
// ends after the layout.
YXDiagramLine* relate(YXTestLayoutScene& scene, Built& built, const std::string& from, const std::string& to)
{
    YXDiagramLine* line =
        scene.relation(static_cast<YXDiagramTable*>(built[from]), static_cast<YXDiagramTable*>(built[to]));
    built.lines.push_back(line);
    return line;
}

/// Four tables in a chain, one of them with a second relation back: one component.
void chain(YXTestLayoutScene& scene, Built& built, int x, int y)
{
    // The tables stand at the corners of a rectangle, 400 apart across and 300 down. b to c and d
    // to a run along its two diagonals, so drawn straight they would cross at the start.
    add(scene, built, "a", RJRect(x, y, 120, 80));
    add(scene, built, "b", RJRect(x + 400, y, 120, 80));
    add(scene, built, "c", RJRect(x, y + 300, 120, 80));
    add(scene, built, "d", RJRect(x + 400, y + 300, 120, 80));
    relate(scene, built, "a", "b");
    relate(scene, built, "b", "c");
    relate(scene, built, "c", "d");
    relate(scene, built, "d", "a");
}

// Visits each unordered pair once, since j stays below i, and no object meets itself. Global
// rectangles make objects with different parents comparable. The list must hold no null and no
// object twice, as a repeated one would overlap itself.
void expectApart(const std::vector<YXDiagramObject*>& objects)
{
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(yxIsRectsOverlapping(yxTestGlobalRect(objects[i]), yxTestGlobalRect(objects[j])))
                << objects[i]->getName() << " overlaps " << objects[j]->getName();
}

/// The boxes of one container (the diagram, a layer) that are not lines.
std::vector<YXDiagramObject*> boxesOf(const std::vector<YXDiagramObject*>& children)
{
    std::vector<YXDiagramObject*> boxes;
    for (YXDiagramObject* object : children)
    {
        // The null test comes first because the dynamic_cast of a null pointer is null as well,
        // and a null child would otherwise count as a box. Lines are dropped since their ends lie
        // on boxes by design.
        if (object && !dynamic_cast<YXDiagramLine*>(object))
            boxes.push_back(object);
    }
    return boxes;
}

// Returns the children as they are, lines included; callers pass the result through boxesOf when
// they want boxes alone.
std::vector<YXDiagramObject*> membersOf(YXDiagramObject* container)
{
    std::vector<YXDiagramObject*> members;
    for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
        members.push_back(container->obtainObjectListChild(i));
    return members;
}

// Holds trivially for a container without boxes, which is the case for the empty layer.
void expectContains(YXDiagramObject* container)
{
    for (YXDiagramObject* member : boxesOf(membersOf(container)))
        EXPECT_TRUE(rjContainsRect(yxTestGlobalRect(container), yxTestGlobalRect(member)))
            << container->getName() << " does not hold " << member->getName();
}

/// Everything a whole-diagram run writes lies inside the margin.
void expectInsideMargin(YXDiagram* diagram)
{
    // Looks at the diagram's direct children, so the members of a group or layer are covered
    // through their container's rectangle. The bound is on the left and top sides alone.
    for (YXDiagramObject* object : diagram->getRawChildren())
    {
        if (auto* line = dynamic_cast<YXDiagramLine*>(object))
        {
            // Each vertex is tested, not just the two ends, because a bend can leave the margin
            // while both joined boxes lie inside it.
            for (const RJPoint& p : yxTestGlobalVertices(line))
                EXPECT_TRUE(p.x >= 10 && p.y >= 10) << line->getName() << " at " << p.x << ", " << p.y;
            continue;
        }
        EXPECT_GE(yxTestGlobalRect(object).x, 10) << object->getName();
        EXPECT_GE(yxTestGlobalRect(object).y, 10) << object->getName();
    }
}

std::vector<SceneRow> sceneRows()
{
    return {
        {"no layers: one component of four tables",
         [](YXTestLayoutScene& scene, Built& built) { chain(scene, built, 20, 20); },
         [](YXTestLayoutScene& scene, Built&) { expectInsideMargin(scene.m_diagram); }},
        {"a group is laid out as one box and keeps its members",
         [](YXTestLayoutScene& scene, Built& built)
         {
             chain(scene, built, 20, 20);
             add(scene, built, "g1", RJRect(900, 40, 120, 80));
             add(scene, built, "g2", RJRect(900, 200, 120, 80));
             // These relations end at members of the group, not at the group itself, so they cross
             // its border and must still be attached after the whole box has moved.
             relate(scene, built, "g1", "a");
             relate(scene, built, "g2", "b");
             built.objects["group"] = scene.group("group", {built["g1"], built["g2"]});
         },
         [](YXTestLayoutScene& scene, Built& built)
         {
             expectInsideMargin(scene.m_diagram);
             // The group may land anywhere, so the distance between its members is compared, not
             // their positions. g2 starts 0 to the right of g1 and 200 - 40 = 160 below it, and
             // must end up so.
             EXPECT_EQ(yxTestGlobalRect(built["g2"]).x - yxTestGlobalRect(built["g1"]).x,
                       built.before["g2"].x - built.before["g1"].x);
             EXPECT_EQ(yxTestGlobalRect(built["g2"]).y - yxTestGlobalRect(built["g1"]).y,
                       built.before["g2"].y - built.before["g1"].y);
         }},
        {"layers become clusters that hold their members on the grid",
         [](YXTestLayoutScene& scene, Built& built)
         {
             // The pages are set before anything is placed; the scene reaches as far right as 1380
             // + 200 = 1580, the edge of the layer "single".
             scene.m_diagram->setPagesSize(RJSize(3, 3));
             scene.m_diagram->setRectByPaperAndPages();
             chain(scene, built, 20, 20);
             add(scene, built, "l1", RJRect(1000, 40, 120, 80));
             add(scene, built, "l2", RJRect(1000, 300, 120, 80));
             add(scene, built, "m1", RJRect(1400, 40, 120, 80));
             relate(scene, built, "l1", "l2");
             built.objects["layer"] =
                 scene.layer("layer", RJRect(980, 20, 180, 400), {built["l1"], built["l2"]});
             // Two edge cases beside the ordinary layer: one with no members and one with a single
             // member and no relation.
             built.objects["empty"] = scene.layer("empty", RJRect(1300, 500, 100, 100), {});
             built.objects["single"] = scene.layer("single", RJRect(1380, 20, 200, 200), {built["m1"]});
         },
         [](YXTestLayoutScene& scene, Built& built)
         {
             expectInsideMargin(scene.m_diagram);
             for (const char* name : {"layer", "empty", "single"})
             {
                 // Names the layer in a failure, which the messages about overlapping members do
                 // not do.
                 SCOPED_TRACE(name);
                 expectContains(built[name]);
                 expectApart(boxesOf(membersOf(built[name])));
                 EXPECT_EQ(built[name]->getRect().width % 10, 0);
                 EXPECT_EQ(built[name]->getRect().height % 10, 0);
             }
         }},
        {"a selection whose top-left is at (123, 47) lands at (120, 50)",
         [](YXTestLayoutScene& scene, Built& built)
         {
             // The corner (123, 47) belongs to no single table: x comes from s1 and y from s2. On
             // a grid of 10, 123 goes down to 120 and 47 goes up to 50, so both directions of
             // rounding are covered.
             add(scene, built, "s1", RJRect(123, 300, 120, 80));
             add(scene, built, "s2", RJRect(400, 47, 120, 80));
             add(scene, built, "s3", RJRect(600, 400, 120, 80));
             relate(scene, built, "s1", "s2");
             relate(scene, built, "s2", "s3");
             // Not selected, so it must keep its rectangle. Its right edge is 20 + 60 = 80, left
             // of the selection's expected 120, so it also passes the overlap check that runScene
             // makes over all top-level boxes.
             add(scene, built, "other", RJRect(20, 20, 60, 40));
             for (const char* name : {"s1", "s2", "s3"})
                 scene.m_diagram->selectDiagramObject(built[name], false, true, false);
         },
         [](YXTestLayoutScene&, Built& built)
         {
             // Starts far above the coordinates in the scene so that the first table replaces it,
             // and 1 << 30 still fits a 32-bit int.
             RJPoint least(1 << 30, 1 << 30);
             for (const char* name : {"s1", "s2", "s3"})
             {
                 least.x = std::min(least.x, yxTestGlobalRect(built[name]).x);
                 least.y = std::min(least.y, yxTestGlobalRect(built[name]).y);
             }
             EXPECT_EQ(least, RJPoint(120, 50));
             EXPECT_EQ(built["other"]->getRect(), built.before["other"]);
         }},
        {"three parallel connectors are spread by 20, 0 and -20",
         [](YXTestLayoutScene& scene, Built& built)
         {
             add(scene, built, "a", RJRect(40, 40, 120, 80));
             add(scene, built, "b", RJRect(500, 300, 120, 80));
             for (const char* name : {"k0", "k1", "k2"})
                 built.lines.push_back(scene.connector(name, built["a"], built["b"]));
         },
         [](YXTestLayoutScene&, Built& built)
         {
             std::vector<RJPoint> starts;
             for (YXDiagramLine* line : built.lines)
                 starts.push_back(yxTestGlobalVertices(line).front());
             // The starts differ along one axis, x or y depending on the side of the box they
             // leave. Sorting by x and then by y puts them in ascending order in both cases, so
             // offsets 20, 0, -20 become -20, 0, 20 with two equal steps of 20.
             std::sort(starts.begin(), starts.end(),
                       [](RJPoint p, RJPoint q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
             const RJPoint step(starts[1].x - starts[0].x, starts[1].y - starts[0].y);
             // Either axis is accepted, but not a diagonal step. Which connector gets which offset
             // is left open.
             EXPECT_TRUE(step == RJPoint(20, 0) || step == RJPoint(0, 20)) << step.x << ", " << step.y;
             EXPECT_EQ(RJPoint(starts[2].x - starts[1].x, starts[2].y - starts[1].y), step);
         }},
        {"level 1", [](YXTestLayoutScene& scene, Built& built) { chain(scene, built, 20, 20); },
         [](YXTestLayoutScene& scene, Built&) { expectInsideMargin(scene.m_diagram); }, 1},
        {"level 5 packs two components and puts a lone table in a row below",
         [](YXTestLayoutScene& scene, Built& built)
         {
             chain(scene, built, 20, 20);
             // p1 and p2 form the second component, while "lone" has no relation at all and is
             // therefore treated apart from both.
             add(scene, built, "p1", RJRect(1000, 600, 120, 80));
             add(scene, built, "p2", RJRect(1400, 600, 120, 80));
             relate(scene, built, "p1", "p2");
             add(scene, built, "lone", RJRect(1200, 1000, 120, 80));
         },
         [](YXTestLayoutScene& scene, Built& built)
         {
             expectInsideMargin(scene.m_diagram);
             // Collects the lowest edge of all related tables; the top of "lone" must be strictly
             // below it, so touching is not enough.
             int bottom = 0;
             for (const char* name : {"a", "b", "c", "d", "p1", "p2"})
                 bottom = std::max(bottom, rjMaxY(yxTestGlobalRect(built[name])));
             EXPECT_GT(yxTestGlobalRect(built["lone"]).y, bottom);
         },
         5},
        {"resize on: the pages grow to hold the result",
         [](YXTestLayoutScene& scene, Built& built) { chain(scene, built, 20, 20); },
         [](YXTestLayoutScene& scene, Built& built)
         {
             // Read after the layout, because the run may have changed the diagram's own
             // rectangle.
             const RJRect diagram = scene.m_diagram->getRect();
             for (const auto& [name, object] : built.objects)
                 EXPECT_TRUE(rjContainsRect(diagram, yxTestGlobalRect(object))) << name;
         },
         3, true},
        {"size reset on: boxes get their natural size on the grid",
         [](YXTestLayoutScene& scene, Built& built) { chain(scene, built, 20, 20); },
         [](YXTestLayoutScene&, Built& built)
         {
             for (const char* name : {"a", "b", "c", "d"})
             {
                 EXPECT_EQ(built[name]->getRect().width % 10, 0) << name;
                 EXPECT_EQ(built[name]->getRect().height % 10, 0) << name;
             }
         },
         3, false, true},
    };
}

/// The library's own layouts, recording the kinds the diagram asks for.
void recordLayoutKinds(YXDiagram* diagram, std::vector<YXAutoLayoutKind>& kinds)
{
    // The lambda holds a reference to kinds, so the vector must outlive any layout the diagram
    // asks for. Creation is passed on to yxCreateAutoLayout, so the real layout still runs, and a
    // request for another kind would show up as a further entry.
    diagram->setAutoLayoutFactory(
        [&kinds](YXDiagram* d, YXAutoLayoutKind kind)
        {
            kinds.push_back(kind);
            return yxCreateAutoLayout(d, kind);
        });
}

/// The line still joins its two objects: its end vertices lie on them.
void expectAttached(YXDiagramLine* line)
{
    SCOPED_TRACE(line->getName());
    YXDiagramObject* begin = line->obtainConnectedObject(0);
    YXDiagramObject* end = line->obtainConnectedObject(line->obtainConnectorLastIndex());
    // Stops before a null object is used. ASSERT leaves just this helper, so the caller goes on
    // with its next line.
    ASSERT_TRUE(begin && end);
    const std::vector<RJPoint> vertices = yxTestGlobalVertices(line);
    // Direction matters: the first vertex belongs to connector index 0 and the last vertex to the
    // last index.
    EXPECT_TRUE(yxTestTouches(vertices.front(), begin));
    EXPECT_TRUE(yxTestTouches(vertices.back(), end));
}

/// The one step's undo gives `before` back byte for byte, and its redo the state after the layout.
void expectExactUndoAndRedo(YXTestLayoutScene& scene, const std::string& before)
{
    // Must be taken before the undo, as it is what the redo is compared with. The function leaves
    // the diagram in the redone state.
    const std::string after = scene.m_diagram->obtainJsonString();
    ASSERT_TRUE(scene.m_delegate->undo());
    EXPECT_EQ(scene.m_diagram->obtainJsonString(), before);
    ASSERT_TRUE(scene.m_delegate->redo());
    EXPECT_EQ(scene.m_diagram->obtainJsonString(), after);
}

/// Lays the scene out through the C interface and checks what holds for every scene.
void runScene(const SceneRow& row)
{
    SCOPED_TRACE(row.label);
    YXTestHost host;
    YXTestLayoutScene scene(host);
    std::vector<YXAutoLayoutKind> kinds;
    recordLayoutKinds(scene.m_diagram, kinds);
    Built built;
    row.build(scene, built);
    // Waits until build is done, because putting a table into a group or layer can change its
    // parent and with it the coordinates getRect reports.
    for (const auto& [name, object] : built.objects)
        built.before[name] = object->getRect();
    // Includes whatever build did last, such as selecting tables, so the undo is measured against
    // the exact state the layout started from.
    const std::string before = scene.m_diagram->obtainJsonString();

    ASSERT_TRUE(yx_diagramAutoLayout(scene.m_diagram, row.resize, row.resetSizes, 1, row.level));
    // Exactly one request, for this kind: a fallback to another layout would add an entry or
    // replace this one.
    EXPECT_EQ(kinds, std::vector<YXAutoLayoutKind>{YXAutoLayoutKind::Planarization});
    // An ASSERT because the undo check at the end takes back one step and would mean nothing if
    // the run had recorded none or several.
    ASSERT_EQ(scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
    for (const auto& [key, text] : scene.m_delegate->m_messages)
        ADD_FAILURE() << key << ": " << text;
    // The checks that read objects come before the undo and redo, so they see the fresh result and
    // do not depend on object pointers staying valid across those steps.
    row.check(scene, built);
    expectApart(boxesOf(scene.m_diagram->getRawChildren()));
    for (YXDiagramLine* line : built.lines)
        expectAttached(line);
    expectExactUndoAndRedo(scene, before);
}
} // namespace

TEST(PlanarizationScenes, EveryScene)
{
    // A failed ASSERT returns from runScene alone, so the remaining rows still run.
    for (const SceneRow& row : sceneRows())
        runScene(row);
}

TEST(PlanarizationScenes, ASelectionInsideALayerIsLaidOutInsideItAndTheLayerOnlyGrows)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    Built built;
    // l1 and l2 overlap at the start (l2 begins at 140, 130, inside l1), and l3 ends at 420, 380,
    // beyond the rectangle given for the layer, which ends at 360, 260. The layout has to separate
    // the first two and leave all three inside.
    add(scene, built, "l1", RJRect(100, 100, 120, 80));
    add(scene, built, "l2", RJRect(140, 130, 120, 80));
    add(scene, built, "l3", RJRect(300, 300, 120, 80));
    add(scene, built, "kept", RJRect(60, 400, 120, 80));
    relate(scene, built, "l1", "l2");
    relate(scene, built, "l2", "l3");
    YXDiagramLayer* layer = scene.layer("layer", RJRect(60, 60, 300, 200),
                                        {built["l1"], built["l2"], built["l3"], built["kept"]});
    // Both rectangles are read after the layer has taken its members, so "kept" is compared in the
    // layer's coordinates before and after.
    const RJRect before = layer->getRect();
    const RJRect kept = built["kept"]->getRect();
    for (const char* name : {"l1", "l2", "l3"})
        scene.m_diagram->selectDiagramObject(built[name], false, true, false);

    // Drives the layout class directly instead of the C interface, in the order prepare, run,
    // apply; the selection has to be in place before this.
    YXAutoLayoutPlanarization layout(scene.m_diagram);
    ASSERT_TRUE(layout.prepareLayout(false, 1, 3, true));
    ASSERT_EQ(layout.getSelectedLayers().size(), 1u);
    ASSERT_TRUE(layout.runLayerLayout(false, layer));
    layout.applyLayerLayout(layer);

    const RJRect after = layer->getRect();
    // The origin is fixed, so growth can go only to the right and down.
    EXPECT_EQ(after.getOrigin(), before.getOrigin());
    EXPECT_GE(after.width, before.width);
    EXPECT_GE(after.height, before.height);
    for (const char* name : {"l1", "l2", "l3"})
        EXPECT_TRUE(rjContainsRect(after, yxTestGlobalRect(built[name]))) << name;
    // "kept" is left out: it was not laid out, so nothing promises that the others avoid it.
    expectApart({built["l1"], built["l2"], built["l3"]});
    EXPECT_EQ(built["kept"]->getRect(), kept) << "an unselected member stays";
    // The members' top-left corner stays where it was, on the grid.
    RJPoint least(1 << 30, 1 << 30);
    for (const char* name : {"l1", "l2", "l3"})
    {
        least.x = std::min(least.x, built[name]->getRect().x);
        least.y = std::min(least.y, built[name]->getRect().y);
    }
    // In the layer's coordinates: l1 was the top-left of the three, at 100 - 60 = 40 on both axes,
    // which is already a multiple of 10.
    EXPECT_EQ(least, RJPoint(40, 40));
    for (YXDiagramLine* line : built.lines)
    {
        const std::vector<RJPoint> vertices = yxTestGlobalVertices(line);
        EXPECT_TRUE(yxTestTouches(vertices.front(), line->obtainConnectedObject(0))) << line->getName();
        EXPECT_TRUE(
            yxTestTouches(vertices.back(), line->obtainConnectedObject(line->obtainConnectorLastIndex())))
            << line->getName();
    }
}

TEST(PlanarizationScenes, GeneratedSchemasAtEveryLevelStayApartAttachedAndUndoable)
{
    for (const bool selection : {false, true})
    {
        for (int level = 1; level <= 5; ++level)
        {
            SCOPED_TRACE((selection ? "selection, level " : "level ") + std::to_string(level));
            YXTestHost host;
            YXTestLayoutScene scene(host);
            std::vector<YXAutoLayoutKind> kinds;
            recordLayoutKinds(scene.m_diagram, kinds);
            YXTestSchemaOptions options;
            options.tables = 40;
            options.components = 5;
            // The seed follows the level, so the five levels get different seeds, while the
            // whole-diagram run and the selection run of one level use the same options.
            options.seed = static_cast<unsigned>(level);
            options.groups = true;
            // Gives relations with both ends on the same table, which the loop check at the end
            // looks for.
            options.selfRelations = true;
            const YXTestSchema schema = yxTestGenerateSchema(scene, options);
            // The selection's units (a grouped table brings its group); the rest stays where it is, so
            // only the units laid out are apart from each other.
            std::vector<YXDiagramObject*> units = boxesOf(scene.m_diagram->getRawChildren());
            std::set<YXDiagramObject*> selected;
            if (selection)
            {
                units.clear();
                // Takes every second table, so relations can join a selected table to one that
                // stays put.
                for (size_t i = 0; i < schema.tables.size(); i += 2)
                {
                    YXDiagramTable* table = schema.tables[i];
                    scene.m_diagram->selectDiagramObject(table, false, true, false);
                    selected.insert(table);
                    // A table directly on the diagram is its own unit; otherwise its parent is,
                    // because a group moves as one box.
                    auto* unit = table->getParent() == scene.m_diagram
                                     ? static_cast<YXDiagramObject*>(table)
                                     : dynamic_cast<YXDiagramObject*>(table->getParent());
                    // Two selected tables of one group lead to the same unit. Adding it twice
                    // would make expectApart compare the group with itself and report an overlap.
                    if (std::find(units.begin(), units.end(), unit) == units.end())
                        units.push_back(unit);
                }
            }
            const std::string before = scene.m_diagram->obtainJsonString();

            ASSERT_TRUE(yx_diagramAutoLayout(scene.m_diagram, true, false, 1, level));
            EXPECT_EQ(kinds, std::vector<YXAutoLayoutKind>{YXAutoLayoutKind::Planarization});
            EXPECT_TRUE(scene.m_delegate->m_messages.empty());
            ASSERT_EQ(scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
            expectApart(units);
            // Skipped for a selection, where the unselected objects stay where the generator put
            // them.
            if (!selection)
                expectInsideMargin(scene.m_diagram);
            for (YXDiagramRelation* relation : schema.relations)
            {
                expectAttached(relation);
                YXDiagramObject* box = relation->obtainConnectedObject(0);
                // Goes by the table itself, not its group: a loop on an unselected table is
                // skipped even if another member of its group was selected.
                const bool laidOut = !selection || selected.count(box);
                if (box != relation->obtainConnectedObject(relation->obtainConnectorLastIndex()) || !laidOut)
                    continue;
                // A loop goes around its box's bottom-right corner, wherever the box went.
                const int d = yxTestCornerLoopSize(relation, box);
                EXPECT_TRUE(d >= 10 && d <= 30) << relation->getName() << ": " << d;
            }
            // Comes last because it moves the diagram back and forth, while the checks above need
            // the state right after the layout.
            expectExactUndoAndRedo(scene, before);
        }
    }
}

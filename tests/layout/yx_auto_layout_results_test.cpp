// What a user keeps after a layout, as a host lays diagrams out: every drawn path of a generated schema
// runs orthogonally around the tables, and a layer inside a layer stays inside it with its members.

#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/geometry/libyx_tools.h>
#include <libyx/layout/yx_auto_layout.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One generated schema to lay out. The label only goes to SCOPED_TRACE, so a failure names its
// row; the options decide the schema and the level is handed on as the last argument of
// yx_diagramAutoLayout.
struct SchemaRow
{
    std::string label;
    YXTestSchemaOptions options;
    int level = 3;
};

/// The schema laid out by the host's call: the layout that ran and the path faults.
struct LaidOut
{
    // Kinds in the order the diagram asked the factory for them, so a fallback shows as a second
    // entry after the first.
    std::vector<YXAutoLayoutKind> kinds;
    std::vector<std::string> faults;
};

// Host and scene live only inside this call. The result therefore holds kinds and texts and no
// pointers into the diagram, which is gone when the caller compares them.
LaidOut layOut(const SchemaRow& row)
{
    YXTestHost host;
    YXTestLayoutScene scene(host);
    LaidOut result;
    // The factory passes each request on unchanged and only notes its kind. It holds a reference
    // to the local result, so the diagram must not run a layout after this function has returned.
    scene.m_diagram->setAutoLayoutFactory(
        [&result](YXDiagram* d, YXAutoLayoutKind kind)
        {
            result.kinds.push_back(kind);
            return yxCreateAutoLayout(d, kind);
        });
    yxTestGenerateSchema(scene, row.options);
    // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
    // returns void. After a failure the faults are still gathered.
    EXPECT_TRUE(yx_diagramAutoLayout(scene.m_diagram, true, false, 1, row.level));
    result.faults = yxTestPathFaults(scene.m_diagram);
    return result;
}

// Sets the four options that the rows vary and leaves the others at their defaults. A caller that
// needs more, such as the dense schemas below, changes the returned value.
YXTestSchemaOptions schema(int tables, unsigned seed, bool layers, bool locks)
{
    YXTestSchemaOptions options;
    options.tables = tables;
    options.seed = seed;
    options.layers = layers;
    options.locks = locks;
    return options;
}

// Twenty rows, shared by the path test and the repeatability test, so a row added here runs in
// both. In the loops the level is also the seed, so levels 1 to 5 see five different schemas; the
// two rows of 200 tables without locks share seed 7 and differ in the level alone.
std::vector<SchemaRow> schemaRows()
{
    std::vector<SchemaRow> rows;
    for (int level = 1; level <= 5; ++level)
    {
        const std::string at = ", level " + std::to_string(level);
        rows.push_back({"50 tables" + at, schema(50, static_cast<unsigned>(level), false, false), level});
        rows.push_back({"50 tables in layers" + at, schema(50, static_cast<unsigned>(level), true, false), level});
    }
    for (int level = 1; level <= 5; ++level)
    {
        const std::string at = ", level " + std::to_string(level);
        rows.push_back({"50 tables, some locked" + at, schema(50, static_cast<unsigned>(level), false, true), level});
    }
    rows.push_back({"50 tables in layers, some locked, level 3", schema(50, 3, true, true), 3});
    rows.push_back({"200 tables, some locked, level 3", schema(200, 7, false, true), 3});
    rows.push_back({"200 tables, level 1", schema(200, 7, false, false), 1});
    rows.push_back({"200 tables, level 3", schema(200, 7, false, false), 3});
    rows.push_back({"300 tables, level 3", schema(300, 7, false, false), 3});
    return rows;
}
} // namespace

TEST(LayoutResults, RelationsAreDrawnAroundTablesWithoutSpurs)
{
    for (const SchemaRow& row : schemaRows())
    {
        SCOPED_TRACE(row.label);
        const LaidOut laidOut = layOut(row);
        // Exactly one request means that the planarization ran and nothing replaced it. With a
        // fallback the faults below would judge another layout's paths, so the test stops here.
        ASSERT_EQ(laidOut.kinds, std::vector<YXAutoLayoutKind>{YXAutoLayoutKind::Planarization});
        // Comparing with an empty list, instead of asking whether it is empty, makes gtest print
        // the faults themselves.
        EXPECT_EQ(laidOut.faults, std::vector<std::string>{});
    }
}

namespace
{
// Both rectangles are taken in the diagram's coordinates, since a member's own rectangle is
// relative to the layer that holds it. The container comes first; swapped arguments would ask the
// opposite question.
bool contains(YXDiagramObject* container, YXDiagramObject* member)
{
    return rjContainsRect(yxTestGlobalRect(container), yxTestGlobalRect(member));
}
} // namespace

TEST(LayoutResults, ANestedLayerStaysInsideItsLayerWithItsMembersAndOnThePage)
{
    struct Row
    {
        const char* label;
        // False makes the factory below answer a request for the planarization with null, which
        // sends the diagram on to the simple layout.
        bool planarization;
        bool selectInner;
    };
    const Row rows[] = {
        {"planarization", true, false},
        {"simple layout", false, false},
        {"planarization, a selection in the inner layer", true, true},
        {"simple layout, a selection in the inner layer", false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestNamedLayoutScene s;
        std::vector<YXAutoLayoutKind> kinds;
        s.scene.m_diagram->setAutoLayoutFactory(
            [&kinds, &row](YXDiagram* d, YXAutoLayoutKind kind) -> std::unique_ptr<YXAutoLayout>
            {
                kinds.push_back(kind);
                // Refusing by null is how the test forces the simple layout. The request is noted
                // first, so these rows record Planarization and then Simple.
                if (kind == YXAutoLayoutKind::Planarization && !row.planarization)
                    return nullptr;
                return yxCreateAutoLayout(d, kind);
            });
        // a, b and c become a triangle of relations in the outer layer, while n1 and n2 have no
        // relation and lie in the inner one. n1 ends at y 580 and n2 starts at 600, so nothing
        // overlaps at the start.
        s.table("a", RJRect(100, 100, 120, 80));
        s.table("b", RJRect(400, 100, 120, 80));
        s.table("c", RJRect(100, 300, 120, 80));
        s.table("n1", RJRect(700, 500, 120, 80));
        s.table("n2", RJRect(700, 500 + 100, 120, 80));
        s.relation("ab", "a", "b");
        s.relation("bc", "b", "c");
        s.relation("ca", "c", "a");
        // The inner layer has to exist before the outer one, which takes it as a member by name.
        // It spans 680 to 880 and 480 to 720, inside the outer layer's 60 to 960 and 60 to 760.
        s.layer("inner", RJRect(680, 480, 200, 240), {"n1", "n2"});
        s.layer("outer", RJRect(60, 60, 900, 700), {"a", "b", "c", "inner"});
        if (row.selectInner)
            s.select({"n1", "n2"});
        const std::string before = s.scene.m_diagram->obtainJsonString();

        ASSERT_TRUE(yx_diagramAutoLayout(s.scene.m_diagram, true, false, 1, 3));
        // The last request is the one that was served; in the simple rows the refused
        // planarization stands before it.
        EXPECT_EQ(kinds.back(), row.planarization ? YXAutoLayoutKind::Planarization : YXAutoLayoutKind::Simple);
        for (const char* member : {"a", "b", "c", "inner"})
            EXPECT_TRUE(contains(s["outer"], s[member])) << "outer does not hold " << member;
        for (const char* member : {"n1", "n2"})
            EXPECT_TRUE(contains(s["inner"], s[member])) << "inner does not hold " << member;
        // The pages hold everything that lies inside the diagram, containers with their members.
        const RJRect page = s.scene.m_diagram->getRect();
        for (const char* name : {"a", "b", "c", "n1", "n2", "inner", "outer"})
            EXPECT_TRUE(rjContainsRect(page, yxTestGlobalRect(s[name]))) << name << " is off the page";
        // Pairs of a layer and its own member are left out, because those must overlap. Tables a,
        // b and c need no check against n1 and n2: they are apart from the inner layer, and that
        // layer holds both.
        for (const auto& [first, second] : std::vector<std::pair<const char*, const char*>>{
                 {"a", "b"}, {"a", "c"}, {"b", "c"}, {"a", "inner"}, {"b", "inner"}, {"c", "inner"}, {"n1", "n2"}})
            EXPECT_FALSE(yxIsRectsOverlapping(yxTestGlobalRect(s[first]), yxTestGlobalRect(s[second])))
                << first << " overlaps " << second;
        // One step for the whole layout is what lets the single undo below restore the document,
        // nested members included.
        ASSERT_EQ(s.scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
        ASSERT_TRUE(s.scene.m_delegate->undo());
        EXPECT_EQ(s.scene.m_diagram->obtainJsonString(), before);
    }
}

namespace
{
/// How a scene is laid out besides its level: by which layout, and whether only every third table.
struct LayoutChoice
{
    bool simple = false;
    bool everyThirdSelected = false;
};

/// A schema built afresh in a host of its own and laid out; the host stays alive, so that a second
/// scene built beside it has its objects at other addresses.
struct LaidOutScene
{
    // Everything happens in the constructor, after the members below are initialised. A fatal
    // assertion is not possible in a constructor, so a failed layout is reported and the text is
    // taken all the same.
    LaidOutScene(const SchemaRow& row, LayoutChoice choice)
    {
        if (choice.simple)
            scene.m_diagram->setAutoLayoutFactory(
                [](YXDiagram* d, YXAutoLayoutKind kind) -> std::unique_ptr<YXAutoLayout>
                { return kind == YXAutoLayoutKind::Planarization ? nullptr : yxCreateAutoLayout(d, kind); });
        const YXTestSchema made = yxTestGenerateSchema(scene, row.options);
        // The flag sits in the loop condition, so without it no table is selected. With it the
        // indices are 0, 3, 6 and so on: 17 of 50 tables, 67 of 200.
        for (size_t i = 0; choice.everyThirdSelected && i < made.tables.size(); i += 3)
            scene.m_diagram->selectDiagramObject(made.tables[i], false, true, false);
        EXPECT_TRUE(yx_diagramAutoLayout(scene.m_diagram, true, false, 1, row.level));
        json = yxTestDocumentText(scene.m_diagram);
    }
    // Must stay declared before the scene, which is built from it: members are initialised in this
    // order and destroyed in the reverse one.
    YXTestHost host;
    YXTestLayoutScene scene{host};
    std::string json;
};
} // namespace

TEST(LayoutResults, TheSameSceneLaidOutTwiceGivesTheSameDocument)
{
    struct Row
    {
        SchemaRow schema;
        LayoutChoice choice;
    };
    std::vector<Row> rows;
    for (const SchemaRow& row : schemaRows())
        rows.push_back({row, {}});
    rows.push_back({{"every third of 50 tables", schema(50, 7, false, false), 3}, {false, true}});
    rows.push_back({{"every third of 200 tables", schema(200, 7, false, false), 3}, {false, true}});
    rows.push_back({{"simple layout, 200 tables in layers", schema(200, 7, true, false), 3}, {true, false}});
    rows.push_back({{"simple layout, every third of 200 tables", schema(200, 7, false, false), 3}, {true, true}});
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.schema.label);
        // Stays alive until the texts are compared, so the second scene cannot reuse the memory of
        // the first.
        auto first = std::make_unique<LaidOutScene>(row.schema, row.choice);
        // A thousand small blocks, also kept until the end of the round, change where the second
        // scene's objects land. A layout that ordered anything by pointer value would then be
        // likely to give another document.
        std::vector<std::unique_ptr<int>> spacers;
        for (int i = 0; i < 1000; ++i)
            spacers.push_back(std::make_unique<int>(i));
        const LaidOutScene second(row.schema, row.choice);
        EXPECT_EQ(first->json, second.json);
    }
}

TEST(LayoutResults, ALaidOutSelectionLiesOverNoTableLeftInPlace)
{
    struct Row
    {
        std::string label;
        int tables;
        bool planarization;
    };
    const Row rows[] = {
        {"17 of 50 tables, planarization", 50, true},
        {"67 of 200 tables, planarization", 200, true},
        {"17 of 50 tables, simple layout", 50, false},
        {"67 of 200 tables, simple layout", 200, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXTestLayoutScene scene(host);
        std::vector<YXAutoLayoutKind> kinds;
        scene.m_diagram->setAutoLayoutFactory(
            [&kinds, &row](YXDiagram* d, YXAutoLayoutKind kind) -> std::unique_ptr<YXAutoLayout>
            {
                kinds.push_back(kind);
                if (kind == YXAutoLayoutKind::Planarization && !row.planarization)
                    return nullptr;
                return yxCreateAutoLayout(d, kind);
            });
        const YXTestSchema made = yxTestGenerateSchema(scene, schema(row.tables, 7, false, false));
        // Every third table: spread over the whole schema, with relations to tables left in place.
        std::vector<YXDiagramTable*> selected;
        std::vector<YXDiagramTable*> unselected;
        // Both lists keep the order of the schema. For 50 tables this makes 17 selected and 33
        // left in place.
        for (size_t i = 0; i < made.tables.size(); ++i)
            (i % 3 == 0 ? selected : unselected).push_back(made.tables[i]);
        for (YXDiagramTable* table : selected)
            scene.m_diagram->selectDiagramObject(table, false, true, false);
        // Runs parallel to the list of unselected tables: entry u belongs to table u in the loop
        // after the layout.
        std::vector<RJRect> unselectedBefore;
        for (YXDiagramTable* table : unselected)
            unselectedBefore.push_back(yxTestGlobalRect(table));
        const std::string before = scene.m_diagram->obtainJsonString();

        ASSERT_TRUE(yx_diagramAutoLayout(scene.m_diagram, true, false, 1, 3));
        EXPECT_EQ(kinds.back(), row.planarization ? YXAutoLayoutKind::Planarization : YXAutoLayoutKind::Simple);
        // Counted over all pairs and compared once, so a bad layout gives one number instead of up
        // to 67 * 133 = 8911 messages. Pairs within the selection are not looked at.
        int overlaps = 0;
        for (size_t u = 0; u < unselected.size(); ++u)
        {
            // Global rectangles also catch a table that moved only because its container did.
            EXPECT_EQ(yxTestGlobalRect(unselected[u]), unselectedBefore[u]) << unselected[u]->getName() << " moved";
            for (YXDiagramTable* table : selected)
            {
                if (yxIsRectsOverlapping(yxTestGlobalRect(table), yxTestGlobalRect(unselected[u])))
                    ++overlaps;
            }
        }
        EXPECT_EQ(overlaps, 0);
        ASSERT_EQ(scene.m_delegate->stepNames(), std::vector<std::string>{"Auto Layout"});
        ASSERT_TRUE(scene.m_delegate->undo());
        EXPECT_EQ(scene.m_diagram->obtainJsonString(), before);
    }
}

TEST(LayoutResults, ADenseSchemaBeyondThePlanarizationsBudgetIsLaidOutByTheSimpleLayout)
{
    using Kinds = std::vector<YXAutoLayoutKind>;
    const Kinds planarization{YXAutoLayoutKind::Planarization};
    // The factory in layOut refuses nothing by itself, so here the second request comes from the
    // diagram after the planarization gave no result.
    const Kinds simple{YXAutoLayoutKind::Planarization, YXAutoLayoutKind::Simple};
    struct Row
    {
        const char* label;
        int tables;
        int relations;
        Kinds expected;
    };
    // One component each; the planarization of the dense ones would block the host for many seconds.
    const Row rows[] = {
        {"100 tables, 450 relations", 100, 450, simple},
        {"150 tables, 450 relations", 150, 450, simple},
        {"300 tables, 450 relations", 300, 450, simple},
        {"100 tables, 150 relations", 100, 150, planarization},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        SchemaRow schemaRow{row.label, schema(row.tables, 7, false, false), 3};
        // One component keeps the whole schema in a single piece of work; split into several, the
        // same numbers would make smaller graphs.
        schemaRow.options.components = 1;
        // The cast keeps the fraction: 450 / 100 gives 4.5, and 450 / 300 and 150 / 100 both give
        // 1.5. Those last two rows are equally dense yet expect different layouts, so the ratio
        // alone does not decide.
        schemaRow.options.relationsPerTable = static_cast<double>(row.relations) / row.tables;
        EXPECT_EQ(layOut(schemaRow).kinds, row.expected);
    }
}

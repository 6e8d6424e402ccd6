// The host's six model notifications: which boxes and lines re-read, and which delegate calls the host
// hears back, as one table of cases; removal with its undo.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/yx_c_interface.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Calls = std::vector<std::string>;

// A diagram showing a table (in a layer), a view, a function and a foreign key between two tables.
struct Scene
{
    YXTestHost host;
    YXTestDataProvider& model = host.m_dataProvider;
    YXDiagram* diagram = host.createDiagram();
    YXTestModelObject* table = model.addTable("s", "t");
    YXTestModelObject* referenced = model.addTable("s", "r");
    YXTestModelObject* view = model.addView("s", "v");
    YXTestModelObject* function = model.addFunction("s", "f", 1);
    YXTestModelObject* unshown = model.addTable("s", "unshown");
    YXTestForeignKey* key = model.addForeignKey("fk", table, referenced, {"r_id"}, {"id"});
    YXDiagramTable* tableBox = nullptr;
    YXDiagramLayer* layer = nullptr;
    std::unordered_set<void*> subjects;

    Scene()
    {
        std::function<void()> undo;
        std::function<void()> redo;
        diagram->addNewModelObjects({table, referenced, view, function}, RJPoint(20, 20), false, false, undo, redo,
                                    subjects);
        tableBox = dynamic_cast<YXDiagramTable*>(boxOf(table));
        layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(10, 10, 400, 400), {tableBox});
        subjects.clear();
        delegate()->m_calls.clear();
    }
    YXTestDiagramDelegate* delegate() { return host.delegateOf(diagram); }
    YXDiagramObject* boxOf(void* handle)
    {
        YXDiagramObject* found = nullptr;
        auto visit = [&found, handle](YXDiagramObject* object)
        {
            if (auto* box = dynamic_cast<YXModelObject*>(object); box && box->m_modelObject == handle)
                found = object;
        };
        for (YXDiagramObject* object : diagram->getRawChildren())
        {
            visit(object);
            object->forEachRawChildren(visit, true);
        }
        return found;
    }
    YXDiagramRelation* line() { return dynamic_cast<YXDiagramRelation*>(boxOf(key)); }
    // The delegate calls a notification answers with.
    Calls hostCalls()
    {
        Calls calls;
        for (const std::string& call : delegate()->m_calls)
            if (call == "visibilityChanged" || call == "modelObjectsChanged")
                calls.push_back(call);
        return calls;
    }
};
} // namespace

TEST(ModelNotifications, EachNotificationReReadsWhatItConcernsAndAnswersTheHost)
{
    const Calls changed{"modelObjectsChanged"};
    const Calls kindChanged{"visibilityChanged", "modelObjectsChanged"};
    struct Row
    {
        const char* label;
        std::function<void(Scene&)> notify;
        Calls calls;
        std::function<void(Scene&)> check;
    };
    const Row rows[] = {
        {"schema of a shown table", [](Scene& s)
         {
             s.table->schema = "other";
             s.diagram->modelObjectSchemaChanged({s.table});
         },
         changed, [](Scene& s) { EXPECT_EQ(s.tableBox->m_schemaName, "other"); }},
        {"schema of a handle not shown", [](Scene& s) { s.diagram->modelObjectSchemaChanged({s.unshown}); }, changed,
         {}},
        {"modelling of a view and a function", [](Scene& s)
         { s.diagram->modelObjectModelingMethodChanged({s.view, s.function}); },
         changed, {}},
        {"modelling of a table among them", [](Scene& s)
         {
             s.table->dimensional = true;
             s.table->role = 2;
             s.diagram->modelObjectModelingMethodChanged({s.view, s.table});
         },
         kindChanged, [](Scene& s) { EXPECT_TRUE(s.tableBox->m_isDimensionalModeling); }},
        {"rename of a box in a layer", [](Scene& s)
         {
             s.table->name = "renamed";
             s.diagram->modelObjectRenamed(s.table, s.subjects);
         },
         changed,
         [](Scene& s)
         {
             EXPECT_EQ(s.tableBox->getName(), "renamed");
             EXPECT_EQ(s.subjects, (std::unordered_set<void*>{static_cast<YXDiagramObject*>(s.layer)}));
         }},
        {"rename of a handle not shown", [](Scene& s) { s.diagram->modelObjectRenamed(s.unshown, s.subjects); }, {},
         [](Scene& s) { EXPECT_TRUE(s.subjects.empty()); }},
        {"table replaced, neither modelled dimensionally nor as Data Vault", [](Scene& s)
         { s.diagram->modelObjectReplaced({{s.table, s.unshown}}); },
         changed,
         [](Scene& s)
         {
             EXPECT_FALSE(yx_diagramIsUsingModelObject(s.diagram, s.table));
             EXPECT_TRUE(yx_diagramIsUsingModelObject(s.diagram, s.unshown));
             EXPECT_EQ(s.tableBox->m_modelObject, static_cast<void*>(s.unshown));
         }},
        {"table and view replaced by objects of other names and schemas", [](Scene& s)
         {
             s.diagram->modelObjectReplaced(
                 {{s.table, s.model.addTable("s2", "t_v2")}, {s.view, s.model.addView("s3", "v_v2")}});
         },
         changed,
         [](Scene& s)
         {
             EXPECT_EQ(s.tableBox->getName(), "t_v2");
             EXPECT_EQ(s.tableBox->m_schemaName, "s2");
             YXDiagramView* view = nullptr;
             for (YXDiagramObject* object : s.diagram->getRawChildren())
                 if (auto* box = dynamic_cast<YXDiagramView*>(object))
                     view = box;
             ASSERT_TRUE(view);
             EXPECT_EQ(view->getName(), "v_v2");
             EXPECT_EQ(view->m_schemaName, "s3");
         }},
        {"table replaced by one modelled as Data Vault", [](Scene& s)
         {
             s.unshown->dataVault = true;
             s.diagram->modelObjectReplaced({{s.table, s.unshown}});
         },
         kindChanged, {}},
        {"function replaced by a procedure", [](Scene& s)
         { s.diagram->modelObjectReplaced({{s.function, s.model.addFunction("s", "p", 0)}}); },
         kindChanged, {}},
        {"function replaced by another function", [](Scene& s)
         { s.diagram->modelObjectReplaced({{s.function, s.model.addFunction("s", "g", 1)}}); },
         changed, {}},
        {"replaced handle not shown, nothing to refresh", [](Scene& s)
         { s.diagram->modelObjectReplaced({{s.unshown, s.unshown}}); },
         {}, {}},
        {"replaced handle not shown, a shown table to refresh", [](Scene& s)
         {
             s.model.addField(s.table, "added", "int");
             s.model.m_documentsToRefresh[s.unshown] = {s.table, s.view};
             s.diagram->modelObjectReplaced({{s.unshown, s.unshown}});
         },
         changed, [](Scene& s) { EXPECT_EQ(s.tableBox->getFields().size(), 1u); }},
        {"empty replacement list", [](Scene& s) { s.diagram->modelObjectReplaced({}); }, {}, {}},
        {"cardinality of a foreign key", [](Scene& s)
         {
             s.key->referencedCardinality = 5;
             s.diagram->modelRelationCardinalityChanged({s.key});
         },
         {}, [](Scene& s) { EXPECT_EQ(s.line()->m_referencedCardinality, 5); }},
        {"cardinality asked for a table", [](Scene& s)
         {
             s.key->referencedCardinality = 5;
             s.diagram->modelRelationCardinalityChanged({s.table});
         },
         {}, [](Scene& s) { EXPECT_NE(s.line()->m_referencedCardinality, 5); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Scene scene;
        row.notify(scene);
        EXPECT_EQ(scene.hostCalls(), row.calls);
        if (row.check)
            row.check(scene);
    }
}

TEST(ModelNotifications, ARemovedModelObjectTakesItsLinesAndUndoBringsThemBack)
{
    Scene s;
    YXDiagramRelation* line = s.line();
    ASSERT_TRUE(line);
    std::function<void()> undo;
    std::function<void()> redo;
    int unshown = 0;
    s.diagram->modelObjectRemoved({&unshown, s.referenced}, undo, redo, s.subjects);
    EXPECT_EQ(s.hostCalls(), Calls{"modelObjectsChanged"});
    EXPECT_FALSE(s.diagram->isObjectOnDiagram(line));
    EXPECT_FALSE(s.diagram->isUsingModelObject(s.referenced));
    EXPECT_FALSE(s.diagram->isUsingModelObject(s.key));
    // Nothing was handed to the host for deletion.
    EXPECT_EQ(s.delegate()->callCount("removeModelObjects"), 0);
    EXPECT_EQ(s.delegate()->callCount("removeForeignKeys"), 0);
    ASSERT_TRUE(undo && redo);
    undo();
    EXPECT_EQ(s.hostCalls(), (Calls{"modelObjectsChanged", "modelObjectsChanged"}));
    EXPECT_TRUE(s.diagram->isObjectOnDiagram(line));
    EXPECT_TRUE(s.diagram->isUsingModelObject(s.referenced));
    EXPECT_EQ(line->m_referencedModelObject, s.boxOf(s.referenced));
    redo();
    EXPECT_FALSE(s.diagram->isObjectOnDiagram(line));

    // Handles the diagram does not show leave the caller's closures alone.
    std::function<void()> untouched;
    std::function<void()> alsoUntouched;
    s.diagram->modelObjectRemoved({&unshown}, untouched, alsoUntouched, s.subjects);
    EXPECT_FALSE(untouched);
}

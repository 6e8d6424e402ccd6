// Placed model objects and the automatic layout: a placement lays its boxes and what they connect to
// out with the diagram's spacing and level inside its own undo; an import into an empty diagram lays
// the whole diagram out outside it. The layout is the test host's scripted one.

#include "yx_model_diagram_fixture.h"
#include "yx_test_scripted_layout.h"

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/model/yx_diagram_table.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Kind = YXAutoLayoutKind;

class ModelObjectsLayoutTest : public YXModelDiagramTest
{
protected:
    ModelObjectsLayoutTest() { m_diagram->setAutoLayoutFactory(m_layouts.factory()); }
    YXDiagramObject* boxOf(void* handle)
    {
        for (YXDiagramObject* object : m_diagram->getRawChildren())
            if (auto* box = dynamic_cast<YXDiagramModelObject*>(object); box && box->m_modelObject == handle)
                return box;
        return nullptr;
    }
    YXTestScriptedLayouts m_layouts;
};
} // namespace

TEST_F(ModelObjectsLayoutTest, APlacementLaysOutItsBoxesWithTheDiagramsSpacingAndLevelInsideItsStep)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    YXTestModelObject* unrelated = m_model.addTable("s", "unrelated");
    m_model.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
    YXDiagramObject* shown = yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(500, 300, 200, 200));
    yxTestAddModelBox<YXDiagramTable>(m_diagram, unrelated, RJRect(20, 300, 200, 200));

    // An earlier layout through the C entry keeps its spacing and level on the diagram.
    std::function<void()> undo, redo;
    std::unordered_set<void*> subjects;
    m_layouts.m_scripts[Kind::Simple] = {};
    YXDiagramAutoLayoutSetting earlier;
    earlier.spacing = 4;
    earlier.level = 5;
    ASSERT_TRUE(m_diagram->autoLayoutObjects(earlier, true, false, undo, redo, subjects));

    m_model.queueNewModelObject(orders);
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    // The scripted layout moves the placed box, which exists once the layout is made.
    const RJRect laidOut(300, 60, 200, 200);
    YXDiagram::AutoLayoutFactory scripted = m_layouts.factory();
    m_diagram->setAutoLayoutFactory(
        [this, scripted, orders, laidOut](YXDiagram* diagram, Kind kind)
        {
            m_layouts.m_scripts[Kind::Simple].moves = {{boxOf(orders), laidOut}};
            return scripted(diagram, kind);
        });
    m_diagram->addNewModelObjectsWithOrigin(RJPoint(40, 40));
    YXDiagramObject* box = boxOf(orders);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getRect(), laidOut);
    ASSERT_FALSE(m_layouts.m_runs.empty());
    const YXTestLayoutRun& run = m_layouts.m_runs.back();
    EXPECT_EQ(run.spacing, 4);
    EXPECT_EQ(run.level, 5);
    EXPECT_TRUE(run.objectsSelected);
    EXPECT_TRUE(run.resizeDiagram);
    EXPECT_TRUE(run.resetObjectSizes);
    // What the layout worked on: the placed box and what it is connected to, not the rest.
    const std::set<YXDiagramObject*>& selected = m_diagram->getSelectedObjects();
    EXPECT_TRUE(selected.count(box));
    ASSERT_EQ(relations().size(), 1u);
    EXPECT_TRUE(selected.count(relations()[0]));
    EXPECT_FALSE(selected.count(shown));
    ASSERT_EQ(delegate()->stepNames(), Names{"Add model objects"});

    // Undo takes the layout back before the box leaves; redo lays it out again.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(boxOf(orders), nullptr);
    EXPECT_TRUE(relations().empty());
    EXPECT_EQ(box->getRect().getOrigin(), RJPoint(40, 40));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(boxOf(orders), box);
    EXPECT_EQ(box->getRect(), laidOut);
    EXPECT_EQ(relations().size(), 1u);
}

TEST_F(ModelObjectsLayoutTest, AnImportIntoAnEmptyDiagramLaysTheWholeDiagramOutOutsideTheUndo)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    m_layouts.m_scripts[Kind::Simple] = {};
    struct Row
    {
        const char* label;
        bool layoutImported;
        bool layoutWhenNotEmpty;
        bool wholeDiagram;
        bool nothingSelected;
    };
    const Row rows[] = {
        {"both flags off", false, false, true, false},
        {"layout when not empty", false, true, true, true},
        {"layout imported", true, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagram* diagram = m_host.createDiagram();
        diagram->setAutoLayoutFactory(m_layouts.factory());
        m_layouts.m_runs.clear();
        std::function<void()> undo, redo;
        std::unordered_set<void*> subjects;
        diagram->importModelObjects({a, b}, row.layoutImported, row.layoutWhenNotEmpty, undo, redo, subjects);
        ASSERT_EQ(m_layouts.m_runs.size(), 1u);
        EXPECT_EQ(m_layouts.m_runs[0].objectsSelected, !row.wholeDiagram);
        EXPECT_EQ(diagram->getSelectedObjects().empty(), row.nothingSelected || row.wholeDiagram);
        EXPECT_TRUE(m_host.delegateOf(diagram)->m_steps.empty());
        ASSERT_TRUE(undo && redo);
        undo();
        EXPECT_TRUE(diagram->getRawChildren().empty());
        m_host.freeDiagram(diagram);
    }
}

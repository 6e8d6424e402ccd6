#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/model/yx_diagram_table.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Three selected boxes, unevenly spaced, well inside the content area.
void selectThreeBoxes(YXTestHost&, YXDiagram* diagram)
{
    const int ys[] = {100, 103, 140};
    std::vector<YXDiagramObject*> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(yxTestAddObject(diagram, "box" + std::to_string(i), RJRect(100 + 45 * i, ys[i], 20, 20)));
    diagram->selectDiagramObjects(boxes, true, true);
}

void selectTableOfTheModel(YXTestHost& host, YXDiagram* diagram)
{
    YXTestModelObject* model = host.m_dataProvider.addTable("s", "orders");
    yxTestAddObject(diagram, "other", RJRect(300, 40, 20, 20));
    YXDiagramTable* table = yxTestAddTable(diagram, "orders", RJRect(40, 40, 80, 60), model);
    diagram->selectDiagramObjects({table}, true, true);
}
} // namespace

TEST(DiagramCommands, EachCommandIsOneNamedStepWhoseUndoAndRedoRestoreTheDiagramExactly)
{
    struct Row
    {
        const char* name;
        std::function<void(YXTestHost&, YXDiagram*)> prepare;
        std::function<void(YXDiagram*)> command;
    };
    const Row rows[] = {
        {"Remove Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram) { diagram->removeSelectedObjectsFromDiagramOnly(); }},
        {"Remove Selected Objects", selectThreeBoxes, [](YXDiagram* diagram) { diagram->cutSelectedObjects(); }},
        {"Remove selected objects from diagram and model", selectTableOfTheModel,
         [](YXDiagram* diagram) { diagram->removeSelectedObjectsFromDiagramAndModel(); }},
        {"Align Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram) { diagram->alignSelectedObjects(yxObtainAlignmentItems()[4].origin); }},
        {"Distribute Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             const YXDistributionItem& vertical = yxObtainDistributionItems()[1];
             diagram->distributeSelectedObjects(vertical.coordinate, vertical.extent, vertical.replace);
         }},
        {"Add Diagram Object", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             auto* object = new YXDiagramObject(YXDiagramObjectType::Ellipse);
             object->setRect(RJRect(400, 300, 30, 30));
             diagram->setupDiagramObject(object, true);
             diagram->addDiagramObject(object, true, true);
             diagram->registerUndoForAddDiagramObject(object);
         }},
        {"Object Action", [](YXTestHost&, YXDiagram*) {},
         [](YXDiagram* diagram)
         { diagram->setPropertyValueInt(YXProperty::DiagramPaperType, int(YXDiagramPaperType::B4), true, false); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        row.prepare(host, diagram);
        const std::string before = diagram->obtainJsonString();
        row.command(diagram);
        ASSERT_EQ(delegate->stepNames(), std::vector<std::string>{row.name});
        EXPECT_TRUE(delegate->m_steps.back().subjects.count(diagram) != 0);
        const std::string after = diagram->obtainJsonString();
        EXPECT_NE(after, before);
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), after);
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), before);
    }
}

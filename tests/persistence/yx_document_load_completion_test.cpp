// A saved document loaded back and completed in the host's order: the boxes bind to the host's model
// objects again, the relation line to its foreign key and its boxes, and the plain line to the objects
// it was attached to.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
template <class T> std::vector<T*> objectsOf(YXDiagram* diagram)
{
    std::vector<T*> found;
    for (YXDiagramObject* object : diagram->getRawChildren())
        if (auto* typed = dynamic_cast<T*>(object))
            found.push_back(typed);
    return found;
}
} // namespace

TEST(YXDocumentLoadCompletion, ALoadedDiagramBindsItsBoxesAndLinesAgain)
{
    YXPersistenceHost host(false);
    YXTestDataProvider& model = host.m_dataProvider;
    YXTestModelObject* orders = model.addTable("s", "orders");
    YXTestModelObject* customers = model.addTable("s", "customers");
    YXTestForeignKey* key = model.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
    YXDiagram* diagram = host.createDiagram("d1");
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    diagram->addNewModelObjects({orders, customers}, RJPoint(40, 40), false, false, undo, redo, subjects);
    YXDiagramObject* note = yxTestAddObject(diagram, "note", RJRect(600, 400, 60, 40));
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(0, 0, 700, 500));
    line->assignVertices({RJPoint(100, 100), RJPoint(610, 410)}, false);
    diagram->connectConnectorToSourceAndTarget(line, objectsOf<YXDiagramTable>(diagram)[0], note);
    host.m_workspace->setObjectUUID("workspace-uuid");
    const std::string text = host.save({diagram});

    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(host.load(text, loaded));
    YXDiagram* copy = loaded[0];
    host.registerLoadedDiagram(copy);
    copy->onLoadCompleted(false);

    const std::vector<YXDiagramTable*> boxes = objectsOf<YXDiagramTable>(copy);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->m_modelObject, static_cast<void*>(orders));
    EXPECT_EQ(boxes[1]->m_modelObject, static_cast<void*>(customers));
    EXPECT_EQ(boxes[0]->getUnknownObject(), nullptr);
    const std::vector<YXDiagramRelation*> relations = objectsOf<YXDiagramRelation>(copy);
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0]->m_modelObject, static_cast<void*>(key));
    EXPECT_EQ(relations[0]->m_referencingModelObject, boxes[0]);
    EXPECT_EQ(relations[0]->m_referencedModelObject, boxes[1]);
    EXPECT_TRUE(copy->isUsingModelObject(orders));
    EXPECT_TRUE(copy->isUsingModelObject(key));
    YXDiagramLine* copiedLine = nullptr;
    for (YXDiagramLine* candidate : objectsOf<YXDiagramLine>(copy))
        if (candidate->getName() == "line")
            copiedLine = candidate;
    ASSERT_TRUE(copiedLine);
    EXPECT_EQ(copiedLine->obtainConnectedObject(0), boxes[0]);
    EXPECT_EQ(copiedLine->obtainConnectedObject(copiedLine->obtainConnectorLastIndex())->getName(), "note");
    // Completion registers no step.
    EXPECT_TRUE(host.delegateOf(copy) == nullptr || host.delegateOf(copy)->m_steps.empty());
}

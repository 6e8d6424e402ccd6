// A saved document loaded back and completed in the host's order: the boxes bind to the host's model
// objects again, the relation line to its foreign key and its boxes, and the plain line to the objects
// it was attached to.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Keeps the order of the diagram's children, which lets the tests pick a box by index.
// dynamic_cast also accepts classes derived from T, so asking for a base type can return more than
// plain objects of that type.
template <class T> std::vector<T*> objectsOf(YXDiagram* diagram)
{
    std::vector<T*> found;
    for (YXDiagramObject* object : diagram->getRawChildren())
        if (auto* typed = dynamic_cast<T*>(object))
            found.push_back(typed);
    return found;
}

// The layer record of the one-layer fixture with the layer's rectangle moved.
std::string layerDocumentAt(int x, int y)
{
    BLJson document(yxTestReadFixture("layer.json"));
    // Root 0 is the workspace record and root 1 the first diagram. The first DiagramObjects entry
    // is the layer's; its X and Y alone change, so the size and the member's own data stay as in
    // the fixture.
    IBLJsonValue* rect = yxTestRoot(document, 1)
                             ->findMember("17.0.0000")
                             ->findMember("DiagramObjects")
                             ->getElement(0)
                             ->findMember("Rect");
    rect->findMember("X")->setInt(x);
    rect->findMember("Y")->setInt(y);
    return document.toString();
}

// Returns nullptr unless the diagram has exactly one direct child and that child is a layer. A
// member left beside its layer instead of in it makes two children, so the caller's assertion
// fails.
YXDiagramLayer* onlyLayer(YXDiagram* diagram)
{
    if (diagram->getRawChildren().size() != 1)
        return nullptr;
    return dynamic_cast<YXDiagramLayer*>(diagram->getRawChildren()[0]);
}
} // namespace

// A layer a file placed outside the diagram is brought inside as it loads, by every reader: beyond the
// right or bottom edge the pages grow, above or left of the diagram it moves in with its members (which
// then lie inside the content).
// A size write then keeps the members covered instead of stopping on the constraints' invariant.
TEST(YXDocumentLoadCompletion, ALayerLoadedOutsideTheDiagramIsBroughtInside)
{
    // One way of loading, with the places expected afterwards. Leaving out the padding takes 10
    // off a coordinate: a layer at 5000 in the document is expected at 4990, and one pulled in to
    // the left edge at -10, where its member, 10 further in, lands on 0.
    struct Row
    {
        const char* label;
        std::function<YXDiagram*(YXPersistenceHost&)> load;
        RJRect layer;   // without padding, after the load
        RJPoint member; // the member's place without padding
        RJSize pages;
    };
    const Row rows[] = {
        {"document beyond the bottom right",
         [](YXPersistenceHost& host) -> YXDiagram*
         {
             std::vector<YXDiagram*> loaded;
             // A failed load is reported as nullptr, and the ASSERT_NE in the loop stops the test.
             // Having two kinds of return value is why the lambda spells out its return type.
             if (!host.load(layerDocumentAt(5000, 5000), loaded) || loaded.size() != 1)
                 return nullptr;
             // The diagram is registered with the host before it is completed, the same order the
             // golden document tests use after a load.
             host.registerLoadedDiagram(loaded[0]);
             loaded[0]->onLoadCompleted(false);
             return loaded[0];
         },
         RJRect(4990, 4990, 300, 200), RJPoint(5000, 5000), RJSize(7, 9)},
        {"document above the top left",
         [](YXPersistenceHost& host) -> YXDiagram*
         {
             std::vector<YXDiagram*> loaded;
             if (!host.load(layerDocumentAt(-1000, 20), loaded) || loaded.size() != 1)
                 return nullptr;
             host.registerLoadedDiagram(loaded[0]);
             loaded[0]->onLoadCompleted(false);
             return loaded[0];
         },
         RJRect(-10, 10, 300, 200), RJPoint(0, 20), RJSize(1, 1)},
        {"older file",
         [](YXPersistenceHost& host)
         {
             YXDiagram* diagram = host.createDiagram("d1");
             // Nothing in this text names the shape as a member of the layer. Its rectangle, -990
             // to -940 across, lies within the layer's -1000 to -700, and the checks below expect
             // to find it among the layer's members.
             BLJson json(
                 R"({"layers": [{"name": "layer", "x": -1000, "y": -1000, "width": 300, "height": 200}],
                             "shapes": [{"type": "rectangle", "name": "r", "x": -990, "y": -990,
                                         "width": 50, "height": 40}]})");
             diagram->loadOldModelFileFromJson(&json);
             return diagram;
         },
         RJRect(-10, -10, 300, 200), RJPoint(0, 0), RJSize(1, 1)},
        {"member-wise JSON",
         [](YXPersistenceHost& host)
         {
             YXDiagram* source = host.createDiagram("d0");
             YXDiagramObject* member = yxTestAddObject(source, "r", RJRect(20, 20, 50, 40));
             YXDiagramLayer* layer =
                 yxTestAddContainer<YXDiagramLayer>(source, "layer", RJRect(10, 10, 300, 200), {member});
             // Moved only once the member has joined, so the JSON made below describes a layer
             // that is already outside: too far left and below the first page.
             layer->setRect(RJRect(-2000, 3000, 300, 200));
             YXDiagram* diagram = host.createDiagram("d1");
             YXJsonObjectFactory factory;
             // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
             // has to return a diagram.
             EXPECT_TRUE(diagram->loadJsonString(source->obtainJsonString(), &factory));
             return diagram;
         },
         RJRect(-10, 2990, 300, 200), RJPoint(0, 3000), RJSize(1, 6)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Each row gets its own host, so no objects carry over and two rows can both create a
        // diagram "d1".
        YXPersistenceHost host(false);
        YXDiagram* diagram = row.load(host);
        ASSERT_NE(diagram, nullptr);
        YXDiagramLayer* layer = onlyLayer(diagram);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getGlobalRect(true), row.layer);
        ASSERT_EQ(layer->getMembers().size(), 1u);
        EXPECT_EQ(layer->getMembers()[0]->getGlobalRect(true).getOrigin(), row.member);
        EXPECT_EQ(diagram->getPagesSize(), row.pages);

        // 20 is less than the width of the member, which is 50 in the older file and member-wise
        // rows, so the layer cannot take the requested size as it is.
        layer->setPropertyValueInt(YXProperty::ObjectSizeWidth, 20, true, false);
        const RJRect resized = layer->getGlobalRect(false);
        // Too narrow for its member: the layer stays wide enough to cover it.
        EXPECT_GE(resized.width, layer->getMembers()[0]->getRect().width);
        EXPECT_TRUE(rjContainsRect(diagram->getContentRect(), resized));
    }
}

// Saving and loading share one host, whose provider still holds the same tables and key. That is
// why the loaded objects can be compared with them by pointer.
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
    // Only the two tables are passed, yet one relation is expected in the copy. This call has to
    // add it from the foreign key, so the key must be in the model beforehand.
    diagram->addNewModelObjects({orders, customers}, RJPoint(40, 40), false, false, undo, redo, subjects);
    YXDiagramObject* note = yxTestAddObject(diagram, "note", RJRect(600, 400, 60, 40));
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(0, 0, 700, 500));
    // The last point, (610, 410), falls inside the note, which spans 600 to 660 across and 400 to
    // 440 down.
    line->assignVertices({RJPoint(100, 100), RJPoint(610, 410)}, false);
    diagram->connectConnectorToSourceAndTarget(line, objectsOf<YXDiagramTable>(diagram)[0], note);
    host.m_workspace->setObjectUUID("workspace-uuid");
    const std::string text = host.save({diagram});

    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(host.load(text, loaded));
    YXDiagram* copy = loaded[0];
    host.registerLoadedDiagram(copy);
    copy->onLoadCompleted(false);

    // The indexes below rely on the children keeping their order through the save and load: orders
    // was passed first, so its box is expected first.
    const std::vector<YXDiagramTable*> boxes = objectsOf<YXDiagramTable>(copy);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->m_modelObject, static_cast<void*>(orders));
    EXPECT_EQ(boxes[1]->m_modelObject, static_cast<void*>(customers));
    EXPECT_EQ(boxes[0]->getUnknownObject(), nullptr);
    const std::vector<YXDiagramRelation*> relations = objectsOf<YXDiagramRelation>(copy);
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0]->m_modelObject, static_cast<void*>(key));
    // The ends follow the key's direction: orders holds customer_id and is the referencing side,
    // customers is the referenced one.
    EXPECT_EQ(relations[0]->m_referencingModelObject, boxes[0]);
    EXPECT_EQ(relations[0]->m_referencedModelObject, boxes[1]);
    EXPECT_TRUE(copy->isUsingModelObject(orders));
    // The key has no box of its own; it counts as used through the relation.
    EXPECT_TRUE(copy->isUsingModelObject(key));
    YXDiagramLine* copiedLine = nullptr;
    // Searched by name, since the list may also hold objects of classes derived from the plain
    // line.
    for (YXDiagramLine* candidate : objectsOf<YXDiagramLine>(copy))
        if (candidate->getName() == "line")
            copiedLine = candidate;
    ASSERT_TRUE(copiedLine);
    EXPECT_EQ(copiedLine->obtainConnectedObject(0), boxes[0]);
    // Compared by name because the copy has its own note object, so the pointer to the original
    // note would not match.
    EXPECT_EQ(copiedLine->obtainConnectedObject(copiedLine->obtainConnectorLastIndex())->getName(), "note");
    // Completion registers no step.
    EXPECT_TRUE(host.delegateOf(copy) == nullptr || host.delegateOf(copy)->m_steps.empty());
}

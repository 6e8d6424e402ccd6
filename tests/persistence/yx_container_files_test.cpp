// Layers and groups in the forward-compatible document: their blocks and their members.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <bh/bh_json.h>

#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>

#include <gtest/gtest.h>

namespace
{
// The tree is layer > [label, outer > [inner > [table], note]]. It is built from the inside out,
// because a container is given its members when it is added; at the end the layer is the only
// object directly on the diagram.
struct Nested
{
    // Must stay declared before diagram, whose initializer calls it: members are initialised in
    // declaration order.
    YXPersistenceHost host{false};
    YXDiagram* diagram = host.createDiagram("d1");
    YXDiagramLayer* layer = nullptr;

    Nested()
    {
        YXTestModelObject* model = host.m_dataProvider.addTable("public", "orders");
        model->uuid = "orders-uuid";
        auto* table = yxTestAddModelBox<YXDiagramTable>(diagram, model, RJRect(120, 120, 200, 200));
        auto* inner = yxTestAddContainer<YXDiagramGroup>(diagram, "inner", RJRect(110, 110, 220, 220), {table});
        auto* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(350, 120, 150, 150));
        auto* outer = yxTestAddContainer<YXDiagramGroup>(diagram, "outer", RJRect(100, 100, 420, 240), {inner, note});
        auto* label = yxTestAdopt(diagram, new YXDiagramLabel(), "label", RJRect(60, 400, 200, 25));
        layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(0, 0, 700, 600), {label, outer});
        // A new layer has its title at TopLeft, so a load that lost the stored position cannot
        // pass by chance.
        layer->setTitlePosition(YXPosition::BottomCenter);
        layer->setColor(RJColor(10, 200, 30));
    }
};

// Gives a record directly below the first diagram, root 0 being the workspace. The pointer leads
// into the document, so an edit made through it appears in the next toString().
IBLJsonValue* childRecord(BLJson& document, size_t index)
{
    return yxTestRoot(document, 1)->findMember("Children")->getElement(index);
}
} // namespace

TEST(YXContainerFiles, ALayerHoldingNestedGroupsRoundTrips)
{
    Nested fixture;
    BLJson document(fixture.host.save({fixture.diagram}));
    // Only the layer sits directly below the diagram; the other records are nested inside it at
    // the depth of their container.
    ASSERT_EQ(yxTestRoot(document, 1)->findMember("Children")->getSize(), 1u);
    IBLJsonValue* layer = childRecord(document, 0);
    EXPECT_EQ(layer->getString("TypeID", ""), "YXDiagramLayer");
    IBLJsonValue* block = layer->findMember("17.0.0000");
    EXPECT_EQ(block->getString("TitlePosition", ""), "BottomCenter");
    // The colour was given as three components, yet the stored form carries the alpha as well.
    EXPECT_EQ(block->findMember("Color")->toString(), R"({"R":10,"G":200,"B":30,"A":1.0})");
    const IBLJsonValue* members = layer->findMember("Children");
    ASSERT_EQ(members->getSize(), 2u);
    EXPECT_EQ(members->getElement(0)->getString("TypeID", ""), "YXDiagramLabel");
    EXPECT_EQ(members->getElement(1)->getString("TypeID", ""), "YXDiagramGroup");
    const IBLJsonValue* outer = members->getElement(1);
    EXPECT_EQ(outer->findMember("17.0.0000")->findMember("DiagramObjects")->getSize(), 2u);
    EXPECT_EQ(outer->findMember("Children")->getElement(0)->getString("TypeID", ""), "YXDiagramGroup");
    // The TypeID stored for a table is not its class name, so a document cannot be read by looking
    // for "YXDiagramTable".
    EXPECT_EQ(outer->findMember("Children")->getElement(0)->findMember("Children")->getElement(0)->getString("TypeID", ""),
              "YXDiagramModelObject_Table");

    // A separate host knows none of the saved objects, so what is found below comes from the text
    // alone.
    YXPersistenceHost other(false);
    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(other.load(document.toString(), loaded, &error)) << error;
    std::vector<YXDiagramObject*> top = yxTestObjectsBottomUp(loaded[0]);
    ASSERT_EQ(top.size(), 1u);
    auto* loadedLayer = dynamic_cast<YXDiagramLayer*>(top[0]);
    ASSERT_NE(loadedLayer, nullptr);
    EXPECT_EQ(loadedLayer->getTitlePosition(), YXPosition::BottomCenter);
    std::vector<YXDiagramObject*> layerMembers;
    // Members come back in the order they were given to the container: label at 0, outer group at
    // 1.
    loadedLayer->forEachRawChildren([&](YXDiagramObject* m) { layerMembers.push_back(m); }, false);
    ASSERT_EQ(layerMembers.size(), 2u);
    auto* loadedOuter = dynamic_cast<YXDiagramGroup*>(layerMembers[1]);
    ASSERT_NE(loadedOuter, nullptr);
    std::vector<YXDiagramObject*> outerMembers;
    loadedOuter->forEachRawChildren([&](YXDiagramObject* m) { outerMembers.push_back(m); }, false);
    ASSERT_EQ(outerMembers.size(), 2u);
    auto* loadedInner = dynamic_cast<YXDiagramGroup*>(outerMembers[0]);
    ASSERT_NE(loadedInner, nullptr) << "a nested group loads as a group";
    EXPECT_EQ(loadedInner->getName(), "inner");

    BLJson again(other.save(loaded));
    // Comparing the diagram's record as text covers nested blocks, member order and UUIDs at once.
    EXPECT_EQ(yxTestRoot(again, 1)->toString(), yxTestRoot(document, 1)->toString());
}

// A member being drawn, or one the delegate refuses, has neither a reference nor a record, in a layer as
// in a group; the references, the meta's child UUIDs and the records that remain name the same members in
// the same order.
TEST(YXContainerFiles, MembersLeftOutOfASaveAreMissingFromReferencesAndRecordsAlike)
{
    struct Row
    {
        const char* label;
        bool layer;
    };
    for (const Row& row : {Row{"layer", true}, Row{"group", false}})
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost host(false);
        YXDiagram* diagram = host.createDiagram("d1");
        std::vector<YXDiagramObject*> members;
        // The boxes start at x = 10, 70, 130 and 190 and are 50 wide, so the last ends at 240,
        // inside the container's 400.
        for (const char* name : {"first", "drawn", "refused", "last"})
            members.push_back(
                yxTestAddObject(diagram, name, RJRect(10 + 60 * int(members.size()), 10, 50, 40)));
        const RJRect bounds(0, 0, 400, 100);
        if (row.layer)
            yxTestAddContainer<YXDiagramLayer>(diagram, "container", bounds, members);
        else
            yxTestAddContainer<YXDiagramGroup>(diagram, "container", bounds, members);
        // Both exclusions are set after the container has taken all four members, so it is the
        // save that must leave them out.
        members[1]->updateIsCreating(true);
        host.m_workspaceDelegate.m_refusedObjects.insert(members[2]);

        BLJson document(host.save({diagram}));
        IBLJsonValue* container = childRecord(document, 0);
        const IBLJsonValue* references = container->findMember("17.0.0000")->findMember("DiagramObjects");
        const IBLJsonValue* childUUIDs = container->findMember("Meta")->findMember("ChildObjectUUIDs");
        const IBLJsonValue* records = container->findMember("Children");
        ASSERT_EQ(references->getSize(), 2u);
        ASSERT_EQ(childUUIDs->getSize(), 2u);
        ASSERT_EQ(records->getSize(), 2u);
        // Members 1 and 2 drop out, so entry 1 of each saved list belongs to members[3]; the index
        // into the document is no longer the index into members.
        const std::vector<YXDiagramObject*> saved = {members[0], members[3]};
        for (size_t i = 0; i < saved.size(); ++i)
        {
            const std::string& uuid = saved[i]->getObjectUUID();
            EXPECT_EQ(references->getElement(i)->getString("Name", ""), saved[i]->getName());
            EXPECT_EQ(references->getElement(i)->getString("RefUUID", ""), uuid);
            EXPECT_EQ(childUUIDs->getElement(i)->asString(), uuid);
            EXPECT_EQ(records->getElement(i)->getString("UUID", ""), uuid);
            EXPECT_EQ(records->getElement(i)->getString("TypeID", ""), "YXDiagramShape_Rectangle");
        }
    }
}

TEST(YXContainerFiles, StoredLayerValuesReadAsTheLayerKeepsThem)
{
    // edit changes the layer's record between save and load; check then looks at the layer the
    // second host made from it.
    struct Row
    {
        const char* label;
        std::function<void(IBLJsonValue* layerRecord)> edit;
        std::function<void(YXDiagramLayer*)> check;
    };
    // The unedited row pins BottomCenter to the number 7, so reordering the enumeration fails
    // here. The two refused names must both end at TopLeft, not at the fixture's BottomCenter.
    const Row rows[] = {
        {"band position read back", [](IBLJsonValue*) {},
         [](YXDiagramLayer* l) { EXPECT_EQ(static_cast<int>(l->getTitlePosition()), 7); }},
        {"unknown name keeps the new layer's", [](IBLJsonValue* r)
         { r->findMember("17.0.0000")->obtainMember("TitlePosition")->setString("Middle"); },
         [](YXDiagramLayer* l) { EXPECT_EQ(l->getTitlePosition(), YXPosition::TopLeft); }},
        {"a centre-row name is refused", [](IBLJsonValue* r)
         { r->findMember("17.0.0000")->obtainMember("TitlePosition")->setString("Center"); },
         [](YXDiagramLayer* l) { EXPECT_EQ(l->getTitlePosition(), YXPosition::TopLeft); }},
        {"a layer inside a layer stays an Unknown item",
         [](IBLJsonValue* r)
         {
             // The label's record and entry become a layer's.
             r->findMember("Children")->getElement(0)->obtainMember("TypeID")->setString("YXDiagramLayer");
         },
         [](YXDiagramLayer* l)
         {
             std::vector<YXDiagramObject*> members;
             l->forEachRawChildren([&](YXDiagramObject* m) { members.push_back(m); }, false);
             // In a lambda an ASSERT leaves only the lambda, so the loop still goes on to the save
             // below.
             ASSERT_EQ(members.size(), 2u);
             // The placeholder stands in the label's old place and takes its name from the
             // reference entry, not from the changed record.
             auto* placeholder = dynamic_cast<YXDiagramUnknownObject*>(members[0]);
             ASSERT_NE(placeholder, nullptr);
             EXPECT_EQ(placeholder->getTitle(), "Unknown item");
             EXPECT_EQ(placeholder->getName(), "label");
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Nested fixture;
        BLJson document(fixture.host.save({fixture.diagram}));
        row.edit(childRecord(document, 0));
        YXPersistenceHost other(false);
        std::vector<YXDiagram*> loaded;
        std::string error;
        // A value the layer cannot keep does not refuse the document: the load succeeds and the
        // layer falls back.
        ASSERT_TRUE(other.load(document.toString(), loaded, &error)) << error;
        auto* layer = dynamic_cast<YXDiagramLayer*>(yxTestObjectsBottomUp(loaded[0]).at(0));
        ASSERT_NE(layer, nullptr);
        row.check(layer);
        // The text is not compared; this runs the save over fallback values and the placeholder.
        other.save(loaded);
    }
}

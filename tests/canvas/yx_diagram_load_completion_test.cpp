// Load completion through the test host: after a load or a paste the diagram's objects bind their model
// objects and connections, a box whose model object changed kind is swapped in place, and what asks to
// be dropped is freed and no longer found by its identifier.

#include "yx_model_diagram_fixture.h"
#include "yx_test_model_binding.h"

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Names = std::vector<std::string>;

// Tests build a diagram by hand in the state reading leaves it in, then run load completion and
// check the tree, the identifier lookup and what the delegate was told. Both helpers write into
// m_diagram, so whichever diagram that member points to at the time of the call receives the
// object. Placing has to come before completion, because completion is what resolves the
// identifiers the objects carry.
class LoadCompletionTest : public YXModelDiagramTest
{
protected:
    // An object as a load leaves it: its identifier from the file, placed without being bound.
    template <class T> T* loaded(T* object, const std::string& name, RJRect rect, const std::string& uuid)
    {
        object->setRect(rect);
        object->setName(name);
        object->setObjectUUID(uuid);
        m_diagram->loadDiagramObject(object);
        yxTestBindModelBoxes(m_diagram, object);
        return object;
    }
    // A box read from a file keeps the host's identifier of its model object.
    template <class Box> Box* loadedBox(const std::string& name, const std::string& reference, const std::string& uuid)
    {
        auto* box = new Box();
        // The reference is set before the box is placed. m_modelObject is not touched here, so
        // this identifier is what completion has to go by when it looks for the model object.
        box->m_refUUID = reference;
        // The x position comes from the number of top-level objects already present, of whatever
        // kind: an empty diagram gives 20, one object gives 270, two give 520. With a width of 200
        // this leaves a gap of 50 between neighbouring boxes. Objects moved into a layer
        // beforehand no longer count.
        return loaded(box, name, RJRect(20 + 250 * static_cast<int>(m_diagram->getRawChildren().size()), 20, 200, 200),
                      uuid);
    }
};
} // namespace

// The same objects are built twice and completed once as a load and once as a paste, so any
// difference in the result comes from the flag alone.
TEST_F(LoadCompletionTest, ALoadKeepsWhatAPasteDrops)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    struct Row
    {
        const char* label;
        bool isPaste;
        // Names expected at the top level after completion, in list order. Members of the layer
        // are not among them and are checked separately in each branch.
        Names kept;
    };
    const Row rows[] = {
        {"a load", false, {"placeholder", "orders", "unknown box", "layer"}},
        {"a paste", true, {"orders", "layer"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagram* diagram = m_host.createDiagram();
        // The helpers place into m_diagram, so it must point to this row's diagram before the
        // first of them runs; otherwise the objects would land in another diagram and the checks
        // on this one would fail.
        m_diagram = diagram;
        loaded(new YXDiagramUnknownObject(), "placeholder", RJRect(10, 10, 50, 50), "u-placeholder");
        auto* bound = loadedBox<YXDiagramTable>("orders", orders->uuid, "u-orders");
        // No model object was added under this reference, so the box cannot be bound. It stays,
        // with its reference intact, after a load and goes after a paste.
        auto* unknown = loadedBox<YXDiagramTable>("unknown box", "model-none", "u-unknown");
        auto* inner = loaded(new YXDiagramUnknownObject(), "inner", RJRect(700, 400, 20, 20), "u-inner");
        YXDiagramObject* member = loaded(new YXDiagramObject(YXDiagramObjectType::Rectangle), "member",
                                         RJRect(730, 400, 20, 20), "u-member");
        auto* layer = loaded(new YXDiagramLayer(), "layer", RJRect(690, 390, 100, 100), "u-layer");
        std::function<void()> undo, redo;
        std::unordered_set<void*> subjects;
        // This moves inner and member from the top level into the layer, so the test also covers
        // an unknown object that sits inside a container. The undo and redo functions are required
        // by the call but are not run here.
        diagram->reorderDiagramObjects({inner, member}, layer, -1, false, undo, redo, subjects);
        // Counted after the reordering, so that a step registered while the diagram was being
        // built cannot be mistaken for one registered by completion.
        const size_t stepsBefore = m_host.delegateOf(diagram)->m_steps.size();

        diagram->onLoadCompleted(row.isPaste);
        EXPECT_EQ(yxTestNames(diagram->getRawChildren()), row.kept);
        EXPECT_EQ(bound->m_modelObject, static_cast<void*>(orders));
        EXPECT_TRUE(diagram->isUsingModelObject(orders));
        // One handle is expected in both rows: the box without a model object adds none, even
        // where it is kept.
        EXPECT_EQ(m_host.delegateOf(diagram)->m_lastModelHandles, std::vector<void*>{orders});
        EXPECT_EQ(m_host.delegateOf(diagram)->m_steps.size(), stepsBefore) << "a load registers no step";
        if (row.isPaste)
        {
            // Dropped for good: freed (the leak check would see them) and no longer found.
            for (const char* uuid : {"u-placeholder", "u-unknown", "u-inner"})
                EXPECT_EQ(diagram->findObjectByUUID(uuid), nullptr) << uuid;
            EXPECT_EQ(yxTestMemberNames(layer), Names{"member"});
        }
        else
        {
            // The pointers unknown and inner may be used in this branch alone, since a paste has
            // already freed both objects.
            EXPECT_NE(unknown->getUnknownObject(), nullptr) << "a box without its model object shows the marker";
            EXPECT_EQ(unknown->m_refUUID, "model-none");
            EXPECT_EQ(yxTestMemberNames(layer), (Names{"inner", "member"}));
            EXPECT_EQ(diagram->findObjectByUUID("u-inner"), inner);
        }
    }
}

TEST_F(LoadCompletionTest, AnEmptyDiagramOnlyReportsItsModelObjects)
{
    // Calls recorded during the fixture's setup are discarded, because the next check compares the
    // entire list and would fail on any extra entry.
    delegate()->m_calls.clear();
    m_diagram->onLoadCompleted(false);
    EXPECT_EQ(delegate()->m_calls, Names{"modelObjectListChanged"});
    EXPECT_TRUE(delegate()->m_lastModelHandles.empty());
}

// The first box is already bound to orders when the second, carrying the same reference, is
// completed as a paste. The pasted box must then hold a model object of its own, so the delegate
// is told of two handles instead of one.
TEST_F(LoadCompletionTest, APastedBoxOfAModelObjectShownAlreadyGetsADuplicate)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    yxTestAddModelBox<YXDiagramTable>(m_diagram, orders);
    auto* pasted = loadedBox<YXDiagramTable>("orders", orders->uuid, "u-pasted");
    m_diagram->onLoadCompleted(true);
    EXPECT_EQ(m_model.callCount("duplicateModelObject"), 1);
    EXPECT_NE(pasted->m_modelObject, nullptr);
    EXPECT_NE(pasted->m_modelObject, static_cast<void*>(orders));
    EXPECT_EQ(delegate()->m_lastModelHandles.size(), 2u);
}

TEST_F(LoadCompletionTest, ABoxWhoseModelObjectChangedKindIsSwappedInPlace)
{
    // The host's object was a view when the file was saved; now it is a table.
    YXTestModelObject* changed = m_model.addTable("s", "was_a_view");
    YXDiagramObject* before = loaded(new YXDiagramObject(YXDiagramObjectType::Rectangle), "before",
                                     RJRect(10, 300, 50, 50), "u-before");
    auto* line = loaded(new YXDiagramLine(), "line", RJRect(0, 0, 400, 400), "u-line");
    line->assignVertices({RJPoint(100, 350), RJPoint(120, 100)}, false);
    // Each entry pairs a connector index with the identifier of the object to attach. The line is
    // placed before the object named "u-box" exists, so the connection can be resolved only at
    // completion, when everything is in the diagram.
    line->m_pendingConnectInfos = {{0, "u-before"}, {1, "u-box"}};
    auto* box = loadedBox<YXDiagramView>("was_a_view", changed->uuid, "u-box");
    // The lock, the bold flag and the display mode are set on the old box so that the checks below
    // can show they were carried over to its replacement.
    box->setLockedFlag(true);
    box->setBoldFlag(true);
    box->m_displayMode = YXModelObjectDisplayMode::Standard;
    // Copied by value before completion, because box is replaced there and its pointer must not be
    // used afterwards.
    const RJRect rect = box->getRect();
    loaded(new YXDiagramObject(YXDiagramObjectType::Ellipse), "after", RJRect(600, 300, 50, 50), "u-after");

    m_diagram->onLoadCompleted(false);
    ASSERT_EQ(m_diagram->getRawChildren().size(), 4u);
    // The index follows the order of placing: before is 0, line is 1, the box is 2 and after is 3.
    // A replacement appended at the end would be found at 3 instead, and the cast would give null
    // here.
    auto* table = dynamic_cast<YXDiagramTable*>(m_diagram->getRawChildren()[2]);
    ASSERT_TRUE(table) << "the replacement stands where the box stood";
    EXPECT_EQ(topLevel(), (Names{"before", "line", "was_a_view", "after"}));
    EXPECT_EQ(table->m_modelObject, static_cast<void*>(changed));
    EXPECT_EQ(table->getRect(), rect);
    EXPECT_TRUE(table->isLocked());
    EXPECT_TRUE(table->isBold());
    EXPECT_EQ(table->m_displayMode, YXModelObjectDisplayMode::Standard);
    EXPECT_EQ(table->getParent(), m_diagram);
    // It carries the box's identity, so the line attached to the box holds the table.
    EXPECT_EQ(table->getObjectUUID(), "u-box");
    EXPECT_EQ(m_diagram->findObjectByUUID("u-box"), table);
    EXPECT_EQ(line->obtainConnectedObject(line->obtainConnectorLastIndex()), table);
    EXPECT_EQ(line->obtainConnectedObject(0), before);
    EXPECT_TRUE(m_diagram->isUsingModelObject(changed));
    EXPECT_EQ(delegate()->m_lastModelHandles, std::vector<void*>{changed});
}

// Provider and delegate are removed before anything is placed, so completion has no host to ask or
// notify, yet the placeholder must still leave both the tree and the identifier lookup.
TEST_F(LoadCompletionTest, ALoadOnADiagramWithoutHostStillFreesWhatItDrops)
{
    m_diagram->setDataProvider(nullptr);
    m_diagram->setDelegate(nullptr);
    loaded(new YXDiagramUnknownObject(), "placeholder", RJRect(10, 10, 50, 50), "u-placeholder");
    loaded(new YXDiagramObject(YXDiagramObjectType::Rectangle), "kept", RJRect(100, 10, 50, 50), "u-kept");
    m_diagram->completeLoadWithKind(2);
    EXPECT_EQ(topLevel(), Names{"kept"});
    EXPECT_EQ(m_diagram->findObjectByUUID("u-placeholder"), nullptr);
}

TEST_F(LoadCompletionTest, AnOlderModelFileGetsTheRelationLinesOfItsTables)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    // The key runs from orders.customer_id to customers.id. It exists in the model alone, so the
    // line found after loading must have been made from it, with customers as the referenced end.
    YXTestForeignKey* key = m_model.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
    // The file names the two tables but no relation between them; one table lies in a layer.
    BLJson json(R"({
        "name": "old", "paperWidth": 2, "paperHeight": 1,
        "shapes": [
            {"type": "table", "name": "orders", "schemaName": "s", "tableName": "orders",
             "x": 40, "y": 40, "width": 200, "height": 200},
            {"type": "table", "name": "customers", "schemaName": "s", "tableName": "customers",
             "x": 600, "y": 40, "width": 200, "height": 200}
        ],
        "layers": [{"name": "layer", "x": 20, "y": 20, "width": 300, "height": 300}]})");
    const size_t stepsBefore = delegate()->m_steps.size();
    // The layer names no members, so position is what relates a table to it: orders spans 40 to
    // 240 and lies within the layer's 20 to 320, while customers starts at 600, outside. The
    // relation must be made across that boundary.
    ASSERT_TRUE(m_diagram->loadOldModelFileFromJson(&json));
    const std::vector<YXDiagramRelation*> lines = relations();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->m_modelObject, static_cast<void*>(key));
    EXPECT_TRUE(m_diagram->isUsingModelObject(key));
    EXPECT_EQ(lines[0]->m_referencedModelObject->m_modelObject, static_cast<void*>(customers));
    EXPECT_EQ(delegate()->m_steps.size(), stepsBefore);
}

TEST_F(LoadCompletionTest, ALayerMemberWhoseModelObjectChangedKindIsReplacedInTheLayer)
{
    YXTestModelObject* changed = m_model.addView("s", "was_a_table");
    YXDiagramObject* first = loaded(new YXDiagramObject(YXDiagramObjectType::Rectangle), "first",
                                    RJRect(30, 30, 20, 20), "u-first");
    auto* box = loadedBox<YXDiagramTable>("was_a_table", changed->uuid, "u-box");
    // One object precedes the box, so the helper put it at x 270, where it would cover last at
    // 300. Moved to 60, it spans 60 to 260 and fits between its two neighbours.
    box->setRect(RJRect(60, 30, 200, 200));
    YXDiagramObject* last = loaded(new YXDiagramObject(YXDiagramObjectType::Rectangle), "last",
                                   RJRect(300, 30, 20, 20), "u-last");
    auto* layer = loaded(new YXDiagramLayer(), "layer", RJRect(10, 10, 500, 400), "u-layer");
    std::function<void()> undo, redo;
    std::unordered_set<void*> subjects;
    // The box goes in as the middle member, so a replacement added at either end of the layer's
    // list would show up in the order of names.
    m_diagram->reorderDiagramObjects({first, box, last}, layer, -1, false, undo, redo, subjects);

    m_diagram->onLoadCompleted(false);
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"first", "was_a_table", "last"}));
    // The replacement is looked up by the old box's identifier, since the box pointer is no longer
    // valid to use. The cast gives null if a table still answers to that identifier.
    auto* view = dynamic_cast<YXDiagramView*>(m_diagram->findObjectByUUID("u-box"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getParent(), layer);
    EXPECT_EQ(view->m_modelObject, static_cast<void*>(changed));
    EXPECT_EQ(delegate()->m_lastModelHandles, std::vector<void*>{changed});
}

// Model boxes coming into a diagram through the test host: one box from a creation mode, batches of the
// host's model objects, binding a loaded box to the host's model object and converting a box whose
// model object changed kind.

#include "yx_model_diagram_fixture.h"
#include "yx_test_scripted_layout.h"

#include <libyx/yx_c_interface.h>
#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Names = std::vector<std::string>;

// Every test here works on the fixture's diagram, host model and recording delegate. Undo and redo
// are run through the delegate's recorded steps, or by calling the closures that a batch hands
// back.
class ModelObjectsTest : public YXModelDiagramTest
{
protected:
    // Placements lay out what they placed: here a layout that keeps every rectangle, so that where the
    // boxes were put can be seen.
    ModelObjectsTest()
    {
        // The entry exists but holds no moves, so a placement that asks for the Simple layout
        // leaves each box at its start position and tests can compare exact rectangles.
        m_layouts.m_scripts[YXAutoLayoutKind::Simple] = {};
        m_diagram->setAutoLayoutFactory(m_layouts.factory());
    }
    YXTestScriptedLayouts m_layouts;
    // A box made by a creation mode, with the host's creation closures counting their runs.
    void addFromMode(YXDiagramModelObject* box, void* handle, RJPoint point)
    {
        // The undo closure comes before the redo closure, and the subject set comes last. Both
        // closures capture this, so the recorded step may run only while the fixture is alive.
        m_diagram->addDiagramModelObject(
            box, handle, point, [this]() { ++m_extraUndoRuns; }, [this]() { ++m_extraRedoRuns; }, {&m_hostSubject});
    }
    // Both counters start at zero, and placing a box must not run either closure. One undo
    // followed by one redo therefore leaves each at 1.
    int m_extraUndoRuns = 0;
    int m_extraRedoRuns = 0;
    // Only the address is used, as a subject that the recorded step has to carry. The value is not
    // read.
    int m_hostSubject = 0;
};
} // namespace

// ---- One box from a creation mode ----

TEST_F(ModelObjectsTest, ABoxFromACreationModeIsOneStepThatComesBackUnselected)
{
    // The foreign key is in the model before either box exists. The customers box is shown first,
    // so placing orders is what makes both ends of the key visible and brings the line.
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    m_model.addForeignKey("fk_orders_customers", orders, customers, {"customer_id"}, {"id"});
    YXDiagramObject* other = yxTestAddObject(m_diagram, "other", RJRect(600, 400, 20, 20));
    // This object is selected beforehand so that the later check can tell adding to the selection
    // from replacing it.
    m_diagram->selectDiagramObject(other, true, true, false);
    auto* customersBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(400, 20, 200, 200));

    // The box goes to the diagram as a raw pointer and the test does not delete it. After undo it
    // waits in the garbage bin, so the same pointer is still good for the checks after redo.
    auto* box = new YXDiagramTable();
    addFromMode(box, orders, RJPoint(100, 100));

    EXPECT_EQ(box->getName(), "orders");
    // The point given becomes the top left corner. The box then runs from (100, 100) to (300, 300)
    // and stays clear of the customers box, which starts at x 400.
    EXPECT_EQ(box->getRect(), RJRect(100, 100, 200, 200));
    EXPECT_TRUE(m_diagram->isUsingModelObject(orders));
    // Selected without deselecting the rest.
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{other, box}));
    // The foreign key to the box already shown has its line.
    ASSERT_EQ(relations().size(), 1u);
    EXPECT_EQ(relations()[0]->m_referencingModelObject, box);
    EXPECT_EQ(relations()[0]->m_referencedModelObject, customersBox);
    // The box, its line and the host's closures make up a single step, so one undo has to take all
    // of them back.
    ASSERT_EQ(delegate()->stepNames(), Names{"Add Diagram Model Object"});
    const YXTestUndoStep& step = delegate()->m_steps.back();
    EXPECT_TRUE(step.subjects.count(&m_hostSubject));
    EXPECT_TRUE(step.subjects.count(static_cast<YXDiagram*>(m_diagram)));

    ASSERT_TRUE(delegate()->undo());
    // The line is a top-level object too, so this list also shows that it went away with the box.
    EXPECT_EQ(topLevel(), (Names{"other", "customers"}));
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(box));
    EXPECT_FALSE(m_diagram->isUsingModelObject(orders));
    EXPECT_TRUE(relations().empty());
    EXPECT_EQ(m_extraUndoRuns, 1);
    // The delegate was told again which handles are shown. With orders gone, only the customers
    // handle remains.
    EXPECT_EQ(delegate()->m_lastModelHandles, (std::vector<void*>{customers}));

    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_extraRedoRuns, 1);
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(box));
    EXPECT_TRUE(m_diagram->isUsingModelObject(orders));
    ASSERT_EQ(relations().size(), 1u);
    EXPECT_EQ(relations()[0]->m_referencingModelObject, box);
    // Adding the box selected it, but redo does not repeat that part.
    EXPECT_FALSE(box->getSelected());
    EXPECT_EQ(box->getRect(), RJRect(100, 100, 200, 200));
}

TEST_F(ModelObjectsTest, ABoxFromACreationModeJoinsTheLayerUnderItOnlyWithADelegate)
{
    YXTestModelObject* view = m_model.addView("s", "v");
    // The layer covers x 50 to 650 and y 50 to 550, so the point (100, 100) falls inside it. No
    // foreign key is involved here, which leaves position as the only reason to join.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(50, 50, 600, 500), {});
    auto* box = new YXDiagramView();
    addFromMode(box, view, RJPoint(100, 100));
    EXPECT_EQ(box->getParent(), layer);
    EXPECT_EQ(yxTestMemberNames(layer), Names{"v"});
    // Undo has to take the box out of the layer and off the diagram in one go. A box merely moved
    // out of the layer would turn up in the top-level list.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_TRUE(yxTestMemberNames(layer).empty());
    EXPECT_EQ(topLevel(), Names{"layer"});
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(box->getParent(), layer);

    // Without a delegate the box stays where it was put and nothing is registered.
    YXDiagram* quiet = m_host.createDiagram();
    // The host still hands out the recorder it made for this diagram, so the last check can read
    // its steps although the diagram no longer reports to it.
    quiet->setDelegate(nullptr);
    auto* quietLayer = yxTestAddContainer<YXDiagramLayer>(quiet, "layer", RJRect(50, 50, 600, 500), {});
    auto* quietBox = new YXDiagramFunction();
    // Empty closures and an empty subject set are accepted when the host has nothing of its own to
    // undo.
    quiet->addDiagramModelObject(quietBox, m_model.addFunction("s", "f", 1), RJPoint(100, 100), {}, {}, {});
    EXPECT_EQ(quietBox->getParent(), quiet);
    EXPECT_TRUE(yxTestMemberNames(quietLayer).empty());
    EXPECT_TRUE(m_host.delegateOf(quiet)->m_steps.empty());
}

TEST_F(ModelObjectsTest, ABoxRelatedOnlyToBoxesOfOneLayerJoinsThatLayer)
{
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    m_model.addForeignKey("fk_orders_customers", orders, customers, {"customer_id"}, {"id"});
    // The customers box is put into the layer before orders is added. The only box that orders is
    // related to is then a member of that layer.
    auto* customersBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(100, 100, 200, 200));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(50, 50, 1000, 800), {customersBox});

    auto* box = new YXDiagramTable();
    addFromMode(box, orders, RJPoint(500, 300));
    ASSERT_EQ(relations().size(), 1u);
    EXPECT_EQ(box->getParent(), layer);
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"customers", "orders"}));
    // Joining the layer belongs to the same step as adding the box, so undo and redo move the box
    // out of the layer and back in without a second step.
    ASSERT_EQ(delegate()->stepNames(), Names{"Add Diagram Model Object"});
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(yxTestMemberNames(layer), Names{"customers"});
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(box->getParent(), layer);

    // Related to boxes of two layers, a box stays on the diagram.
    YXTestModelObject* items = m_model.addTable("s", "items");
    YXTestModelObject* products = m_model.addTable("s", "products");
    // The items table refers to orders, which sits in the first layer, and to products, which sits
    // in the second. No single layer holds both related boxes.
    m_model.addForeignKey("fk_items_orders", items, orders, {"order_id"}, {"id"});
    m_model.addForeignKey("fk_items_products", items, products, {"product_id"}, {"id"});
    auto* productsBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, products, RJRect(1200, 100, 200, 200));
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "other", RJRect(1150, 50, 400, 400), {productsBox});
    auto* itemsBox = new YXDiagramTable();
    // The point (600, 500) lies within the first layer's rectangle, which runs to (1050, 850). The
    // box still goes to the diagram, so being related to two layers outweighs the position.
    addFromMode(itemsBox, items, RJPoint(600, 500));
    EXPECT_EQ(itemsBox->getParent(), m_diagram);
}

// ---- Binding a loaded box ----

TEST_F(ModelObjectsTest, ALoadedBoxIsBoundThroughItsStoredReference)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    YXTestModelObject* other = m_model.addTable("s", "other");
    // Each row gives what the box stores, what the load record offers and whether the host can be
    // asked. The last two fields are the expected result.
    struct Row
    {
        const char* label;
        std::string reference;
        // The record's handle map (null: a file load).
        std::map<std::string, void*> map;
        // Tells a record without a map from one with an empty map: when false, the record's
        // pointer is left as it was constructed.
        bool withMap;
        bool withProvider;
        bool bound;
        // The model object expected on the box afterwards, null where binding has to fail.
        void* handle;
    };
    // The map is asked first and the host second. With orders' identifier mapped to other, the box
    // ends up as other; with it mapped to null, the lookup goes on to the host and finds orders.
    const Row rows[] = {
        {"reference of a host table", orders->uuid, {}, false, true, true, orders},
        {"unknown reference", "model-none", {}, false, true, false, nullptr},
        {"empty reference", "", {}, false, true, false, nullptr},
        {"the record's map wins", orders->uuid, {{orders->uuid, other}}, true, true, true, other},
        {"a null entry of the map asks the host", orders->uuid, {{orders->uuid, nullptr}}, true, true, true, orders},
        {"no data provider", orders->uuid, {}, false, false, false, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new diagram for each row keeps orders from being shown already. On a shared diagram
        // the later rows would run into the case where the host makes a duplicate.
        YXDiagram* diagram = m_host.createDiagram();
        if (!row.withProvider)
            diagram->setDataProvider(nullptr);
        auto* box = new YXDiagramTable();
        box->m_refUUID = row.reference;
        yxTestAdopt(diagram, box, "box", RJRect(10, 10, 200, 200));
        // The record takes a pointer to a map that can be changed, while the row is const. The
        // copy is declared before the record and outlives the load call.
        std::map<std::string, void*> map = row.map;
        YXDiagramObjectLoadInfo info;
        if (row.withMap)
            info.modelHandleByUUID = &map;
        EXPECT_EQ(diagram->loadModelObject(box, &info), row.bound);
        EXPECT_EQ(box->m_modelObject, row.handle);
        // For the unbound rows the handle is null, so this also checks that null does not count as
        // a model object in use.
        EXPECT_EQ(diagram->isUsingModelObject(row.handle), row.bound);
        if (row.bound)
        {
            // The box was adopted under the name "box", so a match proves that binding took over
            // the model object's name.
            EXPECT_EQ(box->getName(), static_cast<YXTestModelObject*>(row.handle)->name);
        }
        m_host.freeDiagram(diagram);
    }
}

TEST_F(ModelObjectsTest, ABoxForAModelObjectShownAlreadyGetsTheHostsDuplicate)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    // This box makes orders a model object in use. The second box stores the same reference, so
    // binding it directly would show one model object twice.
    auto* shown = yxTestAddModelBox<YXDiagramTable>(m_diagram, orders);
    auto* pasted = new YXDiagramTable();
    pasted->m_refUUID = orders->uuid;
    yxTestAdopt(m_diagram, pasted, "pasted", RJRect(300, 10, 200, 200));
    YXDiagramObjectLoadInfo info;
    info.setLoadKind(1);
    ASSERT_TRUE(m_diagram->loadModelObject(pasted, &info));
    // Exactly one duplicate is asked for. The pasted box is bound to that copy and takes its name,
    // while the first box keeps the original handle.
    EXPECT_EQ(m_model.callCount("duplicateModelObject"), 1);
    EXPECT_NE(pasted->m_modelObject, static_cast<void*>(orders));
    EXPECT_EQ(pasted->getName(), "orders_copy");
    EXPECT_TRUE(m_diagram->isUsingModelObject(pasted->m_modelObject));
    EXPECT_EQ(shown->m_modelObject, static_cast<void*>(orders));
    // The host's duplication went into the record's closures.
    EXPECT_TRUE(info.undoAction);
    EXPECT_TRUE(info.redoAction);

    // A host that refuses the duplicate leaves the box unbound.
    m_model.m_acceptCreation = false;
    auto* refused = new YXDiagramTable();
    refused->m_refUUID = orders->uuid;
    yxTestAdopt(m_diagram, refused, "refused", RJRect(600, 10, 200, 200));
    EXPECT_FALSE(m_diagram->loadModelObject(refused, &info));
    // The handle stays null instead of falling back to orders, which is already shown by the first
    // box.
    EXPECT_EQ(refused->m_modelObject, nullptr);
}

// ---- Batches ----

TEST_F(ModelObjectsTest, ABatchStartsEachBoxOneStepFurtherAndSkipsWhatGetsNoBox)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* v = m_model.addView("s", "v");
    YXTestModelObject* f = m_model.addFunction("s", "f", 0);
    YXTestModelObject* shown = m_model.addTable("s", "shown");
    yxTestAddModelBox<YXDiagramTable>(m_diagram, shown, RJRect(600, 300, 200, 200));
    // The address of this local serves as a handle that the model does not know, so no kind can be
    // found for it.
    int foreign = 0;
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // A handle shown already, a repeated one, a null one and one of no kind get no box.
    m_diagram->addNewModelObjects({a, shown, v, a, nullptr, &foreign, f}, RJPoint(100, 100), false, false, undo,
                                  redo, subjects);
    // New boxes are appended in the order of the handles, after what the diagram already had. That
    // is why the checks below look from index 1 on.
    ASSERT_EQ(topLevel(), (Names{"shown", "a", "v", "f"}));
    const std::vector<YXDiagramObject*>& objects = m_diagram->getRawChildren();
    EXPECT_TRUE(dynamic_cast<YXDiagramTable*>(objects[1]));
    EXPECT_TRUE(dynamic_cast<YXDiagramView*>(objects[2]));
    EXPECT_TRUE(dynamic_cast<YXDiagramFunction*>(objects[3]));
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        YXDiagramObject* box = objects[static_cast<size_t>(i + 1)];
        // Only handles that get a box use up a step. The boxes start at (100, 100), (130, 130) and
        // (160, 160), although a skipped handle stands between a and v in the list.
        EXPECT_EQ(box->getRect().getOrigin(), RJPoint(100 + 30 * i, 100 + 30 * i));
        EXPECT_EQ(box->getRect().getSize(), box->obtainFitSize());
    }
    // The four handles are the one shown before and the three new ones.
    EXPECT_EQ(delegate()->m_lastModelHandles.size(), 4u);
    ASSERT_TRUE(undo && redo);
    // The closures are called directly here. They must put back both the list of objects and the
    // diagram's record of which handles are in use.
    undo();
    EXPECT_EQ(topLevel(), Names{"shown"});
    EXPECT_FALSE(m_diagram->isUsingModelObject(a));
    redo();
    EXPECT_EQ(topLevel(), (Names{"shown", "a", "v", "f"}));
    EXPECT_TRUE(m_diagram->isUsingModelObject(f));

    // Nothing new: the caller's closures stay as they were and the host hears nothing.
    int kept = 0;
    // A counter takes the place of the closure from the first batch. If the empty batch overwrote
    // it, the count below would stay at 0.
    undo = [&kept]() { ++kept; };
    // The delegate's calls are copied, so the comparison shows that the second batch added none.
    const std::vector<std::string> callsBefore = delegate()->m_calls;
    m_diagram->addNewModelObjects({a, shown}, RJPoint(0, 0), true, true, undo, redo, subjects);
    undo();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(delegate()->m_calls, callsBefore);
}

TEST_F(ModelObjectsTest, ACentredBoxMovesOnWhileItWouldHideAnObjectCompletely)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    // The probe is not added to the diagram. It is bound and laid out by hand only to learn the
    // size that a box for this table will get, which the rectangles below depend on.
    auto* probe = new YXDiagramTable();
    probe->m_modelObject = a;
    probe->modelObjectInit(&m_model);
    probe->setRect(RJRect(0, 0, 200, 200));
    probe->layout();
    const RJSize fit = probe->obtainFitSize();
    delete probe;
    const RJPoint origin(400, 300);
    // This is the first proposal, with the origin in the middle. For a fit size of 200 by 100 it
    // would start at (400 - 100, 300 - 50), which is (300, 250).
    const RJRect centred(origin.x - fit.width / 2, origin.y - fit.height / 2, fit.width, fit.height);
    // A small object inside the first two proposals; a large one that the box only overlaps.
    yxTestAddObject(m_diagram, "small", RJRect(centred.x + 40, centred.y + 40, 10, 10));
    // Overlapping this one must not count as hiding it. It starts at offset 20 across and 100
    // above the proposal, so the box covers only a part of it.
    yxTestAddObject(m_diagram, "large", RJRect(centred.x + 20, centred.y - 100, 400, 400));
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // With the first flag true the origin is the middle of the box. In the batch test above it is
    // false and the origin is the top left corner.
    m_diagram->addNewModelObjects({a}, origin, true, false, undo, redo, subjects);
    const YXDiagramObject* box = m_diagram->getRawChildren().back();
    // Two proposals are rejected, each followed by a move of 30 both ways, so the box lands 60
    // right and 60 down from the centred place.
    EXPECT_EQ(box->getRect(), RJRect(centred.x + 60, centred.y + 60, fit.width, fit.height));
}

TEST_F(ModelObjectsTest, ThePlacingModePlacesThePendingObjectsAndEndsOnAPress)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    m_model.addForeignKey("fk", a, b, {"b_id"}, {"id"});
    // Queued objects are the host's pending ones. The calls below name no handles, so the diagram
    // has to take them from this queue.
    m_model.queueNewModelObject(a);
    m_model.queueNewModelObject(b);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    RJEvent rightPress(RJEventTypeRightMouseDown, RJPoint(50, 50), RJEventKeyRightMouse);
    RJEvent leftPress(RJEventTypeLeftMouseDown, RJPoint(50, 50), RJEventKeyLeftMouse);

    // Not in the placing mode, or not with the left button: refused.
    EXPECT_FALSE(m_diagram->autoAddNewModelObjects(RJPoint(50, 50), false, &leftPress, undo, redo, subjects));
    // The mode is switched on between the two refusals. The first call fails for want of the mode
    // and the second only because of the button.
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    EXPECT_FALSE(m_diagram->autoAddNewModelObjects(RJPoint(50, 50), false, &rightPress, undo, redo, subjects));
    EXPECT_TRUE(m_diagram->getRawChildren().empty());

    ASSERT_TRUE(m_diagram->autoAddNewModelObjects(RJPoint(50, 50), false, &leftPress, undo, redo, subjects));
    // The foreign key's line stands before the boxes in the list, although it can only be made
    // when both of them are there.
    EXPECT_EQ(topLevel(), (Names{"fk", "a", "b"}));
    EXPECT_FALSE(m_diagram->containDiagramMode(YXDiagramModePlaceModelObjects));
    const std::vector<YXTestMessage> exits = m_host.m_callbacks.messagesOf(YXMessage::ExitDiagramMode);
    // Ending the mode tells the host exactly once, with the mode as the argument.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].argument1, static_cast<unsigned long>(YXDiagramModePlaceModelObjects));
    ASSERT_TRUE(undo && redo);
    // Undo removes the line together with both boxes, and redo brings back all three in the same
    // order.
    undo();
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
    redo();
    EXPECT_EQ(topLevel(), (Names{"fk", "a", "b"}));

    // With nothing pending the press still ends the mode.
    m_model.m_newModelObjects.clear();
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    // The result is true although nothing is placed, so it tells that the press was taken and not
    // that a box was made.
    EXPECT_TRUE(m_diagram->autoAddNewModelObjects(RJPoint(50, 50), false, &leftPress, undo, redo, subjects));
    EXPECT_FALSE(m_diagram->containDiagramMode(YXDiagramModePlaceModelObjects));
    // The recorded messages add up over the test: one exit from the first press and one from this
    // one.
    EXPECT_EQ(m_host.m_callbacks.messagesOf(YXMessage::ExitDiagramMode).size(), 2u);
}

TEST_F(ModelObjectsTest, TheHostsPlacementIsOneStepAndKeepsThePlacingMode)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    m_model.queueNewModelObject(a);
    // The control stands for the view on the diagram. The automatic position is worked out from
    // the part that it shows.
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    // Outside the placing mode nothing happens.
    m_diagram->addNewModelObjectsWithOrigin(RJPoint(100, 100));
    m_diagram->addNewModelObjectsWithAutoPosition(nullptr);
    EXPECT_TRUE(m_diagram->getRawChildren().empty());

    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    // This call registers its step itself, unlike the batch calls that give closures back to their
    // caller. It also leaves the mode on, where a press would end it.
    m_diagram->addNewModelObjectsWithAutoPosition(&control);
    ASSERT_EQ(delegate()->stepNames(), Names{"Add model objects"});
    EXPECT_TRUE(m_diagram->containDiagramMode(YXDiagramModePlaceModelObjects));
    ASSERT_EQ(topLevel(), Names{"a"});
    // Centred on the middle of what the control shows.
    const RJRect shown = control.controlSpaceToDiagramSpace(control.getDisplayRect());
    const RJRect rect = m_diagram->getRawChildren()[0]->getRect();
    EXPECT_EQ(rect.x + rect.width / 2, shown.x + shown.width / 2);
    EXPECT_EQ(rect.y + rect.height / 2, shown.y + shown.height / 2);

    // Undo makes the object unshown again. Without it the next call would find it in use and place
    // nothing.
    ASSERT_TRUE(delegate()->undo());
    m_diagram->addNewModelObjectsWithOrigin(RJPoint(100, 100));
    // The recorder keeps the undone step in its list, so the second placement makes two names.
    EXPECT_EQ(delegate()->stepNames(), (Names{"Add model objects", "Add model objects"}));
    // A given origin is the box's top left corner, whereas the automatic position is its centre.
    EXPECT_EQ(m_diagram->getRawChildren()[0]->getRect().getOrigin(), RJPoint(100, 100));
}

TEST_F(ModelObjectsTest, TheCFunctionsPlaceThroughTheControlAndTellWhatIsShown)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    m_model.queueNewModelObject(a);
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    // The C function takes control coordinates, so the diagram point is converted first. The box
    // has to end up at (120, 140) again, which checks the way back.
    const RJControlPoint point = control.at(RJPoint(120, 140));
    yx_diagramAddNewModelObjects(m_diagram, &control, point.x, point.y);
    ASSERT_EQ(topLevel(), Names{"a"});
    EXPECT_EQ(m_diagram->getRawChildren()[0]->getRect().getOrigin(), RJPoint(120, 140));
    EXPECT_TRUE(yx_diagramIsUsingModelObject(m_diagram, a));
    EXPECT_FALSE(yx_diagramIsUsingModelObject(m_diagram, b));

    // The second table is queued only now, so that the check just before could see a model object
    // that is not shown.
    m_model.queueNewModelObject(b);
    yx_diagramAddNewModelObjectsWithAutoPosition(m_diagram, &control);
    EXPECT_TRUE(yx_diagramIsUsingModelObject(m_diagram, b));
    EXPECT_EQ(delegate()->stepNames(), (Names{"Add model objects", "Add model objects"}));
}

// ---- Related objects, selection and the garbage bin ----

TEST_F(ModelObjectsTest, RelatedObjectsArriveAroundTheirBoxesAndUndoSelectsTheGivenObjectsAgain)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    YXTestModelObject* items = m_model.addTable("s", "items");
    YXTestModelObject* used = m_model.addTable("s", "used");
    YXTestModelObject* view = m_model.addView("s", "v", {used});
    // Orders is the referencing side of this key and the referenced side of the next one. Related
    // objects must be found in both directions, and for the view through the table it uses.
    m_model.addForeignKey("orders_customers", orders, customers, {"customer_id"}, {"id"});
    m_model.addForeignKey("items_orders", items, orders, {"order_id"}, {"id"});
    auto* ordersBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, orders, RJRect(300, 300, 200, 200));
    auto* viewBox = yxTestAddModelBox<YXDiagramView>(m_diagram, view, RJRect(700, 100, 200, 200));
    YXDiagramObject* label = yxTestAddObject(m_diagram, "label", RJRect(10, 10, 20, 20));
    // Only the label is selected before the command. Finding all three selected after undo shows
    // that the selection comes from the objects given to the command.
    m_diagram->selectDiagramObjects({label}, true, true);

    // The label has no model object. It is accepted in the list, brings nothing related, and is
    // still selected again with the others.
    m_diagram->addRelatedModelObjects({ordersBox, viewBox, label});
    ASSERT_EQ(delegate()->stepNames(), Names{"Add related objects"});
    for (YXTestModelObject* related : {customers, items, used})
        EXPECT_TRUE(m_diagram->isUsingModelObject(related)) << related->name;
    // Two lines to the orders box, one view relation.
    EXPECT_EQ(relations().size(), 2u);
    // The command's objects are selected after undo and after redo, whatever was selected before.
    m_diagram->deselectAllObjects(false);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_FALSE(m_diagram->isUsingModelObject(customers));
    EXPECT_TRUE(relations().empty());
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{ordersBox, viewBox, label}));
    m_diagram->deselectAllObjects(false);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_TRUE(m_diagram->isUsingModelObject(used));
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{ordersBox, viewBox, label}));

    // Everything related is shown already: no step.
    m_diagram->addRelatedModelObjects({ordersBox});
    // The list of steps is the same as before the call, so an empty result leaves nothing to undo.
    EXPECT_EQ(delegate()->stepNames(), Names{"Add related objects"});
}

TEST_F(ModelObjectsTest, TheSelectionsModelHandlesNameEveryOtherObjectAsNull)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    auto* box = yxTestAddModelBox<YXDiagramTable>(m_diagram, orders);
    YXDiagramObject* label = yxTestAddObject(m_diagram, "label", RJRect(10, 10, 20, 20));
    YXDiagramObject* other = yxTestAddObject(m_diagram, "other", RJRect(40, 10, 20, 20));
    m_diagram->selectDiagramObjects({box, label, other}, true, true);
    // Three objects are selected but the set has two entries, because both plain objects add the
    // same null. A null in the set thus marks a selection that is not made up of model boxes
    // alone.
    EXPECT_EQ(m_diagram->obtainSelectedObjectsModelObject(), (std::set<void*>{orders, nullptr}));
    m_diagram->selectDiagramObjects({box}, true, true);
    EXPECT_EQ(m_diagram->obtainSelectedObjectsModelObject(), std::set<void*>{orders});
}

TEST_F(ModelObjectsTest, TheHostMovesObjectsIntoTheGarbageBinAndBack)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    auto* box = yxTestAddModelBox<YXDiagramTable>(m_diagram, orders);
    YXDiagramObject* label = yxTestAddObject(m_diagram, "label", RJRect(10, 10, 20, 20));
    m_diagram->selectDiagramObjects({box}, true, true);
    // True moves the objects out of the diagram and false moves them back. Going out also frees
    // the model handle and drops the box from the selection.
    m_diagram->transferObjectBetweenDiagramAndGarbage(true, {box});
    EXPECT_EQ(topLevel(), Names{"label"});
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(box));
    EXPECT_FALSE(m_diagram->isUsingModelObject(orders));
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    m_diagram->transferObjectBetweenDiagramAndGarbage(false, {box});
    // The box was first in the list before the move and is last now, so the way back appends it
    // and does not restore its old position.
    EXPECT_EQ(topLevel(), (Names{"label", "orders"}));
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(box));
    EXPECT_TRUE(m_diagram->isUsingModelObject(orders));
    (void)label;
}

TEST_F(ModelObjectsTest, ABoxIsConvertedOnlyWhenItsModelObjectChangedKind)
{
    YXTestModelObject* table = m_model.addTable("s", "t");
    auto* tableBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, table);
    // Null means that there is nothing to convert. The caller keeps using the box it has.
    EXPECT_EQ(m_diagram->convertModelObject(tableBox), nullptr) << "the kind still fits";
    // The kind changes on the same model object, so the handle stays valid while the class of the
    // box no longer fits it.
    table->kind = YXTestModelObject::Kind::Function;
    tableBox->setColor(RJColor(10, 20, 30, 1.0));
    tableBox->setInProportionsFlag(true);
    // The caller owns the new box, so the test holds it in a unique_ptr. The old box is not
    // deleted by the conversion and is still compared with below.
    std::unique_ptr<YXDiagramModelObject> converted(m_diagram->convertModelObject(tableBox));
    ASSERT_TRUE(dynamic_cast<YXDiagramFunction*>(converted.get()));
    EXPECT_EQ(converted->getColor(), RJColor(10, 20, 30, 1.0));
    EXPECT_TRUE(converted->isInProportions());
    EXPECT_EQ(converted->getRect(), tableBox->getRect());
    EXPECT_EQ(converted->getObjectUUID(), tableBox->getObjectUUID());
    // Both boxes carry one identifier, and the lookup now gives the new one: converting has
    // already registered it in place of the old box.
    EXPECT_EQ(m_diagram->findObjectByUUID(tableBox->getObjectUUID()), converted.get());
    // Unregistered again before it goes, as a caller that drops it would.
    m_diagram->modifyDiagramObject(converted.get(), false);
    m_diagram->modifyDiagramObject(tableBox, true);

    int foreign = 0;
    tableBox->m_modelObject = &foreign;
    EXPECT_EQ(m_diagram->convertModelObject(tableBox), nullptr) << "a handle of no kind";
    m_diagram->setDataProvider(nullptr);
    EXPECT_EQ(m_diagram->convertModelObject(tableBox), nullptr) << "no data provider";
    // The real handle is put back because the local whose address the box held is gone before the
    // fixture is torn down.
    tableBox->m_modelObject = table;
}

TEST_F(ModelObjectsTest, ABatchBoxKeepsTheIdentifierItWasSetUpWith)
{
    // A batch sets its boxes up before it adds them, and adding sets them up again.
    YXDiagramObject* object = yxTestAddObject(m_diagram, "object", RJRect(10, 10, 20, 20));
    const std::string uuid = object->getObjectUUID();
    // The second setup finds the identifier already registered, but for this very object. That
    // must not count as a clash, or references to the identifier would break.
    m_diagram->setupDiagramObject(object, false);
    EXPECT_EQ(object->getObjectUUID(), uuid);
    EXPECT_EQ(m_diagram->findObjectByUUID(uuid), object);
    // Another object with the same identifier still gets a new one.
    auto* twin = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    twin->setObjectUUID(uuid);
    yxTestAdopt(m_diagram, twin, "twin", RJRect(40, 10, 20, 20));
    // The newcomer gives way: it gets another identifier, and the lookup still leads to the object
    // that had it first.
    EXPECT_NE(twin->getObjectUUID(), uuid);
    EXPECT_EQ(m_diagram->findObjectByUUID(uuid), object);
}

TEST_F(ModelObjectsTest, AnImportPlacesTheHandlesInReverseFromTheCorner)
{
    yxTestAddObject(m_diagram, "existing", RJRect(600, 400, 20, 20));
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    YXTestModelObject* c = m_model.addView("s", "c");
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // The handles are worked through from the back, so c is placed first and gets the smallest
    // offset, while a comes last.
    m_diagram->importModelObjects({a, b, c}, false, false, undo, redo, subjects);
    ASSERT_EQ(topLevel(), (Names{"existing", "c", "b", "a"}));
    // Centred on (0, 0), (30, 30), (60, 60), then kept inside the content rectangle.
    const RJRect content = m_diagram->obtainDiagramObjectBoundaryRect();
    const std::vector<YXDiagramObject*>& objects = m_diagram->getRawChildren();
    // Index 0 is the object that was there before, so the loop starts at 1 and the offsets are 0,
    // 30 and 60.
    for (size_t i = 1; i < objects.size(); ++i)
    {
        SCOPED_TRACE(i);
        const RJRect rect = objects[i]->getRect();
        EXPECT_TRUE(rjContainsRect(content, rect));
        const int step = 30 * static_cast<int>(i - 1);
        // With the content starting at 0 and a box 100 wide, the centred left edges are -50, -20
        // and 10. They become 0, 0 and 10, because only the negative ones are pushed in.
        EXPECT_EQ(rect.x, std::max(content.x, step - rect.width / 2));
    }
    ASSERT_TRUE(undo && redo);
    undo();
    EXPECT_EQ(topLevel(), Names{"existing"});
    EXPECT_TRUE(delegate()->m_steps.empty()) << "the caller registers the step";
}

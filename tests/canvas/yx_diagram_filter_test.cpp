/*
 * Checks the text filter over a diagram's tables, stepping through its matches, the rename and
 * visibility requests, and where a newly added object ends up. The filter finds its tables through
 * the ER view, so a test that expects matches opens that view first and then refreshes the filter,
 * which fills the match list and selects the first match. New objects go through set-up, adding
 * and registerUndoForAddDiagramObject, in that order; the container is settled by the end of that
 * last call, together with the undo step. Tests with a table of placements build a fresh host for
 * each row, so that locks, layers and steps do not carry over.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using Names = std::vector<std::string>;

class DiagramFilterTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }

    // The ER view of the diagram, shown in a control of its own.
    void openERView()
    {
        // The use case is activated before the diagram becomes the active one in this control. The
        // final check makes sure the ER diagram really exists, as the match list stays empty
        // without it.
        m_erControl = std::make_unique<RJControl>(m_host.m_workspace.get());
        m_erControl->activateUseCase(YXUseCaseERView);
        m_host.m_workspace->setActiveDiagram(m_erControl.get(), m_diagram);
        ASSERT_NE(m_diagram->obtainUseCaseDiagramFromSourceDiagram(m_diagram, YXUseCaseERView), nullptr);
    }
    YXDiagramTable* table(const std::string& name, int x)
    {
        return yxTestAddTable(m_diagram, name, RJRect(x, 20, 60, 40), nullptr);
    }
    Names matches() { return yxTestNames(m_diagram->getFilteredObjects()); }
    Names selection()
    {
        return yxTestNames(std::vector<YXDiagramObject*>(m_diagram->getSelectedObjects().begin(),
                                                          m_diagram->getSelectedObjects().end()));
    }
    // Declared after m_host and so destroyed before it, while the workspace the control was built
    // on is still alive.
    std::unique_ptr<RJControl> m_erControl;
};
} // namespace

TEST_F(DiagramFilterTest, PrefixMatchesComeBeforeOtherMatchesEachSortedByteWise)
{
    openERView();
    table("orders", 20);
    table("Orders", 100);
    table("customer_order", 180);
    YXDiagramTable* ordinal = table("ordinal", 260);
    YXDiagramObject* label = yxTestAddObject(m_diagram, "order label", RJRect(20, 200, 40, 20));

    m_diagram->refreshFilteredObjects("ord");
    // Matching is case-sensitive, so "Orders" is missing. "orders" and "ordinal" start with the
    // text and are sorted between themselves; "customer_order" only contains it and follows,
    // although c sorts before o. The label matches by name but is not a table.
    EXPECT_EQ(matches(), (Names{"orders", "ordinal", "customer_order"}));
    EXPECT_TRUE(m_diagram->isFilterActive());
    EXPECT_EQ(selection(), Names{"orders"});

    // An empty text lists every table, selects nothing and leaves the filter off.
    m_diagram->refreshFilteredObjects("");
    // Byte order puts the upper-case "Orders" ahead of "customer_order". With no text there is no
    // prefix group, so this is one plain sort.
    EXPECT_EQ(matches(), (Names{"Orders", "customer_order", "orders", "ordinal"}));
    EXPECT_FALSE(m_diagram->isFilterActive());
    EXPECT_TRUE(selection().empty());
    // Membership of the match list, whether or not the filter is active.
    EXPECT_TRUE(m_diagram->isObjectInFilter(ordinal));
    EXPECT_FALSE(m_diagram->isObjectInFilter(label));
    EXPECT_FALSE(m_diagram->isObjectInFilter(nullptr));
    // The inactive filter does not restrict the selection.
    m_diagram->selectDiagramObject(label, true, true, true);
    EXPECT_EQ(selection(), Names{"order label"});
}

TEST_F(DiagramFilterTest, WithoutAnERViewTheFilterIsActiveAndEmpty)
{
    // The same name and text match in the test above; the difference is that no ER view is open
    // here.
    YXDiagramTable* orders = table("orders", 20);
    m_diagram->refreshFilteredObjects("ord");
    EXPECT_TRUE(matches().empty());
    EXPECT_TRUE(m_diagram->isFilterActive());
    // Nothing can be selected while the active filter holds nothing.
    m_diagram->selectDiagramObject(orders, true, true, true);
    EXPECT_TRUE(selection().empty());
    // Stepping through an empty match list has to be harmless and leave the selection empty.
    m_diagram->gotoNextFilteredObject();
    EXPECT_TRUE(selection().empty());
}

TEST_F(DiagramFilterTest, NextAndPreviousWrapAndSkipMatchesThatLeftTheDiagram)
{
    openERView();
    table("a1", 20);
    YXDiagramTable* a2 = table("a2", 100);
    table("a3", 180);
    m_diagram->refreshFilteredObjects("a");
    ASSERT_EQ(selection(), Names{"a1"});
    struct Step
    {
        const char* label;
        bool next;
        Names selected;
    };
    // Each step starts from the selection the one before it left: a1, a2, a3, round to a1, back
    // round to a3, then a2. The rows cannot be reordered on their own.
    const Step steps[] = {
        {"next", true, {"a2"}},       {"next again", true, {"a3"}}, {"next wraps", true, {"a1"}},
        {"previous wraps", false, {"a3"}}, {"previous", false, {"a2"}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.label);
        if (step.next)
            m_diagram->gotoNextFilteredObject();
        else
            m_diagram->gotoPreviousFilteredObject();
        EXPECT_EQ(selection(), step.selected);
    }
    m_diagram->deselectAllObjects(true);
    m_diagram->gotoPreviousFilteredObject(); // nothing selected: the last match
    EXPECT_EQ(selection(), Names{"a3"});

    // a2 goes to the garbage bin; the filter list still names it but stepping skips it.
    m_diagram->selectDiagramObjects({a2}, true, true);
    m_diagram->removeSelectedObjectsFromDiagramOnly();
    ASSERT_EQ(matches(), (Names{"a1", "a2", "a3"}));
    // With a2 gone nothing is selected, so stepping starts over at a1 and does not continue from
    // a2's old place. The next step passes over a2 and reaches a3.
    m_diagram->gotoNextFilteredObject();
    EXPECT_EQ(selection(), Names{"a1"});
    m_diagram->gotoNextFilteredObject();
    EXPECT_EQ(selection(), Names{"a3"});
}

namespace
{
// An object that records the in-place rename requests it gets.
class RenameRecorder : public YXDiagramObject
{
public:
    RenameRecorder() : YXDiagramObject(YXDiagramObjectType::Label) {}
    // Does not call the base method, so a request is only counted and no editor is opened.
    void inplaceEditRename(RJControl* control) override
    {
        ++renames;
        lastControl = control;
    }
    int renames = 0;
    RJControl* lastControl = nullptr;
};
} // namespace

TEST_F(DiagramFilterTest, RenameAsksTheOneSelectedObjectOnly)
{
    // The control shows the diagram, and its address is what the rename request has to carry at
    // the end.
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    auto* first = new RenameRecorder();
    m_diagram->setupDiagramObject(first, true);
    m_diagram->addDiagramObject(first, false, true);
    YXDiagramObject* second = yxTestAddObject(m_diagram, "second", RJRect(100, 20, 20, 20));
    // Asked once before the test has selected anything and once with two objects selected. Neither
    // may reach the recorder, so its count is still 0 when it is selected alone.
    m_diagram->renameSelectedObject();
    m_diagram->selectDiagramObjects({first, second}, true, true);
    m_diagram->renameSelectedObject();
    EXPECT_EQ(first->renames, 0);
    m_diagram->selectDiagramObjects({first}, true, true);
    m_diagram->renameSelectedObject();
    EXPECT_EQ(first->renames, 1);
    EXPECT_EQ(first->lastControl, &control);
}

TEST_F(DiagramFilterTest, VisibilityNoticeReachesTheDelegate)
{
    m_diagram->notfiyVisibilityChanged();
    EXPECT_EQ(delegate()->callCount("visibilityChanged"), 1);
    // Without a delegate the notice must pass quietly. delegate() asks the host and not the
    // diagram, so it still finds the object to put back, and the count stays at 1.
    m_diagram->setDelegate(nullptr);
    m_diagram->notfiyVisibilityChanged();
    m_diagram->setDelegate(delegate());
    EXPECT_EQ(delegate()->callCount("visibilityChanged"), 1);
}

// ---- Adding objects ----

namespace
{
// Only puts the object on the diagram. The caller registers the undo step afterwards, and saves
// any connections between the two calls, because they influence which container is chosen.
YXDiagramObject* addNewObject(YXDiagram* diagram, RJRect rect)
{
    auto* object = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    object->setRect(rect);
    diagram->setupDiagramObject(object, true);
    diagram->addDiagramObject(object, true, true);
    return object;
}

// A line (it lets the objects it is attached to move) adopted by the diagram.
YXDiagramObject* addLine(YXDiagram* diagram, const std::string& name, RJRect rect)
{
    auto* line = new YXDiagramLine();
    line->setRect(rect);
    diagram->setupDiagramObject(line, false);
    line->setName(name);
    diagram->addDiagramObject(line, false, true);
    return line;
}
} // namespace

TEST_F(DiagramFilterTest, AddedObjectStepUndoesAndRedoesTheWholeDiagram)
{
    yxTestAddObject(m_diagram, "old", RJRect(20, 20, 20, 20));
    // Taken before the object is added, as undo has to go back to this text even though the step
    // is registered after the adding.
    const std::string jsonBefore = m_diagram->obtainJsonString();
    YXDiagramObject* object = addNewObject(m_diagram, RJRect(100, 100, 30, 30));
    std::vector<std::string> log;
    std::unordered_set<void*> subjects;
    // The extra functions belong to the same step. The log at the end holds one entry for each,
    // which also shows that registering ran neither of them.
    m_diagram->registerUndoForAddDiagramObject(object, {[&log]() { log.push_back("extra undo"); }},
                                               {[&log]() { log.push_back("extra redo"); }}, subjects);
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Add Diagram Object"});
    // The step lists the diagram itself among its subjects, not just the added object.
    EXPECT_TRUE(delegate()->m_steps.back().subjects.count(m_diagram) != 0);
    const std::string jsonAfter = m_diagram->obtainJsonString();
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
    // Undo parks the object in the bin instead of deleting it, so redo can bring back the same
    // pointer.
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(object));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonAfter);
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(object));
    EXPECT_EQ(log, (std::vector<std::string>{"extra undo", "extra redo"}));
}

TEST_F(DiagramFilterTest, ANewObjectJoinsTheFrontMostLayerUnderItsCorner)
{
    struct Row
    {
        const char* label;
        RJRect object;
        bool lockLayer;
        const char* container; // "" for the top level
        // Expected place in diagram coordinates. The front layer spans x from 100 to 300, so an
        // object at 280 that is 60 wide would end at 340 and is moved to 300 - 60 = 240.
        RJRect placed;
    };
    // Only the front-most layer under the corner is considered. The back layer spans 50 to 450 and
    // would hold the object in both the locked and the too-wide row (110 + 300 = 410), yet the
    // object stays at the top level.
    const Row rows[] = {
        {"inside the layer", RJRect(110, 110, 30, 30), false, "front", RJRect(110, 110, 30, 30)},
        {"overhanging: moved inside", RJRect(280, 110, 60, 30), false, "front", RJRect(240, 110, 60, 30)},
        {"a locked layer takes nothing", RJRect(110, 110, 30, 30), true, "", RJRect(110, 110, 30, 30)},
        {"wider than the layer", RJRect(110, 110, 300, 30), false, "", RJRect(110, 110, 300, 30)},
        {"outside every layer", RJRect(500, 500, 30, 30), false, "", RJRect(500, 500, 30, 30)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        // Added first, so it lies behind the front layer, which it surrounds completely.
        yxTestAddContainer<YXDiagramLayer>(diagram, "back", RJRect(50, 50, 400, 400), {});
        auto* front = yxTestAddContainer<YXDiagramLayer>(diagram, "front", RJRect(100, 100, 200, 200), {});
        if (row.lockLayer)
            front->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
        // Saved after the layer may have been locked, so the lock is part of the starting state.
        const std::string jsonBefore = diagram->obtainJsonString();
        YXDiagramObject* object = addNewObject(diagram, row.object);
        diagram->registerUndoForAddDiagramObject(object);
        auto* parent = dynamic_cast<YXDiagramObject*>(object->getParent());
        EXPECT_EQ(parent ? parent->getName() : std::string(), row.container);
        // The global rect is compared because a member's own rect is relative to its layer.
        EXPECT_EQ(object->getGlobalRect(false), row.placed);
        ASSERT_EQ(host.delegateOf(diagram)->stepNames(), std::vector<std::string>{"Add Diagram Object"});
        // Undo takes it out of the layer first, then off the diagram.
        ASSERT_TRUE(host.delegateOf(diagram)->undo());
        EXPECT_EQ(object->getParent(), nullptr);
        EXPECT_TRUE(host.m_workspace->isInGarbageBin(object));
        EXPECT_TRUE(front->obtainObjectListChildrenCount() == 0);
        if (!row.lockLayer && row.placed == row.object)
        {
            EXPECT_EQ(diagram->obtainJsonString(), jsonBefore);
        }
        ASSERT_TRUE(host.delegateOf(diagram)->redo());
        // Redo must find the container again, so the parent is looked up afresh; undo had set it
        // to null.
        parent = dynamic_cast<YXDiagramObject*>(object->getParent());
        EXPECT_EQ(parent ? parent->getName() : std::string(), row.container);
    }
}

TEST_F(DiagramFilterTest, WithoutADelegateTheObjectStillJoinsItsLayer)
{
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(100, 100, 200, 200), {});
    // Removed before the object is added, to show that joining a layer does not depend on a step
    // being recorded.
    m_diagram->setDelegate(nullptr);
    YXDiagramObject* object = addNewObject(m_diagram, RJRect(110, 110, 30, 30));
    m_diagram->registerUndoForAddDiagramObject(object);
    m_diagram->setDelegate(delegate());
    EXPECT_EQ(object->getParent(), layer);
    EXPECT_TRUE(delegate()->m_steps.empty());
}

TEST_F(DiagramFilterTest, ANewObjectFollowsTheContainerOfWhatItIsConnectedTo)
{
    struct Scene
    {
        std::vector<YXDiagramObject*> connectedTo;
        RJRect object;
    };
    struct Row
    {
        const char* label;
        // Takes the diagram as an argument because the objects can only be made once the row has
        // its own host. It returns the lines to connect to and the rect of the new object.
        std::function<Scene(YXDiagram*)> build;
        const char* container; // "" for the top level
    };
    // A group "group" of a box and a line, optionally locked or inside a layer "layer".
    const auto groupWithLine = [](YXDiagram* diagram, const std::string& name, int x)
    {
        // Returns the line, since that is what the new object is connected to. The group is
        // created last, so callers that need it find it at the back of the top-level list.
        YXDiagramObject* box = yxTestAddObject(diagram, name + " box", RJRect(x, 40, 20, 20));
        YXDiagramObject* line = addLine(diagram, name + " line", RJRect(x, 80, 40, 5));
        yxTestAddContainer<YXDiagramGroup>(diagram, name, RJRect(x - 10, 30, 60, 70), {box, line});
        return line;
    };
    // In the first row the group spans x from 30 to 90 and the object sits at 200, so an unlocked
    // top-level group is joined through the connection alone, wherever the object lies.
    const Row rows[] = {
        {"a member of an unlocked group: the group",
         [&](YXDiagram* diagram) { return Scene{{groupWithLine(diagram, "group", 40)}, RJRect(200, 200, 20, 20)}; },
         "group"},
        {"a member of a locked group: nowhere",
         [&](YXDiagram* diagram)
         {
             YXDiagramObject* line = groupWithLine(diagram, "group", 40);
             // The group is locked after it has taken its members and before the object is
             // connected, so the lock is in force when the container is chosen.
             diagram->getRawChildren().back()->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
             return Scene{{line}, RJRect(200, 200, 20, 20)};
         },
         ""},
        {"a group in a layer that does not hold the object: nowhere",
         [&](YXDiagram* diagram)
         {
             // The group itself is unlocked, but it now lies in a layer that spans 20 to 140. The
             // object at 200 is outside that layer, and this keeps it out of the group too.
             YXDiagramObject* line = groupWithLine(diagram, "group", 40);
             yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 120, 120),
                                                {diagram->getRawChildren().back()});
             return Scene{{line}, RJRect(200, 200, 20, 20)};
         },
         ""},
        {"a line in a layer that holds the object: the layer",
         [](YXDiagram* diagram)
         {
             // This layer spans 20 to 320, so the object at 200 to 220 fits inside it and joins
             // the layer of the line it is connected to.
             YXDiagramObject* line = addLine(diagram, "line", RJRect(40, 40, 40, 5));
             yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 300, 300), {line});
             return Scene{{line}, RJRect(200, 200, 20, 20)};
         },
         "layer"},
        {"members of two groups: nowhere",
         [&](YXDiagram* diagram)
         {
             // The two lines point to different groups, so there is no common container and
             // neither group wins.
             return Scene{{groupWithLine(diagram, "one", 40), groupWithLine(diagram, "two", 140)},
                          RJRect(300, 300, 20, 20)};
         },
         ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        Scene scene = row.build(diagram);
        // The order matters: the object is added, then connected, then registered. A connection
        // saved after the registration would come too late to affect the choice.
        YXDiagramObject* object = addNewObject(diagram, scene.object);
        for (YXDiagramObject* connector : scene.connectedTo)
            object->connectorPointSave(connector, 0, RJPoint(0, 0));
        diagram->registerUndoForAddDiagramObject(object);
        auto* parent = dynamic_cast<YXDiagramObject*>(object->getParent());
        EXPECT_EQ(parent ? parent->getName() : std::string(), row.container);
        // Joining a container must not move the object on the diagram, whatever its new parent.
        EXPECT_EQ(object->getGlobalRect(false), scene.object);
        ASSERT_TRUE(host.delegateOf(diagram)->undo());
        // One undo takes the object out of its container and off the diagram as well, so no parent
        // is left.
        EXPECT_EQ(object->getParent(), nullptr);
        // The bin is deleted in no fixed order: no connection may point at a freed line.
        for (YXDiagramObject* connector : scene.connectedTo)
            object->connectorDisconnect(connector, 0);
    }
}

/*
 * Checks how selected objects leave a diagram, with or without their model objects, and how undo
 * and redo bring the same state back. A test builds a small scene through the host, selects
 * objects, runs a removal, then reads the child list, the selection, the garbage bin and the calls
 * recorded by the host's delegate. Undo goes through that delegate, which holds the registered
 * steps; the last test calls the removal engine directly and runs the returned closures itself.
 * Two further tests cover the lock highlight and its timer, driven by a clock that the test
 * advances.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so steps, call counts and the garbage bin start
// fresh every time.
class DiagramRemoveTest : public ::testing::Test
{
protected:
    // Must stay declared above m_diagram, whose initializer already calls the host; members are
    // initialized in declaration order.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    // Asks the host and not the diagram, so it still finds the delegate after a test has detached
    // it with setDelegate(nullptr).
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    // The names come in child list order, so comparing them checks the position of an object as
    // well as its presence.
    Names topLevel() { return yxTestNames(m_diagram->getRawChildren()); }
    void select(const std::vector<YXDiagramObject*>& objects) { m_diagram->selectDiagramObjects(objects, true, true); }
};

// Two table boxes "a" and "b" of the host's model and the relation line "fk" of a foreign key between them.
struct TwoTables
{
    YXDiagramTable* a;
    YXDiagramTable* b;
    YXDiagramRelation* line;
    // The model object behind box a, expected back as the same pointer when the host is asked to
    // delete it.
    YXTestModelObject* modelA;
    // Held as void* because the delegate records the keys it is handed as untyped pointers and the
    // tests compare by identity.
    void* key;
};

// Adds the line after both boxes, so the top level reads "a", "b", "fk"; the expected lists below
// rely on this order.
TwoTables addTwoTablesWithRelation(YXTestHost& host, YXDiagram* diagram)
{
    YXTestModelObject* a = host.m_dataProvider.addTable("s", "a");
    YXTestModelObject* b = host.m_dataProvider.addTable("s", "b");
    YXTestForeignKey* key = host.m_dataProvider.addForeignKey("fk", a, b, {"x"}, {"y"});
    YXDiagramTable* boxA = yxTestAddTable(diagram, "a", RJRect(20, 20, 60, 40), a);
    YXDiagramTable* boxB = yxTestAddTable(diagram, "b", RJRect(200, 20, 60, 40), b);
    // Positional initialization: the values must follow the field order of TwoTables.
    return {boxA, boxB, yxTestAddRelation(diagram, "fk", boxA, boxB, key), a, key};
}
} // namespace

// The removed table is one end of two relations, once as the first end and once as the second, so
// both directions must be followed although neither line is selected.
TEST_F(DiagramRemoveTest, ARemovedTableTakesItsRelationsAndComesBackExactly)
{
    // The addresses of these locals stand in as model handles. The test compares them by identity,
    // so what the ints hold does not matter.
    int ordersHandle = 0;
    int fk1 = 0;
    int fk2 = 0;
    // Keeps "orders" off index 0: it sits at index 1, and an undo that put it at the start or the
    // end of the list would fail the comparison.
    yxTestAddObject(m_diagram, "back", RJRect(30, 30, 20, 20));
    YXDiagramTable* orders = yxTestAddTable(m_diagram, "orders", RJRect(40, 40, 80, 60), &ordersHandle);
    YXDiagramTable* items = yxTestAddTable(m_diagram, "items", RJRect(400, 40, 80, 60), nullptr);
    YXDiagramTable* customers = yxTestAddTable(m_diagram, "customers", RJRect(400, 200, 80, 60), nullptr);
    YXDiagramRelation* outgoing = yxTestAddRelation(m_diagram, "orders_customer", orders, customers, &fk1);
    YXDiagramRelation* incoming = yxTestAddRelation(m_diagram, "items_order", items, orders, &fk2);
    // Taken before anything is selected. The undo has to reproduce this text exactly, which covers
    // order, places and relations in one comparison.
    const std::string jsonBefore = m_diagram->obtainJsonString();

    select({orders});
    m_diagram->removeSelectedObjectsFromDiagramOnly();
    // One step has to cover the table and both lines; the single undo below depends on it, hence
    // ASSERT.
    ASSERT_EQ(delegate()->stepNames(), Names{"Remove Selected Objects"});
    EXPECT_EQ(topLevel(), (Names{"back", "items", "customers"}));
    // The pointers may still be used here because removed objects are parked in the workspace's
    // garbage bin, not freed. Undo needs the same objects again.
    for (YXDiagramObject* gone : std::vector<YXDiagramObject*>{orders, outgoing, incoming})
    {
        EXPECT_FALSE(m_diagram->isObjectOnDiagram(gone));
        EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(gone));
    }
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    // The model handle no longer counts as used once its only box is gone, and does again after
    // the undo.
    EXPECT_FALSE(m_diagram->isUsingModelObject(&ordersHandle));
    // From the diagram only: the host is asked to delete nothing.
    EXPECT_EQ(delegate()->callCount("removeModelObjects"), 0);
    EXPECT_EQ(delegate()->callCount("removeForeignKeys"), 0);
    // The state a redo has to reach again, compared as text like the one before.
    const std::string jsonRemoved = m_diagram->obtainJsonString();

    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
    // Undo brings the object back but not its selection: the box was selected when it left and
    // returns unselected.
    EXPECT_FALSE(orders->getSelected());
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
    EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(orders));
    EXPECT_TRUE(m_diagram->isUsingModelObject(&ordersHandle));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonRemoved);
}

// The member in the middle is removed, so the undo must insert it at index 1 of the layer;
// appending would give "before", "after", "orders".
TEST_F(DiagramRemoveTest, ARemovedLayerMemberComesBackAtItsIndexContainerAndRectangle)
{
    YXDiagramObject* before = yxTestAddObject(m_diagram, "before", RJRect(30, 30, 20, 20));
    YXDiagramTable* orders = yxTestAddTable(m_diagram, "orders", RJRect(40, 40, 80, 60), nullptr);
    YXDiagramObject* after = yxTestAddObject(m_diagram, "after", RJRect(60, 60, 20, 20));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(20, 20, 300, 300),
                                                     {before, orders, after});
    // Read once the box is in the layer, so the later comparison covers only the removal and its
    // undo. Global coordinates make it independent of how the layer places its members.
    const RJRect ordersRect = orders->getGlobalRect(false);
    select({orders});
    m_diagram->removeSelectedObjectsFromDiagramOnly();
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"before", "after"}));
    // A removed member hangs on nothing: it does not move up from the layer to the diagram.
    EXPECT_EQ(orders->getParent(), nullptr);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(yxTestMemberNames(layer), (Names{"before", "orders", "after"}));
    EXPECT_EQ(orders->getParent(), layer);
    EXPECT_EQ(orders->getGlobalRect(false), ordersRect);
    EXPECT_FALSE(orders->getSelected());
    EXPECT_TRUE(m_diagram->getSelectedObjects().empty());
}

// Runs removeSelectedObjects with and without the model over small scenes. Rows that register no
// step must leave the top level as it was; the others are also undone.
TEST_F(DiagramRemoveTest, EdgeCasesOfTheTwoCommands)
{
    // Built per row, because the expected handles exist only once the scene does.
    struct Scene
    {
        std::vector<YXDiagramObject*> selection;
        std::vector<void*> foreignKeys;  // expected in removeForeignKeys
        std::vector<void*> modelObjects; // expected in removeModelObjects
    };
    struct Row
    {
        const char* label;
        bool withModel;
        // Builds the diagram and names what is selected and what the host should be asked to delete.
        std::function<Scene(YXTestHost&, YXDiagram*)> build;
        bool registersStep;
        // For a refused command this is the unchanged start list.
        Names topLevelAfter;
        // One flag covers both requests because they come as a pair: for the single relation,
        // removeModelObjects is expected once as well, with an empty list.
        bool asksHost;
    };
    const Row rows[] = {
        {"a relation alone refuses to leave the diagram only", false,
         [](YXTestHost& host, YXDiagram* diagram)
         { return Scene{{addTwoTablesWithRelation(host, diagram).line}, {}, {}}; },
         false, {"a", "b", "fk"}, false},
        {"with the model a relation goes and its foreign key is handed over", true,
         [](YXTestHost& host, YXDiagram* diagram)
         {
             // Only the line is selected, so both tables stay and the list of model objects to
             // delete is empty.
             TwoTables tables = addTwoTablesWithRelation(host, diagram);
             return Scene{{tables.line}, {tables.key}, {}};
         },
         true, {"a", "b"}, true},
        {"a view relation alone stays, with the model too", true,
         [](YXTestHost&, YXDiagram* diagram)
         {
             // This relation has no foreign key behind it. Unlike "fk" in the row above, it
             // refuses to go even with the model, so no step is registered and the host is not
             // called.
             auto* line = new YXDiagramViewRelation();
             line->setRect(RJRect(20, 20, 50, 10));
             diagram->setupDiagramObject(line, false);
             line->setName("uses");
             diagram->addDiagramObject(line, false, true);
             return Scene{{line}, {}, {}};
         },
         false, {"uses"}, false},
        {"a layer with two tables hands both to the host and no foreign key", true,
         [](YXTestHost& host, YXDiagram* diagram)
         {
             // No foreign key is added between the two tables, so the key list handed over must be
             // empty although the call is made.
             YXTestModelObject* a = host.m_dataProvider.addTable("s", "a");
             YXTestModelObject* b = host.m_dataProvider.addTable("s", "b");
             YXDiagramTable* boxA = yxTestAddTable(diagram, "a", RJRect(30, 30, 60, 40), a);
             YXDiagramTable* boxB = yxTestAddTable(diagram, "b", RJRect(120, 30, 60, 40), b);
             // Only the layer gets selected; the two tables have to be found through it.
             auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 300, 200),
                                                              {boxA, boxB});
             // The set orders the boxes by address, and so does the hand-over.
             std::vector<void*> handles = std::less<YXDiagramObject*>()(boxA, boxB)
                                              ? std::vector<void*>{a, b}
                                              : std::vector<void*>{b, a};
             // The recorded list is compared element by element, so the order counts. If boxA has
             // the lower address, {a, b} is expected, otherwise {b, a}. std::less gives a total
             // order for pointers to separate objects, which the built-in comparison does not
             // promise.
             return Scene{{layer}, {}, handles};
         },
         true, {}, true},
        {"one locked object blocks the whole command", false,
         [](YXTestHost&, YXDiagram* diagram)
         {
             // On its own this object could leave, as the plain object in the next row does. It
             // stays only because a locked one is selected with it.
             YXDiagramObject* free = yxTestAddObject(diagram, "free", RJRect(20, 20, 20, 20));
             YXDiagramObject* locked = yxTestAddObject(diagram, "locked", RJRect(60, 20, 20, 20));
             locked->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
             return Scene{{free, locked}, {}, {}};
         },
         false, {"free", "locked"}, false},
        {"plain objects leave the diagram only", false,
         [](YXTestHost&, YXDiagram* diagram)
         {
             YXDiagramObject* one = yxTestAddObject(diagram, "one", RJRect(20, 20, 20, 20));
             yxTestAddObject(diagram, "two", RJRect(60, 20, 20, 20));
             return Scene{{one}, {}, {}};
         },
         true, {"two"}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A host per row keeps the counts absolute: the checks below expect exactly zero or one
        // step and call.
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        Scene scene = row.build(host, diagram);
        diagram->selectDiagramObjects(scene.selection, true, true);
        // Taken with the selection already made, unlike in the first test, and compared after an
        // undo that does not select again. The two texts agree only while the selection is not
        // part of them.
        const std::string jsonBefore = diagram->obtainJsonString();
        diagram->removeSelectedObjects(row.withModel);
        YXTestDiagramDelegate* hostDelegate = host.delegateOf(diagram);
        EXPECT_EQ(yxTestNames(diagram->getRawChildren()), row.topLevelAfter);
        // Must be an ASSERT: back() on an empty list of steps is undefined, and the undo below
        // needs a step.
        ASSERT_EQ(hostDelegate->m_steps.size(), row.registersStep ? 1u : 0u);
        EXPECT_EQ(hostDelegate->callCount("removeForeignKeys"), row.asksHost ? 1 : 0);
        EXPECT_EQ(hostDelegate->callCount("removeModelObjects"), row.asksHost ? 1 : 0);
        // For rows that do not reach the host both expected lists are empty, so this also holds
        // when no call was made.
        EXPECT_EQ(hostDelegate->m_lastRemovedForeignKeys, scene.foreignKeys);
        EXPECT_EQ(hostDelegate->m_lastRemovedModelObjects, scene.modelObjects);
        // Without a step there is nothing to undo; the unchanged top level was checked above.
        if (!row.registersStep)
            continue;
        // The flag also picks the name of the step, so the user can tell the two commands apart in
        // the undo history.
        EXPECT_EQ(hostDelegate->m_steps.back().name,
                  row.withModel ? "Remove selected objects from diagram and model" : "Remove Selected Objects");
        ASSERT_TRUE(hostDelegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), jsonBefore);
    }
}

// A member selected after its layer came back leaves the selection when the layer leaves again, at any
// depth: the selection never holds an object the diagram does not show.
TEST_F(DiagramRemoveTest, ALayerLeavingTheDiagramTakesItsSelectedMembersOutOfTheSelection)
{
    // Passed by reference to takeOut, which makes the selections itself because the moment of
    // selecting is what differs between the rows.
    struct Scene
    {
        YXDiagram* diagram;
        YXTestDiagramDelegate* delegate;
        YXDiagramLayer* layer;
        std::vector<YXDiagramObject*> selection; // a member two layers deep and an object outside
    };
    struct Row
    {
        const char* label;
        // Has to leave the layer off the diagram with the objects in selection selected
        // beforehand; the checks after the call are shared.
        std::function<void(Scene&)> takeOut;
    };
    const Row rows[] = {
        {"redo of the layer's removal",
         [](Scene& s)
         {
             s.diagram->selectDiagramObjects({s.layer}, true, true);
             s.diagram->removeSelectedObjectsFromDiagramOnly();
             // Inside a lambda a failing ASSERT leaves only the lambda, and works only because it
             // returns void. The checks in the loop still run afterwards.
             ASSERT_TRUE(s.delegate->undo());
             // Selecting between undo and redo gives the redo a selection that the first removal
             // never saw, so it cannot rely on what was recorded then.
             s.diagram->selectDiagramObjects(s.selection, true, true);
             ASSERT_TRUE(s.delegate->redo());
         }},
        {"the layer taken off the top level",
         [](Scene& s)
         {
             s.diagram->selectDiagramObjects(s.selection, true, true);
             // Calls the low-level removal directly, without a command or an undo step.
             s.diagram->removeDiagramObject(s.layer, true, false, true);
             // Kept alive by the caller, as every caller of the removal does.
             s.diagram->getWorkspace()->addToGarbageBin(s.layer);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXDiagramObject* outside = yxTestAddObject(diagram, "outside", RJRect(400, 20, 20, 20));
        YXDiagramObject* inner = yxTestAddObject(diagram, "inner", RJRect(60, 60, 20, 20));
        // Built from the inside out, because the helper takes objects that already exist as
        // members. "inner" ends up two levels below "layer".
        auto* nested = yxTestAddContainer<YXDiagramLayer>(diagram, "nested", RJRect(40, 40, 100, 100), {inner});
        auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(20, 20, 200, 200), {nested});
        // Guards the scene itself: with a flatter nesting the test would no longer reach the deep
        // case.
        ASSERT_TRUE(inner->isDescendantOf(layer));
        Scene scene{diagram, host.delegateOf(diagram), layer, {inner, outside}};
        row.takeOut(scene);
        EXPECT_FALSE(inner->getSelected());
        // The object outside must stay selected, so emptying the whole selection would be wrong
        // too.
        EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{outside});
    }
}

// Removing from the diagram only lets the group go but not the view relation in it. The line has
// to take over the group's place at the top level.
TEST_F(DiagramRemoveTest, AGroupGivesBackTheMemberThatRefusesAtItsOwnIndex)
{
    YXDiagramObject* back = yxTestAddObject(m_diagram, "back", RJRect(20, 20, 20, 20));
    YXDiagramObject* one = yxTestAddObject(m_diagram, "one", RJRect(100, 20, 20, 20));
    YXDiagramObject* two = yxTestAddObject(m_diagram, "two", RJRect(140, 20, 20, 20));
    auto* line = new YXDiagramViewRelation();
    line->setRect(RJRect(100, 60, 60, 10));
    m_diagram->setupDiagramObject(line, false);
    line->setName("uses");
    m_diagram->addDiagramObject(line, false, true);
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(90, 10, 100, 80), {one, two, line});
    // Added after the group, so that the group lies between two others and a wrongly appended line
    // would show up.
    yxTestAddObject(m_diagram, "front", RJRect(300, 20, 20, 20));
    ASSERT_EQ(topLevel(), (Names{"back", "group", "front"}));
    const std::string jsonBefore = m_diagram->obtainJsonString();

    select({group});
    m_diagram->removeSelectedObjectsFromDiagramOnly();
    // "uses" stands at index 1, where the group was.
    EXPECT_EQ(topLevel(), (Names{"back", "uses", "front"}));
    // The group leaves together with the members that may go and keeps them while it is in the
    // bin, so undo only has to return the line to it.
    EXPECT_EQ(yxTestMemberNames(group), (Names{"one", "two"}));
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(group));
    (void)back;
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), jsonBefore);
    // The line is back at its old index 2 inside the group, not only somewhere in it.
    EXPECT_EQ(yxTestMemberNames(group), (Names{"one", "two", "uses"}));
}

// The line is selected and also hangs on the selected table. It is reached in two ways, yet its
// key must be handed over once.
TEST_F(DiagramRemoveTest, TheHostsDeletionsRunAfterTheDiagramsAndUndoBackwards)
{
    TwoTables tables = addTwoTablesWithRelation(m_host, m_diagram);
    // With this set, the delegate's own deletions take part in the step and write to the log when
    // they are undone or redone.
    delegate()->m_answerModelRemovals = true;
    // A reference into the delegate, so clearing it below empties the delegate's own log and each
    // check sees one direction only.
    std::vector<std::string>& log = delegate()->m_modelEditLog;

    select({tables.a, tables.line});
    m_diagram->removeSelectedObjectsFromDiagramAndModel();
    ASSERT_EQ(delegate()->stepNames(), Names{"Remove selected objects from diagram and model"});
    EXPECT_EQ(topLevel(), Names{"b"});
    EXPECT_EQ(delegate()->m_lastRemovedForeignKeys, std::vector<void*>{tables.key});
    EXPECT_EQ(delegate()->m_lastRemovedModelObjects, std::vector<void*>{tables.modelA});
    log.clear();
    ASSERT_TRUE(delegate()->undo());
    // The reverse of the forward order: a foreign key needs its tables, so they come back first
    // and the key after them.
    EXPECT_EQ(log, (Names{"undo removeModelObjects", "undo removeForeignKeys"}));
    EXPECT_EQ(topLevel(), (Names{"a", "b", "fk"}));
    log.clear();
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(log, (Names{"redo removeForeignKeys", "redo removeModelObjects"}));
    EXPECT_EQ(topLevel(), Names{"b"});
}

// Needs the delegate detached and attached again within one test: first both commands do nothing
// without it, then the lock stops the cut, then the cut succeeds.
TEST_F(DiagramRemoveTest, WithoutADelegateNothingIsRemovedAndCutOnlyRemoves)
{
    YXDiagramObject* box = yxTestAddObject(m_diagram, "box", RJRect(20, 20, 20, 20));
    select({box});
    m_diagram->setDelegate(nullptr);
    m_diagram->removeSelectedObjects(false);
    m_diagram->cutSelectedObjects();
    EXPECT_EQ(topLevel(), Names{"box"});
    // The fixture gets the delegate from the host, so the same object can be attached again.
    m_diagram->setDelegate(delegate());

    box->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    m_diagram->cutSelectedObjects();
    EXPECT_EQ(topLevel(), Names{"box"});
    box->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
    // Nothing is selected again since the start: the refused commands have left the selection in
    // place, and this cut works on it.
    m_diagram->cutSelectedObjects();
    EXPECT_TRUE(topLevel().empty());
    // One step after four attempts: the refused ones left no entry. A cut registers under the same
    // name as a plain removal.
    EXPECT_EQ(delegate()->stepNames(), Names{"Remove Selected Objects"});
}

// The duration is checked at its exact end: still shown after 799 of 800, gone after one more.
TEST_F(DiagramRemoveTest, LockHighlightEndsOnTheClockOrAtOnceWithoutAControl)
{
    YXDiagramObject* box = yxTestAddObject(m_diagram, "box", RJRect(20, 20, 20, 20));
    m_diagram->showHighlightLock({box}, 800);
    EXPECT_FALSE(box->isLockHighlightShown()); // no control: shown and hidden at once

    // From here on the diagram has a control, so the highlight can stay up and wait for the clock.
    YXTestControl control(m_host.m_workspace.get(), m_diagram);
    m_diagram->showHighlightLock({box}, 800);
    EXPECT_TRUE(box->isLockHighlightShown());
    rjAdvanceTime(799);
    EXPECT_TRUE(box->isLockHighlightShown());
    rjAdvanceTime(1);
    EXPECT_FALSE(box->isLockHighlightShown());
    m_diagram->showHighlightLock({}, 800); // nothing to show: no timer
    // Covers both calls: the empty one starts no timer, and the one of the finished highlight is
    // no longer running.
    EXPECT_EQ(rjRunningTimerCount(), 0u);
}

TEST_F(DiagramRemoveTest, FreeingTheDiagramDuringALockHighlightStopsItsTimer)
{
    // A second diagram is freed here, so the fixture's m_diagram stays valid until the end of the
    // test.
    YXDiagram* other = m_host.createDiagram();
    YXDiagramObject* box = yxTestAddObject(other, "box", RJRect(20, 20, 20, 20));
    {
        YXTestControl control(m_host.m_workspace.get(), other);
        // Counted with the control already in place, so the difference of one below belongs to the
        // highlight alone.
        const size_t running = rjRunningTimerCount();
        other->showHighlightLock({box}, 800);
        EXPECT_EQ(rjRunningTimerCount(), running + 1);
        m_host.freeDiagram(other);
        // The highlight's timer went with the diagram (and so did the diagram's other timers).
        EXPECT_LE(rjRunningTimerCount(), running);
    }
    // Goes past the 800 of the highlight; a timer still running would fire now and touch the freed
    // box.
    rjAdvanceTime(1000); // nothing left to fire on the freed objects
}

// Calls the engine below the commands, so that force and missing host pointers can be combined
// freely and the closures inspected.
TEST_F(DiagramRemoveTest, ForcedRemovalAndTheHostsPointersDecideWhatHappens)
{
    struct Row
    {
        const char* label;
        bool provider;
        bool diagramDelegate;
        bool withModel;
        // Lets an object go that would otherwise refuse; it does not cause a hand-over.
        bool force;
        Names topLevelAfter;
        bool handsOver;
    };
    // Either a provider or a delegate is enough for objects to leave; without both nothing
    // happens. The hand-over needs provider, delegate and withModel together. In the rows lacking
    // one pointer the relation still goes unforced, because withModel alone lifts its refusal.
    const Row rows[] = {
        {"the relation refuses to go without its model", true, true, false, false, {"b", "fk"}, false},
        {"forced, it goes all the same", true, true, false, true, {"b"}, false},
        {"with the model both go and are handed over", true, true, true, false, {"b"}, true},
        {"no data provider: objects go, nothing is handed over", false, true, true, false, {"b"}, false},
        {"no delegate: objects go, nothing is handed over", true, false, true, false, {"b"}, false},
        {"neither: nothing happens", false, false, true, false, {"a", "b", "fk"}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        // Kept for the whole row, since the counts are read from it even when the diagram worked
        // without it.
        YXTestDiagramDelegate* hostDelegate = host.delegateOf(diagram);
        TwoTables tables = addTwoTablesWithRelation(host, diagram);
        if (!row.provider)
            diagram->setDataProvider(nullptr);
        if (!row.diagramDelegate)
            diagram->setDelegate(nullptr);
        // The table without its line, so that the line answers for itself.
        tables.a->m_referencingRelations.clear();
        // Both start empty, so a closure found after the call must come from the engine.
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        diagram->removeRelatedObjectsFromDiagram({tables.a, tables.line}, row.withModel, row.force, undo, redo,
                                                 subjects);
        // Attached again before undo and redo run; the detached state matters only during the
        // removal.
        diagram->setDelegate(hostDelegate);
        EXPECT_EQ(yxTestNames(diagram->getRawChildren()), row.topLevelAfter);
        EXPECT_EQ(hostDelegate->callCount("removeModelObjects"), row.handsOver ? 1 : 0);
        EXPECT_EQ(hostDelegate->callCount("removeForeignKeys"), row.handsOver ? 1 : 0);
        // Three objects stand at the top level at the start, so fewer than three means something
        // left and an undo must exist. {"b", "fk"} has two names and expects one; the row
        // "neither" keeps three and expects none.
        EXPECT_EQ(static_cast<bool>(undo), row.topLevelAfter.size() < 3);
        if (!undo)
            continue;
        undo();
        EXPECT_EQ(yxTestNames(diagram->getRawChildren()), (Names{"a", "b", "fk"}));
        redo();
        EXPECT_EQ(yxTestNames(diagram->getRawChildren()), row.topLevelAfter);
    }
}

/*
 * Drives a diagram with simulated mouse and keyboard gestures and compares object rectangles,
 * parents, the names of registered undo steps and, for many cases, the whole diagram as JSON. A
 * move ends directly as one "Move By Mouse" step, or, when the drop lands on a layer that would be
 * a new parent, waits for a menu answer that decides between adding, plain moving and putting
 * back. The menu is read and answered through the C functions, as a host would. Most tests share
 * the fixture's diagram and control, while the table tests build a separate scene per row so that
 * no steps or open menus leak between rows. The last group checks grid snapping and clamping on a
 * diagram without any gesture.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/yx_c_interface.h>

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <functional>
#include <string>

namespace
{
// The menu helpers are static and take the diagram as an argument because the table tests run them
// on the diagram of a DropScene, not on the fixture's m_diagram.
class DiagramMoveTest : public DiagramGestureTest
{
protected:
    // Three selected boxes on one row.
    std::vector<YXDiagramObject*> threeSelected()
    {
        std::vector<YXDiagramObject*> boxes = {box("a", RJRect(100, 100, 30, 20)),
                                               box("b", RJRect(150, 100, 30, 20)),
                                               box("c", RJRect(200, 120, 30, 20))};
        // All three are selected, so a drag that grips only "a", at (110, 110), is expected to
        // carry "b" and "c" with it.
        m_diagram->selectDiagramObjects(boxes, true, true);
        return boxes;
    }
    // A layer at (300, 300, 200, 150) holding one member at (320, 320, 40, 30).
    YXDiagramLayer* layerWithMember(YXDiagramObject*& member)
    {
        // The member must exist before the layer, which takes it in its initial member list. The
        // reference parameter hands it back next to the returned layer.
        member = box("member", RJRect(320, 320, 40, 30));
        return yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {member});
    }
    // One menu line as plain values. hasAction is what tells a line that can be run from a
    // separator or from a heading whose choices follow at level 1.
    struct MenuEntry
    {
        std::string title;
        int level;
        bool enabled;
        bool hasAction;
    };
    // The diagram's menu as the host reads it through the C functions.
    static std::vector<MenuEntry> menuThroughC(YXDiagram* diagram)
    {
        std::vector<MenuEntry> entries;
        YXMenuContext* menu = diagram->getMenuContext();
        for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
        {
            YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
            const char* title = nullptr;
            // The outputs start at values the checks would reject: color -1 against 0, checked
            // true against false, enabled false against the true that the tables expect. An output
            // the C function leaves unwritten therefore shows up as a failure.
            int32_t color = -1;
            int32_t level = -1;
            bool checked = true;
            bool enabled = false;
            yx_obtainMenuItemInfo(item, &title, &color, &level, &checked, &enabled);
            EXPECT_EQ(color, 0);
            EXPECT_FALSE(checked);
            EXPECT_EQ(yx_obtainMenuItemActionType(item), 0);
            // There is no C getter used for the presence of an action, so it is read from the
            // context itself. This relies on index i meaning the same entry in items and in the C
            // functions.
            entries.push_back({title, level, enabled, menu->items[i]->action != nullptr});
        }
        return entries;
    }
    // The entry of the diagram's menu with the title, as the host finds it; null when there is none.
    static YXMenuItem* findMenuEntry(YXDiagram* diagram, const std::string& title)
    {
        YXMenuContext* menu = diagram->getMenuContext();
        for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
        {
            YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
            const char* text = nullptr;
            // Only the title is wanted, so the other outputs are passed as null, which the C
            // function has to accept. When titles repeat, the first match wins.
            yx_obtainMenuItemInfo(item, &text, nullptr, nullptr, nullptr, nullptr);
            if (title == text)
                return item;
        }
        return nullptr;
    }
    // A missing entry is recorded as a non-fatal failure, so the calling test goes on and its
    // later checks still report the state of the diagram.
    static void runMenuEntry(YXDiagram* diagram, const std::string& title)
    {
        if (YXMenuItem* item = findMenuEntry(diagram, title))
            yx_runMenuItemAction(item);
        else
            ADD_FAILURE() << "no menu entry " << title;
    }
};

// A host of its own, for a table whose rows each need a fresh one: a layer at (300, 300, 200, 150) holding
// "member", and "free" outside it, shown in a control whose menus are recorded.
struct DropScene
{
    // The members below are already built when this body runs, so the observer is in place before
    // any gesture can open a menu.
    explicit DropScene(RJRect freeRect)
    {
        host.m_workspace->setObserver(&observer);
        // With snapping on, drops such as (390, 395) would be rounded to the grid and the expected
        // rectangles would not hold.
        host.m_workspace->setIsSnapToGrid(false);
        YXDiagramObject* member = yxTestAddObject(diagram, "member", RJRect(320, 320, 40, 30));
        layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(300, 300, 200, 150), {member});
        free = yxTestAddObject(diagram, "free", freeRect);
    }
    // Members are destroyed in reverse order, so observer goes before host. Clearing the pointer
    // first keeps the workspace from holding the address of a destroyed observer while the host is
    // torn down.
    ~DropScene() { host.m_workspace->setObserver(nullptr); }
    YXTestDiagramDelegate* delegate() { return host.delegateOf(diagram); }

    // The declaration order matters: diagram is created from host, and control is built from both,
    // so each must come after what it uses.
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestContextObserver observer;
    YXTestControl control{host.m_workspace.get(), diagram};
    YXDiagramLayer* layer = nullptr;
    YXDiagramObject* free = nullptr;
};

// Copies the rectangles, so a result taken before a gesture stays unchanged while the objects move
// and can be compared afterwards.
std::vector<RJRect> rectsOf(const std::vector<YXDiagramObject*>& objects)
{
    std::vector<RJRect> rects;
    for (YXDiagramObject* object : objects)
        rects.push_back(object->getGlobalRect(false));
    return rects;
}
} // namespace

TEST_F(DiagramMoveTest, AMoveOfThreeObjectsSnapsToTheGridAndIsOneStep)
{
    m_host.m_workspace->setIsSnapToGrid(true);
    std::vector<YXDiagramObject*> boxes = threeSelected();
    const std::string before = m_diagram->obtainJsonString();
    // The offset counts from the press, not from the last snapped position. The first point gives
    // (3, 4), which rounds back to the start; adding the remaining (14, 14) to that would end "a"
    // at (110, 110). The full (17, 18) puts it at (117, 118), which rounds to (120, 120).
    m_control->dragAlong(RJPoint(110, 110), {RJPoint(113, 114), RJPoint(127, 128)});
    // Offset (17, 18): each top-left corner snaps to the nearest grid point.
    EXPECT_EQ(rectsOf(boxes), (std::vector<RJRect>{RJRect(120, 120, 30, 20), RJRect(170, 120, 30, 20),
                                                   RJRect(220, 140, 30, 20)}));
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
    // The rectangle check after this call expects the moved position, so the helper has to leave
    // the diagram in the redone state.
    expectUndoRedoBetween(before, m_diagram->obtainJsonString());
    EXPECT_EQ(rectsOf(boxes)[0], RJRect(120, 120, 30, 20));
}

TEST_F(DiagramMoveTest, AClickWithoutDraggingRegistersNothing)
{
    std::vector<YXDiagramObject*> boxes = threeSelected();
    // An empty list of points makes this a press and a release at the same place.
    m_control->dragAlong(RJPoint(110, 110), {});
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(rectsOf(boxes)[0], RJRect(100, 100, 30, 20));
}

TEST_F(DiagramMoveTest, EscapeDuringTheDragPutsEverythingBackAndTheReleaseDoesNothing)
{
    std::vector<YXDiagramObject*> boxes = threeSelected();
    const std::vector<RJRect> before = rectsOf(boxes);
    m_control->press(RJPoint(110, 110));
    m_control->drag(RJPoint(160, 170));
    // Shows that the drag really moved the boxes, by (50, 60). Without it the comparison after
    // Escape would also pass if nothing had ever moved.
    ASSERT_NE(rectsOf(boxes), before);
    // The key event carries the left mouse flag because the button is still held at this moment of
    // the gesture.
    m_control->keyDown(RJKeyCodeEscape, RJEventKeyLeftMouse);
    EXPECT_EQ(rectsOf(boxes), before);
    // The rest of the gesture moves nothing and the release registers nothing.
    m_control->drag(RJPoint(200, 200));
    m_control->release(RJPoint(200, 200));
    EXPECT_EQ(rectsOf(boxes), before);
    EXPECT_TRUE(steps().empty());
    // The next gesture is a normal move again.
    m_diagram->selectDiagramObjects({boxes[0]}, true, true);
    // The point (110, 110) grips "a" only if Escape really returned it to (100, 100, 30, 20), and
    // a step is registered only if the cancelled state ended with the release.
    m_control->dragAlong(RJPoint(110, 110), {RJPoint(120, 110)});
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
}

TEST_F(DiagramMoveTest, ALostReleaseIsFollowedByACleanPress)
{
    std::vector<YXDiagramObject*> boxes = threeSelected();
    m_control->press(RJPoint(110, 110));
    // Leaves "a" at (110, 100), so the next press at (120, 110) still hits it.
    m_control->drag(RJPoint(120, 110));
    // The release never arrives; the next press ends that move where it stood and starts a new one.
    m_control->dragAlong(RJPoint(120, 110), {RJPoint(120, 130)});
    EXPECT_EQ(steps(), (std::vector<std::string>{"Move By Mouse", "Move By Mouse"}));
    // Both moves count: 10 to the right from the unfinished one and 20 down from the second. As
    // they are separate steps, it takes two undos to reach (100, 100) again.
    EXPECT_EQ(rectsOf(boxes)[0], RJRect(110, 120, 30, 20));
    ASSERT_TRUE(delegate()->undo());
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(rectsOf(boxes)[0], RJRect(100, 100, 30, 20));
}

TEST_F(DiagramMoveTest, LeavingTheLayerAndComingBackKeepsTheObjectInIt)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    m_diagram->selectDiagramObjects({member}, true, true);
    const std::string before = m_diagram->obtainJsonString();
    // The first point is right of the layer, whose right edge is at 500, so the member leaves it
    // in the middle of the drag. The second brings it back with a total offset of (5, 5), hence
    // (325, 325).
    m_control->dragAlong(RJPoint(340, 335), {RJPoint(600, 335), RJPoint(345, 340)});
    EXPECT_EQ(member->getParent(), layer);
    // Leaving the layer is a temporary state of the drag. These two checks make sure that coming
    // back ends it, instead of leaving the member half detached or the layer without its
    // highlight.
    EXPECT_FALSE(member->isParentChanging());
    EXPECT_TRUE(layer->isHighlightEnabled());
    EXPECT_EQ(member->getGlobalRect(false), RJRect(325, 325, 40, 30));
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
    ASSERT_TRUE(delegate()->undo());
    // The whole JSON is compared, so a trace of the temporary exit, such as a changed parent or
    // order, would be noticed even where the rectangle is right.
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
}

TEST_F(DiagramMoveTest, DroppingOutsideTheLayerMakesATopLevelObjectInFrontOfItInOneStep)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    m_diagram->selectDiagramObjects({member}, true, true);
    // The offset from the press is (300, -200), which takes the member from (320, 320) to (620,
    // 120), clear of the layer and of any other target.
    m_control->dragAlong(RJPoint(340, 335), {RJPoint(600, 335), RJPoint(640, 135)});
    EXPECT_EQ(member->getParent(), m_diagram);
    // The new top-level object goes directly after its former layer in the child list, so it is
    // drawn in front of it.
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(member),
              m_diagram->obtainObjectListChildIndex(layer) + 1);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(620, 120, 40, 30));
    EXPECT_TRUE(layer->getMembers().empty());
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});

    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(member->getParent(), layer);
    EXPECT_EQ(yxTestMemberNames(layer), std::vector<std::string>{"member"});
    EXPECT_EQ(member->getGlobalRect(false), RJRect(320, 320, 40, 30));
    // Back in the layer, the member is no longer a direct child of the diagram, and the index
    // lookup answers -1 for it.
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(member), -1);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(member->getParent(), m_diagram);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(620, 120, 40, 30));
}

TEST_F(DiagramMoveTest, TheDropTargetIsHighlightedWhileTheDragIsOverIt)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    YXDiagramObject* free = box("free", RJRect(100, 400, 40, 30));
    m_diagram->selectDiagramObjects({free}, true, true);
    m_control->press(RJPoint(120, 415));
    // The offset (280, 5) puts the object at (380, 405), within the layer's area from (300, 300)
    // to (500, 450).
    m_control->drag(RJPoint(400, 420));
    EXPECT_TRUE(layer->containHighlightMode(YXDiagramObjectHighlightMode::DragOver));
    m_control->drag(RJPoint(120, 500));
    EXPECT_FALSE(layer->containHighlightMode(YXDiagramObjectHighlightMode::DragOver));
    // The highlight has two ways to end: the drag leaves the layer, or the gesture is cancelled
    // over it. The drag returns here so that Escape meets a layer that is highlighted.
    m_control->drag(RJPoint(400, 420));
    m_control->keyDown(RJKeyCodeEscape, RJEventKeyLeftMouse);
    m_control->release(RJPoint(400, 420));
    EXPECT_FALSE(layer->containHighlightMode(YXDiagramObjectHighlightMode::DragOver));
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramMoveTest, ADropOnALayerIsAnsweredThroughTheMenuFunctions)
{
    // One drop and its answer. A null choice means the menu is dismissed without picking an entry,
    // and an empty steps list means the whole drag must be undone without a trace.
    struct Row
    {
        const char* label;
        RJRect freeRect;
        std::vector<MenuEntry> menu;
        const char* choice;
        std::vector<std::string> steps;
        bool inLayer;
        RJRect layerRect;
        // Where the object ends once the menu is answered.
        RJRect after;
    };
    const RJRect layerRect(300, 300, 200, 150);
    const RJRect small(100, 400, 40, 30);
    const RJRect smallDropped(390, 395, 40, 30);
    const RJRect wideRect(100, 400, 300, 30);
    const RJRect wideDropped(390, 395, 300, 30);
    const std::vector<MenuEntry> fitting = {{"Add to Layer", 0, true, true},
                                            {"Keep Current Position", 0, true, true},
                                            {"-", 0, true, false},
                                            {"Cancel", 0, true, true}};
    // An object wider than the layer, 300 against 200, turns "Add to Layer" into a heading without
    // an action. The two level 1 entries below it carry the choice of which of the two gives way.
    const std::vector<MenuEntry> wide = {{"Add to Layer", 0, true, false},
                                         {"Keep Layer Size", 1, true, true},
                                         {"Enlarge Layer Size", 1, true, true},
                                         {"Keep Current Position", 0, true, true},
                                         {"-", 0, true, false},
                                         {"Cancel", 0, true, true}};
    const Row rows[] = {
        // Dropped at (390, 395): the object overhangs nothing, it fits as it lies.
        {"fits, added",
         small,
         fitting,
         "Add to Layer",
         {"Add Objects To Layer"},
         true,
         layerRect,
         smallDropped},
        {"fits, position kept",
         small,
         fitting,
         "Keep Current Position",
         {"Move By Mouse"},
         false,
         layerRect,
         smallDropped},
        {"fits, cancelled", small, fitting, "Cancel", {}, false, layerRect, small},
        {"fits, dismissed", small, fitting, nullptr, {}, false, layerRect, small},
        // 300 wide: the layer would need (390 + 300 - 300, 395 + 30 - 300) from its origin. Kept at its size,
        // the layer shrinks and centres its new member.
        {"wide, layer kept",
         wideRect,
         wide,
         "Keep Layer Size",
         {"Add Objects To Layer"},
         true,
         layerRect,
         RJRect(300, 360, 200, 30)},
        {"wide, layer enlarged",
         wideRect,
         wide,
         "Enlarge Layer Size",
         {"Add Objects To Layer"},
         true,
         RJRect(300, 300, 390, 150),
         wideDropped},
        {"wide, dismissed", wideRect, wide, nullptr, {}, false, layerRect, wideRect},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A fresh scene per row keeps the steps and the recorded menus at zero, which the counts
        // below depend on.
        DropScene scene(row.freeRect);
        YXTestHost& host = scene.host;
        YXDiagram* diagram = scene.diagram;
        YXTestContextObserver& observer = scene.observer;
        YXTestControl& control = scene.control;
        YXDiagramLayer* layer = scene.layer;
        YXDiagramObject* free = scene.free;
        diagram->selectDiagramObjects({free}, true, true);
        // Taken after the selection, so that the later comparisons differ only by what the drag
        // and the answer did.
        const std::string before = diagram->obtainJsonString();
        // The grip lies 10 inside the object's corner. Moving it by (290, -5) takes the corner
        // from (100, 400) to (390, 395) for both the small and the wide object.
        const RJPoint grip(row.freeRect.x + 10, row.freeRect.y + 10);
        control.dragAlong(grip, {RJPoint(grip.x + 290, grip.y - 5)});
        const RJRect dropped(row.freeRect.x + 290, row.freeRect.y - 5, row.freeRect.width,
                             row.freeRect.height);

        // A fatal check, because the lines below index the first menu. It ends the whole test, so
        // the remaining rows are not run after such a failure.
        ASSERT_EQ(observer.m_menus.size(), 1u);
        EXPECT_EQ(observer.m_menus[0].menuContext, diagram->getMenuContext());
        EXPECT_EQ(observer.m_menus[0].control, &control);
        // Until the menu is answered the object stays where it was dropped and nothing is registered.
        EXPECT_EQ(free->getGlobalRect(false), dropped);
        EXPECT_TRUE(host.delegateOf(diagram)->stepNames().empty());

        std::vector<MenuEntry> entries = menuThroughC(diagram);
        // The loop below indexes both lists together, so their sizes must agree before it starts.
        ASSERT_EQ(entries.size(), row.menu.size());
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].title, row.menu[i].title);
            EXPECT_EQ(entries[i].level, row.menu[i].level);
            EXPECT_EQ(entries[i].enabled, row.menu[i].enabled);
            EXPECT_EQ(entries[i].hasAction, row.menu[i].hasAction);
        }
        if (row.choice)
            runMenuEntry(diagram, row.choice);
        else
            yx_runMenuDismissalAction(diagram->getMenuContext());
        // A second answer (the host closing the menu after a choice) changes nothing.
        const std::string answered = diagram->obtainJsonString();
        yx_runMenuDismissalAction(diagram->getMenuContext());
        EXPECT_EQ(diagram->obtainJsonString(), answered);

        // Adding gives just "Add Objects To Layer", with no "Move By Mouse" beside it: the drag
        // and the change of parent form one step. That is why a single undo below returns the
        // object to its rectangle from before the drag.
        EXPECT_EQ(host.delegateOf(diagram)->stepNames(), row.steps);
        EXPECT_EQ(free->getParent() == layer, row.inLayer);
        EXPECT_EQ(layer->getGlobalRect(false), row.layerRect);
        EXPECT_EQ(free->getGlobalRect(false), row.after);
        if (!row.steps.empty())
        {
            const std::string after = diagram->obtainJsonString();
            ASSERT_TRUE(host.delegateOf(diagram)->undo());
            EXPECT_EQ(free->getParent(), diagram);
            EXPECT_EQ(free->getGlobalRect(false), row.freeRect);
            EXPECT_EQ(layer->getGlobalRect(false), layerRect);
            // Rows that joined the layer are compared by parent and rectangles only; the full JSON
            // is compared for the row that merely moved.
            if (!row.inLayer)
            {
                EXPECT_EQ(diagram->obtainJsonString(), before);
            }
            ASSERT_TRUE(host.delegateOf(diagram)->redo());
            EXPECT_EQ(free->getParent() == layer, row.inLayer);
            EXPECT_EQ(free->getGlobalRect(false), row.after);
            if (!row.inLayer)
            {
                EXPECT_EQ(diagram->obtainJsonString(), after);
            }
        }
        else
        {
            EXPECT_EQ(diagram->obtainJsonString(), before);
        }
    }
}

TEST_F(DiagramMoveTest, ADropThatOverhangsTheLayerIsPushedInsideWhenAdded)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    YXDiagramObject* free = box("free", RJRect(100, 400, 40, 30));
    m_diagram->selectDiagramObjects({free}, true, true);
    // Dropped at (480, 430): 20 past the right and 10 past the bottom edge.
    m_control->dragAlong(RJPoint(110, 410), {RJPoint(490, 440)});
    // The entry acts directly although the object sticks out, because its size, 40 by 30, fits
    // into 200 by 150. The overhang is removed by shifting: x becomes 500 - 40 = 460 and y becomes
    // 450 - 30 = 420.
    runMenuEntry(m_diagram, "Add to Layer");
    EXPECT_EQ(free->getParent(), layer);
    EXPECT_EQ(free->getGlobalRect(false), RJRect(460, 420, 40, 30));
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 200, 150));
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(free->getGlobalRect(false), RJRect(100, 400, 40, 30));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(free->getGlobalRect(false), RJRect(460, 420, 40, 30));
}

TEST_F(DiagramMoveTest, AMenuBuiltWhileTheDropMenuWaitsDismissesItFirst)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    YXDiagramObject* free = box("free", RJRect(100, 400, 40, 30));
    m_diagram->selectDiagramObjects({free}, true, true);
    m_control->dragAlong(RJPoint(110, 410), {RJPoint(390, 410)});
    ASSERT_EQ(m_observer.m_menus.size(), 1u);
    // Building another menu counts as a dismissal: the object returns from (380, 400) to its
    // start, no step is registered, and the old entries are gone from the context.
    m_diagram->prepareMenuContext();
    EXPECT_EQ(free->getGlobalRect(false), RJRect(100, 400, 40, 30));
    EXPECT_NE(free->getParent(), layer);
    EXPECT_EQ(yx_obtainMenuItemsCount(m_diagram->getMenuContext()), 0u);
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramMoveTest, AWaitingDropMenuIsCancelledBeforeEveryEditSoItsLateAnswerAddsNothing)
{
    // Each edit comes while the drop menu waits; the host then still runs its "Add to Layer" entry.
    using Scene = DropScene;
    // One edit made while the menu waits. freeRect and removed describe the dragged object after
    // the edit, and they must still hold after the late answer.
    struct Row
    {
        const char* label;
        // Run before the drag (its steps are the first of the expected ones).
        std::function<void(Scene&)> before;
        std::function<void(Scene&)> edit;
        std::vector<std::string> steps;
        RJRect freeRect;
        bool removed;
        // The edit builds a menu of its own into the context.
        bool menuReplaced;
    };
    const RJRect start(100, 400, 40, 30);
    // One press moves the selected object by 10, as the "arrow key" row shows with x going from
    // 100 to 110. The clock is advanced before anything looks at the steps.
    auto keyMove = [](Scene& scene)
    {
        scene.control.keyDown(RJKeyCodeRight);
        rjAdvanceTime(800);
    };
    auto deleteKey = [](Scene& scene) { scene.control.keyDown(RJKeyCodeDelete); };
    const Row rows[] = {
        {"removal through the C interface",
         nullptr,
         [](Scene& scene) { yx_diagramRemoveSelectedObjects(scene.diagram, false); },
         {"Remove Selected Objects"},
         start,
         true,
         false},
        {"Delete key", nullptr, deleteKey, {"Remove Selected Objects"}, start, true, false},
        {"host undo",
         keyMove,
         [](Scene& scene) { ASSERT_TRUE(scene.delegate()->undo()); },
         {"Set Rect By Key Down"},
         start,
         false,
         false},
        {"host redo",
         [deleteKey](Scene& scene)
         {
             deleteKey(scene);
             ASSERT_TRUE(scene.delegate()->undo());
         },
         [](Scene& scene) { ASSERT_TRUE(scene.delegate()->redo()); },
         {"Remove Selected Objects"},
         start,
         true,
         false},
        {"arrow key", nullptr, keyMove, {"Set Rect By Key Down"}, RJRect(110, 400, 40, 30), false, false},
        {"property write",
         nullptr,
         [](Scene& scene)
         { scene.diagram->setPropertyValueInt(YXProperty::ObjectSizeWidth, 60, true, false); },
         {"Object Action"},
         RJRect(100, 400, 60, 30),
         false,
         false},
        {"drag of another object",
         nullptr,
         [](Scene& scene) { scene.control.dragAlong(RJPoint(110, 210), {RJPoint(110, 160)}); },
         {"Move By Mouse"},
         start,
         false,
         false},
        {"zoom menu",
         nullptr,
         [](Scene& scene) { yx_diagramObtainZoomMenuContext(scene.diagram, &scene.control); },
         {},
         start,
         false,
         true},
    };
    // The assertions inside the row lambdas return from the lambda only, so after such a failure
    // the row still runs its remaining checks.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Scene scene(start);
        YXDiagram* diagram = scene.diagram;
        YXDiagramLayer* layer = scene.layer;
        YXDiagramObject* free = scene.free;
        // The other object's drag is one of the edits.
        yxTestAddObject(diagram, "other", RJRect(100, 200, 40, 30));
        diagram->selectDiagramObjects({free}, true, true);
        // Most rows need no preparation and leave this function empty; calling an empty
        // std::function would throw. The edit is called unchecked, so every row must supply one.
        if (row.before)
            row.before(scene);
        // The preparation may have deleted and restored the object or moved it, so the selection
        // is made again before the drag.
        diagram->selectDiagramObjects({free}, true, true);
        // Read from the object rather than from the start rectangle, because in the "host undo"
        // row the preparation has already moved it to x 110.
        const RJRect grip = free->getGlobalRect(false);
        scene.control.dragAlong(RJPoint(grip.x + 10, grip.y + 10), {RJPoint(grip.x + 290, grip.y + 10)});
        ASSERT_EQ(scene.observer.m_menus.size(), 1u);

        row.edit(scene);
        // Run twice, before and after the late answer, so the second run proves that the answer
        // added no step, changed no parent and moved nothing.
        auto expectSettled = [&]()
        {
            EXPECT_EQ(scene.delegate()->stepNames(), row.steps);
            EXPECT_NE(free->getParent(), layer);
            EXPECT_EQ(yxTestMemberNames(layer), std::vector<std::string>{"member"});
            EXPECT_EQ(scene.host.m_workspace->isInGarbageBin(free), row.removed);
            EXPECT_EQ(free->getParent() == diagram, !row.removed);
            EXPECT_EQ(free->getGlobalRect(false), row.freeRect);
        };
        expectSettled();
        // In most rows the old entry can still be found and run, which is the case under test.
        // Only the zoom menu replaces the contents, so there the entry is gone.
        YXMenuItem* add = findMenuEntry(diagram, "Add to Layer");
        EXPECT_EQ(add != nullptr, !row.menuReplaced);
        if (add)
            yx_runMenuItemAction(add);
        expectSettled();
    }
}

TEST_F(DiagramMoveTest, ALockedLayerTakesNoDrop)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    YXDiagramObject* free = box("free", RJRect(100, 400, 40, 30));
    m_diagram->objectSetIsLocked(layer, true);
    m_diagram->selectDiagramObjects({free}, true, true);
    m_control->dragAlong(RJPoint(110, 410), {RJPoint(390, 410)});
    EXPECT_TRUE(m_observer.m_menus.empty());
    // Only the last step is compared, as locking the layer may have put a step of its own in
    // front.
    EXPECT_EQ(steps().back(), "Move By Mouse");
    EXPECT_EQ(free->getParent(), m_diagram);
    EXPECT_EQ(free->getGlobalRect(false), RJRect(380, 400, 40, 30));
}

TEST_F(DiagramMoveTest, AMoveInsideItsOwnLayerNeedsNoMenu)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    m_diagram->selectDiagramObjects({member}, true, true);
    // The offset (60, 65) ends at (380, 385, 40, 30), still wholly inside the layer. The parent
    // does not change, so there is nothing to ask.
    m_control->dragAlong(RJPoint(340, 335), {RJPoint(400, 400)});
    EXPECT_TRUE(m_observer.m_menus.empty());
    EXPECT_EQ(steps(), std::vector<std::string>{"Move By Mouse"});
    EXPECT_EQ(member->getParent(), layer);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(380, 385, 40, 30));
}

TEST_F(DiagramMoveTest, InAModeTheObjectsTakeNoPress)
{
    std::vector<YXDiagramObject*> boxes = threeSelected();
    // Asserted because the checks below mean something only if the mode was really entered.
    ASSERT_TRUE(m_diagram->switchMode(32));
    m_control->dragAlong(RJPoint(110, 110), {RJPoint(150, 150)});
    EXPECT_EQ(rectsOf(boxes)[0], RJRect(100, 100, 30, 20));
    EXPECT_TRUE(steps().empty());
}

TEST(DiagramGrid, SnappingPointsAndRectanglesIntoTheContentArea)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    // Content (10, 10, 1000, 1000).
    diagram->setRect(RJRect(0, 0, 1020, 1020));
    struct Row
    {
        const char* label;
        bool snap;
        RJPoint point;
        RJPoint snapped;
    };
    // Grid points lie 10 apart, and a half goes up: 25 becomes 30. The content area ends at 10 +
    // 1000 = 1010, and that edge is itself allowed, so 1008 rounds to 1010 while 2000 is clamped
    // to it.
    const Row points[] = {
        {"off", false, RJPoint(14, 15), RJPoint(14, 15)},
        {"nearest cell", true, RJPoint(14, 15), RJPoint(10, 20)},
        {"halves away", true, RJPoint(25, 35), RJPoint(30, 40)},
        {"clamped left", true, RJPoint(-30, 500), RJPoint(10, 500)},
        {"clamped right", true, RJPoint(2000, 1008), RJPoint(1010, 1010)},
    };
    for (const Row& row : points)
    {
        SCOPED_TRACE(row.label);
        host.m_workspace->setIsSnapToGrid(row.snap);
        EXPECT_EQ(diagram->snapToGrid(row.point), row.snapped);
    }
    host.m_workspace->setIsSnapToGrid(true);
    // A rectangle is held by its far side: 995 + 30 would pass 1010, so x becomes 1010 - 30 = 980.
    // Its y of 0 stays, although the content starts at 10.
    EXPECT_EQ(diagram->snapRectToGrid(RJRect(995, 0, 30, 20)), RJRect(980, 0, 30, 20));
    EXPECT_EQ(diagram->snapRectToGrid(RJRect(44, 56, 30, 20)), RJRect(40, 60, 30, 20));
    host.m_workspace->setIsSnapToGrid(false);
    // With snapping off the rectangle comes back unchanged, even past the right edge, whereas
    // adjustPoint below still clamps to 10 and 1010.
    EXPECT_EQ(diagram->snapRectToGrid(RJRect(995, 0, 30, 20)), RJRect(995, 0, 30, 20));
    EXPECT_EQ(diagram->adjustPoint(RJPoint(-5, 2000)), RJPoint(10, 1010));
    EXPECT_EQ(diagram->adjustObjectPoint(RJPoint(-5, 2000), nullptr), RJPoint(10, 1010));
}

TEST(DiagramGrid, SnappingInAContentAreaThatStartsAtTheOrigin)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    diagram->setPadding(RJPadding(0, 0, 0, 0));
    diagram->setRect(RJRect(0, 0, 1000, 1000));
    host.m_workspace->setIsSnapToGrid(true);
    EXPECT_EQ(diagram->snapToGrid(RJPoint(14, 15)), RJPoint(10, 20));
    EXPECT_EQ(diagram->snapRectToGrid(RJRect(995, 0, 30, 20)), RJRect(970, 0, 30, 20));
    // A width off the grid keeps the pulled-back origin on it.
    EXPECT_EQ(diagram->snapRectToGrid(RJRect(995, 0, 33, 20)), RJRect(960, 0, 33, 20));
}

TEST_F(DiagramMoveTest, AMemberDroppedOnAnotherLayerMovesThereAndUndoBringsItBack)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* source = layerWithMember(member);
    YXDiagramObject* other = box("other", RJRect(620, 120, 40, 30));
    auto* target =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "target", RJRect(600, 100, 200, 150), {other});
    m_diagram->selectDiagramObjects({member}, true, true);
    // The first point lies outside both layers, so the member leaves its source before it reaches
    // the target. The total offset (360, -150) takes it to (680, 170), inside the target.
    m_control->dragAlong(RJPoint(340, 335), {RJPoint(600, 335), RJPoint(700, 185)});
    ASSERT_EQ(m_observer.m_menus.size(), 1u);
    // Out of its layer already while the menu waits.
    EXPECT_EQ(member->getParent(), m_diagram);
    runMenuEntry(m_diagram, "Add to Layer");
    EXPECT_EQ(member->getParent(), target);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(680, 170, 40, 30));
    // Leaving the source, moving and joining the target make one step, so one undo must restore
    // the old parent and position together.
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Objects To Layer"});
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(member->getParent(), source);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(320, 320, 40, 30));
    EXPECT_EQ(yxTestMemberNames(target), std::vector<std::string>{"other"});
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(member->getParent(), target);
    EXPECT_EQ(member->getGlobalRect(false), RJRect(680, 170, 40, 30));
}

TEST_F(DiagramMoveTest, APressOnALayersMemberMovesTheMemberNotTheLayer)
{
    YXDiagramObject* member = nullptr;
    YXDiagramLayer* layer = layerWithMember(member);
    // Nothing is selected beforehand, so the press itself has to choose between the member and the
    // layer beneath it.
    m_control->dragAlong(RJPoint(340, 335), {RJPoint(350, 345)});
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{member});
    EXPECT_EQ(member->getGlobalRect(false), RJRect(330, 330, 40, 30));
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(300, 300, 200, 150));
    // Where no member is, the press is the layer's.
    m_control->dragAlong(RJPoint(450, 420), {RJPoint(460, 420)});
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{layer});
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(310, 300, 200, 150));
    EXPECT_EQ(steps(), (std::vector<std::string>{"Move By Mouse", "Move By Mouse"}));
}

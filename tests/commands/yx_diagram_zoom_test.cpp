// Zoom menus and modes of the editing view and the presentation, and the navigator's scale, frame and
// mouse handling.

#include "yx_test_host.h"
#include "yx_test_print.h"

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_context.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Returns every checked title in menu order, so that comparing with a one-element list also
// catches a second check mark. The menu must not be null.
std::vector<std::string> checkedTitles(YXMenuContext* menu)
{
    std::vector<std::string> titles;
    for (YXMenuItem* item : menu->items)
        if (item->checked)
            titles.push_back(item->title);
    return titles;
}

// Returns the first item with exactly this title, or null if there is none.
YXMenuItem* itemTitled(YXMenuContext* menu, const std::string& title)
{
    for (YXMenuItem* item : menu->items)
        if (item->title == title)
            return item;
    return nullptr;
}

class ZoomTest : public ::testing::Test
{
protected:
    // A diagram of 2000 x 2000 (one page of 1980 x 1980 within the padding of 10).
    ZoomTest()
    {
        diagram->setPaperSize(RJSize(1980, 1980));
        diagram->setPagesSize(RJSize(1, 1));
        diagram->setRectByPaperAndPages();
    }

    // Shows the diagram's presentation in a control of 1000 x 500.
    YXPresentDiagram* present(RJControl& control)
    {
        control.setControlSize(RJSize(1000, 500));
        // The use case is chosen before the diagram is set. Afterwards the control's active
        // diagram is the presentation, not the diagram passed in, and the cast gives null if it is
        // anything else, which callers check first.
        control.activateUseCase(33);
        host.m_workspace->setActiveDiagram(&control, diagram);
        return dynamic_cast<YXPresentDiagram*>(control.getActiveDiagram());
    }

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
};

TEST_F(ZoomTest, TheZoomMenuChecksThePresetOfTheExactScale)
{
    YXTestControl control(host.m_workspace.get(), diagram, RJSize(1000, 500));
    YXMenuContext* menu = yx_diagramObtainZoomMenuContext(diagram, &control);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> titles;
    for (YXMenuItem* item : menu->items)
        titles.push_back(item->title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Fill", "Fit", "10%", "30%", "50%", "75%", "100%", "150%", "200%"}));

    struct Row
    {
        YXDiagramZoomMode mode;
        double scale;
        std::vector<std::string> checked;
    };
    // In Ratio mode a preset is checked only on an exact match, so 0.7500001 checks nothing. In
    // Fit or Fill mode the mode wins over the scale: Fit at 0.75 checks "Fit" and not "75%".
    for (const Row& row : {Row{YXDiagramZoomMode::Ratio, 0.75, {"75%"}}, Row{YXDiagramZoomMode::Ratio, 0.7500001, {}},
                           Row{YXDiagramZoomMode::Ratio, 1.0, {"100%"}}, Row{YXDiagramZoomMode::Fit, 0.75, {"Fit"}},
                           Row{YXDiagramZoomMode::Fill, 0.5, {"Fill"}}})
    {
        // The previous row may have left Fit or Fill behind, so the scale is always set in Ratio
        // mode and the mode under test comes last.
        diagram->setZoomMode(YXDiagramZoomMode::Ratio);
        control.setZoomRatio(row.scale);
        diagram->setZoomMode(row.mode);
        EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &control)), row.checked) << row.scale;
    }
}

TEST_F(ZoomTest, WithoutAControlNoPresetIsChecked)
{
    // Ratio needs a control to read the scale from, so a null control leaves all presets
    // unchecked. Fit is read from the diagram and is checked even then.
    diagram->setZoomMode(YXDiagramZoomMode::Ratio);
    EXPECT_TRUE(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, nullptr)).empty());
    diagram->setZoomMode(YXDiagramZoomMode::Fit);
    EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, nullptr)), std::vector<std::string>{"Fit"});
}

TEST_F(ZoomTest, ChoosingAModeOrPresetAppliesItAndAResizeKeepsIt)
{
    YXTestControl control(host.m_workspace.get(), diagram, RJSize(1000, 500));
    YXMenuContext* menu = yx_diagramObtainZoomMenuContext(diagram, &control);
    yx_runMenuItemAction(itemTitled(menu, "Fill"));
    // Fill takes the larger of the two ratios, 1000 / 2000 = 0.5 over 500 / 2000 = 0.25. Fit below
    // takes the smaller one.
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 0.5);
    menu = yx_diagramObtainZoomMenuContext(diagram, &control);
    yx_runMenuItemAction(itemTitled(menu, "Fit"));
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 0.25);
    // Fit follows the control.
    control.setControlSize(RJSize(600, 1000));
    // The new size gives 600 / 2000 = 0.3 and 1000 / 2000 = 0.5, and Fit keeps the smaller.
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 0.3);
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Fit);

    menu = yx_diagramObtainZoomMenuContext(diagram, &control);
    yx_runMenuItemAction(itemTitled(menu, "150%"));
    // Choosing a preset also leaves Fit. Otherwise the resize to 300 x 300 below would bring the
    // scale to 0.15 instead of keeping 1.5.
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 1.5);
    control.setControlSize(RJSize(300, 300));
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 1.5);
}

TEST_F(ZoomTest, ThePresentationHasItsOwnModeAndMenus)
{
    RJControl control(host.m_workspace.get());
    YXPresentDiagram* presentation = present(control);
    ASSERT_NE(presentation, nullptr);
    ASSERT_EQ(presentation->obtainPresentControl(), &control);

    YXMenuContext* menu = yx_diagramObtainZoomMenuContext(diagram, &control);
    // For the presentation's control, the C interface returns the presentation's own menu context,
    // which the right-click menu fills as well.
    ASSERT_EQ(menu, presentation->getMenuContext());
    yx_runMenuItemAction(itemTitled(menu, "Fit"));
    const RJRect content = diagram->getContentRect();
    // The presentation fits the content without padding, 500 / 1980, whereas the editing view fits
    // the full 2000.
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), std::min(1000.0 / content.width, 500.0 / content.height));
    EXPECT_EQ(diagram->getPresentZoomMode(), YXDiagramZoomMode::Fit);
    // The two modes are stored separately, so choosing Fit in the presentation leaves the editing
    // view in Ratio.
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Ratio);

    RJEvent press(RJEventTypeRightMouseDown, RJPoint(0, 0), 32);
    // The event's constructor takes no control, so it is assigned separately before the event is
    // handed over.
    press.setControl(&control);
    presentation->constructRightClickMenu(nullptr, &press, nullptr);
    std::vector<std::string> titles;
    for (YXMenuItem* item : presentation->getMenuContext()->items)
        titles.push_back(item->title);
    // The context held the zoom menu before. The exact list shows that building the right-click
    // menu replaces those items instead of adding to them.
    EXPECT_EQ(titles, (std::vector<std::string>{"Actual Size", "Scale to Fill", "Scale to Fit", "-", "Exit Preview"}));
    EXPECT_EQ(checkedTitles(presentation->getMenuContext()), std::vector<std::string>{"Scale to Fit"});

    yx_runMenuItemAction(itemTitled(presentation->getMenuContext(), "Actual Size"));
    EXPECT_DOUBLE_EQ(control.getZoomRatio(), 1.0);
    // Within 1e-8 of 1.0 counts as actual size; the presets need the exact scale.
    control.setZoomRatio(1.0 + 1e-9);
    presentation->constructRightClickMenu(nullptr, &press, nullptr);
    EXPECT_EQ(checkedTitles(presentation->getMenuContext()), std::vector<std::string>{"Actual Size"});
    EXPECT_TRUE(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &control)).empty());

    bool exited = false;
    presentation->setExitCallback([&exited]() { exited = true; });
    // The menu has to be built again, because the zoom menu requested just above took over the
    // shared context and "Exit Preview" would not be found in it.
    presentation->constructRightClickMenu(nullptr, &press, nullptr);
    yx_runMenuItemAction(itemTitled(presentation->getMenuContext(), "Exit Preview"));
    EXPECT_TRUE(exited);
    // The control is local and is destroyed before the fixture's host, so its presentation is
    // detached first.
    host.m_workspace->setActiveDiagram(&control, nullptr);
}

TEST_F(ZoomTest, EachViewsMenuReadsItsOwnControlAndMode)
{
    // The editor and the presentation show the same diagram at different scales, so a menu that
    // read the wrong control would check the other column's preset.
    YXTestControl editor(host.m_workspace.get(), diagram, RJSize(1000, 500));
    RJControl screen(host.m_workspace.get());
    ASSERT_NE(present(screen), nullptr);

    struct Row
    {
        YXDiagramZoomMode mode;
        double editorScale;
        double screenScale;
        std::vector<std::string> editorChecked;
        std::vector<std::string> screenChecked;
    };
    const Row rows[] = {
        {YXDiagramZoomMode::Ratio, 0.5, 0.75, {"50%"}, {"75%"}},
        {YXDiagramZoomMode::Ratio, 2.0, 0.1, {"200%"}, {"10%"}},
        {YXDiagramZoomMode::Ratio, 0.3, 0.3000001, {"30%"}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.editorScale << " " << row.screenScale);
        editor.setZoomRatio(row.editorScale);
        screen.setZoomRatio(row.screenScale);
        EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &editor)), row.editorChecked);
        EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &screen)), row.screenChecked);
    }
    // The presentation's mode is its own: Fill there checks only "Fill" there.
    yx_runMenuItemAction(itemTitled(yx_diagramObtainZoomMenuContext(diagram, &screen), "Fill"));
    // The menu is requested again after the choice, since the check marks are set when it is
    // built.
    EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &screen)), std::vector<std::string>{"Fill"});
    editor.setZoomRatio(1.0);
    // If the mode were shared, this would be "Fill". The editor is still in Ratio and checks the
    // preset of its own scale.
    EXPECT_EQ(checkedTitles(yx_diagramObtainZoomMenuContext(diagram, &editor)), std::vector<std::string>{"100%"});
    host.m_workspace->setActiveDiagram(&screen, nullptr);
}

// Adds a navigator to the 2000 x 2000 diagram: navigatorControl, 200 x 100, shows the whole
// diagram in small, and target, 300 x 200, is the control whose visible part it frames and
// scrolls.
class NavigatorTest : public ZoomTest
{
protected:
    NavigatorTest()
    {
        target.setControlSize(RJSize(300, 200));
        navigatorControl.setControlSize(RJSize(200, 100));
        host.m_workspace->setObserver(&observer);
        yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &target);
        // The control holds a navigator built around the diagram, not the diagram itself. The
        // pointer stays null if the cast fails, so the tests assert it before use.
        navigator = dynamic_cast<YXNavigatorDiagram*>(navigatorControl.getActiveDiagram());
    }
    // The observer is declared after the controls and is therefore destroyed before them and
    // before the host. Clearing it here keeps the workspace from calling a dead observer during
    // the rest of the teardown.
    ~NavigatorTest() override { host.m_workspace->setObserver(nullptr); }

    // The point is in diagram coordinates, as the navigator's handlers take it. Input sent through
    // the control needs control coordinates instead.
    RJEvent event(RJEventType type, RJPoint point, unsigned keys = 16)
    {
        RJEvent made(type, point, keys);
        made.setControl(&navigatorControl);
        return made;
    }

    // The controls are members of the derived class, so they are destroyed before the workspace in
    // the base class.
    YXTestControl target{host.m_workspace.get(), diagram};
    RJControl navigatorControl{host.m_workspace.get()};
    YXTestContextObserver observer;
    YXNavigatorDiagram* navigator = nullptr;
};

TEST_F(NavigatorTest, TheWholeDiagramFitsAndIsCentred)
{
    ASSERT_NE(navigator, nullptr);
    ASSERT_EQ(diagram->getBoundingRect().getSize(), RJSize(2000, 2000));
    // The smaller of 200 / 2000 and 100 / 2000, so the height decides.
    EXPECT_DOUBLE_EQ(navigator->getUseCaseZoomRatio(&navigatorControl), 0.05);
    // At 0.05 the control spans 4000 x 2000 diagram units. The diagram fills 2000 of the width,
    // which leaves 1000 on each side and nothing above or below.
    EXPECT_EQ(navigator->getUseCaseOrigin(&navigatorControl), RJPoint(1000, 0));
    // The left margin of 1000 units is 1000 * 0.05 = 50 in the navigator, and the opposite
    // conversion below must undo it.
    EXPECT_EQ(navigator->diagramSpaceToUseCaseDiagramSpace(&navigatorControl, RJPoint(0, 0)), RJPoint(50, 0));
    // Scaling gives 1.5 x 0.5, and the integer size comes out as 2 x 1, so a small object does not
    // shrink to zero.
    EXPECT_EQ(navigator->diagramSpaceToUseCaseDiagramSpace(&navigatorControl, RJSize(30, 10)), RJSize(2, 1));
    EXPECT_EQ(navigator->useCaseDiagramSpaceToDiagramSpace(&navigatorControl, RJPoint(50, 0)), RJPoint(0, 0));

    navigator->refreshVisibleArea();
    EXPECT_EQ(navigator->getVisibleRect(), RJRect(0, 0, 300, 200));
    const RJDoubleRect frame = navigator->getFrameRect();
    // The scaled view starts at 50 and is 300 * 0.05 = 15 wide. The frame is drawn half a unit
    // inside it on each side, hence 50.5 and 14.
    EXPECT_DOUBLE_EQ(frame.x, 50.5);
    EXPECT_DOUBLE_EQ(frame.width, 15 - 1.0);
}

TEST_F(NavigatorTest, AClickCentresTheTargetAndDraggingTheFrameScrollsIt)
{
    ASSERT_NE(navigator, nullptr);
    navigator->refreshVisibleArea();
    navigator->mouseMove(event(RJEventTypeMouseMoved, RJPoint(500, 400), 0));
    navigator->mouseDown(event(RJEventTypeLeftMouseDown, RJPoint(500, 400)));
    ASSERT_FALSE(observer.m_moves.empty());
    // The clicked point moves to the middle of the 300 x 200 target: 500 - 150 = 350 and 400 - 100
    // = 300. The origin is the diagram's offset, so both are negative.
    EXPECT_EQ(observer.m_moves.back(), RJPoint(-350, -300));

    // Puts the view back at 0 to 300 by 0 to 200, so that the next press at (100, 100) lands
    // inside the frame.
    target.setDiagramOrigin(RJPoint(0, 0));
    navigator->refreshVisibleArea();
    const size_t moves = observer.m_moves.size();
    navigator->mouseMove(event(RJEventTypeMouseMoved, RJPoint(100, 100), 0));
    navigator->mouseDown(event(RJEventTypeLeftMouseDown, RJPoint(100, 100)));
    // A press inside the frame only begins a drag and does not centre the target.
    EXPECT_EQ(observer.m_moves.size(), moves);
    navigator->mouseDragging(event(RJEventTypeLeftMouseDragged, RJPoint(130, 110)));
    // The drag of 30 to the right and 10 down scrolls the target directly by the same distance in
    // diagram units.
    EXPECT_EQ(target.getDiagramOrigin(), RJPoint(-30, -10));

    // Only the left button acts.
    navigator->mouseMove(event(RJEventTypeMouseMoved, RJPoint(1500, 1500), 0));
    navigator->mouseDown(event(RJEventTypeLeftMouseDown, RJPoint(1500, 1500), 32));
    // The count still equals the one taken before the drag, so neither the drag nor this press
    // outside the frame was reported as a move.
    EXPECT_EQ(observer.m_moves.size(), moves);
}

// The host deletes the control a navigator frames while the pointer rests in the frame: the frame goes
// with the control, and a press, a drag or the wheel in the navigator reaches no control.
TEST_F(NavigatorTest, InputAfterTheTargetControlWasDeletedReachesNoControl)
{
    const RJPoint inFrame(100, 100);
    // These inputs go through the control's own event entry, which takes control coordinates, so
    // the diagram points are converted first.
    auto at = [this](RJPoint point) { return navigatorControl.diagramSpaceToControlSpace(point); };
    struct Row
    {
        const char* label;
        std::function<void()> input;
    };
    const std::vector<Row> rows = {
        {"press and drag in the old frame",
         [&]()
         {
             navigatorControl.sendMouseEvent(RJEventTypeLeftMouseDown, at(inFrame));
             navigatorControl.sendMouseEvent(RJEventTypeLeftMouseDragged, at(RJPoint(130, 110)));
             navigatorControl.sendMouseEvent(RJEventTypeLeftMouseUp, at(RJPoint(130, 110)));
         }},
        {"move out and press outside it",
         [&]()
         {
             navigatorControl.sendMouseEvent(RJEventTypeMouseMoved, at(RJPoint(1500, 1500)));
             navigatorControl.sendMouseEvent(RJEventTypeLeftMouseDown, at(RJPoint(1500, 1500)));
         }},
        {"wheel", [&]() { navigatorControl.sendWheelEvent(at(inFrame), RJDoublePoint(0, 3)); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Allocated on the heap because the test deletes it halfway through. Each row needs a new
        // one, since the previous row's control is gone.
        auto* doomed = new YXTestControl(host.m_workspace.get(), diagram, RJSize(300, 200));
        yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, doomed);
        auto* shown = dynamic_cast<YXNavigatorDiagram*>(navigatorControl.getActiveDiagram());
        ASSERT_NE(shown, nullptr);
        shown->refreshVisibleArea();
        ASSERT_EQ(shown->getVisibleRect(), RJRect(0, 0, 300, 200));
        navigatorControl.sendMouseEvent(RJEventTypeMouseMoved, at(inFrame));
        // Confirms that the navigator has noticed the pointer over the frame, so the deletion
        // really happens during a hover.
        ASSERT_EQ(navigatorControl.getCursor(), 32);

        delete doomed;
        // Both values are taken after the deletion, so that only the effect of the row's input is
        // compared.
        const size_t moves = observer.m_moves.size();
        const RJPoint kept = target.getDiagramOrigin();
        row.input();
        // The navigator must drop its pointer to the deleted control, and the framed area becomes
        // empty with it.
        EXPECT_EQ(shown->getTargetControl(), nullptr);
        EXPECT_EQ(shown->getVisibleRect(), RJRect(0, 0, 0, 0));
        EXPECT_EQ(observer.m_moves.size(), moves);
        EXPECT_NE(navigatorControl.getCursor(), 33);
        // Nothing can be dragged: the control the fixture keeps is not scrolled either.
        EXPECT_EQ(target.getDiagramOrigin(), kept);
    }
}

TEST_F(NavigatorTest, AnEmptySourceGivesNoInfiniteScale)
{
    diagram->setPaperSize(RJSize(0, 0));
    diagram->setPagesSize(RJSize(1, 1));
    // Set last, because the rectangle itself has to be empty: dividing the control's size by a
    // zero width or height would give infinity.
    diagram->setRect(RJRect(0, 0, 0, 0));
    const double zoom = navigator->getUseCaseZoomRatio(&navigatorControl);
    // A NaN fails this check as well as an infinite, zero or negative scale.
    EXPECT_TRUE(std::isfinite(zoom) && zoom > 0);
    // There is no value to compare here. The refresh only has to get through with an empty
    // diagram.
    navigator->refreshVisibleArea();
}
} // namespace

// Presenting a diagram through the C functions: the hand pans, keys scroll and end it, objects see only
// presses (a label opens its link), key 5 makes every press a pan, and the zoom mode follows its rules
// and is remembered for the next presentation.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_context.h>
#include <rj/rj_weak.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Reads the titles back through the C interface, passing null for each output it doesn't need. The
// characters are copied into std::string, so the result stays valid after the menu is gone. Each
// entry must have a title, because a std::string can't be built from a null pointer; a separator
// shows up as "-".
std::vector<std::string> titlesOf(YXMenuContext* menu)
{
    std::vector<std::string> titles;
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        const char* title = nullptr;
        yx_obtainMenuItemInfo(yx_obtainMenuItemAtIndex(menu, i), &title, nullptr, nullptr, nullptr, nullptr);
        titles.push_back(title);
    }
    return titles;
}

// Compares titles exactly and returns the first match, or null when none matches. Callers hand the
// result straight to yx_runMenuItemAction, so the text they pass must be a title that the menu
// holds at that moment.
YXMenuItem* itemTitled(YXMenuContext* menu, const std::string& title)
{
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
        if (titlesOf(menu)[i] == title)
            return yx_obtainMenuItemAtIndex(menu, i);
    return nullptr;
}

class PresentTest : public ::testing::Test
{
public: // the rows below reach the fixture through a reference
    // A diagram of 2000 x 2000 with a rectangle and a label that links, edited in one control and
    // presented in another (a screen that carries nothing but what the presentation gives it).
    PresentTest()
    {
        // The paper size and page count are set before setRectByPaperAndPages, which works from
        // them. The scroll tests depend on the resulting rectangle being larger than the screen.
        diagram->setPaperSize(RJSize(1980, 1980));
        diagram->setPagesSize(RJSize(1, 1));
        diagram->setRectByPaperAndPages();
        yxTestAddObject(diagram, "box", RJRect(100, 100, 200, 100));
        label = yxTestAdopt(diagram, new YXDiagramLabel(), "link", RJRect(400, 100, 120, 40));
        label->assignURL("https://example.org/a");
        screen.deactivateUseCase(0);
        host.m_workspace->setObserver(&observer);
    }
    // Members are destroyed in reverse order of declaration, so the observer dies before the host
    // that owns the workspace. Taking it out here, while everything is still alive, keeps the
    // workspace from holding a dangling pointer.
    ~PresentTest() override { host.m_workspace->setObserver(nullptr); }

    // Starts through the C function and then looks at what the screen shows, so the result is null
    // if no presentation view arrived there. The pointer is good only until the presentation ends,
    // since the view is deleted with it.
    YXPresentDiagram* begin()
    {
        yx_diagramBeginPresentation(diagram, &screen);
        return view();
    }
    // Asks the screen afresh on each call, which makes it the way to find out whether a
    // presentation is still there. It gives null once the screen is empty or shows some other kind
    // of diagram.
    YXPresentDiagram* view() { return dynamic_cast<YXPresentDiagram*>(screen.getActiveDiagram()); }
    // A running count over the whole test, so a second notification for the same presentation
    // shows as 2 rather than passing unnoticed.
    int ended() { return host.delegateOf(diagram)->callCount("presentationEnded"); }
    // A point of empty canvas well inside the screen, and the label's middle (diagram space).
    RJPoint empty() const { return screen.controlSpaceToDiagramSpace(RJControlPoint(600, 400)); }
    // The label's rectangle is (400, 100, 120, 40), so its middle is (400 + 60, 100 + 20). This
    // point is fixed in the diagram, whereas empty() is worked out from the screen's current
    // origin and scale and names another diagram point after each pan.
    RJPoint onLabel() const { return RJPoint(460, 120); }

    // Declaration order matters from here on: the diagram is created by the host, and both
    // controls take the host's workspace, with the editor taking the diagram as well. Moving the
    // host below them would use it before it is constructed.
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramLabel* label = nullptr;
    YXTestControl editor{host.m_workspace.get(), diagram, RJSize(800, 600)};
    YXTestControl screen{host.m_workspace.get(), nullptr, RJSize(800, 600)};
    YXTestContextObserver observer;
};

TEST_F(PresentTest, KeyThreeEndsThePresentationOnceAndLeavesTheScreenEmpty)
{
    ASSERT_NE(begin(), nullptr);
    EXPECT_TRUE(screen.containUseCase(33));
    EXPECT_FALSE(screen.getUseScroller());
    // Cursor 32 is the one shown while a presentation waits for a press; the pan tests below see
    // it change to 33 once a press arms a pan.
    EXPECT_EQ(screen.getCursor(), 32);
    screen.keyDown(RJKeyCodeEscape);
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(screen.getActiveDiagram(), nullptr);
    // Now the screen has no diagram and the source diagram has no presentation. Neither another
    // Escape nor the C call may fail or notify the host a second time.
    screen.keyDown(RJKeyCodeEscape);
    yx_diagramEndPresentation(diagram);
    EXPECT_EQ(ended(), 1);
    // The editing view was never touched.
    EXPECT_EQ(editor.getActiveDiagram(), diagram);
}

TEST_F(PresentTest, TheHostEndsItAndTheNavigatorGoesWithTheView)
{
    ASSERT_NE(begin(), nullptr);
    RJControl navigatorControl(host.m_workspace.get());
    navigatorControl.setControlSize(RJSize(200, 100));
    // The navigator is asked for with the source diagram and the screen that presents it; the view
    // found on that screen is the one that gets it, as the next check shows.
    yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &screen);
    ASSERT_NE(view()->getNavigator(), nullptr);
    // The host hears of the end only once the view and its navigator are gone from their controls.
    std::vector<RJDiagram*> shownWhenTold;
    // The lambda holds references to locals of this test, so the presentation has to end before
    // the test returns; a later call would touch variables that no longer exist.
    host.delegateOf(diagram)->m_onPresentationEnded = [&]()
    { shownWhenTold = {screen.getActiveDiagram(), navigatorControl.getActiveDiagram()}; };
    yx_diagramEndPresentation(diagram);
    EXPECT_EQ(ended(), 1);
    // The vector starts empty, so comparing it with two nulls also proves that the callback ran at
    // all.
    EXPECT_EQ(shownWhenTold, (std::vector<RJDiagram*>{nullptr, nullptr}));
    EXPECT_EQ(screen.getActiveDiagram(), nullptr);
    EXPECT_EQ(navigatorControl.getActiveDiagram(), nullptr);
}

TEST_F(PresentTest, ExitPreviewRunByTheHostEndsItThoughTheMenuGoesWithTheView)
{
    YXPresentDiagram* presentation = begin();
    ASSERT_NE(presentation, nullptr);
    // The right press makes the view build its menu and hand it to the observer, which is where a
    // host would get it from.
    screen.sendMouseEvent(RJEventTypeRightMouseDown, screen.at(empty()));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    auto* menu = static_cast<YXMenuContext*>(observer.m_menus[0].menuContext);
    // Outside any event: the view and its menu are deleted while the entry runs.
    yx_runMenuItemAction(itemTitled(menu, "Exit Preview"));
    // Both `presentation` and `menu` are dangling from here, so the checks use only the host's
    // count and the screen.
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(screen.getActiveDiagram(), nullptr);
}

TEST_F(PresentTest, ARightPressOnEmptySpaceShowsThePresentationMenu)
{
    YXPresentDiagram* presentation = begin();
    screen.sendMouseEvent(RJEventTypeRightMouseDown, screen.at(empty()));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].control, &screen);
    EXPECT_EQ(observer.m_menus[0].kind, 32);
    EXPECT_EQ(observer.m_menus[0].menuContext, presentation->getMenuContext());
    EXPECT_EQ(titlesOf(presentation->getMenuContext()),
              (std::vector<std::string>{"Actual Size", "Scale to Fill", "Scale to Fit", "-", "Exit Preview"}));
    // At scale 1.0 in Ratio mode "Actual Size" is the checked entry; every entry is a plain, enabled,
    // top-level command without a colour.
    const bool checked[] = {true, false, false, false, false};
    // The flags match the five titles above by index, so a new menu entry needs a flag in the
    // array too.
    for (size_t i = 0; i < yx_obtainMenuItemsCount(presentation->getMenuContext()); ++i)
    {
        SCOPED_TRACE(i);
        YXMenuItem* item = yx_obtainMenuItemAtIndex(presentation->getMenuContext(), i);
        int32_t colour = -1;
        int32_t level = -1;
        // Each output starts with a value the test would reject: the opposite flag, false for
        // enabled, -1 for the numbers. A getter that left one unwritten would therefore fail
        // instead of passing by luck.
        bool isChecked = !checked[i];
        bool enabled = false;
        yx_obtainMenuItemInfo(item, nullptr, &colour, &level, &isChecked, &enabled);
        EXPECT_EQ(colour, 0);
        EXPECT_EQ(level, 0);
        EXPECT_EQ(isChecked, checked[i]);
        EXPECT_TRUE(enabled);
        EXPECT_EQ(yx_obtainMenuItemActionType(item), 0);
    }
    // A right press in plain hand mode opens the menu and arms nothing. With key 5 held the same
    // press pans, as a later test shows.
    EXPECT_FALSE(presentation->isPanArmed());
}

TEST_F(PresentTest, APressOnALinkOpensItAndNeitherPansNorOpensTheMenu)
{
    YXPresentDiagram* presentation = begin();
    const RJPoint origin = screen.getDiagramOrigin();
    screen.press(onLabel());
    EXPECT_EQ(host.m_callbacks.m_openedURLs, std::vector<std::string>{"https://example.org/a"});
    EXPECT_FALSE(presentation->isPanArmed());
    // The link opened on the press itself, so the button is still down here. A drag of 50 in both
    // directions would move the origin if the press had armed a pan as well.
    screen.drag(RJPoint(onLabel().x + 50, onLabel().y + 50));
    screen.release(RJPoint(onLabel().x + 50, onLabel().y + 50));
    EXPECT_EQ(screen.getDiagramOrigin(), origin);
    EXPECT_TRUE(observer.m_menus.empty());
    // Not selected or edited either.
    EXPECT_TRUE(diagram->getSelectedObjects().empty());
}

// Which object a press reaches: the front-most one under the point, which stops the offer; only a
// left press on a linked label or image opens the link (message 6 to the host), and then nothing pans.
TEST_F(PresentTest, APressReachesTheFrontMostObjectUnderItOnly)
{
    auto* image = yxTestAdopt(diagram, new YXDiagramImage(), "picture", RJRect(100, 300, 100, 100));
    image->setPropertyValueStringInternal(YXProperty::ObjectURL, "https://example.org/picture");
    yxTestAdopt(diagram, new YXDiagramLabel(), "plain", RJRect(600, 100, 120, 40));
    // A linked label behind the box: the box takes the press first.
    auto* hidden = yxTestAdopt(diagram, new YXDiagramLabel(), "hidden", RJRect(150, 120, 40, 40));
    hidden->assignURL("https://example.org/hidden");
    // Sending to the back works on the selection, so the label is selected first and deselected
    // afterwards. It covers (150, 120) to (190, 160), entirely inside the box from (100, 100) to
    // (300, 200), so the row that presses (170, 140) lies on both and only their order decides.
    diagram->selectDiagramObject(hidden, true, true, true);
    diagram->sendSelectedObjectsToBack();
    diagram->deselectAllObjects(false);
    // One press and what should follow from it: the links opened, whether a pan is armed and how
    // many menus are shown. No row expects more than one of the three, because a press has a
    // single outcome.
    struct Row
    {
        const char* what;
        RJPoint point;
        RJEventType type;
        std::vector<std::string> opened;
        bool panArmed;
        size_t menus;
    };
    const Row rows[] = {
        {"linked label", RJPoint(460, 120), RJEventTypeLeftMouseDown, {"https://example.org/a"}, false, 0},
        {"linked image", RJPoint(150, 350), RJEventTypeLeftMouseDown, {"https://example.org/picture"}, false, 0},
        {"label without a link", RJPoint(660, 120), RJEventTypeLeftMouseDown, {}, true, 0},
        {"a box over a linked label", RJPoint(170, 140), RJEventTypeLeftMouseDown, {}, true, 0},
        {"right press on a linked label", RJPoint(460, 120), RJEventTypeRightMouseDown, {}, false, 1},
    };
    YXPresentDiagram* presentation = begin();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The host and the observer collect records over the whole test, so they are emptied to
        // make each row count only its own press.
        host.m_callbacks.m_openedURLs.clear();
        host.m_callbacks.m_messages.clear();
        observer.m_menus.clear();
        screen.sendMouseEvent(row.type, screen.at(row.point));
        EXPECT_EQ(host.m_callbacks.m_openedURLs, row.opened);
        for (const YXTestMessage& message : host.m_callbacks.messagesOf(YXMessage::OpenURL))
            EXPECT_EQ(message.argument2, 0u);
        EXPECT_EQ(presentation->isPanArmed(), row.panArmed);
        EXPECT_EQ(observer.m_menus.size(), row.menus);
        // The matching release ends the press, so an armed pan doesn't leak into the next row.
        // There is no drag in between, so the origin stays put and the release lands where the
        // press did.
        screen.sendMouseEvent(row.type == RJEventTypeLeftMouseDown ? RJEventTypeLeftMouseUp : RJEventTypeRightMouseUp,
                              screen.at(row.point));
    }
}

TEST_F(PresentTest, APressOnEmptySpacePansAndKeyThreeCancelsOnlyThePan)
{
    YXPresentDiagram* presentation = begin();
    const RJPoint origin = screen.getDiagramOrigin();
    screen.press(empty());
    // The label above everything opens its link only for a press on itself.
    EXPECT_TRUE(host.m_callbacks.m_openedURLs.empty());
    // The press only arms the pan; it counts as panning from the first drag on. Both states are
    // checked because Escape has to clear both.
    EXPECT_TRUE(presentation->isPanArmed());
    EXPECT_EQ(screen.getCursor(), 33);
    // empty() is evaluated before the drag moves the origin, so the pointer travels exactly (30,
    // 20). At scale 1.0 the origin moves by the same amount.
    screen.drag(RJPoint(empty().x + 30, empty().y + 20));
    EXPECT_TRUE(presentation->isPanning());
    EXPECT_EQ(screen.getDiagramOrigin(), RJPoint(origin.x + 30, origin.y + 20));

    // While a pan is under way Escape is used up by cancelling it: the view stays, the distance
    // already moved is kept and the host hears nothing.
    screen.keyDown(RJKeyCodeEscape);
    EXPECT_EQ(ended(), 0);
    // Makes sure the same view is still there before its pointer is used again.
    ASSERT_EQ(view(), presentation);
    EXPECT_FALSE(presentation->isPanning());
    EXPECT_FALSE(presentation->isPanArmed());
    EXPECT_EQ(screen.getCursor(), 32);
    // The rest of the drag moves nothing.
    screen.drag(RJPoint(empty().x + 90, empty().y + 90));
    EXPECT_EQ(screen.getDiagramOrigin(), RJPoint(origin.x + 30, origin.y + 20));
    screen.release(RJPoint(empty().x + 90, empty().y + 90));
    // A left release in the hand mode gives the default cursor back.
    EXPECT_EQ(screen.getCursor(), 0);

    // With no pan left to cancel, the same key now ends the presentation.
    screen.keyDown(RJKeyCodeEscape);
    EXPECT_EQ(ended(), 1);
}

TEST_F(PresentTest, KeysPageJumpAndMoveTheView)
{
    // `offset` is the expected change of the origin. The origin grows as the view goes up or left,
    // so Page Up, Left and Up are positive and their counterparts negative.
    struct Row
    {
        RJSize controlSize;
        int key;
        unsigned keys;
        RJPoint offset;
    };
    // Page steps follow the control's size less 50, but never below 50: a height of 600 gives 550
    // and a width of 800 gives 750, while 80 and 60 would give 30 and 10 and are raised to 50.
    // Shift turns paging sideways, yet for the arrow keys it shortens the step from 10 to 1.
    const Row rows[] = {
        {RJSize(800, 80), RJKeyCodePageUp, 0, RJPoint(0, 50)},
        {RJSize(800, 600), RJKeyCodePageUp, 0, RJPoint(0, 550)},
        {RJSize(800, 80), RJKeyCodePageDown, 0, RJPoint(0, -50)},
        {RJSize(800, 600), RJKeyCodePageDown, 0, RJPoint(0, -550)},
        {RJSize(60, 600), RJKeyCodePageUp, RJEventKeyShift, RJPoint(50, 0)},
        {RJSize(800, 600), RJKeyCodePageUp, RJEventKeyShift, RJPoint(750, 0)},
        {RJSize(60, 600), RJKeyCodePageDown, RJEventKeyShift, RJPoint(-50, 0)},
        {RJSize(800, 600), RJKeyCodePageDown, RJEventKeyShift, RJPoint(-750, 0)},
        {RJSize(800, 600), RJKeyCodeLeft, 0, RJPoint(10, 0)},
        {RJSize(800, 600), RJKeyCodeLeft, RJEventKeyShift, RJPoint(1, 0)},
        {RJSize(800, 600), RJKeyCodeRight, 0, RJPoint(-10, 0)},
        {RJSize(800, 600), RJKeyCodeRight, RJEventKeyShift, RJPoint(-1, 0)},
        {RJSize(800, 600), RJKeyCodeUp, 0, RJPoint(0, 10)},
        {RJSize(800, 600), RJKeyCodeUp, RJEventKeyShift, RJPoint(0, 1)},
        {RJSize(800, 600), RJKeyCodeDown, 0, RJPoint(0, -10)},
        {RJSize(800, 600), RJKeyCodeDown, RJEventKeyShift, RJPoint(0, -1)},
        // The zoom modifier does not change a scroll key.
        {RJSize(800, 600), RJKeyCodeLeft, RJEventKeyCommand, RJPoint(10, 0)},
    };
    begin();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " keys " << row.keys << " height "
                                        << row.controlSize.height);
        screen.setControlSize(row.controlSize);
        // Size and origin are set again for each row, so no row builds on the one before.
        // Scrolling isn't held at the diagram's edge: Page Up at a height of 600 goes from -300 to
        // 250, beyond the top.
        screen.setDiagramOrigin(RJPoint(-200, -300));
        screen.keyDown(row.key, row.keys);
        EXPECT_EQ(screen.getDiagramOrigin(), RJPoint(-200 + row.offset.x, -300 + row.offset.y));
    }
    // Home and End go to the start and to the end of the view along the axis (the shown size, in
    // diagram units at the control's scale, less the view's).
    screen.setControlSize(RJSize(800, 600));
    // At 0.5 the 800 x 600 control covers 1600 x 1200 diagram units, which is where the 1600 and
    // 1200 in the End rows come from. For a diagram 2000 high, End puts the vertical origin at
    // 1200 - 2000 = -800.
    screen.setZoomRatio(0.5);
    const RJRect rect = view()->getRect();
    // Home and End set one coordinate and must leave the other as it was: vertical on their own,
    // horizontal with Shift. The untouched one shows up as -200 or -300.
    const struct
    {
        int key;
        unsigned keys;
        RJPoint origin;
    } ends[] = {
        {RJKeyCodeHome, 0, RJPoint(-200, 0)},
        {RJKeyCodeHome, RJEventKeyShift, RJPoint(0, -300)},
        {RJKeyCodeEnd, 0, RJPoint(-200, 1200 - rect.height)},
        {RJKeyCodeEnd, RJEventKeyShift, RJPoint(1600 - rect.width, -300)},
    };
    for (const auto& row : ends)
    {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " keys " << row.keys);
        screen.setDiagramOrigin(RJPoint(-200, -300));
        screen.keyDown(row.key, row.keys);
        EXPECT_EQ(screen.getDiagramOrigin(), row.origin);
    }
    EXPECT_EQ(ended(), 0);
}

TEST_F(PresentTest, HoldingKeyFiveMakesEveryPressAPan)
{
    YXPresentDiagram* presentation = begin();
    // Only key 5 on its own.
    screen.keyDown(RJKeyCodeSpace, RJEventKeyShift);
    EXPECT_TRUE(presentation->isOnlyHandMode());
    screen.keyDown(RJKeyCodeSpace);
    // The key adds a mode on top of the hand instead of replacing it, so isOnlyHandMode tells the
    // two states apart. With Shift the key changed nothing.
    EXPECT_TRUE(presentation->containDiagramMode(33));
    EXPECT_FALSE(presentation->isOnlyHandMode());
    EXPECT_EQ(screen.getCursor(), 32);
    const RJPoint origin = screen.getDiagramOrigin();
    // The same press on the label opens its link in plain hand mode; with the key held it goes to
    // the pan and the label never sees it.
    screen.press(onLabel());
    EXPECT_TRUE(host.m_callbacks.m_openedURLs.empty());
    EXPECT_TRUE(presentation->isPanArmed());
    screen.drag(RJPoint(onLabel().x - 40, onLabel().y));
    EXPECT_EQ(screen.getDiagramOrigin(), RJPoint(origin.x - 40, origin.y));
    screen.release(RJPoint(onLabel().x - 40, onLabel().y));
    // While the key is held a release returns to cursor 32, whereas in plain hand mode a left
    // release gives cursor 0.
    EXPECT_EQ(screen.getCursor(), 32);
    // A right press pans too, without a menu.
    screen.sendMouseEvent(RJEventTypeRightMouseDown, screen.at(empty()));
    EXPECT_TRUE(observer.m_menus.empty());

    // The right button is still down at this point, so letting go of the key has to return to
    // plain hand mode even in the middle of a press.
    screen.keyUp(RJKeyCodeSpace);
    EXPECT_TRUE(presentation->isOnlyHandMode());
    EXPECT_EQ(screen.getCursor(), 0);
    EXPECT_TRUE(presentation->getModelAssistants().empty());
    // The label is a live link again. The view has moved by 40 since, but the point is given in
    // diagram space and still falls on the label.
    screen.press(onLabel());
    EXPECT_EQ(host.m_callbacks.m_openedURLs.size(), 1u);
}

TEST_F(PresentTest, KeyFiveShowsTheModelAssistantsOfTheBoxesOnScreenUntilReleased)
{
    // Panels belong to boxes backed by a model object, so a table with a field is made first. The
    // fixture's rectangle and label get none, which is why exactly one panel is expected.
    YXTestModelObject* orders = host.m_dataProvider.addTable("sales", "orders");
    host.m_dataProvider.addField(orders, "id", "int");
    yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(100, 250, 200, 150));
    YXPresentDiagram* presentation = begin();
    screen.keyDown(RJKeyCodeSpace);
    ASSERT_EQ(presentation->getModelAssistants().size(), 1u);
    EXPECT_FALSE(diagram->getGlobalEventDiagrams().empty());
    // The panel lies on the box as the presentation shows it.
    const RJRect panel = presentation->getModelAssistants()[0]->getRect();
    // Panel rectangles are in the view's own space, so the box's corner is converted before the
    // two are compared. At scale 1.0 the box's width of 200 is the same in both spaces.
    const RJPoint box = presentation->diagramSpaceToUseCaseDiagramSpace(&screen, RJPoint(100, 250));
    EXPECT_GE(panel.x, box.x);
    EXPECT_GE(panel.y, box.y);
    EXPECT_LE(panel.x + panel.width, box.x + 200);
    screen.keyUp(RJKeyCodeSpace);
    EXPECT_TRUE(presentation->getModelAssistants().empty());
    EXPECT_TRUE(diagram->getGlobalEventDiagrams().empty());
}

// Two presentations of one diagram share its assistant panels: while key 5 is held in one, zooming the
// other lays the panels out anew for itself, and the pointer moving in the first must meet the new
// panels, not the ones that went.
TEST_F(PresentTest, PanelsReplacedByAnotherPresentationAreNotReadByTheFirst)
{
    // The boxes overlap: the first spans (100, 250) to (300, 400), the second (180, 300) to (380,
    // 450). Their panels then have a front and a back one, and the upper left corner of the back
    // one stays uncovered for the pointer.
    const std::vector<std::pair<const char*, RJRect>> boxes = {{"orders", RJRect(100, 250, 200, 150)},
                                                               {"lines", RJRect(180, 300, 200, 150)}};
    for (const auto& [name, rect] : boxes)
    {
        YXTestModelObject* table = host.m_dataProvider.addTable("sales", name);
        host.m_dataProvider.addField(table, "id", "int");
        yxTestAddModelBox<YXDiagramTable>(diagram, table, rect);
    }
    YXTestControl other{host.m_workspace.get(), nullptr, RJSize(800, 600)};
    other.deactivateUseCase(0);
    YXPresentDiagram* first = begin();
    yx_diagramBeginPresentation(diagram, &other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other.getActiveDiagram(), nullptr);

    screen.keyDown(RJKeyCodeSpace);
    ASSERT_EQ(first->getModelAssistants().size(), 2u);
    const std::vector<RJObject*> shown = first->getModelAssistants();
    // Weak references are taken while the panels exist, so their deletion can be checked later
    // without reading through the plain pointers in `shown`, which dangle by then.
    const std::vector<RJWeak<RJObject>> before(shown.begin(), shown.end());
    // Zooms in by key in the other presentation only. The first one gets no event, so nothing on
    // its own side tells it that the panels it showed were replaced.
    other.keyDown(43, RJEventKeyCommand);
    ASSERT_TRUE(std::all_of(before.begin(), before.end(), [](const auto& panel) { return panel.expired(); }))
        << "the zoom in the other presentation kept the panels";
    std::vector<RJObject*> now;
    diagram->obtainModelAssistants(now);
    ASSERT_EQ(now.size(), 2u);

    // Over the corner of the panel at the back that the front one leaves free: it comes to the front.
    RJObject* back = now.front();
    const RJRect rect = back->getRect();
    // A precondition of the test: if the front panel covered this point as well, moving over it
    // would say nothing about the one at the back.
    ASSERT_FALSE(rjPointInRect(RJPoint(rect.x + 4, rect.y + 4), now.back()->getRect()));
    // The panel's rectangle is in the view's space while screen.at takes a diagram point, so the
    // position is converted back first.
    const RJPoint over = first->useCaseDiagramSpaceToDiagramSpace(&screen, RJPoint(rect.x + 4, rect.y + 4));
    screen.sendMouseEvent(RJEventTypeMouseMoved, screen.at(over));
    diagram->obtainModelAssistants(now);
    // The list runs from back to front. The first view must report the new panels in their new
    // order, with the one under the pointer now last.
    EXPECT_EQ(first->getModelAssistants(), now);
    EXPECT_EQ(now.back(), back);
}

TEST_F(PresentTest, AFitPresentationStartsTheNextOneInFit)
{
    YXPresentDiagram* presentation = begin();
    // Builds the menu directly, without a press, so that its entries can be run.
    presentation->constructRightClickMenu(nullptr, nullptr, nullptr);
    yx_runMenuItemAction(itemTitled(presentation->getMenuContext(), "Scale to Fit"));
    const double fit = screen.getZoomRatio();
    const RJRect content = diagram->getContentRect();
    // The smaller of the two ratios is used so that the content fits in both directions; the
    // larger would cut off one of them.
    EXPECT_DOUBLE_EQ(fit, std::min(800.0 / content.width, 600.0 / content.height));
    screen.keyDown(RJKeyCodeEscape);
    ASSERT_EQ(ended(), 1);

    // Moves the screen off the fitted scale. If the next presentation shows the same scale again,
    // it comes from the remembered mode and not from what the control still held.
    screen.setZoomRatio(1.0);
    presentation = begin();
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(presentation->getZoomMode(), YXDiagramZoomMode::Fit);
    EXPECT_DOUBLE_EQ(screen.getZoomRatio(), fit);
    // The diagram keeps the editing view's mode apart from the one for presenting, so presenting
    // in Fit leaves editing in Ratio.
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
}

// What keeps the presentation's mode and what drops it back to Ratio (view and source together).
TEST_F(PresentTest, ZoomModeKeepingAndResetRows)
{
    // Each row starts in Fit, does one thing and names the mode that should remain. `act` gets the
    // fixture as well as the view because some rows work through the screen or the host.
    struct Row
    {
        const char* what;
        std::function<void(PresentTest&, YXPresentDiagram*)> act;
        YXDiagramZoomMode mode;
    };
    const std::vector<Row> rows = {
        {"a resize re-applies Fit", [](PresentTest& t, YXPresentDiagram*) { t.screen.setControlSize(RJSize(400, 900)); },
         YXDiagramZoomMode::Fit},
        {"the wheel alone", [](PresentTest& t, YXPresentDiagram*)
         { t.screen.sendWheelEvent(t.screen.at(t.empty()), RJDoublePoint(0, 1)); }, YXDiagramZoomMode::Fit},
        {"the wheel with the zoom key", [](PresentTest& t, YXPresentDiagram*)
         { t.screen.sendWheelEvent(t.screen.at(t.empty()), RJDoublePoint(0, 1), RJEventKeyCommand); },
         YXDiagramZoomMode::Ratio},
        {"zoom in by key", [](PresentTest& t, YXPresentDiagram* v)
         {
             const double fit = t.screen.getZoomRatio();
             t.screen.keyDown(43, RJEventKeyCommand);
             // Ratio mode comes first, so the new scale is the one remembered.
             EXPECT_GT(t.screen.getZoomRatio(), fit);
             EXPECT_DOUBLE_EQ(v->getZoomRatio(), t.screen.getZoomRatio());
         }, YXDiagramZoomMode::Ratio},
        {"zoom in by the other key", [](PresentTest& t, YXPresentDiagram*) { t.screen.keyDown(85, RJEventKeyCommand); },
         YXDiagramZoomMode::Ratio},
        {"zoom out by key", [](PresentTest& t, YXPresentDiagram*) { t.screen.keyDown(44, RJEventKeyCommand); },
         YXDiagramZoomMode::Ratio},
        {"zoom out by key", [](PresentTest& t, YXPresentDiagram*) { t.screen.keyDown(86, RJEventKeyCommand); },
         YXDiagramZoomMode::Ratio},
        {"reset zoom by key", [](PresentTest& t, YXPresentDiagram*)
         {
             t.screen.keyDown(74, RJEventKeyCommand);
             EXPECT_DOUBLE_EQ(t.screen.getZoomRatio(), 1.0);
         }, YXDiagramZoomMode::Ratio},
        {"reset zoom by the other key", [](PresentTest& t, YXPresentDiagram*)
         { t.screen.keyDown(32, RJEventKeyCommand); }, YXDiagramZoomMode::Ratio},
        {"a zoom key without the zoom modifier", [](PresentTest& t, YXPresentDiagram*) { t.screen.keyDown(43); },
         YXDiagramZoomMode::Fit},
        {"a locked zoom key zooms but keeps the mode", [](PresentTest& t, YXPresentDiagram* v)
         {
             // With the lock on, the key changes the scale but can't drop the mode to Ratio. The
             // scale is then off from Fit, so updateZoomRatio applies the mode again; otherwise
             // the shared Fit check at the end of the loop would fail for this row.
             v->setZoomModeLocked(true);
             t.screen.keyDown(43, RJEventKeyCommand);
             v->setZoomModeLocked(false);
             EXPECT_DOUBLE_EQ(t.screen.getZoomRatio(), 0.5);
             v->updateZoomRatio(&t.screen);
         }, YXDiagramZoomMode::Fit},
        {"the host resets", [](PresentTest& t, YXPresentDiagram*)
         { yx_diagramResetDiagramZoomMode(t.diagram, &t.screen, false); }, YXDiagramZoomMode::Ratio},
        {"the host keeps", [](PresentTest& t, YXPresentDiagram*)
         { yx_diagramResetDiagramZoomMode(t.diagram, &t.screen, true); }, YXDiagramZoomMode::Fit},
        {"the host resets another diagram", [](PresentTest& t, YXPresentDiagram*)
         { yx_diagramResetDiagramZoomMode(t.host.createDiagram(), &t.screen, false); }, YXDiagramZoomMode::Fit},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Set before begin(), because a presentation takes its mode from the diagram when it
        // starts.
        diagram->setPresentZoomMode(YXDiagramZoomMode::Fit);
        YXPresentDiagram* presentation = begin();
        ASSERT_NE(presentation, nullptr);
        ASSERT_EQ(presentation->getZoomMode(), YXDiagramZoomMode::Fit);
        row.act(*this, presentation);
        EXPECT_EQ(presentation->getZoomMode(), row.mode);
        EXPECT_EQ(diagram->getPresentZoomMode(), row.mode);
        if (row.mode == YXDiagramZoomMode::Fit)
        {
            const RJRect content = diagram->getContentRect();
            // Read back from the control rather than taken as 800 x 600, since the resize row
            // leaves it at 400 x 900.
            const RJSize size = screen.getControlSize();
            EXPECT_DOUBLE_EQ(screen.getZoomRatio(), std::min(static_cast<double>(size.width) / content.width,
                                                             static_cast<double>(size.height) / content.height));
        }
        // Ends the presentation and restores size and scale, so that a row which resized or zoomed
        // doesn't affect the next.
        yx_diagramEndPresentation(diagram);
        screen.setControlSize(RJSize(800, 600));
        screen.setZoomRatio(1.0);
    }
    // The editing view's mode is the diagram's own and none of this touched it.
    EXPECT_EQ(diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
}

TEST_F(PresentTest, ARatioZoomIsRememberedAndLeavingFillReturnsToTheSavedCentre)
{
    YXPresentDiagram* presentation = begin();
    screen.setZoomRatio(1.5);
    EXPECT_DOUBLE_EQ(presentation->getZoomRatio(), 1.5);
    // In Ratio mode a resize keeps the scale, whereas in Fit it is worked out again from the new
    // size.
    screen.setControlSize(RJSize(700, 500));
    EXPECT_DOUBLE_EQ(screen.getZoomRatio(), 1.5);

    screen.setDiagramOrigin(RJPoint(-300, -400));
    // Taken before switching to Fill, as this is the centre to come back to. A 700 x 500 screen at
    // 1.5 covers about 467 x 333 units, so with this origin the centre is near (533, 567).
    const RJPoint centre = presentation->obtainVisibleCentre();
    YXMenuContext* menu = yx_diagramObtainZoomMenuContext(diagram, &screen);
    // The zoom menu is served from the view's own menu context, the same object that holds the
    // right-click menu, so filling it for one replaces the entries of the other.
    ASSERT_EQ(menu, presentation->getMenuContext());
    yx_runMenuItemAction(itemTitled(menu, "Fill"));
    EXPECT_EQ(presentation->getZoomMode(), YXDiagramZoomMode::Fill);
    // Moves the view away while in Fill, so that the return to the old centre can't be explained
    // by the origin having stayed where it was.
    screen.setDiagramOrigin(RJPoint(0, 0));
    menu = yx_diagramObtainZoomMenuContext(diagram, &screen);
    yx_runMenuItemAction(itemTitled(menu, "50%"));
    EXPECT_EQ(presentation->getZoomMode(), YXDiagramZoomMode::Ratio);
    EXPECT_DOUBLE_EQ(screen.getZoomRatio(), 0.5);
    const RJPoint back = presentation->obtainVisibleCentre();
    // The centre passes through a change of scale, so a difference of one unit from rounding is
    // allowed.
    EXPECT_NEAR(back.x, centre.x, 1);
    EXPECT_NEAR(back.y, centre.y, 1);
}

TEST_F(PresentTest, KeysInANavigatorReachOnlyAPresentation)
{
    begin();
    RJControl navigatorControl(host.m_workspace.get());
    navigatorControl.setControlSize(RJSize(200, 100));
    yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &screen);
    screen.setDiagramOrigin(RJPoint(-100, -100));
    // The key goes to the navigator's control, but it is the presenting screen that scrolls, by
    // the same 10 as when the key is pressed there.
    navigatorControl.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeLeft);
    EXPECT_EQ(screen.getDiagramOrigin(), RJPoint(-90, -100));
    navigatorControl.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape);
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(navigatorControl.getActiveDiagram(), nullptr);

    // A navigator over the editing view: a delete key there deletes nothing.
    diagram->selectAllObjects();
    // Everything is selected before counting, so a delete key that did get through would lower the
    // count.
    const size_t count = diagram->getRawChildren().size();
    yx_workspaceNavigatorSetActiveDiagram(host.m_workspace.get(), &navigatorControl, diagram, &editor);
    navigatorControl.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeDelete);
    navigatorControl.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeForwardDelete);
    EXPECT_EQ(diagram->getRawChildren().size(), count);
}

TEST_F(PresentTest, ThePresentationOpensOnWhatTheEditorShowsInItsMiddle)
{
    editor.setDiagramOrigin(RJPoint(-900, -1100));
    // (400, 300) is the middle of the 800 x 600 editor; with this origin at scale 1.0 it is
    // diagram point (1300, 1400).
    const RJPoint middle = editor.controlSpaceToDiagramSpace(RJControlPoint(400, 300));
    // The screen is given another size so that copying the editor's origin wouldn't be enough: a
    // 600 x 400 view has to start at (1000, 1200) to have the same middle.
    screen.setControlSize(RJSize(600, 400));
    YXPresentDiagram* presentation = begin();
    const RJPoint centre = presentation->obtainVisibleCentre();
    EXPECT_NEAR(centre.x, middle.x, 1);
    EXPECT_NEAR(centre.y, middle.y, 1);
}

TEST_F(PresentTest, SetupPresentsEveryTopLevelObjectAndNeedsNoEditingControl)
{
    // Presented in the only control there is: nothing edits the diagram to centre on.
    editor.deactivateUseCase(0);
    // With its diagram taken away as well, the editor offers no view to centre on, and the
    // presentation must start all the same.
    host.m_workspace->setActiveDiagram(&editor, nullptr);
    YXPresentDiagram* presentation = begin();
    ASSERT_NE(presentation, nullptr);
    for (YXDiagramObject* object : diagram->getRawChildren())
        EXPECT_TRUE(diagram->includeInPresent(object));
    // This object is never added to the diagram, so it must be left out of the presentation, and
    // since no diagram owns it the test deletes it itself.
    auto* outsider = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    EXPECT_FALSE(diagram->includeInPresent(outsider));
    delete outsider;
}
} // namespace

/*
 * Tests how a control maps between its own space and a diagram's, and how a context ties controls,
 * diagrams and use-case views together. A control either shows a diagram directly or shows a view
 * that the context makes from it through a registered creation action. Changes travel back through
 * diagram callbacks and a recording observer, whose logs the tests compare. Many tests turn on
 * lifetime: which of control, context, diagram, view, hint and posted action may go first, and
 * what the others then see.
 */
#include "rj_test_observer.h"

#include <rj/rj.h>

#include <gtest/gtest.h>

#include <climits>

namespace
{
// A diagram point maps to (point + origin) * zoom, and the way back is point / zoom - origin. In
// the last row (30 - 10) * 0.5 = 10 and (50 - 10) * 0.5 = 20. The origin is thus in diagram units
// and is added before scaling.
TEST(RJControl, ConversionsFollowZoomAndOrigin)
{
    RJControl control;
    control.setControlSize(RJSize(400, 300));
    struct Case
    {
        const char* label;
        double zoom;
        RJPoint origin;
        RJPoint diagram;
        RJControlPoint shown;
    };
    const Case cases[] = {
        {"identity", 1.0, {0, 0}, {10, 20}, {10, 20}},
        {"scrolled", 1.0, {-100, 5}, {110, 0}, {10, 5}},
        {"zoomed in", 2.0, {0, 0}, {10, 20}, {20, 40}},
        {"zoomed out and scrolled", 0.5, {-10, -10}, {30, 50}, {10, 20}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.label);
        control.setZoomRatio(row.zoom);
        control.setDiagramOrigin(row.origin);
        EXPECT_EQ(control.diagramSpaceToControlSpace(row.diagram), row.shown);
        EXPECT_EQ(control.controlSpaceToDiagramSpace(row.shown), row.diagram);
    }
    control.setZoomRatio(2.0);
    control.setDiagramOrigin(RJPoint(0, 0));
    // At zoom 2 the control of 400 by 300 covers 200 by 150 units of the diagram.
    EXPECT_EQ(control.controlSpaceToDiagramSpace(control.getControlRect()), RJRect(0, 0, 200, 150));
    EXPECT_EQ(control.diagramSpaceToControlSpace(RJRect(1, 1, 3, 3)), RJControlRect(2, 2, 6, 6));
    // A size with a fraction goes up: 401 / 2 = 200.5 becomes 201.
    EXPECT_EQ(control.controlSpaceToDiagramSpace(RJSize(401, 300)), RJSize(201, 150));
}

// Sums and products beyond the int range stop at its ends instead of wrapping round. With the
// origin's y at INT_MIN, 10 - INT_MIN is too large for an int and gives INT_MAX.
TEST(RJControl, ConversionsAtTheEndsOfTheIntRangeSaturate)
{
    RJControl control;
    control.setControlSize(RJSize(400, 300));
    control.setDiagramOrigin(RJPoint(INT_MAX, INT_MIN));
    EXPECT_EQ(control.controlSpaceToDiagramSpace(RJControlPoint(10, 10)), RJPoint(10 - INT_MAX, INT_MAX));
    EXPECT_EQ(control.diagramSpaceToControlSpace(RJPoint(10, 10)), RJControlPoint(INT_MAX, INT_MIN + 10));
    // The edges of a rectangle saturate separately, and its size follows from them. Top and bottom
    // both end at INT_MAX, which leaves a height of 0, while the width of 400 survives because
    // left and right still fit.
    EXPECT_EQ(control.controlSpaceToDiagramSpace(control.getControlRect()),
              RJRect(-INT_MAX, INT_MAX, 400, 0));
    EXPECT_EQ(control.diagramSpaceToControlSpace(RJRect(0, 0, 10, 10)), RJControlRect(INT_MAX, INT_MIN, 0, 10));
    control.setDiagramOrigin(RJPoint(0, 0));
    control.setZoomRatio(4.0);
    EXPECT_EQ(control.diagramSpaceToControlSpace(RJPoint(INT_MAX, INT_MIN)), RJControlPoint(INT_MAX, INT_MIN));
    // A point drops its fraction here, unlike a size: INT_MAX / 4 is 536870911.75 and comes out as
    // 536870911.
    EXPECT_EQ(control.controlSpaceToDiagramSpace(RJControlPoint(INT_MAX, INT_MIN)),
              RJPoint(INT_MAX / 4, INT_MIN / 4));
}

// The diagram hears about each real change of zoom or origin and about nothing else. It has to be
// the control's active diagram before the first step, or its callbacks would not be reached.
TEST(RJControl, ZoomStepsAndLimits)
{
    struct ZoomWatcher : RJDiagram
    {
        void zoomRatioDidChange(double ratio) override { ratios.push_back(ratio); }
        void originDidChange() override { ++origins; }
        std::vector<double> ratios;
        int origins = 0;
    } diagram;
    RJContext context;
    RJControl control(&context);
    context.addDiagram(&diagram);
    context.setActiveDiagram(&control, &diagram);
    control.zoomIn();
    control.zoomIn();
    control.zoomOut();
    control.setZoomRatio(1.25); // unchanged: no notification
    control.setZoomRatio(100);
    control.resetZoom();
    // The steps go 1.25, 1.5 and back to 1.25. The repeated 1.25 adds no entry, 100 is cut to the
    // upper limit of 8, and the reset returns to 1.
    EXPECT_EQ(diagram.ratios, (std::vector<double>{1.25, 1.5, 1.25, 8.0, 1.0}));
    diagram.setZoomRatioBounds(0.1, 2.0);
    // The bounds set on the diagram limit the control that shows it. Five steps are enough to
    // reach 2.0, and further ones stay there.
    for (int i = 0; i < 5; ++i)
        control.zoomIn();
    EXPECT_EQ(control.getZoomRatio(), 2.0);
    control.setDiagramOrigin(RJPoint(3, 4));
    control.setDiagramOrigin(RJPoint(3, 4));
    // One report for two identical calls. It also shows that none of the zoom changes so far
    // reported a new origin.
    EXPECT_EQ(diagram.origins, 1);

    // An anchored zoom keeps the anchor's diagram point under its control point and reports the origin.
    RJZoomOptions anchored;
    anchored.useAnchor = true;
    anchored.controlPoint = RJControlPoint(300, 200);
    anchored.point = RJPoint(100, 50);
    // The ratio is already 2.0, so only the anchor has an effect. The origin moves from (3, 4) to
    // (300 / 2 - 100, 200 / 2 - 50) = (50, 50), which is the second origin report.
    control.setZoomRatio(2.0, 0, anchored);
    EXPECT_EQ(control.diagramSpaceToControlSpace(RJPoint(100, 50)), RJControlPoint(300, 200));
    EXPECT_EQ(control.controlSpaceToDiagramSpace(RJControlPoint(300, 200)), RJPoint(100, 50));
    EXPECT_EQ(diagram.origins, 2);
    context.removeDiagram(&diagram);
}

// Use cases form a set that remembers the order of activation. Activating 34 twice stores it once,
// so a single deactivation removes it. containOnlyUseCases ignores order but demands the same
// members: {34} no longer matches once 0 has joined.
TEST(RJControl, UseCases)
{
    RJControl control;
    control.activateUseCase(34);
    control.activateUseCase(34);
    EXPECT_TRUE(control.containOnlyUseCases({34}));
    control.activateUseCase(0);
    EXPECT_EQ(control.getUseCases(), (std::vector<int>{34, 0}));
    EXPECT_FALSE(control.containOnlyUseCases({34}));
    EXPECT_TRUE(control.containOnlyUseCases({0, 34}));
    control.deactivateUseCase(34);
    EXPECT_FALSE(control.containUseCase(34));
}

/// A use-case view that halves the source, as a navigator would.
class HalfView : public RJUseCaseDiagram
{
public:
    // The counter belongs to the test and must outlive the view, because the destructor writes to
    // it. That makes the deletion of a view visible after its pointer has become unusable.
    HalfView(RJContext* context, RJDiagram* source, int* deaths)
        : RJUseCaseDiagram(context, source), m_deaths(deaths)
    {
    }
    ~HalfView() override { ++*m_deaths; }
    double getUseCaseZoomRatio(RJControl*) override { return 0.5; }
    // This origin works in the opposite direction to a control's: it is subtracted on the way from
    // source to view and added on the way back.
    RJPoint getUseCaseOrigin(RJControl*) override { return RJPoint(100, 0); }

private:
    int* m_deaths;
};

// Sets up a context with one diagram and an action that makes views. "made" records the use cases
// of each request, "activations" counts the views activated, and "viewDeaths" counts the views
// deleted.
class RJContextTest : public ::testing::Test
{
protected:
    RJContextTest()
    {
        context.setObserver(&observer);
        context.addDiagram(&diagram);
        context.registerCreateUseCaseDiagramAction(
            [this](RJDiagram* source, const std::vector<int>& useCases)
            {
                made.push_back(useCases);
                // Only a request containing 32 gets a view. A null result tells the context that
                // there is none, and the control then shows the diagram itself.
                return std::find(useCases.begin(), useCases.end(), 32) != useCases.end()
                           ? new HalfView(&context, source, &viewDeaths)
                           : nullptr;
            });
        context.registerActiveUseCaseDiagramAction(
            [this](RJDiagram*, RJUseCaseDiagram*, const std::vector<int>&) { ++activations; });
    }
    // Removing the diagram here releases any view left over while viewDeaths, which its destructor
    // increments, still exists; the context itself is destroyed later than the counters. It also
    // runs after tests that have removed the diagram themselves, so a second removal has to be
    // harmless.
    ~RJContextTest() override { context.removeDiagram(&diagram); }

    // Declared before the context so that it is destroyed after it; the context holds a pointer to
    // it.
    RecordingObserver observer;
    RJContext context;
    RJDiagram diagram;
    std::vector<std::vector<int>> made;
    int activations = 0;
    int viewDeaths = 0;
};

// Use case 0 yields no view, so the action registered for the diagram runs once with the control,
// and the action for views does not run. The lookup by use case finds the control only under a
// number that it has active.
TEST_F(RJContextTest, PlainControlShowsTheDiagramItself)
{
    RJControl editor(&context);
    editor.activateUseCase(0);
    int activeCalls = 0;
    context.registerActiveDiagramAction(&diagram,
                                        [&](RJControl* c)
                                        {
                                            EXPECT_EQ(c, &editor);
                                            ++activeCalls;
                                        });
    context.setActiveDiagram(&editor, &diagram);
    EXPECT_EQ(editor.getActiveDiagram(), &diagram);
    EXPECT_EQ(activeCalls, 1);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(context.getControlsWithDiagram(&diagram, 0), (std::vector<RJControl*>{&editor}));
    EXPECT_TRUE(context.getControlsWithDiagram(&diagram, 34).empty());
}

// With 32 among its use cases the control's active diagram is the view, not the source. Lookups
// still go by the source: the context finds both the view and the control when asked about the
// diagram.
TEST_F(RJContextTest, NavigatorControlGetsAnOwnedUseCaseDiagram)
{
    RJControl navigator(&context);
    navigator.setUseCases({0, 32});
    context.setActiveDiagram(&navigator, &diagram);
    auto* view = dynamic_cast<HalfView*>(navigator.getActiveDiagram());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSourceDiagram(), &diagram);
    EXPECT_EQ(made.back(), (std::vector<int>{0, 32}));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(context.getUseCaseDiagrams(&diagram), (std::vector<RJUseCaseDiagram*>{view}));
    EXPECT_EQ(context.getControlsWithDiagram(&diagram, 32), (std::vector<RJControl*>{&navigator}));

    // Control space -> use-case space -> source space: (60, 40) -> (60, 40) -> (120 + 100, 80).
    EXPECT_EQ(navigator.controlSpaceToDiagramSpace(RJControlPoint(60, 40)), RJPoint(220, 80));
    EXPECT_EQ(navigator.diagramSpaceToControlSpace(RJPoint(220, 80)), RJControlPoint(60, 40));
    // Fractions go up here as well: 3 * 0.5 = 1.5 becomes 2 and 5 * 0.5 = 2.5 becomes 3.
    EXPECT_EQ(view->diagramSpaceToUseCaseDiagramSpace(&navigator, RJSize(3, 5)), RJSize(2, 3));

    // Showing something else releases the view.
    context.setActiveDiagram(&navigator, nullptr);
    EXPECT_EQ(viewDeaths, 1);
    EXPECT_EQ(navigator.getActiveDiagram(), nullptr);
}

// A view may be removed from within its own event handler. The context takes it out of use at once
// but deletes it only when the event has been dealt with, since the handler is still running on
// it.
TEST_F(RJContextTest, ViewClosingItselfDuringAnEventIsDeletedAfterwards)
{
    RJControl navigator(&context);
    navigator.setUseCases({32});
    context.setActiveDiagram(&navigator, &diagram);
    RJUseCaseDiagram* view = context.getUseCaseDiagrams(&diagram).at(0);
    // Starts as false so that the test also fails if the responder is never called.
    bool stillAlive = false;
    view->registerEventResponder(RJEventResponderTypeKeyDown,
                                 [&](RJEvent)
                                 {
                                     context.removeDiagram(view);
                                     stillAlive =
                                         viewDeaths == 0; // the running call's object must survive it
                                     return true;
                                 });
    EXPECT_TRUE(navigator.sendKeyEvent(RJEventTypeKeyDown, RJKeyCodeEscape));
    EXPECT_TRUE(stillAlive);
    EXPECT_EQ(viewDeaths, 1);
    EXPECT_EQ(navigator.getActiveDiagram(), nullptr);
}

// A view made directly through createUseCaseDiagram is not listed by the context, and whoever
// asked for it must give it back with releaseUseCaseDiagram. Its activation does not happen by
// itself either: the caller runs the action and can hand over a value of any type.
TEST_F(RJContextTest, PrintStyleUseCaseDiagramIsTheCallersAndTakesAnArgument)
{
    std::any seen;
    context.registerActiveUseCaseDiagramAction(
        [&](RJDiagram*, RJUseCaseDiagram*, const std::vector<int>&, std::any argument) { seen = argument; });
    RJUseCaseDiagram* view = context.createUseCaseDiagram(&diagram, std::vector<int>{32});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(context.getUseCaseDiagrams(&diagram).empty()); // not the context's
    EXPECT_TRUE(context.runActiveUseCaseDiagramAction(&diagram, view, {32}, std::any(3)));
    // any_cast throws if the action never ran or received another type, so this checks both the
    // call and the argument.
    EXPECT_EQ(std::any_cast<int>(seen), 3);
    context.releaseUseCaseDiagram(view);
    EXPECT_EQ(viewDeaths, 1);
    EXPECT_EQ(context.createUseCaseDiagram(&diagram, std::vector<int>{1}), nullptr);
}

// The source is shown directly by one control and through a view by the other. Removing it has to
// clear both and delete the view, or the second control would keep a view without a source.
TEST_F(RJContextTest, RemovingTheSourceEmptiesItsControls)
{
    RJControl editor(&context);
    RJControl navigator(&context);
    navigator.setUseCases({32});
    context.setActiveDiagram(&editor, &diagram);
    context.setActiveDiagram(&navigator, &diagram);
    context.removeDiagram(&diagram);
    EXPECT_EQ(editor.getActiveDiagram(), nullptr);
    EXPECT_EQ(navigator.getActiveDiagram(), nullptr);
    EXPECT_EQ(viewDeaths, 1);
    EXPECT_FALSE(context.containDiagram(&diagram));
}

TEST_F(RJContextTest, HostRequestsReachTheObserver)
{
    RJControl editor(&context);
    context.setActiveDiagram(&editor, &diagram);
    context.notifyDiagramMove(&diagram, &editor, RJPoint(-10, 5));
    context.notifyDiagramMove(&diagram, &editor, RJPoint(-10, 5));
    // Moves are relative and add up: two steps of (-10, 5) from (0, 0) give (-20, 10). Unlike
    // setting the same origin twice, a repeated move is a real change, and the observer sees both.
    EXPECT_EQ(editor.getDiagramOrigin(), RJPoint(-20, 10));
    EXPECT_EQ(observer.moves.size(), 2u);
    context.notifyCursorChange(&diagram, 33);
    EXPECT_EQ(editor.getCursor(), 33);
    context.notifyFullScreenDirtyRect(&diagram);
    EXPECT_EQ(observer.fullRepaints, (std::vector<RJDiagram*>{&diagram}));
    RJMessageRightClickParam param(RJEvent(), nullptr);
    param.kind = 32;
    editor.notifyRightClickMenu(param, RJPoint());
    EXPECT_EQ(observer.menuKinds, (std::vector<int>{32}));
    editor.beep();
    EXPECT_EQ(editor.getBeepCount(), 1);
}

// The point given is relative to the hint's owner and is reported in diagram coordinates: (2, 3)
// within a box at (50, 60) becomes (52, 63). No event is needed to show a hint. Hiding it twice
// produces one notification, as the second call finds nothing shown.
TEST_F(RJContextTest, HintDelegateReportsWhereTheHintShows)
{
    auto* box = new RJObject();
    box->setRect(RJRect(50, 60, 10, 10));
    diagram.addChild(box);
    RJHintDelegate hints(box);
    RJHintInfo info;
    info.text = "x:50 y:60";
    info.addRow("Name", "t1");
    hints.setHintVisible(RJPoint(2, 3), nullptr, &info);
    EXPECT_TRUE(hints.isHintVisible());
    EXPECT_EQ(hints.getShownHint().rows.size(), 1u);
    hints.hideHint();
    hints.hideHint();
    EXPECT_EQ(observer.hints, (std::vector<std::string>{"x:50 y:60", "<hidden>"}));
    EXPECT_EQ(observer.hintPoints.front(), RJPoint(52, 63));
}
} // namespace

namespace
{
// Either side may go first. A diagram that is destroyed leaves the context's list by itself, and a
// context that is destroyed clears the pointer in the diagrams it listed. A diagram constructed
// with a context knows it but is not in its list, which is why the count inside the block is 2 and
// not 3.
TEST(RJContextLifetime, DiagramsAndContextForgetEachOther)
{
    auto* survivor = new RJDiagram();
    {
        RJContext context;
        RJDiagram unlisted(&context); // knows the context without being in its list
        context.addDiagram(survivor);
        {
            RJDiagram shortLived;
            context.addDiagram(&shortLived);
            EXPECT_EQ(context.getDiagrams().size(), 2u);
        } // destroyed without removeDiagram
        EXPECT_EQ(context.getDiagrams(), (std::vector<RJDiagram*>{survivor}));
        EXPECT_EQ(unlisted.getContext(), &context);
    }
    EXPECT_EQ(survivor->getContext(), nullptr);
    delete survivor; // must not reach the dead context
}
} // namespace

namespace
{
// Work posted for a control, and hints shown in it, never outlive the control.
TEST(RJControlLifetime, WorkPostedForAControlThatWentDoesNotRun)
{
    int runs = 0;
    RJEvent stored;
    {
        RJControl control;
        stored.setControl(&control);
        control.postAction([&runs]() { ++runs; });
    }
    // Posted after the control went, on a copy of one of its events.
    stored.postAction([&runs]() { ++runs; });
    rjAdvanceTime(0);
    EXPECT_EQ(runs, 0);

    RJControl living;
    living.postAction([&runs]() { ++runs; });
    // Pointing the same event at a living control makes it usable again, so this action and the
    // one before it both run.
    stored.setControl(&living);
    stored.postAction([&runs]() { ++runs; });
    rjAdvanceTime(0);
    EXPECT_EQ(runs, 2);
}

// A hint is hidden, and the observer told, before the control showing it or the delegate that
// raised it disappears. Otherwise the host would be left with a hint that nobody can take down.
TEST(RJControlLifetime, AHintIsHiddenBeforeItsControlOrItsOwnerGoes)
{
    RJContext context;
    RecordingObserver observer;
    context.setObserver(&observer);
    RJDiagram diagram(&context);
    RJObject* owner = new RJObject();
    diagram.addChild(owner);
    RJHintInfo info;
    info.text = "hint";
    {
        RJControl control(&context);
        RJEvent event;
        event.setControl(&control);
        RJHintDelegate hint(owner);
        hint.setHintVisible(RJPoint(1, 1), &event, &info);
        RJHintDelegate other(owner);
        other.setHintVisible(RJPoint(2, 2), &event, &info);
        // The control goes first: both hints shown in it are hidden before.
        RJControl* doomed = new RJControl(&context);
        RJEvent doomedEvent;
        doomedEvent.setControl(doomed);
        RJHintDelegate inDoomed(owner);
        inDoomed.setHintVisible(RJPoint(3, 3), &doomedEvent, &info);
        // Only the hint shown in this control is hidden; the two in the other control stay. The
        // log therefore has three hints shown and one hidden.
        delete doomed;
        EXPECT_FALSE(inDoomed.isHintVisible());
        EXPECT_TRUE(hint.isHintVisible());
        EXPECT_EQ(observer.hints, (std::vector<std::string>{"hint", "hint", "hint", "<hidden>"}));
    }
    // Leaving the scope destroyed the two remaining delegates with their hints shown: both were hidden.
    EXPECT_EQ(observer.hints.size(), 6u);
    EXPECT_EQ(observer.hints.back(), "<hidden>");
    // The observer is declared after the context and so is destroyed first; the context must not
    // keep a pointer to it.
    context.setObserver(nullptr);
}
} // namespace

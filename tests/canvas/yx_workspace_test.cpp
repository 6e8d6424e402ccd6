/*
 * Checks how a workspace makes, themes, links and frees its diagrams, mostly through a test host
 * whose diagrams have recording delegates. One thread is ownership: an object belongs to its
 * diagram or to the garbage bin, and the tests let the owners go and leave the sanitizer to report
 * a leak or a second deletion. The other is propagation: a setting changed on the workspace has to
 * reach the diagrams that exist, and the use cases active on a control decide which view of a
 * diagram it shows.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/commands/yx_er_diagram.h>
#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/commands/yx_present_diagram.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_label.h>

#include <libyx/yx_c_interface.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_image.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <any>
#include <regex>

namespace
{
// GoogleTest builds a new fixture object for each test, so settings changed in one test do not
// carry over into the next. The reference from workspace() is valid as long as m_host lives.
class WorkspaceTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXWorkspace& workspace() { return *m_host.m_workspace; }
};
} // namespace

// Other tests build on these defaults. The repaint test switches flags off, which is a change
// because they start on, and the dark-theme cases move away from the light theme set here.
TEST_F(WorkspaceTest, NewWorkspaceHasDefaultSettingsAndA4LandscapePaper)
{
    EXPECT_EQ(workspace().getTheme(), YXTheme::Light);
    EXPECT_TRUE(workspace().getIsSnapToGrid());
    EXPECT_TRUE(workspace().getIsShowGridLine());
    EXPECT_TRUE(workspace().getIsShowPageBorder());
    EXPECT_TRUE(workspace().getIsShowForeignKeyNames());
    EXPECT_TRUE(workspace().getIsAutoLayoutEnabled());
    EXPECT_EQ(workspace().getDiagramObjectListSortBy(), YXDiagramObjectListSortBy::ZOrder);
    EXPECT_EQ(workspace().getDefaultPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(workspace().getDefaultPaperSize(), RJSize(842, 595));
}

TEST_F(WorkspaceTest, CreateDiagramCopiesDefaultPaperAndSizesRectangleFromPagesAndPadding)
{
    YXDiagram* diagram = m_host.createDiagram();
    EXPECT_EQ(diagram->getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(diagram->getPaperSize(), RJSize(842, 595));
    // One page of paper plus the padding, which is 10 on each side and so 20 per axis: 862 by 615.
    EXPECT_EQ(diagram->getRect(), RJRect(0, 0, 842 + 20, 595 + 20));
    EXPECT_EQ(diagram->getAlign(), 1);
    EXPECT_EQ(diagram->getWorkspace(), &workspace());
    EXPECT_TRUE(workspace().containDiagram(diagram));
    // The theme was applied: the canvas took its light colours.
    EXPECT_EQ(diagram->getBackgroundColor(), RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(diagram->getMinorGridColor(), RJColor(242, 242, 242, 1.0));
}

TEST_F(WorkspaceTest, CreateDiagramAfterAPaperChangeUsesTheNewPaperOnlyForNewDiagrams)
{
    YXDiagram* before = m_host.createDiagram();
    // Type and size are two separate settings, so a change of paper sets both. A new diagram takes
    // them over at its creation: 612 + 20 by 791 + 20 gives the 632 by 811 expected below.
    workspace().setDefaultPaperType(YXDiagramPaperType::Letter);
    workspace().setDefaultPaperSize(RJSize(612, 791));
    YXDiagram* after = m_host.createDiagram();

    EXPECT_EQ(after->getPaperType(), YXDiagramPaperType::Letter);
    EXPECT_EQ(after->getPaperSize(), RJSize(612, 791));
    EXPECT_EQ(after->getRect(), RJRect(0, 0, 632, 811));
    // The earlier diagram holds its own copy of the paper, so the workspace's new default does not
    // resize a document that is already open.
    EXPECT_EQ(before->getPaperType(), YXDiagramPaperType::A4_Landscape);
    EXPECT_EQ(before->getPaperSize(), RJSize(842, 595));
}

TEST_F(WorkspaceTest, UseCaseFactoryPicksTheViewByUseCaseList)
{
    YXDiagram* canvas = m_host.createDiagram();
    RJDiagram plain(&workspace());

    enum class Made
    {
        None,
        Navigator,
        Presentation,
        Print,
        ERView,
    };
    struct Row
    {
        const char* label;
        bool canvasSource;
        std::vector<int> useCases;
        Made made;
    };
    // The rows fix the precedence when a list holds several use cases: the navigator (32) beats
    // the presentation (33) even when it comes second in the list, and the printed page (1) beats
    // the ER view (34). Printing needs a YXDiagram as its source. A plain RJDiagram with {1, 34}
    // therefore gets the ER view, and with {1} alone it gets no view at all.
    const Row rows[] = {
        {"navigator wins over presentation", true, {33, 32}, Made::Navigator},
        {"presentation", true, {33}, Made::Presentation},
        {"printed page wins over ER view", true, {1, 34}, Made::Print},
        {"print of a plain diagram falls through to the ER view", false, {1, 34}, Made::ERView},
        {"print of a plain diagram alone", false, {1}, Made::None},
        {"ER view", true, {34}, Made::ERView},
        {"editing canvas only", true, {0}, Made::None},
        {"no use case", true, {}, Made::None},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJDiagram* source = row.canvasSource ? static_cast<RJDiagram*>(canvas) : &plain;
        RJUseCaseDiagram* view = workspace().createUseCaseDiagram(source, row.useCases);
        Made made = Made::None;
        // A null view fails each of these casts, since dynamic_cast of a null pointer yields null,
        // and made stays None. The rows that expect no view need no branch of their own.
        if (dynamic_cast<YXNavigatorDiagram*>(view))
            made = Made::Navigator;
        else if (dynamic_cast<YXPresentDiagram*>(view))
            made = Made::Presentation;
        else if (dynamic_cast<YXPrintDiagram*>(view))
            made = Made::Print;
        else if (dynamic_cast<YXERDiagram*>(view))
            made = Made::ERView;
        EXPECT_EQ(made, row.made);
        // A view that was made is handed back within its row, so that the next row starts with
        // none left over on the shared canvas or the plain diagram.
        if (view)
        {
            EXPECT_EQ(view->getSourceDiagram(), source);
            workspace().releaseUseCaseDiagram(view);
        }
    }
}

TEST_F(WorkspaceTest, PrintActivationPlacesThePageOnItsCellAndRefusesOtherArguments)
{
    YXDiagram* canvas = m_host.createDiagram();
    canvas->setPagesSize(RJSize(2, 2));
    RJUseCaseDiagram* view = workspace().createUseCaseDiagram(canvas, {1});
    auto* page = dynamic_cast<YXPrintDiagram*>(view);
    ASSERT_NE(page, nullptr);

    // Page indexes start at 0, so 3 is the last cell of the 2 by 2 grid, in the second column and
    // second row. Its origin is the canvas padding plus one page: x = 10 + 842 = 852 and y = 10 +
    // 595 = 605.
    EXPECT_TRUE(workspace().runActiveUseCaseDiagramAction(canvas, page, {1}, std::any(3)));
    // The page's content area (its rectangle less its padding) is its cell, in the source's coordinates.
    const RJRect cell(10 + 842, 10 + 595, 842, 595);
    EXPECT_EQ(page->getRect(), RJRect(0, 0, rjMaxX(cell), rjMaxY(cell)));
    // The first two padding arguments are vertical and the last two horizontal. The page starts at
    // (0, 0) and pads its top and left up to the cell, so a point keeps the same coordinates in
    // the page and in the source, as the conversion below shows.
    EXPECT_EQ(page->getPadding(), RJPadding(cell.y, 0, cell.x, 0));
    EXPECT_EQ(page->diagramSpaceToUseCaseDiagramSpace(nullptr, RJPoint(cell.x + 5, cell.y + 7)),
              RJPoint(cell.x + 5, cell.y + 7));

    // A page index of another type is not applied.
    workspace().runActiveUseCaseDiagramAction(canvas, page, {1}, std::any(std::string("0")));
    // The padding still describes cell 3. Had the string "0" been taken as a page index, the page
    // would have moved to the first cell.
    EXPECT_EQ(page->getPadding(), RJPadding(cell.y, 0, cell.x, 0));
    workspace().releaseUseCaseDiagram(view);
}

TEST_F(WorkspaceTest, PresentationAndERViewsAreSetUpWhenTheyBecomeActive)
{
    YXDiagram* canvas = m_host.createDiagram();
    YXTestDiagramDelegate* delegate = m_host.delegateOf(canvas);

    RJControl presentationControl(&workspace());
    // The use case is activated before the diagram is set, because the control's use cases choose
    // the view made for that diagram. With none of the view use cases active, the control would
    // show the canvas itself.
    presentationControl.activateUseCase(33);
    workspace().setActiveDiagram(&presentationControl, canvas);
    auto* presentation = dynamic_cast<YXPresentDiagram*>(presentationControl.getActiveDiagram());
    ASSERT_NE(presentation, nullptr);
    ASSERT_TRUE(presentation->getExitCallback());
    // Runs the callback by hand, as leaving the presentation would. It has to end at the delegate
    // of the source canvas, not at the view.
    presentation->getExitCallback()();
    EXPECT_EQ(delegate->callCount("presentationEnded"), 1);

    RJControl erControl(&workspace());
    erControl.activateUseCase(34);
    // The size has to be known before the diagram becomes active, because the ER view takes its
    // first rectangle from it.
    erControl.setControlSize(RJSize(400, 300));
    workspace().setActiveDiagram(&erControl, canvas);
    auto* erView = dynamic_cast<YXERDiagram*>(erControl.getActiveDiagram());
    ASSERT_NE(erView, nullptr);
    // Never smaller than the control, nor than the diagram's content.
    const RJRect content = canvas->getContentRect();
    // Each axis takes its own maximum, so a view can get its width from the control and its height
    // from the content.
    EXPECT_EQ(erView->getRect().getSize(), RJSize(std::max(400, content.width), std::max(300, content.height)));
    // The source diagram finds its live views by use case. Both controls still show theirs, and no
    // navigator was made, so 32 yields null.
    EXPECT_EQ(canvas->obtainUseCaseDiagramFromSourceDiagram(canvas, 34), erView);
    EXPECT_EQ(canvas->obtainUseCaseDiagramFromSourceDiagram(canvas, 33), presentation);
    EXPECT_EQ(canvas->obtainUseCaseDiagramFromSourceDiagram(canvas, 32), nullptr);
}

TEST_F(WorkspaceTest, NavigatorFollowsTheTargetControlAndIsLinkedToTheCanvas)
{
    YXDiagram* canvas = m_host.createDiagram();
    // The theme is changed before the navigator exists, so the dark colours checked below come
    // from its setup and not from a later theme change.
    workspace().setTheme(YXTheme::Dark);
    YXTestControl target(&workspace(), canvas);
    RJControl navigatorControl(&workspace());

    workspace().navigatorSetActiveDiagram(&navigatorControl, canvas, &target);

    auto* navigator = dynamic_cast<YXNavigatorDiagram*>(navigatorControl.getActiveDiagram());
    ASSERT_NE(navigator, nullptr);
    EXPECT_TRUE(navigatorControl.containUseCase(0));
    EXPECT_TRUE(navigatorControl.containUseCase(32));
    EXPECT_FALSE(navigatorControl.getRequireScroller());
    EXPECT_EQ(navigator->getNavigatorControl(), &navigatorControl);
    EXPECT_EQ(navigator->getTargetControl(), &target);
    EXPECT_EQ(canvas->getNavigator(), navigator);
    EXPECT_EQ(navigator->getCurrentTheme(), YXTheme::Dark);
    EXPECT_EQ(navigator->getFrameColor(), RJColor(255, 255, 255, 1.0));
    // The canvas belongs to the host and outlives both controls, so the link is cleared here while
    // the navigator still exists.
    canvas->setNavigator(nullptr);
}

TEST_F(WorkspaceTest, FreeingADiagramThatSitsInTheGarbageBinDeletesItOnce)
{
    YXDiagram* diagram = workspace().createDiagram();
    workspace().addToGarbageBin(diagram);
    // The diagram is registered with the workspace and listed in the bin at the same time. Freeing
    // it has to clear both entries, or the workspace's destructor would meet a dangling pointer.
    // The check that follows uses the old pointer merely as a key and does not dereference it.
    workspace().freeDiagram(diagram);
    EXPECT_FALSE(workspace().isInGarbageBin(diagram));
    // The workspace's destruction (end of the test) must not delete it again: the sanitizer watches.
}

TEST_F(WorkspaceTest, RemovedObjectsLiveInTheBinAndObjectsPutBackAreNotDeletedTwice)
{
    YXDiagram* diagram = m_host.createDiagram();
    auto* removed = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    auto* restored = new YXDiagramObject(YXDiagramObjectType::Ellipse);
    diagram->addDiagramObject(removed, false);
    diagram->addDiagramObject(restored, false);

    // Ownership changes hands in two steps: the removal takes the object out of the diagram
    // without deleting it, and the bin then takes it over. Between the two calls nothing owns the
    // object, so leaving out the second one would leak it.
    diagram->removeDiagramObject(removed, true, false);
    workspace().addToGarbageBin(removed);
    diagram->removeDiagramObject(restored, true, false);
    workspace().addToGarbageBin(restored);

    // Undo puts one back: out of the bin, owned by the diagram again.
    workspace().removeFromGarbageBin(restored);
    diagram->addDiagramObject(restored, false);
    EXPECT_TRUE(workspace().isInGarbageBin(removed));
    EXPECT_FALSE(workspace().isInGarbageBin(restored));
    EXPECT_EQ(diagram->getRawChildren(), std::vector<YXDiagramObject*>{restored});
    // Erasing what is not in the bin changes nothing.
    workspace().removeFromGarbageBin(restored);
    // Destruction: the diagram deletes `restored`, the bin deletes `removed`; the sanitizer reports a
    // leak or a double deletion.
}

TEST(WorkspaceGarbageBin, ABinnedObjectStillShownByAFreedDiagramIsDeletedOnlyByTheDiagram)
{
    auto workspace = std::make_unique<YXWorkspace>();
    YXDiagram* diagram = workspace->createDiagram();
    auto* object = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    diagram->addDiagramObject(object, false);
    // A stale bin entry for an object that is shown: the diagram owns it.
    workspace->addToGarbageBin(object);
    // The diagram deletes the object as its child, and the object's bin entry has to go with it.
    // If the entry stayed, the workspace's destructor would delete the same object again.
    workspace->freeDiagram(diagram);
    EXPECT_FALSE(workspace->isInGarbageBin(object));
    workspace.reset(); // the sanitizer reports a second deletion
}

TEST(WorkspaceGarbageBin, ARemovedObjectOutlivingItsDiagramCallsIntoItNoMore)
{
    // A removed group stays in the bin after its diagram is freed; whatever asks a member for a converted
    // rectangle afterwards (a selection handle's hint timer, say) must not reach the freed diagram.
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* member = yxTestAddObject(diagram, "member", RJRect(40, 30, 50, 20));
    auto* group = yxTestAddContainer<YXDiagramGroup>(diagram, "group", RJRect(40, 30, 50, 20), {member});
    diagram->selectDiagramObject(group, true, true, false);
    // The removal itself puts the group into the bin, with no separate call as in the tests above.
    // The member stays inside the group and lives on with it.
    diagram->removeSelectedObjectsFromDiagramOnly();
    ASSERT_TRUE(host.m_workspace->isInGarbageBin(group));
    host.freeDiagram(diagram);
    ASSERT_TRUE(host.m_workspace->isInGarbageBin(group));
    // The call is the real check: converting the rectangle climbs through the owners, and the
    // group's diagram is already freed. The size does not depend on that diagram, so it still has
    // a definite answer.
    EXPECT_EQ(member->getGlobalRect(false).getSize(), RJSize(50, 20));
}

TEST_F(WorkspaceTest, SettingsReachTheDiagramsThatExist)
{
    YXDiagram* first = m_host.createDiagram();
    YXDiagram* second = m_host.createDiagram();

    workspace().setTheme(YXTheme::Dark);
    EXPECT_EQ(first->getCurrentTheme(), YXTheme::Dark);
    EXPECT_EQ(second->getBackgroundColor(), RJColor(40, 40, 40, 1.0));
    // A diagram made afterwards starts in the workspace's theme.
    YXDiagram* third = m_host.createDiagram();
    EXPECT_EQ(third->getMajorGridColor(), RJColor(72, 72, 72, 1.0));

    workspace().setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    // Exactly one notice each: neither the creation of a diagram nor the change of theme reports a
    // changed object list. The third diagram counts too, since it existed when the sort order was
    // set.
    EXPECT_EQ(m_host.delegateOf(first)->callCount("objectListChanged"), 1);
    EXPECT_EQ(m_host.delegateOf(third)->callCount("objectListChanged"), 1);
    EXPECT_EQ(first->getObjectListSortBy(), YXDiagramObjectListSortBy::Name);
}

TEST_F(WorkspaceTest, CallbackCarriesTheContextAndIsSkippedWhenNoneIsRegistered)
{
    const char* url = "https://example.org/";
    // The text's address travels as an integer parameter, and the recorder turns it back into the
    // string compared below. The pointer has to stay valid for the length of the call, which a
    // string literal does.
    workspace().doYXCallback(YXMessage::OpenURL, reinterpret_cast<unsigned long>(url), 0);
    ASSERT_EQ(m_host.m_callbacks.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_callbacks.m_messages[0].message, YXMessage::OpenURL);
    EXPECT_EQ(m_host.m_callbacks.m_openedURLs, std::vector<std::string>{url});

    // A workspace on which nothing was registered and one whose callback was registered as null
    // both have to skip the call. The host's recorder still holds one message, so a registration
    // belongs to its own workspace and is not shared.
    YXWorkspace silent;
    silent.doYXCallback(YXMessage::HideInplaceEdit, 0, 0);
    silent.registerYXCallback(nullptr, nullptr);
    silent.doYXCallback(YXMessage::HideInplaceEdit, 0, 0);
    EXPECT_EQ(m_host.m_callbacks.m_messages.size(), 1u);
}

TEST(WorkspaceUUID, DelegateAnswersAreUsedUntilTheyFailThreeTimes)
{
    // The third group has to start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant. The letters are lower case, and regex_match demands that the whole string fits.
    const std::regex version4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    struct Row
    {
        const char* label;
        bool withDelegate;
        std::vector<std::string> answers;
        std::string inUse;
        std::string expected; // empty: a UUID of the workspace's own
    };
    // An answer is refused when it is empty or already in use, and each refusal costs one of three
    // tries. With {"u-1", "u-3"} and "u-1" in use, the first is refused and the second returned.
    // After three refusals the workspace makes a UUID itself, so a delegate that repeats one
    // answer cannot keep the loop going.
    const Row rows[] = {
        {"delegate's answer", true, {"u-1"}, "", "u-1"},
        {"empty answer, then a good one", true, {"", "u-2"}, "", "u-2"},
        {"answer in use, then a good one", true, {"u-1", "u-3"}, "u-1", "u-3"},
        {"three empty answers", true, {"", "", ""}, "", ""},
        {"the same used UUID three times", true, {"u-1", "u-1", "u-1"}, "u-1", ""},
        {"no delegate", false, {}, "", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXWorkspace workspace;
        YXTestWorkspaceDelegate delegate;
        delegate.m_scriptedUUIDs = row.answers;
        if (row.withDelegate)
            workspace.setWorkspaceDelegate(&delegate);
        // The predicate says whether a candidate is taken, so true means refused.
        std::string uuid =
            workspace.obtainNewUUID([&row](const std::string& candidate) { return candidate == row.inUse; });
        if (row.expected.empty())
            EXPECT_TRUE(std::regex_match(uuid, version4)) << uuid;
        else
            EXPECT_EQ(uuid, row.expected);
        // An upper bound and not an exact count, since a good answer ends the asking early and a
        // workspace without a delegate asks nobody.
        EXPECT_LE(delegate.callCount("obtainNewUUID"), 3);
    }
}

TEST_F(WorkspaceTest, ImageCacheHandsOutOnePicturePerName)
{
    // The name is the key of the cache, and a file need not exist for it. A picture that cannot be
    // loaded still yields an object, so callers test isEmpty() and not for null. The test deletes
    // none of the pictures, as the pointers are shared by all who ask for the same name.
    RJImage* first = workspace().findHashImageMap("/nonexistent/a.png");
    RJImage* again = workspace().findHashImageMap("/nonexistent/a.png");
    RJImage* other = workspace().findHashImageMap("/nonexistent/b.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_TRUE(first->isEmpty());
}

TEST_F(WorkspaceTest, DiagramStepsReachTheDelegateUnderTheirNameOnlyWithADelegate)
{
    YXDiagram* diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate = m_host.delegateOf(diagram);
    int runs = 0;
    // The first function undoes and the second redoes. Registering a step runs neither of them,
    // because the change has already been made.
    EXPECT_TRUE(diagram->registerUndoRedo([&runs] { --runs; }, [&runs] { ++runs; }, "Align Selected Objects",
                                          {diagram}));
    // A step without a name is recorded as "Object Action", so the host has some text for its undo
    // menu.
    EXPECT_TRUE(diagram->registerUndoRedo([] {}, [] {}, "", {}));
    EXPECT_EQ(delegate->stepNames(), (std::vector<std::string>{"Align Selected Objects", "Object Action"}));
    EXPECT_EQ(delegate->m_steps[0].subjects, (std::unordered_set<void*>{diagram}));
    // Steps are undone newest first: the first call runs the empty step, the second the alignment,
    // which takes runs from 0 to -1. Had registering also run the redo function, the result would
    // be 0.
    delegate->undo();
    delegate->undo();
    EXPECT_EQ(runs, -1);

    diagram->setDelegate(nullptr);
    // Without a delegate nothing records the step, and the false result tells the caller that the
    // change cannot be undone. The two earlier steps stay with the delegate.
    EXPECT_FALSE(diagram->registerUndoRedo([] {}, [] {}, "Align Selected Objects", {}));
    diagram->setDelegate(delegate);
    EXPECT_EQ(delegate->m_steps.size(), 2u);
}

TEST_F(WorkspaceTest, PictureNamesAreCollectedFromTheTopLevelObjectsTheFilterAccepts)
{
    YXDiagram* first = m_host.createDiagram();
    YXDiagram* second = m_host.createDiagram();
    auto* a = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    auto* b = new YXDiagramObject(YXDiagramObjectType::Ellipse);
    first->addDiagramObject(a, false);
    second->addDiagramObject(b, false);

    std::vector<IBKJsonForwardCompatible*> asked;
    std::set<std::string> names;
    workspace().obtainUsingImageFileNames(names,
                                          [&asked](IBKJsonForwardCompatible* object)
                                          {
                                              asked.push_back(object);
                                              return true;
                                          });
    // Each object is offered to the filter once, and the first diagram's object comes before the
    // second's.
    EXPECT_EQ(asked, (std::vector<IBKJsonForwardCompatible*>{a, b}));
    EXPECT_TRUE(names.empty()); // plain shapes use no pictures
}

TEST_F(WorkspaceTest, ForeignKeyNameSwitchMarksEveryRelationNestedOrNotForLayout)
{
    YXDiagram* diagram = m_host.createDiagram();
    auto* topLevel = new YXDiagramRelation();
    auto* group = new YXDiagramGroup();
    auto* nested = new YXDiagramRelation();
    group->addChild(nested);
    group->insertObjectToChildren(nested, -1);
    auto* shape = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    for (YXDiagramObject* object : std::vector<YXDiagramObject*>{topLevel, group, shape})
        diagram->addDiagramObject(object, false);
    // Adding an object may mark it for layout, so the marks are cleared first. Those found
    // afterwards then come from the switch alone. The group is left out because the test does not
    // check it.
    for (YXDiagramObject* object : std::vector<YXDiagramObject*>{topLevel, nested, shape})
        object->setRequireToVerifyLayout(false);

    // The workspace setter runs this on every diagram and repaints it (which lays the marked ones out).
    diagram->setShowForeignKeyNames(false);
    EXPECT_TRUE(topLevel->getRequireToVerifyLayout());
    EXPECT_TRUE(nested->getRequireToVerifyLayout());
    // A plain shape shows no foreign-key name, so it is not laid out again for this switch.
    EXPECT_FALSE(shape->getRequireToVerifyLayout());
}

TEST_F(WorkspaceTest, ANavigatorThatGoesAwayLeavesNoPointerInTheViewsItFollowed)
{
    YXDiagram* first = m_host.createDiagram();
    YXDiagram* second = m_host.createDiagram();
    YXTestControl firstTarget(&workspace(), first);
    RJControl presentationControl(&workspace());
    presentationControl.activateUseCase(33);
    workspace().setActiveDiagram(&presentationControl, second);
    auto* presentation = dynamic_cast<YXPresentDiagram*>(presentationControl.getActiveDiagram());
    ASSERT_NE(presentation, nullptr);

    RJControl navigatorControl(&workspace());
    workspace().navigatorSetActiveDiagram(&navigatorControl, first, &firstTarget);
    ASSERT_NE(first->getNavigator(), nullptr);
    // The host's navigator panel moves on to another diagram: the framework drops the first navigator.
    workspace().navigatorSetActiveDiagram(&navigatorControl, second, &presentationControl);
    EXPECT_EQ(first->getNavigator(), nullptr);
    // The second diagram is shown as a presentation, so the navigator links to that view and not
    // to the canvas behind it.
    ASSERT_NE(presentation->getNavigator(), nullptr);
    // A refresh of the first canvas must not reach the navigator that is gone (the sanitizer watches).
    first->batchRefreshDiagramView(true);

    // Setting no diagram takes the navigator away from its control, and the views it followed have
    // to forget it at that moment. The presentation is still shown and would otherwise keep a
    // dangling pointer.
    workspace().setActiveDiagram(&navigatorControl, nullptr);
    EXPECT_EQ(presentation->getNavigator(), nullptr);
    EXPECT_EQ(second->getNavigator(), nullptr);
}

TEST_F(WorkspaceTest, InitDiagramSizesADiagramMadeElsewhereFromItsOwnPaperPagesAndPadding)
{
    workspace().setTheme(YXTheme::Dark);
    // A local variable, so the workspace must not own it; the last check confirms that initDiagram
    // did not register it.
    YXDiagram diagram(&workspace());
    diagram.setPaperSize(RJSize(612, 791));
    diagram.setPagesSize(RJSize(3, 2));
    diagram.setPadding(RJPadding(1, 2, 3, 4));
    workspace().initDiagram(&diagram);

    // Three columns by two rows: the width is 3 * 612 + 3 + 4 = 1843 and the height 2 * 791 + 1 +
    // 2 = 1585. The four paddings differ so that a mixed-up side shows, and the workspace's
    // default paper of 842 by 595 plays no part.
    EXPECT_EQ(diagram.getRect(), RJRect(0, 0, 3 * 612 + 3 + 4, 2 * 791 + 1 + 2));
    EXPECT_EQ(diagram.getCurrentTheme(), YXTheme::Dark);
    EXPECT_EQ(diagram.getBackgroundColor(), RJColor(40, 40, 40, 1.0));
    EXPECT_EQ(diagram.getAlign(), 1);
    EXPECT_EQ(diagram.getWorkspace(), &workspace());
    // Registering with the context is createDiagram's step, not initDiagram's.
    EXPECT_FALSE(workspace().containDiagram(&diagram));
}

TEST_F(WorkspaceTest, NavigatorTakesTheERUseCaseAndLinksToTheViewTheTargetShows)
{
    YXDiagram* canvas = m_host.createDiagram();
    enum class Shown
    {
        Canvas,
        Presentation,
        ERView,
    };
    struct Row
    {
        const char* label;
        int targetUseCase;
        Shown shown;
    };
    const Row rows[] = {
        {"editing canvas", 0, Shown::Canvas},
        {"presentation", 33, Shown::Presentation},
        {"ER view", 34, Shown::ERView},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        RJControl target(&workspace());
        target.activateUseCase(row.targetUseCase);
        target.setControlSize(RJSize(400, 300));
        workspace().setActiveDiagram(&target, canvas);
        // Another control shows the diagram's ER view: the navigator control takes use case 34 too.
        RJControl erControl(&workspace());
        erControl.activateUseCase(34);
        workspace().setActiveDiagram(&erControl, canvas);

        // Declared last and so destroyed first at the end of the row, while the target's view and
        // the canvas still exist for the navigator to unlink itself from.
        RJControl navigatorControl(&workspace());
        workspace().navigatorSetActiveDiagram(&navigatorControl, canvas, &target);
        auto* navigator = dynamic_cast<YXNavigatorDiagram*>(navigatorControl.getActiveDiagram());
        ASSERT_NE(navigator, nullptr);
        EXPECT_TRUE(navigatorControl.containUseCase(row.targetUseCase));
        EXPECT_TRUE(navigatorControl.containUseCase(34));
        EXPECT_TRUE(navigatorControl.containUseCase(32));

        RJDiagram* shown = target.getActiveDiagram();
        YXNavigatorDiagram* linked = nullptr;
        switch (row.shown)
        {
        case Shown::Canvas:
            // For use case 0 the control shows the diagram itself, with no view in between, so the
            // link sits on the canvas.
            ASSERT_EQ(shown, canvas);
            linked = canvas->getNavigator();
            break;
        case Shown::Presentation:
            ASSERT_NE(dynamic_cast<YXPresentDiagram*>(shown), nullptr);
            linked = static_cast<YXPresentDiagram*>(shown)->getNavigator();
            // The navigator links to what the target shows and to nothing else. This also proves
            // that the canvas row before left no link behind.
            EXPECT_EQ(canvas->getNavigator(), nullptr);
            break;
        case Shown::ERView:
            ASSERT_NE(dynamic_cast<YXERDiagram*>(shown), nullptr);
            linked = static_cast<YXERDiagram*>(shown)->getNavigator();
            EXPECT_EQ(canvas->getNavigator(), nullptr);
            break;
        }
        EXPECT_EQ(linked, navigator);
        // The three controls go at the end of the row; the navigator unlinks itself.
    }
    EXPECT_EQ(canvas->getNavigator(), nullptr);
}

TEST(WorkspaceGarbageBin, DestructionDeletesOnlyWhatTheBinOwns)
{
    auto workspace = std::make_unique<YXWorkspace>();
    YXDiagram* diagram = workspace->createDiagram();
    auto* shown = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    auto* removed = new YXDiagramObject(YXDiagramObjectType::Ellipse);
    diagram->addDiagramObject(shown, false);
    diagram->addDiagramObject(removed, false);
    diagram->removeDiagramObject(removed, true, false);
    workspace->addToGarbageBin(removed);
    // Stale entries for a diagram that is still in the context and for an object it shows.
    workspace->addToGarbageBin(shown);
    workspace->addToGarbageBin(diagram);

    // The bin holds three entries here but owns just one. An object that still sits in a diagram
    // belongs to that diagram, and a diagram still registered with the workspace belongs to the
    // host, which may free it later.
    workspace
        .reset(); // deletes `removed` and nothing else (the sanitizer reports a leak or a second deletion)
    EXPECT_EQ(diagram->getRawChildren(), std::vector<YXDiagramObject*>{shown});
    // The workspace clears the back pointer of a diagram that outlives it, so deleting the diagram
    // afterwards does not reach into freed memory.
    EXPECT_EQ(diagram->getContext(), nullptr);
    delete diagram; // a host that did not free it before the workspace went; deletes `shown`
}

TEST_F(WorkspaceTest, AShownNavigatorFollowsAThemeChange)
{
    YXDiagram* canvas = m_host.createDiagram();
    YXTestControl target(&workspace(), canvas);
    RJControl navigatorControl(&workspace());
    workspace().navigatorSetActiveDiagram(&navigatorControl, canvas, &target);
    auto* navigator = dynamic_cast<YXNavigatorDiagram*>(navigatorControl.getActiveDiagram());
    ASSERT_NE(navigator, nullptr);
    // The light theme's frame is black and the dark theme's white. The colour is read before the
    // switch as well, so the later check proves a change on a navigator that is already shown.
    EXPECT_EQ(navigator->getFrameColor(), RJColor(0, 0, 0, 1.0));

    yx_workspaceSetTheme(&workspace(), YXTheme::Dark);
    EXPECT_EQ(navigator->getCurrentTheme(), YXTheme::Dark);
    EXPECT_EQ(navigator->getFrameColor(), RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(navigator->getCanvasColor(), RJColor(52, 52, 52, 1.0));
}

namespace
{
// An overlay that counts how often the workspace ends it.
class CountingOverlay : public RJGlobalEventDiagram
{
public:
    // Counts the call and does not pass it on to the base class, so the count is the overlay's
    // whole reaction.
    void endActions() override { ++m_ended; }
    int m_ended = 0;
};
} // namespace

TEST_F(WorkspaceTest, HostHooksEndTheOverlaysOfEveryDiagram)
{
    struct Row
    {
        const char* label;
        void (YXWorkspace::*hook)();
        int ended;
    };
    // The expected value is exactly 1, so a hook that ended an overlay twice would fail too. The
    // hook after an undo registration expects 0: the overlays were already ended by the one before
    // it.
    const Row rows[] = {
        {"endGlobalEventDiagramActions", &YXWorkspace::endGlobalEventDiagramActions, 1},
        {"handleEventBeforeAction", &YXWorkspace::handleEventBeforeAction, 1},
        {"handleEventAfterAction", &YXWorkspace::handleEventAfterAction, 1},
        {"handleBeforeUndoRegistration", &YXWorkspace::handleBeforeUndoRegistration, 1},
        {"handleAfterUndoRegistration", &YXWorkspace::handleAfterUndoRegistration, 0},
    };
    YXDiagram* first = m_host.createDiagram();
    YXDiagram* second = m_host.createDiagram();
    CountingOverlay firstOverlay;
    CountingOverlay secondOverlay;
    first->registerGlobalEventDiagram(&firstOverlay);
    second->registerGlobalEventDiagram(&secondOverlay);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The two overlays serve all rows, so their counts start again for each hook.
        firstOverlay.m_ended = secondOverlay.m_ended = 0;
        (workspace().*row.hook)();
        EXPECT_EQ(firstOverlay.m_ended, row.ended);
        EXPECT_EQ(secondOverlay.m_ended, row.ended);
    }
    // The overlays are locals and the diagrams belong to the host, which outlives them. Without
    // this the diagrams would keep pointers to destroyed overlays.
    first->unregisterGlobalEventDiagram(&firstOverlay);
    second->unregisterGlobalEventDiagram(&secondOverlay);
}

namespace
{
// Counts the repaint requests the context hands to the host, per diagram.
class RepaintRecorder : public RJContextObserver
{
public:
    // Partial and full requests count alike, since the test asks whether a diagram is repainted
    // and not how much of it.
    void repaintRequested(RJDiagram* diagram, const RJRect&) override { ++m_repaints[diagram]; }
    void fullRepaintRequested(RJDiagram* diagram) override { ++m_repaints[diagram]; }
    std::map<RJDiagram*, int> m_repaints;
};
} // namespace

TEST_F(WorkspaceTest, SettingsThatThePaintReadsRepaintEveryDiagramAndTheOthersOnlyStore)
{
    YXDiagram* first = m_host.createDiagram();
    YXDiagram* second = m_host.createDiagram();
    RepaintRecorder recorder;
    workspace().setObserver(&recorder);
    struct Row
    {
        const char* label;
        std::function<void(YXWorkspace&)> set;
        std::function<bool(const YXWorkspace&)> stored;
        bool repaints;
    };
    // Each setting starts on, so switching it off is a real change. The first three alter what is
    // drawn. Snapping and automatic layout affect later edits, and a repaint for them would be
    // wasted work.
    const Row rows[] = {
        {"grid lines", [](YXWorkspace& w) { yx_workspaceSetShowGridLine(&w, false); },
         [](const YXWorkspace& w) { return !w.getIsShowGridLine(); }, true},
        {"page borders", [](YXWorkspace& w) { yx_workspaceSetShowPageBorder(&w, false); },
         [](const YXWorkspace& w) { return !w.getIsShowPageBorder(); }, true},
        {"foreign-key names", [](YXWorkspace& w) { yx_workspaceSetShowForeignKeyNames(&w, false); },
         [](const YXWorkspace& w) { return !w.getIsShowForeignKeyNames(); }, true},
        {"snap to grid", [](YXWorkspace& w) { yx_workspaceSetSnapToGrid(&w, false); },
         [](const YXWorkspace& w) { return !w.getIsSnapToGrid(); }, false},
        {"automatic layout", [](YXWorkspace& w) { w.setIsAutoLayoutEnabled(false); },
         [](const YXWorkspace& w) { return !w.getIsAutoLayoutEnabled(); }, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        recorder.m_repaints.clear();
        row.set(workspace());
        EXPECT_TRUE(row.stored(workspace()));
        // Compared with zero because the number of requests is not fixed. For a diagram that got
        // none, operator[] adds an entry of 0, which reads as no repaint.
        EXPECT_EQ(recorder.m_repaints[first] > 0, row.repaints);
        EXPECT_EQ(recorder.m_repaints[second] > 0, row.repaints);
    }
    // The recorder is a local and the workspace lives on in the fixture, so it is detached before
    // it goes out of scope.
    workspace().setObserver(nullptr);
}

// Initialising a loaded diagram themes again only what its load did not theme in the workspace's theme:
// in either theme every loaded object, members of containers included, shows that theme's colours.
TEST_F(WorkspaceTest, InitDiagramAfterALoadLeavesEveryObjectInTheWorkspacesTheme)
{
    struct Row
    {
        const char* label;
        YXTheme theme;
        RJColor text;
    };
    const Row rows[] = {
        {"light", YXTheme::Light, RJColor(51, 51, 51, 1.0)},
        {"dark", YXTheme::Dark, RJColor(204, 204, 204, 1.0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        host.m_workspace->setObjectUUID("workspace");
        YXDiagram* source = host.createDiagram();
        source->setObjectUUID("diagram");
        auto* label = new YXDiagramLabel();
        label->setRect(RJRect(20, 20, 80, 30));
        source->setupDiagramObject(label, true);
        source->addDiagramObject(label, false, true);
        // The group takes the label in as its member, so the label is no longer a top-level
        // object. That is why one top-level child is expected after the load.
        yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(10, 10, 100, 50), {label});
        std::string text;
        ASSERT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {source}, text, nullptr));
        host.freeDiagram(source);

        // The document was saved under the default light theme. Changing the theme between save
        // and load makes the dark row prove that the colours follow the workspace and not the
        // theme at the time of saving.
        host.m_workspace->setTheme(row.theme);
        std::vector<YXDiagram*> loaded;
        ASSERT_TRUE(yxLoadWorkspaceDocument(host.m_workspace.get(), text, loaded, nullptr));
        ASSERT_EQ(loaded.size(), 1u);
        // Registering comes first and initialising second, as two separate steps. Once registered,
        // the diagram can be released through freeDiagram at the end of the row.
        host.m_workspace->addDiagram(loaded[0]);
        host.m_workspace->initDiagram(loaded[0]);
        ASSERT_EQ(loaded[0]->getRawChildren().size(), 1u);
        std::vector<YXDiagramObject*> all{loaded[0]->getRawChildren()[0]};
        // The list starts with the group and the walk adds its member, so all[0] is the group and
        // all[1] the label whose text colour is checked below.
        all[0]->forEachRawChildren([&all](YXDiagramObject* member) { all.push_back(member); }, true);
        ASSERT_EQ(all.size(), 2u);
        for (YXDiagramObject* object : all)
            EXPECT_EQ(object->getCurrentTheme(), row.theme) << object->getName();
        EXPECT_EQ(all[1]->getTextProperty().textColor, row.text);
        host.m_workspace->freeDiagram(loaded[0]);
    }
}

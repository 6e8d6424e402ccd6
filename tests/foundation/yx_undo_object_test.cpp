/*
 * Drives the undo bracket of an editable box and checks what reaches the host and what replaying
 * it does. markUndoBegin() snapshots the object's state, markUndoEnd() turns the old and new state
 * into one step for the recorder, and markUndoCancel() puts the old state back without a step. The
 * tests play the host: they call the recorded undo and redo closures themselves and compare the
 * JSON or the rectangle. The workspace is the store shared by the objects under test, and its
 * pending, undo and redo counts show where a snapshot went. The last test checks the assertions
 * that guard wrong use.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <rj/rj_context_observer.h>
#include <rj/rj_diagram.h>

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include "yx_undo_test_support.h"

using yx_test::EditableBox;

namespace
{
// The workspace and the recorder live in the base class, so they are constructed before the box
// and destroyed after it. The box can therefore refer to both for its whole life.
class YXUndoObjectTest : public ::testing::Test, public yx_test::UndoFixtureBase
{
protected:
    EditableBox box{"box"};
    int opened = 0;
    int closed = 0;

    // The rectangle is set outside a bracket, so it records no step. Every test starts with an
    // empty recorder and the box at (10, 10, 100, 50), the old state that many undo checks expect.
    void SetUp() override
    {
        setUp(box);
        box.setRect(RJRect(10, 10, 100, 50));
    }

    // Called by a test only when it wants the counts, so openings before the call are not
    // included. The first callback runs when a bracket opens, the second when it closes by end or
    // cancel.
    void watchNotifications()
    {
        box.setUpdateNotifyHandler({[this] { ++opened; }, [this] { ++closed; }});
    }

    // A whole-object step that renames the box and moves it.
    void editWholeObject(EditableBox& target, const std::string& label, RJRect rect)
    {
        // The label is written straight to the field, with no setter involved. The step can only
        // know about it by comparing snapshots of the whole object taken at begin and end.
        target.markUndoBegin(YXUndoCustomUseCase::None);
        target.m_label = label;
        target.setRect(rect);
        target.markUndoEnd();
    }
};
} // namespace

TEST_F(YXUndoObjectTest, WholeObjectStepUndoesAndRedoesToTheExactJson)
{
    // The child is added before the first snapshot, so it belongs to both states. A reload that
    // appended children instead of restoring them would leave two here.
    box.addBox("child");
    const std::string before = box.obtainJsonString();
    editWholeObject(box, "renamed", RJRect(40, 50, 60, 70));
    const std::string after = box.obtainJsonString();
    // Guards the checks below: with equal documents, undo and redo would pass without doing
    // anything.
    ASSERT_NE(before, after);

    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(recorder.steps[0].name, "Object Action");
    // The box has two base classes, and a void pointer keeps the address of the base it was made
    // from. The cast must match the one used when the subjects are collected.
    EXPECT_EQ(recorder.steps[0].subjects, (std::unordered_set<void*>{static_cast<RJObject*>(&box)}));

    recorder.steps[0].undo();
    EXPECT_EQ(box.obtainJsonString(), before);
    EXPECT_EQ(box.getChildrenCount(), 1u) << "the child is restored in place";
    recorder.steps[0].redo();
    EXPECT_EQ(box.obtainJsonString(), after);
    // The second undo shows that a redo gives the entry back to the undo side, so a step can be
    // replayed back and forth.
    recorder.steps[0].undo();
    EXPECT_EQ(box.obtainJsonString(), before);
}

TEST_F(YXUndoObjectTest, UndoRecreatesAChildRemovedDuringTheStep)
{
    auto* child = new RJObject;
    child->setName("framework child");
    box.addChild(child);
    const std::string before = box.obtainJsonString();

    box.markUndoBegin(YXUndoCustomUseCase::None);
    box.removeChild(child);
    // With the child deleted, undo has no old pointer to reattach and must build a new object from
    // the JSON. From here on the test reaches the child through getChild(0) only.
    delete child;
    box.markUndoEnd();
    ASSERT_EQ(box.getChildrenCount(), 0u);

    recorder.steps[0].undo();
    ASSERT_EQ(box.getChildrenCount(), 1u);
    EXPECT_EQ(box.getChild(0)->getName(), "framework child");
    EXPECT_EQ(box.obtainJsonString(), before);
    recorder.steps[0].redo();
    EXPECT_EQ(box.getChildrenCount(), 0u);
}

TEST_F(YXUndoObjectTest, AReloadRepaintsTheDiagramShowingTheObject)
{
    // Notes each full repaint request with its diagram, so the test can check both the number of
    // requests and their target.
    struct RepaintRecorder : public RJContextObserver
    {
        std::vector<RJDiagram*> full;
        void fullRepaintRequested(RJDiagram* diagram) override { full.push_back(diagram); }
    } observer;
    workspace.setObserver(&observer);
    RJDiagram diagram(&workspace);
    auto* shown = new EditableBox("shown");
    // The box has to sit in a diagram, because obtainUndoDiagram() answers with getDiagram().
    diagram.addChild(shown);
    setUp(*shown);

    editWholeObject(*shown, "moved", RJRect(5, 5, 5, 5));
    // An edit inside a bracket asks for no full repaint. Only the reload done by undo does, and
    // exactly once, as the one-element list below shows.
    EXPECT_TRUE(observer.full.empty());
    recorder.steps[0].undo();
    EXPECT_EQ(observer.full, std::vector<RJDiagram*>{&diagram});
    // The observer is a local variable while the workspace belongs to the fixture and outlives it,
    // so the pointer must be taken out before the test returns.
    workspace.setObserver(nullptr);
}

TEST_F(YXUndoObjectTest, UndoRecreatesALibraryObjectByItsClassName)
{
    auto* shape = new YXDiagramShapeRectangle();
    shape->setName("shape");
    box.addChild(shape);
    const std::string before = box.obtainJsonString();

    box.markUndoBegin(YXUndoCustomUseCase::None);
    box.removeChild(shape);
    delete shape;
    box.markUndoEnd();

    recorder.steps[0].undo();
    ASSERT_EQ(box.getChildrenCount(), 1u);
    // The name alone would also match a plain RJObject carrying the same JSON. The cast proves
    // that the class itself was recreated.
    auto* restored = dynamic_cast<YXDiagramShapeRectangle*>(box.getChild(0));
    ASSERT_NE(restored, nullptr) << "the child comes back as the library class it was";
    EXPECT_EQ(restored->getName(), "shape");
    EXPECT_EQ(box.obtainJsonString(), before);
}

TEST(YXJsonObjectFactoryTest, KnowsFrameworkTypesAndRefusesUnknownNames)
{
    YXJsonObjectFactory factory;
    RJJsonObject* created = factory.create("RJObject");
    EXPECT_NE(dynamic_cast<RJObject*>(created), nullptr);
    // The factory hands out a plain pointer that the caller must delete. For a name it does not
    // know it returns null, as the next check shows.
    delete created;
    EXPECT_EQ(factory.create("Foo"), nullptr);
}

TEST_F(YXUndoObjectTest, NestedBeginDoesNotCountAndTheFirstEndCloses)
{
    watchNotifications();
    box.markUndoBegin(YXUndoCustomUseCase::ObjectState);
    // The bracket is a flag, not a counter: this second begin neither takes a new snapshot nor
    // notifies again, and the end below closes the bracket although two begins came before it.
    box.markUndoBegin(YXUndoCustomUseCase::None);
    EXPECT_EQ(box.getCurrentUndoCustomUseCase(), YXUndoCustomUseCase::ObjectState)
        << "a nested begin leaves the use case";
    box.setRect(RJRect(0, 0, 5, 5));
    box.markUndoEnd();
    EXPECT_FALSE(box.isUndoBracketOpen());
    // This change falls after the bracket has closed. The second end finds nothing open, so (1, 1,
    // 5, 5) never becomes part of a step.
    box.setRect(RJRect(1, 1, 5, 5));
    box.markUndoEnd();

    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    // The step covers the change up to the first end only.
    recorder.steps[0].undo();
    EXPECT_EQ(box.getRect(), RJRect(10, 10, 100, 50));
    // The step holds (10, 10, 100, 50) as old and (0, 0, 5, 5) as new state. Redo must give the
    // latter and not the later (1, 1, 5, 5).
    recorder.steps[0].redo();
    EXPECT_EQ(box.getRect(), RJRect(0, 0, 5, 5));
}

TEST_F(YXUndoObjectTest, EndAndCancelOnAClosedBracketDoNothing)
{
    watchNotifications();
    box.markUndoEnd();
    box.markUndoCancel();
    EXPECT_TRUE(recorder.steps.empty());
    // Both counters only ever grow, so a sum of zero means that neither callback ran.
    EXPECT_EQ(opened + closed, 0);
    EXPECT_EQ(workspace.obtainUndoItemCount() + workspace.obtainPendingItemCount(), 0u);
}

TEST_F(YXUndoObjectTest, CancelRestoresTheObjectAndLeavesTheStacks)
{
    editWholeObject(box, "first", RJRect(1, 1, 10, 10));
    editWholeObject(box, "second", RJRect(2, 2, 20, 20));
    // Undoing the second step leaves one entry on each side, so a cancel that pushed an entry or
    // dropped the redo side would show in the counts.
    recorder.steps[1].undo();
    ASSERT_EQ(workspace.obtainUndoItemCount(), 1u);
    ASSERT_EQ(workspace.obtainRedoItemCount(), 1u);
    // Installed after the two recorded edits, so the counts below cover the cancelled bracket
    // alone.
    watchNotifications();

    const std::string before = box.obtainJsonString();
    box.markUndoBegin(YXUndoCustomUseCase::None);
    box.m_label = "abandoned";
    box.setRect(RJRect(9, 9, 9, 9));
    box.markUndoCancel();

    EXPECT_EQ(box.obtainJsonString(), before);
    EXPECT_EQ(recorder.steps.size(), 2u);
    EXPECT_EQ(workspace.obtainUndoItemCount(), 1u);
    EXPECT_EQ(workspace.obtainRedoItemCount(), 1u);
    EXPECT_EQ(workspace.obtainPendingItemCount(), 0u);
    EXPECT_EQ(opened, 1);
    // Cancel sends the closing notification just as end does, so a listener always sees openings
    // and closings in pairs.
    EXPECT_EQ(closed, 1);
    // The redo side still works after the cancel.
    recorder.steps[1].redo();
    EXPECT_EQ(box.m_label, "second");
}

TEST_F(YXUndoObjectTest, CustomUseCaseStepReplaysItsDocuments)
{
    box.markUndoBegin(YXUndoCustomUseCase::ObjectState);
    // For this use case the box writes only its rectangle, so the step carries a small document
    // instead of the whole object.
    box.setRect(RJRect(0, 0, 1, 1));
    box.markUndoEnd();
    ASSERT_EQ(recorder.steps.size(), 1u);
    recorder.steps[0].undo();
    EXPECT_EQ(box.getRect(), RJRect(10, 10, 100, 50));
    recorder.steps[0].redo();
    EXPECT_EQ(box.getRect(), RJRect(0, 0, 1, 1));

    // Cancel of a custom bracket hands the pending documents to the custom action.
    box.markUndoBegin(YXUndoCustomUseCase::ObjectState);
    box.setRect(RJRect(5, 5, 5, 5));
    box.markUndoCancel();
    // Cancel goes back to the state at its own begin, (0, 0, 1, 1), and not to the rectangle the
    // test started with.
    EXPECT_EQ(box.getRect(), RJRect(0, 0, 1, 1));
}

TEST_F(YXUndoObjectTest, EachCustomUseCaseReplaysItsOwnDocuments)
{
    EditableBox* member = box.addBox("member");
    member->setRect(RJRect(1, 2, 3, 4));
    // One row per use case. The read function returns the rectangle which that use case's document
    // holds.
    struct Row
    {
        const char* label;
        YXUndoCustomUseCase useCase;
        std::function<RJRect()> read;
    };
    const Row rows[] = {
        {"object state", YXUndoCustomUseCase::ObjectState, [this] { return box.getRect(); }},
        {"group member", YXUndoCustomUseCase::GroupMember, [member] { return member->getRect(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Lets steps[0] mean the step of the current row.
        recorder.steps.clear();
        const RJRect before = row.read();
        // Expected values come from the current state, since each row ends with a redo. The member
        // goes from (1, 2) to (8, 9) in the first row, where undo leaves it alone, and from (8, 9)
        // to (15, 16) in the second.
        const RJRect after(before.x + 7, before.y + 7, before.width, before.height);
        box.markUndoBegin(row.useCase);
        // Both rectangles move in both rows, but only the one covered by the use case is compared
        // after undo and redo.
        box.setRect(RJRect(box.getRect().x + 7, box.getRect().y + 7, 100, 50));
        member->setRect(RJRect(member->getRect().x + 7, member->getRect().y + 7, 3, 4));
        box.markUndoEnd();
        ASSERT_EQ(recorder.steps.size(), 1u);
        EXPECT_EQ(recorder.steps[0].name, "Object Action");

        recorder.steps[0].undo();
        EXPECT_EQ(row.read(), before);
        recorder.steps[0].redo();
        EXPECT_EQ(row.read(), after);
    }
}

TEST_F(YXUndoObjectTest, CancelRollsBackTheUseCaseOfTheOpenBracketOnly)
{
    EditableBox* member = box.addBox("member");
    member->setRect(RJRect(1, 2, 3, 4));

    // The drag prepares the object's state; the bracket then opens for the members.
    box.markUndoBeginPrepare(YXUndoCustomUseCase::ObjectState);
    // Pending snapshots are kept per use case. This begin takes a new one for the members and
    // leaves the prepared snapshot of the box untouched.
    box.markUndoBegin(YXUndoCustomUseCase::GroupMember);
    box.setRect(RJRect(20, 20, 100, 50));
    member->setRect(RJRect(9, 9, 3, 4));
    box.markUndoCancel();

    EXPECT_EQ(member->getRect(), RJRect(1, 2, 3, 4));
    EXPECT_EQ(box.getRect(), RJRect(20, 20, 100, 50)) << "the members' snapshot does not hold the box";
    EXPECT_TRUE(recorder.steps.empty());
    EXPECT_EQ(workspace.obtainUndoItemCount(), 0u);
    EXPECT_TRUE(workspace.hasMarkedOldJsonStrings(YXUndoCustomUseCase::ObjectState, {&box}))
        << "the prepared snapshot of the other use case stays pending";
    EXPECT_FALSE(workspace.hasMarkedOldJsonStrings(YXUndoCustomUseCase::GroupMember, {&box}));
}

TEST_F(YXUndoObjectTest, AStepOverSeveralUndoObjectsRestoresEachOfThem)
{
    // An object whose bracket snapshots itself and a partner, as a container does with what it holds.
    struct PairedBox : public EditableBox
    {
        EditableBox* partner = nullptr;
        // The order matters: the action below receives one string per object in this same order
        // and must list the objects alike, or each would load the other's state.
        std::vector<RJObject*> obtainUndoObjects() override { return {this, partner}; }
        UndoJsonStringAction obtainUndoJsonStringAction() override
        {
            return [this](YXUndoEvent, const std::vector<std::string*>& jsonStrings) {
                reloadObjectJsonStrings({this, partner}, jsonStrings);
            };
        }
    };
    EditableBox partner("partner");
    PairedBox paired;
    paired.m_label = "paired";
    paired.partner = &partner;
    // Only the paired box gets a store and a handler. The partner opens no bracket of its own and
    // is recorded through the pair.
    setUp(paired);
    const std::string pairedBefore = paired.obtainJsonString();
    const std::string partnerBefore = partner.obtainJsonString();

    paired.markUndoBegin(YXUndoCustomUseCase::None);
    paired.m_label = "paired-1";
    partner.m_label = "partner-1";
    partner.setRect(RJRect(3, 3, 3, 3));
    paired.markUndoEnd();
    const std::string pairedAfter = paired.obtainJsonString();
    const std::string partnerAfter = partner.obtainJsonString();

    ASSERT_EQ(recorder.steps.size(), 1u);
    recorder.steps[0].undo();
    EXPECT_EQ(paired.obtainJsonString(), pairedBefore);
    EXPECT_EQ(partner.obtainJsonString(), partnerBefore);
    recorder.steps[0].redo();
    EXPECT_EQ(paired.obtainJsonString(), pairedAfter);
    EXPECT_EQ(partner.obtainJsonString(), partnerAfter);

    // The box is in its redone state here, so a cancel has to lead back to the "after" documents,
    // not to the first ones.
    paired.markUndoBegin(YXUndoCustomUseCase::None);
    paired.m_label = "abandoned";
    partner.m_label = "abandoned";
    paired.markUndoCancel();
    EXPECT_EQ(paired.obtainJsonString(), pairedAfter);
    EXPECT_EQ(partner.obtainJsonString(), partnerAfter);
}

TEST_F(YXUndoObjectTest, PreparedSnapshotIsTheOldStateOfTheSameUseCaseOnly)
{
    // Prepare, then begin with the same use case: the early snapshot is kept.
    box.markUndoBeginPrepare(YXUndoCustomUseCase::ObjectState);
    // A change between prepare and begin still belongs to the step. The old state is (10, 10, 100,
    // 50) from the prepare, so undo skips over (20, 20) altogether.
    box.setRect(RJRect(20, 20, 100, 50));
    box.markUndoBegin(YXUndoCustomUseCase::ObjectState);
    box.setRect(RJRect(30, 30, 100, 50));
    box.markUndoEnd();
    recorder.steps.back().undo();
    EXPECT_EQ(box.getRect(), RJRect(10, 10, 100, 50));
    // Puts the box at (30, 30, 100, 50) again, which the next prepare then snapshots.
    recorder.steps.back().redo();

    // Prepare one use case, begin another: a new snapshot, and the prepared one stays pending.
    box.markUndoBeginPrepare(YXUndoCustomUseCase::ObjectState);
    box.setRect(RJRect(40, 40, 100, 50));
    box.markUndoBegin(YXUndoCustomUseCase::None);
    // One pending entry is the prepared ObjectState snapshot, the other the whole-object snapshot
    // just taken at (40, 40). The end uses up only its own, which leaves one.
    EXPECT_EQ(workspace.obtainPendingItemCount(), 2u);
    box.setRect(RJRect(50, 50, 100, 50));
    box.markUndoEnd();
    EXPECT_EQ(workspace.obtainPendingItemCount(), 1u);
    recorder.steps.back().undo();
    EXPECT_EQ(box.getRect(), RJRect(40, 40, 100, 50));
}

TEST_F(YXUndoObjectTest, StepNames)
{
    auto nothing = [] {};
    // An empty name is replaced by the default "Object Action", while a given name and the
    // subjects are passed on unchanged.
    EXPECT_TRUE(box.registerUndoRedo(nothing, nothing, "", {}));
    EXPECT_TRUE(box.registerUndoRedo(nothing, nothing, "Align Selected Objects", {&box}));
    ASSERT_EQ(recorder.steps.size(), 2u);
    EXPECT_EQ(recorder.steps[0].name, "Object Action");
    EXPECT_EQ(recorder.steps[1].name, "Align Selected Objects");
    EXPECT_EQ(recorder.steps[1].subjects, std::unordered_set<void*>{&box});

    box.setUndoHandler({});
    // Without a handler nobody can take the step, so the call reports false and the recorder stays
    // at two steps.
    EXPECT_FALSE(box.registerUndoRedo(nothing, nothing, "", {}));
    EXPECT_EQ(recorder.steps.size(), 2u);
}

TEST_F(YXUndoObjectTest, InOrderUndoAndRedoAcrossObjectsFollowTheSharedStacks)
{
    EditableBox other("other");
    // Both objects now share one store and one recorder, so their steps interleave in the same
    // stacks.
    setUp(other);
    const std::string boxBefore = box.obtainJsonString();
    const std::string otherBefore = other.obtainJsonString();
    editWholeObject(box, "box-1", RJRect(1, 1, 1, 1));
    editWholeObject(other, "other-1", RJRect(2, 2, 2, 2));
    const std::string boxAfter = box.obtainJsonString();
    const std::string otherAfter = other.obtainJsonString();

    // The host's undo manager runs the last step first.
    recorder.steps[1].undo();
    EXPECT_EQ(other.obtainJsonString(), otherBefore);
    EXPECT_EQ(box.obtainJsonString(), boxAfter);
    recorder.steps[0].undo();
    EXPECT_EQ(box.obtainJsonString(), boxBefore);
    recorder.steps[0].redo();
    recorder.steps[1].redo();
    EXPECT_EQ(box.obtainJsonString(), boxAfter);
    EXPECT_EQ(other.obtainJsonString(), otherAfter);
}

TEST_F(YXUndoObjectTest, ClosuresReplayTheirOwnEntryAndNothingOnceItIsGone)
{
    EditableBox other("other");
    setUp(other);
    editWholeObject(box, "box-1", RJRect(1, 1, 1, 1));
    editWholeObject(other, "other-1", RJRect(2, 2, 2, 2));

    // Out of order (a host with one undo manager per window): each step still restores its own object.
    recorder.steps[0].undo();
    EXPECT_EQ(box.m_label, "box");
    EXPECT_EQ(other.m_label, "other-1");

    // A second undo of the same step finds no entry and changes nothing.
    box.m_label = "edited since";
    // The first undo moved the entry to the redo side. The label edited just above would be
    // overwritten if this call still replayed something.
    recorder.steps[0].undo();
    EXPECT_EQ(box.m_label, "edited since");

    // A new step drops the redo side: the old redo closure has nothing left to replay.
    editWholeObject(other, "other-2", RJRect(3, 3, 3, 3));
    recorder.steps[0].redo();
    EXPECT_EQ(box.m_label, "edited since");
    EXPECT_EQ(workspace.obtainRedoItemCount(), 0u);
}

TEST_F(YXUndoObjectTest, AStepNobodyReceivesLeavesTheStacksAsTheyWere)
{
    editWholeObject(box, "first", RJRect(1, 1, 1, 1));
    editWholeObject(box, "second", RJRect(2, 2, 2, 2));
    recorder.steps[1].undo();
    ASSERT_EQ(workspace.obtainUndoItemCount(), 1u);
    ASSERT_EQ(workspace.obtainRedoItemCount(), 1u);

    struct Row
    {
        const char* label;
        std::function<void()> withoutReceiver;
    };
    // Two ways for a step to be lost: no handler at all, or a handler that returns false.
    const Row rows[] = {
        {"no handler", [this] { box.setUndoHandler({}); }},
        {"handler that does not hand it on", [this] { recorder.accept = false; }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        row.withoutReceiver();
        editWholeObject(box, "unrecorded", RJRect(5, 5, 5, 5));
        EXPECT_EQ(recorder.steps.size(), 2u);
        // An unreceived step must neither add an undo entry nor drop the redo side. Otherwise the
        // store would no longer match the steps the host already holds.
        EXPECT_EQ(workspace.obtainUndoItemCount(), 1u);
        EXPECT_EQ(workspace.obtainRedoItemCount(), 1u);
        EXPECT_EQ(workspace.obtainPendingItemCount(), 0u);
        // Both settings are put back after either row, so the next row starts from a working
        // handler.
        box.setUndoHandler(recorder.handler());
        recorder.accept = true;
    }

    // The host's steps still replay their own states.
    recorder.steps[1].redo();
    EXPECT_EQ(box.m_label, "second");
    recorder.steps[1].undo();
    recorder.steps[0].undo();
    // Undoing both remaining steps reaches the first label, so the unrecorded edits left no trace
    // in the stored states.
    EXPECT_EQ(box.m_label, "box");
}

using YXUndoObjectDeathTest = YXUndoObjectTest;

// Each statement runs in a child process, so an abort there does not change the fixture. The
// second argument is a pattern searched for in the error output, which ties the tests to the text
// of the asserted conditions.
TEST_F(YXUndoObjectDeathTest, BrokenInvariantsAssert)
{
    EXPECT_DEATH(box.registerUndoRedo({}, [] {}, "", {}), "undoActionBlock");
    EXPECT_DEATH(box.registerUndoRedo([] {}, {}, "", {}), "redoActionBlock");
    EXPECT_DEATH(box.setUpdateNotifyHandler({[] {}, {}}), "m_updateNotifyHandler");
    // This box never went through setUp() and so has no store. Opening a bracket on it must assert
    // at once.
    EXPECT_DEATH(
        {
            EditableBox orphan;
            orphan.markUndoBegin(YXUndoCustomUseCase::None);
        },
        "this->m_undoStore");
    // One object but no string: the two lists must have the same length. The parentheses are
    // escaped because the text is read as a regular expression.
    EXPECT_DEATH(box.reloadObjectJsonStrings({&box}, {}), "objects.size\\(\\) == jsonStrings.size\\(\\)");
}

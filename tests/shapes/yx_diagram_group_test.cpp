/*
 * Covers how groups handle their members, and how layers do during load completion: merging the
 * members' load records, writing and replaying undo JSON, scaling, combining undo and redo
 * closures, and passing on clicks. CompletingBox and RecordingBox are members that note what the
 * container asks of them, so the tests can check what is passed down and what is combined on the
 * way back. GroupTest supplies a group of two plain objects on a diagram, whereas
 * ContainerLoadTest builds its containers outside any diagram.
 */
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace
{
using Names = std::vector<std::string>;

// A member whose load completion answers as told, optionally naming a replacement.
class CompletingBox : public YXDiagramObject
{
public:
    CompletingBox(bool answer, YXDiagramObject* replacement = nullptr)
        : YXDiagramObject(YXDiagramObjectType::Rectangle), m_answer(answer), m_replacement(replacement)
    {
    }
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override
    {
        // What the container passed down is kept for the test to read after the completion has
        // run.
        m_seenKind = info->loadKind;
        m_seenPaste = info->isPaste;
        info->replacement = m_replacement;
        // The box leaves its traces before it answers, even when the answer is false. A test can
        // therefore tell whether the container kept or dropped the record of a member that did not
        // complete.
        info->subjects.insert(this);
        info->undoAction = [this]() { ++m_undoRuns; };
        return m_answer;
    }
    bool m_answer;
    YXDiagramObject* m_replacement;
    int m_seenKind = -1;
    bool m_seenPaste = false;
    int m_undoRuns = 0;
};

// Each test of this suite runs once with a group and once with a layer. The base class depends on
// the type parameter, so the test bodies have to reach make through this.
template <class Container> class ContainerLoadTest : public ::testing::Test
{
protected:
    // A container holding the boxes as framework children and members, outside any diagram.
    Container* make(const std::vector<YXDiagramObject*>& members)
    {
        // A further call destroys the container made before, so a pointer returned earlier must
        // not be used after it.
        m_container = std::make_unique<Container>();
        for (YXDiagramObject* member : members)
            m_container->loadDiagramObject(member);
        return m_container.get();
    }
    std::unique_ptr<Container> m_container;
};

using ContainerTypes = ::testing::Types<YXDiagramGroup, YXDiagramLayer>;
TYPED_TEST_SUITE(ContainerLoadTest, ContainerTypes);

// A group of A (20, 20, 40, 30) and B (80, 60, 40, 30) on a diagram.
class GroupTest : public ::testing::Test
{
protected:
    // The order of these fields matters: each initialiser uses fields declared above it, from the
    // host to the diagram, the two members and finally the group.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXDiagramObject* a = yxTestAddObject(m_diagram, "A", RJRect(20, 20, 40, 30));
    YXDiagramObject* b = yxTestAddObject(m_diagram, "B", RJRect(80, 60, 40, 30));
    // The group does not keep the rectangle passed here but encloses its members: x from 20 to 120
    // and y from 20 to 90, which gives (20, 20, 100, 70).
    YXDiagramGroup* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {a, b});
};
} // namespace

TYPED_TEST(ContainerLoadTest, MembersCompleteWithTheirOwnRecords)
{
    auto* keep = new CompletingBox(true);
    auto* fail = new CompletingBox(false);
    auto* replacement = new CompletingBox(true);
    replacement->setName("R");
    // R is not in the list given to make. It reaches the container only through the replacement
    // that P names while it completes.
    auto* replaced = new CompletingBox(true, replacement);
    keep->setName("K");
    fail->setName("F");
    replaced->setName("P");
    TypeParam* container = this->make({keep, replaced, fail});

    YXDiagramObjectLoadInfo info;
    // Only the kind is set here, yet the boxes are expected to see isPaste as true as well.
    info.setLoadKind(2);
    // One member that fails does not fail the container: F answers false, while K and P answer
    // true.
    ASSERT_TRUE(container->onLoadCompleted(&info));
    for (CompletingBox* box : {keep, fail, replaced})
    {
        SCOPED_TRACE(box->getName());
        EXPECT_EQ(box->m_seenKind, 2);
        EXPECT_TRUE(box->m_seenPaste);
    }
    // The replacement sits right before the member it replaces; the diagram drops failed and replaced
    // members.
    EXPECT_EQ(yxTestMemberNames(container), (Names{"K", "R", "P", "F"}));
    EXPECT_EQ(replacement->getParent(), static_cast<RJObject*>(container));
    EXPECT_EQ(info.objectsToDrop, (std::set<YXDiagramObject*>{fail, replaced}));
    // The three subjects are the boxes that were asked, the failing one included. R enters as a
    // replacement without adding itself.
    EXPECT_EQ(info.subjects.size(), 3u);
    ASSERT_TRUE(info.undoAction);
    // The container offers a single closure that runs the undo of each asked member once, so the
    // three counters add up to 3.
    info.undoAction();
    EXPECT_EQ(keep->m_undoRuns + fail->m_undoRuns + replaced->m_undoRuns, 3);
}

TYPED_TEST(ContainerLoadTest, NoMemberCompletingLeavesTheRecordUntouched)
{
    TypeParam* container = this->make({new CompletingBox(false), new CompletingBox(false)});
    YXDiagramObjectLoadInfo info;
    // Both boxes insert themselves and set an undo action in the record they receive. That info
    // stays empty shows that they were given records of their own, which the container discards
    // when no member completes.
    EXPECT_FALSE(container->onLoadCompleted(&info));
    EXPECT_TRUE(info.objectsToDrop.empty());
    EXPECT_TRUE(info.subjects.empty());
    EXPECT_FALSE(info.undoAction);
    EXPECT_FALSE(info.redoAction);

    // An empty group means nothing and goes; an empty layer is what the layer tool draws and stays.
    TypeParam* empty = this->make({});
    // The same info can be used again because the failed call left nothing in it. The expected
    // answer is false for a group and true for a layer.
    EXPECT_EQ(empty->onLoadCompleted(&info), (std::is_same_v<TypeParam, YXDiagramLayer>));
}

TEST_F(GroupTest, WritesMembersWithPathsAndReplaysThem)
{
    ASSERT_EQ(group->getGlobalRect(false), RJRect(20, 20, 100, 70));

    YXUndoObjectJsonWriter writer;
    group->constructUndoObjectJson(YXUndoCustomUseCase::ObjectState, writer);
    // The strings come as raw pointers that the test deletes at the end, after the reader has
    // finished with them.
    std::vector<std::string*> texts = writer.outputObjectJsons();
    ASSERT_EQ(texts.size(), 1u);
    BLJson json(*texts[0]);
    EXPECT_EQ(json.findMember("rectInDiagram")->toString(), R"({"x":20,"y":20,"width":100,"height":70})");
    const IBLJsonValue* objects = json.findMember("objects");
    ASSERT_NE(objects, nullptr);
    // The path is the member's index in the group, so [0] is A and [1] is B. The rectangles are in
    // diagram coordinates, not relative to the group.
    ASSERT_EQ(
        objects->toString(),
        R"([{"path":[0],"rectInDiagram":{"x":20,"y":20,"width":40,"height":30},"inProportions":false},)"
        R"({"path":[1],"rectInDiagram":{"x":80,"y":60,"width":40,"height":30},"inProportions":false}])");

    // Everything moves; the replay puts the group and each member back exactly.
    group->setGlobalRect(RJRect(300, 300, 100, 70), false);
    // B is also moved and resized on its own, so shifting the members back along with the group
    // would not be enough: the replay has to apply each member's own rectangle.
    b->setGlobalRect(RJRect(10, 10, 5, 5), false);
    YXUndoObjectJsonReader reader(texts);
    group->loadFromUndoObjectJson(YXUndoCustomUseCase::ObjectState, reader);
    EXPECT_EQ(group->getGlobalRect(false), RJRect(20, 20, 100, 70));
    EXPECT_EQ(a->getGlobalRect(false), RJRect(20, 20, 40, 30));
    EXPECT_EQ(b->getGlobalRect(false), RJRect(80, 60, 40, 30));
    for (std::string* text : texts)
        delete text;
}

TEST_F(GroupTest, EntriesWithoutAPathAreSkipped)
{
    // The inner entry carries a rectangle and a flag but no path that would tie it to a member,
    // while the group's own values are complete and do apply.
    std::vector<std::string*> texts{new std::string(
        R"({"rectInDiagram":{"x":0,"y":0,"width":100,"height":70},"inProportions":true,)"
        R"("objects":[{"rectInDiagram":{"x":1,"y":1,"width":5,"height":5},"inProportions":true}]})")};
    // This rectangle is relative to the group. It stays the same while the group goes from (20,
    // 20) to (0, 0), although A's place on the diagram shifts with it.
    const RJRect inGroup = a->getRect();
    YXUndoObjectJsonReader reader(texts);
    group->loadFromUndoObjectJson(YXUndoCustomUseCase::ObjectState, reader);
    EXPECT_EQ(group->getGlobalRect(false), RJRect(0, 0, 100, 70));
    EXPECT_TRUE(group->isInProportions());
    // The member is left as it is: it went along with its group.
    EXPECT_EQ(a->getRect(), inGroup);
    EXPECT_FALSE(a->isInProportions());
    delete texts[0];
}

TEST_F(GroupTest, ScalingKeepsMembersAtTheirMinimumSizeInsideTheGroup)
{
    // The steps follow a resize: the original rectangles are noted while the group still has its
    // old size, then the group gets its new rectangle, and only then are the members scaled from
    // the old one to the new.
    group->prepareOriginalRectInfo();
    const RJRect from = group->getGlobalRect(false);
    const RJRect to(20, 20, 50, 35);
    group->setGlobalRect(to, false);
    group->scaleRect(from, to);
    // Halved, both members would be 20 x 15: each stays at its minimum 30 x 30, the right and bottom
    // edges kept, never starting before the group's top-left corner.
    EXPECT_EQ(a->getGlobalRect(false), RJRect(20, 20, 30, 30));
    // Halving puts B at (50, 40, 20, 15), with its right edge at 70 and its bottom at 55. Growing
    // to 30 x 30 from those edges gives (40, 25). A would land at (10, 5) in the same way and is
    // held at the group's corner (20, 20).
    EXPECT_EQ(b->getGlobalRect(false), RJRect(40, 25, 30, 30));
    EXPECT_EQ(group->getGlobalRect(false), RJRect(20, 20, 50, 35));
    EXPECT_EQ(group->obtainMinimumSize(), RJSize(30, 30));
}

TEST_F(GroupTest, AWidthStepScalesTheMembersAndUndoRestoresThem)
{
    // The third argument asks for an undo step, which the undo and redo below rely on.
    group->setPropertyValueInt(YXProperty::ObjectSizeWidth, 200, true, false);
    EXPECT_EQ(group->getGlobalRect(false).width, 200);
    EXPECT_EQ(a->getGlobalRect(false), RJRect(20, 20, 80, 30));
    // The width doubles from 100 to 200, so B's offset of 60 from the group's left edge becomes
    // 120 and its x becomes 140. Its width goes from 40 to 80, while y and height stay as they
    // are.
    EXPECT_EQ(b->getGlobalRect(false), RJRect(140, 60, 80, 30));
    // One undo restores the group and both members, so the scaling of the members belongs to the
    // same step as the new width.
    ASSERT_TRUE(m_host.delegateOf(m_diagram)->undo());
    EXPECT_EQ(group->getGlobalRect(false), RJRect(20, 20, 100, 70));
    EXPECT_EQ(a->getGlobalRect(false), RJRect(20, 20, 40, 30));
    EXPECT_EQ(b->getGlobalRect(false), RJRect(80, 60, 40, 30));
    ASSERT_TRUE(m_host.delegateOf(m_diagram)->redo());
    EXPECT_EQ(b->getGlobalRect(false), RJRect(140, 60, 80, 30));
}

TEST_F(GroupTest, SnapshotPointsComeFromTheMembersOnly)
{
    // Measured from the content origin: the diagram's padding is taken off.
    const RJRect content = m_diagram->getContentRect();
    std::vector<RJPoint> points;
    a->obtainSnapshotPts(points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], RJPoint(20 - content.x, 20 - content.y));
    points.clear();
    // The group adds neither points of its own nor those of its members; a member gives its point
    // only when asked itself.
    group->obtainSnapshotPts(points);
    EXPECT_TRUE(points.empty());
}

namespace
{
// A member that records when its finalize closures run and can refuse to move.
class RecordingBox : public YXDiagramObject
{
public:
    RecordingBox(std::vector<std::string>* log) : YXDiagramObject(YXDiagramObjectType::Rectangle), m_log(log)
    {
    }
    void finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects&) override { record(undo, redo); }
    void finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects&) override
    {
        record(undo, redo);
    }
    bool requestMoveInConnection(std::set<YXDiagramObject*>* blockers) override
    {
        // The set is optional: a refusing box adds itself only when the caller passes one, and
        // answers false either way.
        if (m_movable)
            return true;
        if (blockers)
            blockers->insert(this);
        return false;
    }
    bool m_movable = true;

private:
    void record(UndoClosure& undo, UndoClosure& redo)
    {
        // Both closures capture the box itself, so it has to stay alive for as long as they may
        // run. The name is read when they run, not when they are made.
        undo = [this]() { m_log->push_back(getName() + " undo"); };
        redo = [this]() { m_log->push_back(getName() + " redo"); };
    }
    std::vector<std::string>* m_log;
};
} // namespace

TEST(GroupMembers, FinalizeOrdersAndBlockingSets)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    std::vector<std::string> log;
    auto make = [&](const std::string& name, RJRect rect)
    {
        auto* box = new RecordingBox(&log);
        box->setRect(rect);
        diagram->setupDiagramObject(box, false);
        box->setName(name);
        diagram->addDiagramObject(box, false, true);
        return box;
    };
    RecordingBox* low = make("low", RJRect(10, 10, 40, 30));
    RecordingBox* high = make("high", RJRect(80, 10, 40, 30));
    auto* group = yxTestAddContainer<YXDiagramGroup>(diagram, "G", RJRect(0, 0, 10, 10), {low, high});
    struct Row
    {
        const char* label;
        bool keyDown;
        std::vector<std::string> undoLog;
        std::vector<std::string> redoLog;
    };
    // The members are listed from the bottom up, so high is the top-most. Just one of the four
    // orders starts with low: the undo after a key press. Both redo closures start with high.
    const Row table[] = {
        {"mouse move: the top-most member first",
         false,
         {"high undo", "low undo"},
         {"high redo", "low redo"}},
        {"key down: undo runs bottom-most first", true, {"low undo", "high undo"}, {"high redo", "low redo"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        std::function<void()> undo, redo;
        std::unordered_set<void*> subjects;
        if (row.keyDown)
            group->finalizeSetRectByKeyDown(undo, redo, subjects);
        else
            group->finalizeMoveByMouse(undo, redo, subjects);
        // Calling an empty std::function throws, so the test stops here unless both closures were
        // set.
        ASSERT_TRUE(undo && redo);
        log.clear();
        undo();
        EXPECT_EQ(log, row.undoLog);
        log.clear();
        redo();
        EXPECT_EQ(log, row.redoLog);
    }

    // A refusing member blocks the group; it is reported itself while the group's own check passes.
    high->m_movable = false;
    // The group can be asked without a set when only the answer matters.
    EXPECT_FALSE(group->requestMoveInConnection(nullptr));
    std::set<YXDiagramObject*> blockers;
    EXPECT_FALSE(group->requestMoveInConnection(&blockers));
    EXPECT_EQ(blockers, (std::set<YXDiagramObject*>{high}));
}

TEST_F(GroupTest, AClickPutsTheTopMostMemberUnderThePointerInEdit)
{
    m_diagram->selectDiagramObject(group, true, true, false);
    // B at (80, 60, 40, 30) of the group at (20, 20): a click in it (at (90, 70), in the group's own
    // coordinates as a click reaches the group) selects B alone and puts it in edit.
    group->onClick(RJEvent(RJEventTypeLeftMouseDown, RJPoint(70, 50)));
    EXPECT_TRUE(group->isChildrenInEdit());
    EXPECT_TRUE(b->getSelected());
    EXPECT_FALSE(a->getSelected());
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{b}));
    // A click beside the members changes nothing.
    group->onClick(RJEvent(RJEventTypeLeftMouseDown, RJPoint(50, 65)));
    // The point (50, 65) is (70, 85) on the diagram. That lies inside the group but between its
    // members: A ends at x 60 and B starts at x 80.
    EXPECT_TRUE(b->getSelected());
}

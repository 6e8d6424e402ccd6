/*
 * Exercises property writes with undo: a write goes to the targets an object names at that moment,
 * keeps their state as JSON documents, and registers a step with a recorder, which the tests then
 * undo and redo. Mergeable writes of one property share a step that stays open until 200 ms pass
 * without another, and completion actions wait 800 ms, so the tests move the clock themselves.
 * Objects inside a container are addressed by child indexes from the container down. The last test
 * pins the table of property names and positions.
 */
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_timer.h>

#include <libyx/foundation/yx_enum_map.h>
#include "yx_undo_test_support.h"

using yx_test::EditableBox;

namespace
{
// Names for the flags that end a property write: the first asks for an undo step, the second lets
// the write join an open step of the same property. A literal false in their place switches the
// behaviour off.
constexpr bool kUndo = true;
constexpr bool kMerge = true;

// Moves the timer clock by hand, so a delay can be checked to the millisecond without waiting.
// Timers that fall due have run when this returns, and checks can follow directly.
void advanceClock(int milliseconds)
{
    rjAdvanceTime(milliseconds);
}

// Ties the box to the workspace and recorder of the base class. A test that writes with undo
// through another root object calls setUp again with that root first. The starting rectangle is
// set directly on the box and leaves no step, so each test begins with an empty recorder.
class YXPropertyUndoObjectTest : public ::testing::Test, public yx_test::UndoFixtureBase
{
protected:
    EditableBox box{"box"};

    void SetUp() override
    {
        setUp(box);
        box.setRect(RJRect(10, 10, 100, 50));
    }

    // The old-state snapshot of the top undo step, read without replaying it.
    std::vector<std::string> topOldSnapshot()
    {
        // This call and the redo call below belong together: the first steps the workspace back
        // over the item, the second steps it forward again, so a test can still undo the step
        // afterwards. The second half of the pair is the old state. It holds pointers, so the
        // texts are copied before the workspace is moved again.
        auto strings = workspace.obtainUndoJsonStrings();
        std::vector<std::string> texts;
        for (const std::string* text : strings.second)
        {
            texts.push_back(*text);
        }
        workspace.obtainRedoJsonStrings();
        return texts;
    }
};
} // namespace

TEST_F(YXPropertyUndoObjectTest, EachValueKindChangesAsOneStepAndUndoes)
{
    auto rectText = [](RJRect r)
    {
        return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
               std::to_string(r.height);
    };
    auto colorText = [](RJColor c)
    {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    };
    // A row gives one change and a way to read its effect as text. The two expected texts have to
    // differ, since a change without effect records no step and would fail the check on the step
    // count.
    struct Row
    {
        const char* label;
        std::function<void(EditableBox&)> change;
        std::function<std::string(EditableBox&)> read;
        std::string before;
        std::string after;
    };
    const std::vector<Row> rows = {
        {"string",
         [](EditableBox& b) { b.setPropertyValueString(YXProperty::ObjectName, "renamed", kUndo, false); },
         [](EditableBox& b) { return b.getPropertyValueString(YXProperty::ObjectName); }, "box", "renamed"},
        {"int, with a further property saved",
         [](EditableBox& b) { b.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, false); },
         [rectText](EditableBox& b)
         {
             // The rectangle is read along with the width because a wider border pushes the box
             // outwards. From 1 to 3 it grows by 2 on each side: x and y go from 10 to 8, the
             // width from 100 to 104 and the height from 50 to 54. Undo has to bring back both
             // values.
             return std::to_string(b.getPropertyValueInt(YXProperty::ObjectBorderWidth)) + " " +
                    rectText(b.getRect());
         },
         "1 10,10,100,50", "3 8,8,104,54"},
        {"bool", [](EditableBox& b) { b.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, false); },
         [](EditableBox& b)
         { return std::string(b.getPropertyValueBool(YXProperty::ObjectBold) ? "true" : "false"); },
         "false", "true"},
        {"colour",
         [](EditableBox& b)
         { b.setPropertyValueColor(YXProperty::ObjectColor, RJColor(1, 2, 3, 0.5), kUndo, false); },
         [colorText](EditableBox& b) { return colorText(b.getPropertyValueColor(YXProperty::ObjectColor)); },
         "9,9,9,1.000000", "1,2,3,0.500000"},
        {"default colour", [](EditableBox& b) { b.setPropertyValueDefault(YXProperty::ObjectColor, kUndo); },
         [colorText](EditableBox& b) { return colorText(b.m_fill); }, "9,9,9,1.000000",
         "255,255,255,1.000000"},
        {"rectangle",
         [](EditableBox& b)
         { b.setPropertyValueRect(YXProperty::ObjectRect, RJRect(0, 0, 30, 30), kUndo, false); },
         [rectText](EditableBox& b) { return rectText(b.getPropertyValueRect(YXProperty::ObjectRect)); },
         "10,10,100,50", "0,0,30,30"},
        {"size, through a setter of its own",
         [](EditableBox& b)
         {
             // The general form of a write: the callback is run with a target, and the change
             // itself is passed on to comparePropertyValue, whose result says whether that
             // target's value changed. The inner setter writes the value only; the undo step is
             // the business of the outer call.
             b.setPropertyValue(
                 YXProperty::ImageOriginalSize,
                 [&b](YXPropertyUndoObject* target)
                 {
                     return b.comparePropertyValue(target, YXProperty::ImageOriginalSize,
                                                   [target] {
                                                       target->setPropertyValueSizeInternal(
                                                           YXProperty::ImageOriginalSize, RJSize(640, 480));
                                                   });
                 },
                 kUndo, false);
         },
         [](EditableBox& b)
         { return std::to_string(b.m_originalSize.width) + "x" + std::to_string(b.m_originalSize.height); },
         "10x10", "640x480"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Each row gets its own box and makes it the root, so no value carries over from the row
        // before. The fill is set to 9,9,9 because the row for the default colour needs a start
        // that is not already white. Clearing the recorder last leaves only the step of the change
        // under test.
        EditableBox target("box");
        setUp(target);
        target.m_fill = RJColor(9, 9, 9, 1.0);
        target.setRect(RJRect(10, 10, 100, 50));
        recorder.steps.clear();

        ASSERT_EQ(row.read(target), row.before);
        row.change(target);
        EXPECT_EQ(row.read(target), row.after);
        ASSERT_EQ(recorder.steps.size(), 1u);
        EXPECT_EQ(recorder.steps[0].name, "Object Action");
        // The subjects are plain addresses. With several base classes the address of an object can
        // depend on the base it is seen through, so the box is converted to RJObject before it
        // becomes a void pointer.
        EXPECT_EQ(recorder.steps[0].subjects, (std::unordered_set<void*>{static_cast<RJObject*>(&target)}));
        recorder.steps[0].undo();
        EXPECT_EQ(row.read(target), row.before);
        recorder.steps[0].redo();
        EXPECT_EQ(row.read(target), row.after);
    }
}

TEST_F(YXPropertyUndoObjectTest, AnUnchangedValueLeavesNoStep)
{
    // Both writes repeat what the box already holds: its name is box and its border starts at 1.
    box.setPropertyValueString(YXProperty::ObjectName, "box", kUndo, false);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 1, kUndo, false);
    EXPECT_TRUE(recorder.steps.empty());
    // An item that was begun but never finished would show up as pending, so the two counts are
    // added and neither may hold one. The bracket has to be closed as well, or a later write would
    // land in it.
    EXPECT_EQ(workspace.obtainUndoItemCount() + workspace.obtainPendingItemCount(), 0u);
    EXPECT_FALSE(box.isUndoBracketOpen());

    // Without undo the value changes and nothing is recorded.
    box.setPropertyValueString(YXProperty::ObjectName, "quiet", false, false);
    EXPECT_EQ(box.m_label, "quiet");
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(YXPropertyUndoObjectTest, SnapshotHoldsPathAndPropsWithTheChangedPropertyFirst)
{
    // The rectangle is saved because the border changes it. The order is not that of the enum,
    // where ObjectRect (23) comes before ObjectBorderWidth (32): the property that was written
    // leads. The path is empty because the box is itself the root.
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, false);
    EXPECT_EQ(
        topOldSnapshot(),
        std::vector<std::string>{R"({"path":[],"props":[{"key":"ObjectBorderWidth","val":1},)"
                                 R"({"key":"ObjectRect","val":{"x":10,"y":10,"width":100,"height":50}}]})"});
}

TEST_F(YXPropertyUndoObjectTest, ObjectsInsideContainersAreFoundByIndexPath)
{
    // container > [first, group > [member]], changed through the container as a diagram changes its
    // selected objects.
    EditableBox container("container");
    setUp(container);
    EditableBox* first = container.addBox("first");
    EditableBox* group = container.addBox("group");
    EditableBox* member = group->addBox("member");
    // The container is the root and takes the write, but these two objects receive it. They lie at
    // different depths, so their paths differ in length.
    container.m_propertyTargets = {first, member};

    // The group is child 1 of the container and the member child 0 of the group, hence {1, 0}. The
    // root has the empty path.
    EXPECT_EQ(member->obtainIndexPath(&container), (std::vector<int>{1, 0}));
    EXPECT_TRUE(container.obtainIndexPath(&container).empty());
    EXPECT_EQ(container.obtainPropertyUndoObject({1, 0}), member);
    EXPECT_EQ(container.obtainPropertyUndoObject({1, 0, 7}), member)
        << "a leaf ends a path that runs past it";
    // Index 5 does not exist among the two children, so nothing is found. That differs from the
    // path above, which had already reached an object without children when its indexes went on.
    EXPECT_EQ(container.obtainPropertyUndoObject({5}), nullptr);

    // One write gives one step with one document for each target, in the order of the targets.
    // Each document keeps its own old name, so undo can tell the two apart although both were
    // given the same new one.
    container.setPropertyValueString(YXProperty::ObjectName, "same", kUndo, false);
    EXPECT_EQ(topOldSnapshot(),
              (std::vector<std::string>{R"({"path":[0],"props":[{"key":"ObjectName","val":"first"}]})",
                                        R"({"path":[1,0],"props":[{"key":"ObjectName","val":"member"}]})"}));
    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(recorder.steps[0].subjects,
              (std::unordered_set<void*>{static_cast<RJObject*>(first), static_cast<RJObject*>(member)}));

    recorder.steps[0].undo();
    EXPECT_EQ(first->m_label, "first");
    EXPECT_EQ(member->m_label, "member");
    // The group lies on the way to the member but is no target, so its name is left alone
    // throughout.
    EXPECT_EQ(group->m_label, "group");
    recorder.steps[0].redo();
    EXPECT_EQ(member->m_label, "same");
}

TEST_F(YXPropertyUndoObjectTest, RelatedObjectsAreSnapshotWithWhatTheyHaveToSave)
{
    // Saves nothing for any change: it gets no document.
    struct Unconcerned : public EditableBox
    {
        // The set arrives filled and may be changed. Emptying it takes the object out of the step,
        // so path [3] must not appear in the snapshot below.
        void obtainPropertiesToSave(YXUndoCustomUseCase, YXProperty,
                                    std::set<YXProperty>& properties) override
        {
            properties.clear();
        }
    };
    EditableBox container("container");
    setUp(container);
    EditableBox* target = container.addBox("target");
    EditableBox* member = container.addBox("member");
    EditableBox* follower = container.addBox("follower");
    auto* unconcerned = new Unconcerned;
    container.addChild(unconcerned);
    target->setRect(RJRect(0, 0, 50, 50));
    member->setRect(RJRect(100, 0, 10, 10));
    follower->setRect(RJRect(200, 0, 10, 10));
    // The group member is listed first here but comes last in the snapshot, since the order
    // follows the value of the use case and not the order of writing.
    target->m_relatedObjects = {{YXUndoCustomUseCase::GroupMember, {member}},
                                {YXUndoCustomUseCase::ObjectState, {follower, unconcerned}}};
    container.m_propertyTargets = {target};

    // The border grows and the related objects move with the box, as connected objects do.
    container.setPropertyValue(
        YXProperty::ObjectBorderWidth,
        [&](YXPropertyUndoObject* changed)
        {
            return container.comparePropertyValue(changed, YXProperty::ObjectBorderWidth,
                                                  [&]
                                                  {
                                                      // The related objects are moved inside the callback,
                                                      // together with the write. That puts the moves
                                                      // between the old and the new state of the step, so
                                                      // undo finds x at 100 and 200, and redo finds 110
                                                      // and 210.
                                                      changed->setPropertyValueIntInternal(
                                                          YXProperty::ObjectBorderWidth, 3);
                                                      member->setRect(RJRect(110, 0, 10, 10));
                                                      follower->setRect(RJRect(210, 0, 10, 10));
                                                  });
        },
        kUndo, false);

    // The target first; then per use case in ascending order the related objects, with their own
    // properties only.
    EXPECT_EQ(
        topOldSnapshot(),
        (std::vector<std::string>{
            R"({"path":[0],"props":[{"key":"ObjectBorderWidth","val":1},)"
            R"({"key":"ObjectRect","val":{"x":0,"y":0,"width":50,"height":50}}]})",
            R"({"path":[2],"props":[{"key":"ObjectRect","val":{"x":200,"y":0,"width":10,"height":10}}]})",
            R"({"path":[1],"props":[{"key":"ObjectRect","val":{"x":100,"y":0,"width":10,"height":10}}]})"}));

    ASSERT_EQ(recorder.steps.size(), 1u);
    // A single undo and a single redo have to carry the target and both related objects along.
    recorder.steps[0].undo();
    EXPECT_EQ(target->m_borderWidth, 1);
    EXPECT_EQ(target->getRect(), RJRect(0, 0, 50, 50));
    EXPECT_EQ(member->getRect(), RJRect(100, 0, 10, 10));
    EXPECT_EQ(follower->getRect(), RJRect(200, 0, 10, 10));
    recorder.steps[0].redo();
    EXPECT_EQ(target->m_borderWidth, 3);
    EXPECT_EQ(member->getRect(), RJRect(110, 0, 10, 10));
    EXPECT_EQ(follower->getRect(), RJRect(210, 0, 10, 10));
}

TEST_F(YXPropertyUndoObjectTest, TargetsWithoutThePropertyAreSkipped)
{
    // A plain property object that has no properties at all, beside a box.
    struct Bare : public EditableBox
    {
        // Reporting no type for a property is how an object says it does not have it, and the
        // write then passes it by.
        YXPropertyType obtainPropertyType(YXProperty) override { return YXPropertyType::None; }
    };
    EditableBox container("container");
    setUp(container);
    auto* bare = new Bare;
    // The 7 differs from the starting border of 1 and from the written 4, so either kind of stray
    // write, by the change or by the undo, would be seen.
    bare->m_borderWidth = 7;
    container.addChild(bare);
    EditableBox* box2 = container.addBox("box2");
    container.m_propertyTargets = {bare, box2};

    container.setPropertyValueInt(YXProperty::ObjectBorderWidth, 4, kUndo, false);
    EXPECT_EQ(bare->m_borderWidth, 7);
    EXPECT_EQ(box2->m_borderWidth, 4);
    ASSERT_EQ(recorder.steps.size(), 1u);
    recorder.steps[0].undo();
    EXPECT_EQ(box2->m_borderWidth, 1);
    EXPECT_EQ(bare->m_borderWidth, 7);
}

TEST_F(YXPropertyUndoObjectTest, EachWriteAddressesTheTargetsOfThatMoment)
{
    // A container that hands its selection by appending, as a list builder does.
    struct Selecting : public EditableBox
    {
        std::vector<YXPropertyUndoObject*> selection;
        // Appending leaves whatever the list already holds. The caller therefore has to pass an
        // empty list each time: if the list of the first write were reused, the second write would
        // go to both boxes and the first box would end up named second.
        void obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects) override
        {
            objects.insert(objects.end(), selection.begin(), selection.end());
        }
    };
    Selecting container;
    setUp(container);
    EditableBox* a = container.addBox("a");
    EditableBox* b = container.addBox("b");

    container.selection = {a};
    container.setPropertyValueString(YXProperty::ObjectName, "first", kUndo, false);
    container.selection = {b};
    container.setPropertyValueString(YXProperty::ObjectName, "second", kUndo, false);
    EXPECT_EQ(a->m_label, "first");
    EXPECT_EQ(b->m_label, "second");
    // The latest step knows the second box alone, at index 1, with the name it had before.
    EXPECT_EQ(topOldSnapshot(),
              std::vector<std::string>{R"({"path":[1],"props":[{"key":"ObjectName","val":"b"}]})"});
}

// A target's read hook may itself read over another object's targets: each read keeps its own targets.
TEST_F(YXPropertyUndoObjectTest, ReadsInsideReadsKeepTheirOwnTargets)
{
    struct Summing : public EditableBox
    {
        using EditableBox::EditableBox;
        // When set, the hook starts a complete read over another object's targets while the outer
        // read is still going through its own. If the two shared one target list, the outer loop
        // would go on over the wrong objects.
        EditableBox* inner = nullptr;
        int getPropertyValueIntInternal(YXProperty property) override
        {
            // The flag of the inner read is dropped on purpose here: the inner targets hold 100
            // and 1000 and always disagree, which must not count as a difference between the outer
            // targets.
            bool differs = false;
            return m_borderWidth + (inner ? inner->getPropertyValueInt(property, differs) : 0);
        }
    };
    EditableBox inner("inner");
    EditableBox* x = inner.addBox("x");
    EditableBox* y = inner.addBox("y");
    x->m_borderWidth = 100;
    y->m_borderWidth = 1000;
    inner.m_propertyTargets = {x, y};

    Summing outer("outer");
    std::vector<Summing*> targets;
    for (int width : {1, 2, 2})
    {
        auto* target = new Summing("t");
        target->m_borderWidth = width;
        target->inner = &inner;
        outer.addChild(target);
        targets.push_back(target);
        outer.m_propertyTargets.push_back(target);
    }
    bool differs = false;
    // A read over several targets returns the value of the last one. The inner read gives 1000, so
    // the outer targets give 1001, 1002 and 1002: the result is 1002 and they differ. With the
    // first border raised to 2 all three give 1002, and the flag is set back to false.
    EXPECT_EQ(outer.getPropertyValueInt(YXProperty::ObjectBorderWidth, differs), 1002);
    EXPECT_TRUE(differs);
    targets[0]->m_borderWidth = 2;
    EXPECT_EQ(outer.getPropertyValueInt(YXProperty::ObjectBorderWidth, differs), 1002);
    EXPECT_FALSE(differs);
    // A write whose targets' hooks read: every target changes.
    outer.setPropertyValueInt(YXProperty::ObjectBorderWidth, 9, false, false);
    for (Summing* target : targets)
        EXPECT_EQ(target->m_borderWidth, 9);
}

TEST_F(YXPropertyUndoObjectTest, ReadsOverSeveralTargets)
{
    EditableBox container("container");
    EditableBox* a = container.addBox("a");
    EditableBox* b = container.addBox("b");
    a->m_borderWidth = 5;
    b->m_borderWidth = 7;
    // Lists are read as what the targets have in common: {1, 2, 3} and {2, 3, 4} share 2 and 3. A
    // pair counts only if text and number both match, so x with 2 and z with 0 fall out, and the
    // result has x before y although the first list starts with y.
    a->m_intList = {1, 2, 3};
    b->m_intList = {2, 3, 4};
    a->m_pairList = {{"y", 1}, {"x", 2}, {"x", 1}};
    b->m_pairList = {{"x", 1}, {"y", 1}, {"z", 0}};

    container.m_propertyTargets = {a, b};
    bool differs = false;
    // Where the values disagree, the last target supplies the result, here 7 and the name b, and
    // the flag warns the caller that it does not hold for the others.
    EXPECT_EQ(container.getPropertyValueInt(YXProperty::ObjectBorderWidth, differs), 7);
    EXPECT_TRUE(differs);
    EXPECT_EQ(container.getPropertyValueString(YXProperty::ObjectName, differs), "b");
    EXPECT_TRUE(differs);
    EXPECT_EQ(container.getListValueInt(YXProperty::ObjectGroup), (std::set<int>{2, 3}));
    EXPECT_EQ(container.getListValueStringIntPair(YXProperty::ObjectGroup),
              (std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 1}}));

    // The same flag variable was true before, so this also shows that a read sets it to false when
    // the targets agree.
    b->m_borderWidth = 5;
    EXPECT_EQ(container.getPropertyValueInt(YXProperty::ObjectBorderWidth, differs), 5);
    EXPECT_FALSE(differs);
    container.m_propertyTargets = {b};
    EXPECT_EQ(container.getPropertyValueBool(YXProperty::ObjectBold, differs), false);
    EXPECT_FALSE(differs) << "a single target never differs";
}

TEST_F(YXPropertyUndoObjectTest, SnapshotEntriesWithUnknownKeysOrWrongValuesAreSkipped)
{
    std::string document =
        R"({"path":[],"props":[{"key":"NoSuchProperty","val":1},{"key":"ObjectName","val":"n"},)"
        R"({"key":"ObjectBold","val":"not a bool"},{"val":3},{"key":"ObjectBorderWidth","val":4}]})";
    std::string unreadablePath = R"({"path":"x","props":[{"key":"ObjectName","val":"never"}]})";
    // The reader gets both documents in one go. The first has a text where the path should be a
    // list of indexes and is passed over whole; the second has to be applied all the same, with
    // its bad entries left out one by one.
    YXUndoObjectJsonReader reader({&unreadablePath, &document});
    box.loadFromUndoObjectJson(YXUndoCustomUseCase::Property, reader);
    EXPECT_EQ(box.m_label, "n");
    EXPECT_EQ(box.m_borderWidth, 4);
    EXPECT_FALSE(box.m_bold);
    // Every write is announced before the first value goes in, and settled after the last.
    const int name = static_cast<int>(YXProperty::ObjectName);
    const int bold = static_cast<int>(YXProperty::ObjectBold);
    const int border = static_cast<int>(YXProperty::ObjectBorderWidth);
    EXPECT_EQ(box.m_hookLog,
              (std::vector<std::string>{"before:" + std::to_string(name), "before:" + std::to_string(bold),
                                        "before:" + std::to_string(border), "after:" + std::to_string(name),
                                        "after:" + std::to_string(bold), "after:" + std::to_string(border)}));
}

TEST_F(YXPropertyUndoObjectTest, RapidChangesOfOnePropertyMergeIntoOneStep)
{
    // The writes fall at 0, 100 and 200 ms, and each restarts the wait, so the step closes at 400
    // ms. Nothing is registered one millisecond earlier.
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    advanceClock(100);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, kMerge);
    advanceClock(100);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 4, kUndo, kMerge);
    advanceClock(199);
    EXPECT_TRUE(recorder.steps.empty()) << "the step closes 200 ms after the last change";
    advanceClock(1);
    ASSERT_EQ(recorder.steps.size(), 1u);
    EXPECT_FALSE(box.isMergingPropertyValue());

    // The old state was taken at the first write and the new state at the close, so undo goes from
    // 4 straight to 1 and skips the values in between.
    recorder.steps[0].undo();
    EXPECT_EQ(box.m_borderWidth, 1);
    EXPECT_EQ(box.getRect(), RJRect(10, 10, 100, 50));
    recorder.steps[0].redo();
    EXPECT_EQ(box.m_borderWidth, 4);

    // Changes further apart are steps of their own.
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 5, kUndo, kMerge);
    advanceClock(300);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 6, kUndo, kMerge);
    advanceClock(300);
    EXPECT_EQ(recorder.steps.size(), 3u);
}

TEST_F(YXPropertyUndoObjectTest, AnotherUndoCallClosesTheMergedStepFirst)
{
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    // The name write may not join the border step, so that step is finished first and keeps its
    // place below the new one. If its timer were still running, it would add a third step later.
    box.setPropertyValueString(YXProperty::ObjectName, "named", kUndo, false);
    ASSERT_EQ(recorder.steps.size(), 2u);
    advanceClock(500);
    EXPECT_EQ(recorder.steps.size(), 2u) << "the merge timer was stopped";

    // Steps are undone newest first, which is how they lie on the undo stack. The border still
    // being 2 after the first undo shows that the two changes were kept apart.
    recorder.steps[1].undo();
    EXPECT_EQ(box.m_label, "box");
    EXPECT_EQ(box.m_borderWidth, 2);
    recorder.steps[0].undo();
    EXPECT_EQ(box.m_borderWidth, 1);

    // Merging another property closes the open merged step too.
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, kMerge);
    box.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, kMerge);
    EXPECT_EQ(recorder.steps.size(), 3u);
    advanceClock(200);
    EXPECT_EQ(recorder.steps.size(), 4u);
}

TEST_F(YXPropertyUndoObjectTest, AMergedStepIsRegisteredEvenWhenItEndsWhereItBegan)
{
    // The border goes from 1 to 2 and back to 1. Each write did change the value when it was made,
    // and the step is not compared again from end to end when it closes. A single write that
    // repeats the value behaves differently and leaves none.
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 1, kUndo, kMerge);
    advanceClock(200);
    EXPECT_EQ(recorder.steps.size(), 1u);
}

TEST_F(YXPropertyUndoObjectTest, CompletionActionsRunOnce800MillisecondsLater)
{
    int before = 0;
    int after = 0;
    // The counters are captured by reference, so they have to outlive the timer that runs the
    // actions; the clock is moved past it within this test.
    box.m_beforeCompleteAction = [&before] { ++before; };
    box.m_afterCompleteAction = [&after] { ++after; };

    box.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, false);
    // Neither action may run at 799 ms, not even the one named before. The long wait of 5000 ms
    // afterwards shows that the timer does not repeat.
    advanceClock(799);
    EXPECT_EQ(before + after, 0);
    advanceClock(1);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    advanceClock(5000);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);

    // During an undo the actions run at once.
    recorder.steps[0].undo();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
}

TEST_F(YXPropertyUndoObjectTest, ACallWithoutUndoLeavesTheMergedStepOpen)
{
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, kMerge);
    // A write without undo in the middle of a slider drag, of another property.
    box.setPropertyValueString(YXProperty::ObjectName, "quiet", false, false);
    EXPECT_TRUE(box.isMergingPropertyValue());
    EXPECT_TRUE(recorder.steps.empty());
    advanceClock(200);

    // The timer closes the merged step over its own property and targets.
    ASSERT_EQ(recorder.steps.size(), 1u);
    recorder.steps[0].undo();
    // Undo covers the border and the rectangle that went with it, from 8,8,104,54 back to
    // 10,10,100,50.
    EXPECT_EQ(box.m_borderWidth, 1);
    EXPECT_EQ(box.getRect(), RJRect(10, 10, 100, 50));
    EXPECT_EQ(box.m_label, "quiet") << "the write without undo is not part of the step";
    recorder.steps[0].redo();
    EXPECT_EQ(box.m_borderWidth, 3);
    EXPECT_EQ(box.getRect(), RJRect(8, 8, 104, 54));
}

TEST_F(YXPropertyUndoObjectTest, AThemeColourWriteLeavesTheMergedStepItsOwnPropertyAndTargets)
{
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    // The colour comes in between two border writes through a call that never takes part in undo.
    // If it overwrote what the open step remembers, the next border write would look like a
    // different property and begin a second step.
    box.setPropertyValueColorWithoutUndo(YXProperty::ObjectColor, RJColor(1, 2, 3, 1.0));
    EXPECT_EQ(box.m_fill, RJColor(1, 2, 3, 1.0));
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, kMerge);
    EXPECT_TRUE(box.isMergingPropertyValue());
    advanceClock(200);

    ASSERT_EQ(recorder.steps.size(), 1u) << "the drag continued one step";
    recorder.steps[0].undo();
    EXPECT_EQ(box.m_borderWidth, 1);
    EXPECT_EQ(box.m_fill, RJColor(1, 2, 3, 1.0)) << "the colour written without undo is not part of the step";
    recorder.steps[0].redo();
    EXPECT_EQ(box.m_borderWidth, 3);
}

TEST_F(YXPropertyUndoObjectTest, ANewerSetOfCompletionActionsReplacesOneNotYetRun)
{
    std::vector<std::string> ran;
    // Times from here on, counted from the first write: the first set is due at 800 ms. The name
    // write at 300 ms brings no action and must neither cancel that set nor delay it, so it has
    // run after the further 500 ms.
    box.m_afterCompleteAction = [&ran] { ran.push_back("first"); };
    box.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, false);
    advanceClock(300);
    // A step whose targets hand in nothing leaves the waiting set alone.
    box.m_afterCompleteAction = nullptr;
    box.setPropertyValueString(YXProperty::ObjectName, "renamed", kUndo, false);
    advanceClock(500);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});

    // The second set is due 800 ms after its write, but the third replaces it after 400 ms and
    // starts a full wait of its own. At 799 ms the second would long have run had it been kept;
    // one millisecond later the third runs alone.
    box.m_afterCompleteAction = [&ran] { ran.push_back("second"); };
    box.setPropertyValueBool(YXProperty::ObjectBold, false, kUndo, false);
    advanceClock(400);
    box.m_afterCompleteAction = [&ran] { ran.push_back("third"); };
    box.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, false);
    advanceClock(799);
    EXPECT_EQ(ran, std::vector<std::string>{"first"}) << "the second set was replaced before its time";
    advanceClock(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    advanceClock(2000);
    EXPECT_EQ(ran.size(), 2u);
}

using YXPropertyUndoObjectDeathTest = YXPropertyUndoObjectTest;

// The suite name ends in DeathTest, which makes GoogleTest run it ahead of the other suites. The
// statements that are meant to die run in a child process, so container and box stay as they are
// in the test itself.
TEST_F(YXPropertyUndoObjectDeathTest, BrokenSnapshotsAssert)
{
    // The container has one child, so index 3 leads nowhere. A path of the wrong form is passed
    // over, but a well-formed path without an object means that snapshot and object tree no longer
    // match, and that stops the program.
    std::string lost = R"({"path":[3],"props":[{"key":"ObjectName","val":"x"}]})";
    EditableBox container("container");
    container.addBox("only child");
    EXPECT_DEATH(
        {
            YXUndoObjectJsonReader reader({&lost});
            container.loadFromUndoObjectJson(YXUndoCustomUseCase::Property, reader);
        },
        "propertyUndoObject");

    // State of this kind belongs to a single object, so exactly one document is expected. The same
    // text is handed in twice to break just that rule. The parentheses in the expected message are
    // escaped because it is matched as a regular expression.
    std::string state = R"({"rect":{"x":1,"y":1,"width":1,"height":1}})";
    EXPECT_DEATH(
        {
            YXUndoObjectJsonReader reader({&state, &state});
            box.loadFromUndoObjectJson(YXUndoCustomUseCase::ObjectState, reader);
        },
        "objectJsonReader.obtainObjectJsonsCount\\(\\) == 1");
}

TEST(YXPropertyTest, NameMapHoldsEveryPropertyByPosition)
{
    // The rows stand in the order of the enum, and their position is part of what is tested. A new
    // property therefore needs a row at its own place here; added to the enum and its map alone,
    // it fails the check on the size.
    const struct
    {
        YXProperty property;
        const char* name;
    } rows[] = {
        {YXProperty::Unknown, "Unknown"},
        {YXProperty::DiagramNotation, "DiagramNotation"},
        {YXProperty::DiagramPaperType, "DiagramPaperType"},
        {YXProperty::DiagramPaperWidth, "DiagramPaperWidth"},
        {YXProperty::DiagramPaperHeight, "DiagramPaperHeight"},
        {YXProperty::DiagramPagesWidth, "DiagramPagesWidth"},
        {YXProperty::DiagramPagesHeight, "DiagramPagesHeight"},
        {YXProperty::DiagramDatabaseObjectFontName, "DiagramDatabaseObjectFontName"},
        {YXProperty::DiagramDatabaseObjectFontSize, "DiagramDatabaseObjectFontSize"},
        {YXProperty::DiagramBlackAndWhite, "DiagramBlackAndWhite"},
        {YXProperty::DiagramShowDatabaseObjectComments, "DiagramShowDatabaseObjectComments"},
        {YXProperty::DiagramShowTableFieldComments, "DiagramShowTableFieldComments"},
        {YXProperty::DiagramShowTableFieldNotNull, "DiagramShowTableFieldNotNull"},
        {YXProperty::DiagramShowTableIcons, "DiagramShowTableIcons"},
        {YXProperty::DiagramShowDatabaseNames, "DiagramShowDatabaseNames"},
        {YXProperty::DiagramShowTableSubfields, "DiagramShowTableSubfields"},
        {YXProperty::ObjectName, "ObjectName"},
        {YXProperty::ObjectShowName, "ObjectShowName"},
        {YXProperty::ObjectPositionX, "ObjectPositionX"},
        {YXProperty::ObjectPositionY, "ObjectPositionY"},
        {YXProperty::ObjectSizeWidth, "ObjectSizeWidth"},
        {YXProperty::ObjectSizeHeight, "ObjectSizeHeight"},
        {YXProperty::ObjectFitSize, "ObjectFitSize"},
        {YXProperty::ObjectRect, "ObjectRect"},
        {YXProperty::ObjectFontName, "ObjectFontName"},
        {YXProperty::ObjectFontSize, "ObjectFontSize"},
        {YXProperty::ObjectFontColor, "ObjectFontColor"},
        {YXProperty::ObjectFontBold, "ObjectFontBold"},
        {YXProperty::ObjectFontItalic, "ObjectFontItalic"},
        {YXProperty::ObjectColor, "ObjectColor"},
        {YXProperty::ObjectOpacity, "ObjectOpacity"},
        {YXProperty::ObjectBorderColor, "ObjectBorderColor"},
        {YXProperty::ObjectBorderWidth, "ObjectBorderWidth"},
        {YXProperty::ObjectBold, "ObjectBold"},
        {YXProperty::ObjectGroup, "ObjectGroup"},
        {YXProperty::ObjectLock, "ObjectLock"},
        {YXProperty::ObjectInProportions, "ObjectInProportions"},
        {YXProperty::ObjectURL, "ObjectURL"},
        {YXProperty::ShapeNamePosition, "ShapeNamePosition"},
        {YXProperty::ShapeMobileStyle, "ShapeMobileStyle"},
        {YXProperty::ShapeServerStyle, "ShapeServerStyle"},
        {YXProperty::ShapeUserStyle, "ShapeUserStyle"},
        {YXProperty::LabelText, "LabelText"},
        {YXProperty::NoteText, "NoteText"},
        {YXProperty::ImageBrowse, "ImageBrowse"},
        {YXProperty::ImageOpacity, "ImageOpacity"},
        {YXProperty::ImageOriginalSize, "ImageOriginalSize"},
        {YXProperty::LayerTitlePosition, "LayerTitlePosition"},
        {YXProperty::LineNamePosition, "LineNamePosition"},
        {YXProperty::LineLineWidth, "LineLineWidth"},
        {YXProperty::LineBeginOffset, "LineBeginOffset"},
        {YXProperty::LineEndOffset, "LineEndOffset"},
        {YXProperty::LineCapStyle, "LineCapStyle"},
        {YXProperty::LineDashStyle, "LineDashStyle"},
        {YXProperty::LineJoinStyle, "LineJoinStyle"},
        {YXProperty::LineAsConnector, "LineAsConnector"},
        {YXProperty::ArrowBeginStyle, "ArrowBeginStyle"},
        {YXProperty::ArrowEndStyle, "ArrowEndStyle"},
        {YXProperty::CurveType, "CurveType"},
        {YXProperty::ConnectorType, "ConnectorType"},
        {YXProperty::ConnectorVertexMode, "ConnectorVertexMode"},
        {YXProperty::RelationReferencingModelObject, "RelationReferencingModelObject"},
        {YXProperty::RelationReferencingCardinality, "RelationReferencingCardinality"},
        {YXProperty::RelationReferencedModelObject, "RelationReferencedModelObject"},
        {YXProperty::RelationReferencedCardinality, "RelationReferencedCardinality"},
        {YXProperty::RelationVisibility, "RelationVisibility"},
        {YXProperty::ModelTableDimensionalRole, "ModelTableDimensionalRole"},
        {YXProperty::ModelTableDataVaultComponent, "ModelTableDataVaultComponent"},
        {YXProperty::ModelObjectDisplayMode, "ModelObjectDisplayMode"},
        {YXProperty::DebugProperty1, "DebugProperty1"},
        {YXProperty::DebugProperty2, "DebugProperty2"},
        {YXProperty::DebugProperty3, "DebugProperty3"},
        {YXProperty::DebugProperty4, "DebugProperty4"},
        {YXProperty::DebugProperty5, "DebugProperty5"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(yxObtainEnumName(row.property), row.name);
        // The result starts as Unknown, so for the row of that name the value proves nothing and
        // the returned true is what counts.
        YXProperty value = YXProperty::Unknown;
        EXPECT_TRUE(yxObtainEnumValue(row.name, value));
        EXPECT_EQ(value, row.property);
    }
    // Ties each property to its number. Inserting one in the middle shifts those behind it and
    // shows up here with the name of each row that moved.
    for (std::size_t index = 0; index < std::size(rows); ++index)
    {
        EXPECT_EQ(static_cast<std::size_t>(rows[index].property), index) << rows[index].name;
    }
    // Every property of the map is in the table above, and no other.
    EXPECT_EQ(yxObtainEnumMap<YXProperty>().size(), std::size(rows));
    // The table has 74 rows counted from 0, which makes 73 the last value.
    EXPECT_EQ(static_cast<int>(YXProperty::DebugProperty5), 73);
    // The variable starts with a real property instead of Unknown, so a failed lookup that reset
    // its result would be noticed.
    YXProperty untouched = YXProperty::ObjectBold;
    EXPECT_FALSE(yxObtainEnumValue("NoSuchProperty", untouched));
    EXPECT_EQ(untouched, YXProperty::ObjectBold);
}

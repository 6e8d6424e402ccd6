#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_timer.h>

#include "foundation/yx_enum_map.h"
#include "yx_undo_test_support.h"

using yx_test::EditableBox;

namespace
{
constexpr bool kUndo = true;
constexpr bool kMerge = true;

void advanceClock(int milliseconds)
{
    rjAdvanceTime(milliseconds);
}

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
        EXPECT_EQ(recorder.steps[0].subjects, (std::unordered_set<void*>{static_cast<RJObject*>(&target)}));
        recorder.steps[0].undo();
        EXPECT_EQ(row.read(target), row.before);
        recorder.steps[0].redo();
        EXPECT_EQ(row.read(target), row.after);
    }
}

TEST_F(YXPropertyUndoObjectTest, AnUnchangedValueLeavesNoStep)
{
    box.setPropertyValueString(YXProperty::ObjectName, "box", kUndo, false);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 1, kUndo, false);
    EXPECT_TRUE(recorder.steps.empty());
    EXPECT_EQ(workspace.obtainUndoItemCount() + workspace.obtainPendingItemCount(), 0u);
    EXPECT_FALSE(box.isUndoBracketOpen());

    // Without undo the value changes and nothing is recorded.
    box.setPropertyValueString(YXProperty::ObjectName, "quiet", false, false);
    EXPECT_EQ(box.m_label, "quiet");
    EXPECT_TRUE(recorder.steps.empty());
}

TEST_F(YXPropertyUndoObjectTest, SnapshotHoldsPathAndPropsWithTheChangedPropertyFirst)
{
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
    container.m_propertyTargets = {first, member};

    EXPECT_EQ(member->obtainIndexPath(&container), (std::vector<int>{1, 0}));
    EXPECT_TRUE(container.obtainIndexPath(&container).empty());
    EXPECT_EQ(container.obtainPropertyUndoObject({1, 0}), member);
    EXPECT_EQ(container.obtainPropertyUndoObject({1, 0, 7}), member)
        << "a leaf ends a path that runs past it";
    EXPECT_EQ(container.obtainPropertyUndoObject({5}), nullptr);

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
    EXPECT_EQ(group->m_label, "group");
    recorder.steps[0].redo();
    EXPECT_EQ(member->m_label, "same");
}

TEST_F(YXPropertyUndoObjectTest, TargetsWithoutThePropertyAreSkipped)
{
    // A plain property object that has no properties at all, beside a box.
    struct Bare : public EditableBox
    {
        YXPropertyType obtainPropertyType(YXProperty) override { return YXPropertyType::None; }
    };
    EditableBox container("container");
    setUp(container);
    auto* bare = new Bare;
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

TEST_F(YXPropertyUndoObjectTest, ReadsOverSeveralTargets)
{
    EditableBox container("container");
    EditableBox* a = container.addBox("a");
    EditableBox* b = container.addBox("b");
    a->m_borderWidth = 5;
    b->m_borderWidth = 7;
    a->m_intList = {1, 2, 3};
    b->m_intList = {2, 3, 4};
    a->m_pairList = {{"y", 1}, {"x", 2}, {"x", 1}};
    b->m_pairList = {{"x", 1}, {"y", 1}, {"z", 0}};

    container.m_propertyTargets = {a, b};
    bool differs = false;
    EXPECT_EQ(container.getPropertyValueInt(YXProperty::ObjectBorderWidth, differs), 7);
    EXPECT_TRUE(differs);
    EXPECT_EQ(container.getPropertyValueString(YXProperty::ObjectName, differs), "b");
    EXPECT_TRUE(differs);
    EXPECT_EQ(container.getListValueInt(YXProperty::ObjectGroup), (std::set<int>{2, 3}));
    EXPECT_EQ(container.getListValueStringIntPair(YXProperty::ObjectGroup),
              (std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 1}}));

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
    box.setPropertyValueString(YXProperty::ObjectName, "named", kUndo, false);
    ASSERT_EQ(recorder.steps.size(), 2u);
    advanceClock(500);
    EXPECT_EQ(recorder.steps.size(), 2u) << "the merge timer was stopped";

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
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 2, kUndo, kMerge);
    box.setPropertyValueInt(YXProperty::ObjectBorderWidth, 1, kUndo, kMerge);
    advanceClock(200);
    EXPECT_EQ(recorder.steps.size(), 1u);
}

TEST_F(YXPropertyUndoObjectTest, CompletionActionsRunOnce800MillisecondsLater)
{
    int before = 0;
    int after = 0;
    box.m_beforeCompleteAction = [&before] { ++before; };
    box.m_afterCompleteAction = [&after] { ++after; };

    box.setPropertyValueBool(YXProperty::ObjectBold, true, kUndo, false);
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

TEST(YXPropertyTest, NameMapHoldsEveryPropertyByPosition)
{
    const struct
    {
        YXProperty property;
        const char* name;
    } rows[] = {
        {YXProperty::Unknown, "Unknown"},
        {YXProperty::DiagramShowTableSubfields, "DiagramShowTableSubfields"},
        {YXProperty::ObjectName, "ObjectName"},
        {YXProperty::ObjectURL, "ObjectURL"},
        {YXProperty::ShapeNamePosition, "ShapeNamePosition"},
        {YXProperty::LayerTitlePosition, "LayerTitlePosition"},
        {YXProperty::RelationVisibility, "RelationVisibility"},
        {YXProperty::ModelObjectDisplayMode, "ModelObjectDisplayMode"},
        {YXProperty::DebugProperty5, "DebugProperty5"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(yxObtainEnumName(row.property), row.name);
        YXProperty value = YXProperty::Unknown;
        EXPECT_TRUE(yxObtainEnumValue(row.name, value));
        EXPECT_EQ(value, row.property);
    }
    EXPECT_EQ(static_cast<int>(YXProperty::DebugProperty5), 73);
    YXProperty untouched = YXProperty::ObjectBold;
    EXPECT_FALSE(yxObtainEnumValue("NoSuchProperty", untouched));
    EXPECT_EQ(untouched, YXProperty::ObjectBold);
}

/*
 * Drives a diagram object through its property interface and checks the values, the rectangle, the
 * undo steps and the theme marks that result. The fixture places a ThemedShape in a diagram under
 * the light theme; a write with undo adds a step to the recorder, and finishStep moves the clock
 * so that the step's completion actions run. The recorded step can then be undone and redone by
 * hand. Position properties count from the diagram's content origin and are 10 less than the
 * rectangle's own coordinates. The last test uses a separate owner object that writes to a target
 * on its behalf.
 */
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <bh/bh_json.h>
#include <rj/rj_context_observer.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include "yx_diagram_object_test_support.h"

using yx_test::DiagramFixture;

namespace
{
// Names for the two trailing arguments of the property setters, in that order. Both are plain
// bools, so a swap would compile without complaint.
constexpr bool kUndo = true;
constexpr bool kNoMerge = false;

/// A pictured-shape-like object: its border and text colours follow the theme, and it has the frame and
/// handles that the diagram gives every object it adopts.
class ThemedShape : public yx_test::FramedTestObject
{
public:
    int layouts = 0;

    ThemedShape() : FramedTestObject(YXDiagramObjectType::Rectangle) {}
    // Counts layout passes instead of arranging anything, so a test can tell whether a property
    // write caused one.
    void customLayout() override { ++layouts; }
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override
    {
        // ObjectColor is left out on purpose of the tests' start values: it begins as black, (0,
        // 0, 0), while the two colours listed here begin as the theme's (51, 51, 51).
        static const std::map<YXProperty, YXThemeColorType> themed{
            {YXProperty::ObjectBorderColor, YXThemeColorType::Border},
            {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
        return themed;
    }
};

using Value = std::variant<std::string, int, bool, RJColor, RJRect>;

// Asks the object for the property's kind and calls the getter that fits, so the type held in the
// result follows from the object's own answer. Comparing it with a Value of another type fails
// even if the contents look alike.
Value readProperty(YXDiagramObject& object, YXProperty property)
{
    switch (object.obtainPropertyType(property))
    {
    case YXPropertyType::String:
        return object.getPropertyValueString(property);
    case YXPropertyType::Int:
        return object.getPropertyValueInt(property);
    case YXPropertyType::Bool:
        return object.getPropertyValueBool(property);
    case YXPropertyType::Color:
        return object.getPropertyValueColor(property);
    // Takes Rect, but also Size and None, so this helper suits properties that have a string, int,
    // bool, colour or rectangle value.
    default:
        return object.getPropertyValueRect(property);
    }
}

// Chooses the setter by the type held in the value, not by the property's kind as readProperty
// does. The caller must therefore pass the type that the property takes, such as an int for a
// width.
void writeProperty(YXDiagramObject& object, YXProperty property, const Value& value, bool undo)
{
    std::visit(
        [&](const auto& v)
        {
            using T = std::decay_t<decltype(v)>;
            // The branches are resolved at compile time because each setter accepts its own type;
            // with an ordinary if, all of them would have to compile for each type. T is decayed
            // first, since v is a const reference and would match none of the plain types.
            if constexpr (std::is_same_v<T, std::string>)
                object.setPropertyValueString(property, v, undo, kNoMerge);
            else if constexpr (std::is_same_v<T, int>)
                object.setPropertyValueInt(property, v, undo, kNoMerge);
            else if constexpr (std::is_same_v<T, bool>)
                object.setPropertyValueBool(property, v, undo, kNoMerge);
            else if constexpr (std::is_same_v<T, RJColor>)
                object.setPropertyValueColor(property, v, undo, kNoMerge);
            else
                object.setPropertyValueRect(property, v, undo, kNoMerge);
        },
        value);
}

class YXDiagramObjectPropertiesTest : public ::testing::Test, public DiagramFixture
{
protected:
    // Set in SetUp and handed to the diagram through add; the tests use it without deleting it.
    ThemedShape* object = nullptr;

    void SetUp() override
    {
        object = add(new ThemedShape());
        object->attachFrame(diagram);
        // Gives the border and text colours their theme value of (51, 51, 51), from which the
        // tests start.
        object->applyTheme(YXTheme::Light);
        // In diagram coordinates (50, 60); the host sees (40, 50) without the diagram's padding.
        object->setRect(RJRect(50, 60, 100, 50));
    }

    // Runs the completion actions of the last step.
    void finishStep() { rjAdvanceTime(1000); }
};
} // namespace

// Every common property through the property interface: read, write as one undo step, undo, redo.
TEST_F(YXDiagramObjectPropertiesTest, EveryCommonPropertyChangesWithUndoAndRedo)
{
    // Says whom the undo step names as changed: the diagram for name, geometry, proportions and
    // lock, the object itself for font, colours, border and bold.
    enum class Subject
    {
        Object,
        Parent,
    };
    struct Row
    {
        const char* label;
        YXProperty property;
        Value before;
        Value after;
        Subject subject;
        // Checked in each row, so a row that changes a font or a colour also proves that the
        // rectangle stays put.
        RJRect rectAfter;
    };
    const RJRect start(50, 60, 100, 50);
    // Position rows show the offset of 10: writing x 100 gives a rectangle at 110, and y 7 gives
    // 17. ObjectRect has no offset and no minimum size, so (1, 2, 3, 4) is stored as given. Texts
    // are wrapped in std::string because a bare literal could end up as a bool in the variant
    // under older language rules.
    const std::vector<Row> rows = {
        {"name", YXProperty::ObjectName, std::string(""), std::string("Orders"), Subject::Parent, start},
        {"position x", YXProperty::ObjectPositionX, 40, 100, Subject::Parent, RJRect(110, 60, 100, 50)},
        {"position y", YXProperty::ObjectPositionY, 50, 7, Subject::Parent, RJRect(50, 17, 100, 50)},
        {"width", YXProperty::ObjectSizeWidth, 100, 140, Subject::Parent, RJRect(50, 60, 140, 50)},
        {"height", YXProperty::ObjectSizeHeight, 50, 80, Subject::Parent, RJRect(50, 60, 100, 80)},
        {"rectangle", YXProperty::ObjectRect, start, RJRect(1, 2, 3, 4), Subject::Parent, RJRect(1, 2, 3, 4)},
        {"font name", YXProperty::ObjectFontName, std::string("Default"), std::string("Menlo"),
         Subject::Object, start},
        {"font size", YXProperty::ObjectFontSize, 14, 20, Subject::Object, start},
        {"font colour", YXProperty::ObjectFontColor, RJColor(51, 51, 51, 1.0), RJColor(9, 8, 7, 0.5),
         Subject::Object, start},
        {"font bold", YXProperty::ObjectFontBold, false, true, Subject::Object, start},
        {"font italic", YXProperty::ObjectFontItalic, false, true, Subject::Object, start},
        {"colour", YXProperty::ObjectColor, RJColor(0, 0, 0, 1.0), RJColor(200, 100, 50, 1.0),
         Subject::Object, start},
        {"border colour", YXProperty::ObjectBorderColor, RJColor(51, 51, 51, 1.0), RJColor(1, 2, 3, 1.0),
         Subject::Object, start},
        {"border width", YXProperty::ObjectBorderWidth, 1, 5, Subject::Object, start},
        {"bold", YXProperty::ObjectBold, false, true, Subject::Object, start},
        {"proportions", YXProperty::ObjectInProportions, false, true, Subject::Parent, start},
        {"lock", YXProperty::ObjectLock, false, true, Subject::Parent, start},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The theme colours are the start values of the two theme-following colours.
        writeProperty(*object, YXProperty::ObjectFontColor, RJColor(51, 51, 51, 1.0), false);
        writeProperty(*object, YXProperty::ObjectBorderColor, RJColor(51, 51, 51, 1.0), false);
        // Drops the step of the row before, so that steps[0] below belongs to this row.
        recorder.steps.clear();

        // Ends the test if a row did not start from its stated value, since the undo check
        // compares with the same value.
        ASSERT_EQ(readProperty(*object, row.property), row.before);
        writeProperty(*object, row.property, row.after, kUndo);
        finishStep();
        EXPECT_EQ(readProperty(*object, row.property), row.after);
        EXPECT_EQ(object->getRect(), row.rectAfter);
        // A count of exactly one also guards the index below.
        ASSERT_EQ(recorder.steps.size(), 1u);
        // The recorder keeps subjects as untyped addresses, and both sides of the choice need one
        // common type.
        void* subject =
            row.subject == Subject::Parent ? static_cast<void*>(diagram) : static_cast<void*>(object);
        EXPECT_EQ(recorder.steps[0].subjects, (std::unordered_set<void*>{subject}));

        // The same recorded step is undone, redone and undone once more in each row, so it has to
        // stay usable after its first run.
        recorder.steps[0].undo();
        finishStep();
        EXPECT_EQ(readProperty(*object, row.property), row.before);
        EXPECT_EQ(object->getRect(), start);
        recorder.steps[0].redo();
        finishStep();
        EXPECT_EQ(readProperty(*object, row.property), row.after);
        EXPECT_EQ(object->getRect(), row.rectAfter);

        // Back to the start for the next row (an unlocked object without undo).
        object->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
        // The redo left the new value in place, and this puts the old one back. The unlocking has
        // to come first, because a locked object refuses changes such as a move.
        recorder.steps[0].undo();
        finishStep();
    }
}

TEST_F(YXDiagramObjectPropertiesTest, ValueKindsOfTheCommonProperties)
{
    // None is the answer for a property that this object gives no value kind. ObjectFitSize has
    // the kind Size, for which readProperty has no case of its own.
    const std::map<YXProperty, YXPropertyType> kinds = {
        {YXProperty::ObjectName, YXPropertyType::String},
        {YXProperty::ObjectShowName, YXPropertyType::None},
        {YXProperty::ObjectPositionX, YXPropertyType::Int},
        {YXProperty::ObjectFitSize, YXPropertyType::Size},
        {YXProperty::ObjectRect, YXPropertyType::Rect},
        {YXProperty::ObjectOpacity, YXPropertyType::None},
        {YXProperty::ObjectBorderColor, YXPropertyType::Color},
        {YXProperty::ObjectGroup, YXPropertyType::Bool},
        {YXProperty::ObjectURL, YXPropertyType::None},
        {YXProperty::LabelText, YXPropertyType::None},
    };
    for (const auto& [property, kind] : kinds)
    {
        SCOPED_TRACE(static_cast<int>(property));
        EXPECT_EQ(object->obtainPropertyType(property), kind);
    }
    // ObjectGroup is offered but has no value of its own.
    object->setPropertyValueBool(YXProperty::ObjectGroup, true, false, false);
    EXPECT_FALSE(object->getPropertyValueBool(YXProperty::ObjectGroup));
}

TEST_F(YXDiagramObjectPropertiesTest, ASizeStepSnapshotsTheRectangleToo)
{
    object->setPropertyValueInt(YXProperty::ObjectSizeWidth, 120, kUndo, kNoMerge);
    finishStep();
    auto strings = workspace.obtainUndoJsonStrings();
    ASSERT_EQ(strings.second.size(), 1u);
    BLJson document(*strings.second[0]);
    workspace.obtainRedoJsonStrings();
    const IBLJsonValue* props = document.findMember("props");
    ASSERT_NE(props, nullptr);
    // The written property comes first and the rectangle second. With proportions kept, a width
    // write changes the height as well, and the old width alone could not bring that back.
    ASSERT_EQ(props->getSize(), 2u);
    EXPECT_EQ(props->getElement(0)->findMember("key")->asString(), "ObjectSizeWidth");
    // The undo text holds the value from before the write, 100, not the new 120.
    EXPECT_EQ(props->getElement(0)->findMember("val")->asInt(), 100);
    EXPECT_EQ(props->getElement(1)->findMember("key")->asString(), "ObjectRect");
}

TEST_F(YXDiagramObjectPropertiesTest, SizeWritesKeepTheRecordedProportionsAndTheTopLeftCorner)
{
    struct Row
    {
        const char* label;
        bool inProportions;
        YXProperty property;
        int value;
        RJRect expected;
    };
    // The start is 100 by 50, a ratio of 2 to 1. Width 200 gives height 100, and width 101 gives
    // 50.5, rounded to 51. Height 25 gives width 50, and only then is the height raised to 30, so
    // the width is not worked out again and the ratio is lost.
    const std::vector<Row> rows = {
        {"width in proportion", true, YXProperty::ObjectSizeWidth, 200, RJRect(50, 60, 200, 100)},
        // The width follows the ratio; the minimum height then applies.
        {"height in proportion", true, YXProperty::ObjectSizeHeight, 25, RJRect(50, 60, 50, 30)},
        {"rounded ratio", true, YXProperty::ObjectSizeWidth, 101, RJRect(50, 60, 101, 51)},
        {"width alone", false, YXProperty::ObjectSizeWidth, 200, RJRect(50, 60, 200, 50)},
        {"below the minimum size", false, YXProperty::ObjectSizeHeight, 4, RJRect(50, 60, 100, 30)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Puts back the 2 to 1 shape before the flag is written, so each row starts from the same
        // ratio whatever the row before it did.
        object->setRect(RJRect(50, 60, 100, 50));
        object->setPropertyValueBool(YXProperty::ObjectInProportions, row.inProportions, false, false);
        object->setPropertyValueInt(row.property, row.value, kUndo, kNoMerge);
        finishStep();
        EXPECT_EQ(object->getRect(), row.expected);
        EXPECT_EQ(diagram->lastSizes[YXConstraintSize::Minimum], RJSize(30, 30));
        // The rows without proportions come after those with them, so an entry left over from an
        // earlier write would show up here.
        EXPECT_EQ(diagram->lastSizes.count(YXConstraintSize::Proportion) > 0, row.inProportions);
        // A size write is treated as a pull on the bottom right corner, which is why the corner at
        // (50, 60) stays fixed in all rows.
        EXPECT_EQ(diagram->lastPositions[YXConstraintPosition::Handle], YXPosition::BottomRight);
    }
}

TEST_F(YXDiagramObjectPropertiesTest, APositionWriteActsOnlyInsideAStep)
{
    // Without undo the position write is dropped silently, unlike a colour or lock write, which
    // takes effect without a step.
    object->setPropertyValueInt(YXProperty::ObjectPositionX, 300, false, kNoMerge);
    EXPECT_EQ(object->getRect(), RJRect(50, 60, 100, 50));
    object->setPropertyValueInt(YXProperty::ObjectPositionX, 300, kUndo, kNoMerge);
    // 300 plus the origin of 10 gives 310.
    EXPECT_EQ(object->getRect(), RJRect(310, 60, 100, 50));
    // Checked before any time passes, so the moving state must end within the write itself and not
    // in a completion action.
    EXPECT_FALSE(object->isMoving());
}

TEST_F(YXDiagramObjectPropertiesTest, ALockedObjectStaysAndFlashesItsLockUntilTheStepCompletes)
{
    object->setPropertyValueBool(YXProperty::ObjectLock, true, kUndo, kNoMerge);
    // The lock is passed on to the handles, which keep a state of their own.
    for (YXDiagramSelectionHandle* handle : object->getSelectionHandles())
        EXPECT_TRUE(handle->isLocked());
    EXPECT_TRUE(object->getPropertyValueBool(YXProperty::ObjectLock));
    // Locking was a step itself; removing it lets the later check for no steps speak for the
    // refused move alone.
    recorder.steps.clear();

    // The refused write leaves the rectangle alone and records nothing, but it still shows the
    // lock on the frame and handles and leaves a completion action behind that takes it away.
    object->setPropertyValueInt(YXProperty::ObjectPositionX, 300, kUndo, kNoMerge);
    EXPECT_EQ(object->getRect(), RJRect(50, 60, 100, 50));
    EXPECT_TRUE(object->isLockHighlightShown());
    EXPECT_TRUE(object->getSelectionFrame()->isVisible());
    for (YXDiagramSelectionHandle* handle : object->getSelectionHandles())
        EXPECT_TRUE(handle->isLockHighlighted());
    EXPECT_TRUE(recorder.steps.empty());

    // The frame was shown just for the flash, so it has to disappear together with the lock
    // highlight.
    finishStep();
    EXPECT_FALSE(object->isLockHighlightShown());
    EXPECT_FALSE(object->getSelectionFrame()->isVisible());
}

TEST_F(YXDiagramObjectPropertiesTest, ProportionsChangeNeitherLayoutNorPaint)
{
    struct RepaintCounter : RJContextObserver
    {
        int repaints = 0;
        void repaintRequested(RJDiagram*, const RJRect&) override { ++repaints; }
    } counter;
    workspace.setObserver(&counter);
    // Starts with nothing left to repaint, so the counts below come from the writes in this test.
    diagram->flushDirtyRect();
    // The setup has already been able to cause layouts, so the test compares with this count and
    // not with zero.
    const int layoutsBefore = object->layouts;

    object->setPropertyValueBool(YXProperty::ObjectInProportions, true, kUndo, kNoMerge);
    EXPECT_TRUE(object->isInProportions());
    EXPECT_EQ(counter.repaints, 0);
    EXPECT_EQ(object->layouts, layoutsBefore);
    // A border width does both.
    object->setPropertyValueInt(YXProperty::ObjectBorderWidth, 3, kUndo, kNoMerge);
    // One write asks for one repaint and one layout, even though it needs both.
    EXPECT_EQ(counter.repaints, 1);
    EXPECT_EQ(object->layouts, layoutsBefore + 1);
    // The observer is a local variable and the workspace outlives this function, so it has to be
    // taken out before the end.
    workspace.setObserver(nullptr);
}

TEST_F(YXDiagramObjectPropertiesTest, FitSizeResizesToTheFitSize)
{
    // No value is passed: the object supplies its own fit size, 30 by 30 here, and keeps its top
    // left corner.
    object->setPropertyValueDefault(YXProperty::ObjectFitSize, kUndo);
    finishStep();
    EXPECT_EQ(object->getRect(), RJRect(50, 60, 30, 30));
    ASSERT_EQ(recorder.steps.size(), 1u);
    recorder.steps[0].undo();
    // The rectangle is back as soon as undo returns, without waiting for completion actions.
    EXPECT_EQ(object->getRect(), RJRect(50, 60, 100, 50));
}

TEST_F(YXDiagramObjectPropertiesTest, ARenameIsOneStepAndTheSameNameNone)
{
    object->setDisplayName("Customer");
    finishStep();
    EXPECT_EQ(object->obtainDisplayName(), "Customer");
    EXPECT_EQ(recorder.steps.size(), 1u);
    EXPECT_EQ(diagram->nameChangedCount, 1);
    // An equal name is turned away before a step is made, so the count stays at 1.
    object->setDisplayName("Customer");
    finishStep();
    EXPECT_EQ(recorder.steps.size(), 1u);
}

TEST_F(YXDiagramObjectPropertiesTest, ThemeFollowingColoursTakeTheNewThemeAndOthersStay)
{
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(28, 137, 255, 1.0));
    EXPECT_DOUBLE_EQ(object->getHighlightColor().a, 0.8);
    EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectBorderColor), RJColor(51, 51, 51, 1.0));
    // (1, 2, 3) is not the theme's text colour, so this write ends the following for the font,
    // while the border keeps it.
    object->setPropertyValueColor(YXProperty::ObjectFontColor, RJColor(1, 2, 3, 1.0), kUndo, kNoMerge);
    EXPECT_FALSE(object->isUsingThemeColor(YXProperty::ObjectFontColor));

    object->applyTheme(YXTheme::Dark);
    EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectBorderColor), RJColor(204, 204, 204, 1.0));
    EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectFontColor), RJColor(1, 2, 3, 1.0));
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(0, 109, 227, 1.0));
    // Printing keeps the light border colour under the dark theme: (51, 51, 51) on paper against
    // (204, 204, 204) on screen.
    EXPECT_EQ(object->obtainPrintColor(YXThemeColorType::Border), RJColor(51, 51, 51, 1.0));
    EXPECT_EQ(object->obtainDefaultColor(YXThemeColorType::Background), RJColor(40, 40, 40, 1.0));

    // Setting the theme's colour again makes it follow once more.
    object->setPropertyValueColor(YXProperty::ObjectFontColor, RJColor(204, 204, 204, 1.0), kUndo, kNoMerge);
    // The written colour is compared with the theme in force. That is the dark one here, so (204,
    // 204, 204) turns the following back on.
    EXPECT_TRUE(object->isUsingThemeColor(YXProperty::ObjectFontColor));
    object->applyTheme(YXTheme::Light);
    EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectFontColor), RJColor(51, 51, 51, 1.0));
}

TEST_F(YXDiagramObjectPropertiesTest, UndeterminedThemeMarksStopFollowingUntilMarked)
{
    // An object read from a file that did not record whether its border follows the theme.
    ThemedShape loaded;
    loaded.setBorderColor(RJColor(10, 20, 30, 1.0));
    loaded.markUnknownUsingThemeColor(YXProperty::ObjectBorderColor);
    EXPECT_TRUE(loaded.isUsingThemeColorUnknown(YXProperty::ObjectBorderColor));
    // A property can be marked as following, as not following or as unknown, or have no mark.
    // Unknown answers false here, so a theme change passes the colour by, while a property without
    // a mark does follow.
    EXPECT_FALSE(loaded.isUsingThemeColor(YXProperty::ObjectBorderColor));
    loaded.applyTheme(YXTheme::Dark);
    EXPECT_EQ(loaded.getBorderColor(), RJColor(10, 20, 30, 1.0));
    // The text colour had no mark: it follows.
    EXPECT_EQ(loaded.getTextProperty().textColor, RJColor(204, 204, 204, 1.0));

    // A definite mark replaces the unknown one; the reverse, tried below, has no effect.
    loaded.markUsingThemeColor(YXProperty::ObjectBorderColor, true);
    EXPECT_FALSE(loaded.isUsingThemeColorUnknown(YXProperty::ObjectBorderColor));
    // A recorded mark is not overridden by a later "unknown".
    loaded.markUnknownUsingThemeColor(YXProperty::ObjectBorderColor);
    EXPECT_TRUE(loaded.isUsingThemeColor(YXProperty::ObjectBorderColor));
    loaded.applyTheme(YXTheme::Light);
    // Following again, the border gives up its loaded (10, 20, 30) for the light theme's colour.
    EXPECT_EQ(loaded.getBorderColor(), RJColor(51, 51, 51, 1.0));
}

TEST_F(YXDiagramObjectPropertiesTest, ManyThemeMarksKeepEachPropertysOwnMark)
{
    // More properties than an object usually marks: each keeps its own mark, rewritten in place.
    ThemedShape object;
    // Name and lock are not colours, which shows that marks are kept by property whatever its
    // kind. Odd positions, border and name, are marked unknown, and the other three as not
    // following.
    const YXProperty properties[] = {YXProperty::ObjectColor, YXProperty::ObjectBorderColor,
                                     YXProperty::ObjectFontColor, YXProperty::ObjectName,
                                     YXProperty::ObjectLock};
    for (size_t i = 0; i < std::size(properties); ++i)
    {
        if (i % 2)
            object.markUnknownUsingThemeColor(properties[i]);
        else
            object.markUsingThemeColor(properties[i], false);
    }
    // A second loop, run after all marks are set, so a mark that overwrote an earlier one would be
    // noticed.
    for (size_t i = 0; i < std::size(properties); ++i)
    {
        EXPECT_FALSE(object.isUsingThemeColor(properties[i])) << i;
        EXPECT_EQ(object.isUsingThemeColorUnknown(properties[i]), i % 2 == 1) << i;
    }
    // One mark goes from false to true and one from unknown to true. The name is left alone, so it
    // must still answer false afterwards.
    object.markUsingThemeColor(YXProperty::ObjectLock, true);
    object.markUsingThemeColor(YXProperty::ObjectBorderColor, true);
    EXPECT_TRUE(object.isUsingThemeColor(YXProperty::ObjectLock));
    EXPECT_FALSE(object.isUsingThemeColorUnknown(YXProperty::ObjectLock));
    EXPECT_TRUE(object.isUsingThemeColor(YXProperty::ObjectBorderColor));
    EXPECT_FALSE(object.isUsingThemeColor(YXProperty::ObjectName));
    EXPECT_TRUE(object.isUsingThemeColor(YXProperty::ObjectURL)) << "an unmarked property follows";
}

TEST_F(YXDiagramObjectPropertiesTest, TheSameSelectionColourOnlyChangesTheFollowFlag)
{
    const RJColor highlight = object->getHighlightColor();
    // The colour is the one already in use, so the second argument, which ends the following, is
    // the sole change.
    object->updateSelectionColor(RJColor(28, 137, 255, 1.0), false);
    EXPECT_EQ(object->getHighlightColor(), highlight);
    // No longer following: a theme change keeps the selection colour.
    object->applyTheme(YXTheme::Dark);
    // While following, the dark theme would have given (0, 109, 227).
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(28, 137, 255, 1.0));
    // The frame has a border colour of its own, so it is checked as well as the object's.
    EXPECT_EQ(object->getSelectionFrame()->getBorderColor(), RJColor(28, 137, 255, 1.0));
}

// A step made by another object (as the diagram does for its selection) runs the completion actions from
// that object's timer; a target deleted in between must not be touched by them.
TEST(YXDiagramObjectPropertyStep, CompletionActionsOfADeletedTargetDoNothing)
{
    yx_test::UndoFixtureBase fixture;
    yx_test::EditableBox owner("selection");
    fixture.setUp(owner);
    // Created with new because the test deletes it halfway through.
    auto* object = new ThemedShape();
    owner.addChild(object);
    fixture.setUp(*object);
    object->setRect(RJRect(0, 0, 100, 50));
    // The owner opens the step and applies the write to the objects in this list, so the step's
    // timer belongs to the owner and not to the target.
    owner.m_propertyTargets = {object};

    owner.setPropertyValueInt(YXProperty::ObjectSizeWidth, 80, kUndo, kNoMerge);
    // The new size is there at once; what is still pending is the completion actions.
    EXPECT_EQ(object->getRect(), RJRect(0, 0, 80, 50));
    ASSERT_EQ(fixture.recorder.steps.size(), 1u);

    // The list is emptied first so that it does not keep a pointer to the deleted object. The
    // pending actions were set up while the object was still a target, and that is the case under
    // test.
    owner.m_propertyTargets.clear();
    delete object;
    // Nothing is checked afterwards: the test passes if the actions run without reaching for the
    // deleted object.
    rjAdvanceTime(1000);
}

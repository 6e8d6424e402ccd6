/*
 * Tests the behaviour that model boxes share: compact and standard display, minimum size, the
 * title's geometry and painting, JSON, binding after a load or paste, the marker for an unresolved
 * reference, name editing and input hooks. A bare Box stands for the common base, with views,
 * tables and functions used where the kinds differ. Loading takes two steps that must run in
 * order: loadJsonString restores the stored values, then onLoadCompleted asks the load function to
 * bind the model object and decides between bound, marked and refused. Tests that set fields
 * directly call layout() before they read geometry.
 */
#include "yx_model_test_fixture.h"

#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_unknown_object.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Mode = YXModelObjectDisplayMode;
using Notation = YXDiagramNotation;

// The model box base on its own (the kinds add their bodies).
class Box : public YXDiagramModelObject
{
public:
    // The base needs some type, and View is passed for that; no view body comes with it.
    Box() : YXDiagramModelObject(YXDiagramObjectType::View) {}
};

// The diagram's rectangle correction, as the canvas's member 7 applies it to an object.
void installRectCorrection(YXDiagram* diagram, YXDiagramObject* object)
{
    // The function goes into the object's own callbacks and captures both pointers, so diagram and
    // object must outlive its use. It ignores the object it is handed, as the captured one is the
    // same, and swaps the arguments into the order that adjustObjectRect takes.
    object->obtainOwnCallbacks().m_adjustRectCallback =
        [diagram, object](YXDiagramObject*, RJRect rect, YXDiagramObject::ConstraintCallback constraints)
    { return diagram->adjustObjectRect(rect, object, constraints); };
}

class ModelBoxTest : public YXModelHostTest
{
protected:
    // The default of 200 x 200 is large enough for Auto mode to stay out of compact display; tests
    // that want a compact box pass 40 x 40.
    Box* addBox(RJRect rect = RJRect(20, 20, 200, 200))
    {
        return yxTestAddModelBox<Box>(m_diagram, m_model, rect);
    }
};
} // namespace

TEST(ModelBoxLayoutTest, CompactOnlyInTheDefaultNotation)
{
    struct Row
    {
        const char* label;
        Notation notation;
        Mode mode;
        RJSize size;
        bool compact;
    };
    // In Auto one side below 100 is enough, and 100 itself is no longer compact. The rows with
    // other notations use 40 x 40 boxes, so that size alone cannot explain why they are not
    // compact.
    const Row rows[] = {
        {"auto, narrower than 100", Notation::Default, Mode::Auto, {99, 200}, true},
        {"auto, lower than 100", Notation::Default, Mode::Auto, {200, 99}, true},
        {"auto, 100 x 100", Notation::Default, Mode::Auto, {100, 100}, false},
        {"compact at any size", Notation::Default, Mode::Compact, {400, 400}, true},
        {"standard never", Notation::Default, Mode::Standard, {40, 40}, false},
        {"simple notation", Notation::Simple, Mode::Compact, {40, 40}, false},
        {"IDEF1X", Notation::IDEF1X, Mode::Auto, {40, 40}, false},
        {"UML", Notation::UML, Mode::Compact, {40, 40}, false},
        {"CrowsFoot", Notation::CrowsFoot, Mode::Auto, {40, 40}, false},
        {"Classic", Notation::Classic, Mode::Compact, {40, 40}, false},
    };
    YXTestTextMetrics metrics;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The setting is declared before the box because the box is given its address; locals are
        // destroyed in reverse order, so the setting lasts longer.
        YXDiagramSetting setting;
        setting.m_notation = row.notation;
        Box box;
        box.setDiagramSetting(&setting);
        box.setRect(RJRect(0, 0, row.size.width, row.size.height));
        box.m_displayMode = row.mode;
        box.layout();
        EXPECT_EQ(box.isCompact(), row.compact);
    }
}

TEST(ModelBoxLayoutTest, MinimumSizeFollowsTheEffectiveNotationAndMode)
{
    struct Row
    {
        const char* label;
        Notation notation;
        Mode mode;
        bool simpleEntity;
        RJSize minimum;
    };
    // The small minimum of 32 needs the Default notation and a mode other than Standard. A simple
    // entity counts as Simple notation whatever the setting says, so it gets 100 even in Auto.
    const Row rows[] = {
        {"default, auto", Notation::Default, Mode::Auto, false, {32, 32}},
        {"default, compact", Notation::Default, Mode::Compact, false, {32, 32}},
        {"default, standard", Notation::Default, Mode::Standard, false, {100, 100}},
        {"other notation", Notation::UML, Mode::Auto, false, {100, 100}},
        {"simple entity in default", Notation::Default, Mode::Auto, true, {100, 100}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramSetting setting;
        setting.m_notation = row.notation;
        Box box;
        box.setDiagramSetting(&setting);
        box.m_displayMode = row.mode;
        box.m_isSimpleEntity = row.simpleEntity;
        EXPECT_EQ(box.obtainMinimumSize(), row.minimum);
        EXPECT_EQ(box.getNotation(), row.simpleEntity ? Notation::Simple : row.notation);
    }
    // The default size is available without a diagram setting.
    Box box;
    EXPECT_EQ(box.obtainDefaultSize(), RJSize(200, 200));
}

TEST(ModelBoxLayoutTest, CompactTitleIsCentredBelowAndTakesHitsOnlyWhenCompact)
{
    YXTestTextMetrics metrics;
    YXDiagramSetting setting;
    Box box;
    box.setDiagramSetting(&setting);
    box.setRect(RJRect(100, 100, 40, 40));
    box.setName("abcdefghij"); // 10 characters of 7 units at size 14
    box.layout();
    ASSERT_TRUE(box.isCompact());
    // The title is 70 wide under a box of 40, so it starts at (40 - 70) / 2 = -15. Its top is 4
    // below the box, at 44, and its height is the font size, 14.
    EXPECT_EQ(box.getNameRect(), RJRect(-15, 44, 70, 14));
    // Hit tests use the box's own coordinates, not those of the diagram, where the box is at 100,
    // 100. This point lies left of the box but inside the title.
    EXPECT_TRUE(box.ptInRect(RJPoint(-10, 50)));
    EXPECT_TRUE(box.inRect(RJRect(50, 50, 5, 5)));
    // The copied image covers box and title together: from -15 for 70 units across, and from 0
    // down to 44 + 14 = 58.
    EXPECT_EQ(box.obtainCopyImageRect(), RJRect(-15, 0, 70, 58));

    // The field is written directly, which does not go through the property path, so layout() has
    // to follow. After it the title no longer counts for hits or for the image.
    box.m_displayMode = Mode::Standard;
    box.layout();
    EXPECT_FALSE(box.isCompact());
    EXPECT_FALSE(box.ptInRect(RJPoint(-10, 50)));
    EXPECT_EQ(box.obtainCopyImageRect(), RJRect(0, 0, 40, 40));
}

TEST(ModelBoxLayoutTest, CompactTitleIsPaintedUnlessItsEditorIsOpenOnTheCanvas)
{
    YXTestTextMetrics metrics;
    YXDiagramSetting setting;
    Box box;
    box.setDiagramSetting(&setting);
    box.setRect(RJRect(0, 0, 40, 40));
    box.setName("abcd");
    box.applyTheme(YXTheme::Light);
    struct Row
    {
        const char* label;
        Mode mode;
        bool editing;
        int useCase;
        size_t texts;
    };
    // The open editor replaces the title only under use case 0. Under use case 1 the title is
    // drawn even while editing, or a printout would lack it.
    const Row rows[] = {
        {"compact on the canvas", Mode::Auto, false, 0, 1},
        {"editor open", Mode::Auto, true, 0, 0},
        {"editor open, printing", Mode::Auto, true, 1, 1},
        {"standard: the kind draws the box", Mode::Standard, false, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        box.m_displayMode = row.mode;
        box.setIsInplaceEditing(row.editing);
        box.layout();
        RJPaintRecorder recorder;
        RJPaintConfig config;
        config.setRecorder(&recorder);
        RJControl control;
        control.setUseCases({row.useCase});
        config.setControl(&control);
        box.paint(&config, box.getBoundingRect());
        // This check stops the test on a wrong count, so the lookup of the drawText record below
        // is reached only when there is one.
        ASSERT_EQ(recorder.count("drawText"), row.texts);
        if (row.texts)
        {
            EXPECT_EQ(recorder.find("drawText")->text, "abcd");
            // The text is drawn under a single clip.
            EXPECT_EQ(recorder.count("clip"), 1u);
        }
    }
}

TEST_F(ModelBoxTest, StandardModeGrowsTheBoxAndOneUndoRestoresModeAndRectangle)
{
    Box* box = addBox(RJRect(30, 40, 40, 40));
    // The correction has to be in place before the mode changes, since it is what the box calls to
    // adjust its rectangle.
    installRectCorrection(m_diagram, box);
    box->setPropertyValueInt(YXProperty::ModelObjectDisplayMode, static_cast<int>(Mode::Standard), true,
                             false);
    EXPECT_EQ(box->getDisplayMode(), Mode::Standard);
    // Standard mode raises the minimum to 100 x 100, so the box grows from 40 x 40 while its
    // top-left corner stays at 30, 40.
    EXPECT_EQ(box->getRect(), RJRect(30, 40, 100, 100));
    // Mode and rectangle belong to one step. If they were recorded apart, a single undo would
    // leave a compact box at the enlarged size or the reverse.
    ASSERT_EQ(delegate()->m_steps.size(), 1u);

    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(box->getDisplayMode(), Mode::Auto);
    EXPECT_EQ(box->getRect(), RJRect(30, 40, 40, 40));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(box->getDisplayMode(), Mode::Standard);
    EXPECT_EQ(box->getRect(), RJRect(30, 40, 100, 100));
}

TEST_F(ModelBoxTest, DisplayModeOutsideTheListIsIgnored)
{
    Box* box = addBox(RJRect(30, 40, 40, 40));
    installRectCorrection(m_diagram, box);
    for (int value : {7, -1, 3})
    {
        SCOPED_TRACE(value);
        box->setPropertyValueInt(YXProperty::ModelObjectDisplayMode, value, true, false);
        EXPECT_EQ(box->getDisplayMode(), Mode::Auto);
        EXPECT_EQ(box->getRect(), RJRect(30, 40, 40, 40));
    }
    // A refused value leaves no step behind, so the user never meets an undo that changes nothing.
    EXPECT_TRUE(delegate()->m_steps.empty());
    EXPECT_EQ(box->obtainPropertyType(YXProperty::ModelObjectDisplayMode), YXPropertyType::Int);
    // Auto is the value 0, which the property still reports after the refused values.
    EXPECT_EQ(box->getPropertyValueInt(YXProperty::ModelObjectDisplayMode), 0);
}

TEST(ModelBoxJsonTest, DisplayModeTravelsByNameAndAnUnknownNameFails)
{
    Box source;
    source.m_displayMode = Mode::Compact;
    // The mode is stored by name, so the text does not depend on the numbers of the enumeration.
    const std::string json = source.obtainJsonString();
    EXPECT_NE(json.find("\"m_displayMode\":\"Compact\""), std::string::npos);

    Box copy;
    EXPECT_TRUE(copy.loadJsonString(json, nullptr));
    EXPECT_EQ(copy.getDisplayMode(), Mode::Compact);

    struct Row
    {
        const char* label;
        std::string text;
    };
    std::string bogus = json;
    // The length 9 is Compact with its two quotes; in the next replacement 15 is the key
    // m_displayMode with its quotes. Both edits keep the JSON well formed, so the load fails for
    // its content and not for its syntax.
    bogus.replace(bogus.find("\"Compact\""), 9, "\"Bogus\"");
    std::string missing = json;
    missing.replace(missing.find("\"m_displayMode\""), 15, "\"m_otherKey\"");
    const Row rows[] = {{"unknown name", bogus}, {"missing key", missing}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Box target;
        // Starting from Standard shows that a failed load leaves the old value alone; a reset to
        // Auto would be noticed.
        target.m_displayMode = Mode::Standard;
        EXPECT_FALSE(target.loadJsonString(row.text, nullptr));
        EXPECT_EQ(target.getDisplayMode(), Mode::Standard);
    }
}

TEST_F(ModelBoxTest, ModelReferenceTravelsWithTheBoxSoThatACopyBindsAgain)
{
    Box* box = addBox();
    box->m_displayMode = Mode::Standard;
    const std::string json = box->obtainJsonString();

    Box copy;
    ASSERT_TRUE(copy.loadJsonString(json, nullptr));
    EXPECT_EQ(copy.getDisplayMode(), Mode::Standard);
    // The copy has no handle yet, so the identifier comes from the reference stored in the text.
    EXPECT_EQ(copy.modelObjectObtainUUID(), m_model->uuid);
    // Stands in for the diagram's load function: it looks up the stored reference and reports
    // whether it found an object. The copy is captured by reference and must outlive the function.
    copy.m_loadCallback = [this, &copy](YXDiagramObjectLoadInfo*)
    {
        copy.m_modelObject = m_provider.obtainModelObjectByUUID(copy.m_refUUID);
        return copy.m_modelObject != nullptr;
    };
    YXDiagramObjectLoadInfo info;
    info.isPaste = true;
    // Binding happens here and not in loadJsonString, which just restores the reference.
    EXPECT_TRUE(copy.onLoadCompleted(&info));
    EXPECT_EQ(copy.m_modelObject, m_model);

    // Reloaded in place, a bound box stays bound to its handle.
    ASSERT_TRUE(box->loadJsonString(json, nullptr));
    EXPECT_EQ(box->m_modelObject, m_model);
    EXPECT_EQ(box->modelObjectObtainUUID(), m_model->uuid);
}

TEST(ModelBoxLoadTest, UnresolvedReferenceIsDroppedFromAPasteAndMarkedAfterALoad)
{
    struct Row
    {
        const char* label;
        bool installLoad;
        bool resolves;
        bool paste;
        bool result;
        bool marker;
    };
    // A failed lookup is answered in two ways: a paste is refused with false, while a load keeps
    // the box and marks it. Without a load function nothing was asked, so nothing counts as failed
    // and even a paste succeeds unmarked.
    const Row rows[] = {
        {"load, not found", true, false, false, true, true},
        {"paste, not found", true, false, true, false, false},
        {"load, found", true, true, false, true, false},
        {"paste, found", true, true, true, true, false},
        {"no load member", false, false, true, true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Box box;
        box.m_refUUID = "stored-ref";
        // Counts the calls, since the lookup must be made once and not repeated.
        int asked = 0;
        if (row.installLoad)
            box.m_loadCallback = [&asked, &row](YXDiagramObjectLoadInfo*)
            {
                ++asked;
                return row.resolves;
            };
        YXDiagramObjectLoadInfo info;
        info.isPaste = row.paste;
        EXPECT_EQ(box.onLoadCompleted(&info), row.result);
        EXPECT_EQ(asked, row.installLoad ? 1 : 0);
        EXPECT_EQ(box.withUnknownModelObject(), row.marker);
        EXPECT_EQ(box.getUnknownObject() != nullptr, row.marker);
        // The reference is kept in each case, so an unresolved box still knows which object it
        // belongs to.
        EXPECT_EQ(box.modelObjectObtainUUID(), "stored-ref");
    }
}

TEST(ModelBoxLoadTest, ConversionAnswerGoesIntoTheRecord)
{
    Box box;
    Box replacement;
    box.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return true; };
    box.m_convertModelObjectCallback = [&replacement]() -> YXDiagramModelObject* { return &replacement; };
    YXDiagramObjectLoadInfo info;
    // The conversion function is asked after a successful load, and its answer is handed on
    // through the record. The box does not replace itself, and its own result stays true.
    EXPECT_TRUE(box.onLoadCompleted(&info));
    EXPECT_EQ(info.replacement, &replacement);

    // A kind that still fits answers null, which leaves the record alone.
    box.m_convertModelObjectCallback = []() -> YXDiagramModelObject* { return nullptr; };
    YXDiagramObjectLoadInfo untouched;
    EXPECT_TRUE(box.onLoadCompleted(&untouched));
    EXPECT_EQ(untouched.replacement, nullptr);
}

TEST(ModelBoxLoadTest, MarkedBoxRefusesRenameDesignAndModelRemoval)
{
    Box box;
    // Installed so that the check after marking means something: the function still answers
    // Compatible then, yet the box reports Unknown, so the marker takes precedence.
    box.m_compatibleStateCallback = [] { return BH::JsonForwardCompatible::Compatible; };
    std::set<YXDiagramObjectAction> before;
    box.obtainSupportedActions(before);
    EXPECT_TRUE(before.count(YXDiagramObjectAction::Rename));
    EXPECT_TRUE(before.count(YXDiagramObjectAction::DeleteFromDiagramAndModel));
    EXPECT_TRUE(before.count(YXDiagramObjectAction::DesignModelObject));
    EXPECT_EQ(box.obtainContainedObjectCompatibleState(), BH::JsonForwardCompatible::Compatible);

    box.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    YXDiagramObjectLoadInfo info;
    // A record left at its defaults counts as a load and not as a paste, so the box is kept and
    // marked.
    ASSERT_TRUE(box.onLoadCompleted(&info));

    std::set<YXDiagramObjectAction> after;
    box.obtainSupportedActions(after);
    EXPECT_FALSE(after.count(YXDiagramObjectAction::Rename));
    EXPECT_FALSE(after.count(YXDiagramObjectAction::DeleteFromDiagramAndModel));
    EXPECT_FALSE(after.count(YXDiagramObjectAction::DesignModelObject));
    // Taking the box off the diagram does not touch the model, so it stays possible; otherwise a
    // marked box could not be removed.
    EXPECT_TRUE(after.count(YXDiagramObjectAction::DeleteFromDiagram));
    EXPECT_FALSE(box.isRenamable());
    EXPECT_FALSE(box.isModelObjectValid());
    EXPECT_EQ(box.obtainContainedObjectCompatibleState(), BH::JsonForwardCompatible::Unknown);
    std::set<YXDiagramObject*> related;
    box.obtainRelatedModelObject(related);
    // A marked box does not even name itself as related.
    EXPECT_TRUE(related.empty());

    RJHintInfo hint;
    ASSERT_TRUE(box.customShowHintInfo(hint));
    // One row with an empty label, so the hint shows the sentence alone.
    ASSERT_EQ(hint.rows.size(), 1u);
    EXPECT_EQ(hint.rows[0].first, "");
    EXPECT_EQ(hint.rows[0].second, "This model object is not supported in current version.");
}

TEST(ModelBoxLoadTest, MarkerSitsLeftOfTheTitleAndTriggersTheHint)
{
    YXTestTextMetrics metrics;
    Box box;
    box.setRect(RJRect(0, 0, 40, 40));
    box.setName("abcd");
    box.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    YXDiagramObjectLoadInfo info;
    ASSERT_TRUE(box.onLoadCompleted(&info));
    // The marker is created by onLoadCompleted, so layout() has to come after it to give it a
    // place.
    box.layout();
    const RJRect title = box.getNameRect();
    ASSERT_NE(box.getUnknownObject(), nullptr);
    // The marker is a square with the title's height as its side. The four characters are 28 wide,
    // so the title starts at (40 - 28) / 2 = 6 and the marker at 6 - 14 = -8.
    EXPECT_EQ(box.getUnknownObject()->getRect(),
              RJRect(title.x - title.height, title.y, title.height, title.height));
    EXPECT_TRUE(box.shouldTriggerShowHint(RJEvent(RJEventTypeMouseMoved, RJPoint(title.x - 2, title.y + 2))));
    // The middle of the box is no trigger; the pointer has to be on the marker.
    EXPECT_FALSE(box.shouldTriggerShowHint(RJEvent(RJEventTypeMouseMoved, RJPoint(20, 20))));
}

TEST(ModelBoxLoadTest, MarkerSurvivesAWholeObjectSnapshot)
{
    Box box;
    box.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    YXDiagramObjectLoadInfo info;
    ASSERT_TRUE(box.onLoadCompleted(&info));
    YXUnknownObject* marker = box.getUnknownObject();
    const std::string snapshot = box.obtainJsonString();

    // Changed after the snapshot, so that the return to Auto proves the snapshot was really
    // applied.
    box.m_displayMode = Mode::Compact;
    ASSERT_TRUE(box.loadJsonString(snapshot, nullptr));
    EXPECT_EQ(box.getDisplayMode(), Mode::Auto);
    // The same marker object must still be there. A count of one child shows that the reload
    // neither removed it nor added a second.
    EXPECT_EQ(box.getUnknownObject(), marker);
    EXPECT_EQ(box.getChildrenCount(), 1u);
    EXPECT_FALSE(box.isRenamable());

    // A box made from the same text (a paste) gets no copy of the marker: its binding decides.
    Box pasted;
    ASSERT_TRUE(pasted.loadJsonString(snapshot, nullptr));
    EXPECT_EQ(pasted.getChildrenCount(), 0u);
    EXPECT_FALSE(pasted.withUnknownModelObject());
}

TEST_F(ModelBoxTest, ExpandRequestFlashesTheBlockersFor800Ms)
{
    Box* box = addBox();
    // The right button is refused at once, without a flash, since nothing is blocking the box.
    EXPECT_FALSE(box->requestExpand(RJEvent(RJEventTypeLeftMouseUp, RJPoint(), RJEventKeyRightMouse)));
    EXPECT_TRUE(box->requestExpand(RJEvent(RJEventTypeLeftMouseUp, RJPoint(), RJEventKeyLeftMouse)));
    EXPECT_FALSE(box->isExpandFlashRunning());

    box->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    // The same left click that was accepted above now fails because of the lock, and the box
    // points to the reason by highlighting it.
    EXPECT_FALSE(box->requestExpand(RJEvent(RJEventTypeLeftMouseUp, RJPoint(), RJEventKeyLeftMouse)));
    EXPECT_TRUE(box->isLockHighlightShown());
    EXPECT_TRUE(box->isExpandFlashRunning());
    // Time is moved on by hand, so the limit can be checked exactly: still shown at 799, gone at
    // 799 + 1 = 800.
    rjAdvanceTime(799);
    EXPECT_TRUE(box->isLockHighlightShown());
    rjAdvanceTime(1);
    EXPECT_FALSE(box->isLockHighlightShown());
    EXPECT_FALSE(box->isExpandFlashRunning());
}

TEST_F(ModelBoxTest, TitleClickEditsWithTheSchemaPrefixAndDoubleClickDesigns)
{
    m_model->editWithSchemaName = true;
    Box* box = addBox(RJRect(100, 100, 40, 40));
    ASSERT_TRUE(box->isCompact());
    std::string text;
    YXShowInplaceEditInfo shown;
    RJRect shownRect;
    int shows = 0;
    // The text is copied into a string during the call, and the checks below read that copy and
    // not the text field of the saved record. The captured locals must live until the last click.
    box->obtainOwnCallbacks().m_showInplaceEditCallback =
        [&](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect& rect)
    {
        ++shows;
        shown = info;
        text = info.text;
        shownRect = rect;
    };
    box->m_editWithSchemaNameCallback = [] { return true; };
    const RJRect title = box->getNameRect();
    RJEvent click(RJEventTypeLeftMouseUp, RJPoint(title.x + 1, title.y + 1), RJEventKeyLeftMouse);

    // The lock is tried first, with the same click that succeeds later, so the lock alone accounts
    // for the refusal.
    box->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    box->onClick(click);
    EXPECT_EQ(shows, 0);
    box->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
    // This point is in the body of the box. In compact display the title is below the box, so a
    // click on the body must not open the editor.
    box->onClick(RJEvent(RJEventTypeLeftMouseUp, RJPoint(20, 20), RJEventKeyLeftMouse));
    EXPECT_EQ(shows, 0);
    box->onClick(click);
    ASSERT_EQ(shows, 1);
    EXPECT_EQ(text, "sales.orders");
    // The prefix is "sales." with its dot, which is 6 characters and leaves "orders" as the part
    // after it.
    EXPECT_EQ(shown.prefixLength, 6);
    EXPECT_EQ(shown.textSetting, 1);
    EXPECT_EQ(shown.fontSize, 14);
    EXPECT_EQ(shown.backgroundColor, RJColor(255, 255, 255, 1.0));
    EXPECT_FALSE(shown.isMultiLine);
    // 12 characters are 84 wide, capped at twice the content width and centred on the box.
    EXPECT_EQ(shownRect, RJRect(-20, title.y, 80, title.height));

    box->onDoubleClick(click);
    // The single clicks before this left the list empty, so the one entry comes from the double
    // click.
    EXPECT_EQ(delegate()->m_designedHandles, std::vector<void*>{m_model});
}

TEST_F(ModelBoxTest, CopyIsTheHostsTextAndTheIdentifierTheHostsWhileBound)
{
    delegate()->m_copyText = "CREATE TABLE orders";
    Box* box = addBox();
    EXPECT_TRUE(box->forceCopyAsText());
    EXPECT_EQ(box->obtainCopyText(), "CREATE TABLE orders");
    EXPECT_EQ(box->modelObjectObtainUUID(), m_model->uuid);

    // This box has neither a handle nor any functions, so it has no host text to give, and the
    // identifier falls back to the stored reference.
    Box unbound;
    unbound.m_refUUID = "kept";
    EXPECT_EQ(unbound.obtainCopyText(), "");
    EXPECT_EQ(unbound.modelObjectObtainUUID(), "kept");
}

// The input hooks of the three kinds: each answers false and sets `forward` to whether the box keeps the
// event. A view and a table answer all fourteen hooks (a table keeps events only outside an ER view); a
// function box answers the press, move, release, enter and leave hooks and leaves `forward` alone in the
// others. A bare model box answers none.
TEST_F(ModelBoxTest, InputHooksSetTheForwardFlagAsEachKindKeepsEvents)
{
    using Hook = bool (RJObject::*)(RJEvent, bool&);
    struct NamedHook
    {
        const char* name;
        Hook hook;
        bool pointerHook; // press, move, release, enter or leave
    };
    const NamedHook hooks[] = {
        {"mouse down", &RJObject::customMouseDown, true},
        {"mouse move", &RJObject::customMouseMove, true},
        {"mouse up", &RJObject::customMouseUp, true},
        {"mouse enter", &RJObject::customMouseEnter, true},
        {"mouse leave", &RJObject::customMouseLeave, true},
        {"wheel", &RJObject::customMouseWheel, false},
        {"double click", &RJObject::customMouseDoubleClick, false},
        {"dragging", &RJObject::customMouseDragging, false},
        {"drop", &RJObject::customMouseDrop, false},
        {"drag enter", &RJObject::customMouseDragEnter, false},
        {"drag over", &RJObject::customMouseDragOver, false},
        {"drag leave", &RJObject::customMouseDragLeave, false},
        {"key down", &RJObject::customKeyDown, false},
        {"key up", &RJObject::customKeyUp, false},
    };
    enum class Answers
    {
        None,
        PointerHooks,
        All
    };

    // The two controls differ only in their use case, 0 against 34, which is what a table looks at
    // to tell an ER view from the canvas.
    RJControl canvas(m_host.m_workspace.get());
    canvas.setUseCases({0});
    RJControl erView(m_host.m_workspace.get());
    erView.setUseCases({34});
    YXDiagramObject* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model);
    YXDiagramObject* view =
        yxTestAddModelBox<YXDiagramView>(m_diagram, m_provider.addView("sales", "recent"));
    YXDiagramObject* function =
        yxTestAddModelBox<YXDiagramFunction>(m_diagram, m_provider.addFunction("sales", "total", 1));
    // The bare box has no hooks of its own kind and shows what the base does with an event.
    YXDiagramObject* bare = addBox();

    struct Row
    {
        const char* label;
        YXDiagramObject* box;
        RJControl* control;
        Answers answers;
        bool keepsWhenSelected;
    };
    // The last column matters only where a hook answers, so its value for the bare box has no
    // effect. A missing control counts as not being an ER view.
    const Row rows[] = {
        {"table on the canvas", table, &canvas, Answers::All, true},
        {"table in an ER view", table, &erView, Answers::All, false},
        {"table without a control", table, nullptr, Answers::All, true},
        {"view on the canvas", view, &canvas, Answers::All, true},
        {"view in an ER view", view, &erView, Answers::All, true},
        {"function on the canvas", function, &canvas, Answers::PointerHooks, true},
        {"function in an ER view", function, &erView, Answers::PointerHooks, true},
        {"bare model box", bare, &canvas, Answers::None, true},
    };
    // Runs 8 rows x 14 hooks x 2 x 2 = 448 combinations. Both starting values of the flag are
    // needed: from false alone, a hook that writes false would look the same as one that leaves
    // the flag untouched.
    for (const Row& row : rows)
        for (const NamedHook& hook : hooks)
            for (const bool selected : {true, false})
                for (const bool forwardBefore : {true, false})
                {
                    SCOPED_TRACE(std::string(row.label) + ", " + hook.name + (selected ? ", selected" : "") +
                                 (forwardBefore ? ", forward on entry" : ""));
                    // Set again for each combination, because the boxes are shared between the
                    // rows and keep their selection.
                    row.box->setSelected(selected);
                    RJEvent event(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse);
                    event.setControl(row.control);
                    const bool answers = row.answers == Answers::All ||
                                         (row.answers == Answers::PointerHooks && hook.pointerHook);
                    bool forward = forwardBefore;
                    // The pointer names a member of RJObject, and the call reaches the version of
                    // the box's own kind. The result is false in each case, so the flag is the
                    // only thing that tells the kinds apart.
                    EXPECT_FALSE(std::invoke(hook.hook, *row.box, event, forward));
                    // A hook that answers writes true for a selected box that keeps events and
                    // false otherwise; one that does not answer must leave the starting value.
                    EXPECT_EQ(forward, answers ? selected && row.keepsWhenSelected : forwardBefore);
                }
}

// A click opens the name editor of a view or function box only within the title area its notation gives
// it: the title bar (inside the one-unit border except in Classic), the whole inner box in Simple. A
// locked box opens nothing.
TEST_F(ModelBoxTest, TitleClickOpensTheNameEditorWithinEachKindsTitleArea)
{
    enum class Where
    {
        TitleBar,       // inside the title bar, clear of the border
        BorderCorner,   // the content's top-left point, on the border
        BelowTitleBar,  // in the body, below the title bar
    };
    enum class Kind
    {
        View,
        Function
    };
    struct Row
    {
        const char* label;
        Kind kind;
        Notation notation;
        Where where;
        bool opens;
    };
    const Row rows[] = {
        {"view, Default, title bar", Kind::View, Notation::Default, Where::TitleBar, true},
        {"view, Default, border", Kind::View, Notation::Default, Where::BorderCorner, false},
        {"view, Default, below", Kind::View, Notation::Default, Where::BelowTitleBar, false},
        {"view, Classic, border", Kind::View, Notation::Classic, Where::BorderCorner, true},
        {"view, Classic, below", Kind::View, Notation::Classic, Where::BelowTitleBar, false},
        {"view, IDEF1X, border", Kind::View, Notation::IDEF1X, Where::BorderCorner, false},
        {"view, IDEF1X, title bar", Kind::View, Notation::IDEF1X, Where::TitleBar, true},
        {"view, Simple, below", Kind::View, Notation::Simple, Where::BelowTitleBar, true},
        {"view, Simple, border", Kind::View, Notation::Simple, Where::BorderCorner, false},
        {"function, Default, title bar", Kind::Function, Notation::Default, Where::TitleBar, true},
        {"function, Default, border", Kind::Function, Notation::Default, Where::BorderCorner, false},
        {"function, Default, below", Kind::Function, Notation::Default, Where::BelowTitleBar, false},
        {"function, Classic, border", Kind::Function, Notation::Classic, Where::BorderCorner, true},
        {"function, Classic, below", Kind::Function, Notation::Classic, Where::BelowTitleBar, false},
        {"function, Simple, below", Kind::Function, Notation::Simple, Where::BelowTitleBar, true},
        {"function, Simple, border", Kind::Function, Notation::Simple, Where::BorderCorner, false},
    };
    YXTestModelObject* viewModel = m_provider.addView("sales", "recent");
    YXTestModelObject* functionModel = m_provider.addFunction("sales", "total", 1);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The notation belongs to the diagram's setting, so it is set before the box is made and
        // laid out.
        m_diagram->obtainDiagramSetting()->m_notation = row.notation;
        YXDiagramModelObject* box = nullptr;
        int titleBarHeight = 0;
        if (row.kind == Kind::View)
        {
            auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, viewModel);
            // The height is read from the concrete type, before the box is stored under the base
            // type that the rest of the loop uses.
            titleBarHeight = view->getTitleBarHeight();
            box = view;
        }
        else
        {
            auto* function = yxTestAddModelBox<YXDiagramFunction>(m_diagram, functionModel);
            titleBarHeight = function->getTitleBarHeight();
            box = function;
        }
        // A compact box has its title below it, where none of the three points would be.
        ASSERT_FALSE(box->isCompact());
        // The first point is 2 below the content's top, so the bar must be higher than that for
        // the point to be inside it.
        ASSERT_GT(titleBarHeight, 4);
        std::vector<std::string> texts;
        // Collects the offered text at each call, so the list shows both whether the editor was
        // opened and how often.
        box->obtainOwnCallbacks().m_showInplaceEditCallback =
            [&](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect&)
        { texts.emplace_back(info.text); };
        const RJRect content = box->getContentRect();
        // Half the width and 2 down is inside the bar and clear of the one-unit border. The corner
        // point is on the border itself, and the body point is 4 below the bar's end.
        RJPoint point(content.x + content.width / 2, content.y + 2);
        if (row.where == Where::BorderCorner)
            point = RJPoint(content.x, content.y);
        else if (row.where == Where::BelowTitleBar)
            point = RJPoint(content.x + content.width / 2, content.y + titleBarHeight + 4);
        const RJEvent click(RJEventTypeLeftMouseUp, point, RJEventKeyLeftMouse);

        box->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
        // The click goes straight to this box, so boxes made for earlier rows cannot take it.
        box->onClick(click);
        EXPECT_TRUE(texts.empty()) << "locked";
        box->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
        box->onClick(click);
        // The list was empty after the locked click, so an entry here comes from the second one.
        // The editor is given the plain name, without a schema.
        EXPECT_EQ(texts, row.opens ? std::vector<std::string>{box->getName()} : std::vector<std::string>{});
    }
}

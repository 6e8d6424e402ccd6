/*
 * Puts one table row at a time through text building, layout, input events and painting, and
 * compares what it yields with tables of literal cases. A host field is filled in first, then
 * makeRow turns it into a laid-out row under the notation and flags held in the shared m_setting.
 * Both must therefore be set before the row is made. Event tests feed the row's responders by hand
 * and watch callbacks that write into local variables, while rjAdvanceTime moves the clock for
 * delayed clicks. The paint test draws into a recorder and counts the operations.
 */
#include "yx_test_data_provider.h"
#include "yx_test_text_metrics.h"

#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_timer.h>

#include <libyx/model/yx_diagram_table_field.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Notation = YXDiagramNotation;

// A row of a test table, bound to one host field and laid out in a 300 x 20 rectangle. With the exact
// metrics a character of the rows' font (14 - 2) is 6 wide.
class FieldRowTest : public ::testing::Test
{
protected:
    // No test names this member; living as long as the fixture, it keeps the character widths
    // exact while rows are laid out.
    YXTestTextMetrics m_metrics;
    // Must stay declared before m_table, because members are initialised in declaration order and
    // m_table's initialiser calls addTable on it.
    YXTestDataProvider m_provider;
    YXTestModelObject* m_table = m_provider.addTable("dbo", "orders");
    // Rows keep a plain pointer to this object, so it has to outlive them. The tests hold their
    // rows in local variables, which are gone before the fixture is.
    YXDiagramSetting m_setting;

    // Brings a row to the state a test can measure: setting, field record, colours, rectangle,
    // then layout. Layout comes last because it works from what the earlier steps stored, so a
    // field changed after this call is not reflected in the returned row.
    std::unique_ptr<YXDiagramTableField> makeRow(YXTestField* field, bool highlightable = true,
                                                 RJRect rect = RJRect(0, 0, 300, 20))
    {
        auto row = std::make_unique<YXDiagramTableField>();
        // The notation and the show flags come from here, so the pointer has to be in place before
        // texts and rectangles are worked out.
        row->m_diagramSettings = &m_setting;
        row->setHighlightable(highlightable);
        row->refreshInfo(&m_provider, field);
        row->applyTheme(YXTheme::Light);
        row->setRect(rect);
        row->layout();
        return row;
    }
};

// The default point lies inside the 300 x 20 row, so events made without a point hit it. Keys is a
// bit set that can combine a mouse button with a modifier. RJEvent takes the point before the
// keys, the reverse of this helper.
RJEvent mouse(RJEventType type, unsigned keys, RJPoint point = RJPoint(30, 10))
{
    return RJEvent(type, point, keys);
}
} // namespace

// Name, description and underline depend on the notation together with the field's flags. The
// description is built in a fixed order: type, then [] for an array, then NOT NULL or REQUIRED;
// IDEF1X puts its bracketed marks there instead.
TEST_F(FieldRowTest, TextsFollowTheNotation)
{
    struct Row
    {
        const char* label;
        Notation notation;
        // When false the row ignores its notation and takes the default text rules: a UML key
        // loses its underline and a crow's foot key its "* " prefix.
        bool highlightable;
        // NOT NULL needs this setting as well as a field that isn't nullable. IDEF1X and the
        // crow's foot cases show no such words even with it on.
        bool notNullSetting;
        // May be empty. The default notation then drops the colon too, while UML keeps ": ".
        std::string type;
        bool primaryKey;
        bool nullable;
        bool array;
        bool foreignKey;
        // Changes the wording from NOT NULL to REQUIRED for the same not nullable state.
        bool collection;
        // Zero-based key indexes, printed one higher: {0, 2} gives (AK1) and (AK3), in that order.
        std::vector<int> alternateKeys;
        const char* name;
        const char* description;
        bool underlined;
    };
    // Worked case for IDEF1X: nullable and no primary key gives " (O)", the foreign key adds "
    // (FK)", and indexes 0 and 2 add " (AK1) (AK3)". A nullable primary key gets no (O), so its
    // description is empty.
    const Row rows[] = {
        {"default: type after a colon", Notation::Default, true, false, "int", true, true, false, false, false, {},
         "id", ": int", false},
        {"default: empty type shows nothing", Notation::Default, true, false, "", false, true, false, false, false,
         {}, "id", "", false},
        {"default: array, then not null", Notation::Default, true, true, "int", false, false, true, false, false,
         {}, "id", ": int[] NOT NULL", false},
        {"default: not null only with the setting", Notation::Default, true, false, "int", false, false, false,
         false, false, {}, "id", ": int", false},
        {"default: a collection's field is required", Notation::Default, true, true, "", false, false, true,
         false, true, {}, "id", "[] REQUIRED", false},
        {"classic: as default", Notation::Classic, true, true, "int", false, false, false, false, false, {}, "id",
         ": int NOT NULL", false},
        {"UML: colon even without a type", Notation::UML, true, true, "", false, false, false, false, false, {},
         "id", ": ", false},
        {"UML: key underlined", Notation::UML, true, false, "int", true, false, false, false, false, {}, "id",
         ": int", true},
        {"IDEF1X: nullable key has no (O)", Notation::IDEF1X, true, true, "int", true, true, false, false, false,
         {}, "id", "", false},
        {"IDEF1X: optional, foreign key, alternate keys", Notation::IDEF1X, true, true, "int", false, true, false,
         true, false, {0, 2}, "id", " (O) (FK) (AK1) (AK3)", false},
        {"IDEF1X: array, never not null", Notation::IDEF1X, true, true, "int", false, false, true, false, false,
         {}, "id", "[]", false},
        {"simple: no type", Notation::Simple, true, true, "int", true, false, false, false, false, {}, "id", "",
         false},
        {"crow's foot: key prefix", Notation::CrowsFoot, true, true, "int", true, false, false, false, false, {},
         "* id", "", false},
        {"crow's foot: other fields two spaces", Notation::CrowsFoot, true, true, "int", false, false, true, false,
         false, {}, "  id", "[]", false},
        {"highlight disabled: default rules in UML", Notation::UML, false, false, "int", true, false, false, false,
         false, {}, "id", ": int", false},
        {"highlight disabled: default rules in crow's foot", Notation::CrowsFoot, false, false, "", true, false,
         false, false, false, {}, "id", "", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_setting.m_notation = row.notation;
        m_setting.m_showTableFieldNotNull = row.notNullSetting;
        // Every pass adds another field called "id" to the same table. That does no harm, since
        // the row is bound to the returned field and not looked up by name. The flags below have
        // to be written before makeRow reads them.
        YXTestField* field = m_provider.addField(m_table, "id", row.type, row.primaryKey);
        field->nullable = row.nullable;
        field->array = row.array;
        field->foreignKey = row.foreignKey;
        field->collection = row.collection;
        field->alternateKeys = row.alternateKeys;
        auto fieldRow = makeRow(field, row.highlightable);
        EXPECT_EQ(fieldRow->getName(), row.name);
        EXPECT_EQ(fieldRow->getDescription(), row.description);
        EXPECT_EQ(fieldRow->isNameUnderlined(), row.underlined);
    }
}

// Fixes which questions refreshInfo asks the provider and in which order, then checks that the
// answers land in the row's info.
TEST_F(FieldRowTest, RecordIsReadInItsOrder)
{
    YXTestField* field = m_provider.addField(m_table, "id", "int", true);
    field->comment = "the key";
    field->linkName = "ID";
    field->alternateKeys = {1};
    // Drops whatever was logged during the setup, so the list compared below belongs to
    // refreshInfo alone.
    m_provider.m_calls.clear();
    YXDiagramTableField row;
    // Called on a bare row with no setting, theme or rectangle given: reading the record must not
    // depend on them.
    row.refreshInfo(&m_provider, field);
    const std::vector<std::string> order = {
        "obtainModelObjectName", "obtainFieldLinkName",     "obtainFieldTypeText",
        "obtainFieldComment",    "isFieldNullable",         "isFieldArray",
        "obtainFieldPrimaryKeyPosition", "obtainFieldAlternateKeys", "isFieldForeignKey",
        "isCollectionModelObject", "isFieldStructured",     "obtainFieldDepth",
        "obtainFieldContainer",  "obtainFieldContainerIndex"};
    // Comparing whole vectors catches a call that is missing, added, repeated or moved. A new
    // provider call in refreshInfo needs its place in this list.
    EXPECT_EQ(m_provider.m_calls, order);
    const YXDiagramTableFieldInfo& info = row.getFieldInfo();
    EXPECT_EQ(info.linkName, "ID");
    EXPECT_EQ(info.comment, "the key");
    // Key positions count from zero, so the table's only key column is at 0.
    EXPECT_EQ(info.primaryKeyPosition, 0);
    EXPECT_EQ(info.alternateKeys, std::vector<int>{1});
    EXPECT_EQ(info.container, nullptr);
    // A top-level field has no container, and -1 stands for its missing index. The two values go
    // together.
    EXPECT_EQ(info.containerIndex, -1);
    EXPECT_EQ(row.getModelField(), field);
}

// Rectangles run from left to right: margin of 6, icon, name, description, with the comment set
// against the right edge. Nesting shifts the texts and the notation decides on the icon.
TEST_F(FieldRowTest, GeometryOfIconNameDescriptionCommentAndIndent)
{
    m_setting.m_showTableFieldComments = true;
    YXTestField* parent = m_provider.addField(m_table, "address", "struct");
    YXTestField* street = m_provider.addSubfield(parent, "street", "text");
    // Sits two levels down, address then street then this one. Its name, type and comment equal
    // those of the plain field, so differences between their rectangles come from depth alone.
    YXTestField* number = m_provider.addSubfield(street, "id", "int");
    YXTestField* plain = m_provider.addField(m_table, "id", "int");
    number->comment = "a comment";
    plain->comment = "a comment";

    struct Row
    {
        const char* label;
        Notation notation;
        YXTestField* field;
        RJRect rect;
        RJRect icon;
        RJRect name;
        RJRect description;
        RJRect comment;
        // Where the bare name starts: 6 + 20 for the icon, plus 20 a level, so 26 at the top and
        // 66 at depth 2. In crow's foot it is 6 + 12 for the prefix, 18.
        int leftPadding;
        // Name, description and uncut comment plus twice the left padding: 12 + 30 + 54 + 52 = 148
        // in the default case. The 120 wide row gets the same figure, because the fit width asks
        // what the texts need and not what the row has.
        int fitWidth;
    };
    // The nine-character comment is 54 wide, so in a 300 wide row it starts at 300 - 6 - 54 = 240.
    // In the 120 wide row it may not run over the description, which ends at 68, and keeps 114 -
    // 68 = 46.
    const Row rows[] = {
        // Icon 20 x 20 after 6; "id" 12 wide; ": int" 30 wide; the comment ends 6 inside the right edge.
        {"default", Notation::Default, plain, {0, 0, 300, 20}, {6, 0, 20, 20}, {26, 0, 12, 20}, {38, 0, 30, 20},
         {240, 0, 54, 20}, 26, 12 + 30 + 54 + 2 * 26},
        {"comment cut to the room left", Notation::Default, plain, {0, 0, 120, 20}, {6, 0, 20, 20},
         {26, 0, 12, 20}, {38, 0, 30, 20}, {68, 0, 46, 20}, 26, 12 + 30 + 54 + 2 * 26},
        // Depth 2 moves name and description 40 to the right; the icon stays.
        {"nested two levels", Notation::Default, number, {0, 0, 300, 20}, {6, 0, 20, 20}, {66, 0, 12, 20},
         {78, 0, 30, 20}, {240, 0, 54, 20}, 66, 12 + 30 + 54 + 2 * 66},
        // No icon in crow's foot; "  id" carries a 12 wide prefix.
        {"crow's foot", Notation::CrowsFoot, plain, {0, 0, 300, 20}, {0, 0, 0, 0}, {6, 0, 24, 20}, {30, 0, 0, 20},
         {240, 0, 54, 20}, 18, 24 + 54 + 2 * 18},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_setting.m_notation = row.notation;
        auto fieldRow = makeRow(row.field, true, row.rect);
        EXPECT_EQ(fieldRow->getIconRect(), row.icon);
        EXPECT_EQ(fieldRow->getNameRect(), row.name);
        EXPECT_EQ(fieldRow->getDescriptionRect(), row.description);
        EXPECT_EQ(fieldRow->getCommentRect(), row.comment);
        EXPECT_EQ(fieldRow->obtainNameLeftPadding(), row.leftPadding);
        EXPECT_EQ(fieldRow->obtainFitSize(), RJSize(row.fitWidth, 20));
    }
}

// A field's comment takes no room unless the setting is on, and a very long one may not stretch
// the table without bound.
TEST_F(FieldRowTest, CommentNeedsTheSettingAndCountsAtMost400ForTheFitWidth)
{
    YXTestField* field = m_provider.addField(m_table, "id", "int");
    field->comment = std::string(100, 'c'); // 600 wide
    auto hidden = makeRow(field);
    // Without the setting the comment rectangle is empty at the origin and the fit width is 12 +
    // 30 + 52 = 94.
    EXPECT_EQ(hidden->getCommentRect(), RJRect(0, 0, 0, 0));
    EXPECT_EQ(hidden->obtainFitSize().width, 12 + 30 + 2 * 26);

    m_setting.m_showTableFieldComments = true;
    // A new row is made because the first one was laid out with comments off. The 600 wide comment
    // counts as 400, giving 494.
    auto shown = makeRow(field);
    EXPECT_EQ(shown->obtainFitSize().width, 12 + 30 + 400 + 2 * 26);
}

// One row is switched from light to dark, so applyTheme has to replace each checked colour of the
// previous theme.
TEST_F(FieldRowTest, ThemeColours)
{
    YXDiagramTableField row;
    struct Row
    {
        YXTheme theme;
        RJColor background;
        RJColor text;
        RJColor highlight;
    };
    const Row rows[] = {
        {YXTheme::Light, {255, 255, 255, 1.0}, {0, 0, 0, 1.0}, {194, 220, 250, 1.0}},
        {YXTheme::Dark, {40, 40, 40, 1.0}, {200, 200, 200, 1.0}, {19, 115, 226, 1.0}},
    };
    for (const Row& expected : rows)
    {
        SCOPED_TRACE(static_cast<int>(expected.theme));
        row.applyTheme(expected.theme);
        EXPECT_EQ(row.getBackgroundColor(), expected.background);
        EXPECT_EQ(row.getTextColor(), expected.text);
        EXPECT_EQ(row.getFieldHighlightColor(), expected.highlight);
        // Printing uses the light theme's text colour.
        EXPECT_EQ(row.obtainNameTextProperty(true).textColor, RJColor(0, 0, 0, 1.0));
        // The description's grey is the same in both themes, unlike the name's colour on screen.
        EXPECT_EQ(row.obtainDescriptionTextProperty().textColor, RJColor(153, 153, 153, 1.0));
    }
}

// Follows one row through hover, a single click and a double click. The click is held back for 200
// ms so that a double click can still take its place.
TEST_F(FieldRowTest, HoverHighlightsAndAClickEditsTheBareName200MsLater)
{
    m_setting.m_notation = Notation::CrowsFoot;
    YXTestField* field = m_provider.addField(m_table, "id", "int", true);
    auto row = makeRow(field);
    std::string text;
    RJRect rect;
    int shows = 0;
    auto callbacks = std::make_shared<YXDiagramTableFieldCallbacks>();
    callbacks->m_canClickCallback = [](YXDiagramTableField*) { return true; };
    // The locals are captured by reference and filled when the timer fires, so they must still be
    // in scope while the clock is advanced. The copied plain pointer lets the callback check that
    // it is asked about this very row.
    callbacks->m_showInplaceEditCallback =
        [&, self = row.get()](YXDiagramTableField* asked, YXShowInplaceEditInfo& info, RJControl*, const RJRect& at)
    {
        ++shows;
        EXPECT_EQ(asked, self);
        text = info.text;
        rect = at;
        EXPECT_TRUE(info.secondFlag);
        // The row font, the model font 14 less 2, so the editor's text has the size of the name it
        // covers.
        EXPECT_EQ(info.fontSize, 12);
    };
    row->m_callbacks = callbacks;

    EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeMouseEnter, mouse(RJEventTypeMouseMoved, 0)));
    EXPECT_TRUE(row->getHighlighted());
    EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeMouseLeave, mouse(RJEventTypeMouseMoved, 0)));
    EXPECT_FALSE(row->getHighlighted());

    // Press and release together make the click. Neither of them shows the editor at once; they
    // leave it pending.
    EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeMouseDown,
                                        mouse(RJEventTypeLeftMouseDown, RJEventKeyLeftMouse)));
    EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeMouseUp,
                                        mouse(RJEventTypeLeftMouseUp, RJEventKeyLeftMouse)));
    // Tests both sides of the limit: nothing at 199 ms, the editor at exactly 200.
    rjAdvanceTime(199);
    EXPECT_EQ(shows, 0);
    rjAdvanceTime(1);
    // Stops the test here on failure, since text and rect hold nothing useful unless the callback
    // ran once.
    ASSERT_EQ(shows, 1);
    // The editor starts after the "* " prefix and runs to the row's right edge.
    EXPECT_EQ(text, "id");
    EXPECT_EQ(rect, RJRect(6 + 12, 0, 300 - 18, 20));

    // A double click inside the 200 ms drops the pending click.
    row->callEventResponder(RJEventResponderTypeMouseDown, mouse(RJEventTypeLeftMouseDown, RJEventKeyLeftMouse));
    row->callEventResponder(RJEventResponderTypeMouseUp, mouse(RJEventTypeLeftMouseUp, RJEventKeyLeftMouse));
    EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeMouseDoubleClick,
                                        mouse(RJEventTypeDoubleClick, RJEventKeyLeftMouse)));
    // Twice the delay, so a click that had merely been put off by the second press would show up
    // as well. The count stays at the 1 from the earlier click.
    rjAdvanceTime(400);
    EXPECT_EQ(shows, 1);
}

// A row that can't be highlighted ignores hover and clicks for editing, even with callbacks that
// would allow them.
TEST_F(FieldRowTest, RowWithoutHighlightingNeverEdits)
{
    YXTestField* field = m_provider.addField(m_table, "id", "int");
    auto row = makeRow(field, false);
    int shows = 0;
    auto callbacks = std::make_shared<YXDiagramTableFieldCallbacks>();
    // Answers true as in the test before, so the refusal below comes from the highlightable flag
    // and not from this callback.
    callbacks->m_canClickCallback = [](YXDiagramTableField*) { return true; };
    callbacks->m_showInplaceEditCallback = [&shows](YXDiagramTableField*, YXShowInplaceEditInfo&, RJControl*,
                                                    const RJRect&) { ++shows; };
    row->m_callbacks = callbacks;
    row->callEventResponder(RJEventResponderTypeMouseEnter, mouse(RJEventTypeMouseMoved, 0));
    EXPECT_FALSE(row->getHighlighted());
    row->callEventResponder(RJEventResponderTypeMouseDown, mouse(RJEventTypeLeftMouseDown, RJEventKeyLeftMouse));
    row->callEventResponder(RJEventResponderTypeMouseUp, mouse(RJEventTypeLeftMouseUp, RJEventKeyLeftMouse));
    // Goes past the 200 ms click delay; a shorter wait would pass even with an edit still pending.
    rjAdvanceTime(300);
    EXPECT_EQ(shows, 0);
}

// Pressing with shift arms the drag, the next left-button move starts it and the release drops it.
// Escape ends it early, after which the row waits for the release before it acts normally again.
TEST_F(FieldRowTest, ShiftDragMovesTheRowAndEscapeCancelsIt)
{
    YXTestField* field = m_provider.addField(m_table, "id", "int");
    auto row = makeRow(field);
    // The callback reads this through a reference, so each case can change the answer without
    // installing new callbacks.
    bool canDrag = false;
    std::vector<std::string> calls;
    auto callbacks = std::make_shared<YXDiagramTableFieldCallbacks>();
    callbacks->m_canDragCallback = [&canDrag](YXDiagramTableField*) { return canDrag; };
    // Logs the x it is handed, so the expected "drag 40" also proves that the point of the event
    // is passed on.
    callbacks->m_draggingCallback = [&calls](YXDiagramTableField*, RJPoint point, RJControl*)
    { calls.push_back("drag " + std::to_string(point.x)); };
    callbacks->m_dropCallback = [&calls](YXDiagramTableField*, RJControl*) { calls.push_back("drop"); };
    callbacks->m_dragCancelledCallback = [&calls](YXDiagramTableField*, RJControl*) { calls.push_back("cancel"); };
    row->m_callbacks = callbacks;
    const unsigned shiftLeft = RJEventKeyLeftMouse | RJEventKeyShift;

    struct Row
    {
        const char* label;
        bool canDrag;
        unsigned downKeys;
        // Kept apart from the press keys because shift matters at the press alone: the first case
        // moves with just the left button and still drags.
        unsigned dragKeys;
        bool escape;
        std::vector<std::string> expected;
    };
    // Each case sends two moves, with Escape between them if asked for. Without Escape this gives
    // two drags and a drop. With it the first move is logged, Escape adds "cancel", and neither
    // the second move nor the release adds more. In the last case the drag is armed, but moves
    // with the right button never start it, so there is nothing to drop.
    const Row rows[] = {
        {"shift drag drops", true, shiftLeft, RJEventKeyLeftMouse, false, {"drag 40", "drag 40", "drop"}},
        {"escape cancels, the release drops nothing", true, shiftLeft, RJEventKeyLeftMouse, true,
         {"drag 40", "cancel"}},
        {"without shift no drag", true, RJEventKeyLeftMouse, RJEventKeyLeftMouse, false, {}},
        {"a row that may not be dragged", false, shiftLeft, RJEventKeyLeftMouse, false, {}},
        {"right button drags nothing", true, shiftLeft, RJEventKeyRightMouse, false, {}},
    };
    // The same row serves all cases, so a flag left over from one would spoil the next.
    for (const Row& test : rows)
    {
        SCOPED_TRACE(test.label);
        calls.clear();
        canDrag = test.canDrag;
        const bool downResult = row->callEventResponder(RJEventResponderTypeMouseDown,
                                                        mouse(RJEventTypeLeftMouseDown, test.downKeys));
        // The press returns false exactly when it arms a drag and true when it is treated as an
        // ordinary press.
        EXPECT_EQ(downResult, !row->isDragArmed());
        const RJEvent drag = mouse(RJEventTypeLeftMouseDragged, test.dragKeys, RJPoint(40, 10));
        row->callEventResponder(RJEventResponderTypeMouseDragging, drag);
        if (test.escape)
        {
            RJEvent escape(RJEventTypeKeyDown, RJPoint(), 0, RJKeyCodeEscape);
            EXPECT_FALSE(row->callEventResponder(RJEventResponderTypeKeyDown, escape));
            // Until the button is released every key is refused.
            EXPECT_FALSE(row->callEventResponder(RJEventResponderTypeKeyDown, escape));
        }
        // After Escape this move must stay silent although the button is still down.
        row->callEventResponder(RJEventResponderTypeMouseDragging, drag);
        row->callEventResponder(RJEventResponderTypeMouseUp, mouse(RJEventTypeLeftMouseUp, RJEventKeyLeftMouse));
        EXPECT_EQ(calls, test.expected);
        // The release has to clear armed, dragging and cancelled, whichever way the gesture ended.
        // A cancelled flag that stayed set would keep refusing keys.
        EXPECT_FALSE(row->isDragArmed());
        EXPECT_FALSE(row->isDragging());
        EXPECT_FALSE(row->isDragCancelled());
        // With no gesture under way the same key gets true again, so the refusal ended with the
        // release.
        EXPECT_TRUE(row->callEventResponder(RJEventResponderTypeKeyDown,
                                            RJEvent(RJEventTypeKeyDown, RJPoint(), 0, RJKeyCodeEscape)));
    }
}

// Recognises the pictograms by the drawing calls they leave: arcs for the key's ring, a rotation
// for the index diamonds, neither for a plain field or in UML.
TEST_F(FieldRowTest, PaintsKeyAndIndexPictogramsAndTheHoverBackground)
{
    YXTestField* key = m_provider.addField(m_table, "id", "int", true);
    YXTestField* indexed = m_provider.addField(m_table, "code", "int");
    indexed->alternateKeys = {0};
    YXTestField* plain = m_provider.addField(m_table, "name", "text");

    struct Row
    {
        const char* label;
        Notation notation;
        YXTestField* field;
        bool highlighted;
        // The ring takes two arcs, its outer circle and its hole.
        size_t arcs;
        size_t rotations;
        RJColor background;
    };
    const RJColor white(255, 255, 255, 1.0);
    const RJColor hover(194, 220, 250, 1.0);
    const Row rows[] = {
        {"key: ring with its hole, hovered", Notation::Default, key, true, 2, 0, hover},
        {"index: rotated diamonds", Notation::Classic, indexed, false, 0, 1, white},
        {"plain field: no pictogram", Notation::Default, plain, false, 0, 0, white},
        {"no pictograms in UML", Notation::UML, key, false, 0, 0, white},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_setting.m_notation = row.notation;
        auto fieldRow = makeRow(row.field);
        fieldRow->setHighlighted(row.highlighted);
        // The config is given plain pointers to the recorder and the control, so both must stay
        // alive until paint returns.
        RJPaintRecorder recorder;
        RJPaintConfig config;
        config.setRecorder(&recorder);
        RJControl control;
        control.setUseCases({0});
        config.setControl(&control);
        fieldRow->paint(&config, fieldRow->getBoundingRect());
        // Asserted because the next line dereferences the result.
        ASSERT_NE(recorder.find("fill"), nullptr);
        // The key's pictogram is filled too, yet the fill found here has to be the background, so
        // the painting order matters.
        EXPECT_EQ(recorder.find("fill")->color, row.background);
        EXPECT_EQ(recorder.count("addArc"), row.arcs);
        EXPECT_EQ(recorder.count("rotate"), row.rotations);
        if (row.arcs > 0)
        {
            const auto records = recorder.getRecords();
            // Under the even-odd rule the area inside both circles counts as outside, which leaves
            // the ring's hole open. Another fill rule could paint a full disc while the arc count
            // stayed right.
            const bool evenOddGradientFill = std::any_of(records.begin(), records.end(), [](const RJPaintRecord& r)
                                                         { return r.operation == "fill" && r.fillRule == 1 && r.gradient; });
            EXPECT_TRUE(evenOddGradientFill);
        }
        // One text for the name and one for the description. Comments are off here, so they add no
        // third.
        EXPECT_EQ(recorder.count("drawText"), 2u);
    }
}

// These answers come from a default row with no field, setting or layout, so they must not rely on
// any of them.
TEST(FieldRowJsonTest, TypeIdentifier)
{
    YXDiagramTableField row;
    EXPECT_EQ(row.customSerializeTypeID(), "YXDiagramTableField");
    // Moves stay with the row while a left press is passed on, so the answer depends on the
    // event's type.
    EXPECT_FALSE(row.shouldForwardEventToNeighbors(RJEvent(RJEventTypeMouseMoved, RJPoint())));
    EXPECT_TRUE(row.shouldForwardEventToNeighbors(RJEvent(RJEventTypeLeftMouseDown, RJPoint())));
}

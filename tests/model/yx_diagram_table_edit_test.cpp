// In-place editing of table names and fields against the test host: the field grammar, Tab sessions, new
// fields with their one undo step or their rollback, and the editor, drag and drop faults mended.

#include "yx_model_test_fixture.h"

#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
using Notation = YXDiagramNotation;
// The zero value of the action enum, which the tests pass to commit a typed text. Cancel is the
// other action they use.
const auto kApply = static_cast<YXInplaceEditUpdateTextActionType>(0);
// Heights in the table's own units. Box heights, editor rectangles and click points below are
// worked out from these two numbers, so they must agree with the table's layout.
constexpr int kTitleBar = 26;
constexpr int kRow = 16;

class TableEditTest : public YXModelHostTest
{
protected:
    // A table in standard display whose field area holds `rows` rows; every editor it opens is noted.
    YXDiagramTable* addTable(const std::vector<std::string>& fields, int rows = 8)
    {
        // The fields are appended to whatever the model already holds, so a test can put key or
        // nested fields in first. The type is "int" throughout, which is why a text without a
        // colon is later expected to send "int".
        for (const std::string& name : fields)
            m_provider.addField(m_model, name, "int");
        // The height is a border of 1 at top and bottom, the title bar and the rows: 8 rows give 2
        // + 26 + 128 = 156. With fewer rows than fields, some fields start out hidden.
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model,
                                                        RJRect(20, 20, 200, 2 + kTitleBar + rows * kRow));
        // A fixed Standard mode keeps small boxes, such as those with one row, from turning
        // compact. The layout must follow, because the mode is written straight to the member.
        table->m_displayMode = YXModelObjectDisplayMode::Standard;
        table->layout();
        // This stands in for the host's editor: no control is opened, and the tests supply the
        // typed text themselves through inplaceEditUpdateText.
        table->obtainOwnCallbacks().m_showInplaceEditCallback =
            [this](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect& rect)
        {
            m_editorTexts.emplace_back(info.text);
            m_editorRects.push_back(rect);
        };
        return table;
    }
    // The host's refresh after a model change.
    void refresh(YXDiagramTable* table)
    {
        // A field created by the host has no row in the table until this call, and the editor for
        // a new field opens during this refresh. Tests that change the model directly must call it
        // before they look at rows.
        table->modelObjectReplaced(&m_provider);
        table->layout();
    }

    // Both lists grow together, one entry for each opened editor, and are not cleared within a
    // test. Their size therefore counts openings, and back() is the latest one.
    std::vector<std::string> m_editorTexts;
    std::vector<RJRect> m_editorRects;
};
} // namespace

TEST_F(TableEditTest, FieldTextGrammar)
{
    struct Row
    {
        const char* label;
        const char* text;
        // Key membership before the edit. A text without a star keeps it, so "ident" on a key
        // field stays a key, while a star turns it on whatever it was.
        bool wasKey;
        const char* name;
        const char* type;
        bool key;
    };
    const Row rows[] = {
        {"star, name, colon and type", "*id: int", false, "id", " int", true},
        {"no star and no colon keeps key and type", "ident", true, "ident", "varchar", true},
        {"colon without star keeps the membership", "code:text", false, "code", "text", false},
        {"spaces around the colon stay", " a : b ", false, " a ", " b ", false},
        {"only the first colon splits", "t:map:int", false, "t", "map:int", false},
        {"a star alone", "*", false, "", "varchar", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // "varchar" plays the field's current type and comes back when the text has no colon. With
        // a colon, the part after it is taken as typed: "*id: int" gives the name "id" and the
        // type " int" with its space.
        const YXDiagramTable::ParsedFieldText parsed =
            YXDiagramTable::parseFieldText(row.text, "varchar", row.wasKey);
        EXPECT_EQ(parsed.name, row.name);
        EXPECT_EQ(parsed.typeText, row.type);
        EXPECT_EQ(parsed.primaryKey, row.key);
    }
}

TEST_F(TableEditTest, NameEditorRenamesThroughTheHostWithTheTextAsTyped)
{
    YXDiagramTable* table = addTable({"id"});
    table->initEdit(nullptr);
    ASSERT_EQ(m_editorTexts, std::vector<std::string>{"orders"});
    // The rectangle is relative to the table, not the diagram. An editor 14 high centred in the
    // title bar of 26 leaves (26 - 14) / 2 = 6 above it, plus the border of 1. The width is 200
    // less both borders.
    EXPECT_EQ(m_editorRects[0], RJRect(1, 1 + 6, 198, 14));

    // The outer spaces must survive: whitespace matters when deciding whether a name is blank, but
    // an accepted name is passed on untrimmed.
    table->inplaceEditUpdateText("  invoices ", kApply, true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    EXPECT_EQ(delegate()->m_renames[0].name, "  invoices ");

    for (const char* text : {"", "   "})
    {
        table->initEdit(nullptr);
        table->inplaceEditUpdateText(text, kApply, true);
    }
    table->initEdit(nullptr);
    table->inplaceEditUpdateText("other", YXInplaceEditUpdateTextActionType::Cancel, true);
    EXPECT_EQ(delegate()->m_renames.size(), 1u) << "blank texts and a cancel change nothing";
    // The rename is handed to the delegate, and the table records no undo step of its own for it.
    EXPECT_TRUE(delegate()->m_steps.empty());
}

TEST_F(TableEditTest, TabSessionSendsOneUpdatePerChangedFieldAndNoStepOfItsOwn)
{
    YXDiagramTable* table = addTable({"id", "customer", "total"});
    table->initEdit(nullptr);
    // Tab moves from the name to the first field, then row by row. Each text is committed before
    // the next Tab, so it belongs to the field being left.
    table->inplaceEditNavigateNext();
    table->inplaceEditUpdateText("ident", kApply, true);
    table->inplaceEditNavigateNext();
    // The same text as the field already has. It must not produce an update, or merely tabbing
    // through a table would change the model.
    table->inplaceEditUpdateText("customer", kApply, true);
    table->inplaceEditNavigateNext();
    // The star and the colon change two things at once: the field becomes a key and its type goes
    // from "int" to "decimal", while the name stays.
    table->inplaceEditUpdateText("*total:decimal", kApply, true);

    EXPECT_EQ(m_editorTexts, (std::vector<std::string>{"orders", "id", "customer", "total"}));
    const std::vector<YXTestFieldUpdate>& updates = delegate()->m_fieldUpdates;
    ASSERT_EQ(updates.size(), 2u) << "the unchanged field is not sent";
    EXPECT_EQ(updates[0].field, m_model->fields[0]);
    EXPECT_EQ(updates[0].name, "ident");
    EXPECT_EQ(updates[0].typeText, "int");
    EXPECT_FALSE(updates[0].primaryKey);
    EXPECT_EQ(updates[1].field, m_model->fields[2]);
    EXPECT_EQ(updates[1].typeText, "decimal");
    EXPECT_TRUE(updates[1].primaryKey);
    // An edit of an existing field is flagged standalone because the table opens no step around
    // it. A newly created field gets the opposite flag, since its update belongs to the step that
    // the table records.
    for (const YXTestFieldUpdate& update : updates)
        EXPECT_TRUE(update.standalone);
    EXPECT_TRUE(delegate()->m_steps.empty());

    // Shift-Tab walks back to the name.
    table->inplaceEditNavigatePrevious();
    table->inplaceEditNavigatePrevious();
    // Three steps back from the third field: "customer", "id", then the name.
    table->inplaceEditNavigatePrevious();
    EXPECT_EQ(m_editorTexts.back(), "orders");
}

TEST_F(TableEditTest, TabToARowBelowTheMoreLineGrowsTheBoxAsOneStep)
{
    // Three rows for five fields: the last row is taken by the "more" line, so a and b are shown
    // and c, d and e are counted as the 3 hidden ones.
    YXDiagramTable* table = addTable({"a", "b", "c", "d", "e"}, 3);
    const RJRect before = table->getRect();
    ASSERT_EQ(table->getMoreText(), "3 more columns...");
    table->initEdit(nullptr);
    table->inplaceEditNavigateNext();
    table->inplaceEditNavigateNext();
    EXPECT_TRUE(delegate()->m_steps.empty()) << "a and b are shown";
    // The third Tab reaches c, which has no visible row. The box must grow before the editor can
    // be placed, and that growth is a change of the diagram, so it gets an undo step.
    table->inplaceEditNavigateNext();
    EXPECT_EQ(m_editorTexts.back(), "c");
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Expand To Edit Field"});
    EXPECT_GT(table->getRect().height, before.height);
    EXPECT_TRUE(table->getLayoutFields()[2]->isVisible());
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(table->getRect(), before);
}

TEST_F(TableEditTest, NewFieldFromTabIsOneStepWithTheHostsCreation)
{
    YXDiagramTable* table = addTable({"id"}, 1);
    const RJRect before = table->getRect();
    table->initEdit(nullptr);
    table->inplaceEditNavigateNext();
    // "id" is the last field, so this Tab has no next row to go to and asks the host to create a
    // field instead.
    table->inplaceEditNavigateNext();
    ASSERT_EQ(m_provider.callCount("createModelField"), 1);
    EXPECT_EQ(m_editorTexts.size(), 2u) << "no editor before the host refreshes";

    refresh(table);
    ASSERT_EQ(m_editorTexts.size(), 3u);
    void* created = m_model->fields.back();
    // The table remembers the field it asked for until the edit ends. This tells a later commit or
    // cancel that a creation has to be completed or undone.
    EXPECT_EQ(table->getCreatedField(), created);
    EXPECT_GT(table->getRect().height, before.height) << "the box grew to show the new row";
    // The created field is still remembered here, so that alone must not open an editor. Otherwise
    // each host refresh would restart the edit and lose what the user had typed.
    refresh(table);
    EXPECT_EQ(m_editorTexts.size(), 3u) << "a second refresh does not open the editor again";

    table->inplaceEditUpdateText("amount:money", kApply, true);
    ASSERT_EQ(delegate()->m_fieldUpdates.size(), 1u);
    EXPECT_EQ(delegate()->m_fieldUpdates[0].field, created);
    // Not standalone: creation, growth of the box and this update are to be undone together, as
    // the single step checked next.
    EXPECT_FALSE(delegate()->m_fieldUpdates[0].standalone);
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"new model field"});
    const YXTestUndoStep& step = delegate()->m_steps[0];
    // The step touches both: the diagram through the changed box and the model through the new
    // field.
    EXPECT_EQ(step.subjects, (std::unordered_set<void*>{m_diagram, m_model}));
    EXPECT_EQ(table->getCreatedField(), nullptr);

    // Clearing the log first makes the next check prove that one undo runs the host's creation
    // undo exactly once.
    m_provider.m_undoLog.clear();
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_provider.m_undoLog, std::vector<std::string>{"undo createModelField"});
    EXPECT_EQ(table->getRect(), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(m_provider.m_undoLog.back(), "redo createModelField");
    EXPECT_GT(table->getRect().height, before.height);
}

TEST_F(TableEditTest, NewFieldCancelledBlankOrRefusedIsRolledBackWithoutAStep)
{
    struct Row
    {
        const char* label;
        const char* text;
        YXInplaceEditUpdateTextActionType action;
        bool hostAccepts;
        // How many updates reach the host. A refused text counts as 1, because the host has to be
        // asked before it can refuse; cancel and blank end before that.
        int updates;
    };
    const Row rows[] = {
        {"cancel", "x", YXInplaceEditUpdateTextActionType::Cancel, true, 0},
        {"blank", "  ", kApply, true, 0},
        {"refused", "x", kApply, false, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The rounds share one model and delegate, so fields, updates and the log are emptied to
        // let each round count from zero. The table is a fresh one each time.
        m_model->fields.clear();
        delegate()->m_fieldUpdates.clear();
        delegate()->m_acceptFieldUpdates = row.hostAccepts;
        m_provider.m_undoLog.clear();
        YXDiagramTable* table = addTable({"id"}, 1);
        const RJRect before = table->getRect();
        table->editNewField(-1);
        refresh(table);
        ASSERT_NE(table->getCreatedField(), nullptr);
        // The box must really have grown here. Otherwise the later comparison with the old
        // rectangle would pass without any rollback.
        ASSERT_NE(table->getRect(), before);

        table->inplaceEditUpdateText(row.text, row.action, true);
        EXPECT_EQ(static_cast<int>(delegate()->m_fieldUpdates.size()), row.updates);
        // All three endings take the same way back: the host's creation is undone, the old
        // rectangle returns and no step is left for the user to undo.
        EXPECT_EQ(m_provider.m_undoLog, std::vector<std::string>{"undo createModelField"});
        EXPECT_EQ(table->getRect(), before);
        EXPECT_TRUE(delegate()->m_steps.empty());
        EXPECT_EQ(table->getCreatedField(), nullptr);
    }
}

TEST_F(TableEditTest, RefusedUpdateOfAnExistingFieldUndoesNothing)
{
    YXDiagramTable* table = addTable({"id"});
    // The counterpart of the refused new field: nothing was created in this edit, so a refusal
    // must not trigger the host's undo.
    delegate()->m_acceptFieldUpdates = false;
    table->editField(table->getFields()[0]);
    table->inplaceEditUpdateText("other", kApply, true);
    EXPECT_EQ(delegate()->m_fieldUpdates.size(), 1u);
    EXPECT_TRUE(m_provider.m_undoLog.empty());
    EXPECT_TRUE(delegate()->m_steps.empty());
}

TEST_F(TableEditTest, InsertBeforeAKeyFieldInIDEF1XInsertsAtTheTop)
{
    m_provider.addField(m_model, "name", "int");
    m_provider.addField(m_model, "key", "int", true);
    YXDiagramTable* table = addTable({"total"});
    // With creation refused, the model stays at "name", "key", "total" for all three calls. The
    // requests are still recorded, so their indices can be compared against the same rows.
    m_provider.m_acceptCreation = false;
    m_diagram->obtainDiagramSetting()->m_notation = Notation::IDEF1X;
    table->layout();
    // Row 1 is the key field. In IDEF1X the request goes to index 0 rather than 1; the last call
    // repeats it in the default notation and gets the plain index 1.
    table->editNewFieldBeforeField(table->getFields()[1]);
    table->editNewFieldBeforeField(table->getFields()[2]);
    m_diagram->obtainDiagramSetting()->m_notation = Notation::Default;
    table->editNewFieldBeforeField(table->getFields()[1]);
    ASSERT_EQ(m_provider.m_fieldCreations.size(), 3u);
    EXPECT_EQ(m_provider.m_fieldCreations[0].index, 0) << "before a key field: at the top";
    EXPECT_EQ(m_provider.m_fieldCreations[1].index, 2);
    EXPECT_EQ(m_provider.m_fieldCreations[2].index, 1);
}

// Mended: the edited field used to be found by its place in the rows, so a host refresh while the
// editor was open sent the text to whatever field had moved into that place.
TEST_F(TableEditTest, RegressionRefreshWhileEditingKeepsTheEditedField)
{
    YXDiagramTable* table = addTable({"id", "customer", "total"});
    table->editField(table->getFields()[1]);
    // The host puts a new field first and refreshes: "customer" is now the third row.
    m_provider.addField(m_model, "first", "int");
    // Rotating the reversed range by one moves the last element to the front: id, customer, total,
    // first becomes first, id, customer, total.
    std::rotate(m_model->fields.rbegin(), m_model->fields.rbegin() + 1, m_model->fields.rend());
    refresh(table);
    // Proves that the rows really moved: place 1, where the edit began, now holds "id", so an
    // update sent by place would hit the wrong field.
    ASSERT_EQ(table->getFields()[1]->getFieldInfo().name, "id");

    table->inplaceEditUpdateText("client", kApply, true);
    ASSERT_EQ(delegate()->m_fieldUpdates.size(), 1u);
    EXPECT_EQ(delegate()->m_fieldUpdates[0].field, m_model->fields[2]);
    EXPECT_EQ(delegate()->m_fieldUpdates[0].name, "client");

    // The edited field went away altogether: its text is dropped, the table is not renamed.
    table->editField(table->getFields()[3]);
    m_model->fields.pop_back();
    refresh(table);
    table->inplaceEditUpdateText("gone", kApply, true);
    EXPECT_EQ(delegate()->m_fieldUpdates.size(), 1u);
    // A lost field must not be mistaken for "no field being edited", which is the state in which a
    // text renames the table.
    EXPECT_TRUE(delegate()->m_renames.empty());
}

// Mended: a row taken out for a drag came back only when dropped where it started; any other drop
// waited for a host refresh that a missing callback or a refusing host never sent.
TEST_F(TableEditTest, RegressionDroppedRowIsPutBackWithoutTheHost)
{
    YXDiagramTable* table = addTable({"id", "customer", "total"});
    // Without these callbacks a drop has nobody to report to, so the table must restore the row by
    // itself.
    table->m_moveModelFieldCallback = nullptr;
    table->m_removeModelFieldCallback = nullptr;
    // Points are relative to the dragged row. From the first row, 40 lies two and a half rows
    // further down, still among the rows; 900 is far below the box, which is 156 high.
    for (const RJPoint to : {RJPoint(5, 40), RJPoint(5, 900)})
    {
        YXDiagramTableField* row = table->getFields()[0];
        row->m_callbacks->m_draggingCallback(row, to, nullptr);
        ASSERT_EQ(table->getFields().size(), 2u) << "the dragged row is out while it moves";
        row->m_callbacks->m_dropCallback(row, nullptr);
        EXPECT_EQ(table->getFields().size(), 3u);
        // The same row object must return to its old index, not a new one made for the same field.
        EXPECT_EQ(table->getFields()[0], row);
        table->layout();
        EXPECT_TRUE(row->isVisible());
    }
}

// Mended: a nested field dropped outside its container's rows was sent to the host with an index its
// container does not have.
TEST_F(TableEditTest, RegressionDropOutsideTheContainerIsRefused)
{
    m_provider.addField(m_model, "id", "int");
    YXTestField* address = m_provider.addField(m_model, "address", "record");
    m_provider.addSubfield(address, "street", "text");
    m_provider.addSubfield(address, "city", "text");
    m_provider.addField(m_model, "total", "int");
    YXDiagramTable* table = addTable({});
    // A copy, because the dragged row leaves the table's list during a drag and the indices behind
    // it shift. The order is id, address, street, city, total, with nested fields directly after
    // their container.
    const std::vector<YXDiagramTableField*> rows = table->getFields();
    ASSERT_EQ(rows.size(), 5u);
    YXDiagramTableField* city = rows[3];
    ASSERT_EQ(city->getFieldInfo().containerIndex, 1);

    // Onto the first row (index 0): before the container.
    city->m_callbacks->m_draggingCallback(city, RJPoint(5, rows[0]->getRect().y - city->getRect().y + 2), nullptr);
    city->m_callbacks->m_dropCallback(city, nullptr);
    // Onto "street" (index 2): first place inside the container.
    table->layout();
    city->m_callbacks->m_draggingCallback(city, RJPoint(5, rows[2]->getRect().y - city->getRect().y + 2), nullptr);
    city->m_callbacks->m_dropCallback(city, nullptr);
    ASSERT_EQ(delegate()->m_movedFields.size(), 1u);
    // The host gets an index within the container, not within all rows: "street" is at 2 and its
    // container at 1, so 2 - 1 - 1 = 0. The single entry shows that the first drop was not sent.
    EXPECT_EQ(delegate()->m_movedFields[0], std::make_pair(static_cast<void*>(m_model->fields[3]), 0));
}

TEST_F(TableEditTest, DropMarkerShowsWhileTheDraggedRowIsOverTheTable)
{
    YXDiagramTable* table = addTable({"id", "customer", "total"});
    YXDiagramTableField* row = table->getFields()[0];
    // Counts the drop marker by its look, the line width and colour, among the strokes recorded
    // for the table itself. A change to the marker's style must be made here too.
    const auto markerStrokes = [table]()
    {
        RJPaintRecorder recorder;
        RJPaintConfig config;
        config.setRecorder(&recorder);
        table->paint(&config, table->getBoundingRect());
        int strokes = 0;
        for (const RJPaintRecord& record : recorder.recordsOf(table))
            if (record.operation == "stroke" && record.lineWidth == 1.5 &&
                record.color == RJColor(51, 51, 51, 1.0))
                ++strokes;
        return strokes;
    };
    // Outside the table: no marker.
    row->m_callbacks->m_draggingCallback(row, RJPoint(5, 900), nullptr);
    EXPECT_EQ(table->getDropIndex(), -1);
    EXPECT_EQ(markerStrokes(), 0);
    // Over "total", among the rows left: the marker sits on its top edge.
    table->layout();
    // "id" is out of the list during the drag, so index 1 is "total" and not "customer". The drop
    // index counts the same shortened list.
    const RJRect target = table->getFields()[1]->getRect();
    row->m_callbacks->m_draggingCallback(row, RJPoint(5, target.y - row->getRect().y + 2), nullptr);
    EXPECT_EQ(table->getDropIndex(), 1);
    EXPECT_EQ(markerStrokes(), 1);
    row->m_callbacks->m_draggingCallback(row, RJPoint(5, 900), nullptr);
    EXPECT_EQ(table->getDropIndex(), -1);
    EXPECT_EQ(markerStrokes(), 0);
    // A cancelled drag also has to put the row back, bringing the list from two rows to three
    // again.
    row->m_callbacks->m_dragCancelledCallback(row, nullptr);
    EXPECT_EQ(table->getFields().size(), 3u);
}

TEST_F(TableEditTest, ClickOnTheTitleOpensTheNameEditor)
{
    YXDiagramTable* table = addTable({"id"});
    // Click points are relative to the table: y 10 is inside the title, which ends at 1 + 26 = 27,
    // and y 40 is among the rows.
    const RJEvent onTitle(RJEventTypeLeftMouseUp, RJPoint(100, 10), RJEventKeyLeftMouse);
    table->onClick(RJEvent(RJEventTypeLeftMouseUp, RJPoint(100, 40), RJEventKeyLeftMouse));
    EXPECT_TRUE(m_editorTexts.empty()) << "below the title";
    table->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    table->onClick(onTitle);
    EXPECT_TRUE(m_editorTexts.empty()) << "locked";
    table->setPropertyValueBool(YXProperty::ObjectLock, false, false, false);
    table->onClick(onTitle);
    EXPECT_EQ(m_editorTexts, std::vector<std::string>{"orders"});
}

TEST_F(TableEditTest, RegressionCompactTitleRenameAfterAFieldEditReachesTheHost)
{
    YXDiagramTable* table = addTable({"id", "name"});
    // addTable fixes the mode to Standard. Auto lets the size decide, so the 60 by 60 box set
    // below can turn compact.
    table->m_displayMode = YXModelObjectDisplayMode::Auto;
    table->editField(table->getLayoutFields().at(0));
    // This leaves a finished field edit behind. The table must not keep that field as its target,
    // or the title text typed later would be sent to it as a second field update.
    table->inplaceEditUpdateText("id2", kApply, true);
    ASSERT_EQ(delegate()->m_fieldUpdates.size(), 1u);

    table->setRect(RJRect(20, 20, 60, 60));
    table->layout();
    ASSERT_TRUE(table->isCompact());
    table->initEdit(nullptr);
    table->inplaceEditUpdateText("renamed", kApply, true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    EXPECT_EQ(delegate()->m_renames[0].name, "renamed");
    EXPECT_EQ(delegate()->m_fieldUpdates.size(), 1u) << "the name goes to no row";
}

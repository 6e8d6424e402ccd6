// Table layout with exact text metrics: the model font is 14 (title line 14 high, bar 26), the row
// font 12 (rows 16 high); outside Classic the rows start 1 unit in from the content's edges.

#include "yx_model_test_fixture.h"

#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Notation = YXDiagramNotation;
// The 14 high title line with 12 units around it.
constexpr int kTitleBar = 26;
constexpr int kRow = 16;

class TableLayoutTest : public YXModelHostTest
{
protected:
    YXDiagramSetting* setting() { return m_diagram->obtainDiagramSetting(); }
    // The first `keys` fields become primary keys. Names start again at f0 on each call and
    // earlier fields stay, so calling it with 12 and then 30 leaves 42 fields.
    void addFields(int count, int keys = 0)
    {
        for (int i = 0; i < count; ++i)
            m_provider.addField(m_model, "f" + std::to_string(i), "int", i < keys);
    }
    // A box in standard display (never compact, however small) whose field area (below the title,
    // outside Classic) holds `rows` rows exactly.
    YXDiagramTable* addTable(int rows, int width = 200)
    {
        // The extra 2 is the 1 unit inset at top and bottom. Five rows give 2 + 26 + 80 = 108.
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model,
                                                        RJRect(20, 20, width, 2 + kTitleBar + rows * kRow));
        table->m_displayMode = YXModelObjectDisplayMode::Standard;
        table->layout();
        return table;
    }
    // Layout fields also hold the rows that are left out, so visibility is what separates the
    // shown ones.
    static std::vector<std::string> shownNames(YXDiagramTable* table)
    {
        std::vector<std::string> names;
        for (YXDiagramTableField* row : table->getLayoutFields())
            if (row->isVisible())
                names.push_back(row->getFieldInfo().name);
        return names;
    }
};
} // namespace

// When not every field fits, the last row of the room is given up for the "more" line. The count
// on it therefore includes the field that would have stood there.
TEST_F(TableLayoutTest, RowsShownAndTheMoreTextPerNotation)
{
    struct Row
    {
        const char* label;
        Notation notation;
        int fields;
        int keys;
        int roomRows;
        bool collection;
        size_t shown;
        const char* more;
        // The height of IDEF1X's key compartment, zero in the other notations. With no keys it
        // still takes one empty row.
        int keyArea;
    };
    // Five fields in five rows all fit, while six leave four rows and "2 more". With room for one
    // row, that row is the "more" line and no field shows. For IDEF1X with five keys in three
    // rows, two keys and the line fill the key area, 3 x 16, and four of the six fields are left
    // out.
    const Row rows[] = {
        {"all fit", Notation::Default, 3, 0, 6, false, 3, "", 0},
        {"one left out takes the kept row", Notation::Default, 5, 0, 5, false, 5, "", 0},
        {"two left out: the kept row says so", Notation::Default, 6, 0, 5, false, 4, "2 more columns...", 0},
        {"title and one row, two fields", Notation::UML, 2, 0, 1, false, 0, "2 more columns...", 0},
        {"collection", Notation::CrowsFoot, 8, 0, 4, true, 3, "5 more items...", 0},
        {"Classic", Notation::Classic, 8, 0, 4, false, 3, "5 more columns...", 0},
        {"Simple lays out no rows", Notation::Simple, 4, 0, 6, false, 0, "", 0},
        {"IDEF1X without keys keeps an empty key row", Notation::IDEF1X, 3, 0, 6, false, 3, "", kRow},
        {"IDEF1X keys first", Notation::IDEF1X, 4, 2, 6, false, 4, "", 2 * kRow},
        {"IDEF1X more keys than fit", Notation::IDEF1X, 6, 5, 3, false, 2, "4 more columns...", 3 * kRow},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The model is shared by the cases, so the fields of the last one must go before new ones
        // are added.
        m_model->fields.clear();
        m_model->collection = row.collection;
        setting()->m_notation = row.notation;
        addFields(row.fields, row.keys);
        YXDiagramTable* table = addTable(row.roomRows);
        // Classic has no inset, so the box is made 2 units lower to hold the same number of rows
        // exactly.
        if (row.notation == Notation::Classic)
            table->setRect(RJRect(20, 20, 200, kTitleBar + row.roomRows * kRow));
        table->layout();
        EXPECT_EQ(shownNames(table).size(), row.shown);
        EXPECT_EQ(table->getMoreText(), row.more);
        // The line is visible exactly when it has a text, so an empty text also means there is
        // nothing to click.
        EXPECT_EQ(table->getMoreColumnsObject()->isVisible(), std::string(row.more) != "");
        EXPECT_EQ(table->getKeyAreaHeight(), row.keyArea);
        EXPECT_EQ(table->getRowHeight(), row.notation == Notation::Simple ? 0 : kRow);
        EXPECT_EQ(table->getTitleBarHeight(), kTitleBar);
    }
}

// With the setting off, subfields count neither as rows nor in the "more" number, which would
// otherwise promise columns that expanding does not show.
TEST_F(TableLayoutTest, HiddenSubfieldsAreNeitherShownNorCounted)
{
    addFields(2);
    YXTestField* address = m_provider.addField(m_model, "address", "record");
    m_provider.addSubfield(address, "street", "text");
    m_provider.addSubfield(address, "city", "text");
    addFields(0);
    setting()->m_showTableSubfields = false;
    YXDiagramTable* table = addTable(6);
    EXPECT_EQ(shownNames(table), (std::vector<std::string>{"f0", "f1", "address"}));
    EXPECT_EQ(table->getMoreText(), "");

    // Two rows of room: one row and the kept row. Only the two other top-level rows are counted.
    table->setRect(RJRect(20, 20, 200, 2 + kTitleBar + 2 * kRow));
    table->layout();
    EXPECT_EQ(shownNames(table), std::vector<std::string>{"f0"});
    EXPECT_EQ(table->getMoreText(), "2 more columns...");

    // The same box now has five rows to place: f0 shows and the other four, street and city among
    // them, are counted.
    setting()->m_showTableSubfields = true;
    table->layout();
    EXPECT_EQ(table->getMoreText(), "4 more columns...");
}

// The rows' names follow the notation whether a row is shown or left out, through a notation write and
// its undo alike.
TEST_F(TableLayoutTest, EveryRowTakesTheNotationsNamesShownOrLeftOut)
{
    addFields(5, 1);
    // Room for three rows and five fields: two rows and the "more" line. The test needs rows of
    // both kinds.
    YXDiagramTable* table = addTable(3);
    // Reads every layout row whatever its visibility, unlike shownNames, since a left out row with
    // an old name would show it once the box grows.
    auto names = [table]
    {
        std::vector<std::string> all;
        for (YXDiagramTableField* row : table->getLayoutFields())
            all.push_back(row->getName());
        return all;
    };
    const std::vector<std::string> plain{"f0", "f1", "f2", "f3", "f4"};
    ASSERT_EQ(names(), plain);
    ASSERT_EQ(shownNames(table).size(), 2u) << "two rows shown, three left out";

    // Goes through the property call and not the setting's member, so that there is a step to
    // undo. The names are read after verifyLayout, both here and after the undo.
    m_diagram->setPropertyValueInt(YXProperty::DiagramNotation, static_cast<int>(Notation::CrowsFoot), true, false);
    m_diagram->verifyLayout();
    EXPECT_EQ(names(), (std::vector<std::string>{"* f0", "  f1", "  f2", "  f3", "  f4"}));
    ASSERT_TRUE(delegate()->undo());
    m_diagram->verifyLayout();
    EXPECT_EQ(names(), plain);
}

// A row's name takes the room its table gives it after a resize, as a row laid out at that width does.
TEST_F(TableLayoutTest, RowsTakeTheRoomOfTheirTableAfterAResize)
{
    // 25 characters at 6 each make 150, far more than an 80 wide box can give.
    m_provider.addField(m_model, "a_rather_long_column_name", "int", false);
    YXDiagramTable* narrow = addTable(2, 80);
    // This pointer is used again after the resize, so the test also relies on the row object
    // surviving a second layout.
    YXDiagramTableField* row = narrow->getLayoutFields().front();
    ASSERT_TRUE(row->isVisible());
    const int clipped = row->getNameRect().width;

    // A second box of the same model, laid out at 400 from the start, supplies the rectangle that
    // the resized one must reach.
    YXDiagramTable* wide = addTable(2, 400);
    const RJRect full = wide->getLayoutFields().front()->getNameRect();
    ASSERT_GT(full.width, clipped) << "the narrow table clips the name";

    narrow->setRect(RJRect(20, 20, 400, narrow->getRect().height));
    narrow->layout();
    EXPECT_EQ(row->getNameRect(), full);
}

// Six fields in three rows leave two rows, so the "more" line is the third: y = 1 + 26 + 32 = 59.
TEST_F(TableLayoutTest, MoreTextStartsWhereTheFieldNamesStart)
{
    addFields(6);
    YXDiagramTable* table = addTable(3);
    const YXDiagramTableField* first = table->getLayoutFields().front();
    const RJRect more = table->getMoreTextRect();
    EXPECT_EQ(more.y, 1 + kTitleBar + 2 * kRow);
    EXPECT_EQ(more.height, kRow);
    // The padding is measured inside the row, so the row's own inset of 1 is added to get table
    // coordinates. The cast is needed because the method isn't const.
    EXPECT_EQ(more.x, 1 + const_cast<YXDiagramTableField*>(first)->obtainNameLeftPadding());
    EXPECT_EQ(rjMaxX(more), 200 - 1);
    // The clickable object spans the full row width, 200 less both insets, while its text starts
    // further in.
    EXPECT_EQ(table->getMoreColumnsObject()->getRect(), RJRect(1, more.y, 198, kRow));
}

// The name gives way by 30 only if it would start left of 38 and there is a pictogram to make room
// for.
TEST_F(TableLayoutTest, NameMovesAsideForThePictogramWhenTheCentredNameStartsLeftOf38)
{
    m_model->dimensional = true;
    m_model->role = 1;
    // "orders" in bold 14 is 42 wide; the content is inset by 1.
    struct Row
    {
        const char* label;
        int width;
        bool icons;
        int role;
        int offset;
    };
    // At width 116 the content is 114 and the name starts at 1 + (114 - 42) / 2 = 37, so it moves.
    // At 118 it starts at 1 + 37 = 38 and stays. The last two cases keep the narrow width but take
    // the pictogram away.
    const Row rows[] = {
        {"name starts at 37", 116, true, 1, 30},
        {"name starts at 38", 118, true, 1, 0},
        {"icons off", 116, false, 1, 0},
        {"no role", 116, true, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_model->role = row.role;
        setting()->m_showTableIcons = row.icons;
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model, RJRect(0, 0, row.width, 150));
        EXPECT_EQ(table->getNameOffset(), row.offset);
    }
}

// Fit size follows the content within limits, and automatic size adds limits of its own. The steps
// build on one another, as the box and its model are kept throughout.
TEST_F(TableLayoutTest, FitAndAutomaticSizes)
{
    YXDiagramTable* table = addTable(4);
    EXPECT_EQ(table->obtainFitSize(), RJSize(100, 100)) << "short name, no fields";

    // A long comment widens the box by at most 400 and adds its line to the title.
    m_model->comment = std::string(100, 'c');
    setting()->m_showDatabaseObjectComments = true;
    // The model was edited directly, so the box is told to take it in again before the layout
    // measures it.
    table->modelObjectReplaced(&m_provider);
    table->layout();
    // The comment adds its 14 high line and 2 of spacing, making 42. The fit height is still the
    // least one, 100.
    EXPECT_EQ(table->getTitleBarHeight(), kTitleBar + 14 + 2);
    EXPECT_EQ(table->obtainFitSize(), RJSize(400, 100));

    setting()->m_showDatabaseObjectComments = false;
    addFields(12);
    table->modelObjectReplaced(&m_provider);
    table->layout();
    // One row more than the twelve fields is counted: 26 + 16 + 192 = 234.
    EXPECT_EQ(table->obtainFitSize().height, kTitleBar + kRow + 12 * kRow);
    EXPECT_EQ(table->obtainAutoSize().height, kTitleBar + kRow + 12 * kRow);
    EXPECT_EQ(table->obtainAutoSize().width, 200) << "narrow tables widen to 200";

    addFields(30);
    table->modelObjectReplaced(&m_provider);
    table->layout();
    // Now 42 fields would need 26 + 16 + 672 = 714, and the automatic height stops at 480.
    EXPECT_EQ(table->obtainAutoSize().height, 480);

    setting()->m_notation = Notation::Simple;
    table->layout();
    EXPECT_EQ(table->obtainFitSize(), RJSize(100, 100)) << "Simple counts no rows";
}

// Growing the box to show every field has to be one undoable step, and a call that changes nothing
// must not add an empty one.
TEST_F(TableLayoutTest, ExpandAllFieldsIsOneStepAndNoneWhenEveryRowIsShown)
{
    addFields(8);
    YXDiagramTable* table = addTable(4);
    const RJRect before = table->getRect();
    // Room for four: three rows and the line, so five of the eight are left out.
    ASSERT_EQ(table->getMoreText(), "5 more columns...");

    table->expandAllFields();
    // Five rows more, less the kept row that the last one takes.
    EXPECT_EQ(table->getRect(), RJRect(before.x, before.y, before.width, before.height + 4 * kRow));
    table->layout();
    EXPECT_EQ(shownNames(table).size(), 8u);
    EXPECT_EQ(table->getMoreText(), "");
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Expand All Fields"});

    table->expandAllFields();
    // An empty step would make the next undo appear to do nothing.
    EXPECT_EQ(delegate()->m_steps.size(), 1u) << "nothing left to show: no step";

    ASSERT_TRUE(delegate()->undo());
    // Undo brings back the whole rectangle, not just the height, and redo grows it again by the
    // same amount.
    EXPECT_EQ(table->getRect(), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(table->getRect().height, before.height + 4 * kRow);
}

// Here the "more" object gets the events itself. Hovering lights it and makes its text bold;
// releasing the left button expands the table.
TEST_F(TableLayoutTest, LeftClickOnTheMoreLineShowsEveryRow)
{
    addFields(8);
    YXDiagramTable* table = addTable(4);
    RJObject* more = table->getMoreColumnsObject();
    ASSERT_TRUE(more->isVisible());
    more->callEventResponder(RJEventResponderTypeMouseEnter,
                             RJEvent(RJEventTypeMouseMoved, RJPoint(5, 5), 0));
    EXPECT_TRUE(more->getHighlighted());
    EXPECT_TRUE(table->getColumnTextProperty().font.bold) << "the more text is bold under the pointer";

    const RJRect before = table->getRect();
    more->callEventResponder(RJEventResponderTypeMouseUp,
                             RJEvent(RJEventTypeRightMouseUp, RJPoint(5, 5), RJEventKeyRightMouse));
    EXPECT_EQ(table->getRect(), before) << "only the left button expands";
    more->callEventResponder(RJEventResponderTypeMouseUp,
                             RJEvent(RJEventTypeLeftMouseUp, RJPoint(5, 5), RJEventKeyLeftMouse));
    EXPECT_EQ(table->getRect().height, before.height + 4 * kRow);
    EXPECT_EQ(delegate()->stepNames(), std::vector<std::string>{"Expand All Fields"});
    // No leave event was sent, so the expansion itself has to clear the highlight of the line it
    // hides.
    EXPECT_FALSE(more->getHighlighted());
}

// In this use case the events go to the table, which has to find out by position whether the
// pointer is on the line.
TEST_F(TableLayoutTest, InAnERViewTheTableTracksTheMoreLineItself)
{
    addFields(8);
    YXDiagramTable* table = addTable(4);
    RJObject* more = table->getMoreColumnsObject();
    RJControl erView;
    erView.activateUseCase(YXUseCaseERView);
    // The control carries the use case, so each event must have it attached for the table to take
    // this path.
    const auto at = [&erView](RJEventType type, RJPoint point, unsigned keys)
    {
        RJEvent event(type, point, keys);
        event.setControl(&erView);
        return event;
    };
    // The line's rectangle is relative to the table, and so are the points the table's responders
    // get. The point (5, 5) used further down lies in the title bar, off the line.
    const RJPoint onMore(more->getRect().x + 5, more->getRect().y + 5);
    table->customMouseMoveResponder(at(RJEventTypeMouseMoved, onMore, 0));
    EXPECT_TRUE(more->getHighlighted());
    table->customMouseMoveResponder(at(RJEventTypeMouseMoved, RJPoint(5, 5), 0));
    EXPECT_FALSE(more->getHighlighted());

    const RJRect before = table->getRect();
    EXPECT_FALSE(table->customMouseUpResponder(at(RJEventTypeLeftMouseUp, onMore, RJEventKeyLeftMouse)));
    // Runs timers that are due at once before the height is checked, so the expansion need not
    // happen inside the release handler.
    rjAdvanceTime(0);
    EXPECT_EQ(table->getRect().height, before.height + 4 * kRow);
}

namespace
{
// Boxes of the three kinds at their fit size, in every notation.
class FitSizeTest : public YXModelHostTest
{
protected:
    YXTestModelObject* m_view = m_provider.addView("sales", "summary", {m_model});
    YXTestModelObject* m_function = m_provider.addFunction("sales", "total_of", 1);

    // The first layout at 200 x 200 gives the fit size something to measure. The box is then set
    // to that size and laid out again, which is the state being tested. Standard mode keeps small
    // boxes from turning compact.
    template <class Box> Box* addAtFitSize(YXTestModelObject* model)
    {
        auto* box = yxTestAddModelBox<Box>(m_diagram, model, RJRect(20, 20, 200, 200));
        box->m_displayMode = YXModelObjectDisplayMode::Standard;
        box->layout();
        box->setRect(RJRect(20, 20, box->obtainFitSize().width, box->obtainFitSize().height));
        box->layout();
        return box;
    }
};
} // namespace

// Ties two calculations together: if the fit size and the layout disagree about insets, key area
// or the kept row, a "more" text appears at some count.
TEST_F(FitSizeTest, ABoxAtItsFitSizeShowsEveryRow)
{
    const Notation notations[] = {Notation::Default, Notation::Simple,   Notation::CrowsFoot,
                                  Notation::IDEF1X,  Notation::UML,      Notation::Classic};
    for (Notation notation : notations)
    {
        m_diagram->obtainDiagramSetting()->m_notation = notation;
        // Starts at zero to cover the least height of 100 too: a table with three fields needs 26
        // + 16 + 48 = 90 and gets 100, with four it needs 106.
        for (int fields = 0; fields <= 12; ++fields)
        {
            // Tries every key count up to four fields and steps of three above that, to keep the
            // number of boxes down. Keys matter because IDEF1X gives them a compartment, which
            // takes a row even when empty.
            for (int keys = 0; keys <= fields; keys += (fields > 4 ? 3 : 1))
            {
                SCOPED_TRACE("table, notation " + std::to_string(static_cast<int>(notation)) + ", " +
                             std::to_string(fields) + " fields, " + std::to_string(keys) + " keys");
                m_model->fields.clear();
                for (int i = 0; i < fields; ++i)
                    m_provider.addField(m_model, "f" + std::to_string(i), "int", i < keys);
                auto* table = addAtFitSize<YXDiagramTable>(m_model);
                EXPECT_EQ(table->getMoreText(), "");
                // Simple lays out no rows, so there the empty "more" text is the whole check.
                if (notation != Notation::Simple)
                {
                    for (YXDiagramTableField* row : table->getLayoutFields())
                        EXPECT_TRUE(row->isVisible()) << row->getFieldInfo().name;
                }
            }
            if (notation == Notation::Simple)
                continue; // views and functions paint no rows in Simple, whatever their layout counts
            SCOPED_TRACE("view and function, notation " + std::to_string(static_cast<int>(notation)) + ", " +
                         std::to_string(fields) + " rows");
            // The view and the function are reused for each count, so their old entries, including
            // the parameter the function began with, are cleared first.
            m_view->columns.clear();
            m_function->parameters.clear();
            for (int i = 0; i < fields; ++i)
            {
                m_view->columns.emplace_back("c" + std::to_string(i), "int");
                m_function->parameters.push_back({"IN", "p" + std::to_string(i), "int"});
            }
            auto* view = addAtFitSize<YXDiagramView>(m_view);
            EXPECT_EQ(view->getMoreColumnsText(), "");
            auto* function = addAtFitSize<YXDiagramFunction>(m_function);
            EXPECT_EQ(function->getMoreParamsText(), "");
        }
    }
}

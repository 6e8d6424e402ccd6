// View boxes against the test host, with exact text metrics: title 26 high, rows 16 high, columns
// indented 28 in the Default notation.

#include "yx_model_test_fixture.h"

#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <rj/rj_hint_info.h>

#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Notation = YXDiagramNotation;
constexpr int kTitleBar = 26;
constexpr int kRow = 16;

// Tests edit m_view first and then call addView. A box that already exists is brought up to date
// with modelObjectReplaced, followed by layout where rectangles or sizes are checked.
class ViewTest : public YXModelHostTest
{
protected:
    // The initializer uses inherited members, which the language guarantees are constructed before
    // this one.
    YXTestModelObject* m_view = m_provider.addView("sales", "summary", {m_model});

    // Replaces the column list with c0, c1 and so on, all of type int; a count of 0 leaves it
    // empty. These two-character names measure 12 wide below, so a change to the naming scheme
    // would alter the expected rectangles.
    void setColumns(int count)
    {
        m_view->columns.clear();
        for (int i = 0; i < count; ++i)
            m_view->columns.emplace_back("c" + std::to_string(i), "int");
    }
    // A view in standard display whose area below the title holds `rows` rows.
    YXDiagramView* addView(int rows)
    {
        // Four rows give a height of 26 + 4 * 16 = 90, and zero rows leave just the title bar.
        // Repeated calls in one test add further boxes for the same m_view.
        auto* view =
            yxTestAddModelBox<YXDiagramView>(m_diagram, m_view, RJRect(20, 20, 200, kTitleBar + rows * kRow));
        // The mode is set before layout so that the column rectangles are computed for the
        // standard display.
        view->m_displayMode = YXModelObjectDisplayMode::Standard;
        view->layout();
        return view;
    }
};
} // namespace

TEST_F(ViewTest, BindingReadsCommentColumnsAndMarkers)
{
    m_view->comment = "monthly";
    m_view->columnMarkers = true;
    setColumns(2);
    YXDiagramView* view = addView(6);
    EXPECT_EQ(view->getComment(), "monthly");
    EXPECT_EQ(view->getColumns().size(), 2u);
    EXPECT_TRUE(view->hasColumnMarkers());
    EXPECT_EQ(view->customSerializeTypeID(), "YXDiagramView");
    EXPECT_EQ(view->getModelObjectTypeName(), "View");
    EXPECT_EQ(view->getDesignModelObjectActionStr(), "Design View");

    m_view->columns.emplace_back("c9", "text");
    m_view->comment.clear();
    // Binding again makes the getters report the edited model object: the third column appears and
    // the cleared comment reads as empty. No layout is needed here because no geometry is checked.
    view->modelObjectReplaced(&m_provider);
    EXPECT_EQ(view->getColumns().size(), 3u);
    EXPECT_EQ(view->getComment(), "");
}

// When the columns outnumber the rows, the last row is given up to the "more" text. With 5 columns
// in 4 rows, 3 are placed and 2 are counted as hidden; with 9 columns, 3 are placed and 6 hidden.
TEST_F(ViewTest, ColumnsShownAndTheMoreRow)
{
    struct Row
    {
        const char* label;
        int columns;
        int rows;
        size_t shown;
        const char* more;
    };
    const Row rows[] = {
        {"exactly as many columns as rows", 4, 4, 4, ""},
        {"one more column than rows", 5, 4, 3, "2 more columns..."},
        {"many more", 9, 4, 3, "6 more columns..."},
        {"one column that does not fit is still placed", 1, 0, 1, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        setColumns(row.columns);
        YXDiagramView* view = addView(row.rows);
        EXPECT_EQ(view->getColumnRects().size(), row.shown);
        EXPECT_EQ(view->getMoreColumnsText(), row.more);
        // Wrapping the literal in std::string compares characters; comparing the two const char
        // pointers directly would compare addresses.
        EXPECT_EQ(view->getMoreColumnsRow()->isVisible(), std::string(row.more) != "");
    }
    // Names indent 28; without markers the second text follows the name.
    setColumns(1);
    YXDiagramView* view = addView(3);
    const auto& [name, second] = view->getColumnRects()[0];
    // Rectangles are relative to the box: it sits at (20, 20), yet the first row starts at y 26,
    // right under the title. The name is 12 wide, so the second text starts at 28 + 12 = 40.
    EXPECT_EQ(name, RJRect(28, kTitleBar, 12, kRow));
    EXPECT_EQ(second, RJRect(40, kTitleBar, 30, kRow));
    m_view->columnMarkers = true;
    view->modelObjectReplaced(&m_provider);
    view->layout();
    // The text "int" is 18 wide and ends 6 short of the right edge, so it starts at 200 - 6 - 18 =
    // 176. The rectangles are fetched again because layout has run since the previous read.
    EXPECT_EQ(view->getColumnRects()[0].second, RJRect(200 - 6 - 18, kTitleBar, 18, kRow)) << "right-aligned";
}

TEST_F(ViewTest, ExpandingAViewThatHidesThreeColumnsGrowsByTwoRowsAsOneStep)
{
    setColumns(6);
    YXDiagramView* view = addView(4);
    ASSERT_EQ(view->getMoreColumnsText(), "3 more columns...");
    // Kept as a copy, since the box's rectangle changes on expanding and the undo check needs the
    // old one.
    const RJRect before = view->getRect();
    view->expandAllFields();
    // Six columns need six rows and the box has four, so the height goes from 90 to 122. Three
    // columns were hidden, but the row that held the "more" text becomes a column row, which saves
    // one.
    EXPECT_EQ(view->getRect().height, before.height + 2 * kRow);
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Expand All Fields"});
    // Layout has to run after the resize, both to place all six columns and so that the second
    // expand finds nothing hidden.
    view->layout();
    EXPECT_EQ(view->getColumnRects().size(), 6u);
    view->expandAllFields();
    EXPECT_EQ(delegate()->m_steps.size(), 1u) << "nothing hidden: no step";
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(view->getRect(), before);
}

TEST_F(ViewTest, FitAndAutomaticSizes)
{
    m_view->columns = {{"identifier", "int"}, {"name", "text"}};
    YXDiagramView* view = addView(4);
    // "identifier" 60 and " int" 24 wide in the row font, plus 56: 140; title plus three rows, at least 100.
    EXPECT_EQ(view->obtainFitSize(), RJSize(140, 100));
    // The notation belongs to the diagram's setting, not to the box, so layout is run again before
    // sizes are read. For the same two columns this notation counts four rows where the default
    // one counts three.
    m_diagram->obtainDiagramSetting()->m_notation = Notation::IDEF1X;
    view->layout();
    EXPECT_EQ(view->obtainFitSize(), RJSize(100, 100)) << "84 + 12 wide; title and four rows";
    setColumns(10);
    view->modelObjectReplaced(&m_provider);
    view->layout();
    // Ten columns count as twelve rows here, the same two extra as before: 26 + 12 * 16 = 218,
    // which is above the minimum of 100.
    EXPECT_EQ(view->obtainFitSize().height, kTitleBar + 12 * kRow);
    EXPECT_EQ(view->obtainAutoSize(), RJSize(200, kTitleBar + 12 * kRow));
    m_diagram->obtainDiagramSetting()->m_notation = Notation::Simple;
    view->layout();
    // The ten columns are still bound, yet in this notation they no longer add to the size.
    EXPECT_EQ(view->obtainFitSize(), RJSize(100, 100));
}

// Under the light theme a light title colour gets dark text and a dark one gets white; the dark
// theme swaps the two results.
TEST_F(ViewTest, TitleTextColourFollowsBrightnessAndTheme)
{
    YXDiagramView* view = addView(4);
    struct Row
    {
        const char* label;
        RJColor colour;
        YXTheme theme;
        RJColor text;
    };
    const Row rows[] = {
        {"light colour, light theme", RJColor(100, 181, 246, 1.0), YXTheme::Light, RJColor(51, 51, 51, 1.0)},
        {"dark colour, light theme", RJColor(20, 40, 90, 1.0), YXTheme::Light, RJColor(255, 255, 255, 1.0)},
        {"light colour, dark theme", RJColor(100, 181, 246, 1.0), YXTheme::Dark, RJColor(255, 255, 255, 1.0)},
        {"dark colour, dark theme", RJColor(20, 40, 90, 1.0), YXTheme::Dark, RJColor(51, 51, 51, 1.0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // One view serves all rows, so both theme and colour are set every time; otherwise a row
        // would inherit them from the one before.
        view->applyTheme(row.theme);
        view->setColor(row.colour);
        EXPECT_EQ(view->getTitleTextProperty(false).textColor, row.text);
    }
    // The last row left the dark theme and a dark colour behind. Both are reset so that the
    // default colour is checked with its light theme text.
    view->applyTheme(YXTheme::Light);
    view->setPropertyValueDefault(YXProperty::ObjectColor, false);
    EXPECT_EQ(view->getColor(), RJColor(100, 181, 246, 1.0));
    EXPECT_EQ(view->getTitleTextProperty(false).textColor, RJColor(51, 51, 51, 1.0));
}

TEST_F(ViewTest, RenameOnTheTitleWithTheTextAsTyped)
{
    m_view->editWithSchemaName = true;
    YXDiagramView* view = addView(4);
    std::vector<std::string> texts;
    std::vector<int> prefixes;
    // The lambda captures the two vectors by reference, so it must not be called once this test
    // has returned.
    view->obtainOwnCallbacks().m_showInplaceEditCallback =
        [&](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect&)
    {
        texts.emplace_back(info.text);
        prefixes.push_back(info.prefixLength);
    };
    view->initEdit(nullptr);
    EXPECT_EQ(texts, std::vector<std::string>{"sales.summary"});
    // The prefix covers "sales." including the dot: 5 + 1 = 6 characters.
    EXPECT_EQ(prefixes, std::vector<int>{6});

    // Neither blank text nor a cancelled edit may reach the delegate as a rename, even though the
    // cancelled text differs from the current name.
    view->inplaceEditUpdateText("   ", static_cast<YXInplaceEditUpdateTextActionType>(0), true);
    view->inplaceEditUpdateText("sales.x", YXInplaceEditUpdateTextActionType::Cancel, true);
    EXPECT_TRUE(delegate()->m_renames.empty());
    view->inplaceEditUpdateText("sales.totals ", static_cast<YXInplaceEditUpdateTextActionType>(0), true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    // The schema prefix is removed but the trailing space stays, so the name is not trimmed.
    EXPECT_EQ(delegate()->m_renames[0].name, "totals ");
}

TEST_F(ViewTest, HintIsTheCommentRow)
{
    m_view->comment = "monthly";
    YXDiagramView* view = addView(4);
    RJHintInfo info;
    // The point (50, 50) lies inside the box, which starts at (20, 20) and is 200 by 90.
    EXPECT_TRUE(view->shouldTriggerShowHint(RJEvent(RJEventTypeMouseMoved, RJPoint(50, 50), 0)));
    ASSERT_TRUE(view->customShowHintInfo(info));
    ASSERT_EQ(info.rows.size(), 1u);
    EXPECT_EQ(info.rows[0].first, "Comment:");
    EXPECT_EQ(info.rows[0].second, "monthly");
}

TEST_F(ViewTest, RemovalTakesBothViewRelationSetsAndUndoRestoresThem)
{
    YXDiagramView* view = addView(4);
    // The sets hold plain pointers to these locals, so the entries must not be used after the test
    // returns.
    YXDiagramViewRelation reading;
    YXDiagramViewRelation read;
    view->m_referencingViewRelations.insert(&reading);
    view->m_referencedViewRelations.insert(&read);
    std::set<YXDiagramObject*> removeWith;
    std::set<YXDiagramObject*> keep;
    EXPECT_TRUE(view->obtainRemovalInfo(false, removeWith, keep));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(removeWith, (std::set<YXDiagramObject*>{&reading, &read}));

    YXDiagramObject::UndoClosureList undo;
    YXDiagramObject::UndoClosureList redo;
    // Empties both sets at once and fills the two lists with closures, which the test then runs by
    // hand: undo puts the relations back and redo takes them out again.
    view->cleanUpAfterRemoveDiagramObject(undo, redo);
    EXPECT_TRUE(view->m_referencingViewRelations.empty());
    EXPECT_TRUE(view->m_referencedViewRelations.empty());
    for (auto& action : undo)
        action();
    EXPECT_EQ(view->m_referencingViewRelations.size(), 1u);
    EXPECT_EQ(view->m_referencedViewRelations.size(), 1u);
    for (auto& action : redo)
        action();
    EXPECT_TRUE(view->m_referencingViewRelations.empty());
}

TEST_F(ViewTest, AttachedViewRelationCannotBePulledOff)
{
    YXDiagramView* view = addView(4);
    YXDiagramViewRelation relation;
    // The refusal holds even though this relation was never inserted into either of the view's
    // sets.
    EXPECT_FALSE(view->connectorTryDisconnect(&relation, 0, RJPoint(0, 0)));
}

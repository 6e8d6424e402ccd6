/*
 * Exercises a diagram layer as a container: where its title may sit, how it pulls in members that
 * lie outside it, and how hovering and renaming behave. The title position is driven through the
 * property, through JSON and through layout, which turns it into the band's rectangle. Tests on
 * the LayerTest fixture share one prepared diagram with layer L holding A, while the others build
 * what they need themselves. Changes to the member list go through reorderDiagramObjects(), which
 * applies the move and hands back undo and redo functions that the tests then run.
 */
#include "yx_test_control.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_text_service.h"

#include <rj/rj_color.h>

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;
} // namespace

TEST(LayerTitlePosition, OnlyBandPositionsAreStored)
{
    struct Row
    {
        int value;
        YXPosition stored;
    };
    // Positions in the middle row of the grid, 3 to 5, have no band above or below the layer and
    // fall back to TopLeft, as do the out-of-range values 9 and -1.
    const Row table[] = {
        {0, YXPosition::TopLeft},    {1, YXPosition::TopCenter},    {2, YXPosition::TopRight},
        {3, YXPosition::TopLeft},    {4, YXPosition::TopLeft},      {5, YXPosition::TopLeft},
        {6, YXPosition::BottomLeft}, {7, YXPosition::BottomCenter}, {8, YXPosition::BottomRight},
        {9, YXPosition::TopLeft},    {-1, YXPosition::TopLeft},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.value);
        YXDiagramLayer layer;
        // Starting from BottomCenter shows that a TopLeft result was written by the property
        // setter and is not merely the starting value.
        layer.setTitlePosition(YXPosition::BottomCenter);
        layer.setPropertyValueInt(YXProperty::LayerTitlePosition, row.value, false, false);
        EXPECT_EQ(layer.getTitlePosition(), row.stored);
        // The getter reports the position after mapping: writing 4 reads back as the number of
        // TopLeft, not as 4.
        EXPECT_EQ(layer.getPropertyValueInt(YXProperty::LayerTitlePosition), static_cast<int>(row.stored));
    }
}

TEST(LayerTitlePosition, MemberWiseReadMapsAndRefuses)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* a = yxTestAddObject(diagram, "A", RJRect(20, 20, 40, 30));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "L", RJRect(0, 0, 400, 300), {a});
    layer->setTitlePosition(YXPosition::TopRight);
    BLJson json(layer->obtainJsonString());
    EXPECT_EQ(json.getString("m_titlePosition", ""), "TopRight");
    YXJsonObjectFactory factory;
    struct Row
    {
        const char* name;
        bool ok;
        YXPosition read;
    };
    // Three outcomes: a band position is taken over, a known position without a band is accepted
    // but stored as TopLeft, and an unknown name fails the read and leaves the old position in
    // place.
    const Row table[] = {
        {"BottomCenter", true, YXPosition::BottomCenter},
        {"Center", true, YXPosition::TopLeft},
        {"Middle", false, YXPosition::TopRight},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.name);
        // Reset on each pass, because the "Middle" row expects the value from before the read;
        // without this it would find the TopLeft left by the "Center" row.
        layer->setTitlePosition(YXPosition::TopRight);
        json.setString("m_titlePosition", row.name);
        EXPECT_EQ(layer->loadJsonString(json.toString(), &factory), row.ok);
        EXPECT_EQ(layer->getTitlePosition(), row.read);
        // The member list must come through both the successful and the refused read with A still
        // in it.
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"A"}));
    }
}

namespace
{
// A layer L (0, 0, 400, 300) holding A (20, 20, 40, 30) on a diagram.
class LayerTest : public ::testing::Test
{
protected:
    YXDiagramObject* add(const std::string& name, RJRect rect)
    {
        return yxTestAddObject(m_diagram, name, rect);
    }
    // A snapshot of global rectangles. The defaulted comparison goes member by member in order, so
    // two snapshots are comparable only if they were taken with the same object list.
    struct Rects
    {
        RJRect layer;
        std::vector<RJRect> members;
        bool operator==(const Rects&) const = default;
    };
    Rects rects(const std::vector<YXDiagramObject*>& members)
    {
        Rects result{layer->getGlobalRect(false), {}};
        for (YXDiagramObject* member : members)
            result.members.push_back(member->getGlobalRect(false));
        return result;
    }

    // Declaration order is construction order here: the text service comes before the host, the
    // host before its diagram, and add() in the initializer of a already uses m_diagram.
    // Reordering these members would make an initializer read one that is not yet set.
    YXTestFixedTextService m_text;
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXDiagramObject* a = add("A", RJRect(20, 20, 40, 30));
    YXDiagramLayer* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {a});
};
} // namespace

TEST_F(LayerTest, CorrectionPullsOutsideMembersBackAndUndoRestoresExactRects)
{
    struct Row
    {
        const char* label;
        std::vector<RJRect> incoming;
        std::vector<RJRect> corrected;
        RJRect layerAfter;
    };
    // In the first row the two objects together span (500, 100) to (560, 230), a 60 x 130 block.
    // Centred in 400 x 300 it starts at (170, 85), and the second object keeps its offset of (20,
    // 100), giving (190, 185). In the second row the width 500 is cut to 400, so x is 0 and y is
    // (300 - 60) / 2 = 120.
    const Row table[] = {
        // Outside on the right and below: moved as one block into the centre; A stays.
        {"block",
         {RJRect(500, 100, 40, 30), RJRect(520, 200, 40, 30)},
         {RJRect(170, 85, 40, 30), RJRect(190, 185, 40, 30)},
         RJRect(0, 0, 400, 300)},
        // Wider than the layer together: each shrunk to the layer and centred on its own.
        {"shrunk", {RJRect(-300, 50, 500, 60)}, {RJRect(0, 120, 400, 60)}, RJRect(0, 0, 400, 300)},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        std::vector<YXDiagramObject*> incoming;
        for (size_t i = 0; i < row.incoming.size(); ++i)
            incoming.push_back(add("M" + std::to_string(i), row.incoming[i]));
        std::vector<YXDiagramObject*> all = incoming;
        // A goes last so that members.back() finds it, while the indices before it still match
        // row.corrected.
        all.push_back(a);
        const Rects before = rects(all);

        std::function<void()> undo, redo;
        std::unordered_set<void*> subjects;
        m_diagram->reorderDiagramObjects(incoming, layer, -1, true, undo, redo, subjects);
        // Both functions must be filled before they are called below; calling an empty
        // std::function throws.
        ASSERT_TRUE(undo && redo);
        const Rects after = rects(all);
        for (size_t i = 0; i < incoming.size(); ++i)
            EXPECT_EQ(after.members[i], row.corrected[i]) << i;
        EXPECT_EQ(after.members.back(), RJRect(20, 20, 40, 30));
        EXPECT_EQ(after.layer, row.layerAfter);

        undo();
        EXPECT_EQ(rects(all), before);
        EXPECT_EQ(yxTestMemberNames(layer), (Names{"A"}));
        redo();
        EXPECT_EQ(rects(all), after);
        // The second undo puts the layer back to holding just A, and the loop then moves the row's
        // objects to a null parent, so the next row starts from the same layout and can use the
        // names M0 and M1 again.
        undo();
        for (YXDiagramObject* object : incoming)
        {
            std::function<void()> u, r;
            std::unordered_set<void*> s;
            m_diagram->reorderDiagramObjects({object}, nullptr, -1, true, u, r, s);
        }
    }
}

TEST_F(LayerTest, ColourSizesAndConstraints)
{
    EXPECT_EQ(layer->getColor(), RJColor(111, 204, 180, 1.0));
    EXPECT_EQ(layer->getBackgroundColor(), RJColor(111, 204, 180, 1.0));
    EXPECT_EQ(layer->getBorderColor(), RJColor(111, 204, 180, 1.0));
    double hue = 0.0, saturation = 0.0, lightness = 0.0;
    rjColorToHSL(layer->getMemberSelectionColor(), hue, saturation, lightness);
    EXPECT_LE(lightness, 0.325); // 0.32, through whole colour channels
    EXPECT_EQ(a->obtainSelectionColor(), layer->getMemberSelectionColor());
    EXPECT_EQ(layer->getTextProperty().textColor, RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(layer->obtainDefaultSize(), RJSize(400, 300));
    EXPECT_EQ(layer->obtainMinimumSize(), RJSize(100, 100));
    // B lies within the layer's area but is added to the diagram, not to the layer. The contain
    // rectangle below is therefore still A's own; with B counted it would be (20, 20, 320, 260).
    add("B", RJRect(300, 250, 40, 30));
    // The fit size equals the layer's present size; it does not shrink around the small member.
    EXPECT_EQ(layer->obtainFitSize(), RJSize(400, 300));

    RJRect maximum;
    EXPECT_TRUE(layer->applyMaximumRectToChild(maximum));
    EXPECT_EQ(maximum, RJRect(0, 0, 400, 300));
    YXDiagramObject::ConstraintRects constraints;
    layer->applyConstraintRect(constraints);
    EXPECT_EQ(constraints[YXConstraintRect::Contain], RJRect(20, 20, 40, 30));
}

TEST_F(LayerTest, TitleBandSitsWhereItsPositionSays)
{
    // "L" in the fixed metrics at the layer's font size 14: 7 x 14, so a band of 20 x 22 with the text
    // centred in it.
    struct Row
    {
        YXPosition position;
        RJRect band;
    };
    // Top bands end at the layer's upper edge, y -22 to 0, and bottom bands start at its lower
    // edge, y 300. Across, the band is flush left, centred at (400 - 20) / 2 = 190, or flush right
    // at 400 - 20 = 380.
    const Row table[] = {
        {YXPosition::TopLeft, RJRect(0, -22, 20, 22)},
        {YXPosition::TopCenter, RJRect(190, -22, 20, 22)},
        {YXPosition::TopRight, RJRect(380, -22, 20, 22)},
        {YXPosition::BottomLeft, RJRect(0, 300, 20, 22)},
        {YXPosition::BottomCenter, RJRect(190, 300, 20, 22)},
        {YXPosition::BottomRight, RJRect(380, 300, 20, 22)},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(static_cast<int>(row.position));
        layer->setTitlePosition(row.position);
        // The title rectangles are read after a fresh layout, so they reflect the position just
        // set.
        layer->layout();
        EXPECT_EQ(layer->getTitleRect(), row.band);
        // Centring 7 in 20 gives 6.5, which becomes 6; centring 14 in 22 gives 4.
        EXPECT_EQ(layer->getTitleTextRect(), RJRect(row.band.x + 6, row.band.y + 4, 7, 14));
        // The band lies outside the layer's own rectangle, yet it must count as part of the layer
        // for hit testing, for example at (2, -20) for TopLeft.
        EXPECT_TRUE(layer->ptInRect(RJPoint(row.band.x + 2, row.band.y + 2)));
    }
}

TEST_F(LayerTest, TheEditedTitleRenamesTheLayerAsOneStep)
{
    const auto typed = static_cast<YXInplaceEditUpdateTextActionType>(0);
    struct Row
    {
        const char* label;
        std::string text;
        YXInplaceEditUpdateTextActionType action;
        std::string name;
    };
    // The rows share one layer, so the renaming row has to come last: the two before it expect the
    // name to be "L" still. A blank text is refused, but blanks around a real name are kept.
    const Row table[] = {
        {"cancelled", "Team", YXInplaceEditUpdateTextActionType::Cancel, "L"},
        {"blank", "  \t", typed, "L"},
        {"typed, kept untrimmed", " Team ", typed, " Team "},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        const size_t steps = m_host.delegateOf(m_diagram)->m_steps.size();
        layer->inplaceEditUpdateText(row.text, row.action, true);
        EXPECT_EQ(layer->getName(), row.name);
        // A refused edit must not leave an empty step behind; the count grows by one exactly when
        // the name changed.
        EXPECT_EQ(m_host.delegateOf(m_diagram)->m_steps.size(), steps + (row.name == "L" ? 0 : 1));
    }
    ASSERT_TRUE(m_host.delegateOf(m_diagram)->undo());
    EXPECT_EQ(layer->getName(), "L");
}

// Hovering a member raises the layer's Child highlight source, which takes the layer's own hover
// highlight away; leaving the member, or the member leaving the layer, drops it.
TEST(LayerChildHighlight, HoveringAMemberRaisesTheLayersChildSource)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXDiagramObject* a = yxTestAddObject(diagram, "A", RJRect(100, 100, 60, 40));
    YXDiagramObject* b = yxTestAddObject(diagram, "B", RJRect(240, 180, 60, 40));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "L", RJRect(50, 50, 400, 300), {a, b});
    YXDiagramObject* outside = yxTestAddObject(diagram, "outside", RJRect(600, 500, 60, 40));
    YXTestControl control(host.m_workspace.get(), diagram, RJSize(800, 600));
    diagram->flushDirtyRect();

    control.hover(RJPoint(400, 300)); // the layer's body, no member
    EXPECT_TRUE(layer->isDefaultHighlighted());
    EXPECT_FALSE(layer->containHighlightMode(YXDiagramObjectHighlightMode::Child));

    control.hover(RJPoint(120, 120));
    EXPECT_TRUE(a->isDefaultHighlighted());
    // The highlight is recorded per source object, so hovering A must not register B even though
    // both are members of the layer.
    EXPECT_TRUE(layer->containHighlightSrc(YXDiagramObjectHighlightMode::Child, a));
    EXPECT_FALSE(layer->containHighlightSrc(YXDiagramObjectHighlightMode::Child, b));
    EXPECT_FALSE(layer->isDefaultHighlighted());

    control.hover(RJPoint(620, 520));
    EXPECT_TRUE(outside->isDefaultHighlighted());
    EXPECT_FALSE(layer->containHighlightMode(YXDiagramObjectHighlightMode::Child));

    control.hover(RJPoint(260, 200));
    ASSERT_TRUE(layer->containHighlightSrc(YXDiagramObjectHighlightMode::Child, b));
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // The pointer does not move after the hover over B, so the highlight can disappear here only
    // because B left the layer.
    diagram->reorderDiagramObjects({b}, diagram, -1, false, undo, redo, subjects);
    EXPECT_FALSE(layer->containHighlightMode(YXDiagramObjectHighlightMode::Child));
}

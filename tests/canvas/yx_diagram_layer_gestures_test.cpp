#include "yx_diagram_gesture_fixture.h"

#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <rj/rj_timer.h>

namespace
{
// A layer L (100, 100, 300, 200) holding A (150, 150, 40, 30), selected on the canvas.
class LayerGestureTest : public DiagramGestureTest
{
protected:
    LayerGestureTest() { m_diagram->selectDiagramObjects({m_layer}, true, true); }

    YXDiagramObject* m_member = box("A", RJRect(150, 150, 40, 30));
    YXDiagramLayer* m_layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(100, 100, 300, 200), {m_member});
};
} // namespace

// A layer's handles resize the layer alone: its members stay where they are on the diagram, and the layer
// never lets go of them.
TEST_F(LayerGestureTest, HandlesResizeTheLayerAroundItsFixedMembersAsOneStep)
{
    struct Row
    {
        const char* label;
        int handle;
        int dx, dy;
        RJRect layer;
    };
    const Row rows[] = {
        {"bottom-right outwards", 7, 60, 40, RJRect(100, 100, 360, 240)},
        {"top-left outwards", 0, -30, -20, RJRect(70, 80, 330, 220)},
        {"top-left past the member stops at it", 0, 120, 120, RJRect(150, 150, 250, 150)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const std::string before = m_diagram->obtainJsonString();
        const size_t steps = delegate()->m_steps.size();
        const RJPoint grip = handleCentre(m_layer, row.handle);
        m_control->dragAlong(grip, {offsetBy(grip, row.dx / 2, row.dy / 2), offsetBy(grip, row.dx, row.dy)});
        EXPECT_EQ(m_layer->getGlobalRect(false), row.layer);
        EXPECT_EQ(m_member->getGlobalRect(false), RJRect(150, 150, 40, 30));
        ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
        EXPECT_EQ(delegate()->stepNames().back(), "Resize By Mouse");
        expectUndoRedoBetween(before, m_diagram->obtainJsonString());
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(m_layer->getGlobalRect(false), RJRect(100, 100, 300, 200));
    }
}

// A click on the title band of a layer away from the diagram's origin opens the name editor over the title
// text; a click on the body or in the Classic notation does not.
TEST_F(LayerGestureTest, AClickOnTheTitleBandEditsTheName)
{
    struct Shown
    {
        std::string text;
        RJRect rect;
    };
    std::vector<Shown> shown;
    m_layer->obtainOwnCallbacks().m_showInplaceEditCallback =
        [&shown](YXDiagramObject*, YXShowInplaceEditInfo& info, RJControl*, const RJRect& rect) {
            shown.push_back({info.text, rect});
        };
    m_layer->layout();
    const RJRect band = m_layer->translateRectToDiagram(m_layer->getTitleRect());
    ASSERT_GT(band.width, 0);
    ASSERT_LT(band.y, 100) << "above the layer";
    const RJPoint onBand(band.x + band.width / 2, band.y + band.height / 2);
    const RJPoint onBody(250, 250);

    struct Row
    {
        const char* label;
        RJPoint point;
        YXDiagramNotation notation;
        bool opens;
    };
    const Row rows[] = {
        {"title band", onBand, YXDiagramNotation::Default, true},
        {"body", onBody, YXDiagramNotation::Default, false},
        {"title band in Classic", onBand, YXDiagramNotation::Classic, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        shown.clear();
        m_diagram->obtainDiagramSetting()->m_notation = row.notation;
        // A press and release on the selected layer is a click once the double-click time has passed.
        m_control->press(row.point);
        m_control->release(row.point);
        rjAdvanceTime(500);
        ASSERT_EQ(shown.size(), row.opens ? 1u : 0u);
        if (row.opens)
        {
            EXPECT_EQ(shown[0].text, "L");
            EXPECT_EQ(shown[0].rect, m_layer->getTitleTextRect());
        }
    }
}

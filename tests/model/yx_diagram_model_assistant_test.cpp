/*
 * Holds the pan key down through a test control and checks the overlay this puts on the diagram,
 * with a panel for each visible model box: its lines, layout, colours, painting, pointer behaviour
 * and selection. A test adds its model objects and boxes first, sends keyDown, then reads
 * overlay() and panels(), which search the diagram afresh at each call. labelsOf() turns a panel
 * into an ordered list with the title at index 0 and the field lines after it, and the tests pick
 * lines by that index.
 */
#include "yx_model_test_fixture.h"

#include <libyx/canvas/yx_global_model_assistant_event_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/model/yx_diagram_model_assistant.h>
#include <libyx/model/yx_diagram_table.h>

#include <rj/rj_label.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kPanKey = 5;
constexpr RJColor kBlue{27, 131, 251, 1.0};
constexpr RJColor kBlack{0, 0, 0, 1.0};

using Names = std::vector<std::string>;

// The panel's labels from top to bottom.
std::vector<RJLabel*> labelsOf(const YXDiagramModelAssistant* panel)
{
    // The pointers still belong to the panel, so the list is good only while the panel exists.
    std::vector<RJLabel*> labels;
    for (RJObject* child : panel->getChildren())
        if (auto* label = dynamic_cast<RJLabel*>(child))
            labels.push_back(label);
    // Child order need not be screen order, so the labels are sorted by y. The stable sort keeps
    // child order for labels with equal y, which makes the indexes used by the tests repeatable.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const RJLabel* a, const RJLabel* b) { return a->getRect().y < b->getRect().y; });
    return labels;
}

Names textsOf(const YXDiagramModelAssistant* panel)
{
    Names texts;
    for (const RJLabel* label : labelsOf(panel))
        texts.push_back(label->getText());
    return texts;
}

// The centre of a label in diagram space.
RJPoint centreOf(const RJObject* object)
{
    // The rectangle starts at 0, 0 because it is given in the object's own coordinates. getRect()
    // has x and y relative to the parent, so passing it whole would add that offset twice.
    const RJRect r =
        object->translateRectToDiagram(RJRect(0, 0, object->getRect().width, object->getRect().height));
    return RJPoint(r.x + r.width / 2, r.y + r.height / 2);
}

// Paints the object once under a control that has just the given use cases and returns what was
// drawn. The records are returned by value, since the recorder ends with this call.
std::vector<RJPaintRecord> paintRecords(RJObject* object, std::vector<int> useCases)
{
    RJControl control;
    control.setUseCases(useCases);
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    // The area reaches 10000 units to each side of the origin, so nothing in these tests is left
    // out for lying outside the painted area.
    object->paint(&config, RJRect(-10000, -10000, 20000, 20000));
    return recorder.getRecords();
}

class ModelAssistantTest : public YXModelHostTest
{
protected:
    ModelAssistantTest()
    {
        // The initialiser of m_orders runs before this body, so the box exists before its model
        // has these fields. The panels list them all the same, because they are built later, at
        // keyDown.
        m_provider.addField(m_model, "A", "int");
        m_provider.addField(m_model, "B", "text");
        m_provider.addField(m_model, "C", "date");
    }

    // Gives null while the key is up. The overlay goes away at keyUp, so a pointer from here must
    // not be kept across it.
    YXGlobalModelAssistantEventDiagram* overlay()
    {
        for (RJGlobalEventDiagram* diagram : m_diagram->getGlobalEventDiagrams())
            if (auto* found = dynamic_cast<YXGlobalModelAssistantEventDiagram*>(diagram))
                return found;
        return nullptr;
    }

    // The result is empty both without an overlay and with an overlay that has no panels; a test
    // that needs to tell the two apart checks overlay() as well. The order is child order, which
    // changes when a panel is brought to the front.
    std::vector<YXDiagramModelAssistant*> panels()
    {
        std::vector<YXDiagramModelAssistant*> result;
        if (YXGlobalModelAssistantEventDiagram* shown = overlay())
            for (RJObject* child : shown->getChildren())
                if (auto* panel = dynamic_cast<YXDiagramModelAssistant*>(child))
                    result.push_back(panel);
        return result;
    }

    // Takes a point in diagram space, as centreOf() gives it.
    void move(RJPoint point) { m_control.sendMouseEvent(RJEventTypeMouseMoved, m_control.at(point)); }

    YXDiagramTable* m_orders =
        yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model, RJRect(40, 40, 300, 200));
    YXTestControl m_control{m_host.m_workspace.get(), m_diagram};
};
} // namespace

TEST_F(ModelAssistantTest, ThePanKeyShowsAPanelOnEveryVisibleBox)
{
    YXTestModelObject* customers = m_provider.addTable("sales", "customers");
    YXTestModelObject* hidden = m_provider.addTable("sales", "hidden");
    auto* second = yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(400, 300, 120, 150));
    yxTestAddModelBox<YXDiagramTable>(m_diagram, hidden, RJRect(1500, 1200, 200, 150));

    m_control.keyDown(kPanKey);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(m_diagram->obtainDiagramSetting()->m_isModelAssistantShown);
    const std::vector<YXDiagramModelAssistant*> shown = panels();
    // Three boxes exist, but the one at 1500, 1200 lies outside the view at the initial zoom and
    // gets no panel.
    ASSERT_EQ(shown.size(), 2u);
    // In tree order; each on its box's assistant area.
    EXPECT_EQ(shown[0]->getName(), "orders");
    EXPECT_EQ(shown[1]->getName(), "customers");
    // Must list the boxes in the same order as the panels, since the loop pairs them by index.
    const YXDiagramTable* boxes[] = {m_orders, second};
    for (size_t i = 0; i < 2; ++i)
    {
        YXDiagramTable* box = const_cast<YXDiagramTable*>(boxes[i]);
        // The assistant area is in the box's coordinates and has to be moved into the diagram's
        // before the panel rectangle is worked out from it.
        const RJRect area = box->translateRectToParent(box->obtainModelAssistantDisplayArea(), m_diagram);
        EXPECT_EQ(shown[i]->getRect(), YXGlobalModelAssistantEventDiagram::obtainPanelRect(area)) << i;
    }
    // The host's items A, B, C show as lines C, B, A below the title.
    EXPECT_EQ(textsOf(shown[0]), (Names{"orders", "C: date", "B: text", "A: int"}));
    EXPECT_EQ(textsOf(shown[1]), (Names{"customers"}));

    m_control.keyUp(kPanKey);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(m_diagram->obtainDiagramSetting()->m_isModelAssistantShown);
}

TEST_F(ModelAssistantTest, LinesAreLaidOutUnderTheTitleAndMayRunPastThePanel)
{
    for (int i = 0; i < 6; ++i)
        m_provider.addField(m_model, "F" + std::to_string(i), "int");
    // An empty name or an empty type still gives a line, with the separator kept: ": v" and "w: ".
    m_provider.addField(m_model, "", "v");
    m_provider.addField(m_model, "w", "");
    m_control.keyDown(kPanKey);
    ASSERT_EQ(panels().size(), 1u);
    YXDiagramModelAssistant* panel = panels().front();
    const std::vector<RJLabel*> labels = labelsOf(panel);
    // Three fields from the fixture, six from the loop and the two half-empty ones make 11 lines,
    // plus the title. The newest field comes first, so "w" is at index 1.
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[1]->getText(), "w: ");
    EXPECT_EQ(labels[2]->getText(), ": v");
    const int width = panel->getRect().width;
    EXPECT_EQ(labels[0]->getRect().x, 10);
    EXPECT_EQ(labels[0]->getRect().y, 10);
    // A margin of 10 on each side takes 20 off the panel's width.
    EXPECT_EQ(labels[0]->getRect().width, width - 20);
    EXPECT_TRUE(labels[0]->getTextProperty().font.bold);
    // The title starts at y 10, so its height plus 10 is its bottom edge: the first line follows
    // without a gap, as do the later ones.
    EXPECT_EQ(labels[1]->getRect().y, labels[0]->getRect().height + 10);
    for (size_t i = 2; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->getRect().y, labels[i - 1]->getRect().y + labels[i - 1]->getRect().height) << i;
    // The panel keeps its height; the last lines lie below it.
    EXPECT_EQ(panel->getRect().height, 120);
    EXPECT_GT(labels.back()->getRect().y, 120);
}

TEST_F(ModelAssistantTest, PointingAtALineHighlightsItAndSetsTheCursor)
{
    m_control.keyDown(kPanKey);
    ASSERT_EQ(panels().size(), 1u);
    YXDiagramModelAssistant* panel = panels().front();
    // Index 0 is the title and the fields run backwards, so C is at 1 and B at 2. With at(), a
    // missing line throws instead of reading past the end.
    RJLabel* line = labelsOf(panel).at(2);
    ASSERT_EQ(line->getText(), "B: text");

    move(centreOf(line));
    EXPECT_EQ(line->getTextProperty().textColor, kBlue);
    EXPECT_EQ(m_control.getCursor(), 3);

    // Below the lines, still on the panel.
    const RJRect rect = panel->getRect();
    // The panel's rectangle is used as a diagram point without translation, so the test relies on
    // the overlay sharing the diagram's origin. Moving off the line has to undo both the colour
    // and the cursor.
    move(RJPoint(rect.x + rect.width / 2, rect.y + rect.height - 3));
    EXPECT_EQ(line->getTextProperty().textColor, kBlack);
    EXPECT_EQ(m_control.getCursor(), 0);
}

TEST_F(ModelAssistantTest, PressingALineSelectsExactlyTheRelatedBoxes)
{
    YXTestModelObject* customers = m_provider.addTable("sales", "customers");
    YXTestModelObject* items = m_provider.addTable("sales", "items");
    // The host relates field B of orders to customers as well.
    customers->fields.push_back(m_model->fields.at(1));
    auto* customersBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(400, 300, 200, 150));
    auto* itemsBox = yxTestAddModelBox<YXDiagramTable>(m_diagram, items, RJRect(400, 40, 200, 150));
    YXDiagramObject* note = yxTestAddObject(m_diagram, "note", RJRect(600, 500, 40, 40));
    // The note is selected beforehand to show that pressing a line replaces the selection and does
    // not add to it.
    m_diagram->selectDiagramObject(note, true, true, false);

    m_control.keyDown(kPanKey);
    // The note is no model box, so four objects give three panels.
    ASSERT_EQ(panels().size(), 3u);
    RJLabel* line = labelsOf(panels().front()).at(2);
    ASSERT_EQ(line->getText(), "B: text");
    m_control.press(centreOf(line));
    m_control.release(centreOf(line));

    // Press and release together ask the host a single time.
    EXPECT_EQ(m_provider.callCount("obtainRelatedModelObjectsInSet"), 1);
    EXPECT_TRUE(m_orders->getSelected());
    EXPECT_TRUE(customersBox->getSelected());
    EXPECT_FALSE(itemsBox->getSelected());
    EXPECT_FALSE(note->getSelected());
}

TEST_F(ModelAssistantTest, PanelRectangleFollowsTheAssistantArea)
{
    struct Row
    {
        const char* label;
        RJRect area;
        RJRect panel;
    };
    // From 160 up, the panel starts 16 in from the left and is 32 narrower than the area: 170
    // gives 138, and 400 gives 368, cut to 320. Below 160 the inset is dropped and the width fixed
    // at 160. The top is 8 below the area's top and the height 120 in each row.
    const Row rows[] = {
        {"narrow: 160 wide at the left", RJRect(10, 20, 150, 50), RJRect(10, 28, 160, 120)},
        {"just wide enough", RJRect(10, 20, 160, 50), RJRect(26, 28, 128, 120)},
        {"inset on both sides", RJRect(10, 20, 170, 50), RJRect(26, 28, 138, 120)},
        {"wide: at most 320", RJRect(10, 20, 400, 50), RJRect(26, 28, 320, 120)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(YXGlobalModelAssistantEventDiagram::obtainPanelRect(row.area), row.panel);
    }
}

TEST_F(ModelAssistantTest, DarkThemeColoursThePanelAndItsText)
{
    struct Row
    {
        YXTheme theme;
        RJColor panel;
        RJColor text;
    };
    for (const Row& row : {Row{YXTheme::Light, RJColor(230, 246, 252), kBlack},
                           Row{YXTheme::Dark, RJColor(11, 69, 91), RJColor(255, 255, 255)}})
    {
        SCOPED_TRACE(static_cast<int>(row.theme));
        YXDiagramModelAssistant panel;
        panel.init(m_model, &m_provider, nullptr, row.theme);
        panel.setRect(RJRect(0, 0, 200, 120));
        // Layout comes after setRect, because the labels take their width from the panel.
        panel.layout();
        EXPECT_EQ(panel.getColor(), row.panel);
        for (const RJLabel* label : labelsOf(&panel))
            EXPECT_EQ(label->getTextProperty().textColor, row.text) << label->getText();

        // A rounded rectangle built clockwise from the top-right corner, filled with the panel colour.
        const std::vector<RJPaintRecord> records = paintRecords(&panel, {0});
        // The first arc recorded is the top-right corner. For a panel 200 wide and a radius of 10
        // its centre is at 190, 10.
        auto arc = std::find_if(records.begin(), records.end(),
                                [](const RJPaintRecord& r) { return r.operation == "addArc"; });
        ASSERT_NE(arc, records.end());
        EXPECT_EQ(arc->arguments, (std::vector<double>{190, 10, 10, -90, 90}));
        auto fill = std::find_if(records.begin(), records.end(),
                                 [](const RJPaintRecord& r) { return r.operation == "fill"; });
        ASSERT_NE(fill, records.end());
        EXPECT_EQ(fill->color, row.panel);
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [](const RJPaintRecord& r)
                                { return r.operation == "drawText" && r.text == "orders"; }));
    }
}

TEST_F(ModelAssistantTest, ThePanelsShowOnlyInTheEditingViewOrAPresentation)
{
    m_control.keyDown(kPanKey);
    ASSERT_NE(overlay(), nullptr);
    struct Row
    {
        std::vector<int> useCases;
        bool painted;
    };
    // In these rows 0 is enough by itself, even next to 32, while 33 counts only without 32.
    for (const Row& row : {Row{{0}, true}, Row{{33}, true}, Row{{0, 32}, true}, Row{{32}, false},
                           Row{{33, 32}, false}, Row{{1}, false}})
    {
        SCOPED_TRACE(row.useCases.size() == 1 ? row.useCases[0] : -row.useCases[1]);
        const std::vector<RJPaintRecord> records = paintRecords(overlay(), row.useCases);
        // An empty record list means that the overlay drew nothing at all, not even a background.
        EXPECT_EQ(!records.empty(), row.painted);
    }
}

TEST_F(ModelAssistantTest, EnteringAPanelBringsItToTheFront)
{
    YXTestModelObject* customers = m_provider.addTable("sales", "customers");
    yxTestAddModelBox<YXDiagramTable>(m_diagram, customers, RJRect(100, 60, 300, 200));
    m_control.keyDown(kPanKey);
    // This copy keeps the order from before the move, so shown[0] still means the first panel
    // after the overlay has reordered its children.
    const std::vector<YXDiagramModelAssistant*> shown = panels();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(rjIntersectsRect(shown[0]->getRect(), shown[1]->getRect()));
    // A point on the first panel only: the second covers the rest of their overlap.
    move(RJPoint(shown[0]->getRect().x + 3, shown[0]->getRect().y + shown[0]->getRect().height - 3));
    // The last child is the one in front.
    EXPECT_EQ(overlay()->getChildren().back(), shown[0]);

    RJEvent drag(RJEventTypeLeftMouseDragged, RJPoint(5, 5));
    EXPECT_FALSE(shown[0]->shouldTriggerMouseDragEnter(drag));
    EXPECT_FALSE(shown[0]->shouldTriggerMouseDragLeave(drag));
    // Over a panel, moves stop there while a press is still offered to the neighbours.
    EXPECT_FALSE(shown[0]->shouldForwardEventToNeighbors(RJEvent(RJEventTypeMouseMoved, RJPoint(5, 5))));
    EXPECT_TRUE(shown[0]->shouldForwardEventToNeighbors(RJEvent(RJEventTypeLeftMouseDown, RJPoint(5, 5))));
}

// Without a data provider there is nothing to fill a panel with: none is shown.
TEST_F(ModelAssistantTest, WithoutADataProviderNoPanelIsShown)
{
    m_diagram->setDataProvider(nullptr);
    m_control.keyDown(kPanKey);
    // The overlay itself still appears; it just has no panels. The pointer events below therefore
    // meet an empty overlay and must pass without effect until keyUp removes it.
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(panels().empty());
    move(RJPoint(100, 100));
    m_control.press(RJPoint(100, 100));
    m_control.release(RJPoint(100, 100));
    m_control.keyUp(kPanKey);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(ModelAssistantTest, AZoomWhileThePanKeyIsHeldShowsPanelsOnTheBoxesNowVisible)
{
    YXTestModelObject* far = m_provider.addTable("sales", "far");
    yxTestAddModelBox<YXDiagramTable>(m_diagram, far, RJRect(1500, 1200, 200, 150));
    m_control.keyDown(kPanKey);
    ASSERT_EQ(panels().size(), 1u);

    m_control.setZoomRatio(0.25);
    // The panels are read again, since the zoom changed which boxes are visible: at a quarter of
    // the size the far box's corner comes to 375, 300.
    const std::vector<YXDiagramModelAssistant*> shown = panels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->getName(), "far");
    m_control.keyUp(kPanKey);
}

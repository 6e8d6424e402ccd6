/*
 * Exercises the placeholder diagram object for items of an unknown type: its fixed texts, what it
 * refuses, and how it is laid out, saved, loaded and painted. Layout depends on measured text, so
 * the tests that lay the placeholder out first install a text service with fixed metrics, and the
 * expected coordinates follow from those metrics. Painting goes to a recorder, whose records are
 * looked up by drawing operation and by the object that drew. The tests on connectors and
 * selection take their diagram, connector and plain objects from the shared support header.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_text_service.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/foundation/yx_unknown_object.h>
#include "yx_diagram_geometry_test_support.h"

namespace
{
// Exact metrics: every character 7 units wide, a line 10 units high; wraps at spaces within the width.
class FixedTextService : public RJTextService
{
public:
    // Works from the character count alone. A width of zero or less means no limit and gives one
    // line. Otherwise the width is rounded down to whole characters, and the returned width is
    // that of a full line, even if the last line is shorter: 45 characters at a width of 300 give
    // 42 a line, 2 lines, so 294 x 20.
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        const double charWidth = 7.0;
        const double lineHeight = 10.0;
        const double full = charWidth * static_cast<double>(request.text.size());
        if (request.maxWidth <= 0.0 || full <= request.maxWidth)
            return RJDoubleSize(full, lineHeight);
        const double perLine = std::floor(request.maxWidth / charWidth);
        const double lines = std::ceil(static_cast<double>(request.text.size()) / perLine);
        return RJDoubleSize(perLine * charWidth, lines * lineHeight);
    }
    void drawText(cairo_t*, const RJTextLayoutRequest&, RJDoublePoint) override {}
};

// Swaps the global text service for the lifetime of the object and hands the previous one back at
// the end, also when an ASSERT leaves the test early. Tests declare it before the placeholder, so
// the placeholder is destroyed while the fixed service is still installed.
class ScopedTextService
{
public:
    ScopedTextService() : m_previous(rjSetTextService(std::make_unique<FixedTextService>())) {}
    ~ScopedTextService() { rjSetTextService(std::move(m_previous)); }

private:
    std::unique_ptr<RJTextService> m_previous;
};
} // namespace

TEST(UnknownPlaceholder, TextsActionsAndRefusals)
{
    YXDiagramUnknownObject placeholder;
    EXPECT_EQ(placeholder.getObjectType(), YXDiagramObjectType::Unknown);
    EXPECT_TRUE(placeholder.isUnknown());
    EXPECT_EQ(placeholder.getTitle(), "Unknown item");
    EXPECT_EQ(placeholder.getHint(), "This item is only supported in newer version.");
    EXPECT_EQ(placeholder.obtainDisplayTypeName(), "Unknown");
    EXPECT_EQ(placeholder.getOriginalObject(), nullptr);
    ASSERT_NE(placeholder.getIcon(), nullptr);
    EXPECT_EQ(placeholder.getIcon()->getParent(), &placeholder);
    EXPECT_TRUE(placeholder.getTitleTextProperty().font.bold);
    EXPECT_EQ(placeholder.getHintTextProperty().horizontalAlignment, RJTextAlignCenter);
    EXPECT_EQ(placeholder.getHintTextProperty().verticalAlignment, RJTextAlignTopWrapped);

    // Comparing the whole set, not just looking for the delete action, makes the test fail as soon
    // as a further action is offered.
    std::set<YXDiagramObjectAction> actions;
    placeholder.obtainSupportedActions(actions);
    EXPECT_EQ(actions, std::set<YXDiagramObjectAction>{YXDiagramObjectAction::DeleteFromDiagram});
    EXPECT_FALSE(placeholder.isGroupable());
    EXPECT_FALSE(placeholder.isLockable());

    // The return value tells whether the object stays. The same load info is used twice with only
    // isPaste changed, so the flag alone decides.
    YXDiagramObjectLoadInfo load;
    EXPECT_TRUE(placeholder.onLoadCompleted(&load)) << "kept after a load";
    load.isPaste = true;
    EXPECT_FALSE(placeholder.onLoadCompleted(&load)) << "dropped from a paste";

    placeholder.addHighlightSrc(YXDiagramObjectHighlightMode::Default, &placeholder);
    EXPECT_TRUE(placeholder.getIcon()->getHighlighted()) << "the icon follows the highlight";
    // The default highlight above is taken up, but the one for a connector hovering over the
    // object is not, in line with the refused connections tested below.
    placeholder.showHighlightConnectOver();
    EXPECT_FALSE(placeholder.containHighlightMode(YXDiagramObjectHighlightMode::ConnectOver));
}

TEST(UnknownPlaceholder, NoEndAttachesAndAnAttachedEndKeepsItsPoint)
{
    YXDiagramUnknownObject placeholder;
    placeholder.setRect(RJRect(0, 0, 100, 60));
    yx_test::TestConnector connector;
    // The point lies 2 units from the left edge at half its height, so distance is no reason for
    // the refusal. No point may be left behind by the failed try.
    RJPoint point(2, 30);
    EXPECT_FALSE(placeholder.connectorTryConnect(&connector, 0, point));
    EXPECT_TRUE(placeholder.getConnectorPoints().empty());

    // Saving a point directly is the way around the refused connection. From then on the saved
    // point wins: adjusting overwrites the proposed (90, 10) with (40, 60), and even a pull to
    // (500, 500) does not release the end.
    placeholder.connectorPointSave(&connector, 1, RJPoint(40, 60));
    RJPoint moved(90, 10);
    placeholder.connectorPointAdjust(&connector, 1, moved);
    EXPECT_EQ(moved, RJPoint(40, 60));
    EXPECT_FALSE(placeholder.connectorTryDisconnect(&connector, 1, RJPoint(500, 500)));
    EXPECT_EQ(placeholder.getConnectorPoints().size(), 1u);
}

TEST(UnknownPlaceholder, ItBlocksTheMoveOfItsCluster)
{
    yx_test::DiagramFixture fixture;
    auto* placeholder = fixture.add(new YXDiagramUnknownObject());
    auto* other = fixture.add(new yx_test::GeometryObject());
    yx_test::installConnectionCallbacks(other);
    placeholder->setRect(RJRect(100, 100, 100, 60));
    other->setRect(RJRect(400, 100, 60, 60));
    auto* connector = fixture.add(new yx_test::TestConnector());
    connector->attach(0, other, RJPoint(0, 30));
    // The end is set by hand because the placeholder refuses a regular attach, and the point is
    // saved to match it. Both are needed to build the state of a connector that already hangs on
    // the placeholder.
    connector->ends[1] = placeholder;
    placeholder->connectorPointSave(connector, 1, RJPoint(100, 30));
    // The request starts at the other object and reaches the placeholder through the connector.
    // The set must name the placeholder alone, not the connector or the object that asked.
    std::set<YXDiagramObject*> blockers;
    EXPECT_FALSE(other->requestMoveInConnection(&blockers));
    EXPECT_EQ(blockers, std::set<YXDiagramObject*>{placeholder});
}

TEST(UnknownPlaceholder, FrameAndHandlesAreGrey)
{
    yx_test::DiagramFixture fixture;
    auto* placeholder = fixture.add(new YXDiagramUnknownObject());
    placeholder->setRect(RJRect(100, 100, 100, 60));
    placeholder->initSelectionFrame();
    YXDiagramSelectionFrame* frame = placeholder->getSelectionFrame();
    fixture.diagram->addChild(frame);
    frame->layout();
    EXPECT_TRUE(frame->isOwnerUnknown());
    for (YXDiagramSelectionHandle* handle : placeholder->getSelectionHandles())
        EXPECT_TRUE(handle->isOwnerUnknown());

    // The highlight is switched on to show that it adds no band around a frame with an unknown
    // owner; without this line the zero count below would prove little.
    frame->setHighlighted(true);
    RJControl control;
    control.setUseCases({0});
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    frame->paint(&config, RJRect(-10, -10, 200, 200));
    EXPECT_EQ(recorder.count("strokePreserve", frame), 0u) << "no band";
    const RJPaintRecord* line = recorder.find("stroke", frame);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color, RJColor(188, 188, 188, 1.0));
    const RJPaintRecord* fill = recorder.find("fillPreserve", placeholder->getSelectionHandles()[0]);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color, RJColor(179, 179, 179, 1.0));
}

TEST(UnknownPlaceholder, LayoutDropsTheHintThenTheTitle)
{
    ScopedTextService text;
    // Title "Unknown item" is 12 characters (84 wide, 10 high); the hint is 45 characters (315 wide), so it
    // wraps at 300 into 42 characters a line: 294 x 20.
    struct Row
    {
        const char* label;
        RJSize size;
        bool title;
        bool hint;
        RJDoubleRect icon;
    };
    // Icon, a gap of 4 and the title take 16 + 4 + 84 = 104 across; with the gap of 20 and the
    // hint the block is 16 + 20 + 20 = 56 high. At 400 x 200 the icon is at (400 - 104) / 2 = 148
    // and (200 - 56) / 2 = 72. A margin of 10 per side gives the limits 294 + 20 = 314, 56 + 20 =
    // 76 and 104 + 20 = 124. Without the hint only the icon height counts: (200 - 16) / 2 = 92.
    const Row rows[] = {
        {"everything fits", {400, 200}, true, true, {148, 72, 16, 16}},
        {"an odd width is halved as an integer", {401, 201}, true, true, {148, 72, 16, 16}},
        {"too narrow for the hint", {313, 200}, true, false, {104, 92, 16, 16}},
        {"just wide enough for the hint", {314, 200}, true, true, {105, 72, 16, 16}},
        {"too low for the hint", {400, 75}, true, false, {148, 29, 16, 16}},
        {"just high enough for the hint", {400, 76}, true, true, {148, 10, 16, 16}},
        {"too narrow for the title", {123, 200}, false, false, {53, 92, 16, 16}},
        {"just wide enough for the title", {124, 200}, true, false, {10, 92, 16, 16}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramUnknownObject placeholder;
        placeholder.setRect(RJRect(0, 0, row.size.width, row.size.height));
        placeholder.layout();
        EXPECT_EQ(placeholder.getIconRect(), row.icon);
        EXPECT_EQ(placeholder.getTitleRect().width > 0.0, row.title);
        EXPECT_EQ(placeholder.getHintRect().width > 0.0, row.hint);
        const RJRect iconRect = placeholder.getIcon()->getRect();
        EXPECT_EQ(iconRect.x, static_cast<int>(std::floor(row.icon.x)));
        EXPECT_EQ(iconRect.width, 16);
        if (row.title)
        {
            // The title starts after the icon width of 16 and the gap of 4; being 10 high beside
            // an icon of 16, it sits 3 lower.
            EXPECT_DOUBLE_EQ(placeholder.getTitleRect().x, row.icon.x + 20.0) << "right of the icon";
            EXPECT_DOUBLE_EQ(placeholder.getTitleRect().y, row.icon.y + 3.0) << "centred on it";
        }
        if (row.hint)
        {
            EXPECT_DOUBLE_EQ(placeholder.getHintRect().y, row.icon.y + 36.0) << "20 below the icon";
        }
    }
}

TEST(UnknownPlaceholder, MemberWiseJsonRoundTripKeepsTheIcon)
{
    ScopedTextService text;
    YXDiagramUnknownObject placeholder;
    placeholder.setName("Ghost");
    placeholder.setRect(RJRect(30, 40, 120, 80));
    placeholder.layout();
    const std::string json = placeholder.obtainJsonString();
    EXPECT_NE(json.find("\"typeID\":\"YXDiagramUnknownObject\""), std::string::npos) << json;

    YXDiagramUnknownObject copy;
    // The icon is created with the placeholder, and the pointer is kept to compare after the load.
    // Loading must fill this existing child; creating another would change the pointer or leave
    // two children.
    YXUnknownObject* icon = copy.getIcon();
    ASSERT_TRUE(copy.loadJsonString(json, nullptr)) << json;
    EXPECT_EQ(copy.getName(), "Ghost");
    EXPECT_EQ(copy.getRect(), RJRect(30, 40, 120, 80));
    EXPECT_EQ(copy.getIcon(), icon);
    EXPECT_EQ(copy.getChildrenCount(), 1u);
    EXPECT_EQ(copy.obtainJsonString(), json) << "the JSON survives a save and a load unchanged";
}

TEST(UnknownPlaceholder, PaintsABoxWithIconTextsAndADashedFrame)
{
    ScopedTextService text;
    YXDiagramUnknownObject placeholder;
    placeholder.setRect(RJRect(0, 0, 400, 200));
    placeholder.layout();
    RJPaintRecorder recorder;
    RJControl control;
    control.setUseCases({0});
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    placeholder.paint(&config, RJRect(0, 0, 400, 200));
    const RJPaintRecord* fill = recorder.find("fill", &placeholder);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color, RJColor(255, 255, 255, 1.0));
    EXPECT_EQ(recorder.count("drawText", &placeholder), 2u);
    EXPECT_GT(recorder.count("curveTo", placeholder.getIcon()), 0u) << "the icon draws its question mark";
    const RJPaintRecord* frame = recorder.find("stroke", &placeholder);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->color, RJColor(194, 194, 194, 1.0));
    EXPECT_EQ(recorder.count("setLineDashStyle", &placeholder), 1u);

    // A second recorder keeps the counts of the two paints apart. Under use case 32 the same
    // object is painted as a box in another colour with no texts, though the layout still has room
    // for both.
    RJPaintRecorder navigator;
    RJControl navigatorControl;
    navigatorControl.setUseCases({32});
    config.setControl(&navigatorControl);
    config.setRecorder(&navigator);
    placeholder.paint(&config, RJRect(0, 0, 400, 200));
    const RJPaintRecord* box = navigator.find("fill", &placeholder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->color, RJColor(231, 234, 238, 1.0));
    EXPECT_EQ(navigator.count("drawText", &placeholder), 0u);
}

/*
 * Checks what a diagram object paints, which hints it shows and what it passes to its callbacks,
 * with a recorder in place of a screen. passFor joins a control, whose use cases say what kind of
 * pass it is, and a recorder into one paint config; PaintedBox paints through that config, and the
 * tests look the recorded operations up by name and object. Hint delays run on a clock that the
 * tests move by hand with rjAdvanceTime.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include "yx_diagram_object_test_support.h"

namespace
{
// An object that paints a filled box and its highlight outline when the pass wants one, and counts which
// painting entry ran.
class PaintedBox : public YXDiagramObject
{
public:
    PaintedBox() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    int defaultPaints = 0;
    int navigatorPaints = 0;
    bool hoverHint = false;

    void paintInDefault(RJPaintConfig* config, RJRect) override
    {
        ++defaultPaints;
        // The painter is created for this object, which is what lets the tests find its records
        // with recorder.find(name, box).
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        painter->newPath();
        painter->addRect(RJDoubleRect(getBoundingRect()));
        painter->setColor(getColor());
        painter->fill();
        // The answer depends on the use cases of the config's control, so the same highlighted box
        // draws its outline in one pass and leaves it out in another.
        if (shouldPaintHighlight(config))
            paintHighlight(painter);
        // The painter is created and destroyed within this call, so an early return added above
        // would have to destroy it too.
        rjDestroyPainter(painter);
    }
    void paintInNavigator(RJPaintConfig* config, RJRect rect) override
    {
        ++navigatorPaints;
        // The base version ends up in paintInDefault, so one navigator pass raises both counters.
        YXDiagramObject::paintInNavigator(config, rect);
    }
    bool customShowHintInfo(RJHintInfo& info) override
    {
        if (!hoverHint)
            return false;
        info.text = "hover";
        return true;
    }
    // Opens a protected flag to the tests. It is read after paint(), since its value depends on
    // the use cases of the pass.
    bool navigatorEffectsAllowed() const { return m_allowNavigatorEffects; }
};

// The config is given the addresses of both arguments, so the control and the recorder have to
// stay alive for as long as it is used.
RJPaintConfig passFor(RJControl& control, RJPaintRecorder& recorder)
{
    RJPaintConfig config;
    config.setControl(&control);
    config.setRecorder(&recorder);
    return config;
}
} // namespace

TEST(DiagramObjectPaint, HighlightOutlineByUseCaseAndSource)
{
    struct Row
    {
        const char* label;
        std::vector<int> useCases;
        std::vector<YXDiagramObjectHighlightMode> modes;
        bool painted;
    };
    using M = YXDiagramObjectHighlightMode;
    // The outline needs two things: a use case that shows it (0, 33 and 34 do, 1 and 32 do not)
    // and a highlight source that counts. Group alone does not count, but it does not hold back a
    // Default source beside it.
    const Row rows[] = {
        {"hovered on the canvas", {0}, {M::Default}, true},
        {"not highlighted", {0}, {}, false},
        {"connected, on the canvas", {0}, {M::Connection}, true},
        {"in the presentation", {33}, {M::Default}, true},
        {"in the ER view", {34}, {M::Default}, true},
        {"printed page", {1}, {M::Default}, false},
        {"navigator", {32}, {M::Default}, false},
        {"member of a highlighted group only", {0}, {M::Group}, false},
        {"member of a highlighted group, hovered too", {0}, {M::Group, M::Default}, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        PaintedBox box;
        box.setRect(RJRect(0, 0, 50, 30));
        for (M mode : row.modes)
            box.addHighlightSrc(mode, &box);
        RJControl control;
        control.setUseCases(row.useCases);
        RJPaintRecorder recorder;
        RJPaintConfig config = passFor(control, recorder);
        EXPECT_EQ(box.shouldPaintHighlight(&config), row.painted);
    }
    PaintedBox box;
    box.addHighlightSrc(M::Default, &box);
    // The box is highlighted here, so the false comes from the missing config alone.
    EXPECT_FALSE(box.shouldPaintHighlight(nullptr));
}

TEST(DiagramObjectPaint, HighlightIsABandUnderTheSelectionLine)
{
    yx_test::DiagramFixture fixture;
    PaintedBox* box = fixture.add(new PaintedBox());
    box->setRect(RJRect(20, 20, 60, 40));
    box->applyTheme(YXTheme::Light);
    box->layoutSelectionFrame();
    box->addHighlightSrc(YXDiagramObjectHighlightMode::Default, box);
    RJControl control;
    control.setUseCases({0});
    RJPaintRecorder recorder;
    RJPaintConfig config = passFor(control, recorder);
    box->paint(&config, RJRect(0, 0, 60, 40));
    // The band is recorded as strokePreserve and the line as stroke: keeping the path after the
    // first stroke lets the second one follow the same outline.
    const RJPaintRecord* band = recorder.find("strokePreserve", box);
    const RJPaintRecord* line = recorder.find("stroke", box);
    // Both pointers are read below, so a missing record has to end the test here.
    ASSERT_NE(band, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(band->color, box->getHighlightColor());
    EXPECT_NEAR(band->color.a, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(band->lineWidth, box->getHighlightLineWidth());
    EXPECT_EQ(line->color, RJColor(28, 137, 255, 1.0));
    EXPECT_DOUBLE_EQ(line->lineWidth, box->getHighlightBorderWidth());
}

TEST(DiagramObjectPaint, TheNavigatorPaintsItsOwnWay)
{
    struct Row
    {
        const char* label;
        std::vector<int> useCases;
        bool navigator;
        bool effects;
    };
    // Use case 32 selects the navigator paint. Adding 1 or 33 keeps that route but turns the
    // effects off, while 1 without 32 leaves them on.
    const Row rows[] = {
        {"canvas", {0}, false, true},
        {"navigator", {32}, true, true},
        {"navigator that prints", {32, 1}, true, false},
        {"navigator that presents", {32, 33}, true, false},
        {"printed page", {1}, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        PaintedBox box;
        box.setRect(RJRect(0, 0, 10, 10));
        RJControl control;
        control.setUseCases(row.useCases);
        RJPaintRecorder recorder;
        RJPaintConfig config = passFor(control, recorder);
        box.paint(&config, RJRect(0, 0, 10, 10));
        EXPECT_EQ(box.navigatorPaints, row.navigator ? 1 : 0);
        EXPECT_EQ(box.defaultPaints, 1) << "the base navigator paint is the default paint";
        EXPECT_EQ(box.navigatorEffectsAllowed(), row.effects);
    }
}

TEST(DiagramObjectPaint, NavigatorColourEffects)
{
    struct Row
    {
        const char* label;
        YXTheme theme;
        RJColor color;
        bool selected;
        double lightness;
    };
    // Lightness runs from 0 to 1. In the light theme 250 / 255 is about 0.98 and is brought down
    // to 0.7, while 51 / 255 = 0.2 stays. In the dark theme 10 / 255, about 0.04, is raised to
    // 0.3. Selection then adds 0.1, giving 0.8 and 0.4.
    const Row rows[] = {
        {"light theme darkens near-white", YXTheme::Light, {250, 250, 250}, false, 0.7},
        {"light theme keeps a dark colour", YXTheme::Light, {51, 51, 51}, false, 0.2},
        {"dark theme lightens near-black", YXTheme::Dark, {10, 10, 10}, false, 0.3},
        {"a selected object is lighter", YXTheme::Light, {250, 250, 250}, true, 0.8},
        {"selected in the dark theme", YXTheme::Dark, {10, 10, 10}, true, 0.4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        PaintedBox box;
        box.applyTheme(row.theme);
        box.setSelected(row.selected);
        box.setColor(row.color);
        double h = 0.0;
        double s = 0.0;
        double l = 0.0;
        rjColorToHSL(box.getColorForPaintNavigator(), h, s, l);
        // One step of a colour component is 1 / 255, about 0.004, so the tolerance leaves room for
        // rounding to whole components.
        EXPECT_NEAR(l, row.lightness, 0.005);
    }
    PaintedBox box;
    box.applyTheme(YXTheme::Light);
    // The lightness of 0.2 is under the light theme's 0.7, so nothing changes; the comparison
    // includes the alpha of 0.5.
    EXPECT_EQ(box.applyNavigatorEffectsForColor(RJColor(51, 51, 51, 0.5)), RJColor(51, 51, 51, 0.5))
        << "a colour that needs no change is returned as it was";

    RJPaintRecorder recorder;
    RJControl control;
    control.setUseCases({32});
    RJPaintConfig config = passFor(control, recorder);
    // A colour that the light theme leaves alone, so the recorded fill can be compared exactly.
    box.setColor(RJColor(51, 51, 51));
    RJPainter* painter = rjCreatePainterWithObject(&config, &box);
    // The caller supplies the path; paintNavigatorFill sets the colour and fills what is already
    // there.
    painter->addRect(0, 0, 5, 5);
    box.paintNavigatorFill(painter);
    rjDestroyPainter(painter);
    // The records belong to the recorder, so they can still be read after the painter is
    // destroyed.
    const RJPaintRecord* fill = recorder.find("fill", &box);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillRule, RJFillRuleEvenOdd);
    EXPECT_EQ(fill->color, RJColor(51, 51, 51));
}

TEST(DiagramObjectHints, HoverHintWaits500MillisecondsUnlessSelected)
{
    yx_test::DiagramFixture fixture;
    PaintedBox* box = fixture.add(new PaintedBox());
    box->setRect(RJRect(40, 50, 60, 60));
    box->hoverHint = true;
    RJControl control;
    // Event points count from the object's own corner: (5, 5) is inside a box placed at (40, 50),
    // and (500, 5) lies beyond its width of 60.
    RJEvent event(RJEventTypeMouseMoved, RJPoint(5, 5));
    event.setControl(&control);

    box->customShowHint(event);
    // The two steps meet the limit exactly: still hidden at 499 milliseconds, shown at 500.
    rjAdvanceTime(499);
    EXPECT_FALSE(box->isHintVisible());
    rjAdvanceTime(1);
    ASSERT_TRUE(box->isHintVisible());
    EXPECT_EQ(box->getShownHint().text, "hover");
    // Hidden again so that the next check cannot pass on the hint that is already up.
    box->hideHint();

    box->setSelected(true);
    box->customShowHint(event);
    EXPECT_TRUE(box->isHintVisible()) << "a selected object shows its hint at once";
    box->hideHint();
    RJEvent outside(RJEventTypeMouseMoved, RJPoint(500, 5));
    outside.setControl(&control);
    box->customShowHint(outside);
    EXPECT_FALSE(box->isHintVisible()) << "not when the pointer is outside the object";
    // Lets any wait still pending run out while the box and the control exist.
    rjAdvanceTime(1000);
}

TEST(DiagramObjectHints, PositionAndSizeHintsCountFromTheContentOrigin)
{
    yx_test::DiagramFixture fixture;
    PaintedBox* box = fixture.add(new PaintedBox());
    box->setRect(RJRect(40, 50, 60, 70));
    RJHintInfo origin;
    box->customShowOriginHintInfo(origin);
    // The content origin is at 10, 10, so a box at (40, 50) reads as 30 and 40. The size below has
    // no offset to take off.
    EXPECT_EQ(origin.text, "x:30 y:40");
    RJHintInfo size;
    box->customShowSelectionHandleHintInfo(7, size);
    EXPECT_EQ(size.text, "w:60 h:70");
}

TEST(DiagramObjectPaint, CopyAndPresentationHooks)
{
    PaintedBox box;
    box.setName("Orders");
    box.setRect(RJRect(5, 5, 30, 20));
    EXPECT_FALSE(box.forceCopyAsText());
    EXPECT_EQ(box.obtainCopyText(), "Orders");
    // The rectangle counts from the object's own corner, so the position 5, 5 drops out and the
    // size stays.
    EXPECT_EQ(box.obtainCopyImageRect(), RJRect(0, 0, 30, 20));
    EXPECT_EQ(box.getBorderWidthForPaintDefault(), 1);
    bool flag = true;
    EXPECT_FALSE(box.onPresentDiagramEvent(RJEventResponderTypeMouseDown, RJEvent(), flag))
        << "the object takes the press";
    EXPECT_TRUE(box.onPresentDiagramEvent(RJEventResponderTypeMouseMove, RJEvent(), flag));
    // Checked after both calls, so it shows that neither the press nor the move cleared the flag.
    EXPECT_TRUE(flag);
}

TEST(InplaceEdit, RecordDefaultsAndForwarding)
{
    const YXShowInplaceEditInfo info;
    EXPECT_STREQ(info.text, "");
    EXPECT_STREQ(info.fontName, "");
    EXPECT_EQ(info.controlRect, RJControlRect(0, 0, 0, 0));
    EXPECT_EQ(info.fontSize, 0);
    // One check covers four flags: if any of them starts as true, it fails.
    EXPECT_FALSE(info.isBold || info.isItalic || info.isMultiLine || info.secondFlag);
    EXPECT_EQ(info.textSetting, 0);
    EXPECT_EQ(info.prefixLength, 0);
    EXPECT_EQ(info.textColor, RJColor());
    // Pins the number itself, so putting another value in front of Cancel would fail here.
    EXPECT_EQ(static_cast<int>(YXInplaceEditUpdateTextActionType::Cancel), 2);

    PaintedBox box;
    YXShowInplaceEditInfo shown;
    // No callbacks are set yet, so this pair checks that showing and hiding without them is
    // harmless.
    box.showInplaceEdit(shown, nullptr, RJRect(1, 2, 3, 4));
    box.hideInplaceEdit(true);

    std::vector<std::string> calls;
    // Both callbacks write into one list, so the final comparison checks their order as well as
    // their arguments. They hold a reference to that local list and must not be called after the
    // test ends.
    box.obtainOwnCallbacks().m_showInplaceEditCallback =
        [&calls](YXDiagramObject*, YXShowInplaceEditInfo& record, RJControl*, const RJRect& rect)
    { calls.push_back(std::string("show:") + record.text + ":" + std::to_string(rect.width)); };
    box.obtainOwnCallbacks().m_hideInplaceEditCallback = [&calls](YXDiagramObject*, bool flag)
    { calls.push_back(flag ? "hide:true" : "hide:false"); };
    shown.text = "Orders";
    box.showInplaceEdit(shown, nullptr, RJRect(1, 2, 3, 4));
    box.hideInplaceEdit(false);
    // The 3 is the width of the rectangle (1, 2, 3, 4), which shows that it reached the callback
    // along with the record.
    EXPECT_EQ(calls, (std::vector<std::string>{"show:Orders:3", "hide:false"}));
}

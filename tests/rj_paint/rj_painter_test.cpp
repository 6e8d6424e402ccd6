/*
 * Draws small shapes through RJPainter onto a 100 x 100 cairo image surface and compares single
 * pixels with the colour the geometry predicts. A fixture gives each canvas test a fresh white
 * surface and a painter, with a recorder attached so that calls can also be checked as a list.
 * Within a test the canvas, path and style carry over from step to step, so the order of the
 * checks matters. Two tests without the fixture cover a configuration that has no cairo target and
 * painters that nest.
 */
#include "rj_paint_test_support.h"

#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_painter_recorder.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
/// A white 100 x 100 canvas with one painter on it.
class PainterCanvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
        m_cairo = cairo_create(m_surface);
        // A new ARGB32 surface is fully transparent; painting it white makes an untouched pixel
        // read as opaque 255, 255, 255.
        cairo_set_source_rgb(m_cairo, 1, 1, 1);
        cairo_paint(m_cairo);
        m_config = std::make_unique<RJPaintConfig>(m_cairo);
        m_config->setRecorder(&m_recorder);
        m_painter = std::make_unique<RJPainter>(m_config.get(), nullptr, RJPainterTransform());
    }
    void TearDown() override
    {
        // The painter goes first, while the cairo context it draws on still exists.
        m_painter.reset();
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }
    Pixel at(int x, int y) { return pixelAt(m_surface, x, y); }

    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    RJPaintRecorder m_recorder;
    std::unique_ptr<RJPaintConfig> m_config;
    std::unique_ptr<RJPainter> m_painter;
};
} // namespace

TEST_F(PainterCanvas, FillStrokeAndColours)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(255, 0, 0));
    p.addRect(RJDoubleRect(10, 10, 30, 30));
    p.fillPreserve();
    p.setColor(RJColor(0, 0, 255));
    // The stroke is centred on the edge at x = 10, so width 4 covers x from 8 to 12 and pixel 10
    // turns blue. The right side ends at 42, short of pixel 45.
    p.setLineWidth(4.0);
    p.stroke();
    EXPECT_TRUE(near(at(25, 25), 255, 0, 0));
    EXPECT_TRUE(near(at(10, 25), 0, 0, 255));
    EXPECT_TRUE(near(at(45, 25), 255, 255, 255));
    // The stroke consumed the path: a fill now paints nothing.
    p.setColor(RJColor(0, 255, 0));
    p.fill();
    EXPECT_TRUE(near(at(25, 25), 255, 0, 0));
    // A translucent colour blends.
    p.setColor(RJColor(0, 0, 0, 0.5));
    p.addRect(60, 60, 20, 20);
    p.fill();
    EXPECT_TRUE(near(at(70, 70), 128, 128, 128, 255, 2));
}

TEST_F(PainterCanvas, EvenOddRuleLeavesInnerShapesOpen)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 0));
    p.setFillRule(RJFillRuleEvenOdd);
    p.addRect(10, 10, 80, 80);
    // Going outwards from the centre (50, 50) crosses the circle and then the square, two edges,
    // which is even and so unfilled; from (15, 15) only the square is crossed.
    p.addArc(50, 50, 20, 0, 360);
    p.fill();
    EXPECT_TRUE(near(at(50, 50), 255, 255, 255));
    EXPECT_TRUE(near(at(15, 15), 0, 0, 0));
    // Winding with the inner rectangle turned the other way also leaves a hole (the line's name box).
    p.setFillRule(RJFillRuleWinding);
    p.addRect(0, 0, 40, 100);
    // The negative width runs this rectangle from x = 30 back to x = 10, so the windings +1 and -1
    // cancel inside it. Pixel (20, 50) keeps the black of the earlier fill.
    p.addRect(30, 40, -20, 20);
    p.setColor(RJColor(0, 255, 0));
    p.fill();
    EXPECT_TRUE(near(at(5, 5), 0, 255, 0));
    EXPECT_TRUE(near(at(20, 50), 0, 0, 0));
}

TEST_F(PainterCanvas, ArcsRunTowardsPositiveY)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 0));
    // From 0 degrees over 90 degrees: the quarter below the centre on the right, closed to a pie.
    p.moveTo(50, 50);
    p.appendArc(50, 50, 40, 0, 90);
    p.closePath();
    p.fill();
    EXPECT_TRUE(near(at(65, 65), 0, 0, 0));
    EXPECT_TRUE(near(at(65, 35), 255, 255, 255));
    EXPECT_TRUE(near(at(35, 65), 255, 255, 255));
    // A negative sweep runs the other way: from 0 up to -90 is the upper right quarter.
    p.moveTo(50, 50);
    p.appendArc(50, 50, 40, 0, -90);
    p.closePath();
    p.setColor(RJColor(255, 0, 0));
    p.fill();
    EXPECT_TRUE(near(at(65, 35), 255, 0, 0));
}

TEST_F(PainterCanvas, AddArcStartsASubpathAppendArcJoins)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 0));
    p.setLineWidth(2);
    p.moveTo(5, 50);
    // The arc starts at (60, 50) in a subpath of its own, so no line joins it to (5, 50) and pixel
    // (30, 50) stays white. This half must come first, as the second stroke blackens that pixel.
    p.addArc(70, 50, 10, 180, 180);
    p.stroke();
    EXPECT_TRUE(near(at(30, 50), 255, 255, 255));
    p.moveTo(5, 50);
    p.appendArc(70, 50, 10, 180, 180);
    p.stroke();
    EXPECT_TRUE(near(at(30, 50), 0, 0, 0));
}

TEST_F(PainterCanvas, StateKeepsThePathAndRestoresStyleTransformAndClip)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 255));
    p.addRect(0, 0, 20, 20);
    p.saveState();
    // Clips to the 20 x 20 rectangle added above. After the translation the next rectangle covers
    // the whole canvas, from -50 + 50 = 0 to 100, so the clip alone keeps (30, 30) white.
    p.clip();
    p.translate(50, 50);
    p.setColor(RJColor(255, 0, 0));
    p.addRect(-50, -50, 100, 100);
    p.fill();
    p.restoreState();
    EXPECT_TRUE(near(at(10, 10), 255, 0, 0));
    EXPECT_TRUE(near(at(30, 30), 255, 255, 255));
    EXPECT_EQ(p.getColor(), RJColor(0, 0, 255));
    // The clip and the translation are gone.
    p.addRect(30, 30, 10, 10);
    p.fill();
    EXPECT_TRUE(near(at(35, 35), 0, 0, 255));
    // A translation left over would have put the last rectangle at 30 + 50 = 80 to 90, right over
    // this pixel.
    EXPECT_TRUE(near(at(85, 85), 255, 255, 255));
    // The path survives a save/restore pair.
    p.addRect(60, 0, 10, 10);
    p.saveState();
    p.setColor(RJColor(0, 255, 0));
    p.restoreState();
    p.fill();
    EXPECT_TRUE(near(at(65, 5), 0, 0, 255));
    // An extra restore is ignored.
    p.restoreState();
    p.addRect(80, 0, 10, 10);
    p.fill();
    EXPECT_TRUE(near(at(85, 5), 0, 0, 255));
}

TEST_F(PainterCanvas, ScaleRotateAndRelativeLines)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 0));
    p.saveState();
    p.scale(2, 2);
    p.addRect(5, 5, 5, 5);
    p.fill();
    p.restoreState();
    EXPECT_TRUE(near(at(15, 15), 0, 0, 0));
    EXPECT_TRUE(near(at(22, 22), 255, 255, 255));
    p.saveState();
    p.translate(50, 50);
    // Turns the x axis towards positive y: the 30 x 4 rectangle lands on x 46 to 50 and y 50 to
    // 80. Unturned, it would have covered (70, 52).
    p.rotate(90);
    p.addRect(0, 0, 30, 4);
    p.fill();
    p.restoreState();
    EXPECT_TRUE(near(at(48, 70), 0, 0, 0));
    EXPECT_TRUE(near(at(70, 52), 255, 255, 255));
    p.moveTo(60, 10);
    p.relativeLineTo(30, 0);
    p.relativeLineTo(0, 10);
    p.closePath();
    p.fill();
    EXPECT_TRUE(near(at(85, 12), 0, 0, 0));
}

TEST_F(PainterCanvas, DashPatternsAndStyles)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(0, 0, 0));
    p.setLineWidth(2);
    p.setLineDashPattern({5, 3}, 0);
    p.addLine(0, 10, 100, 10);
    p.stroke();
    EXPECT_TRUE(near(at(2, 10), 0, 0, 0));
    EXPECT_TRUE(near(at(6, 10), 255, 255, 255));
    EXPECT_TRUE(near(at(10, 10), 0, 0, 0));
    // A phase shifts the pattern.
    p.setLineDashPattern({5, 3}, 5);
    // The pattern is 5 on and 3 off; starting 5 units in puts the gap first, at x 0 to 3.
    p.addLine(0, 20, 100, 20);
    p.stroke();
    EXPECT_TRUE(near(at(1, 20), 255, 255, 255));
    // A dash style replaces the pattern; style 0 draws solid again.
    p.setLineDashStyle(RJLineDashNone);
    p.addLine(0, 30, 100, 30);
    p.stroke();
    EXPECT_TRUE(near(at(6, 30), 0, 0, 0));
    p.setLineDashStyle(RJLineDashDot);
    p.addLine(0, 40, 100, 40);
    p.stroke();
    EXPECT_TRUE(near(at(1, 40), 0, 0, 0));
    EXPECT_TRUE(near(at(3, 40), 255, 255, 255));
    p.setLineCapStyle(RJLineCapRound);
    p.setLineJoinStyle(RJLineJoinRound);
    p.setLineDashStyle(RJLineDashNone);
    // With width 10 the round cap adds a half circle of radius 5, reaching x = 65; a flat end
    // would stop at 60 and miss pixel 63.
    p.setLineWidth(10);
    p.addLine(50, 60, 60, 60);
    p.stroke();
    // A round cap reaches past the end point.
    EXPECT_TRUE(near(at(63, 60), 0, 0, 0));
}

TEST_F(PainterCanvas, LinearGradientRunsBetweenItsStops)
{
    RJPainter& p = *m_painter;
    p.addRect(0, 0, 100, 100);
    p.beginLinearGradient(0, 0, 0, 100);
    p.addGradientColorStop(0.0, RJColor(255, 0, 0));
    p.addGradientColorStop(1.0, RJColor(0, 0, 255));
    p.endLinearGradient();
    p.fill();
    // Pixels are sampled at their centres, so row 0 is half a percent into the gradient and not
    // pure red; the tolerance of 4 absorbs the rounding.
    EXPECT_TRUE(near(at(50, 0), 254, 0, 1, 255, 4));
    EXPECT_TRUE(near(at(50, 99), 1, 0, 254, 255, 4));
    EXPECT_TRUE(near(at(50, 50), 127, 0, 128, 255, 4));
    p.clearGradient();
    p.addRect(0, 0, 10, 10);
    p.fill();
    EXPECT_TRUE(near(at(5, 5), 0, 0, 0));
}

TEST_F(PainterCanvas, BadValuesAreIgnoredAndPaintingGoesOn)
{
    RJPainter& p = *m_painter;
    double nan = std::numeric_limits<double>::quiet_NaN();
    // Cairo keeps the first error in its context and draws nothing from then on. A relative line
    // without a current point, a zero scale and an all-zero dash pattern would each cause one, so
    // the status check and the green square show that none was left behind.
    p.relativeLineTo(10, 10);
    p.scale(0, 0);
    p.moveTo(nan, 5);
    p.addRect(nan, 0, 10, 10);
    p.setLineDashPattern({0, 0});
    p.addLine(0, 0, 10, 10);
    p.stroke();
    p.setLineDashPattern({-1, 2});
    p.addArc(0, 0, -5, 0, 720);
    p.stroke();
    p.setColor(RJColor(0, 128, 0));
    p.addRect(40, 40, 20, 20);
    p.fill();
    EXPECT_EQ(cairo_status(m_cairo), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(near(at(50, 50), 0, 128, 0));
    // A gradient stop without a finite alpha is opaque, as a colour is.
    p.beginLinearGradient(0, 0, 0, 10);
    p.addGradientColorStop(0.0, RJColor(255, 0, 0, nan));
    p.addGradientColorStop(1.0, RJColor(255, 0, 0, nan));
    p.endLinearGradient();
    p.addRect(80, 0, 10, 10);
    p.fill();
    EXPECT_EQ(cairo_status(m_cairo), CAIRO_STATUS_SUCCESS);
    EXPECT_TRUE(near(at(85, 5), 255, 0, 0));
}

TEST_F(PainterCanvas, RecorderSeesOperationsWithArgumentsAndState)
{
    RJPainter& p = *m_painter;
    p.setColor(RJColor(10, 20, 30, 0.5));
    p.setLineWidth(3);
    p.addRect(1, 2, 3, 4);
    p.strokePreserve();
    p.fill();
    RJTextProperty property;
    p.drawText("Title", property, RJDoubleRect(0, 0, 50, 20));
    std::vector<std::string> expected = {"setColor",       "setLineWidth", "addRect",
                                         "strokePreserve", "fill",         "drawText"};
    EXPECT_EQ(m_recorder.operations(), expected);
    const RJPaintRecord* rect = m_recorder.find("addRect");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->arguments, (std::vector<double>{1, 2, 3, 4}));
    const RJPaintRecord* stroke = m_recorder.find("strokePreserve");
    EXPECT_EQ(stroke->color, RJColor(10, 20, 30, 0.5));
    // Colour and width are not arguments of strokePreserve: its record also carries the style in
    // force when the call was made.
    EXPECT_EQ(stroke->lineWidth, 3.0);
    EXPECT_EQ(m_recorder.find("drawText")->text, "Title");
    EXPECT_EQ(m_recorder.count("fill"), 1u);
    // The painter was made with nullptr as its object, so asking for the records of nullptr
    // returns all six.
    EXPECT_EQ(m_recorder.recordsOf(nullptr).size(), 6u);
}

TEST(RJPainterRecording, WithoutTargetRecordsInsteadOfDrawing)
{
    RJPaintRecorder recorder;
    RJPaintConfig config;
    config.setRecorder(&recorder);
    RJPainter painter(&config, nullptr, RJPainterTransform());
    painter.addArc(5, 5, 5, 0, 360);
    painter.setFillRule(RJFillRuleEvenOdd);
    painter.fill();
    ASSERT_EQ(recorder.getRecords().size(), 3u);
    // Setting the rule is a record of its own, at index 1; the fill at index 2 carries the rule as
    // state.
    EXPECT_EQ(recorder.getRecords()[2].fillRule, RJFillRuleEvenOdd);
    EXPECT_EQ(recorder.getRecords()[0].arguments, (std::vector<double>{5, 5, 5, 0, 360}));
}

// Painters of one pass share the target and nest: the outer painter's clip holds for the inner one, and
// the outer path survives the inner painter.
TEST(RJPainterNesting, InnerPainterInheritsClipAndLeavesOuterPathAlone)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    RJPaintConfig config(cr);
    {
        RJPainter outer(&config, nullptr, RJPainterTransform());
        outer.addRect(0, 0, 50, 100);
        outer.clip();
        outer.addRect(0, 0, 10, 10);
        {
            // Its rectangle spans x 20 to 80 on the surface. The outer clip ends at 50, so (25,
            // 25) is red and (60, 25) stays transparent.
            RJPainter inner(&config, nullptr, RJPainterTransform().translated(20, 20));
            inner.setColor(RJColor(255, 0, 0));
            inner.addRect(0, 0, 60, 10);
            inner.fill();
        }
        outer.setColor(RJColor(0, 0, 255));
        outer.fill();
    }
    EXPECT_TRUE(near(pixelAt(surface, 25, 25), 255, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 60, 25), 0, 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 5, 5), 0, 0, 255));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

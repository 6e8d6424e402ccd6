/*
 * Paints one coloured box through the whole render path into a PNG file and checks single pixels
 * of the image read back. A PngPass does all its work in its constructor, so the test changes the
 * box or the control, builds a new pass and samples it. The passes share one diagram and one
 * control, so their order counts: the highlight added after the first pass is still there in the
 * last.
 */
#include <cairo.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_render.h>

#include "../rj_paint/rj_paint_test_support.h"
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>

namespace
{
// A box that fills its rectangle in its colour and draws the highlight outline when the pass wants one.
class FilledBox : public YXDiagramObject
{
public:
    FilledBox() : YXDiagramObject(YXDiagramObjectType::Rectangle) {}
    void paintInDefault(RJPaintConfig* config, RJRect) override
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        painter->newPath();
        painter->addRect(RJDoubleRect(getBoundingRect()));
        painter->setColor(getColor());
        painter->fill();
        // The outline goes on after the fill, so its inner half covers the fill; the blended pixel
        // the test reads at (50, 57) depends on this order.
        if (shouldPaintHighlight(config))
            paintHighlight(painter);
        rjDestroyPainter(painter);
    }
};

// Paints the diagram on a transparent 100 x 80 raster for a canvas control, writes it as PNG and reads the
// file back.
class PngPass
{
public:
    explicit PngPass(RJDiagram& diagram, RJControl& control)
    {
        // The process id keeps test processes that run at the same time apart. Passes within one
        // process share the name, which works because each removes its file before its constructor
        // ends.
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("yx_object_paint_" + std::to_string(::getpid()) + ".png");
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 80);
        cairo_t* cr = cairo_create(surface);
        {
            // The inner scope ends the config before the cairo context it was built on is
            // destroyed.
            RJPaintConfig config(cr);
            config.setControl(&control);
            rjPaintObject(&config, &diagram, RJRect(0, 0, 100, 80));
        }
        cairo_destroy(cr);
        m_written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        // On a failed read cairo answers a surface in an error state, not null, so ok() can ask
        // for its status and the destructor can destroy it.
        m_image = cairo_image_surface_create_from_png(path.c_str());
        std::filesystem::remove(path);
    }
    ~PngPass() { cairo_surface_destroy(m_image); }
    // A copy would destroy the same surface a second time.
    PngPass(const PngPass&) = delete;
    PngPass& operator=(const PngPass&) = delete;

    bool ok() const { return m_written && cairo_surface_status(m_image) == CAIRO_STATUS_SUCCESS; }

    // Straight (not premultiplied) colour of a pixel.
    Pixel at(int x, int y) const { return pixelAt(m_image, x, y); }

private:
    bool m_written = false;
    cairo_surface_t* m_image = nullptr;
};

void expectColor(const Pixel& p, const RJColor& color, int alpha)
{
    // The tolerance of 2 takes up the rounding of premultiplied 8-bit channels. Opacity comes from
    // alpha (0 to 255); the colour's own is not looked at.
    EXPECT_NEAR(p.r, color.r, 2);
    EXPECT_NEAR(p.g, color.g, 2);
    EXPECT_NEAR(p.b, color.b, 2);
    EXPECT_NEAR(p.a, alpha, 2);
}
} // namespace

TEST(DiagramObjectPng, ShowsTheFillAndTheHighlightBand)
{
    RJDiagram diagram;
    diagram.setRect(RJRect(0, 0, 100, 80));
    auto* box = new FilledBox();
    diagram.addChild(box);
    box->setRect(RJRect(20, 20, 60, 40));
    box->setColor(RJColor(200, 30, 30, 1.0));
    box->applyTheme(YXTheme::Light);
    RJControl control;
    control.setUseCases({0});
    // With a default control the band is 6 control pixels wide, the line 1.
    box->obtainOwnCallbacks().m_obtainDefaultControlCallback = [&control](YXDiagramObject*)
    { return &control; };
    box->layoutSelectionFrame();
    // The sampled pixels rest on this width: half of 6 lies on either side of the edge, so the
    // band spans x 17 to 23 at the left edge and y 57 to 63 at the bottom one.
    ASSERT_DOUBLE_EQ(box->getHighlightLineWidth(), 6.0);

    {
        PngPass plain(diagram, control);
        ASSERT_TRUE(plain.ok());
        SCOPED_TRACE("not highlighted");
        expectColor(plain.at(50, 40), RJColor(200, 30, 30), 255);
        EXPECT_EQ(plain.at(17, 40).a, 0) << "nothing outside the box";
    }

    box->addHighlightSrc(YXDiagramObjectHighlightMode::Default, box);
    PngPass highlighted(diagram, control);
    ASSERT_TRUE(highlighted.ok());
    SCOPED_TRACE("highlighted");
    expectColor(highlighted.at(50, 40), RJColor(200, 30, 30), 255);
    // The band reaches 3 units out of the box, in the highlight colour at 80 % opacity.
    expectColor(highlighted.at(17, 40), box->getHighlightColor(), 204);
    {
        SCOPED_TRACE("band over the fill, inside the box");
        const RJColor band = box->getHighlightColor();
        // An 80 % band leaves 20 % of the opaque fill: red is 0.8 * band.r + 40, green and blue
        // add 6 each.
        const RJColor blend(static_cast<int>(std::lround(0.8 * band.r + 0.2 * 200)),
                            static_cast<int>(std::lround(0.8 * band.g + 0.2 * 30)),
                            static_cast<int>(std::lround(0.8 * band.b + 0.2 * 30)));
        expectColor(highlighted.at(50, 57), blend, 255);
    }
    EXPECT_EQ(highlighted.at(10, 40).a, 0);

    // Printed, the same object shows no highlight.
    control.setUseCases({1});
    // The highlight source is still set, so the empty pixel comes from the changed use case alone.
    PngPass printed(diagram, control);
    ASSERT_TRUE(printed.ok());
    EXPECT_EQ(printed.at(17, 40).a, 0);
}

/*
 * Builds small diagrams with a group and a layer, renders them to an image and compares single
 * pixels with expected colours. The fixture puts boxes of known colour at known diagram
 * coordinates and adds containers around them. A picture is then taken through the control, and a
 * diagram point is converted to a control pixel before it is read. The second test hands the
 * control a print page first, so the same painting code has to leave out members that are not in
 * the print set.
 */
#include "yx_test_control.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <libyx/commands/yx_print_diagram.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_render.h>

#include <gtest/gtest.h>

namespace
{
// A box that fills its rectangle in its colour.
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
        rjDestroyPainter(painter);
    }
};

struct Pixel
{
    int r = 0, g = 0, b = 0, a = 0;
};

// What the control shows, written to a PNG file and read back.
class Picture
{
public:
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's file. Pictures within one process share the name, so the file is removed as soon as
    // the surface has read its pixels into memory.
    explicit Picture(RJControl* control)
    {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("yx_container_paint_" + std::to_string(::getpid()) + ".png");
        m_written = rjRenderControlToPNG(control, path.string());
        // For a missing or broken file cairo returns a surface in an error state, not null, so
        // ok() can ask for its status and the destructor can release it either way.
        m_image = cairo_image_surface_create_from_png(path.c_str());
        std::filesystem::remove(path);
        cairo_surface_flush(m_image);
    }
    ~Picture() { cairo_surface_destroy(m_image); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return m_written && cairo_surface_status(m_image) == CAIRO_STATUS_SUCCESS; }
    // Straight (not premultiplied) colour of a pixel.
    Pixel at(int x, int y) const
    {
        const unsigned char* data = cairo_image_surface_get_data(m_image);
        const int stride = cairo_image_surface_get_stride(m_image);
        // Reads four bytes per pixel, alpha in the top byte, and does not check x and y against
        // the image. A caller asserts ok() first and stays inside the control.
        const uint32_t value = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        Pixel p;
        p.a = (value >> 24) & 0xff;
        // Cairo stores colours multiplied by alpha. A channel stored as 64 under alpha 128 gives
        // 64 * 255 / 128 = 127. Alpha 0 has no colour to recover and would divide by zero, so it
        // gives 0. The alpha must be set before the first call.
        auto unpremultiply = [&p](uint32_t channel)
        { return p.a == 0 ? 0 : static_cast<int>(channel * 255 / p.a); };
        p.r = unpremultiply((value >> 16) & 0xff);
        p.g = unpremultiply((value >> 8) & 0xff);
        p.b = unpremultiply(value & 0xff);
        return p;
    }

private:
    bool m_written = false;
    cairo_surface_t* m_image = nullptr;
};

void expectNear(const Pixel& p, int r, int g, int b, int tolerance = 6)
{
    EXPECT_NEAR(p.r, r, tolerance);
    EXPECT_NEAR(p.g, g, tolerance);
    EXPECT_NEAR(p.b, b, tolerance);
}

class ContainerPngTest : public ::testing::Test
{
protected:
    FilledBox* box(const std::string& name, RJRect rect, RJColor color)
    {
        auto* object = yxTestAddContainer<FilledBox>(m_diagram, name, rect, {});
        object->setColor(color);
        return object;
    }
    // The pixel of a point in diagram coordinates.
    Pixel at(const Picture& picture, RJPoint point)
    {
        const RJControlPoint p = m_control.diagramSpaceToControlSpace(point);
        return picture.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The order of these members matters: the diagram comes from the host, and the control needs
    // both.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestControl m_control{m_host.m_workspace.get(), m_diagram, RJSize(700, 500)};
};
} // namespace

TEST_F(ContainerPngTest, ALayerShowsItsBodyTitleAndMembersAndAGroupItsMembers)
{
    FilledBox* red = box("R", RJRect(60, 60, 40, 30), RJColor(220, 20, 20, 1.0));
    FilledBox* blue = box("B", RJRect(120, 60, 40, 30), RJColor(20, 20, 220, 1.0));
    FilledBox* inside = box("I", RJRect(300, 120, 40, 30), RJColor(20, 160, 20, 1.0));
    yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {red, blue});
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "Layer", RJRect(250, 100, 300, 200), {inside});
    layer->setTitlePosition(YXPosition::BottomLeft);
    m_diagram->flushDirtyRect();
    const RJRect band = layer->translateRectToDiagram(layer->getTitleRect());
    ASSERT_GT(band.width, 0);
    // The layer is 200 high, so a title below it starts exactly 200 under its top edge.
    ASSERT_EQ(band.y, layer->getGlobalRect(false).y + 200) << "below the layer for BottomLeft";

    Picture picture(&m_control);
    ASSERT_TRUE(picture.ok());
    // The group paints its members (no border while not selected).
    expectNear(at(picture, RJPoint(80, 75)), 220, 20, 20);
    expectNear(at(picture, RJPoint(140, 75)), 20, 20, 220);
    // The layer's member over its body.
    expectNear(at(picture, RJPoint(320, 135)), 20, 160, 20);
    // The body is the layer colour at 20 % over the canvas: greener than red and blue.
    const Pixel body = at(picture, RJPoint(450, 250));
    // The point lies clear of the green member. Over a white canvas 20 % of (111, 204, 180) gives
    // about (226, 245, 240), so green leads red by some 18.
    EXPECT_GT(body.g, body.r + 10);
    // The title band is the opaque layer colour; nothing of it above the layer.
    expectNear(at(picture, RJPoint(band.x + 2, band.y + band.height / 2)), 111, 204, 180);
    // Half a band above the layer's top edge at 100, where a title placed above the layer would
    // show.
    const Pixel above = at(picture, RJPoint(band.x + 2, 100 - band.height / 2));
    EXPECT_FALSE(std::abs(above.r - 111) < 6 && std::abs(above.g - 204) < 6 && std::abs(above.b - 180) < 6);
}

// A printed page that shows only the selection: an unselected layer leaves out its body and title, and
// both containers paint only the members of the page's print set.
TEST_F(ContainerPngTest, PrintingTheSelectionOnlyPaintsTheChosenMembersOfContainers)
{
    FilledBox* red = box("R", RJRect(60, 60, 40, 30), RJColor(220, 20, 20, 1.0));
    FilledBox* blue = box("B", RJRect(120, 60, 40, 30), RJColor(20, 20, 220, 1.0));
    FilledBox* green = box("I", RJRect(300, 120, 40, 30), RJColor(20, 160, 20, 1.0));
    FilledBox* other = box("O", RJRect(400, 120, 40, 30), RJColor(20, 20, 220, 1.0));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {red, blue});
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "Layer", RJRect(250, 100, 300, 200), {green, other});
    m_diagram->flushDirtyRect();
    const RJRect band = layer->translateRectToDiagram(layer->getTitleRect());
    const RJPoint onBand(band.x + 2, band.y + band.height / 2);
    const auto isLayerColour = [](const Pixel& p)
    { return std::abs(p.r - 111) < 6 && std::abs(p.g - 204) < 6 && std::abs(p.b - 180) < 6; };

    m_control.activateUseCase(YXUseCasePrint);
    YXPrintDiagram page(m_host.m_workspace.get(), m_diagram);
    // The blue boxes are missing from this set although both containers are in it, so a container
    // in the set must not bring its other members along.
    page.m_printObjects = {red, group, green, layer};
    page.m_printSelectedObjectsOnly = true;
    m_diagram->updatePrintObjectConfig(&page, &m_control);
    {
        Picture picture(&m_control);
        ASSERT_TRUE(picture.ok());
        expectNear(at(picture, RJPoint(80, 75)), 220, 20, 20);
        expectNear(at(picture, RJPoint(320, 135)), 20, 160, 20);
        const Pixel unchosenInGroup = at(picture, RJPoint(140, 75));
        const Pixel unchosenInLayer = at(picture, RJPoint(420, 135));
        // A painted blue box has blue 200 above red, while a light canvas or the pale layer body
        // keeps the two close, so a limit of 100 tells them apart.
        EXPECT_LT(unchosenInGroup.b, unchosenInGroup.r + 100) << "the group's unchosen member is left out";
        EXPECT_LT(unchosenInLayer.b, unchosenInLayer.r + 100) << "the layer's unchosen member is left out";
        EXPECT_FALSE(isLayerColour(at(picture, onBand))) << "no title band";
        const Pixel body = at(picture, RJPoint(450, 250));
        EXPECT_LT(body.g, body.r + 10) << "no layer body";
    }

    // Without the print-selection mark the layer shows its body and title again, still with its chosen
    // members only.
    page.m_printSelectedObjectsOnly = false;
    // The flag changed after the page was handed over, so the control's print config is removed
    // and set up again from the page.
    m_diagram->removePrintObjectConfig(&m_control);
    m_diagram->updatePrintObjectConfig(&page, &m_control);
    {
        Picture picture(&m_control);
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(isLayerColour(at(picture, onBand)));
        const Pixel unchosenInLayer = at(picture, RJPoint(420, 135));
        EXPECT_LT(unchosenInLayer.b, unchosenInLayer.r + 100);
    }
    // The control is a fixture member and outlives the local page, so the config made from the
    // page is taken away first.
    m_diagram->removePrintObjectConfig(&m_control);
}

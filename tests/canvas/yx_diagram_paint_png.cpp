// The diagram painted for each kind of control, checked on real pixels: the editing canvas (grid, dashed
// page divisions, the overlay while an object is edited, the rubber band), the navigator (solid page
// frames) and an export (no grid, no borders, the print colours even in the dark theme).

#include "../rj_paint/rj_paint_test_support.h"
#include "yx_diagram_gesture_fixture.h"

#include <rj/rj_context.h>
#include <rj/rj_render.h>
#include <rj/rj_use_case_diagram.h>

#include <libyx/yx_show_inplace_edit_info.h>

#include <libyx/commands/yx_navigator_diagram.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/yx_c_interface.h>

#include <iostream>

namespace
{
// Diagram point (x, y) sits at pixel (x, y) of the canvas control: origin 0, zoom 1.
class DiagramPaintTest : public DiagramGestureTest
{
protected:
    DiagramPaintTest()
    {
        // Two pages side by side: one inner page division at x = 10 + 842.
        m_diagram->setPagesDimension(2, 1);
        m_control->setControlSize(RJSize(1720, 640));
        m_control->setDiagramOrigin(RJPoint(0, 0));
    }
    // The canvas control rendered to PNG and read back.
    std::unique_ptr<PngReadBack> renderCanvas(const std::string& name)
    {
        const std::string path = m_folder.path(name).string();
        EXPECT_TRUE(rjRenderControlToPNG(m_control.get(), path));
        return std::make_unique<PngReadBack>(path);
    }
    static ::testing::AssertionResult isColour(const Pixel& p, int r, int g, int b, int tolerance = 6)
    {
        if (near(p, r, g, b, 255, tolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ") is not ("
                                             << r << "," << g << "," << b << ")";
    }

    TempFolder m_folder;

};
} // namespace

TEST_F(DiagramPaintTest, TheCanvasShowsBackgroundGridAndDashedPageDivisions)
{
    auto png = renderCanvas("canvas.png");
    ASSERT_TRUE(png->ok());
    // Lines run at x = 9.5 + 10 k: a 1-unit line covers pixel column 9 + 10 k.
    EXPECT_TRUE(isColour(png->at(15, 15), 255, 255, 255));         // background
    EXPECT_TRUE(isColour(png->at(29, 15), 242, 242, 242));         // minor grid
    EXPECT_TRUE(isColour(png->at(109, 15), 230, 230, 230));        // major grid
    EXPECT_TRUE(isColour(png->at(851, 18), 208, 208, 208));        // page division, dash on
    EXPECT_TRUE(isColour(png->at(851, 22), 242, 242, 242, 14));    // the dash gap shows the grid below

    m_host.m_workspace->setIsShowGridLine(false);
    auto plain = renderCanvas("no-grid.png");
    EXPECT_TRUE(isColour(plain->at(29, 15), 255, 255, 255));
    EXPECT_TRUE(isColour(plain->at(851, 18), 208, 208, 208));

    m_host.m_workspace->setIsShowPageBorder(false);
    auto bare = renderCanvas("no-borders.png");
    EXPECT_TRUE(isColour(bare->at(851, 18), 255, 255, 255));
}

TEST_F(DiagramPaintTest, TheDarkThemeDividesPagesInDarkGrey)
{
    m_host.m_workspace->setTheme(YXTheme::Dark);
    auto png = renderCanvas("dark.png");
    EXPECT_TRUE(isColour(png->at(851, 18), 96, 96, 96));
    EXPECT_TRUE(isColour(png->at(15, 15), 40, 40, 40));
}

TEST_F(DiagramPaintTest, EverythingButTheEditedObjectLiesUnderTheOverlay)
{
    YXDiagramObject* edited = yxTestAdopt(m_diagram, new YXDiagramNote(), "edited", RJRect(200, 200, 100, 60));
    const std::unique_ptr<PngReadBack> before = renderCanvas("before.png");
    const Pixel inside = before->at(250, 230);
    ASSERT_FALSE(isColour(inside, 112, 112, 112, 30));
    YXShowInplaceEditInfo info;
    m_diagram->showInplaceEdit(info, edited);
    auto png = renderCanvas("editing.png");
    // White under (51, 51, 51) at 70 %.
    EXPECT_TRUE(isColour(png->at(15, 15), 112, 112, 112));
    EXPECT_TRUE(isColour(png->at(250, 230), inside.r, inside.g, inside.b));
    m_diagram->hideInplaceEdit(false);
    auto after = renderCanvas("after.png");
    EXPECT_TRUE(isColour(after->at(15, 15), 255, 255, 255));
}

TEST_F(DiagramPaintTest, APresentationPaintsNeitherTheEditedObjectNorAFilterMatchItDoesNotPresent)
{
    m_host.m_workspace->setIsShowGridLine(false);
    YXDiagramObject* edited = yxTestAdopt(m_diagram, new YXDiagramNote(), "edited", RJRect(700, 250, 100, 60));
    YXTestControl screen(m_host.m_workspace.get(), nullptr, RJSize(800, 600));
    screen.deactivateUseCase(YXUseCaseDefault);
    yx_diagramBeginPresentation(m_diagram, &screen);
    // A table added while presenting is not one of the presented objects.
    YXDiagramTable* late = yxTestAddTable(m_diagram, "orders", RJRect(900, 250, 100, 60), nullptr);
    ASSERT_FALSE(m_diagram->includeInPresent(late));
    RJControl erControl(m_host.m_workspace.get());
    erControl.activateUseCase(YXUseCaseERView);
    m_host.m_workspace->setActiveDiagram(&erControl, m_diagram);

    auto* view = dynamic_cast<RJUseCaseDiagram*>(screen.getActiveDiagram());
    ASSERT_NE(view, nullptr);
    // The screen's pixel at a diagram point (the presentation opens on the middle of the editing canvas).
    auto pixelOf = [&](RJPoint p) { return screen.diagramSpaceToControlSpace(view->diagramSpaceToUseCaseDiagramSpace(&screen, p)); };
    const RJControlPoint onEdited = pixelOf(RJPoint(750, 280));
    const RJControlPoint onLate = pixelOf(RJPoint(950, 280));
    const RJControlPoint empty = pixelOf(RJPoint(850, 450));
    auto render = [&](const std::string& name)
    {
        const std::string path = m_folder.path(name).string();
        EXPECT_TRUE(rjRenderControlToPNG(&screen, path));
        return std::make_unique<PngReadBack>(path);
    };
    const auto plain = render("presented.png");
    ASSERT_TRUE(plain->ok());
    const Pixel background = plain->at(int(empty.x), int(empty.y));
    const Pixel note = plain->at(int(onEdited.x), int(onEdited.y));
    ASSERT_FALSE(isColour(note, background.r, background.g, background.b));
    EXPECT_TRUE(isColour(plain->at(int(onLate.x), int(onLate.y)), background.r, background.g, background.b));
    // The table does paint where it is presented: the editing canvas shows it.
    ASSERT_FALSE(isColour(renderCanvas("canvas.png")->at(950, 280), 255, 255, 255));

    m_diagram->refreshFilteredObjects("ord");
    ASSERT_TRUE(m_diagram->isFilterActive());
    ASSERT_TRUE(m_diagram->isObjectInFilter(late));
    const auto filtered = render("filtered.png");
    EXPECT_TRUE(isColour(filtered->at(int(onLate.x), int(onLate.y)), background.r, background.g, background.b));
    EXPECT_TRUE(isColour(filtered->at(int(onEdited.x), int(onEdited.y)), note.r, note.g, note.b));
    m_diagram->refreshFilteredObjects("");

    YXShowInplaceEditInfo info;
    m_diagram->showInplaceEdit(info, edited);
    const auto editing = render("editing.png");
    EXPECT_TRUE(isColour(editing->at(int(onEdited.x), int(onEdited.y)), background.r, background.g, background.b));
    m_diagram->hideInplaceEdit(false);
    EXPECT_TRUE(isColour(render("after.png")->at(int(onEdited.x), int(onEdited.y)), note.r, note.g, note.b));
    m_host.m_workspace->setActiveDiagram(&erControl, nullptr);
    yx_diagramEndPresentation(m_diagram);
}

TEST_F(DiagramPaintTest, TheBandIsDrawnWhileItIsAtLeastOneUnitWide)
{
    m_host.m_workspace->setIsShowGridLine(false);
    m_control->press(RJPoint(300, 300));
    m_control->drag(RJPoint(300, 400));
    auto thin = renderCanvas("thin-band.png");
    EXPECT_TRUE(isColour(thin->at(300, 350), 255, 255, 255));
    m_control->drag(RJPoint(400, 400));
    auto png = renderCanvas("band.png");
    // White under (195, 210, 255) at 10 %; the border in the band colour of the light theme.
    EXPECT_TRUE(isColour(png->at(350, 350), 249, 250, 255, 3));
    EXPECT_TRUE(isColour(png->at(360, 297), 255, 255, 255));
    EXPECT_LT(png->at(350, 300).r, 160);
    m_control->release(RJPoint(400, 400));
    auto released = renderCanvas("released.png");
    EXPECT_TRUE(isColour(released->at(350, 350), 255, 255, 255));
}

TEST_F(DiagramPaintTest, TheNavigatorFramesEachPageSolidly)
{
    RJControl navigatorControl(m_host.m_workspace.get());
    navigatorControl.setControlSize(RJSize(431, 160));
    m_host.m_workspace->navigatorSetActiveDiagram(&navigatorControl, m_diagram, m_control.get());
    ASSERT_NE(m_diagram->getNavigator(), nullptr);
    // A navigator that is nothing but a navigator (it took over the canvas's use case 0).
    navigatorControl.deactivateUseCase(YXUseCaseDefault);
    const std::string path = m_folder.path("navigator.png").string();
    ASSERT_TRUE(rjRenderControlToPNG(&navigatorControl, path));
    PngReadBack png(path);
    ASSERT_TRUE(png.ok());
    // The navigator scales the two pages into the control: across the middle row the frame between them
    // is the border colour, with the navigator's background on either side.
    const int row = png.height() / 2;
    int x = png.width() / 4;
    while (x < png.width() && !isColour(png.at(x, row), 208, 208, 208, 30))
        ++x;
    ASSERT_LT(x, png.width() * 3 / 4) << "no page frame between the pages";
    const RJColor background = m_diagram->getNavigator()->getBackgroundColor();
    EXPECT_TRUE(isColour(png.at(x - 20, row), background.r, background.g, background.b));
    EXPECT_TRUE(isColour(png.at(x + 20, row), background.r, background.g, background.b));
    // No dashes: the frame's column is the border colour from top to bottom of the page.
    for (int y = row / 2; y < row + row / 2; y += 3)
        EXPECT_TRUE(isColour(png.at(x, y), 208, 208, 208, 30)) << y;
    m_host.m_workspace->setActiveDiagram(&navigatorControl, nullptr);
}

TEST_F(DiagramPaintTest, AnExportShowsOnlyItsObjectsInThePrintColours)
{
    m_host.m_workspace->setTheme(YXTheme::Dark);
    box("object", RJRect(200, 200, 100, 60));
    YXShowInplaceEditInfo info;
    m_diagram->showInplaceEdit(info, m_diagram->getRawChildren().front());
    const std::string path = m_folder.path("export.png").string();
    ASSERT_TRUE(m_host.m_workspace->printPNG(m_diagram, path));
    PngReadBack png(path);
    ASSERT_TRUE(png.ok());
    // The export starts at the content origin (10, 10): diagram x = pixel x + 10.
    EXPECT_TRUE(isColour(png.at(19, 5), 255, 255, 255));  // no grid line at diagram x = 29
    EXPECT_TRUE(isColour(png.at(841, 8), 255, 255, 255)); // no page division at diagram x = 851
    EXPECT_TRUE(isColour(png.at(5, 5), 255, 255, 255));   // no overlay
    m_diagram->hideInplaceEdit(false);
}

TEST_F(DiagramPaintTest, ExportedImagesShowThePaperColourAndNoGridInTheDarkTheme)
{
    m_host.m_workspace->setTheme(YXTheme::Dark);
    YXDiagramObject* shape = yxTestAdopt(m_diagram, new YXDiagramShapeRectangle(), "shape", RJRect(300, 200, 100, 60));
    shape->setPropertyValueColor(YXProperty::ObjectColor, RJColor(200, 0, 0, 1.0), false, false);
    const std::string png = m_folder.path("export.png").string();
    const std::string jpeg = m_folder.path("export.jpg").string();
    ASSERT_TRUE(yx_diagramPrintPNG(m_diagram, png.c_str()));
    ASSERT_TRUE(yx_diagramPrintJPG(m_diagram, jpeg.c_str()));
    PngReadBack picture(png);
    ASSERT_TRUE(picture.ok());
    const std::vector<unsigned char> jpegBytes = readFile(jpeg);

    // Pixel (x, y) shows diagram point (x + 10, y + 10); on screen grid lines cover pixel rows and columns
    // 9 + 10 k of the diagram, here 10 k - 1.
    struct Probe
    {
        int x;
        int y;
        int r, g, b;
        const char* what;
    };
    const Probe probes[] = {
        {600, 400, 255, 255, 255, "empty page"},
        {340, 220, 200, 0, 0, "inside the shape"},
        {19, 150, 255, 255, 255, "minor grid column"},
        {99, 150, 255, 255, 255, "major grid column"},
        {150, 99, 255, 255, 255, "major grid row"},
        {600, 9, 255, 255, 255, "minor grid row"},
    };
    for (const Probe& probe : probes)
    {
        EXPECT_TRUE(isColour(picture.at(probe.x, probe.y), probe.r, probe.g, probe.b)) << "PNG " << probe.what;
        int width = 0;
        int height = 0;
        Pixel pixel;
        ASSERT_TRUE(decodeJpeg(jpegBytes, width, height, probe.x, probe.y, pixel));
        EXPECT_TRUE(isColour(pixel, probe.r, probe.g, probe.b, 12)) << "JPEG " << probe.what;
    }
    // Whole grid rows of empty area are the plain paper colour from edge to edge.
    for (const int row : {9, 99})
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_TRUE(isColour(picture.at(x, row), 255, 255, 255)) << "row " << row << " x " << x;
}

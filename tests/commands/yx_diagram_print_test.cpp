// Printing and export through the framework's print run: page grid, image exports of the page area,
// the snapshot square and the preview, and the print configuration of a control.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_print.h"

#include <libyx/commands/yx_print_diagram.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/yx_c_interface.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <regex>

namespace
{
// Reads the bytes unchanged, as the PDF and JPEG checks below search them. A file that cannot be
// opened gives an empty string, so a failed export shows up as zero pages or a size of 0 x 0.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Counts the page objects in the raw bytes, so it relies on their dictionaries being stored
// uncompressed.
int countPdfPages(const std::string& pdf)
{
    // The trailing [^s] keeps out the page tree node: "/Type /Page" followed by a newline counts,
    // "/Type /Pages" does not.
    static const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Width and height from a baseline JPEG's frame header.
RJSize jpegSize(const std::string& jpeg)
{
    // Starts behind the two-byte start marker and looks for FF C0. Counted from that marker, the
    // height is in bytes 5 and 6 and the width in bytes 7 and 8, high byte first: 01 90 gives 1 *
    // 256 + 144 = 400. The casts matter because char may be signed, and a negative byte would
    // never equal 0xFF.
    for (size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (uint8_t(jpeg[i]) == 0xFF && uint8_t(jpeg[i + 1]) == 0xC0)
            return RJSize((uint8_t(jpeg[i + 7]) << 8) | uint8_t(jpeg[i + 8]), (uint8_t(jpeg[i + 5]) << 8) | uint8_t(jpeg[i + 6]));
    // Reached as well for a progressive JPEG, whose frame header carries a different marker.
    return RJSize(0, 0);
}

/// A PNG read back through cairo.
class Png
{
public:
    // On a missing or broken file cairo returns a surface in an error state, not null, so check
    // ok() before reading the size. The destructor may release such a surface too.
    explicit Png(const std::filesystem::path& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(m_surface); }
    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    RJSize size() const
    {
        return RJSize(cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface));
    }
    uint32_t pixel(int x, int y) const
    {
        cairo_surface_flush(m_surface);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    }

private:
    cairo_surface_t* m_surface;
};

// The scratch folder is created and removed for each test. Its name joins the process id and the
// test name, so tests running in parallel do not share files.
class PrintTest : public ::testing::Test
{
protected:
    PrintTest() { std::filesystem::create_directories(folder); }
    ~PrintTest() override { std::filesystem::remove_all(folder); }

    // Paper and grid have to be set before the last call, which derives the diagram's rectangle
    // from both. Two pages of 1090 side by side, with a padding of 10 on either side, make a width
    // of 2200.
    void pages(RJSize paper, RJSize grid)
    {
        diagram->setPaperSize(paper);
        diagram->setPagesSize(grid);
        diagram->setRectByPaperAndPages();
    }
    YXDiagramObject* addRectangle(const std::string& name, RJRect rect)
    {
        return yxTestAdopt(diagram, new YXDiagramShapeRectangle(), name, rect);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    YXTestHost host;
    // Must stay below host, which creates the diagram and so has to be constructed first.
    YXDiagram* diagram = host.createDiagram();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("yx-print-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The page count is columns times rows, 3 * 2 = 6. A grid with a zero or negative side, such as 0
// x 0 or -2 x 1, still prints one page. All rows write to the same file, so each export also has
// to replace the previous one.
TEST_F(PrintTest, ThePdfHoldsOnePagePerCellOfTheGrid)
{
    struct Row
    {
        RJSize grid;
        int pages;
    };
    for (const Row& row : {Row{RJSize(3, 2), 6}, Row{RJSize(0, 0), 1}, Row{RJSize(-2, 1), 1}, Row{RJSize(1, 3), 3}})
    {
        pages(RJSize(200, 100), row.grid);
        const std::string file = path("pages.pdf");
        ASSERT_TRUE(yx_diagramPrintPDF(diagram, file.c_str())) << row.grid.width << " x " << row.grid.height;
        EXPECT_EQ(countPdfPages(readFile(file)), row.pages) << row.grid.width << " x " << row.grid.height;
    }
    // An export into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(yx_diagramPrintPDF(diagram, path("missing/folder.pdf").c_str()));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(PrintTest, APageShowsItsCellRowByRow)
{
    pages(RJSize(200, 100), RJSize(3, 2));
    const RJPadding padding = diagram->getPadding();
    YXPrintDiagram page(host.m_workspace.get(), diagram);
    struct Row
    {
        int index;
        int column;
        int row;
    };
    // Pages are numbered along the row first: with three columns, index 4 is 1 * 3 + 1, so column
    // 1 of row 1.
    for (const Row& row : {Row{0, 0, 0}, Row{2, 2, 0}, Row{4, 1, 1}, Row{5, 2, 1}})
    {
        // The same page object serves every row, so each call must replace the previous placement.
        // From index 2 to index 4 the left padding goes back from 400 to 200 above the diagram's
        // own.
        diagram->initPrintDiagram(&page, row.index);
        EXPECT_EQ(page.getContentRect().getSize(), RJSize(200, 100));
        const RJPadding placed = page.getPadding();
        // A page keeps the content size of one sheet and reaches its cell through larger padding.
        // With a padding of 10, index 4 gets 210 on the left and 110 on top, and its rectangle is
        // 410 x 210.
        EXPECT_EQ(RJPoint(placed.left, placed.top),
                  RJPoint(padding.left + row.column * 200, padding.top + row.row * 100))
            << "page " << row.index;
        EXPECT_EQ(page.getRect(), RJRect(0, 0, placed.left + 200, placed.top + 100));
    }
}

TEST_F(PrintTest, ImagesCoverTheWholePageAreaInEachFormat)
{
    pages(RJSize(200, 100), RJSize(2, 1));
    const RJRect content = diagram->getContentRect();
    addRectangle("a", RJRect(content.x + 20, content.y + 20, 40, 30));
    ASSERT_TRUE(yx_diagramPrintPNG(diagram, path("a.png").c_str()));
    Png png(folder / "a.png");
    ASSERT_TRUE(png.ok());
    // Two pages of 200 x 100 side by side, without the diagram's padding. The small rectangle does
    // not shrink the image to its own bounds.
    EXPECT_EQ(png.size(), RJSize(400, 100));

    ASSERT_TRUE(yx_diagramPrintJPG(diagram, path("a.jpg").c_str()));
    const std::string jpeg = readFile(folder / "a.jpg");
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(jpegSize(jpeg), RJSize(400, 100));

    ASSERT_TRUE(yx_diagramPrintSVG(diagram, path("a.svg").c_str()));
    const std::string svg = readFile(folder / "a.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The unit is optional, because cairo may write the size with or without "pt".
    EXPECT_TRUE(std::regex_search(svg, std::regex("width=\"400(pt)?\"")));
    EXPECT_TRUE(std::regex_search(svg, std::regex("height=\"100(pt)?\"")));

    for (auto write : {yx_diagramPrintPNG, yx_diagramPrintJPG, yx_diagramPrintSVG})
        EXPECT_FALSE(write(diagram, path("missing/a").c_str()));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(PrintTest, TheSnapshotSideFollowsTheZoom)
{
    pages(RJSize(1000, 1000), RJSize(3, 3));
    YXTestControl control(host.m_workspace.get(), diagram);
    // The side is 500 / zoom, kept between 500 and 2000: 500 / 0.4 = 1250, and 500 / 0.3 is cut
    // down to 1666. At 0.2 the 2500 is capped to 2000, and at 2.0 the 250 is raised to 500.
    for (const auto& [zoom, side] : std::vector<std::pair<double, int>>{{1.0, 500}, {0.4, 1250}, {0.3, 1666}, {0.2, 2000}, {2.0, 500}})
    {
        control.setZoomRatio(zoom);
        EXPECT_EQ(diagram->obtainSnapshotRect().width, side) << zoom;
    }
}

TEST_F(PrintTest, TheSnapshotTakesTheDensestVisibleCell)
{
    pages(RJSize(1090, 1000), RJSize(2, 1));
    // The positions below depend on this width, 2 * 1090 + 2 * 10, so the test stops here if the
    // padding differs.
    ASSERT_EQ(rjMaxX(diagram->getBoundingRect()), 2200);
    YXTestControl control(host.m_workspace.get(), diagram, RJSize(600, 600));
    // Two objects in a cell outside the control's view, one inside it.
    addRectangle("far1", RJRect(1600, 600, 20, 20));
    addRectangle("far2", RJRect(1620, 620, 20, 20));
    addRectangle("near", RJRect(120, 130, 20, 20));
    control.setDiagramOrigin(RJPoint(0, 0));
    // Snapshot points are measured from the content origin.
    const RJRect content = diagram->getContentRect();
    // The two far objects are denser but out of view, so the single near one decides. Its corner
    // (120, 130) less the content origin (10, 10) gives (110, 120).
    EXPECT_EQ(diagram->obtainSnapshotRect().getOrigin(), RJPoint(120 - content.x, 130 - content.y));

    // Without a control the whole diagram is visible: the denser cell wins, and the square stops at the
    // right edge of the diagram.
    YXDiagram* other = host.createDiagram();
    other->setPaperSize(RJSize(1090, 1000));
    other->setPagesSize(RJSize(2, 1));
    other->setRectByPaperAndPages();
    yxTestAdopt(other, new YXDiagramShapeRectangle(), "a", RJRect(1910, 20, 20, 20));
    yxTestAdopt(other, new YXDiagramShapeRectangle(), "b", RJRect(1950, 60, 20, 20));
    yxTestAdopt(other, new YXDiagramShapeRectangle(), "c", RJRect(100, 100, 20, 20));
    // Objects a and b start at (1910, 20), which is (1900, 10) from the content origin. A square
    // of 500 would end at 2400, so it is moved back to 2200 - 500 = 1700.
    EXPECT_EQ(other->obtainSnapshotRect(), RJRect(1700, 10, 500, 500));

    ASSERT_TRUE(other->printSnapshot(64, 48, path("snap.png")));
    Png snap(folder / "snap.png");
    ASSERT_TRUE(snap.ok());
    // The file has exactly the size asked for, although 64 x 48 is not square like the snapshot
    // area.
    EXPECT_EQ(snap.size(), RJSize(64, 48));
}

TEST_F(PrintTest, ThePreviewIsNoLargerThanTheDiagram)
{
    pages(RJSize(300, 200), RJSize(1, 1));
    addRectangle("a", RJRect(30, 30, 40, 30));
    struct Row
    {
        RJSize asked;
        RJSize written;
    };
    // Asking for more than the 300 x 200 page gives the page's size. A smaller request is met
    // exactly, even in another aspect ratio.
    for (const Row& row : {Row{RJSize(1000, 1000), RJSize(300, 200)}, Row{RJSize(100, 100), RJSize(100, 100)}})
    {
        ASSERT_TRUE(diagram->printPreview(row.asked.width, row.asked.height, path("preview.png")));
        Png png(folder / "preview.png");
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.size(), row.written);
    }
    // A zero width is refused before a file appears.
    EXPECT_FALSE(diagram->printPreview(0, 100, path("none.png")));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
}

TEST_F(PrintTest, APrintConfigurationRestrictsOnlyItsControl)
{
    YXDiagramObject* a = addRectangle("a", RJRect(30, 30, 40, 30));
    YXDiagramObject* b = addRectangle("b", RJRect(90, 30, 40, 30));
    RJControl painted(host.m_workspace.get());
    RJControl other(host.m_workspace.get());
    // Without a configuration, a control prints every object.
    EXPECT_TRUE(diagram->includeInPrint(a, &painted));
    YXPrintDiagram picture(host.m_workspace.get(), diagram);
    picture.m_printObjects = {a};
    picture.m_printSelectedObjectsOnly = true;
    // The configuration is registered under the control passed here, so b disappears for painted
    // while other keeps its default answers.
    diagram->updatePrintObjectConfig(&picture, &painted);
    EXPECT_TRUE(diagram->includeInPrint(a, &painted));
    EXPECT_FALSE(diagram->includeInPrint(b, &painted));
    EXPECT_TRUE(diagram->includeInPrint(b, &other));
    EXPECT_TRUE(diagram->printSelectedObjectsOnly(&painted));
    EXPECT_FALSE(diagram->printSelectedObjectsOnly(&other));
    // Removing the entry brings back the unrestricted state for that control.
    diagram->removePrintObjectConfig(&painted);
    EXPECT_TRUE(diagram->includeInPrint(b, &painted));
    EXPECT_FALSE(diagram->printSelectedObjectsOnly(&painted));
}
} // namespace

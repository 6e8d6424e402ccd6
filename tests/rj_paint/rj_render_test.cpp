/*
 * Paints small object trees through the render layer and checks the results: pixels of surfaces
 * and decoded pictures, the text of SVG and PDF files, the order of paint calls, and the folder
 * left after accepted and refused exports. Test objects draw themselves with a painter made for
 * them, then call the framework's paint, which goes on to their children. A context exports a
 * diagram directly, or page by page through use-case diagrams that a registered factory makes. The
 * paint log is a global shared by the boxes: a test sets it before a pass and resets it
 * afterwards.
 */
#include "rj_paint_test_support.h"

#include "rj_context_print.h"
#include "rj_image_codec.h"

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_label.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_paper.h>
#include <rj/rj_render.h>
#include <rj/rj_use_case_diagram.h>

#include <cairo.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace
{
// Null means no logging. It points at a vector local to a test, so it goes back to null before
// that vector is destroyed; otherwise the next box painted would write to a dead object.
std::vector<std::string>* g_paintLog = nullptr;

/// A box that fills its bounding rectangle in its colour, strokes the edge 4 units wide in its border
/// colour, then lets the framework paint its children.
class TestBox : public RJObject
{
public:
    TestBox(const std::string& name, RJRect rect, RJColor fill, RJColor border = RJColor(0, 0, 255))
    {
        setName(name);
        setRect(rect);
        setColor(fill);
        setBorderColor(border);
    }
    void paint(RJPaintConfig* config, RJRect dirtyRect) override
    {
        if (g_paintLog)
            g_paintLog->push_back(getName());
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        painter->addRect(RJDoubleRect(getBoundingRect()));
        painter->setColor(getColor());
        // Keeps the path, so the stroke below outlines the same rectangle; with width 4 it covers
        // 2 units on each side of the edge.
        painter->fillPreserve();
        painter->setColor(getBorderColor());
        painter->setLineWidth(4.0);
        painter->stroke();
        // The box's own painter ends before the children make theirs, and the children paint last,
        // so they lie over this box's fill and border.
        rjDestroyPainter(painter);
        RJObject::paint(config, dirtyRect);
    }
};

/// A diagram that fills its content rectangle with its background colour before its objects.
class TestDiagram : public RJDiagram
{
public:
    explicit TestDiagram(RJContext* context = nullptr) : RJDiagram(context)
    {
        setBackgroundColor(RJColor(250, 250, 240));
    }
    void paint(RJPaintConfig* config, RJRect dirtyRect) override
    {
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        painter->addRect(RJDoubleRect(getContentRect()));
        painter->setColor(getBackgroundColor());
        painter->fill();
        rjDestroyPainter(painter);
        RJDiagram::paint(config, dirtyRect);
    }
};

/// A view of a source with an explicit scale and offset: source point p shows at z (p + o).
class TestUseCaseView : public RJUseCaseDiagram
{
public:
    TestUseCaseView(RJContext* context, RJDiagram* source, double zoom, RJPoint origin)
        : RJUseCaseDiagram(context, source), m_zoom(zoom), m_origin(origin)
    {
    }
    double getUseCaseZoomRatio(RJControl*) override { return m_zoom; }
    RJPoint getUseCaseOrigin(RJControl*) override { return m_origin; }
    RJPoint diagramSpaceToUseCaseDiagramSpace(RJControl*, const RJPoint& p) override
    {
        // With zoom 2 and origin (-20, -20), point (70, 40) becomes 2 x (70 - 20), 2 x (40 - 20) =
        // (100, 40). A plain cast would round towards zero; floor takes -0.5 to -1, so points left
        // of zero follow the same rule as the rest.
        return RJPoint(int(std::floor(m_zoom * (p.x + m_origin.x))),
                       int(std::floor(m_zoom * (p.y + m_origin.y))));
    }
    RJPoint useCaseDiagramSpaceToDiagramSpace(RJControl*, const RJPoint& p) override
    {
        // The inverse undoes the zoom first and the offset second: (100, 40) gives 50 + 20, 20 +
        // 20 = (70, 40). Rounding down sends view coordinates 100 and 101 to the same source
        // coordinate at zoom 2.
        return RJPoint(int(std::floor(p.x / m_zoom)) - m_origin.x,
                       int(std::floor(p.y / m_zoom)) - m_origin.y);
    }

private:
    double m_zoom;
    RJPoint m_origin;
};

/// A printed page of a source: content area = page k of a grid of 100 x 50 pages, one row.
class TestPageDiagram : public TestUseCaseView
{
public:
    TestPageDiagram(RJContext* context, RJDiagram* source)
        : TestUseCaseView(context, source, 1.0, RJPoint(0, 0))
    {
    }
    void showPage(int k)
    {
        // For page 2 the rectangle is 300 wide and the padding takes 200 of it, which leaves the
        // content at x 200 to 300. A box at x = 220 therefore shows at 20 on the page.
        setPadding(RJPadding(0, 0, k * 100, 0));
        setRect(RJRect(0, 0, k * 100 + 100, 50));
    }
};

/// The small tree most tests paint: a diagram 300 x 200 with padding 10 (content 280 x 180 at (10, 10)),
/// a red box A at (20, 20, 100, 60) holding a green box B at (50, 20, 30, 20) of A's space, and a hidden
/// box C.
struct Tree
{
    // Declared first because the diagram is built with its address, and destroyed after the
    // destructor body has detached that diagram.
    RJContext context;
    TestDiagram* diagram = new TestDiagram(&context);
    TestBox* a = new TestBox("A", RJRect(20, 20, 100, 60), RJColor(255, 0, 0));
    TestBox* b = new TestBox("B", RJRect(50, 20, 30, 20), RJColor(0, 160, 0), RJColor(0, 160, 0));
    TestBox* c = new TestBox("C", RJRect(150, 100, 50, 50), RJColor(255, 0, 255));

    Tree()
    {
        diagram->setRect(RJRect(0, 0, 300, 200));
        diagram->setPadding(RJPadding(10, 10, 10, 10));
        diagram->addChild(a);
        a->addChild(b);
        diagram->addChild(c);
        // C stays in the child list while hidden, so a pass has to skip it by its visibility.
        c->setVisible(false);
        context.addDiagram(diagram);
    }
    ~Tree()
    {
        // Takes the diagram out of the context before deleting it, so the context is not left with
        // a pointer to a deleted diagram.
        context.removeDiagram(diagram);
        delete diagram;
    }
};

/// Checks that text is one well-formed XML document: balanced tags, proper attribute quoting, one root.
bool wellFormedXml(const std::string& text, std::string& rootTag)
{
    // Names of the elements still open, innermost last. An opening tag pushes, a closing tag must
    // match the top, and text between tags is passed over because the search jumps from one '<' to
    // the next.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos)
    {
        // Comments, and the character data below, may hold '<' or '>' that are not tags, so each
        // is jumped over whole.
        if (text.compare(i, 4, "<!--") == 0)
        {
            i = text.find("-->", i);
            if (i == std::string::npos)
                return false;
            continue;
        }
        if (text.compare(i, 9, "<![CDATA[") == 0)
        {
            i = text.find("]]>", i);
            if (i == std::string::npos)
                return false;
            continue;
        }
        std::size_t end = text.find('>', i);
        if (end == std::string::npos)
            return false;
        std::string tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        // Declarations and processing instructions open no element, so they leave the stack alone.
        if (tag.empty() || tag[0] == '?' || tag[0] == '!')
            continue;
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0)
            return false;
        bool closing = tag[0] == '/';
        bool selfClosing = tag.back() == '/';
        std::string name = tag.substr(closing ? 1 : 0);
        // Cuts the name at the first blank or slash: 'rect x="1"/' gives 'rect', and 'g/' gives
        // 'g'.
        name = name.substr(0, name.find_first_of(" \t\r\n/"));
        if (closing)
        {
            if (open.empty() || open.back() != name)
                return false;
            open.pop_back();
            continue;
        }
        // An opening tag with nothing open is a root. A second one breaks the one-root rule; the
        // first is handed back with its attributes, so the caller can check them.
        if (open.empty())
        {
            if (rootSeen)
                return false;
            rootSeen = true;
            rootTag = tag;
        }
        if (!selfClosing)
            open.push_back(name);
    }
    return rootSeen && open.empty();
}

std::size_t countPdfPages(const std::string& pdf)
{
    // Searches the raw bytes, where '/Type /Page' also matches the start of '/Type /Pages', the
    // page tree's node. Comparing 12 characters weeds that out: a file with three pages and one
    // tree node has four matches and counts as 3.
    std::size_t n = 0;
    for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
        if (pdf.compare(i, 12, "/Type /Pages") != 0)
            ++n;
    return n;
}

std::string asText(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

TEST(RJRender, TreePaintedToPngShowsEachObjectInItsOwnSpace)
{
    Tree tree;
    TempFolder folder;
    std::string path = folder.path("tree.png").string();
    ASSERT_TRUE(tree.context.printPNG(tree.diagram, path));
    PngReadBack png(path);
    ASSERT_TRUE(png.ok());
    // The content area only: the padding is left out, diagram point (10, 10) is pixel (0, 0).
    EXPECT_EQ(png.width(), 280);
    EXPECT_EQ(png.height(), 180);
    // A pixel is the diagram point less 10. A covers diagram x 20 to 120 and y 20 to 80, so pixel
    // (30, 40) is its point (40, 50). Its left border covers diagram x 18 to 22, pixels 8 to 11. B
    // starts at A's corner plus (50, 20), diagram (70, 40), and covers pixels 60 to 90 by 30 to
    // 50.
    struct Row
    {
        const char* label;
        int x, y;
        int r, g, b;
    } rows[] = {
        {"background outside", 200, 150, 250, 250, 240},
        {"A's fill inside", 30, 40, 255, 0, 0},
        {"A's border on its left edge", 11, 40, 0, 0, 255},
        {"A's border on its bottom edge", 40, 69, 0, 0, 255},
        {"B, a child of A, over A's fill", 75, 40, 0, 160, 0},
        {"hidden C is not painted", 165, 115, 250, 250, 240},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Pixel p = png.at(row.x, row.y);
        EXPECT_TRUE(near(p, row.r, row.g, row.b)) << p.r << "," << p.g << "," << p.b << "," << p.a;
    }
}

TEST(RJRender, PaintPassGoesParentFirstInChildOrderAndSkipsWhatIsNotDirty)
{
    Tree tree;
    tree.diagram->addChild(new TestBox("D", RJRect(200, 20, 40, 40), RJColor(0, 0, 0)));
    tree.diagram->addChild(new TestBox("E", RJRect(30, 30, 20, 20), RJColor(1, 1, 1)));
    std::vector<std::string> log;
    g_paintLog = &log;
    RJPaintRecorder recorder;
    // No cairo target: the pass only records, and the log shows which boxes were visited.
    RJPaintConfig config;
    config.setRecorder(&recorder);
    rjPaintObject(&config, tree.diagram, RJRect(0, 0, 300, 200));
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "D", "E"}));
    // Every painter records for its own object, in the object's coordinate space.
    const RJPaintRecord* bRect = recorder.find("addRect", tree.b);
    ASSERT_NE(bRect, nullptr);
    // B's place in A is (50, 20), yet the recorded rectangle starts at (0, 0): the offset belongs
    // to the painter's transform and not to the arguments.
    EXPECT_EQ(bRect->arguments, (std::vector<double>{0, 0, 30, 20}));
    EXPECT_EQ(recorder.find("fillPreserve", tree.a)->color, RJColor(255, 0, 0));

    log.clear();
    // This area spans x 190 to 250 and y 10 to 40. A ends at 120 and E at 50, so D alone meets it;
    // B is left out along with A.
    rjPaintObject(&config, tree.diagram, RJRect(190, 10, 60, 30));
    EXPECT_EQ(log, (std::vector<std::string>{"D"}));
    g_paintLog = nullptr;
    EXPECT_EQ(config.getDirtyRect(), RJRect(190, 10, 60, 30));
}

TEST(RJRender, DirtyRectangleClipsThePass)
{
    Tree tree;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200);
    cairo_t* cr = cairo_create(surface);
    RJPaintConfig config(cr);
    // A spans x 20..120; only 0..60 is repainted, so A shows on its left part only.
    rjPaintObject(&config, tree.diagram, RJRect(0, 0, 60, 200));
    EXPECT_TRUE(near(pixelAt(surface, 40, 40), 255, 0, 0));
    // Inside A but right of x = 60. Alpha 0 shows that the background was not painted here either,
    // nor at (100, 150).
    EXPECT_TRUE(near(pixelAt(surface, 100, 40), 0, 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 100, 150), 0, 0, 0, 0));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(RJRender, PainterOfAnObjectIsInThatObjectsSpace)
{
    Tree tree;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200);
    cairo_t* cr = cairo_create(surface);
    RJPaintConfig config(cr);
    // Device = 2 x (diagram - (10, 10)); B's origin is (70, 40) in the diagram, so B's (0, 0) is at (120,
    // 60).
    config.setTransform(RJPainterTransform().scaled(2, 2).translated(-10, -10));
    EXPECT_EQ(config.getZoomRatio(), 2.0);
    RJPainter* painter = rjCreatePainterWithObject(&config, tree.b);
    // Five units at zoom 2 make 10 pixels, 120 to 130 by 60 to 70. The painter starts out black,
    // so alpha alone tells painted from untouched pixels here.
    painter->addRect(0, 0, 5, 5);
    painter->fill();
    rjDestroyPainter(painter);
    EXPECT_TRUE(near(pixelAt(surface, 121, 61), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 129, 69), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 118, 65), 0, 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 131, 65), 0, 0, 0, 0));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // Use cases come from the control when there is one, else from the configuration's own set.
    EXPECT_FALSE(config.isPrinting());
    config.setUseCases({1});
    EXPECT_TRUE(config.isPrinting());
    RJControl control;
    // Once the control is set, its {32} takes the place of the configuration's {1}, which is why
    // printing turns off.
    control.setUseCases({32});
    config.setControl(&control);
    EXPECT_FALSE(config.isPrinting());
    EXPECT_TRUE(config.containUseCase(32));
}

TEST(RJRender, UseCaseDiagramPaintsItsSourceThroughItsMap)
{
    Tree tree;
    // Zoom 2 with origin (-20, -20): source point (20, 20), A's corner, shows at use-case point (0, 0).
    TestUseCaseView view(&tree.context, tree.diagram, 2.0, RJPoint(-20, -20));
    view.setRect(RJRect(0, 0, 120, 80));
    TempFolder folder;
    std::string path = folder.path("view.png").string();
    ASSERT_TRUE(tree.context.printPNG(&view, path));
    PngReadBack png(path);
    ASSERT_EQ(png.width(), 120);
    // View pixel (20, 20) is source point 20 / 2 + 20 = 30 both ways, inside A and clear of its
    // border.
    EXPECT_TRUE(near(png.at(20, 20), 255, 0, 0));
    // A's left border is 8 pixels wide at zoom 2 (4 units, half inside).
    EXPECT_TRUE(near(png.at(2, 40), 0, 0, 255));
    // B at source (70..100, 40..60) shows at (100..160, 40..80).
    EXPECT_TRUE(near(png.at(110, 60), 0, 160, 0));
}

TEST(RJRender, JpegDecodesWithTheContentAreaSizeAndQuality)
{
    Tree tree;
    TempFolder folder;
    std::string high = folder.path("tree.jpg").string();
    std::string low = folder.path("low.jpeg").string();
    ASSERT_TRUE(tree.context.printJPG(tree.diagram, high));
    tree.context.setJPEGQuality(10);
    ASSERT_TRUE(tree.context.printJPG(tree.diagram, low));
    std::vector<unsigned char> bytes = readFile(high);
    ASSERT_GE(bytes.size(), 3u);
    // A JPEG file opens with the start-of-image marker FF D8, and the next marker starts with FF.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[2], 0xFF);
    int width = 0, height = 0;
    Pixel inside;
    ASSERT_TRUE(decodeJpeg(bytes, width, height, 30, 40, inside));
    EXPECT_EQ(width, 280);
    EXPECT_EQ(height, 180);
    EXPECT_TRUE(near(inside, 255, 0, 0, 255, 20));
    EXPECT_LT(readFile(low).size(), bytes.size());
}

TEST(RJRender, SvgIsWellFormedWithTheContentAreaSize)
{
    Tree tree;
    TempFolder folder;
    std::string path = folder.path("tree.svg").string();
    ASSERT_TRUE(tree.context.printSVG(tree.diagram, path));
    std::string svg = asText(readFile(path));
    std::string root;
    ASSERT_TRUE(wellFormedXml(svg, root)) << svg.substr(0, 400);
    EXPECT_EQ(root.rfind("svg", 0), 0u) << root;
    EXPECT_TRUE(std::regex_search(root, std::regex("width=\"280(px)?\""))) << root;
    EXPECT_TRUE(std::regex_search(root, std::regex("height=\"180(px)?\""))) << root;
    // A view box of the same size as the picture means one user unit per diagram unit, without
    // scaling.
    EXPECT_TRUE(std::regex_search(root, std::regex("viewBox=\"0 0 280 180\""))) << root;
}

namespace
{
/// A context whose factory makes printed pages (use case 1) and places them on the page of the argument.
struct PrintingTree : Tree
{
    std::vector<std::any> seenArguments;
    PrintingTree()
    {
        // Page 0 holds A and B, page 1 nothing, page 2 a box F.
        tree().diagram->setPadding(RJPadding(0, 0, 0, 0));
        // Three pages of 100 x 50 side by side; without padding the content starts at (0, 0), so
        // page k begins at x = 100 k.
        tree().diagram->setRect(RJRect(0, 0, 300, 50));
        // B keeps its place (50, 20) in A and so spans diagram x 60 to 90 and y 30 to 50, still on
        // page 0.
        tree().a->setRect(RJRect(10, 10, 60, 30));
        tree().diagram->addChild(new TestBox("F", RJRect(220, 10, 30, 30), RJColor(0, 0, 0)));
        // Both callbacks capture this object's address, so a PrintingTree has to stay where it was
        // built.
        context.registerCreateUseCaseDiagramAction(
            [this](RJDiagram* source, const std::vector<int>& useCases) -> RJUseCaseDiagram*
            {
                // Returning null tells the context that there is no page for this source; a later
                // test relies on it with a foreign diagram.
                if (std::find(useCases.begin(), useCases.end(), 1) == useCases.end() || source != diagram)
                    return nullptr;
                return new TestPageDiagram(&context, source);
            });
        context.registerActiveUseCaseDiagramAction(
            [this](RJDiagram*, RJUseCaseDiagram* page, const std::vector<int>&, std::any argument)
            {
                // Runs once per printed entry. The cast below holds because the factory above
                // makes nothing but TestPageDiagram, and any_cast throws unless the argument is an
                // int.
                seenArguments.push_back(argument);
                static_cast<TestPageDiagram*>(page)->showPage(std::any_cast<int>(argument));
            });
    }
    Tree& tree() { return *this; }
};

RJPaper paperOf(RJSize size)
{
    RJPaper paper;
    // Turns points into centimetres at 72 points and 2.54 cm to the inch: 100 points are 3.53 cm.
    paper.setSizeInCM(size.width * 2.54 / 72.0, size.height * 2.54 / 72.0);
    return paper;
}
} // namespace

TEST(RJRender, PdfHasOnePagePerEntryEachShowingItsPage)
{
    PrintingTree tree;
    TempFolder folder;
    std::string path = folder.path("pages.pdf").string();
    std::vector<std::string> log;
    g_paintLog = &log;
    RJPaper paper = paperOf(RJSize(100, 50));
    ASSERT_EQ(paper.getDrawableSize(), RJSize(100, 50));
    // The same source is listed three times; the second list gives each entry's argument, which
    // picks page 0, 1 or 2.
    ASSERT_TRUE(tree.context.printPDF({tree.diagram, tree.diagram, tree.diagram}, {0, 1, 2}, paper, path));
    g_paintLog = nullptr;
    // Page 1 adds nothing to the log, yet it still counts among the three pages of the file.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "F"}));
    ASSERT_EQ(tree.seenArguments.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(tree.seenArguments[2]), 2);
    std::string pdf = asText(readFile(path));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(countPdfPages(pdf), 3u);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 100 50 ]"), std::string::npos);
    // No use-case diagram survives the run.
    EXPECT_TRUE(tree.context.getUseCaseDiagrams(tree.diagram).empty());
}

TEST(RJRender, PrintWritesThePagesToTheOutputPath)
{
    PrintingTree tree;
    TempFolder folder;
    RJPaper paper = paperOf(RJSize(100, 50));
    EXPECT_FALSE(tree.context.print({tree.diagram}, {0}, paper));
    tree.context.setPrintOutputPath(folder.path("printer.pdf").string());
    ASSERT_TRUE(tree.context.print({tree.diagram, tree.diagram}, {0, 1}, paper));
    EXPECT_EQ(countPdfPages(asText(readFile(folder.path("printer.pdf")))), 2u);
    // A source the factory makes no page for is skipped; with no page at all nothing is written.
    TestDiagram stranger;
    stranger.setRect(RJRect(0, 0, 100, 100));
    EXPECT_FALSE(tree.context.printPDF({&stranger}, {0}, paper, folder.path("none.pdf").string()));
    // One of the two entries is skipped, and the call still succeeds with the single page left.
    EXPECT_TRUE(
        tree.context.printPDF({&stranger, tree.diagram}, {0, 0}, paper, folder.path("one.pdf").string()));
    EXPECT_EQ(countPdfPages(asText(readFile(folder.path("one.pdf")))), 1u);
    EXPECT_FALSE(tree.context.printPDF({tree.diagram}, {0}, RJPaper(), ""));
    RJPaper empty = paperOf(RJSize(0, 50));
    EXPECT_FALSE(tree.context.printPDF({tree.diagram}, {0}, empty, folder.path("empty.pdf").string()));
    // Lists the whole folder, so a file left by a refused call above would show up.
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"one.pdf", "printer.pdf"}));
}

TEST(RJRender, SnapshotStretchesTheAreaToTheAskedSize)
{
    Tree tree;
    TempFolder folder;
    // Content 280 x 180 into 140 x 360: x halves, y doubles.
    std::string path = folder.path("snap.png").string();
    ASSERT_TRUE(tree.context.printSnapshot(tree.diagram, 140, 360, path));
    PngReadBack png(path);
    ASSERT_EQ(png.width(), 140);
    ASSERT_EQ(png.height(), 360);
    // A's fill at diagram (40, 50) -> content (30, 40) -> (15, 80).
    EXPECT_TRUE(near(png.at(15, 80), 255, 0, 0));
    // Back through the scale this is content (100 x 2, 300 / 2) = (200, 150), which lies outside A
    // and B.
    EXPECT_TRUE(near(png.at(100, 300), 250, 250, 240));
    // The format follows the extension.
    ASSERT_TRUE(tree.context.printSnapshot(tree.diagram, 50, 40, folder.path("snap.jpg").string()));
    int w = 0, h = 0;
    Pixel p;
    // The bytes must decode as a JPEG, so the extension has to choose the encoder and not just the
    // name.
    EXPECT_TRUE(decodeJpeg(readFile(folder.path("snap.jpg")), w, h, 0, 0, p));
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 40);
    EXPECT_FALSE(tree.context.printSnapshot(tree.diagram, 0, 40, folder.path("zero.png").string()));
    EXPECT_FALSE(tree.context.printSnapshot(tree.diagram, 40, -1, folder.path("neg.png").string()));
}

TEST(RJRender, FailedExportsReturnFalseAndLeaveNoFile)
{
    Tree tree;
    TempFolder folder;
    writeFile(folder.path("plain.txt"), {'x'});
    std::filesystem::create_directories(folder.path("sub"));
    // Taken after the set-up files are made, so the comparison below shows just what the exports
    // left.
    std::vector<std::string> before = folder.fileNames();
    struct Row
    {
        const char* label;
        std::string path;
    } rows[] = {
        {"missing folder", folder.path("missing/out.png").string()},
        {"parent is a file", folder.path("plain.txt/out.png").string()},
        {"path is a folder", folder.path("sub").string()},
        {"folder syntax", folder.path("sub/").string()},
        {"empty path", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_FALSE(tree.context.printPNG(tree.diagram, row.path));
        EXPECT_FALSE(tree.context.printJPG(tree.diagram, row.path));
        EXPECT_FALSE(tree.context.printSVG(tree.diagram, row.path));
        EXPECT_FALSE(tree.context.printSnapshot(tree.diagram, 10, 10, row.path));
    }
    EXPECT_EQ(folder.fileNames(), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path("sub")));

    // A snapshot above the raster limits is refused; an existing file of that name stays as it was.
    std::string kept = folder.path("kept.png").string();
    writeFile(kept, {'o', 'l', 'd'});
    TestDiagram huge;
    huge.setRect(RJRect(0, 0, 10000, 10000));
    // A width of 40000 is above the side limit. Here the caller fixes the size and the call is
    // refused, whereas an export of a whole diagram is scaled to fit, as a later test shows.
    EXPECT_FALSE(tree.context.printSnapshot(tree.diagram, 40000, 10, kept));
    EXPECT_EQ(asText(readFile(kept)), "old");
    // The same area as vectors is fine.
    EXPECT_TRUE(tree.context.printSVG(&huge, folder.path("huge.svg").string()));
    // An empty area or no diagram writes nothing.
    TestDiagram empty;
    EXPECT_FALSE(tree.context.printPNG(&empty, folder.path("empty.png").string()));
    EXPECT_FALSE(tree.context.printPNG(nullptr, folder.path("null.png").string()));
    // A successful export replaces the old file.
    EXPECT_TRUE(tree.context.printPNG(tree.diagram, kept));
    EXPECT_EQ(PngReadBack(kept).width(), 280);
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"huge.svg", "kept.png", "plain.txt", "sub"}));
}

TEST(RJRender, ExportsReplaceOnlyRegularFilesAndFollowLinks)
{
    PrintingTree tree;
    TempFolder folder;
    const RJPaper paper = paperOf(RJSize(100, 50));
    // Lets the loops below run one check for three formats. A kind other than png or svg is
    // exported as a one-page PDF of page 0.
    auto exportAs = [&](const std::string& kind, const std::string& path)
    {
        if (kind == "png")
            return tree.context.printPNG(tree.diagram, path);
        if (kind == "svg")
            return tree.context.printSVG(tree.diagram, path);
        return tree.context.printPDF({tree.diagram}, {0}, paper, path);
    };
    // symlink_status looks at the node itself, so a link reports as a link; status would report
    // what it leads to.
    auto fileType = [](const std::string& path) { return std::filesystem::symlink_status(path).type(); };
    using Type = std::filesystem::file_type;

    // Nodes that are not regular files: each export is refused and the node stays what it was.
    const std::string fifo = folder.path("pipe").string();
    // Opening a pipe for writing normally waits for a reader, so an export that opened it would
    // hang here and not merely fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = folder.path("socket").string();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. The strict comparison leaves room for the end mark that
    // strcpy adds.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    std::filesystem::create_directories(folder.path("folder"));
    // A device node of our own where the test may make one (a faulty export run as root must not
    // replace the system's /dev/null); otherwise /dev/null, which others cannot replace anyway.
    std::string device = folder.path("device").string();
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        device = "/dev/null";
    std::filesystem::create_symlink(device, folder.path("to-device"));
    // The target is the link's own name, so following it never ends; the system gives up with an
    // error.
    std::filesystem::create_symlink("loop", folder.path("loop"));
    struct Refused
    {
        const char* label;
        std::string path;
        Type type;
    } refused[] = {
        {"character device", device, Type::character},
        {"pipe", fifo, Type::fifo},
        {"socket", socketPath, Type::socket},
        {"folder", folder.path("folder").string(), Type::directory},
        {"link to a device", folder.path("to-device").string(), Type::symlink},
        {"link to itself", folder.path("loop").string(), Type::symlink},
    };
    for (const Refused& row : refused)
        for (const char* kind : {"png", "svg", "pdf"})
        {
            SCOPED_TRACE(std::string(row.label) + " as " + kind);
            EXPECT_FALSE(exportAs(kind, row.path));
            EXPECT_EQ(fileType(row.path), row.type);
        }
    // Follows the link this time: the node behind it must also still be a device.
    EXPECT_EQ(std::filesystem::status(folder.path("to-device")).type(), Type::character);
    ::close(fd);

    // A link is followed: the file it leads to is replaced (or made, for a link to a new name, relative
    // to the link's folder) and the link stays.
    std::filesystem::create_directories(folder.path("real"));
    writeFile(folder.path("real/old.svg"), {'o', 'l', 'd'});
    // The target is relative to the folder that holds the link, not to the working directory of
    // the test.
    std::filesystem::create_symlink("real/old.svg", folder.path("to-file.svg"));
    std::filesystem::create_symlink("real/new.svg", folder.path("to-new.svg"));
    for (const char* link : {"to-file.svg", "to-new.svg"})
    {
        SCOPED_TRACE(link);
        ASSERT_TRUE(exportAs("svg", folder.path(link).string()));
        EXPECT_EQ(fileType(folder.path(link).string()), Type::symlink);
        EXPECT_NE(asText(readFile(folder.path(link))).find("<svg"), std::string::npos);
    }
    std::vector<std::string> names = folder.fileNames();
    // The node exists only where mknod succeeded, so it is dropped before the comparison.
    std::erase(names, "device");
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "loop", "pipe", "real", "socket", "to-device",
                                               "to-file.svg", "to-new.svg"}));
    // No temporary file is left next to the targets.
    std::vector<std::string> real;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("real")))
        real.push_back(entry.path().filename().string());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"new.svg", "old.svg"}));
}

TEST(RJRender, LabelDrawsItsTextInsideItsContentRectangle)
{
    ScopedFixedMetricText fixed;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 60);
    cairo_t* cr = cairo_create(surface);
    RJDiagram diagram;
    diagram.setRect(RJRect(0, 0, 100, 60));
    auto* label = new RJLabel("abcdefghij");
    label->setRect(RJRect(10, 10, 30, 20));
    // The content is the rectangle less 5 on each side: (15, 15) to (35, 25).
    label->setPadding(RJPadding(5, 5, 5, 5));
    RJTextProperty property;
    property.font.fontSize = 10;
    property.textColor = RJColor(0, 0, 200);
    label->setTextProperty(property);
    diagram.addChild(label);
    RJPaintConfig config(cr);
    rjPaintObject(&config, &diagram, RJRect(0, 0, 100, 60));
    // The text starts at the content corner (15, 15) and is cut at the content's right edge (35).
    EXPECT_TRUE(near(pixelAt(surface, 16, 16), 0, 0, 200));
    EXPECT_TRUE(near(pixelAt(surface, 34, 24), 0, 0, 200));
    // (37, 20) is still inside the label's rectangle, which ends at 40, but in its padding: the
    // text is cut at the content, not at the label's edge.
    EXPECT_TRUE(near(pixelAt(surface, 37, 20), 0, 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(surface, 12, 12), 0, 0, 0, 0));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(RJRender, ControlRendersItsViewWithZoomAndOrigin)
{
    Tree tree;
    RJControl control(&tree.context);
    // The picture takes the control's size, not the diagram's 300 x 200.
    control.setControlSize(RJSize(100, 80));
    tree.context.setActiveDiagram(&control, tree.diagram);
    control.setZoomRatio(2.0);
    control.setDiagramOrigin(RJPoint(-20, -20));
    TempFolder folder;
    std::string path = folder.path("view.png").string();
    ASSERT_TRUE(rjRenderControlToPNG(&control, path));
    PngReadBack png(path);
    ASSERT_EQ(png.width(), 100);
    ASSERT_EQ(png.height(), 80);
    // Diagram (20, 20), A's corner, is at pixel (0, 0); A's fill at diagram (40, 40) is at (40, 40).
    EXPECT_TRUE(near(png.at(40, 40), 255, 0, 0));
    EXPECT_TRUE(near(png.at(2, 40), 0, 0, 255));
    EXPECT_FALSE(rjRenderControlToPNG(nullptr, path));
    RJControl blank;
    EXPECT_FALSE(rjRenderControlToPNG(&blank, folder.path("blank.png").string()));
    // The control is destroyed before the tree, so it is taken off the diagram first.
    tree.context.setActiveDiagram(&control, nullptr);
}

TEST(RJRender, ControlPaintsOverlaysAboveInTheShownSpace)
{
    Tree tree;
    RJGlobalEventDiagram overlay;
    overlay.addChild(new TestBox("panel", RJRect(200, 10, 30, 30), RJColor(255, 255, 0)));
    // Registers an object owned by this test; it is unregistered at the end, while both it and the
    // diagram still exist.
    tree.diagram->registerGlobalEventDiagram(&overlay);
    RJControl editor(&tree.context);
    editor.setControlSize(RJSize(300, 200));
    tree.context.setActiveDiagram(&editor, tree.diagram);
    TempFolder folder;
    ASSERT_TRUE(rjRenderControlToPNG(&editor, folder.path("editor.png").string()));
    EXPECT_TRUE(near(PngReadBack(folder.path("editor.png").string()).at(215, 25), 255, 255, 0));

    // A view shows its source's overlays in its own space: panel (200, 10) at view point (200, 10), not
    // where the source point (200, 10) lands (160, 0).
    RJControl viewControl(&tree.context);
    viewControl.setControlSize(RJSize(300, 200));
    viewControl.setUseCases({33});
    // Registered before the diagram is shown, because showing it in a control with use cases is
    // what calls for a view.
    tree.context.registerCreateUseCaseDiagramAction(
        [&](RJDiagram* source, const std::vector<int>&)
        { return new TestUseCaseView(&tree.context, source, 1.0, RJPoint(-40, -10)); });
    tree.context.setActiveDiagram(&viewControl, tree.diagram);
    ASSERT_TRUE(rjRenderControlToPNG(&viewControl, folder.path("view.png").string()));
    PngReadBack view(folder.path("view.png").string());
    EXPECT_TRUE(near(view.at(215, 25), 255, 255, 0));
    EXPECT_TRUE(near(view.at(10, 30), 255, 0, 0)); // A's fill at source (50, 40)
    tree.context.setActiveDiagram(&viewControl, nullptr);
    tree.context.setActiveDiagram(&editor, nullptr);
    tree.diagram->unregisterGlobalEventDiagram(&overlay);
}

namespace
{
/// A view with the framework's own conversions whose origin is its rectangle's corner, as an image
/// export of a whole page grid sets it up.
class CornerOriginView : public RJUseCaseDiagram
{
public:
    using RJUseCaseDiagram::RJUseCaseDiagram;
    RJPoint getUseCaseOrigin(RJControl*) override { return getRect().getOrigin(); }
};
} // namespace

TEST(RJRender, ExportOfAViewAtTheSourceContentRectShowsThatRect)
{
    Tree tree;
    CornerOriginView view(&tree.context, tree.diagram);
    // The diagram itself sits at (0, 0), so in its parent's space the content keeps its corner
    // (10, 10).
    view.setRect(tree.diagram->translateRectToParent(tree.diagram->getContentRect(), tree.diagram));
    ASSERT_EQ(view.getRect(), RJRect(10, 10, 280, 180));
    TempFolder folder;
    std::string direct = folder.path("direct.png").string();
    std::string through = folder.path("view.png").string();
    ASSERT_TRUE(tree.context.printPNG(tree.diagram, direct));
    ASSERT_TRUE(tree.context.printPNG(&view, through));
    PngReadBack a(direct);
    PngReadBack b(through);
    ASSERT_EQ(b.width(), 280);
    ASSERT_EQ(b.height(), 180);
    // The points lie in A's fill, A's left border, B, the background and the corner. Pixel 11 is
    // the last column of the border, so a picture shifted left by one would show red there.
    for (RJPoint p : {RJPoint(30, 40), RJPoint(11, 40), RJPoint(75, 40), RJPoint(200, 150), RJPoint(0, 0)})
    {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        Pixel pa = a.at(p.x, p.y);
        Pixel pb = b.at(p.x, p.y);
        EXPECT_TRUE(near(pb, pa.r, pa.g, pa.b, pa.a, 0));
    }
}

namespace
{
/// Width and height from a PNG's header (the file's own claim, read without decoding the picture).
std::pair<long, long> pngHeaderSize(const std::vector<unsigned char>& bytes)
{
    // After the 8-byte signature and a 4-byte length comes the name IHDR at 12, then the width at
    // 16 and the height at 20, four bytes each with the highest first. That needs 24 bytes; a
    // shorter or different start gives (-1, -1).
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return {-1, -1};
    // Each byte is widened before the shift, so the top one does not overflow an int. The bytes 00
    // 00 7F FF give 127 x 256 + 255 = 32767.
    auto be32 = [&](std::size_t at)
    { return long(bytes[at]) << 24 | long(bytes[at + 1]) << 16 | long(bytes[at + 2]) << 8 | long(bytes[at + 3]); };
    return {be32(16), be32(20)};
}

/// The tree with content that crosses band edges at odd places: an antialiased diagonal and a label.
struct BandTree : Tree
{
    BandTree()
    {
        // An upright box that blends at alpha 0.55. It covers picture rows 3 to 152, so band edges
        // cut through it, and a row painted twice would come out darker.
        auto* slanted = new TestBox("slanted", RJRect(130, 13, 37, 149), RJColor(30, 120, 200, 0.55));
        diagram->addChild(slanted);
        auto* label = new RJLabel();
        label->setRect(RJRect(140, 60, 140, 40));
        label->setText("Band edges");
        diagram->addChild(label);
    }
};

/// What exports did before bands: the whole content area on one surface, painted through a control that
/// carries the printed page's use case.
cairo_surface_t* paintWholeSurface(RJDiagram* diagram)
{
    RJRect area = diagram->getContentRect();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
    RJControl control(nullptr);
    control.setUseCases({1});
    control.setControlSize(area.getSize());
    control.setActiveDiagramInternal(diagram);
    cairo_t* cr = cairo_create(surface);
    RJPaintConfig config(cr);
    config.setControl(&control);
    config.setTransform(RJPainterTransform().translated(-area.x, -area.y));
    rjPaintObject(&config, diagram, area);
    cairo_destroy(cr);
    control.setActiveDiagramInternal(nullptr);
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(surface);
    return surface;
}
} // namespace

TEST(RJRender, BandedExportEqualsTheWholeSurfacePixelForPixel)
{
    ScopedFixedMetricText text;
    BandTree tree;
    TempFolder folder;
    cairo_surface_t* whole = paintWholeSurface(tree.diagram);
    std::vector<unsigned char> wholePng;
    std::vector<unsigned char> wholeJpeg;
    ASSERT_TRUE(rjEncodePNG(whole, wholePng));
    // Uses the context's own quality, as the band exports do; with another one the JPEG bytes
    // could differ.
    ASSERT_TRUE(rjEncodeJPEG(whole, tree.context.getJPEGQuality(), wholeJpeg));
    cairo_surface_destroy(whole);
    std::string reference = folder.path("whole.png").string();
    ASSERT_TRUE(rjWriteFileAtomically(reference, wholePng));
    PngReadBack expected(reference);
    ASSERT_TRUE(expected.ok());

    // The budget is in pixels and a row has 280. Seven rows a band split the height of 180 into 25
    // bands and one of 5 rows; 64 rows give 64, 64 and 52. A budget of 1 is less than a row and
    // still has to yield one; 1 << 40, written as LL because it does not fit an int, takes all
    // 50400 pixels at once.
    struct Row
    {
        const char* label;
        long long bandPixels;
    } rows[] = {
        {"one row a band", 1},
        {"seven rows a band", 7 * 280},
        {"a band that does not divide the height", 64 * 280},
        {"one band for everything", 1LL << 40},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        std::string png = folder.path("banded.png").string();
        std::string jpeg = folder.path("banded.jpg").string();
        ASSERT_TRUE(rjExportRasterInBands(&tree.context, tree.diagram, RJRenderFormat::PNG, png, row.bandPixels));
        ASSERT_TRUE(rjExportRasterInBands(&tree.context, tree.diagram, RJRenderFormat::JPEG, jpeg, row.bandPixels));
        PngReadBack actual(png);
        ASSERT_TRUE(actual.ok());
        ASSERT_EQ(actual.width(), expected.width());
        ASSERT_EQ(actual.height(), expected.height());
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
            {
                Pixel a = actual.at(x, y);
                Pixel e = expected.at(x, y);
                differing += a.r != e.r || a.g != e.g || a.b != e.b || a.a != e.a;
            }
        EXPECT_EQ(differing, 0);
        // JPEG is lossy, yet the same rows give the same file.
        EXPECT_TRUE(readFile(jpeg) == wholeJpeg);
    }
}

TEST(RJRender, RasterExportsAboveTheLimitsAreWrittenScaledToFitASide)
{
    Tree tree;
    TempFolder folder;
    // A side may have 32767 pixels. 40000 x 60 is scaled by 32767 / 40000 = 0.819, which makes the
    // height 49.15, cut to 49; 30 x 70000 is scaled by 0.468 to 14 x 32767. 8200 x 8200 has
    // 67,240,000 pixels but sides within the limit, and keeps its size.
    struct Row
    {
        const char* label;
        int width, height;
        long expectedWidth, expectedHeight;
        bool jpeg;
    } rows[] = {
        {"above the pixel limit, within a side", 8200, 8200, 8200, 8200, false},
        {"wider than a side", 40000, 60, 32767, 49, true},
        {"taller than a side", 30, 70000, 14, 32767, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestDiagram diagram;
        diagram.setRect(RJRect(0, 0, row.width, row.height));
        // A box at the far end shows where the scaled picture puts it.
        auto* far = new TestBox("far", RJRect(row.width - 30, row.height - 30, 28, 28), RJColor(255, 0, 0));
        diagram.addChild(far);
        std::string png = folder.path("big.png").string();
        ASSERT_TRUE(tree.context.printPNG(&diagram, png));
        std::vector<unsigned char> bytes = readFile(png);
        EXPECT_EQ(pngHeaderSize(bytes), std::make_pair(row.expectedWidth, row.expectedHeight));
        // The row above the pixel limit ends here: its size has been checked from the header, but
        // its pixels are not read back.
        if (row.expectedWidth * row.expectedHeight <= kRJMaxRasterPixels)
        {
            PngReadBack back(png);
            ASSERT_TRUE(back.ok());
            const double scale = std::min(1.0, double(kRJMaxRasterSide) / std::max(row.width, row.height));
            // The box spans the stretch from 30 to 2 units before the end, so 16 from the end is
            // its middle. For 40000 x 60 that is (39984, 44), scaled to pixel (32753, 36).
            const int x = int((row.width - 16) * scale);
            const int y = int((row.height - 16) * scale);
            EXPECT_TRUE(near(back.at(x, y), 255, 0, 0)) << x << "," << y;
            EXPECT_TRUE(near(back.at(0, 0), 250, 250, 240));
        }
        if (row.jpeg)
        {
            std::string jpeg = folder.path("big.jpg").string();
            ASSERT_TRUE(tree.context.printJPG(&diagram, jpeg));
            int width = 0, height = 0;
            Pixel p;
            ASSERT_TRUE(decodeJpeg(readFile(jpeg), width, height, 0, 0, p));
            EXPECT_EQ(width, row.expectedWidth);
            EXPECT_EQ(height, row.expectedHeight);
        }
    }
}

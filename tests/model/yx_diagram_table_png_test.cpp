// Tables painted into PNG pictures with the real text service, one per notation, and checked at a few
// pixels: the title band, the border and the first row's text. The pictures go to $YX_TABLES_PNG_DIR
// when it is set (to look at them), else to a temporary folder removed afterwards.

#include <cairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter_recorder.h>
#include <rj/rj_text_service.h>

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_view.h>

namespace
{
using Notation = YXDiagramNotation;
// A 200 x 140 box placed at (20, 20) leaves a margin of 20 pixels on all four sides of the 240 x
// 180 picture, which gives the tests paper to probe outside the box.
constexpr int kWidth = 240;
constexpr int kHeight = 180;
constexpr int kLeft = 20;
constexpr int kTop = 20;

// Colour channels from 0 to 255, as at() unpacks them from the image.
struct Pixel
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// Compares channel by channel and ignores the colour's alpha, so a translucent colour has to be
// blended with its background by the caller first. The tolerance is inclusive, and 0 asks for the
// exact colour.
bool near(const Pixel& p, const RJColor& c, int tolerance = 12)
{
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

std::string describe(const Pixel& p)
{
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// One table on a white picture, painted in its own pass, written as PNG and read back.
class TablePicture
{
public:
    // `shift` moves the painters' user space, `recorder` collects what they do.
    TablePicture(YXDiagramModelObject* table, bool printing, const std::filesystem::path& path, double shift = 0.0,
                 RJPaintRecorder* recorder = nullptr)
    {
        // RGB24 takes four bytes per pixel and has no alpha. A new image surface starts out black,
        // so it is painted white before the box goes on it.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        {
            // Use case 1 stands for printing and 0 for the screen. The inner block ends the paint
            // configuration while the cairo context it draws on still exists.
            RJControl control;
            control.activateUseCase(printing ? 1 : 0);
            RJPaintConfig config(cr);
            config.setControl(&control);
            config.setRecorder(recorder);
            // With the default shift of 0 the box lands on whole pixels; its place in the picture
            // comes from its own rectangle, not from this transform.
            config.setTransform(RJPainterTransform().translated(shift, shift));
            table->paint(&config, table->getBoundingRect());
        }
        cairo_destroy(cr);
        // The picture is read back from the file, so the pixels the tests check are the ones a
        // person would see in the PNG. A failed write is remembered here and reported by
        // written().
        m_written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        m_image = cairo_image_surface_create_from_png(path.c_str());
    }
    // Cairo hands back an error surface rather than null when the file can't be read, and
    // destroying that one is allowed too.
    ~TablePicture() { cairo_surface_destroy(m_image); }
    // The image is released in the destructor, so a copy would release the same surface twice.
    TablePicture(const TablePicture&) = delete;
    TablePicture& operator=(const TablePicture&) = delete;

    // Covers both halves of the round trip, the write and the read back. at() and pixels() take a
    // loaded image for granted.
    bool written() const { return m_written && cairo_surface_status(m_image) == CAIRO_STATUS_SUCCESS; }
    // The pixel at a point of the table's own space.
    Pixel at(int x, int y) const
    {
        // Cairo requires a flush before the pixel memory is read directly.
        cairo_surface_flush(m_image);
        const unsigned char* data = cairo_image_surface_get_data(m_image);
        const int stride = cairo_image_surface_get_stride(m_image);
        const auto word = *reinterpret_cast<const uint32_t*>(data + (y + kTop) * stride + (x + kLeft) * 4);
        return Pixel{static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
                     static_cast<int>(word & 0xff)};
    }
    // Every pixel, row by row.
    std::vector<uint32_t> pixels() const
    {
        cairo_surface_flush(m_image);
        const unsigned char* data = cairo_image_surface_get_data(m_image);
        const int stride = cairo_image_surface_get_stride(m_image);
        // Holds 240 x 180 = 43200 words and includes the margin, so a stray mark outside the box
        // also shows up when two pictures are compared.
        std::vector<uint32_t> all;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                all.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4));
        return all;
    }
    // Whether any pixel of the rectangle (own space) is as dark as text (darker than the title colours).
    bool hasInk(const RJRect& rect) const
    {
        // The limit is a channel sum of 300. The table colour (55, 131, 192) adds up to 378 and is
        // no ink, while dark text such as (51, 51, 51) gives 153. White text on a coloured title
        // is therefore not found.
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x)
            {
                const Pixel p = at(x, y);
                if (p.r + p.g + p.b < 3 * 100)
                    return true;
            }
        return false;
    }

private:
    bool m_written = false;
    // Owned by the picture and released in its destructor.
    cairo_surface_t* m_image = nullptr;
};

// Gives each test a fresh host, a diagram and the table sales.orders with eight columns, together
// with a folder for the pictures. Settings changed by one test can't reach the next, as the
// fixture is built anew.
class TablePngTest : public ::testing::Test
{
protected:
    TablePngTest()
    {
        // A variable that is set but empty counts as not set, so the pictures then go to the
        // temporary folder.
        const char* wanted = std::getenv("YX_TABLES_PNG_DIR");
        m_keep = wanted != nullptr && *wanted != '\0';
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_folder =
            m_keep ? std::filesystem::path(wanted)
                   : std::filesystem::temp_directory_path() / ("yx_tables_png_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // With id as the key and seven more columns there are more rows than a box 140 high can
        // show, which the more-columns text depends on.
        m_provider.addField(m_model, "id", "int", true);
        for (const char* name : {"customer", "total", "placed", "shipped", "state", "note", "region"})
            m_provider.addField(m_model, name, "varchar(20)");
    }
    ~TablePngTest() override
    {
        // A folder named by the user is left alone with its pictures; the temporary one goes with
        // everything in it.
        if (!m_keep)
            std::filesystem::remove_all(m_folder);
    }
    // Repeated calls put further boxes for the same model object on the same spot. They don't
    // disturb each other, because a picture paints just the one box it is given.
    YXDiagramTable* addTable(RJRect rect = RJRect(kLeft, kTop, 200, 140))
    {
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model, rect);
        table->m_displayMode = YXModelObjectDisplayMode::Standard;
        // Layout comes after the display mode, and tests set the notation before calling
        // addTable(), since rows and texts are placed here and not by the test.
        table->layout();
        return table;
    }
    // One setting object belongs to the whole diagram, so a change made through it applies to the
    // boxes already added as well as to later ones.
    YXDiagramSetting* setting() { return m_diagram->obtainDiagramSetting(); }

    // Must stay ahead of the members below: they are initialised in order of declaration, and the
    // diagram, the provider and the model object all come from the host.
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDataProvider& m_provider = m_host.m_dataProvider;
    YXTestModelObject* m_model = m_provider.addTable("sales", "orders");
    std::filesystem::path m_folder;
    bool m_keep = false;
};

// The colour a table has when nobody has chosen one.
const RJColor kTableColour(55, 131, 192, 1.0);
const RJColor kWhite(255, 255, 255, 1.0);
const RJColor kBlack(0, 0, 0, 1.0);
} // namespace

TEST_F(TablePngTest, OnePicturePerNotation)
{
    // One notation with the spots to probe and the colours expected there. The points are in the
    // table's own space.
    struct Row
    {
        const char* label;
        Notation notation;
        RJColor title;  // inside the title band, right of the name
        RJPoint border; // on the outline's left edge, outside the field area painted over its inner half
        RJColor borderColour;
        bool rows;
    };
    // IDEF1X leaves the title band white and shows the table colour in its outline, Simple has a
    // title but no rows, and Classic is the one with a gray outline.
    const Row rows[] = {
        {"default", Notation::Default, kTableColour, {0, 80}, kTableColour, true},
        {"simple", Notation::Simple, kTableColour, {0, 80}, kTableColour, false},
        {"idef1x", Notation::IDEF1X, kWhite, {0, 80}, kTableColour, true},
        {"uml", Notation::UML, kTableColour, {0, 80}, kTableColour, true},
        {"crowsfoot", Notation::CrowsFoot, kTableColour, {0, 80}, kTableColour, true},
        {"classic", Notation::Classic, kTableColour, {-1, 80}, RJColor(179, 179, 179, 1.0), true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Set before addTable(), which lays the new box out at once.
        setting()->m_notation = row.notation;
        YXDiagramTable* table = addTable();
        const TablePicture picture(table, false, m_folder / (std::string("table_") + row.label + ".png"));
        ASSERT_TRUE(picture.written());
        // Near the right end of the 200 wide title, well past the short name "orders", so no glyph
        // can cover the probed pixel.
        const Pixel title = picture.at(185, 18);
        EXPECT_TRUE(near(title, row.title, row.notation == Notation::Classic ? 24 : 12)) << describe(title);
        const Pixel border = picture.at(row.border.x, row.border.y);
        EXPECT_TRUE(near(border, row.borderColour)) << describe(border);
        if (row.rows)
        {
            // The row's rectangle is in the table's space, the same space that hasInk() expects,
            // so it needs no conversion.
            const YXDiagramTableField* first = table->getLayoutFields().front();
            ASSERT_TRUE(first->isVisible());
            const RJRect at = first->getRect();
            EXPECT_TRUE(picture.hasInk(RJRect(at.x + 4, at.y, 60, at.height))) << "the first row's text";
            // The eight columns don't fit, so the layout must have prepared a text for those left
            // out.
            EXPECT_FALSE(table->getMoreText().empty());
        }
        else
        {
            // The probed area, 5 to 64 across and 100 to 129 down, is where other notations would
            // have rows.
            EXPECT_FALSE(picture.hasInk(RJRect(5, 100, 60, 30))) << "no rows below a Simple title";
        }
    }
}

// One table goes through the looks in turn, so each step first takes back what the step before it
// had set.
TEST_F(TablePngTest, BlackAndWhiteDarkThemeCompactAndTheAssistantVeil)
{
    // Set before the table is added, so that its first layout already sees it.
    setting()->m_isBlackWhite = true;
    YXDiagramTable* table = addTable();
    {
        const TablePicture picture(table, false, m_folder / "table_black_white.png");
        ASSERT_TRUE(picture.written());
        EXPECT_TRUE(near(picture.at(185, 18), kWhite)) << "the title takes the background";
        EXPECT_TRUE(near(picture.at(0, 80), kBlack)) << "a black outline";
    }

    setting()->m_isBlackWhite = false;
    table->applyTheme(YXTheme::Dark);
    {
        const TablePicture dark(table, false, m_folder / "table_dark.png");
        EXPECT_TRUE(near(dark.at(185, 18), kTableColour)) << "the table colour is the user's";
        // The point lies in the field area, to the right of the short row texts. The colour is
        // compared with what the table reports, and the next check rules out that it simply stayed
        // white.
        EXPECT_TRUE(near(dark.at(185, 120), table->getBackgroundColor())) << describe(dark.at(185, 120));
        EXPECT_NE(table->getBackgroundColor(), kWhite) << "the field area follows the theme";
    }
    // Back to the light theme first, because the expected veil colour is worked out over a white
    // field area.
    table->applyTheme(YXTheme::Light);
    setting()->m_isModelAssistantShown = true;
    // Per channel 51 x 0.2 + 255 x 0.8 = 10.2 + 204, which gives 214.
    const RJColor veiled(214, 214, 214, 1.0); // white under (51, 51, 51) at alpha 0.2
    {
        // Both pictures come from the same table and the same setting; the use case of the control
        // is the sole difference. Veiled and plain white are 41 apart, far more than the tolerance
        // of 6.
        const TablePicture screen(table, false, m_folder / "table_veiled.png");
        const TablePicture print(table, true, m_folder / "table_veiled_print.png");
        EXPECT_TRUE(near(screen.at(185, 120), veiled, 6)) << describe(screen.at(185, 120));
        EXPECT_TRUE(near(print.at(185, 120), kWhite, 6)) << "never printed: " << describe(print.at(185, 120));
    }
    setting()->m_isModelAssistantShown = false;

    // Compact: the title quarter in the table colour over the 3 x 3 grid.
    table->m_displayMode = YXModelObjectDisplayMode::Compact;
    // The new display mode takes effect through a layout, after which getCompactRect() gives the
    // area to probe.
    table->layout();
    ASSERT_TRUE(table->isCompact());
    const RJRect p = table->getCompactRect();
    const TablePicture compact(table, false, m_folder / "table_compact.png");
    // An eighth of the height is the middle of the title quarter. With a compact area of 60 x 80
    // the probe is 30 to the right and 10 down.
    EXPECT_TRUE(near(compact.at(p.x + p.width / 2, p.y + p.height / 8), kTableColour));
    // The middle of the first grid cell: a sixth of the width is half a column, and each grid row
    // is a quarter of the height, starting below the title. In a 60 x 80 area that is 10 to the
    // right and 30 down.
    const Pixel cell = compact.at(p.x + p.width / 6, p.y + p.height / 4 + p.height / 8);
    EXPECT_TRUE(near(cell, table->getCompactGridColors()[0][0])) << describe(cell);
}

TEST_F(TablePngTest, ViewWithItsTitleVeilAndColumns)
{
    // The view reads from the orders table. Its columns are filled in before the box is made, so
    // the layout has rows to place.
    YXTestModelObject* model = m_provider.addView("sales", "summary", {m_model});
    model->columns = {{"month", "date"}, {"total", "decimal"}};
    auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, model, RJRect(kLeft, kTop, 200, 140));
    view->m_displayMode = YXModelObjectDisplayMode::Standard;
    view->layout();
    const TablePicture picture(view, false, m_folder / "view_default.png");
    ASSERT_TRUE(picture.written());
    // (100, 181, 246) at alpha 0.4 on white.
    EXPECT_TRUE(near(picture.at(185, 18), RJColor(193, 225, 251, 1.0), 6)) << describe(picture.at(185, 18));
    // The first of the pair is the rectangle of the column's name.
    const RJRect name = view->getColumnRects()[0].first;
    EXPECT_TRUE(picture.hasInk(name)) << "the first column's name";
}

TEST_F(TablePngTest, FunctionWithItsParametersSeparatorAndDataType)
{
    YXTestModelObject* model = m_provider.addFunction("sales", "total_of", 1);
    model->parameters = {{"IN", "customer", "int"}, {"OUT", "amount", "decimal"}};
    model->dataType = "decimal";
    auto* box = yxTestAddModelBox<YXDiagramFunction>(m_diagram, model, RJRect(kLeft, kTop, 200, 140));
    box->m_displayMode = YXModelObjectDisplayMode::Standard;
    box->layout();
    const TablePicture picture(box, false, m_folder / "function_default.png");
    ASSERT_TRUE(picture.written());
    // White is 26 away from this colour in red, more than the default tolerance of 12, so bare
    // paper can't pass for the box's fill.
    EXPECT_TRUE(near(picture.at(185, 50), RJColor(229, 245, 255, 1.0))) << describe(picture.at(185, 50));
    // The first index is the parameter and the second the part of it, in the order of the model's
    // entries: 0 is the mode, 1 the name.
    EXPECT_TRUE(picture.hasInk(box->getParameterRects()[0][1])) << "the first parameter's name";
}

namespace
{
// Counts what the text service is asked, passing every request on to the service it replaced.
class CountingTextService : public RJTextService
{
public:
    // The inner service is borrowed, so whoever installs this one has to keep the replaced service
    // alive for as long.
    explicit CountingTextService(RJTextService* inner) : m_inner(inner) {}
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        ++measured;
        return m_inner->measureText(request);
    }
    void drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin) override
    {
        ++drawn;
        m_inner->drawText(cr, request, origin);
    }
    int measured = 0;
    int drawn = 0;

private:
    RJTextService* m_inner;
};
} // namespace

// Two passes over one unchanged table: the first runs with the normal service, the second with one
// that counts.
TEST_F(TablePngTest, PaintingMeasuresNothingOnceLaidOut)
{
    YXDiagramTable* table = addTable();
    const std::filesystem::path path = m_folder / "table_twice.png";
    {
        // This pass may measure as much as it likes; it leaves the texts prepared for the next
        // one.
        const TablePicture first(table, false, path);
    }
    // The order matters. The current service is fetched before it is replaced, the plain pointer
    // is taken before ownership moves away, and `previous` then keeps the wrapped service alive.
    auto counting = std::make_unique<CountingTextService>(rjObtainTextService());
    CountingTextService* counter = counting.get();
    std::unique_ptr<RJTextService> previous = rjSetTextService(std::move(counting));
    {
        const TablePicture second(table, false, path);
        // Proves that the painting really went through the counter; without it, a count of 0
        // measurements would say nothing.
        EXPECT_GT(counter->drawn, 0);
        EXPECT_EQ(counter->measured, 0) << "the texts of the last pass are reused";
    }
    // The service is shared by the whole process, so the old one goes back in. The counter must
    // not be read after this, as nothing here keeps it alive.
    rjSetTextService(std::move(previous));
}

// Every kind of box in every notation, both themes, colour and black and white, standard and compact
// display, on screen and in print: each paints something inside its own rectangle and nothing outside.
TEST_F(TablePngTest, EveryBoxPaintsInEveryLook)
{
    YXTestModelObject* viewModel = m_provider.addView("sales", "summary", {m_model});
    viewModel->columns = {{"month", "date"}, {"total", "decimal"}, {"region", "text"}};
    YXTestModelObject* functionModel = m_provider.addFunction("sales", "total_of", 0);
    functionModel->parameters = {{"IN", "customer", "int"}, {"INOUT", "amount", "decimal"}};
    // The three boxes share one place, but each is painted alone.
    const std::vector<YXDiagramModelObject*> boxes = {
        addTable(),
        yxTestAddModelBox<YXDiagramView>(m_diagram, viewModel, RJRect(kLeft, kTop, 200, 140)),
        yxTestAddModelBox<YXDiagramFunction>(m_diagram, functionModel, RJRect(kLeft, kTop, 200, 140)),
    };
    const Notation notations[] = {Notation::Default, Notation::Simple,    Notation::IDEF1X,
                                  Notation::UML,     Notation::CrowsFoot, Notation::Classic};
    // 3 boxes, 6 notations and four two-way choices make 288 pictures.
    for (YXDiagramModelObject* box : boxes)
        for (const Notation notation : notations)
            for (const YXTheme theme : {YXTheme::Light, YXTheme::Dark})
                for (const bool blackWhite : {false, true})
                    for (const bool compact : {false, true})
                        for (const bool printing : {false, true})
                        {
                            SCOPED_TRACE(box->customSerializeTypeID() + " notation " +
                                         std::to_string(static_cast<int>(notation)) +
                                         (blackWhite ? " bw" : "") + (compact ? " compact" : "") +
                                         (printing ? " print" : "") +
                                         (theme == YXTheme::Dark ? " dark" : ""));
                            setting()->m_notation = notation;
                            setting()->m_isBlackWhite = blackWhite;
                            // The veil is on in the screen rounds and off in the printed ones.
                            setting()->m_isModelAssistantShown = !printing;
                            box->applyTheme(theme);
                            box->m_displayMode = compact ? YXModelObjectDisplayMode::Compact
                                                         : YXModelObjectDisplayMode::Standard;
                            // Runs after all the settings of the round, because notation and
                            // display mode decide what is placed.
                            box->layout();
                            // All rounds write the same file. That works because each picture is
                            // read back into memory before the next one overwrites it.
                            const TablePicture picture(box, printing, m_folder / "look.png");
                            ASSERT_TRUE(picture.written());
                            bool painted = false;
                            // Looks at every second pixel of every second line, up to 7000 points,
                            // and stops at the first that isn't exactly white.
                            for (int y = 0; y < 140 && !painted; y += 2)
                                for (int x = 0; x < 200 && !painted; x += 2)
                                    painted = !near(picture.at(x, y), kWhite, 0);
                            EXPECT_TRUE(painted);
                            // This is the picture's pixel (2, 2), in the margin, where even the
                            // slightest tint counts as painting outside.
                            EXPECT_TRUE(near(picture.at(-kLeft + 2, -kTop + 2), kWhite, 0)) << "outside";
                        }
    setting()->m_notation = Notation::Default;
    setting()->m_isBlackWhite = false;
    setting()->m_isModelAssistantShown = false;
}

namespace
{
// Texts as one block per character, 7 x 14 at whole units, so that a picture moved by far less than a
// pixel puts every text on the very same pixels (real glyphs may round to the next pixel).
class BlockTextService : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        // The size follows from the number of bytes alone: "orders" is 42 x 14, with no font
        // involved.
        return RJDoubleSize(7.0 * static_cast<double>(request.text.size()), 14.0);
    }
    void drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin) override
    {
        // The caller may be in the middle of building a path. cairo_fill() uses up the current
        // one, so it is saved here and put back after the blocks are drawn.
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_new_path(cr);
        // Each block is 5 x 10 inside its 7 x 14 cell. From an origin at x = 10, two characters
        // cover 11 to 16 and 18 to 23. Spaces leave their cell empty but still take up its width.
        for (size_t i = 0; i < request.text.size(); ++i)
            if (request.text[i] != ' ')
                cairo_rectangle(cr, origin.x + 7.0 * static_cast<double>(i) + 1, origin.y + 2, 5, 10);
        cairo_fill(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
};

} // namespace

// On whole pixels the rows on the plain middle of a box neither fill their background again nor paint
// under the rounded clip. The picture must be the very one painted without those shortcuts (a shift of far
// less than a pixel turns them off), whatever the notation, with a hovered row of another colour, a name
// running out of the box, and boxes whose last rows reach into the rounded corners or past the bottom.
TEST_F(TablePngTest, WholePixelShortcutsChangeNoPixel)
{
    // Installed before the first layout, so measuring and drawing agree on the same widths.
    std::unique_ptr<RJTextService> previous = rjSetTextService(std::make_unique<BlockTextService>());
    m_provider.addField(m_model, "a_name_that_runs_far_out_of_the_box", "varchar(20)");
    // Four rows, with the long name in second place: its 35 characters come to 245 units, wider
    // than the 200 of the box.
    YXTestModelObject* few = m_provider.addTable("sales", "few");
    m_provider.addField(few, "id", "int", true);
    m_provider.addField(few, "a_name_that_runs_far_out_of_the_box", "varchar(20)");
    m_provider.addField(few, "total", "int");
    m_provider.addField(few, "state", "int");
    // Rows past the bottom and a more-columns line; rows ending in, at and above the rounded corners.
    const std::pair<YXTestModelObject*, int> boxes[] = {{m_model, 140}, {m_model, 90}, {few, 108},
                                                        {few, 112}, {few, 103}, {few, 120}};
    // Simple is left out, as it shows no rows to take the shortcut for.
    for (Notation notation : {Notation::Default, Notation::Classic, Notation::IDEF1X, Notation::UML,
                              Notation::CrowsFoot})
        for (const auto& [model, height] : boxes)
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(notation)) + " x " + std::to_string(height));
            setting()->m_notation = notation;
            auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, model, RJRect(kLeft, kTop, 200, height));
            table->m_displayMode = YXModelObjectDisplayMode::Standard;
            table->layout();
            const std::vector<YXDiagramTableField*>& rows = table->getLayoutFields();
            // The second row is highlighted below and needs a neighbour on either side.
            ASSERT_GE(rows.size(), 3u);
            rows[1]->setHighlighted(true);
            // One recorder per picture keeps the two fill counts apart.
            RJPaintRecorder onWholePixels;
            RJPaintRecorder offWholePixels;
            const TablePicture shortcut(table, false, m_folder / "table_whole_pixels.png", 0.0, &onWholePixels);
            // A millionth of a pixel is far below one step of a colour channel, so the shift
            // switches the shortcuts off without changing a pixel itself.
            const TablePicture plain(table, false, m_folder / "table_off_whole_pixels.png", 1e-6, &offWholePixels);
            ASSERT_TRUE(shortcut.written() && plain.written());
            // Compares the whole pictures word for word, with no tolerance.
            EXPECT_TRUE(shortcut.pixels() == plain.pixels()) << "the pictures differ";
            size_t fillsOn = 0;
            size_t fillsOff = 0;
            // Fills are counted per row object, which keeps those of the title and the outline out
            // of the sum.
            for (const YXDiagramTableField* row : rows)
            {
                fillsOn += onWholePixels.count("fill", row);
                fillsOff += offWholePixels.count("fill", row);
            }
            // Equal pictures alone would also come from taking the long way twice; fewer fills on
            // whole pixels show that the two ways differed.
            EXPECT_LT(fillsOn, fillsOff) << "the shortcut was taken";
        }
    // Puts the real text service back for the tests that follow in the same process.
    rjSetTextService(std::move(previous));
}

// Tables painted into PNG pictures with the real text service, one per notation, and checked at a few
// pixels: the title band, the border and the first row's text. The pictures go to $YX_TABLES_PNG_DIR
// when it is set (to look at them), else to a temporary folder removed afterwards.

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>

namespace
{
using Notation = YXDiagramNotation;
constexpr int kWidth = 240;
constexpr int kHeight = 180;
constexpr int kLeft = 20;
constexpr int kTop = 20;

struct Pixel
{
    int r = 0;
    int g = 0;
    int b = 0;
};

bool near(const Pixel& p, const RJColor& c, int tolerance = 12)
{
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

std::string describe(const Pixel& p)
{
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// One table on a white picture, painted in its own pass, written as PNG and read back.
class TablePicture
{
public:
    TablePicture(YXDiagramTable* table, bool printing, const std::filesystem::path& path)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        {
            RJControl control;
            control.activateUseCase(printing ? 1 : 0);
            RJPaintConfig config(cr);
            config.setControl(&control);
            table->paint(&config, table->getBoundingRect());
        }
        cairo_destroy(cr);
        m_written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        m_image = cairo_image_surface_create_from_png(path.c_str());
    }
    ~TablePicture() { cairo_surface_destroy(m_image); }
    TablePicture(const TablePicture&) = delete;
    TablePicture& operator=(const TablePicture&) = delete;

    bool written() const { return m_written && cairo_surface_status(m_image) == CAIRO_STATUS_SUCCESS; }
    // The pixel at a point of the table's own space.
    Pixel at(int x, int y) const
    {
        cairo_surface_flush(m_image);
        const unsigned char* data = cairo_image_surface_get_data(m_image);
        const int stride = cairo_image_surface_get_stride(m_image);
        const auto word = *reinterpret_cast<const uint32_t*>(data + (y + kTop) * stride + (x + kLeft) * 4);
        return Pixel{static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
                     static_cast<int>(word & 0xff)};
    }
    // Whether any pixel of the rectangle (own space) is as dark as text (darker than the title colours).
    bool hasInk(const RJRect& rect) const
    {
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
    cairo_surface_t* m_image = nullptr;
};

class TablePngTest : public ::testing::Test
{
protected:
    TablePngTest()
    {
        const char* wanted = std::getenv("YX_TABLES_PNG_DIR");
        m_keep = wanted != nullptr && *wanted != '\0';
        m_folder = m_keep ? std::filesystem::path(wanted)
                          : std::filesystem::temp_directory_path() / ("yx_tables_png_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_provider.addField(m_model, "id", "int", true);
        for (const char* name : {"customer", "total", "placed", "shipped", "state", "note", "region"})
            m_provider.addField(m_model, name, "varchar(20)");
    }
    ~TablePngTest() override
    {
        if (!m_keep)
            std::filesystem::remove_all(m_folder);
    }
    YXDiagramTable* addTable(RJRect rect = RJRect(kLeft, kTop, 200, 140))
    {
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model, rect);
        table->m_displayMode = YXModelObjectDisplayMode::Standard;
        table->layout();
        return table;
    }
    YXDiagramSetting* setting() { return m_diagram->obtainDiagramSetting(); }

    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDataProvider& m_provider = m_host.m_dataProvider;
    YXTestModelObject* m_model = m_provider.addTable("sales", "orders");
    std::filesystem::path m_folder;
    bool m_keep = false;
};

const RJColor kTableColour(55, 131, 192, 1.0);
const RJColor kWhite(255, 255, 255, 1.0);
const RJColor kBlack(0, 0, 0, 1.0);
} // namespace

TEST_F(TablePngTest, OnePicturePerNotation)
{
    struct Row
    {
        const char* label;
        Notation notation;
        RJColor title;  // inside the title band, right of the name
        RJPoint border; // on the outline's left edge, outside the field area painted over its inner half
        RJColor borderColour;
        bool rows;
    };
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
        setting()->m_notation = row.notation;
        YXDiagramTable* table = addTable();
        const TablePicture picture(table, false, m_folder / (std::string("table_") + row.label + ".png"));
        ASSERT_TRUE(picture.written());
        const Pixel title = picture.at(185, 18);
        EXPECT_TRUE(near(title, row.title, row.notation == Notation::Classic ? 24 : 12)) << describe(title);
        const Pixel border = picture.at(row.border.x, row.border.y);
        EXPECT_TRUE(near(border, row.borderColour)) << describe(border);
        if (row.rows)
        {
            const YXDiagramTableField* first = table->getLayoutFields().front();
            ASSERT_TRUE(first->isVisible());
            const RJRect at = first->getRect();
            EXPECT_TRUE(picture.hasInk(RJRect(at.x + 4, at.y, 60, at.height))) << "the first row's text";
            EXPECT_FALSE(table->getMoreText().empty());
        }
        else
        {
            EXPECT_FALSE(picture.hasInk(RJRect(5, 100, 60, 30))) << "no rows below a Simple title";
        }
    }
}

TEST_F(TablePngTest, BlackAndWhiteCompactAndTheAssistantVeil)
{
    setting()->m_isBlackWhite = true;
    YXDiagramTable* table = addTable();
    {
        const TablePicture picture(table, false, m_folder / "table_black_white.png");
        ASSERT_TRUE(picture.written());
        EXPECT_TRUE(near(picture.at(185, 18), kWhite)) << "the title takes the background";
        EXPECT_TRUE(near(picture.at(0, 80), kBlack)) << "a black outline";
    }

    setting()->m_isBlackWhite = false;
    setting()->m_isModelAssistantShown = true;
    const RJColor veiled(214, 214, 214, 1.0); // white under (51, 51, 51) at alpha 0.2
    {
        const TablePicture screen(table, false, m_folder / "table_veiled.png");
        const TablePicture print(table, true, m_folder / "table_veiled_print.png");
        EXPECT_TRUE(near(screen.at(185, 120), veiled, 6)) << describe(screen.at(185, 120));
        EXPECT_TRUE(near(print.at(185, 120), kWhite, 6)) << "never printed: " << describe(print.at(185, 120));
    }
    setting()->m_isModelAssistantShown = false;

    // Compact: the title quarter in the table colour over the 3 x 3 grid.
    table->m_displayMode = YXModelObjectDisplayMode::Compact;
    table->layout();
    ASSERT_TRUE(table->isCompact());
    const RJRect p = table->getCompactRect();
    const TablePicture compact(table, false, m_folder / "table_compact.png");
    EXPECT_TRUE(near(compact.at(p.x + p.width / 2, p.y + p.height / 8), kTableColour));
    const Pixel cell = compact.at(p.x + p.width / 6, p.y + p.height / 4 + p.height / 8);
    EXPECT_TRUE(near(cell, table->getCompactGridColors()[0][0])) << describe(cell);
}

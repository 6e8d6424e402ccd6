// Two tables and their relation painted into one PNG picture per notation with the real text service.
// The pictures go to $YX_RELATIONS_PNG_DIR when it is set (to look at them), else to a temporary folder
// removed afterwards. Checked at the referenced end: ink where the notation draws a mark, none in Simple.

#include "yx_relation_test_support.h"

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_control.h>
#include <rj/rj_paint_config.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
constexpr int kWidth = 620;
constexpr int kHeight = 200;

bool isDarkInk(int r, int g, int b)
{
    return r + g + b < 3 * 200;
}

// The blue-grey (153, 186, 212) of the UML and IDEF1X texts, also where it fades into white.
bool isLabelInk(int r, int, int b)
{
    return b - r > 12;
}

class RelationPngTest : public RelationTest
{
protected:
    RelationPngTest()
    {
        const char* wanted = std::getenv("YX_RELATIONS_PNG_DIR");
        m_keep = wanted != nullptr && *wanted != '\0';
        m_folder = m_keep ? std::filesystem::path(wanted)
                          : std::filesystem::temp_directory_path() /
                                ("yx_relations_png_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    ~RelationPngTest() override
    {
        if (!m_keep)
            std::filesystem::remove_all(m_folder);
    }

    // Paints the objects on white, writes the picture and answers whether the rectangle holds ink of the
    // kind (dark by default).
    bool paintAndLook(const std::vector<YXDiagramObject*>& objects, const std::string& name, RJRect look,
                      const std::function<bool(int, int, int)>& isInk = isDarkInk)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        {
            RJControl control;
            control.activateUseCase(0);
            RJPaintConfig config(cr);
            config.setControl(&control);
            for (YXDiagramObject* object : objects)
                object->paint(&config, object->getBoundingRect());
        }
        cairo_destroy(cr);
        const std::filesystem::path path = m_folder / (name + ".png");
        EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        bool ink = false;
        for (int y = look.y; y < look.y + look.height && !ink; ++y)
            for (int x = look.x; x < look.x + look.width && !ink; ++x)
            {
                const auto word = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                ink = isInk(static_cast<int>((word >> 16) & 0xff), static_cast<int>((word >> 8) & 0xff),
                            static_cast<int>(word & 0xff));
            }
        cairo_surface_destroy(surface);
        return ink;
    }

    std::filesystem::path m_folder;
    bool m_keep = false;
};
} // namespace

TEST_F(RelationPngTest, OnePicturePerNotation)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(20, 40, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(420, 40, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    m_fk->referencingCardinality = 5;
    m_fk->referencedCardinality = 3;
    relation->modelRelationCardinalityChanged(&m_provider);
    struct Row
    {
        YXDiagramNotation notation;
        const char* label;
        bool marked;
    };
    for (const Row& row :
         {Row{YXDiagramNotation::Default, "Default", true}, Row{YXDiagramNotation::Simple, "Simple", false},
          Row{YXDiagramNotation::IDEF1X, "IDEF1X", true}, Row{YXDiagramNotation::UML, "UML", true},
          Row{YXDiagramNotation::CrowsFoot, "CrowsFoot", true},
          Row{YXDiagramNotation::Classic, "Classic", true}})
    {
        SCOPED_TRACE(row.label);
        m_diagram->obtainDiagramSetting()->m_notation = row.notation;
        for (YXDiagramObject* object : std::vector<YXDiagramObject*>{orders, customers, relation})
        {
            object->setRequireToVerifyLayout(true);
            object->layout();
        }
        const RJPoint end = relation->obtainGlobalVertices(relation->m_vertices).back();
        // Beside the line just before the referenced end, where bars, dots and texts lie.
        const RJRect look(end.x - 26, end.y - 22, 24, 18);
        EXPECT_EQ(paintAndLook({orders, customers, relation}, std::string("relation_") + row.label, look),
                  row.marked);
    }
}

TEST_F(RelationPngTest, AMarkNeverCoversTheName)
{
    // In UML the multiplicity at the referencing end stands where the name box is: the name stays
    // readable, the mark is left out under it (as the line is).
    YXDiagramTable* orders = addTable(m_orders, RJRect(20, 40, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(420, 40, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    m_fk->referencingCardinality = 5;
    relation->modelRelationCardinalityChanged(&m_provider);
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::UML;
    relation->m_showName = true;
    for (YXDiagramObject* object : std::vector<YXDiagramObject*>{orders, customers, relation})
    {
        object->setRequireToVerifyLayout(true);
        object->layout();
    }
    const RJRect global = relation->getGlobalRect(false);
    const RJRect name = relation->obtainNameRectFromInfoRects(relation->getInfoRects());
    const YXCardinalityDrawInfo& mark = relation->m_cardinalityDrawInfos[0];
    ASSERT_EQ(mark.label, "0..*");
    ASSERT_EQ(mark.commands.size(), 1u);
    const RJPoint end = relation->m_vertices.front();
    const RJRect label(end.x + static_cast<int>(mark.commands[0].values[0]),
                       end.y + static_cast<int>(mark.commands[0].values[1]),
                       static_cast<int>(mark.commands[0].values[2]), static_cast<int>(mark.commands[0].values[3]));
    const RJRect overlap = rjIntersectionRect(label, name);
    ASSERT_GT(overlap.width, 0) << "the fixture puts the label under the name";
    ASSERT_GT(overlap.height, 0);
    const RJRect look(global.x + overlap.x, global.y + overlap.y, overlap.width, overlap.height);
    EXPECT_FALSE(paintAndLook({orders, customers, relation}, "relation_uml_name", look, isLabelInk));
    // The other end's "1" shows.
    const RJPoint other = relation->obtainGlobalVertices(relation->m_vertices).back();
    EXPECT_TRUE(paintAndLook({orders, customers, relation}, "relation_uml_name", RJRect(other.x - 26, other.y - 22, 24, 18),
                             isLabelInk));
}

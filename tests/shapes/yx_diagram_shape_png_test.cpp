// One picture per kind, each with three panels: light theme, dark theme, black and white. The pictures go
// to $YX_SHAPES_PNG_DIR when it is set (to look at them), else to a temporary folder removed afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_diagram.h>
#include <rj/rj_image.h>
#include <rj/rj_painter.h>
#include <rj/rj_render.h>
#include <libyx/yx_diagram_setting.h>

#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>

namespace
{
// Three panels side by side make each picture 660 by 200.
constexpr int kPanelWidth = 220;
constexpr int kPanelHeight = 200;

// A panel filled in the canvas colour of its theme, with the object on it.
class Panel : public RJObject
{
public:
    explicit Panel(RJColor background) : m_background(background) {}
    void paint(RJPaintConfig* config, RJRect dirtyRect) override
    {
        // The painter is destroyed before the children are painted, so the background is finished
        // first and the object lands on top of it.
        RJPainter* painter = rjCreatePainterWithObject(config, this);
        painter->addRect(RJDoubleRect(getBoundingRect()));
        painter->setColor(m_background);
        painter->fill();
        rjDestroyPainter(painter);
        rjPaintChildren(config, this, dirtyRect);
    }

private:
    RJColor m_background;
};

struct Kind
{
    // Serves as the trace label, the object's name and part of the picture's file name, so it must
    // be unique: two equal names would write to the same file.
    const char* name;
    // Called once per panel, because each of the three panels needs an object of its own.
    std::function<YXDiagramObject*()> make;
};

std::vector<Kind> kinds()
{
    return {
        {"rectangle", [] { return new YXDiagramShapeRectangle(); }},
        {"ellipse", [] { return new YXDiagramShapeEllipse(); }},
        {"user", [] { return new YXDiagramShapeUser(74); }},
        {"woman", [] { return new YXDiagramShapeUser(81); }},
        {"man", [] { return new YXDiagramShapeUser(80); }},
        {"database", [] { return new YXDiagramShapeDatabase(); }},
        {"cloud", [] { return new YXDiagramShapeCloud(); }},
        {"trigger", [] { return new YXDiagramShapeTrigger(); }},
        {"server", [] { return new YXDiagramShapeServer(); }},
        {"server_tower",
         []
         {
             auto* server = new YXDiagramShapeServer();
             // Selects the drawing that a new server does not use by default, so both server
             // drawings get a picture.
             server->setPropertyValueInt(YXProperty::ShapeServerStyle, 0, false, false);
             return server;
         }},
        {"desktop", [] { return new YXDiagramShapeDesktop(); }},
        {"laptop", [] { return new YXDiagramShapeLaptop(); }},
        {"mobile", [] { return new YXDiagramShapeMobile(); }},
        {"mobile_phone",
         []
         {
             auto* mobile = new YXDiagramShapeMobile();
             mobile->setPropertyValueInt(YXProperty::ShapeMobileStyle, 0, false, false);
             return mobile;
         }},
        {"label",
         []
         {
             auto* label = new YXDiagramLabel();
             // The line breaks make the fitted size cover several lines of text.
             label->setPropertyValueString(YXProperty::LabelText, "A label of\nthree lines\nof text", false,
                                           false);
             return label;
         }},
        {"note", [] { return new YXDiagramNote(); }},
    };
}

// Reads in binary mode so that the bytes compare exactly. A file that cannot be opened gives an
// empty vector.
std::vector<char> bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(ShapePng, EveryKindInBothThemesAndBlackAndWhite)
{
    const char* wanted = std::getenv("YX_SHAPES_PNG_DIR");
    // An empty variable counts as unset; otherwise the pictures would go to an empty path. The
    // process id in the temporary folder's name keeps simultaneous runs apart.
    const bool keep = wanted != nullptr && *wanted != '\0';
    const std::filesystem::path folder =
        keep ? std::filesystem::path(wanted)
             : std::filesystem::temp_directory_path() / ("yx_shapes_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    // The objects receive pointers to these settings, so both are declared outside the loop and
    // outlive every diagram built in it.
    YXDiagramSetting colour;
    YXDiagramSetting blackAndWhite;
    blackAndWhite.m_isBlackWhite = true;
    blackAndWhite.m_notation = YXDiagramNotation::Classic;
    struct Look
    {
        YXTheme theme;
        YXDiagramSetting* setting;
        RJColor background;
    };
    const std::vector<Look> looks = {{YXTheme::Light, &colour, {255, 255, 255, 1.0}},
                                     {YXTheme::Dark, &colour, {40, 40, 40, 1.0}},
                                     {YXTheme::Light, &blackAndWhite, {255, 255, 255, 1.0}}};

    // Holds whole file contents, so two kinds that produce identical pictures collapse into one
    // entry.
    std::set<std::vector<char>> pictures;
    for (const Kind& kind : kinds())
    {
        SCOPED_TRACE(kind.name);
        // The context is declared first and so destroyed last, after the control and the diagram
        // that were built on it.
        RJContext context;
        RJDiagram diagram(&context);
        diagram.setRect(RJRect(0, 0, kPanelWidth * 3, kPanelHeight));
        for (size_t i = 0; i < looks.size(); ++i)
        {
            auto* panel = new Panel(looks[i].background);
            // The panels start at x = 0, 220 and 440.
            panel->setRect(RJRect(static_cast<int>(i) * kPanelWidth, 0, kPanelWidth, kPanelHeight));
            diagram.addChild(panel);
            YXDiagramObject* object = kind.make();
            // Setting and theme are applied before the size is requested and before the object
            // joins the panel.
            object->setDiagramSetting(looks[i].setting);
            object->applyTheme(looks[i].theme);
            // A label takes the size of its text.
            const RJSize size =
                dynamic_cast<YXDiagramLabel*>(object) ? object->obtainFitSize() : object->obtainDefaultSize();
            // Centred across the panel and 30 below its top: an object 100 wide starts at (220 -
            // 100) / 2 = 60.
            object->setRect(RJRect((kPanelWidth - size.width) / 2, 30, size.width, size.height));
            object->setName(kind.name);
            // Only figures are given the blue fill; labels and notes keep their own colours, which
            // lets the themes show on them.
            if (dynamic_cast<YXDiagramShapeFigure*>(object))
                object->setPropertyValueColor(YXProperty::ObjectColor, RJColor(110, 170, 230, 1.0), false,
                                              false);
            panel->addChild(object);
        }
        RJControl control(&context);
        control.activateUseCase(0);
        // The control has the diagram's size, so all three panels fit into the rendered picture.
        control.setControlSize(RJSize(kPanelWidth * 3, kPanelHeight));
        context.setActiveDiagram(&control, &diagram);
        const std::filesystem::path path = folder / (std::string("shape_") + kind.name + ".png");
        // An ASSERT, since the steps below read the file back.
        ASSERT_TRUE(rjRenderControlToPNG(&control, path.string()));
        const RJImage image(path.string());
        // Loading the file again proves that it is a readable picture of 660 by 200, not merely
        // that the call reported success.
        EXPECT_EQ(image.getSize(), RJSize(kPanelWidth * 3, kPanelHeight));
        pictures.insert(bytesOf(path));
    }
    // Sixteen kinds must leave sixteen different entries in the set.
    EXPECT_EQ(pictures.size(), kinds().size()) << "every kind draws a picture of its own";
    if (!keep)
        std::filesystem::remove_all(folder);
}

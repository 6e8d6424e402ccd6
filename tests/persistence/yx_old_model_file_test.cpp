// Workspace and diagram objects of the older model-file format.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <bh/bh_json.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_shape_user.h>
#include <libyx/yx_c_interface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

TEST(YXOldModelFile, WorkspacePaperByNameAndOrientation)
{
    struct Row
    {
        const char* label;
        const char* json;
        YXDiagramPaperType type;
        RJSize size;
    };
    const RJSize a4 = yxObtainPaperDrawableSize(21.0, 29.7);
    const RJSize a0 = yxObtainPaperDrawableSize(84.1, 118.9);
    const Row rows[] = {
        {"A4 landscape", R"({"paper": {"name": "A4", "isPortriat": false}})", YXDiagramPaperType::A4_Landscape,
         RJSize(a4.height, a4.width)},
        {"A4 portrait by default", R"({"paper": {"name": "A4"}})", YXDiagramPaperType::A4, a4},
        {"A0 has no type", R"({"paper": {"name": "A0"}})", YXDiagramPaperType::Custom, a0},
        {"A0 landscape swaps the sides", R"({"paper": {"name": "A0", "isPortriat": false}})",
         YXDiagramPaperType::Custom, RJSize(a0.height, a0.width)},
        {"Letter landscape", R"({"paper": {"name": "Letter", "isPortriat": false}})",
         YXDiagramPaperType::Letter_Landscape, RJSize(yxObtainPaperDrawableSize(21.6, 27.9).height,
                                                      yxObtainPaperDrawableSize(21.6, 27.9).width)},
        {"unknown name changes nothing", R"({"paper": {"name": "A7"}})", YXDiagramPaperType::B5, RJSize(11, 22)},
        {"no paper changes nothing", R"({})", YXDiagramPaperType::B5, RJSize(11, 22)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        host.m_workspace->setDefaultPaperType(YXDiagramPaperType::B5);
        host.m_workspace->setDefaultPaperSize(RJSize(11, 22));
        BLJson json(row.json);
        EXPECT_TRUE(host.m_workspace->loadOldModelFileFromJson(&json));
        EXPECT_EQ(host.m_workspace->getDefaultPaperType(), row.type);
        EXPECT_EQ(host.m_workspace->getDefaultPaperSize(), row.size);
    }
}

TEST(YXOldModelFile, DiagramIsRebuiltInItsOrder)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    diagram->obtainDiagramSetting()->m_showTableIcons = true;
    BLJson json(R"({
        "name": "Old one", "paperWidth": 3, "paperHeight": 500, "notation": "xml", "isBalckWhite": true,
        "showTableComment": true,
        "shapes": [
            {"type": "rectangle", "name": "inside both", "x": 120, "y": 120, "width": 40, "height": 40},
            {"type": "woman", "name": "woman", "x": 900, "y": 900, "width": 70, "height": 120},
            {"type": "hexagon", "name": "skipped"},
            null,
            {"type": "note", "name": "half in", "x": 380, "y": 100, "width": 100, "height": 100}
        ],
        "relations": [{"name": "fk1", "x": 3000, "y": 3000, "vertices": [{"x": 0, "y": 0}, {"x": 50, "y": 0}]},
                      {"name": "fk2", "x": 3000, "y": 3100, "vertices": [{"x": 0, "y": 0}, {"x": 50, "y": 0}]}],
        "viewRelations": [{"name": "uses", "x": 3000, "y": 3200, "vertices": [{"x": 0, "y": 0}, {"x": 50, "y": 0}]}],
        "layers": [
            {"name": "outer", "x": 0, "y": 0, "width": 400, "height": 400},
            {"name": "inner", "x": 100, "y": 100, "width": 200, "height": 200},
            {"name": "empty", "x": 2000, "y": 2000, "width": 100, "height": 100}
        ]})");
    EXPECT_TRUE(diagram->loadOldModelFileFromJson(&json));

    EXPECT_EQ(diagram->getName(), "Old one");
    // Page counts are clamped as the page setter clamps them.
    EXPECT_EQ(diagram->getPagesSize(), RJSize(3, 100));
    const YXDiagramSetting* setting = diagram->obtainDiagramSetting();
    EXPECT_EQ(setting->m_notation, YXDiagramNotation::UML);
    EXPECT_TRUE(setting->m_isBlackWhite);
    EXPECT_TRUE(setting->m_showDatabaseObjectComments);
    EXPECT_FALSE(setting->m_showTableIcons);
    EXPECT_EQ(setting->m_databaseObjectFontName, "");
    EXPECT_EQ(setting->m_databaseObjectFontSize, 0);
    EXPECT_TRUE(setting->m_showTableSubfields);

    // Bottom to top: layers (the file's last lowest), relations, view relations, shapes. Relations and
    // view relations whose foreign key or ends the host does not know fail their reading and go.
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(diagram);
    ASSERT_EQ(yxTestNames(objects), (std::vector<std::string>{"empty", "inner", "outer", "woman", "half in"}));
    auto* woman = dynamic_cast<YXDiagramShapeUser*>(objects[3]);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(woman->m_shapeStyle, YXDiagramShapeStyle::Version2);
    // The object inside both layers went to the later one; the one only half inside stays on top.
    EXPECT_EQ(yxTestMemberNames(objects[1]), (std::vector<std::string>{"inside both"}));
    EXPECT_TRUE(yxTestMemberNames(objects[2]).empty());
    EXPECT_TRUE(yxTestMemberNames(objects[0]).empty());
    EXPECT_NE(diagram->findObjectByUUID(objects[4]->getObjectUUID()), nullptr);
}

TEST(YXOldModelFile, ShapeTypesMakeTheirObjects)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    const std::pair<const char*, YXDiagramObjectType> rows[] = {
        {"line", YXDiagramObjectType::Line},         {"arrow", YXDiagramObjectType::Arrow},
        {"rectangle", YXDiagramObjectType::Rectangle}, {"ellipse", YXDiagramObjectType::Ellipse},
        {"database", YXDiagramObjectType::Database}, {"cloud", YXDiagramObjectType::Cloud},
        {"trigger", YXDiagramObjectType::Trigger},   {"server", YXDiagramObjectType::Server},
        {"desktop", YXDiagramObjectType::Desktop},   {"laptop", YXDiagramObjectType::Laptop},
        {"mobile", YXDiagramObjectType::Mobile},     {"user", YXDiagramObjectType::User},
        {"woman", YXDiagramObjectType::User},        {"man", YXDiagramObjectType::User},
        {"table", YXDiagramObjectType::Table},       {"view", YXDiagramObjectType::View},
        {"image", YXDiagramObjectType::Image},       {"label", YXDiagramObjectType::Label},
        {"note", YXDiagramObjectType::Note},
    };
    for (const auto& [name, type] : rows)
    {
        SCOPED_TRACE(name);
        std::unique_ptr<YXDiagramObject> object(diagram->fetchObjectByOldModelObjectString(name));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getObjectType(), type);
    }
    const std::pair<const char*, YXDiagramShapeStyle> users[] = {
        {"user", YXDiagramShapeStyle::Version1}, {"woman", YXDiagramShapeStyle::Version2},
        {"man", YXDiagramShapeStyle::Version3}};
    for (const auto& [name, style] : users)
    {
        std::unique_ptr<YXDiagramObject> object(diagram->fetchObjectByOldModelObjectString(name));
        EXPECT_EQ(dynamic_cast<YXDiagramShapeUser*>(object.get())->m_shapeStyle, style) << name;
    }
    for (const char* name : {"Rectangle", "layer", "relation", ""})
        EXPECT_EQ(std::unique_ptr<YXDiagramObject>(diagram->fetchObjectByOldModelObjectString(name)), nullptr) << name;
}

// A relation registers its foreign key as soon as the host names it, before it looks for its ends: one
// whose end is not among the shapes fails then, and the diagram must not keep it as the key's object (the
// host's questions about the key, the relation planning and a rename read it).
TEST(YXOldModelFile, ARelationMissingAnEndLeavesNoTraceOfItsForeignKey)
{
    YXTestHost host;
    YXTestModelObject* t1 = host.m_dataProvider.addTable("s", "t1");
    YXTestModelObject* t2 = host.m_dataProvider.addTable("s", "t2");
    YXTestForeignKey* fk1 = host.m_dataProvider.addForeignKey("fk1", t1, t2, {"id"}, {"id"});
    YXDiagram* diagram = host.createDiagram();
    BLJson json(R"({
        "shapes": [{"type": "table", "name": "t1", "schemaName": "s", "tableName": "t1",
                    "x": 100, "y": 100, "width": 120, "height": 80}],
        "relations": [{"name": "fk1", "sourceSchemaName": "s", "sourceTableName": "t1", "x": 100, "y": 100,
                       "vertices": [{"x": 0, "y": 0}, {"x": 200, "y": 0}]}]})");
    EXPECT_TRUE(diagram->loadOldModelFileFromJson(&json));

    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(diagram);
    ASSERT_EQ(yxTestNames(objects), std::vector<std::string>{"t1"});
    EXPECT_TRUE(yx_diagramIsUsingModelObject(diagram, t1));
    EXPECT_FALSE(yx_diagramIsUsingModelObject(diagram, fk1));
    EXPECT_TRUE(objects[0]->getConnectorPoints().empty());
    std::unordered_set<void*> subjects;
    diagram->modelObjectRenamed(fk1, subjects);
    // The key is shown by nothing, so the planning adds its relation when the second table comes.
    yxTestAddModelBox<YXDiagramTable>(diagram, t2, RJRect(400, 100, 120, 80));
    std::function<void()> undo;
    std::function<void()> redo;
    diagram->manageRelationsFromDiagramObjects(diagram->getRawChildren(), undo, redo, subjects);
    EXPECT_TRUE(yx_diagramIsUsingModelObject(diagram, fk1));
}

namespace
{
// The one object of a diagram read from the older file with the given lists.
YXDiagramObject* onlyObject(YXDiagram* diagram)
{
    return diagram->getRawChildren().size() == 1 ? diagram->getRawChildren()[0] : nullptr;
}
} // namespace

// Numbers of an older file beyond what the library can draw or compute with are bounded on reading, and
// what was bounded is written back bounded: a second save equals the first, and the diagram's own
// member-wise text loads again.
TEST(YXOldModelFile, HostileNumbersAreBoundedAndSaveAsTheyLoad)
{
    struct Row
    {
        const char* label;
        const char* json;
        std::function<double(YXDiagram*)> probe;
        double expected;
    };
    // A reading of the diagram's one object; not a number when there is none.
    auto of = [](std::function<double(YXDiagramObject*)> read)
    {
        return [read](YXDiagram* diagram)
        {
            YXDiagramObject* object = onlyObject(diagram);
            return object ? read(object) : std::nan("");
        };
    };
    auto x = of([](YXDiagramObject* object) { return double(object->getGlobalRect(true).x); });
    auto y = of([](YXDiagramObject* object) { return double(object->getGlobalRect(true).y); });
    auto fontSize =
        of([](YXDiagramObject* object) { return double(object->getTextProperty().font.fontSize); });
    // The widest diagram: 100 pages of A4 landscape, its content starting at 0 without the padding.
    const double rightmost = 100.0 * 842 - 40;
    const Row rows[] = {
        {"x at the int maximum",
         R"({"shapes": [{"type": "rectangle", "x": 2147483647, "y": 5, "width": 40, "height": 40}]})", x,
         rightmost},
        {"x beyond the coordinate bound",
         R"({"shapes": [{"type": "rectangle", "x": 2000000000, "y": 5, "width": 40, "height": 40}]})", x,
         rightmost},
        {"x beyond the int range",
         R"({"shapes": [{"type": "rectangle", "x": 5000000000, "y": 5, "width": 40, "height": 40}]})", x,
         rightmost},
        {"y at the int minimum",
         R"({"shapes": [{"type": "rectangle", "x": 5, "y": -2147483648, "width": 40, "height": 40}]})", y,
         -10},
        {"fill alpha times opacity", R"({"shapes": [{"type": "rectangle", "x": 5, "y": 5,
                                                     "color": {"r": 1, "g": 2, "b": 3, "a": 1e308}, "opacity": 1e308}]})",
         of([](YXDiagramObject* object) { return object->getColor().a; }), 1.0},
        {"border alpha from the opacity",
         R"({"shapes": [{"type": "rectangle", "x": 5, "y": 5, "opacity": 1e308}]})",
         of([](YXDiagramObject* object) { return object->getBorderColor().a; }), 1.0},
        {"label font size at the int maximum",
         R"({"shapes": [{"type": "label", "x": 5, "y": 5, "text": "t", "fontSize": 2147483647}]})", fontSize,
         1000},
        {"label font size below one",
         R"({"shapes": [{"type": "label", "x": 5, "y": 5, "text": "t", "fontSize": -4}]})", fontSize, 1},
        {"label fits a laid out text",
         R"({"shapes": [{"type": "label", "x": 5, "y": 5, "text": "t", "fontSize": 2147483647}]})",
         of([](YXDiagramObject* object) { return double(object->obtainFitSize().width > 0); }), 1},
        {"table font size at the int minimum", R"({"tableFontSize": -2147483648})",
         [](YXDiagram* diagram) { return double(diagram->obtainDiagramSetting()->m_databaseObjectFontSize); },
         1},
        {"line width", R"({"shapes": [{"type": "line", "x": 5, "y": 5, "lineWidth": 2000000000,
                                        "vertices": [{"x": 0, "y": 0}, {"x": 50, "y": 0}]}]})",
         of([](YXDiagramObject* object) { return dynamic_cast<YXDiagramLine&>(*object).getLineWidth(); }),
         1000},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost host(false);
        YXDiagram* diagram = host.createDiagram("d1");
        BLJson json(row.json);
        ASSERT_TRUE(diagram->loadOldModelFileFromJson(&json));
        EXPECT_EQ(row.probe(diagram), row.expected);

        const std::string first = host.save({diagram});
        const std::vector<YXDiagram*> loaded = host.loadAsAHostDoes(first);
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(row.probe(loaded[0]), row.expected);
        EXPECT_EQ(host.save(loaded), first);
        YXDiagram* copy = host.createDiagram("d2");
        YXJsonObjectFactory factory;
        EXPECT_TRUE(copy->loadJsonString(diagram->obtainJsonString(), &factory));
    }
}

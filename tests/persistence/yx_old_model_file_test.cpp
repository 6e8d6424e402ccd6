// Workspace and diagram objects of the older model-file format.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <bh/bh_json.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_shape_user.h>

#include <gtest/gtest.h>

#include <memory>

// Loading a workspace in the older format takes its default paper from the "paper" member. A name
// with a paper type of its own gives that type, a known name without one gives Custom plus that
// paper's size, and an unknown name or a missing member leaves type and size alone. The load
// returns true for each of these rows, so an unknown paper does not count as a failure.
TEST(YXOldModelFile, WorkspacePaperByNameAndOrientation)
{
    struct Row
    {
        const char* label;
        const char* json;
        YXDiagramPaperType type;
        RJSize size;
    };
    // These are the portrait sizes; the landscape rows swap height and width. Taking them from
    // yxObtainPaperDrawableSize instead of literals keeps the rows independent of how the drawable
    // area is worked out.
    const RJSize a4 = yxObtainPaperDrawableSize(21.0, 29.7);
    const RJSize a0 = yxObtainPaperDrawableSize(84.1, 118.9);
    // The key has to stay spelled "isPortriat": the landscape rows pass only if the loader finds
    // it under that spelling. A paper without the key is portrait.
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
        // No recognised paper in the rows gives B5, so the last two rows can tell untouched
        // defaults from defaults that were written again. Each row gets its own host, which keeps
        // one row's paper out of the next.
        host.m_workspace->setDefaultPaperType(YXDiagramPaperType::B5);
        host.m_workspace->setDefaultPaperSize(RJSize(11, 22));
        BLJson json(row.json);
        EXPECT_TRUE(host.m_workspace->loadOldModelFileFromJson(&json));
        EXPECT_EQ(host.m_workspace->getDefaultPaperType(), row.type);
        EXPECT_EQ(host.m_workspace->getDefaultPaperSize(), row.size);
    }
}

// One document exercises the settings, the stacking order, the sorting of shapes into layers and
// the entries that are dropped. Entries that cannot be rebuilt do not fail the load, which still
// returns true.
TEST(YXOldModelFile, DiagramIsRebuiltInItsOrder)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    // Switched on beforehand although the JSON has no key for it. It is expected to be off
    // afterwards, so loading replaces the settings as a whole and does not merge into the old
    // ones.
    diagram->obtainDiagramSetting()->m_showTableIcons = true;
    // The coordinates decide the layer membership. "inside both" spans 120 to 160 on both axes,
    // within "outer" (0 to 400) and "inner" (100 to 300). "half in" spans 380 to 480 horizontally
    // and so crosses the right edge of "outer" at 400. "woman" touches no layer. The hexagon and
    // the null entry must be passed over without stopping the shapes after them.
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
    // From here on the JSON has no matching keys: these are the values a setting takes when the
    // file does not mention it.
    EXPECT_EQ(setting->m_databaseObjectFontName, "");
    EXPECT_EQ(setting->m_databaseObjectFontSize, 0);
    EXPECT_TRUE(setting->m_showTableSubfields);

    // Bottom to top: layers (the file's last lowest), relations, view relations, shapes. Relations and
    // view relations whose foreign key or ends the host does not know fail their reading and go.
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(diagram);
    // Layers come out in reverse file order, shapes in file order. "inside both" is missing
    // because it is now a member of a layer, no longer a top-level object. The check is fatal
    // because the indexes used below rely on exactly these five entries.
    ASSERT_EQ(yxTestNames(objects), (std::vector<std::string>{"empty", "inner", "outer", "woman", "half in"}));
    auto* woman = dynamic_cast<YXDiagramShapeUser*>(objects[3]);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(woman->m_shapeStyle, YXDiagramShapeStyle::Version2);
    // The object inside both layers went to the later one; the one only half inside stays on top.
    EXPECT_EQ(yxTestMemberNames(objects[1]), (std::vector<std::string>{"inside both"}));
    EXPECT_TRUE(yxTestMemberNames(objects[2]).empty());
    EXPECT_TRUE(yxTestMemberNames(objects[0]).empty());
    // The JSON carries no UUIDs, so this checks that a rebuilt object can be looked up by the one
    // it reports.
    EXPECT_NE(diagram->findObjectByUUID(objects[4]->getObjectUUID()), nullptr);
}

// The type strings of the "shapes" array map to new objects that the caller owns, hence the
// unique_ptr around each result. Nothing is added to the diagram here.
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
    // These three names share the object type User, so the type check above cannot tell them
    // apart; only the shape style does.
    const std::pair<const char*, YXDiagramShapeStyle> users[] = {
        {"user", YXDiagramShapeStyle::Version1}, {"woman", YXDiagramShapeStyle::Version2},
        {"man", YXDiagramShapeStyle::Version3}};
    for (const auto& [name, style] : users)
    {
        std::unique_ptr<YXDiagramObject> object(diagram->fetchObjectByOldModelObjectString(name));
        EXPECT_EQ(dynamic_cast<YXDiagramShapeUser*>(object.get())->m_shapeStyle, style) << name;
    }
    // Matching is case-sensitive, so "Rectangle" finds nothing although "rectangle" does. Layers
    // and relations have arrays of their own in the document and are not shape types.
    for (const char* name : {"Rectangle", "layer", "relation", ""})
        EXPECT_EQ(std::unique_ptr<YXDiagramObject>(diagram->fetchObjectByOldModelObjectString(name)), nullptr) << name;
}

// A coordinate is first held to the stored bound and then shifted by the content origin. The y row
// shows that order: the smallest int becomes -limit, and the shift then gives -limit + origin.y.
// In the x row the shifted value is held to the bound again, so it ends at limit and not at limit
// + origin.x.
TEST(YXOldModelFile, HugeNumbersOfARectangleAreReadWithinTheStoredBound)
{
    // Numbers at the ends of the int range: read as they are, the shift to the content origin overflowed.
    const int limit = kRJMaxStoredCoordinate;
    struct Row
    {
        const char* label;
        const char* shape;
        RJRect expected;
    };
    YXTestHost host;
    // The padding of a fresh diagram gives the content origin. The expected values assume that the
    // diagrams created in the loop have the same padding.
    const RJPoint origin(host.createDiagram()->getPadding().left, host.createDiagram()->getPadding().top);
    const Row rows[] = {
        {"x at INT_MAX", R"({"type": "rectangle", "x": 2147483647, "y": 0, "width": 40, "height": 40})",
         RJRect(limit, origin.y, 40, 40)},
        {"y at -INT_MAX-1", R"({"type": "rectangle", "x": 0, "y": -2147483648, "width": 40, "height": 40})",
         RJRect(origin.x, -limit + origin.y, 40, 40)},
        {"sides at INT_MAX", R"({"type": "ellipse", "x": 0, "y": 0, "width": 2147483647, "height": 2147483647})",
         RJRect(origin.x, origin.y, limit, limit)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The host is shared, but each row loads into a new diagram, so exactly one child is
        // expected.
        YXDiagram* diagram = host.createDiagram();
        BLJson json(std::string(R"({"shapes": [)") + row.shape + "]}");
        ASSERT_TRUE(diagram->loadOldModelFileFromJson(&json));
        // Fatal, because calling front() on an empty list would be undefined.
        ASSERT_EQ(diagram->getRawChildren().size(), 1u);
        EXPECT_EQ(diagram->getRawChildren().front()->getRect(), row.expected);
    }
}

// Object records of the forward-compatible document: model boxes, pictured shapes, the line family,
// pictures, labels and notes, through the library's own handler factory.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_print.h"

#include <bh/bh_json.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/persistence/yx_diagram_shape_json_forward_compatible_save_load_handler.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_image.h>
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

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// The object goes to the diagram through yxTestAdopt and comes back under its own type, so a
// caller can build, place and go on setting kind-specific members in one expression.
template <typename T> T* place(YXDiagram* diagram, T* object, const std::string& name, RJRect rect)
{
    return yxTestAdopt(diagram, object, name, rect);
}

YXDiagramLine* placeLine(YXDiagram* diagram, YXDiagramLine* line, const std::string& name,
                         std::vector<RJPoint> vertices)
{
    place(diagram, line, name, RJRect(0, 0, 10, 10));
    line->assignVertices(vertices, false);
    return line;
}

// Root 1 is the diagram's record. Its children stand in the same order as yxTestObjectsBottomUp
// returns the objects, so one index serves for both the record and the object. The document must
// already hold a diagram with a Children array.
IBLJsonValue* childRecord(BLJson& document, size_t index)
{
    return yxTestRoot(document, 1)->findMember("Children")->getElement(index);
}

// Gives null when the record has no block of that version. runObjectRow uses this to tell records
// with two blocks from records with one, so the null must reach the caller.
IBLJsonValue* childBlock(BLJson& document, size_t index, const char* version = "17.0.0000")
{
    return childRecord(document, index)->findMember(version);
}

// Names come in stored order, so comparing the result with a list checks the order of the members
// as well as their presence.
std::vector<std::string> memberNames(const IBLJsonValue* value)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < value->getSize(); ++i)
        names.emplace_back(value->getMemberName(i));
    return names;
}

// What a completed load does for the lines: each resolves its references among the loaded objects.
void completeLines(YXDiagram* diagram)
{
    // The map is filled in a pass of its own before any line is completed, because a line may
    // refer to an object placed above it. The load info only points at this map, so the map has to
    // live until the last onLoadCompleted call has returned.
    YXObjectsByUUID byUUID;
    for (YXDiagramObject* object : yxTestObjectsBottomUp(diagram))
        byUUID[object->getObjectUUID()] = object;
    YXDiagramObjectLoadInfo info;
    info.objectByUUID = &byUUID;
    for (YXDiagramObject* object : yxTestObjectsBottomUp(diagram))
        if (auto* line = dynamic_cast<YXDiagramLine*>(object))
            line->onLoadCompleted(&info);
}

// A diagram with one object of every kind that has a file record, most with settings other than their
// defaults.
struct EveryKind
{
    // Members are initialised in the order they are declared, and the diagram is made by the host,
    // so the host has to stay first.
    YXPersistenceHost host{false};
    YXDiagram* diagram = host.createDiagram("d1");
    // The ten pictured shapes in the order they are placed. Tests reach some by position: 0 is the
    // rectangle, 1 the ellipse, 4 the user.
    std::vector<YXDiagramObject*> figures;

    EveryKind()
    {
        // Model objects get fixed UUIDs, so tests can compare whole blocks as text. Figures keep
        // the UUIDs they were made with, and expectations about those are put together at run
        // time.
        YXTestModelObject* customers = host.m_dataProvider.addTable("public", "customers");
        customers->uuid = "table-uuid-1";
        YXTestModelObject* orders = host.m_dataProvider.addTable("public", "orders");
        orders->uuid = "table-uuid-2";
        YXTestModelObject* report = host.m_dataProvider.addView("public", "report", {customers});
        report->uuid = "view-uuid";
        YXTestModelObject* total = host.m_dataProvider.addFunction("public", "total", 1);
        total->uuid = "function-uuid";

        auto* first = yxTestAddModelBox<YXDiagramTable>(diagram, customers, RJRect(0, 400, 200, 200));
        auto* second = yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(400, 400, 200, 200));
        // The second table differs from the first in mode, weight and colour, so that one box
        // shows the defaults in the file and the other shows set values.
        second->m_displayMode = YXModelObjectDisplayMode::Standard;
        second->setBoldFlag(true);
        second->setColor(RJColor(10, 20, 30, 0.5));
        // Clearing the mark after setting the colour makes the box's own colour the one in force.
        // The second block stores it as UsingThemeColor false beside the four colour components.
        second->markUsingThemeColor(YXProperty::ObjectColor, false);
        auto* view = yxTestAddModelBox<YXDiagramView>(diagram, report, RJRect(800, 400, 200, 200));
        yxTestAddModelBox<YXDiagramFunction>(diagram, total, RJRect(1200, 400, 200, 200));

        figures = {new YXDiagramShapeRectangle(), new YXDiagramShapeEllipse(), new YXDiagramShapeDatabase(),
                   new YXDiagramShapeCloud(), new YXDiagramShapeUser(YXDiagramShapeUser::kUserCode),
                   new YXDiagramShapeTrigger(), new YXDiagramShapeServer(), new YXDiagramShapeDesktop(),
                   new YXDiagramShapeLaptop(), new YXDiagramShapeMobile()};
        for (size_t i = 0; i < figures.size(); ++i)
            place(diagram, figures[i], "figure " + std::to_string(i), RJRect(int(i) * 120, 0, 100, 100));
        auto* rectangle = static_cast<YXDiagramShapeFigure*>(figures[0]);
        // From here to the border width the rectangle gets settings that reappear, member by
        // member, in the ShapeCommon text that BlocksHoldTheGroupsAndMembersOfTheirKind expects.
        // Changing a value here means changing that text too.
        rectangle->setNamePosition(RJPosition::Top);
        rectangle->m_showName = false;
        RJTextProperty text = rectangle->getTextProperty();
        text.font = RJFont{"Serif", 15, true, false};
        text.textColor = RJColor(200, 10, 10);
        rectangle->setTextProperty(text);
        rectangle->markUsingThemeColor(YXProperty::ObjectFontColor, false);
        rectangle->setColor(RJColor(1, 2, 3, 0.25));
        rectangle->setShowBorder(false);
        rectangle->setBorderWidthValue(4);
        static_cast<YXDiagramShapeFigure*>(figures[4])->m_shapeStyle = YXDiagramShapeStyle::Version2;

        auto* label = place(diagram, new YXDiagramLabel(), "label", RJRect(0, 200, 200, 25));
        label->assignText("Orders by region");
        label->assignURL("https://example.com/a");
        auto* note = place(diagram, new YXDiagramNote(), "note", RJRect(300, 200, 150, 150));
        note->assignText("check\nthis");
        note->setColor(RJColor(255, 200, 100));
        auto* image = place(diagram, new YXDiagramImage(), "image", RJRect(500, 200, 100, 100));
        image->m_hashImageName = "picture.png";
        image->m_opacity = 0.35;
        image->m_url = "https://example.com/b";

        // Three points give the connections below two ends, 0 and 2, and leave index 1 free.
        // ConnectionsToRefusedObjectsAreLeftOutAndUnresolvedOnesTravelOn puts an unresolved
        // reference into that gap.
        auto* line = placeLine(diagram, new YXDiagramLine(), "line", {RJPoint(0, 700), RJPoint(50, 720), RJPoint(100, 700)});
        // A width with a fraction shows what the file keeps: LineWidth is stored as the whole
        // number 2, and the loaded line has 2.0, not 2.7.
        line->m_lineWidth = 2.7;
        line->m_dashStyle = YXLineDashStyle::Dash;
        line->m_capStyle = YXLineCapStyle::Round;
        line->m_showName = true;
        line->setNamePosition(YXLineNamePosition::End);
        // The second argument is the index of the vertex that holds on to the figure: the
        // rectangle sits at the first point and the ellipse at the last.
        line->addConnectedObjectToMap(figures[0], 0);
        line->addConnectedObjectToMap(figures[1], 2);
        auto* arrow = static_cast<YXDiagramArrow*>(
            placeLine(diagram, new YXDiagramArrow(), "arrow", {RJPoint(0, 800), RJPoint(100, 800)}));
        arrow->m_beginStyle = static_cast<int>(YXArrowStyle::Diamond);
        placeLine(diagram, new YXDiagramCurve(), "curve", {RJPoint(0, 900), RJPoint(100, 950)});
        auto* elbow = static_cast<YXDiagramConnector*>(placeLine(
            diagram, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode),
            "elbow", {RJPoint(0, 1000), RJPoint(100, 1050)}));
        elbow->m_startAxis = YXAxis::Horizontal;
        elbow->m_vertexMode = YXConnectorVertexMode::FixControl;
        // Differs from the elbow connector only in the code given to the constructor. Both are
        // saved under one TypeID, and the Type member of ConnectorCommon tells them apart.
        placeLine(diagram, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode),
                  "curved", {RJPoint(0, 1100), RJPoint(100, 1150)});
        // The first table handed over, customers, is the one whose UUID shows up as RefUUID in the
        // relation's RelationCommon group.
        auto* relation = yxTestAddRelation(diagram, "fk", first, second, nullptr);
        relation->m_oldVersion = true;
        auto* viewRelation = placeLine(diagram, new YXDiagramViewRelation(view, first), "uses",
                                       {RJPoint(800, 500), RJPoint(100, 500)});
        // Both ends are connected explicitly: vertex 0 to the view and vertex 1 to the table, the
        // same pair the constructor was given.
        viewRelation->addConnectedObjectToMap(view, 0);
        viewRelation->addConnectedObjectToMap(first, 1);
    }
};

// One case of a table-driven test. make must leave exactly one object in the diagram, since
// runObjectRow reads child 0 and asserts a count of one. edit runs once for each stored block, so
// twice for a model box, and has to fit both blocks. check sees the object after loading but
// before any connections are resolved.
struct ObjectRow
{
    const char* label;
    std::function<YXDiagramObject*(YXDiagram*)> make;
    std::function<void(IBLJsonValue* block)> edit;
    std::function<void(YXDiagramObject*)> check;
};

// Saves a diagram holding the one object the row makes, lets the row change the object's stored block,
// loads the document into a fresh host and hands the loaded object to the row's check.
void runObjectRow(const ObjectRow& row)
{
    // Puts the row's label into each failure message below. An ASSERT that fails here leaves only
    // this function, so the calling loop goes on with its next row.
    SCOPED_TRACE(row.label);
    YXPersistenceHost host(false);
    YXDiagram* diagram = host.createDiagram("d1");
    row.make(diagram);
    BLJson document(host.save({diagram}));
    // The document is changed as a parsed tree and turned back into text for the load, so a row
    // can store values that no setter of the object would produce.
    row.edit(childBlock(document, 0));
    // Model boxes repeat their members in the second block, which is read last.
    if (IBLJsonValue* second = childBlock(document, 0, "17.0.0001"))
        row.edit(second);
    // Loading into a second host keeps the first one's objects out of the result: what the check
    // sees comes from the document or from a constructor.
    YXPersistenceHost other(false);
    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(other.load(document.toString(), loaded, &error)) << error;
    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded.at(0));
    ASSERT_EQ(objects.size(), 1u);
    row.check(objects[0]);
    // Whatever was read can be written again.
    other.save(loaded);
}

// Returns the base type, as the other make functions do, so that it can stand directly in the make
// field of an ObjectRow.
YXDiagramObject* makeRectangle(YXDiagram* d)
{
    return place(d, new YXDiagramShapeRectangle(), "r", RJRect(0, 0, 100, 100));
}
YXDiagramObject* makeLine(YXDiagram* d)
{
    return placeLine(d, new YXDiagramLine(), "l", {RJPoint(0, 0), RJPoint(100, 0)});
}
// The axis is set after the vertices and stays Vertical in the saved block, while a new connector
// starts as Horizontal. A loaded Vertical therefore must have come from the file.
YXDiagramObject* makeConnector(YXDiagram* d)
{
    auto* connector = new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
    placeLine(d, connector, "c", {RJPoint(0, 0), RJPoint(100, 50)});
    connector->m_startAxis = YXAxis::Vertical;
    return connector;
}
// The box is placed without a model object behind it, unlike those from yxTestAddModelBox, so its
// rows test the stored members alone.
YXDiagramObject* makeTable(YXDiagram* d)
{
    return place(d, new YXDiagramTable(), "t", RJRect(0, 0, 200, 200));
}

// Looks a group up without creating it, so the result is null where the block has no group of that
// name. Rows name only groups that their object's kind writes.
IBLJsonValue* group(IBLJsonValue* block, const char* name)
{
    return block->findMember(name);
}
} // namespace

// Goes through save, load and save again, and compares bytes rather than single members, so a
// member that is written but not read back shows up as a difference if its value is not the
// default.
TEST(YXObjectFiles, EveryKindSavedLoadedAndSavedAgainGivesTheSameDocument)
{
    EveryKind fixture;
    const std::string first = fixture.host.save({fixture.diagram});
    BLJson document(first);
    const IBLJsonValue* children = yxTestRoot(document, 1)->findMember("Children");
    std::vector<std::string> kinds;
    for (size_t i = 0; i < children->getSize(); ++i)
        kinds.push_back(children->getElement(i)->getString("TypeID", ""));
    // Both connectors appear under the same TypeID. This list also confirms the indexes that the
    // rest of the tests rely on.
    EXPECT_EQ(kinds, (std::vector<std::string>{
                         "YXDiagramModelObject_Table", "YXDiagramModelObject_Table", "YXDiagramModelObject_View",
                         "YXDiagramModelObject_Function", "YXDiagramShape_Rectangle", "YXDiagramShape_Ellipse",
                         "YXDiagramShape_Database", "YXDiagramShape_Cloud", "YXDiagramShape_User",
                         "YXDiagramShape_Trigger", "YXDiagramShape_Server", "YXDiagramShape_Desktop",
                         "YXDiagramShape_Laptop", "YXDiagramShape_Mobile", "YXDiagramLabel", "YXDiagramNote",
                         "YXDiagramImage", "YXDiagramShape_Line", "YXDiagramShape_Arrow", "YXDiagramShape_Curve",
                         "YXDiagramShape_Connector", "YXDiagramShape_Connector", "YXDiagramShape_Relation",
                         "YXDiagramShape_ViewRelation"}));

    YXPersistenceHost other(false);
    std::vector<YXDiagram*> loaded;
    std::string error;
    ASSERT_TRUE(other.load(first, loaded, &error)) << error;
    // Saved before and after the lines resolve their connections: the diagram's record is the same bytes
    // both times. (The workspace's picture list comes from the diagrams the host registered, and the
    // loaded one is not registered here.)
    const std::string diagramRecord = yxTestRoot(document, 1)->toString();
    // At this point the lines still hold their connections as pending UUIDs by index, and saving
    // has to write those exactly as it writes resolved connections.
    BLJson second(other.save(loaded));
    EXPECT_EQ(yxTestRoot(second, 1)->toString(), diagramRecord);
    // Turns the pending UUIDs into connections to the loaded objects. The third save then takes
    // the same ConnectInfos from live objects, and the record must not change.
    completeLines(loaded[0]);
    BLJson third(other.save(loaded));
    EXPECT_EQ(yxTestRoot(third, 1)->toString(), diagramRecord);

    std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded[0]);
    // The casts below index this vector by the fixture's numbers, so the count is asserted first;
    // a lost object would otherwise shift them or run past the end.
    ASSERT_EQ(objects.size(), kinds.size());
    auto* line = dynamic_cast<YXDiagramLine*>(objects[17]);
    ASSERT_NE(line, nullptr);
    // Child 4 is the rectangle, figures[0] in the fixture, so the connection at vertex 0 leads to
    // the loaded copy of the same figure.
    EXPECT_EQ(line->obtainConnectedObject(0), objects[4]);
    EXPECT_EQ(line->m_lineWidth, 2.0);
    EXPECT_EQ(line->m_vertices.size(), 3u);
    // Laid out for its width: the hit bands of a line given that width before those vertices.
    YXDiagram* scratch = other.createDiagram("scratch");
    auto* expected = place(scratch, new YXDiagramLine(), "expected", RJRect(0, 0, 10, 10));
    expected->m_lineWidth = 2.0;
    expected->assignVertices(line->m_vertices, false);
    EXPECT_EQ(line->getLineSegmentRects(), expected->getLineSegmentRects());
    auto* user = dynamic_cast<YXDiagramShapeUser*>(objects[8]);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->m_shapeStyle, YXDiagramShapeStyle::Version2);
    auto* curved = dynamic_cast<YXDiagramConnector*>(objects[21]);
    ASSERT_NE(curved, nullptr);
    // The handler is chosen by a TypeID that elbow and curved connectors share, so the curved type
    // can only come from the block's Type member.
    EXPECT_EQ(curved->m_connectorType, YXConnectorType::Curved);
    auto* image = dynamic_cast<YXDiagramImage*>(objects[16]);
    ASSERT_NE(image, nullptr);
    // Exact equality is meant: the number's text in the file has to give back the same double.
    EXPECT_EQ(image->m_opacity, 0.35);
    // The loading host was given no tables, so the UUID answered here is the reference kept from
    // the record, not one looked up from a model object.
    EXPECT_EQ(dynamic_cast<YXDiagramTable*>(objects[1])->modelObjectObtainUUID(), "table-uuid-2");
}

// Compares member names in order and, for several groups, the exact text. Adding, renaming or
// moving a stored member therefore fails here even when loading would still work.
TEST(YXObjectFiles, BlocksHoldTheGroupsAndMembersOfTheirKind)
{
    EveryKind fixture;
    BLJson document(fixture.host.save({fixture.diagram}));

    // A bound table box: the host's UUID in both blocks, plain colour first, theme colour second.
    IBLJsonValue* table0 = childBlock(document, 0);
    IBLJsonValue* table1 = childBlock(document, 0, "17.0.0001");
    EXPECT_EQ(memberNames(table0), (std::vector<std::string>{"RefUUID", "DisplayMode", "Color", "IsBold"}));
    EXPECT_EQ(memberNames(table1), (std::vector<std::string>{"RefUUID", "DisplayMode", "ThemeColor", "IsBold"}));
    EXPECT_EQ(table0->getString("RefUUID", ""), "table-uuid-1");
    EXPECT_EQ(table1->getString("RefUUID", ""), "table-uuid-1");
    EXPECT_EQ(table0->getString("DisplayMode", ""), "Auto");
    EXPECT_FALSE(table0->getBool("IsBold", true));
    // The first block's colour has no theme flag at all. A file with that block alone therefore
    // cannot say whether the box follows the theme, which is what
    // AFileWithTheFirstModelBlockOnlyLeavesTheColourMarkUnknown builds on.
    EXPECT_FALSE(table0->findMember("Color")->findMember("UsingThemeColor"));
    // The mark is the box's own (table and view boxes keep their colour over theme changes).
    std::vector<YXDiagramObject*> boxes = yxTestObjectsBottomUp(fixture.diagram);
    // Indexes 0 to 3 are the two tables, the view and the function, the model boxes that carry a
    // second block.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(childBlock(document, i, "17.0.0001")->findMember("ThemeColor")->getBool("UsingThemeColor", false),
                  boxes[i]->isUsingThemeColor(YXProperty::ObjectColor))
            << i;
    EXPECT_EQ(childBlock(document, 1, "17.0.0001")->toString(),
              R"({"RefUUID":"table-uuid-2","DisplayMode":"Standard","ThemeColor":{"R":10,"G":20,"B":30,"A":0.5,)"
              R"("UsingThemeColor":false},"IsBold":true})");
    const IBLJsonValue* viewMeta = childRecord(document, 2)->findMember("Meta");
    EXPECT_EQ(viewMeta->getString("ObjectTypeID", ""), "YXDiagramModelObject_View");
    EXPECT_EQ(viewMeta->getString("ObjectTypeDisplayName", ""), "YXDiagramModelObject_View");

    EXPECT_EQ(memberNames(childBlock(document, 4)), (std::vector<std::string>{"ShapeCommon"}));
    // The border colour is copied out of the document itself, so its value is not tested here; its
    // place between Color and ShowBorder is. Font colour carries the theme flag while the fill
    // colour does not, and LineWidth is the border width 4 set in the fixture.
    EXPECT_EQ(childBlock(document, 4)->findMember("ShapeCommon")->toString(),
              R"({"Style":"Version1","ShowName":false,"FontName":"Serif","FontSize":15,)"
              R"("FontColor":{"R":200,"G":10,"B":10,"A":1.0,"UsingThemeColor":false},"FontIsBold":true,)"
              R"("FontIsItalic":false,"NamePosition":"Top","Color":{"R":1,"G":2,"B":3,"A":0.25},)"
              R"("BorderColor":)" +
                  childBlock(document, 4)->findMember("ShapeCommon")->findMember("BorderColor")->toString() +
                  R"(,"ShowBorder":false,"LineWidth":4})");
    // A relation's groups pile up from the general to the particular: line, arrow, connector, then
    // its own. The view relation shares the first three and differs in the last.
    EXPECT_EQ(memberNames(childBlock(document, 22)),
              (std::vector<std::string>{"LineCommon", "ArrowCommon", "ConnectorCommon", "RelationCommon"}));
    EXPECT_EQ(memberNames(childBlock(document, 23)),
              (std::vector<std::string>{"LineCommon", "ArrowCommon", "ConnectorCommon", "ViewRelationCommon"}));
    EXPECT_EQ(childBlock(document, 22)->findMember("RelationCommon")->toString(),
              R"({"OldVersion":true,"Visible":true,"RefUUID":"table-uuid-1"})");

    IBLJsonValue* line = childBlock(document, 17)->findMember("LineCommon");
    EXPECT_EQ(line->getInt("LineWidth", 0), 2);
    EXPECT_EQ(line->getString("DashStyle", ""), "Dash");
    EXPECT_EQ(line->getString("NamePosition", ""), "End");
    // Entries stand in index order, 0 then 2. The figures' UUIDs are not fixed by the fixture, so
    // the expected text is put together from the live objects.
    EXPECT_EQ(line->findMember("ConnectInfos")->toString(),
              "[{\"Index\":0,\"RefUUID\":\"" + fixture.figures[0]->getObjectUUID() +
                  "\"},{\"Index\":2,\"RefUUID\":\"" + fixture.figures[1]->getObjectUUID() + "\"}]");
    EXPECT_EQ(childBlock(document, 21)->findMember("ConnectorCommon")->getString("Type", ""), "Curved");
    EXPECT_EQ(childBlock(document, 20)->findMember("ConnectorCommon")->toString(),
              R"({"Type":"Elbow","VertexMode":"FixControl","StartAxis":"Horizontal"})");

    // Labels and notes share the text and font members. Only the label has a URL, and only the
    // note ends with a fill Color.
    EXPECT_EQ(memberNames(childBlock(document, 14)),
              (std::vector<std::string>{"Text", "URL", "FontSize", "FontName", "FontColor", "FontIsBold",
                                        "FontIsItalic"}));
    // Tests that the flag is present, not what it says: findMember returns a pointer, and
    // EXPECT_TRUE only needs it to be non-null. The note's font colour below has no such flag.
    EXPECT_TRUE(childBlock(document, 14)->findMember("FontColor")->findMember("UsingThemeColor"));
    EXPECT_EQ(memberNames(childBlock(document, 15)),
              (std::vector<std::string>{"Text", "FontSize", "FontName", "FontColor", "FontIsBold", "FontIsItalic",
                                        "Color"}));
    EXPECT_FALSE(childBlock(document, 15)->findMember("FontColor")->findMember("UsingThemeColor"));
    EXPECT_EQ(childBlock(document, 16)->toString(),
              R"({"ImageFileName":"picture.png","Opacity":0.35,"URL":"https://example.com/b"})");
}

// A line's references come from three places: live connections, unresolved UUIDs from an earlier
// load and pending UUIDs of a load not finished. The test fills all three with overlapping indexes
// and checks how saving joins them.
TEST(YXObjectFiles, ConnectionsToRefusedObjectsAreLeftOutAndUnresolvedOnesTravelOn)
{
    EveryKind fixture;
    auto* line = dynamic_cast<YXDiagramLine*>(yxTestObjectsBottomUp(fixture.diagram)[17]);
    ASSERT_NE(line, nullptr);
    // Index 1 is also given a pending reference below and index 5 is not, so both the clash and
    // the plain case are covered.
    line->m_unresolvedConnectInfos[1] = "gone-uuid";
    line->m_unresolvedConnectInfos[5] = "gone-5";
    // References of a load not completed yet merge in by index; an unresolved one keeps its index.
    line->m_pendingConnectInfos[1] = "pending-1";
    line->m_pendingConnectInfos[3] = "pending-3";
    line->m_pendingConnectInfos[7] = "pending-7";
    // The set holds pointers to the base class, so the figure is converted to that type before it
    // goes in.
    fixture.host.m_workspaceDelegate.m_refusedObjects.insert(static_cast<BKJsonForwardCompatible*>(fixture.figures[0]));
    BLJson document(fixture.host.save({fixture.diagram}));
    // The refused figure has no record, so the line's block moved up by one.
    EXPECT_EQ(childBlock(document, 16)->findMember("LineCommon")->findMember("ConnectInfos")->toString(),
              "[{\"Index\":2,\"RefUUID\":\"" + fixture.figures[1]->getObjectUUID() +
                  "\"},{\"Index\":1,\"RefUUID\":\"gone-uuid\"},{\"Index\":3,\"RefUUID\":\"pending-3\"},"
                  "{\"Index\":5,\"RefUUID\":\"gone-5\"},{\"Index\":7,\"RefUUID\":\"pending-7\"}]");
}

// A figure's caption and a line's name box come out of a load where they stood in the saved diagram, and
// where the values read lay them out when taken one by one in the reader's order (the position, the font,
// then the entry's rectangle and name: naming lays a caption out in the size the object has then),
// however many of those steps lay them out on the way.
TEST(YXObjectFiles, LoadedCaptionsAndNameBoxesAreLaidOutFromTheValuesRead)
{
    struct Row
    {
        const char* label;
        RJPosition caption;
        int fontSize; // 0: the default font
        YXLineNamePosition nameBox;
    };
    // Each row pairs a caption position with a line's name position and a font size, so three rows
    // cover three values of each without trying every combination.
    const Row rows[] = {
        {"top, large", RJPosition::Top, 22, YXLineNamePosition::Begin},
        {"center, small", RJPosition::Center, 8, YXLineNamePosition::Center},
        {"bottom, the default font", RJPosition::Bottom, 0, YXLineNamePosition::End},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXPersistenceHost host(false);
        YXDiagram* diagram = host.createDiagram("d1");
        auto* figure = place(diagram, new YXDiagramShapeRectangle(), "a longer caption", RJRect(10, 20, 160, 60));
        // With size 0 the text property is left alone, which keeps the case of a figure whose font
        // was never set.
        if (row.fontSize)
        {
            RJTextProperty text = figure->getTextProperty();
            text.font.fontSize = row.fontSize;
            figure->setTextProperty(text);
        }
        // Lays the caption out in the font set.
        figure->setNamePosition(row.caption);
        auto* line = placeLine(diagram, new YXDiagramLine(), "a line's name", {RJPoint(0, 300), RJPoint(240, 420)});
        // The name box is wanted for a visible name; the check further down that the loaded box is
        // not empty depends on it.
        line->m_showName = true;
        line->setNamePosition(row.nameBox);
        std::vector<YXDiagram*> loaded;
        YXPersistenceHost other(false);
        ASSERT_TRUE(other.load(host.save({diagram}), loaded));
        // Completion may lay things out once more, so the comparison is made after it, on what a
        // host would have in hand.
        loaded.at(0)->onLoadCompleted(false);
        const std::vector<YXDiagramObject*> objects = yxTestObjectsBottomUp(loaded.at(0));
        ASSERT_EQ(objects.size(), 2u);
        auto* loadedFigure = dynamic_cast<YXDiagramShapeRectangle*>(objects[0]);
        auto* loadedLine = dynamic_cast<YXDiagramLine*>(objects[1]);
        ASSERT_TRUE(loadedFigure && loadedLine);

        // A reference figure outside any diagram, given the loaded values one at a time. The order
        // matters: the name comes last because naming lays the caption out in the size the figure
        // has by then, so setRect has to come before it.
        YXDiagramShapeRectangle figureStepByStep;
        figureStepByStep.setNamePosition(row.caption);
        figureStepByStep.setTextProperty(loadedFigure->getTextProperty());
        figureStepByStep.setRect(loadedFigure->getRect());
        figureStepByStep.setName(loadedFigure->getName());
        EXPECT_EQ(loadedFigure->m_namePosition, row.caption);
        // Two separate comparisons: the first with the figure that was saved, the second with the
        // one built by hand. Matching only the first would not show that the result follows from
        // the values read.
        EXPECT_EQ(loadedFigure->getNameRect(), figure->getNameRect());
        EXPECT_EQ(loadedFigure->getNameRect(), figureStepByStep.getNameRect());

        // The line's counterpart to the figure above: visibility and vertices first, then the name
        // position, the entry's rectangle and, last, the name.
        YXDiagramLine lineStepByStep;
        lineStepByStep.m_showName = true;
        lineStepByStep.assignVertices(loadedLine->m_vertices, false);
        lineStepByStep.setNamePosition(row.nameBox);
        lineStepByStep.setRect(loadedLine->getRect());
        lineStepByStep.setName(loadedLine->getName());
        EXPECT_EQ(loadedLine->m_namePosition, row.nameBox);
        // Without this check the two equalities below would also hold if no name box had been laid
        // out anywhere.
        EXPECT_FALSE(rjIsEmptyRect(loadedLine->getInfoRects()));
        EXPECT_EQ(loadedLine->getInfoRects(), line->getInfoRects());
        EXPECT_EQ(loadedLine->getInfoRects(), lineStepByStep.getInfoRects());
    }
}

// Each row changes one stored value, or none, and checks what the reader makes of it: taken as it
// stands, replaced by a default, or refused so that the constructor's value stays.
TEST(YXObjectFiles, StoredValuesReadAsTheirKindsDecide)
{
    // The first two rows belong together: a figure takes Center as stored, while Left is read as
    // Bottom.
    const ObjectRow rows[] = {
        {"name position Left is Bottom", makeRectangle,
         [](IBLJsonValue* b) { group(b, "ShapeCommon")->obtainMember("NamePosition")->setString("Left"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(o)->m_namePosition, RJPosition::Bottom); }},
        {"name position Center", makeRectangle,
         [](IBLJsonValue* b) { group(b, "ShapeCommon")->obtainMember("NamePosition")->setString("Center"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(o)->m_namePosition, RJPosition::Center); }},
        {"a rectangle takes any of the three styles", makeRectangle,
         [](IBLJsonValue* b) { group(b, "ShapeCommon")->obtainMember("Style")->setString("Version3"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(o)->m_shapeStyle, YXDiagramShapeStyle::Version3); }},
        {"dash style Dot is 2", makeLine,
         [](IBLJsonValue* b) { group(b, "LineCommon")->obtainMember("DashStyle")->setString("Dot"); },
         [](YXDiagramObject* o) { EXPECT_EQ(static_cast<int>(dynamic_cast<YXDiagramLine*>(o)->m_dashStyle), 2); }},
        {"vertices with one point keep the constructor's", makeLine,
         [](IBLJsonValue* b)
         {
             // makeLine saved the points (0, 0) and (100, 0), so the array is emptied before the
             // single point goes in. The check expects the vertices of a newly made line, neither
             // the saved pair nor (7, 7).
             IBLJsonValue* vertices = group(b, "LineCommon")->obtainMember("Vertices");
             vertices->setArray();
             addRJPointToJson_17_0_0000(vertices->appendElement(), RJPoint(7, 7));
         },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramLine*>(o)->m_vertices, YXDiagramLine().m_vertices); }},
        {"a repeated index: the later entry wins", makeLine,
         [](IBLJsonValue* b)
         {
             // The saved line has no connections, so the entries appended here are the only ones
             // the reader meets.
             IBLJsonValue* infos = group(b, "LineCommon")->obtainMember("ConnectInfos");
             for (const char* uuid : {"first", "second"})
             {
                 IBLJsonValue* info = infos->appendElement();
                 info->setObject();
                 // Both entries claim index 1 with different UUIDs; the reader goes through them
                 // in order, and the later one replaces the earlier.
                 info->obtainMember("Index")->setInt(1);
                 info->obtainMember("RefUUID")->setString(uuid);
             }
             // An element that is not an object is passed over without spoiling the entries beside
             // it.
             infos->appendElement()->setString("not an entry");
         },
         [](YXDiagramObject* o)
         {
             // runObjectRow does not complete the lines, so the references are still in the
             // pending map, keyed by index. Comparing the whole map also shows that the string
             // element left nothing behind.
             EXPECT_EQ(dynamic_cast<YXDiagramLine*>(o)->m_pendingConnectInfos,
                       (YXDiagramLine::PendingConnectInfos{{1, "second"}}));
         }},
        {"connector type Curved", makeConnector,
         [](IBLJsonValue* b) { group(b, "ConnectorCommon")->obtainMember("Type")->setString("Curved"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramConnector*>(o)->m_connectorType, YXConnectorType::Curved); }},
        {"start axis Unknown is refused", makeConnector,
         [](IBLJsonValue* b) { group(b, "ConnectorCommon")->obtainMember("StartAxis")->setString("Unknown"); },
         [](YXDiagramObject* o)
         // Refused: the connector keeps its initial Horizontal.
         { EXPECT_EQ(dynamic_cast<YXDiagramConnector*>(o)->m_startAxis, YXAxis::Horizontal); }},
        {"start axis Vertical", makeConnector, [](IBLJsonValue*) {},
         [](YXDiagramObject* o)
         {
             // The row's edit does nothing: the Vertical axis was already put into the file by
             // makeConnector.
             auto* connector = dynamic_cast<YXDiagramConnector*>(o);
             EXPECT_EQ(connector->m_startAxis, YXAxis::Vertical);
             // The path is made again with the axis read after the vertices: down first, then across.
             EXPECT_EQ(connector->obtainGlobalVertices(connector->m_orthogonalVertices),
                       (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(0, 50), RJPoint(100, 50)}));
         }},
        {"display mode Compact", makeTable, [](IBLJsonValue* b) { b->obtainMember("DisplayMode")->setString("Compact"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramTable*>(o)->m_displayMode, YXModelObjectDisplayMode::Compact); }},
        {"display mode of another name", makeTable, [](IBLJsonValue* b) { b->obtainMember("DisplayMode")->setString("Huge"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramTable*>(o)->m_displayMode, YXModelObjectDisplayMode::Auto); }},
        {"a label colour without theme flag is unmarked",
         [](YXDiagram* d) { return place(d, new YXDiagramLabel(), "l", RJRect(0, 0, 200, 25)); },
         [](IBLJsonValue* b) { b->findMember("FontColor")->removeMember("UsingThemeColor"); },
         [](YXDiagramObject* o)
         {
             // The mark has three states: using the theme, not using it, and unknown. For a label
             // a missing flag counts as a definite no, so both questions have to be answered with
             // false.
             EXPECT_FALSE(o->isUsingThemeColor(YXProperty::ObjectFontColor));
             EXPECT_FALSE(o->isUsingThemeColorUnknown(YXProperty::ObjectFontColor));
         }},
        {"a block without URL keeps the constructor's link",
         [](YXDiagram* d)
         {
             // The link is set before saving, so the member really is in the block that the edit
             // takes it from.
             auto* image = place(d, new YXDiagramImage(), "i", RJRect(0, 0, 50, 50));
             image->m_url = "https://example.com/c";
             return image;
         },
         [](IBLJsonValue* b) { b->removeMember("URL"); },
         [](YXDiagramObject* o) { EXPECT_EQ(dynamic_cast<YXDiagramImage*>(o)->m_url, ""); }},
    };
    for (const ObjectRow& row : rows)
        runObjectRow(row);
}

TEST(YXObjectFiles, AFileWithTheFirstModelBlockOnlyLeavesTheColourMarkUnknown)
{
    YXPersistenceHost host(false);
    YXDiagram* diagram = host.createDiagram("d1");
    // An unbound function box has no colour mark of its own yet.
    place(diagram, new YXDiagramFunction(), "f", RJRect(0, 0, 200, 200));
    BLJson document(host.save({diagram}));
    // Leaves the record with its first block alone; the next step lowers the version in Meta to
    // match the block that remains.
    childRecord(document, 0)->removeMember("17.0.0001");
    childRecord(document, 0)->findMember("Meta")->obtainMember("ObjectVersion")->setString("17.0.0000");
    YXPersistenceHost other(false);
    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(other.load(document.toString(), loaded));
    YXDiagramObject* box = yxTestObjectsBottomUp(loaded[0]).at(0);
    // Unknown is kept apart from false: neither the constructor nor the first block says anything
    // about the theme, and the box must not claim an answer.
    EXPECT_TRUE(box->isUsingThemeColorUnknown(YXProperty::ObjectColor));
    // A box whose host object is gone writes back the reference it was loaded with.
    dynamic_cast<YXDiagramFunction*>(box)->m_refUUID = "kept-uuid";
    // The save writes both blocks again although only the first was loaded, and the kept reference
    // has to appear in each.
    BLJson again(other.save(loaded));
    EXPECT_EQ(childBlock(again, 0)->getString("RefUUID", ""), "kept-uuid");
    EXPECT_EQ(childBlock(again, 0, "17.0.0001")->getString("RefUUID", ""), "kept-uuid");
}

// Replaces stored members by values of the wrong kind or out of range. The members probed fall
// back to their defaults or are bounded, and runObjectRow then saves the result again.
TEST(YXObjectFiles, HostileBlocksLoadAndSaveWithoutEndingTheProgram)
{
    const ObjectRow rows[] = {
        {"groups of the wrong kinds", makeConnector,
         [](IBLJsonValue* b)
         {
             // The connector has the line, arrow and connector groups, so one row can damage
             // members in two of them and turn the third, ArrowCommon, into an array as a whole.
             IBLJsonValue* line = group(b, "LineCommon");
             line->obtainMember("Vertices")->setString("many");
             line->obtainMember("Color")->setInt(3);
             line->obtainMember("LineWidth")->setString("wide");
             line->obtainMember("CapStyle")->setInt(99);
             line->obtainMember("ConnectInfos")->setObject();
             group(b, "ArrowCommon")->setArray();
             group(b, "ConnectorCommon")->obtainMember("Type")->setBool(true);
             b->obtainMember("ShapeCommon")->setObject(); // a group of another class
         },
         [](YXDiagramObject* o)
         {
             // A number in place of a cap name gives the default Butt, and a number in place of a
             // colour object leaves the colour black.
             auto* connector = dynamic_cast<YXDiagramConnector*>(o);
             EXPECT_EQ(connector->m_capStyle, YXLineCapStyle::Butt);
             EXPECT_EQ(connector->getColor(), RJColor(0, 0, 0));
         }},
        {"shape members of the wrong kinds", makeRectangle,
         [](IBLJsonValue* b)
         {
             // Style and NamePosition are stored as names, so the numbers 7 and 6 are not taken as
             // enum values: the figure ends with Version1 and Bottom.
             IBLJsonValue* shape = group(b, "ShapeCommon");
             shape->obtainMember("Style")->setInt(7);
             shape->obtainMember("NamePosition")->setInt(6);
             shape->obtainMember("FontSize")->setString("big");
             shape->obtainMember("LineWidth")->setString("thin");
             shape->obtainMember("ShowBorder")->setInt(0);
         },
         [](YXDiagramObject* o)
         {
             auto* shape = dynamic_cast<YXDiagramShapeFigure*>(o);
             EXPECT_EQ(shape->m_namePosition, RJPosition::Bottom);
             EXPECT_EQ(shape->m_shapeStyle, YXDiagramShapeStyle::Version1);
         }},
        {"a picture name that leaves the folder is kept as it came",
         [](YXDiagram* d) { return place(d, new YXDiagramImage(), "i", RJRect(0, 0, 50, 50)); },
         [](IBLJsonValue* b)
         {
             b->obtainMember("ImageFileName")->setString("../../x");
             // Opacity is bounded on reading, so 40.0 comes out as 1.0, while the file name beside
             // it is taken over unchanged.
             b->obtainMember("Opacity")->setDouble(40.0);
         },
         [](YXDiagramObject* o)
         {
             EXPECT_EQ(dynamic_cast<YXDiagramImage*>(o)->m_hashImageName, "../../x");
             EXPECT_EQ(dynamic_cast<YXDiagramImage*>(o)->m_opacity, 1.0);
         }},
        {"a user style 7 set by property is stored as the man",
         [](YXDiagram* d)
         {
             // The property setter takes a style number that has no stored name of its own. This
             // row's edit changes nothing and instead checks the block that was written, where 7
             // has become Version3; the check then finds the same style after loading.
             auto* user = place(d, new YXDiagramShapeUser(YXDiagramShapeUser::kUserCode), "u", RJRect(0, 0, 70, 120));
             user->setPropertyValueIntInternal(YXProperty::ShapeUserStyle, 7);
             return user;
         },
         [](IBLJsonValue* b) { EXPECT_EQ(group(b, "ShapeCommon")->getString("Style", ""), "Version3"); },
         [](YXDiagramObject* o)
         { EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(o)->m_shapeStyle, YXDiagramShapeStyle::Version3); }},
    };
    for (const ObjectRow& row : rows)
        runObjectRow(row);
}

// Runs each handler type through the factory in both directions: the load handler must make the
// matching object type, and a save handler for that object must name the record with the type ID
// it started from.
TEST(YXObjectFiles, LoadHandlersMakeTheKindOfTheirHandlerType)
{
    using Type = YXJsonForwardCompatibleHandlerType;
    // Pairs two separate enums by hand. A new kind of object needs a row here, since the loop
    // tests only what is listed.
    const std::pair<Type, YXDiagramObjectType> rows[] = {
        {Type::ShapeLine, YXDiagramObjectType::Line},          {Type::ShapeArrow, YXDiagramObjectType::Arrow},
        {Type::ShapeCurve, YXDiagramObjectType::Curve},        {Type::ShapeConnector, YXDiagramObjectType::Connector},
        {Type::ShapeRelation, YXDiagramObjectType::Relation},  {Type::ShapeViewRelation, YXDiagramObjectType::ViewRelation},
        {Type::ShapeUser, YXDiagramObjectType::User},          {Type::ShapeCloud, YXDiagramObjectType::Cloud},
        {Type::ShapeServer, YXDiagramObjectType::Server},      {Type::ShapeMobile, YXDiagramObjectType::Mobile},
        {Type::ShapeLaptop, YXDiagramObjectType::Laptop},      {Type::ShapeTrigger, YXDiagramObjectType::Trigger},
        {Type::ShapeEllipse, YXDiagramObjectType::Ellipse},    {Type::ShapeDesktop, YXDiagramObjectType::Desktop},
        {Type::ShapeDatabase, YXDiagramObjectType::Database},  {Type::ShapeRectangle, YXDiagramObjectType::Rectangle},
        {Type::ModelObjectTable, YXDiagramObjectType::Table},  {Type::ModelObjectView, YXDiagramObjectType::View},
        {Type::ModelObjectFunction, YXDiagramObjectType::Function}, {Type::Image, YXDiagramObjectType::Image},
        {Type::Label, YXDiagramObjectType::Label},             {Type::Note, YXDiagramObjectType::Note},
    };
    YXPersistenceHost host(false);
    auto* factory = yxObtainWorkspaceHandlerFactory(host.m_workspace.get());
    for (const auto& [type, objectType] : rows)
    {
        const std::string typeID = yxObtainJsonForwardCompatibleTypeID(type);
        SCOPED_TRACE(typeID);
        // The null arguments are enough because only createObject is called and no record is read.
        // The handler and the object it makes are both owned here through unique_ptr.
        std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> handler(
            factory->createLoadHandler(static_cast<int>(type), nullptr, nullptr));
        ASSERT_NE(handler, nullptr);
        // If the handler made something other than a diagram object, the cast gives null and the
        // next assertion stops the test before the pointer is used.
        std::unique_ptr<YXDiagramObject> object(dynamic_cast<YXDiagramObject*>(handler->createObject()));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getObjectType(), objectType);
        // The save handler names the record by the object type; the handler table maps it back.
        std::unique_ptr<IBPJsonForwardCompatibleSaveHandler> saver(
            factory->createSaveHandler(static_cast<int>(type), nullptr, static_cast<BKJsonForwardCompatible*>(object.get())));
        EXPECT_EQ(saver->obtainObjectMeta().objectTypeID, typeID);
    }
    std::unique_ptr<IBPJsonForwardCompatibleLoadHandler> user(
        factory->createLoadHandler(static_cast<int>(Type::ShapeUser), nullptr, nullptr));
    std::unique_ptr<YXDiagramObject> made(dynamic_cast<YXDiagramObject*>(user->createObject()));
    // No record has been read yet, so Version2 is the style a user figure starts with when it is
    // made for loading.
    EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(made.get())->m_shapeStyle, YXDiagramShapeStyle::Version2);
}

namespace
{
// Collects the value itself, then its members or elements, depth first. Containers are in the list
// beside their contents, so a random pick can hit a whole group as well as a single number.
// Results are added to the vector, which callers clear when they start over.
void collectValues(IBLJsonValue* value, std::vector<IBLJsonValue*>& out)
{
    out.push_back(value);
    if (value->isObject())
        for (size_t i = 0; i < value->getSize(); ++i)
            collectValues(value->getMemberValue(i), out);
    else if (value->isArray())
        for (size_t i = 0; i < value->getSize(); ++i)
            collectValues(value->getElement(i), out);
}
} // namespace

// Every kind's record with values replaced by values of other kinds (the shapes' groups are not checked
// by the engine): each damaged document loads or is refused, and whatever loads can be saved again.
TEST(YXObjectFiles, RecordsWithValuesOfOtherKindsLoadAndSaveAgain)
{
    EveryKind fixture;
    const std::string good = fixture.host.save({fixture.diagram});
    // A fixed start value makes each run damage the documents in the same way, so a failing round
    // number can be reproduced.
    uint32_t state = 25;
    auto next = [&state]
    {
        // Unsigned arithmetic wraps modulo 2^32 by definition. The low bits of such a sequence
        // repeat quickly, the lowest simply alternating, so the shift drops eight of them. From 25
        // the first state is 1055517348, and the first number returned is 4123114.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    int loadedCount = 0;
    for (int round = 0; round < 120; ++round)
    {
        BLJson document(good);
        std::vector<IBLJsonValue*> values;
        IBLJsonValue* children = yxTestRoot(document, 1)->findMember("Children");
        // Only first blocks are damaged. The second block of a model box stays whole and is read
        // later, so the damage bears mostly on shapes, lines, labels, notes and pictures.
        for (size_t i = 0; i < children->getSize(); ++i)
            if (IBLJsonValue* block = children->getElement(i)->findMember("17.0.0000"))
                collectValues(block, values);
        // The limit is drawn anew before each pass. The first pass always runs, since the limit is
        // at least 1; the second needs a remainder of 1 or more, the third 2 or more, the fourth
        // exactly 3. A document therefore takes one to four hits, with the higher counts rarer.
        for (int hit = 0; hit < 1 + int(next() % 4); ++hit)
        {
            // The list cannot be empty: even a block that was itself replaced by a plain value
            // still adds that one value.
            IBLJsonValue* target = values[next() % values.size()];
            // The replacements mix wrong kinds with hard numbers: one near the 32-bit minimum, one
            // of 2^40 that no 32-bit int can hold, and a double far outside the range of any
            // integer type.
            switch (next() % 7)
            {
            case 0: target->setString("Left"); break;
            case 1: target->setInt(-2147483647); break;
            case 2: target->setInt64(int64_t(1) << 40); break;
            case 3: target->setBool(true); break;
            case 4: target->setObject(); break;
            case 5: target->setArray(); break;
            default: target->setDouble(-1e300); break;
            }
            // A replaced container's members are gone: collect again.
            values.clear();
            for (size_t i = 0; i < children->getSize(); ++i)
                if (IBLJsonValue* block = children->getElement(i)->findMember("17.0.0000"))
                    collectValues(block, values);
        }
        SCOPED_TRACE(round);
        YXPersistenceHost other(false);
        std::vector<YXDiagram*> loaded;
        std::string error;
        // A refused document is an accepted outcome, so the round ends without a failure and is
        // not counted.
        if (!other.load(document.toString(), loaded, &error))
            continue;
        ++loadedCount;
        // Completing the lines first makes the save deal with connections resolved from damaged
        // indexes and UUIDs, not only with pending ones.
        completeLines(loaded[0]);
        std::string text;
        // Calls the library's save directly, so that its result and error text can be reported
        // with the round.
        EXPECT_TRUE(yxSaveWorkspaceDocument(other.m_workspace.get(), loaded, text, &error)) << error;
    }
    // More than half of the 120 rounds have to load. Otherwise the test could pass merely because
    // damaged documents were being refused.
    EXPECT_GT(loadedCount, 60);
}

// Numbers of a document beyond what the library can draw or compute with are bounded on reading, and what
// was bounded is written back bounded: a second save equals the first.
TEST(YXObjectFiles, HostileNumbersAreBoundedAndSaveAsTheyLoad)
{
    // One damaged number per row. fixture is the name of a stored document with the object of
    // interest as its first child, and probe reads the bounded value back as a double so that
    // sizes, widths, coordinates and alphas fit one table.
    struct Row
    {
        const char* label;
        const char* fixture;
        std::function<void(IBLJsonValue* diagram, IBLJsonValue* object)> damage; // the two records
        std::function<double(YXDiagram*)> probe;
        double expected;
    };
    auto block = [](IBLJsonValue* record) { return record->findMember("17.0.0000"); };
    auto first = [](YXDiagram* diagram) { return diagram->getRawChildren().at(0); };
    // The expected values show the bounds: font sizes, border widths and line widths stop at 1000,
    // and alpha is held between 0 and 1, so 1e308 becomes 1.0 and -7.5 becomes 0.0.
    const Row rows[] = {
        {"x at the int maximum", "rectangle.json",
         [](IBLJsonValue* diagram, IBLJsonValue*)
         {
             // An object's rectangle is stored in the diagram's own record under DiagramObjects,
             // not in the object's record, so this row uses the first argument. The probe takes
             // the right edge, which must end at 100 × 842 = 84200.
             diagram->findMember("17.0.0000")
                 ->findMember("DiagramObjects")
                 ->getElement(0)
                 ->findMember("Rect")
                 ->setInt64("X", 2147483647);
         },
         // Brought inside the widest diagram: 100 pages of A4 landscape.
         [first](YXDiagram* diagram) { return double(rjMaxX(first(diagram)->getGlobalRect(true))); },
         100.0 * 842},
        {"font size beyond the int range", "label.json",
         [block](IBLJsonValue*, IBLJsonValue* object) { block(object)->setInt64("FontSize", 5000000000); },
         [first](YXDiagram* diagram) { return double(first(diagram)->getTextProperty().font.fontSize); },
         1000},
        {"font alpha", "label.json",
         [block](IBLJsonValue*, IBLJsonValue* object)
         {
             // The flag is set to false along with the alpha, which marks the stored colour as the
             // label's own.
             IBLJsonValue* color = block(object)->findMember("FontColor");
             color->setDouble("A", 1e308);
             color->setBool("UsingThemeColor", false);
         },
         [first](YXDiagram* diagram) { return first(diagram)->getTextProperty().textColor.a; }, 1.0},
        {"negative fill alpha", "rectangle.json",
         [block](IBLJsonValue*, IBLJsonValue* object)
         { block(object)->findMember("ShapeCommon")->findMember("Color")->setDouble("A", -7.5); },
         [first](YXDiagram* diagram) { return first(diagram)->getColor().a; }, 0.0},
        {"border width", "rectangle.json",
         [block](IBLJsonValue*, IBLJsonValue* object)
         { block(object)->findMember("ShapeCommon")->setInt64("LineWidth", 2147483647); },
         [first](YXDiagram* diagram) { return double(first(diagram)->getBorderWidth()); }, 1000},
        {"line width", "line.json",
         [block](IBLJsonValue*, IBLJsonValue* object)
         { block(object)->findMember("LineCommon")->setInt("LineWidth", 2000000000); },
         [first](YXDiagram* diagram) { return dynamic_cast<YXDiagramLine&>(*first(diagram)).getLineWidth(); },
         1000},
        {"database object font size", "label.json",
         [block](IBLJsonValue* diagram, IBLJsonValue*)
         { block(diagram)->setInt("DatabaseObjectFontSize", 2147483647); },
         [](YXDiagram* diagram) { return double(diagram->obtainDiagramSetting()->m_databaseObjectFontSize); },
         1000},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson document(yxTestReadFixture(row.fixture));
        IBLJsonValue* diagramRecord = yxTestRoot(document, 1);
        row.damage(diagramRecord, diagramRecord->findMember("Children")->getElement(0));
        YXPersistenceHost host(false);
        // Loads through the host helper, not plain load, and the probe is read before anything is
        // saved, so the bound is shown to act on reading.
        const std::vector<YXDiagram*> loaded = host.loadAsAHostDoes(document.toString());
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(row.probe(loaded[0]), row.expected);
        const std::string saved = host.save(loaded);

        // The second load starts from text that already holds the bounded value, so the same probe
        // has to give the same number.
        const std::vector<YXDiagram*> again = host.loadAsAHostDoes(saved);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(row.probe(again[0]), row.expected);
        // Compared with the first save and not with the fixture, whose number was changed on
        // reading. Equality means that bounding a value already bounded alters nothing.
        EXPECT_EQ(host.save(again), saved);
    }
}

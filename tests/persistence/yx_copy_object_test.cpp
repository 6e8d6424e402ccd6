// The host's copied-objects container and the object factory behind member-wise JSON.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <libyx/yx_copy_object.h>

#include <bh/bh_json.h>

#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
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

#include <memory>
#include <stdexcept>

namespace
{
// The objects a paste reads belong to the reader: freed here.
struct OwnedCopies
{
    // Build one of these for a container at most: it takes over the raw pointers the container
    // still lists, and a second one would free the same objects again.
    std::vector<std::unique_ptr<YXDiagramObject>> objects;
    explicit OwnedCopies(const YXCopyObject& copy)
    {
        for (unsigned long i = 0; i < copy.getCopiedObjectsCount(); ++i)
            objects.emplace_back(copy.getCopiedObjectAtIndex(i));
    }
};

// The order is part of what the tests rely on: 3 is the label, 4 the note, 12 the rectangle, 14
// the user shape and 16 the cloud. Add new kinds at the end, or change those indexes too. Layers
// and groups are not in this list.
std::vector<YXDiagramObject*> oneOfEveryKind(YXDiagram* diagram)
{
    std::vector<YXDiagramObject*> objects = {
        new YXDiagramTable(), new YXDiagramView(), new YXDiagramFunction(), new YXDiagramLabel(), new YXDiagramNote(),
        new YXDiagramImage(), new YXDiagramLine(), new YXDiagramArrow(), new YXDiagramCurve(),
        new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode),
        new YXDiagramRelation(), new YXDiagramViewRelation(), new YXDiagramShapeRectangle(),
        new YXDiagramShapeEllipse(), new YXDiagramShapeUser(YXDiagramShapeUser::kManCode),
        new YXDiagramShapeDatabase(), new YXDiagramShapeCloud(), new YXDiagramShapeTrigger(),
        new YXDiagramShapeServer(), new YXDiagramShapeDesktop(), new YXDiagramShapeLaptop(),
        new YXDiagramShapeMobile()};
    // Name and place follow from the index, for example "object 4" at (40, 20), so an element that
    // changes places with another is noticed.
    for (size_t i = 0; i < objects.size(); ++i)
        yxTestAdopt(diagram, objects[i], "object " + std::to_string(i), RJRect(int(i) * 10, int(i) * 5, 60, 40));
    auto* label = static_cast<YXDiagramLabel*>(objects[3]);
    label->assignText("hello");
    label->assignURL("https://example.com");
    static_cast<YXDiagramNote*>(objects[4])->assignText("note text");
    // An unchecked cast: it holds only while index 12 is a shape derived from
    // YXDiagramShapeFigure.
    static_cast<YXDiagramShapeFigure*>(objects[12])->setNamePosition(RJPosition::Center);
    return objects;
}
} // namespace

TEST(YXCopyObject, EmptyContainerWritesItsThreeMembers)
{
    YXCopyObject copy;
    BLJson json(copy.obtainJsonString());
    // The fallback "x" tells an absent member from one written as empty text.
    EXPECT_EQ(json.getString("m_workspaceId", "x"), "");
    ASSERT_NE(json.findMember("m_copiedObjects"), nullptr);
    EXPECT_TRUE(json.findMember("m_copiedObjects")->isArray());
    EXPECT_EQ(json.findMember("m_copiedObjects")->getSize(), 0u);
    YXCopyObject other;
    YXJsonObjectFactory factory;
    // The container must be able to read its own empty output; an empty array is not an error.
    ASSERT_TRUE(other.loadJsonString(copy.obtainJsonString(), &factory));
    EXPECT_EQ(other.m_pasteRect, RJRect());
    // An index past the end throws instead of giving null, so callers must stay below
    // getCopiedObjectsCount().
    EXPECT_THROW(other.getCopiedObjectAtIndex(0), std::out_of_range);
}

TEST(YXCopyObject, PasteRectangleIsTheUnionOfTheAddedObjects)
{
    // These live on the stack, which works because the container does not own what it is given.
    // Declared before it, they also outlive it.
    YXDiagramObject a(YXDiagramObjectType::Rectangle);
    YXDiagramObject b(YXDiagramObjectType::Rectangle);
    a.setRect(RJRect(0, 0, 10, 10));
    b.setRect(RJRect(20, 20, 10, 10));
    YXCopyObject copy;
    copy.addCopiedObjects({&a});
    // The null entry is skipped and not counted: three pointers are given in the two calls, and
    // the count is 2.
    copy.addCopiedObjects({&b, nullptr});
    // The objects cover 0 to 10 and 20 to 30 on both axes. The expected union is built up from an
    // empty rectangle, one object at a time, across both calls.
    EXPECT_EQ(copy.m_pasteRect, rjUnionRect(rjUnionRect(RJRect(), a.getRect()), b.getRect()));
    EXPECT_EQ(copy.getCopiedObjectsCount(), 2u);
    EXPECT_EQ(copy.getCopiedObjectAtIndex(1), &b);
    EXPECT_THROW(copy.getCopiedObjectAtIndex(2), std::out_of_range);
}

TEST(YXCopyObject, EveryKindTravelsThroughTheContainer)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    std::vector<YXDiagramObject*> objects = oneOfEveryKind(diagram);
    YXCopyObject copy;
    copy.m_workspaceId = "workspace-1";
    copy.addCopiedObjects(objects);
    const std::string text = copy.obtainJsonString();

    YXJsonObjectFactory factory;
    // Held by pointer so that it can be destroyed in the middle of the test while the objects it
    // read live on.
    std::unique_ptr<YXCopyObject> pasted = std::make_unique<YXCopyObject>();
    ASSERT_TRUE(pasted->loadJsonString(text, &factory));
    // From here the read objects have an owner, so an ASSERT that fails below does not leak them.
    OwnedCopies owned(*pasted);
    ASSERT_EQ(owned.objects.size(), objects.size());
    EXPECT_EQ(pasted->m_workspaceId, "workspace-1");
    EXPECT_EQ(pasted->m_pasteRect, copy.m_pasteRect);
    // Elements are compared by position, so the container has to keep their order as well as their
    // content.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        SCOPED_TRACE(objects[i]->customSerializeTypeID());
        ASSERT_NE(owned.objects[i], nullptr);
        EXPECT_EQ(owned.objects[i]->customSerializeTypeID(), objects[i]->customSerializeTypeID());
        EXPECT_EQ(owned.objects[i]->getObjectType(), objects[i]->getObjectType());
        EXPECT_EQ(owned.objects[i]->getName(), objects[i]->getName());
        // A line's rectangle follows from its vertices when it is read.
        if (auto* line = dynamic_cast<YXDiagramLine*>(objects[i]))
            EXPECT_EQ(dynamic_cast<YXDiagramLine*>(owned.objects[i].get())->m_vertices, line->m_vertices);
        else
            EXPECT_EQ(owned.objects[i]->getRect(), objects[i]->getRect());
    }
    // Text, URL and name position belong to particular kinds, so these checks show that a
    // subclass's own members travel and not only the common ones.
    EXPECT_EQ(dynamic_cast<YXDiagramLabel*>(owned.objects[3].get())->getURL(), "https://example.com");
    EXPECT_EQ(dynamic_cast<YXDiagramNote*>(owned.objects[4].get())->getText(), "note text");
    EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(owned.objects[12].get())->m_namePosition, RJPosition::Center);
    // The test sets no shape style; this is the one a user shape made with kManCode has after the
    // trip.
    EXPECT_EQ(dynamic_cast<YXDiagramShapeFigure*>(owned.objects[14].get())->m_shapeStyle,
              YXDiagramShapeStyle::Version3);
    // Destroying the container leaves the objects alive.
    pasted.reset();
    EXPECT_EQ(owned.objects[0]->getName(), "object 0");
}

TEST(YXCopyObject, AnElementOfUnknownTypeFailsTheReadAndLeavesNothingBehind)
{
    YXPersistenceHost host;
    YXDiagram* diagram = host.createDiagram("d1");
    YXCopyObject copy;
    copy.addCopiedObjects(oneOfEveryKind(diagram));
    BLJson json(copy.obtainJsonString());
    const std::string original = json.findMember("m_copiedObjects")->toString();
    const std::string target = "\"YXDiagramShapeCloud\"";
    std::string text = json.toString();
    // The quotes belong to the search text, so only the whole value matches. The cloud is element
    // 16, so sixteen objects have already been made when the unknown name is reached.
    const size_t at = text.find(target);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, target.size(), "\"YXDiagramShapeHexagon\"");

    YXJsonObjectFactory factory;
    YXCopyObject pasted;
    YXDiagramObject held(YXDiagramObjectType::Rectangle);
    pasted.addCopiedObjects({&held});
    // The read is all or nothing: one name the factory does not know refuses the whole text.
    EXPECT_FALSE(pasted.loadJsonString(text, &factory));
    // The objects made before the unknown one are freed (the leak checker would report them) and the
    // container still holds what it held.
    ASSERT_EQ(pasted.getCopiedObjectsCount(), 1u);
    EXPECT_EQ(pasted.getCopiedObjectAtIndex(0), &held);
}

TEST(YXJsonObjectFactory, MakesEveryLibraryClassByItsName)
{
    // Two rows share the type Unknown, so the object type alone does not identify a class; the
    // comparison of the type name below does.
    const std::pair<const char*, YXDiagramObjectType> rows[] = {
        {"YXDiagramObject", YXDiagramObjectType::Unknown},        {"YXDiagramTable", YXDiagramObjectType::Table},
        {"YXDiagramView", YXDiagramObjectType::View},             {"YXDiagramFunction", YXDiagramObjectType::Function},
        {"YXDiagramLabel", YXDiagramObjectType::Label},           {"YXDiagramLayer", YXDiagramObjectType::Layer},
        {"YXDiagramNote", YXDiagramObjectType::Note},             {"YXDiagramImage", YXDiagramObjectType::Image},
        {"YXDiagramLine", YXDiagramObjectType::Line},             {"YXDiagramArrow", YXDiagramObjectType::Arrow},
        {"YXDiagramCurve", YXDiagramObjectType::Curve},           {"YXDiagramConnector", YXDiagramObjectType::Connector},
        {"YXDiagramRelation", YXDiagramObjectType::Relation},     {"YXDiagramViewRelation", YXDiagramObjectType::ViewRelation},
        {"YXDiagramShapeCloud", YXDiagramObjectType::Cloud},      {"YXDiagramShapeDatabase", YXDiagramObjectType::Database},
        {"YXDiagramShapeDesktop", YXDiagramObjectType::Desktop},  {"YXDiagramShapeEllipse", YXDiagramObjectType::Ellipse},
        {"YXDiagramShapeLaptop", YXDiagramObjectType::Laptop},    {"YXDiagramShapeMobile", YXDiagramObjectType::Mobile},
        {"YXDiagramShapeRectangle", YXDiagramObjectType::Rectangle}, {"YXDiagramShapeServer", YXDiagramObjectType::Server},
        {"YXDiagramShapeTrigger", YXDiagramObjectType::Trigger},  {"YXDiagramShapeUser", YXDiagramObjectType::User},
        {"YXDiagramGroup", YXDiagramObjectType::Group},           {"YXDiagramUnknownObject", YXDiagramObjectType::Unknown},
    };
    YXJsonObjectFactory factory;
    for (const auto& [name, type] : rows)
    {
        SCOPED_TRACE(name);
        // customCreate hands a new object to the caller, who has to free it.
        std::unique_ptr<RJJsonObject> made(factory.customCreate(name));
        auto* object = dynamic_cast<YXDiagramObject*>(made.get());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getObjectType(), type);
        EXPECT_EQ(made->customSerializeTypeID(), name);
    }
    // These classes are checked by name only, since the loop does not treat them as diagram
    // objects with an object type.
    for (const char* name : {"YXDiagram", "YXDiagramTableField", "YXDiagramSelectionFrame", "YXDiagramSelectionHandle"})
    {
        SCOPED_TRACE(name);
        std::unique_ptr<RJJsonObject> made(factory.customCreate(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->customSerializeTypeID(), name);
    }
    // Names must match exactly. The document's identifier for a user shape, a name in another
    // case, empty text and the container's own class all give null.
    for (const char* name : {"YXDiagramShape_User", "yxdiagramlabel", "", "YXCopyObject"})
    {
        SCOPED_TRACE(name);
        // The wrapper frees an object that was made against expectation, so a failure here does
        // not leak as well.
        EXPECT_EQ(std::unique_ptr<RJJsonObject>(factory.customCreate(name)), nullptr);
    }
}

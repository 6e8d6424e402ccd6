/*
 * Turns a class name found in member-wise JSON into a new, empty object of that class. The base
 * factory is asked first, and only a name it does not create is looked up in a static table of
 * creator functions. Each creator allocates an object and returns it as an RJJsonObject pointer,
 * which is why the full class definitions are included here. The factory keeps no pointer to what
 * it creates, so ownership passes to the caller.
 */
#include <libyx/persistence/yx_json_object_factory.h>

#include <functional>
#include <map>
#include <string_view>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_view.h>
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

namespace
{
using Creator = std::function<RJJsonObject*()>;

// The one table of library classes that member-wise JSON may name: each object kind adds its row here
// (with the include of its header above).
const std::map<std::string, Creator, std::less<>>& obtainCreators()
{
    // The table is built on the first call, once even if several threads arrive together, and is
    // not changed afterwards. The keys are the names looked up in stored text, so renaming one
    // makes files that use the old name miss their row. A map holds one row per key, so a repeated
    // name would not give two creators. Thanks to std::less<>, find also takes a string_view
    // without building a std::string.
    static const std::map<std::string, Creator, std::less<>> creators = {
        // A diagram read this way belongs to no context until its owner adopts it.
        {"YXDiagram", [] { return new YXDiagram(nullptr); }},
        {"YXDiagramObject", [] { return new YXDiagramObject(YXDiagramObjectType::Unknown); }},
        {"YXDiagramSelectionFrame", [] { return new YXDiagramSelectionFrame(); }},
        {"YXDiagramSelectionHandle", [] { return new YXDiagramSelectionHandle(); }},
        {"YXDiagramUnknownObject", [] { return new YXDiagramUnknownObject(); }},
        {"YXDiagramTable", [] { return new YXDiagramTable(); }},
        {"YXDiagramTableField", [] { return new YXDiagramTableField(); }},
        {"YXDiagramView", [] { return new YXDiagramView(); }},
        {"YXDiagramFunction", [] { return new YXDiagramFunction(); }},
        {"YXDiagramLabel", [] { return new YXDiagramLabel(); }},
        {"YXDiagramLayer", [] { return new YXDiagramLayer(); }},
        {"YXDiagramNote", [] { return new YXDiagramNote(); }},
        {"YXDiagramImage", [] { return new YXDiagramImage(); }},
        {"YXDiagramLine", [] { return new YXDiagramLine(); }},
        {"YXDiagramArrow", [] { return new YXDiagramArrow(); }},
        {"YXDiagramCurve", [] { return new YXDiagramCurve(); }},
        // The stored connector type then replaces the elbow form.
        {"YXDiagramConnector", []
         { return new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode); }},
        {"YXDiagramRelation", [] { return new YXDiagramRelation(); }},
        {"YXDiagramViewRelation", [] { return new YXDiagramViewRelation(); }},
        {"YXDiagramShapeCloud", [] { return new YXDiagramShapeCloud(); }},
        {"YXDiagramShapeDatabase", [] { return new YXDiagramShapeDatabase(); }},
        {"YXDiagramShapeDesktop", [] { return new YXDiagramShapeDesktop(); }},
        {"YXDiagramShapeEllipse", [] { return new YXDiagramShapeEllipse(); }},
        {"YXDiagramShapeLaptop", [] { return new YXDiagramShapeLaptop(); }},
        {"YXDiagramShapeMobile", [] { return new YXDiagramShapeMobile(); }},
        {"YXDiagramShapeRectangle", [] { return new YXDiagramShapeRectangle(); }},
        {"YXDiagramShapeServer", [] { return new YXDiagramShapeServer(); }},
        {"YXDiagramShapeTrigger", [] { return new YXDiagramShapeTrigger(); }},
        // The stored style then replaces the woman form.
        {"YXDiagramShapeUser", [] { return new YXDiagramShapeUser(YXDiagramShapeUser::kWomanCode); }},
        {"YXDiagramGroup", [] { return new YXDiagramGroup(); }},
    };
    // Returning a reference is fine because the static table lives on after the call.
    return creators;
}
} // namespace

YXJsonObjectFactory::~YXJsonObjectFactory() = default;

RJJsonObject* YXJsonObjectFactory::customCreate(const std::string& typeID)
{
    // A non-null answer from the base class wins, so a row in the table cannot replace a class
    // that the base factory already creates.
    if (RJJsonObject* object = RJJsonObjectFactory::customCreate(typeID))
    {
        return object;
    }
    const auto& creators = obtainCreators();
    auto iter = creators.find(typeID);
    // The match is exact. "YXDiagramNote", when the base gives null, finds its row and returns a
    // new YXDiagramNote, and a second call returns another, separate object. "yxdiagramnote" or an
    // empty name has no row and gives null, so the caller must be ready for null.
    return iter != creators.end() ? iter->second() : nullptr;
}

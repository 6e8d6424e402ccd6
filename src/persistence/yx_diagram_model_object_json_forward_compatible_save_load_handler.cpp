/*
 * Saves and loads table, view and function boxes in two block versions that differ in one member.
 * "17.0.0000" holds a plain "Color", while "17.0.0001" holds a "ThemeColor" that also tells
 * whether the colour follows the theme. Each collection builder tests the version, registers the
 * matching lambdas and returns them for the caller to run. On load, the kind given at construction
 * decides which class createObject makes, and the readers then fill the box through the shared
 * YXDiagramModelObject type.
 */
#include <libyx/persistence/yx_diagram_model_object_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>

namespace
{
// Selects the "Color" member in both builders, while kVersion1 selects "ThemeColor". The save and
// load sides must agree on this split.
constexpr const char* kVersion0 = "17.0.0000";
constexpr const char* kVersion1 = "17.0.0001";
} // namespace

YXDiagramModelObjectJsonForwardCompatibleSaveHandler::YXDiagramModelObjectJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramModelObject* object)
    : YXLeafObjectJsonForwardCompatibleSaveHandler(workspace, context, object), m_box(object)
{
}

// The ending is taken from the box's own type name, so a table box gives
// "YXDiagramModelObject_Table". Without a box the identifier is an empty string.
std::string YXDiagramModelObjectJsonForwardCompatibleSaveHandler::obtainTypeID()
{
    return m_box ? "YXDiagramModelObject_" + yxObtainEnumName(m_box->getObjectType()) : std::string();
}

const std::string& YXDiagramModelObjectJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainModelObjectJsonSchema();
}

std::vector<std::string> YXDiagramModelObjectJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

// One box can be written in either version, and just the colour member depends on which is asked
// for. The caller receives a newly allocated collection, which is empty when there is no box.
BKPropertyHandlerCollection*
YXDiagramModelObjectJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    const bool first = bhEqualStringsCS(version, kVersion0);
    bhAssert(first || bhEqualStringsCS(version, kVersion1));
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagramModelObject* box = m_box;
    if (!box)
        return collection;
    IBHJsonDoubleConverter* converter = m_converter;
    // Asks the box for the UUID when the writer runs, not when the collection is built.
    collection->addSavePropertyHandler("RefUUID", [box](IBLJsonValue* value)
                                       { value->setString(box->modelObjectObtainUUID()); });
    collection->addSavePropertyHandler("DisplayMode",
                                       [box](IBLJsonValue* value)
                                       {
                                           // Auto and Compact go along as the ends of the range of
                                           // display modes.
                                           yxAddEnumToJson_17_0_0000(value, box->getDisplayMode(),
                                                                     YXModelObjectDisplayMode::Auto,
                                                                     YXModelObjectDisplayMode::Compact);
                                       });
    // The first version has no place for the theme mark, so a box that follows the theme is stored
    // with the colour it has at this moment. The load side answers this by recording the mark as
    // unknown.
    if (first)
        collection->addSavePropertyHandler("Color", [box, converter](IBLJsonValue* value)
                                           { addRJColorToJson_17_0_0000(value, box->getColor(), converter); });
    else
        collection->addSavePropertyHandler(
            "ThemeColor",
            [box, converter](IBLJsonValue* value)
            {
                // Colour and mark are written together into one member, so a reader gets both or
                // neither.
                addYXThemeColorToJson_17_0_0000(value, box->getColor(),
                                                box->isUsingThemeColor(YXProperty::ObjectColor), converter);
            });
    collection->addSavePropertyHandler("IsBold", [box](IBLJsonValue* value) { value->setBool(box->isBold()); });
    return collection;
}

YXDiagramModelObjectJsonForwardCompatibleLoadHandler::YXDiagramModelObjectJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object,
    YXJsonForwardCompatibleHandlerType type)
    : YXLeafObjectJsonForwardCompatibleLoadHandler(workspace, context, object), m_type(type)
{
}

const std::string& YXDiagramModelObjectJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainModelObjectJsonSchema();
}

std::vector<std::string> YXDiagramModelObjectJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

// The kind given to the constructor selects the class, and the caller receives the new box with
// its default values.
IBKJsonForwardCompatible* YXDiagramModelObjectJsonForwardCompatibleLoadHandler::createObject()
{
    // Held as the common base class, so that the three kinds share the one cast at the end.
    YXDiagramObject* box = nullptr;
    switch (m_type)
    {
    case YXJsonForwardCompatibleHandlerType::ModelObjectTable:
        box = new YXDiagramTable();
        break;
    case YXJsonForwardCompatibleHandlerType::ModelObjectView:
        box = new YXDiagramView();
        break;
    case YXJsonForwardCompatibleHandlerType::ModelObjectFunction:
        box = new YXDiagramFunction();
        break;
    default:
        bhAssert(false);
        return nullptr;
    }
    return static_cast<BKJsonForwardCompatible*>(box);
}

// The readers capture the box as a plain pointer and change it in place, so the collection may be
// run while the box is alive. The members other than the colour are read alike for both versions.
BKPropertyHandlerCollection* YXDiagramModelObjectJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    const bool first = bhEqualStringsCS(version, kVersion0);
    bhAssert(first || bhEqualStringsCS(version, kVersion1));
    auto* box = dynamic_cast<YXDiagramModelObject*>(object);
    bhAssert(box);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    collection->addLoadPropertyHandler("RefUUID",
                                       [box](IBLJsonValue* value)
                                       {
                                           // Nothing is looked up at this point, so a UUID that
                                           // matches no object passes here without notice.
                                           box->m_refUUID = value->asString();
                                           return true;
                                       });
    collection->addLoadPropertyHandler("DisplayMode",
                                       [box](IBLJsonValue* value)
                                       {
                                           // The helper's result is not used: a name it does not
                                           // accept still lets the member count as read.
                                           yxObtainEnumFromJson_17_0_0000(value, box->m_displayMode);
                                           return true;
                                       });
    if (first)
        collection->addLoadPropertyHandler("Color",
                                           [box, converter](IBLJsonValue* value)
                                           {
                                               box->setColor(obtainRJColorFromJson_17_0_0000(value, converter));
                                               // A block of this version says nothing about the
                                               // theme, so the mark becomes unknown instead of
                                               // false. It is set after the colour, so this state
                                               // is the one that remains whatever setColor does to
                                               // the mark.
                                               box->markUnknownUsingThemeColor(YXProperty::ObjectColor);
                                               return true;
                                           });
    else
        collection->addLoadPropertyHandler("ThemeColor",
                                           [box, converter](IBLJsonValue* value)
                                           {
                                               bool usingTheme = false;
                                               // The call that yields the colour also fills
                                               // usingTheme, so the mark can be set no earlier than
                                               // the next statement.
                                               box->setColor(
                                                   obtainYXThemeColorFromJson_17_0_0000(value, usingTheme, converter));
                                               box->markUsingThemeColor(YXProperty::ObjectColor, usingTheme);
                                               return true;
                                           });
    collection->addLoadPropertyHandler("IsBold",
                                       [box](IBLJsonValue* value)
                                       {
                                           box->setBoldFlag(value->asBool());
                                           return true;
                                       });
    return collection;
}

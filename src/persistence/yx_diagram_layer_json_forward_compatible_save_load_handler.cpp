/*
 * Turns a diagram layer into named JSON members and back, by building a collection of small
 * handlers that the caller later runs against the JSON values. Save and load share one list of
 * font attributes, so both sides deal with the same names. Members of the layer take two steps on
 * load: "DiagramObjects" is read as references first, and onDone then matches the loaded children
 * to them. The handlers hold plain pointers to the layer, the converter and in part this handler,
 * so these must outlive the returned collection.
 */
#include <libyx/persistence/yx_diagram_layer_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/shapes/yx_diagram_layer.h>

namespace
{
// Used by the save and the load side alike, so a name added here is both written and read. Bold
// and italic are absent, so a layer's title does not keep them in the file. The list has static
// storage, so a pointer into it stays valid.
constexpr std::initializer_list<const char*> kTextAttributes = {"FontSize", "FontName", "FontColor"};
// A layer takes no layer: a layer reference inside a layer stays an "Unknown item".
constexpr std::initializer_list<const char*> kAcceptedChildTypeIDs = {"YXDiagramImage", "YXDiagramGroup",
                                                                      "YXDiagramLabel", "YXDiagramNote"};

} // namespace

// The layer goes to the base as the container and is kept again in m_layer under its own type,
// because the writers below need its colour and title getters.
YXDiagramLayerJsonForwardCompatibleSaveHandler::YXDiagramLayerJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramLayer* layer)
    : YXMemberContainerJsonForwardCompatibleSaveHandler(workspace, context, layer, "YXDiagramLayer",
                                                        {"YXDiagramLabel", "YXDiagramNote", "YXDiagramImage",
                                                         "YXDiagramGroup", "YXDiagramShape_Line",
                                                         "YXDiagramModelObject_Table"}),
      m_layer(layer)
{
}

// The load handler returns this same schema, so a change to it touches what is written and what is
// accepted at once.
const std::string& YXDiagramLayerJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainLayerJsonSchema();
}

std::vector<std::string> YXDiagramLayerJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

// Prepares the writers without writing anything: a lambda reads the layer at the moment it is run.
// The collection is allocated here and handed to the caller, and this handler keeps no pointer to
// it. Without a layer the result is an empty collection, not null.
BKPropertyHandlerCollection*
YXDiagramLayerJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagramLayer* layer = m_layer;
    if (!layer)
        return collection;
    // Copied to a local so that the lambdas capture the converter pointer alone and not the whole
    // handler.
    IBHJsonDoubleConverter* converter = m_converter;
    collection->addSavePropertyHandler("Color", [layer, converter](IBLJsonValue* value)
                                       { addRJColorToJson_17_0_0000(value, layer->getColor(), converter); });
    yxAddTextAttributeSaveHandlers(collection, layer, kTextAttributes, converter);
    collection->addSavePropertyHandler("TitlePosition",
                                       [layer](IBLJsonValue* value)
                                       {
                                           // The layer keeps band positions only (its setters map the rest).
                                           bhAssert(YXDiagramLayer::isTitleBandPosition(static_cast<int>(layer->getTitlePosition())));
                                           // Stored by name, which is also what the load side
                                           // looks up.
                                           value->setString(yxObtainEnumName(layer->getTitlePosition()));
                                       });
    // Captures the handler itself, because addReferencesToJson is a member function; the handler
    // has to be alive when the collection is run.
    collection->addSavePropertyHandler("DiagramObjects", [this](IBLJsonValue* value)
                                       { addReferencesToJson(value); });
    return collection;
}

YXDiagramLayerJsonForwardCompatibleLoadHandler::YXDiagramLayerJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
    : YXMemberContainerJsonForwardCompatibleLoadHandler(workspace, context, object, kAcceptedChildTypeIDs)
{
}

const std::string& YXDiagramLayerJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainLayerJsonSchema();
}

std::vector<std::string> YXDiagramLayerJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

// Gives the caller a layer in its default state, for the readers to fill. The cast names the base
// class through which the interface pointer is reached.
IBKJsonForwardCompatible* YXDiagramLayerJsonForwardCompatibleLoadHandler::createObject()
{
    return static_cast<BKJsonForwardCompatible*>(new YXDiagramLayer());
}

BKPropertyHandlerCollection* YXDiagramLayerJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    // The cast gives null for an object of another class, so the assertion stands before any
    // lambda captures the pointer.
    auto* layer = dynamic_cast<YXDiagramLayer*>(object);
    bhAssert(layer);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    // Through setColor: the layer derives its background, border and member selection colours from it.
    collection->addLoadPropertyHandler("Color",
                                       [layer, converter](IBLJsonValue* value)
                                       {
                                           layer->setColor(obtainRJColorFromJson_17_0_0000(value, converter));
                                           return true;
                                       });
    yxAddTextAttributeLoadHandlers(collection, layer, kTextAttributes, converter);
    collection->addLoadPropertyHandler("TitlePosition",
                                       [layer](IBLJsonValue* value)
                                       {
                                           // The centre-row names are refused: the position stays one a
                                           // later save can write.
                                           YXPosition position = layer->getTitlePosition();
                                           // The local starts as the layer's present position. A
                                           // name that is not recognised fails the first test and
                                           // a centre-row name fails the second; in both cases the
                                           // setter is skipped and the layer keeps what it had.
                                           if (yxObtainEnumFromJson_17_0_0000(value, position) &&
                                               YXDiagramLayer::isTitleBandPosition(static_cast<int>(position)))
                                               layer->setTitlePosition(position);
                                           // Reached for a refused name too, so a bad position is
                                           // reported to the caller just like a good one.
                                           return true;
                                       });
    // Collects the references and places nothing yet. The result of readReferences is passed on,
    // so unlike the handlers above this one can report something other than true.
    collection->addLoadPropertyHandler("DiagramObjects", [this](IBLJsonValue* value)
                                       { return m_references.readReferences(value); });
    return collection;
}

// Needs the references gathered by the "DiagramObjects" reader, so it has to run after the
// properties. Each member that resolveMembers hands over goes into the layer through
// loadDiagramObject.
void YXDiagramLayerJsonForwardCompatibleLoadHandler::onDone(IBKJsonForwardCompatible* object,
                                                            const BHJsonForwardCompatibleChildren& children)
{
    auto* layer = dynamic_cast<YXDiagramLayer*>(object);
    bhAssert(layer);
    resolveMembers(object, children, [layer](YXDiagramObject* member) { layer->loadDiagramObject(member); });
}

/*
 * Saves and loads a label's text, link and font attributes as one property block. Text and link
 * have their own handlers, four font attributes go through shared helpers driven by one key list,
 * and the font colour is handled apart because it carries a theme mark besides the colour. Writers
 * read from the label given at construction, and readers store into the object passed in, so the
 * two collections have to keep the same keys.
 */
#include <libyx/persistence/yx_diagram_label_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/shapes/yx_diagram_label.h>

YXDiagramLabelJsonForwardCompatibleSaveHandler::YXDiagramLabelJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramLabel* object)
    : YXLeafObjectJsonForwardCompatibleSaveHandler(workspace, context, object), m_label(object)
{
}

const std::string& YXDiagramLabelJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainLabelJsonSchema();
}

std::vector<std::string> YXDiagramLabelJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

const std::string& YXDiagramLabelJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainLabelJsonSchema();
}

std::vector<std::string> YXDiagramLabelJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

IBKJsonForwardCompatible* YXDiagramLabelJsonForwardCompatibleLoadHandler::createObject()
{
    // Converted to the returned interface through the BKJsonForwardCompatible base, starting from
    // a default-constructed label that the readers then fill.
    return static_cast<BKJsonForwardCompatible*>(new YXDiagramLabel());
}

namespace
{
// "FontColor" is the label's own: a theme colour with its mark.
constexpr std::initializer_list<const char*> kTextAttributes = {"FontSize", "FontName", "FontIsBold", "FontIsItalic"};
} // namespace

BKPropertyHandlerCollection*
YXDiagramLabelJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagramLabel* label = m_label;
    // The version is asserted even without a label; after that a null label gives an empty
    // collection, as the writers below dereference it unchecked.
    if (!label)
        return collection;
    IBHJsonDoubleConverter* converter = m_converter;
    collection->addSavePropertyHandler("Text", [label](IBLJsonValue* value) { value->setString(label->getText()); });
    collection->addSavePropertyHandler("URL", [label](IBLJsonValue* value) { value->setString(label->getURL()); });
    // The same key list drives the load helper, so adding an attribute to kTextAttributes extends
    // both directions at once. "FontColor" has to stay out of it, or the key would be registered a
    // second time by the handler that follows.
    yxAddTextAttributeSaveHandlers(collection, label, kTextAttributes, converter);
    collection->addSavePropertyHandler("FontColor",
                                       [label, converter](IBLJsonValue* value)
                                       {
                                           // Colour and mark are written together in one value:
                                           // the colour from the text property, the mark from the
                                           // label's state for ObjectFontColor.
                                           addYXThemeColorToJson_17_0_0000(
                                               value, label->getTextProperty().textColor,
                                               label->isUsingThemeColor(YXProperty::ObjectFontColor), converter);
                                       });
    return collection;
}

BKPropertyHandlerCollection* YXDiagramLabelJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* label = dynamic_cast<YXDiagramLabel*>(object);
    // The readers capture this pointer and use it without a further test, so an object of another
    // type must not get past this point.
    bhAssert(label);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    collection->addLoadPropertyHandler("Text",
                                       [label](IBLJsonValue* value)
                                       {
                                           label->assignText(value->asString());
                                           return true;
                                       });
    collection->addLoadPropertyHandler("URL",
                                       [label](IBLJsonValue* value)
                                       {
                                           label->assignURL(value->asString());
                                           return true;
                                       });
    yxAddTextAttributeLoadHandlers(collection, label, kTextAttributes, converter);
    collection->addLoadPropertyHandler("FontColor",
                                       [label, converter](IBLJsonValue* value)
                                       {
                                           // Starts as false so that the mark has a defined value
                                           // even if the helper does not set it.
                                           bool usingTheme = false;
                                           // Works on a copy of the whole text property, changes
                                           // the colour and stores it back. Size, name, bold and
                                           // italic are thereby carried over, so a font attribute
                                           // read before the colour is not lost, whatever order
                                           // the keys come in.
                                           RJTextProperty text = label->getTextProperty();
                                           text.textColor = obtainYXThemeColorFromJson_17_0_0000(value, usingTheme, converter);
                                           label->setTextProperty(text);
                                           // Called for true and false alike, so loading a plain
                                           // colour into a label that was marked as themed also
                                           // updates the mark. It follows setTextProperty, which
                                           // leaves the mark from the file as the last one stored.
                                           label->markUsingThemeColor(YXProperty::ObjectFontColor, usingTheme);
                                           return true;
                                       });
    return collection;
}

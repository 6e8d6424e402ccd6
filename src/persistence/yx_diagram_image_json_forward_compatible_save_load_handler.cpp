/*
 * Turns a picture's file name, opacity and link into the three keys of its property block and
 * back. The save side builds a collection of writers over the picture given at construction; the
 * load side builds matching readers over the object handed to it. Both sides share the schema
 * functions, and a key has to be spelled the same in both collections for a value to survive a
 * save and a load.
 */
#include <libyx/persistence/yx_diagram_image_json_forward_compatible_save_load_handler.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/shapes/yx_diagram_image.h>

YXDiagramImageJsonForwardCompatibleSaveHandler::YXDiagramImageJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramImage* object)
    : YXLeafObjectJsonForwardCompatibleSaveHandler(workspace, context, object), m_image(object)
{
}

const std::string& YXDiagramImageJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainImageJsonSchema();
}

std::vector<std::string> YXDiagramImageJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

const std::string& YXDiagramImageJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainImageJsonSchema();
}

std::vector<std::string> YXDiagramImageJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

IBKJsonForwardCompatible* YXDiagramImageJsonForwardCompatibleLoadHandler::createObject()
{
    // The new picture is converted to the returned interface through its BKJsonForwardCompatible
    // base; obtainLoadPropertyHandlerCollection later gets back to YXDiagramImage with a
    // dynamic_cast.
    return static_cast<BKJsonForwardCompatible*>(new YXDiagramImage());
}

BKPropertyHandlerCollection*
YXDiagramImageJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagramImage* image = m_image;
    // Without a picture the collection goes back empty, so no writer is ever created that would
    // dereference null.
    if (!image)
        return collection;
    IBHJsonDoubleConverter* converter = m_converter;
    // The writers capture the raw picture pointer and read its fields when they run, not here, so
    // the picture has to outlive the collection.
    collection->addSavePropertyHandler("ImageFileName", [image](IBLJsonValue* value)
                                       { value->setString(image->m_hashImageName); });
    collection->addSavePropertyHandler("Opacity", [image, converter](IBLJsonValue* value)
                                       { converter->writeDouble(value, image->m_opacity); });
    collection->addSavePropertyHandler("URL", [image](IBLJsonValue* value) { value->setString(image->m_url); });
    return collection;
}

BKPropertyHandlerCollection* YXDiagramImageJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* image = dynamic_cast<YXDiagramImage*>(object);
    // The readers below write through this pointer without testing it again, so an object of
    // another type has to stop here.
    bhAssert(image);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    // The name is kept as stored, whatever it is: only a plain file name is ever opened (the picture is
    // looked up when the load completes), and the next save writes the name back.
    collection->addLoadPropertyHandler("ImageFileName",
                                       [image](IBLJsonValue* value)
                                       {
                                           image->m_hashImageName = value->asString();
                                           return true;
                                       });
    collection->addLoadPropertyHandler("Opacity",
                                       [image, converter](IBLJsonValue* value)
                                       {
                                           const double opacity = converter->readDouble(value);
                                           // NaN is tested first because std::clamp compares with
                                           // less-than, which is false for NaN, and would hand NaN
                                           // straight back. So 1.7 becomes 1.0, -0.2 becomes 0.0,
                                           // 0.4 stays, and NaN becomes fully opaque 1.0.
                                           image->m_opacity = std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0);
                                           return true;
                                       });
    collection->addLoadPropertyHandler("URL",
                                       [image](IBLJsonValue* value)
                                       {
                                           image->m_url = value->asString();
                                           return true;
                                       });
    return collection;
}

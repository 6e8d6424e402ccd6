#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_handler.h>
#include <bh/bh_string.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>

void yxAddTextAttributeToJson_17_0_0000(IBLJsonValue* value, const char* key, const RJTextProperty& text,
                                        IBHJsonDoubleConverter* converter)
{
    if (bhEqualStringsCS(key, "FontName"))
        value->setString(text.font.fontName);
    else if (bhEqualStringsCS(key, "FontSize"))
        value->setInt(text.font.fontSize);
    else if (bhEqualStringsCS(key, "FontColor"))
        addRJColorToJson_17_0_0000(value, text.textColor, converter);
    else if (bhEqualStringsCS(key, "FontIsBold"))
        value->setBool(text.font.bold);
    else if (bhEqualStringsCS(key, "FontIsItalic"))
        value->setBool(text.font.italic);
    else
        bhAssert(false);
}

void yxObtainTextAttributeFromJson_17_0_0000(const IBLJsonValue* value, const char* key, RJTextProperty& text,
                                             IBHJsonDoubleConverter* converter)
{
    if (!value)
        return;
    if (bhEqualStringsCS(key, "FontName") && value->isString())
        text.font.fontName = value->asString();
    else if (bhEqualStringsCS(key, "FontSize") && value->isInt())
        text.font.fontSize = value->asInt();
    else if (bhEqualStringsCS(key, "FontColor"))
        text.textColor = obtainRJColorFromJson_17_0_0000(value, converter);
    else if (bhEqualStringsCS(key, "FontIsBold") && value->isBool())
        text.font.bold = value->asBool();
    else if (bhEqualStringsCS(key, "FontIsItalic") && value->isBool())
        text.font.italic = value->asBool();
}

void yxAddTextAttributeSaveHandlers(BKPropertyHandlerCollection* collection, YXDiagramObject* object,
                                    std::initializer_list<const char*> keys, IBHJsonDoubleConverter* converter)
{
    // Two pointers at most per writer: a function object that small is held without an allocation, and
    // only the colour needs the converter.
    for (const char* key : keys)
        if (bhEqualStringsCS(key, "FontColor"))
            collection->addSavePropertyHandler(key, [object, converter](IBLJsonValue* value)
                                               { addRJColorToJson_17_0_0000(value, object->getTextProperty().textColor, converter); });
        else
            collection->addSavePropertyHandler(key, [object, key](IBLJsonValue* value)
                                               { yxAddTextAttributeToJson_17_0_0000(value, key, object->getTextProperty(), nullptr); });
}

void yxAddTextAttributeLoadHandlers(BKPropertyHandlerCollection* collection, YXDiagramObject* object,
                                    std::initializer_list<const char*> keys, IBHJsonDoubleConverter* converter)
{
    // As the writers: two pointers per reader, held without an allocation; only the colour needs the
    // converter.
    for (const char* key : keys)
        if (bhEqualStringsCS(key, "FontColor"))
            collection->addLoadPropertyHandler(key,
                                               [object, converter](IBLJsonValue* value)
                                               {
                                                   RJTextProperty text = object->getTextProperty();
                                                   text.textColor = obtainRJColorFromJson_17_0_0000(value, converter);
                                                   object->setTextProperty(text);
                                                   return true;
                                               });
        else
            collection->addLoadPropertyHandler(key,
                                               [object, key](IBLJsonValue* value)
                                               {
                                                   RJTextProperty text = object->getTextProperty();
                                                   yxObtainTextAttributeFromJson_17_0_0000(value, key, text, nullptr);
                                                   object->setTextProperty(text);
                                                   return true;
                                               });
}

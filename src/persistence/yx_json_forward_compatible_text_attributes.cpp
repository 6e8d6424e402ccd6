/*
 * Carries the font name, size, colour, bold and italic flag of a text property to and from JSON,
 * one attribute per key. The two value functions map the key to an enumerator and switch on it.
 * The two collection functions register one closure per key, which works on the object's text
 * property as it is when the closure runs, not when it was registered. The closures keep raw
 * pointers, so the object, the converter and the key texts must outlive every call of the
 * handlers.
 */
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_handler.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/geometry/yx_number_bounds.h>

#include <string_view>

namespace
{
// None stands for a key outside the five: the writer asserts on it, the reader ignores it. A new
// attribute needs an enumerator, a comparison in attributeOf and a case in both switches.
enum class Attribute
{
    FontName,
    FontSize,
    FontColor,
    FontIsBold,
    FontIsItalic,
    None
};

// Every text attribute of every record asks: compared in place, by length first.
Attribute attributeOf(std::string_view key)
{
    // The comparison is exact and case-sensitive, so "fontname" falls through to None.
    if (key == "FontName")
        return Attribute::FontName;
    if (key == "FontSize")
        return Attribute::FontSize;
    if (key == "FontColor")
        return Attribute::FontColor;
    if (key == "FontIsBold")
        return Attribute::FontIsBold;
    if (key == "FontIsItalic")
        return Attribute::FontIsItalic;
    return Attribute::None;
}
} // namespace

void yxAddTextAttributeToJson_17_0_0000(IBLJsonValue* value, const char* key, const RJTextProperty& text,
                                        IBHJsonDoubleConverter* converter)
{
    switch (attributeOf(key))
    {
    case Attribute::FontName: value->setString(text.font.fontName); break;
    case Attribute::FontSize: value->setInt(text.font.fontSize); break;
    case Attribute::FontColor: addRJColorToJson_17_0_0000(value, text.textColor, converter); break;
    case Attribute::FontIsBold: value->setBool(text.font.bold); break;
    case Attribute::FontIsItalic: value->setBool(text.font.italic); break;
    case Attribute::None: bhAssert(false); break;
    }
}

void yxObtainTextAttributeFromJson_17_0_0000(const IBLJsonValue* value, const char* key, RJTextProperty& text,
                                             IBHJsonDoubleConverter* converter)
{
    // A null value leaves text as it was, whichever key is asked for.
    if (!value)
        return;
    switch (attributeOf(key))
    {
    case Attribute::FontName:
        if (value->isString())
            text.font.fontName = value->asString();
        break;
    case Attribute::FontSize:
        // Asking for 64 bits lets an integer beyond the int range reach yx_bounds::fontSize
        // instead of being dropped here. A stored string such as "12" fails the check and the old
        // size stays.
        if (value->isInt64())
            text.font.fontSize = yx_bounds::fontSize(value->asInt64());
        break;
    // The colour has no kind check of its own: a value that is not an object comes back as
    // RJColor(0, 0, 0) and replaces the colour held before.
    case Attribute::FontColor: text.textColor = obtainRJColorFromJson_17_0_0000(value, converter); break;
    case Attribute::FontIsBold:
        if (value->isBool())
            text.font.bold = value->asBool();
        break;
    case Attribute::FontIsItalic:
        if (value->isBool())
            text.font.italic = value->asBool();
        break;
    case Attribute::None: break;
    }
}

void yxAddTextAttributeSaveHandlers(BKPropertyHandlerCollection* collection, YXDiagramObject* object,
                                    std::initializer_list<const char*> keys, IBHJsonDoubleConverter* converter)
{
    // Two pointers at most per writer: a function object that small is held without an allocation, and
    // only the colour needs the converter.
    for (const char* key : keys)
        if (attributeOf(key) == Attribute::FontColor)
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
        if (attributeOf(key) == Attribute::FontColor)
            collection->addLoadPropertyHandler(key,
                                               [object, converter](IBLJsonValue* value)
                                               {
                                                   // The whole property is read afresh on each call, so
                                                   // attributes stored by readers that ran earlier
                                                   // survive when this one writes its copy back.
                                                   RJTextProperty text = object->getTextProperty();
                                                   text.textColor = obtainRJColorFromJson_17_0_0000(value, converter);
                                                   object->setTextProperty(text);
                                                   return true;
                                               });
        else
            collection->addLoadPropertyHandler(key,
                                               [object, key](IBLJsonValue* value)
                                               {
                                                   // The null converter is enough here because
                                                   // "FontColor" was routed to the other branch at
                                                   // registration.
                                                   RJTextProperty text = object->getTextProperty();
                                                   yxObtainTextAttributeFromJson_17_0_0000(value, key, text, nullptr);
                                                   object->setTextProperty(text);
                                                   // The result is true even when the value had the
                                                   // wrong kind and the property was stored back
                                                   // unchanged.
                                                   return true;
                                               });
}

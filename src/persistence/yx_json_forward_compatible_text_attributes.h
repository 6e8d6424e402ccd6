#pragma once

// The text attributes ("FontName", "FontSize", "FontColor" as a plain colour, "FontIsBold",
// "FontIsItalic") that several kinds save from and load into their text property.
// Private to the persistence layer.

#include <libyx/yx_export.h>

#include <initializer_list>

#include <rj/rj_font.h>

class BKPropertyHandlerCollection;
class IBHJsonDoubleConverter;
class IBLJsonValue;
class YXDiagramObject;

/// Writes one attribute of the text property under its key; another key is a broken invariant.
YX_EXPORT void yxAddTextAttributeToJson_17_0_0000(IBLJsonValue* value, const char* key, const RJTextProperty& text,
                                        IBHJsonDoubleConverter* converter);
/// Replaces one attribute of text by the stored value; a value of another JSON kind changes nothing.
YX_EXPORT void yxObtainTextAttributeFromJson_17_0_0000(const IBLJsonValue* value, const char* key, RJTextProperty& text,
                                             IBHJsonDoubleConverter* converter);

/// One writer per key, each writing that attribute of the object's text property.
YX_EXPORT void yxAddTextAttributeSaveHandlers(BKPropertyHandlerCollection* collection, YXDiagramObject* object,
                                    std::initializer_list<const char*> keys, IBHJsonDoubleConverter* converter);
/// One reader per key: copies the object's text property, replaces the attribute, stores the copy back.
YX_EXPORT void yxAddTextAttributeLoadHandlers(BKPropertyHandlerCollection* collection, YXDiagramObject* object,
                                    std::initializer_list<const char*> keys, IBHJsonDoubleConverter* converter);

/*
 * Writes a note's text, font attributes and fill colour as named JSON members and reads them back
 * under the same names. Both collection builders take the font names from one shared list and
 * register lambdas that the caller runs later on the captured note. On load these change the note
 * in place, whether it existed before or came from createObject.
 */
#include <libyx/persistence/yx_diagram_note_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_string.h>

#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_text_attributes.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/shapes/yx_diagram_note.h>

// The note is kept under its own type besides the pointer passed to the base, because the writers
// call its text and colour getters.
YXDiagramNoteJsonForwardCompatibleSaveHandler::YXDiagramNoteJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramNote* object)
    : YXLeafObjectJsonForwardCompatibleSaveHandler(workspace, context, object), m_note(object)
{
}

const std::string& YXDiagramNoteJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainNoteJsonSchema();
}

std::vector<std::string> YXDiagramNoteJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

const std::string& YXDiagramNoteJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainNoteJsonSchema();
}

std::vector<std::string> YXDiagramNoteJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainSharedReusableJsonSchemas();
}

// The new note has its default values until the readers run, and belongs to the caller.
IBKJsonForwardCompatible* YXDiagramNoteJsonForwardCompatibleLoadHandler::createObject()
{
    return static_cast<BKJsonForwardCompatible*>(new YXDiagramNote());
}

namespace
{
// The note's text colour is a plain colour: it carries no theme mark.
constexpr std::initializer_list<const char*> kTextAttributes = {"FontSize", "FontName", "FontColor", "FontIsBold",
                                                                "FontIsItalic"};
} // namespace

// Checks the version first and then returns an empty collection if there is no note, so the caller
// does not get null in that case.
BKPropertyHandlerCollection*
YXDiagramNoteJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagramNote* note = m_note;
    if (!note)
        return collection;
    IBHJsonDoubleConverter* converter = m_converter;
    collection->addSavePropertyHandler("Text", [note](IBLJsonValue* value) { value->setString(note->getText()); });
    // Registers the font members between "Text" and "Color", the same place they have on the load
    // side.
    yxAddTextAttributeSaveHandlers(collection, note, kTextAttributes, converter);
    collection->addSavePropertyHandler("Color", [note, converter](IBLJsonValue* value)
                                       { addRJColorToJson_17_0_0000(value, note->getColor(), converter); });
    return collection;
}

BKPropertyHandlerCollection* YXDiagramNoteJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, "17.0.0000"));
    // Null for an object of another class; the assertion comes before the readers capture the
    // pointer.
    auto* note = dynamic_cast<YXDiagramNote*>(object);
    bhAssert(note);
    IBHJsonDoubleConverter* converter = m_converter;
    auto* collection = new BKPropertyHandlerCollection;
    collection->addLoadPropertyHandler("Text",
                                       [note](IBLJsonValue* value)
                                       {
                                           // The text is handed on as it was read, an empty string
                                           // included.
                                           note->assignText(value->asString());
                                           return true;
                                       });
    // Uses the list the save side uses, so bold and italic come back here, which a layer's title
    // does not store.
    yxAddTextAttributeLoadHandlers(collection, note, kTextAttributes, converter);
    // Through setColor: the note derives its lighter and darker shades from the fill.
    collection->addLoadPropertyHandler("Color",
                                       [note, converter](IBLJsonValue* value)
                                       {
                                           note->setColor(obtainRJColorFromJson_17_0_0000(value, converter));
                                           return true;
                                       });
    // The caller receives the collection and has to run it while the note still exists.
    return collection;
}

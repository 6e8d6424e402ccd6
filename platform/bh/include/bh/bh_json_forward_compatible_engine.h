#pragma once

#include "bh/bh_json_forward_compatible_handler.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The forward-compatible JSON engine: saves objects through their save handlers into one document and
/// loads them back through their load handlers, keeping what a version does not understand so that it is
/// written back unchanged.
///
/// Document: a JSON object
///     {"Format": "BHJsonForwardCompatible", "FormatVersion": 1, "Roots": [record...], "Resources": {...}}
/// "Resources" maps a plain file name (no folder, no separator, not "." or "..") to the file's bytes in
/// base64. A record is
///     {"TypeID": id, "UUID": uuid, "Meta": {...}, "<version>": {...} per version block, "Children": [...]}
/// with the blocks in the order of the handler's schema. "Meta" holds the schema's meta keys: "_META_",
/// "_VERSION_" (the oldest version a reader must know), "ObjectVersion" (the newest block written), the
/// handler's three meta texts, "ResourceUUIDs" (the resource names the object contributed) and
/// "ChildObjectUUIDs" (the children's UUIDs in order).
///
/// Properties are the keys of the schema's version blocks; the engine asks a handler for a collection
/// only for versions its schema lists. On load a stored value whose JSON kind differs from the schema's
/// example reaches no reader ("" string, 0 integer, 0.0 or "_REUSE_TEMPLATE_Double" number, true boolean,
/// an array, an object or "_REUSE_TEMPLATE_<name>" object); it is kept like an unknown key.
///
/// Forward compatibility. On load an object keeps, in its forward-compatible data: keys its handler's
/// blocks do not list, blocks of versions its schema does not list, meta versions newer than its own, and
/// the records of children whose kind has no handler (createChildObjectLoadHandler null). Its state is set
/// before its own onDone (so before its parent's): Incompatible when the record's "_VERSION_" is newer than
/// every version the handler knows, else PartiallyCompatible when something was kept, else Compatible. On
/// save the kept keys are written into their blocks where the handler wrote nothing under that key, kept
/// blocks after the known ones, and kept child records after the handler's children. A loaded child record
/// without a handler stays in its parent's data (under "Children") until a handler moves it with
/// bhJsonForwardCompatibleDistributeKeptRecords to an object of its own: such an object, given as a child
/// pair, is written as that record, unchanged, without asking for a handler.
///
/// Refusals. A save is refused (false, nothing returned) when a handler is missing or has no object, or
/// when an object's UUID is empty or occurs twice in the document. A load is refused (false, with a
/// message) for text that is not JSON or nests deeper than 512 levels, another format or a newer format
/// version, "Roots" that is not an array, a record that is not an object or lacks a "TypeID" or "UUID"
/// string, a repeated UUID, "Children" that is not an array, a "Resources" value that is no base64 text,
/// a root kind the caller cannot map to a handler type or that the factory has no handler for. These are
/// all found before any handler is asked, so a refused load changes nothing. A handler that makes no object
/// also ends the load; then every object the load made is deleted.
///
/// The engine does not ask isObjectModified (every save writes the whole document) nor
/// obtainAllChildHandlers (documents carry no schemas).
///
/// Resources. On save the resource-file callbacks give name -> path; each readable file is embedded under
/// its name (names that are not plain file names are left out). On load the callbacks give name -> path
/// again, after the whole load succeeded the embedded bytes of each name are written to its path when no
/// file is there; an existing file is never overwritten.
namespace BH
{
namespace JsonForwardCompatible
{
/// The "Format" text and the "FormatVersion" number the engine writes and accepts.
constexpr const char* kDocumentFormat = "BHJsonForwardCompatible";
constexpr int kDocumentFormatVersion = 1;

/// One root to save: the factory's handler type and the object.
struct SaveRoot
{
    int handlerType = 0;
    IBKJsonForwardCompatible* object = nullptr;
};

/// One loaded root, in document order.
struct LoadedRoot
{
    std::string typeID;
    int handlerType = 0;
    IBKJsonForwardCompatible* object = nullptr;
    /// True when the engine made the object (createObject): the caller owns it. False for an existing
    /// object the handler loaded into.
    bool created = false;
};

/// Saves the roots, in order, into one document. userData is handed to handlers through the context.
/// On success text is the compact JSON text; on failure text is unchanged and errorMessage (when given)
/// says why.
bool saveDocument(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, const std::vector<SaveRoot>& roots,
                  std::string& text, std::string* errorMessage = nullptr, void* userData = nullptr);

/// Loads every root of the document. handlerTypeOf maps a root's "TypeID" to the factory's handler type
/// (0: unknown kind). The factory is asked for root handlers without an object (null), so a handler loads
/// into its own existing object or makes one. On failure roots is left empty. isTakenOutside, when set,
/// is asked of every record's UUID (and whether the record stands in "Roots") before anything loads: a
/// UUID it answers true for is refused as one occurring twice, since the record would go out again beside
/// the object outside the document that holds it.
bool loadDocument(IBPJsonForwardCompatibleSaveLoadHandlerFactory* factory, std::string_view text,
                  const std::function<int(const std::string&)>& handlerTypeOf, std::vector<LoadedRoot>& roots,
                  std::string* errorMessage = nullptr, void* userData = nullptr,
                  const std::function<bool(std::string_view uuid, bool root)>& isTakenOutside = {});

/// The userData of the run the context belongs to (null for a null context).
void* obtainContextUserData(const STJsonForwardCompatibleContext* context);
/// True while the context's run is a load (false for a save or a null context).
bool isLoadContext(const STJsonForwardCompatibleContext* context);
/// True while the context's run is a load and the document holds a record of that UUID, at any depth:
/// records of kinds without a handler, and their children, included (false for a save or a null context).
/// An object given a UUID anew during the load must take none of these: a kept record goes out under its
/// own UUIDs on the next save.
bool isUUIDOfLoadedDocument(const STJsonForwardCompatibleContext* context, std::string_view uuid);
} // namespace JsonForwardCompatible
} // namespace BH

/// Hands each record parent keeps for a child of unknown kind to the object targetOf names for its UUID,
/// so that the object, saved as a child pair, is written as that record; records targetOf names no object
/// for (null) are dropped. Returns how many records moved. Meant for a container's onDone, with the
/// placeholders that stand for the unknown objects.
size_t bhJsonForwardCompatibleDistributeKeptRecords(
    IBKJsonForwardCompatible* parent,
    const std::function<IBKJsonForwardCompatible*(const std::string&)>& targetOf);
/// The "TypeID" of the record the object is written as ("" when it holds none).
std::string bhJsonForwardCompatibleKeptRecordTypeID(const IBKJsonForwardCompatible* object);
/// True when the name can be used as a file name inside one folder: not empty, not "." or "..", and
/// without '/', '\\' or NUL.
bool bhIsPlainFileName(std::string_view name);

/*
 * Converts a diagram to and from its record: two versioned settings blocks, plus its top-level
 * objects, which appear both as an ordered reference list and as child records. On saving,
 * m_savedObjects serves both the reference writer and the child list. On loading, the
 * "DiagramObjects" reader fills m_references, child handlers are created by type, and onDone
 * finally joins references and children, places the objects and computes the diagram's rectangle.
 * UUID clashes are dealt with in onDone, before and during that placing.
 */
#include <libyx/persistence/yx_diagram_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_engine.h>
#include <bh/bh_string.h>
#include <libyx/iyx_workspace_delegate.h>

#include <libyx/canvas/yx_canvas_enum_names.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/geometry/yx_number_bounds.h>
#include <libyx/persistence/yx_json_forward_compatible_container.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>

#include <algorithm>

namespace
{
// The save and load collections both branch on these two strings. A key has to sit under the same
// version on both sides, or the block that holds it will be read without a reader for it.
constexpr const char* kVersion0 = "17.0.0000";
constexpr const char* kVersion1 = "17.0.0001";

// A diagram's own kinds of children; shapes and model boxes are accepted by their prefixes.
constexpr std::initializer_list<const char*> kAcceptedChildTypeIDs = {
    "YXDiagramLabel", "YXDiagramNote", "YXDiagramImage", "YXDiagramLayer", "YXDiagramGroup"};
} // namespace

YXDiagramJsonForwardCompatibleSaveHandler::YXDiagramJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagram* diagram)
    : m_workspace(workspace), m_context(context), m_diagram(diagram)
{
}

STJsonForwardCompatibleObjectMeta YXDiagramJsonForwardCompatibleSaveHandler::obtainObjectMeta()
{
    // A missing diagram still yields a valid meta, with an empty name and the same two type
    // strings.
    return {m_diagram ? m_diagram->getName() : std::string(), "YXDiagram", "YXDiagram"};
}

IBKJsonForwardCompatible* YXDiagramJsonForwardCompatibleSaveHandler::obtainObject()
{
    // Goes through the BKJsonForwardCompatible base to reach the interface. The result is null
    // without a diagram, and isObjectModified passes that null on to yxIsObjectModified.
    return m_diagram ? static_cast<BKJsonForwardCompatible*>(m_diagram) : nullptr;
}

const std::string& YXDiagramJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainDiagramJsonSchema();
}

std::vector<std::string> YXDiagramJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

BKPropertyHandlerCollection*
YXDiagramJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    auto* collection = new BKPropertyHandlerCollection;
    YXDiagram* diagram = m_diagram;
    // The setting is null exactly when there was no diagram to ask, and the return that follows
    // comes before any writer captures it. That return also precedes the version test, so without
    // a diagram any version gives an empty collection.
    YXDiagramSetting* setting = diagram ? diagram->obtainDiagramSetting() : nullptr;
    if (!diagram)
        return collection;
    // The writers hold raw pointers to the diagram and its setting and read the values when they
    // run. Both have to stay alive until the collection is no longer used.
    if (bhEqualStringsCS(version, kVersion0))
    {
        collection->addSavePropertyHandler("Notation",
                                           [setting](IBLJsonValue* value)
                                           {
                                               yxAddEnumToJson_17_0_0000(value, setting->m_notation,
                                                                         YXDiagramNotation::Default,
                                                                         YXDiagramNotation::Classic);
                                           });
        collection->addSavePropertyHandler("PaperType",
                                           [diagram](IBLJsonValue* value)
                                           {
                                               yxAddEnumToJson_17_0_0000(value, diagram->getPaperType(),
                                                                         YXDiagramPaperType::A5_Landscape,
                                                                         YXDiagramPaperType::Custom);
                                           });
        collection->addSavePropertyHandler("PaperSize", [diagram](IBLJsonValue* value)
                                           { addRJSizeToJson_17_0_0000(value, diagram->getPaperSize()); });
        collection->addSavePropertyHandler("PagesSize", [diagram](IBLJsonValue* value)
                                           { addRJSizeToJson_17_0_0000(value, diagram->getPagesSize()); });
        collection->addSavePropertyHandler("BlackAndWhite", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_isBlackWhite); });
        collection->addSavePropertyHandler("ShowDatabaseObjectComments", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_showDatabaseObjectComments); });
        collection->addSavePropertyHandler("ShowTableFieldComments", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_showTableFieldComments); });
        collection->addSavePropertyHandler("ShowDatabaseName", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_showDatabaseName); });
        collection->addSavePropertyHandler("DatabaseObjectFontName", [setting](IBLJsonValue* value)
                                           { value->setString(setting->m_databaseObjectFontName); });
        collection->addSavePropertyHandler("DatabaseObjectFontSize", [setting](IBLJsonValue* value)
                                           { value->setInt(setting->m_databaseObjectFontSize); });
        // This writer captures the handler itself, since it needs m_savedObjects and the member
        // function. The object list is gathered when the writer runs, not when the collection is
        // built. It passes the unfiltered list along with the workspace and context, whereas
        // obtainChildObjectPairs supplies a filtered one.
        collection->addSavePropertyHandler(
            "DiagramObjects", [this](IBLJsonValue* value)
            { m_savedObjects.writeReferences(value, obtainDiagramObjects(), m_workspace, m_context); });
    }
    else if (bhEqualStringsCS(version, kVersion1))
    {
        collection->addSavePropertyHandler("ShowTableFieldNotNull", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_showTableFieldNotNull); });
        collection->addSavePropertyHandler("ShowTableSubfields", [setting](IBLJsonValue* value)
                                           { value->setBool(setting->m_showTableSubfields); });
    }
    else
        bhAssert(false);
    return collection;
}

std::vector<YXDiagramObject*> YXDiagramJsonForwardCompatibleSaveHandler::obtainDiagramObjects()
{
    std::vector<YXDiagramObject*> objects;
    if (!m_diagram)
        return objects;
    // Row 0 is the top-most object: walking the rows backwards lists the bottom-most first.
    const int count = m_diagram->obtainObjectListCount(nullptr, false);
    // A negative count is raised to 0 before the cast, because -1 as size_t would be a gigantic
    // reservation. The loop below then does not run either, and the result is empty.
    objects.reserve(static_cast<size_t>(std::max(count, 0)));
    // With three rows, the indexes visited are 2, 1, 0, so the object in row 0 ends up last in the
    // vector. The null parent asks for the diagram's own list.
    for (int index = count - 1; index >= 0; --index)
        objects.push_back(m_diagram->obtainObjectListObject(nullptr, index, false));
    return objects;
}

std::vector<YXDiagramObject*> YXDiagramJsonForwardCompatibleSaveHandler::obtainDiagramObjectsToSave()
{
    std::vector<YXDiagramObject*> objects;
    // Filtering keeps the order of obtainDiagramObjects. If the rows from the top are A, B, C and
    // B is refused, the result is C, A.
    for (YXDiagramObject* object : obtainDiagramObjects())
        if (yxShouldSaveDiagramObject(m_workspace, m_context, object))
            objects.push_back(object);
    return objects;
}

std::vector<BHJsonForwardCompatibleChildPair>
YXDiagramJsonForwardCompatibleSaveHandler::obtainChildObjectPairs()
{
    // The filtered list is passed as a callback, so it is built only if m_savedObjects asks for
    // it. The same m_savedObjects was given to the "DiagramObjects" writer, which ties the child
    // records to the references.
    return m_savedObjects.takeChildPairs([this]() { return obtainDiagramObjectsToSave(); });
}

IBPJsonForwardCompatibleSaveHandler* YXDiagramJsonForwardCompatibleSaveHandler::createChildObjectSaveHandler(
    BHJsonForwardCompatibleChildPair child)
{
    return yxCreateChildObjectSaveHandler(m_workspace, m_context, child);
}

std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*>
YXDiagramJsonForwardCompatibleSaveHandler::obtainAllChildHandlers()
{
    // Lists the five kinds of kAcceptedChildTypeIDs plus one shape type and one model type. A kind
    // added to that constant has to be added here by hand, as the two lists are separate.
    return yxObtainChildSaveHandlers(m_workspace, m_context,
                                     {"YXDiagramLabel", "YXDiagramNote", "YXDiagramImage", "YXDiagramLayer",
                                      "YXDiagramGroup", "YXDiagramShape_Line", "YXDiagramModelObject_Table"});
}

bool YXDiagramJsonForwardCompatibleSaveHandler::isObjectModified()
{
    return yxIsObjectModified(m_workspace, obtainObject());
}

// A null object means the diagram comes from createObject; onDone tests m_object again to tell a
// diagram made by this load from one supplied by the caller.
YXDiagramJsonForwardCompatibleLoadHandler::YXDiagramJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
    : m_workspace(workspace), m_context(context), m_object(object)
{
}

const std::string& YXDiagramJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainDiagramJsonSchema();
}

std::vector<std::string> YXDiagramJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainDiagramReusableJsonSchemas();
}

IBKJsonForwardCompatible* YXDiagramJsonForwardCompatibleLoadHandler::createObject()
{
    // The new diagram is built with the workspace so that getWorkspace has something to return in
    // onDone, but nothing here adds it to that workspace's own list.
    return static_cast<BKJsonForwardCompatible*>(new YXDiagram(m_workspace));
}

void YXDiagramJsonForwardCompatibleLoadHandler::loadObjectName(IBKJsonForwardCompatible* object,
                                                               std::string_view name)
{
    // An object that is not a YXDiagram is passed over silently; onDone is where a wrong type is
    // asserted.
    if (auto* diagram = dynamic_cast<YXDiagram*>(object))
        diagram->setName(std::string(name));
}

BKPropertyHandlerCollection* YXDiagramJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    auto* collection = new BKPropertyHandlerCollection;
    auto* diagram = dynamic_cast<YXDiagram*>(object);
    // An object of another type gives an empty collection before the version is looked at, so no
    // reader is created with a null diagram.
    if (!diagram)
        return collection;
    YXDiagramSetting* setting = diagram->obtainDiagramSetting();
    // The inner lambda captures a reference parameter by reference, which binds it to the
    // setting's field itself and not to the parameter. The reader therefore stays valid after
    // addBool returns, for as long as the setting lives. The collection pointer is copied.
    auto addBool = [collection](const char* key, bool& field)
    {
        collection->addLoadPropertyHandler(key,
                                           [&field](IBLJsonValue* value)
                                           {
                                               field = value->asBool();
                                               return true;
                                           });
    };
    if (bhEqualStringsCS(version, kVersion0))
    {
        collection->addLoadPropertyHandler("Notation",
                                           [setting](IBLJsonValue* value)
                                           {
                                               yxObtainEnumFromJson_17_0_0000(value, setting->m_notation);
                                               return true;
                                           });
        collection->addLoadPropertyHandler("PaperType",
                                           [diagram](IBLJsonValue* value)
                                           {
                                               // Starts from the diagram's present paper type, so
                                               // if the helper leaves the variable untouched, the
                                               // setter merely stores the same type again.
                                               YXDiagramPaperType type = diagram->getPaperType();
                                               yxObtainEnumFromJson_17_0_0000(value, type);
                                               diagram->setPaperType(type);
                                               return true;
                                           });
        collection->addLoadPropertyHandler("PaperSize",
                                           [diagram](IBLJsonValue* value)
                                           {
                                               RJSize size = obtainRJSizeFromJson_17_0_0000(value);
                                               // Width and height are clamped independently: a side
                                               // out of range is corrected without altering the
                                               // other one.
                                               diagram->setPaperSize(
                                                   RJSize(yx_page_limits::clampPaperSide(size.width),
                                                          yx_page_limits::clampPaperSide(size.height)));
                                               return true;
                                           });
        collection->addLoadPropertyHandler("PagesSize",
                                           [diagram](IBLJsonValue* value)
                                           {
                                               RJSize pages = obtainRJSizeFromJson_17_0_0000(value);
                                               // Page counts travel as a size, with width as the
                                               // pages across and height as the pages down, and
                                               // have their own clamp, distinct from the one for
                                               // paper sides.
                                               diagram->setPagesSize(
                                                   RJSize(yx_page_limits::clampPages(pages.width),
                                                          yx_page_limits::clampPages(pages.height)));
                                               return true;
                                           });
        addBool("BlackAndWhite", setting->m_isBlackWhite);
        addBool("ShowDatabaseObjectComments", setting->m_showDatabaseObjectComments);
        addBool("ShowTableFieldComments", setting->m_showTableFieldComments);
        addBool("ShowDatabaseName", setting->m_showDatabaseName);
        collection->addLoadPropertyHandler("DatabaseObjectFontName",
                                           [setting](IBLJsonValue* value)
                                           {
                                               setting->m_databaseObjectFontName = value->asString();
                                               return true;
                                           });
        // A value that is not an integer leaves the present size alone and still reports success,
        // so it does not fail the load. A nonzero integer goes through yx_bounds::fontSize, while
        // 0 bypasses it and is stored as 0.
        collection->addLoadPropertyHandler("DatabaseObjectFontSize",
                                           [setting](IBLJsonValue* value)
                                           {
                                               // 0 is what an older file without a size leaves.
                                               if (value->isInt64())
                                                   setting->m_databaseObjectFontSize =
                                                       value->asInt64() == 0
                                                           ? 0
                                                           : yx_bounds::fontSize(value->asInt64());
                                               return true;
                                           });
        // Merely collects the references, as the children they name are resolved later in onDone.
        // Unlike the other readers here, which return true whatever they find, this one passes on
        // the result of readReferences.
        collection->addLoadPropertyHandler("DiagramObjects", [this](IBLJsonValue* value)
                                           { return m_references.readReferences(value); });
    }
    else if (bhEqualStringsCS(version, kVersion1))
    {
        addBool("ShowTableFieldNotNull", setting->m_showTableFieldNotNull);
        addBool("ShowTableSubfields", setting->m_showTableSubfields);
    }
    else
        bhAssert(false);
    return collection;
}

IBPJsonForwardCompatibleLoadHandler*
YXDiagramJsonForwardCompatibleLoadHandler::createChildObjectLoadHandler(const std::string& typeID)
{
    // Uses the same accepted list as the resolve call in onDone. The two have to agree, or a child
    // could be loaded and then not be accepted when its reference is resolved.
    return yxCreateChildObjectLoadHandler(m_workspace, m_context, typeID, kAcceptedChildTypeIDs);
}

void YXDiagramJsonForwardCompatibleLoadHandler::giveNewUUIDIfTakenInWorkspace(YXWorkspace* workspace,
                                                                              YXDiagram* diagram)
{
    // A damaged document's diagram record may carry the UUID of the workspace it loads into: kept, the next
    // save of the two would be refused for a UUID occurring twice. (A diagram of a document loaded again
    // beside its first copy keeps its UUID, as its objects keep theirs: the host frees one of the two.)
    const std::string& taken = workspace->getObjectUUID();
    // The usual case leaves at once: a diagram whose UUID differs from the workspace's keeps it,
    // even if something else uses the same one.
    if (diagram->getObjectUUID() != taken)
        return;
    // The predicate marks candidates to refuse: the workspace's own UUID and any belonging to the
    // loaded document. Testing the first alone could pick a UUID that another record of the
    // document already carries.
    diagram->setObjectUUID(workspace->obtainNewUUID(
        [this, &taken](const std::string& uuid)
        { return uuid == taken || BH::JsonForwardCompatible::isUUIDOfLoadedDocument(m_context, uuid); }));
}

void YXDiagramJsonForwardCompatibleLoadHandler::onDone(IBKJsonForwardCompatible* object,
                                                       const BHJsonForwardCompatibleChildren& children)
{
    auto* diagram = dynamic_cast<YXDiagram*>(object);
    bhAssert(diagram);
    // An object whose UUID is taken is given another as it is placed: it must be new to the whole
    // document, since a record kept for a kind without a handler (children included) or an object of
    // another diagram goes out under its own on the next save, and the save refuses a UUID twice.
    YXWorkspace* workspace = diagram->getWorkspace();
    // Runs for a diagram made by this load; one supplied by the caller keeps its UUID even when it
    // equals the workspace's.
    if (workspace && !m_object)
        giveNewUUIDIfTakenInWorkspace(workspace, diagram);
    // The reservation has to be in place before resolve, because new UUIDs are handed out while
    // objects are being placed. The lambda copies the context pointer, so it does not depend on
    // this handler.
    if (workspace)
        workspace->setReservedUUIDs(
            [context = m_context](const std::string& uuid)
            { return BH::JsonForwardCompatible::isUUIDOfLoadedDocument(context, uuid); });
    // Each object placed joins the diagram's UUID index: room for the top-level ones at once (their
    // members are not counted, which would touch every object once more).
    diagram->reserveLoadedObjects(children.size());
    // Each object that resolve places reaches the diagram through this callback.
    m_references.resolve(object, children, kAcceptedChildTypeIDs,
                         [diagram](YXDiagramObject* placed) { diagram->loadDiagramObject(placed); });
    // Removes the predicate, which holds a raw context pointer and is meant for this load alone.
    // An early return added between the two calls would leave it installed in the workspace.
    if (workspace)
        workspace->setReservedUUIDs({});
    // Done last and once, since paper size and page count come from separate readers and the
    // rectangle depends on both.
    diagram->setRectByPaperAndPages();
}

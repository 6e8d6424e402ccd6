/*
 * Builds the property tables through which the workspace's default paper and picture names are
 * written to and read from forward-compatible JSON. On a save, the names are gathered from the
 * workspace's objects, filtered, and used both for the "ImageFileNames" array and for the map of
 * resource files. On a load, the array fills a set in the load handler, and the resource callback
 * turns that set into the same kind of map. The callbacks capture raw pointers to their handler or
 * workspace, so both must outlive the collection's use.
 */
#include <libyx/persistence/yx_workspace_json_forward_compatible_save_load_handler.h>

#include <bh/bh_assert.h>
#include <bh/bh_json.h>
#include <bh/bh_json_forward_compatible_engine.h>
#include <bh/bh_string.h>
#include <libyx/iyx_workspace_delegate.h>

#include <libyx/canvas/yx_canvas_enum_names.h>
#include <libyx/canvas/yx_diagram_page_limits.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_json_forward_compatible_container.h>
#include <libyx/persistence/yx_json_forward_compatible_schema.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>

namespace
{
// Both collection builders assert this exact version, compared with case. The value readers and
// writers they call carry the same version in their names.
constexpr const char* kVersion0 = "17.0.0000";

// The picture files' map: the folder answered by the delegate followed directly by the name (the folder
// ends with its separator).
std::unordered_map<std::string, std::string> mapToFolder(const std::set<std::string>& names,
                                                         IYXWorkspaceDelegate* delegate)
{
    std::unordered_map<std::string, std::string> files;
    files.max_load_factor(1.0f);
    // Without a delegate there is no folder to prefix, so the map stays empty even when there are
    // names.
    if (!delegate)
        return files;
    const std::string folder = delegate->obtainImageFolder();
    // The key stays the bare name, as it stands in "ImageFileNames", and only the value gets the
    // folder: with folder "pics/" the name "a.png" gives "a.png" -> "pics/a.png".
    for (const std::string& name : names)
        files.emplace(name, folder + name);
    return files;
}
} // namespace

YXWorkspaceJsonForwardCompatibleSaveHandler::YXWorkspaceJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context)
    : m_workspace(workspace), m_context(context)
{
}

STJsonForwardCompatibleObjectMeta YXWorkspaceJsonForwardCompatibleSaveHandler::obtainObjectMeta()
{
    return {"YXWorkspace", "YXWorkspace", "YXWorkspace"};
}

IBKJsonForwardCompatible* YXWorkspaceJsonForwardCompatibleSaveHandler::obtainObject()
{
    return m_workspace ? static_cast<BKJsonForwardCompatible*>(m_workspace) : nullptr;
}

const std::string& YXWorkspaceJsonForwardCompatibleSaveHandler::obtainJsonSchema()
{
    return yxObtainWorkspaceJsonSchema();
}

std::vector<std::string> YXWorkspaceJsonForwardCompatibleSaveHandler::obtainReusableJsonSchemas()
{
    return yxObtainWorkspaceReusableJsonSchemas();
}

// The workspace collects the names and asks the lambda which objects count. The delegate decides
// with this run's context, so two runs may give different sets; without a delegate every object is
// accepted. A null workspace gives an empty set.
std::set<std::string> YXWorkspaceJsonForwardCompatibleSaveHandler::obtainImageFileNames()
{
    std::set<std::string> names;
    if (!m_workspace)
        return names;
    IYXWorkspaceDelegate* delegate = m_workspace->getWorkspaceDelegate();
    STJsonForwardCompatibleContext* context = m_context;
    m_workspace->obtainUsingImageFileNames(
        names, [delegate, context](IBKJsonForwardCompatible* object)
        { return !delegate || delegate->shouldSaveObject(context, object); });
    // Filtered here, before either user sees the set, so that the written array and the resource
    // map cannot disagree about a name.
    std::erase_if(names, [](const std::string& name) { return !bhIsPlainFileName(name); });
    return names;
}

// Filled by whichever callback asks first and reused by the other. The reference points into the
// optional, so it holds only until the next collection is requested, which resets it.
const std::set<std::string>& YXWorkspaceJsonForwardCompatibleSaveHandler::obtainBlockImageFileNames()
{
    // The names take a walk over every object of every diagram.
    if (!m_blockImageFileNames)
        m_blockImageFileNames = obtainImageFileNames();
    return *m_blockImageFileNames;
}

BKPropertyHandlerCollection*
YXWorkspaceJsonForwardCompatibleSaveHandler::obtainSavePropertyHandlerCollection(const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, kVersion0));
    auto* collection = new BKPropertyHandlerCollection;
    // A handler asked for another collection must walk the objects again: names kept from an
    // earlier one could miss pictures added since. The reset comes before the null check, so it
    // happens in every case.
    m_blockImageFileNames.reset();
    YXWorkspace* workspace = m_workspace;
    if (!workspace)
        return collection;
    collection->addSavePropertyHandler("DiagramDefaultPaperType",
                                       [workspace](IBLJsonValue* value)
                                       {
                                           yxAddEnumToJson_17_0_0000(value, workspace->getDefaultPaperType(),
                                                                     YXDiagramPaperType::A5_Landscape,
                                                                     YXDiagramPaperType::Custom);
                                       });
    collection->addSavePropertyHandler("DiagramDefaultPaperSize",
                                       [workspace](IBLJsonValue* value) {
                                           addRJSizeToJson_17_0_0000(value, workspace->getDefaultPaperSize());
                                       });
    collection->addSavePropertyHandler("ImageFileNames",
                                       [this](IBLJsonValue* value)
                                       {
                                           value->setArray();
                                           for (const std::string& name : obtainBlockImageFileNames())
                                               value->appendElement()->setString(name);
                                       });
    // Evaluated when the callback runs, not when the collection is built, so the folder is the one
    // the delegate gives at that moment.
    collection->setResourceFilesCallback(
        [this, workspace]
        { return mapToFolder(obtainBlockImageFileNames(), workspace->getWorkspaceDelegate()); });
    return collection;
}

bool YXWorkspaceJsonForwardCompatibleSaveHandler::isObjectModified()
{
    return yxIsObjectModified(m_workspace, obtainObject());
}

YXWorkspaceJsonForwardCompatibleLoadHandler::YXWorkspaceJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
    : m_workspace(workspace), m_context(context), m_object(object)
{
}

// The save handler returns this same schema. A property that is renamed or added has to change in
// the schema and in both property tables together.
const std::string& YXWorkspaceJsonForwardCompatibleLoadHandler::obtainJsonSchema()
{
    return yxObtainWorkspaceJsonSchema();
}

std::vector<std::string> YXWorkspaceJsonForwardCompatibleLoadHandler::obtainReusableJsonSchemas()
{
    return yxObtainWorkspaceReusableJsonSchemas();
}

// The object given to the constructor wins over the handler's own workspace; null comes back only
// when both are missing.
IBKJsonForwardCompatible* YXWorkspaceJsonForwardCompatibleLoadHandler::obtainExistingObject()
{
    if (m_object)
        return m_object;
    return m_workspace ? static_cast<BKJsonForwardCompatible*>(m_workspace) : nullptr;
}

IBKJsonForwardCompatible* YXWorkspaceJsonForwardCompatibleLoadHandler::createObject()
{
    // Loading fills the object from obtainExistingObject, so control should not get here; where
    // the assertion does not stop the program, the answer is null.
    bhAssert(false);
    return nullptr;
}

BKPropertyHandlerCollection* YXWorkspaceJsonForwardCompatibleLoadHandler::obtainLoadPropertyHandlerCollection(
    IBKJsonForwardCompatible* object, const std::string& version)
{
    bhAssert(bhEqualStringsCS(version, kVersion0));
    auto* collection = new BKPropertyHandlerCollection;
    // An object that is null or no workspace gets an empty collection: no setting is read and no
    // resource callback is set.
    auto* target = dynamic_cast<YXWorkspace*>(object);
    if (!target)
        return collection;
    collection->addLoadPropertyHandler("DiagramDefaultPaperType",
                                       [target](IBLJsonValue* value)
                                       {
                                           // Set before the read because this value remains when
                                           // the name is not recognised. The setter runs either
                                           // way, so the workspace's previous paper type is
                                           // replaced even then.
                                           YXDiagramPaperType type = YXDiagramPaperType::Custom;
                                           yxObtainEnumFromJson_17_0_0000(value, type);
                                           target->setDefaultPaperType(type);
                                           return true;
                                       });
    collection->addLoadPropertyHandler("DiagramDefaultPaperSize",
                                       [target](IBLJsonValue* value)
                                       {
                                           RJSize size = obtainRJSizeFromJson_17_0_0000(value);
                                           // Each side is clamped on its own, so a size with one
                                           // side out of range keeps the other side and changes
                                           // its proportions.
                                           target->setDefaultPaperSize(
                                               RJSize(yx_page_limits::clampPaperSide(size.width),
                                                      yx_page_limits::clampPaperSide(size.height)));
                                           return true;
                                       });
    collection->addLoadPropertyHandler("ImageFileNames",
                                       [this](IBLJsonValue* value)
                                       {
                                           for (size_t i = 0; i < value->getSize(); ++i)
                                           {
                                               std::string name = value->getElement(i)->asString();
                                               // Names are tested again on reading, since the text
                                               // need not come from the save handler. Those that
                                               // fail are skipped without failing the property. The
                                               // set drops repeats: "b.png", "a.png", "b.png"
                                               // leaves two names.
                                               if (bhIsPlainFileName(name))
                                                   m_imageFileNames.insert(std::move(name));
                                           }
                                           return true;
                                       });
    // Uses the names gathered by the "ImageFileNames" reader above, so that reader has to run
    // first; before it, the map would be empty.
    collection->setResourceFilesCallback(
        [this, target]
        {
            // The handler's own workspace supplies the folder only if its delegate recognises this
            // run's context. Otherwise, or without such a workspace or delegate, the delegate of
            // the workspace being filled is used, and if that is null too the map is empty.
            IYXWorkspaceDelegate* own = m_workspace ? m_workspace->getWorkspaceDelegate() : nullptr;
            IYXWorkspaceDelegate* delegate =
                own && own->isContextOfThisWorkspace(m_context) ? own : target->getWorkspaceDelegate();
            return mapToFolder(m_imageFileNames, delegate);
        });
    return collection;
}

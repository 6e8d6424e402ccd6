/*
 * Gives handlers of records without children a common start: the constructors keep the workspace,
 * context and object pointers without owning them and fetch the shared converter. On saving,
 * obtainObject turns the object into the engine's interface, and isObjectModified asks the
 * workspace about that same pointer, which may be null.
 */
#include <libyx/persistence/yx_json_forward_compatible_leaf_handler.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_forward_compatible_container.h>

YXLeafObjectJsonForwardCompatibleSaveHandler::YXLeafObjectJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramObject* object)
    : m_workspace(workspace), m_context(context), m_object(object),
      m_converter(BH::obtainSharedJsonDoubleConverter())
{
}

YXLeafObjectJsonForwardCompatibleSaveHandler::~YXLeafObjectJsonForwardCompatibleSaveHandler() = default;

STJsonForwardCompatibleObjectMeta YXLeafObjectJsonForwardCompatibleSaveHandler::obtainObjectMeta()
{
    std::string typeID = obtainTypeID();
    // Copied before the return below moves typeID away; copying from the moved string would leave
    // the display name unspecified.
    std::string displayName = typeID;
    return {m_object ? m_object->getName() : std::string(), std::move(typeID), std::move(displayName)};
}

IBKJsonForwardCompatible* YXLeafObjectJsonForwardCompatibleSaveHandler::obtainObject()
{
    return m_object ? static_cast<BKJsonForwardCompatible*>(m_object) : nullptr;
}

bool YXLeafObjectJsonForwardCompatibleSaveHandler::isObjectModified()
{
    return yxIsObjectModified(m_workspace, obtainObject());
}

YXLeafObjectJsonForwardCompatibleLoadHandler::YXLeafObjectJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object)
    : m_workspace(workspace), m_context(context), m_object(object),
      m_converter(BH::obtainSharedJsonDoubleConverter())
{
}

YXLeafObjectJsonForwardCompatibleLoadHandler::~YXLeafObjectJsonForwardCompatibleLoadHandler() = default;

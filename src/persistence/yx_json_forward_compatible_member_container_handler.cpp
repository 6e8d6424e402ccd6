/*
 * Saves a container's members as references in its own record and as child records, and on loading
 * puts the children back through those references. On saving, addReferencesToJson and
 * obtainChildObjectPairs share m_savedObjects. On loading, a handler is created by child
 * identifier, and resolveMembers places the loaded children through the function a derived kind
 * gives it.
 */
#include <libyx/persistence/yx_json_forward_compatible_member_container_handler.h>

#include <libyx/foundation/yx_diagram_object.h>

// The identifiers are copied into a vector, because the array behind an initializer list can end
// with the call. Only the pointers are copied, so the texts must outlive the handler, as string
// literals do.
YXMemberContainerJsonForwardCompatibleSaveHandler::YXMemberContainerJsonForwardCompatibleSaveHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, YXDiagramObject* container, std::string typeID,
    std::initializer_list<const char*> childTypeIDs)
    : m_workspace(workspace), m_context(context), m_container(container),
      m_converter(BH::obtainSharedJsonDoubleConverter()), m_typeID(std::move(typeID)),
      m_childTypeIDs(childTypeIDs)
{
}

YXMemberContainerJsonForwardCompatibleSaveHandler::~YXMemberContainerJsonForwardCompatibleSaveHandler() = default;

STJsonForwardCompatibleObjectMeta YXMemberContainerJsonForwardCompatibleSaveHandler::obtainObjectMeta()
{
    return {m_container ? m_container->getName() : std::string(), m_typeID, m_typeID};
}

IBKJsonForwardCompatible* YXMemberContainerJsonForwardCompatibleSaveHandler::obtainObject()
{
    return m_container ? static_cast<BKJsonForwardCompatible*>(m_container) : nullptr;
}

std::vector<YXDiagramObject*> YXMemberContainerJsonForwardCompatibleSaveHandler::obtainMembers()
{
    std::vector<YXDiagramObject*> members;
    if (m_container)
        m_container->forEachRawChildren([&members](YXDiagramObject* member) { members.push_back(member); },
                                        false);
    return members;
}

std::vector<YXDiagramObject*> YXMemberContainerJsonForwardCompatibleSaveHandler::obtainDiagramObjectsToSave()
{
    std::vector<YXDiagramObject*> objects;
    for (YXDiagramObject* member : obtainMembers())
        if (yxShouldSaveDiagramObject(m_workspace, m_context, member))
            objects.push_back(member);
    return objects;
}

void YXMemberContainerJsonForwardCompatibleSaveHandler::addReferencesToJson(IBLJsonValue* value)
{
    // Hands over the unfiltered members, not the result of obtainDiagramObjectsToSave; workspace
    // and context go along.
    m_savedObjects.writeReferences(value, obtainMembers(), m_workspace, m_context);
}

std::vector<BHJsonForwardCompatibleChildPair> YXMemberContainerJsonForwardCompatibleSaveHandler::obtainChildObjectPairs()
{
    // The filter is passed as a callback, so it runs only if m_savedObjects calls it.
    return m_savedObjects.takeChildPairs([this]() { return obtainDiagramObjectsToSave(); });
}

IBPJsonForwardCompatibleSaveHandler*
YXMemberContainerJsonForwardCompatibleSaveHandler::createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child)
{
    return yxCreateChildObjectSaveHandler(m_workspace, m_context, child);
}

std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*>
YXMemberContainerJsonForwardCompatibleSaveHandler::obtainAllChildHandlers()
{
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> handlers;
    // Each identifier is asked for alone; merge keeps the entry already there when two maps share
    // a key.
    for (const char* typeID : m_childTypeIDs)
        handlers.merge(yxObtainChildSaveHandlers(m_workspace, m_context, {typeID}));
    return handlers;
}

bool YXMemberContainerJsonForwardCompatibleSaveHandler::isObjectModified()
{
    return yxIsObjectModified(m_workspace, obtainObject());
}

// Unlike the save handler's vector, m_acceptedTypeIDs does not own its array: a braced list
// written in the constructor call would be gone before createChildObjectLoadHandler reads it.
YXMemberContainerJsonForwardCompatibleLoadHandler::YXMemberContainerJsonForwardCompatibleLoadHandler(
    YXWorkspace* workspace, STJsonForwardCompatibleContext* context, IBKJsonForwardCompatible* object,
    std::initializer_list<const char*> acceptedTypeIDs)
    : m_workspace(workspace), m_context(context), m_object(object),
      m_converter(BH::obtainSharedJsonDoubleConverter()), m_acceptedTypeIDs(acceptedTypeIDs)
{
}

YXMemberContainerJsonForwardCompatibleLoadHandler::~YXMemberContainerJsonForwardCompatibleLoadHandler() = default;

IBPJsonForwardCompatibleLoadHandler*
YXMemberContainerJsonForwardCompatibleLoadHandler::createChildObjectLoadHandler(const std::string& typeID)
{
    return yxCreateChildObjectLoadHandler(m_workspace, m_context, typeID, m_acceptedTypeIDs);
}

void YXMemberContainerJsonForwardCompatibleLoadHandler::resolveMembers(
    IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children,
    const std::function<void(YXDiagramObject*)>& place)
{
    // Uses the same identifiers as createChildObjectLoadHandler, so both steps go by one list of
    // accepted kinds.
    m_references.resolve(object, children, m_acceptedTypeIDs, place);
}

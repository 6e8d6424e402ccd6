#include <libyx/canvas/yx_object_list_addresses.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_object_list_generation.h>

#include <algorithm>

bool YXObjectListAddresses::contains(const std::vector<YXDiagramObject*>& topLevel,
                                     const YXDiagramObject* object)
{
    if (!object)
        return false;
    if (!isCurrent())
        rebuild(topLevel);
    return m_addresses.count(object) != 0;
}

bool YXObjectListAddresses::isCurrent() const
{
    return m_generation == YXObjectListGeneration::current();
}

void YXObjectListAddresses::joined(YXDiagramObject* object)
{
    if (object)
        addWithMembers(object);
    m_generation = YXObjectListGeneration::current();
}

void YXObjectListAddresses::left(YXDiagramObject* object, const std::vector<YXDiagramObject*>& topLevel)
{
    // Only a plain object that no container holds as a framework child can be dropped alone: a container
    // takes its members with it, and an object half-way through a move into a container (framework child
    // there, list entry still here) may be listed by it already. Those wait for the rebuild.
    if (!object || object->obtainObjectListChildrenCount() != 0 ||
        dynamic_cast<YXDiagramObject*>(object->getParent()) ||
        std::find(topLevel.begin(), topLevel.end(), object) != topLevel.end())
        return;
    m_addresses.erase(object);
    m_generation = YXObjectListGeneration::current();
}

void YXObjectListAddresses::rebuild(const std::vector<YXDiagramObject*>& topLevel)
{
    m_addresses.clear();
    m_addresses.reserve(topLevel.size());
    for (YXDiagramObject* object : topLevel)
        addWithMembers(object);
    m_generation = YXObjectListGeneration::current();
}

void YXObjectListAddresses::addWithMembers(YXDiagramObject* object)
{
    m_addresses.insert(object);
    object->forEachRawChildren([this](YXDiagramObject* member) { m_addresses.insert(member); }, true);
}

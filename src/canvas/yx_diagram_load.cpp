#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_cached_cast.h>
#include <libyx/shapes/yx_container_members.h>

#include <unordered_set>

void YXDiagram::loadDiagramObject(YXDiagramObject* object)
{
    if (!object)
        return;
    setupLoadedObject(object);
    addDiagramObject(object, false, true);
}

namespace
{
// Whether the container's drawn diagram objects are its members in member order, as every sound text
// leaves them: then no member is missing from the list.
bool childrenAreTheMembers(YXDiagramObject* container)
{
    const std::vector<RJObject*>& children = container->getChildren();
    size_t next = 0;
    auto skipOthers = [&children, &next]()
    {
        while (next < children.size() && !yxCachedCast<YXDiagramObject>(children[next]))
            ++next;
    };
    bool same = true;
    container->forEachRawChildren(
        [&](YXDiagramObject* member)
        {
            skipOthers();
            if (same && next < children.size() && children[next] == member)
                ++next;
            else
                same = false;
        },
        false);
    skipOthers();
    return same && next == children.size();
}

// A damaged member-wise text can carry a group's or layer's member in full as a framework child while
// its member list leaves the member out: drawn, but never set up. Such a child joins the member list at
// its drawn place, so the container's two lists agree and nothing the text carried is lost.
void adoptUnlistedMembersOf(YXDiagramObject* object)
{
    const YXDiagramObjectType type = object->getObjectType();
    if ((type == YXDiagramObjectType::Group || type == YXDiagramObjectType::Layer) &&
        !childrenAreTheMembers(object))
    {
        std::unordered_set<YXDiagramObject*> listed;
        object->forEachRawChildren([&listed](YXDiagramObject* member) { listed.insert(member); }, false);
        // Where it is drawn among the members, so that the next load reads the same two lists.
        const std::vector<RJObject*> children = object->getChildren();
        int position = 0;
        for (RJObject* child : children)
        {
            auto* member = yxCachedCast<YXDiagramObject>(child);
            if (!member)
                continue;
            if (!listed.count(member))
                object->insertObjectToChildren(member, position);
            ++position;
        }
    }
    object->forEachRawChildren(adoptUnlistedMembersOf, false);
}
} // namespace

void YXDiagram::adoptUnlistedMembers(YXDiagramObject* object)
{
    adoptUnlistedMembersOf(object);
}

void YXDiagram::reserveLoadedObjects(size_t count)
{
    m_objects->reserveUUIDs(m_objects->byUUID().size() + count);
}

void YXDiagram::setupLoadedObject(YXDiagramObject* object)
{
    adoptUnlistedMembersOf(object);
    // Every member is set up below, taking the theme then: its containers need not theme it first.
    const yx_container::OwnThemeOnly ownThemeOnly;
    setupDiagramObject(object, false);
    object->forEachRawChildren(
        [this](YXDiagramObject* descendant)
        {
            setupDiagramObject(descendant, false);
            modifyDiagramObject(descendant, true);
        },
        true);
}

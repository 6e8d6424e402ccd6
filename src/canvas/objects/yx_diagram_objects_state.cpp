/*
 * Keeps a diagram's object list together with the lookups built around it: a sorted copy, an
 * address index, and maps by UUID, model handle and name space. Changing the list marks the sorted
 * copy stale, and resort rebuilds it. insert and remove pass their change on to the address index
 * only if it was current beforehand, which is why they ask before touching the list. The pointers
 * are not owned, so dropping an entry destroys no object.
 */
#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/yx_object_list_addresses.h>
#include <libyx/canvas/yx_space_index.h>
#include <libyx/shapes/yx_container_members.h>

#include <algorithm>

YXDiagramObjectsState::YXDiagramObjectsState()
    : m_addresses(std::make_unique<YXObjectListAddresses>()), m_occupiedSpaces(std::make_unique<YXSpaceIndex>())
{
}

YXDiagramObjectsState::~YXDiagramObjectsState() = default;

void YXDiagramObjectsState::insert(YXDiagramObject* object, int index)
{
    const bool addressesInStep = m_addresses->isCurrent();
    m_isSortedStale = true;
    yx_container::insertMember(m_list, object, index);
    if (addressesInStep)
        m_addresses->joined(object);
}

int YXDiagramObjectsState::remove(YXDiagramObject* object)
{
    const bool addressesInStep = m_addresses->isCurrent();
    const int index = yx_container::removeMember(m_list, object);
    // An index of -1 means that the object was not listed, so nothing has changed and the sorted
    // copy stays valid.
    if (index != -1)
    {
        if (addressesInStep)
            m_addresses->left(object, m_list);
        m_isSortedStale = true;
    }
    return index;
}

void YXDiagramObjectsState::assign(std::vector<YXDiagramObject*> objects)
{
    m_list = std::move(objects);
    m_isSortedStale = true;
}

std::vector<YXDiagramObject*> YXDiagramObjectsState::take()
{
    std::vector<YXDiagramObject*> objects;
    // The member list is already empty when the caller starts working on the returned objects.
    objects.swap(m_list);
    return objects;
}

bool YXDiagramObjectsState::lists(const YXDiagramObject* object)
{
    return m_addresses->contains(m_list, object);
}

void YXDiagramObjectsState::resort(bool (*less)(YXDiagramObject*, YXDiagramObject*))
{
    m_isSortedStale = false;
    m_sorted = m_list;
    // Without a comparison the copy keeps list order, and objects that compare equal keep it too.
    if (less)
        std::stable_sort(m_sorted.begin(), m_sorted.end(), less);
}

void YXDiagramObjectsState::forgetSorted(YXDiagramObject* object)
{
    std::erase(m_sorted, object);
}

YXDiagramObject* YXDiagramObjectsState::findByUUID(const std::string& uuid) const
{
    auto found = m_byUUID.find(uuid);
    return found == m_byUUID.end() ? nullptr : found->second;
}

bool YXDiagramObjectsState::isUUIDTakenByOther(const std::string& uuid, const YXDiagramObject* object) const
{
    auto found = m_byUUID.find(uuid);
    return found != m_byUUID.end() && found->second != object;
}

// True means that the UUID was free or already belonged to this object. On false the other owner's
// entry is left untouched.
bool YXDiagramObjectsState::claimOwnUUID(const std::string& uuid, YXDiagramObject* object)
{
    const auto [entry, inserted] = m_byUUID.try_emplace(uuid, object);
    return inserted || entry->second == object;
}

void YXDiagramObjectsState::releaseUUIDOf(const std::string& uuid, const YXDiagramObject* object)
{
    auto entry = m_byUUID.find(uuid);
    // The entry goes only if it still belongs to this object, so a UUID held by another one
    // survives.
    if (entry != m_byUUID.end() && entry->second == object)
        m_byUUID.erase(entry);
}

void YXDiagramObjectsState::forgetUUIDsOf(const YXDiagramObject* object)
{
    // The search goes by object, not by key, and removes every UUID filed for it.
    std::erase_if(m_byUUID, [object](const auto& entry) { return entry.second == object; });
}

YXModelObject* YXDiagramObjectsState::shownFor(void* handle) const
{
    auto found = m_shown.find(handle);
    return found == m_shown.end() ? nullptr : found->second;
}

void YXDiagramObjectsState::hideIfShownBy(void* handle, const YXModelObject* object)
{
    auto found = m_shown.find(handle);
    // Another object may be the one shown for this handle, and its entry must stay.
    if (found != m_shown.end() && found->second == object)
        m_shown.erase(found);
}

// A stored space can be taken once. A second call returns false and leaves the caller's rect
// unchanged.
bool YXDiagramObjectsState::takeNameSpace(YXDiagramObject* object, RJRect& rect)
{
    auto found = m_nameSpaces.find(object);
    if (found == m_nameSpaces.end())
        return false;
    rect = found->second;
    m_nameSpaces.erase(found);
    return true;
}

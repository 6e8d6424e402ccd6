#pragma once

// Member-list operations shared by the object lists: the two containers (groups and layers) and the
// diagram's own top level. Private to the library.

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <bh/bh_assert.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_property.h>

namespace yx_container
{
inline void insertMember(std::vector<YXDiagramObject*>& members, YXDiagramObject* object, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= members.size())
        members.push_back(object);
    else
        members.insert(members.begin() + index, object);
}

inline int removeMember(std::vector<YXDiagramObject*>& members, YXDiagramObject* object)
{
    auto it = std::find(members.begin(), members.end(), object);
    if (it == members.end())
        return -1;
    const int index = static_cast<int>(it - members.begin());
    members.erase(it);
    return index;
}

inline YXDiagramObject* memberAt(const std::vector<YXDiagramObject*>& members, size_t index)
{
    return index < members.size() ? members[index] : nullptr;
}

/// The members sorted with less (a stable sort; the member order when less is empty).
inline std::vector<YXDiagramObject*>
sortedMembers(const std::vector<YXDiagramObject*>& members,
              const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less)
{
    std::vector<YXDiagramObject*> sorted = members;
    if (less)
        std::stable_sort(sorted.begin(), sorted.end(), less);
    return sorted;
}

inline void forEachMember(const std::vector<YXDiagramObject*>& members,
                          const std::function<void(YXDiagramObject*)>& fn, bool recursive)
{
    bhAssert(fn);
    // A copy: fn may change the membership.
    const std::vector<YXDiagramObject*> copy = members;
    for (YXDiagramObject* member : copy)
    {
        fn(member);
        if (recursive)
            member->forEachRawChildren(fn, true);
    }
}

inline bool containsUnknown(const std::vector<YXDiagramObject*>& members)
{
    for (YXDiagramObject* member : members)
    {
        if (member->isUnknown() || member->containsUnknownChildren())
            return true;
    }
    return false;
}

inline void removalInfo(const std::vector<YXDiagramObject*>& members, bool withModel,
                        std::set<YXDiagramObject*>& removeWith, std::set<YXDiagramObject*>& keep)
{
    for (YXDiagramObject* member : members)
    {
        if (!member->obtainRemovalInfo(withModel, removeWith, keep))
            keep.insert(member);
    }
}

inline std::set<void*> subjectsToSaveForRemove(const std::vector<YXDiagramObject*>& members)
{
    std::set<void*> result;
    for (YXDiagramObject* member : members)
    {
        const std::set<void*> own = member->obtainSubjectsToSaveForRemove();
        result.insert(own.begin(), own.end());
    }
    return result;
}

inline void selectMembers(const std::vector<YXDiagramObject*>& members,
                          const std::function<bool(YXDiagramObject*)>& filter,
                          std::set<YXDiagramObject*>& result)
{
    for (YXDiagramObject* member : members)
        member->selectAllObjects(filter, result);
}

inline void relatedModelObjects(const std::vector<YXDiagramObject*>& members,
                                std::set<YXDiagramObject*>& result)
{
    for (YXDiagramObject* member : members)
        member->obtainRelatedModelObject(result);
}

inline int indexOfPropertyUndoObject(const std::vector<YXDiagramObject*>& members,
                                     YXPropertyUndoObject* object)
{
    for (size_t i = 0; i < members.size(); ++i)
    {
        if (members[i] && static_cast<YXPropertyUndoObject*>(members[i]) == object)
            return static_cast<int>(i);
    }
    return -1;
}

inline YXPropertyUndoObject* propertyUndoObjectAt(const std::vector<YXDiagramObject*>& members, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= members.size() || !members[static_cast<size_t>(index)])
        return nullptr;
    return members[static_cast<size_t>(index)];
}
/// The framework child order follows the members: each is brought to the front in the given order.
inline void bringMembersToFront(RJObject& container, const std::vector<YXDiagramObject*>& members)
{
    container.bringChildrenToFront(std::vector<RJObject*>(members.begin(), members.end()));
}

/// Each member takes the container's theme.
inline void applyTheme(const std::vector<YXDiagramObject*>& members, YXTheme theme)
{
    for (YXDiagramObject* member : members)
        member->applyTheme(theme);
}

/// Each member appends its frames (a nested container its members' as well).
inline void appendSelectionFrames(const std::vector<YXDiagramObject*>& members,
                                  std::vector<YXDiagramSelectionFrame*>& frames)
{
    for (YXDiagramObject* member : members)
        member->obtainSelectionFrames(frames);
}

/// Locks or unlocks every member with the container: no step of their own, the container's is the one
/// recorded.
inline void lockMembers(const std::vector<YXDiagramObject*>& members, bool locked)
{
    for (YXDiagramObject* member : members)
        member->setPropertyValueBool(YXProperty::ObjectLock, locked, false, false);
}
} // namespace yx_container

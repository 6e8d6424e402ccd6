#pragma once

// Member-list operations shared by the object lists: the two containers (groups and layers) and the
// diagram's own top level. Private to the library.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <bh/bh_assert.h>

#include <rj/rj_geometry.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_object_list_generation.h>
#include <libyx/foundation/yx_property.h>

namespace yx_container
{
inline void insertMember(std::vector<YXDiagramObject*>& members, YXDiagramObject* object, int index)
{
    // A container holds a handful of members: one block for the first four rather than growing 1, 2, 4.
    if (members.capacity() < 4)
        members.reserve(4);
    YXObjectListGeneration::advance();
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
    YXObjectListGeneration::advance();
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

/// While one is alive, a container takes a theme for itself alone and leaves its members as they are:
/// whoever opened it themes every member on its own afterwards (the diagram setting up a loaded container
/// and then each of its members, which would otherwise take the theme once per enclosing container).
class OwnThemeOnly
{
public:
    OwnThemeOnly() { ++depth(); }
    ~OwnThemeOnly() { --depth(); }
    OwnThemeOnly(const OwnThemeOnly&) = delete;
    OwnThemeOnly& operator=(const OwnThemeOnly&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth()
    {
        thread_local int value = 0;
        return value;
    }
};

/// Each member takes the container's theme (unless an OwnThemeOnly is alive).
inline void applyTheme(const std::vector<YXDiagramObject*>& members, YXTheme theme)
{
    if (OwnThemeOnly::active())
        return;
    for (YXDiagramObject* member : members)
        member->applyTheme(theme);
}

/// Each member appends itself as a frame owner (a nested container its members as well).
inline void appendSelectionFrameOwners(const std::vector<YXDiagramObject*>& members,
                                       std::vector<YXDiagramObject*>& owners)
{
    for (YXDiagramObject* member : members)
        member->obtainSelectionFrameOwners(owners);
}

/// Locks or unlocks every member with the container: no step of their own, the container's is the one
/// recorded.
inline void lockMembers(const std::vector<YXDiagramObject*>& members, bool locked)
{
    for (YXDiagramObject* member : members)
        member->setPropertyValueBool(YXProperty::ObjectLock, locked, false, false);
}
/// Whether the member is one of the line kinds (lines, arrows, curves, connectors, relations).
inline bool isLineKind(const YXDiagramObject* member)
{
    switch (member->getObjectType())
    {
    case YXDiagramObjectType::Line:
    case YXDiagramObjectType::Arrow:
    case YXDiagramObjectType::Curve:
    case YXDiagramObjectType::Connector:
    case YXDiagramObjectType::Relation:
    case YXDiagramObjectType::ViewRelation:
        return true;
    default:
        return false;
    }
}

/// Each member from the last to the first (over a copy: fn may change the membership).
inline void forMembersBackward(const std::vector<YXDiagramObject*>& members,
                               const std::function<void(YXDiagramObject*)>& fn)
{
    const std::vector<YXDiagramObject*> copy = members;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        fn(*it);
}

/// One step of the finalize family of a diagram object.
using FinalizeStep = void (YXDiagramObject::*)(YXDiagramObject::UndoClosure&, YXDiagramObject::UndoClosure&,
                                               YXDiagramObject::Subjects&);

/// The finalize family of a container: its own closures (`own`), then each member's `memberStep` from
/// the last to the first. When any closure was set, undo and redo run the collected closures in list
/// order (`reverseUndo`: undo backwards) and true is answered; otherwise the closures stay as they were.
inline bool
finalizeWithMembers(const std::vector<YXDiagramObject*>& members,
                    const std::function<void(YXDiagramObject::UndoClosure&, YXDiagramObject::UndoClosure&,
                                             YXDiagramObject::Subjects&)>& own,
                    FinalizeStep memberStep, bool reverseUndo, YXDiagramObject::UndoClosure& undo,
                    YXDiagramObject::UndoClosure& redo, YXDiagramObject::Subjects& subjects)
{
    std::vector<YXDiagramObject::UndoClosure> undoList;
    std::vector<YXDiagramObject::UndoClosure> redoList;
    auto collect =
        [&](const std::function<void(YXDiagramObject::UndoClosure&, YXDiagramObject::UndoClosure&)>& step)
    {
        YXDiagramObject::UndoClosure u;
        YXDiagramObject::UndoClosure r;
        step(u, r);
        if (u)
            undoList.push_back(std::move(u));
        if (r)
            redoList.push_back(std::move(r));
    };
    collect([&](YXDiagramObject::UndoClosure& u, YXDiagramObject::UndoClosure& r) { own(u, r, subjects); });
    forMembersBackward(members,
                       [&](YXDiagramObject* member)
                       {
                           collect([&](YXDiagramObject::UndoClosure& u, YXDiagramObject::UndoClosure& r)
                                   { (member->*memberStep)(u, r, subjects); });
                       });
    if (undoList.empty() && redoList.empty())
        return false;
    if (reverseUndo)
        std::reverse(undoList.begin(), undoList.end());
    undo = [undoList]()
    {
        for (const auto& fn : undoList)
            fn();
    };
    redo = [redoList]()
    {
        for (const auto& fn : redoList)
            fn();
    };
    return true;
}

/// Paints the visible framework children of the container that meet the dirty rectangle (the
/// container's own coordinates) in drawing order, as the framework does, but only those `include`
/// accepts (all when it is empty).
inline void paintMembers(RJPaintConfig* config, RJObject& container, RJRect dirtyRect,
                         const std::function<bool(YXDiagramObject*)>& include)
{
    if (rjIsEmptyRect(dirtyRect))
        return;
    const std::vector<RJObject*> children = container.getChildren();
    for (RJObject* child : children)
    {
        if (!child || !child->isVisible())
            continue;
        auto* member = dynamic_cast<YXDiagramObject*>(child);
        if (include && member && !include(member))
            continue;
        const RJRect childDirty = container.translateRectToChild(dirtyRect, child);
        if (child->inRect(childDirty))
            child->paint(config, childDirty);
    }
}

/// A container's connection request: its own answer AND each member's `ask`. Without a blocking set
/// the first refusal ends the check; with one every member is asked and, while the container's own
/// check failed, a refusing member is taken out of the set again, so that the container alone is
/// reported as blocking.
inline bool requestWithMembers(const std::vector<YXDiagramObject*>& members, bool ownAnswer,
                               const std::function<bool(YXDiagramObject*, std::set<YXDiagramObject*>*)>& ask,
                               std::set<YXDiagramObject*>* blockers)
{
    if (!blockers)
    {
        if (!ownAnswer)
            return false;
        for (YXDiagramObject* member : members)
            if (!ask(member, nullptr))
                return false;
        return true;
    }
    bool answer = ownAnswer;
    for (YXDiagramObject* member : members)
    {
        const bool wasBlocking = blockers->count(member) != 0;
        if (!ask(member, blockers))
        {
            answer = false;
            if (!ownAnswer && !wasBlocking)
                blockers->erase(member);
        }
    }
    return answer;
}

/// The members' connection subjects that a property step of their container touches: their move
/// subjects for a position, their resize subjects for a size, both for a rectangle.
inline void memberSubjectsForProperty(const std::vector<YXDiagramObject*>& members, YXProperty property,
                                      YXDiagramObject::Subjects& subjects)
{
    const bool moves = property == YXProperty::ObjectPositionX || property == YXProperty::ObjectPositionY ||
                       property == YXProperty::ObjectRect;
    const bool resizes = property == YXProperty::ObjectSizeWidth ||
                         property == YXProperty::ObjectSizeHeight || property == YXProperty::ObjectRect;
    for (YXDiagramObject* member : members)
    {
        if (moves)
            member->obtainMoveInConnectionSubjects(subjects);
        if (resizes)
            member->obtainResizeInConnectionSubjects(subjects);
    }
}

/// A presentation event that the container itself does not let go on (`ownAnswer` false) is offered to
/// the members from the top-most down until one consumes it. True lets the event go on.
inline bool presentEventToMembers(const std::vector<YXDiagramObject*>& members, bool ownAnswer,
                                  RJEventResponderType type, const RJEvent& event, bool& flag)
{
    if (ownAnswer)
        return true;
    // Events carry diagram points: each member takes them in its own space.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (!(*it)->onPresentDiagramEvent(type, event, flag))
            return false;
    return false;
}

/// A member's default highlight raises the container's Child highlight source for that member; a member
/// no longer highlighted takes its source away again.
inline void followMemberHighlight(YXDiagramObject& container, YXDiagramObject* member)
{
    if (!member)
        return;
    if (member->isDefaultHighlighted())
        container.addHighlightSrc(YXDiagramObjectHighlightMode::Child, member);
    else
        container.removeHighlightSrc(YXDiagramObjectHighlightMode::Child, member);
}

/// Adopts the object as a framework child of the container and, when the framework took it, appends it
/// to the member list.
inline void adoptMember(YXDiagramObject& container, YXDiagramObject* object)
{
    if (!object)
        return;
    container.addChild(object);
    if (object->getParent() == &container)
        container.insertObjectToChildren(object, -1);
}

/// Writes the member list as "m_rawChildren": one weak reference per member, in member order (the
/// members themselves travel in full as framework children).
inline bool serializeMemberRefs(RJJsonObject& container, const std::vector<YXDiagramObject*>& members)
{
    if (!container.serializeCheckInit("m_rawChildren"))
        return false;
    bool ok = container.serializeArrayBegin();
    for (YXDiagramObject* member : members)
        ok = container.serializeObjectWeakRef("", member) && ok;
    ok = container.serializeArrayEnd() && ok;
    return container.serializeCheckFinalize() && ok;
}

/// Reads "m_rawChildren" into members (emptied first), in the stored order. A reference that names no
/// diagram object is left out and makes the result false; one that resolves only at the end of the load
/// still takes its place. `changed` runs after every member that joined.
inline bool deserializeMemberRefs(RJJsonObject& container, std::vector<YXDiagramObject*>& members,
                                  const std::function<void()>& changed)
{
    members.clear();
    YXObjectListGeneration::advance();
    const size_t count = container.deserializeArraySize("m_rawChildren");
    if (!container.deserializeArrayBegin("m_rawChildren"))
        return false;
    // Slots in stored order: a reference may resolve later than the one after it.
    auto slots = std::make_shared<std::vector<YXDiagramObject*>>(count, nullptr);
    std::vector<YXDiagramObject*>* list = &members;
    bool ok = true;
    // Members travel as the container's framework children: a reference to anything else (the container
    // itself, an object above it, another container's member) would make walks over members loop.
    RJObject* self = dynamic_cast<RJObject*>(&container);
    for (size_t index = 0; container.deserializeArrayElement(); ++index)
    {
        auto assign = [slots, list, index, changed, self](RJJsonObject* target)
        {
            auto* member = dynamic_cast<YXDiagramObject*>(target);
            if (!member || index >= slots->size() || !self || member->getParent() != self)
                return;
            // A member named twice is listed once, where it is first named: a repeat would grow the list
            // by one on every load.
            if (std::find(slots->begin(), slots->end(), member) != slots->end())
                return;
            (*slots)[index] = member;
            list->clear();
            for (YXDiagramObject* resolved : *slots)
                if (resolved)
                    list->push_back(resolved);
            YXObjectListGeneration::advance();
            if (changed)
                changed();
        };
        ok = container.genericDeserializeObjectWeakRef("", assign) && ok;
    }
    ok = container.deserializeArrayEnd() && ok;
    return ok;
}

/// Load completion of a container's members (after a load or a paste). Each member completes with a
/// record of its own (the lookups, the load kind and the reserved host objects of `info`); a member that
/// fails, or that names a replacement, goes into `info`'s objects to drop, and a replacement is adopted
/// by the container and listed right before the member it replaces, only when the framework took it.
/// False, with `info` untouched, when no member completed.
inline bool completeMembersLoad(YXDiagramObject& container, const std::vector<YXDiagramObject*>& members,
                                YXDiagramObjectLoadInfo* info)
{
    std::vector<std::function<void()>> firstActions;
    std::vector<std::function<void()>> secondActions;
    std::unordered_set<void*> subjects;
    std::set<YXDiagramObject*> toDrop;
    std::set<YXDiagramObject*> membersToDrop;
    std::vector<void*> reserved = info ? info->reservedObjects : std::vector<void*>{};
    std::vector<std::pair<int, YXDiagramObject*>> replacements;
    bool anyCompleted = false;
    // A copy: completion may change the membership.
    const std::vector<YXDiagramObject*> current = members;
    for (size_t i = 0; i < current.size(); ++i)
    {
        YXDiagramObject* member = current[i];
        if (!member)
            continue;
        YXDiagramObjectLoadInfo record;
        if (info)
        {
            record.modelHandleByUUID = info->modelHandleByUUID;
            record.objectByUUID = info->objectByUUID;
            record.setLoadKind(info->loadKind);
            record.isPaste = info->isPaste;
        }
        record.reservedObjects = reserved;
        const bool completed = member->onLoadCompleted(&record);
        reserved = record.reservedObjects;
        if (record.undoAction)
            firstActions.push_back(record.undoAction);
        if (record.redoAction)
            secondActions.push_back(record.redoAction);
        subjects.insert(record.subjects.begin(), record.subjects.end());
        if (!completed)
        {
            membersToDrop.insert(member);
            continue;
        }
        anyCompleted = true;
        if (record.replacement)
        {
            replacements.emplace_back(static_cast<int>(i), record.replacement);
            membersToDrop.insert(member);
        }
        else
        {
            toDrop.insert(record.objectsToDrop.begin(), record.objectsToDrop.end());
        }
    }
    for (size_t j = 0; j < replacements.size(); ++j)
    {
        auto [index, replacement] = replacements[j];
        container.addChild(replacement);
        // Listed only when the framework adopted it (for groups too): a listed object outside the tree
        // would be painted by nobody and reordered as if it were there.
        if (replacement->getParent() == &container)
            container.insertObjectToChildren(replacement, index + static_cast<int>(j));
    }
    if (!anyCompleted)
        return false;
    if (!info)
        return true;
    info->objectsToDrop.insert(toDrop.begin(), toDrop.end());
    info->objectsToDrop.insert(membersToDrop.begin(), membersToDrop.end());
    info->reservedObjects = reserved;
    if (!firstActions.empty())
        info->undoAction = [firstActions]()
        {
            for (const auto& action : firstActions)
                action();
        };
    if (!secondActions.empty())
        info->redoAction = [secondActions]()
        {
            for (const auto& action : secondActions)
                action();
        };
    info->subjects.insert(subjects.begin(), subjects.end());
    return true;
}
} // namespace yx_container

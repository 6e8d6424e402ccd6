/*
 * Keeps a group's member list and the state that hangs on it: which members are in edit, a sorted
 * copy for object lists, and a rectangle that is the union of the members' rectangles. List
 * handling is mostly passed to the yx_container helpers, with the group's own bookkeeping added
 * around those calls. Selection changes, inserts and reloads meet in updateChildInEdit, which
 * keeps the edit set in step with the members' selected flags. Fitting meets in handleDefaultRect,
 * run at once and again from the undo and redo closures. Undo snapshots name each member by its
 * index path below the group, and loading finds it again by that path.
 */
#include <libyx/shapes/yx_diagram_group.h>

#include <algorithm>
#include <map>

#include <bh/bh_assert.h>
#include <rj/rj_localize.h>

#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/shapes/yx_container_members.h>

YXDiagramGroup::YXDiagramGroup() : YXDiagramObject(YXDiagramObjectType::Group)
{
    // A group draws nothing but a thin border while selected or while a member is in edit.
    setColor(RJColor(0, 0, 0, 0.0));
    setBorderColor(RJColor(192, 192, 192, 1.0));
}

YXDiagramGroup::~YXDiagramGroup() = default;

std::string YXDiagramGroup::customSerializeTypeID()
{
    return "YXDiagramGroup";
}

bool YXDiagramGroup::customSerialize()
{
    bool ok = YXDiagramObject::customSerialize();
    // The helper stands left of && so that the member references are written even when the base
    // step has failed; the result is still false then.
    return yx_container::serializeMemberRefs(*this, m_members) && ok;
}

bool YXDiagramGroup::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    // The children read may have replaced members: the edit set is rebuilt with the list.
    m_childrenInEdit.clear();
    // The callback works on m_members as it stands when it runs, so edit entries for members that
    // have been replaced cannot linger. As in customSerialize, the call stands before && ok and
    // runs whatever the base returned.
    ok = yx_container::deserializeMemberRefs(*this, m_members,
                                             [this]()
                                             {
                                                 m_childrenInEdit.clear();
                                                 for (YXDiagramObject* member : m_members)
                                                     updateChildInEdit(member);
                                                 setRequireToVerifyLayout(true);
                                             }) &&
         ok;
    setRequireToVerifyLayout(true);
    return ok;
}

void YXDiagramGroup::constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer)
{
    if (useCase == YXUndoCustomUseCase::Property)
    {
        YXDiagramObject::constructUndoObjectJson(useCase, writer);
        return;
    }
    bhAssert(useCase != YXUndoCustomUseCase::GroupMember);
    // Only ObjectState is turned into GroupMember for the members; another use case reaches them
    // unchanged. loadFromUndoObjectJson must keep the same mapping, or members would be read under
    // a different use case than they were written with.
    const YXUndoCustomUseCase memberUseCase =
        useCase == YXUndoCustomUseCase::ObjectState ? YXUndoCustomUseCase::GroupMember : useCase;
    writer.beginWriteObjectJson();
    constructUndoObjectJsonHelper(useCase, writer);
    writer.writeObjectJsonArrayBegin("objects");
    // A nested group is written with its own state only: its members are not repeated.
    for (YXDiagramObject* member : m_members)
    {
        writer.writeObjectJsonObjectBegin({});
        writer.writeObjectJsonArrayBegin("path");
        // The path is relative to this group, not to the diagram, and is resolved from this group
        // again on load.
        for (int index : member->obtainIndexPath(this))
            writer.writeObjectJsonInt({}, index);
        writer.writeObjectJsonArrayEnd();
        // The helper writes into the object already opened for this entry, next to its path,
        // whereas constructUndoObjectJson on a nested group would begin an object and a member
        // list of its own.
        member->constructUndoObjectJsonHelper(memberUseCase, writer);
        writer.writeObjectJsonObjectEnd();
    }
    writer.writeObjectJsonArrayEnd();
    writer.endWriteObjectJson();
}

void YXDiagramGroup::loadFromUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader)
{
    if (useCase == YXUndoCustomUseCase::Property)
    {
        YXDiagramObject::loadFromUndoObjectJson(useCase, reader);
        return;
    }
    bhAssert(useCase != YXUndoCustomUseCase::GroupMember);
    const YXUndoCustomUseCase memberUseCase =
        useCase == YXUndoCustomUseCase::ObjectState ? YXUndoCustomUseCase::GroupMember : useCase;
    BLJsonValue* json = reader.obtainObjectJson(0);
    // The group's own state is applied before the entries under "objects", so each member's
    // recorded state is applied last.
    loadFromUndoObjectJsonHelper(useCase, reader, json);
    YXUndoObjectJsonReader::readVector(
        json, "objects",
        [this, &reader, memberUseCase](BLJsonValue* element)
        {
            std::vector<int> path;
            if (!YXUndoObjectJsonReader::readIntVector(element, "path", path))
                return true;
            YXPropertyUndoObject* propertyUndoObject = obtainPropertyUndoObject(path);
            bhAssert(propertyUndoObject);
            // The member reads from its own array element, not from the group's object, matching
            // the nesting used when writing.
            propertyUndoObject->loadFromUndoObjectJsonHelper(memberUseCase, reader, element);
            return true;
        });
}

bool YXDiagramGroup::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    if (!YXDiagramObject::onLoadCompleted(info))
        return false;
    return yx_container::completeMembersLoad(*this, m_members, info);
}

void YXDiagramGroup::loadDiagramObject(YXDiagramObject* object)
{
    yx_container::adoptMember(*this, object);
}

std::string YXDiagramGroup::obtainDisplayTypeName()
{
    return rjLocalizeString("Group");
}

void YXDiagramGroup::insertObjectToChildren(YXDiagramObject* object, int index)
{
    if (!object)
        return;
    yx_container::insertMember(m_members, object, index);
    setRequireToVerifyLayout(true);
    // Needed because an object may arrive already selected, in which case no selection change
    // would follow to put it in edit.
    updateChildInEdit(object);
    object->updateSelectionColor(obtainSelectionColor(), false);
}

int YXDiagramGroup::removeObjectFromChildren(YXDiagramObject* object)
{
    // An object that is not a member leaves here with nothing touched, so its highlight sources
    // and selection colour stay as they are.
    const int index = yx_container::removeMember(m_members, object);
    if (index == -1)
        return -1;
    setRequireToVerifyLayout(true);
    removeHighlightSrc(YXDiagramObjectHighlightMode::Child, object);
    // The set holds plain pointers, so a removed member must be taken out here; otherwise
    // isChildrenInEdit could stay true for an object the group no longer has.
    m_childrenInEdit.erase(object);
    object->resetSelectionColor();
    return index;
}

void YXDiagramGroup::childSelectionChanged(YXDiagramObject* child)
{
    if (!child)
        return;
    updateChildInEdit(child);
    invalidate();
}

// The member is dereferenced without a check, so callers must pass a non-null pointer; the insert
// and selection paths filter null beforehand.
void YXDiagramGroup::updateChildInEdit(YXDiagramObject* member)
{
    if (member->getSelected())
        addToEditing(member);
    else
        removeFromEditing(member);
}

void YXDiagramGroup::addToEditing(YXDiagramObject* member)
{
    m_childrenInEdit.insert(member);
    refreshHighlightByEditing();
}

void YXDiagramGroup::removeFromEditing(YXDiagramObject* member)
{
    m_childrenInEdit.erase(member);
    refreshHighlightByEditing();
}

void YXDiagramGroup::refreshHighlightByEditing()
{
    // This only ever takes the group's Default highlight away. When the last member leaves the
    // edit set, nothing is put back here.
    if (isChildrenInEdit())
        removeHighlightSrc(YXDiagramObjectHighlightMode::Default, this);
}

bool YXDiagramGroup::validateReorderChildren(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // With false the closures and subjects are left untouched. A single known member gives false,
    // while a single unknown placeholder keeps the group and goes on to the fit.
    if (m_members.size() <= 1 && !containsUnknownChildren())
        return false;
    fitRectWithClosures(undo, redo, subjects);
    return true;
}

void YXDiagramGroup::correctChildrenRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    fitRectWithClosures(undo, redo, subjects);
}

void YXDiagramGroup::fitRectWithClosures(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    // The fit takes effect immediately, before the closures are handed out.
    handleDefaultRect();
    // Both closures replace what the caller passed in and store no rectangle: they fit to wherever
    // the members are at that moment. The members must therefore be put back before the closure
    // runs. They capture this, so the group has to outlive them.
    undo = [this]() { handleDefaultRect(); };
    redo = [this]() { handleDefaultRect(); };
    // The cast to void* yields the address of the complete parent object, whichever base the
    // RJObject pointer refers to.
    if (RJObject* parent = getParent())
        subjects.insert(dynamic_cast<void*>(parent));
    subjects.insert(static_cast<YXDiagramObject*>(this));
}

void YXDiagramGroup::handleDefaultRect()
{
    // The empty check also guards the front() call below, and an empty group keeps the rectangle
    // it has.
    if (skipRectChanged() || m_members.empty())
        return;
    // Diagram rectangles are recorded before the group moves, because moving the parent would
    // shift them.
    std::map<YXDiagramObject*, RJRect> memberRects;
    RJRect united = m_members.front()->getGlobalRect(false);
    for (YXDiagramObject* member : m_members)
    {
        const RJRect rect = member->getGlobalRect(false);
        memberRects[member] = rect;
        // The union is built from edges, not sizes. With united at (10, 10) sized 20 x 20 and a
        // member at (25, 5) sized 30 x 10, the edges are left 10, top 5, right 55 and bottom 30,
        // giving (10, 5) sized 45 x 25.
        const int left = std::min(united.x, rect.x);
        const int top = std::min(united.y, rect.y);
        const int right = std::max(united.x + united.width, rect.x + rect.width);
        const int bottom = std::max(united.y + united.height, rect.y + rect.height);
        united = RJRect(left, top, right - left, bottom - top);
    }
    // Rect events are held back on the group and its members before anything moves, so the
    // intermediate positions do not set off another fit. Each disable is matched by an enable
    // below.
    disableRectChangedEvent();
    for (YXDiagramObject* member : m_members)
        member->disableRectChangedEvent();
    // Invalidated once with the old rectangle and once with the new, so both areas are covered.
    invalidate();
    setGlobalRect(united, false);
    invalidate();
    // The members keep their places on the diagram although their parent moved.
    for (auto& [member, rect] : memberRects)
    {
        member->setGlobalRect(rect, false);
        member->enableRectChangedEvent();
    }
    enableRectChangedEvent();
    // Reported once, after the group and all members have their final rectangles and events are
    // back on.
    objectRectChanged();
}

size_t YXDiagramGroup::obtainObjectListChildrenCount()
{
    return m_members.size();
}

YXDiagramObject* YXDiagramGroup::obtainObjectListChild(size_t index)
{
    return yx_container::memberAt(m_members, index);
}

size_t YXDiagramGroup::obtainSortedObjectListChildrenCount()
{
    return m_sortedMembers.size();
}

YXDiagramObject* YXDiagramGroup::obtainSortedObjectListChild(size_t index)
{
    return yx_container::memberAt(m_sortedMembers, index);
}

void YXDiagramGroup::prepareSortedChildrenList(
    const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less)
{
    // The sorted list is a copy made at this call; inserting or removing members does not update
    // it, so it must be prepared again before the sorted accessors are used after such a change.
    // The z-order in m_members is unaffected.
    m_sortedMembers = yx_container::sortedMembers(m_members, less);
}

void YXDiagramGroup::forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive)
{
    yx_container::forEachMember(m_members, fn, recursive);
}

bool YXDiagramGroup::containsUnknownChildren()
{
    return yx_container::containsUnknown(m_members);
}

bool YXDiagramGroup::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                                       std::set<YXDiagramObject*>& keep)
{
    yx_container::removalInfo(m_members, withModel, removeWith, keep);
    return true;
}

std::set<void*> YXDiagramGroup::obtainSubjectsToSaveForRemove()
{
    return yx_container::subjectsToSaveForRemove(m_members);
}

void YXDiagramGroup::selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                                      std::set<YXDiagramObject*>& result)
{
    // The members are asked only while result is still empty, so a caller that passes in a set
    // with entries never reaches them.
    YXDiagramObject::selectAllObjects(filter, result);
    if (result.empty())
        yx_container::selectMembers(m_members, filter, result);
}

void YXDiagramGroup::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    yx_container::relatedModelObjects(m_members, result);
}

int YXDiagramGroup::obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
{
    // Counts positions in m_members, as obtainPropertyUndoObjectByIndex does, so an index stays
    // valid only while the member order does.
    return yx_container::indexOfPropertyUndoObject(m_members, object);
}

YXPropertyUndoObject* YXDiagramGroup::obtainPropertyUndoObjectByIndex(int index)
{
    return yx_container::propertyUndoObjectAt(m_members, index);
}

bool YXDiagramGroup::supportAddToLayer()
{
    if (!YXDiagramObject::supportAddToLayer())
        return false;
    // The first member that refuses settles the answer; without members the base answer stands.
    for (YXDiagramObject* member : m_members)
    {
        if (!member->supportAddToLayer())
            return false;
    }
    return true;
}

std::vector<YXDiagramObject*> YXDiagramGroup::obtainChildrenSortByZOrder() const
{
    // Two passes keep the relative order within each part: shape A, layer L, shape B, layer M
    // becomes L, M, A, B. The result is a new list, and m_members keeps its order.
    std::vector<YXDiagramObject*> sorted;
    sorted.reserve(m_members.size());
    for (YXDiagramObject* member : m_members)
        if (member->getObjectType() == YXDiagramObjectType::Layer)
            sorted.push_back(member);
    for (YXDiagramObject* member : m_members)
        if (member->getObjectType() != YXDiagramObjectType::Layer)
            sorted.push_back(member);
    return sorted;
}

void YXDiagramGroup::customLayout()
{
    // The child order is settled before the base layout runs.
    yx_container::bringMembersToFront(*this, obtainChildrenSortByZOrder());
    YXDiagramObject::customLayout();
}

void YXDiagramGroup::afterApplyTheme()
{
    YXDiagramObject::afterApplyTheme();
    // The theme is read after the base step, so the members receive the one the group has just
    // taken.
    yx_container::applyTheme(m_members, getCurrentTheme());
}

void YXDiagramGroup::obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners)
{
    YXDiagramObject::obtainSelectionFrameOwners(owners);
    yx_container::appendSelectionFrameOwners(m_members, owners);
}

void YXDiagramGroup::updateSelectionColor(RJColor color, bool followsTheme)
{
    YXDiagramObject::updateSelectionColor(color, followsTheme);
    for (YXDiagramObject* member : m_members)
        member->updateSelectionColor(color, followsTheme);
}

void YXDiagramGroup::resetSelectionColor()
{
    YXDiagramObject::resetSelectionColor();
    for (YXDiagramObject* member : m_members)
        member->resetSelectionColor();
}

void YXDiagramGroup::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    // Members follow a change of the group's lock only: a write of the lock it has leaves a member's own.
    if (property == YXProperty::ObjectLock && isLocked() != value)
        yx_container::lockMembers(m_members, value);
    // The group's lock is written last because the comparison above needs its previous value. With
    // an unlocked group holding one locked member, writing false leaves that member locked;
    // writing true and then false unlocks every member, that one included.
    YXDiagramObject::setPropertyValueBoolInternal(property, value);
}

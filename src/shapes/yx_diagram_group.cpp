#include "shapes/yx_diagram_group.h"

#include <algorithm>

#include <rj/rj_localize.h>

#include "shapes/yx_container_members.h"

YXDiagramGroup::YXDiagramGroup() : YXDiagramObject(YXDiagramObjectType::Group) {}

YXDiagramGroup::~YXDiagramGroup() = default;

std::string YXDiagramGroup::customSerializeTypeID()
{
    return "YXDiagramGroup";
}

std::string YXDiagramGroup::obtainDisplayTypeName()
{
    return rjLocalizeString("Group");
}

void YXDiagramGroup::insertObjectToChildren(YXDiagramObject* object, int index)
{
    yx_container::insertMember(m_members, object, index);
}

int YXDiagramGroup::removeObjectFromChildren(YXDiagramObject* object)
{
    return yx_container::removeMember(m_members, object);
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
    m_sortedMembers = m_members;
    if (less)
        std::stable_sort(m_sortedMembers.begin(), m_sortedMembers.end(), less);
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
    YXDiagramObject::selectAllObjects(filter, result);
    if (result.empty())
        yx_container::selectMembers(m_members, filter, result);
}

void YXDiagramGroup::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    for (YXDiagramObject* member : m_members)
        member->obtainRelatedModelObject(result);
}

int YXDiagramGroup::obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
{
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
    for (YXDiagramObject* member : m_members)
    {
        if (!member->supportAddToLayer())
            return false;
    }
    return true;
}

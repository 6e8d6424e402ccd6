#include "shapes/yx_diagram_layer.h"

#include <algorithm>

#include <rj/rj_localize.h>

#include "shapes/yx_container_members.h"

YXDiagramLayer::YXDiagramLayer() : YXDiagramObject(YXDiagramObjectType::Layer) {}

YXDiagramLayer::~YXDiagramLayer() = default;

std::string YXDiagramLayer::customSerializeTypeID()
{
    return "YXDiagramLayer";
}

std::string YXDiagramLayer::obtainDisplayTypeName()
{
    return rjLocalizeString("Layer");
}

void YXDiagramLayer::insertObjectToChildren(YXDiagramObject* object, int index)
{
    yx_container::insertMember(m_members, object, index);
}

int YXDiagramLayer::removeObjectFromChildren(YXDiagramObject* object)
{
    return yx_container::removeMember(m_members, object);
}

size_t YXDiagramLayer::obtainObjectListChildrenCount()
{
    return m_members.size();
}

YXDiagramObject* YXDiagramLayer::obtainObjectListChild(size_t index)
{
    return yx_container::memberAt(m_members, index);
}

size_t YXDiagramLayer::obtainSortedObjectListChildrenCount()
{
    return m_sortedMembers.size();
}

YXDiagramObject* YXDiagramLayer::obtainSortedObjectListChild(size_t index)
{
    return yx_container::memberAt(m_sortedMembers, index);
}

void YXDiagramLayer::prepareSortedChildrenList(
    const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less)
{
    m_sortedMembers = m_members;
    if (less)
        std::stable_sort(m_sortedMembers.begin(), m_sortedMembers.end(), less);
}

void YXDiagramLayer::forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive)
{
    yx_container::forEachMember(m_members, fn, recursive);
}

bool YXDiagramLayer::containsUnknownChildren()
{
    return yx_container::containsUnknown(m_members);
}

bool YXDiagramLayer::obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                                       std::set<YXDiagramObject*>& keep)
{
    yx_container::removalInfo(m_members, withModel, removeWith, keep);
    return true;
}

std::set<void*> YXDiagramLayer::obtainSubjectsToSaveForRemove()
{
    return yx_container::subjectsToSaveForRemove(m_members);
}

void YXDiagramLayer::selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                                      std::set<YXDiagramObject*>& result)
{
    YXDiagramObject::selectAllObjects(filter, result);
    if (result.empty())
        yx_container::selectMembers(m_members, filter, result);
}

void YXDiagramLayer::obtainRelatedModelObject(std::set<YXDiagramObject*>& result)
{
    for (YXDiagramObject* member : m_members)
        member->obtainRelatedModelObject(result);
}

int YXDiagramLayer::obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object)
{
    return yx_container::indexOfPropertyUndoObject(m_members, object);
}

YXPropertyUndoObject* YXDiagramLayer::obtainPropertyUndoObjectByIndex(int index)
{
    return yx_container::propertyUndoObjectAt(m_members, index);
}

bool YXDiagramLayer::supportAddToLayer()
{
    return false;
}

bool YXDiagramLayer::isGroupable()
{
    return false;
}

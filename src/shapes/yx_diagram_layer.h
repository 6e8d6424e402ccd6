#pragma once

// A layer: a titled container that gathers diagram objects and resizes with its content.
// Objects enter and leave it by being dragged in and out.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>

class RJControl;

/// A titled container that gathers diagram objects and resizes with its content. Its members are kept in
/// a member list in z-order (index 0 back-most), beside the framework's children. A layer never goes into
/// a layer and cannot be grouped.
class YX_EXPORT YXDiagramLayer : public YXDiagramObject
{
public:
    YXDiagramLayer();
    ~YXDiagramLayer() override;

    /// "YXDiagramLayer".
    std::string customSerializeTypeID() override;
    /// "Layer" (localised).
    std::string obtainDisplayTypeName() override;

    /// The member list (not the framework's children: the canvas keeps both in step).
    const std::vector<YXDiagramObject*>& getMembers() const { return m_members; }

    /// Inserts the object into the member list at index; -1 appends.
    void insertObjectToChildren(YXDiagramObject* object, int index) override;
    /// Erases the object from the member list; its former index, -1 when it was not a member.
    int removeObjectFromChildren(YXDiagramObject* object) override;
    size_t obtainObjectListChildrenCount() override;
    YXDiagramObject* obtainObjectListChild(size_t index) override;
    size_t obtainSortedObjectListChildrenCount() override;
    YXDiagramObject* obtainSortedObjectListChild(size_t index) override;
    void
    prepareSortedChildrenList(const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less) override;
    /// As for the group; asserts a callable fn.
    void forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive) override;
    bool containsUnknownChildren() override;
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    std::set<void*> obtainSubjectsToSaveForRemove() override;
    void selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                          std::set<YXDiagramObject*>& result) override;
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// False: a layer never goes into a layer.
    bool supportAddToLayer() override;
    /// False: layers are not grouped.
    bool isGroupable() override;

    int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object) override;

    /// Pulls members that lie (partly) outside the layer back in: as one block into the centre when they
    /// fit side by side, else each shrunk to at most the layer's size and centred. The layer then grows to
    /// cover any member still outside. Undo restores the layer's rectangle first and then the members;
    /// redo the members first and the layer's rectangle last. Nothing to do: the closures stay.
    void correctChildrenRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// True only while the layer itself repositions its members' connections.
    bool isCorrectingChildren() const { return m_isCorrectingChildren; }
    /// Null for a negative index or one outside the list.
    YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index) override;

    /// Installed by the diagram: whether a member is painted for a print control.
    std::function<bool(YXDiagramObject*, RJControl*)> m_includeInPrintCallback;
    /// Installed by the diagram: whether the control prints the selection only.
    std::function<bool(RJControl*)> m_printSelectedObjectsOnlyCallback;

protected:
    std::vector<YXDiagramObject*> m_members;
    std::vector<YXDiagramObject*> m_sortedMembers;
    bool m_isCorrectingChildren = false;
};

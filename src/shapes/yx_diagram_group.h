#pragma once

// A group: a container whose members move, select and highlight together.
// Its members keep their own places inside it.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <libyx/foundation/yx_diagram_object.h>

class RJControl;

/// A group of diagram objects that move, select and highlight together. Its members are kept in a member
/// list in z-order (index 0 back-most), beside the framework's children. Members of a group can neither
/// enter nor leave a layer on their own.
class YX_EXPORT YXDiagramGroup : public YXDiagramObject
{
public:
    YXDiagramGroup();
    ~YXDiagramGroup() override;

    /// "YXDiagramGroup".
    std::string customSerializeTypeID() override;
    /// "Group" (localised).
    std::string obtainDisplayTypeName() override;

    /// The member list (not the framework's children: the canvas keeps both in step).
    const std::vector<YXDiagramObject*>& getMembers() const { return m_members; }

    /// Inserts the object into the member list at index; -1 appends. The framework children are not
    /// touched. A selected member is in edit; the member takes the group's selection colour.
    void insertObjectToChildren(YXDiagramObject* object, int index) override;
    /// Erases the object from the member list; its former index, -1 when it was not a member. The member
    /// leaves the edit set, its child highlight source goes and its selection colour is reset.
    int removeObjectFromChildren(YXDiagramObject* object) override;
    /// False (the diagram then dissolves the group) when at most one member is left and none is unknown;
    /// otherwise the rectangle is fitted to the members and undo and redo both fit it again.
    bool validateReorderChildren(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// Fits the rectangle to the members; undo and redo both fit it again.
    void correctChildrenRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// Sets the rectangle to the union of the members' rectangles (diagram coordinates) while the members
    /// keep their places on the diagram; nothing without members or while rect changes are suppressed.
    void handleDefaultRect();
    /// A member selected on its own is in edit; a deselected one leaves the edit set.
    void childSelectionChanged(YXDiagramObject* child) override;
    /// Whether some member is selected on its own inside the group.
    bool isChildrenInEdit() const { return !m_childrenInEdit.empty(); }
    void clearChildrenInEdit() { m_childrenInEdit.clear(); }
    size_t obtainObjectListChildrenCount() override;
    /// The member at index; null outside the list.
    YXDiagramObject* obtainObjectListChild(size_t index) override;
    size_t obtainSortedObjectListChildrenCount() override;
    YXDiagramObject* obtainSortedObjectListChild(size_t index) override;
    /// The sorted member list := the member list sorted with less (not recursive).
    void
    prepareSortedChildrenList(const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less) override;
    /// Calls fn for each member in member-list order and, when recursive, right after each member the
    /// member's own forEachRawChildren. Asserts a callable fn.
    void forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive) override;
    /// True when a member is an unknown placeholder or contains one.
    bool containsUnknownChildren() override;
    /// Always true; each member adds to removeWith, and a member that answers false goes to keep.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// The union of the members' own answers.
    std::set<void*> obtainSubjectsToSaveForRemove() override;
    /// The group itself when the filter accepts it; otherwise the members are asked.
    void selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                          std::set<YXDiagramObject*>& result) override;
    /// Asks each member.
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// The base answer and every member's answer.
    bool supportAddToLayer() override;

    /// The position of a member's property part in the member list; -1 when it is not a member.
    int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object) override;
    /// The property part of the member at index; null for an empty entry or an index outside the list.
    YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index) override;

    /// Installed by the diagram: selects a member (object, exclusive, selected, notify).
    std::function<void(YXDiagramObject*, bool, bool, bool)> m_selectChildObjectCallback;
    /// Installed by the diagram: whether a member is painted for a print control.
    std::function<bool(YXDiagramObject*, RJControl*)> m_includeInPrintCallback;

protected:
    std::vector<YXDiagramObject*> m_members;
    std::vector<YXDiagramObject*> m_sortedMembers;
    std::set<YXDiagramObject*> m_childrenInEdit;

private:
    // A member is in edit exactly while it is selected on its own.
    void updateChildInEdit(YXDiagramObject* member);
    // Fits the rectangle and hands undo and redo a closure that fits it again.
    void fitRectWithClosures(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
};

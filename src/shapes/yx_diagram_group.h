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
    /// The base keys (members in full as framework children), then "m_rawChildren": the member list as
    /// weak references.
    bool customSerialize() override;
    /// Reads the same; the member list is rebuilt from "m_rawChildren" (unresolved entries are left out
    /// and make the result false) and the layout is verified again.
    bool customDeserialize() override;

    /// Use case Property: the property snapshot of the base. Otherwise ("rectInDiagram",
    /// "inProportions") of the group and, under "objects", per member its "path" below the group and its
    /// own state (use case GroupMember for ObjectState). GroupMember on a group itself is a broken
    /// invariant.
    void constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;
    /// Replays that snapshot: the group's own state, then each member found by its path (an entry
    /// without a path is skipped; a path that leads to no member is a broken invariant).
    void loadFromUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader) override;
    /// The base, then every member with a record of its own: failed members are dropped, replacements
    /// take their places; false when no member completed.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// Adopts the object as a framework child and, when the framework took it, appends it as a member.
    void loadDiagramObject(YXDiagramObject* object);
    /// "Group" (localised).
    std::string obtainDisplayTypeName() override;
    /// This group.
    YXDiagramGroup* asDiagramGroup() override { return this; }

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
    /// The member joins (leaves) the edit set; while members are in edit the group shows no hover
    /// highlight of its own.
    void addToEditing(YXDiagramObject* member);
    void removeFromEditing(YXDiagramObject* member);
    void refreshHighlightByEditing();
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

    /// The members that are layers, then the others, each part in member order.
    std::vector<YXDiagramObject*> obtainChildrenSortByZOrder() const;
    /// The framework child order follows obtainChildrenSortByZOrder (layers beneath the other members).
    void customLayout() override;
    /// The base, then each member takes the group's theme.
    void afterApplyTheme() override;
    /// The group's frame, then each member's frames.
    void obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners) override;
    /// The base, then the same colour and flag for each member.
    void updateSelectionColor(RJColor color, bool followsTheme) override;
    /// The base, then each member's reset.
    void resetSelectionColor() override;
    /// ObjectLock first locks or unlocks every member (no step of their own), then the group; other
    /// properties go to the base.
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;

    /// The position of a member's property part in the member list; -1 when it is not a member.
    int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object) override;
    /// The property part of the member at index; null for an empty entry or an index outside the list.
    YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index) override;

    // ---- Size and scaling ----

    /// 30 x 30, raised to the largest minimum width and the largest minimum height among the members.
    RJSize obtainMinimumSize() override;
    /// False: a group is as large as its members.
    bool isSupportSizeToFit() override;
    /// False: the group is not a focus target of its own.
    bool isFocusable() override;
    /// None: its members give theirs.
    void obtainSnapshotPts(std::vector<RJPoint>& points) override;
    /// Scales every member from the starting rectangle it recorded (getOriginalRect, diagram
    /// coordinates) as `from` becomes `to`: corners scaled from `from`'s top-left, a member below its
    /// minimum size grows leftward (upward) keeping its right (bottom) edge, and never starts left of
    /// (above) `to`'s top-left; nested groups scale their members in turn. Then the group fits itself.
    void scaleRect(RJRect from, RJRect to) override;
    /// ObjectSizeWidth and ObjectSizeHeight scale the members from the starting rectangle to the new one.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    /// For width and height the members are saved with the group's step (use case RelatedObject).
    void obtainRelatedObjectsToSave(
        YXProperty property,
        std::map<YXUndoCustomUseCase, std::set<YXPropertyUndoObject*>>& objects) override;
    /// The base, then the members' move subjects (position), resize subjects (size), or both (rect).
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects) override;
    /// Every member follows the group's rectangle change, with the group's own handling suppressed.
    void objectRectChanged() override;
    /// A member's rectangle changed: the group fits itself to its members.
    void childObjectRectChanged(YXDiagramObject* child) override;

    // Moves and resizes: the group's own step, then each member's (last to first where noted).
    void prepareMoveByMouse() override;
    void prepareResizeByMouse() override;
    void prepareSetRectByKeyDown() override;
    void prepareOriginalRectInfo() override;
    /// The base, then every member from the last to the first.
    void beginUpdateObjectOrigin() override;
    void endUpdateObjectOrigin() override;
    void skipUpdateObjectOrigin(YXDiagramObject* object) override;
    void resumeUpdateObjectOrigin(YXDiagramObject* object) override;
    /// While the group moves (or a connector moves it) its members do not move themselves.
    void isMovingChanged() override;
    void selectionHandleDragging(const int& index, const RJPoint& offset, bool keepProportions) override;
    /// The base step, the members' origins (and sizes, for a size step) marked updated and rescaled.
    void setRectByKeyDown(const RJRect& delta) override;
    void correctRectHelper(RJRect rect) override;
    /// Undo runs the group's own closure first, then the members from the top-most down.
    void finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// Undo runs in reverse: the members from the bottom-most up, the group's own closure last.
    void finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// As finalizeMoveByMouse; the group joins the subjects when closures were handed over.
    void finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;

    // ---- Connections ----

    /// The base, then the members that are not lines, then the lines, so connectors follow what they join.
    void updatePositionInConnection() override;
    /// The base answer and every member's (see the class comment for the blocking set).
    bool requestMoveInConnection(std::set<YXDiagramObject*>* blockers) override;
    /// As requestMoveInConnection; line members are asked to move, the others to resize.
    bool requestResizeInConnection(std::set<YXDiagramObject*>* blockers) override;
    /// As requestMoveInConnection, over the base answer and each member's parentRequestMove.
    bool connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers) override;
    bool connectorRequestReorder(YXDiagramObject* connector, RJObject* target,
                                 std::set<YXDiagramObject*>* blockers) override;
    /// A nested group answers for its members: connectorRequestMove.
    bool parentRequestMove(YXDiagramObject* parent, std::set<YXDiagramObject*>* blockers) override;
    void obtainParentChangingTargetsInConnection(std::set<YXDiagramObject*>& objects) override;
    bool isConnectingInConnection() override;
    void obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup* group,
                                                     std::set<YXDiagramObject*>& objects) override;
    /// The base, then each member from the last to the first, so lines inside an added group record
    /// themselves too.
    void followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    /// The group's connection highlights go, then each member's connections from the last to the first.
    void disconnectAll(UndoClosureList& undo, UndoClosureList& redo) override;
    /// The members from the top-most down, the point translated into each; the first answer wins.
    YXDiagramObject* connectorObtainConnectedObjectByPoint(YXDiagramObject* connector, RJPoint& point,
                                                           int index) override;
    /// The base actions, plus DeleteFromDiagramAndModel and AddRelatedObjects when a member offers them.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// The names of the members that the filter (when set) accepts.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter) override;

    // ---- Events, hit tests and painting ----

    /// A click on a member puts the top-most member under the pointer in edit and selects it (exclusive
    /// unless event key 4 is held).
    void onClick(RJEvent event) override;
    bool customMouseDown(RJEvent event, bool& forward) override;
    bool customMouseUp(RJEvent event, bool& forward) override;
    bool customMouseDoubleClick(RJEvent event, bool& forward) override;
    bool customMouseMove(RJEvent event, bool& forward) override;
    bool customMouseEnter(RJEvent event, bool& forward) override;
    bool customMouseLeave(RJEvent event, bool& forward) override;
    /// The base responders; while members are in edit the group's hover highlight goes again.
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseEnterResponder(RJEvent event) override;
    bool customMouseLeaveResponder(RJEvent event) override;
    /// The base first; an event it does not let go on is offered to the members from the top-most down.
    bool onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag) override;
    /// The base, then every member.
    void resetHintWithTimer(RJEvent event) override;
    /// Hit tests go through the members (own coordinates).
    bool ptInRect(const RJPoint& point) override;
    bool inRect(const RJRect& rect) override;
    bool inSelectionRect(RJRect rect) override;
    /// The base dirty rectangle grown by half the border width.
    RJRect customDirtyRect() override;
    /// Lays the group out, then the base, then every member.
    void invalidate() override;
    /// The base, then each member's frame layout.
    void layoutSelectionFrame() override;
    /// A member's default highlight adds the group's Child source; otherwise it goes.
    void childHighlightChanged(YXDiagramObject* child) override;
    /// The border while selected or while a member is in edit, then the members, then the highlight; on
    /// a printed page or in a presentation the members only.
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// With navigator effects the border and a light grey fill, then the members.
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The union of the members' copy-image rectangles, in the group's coordinates.
    RJRect obtainCopyImageRect() override;

    /// Installed by the diagram: selects a member (object, exclusive, selected, notify).
    std::function<void(YXDiagramObject*, bool, bool, bool)> m_selectChildObjectCallback;
    /// Installed by the diagram: whether a member is painted for a print control.
    std::function<bool(YXDiagramObject*, RJControl*)> m_includeInPrintCallback;

protected:
    std::vector<YXDiagramObject*> m_members;
    std::vector<YXDiagramObject*> m_sortedMembers;
    std::set<YXDiagramObject*> m_childrenInEdit;

private:
    // The top-most member under the point (own coordinates); null when none.
    YXDiagramObject* memberAtPoint(const RJPoint& point);
    // Paints the visible members meeting the dirty rectangle.
    void paintMembers(RJPaintConfig* config, RJRect dirtyRect);
    // The border: a rectangle on the content rectangle.
    void paintBorder(RJPainter* painter);
    // A member is in edit exactly while it is selected on its own.
    void updateChildInEdit(YXDiagramObject* member);
    // Fits the rectangle and hands undo and redo a closure that fits it again.
    void fitRectWithClosures(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    // The closure with the members left where they stand: putting the frame back must not carry them,
    // since their own closures put back what the edit changed of them and nothing else.
    UndoClosure keepingMembersInPlace(UndoClosure apply);
};

#pragma once

// A layer: a titled container that gathers diagram objects and resizes with its content.
// Objects enter and leave it by being dragged in and out.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <map>

#include <rj/rj_text_draw_result.h>

#include <libyx/foundation/yx_diagram_object.h>

class RJControl;
class RJPainter;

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
    /// The base keys (members in full as framework children), "m_rawChildren" (the member list as weak
    /// references) and "m_titlePosition" (the position's name).
    bool customSerialize() override;
    /// Reads the same: unresolved member references are left out, an unknown title position name leaves
    /// the position as it was; either makes the result false. A known name of a place the band cannot
    /// take reads as TopLeft. The layout is verified again.
    bool customDeserialize() override;
    /// The base, then every member with a record of its own: failed members are dropped, replacements
    /// take their places when the framework adopts them; false when no member completed.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// Adopts the object as a framework child and, when the framework took it, appends it as a member.
    void loadDiagramObject(YXDiagramObject* object);

    /// Where the title band sits: TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter or BottomRight.
    YXPosition getTitlePosition() const { return m_titlePosition; }
    /// Any other value is stored as TopLeft, so that every stored value can be written again.
    void setTitlePosition(YXPosition position);
    /// The six positions a title band can take.
    static bool isTitleBandPosition(int position);

    /// LayerTitlePosition is an int; the rest as the base.
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    /// The base set, the font name, size and colour, the colour and LayerTitlePosition.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// "Layer" (localised).
    std::string obtainDisplayTypeName() override;

    /// The member list (not the framework's children: the canvas keeps both in step).
    const std::vector<YXDiagramObject*>& getMembers() const { return m_members; }

    /// Inserts the object into the member list at index; -1 appends. The member takes the member
    /// selection colour.
    void insertObjectToChildren(YXDiagramObject* object, int index) override;
    /// Erases the object from the member list; its former index, -1 when it was not a member. The
    /// member's Child highlight source goes and its selection colour is reset.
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

    /// The framework child order follows the member list.
    void customLayout() override;
    /// The base, then each member takes the layer's theme.
    void afterApplyTheme() override;
    /// The layer's frame, then each member's frames.
    void obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners) override;
    /// ObjectLock locks or unlocks the layer, then every member (no step of their own); other properties
    /// go to the base.
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;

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

    // ---- Colour, sizes and properties ----

    /// The colour, the background and the border all take `color`; the member selection colour is it
    /// with its HSL lightness capped at 0.32, for the layer and every member.
    void setColor(const RJColor& color) override;
    RJColor getMemberSelectionColor() const { return m_memberSelectionColor; }
    /// 100 x 100, raised per axis to the size of the union of the members.
    RJSize obtainMinimumSize() override;
    /// 400 x 300.
    RJSize obtainDefaultSize() override;
    /// Per axis the larger of the default size and the farthest right (bottom) edge of a member.
    RJSize obtainFitSize() override;
    /// ObjectName renames and lays the title out again; the rest as the base.
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    /// ObjectColor's default is (111,204,180).
    void setPropertyValueDefaultInternal(YXProperty property) override;
    /// A colour change saves the border colour too: the colour sets it.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// The base actions, Color and SelectAllLayers, without Group and Ungroup.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// The names of the members that the filter (when set) accepts.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter) override;

    // ---- Keeping members inside ----

    /// Unless the layer is correcting its members: the layer's diagram rectangle, true.
    bool applyMaximumRectToChild(RJRect& rect) override;
    /// With members: Contain is the union of the members' rectangles in diagram coordinates.
    void applyConstraintRect(ConstraintRects& rects) override;
    /// Members stay where they are on the diagram while the layer is resized by mouse.
    void prepareResizeByMouse() override;
    void resizeByMouse(const RJPoint& offset, bool keepProportions) override;
    void finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    /// The layer's own closures, then each member's from the last to the first; undo and redo both run
    /// in that order.
    void finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) override;
    void prepareMoveByMouse() override;
    void prepareSetRectByKeyDown() override;
    /// The base, then every member from the last to the first.
    void beginUpdateObjectOrigin() override;
    void endUpdateObjectOrigin() override;
    void skipUpdateObjectOrigin(YXDiagramObject* object) override;
    void resumeUpdateObjectOrigin(YXDiagramObject* object) override;
    /// While a connector moves the layer its members do not move themselves.
    void isMovingChanged() override;
    void objectRectChanged() override;
    void updatePositionInConnection() override;

    // ---- Connections and highlight ----

    /// The base answer and every member's (as a group answers).
    bool requestMoveInConnection(std::set<YXDiagramObject*>* blockers) override;
    /// The base answer and every member's parentRequestMove (as a group answers).
    bool connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers) override;
    /// The base, then the members' connection subjects (as for a group).
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects) override;
    /// The base first; an event it does not let go on is offered to the members from the top-most down.
    bool onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag) override;
    /// Whether one of the objects connected to the connector, other than this layer, is a layer.
    bool isConnectorConnectedToOtherLayer(YXDiagramObject* connector);
    /// A connector not connected to another layer is offered the members from the top-most down first
    /// (the point translated into the member found); otherwise, or when no member answers, the base.
    YXDiagramObject* connectorObtainConnectedObjectByPoint(YXDiagramObject* connector, RJPoint& point,
                                                           int index) override;
    /// False: no end attaches anywhere over a layer.
    bool connectorObtainFullyConnectable(YXDiagramObject* connector) override;
    /// A member's default highlight raises the layer's Child source for it; otherwise the source goes.
    void childHighlightChanged(YXDiagramObject* child) override;
    /// False while a member raised the Child highlight source; otherwise the base answer.
    bool isDefaultHighlighted() override;
    /// The base and, for a locked layer, the lock highlight too.
    void showHighlightDragOver() override;
    void hideHighlightDragOver() override;
    void layoutSelectionFrame() override;

    // ---- Title, hit tests and painting ----

    /// The title band and the rectangle of its text, in the layer's own coordinates; (0,0,0,0) before the
    /// first layout.
    RJRect getTitleRect() const { return m_titleRect; }
    RJRect getTitleTextRect() const { return m_titleTextRect; }
    /// A click on the title (not in the Classic notation) opens the in-place editor on the name.
    void onClick(RJEvent event) override;
    /// The edited title renames the layer (a cancel or a blank text changes nothing).
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;
    bool ptInRect(const RJPoint& point) override;
    bool inRect(const RJRect& rect) override;
    RJRect customDirtyRect() override;
    RJRect obtainCopyImageRect() override;
    /// Lays out the title first, then the base and every member.
    void invalidate() override;
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;

    /// Installed by the diagram: whether a member is painted for a print control.
    std::function<bool(YXDiagramObject*, RJControl*)> m_includeInPrintCallback;
    /// Installed by the diagram: whether the control prints the selection only.
    std::function<bool(RJControl*)> m_printSelectedObjectsOnlyCallback;

protected:
    std::vector<YXDiagramObject*> m_members;
    std::vector<YXDiagramObject*> m_sortedMembers;
    bool m_isCorrectingChildren = false;
    YXPosition m_titlePosition = YXPosition::TopLeft;
    RJColor m_memberSelectionColor;
    RJRect m_titleRect;
    RJRect m_titleTextRect;
    RJDrawTextResult m_titleTextResult;
    std::map<YXDiagramObject*, RJRect> m_childRectsBeforeResize;

private:
    // Places the title band and its text from the name's measured size.
    void layoutTitle();
    // The rounded outline of the body or the title band.
    static void addRoundedRect(RJPainter* painter, const RJRect& rect, double radius);

    // The steps of correctChildrenRect; ChildrenCorrection carries what one step hands on to the next.
    struct ChildrenCorrection;
    // The members (partly) outside the layer with their rectangles and union; false when there are none.
    bool findMembersOutside(ChildrenCorrection& correction);
    // Moves them in, as one block or each shrunk and centred, collecting their undo and redo.
    void bringMembersInside(ChildrenCorrection& correction, Subjects& subjects);
    // Repositions the moved members' connections (the closure is kept for undo and redo).
    void updateMovedMembersConnections(ChildrenCorrection& correction);
    // Grows the layer over any member still outside.
    void growOverMembersOutside(ChildrenCorrection& correction);
    // The undo restores the layer's rectangle and then the members; the redo the other way round.
    void registerChildrenCorrection(ChildrenCorrection& correction, UndoClosure& undo, UndoClosure& redo);
};

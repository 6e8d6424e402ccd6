#pragma once

// The base of every diagram object: geometry, selection frame and handles, highlight, lock, colours,
// connections, in-place editing, member-wise JSON and the callbacks through which it reaches its diagram.

#include <libyx/yx_export.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <bh/bh_json_forward_compatible.h>
#include <libyx/yx_diagram_setting.h>
#include <rj/rj_event.h>
#include <rj/rj_hint_delegate.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_object.h>
#include <rj/rj_types.h>

#include <libyx/foundation/yx_diagram_object_type.h>
#include <libyx/foundation/yx_object_set_on_demand.h>
#include <libyx/foundation/yx_property_undo_object.h>
#include <libyx/foundation/yx_small_map.h>
#include <libyx/foundation/yx_theme_object.h>
#include <libyx/foundation/yx_types.h>

class RJControl;
class RJDiagram;
class RJTimer;
class YXDiagramGroup;
class YXDiagramSelectionFrame;
class YXDiagramSelectionHandle;
struct YXShowInplaceEditInfo;
struct YXDiagramObjectLoadInfo;
struct YXDiagramObjectCallbacks;
class IBLJsonValue;
class RJPainter;
class RJPaintConfig;
enum class YXInplaceEditUpdateTextActionType : int32_t;

/// Where a connector end touches an object: the object's size when the point was saved and the point in
/// the object's own coordinates (relative to its rectangle's origin). Its current position is the point
/// scaled from the saved size to the current size (integer division, 0 along a saved extent of 0).
struct YX_EXPORT YXConnectorPointInfo
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;

    /// The point scaled from the saved size to size (integer division truncating towards zero; 0 along a
    /// saved extent of 0).
    RJPoint scaledTo(const RJSize& size) const;

    friend bool operator==(const YXConnectorPointInfo&, const YXConnectorPointInfo&) = default;
};

class YXDiagramObject;

/// The saved ends of one connector on an object, by vertex index (a line attaches one or two).
using YXConnectorEnds = YXSmallMap<int, YXConnectorPointInfo, 2>;
/// The connectors attached to an object with their saved ends, by connector address.
using YXConnectorPoints = YXSmallMap<YXDiagramObject*, YXConnectorEnds, 0>;

/// The base class of every object that lies on a diagram: model boxes, labels, notes, images, lines and
/// their kin, pictured shapes, layers, groups and the placeholders of unknown objects.
///
/// It is a node of the view framework's object tree, shows hover hints, takes its colours from the theme,
/// exposes typed undoable properties and carries the object UUID and compatibility state of the file
/// format (`BKJsonForwardCompatible`, a virtual base that the most-derived class constructs).
///
/// An object never talks to its diagram directly: everything it needs from the canvas goes through the
/// 41 callable members of its callback table (`YXDiagramObjectCallbacks`), which the diagram points it
/// to when it adopts the object. An object without a diagram works: each empty member falls back to a
/// fixed answer (its argument unchanged, null, false or nothing), so coordinates are its own, there is no
/// control and no debug switch.
///
/// Coordinates: the object's rectangle (`getRect`) is in its parent's coordinates; "diagram coordinates"
/// are those of the diagram's root; the conversion members take a flag that, when true, removes the
/// diagram's left and top padding (the coordinates the host shows).
class YX_EXPORT YXDiagramObject : public RJObject,
                                  public RJHintDelegate,
                                  public YXThemeObject,
                                  public YXPropertyUndoObject,
                                  public virtual BKJsonForwardCompatible
{
public:
    // ---- Types and construction ---------------------------------------------------------------------

    using ConstraintRects = std::map<YXConstraintRect, RJRect>;
    using ConstraintSizes = std::map<YXConstraintSize, RJSize>;
    using ConstraintPositions = std::map<YXConstraintPosition, YXPosition>;
    /// Adds the object's own constraints to the maps of a rectangle correction; the flag is the
    /// workspace's snap-to-grid setting.
    using ConstraintCallback =
        std::function<void(bool snapToGrid, ConstraintRects&, ConstraintSizes&, ConstraintPositions&)>;
    using UndoClosure = std::function<void()>;
    using UndoClosureList = std::vector<std::function<void()>>;
    using Subjects = std::unordered_set<void*>;
    /// Builds the object: font "Default" 14, border width 1, highlightable and selectable, the three timers
    /// and the fourteen event responders; every callable member empty.
    explicit YXDiagramObject(YXDiagramObjectType type);
    /// Deletes the three timers. The selection frame lives in the diagram's tree and is left there; a frame
    /// that is in no tree (never registered, or taken out when the object left its diagram) is deleted.
    ~YXDiagramObject() override;

public:
    // ---- Accessors of the stored state --------------------------------------------------------------

    YXDiagramObjectType getObjectType() const { return m_objectType; }
    const RJTextProperty& getTextProperty() const { return m_textProperty; }
    void setTextProperty(const RJTextProperty& property) { m_textProperty = property; }
    int getBorderWidth() const { return m_borderWidth; }
    bool isBold() const { return m_bold; }
    bool isLocked() const { return m_isLocked; }
    bool isInProportions() const { return m_inProportions; }
    /// Stored as given, without undo or notification (the loaders' form).
    void setLockedFlag(bool locked) { m_isLocked = locked; }
    void setInProportionsFlag(bool inProportions) { m_inProportions = inProportions; }
    void setBoldFlag(bool bold) { m_bold = bold; }
    void setBorderWidthValue(int width) { m_borderWidth = width; }
    /// True while the object is being drawn with the mouse (updateIsCreating).
    bool isCreating() const { return m_isCreating; }
    /// Asks the cache early for the lines a save reads first of this object (its table pointer,
    /// rectangle, name, colours, text, flags and drawing state), so that a walk over many objects
    /// overlaps their misses; reads and changes nothing.
    void prefetchSavedFields() const;
    /// The diagram's settings record; null until a diagram adopts the object. Not owned.
    YXDiagramSetting* getDiagramSetting() const { return m_diagramSetting; }
    void setDiagramSetting(YXDiagramSetting* setting) { m_diagramSetting = setting; }
    /// The object's rectangle in diagram coordinates at the start of the current edit.
    const RJRect& getOriginalRect() const { return m_originalRect; }
    /// The selection frame, made on first use: an object that is never selected nor asked for its frame
    /// never pays for one. A frame made while the object is registered joins that diagram's tree.
    YXDiagramSelectionFrame* getSelectionFrame();
    /// The frame when it has been made; null otherwise (nothing is made).
    YXDiagramSelectionFrame* findSelectionFrame() const { return m_selectionFrame; }
    /// The diagram whose tree holds the frame while the object is registered there (null otherwise): an
    /// existing frame joins it or leaves it now, a frame made later joins it then.
    void attachSelectionFrameTo(RJObject* host);
    void detachSelectionFrameFrom(RJObject* host);
    /// The handles of the frame, built first when they were put off (see `initSelectionFrame`).
    const std::vector<YXDiagramSelectionHandle*>& getSelectionHandles() const
    {
        // Building them is not a change the caller can see: it only makes what was put off.
        const_cast<YXDiagramObject*>(this)->ensureSelectionHandles();
        return m_selectionHandles;
    }
    YXDiagramSelectionHandle* getActiveSelectionHandle() const { return m_activeSelectionHandle; }
    bool isInplaceEditing() const { return m_isInplaceEditing; }
    void setIsInplaceEditing(bool editing) { m_isInplaceEditing = editing; }
    bool isDragPrepared() const { return m_isDragPrepared; }
    bool isDragging() const { return m_isDragging; }
    bool isDragCancelled() const { return m_isDragCancelled; }
    bool isOriginUpdated() const { return m_isOriginUpdated; }
    bool isHighlightEnabled() const { return m_isHighlightEnabled; }
    bool isLockHighlightShown() const { return m_isLockHighlightShown; }
    const std::set<YXDiagramObjectHighlightMode>& getHighlightModes() const;
    const YXConnectorPoints& getConnectorPoints() const
    {
        return m_connectorPoints;
    }
    /// Puts back the ends the object keeps for a connector attached to it (an undo giving the connector
    /// its state back); nothing for a connector not attached.
    void setConnectorEnds(YXDiagramObject* connector, const YXConnectorEnds& ends)
    {
        if (auto it = m_connectorPoints.find(connector); it != m_connectorPoints.end())
            it->second = ends;
    }
    double getHighlightLineWidth() const { return m_highlightLineWidth; }
    double getHighlightBorderWidth() const { return m_highlightBorderWidth; }

public:
    // ---- Serialisation (member-wise JSON of the view framework) -------------------------------------

    /// "YXDiagramObject"; every subclass answers its own class name (the object factory recreates by it).
    std::string customSerializeTypeID() override;
    /// The framework's members, then "m_textProperty", "m_bold", "m_borderWidth" (64-bit integer),
    /// "m_isLocked", "m_inProportions".
    bool customSerialize() override;
    /// Reads what `customSerialize` wrote; a missing or mistyped key leaves its member as it was. Answers
    /// the framework's result (the object's own five reads do not fail the load).
    bool customDeserialize() override;

public:
    // ---- Framework overrides ------------------------------------------------------------------------

    /// The framework's `setRect`, then `objectRectChanged()`.
    void setRect(const RJRect& rect) override;
    /// Repaints the object and its selection frame.
    void invalidate() override;
    /// True unless the event is a plain mouse move (type 2).
    bool shouldForwardEventToNeighbors(RJEvent event) override;
    /// Objects take no drag-enter and drag-leave events.
    bool shouldTriggerMouseDragEnter(RJEvent event) override;
    bool shouldTriggerMouseDragLeave(RJEvent event) override;
    /// The framework's dirty rectangle grown by the highlight band (rounded up).
    RJRect customDirtyRect() override;
    /// Shows or hides the selection frame with the selected state, then tells the diagram.
    void selectionChanged() override;

public:
    // ---- Identity -----------------------------------------------------------------------------------

    virtual bool isUnknown();
    virtual bool containsUnknownChildren();
    virtual BH::JsonForwardCompatible::State obtainContainedObjectCompatibleState();
    virtual std::string obtainDisplayName();
    /// Renames the object as one undoable step (none when the name is the same).
    virtual void setDisplayName(std::string name);
    virtual std::string obtainDisplayTypeName();

public:
    // ---- Capabilities: what the object supports -----------------------------------------------------

    virtual bool isSupportSetSize();
    virtual bool isSupportSizeToFit();
    virtual bool isSupportSaveAsImage();
    virtual bool isSupportMoveSnapToGrid();

    /// Adds the actions the object supports; never removes any.
    virtual void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions);
    /// Whether `obtainSupportedActions` offers the action.
    bool isSupportAction(YXDiagramObjectAction action);

    /// Whether the object and what is connected to it may move into a layer.
    virtual bool supportAddToLayer();
    /// Whether the object lies in a layer and may move out of it.
    virtual bool supportRemoveFromLayer();
    virtual bool isRenamable();
    virtual bool isModelObjectValid();
    virtual bool isGroupable();
    /// Only an object lying directly on its diagram may be locked.
    virtual bool isLockable();

public:
    // ---- Theme and colours --------------------------------------------------------------------------

    /// Colour properties that follow the theme and the theme colour each follows; empty here. One table
    /// per class, kept for the program's run: every theme change and every load asks each object for it.
    virtual const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties();
    /// Background, Border, Text and Selection of the light and the dark theme; asserts on other themes.
    void addDefaultColors(YXTheme theme) override;
    /// The selection colour and the theme-following colour properties take the new theme's colours.
    void afterApplyTheme() override;

    virtual void markUsingThemeColor(YXProperty property, bool usingTheme);
    /// The recorded mark; without one, true unless the property's state is undetermined.
    virtual bool isUsingThemeColor(YXProperty property);
    virtual void markUnknownUsingThemeColor(YXProperty property);
    virtual bool isUsingThemeColorUnknown(YXProperty property);

    virtual RJColor obtainSelectionColor();
    /// Sets the selection colour and derives the highlight colour from it (saturation x 0.848, lightness x
    /// 1.5689 up to 0.96, alpha x 0.8).
    virtual void updateSelectionColor(RJColor color, bool followsTheme);
    virtual void resetSelectionColor();

public:
    // ---- Properties and undo ------------------------------------------------------------------------

    /// The nearest ancestor that is a diagram; null when none.
    RJDiagram* obtainUndoDiagram() override;
    /// The object itself.
    std::vector<RJObject*> obtainUndoObjects() override;
    /// Reloads the object from its one whole-object string, repaints and notifies the property change.
    UndoJsonStringAction obtainUndoJsonStringAction() override;
    /// Replays a custom snapshot (nothing for a cancelled property step), repaints and notifies.
    UndoCustomUseCaseAction obtainUndoCustomUseCaseAction() override;
    /// The timers of property steps belong to the diagram's default control.
    RJControl* obtainTimerOwner() override;
    /// A size or proportion change snapshots ObjectRect as well.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// Positions: the move subjects; sizes: the resize subjects; ObjectRect: both; name, lock and
    /// proportions: the parent; everything else: the object.
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects) override;
    /// The object itself.
    void obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase useCase, Subjects& subjects) override;
    /// The parent when it is a property undo object (a diagram, layer or group), else null.
    YXPropertyUndoObject* obtainPropertyUndoObjectParent() override;

    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    RJColor getPropertyValueColorInternal(YXProperty property) override;
    RJRect getPropertyValueRectInternal(YXProperty property) override;
    RJSize getPropertyValueSizeInternal(YXProperty property) override;
    /// ObjectFitSize: resizes to the fit size; then the base for every property.
    void setPropertyValueDefaultInternal(YXProperty property) override;
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    void setPropertyValueColorInternal(YXProperty property, const RJColor& value) override;
    void setPropertyValueRectInternal(YXProperty property, const RJRect& value) override;
    void setPropertyValueSizeInternal(YXProperty property, const RJSize& value) override;
    /// Geometric properties: the object starts moving (positions) and records its rectangle.
    void beforeCompleteSetPropertyValue(YXProperty property, std::function<void()>& action) override;
    /// Geometric properties: the object stops moving; the lock highlight of refusing objects ends with the
    /// step's completion actions. ObjectName: `nameChanged()`.
    void afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action) override;
    /// Positions and sizes: refusing objects show their lock highlight.
    void beforeSetPropertyValue(YXProperty property) override;
    /// Geometric properties: connected lines follow; theme colour properties record whether they still
    /// hold the theme's colour.
    void afterSetPropertyValue(YXProperty property) override;
    /// ObjectName (when renamable), positions, sizes and proportions (when the size may be set), fit size
    /// (when supported), ObjectGroup and ObjectLock.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// Whether `obtainSupportedProperties` offers the property.
    bool isSupportProperty(YXProperty property);

    /// A locked object opens no bracket and takes no snapshot.
    void markUndoBeginPrepare(YXUndoCustomUseCase useCase) override;
    void markUndoBegin(YXUndoCustomUseCase useCase) override;

    /// Use cases ObjectState and GroupMember: "rectInDiagram" and "inProportions"; others assert.
    void constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;
    void loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader,
                                      BLJsonValue* value) override;

private:
    // Moves (isX) or resizes through a position or size property write.
    void setPositionByProperty(bool isX, int value);
    void setSizeByProperty(bool isWidth, int value);
    void setFitSizeByProperty();

public:
    // ---- Notifications ------------------------------------------------------------------------------

    /// The name changed; the diagram and the host learn of it.
    virtual void nameChanged();
    /// A property changed; the host learns of it.
    virtual void propertyChanged();

    /// Called after the font name, size, bold or italic changed; empty here.
    virtual void textPropertyChanged();

    /// Refreshes the frame and tells the enclosing container, unless rectangle changes are disabled.
    virtual void objectRectChanged();

public:
    // ---- Events and clicks (the framework calls the responders it registered) -----------------------

    virtual bool customMouseMoveResponder(RJEvent event);
    virtual bool customMouseEnterResponder(RJEvent event);
    virtual bool customMouseLeaveResponder(RJEvent event);
    virtual bool customMouseDownResponder(RJEvent event);
    virtual bool customMouseDraggingResponder(RJEvent event);
    virtual bool customMouseUpResponder(RJEvent event);
    virtual bool customMouseDoubleClickResponder(RJEvent event);
    virtual bool customMouseWheelResponder(RJEvent event);
    virtual bool customMouseDropResponder(RJEvent event);
    virtual bool customMouseDragEnterResponder(RJEvent event);
    virtual bool customMouseDragOverResponder(RJEvent event);
    virtual bool customMouseDragLeaveResponder(RJEvent event);
    virtual bool customKeyDownResponder(RJEvent event);
    virtual bool customKeyUpResponder(RJEvent event);
    virtual bool selectionHandleMouseMoveResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseEnterResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseLeaveResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDraggingResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseUpResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDoubleClickResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseWheelResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDropResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDragEnterResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDragOverResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleMouseDragLeaveResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleKeyDownResponder(YXDiagramSelectionHandle* handle, RJEvent event);
    virtual bool selectionHandleKeyUpResponder(YXDiagramSelectionHandle* handle, RJEvent event);

    /// A click on an already selected object, 200 ms after the button went up; empty here.
    virtual void onClick(RJEvent event);
    /// Calls `onClick`.
    virtual void onDoubleClick(RJEvent event);
    virtual void changeCursor(int cursor, RJControl* control);
    /// Whether the event comes from a presentation control; false without a diagram.
    virtual bool isDiagramInPresentMode(RJEvent event);
    virtual void openURL(std::string url);

private:
    void registerResponders();
    RJTimer* obtainClickTimer();

public:
    // ---- Hints --------------------------------------------------------------------------------------

    /// Whether a mouse move shows the hover hint; false here.
    virtual bool shouldTriggerShowHint(RJEvent event);
    /// Whether a move over a handle shows its size hint: while the left button is held (event type 6).
    virtual bool shouldTriggerShowSelectionHandleHint(const int& index, RJEvent event);
    /// Shows the hover hint at once (selected, not presenting) or after 500 ms.
    virtual void customShowHint(RJEvent event);
    /// Shows the handle's size hint after 200 ms.
    virtual void customShowSelectionHandleHint(RJEvent event, int index);
    /// Fills the hover hint; false (no hint) here.
    virtual bool customShowHintInfo(RJHintInfo& info);
    /// The position hint "x:<x> y:<y>" of the object's rectangle without the diagram's padding.
    virtual void customShowOriginHintInfo(RJHintInfo& info);
    /// The size hint "w:<width> h:<height>".
    virtual void customShowSelectionHandleHintInfo(const int& index, RJHintInfo& info);

    /// Hides the hint and re-arms both hint timers with the event.
    virtual void resetHintWithTimer(RJEvent event);

private:
    void showObjectHint();
    void showSelectionHandleHint();
    // The timers, made on first use.
    RJTimer* obtainHintTimer();
    RJTimer* obtainSelectionHandleHintTimer();
    // A hint record with the fields every hint of the object starts with.
    RJHintInfo obtainPresetHintInfo();

public:
    // ---- Selection frame and handles ----------------------------------------------------------------

    /// Sets the cursor of the handle at `index` (37, 34, 36, 35, 35, 36, 34, 37; 0 for any other index)
    /// on the event's control.
    virtual void refreshCursorBySelectionHandleIndex(const int& index, RJEvent& event);
    /// Tells the diagram that the handles changed.
    virtual void selectionHandlesChanged();

    virtual bool inSelectionRect(RJRect rect);

    /// Appends the objects whose frames go with this one: itself (containers add their members').
    virtual void obtainSelectionFrameOwners(std::vector<YXDiagramObject*>& owners);
    /// Places the frame over the object, in the frame's parent's coordinates.
    virtual void refreshSelectionFrameRect();

    /// Selects the object when the filter accepts it.
    virtual void selectAllObjects(std::function<bool(YXDiagramObject*)> filter,
                                  std::set<YXDiagramObject*>& result);

    /// Initialises a handle for this object: its index, the object's lock state, not round, not a
    /// control handle, and whether the owner is an unknown placeholder.
    virtual void setSelectionHandleIndexInfo(YXDiagramSelectionHandle* handle, const int& index);
    /// Replaces the handle list with eight new handles set up by `setupSelectionHandle` (not yet children
    /// of the frame; `initSelectionFrame` adds them).
    virtual void initSelectionHandles();
    /// `setSelectionHandleIndexInfo`, then registers on the handle one responder per event kind, each
    /// forwarding to the matching `selectionHandle...Responder` of this object.
    virtual void setupSelectionHandle(YXDiagramSelectionHandle* handle, int index);
    /// Places the eight handles of the given size centred on the corners and edge midpoints of the
    /// bounding rectangle (own coordinates; origins rounded towards zero) with the given line width.
    virtual void layoutSelectionHandles(double lineWidth, RJSize size);
    /// Makes the frame when there is none (visible when the object is selected, laid out by
    /// `layoutSelectionFrame`), replaces its handles, and gives it the selection and highlight colours.
    /// A frame made while the object is registered joins that diagram's tree, which owns it. The handles
    /// of a frame that has not been shown yet are put off until it is shown or they are asked for
    /// (`ensureSelectionHandles`): most objects of a large diagram are never selected, and eight handles
    /// cost more than the object.
    virtual void initSelectionFrame();
    /// What a diagram adopting the object asks for: `initSelectionFrame` when there is a frame or the
    /// object shows one; otherwise the frame is put off (made by `getSelectionFrame` on first use) and
    /// only the widths it would have laid out are taken.
    void prepareSelectionFrame();
    /// Builds and lays out the handles that `initSelectionFrame` put off; nothing otherwise.
    void ensureSelectionHandles();
    /// Band 6, border 1 and handles 8 x 8 control pixels of the default control in object units (1, 1 and
    /// 8 x 8 units without a control); records the widths for the highlight outline.
    virtual void layoutSelectionFrame();
    /// Which new handle goes on with a gesture held by the handle of `index` when the handles are made anew
    /// (the old handles still listed): the one of the same index here.
    virtual int obtainRebuiltGestureHandleIndex(int index);
    /// Records the rectangle (diagram coordinates) that a handle drag starts from.
    virtual void selectionHandlePrepareDrag(const int& index);
    /// One resize step: the recorded rectangle with the handle's edges moved by the offset, corrected with
    /// the minimum size, the handle's anchor, the proportions (kept when asked or when the object keeps
    /// them) and, with snapping on, the grid. Handle indexes outside 0-7 are a broken invariant.
    virtual void selectionHandleDragging(const int& index, const RJPoint& offset, bool keepProportions);
    virtual void selectionHandleEndDrag();

protected:
    // A gesture held by the handle `from` goes on with `to`, which took its place in a rebuild of the
    // handles: the rest of the drag and its release reach the new handle.
    void handOverGesture(YXDiagramSelectionHandle* from, YXDiagramSelectionHandle* to);

private:
    // Takes the frame's handles out and puts new ones in (the active handle of a gesture carried over).
    void replaceSelectionHandles();
    // Whether a point (object coordinates) lies on one of the object's own shown selection handles.
    bool isPointOnOwnSelectionHandle(const RJPoint& point);

public:
    // ---- Highlight ----------------------------------------------------------------------------------

    /// Adds a source to a mode's set and refreshes the highlight state.
    virtual void addHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source);
    /// Removes a source from a mode's set and refreshes; a source the set lacks changes nothing.
    virtual void removeHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source);
    /// Empties a mode's set and refreshes.
    virtual void clearHighlightSrc(YXDiagramObjectHighlightMode mode);
    virtual bool containHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source);
    /// Whether the mode is in effect (it has a source and highlighting is enabled).
    virtual bool containHighlightMode(YXDiagramObjectHighlightMode mode);
    /// The default-highlighted state changed: tells the enclosing container, the frame and the attached
    /// connectors.
    virtual void defaultHighlightChanged();

    virtual RJColor getHighlightColor();

    /// Creating, or mode Default or Group in effect.
    virtual bool isDefaultHighlighted();
    virtual void resetDefaultHighlight();
    virtual void enableHighlight();
    virtual void disableHighlight();
    virtual void showHighlightConnectOver();
    virtual void hideHighlightConnectOver();
    virtual void showHighlightDragOver();
    virtual void hideHighlightDragOver();
    /// Shows the frame with every handle in its lock look (the object refuses an edit).
    virtual void showHighlightLock();
    virtual void hideHighlightLock();
    /// Recomputes the modes in effect from the sources and sets the framework's highlighted state.
    void refreshHighlightState();

    /// Makes the group a Group highlight source while it is default highlighted.
    virtual void groupHighlightChanged(YXDiagramObject* group);

public:
    // ---- Gestures and the edits the diagram drives (prepare / step / finalize) ----------------------

    virtual void updateIsCreating(bool creating);
    /// True while the object is being drawn (a connector not yet placed).
    bool getIsCreating() const { return m_isCreating; }
    virtual void updateIsMoving(bool moving);
    /// Hook called when the moving state changed; empty here.
    virtual void isMovingChanged();
    virtual bool isMoving();
    /// True while an attached connector is moving.
    virtual bool isConnectorMoving();
    virtual bool isResizing();
    virtual bool isResized();
    /// When a move (first flag) or resize (second flag) would be refused, every refusing object shows its
    /// lock highlight and is kept until `hideRequestSetRectEffect`.
    virtual void showRequestSetRectEffect(bool forMove, bool forResize);
    virtual void hideRequestSetRectEffect();

    /// The object starts (begin) or ends (end) moving by a set rectangle (a property write, align,
    /// distribute); a container passes the call to its members.
    virtual void beginUpdateObjectOrigin() { updateIsMoving(true); }
    virtual void endUpdateObjectOrigin() { updateIsMoving(false); }
    /// While an object (a moving container) is in the skip set, the object does not move itself.
    virtual void skipUpdateObjectOrigin(YXDiagramObject* object);
    virtual void resumeUpdateObjectOrigin(YXDiagramObject* object);
    virtual bool shouldUpdateObjectOrigin();
    virtual void markUpdatedObjectOrigin();
    virtual void markUpdatedObjectSize();

    /// Lines scale their vertices; nothing here.
    virtual void scaleRect(RJRect from, RJRect to);
    /// Records the rectangle in diagram coordinates.
    virtual void prepareOriginalRectInfo();
    /// When the rectangle changed since `prepareOriginalRectInfo`, sets closures that restore and reapply
    /// it; a size change adds the resize subjects.
    virtual void finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);

    /// Whether the object may move; `requester` (a connector or parent asking) is not asked back.
    bool checkMovable(YXDiagramObject* requester, std::set<YXDiagramObject*>* blockers);
    /// Whether the object may be reordered relative to `target`.
    bool checkReorderable(YXDiagramObject* requester, RJObject* target, std::set<YXDiagramObject*>* blockers);

    // Conversions through the callable members (not virtual):
    /// Ends a drag: the resize of the active handle or the move of the selection, cancelled or not.
    void finalizeDragging(bool cancel, RJEvent* event);
    /// The end of a gesture (mouse up, double click): schedules the delayed click when allowed, finalizes a
    /// prepared drag and hides the blockers' lock highlight.
    void resetDraggingState(RJEvent& event, bool allowClick);

    virtual void prepareCreateByMouse();
    /// The rectangle spanned by the two (clamped) points, diagram coordinates; no grid, no minimum.
    virtual void createByMouse(const RJPoint& start, const RJPoint& current);
    /// Unless cancelled: a drag of at most 10 x 10 gives the default size, a larger one at least the
    /// minimum size; corrected and applied.
    virtual void finalizeCreateByMouse(bool cancelled);
    /// Remembers the selection colour and takes the theme's while the object changes container.
    virtual void notifyParentChanging(UndoClosure& undo, UndoClosure& redo);
    virtual void resetParentChanging();
    bool isParentChanging() const { return m_isParentChanging; }
    virtual void prepareMoveByMouse();
    /// Moves the recorded rectangle by the offset (snapping the top-left corner when the grid is on and
    /// the object supports it); a refused move shows the blockers' lock highlight once and moves nothing.
    virtual void moveByMouse(const RJPoint& offset);
    /// Fills the closures (and the subjects) when the object ended elsewhere; hides the lock highlights of
    /// a refused move.
    virtual void finalizeMoveByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void prepareResizeByMouse();
    virtual void resizeByMouse(const RJPoint& offset, bool keepProportions);
    virtual void finalizeResizeByMouse(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void prepareSetRectByKeyDown();
    /// delta.x / delta.y move the object (never snapped), delta.width / delta.height grow it (when the
    /// object's size may be set).
    virtual void setRectByKeyDown(const RJRect& delta);
    virtual void finalizeSetRectByKeyDown(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    /// Corrects the rectangle (object coordinates) with the object's constraints and applies it, with undo.
    virtual void correctRect(RJRect rect, UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void prepareCorrectRect();
    virtual void correctRectHelper(RJRect rect);
    virtual void finalizeCorrectRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);

private:
    // Shows the lock highlight of the objects that refused the current edit, once per edit (mouse and
    // key edits share the flag).
    void showBlockersOnce(const std::set<YXDiagramObject*>& blockers);
    // Hides it again and forgets the blockers.
    void releaseSetRectBlockers();
    // Closures that put the rectangle (diagram coordinates) back and forth.
    void setGlobalRectClosures(const RJRect& original, const RJRect& current, UndoClosure& undo,
                               UndoClosure& redo);
    // The movability and resizability rule of the connection graph with one asker left out.
    bool checkResizable(YXDiagramObject* requester, std::set<YXDiagramObject*>* blockers);

public:
    // ---- Adjusting, snapping and coordinates --------------------------------------------------------

    /// The diagram's correction of a rectangle (diagram coordinates) with the object's constraints; the
    /// rectangle unchanged without a diagram.
    virtual RJRect adjustRect(RJRect rect, ConstraintCallback constraints);
    /// The diagram's clamping of a point; unchanged without a diagram.
    virtual RJPoint adjustPoint(RJPoint point);
    /// Scales a point inside the object from the old to the new size (halves away from zero; 0 along an
    /// old extent below 1).
    virtual RJPoint resizeLocalPointHelper(RJPoint point, RJSize oldSize, RJSize newSize);
    /// The diagram's default control; null without a diagram.
    virtual RJControl* obtainDefaultControl();
    /// The workspace (added to the undo subjects of image steps); null without a diagram.
    virtual void* obtainSaveLoadResourceSubject();
    virtual RJPoint snapLocalPointToGrid(RJPoint point);
    virtual RJPoint snapGlobalPointToGrid(RJPoint point);
    virtual RJRect snapLocalRectToGrid(RJRect rect);
    virtual RJRect snapGlobalRectToGrid(RJRect rect);
    /// True while rectangle-change handling is disabled.
    virtual bool skipRectChanged();

    // Conversions through the callable members (not virtual):
    /// The object's rectangle in diagram coordinates (less the padding when the flag is set).
    RJRect getGlobalRect(bool withoutPadding);
    RJRect getGlobalRectByObjectRect(RJRect rect, bool withoutPadding);
    RJRect getObjectRectByGlobalRect(RJRect rect, bool withoutPadding);
    /// Sets the object's rectangle from diagram coordinates.
    void setGlobalRect(RJRect rect, bool withoutPadding);
    RJPoint getGlobalPointByObjectPoint(RJPoint point, bool withoutPadding);
    RJPoint getObjectPointByGlobalPoint(RJPoint point, bool withoutPadding);
    RJDoublePoint getGlobalPointByObjectPoint(RJDoublePoint point, bool withoutPadding);
    RJDoublePoint getObjectPointByGlobalPoint(RJDoublePoint point, bool withoutPadding);
    std::vector<RJPoint> getGlobalPointsByObjectPoints(std::vector<RJPoint> points, bool withoutPadding);
    std::vector<RJPoint> getObjectPointsByGlobalPoints(std::vector<RJPoint> points, bool withoutPadding);
    std::vector<RJDoublePoint> getGlobalPointsByObjectPoints(std::vector<RJDoublePoint> points,
                                                             bool withoutPadding);
    std::vector<RJDoublePoint> getObjectPointsByGlobalPoints(std::vector<RJDoublePoint> points,
                                                             bool withoutPadding);
    /// Rectangle-change handling is skipped while disabled more often than enabled.
    void disableRectChangedEvent() { ++m_rectChangedEventDisableCount; }
    void enableRectChangedEvent()
    {
        if (m_rectChangedEventDisableCount > 0)
            --m_rectChangedEventDisableCount;
    }

private:
    // Sets a rectangle given in diagram coordinates, repainting the old and the new area.
    void applyGlobalRect(const RJRect& rect);

public:
    // ---- Connections --------------------------------------------------------------------------------

    virtual bool getIsUpdatingConnection();
    virtual void setIsUpdatingConnection(bool updating);
    /// The diagram finds the object under a dragged connector end; null without a diagram.
    virtual YXDiagramObject* connectorPointMove(int index, YXDiagramObject* connector, RJPoint& point);
    /// Asks the object attached at `index` (through the diagram) to follow the end.
    virtual void connectorAdjustConnectedObjectRect(YXDiagramObject* object, int index, RJPoint& point);
    /// The attached ends follow the object's new position or size (the object may be pulled back by an end
    /// that cannot follow).
    virtual void connectedObjectRectChanged();
    /// Asks a connector (through the diagram) to move its end `index` to the point.
    virtual void connectedObjectAdjustConnectorPoint(YXDiagramObject* connector, int index, RJPoint& point);

    /// A member asks its container to move by the offset instead of moving itself.
    virtual bool adjustRectByChildConnection(RJPoint offset, bool force);
    /// Connected lines follow the object's position and size.
    virtual void updatePositionInConnection();
    /// The objects an undo step of a move (resize) must save besides the object: the parent (and a
    /// group's parent) and what the attached connectors add.
    virtual void obtainMoveInConnectionSubjects(Subjects& subjects);
    virtual void obtainResizeInConnectionSubjects(Subjects& subjects);
    virtual void obtainAllObjectsInConnection(std::set<YXDiagramObject*>& objects);
    virtual void obtainParentChangingTargetsInConnection(std::set<YXDiagramObject*>& objects);
    virtual bool isConnectingInConnection();
    virtual bool isTargetGroupInConnection(YXDiagramGroup* group);
    virtual void obtainAllObjectsWithTargetGroupInConnection(YXDiagramGroup* group,
                                                             std::set<YXDiagramObject*>& objects);
    /// Whether the object may move (resize, be reordered) with what is connected to it; refusing objects
    /// are collected in `blockers` when given (then every one is asked), else the first refusal answers.
    virtual bool requestMoveInConnection(std::set<YXDiagramObject*>* blockers);
    virtual bool requestResizeInConnection(std::set<YXDiagramObject*>* blockers);
    virtual bool requestReorderInConnection(RJObject* target, std::set<YXDiagramObject*>* blockers);
    /// The parent group that answers for the object towards a connector; null when the parent is not a
    /// group or the connector itself lies in a group.
    virtual YXDiagramGroup* obtainTargetGroupByConnector(YXDiagramObject* connector);
    /// This object as a group; null for every other kind (a group answers itself). Lets the object base
    /// name groups without depending on their class.
    virtual YXDiagramGroup* asDiagramGroup() { return nullptr; }
    virtual void followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo);

    // Asked by an attached connector:
    /// Whether the connector's ends may attach anywhere over objects; false here.
    virtual bool requireConnectedObjectFullyConnectable();
    virtual bool connectorRequestMove(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers);
    virtual bool connectorRequestResize(YXDiagramObject* connector, std::set<YXDiagramObject*>* blockers);
    virtual bool connectorRequestReorder(YXDiagramObject* connector, RJObject* target,
                                         std::set<YXDiagramObject*>* blockers);
    virtual void connectorMoveObtainSubjects(YXDiagramObject* connector, Subjects& subjects);

    // Asked of a connector about an object (connectors override these):
    virtual YXDiagramObject* obtainConnectedObject(int index);
    virtual bool connectedObjectTryConnect(YXDiagramObject* object);
    virtual void connectedObjectAdjustPoint(YXDiagramObject* object, int index, RJPoint& point);
    /// Makes the object a Connection highlight source while it is default highlighted.
    virtual void connectedObjectHighlightChanged(YXDiagramObject* object);
    virtual void connectedObjectConnect(YXDiagramObject* object, int index);
    virtual void connectedObjectDisconnect(YXDiagramObject* object, int index);
    virtual void connectedObjectAdjustPointWhenConnecting(YXDiagramObject* object, RJPoint proposed,
                                                          RJPoint& result);
    virtual bool connectedObjectRequestMove(YXDiagramObject* object, std::set<YXDiagramObject*>* blockers);
    virtual bool connectedObjectRequestResize(YXDiagramObject* object, std::set<YXDiagramObject*>* blockers);
    virtual bool connectedObjectRequestReorder(YXDiagramObject* object, RJObject* target,
                                               std::set<YXDiagramObject*>* blockers);
    virtual void connectedObjectMoveObtainSubjects(YXDiagramObject* object, Subjects& subjects);
    virtual void connectedObjectResizeObtainSubjects(YXDiagramObject* object, Subjects& subjects);

    // The ends themselves, called by or about an attached connector:
    virtual std::set<int> obtainConnectableIndexes();
    virtual void connectorRectChanged();
    /// The saved point of that end, unscaled; (0, 0) when the end is not attached (nothing is recorded).
    virtual RJPoint obtainConnectorConnectPoint(YXDiagramObject* connector, int index);
    virtual void connect(int index, RJPoint& point, UndoClosure& undo, UndoClosure& redo);
    virtual void disconnect(int index, UndoClosure& undo, UndoClosure& redo);
    virtual void connectAll(UndoClosureList& undo, UndoClosureList& redo);
    /// Detaches every attached end; the undo closure attaches them again (saved against the size at that
    /// time), the redo closure detaches them.
    virtual void disconnectAll(UndoClosureList& undo, UndoClosureList& redo);
    /// `disconnectAll`, then the default highlight is reset (the diagram removes the object).
    virtual void cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo);
    virtual bool connectorObtainFullyConnectable(YXDiagramObject* connector);
    /// This object when the point (own coordinates) is in its attach band, null otherwise or when the
    /// connector lies inside this object.
    virtual YXDiagramObject* connectorObtainConnectedObjectByPoint(YXDiagramObject* connector, RJPoint& point,
                                                                   int index);
    /// Pushes the point onto the outline and attaches the end there.
    virtual bool connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point);
    /// Detaches the end when the point left the detach band.
    virtual bool connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point);
    virtual void connectorConnect(YXDiagramObject* connector, int index, RJPoint point);
    virtual void connectorDisconnect(YXDiagramObject* connector, int index);
    /// The point (own coordinates) moved onto the nearest edge of the bounding rectangle, then the
    /// connector's own adjustment.
    virtual void connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point);
    /// Saves the end with the object's current size.
    virtual void connectorPointSave(YXDiagramObject* connector, int index, RJPoint point);
    virtual void connectorHighlightChanged(YXDiagramObject* connector);
    virtual void connectorRemoveHighlight(YXDiagramObject* connector);
    /// The connector stops connecting: its ends here are detached, with undo and redo.
    virtual void connectorDisabled(YXDiagramObject* connector, UndoClosure& undo, UndoClosure& redo);
    /// An attached end at `point` (own coordinates) pulls the object (or its group or container) by its
    /// distance from the end's expected place; the point is replaced by that place.
    virtual void connectorAdjustRect(YXDiagramObject* connector, int index, RJPoint& point);
    virtual void connectorPointIndexUpdated(YXDiagramObject* connector, int oldIndex, int newIndex);
    virtual int obtainConnectorLastIndex();
    virtual void connectorVerticesBeforeUpdate();
    virtual void connectorVerticesAfterUpdate();
    virtual bool connectorPointWithinInflateObject(RJPoint point, int margin);
    /// As the connector asked by an object it connects to: the bands around that object within which an
    /// end attaches (connecting) or stays attached, outside (outer) and inside (inner) its edge; 10 and
    /// 10 here.
    virtual void connectorObtainConnectMargins(bool connecting, int& outer, int& inner);
    /// Whether the point is in the attach band (connecting) or out of the detach band (not connecting).
    virtual bool connectorPointWithinArea(YXDiagramObject* connector, RJPoint point, int index,
                                          bool connecting, bool fullyConnectable);
    /// Side other than 1-4 is a broken invariant.
    virtual void connectorPointAdjustBySide(YXSide side, RJPoint& point);
    /// A point (diagram coordinates) inside the object moved onto the side that faces it.
    virtual RJPoint obtainGlobalPointOnRectFromGlobalConnectingPoint(RJPoint point);
    virtual void connectorIsMovingUpdated(YXDiagramObject* connector);

private:
    // Adds the parent (and a group's parent) to subjects.
    void addParentSubjects(Subjects& subjects);
    // The target group of obtainTargetGroupByConnector as the diagram object it is (its parent).
    YXDiagramObject* obtainTargetGroupObject(YXDiagramObject* connector);

public:
    // ---- Name rectangle, parent, reordering and removal ---------------------------------------------

    virtual bool obtainIsObjectNameRectOccupied();
    virtual bool obtainOccupySpaceToOccupyForNameRect(RJRect rect, RJRect& found, bool force);
    virtual void releaseSpaceToOccupyForNameRect();
    virtual bool supportOccupyNameRect();
    /// The diagram's content rectangle; empty without a diagram.
    virtual RJRect obtainParentBoundaryRect();
    /// Whether the object may be reordered relative to the target, as far as layers are concerned.
    virtual bool checkReorderTarget(RJObject* target);

    /// Objects whose state a removal of this object must save as well; empty here.
    virtual std::set<void*> obtainSubjectsToSaveForRemove();

    virtual void occupySpaceForNameRect();
    virtual void releaseSpaceForNameRect();
    /// The movability check with the asking parent left out.
    virtual bool parentRequestMove(YXDiagramObject* parent, std::set<YXDiagramObject*>* blockers);
    /// Further objects to remove with this one (removeWith) or to keep (keep); true: the object may go.
    virtual bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                                   std::set<YXDiagramObject*>& keep);
    /// Adds the model boxes the object stands for; nothing here.
    virtual void obtainRelatedModelObject(std::set<YXDiagramObject*>& result);

public:
    // ---- Children and the object list (containers override these) -----------------------------------

    virtual void forEachRawChildren(const std::function<void(YXDiagramObject*)>& fn, bool recursive);
    virtual bool validateReorderChildren(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void correctChildrenRect(UndoClosure& undo, UndoClosure& redo, Subjects& subjects);
    virtual void childObjectRectChanged(YXDiagramObject* child);
    virtual void childHighlightChanged(YXDiagramObject* child);
    virtual void childSelectionChanged(YXDiagramObject* child);
    virtual bool isFocusable();
    /// The centre of the object's rectangle in the object's own coordinates.
    virtual RJPoint obtainFocusPoint();
    virtual size_t obtainObjectListChildrenCount();
    virtual YXDiagramObject* obtainObjectListChild(size_t index);
    virtual size_t obtainSortedObjectListChildrenCount();
    virtual YXDiagramObject* obtainSortedObjectListChild(size_t index);
    virtual void insertObjectToChildren(YXDiagramObject* object, int index);
    virtual int removeObjectFromChildren(YXDiagramObject* object);
    virtual int obtainObjectListChildIndex(YXDiagramObject* object);
    virtual std::vector<YXDiagramObject*> obtainAllObjectListChildren(bool flatten);
    virtual void
    prepareSortedChildrenList(const std::function<bool(YXDiagramObject*, YXDiagramObject*)>& less);
    /// Fills the rectangle the object's children must stay in; false (no limit) here.
    virtual bool applyMaximumRectToChild(RJRect& rect);
    virtual void applyConstraintRect(ConstraintRects& rects);

public:
    // ---- Sizes --------------------------------------------------------------------------------------

    /// Appends the points that stand for the object where a printout looks for dense areas: here the
    /// top-left corner of its rectangle in diagram coordinates measured from the content origin.
    virtual void obtainSnapshotPts(std::vector<RJPoint>& points);
    virtual RJSize obtainMinimumSize();
    virtual RJSize obtainDefaultSize();
    virtual RJSize obtainFitSize();
    virtual RJSize obtainAutoSize();

public:
    // ---- Painting -----------------------------------------------------------------------------------

    /// The canvas paints `paintInDefault`, the navigator `paintInNavigator`.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The object's own drawing; nothing here.
    virtual void paintInDefault(RJPaintConfig* config, RJRect dirtyRect);
    /// `paintInDefault` here.
    virtual void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect);
    /// Highlighted, painted for the canvas, the presentation or the ER view, and not raised by the group
    /// alone.
    virtual bool shouldPaintHighlight(RJPaintConfig* config);
    /// A band in the highlight colour with a thin line in the selection colour on the bounding rectangle.
    virtual void paintHighlight(RJPainter* painter);
    virtual void setHighlightLinePaintInfo(RJPainter* painter);
    virtual void setHighlightBorderPaintInfo(RJPainter* painter);
    virtual RJColor getBorderColorForPaintDefault();
    virtual int getBorderWidthForPaintDefault();
    virtual bool allowNavigatorEffects();
    /// Lightness capped at 0.7 (light theme) or raised to 0.3 (dark theme), + 0.1 when selected.
    virtual RJColor applyNavigatorEffectsForColor(RJColor color);
    virtual RJColor getColorForPaintNavigator();
    /// Fills the painter's path (even-odd) in the navigator colour.
    virtual void paintNavigatorFill(RJPainter* painter);
    virtual bool forceCopyAsText();
    virtual std::string obtainCopyText();
    virtual RJRect obtainCopyImageRect();
    virtual bool onPresentDiagramEvent(RJEventResponderType type, RJEvent event, bool& flag);
    virtual bool onPresentDiagramMouseDown(RJEvent event, bool& flag);
    /// Whether a press in the presentation view is the object's own: the point (the object's own space)
    /// hits the object.
    virtual bool shouldTriggerMouseDown(RJEvent event);

public:
    // ---- In-place edit (editable kinds fill a YXShowInplaceEditInfo in initEdit) --------------------

    virtual void initEdit(RJControl* control);
    virtual void inplaceEditRename(RJControl* control);
    virtual void inplaceEditObtainRect(std::string text, RJRect& rect);
    virtual void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                                       bool registerUndo);
    virtual void inplaceEditNavigatePrevious();
    virtual void inplaceEditNavigateNext();
    /// Hands the record and the rectangle (object coordinates) to the diagram; nothing without one.
    virtual void showInplaceEdit(YXShowInplaceEditInfo& info, RJControl* control, const RJRect& rect);
    virtual void hideInplaceEdit(bool flag);

public:
    // ---- Loading and older model files --------------------------------------------------------------

    /// Adds the picture names the object uses (filtered); nothing here.
    virtual void obtainUsingImageFileNames(std::set<std::string>& names,
                                           const std::function<bool(IBKJsonForwardCompatible*)>& filter);

    /// Name, rectangle (from the content origin), colours, text font and colour, and bold flag of an older
    /// document's object; always true here.
    virtual bool loadOldModelFileFromJson(IBLJsonValue* value);
    /// The colour with the components the JSON object holds replaced.
    virtual RJColor obtainOldObjectColorInfo(IBLJsonValue* value, RJColor color);
    /// The font with the fields the JSON object holds replaced.
    virtual RJFont obtainOldObjectJsonFontInfo(IBLJsonValue* value, RJFont font);
    /// True (keep the object) here.
    virtual bool onLoadCompleted(YXDiagramObjectLoadInfo* info);

public:
    // ---- The callback table -------------------------------------------------------------------------

    // Conversions through the callable members (not virtual):
    /// Whether the diagram's debug switches include the value; false without a diagram.
    bool isDiagramDebugPropertyExist(YXDebugProperty property);

    /// The table of callable members this object reaches its diagram through (see
    /// `YXDiagramObjectCallbacks`); null until a diagram adopts the object or a private table is made.
    const YXDiagramObjectCallbacks* obtainCallbacks() const { return m_callbacks.get(); }
    /// Points the object to a table (a diagram's shared one); null leaves every member empty. Replaces the
    /// table the object had, a private one included.
    void setCallbacks(std::shared_ptr<YXDiagramObjectCallbacks> callbacks);
    /// The object's own table, to change members of this object alone: a shared table is copied first
    /// (the other objects keep theirs), an object without one gets an empty table.
    YXDiagramObjectCallbacks& obtainOwnCallbacks();

protected:
    // ---- State --------------------------------------------------------------------------------------

    // Data members, in the order of the class's data model.
    RJTextProperty m_textProperty;
    int m_borderWidth = 1;
    bool m_bold = false;
    bool m_isLocked = false;
    bool m_inProportions = false;
    const YXDiagramObjectType m_objectType;
    YXDiagramSetting* m_diagramSetting = nullptr;
    // Whether a colour property follows the theme, keeps a colour of its own, or is undetermined (a file
    // that did not say); a property without a mark follows the theme. Every load marks each object's few
    // colour properties, so the first ones sit in place and only further ones go to the overflow list.
    enum class ThemeColorMark : uint8_t
    {
        FollowsTheme,
        OwnColor,
        Undetermined,
    };
    struct ThemeColorMarkEntry
    {
        YXProperty property;
        ThemeColorMark mark;
    };
    static constexpr size_t kInlineThemeColorMarks = 3;
    ThemeColorMarkEntry m_themeColorMarks[kInlineThemeColorMarks] = {};
    uint8_t m_themeColorMarkCount = 0;
    std::vector<ThemeColorMarkEntry> m_moreThemeColorMarks;
    ThemeColorMark* findThemeColorMark(YXProperty property);
    void setThemeColorMark(YXProperty property, ThemeColorMark mark);
    double m_highlightLineWidth = 1.0;
    double m_highlightBorderWidth = 1.0;
    RJColor m_highlightColor;
    bool m_isHighlightEnabled = true;
    // The sources that light the object, by mode, and the modes that have any; made by the first source
    // (most objects of a large diagram are never lit).
    struct HighlightSources
    {
        std::map<YXDiagramObjectHighlightMode, std::set<RJObject*>> sourcesByMode;
        std::set<YXDiagramObjectHighlightMode> modes;
    };
    std::unique_ptr<HighlightSources> m_highlightSources;
    bool m_isLockHighlightShown = false;
    std::unique_ptr<RJTimer> m_hintTimer;
    std::unique_ptr<RJTimer> m_selectionHandleHintTimer;
    // The events the pending hints answer; made with the first hint (most objects never show one).
    struct HintEvents
    {
        RJEvent object;
        RJEvent selectionHandle;
    };
    std::unique_ptr<HintEvents> m_hintEvents;
    int m_hintSelectionHandleIndex = -1;
    RJRect m_originalRect;
    bool m_isMoving = false;
    YXObjectSetOnDemand m_skipUpdateOriginObjects;
    bool m_isOriginUpdated = false;
    bool m_isResizing = false;
    bool m_isResized = false;
    bool m_isSetRectBlocked = false;
    bool m_isMoveBlockersHighlighted = false;
    bool m_isParentChanging = false;
    bool m_isDragPrepared = false;
    bool m_isDragging = false;
    bool m_isDragCancelled = false;
    YXObjectSetOnDemand m_moveBlockers;
    uint64_t m_rectChangedEventDisableCount = 0;
    YXObjectSetOnDemand m_setRectBlockers;
    bool m_wasSelectedOnMouseDown = false;
    std::unique_ptr<RJTimer> m_clickTimer;
    bool m_isCreating = false;
    bool m_isInplaceEditing = false;
    YXConnectorPoints m_connectorPoints;
    bool m_isUpdatingConnection = false;
    YXObjectSetOnDemand m_movingConnectors;
    bool m_allowNavigatorEffects = true;
    YXDiagramSelectionFrame* m_selectionFrame = nullptr;
    // The diagram a frame made now joins (see `attachSelectionFrameTo`). Not owned.
    RJObject* m_selectionFrameHost = nullptr;
    // A diagram adopted the object without making its frame: what the frame's layout would keep current
    // (the highlight widths) is kept by the object itself.
    bool m_selectionFramePutOff = false;
    // While a theme writes its colours the put-off frame's layout (which follows the zoom, not colours)
    // waits, and runs once at the end if a write asked for it: every object of a load takes a theme.
    bool m_putOffFrameLayoutHeld = false;
    bool m_putOffFrameLayoutAsked = false;
    void layoutPutOffSelectionFrame();
    std::vector<YXDiagramSelectionHandle*> m_selectionHandles;
    // Shared with the other objects of the diagram; copied on the first change of this object's own.
    std::shared_ptr<YXDiagramObjectCallbacks> m_callbacks;
    // The frame's handles have not been built yet (the frame has not been shown nor its handles asked for).
    bool m_selectionHandlesPending = false;
    YXDiagramSelectionHandle* m_activeSelectionHandle = nullptr;
    bool m_selectionColorFollowsTheme = true;
    RJColor m_selectionColor;

private:
    // The record of the pending hints (see `HintEvents`), made on first use.
    HintEvents& obtainHintEvents();
};

/// The nearest ancestor of `object` (from its parent upward) that is a diagram object of `type`; null when
/// there is none. How the object base finds the group or the layer it sits in.
YX_EXPORT YXDiagramObject* yxObtainAncestorOfObjectType(const RJObject* object, YXDiagramObjectType type);

/// Whether writes of `property` move or resize the objects they go to (position, size, rectangle, fitted
/// size), so that the lines attached to them follow.
YX_EXPORT bool yxIsGeometricProperty(YXProperty property);

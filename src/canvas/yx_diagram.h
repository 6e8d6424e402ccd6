#pragma once

// The diagram canvas: the class a host creates through its workspace to hold, show and edit one
// diagram's objects, with its paper, pages, zoom, selection, object list and undo hooks.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <bh/bh_json_forward_compatible.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>
#include <rj/rj_diagram.h>
#include <rj/rj_types.h>

#include <libyx/canvas/yx_diagram_auto_layout_info.h>
#include <libyx/canvas/yx_diagram_zoom_mode.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_object_type.h>
#include <libyx/canvas/yx_size_expand_direction.h>
#include <libyx/foundation/yx_property_undo_object.h>
#include <libyx/foundation/yx_theme_object.h>
#include <libyx/foundation/yx_types.h>

class YXDiagramSelectionState;
class YXDiagramInteraction;
class YXGeometryEdit;
class YXDiagramObjectsState;
class YXDiagramZoomState;
class YXDiagramAutoLayoutState;
class YXDiagramAddingState;
class YXDiagramPrintState;
class YXRelationPlanning;
class IYXDataProvider;
class IYXDiagramDelegate;
class RJControl;
class RJTimer;
class YXDiagramImage;
class YXAttachedLineStates;
class YXAutoLayout;
class YXDiagramLayer;
class YXDiagramLine;
class YXDiagramModelObject;
class YXDiagramObject;
struct YXDiagramObjectCallbacks;
struct YXDiagramKindCallbacks;
class YXDiagramRelation;
class YXDiagramViewRelation;
class YXDiagramTable;
class YXGlobalModelAssistantEventDiagram;
class YXModelObject;
class YXNavigatorDiagram;
class YXPrintDiagram;
class YXPresentDiagram;
class YXERDiagram;
class YXWorkspace;
class YXUndoObjectJsonReader;
class YXUndoObjectJsonWriter;
class RJPainter;
class YXDiagramRelation;
struct YXDiagramObjectLoadInfo;
struct YXDiagramPasteInfo;
struct YXShowInplaceEditInfo;
enum class YXInplaceEditUpdateTextActionType : int32_t;
struct YXModelObjectCopyPasteInfo;
struct YXMenuContext;

/// The file format of a picture of the selected objects.
enum class YXSnapshotFormat : int32_t
{
    PNG = 0,
    JPG = 1,
    SVG = 2,
};

/// One entry of the objects whose geometry the diagram's object-state snapshot records.
struct YXDiagramObjectStateRecord
{
    YXDiagramObject* object = nullptr;
};

/// The canvas of one diagram: the framework diagram that holds the diagram objects as its children,
/// paints them, receives the input events of the controls that show it and carries the diagram's own
/// settings (notation, black-and-white, model-box font and what boxes show, paper and page counts, zoom).
///
/// The workspace creates it (`YXWorkspace::createDiagram`) and initialises it (theme, rectangle, undo
/// workspace and handler); the host then gives it its data provider and its delegate, which the library
/// only reads. Geometry is in diagram units (points); the diagram's rectangle is its page grid plus
/// its padding (10 on every side).

class YX_EXPORT YXDiagram : public RJDiagram,
                            public YXThemeObject,
                            public YXPropertyUndoObject,
                            public BKJsonForwardCompatible
{
public:
    /// Builds an empty canvas on the context: A4 landscape paper, one page, padding 10, the timers, the
    /// paste record, the model-assistant overlay and the eight input responders.
    explicit YXDiagram(RJContext* context);
    /// Deletes the settings record, the menu context, the timers, the overlay, the paste record and
    /// every top-level object.
    ~YXDiagram() override;
    YXDiagram(const YXDiagram&) = delete;
    YXDiagram& operator=(const YXDiagram&) = delete;

    // ---- Host-facing pointers (written by the host, read by the library) ----
    IYXDataProvider* getDataProvider() const { return m_dataProvider; }
    void setDataProvider(IYXDataProvider* provider) { m_dataProvider = provider; }
    IYXDiagramDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(IYXDiagramDelegate* delegate) { m_delegate = delegate; }
    /// The workspace of the diagram's context; null when the context is not a workspace.
    YXWorkspace* obtainWorkspace() const;

    // ---- Settings ----
    /// The shared settings record (owned by the diagram).
    YXDiagramSetting* obtainDiagramSetting() const { return m_setting.get(); }
    YXDiagramPaperType getPaperType() const;
    void setPaperType(YXDiagramPaperType type);
    RJSize getPaperSize() const;
    void setPaperSize(RJSize size);
    /// Page columns (width) and rows (height).
    RJSize getPagesSize() const;
    void setPagesSize(RJSize pages);
    /// The menu last built by the diagram (owned).
    YXMenuContext* getMenuContext() const { return m_menuContext.get(); }
    RJColor getMinorGridColor() const { return m_minorGridColor; }
    RJColor getMajorGridColor() const { return m_majorGridColor; }
    RJColor getBandBorderColor() const;
    int getLayoutSpacing() const;
    int getLayoutLevel() const;
    /// Debug property 1-5 (index 0-4).
    int getDebugProperty(int index) const { return m_debugProperties[index]; }
    YXNavigatorDiagram* getNavigator() const { return m_navigator; }
    void setNavigator(YXNavigatorDiagram* navigator) { m_navigator = navigator; }
    const std::vector<YXDiagramObject*>& getRawChildren() const;
    /// Whether `object` is in the object list at any depth (top level, group and layer members), found by
    /// its address alone: `object` is never read, so it may be freed or another diagram's. False for null.
    bool isListedObject(const YXDiagramObject* object);

    // ---- Paper and pages ----
    /// Size = (columns × paper width + left and right padding, rows × paper height + top and bottom
    /// padding), origin kept. On a change the diagram and its objects are marked for re-layout, the
    /// default control's zoom follows the zoom mode and the delegate hears propertyChanged.
    void setRectByPaperAndPages();
    /// The size setRectByPaperAndPages gives the diagram (each side bounded to the int range).
    RJSize obtainSizeByPaperAndPages() const;
    /// Whether the union of the top-level objects' rectangles stays within the right and bottom edges
    /// of `rect` (left and top edges are not compared).
    bool isRectContainsAllDiagramObjects(RJRect rect);
    /// Grows the page counts of `direction` until every object fits into pages × paper from the content
    /// origin; true when everything fitted already. Never shrinks; the caller applies the counts with
    /// setRectByPaperAndPages. A paper side of 0 or less is taken as 1 (no division by zero).
    bool setSuitablePagesSizeToContainAllDiagramObjects(YXSizeExpandDirection direction, RJSize paperSize,
                                                        RJSize& pages);
    /// Clamps paper sides to 100..10000 and page counts to 1..100; valid when the clamped page grid holds
    /// every object. Valid: the clamped values are written back and true returned. Not valid: nothing
    /// changes, the delegate is told "The diagram is not large enough to hold all objects." and false
    /// is returned.
    bool isDiagramSizeValid(int& paperWidth, int& paperHeight, int& pagesWidth, int& pagesHeight);
    void obtainPagesDimension(int& columns, int& rows);
    /// Sets the page counts (clamped, see isDiagramSizeValid) and applies them; false changes nothing.
    bool setPagesDimension(int columns, int rows);

    // ---- Zoom ----
    YXDiagramZoomMode getZoomMode() const;
    void setZoomMode(YXDiagramZoomMode mode);
    double getStoredZoomRatio() const;
    void setStoredZoomRatio(double ratio);
    /// Set while controlSize re-applies the zoom mode; a manual zoom then keeps the mode.
    bool isApplyingZoomMode() const;
    /// Applies the zoom mode to the control: Fill the larger, Fit the smaller of the two side ratios,
    /// Ratio the stored ratio. Nothing for a null control.
    void updateZoomRatio(RJControl* control);

    // ---- Object list (z-order: index 0 back-most) ----
    /// Adopts the object as a framework child and, only when the framework accepts it, appends it to the
    /// object list (front-most). With `registerObject` the object is registered (modifyDiagramObject);
    /// with `notify` and a delegate the host hears objectListChanged.
    void addDiagramObject(YXDiagramObject* object, bool notify, bool registerObject = true);
    /// As addDiagramObject, but the object-list entry goes to `index` (-1 or past the end appends); the
    /// framework child is still appended.
    void insertDiagramObject(YXDiagramObject* object, int index, bool notify, bool registerObject = true);
    /// Takes a top-level object out: framework child, every object-list entry, registration (with
    /// `unregisterObject`), its name-label space, its selection and that of its members (with `deselect`,
    /// not reported), then objectListChanged (with `notify` and a delegate). The caller keeps it alive
    /// (garbage bin).
    void removeDiagramObject(YXDiagramObject* object, bool deselect, bool notify,
                             bool unregisterObject = true);
    /// Inserts into the object list only (-1 or past the end appends); the framework tree is untouched.
    void insertObjectToChildren(YXDiagramObject* object, int index);
    /// Erases the first entry of the object from the object list; its former index, -1 when absent.
    int removeObjectFromChildren(YXDiagramObject* object);
    /// The object's index in its parent's object list (the diagram's or a container's); -1 for null, no
    /// parent, a parent that is neither the diagram nor a diagram object, or when it is not listed.
    int indexOfObject(YXDiagramObject* object);
    /// addDiagramObject for each object in order (notified, registered as asked).
    void assignDiagramObjects(const std::vector<YXDiagramObject*>& objects, bool registerObjects);
    /// The diagram's context as a workspace, or null.
    YXWorkspace* getWorkspace() const { return obtainWorkspace(); }
    /// The content rectangle: where objects may lie.
    RJRect obtainDiagramObjectBoundaryRect() const { return getContentRect(); }
    /// Appends a separator item ("-") at `level` to the menu context, unless the menu is still empty.
    void addMenuSeparator(int level);

    // ---- Registration and model usage ----
    /// add: the model usage of the object (or of a group's direct model-object children), the selection
    /// frame as a framework child of the diagram. Remove: the reverse, the object's name-label space
    /// is given back and an in-place editor over it or a member closes: every way out of the diagram
    /// passes here. Both end with updateAddModelObjectEnabled.
    void modifyDiagramObject(YXDiagramObject* object, bool add);
    /// Records the object as the one showing its model handle (a null handle is ignored).
    void updateUsingModelObject(YXModelObject* modelObject);
    /// Forgets the handle's entry, only while it still maps to this object.
    void removeUsingModelObject(YXModelObject* modelObject);
    /// Whether the host has created a model object this diagram does not show yet (asks the provider).
    void updateAddModelObjectEnabled();
    bool isAddModelObjectEnabled() const;
    /// Whether the diagram shows the model handle.
    bool isUsingModelObject(void* handle) const;
    /// Tells the delegate the shown model handles, in ascending order.
    void modelObjectListChanged();

    // ---- Older model files ----
    /// Rebuilds the diagram's settings and objects from its object of an older model file: name, pages,
    /// notation and settings, then shapes, relations, view relations and layers (relations and view
    /// relations beneath the shapes, layers beneath all, each layer taking the top-level objects inside
    /// it, a later layer first). No undo step. Always true.
    bool loadOldModelFileFromJson(IBLJsonValue* value);
    /// A new object for a shape entry's "type" ("line", "arrow", "rectangle", ... "note"); null for any
    /// other text. The caller owns it.
    YXDiagramObject* fetchObjectByOldModelObjectString(std::string type);
    /// The older format's colour ("r", "g", "b", "a") and font readers, for the host.
    RJColor obtainOldObjectColorInfo(IBLJsonValue* value, RJColor color);
    RJFont obtainOldObjectJsonFontInfo(IBLJsonValue* value, RJFont font);
    /// Gives back the name-label space recorded for the object, if any.
    void releaseObjectNameRectSpaceHelper(YXDiagramObject* object);

    // ---- Adoption and adding ----
    /// Prepares an object for this diagram: selection frame, a free name when new, a UUID unique in the
    /// diagram (asked from the workspace until it is; the workspace bounds its own retries), the settings
    /// record, the theme, the workspace and an undo handler that hands steps to the delegate.
    void setupDiagramObject(YXDiagramObject* object, bool isNew);
    /// Places a loaded or pasted object: set up as not new (its name stays), each
    /// descendant set up and registered, then added and registered without an object-list notification.
    void loadDiagramObject(YXDiagramObject* object);
    /// The set-up half of loadDiagramObject: the object set up as not new, each descendant set up and
    /// registered; the object itself is neither added nor registered.
    void setupLoadedObject(YXDiagramObject* object);
    /// Lists, at its drawn place, every member that a damaged text carried in a group or layer of the
    /// object (at any depth) but left out of that container's member list; setupLoadedObject does it
    /// first. A load does it for all its objects before it sets any up: setting one up may lay out the
    /// others, and a container laid out before its members are all listed keeps a child order that the
    /// next load of what it saves would change.
    void adoptUnlistedMembers(YXDiagramObject* object);
    /// Makes room in the UUID index for `count` objects more, so that a load placing them all does not
    /// grow it step by step. Changes nothing a caller can see.
    void reserveLoadedObjects(size_t count);
    /// Adds built objects as one undoable change: `undo` and `redo` are replaced (also for an empty list,
    /// with closures that only refresh); the diagram joins `subjects` when the list is not empty.
    void addDiagramObjects(const std::vector<YXDiagramObject*>& objects, std::function<void()>& undo,
                           std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// The display type name, a space and the first number n >= 1 that no object of the diagram (at any
    /// depth) carries as its name (case-sensitive).
    std::string obtainAvailableDiagramObjectName(YXDiagramObject* object);
    /// Adds the names of every framework descendant of `root`; `skip` (a direct child) is named but not
    /// entered.
    void insertExistingNames(std::set<std::string>& names, RJObject* root, RJObject* skip);
    /// Points the object to the diagram's shared table of base callable members (a group to the one whose
    /// highlight member reaches the group's members) and installs the members of its class: model part,
    /// box, table, relation, image, line, view relation, group and layer. Installation replaces what the
    /// object had. The shared table also builds the right-click menu of the object or of its handles.
    void setupDiagramObjectCallback(YXDiagramObject* object);
    /// Whether `object` is painted on `control`: true when the control has no print set or an empty one,
    /// else whether the object is in it. A missing set is created empty (which means all).
    bool includeInPrint(RJObject* object, RJControl* control);
    /// Whether `control` prints the selected objects only.
    bool printSelectedObjectsOnly(RJControl* control) const;
    /// Gives `control` the print set of `page` (a copy of its objects; empty means all) and, when the page
    /// shows only the selection, makes it a print-selection control. Done while the page paints.
    void updatePrintObjectConfig(YXPrintDiagram* page, RJControl* control);
    /// Takes the control's print set and print-selection mark away.
    void removePrintObjectConfig(RJControl* control);
    /// The model members, called by setupDiagramObjectCallback: the
    /// model part of boxes and relations (identifier, design, edit-with-schema, rename, compatibility
    /// state), every box's copy text, the older-file relink of tables and views, and a table's field edits.
    /// Loading and converting a model object are not installed here.
    void setupModelObjectCallbacks(YXDiagramObject* object);
    void fillModelObjectCallbacks(YXDiagramKindCallbacks& record);
    void fillTableFieldCallbacks(YXDiagramKindCallbacks& record);
    /// The object prepared with this UUID, or null.
    YXDiagramObject* findObjectByUUID(const std::string& uuid) const;

    // ---- Connectors ----
    /// The object that takes end `index` of `line` at `point` (diagram coordinates, updated in place): the
    /// current holder when it keeps the end, else the front-most top-level object that answers (the line
    /// itself skipped) and accepts; null when none takes it (the end stays free).
    YXDiagramObject* connectorPointMove(YXDiagramObject* line, int index, YXDiagramObject* current, RJPoint& point);
    /// The debug switches from the digits of DebugProperty1: units PaintDebug, tens CollectObstacles,
    /// hundreds the third switch; none for 0 or a negative value.
    std::set<YXDebugProperty> obtainDebugPropertySet() const;
    /// Fills the line's extra obstacles with what lies in its area (its rectangle and its end objects
    /// inflated by 20): other lines as segments, members of groups and of the end objects' layers, and
    /// every other object's rectangle.
    void collectLineObstacles(YXDiagramLine* line);
    /// Fills the connection members (34-39, 41) of the diagram's shared callback table.
    void fillConnectionCallbacks(YXDiagramObjectCallbacks& table);
    /// Installs the four members of a line: obstacles, connecting an end, point conversions to and from
    /// another object.
    void setupLineCallbacks(YXDiagramObject* object);
    void fillLineCallbacks(YXDiagramKindCallbacks& record);

    // ---- Connector commands ----
    /// Turns the connector behaviour of every selected object on or off as one step "Set As Connector":
    /// lines connect or let go of their ends, any other object lets go of the ends it holds. A line that
    /// already has the value takes no part; with no other object, nothing changes and no step is made.
    void setSelectedObjectAsConnector(bool asConnector);
    /// Reroutes the lines among the objects as one step "Reroute Connectors"; nothing is registered when
    /// no line changed.
    void rerouteConnectors(std::set<YXDiagramObject*> objects);
    /// Installs the members of relations (rename, older-file lookups, load resolution with the reserved
    /// foreign keys) and of view relations (older-file ends).
    void setupRelationCallbacks(YXDiagramObject* object);
    void fillRelationCallbacks(YXDiagramKindCallbacks& record);

    // ---- The host's object list ----
    /// Rows under `parent` (null: top level): sorted for sort modes Name and Type when `sorted` is set,
    /// else the object list. The sorted rows are rebuilt when an object list changed since the last
    /// objectListChanged, so they are fresh even on a diagram without a delegate.
    int obtainObjectListCount(YXDiagramObject* parent, bool sorted);
    /// The row's object; unsorted rows count from the front (row 0 is the front-most). Null outside.
    YXDiagramObject* obtainObjectListObject(YXDiagramObject* parent, int index, bool sorted);
    /// Renames through the object's own undoable rename; nothing for an object that is not renamable.
    void objectSetName(YXDiagramObject* object, const std::string& name);
    /// Selects or deselects (not exclusively); writes the object's actual state back.
    void objectSetSelected(YXDiagramObject* object, bool& selected, bool notify);
    /// Locks or unlocks as one undoable property step; the delegate hears lockStatusChanged and
    /// propertyChanged.
    void objectSetIsLocked(YXDiagramObject* object, bool locked);
    void notifyLockStatusChanged();

    /// The picture names used by the top-level objects that the filter accepts (an empty filter accepts
    /// all); a rejected object is skipped with everything it contains.
    void obtainUsingImageFileNames(std::set<std::string>& names,
                                   const std::function<bool(IBKJsonForwardCompatible*)>& filter);

    // ---- Reordering and diagram order ----
    /// The objects in diagram order: ascending index paths from the diagram down, a prefix first (a
    /// container before its members). Without `includeLocked`, locked objects are left out.
    std::vector<YXDiagramObject*> getOrderedDiagramObjects(const std::set<YXDiagramObject*>& objects,
                                                           bool includeLocked);
    /// The selection in diagram order, locked objects included (the argument is not used).
    std::vector<YXDiagramObject*> getOrderedSelectedDiagramObjects(bool unused = true);
    /// The one engine for every change of where objects sit. Moves `objects` (in their given order) into
    /// `target` at `index` of its object list (-1 appends): the diagram, a container object, or null for
    /// removal into the workspace's garbage bin. Keeps the framework tree in step (objects keep their
    /// place in diagram coordinates), lets the containers involved validate and correct themselves, and
    /// with `dissolveInvalidContainers` dissolves the containers that can no longer stand. `undo` and
    /// `redo` are replaced by one closure each (unless the list is empty); nothing is registered or
    /// notified.
    void reorderDiagramObjects(const std::vector<YXDiagramObject*>& objects, RJObject* target, int index,
                               bool dissolveInvalidContainers, std::function<void()>& undo,
                               std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// Moves the selected objects, per container, to the index the function gives for that container;
    /// one step "Reorder Selected Objects".
    void reorderSelectedObjectsByIndex(const std::function<int(RJObject*)>& indexForParent);
    void bringSelectedObjectsToFront();
    void sendSelectedObjectsToBack();
    /// Whether the host may drop the selection on row `index` of `target`'s rows (null: top level); never
    /// for a target without rows of its own (neither a group nor a layer).
    bool selectedObjectsObtainIsReorderable(YXDiagramObject* target, int index);
    /// Drops the selection on row `index` of `target`'s rows (-1, or any row outside the rows: after the
    /// last row, i.e. back-most); one step "Reorder Diagram Objects". A drop that
    /// selectedObjectsObtainIsReorderable refuses changes nothing.
    void updateSelectedObjectsZOrder(YXDiagramObject* target, int index);
    /// The framework's child order follows the object list: every top-level object in list order, then
    /// every selection frame above them (containers order their own members the same way).
    void customLayout() override;

    // ---- Selection ----
    /// Selects or deselects one object; exclusive first clears the rest. While the host's filter is
    /// active, objects outside it stay as they are. Selecting removes the object's ancestors and
    /// descendants from the selection.
    void selectDiagramObject(YXDiagramObject* object, bool exclusive, bool selected, bool notify);
    /// Deselects every selected object; with `notify` and a selection before, handleSelectionChanged.
    void deselectAllObjects(bool notify);
    /// Deselects the object and every selected object it holds at any depth, without reporting: what
    /// leaves the diagram leaves the selection with everything inside it.
    void deselectObjectAndMembers(YXDiagramObject* object);
    /// Deselects every selected object that holds another selected object at any depth, so that a
    /// container and its member are not selected together after a member moved in; reports a change.
    void deselectContainersOfSelectedObjects();
    /// Selects or deselects each non-null object (after clearing, when exclusive); always reports.
    void selectDiagramObjects(const std::vector<YXDiagramObject*>& objects, bool selected, bool exclusive);
    /// The rubber band: each top-level object is selected exactly when the band (diagram coordinates)
    /// holds it by its own test; members of containers are not tested.
    void selectDiagramObjectsBySelectionRect();
    /// The band rectangle, in diagram coordinates (kept by the mouse input).
    void setSelectionBandRect(RJRect rect);
    RJRect getSelectionBandRect() const;
    /// Selects exactly what the filter accepts, walking the top-level objects in list order (container
    /// members only while nothing was taken yet). An empty filter takes the siblings of the current
    /// selection (their common parent, else the top level).
    void selectAllDiagramObjects(const std::function<bool(YXDiagramObject*)>& filter);
    void selectAllObjects();
    /// Selects the selection together with everything connected to it.
    void selectConnectionsOfSelectedObjects();
    /// After every change of the selection: the ordered selection is rebuilt (lines, then groups and
    /// layers, then the rest, each in diagram order), and the host hears of the first change of a quiet
    /// period at once (when something is selected) and of further changes at most once per 200 ms,
    /// through the selection timer on the default control.
    void handleSelectionChanged();
    const std::set<YXDiagramObject*>& getSelectedObjects() const;
    const std::vector<YXDiagramObject*>& getOrderedSelectedObjects() const;
    /// Scrolls the default control to the object when it is focusable.
    void focusOnObject(YXDiagramObject* object, bool onlyWhenHidden);
    /// Brings the object's focus point to the centre of the control (nothing with `onlyWhenHidden` while
    /// it is visible).
    void scrollToShowDiagramObject(YXDiagramObject* object, RJControl* control, bool onlyWhenHidden);
    /// One undoable colour step over the selection; nothing when nothing is selected.
    void setSelectedObjectsColor(RJColor color);
    void setSelectedObjectsToDefaultColor();
    /// The first selected object's colour; RJColor() when nothing is selected.
    RJColor obtainFirstSelectedObjectColor();
    /// Whether the object is one of the filter's matches (whether the filter is active is not asked).
    bool isObjectInFilter(YXDiagramObject* object) const;
    /// The host's filter (kept by the filter command); the selection respects it.
    void setFilteredObjects(bool active, std::vector<YXDiagramObject*> objects);

    // ---- Property targets: the ordered selection, else the diagram (or the one object the diagram
    // writes for); index paths run through the object list ----
    void obtainPropertyUndoObjects(std::vector<YXPropertyUndoObject*>& objects) override;
    YXPropertyUndoObject* obtainPropertyUndoObjectByIndex(int index) override;
    int obtainIndexOfPropertyUndoObject(YXPropertyUndoObject* object) override;

    // ---- Settings the host switches directly ----
    /// Shows or hides database names in the model boxes: every object re-lays itself out. With a delegate,
    /// the host hears visibilityChanged and objectListChanged and gets one step "Show Database Name".
    /// The setting is written on the diagram itself, also while objects are selected.
    void setShowDatabaseName(bool show);

    // ---- Compatibility of the selection (host queries) ----
    /// True when a selected object is an unknown placeholder or fully incompatible (state 2 or 3).
    bool isSelectedObjectsContainFullyIncompatibleOrUnknownObject();
    /// 3 (unknown) for a placeholder, else the object's own state.
    BH::JsonForwardCompatible::State obtainYXDiagramObjectCompatibleState(YXDiagramObject* object);
    std::vector<BH::JsonForwardCompatible::State> obtainSelectedObjectsCompatibleStates();
    /// 3 for a placeholder, else the state of what the object contains.
    BH::JsonForwardCompatible::State
    obtainYXDiagramObjectContainedObjectCompatibleState(YXDiagramObject* object);
    std::vector<std::pair<YXDiagramObjectType, BH::JsonForwardCompatible::State>>
    obtainSelectedObjectsContainedObjectCompatibleStates();

    // ---- Controls and use-case views ----
    /// The first control showing the diagram with use case 0; else the last control with use case 34
    /// only; else null.
    RJControl* obtainDefaultControl();
    /// The first use-case diagram of `source` held by the context whose class matches the use case
    /// (1 print, 32 navigator, 33 presentation, 34 ER view); null for another use case or none.
    RJDiagram* obtainUseCaseDiagramFromSourceDiagram(RJDiagram* source, int useCase);
    /// A new printed page over this diagram in the diagram's context (owned by the caller).
    virtual YXPrintDiagram* createPrintDiagram();
    /// Places a printed page on the index-th cell of the page grid (row-major), one paper in size.
    virtual void initPrintDiagram(YXPrintDiagram* page, int index);
    /// Run when a presentation view becomes active: every top-level object is presented, the view's
    /// exit tells the delegate presentationEnded, the view starts in the mode the last presentation
    /// ended in (at ratio 1 in Ratio) and centred on what the editing view shows in its middle (not
    /// centred when no control edits the diagram).
    void setupPresentDiagram(YXPresentDiagram* view);
    /// Run when an ER view becomes active: the view follows its control's size.
    void setupERDiagram(YXERDiagram* view);

    // ---- Presentation and ER view ----
    /// Shows the diagram as a presentation in the control (use case 33, no scroller): pending overlays
    /// end and an open in-place editor closes first. Nothing for a null control.
    void beginPresentation(RJControl* control);
    /// Ends every presentation of the diagram; nothing when there is none.
    void endPresentation();
    /// Whether the event comes from a control that presents (use case 33).
    bool isPresentMode(const RJEvent& event) const;
    /// Registers the model-assistant overlay (once) and fills it for the presentation's control.
    void showModelAssistantInPresentDiagram(YXPresentDiagram* view);
    /// While the overlay is registered: its panels for the presentation's control.
    void refreshModelAssistantsInPresentDiagram(YXPresentDiagram* view);
    void hideModelAssistants();
    /// The overlay's panels, last = front-most.
    void obtainModelAssistants(std::vector<RJObject*>& assistants) const;
    /// Closes the diagram's ER view (and its navigator) if it has one, then shows the diagram in the
    /// control as an ER view (use case 34): at most one ER view per diagram. Nothing for a null control.
    void openERDiagram(RJControl* control);

    // ---- Settings pushed by the workspace ----
    /// Every relation of the diagram, nested ones included, takes the value and re-lays itself out.
    void setShowForeignKeyNames(bool show);
    /// Rebuilds the host's sorted object lists (Type: type rank, then name; Name: name; both ignoring ASCII
    /// case; ZOrder: the object list) and tells the delegate the list changed.
    void objectListChanged();
    /// The workspace's object-list order; ZOrder when the context is not a workspace.
    YXDiagramObjectListSortBy getObjectListSortBy() const;
    /// Tells the delegate the selection changed (propertyChanged first when asked): selected and all
    /// objects without groups, selected and all groups, the name of a single selected object.
    virtual void dispatchSelectionChangedEvent(bool withPropertyChanged);

    // ---- Framework callbacks ----
    void controlSize(RJEvent event) override;
    void originDidChange() override;
    void zoomRatioDidChange(double ratio) override;
    /// Every top-level object lays out its selection frame again.
    void layoutSelectionFrames();
    /// Tells the context and the views of this diagram that it moved, zoomed or changed size.
    virtual void batchRefreshDiagramView(bool updateSize);
    /// A shown name changed: the selection event without the property part, the name-changed
    /// callback, and a new object list when it is sorted by name or type.
    virtual void objectNameChanged();

    // ---- Name-label registry (diagram coordinates) ----
    /// Proposes `rect` for a label: clipped horizontally to the content area, then shortened until it
    /// overlaps no occupied rectangle; (0, 0, 0, 0) when an occupied one covers it or sits in its middle.
    /// `result` is what the label may take. Recorded when free or forced; answers whether it was free.
    bool occupySpace(RJRect rect, RJRect& result, bool force);
    /// Gives a recorded rectangle back (an exact match only); anything else changes nothing.
    void releaseSpace(RJRect rect);
    /// The recorded rectangles ordered by x, then y.
    std::vector<RJRect> getOccupiedSpaces() const;

    // ---- Callbacks for users of the exported class (never set by the library) ----
    void setNameChangedCallback(std::function<void()> callback)
    {
        m_nameChangedCallback = std::move(callback);
    }
    void setObjectsMovedCallback(std::function<void()> callback)
    {
        m_objectsMovedCallback = std::move(callback);
    }
    void setObjectsResizedCallback(std::function<void()> callback)
    {
        m_objectsResizedCallback = std::move(callback);
    }

    // ---- Member-wise JSON ----
    std::string customSerializeTypeID() override { return "YXDiagram"; }
    /// The framework diagram's members, then the object list and the settings (13 keys).
    bool customSerialize() override;
    /// Reads what customSerialize writes; a missing key or an unknown enum name leaves that member and
    /// makes the answer false, the remaining keys are still read. Page counts and paper sides are clamped
    /// as their setters clamp them. When the whole load fails, the objects it read are freed and the old
    /// object list stays. The rectangle is recomputed when it is not the page grid plus padding. Marks
    /// the diagram for layout verification.
    bool customDeserialize() override;
    /// False: the object list carries the objects (the framework children also hold their frames).
    bool shouldSerializeChildren() const override;

    // ---- Input responders (registered in this order: move, down, dragging, up, wheel, double click,
    // key down, key up); each answers whether it consumed the event. ----
    virtual bool customMouseMoveResponder(RJEvent event);
    virtual bool customMouseDownResponder(RJEvent event);
    virtual bool customMouseDraggingResponder(RJEvent event);
    virtual bool customMouseUpResponder(RJEvent event);
    virtual bool customMouseWheelResponder(RJEvent event);
    virtual bool customMouseDoubleClickResponder(RJEvent event);
    virtual bool customKeyDownResponder(RJEvent event);
    virtual bool customKeyUpResponder(RJEvent event);

    // ---- Undo hooks ----
    RJDiagram* obtainUndoDiagram() override { return this; }
    /// The diagram alone: its whole-object snapshot is its member-wise JSON, objects included.
    std::vector<RJObject*> obtainUndoObjects() override;
    /// Reloads the diagram from exactly one whole-object string, flushes and tells the delegate.
    UndoJsonStringAction obtainUndoJsonStringAction() override;
    /// Replays a custom snapshot (a property step over the selection, found by index paths), then
    /// flushes and reports the selection; a cancelled property step changed nothing to restore.
    UndoCustomUseCaseAction obtainUndoCustomUseCaseAction() override;
    /// The property timers run on the default control.
    RJControl* obtainTimerOwner() override { return obtainDefaultControl(); }
    /// A bracket of the diagram's own (a property write over the selection) begins on a settled diagram
    /// (settleBeforeStep).
    void markUndoBegin(YXUndoCustomUseCase useCase) override;
    /// A property step that moves or resizes objects gives the lines they carry their own state back
    /// around its replay (YXAttachedLineStates), as a move by mouse or by keys does.
    std::pair<UndoReplayWrap, UndoReplayWrap> obtainUndoReplayWraps(YXUndoCustomUseCase useCase) override;
    /// The undo handler of the diagram and of its objects, and the one way the diagram's own gestures and
    /// commands hand a finished step to the delegate. The host's undo and redo of it first dismiss a menu
    /// still waiting. Without a delegate the step is not handed on and false lets the undo store drop its
    /// entries.
    bool handOnUndoAction(std::function<void()> undo, std::function<void()> redo,
                          const std::string& actionName, const std::unordered_set<void*>& subjects);

    // ---- Diagram properties and the property panel ----
    // The diagram's own settings as typed properties: notation, paper type and size, page counts, the
    // model-box font, the show flags and the debug values. Paper sides and page counts are clamped as
    // isDiagramSizeValid clamps them, and an unknown notation or paper type takes the default, so that a
    // property write cannot leave a value that divides by zero later or cannot be written.

    /// Int for notation, paper, pages, font size and the debug values; String for the font name; Bool
    /// for the black-and-white and show flags; the base's answer (None) for every other property.
    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    /// Store the value and apply its effect: notation, font and the show flags (black-and-white
    /// excepted) lay the diagram and its objects out again; paper type takes the type's drawable size
    /// (kept for Custom) and grows the pages to hold every object; paper and page values resize the
    /// diagram; black-and-white and DebugProperty1 repaint.
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    /// getPropertyValueBoolInternal of the diagram (objects read the show flags through it).
    bool getDiagramPropertyValueBool(YXProperty property);
    /// The base's set, then DiagramNotation to DiagramShowTableSubfields and the five debug values.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// After a paper type or paper side change the workspace's default paper takes this diagram's, so
    /// that the next new diagram starts with it.
    void afterCompleteSetPropertyValue(YXProperty property, std::function<void()>& action) override;
    /// A paper type change also saves paper width and height and both page counts.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// The base's subjects and the diagram.
    void obtainSubjectsToSaveForPropertyUseCase(YXProperty property, std::unordered_set<void*>& subjects) override;
    void obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase useCase,
                                             std::unordered_set<void*>& subjects) override;
    /// For the host's property panel: the number of selected objects, the title (the first selected
    /// object's display type name, "Diagram" with nothing selected) and the properties every property
    /// target supports; ObjectName is left out when two or more targets offer it.
    virtual void obtainPropertiesInfo(int& count, std::string& title, std::set<YXProperty>& properties);
    /// Hand the model handles of the selected relations (cardinalities) or tables (role, component) to
    /// the delegate, which changes its model and reports back; nothing without a delegate. The
    /// cardinality call is made even when no relation is selected.
    virtual void selectedObjectSetReferencingCardinality(int cardinality);
    virtual void selectedObjectSetReferencedCardinality(int cardinality);
    virtual void selectedObjectSetDimensionalRole(int role);
    virtual void selectedObjectSetDataVaultComponent(int component);

    // ---- Object-state snapshot (undo use case ObjectState) ----
    /// The objects whose geometry the snapshot records. The library never fills the list; a user of the
    /// exported class does, before markUndoBegin(ObjectState).
    std::vector<YXDiagramObjectStateRecord>& obtainObjectStateRecords() { return m_objectStateRecords; }
    /// ObjectState: one document per record: "path" (index path from the diagram), "x", "y", "width",
    /// "height" (diagram coordinates) and, for a line, "vertices". Other use cases: the base.
    void constructUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonWriter& writer) override;
    /// ObjectState: applies each document; one with a missing or malformed key, or a path that names no
    /// diagram object, is skipped and the others are still applied. Other use cases: the base.
    void loadFromUndoObjectJson(YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader) override;

    // ---- Removing objects ----
    /// Moves the objects (locked ones included) into the workspace's garbage bin through the reordering
    /// engine; containers left with too few members are dissolved. `undo` and `redo` are replaced when the
    /// engine produced both (nothing happens for an empty set).
    void removeDiagramObjects(std::set<YXDiagramObject*> objects, std::function<void()>& undo,
                              std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// Removes the objects with what must go with them (each object's removal info; members a container
    /// must keep move to the container's parent first) and, with `withModel`, hands the deletion of their
    /// model objects and foreign keys to the delegate. `force` removes objects that refuse. Nothing when
    /// the diagram has neither a data provider nor a delegate; with only one of them the objects go but no
    /// model deletion is handed over. `undo` and `redo` are replaced when something produced both.
    void removeRelatedObjectsFromDiagram(const std::set<YXDiagramObject*>& objects, bool withModel, bool force,
                                         std::function<void()>& undo, std::function<void()>& redo,
                                         std::unordered_set<void*>& subjects);
    /// The user commands: one step "Remove Selected Objects" or "Remove selected objects from diagram and
    /// model"; nothing without a delegate or while a selected object is locked.
    void removeSelectedObjectsFromDiagramOnly();
    void removeSelectedObjectsFromDiagramAndModel();
    void removeSelectedObjects(bool withModel);
    bool isSelectedObjectsIncludeLocked();
    /// Whether the object hangs in this diagram's tree at any depth (an object in the garbage bin, or
    /// inside a removed container, does not). Only parents are followed: the object must be alive.
    bool isObjectOnDiagram(const YXDiagramObject* object) const;
    /// Where the object's own coordinates start in diagram coordinates: its corner and those of its
    /// parents. An object off the diagram (in the garbage bin, or inside a removed container) counts every
    /// corner up to the top of its tree, so that it keeps the place it comes back to; the diagram: (0, 0).
    RJPoint obtainOriginOnDiagram(const RJObject* object) const;
    /// Nothing while a selected object is locked; else copy, then remove from the diagram only.
    void cutSelectedObjects();
    /// Copies the selection for the host's clipboard (see the clipboard block below).
    virtual void copyDiagramObject();
    /// The host's copy and cut: `cutSelectedObjects` with `cut`, else `copyDiagramObject`.
    void copySelectedObjects(bool cut);
    /// Shows the lock highlight on the objects and hides it after `milliseconds` on the default control's
    /// clock (at once without a default control). The diagram owns the timer: freeing the diagram stops it.
    void showHighlightLock(const std::set<YXDiagramObject*>& objects, long long milliseconds);

    // ---- Align and distribute ----
    using ObjectRectList = std::vector<std::pair<YXDiagramObject*, RJRect>>;
    using ConstraintCallback = std::function<void(bool, std::map<YXConstraintRect, RJRect>&,
                                                  std::map<YXConstraintSize, RJSize>&,
                                                  std::map<YXConstraintPosition, YXPosition>&)>;
    /// Lines up the movable selected objects: `alignment` gets an object's rectangle and the union of the
    /// movable ones (diagram coordinates) and returns its new origin. Objects that refuse to move flash
    /// their lock highlight for 800 ms; fewer than two movable objects change nothing. One step "Align
    /// Selected Objects" on the diagram's own undo base. Nothing for an empty function.
    void alignSelectedObjects(std::function<RJPoint(RJRect, RJRect)> alignment);
    /// Spaces the movable selected objects evenly along the axis the three functions describe (the
    /// coordinate of an origin, the extent of a size, an origin with its coordinate replaced); the first
    /// and the last keep their places. Fewer than three movable objects change nothing. One step
    /// "Distribute Selected Objects". Nothing when a function is empty.
    void distributeSelectedObjects(std::function<int(RJPoint)> coordinate, std::function<int(RJSize)> extent,
                                   std::function<RJPoint(RJPoint, int)> replace);
    /// Applies the rectangles (diagram coordinates) as one position update: attached lines follow, the
    /// diagram repaints and the delegate hears propertyChanged.
    void updateObjectRects(const ObjectRectList& rects);
    /// propertyChanged to the delegate, when there is one.
    void dispatchPropertyChangedEvent();
    /// The correction of a proposed rectangle (diagram coordinates) for the object (null: an object that
    /// has no place yet): kept inside the nearest container area or the content rectangle, with the grid
    /// when the workspace snaps, and the callback's own constraints. A handle position in the callback's
    /// map makes it a resize, else a move.
    RJRect adjustObjectRect(RJRect rect, YXDiagramObject* object, const ConstraintCallback& callback);

    // ---- Filter, rename and adding objects ----
    /// Rebuilds the host's find filter over the top-level table boxes (only while the diagram has an ER
    /// view): names starting with the text, then names containing it elsewhere, each sorted byte-wise.
    /// The filter is active exactly when the text is not empty; the first match is selected and shown.
    void refreshFilteredObjects(const std::string& text);
    /// Select the next or previous match, wrapping around; matches that left the diagram are skipped.
    void gotoPreviousFilteredObject();
    void gotoNextFilteredObject();
    const std::vector<YXDiagramObject*>& getFilteredObjects() const;
    bool isFilterActive() const;
    /// Starts the in-place rename of the one selected object; nothing unless exactly one is selected.
    void renameSelectedObject();
    /// visibilityChanged to the delegate, when there is one.
    void notfiyVisibilityChanged();
    /// Registers the step "Add Diagram Object" for an object just added (after it was moved into the
    /// group or layer it belongs to); the extra closures run inside undo and redo. Without a delegate
    /// nothing is registered.
    void registerUndoForAddDiagramObject(YXDiagramObject* object, const std::vector<std::function<void()>>& extraUndo,
                                         const std::vector<std::function<void()>>& extraRedo,
                                         std::unordered_set<void*>& subjects);
    void registerUndoForAddDiagramObject(YXDiagramObject* object);
    /// Moves a new object into the group or layer it belongs to (by what it is connected to, else the
    /// front-most top-level layer under its top-left corner); fills the closures when it does.
    void autoAddNewObjectToLayer(YXDiagramObject* object, std::function<void()>& undo, std::function<void()>& redo,
                                 std::unordered_set<void*>& subjects);

    // ---- Modes ----
    /// Makes `mode` active: true when it already is (nothing sent). Refused (false, nothing sent) while the
    /// temporary pan holds and `mode` is the hand or a creation mode, or when the host disabled `mode`.
    /// Otherwise the first active creation mode (ascending) ends with message 1, `mode` starts with
    /// message 0, and the answer is true. The cursor is left to the caller.
    bool switchMode(int mode);
    /// A new object of a new-object code (64-81), owned by the caller and not yet on the diagram. Any other
    /// code is a broken invariant.
    YXDiagramObject* fetchObjectByNewObjectType(int code);
    /// The cursor of the active modes on `control` (the whole diagram for null): 0 without a mode; in
    /// the placing mode 38 while the host has an unshown model object, else 0; else the first active mode
    /// of the cursor table (the hand wins); unchanged when no listed mode is active.
    void refreshCursorByCurrentMode(RJControl* control);
    /// The context's cursor change for the control, or for every control of the diagram when null.
    void changeCursor(int cursor, RJControl* control);
    /// Enables or disables a creation mode for the host's new model objects. Disabling an active mode ends
    /// it without a message: the host made the call.
    void setNewModelObjectEnabled(int mode, bool enabled);
    void setNewModelTableEnabled(bool enabled);
    void setNewModelViewEnabled(bool enabled);
    void setNewModelProcedureEnabled(bool enabled);
    void setNewModelFunctionEnabled(bool enabled);
    /// False only when the host disabled the mode.
    bool isNewModelObjectEnabled(int mode) const;

    // ---- Moving by mouse ----
    /// Begins a move of the ordered selection (a move whose release was lost is registered first).
    void prepareMoveObjectsByMouse();
    /// One step to the current mouse point: leaving or re-entering the source layer, the objects and
    /// their connections, the drop-target highlight.
    void moveObjectsByMouse();
    /// Ends the move. Cancelled: everything goes back and nothing is registered. Otherwise one step
    /// "Move By Mouse", or, over another unlocked layer with an event, the drop menu decides.
    void finalizeMoveObjectsByMouse(bool cancel, RJEvent* event);
    /// Takes the objects that lie in a top-level layer out of it, each just in front of its former layer;
    /// `undo` and `redo` are replaced when the moves produced both.
    void moveOrderedObjectsOutOfLayer(const std::vector<YXDiagramObject*>& objects, std::function<void()>& undo,
                                      std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// Where the objects holding the ends of the lines among `objects`, and their containers (containers
    /// first), stand now: a line moved or resized may pull an object holding both its ends along.
    static ObjectRectList obtainHeldObjectRects(const std::vector<YXDiagramObject*>& objects);
    /// Those of `before` that stand elsewhere now, where they stand now; their move subjects join
    /// `subjects`. Redo of the line's edit must put them there again: the line alone may hold them where
    /// undo left them.
    static ObjectRectList obtainMovedHeldObjectRects(const ObjectRectList& before,
                                                     std::unordered_set<void*>& subjects);
    /// The point clamped into the content rectangle.
    RJPoint adjustPoint(RJPoint point);
    /// The point clamped into the area of the nearest container that limits the object, else into the
    /// content rectangle (also for null or an object changing its container).
    RJPoint adjustObjectPoint(RJPoint point, YXDiagramObject* object);
    /// With snapping on: the point on the 10-unit grid, kept inside the content rectangle cut to whole
    /// cells. Unchanged with snapping off.
    RJPoint snapToGrid(RJPoint point);
    /// With snapping on: the origin on the grid, pulled back so that the far edges stay inside the
    /// content rectangle; the size is kept. Unchanged with snapping off.
    RJRect snapRectToGrid(RJRect rect);
    /// Whether a move by mouse is between its prepare and its finalize.
    bool isMovingObjectsByMouse() const;

    // ---- The layer drop menu ----
    /// Builds the menu offered when objects are dropped on `layer` ("Add to Layer", or "Add to Layer" with
    /// "Keep Layer Size" and "Enlarge Layer Size"; "Keep Current Position"; a separator and "Cancel",
    /// which closing the menu runs as well) and, with an event, asks its control to show it. Each action
    /// runs at most once, and only one of them runs.
    void constructAddSelectedObjectsToLayerMenu(YXDiagramLayer* layer, RJSize size, RJEvent* event,
                                                std::function<void(RJSize)> add, std::function<void()> keepPosition,
                                                std::function<void()> cancel);
    /// The menu context emptied for a new menu. A menu still waiting for its answer is dismissed first, so
    /// that a gesture it holds open (a drop on a layer) is not left half done. Every menu builder starts
    /// here.
    YXMenuContext* prepareMenuContext();
    /// Runs the dismissal of a menu still waiting for its answer (once); the entries stay for the host to
    /// read, but run nothing any more.
    void dismissPendingMenu();
    /// Called before every edit that registers a step: the menu still waiting is dismissed, a drawing under
    /// way is abandoned, a key edit under way finishes and every open merged property step closes, so the edit begins on what the user
    /// sees and its step reaches the host after theirs. (A replay of a step only dismisses the menu and
    /// abandons the drawing: see handOnUndoAction.)
    void settleBeforeStep();
    /// Abandons an object still being drawn (pressed and dragged in a creation mode, not yet released), as
    /// the Escape key does: no step may name it, since it is freed without one.
    void cancelDrawingUnderWay();

    // ---- The right-click menu and the reorder menu ----
    /// Builds the right-click menu for `target` (an object, or the diagram itself for the canvas) into the
    /// menu context: empty without a data provider or a delegate; while the diagram has an ER view only
    /// the entries of one selected relation (shown with kind 33 otherwise); else the canvas or object
    /// entries. With an event the menu is handed to the event's control; without one (the host's object
    /// list) the list's own entries are appended and nothing is shown. `sender` is the object or
    /// selection handle that received the click.
    void constructRightClickMenu(RJObject* target, RJEvent* event, RJObject* sender);
    /// Lock and Unlock: false with nothing selected, or when a selected object is an unknown placeholder,
    /// lies inside a container or holds unknown objects; else whether a selected object is unlocked
    /// (lockable) or locked (unlockable).
    bool isSelectedObjectsLockable();
    bool isSelectedObjectsUnlockable();
    /// What grouping and ungrouping the selection (in diagram order) would do.
    bool isSelectedObjectsGroupable();
    bool isSelectedObjectsUngroupable();
    /// The layer's size grown to the size of the objects' bounding box, per axis.
    RJSize obtainSuggestedLayerSize(YXDiagramLayer* layer, const std::set<YXDiagramObject*>& objects);
    /// The menu for a drop of the selection on `target` at `index` in the host's object list when the
    /// layer that is or holds the target is too small: keep or enlarge the layer, or cancel. Null for a
    /// null target, a target outside any layer, a drop selectedObjectsObtainIsReorderable refuses, or a
    /// layer large enough (the host goes on without a menu). `index` is the host's row, as for
    /// updateSelectedObjectsZOrder.
    YXMenuContext* obtainReorderMenuContext(YXDiagramObject* target, int index);
    /// Asks the host for a path (message 5) and writes the selection there as a picture in the format of
    /// the path's extension (see yxSnapshotFormatForPath); nothing when the host gives no path.
    void saveSelectedObjectsAsImage();
    /// As saveSelectedObjectsAsSnapshot, in the given format.
    bool saveSelectedObjectsAsSnapshot(const std::string& path, YXSnapshotFormat format);

    // ---- Resizing by mouse ----
    void prepareResizeObjectByMouse(YXDiagramObject* object);
    /// One step to the current mouse point; a line whose end leaves its layer stops being limited by it.
    void resizeObjectByMouse(YXDiagramObject* object, bool keepProportions);
    /// Ends the resize: one step "Resize By Mouse" (only with a delegate; a line dragged out of its layer
    /// then leaves it); cancelled, everything goes back.
    void finalizeResizeObjectByMouse(YXDiagramObject* object, bool cancel);
    /// The object's index in the top-level object list; -1 when it is not a top-level object.
    int obtainObjectListChildIndex(YXDiagramObject* object);

    // ---- Keyboard ----
    /// One arrow-key step of the ordered selection (`delta` moves by x or y, grows by width or height);
    /// false when nothing is selected. The edit becomes one step "Set Rect By Key Down" 800 ms after its
    /// first key, or 400 ms after the last of a series.
    bool keyDownObjectsSetRect(const RJRect& delta, RJControl* control);
    /// Ends an arrow-key edit: registered, or with `cancel` undone; nothing when none runs.
    void stopKeyDownObjectsSetRect(bool cancel);
    bool isKeyDownSetRectUnderWay() const;
    /// Abandons the object being drawn: it is finalized as cancelled, leaves the diagram and lets go of what
    /// its ends attached to. No undo step refers to it: it is freed once the responder that abandoned it
    /// ends (what the responder still does with it comes first), at the latest with the diagram.
    void cleanCreatingObject();
    /// Escape's end of a drawing: the object being drawn is abandoned (cleanCreatingObject), the connect-over
    /// highlight goes and every mode ends, the cursor following.
    void abandonDrawing(RJControl* control);
    /// The model-assistant overlay while the pan key is held.
    void showModelAssistantDiagram();
    void hideModelAssistantDiagram();
    /// While the overlay is registered: the panels for the default control (none without one), see
    /// refreshModelAssistantsInControl.
    void refreshModelAssistants();

    // ---- Mouse hooks and auto-scroll ----
    // The framework's hooks: objects under the mouse take part only in the default mode. The press and
    // the drag record the mouse points; a drag outside the auto-scroll area scrolls the view toward the
    // pointer every 100 ms, each axis by 10 to 120 units.
    bool customMouseDown(RJEvent event, bool& forward) override;
    bool customMouseMove(RJEvent event, bool& forward) override;
    bool customMouseUp(RJEvent event, bool& forward) override;
    bool customMouseEnter(RJEvent event, bool& forward) override;
    bool customMouseLeave(RJEvent event, bool& forward) override;
    bool customMouseWheel(RJEvent event, bool& forward) override;
    bool customMouseDoubleClick(RJEvent event, bool& forward) override;
    bool customMouseDragging(RJEvent event, bool& forward) override;
    bool customMouseDrop(RJEvent event, bool& forward) override;
    bool customMouseDragEnter(RJEvent event, bool& forward) override;
    bool customMouseDragOver(RJEvent event, bool& forward) override;
    bool customMouseDragLeave(RJEvent event, bool& forward) override;
    bool customKeyDown(RJEvent event, bool& forward) override;
    bool customKeyUp(RJEvent event, bool& forward) override;
    /// The auto-scroll area := the default control's display area in diagram coordinates (nothing
    /// without a default control).
    void refreshDiagramRectInDefaultControl();
    RJRect getAutoScrollArea() const;
    bool isAutoScrolling() const;
    RJPoint getMouseDownPoint() const;
    RJPoint getCurrentMousePoint() const;

    // ---- Groups and layers ----
    /// The objects that can be grouped together (same parent, not locked, unknown or inside a group);
    /// true when at least two can.
    bool obtainGroupableObjects(std::vector<YXDiagramObject*> objects, std::vector<YXDiagramObject*>& groupable);
    /// Puts the objects into one group (an existing group among them takes the others) placed just above
    /// the last of them; one step "Group Objects".
    void groupObjects(const std::vector<YXDiagramObject*>& objects);
    void groupSelectedObjects();
    /// The members that ungrouping the objects frees; true when there are any.
    bool obtainUngroupableObjects(std::vector<YXDiagramObject*> objects,
                                  std::vector<YXDiagramObject*>& ungroupable);
    /// Takes the members of the groups among the objects out, where each group stood (and objects that
    /// lie in a group out of it); one step "Ungroup Objects".
    void ungroupObjects(const std::vector<YXDiagramObject*>& objects);
    void ungroupSelectedObjects();
    /// Fits the layer that is or holds `target` to `layerSize` (kept where it is), then moves the objects
    /// into `target` at `index` (-1 appends); one step "Add Objects To Layer" with the extra closures
    /// inside. A layer among the objects stays where it is (layers do not nest). When nothing moved the
    /// layer gets its old rectangle back, `extraUndo` runs and nothing is registered. A selected container that now holds a
    /// selected object leaves the selection (here and on redo), the objects that went in stay selected.
    void addObjectsToLayer(const std::vector<YXDiagramObject*>& objects, YXDiagramObject* target, int index,
                           RJSize layerSize, std::function<void()> extraUndo, std::function<void()> extraRedo);

    // ---- Mouse input on the canvas (the responders above) ----
    // With no mode active the canvas runs the rubber band; the hand and the temporary pan move the view;
    // the creation modes make one object each: at the press (labels, notes, pictures, the host's model
    // boxes) or by a drag (lines, shapes, layers, relations), each as one step "Add Diagram Object".
    /// Hides the highlight of the object that a line or relation being drawn points at.
    void cleanLastConnectOverObject();
    /// Unless `keep`, or while the zoom mode is being applied, the zoom mode becomes Ratio.
    void resetDiagramZoomMode(bool keep);
    bool isCreatingByMouse() const;
    /// The object being drawn; null when none.
    YXDiagramObject* getCreatingObject() const;
    YXDiagramObject* getConnectOverObject() const;
    bool isBandSelecting() const;

    // ---- In-place editing (the host's editor over an object) ----
    /// Message 2 with the record (valid during the call only); the object is the one being edited and
    /// leaves out the text under the editor; repaints.
    void showInplaceEdit(YXShowInplaceEditInfo& info, YXDiagramObject* object);
    /// Message 3 when `notifyHost`; no object is edited afterwards.
    void hideInplaceEdit(bool notifyHost);
    /// An object leaving the diagram (removed, undone away) takes its editor with it, and that of a member
    /// being edited: message 3, and a later commit reaches no object.
    void closeInplaceEditOfLeavingObject(YXDiagramObject* object);
    /// The editor rectangle (control coordinates) that `text` needs; the values stay as the host gave them
    /// when no object is edited, the object keeps them, or no editing control shows the diagram.
    void inplaceEditObtainControlRect(std::string text, int& x, int& y, int& width, int& height);
    /// Hands the host's text (as typed) and verdict to the edited object; the first edit of an object just
    /// created makes no undo step of its own. Nothing when no object is edited.
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action);
    /// The edited object moves its editor to the previous or next item; nothing when none is edited.
    void inplaceEditNavigatePrevious();
    void inplaceEditNavigateNext();
    YXDiagramObject* getInplaceEditedObject() const;
    YXDiagramObject* getFreshInplaceObject() const;
    /// Fills the show and hide members of the in-place editor into the objects' callback table. The show
    /// is deferred until the event that asked for it is handled, and runs only while object and diagram
    /// still live and the object is on the diagram.
    void fillInplaceEditCallbacks(YXDiagramObjectCallbacks& table);

    // ---- Painting ----
    /// Paints the diagram for the control of the pass: printed pages only their objects; the canvas its
    /// background, grid, page borders, objects, the dim overlay while an object is edited in place or the
    /// filter is active, frames and the rubber band; the navigator and the ER view their own subsets.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
    /// Lines every `cell` across `rect` (diagram coordinates) from rect.x - 0.5 and rect.y - 0.5 (half a
    /// unit so that a 1-unit line covers whole device pixels). With `innerOnly` the lines are dashed
    /// {5, 3} and the outer frame is left out.
    void paintGridLines(RJPainter* painter, RJDoubleRect rect, RJDoubleSize cell, RJColor colour, bool innerOnly);
    /// Whether a print or export through `control` takes the object: all objects unless the control
    /// prints a recorded set.
    bool includeInPrint(RJObject* object, RJControl* control) const;
    /// Whether the presentation shows the object: all objects unless a presentation set was recorded.
    bool includeInPresent(RJObject* object) const;
    // ---- Pictures ----
    /// The image's callable members: the host's image folder (the data provider's, "" without one), the
    /// picture loading (the host stores a chosen file through the workspace delegate, the workspace's
    /// cache answers the picture) and the older-file path mapping (the path itself without a delegate).
    void setupImageCallbacks(YXDiagramObject* object);
    /// A new image of the picture at `path` (a host path, opened as given), set up for this diagram and
    /// added: named freely with `autoName`, else after the file name without folder and extension; placed
    /// at `origin` (diagram coordinates) in the picture's natural size as the diagram corrects it, with
    /// the picture's aspect ratio kept (an unreadable file gives an image without picture). No undo step.
    YXDiagramImage* createImageFromPath(std::string path, bool autoName, RJPoint origin);
    /// One image per path, the first at `origin` (or, with a control, centred in what the control shows),
    /// each next one 20 right and 20 down; the new images are selected and, with a delegate, are one step
    /// "Add Diagram Object". Nothing for a null or empty list; null entries are skipped.
    void createDiagramImage(std::vector<const char*>* paths, RJPoint origin, RJControl* control, bool autoName);
    /// createDiagramImage with free names: at the last right-click paste point with `atPastePoint`, else
    /// centred in the first editing control that shows the diagram (nothing when there is none).
    virtual void pasteImagesToDiagram(std::vector<const char*>* paths, bool atPastePoint);
    /// Where consecutive pastes go (never null).
    YXDiagramPasteInfo* getPasteInfo() const;
    // ---- Automatic layout ----
    /// Lays out the diagram, or the selection with `setting.objectsSelected`: the planarization layout
    /// when the workspace allows it, else (or when it fails) the simple packing layout. With
    /// `recordUndo` the diagram keeps the setting's spacing and level first (every layout reads them
    /// from the diagram), the state before is recorded once, and a successful run fills `undo`, `redo`
    /// and `subjects` with one "Auto Layout" step (handed to the delegate with `registerStep`); with
    /// `resizeDiagram` the page grid is then recomputed to just hold every object. No exception leaves
    /// the call: a layout that throws has failed, and when the last one throws the state before is put
    /// back. False when every layout failed (the caller's closures are then untouched).
    bool autoLayoutObjects(YXDiagramAutoLayoutSetting setting, bool recordUndo, bool registerStep,
                           std::function<void()>& undo, std::function<void()>& redo,
                           std::unordered_set<void*>& subjects);
    /// Puts a recorded layout state back: the page counts (the recorded rectangle is not used), each
    /// object's rectangle, each line's vertices (a connector's vertex mode and start axis first).
    void applyDiagramLayout(YXDiagramSizeInfo sizeInfo, std::vector<YXDiagramObjectSetRectInfo> objectRects,
                            std::vector<YXDiagramLineSetVerticesInfo> lineVertices);
    /// The planarization layout's overrides: DebugProperty2, DebugProperty3, then the thousands,
    /// hundreds, tens and units digits of DebugProperty5 (truncating, so a negative value gives
    /// non-positive digits).
    std::vector<int> autoLayoutSettingDebug() const;
    /// Recomputes the page counts from nothing so that the grid just holds every object (it can shrink
    /// as well as grow; each count stays within 1..100) and applies them; `undo` and `redo` set the old
    /// and the new counts, and the diagram joins `subjects`.
    void adjustDiagramSizeToContainAllDiagramObjects(std::function<void()>& undo, std::function<void()>& redo,
                                                     std::unordered_set<void*>& subjects);
    /// Makes the layout object of one run; null when that layout is not available.
    using AutoLayoutFactory = std::function<std::unique_ptr<YXAutoLayout>(YXDiagram*, YXAutoLayoutKind)>;
    /// Replaces how layout objects are made (an empty factory restores the library's own).
    void setAutoLayoutFactory(AutoLayoutFactory factory);

    // ---- Model objects: adding boxes for the host's model objects, binding and converting them ----
    // Every handle is the host's opaque model handle; boxes of one kind per handle (a table when the data
    // provider answers isTable, else a view for isView, else a function box for isFunction). A handle of
    // none of the three kinds, and a handle the diagram shows already, gets no box.

    /// The box a creation mode made at the pressed point (diagram coordinates): set up, bound to
    /// `modelHandle` and initialised from the data provider, given its default size at `point` (corrected
    /// by adjustRect), selected without deselecting the rest, added, and given its relation lines. With a
    /// delegate it then joins the layer or group it belongs to and one step "Add Diagram Model Object"
    /// is registered, the extra closures (the host's creation) inside it. Without a delegate the box stays
    /// and nothing is registered. Nothing for a null box; a null handle leaves the box unbound.
    void addDiagramModelObject(YXDiagramModelObject* box, void* modelHandle, RJPoint point,
                               const std::function<void()>& extraUndo, const std::function<void()>& extraRedo,
                               const std::unordered_set<void*>& extraSubjects);
    /// Places a batch of the host's model objects, one box per handle not shown yet (a handle repeated in
    /// the batch counts once), from `origin` in steps of (30, 30), each box at its fit size. With `centre`
    /// each box is centred on its point and moved on by the step while it would cover a top-level object
    /// completely. Then the boxes are added, get their relation lines, go to the front, and with `layout`
    /// they and what they connect to are laid out. `undo` and `redo` are replaced by the whole change;
    /// when no box was made (or there is no data provider) nothing happens and they keep what they held.
    void addNewModelObjects(const std::vector<void*>& modelHandles, RJPoint origin, bool centre, bool layout,
                            std::function<void()>& undo, std::function<void()>& redo,
                            std::unordered_set<void*>& subjects);
    /// The host's pending model objects placed from `point` (diagram coordinates) while the placing mode
    /// is active; one step "Add model objects" with a delegate. The mode stays active.
    void addNewModelObjectsWithOrigin(RJPoint point);
    /// As addNewModelObjectsWithOrigin, centred on the middle of what the control shows. A null control is
    /// refused (nothing happens).
    void addNewModelObjectsWithAutoPosition(RJControl* control);
    /// The placing mode's placement of the host's pending model objects (addNewModelObjects with a layout).
    /// False, with nothing done, when the placing mode is not active, when an event is given without the
    /// left button, or without a data provider. With an event the placing mode then ends (message 1), also
    /// when the host had nothing pending. Fills `undo` and `redo`; registers nothing.
    bool autoAddNewModelObjects(RJPoint origin, bool centred, RJEvent* event, std::function<void()>& undo,
                                std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// Places model objects for the host (in reverse order, centred from (0, 0)) and lays them out when
    /// `layoutImported`, or when the diagram had objects and `layoutWhenNotEmpty`. Into an empty diagram
    /// without `layoutImported` the whole diagram is laid out afterwards, outside the undo closures. With
    /// `layoutWhenNotEmpty` but not `layoutImported` nothing stays selected.
    void importModelObjects(const std::vector<void*>& modelHandles, bool layoutImported, bool layoutWhenNotEmpty,
                            std::function<void()>& undo, std::function<void()>& redo,
                            std::unordered_set<void*>& subjects);
    /// For each table or view box among the objects, the model objects the host relates to it, placed
    /// centred from the box's top-left corner; one step "Add related objects" (with a delegate) whose undo
    /// and redo select exactly the given objects again.
    void addRelatedModelObjects(std::set<YXDiagramObject*> objects);
    /// Binds a loaded or pasted model object to the host's model object named by its stored reference
    /// (through the record's handle map when it has one, else the data provider). A handle the diagram
    /// shows already is replaced by the provider's duplicate, so that two boxes never share one. False
    /// without a data provider or when no handle results; otherwise the object is bound, recorded as
    /// shown and initialised.
    bool loadModelObject(YXModelObject* modelObject, YXDiagramObjectLoadInfo* loadInfo);
    /// A new box of the kind the host now reports for the box's model object, carrying the box's name,
    /// rectangle, lock, proportions, handle, display mode, colour and bold flag; set up and registered on
    /// this diagram but not placed (the caller puts it where the old one was). Null without a data
    /// provider, when the kind still fits, or when the handle is of none of the three kinds.
    YXDiagramModelObject* convertModelObject(YXDiagramModelObject* box);
    /// Moves diagram objects into the workspace's garbage bin, or out of it back onto the diagram.
    void transferObjectBetweenDiagramAndGarbage(bool toGarbage, std::vector<void*> objects);
    /// The host's list of pending model objects changed.
    void modelObjectsToAddChanged();
    /// The model handles of the selected objects; null stands for every selected object that is no model
    /// object.
    std::set<void*> obtainSelectedObjectsModelObject();
    /// Shows the model assistants for the model boxes the control shows, in the diagram's tree order.
    /// Pressing a panel's line selects exactly the objects bound to what the provider relates to the
    /// line's item among the shown handles. A null control is refused.
    void refreshModelAssistantsInControl(RJControl* control);
    /// The rectangle (diagram coordinates) corrected for an object that has no place yet: inside the
    /// content rectangle, on the grid when the workspace snaps.
    RJRect adjustRect(RJRect rect);

    // ---- Keeping in step with the host's model ----
    // The host tells the diagram which of its model objects changed; only handles the diagram shows
    // concern it, found through the map of shown handles. Each ends with a repaint and, where said, the
    // delegate's modelObjectsChanged.

    /// The boxes of the handles re-read their schema names; the selection is reported again and the host
    /// hears modelObjectsChanged (also when no handle was shown).
    void modelObjectSchemaChanged(const std::vector<void*>& modelHandles);
    /// The boxes re-read dimensional and Data Vault modelling; visibilityChanged first when a table box
    /// was among them, then modelObjectsChanged.
    void modelObjectModelingMethodChanged(const std::vector<void*>& modelHandles);
    /// The object of the handle re-reads its name; its parent joins `subjects`. Nothing at all for a handle
    /// the diagram does not show.
    void modelObjectRenamed(void* modelHandle, std::unordered_set<void*>& subjects);
    /// (old, new) pairs: the objects showing an old handle move over to the new one and re-read
    /// everything; for an old handle not shown, the table boxes of the host's documents to refresh re-read
    /// their fields. visibilityChanged when a table's modelling or a routine's kind changed, then
    /// modelObjectsChanged; nothing at all when no pair concerned the diagram. Relation lines are not
    /// managed here (manageRelationsAfterObjectsChangedInDiagram).
    void modelObjectReplaced(std::vector<std::pair<void*, void*>> replacements);
    /// The objects of the handles leave the diagram with what depends on them (forced, nothing handed to
    /// the host for deletion). When the removal produced both closures the host hears modelObjectsChanged
    /// now, and `undo` and `redo` become the removal's closures followed by modelObjectsChanged.
    void modelObjectRemoved(const std::vector<void*>& modelHandles, std::function<void()>& undo,
                            std::function<void()>& redo, std::unordered_set<void*>& subjects);
    /// The relation lines of the foreign-key handles re-read both cardinalities; the host is not told.
    void modelRelationCardinalityChanged(const std::vector<void*>& relationHandles);

    // ---- Relation management ----
    // Foreign-key lines and view relations follow the host's model: for the model boxes of a run the
    // diagram keeps, replaces or removes each outgoing foreign-key line and creates the lines the host's
    // keys and view dependencies call for between boxes on the diagram, in ascending handle order, both
    // ways. Nothing is registered: the closures go to the caller.

    /// Brings the relation lines of the objects' model boxes (a container contributes the boxes among its
    /// members at any depth) in step with the host. When anything changed, `undo` and `redo` are replaced
    /// by the whole change; otherwise they keep what they held.
    void manageRelationsFromDiagramObjects(const std::vector<YXDiagramObject*>& objects,
                                           std::function<void()>& undo, std::function<void()>& redo,
                                           std::unordered_set<void*>& subjects);
    /// After the host changed model objects the diagram shows ((old, new) handle pairs): the relation
    /// lines of the objects showing the new handles are managed.
    void manageRelationsAfterObjectsChangedInDiagram(const std::vector<std::pair<void*, void*>>& changes,
                                                     std::function<void()>& undo, std::function<void()>& redo,
                                                     std::unordered_set<void*>& subjects);
    /// Planning for one table box: each outgoing foreign-key line is kept, goes to `removing`, or is
    /// paired with the host's key that replaces it in `replacing`. Other boxes add nothing.
    void obtainReplacingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& removing,
                                  std::vector<std::pair<void*, YXDiagramRelation*>>& replacing);
    /// Planning for one box: the view relations and foreign-key lines to create (new lines, not yet on the
    /// diagram) and the view relations to remove. True when any of the three lists is not empty.
    bool obtainCreatingAndRemovingRelations(YXDiagramModelObject* box, std::vector<YXDiagramLine*>& creating,
                                            std::vector<YXDiagramLine*>& removing,
                                            std::vector<std::pair<void*, YXDiagramRelation*>>& replacing);
    /// Attaches the line's first vertex to `source` and its last to `target` (both sides record the
    /// connection); nothing for a line of fewer than two vertices or a null argument. No undo.
    void connectConnectorToSourceAndTarget(YXDiagramLine* line, YXDiagramObject* source, YXDiagramObject* target);

    // ---- Load completion ----
    /// Finishes the diagram after its objects were loaded (`isPaste` false) or pasted: each top-level
    /// object binds its model handle and its connections, a box whose model object changed kind is
    /// replaced in place, and what asks to be dropped leaves the diagram, its UUID entry and memory.
    /// Tells the host the model objects now shown; registers no undo step.
    void onLoadCompleted(bool isPaste);
    /// As onLoadCompleted with the record's load kind: 0 a load, 1 a paste, 2 a paste that converts.
    void completeLoadWithKind(int32_t loadKind);

    // ---- Clipboard: copy, cut and paste ----
    /// The data provider's path for the selection picture; empty without a provider.
    virtual std::string obtainCopyImagePath();
    /// Writes a PNG of the selected objects (their containers showing only them) covering the union of
    /// their copy-image rectangles; true when the file was written.
    bool saveSelectedObjectsAsSnapshot(const std::string& path);
    /// The paste of a copy: the host turns the payload into a temporary diagram; the wanted objects move
    /// over unlocked, bind to the model, get fresh identifiers, are placed (a repeated paste of the same
    /// payload steps by (10, 20)) and selected, their relations are repaired and completed and the page
    /// grid fits all objects; one step "Paste Diagram Objects". A host answer that is no diagram changes
    /// nothing.
    virtual void pasteDiagramObject(std::string payload, bool atClickedPoint);

    /// Fills the diagram with every object of the payload for a conversion (locks kept, no placement, no
    /// undo step); true when the diagram then has objects.
    virtual bool pasteDiagramObjectsForConvert(const std::string& payload, std::map<std::string, void*>& modelObjects);
    /// One new label holding the text, at the clicked point or centred in the control; "Add Diagram Object".
    virtual void pasteTextAsDiagramObject(const char* text, bool atClickedPoint);
    /// The payload as `length` bytes (embedded zero bytes kept); nothing for a length of 0 or less.
    virtual void pasteDiagramObjectsToDiagram(void* data, int length, bool atClickedPoint);
    /// pasteTextAsDiagramObject for a non-empty C string; nothing for null or "".
    virtual void pasteTextToDiagram(const char* text, bool atClickedPoint);
    /// The data provider's path for a pasted picture "Image." + extension; empty without a provider.
    virtual std::string obtainPasteImagePath(std::string extension);
    /// Empties this diagram and hands out the objects the filter accepts (all without a filter), lifted
    /// to the top level; with `unlock` they come out unlocked. Objects not handed out are deleted.
    virtual void exportChildren(std::vector<YXDiagramObject*>& out, std::function<bool(YXDiagramObject*)> filter,
                                bool unlock);
    /// Fresh identifiers for every object of the diagram; the identifier map follows.
    virtual void resetChildrenUUIDs();
    /// Fresh identifiers for the objects and their descendants only; the identifier map follows.
    void renewObjectUUIDs(const std::vector<YXDiagramObject*>& objects);
    /// After a paste: re-targets the foreign keys of pasted tables that the host duplicated or renamed to
    /// the pasted tables, re-binds the drawn relation boxes and hands each pasted table and view its change
    /// list through the delegate's pasteModelRelations.
    void manageModelRelationsAfterDiagramObjectPasted(const std::vector<YXDiagramObject*>& newObjects,
                                                      std::map<YXDiagramModelObject*, YXModelObjectCopyPasteInfo> infos,
                                                      std::function<void()>& undo, std::function<void()>& redo,
                                                      std::unordered_set<void*>& subjects);

    // ---- Printing and export ----
    // The print and export operations answer whether the framework wrote the output (the host can then
    // tell a failed write from a written file).
    /// Every page of the grid (row-major, at least 1 x 1) through the context's print run.
    bool print();
    /// Every page into one PDF file.
    bool printPDF(const std::string& path);
    /// The whole page area (the content rectangle, empty pages included) into one image file.
    bool printPNG(const std::string& path);
    bool printJPG(const std::string& path);
    bool printSVG(const std::string& path);
    /// A square of the diagram where the objects are densest (side 500 / zoom, within 500..2000), into a
    /// width x height image.
    bool printSnapshot(int width, int height, const std::string& path);
    /// The whole content rectangle into an image no larger than it.
    bool printPreview(int width, int height, const std::string& path);
    /// The snapshot's square (diagram coordinates) for the side the default control's zoom gives.
    RJRect obtainSnapshotRect();

    // ---- Zoom menu and modes ----
    /// Rebuilds the diagram's menu context as the zoom menu: "Fill", "Fit", then the presets "10%" to
    /// "200%" (checked in Ratio mode when the default control's scale equals the preset exactly; none
    /// without a default control). Shown with kind 32 when an event is given; the object arguments are
    /// not used.
    void constructZoomMenu(RJObject* target, RJEvent* event, RJObject* sender);
    /// Sets the editing view's mode and applies it to the default control.
    void setDiagramZoomMode(YXDiagramZoomMode mode);
    /// The mode a presentation of this diagram starts in (its last presentation's mode).
    YXDiagramZoomMode getPresentZoomMode() const;
    void setPresentZoomMode(YXDiagramZoomMode mode);

    /// `applyTheme` for a diagram being initialised: its objects that their set-up already themed in
    /// `theme` keep their colours (theming them again would lay every one of them out again).
    void applyThemeToUnthemedObjects(YXTheme theme);

protected:
    /// Canvas, background, band border and grid colours of the theme; asserts on other themes.
    void addDefaultColors(YXTheme theme) override;
    /// Carries the theme colours into the canvas and applies the theme to every top-level object.
    void afterApplyTheme() override;

private:
    // Set while applyThemeToUnthemedObjects runs.
    bool m_themingOnlyUnthemed = false;

private:
    // The press by what the mode makes of it, asked in this order by customMouseDownResponder; each
    // answers for the responder (always false: the press is never consumed).
    // No mode: empties the selection and starts the rubber band; a right click shows the canvas menu.
    bool pressToStartBandSelection(RJEvent& event);
    // A pan mode: grabs the canvas at the press.
    bool pressToStartPanning(RJEvent& event);
    // A mode that adds model objects at the press: true when it added them (one step "Add model objects").
    bool pressToAddModelObjects(RJEvent& event);
    bool pressToCreateLabel(RJEvent& event);
    // Starts a relation on the table under a left press; abandons one whose release never came.
    bool pressToStartRelation(RJEvent& event);
    bool pressToCreateNote(RJEvent& event);
    // The images whose paths the host offers, at the press; the image mode then ends.
    bool pressToInsertImages(RJEvent& event);
    // A layer or the first active new-object kind: starts drawing one on a left press.
    bool pressToStartDrawing(RJEvent& event);

    // The steps of pasteDiagramObject in their order; PasteRun carries what one step hands on to the next.
    struct PasteRun;
    // Settles the last step and has the host turn the payload into a temporary diagram; false without a
    // provider or when the answer is no diagram.
    bool receivePastedDiagram(PasteRun& run, const std::string& payload);
    // The host's model handles by identifier and the temporary diagram's objects by UUID.
    void indexPastedDiagram(PasteRun& run);
    // Takes the objects the host wants out of the temporary diagram; the UUID lookup keeps only them.
    void exportWantedObjects(PasteRun& run);
    // Adds each exported object and completes its load as a paste, noting what failed, was replaced or
    // asks to be dropped.
    void loadPastedObjects(PasteRun& run);
    // Beeps when a load failed, places the replacements and removes the failed, replaced and dropped.
    void removeFailedAndReplacedObjects(PasteRun& run);
    // Fresh identifiers for the objects the paste added; false when it added none.
    bool renewPastedIdentifiers(PasteRun& run);
    // Where the pasted objects go: the clicked point, or a step on from the last paste of the same payload.
    void choosePasteTarget(PasteRun& run, const std::string& payload, bool atClickedPoint);
    // Moves the pasted objects to the target and makes them the selection.
    void placeAndSelectPastedObjects(PasteRun& run);
    // Repairs and completes the pasted objects' relations, brings members inside and grows the pages.
    void completePastedRelationsAndPages(PasteRun& run);
    // The one undo step "Paste Diagram Objects" (only with a delegate).
    void registerPasteStep(PasteRun& run);
    void freeTemporaryDiagram(PasteRun& run);

    // The steps of manageModelRelationsAfterDiagramObjectPasted in their order; PastedModelRelations carries
    // what the whole repair hands on, PastedTableRelations what the steps for one changed table do.
    struct PastedModelRelations;
    struct PastedTableRelations;
    // The pasted tables and views (at any depth) whose model object the host renamed or made for the paste.
    void collectChangedPastedBoxes(PastedModelRelations& run,
                                   const std::vector<YXDiagramObject*>& newObjects);
    // The steps below, in order, for one changed table.
    void repairPastedTableRelations(PastedModelRelations& run, YXDiagramModelObject* table);
    // The table's foreign keys in the model, all of them pending.
    void readForeignKeysOfPastedTable(PastedModelRelations& run, PastedTableRelations& tableRun);
    // The drawn relations the model backs are shown for their model objects; when none is, the others
    // are hidden.
    void sortDrawnRelationsByModel(PastedModelRelations& run, PastedTableRelations& tableRun);
    // Binds the table's unbacked relations to its matching foreign keys, noting the renamed targets.
    void rebindUnbackedRelations(PastedModelRelations& run, PastedTableRelations& tableRun);
    // Points the pending foreign keys to renamed targets and to the pasted copies of their targets.
    void retargetReferencesToPastedTables(PastedModelRelations& run, PastedTableRelations& tableRun);
    // The table's change list through the delegate; the rebound relations follow their model objects.
    void handTableChangesToHost(PastedModelRelations& run, PastedTableRelations& tableRun);
    // Each changed view's list learns the table's rename.
    void addTableRenameToViews(PastedModelRelations& run, PastedTableRelations& tableRun);
    // Each changed view's list learns every changed view's rename.
    void addRenamesOfChangedViews(PastedModelRelations& run);
    // Each view's change list through the delegate (its closures and subjects kept); the views follow
    // their model objects.
    void handViewChangesToHost(PastedModelRelations& run, std::function<void()>& undo,
                               std::function<void()>& redo, std::unordered_set<void*>& subjects);

    // Mouse input: the object of the mode under the point (front-most first); the start of a drawing; a
    // label or note made at the press; the edit posted after a creation; the end of a release.
    YXDiagramObject* findConnectTarget(RJPoint point);
    // The press of a model-box mode (tables, view, functions): true when one of them is active.
    bool placeModelBoxByMouse(const RJEvent& event);
    void startDrawingByMouse(YXDiagramObject* object);
    void createTextObjectByMouse(YXDiagramObject* object, int mode, const RJEvent& event);
    void postCreationEdit(YXDiagramObject* object, const RJEvent& event, bool freshBeforeEdit);
    bool applyRelationRules(YXDiagramRelation* relation, const RJEvent& event,
                            std::vector<std::function<void()>>& undoList,
                            std::vector<std::function<void()>>& redoList, std::unordered_set<void*>& subjects);
    // The steps of applyRelationRules in their order; each false ends the drawing as a refusal.
    // DrawnRelationRoles carries what one step hands on to the next.
    struct DrawnRelationRoles;
    // Connects the released end (a self relation on one vertical edge starts from the opposite edge).
    bool connectDrawnRelationEnd(YXDiagramRelation* relation, DrawnRelationRoles& roles);
    // Which table references which, by the fields the ends were dragged from; false when the host cannot
    // relate them.
    bool chooseDrawnRelationRoles(YXDiagramRelation* relation, DrawnRelationRoles& roles);
    // In the ER view the host makes the foreign key itself.
    void handDrawnForeignKeyToERView(DrawnRelationRoles& roles);
    // A reversed drawing first has the referencing table make its field; then the relation takes its
    // tables and fields.
    bool createReferencingFieldOfReversedDrawing(YXDiagramRelation* relation, DrawnRelationRoles& roles,
                                                 std::unordered_set<void*>& subjects);
    // The host's foreign key for the relation; without one, what was made for it is undone.
    bool createModelRelationOfDrawing(YXDiagramRelation* relation, DrawnRelationRoles& roles,
                                      std::unordered_set<void*>& subjects);
    // The tables' relation sets take the relation, with the undo and redo of them and of the host's edits.
    void recordDrawnRelationInTables(YXDiagramRelation* relation, DrawnRelationRoles& roles,
                                     std::vector<std::function<void()>>& undoList,
                                     std::vector<std::function<void()>>& redoList);
    // The relation shows the foreign key from now on.
    void bindDrawnRelationToModel(YXDiagramRelation* relation, DrawnRelationRoles& roles);
    void finishDrawingByMouse(const RJEvent& event, std::vector<std::function<void()>>& undoList,
                              std::vector<std::function<void()>>& redoList, std::unordered_set<void*>& subjects);
    void refuseDrawingByMouse(RJControl* control, std::vector<std::function<void()>>& undoList,
                              std::vector<std::function<void()>>& redoList);
    // Frees the drawings abandoned since the last call (run at the end of every responder, once nothing
    // of the event uses them any more).
    void releaseAbandonedDrawings();
    // The deferred show of the in-place editor (member 26).
    void postShowInplaceEdit(YXDiagramObject* object, YXShowInplaceEditInfo& info, RJControl* control,
                             const RJRect& rect);
    // Painting helpers: one object in the pass when it meets the dirty rectangle.
    void paintChildInPass(RJPaintConfig* config, RJObject* child, const RJRect& dirtyRect);
    // The canvas colour, the grid and the page borders the use case shows.
    void paintCanvasBackground(RJPainter* painter, const RJRect& dirtyRect, bool editingCanvas, bool canvas,
                               bool navigator, bool erView);
    // The objects back to front, then the overlay with the edited object and the filter's matches above
    // it, then the framework's own children.
    void paintObjectsInPasses(RJPaintConfig* config, RJPainter* painter, const RJRect& dirtyRect, bool editingCanvas,
                              bool navigator, bool presentation);
    // Reordering: the place in `target`'s object list (back first; the top level for null) that the
    // host's row names (front first; -1 or a row outside the rows: after the last row, the back).
    int listPositionOfHostRow(YXDiagramObject* target, int row);
    // Model objects and relation management.
    // A new unbound box of the kind the data provider reports for the handle; null for none of the three.
    YXDiagramModelObject* createModelBoxOfHandle(void* handle);
    // Whether the box already is of the kind the data provider reports for its handle (true when the
    // handle is of none of the three kinds: nothing to convert to).
    bool isModelBoxOfReportedKind(YXDiagramModelObject* box);
    // One relation-management run's planning over the boxes shown now.
    YXRelationPlanning startRelationPlanning();
    // The layout of placed model boxes and what they connect to (selected first); fills the closures when
    // a layout ran.
    void layoutPlacedModelObjects(const std::vector<YXDiagramObject*>& boxes, std::function<void()>& undo,
                                  std::function<void()>& redo, std::unordered_set<void*>& subjects);
    // The layout of the whole diagram without undo (an import into an empty diagram).
    void layoutWholeDiagramWithoutUndo();

    // The callable members that the input handling and the geometric services answer.
    // The view relation finds its two boxes by the names it was saved with.
    void setupViewRelationCallbacks(YXDiagramViewRelation* view);
    // A loaded relation takes the host's key whose ends are the boxes it connects; whether one did.
    bool bindLoadedRelation(YXDiagramRelation* relation, YXDiagramObjectLoadInfo* info);
    // One layout run of the kind: the state before is recorded through `recordBefore` once the layout
    // object exists; whether it succeeded (`threw` set when it ended by an exception).
    bool attemptAutoLayout(YXAutoLayoutKind kind, const YXDiagramAutoLayoutSetting& setting,
                           std::unique_ptr<YXAutoLayout>& layout, const std::function<void(YXAutoLayout&)>& recordBefore,
                           bool& threw);
    // The conversions between an object's own coordinates and the diagram's.
    void fillCoordinateCallbacks(YXDiagramObjectCallbacks& table);
    void fillInteractionCallbacks(YXDiagramObjectCallbacks& table);
    // One tick of the auto-scroll timer for the control.
    void autoScrollTimerFired(RJControl* control);
    // The key bindings of the dispatch steps; true when the key was handled.
    bool handleScrollKey(const RJEvent& event);
    bool handleZoomKey(const RJEvent& event);
    bool handleModeKey(const RJEvent& event, bool letterModes);
    bool handleDefaultModeKey(const RJEvent& event);
    bool handleOtherModeKey(const RJEvent& event);
    // Ends every active mode with one message 1 each (Escape in a mode).
    void leaveAllModes(RJControl* control);
    // The drop of a finished move on another layer: the menu's three actions over the move's closures.
    void offerDropOnLayer(RJEvent* event, const std::vector<YXDiagramObject*>& moved,
                          const std::vector<std::function<void()>>& undoList,
                          const std::vector<std::function<void()>>& redoList, const std::function<void()>& extraUndo,
                          const std::function<void()>& extraRedo, const std::function<void()>& keep,
                          const std::function<void()>& cancel);
    // The follow-ups of every geometry change of the moved objects.
    void afterObjectsMoved(const std::vector<YXDiagramObject*>& objects, bool resized);
    // A created object joins the selection, which is then reported.
    void takeIntoSelection(YXDiagramObject* object);
    // Writes the show-database-names setting and marks every object for layout.
    void applyShowDatabaseName(bool show);
    // The sorted lists for the host (the diagram's and the containers'), without notifying anyone.
    void rebuildSortedLists();
    // Rebuilds them when an object list changed since they were built: the host reads fresh rows even
    // when no delegate was there to be notified.
    void refreshStaleSortedLists();
    // Drops deleted objects from every record of the diagram.
    void forgetObjects(const std::vector<YXDiagramObject*>& objects);
    // The one way out for objects freed for good (dropped by a paste, a conversion or an export, or left
    // by a failed load): each, members included, lets go of the connectors attached to it and of what it
    // is attached to, leaves its parent, every record of the diagram and the garbage bin, and is deleted.
    // An object inside another one of the list goes with that one.
    void discardObjects(const std::vector<YXDiagramObject*>& objects);
    // Reads the object list: new objects join the tree at once; a failed load frees them and puts the
    // old list back, a successful one deletes the objects the text no longer holds.
    bool deserializeRawChildren();
    // The framework settings the constructor writes: padding, canvas colour and zoom fields.
    void applyFrameworkDefaults();
    // Marks the diagram and every object, members included, for layout and repaints.
    void requireLayoutOfAllObjects();
    // Applies a paper type set as a property: the type's size (kept for Custom), pages grown to hold
    // every object, the diagram's rectangle.
    void applyPaperTypeProperty(YXDiagramPaperType type);
    // Deselects the objects (each repainted) and takes them out of the selected set, without reporting.
    void dropFromSelection(const std::vector<YXDiagramObject*>& objects);
    // The pages grown (never shrunk) until they hold every object, then the diagram's rectangle.
    void setRectByPaperAndPagesHoldingObjects();
    // What a load or a paste brought lies inside the content rectangle afterwards, at every depth:
    // objects above or left of the content origin move in by the least amount (a container with its
    // members), the pages grow to hold what lies beyond the right or bottom edge, and what the largest
    // page grid cannot hold moves in from there. Nothing is recorded for undo.
    void bringObjectsInside();
    // The same for the given top-level objects only: a paste moves what it brought, never an object the
    // diagram held before, whose move no step would record. Without `growPages` only what lies above or
    // left moves in: a paste's page growth is its own recorded step (adjustDiagramSizeToContainAllDiagramObjects).
    void bringObjectsInside(const std::vector<YXDiagramObject*>& objects, bool growPages = true);
    // Sets a paper side or page count (one of the diagram's own) and fits the pages; a value it already
    // has changes nothing.
    void setPageMeasure(int& measure, int value);
    // Ends a lock highlight when its timer fires.
    void endLockHighlight(RJTimer* timer);
    // Steps through the filter matches that are still on the diagram.
    void gotoFilteredObject(bool forward);

    std::unique_ptr<YXDiagramSetting> m_setting;
    std::unique_ptr<YXMenuContext> m_menuContext;
    RJColor m_minorGridColor;
    RJColor m_majorGridColor;
    // The paper and the page grid, and what each printing control prints.
    std::unique_ptr<YXDiagramPrintState> m_print;

    // The user's input between events: the press and pointer points, the drag's reference point, the
    // early finish of a drag, the geometry edits (moving and resizing by mouse, the arrow-key edit), the
    // lines of the geometric property step under way, the auto-scroll, the selection band, the object
    // drawn by mouse, the lock highlights and the in-place edit's objects. The edits change the objects
    // through the diagram's own follow-ups.
    friend class YXGeometryEdit;
    std::unique_ptr<YXDiagramInteraction> m_interaction;

    std::vector<YXDiagramObjectStateRecord> m_objectStateRecords;

    // The selection, its ordered form, the property-target override (while the diagram writes a
    // property of one object for it, objectSetIsLocked), the notification timer and the filter.
    std::unique_ptr<YXDiagramSelectionState> m_selection;

    // The object list (top-level objects, back to front; owned) and its sorted form, the addresses it
    // holds at every depth, the objects by UUID, the model objects shown and the name labels' spaces.
    std::unique_ptr<YXDiagramObjectsState> m_objects;
    // Whether model boxes can be added and which new-object modes the host allows, where consecutive
    // pastes go, and the older model file's relation lookup.
    std::unique_ptr<YXDiagramAddingState> m_adding;

    // The zoom of the editing view and of a presentation, and the objects a presentation shows.
    std::unique_ptr<YXDiagramZoomState> m_zoom;

    std::unique_ptr<YXGlobalModelAssistantEventDiagram> m_modelAssistantEventDiagram;
    YXNavigatorDiagram* m_navigator = nullptr;
    int32_t m_debugProperties[5] = {0, 0, 0, 0, 1011};

    // Automatic layout: the last recorded spacing and level, and how layout objects are made.
    std::unique_ptr<YXDiagramAutoLayoutState> m_autoLayout;

    // The callable members every adopted object shares (made on first use): the base table and the
    // groups' copy with their own highlight member.
    std::shared_ptr<YXDiagramObjectCallbacks> m_objectCallbacks;
    std::shared_ptr<YXDiagramObjectCallbacks> m_groupObjectCallbacks;
    /// Shared by the model parts, boxes, tables, lines and relations; kept alive by both tables above.
    std::shared_ptr<YXDiagramKindCallbacks> m_kindCallbacks;
    std::shared_ptr<YXDiagramObjectCallbacks> makeObjectCallbacks();
    // The frame owners list modifyDiagramObject collects into, kept between calls: a load registers
    // every object, and a fresh list each time is an allocation each time.
    std::vector<YXDiagramObject*> m_frameOwnersScratch;
    // The members of groups and layers (member selection, printing).
    void setupContainerCallbacks(YXDiagramObject* object);

    std::function<void()> m_nameChangedCallback;
    std::function<void()> m_objectsMovedCallback;
    std::function<void()> m_objectsResizedCallback;

    IYXDataProvider* m_dataProvider = nullptr;
    IYXDiagramDelegate* m_delegate = nullptr;
};

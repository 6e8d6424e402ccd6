#pragma once

// The functions through which a host drives workspaces, diagrams, objects and menus, with C linkage.
// Valid C and C++: handles are opaque struct pointers, enum values 32-bit integers (yx_host_types.h).
//
// Every function checks its arguments before it acts: each pointer (a null one is refused unless the
// function says null means something), that an object or diagram it is given belongs to the
// diagram or workspace it is given, and that an enum value is one of its list. A call that fails a
// check does nothing and returns its empty answer: 0, false, null, a copy of "" (-1 for a connector
// type). The first pointer (workspace, diagram, object, menu) must be live; an object or diagram
// given after it is only compared with the diagram's or workspace's own, never read, so a stale or
// foreign one is refused safely.
//
// A null C string counts as "". Strings handed back are heap copies that the host releases with
// yx_freeString. Call on the host's UI thread only; no function locks.
//
// Each group of functions below opens and closes its own YX_C_BEGIN / YX_C_END block.

#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>

#ifdef __cplusplus
#define YX_C_BEGIN extern "C" {
#define YX_C_END }
class RJControl;
class RJDiagram;
class YXDiagram;
class YXDiagramObject;
class YXWorkspace;
struct RJColor;
struct YXMenuContext;
struct YXMenuItem;
#else
#include <stdbool.h>
#include <stddef.h>
#define YX_C_BEGIN
#define YX_C_END
typedef struct RJControl RJControl;
typedef struct RJDiagram RJDiagram;
typedef struct YXDiagram YXDiagram;
typedef struct YXDiagramObject YXDiagramObject;
typedef struct YXWorkspace YXWorkspace;
typedef struct RJColor RJColor;
typedef struct YXMenuContext YXMenuContext;
typedef struct YXMenuItem YXMenuItem;
#endif

/* ---- Strings ---- */
YX_C_BEGIN

/// Releases a string that a yx_* function returned; null is ignored.
YX_EXPORT void yx_freeString(char* string);

YX_C_END

/* ---- Workspace ---- */
YX_C_BEGIN

/// Sets the colour theme of every diagram of the workspace; a value outside YXTheme is refused.
YX_EXPORT void yx_workspaceSetTheme(YXWorkspace* workspace, YXTheme theme);
/// Sets whether moves and resizes snap to the 10-unit grid (read when used).
YX_EXPORT void yx_workspaceSetSnapToGrid(YXWorkspace* workspace, bool snap);
/// Sets whether the canvases paint their grid; repaints every diagram.
YX_EXPORT void yx_workspaceSetShowGridLine(YXWorkspace* workspace, bool show);
/// Sets whether the canvases paint page borders; repaints every diagram.
YX_EXPORT void yx_workspaceSetShowPageBorder(YXWorkspace* workspace, bool show);
/// Shows or hides the foreign-key names of the relations of every existing diagram.
YX_EXPORT void yx_workspaceSetShowForeignKeyNames(YXWorkspace* workspace, bool show);
/// Sets the order of the host's object list (a value outside YXDiagramObjectListSortBy is
/// refused); every diagram reports its list as changed.
YX_EXPORT void yx_workspaceSetDiagramObjectListSortBy(YXWorkspace* workspace,
                                                      YXDiagramObjectListSortBy sortBy);
/// Stores the host's callback (null: none) and the context passed back as its first argument.
/// Always true, also for a null workspace (which stores nothing).
YX_EXPORT bool yx_workspaceRegisterCallback(YXWorkspace* workspace, void* context,
                                            YXMessageCallback callback);
/// Shows the navigator of a diagram of the workspace in the navigator control, following what the
/// target control shows. Every pointer is required; the diagram must be one of the workspace's.
YX_EXPORT void yx_workspaceNavigatorSetActiveDiagram(YXWorkspace* workspace, RJControl* navigatorControl,
                                                     RJDiagram* diagram, RJControl* targetControl);

YX_C_END

/* ---- Diagram: object list, z-order and selection ----
   An object argument must be an object of the diagram (at any depth); `parent` and `target` may be
   null for the top level. */
YX_C_BEGIN

/// Rows of the host's object list under `parent` (null: the top level), in the workspace's order.
YX_EXPORT int yx_diagramObtainObjectListCount(YXDiagram* diagram, YXDiagramObject* parent);
/// The object at a row of the host's object list; null outside the list.
YX_EXPORT YXDiagramObject* yx_diagramObtainObjectListObject(YXDiagram* diagram, YXDiagramObject* parent,
                                                            int index);
/// Renames the object as one undoable step; a null name renames to "". Nothing for an object that is not
/// renamable: a locked object, an unknown object (a placeholder of a newer or unknown kind, a box whose
/// model object is unknown), a relation without its model object and a view relation.
YX_EXPORT void yx_diagramObjectSetName(YXDiagram* diagram, YXDiagramObject* object, const char* name);
/// Selects (*selected true) or deselects the object, not exclusively; *selected receives its actual
/// state. `selected` is required.
YX_EXPORT void yx_diagramObjectSetSelected(YXDiagram* diagram, YXDiagramObject* object, bool* selected,
                                           bool notify);
/// Locks or unlocks the object as one undoable step.
YX_EXPORT void yx_diagramObjectSetIsLocked(YXDiagram* diagram, YXDiagramObject* object, bool locked);
/// Whether the selection may be dropped on a row of `target`'s rows (null: the top level); false for a
/// target that has no rows (neither a group nor a layer).
YX_EXPORT bool yx_diagramSelectedObjectsObtainIsReorderable(YXDiagram* diagram, YXDiagramObject* target,
                                                            int index);
/// Drops the selection on a row of `target`'s rows (-1: after the last row) as one undoable step.
YX_EXPORT void yx_diagramUpdateSelectedObjectsZOrder(YXDiagram* diagram, YXDiagramObject* target,
                                                     int index);
/// Reports the selection to the delegate (coalesced) and repaints what changed.
YX_EXPORT void yx_diagramHandleSelectionChanged(YXDiagram* diagram);
/// Selects the siblings of the current selection (the top level when there is none).
YX_EXPORT void yx_diagramSelectAllObjects(YXDiagram* diagram);
/// Deselects everything without reporting it.
YX_EXPORT void yx_diagramUnselectAllObjects(YXDiagram* diagram);
/// Scrolls the editing control to the object (with `onlyWhenHidden`, only when it is not visible).
YX_EXPORT void yx_diagramFocusOnObject(YXDiagram* diagram, YXDiagramObject* object, bool onlyWhenHidden);
/// Colours the selection as one undoable step; nothing when nothing is selected or `color` is null.
YX_EXPORT void yx_diagramSetSelectedObjectsColor(YXDiagram* diagram, const RJColor* color);
/// Gives the selection its default colour as one undoable step; nothing when nothing is selected.
YX_EXPORT void yx_diagramSetSelectedObjectsToDefaultColor(YXDiagram* diagram);
/// *color := the first selected object's colour, or a default colour (also for a null diagram);
/// nothing when `color` is null.
YX_EXPORT void yx_diagramObtainFirstSelectedObjectColor(YXDiagram* diagram, RJColor* color);

YX_C_END

/* ---- Diagram commands and object queries ---- */
YX_C_BEGIN

/** Starts the in-place rename of the one selected object; nothing unless exactly one is selected. */
YX_EXPORT void yx_diagramRenameSelectedObject(YXDiagram* diagram);
/** Removes the selection as one undoable step, from the model too when `fromModel` is set; nothing
 *  while a selected object is locked or the diagram has no delegate. */
YX_EXPORT void yx_diagramRemoveSelectedObjects(YXDiagram* diagram, bool fromModel);
/** With `cut`, cuts the selection (nothing while a selected object is locked); else copies it. */
YX_EXPORT void yx_diagramCopySelectedObjects(YXDiagram* diagram, bool cut);
/** Filters the table boxes by the text (null: ""), selecting the first match. */
YX_EXPORT void yx_diagramRefreshFilteredObjects(YXDiagram* diagram, const char* filter);
/** Select the previous or next filter match, wrapping around. */
YX_EXPORT void yx_diagramGotoPreviousFilteredObject(YXDiagram* diagram);
YX_EXPORT void yx_diagramGotoNextFilteredObject(YXDiagram* diagram);
/** *columns and *rows := the diagram's page grid; nothing unless all three pointers are set. */
YX_EXPORT void yx_diagramObtainPagesDimension(YXDiagram* diagram, int32_t* columns, int32_t* rows);
/** Sets the page grid (each count clamped to 1..100); refused, with the delegate's message, when the
 *  pages would not hold every object. */
YX_EXPORT void yx_diagramSetPagesDimension(YXDiagram* diagram, int32_t columns, int32_t rows);

/** The object's YXDiagramObjectType value; 0 for null. */
YX_EXPORT int32_t yx_diagramObjectObtainObjectType(YXDiagramObject* object);
/** *name := a copy of the object's shown name ("" for a null object) that the host releases with
 *  yx_freeString; nothing for a null `name`. */
YX_EXPORT void yx_diagramObjectObtainName(YXDiagramObject* object, char** name);
/** False for null and for a locked object, else whether the object may be renamed. */
YX_EXPORT bool yx_diagramObjectObtainIsRenamable(YXDiagramObject* object);
/** The selected flag; false for null. */
YX_EXPORT bool yx_diagramObjectObtainSelected(YXDiagramObject* object);
/** The locked flag; false for null. */
YX_EXPORT bool yx_diagramObjectObtainIsLocked(YXDiagramObject* object);
/** Whether the object may be locked; false for null. */
YX_EXPORT bool yx_diagramObjectObtainIsLockable(YXDiagramObject* object);
/** Whether the object is visible; true for null. */
YX_EXPORT bool yx_diagramObjectObtainIsVisible(YXDiagramObject* object);

YX_C_END

/* ---- Diagram: the host's model objects ----
   The placing functions place the host's pending model objects (IYXDataProvider::obtainNewModelObjects)
   while the placing mode is active, as one undoable step "Add model objects"; the mode stays active. The
   control must be one that may show the workspace's diagrams. */
YX_C_BEGIN

/** Places the pending model objects from the control point (x, y), one box after another. */
YX_EXPORT void yx_diagramAddNewModelObjects(YXDiagram* diagram, RJControl* control, int32_t x, int32_t y);
/** Places the pending model objects centred on the middle of what the control shows. */
YX_EXPORT void yx_diagramAddNewModelObjectsWithAutoPosition(YXDiagram* diagram, RJControl* control);
/** Whether the diagram shows the host's model object (a box or a relation line bound to the handle);
 *  false for a null diagram or handle. */
YX_EXPORT bool yx_diagramIsUsingModelObject(YXDiagram* diagram, void* modelHandle);

YX_C_END

/* ---- Model boxes: validity of the model object, dimensional and Data Vault data of a table box ----
   A null object, or an object that is not of the kind asked about, gives false or 0. */
YX_C_BEGIN

/** Whether a model box still knows its host model object (false for a box showing the question-mark
 *  marker, and for every object that is not a model box). */
YX_EXPORT bool yx_diagramObjectObtainIsModelObjectValid(YXDiagramObject* object);
/** For a table box: whether the host models the table dimensionally. */
YX_EXPORT bool yx_diagramObjectSupportDimensional(YXDiagramObject* object);
/** For a table box: whether the host models the table as Data Vault. */
YX_EXPORT bool yx_diagramObjectSupportDataVault(YXDiagramObject* object);
/** For a table box: its dimensional role, 0 none, 1 Dimension, 2 Fact, 3 Outrigger. */
YX_EXPORT int32_t yx_diagramObjectDimensionalRole(YXDiagramObject* object);
/** For a table box: its Data Vault component, 0 none, 1 Hub ... 6 Reference. */
YX_EXPORT int32_t yx_diagramObjectDataVaultComponent(YXDiagramObject* object);

YX_C_END

/* ---- Function boxes: the kind of a function box ---- */
YX_C_BEGIN

/** The kind of a function box: 0 procedure, 1 function; 1 for null and for every other object. */
YX_EXPORT int32_t yx_diagramObjectFunctionObtainFunctionType(YXDiagramObject* object);

YX_C_END

/* ---- Connectors: the form of a connector ---- */
YX_C_BEGIN

/** For a connector (relations and view relations included): 0 Elbow, 1 Curved. -1 for a null object and
 *  for every object that is not a connector (0 would read as Elbow). */
YX_EXPORT int32_t yx_diagramObjectConnectorObtainConnectorType(YXDiagramObject* object);

YX_C_END

/* ---- Automatic layout ---- */
YX_C_BEGIN

/** Lays out the selection, or the whole diagram when nothing is selected, as one undo step "Auto Layout":
 *  the planarization layout when the workspace allows it, else the simple packing layout. resizeDiagram
 *  fits the page grid to the result afterwards, resetObjectSizes first gives the model boxes their
 *  automatic size; spacing and level are kept by the diagram for later layouts. False when no layout
 *  succeeded (nothing is registered) and for a null diagram. */
YX_EXPORT bool yx_diagramAutoLayout(YXDiagram* diagram, bool resizeDiagram, bool resetObjectSizes, int32_t spacing,
                                    int32_t level);

YX_C_END

/* ---- Menus ----
 * The host reads a menu that a diagram built (its entries stay valid until the diagram builds its next
 * menu) and runs the chosen entry or, when the menu closes without a choice, its dismissal. */
#include <stddef.h>
YX_C_BEGIN

/// The number of entries; 0 for null.
YX_EXPORT size_t yx_obtainMenuItemsCount(YXMenuContext* context);
/// The entry at `index`; null for a null context or an index not below the count.
YX_EXPORT YXMenuItem* yx_obtainMenuItemAtIndex(YXMenuContext* context, size_t index);
/// Writes the entry's title (a pointer into the entry's own text, valid while the entry lives, not to be
/// freed), colour index, level, checked and enabled flags, each only where its pointer is not null;
/// nothing for a null entry.
YX_EXPORT void yx_obtainMenuItemInfo(YXMenuItem* item, const char** title, int32_t* colorIndex, int32_t* level,
                                     bool* checked, bool* enabled);
/// The entry's action type (0: run its action; 1-7: the host renames, pastes, expands, collapses or sorts);
/// 0 for null.
YX_EXPORT int32_t yx_obtainMenuItemActionType(YXMenuItem* item);
/// Runs the entry's action when it has one; nothing for null.
YX_EXPORT void yx_runMenuItemAction(YXMenuItem* item);
/// Runs the menu's dismissal action when it has one; nothing for null.
YX_EXPORT void yx_runMenuDismissalAction(YXMenuContext* context);

YX_C_END

/* ---- Menus for the host's object list ----
 * Each builds its menu into the diagram's menu context (replacing the menu built before) and returns it
 * without showing it. */
YX_C_BEGIN

/// The right-click menu of `object`, or of the diagram when `object` is null, followed by the object
/// list's own entries ("Sort By", "Expand All", "Collapse All"). While the diagram has an ER view only a
/// single selected relation has entries, and the list's entries are left out. Empty without a data
/// provider or a delegate. Null for a null diagram or an object of another diagram.
YX_EXPORT YXMenuContext* yx_diagramObtainMenuContext(YXDiagram* diagram, YXDiagramObject* object);
/// For a drop of the selection on `target` at `index` of the object list: when the layer that is or holds
/// `target` is too small, the menu to keep or enlarge it ("Add to Layer", "Keep Layer Size", "Enlarge
/// Layer Size", "Cancel"); null when the layer is large enough, when `target` lies in no layer, when
/// yx_diagramSelectedObjectsObtainIsReorderable refuses the drop, and for a null diagram or a target that
/// is not an object of the diagram.
YX_EXPORT YXMenuContext* yx_diagramObtainReorderMenuContext(YXDiagram* diagram, YXDiagramObject* target,
                                                            int32_t index);

YX_C_END

/* ---- In-place editing and the zoom mode ----
 * While the host's editor (message 2) is open, the host asks for the rectangle the typed text needs,
 * moves to the previous or next item and finally hands the text back; with no editor open these calls
 * do nothing. */
YX_C_BEGIN

/** The editor rectangle (control coordinates) that `text` needs: the four values are read as the
 *  host's current rectangle and replaced when the edited object needs another; left as they are when no
 *  editor is open or the object keeps them. Refused when any of the four pointers is null. */
YX_EXPORT void yx_diagramInplaceEditObtainControlRect(YXDiagram* diagram, const char* text, int* x, int* y,
                                                     int* width, int* height);
/** Ends the edit with the text as typed: action 2 cancels, any other value applies the text. */
YX_EXPORT void yx_diagramInplaceEditUpdateText(YXDiagram* diagram, const char* text, int32_t action);
/** Moves the editor to the previous or next editable item of the edited object (table fields). */
YX_EXPORT void yx_diagramInplaceEditNavigatePrevious(YXDiagram* diagram);
YX_EXPORT void yx_diagramInplaceEditNavigateNext(YXDiagram* diagram);
/** After a manual zoom in `control`: unless `keep`, the zoom mode of what the control shows (the
 *  presentation view, else the diagram) goes back to Ratio, except while a zoom mode is being applied.
 *  `control` must be a control of the diagram's workspace. */
YX_EXPORT void yx_diagramResetDiagramZoomMode(YXDiagram* diagram, RJControl* control, bool keep);

YX_C_END

/* ---- Clipboard ----
 * The host answers IYXDiagramDelegate::pasteFromClipboard with one of these. */
YX_C_BEGIN

/// Pastes a payload of `length` bytes that a copy handed to the host; nothing for null or a length of 0 or less.
YX_EXPORT void yx_diagramPasteDiagramObjectsToDiagram(YXDiagram* diagram, void* data, int length, bool atClickedPoint);
/// Pastes the text as one new label; nothing for null or an empty text.
YX_EXPORT void yx_diagramPasteTextToDiagram(YXDiagram* diagram, const char* text, bool atClickedPoint);
/// *out = a new C string (free it with yx_freeString) with the path where the host is to write a pasted
/// picture "Image." + extension (a null extension counts as ""); nothing for a null diagram or `out`.
YX_EXPORT void yx_diagramObtainPasteImagePath(YXDiagram* diagram, const char* extension, char** out);
/// Pastes one picture object per path (`count` entries; `paths` may be null only when `count` is 0) at the
/// clicked point, or in the first control showing the diagram; nothing without either.
YX_EXPORT void yx_diagramPasteImagesToDiagram(YXDiagram* diagram, const char* const* paths, size_t count,
                                             bool atClickedPoint);

YX_C_END

/* ---- Printing and export ----
 * Each answers whether the output was written; false for a null diagram or path and for a failed write. */
YX_C_BEGIN

/// Prints every page of the diagram's page grid (row-major) through the context's print run.
YX_EXPORT bool yx_diagramPrint(YXDiagram* diagram);
/// Writes every page into one PDF file.
YX_EXPORT bool yx_diagramPrintPDF(YXDiagram* diagram, const char* path);
/// Write the whole page area (empty pages included) into one image file.
YX_EXPORT bool yx_diagramPrintPNG(YXDiagram* diagram, const char* path);
YX_EXPORT bool yx_diagramPrintJPG(YXDiagram* diagram, const char* path);
YX_EXPORT bool yx_diagramPrintSVG(YXDiagram* diagram, const char* path);

YX_C_END

/* ---- Zoom menu ---- */
YX_C_BEGIN

/// Builds the zoom menu ("Fill", "Fit", "10%" ... "200%") of what the control shows: the presentation's
/// when the control shows the diagram's presentation, else the diagram's; returns that menu context. Without
/// a control showing the diagram no preset is checked. Null for a null diagram.
YX_EXPORT YXMenuContext* yx_diagramObtainZoomMenuContext(YXDiagram* diagram, RJControl* control);

YX_C_END

/* ---- Pictures ---- */
YX_C_BEGIN

/** One picture object per path (host paths, opened as given; a null path is skipped; an unreadable file
 *  gives an object without picture), named after its file, the first one centred in what `control`
 *  shows (null: at the diagram's origin) and each next one 20 right and 20 down; they are selected and
 *  are one undoable step "Add Diagram Object". `paths` holds `count` entries and may be null only when
 *  `count` is 0; the control must be one the diagram's workspace may show. */
YX_EXPORT void yx_diagramCreateDiagramImage(YXDiagram* diagram, const char* const* paths, size_t count,
                                           RJControl* control);

YX_C_END

/* ---- Presentation and ER view ----
   A presentation shows the diagram for viewing in the control (the hand pans, keys scroll, Fill and Fit
   zoom; it starts in the mode the last one ended in); it ends with key 3, the menu's "Exit Preview" or
   yx_diagramEndPresentation, and the diagram delegate then hears presentationEnded. Switching the
   control back to the editing view is the host's. The control must be one the diagram's workspace may
   show. */
YX_C_BEGIN

/** Presents the diagram in the control. */
YX_EXPORT void yx_diagramBeginPresentation(YXDiagram* diagram, RJControl* control);
/** Ends the diagram's presentation; nothing when there is none. */
YX_EXPORT void yx_diagramEndPresentation(YXDiagram* diagram);
/** Shows the diagram's ER view in the control; an ER view the diagram already had closes first, with
 *  its navigator. */
YX_EXPORT void yx_diagramOpenERDiagram(YXDiagram* diagram, RJControl* control);

YX_C_END

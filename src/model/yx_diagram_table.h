#pragma once

// A table box: the model box that shows one table of the host's model with its field rows, and the
// relations that start or end at it.

#include <libyx/yx_export.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <libyx/foundation/yx_kept_text_layout.h>
#include <libyx/foundation/yx_shared_callback.h>
#include <libyx/model/yx_diagram_view_related_object.h>

class RJPainter;

class RJControl;
class YXDiagramRelation;
class YXDiagramTableField;
struct YXDiagramTableFieldCallbacks;

/// The dimensional role of a table: 0 none, 1 Dimension, 2 Fact, 3 Outrigger.
enum class YXDimensionalRole : int32_t
{
    None = 0,
    Dimension = 1,
    Fact = 2,
    Outrigger = 3,
};

/// The Data Vault component of a table: 0 none, 1 Hub, 2 Link, 3 Satellite, 4 Bridge, 5 Point In Time,
/// 6 Reference.
enum class YXDataVaultComponent : int32_t
{
    None = 0,
    Hub = 1,
    Link = 2,
    Satellite = 3,
    Bridge = 4,
    PointInTime = 5,
    Reference = 6,
};

/// A table box: one table of the host's model with one row (`YXDiagramTableField`) per host field, its
/// comment, its dimensional role or Data Vault component, and the relation lines that end at it.
///
/// The box caches only what it paints: everything comes from the host when it is bound
/// (`modelObjectInit`) or told of a change (`modelObjectReplaced` rebuilds the rows,
/// `modelObjectModelingMethodChanged` re-reads role and component), and every model edit goes back
/// through the callbacks the diagram installs. The rows are children of the box and live from one
/// refresh to the next; a refresh forgets every pointer to the old rows (hover hint, right-press row,
/// connect-over row, dragged row) before it frees them.
///
/// The relation sets are filled by the relations and view relations themselves; removing the table
/// removes every relation of the five sets with it, and undoing the removal restores the sets.
class YX_EXPORT YXDiagramTable : public YXDiagramViewRelatedObject
{
public:
    using UndoClosure = std::function<void()>;

    /// An unbound table: colour (55, 131, 192), an invisible more-columns row, no field rows.
    YXDiagramTable();
    ~YXDiagramTable() override;

    // ---- Binding and refresh ----

    /// The model part, then comment and modelling data, then the rows.
    void modelObjectInit(IYXDataProvider* provider) override;
    /// Name and schema where they differ, comment, modelling data and rows again; the layout is marked
    /// for verification.
    void modelObjectReplaced(IYXDataProvider* provider) override;
    /// Role and component (and the two modelling flags) again.
    void modelObjectModelingMethodChanged(IYXDataProvider* provider) override;
    /// `modelObjectReplaced`, then a layout and a repaint.
    void refreshFieldsForDocument(IYXDataProvider* provider);
    /// Rebuilds the rows from the host's fields, in the host's order (null handles are skipped).
    void refreshFields(IYXDataProvider* provider);

    // ---- Queries ----

    /// Dimensional modelling with a role, or Data Vault modelling with a component.
    bool isUsingModellingMethod() const;
    /// False in compact display, else the diagram's comment setting.
    bool getShowTableComment() const;
    /// False in compact display, else the diagram's table-icon setting.
    bool getShowTableIcons() const;
    /// The control is an ER-view control.
    static bool checkInERDiagram(RJControl* control);
    /// The whole content in the Simple notation, else its top `m_titleBarHeight` units.
    RJRect getTitleBarRect();
    /// The row edited in place; null when the name or nothing is edited.
    YXDiagramTableField* obtainEditingField() const;
    /// (2 when bold) + (2 in Classic, else 4).
    double getBorderWidth();
    /// The row's index in the field rows; -1 when it is not one of them.
    virtual long indexOfField(YXDiagramTableField* field);
    /// The row a right-button press highlighted (the context menu's field).
    virtual YXDiagramTableField* obtainActiveField();
    /// The model box's area moved below the title bar, unless compact or in the Simple notation.
    RJRect obtainModelAssistantDisplayArea() override;

    // ---- Names ----

    /// "Entity" for an entity or simple entity, "Collection", else "Table" (localised).
    std::string getModelObjectTypeName() override;
    /// "Design Entity", "Design Collection" or "Design Table" (localised).
    std::string getDesignModelObjectActionStr() override;
    std::string obtainDisplayTypeName() override;
    /// "YXDiagramTable".
    std::string customSerializeTypeID() override;

    // ---- Colours and theme ----

    /// The title colour and its shades; the title text is white below brightness 128, else (51, 51, 51).
    void setColor(const RJColor& color) override;
    /// The colour stays the table's own; the field area and the rows follow the theme.
    void afterApplyTheme() override;

    // ---- Properties and actions ----

    /// The base set with colour, bold and display mode, and the role or component while the host models
    /// the table that way.
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    /// ObjectColor: (55, 131, 192), whatever the theme.
    void setPropertyValueDefaultInternal(YXProperty property) override;
    /// The model-box set with colour and select-all-tables, the select-all of the role (dimensional
    /// modelling) or else of the component (Data Vault), related objects and field editing.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;

    // ---- Hints ----

    /// Over a row: whether it has a comment. Over the title: whether there is a comment or a role or
    /// component. Elsewhere the base answer.
    bool shouldTriggerShowHint(RJEvent event) override;
    /// "Field Comment:" over a row; "Role:" or "Component:" and "Comment:" over the title.
    bool customShowHintInfo(RJHintInfo& info) override;

    // ---- Events ----

    /// A right-button press on an unselected table (outside an ER view) highlights the row under it.
    bool customMouseDownResponder(RJEvent event) override;
    bool customMouseLeaveResponder(RJEvent event) override;

    // ---- Relations and removal ----

    /// True; every relation of the three sets and every view relation goes with the table.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// The base clean-up (the view relation sets), then the three relation sets are emptied; undo refills
    /// them, redo empties them again.
    void cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    /// No group for a foreign key: a relation never pulls the table into a group.
    YXDiagramGroup* obtainTargetGroupByConnector(YXDiagramObject* connector) override;

    // ---- Foreign keys and relation attachment ----

    /// Where the relation attaches: the side facing its other end, at the middle of the first row of its
    /// fields (or of the more line for a row below it); y 0 when no row matches.
    virtual RJPoint relationConnectPtForTable(YXDiagramRelation* relation, bool referenced, bool global);
    /// Creates the referencing field for a relation drawn from a field of another table to no row of this
    /// one; the closures and the subjects are the caller's step.
    virtual void createTableFieldForNewForeignKey(YXDiagramRelation* relation, std::function<void()>& undo,
                                                  std::function<void()>& redo,
                                                  std::unordered_set<void*>& subjects);
    /// The host's name for a new field made from `base`, or `base`.
    virtual std::string newTableFieldName(std::string base);
    /// The rectangle of the row of one end's fields (link names, any case); empty when none matches.
    virtual RJRect tableFieldRectForForeignKey(YXDiagramRelation* relation, bool referenced, bool global);
    /// The first row whose name equals `name`, ignoring case; null when none.
    virtual YXDiagramTableField* getTableFieldWithName(std::string name);
    /// Highlights the row under the point (table coordinates), from which a relation can be drawn.
    virtual void highlightTableFieldWithPointInTable(RJPoint point);
    void hideHighlightConnectOver() override;
    bool connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point) override;
    /// The end of an existing relation never leaves the table; a view relation's only while the table is
    /// being created.
    bool connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point) override;
    void connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point) override;
    void connectorPointSave(YXDiagramObject* connector, int index, RJPoint point) override;
    /// A highlighted relation lights the rows of its fields; counts keep a row lit while any relation does.
    void connectorHighlightChanged(YXDiagramObject* connector) override;
    void connectorRemoveHighlight(YXDiagramObject* connector) override;
    int getHighlightCount(RJObject* row) const;

    // ---- Hit tests while a row is dragged ----

    bool inRect(const RJRect& rect) override;
    bool ptInRect(const RJPoint& point) override;
    RJRect customDirtyRect() override;

    // ---- Older model files ----

    /// The base reading, then "schemaName" and "tableName" relink the box; false without the relink.
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    // ---- State ----

    const std::vector<YXDiagramTableField*>& getFields() const { return m_fields; }
    YXDiagramTableField* getHintField() const { return m_hintField; }
    YXDiagramTableField* getPressedField() const { return m_pressedField; }
    YXDiagramTableField* getDraggingField() const { return m_draggingField; }
    int getDropIndex() const { return m_dropIndex; }
    RJObject* getMoreColumnsObject() const { return m_moreColumnsObject; }
    RJColor getLightColor() const { return m_lightColor; }
    RJColor getDarkColor() const { return m_darkColor; }
    RJColor getSelectedLightColor() const { return m_selectedLightColor; }
    RJColor getSelectedDarkColor() const { return m_selectedDarkColor; }
    /// The compact picture's 3 x 3 cell colours, the same for every table.
    static const std::vector<std::vector<RJColor>>& getCompactGridColors();

    bool m_isDimensionalModeling = false;
    bool m_isDataVaultModeling = false;
    YXDimensionalRole m_dimensionalRole = YXDimensionalRole::None;
    YXDataVaultComponent m_dataVaultComponent = YXDataVaultComponent::None;

    /// Relations whose referencing box is the table (outgoing) and whose referenced box it is (incoming).
    std::set<YXDiagramRelation*> m_referencingRelations;
    std::set<YXDiagramRelation*> m_referencedRelations;
    /// Relations connected to the table whose foreign key did not resolve after a load.
    std::set<YXDiagramRelation*> m_unresolvedRelations;

    // Installed by the diagram: the host's field edits.
    YXSharedCallback<YXDiagramTable, void(void* field, int index)> m_moveModelFieldCallback;
    YXSharedCallback<YXDiagramTable, void(void* field)> m_removeModelFieldCallback;
    /// False when the host refuses the edit; the last argument is false when the table registers the
    /// undo step itself.
    YXSharedCallback<YXDiagramTable, bool(void* field, std::string name, std::string typeText, bool primaryKey, bool standalone)>
        m_updateModelFieldCallback;
    /// A new field before the field at `index` (-1: at the end); null when refused.
    YXSharedCallback<YXDiagramTable, void*(int index, std::function<void()>& undo, std::function<void()>& redo)>
        m_createModelFieldAtIndexCallback;
    /// New field after or before a field row, as a field or as a sub-field, in the row's container.
    YXSharedCallback<YXDiagramTable, void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_addModelFieldCallback;
    YXSharedCallback<YXDiagramTable, void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_addModelSubfieldCallback;
    YXSharedCallback<YXDiagramTable, void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_insertModelFieldCallback;
    YXSharedCallback<YXDiagramTable, void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_insertModelSubfieldCallback;
    YXSharedCallback<YXDiagramTable, bool(void* referencingTable, void* referencedTable)> m_isRelationCreatableCallback;
    YXSharedCallback<YXDiagramTable, std::string(std::string base)> m_obtainNewFieldNameCallback;

    // ---- Layout and fit size ----

    /// The model box's decision and compact picture, then the title bar, the name offset, the rows the
    /// box has room for in display order and the "more" line for the rest (see the file's comment).
    void customLayout() override;
    /// The size that shows the name, the comment (counted up to 400) and every row; at least 100 x 100,
    /// 64 x 64 in compact display. Uses the row height of the last layout.
    RJSize obtainFitSize() override;
    /// The box's rectangle (diagram coordinates) grown downwards until `field` would be shown, through
    /// the diagram's corrections; the rectangle itself when the row is already shown or null.
    virtual RJRect obtainRectToShowField(YXDiagramTableField* field);
    /// Grows the box to show every row, as one undo step "Expand All Fields"; nothing when it shows
    /// them already.
    virtual void expandAllFields();
    /// A click on the "more" line: when the box may grow, every row is shown after the event. Always false.
    bool moreColumnsMouseUp(RJEvent event);
    /// In an ER view the table tracks the pointer over the "more" line itself.
    bool customMouseMoveResponder(RJEvent event) override;
    bool customMouseUpResponder(RJEvent event) override;
    /// The title font: the compact title's in compact display, else the diagram's model font in bold, in
    /// the table's text colour (black, or white on screen in the dark theme, in black and white or IDEF1X).
    RJTextProperty getTitleTextProperty(bool printing);
    /// The title font at alpha 0.6.
    RJTextProperty getCommentTextProperty(bool printing);
    /// The "more" line's font: (153, 153, 153), two points below the model font, bold while highlighted.
    RJTextProperty getColumnTextProperty();

    int32_t getNameTextHeight() const { return m_nameTextHeight; }
    int32_t getCommentTextHeight() const { return m_commentTextHeight; }
    int32_t getRowHeight() const { return m_rowHeight; }
    int32_t getKeyAreaHeight() const { return m_keyAreaHeight; }
    int32_t getNameOffset() const { return m_nameOffset; }
    const std::string& getMoreText() const { return m_moreText; }
    const RJRect& getMoreTextRect() const { return m_moreTextRect; }
    const std::vector<YXDiagramTableField*>& getLayoutFields() const { return m_layoutFields; }
    /// Whether the last layout left the row to the "more" line (a row the diagram hides is not).
    bool isRowUnderMoreLine(const YXDiagramTableField* row) const;
    /// Where a relation to the row meets the box, in the table's coordinates: the row's rectangle, or
    /// the "more" line's for a row left to it.
    RJRect obtainRowRectForRelation(const YXDiagramTableField* row) const;

    // ---- Painting ----

    /// Black and white: black, or white on screen in the dark theme; else the table colour.
    virtual RJColor getPaintColor(bool printing);
    /// Black and white: the paint colour; else (179, 179, 179) in Classic and the paint colour otherwise.
    virtual RJColor getPaintBorderColor(bool printing);
    /// Outline, title bar, field area, rows, "more" line, IDEF1X key line, the assistants' veil, the
    /// dragged row and its drop marker, from the last layout only.
    void paintDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The compact picture (title quarter over the 3 x 3 grid), then the compact title.
    void paintCompact(RJPaintConfig* config, RJRect dirtyRect) override;

    // ---- In-place editing of names and fields ----

    /// The editor for the table name (with the schema when the host edits with it).
    void initEdit(RJControl* control) override;
    /// Applies the edit of the name or of the edited row; a cancel or a blank text changes nothing (a
    /// new field goes away again). Text is taken as typed.
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;
    /// Tab: the next shown row (the box grows first, one step "Expand To Edit Field"), or a new field at
    /// the end.
    void inplaceEditNavigateNext() override;
    /// Shift-Tab: the previous shown row, or the table name.
    void inplaceEditNavigatePrevious() override;
    /// Clears the edited row's flag, then the base.
    void hideInplaceEdit(bool flag) override;
    /// A click on the title opens the name editor (not when locked or unresolved).
    void onClick(RJEvent event) override;
    /// New fields, each created by the host and then edited in place.
    virtual void editNewField(int position);
    virtual void editNewStructuredField(YXDiagramTableField* field);
    virtual void editNewStructuredSubfield(YXDiagramTableField* field);
    virtual void insertNewFieldBeforeField(YXDiagramTableField* field);
    virtual void insertNewSubfieldBeforeField(YXDiagramTableField* field);
    /// Before `field`; in IDEF1X before a key field means at the top.
    virtual void editNewFieldBeforeField(YXDiagramTableField* field);
    virtual void editField(YXDiagramTableField* field);
    virtual void setPrimaryKeyByField(YXDiagramTableField* field, bool primaryKey);
    virtual void removeField(YXDiagramTableField* field);
    /// Shows and edits the row of the field the host just created, once the host has refreshed the table.
    void editCreatedModelField();

    /// The parts of an edited field text: a leading "*" makes the field a key field, the text up to the
    /// first ":" is the name and the rest the type text (kept when there is no ":").
    struct ParsedFieldText
    {
        std::string name;
        std::string typeText;
        bool primaryKey = false;
    };
    static ParsedFieldText parseFieldText(const std::string& text, const std::string& typeText,
                                          bool primaryKey);

    void* getCreatedField() const { return m_createdField; }
    void* getEditingFieldHandle() const { return m_editingFieldHandle; }

protected:
    // Row drag bookkeeping (the row's callbacks).
    void fieldDragging(YXDiagramTableField* field, RJPoint point, RJControl* control);
    void fieldDropped(YXDiagramTableField* field, RJControl* control);
    void fieldDragCancelled(YXDiagramTableField* field, RJControl* control);
    // The row's show-edit callback: the editor for that row.
    void showFieldInplaceEdit(YXDiagramTableField* field, YXShowInplaceEditInfo& info, RJControl* control,
                              const RJRect& rect);

    /// One row per host field in the host's order; children of the table.
    std::vector<YXDiagramTableField*> m_fields;
    /// The rows in display order as the last layout arranged them.
    std::vector<YXDiagramTableField*> m_layoutFields;
    /// The rows the last layout left to the "more" line, in display order.
    std::vector<YXDiagramTableField*> m_rowsUnderMoreLine;
    YXDiagramTableField* m_draggingField = nullptr;
    int32_t m_draggingFieldIndex = -1;
    RJRect m_draggingFieldRect;
    int32_t m_dropIndex = -1;
    int32_t m_editingFieldIndex = -1;
    bool m_editingInERDiagram = false;
    void* m_createdField = nullptr;
    // The undo and redo of a field creation and of the growth that showed it, kept until the edit of
    // the new row ends; made by the first creation (most tables never create one here).
    struct PendingFieldSteps
    {
        UndoClosure createUndo;
        UndoClosure createRedo;
        UndoClosure expandUndo;
        UndoClosure expandRedo;
    };
    std::unique_ptr<PendingFieldSteps> m_pendingFieldSteps;
    RJObject* m_moreColumnsObject = nullptr;
    YXDiagramTableField* m_hintField = nullptr;
    YXDiagramTableField* m_pressedField = nullptr;
    YXDiagramTableField* m_connectOverField = nullptr;
    std::map<RJObject*, int16_t> m_highlightCounts;
    RJColor m_lightColor;
    RJColor m_darkColor;
    RJColor m_selectedLightColor;
    RJColor m_selectedDarkColor;
    int32_t m_rowHeight = 0;
    int32_t m_keyAreaHeight = 0;
    std::string m_moreText;
    RJRect m_moreTextRect;
    int32_t m_nameOffset = 0;
    YXKeptTextLayout m_moreTextResult;
    /// The diagram settings the rows' texts and sizes follow (notation, row font, comments, not null), as
    /// the last layout found them; none before the first.
    std::optional<std::tuple<YXDiagramNotation, std::string, int32_t, bool, bool>> m_rowLayoutSettings;

private:
    std::shared_ptr<const YXDiagramTableFieldCallbacks> m_rowCallbacks;
    // The more line's hover: highlights it and drops its kept text; false when it is in no table.
    static bool highlightMoreColumns(RJObject* more, bool on);
    // Comment, the two modelling flags, role and component, in the host's order.
    void readModelData(IYXDataProvider* provider, bool withComment);
    // The new more-columns row (highlights under the pointer), child of the table.
    void createMoreColumnsObject();
    // The pending steps of a field creation, made on first use.
    PendingFieldSteps& obtainPendingFieldSteps();
    // The callbacks record every row of this table shares, made with the first row.
    const std::shared_ptr<const YXDiagramTableFieldCallbacks>& obtainRowCallbacks();
    // Frees the rows and the more-columns row after every pointer to them is forgotten.
    void disposeRows();
    void clearDragState();
protected:
    // ---- Input hooks ----

    /// Every input hook runs the framework's hook, then keeps the event while the table is selected
    /// outside an ER view.
    InputHookAnswer obtainInputHookAnswer(RJEventResponderType slot) const override;
    bool keepsEvents(const RJEvent& event) override;

    // ---- Layout, painting and editing helpers ----

    // Inset by 1 unless the notation is Classic.
    RJRect insetUnlessClassic(RJRect rect);
    // The rows the diagram shows: every row, or only depth 0 while subfields are hidden.
    bool isShownByDiagram(const YXDiagramTableField* field) const;
    // Grows the box to `rect` as one undo step named `actionName` (nothing when it is the box's rectangle);
    // `relayout` places the rows at once.
    void growToRect(const RJRect& rect, const std::string& actionName, bool relayout);
    // Creates a field through one of the host's callbacks and edits it.
    void startNewField(const std::function<void*(UndoClosure&, UndoClosure&)>& create);
    // Runs the pending expansion undo, then the pending creation undo.
    static void rollBack(const UndoClosure& expandUndo, const UndoClosure& createUndo);
    void paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect);
    void paintTitleBar(RJPainter* painter, bool printing, const RJRect& rect);
    void _paintIcon(RJPainter* painter, const RJDoubleRect& rect);
    // What the full display fills the rows' area with.
    RJColor columnsBackground(bool printing);
    void paintColumns(RJPainter* painter, bool printing, const RJRect& rect);
    // Where the rows stand on a plain fill: `area` (see plainRowsArea) filled with `fill`, under the clip of
    // the outline of `outline` that `painter` (when given) set up.
    struct PlainRows
    {
        RJRect area;
        RJColor fill;
        RJPainter* painter = nullptr;
        RJRect outline;
    };
    // The rows and the more-columns line; the rows wholly on `plain` need not fill their background again,
    // nor, with its painter, the rounded clip.
    void paintColumnsObjects(RJPaintConfig* config, RJRect dirtyRect, const PlainRows* plain = nullptr);
    // True for the outlines with rounded corners.
    bool hasRoundedOutline();
    // The outline's path of the notation round `rect`.
    void addOutlinePath(RJPainter* painter, const RJRect& rect);
    // The part of `filled`, inside the clip of `outline`, where a second fill of the same colour changes
    // no pixel: between the corners, when the painter is on whole pixels. Empty otherwise.
    RJRect plainRowsArea(RJPainter* painter, const RJRect& filled, const RJRect& outline);
    void paintMoreColumns(RJPainter* painter, const RJRect& rect);
    void paintPrimaryKeyBorder(RJPainter* painter, bool printing, const RJRect& rect);
    void paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect);
    void paintDropMarker(RJPainter* painter);

    /// The field handle of the row being edited: the row is found again by it, so that a host refresh
    /// while the editor is open never applies the text to another field.
    void* m_editingFieldHandle = nullptr;
};


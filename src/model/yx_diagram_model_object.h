#pragma once

// The base of the model boxes (tables, views, functions): a diagram object bound to an object of the
// host's model, with its display mode and model assistant.

#include <libyx/yx_export.h>

#include <functional>
#include <memory>
#include <set>
#include <string>


#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_kept_text_layout.h>
#include <libyx/foundation/yx_shared_callback.h>
#include <libyx/model/yx_model_object.h>

class IYXDataProvider;
class RJTimer;
class YXUnknownObject;

/// How a model box is shown: chosen by the box's size (Auto), always in full (Standard) or always as a
/// small picture with its title below (Compact). Names "Auto, Standard, Compact".
enum class YXModelObjectDisplayMode : int32_t
{
    Auto = 0,
    Standard = 1,
    Compact = 2,
};

template <> struct YXEnumNames<YXModelObjectDisplayMode>
{
    static constexpr const char* list = "Auto, Standard, Compact";
};

/// The base of the table, view and function boxes: a diagram object bound to a host model object through
/// the `YXModelObject` part, whose name and schema come from the host and never from the box itself.
///
/// It settles what the three kinds share: the display mode and the compact form (only in a diagram of
/// the Default notation: a small picture with the title centred 4 units below it), the title's in-place
/// edit, the question-mark marker of a model object that did not resolve after a load (the box then
/// stays unbound, refuses renaming and designing, and reports compatibility state 3), the request to
/// grow with its 800 ms flash of the objects that block it, the host's model notifications, the
/// display-mode property (one undo step restores mode and rectangle), its member-wise JSON
/// ("m_displayMode" by name) and copying a box as the host's text. The kinds draw the box itself.
///
/// Coordinates: `m_nameRect`, `m_compactRect` and the marker's rectangle are in the box's own space; the
/// title may overhang the box on both sides and lies below it.
///
/// Member-wise JSON writes the children (rows, marker) with the box but does not read them back: they are
/// derived from the host's model and from the binding, and a snapshot's copies must never replace the
/// children that the box's own lists point to.
class YX_EXPORT YXDiagramModelObject : public YXDiagramObject, public YXModelObject
{
public:
    /// Builds an unbound box of the kind (Table, View or Function) in Auto mode.
    explicit YXDiagramModelObject(YXDiagramObjectType type);
    /// Resets the kept title layout; the expand timer goes with the box.
    ~YXDiagramModelObject() override;

    using YXModelObject::obtainModelObjectName;

    // ---- Own operations, in slot order ----

    /// The title rectangle for a text: measured on one line in the compact title property, centred on
    /// the content rectangle (it may overhang both sides), 4 units below it. Resets the kept title layout.
    virtual RJRect layoutNameRect(std::string name);
    /// Invalidates, stores the name, marks the layout for verification, invalidates.
    void updateModelObjectName(std::string name) override;
    /// The object's name.
    std::string obtainModelObjectName() override;
    /// The object's text property with the diagram's model-object font and size, white in the dark theme
    /// and black otherwise.
    virtual RJTextProperty getCompactModeTitleTextProperty();
    /// Simple for a simple entity, else the diagram's notation (Default without a diagram).
    virtual YXDiagramNotation getNotation();
    /// Whether the box may grow now (asked before a click on a "more" row makes it grow): false without
    /// the left button; true when a resize is allowed; otherwise the blocking objects show their lock
    /// highlight for 800 ms and the answer is false.
    virtual bool requestExpand(RJEvent event);
    /// True while the box shows the marker of a model object that did not resolve.
    virtual bool withUnknownModelObject();
    /// Places the marker (own coordinates) when there is one.
    virtual void layoutUnknownObject(RJRect rect);
    /// Draws the compact title (the kinds add their compact picture).
    virtual void paintCompact(RJPaintConfig* config, RJRect dirtyRect);
    /// Draws the box in full; nothing here (the kinds draw it).
    virtual void paintDefault(RJPaintConfig* config, RJRect dirtyRect);
    /// Stores the schema, then lays the title out again.
    void setSchemaName(std::string schema) override;
    /// The area beside which the model assistant panel is placed: the compact picture in compact form,
    /// else the bounding rectangle.
    virtual RJRect obtainModelAssistantDisplayArea();
    /// The host's identifier when bound (empty without the callback), else the stored reference.
    virtual std::string modelObjectObtainUUID();
    /// Re-reads the schema name and asks for a new layout.
    virtual void modelObjectSchemaChanged(IYXDataProvider* provider);
    /// Nothing here (the table re-reads its dimensional and Data Vault state).
    virtual void modelObjectModelingMethodChanged(IYXDataProvider* provider);
    /// Reads the new name from the provider and shows it.
    void modelObjectRenamed(IYXDataProvider* provider) override;
    /// Re-reads the name and the schema name that the box shows, changing only what differs (a box
    /// bound to a replacing model object shows that object's names).
    void rereadNameAndSchema(IYXDataProvider* provider);

    // ---- Overrides of the bases ----

    /// The base members, then "m_displayMode" as "Auto", "Standard" or "Compact", and "m_refUUID", the
    /// model reference (`modelObjectObtainUUID`).
    bool customSerialize() override;
    /// True only when the base read succeeded and "m_displayMode" names one of the three modes; a
    /// missing or unknown name leaves the mode as it was. "m_refUUID", when present, becomes the stored
    /// reference (its absence does not fail the read).
    bool customDeserialize() override;
    /// Children are written, never read back (see the class comment).
    bool shouldSerializeChildren() const override { return !isDeserializing(); }
    /// Compact decision (the diagram's notation Default, and Compact mode or Auto below 100 in either
    /// direction), title rectangle, marker rectangle.
    void customLayout() override;
    /// The base area joined with the compact title and the marker.
    RJRect customDirtyRect() override;
    /// Writes the name; a bound box lays its title out again.
    void setName(const std::string& name) override;
    /// The base change; a bound box waiting for layout lays its title out again.
    void setRect(const RJRect& rect) override;
    /// The base test, or (visible box) the compact title or the marker.
    bool inRect(const RJRect& rect) override;
    bool ptInRect(const RJPoint& point) override;
    /// The base set, plus ObjectRect for the display mode and ObjectFontColor for the colour (which sets
    /// the title text colour).
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// Int for the display mode.
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    /// ObjectName asks the host to rename (the box does not rename itself).
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    /// The display mode: a value outside Auto..Compact is ignored; otherwise the rectangle is corrected to
    /// the new minimum size and the box laid out again.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    /// True over the marker.
    bool shouldTriggerShowHint(RJEvent event) override;
    /// With a marker: one row "This model object is not supported in current version.".
    bool customShowHintInfo(RJHintInfo& info) override;
    /// Nothing: a box's name changes only through the host.
    void nameChanged() override;
    /// A click on the compact title (box not locked) opens its in-place edit.
    void onClick(RJEvent event) override;
    /// Asks the host to design the model object.
    void onDoubleClick(RJEvent event) override;
    /// The base set; Rename when renamable; without a marker DeleteFromDiagramAndModel, and
    /// DesignModelObject unless the model object is a simple entity.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// 3 (Unknown) without a valid model object or without the callback, else the host's state.
    BH::JsonForwardCompatible::State obtainContainedObjectCompatibleState() override;
    /// The name, with the schema when the diagram shows database names and the schema applies.
    std::string obtainDisplayName() override;
    /// 32 x 32 in the Default notation unless the mode is Standard, else 100 x 100.
    RJSize obtainMinimumSize() override;
    /// 200 x 200.
    RJSize obtainDefaultSize() override;
    /// The kind's fit size in compact form, else the fit size with each side held to 200..480.
    RJSize obtainAutoSize() override;
    /// paintCompact in compact form, else paintDefault; then the marker.
    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The content rectangle filled in the navigator colour.
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    /// True: a box is copied as the host's text, never as a picture.
    bool forceCopyAsText() override;
    /// The host's copy text; empty without the callback.
    std::string obtainCopyText() override;
    /// The bounding rectangle, joined with the compact title.
    RJRect obtainCopyImageRect() override;
    /// After a load or paste: resolves the stored reference. Not resolved: a pasted box is dropped
    /// (false), a loaded one keeps its reference and shows the marker (true). Resolved (or no load
    /// callback): the conversion answer, when there is one, goes into the record's replacement.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// Standard mode, then the base reading.
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;
    /// Adds the box itself unless it shows the marker.
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// In compact form: the in-place edit of the title (with the schema prefix when the host edits with
    /// the schema).
    void initEdit(RJControl* control) override;
    void inplaceEditRename(RJControl* control) override;
    /// The name editor's end: a cancel or a blank text changes nothing; otherwise the host renames with the
    /// text as typed (the schema prefix, when present, names the schema).
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;
    /// In compact form: the editor rectangle for the text being typed.
    void inplaceEditObtainRect(std::string text, RJRect& rect) override;
    /// True while the box shows no marker.
    bool isRenamable() override;
    bool isModelObjectValid() override;
    /// The input hooks, as the kind answers each (`obtainInputHookAnswer`): never true; `forward` becomes
    /// `keepsEvents` in the hooks the kind answers.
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

    // ---- State ----

    YXModelObjectDisplayMode getDisplayMode() const { return m_displayMode; }
    /// The host's comment on the model object, as the kind last read it.
    const std::string& getComment() const { return m_comment; }
    /// The height of the title bar, as the kind's last layout found it.
    int getTitleBarHeight() const { return m_titleBarHeight; }
    bool isCompact() const { return m_isCompact; }
    double getCompactScale() const { return m_compactScale; }
    const RJRect& getCompactRect() const { return m_compactRect; }
    const RJRect& getNameRect() const { return m_nameRect; }
    /// The marker child; null while the model object is known.
    YXUnknownObject* getUnknownObject() const;
    /// Whether the expand flash is running.
    bool isExpandFlashRunning() const;

    YXModelObjectDisplayMode m_displayMode = YXModelObjectDisplayMode::Auto;
    /// Installed by the diagram: the text copied for the box.
    YXSharedCallback<YXDiagramModelObject, std::string()> m_obtainModelObjectCopyTextCallback;
    /// Installed by the diagram: a replacement box of the kind the host now reports, or null when the
    /// kind still fits (asked at load completion).
    YXSharedCallback<YXDiagramModelObject, YXDiagramModelObject*()> m_convertModelObjectCallback;
    /// Installed by the diagram: whether the press under way began a resize on a selection handle (its
    /// release is then no click on the box's "more" line beneath the handle).
    YXSharedCallback<YXDiagramModelObject, bool()> m_isPressTakenByResizeCallback;

protected:
    /// How a kind answers one input hook.
    enum class InputHookAnswer
    {
        /// Not answered: the inherited hook runs.
        Inherited,
        /// `forward` becomes `keepsEvents`; the framework's hook does not run.
        KeepsEvents,
        /// The framework's hook runs, then `forward` becomes `keepsEvents`.
        FrameworkThenKeepsEvents,
    };
    /// The kind's answer to the hook of `slot`: Inherited here.
    virtual InputHookAnswer obtainInputHookAnswer(RJEventResponderType slot) const;
    /// Whether the box keeps an event whose hook it answers: while it is selected here.
    virtual bool keepsEvents(const RJEvent& event);

    /// A kind's click on its title: nothing on a locked box or one that shows the marker; in compact form
    /// the compact title's click; otherwise a click within `titleArea` (asked only then) opens the name
    /// editor after the event.
    void clickToEditTitle(RJEvent event, const std::function<RJRect()>& titleArea);
    /// The text the name editor starts with: the name, after the schema and a dot when the host edits
    /// with the schema; `prefixLength` is the length of that prefix (0 without).
    std::string obtainTitleEditText(int32_t& prefixLength);

    /// Shows the marker: a question-mark child kept for the rest of the box's life.
    void addUnknownObject();
    /// Adds the hidden "more" row of a box that shows only some of its rows (the view's columns, the
    /// function's parameters), a child the box owns: it highlights under the pointer, and a release on it
    /// that `requestExpand` accepts, and `mayExpand` as well when given, posts `expand` (with the row)
    /// to run after the event while the box still exists. The release goes on to the box.
    RJObject* addMoreRowsChild(std::function<bool()> mayExpand, std::function<void(RJObject* row)> expand);
    /// The hint of a kind that shows its comment: a "Comment:" row while there is a comment, else the
    /// model box's hint.
    bool shouldTriggerCommentHint(RJEvent event);
    bool showCommentHint(RJHintInfo& info);
    /// The assistant area of a box kind with a title bar of the given height: the base area, moved below
    /// the title bar unless compact or in the Simple notation.
    RJRect obtainAssistantAreaBelowTitle(int titleBarHeight);
    /// Moves the box to `rect` (diagram coordinates) with its connections and tells the host of the
    /// change; with `relayout` the rows are laid out at once (an editor opens on one right after).
    void applyGlobalRect(const RJRect& rect, bool relayout = false);
    /// Applies `grown` (diagram coordinates) as one undo step named `actionName` (localized), whose undo
    /// and redo apply the old and the new rectangle the same way; the lines attached to the box follow
    /// it, and undo and redo give them back the state they had. Nothing when the box has that rectangle.
    void growAsOneStep(const RJRect& grown, const std::string& actionName, bool relayout = false);

    bool m_isCompact = false;
    /// Scale and rectangle of the compact picture, computed by the kinds' layouts in compact form.
    double m_compactScale = 1.0;
    RJRect m_compactRect;
    RJRect m_nameRect;
    /// Where the title sits: 1, below the box.
    int m_namePosition = 1;
    YXKeptTextLayout m_nameDrawTextResult;
    std::unique_ptr<RJTimer> m_expandTimer;
    /// The title block the kinds read and lay out: the host's comment, the title bar's height, the
    /// heights of the name and comment lines and their kept layouts.
    std::string m_comment;
    int m_titleBarHeight = 0;
    int m_nameTextHeight = 0;
    int m_commentTextHeight = 0;
    YXKeptTextLayout m_nameTextResult;
    YXKeptTextLayout m_commentTextResult;

private:
    // The editor rectangle: the title's row, `width` capped at twice the content width, centred as the
    // title is.
    RJRect centredTitleRect(double width);

    YXUnknownObject* m_unknownObject = nullptr;
    // Turns null when the marker is destroyed with the tree.
    std::shared_ptr<RJObject*> m_unknownObjectToken;
};

#pragma once

// A field row of a table box: one field of the host's table as the box shows it, with its name, type,
// keys and comment, edited in place and moved or removed through the table.

#include <libyx/yx_export.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_object.h>
#include <rj/rj_text_draw_result.h>

#include <libyx/foundation/yx_theme_object.h>

class IYXDataProvider;
class RJControl;
class RJPainter;
class RJTimer;
class YXDiagramTableField;
struct YXShowInplaceEditInfo;

/// What a row asks of its table. The table makes one record and shares it with all its rows (each
/// callback gets the row it is called for): ten rows would otherwise carry sixty closures.
struct YXDiagramTableFieldCallbacks
{
    std::function<bool(YXDiagramTableField*)> m_canClickCallback;
    std::function<bool(YXDiagramTableField*)> m_canDragCallback;
    std::function<void(YXDiagramTableField*, RJPoint, RJControl*)> m_draggingCallback;
    std::function<void(YXDiagramTableField*, RJControl*)> m_dropCallback;
    std::function<void(YXDiagramTableField*, RJControl*)> m_dragCancelledCallback;
    std::function<void(YXDiagramTableField*, YXShowInplaceEditInfo&, RJControl*, const RJRect&)>
        m_showInplaceEditCallback;
};

/// One field as the host reports it (filled by `YXDiagramTableField::refreshInfo`, read by the table
/// too).
struct YXDiagramTableFieldInfo
{
    std::string name;
    /// The name relations match a nested field by; not shown.
    std::string linkName;
    std::string typeText;
    std::string comment;
    bool isNullable = false;
    bool isArray = false;
    /// Place in the primary key from 0; -1 outside it.
    int primaryKeyPosition = -1;
    /// Numbers (from 0) of the alternate keys the field belongs to, in the host's order.
    std::vector<int> alternateKeys;
    bool isForeignKey = false;
    /// The field belongs to a collection (not-null reads " REQUIRED").
    bool isCollection = false;
    bool isStructured = false;
    /// The structured field this one belongs to; null at the top level. Not owned.
    void* container = nullptr;
    /// That container's row index; -1 at the top level.
    int containerIndex = -1;
    /// Nesting level, 0 at the top level.
    int depth = 0;

    bool isPrimaryKey() const { return primaryKeyPosition >= 0; }
};

/// One field row inside a table box: a plain framework child of the table (no undo, properties or
/// selection of its own) that shows the host's field in the diagram's notation (name with its key
/// prefix, decorated type, comment, key or index pictogram), highlights under the pointer and turns
/// input into the table's field actions: a click opens the field's in-place edit 200 ms later (a double
/// click in between cancels it), a drag with the Shift modifier moves the field, Escape cancels the drag.
///
/// The table creates the rows, gives them the diagram's settings record, installs its callbacks record
/// and performs the actions; every missing callback (or record) is skipped. Geometry is in the row's own space;
/// the row's framework name is the displayed name, key prefix included.
///
/// Rows whose table disables field highlighting are not highlightable: they show the Default notation's
/// texts, never highlight and never open their editor.
class YX_EXPORT YXDiagramTableField : public RJObject, public YXThemeObject
{
public:
    /// An empty row: empty field record, no settings, the seven responders of the rows' class table (the
    /// click timer is made on the first click).
    YXDiagramTableField();
    ~YXDiagramTableField() override;

    // ---- Own operations, in slot order ----

    /// Background, Text and FieldHighlight of the light and the dark theme.
    void addDefaultColors(YXTheme theme) override;
    /// Background, name colour and highlight colour follow the theme.
    void afterApplyTheme() override;
    virtual bool customMouseEnterResponder(RJEvent event);
    virtual bool customMouseLeaveResponder(RJEvent event);
    /// Left button: arms a drag (with Shift, when the row may be dragged) and a pending click (when the
    /// row may be clicked); false while a drag is armed.
    virtual bool customMouseDownResponder(RJEvent event);
    /// Drives an armed drag (not with the right button); false while dragging.
    virtual bool customMouseDraggingResponder(RJEvent event);
    /// Ends the drag (dropped) or starts the 200 ms click timer; false when a drag was armed.
    virtual bool customMouseUpResponder(RJEvent event);
    /// Drops a click still waiting for its timer.
    virtual bool customMouseDoubleClickResponder(RJEvent event);
    /// Escape during a drag cancels it; every key is refused during a drag.
    virtual bool customKeyDownResponder(RJEvent event);
    /// 200 ms after a click: a highlightable row opens its edit (posted).
    virtual void onClick(RJEvent event);
    /// Reads the field record from the host in the record's order; lays nothing out.
    virtual void refreshInfo(IYXDataProvider* provider, void* field);
    /// Where the name text starts, from the content's left edge (key prefix included).
    virtual int obtainNameLeftPadding();
    /// The width that shows name, description and comment (comment counted up to 400) with the left
    /// padding on both sides; the present height.
    virtual RJSize obtainFitSize();
    /// Hands the in-place edit of the bare field name to the show-edit callback.
    virtual void edit(RJControl* control);

    // ---- Framework overrides ----

    /// "YXDiagramTableField".
    std::string customSerializeTypeID() override;
    /// The texts in the row's notation, then the icon, name, description and comment rectangles.
    void customLayout() override;
    /// False for plain mouse moves, as for every diagram object.
    bool shouldForwardEventToNeighbors(RJEvent event) override;
    bool shouldTriggerMouseDragEnter(RJEvent event) override;
    bool shouldTriggerMouseDragLeave(RJEvent event) override;
    /// Background (hover highlight on the canvas), pictogram, texts and the UML key underline.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    // ---- Text properties and queries ----

    /// The diagram's model font two points smaller, plain; the name colour (the light theme's text
    /// colour when printing).
    RJTextProperty obtainNameTextProperty(bool printing);
    /// The same font in (153, 153, 153).
    RJTextProperty obtainDescriptionTextProperty();
    RJTextProperty obtainCommentTextProperty();
    /// True in the notations that show pictograms (Default and Classic).
    bool isSupportImage();
    /// The notation the texts follow: the diagram's, or Default for a row that is not highlightable.
    YXDiagramNotation obtainTextNotation();

    const YXDiagramTableFieldInfo& getFieldInfo() const { return *m_fieldInfo; }
    void* getModelField() const { return m_modelField; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getComment() const { return m_comment; }
    bool isNameUnderlined() const { return m_isNameUnderlined; }
    int getNamePrefixWidth() const { return m_namePrefixWidth; }
    const RJRect& getIconRect() const { return m_iconRect; }
    const RJRect& getNameRect() const { return m_nameRect; }
    const RJRect& getDescriptionRect() const { return m_descriptionRect; }
    const RJRect& getCommentRect() const { return m_commentRect; }
    RJColor getTextColor() const { return m_textColor; }
    RJColor getFieldHighlightColor() const { return m_highlightColor; }
    bool isDragArmed() const { return m_isDragArmed; }
    bool isDragging() const { return m_isDragging; }
    bool isDragCancelled() const { return m_isDragCancelled; }
    bool isClickPending() const { return m_isClickPending; }
    bool isClickTimerRunning() const;

    /// The owning diagram's settings record (set by the table; null leaves the Default look). Not owned.
    YXDiagramSetting* m_diagramSettings = nullptr;
    /// Set by the table for one paint while the row stands wholly on a plain fill of this opaque colour: a
    /// background of that colour is then already there and is not filled again (in vector output each fill
    /// under the box's rounded clip is a clip group of its own).
    std::optional<RJColor> m_paintedOnColor;

    /// Installed by the table (shared by its rows); null answers nothing.
    std::shared_ptr<const YXDiagramTableFieldCallbacks> m_callbacks;
    /// Set by the table while the row's in-place edit is shown.
    bool m_isEditing = false;

private:
    void registerResponders();
    // The key prefix of the name in the text notation: "* " or two spaces in CrowsFoot, else none.
    std::string obtainNamePrefix();
    std::string obtainDescriptionText(YXDiagramNotation notation);
    void paintKeyIcon(RJPainter* painter, const RJRect& rect);
    void paintIndexIcon(RJPainter* painter, const RJRect& rect);

    // The flags first, beside the public one: rows are made by the thousand.
    bool m_isNameUnderlined = false;
    bool m_isDragArmed = false;
    bool m_isDragging = false;
    bool m_isDragCancelled = false;
    bool m_isClickPending = false;
    void* m_modelField = nullptr;
    std::unique_ptr<YXDiagramTableFieldInfo> m_fieldInfo;
    RJColor m_textColor;
    std::string m_description;
    std::string m_comment;
    RJColor m_highlightColor;
    int m_namePrefixWidth = 0;
    RJRect m_iconRect;
    RJRect m_nameRect;
    RJRect m_descriptionRect;
    RJRect m_commentRect;
    // What drawing the three texts left, made on the first paint: rows loaded and not yet shown (most
    // rows of a large diagram) carry none.
    struct PaintedTexts
    {
        RJDrawTextResult name;
        RJDrawTextResult description;
        RJDrawTextResult comment;
    };
    std::unique_ptr<PaintedTexts> m_paintedTexts;
    std::unique_ptr<RJTimer> m_clickTimer;
};

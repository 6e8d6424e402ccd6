#pragma once

// A view box: the model box that shows one view of the host's model and the view relations that start
// or end at it.

#include <libyx/yx_export.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <rj/rj_text_draw_result.h>

#include <libyx/model/yx_diagram_view_related_object.h>

class RJPainter;

/// A view box: the host's view with its comment and its columns (a name and a second text each), and the
/// view relations that start or end at it.
///
/// Everything shown comes from the host (`modelObjectInit`, `modelObjectReplaced`); a rename goes back
/// through the host. The layout places as many columns as fit, the last column always, and sums up the
/// rest in a "more" row ("<n> more columns...") that grows the box to show them all as one undo step
/// "Expand All Fields". The outline is dashed except in IDEF1X.
///
/// The view relation sets are filled by the view relations themselves; removing the box removes them with
/// it and undoing the removal restores both sets.
class YX_EXPORT YXDiagramView : public YXDiagramViewRelatedObject
{
public:
    /// Colour (100, 181, 246), white background, centred title, the hidden "more" row.
    YXDiagramView();
    ~YXDiagramView() override;

    // ---- Binding ----

    /// The model part, then comment, columns and the column marker flag.
    void modelObjectInit(IYXDataProvider* provider) override;
    /// Name and schema where they differ, comment, columns and flag again; the layout is marked for
    /// verification.
    void modelObjectReplaced(IYXDataProvider* provider) override;

    // ---- Names ----

    /// "YXDiagramView".
    std::string customSerializeTypeID() override;
    /// "View" (localised).
    std::string getModelObjectTypeName() override;
    /// "Design View" (localised).
    std::string getDesignModelObjectActionStr() override;
    std::string obtainDisplayTypeName() override;

    // ---- Colour, properties, actions, hint ----

    /// The colour; the title text is (51, 51, 51) on a light colour in the light theme, white on a dark
    /// one, and the other way round in the dark theme.
    void setColor(const RJColor& color) override;
    /// The colour stays the view's own; the background follows the theme.
    void afterApplyTheme() override;
    /// ObjectColor: (100, 181, 246).
    void setPropertyValueDefaultInternal(YXProperty property) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// The model box's set with colour and select-all-views, and related objects without the marker.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// With a comment: one row "Comment:"; else the model box's hint.
    bool shouldTriggerShowHint(RJEvent event) override;
    bool customShowHintInfo(RJHintInfo& info) override;

    // ---- Renaming in place ----

    /// A click on the title (not locked, no marker) opens the name editor after the event.
    void onClick(RJEvent event) override;
    void initEdit(RJControl* control) override;
    void inplaceEditNavigatePrevious() override;
    void inplaceEditNavigateNext() override;

    // ---- Relations and removal ----

    /// An attached view relation that is not being drawn cannot be pulled off.
    bool connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point) override;
    /// The base reading, then "schemaName" and "viewName" relink the box; false without the relink.
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    // ---- Layout and sizes ----

    void customLayout() override;
    /// 64 x 64 compact; the name and title in Simple; else the widest column row and one row per column
    /// plus one (two in IDEF1X); at least 100 x 100.
    RJSize obtainFitSize() override;
    /// Below the title outside compact display and the Simple notation.
    RJRect obtainModelAssistantDisplayArea() override;
    /// Grows the box by the hidden columns, as one undo step "Expand All Fields".
    void expandAllFields();

    // ---- Painting ----

    void paintDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintCompact(RJPaintConfig* config, RJRect dirtyRect) override;
    virtual RJColor getPaintColor(bool printing);
    virtual RJColor getPaintBorderColor(bool printing);
    /// (2 when bold) + 1 in Classic, 4 in IDEF1X, 2 otherwise.
    double getBorderWidth();
    bool getShowDatabaseObjectComment() const;
    RJTextProperty getTitleTextProperty(bool printing);
    RJTextProperty getCommentTextProperty(bool printing);
    RJTextProperty getNameTextProperty(bool printing);
    RJTextProperty getFieldTextProperty();

    // ---- State ----

    const std::vector<std::pair<std::string, std::string>>& getColumns() const { return m_columns; }
    const std::vector<std::pair<RJRect, RJRect>>& getColumnRects() const { return m_columnRects; }
    bool hasColumnMarkers() const { return m_hasColumnMarkers; }
    RJObject* getMoreColumnsRow() const { return m_moreColumnsRow; }
    const std::string& getMoreColumnsText() const { return m_moreColumnsText; }
    const RJRect& getMoreColumnsRect() const { return m_moreColumnsRect; }
    int getRowHeight() const { return m_rowHeight; }

protected:
    /// Every input hook keeps the event while the view is selected; the framework's hooks do not run.
    InputHookAnswer obtainInputHookAnswer(RJEventResponderType slot) const override;

private:
    void readModelData(IYXDataProvider* provider);
    void updateTextPropertyColor();
    void setMoreColumnsCallback();
    void paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect);
    void paintTitleBar(RJPainter* painter, bool printing, RJRect rect);
    void paintColumns(RJPainter* painter, bool printing, const RJRect& rect);
    void paintFields(RJPainter* painter, bool printing, const RJRect& rect);
    void paintMoreColumns(RJPainter* painter, const RJRect& rect);
    void paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect);

    std::vector<std::pair<std::string, std::string>> m_columns;
    std::vector<std::pair<RJRect, RJRect>> m_columnRects;
    bool m_hasColumnMarkers = false;
    RJObject* m_moreColumnsRow = nullptr;
    std::vector<std::vector<RJColor>> m_compactGradient;
    int m_rowHeight = 0;
    std::string m_moreColumnsText;
    RJRect m_moreColumnsRect;
    int32_t m_nameOffset = 0;
    RJDrawTextResult m_moreColumnsTextResult;
    /// One pair per laid-out column (name, second text), held by value and rebuilt by every layout.
    std::vector<std::pair<RJDrawTextResult, RJDrawTextResult>> m_columnTextResults;
};

/*
 * Draws the diagram box of a database view and lets its title be edited in place. The data
 * provider fills the comment and the column pairs, customLayout turns them into rectangles and
 * heights, and the paint methods draw from those cached results, so a layout pass has to come
 * between a data change and the next paint. The notation chosen for the diagram decides indents,
 * borders and whether columns appear at all, while compact mode replaces the whole box with a
 * small picture of glasses. When the box is too short for its columns, a clickable row counts the
 * hidden ones and expandAllFields grows the box to fit them.
 */
#include <libyx/model/yx_diagram_view.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include <bh/bh_json.h>
#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_model_box_support.h>
#include <libyx/model/yx_model_support.h>
#include <libyx/shapes/yx_diagram_shape_figure.h>

namespace
{
using Action = YXDiagramObjectAction;
using Notation = YXDiagramNotation;

const RJColor kDefaultViewColor(100, 181, 246, 1.0);
const RJColor kSecondTextColor(153, 153, 153, 1.0);
const RJColor kClassicBorder(179, 179, 179, 1.0);
const RJColor kGlassesBridge(55, 131, 192, 1.0);
const RJColor kGlassesLens(80, 170, 235, 1.0);
// A brightness of 128 or more counts as light; the print path in getTitleTextProperty tests for
// more than 127 and so splits at the same point.
constexpr int kBrightnessLimit = 128;
constexpr int kTitlePadding = 12;
constexpr int kMinimumRowTextHeight = 12;
constexpr int kRowPadding = 4;
constexpr int kSecondTextRightGap = 6;
constexpr int kCompactSide = 64;
// Seven units drawn, three left out. The phase of 10 is one full period, so a dash begins right at
// the start of the outline.
const std::vector<double> kDashes = {7.0, 3.0};
constexpr double kDashPhase = 10.0;
constexpr double kTitleFillAlpha = 0.4;

// Decides the shape of the outline, which also becomes the clip for the content painted after it.
// Simple is left out and gets square corners.
bool isRoundedNotation(Notation notation)
{
    return notation == Notation::Default || notation == Notation::IDEF1X || notation == Notation::Classic;
}

} // namespace

YXDiagramView::YXDiagramView() : YXDiagramViewRelatedObject(YXDiagramObjectType::View)
{
    m_textProperty.horizontalAlignment = RJTextAlignCenter;
    m_textProperty.verticalAlignment = RJTextAlignMiddle;
    setColor(kDefaultViewColor);
    setBackgroundColor(kYXBoxWhite);
    m_compactGradient = {
        {RJColor(227, 242, 253, 1.0), RJColor(205, 232, 255, 1.0), RJColor(171, 217, 255, 1.0)},
        {RJColor(205, 232, 255, 1.0), RJColor(171, 217, 255, 1.0), RJColor(150, 208, 255, 1.0)},
        {RJColor(171, 217, 255, 1.0), RJColor(150, 208, 255, 1.0), RJColor(127, 198, 255, 1.0)},
    };
    // The row has to exist before the first layout, because customLayout and expandAllFields use
    // m_moreColumnsRow without a null check.
    setMoreColumnsCallback();
}

YXDiagramView::~YXDiagramView()
{
    m_nameTextResult.reset();
    m_commentTextResult.reset();
    m_moreColumnsTextResult.reset();
}

void YXDiagramView::setMoreColumnsCallback()
{
    m_moreColumnsRow = addMoreRowsChild(nullptr, [this](RJObject*) { expandAllFields(); });
}

// ---- Binding --------------------------------------------------------------------------------------------

void YXDiagramView::readModelData(IYXDataProvider* provider)
{
    // Each entry in m_columns is a name with a second text. m_hasColumnMarkers tells customLayout
    // and paintFields whether that second text is a marker aligned to the right edge or text that
    // follows the name. The provider is not checked here; both callers return early on null.
    m_comment = provider->obtainViewComment(m_modelObject);
    m_columns = provider->obtainViewColumns(m_modelObject);
    m_hasColumnMarkers = provider->hasViewColumnMarkers(m_modelObject);
}

void YXDiagramView::modelObjectInit(IYXDataProvider* provider)
{
    if (!provider)
        return;
    YXModelObject::modelObjectInit(provider);
    readModelData(provider);
}

// The cached rectangles still belong to the old columns. paintFields uses their count to index
// m_columns, so a shorter new list would be read past its end without a fresh layout; hence the
// layout request before the repaint. A null provider leaves the old data in place.
void YXDiagramView::modelObjectReplaced(IYXDataProvider* provider)
{
    if (!provider)
        return;
    rereadNameAndSchema(provider);
    readModelData(provider);
    setRequireToVerifyLayout(true);
    invalidate();
}

// ---- Names ----------------------------------------------------------------------------------------------

std::string YXDiagramView::customSerializeTypeID()
{
    // Kept out of localization, unlike the names below, since the ID would otherwise change with
    // the user's language.
    return "YXDiagramView";
}

std::string YXDiagramView::getModelObjectTypeName()
{
    return rjLocalizeString("View");
}

std::string YXDiagramView::getDesignModelObjectActionStr()
{
    return rjLocalizeString("Design View");
}

std::string YXDiagramView::obtainDisplayTypeName()
{
    return getModelObjectTypeName();
}

// ---- Colour, properties, actions, hint ------------------------------------------------------------------

void YXDiagramView::setColor(const RJColor& color)
{
    // The base call comes first because updateTextPropertyColor reads the new colour back through
    // getColor. The cached title and comment texts are dropped since their text colour may have
    // changed as well.
    RJObject::setColor(color);
    updateTextPropertyColor();
    m_nameTextResult.reset();
    m_commentTextResult.reset();
}

// Box brightness and theme decide together, and the dark theme reverses the choice. With
// brightness 200 the light theme gives dark text and the dark theme white.
void YXDiagramView::updateTextPropertyColor()
{
    const bool light = yxObtainColorBrightness(getColor()) >= kBrightnessLimit;
    const bool dark = getCurrentTheme() == YXTheme::Dark;
    m_textProperty.textColor = light != dark ? kYXBoxDarkText : kYXBoxWhite;
}

void YXDiagramView::afterApplyTheme()
{
    YXDiagramObject::afterApplyTheme();
    markUsingThemeColor(YXProperty::ObjectColor, false);
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    // The text colour depends on the theme as well as on the box colour, so it is worked out again
    // after a theme change.
    updateTextPropertyColor();
}

void YXDiagramView::setPropertyValueDefaultInternal(YXProperty property)
{
    if (property == YXProperty::ObjectColor)
    {
        // Going through setColor rather than storing the colour directly keeps the text colour and
        // the cached texts in step with the box.
        setColor(kDefaultViewColor);
        invalidate();
        return;
    }
    YXDiagramModelObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramView::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ObjectColor, YXProperty::ObjectBold, YXProperty::ModelObjectDisplayMode});
}

void YXDiagramView::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramModelObject::obtainSupportedActions(actions);
    actions.insert({Action::Color, Action::SelectAllViews});
    // A box whose model object is unknown is not offered the action that adds related objects.
    if (!withUnknownModelObject())
        actions.insert(Action::AddRelatedObjects);
}

bool YXDiagramView::shouldTriggerShowHint(RJEvent event)
{
    return shouldTriggerCommentHint(event);
}

bool YXDiagramView::customShowHintInfo(RJHintInfo& info)
{
    return showCommentHint(info);
}

// ---- Input hooks ----------------------------------------------------------------------------------------

YXDiagramModelObject::InputHookAnswer YXDiagramView::obtainInputHookAnswer(RJEventResponderType) const
{
    return InputHookAnswer::KeepsEvents;
}

// ---- Renaming in place ----------------------------------------------------------------------------------

void YXDiagramView::onClick(RJEvent event)
{
    // The lambda gives the area in which a click counts as a click on the title. Simple has no
    // column area, so there the whole box counts; the other notations accept just the title strip,
    // whose height comes from the last layout.
    clickToEditTitle(event,
                     [this]
                     {
                         const Notation notation = getNotation();
                         const RJRect content = getContentRect();
                         if (notation == Notation::Classic)
                             return RJRect(content.x, content.y, content.width, m_titleBarHeight);
                         const RJRect inset = rjInflateRect(content, -1, -1);
                         if (notation == Notation::Simple)
                             return inset;
                         return RJRect(inset.x, inset.y, inset.width, m_titleBarHeight);
                     });
}

void YXDiagramView::initEdit(RJControl* control)
{
    // The compact picture shows no title text to lay an editor over, so the base class handles
    // this case.
    if (m_isCompact)
    {
        YXDiagramModelObject::initEdit(control);
        return;
    }
    const Notation notation = getNotation();
    int32_t prefixLength = 0;
    const std::string text = obtainTitleEditText(prefixLength);
    const RJTextProperty property = getTitleTextProperty(false);
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    YXShowInplaceEditInfo info;
    // The editor's background has to contrast with the title text. In black-and-white mode
    // getPaintColor returns the same black or white as the text, which would hide it, and IDEF1X
    // paints no fill behind its title, so both use the background colour instead.
    yxFillTitleEditInfo(info, text, property,
                        blackWhite || notation == Notation::IDEF1X ? getBackgroundColor() : getPaintColor(false),
                        prefixLength, notation != Notation::Simple);
    const RJRect content = getContentRect();
    const RJRect inset = notation == Notation::Classic ? content : rjInflateRect(content, -1, -1);
    // The same top is computed in paintTitleBar. The two must stay alike, or the editor would open
    // beside the drawn name instead of over it.
    const int top = notation == Notation::Simple
                        ? yxCentredTitleTop(inset.y, inset.height, m_nameTextHeight, m_commentTextHeight)
                        : inset.y;
    showInplaceEdit(info, control, RJRect(inset.x, top + kYXBoxNameTop, inset.width, m_nameTextHeight));
}

// Previous and next both just close the editor: the title is the one text edited here, so there is
// no neighbour to move to.
void YXDiagramView::inplaceEditNavigatePrevious()
{
    hideInplaceEdit(true);
}

void YXDiagramView::inplaceEditNavigateNext()
{
    hideInplaceEdit(true);
}

// ---- Relations and removal ------------------------------------------------------------------------------

bool YXDiagramView::connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point)
{
    // The base class runs in every case, even when its answer is then overruled. A finished view
    // relation cannot be pulled off the box, while one still being created follows the base
    // answer. A null connector fails the cast, so getIsCreating is not reached for it.
    const bool answer = YXDiagramModelObject::connectorTryDisconnect(connector, index, point);
    if (dynamic_cast<YXDiagramViewRelation*>(connector) && !connector->getIsCreating())
        return false;
    return answer;
}

bool YXDiagramView::loadOldModelFileFromJson(IBLJsonValue* value)
{
    if (!YXDiagramModelObject::loadOldModelFileFromJson(value))
        return false;
    // Names that are absent from the JSON become empty strings and are still passed on. The load
    // succeeds only if the relink callback is set and accepts them.
    const std::string schema = value ? value->getString("schemaName", std::string()) : std::string();
    const std::string view = value ? value->getString("viewName", std::string()) : std::string();
    return m_relinkByNameCallback ? m_relinkByNameCallback(schema, view) : false;
}

// ---- Text properties and colours ------------------------------------------------------------------------

bool YXDiagramView::getShowDatabaseObjectComment() const
{
    // Layout and painting both ask this method, so the title bar reserves height for the comment
    // under the same condition that draws it.
    return !m_isCompact && m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments;
}

RJTextProperty YXDiagramView::getTitleTextProperty(bool printing)
{
    RJTextProperty property = m_textProperty;
    if (m_diagramSetting)
    {
        property.font.fontName = m_diagramSetting->m_databaseObjectFontName;
        property.font.fontSize = m_diagramSetting->m_databaseObjectFontSize;
    }
    property.font.bold = true;
    const bool dark = getCurrentTheme() == YXTheme::Dark;
    // Black-and-white mode and IDEF1X have no coloured fill behind the title, so the text follows
    // the theme alone, and print is black. In the coloured case m_textProperty already suits the
    // screen, but it includes the theme's reversal, which paper does not need: brightness 200
    // under the dark theme is white on screen and dark in print.
    if ((m_diagramSetting && m_diagramSetting->m_isBlackWhite) || getNotation() == Notation::IDEF1X)
        property.textColor = !printing && dark ? kYXBoxWhite : kYXBoxBlack;
    else if (printing)
        property.textColor = yxObtainColorBrightness(getColor()) > kBrightnessLimit - 1 ? kYXBoxDarkText : kYXBoxWhite;
    return property;
}

RJTextProperty YXDiagramView::getCommentTextProperty(bool printing)
{
    RJTextProperty property = getTitleTextProperty(printing);
    property.textColor.a = 0.6;
    return property;
}

// Column text is two points smaller than the title setting; without any settings it is 14 - 2 =
// 12. Its colour follows the theme on screen and is black in print.
RJTextProperty YXDiagramView::getNameTextProperty(bool printing)
{
    RJTextProperty property;
    property.font.fontName = m_diagramSetting ? m_diagramSetting->m_databaseObjectFontName : "Default";
    property.font.fontSize = (m_diagramSetting ? m_diagramSetting->m_databaseObjectFontSize : 14) - 2;
    property.textColor = !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack;
    property.horizontalAlignment = RJTextAlignLeft;
    property.verticalAlignment = RJTextAlignMiddle;
    return property;
}

RJTextProperty YXDiagramView::getFieldTextProperty()
{
    // Passing false is harmless even when printing, as the flag affects just the colour, which is
    // replaced by the fixed grey on the next line.
    RJTextProperty property = getNameTextProperty(false);
    property.textColor = kSecondTextColor;
    return property;
}

// In black-and-white mode this yields the ink colour: white on a dark screen, black on a light one
// and in print. Otherwise it is the box's own colour.
RJColor YXDiagramView::getPaintColor(bool printing)
{
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack;
    return getColor();
}

RJColor YXDiagramView::getPaintBorderColor(bool printing)
{
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return getPaintColor(printing);
    return getNotation() == Notation::Classic ? kClassicBorder : getPaintColor(printing);
}

// The stroke is centred on the outline, so half of this width lies inside the box. paintDefault
// derives its insets from that half, and a bold IDEF1X box reaches 4 + 2 = 6.
double YXDiagramView::getBorderWidth()
{
    const Notation notation = getNotation();
    const double base = notation == Notation::Classic ? 1.0 : notation == Notation::IDEF1X ? 4.0 : 2.0;
    return (m_bold ? 2.0 : 0.0) + base;
}

// ---- Layout and sizes -----------------------------------------------------------------------------------

void YXDiagramView::customLayout()
{
    // Heights come first because the rows start below the title bar. The name height and the
    // optional comment height give m_titleBarHeight, and the column rows are then stacked under it
    // until the box is full.
    YXDiagramModelObject::customLayout();
    const Notation notation = getNotation();
    const RJDoubleSize nameSize = yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false));
    const int nameWidth = yxCeilToInt(nameSize.width);
    m_nameTextHeight = yxCeilToInt(nameSize.height);
    m_titleBarHeight = m_nameTextHeight + kTitlePadding;
    // Cleared on each pass so that turning comments off, or entering compact mode, gives the space
    // back. A comment that measures zero high adds no gap either.
    m_commentTextHeight = 0;
    if (getShowDatabaseObjectComment())
    {
        m_commentTextHeight = yxCeilToInt(yxMeasureTextLine(m_comment, getCommentTextProperty(false)).height);
        if (m_commentTextHeight != 0)
            m_titleBarHeight += m_commentTextHeight + kYXBoxCommentGap;
    }
    const RJRect c = getContentRect();
    // Reset before the branches so that an indent made for an unknown object's marker does not
    // outlive it.
    m_nameOffset = 0;
    if (m_isCompact)
    {
        m_compactRect = yxCompactPictureRect(c, m_compactScale);
    }
    else if (withUnknownModelObject())
    {
        layoutUnknownObject(yxUnknownMarkerRect(notation == Notation::Classic ? c : rjInflateRect(c, -1, -1),
                                                notation == Notation::Simple, nameWidth, m_nameTextHeight,
                                                m_commentTextHeight, m_nameOffset));
    }

    // "Wp" stands in for a tall line with a descender, which gives all rows one height whatever
    // their text. A measured 15.2 becomes 16 + 4 = 20; a measured 9 is raised to 12 and gives 16.
    const int rowHeight =
        std::max(yxCeilToInt(yxMeasureTextLine("Wp", getFieldTextProperty()).height), kMinimumRowTextHeight) +
        kRowPadding;
    // obtainFitSize uses twice these indents, 56 and 12, as its margins, so a change here needs
    // one there.
    const int indent = notation == Notation::Default || notation == Notation::Classic ? 28 : 6;
    // IDEF1X leaves one blank row at the top of the body; paintColumns draws its divider line
    // under that row.
    const int keyOffset = notation == Notation::IDEF1X ? rowHeight : 0;
    const int areaRight = c.x + c.width;
    const int bottom = c.y + c.height;
    RJRect running(c.x + indent, c.y + m_titleBarHeight + keyOffset, 0, rowHeight);
    m_columnRects.clear();
    m_columnTextResults.clear();
    const RJTextProperty nameProperty = getNameTextProperty(false);
    const RJTextProperty secondProperty = getFieldTextProperty();
    // With rows 20 high starting at 40 and a bottom of 100, five columns place rows at 40 and 60.
    // At 80 the test gives 80 + 40 > 100, so three stay hidden and the "more" row takes that
    // place. With just three columns, the third is the last and gets the row at 80 itself.
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        // The last column always gets a row; any other needs room for itself and the "more" row.
        if (i + 1 < m_columns.size() && running.y + 2 * rowHeight > bottom)
            break;
        const auto& [name, second] = m_columns[i];
        RJRect nameRect = running;
        nameRect.width =
            std::min(areaRight - nameRect.x, static_cast<int>(yxMeasureTextLine(name, nameProperty).width));
        RJRect secondRect = running;
        if (m_hasColumnMarkers)
        {
            const int width = static_cast<int>(yxMeasureTextLine(second, secondProperty).width);
            // The marker ends 6 short of the right edge and may use whatever the name leaves free.
            // With the edge at 200 and the name ending at 120, a marker 30 wide spans 164 to 194,
            // while one 100 wide is cut to 74 and starts right at 120.
            secondRect.width = std::min(areaRight - rjMaxX(nameRect) - kSecondTextRightGap, width);
            secondRect.x = areaRight - secondRect.width - kSecondTextRightGap;
        }
        else
        {
            // The second text starts where the name ends. The two leading spaces measured here are
            // the gap between them, and paintFields draws the same string, so both places must
            // agree.
            secondRect.x = rjMaxX(nameRect);
            secondRect.width =
                std::min(areaRight - secondRect.x,
                         static_cast<int>(yxMeasureTextLine("  " + second, secondProperty).width));
        }
        // Both lists grow together, one entry per shown column. The shown columns are the leading
        // ones, which lets paintFields use a single index for these lists and m_columns.
        m_columnRects.emplace_back(nameRect, secondRect);
        m_columnTextResults.emplace_back();
        running.y += rowHeight;
    }
    const size_t hidden = m_columns.size() - m_columnRects.size();
    m_moreColumnsText.clear();
    m_moreColumnsRect = RJRect();
    m_moreColumnsTextResult.reset();
    if (hidden > 0)
    {
        // The fixed plural fits, because hidden is never 1: the loop stops early only while
        // another column follows the current one, so at least two are left over.
        m_moreColumnsText = std::to_string(hidden) + rjLocalizeString(" more column") + "s...";
        m_moreColumnsRect = RJRect(running.x, running.y, c.width - indent, rowHeight);
    }
    // Kept for obtainFitSize, expandAllFields and the painting code, which rely on the row height
    // of the last layout.
    m_rowHeight = rowHeight;
    m_moreColumnsRow->setRect(m_moreColumnsRect);
    m_moreColumnsRow->setVisible(hidden > 0);
}

// Text widths are measured afresh, but the title and row heights are those of the last
// customLayout. Compact boxes have a fixed size, and Simple counts the title alone.
RJSize YXDiagramView::obtainFitSize()
{
    if (m_isCompact)
        return RJSize(kCompactSide, kCompactSide);
    const Notation notation = getNotation();
    int width = yxCeilToInt(yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false)).width);
    int height = m_titleBarHeight;
    if (notation != Notation::Simple)
    {
        const int margin = notation == Notation::Default || notation == Notation::Classic ? 56 : 12;
        const RJTextProperty nameProperty = getNameTextProperty(false);
        const RJTextProperty secondProperty = getFieldTextProperty();
        int widest = 0;
        for (const auto& [name, second] : m_columns)
        {
            const std::string shown = m_hasColumnMarkers ? second : " " + second;
            const double row =
                yxMeasureTextLine(name, nameProperty).width + yxMeasureTextLine(shown, secondProperty).width;
            widest = std::max(widest, yxCeilToInt(row) + margin);
        }
        width = std::max(width, widest);
        // One spare row is added below the columns, and IDEF1X needs another for its blank top
        // row. Five columns with rows of 20 and a title of 29 give 29 + 6 * 20 = 149, or 169 for
        // IDEF1X.
        const int rows = static_cast<int>(m_columns.size()) + (notation == Notation::IDEF1X ? 2 : 1);
        height += m_rowHeight * rows;
    }
    return RJSize(std::max(kYXBoxMinimumFitSide, width), std::max(kYXBoxMinimumFitSide, height));
}

RJRect YXDiagramView::obtainModelAssistantDisplayArea()
{
    return obtainAssistantAreaBelowTitle(m_titleBarHeight);
}

void YXDiagramView::expandAllFields()
{
    m_moreColumnsRow->setHighlighted(false);
    // The hidden columns take the "more" row's place and one row more each: with none hidden the count
    // would shrink the box.
    if (m_columnRects.size() >= m_columns.size())
        return;
    const RJRect old = getGlobalRect(false);
    RJRect grown = old;
    // With five columns, two of them shown, and rows of 20, the box grows by 20 * (5 - 2 - 1) =
    // 40. A bottom of 100 becomes 140, which is just enough for customLayout to place all five
    // rows starting at 40.
    grown.height +=
        m_rowHeight * (static_cast<int>(m_columns.size()) - static_cast<int>(m_columnRects.size()) - 1);
    growAsOneStep(adjustRect(grown, ConstraintCallback()), "Expand All Fields");
}

// ---- Painting -------------------------------------------------------------------------------------------

void YXDiagramView::paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect)
{
    // Strokes the outline and leaves it as the painter's current path, which the callers then turn
    // into a clip. They must call clip() before adding anything else to the path.
    if (rect.width < 0 || rect.height < 0)
        return;
    const Notation notation = getNotation();
    const RJDoubleRect r(rect);
    if (isRoundedNotation(notation))
        yxAddRoundedRect(painter, r);
    else
        painter->addRect(r);
    // The line under the title joins the outline's path, so a single stroke draws both. It is left
    // out when the box ends before the columns would begin, and for IDEF1X, whose outline
    // surrounds the body alone.
    if (!m_isCompact && notation != Notation::Simple && notation != Notation::IDEF1X &&
        rect.y + m_titleBarHeight < getRect().height)
        painter->addLine(r.x, r.y + m_titleBarHeight, r.x + r.width, r.y + m_titleBarHeight);
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    // A coloured compact picture has no border; its outline serves just as the clip.
    if (m_isCompact && !blackWhite)
        return;
    if (m_isCompact || notation != Notation::IDEF1X)
        painter->setLineDashPattern(kDashes, kDashPhase);
    painter->setLineWidth(getBorderWidth());
    painter->setColor(m_isCompact ? (!printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack)
                                  : getPaintBorderColor(printing));
    painter->strokePreserve();
    // No painter state is saved around this method, so without the reset later strokes, such as
    // the black-and-white compact outline, would be dashed too.
    painter->setLineDashStyle(RJLineDashNone);
}

void YXDiagramView::paintTitleBar(RJPainter* painter, bool printing, RJRect rect)
{
    if (rect.width < 0 || rect.height < 0)
        return;
    // Stops the strip at the bottom of a box that is shorter than its title.
    rect.height = std::min(rect.height, getRect().height - rect.y);
    const Notation notation = getNotation();
    const RJDoubleRect r(rect);
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
    {
        if (notation != Notation::IDEF1X)
            yxFillRect(painter, r,
                       printing ? obtainPrintColor(YXThemeColorType::Background) : getBackgroundColor());
    }
    else if (notation != Notation::IDEF1X || m_isCompact)
    {
        if (!m_isCompact && (notation == Notation::Default || notation == Notation::Classic))
        {
            // Rounded top corners, straight down to the bottom.
            const double k = kYXBoxCornerRadius;
            painter->addArc(r.x + k, r.y + k, k, 180.0, 90.0);
            painter->appendArc(r.x + r.width - k, r.y + k, k, 270.0, 90.0);
            painter->lineTo(r.x + r.width, r.y + r.height);
            painter->lineTo(r.x, r.y + r.height);
            painter->closePath();
        }
        else
        {
            painter->addRect(r);
        }
        // The compact picture uses the fixed default colour at full strength, whatever colour the
        // box has. In a full box the alpha is replaced by 0.4, which makes the title bar a light
        // tint of the box colour.
        RJColor fill = m_isCompact ? kDefaultViewColor : getPaintColor(printing);
        if (!m_isCompact)
            fill.a = kTitleFillAlpha;
        painter->setColor(fill);
        painter->fill();
    }
    if (m_isCompact)
        return;
    const int top = notation == Notation::Simple
                        ? yxCentredTitleTop(rect.y, rect.height, m_nameTextHeight, m_commentTextHeight)
                        : rect.y;
    // The offset moves the left edge and narrows the width by the same amount, so the right edge
    // stays put: x 10 and width 200 with an offset of 20 become x 30 and width 180.
    const RJRect nameRect(rect.x + m_nameOffset, top + kYXBoxNameTop, rect.width - m_nameOffset, m_nameTextHeight);
    painter->drawText(obtainDisplayName(), getTitleTextProperty(printing), m_nameTextResult.obtain(),
                      RJDoubleRect(nameRect));
    if (getShowDatabaseObjectComment() && m_commentTextHeight >= 1)
        painter->drawText(
            m_comment, getCommentTextProperty(printing), m_commentTextResult.obtain(),
            RJDoubleRect(rect.x, rjMaxY(nameRect) + kYXBoxCommentGap, rect.width, m_commentTextHeight));
}

void YXDiagramView::paintColumns(RJPainter* painter, bool printing, const RJRect& rect)
{
    if (rect.width < 0 || rect.height < 0)
        return;
    const RJDoubleRect r(rect);
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    if (!m_isCompact)
    {
        yxFillRect(painter, r,
                   printing ? obtainPrintColor(YXThemeColorType::Background) : getBackgroundColor());
        if (getNotation() == Notation::IDEF1X)
        {
            // The body fill above has already covered the inner half of the border stroke. Drawing
            // the divider at half the border width makes it match the half that is still visible:
            // 2 of 4, or 3 of 6 when bold.
            painter->setLineWidth(getBorderWidth() / 2);
            painter->setColor(getPaintColor(printing));
            painter->moveTo(r.x, r.y + m_rowHeight);
            painter->relativeLineTo(r.width, 0.0);
            painter->stroke();
        }
        return;
    }
    if (blackWhite)
    {
        yxAddRoundedRect(painter, r, rect.width / 9);
        painter->setColor(!printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack);
        painter->stroke();
        return;
    }
    const double w = r.width;
    const double h = r.height;
    // Nine tiles, with i as the row and j as the column of m_compactGradient. The thirds are
    // computed as doubles, so neighbouring tiles meet even when the size does not divide by three.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            yxFillRect(painter, RJDoubleRect(r.x + j * w / 3, r.y + i * h / 3, w / 3, h / 3),
                       m_compactGradient[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    // The glasses.
    const double a = w / 6;
    // In an area 72 wide and 96 high, a lens has radii 12 and 20. The left lens spans 16 to 40
    // across and the right one 48 to 72, touching the right edge; both run from 56 down to the
    // bottom at 96.
    const double b = 5 * h / 24;
    const double p = r.x + 2 * w / 9;
    const double q = r.y + 7 * h / 12;
    const double s = r.x + 2 * w / 3;
    // The bridge runs from one lens centre to the other and is painted before the lenses, so that
    // they cover its ends.
    painter->moveTo(p + a, q + b);
    painter->curveTo(p + 2 * a, q + b / 3, s, q + b / 3, s + a, q + b);
    painter->relativeLineTo(0.0, b / 3);
    painter->curveTo(s, q + 2 * b / 3, p + 2 * a, q + 2 * b / 3, p + a, q + 4 * b / 3);
    painter->closePath();
    painter->setColor(kGlassesBridge);
    painter->fill();
    // The order matters: the full blue ellipses come first, then white ones at three fifths of the
    // radii on top, which leaves blue rings as the rims.
    for (const auto& [radiusX, radiusY, colour] :
         {std::tuple{a, b, kGlassesLens}, std::tuple{3 * a / 5, 3 * b / 5, kYXBoxWhite}})
    {
        YXDiagramShapeFigure::addEllipseArc(painter, p + a, q + b, radiusX, radiusY, 0.0, 360.0, 0.0, true);
        YXDiagramShapeFigure::addEllipseArc(painter, s + a, q + b, radiusX, radiusY, 0.0, 360.0, 0.0, true);
        painter->setColor(colour);
        painter->fill();
    }
}

void YXDiagramView::paintFields(RJPainter* painter, bool printing, const RJRect& rect)
{
    // The rectangle only decides whether there is room to draw. Positions come from customLayout,
    // and the caller's clip cuts off whatever reaches past the outline.
    if (rect.width < 0 || rect.height < 0 || m_columnRects.empty())
        return;
    const RJTextProperty nameProperty = getNameTextProperty(printing);
    const RJTextProperty secondProperty = getFieldTextProperty();
    const bool comments = m_diagramSetting && m_diagramSetting->m_showTableFieldComments;
    for (size_t i = 0; i < m_columnRects.size(); ++i)
    {
        const auto& [name, second] = m_columns[i];
        painter->drawText(name, nameProperty, m_columnTextResults[i].first,
                          RJDoubleRect(m_columnRects[i].first));
        if (!m_hasColumnMarkers)
            painter->drawText("  " + second, secondProperty, m_columnTextResults[i].second,
                              RJDoubleRect(m_columnRects[i].second));
        else if (comments)
            painter->drawText(second, secondProperty, m_columnTextResults[i].second,
                              RJDoubleRect(m_columnRects[i].second));
    }
}

void YXDiagramView::paintMoreColumns(RJPainter* painter, const RJRect& rect)
{
    // With no hidden columns the layout leaves this rectangle empty, so the method ends here.
    if (rect.width < 1 || rect.height < 1)
        return;
    RJTextProperty property = getFieldTextProperty();
    property.font.bold = m_moreColumnsRow->getHighlighted();
    painter->drawText(m_moreColumnsText, property, m_moreColumnsTextResult, RJDoubleRect(rect));
}

void YXDiagramView::paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect)
{
    if (!printing)
        yxFillRect(painter, RJDoubleRect(rect), yxAssistantOverlayColor());
}

void YXDiagramView::paintDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool printing = yxIsPrintingPass(config);
    if (!RJObject::inRect(dirtyRect))
    {
        rjDestroyPainter(painter);
        return;
    }
    const bool assistants = m_diagramSetting && m_diagramSetting->m_isModelAssistantShown;
    const Notation notation = getNotation();
    const RJRect c = getContentRect();
    // Capped so that a box dragged smaller than its title does not get a title strip taller than
    // itself.
    const int titleHeight = std::min(m_titleBarHeight, getRect().height);
    const RJRect title(c.x, c.y, c.width, titleHeight);
    const double borderWidth = getBorderWidth();
    if (notation == Notation::IDEF1X)
    {
        const RJRect r = rjInflateRect(c, -1, -1);
        const RJRect body(r.x, r.y + titleHeight, r.width, r.height - titleHeight);
        const int h = static_cast<int>(borderWidth / 2);
        // The IDEF1X title stands above the framed body and is painted before the clip, which
        // covers the body alone and would cut it away.
        paintTitleBar(painter, printing, title);
        paintLayoutClip(painter, printing, body);
        painter->saveState();
        painter->clip();
        paintColumns(painter, printing, body);
        paintFields(painter, printing,
                    RJRect(r.x, r.y + titleHeight + m_rowHeight + h, r.width,
                           r.height - titleHeight - m_rowHeight - h));
        paintMoreColumns(painter, m_moreColumnsRect);
        if (assistants)
            paintBlurredOverlay(painter, printing, body);
    }
    else if (notation == Notation::Simple)
    {
        const int h = static_cast<int>(borderWidth / 2);
        paintTitleBar(painter, printing, rjInflateRect(c, h, h));
        paintLayoutClip(painter, printing, c);
        painter->saveState();
        painter->clip();
        if (assistants)
            paintBlurredOverlay(painter, printing, c);
    }
    else
    {
        // Rounded up so that the thin Classic border of 1 still gives an inset of 1, and 2 when
        // bold. The columns shrink by h to leave the inner half of the border visible, and the
        // title grows by h so that its fill lies under the whole stroke. Title fill and column
        // fill then meet exactly at h below the title.
        const int h = static_cast<int>(std::ceil(borderWidth / 2));
        const RJRect columns =
            rjInflateRect(RJRect(c.x, c.y + titleHeight, c.width, c.height - titleHeight), -h, -h);
        paintTitleBar(painter, printing, rjInflateRect(title, h, h));
        paintLayoutClip(painter, printing, c);
        painter->saveState();
        painter->clip();
        paintColumns(painter, printing, columns);
        paintFields(painter, printing, columns);
        paintMoreColumns(painter, m_moreColumnsRect);
        if (assistants)
            paintBlurredOverlay(painter, printing, c);
    }
    // Ends the clip set in whichever branch ran, so that the highlight can be drawn beyond the
    // outline.
    painter->restoreState();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
}

void YXDiagramView::paintCompact(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool printing = yxIsPrintingPass(config);
    const RJRect k = m_compactRect;
    // The top quarter is the title strip and the body takes the rest, including the remainder of
    // the division: a height of 66 splits into 16 and 50.
    const int titleHeight = k.height / 4;
    paintLayoutClip(painter, printing, k);
    painter->saveState();
    painter->clip();
    // Black-and-white mode leaves the strip out, as paintColumns then draws just an outline with
    // the glasses picture omitted.
    if (!m_diagramSetting || !m_diagramSetting->m_isBlackWhite)
        paintTitleBar(painter, printing, RJRect(k.x, k.y, k.width, titleHeight));
    paintColumns(painter, printing, RJRect(k.x, k.y + titleHeight, k.width, k.height - titleHeight));
    if (m_diagramSetting && m_diagramSetting->m_isModelAssistantShown)
        paintBlurredOverlay(painter, printing, k);
    painter->restoreState();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    rjDestroyPainter(painter);
    // The base class paints last, after this method's own painter has been destroyed, and it alone
    // receives dirtyRect, which is not tested here.
    YXDiagramModelObject::paintCompact(config, dirtyRect);
}

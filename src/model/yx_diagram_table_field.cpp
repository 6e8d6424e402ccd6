/*
 * Keeps one field row of a table box: its record, layout, painting and input. refreshInfo copies
 * the field's data from the provider, and customLayout turns it into texts and rectangles for the
 * diagram's notation. Painting, fit size and the editor's position read those results, so they are
 * right only after a layout. One press can arm both a click and a Shift drag; motion drops the
 * click, and the release ends the drag or starts a delayed click that opens the editor. The host
 * is reached through the shared m_callbacks.
 */
#include <libyx/model/yx_diagram_table_field.h>

#include <algorithm>
#include <cmath>

#include <bh/bh_assert.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_paint_config.h>
#include <rj/rj_painter.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/model/yx_model_support.h>

namespace
{
using Notation = YXDiagramNotation;

// Leaves time for a second press to arrive: a double click stops the timer before the editor
// opens.
constexpr int kClickDelayMs = 200;
constexpr int kLeftInset = 6;
constexpr int kCommentRightInset = 6;
constexpr int kIndentPerLevel = 20;
constexpr double kFitCommentCap = 400.0;
constexpr int kEvenOddFillRule = 1;
const RJColor kSecondaryTextColor(153, 153, 153, 1.0);

// Also decides whether the row has an icon square, so a notation added here changes the layout as
// well as the text.
bool showsDecoratedType(Notation notation)
{
    return notation == Notation::Default || notation == Notation::Classic;
}

int ceilToInt(double value)
{
    return static_cast<int>(std::ceil(value));
}
} // namespace

YXDiagramTableField::YXDiagramTableField() : m_fieldInfo(std::make_unique<YXDiagramTableFieldInfo>())
{
    registerResponders();
}

YXDiagramTableField::~YXDiagramTableField() = default;

namespace
{
// One entry of the rows' responder table: the row's own responder of that slot, dispatched virtually.
template <bool (YXDiagramTableField::*Responder)(RJEvent)>
bool rowResponder(RJObject* self, const RJEvent& event)
{
    return (static_cast<YXDiagramTableField*>(self)->*Responder)(event);
}
} // namespace

void YXDiagramTableField::registerResponders()
{
    // One table for every row: a table of ten fields would otherwise carry seventy closures.
    static const RJObject::ResponderTable kTable = []
    {
        RJObject::ResponderTable table;
        table.slots[RJEventResponderTypeMouseEnter] = &rowResponder<&YXDiagramTableField::customMouseEnterResponder>;
        table.slots[RJEventResponderTypeMouseLeave] = &rowResponder<&YXDiagramTableField::customMouseLeaveResponder>;
        table.slots[RJEventResponderTypeMouseDown] = &rowResponder<&YXDiagramTableField::customMouseDownResponder>;
        table.slots[RJEventResponderTypeMouseDragging] =
            &rowResponder<&YXDiagramTableField::customMouseDraggingResponder>;
        table.slots[RJEventResponderTypeMouseUp] = &rowResponder<&YXDiagramTableField::customMouseUpResponder>;
        table.slots[RJEventResponderTypeMouseDoubleClick] =
            &rowResponder<&YXDiagramTableField::customMouseDoubleClickResponder>;
        table.slots[RJEventResponderTypeKeyDown] = &rowResponder<&YXDiagramTableField::customKeyDownResponder>;
        return table;
    }();
    // The address of the table is handed over, so the table has to be static: it must outlive the
    // rows that use it.
    setResponderTable(&kTable);
}

std::string YXDiagramTableField::customSerializeTypeID()
{
    return "YXDiagramTableField";
}

// ---- Theme ----------------------------------------------------------------------------------------------

void YXDiagramTableField::addDefaultColors(YXTheme theme)
{
    YXThemeObject::addDefaultColors(theme);
    switch (theme)
    {
    case YXTheme::Light:
        addDefaultColor(YXThemeColorType::Background, RJColor(255, 255, 255, 1.0));
        addDefaultColor(YXThemeColorType::Text, RJColor(0, 0, 0, 1.0));
        addDefaultColor(YXThemeColorType::FieldHighlight, RJColor(194, 220, 250, 1.0));
        break;
    case YXTheme::Dark:
        addDefaultColor(YXThemeColorType::Background, RJColor(40, 40, 40, 1.0));
        addDefaultColor(YXThemeColorType::Text, RJColor(200, 200, 200, 1.0));
        addDefaultColor(YXThemeColorType::FieldHighlight, RJColor(19, 115, 226, 1.0));
        break;
    default:
        bhAssert(false);
        break;
    }
}

void YXDiagramTableField::afterApplyTheme()
{
    setBackgroundColor(obtainDefaultColor(YXThemeColorType::Background));
    m_textColor = obtainDefaultColor(YXThemeColorType::Text);
    m_highlightColor = obtainDefaultColor(YXThemeColorType::FieldHighlight);
}

// ---- Text properties ------------------------------------------------------------------------------------

namespace
{
RJTextProperty rowTextProperty(const YXDiagramSetting* settings, RJColor color)
{
    // Measuring and drawing both go through this function, so their widths agree. The font is two
    // sizes below the setting, for example 12 for 14. Without a setting, the size comes from a
    // default one and the font name keeps its initial value.
    RJTextProperty property;
    if (settings)
    {
        property.font.fontName = settings->m_databaseObjectFontName;
        property.font.fontSize = settings->m_databaseObjectFontSize - 2;
    }
    else
    {
        property.font.fontSize = YXDiagramSetting().m_databaseObjectFontSize - 2;
    }
    property.font.bold = false;
    property.font.italic = false;
    property.horizontalAlignment = RJTextAlignLeft;
    property.verticalAlignment = 2;
    property.textColor = color;
    return property;
}
} // namespace

RJTextProperty YXDiagramTableField::obtainNameTextProperty(bool printing)
{
    // Printing changes the colour alone, so the widths that customLayout measured also hold on
    // paper.
    return rowTextProperty(m_diagramSettings,
                           printing ? obtainPrintColor(YXThemeColorType::Text) : m_textColor);
}

RJTextProperty YXDiagramTableField::obtainDescriptionTextProperty()
{
    return rowTextProperty(m_diagramSettings, kSecondaryTextColor);
}

RJTextProperty YXDiagramTableField::obtainCommentTextProperty()
{
    return rowTextProperty(m_diagramSettings, kSecondaryTextColor);
}

bool YXDiagramTableField::isSupportImage()
{
    // Reads the diagram's notation, not the text notation: a row that cannot be highlighted writes
    // its texts as Default but gets an icon square only if the diagram itself is Default or
    // Classic.
    return m_diagramSettings && showsDecoratedType(m_diagramSettings->m_notation);
}

YXDiagramNotation YXDiagramTableField::obtainTextNotation()
{
    if (!getHighlightable() || !m_diagramSettings)
        return Notation::Default;
    return m_diagramSettings->m_notation;
}

// ---- Field record ---------------------------------------------------------------------------------------

void YXDiagramTableField::refreshInfo(IYXDataProvider* provider, void* field)
{
    // The handle is taken even without a provider; the record then keeps its old values. Texts and
    // rectangles follow only at the next customLayout.
    m_modelField = field;
    if (!provider)
        return;
    YXDiagramTableFieldInfo& info = *m_fieldInfo;
    info.name = provider->obtainModelObjectName(field);
    info.linkName = provider->obtainFieldLinkName(field);
    info.typeText = provider->obtainFieldTypeText(field);
    info.comment = provider->obtainFieldComment(field);
    info.isNullable = provider->isFieldNullable(field);
    info.isArray = provider->isFieldArray(field);
    info.primaryKeyPosition = provider->obtainFieldPrimaryKeyPosition(field);
    info.alternateKeys = provider->obtainFieldAlternateKeys(field);
    info.isForeignKey = provider->isFieldForeignKey(field);
    info.isCollection = provider->isCollectionModelObject(field);
    info.isStructured = provider->isFieldStructured(field);
    info.depth = provider->obtainFieldDepth(field);
    info.container = provider->obtainFieldContainer(field);
    info.containerIndex = provider->obtainFieldContainerIndex(field);
}

// ---- Layout ---------------------------------------------------------------------------------------------

std::string YXDiagramTableField::obtainNamePrefix()
{
    if (obtainTextNotation() != Notation::CrowsFoot)
        return {};
    // Both prefixes are two characters long, so key names and other names start near each other.
    // The prefix becomes part of getName() but not of the record's name, which is why the editor
    // has to step over its width.
    return m_fieldInfo->isPrimaryKey() ? "* " : "  ";
}

std::string YXDiagramTableField::obtainDescriptionText(YXDiagramNotation notation)
{
    const YXDiagramTableFieldInfo& info = *m_fieldInfo;
    std::string text;
    // With type "int", a field that may not be null gives ": int NOT NULL" in Default when the
    // setting is on. UML writes the colon even for an empty type, Default does not.
    switch (notation)
    {
    case Notation::Default:
    case Notation::Classic:
        if (!info.typeText.empty())
            text = ": " + info.typeText;
        break;
    case Notation::UML:
        text = ": " + info.typeText;
        break;
    case Notation::IDEF1X:
        if (info.isNullable && !info.isPrimaryKey())
            text += " (O)";
        if (info.isForeignKey)
            text += " (FK)";
        // alternateKeys counts from 0 and the label from 1: a nullable foreign key outside the
        // primary key, with alternate keys 0 and 2, reads " (O) (FK) (AK1) (AK3)". The cast keeps
        // the + 1 from overflowing an int.
        for (int key : info.alternateKeys)
            text += " (AK" + std::to_string(static_cast<long long>(key) + 1) + ")";
        break;
    case Notation::Simple:
    case Notation::CrowsFoot:
        break;
    }
    if (info.isArray)
        text += "[]";
    const bool showNotNull = m_diagramSettings && m_diagramSettings->m_showTableFieldNotNull;
    if (showsDecoratedType(notation) && showNotNull && !info.isNullable)
        text += info.isCollection ? " REQUIRED" : " NOT NULL";
    return text;
}

void YXDiagramTableField::customLayout()
{
    RJObject::customLayout();
    const YXDiagramTableFieldInfo& info = *m_fieldInfo;

    // Texts in the text notation.
    const YXDiagramNotation notation = obtainTextNotation();
    const std::string prefix = obtainNamePrefix();
    setName(prefix + info.name);
    m_description = obtainDescriptionText(notation);
    m_isNameUnderlined = notation == Notation::UML && info.isPrimaryKey();
    m_comment = info.comment;

    // Geometry: icon square, then name, description and comment on one line.
    const RJRect content = getContentRect();
    // x is the next free left edge and space the width left over. For a row 200 wide and 20 high
    // at 0, with an icon, the square sits at 6, x ends as 26 and space as 174.
    int x = content.x + kLeftInset;
    int space = content.width - kLeftInset;
    if (isSupportImage())
    {
        m_iconRect = RJRect(x, content.y, content.height, content.height);
        x += content.height;
        space -= content.height;
    }

    // An empty text is 0 wide (the text service's contract): most rows have no prefix and no comment,
    // and a row is laid out often.
    const RJTextProperty nameProperty = obtainNameTextProperty(false);
    m_namePrefixWidth = prefix.empty() ? 0 : ceilToInt(yxMeasureTextLine(prefix, nameProperty).width);
    const double nameWidth = getName().empty() ? 0.0 : yxMeasureTextLine(getName(), nameProperty).width;
    const double descriptionWidth =
        m_description.empty() ? 0.0 : yxMeasureTextLine(m_description, obtainDescriptionTextProperty()).width;
    const double commentWidth =
        m_comment.empty() ? 0.0 : yxMeasureTextLine(m_comment, obtainCommentTextProperty()).width;

    const bool showComments = m_diagramSettings && m_diagramSettings->m_showTableFieldComments;
    // The comment gets only what name and description leave. In the row of 200 with an icon and
    // text widths 50, 40 and 100, it gets min(100, 174 - 90 - 6) = 78, starts at 116 and ends at
    // 194, 6 short of the edge. If the other two already fill the space, it is left out.
    if (showComments && !m_comment.empty() && nameWidth + descriptionWidth < space)
    {
        // Rounding can leave less than nothing for the comment: it then takes no room.
        const int width = std::max(0, std::min(ceilToInt(commentWidth),
                                               space - (ceilToInt(nameWidth) + ceilToInt(descriptionWidth)) -
                                                   kCommentRightInset));
        m_commentRect = RJRect(x + space - width - kCommentRightInset, content.y, width, content.height);
        space -= width;
    }
    else
    {
        m_commentRect = RJRect(0, 0, 0, 0);
    }

    const int nameRectWidth = space > 0 ? std::min(space, ceilToInt(nameWidth)) : 0;
    m_nameRect = RJRect(x, content.y, nameRectWidth, content.height);
    int descriptionX = x + nameRectWidth;
    int room = space - nameRectWidth;
    // Nested fields move right by 20 per level, while the icon stays. The shift comes out of the
    // description's room alone: at depth 2 that room loses 40, and the description gets no width
    // once nothing is left.
    if (info.depth >= 1)
    {
        const int indent = kIndentPerLevel * info.depth;
        m_nameRect.x += indent;
        descriptionX += indent;
        room -= indent;
    }
    const int descriptionRectWidth = room > 0 ? std::min(room, ceilToInt(descriptionWidth)) : 0;
    m_descriptionRect = RJRect(descriptionX, content.y, descriptionRectWidth, content.height);

    // The cached texts belong to the former layout, so they are dropped and paint fills them
    // again. The holder itself is kept.
    if (m_paintedTexts)
    {
        m_paintedTexts->name.reset();
        m_paintedTexts->description.reset();
        m_paintedTexts->comment.reset();
    }
}

int YXDiagramTableField::obtainNameLeftPadding()
{
    // Distance from the row's left edge to the bare name: 26 in a row 20 high with an icon, 46 at
    // depth 1, and 15 without an icon but with a prefix 9 wide.
    return m_namePrefixWidth + m_nameRect.x - getContentRect().x;
}

RJSize YXDiagramTableField::obtainFitSize()
{
    // Reads the name, description and comment of the last customLayout. The left padding is added
    // on both sides: 50 + 40 + 100 with a padding of 26 gives 242. The comment counts only when
    // comments are shown.
    const double nameWidth = yxMeasureTextLine(getName(), obtainNameTextProperty(false)).width;
    const double descriptionWidth = yxMeasureTextLine(m_description, obtainDescriptionTextProperty()).width;
    double commentWidth = 0.0;
    if (m_diagramSettings && m_diagramSettings->m_showTableFieldComments && !m_comment.empty())
        commentWidth = std::min(std::ceil(yxMeasureTextLine(m_comment, obtainCommentTextProperty()).width),
                                kFitCommentCap);
    const int width = ceilToInt(nameWidth + descriptionWidth + commentWidth) + 2 * obtainNameLeftPadding();
    return RJSize(width, getRect().height);
}

// ---- Painting -------------------------------------------------------------------------------------------

void YXDiagramTableField::paint(RJPaintConfig* config, RJRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    if (!painter)
        return;
    const bool printing = config && config->containUseCase(YXUseCasePrint);
    const RJRect content = getContentRect();

    RJColor background = getBackgroundColor();
    // Printing wins over the highlight. A row being edited is not highlighted, so that it matches
    // its editor, which gets the plain background colour.
    if (printing)
        background = obtainPrintColor(YXThemeColorType::Background);
    else if (getHighlighted() && !m_isEditing)
        background = m_highlightColor;
    painter->newPath();
    // The fill is spared only if the colour beneath is the same and opaque; a translucent one
    // would still change the result by blending.
    if (!(m_paintedOnColor && *m_paintedOnColor == background && background.a >= 1.0))
    {
        painter->addRect(RJDoubleRect(content));
        painter->setColor(background);
        painter->fill();
    }

    if (isSupportImage() && !rjIsEmptyRect(m_iconRect))
    {
        // The icon painters may set a gradient, a translation or a rotation, and the saved state
        // keeps these away from the texts drawn next. A primary key takes the icon's place before
        // any alternate key.
        painter->saveState();
        if (m_fieldInfo->isPrimaryKey())
            paintKeyIcon(painter, m_iconRect);
        else if (!m_fieldInfo->alternateKeys.empty())
            paintIndexIcon(painter, m_iconRect);
        painter->restoreState();
    }

    if (printing || !m_isEditing)
    {
        const auto drawn = [](const RJRect& rect) { return rect.width >= 1 && rect.height >= 1; };
        if (!m_paintedTexts)
            m_paintedTexts = std::make_unique<PaintedTexts>();
        if (drawn(m_nameRect))
            painter->drawText(getName(), obtainNameTextProperty(printing), m_paintedTexts->name,
                              RJDoubleRect(m_nameRect));
        if (drawn(m_descriptionRect))
            painter->drawText(m_description, obtainDescriptionTextProperty(), m_paintedTexts->description,
                              RJDoubleRect(m_descriptionRect));
        if (drawn(m_commentRect))
            painter->drawText(m_comment, obtainCommentTextProperty(), m_paintedTexts->comment,
                              RJDoubleRect(m_commentRect));
    }

    if (m_isNameUnderlined)
    {
        // customLayout gives the name the full content height, so this is the row's bottom edge: y
        // 40 and height 20 give 60.
        const double y = content.y + (m_nameRect.height + content.height) / 2.0;
        painter->newPath();
        painter->moveTo(m_nameRect.x + kLeftInset, y);
        painter->relativeLineTo(m_nameRect.width, 0.0);
        painter->setColor(kSecondaryTextColor);
        painter->setLineWidth(1.0);
        painter->stroke();
    }
    rjDestroyPainter(painter);
}

void YXDiagramTableField::paintKeyIcon(RJPainter* painter, const RJRect& rect)
{
    const bool blackWhite = m_diagramSettings && m_diagramSettings->m_isBlackWhite;
    const RJColor base = blackWhite ? RJColor(128, 128, 128, 1.0) : RJColor(255, 190, 51, 1.0);
    const double x = rect.x;
    const double y = rect.y;
    const double w = rect.width;
    const double h = rect.height;
    painter->beginLinearGradient(0.0, y, 0.0, y + h);
    painter->addGradientColorStop(0.0, yxAdjustColorLightness(base, 0.2));
    painter->addGradientColorStop(1.0, yxAdjustColorLightness(base, -0.1));
    painter->endLinearGradient();

    // The bow: a ring, its hole off-centre towards the top right.
    const double radius = w / 4.0;
    // The measures follow the icon's size: at 20 by 20 the ring has radius 5 and its centre at
    // (13, 8) from the corner, with a hole of radius 1.25 shifted by 1.
    const double cx = x + 0.65 * w;
    const double cy = y + 0.4 * h;
    const double holeOffset = std::ceil(radius / 10.0);
    painter->newPath();
    painter->addArc(cx, cy, radius, 0.0, 360.0);
    painter->addArc(cx + holeOffset, cy - holeOffset, radius / 4.0, 0.0, 360.0);
    // Both circles are in one path; under the even-odd rule the area of the inner one counts twice
    // and stays empty.
    painter->setFillRule(kEvenOddFillRule);
    painter->fill();

    // The shaft with its two teeth.
    painter->newPath();
    // Runs from the ring down to the lower left, then back in steps that cut the teeth. The moves
    // to the right add up to 1.5 times the radius, 7.5 for a radius of 5, before the line returns
    // to the ring.
    painter->moveTo(cx - radius / 2.0, cy);
    painter->lineTo(x + w / 6.0, y + h - h / 3.0);
    painter->relativeLineTo(0.0, 0.75 * radius);
    painter->relativeLineTo(0.75 * radius, 0.0);
    painter->relativeLineTo(0.0, -0.375 * radius);
    painter->relativeLineTo(0.375 * radius, 0.0);
    painter->relativeLineTo(0.0, -0.375 * radius);
    painter->relativeLineTo(0.375 * radius, 0.0);
    painter->lineTo(cx + holeOffset - radius / 4.0, cy - holeOffset - radius / 4.0);
    painter->closePath();
    painter->fill();
    painter->clearGradient();
}

void YXDiagramTableField::paintIndexIcon(RJPainter* painter, const RJRect& rect)
{
    const bool blackWhite = m_diagramSettings && m_diagramSettings->m_isBlackWhite;
    const RJColor outerColor = blackWhite ? RJColor(128, 128, 128, 1.0) : RJColor(160, 160, 160, 1.0);
    const RJColor innerColor = blackWhite ? RJColor(255, 255, 255, 1.0) : RJColor(224, 224, 224, 1.0);
    const RJRect content = getContentRect();
    // The centre of this square lies half the icon's width from its corner, along the diagonal.
    // With the content at the origin and an icon of 20, the centre (7.07, 7.07) is turned to 10
    // straight below the icon's top middle, which is the icon's own centre.
    const RJDoubleRect square(content.x, content.y, rect.width / std::sqrt(2.0), rect.height / std::sqrt(2.0));
    const RJDoubleRect outer = rjInflateDoubleRect(square, -square.width / 4.0, -square.width / 4.0);
    const RJDoubleRect inner = rjInflateDoubleRect(outer, -outer.width / 5.0, -outer.width / 5.0);
    // Rotated by 45 degrees about the icon's centre line: a diamond inside a diamond.
    painter->translate(rect.x + rect.width / 2.0, 0.0);
    // Translation and rotation are left in force at the end; the restoreState in paint takes them
    // back.
    painter->rotate(45.0);
    painter->newPath();
    painter->addRect(outer);
    painter->setColor(outerColor);
    painter->fill();
    painter->newPath();
    painter->addRect(inner);
    painter->setColor(innerColor);
    painter->fill();
}

// ---- Input ----------------------------------------------------------------------------------------------

bool YXDiagramTableField::shouldForwardEventToNeighbors(RJEvent event)
{
    return event.getType() != RJEventTypeMouseMoved;
}

bool YXDiagramTableField::shouldTriggerMouseDragEnter(RJEvent)
{
    return false;
}

bool YXDiagramTableField::shouldTriggerMouseDragLeave(RJEvent)
{
    return false;
}

bool YXDiagramTableField::customMouseEnterResponder(RJEvent)
{
    setHighlighted(true);
    invalidate();
    return true;
}

bool YXDiagramTableField::customMouseLeaveResponder(RJEvent)
{
    setHighlighted(false);
    invalidate();
    return true;
}

bool YXDiagramTableField::customMouseDownResponder(RJEvent event)
{
    // A right press belongs to the table: it makes this row the one its context menu acts on.
    if (event.containsEventKey(RJEventKeyRightMouse))
        return false;
    if (event.containsEventKey(RJEventKeyLeftMouse))
    {
        // Shift and the host's consent arm a drag, but the press alone does not start it. The same
        // press can also leave a click pending, as the first motion settles which of the two it
        // is.
        if (event.containsEventKey(RJEventKeyShift) && m_callbacks && m_callbacks->m_canDragCallback &&
            m_callbacks->m_canDragCallback(this))
            m_isDragArmed = true;
        if (m_callbacks && m_callbacks->m_canClickCallback && m_callbacks->m_canClickCallback(this))
            m_isClickPending = true;
    }
    return !m_isDragArmed;
}

bool YXDiagramTableField::customMouseDraggingResponder(RJEvent event)
{
    m_isClickPending = false;
    // After Escape, motion is ignored until the button is released, because customMouseUpResponder
    // is what clears the cancelled flag.
    if (event.containsEventKey(RJEventKeyRightMouse) || !m_isDragArmed || m_isDragCancelled)
        return !m_isDragging;
    m_isDragging = true;
    if (m_callbacks && m_callbacks->m_draggingCallback)
        m_callbacks->m_draggingCallback(this, event.getMousePoint(), event.getControl());
    return false;
}

bool YXDiagramTableField::customMouseUpResponder(RJEvent event)
{
    const bool wasArmed = m_isDragArmed;
    if (m_isDragArmed)
    {
        // The flags are reset before the drop callback, while the row still exists. After Escape
        // m_isDragging is already false, so the release drops nothing.
        m_isDragArmed = false;
        m_isDragCancelled = false;
        if (m_isDragging)
        {
            m_isDragging = false;
            // The host may answer the drop at once with a refresh that frees this row.
            const auto token = obtainLifeToken();
            // Held here: the row that frees itself must not free the closure that runs.
            const std::shared_ptr<const YXDiagramTableFieldCallbacks> callbacks = m_callbacks;
            if (callbacks && callbacks->m_dropCallback)
                callbacks->m_dropCallback(this, event.getControl());
            // With the row gone no member may be read, not even m_isClickPending, hence the
            // constant result.
            if (!*token)
                return false;
        }
    }
    if (m_isClickPending)
    {
        // Made on the first click: most rows are never clicked.
        if (!m_clickTimer)
            m_clickTimer.reset(rjCreateTimer());
        // The event is captured by value, as the timer fires after this call has ended. Stopping
        // the timer first makes it fire once per click.
        m_clickTimer->setTimerFunc(
            [this, event](RJTimer* timer)
            {
                timer->stop();
                onClick(event);
            });
        m_clickTimer->start(kClickDelayMs, event.getControl());
        m_isClickPending = false;
    }
    return !wasArmed;
}

bool YXDiagramTableField::customMouseDoubleClickResponder(RJEvent)
{
    if (m_clickTimer)
        m_clickTimer->stop();
    return true;
}

bool YXDiagramTableField::customKeyDownResponder(RJEvent event)
{
    if (!m_isDragging)
        return !m_isDragCancelled;
    if (event.getKeyCode() == RJKeyCodeEscape)
    {
        // The drag stays armed, so that the release still passes through the drag branch and
        // clears the cancelled flag. Nothing of the row is read after the host's callback, which
        // leaves the host free to refresh the table there.
        m_isDragging = false;
        m_isDragCancelled = true;
        const std::shared_ptr<const YXDiagramTableFieldCallbacks> callbacks = m_callbacks;
        if (callbacks && callbacks->m_dragCancelledCallback)
            callbacks->m_dragCancelledCallback(this, event.getControl());
    }
    return false;
}

bool YXDiagramTableField::isClickTimerRunning() const
{
    return m_clickTimer && m_clickTimer->isRunning();
}

void YXDiagramTableField::onClick(RJEvent event)
{
    if (!getHighlightable())
        return;
    RJControl* control = event.getControl();
    // Not called directly: this runs inside the click timer's own function, and the edit calls out
    // to the host, where a refresh could free the row and the timer with it.
    yxPostWhileAlive(event, this, [this, control] { edit(control); });
}

void YXDiagramTableField::edit(RJControl* control)
{
    const RJTextProperty property = obtainNameTextProperty(false);
    const RJRect content = getContentRect();
    const std::string text = m_fieldInfo->name;

    YXShowInplaceEditInfo info;
    // The editor gets the bare name, without prefix or type. info holds pointers into the locals
    // text and property, so they are valid only while the callback runs.
    info.text = text.c_str();
    info.fontName = property.font.fontName.c_str();
    info.fontSize = property.font.fontSize;
    info.isBold = property.font.bold;
    info.textColor = property.textColor;
    info.textSetting = property.horizontalAlignment;
    info.backgroundColor = getBackgroundColor();
    info.secondFlag = true;
    // The editor starts after the prefix and reaches to the content's right edge: in a row 200
    // wide at 0, with the name at 6 and a prefix of 9, x is 15 and the width 185.
    const int x = m_nameRect.x + m_namePrefixWidth;
    const RJRect rect(x, m_nameRect.y, content.width - x, content.height - m_nameRect.y);
    const std::shared_ptr<const YXDiagramTableFieldCallbacks> callbacks = m_callbacks;
    if (callbacks && callbacks->m_showInplaceEditCallback)
        callbacks->m_showInplaceEditCallback(this, info, control, rect);
}

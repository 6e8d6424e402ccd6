// The table box's painting, in full and compact display, in the six notations, in colour and in black
// and white, on screen and in print. Everything drawn comes from the last layout; nothing is measured
// here.

#include <libyx/model/yx_diagram_table.h>

#include <algorithm>
#include <cmath>

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_painter.h>

#include <libyx/geometry/libyx_tools.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_model_box_support.h>

namespace
{
using Notation = YXDiagramNotation;

constexpr int kIconLeft = 5;
// The icon ends 25 from the title bar's left edge, short of the 30 by which the layout shifts a
// name that would run into it.
constexpr int kIconSide = 20;
constexpr int kCompactGridCells = 3;
constexpr double kCompactGridLineWidth = 2.0;
constexpr int kIconToneLimit = 128;
constexpr double kMarkerHeight = 6.0;
constexpr double kMarkerInset = 20.0;
constexpr double kMarkerLineWidth = 1.5;
constexpr int kEvenOdd = RJFillRuleEvenOdd;
const RJColor kClassicBorder(179, 179, 179, 1.0);
const RJColor kCompactTitle(55, 131, 192, 1.0);
const RJColor kMarkerColor(51, 51, 51, 1.0);

// Drawing in fractions of the pictogram's rectangle.
struct IconPen
{
    RJPainter* painter;
    RJDoubleRect r;

    // Maps a fraction to a position: with r.x 6 and a width of 20, 0.5 gives 16. Fractions above 1
    // are allowed and land past the rectangle.
    double x(double f) const { return r.x + f * r.width; }
    double y(double g) const { return r.y + g * r.height; }

    void square(double f, double g, double side, const RJColor& color) const
    {
        painter->setFillRule(kEvenOdd);
        painter->addRect(x(f), y(g), side * r.width, side * r.height);
        painter->setColor(color);
        painter->fill();
    }
    void box(double f, double g, double w, double h, const RJColor& color) const
    {
        painter->setFillRule(kEvenOdd);
        painter->addRect(x(f), y(g), w * r.width, h * r.height);
        painter->setColor(color);
        painter->fill();
    }
    // Sweep comes before start here, the reverse of addArc's order, so that a full disc needs
    // neither. The radius is a fraction of the width alone, which keeps the disc round whatever
    // the height.
    void disc(double f, double g, double radius, const RJColor& color, double sweep = 360.0,
              double start = 0.0) const
    {
        painter->setFillRule(kEvenOdd);
        painter->addArc(x(f), y(g), radius * r.width, start, sweep);
        painter->setColor(color);
        painter->fill();
    }
    // Points are fractions but the width is in painter units, so a line keeps its thickness when
    // the pictogram is scaled.
    void line(std::initializer_list<std::pair<double, double>> points, double width,
              const RJColor& color) const
    {
        bool first = true;
        for (const auto& [f, g] : points)
        {
            if (first)
                painter->moveTo(x(f), y(g));
            else
                painter->lineTo(x(f), y(g));
            first = false;
        }
        painter->setLineWidth(width);
        painter->setColor(color);
        painter->stroke();
    }
};

void paintRoleIcon(const IconPen& pen, YXDimensionalRole role, const RJColor& a, const RJColor& b)
{
    constexpr double kSmall = 0.2;
    constexpr double kLarge = 0.45;
    switch (role)
    {
    case YXDimensionalRole::Dimension:
        pen.square(0.5, 0.49, kSmall, b);
        // A large square at 0.7 reaches to 1.15, so the icon runs over its rectangle by 3 units at
        // a side of 20.
        pen.square(0.7, 0.0, kLarge, a);
        pen.square(0.05, 0.7, kLarge, a);
        break;
    case YXDimensionalRole::Fact:
        pen.square(0.8, 0.0, kSmall, b);
        pen.square(0.05, 0.85, kSmall, b);
        pen.square(0.3, 0.3, kLarge, a);
        break;
    case YXDimensionalRole::Outrigger:
        pen.square(0.45, 0.5, kSmall, b);
        pen.square(0.25, 0.7, kSmall, b);
        pen.square(0.05, 0.9, kSmall, b);
        pen.square(0.7, 0.0, kLarge, a);
        break;
    default:
        break;
    }
}

void paintComponentIcon(const IconPen& pen, YXDataVaultComponent component, const RJColor& a,
                        const RJColor& b)
{
    switch (component)
    {
    case YXDataVaultComponent::Hub:
        // The three lines go first and meet at 0.65, 0.5, so the discs drawn afterwards cover
        // their ends.
        pen.line({{0.2, 0.3}, {0.65, 0.5}}, 2.0, b);
        pen.line({{0.95, 0.15}, {0.65, 0.5}}, 2.0, b);
        pen.line({{0.9, 0.9}, {0.65, 0.5}}, 2.0, b);
        pen.disc(0.2, 0.3, 0.15, b);
        pen.disc(0.95, 0.15, 0.15, b);
        pen.disc(0.9, 0.9, 0.15, b);
        pen.disc(0.65, 0.5, 0.2, a);
        break;
    case YXDataVaultComponent::Link:
        pen.line({{0.4, 0.15}, {0.15, 0.15}, {0.15, 0.85}, {0.4, 0.85}}, 4.0, a);
        pen.line({{0.6, 0.15}, {0.85, 0.15}, {0.85, 0.85}, {0.6, 0.85}}, 4.0, a);
        pen.box(0.3, 0.42, 0.4, 0.16, b);
        break;
    case YXDataVaultComponent::Satellite:
        pen.box(0.1, 0.45, 0.8, 0.1, b);
        pen.disc(0.5, 0.5, 0.25, a);
        break;
    case YXDataVaultComponent::Bridge:
        pen.box(0.05, 0.3, 0.9, 0.15, a);
        pen.box(0.15, 0.45, 0.15, 0.45, b);
        pen.box(0.7, 0.45, 0.15, 0.45, b);
        break;
    case YXDataVaultComponent::PointInTime:
        pen.disc(0.5, 0.5, 0.4, b);
        pen.line({{0.5, 0.2}, {0.5, 0.5}, {0.72, 0.62}}, 2.0, a);
        break;
    case YXDataVaultComponent::Reference:
        // Sweep 180 from 180 draws half a disc, closed off by the box, whose top is at the disc's
        // centre line.
        pen.disc(0.5, 0.55, 0.35, b, 180.0, 180.0);
        pen.box(0.15, 0.55, 0.7, 0.3, a);
        break;
    default:
        break;
    }
}
} // namespace

// ---- Colours --------------------------------------------------------------------------------------------

RJColor YXDiagramTable::getPaintColor(bool printing)
{
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack;
    return getColor();
}

RJColor YXDiagramTable::getPaintBorderColor(bool printing)
{
    if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
        return getPaintColor(printing);
    return getNotation() == Notation::Classic ? kClassicBorder : getPaintColor(printing);
}

// ---- Steps ----------------------------------------------------------------------------------------------

bool YXDiagramTable::hasRoundedOutline()
{
    const Notation notation = getNotation();
    // In IDEF1X the shape depends on the relations as well: one entry in m_referencingRelations is
    // enough to round the corners, and with them the clip and the plain area.
    return notation == Notation::Default || notation == Notation::Classic ||
           (notation == Notation::IDEF1X && !m_referencingRelations.empty());
}

RJRect YXDiagramTable::plainRowsArea(RJPainter* painter, const RJRect& filled, const RJRect& outline)
{
    // Off whole pixels a row's edge shares partly covered pixels with the outline's clip, where a second
    // fill would show.
    if (!painter->mapsUnitsToWholePixels())
        return RJRect();
    // The corners take the rounded-up radius off the top and bottom. With an outline from 0 to
    // 200, rows filled from 30 and a radius counted as 5, the area runs from 30 to 195: the title
    // bar already keeps the rows away from the upper corners.
    const int radius = hasRoundedOutline() ? static_cast<int>(std::ceil(kYXBoxCornerRadius)) : 0;
    const int top = std::max(filled.y, outline.y + radius);
    const int bottom = std::min(rjMaxY(filled), rjMaxY(outline) - radius);
    const int left = std::max(filled.x, outline.x);
    const int right = std::min(rjMaxX(filled), rjMaxX(outline));
    return bottom > top && right > left ? RJRect(left, top, right - left, bottom - top) : RJRect();
}

void YXDiagramTable::addOutlinePath(RJPainter* painter, const RJRect& rect)
{
    const Notation notation = getNotation();
    const RJDoubleRect r(rect);
    if (hasRoundedOutline())
    {
        yxAddRoundedRect(painter, r);
        return;
    }
    painter->addRect(r);
    painter->closePath();
    if (notation != Notation::Simple && notation != Notation::IDEF1X)
    {
        // A line of its own inside the same path: a stroke draws it with the outline, while a clip
        // gains nothing from it, since a lone line encloses no area.
        painter->moveTo(r.x, r.y + m_titleBarHeight);
        painter->relativeLineTo(r.width, 0.0);
    }
}

// Leaves the outline as the current path in each branch, so the caller must either clip with it or
// start a new path. The stroke comes before the clip, which would otherwise cut off its outer
// half; the fills painted later cover the inner half.
void YXDiagramTable::paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect)
{
    addOutlinePath(painter, rect);
    if (!m_isCompact)
    {
        painter->setLineWidth(getBorderWidth());
        painter->setColor(getPaintBorderColor(printing));
        painter->strokePreserve();
    }
    else if (m_diagramSetting && m_diagramSetting->m_isBlackWhite)
    {
        // Compact display in colour gets no line around its coloured cells. In black and white the
        // fills are the background colour, and without the outline the picture would have no edge.
        painter->setLineWidth(getBorderWidth());
        painter->setColor(getPaintColor(printing));
        painter->strokePreserve();
    }
}

void YXDiagramTable::paintTitleBar(RJPainter* painter, bool printing, const RJRect& rect)
{
    const Notation notation = getNotation();
    const RJDoubleRect r(rect);
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    if (notation == Notation::IDEF1X)
    {
        // The name stands above the box: no fill and no line.
    }
    else if (blackWhite)
    {
        yxFillRect(painter, r,
                   printing ? obtainPrintColor(YXThemeColorType::Background) : getBackgroundColor());
        if (notation != Notation::Simple)
        {
            // Separates the title from the rows. In full display Simple passes the whole box as
            // the title, so its lower edge is the outline's already.
            painter->setLineWidth(getBorderWidth());
            painter->setColor(getPaintColor(printing));
            painter->moveTo(r.x, r.y + r.height);
            painter->relativeLineTo(r.width, 0.0);
            painter->stroke();
        }
    }
    else if (notation == Notation::Classic)
    {
        const bool selected = getSelected();
        // Both ends have the same x, so the colours run from top to bottom. The gradient is
        // cleared after the fill so that it doesn't colour the shapes that follow.
        painter->beginLinearGradient(0.0, r.y, 0.0, r.y + r.height);
        painter->addGradientColorStop(0.0, selected ? m_selectedLightColor : m_lightColor);
        painter->addGradientColorStop(1.0, selected ? m_selectedDarkColor : m_darkColor);
        painter->endLinearGradient();
        painter->addRect(r);
        painter->fill();
        painter->clearGradient();
    }
    else
    {
        yxFillRect(painter, r, m_isCompact ? kCompactTitle : getPaintColor(printing));
    }
    if (m_isCompact)
        return;

    // Simple has no rows, so name and comment are centred together in the whole box; elsewhere
    // they start at the top of the title bar.
    const int top = notation == Notation::Simple
                        ? yxCentredTitleTop(rect.y, rect.height, m_nameTextHeight, m_commentTextHeight)
                        : rect.y;
    const int nameTop = top + kYXBoxNameTop;
    const RJRect nameRect(rect.x + m_nameOffset, nameTop, rect.width - m_nameOffset, m_nameTextHeight);
    painter->drawText(obtainDisplayName(), getTitleTextProperty(printing), m_nameTextResult.obtain(),
                      RJDoubleRect(nameRect));
    if (m_diagramSetting && m_diagramSetting->m_showTableIcons && isUsingModellingMethod())
    {
        // The icon sets a fill rule, colours and line widths; saving the state keeps them from the
        // comment and rows drawn after it.
        painter->saveState();
        _paintIcon(painter, RJDoubleRect(rect.x + kIconLeft, nameTop, kIconSide, kIconSide));
        painter->restoreState();
    }
    // A height of 0 means the last layout reserved no room for a comment, so none is drawn even
    // when the setting has been switched on since.
    if (m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments && m_commentTextHeight >= 1)
    {
        const RJRect commentRect(rect.x, rjMaxY(nameRect) + kYXBoxCommentGap, rect.width, m_commentTextHeight);
        painter->drawText(m_comment, getCommentTextProperty(printing), m_commentTextResult.obtain(),
                          RJDoubleRect(commentRect));
    }
}

void YXDiagramTable::_paintIcon(RJPainter* painter, const RJDoubleRect& rect)
{
    if (m_isCompact || !m_diagramSetting || !m_diagramSetting->m_showTableIcons)
        return;
    // Light tones for a dark title. A table colour of brightness 127 keeps them and 128 switches
    // to the dark pair; black and white uses one grey for both.
    RJColor a(255, 255, 255, 1.0);
    RJColor b(214, 214, 214, 1.0);
    if (m_diagramSetting->m_isBlackWhite)
    {
        a = RJColor(128, 128, 128, 1.0);
        b = a;
    }
    else if (yxObtainColorBrightness(getColor()) >= kIconToneLimit)
    {
        a = RJColor(78, 78, 78, 1.0);
        b = RJColor(117, 117, 117, 1.0);
    }
    const IconPen pen{painter, rect};
    // With both flags set the dimensional role wins; with neither, nothing is drawn.
    if (m_isDimensionalModeling)
        paintRoleIcon(pen, m_dimensionalRole, a, b);
    else if (m_isDataVaultModeling)
        paintComponentIcon(pen, m_dataVaultComponent, a, b);
}

RJColor YXDiagramTable::columnsBackground(bool printing)
{
    // Used for the fill itself and for the colour the rows are told they lie on, so the two can't
    // differ.
    return printing ? obtainPrintColor(YXThemeColorType::Background) : getBackgroundColor();
}

void YXDiagramTable::paintColumns(RJPainter* painter, bool printing, const RJRect& rect)
{
    const RJDoubleRect r(rect);
    const RJColor background = columnsBackground(printing);
    if (!m_isCompact)
    {
        yxFillRect(painter, r, background);
        return;
    }
    // Fractions are kept: 64 wide gives cells of about 21.33, so neighbours share the same edge
    // and no gap adds up at the right.
    const double cellWidth = r.width / kCompactGridCells;
    const double cellHeight = r.height / kCompactGridCells;
    if (!m_diagramSetting || !m_diagramSetting->m_isBlackWhite)
    {
        for (int i = 0; i < kCompactGridCells; ++i)
            for (int j = 0; j < kCompactGridCells; ++j)
                yxFillRect(painter,
                           RJDoubleRect(r.x + j * cellWidth, r.y + i * cellHeight, cellWidth, cellHeight),
                           getCompactGridColors()[static_cast<size_t>(i)][static_cast<size_t>(j)]);
        return;
    }
    yxFillRect(painter, r, background);
    painter->setLineWidth(kCompactGridLineWidth);
    painter->setColor(!printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack);
    for (int i = 0; i < kCompactGridCells; ++i)
        for (int j = 0; j < kCompactGridCells; ++j)
        {
            // Only edges between cells are drawn, a cell's upper one from the second row on and
            // its left one from the second column on. The outer edges are left to the outline
            // stroked earlier.
            const double x = r.x + j * cellWidth;
            const double y = r.y + i * cellHeight;
            if (i > 0)
            {
                painter->addLine(x, y, x + cellWidth, y);
                painter->stroke();
            }
            if (j > 0)
            {
                painter->addLine(x, y, x, y + cellHeight);
                painter->stroke();
            }
        }
}

void YXDiagramTable::paintColumnsObjects(RJPaintConfig* config, RJRect dirtyRect, const PlainRows* plain)
{
    // Rows wholly on the plain area are drawn under the outline's rectangle instead of its rounded clip:
    // the two are the same pixels there, and vector output writes a rounded clip out for every operation
    // under it but drops a rectangle that holds the operation.
    bool underRectangle = false;
    // Trades one clip for the other by restoring and saving again, so the caller must have one
    // saved state open just for the outline's clip, and still has one open afterwards. Without a
    // painter the clip stays as it is, but rows are still told their background.
    const auto switchClip = [&](bool rectangle)
    {
        if (!plain || !plain->painter || rectangle == underRectangle)
            return;
        RJPainter* painter = plain->painter;
        painter->restoreState();
        painter->saveState();
        // Drops a path left by earlier drawing, which the clip would otherwise take in.
        painter->newPath();
        if (rectangle)
            painter->addRect(RJDoubleRect(plain->outline));
        else
            addOutlinePath(painter, plain->outline);
        painter->clip();
        underRectangle = rectangle;
    };
    // By index: a row's paint must not change the list, but a stale iterator would be worse.
    for (size_t i = 0; i < m_layoutFields.size(); ++i)
    {
        YXDiagramTableField* row = m_layoutFields[i];
        if (!row->isVisible())
            continue;
        const RJRect rowDirty = translateRectToChild(dirtyRect, row);
        if (!row->inRect(rowDirty))
            continue;
        bool onPlain = false;
        if (plain && !rjIsEmptyRect(plain->area))
        {
            // Wholly on the plain area means that cutting the content by it changes nothing. With
            // an area ending at 195, a row from 160 to 180 passes and one from 180 to 200 doesn't.
            const RJRect under = translateRectToChild(plain->area, row);
            const RJRect content = row->getContentRect();
            onPlain = rjIntersectionRect(under, content) == content;
        }
        switchClip(onPlain);
        if (onPlain)
            row->m_paintedOnColor = plain->fill;
        row->paint(config, rowDirty);
        // Cleared right after painting, because the colour holds only for this spot: a dragged row
        // is painted by paintDefault without a known background.
        row->m_paintedOnColor.reset();
    }
    // Back to the outline's clip for the "more" line and for what the caller still paints under
    // it.
    switchClip(false);
    if (m_moreColumnsObject && m_moreColumnsObject->isVisible())
    {
        const RJRect moreDirty = translateRectToChild(dirtyRect, m_moreColumnsObject);
        if (m_moreColumnsObject->inRect(moreDirty))
            m_moreColumnsObject->paint(config, moreDirty);
    }
}

void YXDiagramTable::paintMoreColumns(RJPainter* painter, const RJRect& rect)
{
    // The layout empties this rectangle when there is no "more" line.
    if (rect.width < 1 || rect.height < 1)
        return;
    painter->drawText(m_moreText, getColumnTextProperty(), m_moreTextResult.obtain(), RJDoubleRect(rect));
}

void YXDiagramTable::paintPrimaryKeyBorder(RJPainter* painter, bool printing, const RJRect& rect)
{
    // The half unit keeps the wider line on whole units. With the key area ending at 70, the
    // normal line covers 69 to 71; the bold one is centred on 69.5 and covers 68 to 71, growing
    // upwards only.
    const double y = rect.y + m_keyAreaHeight - (m_bold ? 0.5 : 0.0);
    painter->moveTo(rect.x, y);
    painter->relativeLineTo(rect.width, 0.0);
    painter->setLineWidth(m_bold ? 3.0 : 2.0);
    painter->setColor(getPaintBorderColor(printing));
    painter->stroke();
}

void YXDiagramTable::paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect)
{
    if (printing)
        return;
    yxFillRect(painter, RJDoubleRect(rect), yxAssistantOverlayColor());
}

void YXDiagramTable::paintDropMarker(RJPainter* painter)
{
    if (m_dropIndex < 0)
        return;
    const size_t index = static_cast<size_t>(m_dropIndex);
    // Stays in use when the index is 0 and no visible row stands there, as in a table without
    // fields.
    RJRect reference = m_draggingFieldRect;
    double top = reference.y - kMarkerHeight / 2;
    if (index < m_fields.size() && m_fields[index]->isVisible())
    {
        // Dropping before a visible row centres the marker on its upper edge: a row at 100 gives
        // 97 to 103.
        reference = m_fields[index]->getRect();
        top = reference.y - kMarkerHeight / 2;
    }
    else if (std::min(index, m_fields.size()) > 0)
    {
        // Otherwise the marker starts at the lower edge of the row before the index. The clamp
        // covers an index past the end: with three fields, index 5 goes by the third.
        reference = m_fields[std::min(index, m_fields.size()) - 1]->getRect();
        top = rjMaxY(reference);
    }
    const double left = reference.x + kMarkerInset;
    const double width = reference.width - 2 * kMarkerInset;
    painter->moveTo(left, top);
    painter->relativeLineTo(0.0, kMarkerHeight);
    painter->moveTo(left, top + kMarkerHeight / 2);
    painter->relativeLineTo(width, 0.0);
    painter->moveTo(left + width, top);
    painter->relativeLineTo(0.0, kMarkerHeight);
    painter->setLineWidth(kMarkerLineWidth);
    painter->setColor(kMarkerColor);
    painter->stroke();
}

// ---- Full and compact display ---------------------------------------------------------------------------

void YXDiagramTable::paintDefault(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool printing = yxIsPrintingPass(config);
    const bool assistants = m_diagramSetting && m_diagramSetting->m_isModelAssistantShown;
    // Covers the box alone: the dragged row and the drop marker may lie outside it, so they are
    // handled after this test.
    if (RJObject::inRect(dirtyRect))
    {
        const Notation notation = getNotation();
        // The same inset and title height as in the layout, on which the row rectangles rest.
        const RJRect c = insetUnlessClassic(getContentRect());
        const RJRect title(c.x, c.y, c.width, m_titleBarHeight);
        const RJRect fields(c.x, c.y + m_titleBarHeight, c.width, c.height - m_titleBarHeight);
        if (notation == Notation::IDEF1X)
        {
            // The name is outside the outline, so it is painted before the clip, which holds only
            // the rows.
            paintTitleBar(painter, printing, title);
            paintLayoutClip(painter, printing, fields);
            painter->saveState();
            painter->clip();
            paintColumns(painter, printing, fields);
            // The highlight's outline reaches into the rows, which paint over it.
            if (shouldPaintHighlight(config))
            {
                paintHighlight(painter);
                paintColumnsObjects(config, dirtyRect);
            }
            else
            {
                // A null painter leaves the clip alone; the rows only learn the colour they lie
                // on. That would be untrue over a highlight, which is why the other branch passes
                // nothing.
                const PlainRows plain{plainRowsArea(painter, fields, fields), columnsBackground(printing), nullptr,
                                      fields};
                paintColumnsObjects(config, dirtyRect, &plain);
            }
            paintMoreColumns(painter, m_moreTextRect);
            // Comes after the rows, which could otherwise paint over the line.
            paintPrimaryKeyBorder(painter, printing, fields);
            if (assistants)
                paintBlurredOverlay(painter, printing, fields);
            painter->restoreState();
        }
        else if (notation == Notation::Simple)
        {
            paintLayoutClip(painter, printing, c);
            // This branch doesn't clip, so the outline left as the current path has to be dropped
            // before the title's fill adds its own.
            painter->newPath();
            paintTitleBar(painter, printing, c);
            if (shouldPaintHighlight(config))
                paintHighlight(painter);
            if (assistants)
                paintBlurredOverlay(painter, printing, c);
        }
        else
        {
            paintLayoutClip(painter, printing, c);
            painter->saveState();
            painter->clip();
            paintTitleBar(painter, printing, title);
            paintColumns(painter, printing, fields);
            // Handed over after the save and clip above, which is the state paintColumnsObjects
            // swaps when it changes clips.
            const PlainRows plain{plainRowsArea(painter, fields, c), columnsBackground(printing), painter, c};
            paintColumnsObjects(config, dirtyRect, &plain);
            paintMoreColumns(painter, m_moreTextRect);
            if (assistants)
                paintBlurredOverlay(painter, printing, c);
            painter->restoreState();
            // Outside the clip, so that a highlight reaching past the outline isn't cut.
            if (shouldPaintHighlight(config))
                paintHighlight(painter);
        }
    }
    // Painted after the box and outside its clip, so the dragged row stays on top and can leave
    // the box.
    if (m_draggingField && m_draggingField->isVisible())
    {
        const RJRect rowDirty = translateRectToChild(dirtyRect, m_draggingField);
        if (m_draggingField->inRect(rowDirty))
            m_draggingField->paint(config, rowDirty);
    }
    paintDropMarker(painter);
    rjDestroyPainter(painter);
}

void YXDiagramTable::paintCompact(RJPaintConfig* config, RJRect dirtyRect)
{
    RJPainter* painter = rjCreatePainterWithObject(config, this);
    const bool printing = yxIsPrintingPass(config);
    const RJRect p = m_compactRect;
    // Whole-number division leaves the remainder to the grid: 50 high gives a title of 12 and a
    // grid of 38.
    const int titleHeight = p.height / 4;
    paintLayoutClip(painter, printing, p);
    painter->saveState();
    painter->clip();
    paintTitleBar(painter, printing, RJRect(p.x, p.y, p.width, titleHeight));
    paintColumns(painter, printing, RJRect(p.x, p.y + titleHeight, p.width, p.height - titleHeight));
    if (m_diagramSetting && m_diagramSetting->m_isModelAssistantShown)
        paintBlurredOverlay(painter, printing, p);
    painter->restoreState();
    if (shouldPaintHighlight(config))
        paintHighlight(painter);
    // This painter is finished before the base class does its own compact painting with the same
    // config.
    rjDestroyPainter(painter);
    YXDiagramModelObject::paintCompact(config, dirtyRect);
}

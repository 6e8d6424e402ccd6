// The table box's layout: title bar, name offset, the rows it has room for and the "more" line, the
// sizes it asks for, and growing to show its rows.
//
// Rows sit in the content rectangle (inset by 1 outside Classic) below the title bar. The last row of
// that area is kept for the "more" line: rows are placed only above it, and when exactly one row is
// left out it takes the kept row itself. In IDEF1X the key rows come first, in an area of their own
// (one empty row when there are no key rows). Sub-fields hidden by the diagram are neither shown nor
// counted. Everything measured here is kept in members; painting only reads them.

#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/model/yx_diagram_table.h>

#include <algorithm>

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_event.h>
#include <rj/rj_localize.h>

#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_model_box_support.h>
#include <libyx/model/yx_model_support.h>

namespace
{
using Notation = YXDiagramNotation;

constexpr int kTitlePadding = 12;
constexpr int kMinimumRowTextHeight = 12;
constexpr int kRowPadding = 4;
// With modelling icons shown, a centred name that would start left of 38 has its rectangle moved
// 30 to the right. The icon, painted from 5 to 25, then stays clear of the text.
constexpr int kIconNameOffset = 30;
constexpr int kIconNameLimit = 38;
constexpr int kCompactSide = 64;
constexpr double kFitCommentCap = 400.0;
const RJColor kColumnTextColor(153, 153, 153, 1.0);
} // namespace

// ---- Text properties ------------------------------------------------------------------------------------

RJTextProperty YXDiagramTable::getTitleTextProperty(bool printing)
{
    if (m_isCompact)
        return getCompactModeTitleTextProperty();
    RJTextProperty property = m_textProperty;
    if (m_diagramSetting)
    {
        property.font.fontName = m_diagramSetting->m_databaseObjectFontName;
        property.font.fontSize = m_diagramSetting->m_databaseObjectFontSize;
    }
    property.font.bold = true;
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
    // IDEF1X paints no fill behind the name, so the text takes plain black or white instead of the
    // table's own colour. The theme counts on screen only: print gets black even in the dark
    // theme.
    if (blackWhite || getNotation() == Notation::IDEF1X)
        property.textColor = !printing && getCurrentTheme() == YXTheme::Dark ? kYXBoxWhite : kYXBoxBlack;
    return property;
}

RJTextProperty YXDiagramTable::getCommentTextProperty(bool printing)
{
    RJTextProperty property = getTitleTextProperty(printing);
    property.textColor.a = 0.6;
    return property;
}

RJTextProperty YXDiagramTable::getColumnTextProperty()
{
    RJTextProperty property;
    property.textColor = kColumnTextColor;
    property.font.fontName = m_diagramSetting ? m_diagramSetting->m_databaseObjectFontName : "Default";
    property.font.fontSize = (m_diagramSetting ? m_diagramSetting->m_databaseObjectFontSize : 14) - 2;
    // Bold follows the highlight of the "more" line, which is why the mouse handlers drop
    // m_moreTextResult when they change it.
    property.font.bold = m_moreColumnsObject && m_moreColumnsObject->getHighlighted();
    property.font.italic = false;
    property.horizontalAlignment = RJTextAlignLeft;
    property.verticalAlignment = RJTextAlignMiddle;
    return property;
}

// ---- Shared helpers -------------------------------------------------------------------------------------

RJRect YXDiagramTable::insetUnlessClassic(RJRect rect)
{
    return getNotation() == Notation::Classic ? rect : rjInflateRect(rect, -1, -1);
}

bool YXDiagramTable::isShownByDiagram(const YXDiagramTableField* field) const
{
    const bool subfields = !m_diagramSetting || m_diagramSetting->m_showTableSubfields;
    return subfields || field->getFieldInfo().depth < 1;
}

// ---- Layout ---------------------------------------------------------------------------------------------

void YXDiagramTable::customLayout()
{
    YXDiagramModelObject::customLayout();
    const Notation notation = getNotation();

    const RJDoubleSize nameSize = yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false));
    const int nameWidth = yxCeilToInt(nameSize.width);
    // Heights and widths are rounded up, so 16.2 becomes 17. The screen property serves print too,
    // because outside compact display the two differ only in colour.
    m_nameTextHeight = yxCeilToInt(nameSize.height);
    m_titleBarHeight = m_nameTextHeight + kTitlePadding;
    m_commentTextHeight = 0;
    if (!m_isCompact && m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments)
    {
        m_commentTextHeight = yxCeilToInt(yxMeasureTextLine(m_comment, getCommentTextProperty(false)).height);
        if (m_commentTextHeight != 0)
            m_titleBarHeight += m_commentTextHeight + kYXBoxCommentGap;
    }

    const RJRect content = getContentRect();
    m_nameOffset = 0;
    if (m_isCompact)
    {
        m_compactRect = yxCompactPictureRect(content, m_compactScale);
    }
    else if (withUnknownModelObject())
    {
        layoutUnknownObject(yxUnknownMarkerRect(insetUnlessClassic(content), notation == Notation::Simple,
                                                nameWidth, m_nameTextHeight, m_commentTextHeight,
                                                m_nameOffset));
    }
    else if (getShowTableIcons() && isUsingModellingMethod())
    {
        const RJRect r = insetUnlessClassic(content);
        // Tests where a centred name would start. With r.x 1, width 120 and a name 60 wide that is
        // 1 + 30 = 31, below 38, so the name is shifted; at width 160 it is 51 and there is no
        // shift.
        if (r.x + (r.width - nameWidth) / 2 < kIconNameLimit)
            m_nameOffset = kIconNameOffset;
    }
    // Painting reuses these text results, so they go whenever the name, font or rectangles may
    // have changed.
    m_nameTextResult.reset();
    m_commentTextResult.reset();
    m_moreTextResult.reset();

    // A row left out keeps no place or size of an earlier layout: the same box lays out the same whatever
    // it was before (undo compares the rows with what they were).
    std::vector<RJRect> rowRects;
    // The old rectangles are kept by index for the comparison at the end, so m_fields must keep
    // its order and length until then.
    rowRects.reserve(m_fields.size());
    for (YXDiagramTableField* row : m_fields)
    {
        rowRects.push_back(row->getRect());
        row->setVisible(false);
        row->setRect(RJRect());
    }
    m_layoutFields.clear();
    m_rowsUnderMoreLine.clear();
    m_moreText.clear();
    m_moreTextRect = RJRect();
    RJRect moreRect;
    bool moreVisible = false;
    // Stays 0 in compact display and in Simple, which skip the block below and leave the rows
    // hidden with empty rectangles.
    m_rowHeight = 0;
    m_keyAreaHeight = 0;

    if (!m_isCompact && notation != Notation::Simple)
    {
        // One height serves all rows, measured on a sample with a tall letter and a descender.
        // Text 15 high gives 19; text 9 high is raised to 12 and gives 16.
        const int rowHeight = std::max(yxCeilToInt(yxMeasureTextLine("Wp", getColumnTextProperty()).height),
                                       kMinimumRowTextHeight) +
                              kRowPadding;
        const RJRect inset = insetUnlessClassic(content);
        const RJRect fieldArea(inset.x, inset.y + m_titleBarHeight, inset.width,
                               inset.height - m_titleBarHeight);
        // Shorter than the field area by the kept row. With 100 to fill and rows of 20, four rows
        // go into the upper 80; a fifth, left out alone, takes the last 20, while with six rows
        // the last 20 says that 2 more exist.
        const RJRect rowArea(fieldArea.x, fieldArea.y, fieldArea.width, fieldArea.height - rowHeight);
        int top = fieldArea.y;
        // Starts with the whole list; placing a row or finding it hidden by the diagram takes it
        // out. What remains at the end is what the "more" line counts.
        std::vector<YXDiagramTableField*> leftOut = m_fields;
        // The row must still be in the list, as erasing the end iterator is undefined. That holds
        // because a row leaves once at most, either placed or skipped as a hidden sub-field.
        const auto leave = [&leftOut](YXDiagramTableField* row)
        { leftOut.erase(std::find(leftOut.begin(), leftOut.end(), row)); };
        const auto place = [&](YXDiagramTableField* row)
        {
            // A row that doesn't fit changes nothing, so top still marks the first free row, where
            // the lone left-out row or the "more" line goes.
            const RJRect rect(fieldArea.x, top, fieldArea.width, rowHeight);
            if (!yxRectFitsIn(rowArea, rect))
                return false;
            row->setRect(rect);
            row->setVisible(true);
            leave(row);
            top += rowHeight;
            return true;
        };

        std::vector<YXDiagramTableField*> others;
        if (notation == Notation::IDEF1X)
        {
            std::vector<YXDiagramTableField*> keys;
            for (YXDiagramTableField* row : m_fields)
                (row->getFieldInfo().isPrimaryKey() ? keys : others).push_back(row);
            if (keys.empty())
                top += rowHeight;
            // After the first key row that doesn't fit, the rest stay in leftOut. The other rows
            // then fail as well, since top hasn't moved and their height is the same.
            for (YXDiagramTableField* row : keys)
                if (!place(row))
                    break;
            m_layoutFields = keys;
            m_keyAreaHeight = top - fieldArea.y;
        }
        else
        {
            others = m_fields;
        }
        m_layoutFields.insert(m_layoutFields.end(), others.begin(), others.end());
        // The loop runs on after the first row that doesn't fit, because hidden sub-fields further
        // down must still leave the list or they would be counted. The flag keeps a later row from
        // being placed past a missing one.
        bool fitting = true;
        for (YXDiagramTableField* row : others)
        {
            if (!isShownByDiagram(row))
                leave(row);
            else if (fitting)
                fitting = place(row);
        }

        const size_t count = leftOut.size();
        if (count == 1)
        {
            // Tested against the full field area, including the kept row. In a box too low even
            // for that, the row stays hidden and there is no "more" line either.
            const RJRect rect(fieldArea.x, top, fieldArea.width, rowHeight);
            if (yxRectFitsIn(fieldArea, rect))
            {
                leftOut.front()->setRect(rect);
                leftOut.front()->setVisible(true);
            }
        }
        else if (count >= 2)
        {
            for (YXDiagramTableField* row : leftOut)
            {
                const RJRect rect = row->getRect();
                row->setRect(RJRect(rect.x, rect.y, rect.width, rowHeight));
            }
            m_moreText = std::to_string(count) +
                         rjLocalizeString(m_isCollection ? " more items..." : " more columns...");
            // With two or more rows left out the list can't be empty. The first row is laid out
            // now because its name padding is read next, to line the text up with the row names.
            YXDiagramTableField* first = m_layoutFields.front();
            first->layout();
            const int padding = first->obtainNameLeftPadding();
            m_moreTextRect = RJRect(fieldArea.x + padding, top, fieldArea.width - padding, rowHeight);
            moreRect = RJRect(fieldArea.x, top, fieldArea.width, rowHeight);
            moreVisible = true;
            for (YXDiagramTableField* row : m_layoutFields)
                if (std::find(leftOut.begin(), leftOut.end(), row) != leftOut.end())
                    m_rowsUnderMoreLine.push_back(row);
        }
        // More rows left out than there are non-key rows means that key rows are among them, so
        // the key area takes in the last row too. With five keys, two other rows and three keys
        // placed, four are left out and the area grows from three rows to four.
        if (count > others.size())
            m_keyAreaHeight += rowHeight;
        m_rowHeight = rowHeight;
    }

    if (m_moreColumnsObject)
    {
        m_moreColumnsObject->setRect(moreRect);
        m_moreColumnsObject->setVisible(moreVisible);
    }

    // A row is laid out again after the table when the settings its texts follow changed, shown or left
    // out (a row left out would keep the name of the last notation that showed it), or when its place
    // did.
    const YXDiagramSetting* setting = m_diagramSetting;
    const auto rowSettings = std::make_tuple(
        setting ? setting->m_notation : Notation::Default,
        setting ? setting->m_databaseObjectFontName : std::string("Default"),
        setting ? setting->m_databaseObjectFontSize : 14, setting && setting->m_showTableFieldComments,
        setting && setting->m_showTableFieldNotNull);
    const bool settingsChanged = m_rowLayoutSettings != rowSettings;
    m_rowLayoutSettings = rowSettings;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (settingsChanged || m_fields[i]->getRect() != rowRects[i])
            m_fields[i]->setRequireToVerifyLayout(true);
}

bool YXDiagramTable::isRowUnderMoreLine(const YXDiagramTableField* row) const
{
    return std::find(m_rowsUnderMoreLine.begin(), m_rowsUnderMoreLine.end(), row) !=
           m_rowsUnderMoreLine.end();
}

RJRect YXDiagramTable::obtainRowRectForRelation(const YXDiagramTableField* row) const
{
    // A row under the "more" line has no place of its own, so its relations share the line's
    // rectangle. A single left-out row isn't in that list and keeps its own; a sub-field hidden by
    // the diagram returns the rectangle the layout emptied.
    if (m_moreColumnsObject && isRowUnderMoreLine(row))
        return m_moreColumnsObject->getRect();
    return row->getRect();
}

// ---- Sizes ----------------------------------------------------------------------------------------------

RJSize YXDiagramTable::obtainFitSize()
{
    if (m_isCompact)
        return RJSize(kCompactSide, kCompactSide);
    const int nameWidth =
        yxCeilToInt(yxMeasureTextLine(obtainDisplayName(), getTitleTextProperty(false)).width);
    int width = nameWidth;
    // Taken from the last layout, like the row height and row order below, so the table must have
    // been laid out before its fit size means anything.
    int height = m_titleBarHeight;
    if (m_diagramSetting && m_diagramSetting->m_showDatabaseObjectComments)
    {
        const double commentWidth = yxMeasureTextLine(m_comment, getCommentTextProperty(false)).width;
        width = std::max(static_cast<int>(std::min(std::ceil(commentWidth), kFitCommentCap)), nameWidth);
    }
    if (getNotation() != Notation::Simple)
    {
        // Starts at one row to match the row the layout keeps at the bottom: five shown rows of 20
        // ask for 120.
        int rowsHeight = m_rowHeight;
        int widest = 0;
        for (YXDiagramTableField* row : m_layoutFields)
        {
            if (!isShownByDiagram(row))
                continue;
            int rowWidth = 0;
            if (row->isVisible())
            {
                rowWidth = row->obtainFitSize().width;
            }
            else
            {
                // A hidden row is shown and laid out just to be measured, then hidden again so
                // that the result of the last layout stands.
                row->setVisible(true);
                row->layout();
                rowWidth = row->obtainFitSize().width;
                row->setVisible(false);
            }
            widest = std::max(widest, rowWidth);
            rowsHeight += m_rowHeight;
        }
        // IDEF1X spends one row on an empty key area, as the layout does.
        const bool keyless = std::none_of(m_fields.begin(), m_fields.end(), [](const YXDiagramTableField* row)
                                          { return row->getFieldInfo().isPrimaryKey(); });
        if (getNotation() == Notation::IDEF1X && keyless)
            rowsHeight += m_rowHeight;
        width = std::max(width, widest);
        height += rowsHeight;
    }
    return RJSize(std::max(kYXBoxMinimumFitSide, width), std::max(kYXBoxMinimumFitSide, height));
}

// ---- Growing to show rows -------------------------------------------------------------------------------

RJRect YXDiagramTable::obtainRectToShowField(YXDiagramTableField* field)
{
    RJRect rect = getGlobalRect(false);
    if (!field || field->isVisible())
        return rect;
    // A sub-field the diagram hides can't be shown by growing, so the loop below doesn't stop at
    // it and counts the missing rows of the whole list.
    const bool hiddenSubfield = !isShownByDiagram(field);
    int count = 0;
    for (YXDiagramTableField* row : m_layoutFields)
    {
        if (!row->isVisible() && isShownByDiagram(row))
            ++count;
        if (row == field && !hiddenSubfield)
            break;
    }
    rect.height += m_rowHeight * count;
    // The last row of the list needs no "more" line after it, so that line's height is given back.
    // With rows of 20, four visible and two under the line, showing the sixth asks for 40 - 20 =
    // 20 more; the one row then left out takes the kept row.
    if (!m_layoutFields.empty() && m_layoutFields.back() == field && m_moreColumnsObject)
        rect.height -= m_moreColumnsObject->getRect().height;
    return adjustRect(rect, ConstraintCallback());
}

void YXDiagramTable::expandAllFields()
{
    YXDiagramTableField* last = nullptr;
    // Aiming at the last row shown by the diagram covers the missing rows before it, as
    // obtainRectToShowField counts them up to its target.
    for (YXDiagramTableField* row : m_layoutFields)
        if (isShownByDiagram(row))
            last = row;
    if (!last)
        return;
    growToRect(obtainRectToShowField(last), "Expand All Fields", false);
}

void YXDiagramTable::growToRect(const RJRect& rect, const std::string& actionName, bool relayout)
{
    // Undo and redo lay the rows out as the growth did, or they would keep the rows of the other size.
    growAsOneStep(rect, actionName, relayout);
}

// ---- The "more" line ------------------------------------------------------------------------------------

bool YXDiagramTable::moreColumnsMouseUp(RJEvent event)
{
    if (!requestExpand(event))
        return false;
    // The growth is posted, not run inside the mouse event. Since the lambda holds a bare this,
    // the table is handed over as the object that must still be alive.
    yxPostWhileAlive(event, this,
                     [this]()
                     {
                         expandAllFields();
                         // Looked at again because this runs later, after the growth. The text
                         // result goes with the highlight, as it was made in bold.
                         if (m_moreColumnsObject)
                         {
                             m_moreColumnsObject->setHighlighted(false);
                             m_moreTextResult.reset();
                             m_moreColumnsObject->invalidate();
                         }
                     });
    return false;
}

bool YXDiagramTable::customMouseMoveResponder(RJEvent event)
{
    if (checkInERDiagram(event.getControl()) && m_moreColumnsObject && m_moreColumnsObject->isVisible())
    {
        const bool over = rjPointInRect(event.getMousePoint(), m_moreColumnsObject->getRect());
        // Acts on a change only, so moving within the line doesn't redraw it at every step.
        if (over != m_moreColumnsObject->getHighlighted())
        {
            m_moreColumnsObject->setHighlighted(over);
            m_moreTextResult.reset();
            m_moreColumnsObject->invalidate();
        }
    }
    return YXDiagramModelObject::customMouseMoveResponder(event);
}

bool YXDiagramTable::customMouseUpResponder(RJEvent event)
{
    if (checkInERDiagram(event.getControl()) && m_moreColumnsObject && m_moreColumnsObject->isVisible() &&
        rjPointInRect(event.getMousePoint(), m_moreColumnsObject->getRect()))
        return moreColumnsMouseUp(event);
    return YXDiagramModelObject::customMouseUpResponder(event);
}

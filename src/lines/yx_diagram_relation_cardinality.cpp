// YXDiagramRelation: the cardinality marks at both ends, laid out per notation into drawing commands
// relative to the end point, the room test, and their painting.

#include <libyx/lines/yx_diagram_relation.h>

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_font.h>
#include <rj/rj_painter.h>

#include <cmath>

#include <libyx/model/yx_diagram_model_object.h>

namespace
{
using Command = YXCardinalityDrawCommand;
using Type = YXCardinalityDrawCommandType;

// The direction in which the line arrives at its end P from the neighbour Q: 1 from smaller x, 3 from
// larger x, 2 from smaller y, 4 from larger y, 0 oblique.
int endDirection(const RJDoublePoint& p, const RJDoublePoint& q)
{
    // The test is exact, so an end segment that is off the axis by any fraction counts as oblique
    // and gets no straight mark. The horizontal case comes first, so two coincident points answer
    // 1.
    if (p.y == q.y)
        return q.x <= p.x ? 1 : 3;
    if (p.x == q.x)
        return q.y <= p.y ? 2 : 4;
    return 0;
}

// End coordinates (a back along the line, c across it) as an offset from the end point.
RJDoublePoint offsetOf(int direction, double a, double c)
{
    // Lets the marks be described once for all four directions. Going back 12 and across 5 gives
    // (-12, 5) for 1, (12, 5) for 3, (5, -12) for 2 and (5, 12) for 4. An oblique 0 would fall
    // into the default and be treated as 4, so callers test for a straight end first.
    switch (direction)
    {
    case 1:
        return RJDoublePoint(-a, c);
    case 3:
        return RJDoublePoint(a, c);
    case 2:
        return RJDoublePoint(c, -a);
    default:
        return RJDoublePoint(c, a);
    }
}

// The four values are the two end points as offsets. paintCardinality adds the anchor, so a
// command holds no diagram coordinates.
Command segment(int direction, double a1, double c1, double a2, double c2)
{
    const RJDoublePoint p = offsetOf(direction, a1, c1);
    const RJDoublePoint q = offsetOf(direction, a2, c2);
    return Command{static_cast<int>(Type::Segment), {p.x, p.y, q.x, q.y}};
}

// The centre lies on the line, a back from the end point. The last two values make the arc a full
// circle, and paintCardinality skips an Arc with fewer than five values.
Command circle(int direction, double a, double radius)
{
    const RJDoublePoint c = offsetOf(direction, a, 0);
    return Command{static_cast<int>(Type::Arc), {c.x, c.y, radius, 0.0, 360.0}};
}

// The bar, foot and circle marks shared by Default, CrowsFoot and Classic; answers the mark's length.
int layoutBarsAndFeet(int direction, int cardinality, std::vector<Command>& commands)
{
    auto foot = [&]
    {
        commands.push_back(segment(direction, 0, -5, 12, 0));
        commands.push_back(segment(direction, 12, 0, 0, 5));
    };
    switch (cardinality)
    {
    case 1:
        commands.push_back(segment(direction, 6, -5, 6, 5));
        commands.push_back(segment(direction, 12, -5, 12, 5));
        return 12;
    case 2:
        foot();
        return 12;
    case 3:
        foot();
        commands.push_back(segment(direction, 12, -5, 12, 5));
        return 12;
    case 4:
        // The circle reaches from 8 to 16 along the line (12 ± 4), which leaves the bar at 6 clear
        // of it and makes the mark 16 long.
        commands.push_back(circle(direction, 12, 4));
        commands.push_back(segment(direction, 6, -5, 6, 5));
        return 16;
    case 5:
        foot();
        // With centre 16 and radius 4 the circle starts at 12, exactly where the strokes of the
        // foot meet.
        commands.push_back(circle(direction, 16, 4));
        return 16;
    default:
        // Zero means no mark: the caller then leaves the rectangle's size alone.
        return 0;
    }
}

// The mark rectangle of a mark of length L along the end segment.
RJRect alongRect(RJRect rect, int direction, int length)
{
    // The marks reach 5 to each side of the line, hence the 10 across it. The rectangle passed in
    // must still have the end point as its corner.
    if (direction == 1 || direction == 3)
        return RJRect(rect.x, rect.y - 5, length, 10);
    return RJRect(rect.x - 5, rect.y, 10, length);
}

// Length of the straight run from the end's vertex along the end segment's axis.
double straightRun(const std::vector<RJDoublePoint>& points, bool fromStart)
{
    const size_t n = points.size();
    // Counts vertices from the chosen end, so the same loop serves both. At least two points are
    // needed, which needPaintCardinalPlug checks before the call.
    auto at = [&](size_t k) { return fromStart ? points[k] : points[n - 1 - k]; };
    const RJDoublePoint p = at(0);
    const RJDoublePoint q = at(1);
    // Two equal points are neither horizontal nor vertical, so a degenerate end segment has a run
    // of 0, as an oblique one has.
    const bool horizontal = p.y == q.y && p.x != q.x;
    const bool vertical = p.x == q.x && p.y != q.y;
    if (!horizontal && !vertical)
        return 0.0;
    // Vertices that stay on the same axis extend the run. For (0,0), (10,0), (30,0), (30,50) the
    // run is 30 from the start and 50 from the end.
    size_t k = 1;
    while (k + 1 < n && (horizontal ? at(k + 1).y == p.y : at(k + 1).x == p.x))
        ++k;
    return std::hypot(at(k).x - p.x, at(k).y - p.y);
}
} // namespace

bool YXDiagramRelation::needPaintCardinalPlug(int end)
{
    const std::vector<RJDoublePoint>& points = getVerticesForPaint();
    if (points.size() < 2)
        return false;
    const double run = straightRun(points, end == 0);
    // On a line of two points both marks share the one segment, so it must have room for twice 20.
    // A length of 30 is too short there, but enough for an end segment of a line with a bend.
    return run >= (points.size() == 2 ? 40.0 : 20.0);
}

void YXDiagramRelation::layoutCardinalPlug(int end, int cardinality, YXCardinalityDrawInfo& info)
{
    // Cleared before the first early return, so an end that gets no mark this time has no commands
    // left from an earlier layout.
    info.commands.clear();
    const std::vector<RJDoublePoint>& points = getVerticesForPaint();
    if (points.size() < 2)
        return;
    const size_t index = end == 0 ? 0 : 1;
    const RJDoublePoint p = end == 0 ? points.front() : points.back();
    const RJDoublePoint q = end == 0 ? points[1] : points[points.size() - 2];
    const int direction = endDirection(p, q);
    RJRect& rect = m_cardinalityRects[index];
    // The corner is put on the end point, with fractions cut off. The notation branches below read
    // it as their base, so this must come before them.
    rect.x = static_cast<int>(p.x);
    rect.y = static_cast<int>(p.y);
    if (!m_diagramSetting)
        return;
    const int notation = static_cast<int>(m_diagramSetting->m_notation);
    // Needed before offsetOf and before the table indexed by direction further down: both are
    // meant for 1 to 4 only.
    const bool straight = direction >= 1 && direction <= 4;
    switch (static_cast<YXDiagramNotation>(notation))
    {
    case YXDiagramNotation::Default:
    case YXDiagramNotation::CrowsFoot:
    case YXDiagramNotation::Classic:
    {
        // These marks are outlines: paintCardinality skips its fill pass and only strokes them.
        info.filled = false;
        if (!straight)
            return;
        const int length = layoutBarsAndFeet(direction, cardinality, info.commands);
        if (length > 0)
            rect = alongRect(rect, direction, length);
        return;
    }
    case YXDiagramNotation::Simple:
        // This notation draws no marks, and the list was already emptied above.
        return;
    case YXDiagramNotation::IDEF1X:
    {
        // Cardinalities 0 and 1 have no mark in this notation, and the list stays empty.
        if (cardinality < 2 || cardinality > 5)
            return;
        // With filled set, paintCardinality fills the shape first and then strokes its outline. As
        // useFillColor is false, fillColorType decides the colour unless the mark is highlighted.
        info.filled = true;
        info.useFillColor = false;
        // The centre is 4 back and the radius 4, so the dot touches the end point and covers 8 of
        // the line. For direction 3 and an end at (100, 50) the centre is (104, 50) and the
        // rectangle (100, 46, 8, 8).
        auto dot = [&]
        {
            if (straight)
                info.commands.push_back(circle(direction, 4, 4));
            const bool across = direction == 1 || direction == 3;
            rect = RJRect(rect.x + (across ? 0 : -4), rect.y + (across ? -4 : 0), 8, 8);
        };
        if (cardinality == 4)
        {
            info.fillColorType = 1;
            if (straight)
            {
                // A diamond 16 long and 10 wide. The first point is repeated at the end because
                // the stroke pass does not close the path; without it one side would be missing.
                // Five points give ten values.
                std::vector<double> values;
                for (const auto& [a, c] :
                     {std::pair{0.0, 0.0}, {8.0, 5.0}, {16.0, 0.0}, {8.0, -5.0}, {0.0, 0.0}})
                {
                    const RJDoublePoint o = offsetOf(direction, a, c);
                    values.push_back(o.x);
                    values.push_back(o.y);
                }
                info.commands.push_back(Command{static_cast<int>(Type::Polyline), values});
                rect = alongRect(rect, direction, 16);
            }
            return;
        }
        // Cardinalities 2, 3 and 5 arrive here and get the dot; 3 has a letter beside it as well.
        info.fillColorType = 6;
        if (cardinality == 3)
        {
            info.label = "P";
            info.textColor = RJColor(153, 186, 212, 1.0);
            if (straight)
            {
                // Top left corners of the 20 by 20 text box, indexed by direction; entry 0 only
                // fills the place, since oblique ends are excluded. For 1 the box spans x from -15
                // to 5 and ends at the height of the line, for 4 it starts 5 below the end point.
                static const RJDoublePoint kOffsets[] = {{0, 0}, {-15, -20}, {5, -20}, {10, -20}, {5, 5}};
                const RJDoublePoint o = kOffsets[direction];
                info.commands.push_back(Command{static_cast<int>(Type::Text), {o.x, o.y, 20, 20}});
            }
            const bool across = direction == 1 || direction == 3;
            rect.x += across ? 0 : 5;
            rect.y += across ? -20 : 0;
        }
        dot();
        return;
    }
    case YXDiagramNotation::UML:
    {
        info.filled = false;
        info.textColor = RJColor(153, 186, 212, 1.0);
        // Indexed by the cardinality, so the order of the entries must match the values 1 to 5.
        // The range test below guards the access.
        static const char* const kLabels[] = {"", "1", "*", "1..*", "0..1", "0..*"};
        int width = 0;
        if (cardinality >= 1 && cardinality <= 5)
        {
            info.label = kLabels[cardinality];
            // The labels of one character get a box 20 wide, the longer ones 25.
            width = cardinality <= 2 ? 20 : 25;
            const bool across = direction == 1 || direction == 3;
            rect = RJRect(rect.x + (across ? 0 : 5), rect.y + (across ? -20 : 0), width, 20);
        }
        RJDoublePoint o(0, 0);
        // An oblique end or a cardinality outside 1 to 5 is turned into 0 and lands in the
        // default, which sets the width back to 0.
        switch (straight && width > 0 ? direction : 0)
        {
        case 1:
            // The box is set off to the left by its width: 20 gives x from -15 to 5, 25 gives x
            // from -25 to 0.
            o = RJDoublePoint(width == 20 ? -15 : -25, -20);
            break;
        case 2:
        case 3:
            o = RJDoublePoint(5, -20);
            break;
        case 4:
            o = RJDoublePoint(5, 5);
            break;
        default:
            width = 0;
            break;
        }
        info.commands.push_back(
            Command{static_cast<int>(Type::Text), {o.x, o.y, static_cast<double>(width), 20}});
        return;
    }
    default:
        return;
    }
}

// Matches the two cardinalities to the ends as drawn, since the referencing box may sit at the
// start or at the end. When it sits at both, the first test wins and the start takes the
// referencing cardinality.
void YXDiagramRelation::layoutCardinalities()
{
    YXDiagramObject* referencing = m_referencingModelObject;
    if (!referencing)
        return;
    int first = 0;
    int last = 0;
    if (obtainConnectedObject(0) == referencing)
    {
        first = m_referencingCardinality;
        last = m_referencedCardinality;
    }
    else if (obtainConnectedObject(obtainConnectorLastIndex()) == referencing)
    {
        first = m_referencedCardinality;
        last = m_referencingCardinality;
    }
    else
    {
        // Connected at neither end: the marks keep their last state.
        return;
    }
    layoutCardinalPlug(0, first, m_cardinalityDrawInfos[0]);
    layoutCardinalPlug(1, last, m_cardinalityDrawInfos[1]);
}

void YXDiagramRelation::customLayout()
{
    // The marks sit at the ends as drawn: the vertices for paint stay as the paint layout trimmed them.
    YXDiagramConnector::customLayout();
    // Both steps read the vertices for paint, so they must follow the base layout. The flags only
    // decide whether paintLine and paintHighlight draw a mark; its commands are laid out either
    // way.
    m_paintCardinality = {needPaintCardinalPlug(0), needPaintCardinalPlug(1)};
    layoutCardinalities();
}

RJRect YXDiagramRelation::customDirtyRect()
{
    RJRect rect = rjUnionRect(YXDiagramConnector::customDirtyRect(), m_iconRect);
    for (const RJRect& mark : m_cardinalityRects)
    {
        // A rectangle that was never given a size is left out, so its position cannot stretch the
        // area to be repainted.
        if (mark.width > 0 && mark.height > 0)
            rect = rjUnionRect(rect, mark);
    }
    return rect;
}

void YXDiagramRelation::paintLine(RJPainter* painter, bool forPrint, RJColor color)
{
    YXDiagramConnector::paintLine(painter, forPrint, color);
    for (int end = 0; end < 2; ++end)
    {
        if (!m_paintCardinality[static_cast<size_t>(end)])
            continue;
        // Set again for each end, because paintCardinality strokes with whatever width and colour
        // are current.
        painter->setLineWidth(m_lineWidth);
        painter->setColor(color);
        paintCardinality(painter, end, forPrint, false);
    }
}

void YXDiagramRelation::paintHighlight(RJPainter* painter)
{
    if (!painter)
        return;
    // The icon is painted here whether or not the line is highlighted; the test for that comes
    // only after the base call. While the line is drawn or moved the icon is left out, as the name
    // is.
    if (!isCreating() && !isMoving())
        paintLinkIcon(painter, false);
    YXDiagramConnector::paintHighlight(painter);
    if (!getHighlighted())
        return;
    for (int end = 0; end < 2; ++end)
    {
        if (!m_paintCardinality[static_cast<size_t>(end)])
            continue;
        // The marks are drawn a second time in the highlight's width and colour, so that they
        // match the highlighted line.
        painter->setLineWidth(getHighlightLineWidth());
        painter->setColor(getPaintHighlightColor());
        paintCardinality(painter, end, false, true);
    }
}

void YXDiagramRelation::paintCardinality(RJPainter* painter, int end, bool printing, bool highlight)
{
    const std::vector<RJDoublePoint>& points = getVerticesForPaint();
    if (!painter || points.size() < 2)
        return;
    const YXCardinalityDrawInfo& info = m_cardinalityDrawInfos[end == 0 ? 0 : 1];
    // Commands are offsets from this point, which is read anew at each painting. It must be the
    // same end that layoutCardinalPlug used.
    const RJDoublePoint anchor = end == 0 ? points.front() : points.back();
    auto value = [](const Command& command, size_t i)
    { return i < command.values.size() ? command.values[i] : 0.0; };
    if (info.filled)
    {
        // Keeps the fill colour from replacing the stroke colour that the caller has set, which
        // the final stroke still needs.
        painter->saveState();
        for (const Command& command : info.commands)
        {
            if (command.type == static_cast<int>(Type::Arc) && command.values.size() >= 5)
                painter->addArc(anchor.x + value(command, 0), anchor.y + value(command, 1), value(command, 2),
                                value(command, 3), value(command, 4));
        }
        for (const Command& command : info.commands)
        {
            if (command.type != static_cast<int>(Type::Polyline) || command.values.size() < 4)
                continue;
            painter->moveTo(anchor.x + command.values[0], anchor.y + command.values[1]);
            for (size_t i = 2; i + 1 < command.values.size(); i += 2)
                painter->lineTo(anchor.x + command.values[i], anchor.y + command.values[i + 1]);
        }
        painter->closePath();
        RJColor fill = getColor();
        // The first match wins: highlight, then an explicit fill colour, then the theme colour. A
        // background fill is plain white when printing, whatever the theme. A type that matches
        // neither keeps getColor().
        if (highlight)
            fill = getPaintHighlightColor();
        else if (info.useFillColor)
            fill = info.fillColor;
        else if (info.fillColorType == static_cast<int>(YXThemeColorType::Background))
            fill = printing ? RJColor(255, 255, 255, 1.0) : obtainDefaultColor(YXThemeColorType::Background);
        else if (info.fillColorType == static_cast<int>(YXThemeColorType::Line))
            fill = getPaintColor(printing);
        painter->setColor(fill);
        painter->fill();
        painter->restoreState();
    }
    // The second pass adds the outlines to the path again, for filled marks too. Only text is
    // painted at once; the rest waits for the single stroke at the end.
    for (const Command& command : info.commands)
    {
        switch (static_cast<Type>(command.type))
        {
        case Type::Arc:
            if (command.values.size() >= 5)
                painter->addArc(anchor.x + command.values[0], anchor.y + command.values[1], command.values[2],
                                command.values[3], command.values[4]);
            break;
        case Type::Segment:
            if (command.values.size() >= 4)
                painter->addLine(anchor.x + command.values[0], anchor.y + command.values[1],
                                 anchor.x + command.values[2], anchor.y + command.values[3]);
            break;
        case Type::Polyline:
            if (command.values.size() >= 2)
            {
                painter->moveTo(anchor.x + command.values[0], anchor.y + command.values[1]);
                // Values are taken in pairs, so an odd one at the end is ignored.
                for (size_t i = 2; i + 1 < command.values.size(); i += 2)
                    painter->lineTo(anchor.x + command.values[i], anchor.y + command.values[i + 1]);
            }
            break;
        case Type::Text:
            if (command.values.size() >= 4)
            {
                // The text colour must not reach the stroke that follows the loop. In black and
                // white mode it is black, whatever colour the layout chose.
                painter->saveState();
                const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;
                painter->setColor(blackWhite ? RJColor(0, 0, 0, 1.0) : info.textColor);
                RJFont font;
                font.fontName = "Arial Unicode MS";
                font.fontSize = 12;
                painter->drawText(info.label, font,
                                  RJDoubleRect(anchor.x + command.values[0], anchor.y + command.values[1],
                                               command.values[2], command.values[3]),
                                  0, 0, 0);
                painter->restoreState();
            }
            break;
        default:
            break;
        }
    }
    // Draws all outlines collected above in one go, with the width and colour set by paintLine or
    // paintHighlight.
    painter->stroke();
}

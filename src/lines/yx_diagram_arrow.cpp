/*
 * Gives a connector its two end heads: it keeps a style for each end, works out the head shapes
 * and paints them over the line. Layout runs the base line's layout first, then places a head at
 * each tip and cuts the paint vertices back so that the stroke stops where the head takes over.
 * The shapes are kept in two lists, polygons and circles, which both normal and highlight painting
 * read without recomputing them. Anything that alters a style must therefore run the layout again
 * before the next paint. Styles are plain integers in memory and names in saved data.
 */
#include <libyx/lines/yx_diagram_arrow.h>

#include <bh/bh_json.h>
#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <cmath>
#include <map>

#include <libyx/foundation/yx_enum_map.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
// Exclusive upper bound of the style numbers: the setter and layoutArrow both turn away anything
// outside 0 to 5.
constexpr int kArrowStyleCount = 6;
// Below this distance between tip and inner point a head has no direction.
constexpr double kMinimumHeadReference = 1e-9;

int headUnit(double lineWidth)
{
    // Half the line width, rounded up, so heads grow in whole steps: widths 1 and 2 give 1, width
    // 3 gives 2.
    return static_cast<int>(std::ceil(lineWidth * 0.5));
}

RJDoublePoint floorPoint(RJDoublePoint p)
{
    return {std::floor(p.x), std::floor(p.y)};
}

// Whether x lies on the ray from a through c, between a and c.
bool continuesStraight(const RJDoublePoint& a, const RJDoublePoint& x, const RJDoublePoint& c)
{
    // Being collinear is not enough, since a path may fold back on itself: (0,0), (5,0), (10,0)
    // passes, but (0,0), (10,0), (5,0) does not.
    return yxObtainOrientation(a, x, c) == 0 && yxIsPointOnSegment(a, c, x);
}

// On failure `style` is left untouched, so the arrow keeps the style it had.
bool readArrowStyle(YXDiagramArrow* arrow, const std::string& key, int& style)
{
    std::string name;
    if (!arrow->deserializeString(key, name))
        return false;
    YXArrowStyle value = YXArrowStyle::None;
    if (!yxObtainEnumValue(name, value))
        return false;
    style = static_cast<int>(value);
    return true;
}

void readOldArrowStyle(IBLJsonValue* value, const char* key, int& style)
{
    static const std::map<std::string, int> names = {{"none", 0},    {"normal", 1},  {"open", 2},
                                                     {"stealth", 3}, {"diamond", 4}, {"oval", 5}};
    const auto it = names.find(value->getString(key, std::string()));
    // A name that is not in the table leaves the style as it was.
    if (it != names.end())
        style = it->second;
}

void addPolygonPath(RJPainter* painter, const YXArrowHeadPolygon& polygon)
{
    for (const RJDoublePoint& p : polygon.points)
        painter->lineTo(p);
    // An open head stays two strokes meeting at the tip, without a side across its base.
    if (!polygon.isOpen)
        painter->closePath();
}
} // namespace

YXDiagramArrow::YXDiagramArrow() : YXDiagramArrow(YXDiagramObjectType::Arrow) {}

YXDiagramArrow::YXDiagramArrow(YXDiagramObjectType type) : YXDiagramLine(type) {}

YXDiagramArrow::~YXDiagramArrow() = default;

std::string YXDiagramArrow::customSerializeTypeID()
{
    return "YXDiagramArrow";
}

std::string YXDiagramArrow::obtainDisplayTypeName()
{
    return rjLocalizeString("Arrow");
}

bool YXDiagramArrow::customSerialize()
{
    bool ok = YXDiagramLine::customSerialize();
    // The call stands before `&& ok`, so an earlier failure does not keep the later fields from
    // being written; reading does the same.
    ok = serializeString("m_beginStyle", yxObtainEnumName(static_cast<YXArrowStyle>(m_beginStyle))) && ok;
    ok = serializeString("m_endStyle", yxObtainEnumName(static_cast<YXArrowStyle>(m_endStyle))) && ok;
    return ok;
}

bool YXDiagramArrow::customDeserialize()
{
    bool ok = YXDiagramLine::customDeserialize();
    ok = readArrowStyle(this, "m_beginStyle", m_beginStyle) && ok;
    ok = readArrowStyle(this, "m_endStyle", m_endStyle) && ok;
    return ok;
}

YXPropertyType YXDiagramArrow::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::ArrowBeginStyle || property == YXProperty::ArrowEndStyle)
        return YXPropertyType::Int;
    return YXDiagramLine::obtainPropertyType(property);
}

int YXDiagramArrow::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ArrowBeginStyle)
        return m_beginStyle;
    if (property == YXProperty::ArrowEndStyle)
        return m_endStyle;
    return YXDiagramLine::getPropertyValueIntInternal(property);
}

void YXDiagramArrow::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property != YXProperty::ArrowBeginStyle && property != YXProperty::ArrowEndStyle)
    {
        YXDiagramLine::setPropertyValueIntInternal(property, value);
        return;
    }
    // Every stored style has a name to be written under.
    const int style = value >= 0 && value < kArrowStyleCount ? value : static_cast<int>(YXArrowStyle::None);
    (property == YXProperty::ArrowBeginStyle ? m_beginStyle : m_endStyle) = style;
    // The style decides both the head's shape and where the stroke stops, so the layout is redone
    // before the repaint is requested.
    setRequireToVerifyLayout(true);
    layoutForPaint();
    invalidate();
}

void YXDiagramArrow::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramLine::obtainSupportedProperties(properties);
    properties.insert({YXProperty::ArrowBeginStyle, YXProperty::ArrowEndStyle});
}

bool YXDiagramArrow::onLoadCompleted(YXDiagramObjectLoadInfo* info)
{
    const bool ok = YXDiagramLine::onLoadCompleted(info);
    // Head shapes are not among the fields saved here, so they are built once the styles have been
    // loaded.
    setRequireToVerifyLayout(true);
    layoutForPaint();
    return ok;
}

bool YXDiagramArrow::loadOldModelFileFromJson(IBLJsonValue* value)
{
    YXDiagramLine::loadOldModelFileFromJson(value);
    if (value)
    {
        readOldArrowStyle(value, "beginStyle", m_beginStyle);
        readOldArrowStyle(value, "endStyle", m_endStyle);
    }
    return true;
}

double YXDiagramArrow::getArrowRequiredLength() const
{
    // Must stay equal to `r` in layoutArrow: the room checked for a head is the length it is then
    // drawn with.
    return 7.0 * headUnit(m_lineWidth);
}

void YXDiagramArrow::clearArrowInfo()
{
    m_headPolygons.clear();
    m_headCircles.clear();
}

void YXDiagramArrow::layoutForPaint()
{
    YXDiagramLine::layoutForPaint();
    // layoutArrow only appends, so the heads of the previous layout have to go first. A line with
    // fewer than two paint vertices ends up with none.
    clearArrowInfo();
    if (getVerticesForPaint().size() >= 2)
        layoutArrowForPaint();
}

void YXDiagramArrow::layoutArrowForPaint()
{
    std::vector<RJDoublePoint>& paint = getVerticesForPaint();
    // The same vertices go in twice: by reference as the list to trim, and by value as a copy that
    // keeps the untrimmed path for measuring.
    layoutArrowsWithVertices(paint, paint);
}

// Adds one head pointing from `inner` to `tip` and sets `lineEnd` to where the stroke should stop.
// When it returns false, no shape was added and `lineEnd` is unchanged.
bool YXDiagramArrow::layoutArrow(const RJDoublePoint& tip, const RJDoublePoint& inner, int style,
                                 RJDoublePoint& lineEnd)
{
    if (style <= static_cast<int>(YXArrowStyle::None) || style >= kArrowStyleCount)
        return false;
    const double length = yxObtainDistance(tip.x, tip.y, inner.x, inner.y);
    // The length is a divisor below, so coinciding points must not get past here.
    if (length < kMinimumHeadReference)
        return false;
    const int k = headUnit(m_lineWidth);
    const double r = 7.0 * k;
    const double h = 3.5 * k;
    // The head's base lies `r` from the tip towards `inner`, rounded down to whole coordinates.
    // For line width 2, tip (0,0) and inner (20,0), k is 1, r is 7, the base is (7,0) and the
    // sides are (7,3.5) and (7,-3.5).
    const RJDoublePoint base = floorPoint(
        RJDoublePoint((tip.x * (length - r) + inner.x * r) / length, (tip.y * (length - r) + inner.y * r) / length));
    const RJDoublePoint n(-(inner.y - tip.y) / length, (inner.x - tip.x) / length);
    const RJDoublePoint middle((tip.x + base.x) / 2.0, (tip.y + base.y) / 2.0);
    const RJDoublePoint side1(base.x + h * n.x, base.y + h * n.y);
    const RJDoublePoint side2(base.x - h * n.x, base.y - h * n.y);
    switch (static_cast<YXArrowStyle>(style))
    {
    case YXArrowStyle::Normal:
        m_headPolygons.push_back({{side1, tip, side2}, false});
        // The stroke stops inside the filled head, at (3,0) in the example above, so its blunt end
        // does not stick out around the tip.
        lineEnd = floorPoint(middle);
        break;
    case YXArrowStyle::Open:
        m_headPolygons.push_back({{side1, tip, side2}, true});
        // Nothing is filled here that could hide a gap, so the stroke runs right up to the tip.
        lineEnd = tip;
        break;
    case YXArrowStyle::Stealth:
    {
        // The notch lies a third of the way from base to tip, and the stroke ends exactly in it:
        // base (7,0) and tip (0,0) give (4,0) after rounding down.
        const RJDoublePoint notch = floorPoint(RJDoublePoint((2.0 * base.x + tip.x) / 3.0, (2.0 * base.y + tip.y) / 3.0));
        m_headPolygons.push_back({{side1, notch, side2, tip}, false});
        lineEnd = notch;
        break;
    }
    case YXArrowStyle::Diamond:
        m_headPolygons.push_back({{base, RJDoublePoint(middle.x + h * n.x, middle.y + h * n.y), tip,
                                   RJDoublePoint(middle.x - h * n.x, middle.y - h * n.y)},
                                  false});
        lineEnd = floorPoint(middle);
        break;
    case YXArrowStyle::Oval:
        // Half the head length as radius around the middle makes the circle touch both the tip and
        // the base.
        m_headCircles.push_back({middle, r / 2.0});
        lineEnd = floorPoint(middle);
        break;
    case YXArrowStyle::None:
        return false;
    }
    return true;
}

// Places both heads and trims `q` to the part to be stroked. `v` holds the path as it was before
// trimming, so the begin head's changes do not affect whether the end has enough room.
void YXDiagramArrow::layoutArrowsWithVertices(std::vector<RJDoublePoint>& q, std::vector<RJDoublePoint> v)
{
    if (q.size() < 2 || v.size() < 2)
        return;
    const double r = getArrowRequiredLength();
    auto distance = [](const RJDoublePoint& a, const RJDoublePoint& b) { return yxObtainDistance(a.x, a.y, b.x, b.y); };
    bool straight = q.size() == 2;
    if (!straight)
    {
        straight = true;
        for (size_t i = 1; i + 1 < q.size(); ++i)
            straight = straight && continuesStraight(q[0], q[i], q[i + 1]);
    }
    // On a straight path both heads share one run, so it must hold two head lengths; with a bend,
    // each end needs room for its own only. Line width 2 asks for 14 or 7.
    const double needed = straight ? 2.0 * r : r;

    // Begin head.
    size_t startIndex = 0;
    bool beginLongEnough = distance(v[1], q[0]) >= needed;
    for (size_t j = 2; !beginLongEnough && j < v.size(); ++j)
    {
        // Collinear vertices extend the run, but the first bend ends it: what lies beyond gives
        // the head no straight room.
        if (!continuesStraight(q[0], v[j - 1], v[j]))
            break;
        beginLongEnough = distance(v[j], q[0]) >= needed;
    }
    if (beginLongEnough)
    {
        // The first vertex at least one head length from the tip; the second otherwise.
        size_t k = 1;
        while (k < q.size() && distance(q[k], q[0]) < r)
            ++k;
        if (k >= q.size())
            k = 1;
        RJDoublePoint lineEnd = q[k - 1];
        if (layoutArrow(q[0], q[k], m_beginStyle, lineEnd))
        {
            // The slot before `k` becomes the new start and earlier vertices are dropped. With r =
            // 7 and a normal head, (0,0), (5,0), (15,0) gives k = 2 and a stroke from (3,0) to
            // (15,0).
            q[k - 1] = lineEnd;
            startIndex = k - 1;
        }
    }

    // End head, on the vertices as the begin head left them.
    const size_t last = q.size() - 1;
    // The begin head writes at most to the slot before the last, so `q[last]` is still the true
    // end tip.
    size_t endIndex = last;
    bool endLongEnough = distance(v[v.size() - 2], q[last]) >= needed;
    // `j` is unsigned; stopping at 1 keeps `v[j - 1]` within the list.
    for (size_t j = v.size() - 2; !endLongEnough && j >= 1; --j)
    {
        if (!continuesStraight(q[last], v[j], v[j - 1]))
            break;
        endLongEnough = distance(v[j - 1], q[last]) >= needed;
    }
    if (endLongEnough)
    {
        // The last vertex before the tip at least one head length away; the one before the tip otherwise.
        size_t m = last - 1;
        for (size_t i = last; i-- > 0;)
        {
            if (distance(q[i], q[last]) >= r)
            {
                m = i;
                break;
            }
        }
        RJDoublePoint lineEnd = q[m + 1];
        if (layoutArrow(q[last], q[m], m_endStyle, lineEnd))
        {
            q[m + 1] = lineEnd;
            endIndex = m + 1;
        }
    }
    // The two cuts have passed each other, so no stroke is left between the heads; the heads
    // themselves stay in their lists and are still painted.
    if (startIndex > endIndex)
    {
        q.clear();
        return;
    }
    q = std::vector<RJDoublePoint>(q.begin() + static_cast<std::ptrdiff_t>(startIndex),
                                   q.begin() + static_cast<std::ptrdiff_t>(endIndex) + 1);
}

void YXDiagramArrow::paintLine(RJPainter* painter, bool forPrint, RJColor color)
{
    // The line goes first so that the filled heads cover its cut ends.
    YXDiagramLine::paintLine(painter, forPrint, color);
    painter->setLineWidth(m_lineWidth);
    painter->setColor(color);
    paintArrow(painter);
}

void YXDiagramArrow::paintArrow(RJPainter* painter)
{
    for (const YXArrowHeadPolygon& polygon : m_headPolygons)
    {
        if (polygon.points.size() < 3)
            continue;
        addPolygonPath(painter, polygon);
        // Only the open style is stroked, with the line's own width; the others are filled.
        if (polygon.isOpen)
            painter->stroke();
        else
            painter->fill();
    }
    for (const YXArrowHeadCircle& circle : m_headCircles)
    {
        painter->appendArc(circle.center.x, circle.center.y, circle.radius, 0.0, 360.0);
        painter->fill();
    }
}

void YXDiagramArrow::paintHighlight(RJPainter* painter)
{
    YXDiagramLine::paintHighlight(painter);
    if (painter && getHighlighted())
    {
        painter->setLineWidth(getHighlightArrowWidth());
        painter->setColor(getPaintHighlightColor());
        paintHighlightArrow(painter);
    }
}

void YXDiagramArrow::paintHighlightArrow(RJPainter* painter)
{
    // Head outlines are highlighted with a solid, round stroke, whatever dash style was set
    // before.
    painter->setLineCapStyle(static_cast<int>(YXLineCapStyle::Round));
    painter->setLineDashStyle(static_cast<int>(YXLineDashStyle::None));
    painter->setLineJoinStyle(static_cast<int>(YXLineJoinStyle::Round));
    for (const YXArrowHeadPolygon& polygon : m_headPolygons)
    {
        if (polygon.points.size() < 3)
            continue;
        addPolygonPath(painter, polygon);
        // Filled heads are only outlined here, unlike in paintArrow.
        painter->stroke();
    }
    for (const YXArrowHeadCircle& circle : m_headCircles)
    {
        painter->appendArc(circle.center.x, circle.center.y, circle.radius, 0.0, 360.0);
        painter->setLineJoinStyle(static_cast<int>(YXLineJoinStyle::Round));
        painter->stroke();
    }
}

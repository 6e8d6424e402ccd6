// YXDiagramLine: members, properties, theme, the vertex model and member-wise JSON.

#include <libyx/lines/yx_diagram_line.h>

#include <rj/rj_diagram.h>
#include <rj/rj_localize.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <libyx/foundation/yx_enum_map.h>

namespace
{
// An integer property value read as an enum: values outside the list become `fallback`.
template <typename E> E enumFromInt(int value, E fallback, int count)
{
    // Both bounds are tested before the cast, so no out-of-range number ever becomes an enum
    // value. `count` assumes values numbered from 0 without gaps: with a count of 3, the values 0
    // to 2 pass, while 3 and -1 give the fallback. An enumerator added to a style needs its count
    // raised at the callers as well.
    return value >= 0 && value < count ? static_cast<E>(value) : fallback;
}

// Whether `object` is `root` or one of its descendants; only addresses are compared, so a deleted object
// is never touched.
bool isInTreeOf(const RJObject* root, const void* object)
{
    // A null root is an empty tree, which covers a line that belongs to no diagram.
    if (!root)
        return false;
    // The comparison is between raw addresses, so the caller has to convert its pointer to
    // RJObject* before it becomes void*. With several base classes, a pointer to another base of
    // the same object could hold a different address and never match.
    if (static_cast<const void*>(root) == object)
        return true;
    for (const RJObject* child : root->getChildren())
    {
        if (isInTreeOf(child, object))
            return true;
    }
    return false;
}

// Reads one style by name; false (style kept) for a missing key or a name outside the enum.
template <typename E> bool readStyleName(YXDiagramLine* line, const std::string& key, E& style)
{
    std::string name;
    // A missing key and an unknown name give the same answer; a caller for which the key is
    // optional has to test for it first, as customDeserialize does for m_namePosition.
    if (!line->deserializeString(key, name))
        return false;
    return yxObtainEnumValue(name, style);
}

// A line further across than a stored coordinate reaches (vertices read far apart, each bounded on its
// own, or a curve's overshoot beyond them) would save a size or vertices that a read bounds again, and
// load as another line: it is scaled down about its corner, a little below the bound (a curve rounded
// to whole vertices may come out a hair wider), and lays itself out again. A few passes at most.
void fitInStoredRange(YXDiagramLine& line, RJSize size)
{
    constexpr int64_t kLimit = kRJMaxStoredCoordinate;
    // Counts the nested passes: the relayout below comes back here through applyVertexBounds. At
    // three the recursion stops, even if the line is still too large.
    thread_local int passes = 0;
    // The larger of the rectangle's size and the furthest vertex counts, because a curve's box and
    // its vertices can reach to different distances.
    int64_t extentX = size.width;
    int64_t extentY = size.height;
    for (const RJPoint& p : line.m_vertices)
    {
        extentX = std::max<int64_t>(extentX, p.x);
        extentY = std::max<int64_t>(extentY, p.y);
    }
    if ((extentX <= kLimit && extentY <= kLimit) || passes >= 3)
        return;
    // One thousandth below the bound: for a limit of 1000000 the target would be 999000, which
    // leaves 1000 units for rounding and overshoot.
    constexpr double kTarget = static_cast<double>(kLimit - kLimit / 1000);
    // Each axis has its own factor, so an axis within the bound keeps its coordinates exactly
    // (factor 1.0) and only the one that is too long shrinks.
    const double scaleX = extentX > kLimit ? kTarget / static_cast<double>(extentX) : 1.0;
    const double scaleY = extentY > kLimit ? kTarget / static_cast<double>(extentY) : 1.0;
    for (RJPoint& p : line.m_vertices)
        p = RJPoint(static_cast<int>(std::lround(p.x * scaleX)), static_cast<int>(std::lround(p.y * scaleY)));
    // Raised only around the relayout and lowered again afterwards, so that the next line laid out
    // on this thread starts with its full number of passes.
    ++passes;
    line.handleVerticesOrLineWidthChanged();
    --passes;
}
} // namespace

RJPoint YXDiagramLine::clampReadPoint(RJPoint point)
{
    // Two coordinates within this bound differ by at most 2000000000, which still fits a 32-bit
    // int (2147483647). The subtractions in shiftToBoundingBox rely on that for vertices that were
    // read.
    constexpr int kLimit = 1000000000;
    return RJPoint(std::clamp(point.x, -kLimit, kLimit), std::clamp(point.y, -kLimit, kLimit));
}

YXDiagramLine::YXDiagramLine() : YXDiagramLine(YXDiagramObjectType::Line) {}

YXDiagramLine::YXDiagramLine(YXDiagramObjectType type) : YXDiagramObject(type)
{
    // The layout value of model boxes: the name is one line.
    m_textProperty.verticalAlignment = 2;
}

YXDiagramLine::~YXDiagramLine() = default;

PointGraph* YXDiagramLine::getPointGraph()
{
    // Created on the first request and kept from then on. The line owns the graph; callers must
    // not delete the pointer.
    if (!m_pointGraph)
        m_pointGraph = std::make_unique<PointGraph>();
    return m_pointGraph.get();
}

const std::vector<RJPoint>& YXDiagramLine::originalGlobalVertices() const
{
    // Until takeOriginalGlobalVertices has run, callers get two points at the origin, so reading a
    // first and a last vertex works without a check.
    static const std::vector<RJPoint> kUntaken{RJPoint(), RJPoint()};
    return m_originalGlobalVerticesTaken ? m_originalGlobalVertices : kUntaken;
}

void YXDiagramLine::takeOriginalGlobalVertices()
{
    // A snapshot in global coordinates: later changes to the vertices or the rectangle do not
    // alter it until it is taken again.
    m_originalGlobalVertices = obtainGlobalVertices(m_vertices);
    m_originalGlobalVerticesTaken = true;
}

std::vector<RJPoint> YXDiagramLine::obtainDefaultVertices() const
{
    return {RJPoint(0, 0), RJPoint(200, 0)};
}

std::string YXDiagramLine::customSerializeTypeID()
{
    return "YXDiagramLine";
}

std::string YXDiagramLine::obtainDisplayTypeName()
{
    return rjLocalizeString("Line");
}

RJSize YXDiagramLine::obtainMinimumSize()
{
    // Zero lets a line be completely flat in either direction; applyVertexBounds still gives the
    // rectangle a width and height of at least 1.
    return RJSize(0, 0);
}

RJSize YXDiagramLine::obtainDefaultSize()
{
    return RJSize(0, 0);
}

// ---- Theme -------------------------------------------------------------------------------------------

const std::map<YXProperty, YXThemeColorType>& YXDiagramLine::obtainThemeMutableProperties()
{
    static const std::map<YXProperty, YXThemeColorType> themed{
        {YXProperty::ObjectColor, YXThemeColorType::Line},
        {YXProperty::ObjectFontColor, YXThemeColorType::Text}};
    return themed;
}

void YXDiagramLine::addDefaultColors(YXTheme theme)
{
    YXDiagramObject::addDefaultColors(theme);
    // Every theme other than Dark gets black. This is the colour that
    // setPropertyValueDefaultInternal looks up when the object colour is reset.
    addDefaultColor(YXThemeColorType::Line,
                    theme == YXTheme::Dark ? RJColor(204, 204, 204, 1.0) : RJColor(0, 0, 0, 1.0));
}

// ---- Properties ----------------------------------------------------------------------------------------

YXPropertyType YXDiagramLine::obtainPropertyType(YXProperty property)
{
    // The integer and boolean cases here match those of the getters and setters below; a new
    // property has to be added to all of them, or it falls through to the base class in one place
    // and not in another.
    switch (property)
    {
    case YXProperty::LineNamePosition:
    case YXProperty::LineLineWidth:
    case YXProperty::LineBeginOffset:
    case YXProperty::LineEndOffset:
    case YXProperty::LineCapStyle:
    case YXProperty::LineDashStyle:
    case YXProperty::LineJoinStyle:
        return YXPropertyType::Int;
    case YXProperty::LineAsConnector:
    case YXProperty::ObjectShowName:
        return YXPropertyType::Bool;
    default:
        return YXDiagramObject::obtainPropertyType(property);
    }
}

int YXDiagramLine::getPropertyValueIntInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::LineNamePosition:
        return static_cast<int>(m_namePosition);
    case YXProperty::LineLineWidth:
        // The width is stored as a double and loses its fraction here: 2.7 reads as 2. Writing the
        // number back through the setter therefore changes the stored width.
        return static_cast<int>(std::trunc(m_lineWidth));
    case YXProperty::LineBeginOffset:
        return m_beginOffset;
    case YXProperty::LineEndOffset:
        return m_endOffset;
    case YXProperty::LineCapStyle:
        return static_cast<int>(m_capStyle);
    case YXProperty::LineDashStyle:
        return static_cast<int>(m_dashStyle);
    case YXProperty::LineJoinStyle:
        return static_cast<int>(m_joinStyle);
    default:
        return YXDiagramObject::getPropertyValueIntInternal(property);
    }
}

bool YXDiagramLine::getPropertyValueBoolInternal(YXProperty property)
{
    switch (property)
    {
    case YXProperty::LineAsConnector:
        return m_asConnector;
    case YXProperty::ObjectShowName:
        return m_showName;
    default:
        return YXDiagramObject::getPropertyValueBoolInternal(property);
    }
}

void YXDiagramLine::setPropertyValueDefaultInternal(YXProperty property)
{
    // A line's colour resets to the theme's Line entry rather than to what the base class would
    // choose.
    if (property == YXProperty::ObjectColor)
    {
        setColor(obtainDefaultColor(YXThemeColorType::Line));
        return;
    }
    YXDiagramObject::setPropertyValueDefaultInternal(property);
}

void YXDiagramLine::setPropertyValueIntInternal(YXProperty property, int value)
{
    switch (property)
    {
    case YXProperty::LineNamePosition:
        // Invalidated before and after the change, because the name may move: the first call
        // covers the place it leaves, the second the place it takes.
        invalidate();
        setNamePosition(enumFromInt(value, YXLineNamePosition::Begin, 3));
        invalidate();
        return;
    case YXProperty::LineLineWidth:
        // The clamped width goes through the full vertex layout, which recomputes the segment
        // rectangles and invalidates both areas itself, so nothing more is needed here.
        m_lineWidth = clampLineWidth(static_cast<double>(value));
        handleVerticesOrLineWidthChanged();
        return;
    case YXProperty::LineBeginOffset:
    case YXProperty::LineEndOffset:
        // Negative offsets are stored as 0. The paint layout has to run before the second
        // invalidate, which would otherwise work from the old layout.
        invalidate();
        (property == YXProperty::LineBeginOffset ? m_beginOffset : m_endOffset) = std::max(value, 0);
        layoutForPaint();
        invalidate();
        return;
    case YXProperty::LineCapStyle:
        // The cap, dash and join styles are only repainted, without a new layout; an unknown
        // number selects the first argument's fallback, here Butt.
        m_capStyle = enumFromInt(value, YXLineCapStyle::Butt, 3);
        invalidate();
        return;
    case YXProperty::LineDashStyle:
        m_dashStyle = enumFromInt(value, YXLineDashStyle::None, 3);
        invalidate();
        return;
    case YXProperty::LineJoinStyle:
        m_joinStyle = enumFromInt(value, YXLineJoinStyle::Miter, 3);
        invalidate();
        return;
    default:
        YXDiagramObject::setPropertyValueIntInternal(property, value);
    }
}

void YXDiagramLine::setPropertyValueBoolInternal(YXProperty property, bool value)
{
    switch (property)
    {
    case YXProperty::LineAsConnector:
        // Only the flag changes: connections that already exist are neither added nor removed.
        m_asConnector = value;
        return;
    case YXProperty::ObjectShowName:
        invalidate();
        m_showName = value;
        layoutInfoRects();
        invalidate();
        return;
    default:
        YXDiagramObject::setPropertyValueBoolInternal(property, value);
    }
}

std::set<int> YXDiagramLine::getListValueIntInternal(YXProperty property)
{
    // The same three numbers that the setter accepts and that the labelled list below offers; the
    // three places have to stay in step.
    if (property == YXProperty::LineNamePosition)
        return {0, 1, 2};
    return YXDiagramObject::getListValueIntInternal(property);
}

std::vector<std::pair<std::string, int>> YXDiagramLine::getListValueStringIntPairInternal(YXProperty property)
{
    // The labels are localised, so the number of each pair is what identifies a position.
    if (property == YXProperty::LineNamePosition)
        return {{rjLocalizeString("Begin"), 0}, {rjLocalizeString("Center"), 1}, {rjLocalizeString("End"), 2}};
    return YXDiagramObject::getListValueStringIntPairInternal(property);
}

void YXDiagramLine::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramObject::obtainSupportedProperties(properties);
    using P = YXProperty;
    properties.insert({P::ObjectShowName, P::ObjectFontName, P::ObjectFontSize, P::ObjectFontColor, P::ObjectFontBold,
                       P::ObjectFontItalic, P::ObjectColor, P::ObjectOpacity, P::LineNamePosition, P::LineLineWidth,
                       P::LineBeginOffset, P::LineEndOffset, P::LineCapStyle, P::LineDashStyle, P::LineJoinStyle});
    // The connector switch is withheld while connections are still waiting to be resolved.
    if (m_unresolvedConnectInfos.empty())
        properties.insert(P::LineAsConnector);
}

void YXDiagramLine::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramObject::obtainSupportedActions(actions);
    actions.insert({YXDiagramObjectAction::Color, YXDiagramObjectAction::SelectAllShapes});
    // Renaming is offered only while the name is shown, so hiding the name also removes the
    // action.
    if (isRenamable() && m_showName)
        actions.insert(YXDiagramObjectAction::Rename);
}

// ---- Vertices --------------------------------------------------------------------------------------------

void YXDiagramLine::assignVertices(const std::vector<RJPoint>& vertices, bool)
{
    // A list too short to form a line is ignored and the current vertices stay.
    if (vertices.size() < 2)
        return;
    // Has to be read before the vertices are replaced, as updateIndexMap needs both last indexes:
    // when two vertices become four, a connection at index 1 has to move to index 3.
    const int oldLast = obtainConnectorLastIndex();
    m_vertices = vertices;
    // The connection of the old last vertex follows the end; none is left under a vertex that is gone.
    updateIndexMap(oldLast, obtainConnectorLastIndex());
    verifyConnectedObjectMap();
    handleSelectionHandles(m_vertices);
    // The layout below sets the rectangle, possibly more than once; with the event off, listeners
    // get the single objectRectChanged at the end, when vertices and rectangle agree.
    disableRectChangedEvent();
    // The loop runs over a copy, so it stays valid even if moving a connection point changes the
    // map.
    const auto connections = m_connectedObjectMap;
    for (const auto& [index, object] : connections)
    {
        // connectorPointMove works on a local point, and whatever it leaves there becomes the
        // vertex. The index needs no check here because verifyConnectedObjectMap ran after the
        // list was replaced.
        RJPoint point = m_vertices[static_cast<size_t>(index)];
        connectorPointMove(index, object, point);
        m_vertices[static_cast<size_t>(index)] = point;
    }
    // Comes after the connected ends have been placed, because the bounding box must be taken from
    // their final positions.
    handleVerticesOrLineWidthChanged();
    enableRectChangedEvent();
    objectRectChanged();
}

std::vector<RJPoint> YXDiagramLine::obtainGlobalVertices(std::vector<RJPoint> vertices)
{
    // The list is taken by value, so the caller's vertices stay in line coordinates.
    // obtainLocalVertices is the inverse and passes the same flag; the two must keep agreeing on
    // it.
    for (RJPoint& p : vertices)
        p = getGlobalPointByObjectPoint(p, false);
    return vertices;
}

std::vector<RJPoint> YXDiagramLine::obtainLocalVertices(std::vector<RJPoint> vertices)
{
    for (RJPoint& p : vertices)
        p = getObjectPointByGlobalPoint(p, false);
    return vertices;
}

void YXDiagramLine::connectorObtainConnectMargins(bool connecting, int& outer, int& inner)
{
    // If the outer margin were 10 and the extra 4, an end 12 away would be too far to attach but
    // still near enough to stay attached. Without that gap a small movement at the edge could
    // connect and disconnect in turn.
    outer = m_connectOuterMargin;
    inner = m_connectInnerMargin;
    if (!connecting)
    {
        // A detach needs the end to leave a wider band than an attach.
        outer += m_connectExtraOuterMargin;
        inner += m_connectExtraInnerMargin;
    }
}

void YXDiagramLine::obtainSnapshotPts(std::vector<RJPoint>& points)
{
    // Only the two ends are offered, not the inner vertices. An empty list must leave early, since
    // it has no front or back.
    if (m_vertices.empty())
        return;
    points.push_back(getGlobalPointByObjectPoint(m_vertices.front(), true));
    points.push_back(getGlobalPointByObjectPoint(m_vertices.back(), true));
}

void YXDiagramLine::shiftToBoundingBox(std::vector<RJPoint>& vertices, RJPoint& lo, RJPoint& hi)
{
    // The list must not be empty. `lo` and `hi` stay in the old coordinates while the vertices
    // move: (10, 20) and (-5, 50) give lo (-5, 20) and hi (10, 50), and become (15, 0) and (0,
    // 30). applyVertexBounds needs the old `lo` to move the rectangle.
    lo = vertices.front();
    hi = vertices.front();
    for (const RJPoint& p : vertices)
    {
        lo = RJPoint(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = RJPoint(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    for (RJPoint& p : vertices)
        p = RJPoint(p.x - lo.x, p.y - lo.y);
}

void YXDiagramLine::applyVertexBounds(RJPoint lo, RJPoint hi)
{
    RJDoublePoint segmentsLo;
    RJDoublePoint segmentsHi;
    // Expects vertices that have already been shifted, as the segment rectangles are computed in
    // the new line coordinates.
    calculateLineSegmentRects(segmentsLo, segmentsHi);
    // Rounded outwards, so that fractions stay covered: a range from 0.4 to 10.2 becomes 0 to 11.
    const RJPoint a(static_cast<int>(std::floor(segmentsLo.x)), static_cast<int>(std::floor(segmentsLo.y)));
    const RJPoint b(static_cast<int>(std::ceil(segmentsHi.x)), static_cast<int>(std::ceil(segmentsHi.y)));
    markLayoutWhenVertexChange();
    RJRect rect = getRect();
    // The vertices moved by -lo, so the rectangle moves by +lo and the line keeps its place: a
    // rectangle at (100, 100) with lo (-5, 20) goes to (95, 120).
    rect.x += lo.x;
    rect.y += lo.y;
    // A horizontal or vertical line has no extent in one direction; 1 keeps the rectangle from
    // being empty.
    rect.width = std::max(hi.x - lo.x, 1);
    rect.height = std::max(hi.y - lo.y, 1);
    // Has to come before setRect, while the old area is still known; the second call follows once
    // the new rectangle and dirty area are set.
    invalidate();
    setRect(rect);
    updateEventDirtyRect(a, b);
    invalidate();
    // Last, because it may scale the vertices and run this whole layout again; anything after it
    // would work with an outdated `rect`.
    fitInStoredRange(*this, rect.getSize());
}

void YXDiagramLine::handleVerticesOrLineWidthChanged()
{
    // shiftToBoundingBox reads the first vertex, so an empty list must not reach it.
    if (m_vertices.empty())
        return;
    RJPoint lo;
    RJPoint hi;
    // The shift comes first: the handles are placed from the vertices and have to use the new
    // origin.
    shiftToBoundingBox(m_vertices, lo, hi);
    handleSelectionHandles(m_vertices);
    applyVertexBounds(lo, hi);
}

// ---- Member-wise JSON ------------------------------------------------------------------------------------

bool YXDiagramLine::customSerialize()
{
    // Each write stands to the left of `&& ok`, so it still runs after an earlier failure; the
    // other way round, one failure would drop all members after it.
    bool ok = YXDiagramObject::customSerialize();
    if (serializeCheckInit("m_vertices"))
    {
        serializeArrayBegin();
        for (const RJPoint& p : m_vertices)
            ok = serializeRJPoint("", p) && ok;
        serializeArrayEnd();
        serializeCheckFinalize();
    }
    ok = serializeDouble("m_lineWidth", m_lineWidth) && ok;
    // Styles are stored by name, and readStyleName needs the same names to read them: a changed
    // name in the enum map makes stored lines fail on that style.
    ok = serializeString("m_capStyle", yxObtainEnumName(m_capStyle)) && ok;
    ok = serializeString("m_dashStyle", yxObtainEnumName(m_dashStyle)) && ok;
    ok = serializeString("m_joinStyle", yxObtainEnumName(m_joinStyle)) && ok;
    ok = serializeBool("m_asConnector", m_asConnector) && ok;
    // This array and m_connectObjects are parallel: both walk the same map in the same order, and
    // reading pairs them by position. Ends 0 and 1 held by A and B give [0, 1] and [A, B].
    if (serializeCheckInit("m_connectIndexes"))
    {
        serializeArrayBegin();
        for (const auto& entry : m_connectedObjectMap)
            ok = serializeInt64("", entry.first) && ok;
        serializeArrayEnd();
        serializeCheckFinalize();
    }
    if (serializeCheckInit("m_connectObjects"))
    {
        serializeArrayBegin();
        for (const auto& entry : m_connectedObjectMap)
            ok = serializeObjectWeakRef("", entry.second) && ok;
        serializeArrayEnd();
        serializeCheckFinalize();
    }
    // Kept by copies as well as by files.
    ok = serializeInt64("m_beginOffset", m_beginOffset) && ok;
    ok = serializeInt64("m_endOffset", m_endOffset) && ok;
    ok = serializeBool("m_showName", m_showName) && ok;
    ok = serializeString("m_namePosition", yxObtainEnumName(m_namePosition)) && ok;
    return ok;
}

bool YXDiagramLine::customDeserialize()
{
    bool ok = YXDiagramObject::customDeserialize();
    // Read into a local list, so that the current vertices survive until the new list is known to
    // be long enough.
    std::vector<RJPoint> vertices;
    if (deserializeArrayBegin("m_vertices"))
    {
        while (deserializeArrayElement())
        {
            RJPoint p;
            // An element that cannot be read is skipped and makes the answer false, but the
            // remaining ones are still used.
            if (deserializeRJPoint("", p))
                vertices.push_back(clampReadPoint(p));
            else
                ok = false;
        }
        deserializeArrayEnd();
    }
    // A line keeps at least two vertices: a shorter list is refused and the old vertices stay.
    if (vertices.size() >= 2)
        m_vertices = std::move(vertices);
    else
        ok = false;
    double width = m_lineWidth;
    // A missing width keeps the present one and does not count as a failure, unlike the three
    // style names below.
    if (deserializeDouble("m_lineWidth", width))
        m_lineWidth = clampLineWidth(width);
    ok = readStyleName(this, "m_capStyle", m_capStyle) && ok;
    ok = readStyleName(this, "m_dashStyle", m_dashStyle) && ok;
    ok = readStyleName(this, "m_joinStyle", m_joinStyle) && ok;
    deserializeBool("m_asConnector", m_asConnector);
    int offset = 0;
    if (deserializeInt64("m_beginOffset", offset))
        m_beginOffset = std::max(offset, 0);
    if (deserializeInt64("m_endOffset", offset))
        m_endOffset = std::max(offset, 0);
    deserializeBool("m_showName", m_showName);
    // The key is tested first, so data without a name position still reads successfully; only an
    // unknown name fails.
    if (deserializeHasKey("m_namePosition"))
        ok = readStyleName(this, "m_namePosition", m_namePosition) && ok;

    // The vertices are laid out between the two connector steps and before the connections are
    // read, so the later commit finds the final vertex list.
    connectorVerticesBeforeUpdate();
    handleVerticesOrLineWidthChanged();
    connectorVerticesAfterUpdate();

    std::vector<int64_t> indexes;
    if (deserializeArrayBegin("m_connectIndexes"))
    {
        while (deserializeArrayElement())
        {
            int64_t index = 0;
            if (deserializeInt64("", index))
                indexes.push_back(index);
            else
                ok = false;
        }
        deserializeArrayEnd();
    }
    // The references resolve during or after the read: the objects are collected by position and
    // connected once both lists are complete.
    auto objects = std::make_shared<std::vector<YXDiagramObject*>>(indexes.size(), nullptr);
    // Counts every element, including references that never resolve, so it can be compared with
    // the number of indexes.
    size_t referenceCount = 0;
    if (deserializeArrayBegin("m_connectObjects"))
    {
        size_t position = 0;
        while (deserializeArrayElement())
        {
            // The slot is fixed per element and captured by value, so a reference that resolves
            // late or out of order still lands beside its own index. The shared list outlives this
            // call for the same reason.
            const size_t slot = position++;
            genericDeserializeObjectWeakRef("",
                                            [objects, slot](RJJsonObject* target)
                                            {
                                                // There may be more references than indexes, and the
                                                // list is only as long as the indexes. A target of
                                                // another type is stored as null and skipped later.
                                                if (slot < objects->size())
                                                    (*objects)[slot] = dynamic_cast<YXDiagramObject*>(target);
                                            });
        }
        referenceCount = position;
        deserializeArrayEnd();
    }
    // The connections change only when the whole read succeeds; a failed read leaves them as they were.
    const bool connectionsRead = !indexes.empty() && referenceCount == indexes.size();
    addLoadCommit(
        [this, indexes, objects, connectionsRead]
        {
            // Copied before the map is cleared, because the loop at the end needs to know who held
            // each end before.
            const ConnectionMap previous = m_connectedObjectMap;
            clearConnectedObjectsMap();
            const int last = obtainConnectorLastIndex();
            if (connectionsRead)
            {
                for (size_t i = 0; i < indexes.size(); ++i)
                {
                    YXDiagramObject* object = (*objects)[i];
                    // With a last index of 2, a stored 0 connects the start, 1 and 2 both connect
                    // the end, and 3 or -1 is dropped.
                    const int64_t stored = indexes[i];
                    // An index outside the vertex list names no end: dropped. An inner one is the last end.
                    if (!object || stored < 0 || stored > last)
                        continue;
                    loadConnectedObject(object, stored == 0 ? 0 : last);
                }
            }
            // An object that no longer holds its end forgets it, so that it does not move the line later. A
            // reload of the whole diagram may have deleted it: only objects still in the line's tree are told.
            for (const auto& [index, old] : previous)
            {
                // An object that holds the same end as before is not told. The tree check must
                // come before the call, since `old` may point to a deleted object, and the cast to
                // RJObject* gives the address form that isInTreeOf compares.
                if (obtainConnectedObject(index) != old && isInTreeOf(getDiagram(), static_cast<RJObject*>(old)))
                    old->connectorDisconnect(this, index);
            }
        });
    return ok;
}

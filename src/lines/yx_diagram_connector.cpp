// YXDiagramConnector: identity, properties and member-wise JSON, the vertex model (vertices to path and
// back, the cleaning of the path, the curved form), routing and name placement.

#include <libyx/lines/yx_diagram_connector.h>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_enum_map.h>
#include <libyx/geometry/libyx_tools.h>

namespace
{
// Swaps Horizontal and Vertical. Unknown has no opposite and stays Unknown, so alternating along a
// path never turns an unknown axis into a real one.
YXAxis otherAxis(YXAxis axis)
{
    if (axis == YXAxis::Horizontal)
        return YXAxis::Vertical;
    if (axis == YXAxis::Vertical)
        return YXAxis::Horizontal;
    return YXAxis::Unknown;
}

// A stored axis other than Vertical or Horizontal has no path rule: it is taken as the initial Horizontal.
YXAxis workingAxis(YXAxis axis)
{
    return axis == YXAxis::Vertical ? YXAxis::Vertical : YXAxis::Horizontal;
}

// One control vertex stands for one segment, so a path handed in must turn at every inner point: repeated
// points and points inside a straight run (or where it turns back on itself) are merged away.
std::vector<RJPoint> mergedStraightRuns(const std::vector<RJPoint>& path)
{
    std::vector<RJPoint> merged;
    for (const RJPoint& p : path)
    {
        if (!merged.empty() && merged.back() == p)
            continue;
        // This has to loop, because dropping one point can expose another straight run. With
        // (0,0), (0,50), (80,50) and then (0,50), the turn back removes (80,50), and the older
        // (0,50) then lies in line and goes too, leaving (0,0), (0,50).
        while (merged.size() >= 2)
        {
            const RJPoint a = merged[merged.size() - 2];
            const RJPoint b = merged.back();
            if (!((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)))
                break;
            merged.pop_back();
        }
        merged.push_back(p);
    }
    // Fewer than two points remain when the input is shorter than that or repeats a single point;
    // such a path is handed back as it came, so the caller keeps its point count.
    return merged.size() >= 2 ? merged : path;
}

// Reads an enum stored by name. An absent key counts as success and leaves the value alone, so
// data without the key keeps the current setting; a present key that can't be read as a string
// fails, and otherwise the name lookup decides the answer.
template <typename E> bool readEnumName(YXDiagramConnector* connector, const char* key, E& value)
{
    if (!connector->deserializeHasKey(key))
        return true;
    std::string name;
    if (!connector->deserializeString(key, name))
        return false;
    return yxObtainEnumValue(name, value);
}
} // namespace

// Any code but kCurvedCode gives an elbow. The default vertices are turned into a path straight
// away, so a new connector has matching path and evaluated points before its first layout: with a
// Horizontal start axis they are (0,0), (100,0), (100,100).
YXDiagramConnector::YXDiagramConnector(YXDiagramObjectType type, int code)
    : YXDiagramArrow(type),
      m_connectorType(code == kCurvedCode ? YXConnectorType::Curved : YXConnectorType::Elbow)
{
    // Only a plain arrow starts with a head.
    m_endStyle = static_cast<int>(YXArrowStyle::None);
    m_orthogonalVertices = verticesToOrthogonal(YXDiagramConnector::obtainDefaultVertices());
    m_evaluatedPoints.assign(m_orthogonalVertices.begin(), m_orthogonalVertices.end());
}

YXDiagramConnector::~YXDiagramConnector() = default;

std::vector<RJPoint> YXDiagramConnector::obtainDefaultVertices() const
{
    return {RJPoint(0, 0), RJPoint(100, 100)};
}

// ---- Identity, properties, JSON --------------------------------------------------------------------------

std::string YXDiagramConnector::customSerializeTypeID()
{
    return "YXDiagramConnector";
}

std::string YXDiagramConnector::obtainDisplayTypeName()
{
    return rjLocalizeString(m_connectorType == YXConnectorType::Curved ? "Curved Connector"
                                                                       : "Elbow Connector");
}

// Each write stands before "&& ok", so a failed field doesn't stop the later ones from being
// written. The start axis must be stored because the vertices alone don't fix the path: (0,0) and
// (100,100) turn at (100,0) when starting Horizontal but at (0,100) when starting Vertical.
bool YXDiagramConnector::customSerialize()
{
    bool ok = YXDiagramArrow::customSerialize();
    ok = serializeString("m_connectorType", yxObtainEnumName(m_connectorType)) && ok;
    ok = serializeString("m_vertexMode", yxObtainEnumName(m_vertexMode)) && ok;
    ok = serializeString("m_startAxis", yxObtainEnumName(m_startAxis)) && ok;
    return ok;
}

bool YXDiagramConnector::customDeserialize()
{
    // Type and mode first: the vertex reading below rebuilds the path with them in place.
    bool ok = readEnumName(this, "m_connectorType", m_connectorType);
    ok = readEnumName(this, "m_vertexMode", m_vertexMode) && ok;
    ok = readEnumName(this, "m_startAxis", m_startAxis) && ok;
    // Normalised before the base class reads the vertices, since the path is built by alternating
    // from this axis.
    m_startAxis = workingAxis(m_startAxis);
    return YXDiagramArrow::customDeserialize() && ok;
}

// Adds nothing to the set, and doesn't pass the request on to the base class.
void YXDiagramConnector::obtainPropertiesToSave(YXUndoCustomUseCase, YXProperty, std::set<YXProperty>&) {}

YXPropertyType YXDiagramConnector::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::ConnectorVertexMode)
        return YXPropertyType::Int;
    return YXDiagramArrow::obtainPropertyType(property);
}

int YXDiagramConnector::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::ConnectorVertexMode)
        return static_cast<int>(m_vertexMode);
    return YXDiagramArrow::getPropertyValueIntInternal(property);
}

// The vertex mode is handled here and every other property goes to the base class. The mode
// decides whether handleVerticesOrLineWidthChanged may replace the vertices with a computed route.
void YXDiagramConnector::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property != YXProperty::ConnectorVertexMode)
    {
        YXDiagramArrow::setPropertyValueIntInternal(property, value);
        return;
    }
    // Only 0 and 1 are accepted; any other number is ignored without touching the mode or asking
    // for a repaint or layout.
    if (value != 0 && value != 1)
        return;
    // Called on both sides of the change, so the request is made once with the old mode in place
    // and once after the new mode is set and a layout check is due.
    invalidate();
    m_vertexMode = static_cast<YXConnectorVertexMode>(value);
    setRequireToVerifyLayout(true);
    invalidate();
}

// The set depends on the current connector type, so it has to be asked for again after the type
// changes. The join style is offered for elbows only, because setupPaintLineStyle forces a round
// join on a curved connector.
void YXDiagramConnector::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramArrow::obtainSupportedProperties(properties);
    properties.insert(YXProperty::ConnectorType);
    properties.erase(YXProperty::LineAsConnector);
    if (m_connectorType == YXConnectorType::Elbow)
        properties.insert(YXProperty::LineJoinStyle);
    else
        properties.erase(YXProperty::LineJoinStyle);
}

void YXDiagramConnector::obtainSupportedActions(std::set<YXDiagramObjectAction>& actions)
{
    YXDiagramArrow::obtainSupportedActions(actions);
    actions.insert(YXDiagramObjectAction::RerouteConnectors);
}

// ---- Vertex model ----------------------------------------------------------------------------------------

YXAxis YXDiagramConnector::axisFromIndexAndReferenceAxis(int index, YXAxis reference)
{
    // Axes alternate from segment to segment, so parity is enough: even indexes share the
    // reference axis and odd ones take the other.
    if (reference == YXAxis::Unknown)
        return YXAxis::Unknown;
    return index % 2 == 0 ? reference : otherAxis(reference);
}

// Expands control vertices into a right-angled path. Each pair of neighbouring vertices adds one
// corner, so N vertices give N + 1 points. Starting Horizontal, (0,0), (50,50), (100,100) becomes
// (0,0), (50,0), (50,100), (100,100), with the middle vertex halfway along the vertical segment.
// Corners may coincide with vertices; handleRectUpdate removes such repeats.
std::vector<RJPoint> YXDiagramConnector::verticesToOrthogonal(const std::vector<RJPoint>& vertices) const
{
    std::vector<RJPoint> path;
    if (vertices.empty())
        return path;
    path.push_back(vertices.front());
    YXAxis axis = workingAxis(m_startAxis);
    for (size_t i = 0; i + 1 < vertices.size(); ++i)
    {
        if (axis == YXAxis::Horizontal)
            path.push_back(RJPoint(vertices[i + 1].x, vertices[i].y));
        else
            path.push_back(RJPoint(vertices[i].x, vertices[i + 1].y));
        axis = otherAxis(axis);
    }
    path.push_back(vertices.back());
    return path;
}

namespace
{
// Samples of one curved stretch: t from 0 to 1 in steps of 0.025.
constexpr size_t kSamplesPerStretch = 41;

// Halfway between two coordinates, rounded down: the same point whichever origin the coordinates are
// counted from (a division rounding toward zero moves it by one when a local coordinate is negative, as
// while a line's rectangle still bounds its old vertices).
int halfway(int a, int b)
{
    // Integer division truncates toward zero, so a negative sum is negated and raised by one
    // first: -3 gives -((1 + 3) / 2) = -2, where -3 / 2 would give -1.
    const int sum = a + b;
    return sum >= 0 ? sum / 2 : -((1 - sum) / 2);
}
} // namespace

// The reverse of verticesToOrthogonal: the ends are kept and every inner segment is replaced by
// its midpoint, so (0,0), (50,0), (50,100), (100,100) gives (0,0), (50,50), (100,100). It also
// sets m_startAxis, which the vertices need to be expanded into the same path again; calling it
// for the result alone still changes the connector.
std::vector<RJPoint> YXDiagramConnector::orthogonalToVertices(const std::vector<RJPoint>& path)
{
    std::vector<RJPoint> vertices;
    if (path.empty())
        return vertices;
    // A single point is doubled so that the connector still has a begin and an end. The start axis
    // is left as it was.
    if (path.size() < 2)
        return {path.front(), path.front()};
    m_startAxis = path[0].y == path[1].y ? YXAxis::Horizontal : YXAxis::Vertical;
    vertices.push_back(path.front());
    YXAxis previous = m_startAxis;
    // The first and last segments are skipped because the end points already stand for them. A
    // path of two or three points therefore yields just its two ends.
    for (size_t k = 1; k + 2 < path.size(); ++k)
    {
        YXAxis axis = yxObtainSegmentAxis(path[k], path[k + 1]);
        // A segment that is neither vertical nor horizontal has no axis of its own and takes that
        // of the segment before it.
        if (axis != YXAxis::Vertical && axis != YXAxis::Horizontal)
            axis = previous;
        previous = axis;
        if (axis == YXAxis::Vertical)
            vertices.push_back(RJPoint(path[k].x, halfway(path[k].y, path[k + 1].y)));
        else
            vertices.push_back(RJPoint(halfway(path[k].x, path[k + 1].x), path[k].y));
    }
    vertices.push_back(path.back());
    return vertices;
}

// Call this after moving a control vertex. The vertex fixes the position of its whole segment, so
// the perpendicular segments on both sides change length, and their vertices are put back at the
// middle. Starting Horizontal with (0,0), (50,50), (100,100), moving the last to (100,160) sets
// the middle y to (160 + 0) / 2 = 80. The returned axis is that of the vertex's own segment.
YXAxis YXDiagramConnector::updateNeighborVerticesByVertex(int index)
{
    const YXAxis axis = axisFromIndexAndReferenceAxis(index, workingAxis(m_startAxis));
    const int count = static_cast<int>(m_vertices.size());
    if (index < 0 || index >= count)
        return axis;
    auto& V = m_vertices;
    auto recentre = [&](int neighbour, int far)
    {
        if (axis == YXAxis::Horizontal)
            V[static_cast<size_t>(neighbour)].y =
                (V[static_cast<size_t>(index)].y + V[static_cast<size_t>(far)].y) / 2;
        else
            V[static_cast<size_t>(neighbour)].x =
                (V[static_cast<size_t>(index)].x + V[static_cast<size_t>(far)].x) / 2;
    };
    // A neighbour is recentred only if there is a vertex beyond it. An end vertex has none, so the
    // connector's ends are never moved here.
    if (index >= 2)
        recentre(index - 1, index - 2);
    if (index <= count - 3)
        recentre(index + 1, index + 2);
    return axis;
}

// Samples the path as a chain of quadratic Bezier curves. The path is expected to alternate
// corners and control vertices: each curve runs from one vertex to the next with the corner
// between them as its control point, so neighbouring curves meet at the vertices. For (0,0),
// corner (100,0), (100,100), the sample at t = 0.5 is (75,25).
std::vector<RJDoublePoint>
YXDiagramConnector::calculateEvaluatedPoints(const std::vector<RJPoint>& path,
                                             const std::vector<RJPoint>& vertices) const
{
    std::vector<RJDoublePoint> result;
    // Without a corner between two ends there is nothing to bend, so the points are returned
    // unchanged.
    if (path.size() < 3)
        return std::vector<RJDoublePoint>(path.begin(), path.end());
    // Looked up once per stretch: sorted, so that a long line costs n log n rather than n squared.
    std::vector<RJPoint> sortedVertices = vertices;
    std::sort(sortedVertices.begin(), sortedVertices.end());
    auto isVertex = [&](const RJPoint& p)
    { return std::binary_search(sortedVertices.begin(), sortedVertices.end(), p); };
    // Room for every sample at once: grown step by step, a long line's samples were copied and their
    // pages faulted in again at every doubling.
    size_t stretches = 0;
    // This count must advance exactly as the sampling loop below does, or the reserved size no
    // longer matches the samples produced.
    for (size_t k = 0; k + 2 < path.size(); k += isVertex(path[k + 1]) ? 1 : 2)
        ++stretches;
    result.reserve(stretches * kSamplesPerStretch + 1);
    size_t i = 0;
    while (i + 2 < path.size())
    {
        RJDoublePoint p0(path[i].x, path[i].y);
        RJDoublePoint p1(path[i + 1].x, path[i + 1].y);
        RJDoublePoint p2(path[i + 2].x, path[i + 2].y);
        size_t step = 2;
        // A corner lost in cleaning: this stretch is straight.
        if (isVertex(path[i + 1]))
        {
            // With all three points equal every sample is p0, and the repeat check keeps just one.
            // The straight piece then comes from joining it to whatever point follows, and the
            // step of one makes the vertex the start of the next stretch.
            p1 = p0;
            p2 = p0;
            step = 1;
        }
        // The limit lies slightly above 1 because adding 0.025 repeatedly accumulates rounding
        // error; with a plain 1.0 the last sample could be missed.
        for (double t = 0.0; t <= 1.0000001; t += 0.025)
        {
            const double u = 1.0 - t;
            const RJDoublePoint sample(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
                                       u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y);
            // The end of one stretch is the start of the next, so the shared point is stored once.
            if (result.empty() || !(result.back() == sample))
                result.push_back(sample);
        }
        i += step;
    }
    if (result.empty())
        return std::vector<RJDoublePoint>(path.begin(), path.end());
    // The path's last point is added when the samples stop short of it, which keeps the drawn
    // curve attached to the connector's end.
    const RJDoublePoint last(path.back().x, path.back().y);
    if (!(result.back() == last))
        result.push_back(last);
    return result;
}

namespace
{
// The corner path with the control vertices between its corners: front, corner 1, vertex 1, corner 2,
// vertex 2, ..., the last corner, back (a path of two or three points takes none).
std::vector<RJPoint> withControlVertices(const std::vector<RJPoint>& path, const std::vector<RJPoint>& V)
{
    // The interleaving relies on a path exactly one point longer than the vertices, as
    // verticesToOrthogonal returns; any other pairing leaves the path as it is.
    if (V.size() < 3 || path.size() != V.size() + 1)
        return path;
    std::vector<RJPoint> result;
    result.reserve(path.size() + V.size() - 2);
    result.push_back(path[0]);
    for (size_t k = 1; k + 1 < V.size(); ++k)
    {
        result.push_back(path[k]);
        result.push_back(V[k]);
    }
    result.push_back(path[V.size() - 1]);
    result.push_back(path[V.size()]);
    return result;
}

// Repeated neighbours go, from the back, except as many copies of a point as the vertices hold.
std::vector<RJPoint> withoutRepeatedPoints(const std::vector<RJPoint>& O, const std::vector<RJPoint>& V)
{
    if (O.size() < 2)
        return O;
    std::map<RJPoint, int> counts;
    for (const RJPoint& p : V)
        ++counts[p];
    // What is kept after the point being looked at, nearest last: its last entry is the point's neighbour.
    std::vector<RJPoint> kept{O.back()};
    kept.reserve(O.size());
    for (size_t i = O.size() - 1; i-- > 0;)
    {
        if (O[i] == kept.back())
        {
            // Every repeat uses up one of the vertices' copies. When none is left over, the later
            // point is removed and the current one takes its place; otherwise both stay. For
            // vertices (0,0), (100,0) the path (0,0), (100,0), (100,0) shrinks to (0,0), (100,0),
            // since (100,0) is held once.
            auto it = counts.find(O[i]);
            const bool inVertices = it != counts.end();
            const int remaining = inVertices ? --it->second : -1;
            if (!(inVertices && remaining >= 1))
                kept.pop_back();
        }
        kept.push_back(O[i]);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}
} // namespace

// Takes a new set of vertices and brings everything derived from them up to date: path, hidden
// handles, samples, connection indexes, selection handles and bounds. The vertices arrive by
// value, so refreshConnectorInfo can pass m_vertices itself while the member keeps its old content
// until it is replaced near the end. An empty set changes nothing.
void YXDiagramConnector::handleRectUpdate(std::vector<RJPoint> V)
{
    if (V.empty())
        return;
    RJPoint lo;
    RJPoint hi;
    shiftToBoundingBox(V, lo, hi);

    // Each pass below is linear (or n log n) in the vertex count: a loaded line may hold thousands.
    std::vector<RJPoint> O = withControlVertices(verticesToOrthogonal(V), V);
    O = withoutRepeatedPoints(O, V);
    // A control point straight between its neighbours is left out, and its handle hidden.
    m_hiddenControls.assign(V.size(), false);
    if (O.size() > 2)
    {
        // The first control vertex j that has each (previous, own, next) neighbourhood.
        std::map<std::tuple<RJPoint, RJPoint, RJPoint>, size_t> controlByNeighbourhood;
        // Neighbourhoods are made of vertices only, so a path point matches just when no corner is
        // left beside it. An ordinary control vertex sits between two corners and is kept,
        // although it is in line with them. For (0,0), (50,0), (100,0) the corners fall on (50,0)
        // and vanish as repeats, so the middle vertex matches and is hidden.
        for (size_t j = 1; V.size() >= 3 && j + 1 < V.size(); ++j)
            controlByNeighbourhood.emplace(std::make_tuple(V[j - 1], V[j], V[j + 1]), j);
        std::vector<RJPoint> refined{O.front()};
        std::set<RJPoint> dropped;
        for (size_t i = 0; i + 2 < O.size(); ++i)
        {
            const RJPoint& a = O[i];
            const RJPoint& b = O[i + 1];
            const RJPoint& c = O[i + 2];
            const bool collinear = (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
            // A position is dropped at most once; a later point at the same place is kept.
            if (dropped.count(b) != 0 || !collinear)
            {
                refined.push_back(b);
                continue;
            }
            auto control = controlByNeighbourhood.find(std::make_tuple(a, b, c));
            if (control != controlByNeighbourhood.end())
            {
                m_hiddenControls[control->second] = true;
                dropped.insert(b);
            }
            else
                refined.push_back(b);
        }
        refined.push_back(O.back());
        O = std::move(refined);
    }
    m_orthogonalVertices = O;
    // Only the curved form draws and bounds itself by the samples (41 a stretch); an elbow keeps its path
    // there, as a new connector does. A load that reads the type after the vertices lays the path out again.
    if (m_connectorType == YXConnectorType::Curved)
        m_evaluatedPoints = calculateEvaluatedPoints(O, V);
    else
        m_evaluatedPoints.assign(O.begin(), O.end());
    // The connection of the old last vertex follows the end when the route changed the vertex count.
    const int oldLast = obtainConnectorLastIndex();
    // The old last index has to be taken before this assignment and the new one after it, so that
    // updateIndexMap receives both.
    m_vertices = V;
    updateIndexMap(oldLast, obtainConnectorLastIndex());
    handleSelectionHandles(V);
    verifyConnectedObjectMap();

    applyVertexBounds(lo, hi);
}

// ---- Routing ---------------------------------------------------------------------------------------------

void YXDiagramConnector::handleVerticesOrLineWidthChanged()
{
    if (m_oldVersion)
    {
        YXDiagramArrow::handleVerticesOrLineWidthChanged();
        return;
    }
    // Works on a copy, which stays the current vertices unless a route is found. When routing is
    // disabled, the mode isn't AutoArrange, or the router returns fewer than two points, the
    // existing shape is simply laid out again.
    std::vector<RJPoint> V = m_vertices;
    if (V.size() < 2)
        return;
    const std::vector<RJPoint> G = obtainGlobalVertices(V);
    YXDiagramObject* first = obtainConnectedObject(0);
    YXDiagramObject* last = obtainConnectedObject(obtainConnectorLastIndex());
    // An end without a connected object is given a rectangle of zero size at its own point, so the
    // router gets the same kind of input for free and connected ends.
    const RJRect startRect = first ? first->getGlobalRect(false) : RJRect(G.front().x, G.front().y, 0, 0);
    const RJRect endRect = last ? last->getGlobalRect(false) : RJRect(G.back().x, G.back().y, 0, 0);
    if (m_pointGraph)
        m_pointGraph->clear();
    if (!skipRecalculatePath() && m_vertexMode == YXConnectorVertexMode::AutoArrange)
    {
        clearExtraObstacles();
        clearExtraLineObstacles();
        std::set<RJRect> obstacles;
        std::set<RJLine> lineObstacles;
        if (isDiagramDebugPropertyExist(YXDebugProperty::CollectObstacles) && m_collectObstaclesCallback)
        {
            m_collectObstaclesCallback();
            obstacles = m_extraObstacles;
            lineObstacles = m_extraLineObstacles;
        }
        // Both end rectangles are always obstacles, whether or not the callback has supplied
        // others. It's a set, so a rectangle that was also collected counts once.
        obstacles.insert(startRect);
        obstacles.insert(endRect);
        m_orthogonalVertices.clear();
        const std::vector<RJPoint> route = yxObtainOrthogonalRoutePoints(
            getPointGraph(), G.front(), G.back(), startRect, endRect, obstacles, lineObstacles);
        if (route.size() >= 2)
        {
            // The router works in global coordinates while the connector stores local ones.
            // Converting to vertices also updates m_startAxis, which handleRectUpdate relies on
            // right after to rebuild this route.
            m_orthogonalVertices = obtainLocalVertices(route);
            V = orthogonalToVertices(m_orthogonalVertices);
        }
    }
    handleRectUpdate(V);
}

bool YXDiagramConnector::skipRecalculatePath()
{
    // A counter and not a flag, so nested disabling works: routing resumes only when each disable
    // has been matched by an enable.
    return m_recalculatePathDisabledCount != 0;
}

void YXDiagramConnector::enableRecalculatePathEvent()
{
    // Stops at zero, so a surplus enable can't cancel a later disable.
    if (m_recalculatePathDisabledCount > 0)
        --m_recalculatePathDisabledCount;
}

// Holds routing back while vertices are being changed from outside; connectorVerticesAfterUpdate
// must follow to lift it. Both test m_oldVersion, so the pair balances only if that mode doesn't
// change in between.
void YXDiagramConnector::connectorVerticesBeforeUpdate()
{
    if (!m_oldVersion)
        disableRecalculatePathEvent();
}

void YXDiagramConnector::connectorVerticesAfterUpdate()
{
    if (!m_oldVersion)
        enableRecalculatePathEvent();
}

void YXDiagramConnector::refreshConnectorInfo()
{
    handleRectUpdate(m_vertices);
}

// Accepts either control vertices or, with isPath, a corner path that is first reduced to
// vertices. The path (0,0), (50,0), (50,100), (100,100) is stored as (0,0), (50,50), (100,100)
// with a Horizontal start. Given plain vertices, the start axis stays as it is.
void YXDiagramConnector::assignVertices(const std::vector<RJPoint>& points, bool isPath)
{
    // An old-version polyline takes the points as they are.
    const std::vector<RJPoint> vertices =
        isPath && points.size() >= 2 && !m_oldVersion ? orthogonalToVertices(mergedStraightRuns(points)) : points;
    // With routing disabled, a layout run during the assignment keeps the given vertices instead
    // of replacing them with a computed route.
    disableRecalculatePathEvent();
    YXDiagramArrow::assignVertices(vertices, isPath);
    enableRecalculatePathEvent();
}

// Measures the same points that prepareVerticesForPaint hands to the painter; the two choices must
// stay in step, or the bounds no longer fit the drawn line.
void YXDiagramConnector::calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi)
{
    if (m_oldVersion)
        YXDiagramArrow::calculateLineSegmentRects(lo, hi);
    else if (m_connectorType == YXConnectorType::Curved)
        calculateLineSegmentRectsFromVertices(m_evaluatedPoints, lo, hi);
    else
        calculateLineSegmentRectsFromVertices(m_orthogonalVertices, lo, hi);
}

void YXDiagramConnector::prepareVerticesForPaint()
{
    if (m_oldVersion)
        YXDiagramArrow::prepareVerticesForPaint();
    else if (m_connectorType == YXConnectorType::Curved)
        m_verticesForPaint = m_evaluatedPoints;
    else
        m_verticesForPaint.assign(m_orthogonalVertices.begin(), m_orthogonalVertices.end());
}

void YXDiagramConnector::setupPaintLineStyle(RJPainter* painter, double width)
{
    YXDiagramArrow::setupPaintLineStyle(painter, width);
    if (m_connectorType == YXConnectorType::Curved)
        painter->setLineJoinStyle(static_cast<int>(YXLineJoinStyle::Round));
}

void YXDiagramConnector::layoutArrowForPaint()
{
    // No heads in old-version mode.
    if (m_oldVersion)
        return;
    std::vector<RJDoublePoint>& paint = getVerticesForPaint();
    // A curve's heads take the control vertices as reference, not the dense samples being
    // shortened. An elbow uses its paint points for both; the reference parameter is a copy, so
    // shortening the paint points in place doesn't disturb it.
    if (m_connectorType == YXConnectorType::Curved)
        layoutArrowsWithVertices(paint, std::vector<RJDoublePoint>(m_vertices.begin(), m_vertices.end()));
    else
        layoutArrowsWithVertices(paint, paint);
}

// Returns the right-angled path in global coordinates, one segment fewer than it has points. A
// curved connector also reports this path and not its samples.
std::vector<RJLine> YXDiagramConnector::obtainLineSegments()
{
    std::vector<RJLine> segments;
    if (m_orthogonalVertices.size() < 2)
        return segments;
    const std::vector<RJPoint> global = obtainGlobalVertices(m_orthogonalVertices);
    for (size_t i = 0; i + 1 < global.size(); ++i)
        segments.push_back(RJLine{global[i], global[i + 1]});
    return segments;
}

// ---- Name placement --------------------------------------------------------------------------------------

void YXDiagramConnector::occupySpaceForNameRect()
{
    // A name that already holds its space isn't placed twice; releaseSpaceForNameRect has to run
    // before a new search.
    if (obtainIsObjectNameRectOccupied() || !m_showName)
        return;
    const RJRect wanted = obtainInfoRects();
    YXPosition position = m_infoPosition;
    RJRect first;
    RJRect granted;
    // Asks for the wanted place first. Only if that fails, and the name belongs to an end attached
    // to an object, are other places tried; all these requests pass false, unlike the final
    // fallback.
    bool found = obtainOccupySpaceToOccupyForNameRect(wanted, first, false);
    if (found)
        granted = first;
    if (!found)
    {
        YXDiagramObject* end = nullptr;
        int endIndex = 0;
        if (m_namePosition == YXLineNamePosition::Begin)
            end = obtainConnectedObject(0);
        else if (m_namePosition == YXLineNamePosition::End)
        {
            endIndex = obtainConnectorLastIndex();
            end = obtainConnectedObject(endIndex);
        }
        // The cast also rejects a negative index, which becomes a very large unsigned number.
        if (end && static_cast<size_t>(endIndex) < m_vertices.size())
        {
            const RJPoint endPoint =
                getGlobalPointByObjectPoint(m_vertices[static_cast<size_t>(endIndex)], false);
            const YXDirection side = yxObtainRectSideDirection(endPoint, end->getGlobalRect(false));
            const int p = static_cast<int>(position);
            // The alternative is the position's counterpart for the side of the object the line
            // touches, or 7 if the position isn't one of that side's pair. On the Up side 0
            // becomes 2 and 2 becomes 0, while 4 becomes 7.
            int p2 = 7;
            auto swap = [&](int a, int b)
            {
                if (p == a)
                    p2 = b;
                else if (p == b)
                    p2 = a;
            };
            switch (side)
            {
            case YXDirection::Up:
                swap(0, 2);
                break;
            case YXDirection::Right:
                swap(2, 8);
                break;
            case YXDirection::Down:
                swap(6, 8);
                break;
            case YXDirection::Left:
                swap(0, 6);
                break;
            default:
                break;
            }
            const YXPosition position2 = static_cast<YXPosition>(p2);
            const RJRect r2 = layoutInfoRectWithInfoPosition(wanted.getSize(), 0, 0, position2);
            // Positions 0 to 2 step toward smaller y and the rest toward larger y. With position 0
            // and a wanted y of 200, the retries ask for 190 and then 180.
            auto stepOf = [](YXPosition pos) { return static_cast<int>(pos) <= 2 ? -10 : 10; };
            // Each retry starts from the x and size of the previous adjusted rectangle of its kind.
            RJRect previous = wanted;
            RJRect previous2 = r2;
            auto attempt = [&](RJRect rect, YXPosition pos, RJRect& previousOfKind)
            {
                const RJRect adjusted = obtainAdjustedInfoRects(rect, pos);
                previousOfKind = adjusted;
                RJRect g;
                if (!obtainOccupySpaceToOccupyForNameRect(adjusted, g, false))
                    return false;
                found = true;
                granted = g;
                position = pos;
                return true;
            };
            // The counterpart is tried unshifted first; then both positions take turns, shifted by
            // 10 and finally by 20. The first success ends the search, and attempt records the
            // rectangle and position that won.
            if (!attempt(r2, position2, previous2))
            {
                for (int k = 1; k <= 2; ++k)
                {
                    if (attempt(RJRect(previous.x, wanted.y + k * stepOf(position), previous.width,
                                       previous.height),
                                position, previous))
                        break;
                    if (attempt(RJRect(previous2.x, r2.y + k * stepOf(position2), previous2.width,
                                       previous2.height),
                                position2, previous2))
                        break;
                }
            }
        }
    }
    if (!found)
    {
        // Nothing was free, so the rectangle from the first request is used if it starts at the
        // wanted x and is at least half as wide: for a wanted width of 80, 40 is enough and 39
        // isn't. The space is then requested with true, and its answer isn't checked.
        granted = first.x == wanted.x && wanted.width <= 2 * first.width ? first : RJRect();
        RJRect ignored;
        obtainOccupySpaceToOccupyForNameRect(granted, ignored, true);
    }
    m_infoPosition = position;
    const RJSize minimum = obtainInfoRectsMinimumSize();
    // A grant no wider than the minimum is replaced by the wanted rectangle cut to that minimum.
    // Positions 0, 3 and 6 keep the right edge: x 100 and width 80 with a minimum of 30 give x
    // 150, still ending at 180. Other positions keep the left edge.
    if (granted.width <= minimum.width)
    {
        RJRect narrowed = wanted;
        narrowed.width = minimum.width;
        const int p = static_cast<int>(position);
        if (p == 0 || p == 3 || p == 6)
            narrowed.x = wanted.x + wanted.width - minimum.width;
        granted = narrowed;
    }
    setInfoRects(granted);
}

void YXDiagramConnector::releaseSpaceForNameRect()
{
    if (obtainIsObjectNameRectOccupied())
        releaseSpaceToOccupyForNameRect();
}

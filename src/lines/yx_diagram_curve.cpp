#include <libyx/lines/yx_diagram_curve.h>

#include <rj/rj_localize.h>
#include <rj/rj_painter.h>

#include <algorithm>
#include <cmath>

namespace
{
// t runs 0, 0.025, ... by repeated addition while t <= 1 (with a tolerance for the accumulated error):
// 41 samples per segment, the last at t ~ 1.
constexpr double kSampleStep = 0.025;
constexpr double kSampleEnd = 1.0000001;
constexpr int kSamplesPerSegment = 41;

const RJPoint kDefaultMiddle(60, -60);
const RJPoint kDefaultLast(150, 90);

RJDoublePoint operator+(RJDoublePoint a, RJDoublePoint b)
{
    return {a.x + b.x, a.y + b.y};
}

RJDoublePoint operator-(RJDoublePoint a, RJDoublePoint b)
{
    return {a.x - b.x, a.y - b.y};
}

RJDoublePoint operator*(double k, RJDoublePoint a)
{
    return {k * a.x, k * a.y};
}

RJDoublePoint operator/(RJDoublePoint a, double k)
{
    return {a.x / k, a.y / k};
}

RJDoublePoint bezierAt(const std::vector<RJDoublePoint>& c, double t)
{
    const double u = 1.0 - t;
    return u * u * u * c[0] + 3.0 * t * u * u * c[1] + 3.0 * t * t * u * c[2] + t * t * t * c[3];
}

bool isKnownCurveType(int type)
{
    return type == static_cast<int>(YXCurveType::CatmullRom) ||
           type == static_cast<int>(YXCurveType::BSpline);
}
} // namespace

YXDiagramCurve::YXDiagramCurve() : YXDiagramArrow(YXDiagramObjectType::Curve)
{
    m_vertices = {RJPoint(), RJPoint(), RJPoint()};
    // Only a plain arrow starts with a head.
    m_beginStyle = static_cast<int>(YXArrowStyle::None);
    m_endStyle = static_cast<int>(YXArrowStyle::None);
    // Dot and cross product in integers, as the shape is given in whole units.
    const int dot = kDefaultMiddle.x * kDefaultLast.x + kDefaultMiddle.y * kDefaultLast.y;
    const int cross = kDefaultLast.x * kDefaultMiddle.y - kDefaultMiddle.x * kDefaultLast.y;
    m_defaultFirstLength = std::sqrt(
        static_cast<double>(kDefaultMiddle.x * kDefaultMiddle.x + kDefaultMiddle.y * kDefaultMiddle.y));
    m_defaultLastLength =
        std::sqrt(static_cast<double>(kDefaultLast.x * kDefaultLast.x + kDefaultLast.y * kDefaultLast.y));
    m_defaultAngleCos = dot / (m_defaultFirstLength * m_defaultLastLength);
    m_defaultAngleSin = cross / (m_defaultFirstLength * m_defaultLastLength);
}

YXDiagramCurve::~YXDiagramCurve() = default;

std::vector<RJPoint> YXDiagramCurve::obtainDefaultVertices() const
{
    return {RJPoint(0, 0), kDefaultMiddle, kDefaultLast};
}

// ---- Identity, properties and member-wise JSON ----------------------------------------------------------

std::string YXDiagramCurve::customSerializeTypeID()
{
    return "YXDiagramCurve";
}

std::string YXDiagramCurve::obtainDisplayTypeName()
{
    return rjLocalizeString("Curve");
}

bool YXDiagramCurve::customSerialize()
{
    bool ok = YXDiagramArrow::customSerialize();
    // Without it a copy of a B-spline would paste as a Catmull-Rom curve.
    ok = serializeInt("m_curveType", m_curveType) && ok;
    return ok;
}

bool YXDiagramCurve::customDeserialize()
{
    bool ok = YXDiagramArrow::customDeserialize();
    if (!deserializeHasKey("m_curveType"))
        return ok;
    int type = m_curveType;
    if (!deserializeInt64("m_curveType", type) || !isKnownCurveType(type))
        return false;
    if (type != m_curveType)
    {
        // The line part normalised the vertices for the old type.
        m_curveType = type;
        handleVerticesOrLineWidthChanged();
    }
    return ok;
}

YXPropertyType YXDiagramCurve::obtainPropertyType(YXProperty property)
{
    if (property == YXProperty::CurveType)
        return YXPropertyType::Int;
    return YXDiagramArrow::obtainPropertyType(property);
}

int YXDiagramCurve::getPropertyValueIntInternal(YXProperty property)
{
    if (property == YXProperty::CurveType)
        return m_curveType;
    return YXDiagramArrow::getPropertyValueIntInternal(property);
}

void YXDiagramCurve::setPropertyValueIntInternal(YXProperty property, int value)
{
    if (property != YXProperty::CurveType)
    {
        YXDiagramArrow::setPropertyValueIntInternal(property, value);
        return;
    }
    // A type without a conversion would leave a curve that draws its old samples and cannot be saved
    // under a meaningful value.
    if (!isKnownCurveType(value))
        return;
    m_curveType = value;
    handleVerticesOrLineWidthChanged();
    invalidate();
}

void YXDiagramCurve::obtainSupportedProperties(std::set<YXProperty>& properties)
{
    YXDiagramArrow::obtainSupportedProperties(properties);
    properties.insert(YXProperty::CurveType);
    properties.erase(YXProperty::LineJoinStyle);
}

// ---- The curve ------------------------------------------------------------------------------------------

void YXDiagramCurve::_addPointsToControlPoints(RJDoublePoint start, RJDoublePoint first, RJDoublePoint second,
                                               RJDoublePoint end)
{
    m_controlPoints.push_back({start, first, second, end});
}

void YXDiagramCurve::_calculateCatmullrom(std::vector<RJPoint> points)
{
    // Three points are a single vertex with its two copies: nothing to join.
    if (points.size() <= 3)
        return;
    for (size_t i = 0; i + 3 < points.size(); ++i)
    {
        const RJDoublePoint a(points[i]);
        const RJDoublePoint b(points[i + 1]);
        const RJDoublePoint c(points[i + 2]);
        const RJDoublePoint d(points[i + 3]);
        _addPointsToControlPoints(b, b + (c - a) / 6.0, c - (d - b) / 6.0, c);
    }
}

void YXDiagramCurve::_calculateBspline(std::vector<RJPoint> points)
{
    if (points.size() <= 3)
        return;
    const size_t last = points.size() - 4;
    for (size_t i = 0; i + 3 < points.size(); ++i)
    {
        const RJDoublePoint a(points[i]);
        const RJDoublePoint b(points[i + 1]);
        const RJDoublePoint c(points[i + 2]);
        const RJDoublePoint d(points[i + 3]);
        // The end segments are pulled onto the end vertices, so the curve starts and ends on them.
        const RJDoublePoint start = i == 0 ? a : (a + 4.0 * b + c) / 6.0;
        const RJDoublePoint end = i == last ? d : (b + 4.0 * c + d) / 6.0;
        _addPointsToControlPoints(start, (4.0 * b + 2.0 * c) / 6.0, (2.0 * b + 4.0 * c) / 6.0, end);
    }
}

void YXDiagramCurve::_calculateControlAndEvaluatedPoints(std::vector<RJPoint> vertices)
{
    m_controlPoints.clear();
    m_evaluatedPoints.clear();
    if (vertices.empty())
        return;
    // The duplicated ends give the end segments their tangents.
    vertices.insert(vertices.begin(), vertices.front());
    vertices.push_back(vertices.back());
    if (m_curveType == static_cast<int>(YXCurveType::CatmullRom))
        _calculateCatmullrom(std::move(vertices));
    else if (m_curveType == static_cast<int>(YXCurveType::BSpline))
        _calculateBspline(std::move(vertices));
    m_evaluatedPoints.reserve(m_controlPoints.size() * kSamplesPerSegment);
    for (const std::vector<RJDoublePoint>& segment : m_controlPoints)
        for (double t = 0.0; t <= kSampleEnd; t += kSampleStep)
            m_evaluatedPoints.push_back(bezierAt(segment, t));
}

void YXDiagramCurve::handleVerticesOrLineWidthChanged()
{
    if (!isKnownCurveType(m_curveType))
    {
        // Not reachable through the setters; the last samples stay as they are.
        YXDiagramArrow::handleVerticesOrLineWidthChanged();
        return;
    }
    if (m_vertices.size() < 2)
    {
        // Only a damaged stored curve gets here: without samples it has no box, so it keeps its rectangle
        // and draws nothing.
        invalidate();
        m_controlPoints.clear();
        m_evaluatedPoints.clear();
        m_verticesForPaint.clear();
        RJDoublePoint lo;
        RJDoublePoint hi;
        calculateLineSegmentRects(lo, hi);
        updateEventDirtyRect(RJPoint(), RJPoint());
        markLayoutWhenVertexChange();
        return;
    }
    RJPoint lo;
    RJPoint hi;
    if (m_curveType == static_cast<int>(YXCurveType::CatmullRom))
    {
        // The curve overshoots its vertices: its samples decide the box, rounded outwards.
        _calculateControlAndEvaluatedPoints(m_vertices);
        RJDoublePoint sampledLo = m_evaluatedPoints.front();
        RJDoublePoint sampledHi = m_evaluatedPoints.front();
        for (const RJDoublePoint& p : m_evaluatedPoints)
        {
            sampledLo = RJDoublePoint(std::min(sampledLo.x, p.x), std::min(sampledLo.y, p.y));
            sampledHi = RJDoublePoint(std::max(sampledHi.x, p.x), std::max(sampledHi.y, p.y));
        }
        // A sample on a whole coordinate may come out a hair beside it, and the box would then grow by
        // one on each refit (every load): rounding outwards forgives such a hair.
        constexpr double kHair = 1e-6;
        lo = RJPoint(static_cast<int>(std::floor(sampledLo.x + kHair)), static_cast<int>(std::floor(sampledLo.y + kHair)));
        hi = RJPoint(static_cast<int>(std::ceil(sampledHi.x - kHair)), static_cast<int>(std::ceil(sampledHi.y - kHair)));
        for (RJPoint& p : m_vertices)
            p = RJPoint(p.x - lo.x, p.y - lo.y);
    }
    else
    {
        // A B-spline stays inside the hull of its vertices.
        shiftToBoundingBox(m_vertices, lo, hi);
    }
    // Undo steps and pastes may change the vertex count: the handles follow.
    handleSelectionHandles(m_vertices);
    _calculateControlAndEvaluatedPoints(m_vertices);
    applyVertexBounds(lo, hi);
}

void YXDiagramCurve::adjustVerticesOrigin(RJPoint offset)
{
    for (RJPoint& p : m_vertices)
        p = RJPoint(p.x + offset.x, p.y + offset.y);
}

// ---- Creation and editing -------------------------------------------------------------------------------

void YXDiagramCurve::createByMouse(const RJPoint& start, const RJPoint& current)
{
    const RJRect rect = getGlobalRect(false);
    const RJPoint a = adjustPoint(start);
    const RJPoint b = adjustPoint(current);
    const RJPoint s(a.x - rect.x, a.y - rect.y);
    const RJPoint c(b.x - rect.x, b.y - rect.y);
    const RJPoint d(c.x - s.x, c.y - s.y);
    // Turn the drag by the default angle, then scale it by the default length ratio: start, middle and
    // current form a triangle like the default one.
    const double cos = m_defaultAngleCos;
    const double sin = m_defaultAngleSin;
    RJPoint m(static_cast<int>(std::trunc(d.x * cos - d.y * sin + s.x)),
              static_cast<int>(std::trunc(d.y * cos + d.x * sin + s.y)));
    m = RJPoint(static_cast<int>(std::trunc(m_defaultFirstLength * (m.x - s.x) / m_defaultLastLength + s.x)),
                static_cast<int>(std::trunc(m_defaultFirstLength * (m.y - s.y) / m_defaultLastLength + s.y)));
    m_vertices = {s, m, c};
    handleVerticesOrLineWidthChanged();
}

int YXDiagramCurve::getHandleIndexFromSegmentRectIndex(int index)
{
    // Quadrilaterals 41k to 41k + 40 lie on Bezier segment k, between vertices k and k + 1.
    if (index < 1)
        return 0;
    return (index - 1) / kSamplesPerSegment + 1;
}

// ---- Hit testing and painting ---------------------------------------------------------------------------

void YXDiagramCurve::calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi)
{
    const std::vector<RJDoublePoint> samples = m_evaluatedPoints;
    calculateLineSegmentRectsFromVertices(samples, lo, hi);
}

void YXDiagramCurve::prepareVerticesForPaint()
{
    m_verticesForPaint = m_evaluatedPoints;
}

void YXDiagramCurve::setupPaintLineStyle(RJPainter* painter, double width)
{
    YXDiagramArrow::setupPaintLineStyle(painter, width);
    painter->setLineJoinStyle(static_cast<int>(YXLineJoinStyle::Round));
}

void YXDiagramCurve::layoutArrowForPaint()
{
    layoutArrowsWithVertices(getVerticesForPaint(),
                             std::vector<RJDoublePoint>(m_vertices.begin(), m_vertices.end()));
}

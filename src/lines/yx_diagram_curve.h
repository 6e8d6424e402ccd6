#pragma once

// A curve: an arrow drawn as a smooth curve through, or along, its vertices.
// One of the line kinds a host draws on a diagram.

#include <libyx/yx_export.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <libyx/lines/yx_diagram_arrow.h>

/// How the vertices become a curve (property CurveType). No name strings: stored as the number.
enum class YXCurveType : int32_t
{
    /// Through every vertex.
    CatmullRom = 0,
    /// A uniform B-spline: through the first and the last vertex only.
    BSpline = 1,
};

/// An arrow drawn as a chain of cubic Bezier segments made from its vertices.
///
/// The vertices (line coordinates) define the curve; `m_controlPoints` holds one four-point segment per
/// pair of neighbouring vertices and `m_evaluatedPoints` the sampled curve (41 samples per segment, the
/// shared sample of two segments repeated), which painting, hit testing and the arrow heads use instead of
/// the vertices. After every vertex change the vertices are shifted so that the curve's box (the sampled
/// curve's for Catmull-Rom, the vertices' for a B-spline) starts at the origin, the rectangle moving by the
/// same amount, so the curve stays where it was on the canvas.
///
/// Member-wise JSON and the file carry the curve type ("m_curveType"; "CurveType" in the file), so that a
/// copy or a saved curve keeps it. A damaged curve with fewer than two vertices has no samples and draws
/// nothing.
class YX_EXPORT YXDiagramCurve : public YXDiagramArrow
{
public:
    /// Three vertices at (0, 0); default vertices (0, 0), (60, -60), (150, 90), which a click without a
    /// drag makes (the line's finalizeCreateByMouse); no heads; Catmull-Rom.
    YXDiagramCurve();
    ~YXDiagramCurve() override;

    // ---- Identity, properties and member-wise JSON ----
    /// "YXDiagramCurve".
    std::string customSerializeTypeID() override;
    /// "Curve" (localised).
    std::string obtainDisplayTypeName() override;
    /// The arrow's members, then "m_curveType" as a number.
    bool customSerialize() override;
    /// The arrow's members, then "m_curveType" when present: 0 or 1 is taken and the curve rebuilt; any
    /// other value keeps the type and makes the answer false.
    bool customDeserialize() override;
    /// CurveType is an int; others as the arrow.
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    /// CurveType takes 0 and 1 only (other values are ignored) and redraws the curve at once.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    /// The arrow's set plus CurveType, without LineJoinStyle (joins are always round).
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;

    // ---- Creation and editing ----
    /// Start, a middle vertex placed so that start, middle and current keep the proportions of the
    /// default vertices (turned and scaled, truncating), and current.
    void createByMouse(const RJPoint& start, const RJPoint& current) override;
    /// Rebuilds the curve, shifts the vertices to the curve's box and sets the rectangle.
    void handleVerticesOrLineWidthChanged() override;
    std::vector<RJPoint> obtainDefaultVertices() const override;
    /// The vertex index at which "Add Vertex" inserts for a hit on quadrilateral s - 1 of the sampled
    /// curve: floor((s - 1) / 41) + 1 (0 for s below 1).
    int getHandleIndexFromSegmentRectIndex(int index) override;
    /// Adds the offset to every vertex; nothing is recomputed.
    virtual void adjustVerticesOrigin(RJPoint offset);

    // ---- Hit testing and painting ----
    /// The segment quadrilaterals over the sampled curve.
    void calculateLineSegmentRects(RJDoublePoint& lo, RJDoublePoint& hi) override;
    /// The paint vertices are the sampled curve.
    void prepareVerticesForPaint() override;
    /// The line's style, with round joins.
    void setupPaintLineStyle(RJPainter* painter, double width) override;
    /// Heads laid out on the sampled curve, directed by the vertices.
    void layoutArrowForPaint() override;

    const std::vector<std::vector<RJDoublePoint>>& getControlPoints() const { return m_controlPoints; }
    const std::vector<RJDoublePoint>& getEvaluatedPoints() const { return m_evaluatedPoints; }

    // ---- Data ----
    /// A `YXCurveType` value.
    int m_curveType = static_cast<int>(YXCurveType::CatmullRom);
    /// The default shape's measures: the lengths of its second and third vertex seen from the first, and
    /// the cosine and sine of the angle that turns the third onto the second.
    double m_defaultFirstLength = 0.0;
    double m_defaultLastLength = 0.0;
    double m_defaultAngleCos = 0.0;
    double m_defaultAngleSin = 0.0;
    /// The Bezier segments, four points each (start, two control points, end), line coordinates.
    std::vector<std::vector<RJDoublePoint>> m_controlPoints;
    /// The sampled curve, line coordinates.
    std::vector<RJDoublePoint> m_evaluatedPoints;

private:
    void _calculateControlAndEvaluatedPoints(std::vector<RJPoint> vertices);
    void _calculateCatmullrom(std::vector<RJPoint> points);
    void _calculateBspline(std::vector<RJPoint> points);
    void _addPointsToControlPoints(RJDoublePoint start, RJDoublePoint first, RJDoublePoint second,
                                   RJDoublePoint end);
};

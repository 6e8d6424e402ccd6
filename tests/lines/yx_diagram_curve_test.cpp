/*
 * Checks a curve through what a caller can read back: its sampled points, rectangle, vertices,
 * paint records, undo steps and JSON. The fixture places vertices in canvas coordinates and sets
 * the type through the property. A curve shifts its box when its shape changes, which renumbers
 * its local vertices, so positions that must hold still are compared through globalVertices, while
 * samples are compared with the local vertices. Many counts rest on 41 samples for a segment,
 * which makes 123 for the four vertices of kWave.
 */
#include "yx_lines_test_support.h"

#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/yx_copy_object.h>

#include <bh/bh_json.h>
#include <rj/rj_painter.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
// The property calls and m_curveType work with plain ints, so the enum is converted once here. The
// numbers are also part of the saved form: the save test looks for a B-spline written as 1.
constexpr int kCatmullRom = static_cast<int>(YXCurveType::CatmullRom);
constexpr int kBSpline = static_cast<int>(YXCurveType::BSpline);

double distance(RJDoublePoint a, RJDoublePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The smallest distance from p to a sample of the curve.
double distanceToCurve(const YXDiagramCurve* curve, RJDoublePoint p)
{
    // Starting at infinity means a curve without samples is infinitely far away and would pass a
    // "greater than" check. The test that uses this asserts the sample count first.
    double best = INFINITY;
    for (const RJDoublePoint& q : curve->getEvaluatedPoints())
        best = std::min(best, distance(p, q));
    return best;
}

// Painting order and repeated points are kept, so the result can be compared one to one with
// getEvaluatedPoints. at() throws on a record with fewer than two arguments instead of reading
// past its end.
std::vector<RJDoublePoint> lineTos(const std::vector<RJPaintRecord>& records)
{
    std::vector<RJDoublePoint> points;
    for (const RJPaintRecord& r : records)
        if (r.operation == "lineTo")
            points.emplace_back(r.arguments.at(0), r.arguments.at(1));
    return points;
}

size_t countOf(const std::vector<RJPaintRecord>& records, const std::string& operation)
{
    size_t n = 0;
    for (const RJPaintRecord& r : records)
        n += r.operation == operation ? 1 : 0;
    return n;
}

class CurveTest : public LinesTest
{
protected:
    // The curve is placed with its default type and switched afterwards, so a B-spline has its box
    // worked out a second time from the same vertices. The first false keeps the switch out of the
    // undo list; ATypeChangeIsOneUndoStep relies on that when it counts exactly one step.
    YXDiagramCurve* addCurve(const std::vector<RJPoint>& globalVertices, int type = kCatmullRom)
    {
        auto* curve = addLine<YXDiagramCurve>(globalVertices);
        if (type != kCatmullRom)
            curve->setPropertyValueInt(YXProperty::CurveType, type, false, false);
        return curve;
    }

    // A curve that is being drawn: adopted with a 1 x 1 rectangle at `origin`.
    YXDiagramCurve* startCurve(RJPoint origin)
    {
        // The diagram takes over the raw pointer, so callers only borrow the curve that is
        // returned and must not delete it.
        auto* curve = new YXDiagramCurve();
        m_diagram->setupDiagramObject(curve, false);
        m_diagram->addDiagramObject(curve, false, true);
        curve->setRect(RJRect(origin.x, origin.y, 1, 1));
        return curve;
    }
};

// Four vertices make three segments. The turns at y = 150 and y = 350 are sharp enough for the
// smooth curve to leave the box of its vertices and for the B-spline to miss both inner vertices
// by more than 10.
const std::vector<RJPoint> kWave = {RJPoint(100, 300), RJPoint(200, 150), RJPoint(300, 350),
                                    RJPoint(420, 200)};
} // namespace

TEST_F(CurveTest, StartsAsTheDefaultShapeWithoutHeads)
{
    YXDiagramCurve curve;
    EXPECT_EQ(curve.getObjectType(), YXDiagramObjectType::Curve);
    EXPECT_EQ(curve.customSerializeTypeID(), "YXDiagramCurve");
    EXPECT_EQ(curve.obtainDisplayTypeName(), "Curve");
    EXPECT_EQ(curve.m_vertices, (std::vector<RJPoint>{RJPoint(), RJPoint(), RJPoint()}));
    EXPECT_EQ(curve.obtainDefaultVertices(),
              (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(60, -60), RJPoint(150, 90)}));
    EXPECT_EQ(curve.m_beginStyle, static_cast<int>(YXArrowStyle::None));
    EXPECT_EQ(curve.m_endStyle, static_cast<int>(YXArrowStyle::None));
    EXPECT_EQ(curve.m_curveType, kCatmullRom);
    // These four values follow from the default vertices: sqrt(60² + 60²) = 84.85 and sqrt(150² +
    // 90²) = 174.93 are the distances of the second and third vertex from the first. The cosine is
    // (60 x 150 - 60 x 90) / (84.85 x 174.93) = 3600 / 14843 = 0.2425. The sine is negative
    // because the turn goes from the last vertex towards the middle one.
    EXPECT_NEAR(curve.m_defaultFirstLength, 84.8528137, 1e-6);
    EXPECT_NEAR(curve.m_defaultLastLength, 174.9285568, 1e-6);
    EXPECT_NEAR(curve.m_defaultAngleCos, 0.2425356, 1e-6);
    EXPECT_NEAR(curve.m_defaultAngleSin, -0.9701425, 1e-6);
}

TEST_F(CurveTest, TwoVerticesGiveAStraightSegmentInBothTypes)
{
    for (int type : {kCatmullRom, kBSpline})
    {
        SCOPED_TRACE(type);
        YXDiagramCurve* curve = addCurve({RJPoint(40, 60), RJPoint(240, 160)}, type);
        const std::vector<RJDoublePoint>& samples = curve->getEvaluatedPoints();
        // Two vertices are one segment, hence a single run of 41 samples.
        ASSERT_EQ(samples.size(), 41u);
        const RJDoublePoint a(curve->m_vertices.front());
        const RJDoublePoint b(curve->m_vertices.back());
        EXPECT_EQ(samples.front(), a);
        EXPECT_NEAR(distance(samples.back(), b), 0.0, 1e-9);
        // The cross product of b - a and p - a is zero exactly when p lies on the line through
        // both ends. It grows with the length of the segment, so the tolerance is not a plain
        // distance.
        for (const RJDoublePoint& p : samples)
            EXPECT_NEAR((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x), 0.0, 1e-6);
    }
}

TEST_F(CurveTest, CatmullRomPassesEveryVertexAndBSplineOnlyTheEnds)
{
    YXDiagramCurve* smooth = addCurve(kWave, kCatmullRom);
    YXDiagramCurve* spline = addCurve(kWave, kBSpline);
    for (YXDiagramCurve* curve : {smooth, spline})
    {
        // 41 samples per segment; consecutive segments repeat their shared sample.
        const std::vector<RJDoublePoint>& samples = curve->getEvaluatedPoints();
        ASSERT_EQ(samples.size(), 41u * 3);
        ASSERT_EQ(curve->getControlPoints().size(), 3u);
        EXPECT_NEAR(distance(samples[40], samples[41]), 0.0, 1e-9);
        EXPECT_NEAR(distance(samples.front(), RJDoublePoint(curve->m_vertices.front())), 0.0, 1e-9);
        EXPECT_NEAR(distance(samples.back(), RJDoublePoint(curve->m_vertices.back())), 0.0, 1e-9);
    }
    // Vertex k starts segment k, whose first sample is 41 * k: 0, 41 and 82. The last vertex
    // starts no segment, so 123 is cut to 122, the final sample.
    for (size_t k = 0; k < kWave.size(); ++k)
        EXPECT_NEAR(distance(smooth->getEvaluatedPoints()[std::min<size_t>(41 * k, 122)],
                             RJDoublePoint(smooth->m_vertices[k])),
                    0.0, 1e-9)
            << k;
    EXPECT_GT(distanceToCurve(spline, RJDoublePoint(spline->m_vertices[1])), 10.0);
    EXPECT_GT(distanceToCurve(spline, RJDoublePoint(spline->m_vertices[2])), 10.0);
}

TEST_F(CurveTest, AVertexChangeShiftsTheBoxToTheOriginAndKeepsTheCurveInPlace)
{
    for (int type : {kCatmullRom, kBSpline})
    {
        SCOPED_TRACE(type);
        YXDiagramCurve* curve = addCurve(kWave, type);
        // The curve's vertices stay where they were on the canvas.
        EXPECT_EQ(globalVertices(curve), kWave);
        double minX = INFINITY;
        double minY = INFINITY;
        double maxX = -INFINITY;
        double maxY = -INFINITY;
        // The two types take their box from different points: the smooth curve from its samples,
        // the B-spline from its vertices. A change to either rule has to be made in the matching
        // branch.
        if (type == kCatmullRom)
        {
            for (const RJDoublePoint& p : curve->getEvaluatedPoints())
            {
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
            // The sampled curve overshoots the vertices; its box rounded outwards starts at the origin.
            EXPECT_EQ(std::floor(minX), 0.0);
            EXPECT_EQ(std::floor(minY), 0.0);
            // The top vertex lies at y = 150, and the smooth curve rises above it, so its box has
            // to start higher up.
            EXPECT_LT(curve->getRect().y, 150);
        }
        else
        {
            for (const RJPoint& p : curve->m_vertices)
            {
                minX = std::min<double>(minX, p.x);
                minY = std::min<double>(minY, p.y);
                maxX = std::max<double>(maxX, p.x);
                maxY = std::max<double>(maxY, p.y);
            }
            EXPECT_EQ(minX, 0.0);
            EXPECT_EQ(minY, 0.0);
            // The vertices of kWave span x from 100 to 420 and y from 150 to 350, which gives 320
            // x 200.
            EXPECT_EQ(curve->getRect(), RJRect(100, 150, 320, 200));
        }
        // Rounded outwards, a sample a hair beside a whole coordinate counting as on it.
        constexpr double kHair = 1e-6;
        // Without the hair, a largest x of 320.0000000001 left by floating-point arithmetic would
        // round up to 321 and make the box one unit too wide.
        EXPECT_EQ(curve->getRect().width, static_cast<int>(std::ceil(maxX - kHair) - std::floor(minX + kHair)));
        EXPECT_EQ(curve->getRect().height, static_cast<int>(std::ceil(maxY - kHair) - std::floor(minY + kHair)));
    }
}

TEST_F(CurveTest, DraggingPlacesTheMiddleVertexLikeTheDefaultShape)
{
    struct Row
    {
        const char* label;
        RJPoint to;
        RJPoint middle;
    };
    // The middle vertex is the drag vector scaled by 84.85 / 174.93 and turned by the default
    // angle. For (100, 0) that is a length of 48.51, which gives (11.76, -47.06); the expected
    // (11, -47) is cut towards zero, not rounded. The default end point likewise gives 59 where
    // the default shape has 60.
    const Row rows[] = {
        {"along the default shape", RJPoint(150, 90), RJPoint(59, -59)},
        {"flat to the right", RJPoint(100, 0), RJPoint(11, -47)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const RJPoint start(300, 300);
        YXDiagramCurve* curve = startCurve(start);
        curve->createByMouse(start, RJPoint(start.x + row.to.x, start.y + row.to.y));
        const std::vector<RJPoint> global = globalVertices(curve);
        ASSERT_EQ(global.size(), 3u);
        EXPECT_EQ(global[0], start);
        EXPECT_EQ(RJPoint(global[1].x - start.x, global[1].y - start.y), row.middle);
        EXPECT_EQ(RJPoint(global[2].x - start.x, global[2].y - start.y), row.to);
        // Finishing a real drag must leave the vertices alone; replacing them by the default shape
        // is for clicks only.
        curve->finalizeCreateByMouse(false);
        EXPECT_EQ(globalVertices(curve), global);
    }
}

TEST_F(CurveTest, AClickMakesTheDefaultCurve)
{
    YXDiagramCurve* curve = startCurve(RJPoint(300, 300));
    // A movement of (3, 2) is too short to count as a drag, so finishing puts the default shape at
    // the start point.
    curve->createByMouse(RJPoint(300, 300), RJPoint(303, 302));
    curve->finalizeCreateByMouse(false);
    const std::vector<RJPoint>& v = curve->m_vertices;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(RJPoint(v[1].x - v[0].x, v[1].y - v[0].y), RJPoint(60, -60));
    EXPECT_EQ(RJPoint(v[2].x - v[0].x, v[2].y - v[0].y), RJPoint(150, 90));
    EXPECT_GT(curve->getRect().width, 100);

    // A cancelled drawing keeps what was drawn.
    YXDiagramCurve* cancelled = startCurve(RJPoint(500, 500));
    cancelled->createByMouse(RJPoint(500, 500), RJPoint(502, 501));
    cancelled->finalizeCreateByMouse(true);
    // The default shape is at least 150 wide, so a width below 11 shows that cancelling did not
    // put it in.
    EXPECT_LT(cancelled->getRect().width, 11);
}

TEST_F(CurveTest, AddingAVertexOnASegmentInsertsAfterItsFirstVertex)
{
    // The expected values are the index divided by 41 and rounded up: 1 to 41 give 1, 42 to 82
    // give 2, and 83 gives 3. Index 0 stays 0.
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(1), 1);
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(41), 1);
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(42), 2);
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(82), 2);
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(83), 3);
    EXPECT_EQ(YXDiagramCurve().getHandleIndexFromSegmentRectIndex(0), 0);

    // Segment 1 joins vertices 1 and 2: a click on its first or its last quarter inserts between them.
    for (size_t sample : {41u + 10u, 41u + 30u})
    {
        SCOPED_TRACE(sample);
        YXDiagramCurve* curve = addCurve({RJPoint(100, 300), RJPoint(200, 150), RJPoint(300, 350)});
        const RJDoublePoint on = curve->getEvaluatedPoints().at(sample);
        const RJPoint local(static_cast<int>(std::lround(on.x)), static_cast<int>(std::lround(on.y)));
        // The canvas position has to be taken before addVertex: the new vertex can shift the box,
        // and the same local point would then mean another place.
        const RJPoint clicked = curve->getGlobalPointByObjectPoint(local, false);
        curve->addVertex(local);
        const std::vector<RJPoint> global = globalVertices(curve);
        ASSERT_EQ(global.size(), 4u);
        EXPECT_EQ(global[1], RJPoint(200, 150));
        EXPECT_EQ(global[2], clicked);
        EXPECT_EQ(global[3], RJPoint(300, 350));
        EXPECT_EQ(delegate()->stepNames().back(), "Add Vertex");
    }
}

TEST_F(CurveTest, SwitchingTheTypeRedrawsAtOnceWithTheSameVertices)
{
    YXDiagramCurve* curve = addCurve(kWave);
    const std::vector<RJDoublePoint> smooth = lineTos(yxTestPaintRecords(curve));
    // One lineTo is painted for each sample, the repeated ones at the joints included: 3 x 41 =
    // 123.
    ASSERT_EQ(smooth.size(), 123u);
    curve->setPropertyValueInt(YXProperty::CurveType, kBSpline, false, false);
    EXPECT_EQ(curve->getPropertyValueInt(YXProperty::CurveType), kBSpline);
    EXPECT_EQ(globalVertices(curve), kWave);
    const std::vector<RJDoublePoint> spline = lineTos(yxTestPaintRecords(curve));
    ASSERT_EQ(spline.size(), 123u);
    EXPECT_EQ(spline, curve->getEvaluatedPoints());
    EXPECT_NE(spline, smooth);
}

TEST_F(CurveTest, PropertiesOfferTheTypeAndTakeOnlyItsTwoValues)
{
    YXDiagramCurve* curve = addCurve(kWave, kBSpline);
    std::set<YXProperty> properties;
    curve->obtainSupportedProperties(properties);
    EXPECT_TRUE(properties.count(YXProperty::CurveType));
    EXPECT_TRUE(properties.count(YXProperty::ArrowEndStyle));
    EXPECT_FALSE(properties.count(YXProperty::LineJoinStyle));
    EXPECT_EQ(curve->obtainPropertyType(YXProperty::CurveType), YXPropertyType::Int);

    const std::vector<RJDoublePoint> before = curve->getEvaluatedPoints();
    // The curve starts as a B-spline on purpose. Had it been a Catmull-Rom curve, a setter that
    // fell back to the default type would look the same as one that ignores the value.
    for (int value : {7, -1, 2})
    {
        curve->setPropertyValueInt(YXProperty::CurveType, value, false, false);
        EXPECT_EQ(curve->m_curveType, kBSpline) << value;
    }
    EXPECT_EQ(curve->getEvaluatedPoints(), before);
}

TEST_F(CurveTest, ATypeChangeIsOneUndoStep)
{
    YXDiagramCurve* curve = addCurve(kWave);
    const std::vector<RJDoublePoint> smooth = curve->getEvaluatedPoints();
    // The first flag asks for an undo step. Undo has to bring back the samples as well as the
    // number, so the stored type and the sampled points must change together.
    curve->setPropertyValueInt(YXProperty::CurveType, kBSpline, true, false);
    ASSERT_EQ(delegate()->m_steps.size(), 1u);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(curve->m_curveType, kCatmullRom);
    EXPECT_EQ(curve->getEvaluatedPoints(), smooth);
    EXPECT_EQ(globalVertices(curve), kWave);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(curve->m_curveType, kBSpline);
}

TEST_F(CurveTest, JoinsAreRoundAndHeadsSitOnTheCurveEnds)
{
    YXDiagramCurve* curve = addCurve(kWave);
    // The member is set directly because a curve does not offer the join property; painting must
    // use round joins whatever is stored there.
    curve->m_joinStyle = YXLineJoinStyle::Bevel;
    curve->setPropertyValueInt(YXProperty::ArrowEndStyle, static_cast<int>(YXArrowStyle::Open), false, false);
    const std::vector<RJPaintRecord> records = yxTestPaintRecords(curve);
    // Only the join in force at the first stroke matters, so later settings, for example for the
    // head, are not looked at. The pointer refers into records, which therefore has to outlive it.
    const RJPaintRecord* lastJoin = nullptr;
    for (const RJPaintRecord& r : records)
    {
        if (r.operation == "setLineJoinStyle")
            lastJoin = &r;
        if (r.operation == "stroke")
            break;
    }
    ASSERT_NE(lastJoin, nullptr);
    EXPECT_EQ(lastJoin->arguments.at(0), static_cast<double>(RJLineJoinRound));
    // Only the end style was set, so there is one head. Its point at index 1 is the tip, and it
    // must meet the last sample.
    ASSERT_EQ(curve->getHeadPolygons().size(), 1u);
    EXPECT_NEAR(distance(curve->getHeadPolygons().front().points.at(1), curve->getEvaluatedPoints().back()),
                0.0, 1e-9);
}

TEST_F(CurveTest, ADamagedCurveWithFewerThanTwoVerticesDrawsNothing)
{
    for (size_t count : {0u, 1u})
    {
        SCOPED_TRACE(count);
        YXDiagramCurve* curve = addCurve(kWave);
        const RJRect rect = curve->getRect();
        // Writing the member skips the checks of the normal setters, which is how a curve gets
        // fewer than two vertices here. The recomputation then has to clear the samples but keep
        // the old rectangle.
        curve->m_vertices.assign(count, RJPoint(5, 5));
        curve->handleVerticesOrLineWidthChanged();
        EXPECT_TRUE(curve->getEvaluatedPoints().empty());
        EXPECT_EQ(curve->getRect(), rect);
        const std::vector<RJPaintRecord> records = yxTestPaintRecords(curve);
        EXPECT_TRUE(lineTos(records).empty());
        EXPECT_EQ(countOf(records, "fill"), 0u);
        EXPECT_FALSE(curve->ptInRect(RJPoint(5, 5)));
        // A type change computes the samples again, so it needs the same guard against too few
        // vertices.
        curve->setPropertyValueInt(YXProperty::CurveType, kBSpline, false, false);
        EXPECT_TRUE(curve->getEvaluatedPoints().empty());
    }
}

// Regression: a copy or a saved file turned a B-spline into a Catmull-Rom curve.
TEST_F(CurveTest, ABSplineSurvivesCopyAndPaste)
{
    YXDiagramCurve* curve = addCurve(kWave, kBSpline);
    YXCopyObject copy;
    copy.addCopiedObjects({curve});
    const std::string text = copy.obtainJsonString();
    // The fallback of -1 is neither type, so a missing member fails the check instead of passing
    // for a stored type.
    EXPECT_EQ(BLJson(text).findMember("m_copiedObjects")->getElement(0)->getInt("m_curveType", -1), kBSpline);

    YXCopyObject pasted;
    YXJsonObjectFactory factory;
    ASSERT_TRUE(pasted.loadJsonString(text, &factory));
    ASSERT_EQ(pasted.getCopiedObjectsCount(), 1u);
    // The object handed out belongs to the caller from here on.
    std::unique_ptr<YXDiagramObject> object(pasted.getCopiedObjectAtIndex(0));
    auto* copied = dynamic_cast<YXDiagramCurve*>(object.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_curveType, kBSpline);
    EXPECT_EQ(copied->m_vertices, curve->m_vertices);
    EXPECT_EQ(copied->getRect(), curve->getRect());
    EXPECT_EQ(copied->getEvaluatedPoints(), curve->getEvaluatedPoints());
}

TEST_F(CurveTest, AStoredCurveTypeOutsideTheTwoIsRefused)
{
    YXDiagramCurve* curve = addCurve(kWave, kBSpline);
    BLJson json(curve->obtainJsonString());
    json.obtainMember("m_curveType")->setInt(7);
    YXDiagramCurve other;
    YXJsonObjectFactory factory;
    // Set to B-spline first, so the last check can tell a type that was left alone from one reset
    // to the default.
    other.setPropertyValueInt(YXProperty::CurveType, kBSpline, false, false);
    EXPECT_FALSE(other.loadJsonString(json.toString(), &factory));
    EXPECT_EQ(other.m_curveType, kBSpline);
}

TEST_F(CurveTest, ABSplineSurvivesSaveAndLoad)
{
    YXDiagramCurve* curve = addCurve(kWave, kBSpline);
    curve->setObjectUUID("curve-uuid");
    m_host.m_workspace->setObjectUUID("workspace-uuid");
    m_diagram->setObjectUUID("diagram-uuid");
    std::string text;
    std::string error;
    ASSERT_TRUE(yxSaveWorkspaceDocument(m_host.m_workspace.get(), {m_diagram}, text, &error)) << error;
    // The type is stored as a number in its own group. The search is for exact text, so a change
    // of spacing or member names in the writer shows up here.
    EXPECT_NE(text.find(R"("CurveCommon":{"CurveType":1})"), std::string::npos);

    std::vector<YXDiagram*> loaded;
    ASSERT_TRUE(yxLoadWorkspaceDocument(m_host.m_workspace.get(), text, loaded, &error)) << error;
    ASSERT_EQ(loaded.size(), 1u);
    // Loaded diagrams come back as raw pointers that the caller has to free.
    std::unique_ptr<YXDiagram> diagram(loaded.front());
    YXDiagramCurve* restored = nullptr;
    for (YXDiagramObject* object : diagram->getRawChildren())
        if (auto* c = dynamic_cast<YXDiagramCurve*>(object))
            restored = c;
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->m_curveType, kBSpline);
    EXPECT_EQ(restored->getRect(), curve->getRect());
    EXPECT_EQ(restored->m_vertices, curve->m_vertices);
    EXPECT_EQ(restored->getEvaluatedPoints(), curve->getEvaluatedPoints());
}

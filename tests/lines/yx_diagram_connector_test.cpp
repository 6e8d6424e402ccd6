/*
 * Exercises the connector line, whose few editable vertices stand for a longer path of horizontal
 * and vertical runs. The tests feed in vertices or a finished route and compare three things that
 * must agree: the vertices, the orthogonal path built from them and, for the curved form, the
 * points sampled along it. The vertex mode decides whether a change may route the line anew
 * (AutoArrange) or must keep the vertices it has (FixControl), so dragging, scaling, rerouting,
 * snapshots and JSON loading are each checked for the mode they leave behind. Edits follow the
 * order prepare, change, finalize, and finalize hands back the undo and redo functions.
 */
#include "yx_lines_test_support.h"

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <rj/rj_event.h>

#include <bh/bh_json.h>

#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>

using Points = std::vector<RJPoint>;

namespace
{
// Adds connector builders and path checks to the shared line fixture. The builders return raw
// pointers to objects that have already been added to the fixture's diagram.
class ConnectorTest : public LinesTest
{
protected:
    /// A connector adopted by the diagram with the given vertices (diagram coordinates), not routed.
    YXDiagramConnector* addConnector(const Points& globalVertices, YXAxis startAxis = YXAxis::Horizontal,
                                     int code = YXDiagramConnector::kElbowCode)
    {
        auto* connector = new YXDiagramConnector(YXDiagramObjectType::Connector, code);
        m_diagram->setupDiagramObject(connector, false);
        m_diagram->addDiagramObject(connector, false, true);
        // The rect is set before the vertices because obtainLocalVertices converts diagram points
        // to the connector's own coordinates; with the origin at (0, 0) the two agree.
        connector->setRect(RJRect(0, 0, 1, 1));
        connector->m_startAxis = startAxis;
        // FixControl is set before the vertices are assigned, so the connector keeps exactly the
        // points a test hands in. Tests that want AutoArrange switch the mode afterwards.
        connector->m_vertexMode = YXConnectorVertexMode::FixControl;
        connector->assignVertices(connector->obtainLocalVertices(globalVertices), false);
        return connector;
    }

    /// A connector routed between the centres' facing sides of two boxes.
    YXDiagramConnector* addRoutedConnector(const Points& globalVertices)
    {
        YXDiagramConnector* connector = addConnector(globalVertices);
        connector->m_vertexMode = YXConnectorVertexMode::AutoArrange;
        // The ends are attached first, because the boxes they hold on to are the obstacles of the
        // routing that the next call starts. Of the points passed in, the inner ones do not
        // outlive that routing.
        connector->refreshConnector();
        connector->handleVerticesOrLineWidthChanged();
        return connector;
    }

    Points path(YXDiagramConnector* connector)
    {
        // The stored path is in the connector's own coordinates; tests state their expectations in
        // diagram coordinates.
        return connector->obtainGlobalVertices(connector->m_orthogonalVertices);
    }

    // Whether every segment of the path is horizontal or vertical.
    static bool isOrthogonal(const Points& points)
    {
        // Writing i + 1 < size() rather than i < size() - 1 matters for an empty path, where the
        // unsigned subtraction would wrap round. A path of no points or one point counts as
        // orthogonal.
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            // Only a segment that changes both x and y is slanted. A repeated point changes
            // neither and passes.
            if (points[i].x != points[i + 1].x && points[i].y != points[i + 1].y)
                return false;
        }
        return true;
    }

    // Whether some segment of the path crosses the inside of the rectangle.
    static bool crosses(const Points& points, RJRect r)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
        {
            const RJPoint a = points[i];
            const RJPoint b = points[i + 1];
            const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
            const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
            // The comparisons are strict, so a segment that merely runs along a border does not
            // cross. For the rectangle (200, -20, 100, 140), a segment from (100, 50) to (400, 50)
            // crosses, while one at y = -20 does not. The test uses the segment's bounding box,
            // which is exact only for horizontal and vertical segments.
            if (x1 > r.x && x0 < r.x + r.width && y1 > r.y && y0 < r.y + r.height)
                return true;
        }
        return false;
    }
};
} // namespace

TEST_F(ConnectorTest, TheDefaultPathRightAfterConstruction)
{
    YXDiagramConnector connector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
    // Construction alone already yields a path: it leaves horizontally, as the start axis says,
    // and turns once at (100, 0).
    EXPECT_EQ(connector.m_orthogonalVertices, (Points{{0, 0}, {100, 0}, {100, 100}}));
    EXPECT_EQ(connector.m_startAxis, YXAxis::Horizontal);
    EXPECT_EQ(connector.m_vertexMode, YXConnectorVertexMode::AutoArrange);
    EXPECT_EQ(connector.m_endStyle, static_cast<int>(YXArrowStyle::None));
    YXDiagramConnector curved(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode);
    EXPECT_EQ(curved.m_connectorType, YXConnectorType::Curved);
    EXPECT_EQ(curved.obtainDisplayTypeName(), "Curved Connector");
    EXPECT_EQ(connector.obtainDisplayTypeName(), "Elbow Connector");
}

TEST_F(ConnectorTest, VerticesAndPathsConvertBothWays)
{
    struct Row
    {
        const char* label;
        Points points;
        // Tells assignVertices how to read the points: true for a finished route that has to be
        // reduced to vertices, false for the vertices themselves.
        bool isPath;
        YXAxis axis;
        Points vertices;
        Points path;
        // One entry per vertex, so its length is also the expected number of selection handles.
        std::vector<bool> hidden;
    };
    const YXAxis H = YXAxis::Horizontal;
    const YXAxis V = YXAxis::Vertical;
    // Runs alternate in direction from the start axis, and an inner vertex marks the run it lies
    // on. In the first row the vertical run from (60, 0) to (60, 80) becomes its midpoint (60,
    // 40), and the path rebuilt from that lists corner, midpoint, corner. With four vertices, (50,
    // 25) fixes a vertical run at x = 50 and (75, 50) a horizontal one at y = 50, which leaves x =
    // 100 for the last vertical run.
    const Row rows[] = {
        {"route with one vertical run",
         {{0, 0}, {60, 0}, {60, 80}, {120, 80}},
         true,
         H,
         {{0, 0}, {60, 40}, {120, 80}},
         {{0, 0}, {60, 0}, {60, 40}, {60, 80}, {120, 80}},
         {false, false, false}},
        // A route whose points do not all turn is drawn as the same route without them.
        {"a route with a point inside a straight run",
         {{0, 0}, {30, 0}, {60, 0}, {60, 80}, {120, 80}},
         true,
         H,
         {{0, 0}, {60, 40}, {120, 80}},
         {{0, 0}, {60, 0}, {60, 40}, {60, 80}, {120, 80}},
         {false, false, false}},
        {"a route with a repeated point",
         {{0, 0}, {60, 0}, {60, 0}, {60, 80}, {120, 80}},
         true,
         H,
         {{0, 0}, {60, 40}, {120, 80}},
         {{0, 0}, {60, 0}, {60, 40}, {60, 80}, {120, 80}},
         {false, false, false}},
        {"a route that runs past its turn and back",
         {{0, 0}, {90, 0}, {60, 0}, {60, 80}, {120, 80}},
         true,
         H,
         {{0, 0}, {60, 40}, {120, 80}},
         {{0, 0}, {60, 0}, {60, 40}, {60, 80}, {120, 80}},
         {false, false, false}},
        {"two-point route",
         {{0, 0}, {100, 50}},
         true,
         V,
         {{0, 0}, {100, 50}},
         {{0, 0}, {0, 50}, {100, 50}},
         {false, false}},
        {"straight vertices hide the control",
         {{0, 0}, {50, 0}, {100, 0}},
         false,
         H,
         {{0, 0}, {50, 0}, {100, 0}},
         {{0, 0}, {100, 0}},
         {false, true, false}},
        {"four vertices",
         {{0, 0}, {50, 25}, {75, 50}, {100, 100}},
         false,
         H,
         {{0, 0}, {50, 25}, {75, 50}, {100, 100}},
         {{0, 0}, {50, 0}, {50, 25}, {50, 50}, {75, 50}, {100, 50}, {100, 100}},
         {false, false, false, false}},
        {"vertical start",
         {{0, 0}, {40, 50}, {100, 100}},
         false,
         V,
         {{0, 0}, {40, 50}, {100, 100}},
         {{0, 0}, {0, 50}, {40, 50}, {100, 50}, {100, 100}},
         {false, false, false}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramConnector* connector = addConnector({{0, 0}, {1, 1}}, row.axis);
        // Selected while it still has two vertices, so the handles have to follow when the next
        // line gives it a different number.
        m_diagram->selectDiagramObject(connector, true, true, true);
        // The points go in without obtainLocalVertices, since the connector starts at the
        // diagram's origin and both coordinate systems give the same numbers.
        connector->assignVertices(row.points, row.isPath);
        EXPECT_EQ(connector->m_startAxis, row.axis);
        EXPECT_EQ(globalVertices(connector), row.vertices);
        EXPECT_EQ(path(connector), row.path);
        ASSERT_EQ(connector->getSelectionHandles().size(), row.hidden.size());
        for (size_t i = 0; i < row.hidden.size(); ++i)
        {
            EXPECT_EQ(connector->getSelectionHandles()[i]->isHiding(), row.hidden[i]) << "handle " << i;
            // The first and last handles move the ends; only those between them steer a run.
            EXPECT_EQ(connector->getSelectionHandles()[i]->isControlHandle(),
                      i > 0 && i + 1 < row.hidden.size());
            EXPECT_TRUE(connector->getSelectionHandles()[i]->isControlLocked()) << "FixControl";
        }
    }
}

TEST_F(ConnectorTest, TheCurvedFormSamplesOneArcPerVertexPair)
{
    YXDiagramConnector* connector =
        addConnector({{0, 0}, {60, 40}, {120, 80}}, YXAxis::Horizontal, YXDiagramConnector::kCurvedCode);
    const auto& samples = connector->m_evaluatedPoints;
    // Two arcs of 41 samples; t accumulates in doubles, so each arc's last sample lies a rounding error
    // off its vertex and the exact vertex and the exact end follow it.
    ASSERT_EQ(samples.size(), 83u);
    EXPECT_EQ(samples.front(), RJDoublePoint(0, 0));
    EXPECT_NEAR(samples[40].x, 60.0, 1e-9);
    EXPECT_NEAR(samples[40].y, 40.0, 1e-9);
    EXPECT_EQ(samples[41], RJDoublePoint(60, 40));
    EXPECT_EQ(samples.back(), RJDoublePoint(120, 80));
    // The first arc's control point is the corner (60, 0): at t = 0.5 it passes (45, 10).
    EXPECT_NEAR(samples[20].x, 45.0, 1e-9);
    EXPECT_NEAR(samples[20].y, 10.0, 1e-9);
    connector->prepareVerticesForPaint();
    // Painting takes the sampled points, not the three vertices or the orthogonal path.
    EXPECT_EQ(connector->getVerticesForPaint().size(), 83u);

    std::set<YXProperty> curvedProperties;
    connector->obtainSupportedProperties(curvedProperties);
    EXPECT_FALSE(curvedProperties.count(YXProperty::LineJoinStyle));
    std::set<YXProperty> elbowProperties;
    addConnector({{0, 0}, {10, 10}})->obtainSupportedProperties(elbowProperties);
    EXPECT_TRUE(elbowProperties.count(YXProperty::LineJoinStyle));
    for (const auto* set : {&curvedProperties, &elbowProperties})
    {
        EXPECT_TRUE(set->count(YXProperty::ConnectorType));
        // Both forms offer the choice between elbow and curved, but not the switch that turns a
        // plain line into a connector.
        EXPECT_FALSE(set->count(YXProperty::LineAsConnector));
    }
}

TEST_F(ConnectorTest, RoutingAvoidsTheEndBoxesAndWithTheSwitchTheOthers)
{
    addBox("a", RJRect(0, 0, 100, 100));
    addBox("b", RJRect(400, 0, 100, 100));
    // Spans y from -20 to 120, right across the straight way at y = 50 between the two end boxes,
    // so a route can only miss it by going above or below.
    const RJRect middle(200, -20, 100, 140);
    addBox("middle", middle);
    YXDiagramConnector* connector = addRoutedConnector({{100, 50}, {400, 50}});
    ASSERT_EQ(connector->getConnectedCount(), 2);
    Points route = path(connector);
    EXPECT_TRUE(isOrthogonal(route));
    EXPECT_EQ(route.front(), RJPoint(100, 50));
    EXPECT_EQ(route.back(), RJPoint(400, 50));
    EXPECT_TRUE(crosses(route, middle)) << "without the switch only the end boxes are obstacles";

    m_diagram->setPropertyValueInt(YXProperty::DebugProperty1, 10, false, false);
    // The path from before the switch is still stored, so routing has to be started again. The
    // value 10 turns on the collecting of obstacles, which brings the middle box into account.
    connector->handleVerticesOrLineWidthChanged();
    route = path(connector);
    EXPECT_TRUE(isOrthogonal(route));
    EXPECT_FALSE(crosses(route, middle));
    EXPECT_EQ(route.front(), RJPoint(100, 50));
    EXPECT_EQ(route.back(), RJPoint(400, 50));
    // The vertices stand for the route: rebuilding the path from them gives it back.
    const Points vertices = connector->m_vertices;
    // This call rebuilds the path from the vertices without routing, even though the connector is
    // in AutoArrange, so a vertex that did not match the route would show up here.
    connector->refreshConnectorInfo();
    EXPECT_EQ(path(connector), route);
    EXPECT_EQ(connector->m_vertices, vertices);
}

// Suppression is a count, not a flag. The calls take it through 0, 1, 2, 1, 0, then 0 again for
// the unpaired enable, then 1, and the reset brings it to 0; recalculation is skipped while it is
// above zero.
TEST_F(ConnectorTest, SuppressionPairsNestAndReset)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {10, 10}});
    EXPECT_FALSE(connector->skipRecalculatePath());
    connector->disableRecalculatePathEvent();
    connector->disableRecalculatePathEvent();
    connector->enableRecalculatePathEvent();
    EXPECT_TRUE(connector->skipRecalculatePath());
    connector->enableRecalculatePathEvent();
    EXPECT_FALSE(connector->skipRecalculatePath());
    connector->enableRecalculatePathEvent();
    EXPECT_FALSE(connector->skipRecalculatePath()) << "an unpaired lowering does not go below zero";
    connector->disableRecalculatePathEvent();
    connector->resetRecalculatePathEvent();
    EXPECT_FALSE(connector->skipRecalculatePath());
}

TEST_F(ConnectorTest, CursorsAndAControlHandleDragWithUndo)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {50, 25}, {75, 50}, {100, 100}});
    connector->m_vertexMode = YXConnectorVertexMode::AutoArrange;
    // Applies the new mode without routing, so the four vertices given above are still in place
    // for the cursor and drag checks.
    connector->refreshConnectorInfo();
    m_diagram->selectDiagramObject(connector, true, true, true);
    int cursor = -1;
    connector->obtainOwnCallbacks().m_changeCursorCallback = [&cursor](YXDiagramObject*, int c, RJControl*)
    { cursor = c; };
    RJEvent event;
    // The two ends share a cursor. The controls differ because handle 1 lies on the vertical run
    // at x = 50 and handle 2 on the horizontal run at y = 50.
    const int expected[] = {32, 35, 34, 32};
    for (int i = 0; i < 4; ++i)
    {
        connector->refreshCursorBySelectionHandleIndex(i, event);
        EXPECT_EQ(cursor, expected[i]) << "handle " << i;
    }
    EXPECT_FALSE(connector->supportAdjustVertices());

    connector->prepareResizeByMouse();
    connector->selectionHandlePrepareDrag(2);
    // The offset is measured from where the drag began, and a control moves only across its run.
    // Handle 2 lies on a horizontal run, so the 20 takes y from 50 to 70 and the 13 is dropped.
    // Handle 1 is then centred again on its longer vertical run, at (0 + 70) / 2 = 35.
    connector->selectionHandleDragging(2, RJPoint(13, 20), false);
    EXPECT_EQ(globalVertices(connector), (Points{{0, 0}, {50, 35}, {75, 70}, {100, 100}}));
    // Moving a control by hand fixes the path; left in AutoArrange, the next routing would discard
    // the user's change.
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(path(connector),
              (Points{{0, 0}, {50, 0}, {50, 35}, {50, 70}, {75, 70}, {100, 70}, {100, 100}}));
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // Has to come after the drag: it pairs the state kept by prepareResizeByMouse with the present
    // one, and undo must restore the mode together with the vertices.
    connector->finalizeResizeByMouse(undo, redo, subjects);
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    EXPECT_EQ(globalVertices(connector), (Points{{0, 0}, {50, 25}, {75, 50}, {100, 100}}))
        << "undo shows the stored path and does not route";
    redo();
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(globalVertices(connector), (Points{{0, 0}, {50, 35}, {75, 70}, {100, 100}}));

    // A control next to two ends moves alone.
    YXDiagramConnector* three = addConnector({{0, 0}, {60, 40}, {120, 80}});
    three->prepareResizeByMouse();
    three->selectionHandlePrepareDrag(1);
    // The control lies on the vertical run at x = 60, so the 30 moves it to x = 90. The 7 has no
    // effect, and y stays at 40, halfway between the ends' heights 0 and 80.
    three->selectionHandleDragging(1, RJPoint(30, 7), false);
    EXPECT_EQ(globalVertices(three), (Points{{0, 0}, {90, 40}, {120, 80}}));
}

TEST_F(ConnectorTest, ReroutingAFixedPathIsOneStepBackToAutoArrange)
{
    addBox("a", RJRect(0, 0, 100, 100));
    addBox("b", RJRect(300, 200, 100, 100));
    YXDiagramConnector* connector = addConnector({{100, 50}, {150, 120}, {300, 250}}, YXAxis::Vertical);
    connector->refreshConnector();
    ASSERT_EQ(connector->getConnectedCount(), 2);
    // Read once the ends are attached, so that undo is compared with the connected line as it
    // stood just before the reroute.
    const Points fixed = globalVertices(connector);
    // The old mode, axis and vertices must be captured before rerouteLineHelper replaces them;
    // finalizeRerouteLine then builds both functions from the two states.
    connector->prepareRerouteLine();
    connector->rerouteLineHelper();
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    connector->finalizeRerouteLine(undo, redo, subjects);
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    EXPECT_TRUE(isOrthogonal(path(connector)));
    const Points routed = globalVertices(connector);
    // Routing may choose another start axis than the vertical one set here. The same vertices with
    // a different axis describe a different path, so undo and redo have to carry the axis too.
    const YXAxis routedAxis = connector->m_startAxis;
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(connector->m_startAxis, YXAxis::Vertical);
    EXPECT_EQ(globalVertices(connector), fixed);
    redo();
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    EXPECT_EQ(connector->m_startAxis, routedAxis);
    EXPECT_EQ(globalVertices(connector), routed);
}

TEST_F(ConnectorTest, ScalingFixesThePathOnlyWhenTheSizeChanges)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {50, 50}, {100, 100}});
    connector->m_vertexMode = YXConnectorVertexMode::AutoArrange;
    // Keeps the unscaled vertices, from which scaleRect works out the new ones.
    connector->prepareOriginalRectInfo();
    connector->scaleRect(RJRect(0, 0, 100, 100), RJRect(0, 0, 100, 100));
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    // Only the width doubles, so x is multiplied by 2 and y by 1: (50, 50) becomes (100, 50). The
    // call before it had equal rectangles and left the mode alone.
    connector->scaleRect(RJRect(0, 0, 100, 100), RJRect(0, 0, 200, 100));
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(globalVertices(connector), (Points{{0, 0}, {100, 50}, {200, 100}}))
        << "kept as scaled, not routed";
}

TEST_F(ConnectorTest, VertexModePropertyAndActions)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {10, 10}});
    EXPECT_EQ(connector->obtainPropertyType(YXProperty::ConnectorVertexMode), YXPropertyType::Int);
    // As an integer the mode is 1 for FixControl, which addConnector set, and 0 for AutoArrange.
    EXPECT_EQ(connector->getPropertyValueIntInternal(YXProperty::ConnectorVertexMode), 1);
    connector->setPropertyValueIntInternal(YXProperty::ConnectorVertexMode, 0);
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    connector->setPropertyValueIntInternal(YXProperty::ConnectorVertexMode, 5);
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange) << "out of range is ignored";
    std::set<YXDiagramObjectAction> actions;
    connector->obtainSupportedActions(actions);
    EXPECT_TRUE(actions.count(YXDiagramObjectAction::RerouteConnectors));
    std::set<YXProperty> saved{YXProperty::ObjectSizeWidth};
    connector->obtainPropertiesToSave(YXUndoCustomUseCase::Property, YXProperty::ObjectSizeWidth, saved);
    // A change of width asks for nothing beyond what the set already held when it was passed in.
    EXPECT_EQ(saved, (std::set<YXProperty>{YXProperty::ObjectSizeWidth}));
}

TEST_F(ConnectorTest, MemberWiseJsonByNameAndHostileInput)
{
    YXDiagramConnector* connector =
        addConnector({{0, 0}, {40, 50}, {100, 100}}, YXAxis::Vertical, YXDiagramConnector::kCurvedCode);
    const std::string text = connector->obtainJsonString();
    BLJson json(text);
    EXPECT_EQ(json.getString("m_connectorType", std::string()), "Curved");
    EXPECT_EQ(json.getString("m_vertexMode", std::string()), "FixControl");
    EXPECT_EQ(json.getString("m_startAxis", std::string()), "Vertical");

    struct Row
    {
        const char* label;
        const char* key;
        const char* value;
        bool ok;
        YXConnectorType type;
        YXConnectorVertexMode mode;
        YXAxis axis;
    };
    const auto E = YXConnectorType::Elbow;
    const auto C = YXConnectorType::Curved;
    const auto A = YXConnectorVertexMode::AutoArrange;
    const auto F = YXConnectorVertexMode::FixControl;
    // The last three columns are what the object holds after loading, also when loading reports
    // failure. An axis of "Unknown" is a valid name and loads as horizontal, whereas "Diagonal" is
    // no name at all: the axis is horizontal again, but the load fails.
    const Row rows[] = {
        {"as written", "", "", true, C, F, YXAxis::Vertical},
        {"elbow", "m_connectorType", "Elbow", true, E, F, YXAxis::Vertical},
        {"unknown type", "m_connectorType", "Bent", false, E, F, YXAxis::Vertical},
        {"unknown mode", "m_vertexMode", "Manual", false, C, A, YXAxis::Vertical},
        {"axis Unknown", "m_startAxis", "Unknown", true, C, F, YXAxis::Horizontal},
        {"axis not a name", "m_startAxis", "Diagonal", false, C, F, YXAxis::Horizontal},
    };
    YXJsonObjectFactory factory;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        BLJson changed(text);
        if (*row.key)
            changed.setString(row.key, row.value);
        // Built as elbow, with the default AutoArrange and horizontal start, so that it differs
        // from the written text in all three members and a value that was not read cannot pass
        // unnoticed.
        YXDiagramConnector read(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
        EXPECT_EQ(read.loadJsonString(changed.toString(), &factory), row.ok);
        // A refused name keeps its member (the defaults here); the others are still read.
        EXPECT_EQ(read.m_connectorType, row.type);
        EXPECT_EQ(read.m_vertexMode, row.mode);
        EXPECT_EQ(read.m_startAxis, row.axis);
        if (row.ok)
        {
            EXPECT_EQ(read.m_vertices, connector->m_vertices) << "read without routing";
            // The path is made from them with the stored axis, which is read first.
            if (row.axis == YXAxis::Vertical)
            {
                EXPECT_EQ(read.m_orthogonalVertices, connector->m_orthogonalVertices);
            }
        }
    }
}

TEST_F(ConnectorTest, SnapshotsCarryTheModeAndTheAxis)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {40, 50}, {100, 100}}, YXAxis::Vertical);
    const std::string fixed = snapshotOf(connector);
    BLJson json(fixed);
    // Snapshots store mode and axis as numbers, unlike the member-wise JSON, which uses names;
    // here 1 stands for FixControl and for vertical.
    EXPECT_EQ(json.getInt("vertexMode", -1), 1);
    EXPECT_EQ(json.getInt("startAxis", -1), 1);
    // Everything the snapshot holds is changed first, so that the checks after the restore cannot
    // pass on leftovers.
    connector->m_vertexMode = YXConnectorVertexMode::AutoArrange;
    connector->m_startAxis = YXAxis::Horizontal;
    connector->assignVertices({{0, 0}, {100, 100}}, false);
    restore(connector, fixed);
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(connector->m_startAxis, YXAxis::Vertical);
    EXPECT_EQ(globalVertices(connector), (Points{{0, 0}, {40, 50}, {100, 100}})) << "restored, not routed";

    // A number that is not the one for vertical gives a horizontal start, whether or not it is in
    // range.
    for (int stored : {0, 7, -1})
    {
        SCOPED_TRACE(stored);
        BLJson odd(fixed);
        odd.setInt("startAxis", stored);
        restore(connector, odd.toString());
        EXPECT_EQ(connector->m_startAxis, YXAxis::Horizontal);
    }
    BLJson bare(fixed);
    bare.removeMember("vertexMode");
    bare.removeMember("startAxis");
    // Both members are set to the opposite of what the snapshot held or what a fallback to
    // horizontal would give. Missing entries must leave them untouched.
    connector->m_vertexMode = YXConnectorVertexMode::AutoArrange;
    connector->m_startAxis = YXAxis::Vertical;
    restore(connector, bare.toString());
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    EXPECT_EQ(connector->m_startAxis, YXAxis::Vertical);
}

TEST_F(ConnectorTest, APlainConnectorClaimsNoNameRoom)
{
    YXDiagramConnector* connector = addConnector({{0, 0}, {200, 0}});
    // The label is switched on and has text, so the missing claim is not simply due to there being
    // nothing to show.
    connector->m_showName = true;
    connector->setName("c");
    connector->layoutInfoRects();
    EXPECT_FALSE(connector->obtainIsObjectNameRectOccupied());
}

TEST_F(ConnectorTest, ALongLineIsLaidOutAndReadBackAsAShortOneIs)
{
    // A staircase of 2,001 vertices: each odd vertex is a vertical run between its neighbours' heights,
    // each even one a corner of the path. 2,000 vertices on one horizontal: every control is straight
    // between its neighbours, hidden, and the path is the two ends.
    Points stairs;
    for (int k = 0; k <= 2000; ++k)
        stairs.emplace_back(50 * k, 30 * k);
    Points stairsPath{stairs.front()};
    // Each step adds four points. For k = 1 they are (50, 0), (50, 30), (50, 60) and (100, 60), so
    // the path has 1 + 4 * 1000 = 4001 points.
    for (int k = 1; k < 2000; k += 2)
        stairsPath.insert(stairsPath.end(), {RJPoint(50 * k, 30 * (k - 1)), stairs[k],
                                             RJPoint(50 * k, 30 * (k + 1)), stairs[k + 1]});
    Points flat;
    for (int k = 0; k < 2000; ++k)
        flat.emplace_back(50 * k, 0);
    std::vector<bool> flatHidden(flat.size(), true);
    flatHidden.front() = flatHidden.back() = false;
    struct Row
    {
        const char* label;
        int code;
        // Refers to the local vectors above, which therefore have to outlive the rows; the path
        // and the hidden flags are copies.
        const Points& vertices;
        Points path;
        std::vector<bool> hidden;
    };
    const Row rows[] = {
        {"elbow staircase", YXDiagramConnector::kElbowCode, stairs, stairsPath,
         std::vector<bool>(stairs.size(), false)},
        {"elbow on one line", YXDiagramConnector::kElbowCode, flat, {flat.front(), flat.back()}, flatHidden},
        {"curved staircase", YXDiagramConnector::kCurvedCode, stairs, stairsPath,
         std::vector<bool>(stairs.size(), false)},
    };
    YXJsonObjectFactory factory;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramConnector* connector = addConnector(row.vertices, YXAxis::Horizontal, row.code);
        m_diagram->selectDiagramObject(connector, true, true, true);
        EXPECT_EQ(globalVertices(connector), row.vertices);
        EXPECT_EQ(path(connector), row.path);
        ASSERT_EQ(connector->getSelectionHandles().size(), row.hidden.size());
        std::vector<bool> hidden;
        for (YXDiagramSelectionHandle* handle : connector->getSelectionHandles())
            hidden.push_back(handle->isHiding());
        EXPECT_EQ(hidden, row.hidden);
        if (row.code == YXDiagramConnector::kCurvedCode)
        {
            // Up to 41 samples a stretch of two path segments.
            EXPECT_GT(connector->m_evaluatedPoints.size(), 10 * row.path.size())
                << "sampled along every stretch";
        }

        // Read back from its member-wise text, it is the same line and writes the same text.
        const std::string text = connector->obtainJsonString();
        // Built as elbow for the curved row too, so the form has to come from the text.
        YXDiagramConnector read(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
        ASSERT_TRUE(read.loadJsonString(text, &factory));
        EXPECT_EQ(read.m_vertices, connector->m_vertices);
        EXPECT_EQ(read.m_orthogonalVertices, connector->m_orthogonalVertices);
        // The samples are compared without a tolerance: the same vertices put through the same
        // arithmetic must give identical doubles.
        EXPECT_EQ(read.m_evaluatedPoints, connector->m_evaluatedPoints);
        EXPECT_EQ(read.getRect(), connector->getRect());
        EXPECT_EQ(read.obtainJsonString(), text);
    }
}

/*
 * Covers how lines work together with the objects around them: attaching ends to boxes and to
 * members of containers, gathering obstacles, and staying attached through resizing, rerouting,
 * scaling and loading. Most tests set up a small diagram with known coordinates, call one
 * operation and compare vertices in diagram coordinates. A connection is checked both from the
 * line, by end index, and from the object that holds the end. Edits run as prepare, change,
 * finalize, after which the returned undo and redo functions are called in turn.
 */
#include "yx_lines_test_support.h"

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>


using Points = std::vector<RJPoint>;

TEST_F(LinesTest, DebugSwitchesComeFromTheDigitsOfTheFirstDebugProperty)
{
    struct Row
    {
        int value;
        std::set<YXDebugProperty> switches;
    };
    using D = YXDebugProperty;
    // Each decimal digit is a switch that is on when it is not zero: ones for PaintDebug, tens for
    // CollectObstacles, hundreds for Switch2. So 101 gives the first and third, 5 counts like 1,
    // the thousands digit of 1011 adds nothing, and a negative value turns on none.
    for (const Row& row : {Row{101, {D::PaintDebug, D::Switch2}}, Row{10, {D::CollectObstacles}},
                           Row{5, {D::PaintDebug}}, Row{0, {}}, Row{-111, {}}, Row{1011, {D::PaintDebug, D::CollectObstacles}}})
    {
        SCOPED_TRACE(row.value);
        m_diagram->setPropertyValueInt(YXProperty::DebugProperty1, row.value, false, false);
        EXPECT_EQ(m_diagram->obtainDebugPropertySet(), row.switches);
        YXDiagramLine* line = addLine({{0, 0}, {10, 0}});
        // The line has no switches of its own to set here; its answer follows the diagram it was
        // added to.
        EXPECT_EQ(line->isDiagramDebugPropertyExist(D::CollectObstacles), row.switches.count(D::CollectObstacles) != 0);
    }
}

TEST_F(LinesTest, AnEndThatIsRefusedStaysFreeAndAHolderThatKeepsItWins)
{
    YXDiagramObject* table = addBox("table", RJRect(0, 0, 100, 100));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 0, 200, 200), {});
    YXDiagramLine* line = addLine({{100, 50}, {300, 60}});
    line->refreshConnector();
    EXPECT_EQ(line->obtainConnectedObject(0), table);
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr) << "a layer beside a table is refused";
    EXPECT_FALSE(layer->getConnectorPoints().count(line));
    EXPECT_EQ(globalVertices(line).back(), RJPoint(300, 60)) << "the free end stays where it was put";

    // Dragged a little off the border (inside the detach band) the holder keeps the end on its outline.
    RJPoint point(115, 40);
    // The point is both input and output. Dropped 15 units to the right of the table's side at x =
    // 100, it comes back as (100, 40), moved onto the outline with its height kept.
    EXPECT_EQ(m_diagram->connectorPointMove(line, 0, table, point), table);
    EXPECT_EQ(point, RJPoint(100, 40));
    // Far away it lets go and no object takes it.
    point = RJPoint(200, 300);
    EXPECT_EQ(m_diagram->connectorPointMove(line, 0, table, point), nullptr);
    // With no holder the point comes back as it was given.
    EXPECT_EQ(point, RJPoint(200, 300));
}

TEST_F(LinesTest, AnEndTakenByAContainersMemberLandsOnThatMembersNearestEdge)
{
    // A box in a layer, and a box in a group in another layer: each sits away from its container's origin,
    // so a point taken into the wrong coordinates lands on another edge.
    YXDiagramObject* inLayer = addBox("in layer", RJRect(340, 160, 50, 40));
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 100, 300, 200), {inLayer});
    YXDiagramObject* inGroup = addBox("in group", RJRect(760, 180, 60, 40));
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(720, 140, 140, 120), {inGroup});
    yxTestAddContainer<YXDiagramLayer>(m_diagram, "outer", RJRect(650, 50, 300, 300), {group});
    struct Row
    {
        RJPoint dropped;
        YXDiagramObject* holder;
        RJPoint placed;
    };
    // Each drop lies 5 to 8 units outside one edge and only the coordinate across that edge
    // changes: (398, 184) is 8 past the right side of the box in the layer, at x = 390, and is
    // placed at (390, 184).
    for (const Row& row : {Row{{398, 184}, inLayer, {390, 184}}, Row{{358, 154}, inLayer, {358, 160}},
                           Row{{335, 190}, inLayer, {340, 190}}, Row{{826, 200}, inGroup, {820, 200}},
                           Row{{790, 226}, inGroup, {790, 220}}})
    {
        SCOPED_TRACE(::testing::PrintToString(row.dropped));
        YXDiagramLine* line = addLine({{100, 20}, row.dropped});
        // A copy, because the call overwrites it with the placed position.
        RJPoint point = row.dropped;
        EXPECT_EQ(m_diagram->connectorPointMove(line, 1, nullptr, point), row.holder);
        EXPECT_EQ(point, row.placed);
        const RJRect rect = row.holder->getGlobalRect(false);
        // For the first row the holder's global origin is (340, 160), so the saved point is (390 -
        // 340, 184 - 160) = (50, 24).
        EXPECT_EQ(row.holder->obtainConnectorConnectPoint(line, 1), RJPoint(row.placed.x - rect.x, row.placed.y - rect.y))
            << "saved where the end was put, in the member's own coordinates";
        // Asked again where the end now is, the member keeps it there.
        EXPECT_EQ(m_diagram->connectorPointMove(line, 1, row.holder, point), row.holder);
        EXPECT_EQ(point, row.placed);
    }
}

TEST_F(LinesTest, ObstacleCollectorTakesWhatLiesInTheLinesArea)
{
    YXDiagramObject* a = addBox("a", RJRect(0, 0, 100, 100));
    YXDiagramObject* b = addBox("b", RJRect(400, 0, 100, 100));
    YXDiagramObject* between = addBox("between", RJRect(200, 20, 50, 50));
    addBox("far", RJRect(2000, 2000, 50, 50));
    YXDiagramObject* member = addBox("member", RJRect(250, 110, 30, 30));
    yxTestAddContainer<YXDiagramGroup>(m_diagram, "group", RJRect(240, 100, 60, 60), {member});
    YXDiagramLine* other = addLine({{150, -10}, {150, 90}});
    YXDiagramLine* line = addLine({{100, 50}, {400, 50}});
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);
    ASSERT_TRUE(line->m_collectObstaclesCallback);
    line->m_collectObstaclesCallback();
    // The end boxes count as obstacles too. The group does not appear itself, only its member
    // does, and the box at (2000, 2000) lies outside the area. Sets make the order of collection
    // irrelevant.
    EXPECT_EQ(line->m_extraObstacles,
              (std::set<RJRect>{a->getGlobalRect(false), b->getGlobalRect(false), between->getGlobalRect(false),
                                member->getGlobalRect(false)}));
    // Other lines are kept as segments rather than rectangles, and the line being routed is not
    // among its own obstacles.
    EXPECT_EQ(line->m_extraLineObstacles, (std::set<RJLine>{RJLine({150, -10}, {150, 90})}));
    (void)other;
}

TEST_F(LinesTest, PaintDebugDrawsTheRoutingGraphOverAWideArea)
{
    YXDiagramLine* line = addLine({{100, 50}, {300, 250}});
    const RJRect a(0, 0, 100, 100);
    const RJRect b(300, 200, 100, 100);
    // Fills the line's point graph directly, so there is something to draw without the line having
    // been routed as a connector.
    yxObtainOrthogonalRoutePoints(line->getPointGraph(), {100, 50}, {300, 250}, a, b, {a, b}, {});
    size_t withNeighbours = 0;
    for (const auto& entry : line->getPointGraph()->nodes)
        withNeighbours += entry.second->adjacentNodes.empty() ? 0 : 1;
    // Guards the comparison below: with no linked nodes, zero arcs would match zero nodes and
    // prove nothing.
    ASSERT_GT(withNeighbours, 0u);

    auto arcs = [line]
    {
        size_t n = 0;
        for (const RJPaintRecord& record : yxTestPaintRecords(line))
            n += record.operation == "addArc" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(arcs(), 0u) << "no graph without the switch";
    m_diagram->setPropertyValueInt(YXProperty::DebugProperty1, 1, false, false);
    EXPECT_EQ(arcs(), withNeighbours);
    const RJRect global = line->getGlobalRect(false);
    // The dirty rectangle is in the line's own coordinates. Subtracting the line's global position
    // puts its corner at the diagram's origin, so the whole drawn graph is repainted and not just
    // the line's own area.
    EXPECT_EQ(line->customDirtyRect(), RJRect(-global.x, -global.y, 5000, 5000));
}

TEST_F(LinesTest, ResizingALineByAHandleIsOneStepWithItsConnection)
{
    YXDiagramObject* box = addBox("box", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{0, 50}, {150, 50}});
    m_diagram->selectDiagramObject(line, true, true, true);
    ASSERT_EQ(line->getSelectionHandles().size(), 2u);
    line->prepareResizeByMouse();
    line->selectionHandlePrepareDrag(1);
    // The offset takes the end from (150, 50) to (300, 55), which is on the box's left side, and
    // that is enough to attach it.
    line->selectionHandleDragging(1, RJPoint(150, 5), false);
    line->resizeByMouse(RJPoint(150, 5), false);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // One pair of functions covers both the moved vertex and the new connection, so undo must also
    // detach the end.
    line->finalizeResizeByMouse(undo, redo, subjects);
    EXPECT_EQ(line->obtainConnectedObject(1), box) << "the dragged end attached on the way";
    EXPECT_EQ(globalVertices(line), (Points{{0, 50}, {300, 55}}));
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(globalVertices(line), (Points{{0, 50}, {150, 50}}));
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr);
    EXPECT_FALSE(box->getConnectorPoints().count(line));
    redo();
    EXPECT_EQ(globalVertices(line), (Points{{0, 50}, {300, 55}}));
    EXPECT_EQ(line->obtainConnectedObject(1), box);
}

TEST_F(LinesTest, ReroutingMovesTheEndsOntoTheFacingSides)
{
    addBox("a", RJRect(0, 0, 100, 100));
    YXDiagramObject* b = addBox("b", RJRect(300, 0, 100, 100));
    // Both ends sit in the middle of a bottom side, (50, 100) and (350, 100). Rerouting puts them
    // on the sides that face each other, at (100, 50) and (300, 50), and leaves the inner vertex
    // alone.
    YXDiagramLine* line = addLine({{50, 100}, {150, 300}, {350, 100}});
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);
    line->prepareRerouteLine();
    line->rerouteLineHelper();
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    line->finalizeRerouteLine(undo, redo, subjects);
    EXPECT_EQ(globalVertices(line), (Points{{100, 50}, {150, 300}, {300, 50}}));
    // Ends are addressed by vertex index, so with three vertices the last end is 2.
    EXPECT_EQ(line->obtainConnectedObject(2), b);
    ASSERT_TRUE(undo);
    // The pointer goes through the base class first: a void pointer compares by address, and the
    // base part of an object need not share the address of the derived one.
    EXPECT_TRUE(subjects.count(static_cast<void*>(static_cast<YXDiagramObject*>(line))));
    undo();
    EXPECT_EQ(globalVertices(line), (Points{{50, 100}, {150, 300}, {350, 100}}));
    redo();
    EXPECT_EQ(globalVertices(line), (Points{{100, 50}, {150, 300}, {300, 50}}));
}

TEST_F(LinesTest, LoadedReferencesToMissingObjectsAreKeptAndRefuseMoves)
{
    YXDiagramObject* box = addBox("box", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{0, 50}, {150, 20}, {300, 50}});
    YXObjectsByUUID byUUID{{"box-uuid", box}};
    YXDiagramObjectLoadInfo info;
    info.objectByUUID = &byUUID;
    // The line has vertices 0 to 2. Index 1 is taken as the last end, 0 names an object that is
    // not in the map, and 5 lies beyond the vertices although its object exists.
    line->m_pendingConnectInfos = {{1, "box-uuid"}, {0, "gone"}, {5, "box-uuid"}};
    line->onLoadCompleted(&info);
    EXPECT_EQ(line->obtainConnectedObject(2), box) << "an inner index stands for the last end";
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr);
    EXPECT_EQ(line->m_unresolvedConnectInfos, (std::map<int, std::string>{{0, "gone"}, {5, "box-uuid"}}))
        << "a missing object, and an index that names no end, are kept for saving";
    EXPECT_TRUE(line->m_pendingConnectInfos.empty());
    // The line refuses to be moved or resized through a connection while references are left
    // unresolved.
    EXPECT_FALSE(line->requestMoveInConnection(nullptr));
    EXPECT_FALSE(line->requestResizeInConnection(nullptr));
}

TEST_F(LinesTest, NameLabelClaimsGoThroughTheDiagramsRegistry)
{
    YXDiagramObject* box = addBox("box", RJRect(100, 100, 80, 40));
    EXPECT_FALSE(box->obtainIsObjectNameRectOccupied());
    RJRect found;
    ASSERT_TRUE(box->obtainOccupySpaceToOccupyForNameRect(RJRect(0, 0, 50, 20), found, false));
    EXPECT_EQ(found, RJRect(0, 0, 50, 20)) << "answered in the object's own coordinates";
    EXPECT_TRUE(box->obtainIsObjectNameRectOccupied());
    // The diagram's registry works in diagram coordinates, so the box's origin (100, 100) is added
    // to the claimed (0, 0).
    EXPECT_EQ(m_diagram->getOccupiedSpaces(), (std::vector<RJRect>{RJRect(100, 100, 50, 20)}));
    box->releaseSpaceToOccupyForNameRect();
    EXPECT_FALSE(box->obtainIsObjectNameRectOccupied());
    EXPECT_TRUE(m_diagram->getOccupiedSpaces().empty());
}

TEST_F(LinesTest, ScalingAndKeyMovesCarryTheVertices)
{
    // The canvas keeps moved objects in its content area; here it starts at the diagram's origin.
    m_diagram->setPadding(RJPadding(0, 0, 0, 0));
    YXDiagramLine* line = addLine({{10, 10}, {110, 60}, {60, 110}});
    line->prepareOriginalRectInfo();
    const RJRect from = line->getGlobalRect(false);
    const RJRect to(from.x, from.y, from.width * 2, from.height * 2);
    line->setGlobalRect(to, false);
    line->scaleRect(from, to);
    // Positions are doubled relative to the corner (10, 10): 10 + (110 - 10) * 2 = 210 and 10 +
    // (60 - 10) * 2 = 110.
    EXPECT_EQ(globalVertices(line), (Points{{10, 10}, {210, 110}, {110, 210}}));
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    line->finalizeOriginalRectInfo(undo, redo, subjects);
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(globalVertices(line), (Points{{10, 10}, {110, 60}, {60, 110}}));
    redo();
    EXPECT_EQ(globalVertices(line), (Points{{10, 10}, {210, 110}, {110, 210}}));

    line->prepareSetRectByKeyDown();
    // The rectangle is a change, not a target: 5 to the right, 3 up and no change in size, so (10,
    // 10) becomes (15, 7).
    line->setRectByKeyDown(RJRect(5, -3, 0, 0));
    std::function<void()> keyUndo;
    std::function<void()> keyRedo;
    line->finalizeSetRectByKeyDown(keyUndo, keyRedo, subjects);
    EXPECT_EQ(globalVertices(line), (Points{{15, 7}, {215, 107}, {115, 207}}));
    ASSERT_TRUE(keyUndo);
    keyUndo();
    // The key move is a step of its own, so its undo returns to the scaled vertices and not to the
    // first ones.
    EXPECT_EQ(globalVertices(line), (Points{{10, 10}, {210, 110}, {110, 210}}));
}

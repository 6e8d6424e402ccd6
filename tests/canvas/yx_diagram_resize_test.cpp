/*
 * Drags selection handles with a simulated pointer and checks that geometry, undo steps and
 * parentage agree afterwards. The usual path is to add and select an object, take the centre of
 * one of its handles as the grip, send press, drag and release through the control, and then read
 * rectangles, vertices or step names. A completed resize counts as one step, so a single undo has
 * to bring back everything the gesture changed, including a changed parent. The tests that loop
 * over cases build a new host for each case, so that no step or geometry carries over.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_layer.h>

namespace
{
using DiagramResizeTest = DiagramGestureTest;
} // namespace

// The handle index runs row by row from the top left and leaves out the centre: 0 to 2 are the
// top, 3 and 4 the left and right sides, 5 to 7 the bottom. A handle moves the edges it touches
// and the opposite ones stay. Index 5, at the bottom left, takes the left edge from 200 to 220 and
// the bottom from 280 to 290, which gives (220, 200, 80, 90).
TEST_F(DiagramResizeTest, EachHandleResizesItsEdgesAsOneStep)
{
    // Every handle dragged by (20, 10) from an object at (200, 200, 100, 80).
    const RJRect rects[8] = {
        RJRect(220, 210, 80, 70),  RJRect(200, 210, 100, 70), RJRect(200, 210, 120, 70),
        RJRect(220, 200, 80, 80),  RJRect(200, 200, 120, 80), RJRect(220, 200, 80, 90),
        RJRect(200, 200, 100, 90), RJRect(200, 200, 120, 90),
    };
    for (int index = 0; index < 8; ++index)
    {
        SCOPED_TRACE(index);
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        // With snapping off, the expected rectangles can be exact pointer offsets.
        host.m_workspace->setIsSnapToGrid(false);
        YXTestControl control(host.m_workspace.get(), diagram);
        YXDiagramObject* object = yxTestAddObject(diagram, "box", RJRect(200, 200, 100, 80));
        diagram->selectDiagramObjects({object}, true, true);
        // Taken after the selection, so that the gesture alone lies between the two snapshots.
        const std::string before = diagram->obtainJsonString();
        const RJPoint grip = handleCentre(object, index);
        // Both points are measured from the grip, so the last one decides the result: handle 4
        // must give a width of 120, not the 128 that adding up the moves of 8 and 20 would give.
        control.dragAlong(grip, {offsetBy(grip, 8, 4), offsetBy(grip, 20, 10)});
        EXPECT_EQ(object->getGlobalRect(false), rects[index]);
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        EXPECT_EQ(delegate->stepNames(), std::vector<std::string>{"Resize By Mouse"});
        const std::string after = diagram->obtainJsonString();
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), after);
    }
}

TEST_F(DiagramResizeTest, AClickOnAHandleOrACancelledResizeRegistersNothing)
{
    YXDiagramObject* object = box("box", RJRect(200, 200, 100, 80));
    m_diagram->selectDiagramObjects({object}, true, true);
    const RJPoint grip = handleCentre(object, 7);
    // With no points to drag through, this is a press and a release on the same spot.
    m_control->dragAlong(grip, {});
    EXPECT_TRUE(steps().empty());
    m_control->press(grip);
    m_control->drag(offsetBy(grip, 30, 30));
    // Proves that the drag had really changed the object, since otherwise the restored rectangle
    // below would show nothing.
    ASSERT_EQ(object->getGlobalRect(false), RJRect(200, 200, 130, 110));
    // Cancelled as the object's Escape cancels a drag; its release then does nothing.
    m_diagram->finalizeResizeObjectByMouse(object, true);
    EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 100, 80));
    m_control->release(offsetBy(grip, 30, 30));
    EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 100, 80));
    EXPECT_TRUE(steps().empty());
}

// The layer spans x from 300 to 500 and the line starts with both ends inside it. Pulling one end
// to x = 600 must move the line from the layer to the diagram within the same step as the resize.
TEST_F(DiagramResizeTest, ALineDraggedOutOfItsLayerLeavesItAndUndoPutsItBack)
{
    auto* line = new YXDiagramLine();
    m_diagram->setupDiagramObject(line, false);
    line->setName("line");
    m_diagram->addDiagramObject(line, false, true);
    line->setRect(RJRect(0, 0, 1, 1));
    // The points are given in the diagram's coordinates and converted to the line's own before
    // they are assigned.
    line->assignVertices(line->obtainLocalVertices({RJPoint(320, 320), RJPoint(380, 360)}), false);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {line});
    ASSERT_EQ(line->getParent(), layer);
    m_diagram->selectDiagramObjects({line}, true, true);
    const std::vector<RJPoint> before = line->obtainGlobalVertices(line->m_vertices);
    // A line has a handle per vertex instead of the eight of a box, so index 1 is the end at (380,
    // 360).
    ASSERT_EQ(line->getSelectionHandles().size(), 2u);
    const RJPoint grip = handleCentre(line, 1);
    ASSERT_EQ(grip, RJPoint(380, 360));
    m_control->press(grip);
    m_control->drag(RJPoint(600, 360));
    // The button is still down here. The pending change of parent shows as a flag on the line and
    // a disabled highlight on the layer, and both must be reset by the release.
    EXPECT_TRUE(line->isParentChanging());
    EXPECT_FALSE(layer->isHighlightEnabled());
    m_control->release(RJPoint(600, 360));
    const std::vector<RJPoint> after = {RJPoint(320, 320), RJPoint(600, 360)};
    EXPECT_EQ(line->obtainGlobalVertices(line->m_vertices), after);
    EXPECT_EQ(steps(), std::vector<std::string>{"Resize By Mouse"});
    EXPECT_EQ(line->getParent(), m_diagram);
    // The line enters the top-level list directly after the layer it left, not at the end of the
    // list.
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(line), m_diagram->obtainObjectListChildIndex(layer) + 1);
    EXPECT_TRUE(layer->isHighlightEnabled());
    EXPECT_FALSE(line->isParentChanging());

    // One undo has to restore both the parent and the vertices, because they were registered
    // together.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(line->getParent(), layer);
    EXPECT_EQ(line->obtainGlobalVertices(line->m_vertices), before);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(line->getParent(), m_diagram);
    EXPECT_EQ(line->obtainGlobalVertices(line->m_vertices), after);
}

TEST_F(DiagramResizeTest, WithoutADelegateTheGeometryChangesButNothingIsRegistered)
{
    YXDiagramObject* object = box("box", RJRect(200, 200, 100, 80));
    m_diagram->selectDiagramObjects({object}, true, true);
    m_diagram->setDelegate(nullptr);
    const RJPoint grip = handleCentre(object, 4);
    m_control->dragAlong(grip, {offsetBy(grip, 30, 0)});
    EXPECT_EQ(object->getGlobalRect(false), RJRect(200, 200, 130, 80));
    // The delegate goes back after the drag has ended, so an empty list here also shows that
    // nothing was registered late.
    m_diagram->setDelegate(delegate());
    EXPECT_TRUE(steps().empty());
}

// The member is added first but gives up its place when the layer takes it in, so "other" has
// index 0 and the layer 1. Nested objects and null both give -1, which callers must not use as a
// position.
TEST_F(DiagramResizeTest, OnlyTopLevelObjectsHaveAnObjectListIndex)
{
    YXDiagramObject* member = box("member", RJRect(320, 320, 40, 30));
    YXDiagramObject* other = box("other", RJRect(20, 20, 40, 30));
    auto* layer =
        yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(300, 300, 200, 150), {member});
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(other), 0);
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(layer), 1);
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(member), -1);
    EXPECT_EQ(m_diagram->obtainObjectListChildIndex(nullptr), -1);
}

TEST_F(DiagramResizeTest, ALayerMemberResizedByAHandleBeyondItsEdgeLeavesTheLayerWhereItIs)
{
    YXDiagramObject* inner = box("inner", RJRect(640, 560, 50, 40));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "layer", RJRect(600, 500, 300, 250), {inner});
    box("beside", RJRect(500, 60, 80, 60));
    // A selection of several objects first, then the member alone, as a user clicks through them.
    m_diagram->selectAllDiagramObjects({});
    m_diagram->selectDiagramObjects({inner}, true, true);
    const RJPoint grip = handleCentre(inner, 4);
    // Handle 4 moves the right edge alone: the width grows from 50 to 88 and the -27 is ignored.
    // The new right edge, 728, is still inside the layer, which ends at 900.
    m_control->dragAlong(grip, {offsetBy(grip, 38, -27)});
    // Moves the test clock on, so that a change left to a timer would show in the checks below.
    rjAdvanceTime(1000);
    EXPECT_EQ(steps(), std::vector<std::string>{"Resize By Mouse"});
    EXPECT_EQ(layer->getGlobalRect(false), RJRect(600, 500, 300, 250));
    EXPECT_EQ(inner->getGlobalRect(false), RJRect(640, 560, 88, 40));
}

// A connector's end dragged by its handle along the edge of the object holding it stays held; undo and
// redo put the end back without moving the object, a box or a layer alike.
TEST_F(DiagramResizeTest, AConnectorEndSlidAlongItsHolderUndoesWithoutMovingTheHolder)
{
    for (bool layer : {false, true})
    {
        SCOPED_TRACE(layer ? "layer" : "box");
        YXTestHost host;
        host.m_workspace->setIsSnapToGrid(false);
        YXDiagram* diagram = host.createDiagram();
        YXTestControl control(host.m_workspace.get(), diagram);
        const RJRect holderRect(300, 200, 200, 150);
        YXDiagramObject* holder =
            layer ? static_cast<YXDiagramObject*>(yxTestAddContainer<YXDiagramLayer>(diagram, "layer", holderRect, {}))
                  : yxTestAddObject(diagram, "box", holderRect);
        auto* line = new YXDiagramLine();
        diagram->setupDiagramObject(line, false);
        diagram->addDiagramObject(line, false, true);
        line->setRect(RJRect(0, 0, 1, 1));
        // The second end lies on the holder's top edge, which runs from x = 300 to 500 at y = 200;
        // refreshing the connector then attaches it to the holder.
        line->assignVertices(line->obtainLocalVertices({RJPoint(100, 100), RJPoint(350, 200)}), false);
        line->refreshConnector();
        ASSERT_EQ(line->obtainConnectedObject(1), holder);
        diagram->selectDiagramObjects({line}, true, true);
        const std::string before = diagram->obtainJsonString();

        const RJPoint grip = handleCentre(line, 1);
        // The end slides from x = 350 to 380 and stays on the same edge, so the connection must
        // survive.
        control.dragAlong(grip, {offsetBy(grip, 15, 0), offsetBy(grip, 30, 0)});
        ASSERT_EQ(line->obtainConnectedObject(1), holder);
        ASSERT_EQ(line->obtainGlobalVertices(line->m_vertices).back(), RJPoint(380, 200));
        ASSERT_EQ(holder->getGlobalRect(false), holderRect);
        const std::string after = diagram->obtainJsonString();
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        ASSERT_EQ(delegate->stepNames(), std::vector<std::string>{"Resize By Mouse"});

        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(holder->getGlobalRect(false), holderRect);
        // Comparing the whole serialised diagram also catches changes to objects other than the
        // line.
        EXPECT_EQ(diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), after);
    }
}

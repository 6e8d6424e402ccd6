/*
 * Checks how a diagram object and the connectors attached to it keep each other in place. The
 * object saves, per connector and end index, a point together with the size it had at that time,
 * and updatePositionInConnection() scales that point to the present size and tells the connector.
 * A connector may answer with a different point, which moves the object instead. Edits run as
 * prepare, change, finalize; the request to move travels through the connector to the object at
 * its other end, so one locked object stops the whole cluster.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/lines/yx_diagram_line.h>
#include "yx_diagram_geometry_test_support.h"

using yx_test::GeometryObject;
using yx_test::TestConnector;

namespace
{
// Builds objects and connectors on the fixture's diagram, wired by hand with the callbacks that a
// canvas would supply.
class ConnectionTest : public ::testing::Test, public yx_test::DiagramFixture
{
protected:
    // The installed correction keeps a reference to this flag and reads it at the time of each
    // correction, so it has to outlive the calls made on the objects.
    bool snapToGrid = false;

    // Without the connection callbacks, updatePositionInConnection() would have no way to reach a
    // TestConnector, as they are what forwards the point to connectedObjectAdjustPoint().
    GeometryObject* addObject(const RJRect& rect)
    {
        auto* object = add(new GeometryObject());
        yx_test::installCanvasCorrection(*diagram, object, snapToGrid);
        yx_test::installConnectionCallbacks(object);
        object->setRect(rect);
        return object;
    }

    TestConnector* addConnector()
    {
        auto* connector = add(new TestConnector());
        connector->setRect(RJRect(0, 0, 1, 1));
        return connector;
    }
};
} // namespace

// The saved point is scaled by the present size over the saved one: x = 100 * 100 / 200 = 50,
// while y stays 25 because the height is still 50.
TEST_F(ConnectionTest, SavedEndsScaleWithTheObject)
{
    GeometryObject* object = addObject(RJRect(100, 100, 200, 50));
    TestConnector* connector = addConnector();
    connector->attach(0, object, RJPoint(100, 25));
    EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 0), RJPoint(100, 25));

    object->setRect(RJRect(100, 100, 100, 50));
    object->updatePositionInConnection();
    EXPECT_EQ(connector->endPoints[0], RJPoint(50, 25));
    EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 0), RJPoint(100, 25)) << "kept as saved";

    // Saved while the object had no width: the end stays on the left edge.
    object->setRect(RJRect(100, 100, 0, 50));
    // A saved width of 0 gives no ratio to scale by, so x has to stay 0 at width 80; y keeps its
    // 10 because the height does not change.
    connector->attach(1, object, RJPoint(0, 10));
    object->setRect(RJRect(100, 100, 80, 50));
    object->updatePositionInConnection();
    EXPECT_EQ(connector->endPoints[1], RJPoint(0, 10));
}

TEST_F(ConnectionTest, AskingForAnEndThatIsNotAttachedRecordsNothing)
{
    GeometryObject* object = addObject(RJRect(100, 100, 200, 50));
    TestConnector* connector = addConnector();
    // The lookup must not create an entry as a side effect. An entry made here would be taken for
    // an attached end, and the update below would then send the connector a point for end 3.
    EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 3), RJPoint());
    EXPECT_TRUE(object->getConnectorPoints().empty());
    EXPECT_FALSE(object->isConnectingInConnection());
    object->updatePositionInConnection();
    EXPECT_TRUE(connector->log.empty()) << "no phantom end is followed";
}

TEST_F(ConnectionTest, AttachAndDetachBandsOfALine)
{
    GeometryObject* object = addObject(RJRect(100, 100, 100, 100));
    YXDiagramLine line;
    struct Row
    {
        const char* label;
        RJPoint point;
        // The expected answer when the fourth argument is true; detaches is the one when it is
        // false. Between the two bands, as at 11 and 20 outside, both are false, so an end there
        // stays as it is, attached or free, and does not flicker while the mouse hovers at the
        // border.
        bool attaches;
        bool detaches;
    };
    // Own coordinates of a 100 x 100 object; default margins 10 inside and outside, 10 more to detach.
    const Row rows[] = {
        {"on the outline", {0, 50}, true, false}, {"9 outside", {-9, 50}, true, false},
        {"10 outside", {-10, 50}, true, false},   {"11 outside", {-11, 50}, false, false},
        {"9 inside", {9, 50}, true, false},       {"deep inside has left the band", {50, 50}, false, true},
        {"20 outside", {-20, 50}, false, false},  {"21 outside", {-21, 50}, false, true},
        {"21 inside", {21, 50}, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(object->connectorPointWithinArea(&line, row.point, 0, true, false), row.attaches);
        EXPECT_EQ(object->connectorPointWithinArea(&line, row.point, 0, false, false), row.detaches);
    }
    EXPECT_TRUE(object->connectorPointWithinArea(&line, RJPoint(50, 50), 0, true, true))
        << "a fully connectable connector attaches anywhere over the object";
    RJPoint inside(50, 50);
    EXPECT_EQ(object->connectorObtainConnectedObjectByPoint(&line, inside, 0), nullptr);
    RJPoint near(-5, 50);
    // The lookup by point uses the same band: (50, 50) is 50 away from each edge and finds
    // nothing, (-5, 50) is 5 outside the left edge and finds the object.
    EXPECT_EQ(object->connectorObtainConnectedObjectByPoint(&line, near, 0), object);
}

// The end goes to the edge with the smallest distance, and ties have a fixed winner so that the
// result does not depend on chance. For {5, 30} in 100 x 60 the distances are 5 left, 95 right, 30
// top and 30 bottom, so x becomes 0 and y is kept.
TEST_F(ConnectionTest, AnAttachingEndIsPushedOntoTheNearestEdge)
{
    struct Row
    {
        const char* label;
        RJRect rect;
        RJPoint point;
        RJPoint expected;
    };
    const Row rows[] = {
        {"near the left edge", {100, 100, 100, 60}, {5, 30}, {0, 30}},
        {"near the bottom edge", {100, 100, 100, 60}, {40, 57}, {40, 60}},
        {"equally far from left and right: the left edge", {100, 300, 20, 100}, {10, 50}, {0, 50}},
        {"equally far from top and bottom: the top edge", {300, 100, 100, 20}, {50, 10}, {50, 0}},
        {"equal horizontal and vertical distance: x snaps", {100, 100, 100, 60}, {4, 4}, {0, 4}},
        {"outside: clamped first", {100, 100, 100, 60}, {130, -20}, {100, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        GeometryObject* object = addObject(row.rect);
        TestConnector* connector = addConnector();
        // connectorTryConnect() writes the pushed point back into its argument, so it gets a copy
        // and the row stays constant.
        RJPoint point = row.point;
        EXPECT_TRUE(object->connectorTryConnect(connector, 0, point));
        EXPECT_EQ(point, row.expected);
        // What is saved is the point on the edge, not the one that was asked for; a later update
        // would otherwise put the end back inside the object.
        EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 0), row.expected);
    }
}

TEST_F(ConnectionTest, MovingAnObjectMovesTheAttachedEndAndAnEndThatCannotFollowPullsItBack)
{
    GeometryObject* a = addObject(RJRect(100, 100, 100, 50));
    GeometryObject* b = addObject(RJRect(400, 100, 100, 50));
    TestConnector* connector = addConnector();
    connector->attach(0, a, RJPoint(100, 25));
    connector->attach(1, b, RJPoint(0, 25));

    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    // The calls follow the order of a real drag: prepare opens the edit, the move changes the
    // rectangle, the update places the attached ends, and finalize collects the closures and
    // subjects.
    a->prepareMoveByMouse();
    a->moveByMouse(RJPoint(20, 30));
    a->updatePositionInConnection();
    a->finalizeMoveByMouse(undo, redo, subjects);
    EXPECT_EQ(a->getRect(), RJRect(120, 130, 100, 50));
    EXPECT_EQ(connector->endPoints[0], RJPoint(100, 25)) << "same place on the object";
    // End points are in the object's own coordinates, so a move by (20, 30) sends the same 100,25
    // as before.
    EXPECT_EQ(connector->log.back(), "follow:0:100,25");
    EXPECT_EQ(subjects.count(connector), 1u) << "the connector joins the undo subjects";
    // The connector only notes its new end point and passes no movement on, so the object at the
    // other end stays.
    EXPECT_EQ(b->getRect(), RJRect(400, 100, 100, 50));

    // A connector end that stops 5 short pulls the object by that much, and the ends are placed again.
    connector->stuckBy[0] = RJPoint(-5, 0);
    // The end is asked to go to (100, 25) and answers (95, 25), so the object shifts by -5, from
    // 150 to 145. The offset is used up by the first answer, so the second placing succeeds and
    // the exchange ends.
    a->setRect(RJRect(150, 130, 100, 50));
    a->updatePositionInConnection();
    EXPECT_EQ(a->getRect(), RJRect(145, 130, 100, 50));
}

TEST_F(ConnectionTest, AConnectorEndPullsTheObject)
{
    GeometryObject* object = addObject(RJRect(100, 100, 100, 50));
    TestConnector* connector = addConnector();
    connector->attach(0, object, RJPoint(100, 25));
    RJPoint point(130, 15);
    // The end is at (130, 15) and was saved at (100, 25), so the object moves by the difference
    // (30, -10), from (100, 100) to (130, 90), with its size unchanged.
    object->connectorAdjustRect(connector, 0, point);
    EXPECT_EQ(point, RJPoint(100, 25)) << "the caller's point becomes the expected one";
    EXPECT_EQ(object->getRect(), RJRect(130, 90, 100, 50));

    RJPoint other(1, 1);
    object->connectorAdjustRect(connector, 4, other);
    EXPECT_EQ(other, RJPoint(1, 1)) << "an end that is not attached changes nothing";
    EXPECT_EQ(object->getRect(), RJRect(130, 90, 100, 50));
}

TEST_F(ConnectionTest, ALockedMemberOfTheClusterBlocksTheMoveAndFlashesOnce)
{
    GeometryObject* a = addObject(RJRect(100, 100, 100, 50));
    GeometryObject* b = addObject(RJRect(400, 100, 100, 50));
    b->initSelectionFrame();
    // initSelectionFrame() makes the frame but puts it into no tree, so the test adds it to the
    // diagram itself.
    diagram->addChild(b->getSelectionFrame());
    TestConnector* connector = addConnector();
    connector->attach(0, a, RJPoint(100, 25));
    connector->attach(1, b, RJPoint(0, 25));
    // Object a is free to move by itself; the refusal comes from b, which the connector asks
    // because it sits at the other end.
    b->setLocked(true);

    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    a->prepareMoveByMouse();
    a->moveByMouse(RJPoint(10, 0));
    // The second step of the same drag is refused as well but must not start another flash, so
    // lockShown is still 1 below.
    a->moveByMouse(RJPoint(20, 0));
    EXPECT_EQ(a->getRect(), RJRect(100, 100, 100, 50)) << "nothing moves";
    EXPECT_EQ(b->lockShown, 1);
    EXPECT_TRUE(b->isLockHighlightShown());
    EXPECT_TRUE(b->getSelectionFrame()->isVisible()) << "the lock highlight shows the frame";
    for (YXDiagramSelectionHandle* handle : b->getSelectionHandles())
        EXPECT_TRUE(handle->isLockHighlighted());
    a->finalizeMoveByMouse(undo, redo, subjects);
    // Nothing moved, so no undo closure is made; a set one would give the user an undo step
    // without effect.
    EXPECT_FALSE(undo);
    EXPECT_EQ(b->lockHidden, 1);
    EXPECT_FALSE(b->isLockHighlightShown());

    // The next edit flashes again, once.
    a->prepareSetRectByKeyDown();
    // Two key steps within one edit count as one flash, which takes the running total from 1 to 2.
    a->setRectByKeyDown(RJRect(1, 0, 0, 0));
    a->setRectByKeyDown(RJRect(1, 0, 0, 0));
    a->finalizeSetRectByKeyDown(undo, redo, subjects);
    EXPECT_EQ(b->lockShown, 2);
    EXPECT_EQ(a->getRect(), RJRect(100, 100, 100, 50));

    b->setLocked(false);
    // A new edit has to be opened after unlocking, since the earlier ones have been finalized.
    a->prepareMoveByMouse();
    a->moveByMouse(RJPoint(20, 0));
    a->finalizeMoveByMouse(undo, redo, subjects);
    EXPECT_EQ(a->getRect(), RJRect(120, 100, 100, 50)) << "unlocked, the cluster moves";
}

TEST_F(ConnectionTest, DisconnectAllIsUndoneAgainstTheSizeAtThatTime)
{
    GeometryObject* object = addObject(RJRect(100, 100, 200, 50));
    TestConnector* first = addConnector();
    TestConnector* second = addConnector();
    first->attach(0, object, RJPoint(200, 25));
    second->attach(1, object, RJPoint(0, 0));
    // The connector is entered as the source of the highlight, so letting go of it must also
    // remove the highlight, or the object would stay lit by a connector it no longer knows.
    object->addHighlightSrc(YXDiagramObjectHighlightMode::Connection, first);

    YXDiagramObject::UndoClosureList undo;
    YXDiagramObject::UndoClosureList redo;
    object->disconnectAll(undo, redo);
    EXPECT_TRUE(object->getConnectorPoints().empty());
    EXPECT_FALSE(object->containHighlightMode(YXDiagramObjectHighlightMode::Connection));
    EXPECT_EQ(first->log.back(), "disconnect:0");
    EXPECT_EQ(second->log.back(), "disconnect:1");
    // Both connectors are covered by one closure, so a single undo brings back both ends.
    ASSERT_EQ(undo.size(), 1u);
    ASSERT_EQ(redo.size(), 1u);

    // The resize between disconnecting and undoing is the point of this test: the closure has to
    // read the size when it runs.
    object->setRect(RJRect(100, 100, 100, 50));
    undo[0]();
    const auto& points = object->getConnectorPoints();
    ASSERT_EQ(points.size(), 2u);
    // An entry holds the width and height it was saved at, then the point. The size is now the 100
    // x 50 found at undo time, while the point is the original (200, 25), not scaled down to the
    // new width.
    EXPECT_EQ(points.at(first).at(0), (YXConnectorPointInfo{100, 50, 200, 25}));
    EXPECT_EQ(points.at(second).at(1), (YXConnectorPointInfo{100, 50, 0, 0}));
    EXPECT_EQ(first->log.back(), "connect:0");
    redo[0]();
    EXPECT_TRUE(object->getConnectorPoints().empty());
}

TEST_F(ConnectionTest, DisconnectAllUndoneAtTheSizeItLetGoAtGivesTheEndsBackAsSaved)
{
    // Saved at 200 x 50, then followed to a resize: the saved point keeps its size, the end sits scaled.
    GeometryObject* object = addObject(RJRect(100, 100, 200, 50));
    TestConnector* connector = addConnector();
    connector->attach(1, object, RJPoint(70, 50));
    object->setRect(RJRect(100, 100, 245, 60));
    object->updatePositionInConnection();
    // x is 70 * 245 / 200 = 85.75, which comes out as 85; y is 50 * 60 / 50 = 60.
    EXPECT_EQ(connector->endPoints[1], RJPoint(85, 60));

    YXDiagramObject::UndoClosureList undo;
    YXDiagramObject::UndoClosureList redo;
    object->disconnectAll(undo, redo);
    ASSERT_EQ(undo.size(), 1u);
    undo[0]();
    // The size has not changed since the ends were let go, so the entry returns as it was saved,
    // 200 x 50 with (70, 50), and not as the scaled 245 x 60 with (85, 60).
    EXPECT_EQ(object->getConnectorPoints().at(connector).at(1), (YXConnectorPointInfo{200, 50, 70, 50}));
    EXPECT_EQ(connector->log.back(), "connect:1");

    // Resized back, the end comes back to where it was saved, not to a point the larger size moved.
    object->setRect(RJRect(100, 100, 200, 50));
    object->updatePositionInConnection();
    // Had the scaled point been saved instead, x would be 85 * 200 / 245 = 69.4 and the end would
    // have drifted by one unit.
    EXPECT_EQ(connector->endPoints[1], RJPoint(70, 50));
}

TEST_F(ConnectionTest, DetachingAndRenumberingEnds)
{
    GeometryObject* object = addObject(RJRect(100, 100, 100, 100));
    TestConnector* connector = addConnector();
    connector->attach(0, object, RJPoint(0, 50));
    connector->attach(1, object, RJPoint(100, 50));
    // Renumbering moves the saved point from key 1 to key 5. Index 9 below has no point, so
    // nothing is moved and no entry for 10 appears.
    object->connectorPointIndexUpdated(connector, 1, 5);
    EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 5), RJPoint(100, 50));
    EXPECT_EQ(object->getConnectorPoints().at(connector).count(1), 0u);
    object->connectorPointIndexUpdated(connector, 9, 10);
    EXPECT_EQ(object->getConnectorPoints().at(connector).size(), 2u);

    // A connector that is not a line detaches beyond the plain 10-unit band.
    EXPECT_FALSE(object->connectorTryDisconnect(connector, 0, RJPoint(-5, 50))) << "still inside the band";
    // 15 outside is enough here, whereas the line in the band test still holds on at 20.
    EXPECT_TRUE(object->connectorTryDisconnect(connector, 0, RJPoint(-15, 50)));
    EXPECT_EQ(object->getConnectorPoints().at(connector).size(), 1u);
    object->connectorDisconnect(connector, 5);
    EXPECT_TRUE(object->getConnectorPoints().empty()) << "the connector's entry goes with its last end";

    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    connector->attach(0, object, RJPoint(0, 50));
    // connectorDisabled() takes the connector off the object and fills both closures, so the same
    // change can be reverted and repeated.
    object->connectorDisabled(connector, undo, redo);
    EXPECT_TRUE(object->getConnectorPoints().empty());
    undo();
    EXPECT_EQ(object->obtainConnectorConnectPoint(connector, 0), RJPoint(0, 50));
    redo();
    EXPECT_TRUE(object->getConnectorPoints().empty());
}

TEST_F(ConnectionTest, SidesAndPointsOnTheOutline)
{
    GeometryObject* object = addObject(RJRect(100, 100, 100, 60));
    RJPoint p(40, 30);
    object->connectorPointAdjustBySide(YXSide::Right, p);
    EXPECT_EQ(p, RJPoint(100, 30));
    // p carries over from the step before: Right set x to the width 100, Top now sets y to 0 and
    // leaves x alone, which ends in the top right corner.
    object->connectorPointAdjustBySide(YXSide::Top, p);
    EXPECT_EQ(p, RJPoint(100, 0));
    // Diagram coordinates: a point inside goes onto the side facing it; one outside is left alone.
    EXPECT_EQ(object->obtainGlobalPointOnRectFromGlobalConnectingPoint(RJPoint(110, 130)), RJPoint(100, 130));
    // In the object's coordinates this is (50, 5); the top edge is nearest, so y goes from 105 to
    // 100.
    EXPECT_EQ(object->obtainGlobalPointOnRectFromGlobalConnectingPoint(RJPoint(150, 105)), RJPoint(150, 100));
    EXPECT_EQ(object->obtainGlobalPointOnRectFromGlobalConnectingPoint(RJPoint(50, 50)), RJPoint(50, 50));
    // The threadsafe style runs the test anew in a fresh process, so the expected crash does not
    // depend on the state of threads at a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 0 is cast in as a value that names no side; the process has to die with "false" in its error
    // output.
    EXPECT_DEATH(object->connectorPointAdjustBySide(static_cast<YXSide>(0), p), "false");
}

TEST_F(ConnectionTest, HighlightSpreadsFromAHoveredConnector)
{
    GeometryObject* object = addObject(RJRect(100, 100, 100, 60));
    TestConnector* connector = addConnector();
    connector->attach(0, object, RJPoint(0, 30));
    EXPECT_FALSE(object->containHighlightMode(YXDiagramObjectHighlightMode::Connection));
    connector->addHighlightSrc(YXDiagramObjectHighlightMode::Default, connector);
    // Highlighting the connector does not reach the object by itself; this call makes the object
    // look at the connector's state and take on the Connection highlight.
    object->connectorHighlightChanged(connector);
    EXPECT_TRUE(object->containHighlightMode(YXDiagramObjectHighlightMode::Connection));
    // The connector itself is still highlighted here, so the object drops the mode because it is
    // told to, not because the source went dark.
    object->connectorRemoveHighlight(connector);
    EXPECT_FALSE(object->containHighlightMode(YXDiagramObjectHighlightMode::Connection));
}

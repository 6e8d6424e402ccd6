/*
 * Checks how a diagram object's rectangle changes under handle drags, mouse moves, key edits and
 * creation, and how its selection frame and handles follow. The fixture installs the canvas's
 * correction, which keeps the object inside the diagram, holds its minimum size of 30 x 30 and can
 * snap it to the grid. Edits run as prepare, one or more steps, then finalize; finalizing a move,
 * resize or key edit fills the undo and redo closures only if something changed. The second
 * fixture drives the same edits with mouse events through a control, so that hit testing decides
 * between handle and object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include "yx_diagram_geometry_test_support.h"

using yx_test::GeometryObject;

namespace
{
// Used for failure messages, to spell out the rectangle an object ended with.
std::string text(const RJRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// An object on the test diagram (content rectangle (10, 10, 980, 980)) with the canvas's correction.
class GeometryTest : public ::testing::Test, public yx_test::DiagramFixture
{
protected:
    // Read when a correction runs, not when it is installed, so a test can turn it on after
    // SetUp() and the next edit snaps.
    bool snapToGrid = false;
    GeometryObject* object = nullptr;

    void SetUp() override
    {
        object = add(new GeometryObject());
        yx_test::installCanvasCorrection(*diagram, object, snapToGrid);
        object->setRect(RJRect(100, 100, 60, 60));
    }

    // Gives a further object with the same correction, for tests that need one whose frame has no
    // history.
    GeometryObject* addObject(const RJRect& rect)
    {
        auto* other = add(new GeometryObject());
        yx_test::installCanvasCorrection(*diagram, other, snapToGrid);
        other->setRect(rect);
        return other;
    }

    // A whole mouse move of the object, as the canvas drives it.
    void moveBy(RJPoint offset, YXDiagramObject::UndoClosure& undo, YXDiagramObject::UndoClosure& redo,
                YXDiagramObject::Subjects& subjects)
    {
        object->prepareMoveByMouse();
        // Offsets count from the start of the gesture, not from the last step. The halfway step
        // must leave no trace: an offset of (35, -20) ends at (135, 80) and not beyond it.
        object->moveByMouse(RJPoint(offset.x / 2, offset.y / 2));
        object->moveByMouse(offset);
        object->finalizeMoveByMouse(undo, redo, subjects);
    }
};
} // namespace

TEST_F(GeometryTest, FrameGetsEightHandlesLaidOutOnTheBoundingRectangle)
{
    // Odd sizes, so that the midpoints do not come out even and the rounding shows.
    object->setRect(RJRect(100, 100, 61, 41));
    object->initSelectionFrame();
    YXDiagramSelectionFrame* frame = object->getSelectionFrame();
    ASSERT_NE(frame, nullptr);
    diagram->addChild(frame);
    EXPECT_EQ(frame->getRect(), RJRect(100, 100, 61, 41));
    EXPECT_FALSE(frame->isVisible()) << "visible only while the object is selected";
    ASSERT_EQ(object->getSelectionHandles().size(), 8u);
    frame->layout();
    // Without a default control: 8 x 8 handles, lines 1.0; the midpoints of 61 x 41 truncate to 30 and 20.
    const RJRect expected[] = {{-4, -4, 8, 8}, {26, -4, 8, 8}, {57, -4, 8, 8}, {-4, 16, 8, 8},
                               {57, 16, 8, 8}, {-4, 37, 8, 8}, {26, 37, 8, 8}, {57, 37, 8, 8}};
    // Indexes run row by row from the top left and leave out the centre: 0 to 2 on top, 3 and 4 at
    // the sides, 5 to 7 below. The rectangles are relative to the frame, so handle 7 is at 61 - 4
    // = 57 and 41 - 4 = 37.
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        YXDiagramSelectionHandle* handle = object->getSelectionHandles()[static_cast<size_t>(i)];
        EXPECT_EQ(handle->getParent(), frame);
        EXPECT_EQ(handle->getIndex(), i);
        EXPECT_EQ(handle->getRect(), expected[i]) << text(handle->getRect());
        EXPECT_DOUBLE_EQ(handle->getLineWidth(), 1.0);
        EXPECT_TRUE(handle->hasEventResponder(RJEventResponderTypeMouseDragging));
        EXPECT_TRUE(handle->hasEventResponder(RJEventResponderTypeKeyUp));
    }
    EXPECT_DOUBLE_EQ(object->getHighlightLineWidth(), 1.0);
    EXPECT_DOUBLE_EQ(frame->getBandWidth(), 1.0);

    // Again: the frame stays, the handles are new, and a locked owner's handles are locked.
    object->setLocked(true);
    object->initSelectionFrame();
    EXPECT_EQ(object->getSelectionFrame(), frame);
    // Still 8 and not 16: the old handles left the frame when the new ones came in.
    EXPECT_EQ(frame->getChildrenCount(), 8u);
    for (YXDiagramSelectionHandle* handle : object->getSelectionHandles())
        EXPECT_TRUE(handle->isLocked());
}

// A frame that has never been shown holds no handles yet; whatever shows it, reads them or writes it finds
// the eight handles complete: placed, in the owner's lock state, hit where they stick out.
TEST_F(GeometryTest, HandlesOfAHiddenFrameAreBuiltWhenShownAskedForOrWritten)
{
    // One way of reaching the handles for the first time. The lambdas capture nothing, so they fit
    // a plain function pointer, and shown tells whether that way also makes the frame visible.
    struct Row
    {
        const char* label;
        void (*reach)(GeometryObject*);
        bool shown;
    };
    const Row rows[] = {
        {"selected", [](GeometryObject* o) { o->setSelected(true); }, true},
        {"lock highlight", [](GeometryObject* o) { o->showHighlightLock(); }, true},
        {"asked for", [](GeometryObject* o) { (void)o->getSelectionHandles(); }, false},
        {"frame written", [](GeometryObject* o) { (void)o->getSelectionFrame()->obtainJsonString(); }, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A new object for each row, because handles once built are not put off again and would
        // hide what the next row does.
        GeometryObject* target = addObject(RJRect(200, 100, 61, 41));
        // Locked before any handle exists, so the handles have to take over the state when they
        // are built late.
        target->setLocked(true);
        target->initSelectionFrame();
        YXDiagramSelectionFrame* frame = target->getSelectionFrame();
        diagram->addChild(frame);
        // Laying out a hidden frame must not build the handles either, as the count of 0 shows.
        frame->layout();
        EXPECT_EQ(frame->getChildrenCount(), 0u);
        target->initSelectionFrame();
        EXPECT_EQ(frame->getChildrenCount(), 0u) << "a rebuild of a hidden frame keeps them put off";

        row.reach(target);
        EXPECT_EQ(frame->isVisible(), row.shown);
        // Counted on the frame before getSelectionHandles() is called, since that call builds the
        // handles itself and would make the check pass for every row.
        ASSERT_EQ(frame->getChildrenCount(), 8u);
        const std::vector<YXDiagramSelectionHandle*>& handles = target->getSelectionHandles();
        ASSERT_EQ(handles.size(), 8u);
        EXPECT_EQ(handles[7]->getParent(), frame);
        EXPECT_EQ(handles[7]->getRect(), RJRect(57, 37, 8, 8)) << text(handles[7]->getRect());
        for (YXDiagramSelectionHandle* handle : handles)
        {
            EXPECT_TRUE(handle->isLocked());
            // Only the lock highlight row has it shown. Its handles are built in the course of
            // that very call and must still come out highlighted.
            EXPECT_EQ(handle->isLockHighlighted(), target->isLockHighlightShown());
        }
        if (row.shown)
        {
            // (63, 43) is outside the 61 x 41 frame but inside handle 7, which spans 57 to 65 and
            // 37 to 45. Without this the outer half of a handle could not be pressed.
            EXPECT_TRUE(frame->ptInRect(RJPoint(63, 43))) << "the corner handle sticks out of the frame";
        }
        // The handles are there now, so from here on a rebuild replaces them at once, even if the
        // frame is hidden.
        target->initSelectionFrame();
        EXPECT_EQ(frame->getChildrenCount(), 8u) << "once built, a rebuild makes them anew";
        EXPECT_NE(target->getSelectionHandles()[7], nullptr);
    }
}

TEST_F(GeometryTest, FrameSizesFollowTheDefaultControlsZoom)
{
    // The callback hands out the address of this local, so the object may ask for its control only
    // while this test body runs.
    RJControl control;
    control.setZoomRatio(2.0);
    object->obtainOwnCallbacks().m_obtainDefaultControlCallback = [&control](YXDiagramObject*)
    { return &control; };
    object->initSelectionFrame();
    diagram->addChild(object->getSelectionFrame());
    object->layoutSelectionFrame();
    // 6 and 1 control pixels, and 8 x 8 pixels, at zoom 2.
    EXPECT_DOUBLE_EQ(object->getSelectionFrame()->getBandWidth(), 3.0);
    EXPECT_DOUBLE_EQ(object->getSelectionFrame()->getBorderWidth(), 0.5);
    EXPECT_DOUBLE_EQ(object->getHighlightLineWidth(), 3.0);
    EXPECT_DOUBLE_EQ(object->getHighlightBorderWidth(), 0.5);
    // At zoom 2 a handle measures 8 / 2 = 4 units and reaches 2 beyond the corner, hence 60 - 2 =
    // 58. Sizes shrink in diagram units so that they look the same on screen.
    YXDiagramSelectionHandle* last = object->getSelectionHandles()[7];
    EXPECT_EQ(last->getRect(), RJRect(58, 58, 4, 4));
    EXPECT_DOUBLE_EQ(last->getLineWidth(), 0.5);
}

TEST_F(GeometryTest, EachHandleResizesWithinTheMinimumSize)
{
    struct Row
    {
        int index;
        RJPoint offset;
        RJRect expected;
    };
    // A 60 x 60 object at (100, 100), minimum 30 x 30: a drag past the minimum stops there with the
    // corner or edge opposite the handle fixed.
    const Row rows[] = {
        {0, {50, 50}, {130, 130, 30, 30}}, {0, {-20, -10}, {80, 90, 80, 70}},
        {1, {7, 20}, {100, 120, 60, 40}},  {1, {0, 45}, {100, 130, 60, 30}},
        {2, {15, 45}, {100, 130, 75, 30}}, {3, {-5, 9}, {95, 100, 65, 60}},
        {4, {-45, 3}, {100, 100, 30, 60}}, {5, {40, 40}, {130, 100, 30, 100}},
        {6, {3, -50}, {100, 100, 60, 30}}, {7, {10, -40}, {100, 100, 70, 30}},
    };
    // Rows do not build on each other: the rectangle is reset first, and only then does the
    // prepare call take it as the start. For handle 0 and (50, 50) the width would be 60 - 50 =
    // 10, so it is held at 30, and with the right edge fixed at 160 the left one lands on 130.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.index);
        object->setRect(RJRect(100, 100, 60, 60));
        object->selectionHandlePrepareDrag(row.index);
        object->selectionHandleDragging(row.index, row.offset, false);
        EXPECT_EQ(object->getRect(), row.expected) << text(object->getRect());
    }
}

TEST_F(GeometryTest, KeptProportionsFollowTheStartingRectangle)
{
    object->setRect(RJRect(100, 100, 100, 50));
    object->selectionHandlePrepareDrag(7);
    // The width leads: 100 + 40 = 140, and the starting ratio of 2 to 1 gives a height of 70,
    // although the mouse alone would make it 55.
    object->selectionHandleDragging(7, RJPoint(40, 5), true);
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 140, 70)) << text(object->getRect());

    // TopCenter: only the height follows the mouse; the width is derived and centred.
    object->setRect(RJRect(100, 100, 100, 50));
    object->selectionHandlePrepareDrag(1);
    // The height becomes 50 + 10 = 60 and the width 2 x 60 = 120. The extra 20 is split between
    // both sides, so x goes from 100 to 90, while the 33 across is ignored.
    object->selectionHandleDragging(1, RJPoint(33, -10), true);
    EXPECT_EQ(object->getRect(), RJRect(90, 90, 120, 60)) << text(object->getRect());

    // The object's own in-proportions flag keeps them without the key.
    object->setInProportions(true);
    object->setRect(RJRect(100, 100, 100, 50));
    object->selectionHandlePrepareDrag(4);
    // The right edge handle works the other way round: a width of 200 gives a height of 100, and
    // the extra 50 is split above and below, so y goes from 100 to 75.
    object->selectionHandleDragging(4, RJPoint(100, 0), false);
    EXPECT_EQ(object->getRect(), RJRect(100, 75, 200, 100)) << text(object->getRect());
}

TEST_F(GeometryTest, HandleDragSnapsTheDraggedEdgeWhenTheGridIsOn)
{
    snapToGrid = true;
    object->setRect(RJRect(100, 100, 60, 60));
    object->selectionHandlePrepareDrag(7);
    // The dragged corner would be at (173, 186) and snaps to (170, 190), which gives 70 x 90. The
    // top left corner was not dragged and stays.
    object->selectionHandleDragging(7, RJPoint(13, 26), false);
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 70, 90)) << text(object->getRect());
    EXPECT_EQ(diagram->lastPositions[YXConstraintPosition::Snap], YXPosition::BottomRight);
}

TEST_F(GeometryTest, CreationByDraggingOutARectangle)
{
    struct Row
    {
        const char* label;
        RJPoint start;
        RJPoint end;
        RJRect expected;
    };
    // The end is a pointer position, not an offset. In the last row the end is held at the content
    // corner (10, 10), so the rectangle runs from there to the start at (50, 50) and measures 40 x
    // 40.
    const Row rows[] = {
        {"a click gives the default size", {200, 200}, {205, 210}, {200, 200, 30, 30}},
        {"40 x 3 raises the height to the minimum", {200, 200}, {240, 203}, {200, 200, 40, 30}},
        {"11 x 3 gives 30 x 30", {200, 200}, {211, 203}, {200, 200, 30, 30}},
        {"dragged up and left", {300, 300}, {200, 250}, {200, 250, 100, 50}},
        {"clamped into the diagram's content", {50, 50}, {-40, 0}, {10, 10, 40, 40}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        object->prepareCreateByMouse();
        EXPECT_TRUE(object->isDefaultHighlighted()) << "a new object is highlighted while it is dragged out";
        object->createByMouse(row.start, row.end);
        object->finalizeCreateByMouse(false);
        EXPECT_EQ(object->getRect(), row.expected) << text(object->getRect());
        EXPECT_FALSE(object->isDefaultHighlighted());
    }
    // The minimum is applied when the creation is finalized, not during the drag. With the cancel
    // flag that step is left out, so 3 x 1 remains.
    object->prepareCreateByMouse();
    object->createByMouse(RJPoint(400, 400), RJPoint(403, 401));
    object->finalizeCreateByMouse(true);
    EXPECT_EQ(object->getRect(), RJRect(400, 400, 3, 1)) << "a cancelled creation is left as dragged";
    EXPECT_FALSE(object->isDefaultHighlighted());
}

TEST_F(GeometryTest, MoveByMouseGivesClosuresOnlyWhenTheObjectEndsElsewhere)
{
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    moveBy(RJPoint(0, 0), undo, redo, subjects);
    EXPECT_FALSE(undo);
    EXPECT_FALSE(redo);

    // Spelled out because moveBy() ends at its full offset. Here a real move is followed by a
    // return to the start, and finalizing has to compare the end with the start and not just ask
    // whether a step was made.
    object->prepareMoveByMouse();
    EXPECT_TRUE(object->isMoving());
    object->moveByMouse(RJPoint(40, 0));
    object->moveByMouse(RJPoint(0, 0));
    object->finalizeMoveByMouse(undo, redo, subjects);
    EXPECT_FALSE(undo) << "moved and back again";
    EXPECT_FALSE(object->isMoving());

    moveBy(RJPoint(35, -20), undo, redo, subjects);
    EXPECT_EQ(object->getRect(), RJRect(135, 80, 60, 60));
    ASSERT_TRUE(undo);
    ASSERT_TRUE(redo);
    EXPECT_EQ(subjects.count(diagram), 1u) << "the parent joins the subjects";
    // The closures put back whole positions and can be run in turn: undo returns to (100, 100),
    // redo to (135, 80).
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    redo();
    EXPECT_EQ(object->getRect(), RJRect(135, 80, 60, 60));
}

TEST_F(GeometryTest, MoveStaysInsideTheDiagramAndSnapsOnlyWhenSupported)
{
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    // x would be 100 - 500 = -400 and is pushed to the content's left edge at 10. y is within
    // bounds and keeps its plain 100 + 3, as the grid is off.
    moveBy(RJPoint(-500, 3), undo, redo, subjects);
    EXPECT_EQ(object->getRect(), RJRect(10, 103, 60, 60)) << "pushed inside the content rectangle";

    snapToGrid = true;
    object->setRect(RJRect(100, 100, 60, 60));
    // With the grid on, (113, 127) goes to the nearest tens, 110 and 130.
    moveBy(RJPoint(13, 27), undo, redo, subjects);
    EXPECT_EQ(object->getRect(), RJRect(110, 130, 60, 60));

    // The grid stays on, so the unsnapped (113, 127) comes from the object's own setting alone.
    object->supportMoveSnap = false;
    object->setRect(RJRect(100, 100, 60, 60));
    moveBy(RJPoint(13, 27), undo, redo, subjects);
    EXPECT_EQ(object->getRect(), RJRect(113, 127, 60, 60));
}

TEST_F(GeometryTest, ObjectsMovedByTheirContainerDoNotMoveThemselves)
{
    YXDiagramObject container(YXDiagramObjectType::Group);
    object->prepareMoveByMouse();
    // From here until the matching resume call, given the same container, mouse steps leave the
    // object's origin alone; otherwise an object carried by its container would be moved twice.
    object->skipUpdateObjectOrigin(&container);
    object->moveByMouse(RJPoint(50, 50));
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    object->resumeUpdateObjectOrigin(&container);
    // The offset still counts from the prepare call, so the skipped step is neither lost nor
    // added: 100 + 50 = 150.
    object->moveByMouse(RJPoint(50, 50));
    EXPECT_EQ(object->getRect(), RJRect(150, 150, 60, 60));
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    // Ends the gesture that the prepare call opened, though the closures are of no interest here.
    object->finalizeMoveByMouse(undo, redo, subjects);
}

TEST_F(GeometryTest, ResizeByMouseUsesThePressedHandle)
{
    object->initSelectionFrame();
    diagram->addChild(object->getSelectionFrame());
    YXDiagramSelectionHandle* handle = object->getSelectionHandles()[7];
    // A press on the handle makes it the active one, as the handle's responders do.
    object->selectionHandleMouseEnterResponder(handle, RJEvent(RJEventTypeMouseMoved, RJPoint(4, 4)));
    // Entering made the handle active but not pressed. No press event is sent in this test, so the
    // flag is set by hand before the resize is prepared.
    handle->setPressed(true);
    object->prepareResizeByMouse();
    EXPECT_TRUE(object->isResizing());
    object->resizeByMouse(RJPoint(20, 30), false);
    EXPECT_TRUE(object->isResized());
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 80, 90));
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    object->finalizeResizeByMouse(undo, redo, subjects);
    // Finalizing releases the handle as well; a handle left pressed would look as if the gesture
    // were still going on.
    EXPECT_FALSE(handle->isPressed());
    EXPECT_FALSE(object->isResizing());
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    redo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 80, 90));
}

TEST_F(GeometryTest, KeyEditsMoveWithoutSnappingAndGrowOnlyWhatMayGrow)
{
    snapToGrid = true;
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    object->prepareSetRectByKeyDown();
    EXPECT_TRUE(object->isResizing()) << "a key edit counts as resizing";
    // Each field is a change to x, y, width or height, and unlike mouse offsets the changes add
    // up: 1 + 1 across and 2 down lead to (102, 102). A mouse move with the grid on would have
    // snapped.
    object->setRectByKeyDown(RJRect(1, 0, 0, 0));
    object->setRectByKeyDown(RJRect(1, 2, 0, 0));
    EXPECT_EQ(object->getRect(), RJRect(102, 102, 60, 60)) << "a key move never snaps";
    // 60 + 5 = 65 fits, while 60 - 40 = 20 is below the minimum and becomes 30.
    object->setRectByKeyDown(RJRect(0, 0, 5, -40));
    EXPECT_EQ(object->getRect(), RJRect(102, 102, 65, 30)) << "grown, and held at the minimum height";
    object->finalizeSetRectByKeyDown(undo, redo, subjects);
    EXPECT_FALSE(object->isMoving());
    EXPECT_FALSE(object->isResizing());
    ASSERT_TRUE(undo);
    // The undo puts back the origin and the size it changed, each from the recorded rectangle.
    object->setRect(RJRect(500, 500, 65, 30));
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    redo();
    EXPECT_EQ(object->getRect(), RJRect(102, 102, 65, 30));

    // An object whose size may not be set: marked resized, nothing changes, no closures.
    object->supportSetSize = false;
    // The closure of the first edit is still in this variable, so it must be emptied for the last
    // check to mean anything.
    undo = nullptr;
    object->prepareSetRectByKeyDown();
    object->setRectByKeyDown(RJRect(0, 0, 10, 10));
    EXPECT_TRUE(object->isResized());
    EXPECT_EQ(object->getRect(), RJRect(102, 102, 65, 30));
    object->finalizeSetRectByKeyDown(undo, redo, subjects);
    EXPECT_FALSE(undo);
    EXPECT_FALSE(object->isResized());
}

TEST_F(GeometryTest, AKeyMoveAloneRestoresOnlyTheOrigin)
{
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    object->prepareSetRectByKeyDown();
    // Changes only x. The undo therefore covers the origin but not the size.
    object->setRectByKeyDown(RJRect(-10, 0, 0, 0));
    object->finalizeSetRectByKeyDown(undo, redo, subjects);
    ASSERT_TRUE(undo);
    // Another size set between the edit and its undo, at the moved origin. An undo that restored
    // the whole rectangle would wrongly bring back 60 x 60.
    object->setRect(RJRect(90, 100, 200, 200));
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 200, 200)) << "the size of the time of the undo stays";
}

TEST_F(GeometryTest, CorrectRectAppliesTheObjectsConstraintsWithUndo)
{
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;
    // The requested 10 x 10 is raised to the minimum of 30 x 30 with the requested origin kept.
    object->correctRect(RJRect(200, 200, 10, 10), undo, redo, subjects);
    EXPECT_EQ(object->getRect(), RJRect(200, 200, 30, 30));
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));

    // Emptied so that a closure found afterwards could only come from the second call, which asks
    // for the rectangle the object already has.
    undo = nullptr;
    object->correctRect(RJRect(100, 100, 60, 60), undo, redo, subjects);
    EXPECT_FALSE(undo) << "nothing changed";
}

TEST_F(GeometryTest, ParentChangingTakesTheThemeSelectionColourWithUndo)
{
    object->applyTheme(YXTheme::Light);
    // A colour that differs from the theme's (28, 137, 255), so that the switch to the theme
    // colour and the way back can both be seen.
    object->updateSelectionColor(RJColor(200, 0, 0, 1.0), false);
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    object->notifyParentChanging(undo, redo);
    EXPECT_TRUE(object->isParentChanging());
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(28, 137, 255, 1.0));
    // Undo and redo cover two things together, the parent changing flag and the colour, and each
    // has to be checked after either call.
    undo();
    EXPECT_FALSE(object->isParentChanging());
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(200, 0, 0, 1.0));
    redo();
    EXPECT_TRUE(object->isParentChanging());
    EXPECT_EQ(object->obtainSelectionColor(), RJColor(28, 137, 255, 1.0));
    object->resetParentChanging();
    EXPECT_FALSE(object->isParentChanging());
}

TEST_F(GeometryTest, WithoutADiagramTheRectangleIsNotCorrected)
{
    // Not added to a diagram and given no correction, so the minimum does not apply either: 60 -
    // 50 = 10 remains, where the same drag on the test diagram stops at 30.
    GeometryObject loose;
    loose.setRect(RJRect(0, 0, 60, 60));
    loose.selectionHandlePrepareDrag(0);
    loose.selectionHandleDragging(0, RJPoint(50, 50), false);
    EXPECT_EQ(loose.getRect(), RJRect(50, 50, 10, 10));
}

TEST_F(GeometryTest, AnUnknownHandleIndexIsABrokenInvariant)
{
    // In this style the child process runs the test from the start, including SetUp(), instead of
    // going on from a fork in the middle.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 8 is the first index past the last handle. The second argument is a pattern that must occur
    // in what the dying process writes to its error output.
    EXPECT_DEATH(object->selectionHandleDragging(8, RJPoint(1, 1), false), "false");
}

TEST_F(GeometryTest, AFrameThatOutlivesItsObjectIsInert)
{
    object->initSelectionFrame();
    YXDiagramSelectionFrame* frame = object->getSelectionFrame();
    // The frame becomes a child of the diagram, not of the object, which is why it can outlive the
    // object.
    diagram->addChild(frame);
    YXDiagramSelectionHandle* handle = object->getSelectionHandles()[0];
    // Removing takes the object out of the diagram without destroying it, so the test owns it
    // afterwards and has to delete it.
    ASSERT_TRUE(diagram->removeChild(object));
    delete object;
    // Cleared so that the fixture keeps no pointer to the deleted object.
    object = nullptr;
    // Neither the frame's layout nor a handle's event reaches the destroyed owner.
    frame->invalidate();
    EXPECT_FALSE(
        handle->callEventResponder(RJEventResponderTypeMouseDown,
                                   RJEvent(RJEventTypeLeftMouseDown, RJPoint(1, 1), RJEventKeyLeftMouse)));
    EXPECT_EQ(frame->getChildrenCount(), 8u);
}

// A handle gesture driven through a control, with the canvas's side reduced to this object: each call is
// recorded, and the resize and move are carried out.
class HandleGestureTest : public GeometryTest
{
protected:
    RJControl control{&workspace};
    // Where the pointer was when the gesture was prepared. Both prepare callbacks set it, and the
    // offsets of the later steps are measured from it.
    RJPoint pressedAt;
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    YXDiagramObject::Subjects subjects;

    void SetUp() override
    {
        GeometryTest::SetUp();
        object->initSelectionFrame();
        diagram->addChild(object->getSelectionFrame());
        // Selecting shows the frame and so builds the handles; the layout call after it puts them
        // in place, so that the first press can hit one.
        object->setSelected(true);
        object->getSelectionFrame()->layout();
        control.setControlSize(RJSize(1000, 1000));
        control.setUseCases({0});
        workspace.setActiveDiagram(&control, diagram);
        // Returns the whole way since the press, which is the form that resizeByMouse() and
        // moveByMouse() expect. With steps since the last event the object would lag behind the
        // pointer.
        const auto offset = [this]
        {
            const RJPoint now = control.getLastMousePoint();
            return RJPoint(now.x - pressedAt.x, now.y - pressedAt.y);
        };
        object->obtainOwnCallbacks().m_prepareResizeByMouseCallback = [this](YXDiagramObject*)
        {
            diagram->calls.push_back("prepareResize");
            pressedAt = control.getLastMousePoint();
            object->prepareResizeByMouse();
        };
        object->obtainOwnCallbacks().m_resizeByMouseCallback = [this, offset](YXDiagramObject*, bool keep)
        {
            diagram->calls.push_back("resize");
            object->resizeByMouse(offset(), keep);
        };
        // The closures go into the fixture's members, so a test can run them after the release.
        object->obtainOwnCallbacks().m_finalizeResizeByMouseCallback = [this](YXDiagramObject*, bool)
        {
            diagram->calls.push_back("finalizeResize");
            object->finalizeResizeByMouse(undo, redo, subjects);
        };
        object->obtainOwnCallbacks().m_prepareMoveByMouseCallback = [this](YXDiagramObject*)
        {
            diagram->calls.push_back("prepareMove");
            pressedAt = control.getLastMousePoint();
            object->prepareMoveByMouse();
        };
        object->obtainOwnCallbacks().m_moveByMouseCallback = [this, offset](YXDiagramObject*)
        {
            diagram->calls.push_back("move");
            object->moveByMouse(offset());
        };
        object->obtainOwnCallbacks().m_finalizeMoveByMouseCallback = [this](YXDiagramObject*, bool, RJEvent*)
        {
            diagram->calls.push_back("finalizeMove");
            object->finalizeMoveByMouse(undo, redo, subjects);
        };
    }
    // Takes the diagram off the control while both still exist; the control, a member of this
    // class, is destroyed before the base that holds the workspace.
    void TearDown() override { workspace.setActiveDiagram(&control, nullptr); }

    void send(RJEventType type, int x, int y)
    {
        // The control shows the diagram unscaled and unshifted here, so the points in the tests
        // can be read as diagram coordinates.
        control.sendMouseEvent(type, RJControlPoint(x, y));
        // The canvas lays its frames out whenever it paints.
        object->getSelectionFrame()->layout();
    }
    int count(const std::string& call) const { return diagram->count(call); }
    // Joins the log with single blanks, so one comparison checks order and number of calls, and an
    // empty string means that nothing was asked for.
    std::string calls() const
    {
        std::string all;
        for (const std::string& call : diagram->calls)
            all += (all.empty() ? "" : " ") + call;
        return all;
    }
};

TEST_F(HandleGestureTest, DraggingAHandleResizesAsOneEdit)
{
    // Handle 7 covers (156, 156) - (164, 164) in the diagram.
    send(RJEventTypeLeftMouseDown, 160, 160);
    // The offsets from the press at (160, 160) are (10, 15) and then (20, 30), and the last one
    // alone decides the size of 80 x 90. Two steps still end in one finalize call and so in one
    // undo.
    send(RJEventTypeLeftMouseDragged, 170, 175);
    send(RJEventTypeLeftMouseDragged, 180, 190);
    send(RJEventTypeLeftMouseUp, 180, 190);
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 80, 90)) << text(object->getRect());
    EXPECT_EQ(calls(), "prepareResize resize resize finalizeResize");
    ASSERT_TRUE(undo);
    EXPECT_FALSE(object->getSelectionHandles()[7]->isPressed());
    // Relative to the frame: 80 - 4 = 76 and 90 - 4 = 86.
    EXPECT_EQ(object->getSelectionHandles()[7]->getRect(), RJRect(76, 86, 8, 8)) << "the handles follow";
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    redo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 80, 90));
}

TEST_F(HandleGestureTest, APressOnTheInnerHalfOfAHandleOnlyResizes)
{
    // Handle 7 covers (156, 156) - (164, 164); (157, 157) lies on the object as well.
    send(RJEventTypeLeftMouseDown, 157, 157);
    // (13, 18) from the press, so 60 x 60 becomes 73 x 78. If the object answered the press too,
    // it would move as well as grow.
    send(RJEventTypeLeftMouseDragged, 170, 175);
    send(RJEventTypeLeftMouseUp, 170, 175);
    EXPECT_EQ(count("prepareMove") + count("move") + count("finalizeMove"), 0) << calls();
    EXPECT_EQ(count("finalizeResize"), 1);
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 73, 78)) << text(object->getRect());
    // Longer than the 200 ms after which a click would come.
    rjAdvanceTime(300);
    EXPECT_EQ(object->clicks, 0) << "a handle gesture is no click";
    ASSERT_TRUE(undo);
    undo();
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
}

TEST_F(HandleGestureTest, AHandleCrossedDuringTheDragDoesNotTakeOverTheResize)
{
    send(RJEventTypeLeftMouseDown, 160, 160);
    // Far inside: the object stops at its minimum 30 x 30, and its right-edge handle 4 moves to
    // (126, 111) - (134, 119), where the pointer goes next.
    send(RJEventTypeLeftMouseDragged, 110, 110);
    ASSERT_EQ(object->getRect(), RJRect(100, 100, 30, 30));
    // The pointer is now over handle 4, whose enter event must not make it the active one while
    // handle 7 is pressed.
    send(RJEventTypeLeftMouseDragged, 130, 115);
    EXPECT_EQ(object->getActiveSelectionHandle(), object->getSelectionHandles()[7]);
    // (20, 30) from the press, which gives 80 x 90. With handle 4 in charge only the width would
    // have changed.
    send(RJEventTypeLeftMouseDragged, 180, 190);
    send(RJEventTypeLeftMouseUp, 180, 190);
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 80, 90)) << "the corner handle kept the resize";
    EXPECT_EQ(count("finalizeResize"), 1);
    EXPECT_EQ(count("finalizeMove"), 0);
}

TEST_F(HandleGestureTest, AMoveAfterAResizeThatEndedOffItsHandleIsAMove)
{
    // The resize ends with the pointer away from every handle of the shrunk object.
    send(RJEventTypeLeftMouseDown, 160, 160);
    send(RJEventTypeLeftMouseDragged, 110, 110);
    send(RJEventTypeLeftMouseUp, 110, 110);
    ASSERT_EQ(object->getRect(), RJRect(100, 100, 30, 30));
    // Drops the entries of the resize, so the comparison below sees the second gesture alone.
    diagram->calls.clear();

    // The middle of the 30 x 30 object, clear of its handles. If the old handle were still active,
    // this press would begin another resize. The drag by (10, 20) then leads to (110, 120).
    send(RJEventTypeLeftMouseDown, 115, 115);
    send(RJEventTypeLeftMouseDragged, 125, 135);
    send(RJEventTypeLeftMouseUp, 125, 135);
    EXPECT_EQ(calls(), "prepareMove move finalizeMove");
    EXPECT_EQ(object->getRect(), RJRect(110, 120, 30, 30));
}

TEST_F(HandleGestureTest, ARightPressOnAHandleAsksForOneMenu)
{
    // The point is on handle 7 and on the object at once, so both could ask for a menu, yet only
    // one entry may appear.
    send(RJEventTypeRightMouseDown, 157, 157);
    send(RJEventTypeRightMouseUp, 157, 157);
    EXPECT_EQ(calls(), "menu");
}

TEST_F(HandleGestureTest, APressOnTheHandleOfALockedObjectStaysTheObjects)
{
    object->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    send(RJEventTypeLeftMouseDown, 157, 157);
    send(RJEventTypeLeftMouseDragged, 170, 175);
    send(RJEventTypeLeftMouseUp, 170, 175);
    EXPECT_EQ(calls(), "") << "neither a resize nor a move";
    EXPECT_EQ(object->getRect(), RJRect(100, 100, 60, 60));
    // Shown by the drag and hidden by the release, once each, so the handle and the object do not
    // both flash it.
    EXPECT_EQ(object->lockShown, 1) << "the refused drag flashes the lock once";
    EXPECT_EQ(object->lockHidden, 1);
    // The handle took nothing, so the object answers the press as its own: the toggle key deselects it.
    send(RJEventTypeLeftMouseDown, 157, 157);
    send(RJEventTypeLeftMouseUp, 157, 157);
    ASSERT_TRUE(object->getSelected());
    // Goes straight to the control because send() takes no keys. The object is known to be
    // selected at this point, so the change comes from this press.
    control.sendMouseEvent(RJEventTypeLeftMouseDown, RJControlPoint(157, 157), RJEventKeyCommand);
    EXPECT_FALSE(object->getSelected());
}

// Event scenarios on the canvas: objects drawn and placed by mode, relations drawn between tables, the
// rubber band, panning, the wheel, and what is left after drawings that are refused or abandoned.

#include "yx_diagram_gesture_fixture.h"

#include <libyx/yx_c_interface.h>
#include <rj/rj_context.h>
#include <rj/rj_timer.h>

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
using Messages = YXTestModeMessages;

// Shared ground of these scenarios: pointer helpers that take points in diagram coordinates, a
// pair of tables for the relation tests, and the relations now on the canvas. Tests switch a mode,
// send events through the control, then compare the children, the recorded steps, the mode
// messages and the diagram's JSON text.
class DiagramMouseTest : public DiagramGestureTest
{
protected:
    void moveTo(RJPoint point) { m_control->sendMouseEvent(RJEventTypeMouseMoved, m_control->at(point)); }

    // Two tables of the host's model, each with two fields, shown side by side.
    void addTwoTables()
    {
        // Each model gets its fields before its box is added to the diagram. T1 covers x 40 to 240
        // and T2 covers x 420 to 620, both y 40 to 200, which leaves a free strip between them;
        // drawRelation's waypoint and the tests that need empty canvas use x 330, in the middle of
        // that strip.
        YXTestDataProvider& provider = m_host.m_dataProvider;
        m_model1 = provider.addTable("s", "T1");
        provider.addField(m_model1, "id", "int", true);
        provider.addField(m_model1, "name", "text");
        m_model2 = provider.addTable("s", "T2");
        provider.addField(m_model2, "id", "int", true);
        provider.addField(m_model2, "t1_id", "int");
        m_t1 = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model1, RJRect(40, 40, 200, 160));
        m_t2 = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model2, RJRect(420, 40, 200, 160));
        m_diagram->flushDirtyRect();
    }
    // The centre of a table's field row, in diagram coordinates.
    static RJPoint rowCentre(YXDiagramTable* table, size_t row)
    {
        // Rows count in the order the fields were added: row 0 is "id" in both tables, row 1 is
        // "name" in T1 and "t1_id" in T2. The centre is worked out from the field's own rectangle
        // first and only then translated to the diagram, so the result can be passed straight to
        // the pointer helpers.
        YXDiagramTableField* field = table->getLayoutFields().at(row);
        const RJRect rect = field->getBoundingRect();
        return field->translatePointToDiagram(RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    // A relation drawn in mode 35 from one point to another, through the canvas between the tables.
    void drawRelation(RJPoint from, RJPoint to)
    {
        // A fatal assertion here leaves only this helper, not the test that called it, so callers
        // check for the relation or for its absence themselves.
        ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeRelation));
        // The pointer is first moved to the start without a button, then pressed there. The drag
        // begins with a step of 5 units down and crosses (330, 300), which lies between the tables
        // and below their bottom edge at 200, so the end leaves the first table before it reaches
        // the target.
        moveTo(from);
        // The end picks its row as it moves over the table: the last drag stays at the target.
        m_control->dragAlong(from, {offsetBy(from, 0, 5), RJPoint(330, 300), to, to});
    }
    // Looks only at the diagram's own children, in their list order, so a relation inside a layer
    // would not be found. The pointers are borrowed, and the list is empty when no relation is
    // left.
    std::vector<YXDiagramRelation*> relations()
    {
        std::vector<YXDiagramRelation*> found;
        for (YXDiagramObject* object : m_diagram->getRawChildren())
            if (auto* relation = dynamic_cast<YXDiagramRelation*>(object))
                found.push_back(relation);
        return found;
    }

    // Null until a test adds its tables. The self-reference test fills only the first model and
    // box, and the test of refused relations fills all four again for each row, so a pointer read
    // before that is stale.
    YXTestModelObject* m_model1 = nullptr;
    YXTestModelObject* m_model2 = nullptr;
    YXDiagramTable* m_t1 = nullptr;
    YXDiagramTable* m_t2 = nullptr;
};

// A mode message is compared as a pair of one of these and the mode's number, for example {kEnter,
// 70} after a switch to the rectangle mode.
constexpr YXMessage kEnter = YXMessage::EnterDiagramMode;
constexpr YXMessage kExit = YXMessage::ExitDiagramMode;
} // namespace

// Both rows press at (100, 100). With drags, the last point sets the far corner: (260, 170) gives
// a width of 160 and a height of 70. Without drags, the release follows at the press point and the
// shape takes its default size.
TEST_F(DiagramMouseTest, RectangleModeDragAndClickEachMakeOneStep)
{
    struct Row
    {
        const char* label;
        std::vector<RJPoint> drags;
        RJRect expected;
    };
    // Read from a shape built on the spot, so the expected rectangle follows the class if its
    // default size changes.
    const RJSize defaultSize = YXDiagramShapeRectangle().obtainDefaultSize();
    const Row rows[] = {
        {"a drag spans the rectangle", {RJPoint(150, 130), RJPoint(260, 170)}, RJRect(100, 100, 160, 70)},
        {"a click gives the default size", {}, RJRect(100, 100, defaultSize.width, defaultSize.height)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Taken before the mode is switched. The undo at the end of the row has to bring back
        // exactly this text, which also proves that no trace of the mode or the drawing is saved.
        const std::string before = m_diagram->obtainJsonString();
        // The rows share one diagram and one delegate, so steps and mode messages from the row
        // before are dropped here; otherwise the exact comparisons below would count them too.
        delegate()->m_steps.clear();
        takeModeMessages();
        ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeRectangle));
        m_control->dragAlong(RJPoint(100, 100), row.drags);

        ASSERT_EQ(m_diagram->getRawChildren().size(), 1u);
        YXDiagramObject* object = m_diagram->getRawChildren().front();
        EXPECT_NE(dynamic_cast<YXDiagramShapeRectangle*>(object), nullptr);
        EXPECT_EQ(object->getGlobalRect(false), row.expected);
        EXPECT_TRUE(object->getSelected());
        EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
        EXPECT_EQ(takeModeMessages(), (Messages{{kEnter, 70}, {kExit, 70}}));
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
        EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);

        // The undo is also what empties the diagram for the next row, which again asserts exactly
        // one child.
        ASSERT_TRUE(delegate()->undo());
        EXPECT_TRUE(m_diagram->getRawChildren().empty());
        EXPECT_EQ(m_diagram->obtainJsonString(), before);
    }
}

TEST_F(DiagramMouseTest, ALineDrawnFromABoxStaysAttachedAndTheStepUndoesCleanly)
{
    YXDiagramObject* from = box("from", RJRect(100, 100, 80, 60));
    const std::string before = m_diagram->obtainJsonString();
    ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeLine));
    // The box covers x 100 to 180 and y 100 to 160, so the press at (178, 130) is 2 units inside
    // its right edge at half height, and the line's start attaches there. The release at (320,
    // 200) is over empty canvas.
    m_control->dragAlong(RJPoint(178, 130), {RJPoint(250, 140), RJPoint(320, 200)});
    ASSERT_EQ(m_diagram->getRawChildren().size(), 2u);
    auto* line = dynamic_cast<YXDiagramLine*>(m_diagram->getRawChildren().back());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->obtainConnectedObject(0), from);
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
    ASSERT_TRUE(delegate()->redo());
    // The line pointer from before the undo is used again here: undo takes the line off the
    // diagram but must keep the object, since redo puts the same one back.
    EXPECT_EQ(line->getParent(), m_diagram);
}

TEST_F(DiagramMouseTest, ALayerDrawnAroundObjectsTakesThemInOneStep)
{
    YXDiagramObject* inside = box("inside", RJRect(120, 120, 40, 30));
    YXDiagramObject* outside = box("outside", RJRect(400, 120, 40, 30));
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeLayer));
    // The layer spans (100, 100) to (300, 260). The first box, at x 120 to 160 and y 120 to 150,
    // lies wholly in it; the second starts at x 400 and stays a child of the diagram.
    m_control->dragAlong(RJPoint(100, 100), {RJPoint(200, 200), RJPoint(300, 260)});
    // Drawing the layer and moving the box into it are one step. Were they two, the single undo
    // below would leave the box in the layer or the layer on the canvas.
    ASSERT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    auto* layer = dynamic_cast<YXDiagramLayer*>(m_diagram->getRawChildren().back());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(yxTestMemberNames(layer), std::vector<std::string>{"inside"});
    EXPECT_EQ(outside->getParent(), m_diagram);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(inside->getParent(), m_diagram);
    // The order matters as well as the membership: the box that comes back from the layer must
    // take its old place before the other one, not go to the end of the list.
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (std::vector<std::string>{"inside", "outside"}));
}

TEST_F(DiagramMouseTest, LabelAndNoteAreMadeAtThePressAndOpenTheirEditor)
{
    // The second round runs on a diagram that still holds the label, at the same point. That is
    // why the steps are cleared for each mode and the new object is read from the back of the
    // list.
    for (int mode : {YXDiagramModeLabel, YXDiagramModeNote})
    {
        SCOPED_TRACE(mode);
        takeModeMessages();
        delegate()->m_steps.clear();
        ASSERT_TRUE(m_diagram->switchMode(mode));
        m_control->press(RJPoint(200, 150));
        m_control->release(RJPoint(200, 150));
        // The editor opens on the control's next turn.
        rjAdvanceTime(0);
        YXDiagramObject* object = m_diagram->getRawChildren().back();
        EXPECT_EQ(object->getGlobalRect(false).x, 200);
        EXPECT_EQ(object->getGlobalRect(false).y, 150);
        // The step is there although the editor is open and nothing has been typed: placing the
        // object is recorded by itself.
        EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
        EXPECT_EQ(takeModeMessages(), (Messages{{kEnter, static_cast<unsigned long>(mode)},
                                                {kExit, static_cast<unsigned long>(mode)}}));
        EXPECT_EQ(m_diagram->getFreshInplaceObject(), object);
        EXPECT_EQ(m_diagram->getInplaceEditedObject(), object);
        // The editor has to be closed before the next round, which places a new object and expects
        // that one to be edited.
        m_diagram->hideInplaceEdit(true);
    }
}

TEST_F(DiagramMouseTest, ARightPressInTheLabelModeMakesNothing)
{
    m_diagram->setDataProvider(nullptr);
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeLabel));
    // Drops the message of entering the mode, so the empty list at the end shows that the right
    // press and release neither left the mode nor entered another.
    takeModeMessages();
    m_control->sendMouseEvent(RJEventTypeRightMouseDown, m_control->at(RJPoint(200, 150)));
    m_control->sendMouseEvent(RJEventTypeRightMouseUp, m_control->at(RJPoint(200, 150)));
    EXPECT_TRUE(m_diagram->containDiagramMode(YXDiagramModeLabel));
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
    EXPECT_TRUE(takeModeMessages().empty());
}

TEST_F(DiagramMouseTest, RelationFromAFieldToAFieldMakesTheForeignKeyAndUndoRemovesAll)
{
    addTwoTables();
    const std::string before = m_diagram->obtainJsonString();
    takeModeMessages();
    // The drag runs from T1's "id" to T2's "t1_id". With a field at both ends the start is the
    // referencing side, so T1 references T2 here, whatever the field names suggest.
    drawRelation(rowCentre(m_t1, 0), rowCentre(m_t2, 1));

    ASSERT_EQ(relations().size(), 1u);
    YXDiagramRelation* relation = relations().front();
    ASSERT_EQ(m_host.m_dataProvider.m_foreignKeys.size(), 1u);
    const YXTestForeignKey* key = m_host.m_dataProvider.m_foreignKeys.front().get();
    EXPECT_EQ(key->referencingTable, m_model1);
    EXPECT_EQ(key->referencedTable, m_model2);
    EXPECT_EQ(key->referencingFields, std::vector<std::string>{"id"});
    EXPECT_EQ(key->referencedFields, std::vector<std::string>{"t1_id"});
    EXPECT_EQ(relation->m_modelObject, key);
    EXPECT_TRUE(relation->isVisible());
    EXPECT_EQ(relation->m_referencingModelObject, m_t1);
    EXPECT_TRUE(m_t1->m_referencingRelations.count(relation));
    EXPECT_TRUE(m_t2->m_referencedRelations.count(relation));
    // Both ends landed on fields that exist, so the host is asked for the key alone and never for
    // a new field.
    EXPECT_EQ(m_host.m_dataProvider.callCount("createModelField"), 0);
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    EXPECT_EQ(takeModeMessages(), (Messages{{kEnter, 35}, {kExit, 35}}));

    m_host.m_dataProvider.m_undoLog.clear();
    ASSERT_TRUE(delegate()->undo());
    EXPECT_TRUE(relations().empty());
    // After the undo the relation pointer serves only as a key to look up in the two sets; it is
    // not followed, so the check holds whether or not the object is still there.
    EXPECT_FALSE(m_t1->m_referencingRelations.count(relation));
    EXPECT_FALSE(m_t2->m_referencedRelations.count(relation));
    // The log was cleared just before the undo, so this one entry is all the undo asked of the
    // host: the foreign key is taken back and no field is touched.
    EXPECT_EQ(m_host.m_dataProvider.m_undoLog, std::vector<std::string>{"undo createModelRelation"});
    EXPECT_EQ(m_diagram->obtainJsonString(), before);
}

TEST_F(DiagramMouseTest, AReversedRelationMakesTheReferencingFieldFirst)
{
    addTwoTables();
    // From T1's key field to T2's title, where there is no field: T2 is to reference T1.
    const RJRect t2 = m_t2->getGlobalRect(false);
    // For the rectangle that T2 was added with, this is (520, 48): the middle of its width and 8
    // units below its top edge. The drop therefore hits the table but none of its rows, and the
    // direction of the key is turned round.
    drawRelation(rowCentre(m_t1, 0), RJPoint(t2.x + t2.width / 2, t2.y + 8));

    const std::vector<std::string>& calls = m_host.m_dataProvider.m_calls;
    const auto field = std::find(calls.begin(), calls.end(), "createModelField");
    const auto key = std::find(calls.begin(), calls.end(), "createModelRelation");
    // Both finds must succeed before their positions are compared. A missing key call would give
    // the end iterator, which comes after any found field call, and the order check would pass for
    // nothing.
    ASSERT_NE(field, calls.end());
    ASSERT_NE(key, calls.end());
    EXPECT_LT(field, key);
    ASSERT_EQ(m_host.m_dataProvider.m_foreignKeys.size(), 1u);
    const YXTestForeignKey* made = m_host.m_dataProvider.m_foreignKeys.front().get();
    EXPECT_EQ(made->referencingTable, m_model2);
    EXPECT_EQ(made->referencedTable, m_model1);
    EXPECT_EQ(made->referencedFields, std::vector<std::string>{"id"});
    ASSERT_EQ(made->referencingFields.size(), 1u);
    // The name of the new field is not fixed by this test; it only must not be empty, since the
    // key would then name no field.
    EXPECT_FALSE(made->referencingFields.front().empty());
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});

    m_host.m_dataProvider.m_undoLog.clear();
    ASSERT_TRUE(delegate()->undo());
    EXPECT_TRUE(relations().empty());
    // Undo runs against the order of creation: the key goes first, then the field it used. The
    // other way round the host would be asked to remove a field that a key still names.
    EXPECT_EQ(m_host.m_dataProvider.m_undoLog,
              (std::vector<std::string>{"undo createModelRelation", "undo createModelField"}));
}

TEST_F(DiagramMouseTest, ARelationTheHostCannotMakeLeavesNothingAndEndsEveryMode)
{
    struct Row
    {
        const char* label;
        bool hostRefuses;
        // A function rather than a point, because the tables are made anew for each row. It is
        // called after addTwoTables, so it reads the m_t2 of its own row and not a deleted one.
        std::function<RJPoint()> end;
    };
    const Row rows[] = {
        {"released over empty canvas", false, []() { return RJPoint(330, 400); }},
        {"the host makes no foreign key (null handle)", true, [this]() { return rowCentre(m_t2, 1); }},
        {"the host makes no field for the reversed relation", true,
         [this]()
         {
             const RJRect t2 = m_t2->getGlobalRect(false);
             return RJPoint(t2.x + t2.width / 2, t2.y + 8);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_host.m_dataProvider.m_acceptCreation = true;
        m_diagram->cleanLastConnectOverObject();
        // Clears the canvas for the row by hand, without steps. The list is read again on each
        // turn because removal shortens it, and each object is deleted here once it has been
        // removed from the diagram.
        while (!m_diagram->getRawChildren().empty())
        {
            YXDiagramObject* object = m_diagram->getRawChildren().back();
            m_diagram->removeDiagramObject(object, true, false);
            delete object;
        }
        addTwoTables();
        // Set only after the tables stand, so that the refusal applies to what the drawing asks
        // for. The snapshot in the next line then includes both tables, and the failed drawing
        // must leave that text unchanged.
        m_host.m_dataProvider.m_acceptCreation = !row.hostRefuses;
        const std::string before = m_diagram->obtainJsonString();
        delegate()->m_steps.clear();
        // The rectangle mode is activated first and the relation mode comes on top of it in
        // drawRelation. A drawing that fails has to end both, which is why the test later looks
        // for one exit of 70 and one of 35.
        m_diagram->activateDiagramMode(YXNewObjectTypeRectangle);
        takeModeMessages();
        drawRelation(rowCentre(m_t1, 0), row.end());

        EXPECT_TRUE(relations().empty());
        EXPECT_TRUE(steps().empty());
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
        EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);
        EXPECT_TRUE(m_t1->m_referencingRelations.empty());
        EXPECT_TRUE(m_t2->m_referencedRelations.empty());
        const Messages messages = takeModeMessages();
        // Counted rather than compared as a whole list, so the order of the exits and the messages
        // of entering are left open. The suffix "ul" gives the pair the same number type as the
        // recorded messages.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), std::make_pair(kExit, 70ul)), 1);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), std::make_pair(kExit, 35ul)), 1);
        EXPECT_EQ(m_diagram->obtainJsonString(), before);
    }
}

TEST_F(DiagramMouseTest, ARelationStartedOffATableIsAbandonedAtThePress)
{
    addTwoTables();
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeRelation));
    // Both tables end at y 200, so (330, 400) is over empty canvas and there is no table for the
    // relation to start from.
    m_control->press(RJPoint(330, 400));
    EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);
    EXPECT_EQ(m_control->getCursor(), 46);
    EXPECT_EQ(m_diagram->getRawChildren().size(), 2u);
    m_control->release(RJPoint(330, 400));
    // Unlike a relation that is drawn and then refused, a press that finds no table leaves the
    // mode on, so the user can try again on a table. The release after it changes nothing either.
    EXPECT_TRUE(m_diagram->containDiagramMode(YXDiagramModeRelation));
    EXPECT_TRUE(steps().empty());
}

TEST_F(DiagramMouseTest, APressWithADrawingPendingAbandonsItFirst)
{
    ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeRectangle));
    // The release of this drawing never comes (the window lost the mouse).
    m_control->press(RJPoint(100, 100));
    m_control->drag(RJPoint(150, 150));
    YXDiagramObject* stale = m_diagram->getCreatingObject();
    ASSERT_NE(stale, nullptr);
    // Both buttons belong to the drawing under way: ignored.
    m_control->sendMouseEvent(RJEventTypeLeftMouseDown, m_control->at(RJPoint(150, 150)), RJEventKeyRightMouse);
    // The same pointer shows that the first drawing goes on: the press with the other button held
    // neither ended it nor began another.
    EXPECT_EQ(m_diagram->getCreatingObject(), stale);
    m_control->press(RJPoint(300, 300));
    // Checked only for not being null. The abandoned rectangle may be freed by now and its address
    // used again for the new one, so comparing with the old pointer would prove nothing.
    EXPECT_NE(m_diagram->getCreatingObject(), nullptr);
    m_control->release(RJPoint(360, 340));
    ASSERT_EQ(m_diagram->getRawChildren().size(), 1u);
    // The x of 300 comes from the second press; a rectangle kept from the first drawing would
    // start at 100. One child and one step also show that the abandoned drawing was not recorded.
    EXPECT_EQ(m_diagram->getRawChildren().front()->getGlobalRect(false).x, 300);
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
}

TEST_F(DiagramMouseTest, EscapeAndDoubleClickAbandonTheDrawing)
{
    for (bool escape : {true, false})
    {
        SCOPED_TRACE(escape ? "escape" : "double click");
        ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeEllipse));
        m_control->press(RJPoint(100, 100));
        m_control->drag(RJPoint(150, 150));
        if (escape)
            m_control->keyDown(RJKeyCodeEscape);
        else
            m_control->sendMouseEvent(RJEventTypeDoubleClick, m_control->at(RJPoint(150, 150)));
        // The button is still down when the drawing is abandoned, so its release arrives
        // afterwards. It must not finish a drawing that is gone, hence the checks after it for no
        // child and no step.
        m_control->release(RJPoint(150, 150));
        EXPECT_TRUE(m_diagram->getRawChildren().empty());
        EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);
        EXPECT_TRUE(steps().empty());
        // Sets the mode back by hand, so that the second round starts alike whether or not
        // abandoning the first drawing ended the ellipse mode.
        m_diagram->setDiagramMode(0);
    }
}

TEST_F(DiagramMouseTest, TheBandSelectsWhatItHoldsAndEndsAtTheRelease)
{
    YXDiagramObject* held = box("held", RJRect(120, 120, 40, 30));
    YXDiagramObject* missed = box("missed", RJRect(400, 400, 40, 30));
    m_control->press(RJPoint(100, 100));
    m_control->drag(RJPoint(150, 150));
    m_control->drag(RJPoint(200, 200));
    EXPECT_TRUE(m_diagram->isBandSelecting());
    // The band runs from the press at (100, 100) to the last drag at (200, 200), which makes 100
    // by 100. It holds the box at x 120 to 160 and y 120 to 150, and that box is already selected
    // before the button is released.
    EXPECT_EQ(m_diagram->getSelectionBandRect(), RJRect(100, 100, 100, 100));
    EXPECT_TRUE(held->getSelected());
    EXPECT_FALSE(missed->getSelected());
    m_control->release(RJPoint(200, 200));
    EXPECT_FALSE(m_diagram->isBandSelecting());
}

TEST_F(DiagramMouseTest, TheHandPansByTheDragAndTheWheelResetsTheZoomMode)
{
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeHand));
    m_control->press(RJPoint(100, 100));
    EXPECT_EQ(m_control->getCursor(), 33);
    m_control->drag(RJPoint(130, 90));
    ASSERT_FALSE(m_observer.m_moves.empty());
    // The drag from (100, 100) to (130, 90) is reported as the difference of the points, 30 to the
    // right and 10 up, so y is negative. The assertion before it guards front(), which must not be
    // called on an empty list.
    EXPECT_EQ(m_observer.m_moves.front(), RJPoint(30, -10));
    m_control->release(RJPoint(130, 90));
    EXPECT_EQ(m_control->getCursor(), 32);

    m_diagram->setZoomMode(YXDiagramZoomMode::Fit);
    // A plain turn of the wheel keeps the Fit mode. Only the event below, built by hand with the
    // command key and given straight to the responder, is handled as a zoom and changes the mode
    // to Ratio.
    m_control->sendWheelEvent(m_control->at(RJPoint(50, 50)), RJDoublePoint(0, 1));
    EXPECT_EQ(m_diagram->getZoomMode(), YXDiagramZoomMode::Fit);
    EXPECT_TRUE(m_diagram->customMouseWheelResponder(RJEvent(RJEventTypeScrollWheel, RJPoint(50, 50),
                                                             RJEventKeyCommand)));
    EXPECT_EQ(m_diagram->getZoomMode(), YXDiagramZoomMode::Ratio);
}

TEST_F(DiagramMouseTest, TheImageModePlacesTheHostsPicturesAsOneStepAndEnds)
{
    struct Row
    {
        const char* label;
        std::vector<std::string> paths;
    };
    // Files that do not exist still make picture objects (without a picture).
    const Row rows[] = {
        {"three pictures", {"/nonexistent/a.png", "/nonexistent/b.png", "/nonexistent/c.png"}},
        {"the host offers none", {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        delegate()->m_steps.clear();
        m_host.m_callbacks.m_pathsToOffer = row.paths;
        ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeImage));
        takeModeMessages();
        m_control->press(RJPoint(100, 100));
        m_control->release(RJPoint(100, 100));
        const std::vector<YXTestMessage> asked = m_host.m_callbacks.messagesOf(YXMessage::RequestInsertImagePaths);
        // Only the exit is left, because the message of entering was dropped after the switch. The
        // mode ends after one press even when the host offers no path.
        EXPECT_EQ(takeModeMessages(), (Messages{{kExit, 38}}));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front().argument2, 1u);
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
        ASSERT_EQ(m_diagram->getRawChildren().size(), row.paths.size());
        for (size_t i = 0; i < row.paths.size(); ++i)
        {
            YXDiagramObject* picture = m_diagram->getRawChildren()[i];
            // The pictures are laid out in a cascade from the press point, 20 units further right
            // and down for each: with three paths they stand at 100, 140 being the last, in the
            // order of the paths.
            EXPECT_EQ(picture->getGlobalRect(false).x, 100 + 20 * static_cast<int>(i));
            EXPECT_EQ(picture->getGlobalRect(false).y, 100 + 20 * static_cast<int>(i));
            EXPECT_TRUE(picture->getSelected());
        }
        if (row.paths.empty())
        {
            EXPECT_TRUE(steps().empty());
            // With no picture there is no step, so an undo would fail; this row ends here. In the
            // other row a single undo takes back all three pictures.
            continue;
        }
        EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
        ASSERT_TRUE(delegate()->undo());
        EXPECT_TRUE(m_diagram->getRawChildren().empty());
    }
}

TEST_F(DiagramMouseTest, ThePostedEditOfAnObjectUndoneMeanwhileDoesNotRun)
{
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeLabel));
    // A press made by hand: its posted edit waits for the control's next turn.
    RJEvent press(RJEventTypeLeftMouseDown, RJPoint(200, 150), RJEventKeyLeftMouse);
    press.setControl(m_control.get());
    press.setUseCases({0});
    bool forward = true;
    // The two handlers are called in the order of a real press. Going past the control's own press
    // keeps its turn from passing, so the edit is still waiting when the step is undone.
    m_diagram->customMouseDown(press, forward);
    m_diagram->customMouseDownResponder(press);
    ASSERT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    ASSERT_TRUE(delegate()->undo());
    // The log is cleared after the undo, so a request to show the editor found below could come
    // only from the posted edit.
    m_host.m_callbacks.m_messages.clear();
    rjAdvanceTime(0);
    EXPECT_TRUE(m_host.m_callbacks.messagesOf(YXMessage::ShowInplaceEdit).empty());
    EXPECT_EQ(m_diagram->getFreshInplaceObject(), nullptr);
}

TEST_F(DiagramMouseTest, AModelBoxModeAsksTheHostAndPlacesItsBoxAtThePress)
{
    struct Row
    {
        int mode;
        const char* creation;
    };
    const Row rows[] = {
        {YXDiagramModeTable, "createModelTable"},
        {YXDiagramModeFactTable, "createModelDimensionalTable"},
        {YXDiagramModeSatelliteTable, "createModelDataVaultTable"},
        {YXDiagramModeView, "createModelView"},
        {YXDiagramModeFunctionA, "createModelFunctionForMode42"},
        {YXDiagramModeFunctionB, "createModelFunctionForMode43"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.creation);
        delegate()->m_steps.clear();
        // The boxes of earlier rows stay on the diagram, so the number of children is compared
        // with the one before the press, and the new box is read from the back.
        const size_t before = m_diagram->getRawChildren().size();
        ASSERT_TRUE(m_diagram->switchMode(row.mode));
        takeModeMessages();
        m_control->press(RJPoint(300, 200));
        m_control->release(RJPoint(300, 200));
        // The count runs over the whole test, yet 1 is right for each row because each mode has
        // its own creation call. Two modes sharing a call, or a mode asking twice, would show
        // here.
        EXPECT_EQ(m_host.m_dataProvider.callCount(row.creation), 1);
        ASSERT_EQ(m_diagram->getRawChildren().size(), before + 1);
        auto* box = dynamic_cast<YXDiagramModelObject*>(m_diagram->getRawChildren().back());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->m_modelObject, nullptr);
        EXPECT_EQ(box->getGlobalRect(false).x, 300);
        EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Model Object"});
        EXPECT_EQ(takeModeMessages(), (Messages{{kExit, static_cast<unsigned long>(row.mode)}}));
    }
}

TEST_F(DiagramMouseTest, AModelBoxModeWithoutAnswerEndsWithoutABox)
{
    struct Row
    {
        const char* label;
        bool provider;
        int mode;
    };
    const Row rows[] = {
        {"no data provider", false, YXDiagramModeTable},
        {"the host makes no table", true, YXDiagramModeTable},
        {"nothing pending to place", true, YXDiagramModePlaceModelObjects},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Set for each row, since the first one takes the provider away and the next two need it
        // back. In the last row nothing was queued, so there is no model object to place.
        m_diagram->setDataProvider(row.provider ? &m_host.m_dataProvider : nullptr);
        m_host.m_dataProvider.m_acceptCreation = false;
        m_diagram->activateDiagramMode(row.mode);
        takeModeMessages();
        // A right press leaves the mode as it is.
        m_control->sendMouseEvent(RJEventTypeRightMouseDown, m_control->at(RJPoint(300, 200)));
        m_control->sendMouseEvent(RJEventTypeRightMouseUp, m_control->at(RJPoint(300, 200)));
        EXPECT_TRUE(m_diagram->containDiagramMode(row.mode));
        m_control->press(RJPoint(300, 200));
        m_control->release(RJPoint(300, 200));
        EXPECT_TRUE(m_diagram->getRawChildren().empty());
        EXPECT_TRUE(steps().empty());
        // The one exit belongs to the left press: the right press before it was shown to keep the
        // mode. A mode that gets no answer must still end, or the next press would ask again.
        EXPECT_EQ(takeModeMessages(), (Messages{{kExit, static_cast<unsigned long>(row.mode)}}));
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
    }
}

TEST_F(DiagramMouseTest, InTheERViewTheHostMakesTheForeignKeyAndTheLineGoes)
{
    addTwoTables();
    m_control->activateUseCase(YXUseCaseERView);
    const RJRect t2 = m_t2->getGlobalRect(false);
    // Reversed: from T1's key to T2 without a field; the referenced field is the start's.
    drawRelation(rowCentre(m_t1, 0), RJPoint(t2.x + t2.width / 2, t2.y + 8));
    ASSERT_EQ(delegate()->m_erForeignKeys.size(), 1u);
    // The entry holds the referencing table's model, its field, then the name of the referenced
    // table and of its field. The second is empty because the drop at T2's title hit no row; "T1"
    // and "id" come from the start of the drag.
    EXPECT_EQ(delegate()->m_erForeignKeys.front(),
              std::make_tuple(static_cast<void*>(m_model2), std::string(), std::string("T1"), std::string("id")));
    EXPECT_TRUE(relations().empty());
    // In this view the key goes to the delegate and not to the data provider, so no relation is
    // asked for there, no line stays on the canvas and there is no step to undo.
    EXPECT_EQ(m_host.m_dataProvider.callCount("createModelRelation"), 0);
    EXPECT_TRUE(steps().empty());
    EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
}

TEST_F(DiagramMouseTest, ALineUndoneWhileItsStartIsAttachedLeavesNothingDangling)
{
    YXDiagramObject* from = box("from", RJRect(100, 100, 80, 60));
    ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeArrow));
    m_control->dragAlong(RJPoint(178, 130), {RJPoint(250, 140), RJPoint(320, 200)});
    ASSERT_TRUE(delegate()->undo());
    // The box moves and is removed while the undone line waits in the garbage bin; freeing everything at
    // the end of the test must not reach a freed object.
    m_control->dragAlong(centre(from), {offsetBy(centre(from), 30, 30)});
    // The box alone is selected and removed while the undone line, which had its start attached to
    // it, is still kept for a redo.
    m_diagram->selectDiagramObject(from, true, true, true);
    m_diagram->removeSelectedObjectsFromDiagramOnly();
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
}

// An ellipse places an attached end on its outline by rounding; placing the placed point again can land
// one unit off. Redo attaches the drawn end where the drawing left it.
TEST_F(DiagramMouseTest, AnArrowDrawnFromAnEllipseRedoesWithItsStartWhereItWasDrawn)
{
    const RJRect ellipseRect(414, 44, 121, 85);
    std::vector<RJPoint> presses = {RJPoint(502, 61)};
    // Around the outline, just inside it, where the start is placed on the outline.
    for (int i = 0; i < 24; ++i)
    {
        const double angle = i * 3.14159265358979 / 12;
        // The ellipse's centre is near (474, 86) and it reaches about 60 units sideways and 42 up
        // and down, so radii of 52 and 36 stay just inside. The 24 steps of a twelfth of pi go
        // once round; the first, at angle 0, gives (526, 86).
        presses.emplace_back(ellipseRect.x + 60 + int(52 * std::cos(angle)), ellipseRect.y + 42 + int(36 * std::sin(angle)));
    }
    for (const RJPoint press : presses)
    {
        SCOPED_TRACE(::testing::Message() << "press at " << press.x << "," << press.y);
        // Each press gets its own host, diagram and control instead of the fixture's, so no arrow
        // or step of another press can affect the result. The control is declared last and so is
        // destroyed before the host whose workspace it was given.
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXTestControl control(host.m_workspace.get(), diagram);
        YXDiagramObject* ellipse = yxTestAdopt(diagram, new YXDiagramShapeEllipse(), "ellipse", ellipseRect);
        ASSERT_TRUE(diagram->switchMode(YXNewObjectTypeArrow));
        // The drag leads away from the centre at (474, 86) on both axes, so the end is off the
        // ellipse for each press. For (502, 61) it ends at (675, 18).
        control.dragAlong(press, {offsetBy(press, press.x < 474 ? -173 : 173, press.y < 86 ? -43 : 43)});
        ASSERT_EQ(diagram->getRawChildren().size(), 2u);
        auto* arrow = dynamic_cast<YXDiagramLine*>(diagram->getRawChildren().back());
        ASSERT_NE(arrow, nullptr);
        ASSERT_EQ(arrow->obtainConnectedObject(0), ellipse);
        // The whole saved text is compared, not just the connection: a start placed one unit off
        // by the redo would still be attached, and only its coordinates would show it.
        const std::string drawn = arrow->obtainJsonString();
        ASSERT_TRUE(host.delegateOf(diagram)->undo());
        ASSERT_TRUE(host.delegateOf(diagram)->redo());
        EXPECT_EQ(arrow->obtainJsonString(), drawn);
        EXPECT_EQ(arrow->obtainConnectedObject(0), ellipse);
    }
}

TEST_F(DiagramMouseTest, RegressionASelfReferenceDrawnOutAndBackOntoItsTableMakesOneKey)
{
    YXTestDataProvider& provider = m_host.m_dataProvider;
    m_model1 = provider.addTable("s", "T1");
    provider.addField(m_model1, "id", "int", true);
    provider.addField(m_model1, "parent_id", "int");
    m_t1 = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model1, RJRect(40, 40, 200, 160));
    m_diagram->flushDirtyRect();
    takeModeMessages();

    // Both ends 10 units inside the right edge: the start moves to the opposite edge.
    const RJPoint from(230, rowCentre(m_t1, 1).y);
    // The table covers x 40 to 240, so x 230 is 10 units inside. The drag starts at row 1,
    // "parent_id", leaves the table to x 330, goes to the height of row 0 and comes back onto
    // "id".
    const RJPoint to(230, rowCentre(m_t1, 0).y);
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeRelation));
    moveTo(from);
    m_control->dragAlong(from, {offsetBy(from, 5, 0), RJPoint(330, from.y), RJPoint(330, to.y), to, to});

    ASSERT_EQ(provider.m_foreignKeys.size(), 1u);
    const YXTestForeignKey* key = provider.m_foreignKeys.front().get();
    // Both ends are on rows, so "parent_id" references "id" within one table and no field is made,
    // although start and end belong to the same box.
    EXPECT_EQ(provider.callCount("createModelField"), 0);
    EXPECT_EQ(key->referencingTable, m_model1);
    EXPECT_EQ(key->referencedTable, m_model1);
    EXPECT_EQ(key->referencingFields, std::vector<std::string>{"parent_id"});
    EXPECT_EQ(key->referencedFields, std::vector<std::string>{"id"});
    ASSERT_EQ(relations().size(), 1u);
    EXPECT_EQ(relations().front()->m_referencingModelObject, m_t1);
    EXPECT_EQ(relations().front()->m_referencedModelObject, m_t1);
    EXPECT_EQ(steps(), std::vector<std::string>{"Add Diagram Object"});
    EXPECT_EQ(takeModeMessages(), (Messages{{kEnter, 35}, {kExit, 35}}));
}

TEST_F(DiagramMouseTest, RegressionAHostEditDuringADrawingAbandonsTheDrawingFirst)
{
    // A rectangle pressed and dragged, not released, while the host edits: no step may name it, since
    // the drawing is freed without one.
    YXTestDataProvider& provider = m_host.m_dataProvider;
    YXTestModelObject* table = provider.addTable("s", "placed");
    struct Row
    {
        const char* label;
        std::function<void()> edit;
    };
    const Row rows[] = {
        {"removal of the selection", [this] { yx_diagramRemoveSelectedObjects(m_diagram, false); }},
        {"placing model objects",
         [this, table]
         {
             std::function<void()> undo;
             std::function<void()> redo;
             std::unordered_set<void*> subjects;
             m_diagram->addNewModelObjects({table}, RJPoint(400, 300), false, true, undo, redo, subjects);
             // Recorded only when both actions were filled in; a step lacking one of them could
             // not be undone and redone.
             if (undo && redo)
                 m_diagram->handOnUndoAction(undo, redo, "Add model objects", subjects);
         }},
        {"host undo", [this] { delegate()->undo(); }},
        // The reorder put the drawing back in the list outside the framework tree; abandoned later, it
        // stayed listed and was deleted twice with the diagram.
        {"reordering a selection that holds the drawing",
         [this]
         {
             bool selected = true;
             yx_diagramObjectSetSelected(m_diagram, m_diagram->getCreatingObject(), &selected, true);
             // To the end of the top-level list, as a host asks first.
             EXPECT_TRUE(yx_diagramSelectedObjectsObtainIsReorderable(m_diagram, nullptr, -1));
             yx_diagramUpdateSelectedObjectsZOrder(m_diagram, nullptr, -1);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramObject* kept = yxTestAddObject(m_diagram, "kept", RJRect(600, 400, 40, 40));
        m_diagram->selectDiagramObject(kept, true, true, false);
        // Taken after the kept box was added and selected but before the drawing starts, so the
        // text to return to holds no part of the drawing.
        const std::string before = m_diagram->obtainJsonString();
        const size_t stepsBefore = steps().size();
        ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeRectangle));
        m_control->press(RJPoint(100, 100));
        m_control->drag(RJPoint(200, 160));
        ASSERT_NE(m_diagram->getCreatingObject(), nullptr);

        row.edit();
        EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);
        // The user's hand is still on the button when the host edits, so the release and even a
        // double click follow. They find no drawing and must neither finish the old one nor start
        // another.
        m_control->release(RJPoint(220, 180));
        m_control->sendMouseEvent(RJEventTypeDoubleClick, m_control->at(RJPoint(220, 180)));
        EXPECT_EQ(m_diagram->getCreatingObject(), nullptr);
        // Every step the edit made undoes and redoes on objects still alive.
        const size_t made = steps().size() - stepsBefore;
        for (size_t i = 0; i < made; ++i)
            ASSERT_TRUE(delegate()->undo());
        // Without a new step there is nothing here to take back, and a host undo may have taken
        // back a step of an earlier row, so the text is compared only for edits that made steps.
        if (made > 0)
        {
            EXPECT_EQ(m_diagram->obtainJsonString(), before);
        }
        for (size_t i = 0; i < made; ++i)
            ASSERT_TRUE(delegate()->redo());
        EXPECT_TRUE(m_diagram->isDefaultDiagramMode());
    }
}

// A curved connector whose end passes over one table onto another routes anew as its end changes hands,
// with fewer vertices: the end belongs to the table it was let go on, and redo attaches it there again.
TEST_F(DiagramMouseTest, ACurvedConnectorDrawnOverOneTableOntoAnotherRedoesAttachedToTheSecond)
{
    YXTestDataProvider& provider = m_host.m_dataProvider;
    YXTestModelObject* orders = provider.addTable("s", "orders");
    provider.addField(orders, "id", "int", true);
    YXTestModelObject* item = provider.addTable("s", "item");
    provider.addField(item, "id", "int", true);
    provider.addField(item, "order_id", "int");
    provider.addForeignKey("fk", item, orders, {"order_id"}, {"id"});
    m_host.m_workspace->setObjectUUID("workspace");
    m_diagram->setObjectUUID("diagram");
    auto document = [this]
    {
        std::string text;
        std::string error;
        // A fatal assertion cannot be used in a function that returns a value, so a failed save is
        // reported with its error text and the lambda goes on to return what it has.
        EXPECT_TRUE(yxSaveWorkspaceDocument(m_host.m_workspace.get(), {m_diagram}, text, &error)) << error;
        return text;
    };
    const std::string start = document();

    provider.queueNewModelObject(orders);
    provider.queueNewModelObject(item);
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
    m_control->press(RJPoint(398, 183));
    m_control->release(RJPoint(398, 183));
    ASSERT_TRUE(m_diagram->switchMode(YXDiagramModeLayer));
    m_control->dragAlong(RJPoint(213, 281), {RJPoint(412, 469)});
    YXDiagramObject* first = nullptr;
    YXDiagramObject* second = nullptr;
    for (YXDiagramObject* object : m_diagram->getRawChildren())
    {
        if (object->getName() == "item")
            first = object;
        if (object->getName() == "orders")
            second = object;
    }
    // Only the diagram's own children are searched, so this also requires that the layer drawn
    // just before, from (213, 281) to (412, 469), took neither table in.
    ASSERT_TRUE(first && second);
    // From the layer's centre over the first table's bottom onto the second table.
    const RJRect over = first->getGlobalRect(false);
    const RJPoint onto = centre(second);
    ASSERT_TRUE(m_diagram->switchMode(YXNewObjectTypeCurvedConnector));
    m_control->dragAlong(RJPoint(311, 375), {RJPoint(over.x + over.width / 2, rjMaxY(over)), onto});
    auto* connector = dynamic_cast<YXDiagramLine*>(m_diagram->getRawChildren().back());
    ASSERT_NE(connector, nullptr);
    // Index 0 is the start of a line and the last index its end. The count of vertices can change
    // as the connector routes anew, so the index is asked for each time and not kept.
    EXPECT_EQ(connector->obtainConnectedObject(connector->obtainConnectorLastIndex()), second);
    EXPECT_EQ(steps(), (std::vector<std::string>{"Add model objects", "Add Diagram Object", "Add Diagram Object"}));
    const std::string drawn = document();

    // Undo returns false when no step is left, so the loop takes back the connector, the layer and
    // the tables, and the saved document must be the one from before them. The loop below repeats
    // all three in the same way.
    while (delegate()->undo())
    {
    }
    EXPECT_EQ(document(), start);
    while (delegate()->redo())
    {
    }
    EXPECT_EQ(document(), drawn);
    EXPECT_EQ(connector->obtainConnectedObject(connector->obtainConnectorLastIndex()), second);
}

// A click on a box in a connector mode gives the connector its default shape, whose end lies off the box:
// the end keeps no connection to the box, else the next step that sets the box's rectangle (the layout
// of placed model tables records and restores every object) pulls the end back and undo differs.
TEST_F(DiagramMouseTest, AConnectorClickedOnABoxKeepsNoConnectionAtTheEndItsDefaultShapeMovedOff)
{
    YXDiagramObject* box = yxTestAddObject(m_diagram, "box", RJRect(500, 60, 80, 60));
    YXTestModelObject* orders = m_host.m_dataProvider.addTable("s", "orders");
    m_host.m_dataProvider.addField(orders, "id", "int", true);
    auto json = [this]
    {
        // The layout is brought up to date before the text is taken, so the comparisons are
        // between settled states and not between a pending layout and a finished one.
        m_diagram->verifyLayout();
        return m_diagram->obtainJsonString();
    };
    const struct
    {
        const char* label;
        int mode;
    } rows[] = {{"curved", YXNewObjectTypeCurvedConnector}, {"elbow", YXNewObjectTypeElbowConnector}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Takes back what the row before left, its connector and its placed table, so both kinds
        // start with the box alone.
        while (delegate()->undo())
        {
        }
        ASSERT_TRUE(m_diagram->switchMode(row.mode));
        // Press, drag and release all fall on the box's centre, (540, 90), so this is a click: the
        // start attaches to the box, and the end is where the default shape puts it.
        m_control->dragAlong(centre(box), {centre(box)});
        auto* connector = dynamic_cast<YXDiagramLine*>(m_diagram->getRawChildren().back());
        ASSERT_NE(connector, nullptr);
        EXPECT_EQ(connector->obtainConnectedObject(0), box);
        EXPECT_EQ(connector->obtainConnectedObject(connector->obtainConnectorLastIndex()), nullptr);
        const std::string drawn = json();

        // Queued for each row, because the mode places what is pending and would otherwise end
        // with no box, as it does for an empty queue.
        m_host.m_dataProvider.queueNewModelObject(orders);
        ASSERT_TRUE(m_diagram->switchMode(YXDiagramModePlaceModelObjects));
        m_control->press(RJPoint(635, 132));
        m_control->release(RJPoint(635, 132));
        const std::string placed = json();
        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(json(), drawn);
        // From the state with the connector drawn, this goes one step further back and then
        // forward through both steps, so each redo is compared with the text recorded when its
        // step was first made.
        ASSERT_TRUE(delegate()->undo());
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(json(), drawn);
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(json(), placed);
    }
}

/*
 * Switches a diagram's modes on and off and checks which modes stay active, which enter and exit
 * messages the host gets and which cursor the control ends up with. The table-driven mode tests
 * reuse the fixture's one diagram, so they clear or replace the modes left by the row before.
 * Messages caused by the preparation are taken away before the step under test. The last test
 * works on a host of its own and checks which object each creation code makes and where the range
 * of creation modes ends.
 */
#include "yx_diagram_gesture_fixture.h"

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/shapes/yx_diagram_shape_user.h>

#include <memory>
#include <utility>

namespace
{
using Messages = YXTestModeMessages;
using DiagramModesTest = DiagramGestureTest;

constexpr YXMessage kEnter = YXMessage::EnterDiagramMode;
constexpr YXMessage kExit = YXMessage::ExitDiagramMode;
} // namespace

TEST_F(DiagramModesTest, SwitchModeSequencesAndTheirMessages)
{
    struct Row
    {
        const char* label;
        // Prepares the starting state without going through switchMode, whose rules are what the
        // row tests.
        std::function<void(YXDiagram*)> setup;
        int mode;
        bool result;
        Messages messages;
        // The expected modes are in ascending order: 40 stands before 70 even where 70 was active
        // first.
        std::vector<int> active;
    };
    const auto none = [](YXDiagram*) {};
    // The returned closure keeps its own copy of the list, since it runs only after this call has
    // ended. It activates each mode directly, so two creation modes can be active side by side.
    const auto on = [](std::vector<int> modes)
    {
        return [modes](YXDiagram* diagram)
        {
            for (int mode : modes)
                diagram->activateDiagramMode(mode);
        };
    };
    // Where a mode ends, its exit message comes before the enter message. With 36 and 70 active, a
    // switch to 40 ends only 36, so 40 and 70 remain. Refused switches leave both the modes and
    // the messages untouched.
    const Row rows[] = {
        {"a creation mode starts", none, 36, true, {{kEnter, 36}}, {36}},
        {"the next creation mode ends the first", on({36}), 64, true, {{kExit, 36}, {kEnter, 64}}, {64}},
        {"an active mode again sends nothing", on({64}), 64, true, {}, {64}},
        {"the hand while panning is refused", on({33}), 32, false, {}, {33}},
        {"a label while panning is refused", on({33}), 36, false, {}, {33}},
        {"a shape while panning is refused", on({33}), 70, false, {}, {33}},
        {"the pan itself is already active", on({33}), 33, true, {}, {33}},
        {"the hand ends a creation mode", on({36}), 32, true, {{kExit, 36}, {kEnter, 32}}, {32}},
        {"a creation mode stays beside the hand", on({32}), 36, true, {{kEnter, 36}}, {32, 36}},
        {"only the first active creation mode ends",
         on({36, 70}),
         40,
         true,
         {{kExit, 36}, {kEnter, 40}},
         {40, 70}},
        {"a disabled view is refused",
         [](YXDiagram* d) { d->setNewModelViewEnabled(false); },
         41,
         false,
         {},
         {}},
        {"a table still works",
         [](YXDiagram* d) { d->setNewModelViewEnabled(false); },
         40,
         true,
         {{kEnter, 40}},
         {40}},
        {"a number outside the modes ends a creation mode too",
         on({37}),
         55,
         true,
         {{kExit, 37}, {kEnter, 55}},
         {55}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        for (int mode : m_diagram->getDiagramModes())
            m_diagram->deactivateDiagramMode(mode);
        // Some rows disable mode 41, so all four model modes are enabled again before the row's
        // own setup runs.
        for (int mode : {40, 41, 42, 43})
            m_diagram->setNewModelObjectEnabled(mode, true);
        row.setup(m_diagram);
        // Drops what the setup sent, so that the comparison sees only the messages of switchMode.
        takeModeMessages();
        EXPECT_EQ(m_diagram->switchMode(row.mode), row.result);
        EXPECT_EQ(takeModeMessages(), row.messages);
        EXPECT_EQ(m_diagram->getDiagramModes(), row.active);
    }
}

TEST_F(DiagramModesTest, DisablingAnActiveModeEndsItWithoutAMessage)
{
    struct Form
    {
        int mode;
        std::function<void(YXDiagram*, bool)> set;
    };
    const Form forms[] = {
        {40, [](YXDiagram* d, bool enabled) { d->setNewModelTableEnabled(enabled); }},
        {41, [](YXDiagram* d, bool enabled) { d->setNewModelViewEnabled(enabled); }},
        {42, [](YXDiagram* d, bool enabled) { d->setNewModelProcedureEnabled(enabled); }},
        {43, [](YXDiagram* d, bool enabled) { d->setNewModelFunctionEnabled(enabled); }},
    };
    for (const Form& form : forms)
    {
        SCOPED_TRACE(form.mode);
        ASSERT_TRUE(m_diagram->switchMode(form.mode));
        // The previous form leaves its mode active, so this switch can send an exit as well as an
        // enter. Both are dropped here, and the check below is about disabling alone.
        takeModeMessages();
        form.set(m_diagram, false);
        EXPECT_FALSE(m_diagram->containDiagramMode(form.mode));
        EXPECT_TRUE(takeModeMessages().empty());
        // While disabled, the mode cannot be started again. Enabling it lifts the refusal.
        EXPECT_FALSE(m_diagram->switchMode(form.mode));
        form.set(m_diagram, true);
        EXPECT_TRUE(m_diagram->switchMode(form.mode));
    }
}

TEST_F(DiagramModesTest, TheCursorOfTheActiveModes)
{
    struct Row
    {
        std::vector<int> modes;
        int cursor;
    };
    // The hand's cursor 32 wins over the label's 44 when both modes are active. Mode 34 with
    // nothing pending gives 0, even beside mode 36.
    const Row rows[] = {
        {{}, 0},    {{32}, 32}, {{33}, 32}, {{35}, 46}, {{36}, 44},     {{37}, 43}, {{38}, 45},
        {{39}, 42}, {{40}, 38}, {{44}, 38}, {{52}, 38}, {{41}, 39},     {{42}, 41}, {{43}, 40},
        {{64}, 64}, {{68}, 68}, {{70}, 70}, {{81}, 81}, {{32, 36}, 32}, {{34}, 0},  {{34, 36}, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.modes.empty() ? 0 : row.modes.front());
        for (int mode : m_diagram->getDiagramModes())
            m_diagram->deactivateDiagramMode(mode);
        for (int mode : row.modes)
            m_diagram->activateDiagramMode(mode);
        // No row expects -1, so a refresh that leaves the cursor alone fails the check, also in
        // the rows that expect 0.
        m_control->setCursor(-1);
        m_diagram->refreshCursorByCurrentMode(m_control.get());
        EXPECT_EQ(m_control->getCursor(), row.cursor);
    }
    // A mode the table does not list leaves the cursor as it was; null means every control.
    for (int mode : m_diagram->getDiagramModes())
        m_diagram->deactivateDiagramMode(mode);
    m_diagram->activateDiagramMode(55);
    m_control->setCursor(7);
    m_diagram->refreshCursorByCurrentMode(nullptr);
    EXPECT_EQ(m_control->getCursor(), 7);
    // Here 33 is a cursor number and is set as it is. As a mode, 33 would have given cursor 32.
    m_diagram->changeCursor(33, nullptr);
    EXPECT_EQ(m_control->getCursor(), 33);
}

TEST_F(DiagramModesTest, ThePlacingModeShowsTheModelCursorWhileTheHostHasAnUnshownObject)
{
    m_diagram->activateDiagramMode(34);
    m_host.m_dataProvider.queueNewModelObject(m_host.m_dataProvider.addTable("s", "pending"));
    // The enabled state is brought up to date after the object is queued and before the cursor is
    // refreshed. With nothing pending the same mode gives cursor 0, as in the table above.
    m_diagram->updateAddModelObjectEnabled();
    ASSERT_TRUE(m_diagram->isAddModelObjectEnabled());
    m_diagram->refreshCursorByCurrentMode(m_control.get());
    EXPECT_EQ(m_control->getCursor(), 38);
}

TEST(DiagramNewObjects, EachCodeMakesItsObject)
{
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    // Several codes share a type: 74, 80 and 81 all make a User, and 67 and 68 both make a
    // Connector, which the loop tells apart by connector type.
    const std::pair<int, YXDiagramObjectType> rows[] = {
        {64, YXDiagramObjectType::Line},      {65, YXDiagramObjectType::Arrow},
        {66, YXDiagramObjectType::Curve},     {67, YXDiagramObjectType::Connector},
        {68, YXDiagramObjectType::Connector}, {69, YXDiagramObjectType::Relation},
        {70, YXDiagramObjectType::Rectangle}, {71, YXDiagramObjectType::Ellipse},
        {72, YXDiagramObjectType::Database},  {73, YXDiagramObjectType::Cloud},
        {74, YXDiagramObjectType::User},      {75, YXDiagramObjectType::Trigger},
        {76, YXDiagramObjectType::Server},    {77, YXDiagramObjectType::Desktop},
        {78, YXDiagramObjectType::Laptop},    {79, YXDiagramObjectType::Mobile},
        {80, YXDiagramObjectType::User},      {81, YXDiagramObjectType::User},
    };
    for (const auto& [code, type] : rows)
    {
        SCOPED_TRACE(code);
        // The new object has no parent, so the caller owns it and the unique_ptr deletes it at the
        // end of each round.
        std::unique_ptr<YXDiagramObject> object(diagram->fetchObjectByNewObjectType(code));
        ASSERT_TRUE(object);
        EXPECT_EQ(object->getObjectType(), type);
        EXPECT_EQ(object->getParent(), nullptr);
        if (code == 67 || code == 68)
        {
            auto* connector = dynamic_cast<YXDiagramConnector*>(object.get());
            ASSERT_TRUE(connector);
            EXPECT_EQ(connector->m_connectorType,
                      code == 67 ? YXConnectorType::Elbow : YXConnectorType::Curved);
        }
        if (code == 69)
        {
            auto* relation = dynamic_cast<YXDiagramRelation*>(object.get());
            ASSERT_TRUE(relation);
            // A new relation has its points but neither end is attached to an object yet.
            EXPECT_EQ(relation->obtainConnectedObject(0), nullptr);
            EXPECT_EQ(relation->obtainConnectedObject(relation->obtainConnectorLastIndex()), nullptr);
        }
    }
    // The values sit on the edges of the ranges: 52 is in and 53 is out. Code 69 makes an object
    // above but is not a creation mode, although 68 and 70 on either side of it are.
    EXPECT_TRUE(yxIsCreationMode(34) && yxIsCreationMode(52) && yxIsCreationMode(68) && yxIsCreationMode(70));
    EXPECT_FALSE(yxIsCreationMode(32) || yxIsCreationMode(33) || yxIsCreationMode(69) ||
                 yxIsCreationMode(82) || yxIsCreationMode(53));
}

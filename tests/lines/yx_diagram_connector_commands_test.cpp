/*
 * Checks two diagram-wide edits on lines, switching the selected line to or from a connector and
 * rerouting connectors, as single undoable steps. Each test places boxes and a line, makes the
 * edit through the diagram, then walks undo and redo through the diagram's delegate, which holds
 * the recorded steps. What is compared is the line's own state, its links to the boxes and, in one
 * test, the whole diagram as JSON text. The rerouting test also calls the C interface that reports
 * a connector's form.
 */
#include "yx_lines_test_support.h"

#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/yx_c_interface.h>

using Points = std::vector<RJPoint>;

TEST_F(LinesTest, SetAsConnectorIsOneStepThatUndoesTheConnections)
{
    YXDiagramObject* a = addBox("a", RJRect(0, 0, 100, 100));
    addBox("b", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{100, 50}, {300, 50}});
    line->m_asConnector = false;
    // With the flag off, refreshConnector attaches nothing, although both ends lie exactly on box
    // borders: x = 100 is the right side of a and x = 300 the left side of b.
    line->refreshConnector();
    m_diagram->selectDiagramObject(line, true, true, true);
    m_diagram->setSelectedObjectAsConnector(true);
    EXPECT_TRUE(line->m_asConnector);
    EXPECT_EQ(line->getConnectedCount(), 2);
    ASSERT_FALSE(delegate()->stepNames().empty());
    EXPECT_EQ(delegate()->stepNames().back(), "Set As Connector");
    ASSERT_TRUE(delegate()->undo());
    EXPECT_FALSE(line->m_asConnector);
    EXPECT_EQ(line->getConnectedCount(), 0);
    // The link is held on both sides, so undo has to clear the box's entry for the line as well as
    // the line's own count.
    EXPECT_FALSE(a->getConnectorPoints().count(line));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_TRUE(line->m_asConnector);
    EXPECT_EQ(line->getConnectedCount(), 2);

    // Switching off with the box selected lets go of the ends the box holds as well.
    m_diagram->selectDiagramObject(a, true, true, true);
    m_diagram->setSelectedObjectAsConnector(false);
    EXPECT_EQ(line->obtainConnectedObject(0), nullptr);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(line->obtainConnectedObject(0), a);
}

// Each case: whether the line starts as a connector (its ends reach into both boxes), the value set, and
// whether that is a step. Undo gives the diagram back exactly, redo the edited one.
TEST_F(LinesTest, SetAsConnectorUndoesToWhatEachLineWas)
{
    const struct
    {
        bool before;
        bool set;
        bool step;
    } cases[] = {{true, true, false}, {false, false, false}, {false, true, true}, {true, false, true}};
    for (const auto& c : cases)
    {
        YXTestHost host;
        host.m_workspace->setIsSnapToGrid(false);
        YXDiagram* diagram = host.createDiagram();
        yxTestAddObject(diagram, "a", RJRect(0, 0, 100, 100));
        yxTestAddObject(diagram, "b", RJRect(300, 0, 100, 100));
        auto* line = new YXDiagramLine();
        diagram->setupDiagramObject(line, false);
        diagram->addDiagramObject(line, false, true);
        line->setRect(RJRect(0, 0, 1, 1));
        // The first end lies 10 units inside box a, whose right side is at x = 100, and the last
        // one on the left side of b.
        line->assignVertices(line->obtainLocalVertices({{90, 50}, {300, 50}}), false);
        line->m_asConnector = c.before;
        line->refreshConnector();
        ASSERT_EQ(line->getConnectedCount(), c.before ? 2 : 0);
        diagram->selectDiagramObject(line, true, true, true);
        const std::string start = diagram->obtainJsonString();
        YXTestDiagramDelegate* steps = host.delegateOf(diagram);
        // Counted after the selection call, so that only what setSelectedObjectAsConnector adds is
        // measured.
        const size_t count = steps->m_steps.size();

        diagram->setSelectedObjectAsConnector(c.set);
        const std::string edited = diagram->obtainJsonString();
        EXPECT_EQ(line->m_asConnector, c.set);
        EXPECT_EQ(line->getConnectedCount(), c.set ? 2 : 0);
        ASSERT_EQ(steps->m_steps.size(), count + (c.step ? 1 : 0)) << c.before << " set " << c.set;
        // Without a new step an undo would reach whatever was recorded earlier, so these rows end
        // here.
        if (!c.step)
        {
            EXPECT_EQ(edited, start) << "setting the value a line has changes nothing";
            continue;
        }
        ASSERT_TRUE(steps->undo());
        EXPECT_EQ(diagram->obtainJsonString(), start) << c.before << " set " << c.set;
        EXPECT_EQ(line->getConnectedCount(), c.before ? 2 : 0);
        ASSERT_TRUE(steps->redo());
        EXPECT_EQ(diagram->obtainJsonString(), edited) << c.before << " set " << c.set;
    }
}

TEST_F(LinesTest, RerouteConnectorsIsOneStepAndNothingWithoutALine)
{
    addBox("a", RJRect(0, 0, 100, 100));
    addBox("b", RJRect(300, 200, 100, 100));
    auto* connector = new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
    m_diagram->setupDiagramObject(connector, false);
    m_diagram->addDiagramObject(connector, false, true);
    connector->setRect(RJRect(0, 0, 1, 1));
    // Starting from FixControl gives the reroute a mode to change: it goes to AutoArrange, and
    // undo has to bring back both the mode and the bent vertices.
    connector->m_vertexMode = YXConnectorVertexMode::FixControl;
    connector->assignVertices(connector->obtainLocalVertices({{100, 50}, {150, 250}, {300, 250}}), false);
    connector->refreshConnector();
    ASSERT_EQ(connector->getConnectedCount(), 2);
    const Points fixed = globalVertices(connector);
    const size_t steps = delegate()->stepNames().size();
    // The first child is box a, so the list holds an object but no line to reroute.
    m_diagram->rerouteConnectors({m_diagram->getRawChildren()[0]});
    EXPECT_EQ(delegate()->stepNames().size(), steps) << "no line, no step";

    m_diagram->rerouteConnectors({connector});
    ASSERT_EQ(delegate()->stepNames().size(), steps + 1);
    EXPECT_EQ(delegate()->stepNames().back(), "Reroute Connectors");
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::AutoArrange);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(connector->m_vertexMode, YXConnectorVertexMode::FixControl);
    EXPECT_EQ(globalVertices(connector), fixed);

    // The C interface answers the form, and -1 for what is no connector.
    EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(connector), 0);
    // This one lives on the stack and never joins the diagram; its form is answered from the
    // object alone, 0 for elbow and 1 for curved.
    YXDiagramConnector curved(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode);
    EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(&curved), 1);
    EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(m_diagram->getRawChildren()[0]), -1);
    EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(nullptr), -1);
}

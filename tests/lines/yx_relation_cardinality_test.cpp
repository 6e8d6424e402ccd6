/*
 * Checks the marks a relation draws at its ends for each cardinality, first as stored draw
 * commands and then as painted operations. Small builders write the expected commands as offsets
 * from the end point. The first test runs six notations against cardinalities 0 to 5 on a relation
 * between two tables, while the second sets vertices by hand to reach short, bent and oblique
 * runs. The notation is read from the diagram's shared settings, so it is set before marks are
 * laid out, and hand-set vertices go through prepareVerticesForPaint before marks are asked for.
 */
#include "yx_relation_test_support.h"

#include <libyx/yx_diagram_setting.h>
#include <rj/rj_painter.h>
#include <rj/rj_painter_transform.h>

#include <algorithm>
#include <string>

namespace
{
using Notation = YXDiagramNotation;
using Cmd = YXCardinalityDrawCommand;

// Type 1 is a line; its values are the two end points as offsets from the anchor.
Cmd seg(double x1, double y1, double x2, double y2)
{
    return Cmd{1, {x1, y1, x2, y2}};
}
// Type 0 is an arc; 0 to 360 makes it a full circle, and the fixed y of 0 centres it on the line.
Cmd dot(double x, double r)
{
    return Cmd{0, {x, 0, r, 0, 360}};
}
// Type 2 is a text box; its height is the same 20 for every label.
Cmd text(double x, double y, double w)
{
    return Cmd{2, {x, y, w, 20}};
}

bool sameCommands(const std::vector<Cmd>& a, const std::vector<Cmd>& b)
{
    // The size check comes first so that the index stays within b. Order counts, and values are
    // compared exactly, without tolerance.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].type != b[i].type || a[i].values != b[i].values)
            return false;
    }
    return true;
}

// The painter operation of a command and its arguments at the anchor.
std::pair<std::string, std::vector<double>> expectedRecord(const Cmd& c, RJDoublePoint a)
{
    // Positions are shifted by the anchor, while radii, angles, widths and heights are not. With
    // an anchor of (100, 50), seg(-6, -5, -6, 5) becomes addLine with 94, 45, 94, 55.
    switch (c.type)
    {
    case 0:
        return {"addArc", {a.x + c.values[0], a.y + c.values[1], c.values[2], c.values[3], c.values[4]}};
    case 1:
        return {"addLine", {a.x + c.values[0], a.y + c.values[1], a.x + c.values[2], a.y + c.values[3]}};
    case 3:
        // A type 3 command is a path of several points, of which only the starting point is looked
        // up among the painted records; the full list is covered by sameCommands.
        return {"moveTo", {a.x + c.values[0], a.y + c.values[1]}};
    default:
        return {"drawText", {a.x + c.values[0], a.y + c.values[1], c.values[2], c.values[3]}};
    }
}
} // namespace

// The referenced end (the last vertex) sits on the right box's left side with the line arriving from the
// left (direction 1), so that end's commands read (-a, c).
TEST_F(RelationTest, MarksOfEveryNotationAndCardinalityThroughTheRecorder)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    // Two vertices mean one straight run, which the expected offsets rely on: x 0 is the box side
    // and negative x goes back along the line.
    ASSERT_EQ(relation->m_vertices.size(), 2u);
    const std::vector<Cmd> foot{seg(0, -5, -12, 0), seg(-12, 0, 0, 5)};
    auto plus = [](std::vector<Cmd> a, Cmd b)
    {
        a.push_back(b);
        return a;
    };
    // The index is the cardinality. In the last entry the circle of radius 4 around -16 reaches
    // -12, so it just touches the tip of the foot.
    const std::vector<Cmd> bars[] = {{},
                                     {seg(-6, -5, -6, 5), seg(-12, -5, -12, 5)},
                                     foot,
                                     plus(foot, seg(-12, -5, -12, 5)),
                                     {dot(-12, 4), seg(-6, -5, -6, 5)},
                                     plus(foot, dot(-16, 4))};
    // Cardinalities 0 and 1 have no mark here. The path of cardinality 4 returns to its start and
    // forms a diamond 16 long and 10 high.
    const std::vector<Cmd> idef1x[] = {{},
                                       {},
                                       {dot(-4, 4)},
                                       {text(-15, -20, 20), dot(-4, 4)},
                                       {Cmd{3, {0, 0, -8, 5, -16, 0, -8, -5, 0, 0}}},
                                       {dot(-4, 4)}};
    const char* umlLabels[] = {"", "1", "*", "1..*", "0..1", "0..*"};
    // Cardinality 0 still yields one command, a text box of zero width. One-character labels get a
    // width of 20 and longer ones 25; y -20 with height 20 rests the box on the line.
    const std::vector<Cmd> uml[] = {{Cmd{2, {0, 0, 0, 20}}}, {text(-15, -20, 20)}, {text(-15, -20, 20)},
                                    {text(-25, -20, 25)},    {text(-25, -20, 25)}, {text(-25, -20, 25)}};
    struct Row
    {
        Notation notation;
        const char* label;
    };
    // The order of the rows matters: Simple keeps the fill flag of the previous layout, as the
    // next test shows, so placed straight after IDEF1X it would fail the check of info.filled.
    for (const Row& row : {Row{Notation::Default, "Default"}, Row{Notation::Simple, "Simple"},
                           Row{Notation::IDEF1X, "IDEF1X"}, Row{Notation::UML, "UML"},
                           Row{Notation::CrowsFoot, "CrowsFoot"}, Row{Notation::Classic, "Classic"}})
    {
        m_diagram->obtainDiagramSetting()->m_notation = row.notation;
        for (int cardinality = 0; cardinality <= 5; ++cardinality)
        {
            SCOPED_TRACE(std::string(row.label) + " " + std::to_string(cardinality));
            m_fk->referencedCardinality = cardinality;
            // The cardinality is changed directly in the model, so the relation has to be told
            // before layout can produce the new commands.
            relation->modelRelationCardinalityChanged(&m_provider);
            relation->layout();
            const std::vector<RJPaintRecord> records = yxTestPaintRecords(relation);
            const YXCardinalityDrawInfo& info = relation->m_cardinalityDrawInfos[1];
            std::vector<Cmd> expected;
            switch (row.notation)
            {
            case Notation::Simple:
                break;
            case Notation::IDEF1X:
                expected = idef1x[cardinality];
                break;
            case Notation::UML:
                expected = uml[cardinality];
                break;
            default:
                expected = bars[cardinality];
                break;
            }
            EXPECT_TRUE(sameCommands(info.commands, expected)) << info.commands.size() << " commands";
            // A label can outlive the notation that set it, so it is compared only where the
            // current notation provides one.
            if (row.notation == Notation::UML && cardinality > 0)
            {
                EXPECT_EQ(info.label, umlLabels[cardinality]);
            }
            if (row.notation == Notation::IDEF1X && cardinality == 3)
            {
                EXPECT_EQ(info.label, "P");
            }
            EXPECT_EQ(info.filled, row.notation == Notation::IDEF1X && cardinality >= 2);
            // Every command was painted at the end point.
            const RJDoublePoint anchor = relation->getVerticesForPaint().back();
            for (const Cmd& command : info.commands)
            {
                const auto [operation, arguments] = expectedRecord(command, anchor);
                // Extra recorded arguments are accepted, and the order of painting is not checked.
                const bool painted = std::any_of(
                    records.begin(), records.end(),
                    [&](const RJPaintRecord& r)
                    {
                        return r.operation == operation && r.arguments.size() >= arguments.size() &&
                               std::equal(arguments.begin(), arguments.end(), r.arguments.begin());
                    });
                EXPECT_TRUE(painted) << operation;
            }
        }
    }
}

TEST_F(RelationTest, MarksNeedAStraightRunAndTextsAreBlackInBlackAndWhite)
{
    YXDiagramRelation* relation = new YXDiagramRelation();
    m_diagram->setupDiagramObject(relation, false);
    m_diagram->addDiagramObject(relation, false, true);
    relation->m_vertexMode = YXConnectorVertexMode::FixControl;
    relation->setRect(RJRect(0, 0, 1, 1));
    // The limit on a straight line lies exactly between these lengths: at 39 neither end has a
    // mark, at 40 both do.
    for (const auto& [length, painted] : {std::pair{39, false}, {40, true}})
    {
        SCOPED_TRACE(length);
        relation->assignVertices({{0, 0}, {length, 0}}, false);
        relation->prepareVerticesForPaint();
        EXPECT_EQ(relation->needPaintCardinalPlug(0), painted);
        EXPECT_EQ(relation->needPaintCardinalPlug(1), painted);
    }
    relation->m_startAxis = YXAxis::Horizontal;
    relation->assignVertices({{0, 0}, {30, 25}, {60, 50}}, false);
    relation->prepareVerticesForPaint();
    EXPECT_TRUE(relation->needPaintCardinalPlug(0)) << "a run of 30 on a bent line";

    // An oblique end (an older polyline) has no mark, except the empty UML text box.
    relation->m_oldVersion = true;
    // This run is neither horizontal nor vertical, so cardinality 2, which gives a foot on a
    // straight run, gives nothing.
    relation->assignVertices({{0, 0}, {50, 30}}, false);
    relation->prepareVerticesForPaint();
    YXCardinalityDrawInfo info;
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::Default;
    relation->layoutCardinalPlug(0, 2, info);
    EXPECT_TRUE(info.commands.empty());
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::UML;
    relation->layoutCardinalPlug(0, 2, info);
    ASSERT_EQ(info.commands.size(), 1u);
    EXPECT_EQ(info.commands[0].values, (std::vector<double>{0, 0, 0, 20}));
    // IDEF1X to Simple: the flag and the label stay, the commands go.
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::IDEF1X;
    relation->m_oldVersion = false;
    relation->assignVertices({{0, 0}, {100, 0}}, false);
    relation->prepareVerticesForPaint();
    // The same info is passed to both layouts on purpose: the first sets the flag, the label and
    // the commands, and the second shows which of them survive.
    relation->layoutCardinalPlug(0, 3, info);
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::Simple;
    relation->layoutCardinalPlug(0, 3, info);
    EXPECT_TRUE(info.filled);
    EXPECT_EQ(info.label, "P");
    EXPECT_TRUE(info.commands.empty());

    // UML texts: blue, black in black and white.
    m_diagram->obtainDiagramSetting()->m_notation = YXDiagramNotation::UML;
    relation->m_referencingModelObject = nullptr;
    relation->layoutCardinalPlug(0, 1, relation->m_cardinalityDrawInfos[0]);
    relation->m_paintCardinality = {true, false};
    for (const auto& [blackWhite, colour] :
         {std::pair{false, RJColor(153, 186, 212, 1.0)}, {true, RJColor(0, 0, 0, 1.0)}})
    {
        SCOPED_TRACE(blackWhite);
        // The layout is not repeated between the two passes, so the colour has to be chosen while
        // painting.
        m_diagram->obtainDiagramSetting()->m_isBlackWhite = blackWhite;
        RJPaintRecorder recorder;
        RJPaintConfig config;
        config.setRecorder(&recorder);
        RJPainter painter(&config, relation, RJPainterTransform{});
        relation->paintCardinality(&painter, 0, false, false);
        const RJPaintRecord* drawn = recorder.find("drawText");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->text, "1");
        EXPECT_EQ(drawn->color, colour);
    }
}

/*
 * Checks the plain line: how its vertices, rectangle and connections stay in step while it is
 * drawn, dragged, edited, undone, copied and loaded. Vertices are stored relative to the line's
 * rectangle, so most checks go through globalVertices. A connection is recorded on both sides, as
 * an object per end index in the line and as the line with its indexes in the object, and many
 * tests look at both. Attached ends use index 0 and the last index, so adding or removing vertices
 * also moves the key of the last connection.
 */
#include "yx_lines_test_support.h"

#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <bh/bh_json.h>

#include <memory>
#include <string>

using Points = std::vector<RJPoint>;

namespace
{
// The line element of a diagram's member-wise JSON (the first element of that type).
IBLJsonValue* findObjectOfType(BLJson& diagramJson, const std::string& typeID)
{
    // The returned pointer refers into diagramJson, so edits through it show up in the document's
    // text, and it must not be used after the document is gone. A missing list or type gives
    // nullptr.
    IBLJsonValue* list = diagramJson.findMember("m_rawChildren");
    for (size_t i = 0; list && i < list->getSize(); ++i)
    {
        IBLJsonValue* element = list->getElement(i);
        if (element->getString("typeID", std::string()) == typeID)
            return element;
    }
    return nullptr;
}
} // namespace

// The rectangle runs from the smallest to the largest coordinate but is at least 1 in each
// direction. The vertices are then stored relative to its top left corner: for x = 40 and x = -60
// the left edge is -60, so they become 100 and 0.
TEST_F(LinesTest, VerticesNormaliseToTheirBoundingBox)
{
    struct Row
    {
        const char* label;
        Points vertices;
        RJRect rect;
        Points local;
    };
    const Row rows[] = {
        {"all vertices equal: a 1 x 1 rectangle at the point", {{5, 7}, {5, 7}}, {5, 7, 1, 1}, {{0, 0}, {0, 0}}},
        {"an elbow", {{10, 20}, {110, 20}, {110, 80}}, {10, 20, 100, 60}, {{0, 0}, {100, 0}, {100, 60}}},
        {"a horizontal line keeps a height of 1", {{40, 30}, {-60, 30}}, {-60, 30, 100, 1}, {{100, 0}, {0, 0}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLine* line = addLine(row.vertices);
        EXPECT_EQ(line->getRect(), row.rect);
        EXPECT_EQ(line->m_vertices, row.local);
        EXPECT_EQ(globalVertices(line), row.vertices);
    }
    YXDiagramLine* line = addLine({{0, 0}, {50, 50}});
    line->assignVertices({{3, 3}}, false);
    EXPECT_EQ(line->m_vertices, (Points{{0, 0}, {50, 50}})) << "fewer than two vertices are ignored";
}

TEST_F(LinesTest, PropertiesReadAndWriteThroughTheirRules)
{
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}});
    using P = YXProperty;
    // A negative offset is raised to 0 when set.
    line->setPropertyValueInt(P::LineBeginOffset, -5, false, false);
    EXPECT_EQ(line->m_beginOffset, 0);
    line->setPropertyValueInt(P::LineLineWidth, 3, false, false);
    EXPECT_DOUBLE_EQ(line->m_lineWidth, 3.0);
    // The int property cannot store a fraction, so the member is written directly. Reading it back
    // as an int cuts 2.7 to 2.
    line->m_lineWidth = 2.7;
    EXPECT_EQ(line->getPropertyValueInt(P::LineLineWidth), 2);

    struct EnumRow
    {
        P property;
        int value;
        int stored;
    };
    // Values outside an enum are mapped when set, so every stored value has a name to be written under.
    for (const EnumRow& row : {EnumRow{P::LineCapStyle, 2, 2}, EnumRow{P::LineCapStyle, 9, 0},
                               EnumRow{P::LineDashStyle, -1, 0}, EnumRow{P::LineJoinStyle, 3, 0},
                               EnumRow{P::LineNamePosition, 2, 2}, EnumRow{P::LineNamePosition, 5, 0}})
    {
        // The trace packs both values of the row into one number: the property times 100, plus the
        // value.
        SCOPED_TRACE(static_cast<int>(row.property) * 100 + row.value);
        line->setPropertyValueInt(row.property, row.value, false, false);
        EXPECT_EQ(line->getPropertyValueInt(row.property), row.stored);
    }
    EXPECT_EQ(line->obtainPropertyType(P::LineAsConnector), YXPropertyType::Bool);
    EXPECT_EQ(line->obtainPropertyType(P::LineJoinStyle), YXPropertyType::Int);
    EXPECT_EQ(line->getListValueStringIntPair(P::LineNamePosition),
              (std::vector<std::pair<std::string, int>>{{"Begin", 0}, {"Center", 1}, {"End", 2}}));

    EXPECT_TRUE(line->isSupportProperty(P::LineAsConnector));
    // An entry here marks an end whose object could not be found on loading. As long as it is
    // there, the line also refuses to move with connected objects and names itself as the one that
    // refused.
    line->m_unresolvedConnectInfos[0] = "missing";
    EXPECT_FALSE(line->isSupportProperty(P::LineAsConnector)) << "not offered while an end did not load";
    std::set<YXDiagramObject*> refused;
    EXPECT_FALSE(line->requestMoveInConnection(&refused));
    EXPECT_EQ(refused, (std::set<YXDiagramObject*>{line}));
}

TEST_F(LinesTest, ThemeColoursOfLines)
{
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}});
    line->applyTheme(YXTheme::Light);
    // Going back to the default makes the colour follow the theme, which is why the switch to Dark
    // below changes it without another call. Printing keeps black even then, as light grey would
    // be hard to see on paper.
    line->setPropertyValueDefault(YXProperty::ObjectColor, false);
    EXPECT_EQ(line->getColor(), RJColor(0, 0, 0, 1.0));
    line->applyTheme(YXTheme::Dark);
    EXPECT_EQ(line->getColor(), RJColor(204, 204, 204, 1.0));
    EXPECT_EQ(line->obtainPrintColor(YXThemeColorType::Line), RJColor(0, 0, 0, 1.0));
}

TEST_F(LinesTest, AClickWithoutADragMakesTheDefaultLineAtTheClick)
{
    auto* line = new YXDiagramLine();
    m_diagram->setupDiagramObject(line, true);
    m_diagram->addDiagramObject(line, false, true);
    line->updateIsCreating(true);
    line->createByMouse(RJPoint(50, 60), RJPoint(55, 62));
    line->finalizeCreateByMouse(false);
    EXPECT_EQ(globalVertices(line), (Points{{50, 60}, {250, 60}}));

    YXDiagramLine* dragged = addLine({{0, 0}, {1, 1}});
    dragged->createByMouse(RJPoint(10, 10), RJPoint(80, 40));
    dragged->finalizeCreateByMouse(false);
    EXPECT_EQ(globalVertices(dragged), (Points{{10, 10}, {80, 40}}));
}

TEST_F(LinesTest, HitBandsAndRepaintMargin)
{
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}});
    ASSERT_EQ(line->getLineSegmentRects().size(), 1u);
    // The band reaches the line width plus 6 to either side, here 1 + 6 = 7. It ends flush with
    // the vertices, which is why the point at x = 101 misses.
    EXPECT_EQ(line->getLineSegmentRects()[0],
              (YXDiagramLine::SegmentBand{{{0, 7}, {100, 7}, {100, -7}, {0, -7}}}));
    EXPECT_TRUE(line->ptInRect(RJPoint(50, 6)));
    EXPECT_FALSE(line->ptInRect(RJPoint(50, 8)));
    EXPECT_FALSE(line->ptInRect(RJPoint(101, 0)));
    EXPECT_TRUE(line->inRect(RJRect(40, -3, 5, 5)));
    EXPECT_FALSE(line->inRect(RJRect(40, 9, 5, 5)));
    // The margin for width 1 is floor(max(1 + 6, 4.6 x 1)) = 7 around the band. That gives x from
    // -7 to 107 and y from -14 to 14.
    EXPECT_EQ(line->customDirtyRect(), RJRect(-7, -14, 114, 28));

    line->setPropertyValueInt(YXProperty::LineLineWidth, 10, false, false);
    // floor(max(10 + 6, 4.6 x 10)) = 46 around the band of half-width 16.
    EXPECT_EQ(line->customDirtyRect(), RJRect(-46, -16 - 46, 100 + 92, 32 + 92));

    YXDiagramLine* slanted = addLine({{0, 0}, {100, 100}});
    EXPECT_TRUE(slanted->ptInRect(RJPoint(50, 50)));
    // (80, 20) is about 42 away from the diagonal, far more than the band's 7, although the 100 x
    // 100 rectangle contains it.
    EXPECT_FALSE(slanted->ptInRect(RJPoint(80, 20))) << "inside the event rectangle, off the band";
}

TEST_F(LinesTest, EndsAttachToTheFrontMostBoxThatTakesThem)
{
    // The boxes overlap between x = 295 and x = 300, and the line ends in that strip. Both could
    // take the end; the one added later lies in front and gets it.
    YXDiagramObject* back = addBox("back", RJRect(200, 0, 100, 100));
    YXDiagramObject* front = addBox("front", RJRect(295, 0, 100, 100));
    YXDiagramLine* line = addLine({{0, 50}, {300, 50}});
    line->refreshConnector();
    // With two vertices the last index is 1. The end moves from x = 300 to 295, the nearest edge
    // of the front box.
    EXPECT_EQ(line->obtainConnectedObject(line->obtainConnectorLastIndex()), front);
    EXPECT_EQ(line->obtainConnectedObject(0), nullptr) << "nothing under the first end";
    EXPECT_EQ(globalVertices(line).back(), RJPoint(295, 50)) << "pushed onto the front box's edge";
    EXPECT_TRUE(front->getConnectorPoints().count(line));
    EXPECT_FALSE(back->getConnectorPoints().count(line));

    // A line lying over the point is passed over: the object behind it takes the end.
    YXDiagramLine* cover = addLine({{150, 30}, {450, 70}});
    YXDiagramLine* second = addLine({{600, 50}, {300, 60}});
    second->refreshConnector();
    EXPECT_EQ(second->obtainConnectedObject(1), front);
    EXPECT_EQ(cover->obtainConnectedObject(0), nullptr);
}

TEST_F(LinesTest, ALineOnTwoBoxesFollowsEither)
{
    YXDiagramObject* a = addBox("a", RJRect(0, 0, 100, 100));
    YXDiagramObject* b = addBox("b", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{100, 50}, {300, 50}});
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);

    // Setting the rectangle alone does not pull the line along. The second call does, and it has
    // to come after setRect so that it works with the box's new place.
    auto moveBy = [](YXDiagramObject* box, int dx, int dy)
    {
        const RJRect r = box->getRect();
        box->setRect(RJRect(r.x + dx, r.y + dy, r.width, r.height));
        box->updatePositionInConnection();
    };
    moveBy(a, 0, 30);
    // The end keeps its place on the box's edge: box a goes down by 30, so (100, 50) becomes (100,
    // 80) while the other end stays.
    EXPECT_EQ(globalVertices(line), (Points{{100, 80}, {300, 50}})) << "only the end on the moved box moves";
    moveBy(b, 40, 0);
    EXPECT_EQ(globalVertices(line), (Points{{100, 80}, {340, 50}}));
    EXPECT_EQ(line->getConnectedCount(), 2);

    // Consent: a locked line stops its boxes from moving with it.
    line->setPropertyValueBool(YXProperty::ObjectLock, true, false, false);
    std::set<YXDiagramObject*> refused;
    // The line is asked before a box moves. When it refuses, it puts itself into the set, so the
    // caller learns which object blocked the move.
    EXPECT_FALSE(line->connectedObjectRequestMove(a, &refused));
    EXPECT_TRUE(refused.count(line));
}

TEST_F(LinesTest, ConnectAndItsUndoClosures)
{
    YXDiagramObject* box = addBox("box", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{0, 50}, {302, 50}});
    // connect takes the point in local coordinates and writes the attached position back into it.
    // The end lies 2 inside the box, so x goes from 302 to the left edge at 300.
    RJPoint point = line->m_vertices.back();
    std::function<void()> undo;
    std::function<void()> redo;
    line->connect(1, point, undo, redo);
    ASSERT_EQ(line->obtainConnectedObject(1), box);
    EXPECT_EQ(line->getGlobalPointByObjectPoint(point, false), RJPoint(300, 50));
    // The closures have to change both sides of the connection. If only the line forgot the box,
    // the box would still list the line.
    undo();
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr);
    EXPECT_FALSE(box->getConnectorPoints().count(line));
    redo();
    EXPECT_EQ(line->obtainConnectedObject(1), box);
    EXPECT_TRUE(box->getConnectorPoints().count(line));
}

TEST_F(LinesTest, TheLayerRule)
{
    YXDiagramObject* table = addBox("table", RJRect(0, 0, 50, 50));
    auto* l1 = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L1", RJRect(100, 0, 100, 100), {});
    auto* l2 = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L2", RJRect(300, 0, 100, 100), {});
    YXDiagramLine* line = addLine({{0, 0}, {500, 0}});
    // The connections are put into the map directly, without dragging an end onto anything.
    // connectedObjectTryConnect gets only the object, so the answers depend on what the line
    // already holds: a layer goes with another layer, but not with itself or with a table.
    line->addConnectedObjectToMap(table, 0);
    EXPECT_FALSE(line->connectedObjectTryConnect(l1)) << "a layer beside a table";
    line->removeConnectedObjectFromMap(0);
    line->addConnectedObjectToMap(l1, 0);
    EXPECT_FALSE(line->connectedObjectTryConnect(table)) << "a table beside a layer";
    EXPECT_FALSE(line->connectedObjectTryConnect(l1)) << "the same layer twice";
    EXPECT_TRUE(line->connectedObjectTryConnect(l2)) << "two different layers";
    EXPECT_FALSE(line->supportAddToLayer());
    line->removeConnectedObjectFromMap(0);
}

TEST_F(LinesTest, ConstrainedVertexDrags)
{
    // The canvas keeps dragged points in its content area; here it starts at the diagram's origin.
    m_diagram->setPadding(RJPadding(0, 0, 0, 0));
    struct Row
    {
        const char* label;
        Points vertices;
        int index;
        RJPoint target;
        RJPoint expected;
    };
    // Row one: at (10, 90) the lines to (0, 0) and (100, 100) meet at about 103 degrees, so the
    // vertex goes to the corner (0, 100). Row two: at (70, 60) the angle is about 167 degrees; y =
    // 60 stays and x is taken from the line, giving (60, 60) and not the perpendicular foot (65,
    // 65). Row three: the length sqrt(100² + 30²) = 104.4 is kept and 17 degrees becomes 0, giving
    // (104, 0). Row four: 78.1 at 45 degrees gives (55, 55).
    const Row rows[] = {
        {"inner vertex below 120 degrees: the right-angle corner", {{0, 0}, {50, 20}, {100, 100}}, 1, {10, 90},
         {0, 100}},
        {"inner vertex at 120 degrees or more: onto the line through both neighbours",
         {{0, 0}, {50, 20}, {100, 100}}, 1, {70, 60}, {60, 60}},
        {"end vertex: 45-degree steps keeping the length", {{0, 0}, {50, 50}}, 1, {100, 30}, {104, 0}},
        {"end vertex near the diagonal", {{0, 0}, {50, 0}}, 1, {60, 50}, {55, 55}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramLine* line = addLine(row.vertices);
        // As a connector the line could attach its ends to objects during a drag, which would
        // change the expected positions.
        line->m_asConnector = false;
        const RJPoint origin = row.vertices[static_cast<size_t>(row.index)];
        line->selectionHandlePrepareDrag(row.index);
        // Dragging takes the distance from where the vertex was when the drag was prepared, not a
        // position, so the target is turned into a difference first.
        line->selectionHandleDragging(row.index, RJPoint(row.target.x - origin.x, row.target.y - origin.y), true);
        line->selectionHandleEndDrag();
        EXPECT_EQ(globalVertices(line)[static_cast<size_t>(row.index)], row.expected);
        // Without the flag the vertex goes where the mouse is.
        line->selectionHandlePrepareDrag(row.index);
        // The constrained drag has moved the vertex, so the distance is measured again from its
        // new place.
        const RJPoint now = globalVertices(line)[static_cast<size_t>(row.index)];
        line->selectionHandleDragging(row.index, RJPoint(row.target.x - now.x, row.target.y - now.y), false);
        EXPECT_EQ(globalVertices(line)[static_cast<size_t>(row.index)], row.target);
    }
}

TEST_F(LinesTest, VertexCommandsAreStepsThatUndoAfterTheSelectionChanged)
{
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}, {100, 100}});
    m_diagram->selectDiagramObject(line, true, true, true);
    ASSERT_EQ(line->getSelectionHandles().size(), 3u);

    // A point on the second segment: inserted at index 2.
    line->addVertex(line->getObjectPointByGlobalPoint(RJPoint(100, 40), false));
    EXPECT_EQ(globalVertices(line), (Points{{0, 0}, {100, 0}, {100, 40}, {100, 100}}));
    EXPECT_EQ(line->getSelectionHandles().size(), 4u);
    // (50, 50) is 50 away from both segments, well outside the band of 7. Nothing is inserted, and
    // no empty step may appear in the undo list.
    line->addVertex(line->getObjectPointByGlobalPoint(RJPoint(50, 50), false));
    ASSERT_EQ(delegate()->stepNames(), (std::vector<std::string>{"Add Vertex"})) << "off every segment: no step";

    // The handles of the selection are rebuilt while the step waits.
    m_diagram->deselectAllObjects(true);
    m_diagram->selectDiagramObject(line, true, true, true);
    // The step was recorded with handles that no longer exist. Undo and redo must therefore work
    // from the line and build the handles again for the current selection, one per vertex.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(globalVertices(line), (Points{{0, 0}, {100, 0}, {100, 100}}));
    EXPECT_EQ(line->getSelectionHandles().size(), 3u);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(line->getSelectionHandles().size(), 4u);

    line->removeVertex(1);
    EXPECT_EQ(globalVertices(line), (Points{{0, 0}, {100, 40}, {100, 100}}));
    m_diagram->deselectAllObjects(true);
    // Here the line is not selected at all, and undo still has to bring the vertex back.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(globalVertices(line), (Points{{0, 0}, {100, 0}, {100, 40}, {100, 100}}));
    // The list still contains the step that was undone, so it shows both names.
    EXPECT_EQ(delegate()->stepNames(), (std::vector<std::string>{"Add Vertex", "Remove Vertex"}));
    // The subjects are compared as void pointers. The cast to YXDiagramObject comes first because
    // a base class can lie at another address than the line itself, and the set is filled with the
    // base address.
    for (const YXTestUndoStep& step : delegate()->m_steps)
        EXPECT_EQ(step.subjects, (std::unordered_set<void*>{static_cast<void*>(static_cast<YXDiagramObject*>(line))}));
}

TEST_F(LinesTest, RemovingAllVerticesKeepsTheConnectionOnTheEnd)
{
    YXDiagramObject* box = addBox("box", RJRect(300, 200, 100, 100));
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}, {100, 100}, {200, 100}, {300, 250}});
    line->refreshConnector();
    // The line has five vertices, so its last end has index 4.
    ASSERT_EQ(line->obtainConnectedObject(4), box);
    const RJRect rect = line->getRect();
    line->removeAllVertices();
    EXPECT_EQ(globalVertices(line), (Points{{0, 0}, {300, 250}}));
    EXPECT_EQ(line->obtainConnectedObject(1), box);
    // With two vertices left the last end is index 1. The connection has to move from key 4 to key
    // 1 in the line and in the box; undo has to move it back in both.
    EXPECT_EQ(box->getConnectorPoints().at(line).count(1), 1u);
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(line->m_vertices.size(), 5u);
    EXPECT_EQ(line->getRect(), rect);
    EXPECT_EQ(line->obtainConnectedObject(4), box);
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr);
    EXPECT_EQ(box->getConnectorPoints().at(line).count(4), 1u);
    EXPECT_EQ(delegate()->stepNames(), (std::vector<std::string>{"Remove All Vertices"}));

    YXDiagramLine* two = addLine({{0, 0}, {10, 10}});
    two->removeAllVertices();
    EXPECT_EQ(delegate()->stepNames().size(), 1u) << "two vertices: nothing to remove";
}

TEST_F(LinesTest, HandleHintShowsTheVertexInDiagramCoordinates)
{
    // The diagram's padding is 10: the host shows (130, 50) as (120, 40).
    YXDiagramLine* line = addLine({{10, 10}, {130, 50}});
    RJHintInfo info;
    line->customShowSelectionHandleHintInfo(1, info);
    EXPECT_EQ(info.text, "x:120 y:40");
}

TEST_F(LinesTest, RenameInPlaceStoresTheTextAsTyped)
{
    YXDiagramLine* line = addLine({{0, 0}, {120, 40}});
    line->setName("old");
    line->m_showName = true;
    // A name of blanks only is ignored, and so is a cancelled edit. Other text is stored with its
    // outer spaces, without trimming.
    line->inplaceEditUpdateText("   ", YXInplaceEditUpdateTextActionType(0), false);
    EXPECT_EQ(line->getName(), "old");
    line->inplaceEditUpdateText("new", YXInplaceEditUpdateTextActionType::Cancel, false);
    EXPECT_EQ(line->getName(), "old");
    line->inplaceEditUpdateText("  new ", YXInplaceEditUpdateTextActionType(0), false);
    EXPECT_EQ(line->getName(), "  new ");
}

// ---- Member-wise JSON --------------------------------------------------------------------------------------

TEST_F(LinesTest, MemberWiseRoundTripKeepsStylesConnectionsAndNameSettings)
{
    addBox("a", RJRect(0, 0, 100, 100));
    addBox("b", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{100, 50}, {200, 10}, {300, 50}});
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);
    line->m_capStyle = YXLineCapStyle::Round;
    line->m_dashStyle = YXLineDashStyle::Dot;
    line->m_joinStyle = YXLineJoinStyle::Bevel;
    line->m_lineWidth = 2.5;
    line->m_beginOffset = 3;
    line->m_endOffset = 4;
    line->m_showName = true;
    line->m_namePosition = YXLineNamePosition::End;
    const std::string text = m_diagram->obtainJsonString();

    BLJson json(text);
    IBLJsonValue* written = findObjectOfType(json, "YXDiagramLine");
    ASSERT_NE(written, nullptr);
    // Styles are written as names, not numbers, so renaming one would stop older text from being
    // read.
    EXPECT_EQ(written->getString("m_capStyle", std::string()), "Round");
    EXPECT_EQ(written->getString("m_dashStyle", std::string()), "Dot");
    EXPECT_EQ(written->getString("m_joinStyle", std::string()), "Bevel");
    ASSERT_NE(written->findMember("m_connectIndexes"), nullptr);
    // The indexes name the attached vertices, and the objects stand in a second array of the same
    // length. The middle vertex, index 1, is not attached and does not appear.
    EXPECT_EQ(written->findMember("m_connectIndexes")->toString(), "[0,2]");
    EXPECT_EQ(written->findMember("m_connectObjects")->getSize(), 2u);

    YXDiagram copy(m_host.m_workspace.get());
    YXJsonObjectFactory factory;
    ASSERT_TRUE(copy.loadJsonString(text, &factory));
    ASSERT_EQ(copy.getRawChildren().size(), 3u);
    // The children keep their order: the two boxes, then the line.
    auto* read = dynamic_cast<YXDiagramLine*>(copy.getRawChildren()[2]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_vertices, line->m_vertices);
    EXPECT_EQ(read->getRect(), line->getRect());
    EXPECT_EQ(read->m_capStyle, YXLineCapStyle::Round);
    EXPECT_EQ(read->m_dashStyle, YXLineDashStyle::Dot);
    EXPECT_EQ(read->m_joinStyle, YXLineJoinStyle::Bevel);
    EXPECT_DOUBLE_EQ(read->m_lineWidth, 2.5);
    EXPECT_EQ(read->m_beginOffset, 3);
    EXPECT_EQ(read->m_endOffset, 4);
    EXPECT_TRUE(read->m_showName);
    EXPECT_EQ(read->m_namePosition, YXLineNamePosition::End);
    // The connections must lead to the boxes of the new diagram, not to those the text was written
    // from, and the new boxes must know the line as well.
    EXPECT_EQ(read->obtainConnectedObject(0), copy.getRawChildren()[0]);
    EXPECT_EQ(read->obtainConnectedObject(2), copy.getRawChildren()[1]);
    EXPECT_TRUE(copy.getRawChildren()[1]->getConnectorPoints().count(read));
}

TEST_F(LinesTest, HostileMemberWiseInputIsRefusedOrMended)
{
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}, {100, 100}});
    const Points before = line->m_vertices;
    YXJsonObjectFactory factory;
    struct Row
    {
        const char* label;
        const char* vertices;
    };
    for (const Row& row : {Row{"no vertex", "[]"}, Row{"one vertex", "[{\"x\":5,\"y\":5}]"},
                           Row{"not an array", "7"}})
    {
        SCOPED_TRACE(row.label);
        BLJson json(line->obtainJsonString());
        json.obtainMember("m_vertices")->copyFrom(BLJson(row.vertices));
        // A line needs at least two vertices. With fewer, or with something that is not an array,
        // the read fails and the vertices it had are kept.
        EXPECT_FALSE(line->loadJsonString(json.toString(), &factory));
        EXPECT_EQ(line->m_vertices, before) << "the old line stays";
    }
    {
        SCOPED_TRACE("coordinates far outside the diagram are clamped, so the rectangle cannot overflow");
        auto far = std::make_unique<YXDiagramLine>();
        BLJson json(far->obtainJsonString());
        json.obtainMember("m_vertices")->copyFrom(BLJson(R"([{"x":0,"y":-2147483648},{"x":2147483647,"y":-999999995}])"));
        json.setDouble("m_lineWidth", -3.0);
        EXPECT_TRUE(far->loadJsonString(json.toString(), &factory));
        // Coordinates are limited to 1000000000 either way. The two y values become -1000000000
        // and -999999995, so the height is 5; x runs from 0 to 1000000000. The negative line width
        // becomes 0.
        EXPECT_EQ(far->m_vertices, (Points{{0, 0}, {1000000000, 5}}));
        EXPECT_EQ(far->getRect(), RJRect(0, -1000000000, 1000000000, 5));
        EXPECT_DOUBLE_EQ(far->m_lineWidth, 0.0);
    }
    {
        SCOPED_TRACE("an unknown style name keeps the style and reads on");
        BLJson json(line->obtainJsonString());
        json.setString("m_capStyle", "Fancy");
        json.setDouble("m_lineWidth", 4.0);
        // A false result does not mean that nothing was read: the unknown style is skipped and
        // reported, but the width after it is still taken.
        EXPECT_FALSE(line->loadJsonString(json.toString(), &factory));
        EXPECT_EQ(line->m_capStyle, YXLineCapStyle::Butt);
        EXPECT_DOUBLE_EQ(line->m_lineWidth, 4.0);
    }

    // Connection indexes from a copied diagram: 7 names no vertex of three and is dropped; an inner index
    // is the last end.
    addBox("a", RJRect(-100, -50, 100, 100));
    addBox("b", RJRect(100, 100, 100, 100));
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);
    struct IndexRow
    {
        const char* label;
        const char* indexes;
        bool first;
        bool last;
    };
    for (const IndexRow& row : {IndexRow{"index 7 on three vertices", "[0,7]", true, false},
                                IndexRow{"an inner index", "[0,1]", true, true},
                                IndexRow{"a negative index", "[-1,2]", false, true}})
    {
        SCOPED_TRACE(row.label);
        BLJson json(m_diagram->obtainJsonString());
        IBLJsonValue* element = findObjectOfType(json, "YXDiagramLine");
        ASSERT_NE(element, nullptr);
        // An index belongs to the object at the same place in the other array, so a bad index
        // drops only its own connection. In "[0,1]" the 1 names the inner vertex and is moved to
        // the last end, index 2. The element refers into json, so the change is part of the text
        // loaded below.
        element->obtainMember("m_connectIndexes")->copyFrom(BLJson(row.indexes));
        YXDiagram copy(m_host.m_workspace.get());
        ASSERT_TRUE(copy.loadJsonString(json.toString(), &factory));
        YXDiagramLine* read = nullptr;
        for (YXDiagramObject* object : copy.getRawChildren())
            if (auto* l = dynamic_cast<YXDiagramLine*>(object))
                read = l;
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->obtainConnectedObject(0) != nullptr, row.first);
        EXPECT_EQ(read->obtainConnectedObject(2) != nullptr, row.last);
        // Inner vertices and indexes past the end must give nullptr, not a stray connection.
        EXPECT_EQ(read->obtainConnectedObject(1), nullptr);
        EXPECT_EQ(read->obtainConnectedObject(7), nullptr);
    }
}

// ---- Undo snapshots and the older file form ------------------------------------------------------------

TEST_F(LinesTest, ObjectStateSnapshotsRecordAndRestoreConnections)
{
    YXDiagramObject* a = addBox("a", RJRect(0, 0, 100, 100));
    YXDiagramObject* b = addBox("b", RJRect(300, 200, 100, 100));
    YXDiagramLine* line = addLine({{100, 50}, {200, 50}, {200, 250}, {300, 250}});
    line->refreshConnector();
    ASSERT_EQ(line->getConnectedCount(), 2);
    const std::string connected = snapshotOf(line);
    BLJson json(connected);
    // The list names the attached ends, and each has its own connected_ member. With four vertices
    // the ends are 0 and 3.
    EXPECT_EQ(json.findMember("connectedIndexes")->toString(), "[0,3]");
    EXPECT_NE(json.findMember("connected_0"), nullptr);
    EXPECT_NE(json.findMember("connected_3"), nullptr);
    EXPECT_NE(json.findMember("vertices"), nullptr);
    EXPECT_NE(json.findMember("rectInDiagram"), nullptr);

    // The end at index 0 detached and moved away; the snapshot of that state has it free.
    std::function<void()> undo;
    std::function<void()> redo;
    line->disconnect(0, undo, redo);
    // The point has to be converted with the rectangle as it is now. Writing a vertex directly
    // leaves that rectangle out of date, so the next call works it out again.
    line->m_vertices[0] = line->getObjectPointByGlobalPoint(RJPoint(-50, 20), false);
    line->handleVerticesOrLineWidthChanged();
    const std::string free = snapshotOf(line);
    EXPECT_EQ(BLJson(free).findMember("connectedIndexes")->toString(), "[3]");

    // Restoring goes in both directions: this snapshot has to attach the end again, and the free
    // one below has to release it on the box's side too, not just leave its entry out.
    restore(line, connected);
    EXPECT_EQ(line->obtainConnectedObject(0), a);
    EXPECT_EQ(line->obtainConnectedObject(3), b);
    EXPECT_EQ(globalVertices(line).front(), RJPoint(100, 50));
    EXPECT_TRUE(a->getConnectorPoints().count(line));
    restore(line, free);
    EXPECT_EQ(line->obtainConnectedObject(0), nullptr);
    EXPECT_FALSE(a->getConnectorPoints().count(line));
    EXPECT_EQ(globalVertices(line).front(), RJPoint(-50, 20));

    BLJson broken(connected);
    // The vertices are relative to the rectangle, so without it they have no place in the diagram
    // and the snapshot is refused as a whole.
    broken.removeMember("rectInDiagram");
    const Points now = line->m_vertices;
    restore(line, broken.toString());
    EXPECT_EQ(line->m_vertices, now) << "a snapshot without its rectangle changes nothing";
}

TEST_F(LinesTest, OlderFileForm)
{
    struct Row
    {
        const char* label;
        const char* json;
        YXLineDashStyle dash;
        YXLineCapStyle cap;
        YXLineJoinStyle join;
    };
    // The older names differ from the current ones: "flat" stands for Butt, "solid" for None and
    // "longDashDot" for Dot. Upper and lower case count, so "Dash" is not known although "dash"
    // is.
    const Row rows[] = {
        {"longDashDot, flat, round", R"({"dashStyle":"longDashDot","capStyle":"flat","joinStyle":"round"})",
         YXLineDashStyle::Dot, YXLineCapStyle::Butt, YXLineJoinStyle::Round},
        {"solid, square, bevel", R"({"dashStyle":"solid","capStyle":"square","joinStyle":"bevel"})",
         YXLineDashStyle::None, YXLineCapStyle::Square, YXLineJoinStyle::Bevel},
        {"dash, round, miter", R"({"dashStyle":"dash","capStyle":"round","joinStyle":"miter"})",
         YXLineDashStyle::Dash, YXLineCapStyle::Round, YXLineJoinStyle::Miter},
        {"unknown names keep the styles", R"({"dashStyle":"Dash","capStyle":"butt","joinStyle":""})",
         YXLineDashStyle::Dot, YXLineCapStyle::Square, YXLineJoinStyle::Bevel},
    };
    YXDiagramLine* line = addLine({{0, 0}, {10, 0}});
    line->applyTheme(YXTheme::Light);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The styles are set again for each row, so a row cannot pass on values left by the one
        // before. The last row expects exactly these three to survive, and the read still returns
        // true.
        line->m_dashStyle = YXLineDashStyle::Dot;
        line->m_capStyle = YXLineCapStyle::Square;
        line->m_joinStyle = YXLineJoinStyle::Bevel;
        BLJson json(row.json);
        EXPECT_TRUE(line->loadOldModelFileFromJson(&json));
        EXPECT_EQ(line->m_dashStyle, row.dash);
        EXPECT_EQ(line->m_capStyle, row.cap);
        EXPECT_EQ(line->m_joinStyle, row.join);
    }

    // The older form stores a plain colour and no mark for the theme. A font colour of (51, 51,
    // 51) is read as the theme's text colour, so the name goes on following the theme; the blue
    // below is kept as the line's own colour.
    BLJson theme(R"({"label":{"fontColor":{"r":51,"g":51,"b":51,"a":1.0},"isVisible":true},"lineWidth":3,
                    "vertices":[{"x":0,"y":0},{"x":100,"y":0},{"x":100,"y":40}]})");
    line->loadOldModelFileFromJson(&theme);
    EXPECT_TRUE(line->isUsingThemeColor(YXProperty::ObjectFontColor));
    EXPECT_EQ(line->getTextProperty().textColor, line->obtainDefaultColor(YXThemeColorType::Text));
    EXPECT_TRUE(line->m_showName);
    EXPECT_DOUBLE_EQ(line->m_lineWidth, 3.0);
    EXPECT_EQ(line->m_vertices, (Points{{0, 0}, {100, 0}, {100, 40}}));

    BLJson blue(R"({"label":{"fontColor":{"r":0,"g":0,"b":255,"a":1.0}},"vertices":[{"x":5,"y":5}]})");
    line->loadOldModelFileFromJson(&blue);
    EXPECT_FALSE(line->isUsingThemeColor(YXProperty::ObjectFontColor));
    EXPECT_EQ(line->getTextProperty().textColor, RJColor(0, 0, 255, 1.0));
    EXPECT_EQ(line->m_vertices.size(), 3u) << "one vertex leaves the vertices";
}

TEST_F(LinesTest, AttachingAnOlderFileLineKeepsTheOldEndAsAVertex)
{
    YXDiagramObject* box = addBox("box", RJRect(-150, -30, 100, 60));
    YXDiagramLine* line = addLine({{0, 0}, {100, 0}});
    line->connectObjectForLoadOldModel(box, 0);
    // The box ends at x = -50. Its edge point goes in front as the new vertex 0, and the old end
    // at (0, 0) becomes vertex 1, so the drawn path is kept and the connection still has index 0.
    EXPECT_EQ(globalVertices(line), (Points{{-50, 0}, {0, 0}, {100, 0}}));
    EXPECT_EQ(line->obtainConnectedObject(0), box);
    EXPECT_TRUE(box->getConnectorPoints().count(line));
}

TEST_F(LinesTest, TheNameSitsOutsideTheEndObjectAwayFromTheLine)
{
    YXDiagramObject* box = addBox("box", RJRect(200, 100, 100, 100));
    YXDiagramLine* line = addLine({{100, 50}, {250, 100}});
    line->refreshConnector();
    ASSERT_EQ(line->obtainConnectedObject(1), box);
    line->setName("fk");
    line->setPropertyValueInt(YXProperty::LineNamePosition, static_cast<int>(YXLineNamePosition::End), false, false);
    line->setPropertyValueBool(YXProperty::ObjectShowName, true, false, false);
    // The end meets the top edge coming from the left: the name goes above it, on the right.
    EXPECT_EQ(line->getInfoPosition(), YXPosition::TopRight);
    const RJRect local = line->getInfoRects();
    // The name's rectangle is relative to the line, so its corner is converted before it is
    // compared with the box on the canvas.
    const RJPoint origin = line->getGlobalPointByObjectPoint(local.getOrigin(), false);
    const RJRect name(origin.x, origin.y, local.width, local.height);
    ASSERT_GT(name.height, 0);
    EXPECT_EQ(name.x, 250 + 6) << "lw5 = floor(1) + 5 to the right";
    EXPECT_EQ(rjMaxY(name), 100 - 5) << "5 above the border";

    line->setPropertyValueInt(YXProperty::LineNamePosition, static_cast<int>(YXLineNamePosition::Center), false,
                              false);
    EXPECT_EQ(line->getInfoPosition(), YXPosition::Center);
    line->setPropertyValueInt(YXProperty::LineNamePosition, static_cast<int>(YXLineNamePosition::Begin), false,
                              false);
    // Nothing is attached at the start, so there is no object to keep clear of and the name goes
    // below the end.
    EXPECT_EQ(line->getInfoPosition(), YXPosition::BottomCenter) << "a free end: below";
}

TEST_F(LinesTest, ANameBoxCoveredByTheOtherEndObjectShrinksToAnEllipsis)
{
    YXDiagramObject* a = addBox("a", RJRect(300, 100, 100, 100));
    YXDiagramObject* b = addBox("b", RJRect(100, 120, 190, 80));
    YXDiagramLine* line = addLine({{300, 150}, {100, 200}});
    line->refreshConnector();
    ASSERT_EQ(line->obtainConnectedObject(0), a);
    // The second box ends at x = 290 and the name may reach to 295, so where the two share a
    // height only 5 units stay free between them.
    ASSERT_EQ(line->obtainConnectedObject(1), b);
    line->setName("a longer name");
    line->setPropertyValueBool(YXProperty::ObjectShowName, true, false, false);
    // Leaving the left side of a downwards: above and left of the start, 5 away from the border.
    ASSERT_EQ(line->getInfoPosition(), YXPosition::TopLeft);
    const RJRect box = line->getInfoRects();
    const RJPoint right = line->getGlobalPointByObjectPoint(RJPoint(rjMaxX(box), rjMaxY(box)), false);
    // The name ends 5 left of the box at x = 300 and 6 above the line's start at y = 150.
    // Shrinking takes width from the far side only.
    EXPECT_EQ(right, RJPoint(295, 144)) << "the edge near the anchor stays";
    // The width does not go below that of the three dots, even when less room is left.
    EXPECT_EQ(box.width, line->obtainNameRectSize("...").width) << "the rest is covered by the other end's box";
}

TEST_F(LinesTest, AReloadWithoutAConnectionLetsTheObjectForgetTheEnd)
{
    YXDiagramObject* box = addBox("box", RJRect(300, 0, 100, 100));
    YXDiagramLine* line = addLine({{0, 50}, {300, 50}});
    line->refreshConnector();
    ASSERT_EQ(line->obtainConnectedObject(1), box);
    BLJson json(line->obtainJsonString());
    // Both arrays are emptied together because their entries belong together by position.
    json.setArray("m_connectIndexes");
    json.setArray("m_connectObjects");
    YXJsonObjectFactory factory;
    ASSERT_TRUE(line->loadJsonString(json.toString(), &factory));
    EXPECT_EQ(line->obtainConnectedObject(1), nullptr);
    EXPECT_FALSE(box->getConnectorPoints().count(line)) << "the box would otherwise move the free end later";

    // A read that fails changes no connection.
    line->refreshConnector();
    // The end still lies on the box's edge, so refreshing attaches it again and gives the second
    // half a connection to lose.
    ASSERT_EQ(line->obtainConnectedObject(1), box);
    BLJson broken(line->obtainJsonString());
    broken.setArray("m_connectIndexes");
    broken.setArray("m_connectObjects");
    broken.setString("m_dashStyle", "Wavy");
    // The style name alone makes this read fail. The empty connection arrays must then not be
    // applied, on the line or on the box.
    EXPECT_FALSE(line->loadJsonString(broken.toString(), &factory));
    EXPECT_EQ(line->obtainConnectedObject(1), box);
    EXPECT_TRUE(box->getConnectorPoints().count(line));
}

TEST_F(LinesTest, ScalingStartsFromTheVerticesTheEditTook)
{
    // An edit takes the vertices when it starts and scales those: later changes to the line do not move
    // the start.
    YXDiagramLine* line = addLine({{10, 10}, {110, 60}});
    // The vertices are recorded here; the assignment that follows changes the line but not the
    // recorded start.
    line->prepareResizeByMouse();
    line->assignVertices(line->obtainLocalVertices({{10, 10}, {60, 30}}), false);
    line->scaleRect(RJRect(10, 10, 100, 50), RJRect(10, 10, 200, 100));
    // Both sides double, so the recorded end goes from (100, 50) to (200, 100) away from the
    // corner (10, 10), which is (210, 110). Scaling the current end (60, 30) would have given
    // (110, 50).
    EXPECT_EQ(globalVertices(line), (Points{{10, 10}, {210, 110}}));

    // A line no edit has started scales a start of two points at the origin: both ends meet.
    YXDiagramLine* fresh = addLine({{10, 10}, {110, 60}});
    fresh->scaleRect(RJRect(10, 10, 100, 50), RJRect(10, 10, 200, 100));
    const Points vertices = globalVertices(fresh);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(vertices[0], vertices[1]);
}

// Dragging a connector's handles with the mouse, every connector kind: the route may change its vertex
// count in the middle of the drag (and an old-version relation turns into a routed connector at the first
// step), so the handles are made anew while the pointer holds one of them.
#include "yx_relation_test_support.h"

#include "yx_test_control.h"

#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_view.h>

#include <rj/rj_timer.h>

#include <ostream>
#include <string>

using Points = std::vector<RJPoint>;

namespace
{
enum class Kind
{
    Elbow,
    Curved,
    Relation,
    ViewRelation,
};

struct DragCase
{
    const char* label;
    Kind kind;
    // Relations only: the polyline of an older model file.
    bool oldVersion;
    int handle;
    // The pointer's way from the handle's centre, in diagram coordinates.
    Points pointer;
    // Where the vertex carrying the dragged handle ends (the last vertex for an end handle), by index.
    int draggedIndex;
    RJPoint draggedAt;
    size_t vertexCount;
};

void PrintTo(const DragCase& row, std::ostream* os)
{
    *os << row.label;
}

class ConnectorHandleDragTest : public RelationTest, public ::testing::WithParamInterface<DragCase>
{
protected:
    // Two boxes and a connector between them, selected: plain boxes with an elbow or curved connector
    // from a.right (200, 150) to b.left (400, 350); tables (or a view and a table) with a relation, in
    // old-version mode the polyline (180, 80), (300, 80), (300, 280), (420, 280).
    YXDiagramConnector* makeScene(const DragCase& row)
    {
        YXDiagramConnector* connector = nullptr;
        if (row.kind == Kind::Elbow || row.kind == Kind::Curved)
        {
            m_first = addBox("a", RJRect(100, 100, 100, 100));
            m_second = addBox("b", RJRect(400, 300, 100, 100));
            const int code = row.kind == Kind::Curved ? YXDiagramConnector::kCurvedCode : YXDiagramConnector::kElbowCode;
            connector = new YXDiagramConnector(YXDiagramObjectType::Connector, code);
            m_diagram->setupDiagramObject(connector, false);
            m_diagram->addDiagramObject(connector, false, true);
            connector->setRect(RJRect(0, 0, 1, 1));
            connector->assignVertices(connector->obtainLocalVertices({{200, 150}, {400, 350}}), false);
            connector->refreshConnector();
            connector->handleVerticesOrLineWidthChanged();
        }
        else
        {
            YXDiagramModelObject* reading = nullptr;
            if (row.kind == Kind::Relation)
                reading = addTable(m_orders, RJRect(20, 20, 160, 120));
            else
            {
                YXTestModelObject* model = m_provider.addView("sales", "recent_orders", {m_customers});
                auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, model, RJRect(20, 20, 160, 120));
                view->layout();
                reading = view;
            }
            YXDiagramTable* read = addTable(m_customers, RJRect(420, 220, 160, 120));
            m_first = reading;
            m_second = read;
            if (row.kind == Kind::Relation)
                connector = addRelation(static_cast<YXDiagramTable*>(reading), read);
            else
            {
                auto* viewRelation = new YXDiagramViewRelation(reading, read);
                m_diagram->setupDiagramObject(viewRelation, false);
                std::unordered_set<void*> subjects;
                m_diagram->addDiagramObjects({viewRelation}, m_addUndo, m_addRedo, subjects);
                connector = viewRelation;
            }
            if (row.oldVersion)
            {
                connector->m_oldVersion = true;
                connector->assignVertices(
                    connector->obtainLocalVertices({{180, 80}, {300, 80}, {300, 280}, {420, 280}}), true);
            }
        }
        m_diagram->selectDiagramObjects({connector}, true, true);
        m_diagram->verifyLayout();
        return connector;
    }

    static RJPoint handleCentre(YXDiagramObject* object, int index)
    {
        YXDiagramSelectionHandle* handle = object->getSelectionHandles().at(static_cast<size_t>(index));
        const RJRect rect = handle->getRect();
        return handle->getParent()->translatePointToDiagram(
            RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }

    static bool onBorder(RJPoint p, RJRect r)
    {
        const bool inX = p.x >= r.x && p.x <= r.x + r.width;
        const bool inY = p.y >= r.y && p.y <= r.y + r.height;
        return ((p.x == r.x || p.x == r.x + r.width) && inY) || ((p.y == r.y || p.y == r.y + r.height) && inX);
    }

    std::string json()
    {
        m_diagram->verifyLayout();
        return m_diagram->obtainJsonString();
    }

    YXTestControl control{m_host.m_workspace.get(), m_diagram, RJSize(1000, 800)};
    YXDiagramObject* m_first = nullptr;
    YXDiagramObject* m_second = nullptr;
};

std::string show(const Points& points)
{
    std::string text;
    for (const RJPoint& p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}
} // namespace

// The handle the pointer holds after a rebuild of the handles is the one carrying the dragged vertex,
// whatever its index; the drag is one step that undo and redo give back exactly, old-version mode included.
TEST_P(ConnectorHandleDragTest, TheHeldHandleFollowsTheDraggedVertexThroughRebuiltHandles)
{
    const DragCase& row = GetParam();
    YXDiagramConnector* connector = makeScene(row);
    const RJRect firstRect = m_first->getGlobalRect(false);
    const RJRect secondRect = m_second->getGlobalRect(false);
    const std::string before = json();

    control.press(handleCentre(connector, row.handle));
    for (const RJPoint& p : row.pointer)
        control.drag(p);
    control.release(row.pointer.back());
    rjAdvanceTime(1000);

    const Points vertices = globalVertices(connector);
    const std::string after = json();
    ASSERT_EQ(vertices.size(), row.vertexCount) << show(vertices);
    EXPECT_EQ(vertices[static_cast<size_t>(row.draggedIndex)], row.draggedAt) << show(vertices);
    EXPECT_FALSE(connector->m_oldVersion);
    EXPECT_EQ(m_first->getGlobalRect(false), firstRect);
    EXPECT_EQ(m_second->getGlobalRect(false), secondRect);
    EXPECT_EQ(connector->obtainConnectedObject(0), m_first);
    EXPECT_EQ(connector->obtainConnectedObject(static_cast<int>(vertices.size()) - 1), m_second);
    EXPECT_TRUE(onBorder(vertices.front(), firstRect)) << show(vertices);
    EXPECT_TRUE(onBorder(vertices.back(), secondRect)) << show(vertices);
    ASSERT_EQ(delegate()->stepNames(), std::vector<std::string>{"Resize By Mouse"});

    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(json(), before);
    EXPECT_EQ(connector->m_oldVersion, row.oldVersion);
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(json(), after);
    EXPECT_FALSE(connector->m_oldVersion);
}

// Plain connectors start with the route (200, 150), (300, 250), (400, 350), relations with (180, 80),
// (300, 180), (420, 280) or, in old-version mode, with the polyline's four vertices.
const DragCase kDragCases[] = {
    {"ElbowEndRouteDropsToTwoVertices", Kind::Elbow, false, 2,
     {{405, 340}, {420, 300}, {450, 300}, {480, 300}}, 1, {480, 300}, 2},
    {"CurvedEndRouteDropsToTwoVertices", Kind::Curved, false, 2,
     {{405, 340}, {420, 300}, {450, 300}, {480, 300}}, 1, {480, 300}, 2},
    {"ElbowEndRouteDropsThenAddsVertices", Kind::Elbow, false, 2,
     {{420, 300}, {450, 300}, {400, 350}, {420, 400}, {480, 400}}, 3, {480, 400}, 4},
    {"CurvedEndRouteAddsVertices", Kind::Curved, false, 2,
     {{400, 360}, {420, 400}, {450, 400}, {480, 400}}, 3, {480, 400}, 4},
    {"ElbowControl", Kind::Elbow, false, 1, {{310, 260}, {330, 240}, {350, 250}}, 1, {350, 250}, 3},
    {"CurvedControl", Kind::Curved, false, 1, {{290, 250}, {270, 250}}, 1, {270, 250}, 3},
    {"RelationEnd", Kind::Relation, false, 2, {{420, 300}, {420, 320}}, 2, {420, 320}, 3},
    {"RelationControl", Kind::Relation, false, 1, {{310, 180}, {330, 180}}, 1, {330, 180}, 3},
    {"OldRelationInner", Kind::Relation, true, 2, {{300, 290}, {310, 300}, {330, 310}}, 1, {330, 180}, 3},
    {"OldRelationLast", Kind::Relation, true, 3, {{420, 290}, {420, 300}, {420, 310}}, 2, {420, 310}, 3},
    {"ViewRelationEnd", Kind::ViewRelation, false, 2, {{420, 300}, {420, 320}}, 2, {420, 320}, 3},
    {"ViewRelationControl", Kind::ViewRelation, false, 1, {{310, 180}, {330, 180}}, 1, {330, 180}, 3},
    {"OldViewRelationInner", Kind::ViewRelation, true, 2, {{300, 290}, {310, 300}, {330, 310}}, 1, {330, 180}, 3},
    {"OldViewRelationLast", Kind::ViewRelation, true, 3, {{420, 290}, {420, 300}, {420, 310}}, 2, {420, 310}, 3},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ConnectorHandleDragTest, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.label); });

// The relation's info area (the link icon before the foreign key's name), name claims of relations and
// view relations, view-relation names that follow their boxes, and a relation end that follows its
// foreign-key row when the rows are reordered.

#include "yx_relation_test_support.h"

#include "yx_test_text_metrics.h"

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_unknown_object.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/yx_diagram_setting.h>

#include <algorithm>

namespace
{
// Only the colour of stroke operations counts; fills and texts in the same colour do not match.
bool strokedIn(const std::vector<RJPaintRecord>& records, RJColor color)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const RJPaintRecord& r) { return r.operation == "stroke" && r.color == color; });
}

// The link icon is stroked in both of these colours, so tests look for each one separately.
const RJColor kLinkGrey(117, 117, 117, 1.0);
const RJColor kLinkBlue(36, 136, 247, 1.0);
} // namespace

TEST_F(RelationTest, TheLinkIconStandsBeforeTheNameOnEitherSide)
{
    // The icon's side follows from the text height, so the expected sides 14 and 20 depend on
    // these metrics.
    YXTestTextMetrics metrics;
    struct Row
    {
        const char* label;
        RJRect orders;
        RJRect customers;
        int fontSize;
        // Side of the icon: floor(13 x the text height at size 14, or at the own size from 14 up, / 13).
        int side;
        bool leftColumn;
    };
    // Size 12 is below 14, so the height at 14 decides and the side is 14; size 20 uses its own
    // height and gives 20. Swapping the two rectangles makes the line leave the orders box on its
    // left.
    for (const Row& row : {Row{"right of the box", RJRect(0, 0, 160, 120), RJRect(400, 0, 160, 120), 12, 14, false},
                           Row{"left of the box", RJRect(400, 0, 160, 120), RJRect(0, 0, 160, 120), 12, 14, true},
                           Row{"large name", RJRect(0, 0, 160, 120), RJRect(500, 0, 160, 120), 20, 20, false}})
    {
        SCOPED_TRACE(row.label);
        YXDiagramTable* orders = addTable(m_orders, row.orders);
        YXDiagramTable* customers = addTable(m_customers, row.customers);
        YXDiagramRelation* relation = addRelation(orders, customers);
        relation->m_showName = true;
        // This is a copy, so the new size takes effect only once it is passed back through
        // setTextProperty.
        RJTextProperty text = relation->getTextProperty();
        text.font.fontSize = row.fontSize;
        relation->setTextProperty(text);
        relation->setRequireToVerifyLayout(true);
        relation->layout();

        const RJRect icon = relation->getIconRect();
        const RJRect info = relation->getInfoRects();
        EXPECT_EQ(icon.width, row.side);
        EXPECT_EQ(icon.height, row.side);
        EXPECT_EQ(icon.getOrigin(), info.getOrigin()) << "the icon opens the info area";
        const RJRect name = relation->obtainNameRectFromInfoRects(info);
        // For example, an icon at x 5 with side 14 puts the start of the name at 5 + 14 + 2 = 21.
        EXPECT_EQ(name.x, icon.x + row.side + 2) << "the name follows the icon after half the padding";
        EXPECT_EQ(rjMaxX(name), rjMaxX(info));
        // The area sits outside the box at the first end, 5 from it.
        const RJPoint end = relation->m_vertices.front();
        if (row.leftColumn)
        {
            // On the left the area's far edge is tied to the end, but the icon still comes before
            // the name: the order inside the area is not mirrored. The vertices and the area share
            // the relation's own coordinates, so they compare directly.
            EXPECT_EQ(rjMaxX(info), end.x - 5);
        }
        else
        {
            EXPECT_EQ(info.x, end.x + 5);
        }

        const std::vector<RJPaintRecord> records = yxTestPaintRecords(relation);
        const auto drawn = std::find_if(records.begin(), records.end(),
                                        [](const RJPaintRecord& r) { return r.operation == "drawText"; });
        ASSERT_NE(drawn, records.end());
        EXPECT_EQ(drawn->text, "fk_orders_customer");
        EXPECT_EQ(drawn->arguments[0], name.x) << "the name is not drawn over the icon";
        EXPECT_TRUE(strokedIn(records, kLinkGrey));
        EXPECT_TRUE(strokedIn(records, kLinkBlue));
        // The next row starts on an empty diagram (the relation leaves with its tables).
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        m_diagram->removeRelatedObjectsFromDiagram({orders, customers}, false, false, undo, redo, subjects);
    }
}

TEST_F(RelationTest, TheIconIsHitAndRepaintedAndAnUnresolvedRelationShowsTheMarkerThere)
{
    YXDiagramRelation* relation = addRelation(addTable(m_orders, RJRect(0, 0, 160, 120)),
                                              addTable(m_customers, RJRect(400, 0, 160, 120)));
    relation->m_showName = false;
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    const RJRect icon = relation->getIconRect();
    // An icon without width would make the point below meaningless, so the test stops here in that
    // case.
    ASSERT_GT(icon.width, 0);
    const RJPoint inIcon(icon.x + icon.width / 2, icon.y + icon.height / 2);
    EXPECT_TRUE(relation->ptInRect(inIcon)) << "the icon's square answers with the name hidden";
    EXPECT_TRUE(relation->inRect(RJRect(inIcon.x, inIcon.y, 1, 1)));
    // The union with the icon equals the dirty rectangle only if the icon already lies within it,
    // so this tests containment.
    EXPECT_EQ(rjUnionRect(relation->customDirtyRect(), icon), relation->customDirtyRect());
    relation->setVisible(false);
    EXPECT_FALSE(relation->ptInRect(inIcon)) << "hidden, nothing of it is hit";
    relation->setVisible(true);

    // Black and white: the icon in black.
    relation->m_showName = true;
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    m_diagram->obtainDiagramSetting()->m_isBlackWhite = true;
    std::vector<RJPaintRecord> records = yxTestPaintRecords(relation);
    // Black takes the place of the blue strokes, so blue has to be gone and black present.
    EXPECT_FALSE(strokedIn(records, kLinkBlue));
    EXPECT_TRUE(strokedIn(records, RJColor(0, 0, 0, 1.0)));
    // Colours are switched back on because the later check for missing blue would pass in black
    // and white even with the link still drawn.
    m_diagram->obtainDiagramSetting()->m_isBlackWhite = false;

    // Unresolved on a file load: the question mark takes the icon's place and the link is not drawn.
    relation->m_loadRelationCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    YXDiagramObjectLoadInfo file;
    // The callback answers false, which leaves the relation unresolved, yet completing the load
    // still returns true.
    ASSERT_TRUE(relation->onLoadCompleted(&file));
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    YXUnknownObject* marker = relation->getUnknownIcon();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getRect(), relation->getIconRect());
    // The marker is an object of its own with its own records, so the whole recorder is kept here;
    // yxTestPaintRecords would return only those of the relation.
    RJPaintRecorder recorder;
    yxTestPaint(relation, recorder);
    EXPECT_FALSE(recorder.recordsOf(marker).empty());
    EXPECT_FALSE(strokedIn(recorder.recordsOf(relation), kLinkBlue));
    // Not in the overview.
    recorder.clear();
    // The recorder is emptied before this pass, since the marker's records from the pass above
    // would otherwise still be found.
    yxTestPaint(relation, recorder, {32});
    EXPECT_TRUE(recorder.recordsOf(marker).empty());
}

TEST_F(RelationTest, ARelationOnADiagramClaimsRoomForItsName)
{
    YXDiagramRelation* relation = addRelation(addTable(m_orders, RJRect(0, 0, 160, 120)),
                                              addTable(m_customers, RJRect(400, 0, 160, 120)));
    relation->m_showName = true;
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    EXPECT_TRUE(relation->obtainIsObjectNameRectOccupied());
    // The info area is relative to the relation while the claims are in diagram coordinates, so
    // the relation's global origin is added before comparing.
    const RJRect global = relation->getGlobalRect(false);
    const RJRect info = relation->getInfoRects();
    const std::vector<RJRect> claims = m_diagram->getOccupiedSpaces();
    EXPECT_NE(std::find(claims.begin(), claims.end(),
                        RJRect(global.x + info.x, global.y + info.y, info.width, info.height)),
              claims.end())
        << "the name and the icon together";
    // This relation was never put on a diagram, so it has no book of names to claim room in.
    YXDiagramRelation loose;
    EXPECT_FALSE(loose.supportOccupyNameRect());
}

TEST_F(RelationTest, AfterTheRowsAreReorderedARerouteBringsTheEndToItsRowAgain)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 160));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 160));
    YXDiagramRelation* relation = addRelation(orders, customers);
    // The row is measured anew on each call, so the same helper serves before and after the
    // reorder.
    auto rowMiddle = [&] {
        const RJRect row = orders->tableFieldRectForForeignKey(relation, false, true);
        return row.y + row.height / 2;
    };
    // This first reroute puts the end on its row, giving a known start; 160 is the right side of
    // the orders box.
    m_diagram->rerouteConnectors({relation});
    const int before = rowMiddle();
    ASSERT_EQ(globalVertices(relation).front(), RJPoint(160, before)) << "on the customer_id row";

    // The host moves customer_id to the top and refreshes the table.
    std::vector<YXTestField*>& fields = m_orders->fields;
    // Rotating by one sends the first field to the end and moves each of the others up a place.
    std::rotate(fields.begin(), fields.begin() + 1, fields.end());
    // The table takes in the new field order first and is then laid out; only after both does
    // rowMiddle give the new position.
    orders->modelObjectReplaced(&m_provider);
    orders->layout();
    const int after = rowMiddle();
    ASSERT_LT(after, before) << "the row moved up";

    // Earlier actions may have left steps already, so the count is taken just before the reroute
    // and has to grow by exactly one.
    const size_t steps = delegate()->m_steps.size();
    m_diagram->rerouteConnectors({relation});
    ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
    EXPECT_EQ(delegate()->m_steps.back().name, "Reroute Connectors");
    EXPECT_EQ(globalVertices(relation).front(), RJPoint(160, after));
    EXPECT_EQ(relation->obtainConnectedObject(0), orders);
    // Undo takes back only the reroute. The fields were reordered outside any step, so the end
    // returns to the old height although the row now sits higher.
    ASSERT_TRUE(delegate()->undo());
    EXPECT_EQ(globalVertices(relation).front(), RJPoint(160, before));
    ASSERT_TRUE(delegate()->redo());
    EXPECT_EQ(globalVertices(relation).front(), RJPoint(160, after));
}

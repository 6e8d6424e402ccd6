// Where a relation meets its table box: on the row of its key field, or on the "more" line when that row
// is left out, whether it is laid out, lit or routed anew.

#include "yx_model_test_fixture.h"

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_set>

namespace
{
// Takes only the position of the second rectangle and keeps the first one's size. It turns a
// rectangle local to the table into a global one.
RJRect moved(RJRect r, RJRect by)
{
    return RJRect(r.x + by.x, r.y + by.y, r.width, r.height);
}

// The bottom edge is excluded, so a y on the border of two stacked rows belongs to the lower one
// alone and can't pass for both.
bool insideVertically(int y, RJRect r)
{
    return y >= r.y && y < r.y + r.height;
}
} // namespace

// Eleven columns with a foreign key each go into a box too low for them, so both kinds of
// attachment occur in one table.
TEST_F(YXModelHostTest, ARelationToAnyRowAttachesInsideThatRowOrTheMoreLine)
{
    YXTestModelObject* customers = m_provider.addTable("sales", "customers");
    m_provider.addField(customers, "id", "int", true);
    for (int i = 0; i < 11; ++i)
    {
        const std::string field = "c" + std::to_string(i);
        m_provider.addField(m_model, field, "int");
        m_provider.addForeignKey("fk" + std::to_string(i), m_model, customers, {field}, {"id"});
    }
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    // Both tables go in with one call, and the relations between them come with it. The three
    // arguments before this line serve the call and are not looked at again.
    m_diagram->addNewModelObjects({m_model, customers}, RJPoint(20, 20), false, false, undo, redo, subjects);
    YXDiagramTable* orders = nullptr;
    for (YXDiagramObject* child : m_diagram->getRawChildren())
        if (auto* box = dynamic_cast<YXDiagramTable*>(child); box && box->m_modelObject == m_model)
            orders = box;
    ASSERT_TRUE(orders);
    orders->m_displayMode = YXModelObjectDisplayMode::Standard;
    // With a 26 high title, 1 unit of inset above and below and 16 high rows, 92 units remain,
    // room for five rows. The fifth is kept for the "more" line, so four columns show and seven
    // don't.
    orders->setRect(RJRect(40, 40, 160, 120));
    orders->layout();
    ASSERT_EQ(orders->getMoreText(), "7 more columns...");
    RJObject* more = orders->getMoreColumnsObject();

    ASSERT_EQ(orders->m_referencingRelations.size(), 11u);
    // The first pass checks the table's own answers after its layout, the second repeats them
    // after a reroute and also checks the line's real end point.
    for (int pass = 0; pass < 2; ++pass)
    {
        if (pass == 1)
            m_diagram->rerouteConnectors(std::set<YXDiagramObject*>(orders->m_referencingRelations.begin(),
                                                                    orders->m_referencingRelations.end()));
        for (YXDiagramRelation* relation : orders->m_referencingRelations)
        {
            const std::string field = relation->m_referencingFieldNames.at(0);
            SCOPED_TRACE(field + (pass == 1 ? " after a reroute" : ""));
            YXDiagramTableField* row = nullptr;
            // The layout fields include rows that are left out, so a row is found for every
            // relation and its visibility decides what stands in for it.
            for (YXDiagramTableField* r : orders->getLayoutFields())
                if (r->getFieldInfo().name == field)
                    row = r;
            ASSERT_TRUE(row);
            RJObject* shownBy = row->isVisible() ? static_cast<RJObject*>(row) : more;
            const RJRect global = orders->getGlobalRect(false);
            const RJRect expected = moved(shownBy->getRect(), global);

            EXPECT_EQ(orders->tableFieldRectForForeignKey(relation, false, true), expected);
            EXPECT_TRUE(insideVertically(orders->relationConnectPtForTable(relation, false, true).y, expected));
            const std::vector<RJPoint> vertices = relation->obtainGlobalVertices(relation->getVertices());
            ASSERT_FALSE(vertices.empty());
            if (pass == 1)
            {
                // The first vertex is the end at the referencing table. It is checked in this pass
                // only, once rerouting has placed the vertices anew.
                EXPECT_TRUE(insideVertically(vertices.front().y, expected))
                    << vertices.front().x << "," << vertices.front().y << " in " << expected.x << "," << expected.y
                    << "," << expected.width << "," << expected.height << " n=" << vertices.size()
                    << " local " << relation->getVertices().front().y << " rel " << relation->getRect().y;
            }

            // The relation acts as its own highlight source. Changing its sources is followed by
            // telling the table, which then lights the row or the line.
            relation->addHighlightSrc(YXDiagramObjectHighlightMode::Default, relation);
            orders->connectorHighlightChanged(relation);
            EXPECT_TRUE(shownBy->getHighlighted());
            if (shownBy == more)
            {
                // A left out row must stay unlit, as its highlight belongs to the line that stands
                // in for it.
                EXPECT_FALSE(row->getHighlighted());
            }
            // Has to be undone before the next relation: seven of them share the "more" line, and
            // a highlight left behind would make their checks pass for the wrong reason.
            relation->removeHighlightSrc(YXDiagramObjectHighlightMode::Default, relation);
            orders->connectorHighlightChanged(relation);
            EXPECT_FALSE(shownBy->getHighlighted());
        }
    }
}

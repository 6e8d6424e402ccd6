/*
 * Exercises how a table box serves the foreign keys drawn to it: which row a relation belongs to,
 * where its line meets the box, and when rows light up. The fixture provides the orders and
 * customers tables, and each test places its own boxes. Finished relations come from addRelation
 * and are bound to the fixture's key, while drawnRelation gives one still being drawn that knows
 * its field at one end. Completing such a relation goes through the host's delegate, which can
 * accept or refuse the new field.
 */
#include "yx_relation_test_support.h"

#include <libyx/model/yx_diagram_table_field.h>

namespace
{
// A relation being drawn from orders.customer_id to the customers box, met on no row.
YXDiagramRelation* drawnRelation(YXDiagram* diagram, YXDiagramTable* from, YXDiagramTable* to)
{
    // Made without end tables and bound to no foreign key, unlike the relation of addRelation; the
    // ends are connected by hand below.
    auto* relation = new YXDiagramRelation();
    diagram->setupDiagramObject(relation, false);
    diagram->addDiagramObject(relation, false, true);
    relation->updateIsCreating(true);
    // End 0 holds the table the line starts from, the last connector index the table it is dropped
    // on. The field name is stored for end 0 alone, so end 1 still answers an empty name until a
    // field is created there.
    relation->addConnectedObjectToMap(from, 0);
    relation->addConnectedObjectToMap(to, relation->obtainConnectorLastIndex());
    relation->setFieldCreatingForeignKey("customer_id", 0);
    return relation;
}
} // namespace

TEST_F(RelationTest, ARelationDrawnToNoRowCreatesTheReferencingField)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    for (bool accepted : {true, false})
    {
        SCOPED_TRACE(accepted);
        delegate()->m_acceptFieldUpdates = accepted;
        // Both logs outlive a pass of the loop, so they are emptied to let the checks count this
        // pass alone.
        delegate()->m_fieldUpdates.clear();
        YXDiagramRelation* relation = drawnRelation(m_diagram, orders, customers);
        // Read anew in each pass, because the field accepted in the first pass stays in the
        // customers table.
        const size_t fields = m_customers->fields.size();
        m_provider.m_undoLog.clear();
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        customers->createTableFieldForNewForeignKey(relation, undo, redo, subjects);
        ASSERT_EQ(delegate()->m_fieldUpdates.size(), 1u);
        const auto& update = delegate()->m_fieldUpdates[0];
        EXPECT_EQ(update.name, "customer_id") << "the host's name from the field of the other table";
        EXPECT_EQ(update.typeText, "bigint") << "the other table's field type";
        EXPECT_FALSE(update.primaryKey);
        EXPECT_FALSE(update.standalone) << "the caller registers the step";
        if (accepted)
        {
            EXPECT_EQ(m_customers->fields.size(), fields + 1);
            EXPECT_TRUE(m_provider.m_undoLog.empty());
            EXPECT_EQ(relation->getFieldCreatingForeignKey(1), "customer_id");
            EXPECT_TRUE(subjects.count(m_customers));
        }
        else
        {
            // The field is created before the delegate refuses it, so a refusal has to run that
            // step's undo. The relation's end and the set of subjects then look as if nothing had
            // been dropped.
            EXPECT_EQ(m_provider.m_undoLog, (std::vector<std::string>{"undo createModelField"}))
                << "the created field goes again";
            EXPECT_EQ(relation->getFieldCreatingForeignKey(1), "");
            EXPECT_FALSE(subjects.count(m_customers));
        }
    }
}

TEST_F(RelationTest, TheTableFindsRowsAndAttachPointsOfItsRelations)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    YXDiagramTableField* row = orders->getTableFieldWithName("CUSTOMER_ID");
    ASSERT_NE(row, nullptr) << "names match ignoring case";
    EXPECT_EQ(orders->getTableFieldWithName("missing"), nullptr);
    const RJRect rect = orders->tableFieldRectForForeignKey(relation, false, false);
    EXPECT_EQ(rect, row->getRect());
    const RJPoint attach = orders->relationConnectPtForTable(relation, false, false);
    EXPECT_EQ(attach.y, rect.y + rect.height / 2);
    EXPECT_EQ(attach.x, orders->getBoundingRect().x + orders->getBoundingRect().width)
        << "the side facing customers";
    // The row is looked up by the relation's field names at the time of the call: no layout runs
    // in between, yet a name without a row gives an empty rectangle and a y of 0.
    relation->m_referencingFieldNames = {"nothing"};
    EXPECT_EQ(orders->tableFieldRectForForeignKey(relation, false, false), RJRect());
    EXPECT_EQ(orders->relationConnectPtForTable(relation, false, false).y, 0);

    // An existing relation's end does not leave the table; one being drawn does.
    EXPECT_FALSE(orders->connectorTryDisconnect(relation, 0, RJPoint(-500, -500)));
    // Over a row the row lights up and is the one a relation starts from.
    orders->highlightTableFieldWithPointInTable(RJPoint(row->getRect().x + 2, row->getRect().y + 2));
    EXPECT_TRUE(row->getHighlighted());
    orders->hideHighlightConnectOver();
    EXPECT_FALSE(row->getHighlighted());
}

TEST_F(RelationTest, ARowStaysLitWhileAnyHighlightedRelationLightsIt)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    // Both relations are bound to the same foreign key, so they light the same customer_id row,
    // each with itself as the source.
    YXDiagramRelation* first = addRelation(orders, customers);
    YXDiagramRelation* second = addRelation(orders, customers);
    YXDiagramTableField* row = orders->getTableFieldWithName("customer_id");
    ASSERT_NE(row, nullptr);
    using Mode = YXDiagramObjectHighlightMode;
    first->addHighlightSrc(Mode::Default, first);
    second->addHighlightSrc(Mode::Default, second);
    EXPECT_EQ(orders->getHighlightCount(row), 2);
    EXPECT_TRUE(row->getHighlighted());
    first->removeHighlightSrc(Mode::Default, first);
    EXPECT_EQ(orders->getHighlightCount(row), 1);
    EXPECT_TRUE(row->getHighlighted()) << "the second relation still lights it";
    second->removeHighlightSrc(Mode::Default, second);
    EXPECT_EQ(orders->getHighlightCount(row), 0);
    EXPECT_FALSE(row->getHighlighted());
    // This source is already gone, so removing it again must not be counted.
    second->removeHighlightSrc(Mode::Default, second);
    EXPECT_EQ(orders->getHighlightCount(row), 0) << "never below zero";
}

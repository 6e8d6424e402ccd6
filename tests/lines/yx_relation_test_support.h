#pragma once

// Two host tables, a foreign key between them and their boxes on a diagram of the test host, for the
// relation and view-relation tests.

#include "yx_lines_test_support.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

#include <functional>
#include <unordered_set>

class RelationTest : public LinesTest
{
protected:
    RelationTest()
    {
        m_provider.addField(m_orders, "id", "int", true);
        m_provider.addField(m_orders, "customer_id", "bigint");
        m_provider.addField(m_customers, "id", "bigint", true);
        m_provider.addField(m_customers, "name", "varchar(40)");
        m_fk = m_provider.addForeignKey("fk_orders_customer", m_orders, m_customers, {"customer_id"}, {"id"});
    }

    YXDiagramTable* addTable(YXTestModelObject* model, RJRect rect)
    {
        auto* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, model, rect);
        table->m_displayMode = YXModelObjectDisplayMode::Standard;
        table->layout();
        return table;
    }

    /// A relation bound to the foreign key, added between the boxes as one change.
    YXDiagramRelation* addRelation(YXDiagramTable* referencing, YXDiagramTable* referenced)
    {
        auto* relation = new YXDiagramRelation(referencing, referenced);
        m_diagram->setupDiagramObject(relation, false);
        relation->m_modelObject = m_fk;
        relation->modelObjectInit(&m_provider);
        std::unordered_set<void*> subjects;
        m_diagram->addDiagramObjects({relation}, m_addUndo, m_addRedo, subjects);
        return relation;
    }

    YXTestDataProvider& m_provider = m_host.m_dataProvider;
    YXTestModelObject* m_orders = m_provider.addTable("sales", "orders");
    YXTestModelObject* m_customers = m_provider.addTable("sales", "customers");
    YXTestForeignKey* m_fk = nullptr;
    std::function<void()> m_addUndo;
    std::function<void()> m_addRedo;
};

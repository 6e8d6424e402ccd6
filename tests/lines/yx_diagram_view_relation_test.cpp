/*
 * Checks the connector that joins a view's box to the table it reads: its derived name, its entry
 * in the sets kept by both boxes, its grey dashed look, and how it goes, returns and is renamed
 * with them. The fixture creates the view's model object and box, then builds the relation
 * directly between two existing boxes and hands it to the diagram. Boxes therefore have to be
 * placed before addViewRelation is called. Renames accumulate within a test, so later expected
 * names build on earlier ones.
 */
#include "yx_relation_test_support.h"

#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_view.h>

#include <algorithm>

namespace
{
class ViewRelationTest : public RelationTest
{
protected:
    YXDiagramView* addView(RJRect rect)
    {
        YXTestModelObject* model = m_provider.addView("sales", "recent_orders", {m_orders});
        auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, model, rect);
        view->layout();
        return view;
    }

    YXDiagramViewRelation* addViewRelation(YXDiagramModelObject* reading, YXDiagramModelObject* read)
    {
        // The argument order fixes the roles: the first object becomes the reading end, which is
        // connected object 0 and comes first in the name.
        auto* relation = new YXDiagramViewRelation(reading, read);
        m_diagram->setupDiagramObject(relation, false);
        std::unordered_set<void*> subjects;
        m_diagram->addDiagramObjects({relation}, m_addUndo, m_addRedo, subjects);
        return relation;
    }
};
} // namespace

TEST_F(ViewRelationTest, NameLookAndEnds)
{
    YXDiagramView* view = addView(RJRect(0, 0, 160, 120));
    YXDiagramTable* orders = addTable(m_orders, RJRect(400, 0, 160, 120));
    YXDiagramViewRelation* relation = addViewRelation(view, orders);
    EXPECT_EQ(relation->getName(), "VR_recent_orders_orders");
    relation->setName("anything");
    EXPECT_EQ(relation->getName(), "VR_recent_orders_orders") << "the given text is ignored with both ends";
    // Without ends there is nothing to derive a name from, so the text passed to setName is kept.
    YXDiagramViewRelation loose;
    loose.setName("kept");
    EXPECT_EQ(loose.getName(), "kept");
    EXPECT_FALSE(relation->isRenamable());
    EXPECT_EQ(relation->obtainDisplayTypeName(), "View Relation");
    EXPECT_EQ(relation->obtainConnectedObject(0), view) << "index 0 is the reading end";
    // Each box records the relation in a different set, by its role: the reading box under
    // referencing, the read box under referenced.
    EXPECT_TRUE(view->m_referencingViewRelations.count(relation));
    EXPECT_TRUE(orders->m_referencedViewRelations.count(relation));
    EXPECT_EQ(relation->getPropertyValueStringInternal(YXProperty::RelationReferencingModelObject),
              "recent_orders");
    EXPECT_EQ(relation->getPropertyValueStringInternal(YXProperty::RelationReferencedModelObject), "orders");
    std::set<YXDiagramObjectAction> actions;
    relation->obtainSupportedActions(actions);
    EXPECT_TRUE(actions.count(YXDiagramObjectAction::SelectAllViewRelations));
    EXPECT_TRUE(actions.count(YXDiagramObjectAction::RerouteConnectors));
    EXPECT_FALSE(actions.count(YXDiagramObjectAction::DeleteFromDiagram));
    std::set<YXDiagramObject*> removeWith;
    std::set<YXDiagramObject*> keep;
    EXPECT_FALSE(relation->obtainRemovalInfo(true, removeWith, keep));
    RJHintInfo hint;
    relation->customShowHintInfo(hint);
    ASSERT_FALSE(hint.rows.empty());
    // Only the last row is compared, so rows before it may change without breaking this test.
    EXPECT_EQ(hint.rows.back(), (std::pair<std::string, std::string>{"Referencing: recent_orders", ""}));

    // Grey, dashed 7 on 3 off, in both themes.
    for (YXTheme theme : {YXTheme::Light, YXTheme::Dark})
    {
        SCOPED_TRACE(static_cast<int>(theme));
        relation->applyTheme(theme);
        // The default colour is set again after each theme is applied, and both themes must end in
        // the same grey.
        relation->setPropertyValueDefault(YXProperty::ObjectColor, false);
        const std::vector<RJPaintRecord> records = yxTestPaintRecords(relation);
        const auto dash =
            std::find_if(records.begin(), records.end(),
                         [](const RJPaintRecord& r) { return r.operation == "setLineDashPattern"; });
        ASSERT_NE(dash, records.end());
        // Only the first two arguments are compared, so the record needs at least two and may
        // carry more.
        EXPECT_EQ(std::vector<double>(dash->arguments.begin(), dash->arguments.begin() + 2),
                  (std::vector<double>{7, 3}));
        const auto stroke = std::find_if(records.begin(), records.end(),
                                         [](const RJPaintRecord& r) { return r.operation == "stroke"; });
        ASSERT_NE(stroke, records.end());
        EXPECT_EQ(stroke->color, RJColor(153, 153, 153, 1.0));
    }
}

TEST_F(ViewRelationTest, LeavesWithEitherBoxAndComesBackOnUndo)
{
    // The second pass runs on the diagram the first one leaves, where undo has put its boxes back,
    // so each check uses the pointers of its own pass.
    for (bool removeView : {true, false})
    {
        SCOPED_TRACE(removeView);
        YXDiagramView* view = addView(RJRect(0, 0, 160, 120));
        YXDiagramTable* orders = addTable(m_orders, RJRect(400, 0, 160, 120));
        YXDiagramViewRelation* relation = addViewRelation(view, orders);
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        // Only one box is listed for removal; the relation has to be found through it and must
        // also leave the set of the box that stays.
        m_diagram->removeRelatedObjectsFromDiagram(
            {removeView ? static_cast<YXDiagramObject*>(view) : orders}, false, false, undo, redo, subjects);
        EXPECT_EQ(relation->getParent(), nullptr);
        EXPECT_FALSE(view->m_referencingViewRelations.count(relation));
        EXPECT_FALSE(orders->m_referencedViewRelations.count(relation));
        // Calling an empty std::function throws, so the test stops here if no undo was supplied.
        ASSERT_TRUE(undo);
        undo();
        EXPECT_NE(relation->getParent(), nullptr);
        EXPECT_TRUE(view->m_referencingViewRelations.count(relation));
        EXPECT_TRUE(orders->m_referencedViewRelations.count(relation));
        // The pointers from before the removal are compared again, so undo has to reattach the
        // same objects, ends included, and not build new ones.
        EXPECT_EQ(relation->m_referencingModelObject, view);
        EXPECT_EQ(relation->obtainConnectedObject(0), view);
    }
}

TEST_F(ViewRelationTest, TheNameFollowsARenamedBoxAndClaimsItsRoom)
{
    YXDiagramView* view = addView(RJRect(0, 0, 160, 120));
    YXDiagramTable* orders = addTable(m_orders, RJRect(400, 0, 160, 120));
    YXDiagramViewRelation* relation = addViewRelation(view, orders);
    ASSERT_EQ(relation->getName(), "VR_recent_orders_orders");
    // The host renames the view, then the table it reads.
    view->updateModelObjectName("late_orders");
    // Nothing is called on the relation itself; renaming the box alone has to rebuild the name.
    EXPECT_EQ(relation->getName(), "VR_late_orders_orders");
    orders->updateModelObjectName("orders_2024");
    EXPECT_EQ(relation->getName(), "VR_late_orders_orders_2024");

    // A view relation whose reading end is a table follows that table's renames too.
    YXDiagramViewRelation* fromTable = addViewRelation(orders, view);
    ASSERT_EQ(fromTable->getName(), "VR_orders_2024_late_orders");
    orders->updateModelObjectName("orders_b");
    EXPECT_EQ(fromTable->getName(), "VR_orders_b_late_orders");
    // One rename has to reach both relations, since this table is the read end of one and the
    // reading end of the other.
    EXPECT_EQ(relation->getName(), "VR_late_orders_orders_b");

    // On a diagram its shown name takes room in the diagram's book of names; off a diagram it claims none.
    relation->m_showName = true;
    // m_showName is assigned as a plain field, so a new layout is requested by hand before the
    // name's room is checked.
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    EXPECT_TRUE(relation->obtainIsObjectNameRectOccupied());
    YXDiagramViewRelation loose;
    EXPECT_FALSE(loose.supportOccupyNameRect());
}

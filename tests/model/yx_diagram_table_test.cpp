/*
 * Drives a table box through the test host and checks what it reads from the model, shows, offers
 * and sends back. Most tests fill m_model, bind a box to it with addTable(), then change the model
 * or send mouse events and look at the rows, the hint, the drag state or the delegate's record of
 * calls. A refresh through modelObjectReplaced() makes new rows and frees the old ones, so several
 * tests trigger it in the middle of a gesture and check that the table has let go of them. Tests
 * that aim at a row call placeRows() first, which gives the rows known places. Others need no host
 * and set the members of a standalone YXDiagramTable directly.
 */
#include "yx_model_test_fixture.h"

#include <bh/bh_json.h>
#include <rj/rj_control.h>
#include <rj/rj_timer.h>

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Action = YXDiagramObjectAction;
// Row n covers 30 + 20n up to 50 + 20n in the table's space, so row 1 runs from 50 to 70.
constexpr int kRowTop = 30;
constexpr int kRowHeight = 20;

class TableTest : public YXModelHostTest
{
protected:
    // Binding reads the model at this moment, so fields and comments have to be in m_model
    // beforehand; later changes need a refresh to show.
    YXDiagramTable* addTable() { return yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model); }
    // Adds to the host's model, not to a box. Boxes that already exist keep the rows they have
    // until they are refreshed.
    void addFields(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            m_provider.addField(m_model, name, "int");
    }
    // Rows stacked below a 30 high title, as the table's layout will place them.
    static void placeRows(YXDiagramTable* table)
    {
        // Three rows start at 30, 50 and 70 and end at 90. Fixed places keep the mouse tests
        // independent of fonts and of the notation.
        int y = kRowTop;
        for (YXDiagramTableField* row : table->getFields())
        {
            row->setRect(RJRect(0, y, table->getRect().width, kRowHeight));
            y += kRowHeight;
        }
    }
    // Takes the names from the field information rather than from the displayed text, which some
    // notations decorate.
    static std::vector<std::string> rowNames(YXDiagramTable* table)
    {
        std::vector<std::string> names;
        for (YXDiagramTableField* row : table->getFields())
            names.push_back(row->getFieldInfo().name);
        return names;
    }
    // No keys by default, as for a plain mouse move.
    static RJEvent at(RJEventType type, RJPoint point, unsigned keys = 0)
    {
        return RJEvent(type, point, keys);
    }
};
} // namespace

TEST_F(TableTest, BindingReadsTheTableAndShowsOneRowPerHostField)
{
    m_model->comment = "all orders";
    m_model->dimensional = true;
    // Role 2 is read back as Fact below.
    m_model->role = 2;
    addFields({"id", "customer", "total"});
    YXDiagramTable* table = addTable();

    EXPECT_EQ(table->getName(), "orders");
    EXPECT_EQ(table->getComment(), "all orders");
    EXPECT_TRUE(table->m_isDimensionalModeling);
    EXPECT_EQ(table->m_dimensionalRole, YXDimensionalRole::Fact);
    EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "customer", "total"}));
    for (YXDiagramTableField* row : table->getFields())
    {
        // Rows are children of the table and share the diagram's one setting object, which is how
        // a change of notation reaches them.
        EXPECT_EQ(row->getParent(), table);
        EXPECT_EQ(row->m_diagramSettings, m_diagram->obtainDiagramSetting());
        EXPECT_TRUE(row->getHighlightable());
    }
    // A table without fields has only its (hidden) more-columns row.
    YXTestModelObject* empty = m_provider.addTable("sales", "empty");
    auto* bare = yxTestAddModelBox<YXDiagramTable>(m_diagram, empty);
    EXPECT_TRUE(bare->getFields().empty());
    ASSERT_NE(bare->getMoreColumnsObject(), nullptr);
    EXPECT_FALSE(bare->getMoreColumnsObject()->isVisible());
    // The more-columns row is a child too, but getFields() doesn't list it. Code that counts
    // children has to allow for this extra one.
    EXPECT_EQ(bare->getChildrenCount(), 1u);
}

TEST_F(TableTest, RowsOfABoundTableShowTheTextsOfTheDiagramsNotation)
{
    // The first field is a key. The second has no type and one alternate key, which brings out the
    // differences between the notations.
    m_provider.addField(m_model, "id", "int", true);
    m_provider.addField(m_model, "note", "")->alternateKeys = {1};
    YXDiagramTable* table = addTable();
    struct Row
    {
        YXDiagramNotation notation;
        std::vector<std::string> names;
        std::vector<std::string> descriptions;
    };
    using N = YXDiagramNotation;
    // For a field without a type, Default leaves the description empty while UML still writes the
    // colon. IDEF1X numbers alternate keys from 1, so the stored 1 appears as AK2. CrowsFoot marks
    // the key in the name and indents the other names by two spaces to line up with it.
    const Row rows[] = {
        {N::Default, {"id", "note"}, {": int", ""}},
        {N::Simple, {"id", "note"}, {"", ""}},
        {N::IDEF1X, {"id", "note"}, {"", " (O) (AK2)"}},
        {N::UML, {"id", "note"}, {": int", ": "}},
        {N::CrowsFoot, {"* id", "  note"}, {"", ""}},
        {N::Classic, {"id", "note"}, {": int", ""}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.notation));
        m_diagram->obtainDiagramSetting()->m_notation = row.notation;
        // The notation is written straight into the setting, which tells the rows nothing, so each
        // is marked by hand to have its texts made again by layout().
        for (YXDiagramTableField* field : table->getFields())
            field->setRequireToVerifyLayout(true);
        table->layout();
        std::vector<std::string> names;
        std::vector<std::string> descriptions;
        for (YXDiagramTableField* field : table->getFields())
        {
            names.push_back(field->getName());
            descriptions.push_back(field->getDescription());
        }
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(descriptions, row.descriptions);
    }
}

TEST_F(TableTest, NullHandlesAreSkippedAndDisabledHighlightingReachesEveryRow)
{
    addFields({"id"});
    // A null handle between two good ones shows that it is skipped and that reading goes on behind
    // it.
    m_model->fields.push_back(nullptr);
    addFields({"name"});
    // The flag sits on the table's model object, yet it has to arrive at each single row.
    m_model->fieldsHighlightDisabled = true;
    YXDiagramTable* table = addTable();
    EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "name"}));
    for (YXDiagramTableField* row : table->getFields())
        EXPECT_FALSE(row->getHighlightable());
}

TEST_F(TableTest, HostRefreshDuringAHoverLeavesNoPointerToFreedRows)
{
    m_model->comment = "all orders";
    addFields({"id", "customer"});
    m_model->fields[1]->comment = "who ordered";
    YXDiagramTable* table = addTable();
    placeRows(table);
    // The point is at y = 55, inside row 1 (50 to 70). That row's field has a comment, so a hint
    // is due and the table remembers the row for it.
    ASSERT_TRUE(table->shouldTriggerShowHint(at(RJEventTypeMouseMoved, RJPoint(10, kRowTop + kRowHeight + 5))));
    ASSERT_EQ(table->getHintField(), table->getFields()[1]);

    // Drops the field under the mouse, so after the refresh no new row corresponds to the
    // remembered one.
    m_model->fields.pop_back();
    table->modelObjectReplaced(&m_provider);
    EXPECT_EQ(table->getHintField(), nullptr);
    // The pending hint now describes the table, not the freed row.
    RJHintInfo hint;
    // The hint is asked for after the refresh, as happens when its delay runs out late. With no
    // row remembered, the table answers with its own comment.
    ASSERT_TRUE(table->customShowHintInfo(hint));
    ASSERT_EQ(hint.rows.size(), 1u);
    EXPECT_EQ(hint.rows[0], std::make_pair(std::string("Comment:"), std::string("all orders")));
}

// Puts three things in flight at once, a drag, a pending click and a right press, each of which
// ties the table or a timer to a row, and then refreshes.
TEST_F(TableTest, HostRefreshDuringADragOrAPendingClickLeavesNoPointerToFreedRows)
{
    addFields({"id", "customer", "total"});
    YXDiagramTable* table = addTable();
    placeRows(table);
    YXDiagramTableField* dragged = table->getFields()[1];
    YXDiagramTableField* clicked = table->getFields()[2];
    int edits = 0;
    // The table's record for this row alone, with its edit counted.
    auto callbacks = std::make_shared<YXDiagramTableFieldCallbacks>(*clicked->m_callbacks);
    callbacks->m_showInplaceEditCallback = [&edits](YXDiagramTableField*, YXShowInplaceEditInfo&, RJControl*,
                                                    const RJRect&) { ++edits; };
    clicked->m_callbacks = callbacks;

    // Shift with the left button is what starts dragging a row; the test's later plain press on
    // another row counts as a click.
    const unsigned shiftLeft = RJEventKeyLeftMouse | RJEventKeyShift;
    dragged->callEventResponder(RJEventResponderTypeMouseDown, at(RJEventTypeLeftMouseDown, RJPoint(5, 5), shiftLeft));
    // Points sent to a row are in the row's own space. Row 1 starts at 50, so y = 40 here means 90
    // in the table.
    dragged->callEventResponder(RJEventResponderTypeMouseDragging,
                                at(RJEventTypeLeftMouseDragged, RJPoint(5, 40), RJEventKeyLeftMouse));
    ASSERT_EQ(table->getDraggingField(), dragged);
    // While it is dragged, the row is taken out of getFields().
    EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "total"}));
    // Press and release make a click whose edit is started by a timer, so it is still waiting when
    // the refresh comes.
    clicked->callEventResponder(RJEventResponderTypeMouseDown,
                                at(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse));
    clicked->callEventResponder(RJEventResponderTypeMouseUp, at(RJEventTypeLeftMouseUp, RJPoint(5, 5), RJEventKeyLeftMouse));
    // y = 35 lies in row 0, which the table now holds as the pressed field.
    table->customMouseDownResponder(at(RJEventTypeRightMouseDown, RJPoint(10, kRowTop + 5), RJEventKeyRightMouse));
    ASSERT_EQ(table->getPressedField(), table->getFields()[0]);

    table->modelObjectReplaced(&m_provider);
    EXPECT_EQ(table->getDraggingField(), nullptr);
    EXPECT_EQ(table->getDropIndex(), -1);
    EXPECT_EQ(table->getPressedField(), nullptr);
    EXPECT_EQ(table->obtainActiveField(), nullptr);
    // The rows come from the host again, so the dragged one is back in its model place although no
    // drop took place.
    EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "customer", "total"}));
    // Hit tests and the dirty area no longer look at the dragged row; the freed row's click never fires.
    EXPECT_FALSE(table->ptInRect(RJPoint(5, 500)));
    // The qualified call gives the plain area of the base class. The two are equal once no dragged
    // row widens the table's own.
    EXPECT_EQ(table->customDirtyRect(), table->YXDiagramModelObject::customDirtyRect());
    // Lets the click's waiting time pass. A timer that outlived its row would now call the
    // counting callback, or reach into freed memory.
    rjAdvanceTime(300);
    EXPECT_EQ(edits, 0);
}

TEST_F(TableTest, DroppedRowIsPutBackMovedOrRemovedThroughTheHost)
{
    addFields({"id", "customer", "total"});
    struct Row
    {
        const char* label;
        RJPoint dragTo; // in the dragged row's own space, which starts at (0, 50) in the table
        std::vector<std::string> calls;
        int movedIndex;
    };
    // In the table these points are y = 55, 150 and 350: in the row's own slot, below the last
    // row, which ends at 90, and beyond the table. With the dragged row lifted out two remain, so
    // index 2 means the end of the list.
    const Row rows[] = {
        {"where it came from", {5, 5}, {}, -1},
        {"below the last row", {5, 100}, {"moveModelField"}, 2},
        {"outside the table", {5, 300}, {"removeModelField"}, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Each round gets a new box on the same model. The delegate merely records the requests,
        // so the model still has its three fields in every round.
        YXDiagramTable* table = addTable();
        placeRows(table);
        delegate()->m_calls.clear();
        delegate()->m_movedFields.clear();
        delegate()->m_removedFields.clear();
        YXDiagramTableField* dragged = table->getFields()[1];
        const unsigned shiftLeft = RJEventKeyLeftMouse | RJEventKeyShift;
        dragged->callEventResponder(RJEventResponderTypeMouseDown,
                                    at(RJEventTypeLeftMouseDown, RJPoint(5, 5), shiftLeft));
        dragged->callEventResponder(RJEventResponderTypeMouseDragging,
                                    at(RJEventTypeLeftMouseDragged, row.dragTo, RJEventKeyLeftMouse));
        dragged->callEventResponder(RJEventResponderTypeMouseUp,
                                    at(RJEventTypeLeftMouseUp, row.dragTo, RJEventKeyLeftMouse));
        EXPECT_EQ(delegate()->m_calls, row.calls);
        if (row.movedIndex >= 0)
        {
            ASSERT_EQ(delegate()->m_movedFields.size(), 1u);
            // The host is given its own field handle and not the row, and the handle is compared
            // by address.
            EXPECT_EQ(delegate()->m_movedFields[0], std::make_pair(static_cast<void*>(m_model->fields[1]), row.movedIndex));
        }
        if (row.calls == std::vector<std::string>{"removeModelField"})
        {
            EXPECT_EQ(delegate()->m_removedFields, std::vector<void*>{m_model->fields[1]});
        }
        // Until the host refreshes, the row keeps its place.
        EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "customer", "total"}));
        // The drag ends with the release whatever the host was asked to do, including when it was
        // asked nothing.
        EXPECT_EQ(table->getDraggingField(), nullptr);
    }
}

TEST_F(TableTest, HostThatRefreshesWhileAnsweringADropFreesTheRowSafely)
{
    addFields({"id", "customer"});
    YXDiagramTable* table = addTable();
    placeRows(table);
    // The host removes the field and refreshes the table before the drop returns.
    table->m_removeModelFieldCallback = [this, table](void* field)
    {
        // Takes the handle out of the model first, so the refresh that follows makes no row for
        // it.
        std::erase(m_model->fields, static_cast<YXTestField*>(field));
        table->modelObjectReplaced(&m_provider);
    };
    YXDiagramTableField* dragged = table->getFields()[1];
    const unsigned shiftLeft = RJEventKeyLeftMouse | RJEventKeyShift;
    dragged->callEventResponder(RJEventResponderTypeMouseDown, at(RJEventTypeLeftMouseDown, RJPoint(5, 5), shiftLeft));
    dragged->callEventResponder(RJEventResponderTypeMouseDragging,
                                at(RJEventTypeLeftMouseDragged, RJPoint(5, 300), RJEventKeyLeftMouse));
    // The handler has to notice that its row is gone and answer false without touching it. From
    // here on `dragged` points to a freed row and must not be used.
    EXPECT_FALSE(dragged->callEventResponder(RJEventResponderTypeMouseUp,
                                             at(RJEventTypeLeftMouseUp, RJPoint(5, 300), RJEventKeyLeftMouse)));
    EXPECT_EQ(rowNames(table), std::vector<std::string>{"id"});
    EXPECT_EQ(table->getDraggingField(), nullptr);
}

TEST_F(TableTest, ModellingMethodChangeRereadsOnlyRoleAndComponent)
{
    m_model->comment = "before";
    addFields({"id"});
    YXDiagramTable* table = addTable();
    YXDiagramTableField* row = table->getFields()[0];
    // Comment and component change together, so the test can tell which of them the call below
    // picks up.
    m_model->comment = "after";
    m_model->dataVault = true;
    m_model->component = 3;
    table->modelObjectModelingMethodChanged(&m_provider);
    EXPECT_TRUE(table->m_isDataVaultModeling);
    // Component 3 is read back as Satellite.
    EXPECT_EQ(table->m_dataVaultComponent, YXDataVaultComponent::Satellite);
    EXPECT_EQ(table->getComment(), "before");
    // The same address means the rows weren't made anew, so pointers to them outlive a change of
    // the modelling method.
    EXPECT_EQ(table->getFields()[0], row);

    // The full refresh reads the rest, including the comment that was passed over before.
    table->refreshFieldsForDocument(&m_provider);
    EXPECT_EQ(table->getComment(), "after");
}

TEST(TableFactoryTest, JsonFactoryMakesTablesAndRows)
{
    YXJsonObjectFactory factory;
    for (const char* type : {"YXDiagramTable", "YXDiagramTableField"})
    {
        SCOPED_TRACE(type);
        // The caller owns what the factory makes.
        std::unique_ptr<RJJsonObject> object(factory.create(type));
        ASSERT_NE(object, nullptr);
        // The type name an object writes must be the one the factory accepts, or a saved object
        // couldn't be made again on loading.
        EXPECT_EQ(object->customSerializeTypeID(), type);
    }
}

TEST_F(TableTest, WholeObjectSnapshotKeepsTheRowsTheTablePointsTo)
{
    addFields({"id", "customer"});
    YXDiagramTable* table = addTable();
    const std::vector<YXDiagramTableField*> rows = table->getFields();
    // The snapshot holds the table with its children, so copies of the rows are in it.
    const std::string snapshot = table->obtainJsonString();
    // Makes sure that the rows really are in the snapshot; otherwise the load below would have
    // nothing to bring back and would prove nothing.
    EXPECT_NE(snapshot.find("\"typeID\":\"YXDiagramTableField\""), std::string::npos);
    // A refresh replaces the rows; the older snapshot must not bring its copies back over them.
    table->modelObjectReplaced(&m_provider);
    // Kept by address: after the load the table has to point to these very objects, not to equal
    // ones.
    const std::vector<YXDiagramTableField*> fresh = table->getFields();
    YXJsonObjectFactory factory;
    ASSERT_TRUE(table->loadJsonString(snapshot, &factory));
    EXPECT_EQ(table->getFields(), fresh);
    // The extra one is the more-columns row. Copies of rows taken from the snapshot would raise
    // the count.
    EXPECT_EQ(table->getChildrenCount(), fresh.size() + 1);
    for (YXDiagramTableField* row : table->getFields())
        EXPECT_EQ(row->getParent(), table);
}

TEST_F(TableTest, RemovalTakesEveryAttachedRelationAndUndoRestoresTheSets)
{
    YXDiagramTable* table = addTable();
    // The test owns the relations, while the table's five sets hold plain pointers to them. The
    // redo at the end empties the sets again before the relations are destroyed.
    auto referencing = std::make_unique<YXDiagramRelation>();
    auto referenced = std::make_unique<YXDiagramRelation>();
    auto unresolved = std::make_unique<YXDiagramRelation>();
    auto readingView = std::make_unique<YXDiagramViewRelation>();
    auto readByView = std::make_unique<YXDiagramViewRelation>();
    // One relation in each set, all different, so a set that is forgotten shows up as a missing
    // entry.
    table->m_referencingRelations = {referencing.get()};
    table->m_referencedRelations = {referenced.get()};
    table->m_unresolvedRelations = {unresolved.get()};
    table->m_referencedViewRelations = {readByView.get()};
    table->m_referencingViewRelations = {readingView.get()};

    std::set<YXDiagramObject*> removeWith;
    std::set<YXDiagramObject*> keep;
    // Adds to the sets it is given. Whatever hangs on the table has to go with it, and nothing is
    // named to be kept.
    EXPECT_TRUE(table->obtainRemovalInfo(false, removeWith, keep));
    const std::set<YXDiagramObject*> all = {referencing.get(), referenced.get(), unresolved.get(), readingView.get(),
                                            readByView.get()};
    EXPECT_EQ(removeWith, all);
    EXPECT_TRUE(keep.empty());

    YXDiagramObject::UndoClosureList undo;
    YXDiagramObject::UndoClosureList redo;
    // Empties the sets and appends to both lists the steps that bring the relations back or take
    // them away again.
    table->cleanUpAfterRemoveDiagramObject(undo, redo);
    const auto empty = [table]
    {
        return table->m_referencingRelations.empty() && table->m_referencedRelations.empty() &&
               table->m_unresolvedRelations.empty() && table->m_referencedViewRelations.empty() &&
               table->m_referencingViewRelations.empty();
    };
    EXPECT_TRUE(empty());
    for (auto& action : undo)
        action();
    std::set<YXDiagramObject*> restored;
    table->obtainRemovalInfo(false, restored, keep);
    EXPECT_EQ(restored, all);
    // The collected result can't tell which set a relation came from, so this one is looked up
    // where it belongs.
    EXPECT_EQ(table->m_unresolvedRelations, std::set<YXDiagramRelation*>{unresolved.get()});
    for (auto& action : redo)
        action();
    EXPECT_TRUE(empty());

    // The relation is no longer attached, so there is no end of it to find a group for.
    EXPECT_EQ(table->obtainTargetGroupByConnector(referencing.get()), nullptr);
}

// Runs on standalone tables without a host. Each case checks just the actions it lists, so a new
// action breaks nothing here until it is added to a row.
TEST_F(TableTest, ActionsFollowRoleComponentMarkerNotationAndCompactForm)
{
    struct Row
    {
        const char* label;
        bool dimensional;
        int role;
        bool dataVault;
        int component;
        YXDiagramNotation notation;
        RJSize size;
        bool marker;
        std::vector<Action> present;
        std::vector<Action> absent;
    };
    using N = YXDiagramNotation;
    // The roles are 1 Dimension, 2 Fact and 3 Outrigger; 4 lies beyond them and yields no such
    // action. A dimensional table is judged by its role alone: with role 0 it offers nothing of
    // the kind, even if it has a Data Vault component.
    const Row rows[] = {
        {"plain table", false, 0, false, 0, N::Default, {200, 200}, false,
         {Action::Color, Action::SelectAllTables, Action::AddRelatedObjects, Action::EditTableFields,
          Action::Rename, Action::DesignModelObject},
         {Action::SelectAllFacts, Action::SelectAllHubs}},
        {"fact beats a Data Vault component", true, 2, true, 3, N::Default, {200, 200}, false,
         {Action::SelectAllFacts}, {Action::SelectAllSatellites, Action::SelectAllDimensions}},
        {"dimensional without a role offers neither", true, 0, true, 3, N::Default, {200, 200}, false, {},
         {Action::SelectAllSatellites, Action::SelectAllDimensions, Action::SelectAllFacts}},
        {"satellite", false, 0, true, 3, N::Default, {200, 200}, false, {Action::SelectAllSatellites},
         {Action::SelectAllHubs}},
        {"reference", false, 0, true, 6, N::Default, {200, 200}, false, {Action::SelectAllReferences}, {}},
        {"outrigger", true, 3, false, 0, N::Default, {200, 200}, false, {Action::SelectAllOutriggers}, {}},
        {"role out of range", true, 4, false, 0, N::Default, {200, 200}, false, {},
         {Action::SelectAllDimensions, Action::SelectAllFacts, Action::SelectAllOutriggers, Action::SelectAllViews}},
        {"simple notation: no field editing", false, 0, false, 0, N::Simple, {200, 200}, false,
         {Action::AddRelatedObjects}, {Action::EditTableFields}},
        {"compact: no field editing", false, 0, false, 0, N::Default, {50, 50}, false, {Action::AddRelatedObjects},
         {Action::EditTableFields}},
        {"unknown model object", false, 0, false, 0, N::Default, {200, 200}, true,
         {Action::Color, Action::SelectAllTables},
         {Action::AddRelatedObjects, Action::EditTableFields, Action::Rename, Action::DesignModelObject,
          Action::DeleteFromDiagramAndModel}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Declared before the table that points to it, so it is destroyed after the table.
        YXDiagramSetting setting;
        setting.m_notation = row.notation;
        YXDiagramTable table;
        table.setDiagramSetting(&setting);
        table.m_isDimensionalModeling = row.dimensional;
        table.m_dimensionalRole = static_cast<YXDimensionalRole>(row.role);
        table.m_isDataVaultModeling = row.dataVault;
        table.m_dataVaultComponent = static_cast<YXDataVaultComponent>(row.component);
        table.setRect(RJRect(0, 0, row.size.width, row.size.height));
        if (row.marker)
        {
            // A load that answers false leaves the table marked as an unknown model object, which
            // takes away the actions that need one.
            table.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return false; };
            table.onLoadCompleted(nullptr);
        }
        // Comes after the size is set, so the 50 x 50 case is in its compact form by the time the
        // actions are asked for.
        table.layout();
        std::set<Action> actions;
        table.obtainSupportedActions(actions);
        for (Action action : row.present)
            EXPECT_TRUE(actions.count(action)) << static_cast<int>(action);
        for (Action action : row.absent)
            EXPECT_FALSE(actions.count(action)) << static_cast<int>(action);
    }
}

TEST_F(TableTest, PropertiesOfferRoleAndComponentOnlyWhileModelled)
{
    YXDiagramTable table;
    // A new table follows neither modelling method, so role and component must not be offered.
    std::set<YXProperty> plain;
    table.obtainSupportedProperties(plain);
    EXPECT_TRUE(plain.count(YXProperty::ObjectColor));
    EXPECT_TRUE(plain.count(YXProperty::ObjectBold));
    EXPECT_TRUE(plain.count(YXProperty::ModelObjectDisplayMode));
    EXPECT_FALSE(plain.count(YXProperty::ModelTableDimensionalRole));
    EXPECT_FALSE(plain.count(YXProperty::ModelTableDataVaultComponent));

    table.m_isDimensionalModeling = true;
    table.m_dimensionalRole = YXDimensionalRole::Outrigger;
    table.m_isDataVaultModeling = true;
    table.m_dataVaultComponent = YXDataVaultComponent::Bridge;
    // A second set is used because the call adds to what it is given.
    std::set<YXProperty> modelled;
    table.obtainSupportedProperties(modelled);
    EXPECT_TRUE(modelled.count(YXProperty::ModelTableDimensionalRole));
    EXPECT_TRUE(modelled.count(YXProperty::ModelTableDataVaultComponent));
    EXPECT_EQ(table.obtainPropertyType(YXProperty::ModelTableDimensionalRole), YXPropertyType::Int);
    // The properties carry the plain numbers of the enumerators: 3 for Outrigger and 4 for Bridge.
    EXPECT_EQ(table.getPropertyValueInt(YXProperty::ModelTableDimensionalRole), 3);
    EXPECT_EQ(table.getPropertyValueInt(YXProperty::ModelTableDataVaultComponent), 4);
}

TEST_F(TableTest, HintRowsOverTheTitleAndOverARow)
{
    struct Row
    {
        const char* label;
        bool dimensional;
        int role;
        bool dataVault;
        int component;
        std::string comment;
        bool overRow;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // A role hides the component, but a dimensional table without a role does show its component
    // here, unlike in the list of actions. Over a row the field's comment replaces the table's
    // lines altogether.
    const Row rows[] = {
        {"role and comment", true, 1, false, 0, "facts", false, {{"Role:", "Dimension"}, {"Comment:", "facts"}}},
        {"role wins over component", true, 2, true, 1, "", false, {{"Role:", "Fact"}}},
        {"no role: the component shows", true, 0, true, 5, "", false, {{"Component:", "Point In Time"}}},
        {"hub", false, 0, true, 1, "", false, {{"Component:", "Hub"}}},
        {"comment only", false, 0, false, 0, "x", false, {{"Comment:", "x"}}},
        {"over a row", true, 1, false, 0, "facts", true, {{"Field Comment:", "the key"}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_model->dimensional = row.dimensional;
        m_model->role = row.role;
        m_model->dataVault = row.dataVault;
        m_model->component = row.component;
        m_model->comment = row.comment;
        // The same model serves all rounds, so the field of the round before is taken out first.
        m_model->fields.clear();
        m_provider.addField(m_model, "id", "int")->comment = "the key";
        YXDiagramTable* table = addTable();
        placeRows(table);
        // With a single row at 30 to 50, y = 35 hits it, while y = 100 lies below it and counts as
        // the table itself.
        const RJPoint point = row.overRow ? RJPoint(10, kRowTop + 5) : RJPoint(10, 100);
        // Called for its effect: it notes which row, if any, the mouse is over, and
        // customShowHintInfo() builds its lines from that.
        table->shouldTriggerShowHint(at(RJEventTypeMouseMoved, point));
        RJHintInfo hint;
        EXPECT_TRUE(table->customShowHintInfo(hint));
        EXPECT_EQ(hint.rows, row.expected);
    }
}

TEST_F(TableTest, TitleHintNeedsACommentOrAModellingMethod)
{
    addFields({"id"});
    YXDiagramTable* table = addTable();
    placeRows(table);
    // Over a row without a comment, and over the title of a table with nothing to tell.
    EXPECT_FALSE(table->shouldTriggerShowHint(at(RJEventTypeMouseMoved, RJPoint(10, kRowTop + 5))));
    EXPECT_FALSE(table->shouldTriggerShowHint(at(RJEventTypeMouseMoved, RJPoint(10, 100))));
    RJHintInfo hint;
    // Asking for the hint anyway must answer false as well, rather than give an empty hint.
    EXPECT_FALSE(table->customShowHintInfo(hint));
}

TEST_F(TableTest, ColourDecidesTheTitleTextAndTheThemeLeavesItAlone)
{
    struct Row
    {
        RJColor color;
        RJColor text;
    };
    // Light colours get dark text and dark ones white. The third case is the default table colour,
    // the fourth a light one that isn't gray.
    const Row rows[] = {
        {{255, 255, 255, 1.0}, {51, 51, 51, 1.0}},
        {{0, 0, 0, 1.0}, {255, 255, 255, 1.0}},
        {{55, 131, 192, 1.0}, {255, 255, 255, 1.0}},
        {{200, 200, 100, 1.0}, {51, 51, 51, 1.0}},
    };
    for (const Row& row : rows)
    {
        YXDiagramTable table;
        table.setColor(row.color);
        EXPECT_EQ(table.getTextProperty().textColor, row.text);
    }

    addFields({"id"});
    YXDiagramTable* table = addTable();
    // No colour has been chosen yet, so this is the default.
    EXPECT_EQ(table->getColor(), RJColor(55, 131, 192, 1.0));
    table->setColor(RJColor(10, 20, 30, 1.0));
    // The theme changes the background but must not overwrite the colour chosen just before.
    table->applyTheme(YXTheme::Dark);
    EXPECT_EQ(table->getColor(), RJColor(10, 20, 30, 1.0));
    EXPECT_EQ(table->getBackgroundColor(), RJColor(40, 40, 40, 1.0));
    EXPECT_FALSE(table->isUsingThemeColor(YXProperty::ObjectColor));
    // The theme is passed on to the rows, which have a background of their own.
    EXPECT_EQ(table->getFields()[0]->getBackgroundColor(), RJColor(40, 40, 40, 1.0));
    // Drops the chosen colour. The default is the same in the dark theme, which is still on.
    table->setPropertyValueDefault(YXProperty::ObjectColor, false);
    EXPECT_EQ(table->getColor(), RJColor(55, 131, 192, 1.0));
}

TEST_F(TableTest, TypeNamesFollowTheModelObjectKind)
{
    struct Row
    {
        const char* label;
        bool entity;
        bool simpleEntity;
        bool collection;
        const char* name;
        const char* design;
    };
    // Either of the two entity flags gives the name Entity, and with no flag set the table is
    // simply a table.
    const Row rows[] = {
        {"table", false, false, false, "Table", "Design Table"},
        {"entity", true, false, false, "Entity", "Design Entity"},
        {"simple entity", false, true, false, "Entity", "Design Entity"},
        {"collection", false, false, true, "Collection", "Design Collection"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXDiagramTable table;
        table.m_isEntity = row.entity;
        table.m_isSimpleEntity = row.simpleEntity;
        table.m_isCollection = row.collection;
        EXPECT_EQ(table.getModelObjectTypeName(), row.name);
        EXPECT_EQ(table.obtainDisplayTypeName(), row.name);
        EXPECT_EQ(table.getDesignModelObjectActionStr(), row.design);
    }
}

TEST_F(TableTest, OlderModelFileRelinksBySchemaAndTableName)
{
    addFields({"id", "customer"});
    struct Row
    {
        const char* label;
        const char* json;
        bool result;
    };
    // The link goes by schemaName and tableName. The name alone isn't enough, as the last case
    // shows.
    const Row rows[] = {
        {"found", R"({"name":"orders","schemaName":"sales","tableName":"orders"})", true},
        {"unknown table", R"({"name":"x","schemaName":"sales","tableName":"nothing"})", false},
        {"keys missing", R"({"name":"x"})", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Set up for the diagram by hand instead of through addTable(), because loading is what
        // has to find the model object. The test deletes it at the end of the round.
        auto* table = new YXDiagramTable();
        m_diagram->setupDiagramObject(table, false);
        BLJson json(row.json);
        ASSERT_FALSE(json.hasParseError());
        EXPECT_EQ(table->loadOldModelFileFromJson(&json), row.result);
        // Holds in all three cases, so the display mode doesn't depend on finding the table.
        EXPECT_EQ(table->getDisplayMode(), YXModelObjectDisplayMode::Standard);
        if (row.result)
        {
            // A link that was found is a full binding: the model object is set, the rows are read
            // and the diagram counts the object as in use.
            EXPECT_EQ(table->m_modelObject, m_model);
            EXPECT_EQ(rowNames(table), (std::vector<std::string>{"id", "customer"}));
            EXPECT_TRUE(m_diagram->isUsingModelObject(m_model));
            m_diagram->modifyDiagramObject(table, false);
        }
        delete table;
    }
    // The keys are good, but this table belongs to no diagram and so has nowhere to look them up.
    YXDiagramTable loose;
    BLJson json(R"({"schemaName":"sales","tableName":"orders"})");
    EXPECT_FALSE(loose.loadOldModelFileFromJson(&json));
}

TEST_F(TableTest, SelectedTableKeepsEventsOutsideTheERView)
{
    YXDiagramTable* table = addTable();
    // The controls differ in their use cases alone, 0 for the canvas and 34 for the ER view, and
    // that is what the table tells them apart by.
    RJControl canvas(m_host.m_workspace.get());
    canvas.setUseCases({0});
    RJControl erView(m_host.m_workspace.get());
    erView.setUseCases({34});
    struct Row
    {
        const char* label;
        bool selected;
        RJControl* control;
        bool keeps;
    };
    // An event without a control is treated like one from the canvas. Being selected is required
    // in any case.
    const Row rows[] = {
        {"selected on the canvas", true, &canvas, true},
        {"selected without a control", true, nullptr, true},
        {"selected in the ER view", true, &erView, false},
        {"not selected", false, &canvas, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        table->setSelected(row.selected);
        RJEvent event(RJEventTypeLeftMouseDown, RJPoint(5, 5), RJEventKeyLeftMouse);
        event.setControl(row.control);
        // The flag starts out as the opposite of the expected answer, so a handler that leaves it
        // untouched fails in either direction.
        bool forward = !row.keeps;
        table->customMouseDown(event, forward);
        EXPECT_EQ(forward, row.keeps);
        // Turned round again, because the mouse handler has just set it to the expected value.
        forward = !row.keeps;
        table->customKeyUp(event, forward);
        EXPECT_EQ(forward, row.keeps);
    }
}

/*
 * Checks the functions a diagram installs on its model boxes, which carry requests such as rename,
 * design, relink and field edits from a box to the host. A box is adopted by the diagram, a
 * request is made on it, and the test then reads what the test delegate or provider recorded.
 * Requests do not alter the box by themselves: it changes when the host reports back. The last
 * tests cover how long the functions stay on a box, through being replaced, a second adoption and
 * the end of the diagram.
 */
#include "yx_model_test_fixture.h"

#include <rj/rj_control.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class ModelCallbacksTest : public YXModelHostTest
{
protected:
    // Each call makes another box for the same model object, sales.orders.
    YXDiagramTable* addTable() { return yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model); }
};

// Compares the whole request, so that a wrong schema or a wrong ER flag fails as surely as a wrong
// name.
bool sameRename(const YXTestRename& rename, void* handle, const std::string& name, const std::string& schema,
                bool inERDiagram)
{
    return rename.handle == handle && rename.name == name && rename.schema == schema &&
           rename.inERDiagram == inERDiagram;
}
} // namespace

TEST_F(ModelCallbacksTest, EditedNameWithSchemaRenamesThroughTheHost)
{
    YXTestModelObject* dboOrders = m_provider.addTable("dbo", "orders");
    auto* moved = yxTestAddModelBox<YXDiagramTable>(m_diagram, dboOrders);
    // The text is split at the dot into schema and name. The name is unchanged here, but the
    // schema differs from dbo, and that alone is enough for a request.
    moved->setDisplayNameWithSchema("sales.orders", true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    EXPECT_TRUE(sameRename(delegate()->m_renames[0], dboOrders, "orders", "sales", false));
    // Cleared so that the next checks count from zero.
    delegate()->m_renames.clear();

    YXDiagramTable* table = addTable();
    table->setDisplayNameWithSchema("sales.orders", true);
    // The typed text equals what the model already has, so the host is not asked.
    EXPECT_TRUE(delegate()->m_renames.empty());
    table->setDisplayNameWithSchema("archive.orders", true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    EXPECT_TRUE(sameRename(delegate()->m_renames[0], m_model, "orders", "archive", false));

    // The name property asks the host too; the box shows a new name only when the host reports it.
    table->setPropertyValueString(YXProperty::ObjectName, "orders2", false, false);
    ASSERT_EQ(delegate()->m_renames.size(), 2u);
    // The property carries a name without a schema, so the schema comes from the model. It is
    // still sales, as the earlier request for archive was recorded but not carried out.
    EXPECT_TRUE(sameRename(delegate()->m_renames[1], m_model, "orders2", "sales", false));
    EXPECT_EQ(table->getName(), "orders");
    // The test plays the host here: it changes the model first and then reports it, since the box
    // reads its new name from the provider during modelObjectRenamed.
    m_model->name = "orders2";
    table->modelObjectRenamed(&m_provider);
    EXPECT_EQ(table->getName(), "orders2");
}

TEST_F(ModelCallbacksTest, WithAnERViewOpenTheRenameGoesThroughIt)
{
    YXDiagramTable* table = addTable();
    RJControl erControl(m_host.m_workspace.get());
    // The use case is set before the control is made active, so the workspace already has an ER
    // view when the rename looks for one.
    erControl.activateUseCase(34);
    erControl.setControlSize(RJSize(400, 300));
    m_host.m_workspace->setActiveDiagram(&erControl, m_diagram);
    table->setDisplayNameWithSchema("archive.orders2", true);
    ASSERT_EQ(delegate()->m_renames.size(), 1u);
    // Through an ER view the typed schema is dropped: "archive.orders2" arrives as orders2 with an
    // empty schema and the ER flag set.
    EXPECT_TRUE(sameRename(delegate()->m_renames[0], m_model, "orders2", "", true));
}

TEST_F(ModelCallbacksTest, IdentifierDesignEditWithSchemaCopyTextAndStateComeFromTheHost)
{
    m_model->editWithSchemaName = true;
    m_model->state = BH::JsonForwardCompatible::PartiallyCompatible;
    delegate()->m_copyText = "orders as text";
    YXDiagramTable* table = addTable();
    EXPECT_EQ(table->modelObjectObtainUUID(), m_model->uuid);
    EXPECT_TRUE(table->editWithSchemaName());
    EXPECT_EQ(table->obtainContainedObjectCompatibleState(), BH::JsonForwardCompatible::PartiallyCompatible);
    EXPECT_EQ(table->obtainCopyText(), "orders as text");
    table->designModelObject();
    EXPECT_EQ(delegate()->m_designedHandles, std::vector<void*>{m_model});

    // Without provider and delegate each member gives its fixed answer.
    m_diagram->setDataProvider(nullptr);
    m_diagram->setDelegate(nullptr);
    EXPECT_EQ(table->modelObjectObtainUUID(), "");
    EXPECT_FALSE(table->editWithSchemaName());
    EXPECT_EQ(table->obtainContainedObjectCompatibleState(), BH::JsonForwardCompatible::Unknown);
    EXPECT_EQ(table->obtainCopyText(), "");
    table->designModelObject();
    table->setDisplayNameWithSchema("x.y", true);
    // With nobody to ask for a free name, the proposed one comes back unchanged.
    EXPECT_EQ(table->m_obtainNewFieldNameCallback("id"), "id");
    std::function<void()> undo;
    std::function<void()> redo;
    EXPECT_EQ(table->m_createModelFieldAtIndexCallback(0, undo, redo), nullptr);
    EXPECT_FALSE(table->m_updateModelFieldCallback(m_model, "a", "b", false, true));
    EXPECT_FALSE(table->m_isRelationCreatableCallback(m_model, m_model));
    // Both are put back before the fixture is torn down.
    m_diagram->setDataProvider(&m_host.m_dataProvider);
    m_diagram->setDelegate(delegate());
}

TEST_F(ModelCallbacksTest, RelinkByNameBindsTablesAndViewsOnly)
{
    YXTestModelObject* view = m_provider.addView("sales", "summary");
    struct Row
    {
        const char* label;
        bool isTable;
        const char* schema;
        const char* name;
        void* bound;
    };
    // The kind counts as well as the name: sales.summary exists, but as a view, so a table asking
    // for it stays unbound.
    const Row rows[] = {
        {"table by name", true, "sales", "orders", m_model},
        {"a view's name does not bind a table", true, "sales", "summary", nullptr},
        {"view by name", false, "sales", "summary", view},
        {"unknown", false, "sales", "nothing", nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The cast is needed because the two branches of the conditional would otherwise have
        // pointer types with no conversion between them.
        YXDiagramModelObject* box = row.isTable ? static_cast<YXDiagramModelObject*>(new YXDiagramTable())
                                                : new YXDiagramView();
        m_diagram->setupDiagramObject(box, false);
        ASSERT_TRUE(box->m_relinkByNameCallback);
        // The answer has to agree with the handle: true exactly when the box was bound.
        EXPECT_EQ(box->m_relinkByNameCallback(row.schema, row.name), row.bound != nullptr);
        EXPECT_EQ(box->m_modelObject, row.bound);
        if (row.bound)
        {
            EXPECT_EQ(box->getName(), m_provider.obtainModelObjectName(row.bound));
            EXPECT_TRUE(m_diagram->isUsingModelObject(row.bound));
            m_diagram->modifyDiagramObject(box, false);
        }
        // setupDiagramObject only prepared the box, so the test owns it and deletes it.
        delete box;
    }
}

TEST_F(ModelCallbacksTest, FieldEditsReachTheHostWithTheirArguments)
{
    YXTestField* id = m_provider.addField(m_model, "id", "int", true);
    YXTestField* address = m_provider.addField(m_model, "address", "struct");
    YXTestField* street = m_provider.addSubfield(address, "street", "text");
    m_provider.addSubfield(address, "city", "text");
    YXDiagramTable* table = addTable();
    // Sub-fields get rows of their own right after their container: id 0, address 1, street 2,
    // city 3.
    ASSERT_EQ(table->getFields().size(), 4u);
    YXDiagramTableField* streetRow = table->getFields()[2];

    table->m_moveModelFieldCallback(street, 1);
    table->m_removeModelFieldCallback(id);
    // The delegate records these requests and leaves the rows alone, which is why id can still be
    // used as row 0 further down.
    EXPECT_TRUE(table->m_updateModelFieldCallback(id, "key", "bigint", true, false));
    EXPECT_EQ(delegate()->m_movedFields, (std::vector<std::pair<void*, int>>{{street, 1}}));
    EXPECT_EQ(delegate()->m_removedFields, std::vector<void*>{id});
    ASSERT_EQ(delegate()->m_fieldUpdates.size(), 1u);
    const YXTestFieldUpdate& update = delegate()->m_fieldUpdates[0];
    EXPECT_TRUE(update.field == id && update.name == "key" && update.typeText == "bigint" && update.primaryKey &&
                !update.standalone);

    EXPECT_TRUE(table->m_isRelationCreatableCallback(m_model, m_model));
    // The name id is taken, so the host offers id2.
    EXPECT_EQ(table->m_obtainNewFieldNameCallback("id"), "id2");

    // The expected values stand in the order parent, index, insertBefore, asSubfield,
    // parentIsField.
    struct Row
    {
        const char* label;
        std::function<void*(std::function<void()>&, std::function<void()>&)> create;
        YXTestFieldCreation expected;
    };
    // Fits a callback that takes a row to the two-argument form used by the table below. The
    // member is captured by reference, so the box must outlive the returned function.
    const auto onRow = [](auto& member, YXDiagramTableField* row)
    {
        return [&member, row](std::function<void()>& undo, std::function<void()>& redo)
        { return member(row, undo, redo); };
    };
    YXDiagramTableField* idRow = table->getFields()[0];
    // An index of 2 means before that position and -1 means at the end, with insertBefore false.
    // For a nested row the parent is the container field: street is row 2 and address row 1, so
    // its position is 2 - 1 - 1 = 0.
    const Row rows[] = {
        {"at an index", [table](auto& undo, auto& redo) { return table->m_createModelFieldAtIndexCallback(2, undo, redo); },
         {m_model, 2, true, false, false}},
        {"at the end", [table](auto& undo, auto& redo) { return table->m_createModelFieldAtIndexCallback(-1, undo, redo); },
         {m_model, -1, false, false, false}},
        {"after a top-level row", onRow(table->m_addModelFieldCallback, idRow), {m_model, 0, false, false, false}},
        {"before a top-level row", onRow(table->m_insertModelFieldCallback, idRow), {m_model, 0, true, false, false}},
        {"sub-field of a top-level row", onRow(table->m_addModelSubfieldCallback, idRow),
         {m_model, 0, false, true, false}},
        // street is row 2; its container address is row 1: the position counts inside the container.
        {"after a nested row", onRow(table->m_addModelFieldCallback, streetRow), {address, 0, false, false, true}},
        {"before a nested row", onRow(table->m_insertModelFieldCallback, streetRow), {address, 0, true, false, true}},
        {"sub-field before a nested row", onRow(table->m_insertModelSubfieldCallback, streetRow),
         {address, 0, true, true, true}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Both logs are emptied for each row, because the checks below expect exactly one creation
        // and one undo entry.
        m_provider.m_fieldCreations.clear();
        m_provider.m_undoLog.clear();
        std::function<void()> undo;
        std::function<void()> redo;
        EXPECT_NE(row.create(undo, redo), nullptr);
        ASSERT_EQ(m_provider.m_fieldCreations.size(), 1u);
        const YXTestFieldCreation& call = m_provider.m_fieldCreations[0];
        EXPECT_EQ(call.parent, row.expected.parent);
        EXPECT_EQ(call.index, row.expected.index);
        EXPECT_EQ(call.insertBefore, row.expected.insertBefore);
        EXPECT_EQ(call.asSubfield, row.expected.asSubfield);
        EXPECT_EQ(call.parentIsField, row.expected.parentIsField);
        // The host extended the closures it was handed.
        ASSERT_TRUE(undo);
        // The closure was empty before the call, so running it shows that the provider put its own
        // step in, and did so once.
        undo();
        EXPECT_EQ(m_provider.m_undoLog, std::vector<std::string>{"undo createModelField"});
    }
}

TEST_F(ModelCallbacksTest, LinesAndPlainObjectsGetNoBoxMembers)
{
    YXDiagramObject* plain = yxTestAddObject(m_diagram, "plain", RJRect(0, 0, 30, 30));
    // A plain object does not have the model box type, so there are no such members on it to fill.
    EXPECT_EQ(dynamic_cast<YXModelObject*>(plain), nullptr);
    auto* view = yxTestAddModelBox<YXDiagramView>(m_diagram, m_provider.addView("sales", "summary"));
    EXPECT_TRUE(view->m_obtainModelObjectCopyTextCallback);
    EXPECT_TRUE(view->m_relinkByNameCallback);
    EXPECT_TRUE(view->m_loadCallback);
    EXPECT_TRUE(view->m_convertModelObjectCallback);
}

TEST_F(ModelCallbacksTest, OneTablesOwnCallbackLeavesTheOtherTablesOnTheDiagrams)
{
    YXTestModelObject* items = m_provider.addTable("sales", "items");
    m_provider.addField(m_model, "id", "int", true);
    m_provider.addField(items, "id", "int", true);
    YXDiagramTable* overridden = addTable();
    YXDiagramTable* other = yxTestAddModelBox<YXDiagramTable>(m_diagram, items);
    // Assigning to a member replaces the function on this box alone; a null is kept as it is and
    // not filled in from the diagram.
    overridden->m_obtainNewFieldNameCallback = [](std::string base) { return base + "_own"; };
    overridden->m_designCallback = nullptr;

    EXPECT_EQ(overridden->m_obtainNewFieldNameCallback("id"), "id_own");
    EXPECT_FALSE(overridden->m_designCallback);
    EXPECT_EQ(other->m_obtainNewFieldNameCallback("id"), "id2");
    ASSERT_TRUE(other->m_designCallback);
    other->designModelObject();
    EXPECT_EQ(delegate()->m_designedHandles, std::vector<void*>{other->m_modelObject});

    // Adopted again, the box serves the diagram's functions once more.
    m_diagram->setupDiagramObject(overridden, false);
    EXPECT_EQ(overridden->m_obtainNewFieldNameCallback("id"), "id2");
    EXPECT_TRUE(overridden->m_designCallback);
}

TEST_F(ModelCallbacksTest, RemovedTableOutlivingItsDiagramNoLongerCallsIt)
{
    YXDiagramTable* table = addTable();
    // The table has to leave the diagram first, as the test goes on using it after the diagram is
    // freed.
    m_diagram->transferObjectBetweenDiagramAndGarbage(true, {table});
    m_host.freeDiagram(m_diagram);
    // The pointer is cleared because the object behind it no longer exists.
    m_diagram = nullptr;

    // The table waits in the workspace's garbage bin; the diagram it pointed to is gone.
    EXPECT_FALSE(table->m_designCallback);
    EXPECT_FALSE(table->m_obtainUUIDCallback);
    EXPECT_FALSE(table->m_moveModelFieldCallback);
    EXPECT_FALSE(table->m_convertModelObjectCallback);
    EXPECT_EQ(table->modelObjectObtainUUID(), "");
    // With its function gone, a design request must simply do nothing.
    table->designModelObject();
}

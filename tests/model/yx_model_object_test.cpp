/*
 * Drives a bare YXModelObject subclass through its fields and callbacks to check how a
 * schema-qualified name is edited, shown and read from the host. Most of the binding state
 * (handle, kind flags, schema) is filled in by hand, one entry point is called, and the result is
 * compared, so no diagram or box takes part. Edited text leaves through m_renameCallback as a
 * request and does not change the element. The last test instead lets a provider fill the same
 * state from a host object.
 */
#include "yx_test_data_provider.h"

#include <libyx/model/yx_model_object.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The binding part alone, as a relation or a box carries it: the element keeps its own name.
class Element : public YXModelObject
{
public:
    void updateModelObjectName(std::string name) override { m_name = std::move(name); }
    std::string obtainModelObjectName() override { return m_name; }
    void modelObjectRenamed(IYXDataProvider*) override {}

    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_renames;

    // Call this before setDisplayNameWithSchema: without a callback a rename request is dropped
    // and m_renames stays empty. The lambda keeps this, so an Element must not be copied or moved
    // once it records.
    void recordRenames()
    {
        m_renameCallback = [this](std::string name, std::string schema)
        { m_renames.emplace_back(std::move(name), std::move(schema)); };
    }
};

// No object lives at this address. It only makes the element count as bound, so use it in tests
// that do not hand the element a provider.
void* const kHandle = reinterpret_cast<void*>(0x10);
} // namespace

TEST(ModelObjectTest, EditedTextSplitsAtTheFirstDotOnlyWhenTheSchemaApplies)
{
    struct Row
    {
        const char* label;
        bool bound;
        bool entity;
        bool simpleEntity;
        bool withSchema;
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // Worked case: "a.b.c" is cut at its first dot into schema "a" and name "b.c". Text that is
    // not split is sent whole as the name, together with the current schema "dbo".
    const Row rows[] = {
        {"schema and name", true, false, false, true, "sales.orders", {{"orders", "sales"}}},
        {"later dots stay in the name", true, false, false, true, "a.b.c", {{"b.c", "a"}}},
        {"leading dot: empty schema", true, false, false, true, ".x", {{"x", ""}}},
        {"trailing dot: empty name", true, false, false, true, "x.", {{"", "x"}}},
        {"no dot keeps the schema", true, false, false, true, "orders2", {{"orders2", "dbo"}}},
        {"without schema the dot is part of the name", true, false, false, false, "a.b", {{"a.b", "dbo"}}},
        {"entity: whole text is the name", true, true, false, true, "a.b", {{"a.b", "dbo"}}},
        {"simple entity: whole text", true, false, true, true, "a.b", {{"a.b", "dbo"}}},
        {"unbound: whole text", false, false, false, true, "a.b", {{"a.b", "dbo"}}},
        {"same name and schema: nothing", true, false, false, true, "dbo.orders", {}},
        {"same name, schema differs in case", true, false, false, true, "DBO.orders", {{"orders", "DBO"}}},
        {"same schema, name differs in case", true, false, false, true, "dbo.Orders", {{"Orders", "dbo"}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Element element;
        element.recordRenames();
        element.m_name = "orders";
        element.m_schemaName = "dbo";
        element.m_modelObject = row.bound ? kHandle : nullptr;
        element.m_isEntity = row.entity;
        element.m_isSimpleEntity = row.simpleEntity;
        element.setDisplayNameWithSchema(row.text, row.withSchema);
        // Comparing the whole list also catches a request sent twice, and an empty list proves
        // that unchanged text sends none.
        EXPECT_EQ(element.m_renames, row.expected);
        // The element renames nothing itself: the host's answer comes back as a notification.
        EXPECT_EQ(element.m_name, "orders");
        EXPECT_EQ(element.m_schemaName, "dbo");
    }
}

TEST(ModelObjectTest, DisplayNameCarriesTheSchemaOnlyForABoundNonEntity)
{
    struct Row
    {
        const char* label;
        bool bound;
        bool entity;
        bool simpleEntity;
        const char* schema;
        bool withSchema;
        const char* expected;
    };
    // Each later row changes one input of the first, so a failing label names the condition that
    // broke.
    const Row rows[] = {
        {"bound table", true, false, false, "sales", true, "sales.orders"},
        {"not asked for", true, false, false, "sales", false, "orders"},
        {"empty schema keeps the lone dot", true, false, false, "", true, ".orders"},
        {"entity", true, true, false, "sales", true, "orders"},
        {"simple entity", true, false, true, "sales", true, "orders"},
        {"unbound", false, false, false, "sales", true, "orders"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        Element element;
        element.m_modelObject = row.bound ? kHandle : nullptr;
        element.m_isEntity = row.entity;
        element.m_isSimpleEntity = row.simpleEntity;
        element.m_schemaName = row.schema;
        EXPECT_EQ(element.obtainDisplayNameWithSchema("orders", row.withSchema), row.expected);
    }
}

TEST(ModelObjectTest, MissingCallbacksAreSkipped)
{
    Element element;
    element.m_modelObject = kHandle;
    element.m_name = "orders";
    // With no edit callback the answer is false, the same as an edit that did not happen. The two
    // calls after it have no result, so they must simply return.
    EXPECT_FALSE(element.editWithSchemaName());
    element.designModelObject();
    element.renameModelObject("other", "dbo");
    EXPECT_EQ(element.m_name, "orders");

    bool designed = false;
    element.m_designCallback = [&designed] { designed = true; };
    element.m_editWithSchemaNameCallback = [] { return true; };
    element.designModelObject();
    EXPECT_TRUE(designed);
    EXPECT_TRUE(element.editWithSchemaName());
}

TEST(ModelObjectTest, InitReadsNameSchemaAndKindFlagsFromTheHost)
{
    YXTestDataProvider provider;
    YXTestModelObject* table = provider.addTable("sales", "orders");
    // Two flags are set and the simple-entity flag is left alone, so flags read into the wrong
    // fields show up.
    table->entity = true;
    table->collection = true;
    Element element;
    element.m_modelObject = table;
    element.modelObjectInit(&provider);
    EXPECT_EQ(element.m_name, "orders");
    EXPECT_EQ(element.m_schemaName, "sales");
    EXPECT_TRUE(element.m_isEntity);
    EXPECT_FALSE(element.m_isSimpleEntity);
    EXPECT_TRUE(element.m_isCollection);
    // The full call log is compared: one query each for name, schema and the three flags, in this
    // order. An extra or repeated query fails too.
    const std::vector<std::string> order = {"obtainModelObjectName", "obtainModelObjectSchemaName",
                                            "isEntityModelObject", "isSimpleEntityModelObject",
                                            "isCollectionModelObject"};
    EXPECT_EQ(provider.m_calls, order);
}

/*
 * Exercises the foreign-key line between two diagram tables through its life: binding to a key,
 * layout, rerouting, renaming, removal with undo, snapshots and loading. Most tests get tables and
 * a bound relation from the fixture, then read the relation's public fields next to the tables'
 * relation sets, because both sides have to agree after a change. State is often altered directly
 * on the relation, and a layout then has to be requested before the drawn result is read. Undo and
 * redo closures filled in by the diagram or relation are run in that order to show that state goes
 * back and forth.
 */
#include "yx_relation_test_support.h"

#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/persistence/yx_json_object_factory.h>

#include <bh/bh_json.h>

#include <string>

using Points = std::vector<RJPoint>;

namespace
{
// True when no segment is diagonal: two neighbouring points must share x or y. (0,0) to (0,5)
// passes, (0,0) to (3,5) fails. Repeated points pass, and so do lists with fewer than two points.
bool orthogonal(const Points& points)
{
    // Written as i + 1 < size() because size() is unsigned: size() - 1 on an empty list would wrap
    // to a huge bound.
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        if (points[i].x != points[i + 1].x && points[i].y != points[i + 1].y)
            return false;
    }
    return true;
}
} // namespace

// Checks the links in both directions: the relation knows its tables, and each table holds the
// relation in the set for its role. Connector index 0 is the referencing end and the last index
// the referenced one. The second half checks that undoing the addition clears the tables' sets and
// that redo fills them again.
TEST_F(RelationTest, ARelationBindsToItsForeignKeyAndEntersTheTablesSets)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 200, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);

    EXPECT_EQ(relation->getName(), "fk_orders_customer");
    // Field names are held as lists because a foreign key can span several columns; this one has a
    // single column on each side.
    EXPECT_EQ(relation->m_referencingFieldNames, (std::vector<std::string>{"customer_id"}));
    EXPECT_EQ(relation->m_referencedFieldNames, (std::vector<std::string>{"id"}));
    EXPECT_EQ(relation->m_referencingCardinality, 2);
    EXPECT_EQ(relation->m_referencedCardinality, 1);
    EXPECT_EQ(relation->obtainConnectedObject(0), orders);
    EXPECT_EQ(relation->obtainConnectedObject(relation->obtainConnectorLastIndex()), customers);
    EXPECT_TRUE(orders->m_referencingRelations.count(relation));
    EXPECT_TRUE(customers->m_referencedRelations.count(relation));
    EXPECT_TRUE(orthogonal(relation->obtainGlobalVertices(relation->m_orthogonalVertices)));

    EXPECT_EQ(relation->getPropertyValueStringInternal(YXProperty::RelationReferencingModelObject), "orders");
    EXPECT_EQ(relation->getPropertyValueStringInternal(YXProperty::RelationReferencedModelObject),
              "customers");
    EXPECT_EQ(relation->getPropertyValueIntInternal(YXProperty::RelationReferencingCardinality), 2);
    EXPECT_EQ(relation->getPropertyValueIntInternal(YXProperty::RelationReferencedCardinality), 1);
    EXPECT_EQ(relation->obtainDisplayTypeName(), "Foreign Key");
    EXPECT_EQ(relation->getDesignModelObjectActionStr(), "Edit Foreign Key");
    // The flag changes the wording only: the same bound relation is then called a relation instead
    // of a foreign key, in both the type name and the edit action.
    relation->m_isEntity = true;
    EXPECT_EQ(relation->obtainDisplayTypeName(), "Relation");
    EXPECT_EQ(relation->getDesignModelObjectActionStr(), "Edit Relation");

    std::set<YXDiagramObjectAction> actions;
    relation->obtainSupportedActions(actions);
    using A = YXDiagramObjectAction;
    for (A a :
         {A::DeleteFromDiagramAndModel, A::DesignModelObject, A::SelectAllRelations, A::RerouteConnectors})
        EXPECT_TRUE(actions.count(a)) << static_cast<int>(a);
    // Deleting from the diagram alone is not offered, while deleting from diagram and model is.
    // This matches obtainRemovalInfo, which refuses a diagram-only removal.
    for (A a : {A::Cut, A::DeleteFromDiagram, A::SelectAllShapes})
        EXPECT_FALSE(actions.count(a)) << static_cast<int>(a);
    std::set<YXProperty> properties;
    relation->obtainSupportedProperties(properties);
    for (YXProperty p : {YXProperty::RelationReferencingModelObject,
                         YXProperty::RelationReferencedCardinality, YXProperty::RelationVisibility})
        EXPECT_TRUE(properties.count(p)) << static_cast<int>(p);
    for (YXProperty p : {YXProperty::LineNamePosition, YXProperty::ArrowEndStyle, YXProperty::ConnectorType,
                         YXProperty::LineJoinStyle})
        EXPECT_FALSE(properties.count(p)) << static_cast<int>(p);

    RJHintInfo hint;
    relation->customShowHintInfo(hint);
    // Fatal on purpose: back() on an empty vector is undefined, so the test must stop here if no
    // row was added.
    ASSERT_FALSE(hint.rows.empty());
    EXPECT_EQ(hint.rows.back(), (std::pair<std::string, std::string>{"Referencing:", "orders"}));

    // Undoing the addition takes it out of the sets.
    ASSERT_TRUE(m_addUndo);
    m_addUndo();
    EXPECT_FALSE(orders->m_referencingRelations.count(relation));
    EXPECT_FALSE(customers->m_referencedRelations.count(relation));
    m_addRedo();
    EXPECT_TRUE(orders->m_referencingRelations.count(relation));
    EXPECT_EQ(relation->m_referencedModelObject, customers);
}

// Removing one table has to take the relation along and also clean up the table that stays, or
// orders would keep a pointer to a relation that is no longer in the diagram. The relation is read
// after its removal, so removing must detach the object and not destroy it; undo then brings back
// the same pointer.
TEST_F(RelationTest, ARelationLeavesWithItsTableAndComesBackOnUndo)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    std::set<YXDiagramObject*> removeWith;
    std::set<YXDiagramObject*> keep;
    EXPECT_FALSE(relation->obtainRemovalInfo(false, removeWith, keep))
        << "diagram-only removal passes it over";
    EXPECT_TRUE(relation->obtainRemovalInfo(true, removeWith, keep));

    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    m_diagram->removeRelatedObjectsFromDiagram({customers}, false, false, undo, redo, subjects);
    EXPECT_EQ(relation->getParent(), nullptr);
    EXPECT_FALSE(orders->m_referencingRelations.count(relation));
    EXPECT_EQ(relation->m_referencingModelObject, nullptr);
    // Calling an empty std::function throws, so a missing undo step ends the test here.
    ASSERT_TRUE(undo);
    undo();
    EXPECT_NE(relation->getParent(), nullptr);
    EXPECT_TRUE(orders->m_referencingRelations.count(relation));
    EXPECT_TRUE(customers->m_referencedRelations.count(relation));
    EXPECT_EQ(relation->m_referencingModelObject, orders);
    redo();
    EXPECT_FALSE(orders->m_referencingRelations.count(relation));
}

// A rename is only a request to the host: the setter passes the new name and the schema to the
// callback and leaves the relation's own name alone.
TEST_F(RelationTest, RenameGoesToTheHostsForeignKeyWithTheSchema)
{
    YXDiagramRelation* relation = addRelation(addTable(m_orders, RJRect(0, 0, 160, 120)),
                                              addTable(m_customers, RJRect(400, 0, 160, 120)));
    std::vector<std::pair<std::string, std::string>> renames;
    // Records the request without applying it, which is how the test can tell that the relation
    // did not rename itself.
    relation->m_renameForeignKeyCallback = [&renames](std::string name, std::string schema)
    { renames.emplace_back(name, schema); };
    relation->m_schemaName = "sales";
    relation->setPropertyValueStringInternal(YXProperty::ObjectName, "fk_new");
    // Since the first request was never applied, this is still the current name. It must not reach
    // the callback, so the list stays at one entry.
    relation->setPropertyValueStringInternal(YXProperty::ObjectName, "fk_orders_customer");
    ASSERT_EQ(renames.size(), 1u) << "the same name asks nothing";
    EXPECT_EQ(renames[0], (std::pair<std::string, std::string>{"fk_new", "sales"}));
    EXPECT_EQ(relation->getName(), "fk_orders_customer") << "the name comes back from the host";
}

TEST_F(RelationTest, OnlyTablesConnectAndASecondOneOnlyWhenTheHostAgrees)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation relation;
    // A plain box is refused even as the first end, so the type check comes before any question to
    // the host.
    EXPECT_FALSE(relation.connectedObjectTryConnect(addBox("box", RJRect(0, 300, 50, 50))));
    EXPECT_TRUE(relation.connectedObjectTryConnect(orders)) << "the first end takes any table";
    EXPECT_TRUE(relation.requireConnectedObjectFullyConnectable());
    int asked = 0;
    customers->m_isRelationCreatableCallback = [&asked, orders, customers](void* a, void* b)
    {
        ++asked;
        return a == orders->m_modelObject && b == customers->m_modelObject;
    };
    // The host is asked only when the other end is known. With orders entered at index 0, trying
    // customers yields a pair, passed as the two model objects with the referencing one first.
    relation.addConnectedObjectToMap(orders, 0);
    EXPECT_TRUE(relation.connectedObjectTryConnect(customers));
    EXPECT_EQ(asked, 1);
    // The relation is a local that ends with this body, so its connection to orders is taken back
    // first.
    relation.removeConnectedObjectFromMap(0);
}

// Marks belong to roles, not to fixed ends. Layout compares the tables connected at the two ends
// with the referencing and referenced tables, and places the marks accordingly.
TEST_F(RelationTest, TheEndsShowTheirCardinalitiesSwappedWhenTheReferencingBoxIsLast)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    // Marks are computed during layout, so m_cardinalityDrawInfos is read only after this call.
    relation->layout();
    // Default notation: many (a foot, two segments) at the referencing end, one (two bars) at the other.
    auto feet = [](const YXCardinalityDrawInfo& info)
    { return info.commands.size() == 2 && info.commands[0].values[0] != info.commands[0].values[2]; };
    EXPECT_EQ(relation->m_cardinalityDrawInfos[0].commands.size(), 2u);
    EXPECT_TRUE(feet(relation->m_cardinalityDrawInfos[0]));
    EXPECT_FALSE(feet(relation->m_cardinalityDrawInfos[1]));

    // Only the roles are swapped; the line stays connected to orders first and customers last. The
    // foot must therefore move from index 0 to index 1.
    relation->m_referencingModelObject = customers;
    relation->m_referencedModelObject = orders;
    // Changing the fields directly does not request a new layout, so it is asked for here before
    // layout() runs again.
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    EXPECT_FALSE(feet(relation->m_cardinalityDrawInfos[0]));
    EXPECT_TRUE(feet(relation->m_cardinalityDrawInfos[1]));

    // Connected at neither end: the marks stay.
    const auto before = relation->m_cardinalityDrawInfos[1].commands.size();
    // This table shows the same model object as orders but is another diagram object, connected to
    // neither end. Layout therefore finds no end for the referencing role, and the count of marks
    // at index 1 must not change although the cardinality is now 0.
    relation->m_referencingModelObject = addTable(m_orders, RJRect(0, 400, 100, 100));
    relation->m_referencingCardinality = 0;
    relation->setRequireToVerifyLayout(true);
    relation->layout();
    EXPECT_EQ(relation->m_cardinalityDrawInfos[1].commands.size(), before);
}

TEST_F(RelationTest, RerouteSnapsTheEndsToTheForeignKeyRowsAndUndoesOldVersion)
{
    // The tall referencing box puts the line's height below its customer_id row.
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 300));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    relation->m_oldVersion = true;
    // The second argument picks the side: false gives the row in the referencing table, true the
    // row in the referenced one.
    const RJRect row = orders->tableFieldRectForForeignKey(relation, false, true);
    ASSERT_GT(row.height, 0) << "the customer_id row";
    const RJRect target = customers->tableFieldRectForForeignKey(relation, true, true);
    ASSERT_GT(target.height, 0);

    // Rerouting is three calls in this order: prepare, compute, finalize. The last one fills in
    // undo and redo, and after it the old-version flag is cleared.
    relation->prepareRerouteLine();
    relation->rerouteLineHelper();
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    relation->finalizeRerouteLine(undo, redo, subjects);
    EXPECT_FALSE(relation->m_oldVersion);
    const Points vertices = globalVertices(relation);
    // The expected x is the table's edge: orders spans 0 to 160, so the line leaves at 160, and
    // customers starts at 400. The expected y is the middle of the row, for example 50 for a row
    // at y 40 with height 20.
    EXPECT_EQ(vertices.front(), RJPoint(160, row.y + row.height / 2)) << "right side, the referencing row";
    EXPECT_EQ(vertices.back(), RJPoint(400, target.y + target.height / 2)) << "left side, the referenced row";
    ASSERT_TRUE(undo);
    // The flag is part of the undo step: undo makes the relation an old-version one again, and
    // redo clears it.
    undo();
    EXPECT_TRUE(relation->m_oldVersion);
    redo();
    EXPECT_FALSE(relation->m_oldVersion);
}

TEST_F(RelationTest, SnapshotsCarryOldVersionAndVisibility)
{
    YXDiagramRelation* relation = addRelation(addTable(m_orders, RJRect(0, 0, 160, 120)),
                                              addTable(m_customers, RJRect(400, 0, 160, 120)));
    relation->m_oldVersion = true;
    relation->setVisible(false);
    const std::string text = snapshotOf(relation);
    BLJson json(text);
    // The fallback given to getBool is the opposite of the expected value, here and on the next
    // check, so a key missing from the snapshot fails the test.
    EXPECT_TRUE(json.getBool("OldVersion", false));
    EXPECT_FALSE(json.getBool("Visible", true));
    EXPECT_NE(json.findMember("vertexMode"), nullptr);
    // Both values are flipped before restoring, so the checks below can pass only if restore()
    // writes them back.
    relation->m_oldVersion = false;
    relation->setVisible(true);
    restore(relation, text);
    EXPECT_TRUE(relation->m_oldVersion);
    EXPECT_FALSE(relation->isVisible());
    EXPECT_FALSE(relation->getPropertyValueBoolInternal(YXProperty::RelationVisibility));
}

TEST_F(RelationTest, AnUnresolvedRelationIsDroppedFromAPasteAndKeptFromAFile)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXDiagramRelation* relation = addRelation(orders, customers);
    // Stands for a lookup that finds no foreign key. What happens next depends on the kind of
    // load: false from onLoadCompleted drops the relation, true keeps it.
    relation->m_loadRelationCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    YXDiagramObjectLoadInfo paste;
    paste.isPaste = true;
    // The paste goes first because it leaves the relation valid. The file load after it marks the
    // relation as unresolved and enters it in both tables' unresolved sets.
    EXPECT_FALSE(relation->onLoadCompleted(&paste));
    EXPECT_TRUE(relation->isModelObjectValid());
    YXDiagramObjectLoadInfo file;
    EXPECT_TRUE(relation->onLoadCompleted(&file));
    EXPECT_FALSE(relation->isModelObjectValid());
    EXPECT_NE(relation->getUnknownIcon(), nullptr);
    EXPECT_TRUE(orders->m_unresolvedRelations.count(relation));
    EXPECT_TRUE(customers->m_unresolvedRelations.count(relation));
    std::set<YXProperty> properties;
    relation->obtainSupportedProperties(properties);
    EXPECT_FALSE(properties.count(YXProperty::RelationReferencingCardinality));
    std::set<YXDiagramObjectAction> actions;
    relation->obtainSupportedActions(actions);
    EXPECT_FALSE(actions.count(YXDiagramObjectAction::DesignModelObject));
    RJHintInfo hint;
    relation->customShowHintInfo(hint);
    EXPECT_EQ(hint.rows.back().second, "This model object is not supported in current version.");
}

// Name and table alone cannot tell these keys apart, so the load hands them out in turn. The first
// relation takes the first key, the second skips it as reserved and takes the other, and the third
// finds nothing left. The keys differ in their referencing column, customer_id against id, which
// shows which one was taken.
TEST_F(RelationTest, ALoadWithTwoSameNamedForeignKeysGivesEachRelationItsOwn)
{
    YXDiagramTable* orders = addTable(m_orders, RJRect(0, 0, 160, 120));
    YXDiagramTable* customers = addTable(m_customers, RJRect(400, 0, 160, 120));
    YXTestForeignKey* first =
        m_provider.addForeignKey("fk_dup", m_orders, m_customers, {"customer_id"}, {"id"});
    YXTestForeignKey* second = m_provider.addForeignKey("fk_dup", m_orders, m_customers, {"id"}, {"id"});
    // One load info serves all the relations, because the list of keys already taken lives in it.
    // A fresh one per relation would start with nothing reserved.
    YXDiagramObjectLoadInfo info;
    std::vector<YXDiagramRelation*> loaded;
    for (int i = 0; i < 3; ++i)
    {
        auto* relation = new YXDiagramRelation();
        m_diagram->setupDiagramObject(relation, false);
        m_diagram->addDiagramObject(relation, false, true);
        relation->setName("fk_dup");
        // The relation is bound to no key yet; it carries only what a stored one would, namely the
        // name and this identifier of the referencing table.
        relation->m_refUUID = m_orders->uuid;
        relation->setupConnectedPointsFromObjects(orders, customers);
        relation->connectObjectsMutually(orders, customers);
        loaded.push_back(relation);
    }
    ASSERT_TRUE(loaded[0]->m_loadRelationCallback);
    EXPECT_TRUE(loaded[0]->onLoadCompleted(&info));
    EXPECT_TRUE(loaded[1]->onLoadCompleted(&info));
    EXPECT_EQ(loaded[0]->m_modelObject, first);
    EXPECT_EQ(loaded[1]->m_modelObject, second) << "the first one is reserved";
    EXPECT_EQ(loaded[1]->m_referencingFieldNames, (std::vector<std::string>{"id"}));
    EXPECT_EQ(info.reservedObjects, (std::vector<void*>{first, second}));
    EXPECT_TRUE(orders->m_referencingRelations.count(loaded[1]));
    EXPECT_TRUE(customers->m_referencedRelations.count(loaded[0]));
    // A third relation of the same name finds none left: kept with the marker on a file load.
    EXPECT_TRUE(loaded[2]->onLoadCompleted(&info));
    EXPECT_FALSE(loaded[2]->isModelObjectValid());
    EXPECT_TRUE(orders->m_unresolvedRelations.count(loaded[2]));

    // The stored identifier survives member-wise JSON.
    BLJson json(loaded[0]->obtainJsonString());
    EXPECT_EQ(json.getString("m_refUUID", std::string()), m_orders->uuid);
}

TEST_F(RelationTest, AnOldVersionRelationIsEditedAndPlacedAsAPolyline)
{
    YXDiagramRelation* relation = addRelation(addTable(m_orders, RJRect(0, 0, 160, 120)),
                                              addTable(m_customers, RJRect(400, 200, 160, 120)));
    // Set before the vertices are assigned, because the flag decides how the points are read: as
    // plain vertices here, as an orthogonal path further down.
    relation->m_oldVersion = true;
    // A laid-out path is kept point for point, as a polyline's vertices.
    const Points path{{160, 60}, {280, 60}, {280, 260}, {400, 260}};
    relation->assignVertices(relation->obtainLocalVertices(path), true);
    EXPECT_EQ(globalVertices(relation), path);
    // Selecting comes before the cursor and handle checks, which work on the selection handles.
    m_diagram->selectDiagramObject(relation, true, true, true);
    int cursor = -1;
    relation->obtainOwnCallbacks().m_changeCursorCallback = [&cursor](YXDiagramObject*, int c, RJControl*)
    { cursor = c; };
    RJEvent event;
    for (int i = 0; i < 4; ++i)
    {
        relation->refreshCursorBySelectionHandleIndex(i, event);
        EXPECT_EQ(cursor, 32) << "handle " << i << ": a vertex, not a segment control";
    }
    ASSERT_EQ(relation->getSelectionHandles().size(), 4u);
    EXPECT_FALSE(relation->getSelectionHandles()[1]->isControlHandle());

    // Routed again, the same points become the ends and controls of an orthogonal path.
    relation->m_oldVersion = false;
    // The same four points shrink to three. The ends stay, and the middle segment from (280,60) to
    // (280,260) is represented by a control at its midpoint, y = (60 + 260) / 2 = 160.
    relation->assignVertices(relation->obtainLocalVertices(path), true);
    EXPECT_EQ(globalVertices(relation), (Points{{160, 60}, {280, 160}, {400, 260}}));
}

// A relation's begin and end offsets trim the drawn line as a plain connector's do, and the trim lasts
// through later layout passes, a save and a load.
TEST_F(RelationTest, OffsetsTrimTheDrawnLineThroughLayoutSaveAndLoad)
{
    struct Row
    {
        const char* label;
        YXDiagramConnector* line;
    };
    // Puts a line of either kind into the diagram with the same straight path, 300 long, and an
    // offset of 60 at both ends. The diagram must accept it before its geometry is set.
    auto adopt = [this](YXDiagramConnector* line)
    {
        m_diagram->setupDiagramObject(line, false);
        m_diagram->addDiagramObject(line, false, true);
        line->setRect(RJRect(0, 0, 1, 1));
        line->assignVertices(line->obtainLocalVertices({{100, 400}, {400, 400}}), false);
        line->setPropertyValueInt(YXProperty::LineBeginOffset, 60, false, false);
        line->setPropertyValueInt(YXProperty::LineEndOffset, 60, false, false);
        return line;
    };
    const Row rows[] = {
        {"connector", adopt(new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode))},
        {"relation", adopt(new YXDiagramRelation())},
    };
    // In the line's own coordinates the path runs from 0 to 300. Taking 60 off each end leaves 60
    // to 240.
    const std::vector<RJDoublePoint> trimmed{{60, 0}, {240, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.line->getVerticesForPaint(), trimmed) << "set";
        // Without this request verifyLayout() could skip the line, and the check would only see
        // the earlier result again.
        row.line->setRequireToVerifyLayout(true);
        m_diagram->verifyLayout();
        EXPECT_EQ(row.line->getVerticesForPaint(), trimmed) << "laid out again";
    }

    YXDiagram copy(m_host.m_workspace.get());
    YXJsonObjectFactory factory;
    ASSERT_TRUE(copy.loadJsonString(m_diagram->obtainJsonString(), &factory));
    // The count is fatal because the loop below would pass without checking anything if no line
    // had been loaded.
    ASSERT_EQ(copy.getRawChildren().size(), 2u);
    for (RJObject* child : copy.getRawChildren())
    {
        // The row labels are not saved, so a loaded line is handled through the common line type
        // and named by its type identifier in failures.
        auto* read = dynamic_cast<YXDiagramLine*>(child);
        ASSERT_NE(read, nullptr);
        SCOPED_TRACE(read->customSerializeTypeID());
        read->setRequireToVerifyLayout(true);
        copy.verifyLayout();
        EXPECT_EQ(read->getVerticesForPaint(), trimmed) << "loaded";
    }
}

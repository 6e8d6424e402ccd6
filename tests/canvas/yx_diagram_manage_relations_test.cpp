// Relation lines follow the host's model: foreign-key lines and view relations appear, stay, move to a
// replacing key or are replaced as the host's keys and view dependencies say, each run one undoable
// change.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
struct Change
{
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
};

class ManageRelationsTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXTestDataProvider& m_model = m_host.m_dataProvider;
    YXDiagram* m_diagram = m_host.createDiagram();

    // Places the model objects as one batch (no layout) and answers their boxes in the given order.
    std::vector<YXDiagramModelObject*> place(const std::vector<YXTestModelObject*>& objects, Change* change = nullptr)
    {
        Change ignored;
        Change& c = change ? *change : ignored;
        m_diagram->addNewModelObjects(std::vector<void*>(objects.begin(), objects.end()), RJPoint(20, 20), false,
                                      false, c.undo, c.redo, c.subjects);
        std::vector<YXDiagramModelObject*> boxes;
        for (YXTestModelObject* object : objects)
            boxes.push_back(boxOf(object));
        return boxes;
    }
    YXDiagramModelObject* boxOf(YXTestModelObject* object)
    {
        for (YXDiagramObject* child : m_diagram->getRawChildren())
            if (auto* box = dynamic_cast<YXDiagramModelObject*>(child); box && box->m_modelObject == object)
                return box;
        return nullptr;
    }
    template <class Line> std::vector<Line*> lines()
    {
        std::vector<Line*> found;
        for (YXDiagramObject* child : m_diagram->getRawChildren())
            if (auto* line = dynamic_cast<Line*>(child))
                found.push_back(line);
        return found;
    }
    YXDiagramRelation* lineOf(void* key)
    {
        for (YXDiagramRelation* line : lines<YXDiagramRelation>())
            if (line->m_modelObject == key)
                return line;
        return nullptr;
    }
    Change manage(const std::vector<YXDiagramModelObject*>& boxes)
    {
        Change change;
        m_diagram->manageRelationsFromDiagramObjects(std::vector<YXDiagramObject*>(boxes.begin(), boxes.end()),
                                                     change.undo, change.redo, change.subjects);
        return change;
    }
    // Takes the key out of the host's model but keeps it alive, so that its handle stays unique.
    void dropFromModel(YXTestForeignKey* key)
    {
        auto found = std::find_if(m_model.m_foreignKeys.begin(), m_model.m_foreignKeys.end(),
                                  [key](const auto& owned) { return owned.get() == key; });
        m_dropped.push_back(std::move(*found));
        m_model.m_foreignKeys.erase(found);
    }
    std::vector<std::unique_ptr<YXTestForeignKey>> m_dropped;
};
} // namespace

TEST_F(ManageRelationsTest, RelatedTablesArriveWithOneLinePerForeignKey)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    YXTestModelObject* c = m_model.addTable("s", "c");
    YXTestModelObject* d = m_model.addTable("s", "d");
    YXTestModelObject* e = m_model.addTable("s", "e");
    YXTestModelObject* absent = m_model.addTable("s", "absent");
    struct Key
    {
        YXTestForeignKey* key;
        YXTestModelObject* from;
        YXTestModelObject* to;
    };
    const std::vector<Key> keys = {
        {m_model.addForeignKey("a_b", a, b, {"b_id"}, {"id"}), a, b},
        {m_model.addForeignKey("a_b2", a, b, {"b2_id"}, {"id"}), a, b},
        {m_model.addForeignKey("b_c", b, c, {"c_id"}, {"id"}), b, c},
        {m_model.addForeignKey("c_a", c, a, {"a_id"}, {"id"}), c, a},
        {m_model.addForeignKey("d_e", d, e, {"e_id"}, {"id"}), d, e},
        {m_model.addForeignKey("e_e", e, e, {"parent_id"}, {"id"}), e, e},
    };
    // A key to a table the diagram does not show gets no line.
    m_model.addForeignKey("a_absent", a, absent, {"x_id"}, {"id"});

    Change change;
    place({a, b, c, d, e}, &change);
    ASSERT_EQ(lines<YXDiagramRelation>().size(), keys.size());
    for (const Key& key : keys)
    {
        SCOPED_TRACE(key.key->name);
        YXDiagramRelation* line = lineOf(key.key);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getName(), key.key->name);
        EXPECT_EQ(line->m_referencingModelObject, boxOf(key.from));
        EXPECT_EQ(line->m_referencedModelObject, boxOf(key.to));
        EXPECT_EQ(line->m_referencingFieldNames, key.key->referencingFields);
        EXPECT_TRUE(m_diagram->isUsingModelObject(key.key));
        EXPECT_EQ(line->obtainConnectedObject(0), boxOf(key.from));
    }
    // The boxes sit in front of their lines.
    EXPECT_TRUE(dynamic_cast<YXDiagramTable*>(m_diagram->getRawChildren().back()));

    // Managing again finds nothing to do and leaves the caller's closures alone.
    Change again = manage({boxOf(a), boxOf(b), boxOf(c), boxOf(d), boxOf(e)});
    EXPECT_FALSE(again.undo);
    EXPECT_EQ(lines<YXDiagramRelation>().size(), keys.size());

    change.undo();
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
    for (const Key& key : keys)
        EXPECT_FALSE(m_diagram->isUsingModelObject(key.key));
    change.redo();
    EXPECT_EQ(lines<YXDiagramRelation>().size(), keys.size());
    EXPECT_EQ(lineOf(keys[0].key)->m_referencingModelObject, boxOf(a));
}

TEST_F(ManageRelationsTest, ATableArrivingLaterGetsTheLineOnce)
{
    YXTestModelObject* orders = m_model.addTable("s", "orders");
    YXTestModelObject* customers = m_model.addTable("s", "customers");
    YXTestForeignKey* key = m_model.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
    place({customers});
    EXPECT_TRUE(lines<YXDiagramRelation>().empty());
    place({orders});
    ASSERT_EQ(lines<YXDiagramRelation>().size(), 1u);
    EXPECT_EQ(lineOf(key)->m_referencedModelObject, boxOf(customers));
    Change again = manage({boxOf(customers)});
    EXPECT_FALSE(again.undo);
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);
}

TEST_F(ManageRelationsTest, AKeyWhoseFieldsOrTargetChangedGetsANewLineInTheSameRun)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    YXTestModelObject* c = m_model.addTable("s", "c");
    YXTestForeignKey* key = m_model.addForeignKey("fk", a, b, {"b_id"}, {"id"});
    place({a, b, c});
    YXDiagramRelation* old = lineOf(key);
    ASSERT_TRUE(old);

    key->referencingFields = {"b_id", "b_version"};
    key->referencedFields = {"id", "version"};
    Change change = manage({boxOf(a)});
    YXDiagramRelation* renewed = lineOf(key);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, old);
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);
    EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(old));
    EXPECT_EQ(renewed->m_referencingFieldNames, key->referencingFields);
    EXPECT_TRUE(m_diagram->isUsingModelObject(key));
    ASSERT_TRUE(change.undo);
    change.undo();
    EXPECT_EQ(lineOf(key), old);
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);
    EXPECT_EQ(old->m_referencingModelObject, boxOf(a));
    EXPECT_TRUE(m_diagram->isUsingModelObject(key));
    change.redo();
    EXPECT_EQ(lineOf(key), renewed);
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);

    // The key now references another table: the line goes to that table's box.
    key->referencedTable = c;
    manage({boxOf(a)});
    ASSERT_TRUE(lineOf(key));
    EXPECT_EQ(lineOf(key)->m_referencedModelObject, boxOf(c));
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);

    // A referenced schema that differs only in case keeps the line.
    YXDiagramRelation* kept = lineOf(key);
    c->schema = "S";
    Change none = manage({boxOf(a)});
    EXPECT_FALSE(none.undo);
    EXPECT_EQ(lineOf(key), kept);

    // A key the host no longer has loses its line.
    dropFromModel(key);
    manage({boxOf(a)});
    EXPECT_TRUE(lines<YXDiagramRelation>().empty());
    EXPECT_FALSE(m_diagram->isUsingModelObject(key));
}

TEST_F(ManageRelationsTest, AReplacingKeyKeepsTheLineAndUndoGivesBackTheOldHandle)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    YXTestForeignKey* first = m_model.addForeignKey("fk", a, b, {"b_id"}, {"id"});
    place({a, b});
    YXDiagramRelation* line = lineOf(first);
    ASSERT_TRUE(line);

    YXTestForeignKey* second = m_model.addForeignKey("fk_new", a, b, {"b_id"}, {"id"});
    second->referencedCardinality = 4;
    second->replaces = first;
    dropFromModel(first);
    Change change = manage({boxOf(a)});
    EXPECT_EQ(lines<YXDiagramRelation>().size(), 1u);
    EXPECT_EQ(line->m_modelObject, static_cast<void*>(second));
    EXPECT_EQ(line->m_referencedCardinality, 4);
    EXPECT_TRUE(m_diagram->isUsingModelObject(second));
    EXPECT_FALSE(m_diagram->isUsingModelObject(first));
    EXPECT_TRUE(change.subjects.count(static_cast<YXDiagramObject*>(line)));

    ASSERT_TRUE(change.undo);
    change.undo();
    EXPECT_EQ(line->m_modelObject, static_cast<void*>(first));
    EXPECT_TRUE(m_diagram->isUsingModelObject(first));
    EXPECT_FALSE(m_diagram->isUsingModelObject(second));
    change.redo();
    EXPECT_EQ(line->m_modelObject, static_cast<void*>(second));
    EXPECT_EQ(lines<YXDiagramRelation>(), std::vector<YXDiagramRelation*>{line});
}

TEST_F(ManageRelationsTest, AViewReadingATableHasOneViewRelationWhileTheHostSaysSo)
{
    YXTestModelObject* table = m_model.addTable("s", "t");
    YXTestModelObject* view = m_model.addView("s", "v", {table});
    YXTestModelObject* other = m_model.addView("s", "w");
    place({view, table, other});
    ASSERT_EQ(lines<YXDiagramViewRelation>().size(), 1u);
    YXDiagramViewRelation* relation = lines<YXDiagramViewRelation>()[0];
    EXPECT_EQ(relation->m_referencingModelObject, boxOf(view));
    EXPECT_EQ(relation->m_referencedModelObject, boxOf(table));
    EXPECT_FALSE(manage({boxOf(table), boxOf(view)}).undo);

    // The dependency is gone: managing either box removes the line.
    view->uses.clear();
    Change change = manage({boxOf(table)});
    EXPECT_TRUE(lines<YXDiagramViewRelation>().empty());
    ASSERT_TRUE(change.undo);
    change.undo();
    EXPECT_EQ(lines<YXDiagramViewRelation>(), std::vector<YXDiagramViewRelation*>{relation});
}

TEST_F(ManageRelationsTest, ChangedObjectsOfTheHostAreManagedByTheirNewHandles)
{
    YXTestModelObject* a = m_model.addTable("s", "a");
    YXTestModelObject* b = m_model.addTable("s", "b");
    YXTestForeignKey* key = m_model.addForeignKey("fk", a, b, {"b_id"}, {"id"});
    place({a, b});
    YXDiagramRelation* old = lineOf(key);
    key->referencingFields = {"other_id"};
    Change change;
    int unshown = 0;
    m_diagram->manageRelationsAfterObjectsChangedInDiagram({{&unshown, &unshown}, {a, a}}, change.undo, change.redo,
                                                           change.subjects);
    ASSERT_TRUE(lineOf(key));
    EXPECT_NE(lineOf(key), old);
    EXPECT_TRUE(change.undo && change.redo);
}

TEST_F(ManageRelationsTest, ALineConnectsToTheObjectsAtItsEnds)
{
    YXDiagramObject* source = yxTestAddObject(m_diagram, "source", RJRect(10, 10, 100, 100));
    YXDiagramObject* target = yxTestAddObject(m_diagram, "target", RJRect(300, 10, 100, 100));
    auto* line = yxTestAdopt(m_diagram, new YXDiagramLine(), "line", RJRect(0, 0, 400, 100));
    line->assignVertices({RJPoint(100, 50), RJPoint(200, 60), RJPoint(310, 50)}, false);
    m_diagram->connectConnectorToSourceAndTarget(line, source, target);
    EXPECT_EQ(line->obtainConnectedObject(0), source);
    EXPECT_EQ(line->obtainConnectedObject(line->obtainConnectorLastIndex()), target);
    std::set<YXDiagramObject*> connected;
    source->obtainAllObjectsInConnection(connected);
    EXPECT_TRUE(connected.count(line));

    // A missing end object is refused: nothing connects.
    auto* free = yxTestAdopt(m_diagram, new YXDiagramLine(), "free", RJRect(0, 0, 400, 100));
    free->assignVertices({RJPoint(100, 50), RJPoint(310, 50)}, false);
    m_diagram->connectConnectorToSourceAndTarget(free, nullptr, target);
    EXPECT_EQ(free->obtainConnectedObject(free->obtainConnectorLastIndex()), nullptr);
}

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/model/yx_model_object.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <gtest/gtest.h>

namespace
{
// A box that shows a host model object (the model-usage bookkeeping only looks at the handle).
class ModelBox : public YXDiagramObject, public YXModelObject
{
public:
    explicit ModelBox(void* handle) : YXDiagramObject(YXDiagramObjectType::Table) { m_modelObject = handle; }
    void modelObjectRenamed(IYXDataProvider*) override {}
};

class ObjectListTest : public ::testing::Test
{
protected:
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    YXDiagramObject* add(const std::string& name, YXDiagramObjectType type = YXDiagramObjectType::Rectangle)
    {
        return yxTestAddObject(m_diagram, name, RJRect(10, 10, 40, 30), type);
    }
    // The host's rows under `parent`, as it reads them through the sorted flag.
    std::vector<std::string> rows(YXDiagramObject* parent = nullptr)
    {
        std::vector<YXDiagramObject*> objects;
        const int count = m_diagram->obtainObjectListCount(parent, true);
        for (int i = 0; i < count; ++i)
            objects.push_back(m_diagram->obtainObjectListObject(parent, i, true));
        return yxTestNames(objects);
    }
};
} // namespace

TEST_F(ObjectListTest, HostRowsFollowEachSortOrder)
{
    add("U", YXDiagramObjectType::Unknown);
    add("R");
    add("L", YXDiagramObjectType::Layer);
    add("b", YXDiagramObjectType::Table);
    add("A", YXDiagramObjectType::Table);
    add("V", YXDiagramObjectType::View);
    add("Lbl", YXDiagramObjectType::Label);
    YXDiagramObject* m1 = add("m1");
    YXDiagramObject* m2 = add("M2");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {m1, m2});

    struct Row
    {
        const char* label;
        YXDiagramObjectListSortBy sortBy;
        std::vector<std::string> topLevel;
        std::vector<std::string> groupRows;
    };
    const Row table[] = {
        {"z-order, front first",
         YXDiagramObjectListSortBy::ZOrder,
         {"G", "Lbl", "V", "A", "b", "L", "R", "U"},
         {"M2", "m1"}},
        {"name, case ignored, prefix first",
         YXDiagramObjectListSortBy::Name,
         {"A", "b", "G", "L", "Lbl", "R", "U", "V"},
         {"m1", "M2"}},
        {"type rank, then name; unknown ranks with layers",
         YXDiagramObjectListSortBy::Type,
         {"L", "U", "G", "A", "b", "V", "Lbl", "R"},
         {"m1", "M2"}},
    };
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        m_host.m_workspace->setDiagramObjectListSortBy(row.sortBy);
        EXPECT_EQ(rows(), row.topLevel);
        EXPECT_EQ(rows(group), row.groupRows);
        EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, 8, true), nullptr);
        EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, -1, true), nullptr);
    }
}

TEST_F(ObjectListTest, SortedRowsReachContainersAtEveryDepth)
{
    YXDiagramObject* m2 = add("M2");
    YXDiagramObject* m1 = add("m1");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(20, 20, 60, 50), {m2, m1});
    YXDiagramObject* loose = add("a");
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 300, 200), {group, loose});
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    EXPECT_EQ(rows(), (std::vector<std::string>{"L"}));
    EXPECT_EQ(rows(layer), (std::vector<std::string>{"a", "G"}));
    // A group inside a layer lists its members sorted as a top-level group does.
    EXPECT_EQ(rows(group), (std::vector<std::string>{"m1", "M2"}));
}

TEST_F(ObjectListTest, UnsortedRowsCountFromTheFront)
{
    YXDiagramObject* back = add("back");
    add("middle");
    YXDiagramObject* front = add("front");
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    // The unsorted form (what the save handler reads) ignores the sort mode.
    EXPECT_EQ(m_diagram->obtainObjectListCount(nullptr, false), 3);
    EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, 0, false), front);
    EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, 2, false), back);
    EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, 3, false), nullptr);
    EXPECT_EQ(m_diagram->obtainObjectListObject(nullptr, -1, false), nullptr);
}

TEST_F(ObjectListTest, SortedRowsStayFreshWithoutADelegate)
{
    m_host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    m_diagram->setDelegate(nullptr);
    YXDiagramObject* b = add("b");
    add("a");
    EXPECT_EQ(rows(), (std::vector<std::string>{"a", "b"}));
    m_diagram->removeDiagramObject(b, true, true, true);
    m_host.m_workspace->addToGarbageBin(b);
    EXPECT_EQ(rows(), (std::vector<std::string>{"a"}));
}

TEST_F(ObjectListTest, AddingObjectsIsOneUndoableChange)
{
    add("existing");
    std::vector<YXDiagramObject*> objects;
    for (const char* name : {"x", "y", "z"})
    {
        auto* object = new YXDiagramObject(YXDiagramObjectType::Rectangle);
        object->setName(name);
        objects.push_back(object);
    }
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    m_diagram->addDiagramObjects(objects, undo, redo, subjects);
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(subjects, (std::unordered_set<void*>{static_cast<YXDiagram*>(m_diagram)}));
    const std::vector<std::string> after{"existing", "x", "y", "z"};
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), after);

    undo();
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (std::vector<std::string>{"existing"}));
    for (YXDiagramObject* object : objects)
    {
        EXPECT_EQ(object->getParent(), nullptr);
        EXPECT_TRUE(m_host.m_workspace->isInGarbageBin(object));
    }
    redo();
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), after);
    for (YXDiagramObject* object : objects)
    {
        EXPECT_EQ(object->getParent(), m_diagram);
        EXPECT_FALSE(m_host.m_workspace->isInGarbageBin(object));
    }
}

TEST_F(ObjectListTest, AddingNoObjectsOnlyRefreshes)
{
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    m_diagram->addDiagramObjects({}, undo, redo, subjects);
    EXPECT_TRUE(undo && redo);
    EXPECT_TRUE(subjects.empty());
    undo();
    EXPECT_TRUE(m_diagram->getRawChildren().empty());
}

TEST_F(ObjectListTest, SetupGivesNewNamesAndUniqueUUIDs)
{
    YXDiagramObject* first = add("whatever");
    auto* fresh = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    m_diagram->setupDiagramObject(fresh, true);
    const std::string base = fresh->obtainDisplayTypeName() + " ";
    EXPECT_EQ(fresh->getName(), base + "1");
    m_diagram->addDiagramObject(fresh, false);
    first->setName(base + "2");
    auto* third = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    m_diagram->setupDiagramObject(third, true);
    EXPECT_EQ(third->getName(), base + "3");
    m_diagram->addDiagramObject(third, false);

    // A copy of an object (same UUID) gets a new one; an unused UUID is kept.
    auto* copy = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    copy->setObjectUUID(first->getObjectUUID());
    m_diagram->setupDiagramObject(copy, false);
    EXPECT_NE(copy->getObjectUUID(), first->getObjectUUID());
    EXPECT_FALSE(copy->getObjectUUID().empty());
    EXPECT_EQ(m_diagram->findObjectByUUID(first->getObjectUUID()), first);
    EXPECT_EQ(m_diagram->findObjectByUUID(copy->getObjectUUID()), copy);
    auto* own = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    own->setObjectUUID("kept-uuid");
    m_diagram->setupDiagramObject(own, false);
    EXPECT_EQ(own->getObjectUUID(), "kept-uuid");
    m_diagram->addDiagramObject(copy, false);
    m_diagram->addDiagramObject(own, false);
}

TEST_F(ObjectListTest, AHostThatRepeatsItsUUIDCannotHangTheAdoption)
{
    YXDiagramObject* first = add("first");
    // Every scripted answer is empty or already used; the workspace falls back to its own UUIDs.
    m_host.m_workspaceDelegate.m_scriptedUUIDs = {first->getObjectUUID(), "", first->getObjectUUID(),
                                                  first->getObjectUUID(), first->getObjectUUID()};
    auto* second = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    second->setObjectUUID(first->getObjectUUID());
    m_diagram->setupDiagramObject(second, false);
    EXPECT_FALSE(second->getObjectUUID().empty());
    EXPECT_NE(second->getObjectUUID(), first->getObjectUUID());
    m_diagram->addDiagramObject(second, false);
}

TEST_F(ObjectListTest, RegistrationKeepsModelUsage)
{
    int handleA = 0;
    int handleB = 0;
    auto* direct = new ModelBox(&handleA);
    m_diagram->setupDiagramObject(direct, false);
    m_diagram->addDiagramObject(direct, false);
    EXPECT_TRUE(m_diagram->isUsingModelObject(&handleA));

    // A table inside a group counts through the group; one inside a layer does not.
    auto* inGroup = new ModelBox(&handleB);
    m_diagram->setupDiagramObject(inGroup, false);
    m_diagram->addDiagramObject(inGroup, false);
    YXDiagramObject* other = add("other");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {inGroup, other});
    m_diagram->removeDiagramObject(group, true, false, true);
    EXPECT_FALSE(m_diagram->isUsingModelObject(&handleB));
    m_diagram->addDiagramObject(group, false, true);
    EXPECT_TRUE(m_diagram->isUsingModelObject(&handleB));

    int handleC = 0;
    auto* inLayer = new ModelBox(&handleC);
    m_diagram->setupDiagramObject(inLayer, false);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {inLayer});
    m_diagram->removeDiagramObject(layer, true, false, true);
    m_diagram->addDiagramObject(layer, false, true);
    EXPECT_EQ(inLayer->getParent(), layer);
    EXPECT_FALSE(m_diagram->isUsingModelObject(&handleC));

    m_diagram->modelObjectListChanged();
    std::vector<void*> expected{&handleA, &handleB};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(delegate()->m_lastModelHandles, expected);
}

TEST_F(ObjectListTest, AddModelObjectEnabledFollowsThePendingModelObjects)
{
    YXTestModelObject* shown = m_host.m_dataProvider.addTable("s", "shown");
    YXTestModelObject* pending = m_host.m_dataProvider.addTable("s", "pending");
    m_diagram->updateAddModelObjectEnabled();
    EXPECT_FALSE(m_diagram->isAddModelObjectEnabled()); // nothing pending

    m_host.m_dataProvider.queueNewModelObject(shown);
    auto* box = new ModelBox(shown);
    m_diagram->setupDiagramObject(box, false);
    m_diagram->addDiagramObject(box, false);
    EXPECT_FALSE(m_diagram->isAddModelObjectEnabled()); // everything pending is shown

    m_host.m_dataProvider.queueNewModelObject(pending);
    m_diagram->updateAddModelObjectEnabled();
    EXPECT_TRUE(m_diagram->isAddModelObjectEnabled());
}

TEST_F(ObjectListTest, LockingFromTheListIsOneStep)
{
    YXDiagramObject* object = add("o");
    const int lockCalls = delegate()->callCount("lockStatusChanged");
    m_diagram->objectSetIsLocked(object, true);
    EXPECT_TRUE(object->isLocked());
    EXPECT_EQ(delegate()->callCount("lockStatusChanged"), lockCalls + 1);
    ASSERT_EQ(delegate()->stepNames(), (std::vector<std::string>{"Object Action"}));
    // lockStatusChanged comes before propertyChanged.
    auto lock = std::find(delegate()->m_calls.rbegin(), delegate()->m_calls.rend(), "lockStatusChanged");
    auto property = std::find(delegate()->m_calls.rbegin(), delegate()->m_calls.rend(), "propertyChanged");
    EXPECT_LT(property - delegate()->m_calls.rbegin(), lock - delegate()->m_calls.rbegin());
    delegate()->undo();
    EXPECT_FALSE(object->isLocked());
}

TEST_F(ObjectListTest, UnlockingFromTheListIsOneStepThatUndoesAndRedoes)
{
    YXDiagramObject* plain = add("plain");
    YXDiagramObject* g1 = add("g1");
    YXDiagramObject* l1 = add("l1");
    auto* group = yxTestAddContainer<YXDiagramGroup>(m_diagram, "G", RJRect(0, 0, 10, 10), {g1});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(m_diagram, "L", RJRect(0, 0, 400, 300), {l1});
    // A locked object selected elsewhere: the unlock must leave it alone although it is the selection.
    YXDiagramObject* selected = add("selected");
    m_diagram->objectSetIsLocked(selected, true);
    m_diagram->selectDiagramObjects({selected}, true, true);
    struct Row
    {
        const char* label;
        YXDiagramObject* object;
        std::vector<YXDiagramObject*> members;
    };
    const Row table[] = {{"a plain object", plain, {}}, {"a group", group, {g1}}, {"a layer", layer, {l1}}};
    for (const Row& row : table)
    {
        SCOPED_TRACE(row.label);
        m_diagram->objectSetIsLocked(row.object, true);
        const std::string locked = m_diagram->obtainJsonString();
        const size_t steps = delegate()->m_steps.size();
        const int lockCalls = delegate()->callCount("lockStatusChanged");

        m_diagram->objectSetIsLocked(row.object, false);
        ASSERT_EQ(delegate()->m_steps.size(), steps + 1);
        EXPECT_EQ(delegate()->m_steps.back().name, "Object Action");
        EXPECT_EQ(delegate()->m_steps.back().subjects,
                  (std::unordered_set<void*>{static_cast<RJObject*>(m_diagram)}));
        EXPECT_EQ(delegate()->callCount("lockStatusChanged"), lockCalls + 1);
        EXPECT_FALSE(row.object->isLocked());
        for (YXDiagramObject* member : row.members)
            EXPECT_FALSE(member->isLocked()) << member->getName();
        EXPECT_TRUE(selected->isLocked());
        const std::string unlocked = m_diagram->obtainJsonString();

        ASSERT_TRUE(delegate()->undo());
        EXPECT_EQ(m_diagram->obtainJsonString(), locked);
        EXPECT_TRUE(row.object->isLocked());
        ASSERT_TRUE(delegate()->redo());
        EXPECT_EQ(m_diagram->obtainJsonString(), unlocked);
        // Writing the lock it has is no step.
        m_diagram->objectSetIsLocked(row.object, false);
        EXPECT_EQ(delegate()->m_steps.size(), steps + 1);
    }
    EXPECT_TRUE(selected->isLocked());
    EXPECT_EQ(m_diagram->getSelectedObjects(), std::set<YXDiagramObject*>{selected});
}

TEST_F(ObjectListTest, SelectingFromTheListWritesTheActualStateBack)
{
    YXDiagramObject* inFilter = add("in");
    YXDiagramObject* outside = add("out");
    m_diagram->setFilteredObjects(true, {inFilter});
    bool selected = true;
    m_diagram->objectSetSelected(outside, selected, true);
    EXPECT_FALSE(selected);
    EXPECT_FALSE(outside->getSelected());
    selected = true;
    m_diagram->objectSetSelected(inFilter, selected, true);
    EXPECT_TRUE(selected);
    EXPECT_EQ(m_diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{inFilter}));
}

TEST_F(ObjectListTest, RemovingAnUnlistedObjectStillReleasesIt)
{
    YXDiagramObject* object = add("o");
    EXPECT_EQ(m_diagram->removeObjectFromChildren(object), 0);
    EXPECT_EQ(m_diagram->indexOfObject(object), -1);
    m_diagram->removeDiagramObject(object, true, true, true);
    EXPECT_EQ(object->getParent(), nullptr);
    m_host.m_workspace->addToGarbageBin(object);
}

TEST_F(ObjectListTest, InsertPlacesTheListEntry)
{
    add("a");
    add("c");
    auto* b = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    b->setName("b");
    m_diagram->setupDiagramObject(b, false);
    m_diagram->insertDiagramObject(b, 1, true);
    EXPECT_EQ(yxTestNames(m_diagram->getRawChildren()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m_diagram->indexOfObject(b), 1);
    EXPECT_GE(delegate()->callCount("objectListChanged"), 1);
}

TEST_F(ObjectListTest, FreeNamesLookAtEveryDepth)
{
    auto* probe = new YXDiagramObject(YXDiagramObjectType::Rectangle);
    const std::string base = probe->obtainDisplayTypeName() + " ";
    EXPECT_EQ(m_diagram->obtainAvailableDiagramObjectName(probe), base + "1");
    YXDiagramObject* member = add(base + "1");
    yxTestAddContainer<YXDiagramLayer>(m_diagram, base + "2", RJRect(0, 0, 400, 300), {member});
    add(base + "4");
    EXPECT_EQ(m_diagram->obtainAvailableDiagramObjectName(probe), base + "3");
    delete probe;
}

TEST_F(ObjectListTest, MenuSeparatorsNeverLeadTheMenu)
{
    YXMenuContext* menu = m_diagram->getMenuContext();
    menu->clear();
    m_diagram->addMenuSeparator(0);
    EXPECT_TRUE(menu->items.empty());
    menu->addItem(new YXMenuItem("Item", 0, 0, false, true, 0, {}));
    m_diagram->addMenuSeparator(1);
    ASSERT_EQ(menu->items.size(), 2u);
    EXPECT_EQ(menu->items[1]->title, "-");
    EXPECT_EQ(menu->items[1]->level, 1);
}

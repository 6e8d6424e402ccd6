// The right-click menus of the canvas and of objects, the host object list's menus and the layer and
// reorder menus, read and run as a host does: through the menu functions of the C interface.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/foundation/yx_property.h>
#include <libyx/commands/yx_menu_context.h>
#include <libyx/commands/yx_menu_item.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_context.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
// One entry as the host reads it.
struct Entry
{
    std::string title;
    int level = 0;
    int type = 0;
    bool enabled = true;
    bool checked = false;
    int color = 0;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{" << e.title << " l" << e.level << " t" << e.type << (e.enabled ? "" : " disabled")
               << (e.checked ? " checked" : "") << " c" << e.color << "}";
}

std::vector<Entry> entriesOf(YXMenuContext* menu)
{
    std::vector<Entry> entries;
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
        const char* title = nullptr;
        Entry e;
        yx_obtainMenuItemInfo(item, &title, &e.color, &e.level, &e.checked, &e.enabled);
        e.title = title;
        e.type = yx_obtainMenuItemActionType(item);
        entries.push_back(e);
    }
    return entries;
}

std::vector<std::string> titlesOf(YXMenuContext* menu)
{
    std::vector<std::string> titles;
    for (const Entry& e : entriesOf(menu))
        titles.push_back(e.title);
    return titles;
}

// The first entry with the title (after `after` entries with it); null when there is none.
YXMenuItem* itemTitled(YXMenuContext* menu, const std::string& title, int after = 0)
{
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
        const char* text = nullptr;
        yx_obtainMenuItemInfo(item, &text, nullptr, nullptr, nullptr, nullptr);
        if (text == title && after-- == 0)
            return item;
    }
    return nullptr;
}

bool enabledOf(YXMenuContext* menu, const std::string& title)
{
    bool enabled = false;
    yx_obtainMenuItemInfo(itemTitled(menu, title), nullptr, nullptr, nullptr, nullptr, &enabled);
    return enabled;
}

// Whether the menu holds the entries one after the other.
::testing::AssertionResult holdsRun(YXMenuContext* menu, const std::vector<Entry>& run)
{
    const std::vector<Entry> entries = entriesOf(menu);
    if (std::search(entries.begin(), entries.end(), run.begin(), run.end()) != entries.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(entries);
}

void run(YXMenuContext* menu, const std::string& title)
{
    YXMenuItem* item = itemTitled(menu, title);
    ASSERT_NE(item, nullptr) << title;
    yx_runMenuItemAction(item);
}

// A rectangle that declares every action: each entry table appears whole.
class EveryActionRectangle : public YXDiagramShapeRectangle
{
public:
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override
    {
        for (int a = 0; a <= 42; ++a)
            actions.insert(static_cast<YXDiagramObjectAction>(a));
    }
};

const std::vector<Entry> kObjectListTail = {
    {"Sort By", 0, 0},    {"Name", 1, 5},         {"Type", 1, 6}, {"Z-Order", 1, 7, true, true},
    {"Expand All", 0, 3}, {"Collapse All", 0, 4},
};

// A diagram of the test host shown in an editing control, with the observer that sees the menus shown.
struct MenuScene
{
    MenuScene()
    {
        host.m_workspace->setObserver(&observer);
        host.m_workspace->setIsSnapToGrid(false);
    }

    YXDiagramShapeRectangle* rectangle(const std::string& name, RJRect rect)
    {
        return yxTestAdopt(diagram, new YXDiagramShapeRectangle(), name, rect);
    }
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        diagram->selectDiagramObjects(objects, true, true);
    }
    YXTestDiagramDelegate& delegate() { return *host.delegateOf(diagram); }
    // Two tables of the host's model joined by a foreign key, shown with their relation line.
    YXDiagramRelation* relatedTables()
    {
        YXTestModelObject* orders = host.m_dataProvider.addTable("s", "orders");
        YXTestModelObject* customers = host.m_dataProvider.addTable("s", "customers");
        host.m_dataProvider.addField(orders, "customer_id", "int");
        host.m_dataProvider.addField(customers, "id", "int", true);
        YXTestForeignKey* key =
            host.m_dataProvider.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
        tableA = yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(20, 20, 150, 100));
        tableB = yxTestAddModelBox<YXDiagramTable>(diagram, customers, RJRect(400, 20, 150, 100));
        auto* relation = yxTestAddRelation(diagram, "fk", tableA, tableB, key);
        diagram->connectConnectorToSourceAndTarget(relation, tableA, tableB);
        return relation;
    }

    YXTestHost host;
    YXTestContextObserver observer;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl control{host.m_workspace.get(), diagram};
    YXDiagramTable* tableA = nullptr;
    YXDiagramTable* tableB = nullptr;
};

class MenuTest : public ::testing::Test, public MenuScene
{
};

TEST_F(MenuTest, TheCanvasMenuAndTheObjectListTail)
{
    const std::vector<Entry> canvas = {{"Paste", 0, 2}, {"Select All", 0, 0}};
    std::vector<Entry> expected = canvas;
    expected.push_back({"-", 0, 0});
    expected.insert(expected.end(), kObjectListTail.begin(), kObjectListTail.end());
    EXPECT_EQ(entriesOf(yx_diagramObtainMenuContext(diagram, nullptr)), expected);

    // The sort order is the workspace's.
    host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::Name);
    const std::vector<Entry> sortedByName = entriesOf(yx_diagramObtainMenuContext(diagram, nullptr));
    EXPECT_TRUE(sortedByName[4].checked && !sortedByName[6].checked) << sortedByName[4];

    // An object with nothing selected: no test of the selection passes, and no leading separator.
    YXDiagramObject* free = rectangle("free", RJRect(50, 50, 80, 40));
    diagram->deselectAllObjects(false);
    host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::ZOrder);
    EXPECT_EQ(entriesOf(yx_diagramObtainMenuContext(diagram, free)), kObjectListTail);

    // A right press on the canvas: deselects, shows the canvas entries alone, kind 0.
    select({free});
    control.rightPress(RJPoint(300, 200));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].menuContext, diagram->getMenuContext());
    EXPECT_EQ(observer.m_menus[0].kind, 0);
    EXPECT_TRUE(diagram->getSelectedObjects().empty());
    EXPECT_EQ(entriesOf(diagram->getMenuContext()), canvas);

    // "Paste" has the host supply the clipboard, and running it still stores where the click was.
    run(diagram->getMenuContext(), "Paste");
    EXPECT_EQ(diagram->getPasteInfo()->m_pastePoint, RJPoint(300, 200));
    EXPECT_EQ(delegate().m_pastesAtClickedPoint, std::vector<bool>{true});
    run(yx_diagramObtainMenuContext(diagram, nullptr), "Paste");
    EXPECT_EQ(delegate().m_pastesAtClickedPoint, (std::vector<bool>{true, false}));

    // A delegate gone after the menu was built is not called.
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, nullptr);
    diagram->setDelegate(nullptr);
    run(menu, "Paste");
    EXPECT_EQ(delegate().m_pastesAtClickedPoint.size(), 2u);

    // Without a delegate, or without a data provider, the menu stays empty.
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, nullptr)), 0u);
    diagram->setDelegate(&delegate());
    diagram->setDataProvider(nullptr);
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, free)), 0u);
}

TEST_F(MenuTest, ARightPressOnAnObjectSelectsItAndShowsItsMenu)
{
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 80, 40));
    YXDiagramObject* b = rectangle("b", RJRect(300, 50, 80, 40));
    select({a});
    control.rightPress(RJPoint(340, 70));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].kind, 0);
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{b});
    const std::vector<std::string> titles = titlesOf(diagram->getMenuContext());
    // A menu from a click has no object-list entries; its Rename is the canvas's own edit.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Sort By"), 0);
    EXPECT_EQ(yx_obtainMenuItemActionType(itemTitled(diagram->getMenuContext(), "Rename")), 0);
    EXPECT_NE(itemTitled(diagram->getMenuContext(), "Cut"), nullptr);
    EXPECT_EQ(yx_obtainMenuItemActionType(itemTitled(yx_diagramObtainMenuContext(diagram, b), "Rename")), 1);
}

// Which entries a selection gets, and which of them are enabled.
TEST_F(MenuTest, TheSelectionDecidesWhichEntriesAppearAndWhichAreEnabled)
{
    struct Row
    {
        const char* label;
        // Builds the scene and answers the menu the host then reads.
        std::function<YXMenuContext*(MenuScene&)> menu;
        std::vector<std::string> enabled;
        std::vector<std::string> disabled;
        std::vector<std::string> absent;
    };
    auto shapes = [](MenuScene& t, int count)
    {
        std::vector<YXDiagramObject*> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(t.rectangle("r" + std::to_string(i), RJRect(50 + 150 * i, 50, 80, 40)));
        t.select(objects);
        return objects;
    };
    auto listMenu = [shapes](int count)
    {
        return [shapes, count](MenuScene& t)
        { return yx_diagramObtainMenuContext(t.diagram, shapes(t, count).front()); };
    };
    // A selected two-vertex line from (100, 300) to (400, 300), pressed with the right button at `point`.
    auto linePressedAt = [](RJPoint point)
    {
        return [point](MenuScene& t)
        {
            auto* line = yxTestAdopt(t.diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
            line->assignVertices({RJPoint(100, 300), RJPoint(400, 300)}, false);
            t.select({line});
            t.control.rightPress(point);
            // One menu per press, whether the handle or the line took it.
            EXPECT_EQ(t.observer.m_menus.size(), 1u);
            return t.diagram->getMenuContext();
        };
    };
    const std::vector<std::string> alignment = {"Alignment", "Align Left",   "Align Center", "Align Right",
                                                "Align Top", "Align Middle", "Align Bottom"};
    const std::vector<Row> rows = {
        {"two rectangles", listMenu(2), alignment, {}, {"Distribute", "Horizontal", "Vertical", "Rename"}},
        {"three rectangles", listMenu(3), {"Alignment", "Distribute", "Horizontal", "Vertical"}, {}, {}},
        {"a label and a note",
         [](MenuScene& t)
         {
             auto* label = yxTestAdopt(t.diagram, new YXDiagramLabel(), "label", RJRect(50, 50, 80, 40));
             auto* note = yxTestAdopt(t.diagram, new YXDiagramNote(), "note", RJRect(250, 50, 80, 40));
             t.select({label, note});
             return yx_diagramObtainMenuContext(t.diagram, label);
         },
         {"Copy", "Alignment"},
         {},
         {"Select All Labels", "Select All Notes", "Distribute"}},
        {"a locked object among two",
         [shapes](MenuScene& t)
         {
             std::vector<YXDiagramObject*> objects = shapes(t, 2);
             objects.front()->setLockedFlag(true);
             return yx_diagramObtainMenuContext(t.diagram, objects.front());
         },
         {"Copy", "Paste", "Select All Shapes", "Lock", "Unlock"},
         {"Cut", "Delete from Diagram", "Alignment", "Align Left", "Color", "Red", "Default",
          "Bring to Front", "Send to Back"},
         {}},
        {"a member of a layer: locking is for top-level objects",
         [](MenuScene& t)
         {
             YXDiagramObject* member = t.rectangle("member", RJRect(620, 70, 40, 40));
             yxTestAddContainer<YXDiagramLayer>(t.diagram, "layer", RJRect(600, 50, 200, 200), {member});
             t.select({member});
             return yx_diagramObtainMenuContext(t.diagram, member);
         },
         {"Remove from Layer", "Cut"},
         {"Lock", "Unlock"},
         {}},
        {"one rectangle",
         listMenu(1),
         {"Rename", "Color", "Lock", "Sort By"},
         {"Unlock"},
         {"Alignment", "Go To"}},
        {"one table",
         [](MenuScene& t)
         {
             t.relatedTables();
             t.select({t.tableA});
             return yx_diagramObtainMenuContext(t.diagram, t.tableA);
         },
         {"Design Table", "Add Related Objects", "Add Field", "Select All Tables",
          "Delete from Diagram and Model"},
         {},
         {"Insert Field", "Reroute Connectors"}},
        {"one locked table: its field entries follow its lock",
         [](MenuScene& t)
         {
             t.relatedTables();
             t.tableA->setLockedFlag(true);
             t.select({t.tableA});
             return yx_diagramObtainMenuContext(t.diagram, t.tableA);
         },
         {"Design Table", "Copy", "Unlock"},
         {"Add Field", "Cut", "Lock"},
         {}},
        {"a two-vertex line pressed off its handles",
         linePressedAt(RJPoint(250, 300)),
         {"Add Vertex"},
         {"Delete Vertex", "Delete All Vertices"},
         {"Go To"}},
        {"a two-vertex line pressed on a handle",
         linePressedAt(RJPoint(100, 300)),
         {},
         {"Add Vertex", "Delete Vertex", "Delete All Vertices"},
         {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        MenuScene t;
        YXMenuContext* menu = row.menu(t);
        ASSERT_NE(menu, nullptr);
        for (const std::string& title : row.enabled)
        {
            EXPECT_NE(itemTitled(menu, title), nullptr) << title;
            EXPECT_TRUE(enabledOf(menu, title)) << title;
        }
        for (const std::string& title : row.disabled)
        {
            EXPECT_NE(itemTitled(menu, title), nullptr) << title;
            EXPECT_FALSE(enabledOf(menu, title)) << title;
        }
        for (const std::string& title : row.absent)
            EXPECT_EQ(itemTitled(menu, title), nullptr) << title;
        ASSERT_GT(yx_obtainMenuItemsCount(menu), 0u);
        EXPECT_NE(titlesOf(menu).front(), "-");
    }
}

TEST_F(MenuTest, EveryGeneralSectionInItsOrder)
{
    auto* object = yxTestAdopt(diagram, new EveryActionRectangle(), "all", RJRect(50, 50, 80, 40));
    select({object});
    std::vector<Entry> expected = {
        {"Reroute Connectors"},
        {"-"},
        {"Remove from Layer"},
        {"-"},
        {"Cut"},
        {"Copy"},
        {"Paste"},
        {"Save as Image..."},
        {"Select All Connected Objects"},
        {"Select All Labels"},
        {"Select All Notes"},
        {"Select All Images"},
        {"Select All Shapes"},
        {"Select All Layers"},
        {"Select All Functions"},
        {"Select All Tables"},
        {"Select All Hubs"},
        {"Select All Links"},
        {"Select All Satellites"},
        {"Select All Bridges"},
        {"Select All Point In Time"},
        {"Select All References"},
        {"Select All Facts"},
        {"Select All Dimensions"},
        {"Select All Outriggers"},
        {"Select All Views"},
        {"Select All Relations"},
        {"Select All View Relations"},
        {"-"},
        {"Delete from Diagram"},
        {"Delete from Diagram and Model"},
        {"Rename", 0, 1},
        {"-"},
        {"Color"},
        {"Red", 1, 0, true, false, 1},
        {"Orange", 1, 0, true, false, 2},
        {"Yellow", 1, 0, true, false, 3},
        {"Green", 1, 0, true, false, 4},
        {"Blue", 1, 0, true, false, 5},
        {"Purple", 1, 0, true, false, 6},
        {"Default", 1},
        {"Size to Fit"},
        {"Bring to Front"},
        {"Send to Back"},
        {"-"},
        {"Lock"},
        {"Unlock", 0, 0, false},
        {"-"},
        {"rsVerbGroup", 0, 0, false},
        {"Ungroup", 0, 0, false},
        {"-"},
    };
    expected.insert(expected.end(), kObjectListTail.begin(), kObjectListTail.end());
    EXPECT_EQ(entriesOf(yx_diagramObtainMenuContext(diagram, object)), expected);

    // Two of them: the alignment submenu with its level-1 separator; still no distribution.
    auto* second = yxTestAdopt(diagram, new EveryActionRectangle(), "second", RJRect(250, 50, 80, 40));
    select({object, second});
    const std::vector<Entry> entries = entriesOf(yx_diagramObtainMenuContext(diagram, object));
    const std::vector<Entry> alignment = {{"Alignment"},       {"Align Left", 1},  {"Align Center", 1},
                                          {"Align Right", 1},  {"-", 1},           {"Align Top", 1},
                                          {"Align Middle", 1}, {"Align Bottom", 1}};
    auto at = std::search(entries.begin(), entries.end(), alignment.begin(), alignment.end());
    ASSERT_NE(at, entries.end());
    EXPECT_EQ((at + alignment.size())->title, "Color");
    EXPECT_EQ(titlesOf(yx_diagramObtainMenuContext(diagram, object)).front(), "Add Related Objects");
}

TEST_F(MenuTest, WhileAnERViewIsOpenOnlyOneSelectedRelationHasEntries)
{
    YXDiagramRelation* relation = relatedTables();
    RJControl erControl(host.m_workspace.get());
    erControl.activateUseCase(34);
    host.m_workspace->setActiveDiagram(&erControl, diagram);
    ASSERT_NE(diagram->obtainUseCaseDiagramFromSourceDiagram(diagram, 34), nullptr);

    select({relation});
    const std::vector<Entry> relationMenu = {
        {"Go To"},
        {"orders", 1},
        {"customers", 1},
        {"Reroute Connectors"},
        {"-"},
        {"Design Foreign Key"},
        {"Delete Foreign Key"},
        {"Rename Foreign Key"},
        {"-"},
        {"Refresh"},
    };
    // No object-list entries in the ER view.
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, relation);
    EXPECT_EQ(entriesOf(menu), relationMenu);
    run(menu, "Delete Foreign Key");
    EXPECT_EQ(delegate().m_lastDeletedForeignKeys.first, std::vector<void*>{relation->m_modelObject});
    EXPECT_TRUE(delegate().m_lastDeletedForeignKeys.second.empty());
    run(menu, "customers");
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{tableB});

    // A table, two selected objects, the canvas: empty, shown with kind 33.
    select({relation, tableA});
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, relation)), 0u);
    select({tableA});
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, tableA)), 0u);
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, nullptr)), 0u);
    control.rightPress(RJPoint(300, 400));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].kind, 33);
    EXPECT_EQ(yx_obtainMenuItemsCount(diagram->getMenuContext()), 0u);

    // The relation's menu from a click is kind 0; "Refresh" skips a delegate that is gone.
    select({relation});
    menu = yx_diagramObtainMenuContext(diagram, relation);
    run(menu, "Refresh");
    EXPECT_EQ(delegate().callCount("refreshERDiagram"), 1);
    diagram->setDelegate(nullptr);
    run(menu, "Refresh");
    run(menu, "Design Foreign Key");
    EXPECT_EQ(delegate().callCount("refreshERDiagram"), 1);
    EXPECT_TRUE(delegate().m_designedHandles.empty());
    diagram->setDelegate(&delegate());
}

TEST_F(MenuTest, AColourIsOneObjectActionStepOverTheSelection)
{
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 80, 40));
    YXDiagramObject* b = rectangle("b", RJRect(250, 50, 80, 40));
    const RJColor before = a->getPropertyValueColor(YXProperty::ObjectColor);
    select({a, b});
    const size_t steps = delegate().m_steps.size();
    const int propertyChanges = delegate().callCount("propertyChanged");
    run(yx_diagramObtainMenuContext(diagram, a), "Red");
    ASSERT_EQ(delegate().m_steps.size(), steps + 1);
    EXPECT_EQ(delegate().m_steps.back().name, "Object Action");
    EXPECT_GT(delegate().callCount("propertyChanged"), propertyChanges);
    for (YXDiagramObject* object : {a, b})
        EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectColor), RJColor(255, 157, 157, 1.0));
    ASSERT_TRUE(delegate().undo());
    for (YXDiagramObject* object : {a, b})
        EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectColor), before);

    const int lockChanges = delegate().callCount("lockStatusChanged");
    run(yx_diagramObtainMenuContext(diagram, a), "Lock");
    EXPECT_TRUE(a->isLocked() && b->isLocked());
    EXPECT_EQ(delegate().callCount("lockStatusChanged"), lockChanges + 1);
    EXPECT_EQ(delegate().m_steps.back().name, "Object Action");

    // The swatch as the host reads it, with a null title pointer.
    int32_t color = -1;
    int32_t level = -1;
    bool checked = true;
    bool enabled = true;
    yx_obtainMenuItemInfo(itemTitled(yx_diagramObtainMenuContext(diagram, a), "Purple"), nullptr, &color,
                          &level, &checked, &enabled);
    EXPECT_EQ(color, 6);
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled); // both objects are locked now
}

TEST_F(MenuTest, TheLayerSectionOffersEachLayerAtTheSizeTheSelectionNeeds)
{
    // The later layer in z-order comes first by name: natural order puts 9 before 10.
    auto* l10 = yxTestAddContainer<YXDiagramLayer>(diagram, "L10", RJRect(600, 300, 200, 200), {});
    auto* l9 = yxTestAddContainer<YXDiagramLayer>(diagram, "L9", RJRect(600, 50, 200, 200), {});
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 100, 100));
    YXDiagramObject* b = rectangle("b", RJRect(250, 50, 100, 50));
    select({a, b});
    std::vector<Entry> entries = entriesOf(yx_diagramObtainMenuContext(diagram, a));
    // 300 x 100 into 200 x 200: the layer is offered as it is or grown to 300 x 200.
    // The first section of the menu: no separator before it.
    const std::vector<Entry> layerSection = {
        {"Add to Layer"},          {"L9", 1},  {"Keep Layer Size", 2},
        {"Enlarge Layer Size", 2}, {"L10", 1}, {"Keep Layer Size", 2},
        {"Enlarge Layer Size", 2},
    };
    EXPECT_TRUE(std::equal(layerSection.begin(), layerSection.end(), entries.begin())) << entries[0];
    EXPECT_EQ(diagram->obtainSuggestedLayerSize(l9, {a, b}), RJSize(300, 200));

    run(yx_diagramObtainMenuContext(diagram, a), "Enlarge Layer Size");
    EXPECT_EQ(l9->getRect().getSize(), RJSize(300, 200));
    EXPECT_EQ(yxTestMemberNames(l9), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(delegate().m_steps.back().name, "Add Objects To Layer");
    ASSERT_TRUE(delegate().undo());
    EXPECT_EQ(l9->getRect().getSize(), RJSize(200, 200));
    EXPECT_EQ(a->getParent(), diagram);

    // Objects that fit: the layer's own entry adds them at its size.
    select({b});
    entries = entriesOf(yx_diagramObtainMenuContext(diagram, b));
    EXPECT_EQ(entries[1], (Entry{"L9", 1}));
    EXPECT_EQ(entries[2], (Entry{"L10", 1}));
    run(yx_diagramObtainMenuContext(diagram, b), "L10");
    EXPECT_EQ(b->getParent(), l10);
    EXPECT_EQ(l10->getRect().getSize(), RJSize(200, 200));

    // Out again: one step, undone as one.
    run(yx_diagramObtainMenuContext(diagram, b), "Remove from Layer");
    EXPECT_EQ(b->getParent(), diagram);
    EXPECT_EQ(delegate().m_steps.back().name, "Move Selected Objects Out Of Layer");
    ASSERT_TRUE(delegate().undo());
    EXPECT_EQ(b->getParent(), l10);

    // A locked layer is listed but cannot be chosen.
    l9->setLockedFlag(true);
    select({a});
    EXPECT_FALSE(enabledOf(yx_diagramObtainMenuContext(diagram, a), "L9"));
    EXPECT_TRUE(enabledOf(yx_diagramObtainMenuContext(diagram, a), "L10"));
}

TEST_F(MenuTest, TheReorderMenuOnlyForALayerTooSmall)
{
    YXDiagramObject* member = rectangle("member", RJRect(620, 70, 40, 40));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(600, 50, 200, 200), {member});
    YXDiagramObject* near = rectangle("near", RJRect(650, 150, 80, 40));
    YXDiagramObject* wide = rectangle("wide", RJRect(50, 300, 300, 100));
    // Onto a free object, and onto a member of a layer that the selection and the member fit.
    select({near});
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, wide, 0), nullptr);
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, member, 0), nullptr);
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, layer, 0), nullptr);

    // 300 x 100 into 200 x 200.
    select({wide});
    YXMenuContext* menu = yx_diagramObtainReorderMenuContext(diagram, layer, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu),
              (std::vector<Entry>{
                  {"Add to Layer"}, {"Keep Layer Size", 1}, {"Enlarge Layer Size", 1}, {"-"}, {"Cancel"}}));
    const std::string before = diagram->obtainJsonString();
    yx_runMenuDismissalAction(menu);
    run(menu, "Cancel");
    EXPECT_EQ(diagram->obtainJsonString(), before);

    menu = yx_diagramObtainReorderMenuContext(diagram, layer, 0);
    run(menu, "Enlarge Layer Size");
    EXPECT_EQ(wide->getParent(), layer);
    EXPECT_EQ(layer->getRect().getSize(), RJSize(300, 200));
    EXPECT_EQ(delegate().m_steps.back().name, "Add Objects To Layer");
}

TEST_F(MenuTest, SaveAsImageWritesTheFormatOfTheExtension)
{
    YXDiagramObject* object = rectangle("a", RJRect(50, 50, 80, 40));
    select({object});
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "yx-menu-save-as-image";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Row
    {
        std::string offered;
        std::string written;
        std::string magic;
    };
    const std::string png = "\x89PNG";
    for (const Row& row :
         {Row{"shot", "shot.png", png}, Row{"a.png", "a.png", png}, Row{"b.jpg", "b.jpg", "\xFF\xD8"},
          Row{"c.JPEG", "c.JPEG", "\xFF\xD8"}, Row{"d.svg", "d.svg", "<"}, Row{"e.bmp", "e.bmp", png}})
    {
        SCOPED_TRACE(row.offered);
        host.m_callbacks.m_pathsToOffer = {(folder / row.offered).string()};
        run(yx_diagramObtainMenuContext(diagram, object), "Save as Image...");
        std::ifstream file(folder / row.written, std::ios::binary);
        ASSERT_TRUE(file.good());
        std::string head(row.magic.size(), '\0');
        file.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, row.magic);
    }
    // No path from the host: nothing is written.
    host.m_callbacks.m_pathsToOffer.clear();
    const auto count = std::distance(std::filesystem::directory_iterator(folder), {});
    run(yx_diagramObtainMenuContext(diagram, object), "Save as Image...");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), count);
    std::filesystem::remove_all(folder);
}

TEST_F(MenuTest, FieldAndVertexEntriesActOnTheirRowAndHandle)
{
    relatedTables();
    // A right press on the referencing table's field row makes it the active row.
    YXDiagramTableField* row = tableA->getTableFieldWithName("customer_id");
    ASSERT_NE(row, nullptr);
    const RJRect rowRect = tableA->translateRectToParent(row->getRect(), diagram);
    control.rightPress(RJPoint(rowRect.x + 5, rowRect.y + rowRect.height / 2));
    YXMenuContext* menu = diagram->getMenuContext();
    EXPECT_EQ(tableA->obtainActiveField(), row);
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{tableA});
    for (const char* title : {"Add Field", "Insert Field", "Delete Field", "Primary Key", "Rename Field"})
        EXPECT_TRUE(enabledOf(menu, title)) << title;
    bool checked = true;
    yx_obtainMenuItemInfo(itemTitled(menu, "Primary Key"), nullptr, nullptr, nullptr, &checked, nullptr);
    EXPECT_FALSE(checked);
    EXPECT_EQ(itemTitled(menu, "Add Subfield"), nullptr);

    // A three-vertex line: on the middle handle "Delete Vertex" removes that vertex.
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
    line->assignVertices({RJPoint(100, 400), RJPoint(250, 400), RJPoint(400, 400)}, false);
    select({line});
    control.rightPress(RJPoint(250, 400));
    menu = diagram->getMenuContext();
    EXPECT_TRUE(enabledOf(menu, "Delete Vertex"));
    EXPECT_FALSE(enabledOf(menu, "Add Vertex"));
    run(menu, "Delete Vertex");
    // Vertices are kept in the line's own space, which starts at its first vertex.
    EXPECT_EQ(line->getVertices(), (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(300, 0)}));
    // Off the handles a vertex is added where the click was.
    control.rightPress(RJPoint(300, 400));
    run(diagram->getMenuContext(), "Add Vertex");
    EXPECT_EQ(line->getVertices(), (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(200, 0), RJPoint(300, 0)}));
}

TEST_F(MenuTest, ACollectionsFieldEntriesFollowTheRowAndTheTablesLock)
{
    YXTestModelObject* docs = host.m_dataProvider.addTable("s", "docs");
    docs->collection = true;
    YXTestField* address = host.m_dataProvider.addField(docs, "address", "object");
    host.m_dataProvider.addSubfield(address, "street", "string");
    auto* table = yxTestAddModelBox<YXDiagramTable>(diagram, docs, RJRect(20, 20, 200, 120));
    table->setLockedFlag(true);
    auto pressRow = [&](const std::string& name)
    {
        diagram->deselectAllObjects(false);
        YXDiagramTableField* row = table->getTableFieldWithName(name);
        EXPECT_NE(row, nullptr) << name;
        if (!row)
            return;
        const RJRect rect = table->translateRectToParent(row->getRect(), diagram);
        control.rightPress(RJPoint(rect.x + 5, rect.y + rect.height / 2));
    };

    // The sub-field's structured field can be designed even on a locked table; nothing else is enabled.
    pressRow("street");
    std::vector<Entry> expected = {
        {"-"},
        {"Design Predefined Object"},
        {"Add Field", 0, 0, false},
        {"Insert Field", 0, 0, false},
        {"Delete Field", 0, 0, false},
        {"Primary Key", 0, 0, false},
        {"Rename Field", 0, 0, false},
    };
    EXPECT_TRUE(holdsRun(diagram->getMenuContext(), expected));
    run(diagram->getMenuContext(), "Design Predefined Object");
    EXPECT_EQ(delegate().m_designedHandles, std::vector<void*>{address});

    // A structured row of its own: sub-field entries, no designer of a container.
    pressRow("address");
    expected = {
        {"-"},
        {"Add Field", 0, 0, false},
        {"Add Subfield", 0, 0, false},
        {"Insert Field", 0, 0, false},
        {"Insert Subfield", 0, 0, false},
        {"Delete Field", 0, 0, false},
        {"Primary Key", 0, 0, false},
        {"Rename Field", 0, 0, false},
    };
    EXPECT_TRUE(holdsRun(diagram->getMenuContext(), expected));
}

TEST_F(MenuTest, GroupingAndAddingToALayerFromTheMenu)
{
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 80, 40));
    YXDiagramObject* b = rectangle("b", RJRect(250, 50, 80, 40));
    select({a, b});
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, a);
    EXPECT_TRUE(enabledOf(menu, "rsVerbGroup"));
    EXPECT_FALSE(enabledOf(menu, "Ungroup"));
    run(menu, "rsVerbGroup");
    EXPECT_EQ(delegate().m_steps.back().name, "Group Objects");
    ASSERT_EQ(diagram->getRawChildren().size(), 1u);
    YXDiagramObject* group = diagram->getRawChildren().front();
    EXPECT_EQ(a->getParent(), group);

    select({group});
    menu = yx_diagramObtainMenuContext(diagram, group);
    EXPECT_TRUE(enabledOf(menu, "Ungroup"));
    run(menu, "Ungroup");
    EXPECT_EQ(delegate().m_steps.back().name, "Ungroup Objects");
    EXPECT_EQ(a->getParent(), diagram);

    // A layer that already holds one of the selected objects takes only the other.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(40, 40, 400, 200), {a});
    select({a, b});
    const std::vector<std::string> before = yxTestMemberNames(layer);
    run(yx_diagramObtainMenuContext(diagram, a), "layer");
    EXPECT_EQ(before, std::vector<std::string>{"a"});
    EXPECT_EQ(yxTestMemberNames(layer), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(delegate().m_steps.back().name, "Add Objects To Layer");
}

TEST_F(MenuTest, AnActionMayRebuildTheMenuThatHoldsIt)
{
    // The entry is deleted while its action runs; the action and what it captured must outlive that.
    YXMenuContext* menu = diagram->prepareMenuContext();
    std::vector<std::string> log;
    const std::string word = "rebuilt";
    menu->addItem(new YXMenuItem("again", 0, 0, false, true, 0,
                                 [this, &log, word]()
                                 {
                                     yx_diagramObtainMenuContext(diagram, nullptr);
                                     log.push_back(word);
                                 }));
    yx_runMenuItemAction(itemTitled(menu, "again"));
    EXPECT_EQ(log, std::vector<std::string>{"rebuilt"});
    EXPECT_EQ(titlesOf(menu).front(), "Paste");
}

} // namespace

// The right-click menus of the canvas and of objects, the host object list's menus and the layer and
// reorder menus, read and run as a host does: through the menu functions of the C interface.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/foundation/yx_property.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_context.h>

#include <gtest/gtest.h>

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

void run(YXMenuContext* menu, const std::string& title)
{
    YXMenuItem* item = itemTitled(menu, title);
    ASSERT_NE(item, nullptr) << title;
    yx_runMenuItemAction(item);
}

const std::vector<Entry> kObjectListTail = {
    {"Sort By", 0, 0}, {"Name", 1, 5}, {"Type", 1, 6}, {"Z-Order", 1, 7, true, true},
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
    void select(const std::vector<YXDiagramObject*>& objects) { diagram->selectDiagramObjects(objects, true, true); }
    YXTestDiagramDelegate& delegate() { return *host.delegateOf(diagram); }
    // Two tables of the host's model joined by a foreign key, shown with their relation line.
    YXDiagramRelation* relatedTables()
    {
        YXTestModelObject* orders = host.m_dataProvider.addTable("s", "orders");
        YXTestModelObject* customers = host.m_dataProvider.addTable("s", "customers");
        host.m_dataProvider.addField(orders, "customer_id", "int");
        host.m_dataProvider.addField(customers, "id", "int", true);
        YXTestForeignKey* key = host.m_dataProvider.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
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
            return t.diagram->getMenuContext();
        };
    };
    const std::vector<std::string> alignment = {"Alignment",   "Align Left", "Align Center", "Align Right",
                                                "Align Top",   "Align Middle", "Align Bottom"};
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
         {"Copy", "Alignment"}, {}, {"Select All Labels", "Select All Notes", "Distribute"}},
        {"a locked object among two",
         [shapes](MenuScene& t)
         {
             std::vector<YXDiagramObject*> objects = shapes(t, 2);
             objects.front()->setLockedFlag(true);
             return yx_diagramObtainMenuContext(t.diagram, objects.front());
         },
         {"Copy", "Paste", "Select All Shapes", "Lock", "Unlock"},
         {"Cut", "Delete from Diagram", "Alignment", "Align Left", "Color", "Red", "Default", "Bring to Front",
          "Send to Back"},
         {}},
        {"one rectangle", listMenu(1), {"Rename", "Color", "Lock", "Sort By"}, {"Unlock"}, {"Alignment", "Go To"}},
        {"one table",
         [](MenuScene& t)
         {
             t.relatedTables();
             t.select({t.tableA});
             return yx_diagramObtainMenuContext(t.diagram, t.tableA);
         },
         {"Design Table", "Add Related Objects", "Add Field", "Select All Tables", "Delete from Diagram and Model"},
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
         {"Design Table", "Copy", "Unlock"}, {"Add Field", "Cut", "Lock"}, {}},
        {"a two-vertex line pressed off its handles", linePressedAt(RJPoint(250, 300)), {"Add Vertex"},
         {"Delete Vertex", "Delete All Vertices"}, {"Go To"}},
        {"a two-vertex line pressed on a handle", linePressedAt(RJPoint(100, 300)), {},
         {"Add Vertex", "Delete Vertex", "Delete All Vertices"}, {}},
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

} // namespace

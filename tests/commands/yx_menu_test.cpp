// The right-click menus of the canvas and of objects, the host object list's menus and the layer and
// reorder menus, read and run as a host does: through the menu functions of the C interface.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/shapes/yx_diagram_group.h>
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
    // The defaults describe a plain enabled entry at the top level, so the expected tables can
    // write {"Cut"} alone. Aggregate initialisation follows the field order: {"Unlock", 0, 0,
    // false} is a disabled entry and {"Red", 1, 0, true, false, 1} a swatch in a submenu. Moving a
    // field would silently change what those tables mean.
    std::string title;
    int level = 0;
    // The action type the host reads. In these tests the canvas "Paste" has 2, "Rename" from the
    // object list 1, and the tail of the object list 3 to 7; entries that need nothing special
    // from the host have 0.
    int type = 0;
    bool enabled = true;
    bool checked = false;
    // Swatch number, 1 for "Red" up to 6 for "Purple". Entries without a swatch, "Default" among
    // them, have 0.
    int color = 0;
    // Compares all six fields, so a wrong level or check mark fails a menu comparison just as a
    // wrong title does.
    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this operator for its failure messages. Flags are printed where they differ
// from the default: a disabled top-level entry reads {Unlock l0 t0 disabled c0}.
std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{" << e.title << " l" << e.level << " t" << e.type << (e.enabled ? "" : " disabled")
               << (e.checked ? " checked" : "") << " c" << e.color << "}";
}

// Copies a menu into plain values through the C functions. The titles are copied too, so the
// result can still be compared after the diagram has rebuilt its menu.
std::vector<Entry> entriesOf(YXMenuContext* menu)
{
    std::vector<Entry> entries;
    for (size_t i = 0; i < yx_obtainMenuItemsCount(menu); ++i)
    {
        YXMenuItem* item = yx_obtainMenuItemAtIndex(menu, i);
        const char* title = nullptr;
        Entry e;
        // The call must set the title: the assignment below builds a std::string from the pointer,
        // which a null pointer does not allow.
        yx_obtainMenuItemInfo(item, &title, &e.color, &e.level, &e.checked, &e.enabled);
        e.title = title;
        e.type = yx_obtainMenuItemActionType(item);
        entries.push_back(e);
    }
    return entries;
}

// For checks on presence, count or position, where levels and flags do not matter.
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
        // Null stands for each value that is not wanted, here everything but the title.
        yx_obtainMenuItemInfo(item, &text, nullptr, nullptr, nullptr, nullptr);
        // The count goes down on matching titles alone, because && skips the second test
        // otherwise. With after = 1 the first match compares 1 with 0 and leaves 0, so the second
        // match is returned.
        if (text == title && after-- == 0)
            return item;
    }
    return nullptr;
}

// False alone does not tell a disabled entry from a title that is not in the menu. A test that
// expects a disabled entry therefore checks with itemTitled that it exists as well.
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
    // std::search wants the entries adjacent and equal in every field, so a run also proves that
    // nothing stands between its entries. On failure the whole menu is printed.
    if (std::search(entries.begin(), entries.end(), run.begin(), run.end()) != entries.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(entries);
}

// Runs the first entry with the title, so where two layers both offer "Keep Layer Size" the first
// layer's entry is taken.
void run(YXMenuContext* menu, const std::string& title)
{
    YXMenuItem* item = itemTitled(menu, title);
    // A fatal assertion leaves this helper alone. The calling test goes on, and its later checks
    // then report the effect that did not happen.
    ASSERT_NE(item, nullptr) << title;
    yx_runMenuItemAction(item);
}

// A rectangle that declares every action: each entry table appears whole.
class EveryActionRectangle : public YXDiagramShapeRectangle
{
public:
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override
    {
        // A declared action is not enough for an entry: with one such object selected the menu
        // still has no "Alignment" and no "Add Related Objects", as the test of the general
        // sections shows.
        for (int a = 0; a <= 42; ++a)
            actions.insert(static_cast<YXDiagramObjectAction>(a));
    }
};

// The entries that close a menu asked for by the host's object list. "Z-Order" is the checked one,
// so a test that changes the workspace's sort order must set it back before it compares with this
// list.
const std::vector<Entry> kObjectListTail = {
    {"Sort By", 0, 0},    {"Name", 1, 5},         {"Type", 1, 6}, {"Z-Order", 1, 7, true, true},
    {"Expand All", 0, 3}, {"Collapse All", 0, 4},
};

// A diagram of the test host shown in an editing control, with the observer that sees the menus shown.
struct MenuScene
{
    // The members are ready before this body runs. Without the observer no shown menu would be
    // recorded, and snapping is off so that positions such as x = 125 after an alignment are
    // compared as computed and not as rounded to a grid.
    MenuScene()
    {
        host.m_workspace->setObserver(&observer);
        host.m_workspace->setIsSnapToGrid(false);
    }

    // A later rectangle lies above an earlier one, at a later place in the raw children. The rows
    // for "Bring to Front" and "Send to Back" depend on that order.
    YXDiagramShapeRectangle* rectangle(const std::string& name, RJRect rect)
    {
        return yxTestAdopt(diagram, new YXDiagramShapeRectangle(), name, rect);
    }
    // Replaces the selection instead of adding to it. In the reorder test "near" is selected first
    // and "wide" after it, and the layer then grows to the 300 x 200 that "wide" alone needs.
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        diagram->selectDiagramObjects(objects, true, true);
    }
    // Asks the host and not the diagram, so the recorded calls can still be read after a test has
    // set the diagram's own delegate to null.
    YXTestDiagramDelegate& delegate() { return *host.delegateOf(diagram); }
    // Two tables of the host's model joined by a foreign key, shown with their relation line.
    YXDiagramRelation* relatedTables()
    {
        // The model comes first, then the boxes, then the line: the key names fields that must
        // exist, and the boxes and the relation take the model objects. "orders" holds the
        // referencing field and becomes tableA; "customers" holds the key field and becomes
        // tableB.
        YXTestModelObject* orders = host.m_dataProvider.addTable("s", "orders");
        YXTestModelObject* customers = host.m_dataProvider.addTable("s", "customers");
        host.m_dataProvider.addField(orders, "customer_id", "int");
        host.m_dataProvider.addField(customers, "id", "int", true);
        YXTestForeignKey* key =
            host.m_dataProvider.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
        tableA = yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(20, 20, 150, 100));
        tableB = yxTestAddModelBox<YXDiagramTable>(diagram, customers, RJRect(400, 20, 150, 100));
        auto* relation = yxTestAddRelation(diagram, "fk", tableA, tableB, key);
        // The menu names the two connected ends under "Go To". A relation that is not connected
        // has no such entries.
        diagram->connectConnectorToSourceAndTarget(relation, tableA, tableB);
        return relation;
    }

    // The diagram and the control are initialised from the host, so it must stay declared before
    // them. Destruction runs the other way round and takes the control down first.
    YXTestHost host;
    YXTestContextObserver observer;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl control{host.m_workspace.get(), diagram};
    YXDiagramTable* tableA = nullptr;
    YXDiagramTable* tableB = nullptr;
};

// The scene is a struct of its own because the table-driven tests build a fresh one for each row.
// Deriving from it lets the other tests use its helpers and members by their plain names.
class MenuTest : public ::testing::Test, public MenuScene
{
};

// A null object asks for the canvas menu as the host's object list shows it: the canvas entries, a
// separator and the list's tail. A right press shows the first two entries without the rest.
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
    // Counted from the front: two canvas entries, the separator at 2, "Sort By" at 3, "Name" at 4,
    // "Type" at 5 and "Z-Order" at 6.
    EXPECT_TRUE(sortedByName[4].checked && !sortedByName[6].checked) << sortedByName[4];

    // An object with nothing selected: no test of the selection passes, and no leading separator.
    YXDiagramObject* free = rectangle("free", RJRect(50, 50, 80, 40));
    // The object is still passed to the menu function below, yet the menu holds the tail alone:
    // the entries follow the selection and not the object asked about.
    diagram->deselectAllObjects(false);
    host.m_workspace->setDiagramObjectListSortBy(YXDiagramObjectListSortBy::ZOrder);
    EXPECT_EQ(entriesOf(yx_diagramObtainMenuContext(diagram, free)), kObjectListTail);

    // A right press on the canvas: deselects, shows the canvas entries alone, kind 0.
    select({free});
    // The point lies off the rectangle, which covers 50 to 130 across and 50 to 90 down, so the
    // press reaches the canvas.
    control.rightPress(RJPoint(300, 200));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].menuContext, diagram->getMenuContext());
    EXPECT_EQ(observer.m_menus[0].kind, 0);
    EXPECT_TRUE(diagram->getSelectedObjects().empty());
    EXPECT_EQ(entriesOf(diagram->getMenuContext()), canvas);

    // "Paste" has the host supply the clipboard, and running it still stores where the click was.
    run(diagram->getMenuContext(), "Paste");
    EXPECT_EQ(diagram->getPasteInfo()->m_pastePoint, RJPoint(300, 200));
    // True tells the host to paste where the click was. The menu from the object list has no click
    // behind it and passes false.
    EXPECT_EQ(delegate().m_pastesAtClickedPoint, std::vector<bool>{true});
    run(yx_diagramObtainMenuContext(diagram, nullptr), "Paste");
    EXPECT_EQ(delegate().m_pastesAtClickedPoint, (std::vector<bool>{true, false}));

    // A delegate gone after the menu was built is not called.
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, nullptr);
    // The menu is already built, so its entry must look for the delegate when it runs. The count
    // below stays at 2.
    diagram->setDelegate(nullptr);
    run(menu, "Paste");
    EXPECT_EQ(delegate().m_pastesAtClickedPoint.size(), 2u);

    // Without a delegate, or without a data provider, the menu stays empty.
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, nullptr)), 0u);
    // The delegate comes back before the data provider goes, so each of the two empty menus has a
    // single cause.
    diagram->setDelegate(&delegate());
    diagram->setDataProvider(nullptr);
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, free)), 0u);
}

TEST_F(MenuTest, ARightPressOnAnObjectSelectsItAndShowsItsMenu)
{
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 80, 40));
    YXDiagramObject* b = rectangle("b", RJRect(300, 50, 80, 40));
    select({a});
    // The middle of b, which covers 300 to 380 across and 50 to 90 down. The earlier selection of
    // a must give way to it.
    control.rightPress(RJPoint(340, 70));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].kind, 0);
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{b});
    const std::vector<std::string> titles = titlesOf(diagram->getMenuContext());
    // A menu from a click has no object-list entries; its Rename is the canvas's own edit.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Sort By"), 0);
    EXPECT_EQ(yx_obtainMenuItemActionType(itemTitled(diagram->getMenuContext(), "Rename")), 0);
    EXPECT_NE(itemTitled(diagram->getMenuContext(), "Cut"), nullptr);
    // The same object asked for through the host's list gets type 1, so the type tells the host
    // which of the two edits is meant.
    EXPECT_EQ(yx_obtainMenuItemActionType(itemTitled(yx_diagramObtainMenuContext(diagram, b), "Rename")), 1);
}

// Which entries a selection gets, and which of them are enabled.
TEST_F(MenuTest, TheSelectionDecidesWhichEntriesAppearAndWhichAreEnabled)
{
    // An entry can be shown enabled, shown disabled or left out, and each state has its own list.
    // A title in none of the three lists is not checked for that row.
    struct Row
    {
        const char* label;
        // Builds the scene and answers the menu the host then reads.
        std::function<YXMenuContext*(MenuScene&)> menu;
        std::vector<std::string> enabled;
        std::vector<std::string> disabled;
        std::vector<std::string> absent;
    };
    // The rectangles are 80 wide and start 150 apart, at x = 50, 200 and 350, so they do not
    // overlap. The objects are returned because some rows lock them before they ask for the menu.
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
        // Captures copies, because this function runs from the row table after listMenu has
        // returned.
        return [shapes, count](MenuScene& t)
        { return yx_diagramObtainMenuContext(t.diagram, shapes(t, count).front()); };
    };
    // A selected two-vertex line from (100, 300) to (400, 300), pressed with the right button at `point`.
    auto linePressedAt = [](RJPoint point)
    {
        return [point](MenuScene& t)
        {
            auto* line = yxTestAdopt(t.diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
            // The rectangle given here is a filler; the vertices assigned next place the line.
            line->assignVertices({RJPoint(100, 300), RJPoint(400, 300)}, false);
            t.select({line});
            // At (250, 300) the press hits the line between its ends, where a vertex can be added.
            // At (100, 300) it hits the handle of the first vertex, where none can be added.
            // Nothing can be deleted in either case, because a line keeps its two ends.
            t.control.rightPress(point);
            // One menu per press, whether the handle or the line took it.
            EXPECT_EQ(t.observer.m_menus.size(), 1u);
            return t.diagram->getMenuContext();
        };
    };
    // The submenu's heading together with its six commands. Two selected objects are enough for
    // it, while "Distribute" needs a third.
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
             // With one object locked and one free, "Lock" and "Unlock" both have something to act
             // on. Entries that would change the selection are disabled as soon as one of its
             // objects is locked; copying and selecting stay enabled.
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
             // The member is made on the diagram and then handed to the layer. Its parent is what
             // brings "Remove from Layer" and what disables both lock entries.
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
             // The relation is on the diagram but not selected, so there is no "Reroute
             // Connectors". No row was pressed either, so there is no active field and no "Insert
             // Field".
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
             // The lock covers the table's fields as well: "Add Field" is disabled, while "Design
             // Table" stays enabled.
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
        {"a selected group: ungrouping, not grouping",
         [](MenuScene& t)
         {
             // A single selected object has "rsVerbGroup" disabled even when it is a group itself;
             // "Ungroup" is enabled because the selection is a group.
             YXDiagramObject* a = t.rectangle("a", RJRect(50, 50, 40, 40));
             YXDiagramObject* b = t.rectangle("b", RJRect(150, 50, 40, 40));
             auto* group = yxTestAddContainer<YXDiagramGroup>(t.diagram, "group", RJRect(40, 40, 200, 100), {a, b});
             t.select({group});
             return yx_diagramObtainMenuContext(t.diagram, group);
         },
         {"Ungroup", "Lock"},
         {"rsVerbGroup", "Unlock"},
         {"Add Related Objects", "Alignment"}},
        {"a table and a rectangle: related objects for the pair",
         [](MenuScene& t)
         {
             // Entries that belong to tables alone disappear once a rectangle is selected with the
             // table, while "Add Related Objects" stays because one of the two can have related
             // objects.
             t.relatedTables();
             YXDiagramObject* r = t.rectangle("r", RJRect(50, 400, 40, 40));
             t.select({t.tableA, r});
             return yx_diagramObtainMenuContext(t.diagram, r);
         },
         {"Add Related Objects", "Alignment", "rsVerbGroup"},
         {"Ungroup"},
         {"Design Table", "Add Field", "Select All Tables", "Rename", "Distribute"}},
        {"one layer alone: never related objects, never into a layer",
         [](MenuScene& t)
         {
             auto* layer = yxTestAddContainer<YXDiagramLayer>(t.diagram, "layer", RJRect(600, 50, 200, 200), {});
             t.select({layer});
             return yx_diagramObtainMenuContext(t.diagram, layer);
         },
         {"Select All Layers", "Rename"},
         {},
         {"Add Related Objects", "Add to Layer", "Remove from Layer"}},
        {"a relation outside the ER view: its own object menu",
         [](MenuScene& t)
         {
             // The entries under "Go To" bear the names of the two connected tables. "Design
             // Foreign Key" and "Refresh" belong to the menu of the ER view and must not appear
             // here.
             YXDiagramRelation* relation = t.relatedTables();
             t.select({relation});
             return yx_diagramObtainMenuContext(t.diagram, relation);
         },
         {"Go To", "orders", "customers", "Reroute Connectors", "Delete from Diagram and Model"},
         {},
         {"Design Foreign Key", "Refresh", "Add Related Objects"}},
        {"every selected object locked",
         [shapes](MenuScene& t)
         {
             // With both objects locked "Lock" has nothing left to do and is disabled, unlike in
             // the row where one of the two is still free.
             std::vector<YXDiagramObject*> objects = shapes(t, 2);
             for (YXDiagramObject* object : objects)
                 object->setLockedFlag(true);
             return yx_diagramObtainMenuContext(t.diagram, objects.front());
         },
         {"Unlock", "Copy"},
         {"Lock", "Cut", "rsVerbGroup"},
         {}},
        {"one locked rectangle from the object list",
         [shapes](MenuScene& t)
         {
             // The lock disables renaming, colours and the z-order here. What stays enabled leaves
             // the rectangle as it is, apart from "Unlock" itself.
             std::vector<YXDiagramObject*> objects = shapes(t, 1);
             objects.front()->setLockedFlag(true);
             return yx_diagramObtainMenuContext(t.diagram, objects.front());
         },
         {"Copy", "Paste", "Unlock", "Select All Shapes"},
         {"Rename", "Cut", "Delete from Diagram", "Color", "Default", "Bring to Front", "Lock"},
         {}},
        {"a placeholder pressed: only deleting from the diagram",
         [](MenuScene& t)
         {
             // Nothing is selected beforehand, so the press at (60, 60), inside the placeholder,
             // has to select it too. Its menu leaves the other entries out instead of showing them
             // disabled.
             yxTestAdopt(t.diagram, new YXDiagramUnknownObject(), "unknown", RJRect(50, 50, 80, 40));
             t.control.rightPress(RJPoint(60, 60));
             return t.diagram->getMenuContext();
         },
         {"Delete from Diagram"},
         {},
         {"Cut", "Copy", "Rename", "Lock", "Color", "Select All Shapes", "Sort By", "rsVerbGroup"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // A fresh scene per row keeps selection, locks and recorded menus from reaching the next
        // one. The menu belongs to the scene's diagram, so it is read before the scene ends with
        // the iteration.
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
            // Checked on its own, because enabledOf would also answer false for a title the menu
            // does not hold.
            EXPECT_NE(itemTitled(menu, title), nullptr) << title;
            EXPECT_FALSE(enabledOf(menu, title)) << title;
        }
        for (const std::string& title : row.absent)
            EXPECT_EQ(itemTitled(menu, title), nullptr) << title;
        // front() needs at least one entry, so this must be a fatal check. The line after it makes
        // sure that an absent first section leaves no separator at the top.
        ASSERT_GT(yx_obtainMenuItemsCount(menu), 0u);
        EXPECT_NE(titlesOf(menu).front(), "-");
    }
}

TEST_F(MenuTest, EveryGeneralSectionInItsOrder)
{
    // The rectangle declares all the actions, so a single comparison fixes the order of the
    // sections, their separators and the default flags.
    auto* object = yxTestAdopt(diagram, new EveryActionRectangle(), "all", RJRect(50, 50, 80, 40));
    select({object});
    // "Remove from Layer" is listed and enabled though the object is in no layer, since the
    // declared action brings it. "Unlock" is disabled because the object is free, and the two
    // group entries because one plain object can be neither grouped nor ungrouped.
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
    // The separator between the horizontal and the vertical commands has level 1, which keeps it
    // inside the submenu. At level 0 it would end the submenu after "Align Right".
    const std::vector<Entry> alignment = {{"Alignment"},       {"Align Left", 1},  {"Align Center", 1},
                                          {"Align Right", 1},  {"-", 1},           {"Align Top", 1},
                                          {"Align Middle", 1}, {"Align Bottom", 1}};
    auto at = std::search(entries.begin(), entries.end(), alignment.begin(), alignment.end());
    ASSERT_NE(at, entries.end());
    // The alignment run is eight entries long, so this looks at the entry right after "Align
    // Bottom". A "Distribute" heading would stand there if two objects were enough for it.
    EXPECT_EQ((at + alignment.size())->title, "Color");
    // With two objects this entry opens the menu; with one it was missing and "Reroute Connectors"
    // came first.
    EXPECT_EQ(titlesOf(yx_diagramObtainMenuContext(diagram, object)).front(), "Add Related Objects");
}

TEST_F(MenuTest, WhileAnERViewIsOpenOnlyOneSelectedRelationHasEntries)
{
    YXDiagramRelation* relation = relatedTables();
    RJControl erControl(host.m_workspace.get());
    // The use case is chosen before the control gets the diagram, so that the control opens the ER
    // view and not the editing view. 34 is the same id by which the assertion below finds that
    // view.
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
    // The relation's model handle goes to the host in the first list and the second stays empty.
    // The box and the line are not touched here, and the same menu goes on to run "customers".
    EXPECT_EQ(delegate().m_lastDeletedForeignKeys.first, std::vector<void*>{relation->m_modelObject});
    EXPECT_TRUE(delegate().m_lastDeletedForeignKeys.second.empty());
    run(menu, "customers");
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{tableB});

    // A table, two selected objects, the canvas: empty, shown with kind 33.
    select({relation, tableA});
    // One relation among two selected objects is not enough: the ER entries need it to be the
    // whole selection.
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, relation)), 0u);
    select({tableA});
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, tableA)), 0u);
    EXPECT_EQ(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(diagram, nullptr)), 0u);
    // The point lies below both tables, which end at y = 120, so the press reaches the canvas. One
    // menu is recorded although several were built before, because building a menu through the C
    // interface does not show it.
    control.rightPress(RJPoint(300, 400));
    ASSERT_EQ(observer.m_menus.size(), 1u);
    EXPECT_EQ(observer.m_menus[0].kind, 33);
    EXPECT_EQ(yx_obtainMenuItemsCount(diagram->getMenuContext()), 0u);

    // The relation's menu from a click is kind 0; "Refresh" skips a delegate that is gone.
    select({relation});
    // Built again, because the requests above have replaced the earlier entries in the diagram's
    // menu.
    menu = yx_diagramObtainMenuContext(diagram, relation);
    run(menu, "Refresh");
    EXPECT_EQ(delegate().callCount("refreshERDiagram"), 1);
    // The entries stay in the menu and can still be run. The call count must stay at 1 and no
    // handle may be recorded.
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
    // Both rectangles are new and have the same colour, so the value read from a serves for b
    // after the undo as well.
    const RJColor before = a->getPropertyValueColor(YXProperty::ObjectColor);
    select({a, b});
    // Counts are compared with values taken before the command, because building the scene may
    // have added steps and notices of its own.
    const size_t steps = delegate().m_steps.size();
    const int propertyChanges = delegate().callCount("propertyChanged");
    run(yx_diagramObtainMenuContext(diagram, a), "Red");
    // Two objects change but one step is registered, so the single undo below restores both.
    ASSERT_EQ(delegate().m_steps.size(), steps + 1);
    EXPECT_EQ(delegate().m_steps.back().name, "Object Action");
    EXPECT_GT(delegate().callCount("propertyChanged"), propertyChanges);
    // The swatch number 1 is what the host sees; the object gets the pale red 255, 157, 157.
    for (YXDiagramObject* object : {a, b})
        EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectColor), RJColor(255, 157, 157, 1.0));
    ASSERT_TRUE(delegate().undo());
    for (YXDiagramObject* object : {a, b})
        EXPECT_EQ(object->getPropertyValueColor(YXProperty::ObjectColor), before);

    const int lockChanges = delegate().callCount("lockStatusChanged");
    run(yx_diagramObtainMenuContext(diagram, a), "Lock");
    EXPECT_TRUE(a->isLocked() && b->isLocked());
    // One notice for the whole command, although two objects were locked.
    EXPECT_EQ(delegate().callCount("lockStatusChanged"), lockChanges + 1);
    EXPECT_EQ(delegate().m_steps.back().name, "Object Action");

    // The swatch as the host reads it, with a null title pointer.
    int32_t color = -1;
    // The starting values are the opposite of what is expected: -1, true and true against 1, false
    // and false. An output that the call leaves unwritten therefore fails its check.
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
    // Together the two cover x from 50 to 350 and y from 50 to 150, which is the 300 x 100 the
    // layers have to take.
    select({a, b});
    std::vector<Entry> entries = entriesOf(yx_diagramObtainMenuContext(diagram, a));
    // 300 x 100 into 200 x 200: the layer is offered as it is or grown to 300 x 200.
    // The first section of the menu: no separator before it.
    const std::vector<Entry> layerSection = {
        {"Add to Layer"},          {"L9", 1},  {"Keep Layer Size", 2},
        {"Enlarge Layer Size", 2}, {"L10", 1}, {"Keep Layer Size", 2},
        {"Enlarge Layer Size", 2},
    };
    // The comparison starts at the first entry, so it also proves that the section opens the menu.
    // The size entries have level 2, which places them under their layer.
    EXPECT_TRUE(std::equal(layerSection.begin(), layerSection.end(), entries.begin())) << entries[0];
    // The larger value along each axis: max(200, 300) wide and max(200, 100) high. A layer is not
    // made smaller in the direction where it has room to spare.
    EXPECT_EQ(diagram->obtainSuggestedLayerSize(l9, {a, b}), RJSize(300, 200));

    // The title occurs once per layer and the first one runs, which is that of L9 in natural
    // order.
    run(yx_diagramObtainMenuContext(diagram, a), "Enlarge Layer Size");
    EXPECT_EQ(l9->getRect().getSize(), RJSize(300, 200));
    EXPECT_EQ(yxTestMemberNames(l9), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(delegate().m_steps.back().name, "Add Objects To Layer");
    ASSERT_TRUE(delegate().undo());
    // Size and membership belong to the same step, so one undo takes back both.
    EXPECT_EQ(l9->getRect().getSize(), RJSize(200, 200));
    EXPECT_EQ(a->getParent(), diagram);

    // Objects that fit: the layer's own entry adds them at its size.
    select({b});
    // b alone is 100 x 50 and fits both layers. The size entries disappear, so L10 follows L9
    // directly, at index 2 instead of 4.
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
    // The layer is 200 x 200 and holds a member of 40 x 40. "near" is small enough to join them
    // and "wide" is not, and that difference decides between no menu and a menu.
    YXDiagramObject* member = rectangle("member", RJRect(620, 70, 40, 40));
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(600, 50, 200, 200), {member});
    YXDiagramObject* near = rectangle("near", RJRect(650, 150, 80, 40));
    YXDiagramObject* wide = rectangle("wide", RJRect(50, 300, 300, 100));
    // Onto a free object, and onto a member of a layer that the selection and the member fit.
    select({near});
    // Null means that there is nothing to ask. For the member below, the target covers x 620 to
    // 660 and y 70 to 110, and "near" reaches to 730 and 190: 110 x 120 together, which the layer
    // can hold.
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, wide, 0), nullptr);
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, member, 0), nullptr);
    EXPECT_EQ(yx_diagramObtainReorderMenuContext(diagram, layer, 0), nullptr);

    // 300 x 100 into 200 x 200.
    select({wide});
    YXMenuContext* menu = yx_diagramObtainReorderMenuContext(diagram, layer, 0);
    ASSERT_NE(menu, nullptr);
    // The dropped-on layer is already known, so its name is missing and the size entries sit one
    // level higher than in the right-click menu. "Cancel" after a separator is added.
    EXPECT_EQ(entriesOf(menu),
              (std::vector<Entry>{
                  {"Add to Layer"}, {"Keep Layer Size", 1}, {"Enlarge Layer Size", 1}, {"-"}, {"Cancel"}}));
    // The whole document serves as the snapshot. Both ways of leaving the menu, the dismissal
    // action and "Cancel", must leave it as it was.
    const std::string before = diagram->obtainJsonString();
    yx_runMenuDismissalAction(menu);
    run(menu, "Cancel");
    EXPECT_EQ(diagram->obtainJsonString(), before);

    // Asked for again after the cancelled one: cancelling must leave selection and layer in a
    // state that still gives the same choice.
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
    // The folder has a fixed name, so files left by an interrupted run are removed first.
    // remove_all accepts a folder that does not exist.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The offered path and the written one differ where the host gives no extension: "shot"
    // becomes "shot.png".
    struct Row
    {
        std::string offered;
        std::string written;
        std::string magic;
    };
    const std::string png = "\x89PNG";
    // The letter case of the extension does not matter, as "c.JPEG" shows. An extension that
    // stands for no supported format keeps its name and gets PNG content, so "e.bmp" starts with
    // the PNG signature.
    for (const Row& row :
         {Row{"shot", "shot.png", png}, Row{"a.png", "a.png", png}, Row{"b.jpg", "b.jpg", "\xFF\xD8"},
          Row{"c.JPEG", "c.JPEG", "\xFF\xD8"}, Row{"d.svg", "d.svg", "<"}, Row{"e.bmp", "e.bmp", png}})
    {
        SCOPED_TRACE(row.offered);
        // The test host answers the request for a file name with this path. It is set anew for
        // each row.
        host.m_callbacks.m_pathsToOffer = {(folder / row.offered).string()};
        run(yx_diagramObtainMenuContext(diagram, object), "Save as Image...");
        std::ifstream file(folder / row.written, std::ios::binary);
        ASSERT_TRUE(file.good());
        // The buffer starts as zero bytes, so a file shorter than the signature leaves zeros
        // behind and fails the comparison.
        std::string head(row.magic.size(), '\0');
        file.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, row.magic);
    }
    // No path from the host: nothing is written.
    host.m_callbacks.m_pathsToOffer.clear();
    // The empty braces make the end iterator. Six files lie in the folder by now, one per row, and
    // the last command must not add a seventh.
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
    // A row's rectangle is in the table's own space, while the press needs a point of the diagram.
    const RJRect rowRect = tableA->translateRectToParent(row->getRect(), diagram);
    // Five units in from the left edge and half way down, which stays inside this row and off its
    // neighbours.
    control.rightPress(RJPoint(rowRect.x + 5, rowRect.y + rowRect.height / 2));
    YXMenuContext* menu = diagram->getMenuContext();
    EXPECT_EQ(tableA->obtainActiveField(), row);
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{tableA});
    for (const char* title : {"Add Field", "Insert Field", "Delete Field", "Primary Key", "Rename Field"})
        EXPECT_TRUE(enabledOf(menu, title)) << title;
    bool checked = true;
    // checked starts as true, so the check below fails if the call does not write it.
    // "customer_id" is not part of a key.
    yx_obtainMenuItemInfo(itemTitled(menu, "Primary Key"), nullptr, nullptr, nullptr, &checked, nullptr);
    EXPECT_FALSE(checked);
    // Sub-field entries belong to structured fields, and this one is a plain int.
    EXPECT_EQ(itemTitled(menu, "Add Subfield"), nullptr);

    // A three-vertex line: on the middle handle "Delete Vertex" removes that vertex.
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
    // The middle vertex lies on the straight line between the other two, so deleting it changes
    // the list of vertices but not the drawn path.
    line->assignVertices({RJPoint(100, 400), RJPoint(250, 400), RJPoint(400, 400)}, false);
    select({line});
    control.rightPress(RJPoint(250, 400));
    menu = diagram->getMenuContext();
    EXPECT_TRUE(enabledOf(menu, "Delete Vertex"));
    // A press on a handle offers to delete its vertex and not to add another at the same place.
    EXPECT_FALSE(enabledOf(menu, "Add Vertex"));
    run(menu, "Delete Vertex");
    // Vertices are kept in the line's own space, which starts at its first vertex.
    EXPECT_EQ(line->getVertices(), (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(300, 0)}));
    // Off the handles a vertex is added where the click was.
    control.rightPress(RJPoint(300, 400));
    run(diagram->getMenuContext(), "Add Vertex");
    // The line starts at (100, 400), so the click at (300, 400) becomes (200, 0) in its own space.
    // The new vertex goes between the ends, in the order of the path, and not to the end of the
    // list.
    EXPECT_EQ(line->getVertices(), (std::vector<RJPoint>{RJPoint(0, 0), RJPoint(200, 0), RJPoint(300, 0)}));
}

TEST_F(MenuTest, ACollectionsFieldEntriesFollowTheRowAndTheTablesLock)
{
    YXTestModelObject* docs = host.m_dataProvider.addTable("s", "docs");
    // Marks the model table as a collection, whose "address" field can hold the sub-field added
    // below.
    docs->collection = true;
    YXTestField* address = host.m_dataProvider.addField(docs, "address", "object");
    host.m_dataProvider.addSubfield(address, "street", "string");
    auto* table = yxTestAddModelBox<YXDiagramTable>(diagram, docs, RJRect(20, 20, 200, 120));
    // Locked before the first press, so the expected runs show the field entries disabled.
    table->setLockedFlag(true);
    // Starts from an empty selection, so the press itself has to select the table and make the row
    // active. A missing row is reported and skipped, because the code after the check reads its
    // rectangle.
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
    // The handle is that of "address", the field that contains the pressed "street", and not that
    // of the pressed row.
    EXPECT_EQ(delegate().m_designedHandles, std::vector<void*>{address});

    // A structured row of its own: sub-field entries, no designer of a container.
    pressRow("address");
    // "Add Field" right after the separator proves that the designer entry is missing, because
    // holdsRun accepts no gap. The two sub-field entries each follow their field counterpart.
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
    // The test goes through the whole cycle with the same two rectangles: grouped, ungrouped, then
    // placed in a layer one after the other.
    YXDiagramObject* a = rectangle("a", RJRect(50, 50, 80, 40));
    YXDiagramObject* b = rectangle("b", RJRect(250, 50, 80, 40));
    select({a, b});
    YXMenuContext* menu = yx_diagramObtainMenuContext(diagram, a);
    EXPECT_TRUE(enabledOf(menu, "rsVerbGroup"));
    EXPECT_FALSE(enabledOf(menu, "Ungroup"));
    run(menu, "rsVerbGroup");
    EXPECT_EQ(delegate().m_steps.back().name, "Group Objects");
    // The group takes the place of both rectangles among the top-level objects, so one child is
    // left and it must be the group.
    ASSERT_EQ(diagram->getRawChildren().size(), 1u);
    YXDiagramObject* group = diagram->getRawChildren().front();
    EXPECT_EQ(a->getParent(), group);

    // "Ungroup" acts on the selection, so the group itself has to be selected and not one of its
    // members.
    select({group});
    menu = yx_diagramObtainMenuContext(diagram, group);
    EXPECT_TRUE(enabledOf(menu, "Ungroup"));
    run(menu, "Ungroup");
    EXPECT_EQ(delegate().m_steps.back().name, "Ungroup Objects");
    EXPECT_EQ(a->getParent(), diagram);

    // A layer that already holds one of the selected objects takes only the other.
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(40, 40, 400, 200), {a});
    select({a, b});
    // Read before the command, so the check below shows that a was a member already; afterwards it
    // must be listed once and not twice.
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
    // Captured by copy, so the text lives inside the action itself. If the action were destroyed
    // together with its entry, the push_back after the rebuild would read released memory.
    const std::string word = "rebuilt";
    menu->addItem(new YXMenuItem("again", 0, 0, false, true, 0,
                                 [this, &log, word]()
                                 {
                                     // Asks the same diagram for another menu, which replaces the
                                     // entries of the menu whose action is running.
                                     yx_diagramObtainMenuContext(diagram, nullptr);
                                     log.push_back(word);
                                 }));
    yx_runMenuItemAction(itemTitled(menu, "again"));
    EXPECT_EQ(log, std::vector<std::string>{"rebuilt"});
    // The old pointer now shows the canvas menu: the diagram keeps one menu context and refills
    // it.
    EXPECT_EQ(titlesOf(menu).front(), "Paste");
}

// Each command entry, run as the host runs it: exactly one step under its name, which the host's undo
// takes back and its redo brings again.
TEST_F(MenuTest, EachCommandEntryIsOneNamedStepThatUndoesAndRedoes)
{
    // The title finds the entry and the step is the name the host is told. They are separate
    // because several commands share a name, such as "Object Action" for colours and locks.
    struct Row
    {
        const char* title;
        // Builds the scene and answers the menu that holds the entry.
        std::function<YXMenuContext*(MenuScene&)> menu;
        const char* step;
        // What the command did, read before the undo; may be empty.
        std::function<void(MenuScene&)> check;
    };
    // Two rectangles: a (100, 50, 101, 40) and b (120, 150, 50, 21); the first `selected` of them selected.
    auto pair = [](size_t selected)
    {
        // Both rectangles are always built, so pair(1) leaves an unselected b behind for a to be
        // moved above or left beside.
        return [selected](MenuScene& t)
        {
            // The sizes are chosen so that a half occurs: 101 - 50 leaves 51, and 51 / 2 is cut to
            // 25, which puts b at x = 125 when centred.
            std::vector<YXDiagramObject*> objects = {t.rectangle("a", RJRect(100, 50, 101, 40)),
                                                     t.rectangle("b", RJRect(120, 150, 50, 21))};
            objects.resize(selected);
            t.select(objects);
            return yx_diagramObtainMenuContext(t.diagram, objects.front());
        };
    };
    // Looks through the top-level objects alone, so a removed or grouped object is not found and
    // gives null. The cast in the last line gives both returns the same type, which the lambda
    // needs to deduce its result.
    auto named = [](MenuScene& t, const std::string& name)
    {
        for (YXDiagramObject* object : t.diagram->getRawChildren())
            if (object->getName() == name)
                return object;
        return static_cast<YXDiagramObject*>(nullptr);
    };
    // The top-left corners of a and b after an alignment.
    auto corners = [named](RJPoint a, RJPoint b)
    {
        return [named, a, b](MenuScene& t)
        {
            // The expected corners come from the rectangle around both objects, x 100 to 201 and y
            // 50 to 171. "Align Middle" puts a at 50 + (121 - 40) / 2 = 90 and b at 50 + (121 -
            // 21) / 2 = 100. "Align Bottom" gives 171 - 40 = 131 and 171 - 21 = 150.
            EXPECT_EQ(named(t, "a")->getRect().getOrigin(), a);
            EXPECT_EQ(named(t, "b")->getRect().getOrigin(), b);
        };
    };
    auto threeInARow = [](MenuScene& t)
    {
        // b lies close to a and far from c along both axes, so either distribution has to move it.
        // Each command may change its own axis alone: x for "Horizontal", y for "Vertical".
        t.select({t.rectangle("a", RJRect(50, 50, 40, 40)), t.rectangle("b", RJRect(100, 60, 40, 40)),
                  t.rectangle("c", RJRect(400, 300, 40, 40))});
        return yx_diagramObtainMenuContext(t.diagram, t.diagram->getRawChildren().front());
    };
    auto threeVertexLine = [](MenuScene& t)
    {
        auto* line = yxTestAdopt(t.diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
        // The middle vertex lies above the ends, so the line has a real corner. The midpoint of
        // its first segment is (175, 350), where the "Add Vertex" row presses.
        line->assignVertices({RJPoint(100, 400), RJPoint(250, 300), RJPoint(400, 400)}, false);
        t.select({line});
        return line;
    };
    auto linePressedAt = [threeVertexLine](RJPoint point)
    {
        return [threeVertexLine, point](MenuScene& t)
        {
            threeVertexLine(t);
            // The press decides what the vertex entries refer to: on the path it gives the place
            // for a new vertex, on a handle the vertex to delete.
            t.control.rightPress(point);
            return t.diagram->getMenuContext();
        };
    };
    auto lockedFirst = [pair](MenuScene& t)
    {
        // pair(1) is called for the scene it builds and its menu is dropped. That menu was made
        // while a was free, so another is asked for once the lock is set.
        pair(1)(t);
        t.diagram->getRawChildren().front()->setLockedFlag(true);
        return yx_diagramObtainMenuContext(t.diagram, t.diagram->getRawChildren().front());
    };
    const std::vector<Row> rows = {
        {"Cut", pair(1), "Remove Selected Objects",
         [named](MenuScene& t) { EXPECT_EQ(named(t, "a"), nullptr); }},
        {"Delete from Diagram", pair(1), "Remove Selected Objects",
         [named](MenuScene& t) { EXPECT_EQ(named(t, "a"), nullptr); }},
        {"Delete from Diagram and Model",
         [](MenuScene& t)
         {
             // The host needs the model object as well as the diagram's change, so the check reads
             // the handle it was given for tableA.
             t.relatedTables();
             t.select({t.tableA});
             return yx_diagramObtainMenuContext(t.diagram, t.tableA);
         },
         "Remove selected objects from diagram and model",
         [](MenuScene& t)
         { EXPECT_EQ(t.delegate().m_lastRemovedModelObjects, std::vector<void*>{t.tableA->m_modelObject}); }},
        // Halves truncate: b, 50 wide, is centred 25 units into a, 101 wide.
        {"Align Left", pair(2), "Align Selected Objects", corners(RJPoint(100, 50), RJPoint(100, 150))},
        {"Align Center", pair(2), "Align Selected Objects", corners(RJPoint(100, 50), RJPoint(125, 150))},
        {"Align Right", pair(2), "Align Selected Objects", corners(RJPoint(100, 50), RJPoint(151, 150))},
        {"Align Top", pair(2), "Align Selected Objects", corners(RJPoint(100, 50), RJPoint(120, 50))},
        {"Align Middle", pair(2), "Align Selected Objects", corners(RJPoint(100, 90), RJPoint(120, 100))},
        {"Align Bottom", pair(2), "Align Selected Objects", corners(RJPoint(100, 131), RJPoint(120, 150))},
        {"Horizontal", threeInARow, "Distribute Selected Objects",
         [named](MenuScene& t)
         {
             EXPECT_NE(named(t, "b")->getRect().x, 100);
             EXPECT_EQ(named(t, "b")->getRect().y, 60);
         }},
        {"Vertical", threeInARow, "Distribute Selected Objects",
         [named](MenuScene& t)
         {
             EXPECT_EQ(named(t, "b")->getRect().x, 100);
             EXPECT_NE(named(t, "b")->getRect().y, 60);
         }},
        {"Blue", pair(2), "Object Action",
         [named](MenuScene& t)
         {
             for (const char* name : {"a", "b"})
                 EXPECT_EQ(named(t, name)->getPropertyValueColor(YXProperty::ObjectColor),
                           RJColor(190, 220, 255, 1.0));
         }},
        {"Default",
         [pair](MenuScene& t)
         {
             // A colour is set first, because "Default" on a new rectangle would change nothing.
             // That step is registered before the loop takes its count, so it is not mistaken for
             // the step of "Default". The menu is asked for again after it.
             run(pair(1)(t), "Purple");
             return yx_diagramObtainMenuContext(t.diagram, t.diagram->getRawChildren().front());
         },
         "Object Action",
         [named](MenuScene& t)
         {
             EXPECT_NE(named(t, "a")->getPropertyValueColor(YXProperty::ObjectColor),
                       RJColor(255, 200, 255, 1.0));
         }},
        {"Bring to Front", pair(1), "Reorder Selected Objects",
         [](MenuScene& t) { EXPECT_EQ(t.diagram->getRawChildren().back()->getName(), "a"); }},
        {"Send to Back",
         [](MenuScene& t)
         {
             // b is made second and lies on top, so sending it back has an effect. The raw
             // children run from back to front, which is why it must end up first.
             t.rectangle("a", RJRect(100, 50, 101, 40));
             YXDiagramObject* b = t.rectangle("b", RJRect(120, 150, 50, 21));
             t.select({b});
             return yx_diagramObtainMenuContext(t.diagram, b);
         },
         "Reorder Selected Objects",
         [](MenuScene& t) { EXPECT_EQ(t.diagram->getRawChildren().front()->getName(), "b"); }},
        {"Lock", pair(2), "Object Action",
         [named](MenuScene& t)
         {
             EXPECT_TRUE(named(t, "a")->isLocked() && named(t, "b")->isLocked());
             // The lock changes two objects but sends one notice.
             EXPECT_EQ(t.delegate().callCount("lockStatusChanged"), 1);
         }},
        {"Unlock", lockedFirst, "Object Action",
         [named](MenuScene& t)
         {
             EXPECT_FALSE(named(t, "a")->isLocked());
             // A count of 1 shows that setting the flag directly, as the scene does, sends no
             // notice; this one comes from the command.
             EXPECT_EQ(t.delegate().callCount("lockStatusChanged"), 1);
         }},
        {"rsVerbGroup", pair(2), "Group Objects",
         [](MenuScene& t) { EXPECT_EQ(t.diagram->getRawChildren().size(), 1u); }},
        {"Ungroup",
         [pair](MenuScene& t)
         {
             // The grouping step is preparation. It is registered before the loop counts, and the
             // new group is then selected for the command under test.
             run(pair(2)(t), "rsVerbGroup");
             YXDiagramObject* group = t.diagram->getRawChildren().front();
             t.select({group});
             return yx_diagramObtainMenuContext(t.diagram, group);
         },
         "Ungroup Objects",
         [](MenuScene& t) { EXPECT_EQ(t.diagram->getRawChildren().size(), 2u); }},
        {"Size to Fit",
         [](MenuScene& t)
         {
             // Far larger than the rectangle needs. The check asks for a different size and leaves
             // the exact one open.
             YXDiagramObject* a = t.rectangle("a", RJRect(100, 50, 400, 300));
             t.select({a});
             return yx_diagramObtainMenuContext(t.diagram, a);
         },
         "Object Action",
         [named](MenuScene& t) { EXPECT_NE(named(t, "a")->getRect().getSize(), RJSize(400, 300)); }},
        // 300 x 100 into 200 x 200, the layer kept at its size.
        {"Keep Layer Size",
         [](MenuScene& t)
         {
             yxTestAddContainer<YXDiagramLayer>(t.diagram, "layer", RJRect(600, 50, 200, 200), {});
             t.select({t.rectangle("a", RJRect(50, 50, 100, 100)), t.rectangle("b", RJRect(250, 50, 100, 50))});
             // The layer was added first, so the last child is b, one of the two selected
             // rectangles.
             return yx_diagramObtainMenuContext(t.diagram, t.diagram->getRawChildren().back());
         },
         "Add Objects To Layer",
         [named](MenuScene& t)
         {
             // The layer keeps 200 x 200 although the objects need 300 across, and it still takes
             // both as members.
             EXPECT_EQ(named(t, "layer")->getRect().getSize(), RJSize(200, 200));
             EXPECT_EQ(yxTestMemberNames(named(t, "layer")), (std::vector<std::string>{"a", "b"}));
         }},
        {"Add Related Objects",
         [](MenuScene& t)
         {
             // The model has both tables and the key, but the diagram shows "orders" alone, so the
             // command has a related table to add.
             YXTestModelObject* orders = t.host.m_dataProvider.addTable("s", "orders");
             YXTestModelObject* customers = t.host.m_dataProvider.addTable("s", "customers");
             t.host.m_dataProvider.addField(orders, "customer_id", "int");
             t.host.m_dataProvider.addField(customers, "id", "int", true);
             t.host.m_dataProvider.addForeignKey("fk", orders, customers, {"customer_id"}, {"id"});
             t.tableA = yxTestAddModelBox<YXDiagramTable>(t.diagram, orders, RJRect(20, 20, 150, 100));
             t.select({t.tableA});
             return yx_diagramObtainMenuContext(t.diagram, t.tableA);
         },
         "Add related objects",
         [](MenuScene& t) { EXPECT_GE(t.diagram->getRawChildren().size(), 2u); }},
        {"Delete All Vertices",
         [threeVertexLine](MenuScene& t) { return yx_diagramObtainMenuContext(t.diagram, threeVertexLine(t)); },
         "Remove All Vertices",
         [](MenuScene& t)
         {
             auto* line = dynamic_cast<YXDiagramLine*>(t.diagram->getRawChildren().front());
             // The two ends remain: a line cannot have fewer vertices, so "all" means those
             // between them.
             EXPECT_EQ(line->getVertices().size(), 2u);
         }},
        {"Add Vertex", linePressedAt(RJPoint(175, 350)), "Add Vertex",
         [](MenuScene& t)
         {
             auto* line = dynamic_cast<YXDiagramLine*>(t.diagram->getRawChildren().front());
             // Three vertices and the new one at the pressed point.
             EXPECT_EQ(line->getVertices().size(), 4u);
         }},
        {"Delete Vertex", linePressedAt(RJPoint(250, 300)), "Remove Vertex",
         [](MenuScene& t)
         {
             auto* line = dynamic_cast<YXDiagramLine*>(t.diagram->getRawChildren().front());
             EXPECT_EQ(line->getVertices().size(), 2u);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.title);
        MenuScene t;
        YXMenuContext* menu = row.menu(t);
        // Looked up before the snapshot, so the test stops here if the scene did not bring the
        // entry at all.
        YXMenuItem* item = itemTitled(menu, row.title);
        ASSERT_NE(item, nullptr);
        bool enabled = false;
        yx_obtainMenuItemInfo(item, nullptr, nullptr, nullptr, nullptr, &enabled);
        EXPECT_TRUE(enabled);
        // Taken after the scene and its menu are complete, so the undo is compared with the state
        // right before the command.
        const std::string before = t.diagram->obtainJsonString();
        const size_t steps = t.delegate().m_steps.size();
        const int propertyChanges = t.delegate().callCount("propertyChanged");
        yx_runMenuItemAction(item);
        // Fatal, because the step's name and the undo and redo below would otherwise refer to some
        // other step.
        ASSERT_EQ(t.delegate().m_steps.size(), steps + 1);
        EXPECT_EQ(t.delegate().m_steps.back().name, row.step);
        // The conversion to std::string makes this a comparison of the texts and not of two
        // pointers.
        if (row.step == std::string("Object Action"))
        {
            EXPECT_GT(t.delegate().callCount("propertyChanged"), propertyChanges);
        }
        // Runs before the undo, while the command's effect is still in place.
        if (row.check)
            row.check(t);
        const std::string after = t.diagram->obtainJsonString();
        // Without this check a command that did nothing would pass the undo comparison below.
        EXPECT_NE(after, before);
        ASSERT_TRUE(t.delegate().undo());
        EXPECT_EQ(t.diagram->obtainJsonString(), before);
        ASSERT_TRUE(t.delegate().redo());
        // Compared as whole documents, so the redo has to bring back order, membership and
        // geometry exactly and not just the value the row checked.
        EXPECT_EQ(t.diagram->obtainJsonString(), after);
    }
}

// Each select-all entry takes every object of its kind and nothing else.
TEST_F(MenuTest, EachSelectAllEntrySelectsItsKind)
{
    // The clicked object declares all the actions, so its menu holds the complete set of
    // select-all entries. A label's or table's menu would offer a part of them.
    auto* clicked = yxTestAdopt(diagram, new EveryActionRectangle(), "all", RJRect(10, 10, 20, 20));
    yxTestAdopt(diagram, new YXDiagramLabel(), "label", RJRect(40, 10, 20, 20));
    yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(70, 10, 20, 20));
    yxTestAdopt(diagram, new YXDiagramImage(), "image", RJRect(100, 10, 20, 20));
    rectangle("rect", RJRect(130, 80, 20, 20));
    yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(600, 50, 100, 100), {});
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
    line->assignVertices({RJPoint(10, 500), RJPoint(100, 500)}, false);
    yxTestAdopt(diagram, new YXDiagramViewRelation(), "vr", RJRect(10, 520, 50, 10));
    // Functions, views and tables take their model object from the host's data provider, while the
    // shapes above need none.
    yxTestAddModelBox<YXDiagramFunction>(diagram, host.m_dataProvider.addFunction("s", "fn", 1),
                                         RJRect(130, 10, 80, 40));
    yxTestAddModelBox<YXDiagramView>(diagram, host.m_dataProvider.addView("s", "view"), RJRect(220, 10, 80, 40));
    // Tables by their Data Vault component or dimensional role; "plain" has neither.
    struct Kind
    {
        const char* name;
        bool dataVault;
        int value;
    };
    int x = 10;
    std::vector<YXDiagramTable*> tables;
    for (const Kind& kind : {Kind{"plain", false, 0}, Kind{"hub", true, 1}, Kind{"link", true, 2},
                             Kind{"sat", true, 3}, Kind{"bridge", true, 4}, Kind{"pit", true, 5},
                             Kind{"ref", true, 6}, Kind{"dim", false, 1}, Kind{"fact", false, 2},
                             Kind{"outrigger", false, 3}})
    {
        YXTestModelObject* model = host.m_dataProvider.addTable("s", kind.name);
        model->dataVault = kind.dataVault;
        // value is read as component or as role depending on dataVault: "hub" gets component 1 and
        // "dim" role 1. "plain" has 0 for both and neither flag, so no entry but "Select All
        // Tables" may take it.
        model->component = kind.dataVault ? kind.value : 0;
        model->dimensional = !kind.dataVault && kind.value != 0;
        model->role = kind.dataVault ? 0 : kind.value;
        tables.push_back(yxTestAddModelBox<YXDiagramTable>(diagram, model, RJRect(x, 200, 60, 60)));
        // The boxes are 60 wide, so a step of 80 leaves 20 between neighbours.
        x += 80;
    }
    // Connects "plain" and "hub" without naming fields; the relation line needs the key and not
    // its columns.
    YXTestForeignKey* key = host.m_dataProvider.addForeignKey("fk", static_cast<YXTestModelObject*>(
                                                                        tables[0]->m_modelObject),
                                                              static_cast<YXTestModelObject*>(
                                                                  tables[1]->m_modelObject),
                                                              {}, {});
    yxTestAddRelation(diagram, "fk", tables[0], tables[1], key);

    using Names = std::vector<std::string>;
    // The kinds overlap. Lines and both kinds of relation count as shapes, and all ten tables
    // count as tables whatever their component or role. Labels, notes and images have entries of
    // their own and are not shapes here.
    const std::vector<std::pair<std::string, Names>> rows = {
        {"Select All Labels", {"label"}},
        {"Select All Notes", {"note"}},
        {"Select All Images", {"image"}},
        {"Select All Shapes", {"all", "fk", "line", "rect", "vr"}},
        {"Select All Layers", {"layer"}},
        {"Select All Functions", {"fn"}},
        {"Select All Tables", {"bridge", "dim", "fact", "hub", "link", "outrigger", "pit", "plain", "ref", "sat"}},
        {"Select All Hubs", {"hub"}},
        {"Select All Links", {"link"}},
        {"Select All Satellites", {"sat"}},
        {"Select All Bridges", {"bridge"}},
        {"Select All Point In Time", {"pit"}},
        {"Select All References", {"ref"}},
        {"Select All Facts", {"fact"}},
        {"Select All Dimensions", {"dim"}},
        {"Select All Outriggers", {"outrigger"}},
        {"Select All Views", {"view"}},
        {"Select All Relations", {"fk"}},
        {"Select All View Relations", {"vr"}},
    };
    for (const auto& [title, expected] : rows)
    {
        SCOPED_TRACE(title);
        // The previous row has changed the selection, and the entries depend on it. The clicked
        // rectangle must drop out again unless the entry selects shapes.
        select({clicked});
        run(yx_diagramObtainMenuContext(diagram, clicked), title);
        const std::set<YXDiagramObject*>& selected = diagram->getSelectedObjects();
        Names names = yxTestNames(std::vector<YXDiagramObject*>(selected.begin(), selected.end()));
        // The set is ordered by address, which differs from run to run, so the names are sorted.
        // The expected lists must therefore be written in alphabetical order.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected);
    }
}

// Entries that hand their work to the host or only change the selection: they register no step.
TEST_F(MenuTest, EntriesThatAskTheHostOrSelect)
{
    YXDiagramRelation* relation = relatedTables();
    select({tableA});
    // Compared again in the last line, so the count covers all the entries run in between.
    const size_t steps = delegate().m_steps.size();
    run(yx_diagramObtainMenuContext(diagram, tableA), "Design Table");
    EXPECT_EQ(delegate().m_designedHandles, std::vector<void*>{tableA->m_modelObject});
    run(yx_diagramObtainMenuContext(diagram, tableA), "Copy");
    EXPECT_FALSE(delegate().m_clipboardPayload.empty());
    run(yx_diagramObtainMenuContext(diagram, tableA), "Select All Connected Objects");
    // The selection grows from the table to its relation line and the table at the other end.
    EXPECT_EQ(diagram->getSelectedObjects(), (std::set<YXDiagramObject*>{tableA, tableB, relation}));

    // A key row is checked; choosing it takes the row out of the key.
    diagram->deselectAllObjects(false);
    // "id" was added to the model as a key field, in contrast to "customer_id", whose entry is
    // unchecked in the test of the field entries.
    YXDiagramTableField* id = tableB->getTableFieldWithName("id");
    ASSERT_NE(id, nullptr);
    const RJRect rowRect = tableB->translateRectToParent(id->getRect(), diagram);
    control.rightPress(RJPoint(rowRect.x + 5, rowRect.y + rowRect.height / 2));
    bool checked = false;
    yx_obtainMenuItemInfo(itemTitled(diagram->getMenuContext(), "Primary Key"), nullptr, nullptr, nullptr,
                          &checked, nullptr);
    EXPECT_TRUE(checked);
    run(diagram->getMenuContext(), "Primary Key");
    ASSERT_FALSE(delegate().m_fieldUpdates.empty());
    // The change is handed to the host as an update of the model field. The diagram registers no
    // step for it, as the last check confirms.
    EXPECT_EQ(delegate().m_fieldUpdates.back().field, id->getModelField());
    EXPECT_FALSE(delegate().m_fieldUpdates.back().primaryKey);

    // "Go To" on a line's menu selects the object it names.
    select({relation});
    run(yx_diagramObtainMenuContext(diagram, relation), "customers");
    EXPECT_EQ(diagram->getSelectedObjects(), std::set<YXDiagramObject*>{tableB});
    EXPECT_EQ(delegate().m_steps.size(), steps);
}

// A relation that connects nothing has no "Go To" in either menu, yet the ER view still reroutes it.
// A menu the host leaves waiting while another edit runs describes what was there before: answered later,
// its vertex entry wrote a line already in the garbage bin and handed on a step for it.
TEST_F(MenuTest, AWaitingMenuRunsNothingOnceAnotherEditRan)
{
    struct Case
    {
        const char* label;
        std::function<void(MenuScene&)> edit;
    };
    // Three routes by which the document can change while the menu is open: a call of the host, a
    // key on the canvas and an undo. The vertex entry must be dead after each of them.
    const std::vector<Case> cases = {
        {"removal through the C interface", [](MenuScene& t) { yx_diagramRemoveSelectedObjects(t.diagram, false); }},
        {"the Delete key", [](MenuScene& t) { t.control.keyDown(RJKeyCodeDelete); }},
        {"the host's undo of an earlier step", [](MenuScene& t) { ASSERT_TRUE(t.delegate().undo()); }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        MenuScene scene;
        YXDiagramObject* other = scene.rectangle("other", RJRect(50, 50, 80, 40));
        scene.select({other});
        // Removing this first rectangle registers the step that the undo case takes back later.
        // The other two cases have no use for it.
        yx_diagramRemoveSelectedObjects(scene.diagram, false);
        auto* line = yxTestAdopt(scene.diagram, new YXDiagramLine(), "line", RJRect(0, 0, 10, 10));
        line->assignVertices({RJPoint(100, 400), RJPoint(250, 400), RJPoint(400, 400)}, false);
        scene.select({line});
        scene.control.rightPress(RJPoint(250, 400));
        // Ends the press, so the edit that follows is not part of the same mouse gesture. The menu
        // stays as it was.
        scene.control.sendMouseEvent(RJEventTypeRightMouseUp, scene.control.at(RJPoint(250, 400)));
        YXMenuContext* menu = scene.diagram->getMenuContext();
        // Shows that the entry was usable before the edit, so its later silence comes from the
        // edit and not from a press beside the handle.
        ASSERT_TRUE(enabledOf(menu, "Delete Vertex"));
        const std::vector<RJPoint> vertices = line->getVertices();

        row.edit(scene);
        // Read after the edit, because the edit may register a step of its own; just a step from
        // the menu entry would change this list.
        const std::vector<std::string> steps = scene.delegate().stepNames();
        run(menu, "Delete Vertex");
        EXPECT_EQ(scene.delegate().stepNames(), steps);
        // Two of the edits' cases remove the line, yet it is still read here: a removed object
        // stays alive as long as a step may bring it back.
        EXPECT_EQ(line->getVertices(), vertices);
        // The entries stay readable until the next menu is built.
        EXPECT_TRUE(holdsRun(menu, {{"Delete Vertex", 0, 0, true}}));
    }
}

TEST_F(MenuTest, ARelationWithoutConnectionsHasNoGoTo)
{
    // Adopted without a foreign key and without connecting it, in contrast to relatedTables, so it
    // has no ends to go to.
    auto* loose = yxTestAdopt(diagram, new YXDiagramRelation(), "loose", RJRect(10, 300, 100, 10));
    select({loose});
    std::vector<std::string> titles = titlesOf(yx_diagramObtainMenuContext(diagram, loose));
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Go To"), 0);
    // Rerouting stays in the menu although the relation joins nothing.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Reroute Connectors"), 1);

    RJControl erControl(host.m_workspace.get());
    erControl.activateUseCase(34);
    host.m_workspace->setActiveDiagram(&erControl, diagram);
    // The same call now gives the menu of the ER view, because the diagram is open in one. Without
    // "Go To" the rerouting entry moves up to the first place and "Refresh" still closes the menu,
    // with no object-list entries after it.
    titles = titlesOf(yx_diagramObtainMenuContext(diagram, loose));
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "Reroute Connectors");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Go To"), 0);
    EXPECT_EQ(titles.back(), "Refresh");
}

} // namespace

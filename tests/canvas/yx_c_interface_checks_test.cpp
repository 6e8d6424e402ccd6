// Every C function refuses what it cannot check: a null pointer in each position, an object of
// another diagram (or one already removed), a diagram or control of another workspace, an enum value
// outside its list. A refused call changes nothing anywhere and returns its empty answer.

#include "yx_c_interface_c_host.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_c_interface.h>

#include <rj/rj_color.h>

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Two diagrams of one workspace, each with a selection, and a second workspace whose diagram and
// controls are foreign to the first.
struct Scene
{
    // Members are built in the order they are declared and destroyed in reverse, so the two hosts
    // must stay first: the diagrams, objects and controls below are made from them, and the
    // controls go away while the workspaces they were given still exist.
    YXTestHost host;
    YXTestHost otherHost;
    // a and b share one workspace while the third diagram lives in the other one. This lets a row
    // tell an object of a sibling diagram (b1 passed with a) from a diagram or control that
    // belongs to a different workspace altogether.
    YXDiagram* a = host.createDiagram();
    YXDiagram* b = host.createDiagram();
    YXDiagram* otherWorkspaceDiagram = otherHost.createDiagram();
    YXDiagramObject* a1 = yxTestAddObject(a, "a1", RJRect(10, 10, 40, 30));
    YXDiagramObject* a2 = yxTestAddObject(a, "a2", RJRect(100, 10, 40, 30));
    // Added like the others so that it really was one of a's objects; the constructor then takes
    // it out. Afterwards a holds two top-level objects, which is why the rows use 2 as the first
    // row past the end of the object list.
    YXDiagramObject* removed = yxTestAddObject(a, "removed", RJRect(200, 10, 40, 30));
    YXDiagramObject* b1 = yxTestAddObject(b, "b1", RJRect(10, 10, 40, 30));
    YXTestControl control{host.m_workspace.get(), a};
    // Bound to the workspace but given no diagram, so a navigator call that got through would show
    // up in its use cases or its active diagram.
    RJControl navigatorControl{host.m_workspace.get()};
    YXTestControl otherControl{otherHost.m_workspace.get(), otherWorkspaceDiagram};
    // Deliberately unlike a default RJColor, so that the row expecting the default colour to be
    // written can see the write. State does not record it, so such a row has to check it itself.
    RJColor color{1, 2, 3, 1.0};
    // Passed by address in two roles: as the selection state for yx_diagramObjectSetSelected, and
    // as an arbitrary non-null model handle for yx_diagramIsUsingModelObject.
    bool flag = true;

    Scene()
    {
        // Taking an object out leaves it with the caller (the "taken out and freed" row below
        // deletes one itself), so it is handed to the garbage bin. It has to stay alive because
        // State reads its name and flags, and rows pass it as an object the diagram no longer
        // lists.
        a->removeDiagramObject(removed, true, false);
        host.m_workspace->addToGarbageBin(removed);
        // Both diagrams need a selection: a call that acts on the selected objects would have
        // nothing to change without one, and its refusal would prove nothing. In a the selected
        // object is a2, which leaves a1 as the plain target for the by-object calls.
        a->selectDiagramObject(a2, true, true, false);
        b->selectDiagramObject(b1, true, true, false);
        // Run here, before the first State is taken, so that any delegate calls the new selections
        // cause are already in the log and are not blamed on a row.
        a->handleSelectionChanged();
        b->handleSelectionChanged();
    }
    YXWorkspace* workspace() { return host.m_workspace.get(); }
};

// The placing mode active on diagram a, with a table of the host waiting to be placed.
void readyToPlace(Scene& s)
{
    // Rows run this between the two snapshots, so nothing it does may alter what State records;
    // otherwise the row would fail even though the refusal worked.
    s.host.m_dataProvider.queueNewModelObject(s.host.m_dataProvider.addTable("s", "pending"));
    s.a->switchMode(34);
}

// What a refused call must leave as it was.
struct State
{
    // One entry per diagram in the order a, b, otherWorkspaceDiagram. The other per-diagram
    // vectors follow the same order, so entries with the same index belong together.
    std::vector<std::string> json;
    std::vector<std::vector<std::string>> delegateCalls;
    // Holds addresses in a set, so two snapshots compare equal when the same objects are selected,
    // whatever order they were selected in.
    std::vector<std::set<YXDiagramObject*>> selections;
    std::vector<std::pair<std::string, bool>> objects;
    std::vector<int> settings;
    std::vector<void*> navigators;
    std::vector<int> navigatorUseCases;
    std::vector<std::vector<int>> controlUseCases;
    // The active diagram of the three controls, kept as bare addresses that are compared and not
    // followed.
    std::vector<void*> shown;

    // Reads through the C++ classes rather than the C interface, so a fault in the functions under
    // test cannot hide itself in the snapshot.
    explicit State(Scene& s)
    {
        for (YXDiagram* d : {s.a, s.b, s.otherWorkspaceDiagram})
        {
            json.push_back(d->obtainJsonString());
            // The diagrams come from two hosts, so the delegate is looked up in the first and,
            // when that has none for this diagram, in the second.
            YXTestDiagramDelegate* delegate = s.host.delegateOf(d) ? s.host.delegateOf(d)
                                                                  : s.otherHost.delegateOf(d);
            // A copy of the call log, not a reference: the log goes on growing, and a refused call
            // that still notified the host would make the second copy longer than the first.
            delegateCalls.push_back(delegate->m_calls);
            selections.push_back(d->getSelectedObjects());
            navigators.push_back(d->getNavigator());
        }
        // Includes the removed object, so its memory must still be valid whenever a snapshot is
        // taken. A rename that wrongly reached it, or reached b1 through diagram a, changes the
        // name stored here.
        for (YXDiagramObject* o : {s.a1, s.a2, s.removed, s.b1})
            objects.emplace_back(o->getName(), o->isLocked() || o->getSelected());
        YXWorkspace* w = s.workspace();
        // The flags widen to int and the two enums are cast, so that all the workspace settings
        // fit in one comparable vector. A new workspace setting with a C setter has to be added
        // here before a refusal row for it means anything.
        settings = {static_cast<int>(w->getTheme()),
                    static_cast<int>(w->getDiagramObjectListSortBy()),
                    w->getIsSnapToGrid(),
                    w->getIsShowGridLine(),
                    w->getIsShowPageBorder(),
                    w->getIsShowForeignKeyNames()};
        navigatorUseCases = s.navigatorControl.getUseCases();
        // The casts give the braced list a single element type; the loop cannot deduce one from a
        // mix of YXTestControl and RJControl pointers.
        for (RJControl* control : {static_cast<RJControl*>(&s.control), &s.navigatorControl,
                                   static_cast<RJControl*>(&s.otherControl)})
        {
            // A presentation or an ER view that started by mistake is seen here and in the active
            // diagram below. The control of the other workspace is included because several rows
            // pass it in.
            controlUseCases.push_back(control->getUseCases());
            shown.push_back(control->getActiveDiagram());
        }
    }
    // Compares the fields one after another in declaration order. A field added to State takes
    // part without further work, as long as its type can be compared with ==.
    bool operator==(const State&) const = default;
};

// One row of the refusal table. Two tests read it: one runs the call against a fresh Scene, the
// other uses only the two texts to check that the table covers the header.
struct Refusal
{
    // Must be spelled exactly as in the C header, since the coverage test compares it with the
    // names found there, in both directions.
    const char* function;
    // More than a description: a label that starts with "null" counts as the function's
    // null-pointer row. "null workspace (answers true)" counts, whereas "theme 7" or "no paths"
    // does not, so rewording a label can make the coverage test fail.
    const char* label;
    // Anything State does not record, such as output arguments, the zoom mode or the menu entries,
    // has to be checked inside the call. Whatever the call sets up in the scene and State does
    // record has to be put back before it returns.
    std::function<void(Scene&)> call; // makes the call and checks its empty answer
};

// Builds a value that the enum has no name for, as a C caller can with a plain cast. The rows use
// one value above the list and one below it, so a check of the upper bound alone would not pass.
YXTheme theme(int value)
{
    return static_cast<YXTheme>(value);
}
// Same purpose as theme(), for the sort order; 99 and -1 lie on either side of the valid values.
YXDiagramObjectListSortBy sortBy(int value)
{
    return static_cast<YXDiagramObjectListSortBy>(value);
}

// The table is built on first use and shared by the tests that read it. Its lambdas capture
// nothing and get their scene as an argument, so no row can hold on to objects of a scene that has
// already been destroyed. A function newly declared in the header needs a row here whose label
// starts with "null".
const std::vector<Refusal>& refusals()
{
    static const std::vector<Refusal> rows = {
        {"yx_freeString", "null string", [](Scene&) { yx_freeString(nullptr); }},

        {"yx_workspaceSetTheme", "null workspace", [](Scene&) { yx_workspaceSetTheme(nullptr, YXTheme::Dark); }},
        {"yx_workspaceSetTheme", "theme 7", [](Scene& s) { yx_workspaceSetTheme(s.workspace(), theme(7)); }},
        {"yx_workspaceSetTheme", "theme -1", [](Scene& s) { yx_workspaceSetTheme(s.workspace(), theme(-1)); }},
        {"yx_workspaceSetSnapToGrid", "null workspace", [](Scene&) { yx_workspaceSetSnapToGrid(nullptr, false); }},
        {"yx_workspaceSetShowGridLine", "null workspace",
         [](Scene&) { yx_workspaceSetShowGridLine(nullptr, false); }},
        {"yx_workspaceSetShowPageBorder", "null workspace",
         [](Scene&) { yx_workspaceSetShowPageBorder(nullptr, false); }},
        {"yx_workspaceSetShowForeignKeyNames", "null workspace",
         [](Scene&) { yx_workspaceSetShowForeignKeyNames(nullptr, false); }},
        {"yx_workspaceSetDiagramObjectListSortBy", "null workspace",
         [](Scene&) { yx_workspaceSetDiagramObjectListSortBy(nullptr, YXDiagramObjectListSortBy::Name); }},
        {"yx_workspaceSetDiagramObjectListSortBy", "order 99",
         [](Scene& s) { yx_workspaceSetDiagramObjectListSortBy(s.workspace(), sortBy(99)); }},
        {"yx_workspaceSetDiagramObjectListSortBy", "order -1",
         [](Scene& s) { yx_workspaceSetDiagramObjectListSortBy(s.workspace(), sortBy(-1)); }},
        {"yx_workspaceRegisterCallback", "null workspace (answers true)",
         [](Scene& s) { EXPECT_TRUE(yx_workspaceRegisterCallback(nullptr, &s, nullptr)); }},
        {"yx_workspaceNavigatorSetActiveDiagram", "null workspace",
         [](Scene& s) { yx_workspaceNavigatorSetActiveDiagram(nullptr, &s.navigatorControl, s.a, &s.control); }},
        {"yx_workspaceNavigatorSetActiveDiagram", "null navigator control",
         [](Scene& s) { yx_workspaceNavigatorSetActiveDiagram(s.workspace(), nullptr, s.a, &s.control); }},
        {"yx_workspaceNavigatorSetActiveDiagram", "null diagram",
         [](Scene& s)
         { yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &s.navigatorControl, nullptr, &s.control); }},
        {"yx_workspaceNavigatorSetActiveDiagram", "null target control",
         [](Scene& s)
         { yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &s.navigatorControl, s.a, nullptr); }},
        {"yx_workspaceNavigatorSetActiveDiagram", "diagram of another workspace",
         [](Scene& s)
         {
             // Just the diagram is foreign here; the workspace and both controls match. The row
             // therefore fails if the diagram's workspace goes unchecked, whatever the control
             // checks do. The next row does the same for the navigator control.
             yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &s.navigatorControl, s.otherWorkspaceDiagram,
                                                   &s.control);
         }},
        {"yx_workspaceNavigatorSetActiveDiagram", "control of another workspace",
         [](Scene& s)
         { yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &s.otherControl, s.a, &s.control); }},

        {"yx_diagramObtainObjectListCount", "null diagram",
         [](Scene&) { EXPECT_EQ(yx_diagramObtainObjectListCount(nullptr, nullptr), 0); }},
        {"yx_diagramObtainObjectListCount", "parent of another diagram",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainObjectListCount(s.a, s.b1), 0); }},
        {"yx_diagramObtainObjectListObject", "null diagram",
         [](Scene&) { EXPECT_EQ(yx_diagramObtainObjectListObject(nullptr, nullptr, 0), nullptr); }},
        {"yx_diagramObtainObjectListObject", "parent of another diagram",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainObjectListObject(s.a, s.b1, 0), nullptr); }},
        {"yx_diagramObtainObjectListObject", "row past the end",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainObjectListObject(s.a, nullptr, 2), nullptr); }},
        {"yx_diagramObtainObjectListObject", "row -1",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainObjectListObject(s.a, nullptr, -1), nullptr); }},
        {"yx_diagramObjectSetName", "null diagram", [](Scene& s) { yx_diagramObjectSetName(nullptr, s.a1, "x"); }},
        {"yx_diagramObjectSetName", "null object", [](Scene& s) { yx_diagramObjectSetName(s.a, nullptr, "x"); }},
        {"yx_diagramObjectSetName", "object of another diagram",
         [](Scene& s) { yx_diagramObjectSetName(s.a, s.b1, "x"); }},
        {"yx_diagramObjectSetName", "removed object", [](Scene& s) { yx_diagramObjectSetName(s.a, s.removed, "x"); }},
        {"yx_diagramObjectSetSelected", "null diagram",
         [](Scene& s) { yx_diagramObjectSetSelected(nullptr, s.a1, &s.flag, true); }},
        {"yx_diagramObjectSetSelected", "null object",
         [](Scene& s) { yx_diagramObjectSetSelected(s.a, nullptr, &s.flag, true); }},
        {"yx_diagramObjectSetSelected", "null state", [](Scene& s) { yx_diagramObjectSetSelected(s.a, s.a1, nullptr, true); }},
        {"yx_diagramObjectSetSelected", "object of another diagram",
         [](Scene& s) { yx_diagramObjectSetSelected(s.a, s.b1, &s.flag, true); }},
        {"yx_diagramObjectSetIsLocked", "null diagram", [](Scene& s) { yx_diagramObjectSetIsLocked(nullptr, s.a1, true); }},
        {"yx_diagramObjectSetIsLocked", "null object", [](Scene& s) { yx_diagramObjectSetIsLocked(s.a, nullptr, true); }},
        {"yx_diagramObjectSetIsLocked", "object of another diagram",
         [](Scene& s) { yx_diagramObjectSetIsLocked(s.a, s.b1, true); }},
        {"yx_diagramObjectSetIsLocked", "freed object (compared, never read)",
         [](Scene& s)
         {
             // Freed before the call and not part of any diagram, so its address can be compared
             // with the known ones but not followed. Reading a field to find out its diagram would
             // be a use after free, which a sanitizer build reports.
             auto* gone = new YXDiagramObject(YXDiagramObjectType::Rectangle);
             delete gone;
             yx_diagramObjectSetIsLocked(s.a, gone, true);
         }},
        {"yx_diagramObjectSetIsLocked", "removed object",
         [](Scene& s) { yx_diagramObjectSetIsLocked(s.a, s.removed, true); }},
        {"yx_diagramSelectedObjectsObtainIsReorderable", "null diagram",
         [](Scene&) { EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(nullptr, nullptr, 0)); }},
        {"yx_diagramSelectedObjectsObtainIsReorderable", "target of another diagram",
         [](Scene& s) { EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(s.a, s.b1, 0)); }},
        {"yx_diagramSelectedObjectsObtainIsReorderable", "row past the end",
         [](Scene& s) { EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(s.a, nullptr, 3)); }},
        {"yx_diagramSelectedObjectsObtainIsReorderable", "row -2",
         [](Scene& s) { EXPECT_FALSE(yx_diagramSelectedObjectsObtainIsReorderable(s.a, nullptr, -2)); }},
        {"yx_diagramUpdateSelectedObjectsZOrder", "null diagram",
         [](Scene&) { yx_diagramUpdateSelectedObjectsZOrder(nullptr, nullptr, 0); }},
        {"yx_diagramUpdateSelectedObjectsZOrder", "target of another diagram",
         [](Scene& s) { yx_diagramUpdateSelectedObjectsZOrder(s.a, s.b1, 0); }},
        {"yx_diagramUpdateSelectedObjectsZOrder", "removed target",
         [](Scene& s) { yx_diagramUpdateSelectedObjectsZOrder(s.a, s.removed, 0); }},
        {"yx_diagramUpdateSelectedObjectsZOrder", "row past the end",
         [](Scene& s) { yx_diagramUpdateSelectedObjectsZOrder(s.a, nullptr, 3); }},
        {"yx_diagramUpdateSelectedObjectsZOrder", "row -2",
         [](Scene& s) { yx_diagramUpdateSelectedObjectsZOrder(s.a, nullptr, -2); }},
        {"yx_diagramHandleSelectionChanged", "null diagram", [](Scene&) { yx_diagramHandleSelectionChanged(nullptr); }},
        {"yx_diagramSelectAllObjects", "null diagram", [](Scene&) { yx_diagramSelectAllObjects(nullptr); }},
        {"yx_diagramUnselectAllObjects", "null diagram", [](Scene&) { yx_diagramUnselectAllObjects(nullptr); }},
        {"yx_diagramFocusOnObject", "null diagram", [](Scene& s) { yx_diagramFocusOnObject(nullptr, s.a1, false); }},
        {"yx_diagramFocusOnObject", "null object", [](Scene& s) { yx_diagramFocusOnObject(s.a, nullptr, false); }},
        {"yx_diagramFocusOnObject", "object of another diagram",
         [](Scene& s) { yx_diagramFocusOnObject(s.a, s.b1, false); }},
        {"yx_diagramSetSelectedObjectsColor", "null diagram",
         [](Scene& s) { yx_diagramSetSelectedObjectsColor(nullptr, &s.color); }},
        {"yx_diagramSetSelectedObjectsColor", "null colour", [](Scene& s) { yx_diagramSetSelectedObjectsColor(s.a, nullptr); }},
        {"yx_diagramSetSelectedObjectsToDefaultColor", "null diagram",
         [](Scene&) { yx_diagramSetSelectedObjectsToDefaultColor(nullptr); }},
        {"yx_diagramObtainFirstSelectedObjectColor", "null diagram (writes the default colour)",
         [](Scene& s)
         {
             // A null diagram does not leave the output alone here: the colour is overwritten with
             // the default. The scene's colour starts as 1, 2, 3, so equality with RJColor() shows
             // that the write took place.
             yx_diagramObtainFirstSelectedObjectColor(nullptr, &s.color);
             EXPECT_EQ(s.color, RJColor());
         }},
        {"yx_diagramObtainFirstSelectedObjectColor", "null colour",
         [](Scene& s) { yx_diagramObtainFirstSelectedObjectColor(s.a, nullptr); }},
        {"yx_diagramObtainFirstSelectedObjectColor", "null diagram and colour",
         [](Scene&) { yx_diagramObtainFirstSelectedObjectColor(nullptr, nullptr); }},

        {"yx_diagramRenameSelectedObject", "null diagram", [](Scene&) { yx_diagramRenameSelectedObject(nullptr); }},
        {"yx_diagramRemoveSelectedObjects", "null diagram",
         [](Scene&) { yx_diagramRemoveSelectedObjects(nullptr, true); }},
        {"yx_diagramCopySelectedObjects", "null diagram", [](Scene&) { yx_diagramCopySelectedObjects(nullptr, true); }},
        {"yx_diagramRefreshFilteredObjects", "null diagram",
         [](Scene&) { yx_diagramRefreshFilteredObjects(nullptr, "a"); }},
        {"yx_diagramGotoPreviousFilteredObject", "null diagram",
         [](Scene&) { yx_diagramGotoPreviousFilteredObject(nullptr); }},
        {"yx_diagramGotoNextFilteredObject", "null diagram", [](Scene&) { yx_diagramGotoNextFilteredObject(nullptr); }},
        {"yx_diagramObtainPagesDimension", "null diagram",
         [](Scene&)
         {
             // No page count can be -7, so finding it afterwards proves that the outputs were not
             // touched, whereas a 0 or 1 could have been written by the call.
             int32_t columns = -7;
             int32_t rows = -7;
             yx_diagramObtainPagesDimension(nullptr, &columns, &rows);
             EXPECT_EQ(columns, -7);
             EXPECT_EQ(rows, -7);
         }},
        {"yx_diagramObtainPagesDimension", "null columns",
         [](Scene& s)
         {
             // The diagram and the rows pointer are valid, yet rows must stay -7: one missing
             // output refuses the whole call instead of filling in the other half.
             int32_t rows = -7;
             yx_diagramObtainPagesDimension(s.a, nullptr, &rows);
             EXPECT_EQ(rows, -7);
         }},
        {"yx_diagramObtainPagesDimension", "null rows",
         [](Scene& s)
         {
             // The mirror case of the row above, needed because a function that stores columns
             // first and checks rows later would pass that one and fail here.
             int32_t columns = -7;
             yx_diagramObtainPagesDimension(s.a, &columns, nullptr);
             EXPECT_EQ(columns, -7);
         }},
        {"yx_diagramSetPagesDimension", "null diagram", [](Scene&) { yx_diagramSetPagesDimension(nullptr, 3, 2); }},
        {"yx_diagramObjectObtainObjectType", "null object",
         [](Scene&) { EXPECT_EQ(yx_diagramObjectObtainObjectType(nullptr), 0); }},
        {"yx_diagramObjectObtainName", "null object (a copy of \"\")",
         [](Scene&)
         {
             // Starts as null so that the assertion below can tell a string handed back from an
             // output left alone. ASSERT_NE leaves just this lambda when it fails, and it compiles
             // here because the lambda returns void.
             char* name = nullptr;
             yx_diagramObjectObtainName(nullptr, &name);
             ASSERT_NE(name, nullptr);
             EXPECT_STREQ(name, "");
             // The empty answer is an allocated string like any other, so the caller owes it a
             // yx_freeString. A C host can then free the result without first asking whether the
             // object was null.
             yx_freeString(name);
         }},
        {"yx_diagramObjectObtainName", "null output", [](Scene& s) { yx_diagramObjectObtainName(s.a1, nullptr); }},
        {"yx_diagramObjectObtainIsRenamable", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectObtainIsRenamable(nullptr)); }},
        {"yx_diagramObjectObtainSelected", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectObtainSelected(nullptr)); }},
        {"yx_diagramObjectObtainIsLocked", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectObtainIsLocked(nullptr)); }},
        {"yx_diagramObjectObtainIsLockable", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectObtainIsLockable(nullptr)); }},
        {"yx_diagramObjectObtainIsVisible", "null object (answers true)",
         [](Scene&) { EXPECT_TRUE(yx_diagramObjectObtainIsVisible(nullptr)); }},

        {"yx_diagramObjectObtainIsModelObjectValid", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectObtainIsModelObjectValid(nullptr)); }},
        {"yx_diagramObjectObtainIsModelObjectValid", "not a model box",
         [](Scene& s) { EXPECT_FALSE(yx_diagramObjectObtainIsModelObjectValid(s.a1)); }},
        {"yx_diagramObjectSupportDimensional", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectSupportDimensional(nullptr)); }},
        {"yx_diagramObjectSupportDimensional", "not a table box",
         [](Scene& s) { EXPECT_FALSE(yx_diagramObjectSupportDimensional(s.a1)); }},
        {"yx_diagramObjectSupportDataVault", "null object",
         [](Scene&) { EXPECT_FALSE(yx_diagramObjectSupportDataVault(nullptr)); }},
        {"yx_diagramObjectSupportDataVault", "not a table box",
         [](Scene& s) { EXPECT_FALSE(yx_diagramObjectSupportDataVault(s.a1)); }},
        {"yx_diagramObjectDimensionalRole", "null object",
         [](Scene&) { EXPECT_EQ(yx_diagramObjectDimensionalRole(nullptr), 0); }},
        {"yx_diagramObjectDimensionalRole", "not a table box",
         [](Scene& s) { EXPECT_EQ(yx_diagramObjectDimensionalRole(s.a1), 0); }},
        // The placing functions: the placing mode is active and the host has a table pending, so a call
        // that got through would place a box.
        {"yx_diagramAddNewModelObjects", "null diagram",
         [](Scene& s)
         {
             // With the mode active and a table queued, the null diagram is the one thing left to
             // stop the call. Without this preparation the call might do nothing for another
             // reason and the row would pass by accident.
             readyToPlace(s);
             yx_diagramAddNewModelObjects(nullptr, &s.control, 10, 10);
         }},
        {"yx_diagramAddNewModelObjects", "null control",
         [](Scene& s)
         {
             readyToPlace(s);
             yx_diagramAddNewModelObjects(s.a, nullptr, 10, 10);
         }},
        {"yx_diagramAddNewModelObjects", "control of another workspace",
         [](Scene& s)
         {
             // The control exists and is usable, but in the other workspace. A check for null
             // alone would let it through and place the pending table, which then appears in the
             // diagram's text and its delegate log.
             readyToPlace(s);
             yx_diagramAddNewModelObjects(s.a, &s.otherControl, 10, 10);
         }},
        {"yx_diagramAddNewModelObjectsWithAutoPosition", "null diagram",
         [](Scene& s)
         {
             readyToPlace(s);
             yx_diagramAddNewModelObjectsWithAutoPosition(nullptr, &s.control);
         }},
        {"yx_diagramAddNewModelObjectsWithAutoPosition", "null control",
         [](Scene& s)
         {
             readyToPlace(s);
             yx_diagramAddNewModelObjectsWithAutoPosition(s.a, nullptr);
         }},
        {"yx_diagramAddNewModelObjectsWithAutoPosition", "control of another workspace",
         [](Scene& s)
         {
             // The variant without coordinates takes a control as well, so it needs the same
             // workspace check, with its own pending table to place if the check were absent.
             readyToPlace(s);
             yx_diagramAddNewModelObjectsWithAutoPosition(s.a, &s.otherControl);
         }},
        {"yx_diagramIsUsingModelObject", "null diagram",
         [](Scene& s) { EXPECT_FALSE(yx_diagramIsUsingModelObject(nullptr, &s.flag)); }},
        {"yx_diagramIsUsingModelObject", "null handle",
         [](Scene& s) { EXPECT_FALSE(yx_diagramIsUsingModelObject(s.a, nullptr)); }},
        {"yx_diagramObjectDataVaultComponent", "null object",
         [](Scene&) { EXPECT_EQ(yx_diagramObjectDataVaultComponent(nullptr), 0); }},
        {"yx_diagramObjectDataVaultComponent", "not a table box",
         [](Scene& s) { EXPECT_EQ(yx_diagramObjectDataVaultComponent(s.a1), 0); }},
        {"yx_diagramObjectFunctionObtainFunctionType", "null object",
         [](Scene&) { EXPECT_EQ(yx_diagramObjectFunctionObtainFunctionType(nullptr), 1); }},
        {"yx_diagramObjectFunctionObtainFunctionType", "not a function box",
         [](Scene& s) { EXPECT_EQ(yx_diagramObjectFunctionObtainFunctionType(s.a1), 1); }},
        {"yx_diagramObjectConnectorObtainConnectorType", "null object",
         [](Scene&) { EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(nullptr), -1); }},
        {"yx_diagramObjectConnectorObtainConnectorType", "not a connector",
         [](Scene& s) { EXPECT_EQ(yx_diagramObjectConnectorObtainConnectorType(s.a1), -1); }},

        {"yx_diagramInplaceEditObtainControlRect", "null diagram",
         [](Scene&)
         {
             // Four different values, so that a partial write or a swapped pair of outputs is
             // noticed as well as a full overwrite.
             int x = 1, y = 2, w = 3, h = 4;
             yx_diagramInplaceEditObtainControlRect(nullptr, "text", &x, &y, &w, &h);
             EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 3, 4}));
         }},
        {"yx_diagramInplaceEditObtainControlRect", "null output",
         [](Scene& s)
         {
             // Three good outputs and one null: the three must keep 1, 2 and 3, since the
             // rectangle is delivered whole or not at all.
             int x = 1, y = 2, w = 3;
             yx_diagramInplaceEditObtainControlRect(s.a, "text", &x, &y, &w, nullptr);
             EXPECT_EQ(std::vector<int>({x, y, w}), std::vector<int>({1, 2, 3}));
         }},
        {"yx_diagramInplaceEditObtainControlRect", "no editor open",
         [](Scene& s)
         {
             // All arguments are valid here; what is missing is an open editor. There is then no
             // rectangle to report, and the outputs keep the caller's values instead of turning
             // into zeros.
             int x = 1, y = 2, w = 3, h = 4;
             yx_diagramInplaceEditObtainControlRect(s.a, "a much longer text than before", &x, &y, &w, &h);
             EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 3, 4}));
         }},
        {"yx_diagramInplaceEditUpdateText", "null diagram",
         [](Scene&) { yx_diagramInplaceEditUpdateText(nullptr, "x", 0); }},
        {"yx_diagramInplaceEditUpdateText", "no editor open",
         [](Scene& s) { yx_diagramInplaceEditUpdateText(s.a, "renamed", 0); }},
        {"yx_diagramInplaceEditNavigatePrevious", "null diagram",
         [](Scene&) { yx_diagramInplaceEditNavigatePrevious(nullptr); }},
        {"yx_diagramInplaceEditNavigatePrevious", "no editor open",
         [](Scene& s) { yx_diagramInplaceEditNavigatePrevious(s.a); }},
        {"yx_diagramInplaceEditNavigateNext", "null diagram",
         [](Scene&) { yx_diagramInplaceEditNavigateNext(nullptr); }},
        {"yx_diagramInplaceEditNavigateNext", "no editor open", [](Scene& s) { yx_diagramInplaceEditNavigateNext(s.a); }},
        {"yx_diagramResetDiagramZoomMode", "null diagram",
         [](Scene& s) { yx_diagramResetDiagramZoomMode(nullptr, &s.control, false); }},
        {"yx_diagramResetDiagramZoomMode", "null control",
         [](Scene& s)
         {
             // Fit is set first because an accepted call with these arguments would change it to
             // Ratio, as the test with valid arguments shows. Starting from Ratio, a call that got
             // through would look the same as a refused one.
             s.a->setZoomMode(YXDiagramZoomMode::Fit);
             yx_diagramResetDiagramZoomMode(s.a, nullptr, false);
             EXPECT_EQ(s.a->getZoomMode(), YXDiagramZoomMode::Fit);
             // Puts the mode back before the second snapshot is taken, so the row's own
             // preparation is not mistaken for an effect of the call.
             s.a->setZoomMode(YXDiagramZoomMode::Ratio);
         }},
        {"yx_diagramResetDiagramZoomMode", "a control of another workspace",
         [](Scene& s)
         {
             // Same preparation as in the row above, now with a control that is not null but
             // belongs to the other workspace.
             s.a->setZoomMode(YXDiagramZoomMode::Fit);
             yx_diagramResetDiagramZoomMode(s.a, &s.otherControl, false);
             EXPECT_EQ(s.a->getZoomMode(), YXDiagramZoomMode::Fit);
             s.a->setZoomMode(YXDiagramZoomMode::Ratio);
         }},
        {"yx_diagramCreateDiagramImage", "null diagram",
         [](Scene& s)
         {
             // The path, the count of 1 and the control are all acceptable, so the null diagram
             // alone has to stop the export.
             const char* paths[] = {"/nowhere/a.png"};
             yx_diagramCreateDiagramImage(nullptr, paths, 1, &s.control);
         }},
        {"yx_diagramCreateDiagramImage", "null paths with a count",
         [](Scene& s) { yx_diagramCreateDiagramImage(s.a, nullptr, 2, &s.control); }},
        {"yx_diagramCreateDiagramImage", "no paths", [](Scene& s) { yx_diagramCreateDiagramImage(s.a, nullptr, 0, nullptr); }},
        {"yx_diagramCreateDiagramImage", "control of another workspace",
         [](Scene& s)
         {
             const char* paths[] = {"/nowhere/a.png"};
             yx_diagramCreateDiagramImage(s.a, paths, 1, &s.otherControl);
         }},
        {"yx_diagramAutoLayout", "null diagram",
         [](Scene&) { EXPECT_FALSE(yx_diagramAutoLayout(nullptr, true, true, 2, 3)); }},

        {"yx_diagramObtainMenuContext", "null diagram",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainMenuContext(nullptr, s.a1), nullptr); }},
        {"yx_diagramObtainMenuContext", "an object of another diagram, or a removed one",
         [](Scene& s)
         {
             // Two ways for an object to be unlisted: b1 is listed by a different diagram, while
             // the removed one is listed by none.
             EXPECT_EQ(yx_diagramObtainMenuContext(s.a, s.b1), nullptr);
             EXPECT_EQ(yx_diagramObtainMenuContext(s.a, s.removed), nullptr);
             // State does not record the menu, so it is checked here: a refused call may not leave
             // entries in the diagram's menu context, where a host could run them later.
             EXPECT_EQ(yx_obtainMenuItemsCount(s.a->getMenuContext()), 0u);
         }},
        {"yx_diagramObtainReorderMenuContext", "null diagram or target",
         [](Scene& s)
         {
             // Unlike the reorder functions, where a null target stands for the top level, this
             // menu needs a real object, so null is refused even with a valid diagram.
             EXPECT_EQ(yx_diagramObtainReorderMenuContext(nullptr, s.a1, 0), nullptr);
             EXPECT_EQ(yx_diagramObtainReorderMenuContext(s.a, nullptr, 0), nullptr);
         }},
        {"yx_diagramObtainReorderMenuContext", "a target of another diagram, or a removed one",
         [](Scene& s)
         {
             EXPECT_EQ(yx_diagramObtainReorderMenuContext(s.a, s.b1, 0), nullptr);
             EXPECT_EQ(yx_diagramObtainReorderMenuContext(s.a, s.removed, -1), nullptr);
         }},
        {"yx_obtainMenuItemsCount", "null menu", [](Scene&) { EXPECT_EQ(yx_obtainMenuItemsCount(nullptr), 0u); }},
        {"yx_obtainMenuItemAtIndex", "null menu",
         [](Scene&) { EXPECT_EQ(yx_obtainMenuItemAtIndex(nullptr, 0), nullptr); }},
        {"yx_obtainMenuItemAtIndex", "index past the end",
         [](Scene& s) { EXPECT_EQ(yx_obtainMenuItemAtIndex(s.a->getMenuContext(), 0), nullptr); }},
        {"yx_obtainMenuItemInfo", "null entry",
         [](Scene&)
         {
             // The outputs hold recognisable values and two of them are null. With no entry to
             // describe, none of the three may be written, and the null ones may not cause a
             // crash.
             const char* title = "unchanged";
             int32_t level = 7;
             bool enabled = false;
             yx_obtainMenuItemInfo(nullptr, &title, nullptr, &level, nullptr, &enabled);
             EXPECT_STREQ(title, "unchanged");
             EXPECT_EQ(level, 7);
             EXPECT_FALSE(enabled);
         }},
        {"yx_obtainMenuItemActionType", "null entry",
         [](Scene&) { EXPECT_EQ(yx_obtainMenuItemActionType(nullptr), 0); }},
        {"yx_runMenuItemAction", "null entry", [](Scene&) { yx_runMenuItemAction(nullptr); }},
        {"yx_runMenuDismissalAction", "null menu", [](Scene&) { yx_runMenuDismissalAction(nullptr); }},
        {"yx_runMenuDismissalAction", "a menu without a dismissal",
         [](Scene& s) { yx_runMenuDismissalAction(s.a->getMenuContext()); }},
        // Clipboard.
        {"yx_diagramPasteDiagramObjectsToDiagram", "null diagram",
         [](Scene&) { yx_diagramPasteDiagramObjectsToDiagram(nullptr, (void*)"x", 1, false); }},
        {"yx_diagramPasteDiagramObjectsToDiagram", "null data or no length",
         [](Scene& s)
         {
             // Tried separately because either half can be wrong alone: a null pointer with a
             // length of 5 would be read from address zero, and a real pointer with a length of 0
             // holds nothing to parse.
             yx_diagramPasteDiagramObjectsToDiagram(s.a, nullptr, 5, false);
             yx_diagramPasteDiagramObjectsToDiagram(s.a, (void*)"x", 0, false);
             // Calls to the data provider are not part of State, so the row makes sure itself that
             // the refused data did not get as far as the host.
             EXPECT_EQ(s.host.m_dataProvider.callCount("pasteModelObjects"), 0);
         }},
        {"yx_diagramPasteTextToDiagram", "null diagram", [](Scene&) { yx_diagramPasteTextToDiagram(nullptr, "t", false); }},
        {"yx_diagramPasteTextToDiagram", "null or empty text",
         [](Scene& s)
         {
             yx_diagramPasteTextToDiagram(s.a, nullptr, false);
             yx_diagramPasteTextToDiagram(s.a, "", false);
             // The two children are a1 and a2; the removed object does not count. A text object
             // made from an empty paste would bring the number to 3.
             EXPECT_EQ(s.a->getRawChildren().size(), 2u);
         }},
        {"yx_diagramObtainPasteImagePath", "null diagram or output; a null extension counts as \"\"",
         [](Scene& s)
         {
             // One variable serves both halves of the row: it must still be null after the refused
             // calls, and is then reused to receive a real path.
             char* out = nullptr;
             yx_diagramObtainPasteImagePath(nullptr, "png", &out);
             yx_diagramObtainPasteImagePath(s.a, "png", nullptr);
             EXPECT_EQ(out, nullptr);
             char* empty = nullptr;
             // A null extension is not a refusal but means the same as an empty one. The row asks
             // once with each and compares the answers, so it does not depend on what the path
             // looks like.
             yx_diagramObtainPasteImagePath(s.a, nullptr, &out);
             yx_diagramObtainPasteImagePath(s.a, "", &empty);
             ASSERT_NE(out, nullptr);
             ASSERT_NE(empty, nullptr);
             EXPECT_STREQ(out, empty);
             EXPECT_STRNE(out, "");
             // Both paths were allocated for the caller, and each needs its own release.
             yx_freeString(out);
             yx_freeString(empty);
         }},
        {"yx_diagramPasteImagesToDiagram", "null diagram, or null paths with a count",
         [](Scene& s)
         {
             // The address of this one pointer serves as an array of one path. The second call
             // turns the mistake around, with a count of 2 and no array behind it, where reading
             // the first element would already crash.
             const char* path = "/nonexistent.png";
             yx_diagramPasteImagesToDiagram(nullptr, &path, 1, false);
             yx_diagramPasteImagesToDiagram(s.a, nullptr, 2, false);
             EXPECT_EQ(s.a->getRawChildren().size(), 2u);
         }},
        // Printing and export.
        {"yx_diagramPrint", "null diagram", [](Scene&) { EXPECT_FALSE(yx_diagramPrint(nullptr)); }},
        {"yx_diagramPrintPDF", "null diagram or path",
         [](Scene& s) { EXPECT_FALSE(yx_diagramPrintPDF(nullptr, "x.pdf") || yx_diagramPrintPDF(s.a, nullptr)); }},
        {"yx_diagramPrintPNG", "null diagram or path",
         [](Scene& s) { EXPECT_FALSE(yx_diagramPrintPNG(nullptr, "x.png") || yx_diagramPrintPNG(s.a, nullptr)); }},
        {"yx_diagramPrintJPG", "null diagram or path",
         [](Scene& s) { EXPECT_FALSE(yx_diagramPrintJPG(nullptr, "x.jpg") || yx_diagramPrintJPG(s.a, nullptr)); }},
        {"yx_diagramPrintSVG", "null diagram or path",
         [](Scene& s) { EXPECT_FALSE(yx_diagramPrintSVG(nullptr, "x.svg") || yx_diagramPrintSVG(s.a, nullptr)); }},
        {"yx_diagramObtainZoomMenuContext", "null diagram",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainZoomMenuContext(nullptr, &s.control), nullptr); }},
        {"yx_diagramObtainZoomMenuContext", "a control of another workspace",
         [](Scene& s) { EXPECT_EQ(yx_diagramObtainZoomMenuContext(s.a, &s.otherControl), nullptr); }},

        // Presentation and ER view: a call that got through would change what the control shows.
        {"yx_diagramBeginPresentation", "null diagram",
         [](Scene& s) { yx_diagramBeginPresentation(nullptr, &s.control); }},
        {"yx_diagramBeginPresentation", "null control", [](Scene& s) { yx_diagramBeginPresentation(s.a, nullptr); }},
        {"yx_diagramBeginPresentation", "a control of another workspace",
         [](Scene& s) { yx_diagramBeginPresentation(s.a, &s.otherControl); }},
        {"yx_diagramEndPresentation", "null diagram", [](Scene&) { yx_diagramEndPresentation(nullptr); }},
        {"yx_diagramEndPresentation", "no presentation to end", [](Scene& s) { yx_diagramEndPresentation(s.a); }},
        {"yx_diagramOpenERDiagram", "null diagram", [](Scene& s) { yx_diagramOpenERDiagram(nullptr, &s.control); }},
        {"yx_diagramOpenERDiagram", "null control", [](Scene& s) { yx_diagramOpenERDiagram(s.a, nullptr); }},
        {"yx_diagramOpenERDiagram", "a control of another workspace",
         [](Scene& s) { yx_diagramOpenERDiagram(s.a, &s.otherControl); }},
    };
    return rows;
}

// The yx_* names the C header declares.
std::set<std::string> declaredFunctions()
{
    // The header is read as text at run time, from the path the build supplies in the macro. A
    // file that cannot be opened raises no error here and gives an empty set, which the coverage
    // test asserts against.
    std::ifstream file(YX_C_INTERFACE_HEADER);
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    std::set<std::string> names;
    // Finds the export marker, then the yx_ name directly before an opening parenthesis. For
    // "YX_EXPORT void yx_freeString(" it captures yx_freeString. Excluding ';' and '(' from the
    // gap keeps a match inside one declaration, while line breaks are still allowed, so a
    // declaration split over two lines is found too.
    const std::regex declaration(R"(YX_EXPORT[^;(]*\b(yx_[A-Za-z0-9_]+)\s*\()");
    // The iterator refers to both the text and the expression without copying them, so they have
    // to be named variables that outlive the loop. A default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(content.begin(), content.end(), declaration); it != std::sregex_iterator();
         ++it)
        names.insert((*it)[1].str());
    return names;
}
} // namespace

// Takes a snapshot, makes one refused call and takes a second snapshot. Answers and output
// arguments are checked inside the row, side effects here, so a row without any EXPECT of its own
// still tests something.
TEST(CInterfaceChecks, ARefusedCallChangesNothingAndAnswersEmpty)
{
    for (const Refusal& row : refusals())
    {
        // All the rows fail on the same source line, so the trace is what names the function and
        // the case in a failure message.
        SCOPED_TRACE(std::string(row.function) + ": " + row.label);
        // Built anew for each row: effects of one row, or the placing mode left active by
        // readyToPlace, cannot reach the next.
        Scene scene;
        const State before(scene);
        row.call(scene);
        // Reports just that something differs, not which field. To find out, compare the members
        // of the two snapshots one at a time.
        EXPECT_TRUE(State(scene) == before);
    }
}

// Keeps the table and the header in step. A newly exported function fails here until it has its
// rows, and a row for a function that was renamed or dropped fails as well.
TEST(CInterfaceChecks, EveryDeclaredFunctionHasRefusalRows)
{
    const std::set<std::string> declared = declaredFunctions();
    // Without this, an unreadable header or a pattern that matched nothing would make the first
    // loop below run zero times and pass.
    ASSERT_FALSE(declared.empty()) << YX_C_INTERFACE_HEADER;
    std::set<std::string> covered;
    std::set<std::string> nullFirst;
    for (const Refusal& row : refusals())
    {
        // Functions have several rows each in many cases; the sets reduce them to one entry per
        // name.
        covered.insert(row.function);
        // The null rule: every function is called once with its first pointer null.
        if (std::string(row.label).rfind("null", 0) == 0)
            nullFirst.insert(row.function);
    }
    for (const std::string& name : declared)
    {
        // Two separate demands: a function covered only by a case such as "theme 7" passes the
        // first and fails the second.
        EXPECT_TRUE(covered.count(name)) << name << " has no row in the refusal table";
        EXPECT_TRUE(nullFirst.count(name)) << name << " has no row with a null first pointer";
    }
    // The opposite direction, which catches a misspelled name in the table; the loop above would
    // merely report the correctly spelled one as uncovered.
    for (const std::string& name : covered)
        EXPECT_TRUE(declared.count(name)) << name << " is not declared";
}

// A single scene is carried through the whole sequence, so later steps build on earlier ones and
// the order matters. The steps that set a navigator or the zoom mode reset it before the next
// check that depends on it.
TEST(CInterfaceChecks, TheSameCallsWithValidArgumentsAct)
{
    // The refusals above are refusals, not a broken interface: valid forms of the same calls act.
    Scene s;
    yx_workspaceSetTheme(s.workspace(), YXTheme::Dark);
    EXPECT_EQ(s.workspace()->getTheme(), YXTheme::Dark);
    yx_workspaceSetDiagramObjectListSortBy(s.workspace(), YXDiagramObjectListSortBy::Type);
    EXPECT_EQ(s.workspace()->getDiagramObjectListSortBy(), YXDiagramObjectListSortBy::Type);
    // The same question with diagram a is refused in the table. Here b1 does belong to b, and the
    // answer is 0 because a plain object has no children.
    EXPECT_EQ(yx_diagramObtainObjectListCount(s.b, s.b1), 0);
    yx_diagramObjectSetName(s.b, s.b1, "x");
    EXPECT_EQ(s.b1->getName(), "x");
    yx_diagramObjectSetIsLocked(s.b, s.b1, true);
    EXPECT_TRUE(s.b1->isLocked());
    // Two rows leave three places to drop at, 0 to 2, so 2 means below the last row, while 3 is
    // refused in the table. The list shows the front object first: a2 at row 0, a1 at row 1.
    // Dropping a2 at place 2 sends it to the back, and the raw children, kept from back to front,
    // become a2, a1.
    yx_diagramUpdateSelectedObjectsZOrder(s.a, nullptr, 2);
    EXPECT_EQ(yxTestNames(s.a->getRawChildren()), (std::vector<std::string>{"a2", "a1"}));
    EXPECT_GT(yx_obtainMenuItemsCount(yx_diagramObtainMenuContext(s.a, s.a2)), 0u);
    // Writes 1, 2, 3 to the selected a2 and reads it back through the C interface into a separate
    // variable, so the comparison does not merely look at the colour that was passed in.
    yx_diagramSetSelectedObjectsColor(s.a, &s.color);
    RJColor first;
    yx_diagramObtainFirstSelectedObjectColor(s.a, &first);
    EXPECT_EQ(first, s.color);
    yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &s.navigatorControl, s.a, &s.control);
    EXPECT_NE(s.a->getNavigator(), nullptr);
    // Cleared so that the next check for a navigator cannot be satisfied by the one just made.
    s.a->setNavigator(nullptr);
    // A control of no context yet joins the workspace by showing the navigator.
    RJControl fresh;
    // This control is refused neither as null nor as foreign: having no workspace is different
    // from having another one. The context check below confirms that it was adopted by this
    // workspace.
    yx_workspaceNavigatorSetActiveDiagram(s.workspace(), &fresh, s.a, &s.control);
    EXPECT_NE(s.a->getNavigator(), nullptr);
    EXPECT_EQ(fresh.getContext(), s.workspace());
    s.a->setNavigator(nullptr);
    // Takes the navigator off the control while both are still alive; the control is a local that
    // goes away before the scene does.
    s.workspace()->setActiveDiagram(&fresh, nullptr);
    s.a->setZoomMode(YXDiagramZoomMode::Fit);
    // With true the Fit mode survives, with false it falls back to Ratio. Both are tried in this
    // order because after the second call Fit would no longer be set.
    yx_diagramResetDiagramZoomMode(s.a, &s.control, true);
    EXPECT_EQ(s.a->getZoomMode(), YXDiagramZoomMode::Fit);
    yx_diagramResetDiagramZoomMode(s.a, &s.control, false);
    EXPECT_EQ(s.a->getZoomMode(), YXDiagramZoomMode::Ratio);
    // A control of its own for the presentation, with no diagram at first, so that a non-null
    // active diagram can only come from the call. Declared after the scene, it is also destroyed
    // before the workspace it refers to.
    RJControl screen(s.workspace());
    yx_diagramBeginPresentation(s.a, &screen);
    EXPECT_NE(screen.getActiveDiagram(), nullptr);
    yx_diagramEndPresentation(s.a);
    EXPECT_EQ(screen.getActiveDiagram(), nullptr);
    // Exactly one notice: a missing one would leave the host unaware of the end, and a second one
    // would make it react twice.
    EXPECT_EQ(s.host.delegateOf(s.a)->callCount("presentationEnded"), 1);
    // Reuses the control that the presentation has just released, which shows that ending it left
    // the control free for another view.
    yx_diagramOpenERDiagram(s.a, &screen);
    EXPECT_TRUE(screen.containUseCase(YXUseCaseERView));
    EXPECT_NE(screen.getActiveDiagram(), nullptr);
}

namespace
{
// A diagram of one workspace whose objects the C interface has been asked about already, so that its
// record of the diagram's objects exists before a row's edit and must follow it.
struct Listing
{
    YXTestHost host;
    YXTestHost otherHost;
    YXDiagram* d = host.createDiagram();
    YXDiagram* other = otherHost.createDiagram();
    YXDiagramObject* a = yxTestAddObject(d, "a", RJRect(10, 10, 40, 30));
    YXDiagramObject* b = yxTestAddObject(d, "b", RJRect(100, 10, 40, 30));
    YXDiagramObject* c = yxTestAddObject(d, "c", RJRect(400, 300, 40, 30));
    // Lives in another host, so neither its diagram nor its workspace matches that of d.
    YXDiagramObject* foreign = yxTestAddObject(other, "foreign", RJRect(10, 10, 40, 30));
    // Filled by askedAbout(). Until then it is empty and added() would report the whole list, so
    // the C interface must be asked before the edit runs.
    std::vector<YXDiagramObject*> before;

    Listing()
    {
        // Set in the constructor so that the workspace, the diagram and the clipboard's source are
        // known before any row copies or pastes.
        host.m_workspace->setObjectUUID("listing-workspace");
        host.m_dataProvider.m_clipboardWorkspace = host.m_workspace.get();
        d->setObjectUUID("listing-diagram");
    }
    // Every object of the diagram's object list, at every depth.
    std::vector<YXDiagramObject*> listed() const
    {
        // A container comes before its members, and the final true makes the walk go down through
        // nested containers. The addresses are valid only until the next edit, so the result must
        // be fetched again after one.
        std::vector<YXDiagramObject*> all;
        for (YXDiagramObject* object : d->getRawChildren())
        {
            all.push_back(object);
            object->forEachRawChildren([&all](YXDiagramObject* member) { all.push_back(member); }, true);
        }
        return all;
    }
    // What the row's edit added to the object list.
    std::vector<YXDiagramObject*> added() const
    {
        // Compares addresses, not names, since pasted or loaded objects may carry any name.
        // Objects that have left the list are not reported.
        std::vector<YXDiagramObject*> result;
        for (YXDiagramObject* object : listed())
            if (std::find(before.begin(), before.end(), object) == before.end())
                result.push_back(object);
        return result;
    }
    // Asks the C interface about the diagram's objects, then remembers what the list holds.
    void askedAbout()
    {
        // The answer matters less than the question: it makes the C interface look up an object of
        // this diagram, so its record exists before the edit. The expected 0 holds in all set-ups,
        // as the object has no members even when it sits inside a container itself.
        EXPECT_EQ(yx_diagramObtainObjectListCount(d, a), 0);
        before = listed();
    }
    void select(const std::vector<YXDiagramObject*>& objects)
    {
        // Selecting and announcing the selection belong together here, so that the commands that
        // follow work on a selection the diagram has already processed.
        d->selectDiagramObjects(objects, true, true);
        d->handleSelectionChanged();
    }
    void removeSelected() { yx_diagramRemoveSelectedObjects(d, false); }
    // Undo and redo are asked of the diagram's test delegate, which stands in for the host that
    // keeps the history, not of the diagram itself.
    void undo() { host.delegateOf(d)->undo(); }
    void redo() { host.delegateOf(d)->redo(); }
    // Used with YXDiagramGroup and YXDiagramLayer in the set-up steps, so that the members are
    // already nested when the C interface first looks at the diagram.
    template <class Container> Container* contain(const std::vector<YXDiagramObject*>& members)
    {
        return yxTestAddContainer<Container>(d, "container", RJRect(0, 0, 600, 400), members);
    }
};

// Objects the C interface must take as the diagram's (a rename through it lands), objects it must refuse
// that are still alive (their name stays), and addresses it must refuse without reading them (freed).
struct Expected
{
    // The three lists need not name the whole diagram, only the objects the row makes a statement
    // about. Null is not allowed in the first two.
    std::vector<YXDiagramObject*> accepted;
    // These have to be alive, for example in the garbage bin, because the test reads their names
    // before and after the refused call.
    std::vector<YXDiagramObject*> refused;
    // An object that has been freed belongs here and not in the refused list, since the test may
    // pass its address on but may not read its name.
    std::vector<YXDiagramObject*> unreadable;
};

// One way for objects to enter or leave the object list. The edit makes the change and answers
// what should hold afterwards; the test then probes that through the C interface.
struct JoinOrLeave
{
    const char* label;
    // Optional: {} in a row makes an empty function, which the test skips, as calling it would
    // throw.
    std::function<void(Listing&)> setUp; // before the C interface is asked about the diagram
    std::function<Expected(Listing&)> edit;
};

// The member-wise text of another diagram with three plain objects, the first two grouped when asked.
std::string textOfOtherObjects(YXTestHost& host, bool grouped)
{
    // A separate diagram of the same host serves as the source; just its text is handed on, so the
    // loaded objects are new ones with addresses of their own.
    YXDiagram* source = host.createDiagram();
    YXDiagramObject* first = yxTestAddObject(source, "first", RJRect(10, 100, 40, 30));
    YXDiagramObject* second = yxTestAddObject(source, "second", RJRect(100, 100, 40, 30));
    if (grouped)
        yxTestAddContainer<YXDiagramGroup>(source, "group", RJRect(0, 90, 200, 60), {first, second});
    yxTestAddObject(source, "third", RJRect(300, 100, 40, 30));
    return source->obtainJsonString();
}

// Loads that text in place of the diagram's objects: those it made are answered, the ones it dropped
// (freed) are not.
Expected loadOtherObjects(Listing& l, bool grouped)
{
    // Written once, the diagram's objects carry identifiers the text does not hold: none is reused.
    l.d->obtainJsonString();
    YXJsonObjectFactory factory;
    EXPECT_TRUE(l.d->loadJsonString(textOfOtherObjects(l.host, grouped), &factory));
    const std::vector<YXDiagramObject*> loaded = l.added();
    // Three plain objects, plus the group itself when asked for, which gives four. The two grouped
    // ones are still counted because the listing goes down into containers.
    EXPECT_EQ(loaded.size(), grouped ? 4u : 3u);
    return Expected{loaded, {}, {l.a, l.b, l.c}};
}

// To cover a new way of joining or leaving, add a row here. Objects that the edit creates can be
// found with added(), provided they are fetched at the right moment, as the rows with a paste
// show.
const std::vector<JoinOrLeave>& joinsAndLeaves()
{
    static const std::vector<JoinOrLeave> rows = {
        {"another diagram's object", {},
         [](Listing& l) { return Expected{{l.a, l.b}, {l.foreign}, {}}; }},
        {"removed into the garbage bin", {},
         [](Listing& l)
         {
             // Removal through the C function keeps the object alive, so it is listed as refused
             // and its name can be checked, in contrast to the "taken out and freed" row.
             l.select({l.a});
             l.removeSelected();
             return Expected{{l.b, l.c}, {l.a}, {}};
         }},
        {"removal undone", {},
         [](Listing& l)
         {
             // Undo brings back the very same object, so the old pointer must be accepted again. A
             // record that only ever dropped addresses would fail here.
             l.select({l.a});
             l.removeSelected();
             l.undo();
             return Expected{{l.a, l.b, l.c}, {}, {}};
         }},
        {"removal redone", {},
         [](Listing& l)
         {
             // Takes the same address out, in and out again, so the record has to follow each step
             // of the history and not just the first removal.
             l.select({l.a});
             l.removeSelected();
             l.undo();
             l.redo();
             return Expected{{l.b, l.c}, {l.a}, {}};
         }},
        {"taken out and freed", {},
         [](Listing& l)
         {
             // Bypasses the garbage bin and the C interface: the diagram gives the object up and
             // the row deletes it. The record must have dropped the address by then, as nothing
             // tells it about the delete.
             l.d->removeDiagramObject(l.c, true, false);
             delete l.c;
             return Expected{{l.a, l.b}, {}, {l.c}};
         }},
        {"grouped", {},
         [](Listing& l)
         {
             // Grouping adds one object, the group, and moves a and b one level down. Moving is
             // not leaving: both must still be accepted, next to the new group and the untouched
             // c.
             l.select({l.a, l.b});
             l.d->groupSelectedObjects();
             std::vector<YXDiagramObject*> accepted = l.added();
             EXPECT_EQ(accepted.size(), 1u);
             accepted.insert(accepted.end(), {l.a, l.b, l.c});
             return Expected{accepted, {}, {}};
         }},
        {"ungrouped", [](Listing& l) { l.contain<YXDiagramGroup>({l.a, l.b}); },
         [](Listing& l)
         {
             // The set-up made the group without keeping a pointer to it, so it is found through
             // its member. getParent() answers a more general type, hence the cast. Ungrouping
             // then takes the group off the list but leaves it alive, and its members move up and
             // stay accepted.
             YXDiagramObject* group = l.a->getParent() ? dynamic_cast<YXDiagramObject*>(l.a->getParent()) : nullptr;
             l.select({group});
             l.d->ungroupSelectedObjects();
             return Expected{{l.a, l.b, l.c}, {group}, {}};
         }},
        {"moved into a layer and grouped there", [](Listing& l) { l.contain<YXDiagramLayer>({l.a, l.b}); },
         [](Listing& l)
         {
             // The new group is created inside the layer and not at the top level, so a record
             // that watches just the diagram's own children would miss it. The layer itself dates
             // from the set-up and is not counted as added, which leaves one.
             l.select({l.a, l.b});
             l.d->groupSelectedObjects();
             std::vector<YXDiagramObject*> accepted = l.added();
             EXPECT_EQ(accepted.size(), 1u);
             accepted.insert(accepted.end(), {l.a, l.b, l.c});
             return Expected{accepted, {}, {}};
         }},
        {"a layer's member removed", [](Listing& l) { l.contain<YXDiagramLayer>({l.a, l.b}); },
         [](Listing& l)
         {
             // The member leaves the layer's children while the diagram's top-level list stays as
             // it is, so watching that list alone would not notice.
             l.select({l.a});
             l.removeSelected();
             return Expected{{l.b, l.c}, {l.a}, {}};
         }},
        {"a layer's member removal undone", [](Listing& l) { l.contain<YXDiagramLayer>({l.a, l.b}); },
         [](Listing& l)
         {
             // The way back for the case above: the object returns into its layer, below the top
             // level, and must be known again.
             l.select({l.a});
             l.removeSelected();
             l.undo();
             return Expected{{l.a, l.b, l.c}, {}, {}};
         }},
        {"a layer removed with its members", [](Listing& l) { l.contain<YXDiagramLayer>({l.a, l.b}); },
         [](Listing& l)
         {
             // Only the layer is selected, but its members leave the list together with it. All
             // three must be refused, and they are still alive to have their names checked.
             YXDiagramObject* layer = dynamic_cast<YXDiagramObject*>(l.a->getParent());
             l.select({layer});
             l.removeSelected();
             return Expected{{l.c}, {layer, l.a, l.b}, {}};
         }},
        {"pasted", {},
         [](Listing& l)
         {
             l.select({l.a, l.b});
             yx_diagramCopySelectedObjects(l.d, false);
             // The test delegate holds what a host would put on the system clipboard. The copy
             // keeps the bytes alive during the paste, and being non-const it yields the writable
             // pointer that the C function takes.
             std::string payload = l.host.delegateOf(l.d)->m_clipboardPayload;
             yx_diagramPasteDiagramObjectsToDiagram(l.d, payload.data(), static_cast<int>(payload.size()), false);
             std::vector<YXDiagramObject*> accepted = l.added();
             // Two objects were copied, so two new ones arrive. An original is probed as well,
             // because pasting must not push the existing objects out of the record.
             EXPECT_EQ(accepted.size(), 2u);
             accepted.push_back(l.a);
             return Expected{accepted, {}, {}};
         }},
        {"paste undone", {},
         [](Listing& l)
         {
             l.select({l.a, l.b});
             yx_diagramCopySelectedObjects(l.d, false);
             std::string payload = l.host.delegateOf(l.d)->m_clipboardPayload;
             yx_diagramPasteDiagramObjectsToDiagram(l.d, payload.data(), static_cast<int>(payload.size()), false);
             // Has to be fetched before the undo; afterwards the pasted objects are off the list
             // and added() would find none. Undoing a paste frees them, so they are passed on as
             // unreadable addresses.
             const std::vector<YXDiagramObject*> pasted = l.added();
             EXPECT_EQ(pasted.size(), 2u);
             l.undo();
             return Expected{{l.a, l.b}, {}, pasted};
         }},
        {"loaded in place of the diagram's objects", {}, [](Listing& l) { return loadOtherObjects(l, false); }},
        {"loaded with a group in place of the diagram's objects", {},
         [](Listing& l) { return loadOtherObjects(l, true); }},
    };
    return rows;
}
} // namespace

// The C interface knows a diagram's objects by their addresses, recorded as objects join and leave the
// object list: a join or a leave that the record missed lets a call act on a stale object or refuses a
// live one.
TEST(CInterfaceChecks, TheOwnershipCheckFollowsEveryWayObjectsJoinAndLeaveTheObjectList)
{
    // The order within a row is what the test is about: set up, let the C interface record the
    // objects, edit, then probe. Asking only after the edit would build the record from the final
    // state and pass without following anything.
    for (const JoinOrLeave& row : joinsAndLeaves())
    {
        SCOPED_TRACE(row.label);
        Listing l;
        if (row.setUp)
            row.setUp(l);
        l.askedAbout();
        const Expected expected = row.edit(l);
        int probe = 0;
        for (YXDiagramObject* object : expected.accepted)
        {
            ASSERT_NE(object, nullptr);
            // Numbered so that each object gets a name no other has had, "probe 1", "probe 2" and
            // so on; a name left over from an earlier step cannot pass for a successful rename.
            const std::string name = "probe " + std::to_string(++probe);
            yx_diagramObjectSetName(l.d, object, name.c_str());
            EXPECT_EQ(object->getName(), name) << "refused a listed object";
        }
        for (YXDiagramObject* object : expected.refused)
        {
            ASSERT_NE(object, nullptr);
            // A copy, since a reference would change together with the object and the comparison
            // would then hold even after a wrong rename.
            const std::string name = object->getName();
            yx_diagramObjectSetName(l.d, object, "probe");
            EXPECT_EQ(object->getName(), name) << "took an object that is not listed";
        }
        // Taken, these would be read after they were freed (the sanitizer stops the run).
        for (YXDiagramObject* object : expected.unreadable)
        {
            // Tried with a call that would write and one that would read. Zero is the refusal's
            // answer, so the memory behind the address is not needed to check it.
            yx_diagramObjectSetName(l.d, object, "probe");
            EXPECT_EQ(yx_diagramObtainObjectListCount(l.d, object), 0);
        }
        // Holds whatever the row did, as the object was never part of the other diagram. In the
        // rows that load a text it has been freed by now, so this too must be decided by address.
        EXPECT_EQ(yx_diagramObtainObjectListCount(l.other, l.a), 0);
    }
}

// The same header is compiled once as C and once as C++. The first half compares the constants as
// the two compilers see them, the second lets the C code drive real objects and checks the effects
// from C++.
TEST(CInterfaceFromC, ACHostSeesTheSameValuesAndDrivesTheLibrary)
{
    int32_t messages[7] = {};
    yxTestCHostMessageValues(messages);
    // Listed in the order in which the C host fills its array; the two lists have to be changed
    // together.
    const YXMessage expected[7] = {YXMessage::EnterDiagramMode,        YXMessage::ExitDiagramMode,
                                   YXMessage::ShowInplaceEdit,         YXMessage::HideInplaceEdit,
                                   YXMessage::RequestInsertImagePaths, YXMessage::RequestSaveImagePath,
                                   YXMessage::OpenURL};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(messages[i], static_cast<int32_t>(expected[i])) << i;
    int32_t values[4] = {};
    yxTestCHostPaperAndUseCaseValues(values);
    EXPECT_EQ(values[0], static_cast<int32_t>(YXDiagramPaperType::Letter_Landscape));
    EXPECT_EQ(values[1], static_cast<int32_t>(YXDiagramPaperType::Custom));
    EXPECT_EQ(values[2], YXUseCaseNavigator);
    EXPECT_EQ(values[3], YXUseCaseERView);

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    // Added in an order that differs from the alphabetical one, so the two objects can be told
    // apart by the sort order that the C host sets.
    YXDiagramObject* zed = yxTestAddObject(diagram, "zed", RJRect(10, 10, 40, 30));
    yxTestAddObject(diagram, "alpha", RJRect(100, 10, 40, 30));
    // The answer counts the top-level objects after all the calls, refused ones included: neither
    // a rename nor a selection changes the number, so it is still two.
    EXPECT_EQ(yxTestCHostDrive(host.m_workspace.get(), diagram), 2);
    // The C host sends the invalid theme 7 after the valid one, so Dark shows both that the first
    // call landed and that the second did not replace it. The sort order below is tested the same
    // way with 99.
    EXPECT_EQ(host.m_workspace->getTheme(), YXTheme::Dark);
    EXPECT_EQ(host.m_workspace->getDiagramObjectListSortBy(), YXDiagramObjectListSortBy::Name);
    // Row 0 sorted by name is "alpha"; the C host renamed and selected it.
    EXPECT_EQ(zed->getName(), "zed");
    // Stops the test when the selection is empty, because the next line dereferences its first
    // element.
    ASSERT_EQ(diagram->getSelectedObjects().size(), 1u);
    EXPECT_EQ((*diagram->getSelectedObjects().begin())->getName(), "from C");
}

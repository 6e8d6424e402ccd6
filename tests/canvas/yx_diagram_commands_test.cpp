/*
 * Runs a table of diagram commands and checks that each leaves one undo step under the expected
 * name, and that undo and redo bring the diagram's JSON back exactly. The helpers above the table
 * set up small scenes and find objects again by name, so that a row's preparation and its command
 * share nothing but the diagram and those names. A loop gives each row its own host, prepares the
 * scene, takes a snapshot, runs the command, and then compares further snapshots across undo, redo
 * and undo. Mouse rows send their drag through a temporary control, while the others call the
 * diagram or its objects directly.
 */
#include "yx_test_control.h"
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram_alignment.h>
#include <libyx/canvas/yx_diagram_auto_layout_info.h>
#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/foundation/yx_diagram_object_callbacks.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/yx_show_inplace_edit_info.h>

#include <rj/rj_timer.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Three selected boxes, unevenly spaced, well inside the content area.
void selectThreeBoxes(YXTestHost&, YXDiagram* diagram)
{
    // Only the tops are uneven. The lefts are 100, 145 and 190, which already leaves equal gaps of
    // 25 between boxes 20 wide, so the distribution row works on the vertical axis, where there is
    // something to change.
    const int ys[] = {100, 103, 140};
    std::vector<YXDiagramObject*> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.push_back(yxTestAddObject(diagram, "box" + std::to_string(i), RJRect(100 + 45 * i, ys[i], 20, 20)));
    // Selected in one call after all three exist. Rows that need a different selection call this
    // helper first and then select by name.
    diagram->selectDiagramObjects(boxes, true, true);
}

// The object of that name, at any depth.
YXDiagramObject* named(YXDiagramObject* parent, size_t count, const std::function<YXDiagramObject*(size_t)>& child,
                       const std::string& name)
{
    // Depth first in list order: a child is compared before its own descendants, and the first
    // match wins. If a scene used a name twice, the later object could not be reached this way.
    for (size_t i = 0; i < count; ++i)
    {
        YXDiagramObject* object = child(i);
        if (object->getName() == name)
            return object;
        // The same search one level down. The lambda takes over the role of the diagram's list, so
        // one function serves both the top level and nested containers such as a group.
        if (YXDiagramObject* inner = named(object, object->obtainObjectListChildrenCount(),
                                           [object](size_t j) { return object->obtainObjectListChild(j); }, name))
            return inner;
    }
    (void)parent;
    // Callers in the rows use the result without checking it, so a name in a row must match the
    // one its preparation gave.
    return nullptr;
}

// Starts the search at the diagram's own list, where a null parent stands for the top level.
YXDiagramObject* named(YXDiagram* diagram, const std::string& name)
{
    return named(nullptr, size_t(diagram->obtainObjectListCount(nullptr, false)),
                 [diagram](size_t i) { return diagram->obtainObjectListObject(nullptr, int(i), false); }, name);
}

void selectNamed(YXDiagram* diagram, const std::string& name)
{
    diagram->selectDiagramObjects({named(diagram, name)}, true, true);
}

// box0 was added first, so bringing it to the front has an order to change. With box2 the diagram
// would stay as it was and the check that the command changed something would fail.
void threeBoxesFirstSelected(YXTestHost& host, YXDiagram* diagram)
{
    selectThreeBoxes(host, diagram);
    selectNamed(diagram, "box0");
}

// The mirror case: box2 was added last, so sending it back, or moving it in the order, makes a
// difference.
void threeBoxesLastSelected(YXTestHost& host, YXDiagram* diagram)
{
    selectThreeBoxes(host, diagram);
    selectNamed(diagram, "box2");
}

// The group's rectangle spans 95 to 235 by 95 to 165 and so encloses the boxes, which span 100 to
// 210 by 100 to 160. The group is selected last because ungrouping works on the selection.
void selectedGroupOfThree(YXTestHost& host, YXDiagram* diagram)
{
    selectThreeBoxes(host, diagram);
    std::vector<YXDiagramObject*> boxes = {named(diagram, "box0"), named(diagram, "box1"), named(diagram, "box2")};
    auto* group = yxTestAddContainer<YXDiagramGroup>(diagram, "group", RJRect(95, 95, 140, 70), boxes);
    diagram->selectDiagramObjects({group}, true, true);
}

// Nothing is selected here, since the command is handed the box and the layer by name. The two lie
// apart, the box ending at 140 and the layer starting at 300.
void boxBesideALayer(YXTestHost&, YXDiagram* diagram)
{
    yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(300, 300, 200, 200), {});
    yxTestAddObject(diagram, "box", RJRect(100, 100, 40, 40));
}

// A line of three vertices attached to two boxes, selected.
void selectedConnectedLine(YXTestHost&, YXDiagram* diagram)
{
    YXDiagramObject* a = yxTestAddObject(diagram, "a", RJRect(100, 100, 40, 40));
    YXDiagramObject* b = yxTestAddObject(diagram, "b", RJRect(300, 100, 40, 40));
    auto* line = yxTestAdopt(diagram, new YXDiagramLine(), "line", RJRect(140, 100, 160, 40));
    // The ends sit at the middle of the facing sides: the right side of a at x 140 and the left
    // side of b at x 300, both at y 120. The middle vertex at y 140 keeps the line from being
    // straight, so removing it shows in the JSON.
    line->assignVertices({RJPoint(140, 120), RJPoint(220, 140), RJPoint(300, 120)}, false);
    diagram->connectConnectorToSourceAndTarget(line, a, b);
    // Laid out within the preparation, so that the snapshot taken before the command already shows
    // the attached line.
    line->layout();
    diagram->selectDiagramObjects({line}, true, true);
}

// Null when the scene has no line of that name, so it suits only rows prepared with the connected
// line.
YXDiagramLine* theLine(YXDiagram* diagram)
{
    return dynamic_cast<YXDiagramLine*>(named(diagram, "line"));
}

// A table box too short for its ten fields.
void shortTable(YXTestHost& host, YXDiagram* diagram)
{
    YXTestModelObject* model = host.m_dataProvider.addTable("s", "wide");
    for (int i = 0; i < 10; ++i)
        host.m_dataProvider.addField(model, "f" + std::to_string(i), "int");
    auto* table = yxTestAddModelBox<YXDiagramTable>(diagram, model, RJRect(40, 40, 200, 90));
    // The lookups go by the name of the box, which is set here to match the model's.
    table->setName("wide");
    // Standard display: a compact box shows no rows to expand.
    table->m_displayMode = YXModelObjectDisplayMode::Standard;
    // The display mode changed after the box was added, so the rows are laid out again before a
    // snapshot is taken.
    table->layout();
}

// A function box too short for its ten parameters.
void shortFunction(YXTestHost& host, YXDiagram* diagram)
{
    // Ten parameters in a box 140 high leave some hidden, which gives the command something to
    // show.
    YXTestModelObject* model = host.m_dataProvider.addFunction("s", "total", 1);
    for (int i = 0; i < 10; ++i)
        model->parameters.push_back({"IN", "p" + std::to_string(i), "int"});
    yxTestAddModelBox<YXDiagramFunction>(diagram, model, RJRect(40, 40, 200, 140))->setName("total");
}

// A shown table whose host relates a second table to it.
void tableWithARelatedOne(YXTestHost& host, YXDiagram* diagram)
{
    // The foreign key leads from the customer field of orders to the id of customers. Only orders
    // gets a box, so customers is left for the command to find through the relation and add.
    YXTestModelObject* orders = host.m_dataProvider.addTable("s", "orders");
    YXTestModelObject* customers = host.m_dataProvider.addTable("s", "customers");
    host.m_dataProvider.addField(orders, "customer", "int");
    host.m_dataProvider.addField(customers, "id", "int", true);
    host.m_dataProvider.addForeignKey("fk", orders, customers, {"customer"}, {"id"});
    yxTestAddModelBox<YXDiagramTable>(diagram, orders, RJRect(40, 40, 200, 120))->setName("orders");
}

void placingModeWithATablePending(YXTestHost& host, YXDiagram* diagram)
{
    // Queued before the switch, so the table is already waiting when the mode starts. A failed
    // assertion below leaves only this helper, and the row would still run its command.
    host.m_dataProvider.queueNewModelObject(host.m_dataProvider.addTable("s", "pending"));
    ASSERT_TRUE(diagram->switchMode(YXDiagramModePlaceModelObjects));
}

// The connected line after box b moved away without taking the line along.
void lineLeftBehind(YXTestHost& host, YXDiagram* diagram)
{
    selectedConnectedLine(host, diagram);
    // Sets the rectangle of b directly, from y 100 to y 400. The route of the line then no longer
    // fits its target, and that gives the reroute its work.
    named(diagram, "b")->setRect(RJRect(300, 400, 40, 40));
}

void noteBeingEdited(YXTestHost&, YXDiagram* diagram)
{
    auto* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", RJRect(100, 100, 150, 100));
    note->assignText("before");
    // The edit starts in the preparation, so the command is only the text update. The text has to
    // differ from the new one for the snapshots to differ.
    note->inplaceEditRename(nullptr);
}

// One box, selected, large enough for its handles to lie apart.
void selectedBox(YXTestHost&, YXDiagram* diagram)
{
    diagram->selectDiagramObjects({yxTestAddObject(diagram, "box0", RJRect(200, 200, 100, 80))}, true, true);
}

// The short table in the middle of an in-place edit of its name, the editor shown by nobody.
void shortTableBeingEdited(YXTestHost& host, YXDiagram* diagram)
{
    shortTable(host, diagram);
    YXDiagramObject* table = named(diagram, "wide");
    // Replaced before the edit starts, because starting it asks for an editor to be shown. The
    // empty callback lets the edit run without one.
    table->obtainOwnCallbacks().m_showInplaceEditCallback = [](YXDiagramObject*, YXShowInplaceEditInfo&, RJControl*,
                                                               const RJRect&) {};
    table->initEdit(nullptr);
}

// A press where `from` answers once a control shows the diagram, dragged by `offset` through that
// control, as the host's window sends it.
void dragThroughAControl(YXDiagram* diagram, const std::function<RJPoint()>& from, RJPoint offset)
{
    // The control must exist before the start point is asked for, which is why that point comes as
    // a function: a row may have to select again under the control and read handle positions then.
    YXTestControl control(diagram->getWorkspace(), diagram);
    const RJPoint start = from();
    // Two moves, halfway and full. From (110, 110) with an offset of (40, 60) the pointer goes to
    // (130, 140) and then to (150, 170).
    control.dragAlong(start, {RJPoint(start.x + offset.x / 2, start.y + offset.y / 2),
                              RJPoint(start.x + offset.x, start.y + offset.y)});
    // Lets pending timers run while the control still exists, as it is destroyed when this
    // function returns.
    rjAdvanceTime(1000);
}

RJPoint centreOf(YXDiagramObject* object)
{
    const RJRect rect = object->getGlobalRect(false);
    return RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The unselected object beside the table stays out of the removal, so the diagram is not left
// empty. Both the removal from the model and the adding of a new model object start from this
// scene.
void selectTableOfTheModel(YXTestHost& host, YXDiagram* diagram)
{
    YXTestModelObject* model = host.m_dataProvider.addTable("s", "orders");
    yxTestAddObject(diagram, "other", RJRect(300, 40, 20, 20));
    YXDiagramTable* table = yxTestAddTable(diagram, "orders", RJRect(40, 40, 80, 60), model);
    diagram->selectDiagramObjects({table}, true, true);
}
} // namespace

TEST(DiagramCommands, EachCommandIsOneNamedStepWhoseUndoAndRedoRestoreTheDiagramExactly)
{
    struct Row
    {
        // Serves as the expected step name and as the trace label. Some rows share a name, so a
        // failure's trace may fit more than one of them.
        const char* name;
        // Must record no step of its own: the list of steps is compared as a whole, and an extra
        // one would fail the row.
        std::function<void(YXTestHost&, YXDiagram*)> prepare;
        // Gets only the diagram, so a row that needs the host's provider or delegate reaches it
        // through the diagram and casts it to the test type.
        std::function<void(YXDiagram*)> command;
        // The object the step names as its subject; null for the diagram, "" for none (a lone table box
        // has no connections to name).
        const char* subject = nullptr;
    };
    const Row rows[] = {
        {"Remove Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram) { diagram->removeSelectedObjectsFromDiagramOnly(); }},
        {"Remove Selected Objects", selectThreeBoxes, [](YXDiagram* diagram) { diagram->cutSelectedObjects(); }},
        {"Remove selected objects from diagram and model", selectTableOfTheModel,
         [](YXDiagram* diagram) { diagram->removeSelectedObjectsFromDiagramAndModel(); }},
        {"Align Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram) { diagram->alignSelectedObjects(yxObtainAlignmentItems()[4].origin); }},
        {"Distribute Selected Objects", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             const YXDistributionItem& vertical = yxObtainDistributionItems()[1];
             diagram->distributeSelectedObjects(vertical.coordinate, vertical.extent, vertical.replace);
         }},
        {"Add Diagram Object", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             auto* object = new YXDiagramObject(YXDiagramObjectType::Ellipse);
             object->setRect(RJRect(400, 300, 30, 30));
             // Setup, adding and registering form one command here. The row accepts a single step
             // in all, so adding and registering may not each record one.
             diagram->setupDiagramObject(object, true);
             diagram->addDiagramObject(object, true, true);
             diagram->registerUndoForAddDiagramObject(object);
         }},
        {"Object Action", [](YXTestHost&, YXDiagram*) {},
         [](YXDiagram* diagram)
         { diagram->setPropertyValueInt(YXProperty::DiagramPaperType, int(YXDiagramPaperType::B4), true, false); }},
        {"Group Objects", selectThreeBoxes, [](YXDiagram* diagram) { diagram->groupSelectedObjects(); }},
        {"Ungroup Objects", selectedGroupOfThree, [](YXDiagram* diagram) { diagram->ungroupSelectedObjects(); }},
        {"Reorder Selected Objects", threeBoxesFirstSelected,
         [](YXDiagram* diagram) { diagram->bringSelectedObjectsToFront(); }},
        {"Reorder Selected Objects", threeBoxesLastSelected,
         [](YXDiagram* diagram) { diagram->sendSelectedObjectsToBack(); }},
        {"Reorder Diagram Objects", threeBoxesLastSelected,
         [](YXDiagram* diagram) { diagram->updateSelectedObjectsZOrder(nullptr, -1); }},
        {"Add Objects To Layer", boxBesideALayer,
         [](YXDiagram* diagram)
         { diagram->addObjectsToLayer({named(diagram, "box")}, named(diagram, "layer"), -1, RJSize(400, 400), {}, {}); }},
        {"Set As Connector", selectedConnectedLine,
         [](YXDiagram* diagram) { diagram->setSelectedObjectAsConnector(false); }, "line"},
        {"Show Database Name", [](YXTestHost&, YXDiagram*) {},
         [](YXDiagram* diagram) { diagram->setShowDatabaseName(true); }},
        {"Set Rect By Key Down", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             // The key move and its end belong together: both calls must add up to one step
             // covering all three boxes.
             diagram->keyDownObjectsSetRect(RJRect(0, 5, 0, 0), nullptr);
             diagram->stopKeyDownObjectsSetRect(false);
         }},
        {"Add Vertex", selectedConnectedLine,
         [](YXDiagram* diagram)
         {
             // The middle of the first segment, wherever the attachment put the ends.
             YXDiagramLine* line = theLine(diagram);
             const std::vector<RJPoint> vertices = line->obtainGlobalVertices(line->m_vertices);
             // With the ends still where the scene put them, (140, 120) and (220, 140) give (180,
             // 130). The point is computed in diagram coordinates and turned into the line's own
             // before it is passed on.
             const RJPoint middle((vertices[0].x + vertices[1].x) / 2, (vertices[0].y + vertices[1].y) / 2);
             line->addVertex(line->getObjectPointByGlobalPoint(middle, false));
         },
         "line"},
        {"Remove Vertex", selectedConnectedLine, [](YXDiagram* diagram) { theLine(diagram)->removeVertex(1); }, "line"},
        {"Remove All Vertices", selectedConnectedLine,
         [](YXDiagram* diagram) { theLine(diagram)->removeAllVertices(); }, "line"},
        {"Expand All Fields", shortTable,
         [](YXDiagram* diagram) { static_cast<YXDiagramTable*>(named(diagram, "wide"))->expandAllFields(); }},
        {"Show All Params", shortFunction,
         [](YXDiagram* diagram) { static_cast<YXDiagramFunction*>(named(diagram, "total"))->showAllParams(); }},
        {"Add related objects", tableWithARelatedOne,
         [](YXDiagram* diagram) { diagram->addRelatedModelObjects({named(diagram, "orders")}); }},
        {"Add model objects", placingModeWithATablePending,
         [](YXDiagram* diagram) { diagram->addNewModelObjectsWithOrigin(RJPoint(100, 100)); }},
        {"Add Diagram Model Object", selectTableOfTheModel,
         [](YXDiagram* diagram)
         {
             // The host made the model object as the creation mode's press began.
             void* handle = static_cast<YXTestDataProvider*>(diagram->getDataProvider())->addTable("s", "new");
             // The model object travels as an untyped pointer, so the compiler cannot check it. It
             // has to be one made by this diagram's own provider.
             diagram->addDiagramModelObject(new YXDiagramTable(), handle, RJPoint(200, 200), {}, {}, {});
         }},
        {"Reroute Connectors", lineLeftBehind,
         [](YXDiagram* diagram)
         { diagram->rerouteConnectors({named(diagram, "a"), named(diagram, "b"), named(diagram, "line")}); }},
        {"Edit Text", noteBeingEdited,
         [](YXDiagram* diagram)
         { named(diagram, "note")->inplaceEditUpdateText("after", YXInplaceEditUpdateTextActionType(0), true); },
         "note"},
        {"Move By Mouse", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             dragThroughAControl(diagram, [diagram]() { return centreOf(named(diagram, "box0")); }, RJPoint(40, 60));
         }},
        {"Resize By Mouse", selectedBox,
         [](YXDiagram* diagram)
         {
             // The bottom-right handle. The box is selected again once a control shows the diagram: the
             // handles of a selection made before take no press.
             dragThroughAControl(diagram,
                                 [diagram]()
                                 {
                                     YXDiagramObject* box = named(diagram, "box0");
                                     diagram->deselectAllObjects(false);
                                     diagram->selectDiagramObjects({box}, true, true);
                                     // Checked access: a box with fewer than eight handles throws
                                     // here instead of reading past the end.
                                     YXDiagramSelectionHandle* handle = box->getSelectionHandles().at(7);
                                     const RJRect rect = handle->getRect();
                                     // The handle's rectangle is relative to its parent, while the
                                     // drag needs a point on the diagram.
                                     return handle->getParent()->translatePointToDiagram(
                                         RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
                                 },
                                 RJPoint(30, 20));
         }},
        {"Add Diagram Object", [](YXTestHost&, YXDiagram*) {},
         [](YXDiagram* diagram)
         {
             // A file that cannot be read still makes an image, without picture.
             std::vector<const char*> paths = {"/nonexistent/yx-picture.png"};
             diagram->createDiagramImage(&paths, RJPoint(300, 200), nullptr, true);
         }},
        {"Add Diagram Object", [](YXTestHost&, YXDiagram*) {},
         [](YXDiagram* diagram) { diagram->pasteTextAsDiagramObject("pasted text", true); }},
        {"Expand To Edit Field", shortTableBeingEdited,
         [](YXDiagram* diagram)
         {
             // Tab through the shown rows until the first hidden one makes the box grow.
             auto* delegate = static_cast<YXTestDiagramDelegate*>(diagram->getDelegate());
             // Stops at the first recorded step, since a second growth of the box would add
             // another and fail the row. The limit of twelve exceeds the ten fields and ends the
             // loop even if the box never grows.
             for (int i = 0; i < 12 && delegate->m_steps.empty(); ++i)
                 named(diagram, "wide")->inplaceEditNavigateNext();
         },
         ""},
        {"Auto Layout", selectThreeBoxes,
         [](YXDiagram* diagram)
         {
             // These are handed over only because the call requires them. The row judges the step
             // that reached the delegate, not what comes back here.
             std::function<void()> undo;
             std::function<void()> redo;
             std::unordered_set<void*> subjects;
             diagram->autoLayoutObjects(YXDiagramAutoLayoutSetting(), true, true, undo, redo, subjects);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new host for each row, so the step list starts empty and no objects carry over from
        // the row before.
        YXTestHost host;
        YXDiagram* diagram = host.createDiagram();
        YXTestDiagramDelegate* delegate = host.delegateOf(diagram);
        row.prepare(host, diagram);
        // Taken after the preparation, so undo is held to the prepared scene and not to an empty
        // diagram.
        const std::string before = diagram->obtainJsonString();
        row.command(diagram);
        EXPECT_EQ(delegate->stepNames(), std::vector<std::string>{row.name});
        // What follows assumes exactly one step: the last one is read, and a single undo must lead
        // back to the first snapshot. With another count the row ends here and the next one still
        // runs.
        if (delegate->m_steps.size() != 1)
            continue;
        // Three cases: null means the diagram, a name means that object, and an empty string skips
        // the check below, so whatever the lookup returns for it is not used. The lookup comes
        // after the command, so it finds the object as the command left it.
        void* subject = row.subject ? static_cast<void*>(named(diagram, row.subject)) : diagram;
        if (!row.subject || *row.subject)
        {
            EXPECT_TRUE(delegate->m_steps.back().subjects.count(subject) != 0);
        }
        const std::string after = diagram->obtainJsonString();
        // Without this, a command that did nothing would pass, because all the later comparisons
        // would hold by themselves.
        EXPECT_NE(after, before);
        // A refused undo ends the whole test, not just this row, so the rows after it do not run.
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), before);
        ASSERT_TRUE(delegate->redo());
        EXPECT_EQ(diagram->obtainJsonString(), after);
        // The second undo checks the state that redo built, not the one the command left: a redo
        // that looks right but cannot be taken back would be caught here.
        ASSERT_TRUE(delegate->undo());
        EXPECT_EQ(diagram->obtainJsonString(), before);
    }
}

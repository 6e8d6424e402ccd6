// The lines an edit of objects carries along: a connector follows the objects it is attached to by routing
// again, so undo and redo of the edit must give it back its own state rather than route it once more.
#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <rj/rj_timer.h>

#include <bh/bh_json.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The box the connector is attached to: each kind hides rows that an edit of its own shows.
enum class BoxKind
{
    Function, // six parameters
    Table,    // twelve fields
    View,     // twelve columns
};

// A box 200 by 90 hiding some of its rows, and an elbow connector drawn from just inside its right edge to
// a point beyond it, on two pages shown in a control as a host shows them.
struct ConnectedBox
{
    explicit ConnectedBox(BoxKind kind = BoxKind::Function)
    {
        host.m_workspace->setIsSnapToGrid(false);
        diagram->setPagesSize(RJSize(2, 2));
        diagram->setRectByPaperAndPages();
        const RJRect rect(700, 300, 200, 90);
        YXTestDataProvider& provider = host.m_dataProvider;
        if (kind == BoxKind::Function)
        {
            YXTestModelObject* model = provider.addFunction("s", "total", 1);
            for (int i = 0; i < 6; ++i)
                model->parameters.push_back({"IN", "p" + std::to_string(i), "int"});
            function = yxTestAddModelBox<YXDiagramFunction>(diagram, model, rect);
            box = function;
        }
        else if (kind == BoxKind::Table)
        {
            YXTestModelObject* model = provider.addTable("s", "orders");
            for (int i = 0; i < 12; ++i)
                provider.addField(model, "f" + std::to_string(i), "int");
            box = table = yxTestAddModelBox<YXDiagramTable>(diagram, model, rect);
            // Sized by hand, so that the box keeps hiding rows.
            table->m_displayMode = YXModelObjectDisplayMode::Standard;
        }
        else
        {
            YXTestModelObject* model = provider.addView("s", "summary");
            for (int i = 0; i < 12; ++i)
                model->columns.push_back({"c" + std::to_string(i), "int"});
            box = view = yxTestAddModelBox<YXDiagramView>(diagram, model, rect);
        }
        box->setName("total");
        yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(600, 500, 300, 250),
                                           {yxTestAddObject(diagram, "inner", RJRect(640, 560, 50, 40))});
        for (YXDiagramObject* object : diagram->getRawChildren())
            object->setRequireToVerifyLayout(true);
        diagram->verifyLayout();
        EXPECT_TRUE(diagram->switchMode(YXNewObjectTypeElbowConnector));
        control.dragAlong(RJPoint(899, 354), {RJPoint(1019, 382)});
        rjAdvanceTime(1000);
        connector = dynamic_cast<YXDiagramConnector*>(diagram->getRawChildren().back());
    }
    // The diagram as a host shows it: laid out first.
    std::string json()
    {
        diagram->verifyLayout();
        return diagram->obtainJsonString();
    }
    YXTestDiagramDelegate* delegate() { return host.delegateOf(diagram); }

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl control{host.m_workspace.get(), diagram, RJSize(1400, 1000)};
    YXDiagramObject* box = nullptr;
    YXDiagramFunction* function = nullptr;
    YXDiagramTable* table = nullptr;
    YXDiagramView* view = nullptr;
    YXDiagramConnector* connector = nullptr;
};

RJPoint offsetBy(RJPoint point, int dx, int dy)
{
    return RJPoint(point.x + dx, point.y + dy);
}

RJPoint centreOf(YXDiagramObject* object)
{
    const RJRect rect = object->getGlobalRect(false);
    return RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

RJPoint handleCentre(YXDiagramObject* object, int index)
{
    YXDiagramSelectionHandle* handle = object->getSelectionHandles().at(static_cast<size_t>(index));
    const RJRect rect = handle->getRect();
    return handle->getParent()->translatePointToDiagram(
        RJPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

// A box with an elbow connector clicked on it, so both ends are on the box, on two pages shown in a
// control.
struct LoopedBox
{
    explicit LoopedBox(RJRect rect)
    {
        host.m_workspace->setIsSnapToGrid(false);
        diagram->setPagesSize(RJSize(2, 2));
        diagram->setRectByPaperAndPages();
        box = yxTestAddObject(diagram, "box", rect);
        EXPECT_TRUE(diagram->switchMode(YXNewObjectTypeElbowConnector));
        control.dragAlong(centreOf(box), {centreOf(box)});
        rjAdvanceTime(1000);
        loop = dynamic_cast<YXDiagramConnector*>(diagram->getRawChildren().back());
    }
    YXTestDiagramDelegate* delegate() { return host.delegateOf(diagram); }

    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    YXTestControl control{host.m_workspace.get(), diagram, RJSize(1400, 1000)};
    YXDiagramObject* box = nullptr;
    YXDiagramConnector* loop = nullptr;
};

struct CarryingEdit
{
    const char* label;
    const char* stepName;
    std::function<void(ConnectedBox&)> run;
    BoxKind kind = BoxKind::Function;
};
} // namespace

// The connector has lost its vertices ("Remove All Vertices"): a straight line the router would not make.
// Each edit of the box (by mouse, by keys, by the property panel, showing its hidden rows) makes it follow;
// undo and redo of the edit, alone and together with the removal, give back exactly the states the edits
// left.
TEST(DiagramCarriedLines, AConnectorFollowingAnEditedBoxTakesBackItsOwnStateOnUndoAndRedo)
{
    const CarryingEdit edits[] = {
        {"the box moved", "Move By Mouse",
         [](ConnectedBox& scene)
         {
             scene.diagram->selectDiagramObjects({scene.box}, true, true);
             const RJPoint from = centreOf(scene.box);
             scene.control.dragAlong(from, {offsetBy(from, -50, -75), offsetBy(from, -100, -150)});
         }},
        {"the box resized", "Resize By Mouse",
         [](ConnectedBox& scene)
         {
             scene.diagram->selectDiagramObjects({scene.box}, true, true);
             const RJPoint grip = handleCentre(scene.box, 7);
             scene.control.dragAlong(grip, {offsetBy(grip, 20, 60), offsetBy(grip, 40, 120)});
         }},
        {"the box moved by keys", "Set Rect By Key Down",
         [](ConnectedBox& scene)
         {
             scene.diagram->selectDiagramObjects({scene.box}, true, true);
             for (int i = 0; i < 3; ++i)
             {
                 scene.control.keyDown(RJKeyCodeUp);
                 scene.control.keyUp(RJKeyCodeUp);
             }
         }},
        {"the box's position written three times in a row as a property panel merges it", "Object Action",
         [](ConnectedBox& scene)
         {
             scene.diagram->selectDiagramObjects({scene.box}, true, true);
             for (int x : {680, 650, 610})
             {
                 scene.diagram->setPropertyValueInt(YXProperty::ObjectPositionX, x, true, true);
                 rjAdvanceTime(50);
             }
         }},
        {"the box's height written once", "Object Action",
         [](ConnectedBox& scene)
         {
             scene.diagram->selectDiagramObjects({scene.box}, true, true);
             scene.diagram->setPropertyValueInt(YXProperty::ObjectSizeHeight, 160, true, false);
         }},
        {"all parameters of the function box shown", "Show All Params",
         [](ConnectedBox& scene) { scene.function->showAllParams(); }},
        {"all fields of the table shown", "Expand All Fields",
         [](ConnectedBox& scene) { scene.table->expandAllFields(); }, BoxKind::Table},
        {"all columns of the view shown", "Expand All Fields",
         [](ConnectedBox& scene) { scene.view->expandAllFields(); }, BoxKind::View},
    };
    for (const CarryingEdit& edit : edits)
    {
        SCOPED_TRACE(edit.label);
        ConnectedBox scene(edit.kind);
        ASSERT_TRUE(scene.connector);
        ASSERT_EQ(scene.connector->obtainConnectedObject(0), scene.box);
        scene.connector->removeAllVertices();
        const std::string start = scene.json();

        edit.run(scene);
        rjAdvanceTime(1000);
        const std::string after = scene.json();
        ASSERT_NE(after, start);
        const std::vector<std::string> steps = scene.delegate()->stepNames();
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(steps[steps.size() - 2], "Remove All Vertices");
        EXPECT_EQ(steps.back(), edit.stepName);

        ASSERT_TRUE(scene.delegate()->undo());
        EXPECT_EQ(scene.json(), start);
        ASSERT_TRUE(scene.delegate()->redo());
        EXPECT_EQ(scene.json(), after);
        // Back over the removal of the vertices too, and forward again.
        ASSERT_TRUE(scene.delegate()->undo());
        ASSERT_TRUE(scene.delegate()->undo());
        ASSERT_TRUE(scene.delegate()->redo());
        EXPECT_EQ(scene.json(), start);
        ASSERT_TRUE(scene.delegate()->redo());
        EXPECT_EQ(scene.json(), after);
    }
}

// A box holding both ends of a connector pulls after an end that does not follow it. A group's width
// written smaller as a property panel merges it scales the box down; the undo puts the box back while the
// connector still has the route the writes left, and the box must not chase that route.
TEST(DiagramCarriedLines, AGroupWidthWrittenMergedPutsBackAMemberHoldingBothEndsOfAConnector)
{
    ConnectedBox scene;
    YXDiagramObject* holder = yxTestAddObject(scene.diagram, "holder", RJRect(100, 100, 200, 90));
    YXDiagramObject* other = yxTestAddObject(scene.diagram, "other", RJRect(400, 60, 150, 100));
    // Clicked on the box: the connector takes its default shape with both ends on it.
    ASSERT_TRUE(scene.diagram->switchMode(YXNewObjectTypeElbowConnector));
    scene.control.dragAlong(centreOf(holder), {centreOf(holder)});
    rjAdvanceTime(1000);
    auto* loop = dynamic_cast<YXDiagramConnector*>(scene.diagram->getRawChildren().back());
    ASSERT_TRUE(loop);
    ASSERT_EQ(loop->obtainConnectedObject(0), holder);
    ASSERT_EQ(loop->obtainConnectedObject(loop->obtainConnectorLastIndex()), holder);
    scene.diagram->selectDiagramObjects({holder, other}, true, true);
    scene.diagram->groupSelectedObjects();
    const std::string start = scene.json();

    for (int width : {300, 250})
    {
        scene.diagram->setPropertyValueInt(YXProperty::ObjectSizeWidth, width, true, true);
        rjAdvanceTime(50);
    }
    rjAdvanceTime(1000);
    const std::string after = scene.json();
    ASSERT_NE(after, start);
    EXPECT_EQ(scene.delegate()->stepNames().back(), "Object Action");

    ASSERT_TRUE(scene.delegate()->undo());
    EXPECT_EQ(holder->getGlobalRect(false), RJRect(100, 100, 200, 90));
    EXPECT_EQ(scene.json(), start);
    ASSERT_TRUE(scene.delegate()->redo());
    EXPECT_EQ(scene.json(), after);
}

// A connector on the diagram keeps both ends on a box inside a layer that a cut takes to the garbage bin.
// The box waits there at the place it comes back to: a drag of the connector's end handle must neither
// pull it by the layer's corner nor shift it, and undoing the drag and the cut puts the box back exactly.
TEST(DiagramCarriedLines, ABoxInACutLayerKeepsItsPlaceWhenItsConnectorIsDragged)
{
    const RJRect boxRect(613, 520, 200, 90);
    LoopedBox scene(boxRect);
    YXDiagram* diagram = scene.diagram;
    YXDiagramObject* box = scene.box;
    YXDiagramConnector* loop = scene.loop;
    ASSERT_TRUE(loop);
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(600, 500, 300, 250), {box});
    ASSERT_EQ(box->getParent(), layer);
    ASSERT_EQ(loop->getParent(), diagram);
    ASSERT_EQ(loop->obtainConnectedObject(loop->obtainConnectorLastIndex()), box);
    const std::string start = diagram->obtainJsonString();

    diagram->selectDiagramObjects({layer}, true, true);
    diagram->cutSelectedObjects();
    ASSERT_FALSE(diagram->isObjectOnDiagram(box));
    // Off the diagram, the box still reads the place it comes back to.
    EXPECT_EQ(box->getGlobalRect(false), boxRect);
    const std::string cut = diagram->obtainJsonString();

    diagram->selectDiagramObjects({loop}, true, true);
    const RJPoint from = handleCentre(loop, 0);
    scene.control.dragAlong(from, {offsetBy(from, 30, 40), offsetBy(from, 60, 80)});
    rjAdvanceTime(1000);
    ASSERT_EQ(scene.delegate()->stepNames().back(), "Resize By Mouse");
    EXPECT_EQ(box->getGlobalRect(false), boxRect);
    EXPECT_EQ(box->getRect(), RJRect(13, 20, 200, 90));
    const std::string dragged = diagram->obtainJsonString();

    ASSERT_TRUE(scene.delegate()->undo());
    EXPECT_EQ(diagram->obtainJsonString(), cut);
    ASSERT_TRUE(scene.delegate()->undo());
    EXPECT_EQ(box->getGlobalRect(false), boxRect);
    EXPECT_EQ(diagram->obtainJsonString(), start);
    ASSERT_TRUE(scene.delegate()->redo());
    EXPECT_EQ(diagram->obtainJsonString(), cut);
    ASSERT_TRUE(scene.delegate()->redo());
    EXPECT_EQ(diagram->obtainJsonString(), dragged);
}

// A connector whose vertices were removed holds a box by both ends: its two vertices. When the box moves,
// the first end routes the connector again (four vertices) and so renumbers the second end; the box must
// place that end under its new number, not pull itself after the vertex that took the old one. The move's
// redo puts the box back where the mouse left it.
TEST(DiagramCarriedLines, ABoxHoldingBothEndsOfAStraightConnectorRedoesItsMoveWhereTheMouseLeftIt)
{
    LoopedBox scene(RJRect(300, 300, 200, 90));
    YXDiagram* diagram = scene.diagram;
    YXDiagramObject* box = scene.box;
    YXDiagramConnector* loop = scene.loop;
    ASSERT_TRUE(loop);
    diagram->selectDiagramObjects({loop}, true, true);
    loop->removeAllVertices();
    rjAdvanceTime(1000);
    ASSERT_EQ(loop->m_vertices.size(), 2u);
    ASSERT_EQ(loop->obtainConnectedObject(0), box);
    ASSERT_EQ(loop->obtainConnectedObject(1), box);
    const std::string before = diagram->obtainJsonString();

    // Pressed inside the box, away from the connector.
    const RJPoint from = offsetBy(centreOf(box), -60, 30);
    scene.control.dragAlong(from, {offsetBy(from, 17, 23), offsetBy(from, 34, 46)});
    rjAdvanceTime(1000);
    ASSERT_EQ(scene.delegate()->stepNames().back(), "Move By Mouse");
    EXPECT_EQ(box->getGlobalRect(false), RJRect(334, 346, 200, 90));
    EXPECT_EQ(loop->obtainConnectedObject(0), box);
    EXPECT_EQ(loop->obtainConnectedObject(loop->obtainConnectorLastIndex()), box);
    const std::string after = diagram->obtainJsonString();

    ASSERT_TRUE(scene.delegate()->undo());
    EXPECT_EQ(box->getGlobalRect(false), RJRect(300, 300, 200, 90));
    EXPECT_EQ(diagram->obtainJsonString(), before);
    ASSERT_TRUE(scene.delegate()->redo());
    EXPECT_EQ(box->getGlobalRect(false), RJRect(334, 346, 200, 90));
    EXPECT_EQ(diagram->obtainJsonString(), after);
}

namespace
{
// Takes the last element out of an array, handing back a copy of it.
std::unique_ptr<BLJson> takeLast(IBLJsonValue* array)
{
    std::vector<std::string> kept;
    for (size_t i = 0; i + 1 < array->getSize(); ++i)
        kept.push_back(array->getElement(i)->toString());
    auto last = std::make_unique<BLJson>(array->getElement(array->getSize() - 1)->toString());
    array->setArray();
    for (const std::string& element : kept)
        array->appendElement()->copyFrom(BLJson(element));
    return last;
}

// A document holding a line inside a layer whose ends are attached to that layer and to another one: the
// add-to-layer commands refuse that shape, but a saved document can hold it. Written as a sound document
// with the line beside the layers, then its entries moved into the layer's.
std::string lineInsideTheLayerItJoins(YXTestHost& host)
{
    host.m_workspace->setObjectUUID("workspace");
    YXDiagram* source = host.createDiagram();
    source->setObjectUUID("diagram");
    source->setPagesSize(RJSize(2, 2));
    source->setRectByPaperAndPages();
    auto* from = yxTestAddContainer<YXDiagramLayer>(source, "from", RJRect(100, 100, 300, 250),
                                                    {yxTestAddObject(source, "a", RJRect(150, 150, 50, 40))});
    const RJRect carrierRect(700, 100, 300, 250);
    auto* carrier = yxTestAddContainer<YXDiagramLayer>(source, "carrier", carrierRect,
                                                       {yxTestAddObject(source, "b", RJRect(750, 150, 50, 40))});
    yxTestAddLine(source, "line", from, carrier);
    std::string saved;
    EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {source}, saved));
    host.freeDiagram(source);

    // The diagram lists the line last, as its object, its entry and its child UUID; the layer takes them,
    // its entry placed in the layer's own coordinates.
    BLJson json(saved);
    IBLJsonValue* diagram = json.findMember("Roots")->getElement(1);
    const std::string version = "17.0.0000";
    const auto object = takeLast(diagram->findMember("Children"));
    const auto entry = takeLast(diagram->findMember(version)->findMember("DiagramObjects"));
    const auto uuid = takeLast(diagram->findMember("Meta")->findMember("ChildObjectUUIDs"));
    IBLJsonValue* layer = diagram->findMember("Children")->getElement(1);
    layer->findMember("Children")->appendElement()->copyFrom(*object);
    IBLJsonValue* rect = entry->findMember("Rect");
    rect->setInt("X", rect->findMember("X")->asInt() - carrierRect.x);
    rect->setInt("Y", rect->findMember("Y")->asInt() - carrierRect.y);
    layer->findMember(version)->findMember("DiagramObjects")->appendElement()->copyFrom(*entry);
    layer->findMember("Meta")->findMember("ChildObjectUUIDs")->appendElement()->copyFrom(*uuid);
    return json.toString();
}

// The connection references a document holds for the line inside the carrying layer.
std::string savedConnectInfos(const std::string& document)
{
    BLJson json(document);
    IBLJsonValue* layer = json.findMember("Roots")->getElement(1)->findMember("Children")->getElement(1);
    IBLJsonValue* line = layer->findMember("Children")->getElement(1);
    return line->findMember("17.0.0000")->findMember("LineCommon")->findMember("ConnectInfos")->toString();
}

YXDiagramObject* childNamed(RJObject* parent, const std::string& name)
{
    for (RJObject* child : parent->getChildren())
    {
        auto* object = dynamic_cast<YXDiagramObject*>(child);
        if (object && object->getName() == name)
            return object;
    }
    return nullptr;
}
} // namespace

// A line loaded inside the layer it joins pulled, as it followed, the layer carrying it and through it the
// other layer: a key press on either layer dragged or threw the other one across the diagram and a mouse
// move could not be undone exactly. The end on the carrying layer is kept as it came, unresolved, so the
// line is held as any line with a reference the load cannot honour, and its references save as they came.
TEST(DiagramCarriedLines, ALineLoadedInsideTheLayerItJoinsPullsNoLayerAlong)
{
    struct Row
    {
        const char* label;
        const char* moved; // the object selected and moved
        bool byMouse;
    };
    const Row rows[] = {
        {"the layer carrying it by key", "carrier", false},
        {"the other layer by key", "from", false},
        {"the line by key", "line", false},
        {"the layer carrying it by mouse", "carrier", true},
        {"the other layer by mouse", "from", true},
        {"the line by mouse", "line", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        YXTestHost host;
        host.m_workspace->setIsSnapToGrid(false);
        const std::string document = lineInsideTheLayerItJoins(host);
        std::vector<YXDiagram*> loaded;
        ASSERT_TRUE(yxLoadWorkspaceDocument(host.m_workspace.get(), document, loaded));
        ASSERT_EQ(loaded.size(), 1u);
        YXDiagram* diagram = loaded.front();
        host.adoptDiagram(diagram);
        YXTestControl control{host.m_workspace.get(), diagram, RJSize(1400, 1000)};
        YXDiagramObject* from = childNamed(diagram, "from");
        YXDiagramObject* carrier = childNamed(diagram, "carrier");
        ASSERT_TRUE(from && carrier);
        auto* line = dynamic_cast<YXDiagramLine*>(childNamed(carrier, "line"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->obtainConnectedObject(0), from);
        EXPECT_EQ(line->obtainConnectedObject(line->obtainConnectorLastIndex()), nullptr);
        // Both references are written back as they came.
        std::string saved;
        EXPECT_TRUE(yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, saved));
        EXPECT_EQ(savedConnectInfos(saved), savedConnectInfos(document));
        EXPECT_NE(savedConnectInfos(document).find(carrier->getObjectUUID()), std::string::npos);

        YXDiagramObject* moved = line;
        if (std::string(row.moved) == "carrier")
            moved = carrier;
        if (std::string(row.moved) == "from")
            moved = from;
        const RJRect fromRect = from->getGlobalRect(false);
        const RJRect carrierRect = carrier->getGlobalRect(false);
        const RJRect lineRect = line->getGlobalRect(false);
        diagram->selectDiagramObjects({moved}, true, true);
        const std::string before = diagram->obtainJsonString();
        if (row.byMouse)
        {
            RJPoint grip = RJPoint(moved->getGlobalRect(false).x + 20, moved->getGlobalRect(false).y + 5);
            if (moved == line)
                grip = line->translatePointToParent(RJPoint(150, 0), diagram);
            control.dragAlong(grip, {offsetBy(grip, 15, 10), offsetBy(grip, 30, 20)});
        }
        else
        {
            control.keyDown(RJKeyCodeLeft);
            control.keyUp(RJKeyCodeLeft);
        }
        rjAdvanceTime(1000);
        if (moved != from)
        {
            EXPECT_EQ(from->getGlobalRect(false), fromRect);
        }
        if (moved != carrier)
        {
            EXPECT_EQ(carrier->getGlobalRect(false), carrierRect);
        }
        EXPECT_EQ(line->getGlobalRect(false).getSize(), lineRect.getSize());
        const std::string after = diagram->obtainJsonString();
        if (host.delegateOf(diagram)->undo())
        {
            EXPECT_EQ(diagram->obtainJsonString(), before);
            ASSERT_TRUE(host.delegateOf(diagram)->redo());
            EXPECT_EQ(diagram->obtainJsonString(), after);
        }
    }
}

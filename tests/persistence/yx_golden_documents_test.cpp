// Golden documents: files under tests/fixtures/documents made by the library itself, one per object kind
// and one with everything, and their "newer" copies carrying what a later program would add. The committed
// files are the reference: a load followed by a save gives them back byte for byte.
//
// To make the files again after an intended format change, run
//     YX_WRITE_GOLDEN_DOCUMENTS=1 persistence_tests --gtest_filter='YXGoldenDocuments.*'
// and review the difference before committing it.

#include "yx_persistence_test_support.h"
#include "yx_test_diagram_objects.h"

#include <bh/bh_json.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/foundation/yx_diagram_unknown_object.h>
#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/persistence/yx_json_forward_compatible_handler_type.h>
#include <libyx/persistence/yx_json_forward_compatible_values.h>
#include <libyx/model/yx_diagram_function.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_image.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_cloud.h>
#include <libyx/shapes/yx_diagram_shape_database.h>
#include <libyx/shapes/yx_diagram_shape_desktop.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_laptop.h>
#include <libyx/shapes/yx_diagram_shape_mobile.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <libyx/shapes/yx_diagram_shape_server.h>
#include <libyx/shapes/yx_diagram_shape_trigger.h>
#include <libyx/shapes/yx_diagram_shape_user.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace
{
const std::filesystem::path kFixtureDir = YX_DOCUMENT_FIXTURE_DIR;

bool writingFixtures()
{
    const char* value = std::getenv("YX_WRITE_GOLDEN_DOCUMENTS");
    return value && *value && std::string(value) != "0";
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The model every golden document's boxes are bound to. Hosts that load the documents make the same
// model, as a host loading its own file would have it.
struct GoldenModel
{
    // The fourth table is shown inside a group (a diagram shows each model object once).
    YXTestModelObject* tables[4] = {};
    YXTestModelObject* view = nullptr;
    YXTestModelObject* functions[2] = {};
    std::vector<YXTestForeignKey*> keys;

    explicit GoldenModel(YXTestDataProvider& provider)
    {
        const char* names[] = {"customers", "orders", "items", "archive"};
        for (int i = 0; i < 4; ++i)
        {
            tables[i] = provider.addTable("public", names[i]);
            tables[i]->uuid = std::string("table-") + names[i];
            provider.addField(tables[i], "id", "integer", true);
            provider.addField(tables[i], "name", "text");
        }
        view = provider.addView("public", "report", {tables[0], tables[1]});
        view->uuid = "view-report";
        functions[0] = provider.addFunction("public", "total", 1);
        functions[0]->uuid = "function-total";
        functions[1] = provider.addFunction("public", "refresh", 0);
        functions[1]->uuid = "procedure-refresh";
        // One foreign key per cardinality, each end taking every value once.
        for (int c = 0; c < 6; ++c)
        {
            YXTestForeignKey* key = provider.addForeignKey("fk_" + std::to_string(c), tables[c % 3],
                                                           tables[(c + 1) % 3], {"id"}, {"id"});
            key->referencingCardinality = c;
            key->referencedCardinality = (c + 1) % 6;
            keys.push_back(key);
        }
    }
};

// A document's host: the persistence host with the library's own handlers and the golden model.
struct GoldenHost
{
    YXPersistenceHost host{false};
    GoldenModel model{host.m_dataProvider};
};

YXDiagramLine* addLine(YXDiagram* diagram, YXDiagramLine* line, const std::string& name, std::vector<RJPoint> vertices)
{
    yxTestAdopt(diagram, line, name, RJRect(0, 0, 10, 10));
    line->assignVertices(vertices, false);
    return line;
}

template <class Box> Box* addBox(YXDiagram* diagram, YXTestModelObject* model, RJRect rect,
                                 YXModelObjectDisplayMode mode = YXModelObjectDisplayMode::Auto)
{
    auto* box = yxTestAddModelBox<Box>(diagram, model, rect);
    box->m_displayMode = mode;
    return box;
}

YXDiagramRelation* addRelation(GoldenHost& golden, YXDiagram* diagram, const std::string& name,
                               YXDiagramTable* referencing, YXDiagramTable* referenced, int key)
{
    YXDiagramRelation* relation = yxTestAddRelation(diagram, name, referencing, referenced, golden.model.keys[key]);
    relation->modelObjectInit(&golden.host.m_dataProvider);
    const RJRect from = referencing->getRect();
    const RJRect to = referenced->getRect();
    relation->assignVertices({RJPoint(from.x + from.width, from.y + 20 + key * 10),
                              RJPoint(to.x, to.y + 20 + key * 10)},
                             false);
    return relation;
}

// The figures, in the order of their kinds' identifiers.
std::vector<std::pair<std::string, std::function<YXDiagramObject*()>>> figureKinds()
{
    return {{"rectangle", [] { return new YXDiagramShapeRectangle(); }},
            {"ellipse", [] { return new YXDiagramShapeEllipse(); }},
            {"database", [] { return new YXDiagramShapeDatabase(); }},
            {"cloud", [] { return new YXDiagramShapeCloud(); }},
            {"user", [] { return new YXDiagramShapeUser(YXDiagramShapeUser::kUserCode); }},
            {"trigger", [] { return new YXDiagramShapeTrigger(); }},
            {"server", [] { return new YXDiagramShapeServer(); }},
            {"desktop", [] { return new YXDiagramShapeDesktop(); }},
            {"laptop", [] { return new YXDiagramShapeLaptop(); }},
            {"mobile", [] { return new YXDiagramShapeMobile(); }}};
}

YXDiagramObject* addFigure(YXDiagram* diagram, YXDiagramObject* figure, const std::string& name, RJRect rect)
{
    return yxTestAdopt(diagram, figure, name, rect);
}

YXDiagramLabel* addLabel(YXDiagram* diagram, RJRect rect)
{
    auto* label = yxTestAdopt(diagram, new YXDiagramLabel(), "label", rect);
    label->assignText("Orders by region");
    label->assignURL("https://example.com/orders");
    return label;
}

YXDiagramNote* addNote(YXDiagram* diagram, RJRect rect)
{
    auto* note = yxTestAdopt(diagram, new YXDiagramNote(), "note", rect);
    note->assignText("check\nthis \"twice\"");
    note->setColor(RJColor(255, 200, 100));
    return note;
}

YXDiagramImage* addImage(YXDiagram* diagram, RJRect rect)
{
    auto* image = yxTestAdopt(diagram, new YXDiagramImage(), "image", rect);
    image->m_hashImageName = "picture.png";
    image->m_opacity = 0.5;
    image->m_url = "https://example.com/picture";
    return image;
}

// Every kind of line: plain, arrow, curve, elbow and curved connectors, each with inner vertices; with
// `only`, just the line of that index.
void addLines(YXDiagram* diagram, int y, YXDiagramObject* from, YXDiagramObject* to, int only = -1)
{
    if (only < 0 || only == 0)
    {
        auto* line = addLine(diagram, new YXDiagramLine(), "line", {RJPoint(0, y), RJPoint(50, y + 20), RJPoint(100, y)});
        line->m_dashStyle = YXLineDashStyle::Dash;
        line->m_showName = true;
        if (from && to)
        {
            line->addConnectedObjectToMap(from, 0);
            line->addConnectedObjectToMap(to, 2);
        }
    }
    if (only < 0 || only == 1)
    {
        auto* arrow = static_cast<YXDiagramArrow*>(addLine(
            diagram, new YXDiagramArrow(), "arrow", {RJPoint(0, y + 100), RJPoint(40, y + 140), RJPoint(100, y + 100)}));
        arrow->m_beginStyle = static_cast<int>(YXArrowStyle::Diamond);
    }
    if (only < 0 || only == 2)
        addLine(diagram, new YXDiagramCurve(), "curve",
                {RJPoint(0, y + 200), RJPoint(30, y + 260), RJPoint(70, y + 180), RJPoint(100, y + 250)});
    if (only < 0 || only == 3)
    {
        auto* elbow = static_cast<YXDiagramConnector*>(
            addLine(diagram, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode),
                    "elbow", {RJPoint(0, y + 300), RJPoint(50, y + 300), RJPoint(50, y + 350), RJPoint(100, y + 350)}));
        elbow->m_startAxis = YXAxis::Horizontal;
        elbow->m_vertexMode = YXConnectorVertexMode::FixControl;
    }
    if (only < 0 || only == 4)
        addLine(diagram, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode),
                "curved", {RJPoint(0, y + 400), RJPoint(50, y + 430), RJPoint(100, y + 450)});
}

// A diagram holding every kind, several pages, groups in layers.
void buildEverything(GoldenHost& golden, YXDiagram* diagram, bool second)
{
    diagram->setPaperType(YXDiagramPaperType::A3);
    diagram->setPaperSize(RJSize(1191, 842));
    diagram->setPagesSize(second ? RJSize(2, 1) : RJSize(3, 2));
    GoldenModel& m = golden.model;
    auto* customers = addBox<YXDiagramTable>(diagram, m.tables[0], RJRect(0, 0, 200, 200));
    auto* orders = addBox<YXDiagramTable>(diagram, m.tables[1], RJRect(400, 0, 200, 200), YXModelObjectDisplayMode::Standard);
    auto* items = addBox<YXDiagramTable>(diagram, m.tables[2], RJRect(800, 0, 200, 200), YXModelObjectDisplayMode::Compact);
    orders->setBoldFlag(true);
    orders->setColor(RJColor(10, 20, 30, 0.5));
    orders->markUsingThemeColor(YXProperty::ObjectColor, false);
    auto* view = addBox<YXDiagramView>(diagram, m.view, RJRect(1200, 0, 200, 200), YXModelObjectDisplayMode::Compact);
    addBox<YXDiagramFunction>(diagram, m.functions[0], RJRect(1600, 0, 200, 200));
    // A routine's kind is the host's, not the file's: until a loaded box is bound to its model object a
    // procedure in theme colours shows the function's, so this one keeps a colour of its own.
    auto* procedure = addBox<YXDiagramFunction>(diagram, m.functions[1], RJRect(2000, 0, 200, 200),
                                                YXModelObjectDisplayMode::Standard);
    procedure->setColor(RJColor(200, 230, 190));
    procedure->markUsingThemeColor(YXProperty::ObjectColor, false);
    YXDiagramTable* boxes[] = {customers, orders, items};
    for (int c = 0; c < 6; ++c)
        addRelation(golden, diagram, "fk_" + std::to_string(c), boxes[c % 3], boxes[(c + 1) % 3], c);
    auto* uses = addLine(diagram, new YXDiagramViewRelation(view, customers), "uses",
                         {RJPoint(1200, 100), RJPoint(700, 300), RJPoint(200, 100)});
    uses->addConnectedObjectToMap(view, 0);
    uses->addConnectedObjectToMap(customers, 2);
    // The second diagram of the document only shows that each diagram keeps its own pages and objects.
    if (second)
    {
        auto* note = addNote(diagram, RJRect(100, 400, 150, 150));
        yxTestAddContainer<YXDiagramLayer>(diagram, "notes", RJRect(50, 350, 300, 250), {note});
        return;
    }

    std::vector<YXDiagramObject*> figures;
    int x = 0;
    for (auto& [name, make] : figureKinds())
    {
        figures.push_back(addFigure(diagram, make(), name, RJRect(x, 600, 100, 100)));
        x += 120;
    }
    auto* rectangle = static_cast<YXDiagramShapeFigure*>(figures[0]);
    rectangle->setNamePosition(RJPosition::Top);
    rectangle->setShowBorder(false);
    rectangle->setBorderWidthValue(4);
    static_cast<YXDiagramShapeFigure*>(figures[4])->m_shapeStyle = YXDiagramShapeStyle::Version2;
    addLines(diagram, 800, figures[0], figures[1]);

    // A layer holding a label and a group of a note, an image and a group of two figures.
    auto* label = addLabel(diagram, RJRect(100, 1400, 200, 25));
    auto* note = addNote(diagram, RJRect(100, 1450, 150, 150));
    auto* image = addImage(diagram, RJRect(300, 1450, 100, 100));
    auto* cloud = addFigure(diagram, new YXDiagramShapeCloud(), "inner cloud", RJRect(450, 1450, 80, 80));
    auto* server = addFigure(diagram, new YXDiagramShapeServer(), "inner server", RJRect(550, 1450, 80, 80));
    auto* inner = yxTestAddContainer<YXDiagramGroup>(diagram, "inner group", RJRect(440, 1440, 200, 100), {cloud, server});
    auto* outer = yxTestAddContainer<YXDiagramGroup>(diagram, "outer group", RJRect(90, 1440, 560, 170),
                                                     {note, image, inner});
    auto* layer = yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(50, 1350, 700, 300), {label, outer});
    layer->setTitlePosition(YXPosition::BottomCenter);
    layer->setColor(RJColor(10, 200, 30));
    // A second layer with a group of a table box and a line.
    auto* lone = addBox<YXDiagramTable>(diagram, m.tables[3], RJRect(1000, 1400, 200, 200));
    auto* arrow = addLine(diagram, new YXDiagramArrow(), "grouped arrow",
                          {RJPoint(1250, 1400), RJPoint(1300, 1500), RJPoint(1250, 1600)});
    auto* grouped = yxTestAddContainer<YXDiagramGroup>(diagram, "group with box", RJRect(990, 1390, 320, 220),
                                                       {lone, arrow});
    yxTestAddContainer<YXDiagramLayer>(diagram, "second layer", RJRect(950, 1350, 400, 300), {grouped});
}

struct GoldenDocument
{
    std::string name;
    // Fills the diagram (the first of the document); a second diagram is made when `diagrams` is two.
    std::function<void(GoldenHost&, YXDiagram*, bool second)> build;
    int diagrams = 1;
};

std::vector<GoldenDocument> goldenDocuments()
{
    std::vector<GoldenDocument> documents;
    auto one = [&documents](std::string name, std::function<void(GoldenHost&, YXDiagram*)> build)
    { documents.push_back({std::move(name), [build](GoldenHost& g, YXDiagram* d, bool) { build(g, d); }}); };
    one("table", [](GoldenHost& g, YXDiagram* d) {
        addBox<YXDiagramTable>(d, g.model.tables[0], RJRect(10, 20, 200, 150), YXModelObjectDisplayMode::Standard);
    });
    one("view", [](GoldenHost& g, YXDiagram* d) { addBox<YXDiagramView>(d, g.model.view, RJRect(10, 20, 200, 150)); });
    one("function", [](GoldenHost& g, YXDiagram* d) {
        addBox<YXDiagramFunction>(d, g.model.functions[0], RJRect(10, 20, 200, 150));
    });
    for (auto& [kind, make] : figureKinds())
        one(kind, [make](GoldenHost&, YXDiagram* d) { addFigure(d, make(), "figure", RJRect(10, 20, 100, 80)); });
    one("label", [](GoldenHost&, YXDiagram* d) { addLabel(d, RJRect(10, 20, 200, 25)); });
    one("note", [](GoldenHost&, YXDiagram* d) { addNote(d, RJRect(10, 20, 150, 150)); });
    one("image", [](GoldenHost&, YXDiagram* d) { addImage(d, RJRect(10, 20, 100, 100)); });
    const char* lineKinds[] = {"line", "arrow", "curve", "elbow_connector", "curved_connector"};
    for (size_t i = 0; i < std::size(lineKinds); ++i)
        one(lineKinds[i], [i](GoldenHost&, YXDiagram* d) { addLines(d, 0, nullptr, nullptr, int(i)); });
    one("relation", [](GoldenHost& g, YXDiagram* d) {
        auto* a = addBox<YXDiagramTable>(d, g.model.tables[0], RJRect(0, 0, 200, 200));
        auto* b = addBox<YXDiagramTable>(d, g.model.tables[1], RJRect(400, 0, 200, 200));
        addRelation(g, d, "fk_0", a, b, 0);
    });
    one("view_relation", [](GoldenHost& g, YXDiagram* d) {
        auto* view = addBox<YXDiagramView>(d, g.model.view, RJRect(400, 0, 200, 200));
        auto* table = addBox<YXDiagramTable>(d, g.model.tables[0], RJRect(0, 0, 200, 200));
        auto* uses = addLine(d, new YXDiagramViewRelation(view, table), "uses", {RJPoint(400, 100), RJPoint(200, 100)});
        uses->addConnectedObjectToMap(view, 0);
        uses->addConnectedObjectToMap(table, 1);
    });
    one("group", [](GoldenHost&, YXDiagram* d) {
        auto* a = addFigure(d, new YXDiagramShapeRectangle(), "a", RJRect(10, 10, 50, 50));
        auto* b = addNote(d, RJRect(100, 10, 50, 50));
        yxTestAddContainer<YXDiagramGroup>(d, "group", RJRect(0, 0, 160, 70), {a, b});
    });
    one("layer", [](GoldenHost&, YXDiagram* d) {
        auto* a = addLabel(d, RJRect(10, 10, 100, 25));
        auto* layer = yxTestAddContainer<YXDiagramLayer>(d, "layer", RJRect(0, 0, 300, 200), {a});
        layer->setColor(RJColor(200, 100, 50, 0.5));
    });
    documents.push_back({"everything", buildEverything, 2});
    return documents;
}

std::filesystem::path goldenPath(const std::string& name)
{
    return kFixtureDir / (name + ".json");
}

std::filesystem::path newerPath(const std::string& name)
{
    return kFixtureDir / "newer" / (name + ".json");
}

std::string makeGolden(const GoldenDocument& document)
{
    GoldenHost golden;
    std::vector<YXDiagram*> diagrams;
    for (int i = 0; i < document.diagrams; ++i)
    {
        YXDiagram* diagram = golden.host.createDiagram("diagram-" + std::to_string(i + 1));
        document.build(golden, diagram, i > 0);
        diagrams.push_back(diagram);
    }
    return golden.host.save(diagrams);
}

// Moves the record's "Children" behind the members added after it, where a writer puts it.
void childrenLast(IBLJsonValue* record)
{
    BLJson children("[]");
    children.copyFrom(*record->findMember("Children"));
    record->removeMember("Children");
    record->obtainMember("Children")->copyFrom(children);
}

// What a later program may add: keys this one does not know at every level, a block of a newer version
// next to the known ones, a record of a kind this program lacks and a record of a known kind saved by a
// newer version of it, each with its entry in the object list.
std::string makeNewer(const std::string& golden)
{
    BLJson document(golden);
    IBLJsonValue* roots = document.findMember("Roots");
    roots->getElement(0)->findMember("17.0.0000")->setInt("FutureWorkspaceKey", 7);
    for (size_t r = 1; r < roots->getSize(); ++r)
    {
        IBLJsonValue* diagram = roots->getElement(r);
        IBLJsonValue* meta = diagram->findMember("Meta");
        meta->setString("FutureMetaKey", "meta");
        diagram->findMember("17.0.0000")->setBool("FutureDiagramKey", true);
        IBLJsonValue* newerBlock = diagram->setObject("18.0.0000");
        newerBlock->setString("Theme", "night");
        newerBlock->setArray("Guides")->appendElement()->setInt(120);
        diagram->setString("FutureRecordKey", "diagram");
        childrenLast(diagram);

        IBLJsonValue* children = diagram->findMember("Children");
        IBLJsonValue* list = diagram->findMember("17.0.0000")->findMember("DiagramObjects");
        IBLJsonValue* first = children->getElement(0);

        // The newer record copies the first record without members (a container's member, when the
        // diagram holds only containers), placed at the top under another UUID.
        const IBLJsonValue* model = first;
        while (model->findMember("Children")->getSize() > 0)
            model = model->findMember("Children")->getElement(0);
        const std::string suffix = "-" + std::to_string(r);
        auto addEntry = [list](const std::string& name, const std::string& uuid)
        {
            IBLJsonValue* entry = list->appendElement();
            entry->setString("Name", name);
            addRJRectToJson_17_0_0000(entry->setObject("Rect"), RJRect(5, 6, 70, 80));
            entry->setBool("InProportions", false);
            entry->setBool("IsLocked", true);
            entry->setString("RefUUID", uuid);
        };

        addEntry("hexagon", "future-hexagon" + suffix);
        IBLJsonValue* hexagon = children->appendElement();
        hexagon->setString("TypeID", "YXDiagramShape_Hexagon");
        hexagon->setString("UUID", "future-hexagon" + suffix);
        IBLJsonValue* hexagonMeta = hexagon->setObject("Meta");
        hexagonMeta->setBool("_META_", true);
        hexagonMeta->setString("_VERSION_", "19.0.0000");
        hexagonMeta->setString("ObjectVersion", "19.0.0000");
        hexagonMeta->setString("ObjectName", "hexagon");
        hexagon->setObject("19.0.0000")->setInt("Sides", 6);
        hexagon->setArray("Children");

        addEntry(model->findMember("Meta")->getString("ObjectName", ""), "future-record" + suffix);
        IBLJsonValue* newer = children->appendElement();
        newer->copyFrom(*model);
        newer->setString("UUID", "future-record" + suffix);
        newer->findMember("Meta")->setString("_VERSION_", "18.0.0000");
        newer->findMember("Meta")->setString("ObjectVersion", "18.0.0000");
        newer->setObject("18.0.0000")->setString("Outline", "double");
        childrenLast(newer);
        first->findMember("17.0.0000")->setObject("FutureObjectKey")->setDouble("Ratio", 0.25);
        first->setObject("18.0.0000")->setString("Shadow", "soft");
        childrenLast(first);

        IBLJsonValue* childUUIDs = meta->findMember("ChildObjectUUIDs");
        childUUIDs->appendElement()->setString("future-hexagon" + suffix);
        childUUIDs->appendElement()->setString("future-record" + suffix);
    }
    return document.toString();
}

std::vector<std::string> fixtureNames()
{
    std::vector<std::string> names;
    for (const GoldenDocument& document : goldenDocuments())
        names.push_back(document.name);
    return names;
}

// Loads the text into a new golden host, registers and completes the diagrams as the host does after a
// load (yx_workspace_document.h) and saves them again.
struct Reloaded
{
    GoldenHost golden;
    std::vector<YXDiagram*> diagrams;
    std::string text;
};

std::unique_ptr<Reloaded> reload(const std::string& text)
{
    auto reloaded = std::make_unique<Reloaded>();
    std::string error;
    EXPECT_TRUE(reloaded->golden.host.load(text, reloaded->diagrams, &error)) << error;
    for (YXDiagram* diagram : reloaded->diagrams)
    {
        reloaded->golden.host.registerLoadedDiagram(diagram);
        diagram->onLoadCompleted(false);
    }
    reloaded->text = reloaded->golden.host.save(reloaded->diagrams);
    return reloaded;
}

// Member-wise JSON with the run's object identifiers replaced by their order of first appearance, so two
// loads of the same objects compare equal.
std::string normalisedJson(YXDiagramObject* object)
{
    const std::string json = object->obtainJsonString();
    static const std::regex id("\"rj[0-9]+\"");
    std::map<std::string, int> numbers;
    std::string out;
    auto begin = std::sregex_iterator(json.begin(), json.end(), id);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it)
    {
        out.append(json, last, size_t(it->position()) - last);
        auto [entry, added] = numbers.emplace(it->str(), int(numbers.size()));
        out += "\"#" + std::to_string(entry->second) + "\"";
        last = size_t(it->position() + it->length());
    }
    out.append(json, last, std::string::npos);
    return out;
}

std::map<std::string, std::string> objectsByUUID(YXDiagram* diagram)
{
    std::map<std::string, std::string> objects;
    for (YXDiagramObject* object : yxTestObjectsBottomUp(diagram))
        objects[object->getObjectUUID()] = normalisedJson(object);
    return objects;
}
} // namespace

// The generator: the committed files are what the library makes of the documents above. Writes them when
// asked to (see the top of the file), else checks that the library still makes exactly them.
TEST(YXGoldenDocuments, TheLibraryMakesTheCommittedFiles)
{
    for (const GoldenDocument& document : goldenDocuments())
    {
        SCOPED_TRACE(document.name);
        const std::string golden = makeGolden(document);
        const std::string newer = makeNewer(golden);
        if (writingFixtures())
        {
            writeFile(goldenPath(document.name), golden);
            writeFile(newerPath(document.name), newer);
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(goldenPath(document.name)));
        EXPECT_EQ(readFile(goldenPath(document.name)), golden);
        EXPECT_EQ(readFile(newerPath(document.name)), newer);
    }
}

TEST(YXGoldenDocuments, EveryFixtureSavesBackToItselfAndASecondRoundIsTheSame)
{
    for (const std::string& name : fixtureNames())
        for (const std::filesystem::path& path : {goldenPath(name), newerPath(name)})
        {
            SCOPED_TRACE(path.string());
            const std::string text = readFile(path);
            ASSERT_FALSE(text.empty());
            std::unique_ptr<Reloaded> first = reload(text);
            EXPECT_EQ(first->text, text);
            std::unique_ptr<Reloaded> second = reload(first->text);
            EXPECT_EQ(second->text, first->text);
        }
}

TEST(YXGoldenDocuments, TheEverythingDocumentHoldsEveryKind)
{
    BLJson document(readFile(goldenPath("everything")));
    ASSERT_FALSE(document.hasParseError());
    std::map<std::string, int> kinds;
    std::function<void(const IBLJsonValue*)> count = [&](const IBLJsonValue* children)
    {
        for (size_t i = 0; i < children->getSize(); ++i)
        {
            ++kinds[children->getElement(i)->getString("TypeID", "")];
            count(children->getElement(i)->findMember("Children"));
        }
    };
    count(yxTestRoot(document, 1)->findMember("Children"));
    for (int type = 3; type <= 26; ++type)
    {
        const std::string typeID = yxObtainJsonForwardCompatibleTypeID(static_cast<YXJsonForwardCompatibleHandlerType>(type));
        EXPECT_GT(kinds[typeID], 0) << typeID;
    }
    EXPECT_EQ(kinds["YXDiagramShape_Relation"], 6);
    EXPECT_EQ(kinds["YXDiagramLayer"], 2);
    EXPECT_EQ(yxTestRoot(document, 0)->findMember("17.0.0000")->findMember("ImageFileNames")->toString(),
              R"(["picture.png"])");
}

// What a newer program added changes nothing in what this one reads: every known object loads from the
// newer copy exactly as from the golden file, the unknown and newer records come back as placeholders.
TEST(YXGoldenDocuments, KnownPartsOfANewerDocumentLoadAsWithoutTheAdditions)
{
    for (const std::string& name : fixtureNames())
    {
        SCOPED_TRACE(name);
        std::unique_ptr<Reloaded> golden = reload(readFile(goldenPath(name)));
        std::unique_ptr<Reloaded> newer = reload(readFile(newerPath(name)));
        ASSERT_EQ(newer->diagrams.size(), golden->diagrams.size());
        for (size_t d = 0; d < golden->diagrams.size(); ++d)
        {
            YXDiagram* expected = golden->diagrams[d];
            YXDiagram* actual = newer->diagrams[d];
            EXPECT_EQ(actual->getPaperType(), expected->getPaperType());
            EXPECT_EQ(actual->getPaperSize(), expected->getPaperSize());
            EXPECT_EQ(actual->getPagesSize(), expected->getPagesSize());
            EXPECT_EQ(actual->getRect(), expected->getRect());
            std::map<std::string, std::string> known = objectsByUUID(expected);
            std::map<std::string, std::string> loaded = objectsByUUID(actual);
            for (std::string foreign : {"future-hexagon", "future-record"})
            {
                foreign += "-" + std::to_string(d + 1);
                auto placeholder = loaded.find(foreign);
                ASSERT_NE(placeholder, loaded.end()) << foreign;
                auto* object = dynamic_cast<YXDiagramUnknownObject*>(actual->findObjectByUUID(foreign));
                ASSERT_NE(object, nullptr) << foreign;
                // The newer record's object is kept whole, named by its entry, to be written back as it came.
                if (YXDiagramObject* original = object->getOriginalObject())
                {
                    EXPECT_EQ(original->getName(), object->getName());
                    EXPECT_EQ(original->getRect(), RJRect(5, 6, 70, 80));
                    EXPECT_TRUE(original->isLocked());
                }
                else
                    EXPECT_EQ(foreign.rfind("future-hexagon", 0), 0u);
                loaded.erase(placeholder);
            }
            EXPECT_EQ(loaded, known);
        }
    }
}

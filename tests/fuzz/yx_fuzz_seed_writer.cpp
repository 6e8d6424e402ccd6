// Writes the seed corpus of every fuzz target from objects and pictures the library itself saves and
// encodes: one document per object kind and one with all of them, their member-wise JSON, older model
// files naming every kind they know, and small PNG and JPEG pictures.
//   fuzz_seed_writer CORPUS_DIR
#include "yx_fuzz_host_action.h"
#include "yx_fuzz_support.h"
#include "yx_test_diagram_objects.h"

#include "rj_image_codec.h"

#include <libyx/lines/yx_diagram_arrow.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_curve.h>
#include <libyx/lines/yx_diagram_view_relation.h>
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
#include <libyx/yx_c_interface.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>

// This program's own version of the failure hook that the shared support code calls. It has to end
// the process, because the declaration is noreturn; exit code 1 tells a failed write or encode
// from the 2 that main returns for wrong usage.
void yxFuzzFail(const std::string& what)
{
    std::cerr << "fuzz_seed_writer: " << what << "\n";
    std::exit(1);
}

namespace
{
namespace fs = std::filesystem;

// Puts the bytes into CORPUS_DIR/target/seed-name, so ("bl_json", "scalars") becomes
// bl_json/seed-scalars. The target must be spelled as in YX_FUZZ_TARGET, since the replay test
// looks for its inputs in a directory of that name. An existing seed of the same name is
// overwritten.
void writeSeed(const fs::path& corpus, const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(corpus / target);
    // Binary mode matters for the pictures and sessions, whose bytes must not go through newline
    // translation.
    std::ofstream out(corpus / target / ("seed-" + name), std::ios::binary);
    out << bytes;
    if (!out)
        yxFuzzFail("cannot write " + (corpus / target / name).string());
}

// Gives the line three points in a shallow V: y = 700 makes (0, 700), (50, 720) and (100, 700).
// The line is adopted by the diagram before its points are assigned. Callers pass different y
// values to keep most lines apart in the diagram that holds all kinds.
YXDiagramLine* addLine(YXDiagram* diagram, YXDiagramLine* line, const std::string& name, int y)
{
    yxTestAdopt(diagram, line, name, RJRect(0, y, 100, 50));
    line->assignVertices({RJPoint(0, y), RJPoint(50, y + 20), RJPoint(100, y)}, false);
    return line;
}

// Every kind by name; each adds its object (and what it needs) to the diagram of the host.
using Maker = std::function<void(YXFuzzHost&, YXDiagram*)>;

// The model object comes first, because the box is made for it. Its UUID is derived from the name
// ("customers" gives "customers-uuid"), so two tables of one host need different names; the makers
// below use customers, orders, items and regions, which all meet in the "everything" diagram.
YXDiagramTable* addTable(YXFuzzHost& host, YXDiagram* diagram, const std::string& name, int x)
{
    YXTestModelObject* model = host.m_dataProvider.addTable("public", name);
    model->uuid = name + "-uuid";
    return yxTestAddModelBox<YXDiagramTable>(diagram, model, RJRect(x, 400, 200, 200));
}

// Builds a maker for a shape that can be constructed without arguments. The shape is created
// inside the lambda, so a maker that runs twice, once for its own seed and once for "everything",
// adds a new object each time.
template <class Shape> Maker figure()
{
    return [](YXFuzzHost&, YXDiagram* d) { yxTestAdopt(d, new Shape(), "figure", RJRect(0, 0, 100, 80)); };
}

// The list is a function-local static and is never changed, so the addresses of its makers stay
// valid until the program ends; main collects such pointers. The string of a pair becomes the
// seed's file name and must be unique, or a later kind overwrites the files of an earlier one.
const std::vector<std::pair<std::string, Maker>>& kinds()
{
    static const std::vector<std::pair<std::string, Maker>> all = {
        {"rectangle", figure<YXDiagramShapeRectangle>()},
        {"ellipse", figure<YXDiagramShapeEllipse>()},
        {"database", figure<YXDiagramShapeDatabase>()},
        {"cloud", figure<YXDiagramShapeCloud>()},
        {"trigger", figure<YXDiagramShapeTrigger>()},
        {"server", figure<YXDiagramShapeServer>()},
        {"desktop", figure<YXDiagramShapeDesktop>()},
        {"laptop", figure<YXDiagramShapeLaptop>()},
        {"mobile", figure<YXDiagramShapeMobile>()},
        {"user", [](YXFuzzHost&, YXDiagram* d) {
             // Written out instead of using figure() because this constructor is given a code.
             yxTestAdopt(d, new YXDiagramShapeUser(YXDiagramShapeUser::kUserCode), "user", RJRect(0, 0, 70, 120));
         }},
        {"label", [](YXFuzzHost&, YXDiagram* d) {
             yxTestAdopt(d, new YXDiagramLabel(), "label", RJRect(0, 200, 200, 25))->assignText("Orders by region");
         }},
        {"note", [](YXFuzzHost&, YXDiagram* d) {
             yxTestAdopt(d, new YXDiagramNote(), "note", RJRect(300, 200, 150, 150))->assignText("check\nthis");
         }},
        {"image", [](YXFuzzHost&, YXDiagram* d) {
             // Only the picture's name is set here; no picture bytes are handed over with it.
             yxTestAdopt(d, new YXDiagramImage(), "image", RJRect(500, 200, 100, 100))->m_hashImageName = "p.png";
         }},
        {"line", [](YXFuzzHost&, YXDiagram* d) { addLine(d, new YXDiagramLine(), "line", 700); }},
        {"arrow", [](YXFuzzHost&, YXDiagram* d) { addLine(d, new YXDiagramArrow(), "arrow", 800); }},
        {"curve", [](YXFuzzHost&, YXDiagram* d) { addLine(d, new YXDiagramCurve(), "curve", 900); }},
        {"elbow", [](YXFuzzHost&, YXDiagram* d) {
             // The elbow and the curved connector share one object type and differ in the code, so
             // each gets a seed of its own.
             addLine(d, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode),
                     "elbow", 1000);
         }},
        {"curved", [](YXFuzzHost&, YXDiagram* d) {
             addLine(d, new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kCurvedCode),
                     "curved", 1100);
         }},
        {"table", [](YXFuzzHost& h, YXDiagram* d) { addTable(h, d, "customers", 0); }},
        {"view", [](YXFuzzHost& h, YXDiagram* d) {
             YXTestModelObject* model = h.m_dataProvider.addView("public", "report", {});
             model->uuid = "view-uuid";
             yxTestAddModelBox<YXDiagramView>(d, model, RJRect(800, 400, 200, 200));
         }},
        {"function", [](YXFuzzHost& h, YXDiagram* d) {
             YXTestModelObject* model = h.m_dataProvider.addFunction("public", "total", 1);
             model->uuid = "function-uuid";
             yxTestAddModelBox<YXDiagramFunction>(d, model, RJRect(1200, 400, 200, 200));
         }},
        {"relation", [](YXFuzzHost& h, YXDiagram* d) {
             // Both tables are made as arguments of the call, so they exist before the relation
             // that joins them.
             yxTestAddRelation(d, "fk", addTable(h, d, "orders", 0), addTable(h, d, "items", 400), nullptr);
         }},
        {"view-relation", [](YXFuzzHost& h, YXDiagram* d) {
             YXTestModelObject* model = h.m_dataProvider.addView("public", "sums", {});
             model->uuid = "sums-uuid";
             auto* view = yxTestAddModelBox<YXDiagramView>(d, model, RJRect(800, 700, 200, 200));
             YXDiagramTable* table = addTable(h, d, "regions", 0);
             // The view and the table have to exist first, since the line is constructed from
             // them. The numbers 0 and 2 used below are the indices of the first and last of the
             // three points addLine assigns.
             auto* line = addLine(d, new YXDiagramViewRelation(view, table), "uses", 800);
             line->addConnectedObjectToMap(view, 0);
             line->addConnectedObjectToMap(table, 2);
         }},
        {"group", [](YXFuzzHost&, YXDiagram* d) {
             // The members are made before the group that takes them. Its rectangle is exactly
             // their union: a covers x 0 to 50 and b covers 100 to 150, which gives x 0, width
             // 150.
             YXDiagramObject* a = yxTestAddObject(d, "a", RJRect(0, 1300, 50, 50));
             YXDiagramObject* b = yxTestAddObject(d, "b", RJRect(100, 1300, 50, 50), YXDiagramObjectType::Ellipse);
             yxTestAddContainer<YXDiagramGroup>(d, "group", RJRect(0, 1300, 150, 50), {a, b});
         }},
        {"layer", [](YXFuzzHost&, YXDiagram* d) {
             // The child lies wholly inside the layer: x 20 to 70 within 0 to 300, y 1520 to 1570
             // within 1500 to 1800.
             YXDiagramObject* a = yxTestAddObject(d, "in layer", RJRect(20, 1520, 50, 50));
             yxTestAddContainer<YXDiagramLayer>(d, "layer", RJRect(0, 1500, 300, 300), {a});
         }},
    };
    return all;
}

// The document and the member-wise JSON of a diagram holding what the makers add, and the clipboard
// payload of a copy of all its objects.
void writeDiagramSeeds(const fs::path& corpus, const std::string& name, const std::vector<const Maker*>& makers)
{
    // A new host for each call, so neither model objects nor diagram contents of one seed leak
    // into the next.
    YXFuzzHost host;
    host.m_dataProvider.m_clipboardWorkspace = host.m_workspace.get();
    YXDiagram* diagram = host.createDiagram();
    diagram->setObjectUUID("seed-diagram");
    diagram->setName(name);
    // Makers run in the order given and may rely only on what they add themselves, since each of
    // them also runs alone.
    for (const Maker* make : makers)
        (*make)(host, diagram);
    // Both texts are taken before the objects are selected and copied below, so those steps cannot
    // influence them.
    const std::string document = host.save({diagram});
    const std::string json = diagram->obtainJsonString();
    writeSeed(corpus, "workspace_document", name, document);
    writeSeed(corpus, "json_string", name, json);
    // With no makers there is nothing to copy, and the check for an empty payload would fail; the
    // "empty" seed therefore has a document and a JSON text but no clipboard payload.
    if (!makers.empty())
    {
        // Held as a separate vector, so the list handed to the selection does not change if the
        // diagram's own list does.
        const std::vector<YXDiagramObject*> all = diagram->getRawChildren();
        diagram->selectDiagramObjects(all, true, true);
        yx_diagramCopySelectedObjects(diagram, false);
        const std::string& payload = host.delegateOf(diagram)->m_clipboardPayload;
        if (payload.empty())
            yxFuzzFail("a copy of " + name + " gave no payload");
        writeSeed(corpus, "clipboard_payload", name, payload);
    }
    // Must match the name main passes for the diagram with all kinds; with another name these two
    // parser seeds would silently not be written.
    if (name == "everything")
    {
        writeSeed(corpus, "bl_json", "document", document);
        writeSeed(corpus, "bl_json", "json-string", json);
    }
}

void writeOldModelSeeds(const fs::path& corpus)
{
    // Collects comma-separated JSON objects, with no comma before the first. The type also serves
    // as the name, and the same fields are given to each kind, so a line has a width and text and
    // a rectangle has vertices too: {"type":"line","name":"line","x":10,"y":20,...}.
    std::string shapes;
    for (const char* type : {"line", "arrow", "rectangle", "ellipse", "database", "cloud", "trigger", "server",
                             "desktop", "laptop", "mobile", "user", "woman", "man", "table", "view", "image",
                             "label", "note"})
    {
        shapes += std::string(shapes.empty() ? "" : ",") + R"({"type":")" + type + R"(","name":")" + type +
                  R"(","x":10,"y":20,"width":120,"height":80,"text":"t","vertices":[{"x":0,"y":0},{"x":40,"y":10}]})";
    }
    // The spellings isBalckWhite and isPortriat are part of the input; changing them changes which
    // keys the loader meets.
    writeSeed(corpus, "old_model_file", "every-shape",
              R"({"name":"old","paperWidth":2,"paperHeight":3,"notation":"xml","isBalckWhite":true,)"
              R"("showTableComment":true,"paper":{"name":"A4","isPortriat":false},"shapes":[)" +
                  shapes + "]}");
    // The geometry nests: the rectangle covers 120 to 160 on both axes, inside the inner layer
    // (100 to 300), which lies inside the outer one (0 to 400). The relation and the view relation
    // start at x 3000, far outside both layers.
    writeSeed(corpus, "old_model_file", "relations-and-layers",
              R"({"name":"layers","paper":{"name":"Letter"},)"
              R"("shapes":[{"type":"rectangle","name":"in","x":120,"y":120,"width":40,"height":40}],)"
              R"("relations":[{"name":"fk1","x":3000,"y":3000,"vertices":[{"x":0,"y":0},{"x":50,"y":0}]}],)"
              R"("viewRelations":[{"name":"uses","x":3000,"y":3200,"vertices":[{"x":0,"y":0},{"x":50,"y":0}]}],)"
              R"("layers":[{"name":"outer","x":0,"y":0,"width":400,"height":400},)"
              R"({"name":"inner","x":100,"y":100,"width":200,"height":200}]})");
}

void writePictureSeeds(const fs::path& corpus)
{
    struct Picture
    {
        const char* name;
        int width;
        int height;
        double alpha;
    };
    // The sizes are odd on purpose of the drawing below: half of 5 x 3 is 2.5 x 1.5, so the second
    // rectangle ends in the middle of pixels and cairo blends its edges. In the 1x1 picture the
    // only pixel is partly covered. The picture with alpha 0.4 leaves translucent pixels for the
    // encoders to handle.
    for (const Picture& p : {Picture{"1x1", 1, 1, 1.0}, Picture{"5x3-alpha", 5, 3, 0.4}, Picture{"17x9", 17, 9, 1.0}})
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 0.9, 0.3, 0.1, p.alpha);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.8, 1.0);
        cairo_rectangle(cr, 0, 0, p.width / 2.0, p.height / 2.0);
        cairo_fill(cr);
        // The context goes first; the surface holds its own reference and is still needed by both
        // encoders, so it is destroyed only after them.
        cairo_destroy(cr);
        std::vector<unsigned char> png;
        std::vector<unsigned char> jpeg;
        if (!rjEncodePNG(surface, png) || !rjEncodeJPEG(surface, 80, jpeg))
            yxFuzzFail("a picture does not encode");
        cairo_surface_destroy(surface);
        // Built from iterators rather than from a C string, because encoded pictures contain zero
        // bytes.
        writeSeed(corpus, "image_bytes", std::string(p.name) + ".png", std::string(png.begin(), png.end()));
        writeSeed(corpus, "image_bytes", std::string(p.name) + ".jpg", std::string(jpeg.begin(), jpeg.end()));
    }
}

// The host_session seeds: each a short session of one action family, spelled as actions with their
// argument bytes (see yx_fuzz_host_session.cpp for what each argument picks). The session starts with one
// empty diagram (0); a loaded document becomes the next diagram.
class SessionSeed
{
public:
    // Appends one byte for the action and one for each argument, then returns the seed so that
    // calls can be chained: (A::Undo, {1}) adds two bytes, the value of Undo and 1. Neither a
    // count nor a separator is written, so an argument too many or too few shifts the meaning of
    // the bytes after it. The action is stored as its enumerator's value, so renumbering
    // YXFuzzHostAction calls for writing the seeds again. Arguments are cut to one byte.
    SessionSeed& operator()(YXFuzzHostAction action, std::initializer_list<int> arguments = {})
    {
        m_bytes.push_back(static_cast<char>(action));
        for (int argument : arguments)
            m_bytes.push_back(static_cast<char>(argument));
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

void writeSessionSeeds(const fs::path& corpus)
{
    using A = YXFuzzHostAction;
    // Order carries the meaning of a session, because each action meets the state the earlier ones
    // left: layer-drop presses, drags and releases before it answers or dismisses a menu, and
    // inplace-edit removes an object between beginning an edit and committing it. The gestures
    // session loads no document and uses diagram 0 throughout; the others load one first and
    // mostly address it as 1. Each chain yields a reference to a temporary, which the pair copies
    // before the temporary is gone.
    const std::vector<std::pair<std::string, SessionSeed>> seeds = {
        {"navigator",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::AttachNavigator, {1, 0, 0})(A::Move, {0, 0, 25, 23, 0})
             (A::Press, {1, 0, 20, 20, 0})(A::Drag, {1, 0, 30, 25, 0})(A::Wheel, {1, 0, 30, 25, 0, 5, 6})
             (A::Release, {1, 0, 30, 25, 0})(A::DetachNavigator, {0})(A::AttachNavigator, {1, 0, 0})(A::DetachNavigator, {1})},
        {"presentations",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::CreateControl, {1})(A::CreateControl, {1})
             (A::BeginPresentation, {1, 1})(A::BeginPresentation, {1, 2})(A::Key, {1, 5, 0, 0})(A::Wheel, {2, 0, 100, 100, 1, 8, 8})
             (A::Move, {1, 0, 110, 120, 0})(A::Press, {1, 0, 110, 120, 0})(A::Drag, {1, 0, 130, 140, 0})
             (A::Release, {1, 0, 130, 140, 0})(A::Key, {1, 5, 0, 1})(A::Key, {2, 2, 0, 0})(A::EndPresentation, {1})},
        {"er-view",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {2})(A::OpenERView, {1, 1, 0})(A::AttachNavigator, {1, 0, 0})
             (A::Press, {0, 0, 100, 100, 0})(A::Release, {0, 0, 100, 100, 0})(A::CloseERView, {1})(A::CreateControl, {0, 1})
             (A::OpenERView, {1, 0, 2})(A::DeleteControl, {0})},
        {"menus",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::SelectAll, {1})(A::BuildMenu, {1, 0, 0})(A::AnswerMenu, {1, 3})
             (A::BuildMenu, {1, 3, 0, 1, 0, 2, 2})(A::DismissMenu, {1})(A::BuildMenu, {1, 2, 0})(A::AnswerMenu, {1, 4})
             (A::BuildMenu, {1, 1, 3, 1})(A::Remove, {1, 0})(A::AnswerMenu, {1, 0})(A::BuildMenu, {1, 0, 2})},
        {"layer-drop",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::Press, {0, 1, 8, 2, 2, 0})(A::Drag, {0, 0, 45, 100, 0})
             (A::Drag, {0, 0, 50, 110, 0})(A::Release, {0, 0, 50, 110, 0})(A::AdvanceTime, {1})(A::AnswerMenu, {1, 0})
             (A::Press, {0, 1, 6, 2, 2, 0})(A::Drag, {0, 0, 50, 110, 0})(A::Release, {0, 0, 50, 110, 0})(A::DismissMenu, {1})
             (A::Undo, {1})(A::Undo, {1})(A::Redo, {1})},
        {"gestures",
         SessionSeed()(A::CreateControl, {0, 0})(A::SwitchMode, {0, 14})(A::Press, {0, 0, 20, 20, 0})(A::Drag, {0, 0, 40, 50, 0})
             (A::Release, {0, 0, 40, 50, 0})(A::Key, {0, 7, 0, 1})(A::Key, {0, 8, 2, 1})(A::Press, {0, 1, 0, 2, 2, 0})
             (A::Drag, {0, 0, 90, 90, 0})(A::Release, {0, 0, 90, 90, 0})(A::Undo, {0})(A::Redo, {0})(A::DoubleClick, {0, 1, 0, 2, 2, 0})
             (A::RightPress, {0, 1, 0, 2, 2, 0})(A::AnswerMenu, {0, 1})(A::Key, {0, 0, 0, 1})},
        {"inplace-edit",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::BeginEdit, {1, 0})(A::CommitEdit, {1, 2})
             (A::CommitEdit, {1, 3, 0, 0})(A::BeginEdit, {1, 2})(A::Remove, {1, 0})(A::CommitEdit, {1, 3, 3, 1})
             (A::Undo, {1})(A::BeginEdit, {1, 5})(A::CommitEdit, {1, 0})(A::CommitEdit, {1, 3, 2, 2})},
        {"edits",
         SessionSeed()(A::LoadDocument)(A::CreateControl, {0, 1})(A::Select, {1, 0, 0})(A::Select, {1, 2, 0})(A::Group, {1})
             (A::Ungroup, {1})(A::Reorder, {1, 3, 0})(A::SelectAll, {1})(A::Copy, {1, 0})(A::Paste, {0, 0})(A::Paste, {1, 1})
             (A::ConvertPaste, {0})(A::PasteText, {1, 1, 0})(A::Remove, {1, 1})(A::Undo, {1})(A::Redo, {1})(A::Undo, {1})
             (A::PlaceModelObjects, {1, 0, 1, 1, 0, 1})(A::Copy, {1, 1})(A::Undo, {1})(A::FreeDiagram, {0})(A::CreateDiagram)
             (A::AdvanceTime, {10})},
    };
    for (const auto& [name, seed] : seeds)
        writeSeed(corpus, "host_session", name, seed.bytes());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: fuzz_seed_writer CORPUS_DIR\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    // Pointers into the static list behind kinds(), not copies of the makers.
    std::vector<const Maker*> everything;
    writeDiagramSeeds(corpus, "empty", {});
    // The reference is needed: make then names the element in the list, and its address outlives
    // the loop. With a copy, the stored pointers would dangle after each round.
    for (const auto& [name, make] : kinds())
    {
        writeDiagramSeeds(corpus, name, {&make});
        everything.push_back(&make);
    }
    // Runs after the loop has collected all makers, in list order, so that one diagram holds all
    // kinds together.
    writeDiagramSeeds(corpus, "everything", everything);
    // Small texts aimed at edges of a JSON parser. The scalars include 2147483648, one above the
    // largest 32-bit signed integer, the smallest 64-bit signed integer, and 18446744073709551616,
    // one above the largest 64-bit unsigned integer. The strings have a surrogate pair, a repeated
    // key "a" and an empty key. Raw literals keep the backslash escapes as text, so the parser
    // under test decodes them and not the compiler.
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"scalars", R"([null,true,false,0,-1,2147483648,-9223372036854775808,18446744073709551616,1.5,-0.0,1e300])"},
             {"strings", R"({"a":"\u00e9\ud83d\ude00","b":"tab\tquote\"","a":"again","":{}})"},
             {"nested", "[[[[[[[[[[{\"x\":[[]]}]]]]]]]]]]"}})
        writeSeed(corpus, "bl_json", name, text);
    writeOldModelSeeds(corpus);
    writePictureSeeds(corpus);
    writeSessionSeeds(corpus);
    return 0;
}

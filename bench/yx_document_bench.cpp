// Saving and loading a 5,000-object diagram (captioned figures, labels, notes, 2,000 connected lines, 50
// layers, 100 groups) through the workspace's handler factory, against bare RapidJSON DOM write and
// parse of the same bytes. A load is what a host pays before it can show the diagram: made, placed and
// completed (lines attached), then freed as the reference frees its document. Prints "document save:
// ratio" and "document load: ratio"; the same load with text measured at a fixed cost shows the share of
// measuring text. The references are a floor under any program rather than the same job: a save has at
// least to write those bytes and a load to read them, and RapidJSON's DOM is about the cheapest general
// way to do either. The save reference walks a tree already built; a careful program writing its own
// objects through RapidJSON's writer would emit the same events at about the same cost, so it is close
// to the same job. The load reference only parses: a program doing the same load would also make the
// 5,000 objects, measure their captions and attach the lines, so the load ratio is our cost over reading
// the bytes, an upper bound on what the engine adds. This scene holds no model tables;
// yx_table_document_bench loads one that does, at three sizes.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/iyx_workspace_delegate.h>
#include <libyx/lines/yx_diagram_line.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_label.h>
#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/shapes/yx_diagram_note.h>
#include <libyx/shapes/yx_diagram_shape_ellipse.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>
#include <rj/rj_text_service.h>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
class BenchWorkspaceDelegate : public IYXWorkspaceDelegate
{
public:
    std::string obtainImageFolder() override { return "/tmp/"; }
    std::string obtainNewUUID() override
    {
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", ++m_made);
        return text;
    }
    void loadImage(const std::string&, std::string&, std::string&) override {}
    bool isObjectModified(IBKJsonForwardCompatible*, const std::string&) override { return true; }
    std::string mapImagePath(std::string record) override { return record; }
    bool shouldSaveObject(STJsonForwardCompatibleContext*, IBKJsonForwardCompatible*) override { return true; }
    bool isContextOfThisWorkspace(STJsonForwardCompatibleContext*) override { return true; }

private:
    int m_made = 0;
};

template <typename T> T* adopt(YXDiagram* diagram, T* object, const std::string& name, RJRect rect)
{
    object->setRect(rect);
    diagram->setupDiagramObject(object, false);
    object->setName(name);
    diagram->addDiagramObject(object, false, true);
    return object;
}

template <typename Container>
void contain(YXDiagram* diagram, const std::string& name, RJRect rect, const std::vector<YXDiagramObject*>& members)
{
    auto* container = adopt(diagram, new Container(), name, rect);
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    diagram->reorderDiagramObjects(members, container, -1, false, undo, redo, subjects);
}

struct Document
{
    BenchWorkspaceDelegate delegate;
    std::unique_ptr<YXWorkspace> workspace = std::make_unique<YXWorkspace>();
    YXDiagram* diagram = nullptr;
    std::string text;
    int objects = 0;

    Document()
    {
        workspace->setWorkspaceDelegate(&delegate);
        workspace->setObjectUUID("workspace");
        diagram = workspace->createDiagram();
        diagram->setObjectUUID("diagram");
        std::vector<YXDiagramObject*> free;
        auto figure = [&](int i, RJRect rect) -> YXDiagramObject*
        {
            ++objects;
            const std::string name = "object " + std::to_string(i);
            switch (i % 4)
            {
            case 0: return adopt(diagram, new YXDiagramShapeRectangle(), name, rect);
            case 1: return adopt(diagram, new YXDiagramShapeEllipse(), name, rect);
            case 2: return adopt(diagram, new YXDiagramLabel(), name, rect);
            default: return adopt(diagram, new YXDiagramNote(), name, rect);
            }
        };
        int next = 0;
        // 50 layers of 10 members, 100 groups of 5.
        for (int l = 0; l < 50; ++l)
        {
            std::vector<YXDiagramObject*> members;
            for (int m = 0; m < 10; ++m)
                members.push_back(figure(next++, RJRect(l * 1000 + m * 90 + 10, 40, 80, 80)));
            contain<YXDiagramLayer>(diagram, "layer " + std::to_string(l), RJRect(l * 1000, 0, 950, 200), members);
            ++objects;
        }
        for (int g = 0; g < 100; ++g)
        {
            std::vector<YXDiagramObject*> members;
            for (int m = 0; m < 5; ++m)
                members.push_back(figure(next++, RJRect(g * 500 + m * 90, 1000, 80, 80)));
            contain<YXDiagramGroup>(diagram, "group " + std::to_string(g), RJRect(g * 500, 1000, 450, 80), members);
            ++objects;
        }
        while (objects < 3000)
        {
            const int i = next++;
            free.push_back(figure(i, RJRect((i % 100) * 120, 2000 + (i / 100) * 120, 80, 80)));
        }
        for (int i = 0; i < 2000; ++i)
        {
            auto* line = adopt(diagram, new YXDiagramLine(), "line " + std::to_string(i), RJRect(0, 0, 10, 10));
            YXDiagramObject* a = free[static_cast<size_t>(i) % free.size()];
            YXDiagramObject* b = free[static_cast<size_t>(i * 7 + 1) % free.size()];
            line->assignVertices({RJPoint(a->getRect().x, a->getRect().y), RJPoint(b->getRect().x, b->getRect().y)}, false);
            line->addConnectedObjectToMap(a, 0);
            line->addConnectedObjectToMap(b, 1);
            ++objects;
        }
        yxSaveWorkspaceDocument(workspace.get(), {diagram}, text, nullptr);
    }
    ~Document() { workspace->freeDiagram(diagram); }
};

Document& document()
{
    static Document instance;
    return instance;
}

void BM_DocumentSave(benchmark::State& state)
{
    Document& doc = document();
    for (auto _ : state)
    {
        std::string text;
        benchmark::DoNotOptimize(yxSaveWorkspaceDocument(doc.workspace.get(), {doc.diagram}, text, nullptr));
    }
}

void loadDocuments(benchmark::State& state)
{
    Document& doc = document();
    for (auto _ : state)
    {
        YXWorkspace workspace;
        workspace.setWorkspaceDelegate(&doc.delegate);
        std::vector<YXDiagram*> diagrams;
        benchmark::DoNotOptimize(yxLoadWorkspaceDocument(&workspace, doc.text, diagrams, nullptr));
        // What a host does before the diagram is usable: the lines attach to the objects they name. The
        // diagrams are freed inside the loop as the reference frees its document.
        for (YXDiagram* diagram : diagrams)
            diagram->onLoadCompleted(false);
        for (YXDiagram* diagram : diagrams)
            delete diagram;
    }
}

void BM_DocumentLoad(benchmark::State& state)
{
    loadDocuments(state);
}

// Text measured at a fixed cost: the same load without Pango shows what measuring text costs it.
class FixedMetricTextService : public RJTextService
{
public:
    RJDoubleSize measureText(const RJTextLayoutRequest& request) override
    {
        return RJDoubleSize(0.5 * request.font.fontSize * double(request.text.size()), 1.2 * request.font.fontSize);
    }
    void drawText(cairo_t*, const RJTextLayoutRequest&, RJDoublePoint) override {}
};

void BM_DocumentLoadFixedMetricText(benchmark::State& state)
{
    std::unique_ptr<RJTextService> previous = rjSetTextService(std::make_unique<FixedMetricTextService>());
    loadDocuments(state);
    rjSetTextService(std::move(previous));
}

void BM_RapidJsonWrite(benchmark::State& state)
{
    rapidjson::Document parsed;
    parsed.Parse(document().text.c_str());
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        parsed.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
}

void BM_RapidJsonParse(benchmark::State& state)
{
    const std::string& text = document().text;
    for (auto _ : state)
    {
        rapidjson::Document parsed;
        parsed.Parse(text.c_str());
        benchmark::DoNotOptimize(parsed.IsObject());
    }
}
} // namespace

BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentLoadFixedMetricText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

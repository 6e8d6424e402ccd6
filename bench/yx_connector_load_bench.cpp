// What loading a long line costs per vertex: a document holding one relation (between two tables) or one
// elbow connector of 2,000 and of 20,000 vertices, loaded as a host loads it (read, placed, completed,
// then freed). The times are per vertex, so a linear load gives the same figure at both lengths (goal:
// the 20,000-vertex relation at most twice the 2,000-vertex one). Prints "relation load per vertex,
// 20000 against 2000 vertices: ratio" and the same for the elbow connector.
//
// There is no floor: the reference is the same load of a ten times shorter line, so the ratio shows how
// a vertex's cost grows with the line's length, not how it compares with another program.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/persistence/yx_workspace_document.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
enum class Kind
{
    Relation,
    Elbow
};

// A staircase of `count` control vertices to the right of the first table.
std::vector<RJPoint> staircase(int count)
{
    std::vector<RJPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(300 + i * 12, 100 + (i / 2) * 9 + (i % 2) * 40);
    return points;
}

struct Document
{
    Document(Kind kind, int vertices)
    {
        host.m_workspace->setObjectUUID("bench-workspace");
        YXDiagram* diagram = host.createDiagram();
        diagram->setObjectUUID("bench-diagram");
        YXDiagramLine* line = nullptr;
        if (kind == Kind::Relation)
        {
            YXDiagramTable* from = yxTestAddTable(diagram, "orders", RJRect(20, 20, 200, 200), nullptr);
            YXDiagramTable* to = yxTestAddTable(diagram, "customers", RJRect(400, 400, 200, 200), nullptr);
            line = yxTestAddRelation(diagram, "fk", from, to, nullptr);
        }
        else
            line = yxTestAdopt(
                diagram,
                new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode),
                "elbow", RJRect(0, 0, 10, 10));
        line->assignVertices(staircase(vertices), false);
        written = line->m_vertices.size();
        yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, nullptr);
    }

    YXTestHost host;
    std::string text;
    size_t written = 0;
};

Document& documentOf(Kind kind, int vertices)
{
    static std::map<std::pair<Kind, int>, std::unique_ptr<Document>> documents;
    std::unique_ptr<Document>& document = documents[{kind, vertices}];
    if (!document)
        document = std::make_unique<Document>(kind, vertices);
    return *document;
}

// One load as a host makes it: read, placed, completed, freed.
void load(Document& document)
{
    YXWorkspace workspace;
    workspace.setWorkspaceDelegate(&document.host.m_workspaceDelegate);
    std::vector<YXDiagram*> diagrams;
    benchmark::DoNotOptimize(yxLoadWorkspaceDocument(&workspace, document.text, diagrams, nullptr));
    for (YXDiagram* diagram : diagrams)
        diagram->onLoadCompleted(false);
    for (YXDiagram* diagram : diagrams)
        delete diagram;
}

// The time reported is the time of one vertex. A first load untimed: what the process sets up once
// (fonts, caches) is no part of a vertex.
void loadPerVertex(benchmark::State& state, Kind kind)
{
    Document& document = documentOf(kind, static_cast<int>(state.range(0)));
    load(document);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        load(document);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / static_cast<double>(document.written));
    }
    state.counters["vertices"] = static_cast<double>(document.written);
}

void BM_LoadRelationPerVertex(benchmark::State& state)
{
    loadPerVertex(state, Kind::Relation);
}
// A fixed count of loads: the harness would otherwise run until the per-vertex times add up to its minimum.
BENCHMARK(BM_LoadRelationPerVertex)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kNanosecond);

void BM_LoadElbowConnectorPerVertex(benchmark::State& state)
{
    loadPerVertex(state, Kind::Elbow);
}
BENCHMARK(BM_LoadElbowConnectorPerVertex)
    ->Arg(2000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kNanosecond);
} // namespace

BENCHMARK_MAIN();

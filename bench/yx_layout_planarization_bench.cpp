// Cost of the planarization layout on a generated schema of 200 tables (about 300 relations in four
// components), against the same OGDF modules with the same settings called directly on a copy of the
// graph the library built (same random seed before each run): what the library adds around OGDF. Beside
// it the whole host call (states before and after, undo closures), and that call over schemas of up to
// 2,000 tables: larger ones than the planarization attempts go to the simple layout, and every size has
// to stay within the 3 s budget.
//
// The bare OGDF call is the floor for the layout: any program laying this graph out with OGDF's
// planarization builds the graph and calls the same modules, as the reference does; it reads no
// positions back, which a careful program would (a pass over the boxes, small beside the layout). The
// write-back around fixed tables has no floor of its own: it is held to the OGDF call it follows, a
// different job, so that ratio says what the write-back adds in units of the layout it completes.

#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_diagram.h>
#include <libyx/layout/yx_auto_layout_locked.h>
#include <libyx/layout/yx_auto_layout_planarization.h>

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/planarity/EmbedderMinDepthMaxFaceLayers.h>
#include <ogdf/planarity/FastPlanarSubgraph.h>
#include <ogdf/uml/OrthoLayoutUML.h>
#include <ogdf/uml/PlanarizationLayoutUML.h>
#include <ogdf/uml/SubgraphPlanarizerUML.h>
#include <ogdf/uml/FixedEmbeddingInserterUML.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned kSeed = 31;
constexpr int kLevel = 3;

struct Schema
{
    YXTestHost host;
    std::unique_ptr<YXTestLayoutScene> scene;
    YXTestSchema schema;

    /// Kinds 1: the schema also has a layer, groups, locked tables and self references; 2: only the layer
    /// (laid out as a cluster).
    explicit Schema(int tables, int kinds = 0)
    {
        const bool everything = kinds == 1;
        scene = std::make_unique<YXTestLayoutScene>(host);
        YXTestSchemaOptions options;
        options.tables = tables;
        options.seed = 200;
        options.layers = kinds != 0;
        options.groups = everything;
        options.locks = everything;
        options.selfRelations = everything;
        schema = yxTestGenerateSchema(*scene, options);
    }
};

/// The graph the library hands to OGDF, as plain values.
struct CopiedGraph
{
    std::vector<RJRect> boxes;
    std::vector<std::pair<int, int>> edges;
    int separation = 60;
    int runs = 50;
};

CopiedGraph copyInput(YXDiagram* diagram)
{
    YXAutoLayoutPlanarization layout(diagram);
    layout.prepareLayout(false, 1, kLevel, false);
    bool hasClusters = false;
    layout.setOGDFInput(hasClusters);
    CopiedGraph copy;
    for (int node = 0; node < layout.ogdfNodeCount(); ++node)
        copy.boxes.push_back(layout.ogdfNodeBox(node));
    copy.edges = layout.ogdfEdges();
    copy.separation = layout.getSeparation();
    copy.runs = layout.getSubgraphRuns();
    return copy;
}

/// OGDF's UML planarization configured as the library's runs are, on a graph built from the copy.
void callBareOGDF(const CopiedGraph& copy)
{
    ogdf::Graph graph;
    ogdf::GraphAttributes attributes(graph, ogdf::GraphAttributes::nodeGraphics |
                                                ogdf::GraphAttributes::edgeGraphics);
    std::vector<ogdf::node> nodes;
    for (const RJRect& box : copy.boxes)
    {
        ogdf::node v = graph.newNode();
        attributes.width(v) = box.width;
        attributes.height(v) = box.height;
        attributes.x(v) = box.x + box.width / 2;
        attributes.y(v) = box.y + box.height / 2;
        nodes.push_back(v);
    }
    for (const auto& [source, target] : copy.edges)
        graph.newEdge(nodes[source], nodes[target]);

    ogdf::PlanarizationLayoutUML layout;
    auto* crossMin = new ogdf::SubgraphPlanarizerUML;
    auto* subgraph = new ogdf::FastPlanarSubgraph;
    subgraph->runs(copy.runs);
    subgraph->maxThreads(1);
    crossMin->setSubgraph(subgraph);
    auto* inserter = new ogdf::FixedEmbeddingInserterUML;
    inserter->removeReinsert(ogdf::rrAll);
    inserter->timeLimit(kPlanarizationInserterTimeLimit);
    crossMin->setInserter(inserter);
    crossMin->maxThreads(1);
    layout.setCrossMin(crossMin);
    layout.setEmbedder(new ogdf::EmbedderMinDepthMaxFaceLayers);
    auto* ortho = new ogdf::OrthoLayoutUML;
    ortho->separation(copy.separation);
    ortho->cOverhang(0.6);
    ortho->setOptions(ogdf::umlOpScale | ogdf::umlOpProg);
    layout.setPlanarLayouter(ortho);
    layout.call(attributes);
    benchmark::DoNotOptimize(attributes.x(nodes.front()));
}

void BM_PlanarizationAutoLayout200Tables(benchmark::State& state)
{
    Schema schema(200);
    YXDiagram* diagram = schema.scene->m_diagram;
    for (auto _ : state)
    {
        std::srand(kSeed);
        YXAutoLayoutPlanarization layout(diagram);
        benchmark::DoNotOptimize(layout.autoLayout(true, false, 1, kLevel, false));
    }
    state.counters["relations"] = static_cast<double>(schema.schema.relations.size());
}
BENCHMARK(BM_PlanarizationAutoLayout200Tables)->Unit(benchmark::kMillisecond);

void BM_BareOGDFPlanarization200Tables(benchmark::State& state)
{
    Schema schema(200);
    const CopiedGraph copy = copyInput(schema.scene->m_diagram);
    for (auto _ : state)
    {
        std::srand(kSeed);
        callBareOGDF(copy);
    }
    state.counters["nodes"] = static_cast<double>(copy.boxes.size());
    state.counters["edges"] = static_cast<double>(copy.edges.size());
}
BENCHMARK(BM_BareOGDFPlanarization200Tables)->Unit(benchmark::kMillisecond);

/// The host's call: the planarization up to its limits, the simple layout beyond them.
void BM_DiagramAutoLayoutSchema(benchmark::State& state)
{
    Schema schema(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)));
    YXDiagram* diagram = schema.scene->m_diagram;
    for (auto _ : state)
    {
        std::srand(kSeed);
        benchmark::DoNotOptimize(
            yx_diagramAutoLayout(diagram, true, false, 1, static_cast<int>(state.range(1))));
    }
    state.counters["relations"] = static_cast<double>(schema.schema.relations.size());
}
// Tables, level, and the kinds of objects besides tables and relations (0 none, 1 all, 2 a layer).
BENCHMARK(BM_DiagramAutoLayoutSchema)
    ->Args({200, kLevel, 0})
    ->Args({kPlanarizationMaxBoxes, 1, 0})
    ->Args({kPlanarizationMaxBoxes, kLevel, 0})
    ->Args({kPlanarizationMaxBoxes, 4, 0})
    ->Args({kPlanarizationMaxBoxes, 5, 0})
    ->Args({250, kLevel, 1})
    ->Args({250, 5, 1})
    ->Args({kPlanarizationMaxBoxes, 5, 1})
    ->Args({kPlanarizationMaxBoxes, kLevel, 2})
    ->Args({kPlanarizationMaxBoxes, 5, 2})
    ->Args({kPlanarizationMaxBoxes + 1, kLevel, 0})
    ->Args({1000, kLevel, 1})
    ->Args({2000, kLevel, 0})
    ->Args({2000, 5, 1})
    ->Unit(benchmark::kMillisecond);
/// The 200-table schema over 5 x 4 pages with 10 of its tables locked, spread over the pages: the
/// layout's input built and OGDF's result read, ready for the write-back around the fixed tables.
struct LockedSchema
{
    Schema schema{200};
    YXAutoLayoutPlanarization layout{schema.scene->m_diagram};
    bool hasClusters = false;

    LockedSchema()
    {
        YXDiagram* diagram = schema.scene->m_diagram;
        diagram->setPagesSize(RJSize(5, 4));
        diagram->setRectByPaperAndPages();
        const RJSize paper = diagram->getPaperSize();
        for (int i = 0; i < 10; ++i)
        {
            YXDiagramTable* table = schema.schema.tables[static_cast<size_t>(i) * 20];
            const RJRect rect = table->getRect();
            // Pages 0, 2, 4, ... of the 5 x 4: near the middle of every other page.
            const int page = 2 * i;
            table->setRect(RJRect(page % 5 * paper.width + paper.width / 2,
                                  page / 5 * paper.height + paper.height / 2, rect.width, rect.height));
            schema.scene->lock(table);
        }
        std::srand(kSeed);
        layout.prepareLayout(false, 1, kLevel, false);
        layout.setOGDFInput(hasClusters);
        layout.callOGDFLayout();
        layout.getOGDFOutput(true, hasClusters);
    }
};

void BM_LockedWriteBack200Tables(benchmark::State& state)
{
    LockedSchema locked;
    YXLockedLayoutPlan plan;
    locked.layout.planLockedLayout(false, plan);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            locked.layout.setObjectsLayoutAroundLockedObjects(locked.layout.obtainEntryFlags(nullptr)));
    state.counters["fixed"] = static_cast<double>(locked.layout.getLockedObjects().size());
    state.counters["components"] = static_cast<double>(plan.components.componentCount);
    state.counters["scannedAreas"] = static_cast<double>(plan.scannedEnclosed + plan.scannedOpen);
    state.counters["enclosedAreas"] = static_cast<double>(plan.areas.enclosed.size());
    state.counters["openAreas"] = static_cast<double>(plan.areas.open.size());
    state.counters["cell"] = static_cast<double>(locked.layout.getGridSize().width);
}
BENCHMARK(BM_LockedWriteBack200Tables)->Unit(benchmark::kMillisecond);

/// The OGDF call of the same input, the measure the write-back is held to.
void BM_LockedOGDFCall200Tables(benchmark::State& state)
{
    LockedSchema locked;
    for (auto _ : state)
    {
        std::srand(kSeed);
        locked.layout.callOGDFLayout();
    }
}
BENCHMARK(BM_LockedOGDFCall200Tables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

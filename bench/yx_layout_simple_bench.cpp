// Cost of the simple packing layout on a generated schema of 2,000 tables (about 3,000 relations, in 40
// components, with a layer, groups, locked tables and self references), run as the host's automatic
// layout does it with automatic layout off: state before, layout, state after, undo closures.
//
// No other program does this job, so there is no floor to compare with: scripts/bench prints the time
// against the goal of 0.5 s (below 1 meets it). BM_RowPackerOnly2000Boxes, OGDF's row packer alone on the
// same number of boxes, shows only what the packing step itself costs; it is no floor, as it places bare
// boxes with no relations, containers, locks or undo.

#include "yx_test_layout_scene.h"

#include <libyx/canvas/yx_diagram.h>

#include <ogdf/basic/Array.h>
#include <ogdf/basic/geometry.h>
#include <ogdf/packing/TileToRowsCCPacker.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <unordered_set>

namespace
{
constexpr int kTables = 2000;

struct Schema
{
    YXTestHost host;
    std::unique_ptr<YXTestLayoutScene> scene;
    YXTestSchema schema;

    Schema()
    {
        host.m_workspace->setIsAutoLayoutEnabled(false);
        scene = std::make_unique<YXTestLayoutScene>(host);
        YXTestSchemaOptions options;
        options.tables = kTables;
        options.seed = 2000;
        options.components = 40;
        options.layers = true;
        options.groups = true;
        options.locks = true;
        options.selfRelations = true;
        schema = yxTestGenerateSchema(*scene, options);
    }
};

void BM_SimpleLayout2000Tables(benchmark::State& state)
{
    Schema schema;
    YXDiagram* diagram = schema.scene->m_diagram;
    for (auto _ : state)
    {
        YXDiagramAutoLayoutSetting setting;
        setting.resizeDiagram = true;
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        benchmark::DoNotOptimize(diagram->autoLayoutObjects(setting, true, false, undo, redo, subjects));
    }
    state.counters["relations"] = static_cast<double>(schema.schema.relations.size());
}
BENCHMARK(BM_SimpleLayout2000Tables)->Unit(benchmark::kMillisecond);

void BM_RowPackerOnly2000Boxes(benchmark::State& state)
{
    for (auto _ : state)
    {
        ogdf::Array<ogdf::IPoint> box(kTables);
        ogdf::Array<ogdf::IPoint> offset(kTables);
        for (int i = 0; i < kTables; ++i)
            box[i] = ogdf::IPoint(180 + i % 7 * 10, 140 + i % 5 * 10);
        ogdf::TileToRowsCCPacker packer;
        packer.call(box, offset, 1.0);
        benchmark::DoNotOptimize(offset[0].m_x);
    }
}
BENCHMARK(BM_RowPackerOnly2000Boxes)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

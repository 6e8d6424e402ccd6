// The host's layout call over dense schemas (every table in one component, several relations per table),
// against the 3 s a layout may block the host. The planarization's guard decides from the schema's size
// whether the planarization or the simple layout runs; whatever it lets through has to stay within the
// budget. The sized runs give the figures the guard's constants come from.
//
// No program outside the library does this job, so there is no floor: BM_LayoutBudget stands for the
// 3 s (a time counted, not waited for) and scripts/bench prints the layout's time against it.

#include "yx_test_layout_scene.h"

#include <libyx/yx_c_interface.h>

#include <libyx/canvas/yx_diagram.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kLevel = 3;

struct DenseSchema
{
    YXTestHost host;
    std::unique_ptr<YXTestLayoutScene> scene;

    DenseSchema(int tables, int relations, int components)
    {
        scene = std::make_unique<YXTestLayoutScene>(host);
        YXTestSchemaOptions options;
        options.tables = tables;
        options.seed = 7;
        options.components = components;
        options.relationsPerTable = static_cast<double>(relations) / tables;
        yxTestGenerateSchema(*scene, options);
    }
};

void layOut(benchmark::State& state, int tables, int relations, int components)
{
    DenseSchema schema(tables, relations, components);
    for (auto _ : state)
        benchmark::DoNotOptimize(yx_diagramAutoLayout(schema.scene->m_diagram, true, false, 1, kLevel));
}

/// 100 tables and 450 relations in one component.
void BM_DenseLayout100Tables(benchmark::State& state)
{
    layOut(state, 100, 450, 1);
}
BENCHMARK(BM_DenseLayout100Tables)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The budget itself: 3 s per iteration, counted without waiting.
void BM_LayoutBudget(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(3.0);
}
BENCHMARK(BM_LayoutBudget)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

/// Tables, relations, components: the figures behind the guard.
void BM_DenseLayout(benchmark::State& state)
{
    layOut(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
           static_cast<int>(state.range(2)));
}
BENCHMARK(BM_DenseLayout)
    ->Args({100, 450, 1})
    ->Args({150, 450, 1})
    ->Args({200, 450, 1})
    ->Args({300, 450, 1})
    ->Args({100, 450, 4})
    ->Args({100, 300, 1})
    ->Args({100, 200, 1})
    ->Args({200, 300, 1})
    ->Args({300, 450, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace

BENCHMARK_MAIN();

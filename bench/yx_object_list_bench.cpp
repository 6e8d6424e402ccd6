// What a host pays per row to read a diagram's object list through the C interface the usual way: each
// row, then the row's child count, a layer's member rows as well. A 1,000-object and a 20,000-object
// diagram (one object in ten is a layer of four members); the times are per row read, so a row costs the
// same whatever the diagram's size (goal: the 20,000-object row at most twice the 1,000-object one).
// Prints "object list row, 20000 against 1000 objects: ratio".
//
// There is no floor: the reference is the same reading of a smaller diagram, so the ratio shows how a
// row's cost grows with the diagram, not how it compares with another program.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/shapes/yx_diagram_layer.h>
#include <libyx/yx_c_interface.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace
{
RJRect placeOf(int i)
{
    return RJRect(10 + (i % 100) * 60, 10 + (i / 100) * 50, 40, 30);
}

struct Scene
{
    explicit Scene(int count)
    {
        diagram = host.createDiagram();
        int made = 0;
        while (made < count)
        {
            if (made % 50 == 0 && made + 5 <= count)
            {
                std::vector<YXDiagramObject*> members;
                for (int m = 0; m < 4; ++m)
                    members.push_back(yxTestAddObject(diagram, "m", placeOf(made + m)));
                yxTestAddContainer<YXDiagramLayer>(diagram, "layer", placeOf(made), members);
                made += 5;
            }
            else
                yxTestAddObject(diagram, "o", placeOf(made++));
        }
    }

    // Reads every row below parent (null: the top level) and each row's child count; the rows read.
    int readRows(YXDiagramObject* parent)
    {
        const int count = yx_diagramObtainObjectListCount(diagram, parent);
        int rows = 0;
        for (int row = 0; row < count; ++row)
        {
            YXDiagramObject* object = yx_diagramObtainObjectListObject(diagram, parent, row);
            ++rows;
            if (yx_diagramObtainObjectListCount(diagram, object) > 0)
                rows += readRows(object);
        }
        return rows;
    }

    YXTestHost host;
    YXDiagram* diagram = nullptr;
};

Scene& sceneOf(int count)
{
    static std::map<int, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[count];
    if (!scene)
        scene = std::make_unique<Scene>(count);
    return *scene;
}

// The time reported is the time of one row.
void BM_ReadObjectListRows(benchmark::State& state)
{
    Scene& scene = sceneOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const int rows = scene.readRows(nullptr);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(rows);
        state.SetIterationTime(elapsed.count() / rows);
    }
}
// A fixed count of reads: the harness would otherwise run until the per-row times add up to its minimum.
BENCHMARK(BM_ReadObjectListRows)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kNanosecond);
} // namespace

BENCHMARK_MAIN();

// What one property edit with undo costs on one object, in a 100-object and in a 5,000-object diagram:
// an edit should cost what it touches, not the diagram's size (the ratio should stay at or below 1.2).
// Also how fast plain objects are added and how much memory each one takes.
//
// There is no floor: the 100-object diagram is the same edit at a smaller size, so the ratio says whether
// an edit costs what it touches; the adding figures are held to a goal of 4,096 bytes per object.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace
{
RJRect placeOf(int i)
{
    return RJRect(10 + (i % 100) * 50, 10 + (i / 100) * 40, 40, 30);
}

// A plain object named after its number, adopted by the diagram.
YXDiagramObject* addPlain(YXDiagram* diagram, int i)
{
    std::string name = std::to_string(i);
    name.insert(0, 1, 'o');
    return yxTestAddObject(diagram, name, placeOf(i));
}

// A workspace and a diagram with `count` plain objects side by side.
struct Scene
{
    explicit Scene(int count)
    {
        diagram = host.createDiagram();
        for (int i = 0; i < count; ++i)
            objects.push_back(addPlain(diagram, i));
        diagram->flushDirtyRect();
    }
    // One colour edit as its own step, then its undo (the host's undo manager runs it).
    void editAndUndo(int round)
    {
        YXDiagramObject* target = objects[objects.size() / 2];
        target->setPropertyValueColor(YXProperty::ObjectColor, RJColor(round % 256, 40, 90, 1.0), true,
                                      false);
        host.delegateOf(diagram)->undo();
    }

    YXTestHost host;
    YXDiagram* diagram = nullptr;
    std::vector<YXDiagramObject*> objects;
};

// The best of several batches: other work on the machine only ever adds time.
double microsecondsPerEdit(int objects, int rounds)
{
    Scene scene(objects);
    for (int i = 0; i < 20; ++i)
        scene.editAndUndo(i);
    double best = 0.0;
    for (int batch = 0; batch < 7; ++batch)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i)
            scene.editAndUndo(i);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        const double perEdit = elapsed.count() / rounds;
        if (batch == 0 || perEdit < best)
            best = perEdit;
    }
    return best;
}

void printSummary()
{
    const double small = microsecondsPerEdit(100, 1000);
    const double large = microsecondsPerEdit(5000, 1000);
    std::printf(
        "property edit with undo: %.1f us at 100 objects, %.1f us at 5,000 objects, ratio 5,000/100 = %.2f\n",
        small, large, large / small);

    constexpr int kAdded = 20000;
    YXTestHost host;
    YXDiagram* diagram = host.createDiagram();
    const size_t before = mallinfo2().uordblks;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kAdded; ++i)
        addPlain(diagram, i);
    diagram->flushDirtyRect();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const size_t after = mallinfo2().uordblks;
    std::printf("adding plain objects: %.0f objects per second, %.0f bytes per object (%d objects; goal at most "
                "4,096 bytes)\n",
                kAdded / elapsed.count(), static_cast<double>(after - before) / kAdded, kAdded);
}

void BM_PropertyEditWithUndo(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state)
        scene.editAndUndo(++round);
}
BENCHMARK(BM_PropertyEditWithUndo)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    printSummary();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

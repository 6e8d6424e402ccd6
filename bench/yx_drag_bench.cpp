// What one step of a mouse drag costs: 1 and 200 selected tables among 2,000 objects, and 1 table among
// 100 objects as the reference. Each run is a whole drag (press, 100 steps, release) through the diagram's
// hooks and its move calls, as the pressed table's callbacks drive it. The step time should follow what
// moves, not how many objects the diagram holds: the 95th-percentile step of the one-table drag among
// 2,000 objects should stay within 1.2 times the same drag among 100.
//
// There is no floor here: the reference is the same drag on a small diagram, so the ratio says whether a
// step costs what it moves rather than what the diagram holds. The step times themselves are printed
// beside it.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/model/yx_diagram_table.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace
{
constexpr int kSteps = 100;
constexpr int kColumns = 50;

struct Scene
{
    std::unique_ptr<YXWorkspace> workspace = std::make_unique<YXWorkspace>();
    YXDiagram* diagram = nullptr;
    std::unique_ptr<RJControl> control;
    std::vector<YXDiagramObject*> selected;

    Scene(int objects, int selectedCount)
    {
        workspace->setIsSnapToGrid(false);
        diagram = workspace->createDiagram();
        diagram->setPagesDimension(10, 10);
        for (int i = 0; i < objects; ++i)
        {
            auto* table = new YXDiagramTable();
            table->setRect(RJRect(20 + 150 * (i % kColumns), 20 + 100 * (i / kColumns), 100, 60));
            diagram->setupDiagramObject(table, false);
            diagram->addDiagramObject(table, false, true);
            if (i < selectedCount)
                selected.push_back(table);
        }
        // A view that shows the whole diagram: the drag never auto-scrolls. Showing it clears the
        // selection, so the selection comes after.
        control = std::make_unique<RJControl>(workspace.get());
        control->activateUseCase(0);
        control->setControlSize(RJSize(9000, 7000));
        workspace->setActiveDiagram(control.get(), diagram);
        diagram->selectDiagramObjects(selected, true, true);
    }
    ~Scene()
    {
        control.reset();
        workspace->freeDiagram(diagram);
    }

    RJEvent event(RJEventType type, RJPoint point) const
    {
        RJEvent e(type, point, RJEventKeyLeftMouse);
        e.setControl(control.get());
        return e;
    }
};

struct Timing
{
    double p95StepMicroseconds = 0;
    double medianStepMicroseconds = 0;
    double finalizeMicroseconds = 0;
};
std::map<std::pair<int, int>, Timing>& timings()
{
    static std::map<std::pair<int, int>, Timing> results;
    return results;
}

void BM_Drag(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const int selectedCount = static_cast<int>(state.range(1));
    Scene scene(objects, selectedCount);
    const RJPoint grip(70, 50);
    std::vector<double> steps;
    // The 95th percentile of each drag: their median keeps one disturbed drag (other work on the machine)
    // from deciding the figure.
    std::vector<double> dragPercentiles;
    std::vector<double> finalizes;
    bool forward = true;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        scene.diagram->customMouseDown(scene.event(RJEventTypeLeftMouseDown, grip), forward);
        scene.diagram->prepareMoveObjectsByMouse();
        for (int i = 1; i <= kSteps; ++i)
        {
            const auto start = Clock::now();
            scene.diagram->customMouseDragging(
                scene.event(RJEventTypeLeftMouseDragged, RJPoint(grip.x + i, grip.y + i)), forward);
            scene.diagram->moveObjectsByMouse();
            steps.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::vector<double> drag(steps.end() - kSteps, steps.end());
        std::sort(drag.begin(), drag.end());
        dragPercentiles.push_back(drag[kSteps * 95 / 100]);
        RJEvent up = scene.event(RJEventTypeLeftMouseUp, RJPoint(grip.x + kSteps, grip.y + kSteps));
        const auto start = Clock::now();
        scene.diagram->customMouseUp(up, forward);
        scene.diagram->finalizeMoveObjectsByMouse(false, &up);
        finalizes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // Back for the next run, outside the measured part.
        state.PauseTiming();
        if (scene.selected.front()->getRect().x != 20 + kSteps)
        {
            state.SkipWithError("the selection did not move");
            break;
        }
        for (YXDiagramObject* object : scene.selected)
        {
            RJRect rect = object->getRect();
            rect.x -= kSteps;
            rect.y -= kSteps;
            object->setRect(rect);
        }
        state.ResumeTiming();
    }
    if (steps.empty())
        return;
    std::sort(steps.begin(), steps.end());
    std::sort(dragPercentiles.begin(), dragPercentiles.end());
    std::sort(finalizes.begin(), finalizes.end());
    Timing timing;
    timing.p95StepMicroseconds = dragPercentiles[dragPercentiles.size() / 2];
    timing.medianStepMicroseconds = steps[steps.size() / 2];
    timing.finalizeMicroseconds = finalizes[finalizes.size() / 2];
    timings()[{objects, selectedCount}] = timing;
    state.counters["p95_step_us"] = timing.p95StepMicroseconds;
    state.counters["median_step_us"] = timing.medianStepMicroseconds;
    state.counters["finalize_us"] = timing.finalizeMicroseconds;
}
} // namespace

BENCHMARK(BM_Drag)->Args({100, 1})->Args({2000, 1})->Args({2000, 200})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& results = timings();
    for (const auto& [key, timing] : results)
        std::printf("drag of %d among %d objects: 95th-percentile step %.2f us, finalize %.2f us\n",
                    key.second, key.first, timing.p95StepMicroseconds, timing.finalizeMicroseconds);
    auto reference = results.find({100, 1});
    auto large = results.find({2000, 1});
    if (reference != results.end() && large != results.end() && reference->second.p95StepMicroseconds > 0)
        std::printf("one-table step, 2,000 against 100 objects: ratio %.2f (goal at most 1.2)\n",
                    large->second.p95StepMicroseconds / reference->second.p95StepMicroseconds);
    return 0;
}

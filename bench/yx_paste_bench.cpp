// What a paste of a large copy costs through the test host's clipboard round trip: 1,000 shapes with 500
// lines connected between them (goal: a paste under 0.5 s, its undo or redo under 0.2 s).
//
// No program without the engine pastes these objects, so there is no floor: the goals are the times a
// user waits for a paste and for its undo.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/shapes/yx_diagram_shape_rectangle.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
struct Scene
{
    Scene()
    {
        host.m_dataProvider.m_clipboardWorkspace = host.m_workspace.get();
        host.m_workspace->setObjectUUID("bench-workspace");
        diagram = host.createDiagram();
        diagram->setObjectUUID("bench-diagram");
        diagram->setPagesSize(RJSize(8, 8));
        diagram->setRectByPaperAndPages();
        std::vector<YXDiagramObject*> shapes;
        for (int i = 0; i < 1000; ++i)
            shapes.push_back(yxTestAdopt(diagram, new YXDiagramShapeRectangle(), "s" + std::to_string(i),
                                         RJRect(20 + (i % 40) * 120, 20 + (i / 40) * 90, 60, 40)));
        for (int i = 0; i < 500; ++i)
        {
            auto* line = new YXDiagramLine();
            const RJRect from = shapes[2 * i]->getRect();
            const RJRect to = shapes[2 * i + 1]->getRect();
            line->addVertex(RJPoint(rjMaxX(from), from.y + 20));
            line->addVertex(RJPoint(to.x, to.y + 20));
            yxTestAdopt(diagram, line, "l" + std::to_string(i), rjUnionRect(from, to));
            diagram->connectConnectorToSourceAndTarget(line, shapes[2 * i], shapes[2 * i + 1]);
        }
        diagram->selectAllObjects();
        diagram->copyDiagramObject();
        payload = host.delegateOf(diagram)->m_clipboardPayload;
    }

    void paste() { diagram->pasteDiagramObjectsToDiagram(payload.data(), static_cast<int>(payload.size()), false); }

    YXTestHost host;
    YXDiagram* diagram = nullptr;
    std::string payload;
};

void BM_Paste1500Objects(benchmark::State& state)
{
    Scene scene;
    YXTestDiagramDelegate* delegate = scene.host.delegateOf(scene.diagram);
    for (auto _ : state)
    {
        scene.paste();
        state.PauseTiming();
        delegate->undo();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(scene.diagram->getRawChildren().size());
}
BENCHMARK(BM_Paste1500Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteUndoRedo(benchmark::State& state)
{
    Scene scene;
    scene.paste();
    YXTestDiagramDelegate* delegate = scene.host.delegateOf(scene.diagram);
    for (auto _ : state)
    {
        delegate->undo();
        delegate->redo();
    }
}
BENCHMARK(BM_PasteUndoRedo)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();

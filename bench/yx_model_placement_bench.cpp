// Placing a batch of the host's model objects into a large diagram: 200 tables with 300 foreign keys
// (200 among themselves, 100 to tables already shown) placed into a diagram of 2,000 table boxes whose
// 1,000 keys already have their lines. The batch makes its boxes, plans and adds its relation lines and
// brings the boxes to the front (no layout).
//
// There is no floor to compare with, so scripts/bench prints the placement's time against a budget of
// 0.5 s (below 1 meets it). A placement answers one gesture (the user drops the batch from the model
// onto the diagram) and blocks the editor until the boxes show, like a paste of a large copy, which is
// held to the same half second (yx_paste_bench). A reference doing the same planning would have to be a
// second placement in the bench, searching the free space among 2,000 boxes and planning which of the
// 1,300 keys get lines: written as carefully as ours it measures the same code again, written more
// simply it does less and is no floor. No plain program does this job without an engine.
//
// BM_AdoptSameBoxesAndLines is not a reference: it adds the same 200 boxes and 300 lines, already made
// and bound, as one undoable change to the same diagram, so it shows the adopting share of the
// placement; the rest is making the boxes and the planning, which asks the host once per pair of shown
// boxes (view dependencies both ways) and once per foreign key and shown table until the key's table is
// found.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{
constexpr int kShown = 2000;
constexpr int kShownKeys = 1000;
constexpr int kBatch = 200;

RJRect placeOf(int i)
{
    return RJRect(20 + (i % 50) * 220, 20 + (i / 50) * 220, 200, 200);
}

struct Scene
{
    Scene()
    {
        diagram = host.createDiagram();
        diagram->setPagesDimension(100, 100);
        YXTestDataProvider& model = host.m_dataProvider;
        std::vector<YXTestModelObject*> shownTables;
        for (int i = 0; i < kShown; ++i)
        {
            shownTables.push_back(model.addTable("s", "shown" + std::to_string(i)));
            model.addField(shownTables.back(), "id", "int", true);
            shownBoxes.push_back(yxTestAddModelBox<YXDiagramTable>(diagram, shownTables.back(), placeOf(i)));
        }
        for (int i = 0; i < kShownKeys; ++i)
        {
            const int from = (i * 13) % kShown;
            const int to = (i * 31 + 7) % kShown;
            YXTestForeignKey* key = model.addForeignKey("shown_fk" + std::to_string(i), shownTables[from],
                                                        shownTables[to], {"ref" + std::to_string(i)}, {"id"});
            yxTestAddRelation(diagram, key->name, shownBoxes[from], shownBoxes[to], key);
        }
        for (int i = 0; i < kBatch; ++i)
        {
            batch.push_back(model.addTable("s", "new" + std::to_string(i)));
            model.addField(batch.back(), "id", "int", true);
        }
        for (int i = 0; i < kBatch; ++i)
            model.addForeignKey("new_fk" + std::to_string(i), batch[i], batch[(i * 7 + 3) % kBatch],
                                {"ref" + std::to_string(i)}, {"id"});
        for (int i = 0; i < 100; ++i)
            model.addForeignKey("out_fk" + std::to_string(i), batch[(i * 3) % kBatch], shownTables[(i * 17) % kShown],
                                {"out" + std::to_string(i)}, {"id"});
        handles.assign(batch.begin(), batch.end());
        diagram->flushDirtyRect();
    }

    YXTestHost host;
    YXDiagram* diagram = nullptr;
    std::vector<YXDiagramTable*> shownBoxes;
    std::vector<YXTestModelObject*> batch;
    std::vector<void*> handles;
};

Scene& scene()
{
    static Scene shared;
    return shared;
}

// The host's placement, undone after each run (outside the timing).
void BM_PlaceModelBatchIntoLargeDiagram(benchmark::State& state)
{
    Scene& s = scene();
    size_t lines = 0;
    for (auto _ : state)
    {
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        s.diagram->addNewModelObjects(s.handles, RJPoint(40, 40), false, false, undo, redo, subjects);
        state.PauseTiming();
        lines = s.diagram->getRawChildren().size() - static_cast<size_t>(kShown + kShownKeys + kBatch);
        undo();
        s.host.m_dataProvider.m_calls.clear();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PlaceModelBatchIntoLargeDiagram)->Unit(benchmark::kMillisecond);

// The same boxes and lines, made and bound beforehand, adopted as one change.
void BM_AdoptSameBoxesAndLines(benchmark::State& state)
{
    Scene& s = scene();
    YXTestDataProvider& model = s.host.m_dataProvider;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<YXDiagramObject*> objects;
        std::vector<YXDiagramTable*> boxes;
        for (int i = 0; i < kBatch; ++i)
        {
            auto* box = new YXDiagramTable();
            box->m_modelObject = s.batch[i];
            box->modelObjectInit(&model);
            box->setRect(placeOf(kShown + i));
            boxes.push_back(box);
            objects.push_back(box);
        }
        for (const auto& key : model.m_foreignKeys)
        {
            if (key->name.rfind("shown", 0) == 0)
                continue;
            auto boxOf = [&](YXTestModelObject* table) -> YXDiagramModelObject*
            {
                for (int i = 0; i < kBatch; ++i)
                    if (s.batch[i] == table)
                        return boxes[i];
                for (int i = 0; i < kShown; ++i)
                    if (s.shownBoxes[i]->m_modelObject == table)
                        return s.shownBoxes[i];
                return nullptr;
            };
            auto* line = new YXDiagramRelation(boxOf(key->referencingTable), boxOf(key->referencedTable));
            line->m_modelObject = key.get();
            line->modelObjectInit(&model);
            objects.push_back(line);
        }
        state.ResumeTiming();
        std::function<void()> undo;
        std::function<void()> redo;
        std::unordered_set<void*> subjects;
        s.diagram->addDiagramObjects(objects, undo, redo, subjects);
        state.PauseTiming();
        undo();
        model.m_calls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AdoptSameBoxesAndLines)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

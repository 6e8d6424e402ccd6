// A data model's diagram at three sizes (1k, 10k and 50k objects): tables of 8 to 12 fields with one or
// two foreign keys each, their relation lines and a layer, bound to a host model through a data provider
// that finds its model objects by identifier in constant time (as a host's model does). Measured per
// size: loading the saved document with the host's steps (register, initialise, complete the bindings),
// the first layout pass after that load, and adding the same tables and relations to an empty diagram.
//
// The floor is bare RapidJSON parsing the same text into a DOM: any load must at least read its bytes,
// and a load that stays within a small factor of that parse at every size costs what the document holds.
// It is a floor under the job, not the same job: the parse makes no boxes, shapes no texts and binds
// nothing to the model, which a careful program without our engine would also have to do, so the ratio
// is an upper bound on what the engine adds over reading the bytes. Add and first layout have no floor;
// only their growth from 1k to 50k objects is held to a goal.
// scripts/bench prints "table load <size>: ratio" against that parse, and the per-object cost of load,
// add and first layout at 50k objects against 1k (goal: within 1.5, i.e. linear). BM_TableLoad also
// reports the heap bytes a loaded diagram keeps per table (counter "bytes_per_table").

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// The test model, found by identifier through a hash as a host's model would be.
class BenchDataProvider : public YXTestDataProvider
{
public:
    void* obtainModelObjectByUUID(const std::string& identifier) override
    {
        auto found = m_byUUID.find(identifier);
        return found == m_byUUID.end() ? nullptr : found->second;
    }
    // A table's foreign keys, in the order they were made (the test model's order), as a host's model
    // keeps them with the table.
    std::vector<void*> obtainRelationsOfTable(void* table) override
    {
        auto found = m_keysOf.find(table);
        return found == m_keysOf.end() ? std::vector<void*>() : found->second;
    }
    std::vector<void*> obtainRelationsByName(void* table, const std::string& name) override
    {
        std::vector<void*> keys;
        auto found = m_keysOf.find(table);
        if (found != m_keysOf.end())
            for (void* key : found->second)
                if (static_cast<YXTestForeignKey*>(key)->name == name)
                    keys.push_back(key);
        return keys;
    }
    YXTestForeignKey* addKey(const std::string& name, YXTestModelObject* from, YXTestModelObject* to)
    {
        YXTestForeignKey* key = addForeignKey(name, from, to, {"column_1"}, {"id"});
        m_keysOf[from].push_back(key);
        return key;
    }

    std::unordered_map<std::string, void*> m_byUUID;
    std::unordered_map<void*, std::vector<void*>> m_keysOf;
};

struct Key
{
    YXTestModelObject* from;
    YXTestModelObject* to;
    YXTestForeignKey* key;
};

// One model of `objects` objects (tables + relations + one layer), seeded.
struct TableScene
{
    YXTestHost host;
    BenchDataProvider provider;
    std::vector<YXTestModelObject*> tables;
    std::vector<Key> keys;
    std::string text;
    int columns = 1;

    explicit TableScene(int objects)
    {
        std::mt19937 random(7);
        // A host keeps no log of the calls it answers.
        provider.m_recordCalls = false;
        // About 1.5 relations per table.
        const int count = std::max(2, int((objects - 1) / 2.5));
        columns = std::max(1, int(std::sqrt(double(count))));
        for (int t = 0; t < count; ++t)
        {
            YXTestModelObject* table = provider.addTable("sales", "table_" + std::to_string(t));
            provider.m_byUUID[table->uuid] = table;
            provider.addField(table, "id", "integer", true);
            const int fields = 8 + int(random() % 5);
            for (int f = 1; f < fields; ++f)
                provider.addField(table, "column_" + std::to_string(f), f % 2 ? "varchar(40)" : "integer");
            tables.push_back(table);
        }
        for (int t = 1; t < count && int(tables.size() + keys.size()) + 1 < objects; ++t)
        {
            const int links = 1 + int(random() % 2);
            for (int k = 0; k < links && int(tables.size() + keys.size()) + 1 < objects; ++k)
            {
                // A neighbour a few tables back: relations stay short, as in a drawn model.
                YXTestModelObject* to = tables[size_t(std::max(0, t - 1 - int(random() % 8)))];
                YXTestForeignKey* key =
                    provider.addKey("fk_" + std::to_string(t) + "_" + std::to_string(k), tables[size_t(t)], to);
                keys.push_back({tables[size_t(t)], to, key});
            }
        }
        host.m_workspace->setObjectUUID("workspace");
        YXDiagram* diagram = makeDiagram();
        diagram->setObjectUUID("diagram");
        add(diagram);
        std::string error;
        if (!yxSaveWorkspaceDocument(host.m_workspace.get(), {diagram}, text, &error))
        {
            std::fprintf(stderr, "the table scene does not save: %s\n", error.c_str());
            std::abort();
        }
        host.freeDiagram(diagram);
    }

    YXDiagram* makeDiagram()
    {
        YXDiagram* diagram = host.createDiagram();
        diagram->setDataProvider(&provider);
        const RJSize paper = diagram->getPaperSize();
        const int rows = (int(tables.size()) + columns - 1) / columns;
        diagram->setPagesDimension(columns * 220 / paper.width + 1, rows * 260 / paper.height + 1);
        return diagram;
    }

    // The host adds every table, then every relation, then a layer over the first tables.
    void add(YXDiagram* diagram)
    {
        std::map<YXTestModelObject*, YXDiagramTable*> boxes;
        for (size_t t = 0; t < tables.size(); ++t)
        {
            const RJRect rect(20 + int(t % size_t(columns)) * 220, 20 + int(t / size_t(columns)) * 260, 170, 220);
            boxes[tables[t]] = yxTestAddModelBox<YXDiagramTable>(diagram, tables[t], rect);
        }
        for (const Key& key : keys)
            yxTestAddRelation(diagram, key.key->name, boxes[key.from], boxes[key.to], key.key);
        std::vector<YXDiagramObject*> members;
        for (size_t t = 0; t < std::min<size_t>(10, tables.size()); ++t)
            members.push_back(boxes[tables[t]]);
        yxTestAddContainer<YXDiagramLayer>(diagram, "layer", RJRect(0, 0, columns * 220, 600), members);
    }

    // A load as a host does it: read, register, initialise, complete.
    YXDiagram* load()
    {
        std::vector<YXDiagram*> diagrams;
        yxLoadWorkspaceDocument(host.m_workspace.get(), text, diagrams, nullptr);
        YXDiagram* diagram = diagrams.at(0);
        host.m_workspace->addDiagram(diagram);
        diagram->setDelegate(&m_delegate);
        diagram->setDataProvider(&provider);
        host.m_workspace->initDiagram(diagram);
        diagram->onLoadCompleted(false);
        return diagram;
    }

    // One load of this scene before timing: the process-wide text caches then hold this scene's texts (as
    // far as they hold them at all) rather than those of the size run before.
    void warmUp()
    {
        host.m_workspace->freeDiagram(load());
        forgetCalls();
    }

    // What the test host records of the calls it gets, emptied between runs outside the timing: a host
    // keeps no such log.
    void forgetCalls()
    {
        provider.m_calls.clear();
        host.m_workspaceDelegate.m_calls.clear();
        host.m_callbacks.m_messages.clear();
        m_delegate.m_calls.clear();
        m_delegate.m_steps.clear();
        for (RJDiagram* diagram : host.m_workspace->getDiagrams())
            if (YXTestDiagramDelegate* delegate = host.delegateOf(dynamic_cast<YXDiagram*>(diagram)))
            {
                delegate->m_calls.clear();
                delegate->m_steps.clear();
            }
    }

    YXTestDiagramDelegate m_delegate;
};

// One size at a time: a smaller scene is not timed on the heap and text caches of a larger one.
TableScene& scene(int objects)
{
    static std::unique_ptr<TableScene> current;
    static int currentObjects = 0;
    if (!current || currentObjects != objects)
    {
        current.reset();
        current = std::make_unique<TableScene>(objects);
        currentObjects = objects;
    }
    return *current;
}

void BM_TableLoad(benchmark::State& state)
{
    TableScene& s = scene(int(state.range(0)));
    s.warmUp();
    double bytes = 0;
    for (auto _ : state)
    {
        // Outside the timing: mallinfo2 walks the whole heap, all sizes' scenes included.
        state.PauseTiming();
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        YXDiagram* diagram = s.load();
        state.PauseTiming();
        bytes = double(mallinfo2().uordblks - before);
        s.host.m_workspace->freeDiagram(diagram);
        s.forgetCalls();
        state.ResumeTiming();
    }
    state.counters["bytes_per_table"] = bytes / double(s.tables.size());
}

void BM_TableFirstLayout(benchmark::State& state)
{
    TableScene& s = scene(int(state.range(0)));
    s.warmUp();
    for (auto _ : state)
    {
        state.PauseTiming();
        YXDiagram* diagram = s.load();
        state.ResumeTiming();
        diagram->verifyLayout();
        state.PauseTiming();
        s.host.m_workspace->freeDiagram(diagram);
        s.forgetCalls();
        state.ResumeTiming();
    }
}

void BM_TableAdd(benchmark::State& state)
{
    TableScene& s = scene(int(state.range(0)));
    s.warmUp();
    for (auto _ : state)
    {
        state.PauseTiming();
        YXDiagram* diagram = s.makeDiagram();
        state.ResumeTiming();
        s.add(diagram);
        state.PauseTiming();
        s.host.freeDiagram(diagram);
        s.forgetCalls();
        state.ResumeTiming();
    }
}

void BM_TableRapidJsonParse(benchmark::State& state)
{
    const std::string& text = scene(int(state.range(0))).text;
    for (auto _ : state)
    {
        rapidjson::Document parsed;
        parsed.Parse(text.c_str());
        benchmark::DoNotOptimize(parsed.IsObject());
    }
}
} // namespace

#define YX_TABLE_SIZES ->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_TableRapidJsonParse) YX_TABLE_SIZES;
BENCHMARK(BM_TableLoad) YX_TABLE_SIZES;
BENCHMARK(BM_TableFirstLayout) YX_TABLE_SIZES;
BENCHMARK(BM_TableAdd) YX_TABLE_SIZES;
BENCHMARK_MAIN();

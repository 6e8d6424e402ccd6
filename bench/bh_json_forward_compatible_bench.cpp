// Saving and loading 20,000 records (about 5 MB) through the forward-compatible engine with minimal
// handlers, against bare RapidJSON DOM write and parse of the same bytes. Prints the two ratios.
//
// The write reference is a fair floor: a careful program writing its records straight through
// RapidJSON's writer emits the same events as the DOM walk does, at about the same cost. The parse
// reference is below the job: it reads the bytes into a DOM and makes no records, where a careful
// program would also copy each record's name, rectangle, flag and comment into its own object. The load
// ratio therefore overstates what the engine adds by that copy; it reads as the cost over reading the
// bytes at all.

#include "bh/bh_json.h"
#include "bh/bh_json_forward_compatible_engine.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds one fixed model, a root with kRecords children, and times the engine saving and loading
// it beside RapidJSON writing and parsing the same text. model() makes the objects once and
// documentText() saves them once; the load, parse and DOM write benchmarks start from that string.
// The engine reaches the objects through Factory, which hands out root handlers; those create the
// handlers for the children, and property lambdas move values between fields and JSON. On loading,
// onDone joins children to their parent. RatioReporter gathers times as runs end and prints the
// ratios last.
constexpr int kRecords = 20000;

struct BenchObject : BKJsonForwardCompatible
{
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool locked = false;
    std::string comment;
    // The parent owns its children, so deleting a root frees its whole tree. It also makes the
    // type impossible to copy.
    std::vector<std::unique_ptr<BenchObject>> children;
};

// The property names in the second array element must stay the same as the names the save and load
// handlers register. The strings are static because obtainJsonSchema returns them by reference.
const std::string& schema(bool root)
{
    static const std::string meta = R"({"_META_":true,"_VERSION_":"","ObjectVersion":"","ObjectName":"",)"
                                    R"("ObjectTypeID":"","ObjectTypeDisplayName":"","ResourceUUIDs":[""],)"
                                    R"("ChildObjectUUIDs":[""]})";
    static const std::string rootSchema = "[" + meta + R"(,{"_VERSION_":"1.0","Name":""}])";
    static const std::string recordSchema =
        "[" + meta +
        R"(,{"_VERSION_":"1.0","Name":"","Rect":"_REUSE_TEMPLATE_Rect","IsLocked":true,"Comment":""}])";
    return root ? rootSchema : recordSchema;
}

class SaveHandler : public IBPJsonForwardCompatibleSaveHandler
{
public:
    explicit SaveHandler(BenchObject* object, bool root) : m_object(object), m_root(root) {}
    STJsonForwardCompatibleObjectMeta obtainObjectMeta() override
    {
        // "Record" here is the same string obtainChildObjectPairs puts beside each child; change
        // both together.
        return {m_object->name, m_root ? "Root" : "Record", m_root ? "Root" : "Record"};
    }
    IBKJsonForwardCompatible* obtainObject() override { return m_object; }
    const std::string& obtainJsonSchema() override { return schema(m_root); }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }
    BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string&) override
    {
        auto* collection = new BKPropertyHandlerCollection;
        // The lambdas capture this pointer by value rather than the handler, so they depend on the
        // object staying alive but not on the handler.
        BenchObject* o = m_object;
        collection->addSavePropertyHandler("Name", [o](IBLJsonValue* v) { v->setString(o->name); });
        // The root schema has no property but Name, so the root stops here.
        if (m_root)
            return collection;
        collection->addSavePropertyHandler("Rect",
                                           [o](IBLJsonValue* v)
                                           {
                                               v->setInt("X", o->x);
                                               v->setInt("Y", o->y);
                                               v->setInt("Width", o->width);
                                               v->setInt("Height", o->height);
                                           });
        collection->addSavePropertyHandler("IsLocked", [o](IBLJsonValue* v) { v->setBool(o->locked); });
        collection->addSavePropertyHandler("Comment", [o](IBLJsonValue* v) { v->setString(o->comment); });
        return collection;
    }
    std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() override
    {
        std::vector<BHJsonForwardCompatibleChildPair> pairs;
        pairs.reserve(m_object->children.size());
        // The pairs carry plain pointers; the children stay owned by m_object.
        for (auto& child : m_object->children)
            pairs.emplace_back(child.get(), "Record");
        return pairs;
    }
    IBPJsonForwardCompatibleSaveHandler*
    createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child) override
    {
        // The downcast holds because obtainChildObjectPairs fills the pairs from BenchObject
        // children. Passing false selects the record schema and the full set of properties.
        return new SaveHandler(static_cast<BenchObject*>(child.first), false);
    }
    std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*> obtainAllChildHandlers() override
    {
        return {};
    }
    bool isObjectModified() override { return true; }
    void onDone(const IBLJsonValue*) override {}
    void onRootDone(const std::vector<IBKJsonForwardCompatible*>&) override {}

private:
    // Borrowed, not owned: it points into the static tree that model() keeps.
    BenchObject* m_object;
    bool m_root;
};

class LoadHandler : public IBPJsonForwardCompatibleLoadHandler
{
public:
    explicit LoadHandler(bool root) : m_root(root) {}
    const std::string& obtainJsonSchema() override { return schema(m_root); }
    std::vector<std::string> obtainReusableJsonSchemas() override { return {}; }
    // With no existing object to offer, a load fills the new BenchObject that createObject makes,
    // so iterations share no records.
    IBKJsonForwardCompatible* obtainExistingObject() override { return nullptr; }
    IBKJsonForwardCompatible* createObject() override { return new BenchObject; }
    void setupDefaultValues(IBKJsonForwardCompatible*, const std::string&) override {}
    BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                     const std::string&) override
    {
        auto* collection = new BKPropertyHandlerCollection;
        // Valid because createObject makes nothing but BenchObject.
        auto* o = static_cast<BenchObject*>(object);
        collection->addLoadPropertyHandler("Name",
                                           [o](IBLJsonValue* v)
                                           {
                                               o->name = v->asString();
                                               return true;
                                           });
        if (m_root)
            return collection;
        collection->addLoadPropertyHandler("Rect",
                                           [o](IBLJsonValue* v)
                                           {
                                               v->getInt("X", o->x);
                                               v->getInt("Y", o->y);
                                               v->getInt("Width", o->width);
                                               v->getInt("Height", o->height);
                                               return true;
                                           });
        collection->addLoadPropertyHandler("IsLocked",
                                           [o](IBLJsonValue* v)
                                           {
                                               o->locked = v->asBool();
                                               return true;
                                           });
        collection->addLoadPropertyHandler("Comment",
                                           [o](IBLJsonValue* v)
                                           {
                                               o->comment = v->asString();
                                               return true;
                                           });
        return collection;
    }
    IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string&) override
    {
        // The type ID is ignored because the root's children are of one kind.
        return new LoadHandler(false);
    }
    // Takes the plain child pointers into the parent's unique_ptrs, which makes the parent their
    // owner. Nothing else may delete them after this. A record without children passes an empty
    // list and is left unchanged.
    void onDone(IBKJsonForwardCompatible* object, const BHJsonForwardCompatibleChildren& children) override
    {
        auto* parent = static_cast<BenchObject*>(object);
        parent->children.reserve(children.size());
        for (const auto& [typeID, child] : children)
            parent->children.emplace_back(static_cast<BenchObject*>(child));
    }
    void onRootDone(IBKJsonForwardCompatible*, const BHJsonForwardCompatibleChildren&) override {}

private:
    bool m_root;
};

// Makes handlers for roots alone, hence the true in both methods; child handlers come from the
// handlers themselves. The integer type and the context are ignored, as there is one kind of root.
class Factory : public IBPJsonForwardCompatibleSaveLoadHandlerFactory
{
public:
    IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int, STJsonForwardCompatibleContext*,
                                                           IBKJsonForwardCompatible* object) override
    {
        return new SaveHandler(static_cast<BenchObject*>(object), true);
    }
    IBPJsonForwardCompatibleLoadHandler* createLoadHandler(int, STJsonForwardCompatibleContext*,
                                                           IBKJsonForwardCompatible*) override
    {
        return new LoadHandler(true);
    }
};

// The tree is built on the first call and shared by every later one, so the returned reference
// stays valid between benchmarks.
BenchObject& model()
{
    static BenchObject root = []
    {
        BenchObject r;
        r.setObjectUUID("root");
        r.name = "Bench";
        uint32_t state = 12345;
        for (int i = 0; i < kRecords; ++i)
        {
            // The unsigned arithmetic wraps modulo 2^32, so each run of the program gives the same
            // records. The first step turns 12345 into 87628868, which gives x 3868, y 2300, width
            // 120 + 68 = 188, height 60 + 4 = 64, locked true and a comment ending in 868.
            state = state * 1664525u + 1013904223u;
            auto child = std::make_unique<BenchObject>();
            // Starting at 10000000 keeps the number at eight digits for all records, up to
            // 10019999, so the UUIDs are distinct and equally long.
            child->setObjectUUID("3F2504E0-" + std::to_string(10000000 + i));
            child->name = "Table " + std::to_string(i);
            child->x = int(state % 5000);
            child->y = int((state >> 8) % 5000);
            child->width = 120 + int(state % 200);
            child->height = 60 + int((state >> 4) % 300);
            // An odd multiplier and an odd increment flip the lowest bit at each step, so locked
            // alternates true, false, true from record to record.
            child->locked = state % 2 == 0;
            child->comment = "K\xC3\xA9" + std::to_string(state % 1000);
            r.children.push_back(std::move(child));
        }
        return r;
    }();
    return root;
}

// Saved by the engine itself, so the RapidJSON benchmarks handle the same bytes that BM_EngineSave
// produces.
const std::string& documentText()
{
    static const std::string text = []
    {
        Factory factory;
        std::string out;
        BH::JsonForwardCompatible::saveDocument(&factory, {{1, &model()}}, out);
        return out;
    }();
    return text;
}

void BM_EngineSave(benchmark::State& state)
{
    Factory factory;
    for (auto _ : state)
    {
        // A fresh string for each iteration keeps its growth and release in the measured time, as
        // the StringBuffer inside the loop does in BM_RapidJsonWrite.
        std::string text;
        BH::JsonForwardCompatible::saveDocument(&factory, {{1, &model()}}, text);
        benchmark::DoNotOptimize(text.data());
    }
    // Runs after the timed loop, so a first call that has to build the text here adds nothing to
    // the save time.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(documentText().size()));
}

void BM_RapidJsonWrite(benchmark::State& state)
{
    rapidjson::Document document;
    // Parsed before the loop, so the loop times the walk over a finished DOM and the writing
    // alone.
    document.Parse(documentText().data(), documentText().size());
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(documentText().size()));
}

void BM_EngineLoad(benchmark::State& state)
{
    Factory factory;
    for (auto _ : state)
    {
        std::vector<BH::JsonForwardCompatible::LoadedRoot> roots;
        // Whatever name it is given, the lambda answers 1, the number the document was saved with.
        BH::JsonForwardCompatible::loadDocument(
            &factory, documentText(), [](const std::string&) { return 1; }, roots);
        // Frees the records too, through the ownership set up in onDone. It stays inside the loop
        // because the DOM in BM_RapidJsonParse is also destroyed within its iteration.
        for (auto& root : roots)
            delete root.object;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(documentText().size()));
}

void BM_RapidJsonParse(benchmark::State& state)
{
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse(documentText().data(), documentText().size());
        // MemberCount requires the top value to be a JSON object; reading it keeps the parse from
        // being optimised away.
        benchmark::DoNotOptimize(document.MemberCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(documentText().size()));
}

// Prints each engine run's time as a ratio to its bare RapidJSON counterpart after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keyed by the full benchmark name, so a later run with the same name replaces the earlier
        // time. The time is per iteration, in the unit set at registration.
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Called after the last run, when both sides of each ratio have been recorded.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("document: %zu bytes, %d records\n", documentText().size(), kRecords);
        auto ratio = [&](const char* engine, const char* bare)
        {
            // A pair with a missing side, for instance one left out by a filter, prints nothing,
            // and the zero check guards the division. Times of 30 and 20 print 1.50x. The target
            // is text only: a higher ratio does not change the exit code.
            if (m_times.count(engine) && m_times.count(bare) && m_times[bare] > 0)
                std::printf("%s / %s: %.2fx (target 2x)\n", engine, bare, m_times[engine] / m_times[bare]);
        };
        // These strings must equal the registered names exactly; an added argument would extend
        // the name and the ratio would drop out.
        ratio("BM_EngineSave", "BM_RapidJsonWrite");
        ratio("BM_EngineLoad", "BM_RapidJsonParse");
    }

private:
    std::map<std::string, double> m_times;
};
} // namespace

// Both sides of a ratio need the same unit, since the reporter divides the times as they are. In
// this order the save run has already built documentText() before the load and parse loops ask for
// it.
BENCHMARK(BM_EngineSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonParse)->Unit(benchmark::kMillisecond);

// Written out instead of using BENCHMARK_MAIN so that RatioReporter can be passed to the run.
// Initialize comes first because it reads the benchmark flags from the command line.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

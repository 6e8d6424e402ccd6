// Parse and write cost of BLJson against bare RapidJSON DOM on a ~5 MB document shaped like a saved diagram.
//
// The references do the same job and are the floor for it: RapidJSON parsing the same text into a DOM that
// owns its strings, with the flags BLJson parses with (bounded stack, UTF-8 validation, exact doubles), and
// writing that DOM back compact, as BLJson writes by default. A careful program that wants a tree of the
// document it can read and change would do about that; RapidJSON's in-place parse or its SAX reader are
// cheaper but leave no tree that outlives the text, so they do less than BLJson is asked to.
// BM_ParseRapidJsonDomDefaultFlags only shows what those flags cost RapidJSON.

#include "bh/bh_json.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string>

namespace
{
// The flags BLJson parses with, so the DOM comparison does the same work (bounded stack, UTF-8 validation,
// exact doubles).
constexpr unsigned kSameFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag;

// Deterministic generator: tables with rectangles, colours and field lists, some non-ASCII text.
std::string makeDocument(size_t targetBytes)
{
    uint32_t state = 12345;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    BLJson document;
    document.setString("Version", "17.0.0000");
    IBLJsonValue* objects = document.setArray("DiagramObjects");
    for (int i = 0;; ++i)
    {
        IBLJsonValue* object = objects->appendElement();
        object->setString("Name", "Table " + std::to_string(i));
        object->setString("RefUUID", "3F2504E0-4F89-11D3-9A0C-" + std::to_string(100000000000 + next()));
        object->setInt64("Serial", int64_t(next()) * 100003);
        IBLJsonValue* rect = object->setObject("Rect");
        rect->setInt("X", int(next() % 5000));
        rect->setInt("Y", int(next() % 5000));
        rect->setInt("Width", 120 + int(next() % 200));
        rect->setInt("Height", 60 + int(next() % 300));
        IBLJsonValue* color = object->setObject("Color");
        color->setInt("R", int(next() % 256));
        color->setInt("G", int(next() % 256));
        color->setInt("B", int(next() % 256));
        color->setDouble("A", (next() % 1000) / 1000.0);
        object->setBool("IsLocked", next() % 2 == 0);
        object->setString("Comment",
                          "Kund\xC3\xA9nregister \xE2\x80\x94 row " + std::to_string(next() % 1000));
        IBLJsonValue* fields = object->setArray("Fields");
        const int fieldCount = 4 + int(next() % 12);
        for (int f = 0; f < fieldCount; ++f)
        {
            IBLJsonValue* field = fields->appendElement();
            field->setString("name", "column_" + std::to_string(f));
            field->setString("type", f % 3 ? "varchar(255)" : "integer");
            field->setBool("pk", f == 0);
            field->setInt("length", 255);
            field->setDouble("weight", next() / 16777216.0);
        }
        if (i % 256 == 0 && document.toString().size() >= targetBytes)
            break;
    }
    return document.toString();
}

const std::string& documentText()
{
    static const std::string text = makeDocument(5 * 1024 * 1024);
    return text;
}

void BM_ParseBLJson(benchmark::State& state)
{
    const std::string& text = documentText();
    for (auto _ : state)
    {
        BLJson document(text);
        benchmark::DoNotOptimize(document.getSize());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_ParseRapidJsonDomSameFlags(benchmark::State& state)
{
    const std::string& text = documentText();
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse<kSameFlags>(text.data(), text.size());
        benchmark::DoNotOptimize(document.MemberCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_ParseRapidJsonDomDefaultFlags(benchmark::State& state)
{
    const std::string& text = documentText();
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.MemberCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_WriteBLJson(benchmark::State& state)
{
    const std::string& text = documentText();
    BLJson document(text);
    for (auto _ : state)
    {
        std::string out = document.toString();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_WriteRapidJsonDom(benchmark::State& state)
{
    const std::string& text = documentText();
    rapidjson::Document document;
    document.Parse<kSameFlags>(text.data(), text.size());
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
} // namespace

BENCHMARK(BM_ParseBLJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRapidJsonDomSameFlags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRapidJsonDomDefaultFlags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBLJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRapidJsonDom)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/template/ContainerCodecs.h"

namespace {

constexpr size_t DOCUMENT_BYTES = 1 << 20;

// Member names in a scrambled order, as a table keyed by id is written.
std::string Name(long i) { return std::string("m") + std::to_string((i * 7919) % 1000003); }

// A 1 MB object of numbered members.
const std::string& LargeObject() {
    static const std::string text = [] {
        std::string out = "{";
        for (long i = 0; out.size() < DOCUMENT_BYTES; ++i)
            out += (i ? ",\"" : "\"") + Name(i) + "\":" + std::to_string(i);
        return out + "}";
    }();
    return text;
}

// The same names and numbers as LargeObject, as one array.
const std::string& LargeArray() {
    static const std::string text = [] {
        std::string out = "[";
        for (long i = 0; out.size() < DOCUMENT_BYTES; ++i)
            out += (i ? ",\"" : "\"") + Name(i) + "\"," + std::to_string(i);
        return out + "]";
    }();
    return text;
}

// 1 MB of sixteen tables of records, each table an object keyed by name.
const std::string& NestedObjects() {
    static const std::string text = [] {
        std::string out = "{";
        long i = 0;
        for (int table = 0; table < 16; ++table) {
            out += (table ? ",\"t" : "\"t") + std::to_string(table) + "\":{";
            const size_t end = (table + 1) * DOCUMENT_BYTES / 16;
            for (bool first = true; out.size() < end; first = false, ++i)
                out += (first ? "\"" : ",\"") + Name(i) + "\":{\"n\":" + std::to_string(i) + ",\"on\":true}";
            out += "}";
        }
        return out + "}";
    }();
    return text;
}

// A record of a typical size, as a model stores it.
const std::string& SmallRecord() {
    static const std::string text =
        R"({"coins":1250.5,"cash":0.0,"isNewUser":false,"level":37,"stars":[3,2,3,1,3,3,2,3],)"
        R"("daily":{"day":12,"claimed":[true,false,true],"next":"2024-05-01"},"name":"player"})";
    return text;
}

void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto json = engine::ParseJson(text);
        if (!json) state.SkipWithError("not parsed");
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void ParseWithLibrary(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseJsonObject(benchmark::State& state) { Parse(state, LargeObject()); }
BENCHMARK(BM_ParseJsonObject)->Unit(benchmark::kMillisecond);

void BM_ParseJsonArray(benchmark::State& state) { Parse(state, LargeArray()); }
BENCHMARK(BM_ParseJsonArray)->Unit(benchmark::kMillisecond);

void BM_ParseJsonNestedObjects(benchmark::State& state) { Parse(state, NestedObjects()); }
BENCHMARK(BM_ParseJsonNestedObjects)->Unit(benchmark::kMillisecond);

void BM_ParseJsonSmallRecord(benchmark::State& state) { Parse(state, SmallRecord()); }
BENCHMARK(BM_ParseJsonSmallRecord)->Unit(benchmark::kMicrosecond);

// The library's own parser, for comparison; its objects cost the square of their size, so the
// 1 MB object is parsed once.
void BM_LibraryParseJsonObject(benchmark::State& state) { ParseWithLibrary(state, LargeObject()); }
BENCHMARK(BM_LibraryParseJsonObject)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LibraryParseJsonArray(benchmark::State& state) { ParseWithLibrary(state, LargeArray()); }
BENCHMARK(BM_LibraryParseJsonArray)->Unit(benchmark::kMillisecond);

void BM_LibraryParseJsonSmallRecord(benchmark::State& state) { ParseWithLibrary(state, SmallRecord()); }
BENCHMARK(BM_LibraryParseJsonSmallRecord)->Unit(benchmark::kMicrosecond);

// A table of 50,000 entries written as a JSON object, as a stored record is saved.
void BM_EncodeTable(benchmark::State& state) {
    std::map<std::string, int> table;
    for (int i = 0; i < 50000; ++i) table[Name(i)] = i;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Codec<std::map<std::string, int>>::Encode(table));
}
BENCHMARK(BM_EncodeTable)->Unit(benchmark::kMillisecond);

}  // namespace

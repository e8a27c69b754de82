// Reading JSON objects of many distinct keys: a record read through JsonRecord, and the nrbf
// tool's graph read from its JSON text, against the JSON library's own ordered parse (whose
// key search per insert makes it quadratic in the keys) at the sizes it can still finish.
//   tools/bench.sh io_jsonParse
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/jsonRecord.h"
#include "tools/nrbf/graphJson.h"

namespace {

struct savedButtons {
    std::vector<float> saveButtonsPosX;
    std::vector<float> saveButtonsPosY;
    ENGINE_JSON_RECORD(savedButtons, saveButtonsPosX, saveButtonsPosY)
};

// A settings-like object of `keys` distinct keys (about 15 bytes each) and `tail` after them.
std::string manyKeys(int keys, const std::string& tail) {
    std::string text = "{\n";
    for (int i = 0; i < keys; ++i) text += "    \"unusedKey" + std::to_string(i) + "\": 0,\n";
    return text + tail + "\n}";
}

void RecordRead(benchmark::State& state) {
    const std::string text =
        manyKeys(static_cast<int>(state.range(0)), R"("saveButtonsPosX": [1])");
    for (auto _ : state) {
        savedButtons record;
        std::string error;
        if (!engine::JsonRecord::readInto(record, text, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(RecordRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void GraphRead(benchmark::State& state) {
    const std::string text =
        manyKeys(static_cast<int>(state.range(0)),
                 R"("root": 1, "objects": [{"id": 1, "kind": "string", "value": "s"}])");
    for (auto _ : state) {
        auto graph = nrbftool::graphFromJsonText(text);
        if (!graph) state.SkipWithError(graph.error().text().c_str());
        benchmark::DoNotOptimize(graph);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(GraphRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The library's ordered parse, which the readers used before: the figure to compare with.
void LibraryOrderedParse(benchmark::State& state) {
    const std::string text =
        manyKeys(static_cast<int>(state.range(0)), R"("saveButtonsPosX": [1])");
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LibraryOrderedParse)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

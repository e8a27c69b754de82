// Encode and decode of a save-like stream (a list of 10,000 records with ints, floats, strings
// and a nested list) by our codec, and the same work by mono's binary formatter in the same
// run: the peer program times its own loops and the figures are reported as counters.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbf.h"

namespace nrbf = engine::nrbf;

namespace {

// Nested element of benchRecord's items. It stays an aggregate, so benchData can fill it with a
// braced list in field order: id, value, flag.
struct benchItem {
    static constexpr auto nrbfClassName = "benchItem";
    int id = 0;
    float value = 0;
    bool flag = false;
    // Pairs each stream name with a pointer to member. The names are plain strings, so renaming a
    // C++ field leaves them unchanged.
    static constexpr auto nrbfMembers() {
        return std::tuple{nrbf::member("id", &benchItem::id),
                          nrbf::member("value", &benchItem::value),
                          nrbf::member("flag", &benchItem::flag)};
    }
};

struct benchRecord {
    static constexpr auto nrbfClassName = "benchRecord";
    int id = 0;
    std::string name;
    float x = 0, y = 0, z = 0;
    std::string category;
    bool active = false;
    int count = 0;
    std::vector<benchItem> items;
    static constexpr auto nrbfMembers() {
        using R = benchRecord;
        return std::tuple{
            nrbf::member("id", &R::id),         nrbf::member("name", &R::name),
            nrbf::member("x", &R::x),           nrbf::member("y", &R::y),
            nrbf::member("z", &R::z),           nrbf::member("category", &R::category),
            nrbf::member("active", &R::active), nrbf::member("count", &R::count),
            nrbf::member("items", &R::items)};
    }
};

// Also passed to the peer on its command line, so both sides work on the same number of records.
constexpr int recordCount = 10000;

// The same data as the peer's BenchData (with recordCount records).
std::vector<benchRecord> benchData(int recordCount = ::recordCount) {
    // The parameter hides the constant of the same name, so encode can ask for ten times as many
    // records.
    std::vector<benchRecord> list(static_cast<std::size_t>(recordCount));
    for (int i = 0; i < recordCount; ++i) {
        benchRecord& r = list[static_cast<std::size_t>(i)];
        r.id = i;
        r.name = "Record number " + std::to_string(i);
        r.x = static_cast<float>(i) * 0.5f;
        r.y = static_cast<float>(-i);
        r.z = 3.25f;
        // Only seven distinct category strings recur through the list, while every name is unique.
        r.category = "category " + std::to_string(i % 7);
        r.active = i % 2 == 0;
        r.count = i * 3;
        for (int k = 0; k < 3; ++k) {
            // Record 4 gets item values 4, 5.5 and 7, and only its middle item has the flag set.
            r.items.push_back({k, static_cast<float>(k) * 1.5f + static_cast<float>(i), k == 1});
        }
    }
    return list;
}

void encode(benchmark::State& state) {
    auto data = benchData(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto stream = nrbf::write(data);
        bytes = stream.value().size();
        benchmark::DoNotOptimize(stream.value().data());
    }
    // Widened to 64 bits before multiplying, since the total covers all iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    // The rate is records * 1e-6 per second of one iteration, and inverting it gives microseconds
    // per record. With 10,000 records in 5 ms: 0.01 / 0.005 = 2, inverted 0.5.
    state.counters["us_per_record"] = benchmark::Counter(
        static_cast<double>(state.range(0)) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void decode(benchmark::State& state) {
    // Encoded once, outside the timed loop, so only reading is measured. No Arg is registered for
    // this benchmark, hence the default record count.
    auto stream = nrbf::write(benchData()).value();
    for (auto _ : state) {
        auto records = nrbf::read<std::vector<benchRecord>>(stream);
        if (!records.ok()) state.SkipWithError(records.error().text().c_str());
        benchmark::DoNotOptimize(records.value().data());
    }
    // Throughput counts encoded bytes, not the size of the records in memory.
    state.SetBytesProcessed(static_cast<std::int64_t>(stream.size()) * state.iterations());
}

// The peer's source, found through the source folder the build names.
std::filesystem::path peerSource() {
    return std::filesystem::path(PROJECT_SOURCE_DIR) / "tests/engine/nrbf/mono/NrbfPeer.cs";
}

// Runs the peer's own timing loop once: "encodeMBps decodeMBps bytes", or "" without mono.
std::string monoFigures() {
    namespace fs = std::filesystem;
    const fs::path source = peerSource();
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
        return {};
    // The process id keeps two runs at the same time from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("nrbf_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // mcs names the assembly after its output file, so this file name also sets the assembly name.
    std::string exe = (dir / "Assembly-CSharp.exe").string();
    std::string build = "mcs -nologo -out:'" + exe + "' '" + source.string() + "' >/dev/null 2>&1";
    // Stays empty when the build fails, the pipe can't be opened or the peer prints nothing;
    // monoFormatter then skips.
    std::string figures;
    if (std::system(build.c_str()) == 0) {
        std::string run = "mono '" + exe + "' bench " + std::to_string(recordCount) + " 20";
        if (FILE* pipe = popen(run.c_str(), "r")) {
            char line[256] = {};
            if (std::fgets(line, sizeof line, pipe) != nullptr) figures = line;
            // Waits for the peer to exit before its folder is deleted below.
            pclose(pipe);
        }
    }
    fs::remove_all(dir);
    return figures;
}

void monoFormatter(benchmark::State& state) {
    if (!std::filesystem::exists(peerSource())) {
        state.SkipWithError(("the formatter peer is missing: " + peerSource().string()).c_str());
        return;
    }
    // Static, so the peer is built and run at most once per process, even if the library calls
    // this function again.
    static const std::string figures = monoFigures();
    double encodeMBps = 0, decodeMBps = 0, bytes = 0;
    if (figures.empty() ||
        std::sscanf(figures.c_str(), "%lf %lf %lf", &encodeMBps, &decodeMBps, &bytes) != 3) {
        state.SkipWithError("mono or mcs is not installed; the formatter comparison is skipped");
        return;
    }
    // The loop does no real work, so its own time means nothing; the results are the counters
    // below.
    for (auto _ : state) benchmark::DoNotOptimize(figures.data());
    state.counters["mono_encode_MBps"] = encodeMBps;
    state.counters["mono_decode_MBps"] = decodeMBps;
    state.counters["mono_stream_bytes"] = bytes;
}

}  // namespace

// Two sizes, 10,000 and 100,000 records, let us_per_record show whether the cost grows in
// proportion.
BENCHMARK(encode)->Arg(recordCount)->Arg(10 * recordCount)->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Unit(benchmark::kMillisecond);
// One fixed iteration stops the library from raising the count to fill its minimum time with an
// almost empty loop.
BENCHMARK(monoFormatter)->Iterations(1);

// Peak memory of the demo: each level played alone, as `game_demo --level NAME` plays it, from
// its build until its travel to the next level starts (the depot, the last, to the end of its
// last window), then the whole scripted run from the home menu through the five levels to the
// depot's end. Each case runs in a process of its own, so its peak is its own: the peak resident
// memory (VmHWM), which holds the engine's object slabs and Bullet's memory as well as the heap,
// and the code's pages; "anon peak MB" leaves the code's pages out (resident anonymous memory,
// sampled every 30 frames), since a run through more levels touches more of the code.
// The whole run's figure should stay close to the largest level's ("x largest level"): a level
// left gives back what it built. For each level of the whole run it also prints what was held
// as the level arrived (heap in use and slabs, the mark of what the levels before it left
// behind) and the peak reached by the time it was left. LEVEL_MEMORY_STOP=NAME (see
// `stopLevel`) ends a case as level NAME arrives, for comparing what a heap profiler finds live
// then in the whole run and in the level alone. Every 30 frames it also samples the resident
// memory, so each level's highest sample tells how far the level grew after it arrived and how
// much of that the render textures' pixels hold; the closing note says so for the largest
// level, and splits the whole run's excess over that level into code and data.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/demoAssets.h"
#include "content/scenes/levelClock.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/objectHeap.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/render/renderTexture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Far more than the whole run takes; a run that has not ended by then is cut off there.
constexpr int kFrameLimit = 240000;

double megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

// A "VmXXX:   1234 kB" line of /proc/self/status, in bytes.
double statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) * 1024.0;
    return 0;
}

// Bytes the game holds now: the heap in use and the engine's object slabs.
double heldBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) +
           static_cast<double>(engine::detail::ObjectHeap::objects().reserved() +
                               engine::detail::ObjectHeap::transforms().reserved());
}

// Bytes of the engine's object slabs.
double slabBytes() {
    return static_cast<double>(engine::detail::ObjectHeap::objects().reserved() +
                               engine::detail::ObjectHeap::transforms().reserved());
}

// The scene objects and templates alive now (the templates' parts counted with them).
std::pair<int, int> objectCounts() {
    std::pair<int, int> counts{0, 0};
    for (const auto& o : engine::Engine::current()->objects())
        if (o && o->alive()) ++(o->isTemplate() ? counts.second : counts.first);
    return counts;
}

// The render textures made now: the bytes of their pixels and depth values, how many they are,
// the size of the largest.
struct Pictures {
    double bytes = 0;
    int count = 0;
    int largestWidth = 0;
    int largestHeight = 0;
};
Pictures renderTextures() {
    Pictures p;
    for (const auto& asset : engine::Engine::current()->assets()) {
        const auto* t = dynamic_cast<const engine::RenderTexture*>(asset.get());
        if (!t || !t->isCreated()) continue;
        const double pixels = static_cast<double>(t->width()) * t->height();
        p.bytes += pixels * (sizeof(engine::Color) + (t->depth() > 0 ? sizeof(float) : 0));
        ++p.count;
        if (pixels > static_cast<double>(p.largestWidth) * p.largestHeight) {
            p.largestWidth = t->width();
            p.largestHeight = t->height();
        }
    }
    return p;
}

// One level of a run: what was held as it arrived, the peak by the time it was left.
struct Stretch {
    std::string level;
    int frames = 0;
    double heldAtArrival = 0;
    double peakWhenLeft = 0;
    double slabsAtArrival = 0;
    double anonAtArrival = 0;  // resident anonymous memory
    int objectsAtArrival = 0;
    int templatesAtArrival = 0;
    bool left = false;
    // The highest resident sample while it played, over the resident memory on arrival; at that
    // sample: the file-backed part (code and read-only data) and the render textures.
    double residentAtArrival = 0;
    double highestSample = 0;
    double fileAtHighest = 0;
    Pictures pictures;
};

// Samples the resident memory into the level being played.
void sample(Stretch& s) {
    const double resident = statusBytes("VmRSS");
    if (resident <= s.highestSample) return;
    s.highestSample = resident;
    s.fileAtHighest = statusBytes("RssFile");
    s.pictures = renderTextures();
}

// With LEVEL_MEMORY_STOP=NAME a case plays in this process (no child, so a heap profiler run
// on the program sees it; saves go where ENGINE_DATA_PATH says) and ends the process as level
// NAME arrives.
const char* stopLevel() {
    return std::getenv("LEVEL_MEMORY_STOP");
}

// Whether the level being played has run past the end of its last window.
bool pastLastWindow() {
    const auto* clock = engine::findObjectOfType<content::LevelClock>();
    return clock && !clock->windows.empty() &&
           content::LevelClock::now() >= clock->windows.back().end + 1.0f;
}

// Plays from scene `start` until `lastLevel` is left or has played its last window; returns one
// line per level played ("level frames held peak") and a last line with the whole peak.
std::string playAndMeasure(const std::string& start, const std::string& lastLevel) {
    engine::Debug::setSink([](const engine::LogEntry&) {});
    const std::vector<std::string>& levels = content::demoLevels();
    std::vector<Stretch> stretches;
    double anonPeak = 0;
    {
        std::vector<std::string> journal;
        engine::Engine engine;
        content::registerDemoScenes(journal);
        std::string loaded;
        engine::SceneManager::subscribeSceneLoaded(
            [&loaded](engine::Scene& scene, engine::LoadSceneMode) { loaded = scene.name(); });
        engine::SceneManager::loadScene(start);
        bool done = false;
        for (int f = 0; f < kFrameLimit && !done; ++f) {
            engine.runFrame(kStep);
            if (!loaded.empty()) {
                const bool isLevel =
                    std::find(levels.begin(), levels.end(), loaded) != levels.end();
                // A level built again (from a save) goes on as the same stretch; any other
                // scene leaves it, and the peak then is the level's.
                const bool same = !stretches.empty() && stretches.back().level == loaded;
                if (!same && !stretches.empty() && !stretches.back().left) {
                    stretches.back().peakWhenLeft = statusBytes("VmHWM");
                    stretches.back().left = true;
                    if (stretches.back().level == lastLevel) break;
                }
                if (isLevel && !same) {
                    // Ends the process as the level asked for arrives: what a heap profiler
                    // then lists as still allocated is what was held on arrival.
                    if (const char* stop = stopLevel(); stop && loaded == stop) _exit(0);
                    const auto [objects, templates] = objectCounts();
                    stretches.push_back({loaded, 0, heldBytes(), 0, slabBytes(),
                                         statusBytes("RssAnon"), objects, templates});
                    stretches.back().residentAtArrival = statusBytes("VmRSS");
                }
                loaded.clear();
            }
            if (f % 30 == 0) {
                anonPeak = std::max(anonPeak, statusBytes("RssAnon"));
                if (!stretches.empty() && !stretches.back().left) sample(stretches.back());
            }
            if (!stretches.empty()) {
                ++stretches.back().frames;
                done = stretches.back().level == lastLevel && pastLastWindow();
            }
            journal.clear();
        }
        if (!stretches.empty() && !stretches.back().left)
            stretches.back().peakWhenLeft = statusBytes("VmHWM");
    }
    engine::Debug::setSink({});
    std::ostringstream out;
    for (const Stretch& s : stretches)
        out << s.level << ' ' << s.frames << ' ' << s.heldAtArrival << ' ' << s.peakWhenLeft << ' '
            << s.slabsAtArrival << ' ' << s.anonAtArrival << ' ' << s.objectsAtArrival << ' '
            << s.templatesAtArrival << ' ' << s.residentAtArrival << ' ' << s.highestSample << ' '
            << s.fileAtHighest << ' ' << s.pictures.bytes << ' ' << s.pictures.count << ' '
            << s.pictures.largestWidth << ' ' << s.pictures.largestHeight << '\n';
    out << "peak " << statusBytes("VmHWM") << '\n';
    out << "anonPeak " << anonPeak << '\n';
    return out.str();
}

// Runs `playAndMeasure` in a child process and returns what it wrote; empty when it failed.
std::string inChild(const std::string& start, const std::string& lastLevel) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        close(pipeEnds[0]);
        // Saves and preferences go to a folder of the run's own, so every run starts afresh.
        char folder[] = "/tmp/level-memory-XXXXXX";
        if (!mkdtemp(folder)) _exit(1);
        setenv("ENGINE_DATA_PATH", folder, 1);
        const std::string text = playAndMeasure(start, lastLevel);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        const ssize_t written = write(pipeEnds[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

struct Measured {
    std::vector<Stretch> stretches;
    double peak = 0;
    double anonPeak = 0;
};

Measured parse(const std::string& text) {
    Measured m;
    std::istringstream in(text);
    std::string name;
    while (in >> name) {
        if (name == "peak") {
            in >> m.peak;
            continue;
        }
        if (name == "anonPeak") {
            in >> m.anonPeak;
            continue;
        }
        Stretch s;
        s.level = name;
        in >> s.frames >> s.heldAtArrival >> s.peakWhenLeft >> s.slabsAtArrival >>
            s.anonAtArrival >> s.objectsAtArrival >> s.templatesAtArrival >> s.residentAtArrival >>
            s.highestSample >> s.fileAtHighest >> s.pictures.bytes >> s.pictures.count >>
            s.pictures.largestWidth >> s.pictures.largestHeight;
        m.stretches.push_back(s);
    }
    return m;
}

// The levels played alone so far in this program, by level: the peaks, resident and anonymous,
// and the level's own line.
struct AlonePeak {
    double peak = 0;
    double anonPeak = 0;
    Stretch stretch;
};
std::map<std::string, AlonePeak>& levelPeaks() {
    static std::map<std::string, AlonePeak> peaks;
    return peaks;
}

// One line per level played: what was held as it arrived (the heap in use and the slabs; the
// slabs alone; the resident anonymous memory), the peak by the time it was left, the objects
// alive on arrival, how far the resident memory grew after arrival and how much of it the
// render textures held at its highest. Returns the frames played.
int printStretches(const Measured& m) {
    int frames = 0;
    std::printf("%-10s %8s %16s %12s %14s %16s %18s %12s %14s\n", "level", "frames",
                "held on arrival", "of it slabs", "anon then", "peak when left",
                "objects/templates", "grown after", "of it pictures");
    for (const Stretch& s : m.stretches) {
        frames += s.frames;
        std::printf(
            "%-10s %8d %13.1f MB %9.1f MB %11.1f MB %13.1f MB %11d/%-6d %9.1f MB %11.1f MB\n",
            s.level.c_str(), s.frames, megabytes(s.heldAtArrival), megabytes(s.slabsAtArrival),
            megabytes(s.anonAtArrival), megabytes(s.peakWhenLeft), s.objectsAtArrival,
            s.templatesAtArrival, megabytes(s.highestSample - s.residentAtArrival),
            megabytes(s.pictures.bytes));
    }
    return frames;
}

void LevelAlone(benchmark::State& state, const std::string& level) {
    if (!content::checkDemoAssets()) {
        state.SkipWithError("the demo's assets are missing");
        return;
    }
    Measured m;
    if (stopLevel()) playAndMeasure(level, level);
    for (auto _ : state) m = parse(inChild(level, level));
    if (m.peak <= 0 || m.stretches.empty()) {
        state.SkipWithError("the level's process failed");
        return;
    }
    printStretches(m);
    levelPeaks()[level] = {m.peak, m.anonPeak, m.stretches.front()};
    state.counters["frames"] = m.stretches.front().frames;
    state.counters["peak MB"] = megabytes(m.peak);
    state.counters["anon peak MB"] = megabytes(m.anonPeak);
}

// What the largest level alone grows by after it arrives, and what the whole run holds beyond
// it at that level's highest sample: file-backed pages (the code the earlier levels ran) and
// the rest (the C heap's holes and what is kept across levels).
void closingNote(const AlonePeak& alone, const Measured& whole) {
    const Stretch& a = alone.stretch;
    std::printf(
        "note: %s alone grows %.1f MB after it arrives (%.1f -> %.1f MB resident); %.1f MB "
        "of it are the pixels and depth of %d render texture(s), the largest %dx%d",
        a.level.c_str(), megabytes(a.highestSample - a.residentAtArrival),
        megabytes(a.residentAtArrival), megabytes(a.highestSample), megabytes(a.pictures.bytes),
        a.pictures.count, a.pictures.largestWidth, a.pictures.largestHeight);
    for (const Stretch& w : whole.stretches) {
        if (w.level != a.level) continue;
        std::printf(
            "; in the whole run it reaches %.1f MB: %+.1f MB file-backed, %+.1f MB other",
            megabytes(w.highestSample), megabytes(w.fileAtHighest - a.fileAtHighest),
            megabytes((w.highestSample - w.fileAtHighest) - (a.highestSample - a.fileAtHighest)));
        break;
    }
    std::printf("\n");
}

void WholeRun(benchmark::State& state) {
    if (!content::checkDemoAssets()) {
        state.SkipWithError("the demo's assets are missing");
        return;
    }
    Measured m;
    if (stopLevel()) playAndMeasure("MainMenu", content::demoLevels().back());
    for (auto _ : state) m = parse(inChild("MainMenu", content::demoLevels().back()));
    if (m.peak <= 0 || m.stretches.empty()) {
        state.SkipWithError("the run's process failed");
        return;
    }
    const int frames = printStretches(m);
    state.counters["frames"] = frames;
    state.counters["peak MB"] = megabytes(m.peak);
    state.counters["anon peak MB"] = megabytes(m.anonPeak);
    double largest = 0, largestAnon = 0;
    const AlonePeak* top = nullptr;
    for (const auto& [level, peaks] : levelPeaks()) {
        if (peaks.peak > largest) top = &peaks;
        largest = std::max(largest, peaks.peak);
        largestAnon = std::max(largestAnon, peaks.anonPeak);
    }
    if (largest > 0) state.counters["x largest level"] = m.peak / largest;
    if (largestAnon > 0) state.counters["anon x largest"] = m.anonPeak / largestAnon;
    if (top) closingNote(*top, m);
}

const bool registered = [] {
    for (const std::string& level : content::demoLevels())
        benchmark::RegisterBenchmark(("LevelAlone/" + level).c_str(), LevelAlone, level)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark("WholeRun", WholeRun)->Unit(benchmark::kSecond)->Iterations(1);
    return true;
}();

}  // namespace

// The long run of one slot: the course saves slot 0 through its save hub and loads it back
// (the level built again and every section applied), 2,000 times, as a player who saves and
// loads all evening does. A round's time is the save and the load together. The slot's folder
// must keep its size (the save replaces the slot's records, it never adds to them) and the
// memory must stay flat: "folder KB" is the Save folder's size at the end, "resident growth MB"
// the resident memory gained from the end of the first 100 rounds to the last (the first
// rounds fill the allocator's caches and the store's kept lists).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "src/save/system/saveGameSystem.h"

namespace {

constexpr int kRounds = 2000;
constexpr int kWarmUpRounds = 100;

// The process's resident memory, in MB (VmRSS).
double residentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double folderKB(const std::string& folder) {
    std::uintmax_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) bytes += entry.file_size(ec);
    return static_cast<double>(bytes) / 1024.0;
}

class courseSlot {
  public:
    courseSlot()
        : folder_(std::filesystem::temp_directory_path().string() + "/save_course_rounds_" +
                  std::to_string(::getpid())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::setPersistentDataPath(folder_);
        engine::Preferences::setFolder(folder_);
        engine::Preferences::deleteAll();
        // The journal's lines are not wanted here; the level keeps writing them.
        engine::Debug::setSink([](const engine::LogEntry&) {});
        content::setLevelTravelEnabled(false);
        content::setLevelAreasOnly({"save"});
        content::registerDemoScenes(journal_);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(30);
    }
    ~courseSlot() {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
        std::filesystem::remove_all(folder_);
    }

    const std::string& folder() const { return folder_; }
    bool round() {
        saveGameSystem* hub = saves();
        if (!hub) return false;
        hub->setSaveGameTransformInfo(&player()->transform(), true);
        hub->selectSaveSlot(0);
        hub->saveGame();
        if (!hub->lastSaveSucceeded()) return false;
        hub->selectSaveSlot(0);
        if (!hub->canLoad) return false;
        hub->loadGame();
        step(10);
        journal_.clear();
        return saves() != nullptr;
    }

  private:
    engine::SceneObject* player() const { return engine::SceneObject::findWithTag("Player"); }
    saveGameSystem* saves() const {
        engine::SceneObject* p = player();
        return p ? p->getComponent<saveGameSystem>() : nullptr;
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.runFrames(1);
            if (engine::SceneObject* p = player())
                if (auto* pilot = p->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        }
    }

    std::string folder_;
    std::vector<std::string> journal_;
    engine::Engine engine_;
};

void BM_CourseSlotSavedAndLoaded(benchmark::State& state) {
    courseSlot course;
    int done = 0;
    double warmedUp = 0;
    for (auto _ : state) {
        if (!course.round()) {
            state.SkipWithError("a save or a load of the slot failed");
            return;
        }
        if (++done == kWarmUpRounds) warmedUp = residentMB();
    }
    state.counters["folder KB"] = folderKB(course.folder() + "/Save");
    state.counters["resident growth MB"] = residentMB() - warmedUp;
    state.counters["resident MB"] = residentMB();
}
BENCHMARK(BM_CourseSlotSavedAndLoaded)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace

#include "content/scenes/levelClock.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace content {

engine::Ref<LevelClock> LevelClock::current;

namespace {
// The drivers' progress in the running level; what a load under way hands on; what the level
// built from a load was handed; the names given to the running level's drivers.
std::map<std::string, int> progressNow, progressHanded, progressLoaded;
std::map<std::string, int> namesGiven;
}  // namespace

void LevelClock::awake() {
    // A level built afresh: its drivers start from nothing (a load hands theirs on below).
    progressNow.clear();
    progressLoaded.clear();
    namesGiven.clear();
    // The level is built at the end of a frame; its first frame is the next one, which a level
    // loaded at the start of the run reads as the first frame's step.
    startTime = engine::Time::time() - engine::Time::deltaTime();
    current = this;
}

void LevelClock::onDestroy() {
    if (current.get() == this) current = nullptr;
}

float LevelClock::reading(float elapsed) const {
    if (windows.empty()) return elapsed;
    float left = elapsed;
    for (size_t i = 0; i + 1 < windows.size(); ++i) {
        const float length = windows[i].end - windows[i].start;
        if (left < length) return windows[i].start + left;
        left -= length;
    }
    // Past the last window's end the clock runs on from it.
    return windows.back().start + left;
}

float LevelClock::playingSeconds() const {
    float total = 0;
    for (const Window& w : windows) total += w.end - w.start;
    return total;
}

namespace {
// The level and the clock reading of a load under way; the level's name is empty when none.
std::string resumeLevel;
float resumeReading = -1;
}  // namespace

void LevelClock::noteResume() {
    resumeLevel = engine::SceneManager::activeScene().name();
    resumeReading = now();
    // Played by hand no script runs: the areas stand from the start, and their drivers, which
    // only set them out, do so again in the level built from the slot.
    progressHanded = playedByHand() ? std::map<std::string, int>{} : progressNow;
}

float LevelClock::takeResume(const char* level) {
    const bool noted = !resumeLevel.empty() && level && resumeLevel == level;
    const float reading = resumeReading;
    resumeLevel.clear();
    resumeReading = -1;
    // A travel's arrival is a scene-change save's load: the level starts at its beginning.
    const bool loading = engine::Preferences::getInt("loadingGame", 0) == 1 &&
                         engine::Preferences::getInt("savingGameToChangeScene", 0) == 0;
    if (!noted || !loading) {
        progressHanded.clear();
        return -1;
    }
    return reading;
}

void LevelClock::resumeFrom(float reading) {
    // The game seconds the windows before the reading take, as the clock counts them.
    float before = 0;
    for (const Window& w : windows) {
        if (reading < w.end) {
            before += std::max(0.0f, reading - w.start);
            break;
        }
        before += w.end - w.start;
    }
    startTime = engine::Time::time() - (windows.empty() ? reading : before);
    resumedFrom = reading;
    progressLoaded = std::exchange(progressHanded, {});
    progressNow = progressLoaded;
}

bool LevelClock::passedAtLoad(float moment) {
    return resumedAt() > moment;
}

void LevelClock::noteProgress(const std::string& driver, int steps) {
    progressNow[driver] = steps;
}

int LevelClock::progressAtLoad(const std::string& driver) {
    const auto found = progressLoaded.find(driver);
    return found == progressLoaded.end() ? -1 : found->second;
}

std::string LevelClock::driverName(const std::string& area) {
    const int before = namesGiven[area]++;
    return before == 0 ? area : area + " #" + std::to_string(before + 1);
}

float LevelClock::resumedAt() {
    const LevelClock* clock = current.get();
    return clock ? clock->resumedFrom : -1;
}

float LevelClock::now() {
    const LevelClock* clock = current.get();
    return clock ? clock->reading(engine::Time::time() - clock->startTime) : engine::Time::time();
}

PhaseProgress::PhaseProgress(const std::string& area) : name_(LevelClock::driverName(area)) {}

void PhaseProgress::keep(int& phase) {
    if (!restored_) {
        restored_ = true;
        phase = std::max(phase, LevelClock::progressAtLoad(name_));
    }
    LevelClock::noteProgress(name_, phase);
}

}  // namespace content

#include "content/scenes/levelClock.h"

#include <algorithm>
#include <string>

#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace content {

engine::Ref<LevelClock> LevelClock::current;

void LevelClock::awake() {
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
}

float LevelClock::takeResume(const char* level) {
    const bool noted = !resumeLevel.empty() && level && resumeLevel == level;
    const float reading = resumeReading;
    resumeLevel.clear();
    resumeReading = -1;
    // A travel's arrival is a scene-change save's load: the level starts at its beginning.
    const bool loading = engine::Preferences::getInt("loadingGame", 0) == 1 &&
                         engine::Preferences::getInt("savingGameToChangeScene", 0) == 0;
    return noted && loading ? reading : -1;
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
}

float LevelClock::resumedAt() {
    const LevelClock* clock = current.get();
    return clock ? clock->resumedFrom : -1;
}

float LevelClock::now() {
    const LevelClock* clock = current.get();
    return clock ? clock->reading(engine::Time::time() - clock->startTime) : engine::Time::time();
}

}  // namespace content

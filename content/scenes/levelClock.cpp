#include "content/scenes/levelClock.h"

#include "engine/core/time.h"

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

float LevelClock::now() {
    const LevelClock* clock = current.get();
    return clock ? clock->reading(engine::Time::time() - clock->startTime) : engine::Time::time();
}

}  // namespace content

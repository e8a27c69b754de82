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

float LevelClock::now() {
    const LevelClock* clock = current.get();
    return clock ? engine::Time::time() - clock->startTime : engine::Time::time();
}

}  // namespace content

/*
 * Answers time queries from the clock of the current engine and writes its three settings back.
 * Reads go through one lookup that falls back to a default clock when no engine is current, while
 * writes are then dropped.
 */
#include "engine/core/time.h"

#include "engine/core/currentClock.h"
#include "engine/core/engine.h"

namespace engine {

const Clock& currentClock() {
    // Static because a reference to it is returned; with no engine, callers read times of 0, a
    // time scale of 1 and a 0.02 s fixed step.
    static const Clock none{};
    Engine* e = Engine::current();
    return e ? e->clock() : none;
}

float Time::time() {
    const Clock& c = currentClock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
    const Clock& c = currentClock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(currentClock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return currentClock().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return currentClock().smoothDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(currentClock().fixedTime);
}
float Time::fixedDeltaTime() {
    return currentClock().fixedDeltaTime;
}
// Real seconds per physics step: 0.02 at time scale 0.5 gives 0.04. At scale 0 the step is
// returned undivided.
float Time::fixedUnscaledDeltaTime() {
    const Clock& c = currentClock();
    return c.timeScale > 0 ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime;
}
float Time::timeScale() {
    return currentClock().timeScale;
}
float Time::maximumDeltaTime() {
    return currentClock().maximumDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(currentClock().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return currentClock().frameCount;
}
bool Time::inFixedTimeStep() {
    return currentClock().inFixedStep;
}

void Time::setTimeScale(float scale) {
    if (Engine* e = Engine::current()) e->clock().timeScale = scale < 0 ? 0 : scale;
}
// Zero, negative and NaN values fail the test and leave the old step in place.
void Time::setFixedDeltaTime(float seconds) {
    if (Engine* e = Engine::current(); e && seconds > 0) e->clock().fixedDeltaTime = seconds;
}
void Time::setMaximumDeltaTime(float seconds) {
    if (Engine* e = Engine::current(); e && seconds > 0) e->clock().maximumDeltaTime = seconds;
}

}  // namespace engine

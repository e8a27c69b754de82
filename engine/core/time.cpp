#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

const Clock& clock() {
    static const Clock none{};
    Engine* e = Engine::current();
    return e ? e->clock() : none;
}

}  // namespace

float Time::time() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
    const Clock& c = clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return clock().smoothDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(clock().fixedTime);
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
float Time::fixedUnscaledDeltaTime() {
    const Clock& c = clock();
    return c.timeScale > 0 ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime;
}
float Time::timeScale() {
    return clock().timeScale;
}
float Time::maximumDeltaTime() {
    return clock().maximumDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return clock().frameCount;
}
bool Time::inFixedTimeStep() {
    return clock().inFixedStep;
}

void Time::setTimeScale(float scale) {
    if (Engine* e = Engine::current()) e->clock().timeScale = scale < 0 ? 0 : scale;
}
void Time::setFixedDeltaTime(float seconds) {
    if (Engine* e = Engine::current(); e && seconds > 0) e->clock().fixedDeltaTime = seconds;
}
void Time::setMaximumDeltaTime(float seconds) {
    if (Engine* e = Engine::current(); e && seconds > 0) e->clock().maximumDeltaTime = seconds;
}

}  // namespace engine

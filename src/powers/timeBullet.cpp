/*
 * The toggle, the direct switch and the timed run all change time through applyTimeScale, which
 * keeps the recorded state, the clock and the physics step in line.
 */
#include "src/powers/timeBullet.h"

#include "engine/core/task.h"
#include "engine/core/time.h"

void timeBullet::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    // Without this, the earlier run would wake and restore normal speed partway through the new
    // one.
    stopTask(timeBulletTask);
    timeBulletTask = startTask(timeBulletForDuration(timeBulletDuration, timeScale));
}

void timeBullet::setBulletTimeState(bool state, float timeScale) {
    if (engine::Time::deltaTime() == 0) return;
    applyTimeScale(state, timeScale);
}

engine::Task timeBullet::timeBulletForDuration(float timeBulletDuration, float timeScale) {
    applyTimeScale(true, timeScale);
    // The wait counts real seconds: slowed game time would stretch the duration.
    co_await engine::waitForSecondsRealtime(timeBulletDuration);
    applyTimeScale(false, 1);
}

void timeBullet::activateTime() {
    if (engine::Time::deltaTime() == 0 || !timeBulletEnabled) return;
    applyTimeScale(!timeBulletActivated, timeBulletTimeSpeed);
}

void timeBullet::applyTimeScale(bool state, float timeScale) {
    timeBulletActivated = state;
    currentTimeScale = state ? timeScale : 1.0f;
    engine::Time::setTimeScale(currentTimeScale);
    // A scale of 0.1 gives a step of 0.002 s; a scale of 0 keeps the last step instead of setting
    // a zero one.
    if (currentTimeScale > 0) engine::Time::setFixedDeltaTime(0.02f * currentTimeScale);
}

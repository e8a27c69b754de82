/*
 * Switches the game clock between normal and slow speed. The toggle and the suspend and resume
 * pair go through `activateTime`, the set and timed forms through `setTimeValues`, and both end in
 * `applyTimeScale`, which keeps clock and physics step in proportion. Two task handles hold the
 * delayed work: the return after a pause and the end of a timed slow-down.
 */
#include "src/powers/timeControl/timeBullet.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

const engine::MessageTable* timeBullet::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateBulletTime", &timeBullet::inputActivateBulletTime)
            .add("activateTime", &timeBullet::activateTime)
            .add("disableTimeBullet", &timeBullet::disableTimeBullet)
            .add("disableTimeBulletTotally", &timeBullet::disableTimeBulletTotally)
            .add("reActivateTime", &timeBullet::reActivateTime)
            .add("stopReactivateTime", &timeBullet::stopReactivateTime)
            .add("setCustomTimeBulletDuration", &timeBullet::setCustomTimeBulletDuration)
            .add("setNewTimeBulletTimeSpeedValue", &timeBullet::setNewTimeBulletTimeSpeedValue)
            .add("setOriginalTimeBulletTimeSpeed", &timeBullet::setOriginalTimeBulletTimeSpeed)
            .add("setTimeBulletByInputEnabledState", &timeBullet::setTimeBulletByInputEnabledState);
    return &table;
}

void timeBullet::inputActivateBulletTime() {
    if (timeBulletEnabled && timeBulletByInputEnabled) activateTime();
}

void timeBullet::activateTime() {
    if (engine::Time::deltaTime() == 0 || !timeBulletEnabled) return;
    timeBulletActivated = !timeBulletActivated;
    if (timeBulletActivated) {
        timeBulletTime = timeBulletTimeSpeed;
    } else {
        timeBulletTime = 1;
        // Only the way back to normal resets the pitch here; `setTimeValues` does it in both
        // directions.
        changeAudioPitch();
    }
    applyTimeScale(timeBulletTime);
}

void timeBullet::setBulletTimeState(bool state, float timeScale) {
    if (engine::Time::deltaTime() == 0) return;
    setTimeValues(state, timeScale);
}

void timeBullet::setTimeValues(bool state, float timeScale) {
    if (!timeBulletEnabled) return;
    // A pending return from a pause would call the toggle and flip the state set here, so it is
    // cancelled first.
    stopTask(timeCoroutine);
    timeBulletActivated = state;
    timeBulletTime = timeScale;
    applyTimeScale(timeScale);
    changeAudioPitch();
}

void timeBullet::disableTimeBullet() {
    // With bullet time off, the toggle would switch it on, and a later `reActivateTime` would have
    // something to bring back.
    if (!timeBulletActivated) return;
    activateTime();
    previouslyActivated = true;
}

void timeBullet::disableTimeBulletTotally() {
    if (timeBulletActivated) activateTime();
    // Clearing the memory makes a following `reActivateTime` do nothing.
    previouslyActivated = false;
}

void timeBullet::reActivateTime() {
    if (!previouslyActivated) return;
    stopTask(timeCoroutine);
    timeCoroutine = startTask(reActivateTimeCoroutine());
    // The request is used up at once, so a second call does not restart the wait.
    previouslyActivated = false;
}

engine::Task timeBullet::reActivateTimeCoroutine() {
    // Game time: the wait ends only once the game runs again after a pause.
    co_await engine::waitForSeconds(0.001f);
    activateTime();
}

void timeBullet::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    stopTask(timeBulletXSecondsCoroutine);
    // The wait runs on the slowed game clock, so the length is scaled to match: 5 seconds at scale
    // 0.1 become 0.5 game seconds, which take about 5 real ones. This wait stands still while the
    // game is paused.
    timeBulletXSecondsCoroutine = startTask(
        activateTimeBulletXSecondsCoroutine(timeBulletDuration * timeScale, false, timeScale));
}

void timeBullet::activateTimeBulletXSeconds(float timeScale) {
    stopTask(timeBulletXSecondsCoroutine);
    // `customTimeBulletDuration` is waited for in real time and needs no scaling; unlike the other
    // form, this wait goes on during a pause.
    timeBulletXSecondsCoroutine =
        startTask(activateTimeBulletXSecondsCoroutine(customTimeBulletDuration, true, timeScale));
}

engine::Task timeBullet::activateTimeBulletXSecondsCoroutine(float seconds, bool realSeconds,
                                                             float timeScale) {
    // `setTimeValues` stops `timeCoroutine` but not the timed handle, so this task can call it
    // without cancelling itself.
    if (engine::Time::deltaTime() != 0) setTimeValues(true, timeScale);
    if (realSeconds)
        co_await engine::waitForSecondsRealtime(seconds);
    else
        co_await engine::waitForSeconds(seconds);
    if (engine::Time::deltaTime() != 0) setTimeValues(false, 1);
}

void timeBullet::applyTimeScale(float timeScale) {
    engine::Time::setTimeScale(timeScale);
    // At scale 0.1 the step becomes 0.002 game seconds, still one step per 0.02 real seconds. A
    // larger step would make physics visibly coarse in slow motion.
    engine::Time::setFixedDeltaTime(0.02f * timeScale);
}

void timeBullet::changeAudioPitch() {
    if (!restoreAudioPitch) return;
    for (AudioSource* source : engine::findObjectsOfType<AudioSource>()) source->setPitch(1);
}

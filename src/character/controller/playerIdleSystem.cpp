/*
 * Runs two tasks that share idleActive: one shows an entry for its duration and hands over through
 * playIdle, the other watches the input and pauses or restarts the first. currentIdleInfoIndex
 * selects the entry to start, while currentIdleInfo remembers the one started, so stopIdle can
 * clear the right flag.
 */
#include "src/character/controller/playerIdleSystem.h"

#include "engine/core/task.h"
#include "engine/math/random.h"
#include "src/character/controller/playerController.h"

void playerIdleSystem::start() {
    if (idleEnabledAtStart) playIdle();
    startTask(inputWatcher());
}

void playerIdleSystem::playIdle() {
    stopIdle();
    eventOnStartIdle.invoke();
    if (currentIdleInfoIndex < 0 || currentIdleInfoIndex >= int(idleInfoList.size())) return;
    currentIdleInfo = currentIdleInfoIndex;
    idleActive = true;
    idleTask_ = startTask(idlePlayer());
}

void playerIdleSystem::stopIdle() {
    stopTask(idleTask_);
    idleActive = false;
    if (currentIdleInfo >= 0 && currentIdleInfo < int(idleInfoList.size()))
        idleInfoList[size_t(currentIdleInfo)].currentState = false;
    eventOnStopIdle.invoke();
}

void playerIdleSystem::setIdleIndex(int newValue) {
    // Negative values pass through unchanged: with three entries, 3 becomes 0 but -1 stays, and
    // playIdle then starts no entry.
    currentIdleInfoIndex = newValue >= int(idleInfoList.size()) ? 0 : newValue;
}

engine::Task playerIdleSystem::idlePlayer() {
    idleInfo& entry = idleInfoList[size_t(currentIdleInfo)];
    entry.currentState = true;
    entry.eventToSetIdle.invoke();
    co_await engine::waitForSeconds(entry.duration);
    const int count = int(idleInfoList.size());
    int next = currentIdleInfoIndex + 1;
    if (playRandomIdle && count > 1) {
        // Draws again until the entry changes; the count > 1 test keeps a single entry from
        // looping forever.
        do next = engine::Random::range(0, count);
        while (next == currentIdleInfoIndex);
    }
    if (next >= count) next = 0;
    idleInfoList[size_t(currentIdleInfo)].currentState = false;
    currentIdleInfoIndex = next;
    idleInfoList[size_t(next)].currentState = true;
    // Must stay last: playIdle first stops this very task through its handle, then starts a new
    // one.
    playIdle();
}

engine::Task playerIdleSystem::inputWatcher() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        playerController* controller = mainPlayerController.get();
        if (!idleActive || !controller) continue;
        const bool input = controller->getRawAxisValues() != Vector2::zero();
        if (input && !idleStoppedAutomatically) {
            stopIdle();
            // stopIdle has just cleared this; without setting it again the loop would skip every
            // later step and miss the input's release.
            idleActive = true;
            idleStoppedAutomatically = true;
        } else if (!input && idleStoppedAutomatically) {
            currentIdleInfoIndex = 0;
            playIdle();
            idleStoppedAutomatically = false;
        }
    }
}

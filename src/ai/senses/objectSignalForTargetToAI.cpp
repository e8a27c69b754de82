/*
 * Repeats a forced noise from a task that runs updateSignal once per physics step. While no single
 * character is held, signals go out on a timer. Once checkToDetectAI has picked one, the timer
 * rests and the character's navigation driver is watched instead: the call is repeated while the
 * driver heads elsewhere, and may end on arrival.
 */
#include "src/ai/senses/objectSignalForTargetToAI.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"

void objectSignalForTargetToAI::start() {
    if (activateDetectionAtStart) activateSignalWithRate();
}

const engine::MessageTable* objectSignalForTargetToAI::messageTable() const {
    using T = objectSignalForTargetToAI;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateSignalWithRate", &T::activateSignalWithRate)
            .add("stopCheckSignalCoroutine", &T::stopCheckSignalCoroutine)
            .add("checkToDetectAI", &T::checkToDetectAI);
    return &table;
}

void objectSignalForTargetToAI::activateSignalWithRate() {
    // Stopping first keeps a second activation from leaving two loops running side by side.
    stopCheckSignalCoroutine();
    headedHere = false;
    signalCoroutine = startTask(signalTask());
    signalActive = true;
}

void objectSignalForTargetToAI::stopCheckSignalCoroutine() {
    stopTask(signalCoroutine);
    signalActive = false;
}

engine::Task objectSignalForTargetToAI::signalTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        updateSignal();
    }
}

void objectSignalForTargetToAI::checkToDetectAI() {
    const Vector3 origin = transform().position() + Vector3::up();
    // The loudness passed is 0 with the force flag set, so detection rests on the flag and not on
    // decibels.
    if (!checkToSendToSingleAI) {
        applyDamage::sendNoiseSignal(rangeToDetectAI, origin, layerDetection, 0, true, false,
                                     noiseID);
        return;
    }
    SceneObject* closest = applyDamage::sendNoiseSignalToClosestAI(
        rangeToDetectAI, origin, layerDetection, 0, true, false, noiseID);
    // Each call replaces the whole selection. When nobody is found, singleAIDetected turns false
    // and updateSignal goes back to its timer.
    currentAIDetected = closest;
    singleAIDetected = closest != nullptr;
    currentFindObjectivesSystem = nullptr;
    currentAINavMesh = nullptr;
    if (!closest) return;
    auto* registry = closest->getComponent<playerComponentsManager>();
    findObjectivesSystem* finder = registry ? registry->getFindObjectivesSystem() : nullptr;
    if (!finder) finder = closest->getComponent<findObjectivesSystem>();
    currentFindObjectivesSystem = finder;
    // The driver comes from the objectives system when there is one, and from the character's own
    // object otherwise. It may be null, which updateSignal reads as not heading here.
    currentAINavMesh = finder ? finder->getAINavMesh() : closest->getComponent<AINavMesh>();
}

// Whether the driver heads for this object: the object itself, or the spot where the character
// heard its call (a point of the character's own at the foot of the object).
bool objectSignalForTargetToAI::headsForThis(const Transform* followed) const {
    if (!followed) return false;
    if (followed == &transform()) return true;
    Vector3 apart = followed->position() - transform().position();
    // Height is dropped, so a spot 0.6 m away on x and z and 2 m higher still counts: about 0.85 m
    // is below kSpotReach.
    apart.y = 0;
    return apart.magnitude() < kSpotReach;
}

void objectSignalForTargetToAI::updateSignal() {
    if (singleAIDetected) {
        AINavMesh* driver = currentAINavMesh.get();
        Transform* followed = driver ? driver->getCurrentTarget() : nullptr;
        const bool stepping = driver && driver->isFollowingTarget();
        // Arrived: within 0.5 m, or, having walked to the call, standing at the driver's
        // stopping distance from it (the driver then lets an object target go).
        const bool near =
            currentAIDetected && Vector3::distance(currentAIDetected->transform().position(),
                                                   transform().position()) < 0.5f;
        // headedHere is required so that a character who has not set out yet is not taken for one
        // that has arrived.
        const bool stopped = headedHere && !stepping && (!followed || headsForThis(followed));
        if (disableSignalOnceAIReached && currentAIDetected &&
            ((headsForThis(followed) && near) || stopped)) {
            stopCheckSignalCoroutine();
            return;
        }
        // The rate does not apply here: the call goes out on each step until the driver turns to
        // this object. Clearing headedHere first makes arrival depend on a new walk.
        if (!headsForThis(followed)) {
            headedHere = false;
            checkToDetectAI();
        } else if (stepping) {
            headedHere = true;
        }
        return;
    }
    const float now = Time::time();
    // With a rate of 2 and a last signal at 10 s, the next goes out on the first step after 12 s.
    if (now > lastTimeSignalSent + sendDetectionSignalRate) {
        checkToDetectAI();
        lastTimeSignalSent = now;
    }
}

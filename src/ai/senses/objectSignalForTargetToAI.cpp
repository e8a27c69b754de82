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
    stopCheckSignalCoroutine();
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
    if (!checkToSendToSingleAI) {
        applyDamage::sendNoiseSignal(rangeToDetectAI, origin, layerDetection, 0, true, false,
                                     noiseID);
        return;
    }
    SceneObject* closest = applyDamage::sendNoiseSignalToClosestAI(
        rangeToDetectAI, origin, layerDetection, 0, true, false, noiseID);
    currentAIDetected = closest;
    singleAIDetected = closest != nullptr;
    currentFindObjectivesSystem = nullptr;
    currentAINavMesh = nullptr;
    if (!closest) return;
    auto* registry = closest->getComponent<playerComponentsManager>();
    findObjectivesSystem* finder = registry ? registry->getFindObjectivesSystem() : nullptr;
    if (!finder) finder = closest->getComponent<findObjectivesSystem>();
    currentFindObjectivesSystem = finder;
    currentAINavMesh = finder ? finder->getAINavMesh() : closest->getComponent<AINavMesh>();
}

void objectSignalForTargetToAI::updateSignal() {
    if (singleAIDetected) {
        AINavMesh* driver = currentAINavMesh.get();
        Transform* followed = driver ? driver->getCurrentTarget() : nullptr;
        if (!followed || followed != &transform()) {
            checkToDetectAI();
        } else if (disableSignalOnceAIReached && currentAIDetected &&
                   Vector3::distance(currentAIDetected->transform().position(),
                                     transform().position()) < 0.5f) {
            stopCheckSignalCoroutine();
        }
        return;
    }
    const float now = Time::time();
    if (now > lastTimeSignalSent + sendDetectionSignalRate) {
        checkToDetectAI();
        lastTimeSignalSent = now;
    }
}

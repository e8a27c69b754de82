#include "src/core/events/QRNConditionInfo.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/QRNConditionSystem.h"
#include "src/core/utils/QRN_Utils.h"

void QRNConditionInfo::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    playerAssignedProperly = player != nullptr;
}

void QRNConditionInfo::checkFunctionOnTriggerExit() {
    if (checkConditionOnCoroutine) stopUpdateCoroutine();
}

void QRNConditionInfo::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(QRN_Utils::findMainPlayerOnScene());
}

bool QRNConditionInfo::checkIfPlayerAssigned() {
    // A character assigned through the volume or setCurrentPlayer and destroyed since counts as
    // none, so the question falls back to the main player search (or the warning) instead of
    // answering about a character that no longer exists.
    if (playerAssignedProperly && !currentPlayer) playerAssignedProperly = false;
    if (playerAssignedProperly) return true;
    if (currentPlayer) return false;
    findPlayerOnScene();
    if (playerAssignedProperly) return true;
    Debug::log(
        "WARNING: no player controller has been assigned to the mission. Make sure to use a "
        "trigger to activate the mission or assign the player manually",
        &sceneObject());
    return false;
}

void QRNConditionInfo::setConditionResult(bool state) {
    if (showDebugPrint)
        Debug::log(std::string("Condition result: ") + (state ? "True" : "False"), &sceneObject());
    if (state)
        eventOnConditionComplete.invoke();
    else
        eventOnConditionNotComplete.invoke();
    if (!checkConditionOnCoroutine) return;
    if (state ? stopCoroutineOnConditionComplete : stopCoroutineOnConditionNotComplete)
        stopUpdateCoroutine();
}

void QRNConditionInfo::stopUpdateCoroutine() {
    ++pollingGeneration_;
    stopTask(updateTask_);
    coroutineUpdateInProcess = false;
}

void QRNConditionInfo::setCheckConditionPausedState(bool state) {
    checkConditionPaused = state;
}

void QRNConditionInfo::checkConditionWithoutUsing() {
    evaluateWithoutUse([this] { checkIfConditionComplete(); });
}

void QRNConditionInfo::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other.sceneObject(), true);
}

void QRNConditionInfo::onTriggerExit(Collider& other) {
    checkTriggerInfo(other.sceneObject(), false);
}

void QRNConditionInfo::checkTriggerInfo(SceneObject& objectToCheck, bool isEnter) {
    if (!conditionCheckEnabled || checkConditionPaused) return;
    if (!layermaskToCheck.contains(objectToCheck.layer())) return;

    if (!isEnter) {
        // Only the character the question is about can leave; a replaced one is ignored.
        if (currentPlayer.get() == &objectToCheck) currentPlayerLeft();
        return;
    }

    setCurrentPlayer(&objectToCheck);
    auto* registry = objectToCheck.getComponent<playerComponentsManager>();
    QRNConditionSystem* conditionSystem =
        registry ? registry->mainQRNConditionSystem.get() : nullptr;
    if (!conditionSystem) return;

    if (conditionSystem->conditionSystemEnabled) conditionSystem->setCurrentQRNConditionInfo(this);
    if (checkConditionCompleteOnTriggerEnterEnabled) {
        if (checkConditionOnCoroutine) {
            startUpdateCoroutine();
        } else {
            // Entering only looks: a condition that acts when used waits for its use.
            evaluateWithoutUse([conditionSystem] { conditionSystem->checkIfConditionComplete(); });
        }
    }
    if (useEventOnTriggerEnter) eventOnTriggerEnter.invoke();
}

bool QRNConditionInfo::currentPlayerGone() const {
    return playerAssignedProperly && (!currentPlayer || !currentPlayer->activeInHierarchy());
}

void QRNConditionInfo::currentPlayerLeft() {
    setCurrentPlayer(nullptr);
    checkFunctionOnTriggerExit();
    if (useEventOnTriggerExit) eventOnTriggerExit.invoke();
}

void QRNConditionInfo::startUpdateCoroutine() {
    stopUpdateCoroutine();
    updateTask_ = startTask(updateCoroutine(pollingGeneration_));
}

engine::Task QRNConditionInfo::updateCoroutine(unsigned generation) {
    // Each start and stop moves the generation on, so a task stopped during its own step (the
    // first one included, before its handle is stored) ends at its next wait.
    while (generation == pollingGeneration_) {
        // A character destroyed or deactivated inside the volume reports no exit; polling treats
        // it as having left, so it ends instead of asking about a character that is not there.
        if (currentPlayerGone()) {
            stopUpdateCoroutine();
            currentPlayerLeft();
            co_return;
        }
        coroutineUpdateInProcess = true;
        evaluateWithoutUse([this] { checkConditionOnUpdateState(); });
        if (generation != pollingGeneration_) co_return;
        co_await engine::waitForFixedUpdate();
    }
}

void QRNConditionInfo::reportPolledResult(bool result, bool reportChangesOnly,
                                          bool& completeReported, bool& notCompleteReported) {
    if (!reportChangesOnly) {
        if (result) setConditionResult(true);
        return;
    }
    if (result && !completeReported) {
        completeReported = true;
        notCompleteReported = false;
        setConditionResult(true);
    } else if (!result && !notCompleteReported) {
        notCompleteReported = true;
        completeReported = false;
        setConditionResult(false);
    }
}

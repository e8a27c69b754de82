/*
 * Keeps one scene element's saved state and plays it back after a load. Changes during play go to
 * the scene's element manager, which is looked up when first needed. After a load, the element
 * fires its active or inactive events, restores its pose and hands saved stats to its listeners,
 * at once or after a delay. Before a save the stats travel the other way: each stat's event asks
 * for a value, and the listener answers through the setters.
 */
#include "src/save/sceneElements/elementOnScene.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/save/sceneElements/elementOnSceneManager.h"

elementOnSceneManager* elementOnScene::getMainElementOnSceneManager() {
    elementOnSceneManager* manager = mainElementOnSceneManager.get();
    if (!manager)
        manager = findOrCreateMainManager<elementOnSceneManager>(
            elementOnSceneManager::getMainManagerName());
    // The result is stored even when it is null, so the reference and the located flag agree and
    // the next call searches again.
    mainElementOnSceneManager = manager;
    mainElementOnSceneManagerLocated = manager != nullptr;
    return manager;
}

// Changes this element's own flag only; setElementActiveStateToMainElementOnSceneManager also
// informs the manager.
void elementOnScene::setElementActiveState(bool state) {
    elementActiveState = state;
    if (showDebugPrint) {
        engine::Debug::log("\n");
        engine::Debug::log("SETTING ELEMENT STATE ON " + sceneObject().name() + " as " +
                           (state ? "True" : "False"));
        engine::Debug::log("\n");
    }
}

void elementOnScene::setElementActiveStateToMainElementOnSceneManager(bool state) {
    if (!saveElementEnabled) return;
    setElementActiveState(state);
    elementOnSceneManager* manager = getMainElementOnSceneManager();
    if (!manager) return;
    // An object that belongs to the level stays known to the manager, which receives the state
    // under its ID and scene number. An element created during play takes the path below and
    // leaves the list.
    if (objectOriginallyOnScene) {
        manager->setTemporalElementActiveState(elementID, elementScene, state);
        return;
    }
    // A created element that is gone is no longer saved at all.
    manager->removeElementFromSceneList(*this);
    // Comes after the removal, because the manager is given this element by reference.
    engine::Object::destroy(this);
}

void elementOnScene::setNewInstantiatedElementOnSceneManagerIngame() {
    if (!saveElementEnabled) return;
    // A newly created element counts as active, and the flag is set before the manager receives
    // the element.
    elementActiveState = true;
    if (elementOnSceneManager* manager = getMainElementOnSceneManager())
        manager->setNewInstantiatedElementOnSceneManagerIngame(*this);
}

void elementOnScene::setNewInstantiatedElementOnSceneManagerIngameWithInfo() {
    if (elementOnSceneManager* manager = getMainElementOnSceneManager())
        manager->setNewInstantiatedElementOnSceneManagerIngameWithInfo(*this);
}

void elementOnScene::addNewElementOnSceneManager() {
    if (!saveElementEnabled) return;
    if (elementOnSceneManager* manager = getMainElementOnSceneManager())
        manager->addNewElementOnScene(*this);
}

void elementOnScene::addSingleElementOnSceneToManager() {
    if (elementOnSceneManager* manager = getMainElementOnSceneManager())
        manager->addSingleElementOnSceneToManager(*this);
}

void elementOnScene::checkStateOnLoad() {
    if (!saveElementEnabled) return;
    if (useDelayForEvent) {
        // Drops a reaction still waiting from an earlier call, so two loads in quick succession do
        // not fire the delayed events twice.
        stopTask(loadTask);
        loadTask = startTask(activateStateOnLoadWithDelay());
    } else {
        activateStateOnLoad();
    }
    // Runs in both cases, so with a delay set these events come before the delayed ones; without a
    // delay they come after activateStateOnLoad.
    checkActivateStateOnLoadWithoutDelay();
}

engine::Task elementOnScene::activateStateOnLoadWithDelay() {
    co_await engine::waitForSeconds(delayForEvent);
    // The enabled flag and the active state are read again here, so a change made during the wait
    // decides which events fire.
    activateStateOnLoad();
}

engine::Task elementOnScene::setStatsOnLoadWithDelay() {
    co_await engine::waitForSeconds(loadStatsDelay);
    setStatsOnLoad();
}

void elementOnScene::activateStateOnLoad() {
    if (!saveElementEnabled) return;
    if (!elementActiveState) {
        // An inactive element gets its event at most and keeps its current pose, as the function
        // returns before the position and rotation are applied.
        if (useEventOnObjectInactive) eventOnObjectInactive.invoke();
        return;
    }
    // Listeners run before the pose is restored, so they still see the old position, and a saved
    // pose overrides any movement they make.
    if (useEventOnObjectActive) eventOnObjectActive.invoke();
    // The element's own transform is the fallback when the custom one is switched off or not set.
    // getElementPosition and getElementRotation choose the same way, so the pose read and the pose
    // restored concern the same transform.
    Transform* target =
        useCustomTransform && customTransform ? customTransform.get() : &transform();
    if (savePositionValues) target->setPosition(newPosition);
    if (saveRotationValues) target->setEulerAngles(newRotation);
}

void elementOnScene::checkActivateStateOnLoadWithoutDelay() {
    if (elementActiveState) {
        if (useEventObjectObjectActiveWithoutDelay) eventObjectObjectActiveWithoutDelay.invoke();
    } else if (useEventObjectObjectInactiveWithoutDelay) {
        eventObjectObjectInactiveWithoutDelay.invoke();
    }
}

void elementOnScene::checkStatsStateOnLoad() {
    if (!saveElementEnabled || !useStats) return;
    // A delay of zero or less restores the stats at once, without a task.
    if (loadStatsDelay > 0) {
        stopTask(statsTask);
        statsTask = startTask(setStatsOnLoadWithDelay());
    } else {
        setStatsOnLoad();
    }
}

void elementOnScene::setStatsOnLoad() {
    // Checked again because the delayed path arrives here later, when the element may have become
    // inactive. An inactive element gets no stats.
    if (!saveElementEnabled || !elementActiveState || !useStats) return;
    if (showDebugPrint) {
        engine::Debug::log("\n");
        engine::Debug::log("SETTING STATS INFO ON " + sceneObject().name());
        engine::Debug::log("\n");
    }
    for (statInfo& stat : statInfoList) {
        // Each stat uses one of its two value and event pairs: a stat marked as an amount sends
        // its float, any other its bool.
        if (stat.statIsAmount)
            stat.eventToInitializeFloatStat.invoke(stat.currentFloatValue);
        else
            stat.eventToInitializeBoolStat.invoke(stat.currentBoolState);
    }
}

void elementOnScene::checkEventOnStatsSave() {
    for (statInfo& stat : statInfoList) {
        // The getter events carry no stat name, so the name is noted first and the setters file
        // the answer under it. A listener must answer during the invoke, since the next pass moves
        // the name on. With "Health" noted, an answer of 75 lands in that stat's
        // currentFloatValue.
        currentStatNameToCheck = stat.Name;
        if (stat.statIsAmount)
            stat.eventToGetFloatStat.invoke();
        else
            stat.eventToGetBoolStat.invoke();
    }
}

void elementOnScene::setCurrentFloatValueToSave(float value) {
    if (!saveElementEnabled || !useStats) return;
    // The first stat with the noted name takes the value. Later duplicates stay as they were, and
    // an unknown name changes nothing.
    for (statInfo& stat : statInfoList)
        if (stat.Name == currentStatNameToCheck) {
            stat.currentFloatValue = value;
            return;
        }
}

void elementOnScene::setCurrentBoolValueToSave(bool value) {
    if (!saveElementEnabled || !useStats) return;
    for (statInfo& stat : statInfoList)
        if (stat.Name == currentStatNameToCheck) {
            stat.currentBoolState = value;
            return;
        }
}

void elementOnScene::setStatsSearchingByInfo(int currentElementScene, int currentElementID) {
    // Passes this element along as the receiver; the scene and ID name the identity whose stats
    // are wanted, which may differ from its own.
    if (elementOnSceneManager* manager = getMainElementOnSceneManager())
        manager->setStatsSearchingByInfo(currentElementScene, currentElementID, *this);
}

Vector3 elementOnScene::getElementPosition() {
    if (useCustomTransform && customTransform) return customTransform->position();
    return transform().position();
}

Vector3 elementOnScene::getElementRotation() {
    if (useCustomTransform && customTransform) return customTransform->eulerAngles();
    return transform().eulerAngles();
}

/*
 * Links an object's stats to its owner's registry and carries their values across a load and a
 * save. On load, each stat's stored value is pushed out through the event that fits its kind. On
 * save, the object notes a stat's name and raises its question event; the listener answers through
 * a setter, which uses that name to find where to store the value.
 */
#include "src/items/stats/objectStatsSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/stats/objectsStatsSystem.h"

void objectStatsSystem::addObjectStatsToMainManager() {
    if (!characterLocated) checkMainCharacterGameObject();
    SceneObject* owner = mainCharacterGameObject.get();
    auto* registry = owner ? owner->getComponent<playerComponentsManager>() : nullptr;
    objectsStatsSystem* stats = registry ? registry->getObjectsStatsSystem() : nullptr;
    if (stats) stats->addObjectStatsSystem(this);
}

void objectStatsSystem::setMainCharacterGameObject(SceneObject* newObject) {
    mainCharacterGameObject = newObject;
    // Passing null also clears the flag, which lets the next check search for an owner again.
    characterLocated = newObject != nullptr;
}

void objectStatsSystem::checkMainCharacterGameObject() {
    if (characterLocated) return;
    // The base version of this search finds nothing, so without an override the flag stays false
    // and every later call tries again.
    if (!mainCharacterGameObject) getMainCharacterGameObject();
    characterLocated = mainCharacterGameObject != nullptr;
}

void objectStatsSystem::checkStatsStateOnLoad() {
    if (!useStats) return;
    if (loadStatsDelay > 0)
        setStatsOnLoadWithDelay();
    else
        setStatsOnLoad();
}

void objectStatsSystem::setStatsOnLoadWithDelay() {
    // The handle is not kept, so a pending delayed load cannot be cancelled from here, and a
    // second call starts a second wait.
    startTask(setStatsAfter(loadStatsDelay));
}

engine::Task objectStatsSystem::setStatsAfter(float seconds) {
    co_await engine::waitForSeconds(seconds);
    setStatsOnLoad();
}

void objectStatsSystem::setStatsOnLoad() {
    // Checked again because useStats may have been switched off during the delay, and because this
    // method can be called directly.
    if (!useStats) return;
    for (const statInfo& stat : statInfoList) {
        if (stat.statIsAmount)
            stat.eventToInitializeFloatStat.invoke(stat.currentFloatValue);
        else
            stat.eventToInitializeBoolStat.invoke(stat.currentBoolState);
    }
    if (showDebugPrint) engine::Debug::log("SETTING STATS INFO ON " + objectName, this);
}

void objectStatsSystem::checkEventOnStatsSave() {
    if (!useStats) return;
    // The listeners answer within the invoke; the list is walked by index as they write to it.
    for (size_t i = 0; i < statInfoList.size(); ++i) {
        // Must be set before the event is raised: the answer carries only a value, and the setter
        // finds its stat by this name. A listener that does not answer leaves the old value to be
        // saved.
        currentStatNameToCheck = statInfoList[i].Name;
        if (statInfoList[i].statIsAmount)
            statInfoList[i].eventToGetFloatStat.invoke();
        else
            statInfoList[i].eventToGetBoolStat.invoke();
    }
}

void objectStatsSystem::setCurrentFloatValueToSave(float newValue) {
    if (!useStats) return;
    // The first stat with the noted name takes the value, so names have to be unique: with two
    // called "Damage", both answers land in the first. A name that matches nothing drops the value
    // silently.
    for (statInfo& stat : statInfoList)
        if (stat.Name == currentStatNameToCheck) {
            stat.currentFloatValue = newValue;
            return;
        }
}

void objectStatsSystem::setCurrentBoolValueToSave(bool newValue) {
    if (!useStats) return;
    for (statInfo& stat : statInfoList)
        if (stat.Name == currentStatNameToCheck) {
            stat.currentBoolState = newValue;
            return;
        }
}

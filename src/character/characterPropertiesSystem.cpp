/*
 * Walks the effect list on each call, comparing exact names and skipping references that resolve
 * to null, and leaves the effect itself to the matching entry. Starting and stopping obey one
 * master switch, while the lookups ignore it.
 */
#include "src/character/characterPropertiesSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/states/characterStateAffectedInfo.h"

void characterPropertiesSystem::activateStateAffected(const std::string& stateName,
                                                      float stateDuration, float stateAmount) {
    if (!characeterStatesAffectedEnabled) return;
    for (const Ref<characterStateAffectedInfo>& ref : characterStateAffectedInfoList)
        if (characterStateAffectedInfo* info = ref.get();
            info && info->stateEnabled && info->stateAffectedName == stateName)
            info->activateStateAffected(stateDuration, stateAmount);
}

void characterPropertiesSystem::activateOrDeactivateStateAffected(const std::string& stateName,
                                                                  bool state) {
    // A stop request is dropped as well while the switch is off, so an effect that is already
    // running is not ended from here.
    if (!characeterStatesAffectedEnabled) return;
    for (const Ref<characterStateAffectedInfo>& ref : characterStateAffectedInfoList)
        if (characterStateAffectedInfo* info = ref.get();
            info && info->stateEnabled && info->stateAffectedName == stateName)
            info->activateStateAffected(state);
}

characterStateAffectedInfo* characterPropertiesSystem::getCharacterStateAffectedInfoByName(
    const std::string& stateName) const {
    // A disabled entry hides a later enabled one of the same name: with a disabled entry first and
    // an enabled one second, this returns the first, while activation reaches the second.
    for (const Ref<characterStateAffectedInfo>& ref : characterStateAffectedInfoList)
        if (characterStateAffectedInfo* info = ref.get();
            info && info->stateAffectedName == stateName)
            return info;
    return nullptr;
}

SceneObject* characterPropertiesSystem::getCharacterStateAffectedInfoGameObjectByName(
    const std::string& stateName) const {
    characterStateAffectedInfo* info = getCharacterStateAffectedInfoByName(stateName);
    // An unknown name gives null, so callers must test the result.
    return info ? &info->sceneObject() : nullptr;
}

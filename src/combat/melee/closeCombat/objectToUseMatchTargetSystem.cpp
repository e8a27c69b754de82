/*
 * Both trigger callbacks lead into checkTriggerInfo, which filters the object by tag or layer,
 * reaches its fighter through the component registry and keeps the recorded list in step with the
 * fighter's own list. A record is made right after the matching add and erased right after the
 * matching remove, so the list also guards against adding twice or removing what was never added
 * here.
 */
#include "src/combat/melee/closeCombat/objectToUseMatchTargetSystem.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"

void objectToUseMatchTargetSystem::onTriggerEnter(engine::Collider& other) {
    checkTriggerInfo(&other.sceneObject(), true);
}

void objectToUseMatchTargetSystem::onTriggerExit(engine::Collider& other) {
    checkTriggerInfo(&other.sceneObject(), false);
}

bool objectToUseMatchTargetSystem::canCheckObject(int suspectLayer) const {
    return layerToCheckTargets.contains(suspectLayer);
}

void objectToUseMatchTargetSystem::checkTriggerInfo(SceneObject* objectToCheck, bool isEnter) {
    if (!matchTargetSystemEnabled || !objectToCheck) return;
    // Either test is enough when its switch is on; with both switches off, as by default, no
    // object passes.
    const bool byTag = checkObjectTag && std::find(tagsToLocate.begin(), tagsToLocate.end(),
                                                   objectToCheck->tag()) != tagsToLocate.end();
    const bool byLayer = checkObjectLayer && canCheckObject(objectToCheck->layer());
    if (!byTag && !byLayer) return;
    auto* registry = objectToCheck->getComponent<playerComponentsManager>();
    matchPlayerToTargetSystem* fighter =
        registry ? registry->getMatchPlayerToTargetSystem() : nullptr;
    if (!fighter) return;
    auto recorded = std::find_if(
        currentMatchPlayerToTargetSystemList.begin(), currentMatchPlayerToTargetSystemList.end(),
        [fighter](const Ref<matchPlayerToTargetSystem>& r) { return r.get() == fighter; });
    if (isEnter) {
        // A fighter already recorded is left alone, so a second enter without an exit does not add
        // the character twice.
        if (recorded != currentMatchPlayerToTargetSystemList.end()) return;
        fighter->addCharacterAround(mainCharacterTransform.get());
        currentMatchPlayerToTargetSystemList.emplace_back(fighter);
    } else if (recorded != currentMatchPlayerToTargetSystemList.end()) {
        fighter->removeCharacterAround(mainCharacterTransform.get());
        currentMatchPlayerToTargetSystemList.erase(recorded);
    }
}

// Takes the character back from each recorded fighter that still exists, then forgets them all.
// Call it before clearing matchTargetSystemEnabled: with the flag off it returns at once and the
// records stay.
void objectToUseMatchTargetSystem::removeAllMatchTargetList() {
    if (!matchTargetSystemEnabled) return;
    for (const Ref<matchPlayerToTargetSystem>& fighter : currentMatchPlayerToTargetSystemList)
        if (fighter) fighter->removeCharacterAround(mainCharacterTransform.get());
    currentMatchPlayerToTargetSystemList.clear();
}

// Detection and the enemy lists of the decision core.
#include <algorithm>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

// Compares identity, not content. A null object matches an empty reference in the list, so callers
// test for null first.
bool listed(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<SceneObject>& r) { return r.get() == object; });
}

// Shifts the kept entries forward and cuts off the rest, so the order is preserved and an absent
// object changes nothing.
void unlist(std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const Ref<SceneObject>& r) { return r.get() == object; }),
               list.end());
}

}  // namespace

// Both directions of the detection sphere come through here, as do checkObject and
// setObjectOutOfRange, which play an entry or an exit by hand. Entering sorts the object into
// enemies or notEnemies and may find a partner; leaving takes it out again.
void findObjectivesSystem::checkTriggerInfo(engine::Collider& col, bool isEnter) {
    // Turns the layer number into its mask bit: layer 8 gives 256, which can be tested against the
    // layer masks below.
    const int layerBit = 1 << col.sceneObject().layer();
    if (ignoreTriggersOnTargetDetection && col.isTrigger() &&
        !(checkLayerOnTriggerTargetDetection && (layerBit & layerOnTriggerTargetDetection)))
        return;
    if (isEnter && turnBasedCombatActionActive) return;
    // With this option on, leaving the sphere changes no list, so a target once detected stays
    // listed.
    if (!isEnter && avoidLoseTrackOfDetectedTargets) return;
    if (!(layerBit & layerToCheckTargets)) return;
    SceneObject* object = &col.sceneObject();
    if (!isEnter) {
        // The side is judged again at the exit rather than remembered. Anyone in fullEnemyList
        // still counts as an enemy, so a former enemy is taken out of the right list even if the
        // factions have since made peace.
        if (checkCharacterFaction(object, false))
            removeEnemy(object);
        else
            removeNotEnemy(object);
        return;
    }
    if (checkTargetsOnTriggerPaused) return;
    if (ignoreAttackTargetsIfFollowingPartner && partner) return;
    if (AIPaused && !targetDetectionActiveOnPausedAIState) return;
    // More than a question: for an object without a faction it also records the vehicle in
    // currentVehicleHUDManager and can add an enemy driver. checkPartnerOnTrigger below reads that
    // record, so this test has to come first.
    if (checkCharacterFaction(object, false)) {
        addEnemy(object);
        return;
    }
    addNotEnemey(object);
    checkPartnerOnTrigger(object);
}

// A character of the faction to follow becomes the partner, unless it is an enemy after all.
// The driver of the vehicle found by the latest faction test is examined in place of the object.
void findObjectivesSystem::checkPartnerOnTrigger(SceneObject* object) {
    objectToCheck = object;
    if (vehicleHUDManager* vehicle = currentVehicleHUDManager.get();
        vehicle && vehicle->isVehicleBeingDriven())
        if (SceneObject* driver = vehicle->getCurrentDriver()) objectToCheck = driver;
    SceneObject* candidate = objectToCheck.get();
    characterFactionManager* own = factionManager.get();
    // A partner already held is not replaced by a newcomer.
    if (!own || partner ||
        !own->checkIfCharacterBelongsToFaction(factionToFollowAsPartner, candidate))
        return;
    // A member of the faction to follow can still be an enemy, for example one remembered in
    // fullEnemyList, which is consulted before any faction. He is then moved from the neutral list
    // to the enemies.
    if (checkCharacterFaction(candidate, false)) {
        removeNotEnemy(candidate);
        enemyDetected(candidate);
        return;
    }
    if (!followPartnerOnTrigger) return;
    if (useEventOnPartnerFound && !onSpotted) eventOnPartnerFound.invoke();
    partner = candidate;
    playerControllerPartner = candidate->getComponent<playerController>();
    if (AINavMesh* nav = AINavMeshManager.get()) {
        // During combat the nav agent is only told who the partner is; the target type is not
        // switched to following until the character is free.
        if (onSpotted) {
            nav->setPartnerFoundInfo(&candidate->transform());
        } else {
            nav->partnerFound(&candidate->transform());
            nav->setTargetType(true, false);
        }
    }
    partnerFound = true;
    lastTimePartnerFound = engine::Time::time();
}

// Treats the object as if its collider had just entered the sphere, so the layer, trigger and
// pause filters apply here too. An object without a collider is ignored.
void findObjectivesSystem::checkObject(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    if (auto* col = objectToCheck->getComponent<engine::Collider>()) checkTriggerInfo(*col, true);
}

// The object is treated as having left the sphere. One still in range stays in the sphere's
// memory, marked dropped: a character dropped while hidden is reported as entering again once he
// shows himself there (he stands up in the grass), as a stranger walking in would be.
void findObjectivesSystem::setObjectOutOfRange(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    auto* col = objectToCheck->getComponent<engine::Collider>();
    if (!col) return;
    checkTriggerInfo(*col, false);
    for (detectedCollider& d : inside)
        if (d.collider.get() == col) d.dropped = true;
}

// Asks fullEnemyList first, then the object's own faction, and only then the driver of a vehicle.
// Without a faction manager of its own, the character regards only those already in fullEnemyList
// as enemies.
bool findObjectivesSystem::checkCharacterFaction(SceneObject* character, bool damageReceived) {
    if (!character) return false;
    // Once listed, a character stays an enemy whatever the factions say, until the entry is
    // removed.
    if (listed(fullEnemyList, character)) return true;
    characterFactionManager* own = factionManager.get();
    const auto isEnemy = [&](const characterFactionManager& other) {
        if (!own) return false;
        // Being hit is judged by a separate faction rule; checkShootOrigin asks with true, while
        // detection by the sphere asks with false.
        return damageReceived ? own->isAttackerEnemy(other.factionName)
                              : own->isCharacterEnemy(other.factionName);
    };
    if (auto* other = character->getComponent<characterFactionManager>()) {
        const bool enemy = isEnemy(*other);
        if (showDebugPrint)
            Debug::log("checking faction of " + character->name() + " (" + other->factionName +
                           "): " + (enemy ? "enemy" : "not enemy"),
                       this);
        return enemy;
    }
    // An object without a faction: a driven vehicle answers with its driver.
    vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(character);
    // Stored even when null, so an object that is no vehicle does not leave the previous one
    // behind for checkPartnerOnTrigger.
    currentVehicleHUDManager = vehicle;
    if (!vehicle || !vehicle->isVehicleBeingDriven()) return false;
    SceneObject* driver = vehicle->getCurrentDriver();
    auto* driverFaction = driver ? driver->getComponent<characterFactionManager>() : nullptr;
    if (!driverFaction || !isEnemy(*driverFaction)) return false;
    if (showDebugPrint)
        Debug::log(
            "checking faction of " + character->name() + ": driven by the enemy " + driver->name(),
            this);
    // The driver is added in his own right. Returning true then lets a caller such as
    // checkTriggerInfo add the vehicle itself.
    addEnemy(driver);
    targetIsDriving = true;
    return true;
}

void findObjectivesSystem::enemyDetected(SceneObject* objectToCheck) {
    if (checkCharacterFaction(objectToCheck, false)) addEnemy(objectToCheck);
}

// enemies and enemyInfoList are parallel: entry i of one describes entry i of the other, and
// removeEnemy relies on it. An object is first traced to the character or vehicle it belongs to,
// so several colliders of one body share a single entry.
void findObjectivesSystem::addEnemy(SceneObject* enemy) {
    if (!enemy || listed(enemies, enemy)) return;
    // Raised only when the list is empty, so further enemies joining the first do not raise it
    // again.
    if (enemies.empty() && useEventOnAnyTargetDetected) eventOnAnyTargetDetected.invoke();
    SceneObject* owner = applyDamage::getCharacterOrVehicle(enemy);
    // An object that belongs to no known character or vehicle stands for itself.
    if (!owner) owner = enemy;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].get() != owner) continue;
        // Another collider of a listed character or vehicle: only a part is added.
        if (!listed(enemyInfoList[i].vehicleParts, enemy))
            enemyInfoList[i].vehicleParts.push_back(enemy);
        return;
    }
    enemies.push_back(owner);
    enemyInfo info;
    info.Name = owner->name();
    info.enemyGameObject = owner;
    info.enemyTransform = &owner->transform();
    info.enemeyHealthManagement = applyDamage::getHealthManagement(owner);
    info.placeToShoot = applyDamage::getPlaceToShoot(owner);
    info.isCharacter = applyDamage::isCharacter(owner);
    info.isVehicle = applyDamage::isVehicle(owner);
    info.isOtherType = info.isVehicle && !info.isCharacter;
    // The entry starts out as just seen, so its time out of sight is counted from the detection.
    info.lastTimeEnemyVisible = engine::Time::time();
    if (info.isVehicle) info.vehicleParts.push_back(enemy);
    if (info.isCharacter)
        if (playerController* controller = applyDamage::getPlayerControllerComponent(owner)) {
            info.enemyPlayerController = controller;
            info.characterRadius = controller->characterRadius;
            // The target's crowd manager counts this attacker.
            if (addAndRemoveEnemyAroundToDetectedPlayers && AITransform)
                applyDamage::sendCharacterAroundToAdd(owner, AITransform.get(),
                                                      sendCharacterAroundToAddName);
        }
    // Every path past the push onto enemies has to reach this line; a return in between would
    // shift all later indexes of the two lists against each other.
    enemyInfoList.push_back(info);
    // This list is the longer memory: removeEnemy leaves it alone, so an enemy who walks out of
    // range is recognised at once on his return.
    if (!listed(fullEnemyList, owner)) fullEnemyList.push_back(owner);
    // A partner who has become an enemy is dropped, and the character leaves the vehicle he may be
    // sharing with him.
    if (partner && listed(fullEnemyList, partner.get())) {
        removePartner();
        getOffFromVehicle();
    }
}

// Looks first for an entry that is the object itself and then for the owner of a part. The object
// stays in fullEnemyList; sendSignalToRemoveCharacterAsTarget is the way to forget it there as
// well.
void findObjectivesSystem::removeEnemy(SceneObject* enemy) {
    if (!enemy) return;
    const auto sendRemoveAround = [&](const enemyInfo& info) {
        if (info.isCharacter && info.enemyPlayerController &&
            addAndRemoveEnemyAroundToDetectedPlayers && AITransform)
            applyDamage::sendCharacterAroundToRemove(info.enemyGameObject.get(), AITransform.get(),
                                                     sendCharacterAroundToRemoveName);
    };
    const auto drop = [&](size_t i) {
        // The faction is told before the erase, because the object is read from the entry about to
        // go.
        if (characterFactionManager* own = factionManager.get())
            own->removeDetectedEnemyFromFaction(enemies[i].get());
        enemies.erase(enemies.begin() + i);
        // Both lists lose the same index together, which keeps them parallel. The callers return
        // straight after, since the indexes behind it have moved.
        enemyInfoList.erase(enemyInfoList.begin() + i);
    };
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].get() != enemy) continue;
        sendRemoveAround(enemyInfoList[i]);
        drop(i);
        return;
    }
    // A part of a listed enemy left.
    SceneObject* owner = applyDamage::getCharacterOrVehicle(enemy);
    for (size_t i = 0; owner && i < enemies.size(); ++i) {
        if (enemies[i].get() != owner) continue;
        enemyInfo& info = enemyInfoList[i];
        if (info.isVehicle) {
            // The vehicle stays listed until its last part has left.
            unlist(info.vehicleParts, enemy);
            // With two wheels listed, the first to leave shortens the list to one and the second
            // empties it, and the vehicle is dropped.
            if (info.vehicleParts.empty()) {
                Debug::log("remove", this);
                drop(i);
            }
        } else if (info.isCharacter) {
            // The character stays an enemy.
            sendRemoveAround(info);
        }
        return;
    }
}

// Only objects with a faction are kept, so scenery on a detected layer does not fill the list, and
// repeated entries are ignored.
void findObjectivesSystem::addNotEnemey(SceneObject* other) {
    if (!other || !other->getComponent<characterFactionManager>() || listed(notEnemies, other))
        return;
    notEnemies.push_back(other);
}

void findObjectivesSystem::removeNotEnemy(SceneObject* other) {
    unlist(notEnemies, other);
}

// The alert state is set even if the target proves to be no enemy; during combat the call does
// nothing.
void findObjectivesSystem::enemyAlert(SceneObject* target) {
    if (onSpotted) return;
    enemyDetected(target);
    enemyAlertActive = true;
}

// A hit reveals the attacker without his entering the sphere, but only within the maximum range
// when that limit is on. He is also reported to the faction, and hasBeenAttacked is set only for a
// real enemy.
void findObjectivesSystem::checkShootOrigin(SceneObject* attacker) {
    if (onSpotted || !enabled() || turnBasedCombatActionActive || !attacker) return;
    if (useMaxDistanceRangeToDetectTargets && AITransform &&
        Vector3::distance(AITransform->position(), attacker->transform().position()) >
            maxDistanceRangeToDetectTargets)
        return;
    if (!checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (characterFactionManager* own = factionManager.get())
        own->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void findObjectivesSystem::checkCharactersAroundAI() {
    // Neutral characters are judged again, which finds those whose faction has turned hostile. The
    // loop runs over a copy because adding an enemy can fire events, and a change to notEnemies
    // would upset the iteration.
    const auto candidates = notEnemies;
    for (const Ref<SceneObject>& other : candidates)
        if (other) enemyDetected(other.get());
}

// Forgets the object completely: out of the current enemies, out of the lasting memory and, if it
// was the possible threat being checked, out of that as well. After this only its faction decides
// whether it is an enemy.
void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(SceneObject* objectToRemove) {
    removeEnemy(objectToRemove);
    unlist(fullEnemyList, objectToRemove);
    if (objectToRemove && posibleThreat.get() == objectToRemove) resetCheckThreatValues();
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {
    if (characterFactionManager* own = factionManager.get())
        own->removeCharacterAsTargetOnSameFaction(AIGameObject ? AIGameObject.get()
                                                               : &sceneObject());
}

// Empties the current lists and detects anew. fullEnemyList is kept, so a remembered enemy found
// again counts as one without a faction test; resetAITargets clears that memory first.
void findObjectivesSystem::searchEnemiesAround() {
    enemies.clear();
    notEnemies.clear();
    enemyInfoList.clear();
    closestTarget();
    if (searchEnemiesAroundOnGetUpEnabled) forceFovTriggerToDetectAnythingAround();
}

void findObjectivesSystem::resetAITargets() {
    // Has to come before the search below, which empties enemies: the condition reads that list to
    // tell whether there is a target to drop.
    if (onSpotted || runningAway || !enemies.empty()) removeTargetInfo();
    resetCheckThreatValues();
    // Cleared before the search, or checkCharacterFaction would answer from the old memory and
    // bring the former enemies straight back.
    clearFullEnemiesList();
    searchEnemiesAround();
}

// Ends only the lasting memory; targets currently in enemies stay there until they are removed or
// searched for anew.
void findObjectivesSystem::clearFullEnemiesList() {
    fullEnemyList.clear();
}

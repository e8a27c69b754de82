// Detection and the enemy lists of the decision core.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectivesSystem.h"
#include "src/character/playerController.h"
#include "src/combat/applyDamage.h"

namespace {

// Compares identity, not content. A null object would match any empty reference in the list, so
// callers test for null first.
bool listed(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const Ref<SceneObject>& r) { return r.get() == object; });
}

void unlist(std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const Ref<SceneObject>& r) { return r.get() == object; }),
               list.end());
}

}  // namespace

// Handles both entering and leaving the view. The early tests differ by direction: a turn-based
// action blocks entries only, and avoidLoseTrackOfDetectedTargets blocks exits only.
void findObjectivesSystem::checkTriggerInfo(engine::Collider& col, bool isEnter) {
    if (ignoreTriggersOnTargetDetection && col.isTrigger()) return;
    if (isEnter && turnBasedCombatActionActive) return;
    if (!isEnter && avoidLoseTrackOfDetectedTargets) return;
    // Objects outside the mask are dropped in both directions. Layer 3 gives the bit 8, so a mask
    // of 12 (8 + 4) lets it through.
    if (!((1 << col.sceneObject().layer()) & layerToCheckTargets)) return;
    SceneObject* object = &col.sceneObject();
    if (!isEnter) {
        if (checkCharacterFaction(object, false))
            removeEnemy(object);
        else
            removeNotEnemy(object);
        return;
    }
    // These pauses are tested after the exit branch on purpose: a target that leaves is still
    // taken off its list while detection is paused.
    if (checkTargetsOnTriggerPaused) return;
    if (ignoreAttackTargetsIfFollowingPartner && currentPartner) return;
    if (AIPaused && !targetDetectionActiveOnPausedAIState) return;
    if (checkCharacterFaction(object, false)) {
        addEnemy(object);
        return;
    }
    addNotEnemey(object);
    characterFactionManager* own = factionManager.get();
    // An object gets here only if it is not an enemy. It becomes the partner when there is none
    // yet, it belongs to the partner faction and followPartnerOnTrigger allows it.
    if (!own || currentPartner ||
        !own->checkIfCharacterBelongsToFaction(factionToFollowAsPartner, object))
        return;
    if (!followPartnerOnTrigger) return;
    currentPartner = object;
    partnerFound = true;
    if (AINavMesh* nav = AINavMeshManager.get()) {
        // In a fight the nav agent is only told about the partner; its target type is not
        // switched, so following does not replace the fight.
        if (onSpotted) {
            nav->setPartnerFoundInfo(&object->transform());
        } else {
            nav->partnerFound(&object->transform());
            nav->setTargetType(true, false);
        }
    }
}

void findObjectivesSystem::checkObject(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    // Replays the object's own collider as if it had just entered, so the filters above apply here
    // too. An object without a collider is ignored.
    if (auto* col = objectToCheck->getComponent<engine::Collider>()) checkTriggerInfo(*col, true);
}

void findObjectivesSystem::setObjectOutOfRange(SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    if (auto* col = objectToCheck->getComponent<engine::Collider>()) checkTriggerInfo(*col, false);
}

bool findObjectivesSystem::checkCharacterFaction(SceneObject* character, bool damageReceived) {
    if (!character) return false;
    // Being on the full list outweighs the faction answer, so an object once added as an enemy
    // stays one even without a faction component.
    if (listed(fullEnemyList, character)) return true;
    characterFactionManager* own = factionManager.get();
    auto* other = character->getComponent<characterFactionManager>();
    if (!other || !own) return false;
    return damageReceived ? own->isAttackerEnemy(other->factionName)
                          : own->isCharacterEnemy(other->factionName);
}

void findObjectivesSystem::enemyDetected(SceneObject* objectToCheck) {
    if (checkCharacterFaction(objectToCheck, false)) addEnemy(objectToCheck);
}

void findObjectivesSystem::addEnemy(SceneObject* enemy) {
    if (!enemy || listed(enemies, enemy)) return;
    SceneObject* owner = applyDamage::getCharacterOrVehicle(enemy);
    if (!owner) owner = enemy;
    // The second test catches parts: the arm of a listed character is not in the list itself, but
    // its owner is.
    if (listed(enemies, owner)) return;
    // enemies and enemyInfoList run in parallel, with entry i of one describing entry i of the
    // other. Both must grow, shrink and be cleared together.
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
    info.lastTimeEnemyVisible = engine::Time::time();
    if (info.isCharacter)
        if (playerController* controller = applyDamage::getPlayerControllerComponent(owner)) {
            info.enemyPlayerController = controller;
            info.characterRadius = controller->characterRadius;
        }
    enemyInfoList.push_back(info);
    // This list is the longer memory: removeEnemy does not touch it, so an enemy that leaves and
    // comes back is recognised at once.
    if (!listed(fullEnemyList, owner)) fullEnemyList.push_back(owner);
    // A partner that has become an enemy is let go, unless partner removal is paused.
    if (currentPartner && listed(fullEnemyList, currentPartner.get())) removePartner();
}

void findObjectivesSystem::removeEnemy(SceneObject* enemy) {
    SceneObject* owner = enemy ? applyDamage::getCharacterOrVehicle(enemy) : nullptr;
    for (size_t i = 0; i < enemies.size(); ++i) {
        // Only the listed object itself matches, so the exit of a single limb takes nothing off
        // the list.
        if (enemies[i].get() != enemy) continue;
        if (characterFactionManager* own = factionManager.get())
            own->removeDetectedEnemyFromFaction(enemy);
        enemies.erase(enemies.begin() + i);
        enemyInfoList.erase(enemyInfoList.begin() + i);
        return;
    }
    // A part of a listed character left: the character stays an enemy.
    (void)owner;
}

void findObjectivesSystem::addNotEnemey(SceneObject* other) {
    if (!other || !other->getComponent<characterFactionManager>() || listed(notEnemies, other))
        return;
    notEnemies.push_back(other);
}

void findObjectivesSystem::removeNotEnemy(SceneObject* other) {
    unlist(notEnemies, other);
}

// Does nothing in a fight. Otherwise the target still has to pass the faction test before it is
// added.
void findObjectivesSystem::enemyAlert(SceneObject* target) {
    if (onSpotted) return;
    enemyDetected(target);
    enemyAlertActive = true;
}

void findObjectivesSystem::checkShootOrigin(SceneObject* attacker) {
    if (onSpotted || !enabled() || turnBasedCombatActionActive || !attacker) return;
    // Passing true asks how the faction treats an attacker, which may differ from its view of a
    // character merely seen. An accepted attacker is then also reported to the faction manager.
    if (!checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (characterFactionManager* own = factionManager.get())
        own->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void findObjectivesSystem::checkCharactersAroundAI() {
    // Works on a copy so that the loop stays valid if a call made from it changes notEnemies.
    const auto candidates = notEnemies;
    for (const Ref<SceneObject>& other : candidates)
        if (other) enemyDetected(other.get());
}

void findObjectivesSystem::sendSignalToRemoveCharacterAsTarget(SceneObject* objectToRemove) {
    removeEnemy(objectToRemove);
    // The object must leave the full list too, or checkCharacterFaction would go on calling it an
    // enemy.
    unlist(fullEnemyList, objectToRemove);
}

void findObjectivesSystem::removeCharacterAsTargetOnSameFaction() {
    if (characterFactionManager* own = factionManager.get())
        own->removeCharacterAsTargetOnSameFaction(AIGameObject ? AIGameObject.get()
                                                               : &sceneObject());
}

void findObjectivesSystem::searchEnemiesAround() {
    // The lists are emptied first so that the new detection starts from nothing. fullEnemyList is
    // kept, so former enemies are still recognised.
    enemies.clear();
    notEnemies.clear();
    enemyInfoList.clear();
    closestTarget();
    forceFovTriggerToDetectAnythingAround();
}

void findObjectivesSystem::resetAITargets() {
    if (onSpotted || !enemies.empty()) removeTargetInfo();
    // Cleared before the search so that what is found again is judged by faction and not by the
    // old list.
    clearFullEnemiesList();
    searchEnemiesAround();
}

void findObjectivesSystem::clearFullEnemiesList() {
    fullEnemyList.clear();
}

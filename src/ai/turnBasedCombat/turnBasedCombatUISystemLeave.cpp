// Leaving a combat: switching to free (real-time) fighting and back, running away, and leaving
// from the exit panel after the result, with the resurrections, placements, holstering, defeat
// events and rewards each way asks for.
#include <limits>
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/items/inventory/inventoryManager.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {
// A participant without an object or without a health component counts as not alive, so callers
// need no separate null checks.
bool participantAlive(const turnBasedCombatUISystem::characterInfo& info) {
    health* life = info.mainHealth.get();
    return info.mainGameObject && life && !life->isDead();
}
// Builds the plain object list that the reward events take, leaving out entries whose object is
// gone. The pointers do not own the objects.
std::vector<SceneObject*> members(const std::vector<turnBasedCombatUISystem::characterInfo>& team) {
    std::vector<SceneObject*> list;
    for (const auto& m : team)
        if (m.mainGameObject) list.push_back(m.mainGameObject.get());
    return list;
}
}  // namespace

// ---- free mode ----

void turnBasedCombatUISystem::inputToggleCombatMode() {
    // One input serves both directions, and only during the player team's turn. With the menu open
    // it goes to free fighting, with the menu closed and free mode on it goes back to turns.
    if (!toggleTurnAndFreeCombatInputEnabled || !currentTurnForPlayerTeam) return;
    if (menuOpened) {
        // Waits for living characters to finish moving to their combat positions; switching
        // earlier would start free fighting in the middle of that adjustment.
        if (turnCombatActive && allCharactersPositionAdjusted())
            openOrCloseMenuPanelToKeepCombatActive(false);
        return;
    }
    if (!freeCombatActive) return;
    playerController* controller = mainPlayerController.get();
    // The menu is not reopened over a running action, a paused game or a detected device. The
    // press is simply dropped and not remembered.
    if (controller && (controller->playerIsBusy() || controller->isActionActive())) return;
    if (pauseManager && pauseManager->isGamePaused()) return;
    if (usingDevicesSystem* devices = mainUsingDevicesSystem.get())
        if (devices->anyDeviceDetected()) return;
    openOrCloseMenuPanelToKeepCombatActive(true);
}

// Reaches the participants directly. openOrCloseMenuPanelToKeepCombatActive uses it only when
// there is no combat manager to take the change.
void turnBasedCombatUISystem::setFreeCombatActiveStateOnAllCharacters(bool state) {
    for (auto* team : {&playerTeamCharacterList, &enemyTeamCharacterList})
        for (characterInfo& member : *team)
            if (auto* actions = member.mainTurnBasedCombatActionsSystem.get())
                actions->setFreeCombatActiveState(state);
}

// Switches modes within the same combat: false goes to free fighting, true returns to turns.
// Returning only opens the menu when an enemy is near enough.
void turnBasedCombatUISystem::openOrCloseMenuPanelToKeepCombatActive(bool state) {
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    if (!state) {
        freeCombatActive = true;
        if (manager)
            manager->setFreeCombatActiveState(true);
        else
            setFreeCombatActiveStateOnAllCharacters(true);
        // The mode flags are set before the menu closes, so code run by openOrCloseMenuPanel
        // already sees free mode.
        turnCombatActive = false;
        openOrCloseMenuPanel(false);
        return;
    }
    // Starts at infinity, so with no enemy transform or no player to measure from, the distance
    // exceeds the limit and the turn menu stays closed. Dead enemies are measured too.
    float closest = std::numeric_limits<float>::infinity();
    const Transform* from = mainPlayerController ? &mainPlayerController->transform()
                            : mainPlayer         ? &mainPlayer->transform()
                                                 : nullptr;
    if (from)
        for (const characterInfo& member : enemyTeamCharacterList)
            if (member.mainTransform)
                closest = std::min(
                    closest, Vector3::distance(from->position(), member.mainTransform->position()));
    turnCombatActive = true;
    freeCombatActive = false;
    if (manager)
        manager->setFreeCombatActiveState(false);
    else
        setFreeCombatActiveStateOnAllCharacters(false);
    // With a limit of 10, a nearest enemy at 12 closes the menu and clears the manager's list of
    // characters around, while one at exactly 10 resumes the turns. The flags above are set to
    // turn mode in both cases.
    if (closest > minDistanceToResumeTurnCombat) {
        if (manager) manager->clearCharactersAround();
        openOrCloseMenuPanel(false);
    } else {
        openOrCloseMenuPanel(true);
    }
}

// ---- helpers ----

void turnBasedCombatUISystem::holsterWeapons(characterInfo& member) {
    SceneObject* object = member.mainGameObject.get();
    if (!object) return;
    QRN_Utils::keepMeleeWeaponGrabbed(object);
    if (playerWeaponsManager* weapons = member.mainPlayerWeaponsManager.get())
        weapons->checkIfDisableCurrentWeapon();
    if (auto* c = object->getComponent<playerComponentsManager>())
        if (IKSystem* ik = c->getIKSystem()) ik->resetWeaponHandIKWeight();
}

void turnBasedCombatUISystem::forgetTargets(characterInfo& member) {
    findObjectivesSystem* finder = member.mainFindObjectivesSystem.get();
    if (!finder) return;
    finder->clearFullEnemiesList();
    finder->removeCharacterAsTargetOnSameFaction();
    finder->resetAITargets();
    finder->removeTargetInfo();
}

// Puts a member on the ground around the respawn point. The random offset is drawn per call, which
// spreads team members that share one point.
void turnBasedCombatUISystem::placeNearRespawn(characterInfo& member, Vector3 respawnPosition) {
    Transform* body = member.mainTransform.get();
    if (!body) return;
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    // Without a manager the mask is 1, which selects layer 0 only.
    const int mask = manager ? manager->layerToAdjustToGround.value : 1;
    // The ray starts above the point so that it can meet the ground from above. With a radius of 1
    // and a point at height 0, it starts between heights 1 and 3 and reaches 200 units down; if it
    // hits nothing, the exact respawn point is used.
    const Vector3 origin = respawnPosition + Vector3::up() * 2 +
                           engine::Random::insideUnitSphere() * maxRadiusToRespawn;
    engine::RaycastHit hit;
    const Vector3 point = engine::Physics::raycast(origin, -Vector3::up(), hit, 200, mask)
                              ? hit.point
                              : respawnPosition;
    body->setPosition(point);
    // The player's camera is a separate object and is moved along, or it would remain where the
    // fight took place.
    if (playerController* controller = member.mainPlayerController.get())
        if (SceneObject* cameraObject = controller->playerCameraGameObject.get())
            cameraObject->transform().setPosition(point);
}

// Gets a fallen member up again. The player goes through the ragdoll's get-up check alone, the
// others through a resurrection on their health; a living non-player is left unchanged.
void turnBasedCombatUISystem::bringBack(characterInfo& member) {
    ragdollActivator* ragdoll = member.mainRagdollActivator.get();
    if (member.isPlayer) {
        if (ragdoll) {
            ragdoll->disabledCheckGetUpPaused();
            ragdoll->setcheckToGetUpState();
        }
        return;
    }
    if (participantAlive(member)) return;
    // Quick get-up is forced around this one resurrection and switched off right after, so later
    // falls use the usual way of getting up.
    if (ragdoll) ragdoll->setForceQuickGetUpOnCharacterState(true);
    if (health* life = member.mainHealth.get()) life->resurrectFromExternalCall();
    if (ragdoll) ragdoll->setForceQuickGetUpOnCharacterState(false);
}

// ---- running away ----

void turnBasedCombatUISystem::runFromCurrentCombat() {
    // Only from a running combat in turn mode.
    if (!menuOpened || !turnCombatActive || !runFromCombatEnabled) return;
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    if (manager) {
        // The moment of the escape and the cleared surroundings are given to the manager before
        // any character is moved.
        manager->updateLastTimeCombatRunActive(Time::time());
        manager->clearCharactersAround();
    }
    if (respawnEnemyTeamOnOriginalPositionOnCombatRun)
        for (characterInfo& member : enemyTeamCharacterList) {
            if (resurrectEnemyTeamOnCombatRun && !participantAlive(member)) bringBack(member);
            // Checked again after bringBack: an enemy that is still dead, because resurrection is
            // off or it has no health component, is neither moved, healed nor holstered.
            if (!participantAlive(member)) continue;
            if (findObjectivesSystem* finder = member.mainFindObjectivesSystem.get()) {
                finder->resetAIToOriginalPosition();
                forgetTargets(member);
            }
            if (healEnemyTeamIfRunAway)
                if (health* life = member.mainHealth.get()) life->setHealthAmountOnMaxValue();
            if (holsterWeaponsAfterCombat) holsterWeapons(member);
        }
    std::optional<Vector3> respawn;
    // Looked up once before the loop, because the loop moves the player and a later lookup could
    // return another point. The whole team thus shares one position.
    if (useRespawnPositionsOnCombatRun && manager && mainPlayer)
        respawn = manager->getClosestRespawnPosition(mainPlayer->transform().position());
    for (characterInfo& member : playerTeamCharacterList) {
        if (participantAlive(member)) {
            if (!member.isPlayer) forgetTargets(member);
            if (member.isPlayer ? holsterWeaponsOnPlayerAfterCombat : holsterWeaponsAfterCombat)
                holsterWeapons(member);
            // On running away only living members are moved to the respawn point. A dead player is
            // brought back where it lies, and dead companions stay down.
            if (respawn) placeNearRespawn(member, *respawn);
        } else if (member.isPlayer) {
            bringBack(member);
        }
    }
    openOrCloseMenuPanel(false);
    // The delay before the next turn-based combat is asked for only when the enemies were not sent
    // back to their original positions and may still be close by.
    if (!respawnEnemyTeamOnOriginalPositionOnCombatRun && manager)
        manager->enableWaitTimeToActivateTurnBasedCombat();
    eventOnRunFromCombat.invoke();
}

// ---- leaving after the result ----

void turnBasedCombatUISystem::exitFromCombatAfterWinningOrLoosing() {
    // Accepts the exit only after setNextCharacterInfo has reached a result; the team flags read
    // below are set there as well.
    if (!combatFinished) return;
    turnBasedCombatSystem* manager = mainTurnBasedCombatSystem.get();
    if (manager) manager->clearCharactersAround();
    // If both teams fell, this branch runs and not the one for a win, and the allEnemyTeamDead
    // block below runs too, so the defeat events of both teams are checked.
    if (allPlayerTeamDead) {
        if (turnBasedCombatTeamInfo* team = playerTurnBasedCombatTeamInfo.get()) {
            team->checkEventsOnTeamDefeated();
            team->checkEventOnRewardForOpponentTeam(members(enemyTeamCharacterList));
        }
        // Without respawn points the team gets up where it fell.
        std::optional<Vector3> respawn;
        // As in runFromCurrentCombat, the point is fixed before the player is moved.
        if (manager && mainPlayer)
            respawn = manager->getClosestRespawnPosition(mainPlayer->transform().position());
        for (characterInfo& member : playerTeamCharacterList) {
            bringBack(member);
            if (respawn) placeNearRespawn(member, *respawn);
        }
        if (respawnEnemyTeamOnOriginalPositionOnCombatLost)
            for (characterInfo& member : enemyTeamCharacterList) {
                // Fallen enemies are resurrected and surviving ones are healed to their maximum,
                // so the next attempt does not meet a weakened team.
                if (!participantAlive(member))
                    bringBack(member);
                else if (health* life = member.mainHealth.get())
                    life->setHealthAmountOnMaxValue();
                if (findObjectivesSystem* finder = member.mainFindObjectivesSystem.get()) {
                    finder->resetAIToOriginalPosition();
                    forgetTargets(member);
                }
                if (holsterWeaponsAfterCombat) holsterWeapons(member);
            }
    } else if (combatWinned) {
        for (characterInfo& member : playerTeamCharacterList) {
            // Companions who fell in a won fight get up where they lie. They are brought back
            // before their targets are cleared and their weapons put away.
            if (!member.isPlayer && !participantAlive(member)) bringBack(member);
            if (member.isPlayer) {
                if (holsterWeaponsOnPlayerAfterCombat) holsterWeapons(member);
            } else {
                forgetTargets(member);
                if (holsterWeaponsAfterCombat) holsterWeapons(member);
            }
        }
    }
    if (allEnemyTeamDead)
        if (turnBasedCombatTeamInfo* team = enemyTurnBasedCombatTeamInfo.get()) {
            team->checkEventsOnTeamDefeated();
            team->checkEventOnRewardForOpponentTeam(members(playerTeamCharacterList));
        }
    // Must come before turnCombatActive is set: finishCurrentCombat reads that flag and closes the
    // menu only in turn mode. Setting it first would close the menu again after a combat that had
    // gone on in free mode.
    finishCurrentCombat();
    // Leaves the mode flags at turn mode whichever mode the combat ended in, ready for the next
    // combat.
    turnCombatActive = true;
    freeCombatActive = false;
    if (manager) manager->setFreeCombatActiveState(false);
}

void turnBasedCombatUISystem::finishCurrentCombat() {
    if (turnCombatActive) openOrCloseMenuPanel(false);
}

// AIFireWeaponsSystemBrain: what an unarmed character does. It looks once per unarmed spell for
// a weapon pickup in the level that its weapons manager can use and that the navigation mesh
// reaches, walks to it and uses it as a device within 1 m; or it takes its target's weapon,
// by chance, when the target fights with a fire weapon that it can use itself.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/AIWeaponSearch.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickupKinds/weaponPickup.h"

using engine::Time;

namespace {
void repairWeapon(playerWeaponsManager* weapons, const std::string& name) {
    if (weapons) weapons->repairObjectFully(name);
}
}  // namespace

// With searchingWeapon set but currentWeaponToGet empty, the walk is skipped and the search ends
// in this same call, so a vanished pickup object cannot hold up the caller's frame.
bool AIFireWeaponsSystemBrain::updateWeaponSearch() {
    if (!searchingWeapon) return true;
    if (SceneObject* pickup = currentWeaponToGet.get()) {
        // Still on the way, or the pickup is gone from the object: the walk goes on.
        if (AIWeaponSearch::farFromWeapon(*this, *pickup) ||
            !pickup->getComponent<weaponPickup>()) {
            // The caller's frame stops on false, so jumps on the way to the pickup have to be
            // checked here.
            if (jumpToTargetOnRangeDistance) checkJumpState();
            return false;
        }
        if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
            AIWeaponSearch::pressPickupButton(*core, *pickup);
    }
    finishWeaponSearch();
    return true;
}

void AIFireWeaponsSystemBrain::finishWeaponSearch() {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    // The flag comes from the manager's own answer and not from the button press, so a pickup that
    // yielded nothing leaves the character marked as unarmed. A missing manager counts as unarmed
    // too.
    characterHasWeapons = weapons && (weapons->checkIfWeaponsAvailable() ||
                                      (!ignoreCheckIfUsableWeaponsPrefabListActive &&
                                       weapons->checkIfUsableWeaponsPrefabListActive()));
    AIWeaponSearch::stopSearching(*this);
    repairWeapon(weapons, currentWeaponNameToPick);
    AIWeaponSearch::notePicked(*this);
}

void AIFireWeaponsSystemBrain::checkNoFireWeaponsAvailableState() {
    // A level search leaves checkIfSearchWeapon set. While it stays set, later calls end here
    // instead of scanning the whole level again.
    if (!weaponsSystemActive || searchingWeapon || checkIfSearchWeapon) return;
    const float now = Time::time();
    // A recent pickup gets 0.75 s to show up in the manager: with a stamp of 10.0, calls before
    // 10.75 return early, and the first one after that clears the stamp. Zero means that no wait
    // is pending.
    if (lastTimeWeaponPicked > 0) {
        if (now < lastTimeWeaponPicked + 0.75f) {
            if (showDebugPrint) engine::Debug::log("NO; WAITING TO WEAPON PICKED\n\n", this);
            return;
        }
        lastTimeWeaponPicked = 0;
    }
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (weapons && weapons->checkIfWeaponsAvailable()) {
        characterHasWeapons = true;
        return;
    }
    if (!ignoreCheckIfUsableWeaponsPrefabListActive && weapons &&
        weapons->checkIfUsableWeaponsPrefabListActive()) {
        characterHasWeapons = true;
        if (core) core->lookingAtTargetPosition = false;
        return;
    }
    characterHasWeapons = false;

    // The steps are passed as lambdas because the helper stands outside the class and
    // searchWeaponPickupsOnLevel is private.
    AIWeaponSearch::reactToNoWeapons(
        *this, [this] { return checkIfStealWeaponFromCurrentTarget(); },
        [this] { return searchWeaponPickupsOnLevel(); },
        [this] { checkEventOnNoWeaponsAvailable(); });
}

// Takes the first pickup that passes the tests, in the order in which the engine lists them, so
// the chosen one need not be the nearest.
bool AIFireWeaponsSystemBrain::searchWeaponPickupsOnLevel() {
    // Set before the result is known, so that a search that finds nothing is not repeated by
    // checkNoFireWeaponsAvailableState.
    checkIfSearchWeapon = true;
    const auto log = [this](const std::string& line) {
        if (showDebugPrint) engine::Debug::log(line, this);
    };
    log("checking if weapons found on scene");
    const Vector3 here = transform().position();
    std::vector<weaponPickup*> pickups;
    // The limit is a straight line, not the length of the path: with a maximum of 20, a pickup 20
    // away stays in the list even if the walk around a wall is longer.
    for (weaponPickup* p : engine::findObjectsOfType<weaponPickup>())
        if (!useMaxDistanceToGetPickupWeapon ||
            Vector3::distance(here, p->transform().position()) <= maxDistanceToGetPickupWeapon)
            pickups.push_back(p);
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    AINavMesh* nav = mainAINavmeshManager.get();
    if (pickups.empty()) {
        log("no pickups detected, searching for physical objects");
    } else {
        log("weapons found on scene");
        for (weaponPickup* p : pickups) {
            // Kept in the member because finishWeaponSearch repairs the weapon under this name
            // after the walk.
            currentWeaponNameToPick = p->weaponName;
            log("checking if weapon with name " + currentWeaponNameToPick + " can be used");
            if (!weapons || !weapons->checkIfWeaponCanBePicked(currentWeaponNameToPick)) {
                log("weapon " + currentWeaponNameToPick + " can't be used");
                continue;
            }
            // A pickup that the mesh cannot reach is passed over and the next one is tried.
            // Without a navigation mesh component none is chosen.
            if (!nav || !nav->updateCurrentNavMeshPath(p->transform().position())) continue;
            AIWeaponSearch::walkToWeapon(
                *this, p->sceneObject(), *nav,
                "weapon to use located, setting searching weapon state on AI");
            return true;
        }
    }
    // The fallback when no pickup was chosen. True then means that the target's weapon was taken:
    // there is no walk, and the event for an empty level is not fired.
    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return true;
    if (useEventOnNoWeaponToPickFromScene) eventOnNoWeaponToPickFromScene.invoke();
    return false;
}

// The tests come before the transfer, so the target's weapon is removed only once the own manager
// has accepted its name.
bool AIFireWeaponsSystemBrain::checkIfStealWeaponFromCurrentTarget() {
    playerComponentsManager* components = AIWeaponSearch::targetToStealFrom(*this);
    if (!components) return false;
    const auto log = [this](const std::string& line) { AIWeaponSearch::log(*this, line); };
    playerController* controller = components->getPlayerController();
    playerWeaponsManager* theirs = components->getPlayerWeaponsManager();
    playerWeaponsManager* own = mainPlayerWeaponsManager.get();
    if (!controller || !theirs || !own || !controller->isPlayerUsingWeapons()) {
        log("target is not using fire weapons");
        return false;
    }
    if (!theirs->canWeaponsBeStolenFromCharacter()) return false;
    log("target is using fire weapons, checking weapon it self");
    // A copy, because the name is still needed to equip and repair the weapon after the target has
    // lost it.
    const std::string name = theirs->currentWeaponName;
    log(name + " is the weapon detected, checking if can be picked");
    if (!own->checkIfWeaponCanBePicked(name)) {
        log("AI can't use weapon from target");
        return false;
    }
    // A computer-run target loses the weapon itself; the player loses it from the inventory.
    if (controller->usedByAI)
        theirs->dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    else if (inventoryManager* inventory = components->getInventoryManager())
        inventory->removeObjectAmountFromInventoryByName(name, 1);
    own->equipWeapon(name, false, false, "", "");
    repairWeapon(own, name);
    theirs->checkEventOnWeaponStolen();
    if (useEventOnSteal) eventOnStealWeapon.invoke();
    log("weapon stolen from target");
    return true;
}

void AIFireWeaponsSystemBrain::inputWeaponMeleeAttack() {
    if (!weaponsSystemActive) return;
    // Fire is released first, so that the strike does not begin with the trigger still held.
    setShootWeaponState(false);
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        weapons->inputWeaponMeleeAttack();
}

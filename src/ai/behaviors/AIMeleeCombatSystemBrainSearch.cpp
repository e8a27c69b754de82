// AIMeleeCombatSystemBrain: what an unarmed character does. Once per unarmed spell it looks
// for a melee weapon pickup in the level, or failing those for a loose melee weapon that nobody
// carries, whose weapon its melee weapons manager knows and that the navigation mesh reaches;
// it walks there and takes it within 1 m: a pickup through its button, a loose weapon by
// grabbing it.
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/AIWeaponSearch.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickupKinds/meleeWeaponPickup.h"

using engine::Time;

// Compares names exactly, so a difference in case or spacing is a miss. Without a melee weapons
// manager nothing counts as usable, and the level search then passes over every candidate.
bool AIMeleeCombatSystemBrain::checkIfCanUseMeleeWeaponPrefabByName(
    const std::string& weaponName) const {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (!manager) return false;
    for (const auto& prefab : manager->meleeWeaponPrefabInfoList)
        if (prefab.Name == weaponName) return true;
    return false;
}

// Handed to the no-weapons reaction as its last callback; it does nothing unless the event is
// switched on.
void AIMeleeCombatSystemBrain::checkEventOnNoWeaponsAvailable() {
    if (useEventsOnNoWeaponsAvailable) eventOnNoWeaponsAvailable.invoke();
}

// Returns true when there is no walk to continue or the search has just been closed, and false
// while the character is still too far from the weapon. If the reference no longer yields an
// object, the taking step is skipped and the search is closed as well, so the character does not
// wait on something that is gone.
bool AIMeleeCombatSystemBrain::updateWeaponSearch() {
    if (!searchingWeapon) return true;
    if (SceneObject* weapon = currentWeaponToGet.get()) {
        if (AIWeaponSearch::farFromWeapon(*this, *weapon)) return false;
        findObjectivesSystem* core = mainFindObjectivesSystem.get();
        // The weapon goes to the object that holds the decision core; the brain's own object
        // stands in when there is no core.
        SceneObject* character = core ? &core->sceneObject() : &sceneObject();
        // The pickup test comes first, so an object with both components is taken through its
        // button and not grabbed.
        if (weapon->getComponent<meleeWeaponPickup>()) {
            if (core) AIWeaponSearch::pressPickupButton(*core, *weapon);
        } else if (weapon->getComponent<grabPhysicalObjectMeleeAttackSystem>()) {
            QRN_Utils::grabPhysicalObjectExternally(character, weapon);
        } else {
            return false;
        }
    }
    finishWeaponSearch();
    return true;
}

// Closes the walk once the weapon was taken or has vanished. The repair goes by the name stored
// when the candidate was chosen, so it needs no reference to the object.
void AIMeleeCombatSystemBrain::finishWeaponSearch() {
    updateWeaponsAvailableState();
    AIWeaponSearch::stopSearching(*this);
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->repairObjectFully(currentWeaponNameToPick);
    AIWeaponSearch::notePicked(*this);
}

// Entry point for the unarmed state. It stops early while a walk is under way and also after a
// level search has run, because searchWeaponPickupsOnLevel leaves checkIfSearchWeapon set even
// when it finds nothing.
void AIMeleeCombatSystemBrain::checkNoMeleeWeaponsAvailableState() {
    if (!combatSystemActive || searchingWeapon || checkIfSearchWeapon) return;
    const float now = Time::time();
    if (lastTimeWeaponPicked > 0) {
        // Leaves a pause after a pickup before weapons are counted again. With a stamp of 10, a
        // call at 10.5 returns here, while one at 10.75 clears the stamp and goes on; zero means
        // that no pause is pending.
        if (now < lastTimeWeaponPicked + 0.75f) return;
        lastTimeWeaponPicked = 0;
    }
    // Refreshed before characterHasWeapons is read, or the decision would rest on an older state.
    updateWeaponsAvailableState();
    if (characterHasWeapons) return;
    // Stealing, searching and the event are passed as callbacks, so reactToNoWeapons chooses which
    // of them run and in what order.
    AIWeaponSearch::reactToNoWeapons(
        *this, [this] { return checkIfStealWeaponFromCurrentTarget(); },
        [this] { return searchWeaponPickupsOnLevel(); },
        [this] { checkEventOnNoWeaponsAvailable(); });
}

// Gathers candidates first, then takes the first one that is both usable and reachable, in list
// order and not by distance. True can also mean that a weapon was stolen at the end, with no walk
// started.
bool AIMeleeCombatSystemBrain::searchWeaponPickupsOnLevel() {
    // Set before any result is known, so that a failed search also counts as the one for this
    // unarmed spell.
    checkIfSearchWeapon = true;
    const auto log = [this](const std::string& line) {
        if (showDebugPrint) engine::Debug::log(line, this);
    };
    log("checking if weapons found on scene");
    const Vector3 here = transform().position();
    // Measures the straight line, not the length of the walk, and includes the limit itself: with
    // a maximum of 10, a weapon at 10 passes and one at 10.5 does not.
    const auto inRange = [&](const Transform& t) {
        return !useMaxDistanceToGetPickupWeapon ||
               Vector3::distance(here, t.position()) <= maxDistanceToGetPickupWeapon;
    };
    struct candidate {
        SceneObject* object;
        std::string name;
    };
    std::vector<candidate> candidates;
    for (meleeWeaponPickup* p : engine::findObjectsOfType<meleeWeaponPickup>())
        if (p->enabled() && p->sceneObject().activeInHierarchy() && inRange(p->transform()))
            candidates.push_back({&p->sceneObject(), p->weaponName});
    // Loose weapons are looked at only when no active pickup lies in range. A single pickup in
    // range is enough to rule them out, even if it is refused below for its name or its path.
    if (candidates.empty()) {
        log("no pickups detected, searching for physical objects");
        const float now = Time::time();
        for (grabPhysicalObjectMeleeAttackSystem* w :
             engine::findObjectsOfType<grabPhysicalObjectMeleeAttackSystem>()) {
            if (w->isWeaponCarriedByCharacter() || !w->sceneObject().activeInHierarchy() ||
                !inRange(w->transform()))
                continue;
            // A weapon just dropped is not taken up again at once.
            if (now <= w->lastTimeWeaponDropped + 1) continue;
            // For a weapon dropped at 20 seconds, this is reached only after 21.
            candidates.push_back({&w->sceneObject(), w->weaponName});
        }
    }
    AINavMesh* nav = mainAINavmeshManager.get();
    for (const candidate& c : candidates) {
        if (!checkIfCanUseMeleeWeaponPrefabByName(c.name)) {
            log("weapon " + c.name + " can't be used");
            continue;
        }
        // The path is requested only for weapons that passed the name test. Without a navigation
        // mesh manager every candidate is refused, leaving just the steal and the event below.
        if (!nav || !nav->updateCurrentNavMeshPath(c.object->transform().position())) {
            log("weapon to use located " + c.name + ", but can't be reached");
            continue;
        }
        // Kept for finishWeaponSearch, which repairs the weapon under this name.
        currentWeaponNameToPick = c.name;
        AIWeaponSearch::walkToWeapon(
            *this, *c.object, *nav,
            "weapon to use located " + c.name + ", setting searching weapon state on AI");
        return true;
    }
    // Last resort after all candidates failed; a successful steal returns before the event that
    // reports an empty scene.
    if (stealWeaponOnlyIfNotPickupsLocated && checkIfStealWeaponFromCurrentTarget()) return true;
    if (useEventOnNoWeaponToPickFromScene) eventOnNoWeaponToPickFromScene.invoke();
    return false;
}

// All refusals come before the first change to the target, so a steal that is turned down here
// leaves the target its weapon. After that the order is removal, handing over, then notifying.
bool AIMeleeCombatSystemBrain::checkIfStealWeaponFromCurrentTarget() {
    playerComponentsManager* components = AIWeaponSearch::targetToStealFrom(*this);
    if (!components) return false;
    const auto log = [this](const std::string& line) { AIWeaponSearch::log(*this, line); };
    playerController* controller = components->getPlayerController();
    grabbedObjectMeleeAttackSystem* theirs = components->mainGrabbedObjectMeleeAttackSystem.get();
    if (!controller || !theirs || !controller->isPlayerUsingMeleeWeapons()) {
        log("target is not using melee weapons");
        return false;
    }
    if (!theirs->canWeaponsBeStolenFromCharacter()) return false;
    log("target is using melee weapons, checking weapon it self");
    // Copied while the target still holds the weapon, since the removal below may destroy it and
    // the rest of the steal works by name.
    const std::string name = theirs->getCurrentMeleeWeaponName();
    log(name + " is the weapon detected, checking if can be picked");
    grabbedObjectMeleeAttackSystem* own = mainGrabbedObjectMeleeAttackSystem.get();
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    // Usability is asked of the character's own melee attack system here, unlike the level search,
    // which looks through the manager's list. An empty name is refused too.
    if (name.empty() || !own || !manager || !own->checkIfCanUseMeleeWeaponPrefabByName(name)) {
        log("AI can't use weapon from target");
        return false;
    }
    // A computer-run target loses the weapon itself; the player loses it from the inventory.
    // A player whose inventory does not hold it (his melee manager keeps its own list) loses
    // the weapon in his hands, or the weapon would be in both characters' hands at once.
    bool removed = false;
    if (!controller->usedByAI)
        if (inventoryManager* inventory = components->getInventoryManager())
            if (inventory->getInventoryObjectAmountByName(name) > 0) {
                // Takes a single piece: from a count of 3, 2 remain, and setting the flag skips
                // the drop from the hands.
                inventory->removeObjectAmountFromInventoryByName(name, 1);
                removed = true;
            }
    if (!removed) theirs->dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
    // Runs after the removal, so the weapon is not held by both characters in between.
    manager->checkMeleeWeaponToUse(name, false);
    if (meleeWeaponsGrabbedManager* victim = theirs->mainMeleeWeaponsGrabbedManager.get())
        victim->checkEventOnWeaponStolen();
    if (useEventOnSteal) eventOnStealWeapon.invoke();
    updateWeaponsAvailableState();
    log("weapon stolen from target");
    return true;
}

/*
 * Carries a theft from request to transfer. activateStealFromCharacter applies the switch and the
 * wait, then checkIfStealWeaponFromCurrentTarget draws the chance, gets a character from
 * findTarget and moves one weapon by name, in a melee branch or a branch for other weapons. Its
 * result decides whether the wait starts again. Calling the check directly skips both the switch
 * and the wait.
 */
#include "src/powers/abilities/stealObjectFromCharacterSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

const engine::MessageTable* stealObjectFromCharacterSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateStealFromCharacter",
                 &stealObjectFromCharacterSystem::activateStealFromCharacter);
    return &table;
}

void stealObjectFromCharacterSystem::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line);
}

void stealObjectFromCharacterSystem::activateStealFromCharacter() {
    if (!stealEnabled) return;
    const float now = engine::Time::time();
    // The wait counts from the last successful theft, so failed tries can be repeated at once.
    // With a theft at 10 s and a wait of 2, a call at 11.5 s is refused and one at 12 s goes on.
    if (lastTimeObjectStolen > 0 && now < lastTimeObjectStolen + minWaitTimeToActivateSteal) return;
    if (stealCurrentWeapon && checkIfStealWeaponFromCurrentTarget()) lastTimeObjectStolen = now;
}

// Picks the looked-at character first, without the screen or dead-character tests used below.
// Otherwise it searches the characters around for the nearest one, and returns null if none
// qualifies.
SceneObject* stealObjectFromCharacterSystem::findTarget() {
    playerController* thief = mainPlayerController.get();
    if (thief && thief->isPlayerLookingAtTarget())
        if (Transform* looked = thief->getCurrentTargetToLook()) return &looked->sceneObject();
    AIAroundManager* around = mainAIAroundManager.get();
    if (!around) return nullptr;
    const Vector3 from = thief ? thief->transform().position() : transform().position();
    const playerCamera* rig = mainPlayerCamera.get();
    const Camera* view = mainCamera.get();
    // The screen test applies only with a free camera and with both camera references set;
    // otherwise the search goes by distance alone.
    const bool screenCheck = useMaxDistanceToCameraCenter && rig && rig->isCameraTypeFree() && view;
    centerScreen = Vector3(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0);
    SceneObject* nearest = nullptr;
    // Also the outer limit of the search: a character 10000 units away or farther is not picked.
    float best = 10000;
    // Walked from the end: missing and dead characters leave the list on the way.
    std::vector<Ref<Transform>>& list = around->charactersAround;
    // Going backward keeps the index valid after an erase, since only entries already visited
    // shift down.
    for (size_t i = list.size(); i-- > 0;) {
        Transform* character = list[i].get();
        const playerController* motor =
            character ? character->sceneObject().getComponent<playerController>() : nullptr;
        // A character without a playerController cannot be tested for death, so it stays in the
        // list as a candidate.
        if (!character || (motor && motor->isPlayerDead())) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (screenCheck) {
            const Vector3 screenPoint = view->worldToScreenPoint(character->position());
            if (Vector3::distance(screenPoint, centerScreen) >= maxDistanceToCameraCenter) continue;
        }
        const float d = Vector3::distance(from, character->position());
        // The strict comparison means that, of two equally near characters, the one later in the
        // list wins, because it is visited first.
        if (d < best) {
            best = d;
            nearest = &character->sceneObject();
        }
    }
    return nearest;
}

bool stealObjectFromCharacterSystem::checkIfStealWeaponFromCurrentTarget() {
    log("Checking probability to steal weapon");
    // The draw must be below the probability: at 30 a draw of 29 passes and 30 fails. At 0 no draw
    // passes.
    if (!(probabilityToStealWeapon > static_cast<float>(engine::Random::range(0, 100))))
        return false;
    log("AI can check if steal object, checking target state");
    SceneObject* target = findTarget();
    if (!target) return false;
    const Vector3 from = mainPlayerController ? mainPlayerController->transform().position()
                                              : transform().position();
    // This limit also covers a looked-at character, which findTarget returns at whatever distance
    // it stands.
    if (useMaxDistanceToStealWeapon &&
        Vector3::distance(from, target->transform().position()) > maxDistanceToGetStealWeapon)
        return false;
    auto* registry = target->getComponent<playerComponentsManager>();
    if (!registry) return false;
    playerController* victim = registry->getPlayerController();
    inventoryManager* ownInventory = mainInventoryManager.get();
    const bool victimIsAI = victim && victim->isCharacterUsedByAI();
    // Melee is tested first, so a victim reporting both kinds of weapon loses the melee one.
    if (victim && victim->isPlayerUsingMeleeWeapons()) {
        log("target is using weapons, checking weapon it self");
        grabbedObjectMeleeAttackSystem* melee = registry->getGrabbedObjectMeleeAttackSystem();
        if (!melee || !melee->weaponsCanBeStolenFromCharacter) return false;
        // Read before the weapon leaves the victim, because the name is what both inventories are
        // changed by.
        const std::string name = melee->getCurrentMeleeWeaponName();
        // An AI victim's weapon is dropped and destroyed, while another victim loses one unit from
        // his inventory. Either way the thief's copy comes from the addition further down.
        if (victimIsAI) {
            melee->dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
        } else if (inventoryManager* theirs = registry->getInventoryManager()) {
            theirs->removeObjectAmountFromInventoryByName(name, 1);
        }
        // The stolen weapon comes into the thief's hands without his draw animation.
        if (ignoreDrawOnStealWeapon && mainPlayerController)
            if (auto* own =
                    mainPlayerController->sceneObject().getComponent<playerComponentsManager>())
                if (meleeWeaponsGrabbedManager* ownMelee = own->getMeleeWeaponsGrabbedManager())
                    ownMelee->setCheckDrawKeepWeaponAnimationPauseState(true);
        // The draw pause is set before this addition, so that it is already in place when the
        // inventory handles the new weapon.
        if (ownInventory) ownInventory->addObjectAmountToInventoryByName(name, 1);
        if (meleeWeaponsGrabbedManager* theirMelee = registry->getMeleeWeaponsGrabbedManager())
            theirMelee->checkEventOnWeaponStolen();
    } else if (victim && victim->isPlayerUsingWeapons()) {
        playerWeaponsManager* weapons = registry->getPlayerWeaponsManager();
        if (!weapons || !weapons->canWeaponsBeStolenFromCharacter()) return false;
        const std::string name = weapons->getCurrentWeaponName();
        log(name + " is the weapon detected, checking if can be picked");
        playerWeaponsManager* ownWeapons = nullptr;
        if (mainPlayerController)
            if (auto* own =
                    mainPlayerController->sceneObject().getComponent<playerComponentsManager>())
                ownWeapons = own->getPlayerWeaponsManager();
        // Asked before the victim is touched, so a refusal leaves both sides unchanged. A thief
        // without a weapons manager counts as refused.
        if (!ownWeapons || !ownWeapons->checkIfWeaponCanBePicked(name)) {
            log("can't use weapon from target");
            return false;
        }
        if (victimIsAI) {
            // Fetched before the drop, so the same weapon's enabled flag can be read afterward to
            // tell whether the drop took place. If no such weapon is found, the drop is taken as
            // done.
            IKWeaponSystem* held = weapons->getIKWeaponSystem(name);
            weapons->dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
            // A manager that cannot drop its weapons keeps this one: nothing was taken, so the
            // thief gains nothing (else the weapon would be in both hands).
            if (held && held->weaponEnabled) {
                log("can't take weapon from target");
                return false;
            }
        } else if (inventoryManager* theirs = registry->getInventoryManager()) {
            theirs->removeObjectAmountFromInventoryByName(name, 1);
        }
        if (ownInventory) ownInventory->addObjectAmountToInventoryByName(name, 1);
        weapons->checkEventOnWeaponStolen();
    } else {
        // A victim holding nothing, or one without a controller, ends the try as a failure, so no
        // new wait begins.
        return false;
    }
    log("weapon stolen from target");
    if (useEventOnSteal) eventOnStealWeapon.invoke();
    return true;
}

// Shortcuts into one character's components: grabbing, weapons, devices, abilities, skills,
// stats, inventory, crafting, screen markers, HUD, animation, faction and remote events. Each
// finds the registry on the very object passed (never on its parents or children), applies the
// guard of its row and forwards; anything missing gives the neutral result.
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "src/actions/playerActionSystem.h"
#include "src/ai/characterFactionManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSocket.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

// The registry on the object itself.
playerComponentsManager* registryOf(SceneObject* character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

// With this overload reach() accepts a SceneObject or a Transform alike; the argument's type picks
// the version, and a null of either type stays null.
playerComponentsManager* registryOf(Transform* character) {
    return character ? registryOf(&character->sceneObject()) : nullptr;
}

// The component that the registry on `character` names through `member`, or none.
template <typename T, typename C>
T* reach(C* character, Ref<T> playerComponentsManager::*member) {
    // The pointer to member picks the registry field, and T is deduced from that field's Ref<T>. A
    // missing registry and an empty reference both end as null, so callers need a single test. For
    // example, passing &playerComponentsManager::mainHeadTrack yields the head track pointer or
    // null.
    playerComponentsManager* registry = registryOf(character);
    return registry ? (registry->*member).get() : nullptr;
}

// Reads the component from the object and not through the registry, so the grab shortcuts also
// work on a character that has no registry.
grabObjects* grabOf(SceneObject* currentPlayer) {
    return currentPlayer ? currentPlayer->getComponent<grabObjects>() : nullptr;
}

// Accepts the unchecked result of grabOf(), so the two can be chained as isMeleeWeaponInHand does.
grabbedObjectMeleeAttackSystem* grabMeleeOf(grabObjects* grab) {
    return grab ? grab->mainGrabbedObjectMeleeAttackSystem.get() : nullptr;
}

}  // namespace

// ---- grab and drop ----

void QRN_Utils::checkDropObject(SceneObject* objectToDrop) {
    // The holder is taken from the object's own state, so the caller need not know who carries it.
    // An object without that state is left alone, and an empty holder ends quietly in grabOf().
    if (!objectToDrop) return;
    grabbedObjectState* state = objectToDrop->getComponent<grabbedObjectState>();
    if (state) dropObject(state->currentHolder.get(), objectToDrop);
}

// Names the object to let go of; the overload without it leaves that choice to the grab system.
void QRN_Utils::dropObject(SceneObject* currentPlayer, SceneObject* objectToDrop) {
    if (grabObjects* grab = grabOf(currentPlayer)) grab->checkIfDropObject(objectToDrop);
}

void QRN_Utils::dropObject(SceneObject* currentPlayer) {
    if (grabObjects* grab = grabOf(currentPlayer)) grab->checkIfDropObject();
}

bool QRN_Utils::checkIfObjectCanBePlaced(SceneObject* currentPlayer, SceneObject* objectToDrop) {
    grabObjects* grab = grabOf(currentPlayer);
    // Without a grab component the answer is true, so a caller is not blocked by a system the
    // character does not have. The other yes-or-no shortcuts here answer false in that case.
    return grab ? grab->checkIfObjectCanBePlaced(objectToDrop) : true;
}

void QRN_Utils::dropObjectIfNotGrabbedPhysically(SceneObject* currentPlayer,
                                                 bool dropIfGrabbedPhysicallyWithIK) {
    // With a physically carried object, IK on and the flag true, the drop goes ahead; if either IK
    // or the flag is false, the object stays. When nothing is carried physically, neither value
    // matters and the drop is always requested.
    grabObjects* grab = grabOf(currentPlayer);
    if (!grab) return;
    // A physically carried object stays, unless the grab uses IK and the caller asks for it.
    if (grab->carryingPhysicalObject &&
        !(grab->IKSystemEnabledOnCurrentGrabbedObject && dropIfGrabbedPhysicallyWithIK))
        return;
    grab->checkIfDropObject();
}

void QRN_Utils::checkIfKeepGrabbedObjectDuringAction(SceneObject* currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped,
                                                     bool keepGrabbedObject) {
    // The two flags have different jobs: keepGrabbedObjectOnActionIfNotDropped decides whether
    // anything happens at all, and keepGrabbedObject is the value handed to the grab system. With
    // the first one false, the second has no effect.
    grabObjects* grab = grabOf(currentPlayer);
    if (grab && grab->isGrabbedObject() && keepGrabbedObjectOnActionIfNotDropped)
        grab->keepOrCarryGrabbebObject(keepGrabbedObject);
}

void QRN_Utils::disableKeepGrabbedObjectStateAfterAction(SceneObject* currentPlayer) {
    // The true opens the gate in the called method, and the false is the state it forwards. It
    // undoes an earlier call that forwarded true, and does nothing if the object was dropped
    // meanwhile.
    checkIfKeepGrabbedObjectDuringAction(currentPlayer, true, false);
}

void QRN_Utils::keepMeleeWeaponGrabbed(SceneObject* currentPlayer) {
    grabObjects* grab = grabOf(currentPlayer);
    if (!grab || !grab->isGrabbedObject()) return;
    // The grab state is read again after this call because the call can change it. Without a melee
    // system this step is skipped and the held object goes straight to the drop request.
    if (grabbedObjectMeleeAttackSystem* melee = grabMeleeOf(grab)) melee->drawOrKeepMeleeWeapon();
    // Putting the weapon away may already have released the grab.
    if (grab->isGrabbedObject()) grab->checkIfDropObject();
}

void QRN_Utils::drawMeleeWeaponGrabbed(SceneObject* currentPlayer) {
    grabObjects* grab = grabOf(currentPlayer);
    // The mirror of keepMeleeWeaponGrabbed: drawing needs empty hands, so a character already
    // holding something is left as it is.
    if (!grab || grab->isGrabbedObject()) return;
    if (grabbedObjectMeleeAttackSystem* melee = grabMeleeOf(grab))
        melee->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

bool QRN_Utils::isMeleeWeaponInHand(SceneObject* currentPlayer) {
    // Reads the melee system's own carryingObject flag and not isGrabbedObject(), so holding an
    // ordinary object is not enough by itself to answer true.
    const grabbedObjectMeleeAttackSystem* melee = grabMeleeOf(grabOf(currentPlayer));
    return melee && melee->carryingObject;
}

void QRN_Utils::drawMeleeWeaponGrabbedCheckingAnimationDelay(SceneObject* currentPlayer) {
    grabObjects* grab = grabOf(currentPlayer);
    // Same guard as drawMeleeWeaponGrabbed; only the forwarded call differs, this one taking the
    // animation delay into account.
    if (!grab || grab->isGrabbedObject()) return;
    if (grabbedObjectMeleeAttackSystem* melee = grabMeleeOf(grab))
        melee->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

void QRN_Utils::checkIfDropThrownWeaponWhenUsingDevice(SceneObject* currentPlayer) {
    grabObjects* grab = grabOf(currentPlayer);
    if (!grab || !grab->isGrabbedObject()) return;
    if (grabbedObjectMeleeAttackSystem* melee = grabMeleeOf(grab))
        melee->checkIfDropThrownWeaponWhenUsingDevice();
}

void QRN_Utils::grabPhysicalObjectExternally(SceneObject* currentPlayer,
                                             SceneObject* objectToGrab) {
    grabObjects* grab = grabOf(currentPlayer);
    // Occupied hands are not swapped: while something is held the request is dropped, and the
    // caller has to release that object first.
    if (grab && !grab->isGrabbedObject()) grab->grabPhysicalObjectExternally(objectToGrab);
}

// ---- weapons ----

void QRN_Utils::drawOrHolsterWeapon(SceneObject* currentCharacter, bool state,
                                    const std::string& weaponName, bool isFireWeapon) {
    playerComponentsManager* registry = registryOf(currentCharacter);
    if (!registry) return;
    playerController* controller = registry->mainPlayerController.get();
    // Computer-run characters are turned away here, since the rest works through quick access
    // slots and weapon input.
    if (!controller || controller->usedByAI) return;

    const bool usingFireWeapons = controller->isPlayerUsingWeapons();
    const bool usingMeleeWeapons = controller->playerUsingMeleeWeapons;
    inventoryManager* inventory = registry->mainInventoryManager.get();

    // With empty hands only a draw makes sense, so state false returns at once. A draw tries the
    // named weapon; without a name it tries the current slot, and only if that reports failure the
    // first general weapon. A name that cannot be selected does not fall back to the other two.
    if (!usingFireWeapons && !usingMeleeWeapons) {
        if (!state || !inventory) return;
        if (!weaponName.empty())
            inventory->checkQuickAccessSlotToSelectByName(weaponName);
        else if (!inventory->selectCurrentSlotWeaponIfAvailable())
            inventory->selectFirstGeneralWeaponAvailable();
        return;
    }

    // Something is already in hand, so a draw request can only switch weapons. Returning here
    // keeps it from reaching the holster calls below.
    if (state) {
        // Switches to the named weapon; an empty name keeps the one in hand.
        if (!weaponName.empty() && inventory)
            inventory->checkQuickAccessSlotToSelectByName(weaponName);
        return;
    }
    // Fire weapons are tested first, so if both kinds were reported in use, only the fire weapon
    // would be put away. The call below is reached only with a weapon out, which makes it a
    // request to keep the weapon, not to draw it.
    if (usingFireWeapons) {
        if (playerWeaponsManager* weapons = registry->mainPlayerWeaponsManager.get())
            weapons->drawOrKeepWeaponInput();
    } else if (meleeWeaponsGrabbedManager* melee = registry->mainMeleeWeaponsGrabbedManager.get()) {
        melee->checkToKeepWeapon();
    }
}

void QRN_Utils::disableCurrentAttackInProcess(SceneObject* currentPlayer) {
    playerComponentsManager* registry = registryOf(currentPlayer);
    if (!registry) return;
    // The two melee systems are asked one after the other, not as alternatives, so an attack is
    // stopped in whichever runs it and a missing one does not hide the other.
    if (auto* grabbedMelee = registry->mainGrabbedObjectMeleeAttackSystem.get())
        grabbedMelee->disableCurrentAttackInProcess();
    if (closeCombatSystem* closeCombat = registry->mainCloseCombatSystem.get())
        closeCombat->disableCurrentAttackInProcess();
}

void QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(SceneObject* currentPlayer, bool state) {
    auto* melee =
        reach(currentPlayer, &playerComponentsManager::mainGrabbedObjectMeleeAttackSystem);
    // With no weapon carried the request is dropped, not remembered, so a weapon drawn later is
    // not affected by it.
    if (melee && melee->carryingObject) melee->enableOrDisableWeaponMeshActiveState(state);
}

void QRN_Utils::enableOrDisableFireWeaponMeshActiveState(SceneObject* currentPlayer, bool state) {
    auto* weapons = reach(currentPlayer, &playerComponentsManager::mainPlayerWeaponsManager);
    if (weapons && weapons->isUsingWeapons()) weapons->enableOrDisableCurrentWeaponsMesh(state);
}

bool QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(SceneObject* currentPlayer, bool state) {
    auto* weapons = reach(currentPlayer, &playerComponentsManager::mainPlayerWeaponsManager);
    // The result says whether IK was switched off here and has to be switched on again later.
    // Passing false with a weapon carried gives true; passing false without one changes nothing
    // and gives false; passing true switches IK on and gives false.
    if (!weapons) return false;
    if (!state) {
        if (!weapons->isPlayerCarringWeapon()) return false;
        // Firing stops before the IK goes, so the weapon is not still shooting when the hands
        // leave it.
        weapons->stopShootingFireWeaponIfActive();
    }
    weapons->enableOrDisableIKOnWeaponsDuringAction(state);
    return !state;
}

weaponObjectInfo* QRN_Utils::getMeleeWeaponObjectInfo(
    const std::string& weaponName, meleeWeaponsGrabbedManager* mainMeleeWeaponsGrabbedManager) {
    // Takes the weapons manager directly and not a character, so no registry is involved.
    return mainMeleeWeaponsGrabbedManager
               ? mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(weaponName)
               : nullptr;
}

// ---- devices ----

namespace {

// Uses the object as the device in reach, whatever the distance, and restores the player's
// minimum-distance setting afterwards.
void useAsDeviceFromAfar(usingDevicesSystem& devices, SceneObject* objectToUse) {
    // The setting is saved first and written back last, with the list update and the use in
    // between, because both have to run without the distance limit. An early return added between
    // them would leave the player's limit switched off.
    const bool useMinDistance = devices.useMinDistanceToUseDevices;
    devices.useMinDistanceToUseDevices = false;
    // Emptying the list leaves the given object as the only candidate when the closest device is
    // worked out. The earlier entries are not put back afterwards.
    devices.clearDeviceList();
    devices.addDeviceToList(objectToUse);
    devices.updateClosestDeviceList();
    devices.useCurrentDevice(objectToUse);
    devices.useMinDistanceToUseDevices = useMinDistance;
}

}  // namespace

void QRN_Utils::useObjectExternally(SceneObject* currentPlayer, SceneObject* objectToUse) {
    if (!currentPlayer) return;
    usingDevicesSystem* devices = currentPlayer->getComponent<usingDevicesSystem>();
    if (!devices) return;

    // The item is stored at once, without the examine step.
    inventoryManager* inventory = currentPlayer->getComponent<inventoryManager>();
    // A player without an inventory has no setting to save, and the false stored then is never
    // written back. With one, every path from here must reach the last line, or the examine step
    // would stay off for later pickups.
    const bool examineBeforeStore = inventory && inventory->examineObjectBeforeStoreEnabled;
    if (inventory) inventory->examineObjectBeforeStoreEnabled = false;

    // A pickup beside the device (under the same parent) treats the player as inside its
    // trigger.
    if (objectToUse) {
        Transform* parent = objectToUse->transform().parent();
        // Starting from the parent lets the search find a pickup that is a sibling of the device.
        // An object at the top of the scene has no parent, so the search starts at the object
        // itself.
        SceneObject& searchRoot = parent ? parent->sceneObject() : *objectToUse;
        if (pickUpObject* pickup = searchRoot.getComponentInChildren<pickUpObject>()) {
            pickup->getComponents();
            pickup->checkTriggerInfoByGameObject(currentPlayer);
        }
    }

    // Has to run while the examine setting is still off, which is why that setting is restored
    // only after this call.
    useAsDeviceFromAfar(*devices, objectToUse);
    if (inventory) inventory->examineObjectBeforeStoreEnabled = examineBeforeStore;
}

void QRN_Utils::useDeviceObjectExternally(SceneObject* currentPlayer, SceneObject* objectToUse) {
    if (!currentPlayer) return;
    // Unlike useObjectExternally, this leaves the examine setting alone and does not look for a
    // pickup, so an item picked up this way follows the player's own setting.
    if (usingDevicesSystem* devices = currentPlayer->getComponent<usingDevicesSystem>())
        useAsDeviceFromAfar(*devices, objectToUse);
}

// ---- abilities, skills and stats ----

void QRN_Utils::enableOrDisableAbilityGroupByName(Transform* characterTransform, bool state,
                                                  const std::vector<std::string>& abilityNameList) {
    auto* abilities =
        reach(characterTransform, &playerComponentsManager::mainPlayerAbilitiesSystem);
    // Without an abilities system the method stops here, so the skills stay unchanged too, even if
    // the character has a skills system.
    if (!abilities) return;
    abilities->enableOrDisableAbilityGroupByName(abilityNameList, state);
    // The same names serve as ability names and as skill names, which keeps both systems in step
    // when a group is switched.
    setUnlockStateOnSkillList(characterTransform, abilityNameList, state);
}

void QRN_Utils::setUnlockStateOnSkillList(Transform* characterTransform,
                                          const std::vector<std::string>& skillNameList,
                                          bool state) {
    auto* skills = reach(characterTransform, &playerComponentsManager::mainPlayerSkillsSystem);
    if (!skills) return;
    for (const std::string& skillName : skillNameList) {
        // getSkillByName is called for its effect and not for a result: it is the unlocking
        // counterpart of disableSkillByName. Names are handled one by one, and an empty list
        // changes nothing.
        if (state)
            skills->getSkillByName(skillName);
        else
            skills->disableSkillByName(skillName);
    }
}

void QRN_Utils::setUnlockStateOnSkill(Transform* characterTransform, const std::string& skillName,
                                      bool state) {
    // Wraps the name in a list of one so that single and grouped changes follow the same path.
    setUnlockStateOnSkillList(characterTransform, {skillName}, state);
}

void QRN_Utils::activateAbilityByName(Transform* characterTransform, const std::string& abilityName,
                                      bool abilityIsTemporallyActivated,
                                      bool ignoreCheckMenusState) {
    if (auto* abilities =
            reach(characterTransform, &playerComponentsManager::mainPlayerAbilitiesSystem))
        abilities->inputSelectAndPressDownNewAbilityTemporally(
            abilityName, abilityIsTemporallyActivated, ignoreCheckMenusState);
}

bool QRN_Utils::checkIfAbilitiesOnUseOrCooldown(Transform* characterTransform,
                                                const std::string& abilityName) {
    auto* abilities =
        reach(characterTransform, &playerComponentsManager::mainPlayerAbilitiesSystem);
    // A character without an abilities system answers false, which looks the same as one whose
    // ability is idle.
    return abilities && abilities->checkIfAbilitiesOnUseOrCooldown(abilityName);
}

void QRN_Utils::increaseStatsByList(
    Transform* characterTransform, bool state,
    const std::vector<objectExperienceSystem::statInfo>& statInfoList) {
    auto* stats = reach(characterTransform, &playerComponentsManager::mainPlayerStatsSystem);
    if (!stats) return;
    for (const objectExperienceSystem::statInfo& stat : statInfoList) {
        // An on/off stat takes only newBoolState; its amount and random range are ignored.
        if (!stat.statIsAmount) {
            stats->enableOrDisableBoolPlayerStat(stat.Name, stat.newBoolState);
            continue;
        }
        // A fixed amount is used as it stands, so 2.5 adds 2.5. With a random range the fixed
        // amount is replaced: a draw of 2.6 adds 3, a draw of 2.5 adds 2 and a draw of 3.5 adds 4.
        // Each entry draws its own number, and a name listed twice is increased twice.
        float amount = stat.statExtraValue;
        // A drawn amount is a whole number, halves going to the even neighbour.
        if (stat.useRandomRange)
            amount = static_cast<float>(engine::Mathf::roundToInt(
                engine::Random::range(stat.randomRange.x, stat.randomRange.y)));
        stats->increasePlayerStat(stat.Name, amount);
    }
}

float QRN_Utils::getStateValueByName(const std::string& statNameToShow,
                                     SceneObject* playerGameobject) {
    auto* stats = reach(playerGameobject, &playerComponentsManager::mainPlayerStatsSystem);
    // -1 stands for a missing stats system, so that a stat which is really 0 can be told apart.
    // Callers should test for it before calculating with the value.
    return stats ? stats->getStatValue(statNameToShow) : -1.0f;
}

// ---- inventory ----

float QRN_Utils::getInventoryObjectAmountByName(const std::string& objectNameToShow,
                                                SceneObject* playerGameobject) {
    // As with the stats, -1 means that there is no inventory, while 0 is an ordinary count. The
    // whole-number count is turned into a float so that it can share the return type with that
    // marker.
    auto* inventory = reach(playerGameobject, &playerComponentsManager::mainInventoryManager);
    return inventory
               ? static_cast<float>(inventory->getInventoryObjectAmountByName(objectNameToShow))
               : -1.0f;
}

inventoryManager* QRN_Utils::getInventoryManagerFromCharacter(SceneObject* playerGameobject) {
    // The pointer still belongs to the character; callers must test it for null and must not
    // delete it.
    return reach(playerGameobject, &playerComponentsManager::mainInventoryManager);
}

// ---- crafting ----

namespace {
craftingSystem* craftingOf(SceneObject* currentPlayer) {
    return reach(currentPlayer, &playerComponentsManager::mainCraftingSystem);
}
}  // namespace

void QRN_Utils::addNewBlueprintsUnlockedElement(SceneObject* currentPlayer,
                                                const std::string& newBlueprintsUnlockedElement) {
    if (craftingSystem* crafting = craftingOf(currentPlayer))
        crafting->addNewBlueprintsUnlockedElement(newBlueprintsUnlockedElement);
}

void QRN_Utils::addNewBlueprintsUnlockedList(SceneObject* currentPlayer,
                                             const std::vector<std::string>& craftingRecipesList) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    if (!crafting) return;
    // Each recipe goes through the same call as a single addition, in list order. An empty list
    // adds nothing, unlike the setter below, which hands over the complete list in one call.
    for (const std::string& name : craftingRecipesList)
        crafting->addNewBlueprintsUnlockedElement(name);
}

void QRN_Utils::setBlueprintsUnlockedListValue(
    SceneObject* currentPlayer, const std::vector<std::string>& craftingRecipesList) {
    if (craftingSystem* crafting = craftingOf(currentPlayer))
        crafting->setBlueprintsUnlockedListValue(craftingRecipesList);
}

std::vector<std::string>* QRN_Utils::getBlueprintsUnlockedListValue(SceneObject* currentPlayer) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    // Returns the address of the crafting system's own list and not a copy, so edits through it
    // take effect there directly. It must not be kept longer than that component lives. Null means
    // no crafting system, while an empty list means that nothing is unlocked.
    return crafting ? &crafting->blueprintsUnlockedList : nullptr;
}

bool QRN_Utils::isUseOnlyBlueprintsUnlockedActive(SceneObject* currentPlayer) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    // False covers both a crafting system without the restriction and a character without
    // crafting, so it does not prove that crafting is possible.
    return crafting && crafting->useOnlyBlueprintsUnlocked;
}

void QRN_Utils::setUseOnlyBlueprintsUnlockedState(SceneObject* currentPlayer, bool state) {
    if (craftingSystem* crafting = craftingOf(currentPlayer))
        crafting->setUseOnlyBlueprintsUnlockedState(state);
}

bool QRN_Utils::anyObjectToCraftInTimeActive(SceneObject* currentPlayer) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    // Without a crafting system nothing can be in progress, so false is the exact answer here.
    return crafting && crafting->anyObjectToCraftInTimeActive();
}

std::vector<craftObjectInTimeSimpleInfo>* QRN_Utils::getCraftObjectInTimeInfoList(
    SceneObject* currentPlayer) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    // Null here means at least that no crafting system was found; otherwise the pointer is
    // whatever that system returns, so test it before reading the list.
    return crafting ? crafting->getCraftObjectInTimeInfoList() : nullptr;
}

void QRN_Utils::setCraftObjectInTimeInfoList(
    SceneObject* currentPlayer,
    const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList) {
    if (craftingSystem* crafting = craftingOf(currentPlayer))
        crafting->setCraftObjectInTimeInfoList(newCraftObjectInTimeSimpleInfoList);
}

std::vector<std::string>* QRN_Utils::getObjectCategoriesToCraftAvailableAtAnyMomentValue(
    SceneObject* currentPlayer) {
    craftingSystem* crafting = craftingOf(currentPlayer);
    // Like the blueprint list, this is the live member, so changes through the pointer act on the
    // crafting system itself.
    return crafting ? &crafting->objectCategoriesToCraftAvailableAtAnyMoment : nullptr;
}

void QRN_Utils::setObjectCategoriesToCraftAvailableAtAnyMomentValue(
    SceneObject* currentPlayer, const std::vector<std::string>& newList) {
    if (craftingSystem* crafting = craftingOf(currentPlayer))
        crafting->objectCategoriesToCraftAvailableAtAnyMoment = newList;
}

// ---- screen markers ----

void QRN_Utils::addElementToPlayerScreenObjectivesManager(SceneObject* currentPlayer,
                                                          SceneObject* placeToShoot,
                                                          const std::string& locatedEnemyIconName) {
    // The target is checked here because a marker needs something to follow; a null player is
    // already handled by reach().
    if (!placeToShoot) return;
    auto* markers =
        reach(currentPlayer, &playerComponentsManager::mainPlayerScreenObjectivesSystem);
    if (!markers) return;
    // A plain marker shown off screen, with the named icon and nothing else.
    markers->addElementToPlayerList(placeToShoot, false, false, 0, true, false, false, false,
                                    locatedEnemyIconName, false, engine::Color::white(), true, -1,
                                    0, false);
}

void QRN_Utils::removeElementToPlayerScreenObjectivesManager(SceneObject* currentPlayer,
                                                             SceneObject* objectToRemove) {
    if (auto* markers =
            reach(currentPlayer, &playerComponentsManager::mainPlayerScreenObjectivesSystem))
        markers->removeElementFromListByPlayer(objectToRemove);
}

void QRN_Utils::removeElementListToPlayerScreenObjectivesManager(
    SceneObject* currentPlayer, const std::vector<Ref<Transform>>& objectToRemoveList) {
    // The list goes over in one call, so any handling of empty references in it is left to the
    // marker system.
    if (auto* markers =
            reach(currentPlayer, &playerComponentsManager::mainPlayerScreenObjectivesSystem))
        markers->removeElementListFromListByPlayer(objectToRemoveList);
}

// ---- HUD, animation and state ----

SceneObject* QRN_Utils::getHudElementParent(SceneObject* playerGameObject,
                                            const std::string& mainPanelName) {
    auto* hud = reach(playerGameObject, &playerComponentsManager::gameInfoHudManager);
    return hud ? hud->getHudElementParent(mainPanelName) : nullptr;
}

headTrack* QRN_Utils::getCharacterHeadTrack(SceneObject* playerGameObject) {
    return reach(playerGameObject, &playerComponentsManager::mainHeadTrack);
}

Animator* QRN_Utils::getCharacterAnimator(SceneObject* playerGameObject) {
    auto* controller = reach(playerGameObject, &playerComponentsManager::mainPlayerController);
    // Null can mean that there is no registry, no controller or no animator; callers cannot tell
    // which.
    return controller ? controller->animator.get() : nullptr;
}

bool QRN_Utils::isActionActiveOnCharacter(SceneObject* playerGameObject) {
    auto* controller = reach(playerGameObject, &playerComponentsManager::mainPlayerController);
    // This is the controller's own flag. Shared actions are asked of the action system in the next
    // method, so the two answers come from separate sources.
    return controller && controller->actionActive;
}

bool QRN_Utils::isSharedActionActiveOnCharacter(SceneObject* playerGameObject) {
    auto* actions = reach(playerGameObject, &playerComponentsManager::mainPlayerActionSystem);
    return actions && actions->isSharedActionActive();
}

void QRN_Utils::setAnimatorTriggerOnCharacter(SceneObject* playerGameObject,
                                              const std::string& triggerName) {
    // The trigger goes through the controller and not through the animator, so
    // getCharacterAnimator is not needed first.
    if (auto* controller = reach(playerGameObject, &playerComponentsManager::mainPlayerController))
        controller->setAnimatorTrigger(triggerName);
}

void QRN_Utils::resetAnimatorTriggerOnCharacter(SceneObject* playerGameObject,
                                                const std::string& triggerName) {
    if (auto* controller = reach(playerGameObject, &playerComponentsManager::mainPlayerController))
        controller->resetAnimatorTrigger(triggerName);
}

std::string QRN_Utils::getCurrentPlayersModeName(Transform* characterTransform) {
    auto* states = reach(characterTransform, &playerComponentsManager::mainPlayerStatesManager);
    // The name is returned as a copy, so it does not follow later mode changes. An empty result
    // can also mean that the character has no states manager.
    return states ? states->currentPlayersModeName : std::string();
}

// ---- faction ----

std::string QRN_Utils::getCharacterFactionName(SceneObject* newTarget) {
    if (!newTarget) return "";
    // The object's own faction manager wins, even if it holds an empty name; the vehicle is looked
    // at only when the object has none.
    if (auto* faction = newTarget->getComponent<characterFactionManager>())
        return faction->factionName;
    // A driven vehicle answers with its driver's faction.
    vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(newTarget);
    // A vehicle nobody drives has no faction to report. The driver is tested again below because
    // the driven flag alone does not guarantee a driver object, and a driver without a faction
    // manager also ends in the empty string.
    if (vehicle && vehicle->isBeingDriven) {
        SceneObject* driver = vehicle->getCurrentDriver();
        if (driver)
            if (auto* faction = driver->getComponent<characterFactionManager>())
                return faction->factionName;
    }
    return "";
}

// ---- remote events ----

remoteEventSystem* QRN_Utils::getRemoteEventSystemFromObject(SceneObject* objectToCheck,
                                                             bool checkForRemoteEventSocket) {
    if (!objectToCheck) return nullptr;
    // A system on the object itself is preferred, so a socket is never consulted when one is
    // present. The socket counts only if the caller asks for it and it is enabled; a disabled one
    // gives null, just like none at all.
    if (auto* events = objectToCheck->getComponent<remoteEventSystem>()) return events;
    if (!checkForRemoteEventSocket) return nullptr;
    remoteEventSocket* socket = objectToCheck->getComponent<remoteEventSocket>();
    return socket && socket->remoteEventSocketEnabled ? socket->getMainRemoteEventSystem()
                                                      : nullptr;
}

void QRN_Utils::activateRemoteEvent(const std::string& remoteEventName,
                                    SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    // Only a system on the object itself is used; sockets are not followed. To reach a system
    // behind a socket, get it with getRemoteEventSystemFromObject and call the event on it.
    if (auto* events = objectToCheck->getComponent<remoteEventSystem>())
        events->callRemoteEvent(remoteEventName);
}

void QRN_Utils::activateRemoteEvents(const std::vector<std::string>& remoteEventNameList,
                                     SceneObject* objectToCheck) {
    if (!objectToCheck) return;
    // The system is looked up once and then receives all names in list order, with a repeated name
    // called each time it appears. Sockets are not followed here either.
    remoteEventSystem* events = objectToCheck->getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);
}

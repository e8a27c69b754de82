// The quick-access bar's weapons: the first slot of a weapon kind, the second fire weapon the
// weapons manager draws beside the first, and the change between the fire-weapons mode and the
// melee mode when a slot of the other kind is selected.
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// Shields count as melee here, so isFireWeaponItem turns down a shield even when its isWeapon flag
// is set.
bool isMeleeItem(const inventoryInfo& item) {
    return item.isMeleeWeapon || item.isMeleeShield;
}

bool isFireWeaponItem(const inventoryInfo& item) {
    return item.isWeapon && !isMeleeItem(item);
}

// A null object is ignored, and setActive is called only when the state really changes, so
// repeated calls with the same state do nothing.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// How long the change waits for the weapon in the hands to go away.
constexpr float kChangeWaitLimit = 4.0f;

}  // namespace

// Walks the bar in list order and stops at the first active slot whose item passes accepts. The
// choice goes through checkQuickAccessSlotToSelect, the same route
// selectCurrentSlotWeaponIfAvailable takes. False means no slot matched and no selection was asked
// for.
template <typename Accepts>
bool inventoryQuickAccessSlotsSystem::selectFirstSlot(Accepts accepts) {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        // The null test has to stay ahead of accepts, which receives the item by reference.
        if (slot.slotActive && slot.inventoryInfoAssigned && accepts(*slot.inventoryInfoAssigned)) {
            checkQuickAccessSlotToSelect(i);
            return true;
        }
    }
    return false;
}

void inventoryQuickAccessSlotsSystem::selectFirstMeleeWeaponAvailable() {
    selectFirstSlot([](const inventoryInfo& item) { return item.isMeleeWeapon; });
}

void inventoryQuickAccessSlotsSystem::selectFirstFireWeaponAvailable() {
    selectFirstSlot([](const inventoryInfo& item) { return item.isWeapon && !item.isMeleeWeapon; });
}

void inventoryQuickAccessSlotsSystem::selectFirstGeneralWeaponAvailable() {
    selectFirstSlot([](const inventoryInfo& item) { return item.isWeapon || item.isMeleeWeapon; });
}

// Selects the current slot again when it still holds a fire or melee weapon. False tells the
// caller that nothing was selected: the index is out of range, the slot is inactive or empty, or
// its item is no weapon.
bool inventoryQuickAccessSlotsSystem::selectCurrentSlotWeaponIfAvailable() {
    // The range test comes before the cast to size_t, where -1 would turn into a huge index.
    if (currentSlotIndex < 0 || currentSlotIndex >= quickAccessSlotInfoListCount()) return false;
    const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(currentSlotIndex)];
    if (!slot.slotActive || !slot.inventoryInfoAssigned) return false;
    const inventoryInfo& item = *slot.inventoryInfoAssigned;
    if (!item.isWeapon && !item.isMeleeWeapon) return false;
    checkQuickAccessSlotToSelect(currentSlotIndex);
    return true;
}

// Finds a fire weapon that is not already half of a pair, since slots with secondarySlotActive are
// passed over. With active slots "pistol" and "rifle" and "pistol" to avoid, the result is
// "rifle"; an empty weaponNameToAvoid turns that filter off.
std::string inventoryQuickAccessSlotsSystem::getFirstSingleWeaponSlot(
    const std::string& weaponNameToAvoid) const {
    for (const slotInfo& slot : currentQuickAccessList()) {
        if (!slot.slotActive || slot.secondarySlotActive || !slot.inventoryInfoAssigned) continue;
        if (!isFireWeaponItem(*slot.inventoryInfoAssigned)) continue;
        if (!weaponNameToAvoid.empty() && slot.Name == weaponNameToAvoid) continue;
        return slot.Name;
    }
    return "";
}

// A missing inventory manager or player controller counts as not being in melee mode.
bool inventoryQuickAccessSlotsSystem::meleeModeActive() const {
    const playerController* controller =
        mainInventoryManager ? mainInventoryManager->playerControllerManager.get() : nullptr;
    return controller && controller->isPlayerUsingMeleeWeapons();
}

// The weapons manager's mode, when the bar knows the manager. Without one nothing tells the
// mode, and only the melee mode calls for a change.
bool inventoryQuickAccessSlotsSystem::fireWeaponsModeActive() const {
    // Melee is asked first and overrules the weapons manager's own flag.
    if (meleeModeActive()) return false;
    const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    return !weapons || weapons->weaponsModeActive;
}

// A stopped coroutine never reaches its last line, which lowers changeOfWeaponsInProccess, so the
// flag has to be lowered here too.
void inventoryQuickAccessSlotsSystem::stopChangeOfWeaponsCoroutine() {
    stopTask(changeOfWeapons);
    changeOfWeaponsInProccess = false;
}

void inventoryQuickAccessSlotsSystem::changeFromMeleeToFireWeapons(const std::string& weaponName,
                                                                   int quickAccessSlotIndex) {
    // Any change still running is stopped first, so two coroutines never compete over the mode and
    // currentSlotIndex.
    stopChangeOfWeaponsCoroutine();
    changeOfWeaponsInProccess = true;
    changeOfWeapons = startTask(changeOfWeaponsKind(weaponName, quickAccessSlotIndex, false));
}

void inventoryQuickAccessSlotsSystem::changeFromFireToMeleeWeapons(const std::string& weaponName,
                                                                   int quickAccessSlotIndex) {
    stopChangeOfWeaponsCoroutine();
    changeOfWeaponsInProccess = true;
    changeOfWeapons = startTask(changeOfWeaponsKind(weaponName, quickAccessSlotIndex, true));
}

void inventoryQuickAccessSlotsSystem::changeToMeleeWeapons(const std::string& meleeWeaponName) {
    stopChangeOfWeaponsCoroutine();
    // The lookup comes after the stop, so an unknown name still cancels a running change and
    // leaves the in-process flag down.
    const int index = getSlotIndexByName(meleeWeaponName);
    if (index < 0) return;
    changeOfWeaponsInProccess = true;
    changeOfWeapons = startTask(changeOfWeaponsKind(meleeWeaponName, index, true));
}

// Carries out a change in either direction: put the held weapon away, wait until the hands are
// free, switch the mode, then select the new weapon. The name is taken by value because the
// coroutine outlives the call that started it, and a reference could dangle after the first
// co_await.
engine::Task inventoryQuickAccessSlotsSystem::changeOfWeaponsKind(std::string weaponName,
                                                                  int slotIndex,
                                                                  bool towardsMelee) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    // The weapon in the hands goes away first.
    if (towardsMelee) {
        if (weapons && weapons->isPlayerCarringWeapon()) weapons->checkIfKeepSingleOrDualWeapon();
    } else if (melee && melee->isCarryingWeaponInHand()) {
        melee->checkToKeepWeapon();
    }
    co_await engine::waitForSeconds(0.1f);
    // The limit counts from after the short pause. A change begun at 10.0 s polls from about 10.1
    // s and gives up near 14.1 s; it then carries on with the mode switch even if the hands are
    // not free.
    const float since = engine::Time::time();
    // An action running on the character holds the change back even when the hands are empty. A
    // missing manager counts as nothing held, so the wait cannot hang on it.
    auto away = [&] {
        if (actionActiveOnCharacter()) return false;
        if (towardsMelee) return !weapons || weapons->checkPlayerIsNotCarringWeapons();
        return !melee || !melee->characterIsCarryingWeapon();
    };
    while (!away() && engine::Time::time() < since + kChangeWaitLimit) co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (towardsMelee) {
        // The mode event goes out before the weapon is selected, in both branches.
        eventToSetMeleeWeaponsMode.invoke();
        if (melee) melee->checkWeaponToSelectOnQuickAccessSlots(weaponName);
        debugPrint("melee weapon " + weaponName + " selected");
        currentSlotIndex = slotIndex;
        // This call takes the slot's number counted from one, so index 2 is passed as 3.
        showQuickAccessSlotsParentWhenSlotSelected(slotIndex + 1);
    } else {
        eventToSetFireWeaponsMode.invoke();
        if (weapons) weapons->checkWeaponToSelectOnQuickAccessSlots(weaponName, true);
        currentSlotIndex = slotIndex;
    }
    co_await engine::nextFrame();
    // The selection time is stamped at the end of the change, not when it was requested.
    lastTimeQuickAccessSlotSelected = engine::Time::time();
    changeOfWeaponsInProccess = false;
}

// Both showing and hiding are ignored unless the bar is set to be shown always.
void inventoryQuickAccessSlotsSystem::checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(
    bool state) {
    if (showQuickAccessSlotsAlways) enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

// Showing always goes on to the general check; hiding does so only if the bar is set to disappear
// when the fire-weapons mode is left.
void inventoryQuickAccessSlotsSystem::
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state) {
    if (!state && !disableQuickAccessSlotsWhenChangingFromFireWeaponsMode) return;
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

// Same rule as for the fire-weapons mode, but with the melee mode's own flag deciding whether
// hiding is let through.
void inventoryQuickAccessSlotsSystem::
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state) {
    if (!state && !disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode) return;
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

// Sets the parent object directly, without looking at showQuickAccessSlotsAlways.
void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsParentOutOfInventoryActiveState(
    bool state) {
    setShown(quickAccessSlotsParentOutOfInventory.get(), state);
}

void inventoryQuickAccessSlotsSystem::setInventoryQuickAccessSlotsActiveState(bool state) {
    setShown(inventoryQuickAccessSlots.get(), state);
}

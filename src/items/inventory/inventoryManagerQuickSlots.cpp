// The inventory's weapon-slot operations: each hands the call to the character's quick-access
// bar, which the weapon managers and the menus reach through the inventory.
#include "engine/core/sceneObject.h"
#include "engine/ui/image.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// Calls setActive only when the state really differs, and accepts a null object, so a menu lacking
// one of the buttons needs no special case.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// The two buttons are kept opposite: true shows the equip button and hides the unequip one, false
// does the reverse. The colours follow the same rule, and each button or image is handled on its
// own, so a missing one does not stop the rest.
void inventoryManager::setEquipButtonState(bool state) {
    setShown(equipButton.get(), state);
    setShown(unequipButton.get(), !state);
    if (engine::Image* image = equipButtonImage.get())
        image->color = state ? buttonUsable : buttonNotUsable;
    if (engine::Image* image = unequipButtonImage.get())
        image->color = state ? buttonNotUsable : buttonUsable;
}

// The slot records are handed on as pointers exactly as received, null included; nothing is copied
// or checked here. As in the other forwarding methods below, a character without a bar makes this
// a no-op.
void inventoryManager::updateQuickAccessSlotInfo(
    int slotIndex, const inventoryInfo* currentSlotToMove,
    const inventoryQuickAccessSlotElement::quickAccessSlotInfo* slotToUnEquip,
    const inventoryInfo* secondaryWeaponToEquip) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateQuickAccessSlotInfo(slotIndex, currentSlotToMove, slotToUnEquip,
                                       secondaryWeaponToEquip);
}

// The index goes to the bar without a range check, so it must be one of the bar's slot indexes and
// not a position in inventoryList.
void inventoryManager::updateQuickAccesSlotAmount(int slotIndex) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateQuickAccesSlotAmount(slotIndex);
}

void inventoryManager::updateAllQuickAccessSlotsAmount() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateAllQuickAccessSlotsAmount();
}

// Same request as showWeaponSlotsParentWhenWeaponSelected, for callers that know the weapon's name
// but not its slot on the bar.
void inventoryManager::showWeaponSlotsParentWhenWeaponSelectedByName(
    const std::string& objectName) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->showQuickAccessSlotsParentWhenSlotSelectedByName(objectName);
}

void inventoryManager::showWeaponSlotsParentWhenWeaponSelected(int slotIndex) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->showQuickAccessSlotsParentWhenSlotSelected(slotIndex);
}

void inventoryManager::setOnQuickSlotsCurrentObjectDirectly() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    // Without a bar or a named current object nothing happens at all, so the options panel also
    // stays as it was.
    if (!bar || currentInventoryObject.Name.empty()) return;
    // The bar receives the selection record, which is a copy of the slot made when it was
    // selected, and not the slot itself.
    bar->setOnQuickSlotsCurrentObjectDirectly(currentInventoryObject, -1);
    // Closed only after the bar has taken the object, so the selection is still in place while the
    // bar reads it.
    setInventoryOptionsOnSlotPanelActiveState(false);
}

void inventoryManager::enableOrDisableHUD(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get()) bar->enableOrDisableHUD(state);
}

void inventoryManager::enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

// Separate from enableOrDisableWeaponSlotsParentOutOfInventory: here the state is a request that
// goes through the bar's own checking method. The two variants below do the same for the fire
// weapons and melee weapons modes.
void inventoryManager::checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryManager::
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(state);
}

void inventoryManager::
    checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(state);
}

// Writes the bar's flag directly and calls no method of it, so this line by itself shows or hides
// nothing.
void inventoryManager::setShowWeaponSlotsPausedState(bool state) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->showQuickAccessSlotsPaused = state;
}

void inventoryManager::stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
}

// Counterpart of moveWeaponSlotsOutOfInventory. Neither of the two remembers here where the slots
// currently are, so that state belongs to the bar.
void inventoryManager::moveWeaponSlotsToInventory() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->moveQuickAccessSlotsToInventory();
}

void inventoryManager::moveWeaponSlotsOutOfInventory() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->moveQuickAccessSlotsOutOfInventory();
}

// Both arguments are passed on as they are, with no check that the index names an existing slot.
void inventoryManager::updateWeaponCurrentlySelectedIcon(int slotIndex,
                                                         bool activeCurrentQuickAccessSlot) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateCurrentlySelectedSlotIcon(slotIndex, activeCurrentQuickAccessSlot);
}

void inventoryManager::resetDragAndDropWeaponSlotState() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get()) bar->resetDragAndDropSlotState();
}

// The right weapon comes first and the left one second, the same order as in
// updateDualWeaponSlotInfo. Both are plain strings, so swapping them compiles without a warning.
void inventoryManager::updateSingleWeaponSlotInfo(const std::string& rightWeaponName,
                                                  const std::string& leftWeaponName) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateSingleWeaponSlotInfo(rightWeaponName, leftWeaponName);
}

// Takes the right weapon's name alone, for a caller that has no left weapon to report.
void inventoryManager::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    const std::string& rightWeaponName) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(rightWeaponName);
}

void inventoryManager::updateDualWeaponSlotInfo(const std::string& rightWeaponName,
                                                const std::string& leftWeaponName) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->updateDualWeaponSlotInfo(rightWeaponName, leftWeaponName);
}

// The name is returned by value, so the caller may keep it after the bar changes. With no bar the
// literal fallback is returned, so a result is no proof that a weapon was found.
std::string inventoryManager::getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) const {
    const auto* bar = mainInventoryQuickAccessSlotsSystem.get();
    return bar ? bar->getFirstSingleWeaponSlot(weaponNameToAvoid) : "";
}

// A character without a bar reads as false, the same answer as a bar whose flag is off.
bool inventoryManager::isShowWeaponSlotsAlwaysActive() const {
    const auto* bar = mainInventoryQuickAccessSlotsSystem.get();
    return bar && bar->showQuickAccessSlotsAlways;
}

void inventoryManager::disableCurrentlySelectedIcon() {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get()) bar->disableCurrentlySelectedIcon();
}

// The pressed button is passed through without a null check here; matching it to a slot is left to
// the bar.
void inventoryManager::selectWeaponByPressingSlotWeapon(SceneObject* buttonToCheck) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->selectQuickAccessSlotByPressingSlot(buttonToCheck);
}

// The alpha is forwarded as given, without clamping, so the caller chooses a value in the range
// colours use.
void inventoryManager::setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->setQuickAccessSlotsBackgroundColorAlphaValue(newAlphaValue);
}

// Only the bar is told of the change here; the inventory's own selection and slots are left alone.
void inventoryManager::changeToMeleeWeapons(const std::string& meleeWeaponName) {
    if (auto* bar = mainInventoryQuickAccessSlotsSystem.get())
        bar->changeToMeleeWeapons(meleeWeaponName);
}

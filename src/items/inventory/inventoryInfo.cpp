/*
 * Copies and clears item records while keeping apart what describes the item and what belongs to
 * one slot. The copy constructor drops links to widgets and templates, the reset keeps them, and
 * copyInventoryObject keeps the target's links and amounts. The last two assign a whole record and
 * then put the kept values back, so a new per-slot field has to be saved and restored in them as
 * well.
 */
#include "src/items/inventory/inventoryInfo.h"

#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/items/menus/inventoryMenuIconElement.h"

inventoryInfo::inventoryInfo(const inventoryInfo* source) {
    // Clears the default texts, so a null source leaves an empty name and not "New Object".
    Name.clear();
    objectInfo.clear();
    if (!source) return;
    *this = *source;
    // Cleared after the whole-record assignment, which has just copied these links from the
    // source.
    menuIconElement = nullptr;
    inventoryObjectPrefab = nullptr;
    currentVendorObjectSlotPanelInfo = nullptr;
    emptyInventoryPrefab = nullptr;
}

void inventoryInfo::resetInventoryInfo() {
    // What survives a reset: the slot's place in the menu and its templates.
    const Ref<engine::Button> keptButton = button;
    // Saved before the assignment below, which would otherwise reset these links to null.
    const Ref<inventoryMenuIconElement> keptIcon = menuIconElement;
    const Ref<SceneObject> keptPrefab = inventoryObjectPrefab;
    const Ref<vendorObjectSlotPanelInfo> keptVendorSlot = currentVendorObjectSlotPanelInfo;
    const Ref<SceneObject> keptEmptyPrefab = emptyInventoryPrefab;
    *this = inventoryInfo();
    // Set after the assignment, which brings back the default name, the default description and
    // canBeExamined as true. The amount is then 0, which marks the slot as empty.
    Name = "Empty Slot";
    objectInfo = "It is an empty slot";
    canBeExamined = false;
    button = keptButton;
    menuIconElement = keptIcon;
    inventoryObjectPrefab = keptPrefab;
    currentVendorObjectSlotPanelInfo = keptVendorSlot;
    emptyInventoryPrefab = keptEmptyPrefab;
    // The slot's widget shows it empty.
    if (inventoryMenuIconElement* widget = menuIconElement.get()) {
        // Each part of the widget is optional and tested by itself.
        if (widget->icon) widget->icon->texture = nullptr;
        if (widget->iconName) widget->iconName->text = "Empty Slot";
        // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
        if (widget->amount) widget->amount->text.assign(1, '0');
    }
}

// A slot holding 3 units still holds 3 afterwards, whatever amount objectToCopy has. Fields
// outside the kept set, such as isEquipped, quickAccessSlotIndex and the durability values, come
// from objectToCopy.
inventoryInfo& inventoryInfo::copyInventoryObject(inventoryInfo& objectToStore,
                                                  const inventoryInfo& objectToCopy) {
    // Everything but the per-slot values is catalog data.
    const int keptAmount = objectToStore.amount;
    const int keptAmountPerUnit = objectToStore.amountPerUnit;
    const Ref<weaponObjectInfo> keptWeapon = objectToStore.mainWeaponObjectInfo;
    const int keptMagazine = objectToStore.projectilesInMagazine;
    const Ref<engine::Button> keptButton = objectToStore.button;
    const Ref<inventoryMenuIconElement> keptIcon = objectToStore.menuIconElement;
    const Ref<SceneObject> keptPrefab = objectToStore.inventoryObjectPrefab;
    const Ref<vendorObjectSlotPanelInfo> keptVendorSlot =
        objectToStore.currentVendorObjectSlotPanelInfo;
    const Ref<SceneObject> keptEmptyPrefab = objectToStore.emptyInventoryPrefab;
    // Copying a record onto itself skips the assignment, but the widget still gets its picture.
    if (&objectToStore != &objectToCopy) objectToStore = objectToCopy;
    objectToStore.amount = keptAmount;
    objectToStore.amountPerUnit = keptAmountPerUnit;
    objectToStore.mainWeaponObjectInfo = keptWeapon;
    objectToStore.projectilesInMagazine = keptMagazine;
    objectToStore.button = keptButton;
    objectToStore.menuIconElement = keptIcon;
    objectToStore.inventoryObjectPrefab = keptPrefab;
    objectToStore.currentVendorObjectSlotPanelInfo = keptVendorSlot;
    objectToStore.emptyInventoryPrefab = keptEmptyPrefab;
    // The target's widget takes the item's picture.
    if (inventoryMenuIconElement* widget = objectToStore.menuIconElement.get())
        if (widget->icon) widget->icon->texture = objectToStore.icon.get();
    return objectToStore;
}

void inventoryInfo::InitializeAudioElements() {
    // Without a sound the element keeps the clip it already has.
    if (soundOnUseObject) onUseObjectAudioElement.clip = soundOnUseObject;
}

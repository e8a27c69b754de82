/*
 * Handles combining an attachment with a weapon. It finds the weapon among the two objects
 * selected in the inventory, asks the weapons manager to fit the attachment, and reports success
 * or failure back to that inventory.
 */
#include "src/items/itemBehaviours/weaponAttachmentOnInventory.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickupKinds/weaponAttachmentPickup.h"

void weaponAttachmentOnInventory::activateCombineObjectActionOnInventory(SceneObject* currentPlayer,
                                                                         const inventoryInfo&) {
    if (!currentPlayer) return;
    auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
    if (!inventory) return;
    // Without a linked pickup the previously stored `attachmentName` stays in use.
    if (const weaponAttachmentPickup* pickup = mainWeaponAttachmentPickup.get())
        attachmentName = pickup->attachmentName;

    const inventoryInfo& first = inventory->getCurrentFirstObjectToCombine();
    const inventoryInfo& second = inventory->getCurrentSecondObjectToCombine();
    // The attachment may be selected first or second, so both records are tested; if both are
    // weapons, the first wins.
    const inventoryInfo* weapon = first.isWeapon ? &first : second.isWeapon ? &second : nullptr;
    if (!weapon) {
        inventory->setCombineObjectsWithNewBehaviorResult(1, false);
        return;
    }
    playerWeaponsManager* weapons = registry->getPlayerWeaponsManager();
    if (weapons && weapons->pickupAttachment(weapon->Name, attachmentName)) {
        inventory->setCombineObjectsWithNewBehaviorResult(1, true);
        return;
    }
    // Reached when the manager refused or is absent; only a present manager can show the message,
    // but the failure is reported in both cases.
    if (weapons) weapons->showCantPickAttacmentMessage(attachmentName);
    inventory->setCombineObjectsWithNewBehaviorResult(1, false);
}

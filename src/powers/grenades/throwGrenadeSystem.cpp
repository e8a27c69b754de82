/*
 * Gates a two-step throw: an accepted start sets canConfirmThrowGrenade and fires the start event,
 * and a confirm uses up that flag, fires the confirm event and refreshes the HUD number. The
 * inventory is only read here, so a drop in the count has to come from elsewhere, such as a
 * callback bound to the confirm. With checkInventoryInfo off, a start needs no grenade.
 */
#include "src/powers/grenades/throwGrenadeSystem.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryManager.h"

const engine::MessageTable* throwGrenadeSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputStartThrowGrenade", &throwGrenadeSystem::inputStartThrowGrenade)
            .add("inputConfirmThrowGrenade", &throwGrenadeSystem::inputConfirmThrowGrenade)
            .add("checkGrenadesInfo", &throwGrenadeSystem::checkGrenadesInfo)
            .add("updateGrenadeAmountText", &throwGrenadeSystem::updateGrenadeAmountText);
    return &table;
}

void throwGrenadeSystem::print(const char* line) const {
    if (showDebugPrint) Debug::log(line, this);
}

int throwGrenadeSystem::grenadesInInventory() const {
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return 0;
    // The inventory answers -1 for none.
    const int amount = inventory->getInventoryObjectAmountByName(grenadeInventoryObjectName);
    // Both -1 and 0 become 0 while 3 stays 3, so the HUD number is never negative.
    return amount > 0 ? amount : 0;
}

void throwGrenadeSystem::start() {
    if (!throwGrenadeEnabled) return;
    checkGrenadesInfo();
}

void throwGrenadeSystem::checkGrenadesInfo() {
    if (throwGrenadeEnabled) {
        updateGrenadeAmountText();
    } else if (grenadeInfoPanel && grenadeInfoPanel->activeSelf()) {
        grenadeInfoPanel->setActive(false);
    }
}

void throwGrenadeSystem::updateGrenadeAmountText() {
    if (!throwGrenadeEnabled || !grenadeAmountText) return;
    currentGrenadeAmount = grenadesInInventory();
    grenadeAmountText->text = std::to_string(currentGrenadeAmount);
}

void throwGrenadeSystem::inputStartThrowGrenade() {
    if (!throwGrenadeEnabled) return;
    // Cleared first, so a refused start also withdraws an earlier accepted one that was not
    // confirmed yet.
    canConfirmThrowGrenade = false;
    if (checkInventoryInfo) {
        currentGrenadeAmount = grenadesInInventory();
        if (currentGrenadeAmount < 1) {
            print("Amount found is 0");
            return;
        }
    } else {
        // A nominal amount that skips the inventory; the next text update replaces it with the
        // real count.
        currentGrenadeAmount = 1;
    }
    // Set before the event fires, so a callback that confirms at once is accepted.
    canConfirmThrowGrenade = true;
    print("Amount found higher than 0");
    eventOnStartThrowGrenade.invoke();
}

void throwGrenadeSystem::inputConfirmThrowGrenade() {
    if (!throwGrenadeEnabled) return;
    if (!canConfirmThrowGrenade) {
        print("Can't confirm to throw grenade");
        return;
    }
    // One accepted start throws one grenade: a later confirm must pass the inventory check of
    // a new start, or the last grenade could be thrown again and again.
    canConfirmThrowGrenade = false;
    print("Confirm to throw grenade");
    eventOnConfirmThrowGrenade.invoke();
    // Read after the event, so a grenade removed inside a callback is already counted: 3 before
    // the throw shows as 2.
    updateGrenadeAmountText();
}

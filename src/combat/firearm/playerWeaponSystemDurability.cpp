// The firearm's wear: thin wrappers over its durability record, each inert unless the weapon
// uses durability, so weapons without a record answer -1 and ignore wear.
#include "src/combat/firearm/playerWeaponSystem.h"

#include "engine/core/sceneObject.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/durability/durabilityInfo.h"

void playerWeaponSystem::updateDurabilityAmountState() {
    // The flag is tested before the record, so a weapon with durability off never touches a record
    // it may still hold.
    if (!useObjectDurability) return;
    if (durabilityInfo* record = mainDurabilityInfo.get()) record->updateDurabilityAmountState();
}

// The amount goes in first and the inventory index after it, both into the same record; without a
// record neither is kept.
void playerWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex) {
    if (!useObjectDurability) return;
    if (durabilityInfo* record = mainDurabilityInfo.get()) {
        record->initializeDurabilityValue(newAmount);
        record->setInventoryObjectIndex(currentObjectIndex);
    }
}

void playerWeaponSystem::setInventoryObjectIndex(int currentObjectIndex) {
    if (!useObjectDurability) return;
    if (durabilityInfo* record = mainDurabilityInfo.get())
        record->setInventoryObjectIndex(currentObjectIndex);
}

// A missing record also gives -1, so callers must read a negative amount as "no durability" and
// not as worn out.
float playerWeaponSystem::getDurabilityAmount() {
    if (!useObjectDurability) return -1;
    durabilityInfo* record = mainDurabilityInfo.get();
    return record ? record->getDurabilityAmount() : -1;
}

void playerWeaponSystem::repairObjectFully() {
    if (!useObjectDurability) return;
    if (durabilityInfo* record = mainDurabilityInfo.get()) record->repairObjectFully();
}

// The manager's own durability switch has to be on as well. The empty event is raised here without
// testing the amount, unlike in checkDurabilityOnAttack.
void playerWeaponSystem::breakFullDurabilityOnCurrentWeapon() {
    if (!useObjectDurability) return;
    playerWeaponsManager* manager = weaponsManager.get();
    if (!manager || !manager->isCheckDurabilityOnObjectEnabled()) return;
    if (durabilityInfo* record = mainDurabilityInfo.get()) record->breakFullDurability();
    manager->checkEventOnEmptyDurability();
}

// Called as the last step of shootWeapon, so wear counts once per shot, not per muzzle or pellet.
void playerWeaponSystem::checkDurabilityOnAttack() {
    if (!useObjectDurability) return;
    playerWeaponsManager* manager = weaponsManager.get();
    durabilityInfo* record = mainDurabilityInfo.get();
    if (!manager || !record || !manager->isCheckDurabilityOnObjectEnabled()) return;
    // The record adds what it is given, hence the minus sign: a use of 2 is passed as -2.
    record->addOrRemoveDurabilityAmountToObjectByName(-durabilityUsedOnAttack, false);
    // Tested after the wear is applied, so the shot that empties the record also reports it.
    if (record->isDurabilityEmpty()) manager->checkEventOnEmptyDurability();
}

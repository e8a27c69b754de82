// The melee weapon's wear: attacks and blocks take durability off through the weapon's
// durability component; every operation does nothing while neither kind of wear is on.
#include "engine/core/sceneObject.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/items/durability/durabilityInfo.h"

// Takes wear off the weapon and reports when it is used up. The attack and block checks each test
// their own switch, scale their own cost and pass it to wearBy, which subtracts it and returns
// true once nothing is left. The remaining methods forward to the same durability component when
// wears() holds and the component exists, so a weapon without one is left untouched.
bool grabPhysicalObjectMeleeAttackSystem::wearBy(float amount) {
    durabilityInfo* durability = mainDurabilityInfo.get();
    // A weapon without a durability component reports false, so it never counts as worn out.
    if (!durability) return false;
    durability->addOrRemoveDurabilityAmountToObjectByName(-amount, false);
    return durability->getDurabilityAmount() <= 0;
}

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnAttack(float extraMultiplier) {
    if (!useObjectDurabilityOnAttack) return false;
    // An attack multiplier of 0 counts as 1: with a cost of 2, a multiplier of 0 takes off 2 and
    // one of 1.5 takes off 3.
    return wearBy(durabilityUsedOnAttack * (extraMultiplier == 0 ? 1 : extraMultiplier));
}

bool grabPhysicalObjectMeleeAttackSystem::checkDurabilityOnBlock(float extraMultiplier) {
    if (!useObjectDurabilityOnBlock) return false;
    return wearBy(durabilityUsedOnBlock * extraMultiplier);
}

float grabPhysicalObjectMeleeAttackSystem::getDurabilityAmount() {
    durabilityInfo* durability = mainDurabilityInfo.get();
    // The -1 means there is no reading, because wear is off or the component is absent.
    return wears() && durability ? durability->getDurabilityAmount() : -1;
}

void grabPhysicalObjectMeleeAttackSystem::initializeDurabilityValue(float newAmount,
                                                                    int currentObjectIndex) {
    durabilityInfo* durability = mainDurabilityInfo.get();
    if (!wears() || !durability) return;
    durability->initializeDurabilityValue(newAmount);
    durability->setInventoryObjectIndex(currentObjectIndex);
}

void grabPhysicalObjectMeleeAttackSystem::setInventoryObjectIndex(int index) {
    if (durabilityInfo* durability = mainDurabilityInfo.get(); durability && wears())
        durability->setInventoryObjectIndex(index);
}

void grabPhysicalObjectMeleeAttackSystem::repairObjectFully() {
    if (durabilityInfo* durability = mainDurabilityInfo.get(); durability && wears())
        durability->repairObjectFully();
}

void grabPhysicalObjectMeleeAttackSystem::breakFullDurabilityOnCurrentWeapon() {
    if (durabilityInfo* durability = mainDurabilityInfo.get(); durability && wears())
        durability->breakFullDurability();
}

void grabPhysicalObjectMeleeAttackSystem::updateDurabilityAmountState() {
    if (durabilityInfo* durability = mainDurabilityInfo.get(); durability && wears())
        durability->updateDurabilityAmountState();
}

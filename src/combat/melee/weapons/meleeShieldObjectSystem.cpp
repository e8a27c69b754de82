/*
 * Ties a shield to the character holding it and passes wear, repair and breaking on to its
 * durability component. Each durability call goes through one lookup that gives null when the
 * feature is off or the component is absent, and the caller then does nothing or returns a neutral
 * value.
 */
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"

#include "engine/core/sceneObject.h"
#include "src/items/durability/durabilityInfo.h"

void meleeShieldObjectSystem::setCurrentCharacter(SceneObject* newCharacter) {
    currentCharacter = newCharacter;
}

SceneObject* meleeShieldObjectSystem::getCurrentCharacter() const {
    return currentCharacter.get();
}

// Finds the component on first use and keeps it. A failed search is not remembered, so the next
// call tries again.
durabilityInfo* meleeShieldObjectSystem::durability() {
    if (!useObjectDurabilityOnBlock) return nullptr;
    if (!mainDurabilityInfo) mainDurabilityInfo = sceneObject().getComponent<durabilityInfo>();
    return mainDurabilityInfo.get();
}

// Returns true once the shield is used up. A cost of 5 with a multiplier of 2 takes off 10.
// Without durability a block never wears it out.
bool meleeShieldObjectSystem::checkDurabilityOnBlockWithShield(float extraMultiplier) {
    durabilityInfo* record = durability();
    if (!record) return false;
    // Wear is added to the current amount, never written as a new absolute value.
    record->addOrRemoveDurabilityAmountToObjectByName(-(durabilityUsedOnBlock * extraMultiplier),
                                                      false);
    return record->getDurabilityAmount() <= 0;
}

void meleeShieldObjectSystem::updateDurabilityAmountState() {
    if (durabilityInfo* record = durability()) record->updateDurabilityAmountState();
}

float meleeShieldObjectSystem::getDurabilityAmount() {
    durabilityInfo* record = durability();
    // -1 tells "no durability" apart from a worn out shield at 0.
    return record ? record->getDurabilityAmount() : -1.0f;
}

void meleeShieldObjectSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex) {
    durabilityInfo* record = durability();
    if (!record) return;
    record->initializeDurabilityValue(newAmount);
    record->inventoryObjectIndex = currentObjectIndex;
}

void meleeShieldObjectSystem::setInventoryObjectIndex(int currentObjectIndex) {
    if (durabilityInfo* record = durability()) record->inventoryObjectIndex = currentObjectIndex;
}

void meleeShieldObjectSystem::repairObjectFully() {
    if (durabilityInfo* record = durability()) record->repairObjectFully();
}

void meleeShieldObjectSystem::breakFullDurabilityOnCurrentWeapon() {
    if (durabilityInfo* record = durability()) record->breakFullDurability();
}

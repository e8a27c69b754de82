/*
 * Shows and hides power list elements by the name of their scene object, and answers lookups by
 * number key and slot name.
 */
#include "src/powers/powersListManager.h"

#include "engine/core/sceneObject.h"
#include "src/powers/otherPowers.h"

void powersListManager::enableOrDisablePowerSlot(const std::string& powerName, bool state) {
    for (auto& element : powersListElements) {
        SceneObject* object = element.slot.get();
        if (!object || object->name() != powerName) continue;
        object->setActive(state);
        numberOfEnabledPowers += state ? 1 : -1;
    }
}

int powersListManager::getPowerByNumberKeyIndex(int numberKeyToSearch) const {
    const otherPowers* powers = powersManager.get();
    // A missing powers component gives the same -1 as a key with no power.
    return powers ? powers->getPowerIndexByNumberKey(numberKeyToSearch) : -1;
}

// Compares the stored Name, not the name of the slot's scene object.
bool powersListManager::checkDuplicatedSlot(const std::string& powerName) const {
    for (const auto& slot : powerSlotInfoList)
        if (slot.Name == powerName) return true;
    return false;
}

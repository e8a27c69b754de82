/*
 * Holds the unlocked blueprint names and the records of timed crafts as plain lists that other
 * code reads and replaces. Nothing here counts a craft down; the active flag only tells that
 * records have been handed in.
 */
#include "src/items/craftingSystem.h"

#include <algorithm>

void craftingSystem::addNewBlueprintsUnlockedElement(
    const std::string& newBlueprintsUnlockedElement) {
    if (std::find(blueprintsUnlockedList.begin(), blueprintsUnlockedList.end(),
                  newBlueprintsUnlockedElement) != blueprintsUnlockedList.end())
        return;
    blueprintsUnlockedList.push_back(newBlueprintsUnlockedElement);
    // Raised for a new name only, since a duplicate has already returned. The text is the name, a
    // space and the extra message.
    if (useEventOnUnlockBlueprint)
        eventOnUnlockBlueprint.invoke(newBlueprintsUnlockedElement + " " +
                                      extraMessageOnUnlockBlueprint);
}

void craftingSystem::setBlueprintsUnlockedListValue(const std::vector<std::string>& newList) {
    blueprintsUnlockedList = newList;
}

void craftingSystem::setUseOnlyBlueprintsUnlockedState(bool state) {
    useOnlyBlueprintsUnlocked = state;
}

bool craftingSystem::anyObjectToCraftInTimeActive() {
    return craftInTimeActive;
}

std::vector<craftObjectInTimeSimpleInfo>* craftingSystem::getCraftObjectInTimeInfoList() {
    return &craftObjectInTimeInfoList;
}

void craftingSystem::setCraftObjectInTimeInfoList(
    const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList) {
    for (const craftObjectInTimeSimpleInfo& info : newCraftObjectInTimeSimpleInfoList)
        craftObjectInTimeInfoList.push_back(info);
    // Tests the combined list, so an empty input does not switch off a flag set earlier.
    if (!craftObjectInTimeInfoList.empty()) craftInTimeActive = true;
}

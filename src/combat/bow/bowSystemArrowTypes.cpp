// Arrow types: selecting one (its shooter on, the previous one off, the arrow panel and the
// inventory item), cycling through the held bow's types, and finding the held bow's holder.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/bow/arrowManager.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/items/durability/durabilityInfo.h"

// One pass does both halves of the switch. The first entry with the id is selected, and any other
// entry that was current gets its unselected event and its shooter turned off, including a later
// duplicate of the id.
void bowSystem::setCurrentBowWeaponSystemByID(int id) {
    int selected = -1;
    for (int i = 0; i < static_cast<int>(bowWeaponSystemInfoList.size()); ++i) {
        bowWeaponSystemInfo& type = bowWeaponSystemInfoList[i];
        if (type.bowWeaponID == id && selected < 0) {
            selected = i;
            currentBowWeaponSystemInfo = i;
            type.isCurrentBowWeapon = true;
            currentSimpleWeaponSystem = type.mainSimpleWeaponSystem;
            setShooterEnabled(currentSimpleWeaponSystem.get(), true);
            if (useCustomIgnoreTags)
                setShooterIgnoreTags(currentSimpleWeaponSystem.get(), customTagsToIgnoreList);
            currentBowWeaponID = id;
            // The id stands in as the index unless the holder lists it. With a holder list of 4,
            // 7, 9 and id 7, the index ends as 1.
            currentMultipleArrowTypeIndex = id;
            if (bowHolderSystem* holder = currentBowHolderSystem.get()) {
                auto it =
                    std::find(holder->bowWeaponIDList.begin(), holder->bowWeaponIDList.end(), id);
                if (it != holder->bowWeaponIDList.end())
                    currentMultipleArrowTypeIndex =
                        static_cast<int>(it - holder->bowWeaponIDList.begin());
            }
            if (arrowManager* arrows = mainArrowManager.get()) {
                arrows->enableOrDisableArrowInfoPanel(type.showArrowTypeIcon);
                arrows->setArrowTypeIcon(type.bowIcon.get(), !type.checkArrowsOnInventory);
                if (arrowsManagedByInventory) {
                    checkArrowsOnInventory = type.checkArrowsOnInventory;
                    if (checkArrowsOnInventory)
                        arrows->setCurrentArrowInventoryObjectName(type.arrowInventoryObjectName);
                }
            } else if (arrowsManagedByInventory) {
                // Without an arrow manager the flag must still follow the type, since
                // fireLoadedArrow and the type changes read it.
                checkArrowsOnInventory = type.checkArrowsOnInventory;
            }
            if (type.useEventOnBowSelected) type.eventOnBowSelected.invoke();
            // Skips the switch-off part below, which would turn the chosen type off again.
            continue;
        }
        if (type.isCurrentBowWeapon) {
            if (type.useEventOnBowSelected) type.eventOnBowUnselected.invoke();
            setShooterEnabled(type.mainSimpleWeaponSystem.get(), false);
        }
        type.isCurrentBowWeapon = false;
    }
    // An unknown id leaves no type selected, as the loop has switched the old one off.
    // currentBowWeaponID and the arrow type index keep their former values.
    if (selected < 0) {
        currentBowWeaponSystemInfo = -1;
        currentSimpleWeaponSystem = nullptr;
    }
}

// Refused while aiming, so the shooter doesn't change under a drawn bow.
void bowSystem::inputChangeArrowType() {
    if (!bowActive || !canUseWeaponsInput() || aimingBowActive) return;
    bowHolderSystem* holder = getCurrentBowHolderSystem();
    if (!holder || !holder->canUseMultipleArrowType || holder->bowWeaponIDList.empty()) return;
    // Wraps at the end of the holder's list: with three types, index 2 becomes 3 and then 0.
    currentMultipleArrowTypeIndex++;
    if (currentMultipleArrowTypeIndex >= static_cast<int>(holder->bowWeaponIDList.size()))
        currentMultipleArrowTypeIndex = 0;
    setCurrentBowWeaponSystemByID(holder->bowWeaponIDList[currentMultipleArrowTypeIndex]);
    // The new type may draw on another inventory item, so the amount shown and the search for
    // arrows are brought up to date.
    if (arrowsManagedByInventory && checkArrowsOnInventory)
        if (arrowManager* arrows = mainArrowManager.get()) {
            arrows->updateArrowAmountText();
            arrows->checkIfArrowsFoundOnInventory();
        }
}

// Unlike the cycling input, this tests neither the bow's state nor the input, so the caller
// decides when a change is allowed. An index out of range picks the first type: with three types,
// both -1 and 5 give 0.
void bowSystem::changeArrowTypeByIndex(int index) {
    bowHolderSystem* holder = getCurrentBowHolderSystem();
    if (!holder || !holder->canUseMultipleArrowType || holder->bowWeaponIDList.empty()) return;
    currentMultipleArrowTypeIndex =
        index < static_cast<int>(holder->bowWeaponIDList.size()) && index >= 0 ? index : 0;
    setCurrentBowWeaponSystemByID(holder->bowWeaponIDList[currentMultipleArrowTypeIndex]);
    if (arrowsManagedByInventory && checkArrowsOnInventory)
        if (arrowManager* arrows = mainArrowManager.get()) {
            arrows->updateArrowAmountText();
            arrows->checkIfArrowsFoundOnInventory();
        }
}

// Searches the controller's children only while no holder is known, then keeps the result. The
// durability component is taken from the same object at that moment, so the two match. Callers
// must expect null.
bowHolderSystem* bowSystem::getCurrentBowHolderSystem() {
    if (!currentBowHolderSystem)
        if (playerController* controller = mainPlayerController.get()) {
            currentBowHolderSystem =
                controller->sceneObject().getComponentInChildren<bowHolderSystem>();
            if (bowHolderSystem* holder = currentBowHolderSystem.get())
                currentBowDurabilityInfo = holder->sceneObject().getComponent<durabilityInfo>();
        }
    return currentBowHolderSystem.get();
}

#include "src/character/appearance/armorClothOnInventory.h"

#include "engine/core/sceneObject.h"
#include "src/character/appearance/armorClothPickup.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/playerComponentsManager.h"

bool armorClothOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer,
                                                              bool state) {
    auto* registry =
        currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    inventoryCharacterCustomizationSystem* armor =
        registry ? registry->getInventoryCharacterCustomizationSystem() : nullptr;
    const armorClothPickup* pickup = mainArmorClothPickup.get();
    if (!armor || !pickup) return false;
    const bool done = state ? armor->equipObject(pickup->objectName, pickup->categoryName)
                            : armor->unequipObject(pickup->objectName, pickup->categoryName);
    if (!done) return false;
    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    checkIfEnableAbilitiesOnEquipInventoryObject(currentPlayer, state);
    return true;
}

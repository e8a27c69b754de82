/*
 * Answers small questions about the inventory's surroundings and passes requests on to the player
 * controller and the menu hub. The category of an armor piece is read from its item template in
 * the catalog, not from the slots the player holds, while selection by category walks those slots.
 * The remaining methods only forward. A missing collaborator is tolerated throughout: queries then
 * return an empty string or false, and setters do nothing.
 */
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/appearance/armorClothPickup.h"
#include "src/character/controller/playerController.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"

// An empty result can mean no catalog, no template of that name, or a template without an
// armorClothPickup, and callers cannot tell these apart.
std::string inventoryManager::getArmorClothPieceCategoryByName(const std::string& pieceName) const {
    inventoryListManager* catalog = inventoryListManager::Instance();
    SceneObject* itemTemplate = catalog ? catalog->getInventoryPrefabByName(pieceName) : nullptr;
    const auto* pickup =
        itemTemplate ? itemTemplate->getComponentInChildren<armorClothPickup>(true) : nullptr;
    return pickup ? pickup->categoryName : std::string();
}

void inventoryManager::selectFirstObjectAvailableOfCategoryType(
    const std::vector<std::string>& categoryList) {
    // Slot order decides, not the order of categoryList: for {A, B}, a filled B slot at index 0
    // wins over an A slot at index 1. Slots with no units are passed over.
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        const inventoryInfo& slot = inventoryList[i];
        if (slot.amount < 1 || std::find(categoryList.begin(), categoryList.end(),
                                         slot.categoryName) == categoryList.end())
            continue;
        // A slot with a button goes through the same call as a press on it; one without is
        // selected by its index.
        if (slot.button)
            getPressedButton(slot.button.get());
        else
            setObjectInfo(static_cast<int>(i));
        return;
    }
    // Reached only when no slot matched, so the previous selection does not linger.
    disableCurrentObjectInfo();
    clearCurrentObject();
}

bool inventoryManager::isFirstPersonActive() const {
    const playerController* controller = playerControllerManager.get();
    return controller && controller->isPlayerOnFirstPerson();
}

void inventoryManager::setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state) {
    if (playerController* controller = playerControllerManager.get())
        controller->setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(state);
}

void inventoryManager::setAnimatorState(bool state) {
    if (playerController* controller = playerControllerManager.get())
        controller->setAnimatorState(state);
}

bool inventoryManager::isGamePaused() const {
    const menuPause* hub = getComponent<menuPause>();
    return hub && hub->isGamePaused();
}

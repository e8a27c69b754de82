// The facade's side of placement: starting and stopping the mode, from the menu or directly,
// choosing the inventory object to place, pausing, and the blueprint queries.
#include "engine/core/sceneObject.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"

// A pause set on the placement blocks stopping as well as starting, since the check comes before
// `state` is looked at.
void craftingSystem::setPlacementActiveState(bool state) {
    craftingPlacementSystem* placement = mainCraftingPlacementSystem.get();
    if (!placement || placement->isPlacementActivePaused()) return;
    // The qualified call is needed because the local hides the method of the same name; plain
    // `menu()` would mean the pointer itself.
    craftingUISystem* menu = this->menu();
    if (state && menu && menu->currentObjectCanBePlaced) {
        inventoryListManager* catalog = inventoryListManager::Instance();
        // The selected name is resolved through the catalogue, so the caller must have chosen an
        // object in the menu first.
        const inventoryInfo* record =
            catalog ? catalog->getInventoryInfoFromName(menu->currentObjectSelectedName) : nullptr;
        SceneObject* display = record ? record->inventoryGameObject.get() : nullptr;
        // With nothing to display the start is given up here, before the menu is closed or the
        // placement touched.
        if (!display) return;
        placement->setCurrentObjectToPlaceMesh(display);
    }
    // Starting placement closes the menu, as its touch button would.
    if (state && menu && menuOpened) menu->openOrCloseMenuPanel(false);
    placement->setPlacementActiveState(state);
}

void craftingSystem::setPlacementActiveStateExternally(bool state) {
    craftingPlacementSystem* placement = mainCraftingPlacementSystem.get();
    if (!placement || placement->isPlacementActivePaused()) return;
    if (!setPlacementActiveStateExternallyEnabled) {
        eventOnSetPlacementActiveStateExternallyNotEnabled.invoke();
        return;
    }
    // Recorded only after the pause and permission checks, so a refused request leaves the flag as
    // it was.
    placementActiveStatExternallyActive = state;
    if (!state) {
        placement->setPlacementActiveState(false);
        return;
    }
    // -1 makes the search begin at slot 0 instead of stepping on from the last chosen slot.
    currentInventoryObjectSelectedIndex = -1;
    if (selectNextOrPreviousObjectForPlacement(true)) {
        // Selecting a slot changes only the menu's selected names. The flag is set by hand because
        // `setPlacementActiveState` takes the mesh from the selection only when it is true.
        if (craftingUISystem* menu = this->menu()) menu->currentObjectCanBePlaced = true;
        setPlacementActiveState(true);
        return;
    }
    eventOnNoObjectFoundToUsePlacementExternally.invoke();
    // A placement already running is stopped when the inventory has nothing to put in its place.
    if (placement->placementActive) placement->setPlacementActiveState(false);
}

// Looks for a placeable slot from the starting index to the end of the list in the given
// direction, then once more over the whole list. The second pass reaches the slots before the
// start and the current slot too, so a lone placeable object is found again.
bool craftingSystem::selectNextOrPreviousObjectForPlacement(bool next) {
    std::vector<inventoryInfo>* slots = getInventoryList();
    craftingUISystem* menu = this->menu();
    // Rejecting an empty list keeps `last` at 0 or more, so the indexing below stays in range.
    if (!slots || !menu || slots->empty()) return false;
    const int last = static_cast<int>(slots->size()) - 1;
    int first = currentInventoryObjectSelectedIndex;
    if (first == -1) {
        first = 0;
    } else if (next) {
        ++first;
        if (first >= last) first = 0;
    } else {
        --first;
        if (first <= 0) first = last;
    }
    auto placeable = [&](int i) {
        const inventoryInfo& slot = (*slots)[static_cast<size_t>(i)];
        return slot.amount > 0 && menu->canObjectBePlaced(slot.categoryName, slot.Name);
    };
    int chosen = -1;
    if (next) {
        // With five slots and index 1, `first` is 2: slots 2, 3 and 4 are tried, then 0 to 4. The
        // `chosen < 0` test ends both loops at the first hit.
        for (int i = first; i <= last && chosen < 0; ++i)
            if (placeable(i)) chosen = i;
        for (int i = 0; i <= last && chosen < 0; ++i)
            if (placeable(i)) chosen = i;
    } else {
        for (int i = first; i >= 0 && chosen < 0; --i)
            if (placeable(i)) chosen = i;
        for (int i = last; i >= 0 && chosen < 0; --i)
            if (placeable(i)) chosen = i;
    }
    if (chosen < 0) {
        currentInventoryObjectSelectedIndex = 0;
        return false;
    }
    currentInventoryObjectSelectedIndex = chosen;
    const inventoryInfo& slot = (*slots)[static_cast<size_t>(chosen)];
    // Hands the choice to the menu, from whose selected name `setPlacementActiveState` finds the
    // mesh.
    menu->updateObjectSelectedName(slot.categoryName, slot.Name);
    return true;
}

void craftingSystem::setPlacementActivePausedState(bool state) {
    if (craftingPlacementSystem* placement = mainCraftingPlacementSystem.get())
        placement->setPlacementActivePausedState(state);
}

void craftingSystem::setOriginalPlacementActivePausedState() {
    if (craftingPlacementSystem* placement = mainCraftingPlacementSystem.get())
        placement->setOriginalPlacementActivePausedState();
}

SceneObject* craftingSystem::getCurrentObjectToPlace() {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectToPlace() : nullptr;
}

SceneObject* craftingSystem::getCurrentObjectToPlaceByName(const std::string& objectName) {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectToPlaceByName(objectName) : nullptr;
}

// Without a menu the mask is 0, which selects no layer.
int craftingSystem::getCurrentObjectLayerMaskToAttachObjectByName(const std::string& objectName) {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectLayerMaskToAttachObjectByName(objectName) : 0;
}

Vector3 craftingSystem::getCurrentObjectToPlacePositionOffsetByName(const std::string& objectName) {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectToPlacePositionOffsetByName(objectName) : Vector3();
}

bool craftingSystem::checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(
    const std::string& objectName) {
    craftingUISystem* menu = this->menu();
    return menu && menu->checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(objectName);
}

int craftingSystem::getCurrentObjectCustomLayerMaskToPlaceObjectByName(
    const std::string& objectName) {
    craftingUISystem* menu = this->menu();
    return menu ? menu->getCurrentObjectCustomLayerMaskToPlaceObjectByName(objectName) : 0;
}

void craftingSystem::getCurrentObjectCanBeRotatedValuesByName(const std::string& objectName,
                                                              bool& onYAxis, bool& onXAxis) {
    // Both outputs are cleared first, so a caller without a menu reads false for both axes and not
    // its own old values.
    onYAxis = onXAxis = false;
    if (craftingUISystem* menu = this->menu())
        menu->getCurrentObjectCanBeRotatedValuesByName(objectName, onYAxis, onXAxis);
}

// The crafting menu's side of placement: the place button and the blueprint queries by name.
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"

// Switches placement on or off through the facade and answers questions about how a blueprint's
// object is placed. The queries look up the blueprint afresh on each call, by the current
// selection or by name, and return a neutral value (null, 0, false or a default vector) when none
// is found. setPlacementActiveState is the one method here that changes anything, and it is
// ignored while the menu is open from a workbench.
void craftingUISystem::setPlacementActiveState(bool state) {
    if (menuOpenedFromWorkbench) return;
    craftingSystem* facade = mainCraftingSystem.get();
    if (!facade) return;
    // Only a selected inventory row has an index to pass on. It goes first, so the facade already
    // has it when the placement call runs.
    if (state && showingInventoryList && currentCraftingObjectButtonInfo)
        facade->setCurrentInventoryObjectSelectedIndex(currentObjectSelectedIndex);
    facade->setPlacementActiveState(state);
}

bool craftingUISystem::canObjectBePlaced(const std::string& categoryName,
                                         const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprint(categoryName, objectName);
    return blueprint && blueprint->useObjectToPlace;
}

SceneObject* craftingUISystem::getCurrentObjectToPlace() const {
    const craftingBlueprintInfoTemplate* blueprint =
        getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName);
    // Null can mean an unknown blueprint or one without an object set, so callers have to test the
    // result.
    return blueprint ? blueprint->objectToPlace.get() : nullptr;
}

SceneObject* craftingUISystem::getCurrentObjectToPlaceByName(const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->objectToPlace.get() : nullptr;
}

int craftingUISystem::getCurrentObjectLayerMaskToAttachObjectByName(
    const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->layerMaskToAttachObject : 0;
}

Vector3 craftingUISystem::getCurrentObjectToPlacePositionOffsetByName(
    const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    return blueprint ? blueprint->objectToPlacePositionOffset : Vector3();
}

bool craftingUISystem::checkIfCurrentObjectToPlaceUseCustomLayerMaskByName(
    const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    return blueprint && blueprint->useCustomLayerMaskToPlaceObject;
}

int craftingUISystem::getCurrentObjectCustomLayerMaskToPlaceObjectByName(
    const std::string& objectName) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    // A 0 also stands for an unknown object; checkIfCurrentObjectToPlaceUseCustomLayerMaskByName
    // tells whether the custom mask applies.
    return blueprint ? blueprint->customLayerMaskToPlaceObject : 0;
}

void craftingUISystem::getCurrentObjectCanBeRotatedValuesByName(const std::string& objectName,
                                                                bool& onYAxis,
                                                                bool& onXAxis) const {
    const craftingBlueprintInfoTemplate* blueprint = getBlueprintByName(objectName);
    // The blueprint is tested first in each line, so an unknown object gives false for both axes
    // without being dereferenced.
    onYAxis = blueprint && blueprint->objectCanBeRotatedOnYAxis;
    onXAxis = blueprint && blueprint->objectCanBeRotatedOnXAxis;
}

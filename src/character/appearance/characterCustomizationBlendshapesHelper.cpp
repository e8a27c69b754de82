/*
 * Carries blend-shape weights and the worn accessory list between the player's customization
 * manager and this object's own lists, one method for each direction. Both look the manager up
 * first and leave everything as it was when there is none. Worn armor pieces are not part of the
 * exchange.
 */
#include "src/character/appearance/characterCustomizationBlendshapesHelper.h"

#include "engine/core/sceneObject.h"
#include "src/character/appearance/characterCustomizationManager.h"

void characterCustomizationBlendshapesHelper::checkMainCHaracterCustomizatationManager() {
    if (componentLocated) return;
    if (!mainCharacterCustomizationManager && playerGameObject)
        mainCharacterCustomizationManager =
            playerGameObject->getComponentInChildren<characterCustomizationManager>(true);
    // Only a successful search ends the searching: while the player object or its manager is
    // absent, the next store or load tries again.
    componentLocated = static_cast<bool>(mainCharacterCustomizationManager);
}

void characterCustomizationBlendshapesHelper::storeBlendshapesCustomization() {
    checkMainCHaracterCustomizatationManager();
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    if (!manager) return;
    temporalBlendshapeInfoList.clear();
    for (const auto& shape : manager->getTemporalBlendshapeInfoList())
        temporalBlendshapeInfoList.push_back({shape.Name, shape.blendShapeValue});
    temporalCurrentAccessoriesList = manager->currentAccessoriesList;
}

void characterCustomizationBlendshapesHelper::setBlendshapeList() {
    checkMainCHaracterCustomizatationManager();
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    if (!manager) return;
    std::vector<characterCustomizationManager::temporalBlendshapeInfo> weights;
    for (const auto& shape : temporalBlendshapeInfoList)
        weights.push_back({shape.Name, shape.blendShapeValue});
    manager->setBlendshapeList(weights);
    manager->setCurrentAccessoriesList(temporalCurrentAccessoriesList);
}

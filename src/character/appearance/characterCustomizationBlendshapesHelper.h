// The player's appearance for the save section: it finds the customization manager among the
// player's children and moves the blend-shape weights and worn accessories to and from it.
#pragma once

#include "src/prelude.h"
#include "src/save/records/characterCustomizationBlendshapesInfo.h"

class characterCustomizationManager;

class characterCustomizationBlendshapesHelper : public characterCustomizationBlendshapesInfo {
  public:
    Ref<SceneObject> playerGameObject;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    bool componentLocated = false;

    void checkMainCHaracterCustomizatationManager() override;
    void storeBlendshapesCustomization() override;
    void setBlendshapeList() override;
};

// The saved appearance of a character: the blend-shape values by name and the accessories
// worn, as the appearance save section reads and writes them. The character's customization
// helper derives from it and moves the lists to and from its customization manager; on its own
// (no customization manager) the lists are kept as they are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

class characterCustomizationBlendshapesInfo : public engine::Behaviour {
  public:
    struct temporalBlendshapeInfo {
        std::string Name;
        float blendShapeValue = 0;
    };

    std::vector<temporalBlendshapeInfo> temporalBlendshapeInfoList;
    std::vector<std::string> temporalCurrentAccessoriesList;

    // Finds the customization manager, once.
    virtual void checkMainCHaracterCustomizatationManager() {}
    // Takes the manager's current blend shapes and accessories into the lists.
    virtual void storeBlendshapesCustomization() {}
    // Hands the lists to the manager, which applies them.
    virtual void setBlendshapeList() {}
};

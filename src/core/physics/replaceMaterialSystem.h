// Swaps every material of an object's renderers for one material, and back.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Renderer;
}

class replaceMaterialSystem : public engine::Behaviour {
  public:
    struct renderInfo {
        Ref<engine::Renderer> mainRenderer;
        std::vector<Ref<Material>> materialList;
    };

    bool replaceMaterialsEnabled = true;
    Ref<SceneObject> objectToUse;
    Ref<Material> materialToReplace;
    std::vector<renderInfo> renderInfoList;
    Ref<engine::Renderer> currentRenderer;

    // True: every slot takes `materialToReplace`; false: the recorded materials come back.
    void setMaterialState(bool state);

  private:
    bool recorded = false;
};

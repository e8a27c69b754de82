// The template catalog of the scene: named templates in named categories, looked up by name
// without regard to letter case. Found by a scene search, not through a registered instance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class prefabsManager : public engine::Behaviour {
  public:
    struct prefabInfo {
        std::string Name;
        std::string urlName;
        Ref<SceneObject> prefabGameObject;
        // How far the template is moved when placed (along the world up axis here).
        float positionToSpawnOffset = 0;
    };
    struct prefabTypeInfo {
        std::string Name;
        std::string url;
        std::vector<prefabInfo> prefabInfoList;
        std::string prefabExplanation;
    };

    std::vector<prefabTypeInfo> prefabTypeInfoList;
    std::string prefabsUrl = "Assets/Trelvik/Prefabs/";
    LayerMask layerToPlaceObjects;
    float placeObjectsOffset = 0.5f;

    // The first template whose name equals `prefabName` in lower case, categories in order.
    SceneObject* getPrefabGameObject(const std::string& prefabName);
    // The spawn offset of that template; 0 when there is none.
    float getPrefabSpawnOffset(const std::string& prefabName);

  private:
    prefabInfo* findPrefab(const std::string& prefabName);
};

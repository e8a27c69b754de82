// One pickup type of the scene's pickup catalogue: its templates and icons. Loot drops and
// chests keep copies of the catalogue and address it by type index and entry index.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class pickUpElementInfo {
  public:
    // One template of the type.
    struct pickUpTypeElementInfo {
        std::string Name;
        Ref<SceneObject> pickUpObject;
        Ref<Texture> pickupIcon;
        bool useCustomIconPrefab = false;
        Ref<SceneObject> customIconPrefab;
    };

    std::string pickUpType;
    std::vector<pickUpTypeElementInfo> pickUpTypeList;
    bool useGeneralIcon = false;
    Ref<Texture> generalIcon;
    bool useCustomIconPrefab = false;
    Ref<SceneObject> customIconPrefab;
};

#include "src/core/managers/prefabsManager.h"

#include "engine/core/sceneObject.h"
#include "src/core/utils/textCase.h"

prefabsManager::prefabInfo* prefabsManager::findPrefab(const std::string& prefabName) {
    const std::string wanted = toLowerText(prefabName);
    for (prefabTypeInfo& category : prefabTypeInfoList)
        for (prefabInfo& info : category.prefabInfoList)
            if (toLowerText(info.Name) == wanted) return &info;
    return nullptr;
}

SceneObject* prefabsManager::getPrefabGameObject(const std::string& prefabName) {
    prefabInfo* info = findPrefab(prefabName);
    return info ? info->prefabGameObject.get() : nullptr;
}

float prefabsManager::getPrefabSpawnOffset(const std::string& prefabName) {
    prefabInfo* info = findPrefab(prefabName);
    return info ? info->positionToSpawnOffset : 0.0f;
}

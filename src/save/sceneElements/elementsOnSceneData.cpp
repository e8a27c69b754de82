/*
 * Searches the template categories in list order, by name when an element is registered and by ID
 * when a load recreates one.
 */
#include "src/save/sceneElements/elementsOnSceneData.h"

#include "engine/core/sceneObject.h"

int elementsOnSceneData::getElementScenePrefabIDByName(const std::string& name) const {
    for (const elementsOnSceneInfo& category : elementsOnSceneInfoList)
        for (const elementOnSceneInfo& entry : category.elementOnSceneInfoList) {
            const SceneObject* prefab = entry.elementPrefab.get();
            if (!prefab) continue;
            const std::string& prefabName = prefab->name();
            // List order decides between overlapping names: with "Crate" ahead of "Crate Large",
            // an element called "Crate Large" gets the ID of "Crate".
            if (name == prefabName || name.find(prefabName) != std::string::npos)
                return entry.elementPrefabID;
        }
    return -1;
}

SceneObject* elementsOnSceneData::getElementScenePrefabById(int elementPrefabID) const {
    // Negative IDs stand for no template, matching the -1 of the name lookup.
    if (elementPrefabID < 0) return nullptr;
    for (const elementsOnSceneInfo& category : elementsOnSceneInfoList)
        for (const elementOnSceneInfo& entry : category.elementOnSceneInfoList)
            if (entry.elementPrefabID == elementPrefabID) return entry.elementPrefab.get();
    return nullptr;
}

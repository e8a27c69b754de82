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

    // Edit-time browsing and search state.
    std::vector<prefabTypeInfo> prefabTypeInfoListToPlaceOnScene;
    std::vector<std::string> prefabSearchResultList;
    std::string prefabNameToSearch;
    std::string prefabCategoryNameToSearch;
    bool searchComplete = false;
    bool seePrefabTypesExplanation = false;
    Ref<SceneObject> lastPrefabCreated;

    // The first template whose name equals `prefabName` in lower case, categories in order.
    SceneObject* getPrefabGameObject(const std::string& prefabName);
    // The spawn offset of that template; 0 when there is none.
    float getPrefabSpawnOffset(const std::string& prefabName);
    // Places the first matching template; warns when no entry matches.
    void spawnPrefabByName(const std::string& prefabName);
    // Places the template of that entry at the world origin raised by its offset (no editor
    // camera while the game runs), named as the template; warns on a bad index or no template.
    void placePrefabInScene(int typeIndex, int prefabIndex);
    // Places the first entry whose template is that object.
    void placePrefabInSceneByGameObject(SceneObject* objectToSearch);

    // Edit-time tooling: list editing, asset paths and search. Nothing calls them at run time.
    void addPrefab(int typeIndex);
    void addPrefabType();
    void addPrefabType(int typeIndex);
    std::string getPrefabPath(const std::string& prefabType, const std::string& prefabName);
    void updatePrefabsListToPlaceOnScene();
    void makePrefabsSearchByName();
    void makePrefabsSearchByCategory();
    void cleanSearchResults();
    void setURLWithNames(int typeIndex);
    void selectLastPrefabSpawned() {}
    void updateComponent() {}

  private:
    prefabInfo* findPrefab(const std::string& prefabName);
};

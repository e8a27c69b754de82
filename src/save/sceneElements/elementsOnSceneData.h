// The templates of scene elements that can be created while playing, grouped into categories.
// Template IDs run consecutively over every category in list order; a load recreates a created
// element from the template of its saved ID.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/prelude.h"

class elementsOnSceneData : public engine::Object {
  public:
    struct elementOnSceneInfo {
        int elementPrefabID = 0;
        Ref<SceneObject> elementPrefab;
    };
    struct elementsOnSceneInfo {
        std::string elementOnSceneCategoryName;
        std::vector<elementOnSceneInfo> elementOnSceneInfoList;
    };

    elementsOnSceneData() : engine::Object("Elements On Scene Data") {}

    std::vector<elementsOnSceneInfo> elementsOnSceneInfoList;

    // The ID of the first entry whose template exists and whose name equals `name` or is
    // contained in it (so a copy named after its template with an ending still matches); -1.
    int getElementScenePrefabIDByName(const std::string& name) const;
    // The template of the first entry with that ID; null for an ID below 0 or not listed.
    SceneObject* getElementScenePrefabById(int elementPrefabID) const;
};

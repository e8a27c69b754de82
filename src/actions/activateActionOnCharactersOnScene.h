// Starts a named custom action, and remote events, on every character of the scene that passes
// its filters (tags, layers, a list, a distance).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class activateActionOnCharactersOnScene : public engine::Behaviour {
  public:
    struct characterActionInfo {
        std::string Name;
        bool activateAction = false;
        bool ignoreCharacters = false;
        std::vector<std::string> tagsToIgnore;
        bool ignoreCharacterByLayer = false;
        LayerMask layerToIgnore;
        std::vector<Ref<SceneObject>> characterObjectToIgnoreList;
        bool useMaxDistance = false;
        float maxDistance = 0;
        bool useRemoteEvents = false;
        std::vector<std::string> remoteEventNameList;
    };

    bool activateActionEnabled = true;
    int currentCharacterActionInfoIndex = 0;
    // The point distances are measured from.
    Ref<Transform> playerTransform;
    std::vector<characterActionInfo> characterActionInfoList;

    const engine::MessageTable* messageTable() const override;

    void activateActionOnCharacters(const std::string& actionName);
};

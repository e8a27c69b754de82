// Calls a named remote event on every object with a remote event table inside a sphere.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/remoteEventActivator.h"
#include "src/prelude.h"

class remoteEventSearcher : public engine::Behaviour {
  public:
    // One named search.
    struct remoteEventSearcherInfo {
        std::string Name;
        bool remoteEventEnabled = true;
        std::string remoteEventToCall;
        bool useRemoveEventInfoList = false;
        bool useSameRemoteEventToCall = true;
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;
        bool ignoreCharacters = false;
        std::vector<std::string> tagsToIgnore;
        std::vector<Ref<SceneObject>> characterObjectToIgnoreList;
        float radiusToSearch = 0;
        LayerMask radiusLayer;
        std::vector<remoteEventActivator::removeEventInfo> mainRemoveEventInfoList;
    };

    bool remoteEventsEnabled = true;
    Ref<Transform> mainTransformCenter;
    std::vector<remoteEventSearcherInfo> remoteEventSearcherInfoList;

    // Runs the search of that name; a name that matches none runs the search used last.
    void activateRemoteEventSearcher(const std::string& searcherName);

  private:
    int currentRemoteEventSearcherInfoIndex = 0;
    const remoteEventActivator::removeEventInfo* currentEventInfo = nullptr;
};

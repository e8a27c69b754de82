// A shake sender placed in a scene or on an object (an explosion, a quake, a heavy landing):
// scene events call it, and it plays a named shake of the shake list on the head bob of each
// character near it (weaker with distance when asked) or on one player assigned to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class headBob;
class externalShakeListManager;

class externalCameraShakeSystem : public engine::Behaviour {
  public:
    struct shakeTriggeredByActionInfo {
        std::string actionName;
        std::string shakeName;
        int nameIndex = 0;
        bool useShakeEvent = false;
        Event<> eventAtStart;
        Event<> eventAtEnd;
    };

    bool externalCameraShakeEnabled = true;
    std::string externalShakeName;
    bool shakeUsingDistance = false;
    float minDistanceToShake = 0;
    int layer = ~0;
    bool useShakeListTriggeredByActions = false;
    std::vector<shakeTriggeredByActionInfo> shakeTriggeredByActionList;
    bool useShakeEvent = false;
    Event<> eventAtStart;
    Event<> eventAtEnd;
    bool currentUseShakeEventValue = false;
    Event<> currentEventAtStart;
    Event<> currentEventAtEnd;
    bool setPlayerManually = false;
    Ref<SceneObject> currentPlayer;
    std::string mainManagerName = "External Shake List Manager";
    int nameIndex = 0;
    std::vector<std::string> nameList;
    Ref<externalShakeListManager> externalShakeManager;
    float distancePercentage = 1;
    Ref<headBob> headBobManager;
    bool playerAssignedManually = false;

    void setCameraShake();
    void setCurrentPlayerAndActivateCameraShake(SceneObject* player);
    void setCameraShakeByName(const std::string& shakeName);
    void setCameraShakeByAction(const std::string& actionName);
    void setCurrentPlayer(SceneObject* player);
    void setExternalShakeSignal(SceneObject* target, const std::string& shakeName);
};

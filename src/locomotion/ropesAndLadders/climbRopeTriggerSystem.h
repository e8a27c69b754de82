// A rope in the level: a trigger volume with a bottom and a top end. A character with its tag
// that enters is put on the rope; leaving takes it off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class climbRopeTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool movementZoneActive = true;
    Ref<engine::Transform> bottomTransform;
    Ref<engine::Transform> topTransform;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setPlayerAsChild = true;
    Ref<engine::Transform> playerParentTransform;
    bool setNewClimbActionID = false;
    int newClimbActionID = 0;
    bool useRemoteEvents = false;
    bool useRemoteEventOnStart = false;
    std::vector<std::string> remoteEventNameListOnStart;
    bool useRemoteEventOnEnd = false;
    std::vector<std::string> remoteEventNameListOnEnd;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);
    void checkRemoteEvents(bool state, SceneObject* objectToCheck);
};

// A volume around a balance beam: a character with its tag that enters walks the beam's path,
// riding the beam as its child when set, and stops when it leaves; it may fire named remote
// events on the character and decide whether the end of the beam throws it off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleWaypointSystem;

class walkOnBalanceTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool movementZoneActive = true;
    Ref<simpleWaypointSystem> mainSimpleWaypointSystem;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setPlayerAsChild = true;
    Ref<engine::Transform> playerParentTransform;
    bool setJumpOnEndState = false;
    bool jumpOnEndState = false;
    bool useRemoteEvents = false;
    bool useRemoteEventOnStart = false;
    std::vector<std::string> remoteEventNameListOnStart;
    bool useRemoteEventOnEnd = false;
    std::vector<std::string> remoteEventNameListOnEnd;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override {
        if (checkOnTriggerEnter) checkTriggerInfo(other, true);
    }
    void onTriggerExit(Collider& other) override {
        if (checkOnTriggerExit) checkTriggerInfo(other, false);
    }
    void checkTriggerInfo(Collider& other, bool isEnter);
};

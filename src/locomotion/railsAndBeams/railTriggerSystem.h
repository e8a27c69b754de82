// A volume along a rail: a character with its tag that enters starts grinding the rail's spline
// with the rail's traversal time, and stops when it leaves; it may also fire named remote events
// on the character and allow or forbid reversing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class BezierSpline;

class railTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool railZoneActive = true;
    float bezierDuration = 0;
    Ref<BezierSpline> railSpline;
    bool checkOnTriggerEnter = true;
    bool checkOnTriggerExit = true;
    bool setCanChangeDirectionEnabled = false;
    bool canChangeDirectionEnabled = false;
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

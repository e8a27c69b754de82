// A zone that switches the gravity wall run of the character entering it on (optionally running
// at once, or as soon as it moves) or off, and can give it a multiplier of its own meanwhile.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class gravityWallRunSystem;

class gravityWallRunTriggerSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool wallRunningZoneActive = true;
    bool activateRunAction = false;
    bool stopWallRunningOnEnter = false;
    bool stopWallRunningOnExit = false;
    bool setNewAnimSpeedMultiplierOnWallRun = false;
    float animSpeedMultiplierOnWallRun = 2;
    bool setForceWalkWallActiveExternally = false;

    // Run-time state: the last collider object that counted.
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& other, bool isEnter);

    const engine::MessageTable* messageTable() const override;
};

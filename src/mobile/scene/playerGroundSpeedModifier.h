// Makes the player move and jump as if injured: the controller's ground speeds scaled by
// `injuredSpeedMultiplier` and its jump values replaced, until reset. For callbacks bound in
// scene data (a hazard hits, a mission step heals).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;

class playerGroundSpeedModifier : public engine::Behaviour {
  public:
    Ref<playerController> controller;
    float injuredSpeedMultiplier = 0.5f;
    float injuredJumpPower = 5;
    float injuredSprintJumpPower = 5;
    float injuredJumpForceAmount = 5;
    float injuredJumpForceDuration = 5;

    float originalJumpPower = 0;
    float originalSprintJumpPower = 0;
    float originalJumpForceAmount = 0;
    float originalJumpForceDuration = 0;
    float originalAirSpeed = 0;
    bool isModified = false;
    // The controller's resting jump power from before the injury.
    float restingJumpPower = 0;

    void awake() override;
    void start() override;

    // The argument is not used: the factor is always `injuredSpeedMultiplier`.
    void setGroundSpeedMultiplier(float value);
    void resetGroundSpeedMultiplier();
};

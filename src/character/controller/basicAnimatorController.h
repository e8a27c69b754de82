// A custom body that only animates: each physics step it writes the turn and forward amounts,
// the ground and input flags to the character's animator, and it keeps a small movement state
// (1 moving, 2 jumping, 3 falling) in the "State" parameter.
#pragma once

#include <string>

#include "src/character/states/customCharacterControllerBase.h"

class basicAnimatorController : public customCharacterControllerBase {
  public:
    std::string horizontalAnimatorName = "Horizontal";
    std::string verticalAnimatorName = "Vertical";
    std::string stateAnimatorName = "State";
    std::string groundedStateAnimatorName = "Grounded";
    std::string movementAnimatorName = "Movement";
    std::string speedMultiplierAnimatorName = "SpeedMultiplier";
    int jumpState = 2;
    int movementState = 1;
    int fallState = 3;
    int deathState = 10;

    int currentState = 0;
    int horizontalAnimatorID = 0, verticalAnimatorID = 0, stateAnimatorID = 0,
        groundedStateAnimatorID = 0, movementAnimatorID = 0;
    bool valuesInitialized = false;

    void start() override { initializeValues(); }
    void updateCharacterControllerState() override;
    void updateCharacterControllerAnimator() override {}
    void updateMovementInputValues(Vector3) override {}
    void updateHorizontalVerticalInputValues(Vector2) override {}
    void activateJumpAnimatorState() override;
    void updateOnGroundValue(bool state) override;
    void setCharacterControllerActiveState(bool state) override;

  private:
    void initializeValues();
};

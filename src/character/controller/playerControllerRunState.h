// Walking, running and sprint, and the movement speeds: root-motion and no-animator speeds,
// speeds in full-body awareness, the speed multipliers, and the start values that are restored
// when other components let go of them.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerControllerRunState {
    // ---- read and written by other components ----
    bool sprintEnabled = true;
    bool useRootMotionActive = true;

    // ---- settings (scene data), with their start values ----
    // The movement speed factor.
    float moveSpeedMultiplier = 1;

    // Walk speed and sprint.
    float walkSpeed = 1;
    bool increaseWalkSpeedEnabled = false;
    float increaseWalkSpeedValue = 1;
    bool holdButtonToKeepIncreasedWalkSpeed = false;
    bool changeCameraFovOnSprint = true;
    bool shakeCameraOnSprintThirdPerson = true;
    std::string sprintThirdPersonCameraShakeName = "Sprint Shake";
    bool canRunThirdPersonActive = true;
    bool useSecondarySprintValues = true;
    float sprintVelocity = 1;
    float sprintJumpPower = 15;
    float sprintAirSpeed = 20;
    float sprintAirControl = 4;
    bool runOnCrouchEnabled = true;

    // Root motion.
    float noRootLerpSpeed = 0;
    float noRootWalkMovementSpeed = 0;
    float noRootRunMovementSpeed = 0;
    float noRootSprintMovementSpeed = 0;
    float noRootCrouchMovementSpeed = 0;
    float noRootCrouchRunMovementSpeed = 4;
    float noRootWalkStrafeMovementSpeed = 0;
    float noRootRunStrafeMovementSpeed = 0;
    bool forceUseRootMotionActive = false;

    // Speeds without animator and in full-body-awareness view.
    float noAnimatorSpeed = 0;
    float noAnimatorWalkMovementSpeed = 0;
    float noAnimatorRunMovementSpeed = 0;
    float noAnimatorCrouchMovementSpeed = 0;
    float noAnimatorRunCrouchMovementSpeed = 0;
    float noAnimatorStrafeMovementSpeed = 0;
    bool noAnimatorCanRun = false;
    float noAnimatorWalkBackwardMovementSpeed = 0;
    float noAnimatorRunBackwardMovementSpeed = 0;
    float noAnimatorCrouchBackwardMovementSpeed = 0;
    float noAnimatorRunCrouchBackwardMovementSpeed = 0;
    float noAnimatorStrafeBackwardMovementSpeed = 0;
    bool noAnimatorCanRunBackwards = false;
    float noAnimatorAirSpeed = 11;
    float maxVelocityChange = 0;
    float noAnimatorMovementSpeedMultiplier = 1;
    float FBAWalkMovementSpeed = 4;
    float FBARunMovementSpeed = 8;
    float FBASprintMovementSpeed = 12;
    float FBACrouchMovementSpeed = 3;
    float FBACrouchRunMovementSpeed = 6;
    float FBAWalkStrafeMovementSpeed = 5;
    float FBARunStrafeMovementSpeed = 9;
    bool useFBACustomMoveSpeedMultiplier = false;
    float FBACustomMoveSpeedMultiplier = 0;
    bool ignoreFBACustomMoveSpeedMultiplierOnActionActive = true;

    // Sprint callbacks.
    bool useEventOnSprint = false;
    Event<> eventOnStartSprint;
    Event<> eventOnStopSprint;

    // Walk and run callback lists.
    bool useEventsOnWalk = false;
    Event<> eventOnWalkStart;
    Event<> eventOnWalkEnd;
    bool useEventsOnRun = false;
    Event<> eventOnRunStart;
    Event<> eventOnRunEnd;
    bool useRootMotionOnFullBodyAwareness = false;

    // ---- run-time state ----
    float lastTimeMovingOnRun = 0;
    bool running = false;
    bool applyRootMotionAlwaysActive = false;
    bool useCustomMoveSpeedMultiplier = false;
    float customMoveSpeedMultiplier = 1;
    bool currentApplyRootMotionValue = false;
    bool rootMotionCurrentlyActive = false;

    // Start values of settings that other components change.
    float originalWalkSpeedValue = 1;
    float originalMoveSpeedMultiplier = 1;
    bool originalUseRootMotionActive = true;
    float originalNoRootSpeeds[7] = {0, 0, 0, 0, 4, 0, 0};
    bool sprintCanBeUsed = true;
    float originalNoAnimatorSpeeds[8] = {};
    bool originalNoAnimCanRun = false;
    float originalNoAnimatorMovementSpeedMultiplier = 1;
    float runButtonPressedTimer = 0;
    float lastTimeRun = 0;
    bool runInputPaused = false;
    bool increaseWalkSpeedActive = false;
    bool toggleWalkRunState = false;
    float previousWalkSpeedValue = 1;
    bool originalSprintEnabledValue = true;
    bool originalIncreaseWalkSpeedEnabledValue = false;
};

// Movement modes and gravity: gravity force and multiplier, zero gravity and free floating,
// the flags of flying, swimming, jetpack, climbing and wall running, and the external controller
// behaviours that take the movement over.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class externalControllerBehavior;
class externalControllerBehaviorManager;

struct playerControllerModesState {
    // ---- settings (scene data), with their start values ----
    // Gravity and fall speed.
    float gravityMultiplier = 2;
    float gravityForce = -9.8f;
    bool useMaxFallSpeed = false;
    float maxFallSpeed = 0;

    // Sphere mode.
    bool canUseSphereMode = false;

    // Wall running.
    bool wallRunningEnabled = false;
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;

    // Zero gravity and free floating.
    float zeroGravityMovementSpeed = 0;
    float zeroGravityControlSpeed = 0;
    float zeroGravityLookCameraSpeed = 0;
    bool pauseCheckOnGroundStateZG = false;
    bool canMoveVerticallyOnZeroGravity = false;
    bool canMoveVerticallyAndHorizontalZG = false;
    float zeroGravityModeVerticalSpeed = 2;
    bool useMaxAngleToCheckOnGroundStateZGFF = false;
    float maxAngleToChekOnGroundStateZGFF = 0;
    bool ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
    float freeFloatingMovementSpeed = 0;
    float freeFloatingControlSpeed = 0;
    bool pauseCheckOnGroundStateFF = false;
    bool canMoveVerticallyOnFreeFloating = false;
    bool canMoveVerticallyAndHorizontalFF = false;
    float freeFloatingModeVerticalSpeed = 2;

    // ---- run-time state ----
    bool canMoveVertically = false;
    bool canMoveVerticallyAndHorizontal = false;
    bool movingVertically = false;
    float currentVerticalSpeed = 0;

    // Gravity and modes written by the gravity component.
    Vector3 currentNormal = Vector3::up();
    bool gravityPowerActive = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool characterRotatingToSurface = false;
    bool wallRunningActive = false;
    bool flyModeActive = false;
    bool swimModeActive = false;
    bool usingJetpack = false;
    bool jetPackEquiped = false;
    bool pauseAllPlayerDownForces = false;
    bool externalControllBehaviorActive = false;
    bool externalControlBehaviorForAirTypeActive = false;
    Ref<externalControllerBehavior> currentExternalControllerBehavior;

    // Runs the weapon and input handling of each behaviour change (none: skipped).
    Ref<externalControllerBehaviorManager> mainExternalControllerBehaviorManager;
    float currentGravityMultiplier = 2;
    float originalGravityMultiplier = 2;
    float originalGravityForce = -9.8f;
    bool gravityForcePaused = false;
    bool unPauseGravityForceActive = false;
    float lastTimeGravityForcePaused = 0;
    Vector3 extraGravityForce;
    bool ladderFound = false;
    bool freeClimbActive = false;
    bool grabbingToSurfaceActive = false;
    bool adjustingToSurfaceToGrabInProcess = false;
    bool enableExternalForceOnFlyMode = false;
    bool enableExternalForceOnSwimMode = false;

    // Movement modifiers (playerControllerModifiers.cpp): the pushes and speeds of zero gravity
    // and free floating, and the external controller behaviours to avoid.
    bool pushPlayerWhenZeroGravityModeIsEnabled = false;
    float pushZeroGravityEnabledAmount = 0;
    float pushFreeFloatingModeEnabledAmount = 0;
    float zeroGravitySpeedMultiplier = 1.4f;
    float freeFloatingSpeedMultiplier = 1.4f;
    bool movementSpeedIncreased = false;
    bool choosingGravityDirection = false;
    bool pauseCameraShakeFromGravityActive = false;
    bool useExternalControllerBehaviorPaused = false;
    bool avoidListOfExternalControllerStatesActive = false;
    std::vector<std::string> externalControllerToAvoidList;
    std::string currentExternalControllerBehaviorName;
    bool sphereModeActive = false;
};

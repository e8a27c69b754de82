// Velocity and forces: the motor's velocity and velocity change, external forces, the
// obstacle test ahead, and the delta times and body axes of the step.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerControllerVelocityState {
    // ---- settings (scene data), with their start values ----
    // Obstacle detection.
    bool useObstacleDetectionToAvoidMovement = false;
    float obstacleDetectionToAvoidMovementRaycastDistance = 0.5f;
    float obstacleDetectionRaycastDistanceRightAndLeft = 0.1f;
    float obstacleDetectionRaycastHeightOffset = 0;
    LayerMask obstacleDetectionToAvoidMovementLayermask;

    // ---- run-time state ----
    bool applyAnimatorVelocityWithoutMoving = false;
    bool useFirstPersonPhysicsInThirdPersonActive = false;

    // Velocity.
    Vector3 currentVelocity;
    Vector3 airMove;
    Vector3 secondaryMoveInput;
    Vector3 secondaryMove;
    Vector3 noAnimatorCurrentForce;
    float currentZeroGravitySpeedMultiplier = 1;
    float currentFreeFloatingSpeedMultiplier = 1;
    Vector3 characterVelocity;
    Vector3 velocityChange;
    float currentVelocityChangeMagnitude = 0;
    float noAnimatorCurrentMovementSpeed = 0;
    float currentNoRootMovementSpeed = 0;
    float lerpNoRootMovementSpeed = 0;
    bool externalForceActive = false;
    Vector3 externalForceValue;
    bool externalForceOnAirActive = false;
    Vector3 externalForceOnAirValue;
    float externalForceOnAirControlValue = 0;
    bool addExtraCharacterVelocityActive = false;
    Vector3 currentExtraCharacterVelocity;
    bool pauseMainRigidbodyVelocityUpdate = false;
    bool useMaxFallSpeedExternallyActive = false;
    float customMaxFallSpeedExternally = 0;
    bool ignoreInputOnAirControlActive = false;

    // Delta times and body axes of the last frame and step.
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentFixedUpdateDeltaTime = 0;
    Vector3 playerTransformUp = Vector3::up();
    Vector3 playerTransformForward = Vector3::forward();
    Vector3 playerTransformRight = Vector3::right();

    // Obstacle test.
    bool obstacleToAvoidMovementFound = false;
    bool obstacleDetectedAtRight = false;
    bool obstacleDetectedAtLeft = false;
};

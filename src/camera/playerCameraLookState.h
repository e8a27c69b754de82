// The camera rig's look input and rotation: what turns it (the look input and tilt), how fast and
// how smoothly, its angles and limits, and the automatic turns (reset, tap-to-move, zero gravity).
#pragma once

#include "engine/math/matrix4x4.h"
#include "src/prelude.h"

// processLookInput fills the inputs and angles after a frame's updates and applyRotation reads
// them in the physics steps. They must keep their values in between, since one frame's angles may
// serve several steps or none.
struct playerCameraLookState {
    // ---- Look input and rotation ----
    Vector2 axisValues;
    float horizontalInput = 0;
    // Positive looks up, which lowers lookAngle.y.
    float verticalInput = 0;
    bool cameraCanRotate = true;
    bool cameraRotationInputEnabled = true;
    bool cameraActionsInputEnabled = true;
    bool characterRotatingToSurface = false;
    bool turnBasedCombatActionActive = false;
    bool ignoreHorizontalCameraRotationOnFBA = false;
    bool ignoreVerticalCameraRotationOnFBA = false;
    // x: the yaw step of the current input; y: the accumulated pitch in degrees.
    Vector2 lookAngle;
    // Used for zero gravity. Unlike lookAngle, both components are steps of the current input, and
    // y is positive upwards.
    Vector2 playerLookAngle;
    // x is the lowest and y the highest pitch allowed, in degrees.
    Vector2 currentYLimits;
    float firstPersonVerticalRotationSpeed = 5;
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;
    float firstPersonVerticalRotationSpeedZoomIn = 2.5f;
    float firstPersonHorizontalRotationSpeedZoomIn = 2.5f;
    float thirdPersonVerticalRotationSpeedZoomIn = 2.5f;
    float thirdPersonHorizontalRotationSpeedZoomIn = 2.5f;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    // Copies of the active view's speeds, in degrees per unit of input; they stay zero until
    // checkCurrentRotationSpeed runs.
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    // Smoothing needs this switch together with the one of the active view.
    bool useSmoothCameraRotation = false;
    bool useSmoothCameraRotationThirdPerson = false;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    Quaternion currentPivotRotation;
    float currentPivotRotationZ = 0;
    float currentCameraUpRotation = 0;
    bool onGround = true;
    // Asks for a gradual return into the pitch limits; cleared once the pitch lies strictly
    // between them.
    bool adjustPivotAngle = false;
    bool horizontalCameraLimitActiveOnGround = true;
    bool horizontalCameraLimitActiveOnAir = true;
    bool resetRotationLookAngleYActive = false;
    bool previouslyAimingThirdPerson = false;
    bool currentlyAimingThirdPerson = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    Quaternion currentCameraRotation;
    bool canRotateForwardOnZeroGravityModeOn = false;
    float forwardRotationAngle = 0;
    float targetForwardRotationAngle = 0;
    Quaternion currentForwardRotation;
    float rotateForwardOnZeroGravitySpeed = 0;
    bool usingAutoCameraRotation = false;
    // Holds a direction, which need not have unit length; a nearly zero one gives no steering
    // input.
    Vector3 navMeshCurrentLookPos;
    bool playerNavMeshEnabled = false;
    bool isMoving = false;
    float lastTimeMoved = 0;
    float lastTimeCameraRotated = 0;
    bool resetingCameraActive = false;
    bool resetCameraRotationAfterTime = false;
    // Seconds without look input or character movement before the automatic reset starts.
    float timeToResetCameraRotation = 0;
    float resetCameraRotationSpeed = 0;
    bool resetVerticalCameraRotationActive = false;
    // Zero stands for no input so far.
    float lastTimeInputUsedWhenLookInPlayerDirectionActive = 0;

    // ---- Tilt look ----
    float AccelerometerUpdateInterval = 0.01f;
    // Zero or less switches the filter off, as does a width no greater than the interval above.
    float LowPassKernelWidthInSeconds = 0.001f;
    Vector3 lowPassValue;
    Vector2 acelerationAxis;
    // The identity leaves readings unchanged until calibrateAccelerometer stores a rest pose.
    engine::Matrix4x4 calibrationMatrix = engine::Matrix4x4::identity();
};

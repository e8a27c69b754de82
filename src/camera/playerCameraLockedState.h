// The camera rig's locked views: the scene objects of the locked rig, the record in force and the
// state of the switch, and the locked view's motion (turning, following, zoom, events).
#pragma once

#include "engine/core/taskHandle.h"
#include "src/camera/lockedCameraSystem.h"
#include "src/prelude.h"

struct playerCameraLockedState {
    // ---- Locked and 2.5D views (read by the character) ----
    Ref<Transform> lockedMainCameraTransform;
    bool using2_5ViewActive = false;
    Vector3 originalLockedCameraPivotPosition;
    bool moveInXAxisOn2_5d = false;

    // ---- Locked views: scene objects under lockedCameraElementsParent ----
    // Detached from the character at creation and placed at the world origin, so that a locked
    // view does not move with the character.
    Ref<Transform> lockedCameraElementsParent;
    Ref<Transform> lockedCameraPivot;
    Ref<Transform> lockedCameraAxis;
    Ref<Transform> lockedCameraPosition;
    Ref<Transform> lookCameraParent;
    Ref<Transform> lookCameraPivot;
    Ref<Transform> lookCameraDirection;
    Ref<Transform> clampAimDirectionTransform;
    Ref<Transform> lookDirectionTransform;
    Ref<Transform> auxLockedCameraAxis;
    Ref<Transform> putCameraOutsideOfPivotTransform;

    // ---- Locked views: state ----
    bool showDebugPrint = false;
    bool cameraCurrentlyLocked = false;
    bool previouslyOnFreeCamera = false;
    bool previouslyInFirstPerson = false;
    // The record in force and the one entered before it; they belong to the zone component,
    // whose record lists do not change while the game runs.
    lockedCameraSystem::cameraAxis* currentLockedCameraAxisInfo = nullptr;
    lockedCameraSystem::cameraAxis* previousLockedCameraAxisInfo = nullptr;
    Ref<Transform> currentLockedCameraAxisTransform;
    Ref<Transform> previousLockedCameraAxisTransform;
    bool followFixedCameraPosition = false;
    bool lockedCameraChanged = false;
    bool lockedCameraCanFollow = false;
    bool inputNotPressed = false;
    bool lockedCameraMoving = false;
    engine::TaskHandle lockedCameraCoroutine;
    bool usingLockedZoomOn = false;
    float lockedCameraZoomMovingCameraValue = 0;
    bool activatingLockedCameraByInputActive = false;
    bool usingSetTransparentSurfacesPreviously = false;
    bool usingPlayerNavMeshPreviously = false;
    Vector3 customOriginalLockedCameraPivotPosition;
    bool useCustomOriginalLockedCameraPivotPositionTransform = false;
    Ref<Transform> customOriginalLockedCameraPivotPositionTransform;
    bool useTopDownView = false;
    bool setLookDirection = false;
    bool clampAimDirections = false;
    lockedCameraSystem::cameraAxis::numberOfAimDirection numberOfAimDirections =
        lockedCameraSystem::cameraAxis::numberOfAimDirection::eight;
    bool useMouseInputToRotateCameraHorizontally = false;
    bool lockedCameraRotationInputToggleActive = false;

    // ---- Locked view motion ----
    // x yaw, y pitch, degrees.
    Vector2 currentLockedLoonAngle;
    Quaternion currentLockedCameraRotation;
    Quaternion currentLockedPivotRotation;
    float lastTimeLockedSpringRotation = 0;
    float lastTimeLockedSpringMovement = 0;
    Vector3 currentLockedMoveCameraPosition;
    Vector3 currentLockedCameraMovementPosition;
    // x pitch, y yaw, degrees.
    Vector2 currentLockedLimitLookAngle;
    Vector3 lockedCameraFollowPlayerPositionVelocity;
    float newVerticalPosition = 0;
    float newVerticalPositionVelocity = 0;
    float newHorizontalPosition = 0;
    float newHorizontalPositionVelocity = 0;
    int closestWaypointIndex = -1;
    Ref<Transform> closestWaypoint;
    bool rotatingLockedCameraToRight = false;
    bool rotatingLockedCameraToLeft = false;
    int lockedCameraRotationDirection = 1;
    bool rotatingLockedCameraFixedRotationAmountActive = false;
    engine::TaskHandle rotateLockedCameraFixedAmountCoroutine;
    engine::TaskHandle adjustLockedCameraAxisPositionOnGravityChangeCoroutine;
    bool useEventOnMovingLockedCamera = false;
    bool useEventOnFreeCamereToo = false;
    Event<> eventOnStartMovingLockedCamera;
    Event<> eventOnKeepMovingLockedCamera;
    Event<> eventOnStopMovingLockedCamera;
    bool movingCameraState = false;
    bool movingCameraPrevioslyState = false;
};

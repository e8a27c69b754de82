// The camera rig's follow loop (how and when the rig reaches the character, and the rig's delta
// times) and its collision (how far the camera holder is pulled in by what stands behind it).
#pragma once

#include "src/prelude.h"

// Plain values shared by the camera's own functions, where cameraType, cameraCanBeUsed, usedByAI
// and dead act as gates that updates test before they move anything, and the rest hold follow
// settings, offsets, delta times and collision results.
struct playerCameraFollowState {
    enum class typeOfCamera { free = 0, locked = 1 };

    // ---- Follow ----
    typeOfCamera cameraType = typeOfCamera::free;
    // Starts false, so updateLean and the full-body pivot task leave the rig alone until something
    // such as pauseOrPlayCamera(true) sets it.
    bool cameraCanBeUsed = false;
    bool usedByAI = false;
    bool dead = false;
    bool smoothFollow = false;
    bool smoothReturn = false;
    bool smoothGo = false;
    bool updatePlayerCameraPositionOnLateUpdateActiveState = false;
    bool updatePlayerCameraPositionOnFixedUpdateActiveState = false;
    bool pauseUpdateRegularPlayerCameraPositionState = false;
    bool useSmoothCameraFollow = false;
    float smoothCameraFollowSpeed = 0;
    float smoothCameraFollowSpeedOnAim = 0;
    float smoothCameraFollowMaxDistance = 0;
    float smoothCameraFollowMaxDistanceSpeed = 0;
    Vector3 cameraVelocity;
    bool originalUseSmoothCameraFollowValue = false;
    float originalSmoothCameraFollowSpeed = 0;
    bool cameraPositionOffsetActive = false;
    bool disableCameraPositionOffsetActive = false;
    Vector3 currentCameraPositionOffset;
    Vector3 currentCameraPositionOffsetLerp;
    float currentCameraPositionOffsetLerpSpeed = 0;
    bool regularMovementOnBulletTime = false;
    bool useUnscaledTimeOnBulletTime = false;
    float currentDeltaTime = 0;
    float currentUpdateDeltaTime = 0;
    float currentLateUpdateDeltaTime = 0;
    // Scales the lean blend in updateLeanOnFBA; while it is 0 that blend stands still.
    float currentFixedUpdateDeltaTime = 0;
    float currentScaleTime = 1;
    int cachedScreenWidth = 0;
    int cachedScreenHeight = 0;
    Vector3 cameraInitialPosition;
    // setOverrideCameraPosition(true) puts the camera holder at this local offset, and false puts
    // it at cameraInitialPosition.
    Vector3 offsetInitialPosition;

    // ---- Collision ----
    float maxCheckDist = 0.1f;
    float extraCameraCollisionDistance = 0;
    bool cameraCollisionAlwaysActive = true;
    float movementLerpSpeed = 5;
    bool collisionSurfaceFound = false;
    float collisionDistance = 0;
    bool usePivotCameraCollisionEnabled = false;
    bool ignorePivotCameraCollisionActive = false;
    // The pivot's collision values are kept apart from the camera's above, so each can have its
    // own speed and result.
    float pivotCameraCollisionHeightOffset = 0.7f;
    float pivotCameraMovementLerpSpeed = 5;
    bool pivotCollisionSurfaceFound = false;
};

// One named camera state: offsets, pitch limits, field of view, lean, collision and follow
// settings. The rig keeps the authored list, a target copy and the live values that move
// towards the target each physics step.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "src/prelude.h"

class cameraStateInfo {
  public:
    std::string Name;
    Vector3 camPositionOffset;
    Vector3 pivotPositionOffset;
    Vector3 pivotParentPositionOffset;
    Vector2 yLimits;
    float initialFovValue = 0;
    float fovTransitionSpeed = 10;
    float maxFovValue = 0;
    float minFovValue = 17;
    bool showGizmo = false;
    Color gizmoColor;
    Vector3 originalCamPositionOffset;
    bool leanEnabled = false;
    float maxLeanAngle = 0;
    float leanSpeed = 0;
    float leanResetSpeed = 0;
    float leanRaycastDistance = 0;
    float leanAngleOnSurfaceFound = 0;
    float leanHeight = 0;
    bool isLeanOnFBA = false;
    float FBALeanPositionOffsetX = 0;
    float FBALeanPositionOffsetY = 0;
    bool headTrackActive = true;
    bool lookInPlayerDirection = false;
    float lookInPlayerDirectionSpeed = 0;
    bool allowRotationWithInput = false;
    float timeToResetRotationAfterInput = 0;
    bool useYLimitsOnLookAtTargetActive = false;
    Vector2 YLimitsOnLookAtTargetActive = Vector2(-20, 30);
    bool cameraCollisionActive = true;
    float pivotRotationOffset = 0;
    bool ignoreCameraShakeOnRunState = false;
    bool followTransformPosition = false;
    Ref<Transform> transformToFollow;
    bool useFollowTransformPositionOffset = false;
    Vector3 followTransformPositionOffset;
    bool setNearClipPlaneValue = false;
    float nearClipPlaneValue = 0;
    bool useCustomMovementLerpSpeed = false;
    float movementLerpSpeed = 5;

    cameraStateInfo() = default;
    // Copies every field but the editor's display settings.
    cameraStateInfo(const cameraStateInfo& newState);
    cameraStateInfo& operator=(const cameraStateInfo& other);

    // Moves this record towards `from`: offsets and pitch limits by the fraction `lerpSpeed`
    // (clamped to 0..1; 0 or less copies them), everything else at once.
    void assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed);
};

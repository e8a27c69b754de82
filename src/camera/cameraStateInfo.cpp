/*
 * Copies camera states and blends one towards another. Construction and assignment both end in
 * `assignCameraStateValues` with a speed of 0, while a positive speed moves the offsets and pitch
 * limits part of the way. A few values are guarded by a switch in the source state, and the blend
 * leaves them alone while that switch is off; a plain copy takes them regardless.
 */
#include "src/camera/cameraStateInfo.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

// The members take their defaults first and the assignment then fills them, so a new copy has
// default display settings, not those of `newState`.
cameraStateInfo::cameraStateInfo(const cameraStateInfo& newState) {
    *this = newState;
}

cameraStateInfo& cameraStateInfo::operator=(const cameraStateInfo& other) {
    if (this == &other) return *this;
    const bool gizmo = showGizmo;
    const Color colour = gizmoColor;
    Name = other.Name;
    camPositionOffset = other.camPositionOffset;
    pivotPositionOffset = other.pivotPositionOffset;
    pivotParentPositionOffset = other.pivotParentPositionOffset;
    yLimits = other.yLimits;
    // From here to `movementLerpSpeed` the fields are copied without looking at their switches.
    // The call below skips them when a switch is off, and the copy would then lose the authored
    // values.
    isLeanOnFBA = other.isLeanOnFBA;
    FBALeanPositionOffsetX = other.FBALeanPositionOffsetX;
    FBALeanPositionOffsetY = other.FBALeanPositionOffsetY;
    nearClipPlaneValue = other.nearClipPlaneValue;
    movementLerpSpeed = other.movementLerpSpeed;
    assignCameraStateValues(other, 0);
    showGizmo = gizmo;
    gizmoColor = colour;
    return *this;
}

namespace {
bool differs(Vector3 a, Vector3 b) {
    // Compares squared lengths, which saves a square root. Points 0.001 apart give 1e-6 and count
    // as different; points 0.000001 apart give 1e-12 and don't, which ends the blend.
    return (a - b).sqrMagnitude() >= 1e-10f;
}
}  // namespace

void cameraStateInfo::assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed) {
    // The name changes on the first step, so it tells which state is being approached, not that
    // the offsets have arrived.
    Name = from.Name;
    if (lerpSpeed > 0) {
        // Each call covers a fraction of the distance that remains. With 0.25 and an offset going
        // from 0 to 4, the first call gives 1 and the second 1.75. A value of 1 or more arrives in
        // one call.
        const float t = Mathf::clamp01(lerpSpeed);
        if (differs(camPositionOffset, from.camPositionOffset))
            camPositionOffset = Vector3::lerp(camPositionOffset, from.camPositionOffset, t);
        if (differs(pivotPositionOffset, from.pivotPositionOffset))
            pivotPositionOffset = Vector3::lerp(pivotPositionOffset, from.pivotPositionOffset, t);
        if (differs(pivotParentPositionOffset, from.pivotParentPositionOffset))
            pivotParentPositionOffset =
                Vector3::lerp(pivotParentPositionOffset, from.pivotParentPositionOffset, t);
        if (yLimits.x != from.yLimits.x) yLimits.x = Mathf::lerp(yLimits.x, from.yLimits.x, t);
        if (yLimits.y != from.yLimits.y) yLimits.y = Mathf::lerp(yLimits.y, from.yLimits.y, t);
    } else {
        camPositionOffset = from.camPositionOffset;
        pivotPositionOffset = from.pivotPositionOffset;
        pivotParentPositionOffset = from.pivotParentPositionOffset;
        yLimits = from.yLimits;
    }

    // These fields change at once in both cases, even while the offsets are still on their way.
    initialFovValue = from.initialFovValue;
    fovTransitionSpeed = from.fovTransitionSpeed;
    maxFovValue = from.maxFovValue;
    minFovValue = from.minFovValue;
    originalCamPositionOffset = from.originalCamPositionOffset;
    leanEnabled = from.leanEnabled;
    maxLeanAngle = from.maxLeanAngle;
    leanSpeed = from.leanSpeed;
    leanResetSpeed = from.leanResetSpeed;
    leanRaycastDistance = from.leanRaycastDistance;
    leanAngleOnSurfaceFound = from.leanAngleOnSurfaceFound;
    leanHeight = from.leanHeight;
    headTrackActive = from.headTrackActive;
    lookInPlayerDirection = from.lookInPlayerDirection;
    lookInPlayerDirectionSpeed = from.lookInPlayerDirectionSpeed;
    allowRotationWithInput = from.allowRotationWithInput;
    timeToResetRotationAfterInput = from.timeToResetRotationAfterInput;
    useYLimitsOnLookAtTargetActive = from.useYLimitsOnLookAtTargetActive;
    YLimitsOnLookAtTargetActive = from.YLimitsOnLookAtTargetActive;
    cameraCollisionActive = from.cameraCollisionActive;
    pivotRotationOffset = from.pivotRotationOffset;
    transformToFollow = from.transformToFollow;
    ignoreCameraShakeOnRunState = from.ignoreCameraShakeOnRunState;
    followTransformPosition = from.followTransformPosition;
    useFollowTransformPositionOffset = from.useFollowTransformPositionOffset;
    followTransformPositionOffset = from.followTransformPositionOffset;
    setNearClipPlaneValue = from.setNearClipPlaneValue;
    useCustomMovementLerpSpeed = from.useCustomMovementLerpSpeed;

    // Switch-guarded values: the live record keeps its own while the target's switch is off.
    if (from.leanEnabled) {
        isLeanOnFBA = from.isLeanOnFBA;
        FBALeanPositionOffsetX = from.FBALeanPositionOffsetX;
        FBALeanPositionOffsetY = from.FBALeanPositionOffsetY;
    }
    // The switch itself was copied above, so with the source's switch off the record ends with the
    // switch off and its earlier plane value kept.
    if (from.setNearClipPlaneValue) nearClipPlaneValue = from.nearClipPlaneValue;
    if (from.useCustomMovementLerpSpeed) movementLerpSpeed = from.movementLerpSpeed;
}

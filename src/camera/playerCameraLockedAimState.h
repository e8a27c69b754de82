// Aiming in locked views: the cursor and its limits on screen, the aim point in the world, and the
// targets and surfaces found below the cursor.
#pragma once

#include "src/prelude.h"

struct playerCameraLockedAimState {
    // ---- Aiming in locked views ----
    Vector2 currentLockedCameraCursorSize;
    float horizontaLimit = 0;
    float verticalLimit = 0;
    // The aim point in the world, read by the weapons.
    Vector3 pointTargetPosition;
    Vector3 screenPoint;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    Vector3 iconPositionViewPoint;
    Vector2 iconPosition2d;
    Vector3 currentCameraMovementPosition;
    Vector3 targetToFollowForward;
    Vector2 moveCameraLimitsX2_5d;
    Vector2 moveCameraLimitsY2_5d;
    bool useCircleCameraLimit2_5d = false;
    float circleCameraLimit2_5d = 0;
    float originalCircleCameraLimit2_5d = 0;
    float minDistanceToCenterClampAim = 1.2f;
    Vector2 moveCameraLimitsXTopDown;
    Vector2 moveCameraLimitsYTopDown;
    bool useCircleCameraLimitTopDown = false;
    float circleCameraLimitTopDown = 0;
    float originalCircleCameraLimitTopDown = 0;
    float customPivotOffset = 0;
    float extraPivotOffset = 0;
    LayerMask layerToCheckPossibleTargetsBelowCursor;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;
    bool activateIconWhenNotAiming = false;
    bool settingShowCameraCursorWhenNotAimingBackToActive = false;
    bool lookingAtFixedTarget = false;
};

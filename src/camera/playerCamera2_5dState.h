// The camera rig's placement in 2.5D and top-down locked views: the focus area that follows the
// character, the offsets on the side and on moving, the camera limits and the multiple-target fit.
#pragma once

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

struct playerCamera2_5dState {
    // ---- 2.5D and top-down placement ----
    struct FocusArea {
        Vector3 centre;
        Vector3 velocity;
        float left = 0, right = 0, top = 0, bottom = 0, front = 0, backward = 0;
    };
    bool useMultipleTargetFov = false;
    float multipleTargetsMinFov = 20;
    float multipleTargetsMaxFov = 70;
    float multipleTargetsFovSpeed = 40;
    float currentMultipleTargetsFov = 0;
    float multipleTargetsYPositionSpeed = 0;
    float multipleTargetsMaxHeight = 30;
    float multipleTargetsHeightMultiplier = 0.5f;
    float maxMultipleTargetHeight = 30;
    float minMultipleTargetHeight = -1;
    float multipleTargetsCurrentYPosition = 0;
    Vector3 extraPositionOffset;
    FocusArea focusArea;
    Vector3 focusTargetPosition;
    Vector3 horizontalOffsetOnSide;
    Vector3 horizontalOffsetOnSideOnMoving;
    Vector3 verticalOffsetOnMove;
    Vector3 horizontalOffsetOnFaceSideSpeed;
    Vector3 horizontalOffsetOnFaceSideOnMovingSpeed;
    Vector3 verticalOffsetOnMoveSpeed;
    bool useCameraLimit = false;
    Vector3 currentCameraLimitPosition;
    bool useWidthLimit = false;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = false;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;
    engine::TaskHandle fixPlayerZPositionCoroutine;
};

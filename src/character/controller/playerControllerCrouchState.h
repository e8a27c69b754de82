// Crouching: the capsule on crouch, the automatic crouch under low obstacles and crouch
// sliding, with their run-time state.
#pragma once

#include <string>
#include <vector>

#include "engine/math/ray.h"
#include "src/prelude.h"

struct playerControllerCrouchState {
    // ---- read and written by other components ----
    bool crouching = false;

    // ---- settings (scene data), with their start values ----
    // Crouch and auto crouch.
    float capsuleHeightOnCrouch = 1;
    bool getUpIfJumpOnCrouchInThirdPerson = false;
    bool getUpIfJumpOnCrouchInFirstPerson = false;
    bool useAutoCrouch = false;
    LayerMask layerToCrouch;
    float raycastDistanceToAutoCrouch = 0;
    Ref<Transform> autoCrouchRayPosition;
    Vector3 secondRaycastOffset;
    bool canCrouchWhenUsingWeaponsOnThirdPerson = true;

    // Crouch sliding.
    bool crouchSlidingEnabled = false;
    float noAnimatorCrouchSlidingSpeed = 0;
    float noAnimatorCrouchSlidingDuration = 0;
    float noAnimatorCrouchSlidingLerpSpeed = 0;
    float noAnimatorCrouchSlidingLerpDelay = 0;
    bool getUpAfterCrouchSlidingEnd = false;
    bool keepCrouchSlidingOnInclinatedSurface = false;
    float minInclinitaonSurfaceAngleToCrouchcSliding = 0;
    bool crouchSlidingOnAirEnabled = false;
    float noAnimatorCrouchSlidingOnAirSpeed = 0;
    bool useNoAnimatorCrouchSlidingDurationOnAir = false;
    float noAnimatorCrouchSlidingDurationOnAir = 0;
    Event<> eventOnCrouchSlidingStart;
    Event<> eventOnCrouchSlidingEnd;
    bool useCrouchSlidingOnThirdPersonEnabled = false;
    Event<> eventOnCrouchSlidingThirdPersonStart;
    Event<> eventOnCrouchSlidingThirdPersonEnd;

    // ---- run-time state ----
    bool crouchingOnAir = false;
    bool crouchSlidingOnAirActive = false;
    bool crouchSlidingActive = false;
    bool slidindOnThirdPersonActive = false;
    float lastTimeCrouchSlidingActive = 0;
    float currentNoAnimatorSlidingCrouchSpeed = 0;
    bool crouchInputPaused = false;
    engine::Ray crouchRay;
};

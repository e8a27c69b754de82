// Sway and bob settings of a held weapon; each weapon keeps four (first person, third person and
// their running variants).
#pragma once

#include "src/prelude.h"

struct weaponSwayInfo {
    bool useSway = false;
    // The mesh trails the camera input (position and rotation, degrees per unit of input).
    bool usePositionSway = false;
    float swayPositionVertical = 0.02f;
    float swayPositionHorizontal = 0.03f;
    float swayPositionMaxAmount = 0.03f;
    float swayPositionSmooth = 2;
    float resetSwayPositionSmooth = 2;
    bool useRotationSway = false;
    float swayRotationVertical = 20;
    float swayRotationHorizontal = 30;
    float swayRotationSmooth = 3;
    float resetSwayRotationSmooth = 3;
    // The mesh bobs with the character's steps.
    bool useBobPosition = false;
    Vector3 bobPositionSpeed{5, 10, 3};
    Vector3 bobPositionAmount{0.01f, 0.05f, 0.05f};
    float resetSwayValueSpeed = 5;
    bool useInputMultiplierForBobPosition = false;
    bool useBobRotation = false;
    float bobRotationVertical = 15;
    float bobRotationHorizontal = 10;
    bool useInputMultiplierForBobRotation = false;
    // Extra lean while moving: x along the right axis, z along the forward axis.
    Vector3 movingExtraPosition;
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    // Shares of the sway, bob and random recoil kept while aiming.
    float swayPositionPercentageAiming = 0;
    float swayRotationPercentageAiming = 0;
    float bobPositionPercentageAiming = 0;
    float bobRotationPercentageAiming = 0;
    // Limits (minimum, maximum) of the sway position and of the sway rotation (degrees).
    bool useSwayPositionClamp = false;
    Vector2 swayPositionHorizontalClamp;
    Vector2 swayPositionVerticalClamp;
    bool useSwayRotationClamp = false;
    Vector2 swayRotationClampX{-20, 20};
    Vector2 swayRotationClampY{0, 0};
    Vector2 swayRotationClampZ{-15, 15};
    float minMouseAmountForSway = 0.2f;
};

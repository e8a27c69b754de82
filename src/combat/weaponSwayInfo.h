// Sway and bob settings of a held weapon; each weapon keeps four (first person, third person and
// their running variants).
#pragma once

#include "src/prelude.h"

struct weaponSwayInfo {
    bool useSway = false;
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
    bool useBobPosition = false;
    Vector3 bobPositionSpeed{5, 10, 3};
    Vector3 bobPositionAmount{0.01f, 0.05f, 0.05f};
    float resetSwayValueSpeed = 5;
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float minMouseAmountForSway = 0.2f;
};

// One camera shake: amplitudes, speeds and follow rates, duration, start delay, fade and
// repeats. A plain value record; copies carry all sixteen fields.
#pragma once

#include "src/prelude.h"

class externalShakeInfo {
  public:
    Vector3 shakePosition;
    Vector3 shakePositionSpeed;
    float shakePositionSmooth = 0;
    Vector3 shakeRotation;
    Vector3 shakeRotationSpeed;
    float shakeRotationSmooth = 0;
    float shakeDuration = 0;
    bool decreaseShakeInTime = false;
    float decreaseShakeSpeed = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;
    bool repeatShake = false;
    int numberOfRepeats = 0;
    float delayBetweenRepeats = 0;
    float externalShakeDelay = 0;
    bool useUnscaledTime = false;
};

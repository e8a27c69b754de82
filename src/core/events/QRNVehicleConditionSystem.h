// Whether a vehicle is slow enough to get on or off. It asks nothing of the character, so it
// answers whenever it is enabled and not paused.
#pragma once

#include "src/core/events/QRNConditionInfo.h"

class QRNVehicleConditionSystem : public QRNConditionInfo {
  public:
    bool checkMaxSpeedToGetOn = false;
    // Metres per second.
    float maxSpeedToGetOn = 0;
    bool checkMaxSpeedToGetOff = false;
    float maxSpeedToGetOff = 0;
    Ref<Rigidbody> mainVehicleRigidbody;

    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    bool checkConditionResult();
};

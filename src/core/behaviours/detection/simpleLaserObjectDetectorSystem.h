// A laser beam drawn from its transform up to the first obstacle, or 1000 m ahead.
#pragma once

#include "src/devices/laser.h"
#include "src/prelude.h"

class simpleLaserObjectDetectorSystem : public laser {
  public:
    LayerMask obstacleLayermask;
    Ref<Transform> laserTransform;

    void start() override;
    void update() override;
};

// The up-direction interface of characters and vehicles: what the motor tells the component that
// owns its gravity.
#pragma once

#include "engine/core/behaviour.h"

class gravityObjectManager : public engine::Behaviour {
  public:
    // The motor landed (true) or left the ground (false).
    virtual void onGroundOrOnAir(bool state) = 0;
    // A gravity search is running (the landing marker then follows the camera).
    virtual bool isPlayerSearchingGravitySurface() { return false; }
};

// Sets the display's own mode in full screen when its scene starts, and says so.
#pragma once

#include "engine/core/behaviour.h"

class ForceResolutionAndroid : public engine::Behaviour {
  public:
    void start() override;
};

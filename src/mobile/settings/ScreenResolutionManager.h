// Sets the display's own mode in full screen when its scene starts.
#pragma once

#include "engine/core/behaviour.h"

class ScreenResolutionManager : public engine::Behaviour {
  public:
    void start() override;
};

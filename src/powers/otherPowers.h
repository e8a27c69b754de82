// The character's energy powers.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class otherPowers : public engine::Behaviour {
  public:
    void setCurrentPowerByName(const std::string& powerName);
};

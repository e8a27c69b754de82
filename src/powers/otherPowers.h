// The character's energy powers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class otherPowers : public engine::Behaviour {
  public:
    struct Powers {
        std::string Name;
        bool powerEnabled = true;
    };

    std::vector<Powers> powersList;
    // List index of the selected power, and the current power's name.
    int choosedPower = 0;
    std::string currentPowerName;

    // Selects the first enabled power of that exact name; an unknown name changes nothing.
    virtual void setCurrentPowerByName(const std::string& powerName);
};

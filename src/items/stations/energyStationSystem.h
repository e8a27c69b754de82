// A power source among the crafting stations: it tells the station on its output how much
// energy it offers and whether that energy is infinite.
#pragma once

#include <string>

#include "src/items/stations/craftingStationSystem.h"

class energyStationSystem : public craftingStationSystem {
  public:
    bool energyEnabled = true;
    std::string energyName;
    float maxEnergyAmount = 0;
    float currentEnergyAmount = 0;
    bool energyActive = false;

    void checkStateOnSetOuput() override;
    void checkStateOnRemoveOuput() override;
    float getCurrentEnergyAmount() const { return currentEnergyAmount; }
    const std::string& getEnergyName() const { return energyName; }
    void setEnergyActiveState(bool state) {
        if (energyEnabled) energyActive = state;
    }
};

/*
 * Hands the station on the output socket its energy amount, infinite flag and feeder link, and on
 * removal clears the flag and the link again.
 */
#include "src/items/stations/energyStationSystem.h"

void energyStationSystem::checkStateOnSetOuput() {
    craftingStationSystem* fed = stationOnOutput();
    if (!fed) return;
    fed->sendEnergyValue(currentEnergyAmount);
    fed->setInfiniteEnergyState(useInfiniteEnergy);
    fed->setCurrentEnergyStationSystem(this);
}

void energyStationSystem::checkStateOnRemoveOuput() {
    craftingStationSystem* fed = stationOnOutput();
    if (!fed) return;
    fed->setInfiniteEnergyState(false);
    fed->setCurrentEnergyStationSystem(nullptr);
}

// A powered device among the crafting stations (a lamp, a door): on while something is linked to
// its input.
#pragma once

#include "src/items/stations/craftingStationSystem.h"

class simpleDeviceStationSystem : public craftingStationSystem {
  public:
    bool stationEnabled = true;
    bool stationActive = false;
    Event<> eventOnConnectInput;
    Event<> eventOnDisconnectInput;

    void checkStateOnSetInput() override;
    void checkStateOnRemoveInput() override;
};

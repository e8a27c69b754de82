/*
 * Turns link and unlink calls into an on/off state and raises an event only when that state
 * changes.
 */
#include "src/items/stations/simpleDeviceStationSystem.h"

void simpleDeviceStationSystem::checkStateOnSetInput() {
    if (!stationEnabled || stationActive) return;
    stationActive = true;
    eventOnConnectInput.invoke();
}

void simpleDeviceStationSystem::checkStateOnRemoveInput() {
    if (!stationEnabled || !stationActive) return;
    stationActive = false;
    eventOnDisconnectInput.invoke();
}

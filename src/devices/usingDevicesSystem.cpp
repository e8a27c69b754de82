#include "src/devices/usingDevicesSystem.h"

// Detecting and using devices belongs to the devices subsystem; until it is built these
// services are neutral.
void usingDevicesSystem::clearDeviceList() {}
void usingDevicesSystem::addDeviceToList(SceneObject* deviceToAdd) {}
void usingDevicesSystem::updateClosestDeviceList() {}
void usingDevicesSystem::useCurrentDevice(SceneObject* currentObjectToUse) {}
bool usingDevicesSystem::existInDeviceList(SceneObject* objectToCheck) {
    return false;
}
void usingDevicesSystem::useDevice() {}
bool usingDevicesSystem::hasDeviceToUse() {
    return false;
}
void usingDevicesSystem::checkDeviceName() {}

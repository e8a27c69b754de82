// The character's side of device use: the devices in reach, the closest one and the use
// action. This declaration holds what the framework core reads, writes and calls.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class usingDevicesSystem : public engine::Behaviour {
  public:
    // Devices must be within the minimum distance to be used.
    bool useMinDistanceToUseDevices = true;
    // The action caption of the device to use.
    std::string currentDeviceActionText;

    // Empties the list of detected devices and clears the device to use.
    virtual void clearDeviceList();
    // Adds the object as a detected device unless it is on the ignore list.
    virtual void addDeviceToList(SceneObject* deviceToAdd);
    // Picks the closest device of the list as the current one.
    virtual void updateClosestDeviceList();
    // Makes the object the device to use and uses it as the use action does.
    virtual void useCurrentDevice(SceneObject* currentObjectToUse);
    virtual bool existInDeviceList(SceneObject* objectToCheck);
    virtual void useDevice();
    virtual bool hasDeviceToUse();
    virtual void checkDeviceName();
};

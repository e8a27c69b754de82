#include "src/devices/electronicDevice.h"

// Unlocking belongs to the devices subsystem; until it is built the call is neutral.
void electronicDevice::unlockObject() {}

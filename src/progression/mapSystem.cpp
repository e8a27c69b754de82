#include "src/progression/mapSystem.h"

// The map interface belongs to the map subsystem; until it is built these steps are neutral.
void mapSystem::checkMapSystemAddedOnMapCreator() {}
void mapSystem::checkElementsOnAwake() {}

// The compass display is part of the map interface; the state is kept for it.
void mapSystem::setCompassEnabledStateAndUpdateState(bool state) {
    compassEnabled = state;
}

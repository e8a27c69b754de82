#include "src/progression/mapSystem.h"

// The map interface belongs to the map subsystem; until it is built these steps are neutral.
void mapSystem::checkMapSystemAddedOnMapCreator() {}
void mapSystem::checkElementsOnAwake() {}

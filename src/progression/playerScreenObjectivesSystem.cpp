#include "src/progression/playerScreenObjectivesSystem.h"

// The markers belong to the map subsystem; until it is built these services are neutral.
void playerScreenObjectivesSystem::addElementToPlayerList(
    SceneObject* obj, bool addMapIcon, bool useCloseDistance, float radiusDistance,
    bool showOffScreen, bool showMapWindowIcon, bool showDistanceInfo,
    bool showDistanceOffScreenInfo, const std::string& objectiveIconName,
    bool useCustomObjectiveColor, engine::Color objectiveColor, bool removeCustomObjectiveColor,
    int buildingIndex, float iconOffset, bool addIconOnRestOfPlayers) {}
void playerScreenObjectivesSystem::removeElementFromListByPlayer(SceneObject* objectToCheck) {}
void playerScreenObjectivesSystem::removeElementListFromListByPlayer(
    const std::vector<Ref<Transform>>& list) {}

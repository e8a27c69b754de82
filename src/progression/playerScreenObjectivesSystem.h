// The character's on-screen objective markers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class playerScreenObjectivesSystem : public engine::Behaviour {
  public:
    virtual void addElementToPlayerList(SceneObject* obj, bool addMapIcon, bool useCloseDistance,
                                        float radiusDistance, bool showOffScreen,
                                        bool showMapWindowIcon, bool showDistanceInfo,
                                        bool showDistanceOffScreenInfo,
                                        const std::string& objectiveIconName,
                                        bool useCustomObjectiveColor, engine::Color objectiveColor,
                                        bool removeCustomObjectiveColor, int buildingIndex,
                                        float iconOffset, bool addIconOnRestOfPlayers);
    virtual void removeElementFromListByPlayer(SceneObject* objectToCheck);
    virtual void removeElementListFromListByPlayer(const std::vector<Ref<Transform>>& list);
};

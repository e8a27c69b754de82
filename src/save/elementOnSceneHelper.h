// Links a scene object to its persistent scene element.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class elementOnSceneHelper : public engine::Behaviour {
  public:
    // Run-time state: what the last calls asked for.
    bool registeredAsNewInstantiatedElement = false;
    int statsSearchingScene = -1;
    int statsSearchingID = -1;

    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    void setStatsSearchingByInfo(int newScene, int newID);
};

// The scene-wide canvas of the action hint screens, serving one player's panel system.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/input/playerInputPanelSystem.h"
#include "src/prelude.h"

// Ties one player's input panel system to the panel objects and the list of screen action entries
// used with it. The setter stores whatever pointer it is given, replacing the previous one, and
// null leaves the reference empty.
class inputPanelUISystem : public engine::Behaviour {
  public:
    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;
    Ref<SceneObject> inputPanelGameObject;
    Ref<SceneObject> screenActionParent;
    std::vector<playerInputPanelSystem::screenActionInfo> screenActionInfoList;

    void setInputPanelGameObjectActiveState(bool state);
    void setMainPlayerInputPanelSystem(playerInputPanelSystem* system) {
        mainPlayerInputPanelSystem = system;
    }
    void searchPlayerInputPanelSystem(playerInputPanelSystem* candidate);
};

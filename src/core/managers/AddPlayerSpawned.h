// Adds its own character to the player roster on its first frame.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerCharactersManager;

namespace Trelvik::Player {

class AddPlayerSpawned : public engine::Behaviour {
  public:
    Ref<playerCharactersManager> mainPlayerCharactersManager;

    // Adds `gameObj`, or this component's own object when none is given.
    void AddNewPlayerSpawned(SceneObject* gameObj);

    void start() override;
};

}  // namespace Trelvik::Player

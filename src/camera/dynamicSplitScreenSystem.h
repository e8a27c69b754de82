// Split screen that follows two players with one camera while they are close.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class dynamicSplitScreenSystem : public engine::Behaviour {
  public:
    void setDynamicSplitScreenActiveState(bool state, SceneObject* player1, SceneObject* player2,
                                          bool creatingCharactersOnEditor);
    void setDynamicSplitScreenActiveState(bool state);
};

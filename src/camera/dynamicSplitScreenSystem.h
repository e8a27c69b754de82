// Split screen that follows two players with one camera while they are close.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class dynamicSplitScreenSystem : public engine::Behaviour {
  public:
    // Run-time state: whether the split screen is on and its two players.
    bool dynamicSplitScreenActive = false;
    Ref<SceneObject> player1Object;
    Ref<SceneObject> player2Object;

    void setDynamicSplitScreenActiveState(bool state, SceneObject* player1, SceneObject* player2,
                                          bool creatingCharactersOnEditor);
    void setDynamicSplitScreenActiveState(bool state);
};

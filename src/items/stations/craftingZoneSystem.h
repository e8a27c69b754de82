// A trigger volume that allows or forbids placement mode while a character is inside it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class craftingZoneSystem : public engine::Behaviour {
  public:
    std::string tagToCheck;
    bool setCraftingZoneEnabledState = false;
    bool craftingZoneEnabledState = false;
    Ref<SceneObject> currentPlayer;

    void onTriggerEnter(Collider& other) override { checkTrigger(other, true); }
    void onTriggerExit(Collider& other) override { checkTrigger(other, false); }
    void checkTrigger(Collider& other, bool entering);
};

// A coin in the world: the character that touches it adds its value to its coin pocket.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleCoinPickup : public engine::Behaviour {
  public:
    int coinAmount = 1;
    Ref<SceneObject> coinPickupGameObject;

    // The coin stays when the character has no pocket or its pocket takes no coins.
    void checkToPickCoin(SceneObject* character);
};

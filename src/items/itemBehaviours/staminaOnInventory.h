// Item behaviour of stamina refills (drinks): a use gives the receiver the units' worth of stamina,
// never past its maximum.
#pragma once

#include "src/items/itemBehaviours/refillOnInventory.h"

class staminaOnInventory : public refillOnInventory {
  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

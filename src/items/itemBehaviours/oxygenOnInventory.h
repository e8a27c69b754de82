// Item behaviour of oxygen refills (small tanks): a use gives the receiver the units' worth of
// oxygen, never past its maximum.
#pragma once

#include "src/items/itemBehaviours/refillOnInventory.h"

class oxygenOnInventory : public refillOnInventory {
  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

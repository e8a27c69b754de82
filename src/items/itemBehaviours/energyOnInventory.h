// Item behaviour of energy refills (power cells): a use recharges the receiver's powers, or a
// vehicle's energy, by the units' worth.
#pragma once

#include "src/items/itemBehaviours/refillOnInventory.h"

class energyOnInventory : public refillOnInventory {
  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

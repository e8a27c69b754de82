// Item behaviour of shield refills: a use recharges the user's shield by the units' worth, never
// past its maximum; nothing while the shield is off.
#pragma once

#include "src/items/itemBehaviours/refillOnInventory.h"

class shieldOnInventory : public refillOnInventory {
  public:
    // Only the user's own shield takes it: a use on another character does nothing.
    void activateUseObjectActionOnInventoryWithExternalCharacter(SceneObject*, SceneObject*,
                                                                 int) override {}

  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

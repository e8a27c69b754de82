// Item behaviour of shield refills: a use recharges the user's shield by the units' worth, never
// past its maximum; nothing while the shield is off.
#pragma once

#include "src/items/refillOnInventory.h"

class shieldOnInventory : public refillOnInventory {
  public:
    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;

  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

// Item behaviour of energy refills (power cells): a use recharges the receiver's powers, or a
// vehicle's energy, by the units' worth.
#pragma once

#include "src/items/refillOnInventory.h"

class energyOnInventory : public refillOnInventory {
  public:
    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;
    // The other character gets the refill; the acting character's inventory pays for it.
    void activateUseObjectActionOnInventoryWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse) override;

  protected:
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;
};

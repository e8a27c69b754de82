// Item behaviour of oxygen refills (small tanks): a use gives the receiver the units' worth of
// oxygen, never past its maximum.
#pragma once

#include "src/items/refillOnInventory.h"

class oxygenOnInventory : public refillOnInventory {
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

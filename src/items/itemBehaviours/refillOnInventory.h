// The shared use of the refill items (energy, stamina, oxygen, shield, jetpack fuel): offer the
// chosen units' worth, let the receiver take what it has room for, apply that, and charge the
// acting character's inventory. Each kind says only how its receiver takes and gets the amount.
#pragma once

#include "src/items/itemBehaviours/objectOnInventory.h"

class refillOnInventory : public objectOnInventory {
  public:
    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override {
        useRefill(currentPlayer, currentPlayer, amountToUse);
    }
    // The other character gets the refill; the acting character's inventory pays for it.
    void activateUseObjectActionOnInventoryWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse) override {
        useRefill(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
    }

  protected:
    // How much of `offer` the receiver takes (reserved until `applyAmount` adds it).
    virtual float takeAmount(SceneObject* receiver, float offer) = 0;
    virtual void applyAmount(SceneObject* receiver, float amountTaken) = 0;

    // Offers `amountToUse` units to `receiver` and reports the units used to the inventory of
    // `currentPlayer`. The use's side effects run on the receiver whenever units were chosen,
    // even when it took nothing.
    void useRefill(SceneObject* currentPlayer, SceneObject* receiver, int amountToUse);
};

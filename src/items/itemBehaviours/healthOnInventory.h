// Item behaviour of health kits and food: a use heals the receiver by the units' worth, charged
// by what it could take when `useOnlyAmountNeeded` is on.
#pragma once

#include "src/items/itemBehaviours/objectOnInventory.h"

class healthOnInventory : public objectOnInventory {
  public:
    bool showDebugPrint = false;

    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;
    void activateUseObjectActionOnInventoryWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse) override;

  private:
    void useOn(SceneObject* currentPlayer, SceneObject* receiver, int amountToUse);
};

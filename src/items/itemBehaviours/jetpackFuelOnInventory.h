// Item behaviour of jetpack fuel cans: a use fills the user's jetpack tank completely, whatever
// the units chosen are worth. With `useOnlyAmountNeeded` the units charged follow what the tank
// took, so a large gap may cost more units than chosen; the inventory never goes below 0.
#pragma once

#include "src/items/itemBehaviours/refillOnInventory.h"

class jetpackSystem;

class jetpackFuelOnInventory : public refillOnInventory {
  public:
    // Only the user's own tank takes it: a use on another character does nothing.
    void activateUseObjectActionOnInventoryWithExternalCharacter(SceneObject*, SceneObject*,
                                                                 int) override {}

  protected:
    // The tank's free capacity; 0 without a jetpack.
    float takeAmount(SceneObject* receiver, float offer) override;
    void applyAmount(SceneObject* receiver, float amountTaken) override;

  private:
    static jetpackSystem* jetpackOf(SceneObject* character);
};

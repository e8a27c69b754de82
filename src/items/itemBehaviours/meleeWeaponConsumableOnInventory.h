// Item behaviour of melee weapon consumables (poisons, oils, runes): a use applies the named
// consumable's damage type and reaction to the melee weapon the user carries. A refused use
// (no weapon carried, or one that does not know the consumable) costs nothing.
#pragma once

#include <string>

#include "src/items/itemBehaviours/objectOnInventory.h"

class meleeWeaponConsumablePickup;

class meleeWeaponConsumableOnInventory : public objectOnInventory {
  public:
    bool showDebugPrint = false;
    // The consumable pickup of the same template; its `weaponConsumableName` names the buff.
    Ref<meleeWeaponConsumablePickup> mainMeleeWeaponConsumablePickup;

    // Reports the units used: all chosen ones when the weapon took the buff, none when it
    // refused. A user without a grabbed-object melee attack system is charged the chosen units
    // and nothing else happens. A use that cost units closes the open menu when asked to.
    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;

  private:
    std::string weaponConsumableName() const;
};

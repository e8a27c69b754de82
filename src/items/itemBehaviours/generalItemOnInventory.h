// Item behaviour of general items (books, drinks, charms): a use changes the receiver's stats by
// a list, once per use whatever the units chosen, and then runs the use's side effects. Equip
// and unequip run the equip events and abilities and always take effect.
#pragma once

#include <string>
#include <vector>

#include "src/items/itemBehaviours/objectOnInventory.h"

class inventoryManager;

class generalItemOnInventory : public objectOnInventory {
  public:
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventList;
    };

    std::vector<statInfo> statInfoList;
    bool showDebugPrint = false;

    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;
    // The other character gets the stats; the acting character's inventory pays for it.
    void activateUseObjectActionOnInventoryWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse) override;
    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;

  private:
    void useOn(SceneObject* currentPlayer, SceneObject* receiver, int amountToUse);
    // Applies the stat list to the receiver; 0 units when `useOnlyAmountNeeded` is on and a
    // listed stat is already at its maximum (then no stat changes).
    int applyStats(SceneObject* receiver, int units);
};

// A short, flat description of a character's inventory (name, amount, equipped flag, the
// projectiles in a fire weapon's magazine) kept beside it: at creation it can give the inventory
// its starting content; at run time it rebuilds the description or a full starting list from
// the inventory, tracks the current weapon and sets or adds ammunition per weapon. Scene data
// and other components' callback lists call it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/prelude.h"

class inventoryManager;
class playerWeaponsManager;
class inventoryInfo;

class simpleInventoryContentManager : public engine::Behaviour {
  public:
    struct simpleInventoryInfo {
        std::string Name;
        int amount = 0;
        bool isEquipped = false;
        bool addInventoryObject = true;
        // -1: not a fire weapon.
        int projectilesInMagazine = -1;
        bool isCurrentWeapon = false;
    };

    bool setInitialInventoryListEnabled = false;
    std::vector<simpleInventoryInfo> simpleInventoryInfoList;
    simpleInventoryInfo currentWeaponInfo;
    bool currentWeaponInfoAssigned = false;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    std::vector<inventoryListElement> inventoryListManagerList;

    void awake() override;

    // The description again from the inventory's slots, with the current weapon marked.
    void updateCurrentSimpleInventoryList();
    void setCurrentWeaponObject(const std::string& weaponName);
    void updateCurrentWeaponRemainMagazine(int amount);
    void updateSimpleInventoryObjectInfo(const std::string& objectName, int amount);
    // A full starting list from the inventory's slots.
    std::vector<inventoryListElement>& getCurrentInventoryList();
    // Ammunition per entry: set (or add to) what the inventory holds of the weapon's ammunition.
    void setCurrentAmmoValues(const std::vector<int>& amounts);
    void setCurrentAmmoValuesOnWeapon(int index, int amount, bool rebuild, bool add);
    void setCurrentAmmoValuesOnWeapon(int index, int amount) {
        setCurrentAmmoValuesOnWeapon(index, amount, true, false);
    }
    void addAmmoToWeapon(int index, int amount) {
        setCurrentAmmoValuesOnWeapon(index, amount, true, true);
    }

    // A starting-list record of an inventory or catalog record.
    static inventoryListElement startingRecordOf(const inventoryInfo& source);

  private:
    void rebuildList();
    void markCurrentWeapon(const std::string& weaponName);
    int magazineOf(const inventoryInfo& slot) const;
};

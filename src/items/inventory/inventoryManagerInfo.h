// The save interface of a character's inventory: the slot list and the values the inventory save
// section reads and restores, with the operations it calls, so that it needs no knowledge of the
// inventory's concrete kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/prelude.h"

class inventoryManagerInfo : public engine::Behaviour {
  public:
    bool saveCurrentPlayerInventoryToSaveFile = true;
    bool loadCurrentPlayerInventoryFromSaveFile = true;
    // A load also restores `infiniteSlots`.
    bool setInfiniteSlotValuesOnSaveLoad = true;
    // Slot count; with `infiniteSlots` the list grows as needed.
    int inventorySlotAmount = 0;
    bool infiniteSlots = false;
    // The slots: one item kind each, or empty (amount 0).
    std::vector<inventoryInfo> inventoryList;
    // The save section hands the saved list over before the first frame and sets this.
    bool isLoadingGame = false;
    std::string lastWeaponCarriedOnHandsName;

    // Binds each slot's use sound.
    virtual void InitializeAudioElements() {
        for (inventoryInfo& slot : inventoryList) slot.InitializeAudioElements();
    }
    virtual bool isSaveCurrentPlayerInventoryToSaveFileActive() const {
        return saveCurrentPlayerInventoryToSaveFile;
    }
    virtual bool isLoadCurrentPlayerInventoryFromSaveFileActive() const {
        return loadCurrentPlayerInventoryFromSaveFile;
    }
    virtual void setInventorySlotAmountValue(int value) { inventorySlotAmount = value; }
    virtual int getInventorySlotAmount() const { return inventorySlotAmount; }
    virtual void setInfiniteSlotsState(bool state) { infiniteSlots = state; }
    virtual bool isSetInfiniteSlotValuesOnSaveLoadActive() const {
        return setInfiniteSlotValuesOnSaveLoad;
    }
    virtual bool isInfiniteSlotsActive() const { return infiniteSlots; }
    // Called by the save section before the first frame, with or without saved data.
    virtual void initializeInventoryValues() {}
    virtual std::vector<inventoryInfo>& getInventoryList() { return inventoryList; }
    // The starting list the first frame builds the slots from; none in the base.
    virtual std::vector<inventoryListElement>* getCurrentInventoryListManagerList() {
        return nullptr;
    }
    virtual void setNewInventoryListManagerList(const std::vector<inventoryListElement>&) {}
    // The owners of carried objects write their current durability back into the slots.
    virtual void updateDurabilityAmountStateOnAllInventoryObjects() {}
    virtual std::string getLastWeaponCarriedOnHandsName() const {
        return lastWeaponCarriedOnHandsName;
    }
    virtual void setLastWeaponCarriedOnHandsName(const std::string& name) {
        lastWeaponCarriedOnHandsName = name;
    }

    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
};

// A scene taker: tests whether the character's inventory holds a named item and consumes an
// amount of it, answering through callback lists that scene data binds.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class inventoryManager;

class getObjectFromInventorySystem : public engine::Behaviour {
  public:
    std::string inventoryObjectName;
    bool useInfiniteObjects = false;
    bool checkInventoryManager = true;
    bool showDebugPrint = false;
    int extraInventoryObjectAmount = 0;
    Event<> eventOnObjectFoundOnInventory;
    Event<> eventOnObjectNotFoundOnInventory;
    Event<> eventOnAmountAvailable;
    Event<> eventOnAmountNotAvailable;
    Ref<inventoryManager> mainInventoryManager;

    void setCurrentPlayer(SceneObject* newPlayer);
    void setNewInventoryObjectName(const std::string& newName) { inventoryObjectName = newName; }
    void addExtraInventoryObjectAmount(int extraAmount);
    void checkIfObjectFoundOnInventory();
    void useInventoryObject(int amountToUse) { useInventoryObjectAndGetResult(amountToUse); }
    bool useInventoryObjectAndGetResult(int amountToUse);

  protected:
    const engine::MessageTable* messageTable() const override;

  private:
    // Units that count as present; -1 when the inventory is needed and unknown.
    int availableAmount();
};

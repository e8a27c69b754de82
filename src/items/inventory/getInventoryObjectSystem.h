// A scene giver: hands one item, or a list of items, to a player; what does not fit can be
// dropped into the world as pickups. Scene data calls it from triggers, dialog and devices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class getInventoryObjectSystem : public engine::Behaviour {
  public:
    struct inventoryElementInfo {
        std::string Name;
        int inventoryObjectAmount = 0;
        bool onlyRefillCertainAmountOfInventoryObjectAmount = false;
        bool useEventIfObjectStored = false;
        Event<> eventIfObjectStored;
    };

    std::string inventoryObjectName;
    int objectAmount = 0;
    bool onlyRefillCertainAmountOfInventoryObjectAmount = false;
    bool giveInventoryObjectList = false;
    std::vector<inventoryElementInfo> inventoryElementInfoList;
    bool spawnObjectIfNotEnoughSpaceOnInventory = true;
    float maxRadiusToInstantiate = 0;
    float forceAmount = 0;
    float forceRadius = 0;
    engine::ForceMode inventoryObjectForceMode = engine::ForceMode::Force;
    bool spawnAllInventoryObjects = false;
    bool disableGetObjectAfterObtained = false;
    bool objectObtained = false;
    bool useEventIfObjectStored = false;
    Event<> eventIfObjectStored;
    bool setPlayerManually = false;
    Ref<SceneObject> playerToConfigure;
    bool sendAlwaysToMainPlayer = false;
    bool searchPlayerByTagIfNotAssigned = true;
    Ref<SceneObject> currentPlayer;
    Ref<Transform> positionToPlaceInventoryObject;

    // Sets the receiving character (the name is kept from the scene bindings).
    void getCurrentPlayer(SceneObject* player) { currentPlayer = player; }
    void removeCurrentPlayer(SceneObject* player);
    void giveObjectToPlayer();

  protected:
    const engine::MessageTable* messageTable() const override;
};

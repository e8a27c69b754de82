// The item component of an item's world template: holds the item's record and relays the
// inventory's calls to the item's behaviour (none set: the relays do nothing).
#pragma once

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/prelude.h"

class objectOnInventory;

class inventoryObject : public engine::Behaviour {
  public:
    inventoryInfo inventoryObjectInfo;
    Ref<objectOnInventory> mainObjectOnInventory;
    bool placeOnQuickSlotWhenPicked = false;
    bool useZoomRange = true;
    // Fields of view of the menus' previews, in degrees.
    float maxZoom = 30;
    float minZoom = 100;
    float initialZoom = 46;
    Vector3 meshPositionOffset;
    Vector3 meshRotationOffset;

    void start() override;

    void useObjectOnNewBehavior(SceneObject* currentPlayer, int amountToUse);
    void useObjectOnNewBehaviorWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse);
    void combineObjectsOnNewBehavior(SceneObject* currentPlayer,
                                     const inventoryInfo& inventoryInfoToUse);
    void carryPhysicalObjectFromInventory(SceneObject* currentPlayer);
    void eventOnPickObjectNewBehaviour(SceneObject* currentPlayer);
    void eventOnDropObjectNewBehaviour(SceneObject* currentPlayer);
    // The behaviour's answer; false without a behaviour.
    bool setObjectEquippedStateOnInventoryOnNewBehavior(SceneObject* currentPlayer, bool state);
};

// One item record of the catalogue.
#pragma once

#include <string>

#include "src/prelude.h"

class inventoryInfo {
  public:
    std::string Name;
    Ref<SceneObject> inventoryGameObject;
    Ref<Texture> icon;
    std::string objectInfo;
    // Units held; a slot with amount 0 is an empty slot.
    int amount = 0;
    int amountPerUnit = 0;
    bool storeTotalAmountPerUnit = false;
    bool useNewBehaviorOnCombine = false;
    bool useOneUnitOnNewBehaviourCombine = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool canBeExamined = false;
    bool canBeDiscarded = false;
    std::string newBehaviorOnCombineMessage;
    Ref<SceneObject> objectToCombine;
    float sellPrice = 0;
    bool canBeSold = false;
    float vendorPrice = 0;
    float weight = 0;
    // The slot is equipped; the item is a weapon.
    bool isEquipped = false;
    bool isWeapon = false;

    // The pickup template of the item.
    Ref<SceneObject> inventoryObjectPrefab;
    bool useDurability = false;
    float maxDurabilityAmount = 0;
};

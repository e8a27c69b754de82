// A shield object's own values: the protection it gives while blocking, the arm it is worn on,
// whether it hides while not raised, and how much durability each block costs it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class durabilityInfo;

class meleeShieldObjectSystem : public engine::Behaviour {
  public:
    float blockDamageProtectionAmount = 1;
    float reducedBlockDamageProtectionAmount = 0.1f;
    bool useMaxBlockRangeAngle = true;
    float maxBlockRangeAngle = 180;
    bool shieldCarriedOnRightArm = false;
    bool hideWeaponMeshWhenNotUsed = false;
    bool useObjectDurabilityOnBlock = false;
    float durabilityUsedOnBlock = 1;
    Ref<SceneObject> currentCharacter;
    // Found on the shield object when not set.
    Ref<durabilityInfo> mainDurabilityInfo;

    void setCurrentCharacter(SceneObject* newCharacter);
    SceneObject* getCurrentCharacter() const;

    // Wears the shield by `durabilityUsedOnBlock` x `extraMultiplier`; true when that leaves
    // it broken. False without block durability.
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);
    void updateDurabilityAmountState();
    // -1 without block durability.
    float getDurabilityAmount();
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int currentObjectIndex);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float value) { durabilityUsedOnBlock = value; }

  private:
    // The durability record while block durability is on, none otherwise.
    durabilityInfo* durability();
};

// The durability of a carried object that wears out (a fire weapon, a melee weapon, a shield):
// its current and full amount, wear and repair, the broken state with its events, regeneration
// after a pause in wear, and the copy of the amount into the carrier's inventory record. The
// kinds differ only in how they find the carrying character.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class inventoryManager;
namespace engine {
class Task;
}

class durabilityInfo : public engine::Behaviour {
  public:
    std::string objectName;
    float maxDurabilityAmount = 0;
    float durabilityAmount = 0;
    bool invulnerabilityActive = false;
    float regenerationSpeed = 4;
    bool activateRegenerationAfterDelay = false;
    float delayToActivateRegeneration = 0;
    bool showDebugPrint = false;
    bool objectIsBroken = false;
    bool regenerationActive = false;
    bool regenerationAfterDelayActive = false;
    bool characterLocated = false;
    // The record's slot in the carrier's inventory; -1: found by `objectName`.
    int inventoryObjectIndex = -1;
    bool useEventOnEmptyDurability = false;
    Event<> eventOnEmptyDurability;
    bool useEventOnRefilledDurability = false;
    Event<> eventOnRefilledDurability;
    bool useEventOnInvulnerabilityActive = false;
    Event<> eventOnInvulnerabilityActive;
    bool useRemoteEventOnEmptyDurability = false;
    std::vector<std::string> remoteEventListOnEmptyDurability;
    Ref<SceneObject> mainCharacterGameObject;
    Ref<inventoryManager> currentInventoryManager;
    bool currentInventoryManagerLocated = false;

    // Sets the amount without events or inventory writes (the record's value on equip).
    virtual void initializeDurabilityValue(float amount);
    virtual float getDurabilityAmount() { return durabilityAmount; }
    bool isDurabilityEmpty() const { return durabilityAmount <= 0; }
    virtual void repairObjectFully();
    virtual void breakFullDurability();
    // The one wear and repair operation: a negative amount wears.
    virtual void addOrRemoveDurabilityAmountToObjectByName(float newAmount,
                                                           bool setAmountAsCurrentValue);
    // Breaks the object at 0 (its events once) and copies the amount into the inventory.
    virtual void updateDurabilityAmountState();
    virtual void setFullDurabilityState();
    virtual void setInvulnerabilityActiveState(bool state);
    // Finds the carrying character; the base has no way to.
    virtual void getMainCharacterGameObject() {}
    void setMainCharacterGameObject(SceneObject* character) { mainCharacterGameObject = character; }
    void setObjectName(const std::string& name) { objectName = name; }
    void setMaxDurabilityAmount(float amount) { maxDurabilityAmount = amount; }
    void setInventoryObjectIndex(int index) { inventoryObjectIndex = index; }

  protected:
    // Whether the carrier is known (found now when needed).
    bool locateCharacter();
    inventoryManager* carrierInventory();
    // Kinds that follow the object's current carrier find it again before every write.
    virtual bool followsCarrier() const { return false; }

  private:
    void startRegeneration();
    engine::Task pauseBeforeRegeneration();
    engine::Task regenerate();
    engine::TaskHandle pauseTask;
    engine::TaskHandle refillTask;
};

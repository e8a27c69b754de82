// The base of pickup kinds: what a pickup gives and to whom. A take runs in two steps driven by
// the pickup: `checkIfCanBePicked` (may this finder take it, and how much) and
// `confirmTakePickup` (apply the effect, show the message, remove or keep the pickup).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class pickUpObject;

class pickupType : public engine::Behaviour {
  public:
    bool storePickupOnInventory = false;
    bool useInventoryObjectWhenPicked = false;
    bool useCustomPickupMessage = true;
    std::string objectTakenAsPickupMessage;
    std::string objectTakenAsInventoryMessage;
    std::string explanation =
        "Use -AMOUNT- in the position of the text \n to replace the amount picked if you need it";
    bool useAbilitiesListToEnableOnTakePickup = false;
    std::vector<std::string> abilitiesListToEnableOnTakePickup;
    bool activateAbilityOnTakePickup = false;
    std::string abilityNameToActiveOnTakePickup;
    bool abilityIsTemporallyActivated = false;
    bool getCraftingRecipes = false;
    std::vector<std::string> craftingRecipesList;
    bool showDebugPrint = false;

    // Run-time state, copied from the pickup at the start of each take.
    Ref<pickUpObject> mainPickupObject;
    bool canPickCurrentObject = false;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    bool takeWithTrigger = false;
    // What the last check granted; not reset between takes.
    int amountTaken = 0;

    virtual bool checkIfCanBePicked() { return canPickCurrentObject; }
    virtual void confirmTakePickup() {}
    // The configured message with every "-AMOUNT-" replaced by the amount.
    virtual void showPickupTakenMessage(int amountToShow);
    virtual void showPickupTakenMessage(const std::string& messageToUse);
    virtual void checkIfEnableAbilitiesOnTakePickup(SceneObject* currentPlayer);
    virtual void checkIfActivateAbilitiesOnTakePickup(SceneObject* currentPlayer);
    virtual void checkIfaddNewBlueprintsUnlockedList(SceneObject* currentPlayer);
    virtual void setObjectTakenAsPickupMessage(const std::string& message) {
        objectTakenAsPickupMessage = message;
    }
    virtual void setObjectTakenAsInventoryMessage(const std::string& message) {
        objectTakenAsInventoryMessage = message;
    }

    void takePickupByButton();
    void takePickupByTrigger();
    void assignPickupObjectState();
    void checkIfUseInventoryObjectWhenPicked();

  protected:
    // The shared ending of the kinds that store or refill: the pickup leaves the level when it is
    // spent or was taken by trigger, else it stays with what is left.
    void removeOrKeepPickup();
};

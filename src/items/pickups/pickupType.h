// The base of pickup kinds: what a pickup gives and to whom. A take runs in two steps driven by
// the pickup: `checkIfCanBePicked` (may this finder take it, and how much) and
// `confirmTakePickup` (apply the effect, show the message, remove or keep the pickup).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/containers/itemResourceReceiver.h"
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
    // The object of whoever found the pickup: the player, the vehicle or the character.
    SceneObject* finderObject() const;
    // The character that found it (player or computer-run), null for a vehicle.
    SceneObject* characterFinder() const;
    // The storing take: the pickup stores its item in the player's inventory.
    bool checkStoredTake();
    // A refill check: storing when set, else the finder (when the kind serves its sort) is asked
    // how much of the pickup's amount it can take; allowed at 1 or more, the amount is lowered.
    bool checkRefillTake(itemResource resource, bool players, bool vehicles, bool characters);
    // A refill confirm: the resource is given (unless stored), then "<label> x n", " Stored"
    // behind it when storing, the sound, use-on-pick and the refill ending.
    void confirmRefillTake(itemResource resource, const std::string& label);
    // The built-in or the configured message, then the sound.
    void announce(const std::string& builtInMessage);
    // A number as players read it: whole numbers without decimals, else the shortest form.
    static std::string numberText(float value);

    // The ending of the storing kinds: units that did not fit stay in the world, else the
    // pickup leaves the level.
    void removeUnlessLeftOver();
    // The shared ending of the kinds that store or refill: the pickup leaves the level when it is
    // spent or was taken by trigger, else it stays with what is left.
    void removeOrKeepPickup();
};

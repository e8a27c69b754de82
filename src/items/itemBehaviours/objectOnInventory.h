// The base of item behaviours: what happens when an item is used, combined, equipped, picked up
// or dropped. It sits on the item's world template beside its `inventoryObject`, and reports its
// outcome back to the acting character's inventory (`setUseObjectWithNewBehaviorResult`); it
// never removes units itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"
#include "src/progression/objectExperienceSystem.h"

class inventoryObject;
class inventoryInfo;

class objectOnInventory : public engine::Behaviour {
  public:
    // The item component on the same template; its record's `amountPerUnit` is what one unit
    // gives.
    Ref<inventoryObject> mainInventoryObject;
    bool useOnlyAmountNeeded = false;
    bool closeInventoryOnObjectUsed = false;
    bool checkConditionsToUseObjectEnabled = false;
    bool playerOnGroundToUseObject = false;
    bool actionSystemNotPlayingAnimations = false;
    bool useCustomMessageOnConditionFailed = false;
    std::string customMessageOnConditionFailed;
    bool useRemoteEvent = false;
    std::vector<std::string> remoteEventList;
    bool useRemoteEventOnUseObject = false;
    std::vector<std::string> remoteEventListOnUseObject;
    bool useRemoteEventOnEquipObject = false;
    std::vector<std::string> remoteEventListOnEquipObject;
    bool useRemoteEventOnUnequipObject = false;
    std::vector<std::string> remoteEventListOnUnquipObject;
    bool useAbilitiesListToEnableOnEquipInventoryObject = false;
    std::vector<std::string> abilitiesListToEnableOnEquipInventoryObject;
    bool useAbilitiesListToEnableOnUseInventoryObject = false;
    std::vector<std::string> abilitiesListToEnableOnUseInventoryObject;
    bool activateAbilityOnUseInventoryObject = false;
    std::string abilityNameToActiveOnUseInventoryObject;
    bool abilityIsTemporallyActivated = false;
    bool checkIfAbilityIsNotActiveOrOnCoolDown = false;
    bool increaseStatsValues = false;
    std::vector<objectExperienceSystem::statInfo> statsToIncreaseInfoList;
    bool getCraftingRecipes = false;
    std::vector<std::string> craftingRecipesList;

    virtual void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) {}
    virtual void activateUseObjectActionOnInventoryWithExternalCharacter(
        SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
        int amountToUse) {}
    virtual void activateCombineObjectActionOnInventory(SceneObject* currentPlayer,
                                                        const inventoryInfo& inventoryInfoToUse) {}
    virtual void carryPhysicalObjectFromInventory(SceneObject* currentPlayer) {}
    virtual void eventOnPickObject(SceneObject* currentPlayer) {}
    virtual void eventOnDropObject(SceneObject* currentPlayer) {}
    virtual void checkRemoteEvents(SceneObject* currentPlayer);
    virtual void checkRemoteEventsOnUseObject(SceneObject* currentPlayer);
    virtual void checkRemoteEventsOnSetObjectEquipState(SceneObject* currentPlayer, bool state);
    // Whether the equip change took effect; the base takes none.
    virtual bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) {
        return false;
    }
    virtual void checkIfEnableAbilitiesOnEquipInventoryObject(SceneObject* currentPlayer,
                                                              bool state);
    virtual void checkIfEnableAbilitiesOnUseInventoryObject(SceneObject* currentPlayer);
    virtual void checkIfActivateAbilitiesOnUseInventoryObject(SceneObject* currentPlayer);
    virtual bool checkIfAbilitiesOnUseOrCooldown(SceneObject* currentPlayer);
    virtual void checkIfIncreaseStatsOnUseInventoryObject(SceneObject* currentPlayer);
    virtual void checkIfaddNewBlueprintsUnlockedList(SceneObject* currentPlayer);

    // The side effects of a use: use abilities, use ability, stats, blueprints, then the remote
    // events.
    void checkExternalElementsOnUseInventoryObject(SceneObject* currentPlayer);
    // True unless the switch is on and the user is off the ground or in an action.
    bool checkConditions(SceneObject* currentPlayer);

  protected:
    // The pack size of one unit (the record's `amountPerUnit`), 0 without an item component.
    int unitAmount() const;
    // Units charged for a refill: all chosen ones, or with `useOnlyAmountNeeded` the whole units
    // taken plus one when part of the offer was left.
    int unitsUsed(int amountToUse, float amountTaken, float offer) const;
};

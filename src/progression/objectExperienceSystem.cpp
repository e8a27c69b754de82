/*
 * Turns one reward call into a series of gifts for one character. The two other send methods only
 * pick who receives and pass on to sendExperienceToAttacker, which settles the receiver, fetches
 * its playerComponentsManager and works through the gifts by their flags. A missing subsystem
 * skips the gifts that need it and the rest go on. Inventory objects go through
 * giveInventoryObjects, and on-screen messages through replacePlaceholder. rewardObtained carries
 * over between calls and, with giveRewardOnlyOnceEnabled, blocks a second payout.
 */
#include "src/progression/objectExperienceSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "engine/physics/physicsTypes.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/vendors/currencySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

// With setPlayerManually the argument is ignored, even when playerToConfigure is empty; the null
// then goes on to sendExperienceToAttacker, which may look for the main player instead.
void objectExperienceSystem::sendExperienceToPlayer(SceneObject* playerToUse) {
    sendExperienceToAttacker(setPlayerManually ? playerToConfigure.get() : playerToUse);
}

void objectExperienceSystem::sendExperienceToPlayerManually() {
    if (setPlayerManually) sendExperienceToAttacker(playerToConfigure.get());
}

// The receiver is settled in steps: sendAlwaysToMainPlayer replaces whoever was passed in, then an
// empty receiver may be filled by a search, then a vehicle gives way to its driver. A repeated
// call for a one-time reward stops before any of this.
void objectExperienceSystem::sendExperienceToAttacker(SceneObject* receiver) {
    if (giveRewardOnlyOnceEnabled && rewardObtained) return;
    if (sendAlwaysToMainPlayer) receiver = QRN_Utils::findMainPlayerOnScene();
    // The search for the main player needs both setPlayerManually and
    // searchPlayerByTagIfNotAssigned. Returning here leaves rewardObtained as it was, so a call
    // without a receiver does not use up a one-time reward.
    if (!receiver) {
        if (setPlayerManually && searchPlayerByTagIfNotAssigned)
            receiver = QRN_Utils::findMainPlayerOnScene();
        if (!receiver) return;
    }
    if (!objectTransform) objectTransform = &transform();
    // A vehicle with no driver stays the receiver, so the gifts then depend on whether the vehicle
    // itself carries a playerComponentsManager.
    if (applyDamage::isVehicle(receiver))
        if (SceneObject* driver = applyDamage::getVehicleDriver(receiver)) receiver = driver;

    if (auto* registry = receiver->getComponent<playerComponentsManager>()) {
        playerExperienceSystem* experience = registry->getPlayerExperienceSystem();
        // A range of (0, 0) counts as not set. With experienceAmount 0 and a range of (10, 20)
        // experience is still given, because the range alone opens the branch below.
        const bool rangeSet = useExperienceRandomRange &&
                              (experienceRandomRange.x != 0 || experienceRandomRange.y != 0);
        if (experience && (experienceAmount != 0 || rangeSet)) {
            const int amount =
                useExperienceRandomRange
                    ? playerExperienceSystem::randomWholeNumber(experienceRandomRange)
                    : experienceAmount;
            experience->getExperienceAmount(amount, objectTransform.get(),
                                            useTransformAsExpTextPosition, extraExperienceText);
        }
        // moneyAmount opens this branch even when a range is used: at 0 nothing is paid. With
        // moneyAmount 50 and a range of (0, 0) the fixed 50 is paid; with (10, 20) the drawn
        // number replaces it.
        if (moneyAmount != 0) {
            if (currencySystem* money = registry->getCurrencySystem()) {
                int amount = moneyAmount;
                if (useMoneyRandomRange && (moneyRandomRange.x != 0 || moneyRandomRange.y != 0))
                    amount = playerExperienceSystem::randomWholeNumber(moneyRandomRange);
                money->increaseTotalMoneyAmount(static_cast<float>(amount), 0);
            }
        }
        if (giveInventoryObject) giveInventoryObjects(receiver);
        if (refillStamina)
            applyDamage::setStamina(staminaAmountToRefill, receiver, refillFullStamina);
        // The carrying weight goes straight to the receiver's weight manager.
        if (increaseInventorySlotsAmount)
            applyDamage::addInventoryExtraSpace(receiver, extraInventorySlotsAmount);
        if (increaseInventoryWeightLimit)
            if (inventoryWeightManager* weight = registry->getInventoryWeightManager())
                weight->increaseInventoryBagWeight(extraWeightLimit);
        if (increaseStatsValues) {
            if (playerStatsSystem* stats = registry->getPlayerStatsSystem()) {
                for (const statInfo& change : statInfoList) {
                    if (change.statIsAmount)
                        stats->increasePlayerStat(
                            change.Name,
                            change.useRandomRange
                                ? static_cast<float>(
                                      playerExperienceSystem::randomWholeNumber(change.randomRange))
                                : change.statExtraValue);
                    else
                        stats->enableOrDisableBoolPlayerStat(change.Name, change.newBoolState);
                }
            }
        }
        // Skill points go through the experience system fetched above, so a character without one
        // gets none.
        if (getSkillPoints && experience)
            experience->getSkillPoints(
                useSkillPointsRandomRange
                    ? playerExperienceSystem::randomWholeNumber(skillPointsRandomRange)
                    : skillPointsAmount);
        if (getSkill) {
            if (playerSkillsSystem* skills = registry->getPlayerSkillsSystem()) {
                if (getSkillList)
                    QRN_Utils::setUnlockStateOnSkillList(&receiver->transform(), skillToGetNameList,
                                                         true);
                else
                    skills->getSkillByName(skillToGetName);
                if (showMessageOnGetSkill)
                    if (pickUpsScreenInfo* screen = registry->getPickUpsScreenInfo())
                        screen->recieveInfo(
                            replacePlaceholder(messageOnGetSkill, "-SKILLNAME-", skillToGetName));
            }
        }
        if (getAbility) {
            if (playerAbilitiesSystem* abilities = registry->getPlayerAbilitiesSystem()) {
                // Both branches make two calls: one enables the ability, the other unlocks the
                // skill entry of the same name. Keep them paired when changing either branch.
                if (getAbilityList) {
                    QRN_Utils::enableOrDisableAbilityGroupByName(&receiver->transform(), true,
                                                                 abilityToGetNameList);
                    QRN_Utils::setUnlockStateOnSkillList(&receiver->transform(),
                                                         abilityToGetNameList, true);
                } else {
                    abilities->enableAbilityByName(abilityToGetName);
                    QRN_Utils::setUnlockStateOnSkill(&receiver->transform(), abilityToGetName,
                                                     true);
                }
                if (showMessageOnGetAbility)
                    if (pickUpsScreenInfo* screen = registry->getPickUpsScreenInfo())
                        screen->recieveInfo(replacePlaceholder(messageOnGetAbility, "-ABILITYNAME-",
                                                               abilityToGetName));
            }
        }
        if (getCraftingRecipes)
            QRN_Utils::addNewBlueprintsUnlockedList(receiver, craftingRecipesList);
        if (useRemoteEvents) {
            // The receiver's own remoteEventSystem goes first; the registry's is used only when
            // the receiver object has none.
            remoteEventSystem* remote = receiver->getComponent<remoteEventSystem>();
            if (!remote) remote = registry->getRemoteEventSystem();
            if (remote)
                for (const std::string& name : removeEventNameList) remote->callRemoteEvent(name);
        }
        // Invoked after the gifts above, so listeners run once those calls have been made. A
        // receiver without a playerComponentsManager does not trigger it.
        if (useEventOnReward) eventtOnReward.invoke();
    }
    if (showDebugPrint) engine::Debug::log("giving reward to character");
    rewardObtained = true;
}

// Takes the text by value, so the stored message keeps its placeholder for the next reward.
std::string objectExperienceSystem::replacePlaceholder(std::string text,
                                                       const std::string& placeholder,
                                                       const std::string& name) {
    // An empty placeholder would match at every position and the loop below would not end.
    if (placeholder.empty()) return text;
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // is not replaced again without end. For "Got -SKILLNAME-!" and "Dash", the match at 4 loses
    // 11 characters and gains 4, and the search goes on at 8, giving "Got Dash!".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + name.size()))
        text.replace(at, placeholder.size(), name);
    return text;
}

// Gives either the single configured object or entries of inventoryElementInfoList. The fallback
// position is stored in the field, so later calls reuse it.
void objectExperienceSystem::giveInventoryObjects(SceneObject* receiver) {
    if (!positionToInstantiateInventoryObjectPickup)
        positionToInstantiateInventoryObjectPickup = &transform();
    // The spawn and force settings belong to the component and are the same for each gift; only
    // the name, amount and refill flag vary.
    const auto give = [&](const std::string& name, int amount, bool refill) {
        applyDamage::giveInventoryObjectToCharacter(
            receiver, name, amount, positionToInstantiateInventoryObjectPickup.get(), forceAmount,
            maxRadiusToInstantiate, static_cast<engine::ForceMode>(inventoryObjectForceMode),
            forceRadius, spawnAllInventoryObjects, refill, spawnObjectIfNotEnoughSpaceOnInventory);
    };
    if (!giveInventoryObjectList) {
        if (inventoryObjectAmount == 0) inventoryObjectAmount = 1;
        give(inventoryObjectName, inventoryObjectAmount,
             onlyRefillCertainAmountOfInventoryObjectAmount);
        return;
    }
    // The bank's contents are not offered as a list yet: the component's own list is given.
    const auto giveEntry = [&](inventoryElementInfo& entry) {
        if (entry.inventoryObjectAmount == 0) entry.inventoryObjectAmount = 1;
        give(entry.Name, entry.inventoryObjectAmount,
             entry.onlyRefillCertainAmountOfInventoryObjectAmount);
    };
    const int count = static_cast<int>(inventoryElementInfoList.size());
    // Has to come before the random draw, which would otherwise index into an empty list.
    if (count == 0) return;
    if (giveRandomSingleObjectFromList) {
        // The last entry is never drawn; a one-entry list gives its entry.
        const int index = count == 1 ? 0 : engine::Random::range(0, count - 1);
        giveEntry(inventoryElementInfoList[static_cast<std::size_t>(index)]);
        return;
    }
    for (auto& entry : inventoryElementInfoList) giveEntry(entry);
}

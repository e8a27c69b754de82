#include "src/progression/objectExperienceSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/currencySystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

void objectExperienceSystem::sendExperienceToPlayer(SceneObject* playerToUse) {
    sendExperienceToAttacker(setPlayerManually ? playerToConfigure.get() : playerToUse);
}

void objectExperienceSystem::sendExperienceToPlayerManually() {
    if (setPlayerManually) sendExperienceToAttacker(playerToConfigure.get());
}

void objectExperienceSystem::sendExperienceToAttacker(SceneObject* receiver) {
    if (giveRewardOnlyOnceEnabled && rewardObtained) return;
    if (sendAlwaysToMainPlayer) receiver = QRN_Utils::findMainPlayerOnScene();
    if (!receiver) {
        if (setPlayerManually && searchPlayerByTagIfNotAssigned)
            receiver = QRN_Utils::findMainPlayerOnScene();
        if (!receiver) return;
    }
    if (!objectTransform) objectTransform = &transform();
    if (applyDamage::isVehicle(receiver))
        if (SceneObject* driver = applyDamage::getVehicleDriver(receiver)) receiver = driver;

    if (auto* registry = receiver->getComponent<playerComponentsManager>()) {
        playerExperienceSystem* experience = registry->getPlayerExperienceSystem();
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
        if (moneyAmount != 0) {
            if (currencySystem* money = registry->getCurrencySystem()) {
                int amount = moneyAmount;
                if (useMoneyRandomRange && (moneyRandomRange.x != 0 || moneyRandomRange.y != 0))
                    amount = playerExperienceSystem::randomWholeNumber(moneyRandomRange);
                money->increaseTotalMoneyAmount(static_cast<float>(amount), 0);
            }
        }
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
        if (getSkillPoints && experience)
            experience->getSkillPoints(
                useSkillPointsRandomRange
                    ? playerExperienceSystem::randomWholeNumber(skillPointsRandomRange)
                    : skillPointsAmount);
        if (getSkill) {
            if (playerSkillsSystem* skills = registry->getPlayerSkillsSystem()) {
                if (getSkillList)
                    for (const std::string& name : skillToGetNameList) skills->getSkillByName(name);
                else
                    skills->getSkillByName(skillToGetName);
            }
        }
        if (useEventOnReward) eventtOnReward.invoke();
    }
    if (showDebugPrint) engine::Debug::log("giving reward to character");
    rewardObtained = true;
}

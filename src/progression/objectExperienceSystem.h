// The reward giver on an enemy, a breakable object or a reward pickup: told who earned it
// (a killer, the taker of a pickup), it hands that character its bundle of experience, money,
// stat changes, skill points and skills through the character's component registry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectExperienceSystem : public engine::Behaviour {
  public:
    // One stat change.
    struct statInfo {
        std::string Name;
        // A number stat when true, a yes/no stat when false.
        bool statIsAmount = true;
        float statExtraValue = 0;
        bool useRandomRange = false;
        // Minimum and maximum.
        Vector2 randomRange;
        bool newBoolState = false;
    };

    bool giveRewardOnlyOnceEnabled = false;
    bool useExperienceRandomRange = false;
    Vector2 experienceRandomRange;
    int experienceAmount = 0;
    bool useTransformAsExpTextPosition = true;
    // Where the gain text is anchored; this object's own transform when unset.
    Ref<Transform> objectTransform;
    std::string extraExperienceText;
    bool useMoneyRandomRange = false;
    Vector2 moneyRandomRange;
    int moneyAmount = 0;
    bool increaseStatsValues = false;
    std::vector<statInfo> statInfoList;
    bool getSkillPoints = false;
    bool useSkillPointsRandomRange = false;
    Vector2 skillPointsRandomRange;
    int skillPointsAmount = 0;
    bool getSkill = false;
    std::string skillToGetName;
    bool getSkillList = false;
    std::vector<std::string> skillToGetNameList;
    bool setPlayerManually = false;
    bool sendAlwaysToMainPlayer = false;
    bool searchPlayerByTagIfNotAssigned = true;
    Ref<SceneObject> playerToConfigure;
    bool useEventOnReward = false;
    Event<> eventtOnReward;
    bool showDebugPrint = false;
    bool rewardObtained = false;

    // Hands the bundle to the attacker (bound to a health's death-with-attacker list).
    void sendExperienceToAttacker(SceneObject* attacker);
    void sendExperienceToPlayer(SceneObject* playerToUse);
    void sendExperienceToPlayerManually();
};

// The reward giver on an enemy, a breakable object or a reward pickup: told who earned it
// (a killer, the taker of a pickup), it hands that character its bundle of experience, money,
// inventory objects and slots, stat changes, skill points, skills, abilities, crafting
// blueprints and remote events through the character's component registry.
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

    // One inventory gift of a list.
    struct inventoryElementInfo {
        std::string Name;
        // 0 is taken as 1 (and stored back).
        int inventoryObjectAmount = 0;
        bool onlyRefillCertainAmountOfInventoryObjectAmount = false;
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
    bool giveInventoryObject = false;
    std::string inventoryObjectName;
    int inventoryObjectAmount = 0;
    bool onlyRefillCertainAmountOfInventoryObjectAmount = false;
    // Where objects that do not fit are spawned; this object's own transform when unset.
    Ref<Transform> positionToInstantiateInventoryObjectPickup;
    float maxRadiusToInstantiate = 0;
    float forceAmount = 0;
    float forceRadius = 0;
    int inventoryObjectForceMode = 0;
    bool spawnAllInventoryObjects = false;
    bool spawnObjectIfNotEnoughSpaceOnInventory = true;
    bool giveRandomSingleObjectFromList = false;
    bool giveInventoryObjectList = false;
    std::vector<inventoryElementInfo> inventoryElementInfoList;
    bool refillStamina = false;
    bool refillFullStamina = false;
    float staminaAmountToRefill = 0;
    bool increaseInventorySlotsAmount = false;
    int extraInventorySlotsAmount = 0;
    bool increaseInventoryWeightLimit = false;
    float extraWeightLimit = 0;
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
    bool showMessageOnGetSkill = false;
    std::string messageOnGetSkill;
    bool getAbility = false;
    std::string abilityToGetName;
    bool getAbilityList = false;
    std::vector<std::string> abilityToGetNameList;
    bool showMessageOnGetAbility = false;
    std::string messageOnGetAbility;
    bool getCraftingRecipes = false;
    std::vector<std::string> craftingRecipesList;
    bool setPlayerManually = false;
    bool sendAlwaysToMainPlayer = false;
    bool searchPlayerByTagIfNotAssigned = true;
    Ref<SceneObject> playerToConfigure;
    bool useRemoteEvents = false;
    std::vector<std::string> removeEventNameList;
    bool useEventOnReward = false;
    Event<> eventtOnReward;
    bool showDebugPrint = false;
    bool rewardObtained = false;

    // Hands the bundle to the attacker (bound to a health's death-with-attacker list).
    void sendExperienceToAttacker(SceneObject* attacker);
    void sendExperienceToPlayer(SceneObject* playerToUse);
    void sendExperienceToPlayerManually();

    // The text with every `placeholder` replaced by `name`.
    static std::string replacePlaceholder(std::string text, const std::string& placeholder,
                                          const std::string& name);

  private:
    void giveInventoryObjects(SceneObject* receiver);
};

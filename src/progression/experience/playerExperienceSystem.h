// The player's experience and level: total experience, experience within the current level,
// the level and the skill points. Levels rise against an authored table, carrying surplus
// experience over; each reached level grants its skill points, stat changes and skill unlocks.
// The five counters are mirrored into named stats, which is how they are saved and shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class playerSkillsSystem;
class playerStatsSystem;
namespace engine {
class Task;
}

class playerExperienceSystem : public engine::Behaviour {
  public:
    // One stat change of a level.
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;
        float statExtraValue = 0;
        bool useRandomRange = false;
        // Minimum and maximum.
        Vector2 randomRange;
        bool newBoolState = false;
        bool unlockSkill = false;
        std::string skillNameToUnlock;
    };

    // One level of the table: entry k describes level k+1.
    struct levelInfo {
        std::string Name;
        int levelNumber = 0;
        int experienceRequiredToNextLevel = 0;
        int experiencePointsAmount = 0;
        bool levelUnlocked = false;
        std::vector<statInfo> statInfoList;
        Event<> eventsOnLevelReached;
        bool callEventOnLevelReachedOnLoad = false;
    };

    bool experienceSystemEnabled = true;
    std::string XPExtraString = " XP";
    std::vector<levelInfo> levelInfoList;
    int currentLevelExperienceAmount = 0;
    int currentLevelExperienceToNextLevel = 0;
    int totalExperienceAmount = 0;
    int totalExperiencePoints = 0;
    int currentLevel = 1;
    int totalExperienceAmountLimit = 9999999;
    bool useMaxLevel = false;
    int maxLevel = 0;
    float currentExperienceMultiplier = 1;
    bool experienceMultiplerEnabled = false;
    Ref<SceneObject> experienceMultiplierTextPanel;
    Event<> eventOnExperienceMultiplerEnabled;
    Event<> eventOnExperienceMultiplerDisabled;
    std::string totalExperiencePointsName = "Skill Points";
    std::string totalExperienceAmountName = "Experience";
    std::string currentLevelExperienceAmountName = "Current Level Experience Amount";
    std::string currentLevelExperienceToNextLevelName =
        "Current Level Experience To Next Level Amount";
    std::string currentLevelName = "Level";
    bool setLevelManually = false;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    bool callEventOnLevelReachedOnLoadEnabled = true;
    Ref<playerSkillsSystem> playerSkillManager;
    Ref<playerStatsSystem> playerStatsManager;
    // Receives the gain text when no on-screen position is used: prefix, amount and suffix.
    eventParameters::eventToCallWithString eventOnExperienceWithoutTextPosition;
    // Raised after each level-up with the new level (for the level-up panel and the journal).
    eventParameters::eventToCallWithInteger eventOnLevelUp;

    bool startInitialized = false;
    bool isLoadingGame = false;

    // Gains and spending.
    void getExperienceAmount(int newExperienceAmount, Transform* objectTransform,
                             bool useTransformAsExpTextPosition,
                             const std::string& extraExperienceText);
    void getExperienceAmount(int newExperienceAmount);
    void getSkillPoints(int amountToUse);
    void useSkillPoints(int amountToUse);
    int getSkillPointsAmount() const { return totalExperiencePoints; }
    int getCurrentLevel() const { return currentLevel; }
    void setExperienceMultiplier(float experienceMultiplierAmount,
                                 float experienceMultiplierDuration);
    void stopSetExperienceMultiplier();
    bool checkIncreasePlayerLevel();
    void setExperienceSystemEnabledState(bool state) { experienceSystemEnabled = state; }

    // Stat callbacks: the stats drive the counters without writing back.
    void initializeCurrentLevelExperienceAmount(float newValue);
    void initializeTotalExperienceAmount(float newValue);
    void initializeTotalExperiencePointsAmount(float newValue);
    void initializeCurrentLevelAmount(float newValue);
    void initializeCurrentLevelExperienceToNextLevelAmount(float newValue);
    void increaseTotalExperiencePointsAmount(float extraValue);
    void increaseTotalExperienceAmount(float extraValue);
    void updateCurrentLevelAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateTotalExperiencePointsAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateTotalExperienceAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateCurrentLevelExperienceToNextLevelAmountWithoutUpdatingStatManager(int statId,
                                                                                 float amount);
    void updateCurrentLevelExperienceAmountWithoutUpdatingStatManager(int statId, float amount);

    // A whole number drawn uniformly from the range, halves rounded to the even integer.
    static int randomWholeNumber(Vector2 range);
    // Rounds to the nearest integer, halves to the even one.
    static int roundHalfToEven(float value);

    void start() override;

  private:
    engine::TaskHandle experienceMultiplierCoroutine;
    engine::Task multiplierTask(float amount, float duration);
    engine::Task initializeAfterDelay();
    void writeStat(const std::string& name, int value);
    int multiplierFactor() const;
};

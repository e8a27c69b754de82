// The character's named stats, number or yes/no: the common currency that health, money,
// experience, pickups and dialog conditions change, test and read by name or by list index.
// Names compare exactly; an absent name or index changes nothing and answers -1, false or "".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class statType;
class statsSettingsTemplate;

class playerStatsSystem : public engine::Behaviour {
  public:
    // One stat.
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;
        float currentValue = 0;
        // The temporary part of the amount; left out of the saved amount.
        float extraCurrentValue = 0;
        eventParameters::eventToCallWithAmount eventToInitializeStat;
        eventParameters::eventToCallWithAmount eventToIncreaseStat;
        eventParameters::eventToCallWithAmount eventToUseStat;
        eventParameters::eventToCallWithAmount eventToAddAmount;
        bool useEventToSendValueOnUpdateStat = false;
        eventParameters::eventToCallWithIntAndFloat eventToSendValueOnUpdateStat;
        bool currentBoolState = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolStat;
        eventParameters::eventToCallWithBool eventToActivateBoolStat;
        // true: initialization pushes the stored value; false: it asks the owning component.
        bool initializeStatWithThisValue = true;
        Event<> eventToInitializeStatOnComponent;
        Event<> eventToInitializeBoolStatOnComponent;
        bool useCustomStatTypeForEvents = false;
        Ref<statType> customStatType;
        bool useMaxAmount = false;
        float maxAmount = 0;
        bool useOtherStatAsMaxAmount = false;
        std::string otherStatAsMaxAmountName;
        bool useEventToSendValueOnUpdateStatExternally = false;
        eventParameters::eventToCallWithIntAndFloat eventToSendValueOnUpdateStatExternally;
        // An amount the game never lets reach 0 (a maximum, a limit): a loaded 0 is refused.
        bool amountAboveZero = false;
    };

    // One entry of a template of starting values.
    struct statTemplateInfo {
        std::string Name;
        float currentValue = 0;
        bool currentBoolState = false;
    };

    bool playerStatsActive = true;
    bool initializeStatsValuesAtStartActive = true;
    bool initializeStatsOnlyWhenLoadingGame = false;
    bool saveCurrentPlayerStatsToSaveFile = false;
    // Authored order; the position is the stat's index for index operations and the save file.
    std::vector<statInfo> statInfoList;
    bool isLoadingGame = false;
    bool initializeValuesWhenNotLoadingFromTemplate = false;
    // A shared, read-only asset.
    std::shared_ptr<statsSettingsTemplate> mainStatsSettingsTemplate;
    // A computer-run character initializes its stats itself at creation.
    bool useByAI = false;
    float currentMaxAmount = 0;
    std::string temporalStatName;

    // Queries.
    virtual float getStatValue(const std::string& statName);
    bool getBoolStatValue(const std::string& statName);
    float getStatValueByIndex(int statIndex);
    int getStatValueIndex(const std::string& statName);
    std::string getStatName(int index);
    std::vector<std::string> getStatsNames();
    float getStatMaxAmountByIndex(int statIndex);
    float getStatMaxAmountByName(const std::string& statName);
    bool isStatOnMaxAmount(const std::string& statName);
    bool checkIfStatValueAvailable(const std::string& statName, int statAmount);

    // Changes; each does nothing while stats are inactive or the stat is absent.
    virtual void increasePlayerStat(const std::string& statName, float statExtraValue);
    void increaseExtraPlayerStat(const std::string& statName, float statExtraValue);
    void usePlayerStat(const std::string& statName, float statValueToUse);
    void usePlayerStatByIndex(int statIndex, float statValueToUse);
    void addOrRemovePlayerStatAmount(const std::string& statName, float amountToUse);
    void updateStatValue(const std::string& statName, float newValue);
    void updateStatValue(int statIndex, float newValue);
    void updateStatValueExternally(const std::string& statName, float newValue);
    void updateStatValueExternally(int statIndex, float newValue);
    virtual void enableOrDisableBoolPlayerStat(const std::string& statName, bool boolStateValue);
    void updateBoolStatValue(const std::string& statName, bool boolStateValue);
    void setTemporalStatName(const std::string& statName) { temporalStatName = statName; }
    void increasePlayerStateOfTemporalStat(float statExtraValue);

    void setPlayerStatsActiveState(bool state) { playerStatsActive = state; }
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }

    void initializeStatsValues();
    void loadSettingsFromTemplate(bool loadingFromEditor);
    void saveSettingsToTemplate();

    // The amount the save section writes for a stat: without its temporary extra, not below 0.
    static float savedAmount(const statInfo& stat);
    // Above any amount the game keeps (money and experience are whole numbers of int).
    static constexpr float maxStatAmount = 1e9f;
    // Whether `value` is an amount the game could have saved for `stat`: a finite number from
    // 0 (above 0 for `amountAboveZero`) to its fixed maximum, or to maxStatAmount.
    static bool isSavedAmountPossible(const statInfo& stat, float value);

    void awake() override;

  private:
    int indexOf(const std::string& statName) const;
    statInfo* find(const std::string& statName);
    float maxAmountOf(statInfo& stat);
    void clamp(statInfo& stat);

    enum class notification {
        initAmount,
        initBool,
        initAmountOnComponent,
        initBoolOnComponent,
        increase,
        use,
        add,
        activateBool
    };
    void notify(statInfo& stat, notification kind, float amount = 0, bool state = false);
};

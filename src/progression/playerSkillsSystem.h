// The character's skill tree: skills in named categories, each locked or unlocked, bought
// (active) or not, complete or not, optionally with levels bought one after the other. Buying
// prices the skill and applies its value and state through callback lists; the caller spends
// the points. Names compare exactly; an absent name changes nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class skillSettingsTemplate;

class playerSkillsSystem : public engine::Behaviour {
  public:
    // One level of a skill; its value and state are authored and never change.
    struct skillLevelInfo {
        std::string skillLevelDescription;
        int neededSkillPoints = 1;
        bool useFloatValue = false;
        float currentValue = 0;
        eventParameters::eventToCallWithAmount eventToInitializeSkill;
        eventParameters::eventToCallWithAmount eventToIncreaseSkill;
        bool useBoolValue = false;
        bool currentBoolState = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolSkill;
        eventParameters::eventToCallWithBool eventToActivateBoolSkill;
    };

    // One skill.
    struct skillInfo {
        std::string Name;
        bool skillEnabled = true;
        std::string skillDescription;
        int neededSkillPoints = 1;
        bool skillUnlocked = false;
        bool skillActive = false;
        bool skillComplete = false;
        bool useFloatValue = false;
        float currentValue = 0;
        float valueToConfigure = 0;
        eventParameters::eventToCallWithAmount eventToInitializeSkill;
        eventParameters::eventToCallWithAmount eventToIncreaseSkill;
        bool useBoolValue = false;
        bool currentBoolState = false;
        bool boolStateToConfigure = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolSkill;
        eventParameters::eventToCallWithBool eventToActivateBoolSkill;
        bool useTwoEventsForActiveAndNotActive = false;
        Event<> eventToInitializeSkillActive;
        Event<> eventToInitializeSkillNotActive;
        bool useSkillLevel = false;
        // The level the next purchase buys; kept within the levels.
        int currentSkillLevel = 0;
        std::vector<skillLevelInfo> skillLevelInfoList;
        bool skillCompleteFromTemplate = false;
    };

    struct skillCategoryInfo {
        std::string Name;
        std::vector<skillInfo> skillInfoList;
    };

    struct skillTemplateInfo {
        std::string Name;
        bool skillEnabled = true;
        bool skillComplete = false;
    };
    struct skillTemplateCategoryInfo {
        std::string Name;
        std::vector<skillTemplateInfo> skillTemplateInfoList;
    };

    bool playerSkillsActive = true;
    bool initializeSkillsValuesAtStartActive = true;
    bool initializeSkillsOnlyWhenLoadingGame = false;
    bool saveCurrentPlayerSkillsToSaveFile = false;
    std::vector<skillCategoryInfo> skillCategoryInfoList;
    bool isLoadingGame = false;
    bool initializeValuesWhenNotLoadingFromTemplate = false;
    std::shared_ptr<skillSettingsTemplate> mainSkillSettingsTemplate;

    // Buys the skill or its next level; the cost, or -1 when the points fall short (or the
    // indices name no skill). Does not spend the points.
    int useSkillPoints(int categoryIndex, int skillIndex, int totalSkillPoints,
                       bool ignoreSkillPoints);
    // Grants the first skill of that name, or its next level, without spending points.
    virtual void getSkillByName(const std::string& skillName);
    // For the first enabled, active skill of that name: marks it not complete and inactive.
    virtual void disableSkillByName(const std::string& skillName);
    void unlockSkillSlotByName(const std::string& skillName);
    void increasePlayerSkill(const std::string& skillName, float skillExtraValue);
    void updateSkillValue(const std::string& skillName, float newValue);
    void enableOrDisableBoolPlayerSkill(const std::string& skillName, bool boolSkillValue);
    void updateBoolSkillValue(const std::string& skillName, bool boolSkillValue);
    float getSkillValue(const std::string& skillName);
    bool getBoolSkillValue(const std::string& skillName);
    skillInfo* getSkillInfoByIndex(int categoryIndex, int skillIndex);
    int getCategoryIndex(const std::string& categoryName);
    int getSkillIndex(const std::string& skillName);
    int getSkillIndex(const std::string& skillCategoryName, const std::string& skillName);
    void setPlayerSkillsActiveState(bool state) { playerSkillsActive = state; }
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
    bool isLoadingGameActive() const { return isLoadingGame; }
    void initializeSkillsValues();
    void loadSettingsFromTemplate(bool loadingFromEditor);

    // Authoring: the template and the categories' switches, set while building the scene.
    void saveSettingsToTemplate();
    void setAllSkillsCompleteStateOnTemplate(bool state);
    void enableAllSkillsOnEditor() { setSkillsEnabled(-1, true); }
    void disableAllSkillsOnEditor() { setSkillsEnabled(-1, false); }
    void enableSkillsOnEditor(int categoryIndex) { setSkillsEnabled(categoryIndex, true); }
    void disableSkillsOnEditor(int categoryIndex) { setSkillsEnabled(categoryIndex, false); }
    // Each enabled skill of the category gets its configured value and state, or 0 and the
    // opposite state.
    void activateSkillsOnEditor(int categoryIndex) { setSkillsConfigured(categoryIndex, true); }
    void deactivateSkillsOnEditor(int categoryIndex) { setSkillsConfigured(categoryIndex, false); }

  private:
    // -1: every category.
    void setSkillsEnabled(int categoryIndex, bool state);
    void setSkillsConfigured(int categoryIndex, bool active);
    skillInfo* find(const std::string& skillName, int* categoryIndex = nullptr,
                    int* skillIndex = nullptr);
};

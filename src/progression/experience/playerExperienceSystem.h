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

class menuPause;
class playerCamera;
class playerController;
class playerSkillsSystem;
class playerStatsSystem;
namespace engine {
class Camera;
class RectTransform;
class Slider;
class Task;
class Text;
}  // namespace engine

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

    // One flying gain text.
    struct experienceObtainedInfo {
        Ref<engine::RectTransform> experienceObtainedRectTransform;
        Ref<engine::Text> experienceAmountText;
        int experienceAmount = 0;
        // Flight state: seconds still, then progress toward the target.
        float waitLeft = 0;
        bool moving = false;
        float flightTime = 0;
        float progress = 0;
        float elapsed = 0;
        Vector2 target;
        bool arrived = false;
    };

    // The on-screen side: the experience bar with the level number, the flying gain texts and
    // the level-up panel.
    float experienceTextMovementSpeed = 300;
    float experienceTextMovementDelay = 0.5f;
    float timeToShowLevelUpPanel = 2;
    float experienceAmountTextOffset = 0.9f;
    bool hideExperienceSliderAfterTime = false;
    float timeToHideExperienceSlider = 3;
    std::string extraTextOnLevelNumber = "LV ";
    std::string extraTextOnNewLevelNumber = "LV ";
    // The gain text template (a rect transform and a text) and the canvas parent of its copies.
    Ref<SceneObject> experienceObtaniedTextPrefab;
    Ref<Transform> experienceObtainedTextParent;
    Ref<engine::Text> currentLevelText;
    Ref<SceneObject> levelUpPanel;
    Ref<engine::Text> levelUpText;
    Ref<engine::RectTransform> experienceTextTargetPosition;
    Ref<engine::RectTransform> experienceSliderTransform;
    Ref<engine::Slider> experienceSlider;
    Ref<SceneObject> experienceSliderPanel;
    // The camera rig; its main camera places the gain texts (taken at the first gain).
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Camera> mainCamera;
    // The canvas: its size, and whether it is drawn through a camera (viewport placement)
    // or in screen pixels.
    Vector2 mainCanvasSizeDelta = Vector2(1280, 720);
    bool usingScreenSpaceCamera = true;
    std::vector<experienceObtainedInfo> experienceObtainedList;

    // One line of the experience menu: a stat's value between two texts.
    struct statUIInfo {
        std::string Name;
        Ref<engine::Text> statAmountText;
        std::string extraTextAtStart;
        std::string extraTextAtEnd;
        bool statIsAmount = true;
    };

    // The experience menu: an in-game panel of the menu hub listing stat values, with the
    // experience bar moved into it while it is open.
    bool experienceMenuActive = true;
    bool experienceMenuOpened = false;
    std::vector<statUIInfo> statUIInfoList;
    Ref<Transform> experienceSliderPanelPositionInsideMenu;
    Ref<Transform> experienceSliderPanelPositionOutsideMenu;
    Ref<SceneObject> statsMenuPanel;
    Event<> eventOnExperienceMenuOpened;
    Event<> eventOnExperienceMenuClosed;
    Ref<::playerController> playerControllerManager;
    Ref<SceneObject> experienceMenuGameObject;
    Ref<menuPause> pauseManager;
    std::string menuPanelName = "Experience System";

    void openOrCloseExperienceMenu(bool state);
    // The menu key: toggles the menu unless the hub holds the player's menus closed.
    void inputOpenOrCloseObjectiveMenu();
    void openOrCLoseObjectiveMenuFromTouch();
    void updateStatsInfo();
    void enableOrDisableStatsMenuPanel(bool state);
    void setHideExperienceSliderAfterTimeState(bool state) {
        hideExperienceSliderAfterTime = state;
    }
    const engine::MessageTable* messageTable() const override;

    void updateExperienceInfo();
    void showLevelUpPanel();
    void stopShowLevelUpPanelCoroutine() { levelUpPanelLeft = -1; }
    void showExperienceSlider();
    void stopShowExperienceSliderCoroutine() { sliderLeft = -1; }
    void enableOrDisableHUD(bool state);
    // Places a gain text for a gain at `position` (world space) and starts its flight.
    void showExperienceText(const Vector3& position, int amount);
    // Where an off-screen point `q` (relative to the centre) is shown: on the border of the
    // centred rectangle of half size `halfSize`, along the ray from the centre through `q`.
    static Vector2 borderPoint(Vector2 q, Vector2 halfSize);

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
    void update() override;

  private:
    float levelUpPanelLeft = -1;
    float sliderLeft = -1;
    std::string levelText(const std::string& prefix) const;
    void moveExperienceTexts(float dt);
    engine::TaskHandle experienceMultiplierCoroutine;
    engine::Task multiplierTask(float amount, float duration);
    engine::Task initializeAfterDelay();
    void writeStat(const std::string& name, int value);
    int multiplierFactor() const;
};

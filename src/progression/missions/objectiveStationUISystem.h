// The player's station menu: the list of a mission board's missions (board mode) or one
// mission at a time (character mode), accepting missions and claiming rewards, and the two
// panels every mission uses: the short mission-accepted panel and the mission-complete panel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class ingameMenuPanel;
class menuPause;
class objectiveEventSystem;
class objectiveManager;
class playerController;
class playerExperienceSystem;
class usingDevicesSystem;

class objectiveStationUISystem : public engine::Behaviour {
  public:
    // The pause hub's names of the menus this one opens.
    static constexpr const char* boardMenuName = "Objective Station System";
    static constexpr const char* characterMenuName = "Character Objective Panel System";
    static constexpr const char* completeMenuName = "Mission Complete";

    bool objectiveStationUIEnabled = true;
    bool menuOpened = false;
    Color buttonUsable = Color(1, 1, 1, 1);
    Color buttonNotUsable = Color(0.4f, 0.4f, 0.4f, 1);
    bool disableMissionCompletePanelAfterTime = false;
    float delayToDisableMissionPanel = 3;
    bool onlyActiveNewMissionIfNoPreviousInProcess = false;
    bool onlyAddNewMissionsToPlayerLogMenuWithoutActivateThem = false;
    bool useBlurUIPanel = false;
    float dissableObjectiveAcceptedPanelDelay = 2;
    float delayToDissableCharacterPanelAfterAcceptMission = 1;
    std::string noMissionsAvailableText = "NO MISSIONS AVAILABLE";
    bool showMissionsWithHigherLevel = true;
    Event<> eventOnMissionWithHigherLevel;
    Event<> eventOnMissionAccepted;
    std::vector<objectiveStationSystem::objectiveInfo> currentObjectiveInfoList;
    std::vector<objectiveLogSystem::objectiveSlotInfo> objectiveSlotInfoList;
    Ref<objectiveStationSystem> currentObjectiveStationSystem;
    Ref<SceneObject> objectiveSlotPrefab;
    Ref<Transform> objectiveListContent;
    Ref<engine::Text> objectiveNameText;
    Ref<engine::Text> objectiveDescriptionText;
    Ref<engine::Text> objectiveFullDescriptionText;
    Ref<engine::Text> objectiveRewardsText;
    Ref<engine::Image> acceptObjectiveButtonImage;
    Ref<SceneObject> missionCompletePanel;
    Ref<engine::Text> missionCompleteNameText;
    Ref<engine::Text> missionCompleteRewardsText;
    Ref<SceneObject> objectiveStationMenu;
    Ref<SceneObject> missionAcceptedPanel;
    Ref<engine::Text> missionAcceptedNameText;
    Ref<SceneObject> characterObjectivePanelGameObject;
    Ref<engine::Text> characterObjectiveNameText;
    Ref<engine::Text> characterObjectiveDescriptionText;
    Ref<engine::Text> characterObjectiveFullDescriptionText;
    Ref<engine::Text> characterObjectiveRewardsText;
    Ref<SceneObject> characterAcceptMissionButton;
    Ref<SceneObject> chracterGetMissionRewardButton;
    Ref<SceneObject> playerControllerGameObject;
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<playerController> playerControllerManager;
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    Ref<objectiveManager> mainObjectiveManager;
    // Index into objectiveSlotInfoList, -1 for none.
    int currentObjectiveSlot = -1;
    // Index into currentObjectiveInfoList, -1 for none.
    int currentObjectiveInfo = -1;
    bool mobileControlsForcedHidden = false;
    bool useCharacterObjectivePanel = false;
    int currentCharacterObjectiveIndex = 0;
    bool componentInitialized = false;
    bool cameraPausedByCompletePanel = false;
    Ref<objectiveEventSystem> currentObjectiveEventSystem;
    bool startMissionAfterPressingClosingStationActive = false;

    void start() override;
    void update() override;
    void lateUpdate() override;

    // Mission panels.
    void showMissionAcceptedMessage(const std::string& missionAcceptedMessage);
    void showMissionCompleteMessageTemporarily(float delayToDisablePanel);
    void enableAndSetMissionCompletePanelInfo();
    void disableMissionCompletePanel();
    void showMissionCompleteMessage();

    // The station menu.
    void setCurrentObjectiveStationSystem(objectiveStationSystem* newObjectiveStationSystem);
    void openOrCloseObjectiveStationMenu(bool state);
    void openOrCloseObjectiveMenuFromTouch() { openOrCloseObjectiveStationMenu(!menuOpened); }
    void openOrCloseObjectiveStationMenuByButton();
    void setObjectiveInfoList();
    void checkPressedMission(SceneObject* objectiveSlot);
    void acceptMissionFromObjectiveStationPanel();
    void acceptMissionFromCharacterObjectivePanel();
    void getMissionRewardFromCharacterObjectivePanel();
    void checkStartCurrentMission();
    void startCurrentMission();
    void checkIfMissionsAvailableInCharacter();
    objectiveEventSystem* GetCurrentMission() const;
    objectiveEventSystem* GetCurrentCompleteMission() const {
        return currentObjectiveEventSystem.get();
    }
    void setMobileControlsHiddenState(bool hide);
    bool isAnyMissionPanelOpen() const;
    bool isMissionCompletePanelOpen() const;
    bool isUsingTouchControlsActive() const;
    void stopAcceptMissionFromCharacterObjectivePanelCoroutine() { characterCloseTimer = -1; }
    bool isMissionAcceptedPanelOpen() const;

  private:
    // The complete panel's own menu panel, when it has one.
    ingameMenuPanel* completePanelMenu() const;
    // Timed tasks, each a remaining time (negative: not running).
    float acceptedPanelTimer = -1;  // game seconds until the accepted panel hides
    // The accepted mission's message as authored and the language it was last written in: a
    // change of language writes the accepted panel's line again.
    std::string acceptedMessage, acceptedMessageLanguage;
    float completeCloseTimer = -1;   // game seconds until a temporary complete panel closes
    float slowMoTimer = -1;          // real seconds until the slow motion starts
    float characterCloseTimer = -1;  // game seconds until the character menu closes
    float startMissionTimer = -1;    // game seconds until the accepted mission starts

    objectiveLogSystem::objectiveSlotInfo* selectedSlot();
    const objectiveLogSystem::objectiveSlotInfo* selectedSlot() const;
    objectiveEventSystem* currentEntryMission() const;
    bool levelTooLow(const objectiveEventSystem& mission) const;
    void addOrStart(objectiveEventSystem& mission);
    void setAcceptTint(bool usable);
    void clearDetails();
    void destroySlots();
    void showCharacterEntry();
    void setTouchControlsShown(bool shown);
};

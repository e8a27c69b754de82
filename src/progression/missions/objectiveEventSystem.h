// One mission: a list of named sub-objectives completed in any order or in list order, or a
// counter that must reach a target, with an optional time limit and minimum player level.
// Level scripting drives it through the operations below; it is known by its key
// (missionID, missionScene). Complete is final; the reward is given at most once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class mapObjectInformation;
class objectiveLogSystem;
class playerComponentsManager;
class showGameInfoHud;
class playerExperienceSystem;
class objectiveStationUISystem;
class remoteEventSystem;
namespace engine {
class Text;
}

class objectiveEventSystem : public engine::Behaviour {
  public:
    // One sub-objective.
    struct objectiveInfo {
        // Compared exactly by addSubObjectiveComplete and removeSubObjectiveComplete.
        std::string Name;
        std::string objectiveName;
        std::string objectiveDescription;
        bool objectiveEnabled = true;
        bool giveExtraTime = false;
        float extraTime = 0;
        bool setObjectiveNameOnScreen = false;
        bool setObjectiveDescriptionOnScreen = false;
        bool subObjectiveComplete = false;
        // The entry's map marker, shown while it is the next step (or with all at once).
        bool useMapObjectInformation = false;
        Ref<mapObjectInformation> currentMapObjectInformation;
        bool useSoundOnSubObjectiveComplete = false;
        Ref<AudioClip> soundOnSubObjectiveComplete;
        Trelvik::Audio::AudioElement subObjectiveCompleteAudioElement;
        bool useEventOnSubObjectiveComplete = false;
        Event<> eventOnSubObjectiveComplete;
    };

    int missionID = 0;
    int missionScene = 0;
    bool missionAccepted = false;
    bool rewardsObtained = false;
    bool objectiveInProcess = false;
    bool objectiveComplete = false;
    bool useMinPlayerLevel = false;
    int minPlayerLevel = 0;
    Event<> eventOnNotEnoughLevel;
    std::vector<objectiveInfo> objectiveInfoList;
    bool useObjectiveCounterInsteadOfList = false;
    int objectiveCounterToComplete = 0;
    bool showObjectiveName = false;
    std::string generalObjectiveName;
    bool showObjectiveDescription = false;
    std::string generalObjectiveDescription;
    std::string objectiveFullDescription;
    std::string objectiveLocaltion;
    std::string objectiveRewards;
    // Hide the HUD texts this long (game time) after the start.
    bool hideObjectivePanelsAfterXTime = false;
    float timeToHideObjectivePanel = 0;
    bool objectivesFollowsOrder = false;
    int currentSubObjectiveIndex = 0;
    bool useTimeLimit = false;
    float timerSpeed = 1;
    float minutesToComplete = 0;
    float secondsToComplete = 0;
    // The tick sounds on the first tenth of every second below this remaining time.
    float secondSoundTimerLowerThan = 0;
    Ref<AudioClip> secondTimerSound;
    Trelvik::Audio::AudioElement secondTimerAudioElement;
    bool addObjectiveToPlayerLogSystem = true;
    // The player's mission panels: the accepted panel on start, the complete panel on the end.
    bool showMissionAcceptedPanel = false;
    bool showMissionCompletePanel = false;
    bool autoDisableMissionCompletePanel = false;
    float delayToDisableMissionPanel = 3;
    // The mission log: hide the slot once complete, drop it on a cancel.
    bool disableObjectivePanelOnMissionComplete = false;
    bool removeMissionSlotFromObjectiveLogOnCancelMission = false;
    bool cancelMissionIfPlayerDiesEnabled = false;
    Event<> eventWhenObjectiveComplete;
    bool callEventWhenObjectiveNotComplete = false;
    Event<> eventWhenObjectiveNotComplete;
    bool useEventOnObjectiveStart = false;
    Event<> eventOnObjectiveStart;
    bool useEventWhenLoadingGameAndObjectiveComplete = false;
    Event<> eventWhenLoadingGameAndObjectiveComplete;
    // Markers for the whole mission, shown on start and taken off when it ends.
    bool useExtraListMapObjectInformation = false;
    std::vector<Ref<mapObjectInformation>> extraListMapObjectInformation;
    // Played when the whole mission completes, and when it stops unfinished (not on a cancel).
    bool useSoundOnSubObjectiveComplete = false;
    Ref<AudioClip> soundOnSubObjectiveComplete;
    Trelvik::Audio::AudioElement subObjectiveCompleteAudioElement;
    bool useSoundOnObjectiveNotComplete = false;
    Ref<AudioClip> soundOnObjectiveNotComplete;
    Trelvik::Audio::AudioElement objectiveNotCompleteAudioElement;
    // Markers of every sub-objective at the start, or this long after it; else one at a time.
    bool enableAllMapObjectInformationAtOnce = false;
    bool enableAllMapObjectInformationOnTime = false;
    float timeToEnableAllMapObjectInformation = 0;
    // Total steps, computed on the first frame.
    int numberOfObjectives = 0;
    bool setCurrentPlayerManually = false;
    Ref<SceneObject> currentPlayerToConfigure;
    bool searchPlayerOnSceneIfNotAssigned = true;
    bool missionCanBeCancelledEnabled = true;
    bool canCancelPreviousMissionToStartNewOne = false;
    eventParameters::eventToCallWithGameObject eventWhenObjectiveCompleteSendPlayer;
    bool useEventObjectiveCompleteReward = false;
    bool giveRewardOnObjectiveComplete = false;
    eventParameters::eventToCallWithGameObject eventObjectiveCompleteReward;
    bool addMissionToLogIfMissionStartsAndNotBeingInProcess = false;
    bool showAmountOfSubObjectivesComplete = false;
    bool updateSubobjectivesCompleteOnLoadGame = true;
    bool resumeMissionOnLoadGameIfNotComplete = false;
    bool resetSubobjectivesIfCancellingMission = true;
    // Save points: the mission's completion, and each step done.
    bool saveGameOnMissionComplete = false;
    bool saveOnEachSubObjectiveComplete = false;
    // The HUD elements, found by group and element name in the player's HUD lookup.
    std::string timerPanelName = "Timer";
    std::string timerTextPanelName = "Timer Text";
    std::string objectiveInfoMainPanelName = "Objective Info";
    std::string objectiveTextInfoPanelName = "Objective Name Text";
    std::string objectiveDescriptionTextName = "Objective Description Text";
    std::string objectiveInfoPanelName = "Objective Info Panel";
    bool showDebugPrint = false;

    // Run-time state.
    float lastTimeObjectiveInProcess = 0;
    float totalSecondsTimer = 0;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    // The player's mission log, told of every start, sub-objective, stop, completion and reward.
    Ref<objectiveLogSystem> currentObjectiveLogSystem;
    Ref<showGameInfoHud> gameInfoHudManager;
    // The player's source registered as "Timer Audio Source"; the mission's sounds play on it.
    Ref<AudioSource> mainAudioSource;
    bool cancellingMisionActive = false;
    bool playerAssignedProperly = false;
    std::string currentObjectiveNameTextContent;
    std::string currentObjectiveDescriptionTextContent;
    // The target of the remote events a sub-objective may call.
    Ref<remoteEventSystem> mainRemoteEventSystem;
    // The HUD's mission texts and panel, when the scene gives them.
    Ref<engine::Text> currentObjectiveNameText;
    Ref<engine::Text> currentObjectiveDescriptionText;
    Ref<engine::Text> screenTimerText;
    Ref<SceneObject> objectiveInfoPanel;
    engine::TaskHandle disableObjectivePanelCoroutine;

    void startObjective();
    // Puts the mission into the log without starting it.
    void addObjectiveToPlayerLogMenu();
    void addSubObjectiveComplete(const std::string& subObjectiveName);
    void removeSubObjectiveComplete(const std::string& subObjectiveName);
    void increaseObjectiveCounter();
    void decreaseObjectiveCounter();
    void stopObjective();
    void cancelPreviousObjective();
    void setObjectiveComplete();
    void giveRewardToPlayer();
    void setCurrentPlayer(SceneObject* newPlayer);
    void setSubObjectiveCompleteListState(const std::vector<bool>& subObjectiveCompleteList);
    void setObjectiveAsCompleteOnLoad(bool rewardsObtainedValue);
    void updateUIElements();
    void checkRemoteEventsOnSubObjectiveComplete(
        const std::vector<std::string>& removeEventNameList);
    void disableHUDElements();
    // A save point: the player's save system writes a checkpoint of the game.
    void saveGameOnMissionStateChange();
    void stopDisableObjectivePanelCoroutine() { stopTask(disableObjectivePanelCoroutine); }
    void resetAllSubObjectives();
    void setObjectiveCompleteFromEditor();
    void addSubObjectiveCompleteFromEditor(const std::string& name);
    void assignIDToMission(int newID) { missionID = newID; }
    void assignMissionScene(int newMissionScene) { missionScene = newMissionScene; }

    SceneObject* GetCurrentPlayer() const { return currentPlayer.get(); }
    bool isRewardsObtained() const { return rewardsObtained; }
    bool isMissionAccepted() const { return missionAccepted; }
    bool isObjectiveInProcess() const { return objectiveInProcess; }
    bool isObjectiveComplete() const { return objectiveComplete; }
    bool isMissionCanBeCancelledEnabled() const { return missionCanBeCancelledEnabled; }
    bool isCancelMissionIfPlayerDiesEnabled() const { return cancelMissionIfPlayerDiesEnabled; }
    void setRewardsObtanedState(bool state) { rewardsObtained = state; }
    void setMissionAcceptedState(bool state) { missionAccepted = state; }

    // The description as shown: with " (done/total)" when the count is shown.
    std::string descriptionWithCount(const std::string& text) const;
    // The remaining time as shown, "mm:ss".
    static std::string timerText(float remainingSeconds);
    // The sub-objective whose texts are current: after the highest completed one.
    int currentEntryForTexts() const;

    void start() override;
    void update() override;

  private:
    objectiveStationUISystem* stationMenu() const;
    bool checkIfMissionCanBeStarted(const std::string& subObjectiveName);
    void setMissionInfoOnHUd();
    void setMissionInfoOnMap();
    // Markers of every entry that uses one, is enabled and has its map object.
    void createAllSubObjectiveMarkers();
    static bool hasMarker(const objectiveInfo& entry);
    void removeExtraListMarkers();
    void play(Trelvik::Audio::AudioElement& element);
    void restartDisableObjectivePanel();
    engine::Task disableObjectivePanel();
    engine::Text* findHudText(const std::string& group, const std::string& element);
    std::string localized(const std::string& text) const;
    bool numberOfObjectivesComputed = false;
    void computeNumberOfObjectives();
};

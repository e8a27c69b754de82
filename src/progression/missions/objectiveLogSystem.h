// The player's mission log: one slot per accepted mission with its texts, state flags and
// sub-objective flags, shown in a player menu where a mission is read, activated or cancelled.
// The slots are the missions' saved state: a load rebuilds them, also for missions whose
// component is not in the scene (a slot without mission).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class menuPause;
class objectiveEventSystem;
class objectiveManager;
class objectiveMenuIconElement;
class playerController;

class objectiveLogSystem : public engine::Behaviour {
  public:
    struct objectiveSlotInfo {
        Ref<SceneObject> objectiveSlotGameObject;
        std::string objectiveName;
        std::string objectiveDescription;
        std::string objectiveFullDescription;
        std::string objectiveLocation;
        std::string objectiveRewards;
        Ref<SceneObject> currentObjectiveIcon;
        Ref<SceneObject> objectiveCompletePanel;
        Ref<SceneObject> selectedObjectiveIcon;
        Ref<SceneObject> objectiveCompleteText;
        Ref<SceneObject> objectiveAcceptedText;
        bool disableObjectivePanelOnMissionComplete = false;
        bool addObjectiveToPlayerLogSystem = true;
        bool slotSelectedByPlayer = false;
        bool missionComplete = false;
        bool missionInProcess = false;
        bool rewardObtained = false;
        bool missionAccepted = false;
        int missionScene = 0;
        int missionID = 0;
        Ref<objectiveMenuIconElement> objectiveMenuIconElementManager;
        Ref<objectiveEventSystem> objectiveEventManager;
        std::vector<bool> subObjectiveCompleteList;
    };

    // One saved slot, as the missions save section hands it back.
    struct savedSlot {
        int missionScene = 0;
        int missionID = 0;
        bool disableObjectivePanelOnMissionComplete = false;
        bool addObjectiveToPlayerLogSystem = true;
        bool missionComplete = false;
        bool missionInProcess = false;
        bool rewardObtained = false;
        bool missionAccepted = false;
        std::string objectiveName;
        std::string objectiveDescription;
        std::string objectiveFullDescription;
        std::string objectiveLocation;
        std::string objectiveRewards;
        std::vector<bool> subObjectiveCompleteList;
    };

    bool openMenuEnabled = true;
    bool objectiveMenuActive = true;
    bool checkMinLevelOnMissions = false;
    Color buttonUsable = Color(1, 1, 1, 1);
    Color buttonNotUsable = Color(0.4f, 0.4f, 0.4f, 1);
    bool saveCurrentPlayerMissionsToSaveFile = false;
    std::string menuPanelName = "Objective Log System";
    std::string mainMissionManagerName = "Mission Manager";
    bool showDebugPrint = false;
    bool objectiveMenuOpened = false;
    bool objectiveInProcess = false;
    std::vector<objectiveSlotInfo> objectiveSlotInfoList;
    bool useEventIfSystemDisabled = false;
    engine::Event<> eventIfSystemDisabled;
    Ref<SceneObject> objectiveMenuGameObject;
    Ref<SceneObject> objectiveSlotPrefab;
    Ref<engine::Text> objectiveNameText;
    Ref<engine::Text> objectiveDescriptionText;
    Ref<engine::Text> objectiveFullDescriptionText;
    Ref<engine::Text> objectiveRewardsText;
    Ref<engine::Image> activeObjectiveButtonImage;
    Ref<engine::Image> cancelObjectiveButtonImage;
    Ref<Transform> objectiveListContent;
    Ref<SceneObject> playerControllerGameObject;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<objectiveManager> mainObjectiveManager;
    bool mainObjectiveManagerLocated = false;
    // The slot selected in the menu, by index; -1 for none.
    int currentObjectiveSlot = -1;
    Ref<objectiveEventSystem> currentObjectiveEventManager;

    // Called by missions.
    void addObjective(const std::string& objectiveName, const std::string& objectiveDescription,
                      const std::string& objectiveFullDescription,
                      const std::string& objectiveLocation, const std::string& objectiveRewards,
                      objectiveEventSystem* currentObjectiveEventSystem,
                      bool addObjectiveToPlayerLogSystem);
    void activeObjective(objectiveEventSystem& currentObjectiveEventSystem);
    void cancelObjective(objectiveEventSystem& currentObjectiveEventSystem);
    void objectiveComplete(objectiveEventSystem& currentObjectiveEventSystem);
    void setSubObjectiveCompleteState(int missionID, int missionScene, int subObjectiveIndex,
                                      bool state);
    void setObtainedRewardState(int missionID, int missionScene, bool state);
    void cancelPreviousObjective();

    // The menu and its buttons.
    void openOrCloseObjectiveMenu(bool state);
    const engine::MessageTable* messageTable() const override;
    void inputOpenOrCloseObjectiveMenu();
    // The touch button: toggles unless the pause hub holds the player's menus closed.
    void checkOpenOrCloseObjectiveMenuFromTouch();
    void openOrCLoseObjectiveMenuFromTouch() { openOrCloseObjectiveMenu(!objectiveMenuOpened); }
    void showObjectiveInformation(SceneObject* objectiveSlot);
    void activeObjective();
    void cancelObjective();
    void cancelCurrentMissionOnPlayerDead();
    objectiveEventSystem* getCurrentObjectiveEventSystem() const {
        return currentObjectiveEventManager.get();
    }
    void updateUIElements();
    bool isObjectiveMenuActive() const { return objectiveMenuActive; }
    bool isObjectiveInProcess() const { return objectiveInProcess; }
    void setObjectiveMenuActiveState(bool state) { objectiveMenuActive = state; }
    void setOpenMenuEnabled(bool state) { openMenuEnabled = state; }

    // Loading.
    void initializeMissionValues();
    objectiveEventSystem* getObjectiveEventSystem(int missionID, int missionSceneToSearch);
    void updateObjectiveCompleteSlotInfo(int objectiveSlotIndex);
    void updateSubObjectiveCompleteListSlotInfo(int objectiveSlotIndex,
                                                const std::vector<bool>& subObjectiveCompleteList);
    void removeObjectiveSlotFromMenu(int missionID, int missionScene);
    // A saved slot comes back: its mission restores itself when found, otherwise the slot lives
    // on without mission.
    void loadSavedSlot(const savedSlot& saved);

  private:
    // The index of the first slot of that mission, or -1; through an index of the slots that
    // loading keeps in step as it adds them, so loading many missions stays linear.
    int findSlotIndex(int missionID, int missionScene);
    void indexSlots();
    std::unordered_map<std::uint64_t, std::size_t> slotIndexByMission_;
    std::size_t indexedSlots_ = SIZE_MAX;
    const void* indexedData_ = nullptr;

    void setButtonsColor(bool activeUsable, bool cancelUsable);
    void clearDetails();
    void clearSelection();
    static void show(const Ref<SceneObject>& object, bool state);
    objectiveSlotInfo* selectedSlot();
};

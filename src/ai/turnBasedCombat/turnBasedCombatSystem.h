// The scene's turn-based combat. A named scene manager: one per scene, found through `Instance`
// or created by name through the manager administrator. It decides when a fight switches into
// turns (the player spotted for a while by close characters), hands the start and the end to the
// player's combat menu, which runs the fight, and serves it: the combat area on the ground,
// respawn points, formations, camera states, named effects, and the requests that single
// characters send through their combat actions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerCamera;
class turnBasedCombatUISystem;
class AIAroundManager;
class friendListManager;
class playerComponentsManager;
class turnBasedCombatTeamPositionsInfoData;
namespace engine {
class Task;
}

class turnBasedCombatSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Turn Combat System";
    static std::string getMainManagerName() { return mainManagerName; }

    // A named camera viewpoint: applying it moves the camera under `cameraPosition`.
    struct turnBasedCombatCameraInfo {
        std::string Name;
        Ref<Transform> cameraPosition;
        // For the size fallback: 0 leaves the state out; otherwise it serves combats whose larger
        // team is not bigger than this.
        int minTeamAmountToCheck = 0;
        bool useFixedLerpMovement = true;
        float fixedLerpMovementSpeed = 2;
        float regularMovementSpeed = 2;
        bool smoothCameraMovement = true;
        bool setCameraBackToPlayer = false;
    };
    struct turnBasedCombatEffectInfo {
        std::string Name;
        bool effectEnabled = true;
        Event<> eventOnEffect;
    };

    // ---- settings ----
    bool turnBasedCombatEnabled = true;
    float minWaitTimeToActiveCombatOnSpotted = 2;
    float minExtraWaitToReactivateCombatAfterRun = 3;
    LayerMask layerToAdjustToGround = LayerMask(8388609);
    float minDistanceToPlayerToStartCombat = 10;
    std::string defaultCameraStateNameOnTurnBasedCombatActive = "Default Turn Based Combat Camera";
    std::string defaultCameraStateNameOnReturnCameraToPlayer = "Return Camera To Player";
    std::vector<turnBasedCombatCameraInfo> turnBasedCombatCameraInfoList;
    std::vector<Ref<turnBasedCombatTeamPositionsInfoData>> turnBasedCombatTeamPositionsInfoDataList;
    std::string defaultEffectName = "Default Effect";
    std::vector<turnBasedCombatEffectInfo> turnBasedCombatEffectInfoList;
    std::vector<Ref<Transform>> positionToRespawnList;
    bool showDebugPrint = false;

    // ---- state and references ----
    bool turnBasedCombatActive = false;
    bool checkingMinWaitTimeToActiveCombatOnSpotted = false;
    bool freeCombatActive = false;
    Ref<SceneObject> mainPlayer;
    Ref<Camera> mainCamera;
    Ref<playerCamera> playerCameraManager;
    Ref<turnBasedCombatUISystem> mainTurnBasedCombatUISystem;
    Ref<AIAroundManager> mainAIAroundManager;
    Ref<friendListManager> mainFriendListManager;
    Ref<Transform> cameraParentTransform;
    Vector3 mainCameraTargetPosition;
    Quaternion mainCameraTargetRotation = Quaternion::identity();
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    float lastTimeCheckingMinWaitTimeToActiveCombatOnSpotted = 0;
    bool mainTurnBasedCombatUISystemLocated = false;
    bool useCustomCameraState = false;
    std::string customCameraState;
    float lastTimeCombatRunActive = -1;
    // Companions at the last arming or combat start; none when the player had none.
    std::optional<std::vector<Ref<SceneObject>>> currentPlayerFriendList;
    int minTeamAmountToCheck = 0;

    // The registered manager of the running scene, or null.
    static turnBasedCombatSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

    void findMainPlayer();
    void setCurrentPlayer(SceneObject* player);

    // ---- starting and ending ----
    void enableWaitTimeToActivateTurnBasedCombat();
    void disableWaitTimeToActivateTurnBasedCombat();
    void activateTurnBasedCombat() { activateOrDeactivateTurnBasedCombat(true); }
    void deactivateTurnBasedCombat() { activateOrDeactivateTurnBasedCombat(false); }
    void activateOrDeactivateTurnBasedCombat(bool state);
    void setTurnBasedCombatActiveState(bool state);
    void stopUpdateCoroutine();
    void updateLastTimeCombatRunActive(float value) { lastTimeCombatRunActive = value; }
    void clearCharactersAround();
    // One step of the start check (the update task runs it each physics step).
    void updateSystem();

    // ---- services to the combat menu ----
    void adjustTurnBasedCombatPositionToPlayer();
    turnBasedCombatTeamPositionsInfoData* getTurnBasedCombatTeamPositionsInfoData(
        int teamSize, const std::string& teamPositionInfoName, bool isPlayerTeam);
    // The respawn point nearest to the given point (the first of equally near ones); none when
    // the list has no set point.
    std::optional<Vector3> getClosestRespawnPosition(Vector3 currentPosition) const;
    const std::vector<Ref<Transform>>& getPositionToRespawnList() const {
        return positionToRespawnList;
    }
    void setMinTeamAmountToCheck(int newAmount) { minTeamAmountToCheck = newAmount; }
    void setUseCustomCameraState(bool state, const std::string& cameraStateName) {
        useCustomCameraState = state;
        customCameraState = cameraStateName;
    }
    void activateEffect(const std::string& effectName);
    void setFreeCombatActiveState(bool state);

    // ---- camera ----
    void setCameraState(const std::string& cameraStateName);
    void stopMovement();
    const turnBasedCombatCameraInfo* getCurrentCameraInfo() const;

    // ---- requests from characters, passed to the combat menu ----
    void updateAllCharacterStatsUIValue();
    void setNextTurn();
    void setCurrentCommandNameUsed(const std::string& commandName);
    void checkTeamsDeadStateAfterCharacterDeath(Transform* characterTransform);
    void checkCharacterStateAfterResurrect(Transform* characterTransform);
    void inputConfirmCommand();
    void inputCancelCommand();
    void inputSelectNextTarget();
    void inputSelectPreviousTarget();
    void inputToggleCombatMode();
    void checkPlayerStateOnDeathDuringCombat() {}

  private:
    static engine::Ref<turnBasedCombatSystem> _turnBasedCombatSystemInstance;
    bool instanceInitialized = false;
    engine::TaskHandle updateCoroutine;
    engine::TaskHandle cameraState;
    int currentTurnBasedCombatCameraInfo = -1;
    engine::Task updateSystemCoroutine();
    engine::Task adjustCamera();
    void takeFriendSnapshot();
    turnBasedCombatUISystem* findCombatMenu();
    bool menuPlayerTurn() const;
    turnBasedCombatUISystem* locatedMenu() const;
    void log(const std::string& line) const;
};

// The player roster: the characters a person can control in the level. Entry 0 is the main
// player for the whole program. The roster fans the game manager's pause, load and save
// requests out to every character and switches which character the person controls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
class playerCamera;
class playerInputManager;
class menuPause;
class playerComponentsManager;
class friendListManager;
class switchCompanionSystem;
class saveGameSystem;
class dynamicSplitScreenSystem;
namespace engine {
class Task;
}

class playerCharactersManager : public engine::Behaviour {
  public:
    struct playerInfo {
        std::string Name;
        Ref<SceneObject> playerParentGameObject;
        // The character's identity in every comparison.
        Ref<SceneObject> playerControllerGameObject;
        Ref<SceneObject> playerCameraGameObject;
        Ref<playerController> playerControllerManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerInputManager> playerInput;
        Ref<menuPause> pauseManager;
        Ref<playerComponentsManager> mainPlayerComponentsManager;
        Ref<::friendListManager> mainFriendListManager;
        Ref<::switchCompanionSystem> mainSwitchCompanionSystem;
        Ref<::saveGameSystem> mainSaveGameSystem;
        bool useByAI = false;
        bool showEventSettings = false;
        Event<> eventToSetCharacterAsAI;
        Event<> eventToSetCharacterAsPlayer;
        bool useOnlyKeyboard = false;
        bool followMainPlayerOnSwitchCompanion = true;
    };

    bool searchPlayersAtStart = false;
    std::vector<playerInfo> playerList;
    Ref<SceneObject> mainCharacter;
    int currentNumberOfPlayers = 1;
    Vector3 newPlayerPositionOffset;
    Vector3 currentCharacterPosition;
    std::vector<Ref<SceneObject>> auxPlayerList;
    // Point into `playerList`; re-pointed whenever the list is rebuilt.
    playerInfo* currentPlayeraInfoActive = nullptr;
    playerInfo* previousCharacterInfoActive = nullptr;
    bool setCurrentCharacterToControlAndAIAtStart = false;
    std::string currentCharacterToControlName = "Player 1";
    bool characterToControlAtStartConfigured = false;
    float delayTimeToChangeBetweenCharacters = 1;
    int currentCharacterToControlIndex = 0;
    float lastTimeCharacterChange = 0;

    // Local multiplayer: one screen divided among several local players.
    struct cameraInfo {
        // The viewport of that player's cameras, as fractions of the screen.
        float newX = 0;
        float newY = 0;
        float newW = 1;
        float newH = 1;
    };
    struct cameraStates {
        std::string Name;
        int numberfOfPlayers = 0;
        // One per player, in roster order.
        std::vector<cameraInfo> cameraInfoList;
    };

    std::vector<Ref<SceneObject>> extraCharacterList;
    std::string cameraStateNameToUse = "1 Player";
    std::vector<cameraStates> cameraStatesList;
    std::vector<std::string> cameraStatesListString;
    int currentCameraStateIndex = 0;
    Vector2 regularReferenceResolution{1280, 720};
    Vector2 splitReferenceResolution{2560, 1440};
    bool configureLocalMultiplayerCharactersOnAwake = false;
    int numberOfPlayersOnAwake = 0;
    std::string cameraStateNameOnAwake;
    Ref<dynamicSplitScreenSystem> mainDynamicSplitScreenSystem;
    Ref<SceneObject> extraPlayerPrefab;
    Ref<Transform> initialMultiplayerSpawnPosition;
    Ref<SceneObject> onlinePlayerPrefab;
    bool useTransformPositionListToSpawnOnlinePlayer = false;
    std::vector<Ref<Transform>> transformPositionListToSpawnOnlinePlayer;
    bool spawnOnlinePlayersOnStart = false;
    int numberOfOnlinePlayersToSpawnOnStart = 0;

    // The roster that published last, and its count then (read by the static panel check).
    static std::vector<playerInfo> playerListValue;
    static int playerListCount;

    static playerCharactersManager* Instance();
    void getComponentInstance();
    void getComponentInstanceOnApplicationPlaying();

    // Queries: entry 0 is the main player; none when the roster is empty.
    SceneObject* getMainPlayerGameObject() const;
    Transform* getMainPlayerTransform() const;
    playerController* getMainPlayerController() const;
    playerCamera* getMainPlayerCamera() const;
    Camera* getMainPlayerCameraComponent() const;
    Transform* getMainPlayerCameraTransform() const;
    int getPlayerListCount() const { return static_cast<int>(playerList.size()); }
    menuPause* getPauseManagerFromPlayerByIndex(int index) const;
    bool isCharacterInList(SceneObject* characterToSearch) const;
    bool anyCharacterDead() const;

    // Building the roster.
    void checkPlayerElementsOnScene();
    bool checkNotNullPlayerElements() const;
    void searchPlayersOnTheLevel(bool creatingNewPlayers, bool creatingCharactersOnEditor);
    void updatePlayersInfoOnTheLevel();
    void addPlayerToList(SceneObject* newPlayerGameObject, int playerIndex,
                         bool creatingNewPlayers);

    // Fan-out to every character's save hub, in list order.
    void checkGameInfoToLoad(int lastSaveNumber, const std::string& currentSaveDataPath,
                             const std::string& extraFileString);
    void checkComponentsToInitialize();
    void saveGameInfoFromEditor(int lastSaveNumber, const std::string& infoTypeName,
                                const std::string& extraFileString);
    void saveGameWhenReturningHomeMenu();

    // Pauses or resumes the menu of every player-run character.
    void setCharactersManagerPauseState(bool state);

    // Control switching.
    void setAsCurrentCharacterToControlByName(const std::string& playerName);
    void setAsCurrentCharacterToControlByPlayerGameObject(SceneObject* playerGameObjectToSearch);
    void setAsCurrentCharacterToControlByPlayerTransform(Transform* playerTransformToSearch);
    void setNextCharacterToControl();
    void inputSetNextCharacterToControl();
    void setAsCurrentPlayerActive(const std::string& playerName);

    void checkIfPlayerIsLookingAtDeadTarget(Transform* deadTarget, Transform* placeToShoot);
    static void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard, int playerID);

    // ---- local multiplayer set-up and split screen ----
    // Copies or destroys extra characters until there are `currentNumberOfPlayers`, then
    // rebuilds the roster.
    void setNumberOfPlayers(bool creatingCharactersOnEditor);
    void addExtraPlayerOnSceneForMultiplayer(int numberOfExtraPlayers);
    // Viewports, canvases and audio listeners of every entry.
    void setCameraConfiguration(bool creatingCharactersOnEditor);
    void updateHUD(bool creatingCharactersOnEditor);
    // Local player numbers: keyboard-only players do not use up a gamepad number.
    void setPlayerID(bool creatingCharactersOnEditor);
    void assignMapSystem(bool creatingCharactersOnEditor);
    // Makes a canvas created later for one player follow the split screen.
    void updateCanvasValuesByPlayer(SceneObject* playerControllerGameObject,
                                    SceneObject* pauseManagerObject, SceneObject* newCanvasPanel);
    void enableOrDisableSingleCameraState(bool state, bool creatingCharactersOnEditor);
    void enableOrDisableDynamicSplitCameraState(bool state, bool creatingCharactersOnEditor);
    cameraStates* getCameraStateByName(const std::string& cameraStateName);
    // A character spawned while the game runs joins the roster.
    void addNewPlayerSpawned(SceneObject* newPlayer);
    void spawnPlayerOnSceneForMultiplayer();
    void addSpawnedPlayerOnSceneForMultiplayer(SceneObject* newCharacter);
    void setNewPositionToPlayersOnScene(const std::vector<Ref<Transform>>& positionList);
    // Edit-time tooling.
    void setExtraCharacterList();
    void getCameraStateListString();
    void toogleUseOnlyKeyboardGamepad(const std::string& playerName);

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task setCharacterToControlAtStart();
    engine::Task spawnOnlinePlayersAfterStart();
    void configureLocalMultiplayerOnAwake();
    void publishPlayerList();

    static engine::Ref<playerCharactersManager> _playerCharactersManagerInstance;
    bool instanceInitialized = false;
    engine::TaskHandle characterToControlAtStartTask;
    engine::TaskHandle spawnOnlinePlayersTask;
};

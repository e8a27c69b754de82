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

    // Local multiplayer settings (their set-up is built with local multiplayer).
    bool configureLocalMultiplayerCharactersOnAwake = false;
    bool spawnOnlinePlayersOnStart = false;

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

    // Local multiplayer: canvases of one player (built with local multiplayer).
    void updateCanvasValuesByPlayer(SceneObject* playerControllerGameObject,
                                    SceneObject* pauseManagerObject, SceneObject* newCanvasPanel);

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task setCharacterToControlAtStart();
    void publishPlayerList();

    static engine::Ref<playerCharactersManager> _playerCharactersManagerInstance;
    bool instanceInitialized = false;
    engine::TaskHandle characterToControlAtStartTask;
};

/*
 * Keeps the roster of player-run characters in step with the scene and acts on it as a group. A
 * rebuild finds the characters, gathers each one's controller, camera, input, pause and save
 * components into an entry, and numbers the entries in search order. Pause, load and save requests
 * then loop over those entries, while control switching makes one entry the player and hands the
 * rest to the computer. The current and previous entries are raw pointers into the list, so any
 * step that rebuilds the list must re-point them. A static copy of the list, published at the end
 * of awake, serves the panel check that runs without an instance.
 */
#include "src/core/managers/playerCharactersManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "src/input/playerInputManager.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

engine::Ref<playerCharactersManager> playerCharactersManager::_playerCharactersManagerInstance;
std::vector<playerCharactersManager::playerInfo> playerCharactersManager::playerListValue;
int playerCharactersManager::playerListCount = 0;

playerCharactersManager* playerCharactersManager::Instance() {
    return _playerCharactersManagerInstance.get();
}

void playerCharactersManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _playerCharactersManagerInstance, instanceInitialized);
}

void playerCharactersManager::getComponentInstanceOnApplicationPlaying() {
    if (engine::Application::isPlaying()) getComponentInstance();
}

// The table is a function-local static, built on the first call and shared by all instances, so
// the returned pointer stays valid. It lists the two methods that can be reached by message name;
// a method renamed here must keep its string in step with whoever sends the message.
const engine::MessageTable* playerCharactersManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getComponentInstance", &playerCharactersManager::getComponentInstance)
            .add("inputSetNextCharacterToControl",
                 &playerCharactersManager::inputSetNextCharacterToControl);
    return &table;
}

void playerCharactersManager::awake() {
    // A duplicate still builds and publishes its own list before its object goes.
    getComponentInstance();
    // These two values are copied before the roster is built and before
    // configureLocalMultiplayerOnAwake runs, so that the set-up starts from the awake settings and
    // not from the general defaults.
    if (configureLocalMultiplayerCharactersOnAwake) {
        cameraStateNameToUse = cameraStateNameOnAwake;
        currentNumberOfPlayers = numberOfPlayersOnAwake;
    }
    // Rebuilds only if the list is empty or has an entry without a character, so a roster already
    // filled in is kept. With searchPlayersAtStart the next line rebuilds it regardless.
    checkPlayerElementsOnScene();
    if (searchPlayersAtStart) updatePlayersInfoOnTheLevel();
    if (configureLocalMultiplayerCharactersOnAwake) configureLocalMultiplayerOnAwake();
    // Taken after the last step that can rebuild the list, because the pointer refers to an
    // element of playerList. Entry 0 starts as the current one; with an empty roster the pointer
    // is left as it was.
    if (!playerList.empty()) currentPlayeraInfoActive = &playerList[0];
    publishPlayerList();
}

void playerCharactersManager::start() {
    if (setCurrentCharacterToControlAndAIAtStart)
        characterToControlAtStartTask = startTask(setCharacterToControlAtStart());
    if (spawnOnlinePlayersOnStart)
        spawnOnlinePlayersTask = startTask(spawnOnlinePlayersAfterStart());
}

// Waits a tenth of a second, then gives control to the character named in
// currentCharacterToControlName and leaves the others to the computer. It does nothing with fewer
// than two characters, or when the configured flag is already set. The flag is set after the
// attempt even if the name was refused.
engine::Task playerCharactersManager::setCharacterToControlAtStart() {
    co_await engine::waitForSeconds(0.1f);
    if (!characterToControlAtStartConfigured && playerList.size() > 1) {
        setAsCurrentCharacterToControlByName(currentCharacterToControlName);
        characterToControlAtStartConfigured = true;
    }
}

// Stores a copy of the list and its size in the statics. Later changes to playerList do not reach
// the copy until this runs again.
void playerCharactersManager::publishPlayerList() {
    playerListValue = playerList;
    playerListCount = static_cast<int>(playerList.size());
}

// ---- queries ----

SceneObject* playerCharactersManager::getMainPlayerGameObject() const {
    return playerList.empty() ? nullptr : playerList[0].playerControllerGameObject.get();
}

Transform* playerCharactersManager::getMainPlayerTransform() const {
    SceneObject* player = getMainPlayerGameObject();
    return player ? &player->transform() : nullptr;
}

playerController* playerCharactersManager::getMainPlayerController() const {
    return playerList.empty() ? nullptr : playerList[0].playerControllerManager.get();
}

playerCamera* playerCharactersManager::getMainPlayerCamera() const {
    return playerList.empty() ? nullptr : playerList[0].playerCameraManager.get();
}

// Goes from entry 0 to its player camera and then to the engine camera, giving null as soon as one
// link is absent. Callers must therefore expect null even when the roster has entries.
Camera* playerCharactersManager::getMainPlayerCameraComponent() const {
    playerCamera* camera = getMainPlayerCamera();
    return camera ? camera->getMainCamera() : nullptr;
}

Transform* playerCharactersManager::getMainPlayerCameraTransform() const {
    Camera* camera = getMainPlayerCameraComponent();
    return camera ? &camera->transform() : nullptr;
}

// The index counts from 0 and is checked at both ends: with two players, 0 and 1 are accepted
// while -1 and 2 give null. A valid entry can still give null if its character has no pause
// component.
menuPause* playerCharactersManager::getPauseManagerFromPlayerByIndex(int index) const {
    if (index < 0 || index >= getPlayerListCount()) return nullptr;
    return playerList[static_cast<std::size_t>(index)].pauseManager.get();
}

bool playerCharactersManager::isCharacterInList(SceneObject* characterToSearch) const {
    if (!characterToSearch) return false;
    for (const playerInfo& entry : playerList)
        if (entry.playerControllerGameObject.get() == characterToSearch) return true;
    return false;
}

// An entry without a controller counts as not dead, so an empty roster answers false.
bool playerCharactersManager::anyCharacterDead() const {
    for (const playerInfo& entry : playerList)
        if (entry.playerControllerManager && entry.playerControllerManager->isDead) return true;
    return false;
}

// ---- building the roster ----

bool playerCharactersManager::checkNotNullPlayerElements() const {
    if (playerList.empty()) return true;
    for (const playerInfo& entry : playerList)
        if (!entry.playerControllerGameObject) return true;
    return false;
}

void playerCharactersManager::checkPlayerElementsOnScene() {
    if (checkNotNullPlayerElements()) updatePlayersInfoOnTheLevel();
}

// Rebuilds without condition, unlike checkPlayerElementsOnScene. Passing false for
// creatingNewPlayers leaves the characters where they stand.
void playerCharactersManager::updatePlayersInfoOnTheLevel() {
    searchPlayersOnTheLevel(false, false);
}

// Clears the list and builds it again from the controllers in the scene that are not computer-run.
// Entries are made afresh, so per-entry values such as useByAI and the two events go back to their
// defaults. If the current or previous character is no longer found, its pointer stays null.
void playerCharactersManager::searchPlayersOnTheLevel(bool creatingNewPlayers,
                                                      bool creatingCharactersOnEditor) {
    // The current and previous entries are found again by their character after the rebuild.
    const Ref<SceneObject> currentCharacter =
        currentPlayeraInfoActive ? currentPlayeraInfoActive->playerControllerGameObject : nullptr;
    const Ref<SceneObject> previousCharacter =
        previousCharacterInfoActive ? previousCharacterInfoActive->playerControllerGameObject
                                    : nullptr;
    // Cleared before the list is, since both point at elements that clear() destroys.
    currentPlayeraInfoActive = nullptr;
    previousCharacterInfoActive = nullptr;
    playerList.clear();
    auxPlayerList.clear();
    currentCharacterPosition = Vector3::zero();

    // Every player-run character, in the engine's search order (creation order).
    for (playerController* controller : engine::findObjectsOfType<playerController>())
        if (!controller->usedByAI) auxPlayerList.emplace_back(&controller->sceneObject());

    // Room for all entries is reserved up front, so adding them does not move the ones already
    // stored.
    playerList.reserve(auxPlayerList.size());
    for (std::size_t i = 0; i < auxPlayerList.size(); ++i)
        if (SceneObject* player = auxPlayerList[i].get())
            addPlayerToList(player, static_cast<int>(i), creatingNewPlayers);

    // The pointers are set again only now that the list is complete. The match is by character
    // object, not by name, because names follow the search order and may have changed hands.
    for (playerInfo& entry : playerList) {
        if (currentCharacter && entry.playerControllerGameObject == currentCharacter)
            currentPlayeraInfoActive = &entry;
        if (previousCharacter && entry.playerControllerGameObject == previousCharacter)
            previousCharacterInfoActive = &entry;
    }
}

// Builds one entry from a character and appends it. playerIndex counts from 0 while the visible
// numbers count from 1: index 1 gives the name "Player 2" and the controller's playerID 2. A
// character without a playerComponentsManager still gets an entry, with its component references
// empty, which is why users of the list test each reference.
void playerCharactersManager::addPlayerToList(SceneObject* newPlayerGameObject, int playerIndex,
                                              bool creatingNewPlayers) {
    if (!newPlayerGameObject) return;
    playerInfo entry;
    entry.Name = "Player " + std::to_string(playerIndex + 1);
    entry.followMainPlayerOnSwitchCompanion = true;
    entry.playerControllerGameObject = newPlayerGameObject;

    if (auto* registry = newPlayerGameObject->getComponent<playerComponentsManager>()) {
        entry.mainPlayerComponentsManager = registry;
        entry.playerControllerManager = registry->mainPlayerController;
        entry.playerCameraManager = registry->mainPlayerCamera;
        entry.playerInput = registry->mainPlayerInputManager;
        entry.pauseManager = registry->mainPauseManager;
        entry.mainFriendListManager = registry->mainFriendListManager;
        entry.mainSwitchCompanionSystem = registry->mainSwitchCompanionSystem;
        entry.mainSaveGameSystem = registry->mainSaveGameSystem;
    }

    playerController* controller = entry.playerControllerManager.get();
    if (controller) {
        entry.playerCameraGameObject = controller->playerCameraGameObject;
        controller->playerID = playerIndex + 1;
    }

    // The root is the parent of the pause component's object; it takes the entry's name.
    if (menuPause* pause = entry.pauseManager.get()) {
        if (Transform* parent = pause->transform().parent()) {
            entry.playerParentGameObject = &parent->sceneObject();
            parent->sceneObject().setName(entry.Name);
        }
    }

    // Entry 0 sets the starting point from which newly created characters are lined up, so it has
    // to be added before the others.
    if (playerIndex == 0) currentCharacterPosition = newPlayerGameObject->transform().position();

    // Each new character is moved one offset beyond the last one placed; the one whose root is
    // mainCharacter keeps its place. With the main character first at (0,0,0) and an offset of
    // (2,0,0), Player 2 goes to (2,0,0) and Player 3 to (4,0,0). The camera object is moved to the
    // same point as its character.
    if (creatingNewPlayers && !(entry.playerParentGameObject == mainCharacter)) {
        currentCharacterPosition = currentCharacterPosition + newPlayerPositionOffset;
        newPlayerGameObject->transform().setPosition(currentCharacterPosition);
        if (SceneObject* camera = entry.playerCameraGameObject.get())
            camera->transform().setPosition(currentCharacterPosition);
    }

    playerList.push_back(std::move(entry));
}

// ---- fan-out to the save hubs ----

void playerCharactersManager::checkGameInfoToLoad(int lastSaveNumber,
                                                  const std::string& currentSaveDataPath,
                                                  const std::string& extraFileString) {
    // The roster may not have been built yet when the game manager's creation step comes first;
    // a load that reached nobody would let the next save overwrite the slot with defaults.
    checkPlayerElementsOnScene();
    // Only a warning: the loop below then has nothing to visit and the call returns normally.
    if (playerList.empty())
        engine::Debug::logWarning("WARNING: no player characters found to load the save slot " +
                                  std::to_string(lastSaveNumber) + " into");
    for (const playerInfo& entry : playerList)
        if (saveGameSystem* saveSystem = entry.mainSaveGameSystem.get())
            saveSystem->checkGameInfoToLoad(lastSaveNumber, currentSaveDataPath, extraFileString);
}

// Makes sure of the roster first, as the load does, so it also works when called before awake has
// filled the list.
void playerCharactersManager::checkComponentsToInitialize() {
    checkPlayerElementsOnScene();
    for (const playerInfo& entry : playerList)
        if (saveGameSystem* saveSystem = entry.mainSaveGameSystem.get())
            saveSystem->checkComponentsToInitialize();
}

// Uses the roster as it stands, with no rebuild beforehand. Characters without a save hub are
// passed over.
void playerCharactersManager::saveGameInfoFromEditor(int lastSaveNumber,
                                                     const std::string& infoTypeName,
                                                     const std::string& extraFileString) {
    for (const playerInfo& entry : playerList)
        if (saveGameSystem* saveSystem = entry.mainSaveGameSystem.get())
            saveSystem->saveGameInfoFromEditor(lastSaveNumber, infoTypeName, extraFileString);
}

void playerCharactersManager::saveGameWhenReturningHomeMenu() {
    for (const playerInfo& entry : playerList)
        if (saveGameSystem* saveSystem = entry.mainSaveGameSystem.get())
            saveSystem->saveGameWhenReturningHomeMenu();
}

// ---- pause ----

void playerCharactersManager::setCharactersManagerPauseState(bool state) {
    for (const playerInfo& entry : playerList) {
        if (entry.useByAI) continue;
        menuPause* pause = entry.pauseManager.get();
        if (pause && pause->gamePaused != state) pause->setMenuPausedState(state);
    }
}

// ---- control switching ----

void playerCharactersManager::setAsCurrentCharacterToControlByName(const std::string& playerName) {
    playerInfo* controlled = nullptr;
    for (playerInfo& entry : playerList)
        if (entry.Name == playerName) {
            controlled = &entry;
            break;
        }
    // A name that matches no entry would leave every character computer-run and nobody to
    // control; such a request is refused.
    if (!controlled) {
        engine::Debug::logWarning("WARNING: no character called " + playerName +
                                  " in the player list; the controlled character is unchanged");
        return;
    }

    // Saved before the loop below overwrites the current entry. Choosing the character already
    // under control makes previous and current the same entry.
    previousCharacterInfoActive = currentPlayeraInfoActive;
    if (playerInfo* previous = previousCharacterInfoActive) {
        playerCamera* previousCamera = previous->playerCameraManager.get();
        Camera* previousEngineCamera = previousCamera ? previousCamera->getMainCamera() : nullptr;
        for (playerInfo& entry : playerList) {
            if (entry.Name != playerName || !entry.playerCameraManager) continue;
            // The new character's camera is told where the old view was before control changes. If
            // the previous character has no engine camera, the zero position and identity rotation
            // are passed instead.
            entry.playerCameraManager->setPreviousCharacterControl(
                previous->playerControllerGameObject.get(),
                previousEngineCamera ? previousEngineCamera->transform().position()
                                     : Vector3::zero(),
                previousEngineCamera ? previousEngineCamera->transform().rotation()
                                     : Quaternion::identity(),
                previousCamera && previousCamera->isFirstPersonActive());
        }
    }

    bool controlledUsesTouchControls = false;
    for (std::size_t i = 0; i < playerList.size(); ++i) {
        playerInfo& entry = playerList[i];
        // Friends are dropped for every entry, the newly controlled one included; the partner
        // links are rebuilt after this loop.
        if (friendListManager* friends = entry.mainFriendListManager.get())
            friends->removeAllFriends();
        playerInputManager* input = entry.playerInput.get();
        // Every character, controlled or not, reads the input of local player 1.
        if (input) input->switchPlayerID(1);
        // Read after the player number has been switched, and used both for this entry's touch
        // controls and, if it becomes the player, for the cursor step after the loop.
        const bool usingTouchControls = input && input->isUsingTouchControls();
        const bool becomesPlayer = entry.Name == playerName;

        if (becomesPlayer) {
            currentPlayeraInfoActive = &entry;
            // The companion system's event is raised before the entry's own, on both branches.
            if (entry.mainSwitchCompanionSystem)
                entry.mainSwitchCompanionSystem->eventToSetCharacterAsPlayer.invoke();
            entry.eventToSetCharacterAsPlayer.invoke();
            // Kept in step with the current entry, because setNextCharacterToControl counts on
            // from this index.
            currentCharacterToControlIndex = static_cast<int>(i);
            controlledUsesTouchControls = usingTouchControls;
        } else {
            if (entry.mainSwitchCompanionSystem)
                entry.mainSwitchCompanionSystem->eventToSetCharacterAsAI.invoke();
            entry.eventToSetCharacterAsAI.invoke();
        }
        // Set after the events, so a listener that reads useByAI still sees the value from before
        // the switch.
        entry.useByAI = !becomesPlayer;
        // On touch input the camera control and joystick are turned on for the controlled
        // character and off for the others, so a single character answers the touches.
        if (usingTouchControls) {
            if (entry.pauseManager) entry.pauseManager->useTouchControls = becomesPlayer;
            input->enableOrDisableTouchCameraControl(becomesPlayer);
            input->enableOrDisableTouchMovementJoystickForButtons(becomesPlayer);
        }
    }

    // Touch control needs a visible, unlocked cursor here; if it is already visible, neither
    // setting is touched.
    if (controlledUsesTouchControls && !menuPause::isCursorVisible()) {
        menuPause::setCursorVisibleState(true);
        menuPause::setCursorLockState(false);
    }

    // The other characters follow the newly controlled one as companions, or stop following.
    SceneObject* controlledObject = currentPlayeraInfoActive->playerControllerGameObject.get();
    for (playerInfo& entry : playerList) {
        SceneObject* character = entry.playerControllerGameObject.get();
        if (!character || character == controlledObject) continue;
        auto* objectives = character->getComponentInChildren<findObjectivesSystem>();
        if (!objectives) continue;
        // An existing partner is removed before the new one is added, so the character does not go
        // on following the one that was controlled before.
        if (objectives->partnerFound) objectives->removePartner();
        if (entry.followMainPlayerOnSwitchCompanion)
            objectives->addPlayerAsPartner(controlledObject);
        else
            objectives->removeCurrentPartner();
    }
}

// Turns a character object into its roster name and switches by that name. A null or unlisted
// object changes nothing.
void playerCharactersManager::setAsCurrentCharacterToControlByPlayerGameObject(
    SceneObject* playerGameObjectToSearch) {
    if (!playerGameObjectToSearch) return;
    for (const playerInfo& entry : playerList)
        if (entry.playerControllerGameObject.get() == playerGameObjectToSearch) {
            // Copied so that the name does not depend on the entry it came from while the switch
            // changes the roster and raises events.
            const std::string name = entry.Name;
            setAsCurrentCharacterToControlByName(name);
            return;
        }
}

void playerCharactersManager::setAsCurrentCharacterToControlByPlayerTransform(
    Transform* playerTransformToSearch) {
    if (playerTransformToSearch)
        setAsCurrentCharacterToControlByPlayerGameObject(&playerTransformToSearch->sceneObject());
}

// Steps to the following entry and wraps at the end: with three characters, index 2 gives 3, which
// becomes 0. With fewer than two there is nobody to switch to.
void playerCharactersManager::setNextCharacterToControl() {
    if (playerList.size() < 2) return;
    std::size_t next = static_cast<std::size_t>(currentCharacterToControlIndex) + 1;
    if (next >= playerList.size()) next = 0;
    const std::string name = playerList[next].Name;
    setAsCurrentCharacterToControlByName(name);
}

// Input entry point for the switch, limited by a delay and refused while the current character is
// busy or driving. A refused press does not restart the delay.
void playerCharactersManager::inputSetNextCharacterToControl() {
    const float now = engine::Time::time();
    // The delay must be exceeded, not just reached: with a delay of 1 and the last change at 5.0,
    // a press at 6.0 is ignored and one at 6.1 goes through.
    if (now <= lastTimeCharacterChange + delayTimeToChangeBetweenCharacters) return;
    if (currentPlayeraInfoActive) {
        if (playerController* controller = currentPlayeraInfoActive->playerControllerManager.get())
            if (controller->playerIsBusy() || controller->driving) return;
    }
    setNextCharacterToControl();
    lastTimeCharacterChange = now;
}

// Replaces the active character in place: the old one's root is turned off and the new one's is
// turned on with the old position, rotations and camera direction. Unlike
// setAsCurrentCharacterToControlByName, it raises no switch events and leaves useByAI and
// currentCharacterToControlIndex alone.
void playerCharactersManager::setAsCurrentPlayerActive(const std::string& playerName) {
    playerInfo* current = currentPlayeraInfoActive;
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    Quaternion cameraRotation = Quaternion::identity();
    if (current) {
        SceneObject* controllerObject = current->playerControllerGameObject.get();
        SceneObject* cameraObject = current->playerCameraGameObject.get();
        // The root is the parent of the pause object, so moving the camera and the character under
        // the pause object puts them below the root. Turning the root off then hides all of them
        // together, which is why this comes first.
        if (menuPause* pause = current->pauseManager.get()) {
            if (cameraObject) cameraObject->transform().setParent(&pause->transform());
            if (controllerObject) controllerObject->transform().setParent(&pause->transform());
        }
        if (SceneObject* root = current->playerParentGameObject.get()) root->setActive(false);
        if (controllerObject) {
            position = controllerObject->transform().position();
            rotation = controllerObject->transform().rotation();
        }
        if (cameraObject) cameraRotation = cameraObject->transform().rotation();
    }

    // The last entry of that name becomes current.
    playerInfo* next = nullptr;
    for (playerInfo& entry : playerList)
        if (entry.Name == playerName) next = &entry;
    if (!next) return;
    currentPlayeraInfoActive = next;
    // The pose is applied while the new root may still be off, so the character is already in
    // place when the root is turned on.
    if (SceneObject* controllerObject = next->playerControllerGameObject.get())
        controllerObject->transform().setPositionAndRotation(position, rotation);
    if (SceneObject* cameraObject = next->playerCameraGameObject.get())
        cameraObject->transform().setRotation(cameraRotation);
    if (SceneObject* root = next->playerParentGameObject.get()) root->setActive(true);
}

// ---- dead targets and panels ----

void playerCharactersManager::checkIfPlayerIsLookingAtDeadTarget(Transform* deadTarget,
                                                                 Transform* placeToShoot) {
    for (const playerInfo& entry : playerList) {
        playerCamera* camera = entry.playerCameraManager.get();
        if (!camera || !camera->isPlayerLookingAtTarget()) continue;
        Transform* looked = camera->getCurrentTargetToLook();
        const bool lookingAtIt =
            looked && (looked == deadTarget || looked == placeToShoot ||
                       (deadTarget && applyDamage::checkIfWeakSpotListContainsTransform(
                                          &deadTarget->sceneObject(), looked)));
        if (!lookingAtIt) continue;
        camera->checkIfPlayerIsLookingAtDeadTarget(false);
        camera->checkEventOnLockOnEnd();
    }
}

// Static, so it reads the published copy and not an instance's playerList. Only the first entry
// whose controller has the given playerID is asked; an unknown number does nothing.
void playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard,
                                                                   int playerID) {
    // The smaller of the stored count and the real size is used, so the index stays inside the
    // list even if the two statics differ.
    const int count = std::min(playerListCount, static_cast<int>(playerListValue.size()));
    for (int i = 0; i < count; ++i) {
        const playerInfo& entry = playerListValue[static_cast<std::size_t>(i)];
        // The number is read from the live controller, not from the copied entry, so a playerID
        // changed after publishing is still matched.
        playerController* controller = entry.playerControllerManager.get();
        if (!controller || controller->playerID != playerID) continue;
        if (playerInputManager* input = entry.playerInput.get())
            input->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
        return;
    }
}

// Local multiplayer on one screen: how many characters exist and where they stand, how the
// screen is divided among their cameras, how their menus and canvases follow, the local player
// numbers, the map registration, and characters spawned while the scene runs joining the roster.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audioListener.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/uiCameraAdapter.h"
#include "src/camera/dynamicSplitScreenSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/QRN_PlayerPrefabSpawner.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// A canvas drawn over the screen at the one-player resolution, or through the canvas camera
// at the split resolution.
void setCanvasMode(Canvas& canvas, Camera* canvasCamera, bool split, Vector2 regularResolution,
                   Vector2 splitResolution) {
    if (canvasCamera) canvas.worldCamera = &engine::UiCameraAdapter::of(*canvasCamera);
    canvas.renderMode =
        split ? engine::RenderMode::ScreenSpaceCamera : engine::RenderMode::ScreenSpaceOverlay;
    if (auto* scaler = canvas.sceneObject().getComponent<CanvasScaler>())
        scaler->referenceResolution = split ? splitResolution : regularResolution;
}

}  // namespace

// The branch settles which characters exist, and the four calls after it walk playerList, so they
// have to come later. With a main character set, the others are copies of it; without one, they
// come from the extra-player prefab, if there is one.
void playerCharactersManager::configureLocalMultiplayerOnAwake() {
    if (mainCharacter)
        setNumberOfPlayers(false);
    else
        addExtraPlayerOnSceneForMultiplayer(currentNumberOfPlayers);
    // Goes before updateHUD: with a usable camera state, a menu whose canvas list was empty has
    // its main canvas in it by the time setCanvasInfo runs.
    setCameraConfiguration(false);
    updateHUD(false);
    setPlayerID(false);
    assignMapSystem(false);
}

// Brings the extra characters to currentNumberOfPlayers - 1, since the main character is one of
// the players; a count of 0 or below means no extras. When the number already fits, the else
// branch runs with an empty loop and the search still follows.
void playerCharactersManager::setNumberOfPlayers(bool creatingCharactersOnEditor) {
    const int extras = static_cast<int>(extraCharacterList.size());
    const int wanted = std::max(currentNumberOfPlayers - 1, 0);
    if (wanted > extras) {
        // Copies of the main character, where it stands, named from "Player 2" on.
        SceneObject* original = mainCharacter.get();
        // Existing extras are kept: from 1 extra to 4 players, wanted is 3 and k runs over 1 and
        // 2, giving "Player 3" and "Player 4". Without a main character nothing is copied.
        for (int k = extras; original && k < wanted; ++k) {
            SceneObject& copy = engine::instantiate(*original, original->transform().position(),
                                                    original->transform().rotation(), &transform());
            copy.setName("Player " + std::to_string(k + 2));
            extraCharacterList.emplace_back(&copy);
        }
    } else {
        engine::Debug::log(std::to_string(extras - wanted));
        // Trims from the end: going from 4 players to 2 gives extras 3 and wanted 1, so entries 1
        // and 2 go and entry 0 stays. The objects are destroyed immediately rather than later, so
        // that the search below does not find them again.
        for (int k = wanted; k < extras; ++k)
            if (SceneObject* extra = extraCharacterList[k].get())
                engine::Object::destroyImmediate(extra);
        extraCharacterList.resize(wanted);
    }
    searchPlayersOnTheLevel(true, creatingCharactersOnEditor);
    engine::Debug::log("Players configured: " + std::to_string(playerList.size()));
}

// Creates exactly numberOfExtraPlayers objects, the main character among them when none was set.
// Without a prefab nothing is created, searched or moved.
void playerCharactersManager::addExtraPlayerOnSceneForMultiplayer(int numberOfExtraPlayers) {
    SceneObject* prefab = extraPlayerPrefab.get();
    if (!prefab) return;
    // Numbering goes on from the roster as it stood before this call: with 2 entries listed, the
    // new objects become "Player 3", "Player 4" and so on. A local count is used because the
    // roster search waits until the loop is over.
    int count = static_cast<int>(playerList.size());
    for (int i = 0; i < numberOfExtraPlayers; ++i) {
        SceneObject& created =
            engine::instantiate(*prefab, Vector3::zero(), Quaternion::identity(), &transform());
        if (!mainCharacter) mainCharacter = &created;
        ++count;
        created.setName("Player " + std::to_string(count));
    }
    searchPlayersOnTheLevel(false, false);

    // Every entry in turn, from the spawn point on, spaced by the offset.
    Vector3 point = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    // Without a spawn transform the row starts at the world origin, unrotated.
    if (Transform* start = initialMultiplayerSpawnPosition.get()) {
        point = start->position();
        rotation = start->rotation();
    }
    // With a start at x = 0 and an offset of 2 along x, three entries stand at 0, 2 and 4. Players
    // listed before this call are moved too, and an entry with neither object still takes up its
    // place.
    for (playerInfo& entry : playerList) {
        if (SceneObject* controller = entry.playerControllerGameObject.get())
            controller->transform().setPositionAndRotation(point, rotation);
        if (SceneObject* camera = entry.playerCameraGameObject.get())
            camera->transform().setPositionAndRotation(point, rotation);
        point = point + newPlayerPositionOffset;
    }
}

// Gives each roster entry its viewport and canvas mode from the state named by
// cameraStateNameToUse. The state must list at least currentNumberOfPlayers viewports; otherwise
// both stay as they are and the warning is logged once per entry.
void playerCharactersManager::setCameraConfiguration(bool creatingCharactersOnEditor) {
    cameraStates* state = getCameraStateByName(cameraStateNameToUse);
    const bool stateUsable =
        state && static_cast<int>(state->cameraInfoList.size()) >= currentNumberOfPlayers;
    const bool split = currentNumberOfPlayers >= 2;

    for (std::size_t i = 0; i < playerList.size(); ++i) {
        playerInfo& entry = playerList[i];
        playerCamera* camera = entry.playerCameraManager.get();
        menuPause* pause = entry.pauseManager.get();
        // A state listing fewer viewports than entries leaves the later entries as they are.
        if (stateUsable && i < state->cameraInfoList.size()) {
            // Entry i takes viewport i, so roster order decides who gets which part of the screen.
            // The index needs its own test because the state's size was checked against
            // currentNumberOfPlayers, not against the roster's length.
            const cameraInfo& view = state->cameraInfoList[i];
            if (camera)
                for (const Ref<Camera>& c : camera->cameraList)
                    if (c) c->rect = engine::Rect(view.newX, view.newY, view.newW, view.newH);
            if (pause) {
                Camera* canvasCamera = pause->mainCanvasCamera.get();
                if (canvasCamera) canvasCamera->setEnabled(split);
                // A menu with no listed canvas gets its main canvas first, or the loop below would
                // have nothing to switch.
                if (pause->canvasInfoList.empty())
                    pause->addNewCanvasToList(pause->mainCanvas.get());
                for (menuPause::canvasInfo& info : pause->canvasInfoList)
                    if (Canvas* canvas = info.mainCanvas.get())
                        setCanvasMode(*canvas, canvasCamera, split, regularReferenceResolution,
                                      splitReferenceResolution);
            }
        } else if (!stateUsable) {
            engine::Debug::logWarning("WARNING: Camera state called " + cameraStateNameToUse +
                                      " is not assigned");
        }
        // Only the first player listens.
        if (i > 0 && camera) camera->enableOrDisableCameraAudioListener(false);
    }
    engine::Debug::log("Player cameras configured");
}

void playerCharactersManager::updateHUD(bool creatingCharactersOnEditor) {
    for (playerInfo& entry : playerList)
        if (menuPause* pause = entry.pauseManager.get())
            pause->setCanvasInfo(creatingCharactersOnEditor);
    engine::Debug::log("Player HUD Updated");
}

// The number is the place in the roster, counted from 1, less the keyboard-only players met so
// far, the current one included. Three entries without such a player get 1, 2, 3; if the first is
// keyboard-only they get 0, 1, 2. It has to run again whenever the roster order or a flag changes.
void playerCharactersManager::setPlayerID(bool creatingCharactersOnEditor) {
    int keyboardOnly = 0;
    for (std::size_t i = 0; i < playerList.size(); ++i) {
        playerInfo& entry = playerList[i];
        playerInputManager* input = entry.playerInput.get();
        if (input && input->useOnlyKeyboard) ++keyboardOnly;
        const int id = static_cast<int>(i) + 1 - keyboardOnly;
        if (playerController* controller = entry.playerControllerManager.get())
            controller->playerID = id;
        if (input) input->playerID = id;
    }
    engine::Debug::log("Player IDs configured");
}

void playerCharactersManager::assignMapSystem(bool creatingCharactersOnEditor) {
    mapCreator* maps = findOrCreateMainManager<mapCreator>(mapCreator::getMainManagerName());
    if (!maps) {
        engine::Debug::logWarning(
            "WARNING: There is no map creator in the scene, make sure to drag and drop the prefab "
            "and configure as you need if you want to use the map system");
        engine::Debug::log("Map systems configured");
        return;
    }
    for (playerInfo& entry : playerList) {
        menuPause* pause = entry.pauseManager.get();
        // The map system is looked for on the menu's own scene object. It is null when the entry
        // has no menu or that object has no map system, and the entry is passed on all the same.
        mapSystem* map = pause ? pause->sceneObject().getComponent<mapSystem>() : nullptr;
        maps->addNewPlayer(map, entry.playerControllerGameObject.get(), creatingCharactersOnEditor);
    }
    engine::Debug::log("Map systems configured");
}

// Adds a panel's canvas to one player's menu, found by controller object or by menu object; one of
// the two is enough, and the first entry matching either wins. The canvas is listed on a whole
// screen too; only the change of drawing mode depends on the split.
void playerCharactersManager::updateCanvasValuesByPlayer(SceneObject* playerControllerGameObject,
                                                         SceneObject* pauseManagerObject,
                                                         SceneObject* newCanvasPanel) {
    if (!playerControllerGameObject && !pauseManagerObject) return;
    playerInfo* found = nullptr;
    for (playerInfo& entry : playerList) {
        menuPause* pause = entry.pauseManager.get();
        const bool menuMatches =
            pauseManagerObject && pause && &pause->sceneObject() == pauseManagerObject;
        // The argument is tested for null first, or an entry without a controller object would
        // count as a match.
        const bool playerMatches =
            playerControllerGameObject &&
            entry.playerControllerGameObject.get() == playerControllerGameObject;
        if (menuMatches || playerMatches) {
            found = &entry;
            break;
        }
    }
    if (!found || !newCanvasPanel) return;
    Canvas* canvas = newCanvasPanel->getComponent<Canvas>();
    menuPause* pause = found->pauseManager.get();
    if (!canvas || !pause) return;
    pause->addNewCanvasToList(canvas);

    // Only while the screen is split.
    bool splitScreen = currentNumberOfPlayers > 1;
    // A valid state index can only turn the split off: with 2 players and a state whose
    // numberfOfPlayers is 1, the canvas keeps its present mode. With an index outside the list,
    // the player count alone decides.
    if (currentCameraStateIndex >= 0 &&
        currentCameraStateIndex < static_cast<int>(cameraStatesList.size()))
        splitScreen =
            splitScreen && cameraStatesList[currentCameraStateIndex].numberfOfPlayers != 1;
    if (!splitScreen) return;
    Camera* canvasCamera = pause->mainCanvasCamera.get();
    if (pause->getCanvasInfoListByCanvasObject(canvas) && canvasCamera)
        setCanvasMode(*canvas, canvasCamera, true, regularReferenceResolution,
                      splitReferenceResolution);
}

// With state on, each player camera is handed the controllers of the whole roster as targets; with
// state off, an empty list. The targets are gathered in a pass of their own because the first
// camera already needs the complete list.
void playerCharactersManager::enableOrDisableSingleCameraState(bool state,
                                                               bool creatingCharactersOnEditor) {
    std::vector<Ref<Transform>> targets;
    for (playerInfo& entry : playerList)
        if (SceneObject* controller = entry.playerControllerGameObject.get())
            targets.emplace_back(&controller->transform());
    const std::vector<Ref<Transform>> none;
    for (playerInfo& entry : playerList)
        if (playerCamera* camera = entry.playerCameraManager.get()) {
            camera->setFollowingMultipleTargetsState(state, creatingCharactersOnEditor);
            camera->setMultipleTargetsToFollowList(state ? &targets : &none,
                                                   creatingCharactersOnEditor);
        }
    engine::Debug::log(std::string("Single Camera State configured as ") +
                       (state ? "True" : "False"));
}

// A roster of one switches the dynamic split off, whatever state asks for. With more, entries 0
// and 1 form the pair, and entries from the third on are not touched.
void playerCharactersManager::enableOrDisableDynamicSplitCameraState(
    bool state, bool creatingCharactersOnEditor) {
    if (playerList.empty()) return;
    dynamicSplitScreenSystem* splitScreen = mainDynamicSplitScreenSystem.get();
    auto setDynamicElements = [&](playerInfo& entry) {
        if (menuPause* pause = entry.pauseManager.get()) {
            if (creatingCharactersOnEditor)
                pause->enableOrDisableDynamicElementsOnScreenFromEditor(!state);
            else
                pause->enableOrDisableDynamicElementsOnScreen(!state);
        }
    };
    if (playerList.size() == 1) {
        if (splitScreen) splitScreen->setDynamicSplitScreenActiveState(false);
        setDynamicElements(playerList[0]);
        return;
    }
    if (splitScreen)
        splitScreen->setDynamicSplitScreenActiveState(
            state, playerList[0].playerControllerGameObject.get(),
            playerList[1].playerControllerGameObject.get(), creatingCharactersOnEditor);
    setDynamicElements(playerList[0]);
    setDynamicElements(playerList[1]);
}

// The match is exact, letter case included. The pointer leads into cameraStatesList, so it must
// not be kept across changes to that list.
playerCharactersManager::cameraStates* playerCharactersManager::getCameraStateByName(
    const std::string& cameraStateName) {
    for (cameraStates& state : cameraStatesList)
        if (state.Name == cameraStateName) return &state;
    return nullptr;
}

// Takes in a character that already exists in the scene. The count has to rise before
// setCameraConfiguration, which uses it to choose the split mode and to check the state's
// viewports: the second player is the one that turns the split on.
void playerCharactersManager::addNewPlayerSpawned(SceneObject* newPlayer) {
    if (!newPlayer) return;
    if (!mainCharacter) mainCharacter = newPlayer;
    ++currentNumberOfPlayers;
    newPlayer->setName("Player " + std::to_string(currentNumberOfPlayers));
    newPlayer->transform().setParent(&transform(), true);

    searchPlayersOnTheLevel(false, false);
    setCameraConfiguration(false);
    updateHUD(false);
    setPlayerID(false);
    assignMapSystem(false);

    publishPlayerList();
    // Taken after the roster work, so that it points at an entry of the present list.
    currentPlayeraInfoActive = playerList.empty() ? nullptr : &playerList[0];
}

void playerCharactersManager::spawnPlayerOnSceneForMultiplayer() {
    SceneObject* prefab = onlinePlayerPrefab.get();
    if (!prefab) return;
    SceneObject& created = engine::instantiate(*prefab, Vector3::zero(), Quaternion::identity());
    addSpawnedPlayerOnSceneForMultiplayer(&created);
}

// Appends one character through addPlayerToList instead of running the level search, and does not
// itself call the camera, HUD, number or map steps that addNewPlayerSpawned goes through. An
// object without a components manager gets no roster entry.
void playerCharactersManager::addSpawnedPlayerOnSceneForMultiplayer(SceneObject* newCharacter) {
    if (!newCharacter) return;
    if (!mainCharacter) mainCharacter = newCharacter;
    engine::Debug::log("SPAWN PLAYER");
    newCharacter->transform().setParent(&transform(), true);

    auto* registry = newCharacter->getComponentInChildren<playerComponentsManager>();
    if (!registry) return;

    // Online players take their spawn point from the list, by the published roster count.
    auto* spawner = newCharacter->getComponentInChildren<QRN_PlayerPrefabSpawner>();
    if (useTransformPositionListToSpawnOnlinePlayer && spawner &&
        !transformPositionListToSpawnOnlinePlayer.empty()) {
        const int last = static_cast<int>(transformPositionListToSpawnOnlinePlayer.size()) - 1;
        // The clamp lets late players share the last point: with 3 points, counts of 0, 1, 2 and 5
        // give indexes 0, 1, 2 and 2. The count does not include this character yet, as
        // publishPlayerList runs further down.
        const int j = std::clamp(playerListCount, 0, last);
        if (Transform* point = transformPositionListToSpawnOnlinePlayer[j].get()) {
            spawner->setPositionToSpawn(point->position());
            spawner->setRotationToSpawn(point->eulerAngles());
        }
    }

    addPlayerToList(&registry->sceneObject(), static_cast<int>(playerList.size()), false);
    publishPlayerList();
    currentPlayeraInfoActive = &playerList[0];
}

// Pairs entries and points by index and stops at the shorter list. A missing controller or point
// skips its pair without shifting the later ones.
void playerCharactersManager::setNewPositionToPlayersOnScene(
    const std::vector<Ref<Transform>>& positionList) {
    for (std::size_t i = 0; i < playerList.size() && i < positionList.size(); ++i) {
        SceneObject* controller = playerList[i].playerControllerGameObject.get();
        Transform* point = positionList[i].get();
        if (controller && point)
            controller->transform().setPositionAndRotation(point->position(), point->rotation());
    }
}

// A coroutine: it waits 0.2 seconds once, then spawns all the players in a row without a further
// pause. A count of 0 or less spawns nothing.
engine::Task playerCharactersManager::spawnOnlinePlayersAfterStart() {
    co_await engine::waitForSeconds(0.2f);
    for (int i = 0; i < numberOfOnlinePlayersToSpawnOnStart; ++i)
        spawnPlayerOnSceneForMultiplayer();
}

// ---- edit-time tooling ----

void playerCharactersManager::setExtraCharacterList() {
    // The main character is left out because setNumberOfPlayers counts only the others through
    // this list.
    extraCharacterList.clear();
    for (playerInfo& entry : playerList)
        if (entry.playerParentGameObject && !(entry.playerParentGameObject == mainCharacter))
            extraCharacterList.push_back(entry.playerParentGameObject);
}

void playerCharactersManager::getCameraStateListString() {
    // Cleared first so that repeated calls do not pile up names; the order is that of
    // cameraStatesList.
    cameraStatesListString.clear();
    for (const cameraStates& state : cameraStatesList) cameraStatesListString.push_back(state.Name);
}

void playerCharactersManager::toogleUseOnlyKeyboardGamepad(const std::string& playerName) {
    // The loop does not stop at a match, so entries sharing the name are all flipped.
    for (playerInfo& entry : playerList)
        if (entry.Name == playerName) {
            entry.useOnlyKeyboard = !entry.useOnlyKeyboard;
            if (playerInputManager* input = entry.playerInput.get())
                input->useOnlyKeyboard = entry.useOnlyKeyboard;
        }
    // Has to follow the copy into the input managers, where setPlayerID reads the flag: making the
    // first of two players keyboard-only turns 1, 2 into 0, 1.
    setPlayerID(true);
}

/*
 * Decides whether a spawned character is the main player or a pawn and configures its parts to
 * match. awake finds the shared managers, reads the roster count, sets up controller, input,
 * camera, map, save and pause parts, and finally raises an event. start then places the character
 * and connects a main player to the input manager, relying on the role chosen in awake. Each
 * component reference is tested before use, so a template may lack some of them.
 */
#include "src/core/managers/QRN_PlayerPrefabSpawner.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The scene search comes last and runs only when nothing is cached or registered. If it finds
// nothing, the reference stays null and the next call searches again, so callers must test the
// result.
template <typename T>
void findManager(Ref<T>& cached) {
    if (cached) return;
    if (T* registered = T::Instance()) {
        cached = registered;
        return;
    }
    if (T* found = engine::findObjectOfType<T>()) {
        found->getComponentInstanceOnApplicationPlaying();
        cached = found;
    }
}

}  // namespace

void QRN_PlayerPrefabSpawner::getMainPlayerCharacterManager() {
    findManager(mainPlayerCharactersManager);
}

void QRN_PlayerPrefabSpawner::findInputManager() {
    findManager(mainInputManager);
}

void QRN_PlayerPrefabSpawner::findGameManager() {
    findManager(mainGameManager);
}

void QRN_PlayerPrefabSpawner::awake() {
    if (!checkPlayerPrefabSpawnOnStartEnabled) return;
    getMainPlayerCharacterManager();
    findInputManager();
    findGameManager();

    // The roster's count before this character joins it decides its part.
    playerCharactersManager* roster = mainPlayerCharactersManager.get();
    // A missing roster counts as empty, which makes this the main player. The count tells
    // characters apart only if earlier ones have joined the roster before this runs.
    const int count = roster ? roster->getPlayerListCount() : 0;
    // This replaces whatever setIsMainPlayerState stored before awake.
    isMainPlayer = count == 0;

    playerController* controller = mainPlayerController.get();
    playerInputManager* input = mainPlayerInputManager.get();
    playerCamera* camera = mainPlayerCamera.get();
    // Controller and input receive the same pair of values so that they agree on who the character
    // is. With an empty roster that is the main player with ID 1; with one character already
    // listed it is a pawn with ID 2.
    if (controller) {
        controller->playerIsNonLocalAvatar = !isMainPlayer;
        controller->playerNonLocalAvatarID = count + 1;
    }
    if (input) {
        input->playerIsNonLocalAvatar = !isMainPlayer;
        input->playerNonLocalAvatarID = count + 1;
    }

    if (!isMainPlayer) {
        // A pawn has no map, no input, no screen controls, and neither renders nor listens.
        if (mapSystem* map = mainMapSystem.get()) map->mapEnabled = false;
        if (input) {
            input->inputEnabled = false;
            input->setScreenActionPanelsEnabledState(false);
        }
        if (camera) {
            camera->enableOrDisableMainCamera(false);
            camera->enableOrDisableCameraAudioListener(false);
        }
    } else {
        // Only the main player writes to the game manager, so a later pawn does not replace its
        // camera or player object.
        if (gameManager* game = mainGameManager.get()) {
            if (camera) {
                game->mainCamera = camera->getMainCamera();
                game->mainPlayerCameraGameObject = &camera->sceneObject();
                game->currentPlayerCamera = camera;
            }
            if (controller) game->mainPlayerGameObject = &controller->sceneObject();
        }
        // The map is registered and its elements are checked for the main player only; a pawn's
        // map was switched off in the other branch.
        if (mapSystem* map = mainMapSystem.get()) {
            map->checkMapSystemAddedOnMapCreator();
            map->checkElementsOnAwake();
        }
    }

    // A spawned character never loads a slot: every section starts from defaults.
    if (saveGameSystem* save = mainSaveGameSystem.get()) save->checkComponentsToInitialize();
    engine::Debug::log("initializing awake");

    if (!isMainPlayer) {
        // A pawn's in-game menu panel is marked to be skipped, and its HUD and dynamic screen
        // elements are hidden, so they do not appear over those of the main player.
        if (menuPause* pause = pauseManager.get()) {
            pause->inoreCreateIngameMenuPanel = true;
            engine::Debug::log("ignore menue panel create");
            pause->enableOrDisablePlayerHUD(false);
            pause->enableOrDisableDynamicElementsOnScreen(false);
        }
    }

    // The event comes last, so its callbacks find the role, the IDs and the component set-up
    // already in place.
    if (useEventsOnPlayerSpawn) {
        if (isMainPlayer) {
            eventOnMainPlayer.invoke();
        } else {
            eventOnPawnCharacter.invoke();
            engine::Debug::log("H)SDHISHDSH");
        }
    }
}

void QRN_PlayerPrefabSpawner::start() {
    if (!checkPlayerPrefabSpawnOnStartEnabled) return;
    engine::Debug::log("initializing start");
    // Main player and pawn are both placed here rather than in awake, so a position or rotation
    // set between the two steps still counts.
    if (playerController* controller = mainPlayerController.get())
        controller->setNewPlayerCharacterPositionAndRotation(spawnPosition, spawnRotation);

    // Only the main player is handed to the input manager.
    if (!isMainPlayer) return;
    if (inputManager* input = mainInputManager.get()) {
        // The input manager is given this player's input and pause components before it is asked
        // for the touch buttons and its start checks.
        input->setMainPlayerInfo(mainPlayerInputManager.get(), pauseManager.get());
        input->getTouchButtonList();
        input->checkInputManagerElementsOnStart();
    }
}

// The hub's small relays: cursor and click-to-hide switches, touch controls around vehicle
// screens, the single steps of hiding the on-screen dynamic elements, the canvas mode, and
// the player controller's values other menus reach through the hub.
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/input/mouseCursorController.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickups/playerPickupIconManager.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace {

// The per-player managers live on the player's object or below it.
template <typename T>
T* onPlayer(const Ref<playerController>& controller) {
    // A null controller gives nullptr rather than a failure, so playerDrawer can call this without
    // a test of its own and go on to its wider search.
    if (!controller) return nullptr;
    SceneObject& player = controller->sceneObject();
    // The player's own object is asked before the objects below it, so a component found there
    // wins over one on a child.
    if (T* found = player.getComponent<T>()) return found;
    return player.getComponentInChildren<T>(true);
}

// A player's drawer sits on the player, or on a HUD canvas of its own that names the player.
template <typename T, typename NamesPlayer>
T* playerDrawer(const Ref<playerController>& controller, NamesPlayer namesPlayer) {
    // The scene-wide search runs only when the player carries no T. It asks the predicate about
    // each candidate in turn and takes the first that names this player, so in a game with several
    // players one never takes another's drawer as long as the predicate is exact.
    if (T* own = onPlayer<T>(controller)) return own;
    for (T* candidate : engine::findObjectsOfType<T>(true))
        if (namesPlayer(*candidate)) return candidate;
    return nullptr;
}

}  // namespace

// Fills only the references that are still empty, so it can be called again at any time: what was
// found stays, and what was missing is looked up once more. The HUD relays below count on this
// when their own reference is empty.
void menuPause::findPlayerParts() {
    // With no controller the hub's own object stands in for the player, and the weapons, the HUD
    // and the drawers are then matched against that object.
    SceneObject& player =
        playerControllerManager ? playerControllerManager->sceneObject() : sceneObject();
    // Kept as a raw pointer that may be null. The predicates below test it before they compare,
    // because a drawer with no controller would otherwise equal a hub with no controller and be
    // taken as a match.
    const playerController* controller = playerControllerManager.get();
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!mainWeaponsManager) {
        // The registry's answer comes first. The direct component lookup serves both a player
        // without a registry and a registry that returns null.
        playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
        mainWeaponsManager = weapons ? weapons : player.getComponent<playerWeaponsManager>();
    }
    if (!mainPlayerHUDManager) {
        playerHUDManager* hud = registry ? registry->getPlayerHUDManager() : nullptr;
        mainPlayerHUDManager = hud ? hud : player.getComponent<playerHUDManager>();
    }
    // Without a controller, playerDrawer skips the search on the player and looks through the
    // scene at once; the predicate still compares with the object chosen above.
    if (!mainPlayerHealthBarManager)
        mainPlayerHealthBarManager = playerDrawer<playerHealthBarManagementSystem>(
            playerControllerManager, [&](const playerHealthBarManagementSystem& drawer) {
                return drawer.getPlayerGameObject() == &player;
            });
    if (!playerScreenObjectivesManager)
        playerScreenObjectivesManager = playerDrawer<playerScreenObjectivesSystem>(
            playerControllerManager, [&](const playerScreenObjectivesSystem& markers) {
                // Either link is enough: the markers name the player's object, or they hold the
                // same controller.
                return (markers.player && &markers.player->sceneObject() == &player) ||
                       (controller && markers.playerControllerManager.get() == controller);
            });
    if (!mainPlayerPickupIconManager)
        mainPlayerPickupIconManager = playerDrawer<playerPickupIconManager>(
            playerControllerManager, [&](const playerPickupIconManager& icons) {
                return icons.playerGameObject.get() == &player ||
                       (controller && icons.playerControllerManager.get() == controller);
            });
}

// ---- cursor ----

void menuPause::setMouseCursorControllerSpeedOnGameValue(float newValue) {
    if (mouseCursorController* cursor = mouseCursorController::Instance())
        cursor->setMouseCursorControllerSpeedOnGameValue(newValue);
}

// Shows or hides the cursor and ties the click check to it: after true, checkClickToHideCursor
// leaves the cursor alone, and after false a click may hide it again. The ignore flag stops all
// three steps together, so the cursor and the click check do not drift apart here.
void menuPause::showOrHideMouseCursorAndPauseHideCheckOnClickExternally(bool state) {
    if (ignoreShowOrHideMouseCursorAndPauseHideCheckOnClickExternally) return;
    showOrHideCursor(state);
    showOrHideMouseCursorController(state);
    ignoreHideCursorOnClickActive = state;
}

void menuPause::checkUpdateReticleActiveState(bool state) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->checkUpdateReticleActiveState(state);
}

// ---- touch controls ----

void menuPause::enableOrDisableTouchControlsOutOfPauseMenu(bool state) {
    // The hub's flag is written first, and the copies in the game manager and the input table are
    // then taken from it. An absent manager is passed over and gets no later update from here.
    useTouchControls = state;
    enableOrDisableTouchControls(useTouchControls);
    if (gameManager* game = mainGameManager.get()) game->useTouchControls = useTouchControls;
    if (inputManager* table = input.get()) table->useTouchControls = useTouchControls;
}

// Works as a pair: false stores whether touch controls were on and turns them off, and true brings
// them back only if they were on. With touch on, false then true ends with touch on and the cursor
// shown; with touch off, the same two calls change nothing on screen. Every false call overwrites
// the stored value, so each should be followed by its true.
void menuPause::checkTouchControls(bool state) {
    if (!state) {
        // Stored before the switch-off, which clears useTouchControls; the other order would
        // always remember false.
        usingTouchControlsPreviously = useTouchControls;
        if (useTouchControls) enableOrDisableTouchControlsOutOfPauseMenu(false);
        return;
    }
    if (usingTouchControlsPreviously) {
        enableOrDisableTouchControlsOutOfPauseMenu(true);
        showOrHideCursor(true);
    }
}

// Goes straight to the player's input manager and does not itself write the hub's flag or its
// copies, unlike enableOrDisableTouchControlsOutOfPauseMenu.
void menuPause::enableOrDisableTouchControlsExternally(bool state) {
    if (playerInputManager* router = playerInput.get()) router->enableOrDisableTouchControls(state);
}

// ---- HUD ----

void menuPause::pauseOrResumeShowHealthSliders(bool state) {
    // The drawer may not have existed at an earlier lookup, so an empty reference is searched for
    // again on each call. If it is still not found, the request is dropped, not kept for later.
    // The two relays that follow work the same way.
    if (!mainPlayerHealthBarManager) findPlayerParts();
    if (playerHealthBarManagementSystem* bars = mainPlayerHealthBarManager.get())
        bars->pauseOrResumeShowHealthSliders(state);
}

void menuPause::pauseOrResumeShowObjectives(bool state) {
    if (!playerScreenObjectivesManager) findPlayerParts();
    if (playerScreenObjectivesSystem* markers = playerScreenObjectivesManager.get())
        markers->pauseOrResumeShowObjectives(state);
}

void menuPause::pauseOrResumeShowIcons(bool state) {
    if (!mainPlayerPickupIconManager) findPlayerParts();
    if (playerPickupIconManager* icons = mainPlayerPickupIconManager.get())
        icons->pauseOrResumeShowIcons(state);
}

void menuPause::enableOrDisableDynamicUIElementsParent(bool state) {
    // The state is compared first, so a repeated request does not call setActive again.
    if (dynamicUIElementsParent && dynamicUIElementsParent->activeSelf() != state)
        dynamicUIElementsParent->setActive(state);
}

// ---- canvases ----

bool menuPause::isUsingScreenSpaceCamera() const {
    return mainCanvas && mainCanvas->renderMode == engine::RenderMode::ScreenSpaceCamera;
}

// A missing canvas and a missing rect transform both give a zero size, so a caller can't tell them
// from a canvas whose size delta really is zero.
Vector2 menuPause::getMainCanvasSizeDelta() const {
    if (!mainCanvas) return Vector2::zero();
    const engine::RectTransform* rect = mainCanvas->rectTransform();
    return rect ? rect->sizeDelta : Vector2::zero();
}

// The size and mode are read at the moment of the call and handed over as values, so this has to
// be called again after the canvas changes. With no canvas the camera receives a zero size and
// false.
void menuPause::setCanvasInfo(bool creatingCharactersOnEditor) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setCanvasInfo(getMainCanvasSizeDelta(), isUsingScreenSpaceCamera(),
                              creatingCharactersOnEditor);
}

// ---- the player controller, through the hub ----

void menuPause::setHeadBobPausedState(bool state) {
    if (playerController* controller = playerControllerManager.get())
        controller->setHeadBobPausedState(state);
}

void menuPause::setAnimatorUnscaledTimeState(bool state) {
    if (playerController* controller = playerControllerManager.get())
        controller->setAnimatorUnscaledTimeState(state);
}

void menuPause::updateIdleIDOnAnimator() {
    if (playerController* controller = playerControllerManager.get())
        controller->updateIdleIDOnAnimator();
}

void menuPause::setUsingDeviceState(bool state) {
    if (playerController* controller = playerControllerManager.get())
        controller->setUsingDeviceState(state);
}

// Returns 0 without a controller, which looks the same as a real idle ID of 0.
float menuPause::getCurrentIdleID() const {
    const playerController* controller = playerControllerManager.get();
    return controller ? controller->getCurrentIdleID() : 0;
}

void menuPause::setCurrentIdleIDValue(float newValue) {
    if (playerController* controller = playerControllerManager.get())
        controller->setCurrentIdleIDValueFloat(newValue);
}

SceneObject* menuPause::getPlayerControllerGameObject() const {
    playerController* controller = playerControllerManager.get();
    return controller ? &controller->sceneObject() : nullptr;
}

// The hub's own flag changes even when there is no controller to tell.
void menuPause::usingSubMenuState(bool state) {
    usingSubMenu = state;
    if (playerController* controller = playerControllerManager.get())
        controller->setUsingSubMenuState(state);
}

// ---- the rest of the cursor and canvas relays ----

void menuPause::setOriginalMouseCursorControllerSpeedOnGameValue() {
    if (mouseCursorController* cursor = mouseCursorController::Instance())
        cursor->setOriginalMouseCursorControllerSpeedOnGameValue();
}

// Any link may be absent, the player camera or its main camera, and the result is then null;
// callers have to test it.
Transform* menuPause::getMainCameraTransform() const {
    playerCamera* camera = playerCameraManager.get();
    Camera* main = camera ? camera->getMainCamera() : nullptr;
    return main ? &main->transform() : nullptr;
}

CanvasScaler* menuPause::getMainCanvasScaler() const {
    return mainCanvas ? mainCanvas->sceneObject().getComponent<CanvasScaler>() : nullptr;
}

void menuPause::saveGameInfoFromEditor(const std::string& infoName) {
    if (gameManager* game = mainGameManager.get()) game->saveGameInfoFromEditor(infoName);
}

// A click on the game view hides the cursor while nothing on screen wants it.
void menuPause::checkClickToHideCursor() {
    if (gamePaused || mouseButtonPressPaused || useTouchControls) return;
    // Only the frame in which the left or right button goes down counts; holding a button does not
    // hide the cursor again.
    if (!engine::Input::getMouseButtonDown(0) && !engine::Input::getMouseButtonDown(1)) return;
    if (dead || (mainGameManager && mainGameManager->anyCharacterDead())) return;
    if (ignoreHideCursorOnClickActive || !inGameWindowOpened()) return;
    // Only a cursor that is both locked and hidden needs no work. One that is locked but visible,
    // or free but hidden, still goes on to the checks below.
    if (isCursorLocked() && !isCursorVisible()) return;
    // On a gamepad the shared cursor may belong to another player: if it follows joystick 2 and
    // this player's ID is 1, the click is not this hub's and the cursor stays. A missing
    // controller counts as ID 0, and a missing cursor controller lets the hide go ahead.
    if (isUsingGamepad()) {
        mouseCursorController* cursor = mouseCursorController::Instance();
        const int id = playerControllerManager ? playerControllerManager->playerID : 0;
        if (cursor && cursor->getCurrentJoystickNumber() != id) return;
    }
    showOrHideCursor(false);
}

// The driver's two overlays: the controls menu (the list of the vehicle's keys) and the unlocked
// cursor. While either is open the vehicle camera and the vehicle's weapons hold still, and the
// driver's pause menu counts a player menu as open, so the player's own menus stay shut.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
// The path runs from the seat record to the passenger object to its components manager, and a gap
// at any step gives null. Callers read null as a driver without a pause menu.
menuPause* pauseMenuOf(const IKDrivingSystem::passengerComponents& record) {
    SceneObject* passenger = record.currentPassenger.get();
    auto* components = passenger ? passenger->getComponent<playerComponentsManager>() : nullptr;
    return components ? components->getPauseManager() : nullptr;
}
// A player menu is open for the character: its controller's or its pause menu's flag.
bool playerMenuOpen(const playerController& controller, const menuPause* pause) {
    return controller.isPlayerMenuActive() || (pause && pause->playerMenuActive);
}
vehicleWeaponSystem* weaponsOf(const vehicleHUDManager* hub) {
    return hub ? hub->weaponsManager.get() : nullptr;
}
}  // namespace

// The pointer leads into passengerComponentsList, so it must not be kept across a change of that
// list. A record whose driver flag is set but whose passenger is gone is passed over.
IKDrivingSystem::passengerComponents* IKDrivingSystem::getDriverComponents() {
    for (passengerComponents& record : passengerComponentsList)
        if (record.passengerOnDriverSeat && record.currentPassenger) return &record;
    return nullptr;
}

void IKDrivingSystem::openOrCloseControlsMenu(bool state) {
    passengerComponents* driver = getDriverComponents();
    playerController* controller = driver ? driver->playerControllerManager.get() : nullptr;
    if (!controller) return;
    menuPause* pause = pauseMenuOf(*driver);
    // An open menu blocks this call unless it is this one. Opening sets playerMenuActive, so the
    // closing call finds a menu open and gets through on controlsMenuOpened alone.
    if (playerMenuOpen(*controller, pause) && !controlsMenuOpened) return;
    if (!controller->isUsingDevice()) return;
    // Written after the guards, so a refused call leaves the flag as it was and the test above
    // stays right.
    controlsMenuOpened = state;
    vehicleHUDManager* hub = HUDManager.get();
    playerHUDManager* HUD = hub ? hub->getCurrentVehicleHUDInfo() : nullptr;
    if (pause) {
        SceneObject* menu = HUD ? HUD->vehicleControlsMenu.get() : nullptr;
        pause->openOrClosePlayerMenu(state, menu ? &menu->transform() : nullptr,
                                     HUD ? HUD->useBlurUIPanel : false);
        pause->showOrHideCursor(state);
        pause->checkTouchControls(!state);
    }
    // Set even without a pause menu, since playerMenuOpen reads the controller's flag as well as
    // the pause menu's.
    controller->playerMenuActive = state;
    pauseOrPlayVehicleCamera(state);
    if (pause) {
        pause->usingSubMenu = state;
        pause->enableOrDisableDynamicElementsOnScreen(!state);
    }
    controller->setUsingSubMenuState(state);
    if (HUD) HUD->openOrCloseControlsMenu(state);
    if (vehicleWeaponSystem* weapons = weaponsOf(hub)) weapons->weaponsPaused = state;
    if (usingDevicesSystem* devices = driver->usingDevicesManager.get())
        devices->setUseDeviceButtonEnabledState(!state);
    if (pause) pause->checkEnableOrDisableTouchZoneList(!state);
}

void IKDrivingSystem::inputOpenOrCloseControlsMenu(bool state) {
    // Key presses pass one more gate than direct calls: the pause menu can hold back menus opened
    // by name. With no driver or no pause menu the call goes on, and openOrCloseControlsMenu makes
    // its own checks.
    passengerComponents* driver = getDriverComponents();
    if (menuPause* pause = driver ? pauseMenuOf(*driver) : nullptr;
        pause && pause->openOrClosePlayerOpenMenuByNamePaused)
        return;
    openOrCloseControlsMenu(state);
}

// True means the cursor state changed. A repeated state, a missing driver, pause menu or
// controller, another open menu, or a driver not using a device gives false and changes nothing.
bool IKDrivingSystem::setUnlockCursorState(bool state) {
    passengerComponents* driver = getDriverComponents();
    if (!driver || state == cursorUnlocked) return false;
    menuPause* pause = pauseMenuOf(*driver);
    playerController* controller = driver->playerControllerManager.get();
    if (!pause || !controller) return false;
    // The two overlays shut each other out: with the controls menu open a menu counts as open
    // while cursorUnlocked is still false, so unlocking is refused. Locking again passes because
    // cursorUnlocked is true.
    if (playerMenuOpen(*controller, pause) && !cursorUnlocked) return false;
    if (!controller->isUsingDevice()) return false;
    cursorUnlocked = state;
    // No panel and no blur: the pause menu is told of an open menu, but there is nothing to show
    // except the cursor.
    pause->openOrClosePlayerMenu(state, nullptr, false);
    controller->playerMenuActive = state;
    pause->showOrHideCursor(state);
    pauseOrPlayVehicleCamera(state);
    pause->usingSubMenu = state;
    controller->setUsingSubMenuState(state);
    if (vehicleWeaponSystem* weapons = weaponsOf(HUDManager.get())) weapons->weaponsPaused = state;
    pause->checkEnableOrDisableTouchZoneList(!state);
    return true;
}

// Holds camera and weapons without touching the menu flags or the cursor, so neither overlay
// counts as open afterwards.
void IKDrivingSystem::setCameraAndWeaponsPauseState(bool state) {
    pauseOrPlayVehicleCamera(state);
    if (vehicleWeaponSystem* weapons = weaponsOf(HUDManager.get())) weapons->weaponsPaused = state;
}

void IKDrivingSystem::checkCameraTranslationByPlayerCamera(bool state, playerCamera* camera) {
    // The earlier move is stopped before a new one starts, so two tasks don't pull the same
    // camera. The new task's handle goes to the player camera.
    stopCameraTranslationByPlayerCamera(camera);
    Camera* lens = camera ? camera->getMainCamera() : nullptr;
    if (!lens) return;
    camera->setVehicleCameraMovementCoroutine(
        startTask(cameraMoveTask(state, &lens->transform(), camera, true)));
}

// The weapons manager's view of the world: the fields of view of the main and weapons cameras
// while aiming or running, the mouse cursor's lock, and the targets that aimed weapons mark on
// screen.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Drives what the player sees around the weapons: camera fields of view, cursor state and marks on
// targets. The resting fields of view are recorded during setup, and later aim, run and zoom
// changes move away from them and back. Locking or freeing the cursor passes through the pause
// manager, which this helper reaches from the player object. Marking casts a ray from the main
// camera and adds a screen marker for each new target, with `markedTargets` remembering who
// already has one.
menuPause* pauseHubOf(SceneObject* player) {
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->mainPauseManager.get() : nullptr;
}

}  // namespace

// Run this while both cameras show their resting view: the values read here are what later changes
// return to, so a field of view read during aiming would become the resting one.
void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool isFirstPerson) {
    (void)isFirstPerson;
    anyWeaponAvailable = checkIfWeaponsAvailable();
    if (anyWeaponAvailable) getCurrentWeapon();
    if (playerCamera* camera = getPlayerCamera())
        if (Camera* lens = camera->mainCamera.get()) originalFov = lens->fieldOfView;
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (Camera* lens = weaponsCamera.get()) originalWeaponsCameraFov = lens->fieldOfView;
}

void playerWeaponsManager::changeCameraFov(bool increaseFov) {
    // Ending a run also sets the main camera's field of view, so it must come before the aim
    // request below, which then has the last word.
    disablePlayerRunningState();
    playerCamera* camera = getPlayerCamera();
    if (!camera) return;
    camera->disableZoom();
    // With two weapons the right one supplies the aim values; the single weapon serves if there is
    // no right one.
    IKWeaponSystem* weapon = usingDualWeapon && currentRightIKWeapon ? currentRightIKWeapon.get()
                                                                     : currentIKWeapon.get();
    if (!weapon) return;
    // `increaseFov` only chooses between the weapon's aiming value and the recorded one; it does
    // not say which of them is larger.
    camera->setMainCameraFov(increaseFov ? weapon->aimFovValue : originalFov, weapon->aimFovSpeed);
    // The weapons camera is only ever sent back to its resting value here, whether aiming starts
    // or ends.
    if (Camera* lens = weaponsCamera.get(); lens && lens->fieldOfView != originalWeaponsCameraFov)
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
}

// `targetFov` counts only when `increaseFov` is true; otherwise the recorded resting value is
// used. The earlier change is stopped first so that two tasks do not pull the same camera to
// different targets.
void playerWeaponsManager::changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed) {
    stopChangeWeaponsCameraFovCoroutine();
    changeWeaponsCameraFovCoroutine = startTask(
        changeWeaponsCameraFovTask(increaseFov ? targetFov : originalWeaponsCameraFov, speed));
}

void playerWeaponsManager::stopChangeWeaponsCameraFovCoroutine() {
    stopTask(changeWeaponsCameraFovCoroutine);
}

// Moves at `speed` units per second: from 60 to 55 at speed 20 with frames of 0.1 seconds it goes
// 58, 56, 55. The speed must be above 0 for the target to be reached. The loop also ends if the
// camera goes away.
engine::Task playerWeaponsManager::changeWeaponsCameraFovTask(float targetFov, float speed) {
    while (Camera* lens = weaponsCamera.get()) {
        if (lens->fieldOfView == targetFov) break;
        // Lands exactly on the target once the remaining distance fits in one step.
        lens->fieldOfView =
            Mathf::moveTowards(lens->fieldOfView, targetFov, speed * engine::Time::deltaTime());
        co_await engine::nextFrame();
    }
}

void playerWeaponsManager::setPlayerRunningState(bool state, IKWeaponSystem* IKWeaponToUse) {
    // The flags are set before the camera is looked up, so they change even if no camera or weapon
    // is there to show it.
    if (IKWeaponToUse) IKWeaponToUse->playerRunning = state;
    playerRunningWithNewFov = state;
    // With two weapons the right one's run settings are used, even if the flag above was set on
    // another weapon.
    IKWeaponSystem* weapon =
        usingDualWeapon && currentRightIKWeapon ? currentRightIKWeapon.get() : IKWeaponToUse;
    playerCamera* camera = getPlayerCamera();
    if (!weapon || !camera) return;
    const IKWeaponSystem::IKWeaponInfo& info = weapon->firstPersonWeaponInfo;
    if (!state) {
        camera->setMainCameraFov(camera->getOriginalCameraFov(), info.changeFovSpeed);
        return;
    }
    camera->setMainCameraFov(info.newFovOnRun, info.changeFovSpeed);
    // A zoom cannot go on into a run: the weapons camera returns to its resting view and the zoom
    // is switched off.
    if (camera->usingZoomOn) {
        changeWeaponsCameraFov(false, originalWeaponsCameraFov, weapon->aimFovSpeed);
        camera->disableZoom();
    }
}

void playerWeaponsManager::disablePlayerRunningState() {
    IKWeaponSystem* weapon = usingDualWeapon && currentRightIKWeapon ? currentRightIKWeapon.get()
                                                                     : currentIKWeapon.get();
    // The test on the weapon's flag lets callers use this without checking first; a weapon that is
    // not running causes no camera change.
    if (weapon && weapon->playerRunning) setPlayerRunningState(false, weapon);
}

// Needs no weapon: both the field of view and the speed of the return come from the camera.
void playerWeaponsManager::resetPlayerRunningState() {
    playerRunningWithNewFov = false;
    if (playerCamera* camera = getPlayerCamera())
        camera->setMainCameraFov(camera->getOriginalCameraFov(), camera->zoomSpeed);
}

// `state` true locks the cursor for play and false frees it. Calls that switch play features take
// `state`, while those that show the cursor or report a menu or device take its opposite, so check
// the sense when adding one.
void playerWeaponsManager::lockOrUnlockCursor(bool state) {
    cursorLocked = state;
    SceneObject* player = playerGameObject.get();
    menuPause* hub = pauseHubOf(player);
    if (hub) {
        // A free cursor stops the camera and the head bob and counts as the player menu being
        // open and a device being used, so play input waits until it is locked again.
        hub->showOrHideCursor(!state);
        hub->changeCameraState(state);
        hub->setHeadBobPausedState(!state);
        hub->openOrClosePlayerMenu(!state, nullptr, false);
        hub->usingDeviceState(!state);
    }
    // Both times restart at the switch in either direction, so time spent with a free cursor does
    // not count as time since the last shot or movement.
    lastTimeFired = engine::Time::time();
    lastTimeMoved = engine::Time::time();
    enableOrDisableGeneralWeaponCursor(state);
    if (auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr)
        if (grabObjects* grab = registry->mainGrabObjects.get())
            grab->enableOrDisableGeneralCursorFromExternalComponent(state);
    if (hub) {
        hub->enableOrDisableDynamicElementsOnScreen(state);
        hub->showOrHideMouseCursorController(!state);
        auto hidesHUD = [](const IKWeaponSystem* w) {
            return w && w->disableHUDWhenCursorUnlocked;
        };
        // Either weapon of a pair is enough to hide the HUD, and an empty hand asks for nothing.
        // The same test decides whether the HUD is brought back on locking.
        const bool hideHUD = usingDualWeapon ? hidesHUD(currentRightIKWeapon.get()) ||
                                                   hidesHUD(currentLeftIkWeapon.get())
                                             : hidesHUD(currentIKWeapon.get());
        if (hideHUD) hub->enableOrDisablePlayerHUD(state);
        hub->checkEnableOrDisableTouchZoneList(state);
    }
}

void playerWeaponsManager::lockCursorAgain() {
    // Skips a cursor that is already locked, because a repeated call would restart the timers and
    // send the menu and device states again.
    if (!cursorLocked) lockOrUnlockCursor(true);
}

void playerWeaponsManager::showCantPickAttacmentMessage(const std::string& attachmentName) {
    showObjectMessage(attachmentName + " " + cantPickAttachmentMessage, weaponMessageDuration,
                      weaponsMessageWindow.get());
}

// Caches the marker system once found through the player's registry. The result may be null, and
// the callers here then leave the markers alone.
playerScreenObjectivesSystem* playerWeaponsManager::getPlayerScreenObjectivesManager() {
    if (!playerScreenObjectivesManager && playerGameObject)
        if (auto* registry = playerGameObject->getComponent<playerComponentsManager>())
            playerScreenObjectivesManager = registry->mainPlayerScreenObjectivesSystem;
    return playerScreenObjectivesManager.get();
}

void playerWeaponsManager::addElementToPlayerList(
    SceneObject* obj, bool addMapIcon, bool useCloseDistance, float radiusDistance,
    bool showOffScreen, bool showMapWindowIcon, bool showDistanceInfo,
    bool showDistanceOffScreenInfo, const std::string& objectiveIconName,
    bool useCustomObjectiveColor, Color objectiveColor, bool removeCustomObjectiveColor,
    int buildingIndex, float iconOffset, bool addIconOnRestOfPlayers) {
    if (playerScreenObjectivesSystem* markers = getPlayerScreenObjectivesManager())
        markers->addElementToPlayerList(
            obj, addMapIcon, useCloseDistance, radiusDistance, showOffScreen, showMapWindowIcon,
            showDistanceInfo, showDistanceOffScreenInfo, objectiveIconName, useCustomObjectiveColor,
            objectiveColor, removeCustomObjectiveColor, buildingIndex, iconOffset,
            addIconOnRestOfPlayers);
}

void playerWeaponsManager::removeLocatedEnemiesIcons(SceneObject* objectToRemove) {
    // Drops references to objects that no longer exist along with the one named. The screen marker
    // is removed even if the object was not in this list, since markers can also be added without
    // it.
    std::erase_if(markedTargets,
                  [&](const Ref<SceneObject>& t) { return !t || t.get() == objectToRemove; });
    if (playerScreenObjectivesSystem* markers = getPlayerScreenObjectivesManager())
        markers->removeElementFromListByPlayer(objectToRemove);
}

void playerWeaponsManager::checkIfCanMarkTargets() {
    if (!canMarkTargets || !currentWeaponCanMarkTargets) return;
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!firearm) return;
    const weaponInfo& w = firearm->weaponSettings;
    const bool thirdPersonAim = isThirdPersonView && aimingInThirdPerson;
    // Each view has its own permission, so a weapon may mark in first person but not in third, or
    // the reverse.
    if (isThirdPersonView ? !w.canMarkTargetsOnThirdPerson : !w.canMarkTargetsOnFirstPerson) return;
    // Aiming in third person satisfies the aim condition. In other cases a weapon that asks for
    // aiming needs `aimingInFirstPerson`.
    if (!thirdPersonAim && w.aimOnFirstPersonToMarkTarget && !aimingInFirstPerson) return;
    playerCamera* camera = getPlayerCamera();
    Camera* lens = camera ? camera->mainCamera.get() : nullptr;
    if (!lens) return;
    const Transform& view = lens->sceneObject().transform();
    // This result is local, so marking does not disturb the shared `hit` that the tag checks
    // write.
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(view.position(), view.forward(), hit, w.maxDistanceToMarkTargets,
                                  w.markTargetsLayer.value))
        return;
    Collider* collider = hit.collider.get();
    if (!collider) return;
    SceneObject* detected = &collider->sceneObject();
    currentObjectToMarkTargetDetected = detected;
    // Each object gets one pass when the ray reaches it, whether or not it ends in a mark. A miss
    // does not clear the memory, so looking at the sky and back does not test the same object
    // again; hitting another object in between does.
    if (previousObjectToMarkTargetDetected.get() == detected) return;
    previousObjectToMarkTargetDetected = detected;
    const auto& tags = w.tagListToMarkTargets;
    if (std::find(tags.begin(), tags.end(), detected->tag()) == tags.end()) return;
    // The tag is tested on the object hit, but the mark goes to its owner. Two limbs of one
    // character are different objects here and still lead to one target, which the list checks
    // below keep from being marked twice.
    SceneObject* target = applyDamage::getCharacterOrVehicle(detected);
    if (!target) return;
    if (playerScreenObjectivesSystem* markers = getPlayerScreenObjectivesManager();
        markers && markers->objectAlreadyOnList(target))
        return;
    std::erase_if(markedTargets, [](const Ref<SceneObject>& t) { return !t; });
    if (std::any_of(markedTargets.begin(), markedTargets.end(),
                    [&](const Ref<SceneObject>& t) { return t.get() == target; }))
        return;
    markedTargets.emplace_back(target);
    float height = applyDamage::getCharacterHeight(target);
    // A negative height means there is no usable one, so 2 is used; the value places the icon
    // above the target.
    if (height < 0) height = 2;
    // The marker has no map icon, stays visible off screen and shows its distance only while on
    // screen.
    addElementToPlayerList(target, false, false, 0, true, false, true, false, w.markTargetName,
                           false, Color(1, 1, 1, 1), true, -1, height, false);
    if (w.useMarkTargetSound) {
        // Written through `firearm` because `w` is a const view of the same settings.
        firearm->weaponSettings.markTargetAudioElement.clip = w.markTargetSound;
        firearm->playSound(firearm->weaponSettings.markTargetAudioElement);
    }
}

// Without a player, registry or pause manager this does nothing, as the lookup returns null at the
// first gap.
void playerWeaponsManager::changeCameraStateInPauseManager(bool state) {
    if (menuPause* hub = pauseHubOf(playerGameObject.get())) hub->changeCameraState(state);
}

void playerWeaponsManager::setChangeTypeOfViewState() {
    if (playerCamera* camera = getPlayerCamera()) camera->changeTypeView();
}

void playerWeaponsManager::setCameraPositionMouseWheelEnabledState(bool state) {
    if (playerCamera* camera = getPlayerCamera()) camera->cameraPositionMouseWheelEnabled = state;
}

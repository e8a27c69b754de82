// The sniper sight's switch: the overlay at once, the camera's sniper state and field of view a
// moment later, and the remembered camera state back when the sight goes off.
#include "src/combat/weaponHUD/simpleSniperSightSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// The view's permission and the free camera type are required for switching off as well as on;
// disableSniperSight goes round these checks.
void simpleSniperSightSystem::enableOrDisableSniperSight(bool state) {
    playerCamera* camera = mainPlayerCamera.get();
    if (!camera) return;
    const bool firstPerson = camera->isFirstPersonActive();
    const bool fullBody = camera->isFullBodyAwarenessActive();
    if (firstPerson || fullBody) {
        if (!sniperSightFirstPersonEnabled) return;
    } else if (!sniperSightThirdPersonEnabled) {
        return;
    }
    if (!camera->isCameraTypeFree()) return;
    if (fullBody)
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
            // In the full body view the sight goes on only while the aim input is held, and a
            // switch off is passed on only if the sight is on.
            if (state && !weapons->isAimModeInputPressed()) return;
            if (!state && !sniperSightActive) return;
        }
    setSniperSightState(state, firstPerson);
}

void simpleSniperSightSystem::setSniperSightState(bool state, bool isFirstPersonActive) {
    playerCamera* camera = mainPlayerCamera.get();
    sniperSightActive = state;
    if (SceneObject* panel = sniperSightPanel.get(); panel && panel->activeSelf() != state)
        panel->setActive(state);
    // A switch off before the camera took the sniper state cancels that change too.
    stopTask(sniperSightCoroutine);
    if (state) {
        // The name has to be saved before the task runs, because the task replaces the camera's
        // state.
        if (camera) previuousCameraState = camera->getCurrentStateName();
        sniperSightCoroutine = startTask(enableSniperSightTask());
    } else {
        // Both field of view holds are lifted before the old state is put back.
        if (camera) {
            camera->pauseChangeCameraFovActive = false;
            camera->ignoreMainCameraFovOnSetCameraState = false;
        }
        // An empty name means there is no saved state to return to, as when the sight is switched
        // off twice.
        if (!previuousCameraState.empty() && camera) {
            camera->setCameraStateExternally(previuousCameraState);
            setCameraStateValues();
            if (isFirstPersonActive)
                if (Camera* weapons = weaponsCamera.get()) weapons->setEnabled(true);
        }
        previuousCameraState.clear();
    }
    // Every switch forgets an earlier interruption, so disableSniperSightIfActive has to set its
    // mark after calling this.
    sniperSightActivePreviously = false;
    if (camera) {
        camera->pauseChangeCameraFovActive = state;
        camera->ignoreMainCameraFovOnSetCameraState = state;
    }
}

// The view is read again after the wait, so the state chosen fits the view at that moment rather
// than at the request.
engine::Task simpleSniperSightSystem::enableSniperSightTask() {
    co_await engine::waitForSeconds(0.001f);
    playerCamera* camera = mainPlayerCamera.get();
    if (!camera) co_return;
    const bool firstPerson = camera->isFirstPersonActive();
    const bool fullBody = camera->isFullBodyAwarenessActive();
    if (firstPerson) {
        camera->setCameraStateExternally(sniperCameraFirstPersonStateName);
        if (Camera* weapons = weaponsCamera.get()) weapons->setEnabled(false);
    } else if (fullBody) {
        camera->setCameraState(sniperCameraFBAStateName);
    } else {
        camera->setCameraStateExternally(sniperCameraThirdPersonStateName);
    }
    // The order matters: this call ends by setting the original field of view, so the sniper value
    // must come after it, and a change still running is stopped in between.
    setCameraStateValues();
    camera->stopFovChangeCoroutine();
    const float target =
        firstPerson || fullBody ? newCameraFovValueFirstPerson : newCameraFovValueThirdPerson;
    if (changeFovSmoothly)
        camera->setMainCameraFov(target, changeFovSpeed);
    else
        camera->quickChangeFovValue(target);
}

void simpleSniperSightSystem::setCameraStateValues() {
    playerCamera* camera = mainPlayerCamera.get();
    if (!camera) return;
    camera->resetCurrentCameraStateAtOnce();
    camera->configureCameraAndPivotPositionAtOnce();
    camera->quickChangeFovValue(camera->getOriginalCameraFov());
}

void simpleSniperSightSystem::disableSniperSight() {
    const playerCamera* camera = mainPlayerCamera.get();
    setSniperSightState(false, camera && camera->isFirstPersonActive());
}

// The mark is set only if the sight was really on, so the counterpart below does not raise a sight
// that was already off.
void simpleSniperSightSystem::disableSniperSightIfActive() {
    if (!sniperSightActive) return;
    disableSniperSight();
    sniperSightActivePreviously = true;
}

void simpleSniperSightSystem::enableSniperSightIfActivePreviously() {
    if (!sniperSightActivePreviously) return;
    // The mark is used up before the aim check: a player who has stopped aiming by then loses the
    // pending return.
    sniperSightActivePreviously = false;
    if (playerController* controller = mainPlayerController.get();
        controller && controller->isPlayerAiming())
        enableOrDisableSniperSight(true);
}

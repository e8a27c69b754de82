// The weapons manager's frame update (auto-holster, air aim stop, touch swipes, computer-run
// requests, number keys, the start weapon, the change sequence) and its physics step (sway
// input, weapon updates, fire at tags, the pivot turn).
#include <cmath>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

bool playerWeaponsManager::selectedWeaponMarked() const {
    if (usingDualWeapon)
        return (currentLeftIkWeapon && currentLeftIkWeapon->currentWeapon) ||
               (currentRightIKWeapon && currentRightIKWeapon->currentWeapon);
    return currentIKWeapon && currentIKWeapon->currentWeapon;
}

void playerWeaponsManager::update() {
    startInitialized = true;
    // Full-body awareness set at edit time takes effect on the first frame.
    if (!fullBodyAwarenessActiveOnStartInitialized) {
        fullBodyAwarenessActiveOnStartInitialized = true;
        if (fullBodyAwarenessActiveOnStart) {
            playerCamera* camera = getPlayerCamera();
            setFullBodyAwarenessWeaponsParentState(
                true, camera ? camera->getPivotCameraTransform() : nullptr);
        }
    }
    if (playerController* motor = playerControllerManager.get()) {
        canMove = !playerIsDead && motor->canMove;
        playerOnGround = motor->playerOnGround;
    } else if (playerIsDead) {
        canMove = false;
    }
    // A number key that changed the weapon takes the rest of the frame.
    if (updateWeaponsInHands()) return;
    if (changingWeapon) updateChangeSequence();
    updateExtraColliderOnFireWeaponOnFBA();
    // Other subsystems read the drawn state through the manager.
    if (currentIKWeaponLocated && currentIKWeapon) carryingWeapon = currentIKWeapon->carryingWeapon;
}

bool playerWeaponsManager::updateWeaponsInHands() {
    if (playerIsDead || !canMove || !weaponsModeActive) {
        if (!weaponsModeActive && anyWeaponAvailable && !initialWeaponChecked) {
            checkInitialWeapon();
            initialWeaponChecked = true;
        }
        return false;
    }
    // A character using a device, carrying an object or in a menu leaves its weapons alone, and
    // never draws its start weapon by itself.
    playerCurrentlyBusy = playerIsBusy();
    if (playerCurrentlyBusy) {
        initialWeaponChecked = true;
        return false;
    }
    checkTypeView();
    if (!anyWeaponAvailable) {
        initialWeaponChecked = true;
        return false;
    }
    if (selectedWeaponMarked()) {
        if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
            const bool carriedHere =
                isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson;
            const bool aimedHere = isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson;
            // Holstered by itself after a while without use.
            const bool keepAfterDelay = isThirdPersonView ? keepWeaponAfterDelayThirdPerson
                                                          : keepWeaponAfterDelayFirstPerson;
            if (keepAfterDelay && !isAimingWeapons() && !shootingSingleWeapon &&
                engine::Time::time() > lastTimeWeaponUsed + keepWeaponDelay)
                drawOrKeepWeapon(!carriedHere);
            // Leaving the ground ends a third-person aim where aiming in the air is not allowed.
            if (stopAimingOnAirThirdPerson && aimingInThirdPerson && !canAimOnAirThirdPerson &&
                !playerOnGround)
                aimInCurrentView(!aimedHere);
            if (isThirdPersonView) checkForDisableFreeFireModeAfterStopFiring();
        }
        checkTouchSwipes();
    }
    if (usedByAI) serveAIRequests();
    if (checkNumberKeys()) return true;
    if (!initialWeaponChecked) {
        checkInitialWeapon();
        initialWeaponChecked = true;
    }
    return false;
}

bool playerWeaponsManager::checkNumberKeys() {
    // Only the player's own keys; where weapons sit in the inventory's quick-access bar, the
    // bar switches these off and selects the weapons of its slots itself.
    if (usedByAI || !changeWeaponsWithNumberKeysActive || reloadingWithAnimationActive)
        return false;
    playerInputManager* router = playerInput.get();
    if (!router || router->isUsingTouchControls()) return false;
    if (currentWeaponIsMoving() || changingWeapon || keepingWeapon) return false;
    if (const playerController* motor = playerControllerManager.get();
        motor && motor->isGamePaused())
        return false;
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
    const int key = router->checkNumberInput(weaponsSlotsAmount);
    // Half a second after a reload started the keys answer again.
    if (key < 0 || !canUseInput() || engine::Time::time() <= lastTimeReload + 0.5f) return false;
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w || !w->weaponEnabled || getWeaponSystemKeyNumber(*w) != key) continue;
        if (checkWeaponToChangeByIndex(*w, key, key, static_cast<int>(i))) return true;
    }
    return false;
}

void playerWeaponsManager::checkTouchSwipes() {
    if (usedByAI || !(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson)) return;
    const playerInputManager* router = playerInput.get();
    if (!router || !router->isUsingTouchControls()) return;
    std::vector<engine::Touch> touches;
    if (touchPlatform)
        touches = engine::Input::touches();
    else
        touches.push_back(touchJoystick::convertMouseIntoFinger());
    for (const engine::Touch& touch : touches) {
        if (fingerPressingTouchPanel && !swipeUnderWay) {
            swipeStartPosition = touch.position;
            swipeUnderWay = true;
        }
        if (touch.phase != engine::TouchPhase::Ended) continue;
        if (swipeUnderWay) {
            const float distance = touch.position.x - swipeStartPosition.x;
            if (std::abs(distance) > minSwipeDist) {
                // To the right the previous weapon (the right one of a pair), to the left the
                // next (the left one).
                const bool toTheRight = distance >= 0;
                if (usingDualWeapon)
                    keepDualWeaponAndDrawSingle(toTheRight);
                else if (toTheRight)
                    choosePreviousWeapon(false, true);
                else
                    chooseNextWeapon(false, true);
            }
            swipeUnderWay = false;
        }
        fingerPressingTouchPanel = false;
    }
}

void playerWeaponsManager::fixedUpdate() {
    if (!weaponsModeActive || !anyWeaponAvailable) return;
    const bool selected = (currentIKWeapon && currentIKWeapon->currentWeapon) || usingDualWeapon;
    if (!usedByAI && selected && isPlayerCarringWeapon() &&
        !editingWeaponAttachments && cursorLocked && !(aimingInThirdPerson && isThirdPersonView))
        setWeaponSway();
    if (playerWeaponSystem* firearm = currentWeaponSystem.get();
        firearm && !firearm->isWeaponUpdateActive() && currentIKWeapon &&
        currentIKWeapon->currentWeapon)
        firearm->activateWeaponUpdate();
    // The held weapons' pose updates (both of a pair).
    for (IKWeaponSystem* held : weaponsInUse())
        if (held->currentWeapon && !held->isWeaponUpdateActive()) held->activateWeaponUpdate();
    if (!canMove || playerCurrentlyBusy) return;
    if (aimingInThirdPerson || carryingWeaponInFirstPerson) {
        checkAutoShootOnTag();
        checkAvoidShootOnTag();
        checkIfCanMarkTargets();
        // Resting on a target to shoot at presses fire every physics step.
        if (autoShootOnTagActive) {
            if (usingDualWeapon)
                shootDualWeapon(true, false, true);
            else
                shootWeapon(true);
        }
    } else if (autoShootOnTagActive) {
        resetAutoShootValues();
        autoShootOnTagActive = false;
    }
    updatePivotPointRotation();
}

void playerWeaponsManager::updatePivotPointRotation() {
    if (!pivotPointRotationActive || !pivotPointRotationActiveOnCurrentWeapon || usingDualWeapon)
        return;
    if (lockedCameraActive || !carryingWeaponInThirdPerson ||
        checkToKeepWeaponAfterAimingWeaponFromShooting)
        return;
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!weapon || !weapon->currentWeapon) return;
    Transform* pivot = weapon->thirdPersonWeaponInfo.weaponPivotPoint.get();
    if (!pivot) return;
    // At rest the pivot faces back; running in free fire it turns toward the movement.
    float yaw = -180;
    const playerController* motor = playerControllerManager.get();
    if (isUsingFreeFireMode() && motor && motor->isPlayerRunning() && motor->isPlayerMoving(0.1f)) {
        const Transform& own = transform();
        yaw = Vector3::signedAngle(-pivot->forward(), own.forward(), own.up()) - 180;
    }
    pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(),
                                              Quaternion::angleAxis(yaw, Vector3::up()),
                                              pivotPointRotationSpeed * engine::Time::deltaTime()));
}

void playerWeaponsManager::setWeaponSway() {
    movementInput = cameraInput = Vector2();
    if (playerInputManager* router = playerInput.get(); router && canMove) {
        movementInput = router->getPlayerMovementAxis();
        cameraInput = router->getPlayerMouseAxis();
    }
    movementHorizontalInput = movementInput.x;
    movementVerticalInput = movementInput.y;
    cameraHorizontalInput = cameraInput.x;
    cameraVerticalInput = cameraInput.y;
    swayCanBeActive = isPlayerOnGroundForWeapons();
    const playerController* body = playerControllerManager.get();
    // A paused sway input or an obstacle that stops the character keeps the movement out.
    float vertical = movementVerticalInput, horizontal = movementHorizontalInput;
    if (pauseCurrentWeaponSwayMovementInputActive ||
        (body && body->isObstacleToAvoidMovementFound()))
        vertical = horizontal = 0;
    const headBob* bob = getHeadBob();
    const bool shaking = bob && bob->isExternalShakingActive();
    const bool usingDevice = body && body->isUsingDevice();
    auto sway = [&](IKWeaponSystem* held, bool shooting) {
        if (held)
            held->setWeaponSway(cameraHorizontalInput, cameraVerticalInput, vertical, horizontal,
                                running, shooting, swayCanBeActive, shaking, usingDevice,
                                isThirdPersonView, canMove, fullBodyAwarenessActive);
    };
    if (usingDualWeapon) {
        sway(currentRightIKWeapon.get(), shootingRightWeapon);
        sway(currentLeftIkWeapon.get(), shootingLeftWeapon);
    } else {
        sway(currentIKWeapon.get(), shootingSingleWeapon);
    }
}

// Running and walk speed of playerController: the run action's start and stop rules, the sprint
// values a run swaps in and out, and the increase-speed and walk-run toggles of `walkSpeed`.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using namespace playerMotorMath;

namespace {

// Bounds the values assigned to `walkSpeed` here: 1.4 becomes 1 and -0.2 becomes 0. The stored
// original and increased values stay unclamped until they are applied.
float clampWalkSpeed(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// Shared switch for both directions of a run. It leaves the weapons manager's `running` flag and
// the press timers alone, so activateRun and stopRun mirror the flag and the callers handle the
// timers.
void playerController::setRunnningState(bool state) {
    running = state;
    if (useEventOnSprint) {
        if (state)
            eventOnStartSprint.invoke();
        else
            eventOnStopSprint.invoke();
    }
    if (useSecondarySprintValues) {
        // Stopping always returns to the first-frame values, whatever was set during the run.
        if (state) {
            jumpPower = sprintJumpPower;
            moveSpeedMultiplier = sprintVelocity;
            animSpeedMultiplier = sprintVelocity;
            airSpeed = sprintAirSpeed;
            airControl = sprintAirControl;
            noAnimatorAirSpeed = sprintAirSpeed;
        } else {
            jumpPower = originalJumpPower;
            airSpeed = originalAirSpeed;
            moveSpeedMultiplier = originalMoveSpeedMultiplier;
            animSpeedMultiplier = originalAnimationSpeed;
            airControl = originalAirControl;
            noAnimatorAirSpeed = originalNoAnimatorAirSpeed;
        }
        // Derived from whichever jump power was just assigned, so it has to come after both
        // branches: a `jumpPower` of 8 gives 4.
        halfJumpPower = jumpPower * 0.5f;
    }
    // Camera effects of a sprint: the wider view and the sprint shake in third person (the shake
    // replaces the head bob's states while it runs); first person hands the head bob back.
    if (sprintEnabled && sprintCanBeUsed) {
        if (lockedCameraActive) setHeadbodStatesPaused = false;
        playerCamera* camera = playerCameraManager.get();
        if (isThirdPersonView()) {
            if (changeCameraFovOnSprint) changeSprintFovThirdPerson(running);
            if (updateHeadbobState && shakeCameraOnSprintThirdPerson) {
                // The pause follows `running`, so this one path both starts the shake and pauses
                // the states on a start, and undoes both on a stop.
                setHeadbodStatesPaused = running;
                if (camera) camera->setShakeCameraState(running, sprintThirdPersonCameraShakeName);
                resetHeadBodState();
            }
        } else if (updateHeadbobState && setHeadbodStatesPaused) {
            setHeadbodStatesPaused = false;
            resetHeadBodState();
            if (camera) camera->setShakeCameraState(false, "");
        }
    }
    stopCrouchSliding();
    if (updateFootStepStateActive) setCurrentFootStepsState();
}

void playerController::changeSprintFovThirdPerson(bool state) {
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraFov(state);
}

void playerController::resetHeadBodState() {
    currentHeadbobState = headbobState::None;
    currentHeadbobStateName.clear();
}

void playerController::stopRun() {
    setRunnningState(false);
    if (weaponsManagerLocated)
        if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->running = false;
}

// stopRun leaves the press timers as they were; clearing them here makes the next press measure
// its hold from zero.
void playerController::forceStopRun() {
    stopRun();
    runButtonPressedTimer = 0;
    lastTimeRun = 0;
}

void playerController::stopSprint() {
    stopRun();
}

void playerController::setOriginalSprintEnabledValue() {
    if (originalSprintEnabledValue) {
        sprintEnabled = true;
        return;
    }
    // The run must stop while `sprintEnabled` still has its old value, because setRunnningState
    // skips the camera and head bob restore once the flag is false.
    stopRun();
    sprintEnabled = false;
}

// In third person a single flag decides. Otherwise `noAnimatorCanRun` is required along with
// forward input, unless running backwards is allowed, in which case `verticalInput` is not
// checked.
bool playerController::playerCanRunNow() const {
    if (isThirdPersonView()) return canRunThirdPersonActive;
    return noAnimatorCanRun && (verticalInput > 0 || noAnimatorCanRunBackwards);
}

void playerController::activateRun() {
    lastTimeMovingOnRun = engine::Time::time();
    setRunnningState(true);
    if (weaponsManagerLocated)
        if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->running = true;
}

void playerController::checkIfCanRun() {
    // Movement, gravity and ground conditions gate only the start. During a run, further calls
    // skip them and just keep the press timer growing.
    if (!running) {
        const bool canStart =
            !isZero(currentMoveInput) && !gravityPowerActive &&
            (playerOnGround || wallRunningActive || externalControlBehaviorForAirTypeActive);
        if (!canStart) return;
    }
    if (!playerCanRunNow()) return;
    if (crouching && !runOnCrouchEnabled) return;
    runButtonPressedTimer += engine::Time::deltaTime();
    if (!running) {
        activateRun();
        // Remembers the timer at the start, so checkIfStopRun can tell how much press time was
        // added after it.
        lastTimeRun = runButtonPressedTimer;
    }
}

void playerController::inputStartToRun() {
    // A paused run input blocks starts only; inputStopToRun does not test it, so a release can
    // still end a run already under way.
    if (runInputPaused || usingDevice || !canMove || !sprintEnabled || !sprintCanBeUsed) return;
    if (!turnBasedCombatActionActive && (usingSubMenu || playerMenuActive)) return;
    checkIfCanRun();
}

void playerController::checkIfStopRun() {
    if (!running) return;
    // A short tap keeps the run; a longer hold makes the release stop it.
    if (runButtonPressedTimer > 0.5f || runButtonPressedTimer - lastTimeRun > 0.12f) {
        stopRun();
        runButtonPressedTimer = 0;
        lastTimeRun = 0;
    }
}

void playerController::inputStopToRun() {
    if (usingDevice || !canMove) return;
    if (!turnBasedCombatActionActive && (usingSubMenu || playerMenuActive)) return;
    checkIfStopRun();
}

void playerController::setWalkSpeedValue(float value) {
    walkSpeed = clampWalkSpeed(value);
}

void playerController::setOriginalWalkSpeed() {
    walkSpeed = clampWalkSpeed(originalWalkSpeedValue);
}

void playerController::setIncreaseMovementSpeedState(bool state) {
    walkSpeed = clampWalkSpeed(state ? increaseWalkSpeedValue : originalWalkSpeedValue);
}

// Stores the value only; `walkSpeed` changes when setIncreaseMovementSpeedState next applies it,
// clamped.
void playerController::setIncreaseWalkSpeedValue(float value) {
    increaseWalkSpeedValue = value;
    increaseWalkSpeedActive = value < originalWalkSpeedValue;
}

void playerController::setIncreaseWalkSpeedEnabled(bool state) {
    increaseWalkSpeedEnabled = state;
    increaseWalkSpeedActive = false;
}

void playerController::setOriginalIncreaseWalkSpeedEnabledValue() {
    increaseWalkSpeedEnabled = originalIncreaseWalkSpeedEnabledValue;
    increaseWalkSpeedActive = false;
}

void playerController::inputSetIncreaseMovementSpeedState(bool state) {
    if (!playerActionsInputEnabled || jetPackEquiped || flyModeActive || swimModeActive ||
        !canMove || usedByAI || playerNavMeshEnabled || driving || !enabled() || runInputPaused ||
        !increaseWalkSpeedEnabled)
        return;
    // In hold mode, press and release both matter and `state` is applied directly. In toggle mode
    // releases are ignored and each accepted press flips `increaseWalkSpeedActive`.
    if (holdButtonToKeepIncreasedWalkSpeed) {
        setIncreaseMovementSpeedState(state);
        return;
    }
    if (!state) return;
    increaseWalkSpeedActive = !increaseWalkSpeedActive;
    setIncreaseMovementSpeedState(increaseWalkSpeedActive);
}

void playerController::inputToggleWalkAndRun() {
    if (runInputPaused || usingDevice || !canMove) return;
    if (!turnBasedCombatActionActive && (usingSubMenu || playerMenuActive)) return;
    toggleWalkRunState = !toggleWalkRunState;
    if (toggleWalkRunState) {
        // Save before overwriting: with an original of 1, the first toggle stores 1 and walks at
        // 0.5, and the second brings 1 back.
        previousWalkSpeedValue = originalWalkSpeedValue;
        // Replacing the original too means that setOriginalWalkSpeed, or ending an increase,
        // returns to 0.5 while walking is toggled on.
        originalWalkSpeedValue = 0.5f;
        sprintEnabled = false;
        walkSpeed = 0.5f;
    } else {
        originalWalkSpeedValue = previousWalkSpeedValue;
        sprintEnabled = originalSprintEnabledValue;
        walkSpeed = clampWalkSpeed(previousWalkSpeedValue);
    }
    // Applies in both directions, replacing any value set earlier through
    // setIncreaseWalkSpeedValue.
    increaseWalkSpeedValue = 1;
}

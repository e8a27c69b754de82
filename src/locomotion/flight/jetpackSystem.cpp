/*
 * Gives the character fuel-limited lift in two nested states: equipped (jetPackEquiped), where
 * this is meant to be the motor's current behaviour, and thrusting (usingJetpack), which input
 * switches while equipped. enableOrDisableJetpack handles the first and startOrStopJetpack the
 * second; unequipping also ends the thrust. While equipped, updateControllerBehavior steers, lifts
 * and burns fuel during thrust, and refills the tank when idle. Aiming suspends turbo, with
 * turboActivePreviously holding the wish to bring it back.
 */
#include "src/locomotion/flight/jetpackSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"

void jetpackSystem::start() {
    if (usedByAI) return;
    if (!playerTransform) playerTransform = &transform();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    // Without a jetpack object the feature switches itself off, and the fuel and HUD are not set
    // up.
    if (!jetpack) {
        jetpackEnabled = false;
        return;
    }
    changeThrustsParticlesState(false);
    firstFrameFuel = jetpackFuelAmount;
    if (jetpackFuelAmount > 0) {
        // The maximum is set before the value, so that a smaller old maximum cannot limit it.
        // tankSize later reads this maximum as the capacity.
        if (engine::Slider* slider = jetpackSlider.get()) {
            slider->setMaxValue(jetpackFuelAmount);
            slider->setValueWithoutNotify(jetpackFuelAmount);
        }
        hudEnabled = true;
        updateJetpackUIInfo();
    }
    if (!jetpackEnabled || disableJetpackMeshWhenNotEquipped) jetpack->setActive(false);
    originalJetpackEnabled = jetpackEnabled;
}

// The slider's maximum takes precedence, so changing it changes the capacity. Without a slider,
// the fuel held at start is the limit.
float jetpackSystem::tankSize() const {
    if (const engine::Slider* slider = jetpackSlider.get()) return slider->maxValue();
    return firstFrameFuel;
}

const engine::MessageTable* jetpackSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputToggleJetpack", &jetpackSystem::inputToggleJetpack)
            .add("inputStartJetpack", &jetpackSystem::inputStartJetpack)
            .add("inputStopJetpack", &jetpackSystem::inputStopJetpack)
            .add("enableOrDisableJetpack", &jetpackSystem::enableOrDisableJetpack)
            .add("getJetpackFuel", &jetpackSystem::getJetpackFuel)
            .add("inputStartOrStopJetpack", &jetpackSystem::inputStartOrStopJetpack)
            .add("inputChangeTurboState", &jetpackSystem::inputChangeTurboState);
    return &table;
}

void jetpackSystem::setCurrentPlayerActionSystemCustomActionCategoryID() {
    if (playerController* motor = mainPlayerController.get()) applyActionCategory(*motor);
}

// Equips or removes the jetpack. Removal is still allowed while jetpackEnabled is false or the
// mode is paused; the motor's own behaviour pause blocks both directions. All refusals come before
// the first state change.
void jetpackSystem::enableOrDisableJetpack(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    if (state && !jetpackEnabled) return;
    if (state == jetPackEquiped) return;
    if (motor->isUseExternalControllerBehaviorPaused()) return;
    if (state && jetpackModePaused) return;
    if (state && !displaceCurrentBehavior(*motor)) return;

    jetPackEquiped = state;
    motor->jetPackEquiped = state;
    setBehaviorCurrentlyActiveState(state);
    setCurrentPlayerActionSystemCustomActionCategoryID();

    if (state) {
        // Must be read before handOverMotor changes who is current. An entry that is already
        // stored is kept.
        if (!previousExternalControllerBehavior) {
            externalControllerBehavior* current = motor->getCurrentExternalControllerBehavior();
            if (current != this) previousExternalControllerBehavior = current;
        }
        handOverMotor(*motor, true);
        if (hudEnabled && jetpackHUDInfo) jetpackHUDInfo->setActive(true);
        eventOnStateEnabled.invoke();
    } else {
        handOverMotor(*motor, false);
        if (jetpackHUDInfo) jetpackHUDInfo->setActive(false);
        eventOnStateDisabled.invoke();
        // Thrust must not outlive the equipment: this also resets the air ID and turbo, and stops
        // the particles.
        if (usingJetpack) startOrStopJetpack(false);
    }
    if (disableJetpackMeshWhenNotEquipped && jetpack) jetpack->setActive(jetPackEquiped);

    // The behaviour that was current when the jetpack first took over resumes once; it is then
    // forgotten, so later unequips do not wake a behaviour that has long ended.
    if (!state) {
        externalControllerBehavior* previous = previousExternalControllerBehavior.get();
        if (previous && previous != this) {
            // Forgotten before the call, so that an unequip triggered from inside it cannot resume
            // the same behaviour twice.
            previousExternalControllerBehavior = nullptr;
            previous->checkIfResumeExternalControllerState();
        }
    }
}

// Starts or ends thrust without checking fuel, equipment or pause; inputStartOrStopJetpack makes
// those checks for player input.
void jetpackSystem::startOrStopJetpack(bool state) {
    if (state == usingJetpack) return;
    playerController* motor = mainPlayerController.get();
    if (!motor) return;
    usingJetpack = state;

    // Another behaviour may have become current since the jetpack was equipped. It is remembered
    // for the later resume, and the motor is taken back before thrust begins.
    if (state && motor->getCurrentExternalControllerBehavior() != this) {
        externalControllerBehavior* current = motor->getCurrentExternalControllerBehavior();
        if (!previousExternalControllerBehavior && current)
            previousExternalControllerBehavior = current;
        handOverMotor(*motor, true);
    }
    motor->usingJetpack = state;
    if (IKSystem* ik = motor->getComponent<IKSystem>()) ik->setIKBodyState(state, jetpackModeName);
    if (!state) {
        motor->setLastTimeFalling();
        // Starts the waiting time before the tank refills.
        lastTimeUsed = engine::Time::time();
    }
    changeThrustsParticlesState(state);
    if (state) {
        motor->setCurrentAirIDValue(jetpackID);
        eventOnStartUsingJetpack.invoke();
    } else {
        motor->setCurrentAirIDValue(regularAirID);
        eventOnStopUsingJetpack.invoke();
        if (turboActive) enableOrDisableTurbo(false);
    }
    // Drops a turbo wish left from aiming, so the next thrust does not begin with turbo by itself.
    turboActivePreviously = false;
}

void jetpackSystem::inputStartOrStopJetpack(bool state) {
    playerController* motor = mainPlayerController.get();
    if (!jetPackEquiped || !motor || motor->isPlayerDriving() || jetpackModePaused) return;
    // An empty tank refuses only the start; a release still has to get through to end the thrust.
    if (state && jetpackFuelAmount <= 0) return;
    startOrStopJetpack(state);
}

// Pressing while aiming only records the wish, and updateControllerBehavior turns turbo on once
// aiming ends. Releasing clears the wish as well, so turbo does not come back after the button has
// been let go.
void jetpackSystem::inputChangeTurboState(bool state) {
    if (!jetPackEquiped || !usingJetpack || !turboEnabled) return;
    if (!state) {
        turboActivePreviously = false;
        enableOrDisableTurbo(false);
        return;
    }
    if (playerIsAiming) {
        turboActivePreviously = true;
        return;
    }
    enableOrDisableTurbo(true);
}

// Switches the effects and the flag that the next physics step multiplies by. It leaves
// turboActivePreviously to its callers.
void jetpackSystem::enableOrDisableTurbo(bool state) {
    turboActive = state;
    if (playerCamera* camera = mainPlayerCamera.get()) {
        camera->changeCameraFov(state);
        if (state) {
            camera->setShakeCameraState(true, shakeCameraStateName);
        } else {
            camera->setShakeCameraState(false, shakeCameraStateName);
            camera->stopShakeCamera();
        }
    }
    if (playerController* motor = mainPlayerController.get())
        motor->setCurrentAirSpeedValue(state ? 2 : 1);
}

void jetpackSystem::updateControllerBehavior() {
    playerController* motor = mainPlayerController.get();
    if (usedByAI || !jetPackEquiped || !motor) return;
    const float step = engine::Time::fixedDeltaTime();
    const Vector3 up = playerTransform ? playerTransform->up() : transform().up();

    if (usingJetpack) {
        // The aim multipliers apply in third person only, whereas playerIsAiming below counts both
        // views, so first-person aiming suspends turbo too.
        const bool thirdPersonAim = motor->isPlayerAiming() && !motor->firstPersonActive;
        const float horizontal = thirdPersonAim ? jetpackHorizontalSpeedOnAimMultiplier : 1.0f;
        const float vertical = thirdPersonAim ? jetpackVerticalSpeedOnAimMultiplier : 1.0f;
        playerIsAiming = motor->isPlayerAiming();

        airMove = motor->getMoveInputDirection() * (jetpackAirSpeed * horizontal);
        if (turboActive) airMove = airMove * jetpackTurboHorizontalSpeed;
        // Carries the present vertical speed over into the target, so the blend steers sideways
        // without damping the climb or fall, as long as the input has no part along up.
        airMove = airMove + up * Vector3::dot(motor->currentVelocity, up);
        // Moves part of the way to the target each step: with step 0.02 and jetpackAirControl 5, a
        // tenth of the difference. The clamp keeps high control values from overshooting.
        motor->currentVelocity = Vector3::lerp(motor->currentVelocity, airMove,
                                               std::clamp(step * jetpackAirControl, 0.0f, 1.0f));

        if (Rigidbody* body = mainRigidbody.get()) {
            // The minus sign turns a negative gravity force into an upward push: gravity -10, mass
            // 70 and jetpackForce 1 give 700 along up.
            totalForce = up * (-motor->getGravityForce() * body->mass() * jetpackForce * vertical);
            if (turboActive) totalForce = totalForce * jetpackTurboVerticalSpeed;
            // The lift is a multiple of the weight; the motor applies no gravity while the
            // jetpack is in use, so a lift of 1 climbs at one g.
            body->addForce(totalForce, useForceMode ? forceMode : engine::ForceMode::Force);
        }

        // Aiming turns a running turbo off once and remembers it; the end of aiming turns it back
        // on. The flag keeps the two branches from repeating their switch in later steps.
        if (playerIsAiming && turboActive && !turboActivePreviously) {
            turboActivePreviously = true;
            enableOrDisableTurbo(false);
        } else if (!playerIsAiming && turboActivePreviously) {
            enableOrDisableTurbo(true);
            turboActivePreviously = false;
        }
    }

    // Free-floating and zero-gravity modes take the jetpack off, and the return skips the fuel
    // handling for this step.
    if (motor->isPlayerOnFFOrZeroGravityModeOn()) {
        enableOrDisableJetpack(false);
        return;
    }

    if (usingJetpack) {
        // Repeated in each thrusting step, so that lifting off from the floor is not treated as
        // standing.
        motor->setPlayerOnGroundState(false);
        // Fuel burns whenever the jetpack lifts, HUD or not: a tank that started empty and was
        // filled later must not fly for free.
        jetpackFuelAmount = std::max(0.0f, jetpackFuelAmount - step * jetpackFuelRate);
        updateJetpackUIInfo();
        // Burning 5 units a second at step 0.02 takes 0.1 per step. The amount above stops at
        // exactly 0, and that ends the thrust without any input.
        if (jetpackFuelAmount <= 0) startOrStopJetpack(false);
        return;
    }
    // A lastTimeUsed of 0 means nothing is waiting to refill: either no thrust has ended yet or
    // the tank has been filled since. The refill needs the jetpack equipped, as this method
    // returns early otherwise.
    if (regenerativeSpeed > 0 && lastTimeUsed != 0 &&
        engine::Time::time() > lastTimeUsed + timeToRegenerate) {
        jetpackFuelAmount += regenerativeSpeed * step;
        // Cuts the last addition to the capacity and resets the marker, which ends the refill:
        // 99.98 plus 0.04 in a tank of 100 becomes 100.
        if (jetpackFuelAmount >= tankSize()) {
            jetpackFuelAmount = tankSize();
            lastTimeUsed = 0;
        }
        updateJetpackUIInfo();
    }
}

// Adds fuel up to the capacity: 80 plus 30 in a tank of 100 gives 100, and the surplus is lost.
void jetpackSystem::getJetpackFuel(float amount) {
    jetpackFuelAmount = std::min(jetpackFuelAmount + amount, tankSize());
    updateJetpackUIInfo();
}

void jetpackSystem::enableOrDisableJetPackMesh(bool state) {
    if (state && !jetpackEnabled) return;
    SceneObject* mesh = jetpack.get();
    if (!mesh) return;
    // With the hide option set, a request to show the mesh takes effect only while the jetpack is
    // equipped; hiding works in either case.
    const bool shown = disableJetpackMeshWhenNotEquipped ? (jetPackEquiped && state) : state;
    if (mesh->activeSelf() != shown) mesh->setActive(shown);
}

void jetpackSystem::removeJetpackMesh() {
    if (SceneObject* mesh = jetpack.get()) engine::Object::destroyImmediate(mesh);
    // Clears the reference to the destroyed object, so later mesh calls find nothing and skip it.
    jetpack = nullptr;
}

// Takes the jetpack off before changing the permission; enabling does not put it on again.
void jetpackSystem::setJetpackEnabledState(bool state) {
    if (jetPackEquiped) enableOrDisableJetpack(false);
    jetpackEnabled = state;
}

// Changes the remembered value only; jetpackEnabled keeps its setting, though an equipped jetpack
// is taken off.
void jetpackSystem::setOriginalJetpackEnabledState(bool state) {
    if (jetPackEquiped) enableOrDisableJetpack(false);
    originalJetpackEnabled = state;
}

// Pausing ends the thrust but leaves the jetpack equipped. Until the pause is lifted, thrust input
// and new equipping are refused.
void jetpackSystem::setJetpackModePausedState(bool state) {
    if (state && usingJetpack) startOrStopJetpack(false);
    jetpackModePaused = state;
}

// Switches the exhaust effects and skips empty entries in the list. start uses it with false to
// let effects that are already playing run out.
void jetpackSystem::changeThrustsParticlesState(bool state) {
    for (auto& ref : thrustsParticles) {
        engine::ParticleSystem* particles = ref.get();
        if (!particles) continue;
        if (state) {
            if (particles->isPlaying()) continue;
            particles->sceneObject().setActive(true);
            particles->main.loop = true;
            particles->play();
        } else if (particles->isPlaying()) {
            // Not looping any more, it ends after its current cycle.
            particles->main.loop = false;
        }
    }
}

void jetpackSystem::updateJetpackUIInfo() {
    // Whole numbers, halves away from zero.
    if (engine::Text* text = fuelAmountText.get())
        text->text = std::to_string(static_cast<long>(std::round(jetpackFuelAmount)));
    // Gets the unrounded amount, so the bar moves smoothly while the text changes in whole units.
    // Setting it without notification keeps the slider's change listeners from reacting to the
    // display update.
    if (engine::Slider* slider = jetpackSlider.get())
        slider->setValueWithoutNotify(jetpackFuelAmount);
}

/*
 * Drives a hovering craft in two beats. The frame update turns player, computer or camera input
 * into axes, boost and engine state, and the physics step turns those into a target velocity, a
 * yaw and a stabilising torque. The two communicate through shared members such as `motorInput`,
 * `heightInput`, `rollDirection` and `boostInput`, while `currentSpeed` flows back from physics to
 * the sound, exhaust and righting logic. Input handlers only store values or flags, so their
 * effect appears on the next step. Gravity is paused in open air and must be released again
 * whenever the engine stops or the vehicle changes hands.
 */
#include "src/vehicles/controllers/flyingController.h"

#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;

namespace {
// Gives null when there is no hub or it has no gravity control, so callers test the result before
// use.
vehicleGravityControl* gravityOf(const vehicleHUDManager* hub) {
    return hub ? hub->vehicleGravitymanager.get() : nullptr;
}
// The camera is reached through the hub's rider system; a gap at either link gives null.
vehicleCameraController* cameraOf(const vehicleHUDManager* hub) {
    const IKDrivingSystem* rider = hub ? hub->IKDrivingManager.get() : nullptr;
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
}  // namespace

// Clips and sources are copied only where they are set, so an element configured directly keeps
// its own values. The engine loop and the engine-end sound share the `engineAudio` source.
void flyingController::InitializeAudioElements() {
    otherVehicleParts& p = otherCarParts;
    if (p.engineStartClip) p.engineStartAudioElement.clip = p.engineStartClip;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    if (p.engineEndClip) p.engineEndAudioElement.clip = p.engineEndClip;
    if (p.hornClip) p.hornAudioElement.clip = p.hornClip;
    p.crashAudioElements = crashAudioElementsOf(p.crashClips, p.crashAudio);
    if (p.engineStartAudio) p.engineStartAudioElement.audioSource = p.engineStartAudio;
    if (p.engineAudio) {
        p.engineAudioElement.audioSource = p.engineAudio;
        p.engineEndAudioElement.audioSource = p.engineAudio;
    }
    if (p.hornAudio) p.hornAudioElement.audioSource = p.hornAudio;
}

// Boost effects start as inactive objects, and `usingBoosting` activates each one when it is first
// needed. The camera transform is looked up only if none was assigned, so a value set beforehand
// wins.
void flyingController::start() {
    for (const Ref<engine::ParticleSystem>& boost : otherCarParts.boostingParticles)
        if (engine::ParticleSystem* s = boost.get()) s->sceneObject().setActive(false);
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    if (!vehicleCameraTransform)
        if (vehicleCameraController* camera = cameraOf(mainVehicleHUDManager.get()))
            vehicleCameraTransform = &camera->transform();
}

// Climbing and turning on the spot count as moving too. The result gates fuel use and boost, and
// in open air it switches off the idle bobbing.
void flyingController::updateMovingState() {
    moving = verticalAxis != 0 || horizontalAxis != 0 || heightInput != 0 || rollDirection != 0;
}

// The order matters: axes and boost are settled first, then `moving` is refreshed, then fuel is
// checked, and only after that do the sound and the levers read `motorInput`.
void flyingController::vehicleUpdate() {
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    inputActionManager* router = mainInputActionManager.get();
    vehicleCameraController* camera = cameraOf(hub);
    if (camera) checkCameraType(camera->isCameraTypeFree(), camera->isPlayerMovingOn3dWorld());
    const float dt = Time::deltaTime();

    // Only the movement axes are cleared here. `heightInput` and `rollDirection` belong to the key
    // handlers and are reset in `setTurnOffState`.
    if (!driving || usingGravityControl) {
        horizontalAxis = 0;
        verticalAxis = 0;
        rawAxisValues = Vector2();
    } else {
        // With this setting a boost supplies full forward input itself, so the craft accelerates
        // without the player pushing the stick.
        const bool forcedForward =
            vehicleControllerSettings.canUseBoostWithoutVerticalInput && usingBoost;
        axisValues = router ? router->getPlayerMovementAxis() : Vector2();
        if (forcedForward) axisValues.y = 1;
        horizontalAxis = playerMovingOn3dWorld ? axisValues.x : 0;
        rawAxisValues = router ? router->getPlayerRawMovementAxis() : Vector2();
        if (forcedForward) {
            rawAxisValues.y = 1;
            if (!playerMovingOn3dWorld) rawAxisValues.x = 1;
        }
        // Without input smoothing, the raw axis replaces the smoothed one for sideways movement
        // only; the forward axis stays smoothed.
        if (!useHorizontalInputLerp && !touchPlatform)
            horizontalAxis = playerMovingOn3dWorld ? rawAxisValues.x : 0;
        // A computer driver steers by turning the craft, not by moving it sideways.
        if (hub && hub->usedByAI) {
            rollDirection = horizontalAxis;
            horizontalAxis = 0;
        }
        // Steers the nose toward the camera's look direction unless a turn key is held. For a unit
        // look direction whose local x is 0.5 (30 degrees to the right), `rollDirection` becomes
        // -0.5, which `fixedUpdate` turns into a rightward yaw.
        if (camera && camera->currentState.useCameraSteer && !usingRollInput) {
            const Vector3 local = transform().inverseTransformDirection(camera->getLookDirection());
            float x = local.x;
            // Behind the craft, x shrinks again as the target nears dead astern, so full
            // deflection is used there. An x of exactly 0 picks the right side, which keeps the
            // turn from stalling.
            if (local.z < 0) x = x >= 0 ? 1.0f : -1.0f;
            rollDirection = -Mathf::clamp(x, -1.0f, 1.0f);
        }
        // Outside the 3D mode the sideways stick axis becomes the drive axis, and `horizontalAxis`
        // stays 0.
        if (isTurnedOn) verticalAxis = playerMovingOn3dWorld ? axisValues.y : axisValues.x;
        if (usingBoost) {
            // `useBoost` takes `moving`, so the flag has to reflect this frame's axes before the
            // call.
            updateMovingState();
            if (hub && hub->useBoost(moving)) {
                boostInput = vehicleControllerSettings.maxBoostMultiplier;
                usingBoosting();
            } else {
                // The hub refused the boost. The flag must be cleared before `usingBoosting` runs,
                // because that method reads it to decide whether the effects end; the multiplier
                // then returns to 1.
                usingBoost = false;
                if (!usingGravityControl) setCameraBoost(camera, false);
                usingBoosting();
                boostInput = 1;
            }
        }
        if (hub) hub->getSpeed(currentSpeed, maxSpeed);
        if (IKDrivingSystem* rider = mainIKDrivingSystem.get())
            rider->setNewAngularDirection(
                Vector3::forward() * verticalAxis + Vector3::right() * horizontalAxis +
                Vector3::forward() * heightInput + Vector3::up() * rollDirection);
    }
    updateMovingState();
    motorInput = verticalAxis;
    // Outside the 3D mode, pushing either way drives the craft along its own nose: an axis of -0.8
    // gives a motor input of 0.8, while `verticalAxis` keeps its sign.
    if (!playerMovingOn3dWorld && verticalAxis < -0.01f) motorInput = -verticalAxis;
    // The short-circuit means fuel is asked for only while moving, so an idle craft can hover
    // without a fuel check. When the request fails, thrust is cut at once and the engine is
    // switched off if it was running.
    if (moving && hub && !hub->useFuel()) {
        motorInput = 0;
        if (isTurnedOn) turnOnOrOff(false, true);
    }
    if (!playerMovingOn3dWorld) update2_5DState();

    // Sound, levers and righting.
    otherVehicleParts& p = otherCarParts;
    audioPower = Mathf::lerp(currentSpeed, motorInput, audioEngineSpeed);
    if (AudioSource* engineSound = p.engineAudio.get()) {
        engineSound->setVolume(Mathf::lerp(engineMinVolume, engineMaxVolume, audioPower));
        engineSound->setPitch(Mathf::lerp(minAudioPitch, maxAudioPitch, audioPower));
    }
    leverStep(dt);
    // Time counts only while the craft is slow and more than 60 degrees from `currentNormal`.
    // Testing `rotating` keeps the count from running during a righting already under way.
    if (currentSpeed < 5 && Vector3::angle(currentNormal, transform().up()) > 60 && !rotating) {
        resetTimer += dt;
        if (resetTimer > timeToFlip) {
            resetTimer = 0;
            startTask(rightingTask());
        }
    }
}

// Poses the two hand levers from smoothed input. Inputs are eased once on the way in and again on
// the way out, so a change of case below does not make a lever jump.
void flyingController::leverStep(float dt) {
    steerInput = Mathf::lerp(steerInput, horizontalAxis, 10 * dt);
    forwardInput = Mathf::lerp(forwardInput, motorInput, 10 * dt);
    const float f = forwardInput, s = steerInput;
    float left = 0, right = 0;
    // Drive input within 0.05 of zero counts as still, so the tail of the smoothing does not hold
    // the levers in a driving pose.
    const bool forward = f > 0.05f, backward = f<-0.05f, still = f> - 0.05f && f < 0.05f;
    if ((forward || backward) && s > -0.05f && s < 0.05f) {
        left = f;
        right = f;
    } else if (forward && s >= 0.05f) {
        // Driving forward while steering right pushes the left lever by the drive input and pulls
        // the right one by the steer input: f = 1 and s = 0.5 give left 1 and right -0.5. Steering
        // left mirrors this.
        left = f;
        right = -s;
    } else if (forward && s <= -0.05f) {
        left = s;
        right = f;
    } else if (backward && s >= 0.05f) {
        right = -s;
    } else if (backward && s <= -0.05f) {
        left = s;
    } else if (still && s > 0) {
        right = s;
    } else if (still && s < 0) {
        left = -s;
    }
    leftInput = Mathf::lerp(leftInput, left, 10 * dt);
    rightInput = Mathf::lerp(rightInput, right, 10 * dt);
    const auto pose = [&](Transform* lever, float input) {
        if (!lever) return;
        const Vector3 e = lever->localEulerAngles();
        // Only the local x angle is driven; y and z keep their current values. The swing is twice
        // the limit at full input: a limit of 20 and an input of 0.5 give 20 degrees.
        lever->setLocalEulerAngles(Vector3(settings.steerAngleLimit * input * 2, e.y, e.z));
    };
    pose(otherCarParts.leftHandLebar.get(), leftInput);
    pose(otherCarParts.rightHandLebar.get(), rightInput);
}

engine::Task flyingController::rightingTask() {
    return turnUprightTask(currentNormal, rotating);
}

// Computes a target velocity and eases the body toward it, instead of adding thrust forces. It
// needs a rigidbody and leaves the motion alone on a rail, under gravity control or with the
// engine off.
void flyingController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    if (usingHoverBoardWaypoint && !usingGravityControl) return;
    // Runs before the engine check so that the step after a switch-off can still stop the
    // exhausts.
    exhaustStep();
    if (!isTurnedOn || usingGravityControl || usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    const float now = Time::time();
    vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get());
    const Transform& t = transform();

    // Acts as an automatic climb key: a surface closer than the minimum distance forces
    // `heightInput` to 1 on each step, overriding a descend key. With the default values, a hit at
    // 3 climbs and one at 4.5 does not.
    if (increaseHeightIfSurfaceBelowFound && surfaceBelowRaycastPosition) {
        engine::RaycastHit below;
        if (engine::Physics::raycast(surfaceBelowRaycastPosition->position(), -t.up(), below,
                                     raycastDistanceToCheckSurfaceBelow, settings.layer.value) &&
            below.distance < minDistanceToIncreaseHeight) {
            increasingHeightFromSurfaceDetected = true;
            inputIncreaseHeightState(true);
        } else if (increasingHeightFromSurfaceDetected) {
            // Clears the climb once, when the surface is left behind. The conditions match those
            // of `inputIncreaseHeightState`, so only a driven, running craft is changed.
            if (driving && !usingGravityControl && isTurnedOn) heightInput = 0;
            increasingHeightFromSurfaceDetected = false;
        }
    }

    const Vector3 rigUp = vehicleCameraTransform ? vehicleCameraTransform->up() : Vector3::up();
    const Vector3 origin = groundRaycastPosition ? groundRaycastPosition->position() : t.position();
    surfaceDetected = false;
    // The test for a positive distance also protects the division below. With a distance of 0 the
    // craft counts as being in open air.
    if (groundRaycastDistance > 0 &&
        engine::Physics::raycast(origin, -t.up(), hit, groundRaycastDistance,
                                 settings.layer.value)) {
        currentHitDistance = hit.distance;
        surfaceDetected = true;
        groundFound = true;
        if (gravity) gravity->gravityForcePaused = false;
        // This is a velocity despite its name, since it is added to the target velocity. Lift
        // grows as the ground nears: with `hoverForce` 5, a ray of 10 and a hit at 4, it is 5 * 6
        // / 10 = 3. The cosine adds a bob of up to 0.5 either way.
        appliedHoverForce =
            rigUp * (hoverForce * (groundRaycastDistance - hit.distance) / groundRaycastDistance) +
            t.up() * (0.5f * std::cos(now * extraHoverSpeed));
    } else {
        // Nothing here pushes the craft up in open air, so gravity has to be paused for it to hold
        // its height. A bob remains only while there is no input.
        if (gravity) gravity->gravityForcePaused = true;
        groundFound = false;
        appliedHoverForce =
            moving ? Vector3()
                   : t.up() * (hoverFoeceOnAir * 0.5f * std::cos(now * extraHoverSpeed));
    }
    // Over ground the craft does not sink below its hover height.
    if (groundFound && heightInput < 0) heightInput = 0;

    // Boost multiplies the whole sum, hover and bob included: full throttle at a `forwardSpeed` of
    // 15 with a multiplier of 2 targets 30 forward.
    newVelocity =
        (t.forward() * (motorInput * forwardSpeed) + t.right() * (horizontalAxis * rightSpeed) +
         t.up() * (heightInput * upSpeed) + appliedHoverForce) *
        boostInput;
    // Closes a share of the gap on each step; with a step of 0.02 s and a `velocityChangeSpeed` of
    // 10, that is a fifth.
    body->setVelocity(Vector3::lerp(body->velocity(), newVelocity, dt * velocityChangeSpeed));
    // The turn is a fixed angle per physics step, not scaled by time, so changing the step length
    // changes the turning rate. Positive `rollDirection` turns left.
    if (rollDirection != 0) transform().rotate(Vector3(0, -rollDirection * rollRotationSpeed, 0));

    // The stabiliser: the up axis a moment ahead, turned back toward the rig's up.
    const Vector3 w = body->angularVelocity();
    // Predicting the tilt from the current spin damps the correction. With both stability values
    // at 2 the ratio is 1, so a spin of 0.5 rad/s looks about 28.6 degrees ahead.
    const Vector3 predictedUp =
        Quaternion::angleAxis(w.magnitude() * Mathf::rad2Deg * stabilityForce / stabilitySpeed, w) *
        t.up();
    // The cross product gives the axis that brings the predicted up toward the rig's up, and it
    // vanishes when they align. Its strength grows with the square of `stabilitySpeed`.
    body->addTorque(Vector3::cross(predictedUp, rigUp) * (stabilitySpeed * stabilitySpeed));
    currentSpeed = body->velocity().magnitude();
    armStep(dt);
}

// Tilts the engine arms to match the input; this is visual and feeds nothing back into the motion.
// `engineArmRotationAmountRight` scales the local x tilt and `engineArmRotationAmountForward` the
// z tilt.
void flyingController::armStep(float dt) {
    const float rightLimit = engineArmRotationAmountRight + engineArmExtraRotationAmount;
    const float forwardLimit = engineArmRotationAmountForward + engineArmExtraRotationAmount;
    // Two inputs can add up to 2, and the extra amount caps that: with an amount of 30 and an
    // extra of 10, motor 1 and roll -1 ask for 60 and get 40. The right arm gets 0 in the same
    // case, so the arms tilt apart in a turn.
    leftArmTilt_ =
        Vector3(Mathf::clamp((motorInput - rollDirection) * engineArmRotationAmountRight,
                             -rightLimit, rightLimit),
                0,
                Mathf::clamp((heightInput - horizontalAxis) * engineArmRotationAmountForward,
                             -forwardLimit, forwardLimit));
    rightArmTilt_ =
        Vector3(Mathf::clamp((motorInput + rollDirection) * engineArmRotationAmountRight,
                             -rightLimit, rightLimit),
                0,
                Mathf::clamp((-heightInput - horizontalAxis) * engineArmRotationAmountForward,
                             -forwardLimit, forwardLimit));
    const float k = dt * engineArmRotationSpeed;
    if (Transform* arm = leftEngineArmTransform.get())
        arm->setLocalRotation(
            Quaternion::lerp(arm->localRotation(), Quaternion::euler(leftArmTilt_), k));
    if (Transform* arm = rightEngineArmTransform.get())
        arm->setLocalRotation(
            Quaternion::lerp(arm->localRotation(), Quaternion::euler(rightArmTilt_), k));
    for (Transform* rotor : {leftEngineTransform.get(), rightEngineTransform.get()})
        if (rotor) rotor->rotate(Vector3(0, engineRotationSpeed * dt, 0));
}

// The light and heavy exhausts overlap on purpose of their thresholds: at speed 15 with throttle
// 0.5 both play, while above 20 only the heavy one does. `checkVehicleTurnedOn` remembers that the
// engine ran, so the stop happens once per switch-off.
void flyingController::exhaustStep() {
    if (isTurnedOn) {
        checkVehicleTurnedOn = true;
        for (const Ref<engine::ParticleSystem>& e : otherCarParts.normalExhaust)
            if (engine::ParticleSystem* s = e.get()) {
                if (currentSpeed < 20) {
                    if (!s->isPlaying()) s->play();
                } else if (s->isPlaying()) {
                    s->stop();
                }
            }
        for (const Ref<engine::ParticleSystem>& e : otherCarParts.heavyExhaust)
            if (engine::ParticleSystem* s = e.get()) {
                if (currentSpeed > 10 && motorInput > 0.1f) {
                    if (!s->isPlaying()) s->play();
                } else if (s->isPlaying()) {
                    s->stop();
                }
            }
    } else if (checkVehicleTurnedOn) {
        stopVehicleParticles();
        checkVehicleTurnedOn = false;
    }
}

// Exhausts are stopped outright, while boost effects only lose their loop and play out their
// current cycle.
void flyingController::stopVehicleParticles() {
    for (const auto* list : {&otherCarParts.normalExhaust, &otherCarParts.heavyExhaust})
        for (const Ref<engine::ParticleSystem>& e : *list)
            if (engine::ParticleSystem* s = e.get()) s->stop();
    for (const Ref<engine::ParticleSystem>& e : otherCarParts.boostingParticles)
        if (engine::ParticleSystem* s = e.get()) s->main.loop = false;
}

void flyingController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, otherCarParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
}

// Releases gravity after the change of driver, so a craft left in open air is not held up by an
// old pause. A later physics step with the engine running sets the pause anew.
void flyingController::changeVehicleState() {
    vehicleController::changeVehicleState();
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
        gravity->gravityForcePaused = false;
}

// Passing false skips the engine-off sounds in this class's `setTurnOffState`, so the engine is
// silenced by volume instead. Particles must be stopped here, because disabling the component
// comes last and no later step should be relied on for it.
void flyingController::disableVehicle() {
    if (AudioSource* s = otherCarParts.engineAudio.get()) s->setVolume(0);
    if (AudioSource* s = otherCarParts.engineStartAudio.get()) s->setVolume(0.7f);
    setTurnOffState(false);
    stopVehicleParticles();
    vehicleDestroyed = true;
    isTurnedOn = false;
    setEnabled(false);
}

void flyingController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    vehicleCameraController* camera = cameraOf(mainVehicleHUDManager.get());
    setBoostState(camera, holdingButton);
}

void flyingController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void flyingController::inputHorn() {
    if (driving) setAudioState(otherCarParts.hornAudioElement, 5, 1, false, true, false);
}

// Serves both the key and the surface check in `fixedUpdate`. On a rail only a press jumps; a
// release falls through and clears the height input.
void flyingController::inputIncreaseHeightState(bool state) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    // On a rail the height key jumps off it instead of climbing.
    if (state && usingHoverBoardWaypoint) {
        jumpOffHoverboardWaypoint();
        return;
    }
    heightInput = state ? 1.0f : 0.0f;
}

void flyingController::inputDecreaseHeightState(bool state) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    heightInput = state ? -1.0f : 0.0f;
}

// `usingRollInput` keeps camera steering from overwriting the key's direction. Outside the 3D mode
// a press clears the turn instead of starting one.
void flyingController::inputSetRotateToLeftState(bool state) {
    if (!driving || !isTurnedOn) return;
    usingRollInput = state && playerMovingOn3dWorld;
    rollDirection = usingRollInput ? 1.0f : 0.0f;
}

void flyingController::inputSetRotateToRightState(bool state) {
    if (!driving || !isTurnedOn) return;
    usingRollInput = state && playerMovingOn3dWorld;
    rollDirection = usingRollInput ? -1.0f : 0.0f;
}

// The base call comes first because the gravity flag is derived from the engine state it leaves
// behind.
void flyingController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    vehicleController::turnOnOrOff(state, previouslyTurnedOn);
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
        gravity->checkDownSpeedActive = !isTurnedOn;
}

void flyingController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, true, false);
}

// Clears the held inputs so that the craft does not resume an old climb or turn at the next start.
// Gravity is released here because `fixedUpdate` returns early with the engine off and would leave
// it paused.
void flyingController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) {
        setAudioState(otherCarParts.engineAudioElement, 5, 0, false, false, true);
        setAudioState(otherCarParts.engineEndAudioElement, 5, 1, false, true, false);
    }
    steerInput = 0;
    heightInput = 0;
    rollDirection = 0;
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
        gravity->gravityForcePaused = false;
}

// Safe to call on every boosting frame, since an effect already playing is not restarted. When the
// boost ends, dropping the loop lets the effect fade out by itself.
void flyingController::usingBoosting() {
    for (const Ref<engine::ParticleSystem>& e : otherCarParts.boostingParticles) {
        engine::ParticleSystem* s = e.get();
        if (!s) continue;
        if (usingBoost && !s->isPlaying()) {
            s->sceneObject().setActive(true);
            s->play();
            s->main.loop = true;
        } else if (!usingBoost && s->isPlaying()) {
            s->main.loop = false;
        }
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* flyingController::messageTable() const {
    using T = flyingController;
    // Built once on the first call and shared by all craft, on top of the base class's table. The
    // strings are the binding keys, so they must stay the same even if a method is renamed.
    static const engine::MessageTable table =
        engine::MessageTable(vehicleController::messageTable())
            .add("inputIncreaseHeightState", &T::inputIncreaseHeightState)
            .add("inputDecreaseHeightState", &T::inputDecreaseHeightState)
            .add("inputSetRotateToLeftState", &T::inputSetRotateToLeftState)
            .add("inputSetRotateToRightState", &T::inputSetRotateToRightState);
    return &table;
}

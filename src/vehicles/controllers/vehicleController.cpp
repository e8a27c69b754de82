/*
 * Runs the per-frame step and the input handlers that drivable kinds share. The handlers mostly
 * raise or drop flags such as usingBoost, usingImpulse and braking, and vehicleUpdate acts on
 * boost and impulse in its next run, then settles motorInput, fuel, auto brake and side view.
 * Engine changes made by input, fuel or the driver getting on or off pass through turnOnOrOff,
 * which calls the overridable on and off hooks. Camera and gravity are fetched through
 * getVehicleCamera and getVehicleGravity, which fall back to a second source and may still give
 * null.
 */
#include "src/vehicles/controllers/vehicleController.h"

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
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/inputActionManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Time;

void vehicleController::awake() {
    // On a touch platform the smoothed horizontal axis is always kept (see vehicleUpdate).
    touchPlatform = touchJoystick::checkTouchPlatform();
    // This reaches the kind's override, so a kind that replaces awake has to call this one or set
    // up its sounds itself.
    InitializeAudioElements();
}

// A null object leaves the references as they were. Otherwise the component references are
// overwritten, but the body is looked up only when a hub was found, so without a hub mainRigidbody
// keeps its earlier value.
void vehicleController::getVehicleComponents(SceneObject* mainVehicleObject) {
    if (!mainVehicleObject) return;
    mainVehicleHUDManager = mainVehicleObject->getComponentInChildren<vehicleHUDManager>();
    mainVehicleCameraController =
        mainVehicleObject->getComponentInChildren<vehicleCameraController>();
    mainVehicleGravityControl = mainVehicleObject->getComponentInChildren<vehicleGravityControl>();
    mainIKDrivingSystem = mainVehicleObject->getComponentInChildren<IKDrivingSystem>();
    mainInputActionManager = mainVehicleObject->getComponentInChildren<inputActionManager>();
    if (vehicleHUDManager* hub = mainVehicleHUDManager.get())
        mainRigidbody = hub->sceneObject().getComponent<Rigidbody>();
}

// The vehicle's own camera wins over the rider system's. The result is null when neither exists,
// so callers have to check it.
vehicleCameraController* vehicleController::getVehicleCamera() const {
    if (vehicleCameraController* camera = mainVehicleCameraController.get()) return camera;
    const IKDrivingSystem* rider = mainIKDrivingSystem.get();
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}

vehicleGravityControl* vehicleController::getVehicleGravity() const {
    if (vehicleGravityControl* gravity = mainVehicleGravityControl.get()) return gravity;
    return sceneObject().getComponent<vehicleGravityControl>();
}

void vehicleController::checkCameraType() {
    if (const vehicleCameraController* camera = getVehicleCamera())
        checkCameraType(camera->cameraTypeFree, camera->playerMovingOn3dWorld);
}

void vehicleController::checkCameraType(bool free, bool on3dWorld) {
    cameraTypeFree = free;
    playerMovingOn3dWorld = on3dWorld;
    // Without a camera the plane's axis keeps its last value.
    if (vehicleCameraController* camera = getVehicleCamera())
        moveInXAxisOn2_5d = camera->isMoveInXAxisOn2_5d();
}

void vehicleController::setCameraBoost(bool state) {
    setCameraBoost(getVehicleCamera(), state);
}

void vehicleController::setCameraBoost(vehicleCameraController* camera, bool state) {
    if (!camera) return;
    const vehicleControllerSettingsInfo& s = vehicleControllerSettings;
    camera->usingBoost(state, s.boostCameraShakeStateName, s.useBoostCameraShake,
                       s.moveCameraAwayOnBoost);
}

Vector2 vehicleController::getPlayerMovementAxis() const {
    const inputActionManager* router = mainInputActionManager.get();
    return router ? router->getPlayerMovementAxis() : Vector2();
}

void vehicleController::vehicleUpdate() {
    inputActionManager* router = mainInputActionManager.get();
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    // The view kind, as the vehicle camera has it this frame.
    checkCameraType();
    // In the side view the sideways stick drives the vehicle.
    const bool sideInput = !playerMovingOn3dWorld && update2_5dInputEnabled;
    // Only the input is zeroed here. The code after this branch still runs without a driver, which
    // lets the auto brake finish and the side view keep its hold on the vehicle.
    if (!driving || usingGravityControl) {
        horizontalAxis = 0;
        verticalAxis = 0;
        rawAxisValues = Vector2();
    } else {
        axisValues = router ? router->getPlayerMovementAxis() : Vector2();
        // Boost alone can drive the vehicle. With the stick at rest axisValues.y becomes 1, so in
        // the 3D view with the engine on verticalAxis is 1, updateMovingState reports movement,
        // and the boost is not ended for lack of throttle.
        const bool forcedForward =
            vehicleControllerSettings.canUseBoostWithoutVerticalInput && usingBoost;
        if (forcedForward) axisValues.y = 1;
        horizontalAxis = sideInput ? 0 : axisValues.x;
        rawAxisValues = router ? router->getPlayerRawMovementAxis() : Vector2();
        if (forcedForward) {
            rawAxisValues.y = 1;
            if (sideInput) rawAxisValues.x = 1;
        }
        if (!useHorizontalInputLerp && !touchPlatform)
            horizontalAxis = sideInput ? 0 : rawAxisValues.x;
        // The camera steers only while horizontalAxis is 0, so any sideways stick that steers
        // overrides it.
        if (vehicleCameraController* camera = getVehicleCamera())
            if (camera->currentState.useCameraSteer && horizontalAxis == 0) {
                localLook = transform().inverseTransformDirection(camera->getLookDirection());
                updateCameraSteerState();
            }

        // With the engine off verticalAxis is not written and stays at the 0 left by
        // setTurnOffState, while horizontalAxis above is still updated.
        if (isTurnedOn) {
            verticalAxis = axisValues.y;
            if (!playerMovingOn3dWorld) {
                if (update2_5dInputEnabled) verticalAxis = axisValues.x;
                if (ignoreVerticalInputOn2_5d) axisValues.y = verticalAxis = rawAxisValues.y = 0;
            }
            if (vehicleControllerSettings.canImpulseHoldingJump && usingImpulse) {
                // Energy is taken at intervals, not per frame. With a rate of 0.5 and a last use
                // at 10.0, the next removal comes after 10.5, however many frames add force in
                // between. The force is scaled by the mass, so light and heavy vehicles get the
                // same acceleration.
                if (vehicleControllerSettings.impulseUseEnergy &&
                    Time::time() >
                        lastTimeImpulseUsed + vehicleControllerSettings.impulseUseEnergyRate) {
                    if (hub) hub->removeEnergy(vehicleControllerSettings.impulseUseEnergyAmount);
                    lastTimeImpulseUsed = Time::time();
                }
                // A continuous force, added once per frame while the button is held.
                if (Rigidbody* body = mainRigidbody.get())
                    body->addForce(transform().up() * body->mass() *
                                   vehicleControllerSettings.impulseForce);
            }
        }

        if (usingBoost) {
            // verticalAxis has just changed, so moving is refreshed before useBoost reads it;
            // otherwise the boost would be judged on the previous frame's throttle.
            updateMovingState();
            if (hub && hub->useBoost(moving)) {
                boostInput = vehicleControllerSettings.maxBoostMultiplier;
                usingBoosting();
            } else {
                // The reserve is empty or the throttle released: boost ends. While the gravity
                // power flies the vehicle, the camera's boost belongs to it.
                usingBoost = false;
                const vehicleGravityControl* gravity = getVehicleGravity();
                if (!(gravity && gravity->gravityPowerActive)) setCameraBoost(false);
                usingBoosting();
                boostInput = 1;
            }
        }
        if (hub) hub->getSpeed(currentSpeed, vehicleControllerSettings.maxForwardSpeed);
        if (updatePassengersAngularDirection)
            if (IKDrivingSystem* rider = mainIKDrivingSystem.get())
                rider->setNewAngularDirection(
                    transform().transformDirection(Vector3(horizontalAxis, 0, verticalAxis)));
    }

    motorInput = verticalAxis;
    // Forward throttle is cut during a gear change; reverse stays.
    if (changingGear) motorInput = engine::Mathf::clamp(motorInput, -1.0f, 0.0f);
    // In the side view both stick directions drive forward: the vehicle turns to face the way
    // the stick points.
    if (sideInput && motorInput < -0.01f) motorInput = -motorInput;
    // This second refresh covers the frames without boost or driver, so that moving matches the
    // current axis before fuel is used.
    updateMovingState();
    // Fuel is asked for only while moving. When the hub refuses, this frame's throttle is dropped
    // and a running engine is switched off directly, without the hasFuel test of
    // setEngineOnOrOffState.
    if (moving && hub && !hub->useFuel()) {
        motorInput = 0;
        if (isTurnedOn) turnOnOrOff(false, true);
    }
    checkAutoBrakeOnGetOffState();
    if (!playerMovingOn3dWorld) update2_5DState();
    // Called for its side effect: it refreshes movingBackwards.
    isMovingBackwards();
}

// Reads localLook, which the caller must have set this frame. A look of x 0.3, z 0.9 steers 0.3 to
// the right; x 0.3, z -0.9 is behind, so x becomes 1 for full lock. With the stick pulled back the
// same two looks give -0.3 and -1.
void vehicleController::updateCameraSteerState() {
    if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1.0f : -1.0f;
    steering = engine::Mathf::clamp(localLook.x, -1.0f, 1.0f);
    if (axisValues.y < 0) steering = -steering;
    horizontalAxis = steering;
}

Vector2 vehicleController::getPlayerMouseAxis() const {
    const inputActionManager* router = mainInputActionManager.get();
    return router ? router->getPlayerMouseAxis() : Vector2();
}

bool vehicleController::isUseOfGravityActive() {
    const vehicleGravityControl* gravity = getVehicleGravity();
    return gravity && gravity->useGravity;
}

Vector3 vehicleController::getCurrentNormal() {
    vehicleGravityControl* gravity = getVehicleGravity();
    return gravity ? gravity->getCurrentNormal() : Vector3::up();
}

// This toggles, so each call must match one getting on or off. isTurnedOn is passed by value,
// which hands turnOnOrOff the engine's state from before the change. Getting on without
// autoTurnOnWhenGetOn leaves the engine as it was.
void vehicleController::changeVehicleState() {
    driving = !driving;
    if (!driving)
        turnOnOrOff(false, isTurnedOn);
    else if (vehicleHUDManager* hub = mainVehicleHUDManager.get(); hub && hub->autoTurnOnWhenGetOn)
        turnOnOrOff(true, isTurnedOn);
    // The vehicle's own gravity works while it is driven.
    if (vehicleGravityControl* gravity = getVehicleGravity())
        gravity->changeGravityControlState(driving);
    // A driver getting back on ends the auto brake at once.
    if (driving) {
        autobrakeActive = false;
        braking = false;
    }
    // A new driver starts with no side-view facing.
    rotatingVehicleIn2_5dToRight = rotatingVehicleIn2_5dToRLeft = false;
}

// Does nothing unless the vehicle was destroyed. The engine stays off afterwards, and clearing the
// flag is what lets turnOnOrOff start it again.
void vehicleController::fixDestroyedVehicle() {
    if (!vehicleDestroyed) return;
    vehicleDestroyed = false;
    setEnabled(true);
}

void vehicleController::disableVehicle() {
    vehicleDestroyed = true;
    // A wreck's engine is off, so that it cannot be started again until it is repaired.
    isTurnedOn = false;
    // Called directly and not through turnOnOrOff, with false for the earlier engine state. It
    // still clears throttle and steering and ends a running boost before the component is
    // disabled.
    setTurnOffState(false);
    setEnabled(false);
}

// On a rail the jump means leaving the rail at once. Elsewhere only the flag is raised, for the
// kind's own step to act on.
void vehicleController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    if (usingHoverBoardWaypoint)
        jumpOffHoverboardWaypoint();
    else
        jumpInputPressed = true;
}

// A hold counts only from 0.2 seconds after lastTimeJump: with a jump at 4.0, a hold reported at
// 4.1 is ignored and one at 4.3 starts the impulse. A release is ignored while the checks above
// fail, which is why setTurnOffState and changeGravityControlUse clear usingImpulse themselves.
void vehicleController::inputHoldOrReleaseJump(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn ||
        !vehicleControllerSettings.canImpulseHoldingJump)
        return;
    if (!holdingButton)
        usingImpulse = false;
    else if (Time::time() > lastTimeJump + 0.2f)
        usingImpulse = true;
}

// Pressing only raises the flag and starts the camera effects; the multiplier is set by
// vehicleUpdate once the hub grants the boost. canUseBoost is tested for the press alone, so a
// boost under way can still be released after the setting is switched off.
void vehicleController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn) return;
    if (holdingButton) {
        if (!vehicleControllerSettings.canUseBoost) return;
        usingBoost = true;
        setCameraBoost(true);
    } else {
        usingBoost = false;
        setCameraBoost(false);
        usingBoosting();
        boostInput = 1;
    }
}

void vehicleController::inputSetTurnOnState() {
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState &&
        !ignoreToTurnOnOrOffInputActive)
        setEngineOnOrOffState();
}

void vehicleController::inputHorn() {
    if (driving && !usingGravityControl) pressHorn();
}

void vehicleController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && !usingGravityControl) braking = holdingButton;
}

// Either source is enough: the brake flag, which the auto brake also sets, or the router's hand
// brake above 0.
bool vehicleController::isBrakeActive() {
    const inputActionManager* router = mainInputActionManager.get();
    return braking || (router && router->handBrake > 0);
}

void vehicleController::pressHorn() {
    if (vehicleHUDManager* hub = mainVehicleHUDManager.get()) hub->activateHorn();
}

// The hub must report fuel for switching off as well as on. There is no driver check here;
// inputSetTurnOnState makes it.
void vehicleController::setEngineOnOrOffState() {
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (hub && hub->hasFuel()) turnOnOrOff(!isTurnedOn, isTurnedOn);
}

// There is no early return when the state is unchanged, so turning on a running engine calls
// setTurnOnState again. Overrides of the hooks see isTurnedOn already updated.
void vehicleController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    // A destroyed vehicle cannot be started, but it can still be switched off.
    if (vehicleDestroyed && state && !isTurnedOn) return;
    isTurnedOn = state;
    if (isTurnedOn)
        setTurnOnState();
    else
        setTurnOffState(previouslyTurnedOn);
}

void vehicleController::setTurnOffState(bool previouslyTurnedOn) {
    motorInput = 0;
    boostInput = 1;
    horizontalAxis = 0;
    verticalAxis = 0;
    // The flag is dropped before usingBoosting, so an override that reads usingBoost sees the
    // boost as ended. Without a running boost neither the camera nor the kind is told.
    if (usingBoost) {
        usingBoost = false;
        setCameraBoost(false);
        usingBoosting();
    }
    usingImpulse = false;
}

void vehicleController::changeGravityControlUse(bool state) {
    usingGravityControl = state;
    usingImpulse = false;
}

// autobrakeActive marks the brake as automatic, so checkAutoBrakeOnGetOffState releases only a
// brake that was set here and leaves the driver's own brake alone.
void vehicleController::activateAutoBrakeOnGetOff() {
    braking = true;
    autobrakeActive = true;
}

void vehicleController::checkAutoBrakeOnGetOffState() {
    if (!autobrakeActive) return;
    const Rigidbody* body = mainRigidbody.get();
    // Below a speed of 0.5 the vehicle counts as stopped, since a body may never reach exactly 0.
    // Without a body the brake is released at the first check.
    if (!body || body->velocity().magnitude() < 0.5f) {
        autobrakeActive = false;
        braking = false;
    }
}

// Compares the body's velocity with the vehicle's forward. Velocity (0, 0, -3) against forward (0,
// 0, 1) is 180 degrees, so true; a pure sideways slide is 90, so false. At a speed of 1 or less,
// or with the engine off, the answer is false, which keeps small movements at rest from counting
// as reversing.
bool vehicleController::isMovingBackwards() {
    movingBackwards = false;
    const Rigidbody* body = mainRigidbody.get();
    if (isTurnedOn && body && body->velocity().magnitude() > 1)
        movingBackwards = Vector3::angle(body->velocity(), transform().forward()) > 90;
    return movingBackwards;
}

void vehicleController::endBoost() {
    endBoost(getVehicleCamera());
}

void vehicleController::endBoost(vehicleCameraController* camera) {
    usingBoost = false;
    setCameraBoost(camera, false);
    usingBoosting();
    boostInput = 1;
}

// Unlike inputHoldOrReleaseTurbo, this checks neither driver, engine nor canUseBoost; the caller
// has to.
void vehicleController::setBoostState(vehicleCameraController* camera, bool state) {
    if (!state) {
        endBoost(camera);
        return;
    }
    usingBoost = true;
    setCameraBoost(camera, true);
}

std::vector<Trelvik::Audio::AudioElement> vehicleController::crashAudioElementsOf(
    const std::vector<Ref<AudioClip>>& clips, const Ref<AudioSource>& source) {
    std::vector<Trelvik::Audio::AudioElement> elements;
    for (const Ref<AudioClip>& clip : clips) {
        Trelvik::Audio::AudioElement element;
        element.clip = clip;
        element.audioSource = source;
        elements.push_back(element);
    }
    return elements;
}

// Fit to be called every frame, because the isPlaying tests keep a running effect from being
// restarted.
void vehicleController::updateBoostParticles(std::vector<Ref<engine::ParticleSystem>>& particles,
                                             bool boosting) {
    for (Ref<engine::ParticleSystem>& effect : particles) {
        engine::ParticleSystem* s = effect.get();
        if (!s) continue;
        if (boosting) {
            if (!s->isPlaying()) {
                // gatherBoostParticles switched the object off, so it has to be active before
                // play.
                s->sceneObject().setActive(true);
                s->main.loop = true;
                s->play();
            }
        } else if (s->isPlaying()) {
            s->main.loop = false;
        }
    }
}

void vehicleController::gatherBoostParticles(SceneObject* holder,
                                             std::vector<Ref<engine::ParticleSystem>>& particles) {
    // Emptied first, so gathering again adds no duplicates and a null holder leaves an empty list.
    particles.clear();
    if (!holder) return;
    for (engine::ParticleSystem* effect :
         holder->getComponentsInChildren<engine::ParticleSystem>(true)) {
        particles.push_back(effect);
        effect->sceneObject().setActive(false);
    }
}

void vehicleController::playCrashSound(const engine::Collision& collision,
                                       std::vector<Trelvik::Audio::AudioElement>& crashes,
                                       float forceLimit) {
    const SceneObject* other = collision.sceneObject();
    if (other && other->tag() == "Player") return;
    // The limit itself is still silent: with a limit of 10, a speed of 10 plays nothing and 10.1
    // does. The emptiness test guards the random index, which has no valid value for an empty
    // list.
    if (collision.relativeVelocity.magnitude() > forceLimit && !crashes.empty())
        setAudioState(crashes[static_cast<std::size_t>(
                          engine::Random::range(0, static_cast<int>(crashes.size())))],
                      5, 1, false, true, false);
}

// With minSteerInput 0.2, a look of x 0.15 gives no steering and 0.5 gives 0.5; a look behind
// gives full lock. steering keeps the value from before the dead zone, and reversing does not flip
// the direction as it does in updateCameraSteerState.
void vehicleController::steerAfterCameraOutsideDeadZone(float minSteerInput) {
    float x = localLook.x;
    if (localLook.z < 0) x = x >= 0 ? 1.0f : -1.0f;
    steering = engine::Mathf::clamp(x, -1.0f, 1.0f);
    horizontalAxis = std::fabs(steering) > minSteerInput ? steering : 0;
}

void vehicleController::hoverJump(bool onGround, engine::TaskHandle& jumpHold) {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    Rigidbody* body = mainRigidbody.get();
    // holdJumpInput keeps jumpInputPressed up for half a second, so a repeated press in that time
    // adds no second impulse while the vehicle is still near the ground. The impulse is scaled by
    // the mass: a jumpPower of 10 changes the speed by 10 whether the body weighs 200 or 2000.
    if (onGround && !jumpInputPressed) {
        holdJumpInput(jumpHold);
        if (body)
            body->addForce(currentNormal * (body->mass() * vehicleControllerSettings.jumpPower),
                           engine::ForceMode::Impulse);
    }
    if (usingHoverBoardWaypoint) {
        holdJumpInput(jumpHold);
        jumpOffHoverboardWaypoint();
    }
}

void vehicleController::holdJumpInput(engine::TaskHandle& jumpHold) {
    // The earlier hold must be stopped first. With presses at 0 and 0.3 seconds, the old task
    // would otherwise clear the flag at 0.5 and not at 0.8.
    stopTask(jumpHold);
    // The vehicle is passed as a parameter and not captured, because the lambda object is gone
    // when the task resumes, while the parameter lives in the coroutine's frame. The vehicle
    // itself must outlive the task.
    jumpHold = startTask([](vehicleController& vehicle) -> engine::Task {
        vehicle.jumpInputPressed = true;
        co_await engine::waitForSeconds(0.5f);
        vehicle.jumpInputPressed = false;
    }(*this));
}

// rotating is a reference used across frames, so the caller's flag must outlive the task, and it
// stays true if the task is stopped midway. Both end rotations are fixed at the start, so the turn
// is an even blend between them.
engine::Task vehicleController::turnUprightTask(Vector3 up, bool& rotating) {
    rotating = true;
    const Quaternion from = transform().rotation();
    const Quaternion to = Quaternion::lookRotation(transform().forward(), up);
    float t = 0;
    while (t < 1) {
        // Grows by 3 a second; at 60 frames a second that is 0.05 a frame, or about 20 frames.
        t += Time::deltaTime() * 3;
        transform().setRotation(Quaternion::slerp(from, to, t));
        // Repeated each frame, since gravity or contacts would otherwise build up speed again
        // during the turn.
        if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3());
        co_await engine::nextFrame();
    }
    rotating = false;
}

// The source is set up before playing, so the sound starts with the new values. Without a source
// the setup is skipped, but the play and stop requests are still passed on.
void vehicleController::setAudioState(Trelvik::Audio::AudioElement& element, float minDistance,
                                      float volume, bool loop, bool play, bool stop) {
    if (AudioSource* source = element.audioSource.get()) {
        source->setMinDistance(minDistance);
        source->setVolume(volume);
        source->loop = loop;
        source->setSpatialBlend(1);
    }
    if (play) Trelvik::Audio::AudioPlayer::Play(&element, &sceneObject());
    if (stop) Trelvik::Audio::AudioPlayer::Stop(&element, &sceneObject());
}

// The input handlers scene data binds by name.
const engine::MessageTable* vehicleController::messageTable() const {
    using T = vehicleController;
    // Built once, on the first call, from a copy of the base behaviour's table, and then shared by
    // all callers. The handlers are virtual, so a name bound here reaches the kind's override. The
    // strings are what scene data refers to, so renaming one breaks its bindings.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputJump", &T::inputJump)
            .add("inputHoldOrReleaseJump", &T::inputHoldOrReleaseJump)
            .add("inputHoldOrReleaseTurbo", &T::inputHoldOrReleaseTurbo)
            .add("inputSetTurnOnState", &T::inputSetTurnOnState)
            .add("inputHorn", &T::inputHorn)
            .add("inputHoldOrReleaseBrake", &T::inputHoldOrReleaseBrake);
    return &table;
}

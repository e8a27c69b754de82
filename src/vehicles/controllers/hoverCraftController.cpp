/*
 * Runs a hovercraft in two loops over one engine list. fixedUpdate applies steering, drag, hover,
 * roll and drive or brake forces, then refreshes the exhaust and the ground flag; vehicleUpdate
 * handles engine sound, handlebars and the flip back upright. Main engines push the craft along
 * and the others hold it up, so an entry's mainEngine flag decides which forces it causes. The
 * ground flag is written last, which means the roll torque and inputJump work with the result of
 * an earlier step. Input methods set state such as braking or boost for the loops to pick up.
 */
#include "src/vehicles/controllers/hoverCraftController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/hoverEngineModel.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
// Brings an angle into the range -180 to 180. The values passed in come from asin and already lie
// within 90 of zero, so they come through unchanged.
float wrapAngle(float degrees) {
    return Mathf::deltaAngle(0, degrees);
}
}  // namespace

Vector3 hoverCraftController::gravityUp() const {
    return currentNormal.sqrMagnitude() > 0 ? currentNormal.normalized() : Vector3();
}

void hoverCraftController::InitializeAudioElements() {
    OtherCarParts& p = otherCarParts;
    if (p.engineStartClip) p.engineStartAudioElement.clip = p.engineStartClip;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    if (p.engineEndClip) p.engineEndAudioElement.clip = p.engineEndClip;
    if (p.hornClip) p.hornAudioElement.clip = p.hornClip;
    // Replaces the whole list, so elements filled in beforehand do not survive.
    p.crashAudioElements = crashAudioElementsOf(p.crashClips, p.crashAudio);
    if (p.engineStartAudio) p.engineStartAudioElement.audioSource = p.engineStartAudio;
    if (p.engineAudio) {
        // The running and the ending sound share one source, so a call for one acts on the source
        // the other uses.
        p.engineAudioElement.audioSource = p.engineAudio;
        p.engineEndAudioElement.audioSource = p.engineAudio;
    }
    if (p.hornAudio) p.hornAudioElement.audioSource = p.hornAudio;
}

void hoverCraftController::start() {
    hoverEngineListCount = static_cast<int>(hoverEngineList.size());
    for (const Ref<engine::ParticleSystem>& boost : otherCarParts.boostingParticles)
        if (engine::ParticleSystem* s = boost.get())
            if (s->sceneObject().activeSelf()) s->sceneObject().setActive(false);
    for (hoverEngineSettings& e : hoverEngineList) {
        e.hasTurbine = e.turbine != nullptr;
        e.hasParticles = e.ParticleSystem != nullptr;
    }
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    // Remembers the configured value, since jumpPower itself can be changed later.
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

void hoverCraftController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // Comes before the waypoint test because the exhaust, flip and sound code outside this method
    // can still need a current speed; the exhaust and ground flag keep their last state on a rail.
    currentSpeed = body->velocity().magnitude();
    if (usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    const Transform& t = transform();
    const Vector3 n = gravityUp();

    body->addRelativeTorque(hoverEngineModel::steeringTorque(t, *body, horizontalAxis,
                                                             maxSteeringTorque, steerBrakingTorque,
                                                             rollOnTurns, rollOnTurnsTorque));
    if (!usingGravityControl && !jumpInputPressed) {
        const Vector3 local = t.inverseTransformDirection(body->velocity());
        // Scaled by mass so that the slowdown depends on speed alone and not on the craft's
        // weight. The factors are set per local axis, which allows a strong hold sideways and a
        // weak one forward.
        body->addRelativeForce(-Vector3::scale(local, extraRigidbodyForce) * body->mass());
        for (hoverEngineSettings& e : hoverEngineList) {
            if (e.mainEngine) {
                // The main engines keep the craft level: pitch and roll back toward the gravity up.
                const float pitch =
                    wrapAngle(std::asin(Mathf::clamp(Vector3::dot(n, t.forward()), -1.0f, 1.0f)) *
                              Mathf::rad2Deg);
                // The dot product is the sine of the angle by which the right side is raised. With
                // that side 10 degrees up, roll is 10 and z is -10 times rollCompensationTorque,
                // which lowers it again. The clamp keeps rounding from giving asin a value outside
                // its range.
                const float roll =
                    wrapAngle(std::asin(Mathf::clamp(Vector3::dot(n, t.right()), -1.0f, 1.0f)) *
                              Mathf::rad2Deg);
                float z = -roll * rollCompensationTorque;
                // Off the ground the roll correction has half its strength. anyOnGround still
                // holds the previous step's result here.
                if (!anyOnGround) z *= 0.5f;
                // Sits inside the engine loop, so a craft with two main engines gets this torque
                // twice.
                body->addRelativeTorque(Vector3(-pitch, 0, z));
            } else {
                hoverEngineModel::hoverEngine(e, *body, n, settings.layer);
            }
        }
        if (braking || isBrakeActive()) {
            // Opposes the spin about the craft's own up axis in proportion to its rate, so it
            // fades to nothing as the turning stops.
            body->addRelativeTorque(
                Vector3(0, -Vector3::dot(body->angularVelocity(), t.up()) * brakingTorque, 0));
            // Takes a share of dt off the velocity per main engine, so adding a main engine also
            // strengthens the brake. At dt 0.02, speed 10 drops to 9.8 with one and to 9.604 with
            // two.
            for (const hoverEngineSettings& e : hoverEngineList)
                if (e.mainEngine)
                    body->setVelocity(body->velocity() - body->velocity() * Mathf::clamp01(dt));
        } else {
            hoverEngineModel::Thrust thrust;
            thrust.layer = settings.layer;
            thrust.maxSpeed = maxSpeed;
            thrust.maxForwardAcceleration = maxForwardAcceleration;
            thrust.maxReverseAcceleration = maxReverseAcceleration;
            thrust.maxBrakingDeceleration = maxBrakingDeceleration;
            thrust.autoBrakingDeceleration = autoBrakingDeceleration;
            // A pointer into this object, valid for as long as the controller lives; thrust itself
            // is rebuilt every step that drives.
            thrust.accelerationCurve = &accelerationCurve;
            thrust.maxSurfaceAngle = maxPitchAngle;
            thrust.verticalReduction = verticalReduction;
            thrust.forwardDamping = extraRigidbodyForce.z;
            thrust.inAirMovementMultiplier = settings.inAirMovementMultiplier;
            // Counted afresh here, so switching an engine's mainEngine flag at run time takes
            // effect on the next driving step.
            thrust.mainEngines = static_cast<int>(
                std::count_if(hoverEngineList.begin(), hoverEngineList.end(),
                              [](const hoverEngineSettings& e) { return e.mainEngine; }));
            for (hoverEngineSettings& e : hoverEngineList)
                if (e.mainEngine)
                    hoverEngineModel::mainEngineThrust(e, *body, t, motorInput, boostInput, n,
                                                       thrust);
        }
    }
    exhaustStep();
    bool grounded = false;
    // Calling engineOnGround before the || makes sure that no engine is skipped once another has
    // found ground.
    for (hoverEngineSettings& e : hoverEngineList)
        grounded = hoverEngineModel::engineOnGround(e, settings.layer) || grounded;
    anyOnGround = grounded;
}

void hoverCraftController::exhaustStep() {
    for (const Ref<engine::ParticleSystem>& e : otherCarParts.normalExhaust)
        if (engine::ParticleSystem* s = e.get()) {
            // Normal exhaust belongs to speeds below 20 and heavy exhaust to speeds above 10 with
            // throttle, so between the two limits both can play. The isPlaying tests keep a
            // running system from being restarted on every step.
            if (isTurnedOn && currentSpeed < 20) {
                if (!s->isPlaying()) s->play();
            } else if (s->isPlaying()) {
                s->stop();
            }
        }
    for (const Ref<engine::ParticleSystem>& e : otherCarParts.heavyExhaust)
        if (engine::ParticleSystem* s = e.get()) {
            if (isTurnedOn && currentSpeed > 10 && motorInput > 0.1f) {
                if (!s->isPlaying()) s->play();
            } else if (s->isPlaying()) {
                s->stop();
            }
        }
}

void hoverCraftController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    maxEnginePower = 0;
    for (hoverEngineSettings& e : hoverEngineList) {
        maxEnginePower = std::max(maxEnginePower, e.maxEnginePower);
        hoverEngineModel::engineVisuals(e, dt);
    }
    // audioEngineSpeed is the weight of the throttle in the mix: 0 follows the engines alone and 1
    // the throttle alone. It is not scaled by dt, so it does not smooth over time.
    audioPower = maxEnginePower + (motorInput - maxEnginePower) * Mathf::clamp01(audioEngineSpeed);
    if (AudioSource* sound = otherCarParts.engineAudio.get()) {
        const float k = Mathf::clamp01(audioPower);
        sound->setVolume(engineMinVolume + k * (engineMaxVolume - engineMinVolume));
        sound->setPitch(minAudioPitch + k * (maxAudioPitch - minAudioPitch));
    }
    handlebarStep(dt);
    // The tilt count is not reset while the craft is level again.
    if (currentSpeed < 5 && Vector3::angle(gravityUp(), transform().up()) > 60 && !rotating) {
        resetTimer += dt;
        // Separate spells on the side add up: with timeToFlip at 2, one of 1.5 seconds and a later
        // one of 0.6 start the flip. Only starting a flip clears the count.
        if (resetTimer > timeToFlip) {
            resetTimer = 0;
            startTask(flipTask());
        }
    }
}

void hoverCraftController::handlebarStep(float dt) {
    // The clamp stops a long frame from overshooting the target: from 0.1 seconds on, the whole
    // distance is covered at once.
    const float k = Mathf::clamp01(10 * dt);
    steerInput += (horizontalAxis - steerInput) * k;
    forwardInput += (motorInput - forwardInput) * k;
    const float f = forwardInput, s = steerInput;
    float left = 0, right = 0;
    // Inputs within 0.05 of zero count as still. The comparisons are strict, so a value of exactly
    // 0.05 either way matches none of the three and both bars head for 0.
    const bool forward = f > 0.05f, backward = f<-0.05f, still = f> - 0.05f && f < 0.05f;
    if ((forward || backward) && s > -0.05f && s < 0.05f) {
        left = right = f;
    } else if (forward && s >= 0.05f) {
        // Turning under forward drive sets the bars against each other: f = 1 and s = 0.5 give
        // left 1 and right -0.5, and s = -0.5 gives left -0.5 and right 1.
        left = f;
        right = -s;
    } else if (forward && s <= -0.05f) {
        left = s;
        right = f;
    } else if (backward && s >= 0.05f) {
        // In reverse only the bar on the side of the turn moves, and the other returns to 0.
        right = -s;
    } else if (backward && s <= -0.05f) {
        left = s;
    } else if (still && s > 0) {
        // Standing still, the bar on the side of the turn moves the positive way, opposite to its
        // direction while driving.
        right = s;
    } else if (still && s < 0) {
        left = -s;
    }
    // A second easing on top of the one for the inputs, so the bars glide when the case above
    // changes and the targets jump.
    leftInput += (left - leftInput) * k;
    rightInput += (right - rightInput) * k;
    const auto pose = [&](Transform* bar, float input) {
        if (!bar) return;
        const Vector3 e = bar->localEulerAngles();
        // Sets x outright and keeps y and z, so nothing builds up over frames. An input of 0.5
        // gives exactly steerAngleLimit and 1 gives twice that.
        bar->setLocalEulerAngles(Vector3(2 * settings.steerAngleLimit * input, e.y, e.z));
    };
    pose(otherCarParts.leftHandLebar.get(), leftInput);
    pose(otherCarParts.rightHandLebar.get(), rightInput);
}

void hoverCraftController::updateCameraSteerState() {
    // The choice follows the raw verticalAxis, not the eased forwardInput, so the dead zone
    // changes as soon as the key does.
    currentMinSteerInput = verticalAxis == 0 ? minSteerInputIdle : minSteerInputMoving;
    steerAfterCameraOutsideDeadZone(currentMinSteerInput);
}

void hoverCraftController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, otherCarParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
}

void hoverCraftController::disableVehicle() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    // With false the shutdown sounds are left out, but steerInput is still cleared.
    setTurnOffState(false);
    // Stops both exhaust lists directly instead of waiting for exhaustStep, which runs only from
    // fixedUpdate.
    for (const auto* list : {&otherCarParts.normalExhaust, &otherCarParts.heavyExhaust})
        for (const Ref<engine::ParticleSystem>& e : *list)
            if (engine::ParticleSystem* s = e.get()) s->stop();
    vehicleDestroyed = true;
    isTurnedOn = false;
    setEnabled(false);
}

void hoverCraftController::startJumpTask() {
    holdJumpInput(jumpCoroutine_);
}

engine::Task hoverCraftController::flipTask() {
    return turnUprightTask(gravityUp(), rotating);
}

void hoverCraftController::inputJump() {
    hoverJump(anyOnGround, jumpCoroutine_);
}

void hoverCraftController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    // Can be null without a rider or a rider camera, and is passed on as it is.
    vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get());
    // The state hub's boost supply still decides whether the multiplier applies.
    setBoostState(camera, holdingButton);
}

void hoverCraftController::inputSetTurnOnState() {
    // A missing HUD manager blocks the toggle, as does one that forbids it.
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void hoverCraftController::inputHorn() {
    // The horn needs only a driver; it also sounds with the engine off or under gravity control.
    if (driving) setAudioState(otherCarParts.hornAudioElement, 5, 1, false, true, false);
}

void hoverCraftController::inputHoldOrReleaseBrake(bool holdingButton) {
    // A release that arrives under gravity control is dropped like a press, so braking keeps the
    // value it had.
    if (driving && !usingGravityControl) braking = holdingButton;
}

void hoverCraftController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, true, false);
}

void hoverCraftController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) {
        setAudioState(otherCarParts.engineAudioElement, 5, 0, false, false, true);
        // The order matters when engineAudio is set: both elements then use that source, and the
        // running sound has to be dealt with before the ending one starts.
        setAudioState(otherCarParts.engineEndAudioElement, 5, 1, false, true, false);
    }
    // Recentres the eased steering even when the engine was already off; the bars themselves
    // follow through their own easing.
    steerInput = 0;
}

void hoverCraftController::usingBoosting() {
    for (const Ref<engine::ParticleSystem>& boost : otherCarParts.boostingParticles) {
        engine::ParticleSystem* s = boost.get();
        if (!s) continue;
        if (usingBoost) {
            if (!s->isPlaying()) {
                if (!s->sceneObject().activeSelf()) s->sceneObject().setActive(true);
                s->play();
                s->main.loop = true;
            }
        } else if (s->isPlaying()) {
            // The effect finishes its current cycle. If boost returns before then, this method
            // starts it again only when called after it has stopped.
            s->main.loop = false;
        }
    }
}

void hoverCraftController::useVehicleJumpPlatform(Vector3 direction) {
    // Started before the push because fixedUpdate leaves out drag and hover forces while
    // jumpInputPressed is set.
    startJumpTask();
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

void hoverCraftController::useJumpPlatformParable(Vector3 direction) {
    // Changes the velocity by direction whatever the mass. Without a jump task, drag and hover
    // forces keep acting unless something else holds them off.
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}

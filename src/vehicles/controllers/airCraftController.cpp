/*
 * Flies an aircraft under one of two flight models and runs the take-off, landing, exhausts,
 * trails, landing mark, cockpit sticks and engine sound around them. vehicleUpdate turns player or
 * camera input into horizontalAxis and verticalAxis and settles boost and fuel; fixedUpdate then
 * copies those axes into yawInput and pitchInput and hands the body to realisticStep or
 * nonRealisticStep. Two switches gate this: isTurnedOn lets player input through, while enginesOn
 * lets a flight step move the body. landingOrTakeOffAirCraft flips enginesOn, partly through tasks
 * that spread over frames. start has to run before any flight, because it records the base drags
 * and fills the exhaust list that later steps work from.
 */
#include "src/vehicles/controllers/airCraftController.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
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
#include "engine/render/trailRenderer.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/hud/shipInterfaceInfo.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
// A missing hub and a missing gravity control both come out as null, so callers need only one
// test.
vehicleGravityControl* gravityOf(const vehicleHUDManager* hub) {
    return hub ? hub->vehicleGravitymanager.get() : nullptr;
}
vehicleCameraController* cameraOf(const IKDrivingSystem* rider) {
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}
// Back toward 0 by the fraction t while the input rests.
float settle(float angle, float input, float t) {
    // An input within 0.1 of zero counts as rest. With t = 0.1, an angle of 20 falls to 18 at
    // input 0.05 but stays 20 at input 0.5.
    return std::abs(input) <= 0.1f ? Mathf::lerp(angle, 0, t) : angle;
}
}  // namespace

void airCraftController::InitializeAudioElements() {
    otherVehicleParts& p = vehicleParts;
    if (p.engineStartClip) p.engineStartAudioElement.clip = p.engineStartClip;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    if (p.windClip) p.windAudioElement.clip = p.windClip;
    if (p.engineEndClip) p.engineEndAudioElement.clip = p.engineEndClip;
    p.crashAudioElements = crashAudioElementsOf(p.crashClips, p.crashAudio);
    if (p.engineStartAudio) p.engineStartAudioElement.audioSource = p.engineStartAudio;
    if (p.engineAudio) {
        p.engineAudioElement.audioSource = p.engineAudio;
        // The running sound and the shut-down sound share one source, so setTurnOffStateSound
        // deals with the engine element first and the end element last.
        p.engineEndAudioElement.audioSource = p.engineAudio;
    }
    if (p.windAudio) p.windAudioElement.audioSource = p.windAudio;
}

void airCraftController::start() {
    // Emptied first, so that a repeated start does not list the same particle system twice.
    exhaustParticles.clear();
    if (SceneObject* exhausts = vehicleParts.exhausts.get())
        for (engine::ParticleSystem* s :
             exhausts->getComponentsInChildren<engine::ParticleSystem>(true)) {
            exhaustsParticlesInfo info;
            info.particles = s;
            // The configured speed has to be saved before the next line zeroes it:
            // exhaustSpeedStep uses it as the full-speed value and as the cap without boost.
            info.startSpeed = s->main.startSpeed.constant();
            s->main.startSpeed = engine::MinMaxCurve(0.0f);
            s->sceneObject().setActive(false);
            exhaustParticles.push_back(info);
        }
    setAudioState(vehicleParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(vehicleParts.windAudioElement, 5, 0, true, false, false);
    setAudioState(vehicleParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    // Played forward, the wing clip leads to the parked pose, and take-off plays it backward. The
    // landing gear clip runs the other way round: forward at take-off, backward on landing.
    playAnimation(true, vehicleParts.wings.get(), settings.wingsAnimation);
    // A trail time of 0 leaves no visible trail until enableOrDisableTrailsState fades it in.
    for (const Ref<engine::TrailRenderer>& trail : vehicleParts.trails)
        if (engine::TrailRenderer* t = trail.get()) t->time = 0;
    if (Rigidbody* body = mainRigidbody.get()) {
        body->setDrag(realisticMovements ? realisticSettings.initialDrag
                                         : nonRealisticSettings.initialDrag);
        body->setAngularDrag(realisticMovements ? realisticSettings.initialAngularDrag
                                                : nonRealisticSettings.initialAngularDrag);
        // realisticStep rebuilds both drags from these base values on each step, so they are read
        // here, before flight has changed the body.
        originalDrag = body->drag();
        originalAngularDrag = body->angularDrag();
    }
    if (settings.useLandMark)
        if (SceneObject* mark = vehicleParts.landMark.get()) mark->setActive(false);
}

void airCraftController::vehicleUpdate() {
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    inputActionManager* router = mainInputActionManager.get();
    vehicleCameraController* camera = cameraOf(mainIKDrivingSystem.get());
    if (camera) checkCameraType(camera->isCameraTypeFree(), camera->isPlayerMovingOn3dWorld());
    if (driving) {
        if (isTurnedOn) {
            axisValues = router ? router->getPlayerMovementAxis() : Vector2();
            rawAxisValues = router ? router->getPlayerRawMovementAxis() : Vector2();
            horizontalAxis = axisValues.x;
            verticalAxis = axisValues.y;
            // Outside free 3D movement there is no yaw and the vertical axis is reversed: a stick
            // at 0.6 gives -0.6.
            if (!playerMovingOn3dWorld) {
                horizontalAxis = 0;
                verticalAxis = -axisValues.y;
            }
            moving = enginesOn && currentSpeed > 0;
        }
        // The camera steers only while both axes are exactly 0, so any stick input takes over at
        // once.
        if (playerMovingOn3dWorld && camera && camera->currentState.useCameraSteer &&
            horizontalAxis == 0 && verticalAxis == 0) {
            Vector3 look = transform().inverseTransformDirection(camera->getLookDirection());
            // A look behind the aircraft (z below 0) saturates to a full turn toward its side: x =
            // 0.3 with z = -0.9 gives 1, not 0.3. Otherwise the turn would weaken as the view
            // swings past the side.
            float x = look.z < 0 ? (look.x >= 0 ? 1.0f : -1.0f) : look.x;
            horizontalAxis = Mathf::clamp(x, -1.0f, 1.0f);
            // The steering field keeps the last value worked out: the look's x, then the pivot's y.
            steering = horizontalAxis;
            if (SceneObject* rig = settings.vehicleCamera.get())
                if (const Transform* pivot = camera->getCurrentCameraPivot()) {
                    const Vector3 f = rig->transform().inverseTransformDirection(pivot->forward());
                    const float y = f.z < 0 ? (f.y >= 0 ? 1.0f : -1.0f) : f.y;
                    steering = Mathf::clamp(y, -1.0f, 1.0f);
                    // Positive pitch input lowers the nose in the flight steps, so looking up (y
                    // above 0) must become a negative axis.
                    verticalAxis = -steering;
                }
        }
        if (usingBoost) {
            // The hub is asked again each frame while boost is held, and a refusal, or no hub at
            // all, ends the boost in the branch below.
            if (hub && hub->useBoost(moving)) {
                boostInput = vehicleControllerSettings.maxBoostMultiplier;
                usingBoosting();
            } else {
                // Cleared before usingBoosting runs, since that method reads the flag to decide
                // whether the boost particles start or run out.
                usingBoost = false;
                const vehicleGravityControl* gravity = gravityOf(hub);
                // The boosted camera view is kept while the gravity power is active, as that power
                // may still need it.
                if (!(gravity && gravity->isGravityPowerActive())) setCameraBoost(camera, false);
                usingBoosting();
                boostInput = 1;
            }
        }
        if (hub) {
            hub->getSpeed(currentSpeed, vehicleControllerSettings.maxForwardSpeed);
            // Fuel is drawn only while moving and turned on, because the tests before useFuel cut
            // the call short. When it fails, the vehicle turns off; passing true makes the
            // shut-down sound play.
            if (moving && isTurnedOn && !hub->useFuel()) turnOnOrOff(false, true);
        }
    } else {
        horizontalAxis = 0;
        verticalAxis = 0;
        rawAxisValues = Vector2();
    }
    if (!playerMovingOn3dWorld) update2_5DState();
    if (driving) controlsAndSoundStep(Time::deltaTime());
}

// Tilts the two cockpit sticks to mirror the input and sets engine and wind sound from power and
// speed. It only displays: nothing here feeds back into the flight steps.
void airCraftController::controlsAndSoundStep(float dt) {
    const float s = settings.joysticksSensitivity;
    // Limited to 1 so that a long frame brings a stick exactly to its centre: 0.5 s at sensitivity
    // 10 would otherwise give 5 and overshoot.
    const float back = Mathf::clamp01(dt * s);
    const Vector2 clamps = settings.joystickClamps;
    // The two clamp values are the sizes of the lower and upper limits: (30, 20) allows angles
    // from -30 to 20.
    const auto clampAngle = [&](float a) { return Mathf::clamp(a, -clamps.x, clamps.y); };
    rightJoystickAngle.x =
        clampAngle(settle(rightJoystickAngle.x + horizontalAxis * s, horizontalAxis, back));
    rightJoystickAngle.y =
        clampAngle(settle(rightJoystickAngle.y + verticalAxis * s, verticalAxis, back));
    if (Transform* stick = vehicleParts.rightJoystick.get())
        stick->setLocalEulerAngles(Vector3(rightJoystickAngle.y, 0, -rightJoystickAngle.x));
    leftJoystickAngle.x = clampAngle(settle(leftJoystickAngle.x - rollInput * s, rollInput, back));
    // The left stick's second axis acts as a throttle lever: forward under boost, back under
    // braking, otherwise easing to the centre. Boost wins if both are held.
    if (usingBoost)
        leftJoystickAngle.y += 0.5f * s;
    else if (braking || isBrakeActive())
        leftJoystickAngle.y -= 0.5f * s;
    else
        leftJoystickAngle.y = Mathf::lerp(leftJoystickAngle.y, 0, back);
    leftJoystickAngle.y = clampAngle(leftJoystickAngle.y);
    if (Transform* stick = vehicleParts.leftJoystick.get())
        stick->setLocalEulerAngles(Vector3(leftJoystickAngle.y, 0, -leftJoystickAngle.x));

    AudioSource* engine = vehicleParts.engineAudio.get();
    AudioSource* wind = vehicleParts.windAudio.get();
    if (enginesOn) {
        // Boost can lift EnginePower above maxEnginePower, hence the clamp: 60 of 40 counts as 1.
        // A maximum of 0 gives 0 and avoids the division.
        const float power = maxEnginePower != 0 ? Mathf::clamp01(EnginePower / maxEnginePower) : 0;
        if (engine) {
            engine->setPitch(
                Mathf::lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, power) +
                ForwardSpeed * m_EngineFwdSpeedMultiplier);
            // engineMasterVolume sets the share of maximum power at which full volume is reached:
            // with a maximum of 40 and a value of 0.5, power 20 is already at volume 1.
            engine->setVolume(
                maxEnginePower * engineMasterVolume != 0
                    ? Mathf::clamp01(EnginePower / (maxEnginePower * engineMasterVolume))
                    : 0);
        }
        if (wind) {
            wind->setPitch(m_WindBasePitch + m_WindSpeedPitchFactor * currentSpeed);
            wind->setVolume((m_WindMaxSpeedVolume != 0
                                 ? Mathf::clamp01(currentSpeed / m_WindMaxSpeedVolume)
                                 : 0) *
                            windMasterVolume);
        }
    } else {
        // With the engines off, both pitches glide down toward 0 instead of cutting out.
        const float t = Mathf::clamp01(2 * dt);
        if (engine) engine->setPitch(Mathf::lerp(engine->pitch(), 0, t));
        if (wind) wind->setPitch(Mathf::lerp(wind->pitch(), 0, t));
    }
}

void airCraftController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float dt = Time::deltaTime();
    currentSpeed = body->velocity().magnitude();
    if (driving) {
        // The landing ray starts from a dedicated point if one is set, otherwise from the
        // aircraft's own position.
        const Vector3 origin = vehicleParts.landMarkRaycasPosition
                                   ? vehicleParts.landMarkRaycasPosition->position()
                                   : transform().position();
        // A distanceToLand of 0 or less switches landing detection off. The hit is kept in a
        // member because landingTask later takes the ground's normal from it.
        canLand = settings.distanceToLand > 0 &&
                  engine::Physics::raycast(origin, -transform().up(), hit, settings.distanceToLand,
                                           settings.layer.value);
        if (SceneObject* mark = vehicleParts.landMark.get(); mark && settings.useLandMark) {
            if (canLand) {
                mark->setActive(true);
                Transform& t = mark->transform();
                // Lifted 0.2 along the surface normal so that the mark does not sink into the
                // ground it lies on.
                t.setPosition(hit.point + hit.normal * 0.2f);
                const Vector3 along = Vector3::cross(t.right(), hit.normal);
                // When the mark's right axis is parallel to the normal, the cross product vanishes
                // and gives no heading, so the old rotation is kept.
                if (along.sqrMagnitude() > 1e-10f)
                    t.setRotation(Quaternion::lookRotation(along, hit.normal));
                if (t.childCount() > 0) t.getChild(0)->rotate(Vector3(0, 100 * dt, 0));
            } else {
                mark->setActive(false);
            }
        }
        if (shipInterfaceInfo* panel = interfaceInfo.get()) {
            panel->shipCanLand(canLand);
            panel->shipEnginesState(enginesOn);
        }
        if (enginesOn) {
            const bool brake = braking || isBrakeActive();
            // Both inputs are copied afresh on each step, which lets realisticStep overwrite a
            // resting pitchInput with its levelling value without that value carrying over.
            pitchInput = verticalAxis;
            yawInput = horizontalAxis;
            if (realisticMovements)
                realisticStep(dt, brake);
            else
                nonRealisticStep(dt, brake);
        }
    }
    if (currentSpeed > 0) exhaustSpeedStep(dt);
}

// Computes thrust, drag, lift and torque from attitude and speed, and leaves most of the motion to
// the physics body. The order matters: the angles feed the levelling, and ForwardSpeed and
// m_AeroFactor must be current before lift and torque use them.
void airCraftController::realisticStep(float dt, bool brake) {
    Rigidbody& body = *mainRigidbody;
    const Transform& t = transform();
    if (settings.canRoll) rollInput = Mathf::lerp(rollInput, rollDirection, dt * rollForce);
    if (vehicleControllerSettings.canUseBoost)
        currentBoost = Mathf::lerp(currentBoost, usingBoost ? boostMultiplier : 0,
                                   dt * boostAccelerationSpeed);
    // There is no throttle control: the throttle climbs by itself and falls only under braking. At
    // throttleChangeSpeed 0.3 it needs about 3.3 s from 0 to 1.
    ThrottleInput = brake ? -1.0f : 1.0f;
    Vector3 flat = t.forward();
    flat.y = 0;
    // Pointing straight up or down leaves no level heading, so the angles keep their last values.
    // Otherwise the level heading is seen from the aircraft's axes: nose up by 30 degrees gives
    // local y = -0.5 and a PitchAngle of about -0.52 radians.
    if (flat.sqrMagnitude() > 0) {
        const Vector3 f = flat.normalized();
        const Vector3 local = t.inverseTransformDirection(f);
        PitchAngle = std::atan2(local.y, local.z);
        const Vector3 r = t.inverseTransformDirection(Vector3::cross(Vector3::up(), f));
        RollAngle = std::atan2(r.y, r.x);
    }
    m_BankedTurnAmount = std::sin(RollAngle);
    if (playerMovingOn3dWorld && rollInput == 0) rollInput = -RollAngle * bankedRollForce;
    // A resting stick levels the nose. The second term always pulls the nose up, to hold height in
    // a banked turn: a bank amount of 0.5 with bankedTurnPitch 0.5 adds -0.125.
    if (pitchInput == 0)
        pitchInput = -PitchAngle * bankedPitchForce -
                     std::abs(m_BankedTurnAmount * m_BankedTurnAmount * bankedTurnPitch);
    // Moving backward counts as 0, so lift and control torque vanish then.
    ForwardSpeed = std::max(0.0f, t.inverseTransformDirection(body.velocity()).z);
    Throttle = Mathf::clamp01(Throttle + dt * ThrottleInput * throttleChangeSpeed);
    EnginePower = currentBoost + maxEnginePower * Throttle;
    const float speed = body.velocity().magnitude();
    // Drag grows with speed and braking multiplies the whole: speed 50, factor 0.001 and base 0.1
    // give 0.15, and a brakesForce of 3 makes it 0.45.
    body.setDrag((speed * dragIncreaseFactor + originalDrag) * (brake ? brakesForce : 1));
    // Turning stiffens with speed, less so for heavy craft: 50 forward at mass 1000 adds 0.5.
    body.setAngularDrag(originalAngularDrag + ForwardSpeed / (body.mass() / 10));
    if (speed > 0) {
        const Vector3 unitVelocity = body.velocity().normalized();
        const float cosine = Vector3::dot(t.forward(), unitVelocity);
        // The squared cosine is 1 when flying along the nose, 0.5 at 45 degrees off it and 0 when
        // sliding sideways, so a slipping aircraft loses lift and control.
        m_AeroFactor = cosine * cosine;
        // Bends the velocity toward the nose, so that turning the aircraft also turns its path
        // instead of letting it drift on.
        const Vector3 velocity = Vector3::lerp(body.velocity(), t.forward() * ForwardSpeed,
                                               dt * m_AeroFactor * ForwardSpeed * aeroDynamicForce);
        body.setVelocity(velocity);
        // The nose in turn swings toward the path. A velocity near zero has no direction to look
        // along, so it is skipped.
        if (playerMovingOn3dWorld && velocity.sqrMagnitude() > 1e-10f)
            transform().setRotation(Quaternion::slerp(
                t.rotation(), Quaternion::lookRotation(velocity, t.up()), dt * aeroDynamicForce));
    }
    const Vector3 liftDirection = Vector3::cross(body.velocity(), t.right()).normalized();
    // Lift grows with the square of speed, but the inverseLerp factor fades it out: with
    // stopLiftAtSpeed 100 it is 0.75 at speed 25 and 0 at 100.
    const float lift = ForwardSpeed * ForwardSpeed * liftAmount *
                       Mathf::inverseLerp(stopLiftAtSpeed, 0, ForwardSpeed) * m_AeroFactor;
    // Multiplying by mass makes the settings act as accelerations, the same for light and heavy
    // aircraft.
    body.addForce((t.forward() * EnginePower + liftDirection * lift) * body.mass());
    // Scaled by forward speed and alignment, so the controls do nothing at a standstill. The last
    // term adds yaw from the bank, which makes a rolled aircraft turn.
    body.addTorque((t.right() * (pitchInput * pitchForce) + t.up() * (yawInput * yawForce) +
                    t.forward() * (rollInput * rollForce) +
                    t.up() * (m_BankedTurnAmount * bankedTurnForce)) *
                   (m_AeroFactor * ForwardSpeed * body.mass()));
}

// Steers by setting the velocity directly: torque turns the body, and the velocity then chases the
// nose direction at the chosen speed.
void airCraftController::nonRealisticStep(float dt, bool brake) {
    Rigidbody& body = *mainRigidbody;
    const airCraftNonRealisticSettings& s = nonRealisticSettings;
    if (settings.canRoll) rollInput = Mathf::lerp(rollInput, rollDirection, dt * s.rollForce);
    currentVelocity = body.velocity().magnitude();
    if (vehicleControllerSettings.canUseBoost) {
        const float target =
            usingBoost ? s.maxBoostSpeed : (brake ? s.brakeSpeed : s.maxForwardSpeed);
        currentVelocity = Mathf::lerp(currentVelocity, target, dt * s.boostAccelerationSpeed);
    }
    body.addRelativeTorque(
        Vector3(pitchInput * s.pitchForce, yawInput * s.yawForce, rollInput * s.rollForce) *
        (dt * body.mass() * body.mass()));
    // The change per step is capped, so the path lags behind a quick turn: accelerationSpeed 20
    // with a 0.02 s step allows 0.4. Starting from the stored vector, this replaces whatever
    // velocity the physics left on the body.
    airCraftVelocity = Vector3::moveTowards(
        airCraftVelocity, transform().forward() * currentVelocity, dt * accelerationSpeed);
    body.setVelocity(airCraftVelocity);
    // This model does not use EnginePower for thrust; it follows a tenth of the speed so that the
    // engine sound has something to track.
    EnginePower = Mathf::lerp(EnginePower, body.velocity().magnitude() / 10, 5 * dt);
}

// Scales the exhaust jets with speed. Both flight models measure against
// nonRealisticSettings.maxForwardSpeed: 50 of 100 with startSpeed 4 aims at 2, and a boostInput of
// 2 raises that to 3 and the cap from 4 to 5.
void airCraftController::exhaustSpeedStep(float dt) {
    const float maxSpeed = nonRealisticSettings.maxForwardSpeed;
    for (exhaustsParticlesInfo& e : exhaustParticles) {
        float target = maxSpeed != 0 ? currentSpeed / maxSpeed * e.startSpeed : 0;
        float cap = e.startSpeed;
        if (usingBoost) {
            target += 0.5f * boostInput;
            cap += 0.5f * boostInput;
        }
        e.currentSpeed =
            Mathf::lerp(e.currentSpeed, Mathf::clamp(target, 0.0f, cap), Mathf::clamp01(5 * dt));
        if (engine::ParticleSystem* s = e.particles.get())
            s->main.startSpeed = engine::MinMaxCurve(e.currentSpeed);
    }
}

void airCraftController::startExhausts() {
    for (exhaustsParticlesInfo& e : exhaustParticles) {
        engine::ParticleSystem* s = e.particles.get();
        // The particlesActive flag makes repeated calls harmless, since a running system is not
        // restarted.
        if (!s || e.particlesActive) continue;
        if (!s->sceneObject().activeSelf()) s->sceneObject().setActive(true);
        s->play();
        s->main.loop = true;
        e.particlesActive = true;
    }
}

void airCraftController::stopExhausts(bool stopPlaying) {
    for (exhaustsParticlesInfo& e : exhaustParticles) {
        engine::ParticleSystem* s = e.particles.get();
        if (!s || !e.particlesActive) continue;
        // With looping off, the current cycle runs out naturally; stopPlaying ends it right away.
        s->main.loop = false;
        if (stopPlaying) s->stop();
        e.particlesActive = false;
    }
}

void airCraftController::inputLandOrTakeOff() {
    if (driving && isTurnedOn) landingOrTakeOffAirCraft();
}

// One control covers four cases: with engines on it lands if ground is in reach, or else cuts
// them; with engines off it restarts them in the air, or takes off from the ground.
void airCraftController::landingOrTakeOffAirCraft() {
    vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get());
    if (enginesOn) {
        resetInputValues();
        if (!canLand) {
            // Nothing below to land on: the engines stop and the aircraft drops, its gravity
            // control pulling it down again.
            enginesOn = false;
            if (gravity) gravity->pauseDownForce(false);
            enableOrDisableTrailsState(false);
            return;
        }
        takeOff = false;
        startTask(stoppingTask());
        if (isTurnedOn) setTurnOffStateSound();
        startTask(landingTask());
        return;
    }
    if (gravity) gravity->pauseDownForce(true);
    // Already airborne, so the engines restart at once without the take-off push or wait. Without
    // a gravity control the aircraft counts as grounded and takes the path below.
    if (gravity && !gravity->OnGround) {
        // takeOff stays set when the engines are cut in mid-air, where gear and wings keep their
        // flight pose, so a restart does not replay their clips.
        if (!takeOff) {
            playAnimation(true, vehicleParts.landingGear.get(), settings.landingGearAnimation);
            playAnimation(false, vehicleParts.wings.get(), settings.wingsAnimation);
        }
        startExhausts();
        enginesOn = true;
        // The realistic model flies by lift against the downward pull, so the pull returns once
        // the engines run. The other model keeps it paused until they stop.
        if (realisticMovements && gravity) gravity->pauseDownForce(false);
        enableOrDisableTrailsState(true);
        return;
    }
    takeOff = true;
    setTurnOnStateSound();
    startTask(takeOffTask());
}

engine::Task airCraftController::takeOffTask() {
    // An impulse multiplied by mass gives the same upward speed to any aircraft: extraTakeOffForce
    // 5 adds 5.
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(transform().up() * (settings.extraTakeOffForce * body->mass()),
                       engine::ForceMode::Impulse);
    playAnimation(true, vehicleParts.landingGear.get(), settings.landingGearAnimation);
    playAnimation(false, vehicleParts.wings.get(), settings.wingsAnimation);
    co_await engine::waitForSeconds(settings.waitTimeToTakeOff);
    startExhausts();
    // Set only after the wait, because a flight step starting earlier could override the speed
    // gained from the upward push.
    enginesOn = true;
    if (realisticMovements)
        if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
            gravity->pauseDownForce(false);
    enableOrDisableTrailsState(true);
    co_await engine::nextFrame();
}

engine::Task airCraftController::landingTask() {
    if (!canLand) co_return;
    stopExhausts(false);
    enginesOn = false;
    playAnimation(false, vehicleParts.landingGear.get(), settings.landingGearAnimation);
    playAnimation(true, vehicleParts.wings.get(), settings.wingsAnimation);
    if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get())) {
        // The engines no longer hold it up: its gravity control's pull, paused while they
        // ran, sets it down on the ground.
        gravity->pauseDownForce(false);
        if (settings.rotateToSurfaceInLand) gravity->rotateVehicleToLandSurface(hit.normal);
    }
    enableOrDisableTrailsState(false);
    co_await engine::nextFrame();
}

engine::Task airCraftController::stoppingTask() {
    // The body is tested on each pass because it may be gone after a frame's pause. The speed
    // shrinks by a share per frame, 4 percent at 0.02 s, so it would hardly reach 0; 0.1 ends the
    // loop.
    while (mainRigidbody && mainRigidbody->velocity().magnitude() > 0.1f) {
        mainRigidbody->setVelocity(
            Vector3::lerp(mainRigidbody->velocity(), Vector3(), 2 * Time::deltaTime()));
        co_await engine::nextFrame();
    }
}

void airCraftController::enableOrDisableTrailsState(bool state) {
    // A fade still running is stopped first; otherwise two tasks would pull the trail times toward
    // different targets.
    stopTask(trails_);
    trails_ = startTask(trailsTask(state ? settings.trailsTime : 0));
}

engine::Task airCraftController::trailsTask(float target) {
    float t = 0;
    while (t < 1) {
        // The fade lasts about one second. Each pass blends from the current time with a growing
        // share, and the last one, with t at 1 or more, lands on the target.
        t += Time::deltaTime();
        for (const Ref<engine::TrailRenderer>& trail : vehicleParts.trails)
            if (engine::TrailRenderer* r = trail.get()) r->time = Mathf::lerp(r->time, target, t);
        co_await engine::nextFrame();
    }
}

void airCraftController::playAnimation(bool forward, SceneObject* object,
                                       const std::string& clipName) {
    if (!settings.useAnimations || !object || clipName.empty()) return;
    engine::Animation* clips = object->getComponent<engine::Animation>();
    if (!clips) return;
    engine::AnimationState* s = clips->state(clipName);
    if (!s) return;
    s->speed = forward ? 1.0f : -1.0f;
    // A clip played backward has to start at its end, since from time 0 it would have nothing left
    // to play.
    if (!forward) s->time = s->length();
    clips->play(clipName);
}

void airCraftController::setTurnOnStateSound() {
    setAudioState(vehicleParts.engineAudioElement, 5, 0, true, true, false);
    setAudioState(vehicleParts.windAudioElement, 5, 0, true, true, false);
    setAudioState(vehicleParts.engineStartAudioElement, 5, 0.7f, false, true, false);
}

void airCraftController::setTurnOffStateSound() {
    setAudioState(vehicleParts.engineAudioElement, 5, 0, false, false, true);
    setAudioState(vehicleParts.windAudioElement, 5, 0, false, false, true);
    setAudioState(vehicleParts.engineEndAudioElement, 5, 1, false, true, false);
}

void airCraftController::resetInputValues() {
    rollInput = pitchInput = yawInput = 0;
    currentVelocity = 0;
    // Clearing the stored velocity makes the next nonRealisticStep build up speed from rest, not
    // from the previous flight.
    airCraftVelocity = Vector3();
}

void airCraftController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    isTurnedOn = state;
    if (!state) {
        setTurnOffState(previouslyTurnedOn);
        // Turning off also forgets the take-off, so an engine start in the air afterwards plays
        // the gear and wing clips again.
        takeOff = false;
    }
}

void airCraftController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) setTurnOffStateSound();
    resetInputValues();
    // Running engines are shut down as in landingTask, but without needing ground in reach or
    // turning to the surface.
    if (enginesOn) {
        stopExhausts(false);
        enginesOn = false;
        playAnimation(false, vehicleParts.landingGear.get(), settings.landingGearAnimation);
        playAnimation(true, vehicleParts.wings.get(), settings.wingsAnimation);
        if (vehicleGravityControl* gravity = gravityOf(mainVehicleHUDManager.get()))
            gravity->pauseDownForce(false);
    }
    enableOrDisableTrailsState(false);
}

void airCraftController::changeVehicleState() {
    vehicleController::changeVehicleState();
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(driving);
}

void airCraftController::disableVehicle() {
    if (AudioSource* s = vehicleParts.engineAudio.get()) s->setVolume(0);
    if (AudioSource* s = vehicleParts.windAudio.get()) s->setVolume(0);
    if (AudioSource* s = vehicleParts.engineStartAudio.get()) s->setVolume(0.7f);
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(false);
    if (usingBoost) {
        // The flag drops before usingBoosting is called, so that the call ends the boost
        // particles.
        usingBoost = false;
        setCameraBoost(cameraOf(mainIKDrivingSystem.get()), false);
        usingBoosting();
        resetInputValues();
    }
    // Passing true stops the exhausts outright, instead of letting their cycles run out on a
    // destroyed aircraft.
    stopExhausts(true);
    enableOrDisableTrailsState(false);
    vehicleDestroyed = true;
    setEnabled(false);
}

void airCraftController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, vehicleParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
}

void airCraftController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || !isTurnedOn) return;
    if (holdingButton) {
        // Holding only sets the flag and the camera; vehicleUpdate then asks for boost and starts
        // the particles. Releasing undoes everything here, including boostInput, back to 1.
        usingBoost = true;
        setCameraBoost(true);
        return;
    }
    usingBoost = false;
    setCameraBoost(false);
    usingBoosting();
    boostInput = 1;
}

void airCraftController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void airCraftController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && isTurnedOn) braking = holdingButton;
}

void airCraftController::inputSetRotateToLeftState(bool state) {
    // This is a target, not the roll itself: the flight steps ease rollInput toward it, 1 for left
    // and -1 for right. Outside free 3D movement it stays 0.
    if (driving && isTurnedOn) rollDirection = state && playerMovingOn3dWorld ? 1.0f : 0.0f;
}

void airCraftController::inputSetRotateToRightState(bool state) {
    if (driving && isTurnedOn) rollDirection = state && playerMovingOn3dWorld ? -1.0f : 0.0f;
}

void airCraftController::usingBoosting() {
    for (const Ref<engine::ParticleSystem>& e : boostingParticles) {
        engine::ParticleSystem* s = e.get();
        if (!s) continue;
        // Comparing with isPlaying makes this cheap to call each frame: a system is started only
        // if it is idle.
        if (usingBoost && !s->isPlaying()) {
            if (!s->sceneObject().activeSelf()) s->sceneObject().setActive(true);
            s->play();
            s->main.loop = true;
        } else if (!usingBoost && s->isPlaying()) {
            s->main.loop = false;
        }
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* airCraftController::messageTable() const {
    using T = airCraftController;
    // Built once, on the first call, and chained to the base class's table so that names bound
    // there still resolve.
    static const engine::MessageTable table =
        engine::MessageTable(vehicleController::messageTable())
            .add("inputSetRotateToLeftState", &T::inputSetRotateToLeftState)
            .add("inputSetRotateToRightState", &T::inputSetRotateToRightState)
            .add("inputLandOrTakeOff", &T::inputLandOrTakeOff);
    return &table;
}

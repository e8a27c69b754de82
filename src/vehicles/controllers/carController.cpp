/*
 * Turns driver input into wheel torques, steering, body forces, sounds and visuals for a wheeled
 * car. The frame update smooths the steering, sums the driven wheels' rpm and asks for gear
 * changes; the physics step reads those results, runs the wheel, air, brake, anti-roll, motor and
 * skid passes in a fixed order, and leaves `reversing`, `anyOnGround` and `currentSpeed` for later
 * passes and the next step. Gear changes, righting and the passenger bounce run as tasks, each
 * restarted rather than doubled when asked for again. Input handlers mostly set flags that the
 * physics step acts on. `start` must run first, since it records the offsets and the full steering
 * lock that the later passes build on.
 */
#include "src/vehicles/controllers/carController.h"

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
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "engine/render/particleSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/hud/shipInterfaceInfo.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
// The car coasts through the half second of a shift up and the rolling brake acts on the first
// step after it, so it ends the shift just under the threshold it shifted at. Under throttle a
// dip that small keeps the gear; without it the gearbox hunts between the two gears at their
// shared threshold and the car never gets past it.
constexpr float kShiftDownMarginUnderThrottle = 3;
constexpr float kRadToDeg = 57.29578f;

// Called on every physics step for the exhausts and wheels, so it acts on a change of state alone:
// a running effect is not played again and a stopped one is not stopped again. A null effect is
// skipped.
void playEffect(engine::ParticleSystem* effect, bool play) {
    if (!effect) return;
    if (play && !effect->isPlaying())
        effect->play();
    else if (!play && effect->isPlaying())
        effect->stop();
}
void playEffects(std::vector<Ref<engine::ParticleSystem>>& effects, bool play) {
    for (Ref<engine::ParticleSystem>& effect : effects) playEffect(effect.get(), play);
}
// Rounding can push the component of a cross product of unit vectors slightly past 1, where `asin`
// returns NaN; the clamp prevents that NaN from reaching the car's rotation.
float asinDegrees(float v) {
    return std::asin(Mathf::clamp(v, -1.0f, 1.0f)) * kRadToDeg;
}
}  // namespace

// A clip or source replaces what an element holds only when it is set, so an element filled in
// beforehand keeps its own.
void carController::InitializeAudioElements() {
    OtherCarParts& p = otherCarParts;
    if (p.engineStartClip) p.engineStartAudioElement.clip = p.engineStartClip;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    if (p.engineEndClip) p.engineEndAudioElement.clip = p.engineEndClip;
    if (p.skidClip) p.skidAudioElement.clip = p.skidClip;
    if (p.hornClip) p.hornAudioElement.clip = p.hornClip;
    // The crash elements are rebuilt from the clips here, before the sources are handed out below.
    // In the other order the new elements would be left without an audio source.
    if (!p.crashClips.empty()) {
        p.crashAudioElements.clear();
        for (const Ref<AudioClip>& clip : p.crashClips) {
            AudioElement element;
            element.clip = clip;
            p.crashAudioElements.push_back(element);
        }
    }
    if (p.engineStartAudio) p.engineStartAudioElement.audioSource = p.engineStartAudio;
    // The running engine and the engine end sound share one source, so whatever is done last to
    // either element decides what that source does.
    if (p.engineAudio) {
        p.engineAudioElement.audioSource = p.engineAudio;
        p.engineEndAudioElement.audioSource = p.engineAudio;
    }
    if (p.skidAudio) p.skidAudioElement.audioSource = p.skidAudio;
    if (p.crashAudio)
        for (AudioElement& crash : p.crashAudioElements) crash.audioSource = p.crashAudio;
    if (p.hornAudio) p.hornAudioElement.audioSource = p.hornAudio;
    for (Gears& gear : gearsList) {
        if (gear.gearShiftingClip) gear.gearShiftingAudioElement.clip = gear.gearShiftingClip;
        if (p.gearShiftingSound) gear.gearShiftingAudioElement.audioSource = p.gearShiftingSound;
    }
}

void carController::start() {
    InitializeAudioElements();
    for (Wheels& wheel : wheelsList) {
        wheel.hasMudGuard = static_cast<bool>(wheel.mudGuard);
        // Guard and suspension offsets are measured from the wheel mesh's local position.
        // `wheelPass` adds the mesh's new local position back, which makes both parts follow the
        // wheel up and down. Without a mesh, zero stands in for the position in both places, so
        // the parts stay where they were placed.
        const Vector3 meshAt =
            wheel.wheelMesh ? wheel.wheelMesh->transform().localPosition() : Vector3();
        if (wheel.hasMudGuard) {
            // The guard turns from its own authored angles.
            wheel.mudGuardOriginalLocalEuler = wheel.mudGuard->transform().localEulerAngles();
            wheel.mudGuardOffset = wheel.mudGuard->transform().localPosition() - meshAt;
        }
        wheel.hasSuspension = static_cast<bool>(wheel.suspension);
        if (wheel.hasSuspension)
            wheel.suspensionOffset = wheel.suspension->transform().localPosition() - meshAt;
        wheel.hasParticles = static_cast<bool>(wheel.wheelParticleSystem);
    }
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    if (Rigidbody* body = mainRigidbody.get()) body->setMaxAngularVelocity(5);
    // Keeps the full lock, because `fixedUpdate` overwrites `settings.steerAngleLimit` on each
    // step with a value between this and `highSpeedSteerAngle`. With a full lock of 40, a reduced
    // lock of 10 and a reduced-lock speed of 100, a speed of 50 gives 25.
    defSteerAngle = settings.steerAngleLimit;
    gatherBoostParticles(otherCarParts.boostParticles.get(), boostingParticles);
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

void carController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    // Rebuilt each frame as the sum, not the mean, over the powered wheels: two wheels at 400 rpm
    // give 800. `motorPass` halves it again before comparing it with its limits.
    currentRearRPM = 0;
    // Closes a share of the remaining gap each frame: with a speed of 10 and a frame of 0.02 s, a
    // fifth of it. The clamp stops a long frame from overshooting the input.
    steerInput += (horizontalAxis - steerInput) * Mathf::clamp01(dt * settings.steerInputSpeed);
    const float steerAngle = settings.steerAngleLimit * steerInput;
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider) continue;
        if (wheel.steerable) collider->steerAngle = wheel.reverseSteer ? -steerAngle : steerAngle;
        if (wheel.powered) currentRearRPM += collider->rpm();
    }

    // Both tests run, up first; with rising gear speeds at most one of them holds.
    if (!changingGear && !usingGravityControl && !gearsList.empty()) {
        // Each gear's `gearSpeed` is the speed at which it is left upwards, and the same number of
        // the gear below is the speed for shifting down. With 30 for gear 0, the car shifts to
        // gear 1 at 30 and back below 30 when coasting, or below 27 under throttle.
        const int count = static_cast<int>(gearsList.size());
        if (currentGear + 1 < count && currentSpeed >= gearsList[currentGear].gearSpeed &&
            currentRearRPM > 0)
            changeGear(currentGear + 1);
        if (currentGear >= 1 &&
            currentSpeed < gearsList[currentGear - 1].gearSpeed -
                               (verticalAxis > 0 ? kShiftDownMarginUnderThrottle : 0))
            changeGear(currentGear - 1);
    }

    // Rolled over and slow: after 1.5 s of tilt (not reset while upright) the car rights itself.
    if (isUseOfGravityActive() && currentSpeed < 5) {
        const Vector3 up = transform().up();
        // A zero normal or up vector has no angle to measure, so it counts as no tilt and the
        // timer does not run.
        const float tilt = currentNormal.sqrMagnitude() > 0 && up.sqrMagnitude() > 0
                               ? Vector3::angle(currentNormal, up)
                               : 0.0f;
        if (tilt > minInclinationToRotateVehicle && !rotating) {
            resetTimer += dt;
            if (resetTimer > 1.5f) {
                // Cleared even when righting is not allowed, so the next attempt comes after
                // another 1.5 s of tilt.
                resetTimer = 0;
                if (rotateVehicleUpward && !pauseAutoRotationActiveState) rotateVehicle();
            }
        }
        // A slow car drops straight to the first gear. The `changingGear` test matters because
        // `changeGear` restarts its half-second wait, and asking again each frame would keep the
        // change from finishing.
        if (currentGear > 0 && !changingGear) changeGear(0);
    }

    if (Transform* wheel = otherCarParts.SteeringWheel.get()) {
        // The steering wheel turns against the steering angle and adds twice the drift share. With
        // a drift angle of 10, a divider of 2, a limit of 40 and half steering, this gives 10 - 20
        // = -10 degrees. The `max` keeps a divider of 0 from dividing by zero.
        const float angle =
            2 * driftAngle / static_cast<float>(std::max(1, settings.steeringAssistanceDivider)) -
            settings.steerAngleLimit * steerInput;
        if (std::abs(angle) > 0.01f) {
            const Vector3 e = wheel->localEulerAngles();
            wheel->setLocalEulerAngles(Vector3(e.x, e.y, angle));
        }
    }
}

// Stopping the earlier task first keeps two of them from writing different rotations to the same
// car.
void carController::rotateVehicle() {
    stopTask(rightingTask_);
    rightingTask_ = startTask(rightingTask());
}

// Turns the car from its present rotation to one standing on `currentNormal`, over 1 /
// `rotateVehicleUpwardSpeed` seconds, so a rate of 2 takes half a second. While `rotating` is set,
// `vehicleUpdate` starts no further righting and `airStabilisation` leaves the rotation alone.
engine::Task carController::rightingTask() {
    timeToStabilize = currentTimeStabilizing = 0;
    rotating = true;
    const Quaternion from = transform().rotation();
    Vector3 forward = transform().forward();
    const Vector3 up = currentNormal.normalized();
    // Removing the part along the normal keeps the car's heading while it levels out. If the nose
    // points straight along the normal nothing remains of it, so a heading is built from the car's
    // right side instead.
    forward = forward - up * Vector3::dot(forward, up);
    if (forward.sqrMagnitude() < 1e-6f) forward = Vector3::cross(transform().right(), up);
    const Quaternion to = Quaternion::lookRotation(forward, up);
    float t = 0;
    while (t < 1) {
        // A rate of 0 or less would hold the car still for good: it turns upright at once.
        t = rotateVehicleUpwardSpeed > 0
                ? std::min(1.0f, t + Time::deltaTime() * rotateVehicleUpwardSpeed)
                : 1.0f;
        transform().setRotation(Quaternion::slerp(from, to, t));
        // The rigidbody gets the same rotation as the transform so that the two do not disagree,
        // and its velocity is zeroed each frame so that the car does not fall or slide while it
        // turns.
        if (Rigidbody* body = mainRigidbody.get()) {
            body->setRotation(transform().rotation());
            body->setVelocity(Vector3());
        }
        co_await engine::nextFrame();
    }
    rotating = false;
}

// Multiplying by the mass cancels the division by mass in an impulse, so `direction` is the
// velocity gained whatever the car weighs.
void carController::useVehicleJumpPlatform(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

// Here the force mode itself ignores mass, so `direction` is again the velocity gained and must
// not be scaled by the mass.
void carController::useJumpPlatformParable(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}

void carController::changeGear(int gear) {
    // A new change replaces a running one, so that the last one asked for sets the gear.
    stopTask(gearChangeTask_);
    gearChangeTask_ = startTask(gearChangeTask(gear));
}

// `currentGear` keeps its old value through the half-second wait, so the torque curve and engine
// revs follow the old gear until the end. Meanwhile `changingGear` stops `vehicleUpdate` from
// asking for another shift and takes the rolling brake off in `brakePass`.
engine::Task carController::gearChangeTask(int gear) {
    changingGear = true;
    if (gear >= 0 && gear < static_cast<int>(gearsList.size()))
        setAudioState(gearsList[gear].gearShiftingAudioElement, 5, 0.3f, false, true, false);
    co_await engine::waitForSeconds(0.5f);
    changingGear = false;
    // With no gears the upper bound would be -1, below the lower one, which `std::clamp` does not
    // allow. The inner `max` raises it to 0, so the gear becomes 0.
    currentGear = std::clamp(gear, 0, std::max(0, static_cast<int>(gearsList.size()) - 1));
}

void carController::vehicleBounceMovement(float horizontal, float vertical) {
    if (!bounceVehicleOnPassengerGettingOnOff) return;
    stopTask(bounceTask_);
    bounceTask_ = startTask(bounceTask(horizontal, vertical));
}

// The whole kick is applied before the first wait. `horizontalLean` and `verticalLean` keep the
// clamped kick, and `chassisLeanPass` then eases them from there towards the lean that the car's
// motion calls for.
engine::Task carController::bounceTask(float horizontal, float vertical) {
    bouncingVehicle = true;
    const float limit = settings.chassisLeanLimit;
    horizontalLean = Mathf::clamp(horizontal, -limit, limit);
    verticalLean = Mathf::clamp(vertical, -limit, limit);
    if (SceneObject* chassis = otherCarParts.chassis.get()) {
        Transform& t = chassis->transform();
        const Quaternion c = t.localRotation();
        // Going through Euler angles and back gives the target in the same form as the angles
        // compared in the loop below.
        const Quaternion target = Quaternion::euler(
            Quaternion::euler(c.x + verticalLean, c.y, c.z + horizontalLean).eulerAngles());
        // The kick is eased in within this frame; a lean speed of 0 or a stopped clock would
        // never get there, so the last step lands on the target.
        const float stepT = Time::deltaTime() * settings.leanPassengerSpeed;
        float t01 = 0;
        // Each pass raises the fraction by the same step, so a step of 0.1 ends after about ten
        // passes. The cap bounds the work done in one frame when the step is very small.
        for (int i = 0; i < 1000; ++i) {
            t01 += stepT;
            t.setLocalRotation(Quaternion::slerp(t.localRotation(), target, std::min(1.0f, t01)));
            if (t01 >= 1 || (t.localEulerAngles() - target.eulerAngles()).sqrMagnitude() < 1e-10f)
                break;
            if (stepT <= 0) {
                t.setLocalRotation(target);
                break;
            }
        }
    }
    bouncingVehicle = false;
    co_await engine::nextFrame();
}

// The order matters: `brakePass` and `motorPass` write the wheel torques and the parked hold
// overrides them afterwards. `airStabilisation`, `skidSound` and `brakePass` run before
// `anyOnGround` and `reversing` are renewed, so they work with the values of the previous step. A
// car on a hoverboard waypoint skips the whole step.
void carController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body || usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    wheelPass(dt);
    airStabilisation(dt);
    brakePass();
    // The anti-roll passes also report ground contact: the first flag of each is set when some
    // wheel of the group touches the ground, the second when none of its wheels is in the air.
    bool frontGrounded = false, rearGrounded = false, allSteerable = false, allPowered = true;
    antiRollPass(true, frontGrounded, allSteerable);
    antiRollPass(false, rearGrounded, allPowered);
    // The yaw assist helps the car round while its driven wheels grip.
    if (allPowered) body->addTorque(transform().up() * (steerInput * 5000));
    if ((frontGrounded || rearGrounded) && jumpInputPressed) {
        // The force is scaled by the mass so that `jumpPower` lifts light and heavy cars alike.
        // The request is cleared here and not in the input handler, so a press made in the air
        // waits until a powered or steerable wheel touches the ground and then gives one jump.
        body->addForce(transform().up() * body->mass() * vehicleControllerSettings.jumpPower);
        jumpInputPressed = false;
        lastTimeJump = Time::time();
    }

    // Speed here is three times the body's velocity, so 10 units per second reads as 30. The gear
    // speeds, speed limits and steering reduction are compared on this scale, while the skid tests
    // use the plain velocity.
    currentSpeed = body->velocity().magnitude() * 3;
    // Signed along the car's nose, unlike `currentSpeed`, so that slowing down gives a negative
    // acceleration.
    const float forward = transform().inverseTransformDirection(body->velocity()).z;
    acceleration = (forward - lastVelocity) / Time::fixedDeltaTime();
    lastVelocity = forward;
    // Drag grows with forward acceleration, from 0 to 1: an acceleration of 25 gives 0.5, 50 or
    // more gives 1, and coasting or braking gives none.
    body->setDrag(Mathf::clamp01(acceleration / 50));
    // Without a speed above 0 for the reduced lock the full lock stays (no division by it).
    settings.steerAngleLimit =
        defSteerAngle +
        (settings.highSpeedSteerAngle - defSteerAngle) *
            Mathf::inverseLerp(0, settings.highSpeedSteerAngleAtSpeed, currentSpeed);
    // A higher gear divides the revs by a larger number, which makes them drop on a shift up. A
    // summed wheel rpm of 800, a shift rate of 5 and a minimum of 1000 give 5000 in gear 0 and
    // 2500 in gear 1, then clamped to the allowed range.
    currentRPM =
        Mathf::clamp((std::abs(currentRearRPM) * settings.gearShiftRate + settings.minRPM) /
                         static_cast<float>(currentGear + 1),
                     settings.minRPM, settings.maxRPM);
    // Pulling back while rolling forward brakes first; once the summed wheel rpm falls below 20
    // the same input drives the car backwards. A standing car without input also counts as
    // reversing, but its torque is then zero.
    reversing = currentRearRPM < 20 && motorInput <= 0;
    engineSound(dt);
    motorPass();

    // Parked: held still unless a stop or the automatic brake is already braking.
    if (!driving && !externalBrakeActive && !autobrakeActive)
        for (Wheels& wheel : wheelsList)
            if (engine::WheelCollider* c = wheel.wheelCollider.get()) {
                c->motorTorque = 0;
                c->brakeTorque = settings.brake / 10;
            }
    skidPass(dt);
    exhausts();
    // Computed at the end of the step, for `airStabilisation` and `skidSound` to use in the next
    // one.
    anyOnGround = std::any_of(wheelsList.begin(), wheelsList.end(), [](const Wheels& w) {
        return w.wheelCollider && w.wheelCollider->isGrounded();
    });
    if (shipInterfaceInfo* panel = interfaceInfo.get())
        if (interfaceActive != isTurnedOn) {
            interfaceActive = isTurnedOn;
            panel->shipEnginesState(interfaceActive);
        }
}

// Levels an airborne car to `currentNormal` and turns its nose towards its flight direction. It
// starts after a minimum time in the air and can be limited by a maximum time. Contact with the
// ground or a collision resets both timers and gives rotation back to the physics.
void carController::airStabilisation(float dt) {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    if (anyOnGround) {
        body->setFreezeRotation(false);
        timeToStabilize = currentTimeStabilizing = 0;
        return;
    }
    if (!settings.preserveDirectionWhileInAir || colliding || rotating || currentSpeed <= 5 ||
        pauseAutoRotationActiveState)
        return;
    if (timeToStabilize < settings.minTimeToPreserveDirectionWhileInAir) {
        timeToStabilize += dt;
        return;
    }
    // Past the maximum time the turning stops, but the rotation freeze stays until a wheel touches
    // down or a collision lifts it.
    if (settings.useMaxTimeToPreserveDirectionWhileOnAir) {
        if (currentTimeStabilizing >= settings.maxTimeToPreserveDirectionWhileOnAir) return;
        currentTimeStabilizing += dt;
    }
    // The physics must not turn the body while this code sets its rotation directly, or the two
    // would work against each other.
    body->setFreezeRotation(true);
    const Vector3 n = currentNormal.sqrMagnitude() > 0 ? currentNormal.normalized() : Vector3();
    // The cross product of two unit vectors is as long as the sine of their angle, so `asin`
    // recovers the degrees to correct, here about the car's own axes. A zero normal or velocity
    // gives a zero product and so no turn.
    const Vector3 tilt =
        transform().inverseTransformDirection(Vector3::cross(n, transform().up()));
    const Vector3 velocity = body->velocity();
    const Vector3 flight = velocity.sqrMagnitude() > 0 ? velocity.normalized() : Vector3();
    const Vector3 yaw =
        transform().inverseTransformDirection(Vector3::cross(flight, transform().forward()));
    // The minus signs turn the car back towards the target, and `dt` spreads the correction: 30
    // degrees of error at a step of 0.02 s gives 0.6 degrees now, less as the error shrinks.
    const Vector3 turn(-asinDegrees(tilt.x) * dt, -asinDegrees(yaw.y) * dt,
                       -asinDegrees(tilt.z) * dt);
    transform().setRotation(transform().rotation() * Quaternion::euler(turn));
    body->setRotation(transform().rotation());
}

void carController::engineSound(float dt) {
    AudioSource* source = otherCarParts.engineAudio.get();
    if (!source) return;
    const float k = Mathf::clamp01(5 * dt);
    // Reverse throttle is negative and needs its size to raise the volume. Pulling back while
    // still rolling forward stays negative and falls to the idle level of 0.35.
    const float m = reversing ? std::abs(motorInput) : motorInput;
    source->setVolume(source->volume() + k * (Mathf::clamp(m, 0.35f, 0.85f) - source->volume()));
    // Pitch stays between 1 and 2. With a range of 1000 to 5000 rpm it is about 1.06 at the
    // minimum and 1.72 at the maximum.
    const float pitch = 1 + Mathf::clamp01((currentRPM - settings.minRPM / 1.5f) /
                                           (settings.minRPM + settings.maxRPM));
    source->setPitch(source->pitch() + k * (pitch - source->pitch()));
}

void carController::exhausts() {
    // The two exhaust sets never play together: the normal one needs a speed below 10, the heavy
    // one a speed above 10 with throttle. A car coasting faster than that shows neither.
    const bool slow = currentSpeed < 10;
    playEffects(otherCarParts.normalExhaust, isTurnedOn && slow);
    playEffects(otherCarParts.heavyExhaust, isTurnedOn && currentSpeed > 10 && motorInput > 0.1f);
}

// Places each wheel's mesh, guard and suspension part, and gathers the slip that drives the drift
// angle, the skid sound and the chassis lean.
void carController::wheelPass(float dt) {
    const float localScaleY = transform().localScale().y;
    engine::WheelHit frontHit, rearHit, hit;
    bool haveFront = false, haveRear = false;
    float sidewaysSlip = 0;
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        Transform& t = c->transform();
        const Vector3 centre = t.transformPoint(c->center);
        const Vector3 up = t.up();
        const bool grounded = c->getGroundHit(hit);
        engine::RaycastHit ray;
        Vector3 meshAt;
        // The ray reaches as far as the bottom of the wheel at full suspension travel. On a hit
        // the mesh centre sits one radius above the contact; on a miss the wheel hangs fully
        // extended. With a radius of 0.4 and a hit at 0.6, the spring position is -0.2.
        if (engine::Physics::raycast(centre, -up, ray,
                                     (c->suspensionDistance + c->radius) * localScaleY,
                                     settings.layer.value,
                                     engine::QueryTriggerInteraction::Ignore)) {
            meshAt = ray.point + up * c->radius * localScaleY;
            wheel.suspensionSpringPos = -(ray.distance - c->radius);
        } else {
            wheel.suspensionSpringPos = -c->suspensionDistance;
            meshAt = centre - up * c->suspensionDistance * localScaleY;
        }
        // One revolution per minute is 360 / 60 = 6 degrees per second.
        wheel.rotationValue += dt * c->rpm() * 6;
        // Camber: a loaded wheel leans into the load, up to one degree. It is shown on the
        // wheel mesh: writing the wheel collider's own transform every step makes the physics
        // world rebuild the car's body, which can throw a landing car on its roof.
        float camber = Mathf::clamp01((grounded ? hit.force : 0) /
                                      std::max(1e-4f, settings.steerWheelRotationPercentage)) *
                           2 -
                       1;
        // The load share of 0 to 1 has become -1 to 1 degree, with half the full load giving 0.
        // Mirroring the left side makes both sides lean symmetrically.
        if (wheel.leftSide) camber = -camber;
        // Changes under a hundredth of a degree are ignored, so small variations in load do not
        // make the wheel tremble.
        if (std::abs(camber - wheel.lastWheelColliderRotationValue) > 0.01f)
            wheel.lastWheelColliderRotationValue = camber;
        const Quaternion q =
            t.rotation() * Quaternion::euler(0, 0, wheel.lastWheelColliderRotationValue);
        SceneObject* mesh = wheel.wheelMesh.get();
        if (mesh) {
            Quaternion turn = q * Quaternion::euler(wheel.rotationValue, 0, q.z);
            if (wheel.steerable)
                turn = q * Quaternion::euler(
                               wheel.rotationValue,
                               c->steerAngle +
                                   driftAngle / static_cast<float>(std::max(
                                                    1, settings.steeringAssistanceDivider)),
                               q.z);
            mesh->transform().setPositionAndRotation(meshAt, turn);
        }
        // Read after the mesh has been moved, so guard and suspension follow this step's wheel
        // position and not the previous one.
        const Vector3 meshLocal = mesh ? mesh->transform().localPosition() : Vector3();
        if (SceneObject* guard = wheel.mudGuard.get()) {
            Transform& g = guard->transform();
            if (wheel.steerable) {
                const Vector3 angles =
                    wheel.mudGuardOriginalLocalEuler +
                    Vector3(0, settings.steerAngleLimit * steerInput, 0);
                if (angles.x != 0 || angles.y != 0 || angles.z != 0) g.setLocalEulerAngles(angles);
            }
            g.setLocalPosition(meshLocal + wheel.mudGuardOffset);
        }
        if (SceneObject* spring = wheel.suspension.get())
            spring->transform().setLocalPosition(meshLocal + wheel.suspensionOffset);
        // The drift angle eases towards the sideways slip of a grounded, powered wheel on the
        // right, held within the range from `driftAngleLimit.x` to `driftAngleLimit.y`. With
        // several such wheels, the last one supplies the slip for the chassis lean.
        if (grounded && wheel.powered && wheel.rightSide) {
            driftAngle += Mathf::clamp01(2 * dt) *
                          (Mathf::clamp(hit.sidewaysSlip, settings.driftAngleLimit.x,
                                        settings.driftAngleLimit.y) -
                           driftAngle);
            sidewaysSlip = hit.sidewaysSlip;
        }
        if (grounded && wheel.powered && wheel.rightSide) {
            // Copied because `hit` is reused for the next wheel. This one comes from a powered
            // wheel and the next from a steerable one; a wheel that is both fills both.
            frontHit = hit;
            haveFront = true;
        }
        if (grounded && wheel.steerable && wheel.rightSide) {
            rearHit = hit;
            haveRear = true;
        }
    }
    // A null pointer says that no matching wheel touches the ground, which the sound counts as no
    // slip.
    skidSound(dt, haveFront ? &frontHit : nullptr, haveRear ? &rearHit : nullptr);
    chassisLeanPass(dt, sidewaysSlip);
}

void carController::skidSound(float dt, const engine::WheelHit* front,
                              const engine::WheelHit* rear) {
    AudioSource* skid = otherCarParts.skidAudio.get();
    if (!skid) return;
    const Rigidbody* body = mainRigidbody.get();
    const float fs = front ? std::abs(front->sidewaysSlip) : 0;
    const float ff = front ? std::abs(front->forwardSlip) : 0;
    const float rf = rear ? std::abs(rear->forwardSlip) : 0;
    float v = skid->volume();
    // In the air the sound fades ten times faster than on the ground, from full to silent in a
    // tenth of a second rather than a full one.
    if (!anyOnGround)
        v -= 10 * dt;
    else if (fs > 0.25f || rf > 0.5f || ff > 0.5f)
        v = body && body->velocity().magnitude() > 1 ? fs + (ff + rf) * 0.25f : v - dt;
    else
        v -= dt;
    skid->setVolume(Mathf::clamp01(v));
}

// Eases the chassis lean towards the body's turning rate, within `chassisLeanLimit`, and applies
// it to the chassis part, not to the physics body.
void carController::chassisLeanPass(float dt, float sidewaysSlip) {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float k = Mathf::clamp01(3 * dt);
    const float limit = settings.chassisLeanLimit;
    const Vector3 w = body->angularVelocity();
    verticalLean += k * (w.x * settings.chassisLean.y - verticalLean);
    verticalLean = Mathf::clamp(verticalLean, -limit, limit);
    if (!bouncingVehicle) {
        // The slip gives only the side to lean to, and the yaw rate gives the amount, so a car
        // that slips without turning does not lean sideways.
        const float d = Mathf::clamp(sidewaysSlip, -1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
        const float yaw = std::abs(transform().inverseTransformDirection(w).y);
        horizontalLean += k * (-d * yaw * settings.chassisLean.x - horizontalLean);
        horizontalLean = Mathf::clamp(horizontalLean, -limit, limit);
        if (SceneObject* chassis = otherCarParts.chassis.get()) {
            Transform& t = chassis->transform();
            const Vector3 angles =
                Quaternion::euler(verticalLean, t.localRotation().y + w.z, horizontalLean)
                    .eulerAngles();
            // The chassis rotation is read back on the next step, so a NaN written once would stay
            // in it.
            if (angles.magnitude() > 0.01f && !std::isnan(angles.x) && !std::isnan(angles.y) &&
                !std::isnan(angles.z))
                t.setLocalEulerAngles(angles);
        }
    }
    if (const Transform* com = otherCarParts.COM.get()) {
        // The local position does not include the car's own scale, so it is applied here for the
        // centre of mass to match a scaled car.
        const Vector3 scale = transform().localScale();
        body->setCenterOfMass(Vector3::scale(com->localPosition(), Vector3(scale.x, scale.y,
                                                                           scale.z)));
    }
}

// Writes the brake torque of each wheel on every step, zero included, so braking ends without a
// separate release. With a `brake` of 1000, active braking puts 15000 on powered wheels and 100 on
// steerable ones, rolling resistance is 40, and a half pull back while rolling forward gives 250
// and 500.
void carController::brakePass() {
    const bool active = braking || isBrakeActive();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        // A wheel that is both powered and steerable takes the steerable wheel's torque.
        float torque = 0;
        if (active) {
            if (wheel.powered) torque = settings.brake * 15;
            if (wheel.steerable) torque = settings.brake / 10;
        } else if (std::abs(motorInput) <= 0.05f && !changingGear) {
            torque = settings.brake / 25;  // rolling resistance
        } else if (motorInput < 0 && !reversing) {
            if (wheel.powered) torque = std::abs(motorInput * 0.5f) * settings.brake;
            if (wheel.steerable) torque = settings.brake * std::abs(motorInput);
        }
        c->brakeTorque = torque;
    }
}

// Works like an anti-roll bar for the steerable or the powered wheels. `sum` is the left extension
// minus the right one. If the left wheel is at 1 and the right at 0.5, the left is pushed down and
// the right up with 0.5 times `antiRoll`.
void carController::antiRollPass(bool steerableGroup, bool& grounded, bool& allGrounded) {
    Rigidbody* body = mainRigidbody.get();
    float sum = 0;
    grounded = false;
    bool every = true;
    for (Wheels& wheel : wheelsList) {
        if ((steerableGroup ? wheel.steerable : wheel.powered) == false) continue;
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        engine::WheelHit hit;
        // Travel runs from 0, fully compressed, to 1, fully extended. A wheel in the air counts as
        // fully extended.
        float travel = 1;
        if (c->getGroundHit(hit)) {
            grounded = true;
            // With a radius of 0.4, a suspension distance of 0.3 and the contact 0.55 below the
            // collider, travel is 0.5. The `max` guards against a suspension distance of zero.
            travel = (-c->transform().inverseTransformPoint(hit.point).y - c->radius) /
                     std::max(c->suspensionDistance, 1e-4f);
        } else {
            every = false;
        }
        if (wheel.leftSide) sum += travel;
        if (wheel.rightSide) sum -= travel;
    }
    allGrounded = every;
    // A second loop is needed because the forces depend on the finished sum. Wheels in the air get
    // none, as they have no ground to push against.
    for (Wheels& wheel : wheelsList) {
        if ((steerableGroup ? wheel.steerable : wheel.powered) == false) continue;
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c || !c->isGrounded() || !body) continue;
        const float force = (wheel.leftSide ? -sum : sum) * settings.antiRoll;
        body->addForceAtPosition(c->transform().up() * force, c->transform().position());
    }
}

void carController::motorPass() {
    float torque = 0;
    // Half of the summed rpm is the mean of two driven wheels. Past either limit the engine stops
    // pushing, but nothing here slows the car down.
    if (currentSpeed > vehicleControllerSettings.maxForwardSpeed ||
        std::abs(currentRearRPM * 0.5f) > 3000 || usingGravityControl)
        torque = 0;
    else if (!reversing) {
        float curve = 1;
        // The curve is read at the car's speed, not at the engine revs. Without curves, or with no
        // valid gear, the factor stays 1.
        if (settings.useCurves && currentGear >= 0 &&
            currentGear < static_cast<int>(gearsList.size()))
            curve = gearsList[currentGear].engineTorqueCurve.evaluate(currentSpeed);
        torque = curve * boostInput * settings.engineTorque * Mathf::clamp01(motorInput);
    }
    // `motorInput` is zero or negative here, so the torque turns the wheels backwards until a
    // limit is reached.
    if (reversing)
        torque = (currentSpeed < settings.maxBackWardSpeed &&
                  std::abs(currentRearRPM * 0.5f) < settings.rearEngineTorque + 500)
                     ? motorInput * settings.rearEngineTorque
                     : 0;
    // Each powered wheel receives the full torque; it is not divided among them.
    for (Wheels& wheel : wheelsList)
        if (wheel.powered)
            if (engine::WheelCollider* c = wheel.wheelCollider.get()) c->motorTorque = torque;
}

// `lastSkidmark` carries the value returned for the previous mark into the next call. It goes back
// to -1 when the wheel leaves the ground or stops slipping, so a new skid does not carry on from
// an old one.
void carController::skidPass(float dt) {
    const Rigidbody* body = mainRigidbody.get();
    skidsManager* skids = skidMarksManager.get();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        engine::WheelHit hit;
        if (!c || !c->getGroundHit(hit)) {
            wheel.lastSkidmark = -1;
            playEffect(wheel.wheelParticleSystem.get(), false);
            continue;
        }
        wheel.wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
        wheel.wheelSlipAmountForward = std::abs(hit.forwardSlip);
        const bool slipping =
            wheel.wheelSlipAmountSideways > 0.25f || wheel.wheelSlipAmountForward > 0.5f;
        // A mark also needs the car to be moving, while the particles below follow slip alone, so
        // wheels spinning on the spot raise particles without leaving marks. A forward slip of 0.5
        // and a sideways slip of 0.4 give a mark strength of 0.2 + 0.2 = 0.4.
        if (slipping && body && body->velocity().magnitude() > 1 && skids)
            wheel.lastSkidmark = skids->AddSkidMark(
                hit.point + body->velocity() * 2 * dt, hit.normal,
                wheel.wheelSlipAmountForward / 2.5f + wheel.wheelSlipAmountSideways * 0.5f,
                wheel.lastSkidmark);
        else
            wheel.lastSkidmark = -1;
        playEffect(wheel.wheelParticleSystem.get(), slipping);
    }
}

// A hit gives rotation back to the physics and restarts the wait of `airStabilisation`, so the car
// tumbles freely instead of being levelled while it touches something.
void carController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, otherCarParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
    if (Rigidbody* body = mainRigidbody.get()) body->setFreezeRotation(false);
    timeToStabilize = currentTimeStabilizing = 0;
    colliding = true;
}

void carController::onCollisionStay(const engine::Collision&) {
    if (Rigidbody* body = mainRigidbody.get()) body->setFreezeRotation(false);
    timeToStabilize = currentTimeStabilizing = 0;
    colliding = true;
}

// If the car still touches something else, the next `onCollisionStay` sets the flag again.
void carController::onCollisionExit(const engine::Collision&) {
    colliding = false;
}

// `braking` makes `brakePass` apply the full brake, and `externalBrakeActive` keeps the weaker
// parked hold in `fixedUpdate` from overwriting it when nobody drives. Both must be set and
// cleared together.
void carController::startBrakeVehicleToStopCompletely() {
    braking = true;
    externalBrakeActive = true;
}

void carController::endBrakeVehicleToStopCompletely() {
    braking = false;
    externalBrakeActive = false;
}

void carController::changeVehicleState() {
    vehicleController::changeVehicleState();
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(driving);
}

void carController::disableVehicle() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, false, false, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, false, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    if (skidsManager* skids = skidMarksManager.get()) skids->skidsEnabled = false;
    // A wreck keeps no gravity of its own: it falls as anything does and no volume turns it.
    if (vehicleGravityControl* gravity = getVehicleGravity()) {
        gravity->changeGravityControlState(false);
        gravity->setEnabled(false);
    }
    vehicleDestroyed = true;
    isTurnedOn = false;
    // Passing false skips the engine end sound; the engine audio has already been dealt with
    // above.
    setTurnOffState(false);
    // The wheels keep the torques last set once the component is off: a wreck's engine gives
    // none, and with `autoBrakeIfVehicleDestroyed` the wreck also holds still.
    for (Wheels& wheel : wheelsList)
        if (engine::WheelCollider* c = wheel.wheelCollider.get()) {
            c->motorTorque = 0;
            if (vehicleControllerSettings.autoBrakeIfVehicleDestroyed)
                c->brakeTorque = settings.brake / 10;
        }
    // The passes that would stop these effects no longer run once the component is disabled, so
    // they are stopped here.
    for (Wheels& wheel : wheelsList) playEffect(wheel.wheelParticleSystem.get(), false);
    playEffects(otherCarParts.normalExhaust, false);
    playEffects(otherCarParts.heavyExhaust, false);
    setEnabled(false);
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(false);
}

void carController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) {
        setAudioState(otherCarParts.engineAudioElement, 5, 1, false, false, true);
        setAudioState(otherCarParts.engineEndAudioElement, 5, 1, false, true, false);
    }
    steerInput = 0;
}

void carController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, true, false);
}

void carController::passengerGettingOnOff() {
    vehicleBounceMovement(settings.horizontalLeanPassengerAmount,
                          settings.verticalLeanPassengerAmount);
}

void carController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    // On wheels the jump waits for the physics step, which checks for ground. On a waypoint that
    // step returns early, so the car is released first and pushed off here at once.
    if (!usingHoverBoardWaypoint) {
        jumpInputPressed = true;
        return;
    }
    pickOrReleaseHoverboardVehicle(false, false);
    if (Rigidbody* body = mainRigidbody.get()) {
        // Pushes up and forward in equal parts. The mass is included before the clamp, so the
        // clamp limits the impulse and not the speed: with a clamp of 5000, a car of mass 1000
        // gains at most 5, one of 2000 at most 2.5.
        Vector3 impulse = (currentNormal + transform().forward()) * body->mass() *
                          hoverboardJumpForce;
        if (useHoverboardJumpClamp) impulse = Vector3::clampMagnitude(impulse, hoverboardJumpClamp);
        body->addForce(impulse, engine::ForceMode::Impulse);
    }
}

void carController::inputHoldOrReleaseJump(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn ||
        !vehicleControllerSettings.canImpulseHoldingJump || usingHoverBoardWaypoint)
        return;
    if (!holdingButton)
        usingImpulse = false;
    else if (Time::time() > lastTimeJump + 0.2f)
        usingImpulse = true;
}

void carController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (!driving || usingGravityControl || !isTurnedOn || usingHoverBoardWaypoint) return;
    vehicleCameraController* camera =
        mainIKDrivingSystem ? mainIKDrivingSystem->vehicleCameraManager.get() : nullptr;
    // Only pressing is refused when boost is not allowed; a release still goes through, so a boost
    // already running can end.
    if (holdingButton && !vehicleControllerSettings.canUseBoost) return;
    setBoostState(camera, holdingButton);
}

void carController::inputSetTurnOnState() {
    const vehicleHUDManager* hub = mainVehicleHUDManager.get();
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void carController::inputHorn() {
    if (driving && !usingGravityControl) pressHorn();
}

void carController::inputHoldOrReleaseBrake(bool holdingButton) {
    if (driving && !usingGravityControl) braking = holdingButton;
}

void carController::pressHorn() {
    vehicleController::pressHorn();
    setAudioState(otherCarParts.hornAudioElement, 5, 1, false, true, false);
}

void carController::changeGravityControlUse(bool state) {
    vehicleController::changeGravityControlUse(state);
    // Tested after the base call, which receives the new state. `vehicleUpdate` shifts no gears
    // under gravity control, so the gear is brought to 0 here.
    if (usingGravityControl) changeGear(0);
}

void carController::usingBoosting() {
    vehicleController::usingBoosting();
    if (!otherCarParts.boostParticles) return;
    updateBoostParticles(boostingParticles, usingBoost);
}

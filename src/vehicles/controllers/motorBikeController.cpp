/*
 * Drives a two-wheeled vehicle on wheel colliders. The frame update picks gears and poses wheel
 * meshes and chassis, while the physics step turns the input into steering, motor and brake torque
 * and then handles skids, exhausts, jumps and the torque that holds the bike upright. The two
 * share the speed in km/h, the ground flag and the flag of a running gear change, which is a
 * half-second task. start() has to come first, since it finds the front and rear wheels and stores
 * the full steering lock that the physics step works from.
 */
#include "src/vehicles/controllers/motorBikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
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
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
constexpr float kRadToDeg = 57.29578f;

// Acts just on a change of state, so it can be called in every physics step without restarting an
// effect that already plays. A null effect is skipped.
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
}  // namespace

// Each field is copied to its audio element if it is set, so an element filled in directly keeps
// its own clip or source when the field is empty.
void motorBikeController::InitializeAudioElements() {
    OtherCarParts& p = otherCarParts;
    if (p.engineStartClip) p.engineStartAudioElement.clip = p.engineStartClip;
    if (p.engineClip) p.engineAudioElement.clip = p.engineClip;
    if (p.engineEndClip) p.engineEndAudioElement.clip = p.engineEndClip;
    if (p.skidClip) p.skidAudioElement.clip = p.skidClip;
    if (p.hornClip) p.hornAudioElement.clip = p.hornClip;
    p.crashAudioElements = crashAudioElementsOf(p.crashClips, p.crashAudio);
    if (p.engineStartAudio) p.engineStartAudioElement.audioSource = p.engineStartAudio;
    // The running and the end sound share one source, which is why setTurnOffState stops the first
    // before it plays the second.
    if (p.engineAudio) {
        p.engineAudioElement.audioSource = p.engineAudio;
        p.engineEndAudioElement.audioSource = p.engineAudio;
    }
    if (p.skidAudio) p.skidAudioElement.audioSource = p.skidAudio;
    if (p.hornAudio) p.hornAudioElement.audioSource = p.hornAudio;
    for (Gears& gear : gearsList) {
        if (gear.gearShiftingClip) gear.gearShiftingAudioElement.clip = gear.gearShiftingClip;
        if (p.gearShiftingSound) gear.gearShiftingAudioElement.audioSource = p.gearShiftingSound;
    }
}

void motorBikeController::start() {
    // These pointers aim into wheelsList, so the list must not grow or be reordered after start().
    // A wheel not marked front counts as the rear, and of several on one side the last wins.
    frontWheel = rearWheel = nullptr;
    for (Wheels& wheel : wheelsList) {
        if (wheel.wheelSide == wheelType::front)
            frontWheel = &wheel;
        else
            rearWheel = &wheel;
        wheel.hasMudGuard = static_cast<bool>(wheel.mudGuard);
        wheel.hasSuspension = static_cast<bool>(wheel.suspension);
        wheel.hasParticles = static_cast<bool>(wheel.wheelParticleSystem);
    }
    engineStartAudioLocated = static_cast<bool>(otherCarParts.engineStartAudio);
    if (!mainAnimation) useStandAnimation = false;
    // Has to precede the setAudioState calls, which work on the elements whose clips and sources
    // are filled in here.
    InitializeAudioElements();
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, true, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    if (Rigidbody* body = mainRigidbody.get()) {
        if (const Transform* com = otherCarParts.COM.get())
            body->setCenterOfMass(Vector3::scale(com->localPosition(), transform().localScale()));
        body->setMaxAngularVelocity(2);
    }
    // Keeps the full lock, because fixedUpdate overwrites settings.steerAngleLimit with a
    // speed-dependent value in its steering step.
    defSteerAngle = settings.steerAngleLimit;
    gatherBoostParticles(otherCarParts.boostParticles.get(), boostingParticles);
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

void motorBikeController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    const int gears = static_cast<int>(gearsList.size());
    if (!changingGear && !usingGravityControl && gears > 0) {
        const float rearRPM =
            rearWheel && rearWheel->wheelCollider ? rearWheel->wheelCollider->rpm() : 0;
        // Each test reads the gear as it stands: below 5 km/h in third both the step down and
        // the drop to first start, and the later one, to first, ends last.
        const int gear = std::clamp(currentGear, 0, gears - 1);
        // A gear's gearSpeed is both the speed to leave it upward and the speed below which the
        // next gear drops back to it: with 20 in first, the bike shifts up at 20 km/h and down
        // again under 20. The speed has no sign, so the rear wheel's RPM keeps a bike rolling
        // backward from shifting up.
        if (gear + 1 < gears && currentSpeed >= gearsList[gear].gearSpeed && rearRPM >= 0)
            changeGear(gear + 1);
        if (gear > 0 && currentSpeed < gearsList[gear - 1].gearSpeed) changeGear(gear - 1);
        if (currentSpeed < 5 && currentGear > 1) changeGear(0);
    }
    wheelVisuals(dt);
    leanChassis(dt);
    if (Rigidbody* body = mainRigidbody.get())
        if (const Transform* com = otherCarParts.COM.get()) {
            const Vector3 world = transform().lossyScale();
            body->setCenterOfMass(Vector3::scale(
                com->localPosition(), Vector3(world.x, world.y, transform().localScale().z)));
        }
}

void motorBikeController::wheelVisuals(float dt) {
    const float scaleY = transform().localScale().y;
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        const Transform& t = c->transform();
        const Vector3 centre = t.transformPoint(c->center);
        const Quaternion q = t.rotation();
        engine::RaycastHit hit;
        Vector3 meshAt;
        // The ray reaches as far as the fully extended wheel. With suspension 0.2, radius 0.3 and
        // scale 1, ground 0.4 below the centre puts the mesh 0.1 below it; without a hit the wheel
        // hangs at the full 0.2.
        if (engine::Physics::raycast(centre, -t.up(), hit,
                                     (c->suspensionDistance + c->radius) * scaleY,
                                     settings.layer.value))
            meshAt = hit.point + t.up() * c->radius * scaleY;
        else
            meshAt = centre - t.up() * c->suspensionDistance * scaleY;
        if (wheel.wheelSide == wheelType::front)
            if (Transform* bar = otherCarParts.steeringHandlebar.get())
                bar->setRotation(q * Quaternion::euler(0, c->steerAngle, q.z));
        SceneObject* mesh = wheel.wheelMesh.get();
        // The mesh moves before the mud guard and the suspension are placed, since both read its
        // new position.
        if (mesh) mesh->transform().setPosition(meshAt);
        if (SceneObject* guard = wheel.mudGuard.get(); guard && mesh)
            guard->transform().setPosition(mesh->transform().position());
        if (SceneObject* spring = wheel.suspension.get(); spring && mesh) {
            Transform& s = spring->transform();
            s.setRotation(
                Quaternion::lookRotation(s.position() - mesh->transform().position(), s.up()));
        }
        // RPM times 6 is degrees per second, so 100 RPM over 0.02 seconds adds 12 degrees. The
        // angle is accumulated because the mesh rotation is rebuilt from the collider's in each
        // frame.
        wheel.rotationValue += dt * c->rpm() * 6;
        if (mesh)
            mesh->transform().setRotation(
                q * Quaternion::euler(wheel.rotationValue, c->steerAngle, q.z));
    }
}

void motorBikeController::leanChassis(float dt) {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const Vector3 w = transform().inverseTransformDirection(body->angularVelocity());
    const Vector2 lean = settings.chassisLean, limit = settings.chassisLeanLimit;
    verticalLean = Mathf::lerp(verticalLean, w.x * lean.y, Mathf::clamp01(dt * 5));
    verticalLean = Mathf::clamp(verticalLean, -limit.y, limit.y);
    // Only a sign: -1 while moving forward, otherwise 1, so that the lean goes to the other side
    // when the bike rolls backward. Turning forward at 1 with a lean factor of 10 aims at -10, and
    // a frame of 0.02 seconds covers 6 percent of the way.
    const float normalizedLeanAngle =
        transform().inverseTransformDirection(body->velocity()).z > 0 ? -1.0f : 1.0f;
    if (placeDriverFeetOnGroundOnLowSpeed) {
        lowSpeedDetected = currentSpeed < minimumLowSpeed && anyOnGround;
        if (lowSpeedDetected) adjustChassisLean = false;
        if (usingHoverBoardWaypoint) lowSpeedDetected = false;
        checkDriverFootPosition();
    } else {
        adjustChassisLean = true;
    }
    horizontalLean =
        Mathf::lerp(horizontalLean, w.y * normalizedLeanAngle * lean.x, Mathf::clamp01(dt * 3));
    horizontalLean = Mathf::clamp(horizontalLean, -limit.x, limit.x);
    // Both leans are still computed while this flag is off, so once it is on again the chassis
    // takes the current lean, not the one from when it stopped.
    if (adjustChassisLean)
        if (Transform* chassis = otherCarParts.chassis.get())
            chassis->setLocalRotation(Quaternion::euler(
                verticalLean, chassis->localRotation().y + body->angularVelocity().z,
                horizontalLean));
}

void motorBikeController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float dt = Time::deltaTime();
    // Converts metres per second to km/h, the unit that the gear speeds and speed limits here are
    // compared in. It is set before the waypoint return, so the speed stays current while a
    // waypoint moves the bike.
    currentSpeed = body->velocity().magnitude() * 3.6f;
    if (usingHoverBoardWaypoint) return;

    // In the air the bike pitches toward the surface it left.
    if (!anyOnGround && settings.preserveDirectionWhileInAir && currentSpeed > 5 &&
        Vector3::dot(body->velocity(), currentNormal.normalized()) > -20) {
        Vector3 n = currentNormal;
        // A normal close to zero becomes the zero vector, which gives an angle of 0 and leaves the
        // pitch alone.
        n = n.magnitude() < 1e-5f ? Vector3() : n.normalized();
        const float x =
            transform().inverseTransformDirection(Vector3::cross(n, transform().up())).x;
        // The cross product of two unit vectors holds the sine of the angle between them, here its
        // part about the bike's right axis. An error of 30 degrees is corrected by 0.6 degrees in
        // a step of 0.02 seconds, so the bike eases over.
        const float a = std::asin(Mathf::clamp(x, -1.0f, 1.0f)) * kRadToDeg;
        Vector3 euler = transform().eulerAngles();
        euler.x -= dt * a;
        transform().setRotation(Quaternion::euler(euler));
    }

    // Without a speed above 0 for the reduced lock the full lock stays (no division by it).
    settings.steerAngleLimit =
        defSteerAngle +
        (settings.highSpeedSteerAngle - defSteerAngle) *
            Mathf::inverseLerp(0, settings.highSpeedSteerAngleAtSpeed, currentSpeed);
    steerInput =
        Mathf::lerp(steerInput, horizontalAxis, Mathf::clamp01(dt * settings.steerInputSpeed));
    engine::WheelCollider* front = frontWheel ? frontWheel->wheelCollider.get() : nullptr;
    engine::WheelCollider* rear = rearWheel ? rearWheel->wheelCollider.get() : nullptr;
    // With a full lock of 40, a reduced lock of 10 at 100 km/h and a speed of 50 km/h, the limit
    // is 25 degrees, so steering at 0.8 turns the wheel by 20.
    if (front) front->steerAngle = steerInput * settings.steerAngleLimit;
    const float frontRPM = front ? front->rpm() : 0, rearRPM = rear ? rear->rpm() : 0;
    // Wheel RPM of 300 each, a shift rate of 10 and a minimum of 1000 make 7000, which second gear
    // halves to 3500. A higher gear thus lowers the revs, and the + 1 keeps first gear, index 0,
    // from dividing by zero.
    currentRPM =
        Mathf::clamp((std::abs(frontRPM + rearRPM) * settings.gearShiftRate + settings.minRPM) /
                         static_cast<float>(currentGear + 1),
                     settings.minRPM, settings.maxRPM);
    reversing = motorInput < 0;

    if (!vehicleDestroyed) {
        const float k = Mathf::clamp01(dt * 5);
        if (AudioSource* engineSource = otherCarParts.engineAudio.get()) {
            // The volume follows the throttle between 0.35 and 0.85, so the engine is still heard
            // at idle, and it eases toward the target to avoid jumps.
            engineSource->setVolume(
                Mathf::lerp(engineSource->volume(), Mathf::clamp(motorInput, 0.35f, 0.85f), k));
            const float pitch = 1 + Mathf::clamp01((currentRPM - settings.minRPM / 1.5f) /
                                                   (settings.minRPM + settings.maxRPM));
            engineSource->setPitch(Mathf::lerp(engineSource->pitch(), pitch, k));
        }
        // Fades the start sound by 0.2 a second: from a volume of 0.7 it is silent after 3.5
        // seconds.
        if (AudioSource* startSource = otherCarParts.engineStartAudio.get();
            startSource && startSource->volume() > 0)
            startSource->setVolume(std::max(0.0f, startSource->volume() - dt / 5));
    }
    driveStep(dt);
    skidStep(dt);
    effectsStep();

    // skidStep has just set anyOnGround to true, so this check has to follow it and clears the
    // flag when no wheel touches the ground. The flag then decides the jump below and the pitching
    // in the air at the top of the next step.
    const bool allInAir =
        std::none_of(wheelsList.begin(), wheelsList.end(), [](const Wheels& wheel) {
            return wheel.wheelCollider && wheel.wheelCollider->isGrounded();
        });
    if (allInAir) {
        anyOnGround = false;
    } else if (anyOnGround && jumpInputPressed) {
        // The mass factor gives light and heavy bikes the same jump. Clearing the request
        // afterwards limits a press to one jump; a press made in the air stays set until a wheel
        // touches the ground.
        body->addForce(transform().up() * body->mass() * vehicleControllerSettings.jumpPower);
        jumpInputPressed = false;
        lastTimeJump = Time::time();
    }
    stabilise();
}

// Drives the rear wheel alone and brakes both. During a gear change below the speed limit neither
// forward branch writes the motor torque, so the wheel keeps what it had.
void motorBikeController::driveStep(float) {
    engine::WheelCollider* rear = rearWheel ? rearWheel->wheelCollider.get() : nullptr;
    if (rear) {
        const bool over =
            currentSpeed > vehicleControllerSettings.maxForwardSpeed || usingGravityControl;
        if (over) rear->motorTorque = 0;
        if (reversing) {
            // motorInput is negative here, so the torque pushes backward. It ends at
            // maxBackwardSpeed, or when the wheel spins at 6000 RPM, half of which is the 3000
            // tested.
            rear->motorTorque =
                currentSpeed < settings.maxBackwardSpeed && std::abs(rear->rpm() * 0.5f) < 3000
                    ? motorInput * settings.engineTorque
                    : 0;
        } else if (!over && !changingGear) {
            // Stays 1 when curves are off or the gear lies outside the list, so the engine torque
            // then applies unscaled.
            float multiplier = 1;
            if (settings.useCurves && currentGear >= 0 &&
                currentGear < static_cast<int>(gearsList.size()))
                multiplier = gearsList[currentGear].engineTorqueCurve.evaluate(currentSpeed);
            rear->motorTorque =
                multiplier * boostInput * settings.engineTorque * Mathf::clamp01(motorInput);
        }
    }
    const bool active = braking || isBrakeActive();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        // With a brake value of 100 the front wheel gets 500 and the rear 2500. Off the brake and
        // the throttle, 4 remains on each wheel and slows a coasting bike, except during a gear
        // change.
        if (active) {
            if (&wheel == frontWheel)
                c->brakeTorque = settings.brake * 5;
            else if (&wheel == rearWheel)
                c->brakeTorque = settings.brake * 25;
        } else {
            c->brakeTorque =
                std::abs(motorInput) <= 0.05f && !changingGear ? settings.brake / 25 : 0;
        }
    }
}

void motorBikeController::skidStep(float dt) {
    const Rigidbody* body = mainRigidbody.get();
    const float speed = body ? body->velocity().magnitude() : 0;
    engine::WheelHit frontHit, rearHit;
    const bool frontGround = frontWheel && frontWheel->wheelCollider &&
                             frontWheel->wheelCollider->getGroundHit(frontHit);
    const bool rearGround =
        rearWheel && rearWheel->wheelCollider && rearWheel->wheelCollider->getGroundHit(rearHit);
    if (AudioSource* skid = otherCarParts.skidAudio.get()) {
        if (frontGround || rearGround) {
            // Slip has to pass a threshold and the bike has to move before the skid is heard.
            // Sideways slip 0.4 and forward slips of 0.2 on both wheels would give a volume of 0.4
            // + 0.4 * 0.25 = 0.5.
            if ((std::abs(frontHit.sidewaysSlip) > 0.25f || std::abs(frontHit.forwardSlip) > 0.5f ||
                 std::abs(rearHit.forwardSlip) > 0.5f) &&
                speed > 1)
                skid->setVolume(std::abs(frontHit.sidewaysSlip) +
                                (std::abs(frontHit.forwardSlip) + std::abs(rearHit.forwardSlip)) *
                                    0.25f);
            else
                skid->setVolume(std::max(0.0f, skid->volume() - dt));
        } else {
            // Off the ground the sound fades ten times as fast as on it: from full volume in 0.1
            // seconds instead of 1.
            skid->setVolume(std::max(0.0f, skid->volume() - 10 * dt));
        }
    }
    // Set without a test; fixedUpdate corrects it right after this step if no wheel is grounded.
    anyOnGround = true;
    skidsManager* skids = skidMarksManager.get();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        engine::WheelHit hit;
        if (!c || !c->getGroundHit(hit)) {
            // -1 ends the wheel's strip, so the next mark starts a new one instead of joining the
            // old one across the gap.
            wheel.lastSkidmark = -1;
            playEffect(wheel.wheelParticleSystem.get(), false);
            continue;
        }
        wheel.wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
        wheel.wheelSlipAmountForward = std::abs(hit.forwardSlip);
        const bool slipping =
            wheel.wheelSlipAmountSideways > 0.25f || wheel.wheelSlipAmountForward > 0.5f;
        // The mark is placed ahead of the contact point by two steps of travel, 0.8 m at 20 m/s
        // and 0.02 seconds. Forward slip 1 and sideways slip 0.5 give a strength of 0.4 + 0.25 =
        // 0.65.
        if (slipping && speed > 1 && skids && body)
            wheel.lastSkidmark = skids->AddSkidMark(
                hit.point + body->velocity() * 2 * dt, hit.normal,
                wheel.wheelSlipAmountForward / 2.5f + wheel.wheelSlipAmountSideways * 0.5f,
                wheel.lastSkidmark);
        else
            wheel.lastSkidmark = -1;
        playEffect(wheel.wheelParticleSystem.get(), slipping);
    }
}

void motorBikeController::effectsStep() {
    // The light exhaust runs below 20 km/h, the heavy one above it with more than half throttle.
    // With the engine off the effects are stopped once, and effectsStopped_ prevents a repeat in
    // each step.
    if (isTurnedOn) {
        effectsStopped_ = false;
        playEffects(otherCarParts.normalExhaust, currentSpeed < 20);
        playEffects(otherCarParts.heavyExhaust, currentSpeed > 20 && motorInput > 0.5f);
    } else if (!effectsStopped_) {
        stopVehicleParticles();
    }
}

void motorBikeController::stabilise() {
    Rigidbody* body = mainRigidbody.get();
    const IKDrivingSystem* rider = mainIKDrivingSystem.get();
    const vehicleCameraController* camera = rider ? rider->vehicleCameraManager.get() : nullptr;
    // stabilitySpeed is a divisor below, so 0 switches the stabiliser off instead of dividing by
    // zero.
    if (!body || stabilitySpeed == 0) return;
    // Upright is measured against the camera when the rider has one, so the bike follows a tilted
    // camera; otherwise the world's up is used.
    const Vector3 cameraUp = camera ? camera->transform().up() : Vector3::up();
    const Vector3 w = body->angularVelocity();
    const float a = w.magnitude() * kRadToDeg * stabilityForce / stabilitySpeed;
    // Predicts where the up axis is heading and corrects that, which damps the swing. At 0.5 rad/s
    // with force 1 and speed 2 it looks about 14 degrees ahead. Without rotation there is no axis
    // to turn about, so the present up is used.
    const Vector3 predictedUp =
        w.magnitude() > 1e-6f ? Quaternion::angleAxis(a, w) * transform().up() : transform().up();
    const Vector3 torque = Vector3::cross(predictedUp, cameraUp);
    // Only the part about the nose is applied, so the correction rolls the bike and leaves pitch
    // and yaw to the wheels.
    const float d = transform().inverseTransformDirection(torque).z;
    body->addTorque(transform().forward() * d * stabilitySpeed * stabilitySpeed);
}

void motorBikeController::setCollisionDetected(const engine::Collision& collision) {
    playCrashSound(collision, otherCarParts.crashAudioElements,
                   static_cast<float>(collisionForceLimit));
}

void motorBikeController::changeVehicleState() {
    vehicleController::changeVehicleState();
    playStandAnimation(driving);
}

void motorBikeController::disableVehicle() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, false, false, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, false, false, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, false, false);
    if (skidsManager* skids = skidMarksManager.get()) skids->skidsEnabled = false;
    vehicleDestroyed = true;
    // Passing false skips the engine's end sound, which is meant for a running engine being
    // switched off. The particles are stopped directly afterwards, before the component is
    // disabled.
    setTurnOffState(false);
    stopVehicleParticles();
    setEnabled(false);
}

void motorBikeController::inputJump() {
    if (!driving || usingGravityControl || !isTurnedOn || !vehicleControllerSettings.canJump)
        return;
    if (usingHoverBoardWaypoint)
        jumpOffHoverboardWaypoint();
    else
        jumpInputPressed = true;
}

void motorBikeController::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (usingHoverBoardWaypoint) return;
    vehicleController::inputHoldOrReleaseTurbo(holdingButton);
}

void motorBikeController::inputSetTurnOnState() {
    vehicleHUDManager* hub = mainVehicleHUDManager.get();
    // Without a HUD manager this input does nothing, since the permission to switch the engine is
    // read from it.
    if (driving && !usingGravityControl && hub && hub->canSetTurnOnState) setEngineOnOrOffState();
}

void motorBikeController::inputHorn() {
    if (driving) pressHorn();
}

void motorBikeController::pressHorn() {
    vehicleController::pressHorn();
    setAudioState(otherCarParts.hornAudioElement, 5, 1, false, true, false);
}

void motorBikeController::setTurnOnState() {
    setAudioState(otherCarParts.engineAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.skidAudioElement, 5, 0, true, true, false);
    setAudioState(otherCarParts.engineStartAudioElement, 5, 0.7f, false, true, false);
}

void motorBikeController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    if (previouslyTurnedOn) {
        setAudioState(otherCarParts.engineAudioElement, 5, 1, false, false, true);
        setAudioState(otherCarParts.engineEndAudioElement, 5, 1, false, true, false);
    }
    // Centres the steering at once instead of letting it ease back through the smoothing in
    // fixedUpdate.
    steerInput = 0;
}

void motorBikeController::changeGravityControlUse(bool state) {
    vehicleController::changeGravityControlUse(state);
    // vehicleUpdate picks no gears under gravity control, so the return to first has to be started
    // here.
    if (state) changeGear(0);
}

void motorBikeController::usingBoosting() {
    vehicleController::usingBoosting();
    if (!otherCarParts.boostParticles) return;
    updateBoostParticles(boostingParticles, usingBoost);
}

void motorBikeController::changeGear(int gear) {
    startTask(gearChange(gear));
}

// currentGear changes after the wait, so torque curve and revs use the old gear for that half
// second. The range check covers just the sound: the number is stored as given, and callers have
// to pass a valid gear.
engine::Task motorBikeController::gearChange(int gear) {
    changingGear = true;
    if (gear >= 0 && gear < static_cast<int>(gearsList.size()))
        setAudioState(gearsList[gear].gearShiftingAudioElement, 5, 0.3f, false, true, false);
    co_await engine::waitForSeconds(0.5f);
    changingGear = false;
    currentGear = gear;
}

void motorBikeController::stopVehicleParticles() {
    for (Wheels& wheel : wheelsList) playEffect(wheel.wheelParticleSystem.get(), false);
    playEffects(otherCarParts.normalExhaust, false);
    playEffects(otherCarParts.heavyExhaust, false);
    effectsStopped_ = true;
}

// An impulse is divided by the mass, so multiplying by it first makes direction a change of
// velocity: (0, 8, 0) adds 8 m/s upward at any weight. useJumpPlatformParable gets the same result
// through a mode that ignores mass.
void motorBikeController::useVehicleJumpPlatform(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

void motorBikeController::useJumpPlatformParable(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}

void motorBikeController::playStandAnimation(bool playForward) {
    engine::Animation* animation = mainAnimation.get();
    if (!useStandAnimation || !animation) return;
    engine::AnimationState* state = animation->state(standAnimationName);
    if (!state) return;
    if (playForward) {
        state->speed = 1;
    } else {
        // Backward playback has to start at the clip's end; from time 0 there would be nothing
        // left to play.
        state->speed = -1;
        state->time = state->length();
    }
    animation->play(standAnimationName);
}

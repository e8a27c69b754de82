/*
 * Simulates a wheeled car on top of vehicleController. vehicleUpdate runs per frame: it eases the
 * steering, sums the driven wheels' rpm, runs the gearbox and rights a car that has rolled over.
 * fixedUpdate takes that sum and does the physics in a set order: wheel meshes, brakes, anti-roll,
 * speed and steering limits, motor, parked hold, skid marks. Later passes overwrite wheel torques
 * set by earlier ones, so their order matters. currentSpeed is written in fixedUpdate and read by
 * the gearbox.
 */
#include "src/vehicles/carController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "src/vehicles/shipInterfaceInfo.h"
#include "src/vehicles/skidsManager.h"
#include "src/vehicles/vehicleGravityControl.h"

using engine::Mathf;
using engine::Time;

namespace {
// The car coasts through the half second of a shift up and the rolling brake acts on the first
// step after it, so it ends the shift just under the threshold it shifted at. Under throttle a
// dip that small keeps the gear; without it the gearbox hunts between the two gears at their
// shared threshold and the car never gets past it.
constexpr float kShiftDownMarginUnderThrottle = 3;
}  // namespace

void carController::start() {
    if (Rigidbody* body = mainRigidbody.get()) body->setMaxAngularVelocity(5);
    // Kept aside because fixedUpdate rewrites settings.steerAngleLimit on every step and needs the
    // unchanged value to work from.
    defSteerAngle = settings.steerAngleLimit;
    originalJumpPower = vehicleControllerSettings.jumpPower;
}

void carController::vehicleUpdate() {
    vehicleController::vehicleUpdate();
    const float dt = Time::deltaTime();
    currentRearRPM = 0;
    // Closes a share of the gap to the input each frame: 0.02 s at a speed of 5 closes a tenth.
    // The clamp keeps a long frame from overshooting.
    steerInput += (horizontalAxis - steerInput) * Mathf::clamp01(dt * settings.steerInputSpeed);
    const float steerAngle = settings.steerAngleLimit * steerInput;
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider) continue;
        if (wheel.steerable) collider->steerAngle = wheel.reverseSteer ? -steerAngle : steerAngle;
        // A sum, not an average: two driven wheels at 300 rpm give 600. This is why motorPass
        // halves it before comparing it with its limits.
        if (wheel.powered) currentRearRPM += collider->rpm();
    }

    // A running gear change ends after its half second.
    if (changingGear && Time::time() >= gearChangeEnds_) {
        changingGear = false;
        // The inner max keeps the upper bound at 0 when the gear list is empty, as std::clamp
        // needs a range that is not reversed.
        currentGear =
            std::clamp(gearTarget_, 0, std::max(0, static_cast<int>(gearsList.size()) - 1));
    }
    // A new change waits for the running one, or the end time would be pushed back on each frame
    // and the gear would never arrive.
    if (!changingGear && !usingGravityControl && !gearsList.empty()) {
        const int count = static_cast<int>(gearsList.size());
        // Shifts up at the current gear's speed and down below the previous gear's. If gear 0 ends
        // at 40, the car shifts up at 40 and drops back below 37 under throttle or below 40
        // without it. The rpm test keeps a car rolling backwards from shifting up.
        if (currentGear + 1 < count && currentSpeed >= gearsList[currentGear].gearSpeed &&
            currentRearRPM > 0)
            changeGear(currentGear + 1);
        else if (currentGear >= 1 &&
                 currentSpeed < gearsList[currentGear - 1].gearSpeed -
                                    (verticalAxis > 0 ? kShiftDownMarginUnderThrottle : 0))
            changeGear(currentGear - 1);
    }

    // Rolled over and slow: after 1.5 s of tilt (not reset while upright) the car rights itself.
    if (isUseOfGravityActive() && currentSpeed < 5) {
        const Vector3 up = transform().up();
        // A missing normal counts as no tilt, since an angle to a zero vector means nothing.
        const float tilt = currentNormal.sqrMagnitude() > 0 && up.sqrMagnitude() > 0
                               ? Vector3::angle(currentNormal, up)
                               : 0.0f;
        if (tilt > minInclinationToRotateVehicle && !rotating) {
            resetTimer += dt;
            if (resetTimer > 1.5f) {
                // Cleared even when righting is switched off or paused, so each further attempt
                // waits its 1.5 s again.
                resetTimer = 0;
                if (rotateVehicleUpward && !pauseAutoRotationActiveState) rotateVehicle();
            }
        }
        // A slow car goes straight to the lowest gear without passing through those between. The
        // changingGear test stops the change from restarting on each frame.
        if (currentGear > 0 && !changingGear) changeGear(0);
    }
}

// A car without the gravity component counts as not using gravity, so it neither rights itself nor
// drops to gear 0 through the slow-speed check.
bool carController::isUseOfGravityActive() {
    const vehicleGravityControl* gravity = sceneObject().getComponent<vehicleGravityControl>();
    return gravity && gravity->useGravity;
}

void carController::rotateVehicle() {
    // Two running tasks would pull the car towards two different rotations.
    stopTask(rightingTask_);
    rightingTask_ = startTask(rightingTask());
}

engine::Task carController::rightingTask() {
    rotating = true;
    const Quaternion from = transform().rotation();
    Vector3 forward = transform().forward();
    const Vector3 up = currentNormal.normalized();
    // Takes out the part of the nose direction along the surface normal, so the car rights itself
    // while keeping its heading: (0, 0.6, 0.8) on flat ground becomes (0, 0, 0.8).
    forward = forward - up * Vector3::dot(forward, up);
    // With the nose straight up or down nothing is left of the heading, and lookRotation needs a
    // direction, so one is built from the car's right side.
    if (forward.sqrMagnitude() < 1e-6f) forward = Vector3::cross(transform().right(), up);
    const Quaternion to = Quaternion::lookRotation(forward, up);
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + Time::deltaTime() * rotateVehicleUpwardSpeed);
        transform().setRotation(Quaternion::slerp(from, to, t));
        // The body follows the transform on each frame and has its velocity cleared, or physics
        // would carry the car on while it turns.
        if (Rigidbody* body = mainRigidbody.get()) {
            body->setRotation(transform().rotation());
            body->setVelocity(Vector3());
        }
        co_await engine::nextFrame();
    }
    rotating = false;
}

// An impulse scaled by mass changes the velocity by exactly direction, for a light car as for a
// heavy one.
void carController::useVehicleJumpPlatform(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction * body->mass(), engine::ForceMode::Impulse);
}

// VelocityChange ignores mass, so direction is again the speed added, with no scaling.
void carController::useJumpPlatformParable(Vector3 direction) {
    if (Rigidbody* body = mainRigidbody.get())
        body->addForce(direction, engine::ForceMode::VelocityChange);
}

// Only schedules the change. currentGear keeps its old value until vehicleUpdate sees that the
// half second is over.
void carController::changeGear(int gear) {
    changingGear = true;
    gearTarget_ = gear;
    gearChangeEnds_ = Time::time() + 0.5f;
}

void carController::fixedUpdate() {
    Rigidbody* body = mainRigidbody.get();
    if (!body || usingHoverBoardWaypoint) return;
    const float dt = Time::deltaTime();
    wheelPass(dt);
    brakePass();
    bool frontGrounded = false, rearGrounded = false, allSteerable = false, allPowered = true;
    // Each axle group is balanced separately. The pass also reports whether any wheel of the group
    // touches the ground and whether all of them do.
    antiRollPass(true, frontGrounded, allSteerable);
    antiRollPass(false, rearGrounded, allPowered);
    // The yaw assist helps the car round while its driven wheels grip.
    if (allPowered) body->addTorque(transform().up() * (steerInput * 5000));
    // A wheel of either group on the ground is enough. The request is cleared here only when the
    // jump is made, so a press in mid-air waits for the landing.
    if ((frontGrounded || rearGrounded) && jumpInputPressed) {
        body->addForce(transform().up() * body->mass() * vehicleControllerSettings.jumpPower);
        jumpInputPressed = false;
        lastTimeJump = Time::time();
    }

    // Three times the body's speed, so 20 becomes 60. The gear speeds, the steering limit's speed
    // and the top speeds are compared on this scale.
    currentSpeed = body->velocity().magnitude() * 3;
    const float forward = transform().inverseTransformDirection(body->velocity()).z;
    acceleration = (forward - lastVelocity) / Time::fixedDeltaTime();
    lastVelocity = forward;
    // Drag grows with forward acceleration and reaches 1 at 50, so 25 gives 0.5. Slowing down
    // gives a negative value, which the clamp turns into no drag.
    body->setDrag(Mathf::clamp01(acceleration / 50));
    // Narrows the steering as speed rises. With 40 degrees at rest and 10 at a speed of 100, a
    // speed of 50 allows 25. It starts from defSteerAngle, as starting from the limit itself would
    // shrink it further on every step.
    settings.steerAngleLimit =
        defSteerAngle + (settings.highSpeedSteerAngle - defSteerAngle) *
                            Mathf::clamp01(currentSpeed / settings.highSpeedSteerAngleAtSpeed);
    // Engine speed falls as the gear rises: 600 wheel rpm at a shift rate of 10 plus a minimum of
    // 1000 is 7000, halved to 3500 in gear 1. The clamp keeps it between idle and maximum.
    currentRPM =
        Mathf::clamp((std::abs(currentRearRPM) * settings.gearShiftRate + settings.minRPM) /
                         static_cast<float>(currentGear + 1),
                     settings.minRPM, settings.maxRPM);
    // Pulling back while still rolling forward means braking. Only when the wheels have nearly
    // stopped does it mean reverse. brakePass has already run, so it works with the previous
    // step's answer.
    reversing = currentRearRPM < 20 && motorInput <= 0;
    motorPass();

    // Parked: held still unless a stop or the automatic brake is already braking.
    if (!driving && !externalBrakeActive && !autobrakeActive)
        for (Wheels& wheel : wheelsList)
            if (engine::WheelCollider* c = wheel.wheelCollider.get()) {
                // Set after brakePass and motorPass, which write both torques on every step and
                // would undo it.
                c->motorTorque = 0;
                c->brakeTorque = settings.brake / 10;
            }
    skidPass(dt);
    anyOnGround = std::any_of(wheelsList.begin(), wheelsList.end(), [](const Wheels& w) {
        return w.wheelCollider && w.wheelCollider->isGrounded();
    });
    if (shipInterfaceInfo* panel = interfaceInfo.get())
        if (interfaceActive != isTurnedOn) {
            interfaceActive = isTurnedOn;
            panel->shipEnginesState(interfaceActive);
        }
}

// Places each wheel mesh where its collider really is. On the ground it sits one radius above the
// contact point, and in the air it hangs at the full suspension length.
void carController::wheelPass(float dt) {
    const float localScaleY = transform().localScale().y;
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        const Transform& t = c->transform();
        const Vector3 centre = t.transformPoint(c->center);
        const Vector3 up = t.up();
        engine::WheelHit hit;
        const bool grounded = c->getGroundHit(hit);
        Vector3 meshAt;
        if (grounded) {
            const float distance = Vector3::dot(centre - hit.point, up);
            meshAt = hit.point + up * c->radius * localScaleY;
            // How far the wheel has dropped from its mount, as a negative number: a centre 0.5
            // above the contact with a radius of 0.35 gives -0.15.
            wheel.suspensionSpringPos = -(distance - c->radius);
        } else {
            wheel.suspensionSpringPos = -c->suspensionDistance;
            meshAt = centre - up * c->suspensionDistance * localScaleY;
        }
        // One turn per minute is 6 degrees per second, so 60 rpm turns the mesh by 360 degrees
        // each second.
        wheel.rotationValue += dt * c->rpm() * 6;
        if (SceneObject* mesh = wheel.wheelMesh.get()) {
            const float steer = wheel.steerable ? c->steerAngle : 0;
            mesh->transform().setPositionAndRotation(
                meshAt, t.rotation() * Quaternion::euler(wheel.rotationValue, steer, 0));
        }
    }
}

void carController::brakePass() {
    // The cases are tried in order: a held brake, then coasting, then pulling back while rolling
    // forward. With a brake value of 2000, a held brake puts 200 on steerable wheels and 30000 on
    // the rest, so the steered wheels keep turning and can still steer.
    const bool active = braking || isBrakeActive();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c) continue;
        float torque = 0;
        if (active)
            torque = wheel.steerable ? settings.brake / 10 : settings.brake * 15;
        else if (std::abs(motorInput) <= 0.05f && !changingGear)
            torque = settings.brake / 25;  // rolling resistance
        else if (motorInput < 0 && !reversing)
            torque = wheel.steerable ? settings.brake * std::abs(motorInput)
                                     : std::abs(motorInput * 0.5f) * settings.brake;
        // Written even when it is zero, because a collider keeps its last brake torque until a new
        // one is set.
        c->brakeTorque = torque;
    }
}

// Works against body roll in two passes: the first measures how unevenly the two sides are
// extended, the second pushes on the wheels that touch the ground. A wheel that is both steerable
// and powered takes part in both groups.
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
        // A wheel in the air counts as fully extended.
        float travel = 1;
        if (c->getGroundHit(hit)) {
            grounded = true;
            // Extension as a share of the suspension length: contact 0.5 below the wheel with a
            // radius of 0.35 and a length of 0.3 gives 0.5. The lower bound avoids a division by
            // zero.
            travel = (-c->transform().inverseTransformPoint(hit.point).y - c->radius) /
                     std::max(c->suspensionDistance, 1e-4f);
        } else {
            every = false;
        }
        if (wheel.leftSide) sum += travel;
        if (wheel.rightSide) sum -= travel;
    }
    allGrounded = every;
    for (Wheels& wheel : wheelsList) {
        if ((steerableGroup ? wheel.steerable : wheel.powered) == false) continue;
        engine::WheelCollider* c = wheel.wheelCollider.get();
        if (!c || !c->isGrounded() || !body) continue;
        // The more extended side is pressed down and the other lifted. With left at 0.8, right at
        // 0.3 and antiRoll at 5000, the left wheel gets -2500 and the right one +2500.
        const float force = (wheel.leftSide ? -sum : sum) * settings.antiRoll;
        body->addForceAtPosition(c->transform().up() * force, c->transform().position());
    }
}

void carController::motorPass() {
    float torque = 0;
    // No forward drive above the top speed, above an average of 3000 rpm for two driven wheels, or
    // while gravity control has the car.
    if (currentSpeed > vehicleControllerSettings.maxForwardSpeed ||
        std::abs(currentRearRPM * 0.5f) > 3000 || usingGravityControl)
        torque = 0;
    else if (!reversing)
        torque = boostInput * settings.engineTorque * Mathf::clamp01(motorInput);
    // Decided after the forward case and replaces its result. motorInput is zero or negative here,
    // so the torque turns the wheels backwards.
    if (reversing)
        torque = (currentSpeed < settings.maxBackWardSpeed &&
                  std::abs(currentRearRPM * 0.5f) < settings.rearEngineTorque + 500)
                     ? motorInput * settings.rearEngineTorque
                     : 0;
    // Each driven wheel gets the full torque. It is not shared out between them.
    for (Wheels& wheel : wheelsList)
        if (wheel.powered)
            if (engine::WheelCollider* c = wheel.wheelCollider.get()) c->motorTorque = torque;
}

void carController::skidPass(float dt) {
    const Rigidbody* body = mainRigidbody.get();
    skidsManager* skids = skidMarksManager.get();
    for (Wheels& wheel : wheelsList) {
        engine::WheelCollider* c = wheel.wheelCollider.get();
        engine::WheelHit hit;
        if (!c || !c->getGroundHit(hit)) {
            // -1 ends the current strip, so the next mark starts a new one and is not joined
            // across the gap.
            wheel.lastSkidmark = -1;
            continue;
        }
        wheel.wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
        wheel.wheelSlipAmountForward = std::abs(hit.forwardSlip);
        const bool slipping =
            wheel.wheelSlipAmountSideways > 0.25f || wheel.wheelSlipAmountForward > 0.5f;
        // Marks need real movement as well as slip, so wheels spinning on the spot leave none. The
        // mark is placed ahead of the contact by two steps' travel: 0.8 at a speed of 20 and a
        // step of 0.02. The returned index goes into the next call and links the marks into one
        // strip.
        if (slipping && body && body->velocity().magnitude() > 1 && skids)
            wheel.lastSkidmark = skids->AddSkidMark(
                hit.point + body->velocity() * 2 * dt, hit.normal,
                wheel.wheelSlipAmountForward / 2.5f + wheel.wheelSlipAmountSideways * 0.5f,
                wheel.lastSkidmark);
        else
            wheel.lastSkidmark = -1;
    }
}

void carController::onCollisionStay(const engine::Collision&) {
    // Contact gives the body's rotation back to physics, so a hit can turn the car even if its
    // rotation was frozen before.
    if (Rigidbody* body = mainRigidbody.get()) body->setFreezeRotation(false);
    colliding = true;
}

void carController::onCollisionExit(const engine::Collision&) {
    colliding = false;
}

void carController::startBrakeVehicleToStopCompletely() {
    braking = true;
    // Both flags are needed: braking makes brakePass apply the held-brake torque, and this one
    // keeps the parked hold from replacing it with a weaker one when nobody is driving.
    externalBrakeActive = true;
}

void carController::endBrakeVehicleToStopCompletely() {
    braking = false;
    externalBrakeActive = false;
}

void carController::changeVehicleState() {
    // The base call goes first, so that gravity and the panel get the value driving has after it.
    vehicleController::changeVehicleState();
    if (auto* gravity = sceneObject().getComponent<vehicleGravityControl>())
        gravity->changeGravityControlState(driving);
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(driving);
}

void carController::disableVehicle() {
    if (skidsManager* skids = skidMarksManager.get()) skids->skidsEnabled = false;
    // A wreck keeps no gravity of its own: it falls as anything does and no volume turns it.
    if (auto* gravity = sceneObject().getComponent<vehicleGravityControl>()) {
        // The gravity state is changed while the component is still enabled, and only then is it
        // switched off.
        gravity->changeGravityControlState(false);
        gravity->setEnabled(false);
    }
    vehicleDestroyed = true;
    isTurnedOn = false;
    setTurnOffState(false);
    // A destroyed car holds still: its wheels keep these torques once the component is off.
    for (Wheels& wheel : wheelsList)
        if (engine::WheelCollider* c = wheel.wheelCollider.get()) {
            c->motorTorque = 0;
            c->brakeTorque = settings.brake / 10;
        }
    // Comes after the torques are set, as the passes that would write them do not run on a
    // disabled component. For the same reason the panel is switched off directly below and not
    // left to fixedUpdate.
    setEnabled(false);
    if (shipInterfaceInfo* panel = interfaceInfo.get()) panel->enableOrDisableInterface(false);
}

void carController::setTurnOffState(bool previouslyTurnedOn) {
    vehicleController::setTurnOffState(previouslyTurnedOn);
    // Otherwise the next start would begin with the wheels still easing out of the last turn.
    steerInput = 0;
}

/*
 * Turns a target transform into steering, throttle and brake inputs for a vehicle, in one of two
 * modes chosen by usingTrackActive. In route mode the physics step reads a target that is placed
 * elsewhere; in navigation mode the driver moves the target along its path itself and adds
 * reversing and obstacle stops. Both modes settle on a wanted speed, pass it through
 * steerAndThrottle() and send the result with writeInput(). Contact with another vehicle leaves a
 * timed slowdown and sideways offset that steerAndThrottle() applies in either mode.
 */
#include "src/vehicles/routes/vehicleAINavMesh.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debugLines.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

constexpr float kMetresPerSecondToMph = 2.2369363f;

// Two-dimensional gradient noise with values in 0..1: smooth in both coordinates, the same value
// for the same point every run. The wander of the aim point and the throttle reads one row of it.
class PerlinNoise {
  public:
    PerlinNoise() {
        std::iota(p_.begin(), p_.begin() + 256, 0);
        // A fixed shuffle: the noise is part of the game's look, not of its randomness.
        std::uint32_t state = 0x9E3779B9u;
        // Each slot swaps with one at or below it, so the table keeps every value from 0 to 255
        // exactly once.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(p_[static_cast<std::size_t>(i)],
                      p_[state % static_cast<std::uint32_t>(i + 1)]);
        }
        // The second copy lets sums be used as indices without another wrap: the largest, p_[xi] +
        // yi + 1, is 255 + 255 + 1 = 511.
        for (int i = 0; i < 256; ++i)
            p_[static_cast<std::size_t>(256 + i)] = p_[static_cast<std::size_t>(i)];
    }
    float at(float x, float y) const {
        // The mask repeats the noise every 256 units and also handles negative cells: -1 becomes
        // 255.
        const int xi = static_cast<int>(std::floor(x)) & 255;
        const int yi = static_cast<int>(std::floor(y)) & 255;
        const float xf = x - std::floor(x), yf = y - std::floor(y);
        const float u = fade(xf), v = fade(yf);
        const int aa = p_[static_cast<std::size_t>(p_[static_cast<std::size_t>(xi)] + yi)];
        const int ab = p_[static_cast<std::size_t>(p_[static_cast<std::size_t>(xi)] + yi + 1)];
        const int ba = p_[static_cast<std::size_t>(p_[static_cast<std::size_t>(xi + 1)] + yi)];
        const int bb = p_[static_cast<std::size_t>(p_[static_cast<std::size_t>(xi + 1)] + yi + 1)];
        const float x1 = lerp(grad(aa, xf, yf), grad(ba, xf - 1, yf), u);
        const float x2 = lerp(grad(ab, xf, yf - 1), grad(bb, xf - 1, yf - 1), u);
        // The gradient sum lies within about ±1: shifted and clamped into 0..1.
        return Mathf::clamp01((lerp(x1, x2, v) + 1) * 0.5f);
    }

  private:
    std::array<int, 512> p_{};
    // The slope is zero at both ends, so neighbouring cells join without a kink.
    static float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static float lerp(float a, float b, float t) { return a + t * (b - a); }
    // The low three bits of the hash pick one of eight gradient directions; the result is its dot
    // product with the offset from the cell corner.
    static float grad(int hash, float x, float y) {
        switch (hash & 7) {
            case 0:
                return x + y;
            case 1:
                return -x + y;
            case 2:
                return x - y;
            case 3:
                return -x - y;
            case 4:
                return x;
            case 5:
                return -x;
            case 6:
                return y;
            default:
                return -y;
        }
    }
};

float perlin(float x, float y) {
    // Built on the first call and then shared by all drivers.
    static const PerlinNoise noise;
    return noise.at(x, y);
}

// The angle in degrees between two vectors; 0 when either is (nearly) zero.
float angleBetween(Vector3 a, Vector3 b) {
    if (a.sqrMagnitude() * b.sqrMagnitude() < 1e-15f) return 0;
    return Vector3::angle(a, b);
}

}  // namespace

void vehicleAINavMesh::awake() {
    AINavMesh::awake();
    // Picks the row of noise this driver reads, so vehicles with equal settings do not normally
    // sway in step.
    m_RandomPerlin = engine::Random::range(0.0f, 1.0f) * 100;
    if (!m_Rigidbody) m_Rigidbody = sceneObject().getComponent<Rigidbody>();
    if (!vehicleTransform) vehicleTransform = &transform();
    AIPatrolManagerLocated = static_cast<bool>(AIPatrolManager);
}

void vehicleAINavMesh::firstFrameSetUp() {
    AINavMesh::firstFrameSetUp();
    setUsedByAIState(true);
}

void vehicleAINavMesh::writeInput(Vector2 axis, float footBrake, float handBrake,
                                  bool overrideState) {
    if (inputActionManager* input = mainInputActionManager.get())
        input->overrideInputValues(axis, footBrake, handBrake, overrideState);
}

// The velocity stays in metres per second while currentSpeed is in miles per hour: 10 becomes
// about 22.4. Wanted speeds are compared with currentSpeed, so they are in miles per hour too.
void vehicleAINavMesh::refreshVelocity() {
    const Rigidbody* body = m_Rigidbody.get();
    currentVelocity = body ? body->velocity() : Vector3();
    currentSpeed = currentVelocity.magnitude() * kMetresPerSecondToMph;
}

// Zero has a meaning in these fields: no steering is stored, and no earlier reversal delays the
// next one.
void vehicleAINavMesh::clearReversingState() {
    reversingActiveTemporaly = false;
    lastSteerDirection = 0;
    lastTimeReversingActive = 0;
    lastTimeReversingDisabled = 0;
}

// Needs a non-null m_Target, which both callers check first. It also stores the distance to the
// aim point, which fixedUpdate() uses for its arrival test.
Vector2 vehicleAINavMesh::steerAndThrottle(float wanted) {
    const float now = Time::time();
    const Transform& target = *m_Target;
    float offset = 0;
    // For a while after a contact, the dodge replaces the wander instead of adding to it.
    if (now < m_AvoidOtherCarTime) {
        wanted *= m_AvoidOtherCarSlowdown;
        offset = m_AvoidPathOffset;
    } else {
        // Noise in 0..1 is spread to -1..1: a value of 0.75 with a wander distance of 3 moves the
        // aim 1.5 to the target's right.
        offset =
            (2 * perlin(now * m_LateralWanderSpeed, m_RandomPerlin) - 1) * m_LateralWanderDistance;
    }
    const Vector3 aim = target.position() + target.right() * offset;
    const float sensitivity = wanted < currentSpeed ? m_BrakeSensitivity : m_AccelSensitivity;
    // The sensitivity sets how soon full input is reached: wanted 30 at speed 40 with a
    // sensitivity of 0.05 gives -0.5.
    float throttle = Mathf::clamp((wanted - currentSpeed) * sensitivity, -1.0f, 1.0f);
    // With an amount of 0.1 the factor lies between 0.9 and 1, so the wander weakens the throttle
    // and never raises it.
    throttle *= (1 - m_AccelWanderAmount) +
                perlin(now * m_AccelWanderSpeed, m_RandomPerlin) * m_AccelWanderAmount;
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    // In the vehicle's own frame the angle is 0 straight ahead and positive to the right: 30
    // degrees with a sensitivity of 0.02 steers 0.6.
    const Vector3 local = self.inverseTransformPoint(aim);
    lastLocalAimDistance_ = local.magnitude();
    const float steer = Mathf::clamp(
        std::atan2(local.x, local.z) * Mathf::rad2Deg * m_SteerSensitivity, -1.0f, 1.0f);
    return Vector2(steer, throttle);
}

// Route mode, each physics step.
void vehicleAINavMesh::fixedUpdate() {
    // updateAIControllerInputValues() returns on the same flag, so only one of the two modes
    // writes inputs at a time.
    if (!vehicleAIActive || !usingTrackActive) return;
    refreshVelocity();
    if (!m_Target || !driving) {
        currentInputValues = Vector2();
        writeInput(Vector2(), -1, 1);
        return;
    }
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    // At low speed the direction of the velocity says little, so the vehicle's forward axis stands
    // in for it.
    const Vector3 heading =
        currentVelocity.magnitude() > maxSpeed * 0.1f ? currentVelocity : self.forward();
    const Rigidbody* body = m_Rigidbody.get();
    const float spin = body ? body->angularVelocity().magnitude() : 0;
    float wanted = maxSpeed;
    switch (m_BrakeCondition) {
        case BrakeCondition::TargetDistance: {
            const Vector3 gap = useNavmeshActive
                                    ? Vector3(moveInfo().moveInput.x, 0, moveInfo().moveInput.z)
                                    : m_Target->position() - self.position();
            spinningAngle = spin * m_CautiousAngularVelocityFactor;
            // The larger of the two concerns wins. The first range runs backwards so that
            // closeness raises it: with a maximum distance of 100, a gap of 100 gives 0 and a gap
            // of 25 gives 0.75.
            cautiousnessRequired =
                std::max(Mathf::inverseLerp(m_CautiousMaxDistance, 0, gap.magnitude()),
                         Mathf::inverseLerp(0, m_CautiousMaxAngle, spinningAngle));
            wanted = wantedSpeed(cautiousnessRequired);
            break;
        }
        case BrakeCondition::TargetDirectionDifference: {
            // The bend is judged by the target's forward axis, not its place, so the target's
            // rotation must be kept up to date. With a maximum angle of 50, a corner of 40 and a
            // spin of 10 give 0.8.
            const float corner = angleBetween(heading, m_Target->forward());
            spinningAngle = spin * m_CautiousAngularVelocityFactor;
            cautiousnessRequired =
                Mathf::inverseLerp(0, m_CautiousMaxAngle, std::max(spinningAngle, corner));
            wanted = wantedSpeed(cautiousnessRequired);
            break;
        }
        case BrakeCondition::NeverBrake:
            break;
    }
    const Vector2 input = steerAndThrottle(wanted);
    currentInputValues = input;
    // The throttle is sent twice, as the vertical axis and as the foot brake value.
    writeInput(input, input.y, 0);
    // Reached: the aim point itself (wander or dodge included) lies within the threshold.
    if (m_StopWhenTargetReached && lastLocalAimDistance_ < m_ReachTargetThreshold) {
        // Takes effect on the next step, when the branch for driving being off writes zero axes
        // and a hand brake of 1.
        driving = false;
        clearReversingState();
    }
}

// Navigation mode, each time the base computes a move.
void vehicleAINavMesh::updateAIControllerInputValues() {
    if (usingTrackActive) return;
    if (!followingTarget) {
        currentInputValues = Vector2();
        writeInput(Vector2(), -1, 1);
        return;
    }
    refreshVelocity();
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    const Vector3 move(moveInfo().moveInput.x, 0, moveInfo().moveInput.z);
    const Rigidbody* body = m_Rigidbody.get();
    spinningAngle =
        (body ? body->angularVelocity().magnitude() : 0) * m_CautiousAngularVelocityFactor;
    cautiousnessRequired = std::max(Mathf::inverseLerp(m_CautiousMaxDistance, 0, move.magnitude()),
                                    Mathf::inverseLerp(0, m_CautiousMaxAngle, spinningAngle));
    if (!m_Target) return;
    // This mode moves the m_Target transform itself, so that steerAndThrottle() can serve both
    // modes; anything else that uses that transform sees it move. The vehicle's own position is
    // the last resort when there is neither a path nor a current target.
    Vector3 place = self.position();
    if (pathCorners.size() >= 2)
        place = pathCorners[1];
    else if (pathCorners.size() == 1)
        place = pathCorners[0];
    else if (const Transform* current = currentTarget.get())
        place = current->position();
    m_Target->setPosition(place);
    // The rotation decides which way the sideways offset goes, since that runs along the target's
    // right axis. A move of nearly zero has no direction, so the old rotation stays.
    if (move.sqrMagnitude() > 1e-10f)
        m_Target->setRotation(Quaternion::lookRotation(move, Vector3::up()));
    Vector2 input = steerAndThrottle(wantedSpeed(cautiousnessRequired));
    float steer = input.x, throttle = input.y, handBrake = 0;
    const float now = Time::time();
    const float offAngle = angleBetween(desiredVelocity, self.forward());
    if (reversingActiveTemporaly) {
        const bool timedOut = now > lastTimeReversingActive + reversingAccelereationDuration;
        if (timedOut && showVehicleDebugPrint)
            Debug::log("disabling reversing direction after wait time");
        bool ends = timedOut;
        if (offAngle < 45) {
            if (showVehicleDebugPrint) Debug::log("disabling reversing direction from right angle");
            ends = true;
        }
        // The inputs were computed for driving forwards, so backing away flips the throttle and
        // holds the opposite of the steering stored at the start: 0.6 becomes -0.6 for the whole
        // manoeuvre.
        throttle = -throttle;
        if (lastSteerDirection != 0) steer = -lastSteerDirection;
        // With no stored steering, backing up straight ends once the wanted direction lies behind
        // the vehicle: 172 degrees ends it, 165 does not. The half second keeps this from
        // happening at the very start.
        if (lastSteerDirection == 0 && std::abs(offAngle - 180) <= 10 &&
            now > lastTimeReversingActive + 0.5f) {
            if (showVehicleDebugPrint)
                Debug::log("disabling reversing direction after movement in opposite direction");
            ends = true;
        }
        // Ending changes only the state: this call still writes the reversed input, and the next
        // one takes the forward branch. The stored steering is cleared last because the lines
        // above read it.
        if (ends) {
            reversingActiveTemporaly = false;
            lastTimeReversingDisabled = now;
            lastSteerDirection = 0;
        }
    } else {
        // A zero time means no reversal has ended since the last reset, so the wait does not
        // apply.
        const bool may = lastTimeReversingDisabled == 0 ||
                         now > lastTimeReversingDisabled + minWaitToActivateReversing;
        // Off by 75 degrees counts at any speed, 65 only below 10 metres per second. The ray test
        // comes last in the condition below, so it is cast only when the other two hold.
        const bool off = offAngle > 70 || (offAngle > 60 && currentVelocity.magnitude() < 10);
        if (may && off && checkIfObstacleInFront()) {
            // The reversed input starts with the next call; this one still sends forward input.
            reversingActiveTemporaly = true;
            lastTimeReversingActive = now;
            // Steering of 0.1 or less is not stored, which leaves the zero that selects the
            // straight-back exit above.
            if (std::abs(steer) > 0.1f) lastSteerDirection = steer;
            if (showVehicleDebugPrint)
                Debug::log("reversing direction from obstacle and direction too off");
        }
        // Checked only while not reversing, so an obstacle ahead cannot stop a vehicle that is
        // backing away from it; obstacleToStopDetected keeps its last value meanwhile.
        if (stopIfCertainObstacleLayerDetected) {
            obstacleToStopDetected = checkIfObstacleToStopInFront();
            if (obstacleToStopDetected) {
                throttle = 0;
                steer = 0;
                handBrake = 1;
            }
        }
    }
    currentInputValues = Vector2(steer, throttle);
    writeInput(currentInputValues, throttle, handBrake);
    if (vehicleHUDManager* hub = mainVehicleHudManager.get()) onGround = hub->isVehicleOnGround();
}

bool vehicleAINavMesh::checkIfObstacleInFront() {
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    // The offset moves the start of the ray along the forward axis, away from the vehicle's
    // origin; the stop check below shares it.
    const Vector3 start = self.position() + self.forward() * obstacleInFrontRaycastOffset;
    return engine::Physics::raycast(start, self.forward(), obstacleInFrontRaycastDistance,
                                    obstacleInFrontLayermask.value);
}

bool vehicleAINavMesh::checkIfObstacleToStopInFront() {
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    // The capsule reaches one radius beyond both points: a distance of 4 with a radius of 1 covers
    // from 1 behind the start to 5 ahead of it.
    const Vector3 start = self.position() + self.forward() * obstacleInFrontRaycastOffset;
    const Vector3 end = start + self.forward() * capsuleCastDistanceToStopIfDetected;
    // A sweep over no distance: every collider the capsule overlaps.
    const bool found =
        !engine::Physics::overlapCapsule(start, end, capsuleCastRadiusToStopIfDetected,
                                         layermaskToStopIfDetected.value)
             .empty();
    if (showGizmo)
        engine::DebugLines::drawLine(start, end, found ? Color::red() : Color::green(), 2);
    return found;
}

void vehicleAINavMesh::onCollisionStay(const engine::Collision& collision) {
    if (!collision.rigidbody) return;
    SceneObject* other = collision.sceneObject();
    SceneObject* vehicle = other ? applyDamage::getVehicle(other) : nullptr;
    // Contacts with parts of this same vehicle are ignored.
    if (!vehicle || vehicle == &sceneObject()) return;
    const Transform& self = vehicleTransform ? *vehicleTransform : transform();
    const Vector3 otherAt = vehicle->transform().position();
    // Renewed for as long as the contact lasts, so the dodge ends one second after the last touch.
    m_AvoidOtherCarTime = Time::time() + 1;
    // Only a vehicle in the front half slows this one: a wanted speed of 40 becomes 20, while one
    // behind leaves it at 40.
    m_AvoidOtherCarSlowdown =
        angleBetween(self.forward(), otherAt - self.position()) < 90 ? 0.5f : 1;
    const Vector3 local = self.inverseTransformPoint(otherAt);
    // The sign is reversed to steer away: another vehicle on the right gives a negative offset,
    // which moves the aim to the target's left.
    m_AvoidPathOffset = -Mathf::sign(std::atan2(local.x, local.z)) * m_LateralWanderDistance;
}

void vehicleAINavMesh::setDrivingState(bool state) {
    driving = state;
    clearReversingState();
}

// A null target still sets driving; fixedUpdate() then takes its branch for no target.
void vehicleAINavMesh::SetTarget(Transform* target) {
    m_Target = target;
    driving = true;
    clearReversingState();
}

void vehicleAINavMesh::setUsedByAIState(bool state) {
    if (vehicleHUDManager* hub = mainVehicleHudManager.get()) hub->setUsedByAIState(state);
}

void vehicleAINavMesh::setUsedByAIStateWithoutActivatingDrvingState(bool state) {
    if (vehicleHUDManager* hub = mainVehicleHudManager.get())
        hub->setUsedByAIStateWithoutActivatingDrvingState(state);
}

// Does nothing when the object is already in the wanted state, and refuses to switch off while the
// hub reports an AI driver. activateDriving picks which of the two hub calls is made, in both
// directions.
void vehicleAINavMesh::setEnabledState(bool state, bool activateDriving) {
    vehicleHUDManager* hub = mainVehicleHudManager.get();
    if (state) {
        if (sceneObject().activeSelf()) return;
        sceneObject().setActive(true);
        pauseAI(false);
        if (activateDriving)
            setUsedByAIState(true);
        else
            setUsedByAIStateWithoutActivatingDrvingState(true);
        return;
    }
    if ((hub && hub->currentDriverIsAI()) || !sceneObject().activeSelf()) return;
    pauseAI(true);
    sceneObject().setActive(false);
    if (activateDriving)
        setUsedByAIState(false);
    else
        setUsedByAIStateWithoutActivatingDrvingState(false);
    // Zero axes go out with the override state off, after the AI is paused and the object is
    // inactive.
    writeInput(Vector2(), -1, 0, false);
}

void vehicleAINavMesh::enableOrDisableAIObject(bool state) {
    setEnabledState(state, true);
}

void vehicleAINavMesh::enableOrDisableAIObjectWithoutActivatingDrivingState(bool state) {
    setEnabledState(state, false);
}

void vehicleAINavMesh::enableOrDisablePatrolState(bool state) {
    AIPatrolSystem* patrol = AIPatrolManager.get();
    if (!patrol) return;
    if (state) {
        if (patrol->paused) return;
        // Cleared before the patrol is told to return, because setPatrolTarget() drops every
        // target while this is set.
        patrollingPaused = false;
        patrol->setClosestWayPoint();
        patrol->setReturningToPatrolState(true);
        setTargetType(false, true);
        patrolling = false;
    } else {
        patrollingPaused = true;
        patrolling = false;
    }
}

void vehicleAINavMesh::setPatrolTarget(Transform* newTarget) {
    if (patrollingPaused) return;
    follow(newTarget);
    setTargetType(false, true);
}

void vehicleAINavMesh::removeTarget() {
    // This is not the SetTarget() defined above: the names differ only in case, and that one would
    // set driving to true.
    setTarget(nullptr);
    if (autoBrakeOnRemoveTarget)
        if (vehicleHUDManager* hub = mainVehicleHudManager.get()) hub->activateAutoBrakeOnGetOff();
}

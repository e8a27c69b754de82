/*
 * Turns one ray cast per wheel into suspension and tyre forces on the car's body, and keeps the
 * wheel's spin going from step to step. WorldState::updateWheels drives it: for each body,
 * simulate runs on all its wheels and leaves an impulse pending in each, then applyForces hands
 * those impulses to Bullet. Compression, spin speed and spin angle carry over between steps, while
 * the ground hit, rpm and pose that game code reads are those of the last simulate.
 */
#include "engine/physics/wheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/physicsQueries.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Slip counts by size only, so callers put the direction back. With the default curve a slip of
// 0.2 gives t = 0.5 and 1 * 0.5 * 1.5 = 0.75 on the rise, and 0.6, halfway down to the asymptote,
// gives 0.75 again.
float WheelFrictionCurve::evaluate(float slip) const {
    slip = std::abs(slip);
    if (extremumSlip <= 0) return asymptoteValue;
    if (slip <= extremumSlip) {
        const float t = slip / extremumSlip;
        return extremumValue * t * (2 - t);  // eases into the extremum
    }
    // The second test also keeps the division below from a zero or negative span.
    if (slip >= asymptoteSlip || asymptoteSlip <= extremumSlip) return asymptoteValue;
    const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t;
}

// Leaves hit untouched when the wheel is off the ground.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const Vector3 up = t.up();
    // The wheel hangs at full travel in the air and rises by the compression on the ground: 0.3 m
    // of travel compressed by 0.1 puts it 0.2 m below the centre.
    const float travel = grounded_ ? suspensionDistance - compression_ : suspensionDistance;
    position = t.transformPoint(center) - up * travel;
    // Applied from right to left: spin about the axle, then the object's rotation, then steering
    // about its world up.
    rotation = Quaternion::angleAxis(steerAngle, up) * t.rotation() *
               Quaternion::angleAxis(spin_, Vector3::right());
}

void WheelCollider::simulate(float dt) {
    detail::ColliderState* st = physicsState();
    if (!st || !st->body || !st->body->body) {
        grounded_ = false;
        return;
    }
    detail::BodyState& body = *st->body;
    Rigidbody& rb = *body.rb;
    const Transform& t = transform();
    const Vector3 up = t.up();
    const Vector3 origin = t.transformPoint(center);
    const float r = std::max(radius, 0.01f);
    const float inertia = std::max(0.5f * mass * r * r, 1e-3f);
    const float reach = std::max(suspensionDistance, 0.0f) + r;

    // Ground under the wheel: the world's ray cast, ignoring the car's own colliders and triggers.
    detail::RayQuery q;
    RaycastHit ground;
    bool found = false;
    if (PhysicsWorld* w = currentPhysicsWorld(false); w && q.set(origin, -up, reach)) {
        detail::QueryFilter f;
        f.hitTriggers = false;
        f.skipBody = &body;
        int mask = 0;
        // The ray sees just the layers that the wheel's own layer collides with.
        for (int l = 0; l < 32; ++l)
            if (w->state().layersCollide(sceneObject().layer(), l)) mask |= 1 << l;
        f.layerMask = mask;
        found = detail::raycastFirst(w->state(), q, f, ground);
    }
    // Spin from the motor first; the brake (which never reverses the spin) and the bearing
    // damping act after the tyre's reaction below, so a wheel braked harder than the ground can
    // turn it stays locked and reads 0 rpm.
    angularVelocity_ += motorTorque / inertia * dt;

    grounded_ = found;
    if (!found) {
        // The next landing then measures its compression speed from a fully extended spring.
        compression_ = 0;
        hit_ = WheelHit{};
    } else {
        const float x = std::clamp(reach - ground.distance, 0.0f, suspensionDistance);
        const float speed = (x - compression_) / dt;
        compression_ = x;
        const float rest = (1 - std::clamp(targetPosition, 0.0f, 1.0f)) * suspensionDistance;
        // With the defaults and a hit at 0.6 m, x = 0.8 - 0.6 = 0.2 and rest = 0.15, so a settled
        // spring carries 35000 * 0.05 = 1750 N. The floor at 0 keeps a fast rebound from pulling
        // the car down.
        const float load = std::max(0.0f, suspensionSpring * (x - rest) + suspensionDamper * speed);

        const Vector3 n = ground.normal;
        const Quaternion steer = Quaternion::angleAxis(steerAngle, up);
        Vector3 forward = Vector3::projectOnPlane(steer * t.forward(), n).normalized();
        Vector3 side = Vector3::cross(n, forward).normalized();
        const Vector3 v = rb.getPointVelocity(ground.point);
        const float vLong = Vector3::dot(v, forward), vLat = Vector3::dot(v, side);

        const float rim = angularVelocity_ * r;
        const float slipSpeed = rim - vLong;
        // The floor of 1 m/s keeps slip finite near standstill: rim 12 over ground 10 is 0.2, rim
        // 0.5 over ground 0 is 0.5.
        const float forwardSlip = slipSpeed / std::max(std::abs(vLong), 1.0f);
        const float sidewaysSlip = vLat / std::max(std::abs(vLong), 1.0f);
        // A rim faster than the ground drives the body forward, a slower one holds it back; the
        // sideways force below opposes the slide.
        float fx = std::copysign(
            forwardFriction.evaluate(forwardSlip) * forwardFriction.stiffness * load, slipSpeed);
        float fy = -std::copysign(
            sidewaysFriction.evaluate(sidewaysSlip) * sidewaysFriction.stiffness * load, vLat);
        // Never more than what stops the sliding within this step (for the wheel's share).
        int wheels = std::max<int>(1, int(body.wheels.size()));
        // A 1200 kg car on 4 wheels gives 300 kg each; sliding sideways at 0.1 m/s with dt 0.02,
        // fy is held to 1500 N.
        const float share = rb.mass() / float(wheels);
        fy = std::clamp(fy, -share * std::abs(vLat) / dt, share * std::abs(vLat) / dt);
        fx = std::clamp(fx, -share * std::abs(slipSpeed) / dt, share * std::abs(slipSpeed) / dt);

        // The tyre's reaction on the spin, never past rolling without slip.
        const float rolling = vLong / r;
        const float before = angularVelocity_ - rolling;
        angularVelocity_ -= fx * r / inertia * dt;
        // A negative product means the reaction crossed the rolling speed: from 10 to 7 rad/s with
        // rolling at 8 gives -1 * 2, so the spin is set to 8.
        if ((angularVelocity_ - rolling) * before < 0) angularVelocity_ = rolling;

        // Queued: every wheel of the body reads the same body state before any pushes it, so
        // the order of the wheels cannot turn the car.
        pendingImpulse_ = (up * load + forward * fx + side * fy) * dt;
        pendingPoint_ = ground.point;
        hasPending_ = true;

        hit_.point = ground.point;
        hit_.normal = n;
        hit_.forwardDir = forward;
        hit_.sidewaysDir = side;
        hit_.force = load;
        hit_.forwardSlip = forwardSlip;
        hit_.sidewaysSlip = sidewaysSlip;
        hit_.collider = ground.collider;
    }
    const float brake = std::max(brakeTorque, 0.0f) / inertia * dt;
    // A brake step that is at least the remaining spin stops the wheel dead instead of turning it
    // backwards.
    angularVelocity_ = std::abs(angularVelocity_) <= brake
                           ? 0.0f
                           : angularVelocity_ - std::copysign(brake, angularVelocity_);
    angularVelocity_ -= angularVelocity_ * std::min(1.0f, wheelDampingRate * dt);
    spin_ = std::fmod(spin_ + angularVelocity_ * dt * 57.29578f, 360.0f);
    rpm_ = angularVelocity_ * 60.0f / 6.2831853f;
}

void WheelCollider::applyForces() {
    detail::ColliderState* st = physicsState();
    if (!hasPending_ || !st || !st->body || !st->body->body) return;
    // Cleared so that an impulse is applied once, even if no new simulate comes before the next
    // call.
    hasPending_ = false;
    btRigidBody& b = *st->body->body;
    // Bullet takes the point relative to the centre of mass, in world axes; the offset is what
    // lets a wheel pitch and roll the car.
    b.applyImpulse(detail::toBt(pendingImpulse_),
                   detail::toBt(pendingPoint_) - b.getCenterOfMassPosition());
    // applyImpulse does not wake a sleeping body by itself.
    b.activate(true);
}

namespace detail {
void WorldState::updateWheels(float dt) {
    for (auto& b : bodies) {
        // Keep the two loops apart: applying an impulse changes the velocity that the body's other
        // wheels read in simulate.
        for (WheelCollider* w : b->wheels) w->simulate(dt);
        for (WheelCollider* w : b->wheels) w->applyForces();
    }
}
}  // namespace detail

}  // namespace engine

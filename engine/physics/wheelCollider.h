// A wheel: our own suspension and tyre model over ray casts, applied to the body it belongs to.
// Each physics step a ray goes from the wheel centre (center, in the object's space) along the
// object's -up for suspensionDistance + radius. With ground under it:
//   compression x = suspensionDistance + radius - hit distance (0..suspensionDistance);
//   suspension force F = max(0, spring * (x - (1 - targetPosition) * suspensionDistance)
//                            + damper * compression speed), along the object's up;
//   forward (rolling) and sideways tyre forces = friction curve(slip) * stiffness * F, where
//   forwardSlip = (wheel rim speed - ground speed along the wheel) / max(|ground speed|, 1) and
//   sidewaysSlip = sideways ground speed / max(|forward ground speed|, 1).
// The wheel spins under motorTorque and the tyre's reaction (inertia 0.5 * mass * radius^2; the
// reaction never pushes the spin past rolling without slip), then brakeTorque slows it (never
// reversing it): a wheel braked past what the ground can turn is locked at 0 rpm.
// Torques persist until changed, also while the component is disabled.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"

namespace engine {

// Force coefficient over slip: rises from 0 to the extremum, falls to the asymptote, then flat.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    float evaluate(float slip) const;
};

struct WheelHit {
    Vector3 point, normal, forwardDir, sidewaysDir;
    float force = 0;
    float forwardSlip = 0, sidewaysSlip = 0;
    Ref<Collider> collider;
};

class WheelCollider : public Collider {
  public:
    WheelCollider() : Collider(ColliderKind::Wheel) {
        sidewaysFriction.extremumSlip = 0.2f;
        sidewaysFriction.asymptoteSlip = 0.5f;
        sidewaysFriction.asymptoteValue = 0.75f;
    }

    Vector3 center;
    float radius = 0.5f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 4500.0f;
    float targetPosition = 0.5f;
    float wheelDampingRate = 0.25f;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float motorTorque = 0;  // newton metres, positive drives forward
    float brakeTorque = 0;  // newton metres, 0 or more
    float steerAngle = 0;   // degrees about the object's up

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    bool getGroundHit(WheelHit& hit) const;
    // The wheel's world position (centre on the suspension) and rotation (steer and spin).
    void getWorldPose(Vector3& position, Quaternion& rotation) const;

    // Called by the world each step: every wheel works out its forces from the same body state,
    // then all are applied.
    void simulate(float dt);
    void applyForces();

  private:
    float angularVelocity_ = 0;  // radians per second
    float rpm_ = 0;
    float spin_ = 0;  // degrees
    float compression_ = 0;
    bool grounded_ = false;
    WheelHit hit_;
    Vector3 pendingImpulse_, pendingPoint_;
    bool hasPending_ = false;
};

}  // namespace engine

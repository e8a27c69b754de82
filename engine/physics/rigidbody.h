// A rigid body: the object (and the colliders on it and its children) moves under forces,
// gravity and contacts. Settings apply at once; forces are queued and applied at the next
// physics step, after everything game code did before it (velocity writes included), then
// cleared. A body without colliders still moves (no contacts).
//
// Drag law: after each step's integration the velocity is scaled by 1 / (1 + drag * dt)
// (angular likewise with angularDrag), so drag 0 keeps velocity and a large drag stops smoothly.
#pragma once

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physicsTypes.h"

namespace engine {

namespace detail {
struct BodyState;
}

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);  // at least 1e-7; bad values are refused with a warning
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Kinematic bodies follow their transform (or movePosition / moveRotation), push dynamic
    // bodies, and still take part in triggers; velocity writes do not move them.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool detect);

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const Vector3& w);
    // Clamp of |angular velocity| after each step; 7 rad/s by default.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    // Frozen axes are world axes, for position and rotation alike.
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    bool freezeRotation() const {
        return hasFlag(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);

    // Centre of mass in the object's local space. Automatic (the volume-weighted centre of the
    // solid colliders) until set; resetCenterOfMass goes back to automatic.
    Vector3 centerOfMass() const;
    void setCenterOfMass(const Vector3& localPoint);
    void resetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode m) { collisionDetectionMode_ = m; }
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // The body's pose: the object's world pose. Setting it teleports the body (velocity kept).
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    // Moves the body at the next step: kinematic bodies travel there (pushing what is in the
    // way), dynamic bodies are placed there.
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& q);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` (lowered by upwardsModifier along world up, so bodies
    // are lifted) with force * (1 - d / radius) at the body's closest point, where d is that
    // point's distance to the explosion; no push at or beyond the radius; radius 0 (or less)
    // pushes with the full force whatever the distance. A body at the explosion point is pushed
    // straight up.
    void addExplosionForce(float force, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Velocity of the body's material at a world point, and at a local point.
    Vector3 getPointVelocity(const Vector3& worldPoint) const;
    Vector3 getRelativePointVelocity(const Vector3& localPoint) const;
    Vector3 closestPointOnBounds(const Vector3& point) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // World bookkeeping.
    detail::BodyState* physicsState() const { return state_; }
    void setPhysicsState(detail::BodyState* state) { state_ = state; }
    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }
    Vector3 customCenterOfMass() const { return centerOfMass_; }
    Vector3 storedVelocity() const { return velocity_; }
    Vector3 storedAngularVelocity() const { return angularVelocity_; }
    void storeVelocities(const Vector3& v, const Vector3& w) {
        velocity_ = v;
        angularVelocity_ = w;
    }

  private:
    void settingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    float maxAngularVelocity_ = 7.0f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    // Values kept while the body is out of the world, so a re-enabled body goes on moving.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    detail::BodyState* state_ = nullptr;
};

}  // namespace engine

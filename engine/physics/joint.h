// The base of joints between this object's rigid body and a connected body (or the world when
// none). Frames: `anchor` is a point in this object's local space, `axis` the main axis there,
// `secondaryAxis` the second; `connectedAnchor` is in the connected body's local space (world
// space without one) and is worked out from the anchor when `autoConfigureConnectedAnchor`.
//
// Breaking: when the joint's force exceeds breakForce (or its torque breakTorque) after a step,
// the joint is removed, its object gets the engine message "OnJointBreak" with the force as a
// float argument, and the joint component is destroyed.
#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointState;
}

// How one of the six degrees of freedom of a joint frame is held.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// The joint's degrees of freedom as Bullet's six-axis constraint will hold them. Linear axes in
// metres, angular axes in degrees, about the joint frame's X (axis), Y (secondary) and Z.
struct JointAxisSetup {
    ConfigurableJointMotion motion = ConfigurableJointMotion::Locked;
    float low = 0, high = 0;
    bool motor = false;
    float motorTargetVelocity = 0;  // degrees (or metres) per second
    float motorMaxForce = 0;
    bool spring = false;
    float stiffness = 0, damping = 0, target = 0;
    float bounciness = 0;
};
struct JointSetup {
    JointAxisSetup linear[3];
    JointAxisSetup angular[3];
    // Locked linear axes are corrected hard each step (a ragdoll's limbs keep their length under
    // impacts) instead of the solver's soft default.
    bool firmLinearAxes = false;
    // A ball and socket: the linear axes are locked and the angular ones only held within their
    // limits (no motor, spring or bounce). Built as a cheaper constraint whose limits cost solver
    // rows only while they are reached.
    bool ballAndSocket = false;
};

class Joint : public Component {
  public:
    Joint() = default;
    Joint(const Joint& other);
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void setAnchor(const Vector3& a);
    Vector3 axis() const { return axis_; }
    void setAxis(const Vector3& a);
    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(const Vector3& a);
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float t);
    // Whether a force or torque could break it: false while both limits are infinite.
    bool breakable() const;
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // Solver iterations for this joint; 0 (the default) keeps the world's 10. Fewer cost less
    // and hold less firmly (a ragdoll's limbs need few). Negative values are refused.
    int solverIterations() const { return solverIterations_; }
    void setSolverIterations(int iterations);
    // Solver iterations while both bodies rest (move slower than 2 m/s and turn slower than
    // 4 rad/s at the start of a step): a landed ragdoll's joints need fewer passes than
    // falling ones. 0 (the default) keeps `solverIterations` at every speed. Negative values
    // are refused. Read every step; changing it does not rebuild the joint.
    int restingSolverIterations() const { return restingSolverIterations_; }
    void setRestingSolverIterations(int iterations);
    // The force and torque the joint applied in the last step.
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // World bookkeeping.
    // True for joints built as a six-axis constraint; false for those that apply forces.
    virtual bool usesConstraint() const { return true; }
    virtual void describe(JointSetup& setup) const = 0;
    detail::JointState* physicsState() const { return state_; }
    void setPhysicsState(detail::JointState* s) { state_ = s; }
    void setMeasured(const Vector3& force, const Vector3& torque) {
        currentForce_ = force;
        currentTorque_ = torque;
    }
    void setConnectedAnchorFromWorld(const Vector3& a) { connectedAnchor_ = a; }

  protected:
    void changed();

  private:
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    Vector3 secondaryAxis_ = Vector3::up();
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    int solverIterations_ = 0;
    int restingSolverIterations_ = 0;
    Vector3 currentForce_, currentTorque_;
    detail::JointState* state_ = nullptr;
};

}  // namespace engine

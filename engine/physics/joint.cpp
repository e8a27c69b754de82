/*
 * Joint settings are stored on the component and passed on to the physics world while the joint is
 * registered there. The world's bookkeeping hangs off `state_`: setters store the new value first,
 * then write it into that state, call `changed()`, or both, and without a state the value is
 * simply kept. The `describe` overrides translate each joint kind's settings into per-axis motions
 * and ranges, while the hinge's `angle` and `velocity` read back from the Bullet constraint.
 */
#include "engine/physics/joint.h"

#include "engine/core/debug.h"

#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurableJoint.h"
#include "engine/physics/hingeJoint.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The copy takes the settings but not `state_`, which belongs to the original's registration. The
// measured force and torque are not copied either and start at their defaults.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      secondaryAxis_(other.secondaryAxis_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_),
      enableCollision_(other.enableCollision_),
      solverIterations_(other.solverIterations_),
      restingSolverIterations_(other.restingSolverIterations_),
      state_(nullptr) {}

// A joint still holding state is taken out here, so the world is not left with a destroyed joint.
Joint::~Joint() {
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeJoint(*this);
}

void Joint::onEnable() {
    if (PhysicsWorld* w = currentPhysicsWorld()) w->addJoint(*this);
}
void Joint::onDisable() {
    if (PhysicsWorld* w = currentPhysicsWorld(false)) w->removeJoint(*this);
}
void Joint::onDestroy() {
    onDisable();
}

void Joint::changed() {
    if (state_)
        if (PhysicsWorld* w = currentPhysicsWorld(false)) w->jointChanged(*this);
}

void Joint::setBreakForce(float f) {
    breakForce_ = f;
    // Recomputed from both limits, so making one infinite leaves the flag true while the other is
    // finite.
    if (state_) state_->breakable = breakable();
}

void Joint::setBreakTorque(float t) {
    breakTorque_ = t;
    if (state_) state_->breakable = breakable();
}

bool Joint::breakable() const {
    // A NaN limit is never exceeded, as an infinite one.
    constexpr float never = std::numeric_limits<float>::infinity();
    // One finite limit is enough: a force of 500 with infinite torque gives true.
    return breakForce_ < never || breakTorque_ < never;
}

void Joint::setSolverIterations(int iterations) {
    if (iterations < 0) {
        Debug::logWarning("Joint: solver iterations must be 0 or more; value ignored", this);
        return;
    }
    solverIterations_ = iterations;
    if (state_) state_->movingIterations = iterations;
    changed();
}

void Joint::setRestingSolverIterations(int iterations) {
    if (iterations < 0) {
        Debug::logWarning("Joint: resting solver iterations must be 0 or more; value ignored",
                          this);
        return;
    }
    restingSolverIterations_ = iterations;
    if (state_) state_->restingIterations = iterations;
}

void Joint::setConnectedBody(Rigidbody* body) {
    // The assignment must come first, since the world is handed this joint and reads its fields
    // through it.
    connectedBody_ = body, changed();
}
void Joint::setAnchor(const Vector3& a) {
    anchor_ = a, changed();
}
void Joint::setAxis(const Vector3& a) {
    axis_ = a, changed();
}
void Joint::setSecondaryAxis(const Vector3& a) {
    secondaryAxis_ = a, changed();
}
void Joint::setConnectedAnchor(const Vector3& a) {
    connectedAnchor_ = a, changed();
}
void Joint::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on, changed();
}
void Joint::setEnableCollision(bool on) {
    enableCollision_ = on, changed();
}

namespace {
void freeAngular(JointSetup& s, int i) {
    s.angular[i].motion = ConfigurableJointMotion::Free;
}
// Sets only the motion and range; motor, spring and bounciness keep what they held.
void limit(JointAxisSetup& a, float low, float high) {
    a.motion = ConfigurableJointMotion::Limited;
    a.low = low;
    a.high = high;
}
}  // namespace

void HingeJoint::describe(JointSetup& s) const {
    JointAxisSetup& x = s.angular[0];
    // Only the main axis is released; the other five keep the setup's default, Locked. Limits come
    // after this, as they turn Free into Limited.
    freeAngular(s, 0);
    if (useLimits_) limit(x, limits_.min, limits_.max), x.bounciness = limits_.bounciness;
    if (useMotor_) {
        x.motor = true;
        x.motorTargetVelocity = motor_.targetVelocity;
        x.motorMaxForce = motor_.force;
    }
    if (useSpring_) {
        x.spring = true;
        x.stiffness = spring_.spring;
        x.damping = spring_.damper;
        x.target = spring_.targetPosition;
    }
}

void CharacterJoint::describe(JointSetup& s) const {
    // Twist takes its two ends from separate limits, so it may be lopsided, such as -20 to 70.
    // Each swing mirrors one value: 40 gives -40 to 40.
    limit(s.angular[0], lowTwistLimit.limit, highTwistLimit.limit);
    s.firmLinearAxes = enableProjection;
    s.ballAndSocket = true;
    limit(s.angular[1], -swing1Limit.limit, swing1Limit.limit);
    limit(s.angular[2], -swing2Limit.limit, swing2Limit.limit);
}

void ConfigurableJoint::describe(JointSetup& s) const {
    const ConfigurableJointMotion linear[3] = {xMotion, yMotion, zMotion};
    for (int i = 0; i < 3; ++i) {
        s.linear[i].motion = linear[i];
        // One linear limit serves all three axes. The range is filled in whatever the motion,
        // which decides whether it matters.
        s.linear[i].low = -linearLimit.limit;
        s.linear[i].high = linearLimit.limit;
    }
    s.angular[0] = {angularXMotion, lowAngularXLimit.limit, highAngularXLimit.limit};
    s.angular[1] = {angularYMotion, -angularYLimit.limit, angularYLimit.limit};
    s.angular[2] = {angularZMotion, -angularZLimit.limit, angularZLimit.limit};
}

float HingeJoint::angle() const {
    detail::JointState* s = physicsState();
    if (!s || !s->constraint) return 0;
    // The cast relies on the hinge never setting `ballAndSocket`, which selects another constraint
    // type.
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(s->constraint.get());
    // Refreshes the constraint's cached angles and axes from the bodies' present transforms;
    // `getAngle` would otherwise return older values.
    c->calculateTransforms();
    return c->getAngle(0) * 57.29578f;
}

float HingeJoint::velocity() const {
    detail::JointState* s = physicsState();
    if (!s || !s->constraint) return 0;
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(s->constraint.get());
    c->calculateTransforms();
    const btVector3 axis = c->getAxis(0);
    // Spin of A relative to B, projected on the hinge axis and turned from radians to degrees: 2
    // against 0.5 rad/s about it gives about 86 degrees per second.
    btVector3 w = c->getRigidBodyA().getAngularVelocity() - c->getRigidBodyB().getAngularVelocity();
    return float(w.dot(axis)) * 57.29578f;
}

}  // namespace engine

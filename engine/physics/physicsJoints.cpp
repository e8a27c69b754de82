// Joints on Bullet: fixed, hinge and configurable joints are six-axis constraints
// (btGeneric6DofSpring2Constraint) set up from each joint's JointSetup; character joints (a ball
// and socket with limits) are the cheaper RagdollConstraint; spring joints are forces.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/messageArgument.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/joint.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/ragdollConstraint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/springJoint.h"

namespace engine {

using namespace detail;

namespace {
// Joint setups give angles in degrees and Bullet takes radians, so a 90 degree limit goes in as
// about 1.5708.
constexpr float kDeg = 0.017453293f;

// Compares bit patterns rather than values, so -0.0f counts as non-zero because its sign bit is
// set.
bool bitsZero(const btVector3& v) {
    return (std::bit_cast<std::uint32_t>(v.x()) | std::bit_cast<std::uint32_t>(v.y()) |
            std::bit_cast<std::uint32_t>(v.z())) == 0;
}

// The joint frame in world space: origin at the anchor, X along the axis, Y along the
// secondary axis made orthogonal.
btTransform jointFrame(const Joint& j) {
    const Transform& t = j.transform();
    Vector3 x = t.transformDirection(j.axis()).normalized();
    // A normalized axis has a squared length of about 1; anything below 0.5 means it had no usable
    // direction, and the right vector stands in.
    if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
    Vector3 y = t.transformDirection(j.secondaryAxis());
    // Takes away the part of the secondary axis that lies along x: with x (1, 0, 0) and a
    // secondary axis (1, 1, 0), y becomes (0, 1, 0). A parallel secondary axis leaves nothing, and
    // the next line picks a perpendicular instead.
    y = (y - x * Vector3::dot(x, y)).normalized();
    if (y.sqrMagnitude() < 0.5f) y = Vector3::anyPerpendicular(x).normalized();
    const Vector3 z = Vector3::cross(x, y);
    // btMatrix3x3 takes its values row by row, so the three axes end up as columns and the basis
    // turns joint space into world space.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, toBt(t.transformPoint(j.anchor())));
}

// ballAndSocket passes on only angular limits and the firm anchor flag. A setup with a linear axis
// that is not locked, a motor, a spring or an angular bounce must go to sixAxis, or that setting
// would be silently lost.
bool isBallAndSocket(const JointSetup& setup) {
    if (!setup.ballAndSocket) return false;
    for (const JointAxisSetup& ax : setup.linear)
        if (ax.motion != ConfigurableJointMotion::Locked || ax.motor || ax.spring) return false;
    for (const JointAxisSetup& ax : setup.angular)
        if (ax.motor || ax.spring || ax.bounciness > 0) return false;
    return true;
}

// `inA`: the frame in body a; `connectedWorld`: the connected frame in the world, held by body
// b or, without one, by the world itself.
std::unique_ptr<btTypedConstraint> ballAndSocket(const JointSetup& setup, btRigidBody& a,
                                                 btRigidBody* b, const btTransform& inA,
                                                 const btTransform& connectedWorld) {
    // The body pair in the six-axis form's order, so the angles and their limits are the same.
    std::unique_ptr<RagdollConstraint> c =
        b ? std::make_unique<RagdollConstraint>(a, *b, inA,
                                                b->getWorldTransform().inverse() * connectedWorld)
          : std::make_unique<RagdollConstraint>(a, inA, connectedWorld);
    for (int i = 0; i < 3; ++i) {
        const JointAxisSetup& ax = setup.angular[i];
        switch (ax.motion) {
            case ConfigurableJointMotion::Locked:
                c->setAngularLimit(i, 0, 0);
                break;
            case ConfigurableJointMotion::Limited:
                // Put in order first, because a lower bound above the upper one is how a free axis
                // is written below. A low of 40 and a high of -20 become -0.349 to 0.698 radians.
                c->setAngularLimit(i, std::min(ax.low, ax.high) * kDeg,
                                   std::max(ax.low, ax.high) * kDeg);
                break;
            case ConfigurableJointMotion::Free:
                c->setAngularLimit(i, 1, -1);
                break;
        }
    }
    c->setFirmAnchors(setup.firmLinearAxes);
    return c;
}

std::unique_ptr<btTypedConstraint> sixAxis(const JointSetup& setup, btRigidBody& a, btRigidBody* b,
                                           const btTransform& inA,
                                           const btTransform& connectedWorld) {
    std::unique_ptr<btGeneric6DofSpring2Constraint> c;
    if (b) {
        c = std::make_unique<btGeneric6DofSpring2Constraint>(
            a, *b, inA, b->getWorldTransform().inverse() * connectedWorld, RO_XYZ);
    } else {
        // Bullet's one-body form holds its body (as body B) to a frame fixed in the world.
        c = std::make_unique<btGeneric6DofSpring2Constraint>(a, inA, RO_XYZ);
        // Bullet's fixed body sits at the world origin, so the world frame serves as its local
        // frame without conversion.
        c->getFrameOffsetA() = connectedWorld;
    }
    for (int i = 0; i < 6; ++i) {
        // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5, so index 4 reads
        // setup.angular[1] and its angles are scaled to radians.
        const JointAxisSetup& ax = i < 3 ? setup.linear[i] : setup.angular[i - 3];
        const float unit = i < 3 ? 1.0f : kDeg;
        switch (ax.motion) {
            case ConfigurableJointMotion::Locked:
                c->setLimit(i, 0, 0);
                break;
            case ConfigurableJointMotion::Limited:
                // Bullet treats a lower limit above the upper one as a free axis, so swapped
                // bounds would otherwise release the joint; the Free case relies on this with 1
                // and -1.
                c->setLimit(i, std::min(ax.low, ax.high) * unit, std::max(ax.low, ax.high) * unit);
                break;
            case ConfigurableJointMotion::Free:
                c->setLimit(i, 1, -1);
                break;
        }
        if (ax.bounciness > 0) c->setBounce(i, ax.bounciness);
        if (ax.motor) {
            c->enableMotor(i, true);
            c->setTargetVelocity(i, ax.motorTargetVelocity * unit);
            c->setMaxMotorForce(i, ax.motorMaxForce);
        }
        if (ax.spring) {
            c->enableSpring(i, true);
            c->setStiffness(i, ax.stiffness);
            c->setDamping(i, ax.damping);
            // Only the target is converted. Stiffness and damping go in as given, so on an angular
            // axis they act per radian.
            c->setEquilibriumPoint(i, ax.target * unit);
        }
    }
    if (setup.firmLinearAxes)
        for (int i = 0; i < 3; ++i) {
            // Corrects most of the anchors' drift in each step and leaves no softness in the stop.
            // Only the linear axes get this; the angular ones keep Bullet's defaults.
            c->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, i);
            c->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, i);
        }
    return c;
}

}  // namespace

// The Bullet world holds a plain pointer to the constraint, so it must be taken out before the
// reset frees it. The record itself stays in the joints list with no bodies, which makes
// applySprings pass over it.
void WorldState::destroyJoint(JointState& j) {
    if (j.articulation) dissolve(*j.articulation);
    if (j.constraint) world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = nullptr;
}

void WorldState::buildJoint(JointState& j) {
    destroyJoint(j);
    // Cleared before the early return below, so a joint whose own body is not there yet stays
    // unbuilt until something marks it dirty again.
    j.dirty = false;
    Joint& joint = *j.joint;
    Rigidbody* own = joint.getComponent<Rigidbody>();
    if (!own || !own->physicsState() || !own->physicsState()->body) return;
    j.bodyA = own->physicsState();
    Rigidbody* other = joint.connectedBody();
    // Stays null when there is no connected body or it has no Bullet body; the constraint then
    // holds to a point in the world.
    j.bodyB = other && other->physicsState() && other->physicsState()->body ? other->physicsState()
                                                                            : nullptr;
    joinIfTied(*j.bodyA, j.bodyB);
    if (j.bodyB) joinIfTied(*j.bodyB, j.bodyA);
    const btTransform world = jointFrame(joint);
    if (joint.autoConfigureConnectedAnchor()) {
        const Vector3 w = toEngine(world.getOrigin());
        // The connected anchor is kept in the connected body's space, or in world space without
        // one. It is set before the constraint check so that spring joints get it too, and before
        // the connected frame below reads it.
        joint.setConnectedAnchorFromWorld(other ? other->transform().inverseTransformPoint(w) : w);
    }
    // Spring joints stop here with bodyA set and no constraint, which is the state applySprings
    // looks for.
    if (!joint.usesConstraint()) return;
    btRigidBody& a = *j.bodyA->body;
    const btTransform inA = a.getWorldTransform().inverse() * world;
    // Both frames share one rotation, so the pose at the time of building becomes the joint's zero
    // angle, and each rebuild takes the current pose as the new zero. Only the origin moves, to
    // the connected anchor.
    btTransform connectedWorld = world;
    if (j.bodyB) {
        connectedWorld.setOrigin(toBt(other->transform().transformPoint(joint.connectedAnchor())));
    } else {
        connectedWorld.setOrigin(toBt(joint.connectedAnchor()));
    }
    JointSetup setup;
    joint.describe(setup);
    btRigidBody* b = j.bodyB ? j.bodyB->body.get() : nullptr;
    std::unique_ptr<btTypedConstraint> c = isBallAndSocket(setup)
                                               ? ballAndSocket(setup, a, b, inA, connectedWorld)
                                               : sixAxis(setup, a, b, inA, connectedWorld);
    // In Bullet -1 means the solver's own iteration count, which a new constraint already has, so
    // only a positive count needs setting.
    j.iterationsSet = joint.solverIterations() > 0 ? joint.solverIterations() : -1;
    if (j.iterationsSet > 0) c->setOverrideNumSolverIterations(j.iterationsSet);
    // The solver writes into the joint's record, where checkJointBreaks reads it. The record must
    // therefore outlive the constraint and keep its address, which it does as a separate heap
    // object even when the joints list grows.
    c->setJointFeedback(&j.feedback);
    c->enableFeedback(true);
    j.constraint = std::move(c);
    // Bullet's second argument turns off collision between the linked bodies, hence the negation.
    // The local transform named world hides the member, so this-> is needed.
    this->world->addConstraint(j.constraint.get(), !joint.enableCollision());
    const auto* character = dynamic_cast<const CharacterJoint*>(&joint);
    j.articulated = character && character->articulated;
    if (j.articulated) articulationsDirty = true;
    a.activate(true);
}

void WorldState::pickJointIterations() {
    // Joints with a resting count take it while both their bodies are slow; the solver reads
    // the count anew each step.
    constexpr float kRestingSpeed = 2.0f, kRestingSpin = 4.0f;
    const auto rests = [&](const BodyState* b) {
        // A missing body counts as resting, so a joint held to the world is judged by its one body
        // alone.
        if (!b || !b->body) return true;
        // A kinematic body in the world without a move target was stopped by applyPending.
        if (b->kinematic && b->inWorld && !b->reachedTarget) return true;
        const btRigidBody& body = *b->body;
        // Squares are compared to spare the roots: speed 1.5 with spin 3 gives 2.25 < 4 and 9 < 16
        // and rests, while spin 4.5 gives 20.25 and does not.
        return !body.isActive() ||
               (body.getLinearVelocity().length2() < kRestingSpeed * kRestingSpeed &&
                body.getAngularVelocity().length2() < kRestingSpin * kRestingSpin);
    };
    for (std::size_t i = 0; i < joints.size(); ++i) {
        prefetchRecords(joints, i, [](const JointState& ahead) {
            if (ahead.restingIterations == 0) return;
            __builtin_prefetch(ahead.bodyA);
            __builtin_prefetch(ahead.bodyB);
        });
        JointState& j = *joints[i];
        if (!j.joint || !j.constraint || j.broken || j.articulation) continue;
        const int resting = j.restingIterations;
        // A resting count of zero opts out, leaving the count that buildJoint set.
        if (resting == 0) continue;
        // With a resting count of 4 and a moving count of 0, a slow pair gets 4 and a fast one
        // gets -1, the solver's default.
        const int n = rests(j.bodyA) && rests(j.bodyB) ? resting : j.movingIterations;
        // Written only when it changes: most joints keep their count from step to step.
        if (const int count = n > 0 ? n : -1; count != j.iterationsSet) {
            j.constraint->setOverrideNumSolverIterations(count);
            j.iterationsSet = count;
        }
    }
}

void WorldState::rebuildJoints() {
    jointsDirty = false;
    // Broken joints are passed over even when dirty, so a later jointChanged cannot bring one
    // back.
    for (auto& j : joints)
        if (j->dirty && !j->broken) buildJoint(*j);
}

void WorldState::applySprings(float dt) {
    for (auto& jp : joints) {
        JointState& j = *jp;
        if (!j.joint || j.constraint || j.joint->usesConstraint()) continue;
        auto* spring = dynamic_cast<SpringJoint*>(j.joint);
        if (!spring || !j.bodyA || j.broken) continue;
        const Vector3 pa = spring->transform().transformPoint(spring->anchor());
        Rigidbody* other = spring->connectedBody();
        const Vector3 pb = other ? other->transform().transformPoint(spring->connectedAnchor())
                                 : spring->connectedAnchor();
        const Vector3 delta = pb - pa;
        const float d = delta.magnitude();
        float excess = 0;
        // Tolerance decides when the spring acts, but the excess is measured from the limit
        // itself. With limits 1 and 3 and a tolerance of 0.025, a distance of 3.02 gives nothing,
        // 3.5 gives 0.5 and 0.5 gives -0.5, which pushes the ends apart.
        if (d > spring->maxDistance + spring->tolerance)
            excess = d - spring->maxDistance;
        else if (d < spring->minDistance - spring->tolerance)
            excess = d - spring->minDistance;
        // Ends that nearly coincide give no direction to divide out. The measure is zeroed so that
        // an earlier step's force does not linger.
        if (excess == 0 || d < 1e-6f) {
            spring->setMeasured(Vector3::zero(), Vector3::zero());
            continue;
        }
        const Vector3 dir = delta / d;
        Rigidbody* own = j.bodyA->rb;
        const Vector3 va = own->getPointVelocity(pa);
        const Vector3 vb = other ? other->getPointVelocity(pb) : Vector3::zero();
        const float separating = Vector3::dot(vb - va, dir);
        // The direction runs from this body's anchor to the other, so a positive force pulls them
        // together. Spring 100, excess 0.5, damper 10 and ends closing at 1 give 50 - 10 = 40.
        const Vector3 force = dir * (spring->spring * excess + spring->damper * separating);
        own->addForceAtPosition(force, pa);
        if (other) other->addForceAtPosition(-force, pb);
        spring->setMeasured(force, Vector3::zero());
        (void)dt;
    }
}

void WorldState::checkJointBreaks() {
    // Gathered first and reported after the loop, because a message handler may remove joints and
    // so reorder the list being walked.
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (auto& jp : joints) {
        JointState& j = *jp;
        if (j.broken || !j.joint) continue;
        Vector3 force, torque;
        if (j.constraint) {
            const btVector3& fa = j.feedback.m_appliedForceBodyA;
            const btVector3& ta = j.feedback.m_appliedTorqueBodyA;
            // Zero to the bit, so the joint's last measure is left exactly as it would be set.
            const bool zero = bitsZero(fa) && bitsZero(ta);
            // Skips only when the last stored measure was zero as well; the first zero after a
            // load must still be written.
            if (zero && j.measuredZero && !j.breakable) continue;
            force = toEngine(fa);
            torque = toEngine(ta);
            j.joint->setMeasured(force, torque);
            j.measuredZero = zero;
        } else {
            force = j.joint->currentForce();
        }
        const float f = force.magnitude(), t = torque.magnitude();
        // The comparison is strict, so a load equal to the limit holds, and either force or torque
        // is enough to break the joint.
        if (f > j.joint->breakForce() || t > j.joint->breakTorque()) {
            j.broken = true;
            destroyJoint(j);
            broken.emplace_back(j.joint, f);
        }
    }
    // Reported after the step; the joint component goes at the end of the frame.
    for (auto& [joint, force] : broken) {
        Joint* j = joint.get();
        // The handler for an earlier joint may have destroyed this one, and its own handler may do
        // so too, hence the second check after the message.
        if (!j) continue;
        j->sceneObject().sendMessage("OnJointBreak", MessageArgument(force));
        if (joint) Object::destroy(joint.get());
    }
}

void PhysicsWorld::addJoint(Joint& j) {
    state_->structureChanged = true;
    if (j.physicsState()) return;
    auto st = std::make_unique<JointState>();
    st->joint = &j;
    st->movingIterations = j.solverIterations();
    st->restingIterations = j.restingSolverIterations();
    st->breakable = j.breakable();
    // The index must match the record's place in the list, since removeJoint finds it that way.
    st->index = static_cast<std::uint32_t>(state_->joints.size());
    j.setPhysicsState(st.get());
    state_->joints.push_back(std::move(st));
    // Nothing is built here; rebuildJoints makes the constraint later.
    state_->jointsDirty = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
    state_->structureChanged = true;
    JointState* st = j.physicsState();
    if (!st) return;
    WorldState& s = *state_;
    // The constraint has to leave the world before pop_back frees the record that owns it and its
    // feedback.
    s.destroyJoint(*st);
    j.setPhysicsState(nullptr);
    const size_t i = st->index;
    // The last record fills the gap, so the list keeps no order. Removing index 1 of 5 moves
    // record 4 into slot 1 and rewrites its index; removing the last one swaps it with itself.
    std::swap(s.joints[i], s.joints.back());
    s.joints[i]->index = static_cast<std::uint32_t>(i);
    s.joints.pop_back();
}

// Only marks the record, so several changes before the next rebuildJoints cost a single rebuild.
void PhysicsWorld::jointChanged(Joint& j) {
    state_->structureChanged = true;
    if (JointState* st = j.physicsState()) {
        st->dirty = true;
        state_->jointsDirty = true;
    }
}

}  // namespace engine

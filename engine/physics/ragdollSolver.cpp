#include "engine/physics/ragdollSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ragdollConstraint.h"

namespace engine::detail {

namespace {

// The share of last step's impulses a joint starts the next with.
constexpr btScalar kWarmStart = 1.0f;

const btMatrix3x3& zeroMatrix() {
    static const btMatrix3x3 zero(0, 0, 0, 0, 0, 0, 0, 0, 0);
    return zero;
}

bool unitFactors(const btRigidBody& b) {
    const btVector3 one(1, 1, 1);
    return b.getLinearFactor() == one && b.getAngularFactor() == one;
}

// Ball joints with firm anchors on bodies free on every axis are solved here.
RagdollConstraint* ours(btTypedConstraint* c) {
    if (!RagdollConstraint::is(*c)) return nullptr;
    auto* ball = static_cast<RagdollConstraint*>(c);
    if (!ball->firmAnchors() || !unitFactors(c->getRigidBodyA()) ||
        !unitFactors(c->getRigidBodyB()))
        return nullptr;
    return ball;
}

// m [r], with [r] the cross product with r (m [r] v = m (r x v)).
btMatrix3x3 timesCross(const btMatrix3x3& m, const btVector3& r) {
    btMatrix3x3 t;
    for (int i = 0; i < 3; ++i) {
        const btVector3& row = m[i];
        t[i].setValue(row.y() * r.z() - row.z() * r.y(), row.z() * r.x() - row.x() * r.z(),
                      row.x() * r.y() - row.y() * r.x());
    }
    return t;
}

// k -= [r] t, kept symmetric (xx xy xz yy yz zz): [r] m [r] is, for a symmetric m.
void subtractCrossTimes(const btVector3& r, const btMatrix3x3& t, btScalar k[6]) {
    const btScalar x = r.x(), y = r.y(), z = r.z();
    k[0] -= -z * t[1][0] + y * t[2][0];
    k[1] -= -z * t[1][1] + y * t[2][1];
    k[2] -= -z * t[1][2] + y * t[2][2];
    k[3] -= z * t[0][1] - x * t[2][1];
    k[4] -= z * t[0][2] - x * t[2][2];
    k[5] -= -y * t[0][2] + x * t[1][2];
}

}  // namespace

void RagdollSolver::prepareSolve(int numBodies, int numManifolds) {
    ++step_;
    btSequentialImpulseConstraintSolver::prepareSolve(numBodies, numManifolds);
}

btScalar RagdollSolver::solveGroupCacheFriendlySetup(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    // The joints that are not ours go to Bullet's setup.
    others_.resize(0);
    balls_.resize(0);
    limits_.resize(0);
    for (int i = 0; i < numConstraints; ++i)
        if (!ours(constraints[i])) others_.push_back(constraints[i]);
    btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, others_.size() ? &others_[0] : nullptr,
        others_.size(), info, debugDrawer);
    if (others_.size() == numConstraints) return 0;
    for (int i = 0; i < numConstraints; ++i)
        if (RagdollConstraint* ball = ours(constraints[i])) setUpBall(*ball, info);
    return 0;
}

void RagdollSolver::setUpBall(RagdollConstraint& joint, const btContactSolverInfo& info) {
    if (btJointFeedback* fb = joint.getJointFeedback()) {
        fb->m_appliedForceBodyA.setZero();
        fb->m_appliedTorqueBodyA.setZero();
        fb->m_appliedForceBodyB.setZero();
        fb->m_appliedTorqueBodyB.setZero();
    }
    if (!joint.isEnabled()) return;
    joint.internalSetAppliedImpulse(0);
    btTypedConstraint::btConstraintInfo1 rows;
    joint.getInfo1(&rows);  // the frames, the angles and which limit rows this step needs
    joint.stepFps_ = 1 / info.m_timeStep;
    joint.stepErp_ = info.m_erp;
    btRigidBody& bodyA = joint.getRigidBodyA();
    btRigidBody& bodyB = joint.getRigidBodyB();
    if (bodyA.getInvMass() == 0 && bodyB.getInvMass() == 0) return;

    Ball ball{};
    ball.joint = &joint;
    ball.a = getOrInitSolverBody(bodyA, info.m_timeStep);
    ball.b = getOrInitSolverBody(bodyB, info.m_timeStep);
    if (ball.a == ball.b) return;
    const int override = joint.getOverrideNumSolverIterations();
    ball.passes = override > 0 ? override : info.m_numIterations;
    m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, ball.passes);
    ball.invMassA = bodyA.getInvMass();
    ball.invMassB = bodyB.getInvMass();
    const btMatrix3x3& invIA =
        bodyA.getInvMass() != 0 ? bodyA.getInvInertiaTensorWorld() : zeroMatrix();
    const btMatrix3x3& invIB =
        bodyB.getInvMass() != 0 ? bodyB.getInvInertiaTensorWorld() : zeroMatrix();
    ball.rA = joint.worldA_.getOrigin() - bodyA.getCenterOfMassPosition();
    ball.rB = joint.worldB_.getOrigin() - bodyB.getCenterOfMassPosition();

    // The velocities the step starts from: the bodies' own with this step's forces, as Bullet
    // takes them for its rows.
    const btSolverBody& solverA = m_tmpSolverBodyPool[ball.a];
    const btSolverBody& solverB = m_tmpSolverBodyPool[ball.b];
    const btVector3 vA = bodyA.getLinearVelocity() + solverA.m_externalForceImpulse;
    const btVector3 wA = bodyA.getAngularVelocity() + solverA.m_externalTorqueImpulse;
    const btVector3 vB = bodyB.getLinearVelocity() + solverB.m_externalForceImpulse;
    const btVector3 wB = bodyB.getAngularVelocity() + solverB.m_externalTorqueImpulse;

    // The anchors: K maps an impulse on A (its opposite on B) to the change of the anchors'
    // relative velocity, (mA + mB) - [rA] IA [rA] - [rB] IB [rB] with [r] the cross product.
    ball.turnA = timesCross(invIA, ball.rA);
    ball.turnB = timesCross(invIB, ball.rB);
    const btScalar linear = ball.invMassA + ball.invMassB;
    btScalar K[6] = {linear, 0, 0, linear, 0, linear};  // xx xy xz yy yz zz
    subtractCrossTimes(ball.rA, ball.turnA, K);
    subtractCrossTimes(ball.rB, ball.turnB, K);
    // K is symmetric: its inverse from the cofactors.
    const btScalar cxx = K[3] * K[5] - K[4] * K[4], cxy = K[2] * K[4] - K[1] * K[5],
                   cxz = K[1] * K[4] - K[2] * K[3];
    const btScalar det = K[0] * cxx + K[1] * cxy + K[2] * cxz;
    if (std::fabs(det) > SIMD_EPSILON) {
        const btScalar s = 1 / det;
        const btScalar cyy = K[0] * K[5] - K[2] * K[2], cyz = K[1] * K[2] - K[0] * K[4],
                       czz = K[0] * K[3] - K[1] * K[1];
        ball.invK.setValue(cxx * s, cxy * s, cxz * s, cxy * s, cyy * s, cyz * s, cxz * s, cyz * s,
                           czz * s);
    } else {
        ball.invK = zeroMatrix();
    }
    const btScalar linearK = ball.joint->stepFps_ * RagdollConstraint::kFirmErp;
    const btVector3 u = (vA + wA.cross(ball.rA)) - (vB + wB.cross(ball.rB));
    ball.target =
        linearK * (joint.worldB_.getOrigin() - joint.worldA_.getOrigin()) - info.m_damping * u;

    const bool warm = joint.warmStep_ + 1 == step_;
    ball.impulse = warm ? joint.warmAnchor_ * kWarmStart : btVector3(0, 0, 0);

    // The limits, as RagdollConstraint::getInfo2 sets them up.
    ball.firstLimit = limits_.size();
    ball.limitCount = 0;
    const btScalar angularK = ball.joint->stepFps_ * info.m_erp;
    for (int i = 0; i < 3; ++i) {
        const RagdollConstraint::Row row = joint.rows_[i];
        if (row == RagdollConstraint::Row::none) continue;
        Limit limit{};
        limit.angle = i;
        limit.axis = joint.rateAxis_[i] * (row == RagdollConstraint::Row::high ? -1 : 1);
        limit.turnA = invIA * limit.axis;
        limit.turnB = invIB * limit.axis;
        limit.cfm = info.m_globalCfm;
        const btScalar k = limit.axis.dot(limit.turnA) + limit.axis.dot(limit.turnB) + limit.cfm;
        limit.invK = k > SIMD_EPSILON ? 1 / k : 0;
        const btScalar gap = row == RagdollConstraint::Row::high ? joint.high_[i] - joint.angles_[i]
                                                                 : joint.angles_[i] - joint.low_[i];
        limit.target = -angularK * gap - info.m_damping * limit.axis.dot(wA - wB);
        limit.low = row == RagdollConstraint::Row::locked ? -SIMD_INFINITY : 0;
        limit.high = SIMD_INFINITY;
        limit.impulse = 0;
        if (warm && joint.warmRow_[i] == row)
            limit.impulse = std::clamp(joint.warmLimit_[i] * kWarmStart, limit.low, limit.high);
        limits_.push_back(limit);
        ++ball.limitCount;
    }

    // Warm start: last step's impulses applied before the first pass.
    btSolverBody& a = m_tmpSolverBodyPool[ball.a];
    btSolverBody& b = m_tmpSolverBodyPool[ball.b];
    btVector3 turnA = ball.turnA * ball.impulse;
    btVector3 turnB = ball.turnB * ball.impulse;
    for (int i = 0; i < ball.limitCount; ++i) {
        const Limit& limit = limits_[ball.firstLimit + i];
        turnA += limit.turnA * limit.impulse;
        turnB += limit.turnB * limit.impulse;
    }
    a.m_deltaLinearVelocity += ball.impulse * ball.invMassA;
    a.m_deltaAngularVelocity += turnA;
    b.m_deltaLinearVelocity -= ball.impulse * ball.invMassB;
    b.m_deltaAngularVelocity -= turnB;
    balls_.push_back(ball);
}

btScalar RagdollSolver::solveBall(Ball& ball) {
    btSolverBody& a = m_tmpSolverBodyPool[ball.a];
    btSolverBody& b = m_tmpSolverBodyPool[ball.b];
    // The anchors in one block: the impulse that brings their relative velocity to the target.
    const btVector3 u = (a.m_deltaLinearVelocity + a.m_deltaAngularVelocity.cross(ball.rA)) -
                        (b.m_deltaLinearVelocity + b.m_deltaAngularVelocity.cross(ball.rB));
    const btVector3 d = ball.invK * (ball.target - u);
    ball.impulse += d;
    a.m_deltaLinearVelocity += d * ball.invMassA;
    a.m_deltaAngularVelocity += ball.turnA * d;
    b.m_deltaLinearVelocity -= d * ball.invMassB;
    b.m_deltaAngularVelocity -= ball.turnB * d;
    btScalar residual = d.length2();
    // The limits, one-sided rows.
    for (int i = 0; i < ball.limitCount; ++i) {
        Limit& limit = limits_[ball.firstLimit + i];
        const btScalar rate = limit.axis.dot(a.m_deltaAngularVelocity - b.m_deltaAngularVelocity);
        btScalar delta = limit.invK * (limit.target - rate - limit.cfm * limit.impulse);
        const btScalar sum = std::clamp(limit.impulse + delta, limit.low, limit.high);
        delta = sum - limit.impulse;
        limit.impulse = sum;
        a.m_deltaAngularVelocity += limit.turnA * delta;
        b.m_deltaAngularVelocity -= limit.turnB * delta;
        residual += delta * delta;
    }
    return residual;
}

btScalar RagdollSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                          btPersistentManifold** manifolds,
                                                          int numManifolds, btTypedConstraint**,
                                                          int, const btContactSolverInfo& info,
                                                          btIDebugDraw* debugDrawer) {
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, others_.size() ? &others_[0] : nullptr,
        others_.size(), info, debugDrawer);
}

btScalar RagdollSolver::solveSingleIteration(int iteration, btCollisionObject** bodies,
                                             int numBodies, btPersistentManifold** manifolds,
                                             int numManifolds, btTypedConstraint** constraints,
                                             int numConstraints, const btContactSolverInfo& info,
                                             btIDebugDraw* debugDrawer) {
    btScalar residual = 0;
    for (int i = 0; i < balls_.size(); ++i)
        if (iteration < balls_[i].passes) residual += solveBall(balls_[i]);
    residual += btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
        debugDrawer);
    return residual;
}

void RagdollSolver::writeBackBall(const Ball& ball, const btContactSolverInfo& info) {
    RagdollConstraint& joint = *ball.joint;
    btVector3 torqueA = ball.rA.cross(ball.impulse), torqueB = ball.rB.cross(ball.impulse);
    const btVector3 magnitude = ball.impulse.absolute();
    btScalar largest = magnitude[magnitude.maxAxis()];
    btScalar last = ball.impulse.z();
    for (int i = 0; i < 3; ++i) {
        joint.warmRow_[i] = RagdollConstraint::Row::none;
        joint.warmLimit_[i] = 0;
    }
    for (int i = 0; i < ball.limitCount; ++i) {
        const Limit& limit = limits_[ball.firstLimit + i];
        torqueA += limit.axis * limit.impulse;
        torqueB += limit.axis * limit.impulse;
        largest = std::max(largest, std::fabs(limit.impulse));
        last = limit.impulse;
        joint.warmRow_[limit.angle] = joint.rows_[limit.angle];
        joint.warmLimit_[limit.angle] = limit.impulse;
    }
    joint.warmAnchor_ = ball.impulse;
    joint.warmStep_ = step_;
    if (btJointFeedback* fb = joint.getJointFeedback()) {
        const btScalar perSecond = 1 / info.m_timeStep;
        fb->m_appliedForceBodyA += ball.impulse * perSecond;
        fb->m_appliedTorqueBodyA += torqueA * perSecond;
        fb->m_appliedForceBodyB -= ball.impulse * perSecond;
        fb->m_appliedTorqueBodyB -= torqueB * perSecond;
    }
    joint.internalSetAppliedImpulse(last);
    if (largest >= joint.getBreakingImpulseThreshold()) joint.setEnabled(false);
}

btScalar RagdollSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                      const btContactSolverInfo& info) {
    for (int i = 0; i < balls_.size(); ++i) writeBackBall(balls_[i], info);
    balls_.resize(0);
    limits_.resize(0);
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies,
                                                                              info);
}

}  // namespace engine::detail

#include "engine/physics/ragdollSolver.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/ragdollConstraint.h"

namespace engine::detail {

namespace {

// The share of last step's impulses a joint starts the next with.
constexpr btScalar kWarmStart = 1.0f;
// A joint takes no more passes in a step once a pass found its anchors' relative velocity, and
// each limit row's rate it changed, this close to their targets (m/s, rad/s): what is left would
// part the anchors by a few micrometres a step, which the next step's error reduction takes back.
constexpr btScalar kSettled = 1e-4f;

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

// x y z of `v`, the fourth lane zero.
Lanes lanes(const btVector3& v) {
    return Lanes{v.x(), v.y(), v.z(), 0};
}

// A solver body's velocity change, all four floats (Bullet keeps the fourth and never reads it).
Lanes load(const btVector3& v) {
    Lanes l;
    std::memcpy(&l, v.m_floats, sizeof l);
    return l;
}
void store(btVector3& v, Lanes l) {
    std::memcpy(v.m_floats, &l, sizeof l);
}

// w x r, with r given as (y z x) and (z x y): the same products and differences as
// btVector3::cross.
Lanes cross(Lanes w, Lanes ryzx, Lanes rzxy) {
    return shuffle<1, 2, 0>(w) * rzxy - shuffle<2, 0, 1>(w) * ryzx;
}

// m v for m given by its columns: each lane sums its row left to right, as btMatrix3x3 does.
Lanes times(const Lanes m[3], Lanes v) {
    return m[0] * v[0] + m[1] * v[1] + m[2] * v[2];
}

// The columns of m, as lanes: its rows transposed.
void columns(const btMatrix3x3& m, Lanes c[3]) {
    const Lanes zero{0, 0, 0, 0};
    const Lanes r0 = load(m[0]), r1 = load(m[1]), r2 = load(m[2]);
    const Lanes xy01 = mix<0, 4, 1, 5>(r0, r1), z01 = mix<2, 6, 3, 7>(r0, r1);
    const Lanes xy2 = mix<0, 4, 1, 5>(r2, zero), z2 = mix<2, 6, 3, 7>(r2, zero);
    c[0] = mix<0, 1, 4, 5>(xy01, xy2);
    c[1] = mix<2, 3, 6, 7>(xy01, xy2);
    c[2] = mix<0, 1, 4, 5>(z01, z2);
}

// The columns of m [r] (m by its columns), with [r] the cross product with r
// (m [r] v = m (r x v)): row i of m [r] is row i of m crossed with r.
void timesCross(const Lanes m[3], Lanes r, Lanes t[3]) {
    t[0] = m[1] * r[2] - m[2] * r[1];
    t[1] = m[2] * r[0] - m[0] * r[2];
    t[2] = m[0] * r[1] - m[1] * r[0];
}

// btSolverBody::internalApplyImpulse, with its products in its order; a static side (no
// original body) takes none.
void applyImpulse(btSolverBody& body, const btVector3& normal, const btVector3& angular,
                  btScalar delta) {
    if (!body.m_originalBody) return;
    const Lanes linear = load(normal) * load(body.m_invMass) * delta;
    store(body.m_deltaLinearVelocity,
          load(body.m_deltaLinearVelocity) + xyz(linear * load(body.m_linearFactor)));
    store(body.m_deltaAngularVelocity,
          load(body.m_deltaAngularVelocity) +
              xyz(load(angular) * (delta * load(body.m_angularFactor))));
}

// One of Bullet's rows (a contact, its friction, a joint's row), solved as Bullet's own scalar
// row solver does it, with the same products and sums in the same order, on four-float
// vectors: `upper` bounds the impulse above as well as below. Returns what Bullet's returns
// (the impulse's change over the row's effective mass: only whether it is zero is read).
template <bool upper>
btScalar solveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    const btScalar rateA = dot(load(c.m_contactNormal1), load(a.m_deltaLinearVelocity)) +
                           dot(load(c.m_relpos1CrossNormal), load(a.m_deltaAngularVelocity));
    const btScalar rateB = dot(load(c.m_contactNormal2), load(b.m_deltaLinearVelocity)) +
                           dot(load(c.m_relpos2CrossNormal), load(b.m_deltaAngularVelocity));
    delta -= rateA * c.m_jacDiagABInv;
    delta -= rateB * c.m_jacDiagABInv;
    const btScalar sum = btScalar(c.m_appliedImpulse) + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_lowerLimit;
    } else if (upper && sum > c.m_upperLimit) {
        delta = c.m_upperLimit - c.m_appliedImpulse;
        c.m_appliedImpulse = c.m_upperLimit;
    } else {
        c.m_appliedImpulse = sum;
    }
    applyImpulse(a, c.m_contactNormal1, c.m_angularComponentA, delta);
    applyImpulse(b, c.m_contactNormal2, c.m_angularComponentB, delta);
    return btScalar(delta * (1. / c.m_jacDiagABInv));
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
    ours_.resize(0);
    balls_.resize(0);
    limits_.resize(0);
    for (int i = 0; i < numConstraints; ++i)
        if (RagdollConstraint* ball = ours(constraints[i]))
            ours_.push_back(ball);
        else
            others_.push_back(constraints[i]);
    btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, others_.size() ? &others_[0] : nullptr,
        others_.size(), info, debugDrawer);
    // Bullet's rows on the row solvers above (its set-up puts its own back when the solver
    // mode changes).
    setConstraintRowSolverGeneric(&solveRow<true>);
    setConstraintRowSolverLowerLimit(&solveRow<false>);
    for (int i = 0; i < ours_.size(); ++i) setUpBall(*ours_[i], info);
    holdPassesWhereTouched(manifolds, numManifolds);
    return 0;
}

int RagdollSolver::root(int body) {
    while (group_[body] != body) body = group_[body] = group_[group_[body]];
    return body;
}

void RagdollSolver::holdPassesWhereTouched(btPersistentManifold** manifolds, int numManifolds) {
    // The bodies joined by our joints, in groups (a ragdoll each, or a few held to the same
    // static body), and whether anything else acts on a group: a contact or another joint.
    if (balls_.size() == 0) return;
    const int count = m_tmpSolverBodyPool.size();
    group_.resize(count);
    touched_.resize(count);
    for (int i = 0; i < count; ++i) {
        group_[i] = i;
        touched_[i] = 0;
    }
    for (int i = 0; i < balls_.size(); ++i) group_[root(balls_[i].a)] = root(balls_[i].b);
    const auto touch = [this, count](const btCollisionObject* body) {
        const int id = body->getCompanionId();
        if (id >= 0 && id < count) touched_[root(id)] = 1;
    };
    for (int i = 0; i < numManifolds; ++i)
        if (manifolds[i]->getNumContacts() > 0) {
            touch(manifolds[i]->getBody0());
            touch(manifolds[i]->getBody1());
        }
    for (int i = 0; i < others_.size(); ++i) {
        touch(&others_[i]->getRigidBodyA());
        touch(&others_[i]->getRigidBodyB());
    }
    // A joint may stop early only where its group is untouched (limbs in the air): elsewhere the
    // rows solved after it in a pass may still pull its anchors apart.
    for (int i = 0; i < balls_.size(); ++i)
        if (touched_[root(balls_[i].a)]) balls_[i].settled = -1;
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
    btRigidBody& bodyA = joint.getRigidBodyA();
    btRigidBody& bodyB = joint.getRigidBodyB();
    // The frames, the angles (by the fast arctangent: the limits' slack is far wider than its
    // error) and which limit rows this step needs, as getInfo1 finds them.
    joint.calculateTransforms(RagdollConstraint::Angles::fast);
    joint.selectRows(bodyA.getAngularVelocity() - bodyB.getAngularVelocity());
    joint.stepFps_ = 1 / info.m_timeStep;
    joint.stepErp_ = info.m_erp;
    if (bodyA.getInvMass() == 0 && bodyB.getInvMass() == 0) return;

    const int a = getOrInitSolverBody(bodyA, info.m_timeStep);
    const int b = getOrInitSolverBody(bodyB, info.m_timeStep);
    if (a == b) return;
    Ball& ball = balls_.expandNonInitializing();
    ball.joint = &joint;
    ball.a = a;
    ball.b = b;
    const int override = joint.getOverrideNumSolverIterations();
    ball.passes = override > 0 ? override : info.m_numIterations;
    m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, ball.passes);
    ball.invMassA = bodyA.getInvMass();
    ball.invMassB = bodyB.getInvMass();
    Lanes invIA[3], invIB[3];
    columns(bodyA.getInvMass() != 0 ? bodyA.getInvInertiaTensorWorld() : zeroMatrix(), invIA);
    columns(bodyB.getInvMass() != 0 ? bodyB.getInvInertiaTensorWorld() : zeroMatrix(), invIB);
    const Lanes oA = load(joint.worldA_.getOrigin()), oB = load(joint.worldB_.getOrigin());
    const Lanes rA = xyz(oA - load(bodyA.getCenterOfMassPosition()));
    const Lanes rB = xyz(oB - load(bodyB.getCenterOfMassPosition()));
    ball.rAyzx = shuffle<1, 2, 0>(rA);
    ball.rAzxy = shuffle<2, 0, 1>(rA);
    ball.rByzx = shuffle<1, 2, 0>(rB);
    ball.rBzxy = shuffle<2, 0, 1>(rB);

    // The velocities the step starts from: the bodies' own with this step's forces, as Bullet
    // takes them for its rows.
    btSolverBody& solverA = m_tmpSolverBodyPool[a];
    btSolverBody& solverB = m_tmpSolverBodyPool[b];
    const Lanes vA = load(bodyA.getLinearVelocity()) + load(solverA.m_externalForceImpulse);
    const Lanes wA = load(bodyA.getAngularVelocity()) + load(solverA.m_externalTorqueImpulse);
    const Lanes vB = load(bodyB.getLinearVelocity()) + load(solverB.m_externalForceImpulse);
    const Lanes wB = load(bodyB.getAngularVelocity()) + load(solverB.m_externalTorqueImpulse);

    // The anchors: K maps an impulse on A (its opposite on B) to the change of the anchors'
    // relative velocity, (mA + mB) - [rA] IA [rA] - [rB] IB [rB] with [r] the cross product.
    timesCross(invIA, rA, ball.turnA);
    timesCross(invIB, rB, ball.turnB);
    const btScalar linear = ball.invMassA + ball.invMassB;
    Lanes K[3];  // by columns: column j is linear e_j - rA x turnA_j - rB x turnB_j
    for (int j = 0; j < 3; ++j) {
        Lanes unit{0, 0, 0, 0};
        unit[j] = linear;
        K[j] = unit - cross(rA, ball.turnA[j]) - cross(rB, ball.turnB[j]);
    }
    // An impulse change d moves the anchors' relative velocity by K d, at most by K's largest
    // eigenvalue times |d|, and that is at most K's trace (K is positive semi-definite): below
    // this the pass left them within kSettled of the target.
    const btScalar trace = K[0][0] + K[1][1] + K[2][2];
    ball.settled = kSettled * kSettled / (trace * trace);
    // The inverse's rows are the columns' cross products over the determinant; K is symmetric
    // (to rounding), so they are its columns as well.
    const Lanes r0 = cross(K[1], K[2]), r1 = cross(K[2], K[0]), r2 = cross(K[0], K[1]);
    const btScalar det = dot(K[0], r0);
    if (std::fabs(det) > SIMD_EPSILON) {
        const btScalar s = 1 / det;
        ball.invK[0] = r0 * s;
        ball.invK[1] = r1 * s;
        ball.invK[2] = r2 * s;
    } else {
        ball.invK[0] = ball.invK[1] = ball.invK[2] = Lanes{0, 0, 0, 0};
    }
    const btScalar linearK = joint.stepFps_ * RagdollConstraint::kFirmErp;
    const Lanes u =
        (vA + cross(wA, ball.rAyzx, ball.rAzxy)) - (vB + cross(wB, ball.rByzx, ball.rBzxy));
    ball.target = xyz(linearK * (oB - oA) - info.m_damping * u);

    const bool warm = joint.warmStep_ + 1 == step_;
    ball.impulse = warm ? lanes(joint.warmAnchor_ * kWarmStart) : Lanes{0, 0, 0, 0};

    // The limits, as RagdollConstraint::getInfo2 sets them up.
    ball.firstLimit = limits_.size();
    ball.limitCount = 0;
    const btScalar angularK = joint.stepFps_ * info.m_erp;
    const Lanes w = xyz(wA - wB);
    for (int i = 0; i < 3; ++i) {
        const RagdollConstraint::Row row = joint.rows_[i];
        if (row == RagdollConstraint::Row::none) continue;
        Limit& limit = limits_.expandNonInitializing();
        limit.angle = i;
        limit.axis = lanes(joint.rateAxis_[i] * (row == RagdollConstraint::Row::high ? -1 : 1));
        limit.turnA = times(invIA, limit.axis);
        limit.turnB = times(invIB, limit.axis);
        limit.cfm = info.m_globalCfm;
        const btScalar k = dot(limit.axis, limit.turnA) + dot(limit.axis, limit.turnB) + limit.cfm;
        limit.invK = k > SIMD_EPSILON ? 1 / k : 0;
        limit.settled = kSettled * kSettled * limit.invK * limit.invK;
        const btScalar gap = row == RagdollConstraint::Row::high ? joint.high_[i] - joint.angles_[i]
                                                                 : joint.angles_[i] - joint.low_[i];
        limit.target = -angularK * gap - info.m_damping * dot(limit.axis, w);
        limit.low = row == RagdollConstraint::Row::locked ? -SIMD_INFINITY : 0;
        limit.high = SIMD_INFINITY;
        limit.impulse = 0;
        if (warm && joint.warmRow_[i] == row)
            limit.impulse = std::clamp(joint.warmLimit_[i] * kWarmStart, limit.low, limit.high);
        ++ball.limitCount;
    }

    // Warm start: last step's impulses applied before the first pass.
    Lanes turnA = times(ball.turnA, ball.impulse);
    Lanes turnB = times(ball.turnB, ball.impulse);
    for (int i = 0; i < ball.limitCount; ++i) {
        const Limit& limit = limits_[ball.firstLimit + i];
        turnA += limit.turnA * limit.impulse;
        turnB += limit.turnB * limit.impulse;
    }
    store(solverA.m_deltaLinearVelocity,
          load(solverA.m_deltaLinearVelocity) + ball.impulse * ball.invMassA);
    store(solverA.m_deltaAngularVelocity, load(solverA.m_deltaAngularVelocity) + turnA);
    store(solverB.m_deltaLinearVelocity,
          load(solverB.m_deltaLinearVelocity) - ball.impulse * ball.invMassB);
    store(solverB.m_deltaAngularVelocity, load(solverB.m_deltaAngularVelocity) - turnB);
}

template <bool mayStop>
btScalar RagdollSolver::solveBall(Ball& ball, int iteration) {
    btSolverBody& a = m_tmpSolverBodyPool[ball.a];
    btSolverBody& b = m_tmpSolverBodyPool[ball.b];
    Lanes vA = load(a.m_deltaLinearVelocity), wA = load(a.m_deltaAngularVelocity);
    Lanes vB = load(b.m_deltaLinearVelocity), wB = load(b.m_deltaAngularVelocity);
    // The anchors in one block: the impulse that brings their relative velocity to the target.
    const Lanes u =
        (vA + cross(wA, ball.rAyzx, ball.rAzxy)) - (vB + cross(wB, ball.rByzx, ball.rBzxy));
    const Lanes d = times(ball.invK, ball.target - u);
    ball.impulse += d;
    vA += d * ball.invMassA;
    wA += times(ball.turnA, d);
    vB -= d * ball.invMassB;
    wB -= times(ball.turnB, d);
    btScalar residual = dot(d, d);
    bool settled = mayStop && residual < ball.settled;
    // The limits, one-sided rows.
    Limit* limit = ball.limitCount ? &limits_[ball.firstLimit] : nullptr;
    for (int i = 0; i < ball.limitCount; ++i, ++limit) {
        const btScalar rate = dot(limit->axis, wA - wB);
        btScalar delta = limit->invK * (limit->target - rate - limit->cfm * limit->impulse);
        const btScalar sum = std::clamp(limit->impulse + delta, limit->low, limit->high);
        delta = sum - limit->impulse;
        limit->impulse = sum;
        wA += limit->turnA * delta;
        wB -= limit->turnB * delta;
        residual += delta * delta;
        if (mayStop) settled = settled && delta * delta < limit->settled;
    }
    store(a.m_deltaLinearVelocity, vA);
    store(a.m_deltaAngularVelocity, wA);
    store(b.m_deltaLinearVelocity, vB);
    store(b.m_deltaAngularVelocity, wB);
    if (mayStop && settled) ball.passes = iteration + 1;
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
        if (iteration < balls_[i].passes)
            residual += balls_[i].settled >= 0 ? solveBall<true>(balls_[i], iteration)
                                               : solveBall<false>(balls_[i], iteration);
    residual += btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
        debugDrawer);
    return residual;
}

void RagdollSolver::writeBackBall(const Ball& ball, const btContactSolverInfo& info) {
    RagdollConstraint& joint = *ball.joint;
    const Lanes impulse = xyz(ball.impulse);
    // r x impulse for each anchor offset, with btVector3::cross's products and differences.
    Lanes torqueA = ball.rAyzx * shuffle<2, 0, 1>(impulse) - ball.rAzxy * shuffle<1, 2, 0>(impulse);
    Lanes torqueB = ball.rByzx * shuffle<2, 0, 1>(impulse) - ball.rBzxy * shuffle<1, 2, 0>(impulse);
    const btScalar x = std::fabs(impulse[0]), y = std::fabs(impulse[1]), z = std::fabs(impulse[2]);
    // The largest of the three as btVector3::maxAxis picks it.
    btScalar largest = x < y ? (y < z ? z : y) : (x < z ? z : x);
    btScalar last = impulse[2];
    for (int i = 0; i < 3; ++i) {
        joint.warmRow_[i] = RagdollConstraint::Row::none;
        joint.warmLimit_[i] = 0;
    }
    for (int i = 0; i < ball.limitCount; ++i) {
        const Limit& limit = limits_[ball.firstLimit + i];
        const Lanes turn = limit.axis * limit.impulse;
        torqueA += turn;
        torqueB += turn;
        largest = std::max(largest, std::fabs(limit.impulse));
        last = limit.impulse;
        joint.warmRow_[limit.angle] = joint.rows_[limit.angle];
        joint.warmLimit_[limit.angle] = limit.impulse;
    }
    store(joint.warmAnchor_, impulse);
    joint.warmStep_ = step_;
    if (btJointFeedback* fb = joint.getJointFeedback()) {
        const btScalar perSecond = 1 / info.m_timeStep;
        store(fb->m_appliedForceBodyA, load(fb->m_appliedForceBodyA) + impulse * perSecond);
        store(fb->m_appliedTorqueBodyA, load(fb->m_appliedTorqueBodyA) + torqueA * perSecond);
        store(fb->m_appliedForceBodyB, load(fb->m_appliedForceBodyB) - impulse * perSecond);
        store(fb->m_appliedTorqueBodyB, load(fb->m_appliedTorqueBodyB) - torqueB * perSecond);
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

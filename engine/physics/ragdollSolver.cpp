#include "engine/physics/ragdollSolver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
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
// The passes of a ragdoll that contacts touch (and nothing else: no other joint), for its joints
// and those contacts: with its joints solved forward and backward in turn, as firm as the eight
// and ten it would take in one direction, the get-up's knee as well.
constexpr int kTouchedPasses = 6;
// What a group of bodies holds and what acts on it besides (bits of touched_): our joints, a
// contact, another joint. A ragdoll only contacts touch is `kRagdollOnContacts`.
constexpr char kByContact = 1, kByJoint = 2, kOurs = 4;
constexpr char kRagdollOnContacts = kOurs | kByContact;

const btMatrix3x3& zeroMatrix() {
    static const btMatrix3x3 zero(0, 0, 0, 0, 0, 0, 0, 0, 0);
    return zero;
}

// Whether every lane of the body's linear and angular factors (the fourth as well, as
// btVector3's == compares) is that of (1, 1, 1), both compared at once.
bool unitFactors(const btRigidBody& b) {
    using Bits = int __attribute__((vector_size(16)));
    const Lanes one{1, 1, 1, 0};
    const Bits same = (load(b.getLinearFactor()) == one) & (load(b.getAngularFactor()) == one);
    std::uint64_t halves[2];
    std::memcpy(halves, &same, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t(0);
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

// `v` bounded below by `low` (a limit row's impulse has no upper bound): as std::clamp to
// infinity, a NaN passed through.
btScalar atLeast(btScalar v, btScalar low) {
    return v < low ? low : v;
}

// x y z of `v`, the fourth lane zero.
Lanes lanes(const btVector3& v) {
    return Lanes{v.x(), v.y(), v.z(), 0};
}

// A solver body's velocity change, all four floats.
void store(btVector3& v, Lanes l) {
    std::memcpy(v.m_floats, &l, sizeof l);
}

using detail::cross;  // a x b, beside the form below for offsets stored rotated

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

// The dot products of four pairs at once (x y z of each), each summed x + y, then + z, as
// btVector3::dot sums them.
Lanes dots(Lanes a0, Lanes b0, Lanes a1, Lanes b1, Lanes a2, Lanes b2, Lanes a3, Lanes b3) {
    const Lanes p0 = a0 * b0, p1 = a1 * b1, p2 = a2 * b2, p3 = a3 * b3;
    const Lanes xy01 = mix<0, 4, 1, 5>(p0, p1), xy23 = mix<0, 4, 1, 5>(p2, p3);
    const Lanes z01 = mix<2, 6, 3, 7>(p0, p1), z23 = mix<2, 6, 3, 7>(p2, p3);
    return (mix<0, 1, 4, 5>(xy01, xy23) + mix<2, 3, 6, 7>(xy01, xy23)) + mix<0, 1, 4, 5>(z01, z23);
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
[[gnu::always_inline]] inline btScalar solveRow(btSolverBody& a, btSolverBody& b,
                                                const btSolverConstraint& c) {
    btScalar delta = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
    const Lanes d = dots(load(c.m_contactNormal1), load(a.m_deltaLinearVelocity),
                         load(c.m_relpos1CrossNormal), load(a.m_deltaAngularVelocity),
                         load(c.m_contactNormal2), load(b.m_deltaLinearVelocity),
                         load(c.m_relpos2CrossNormal), load(b.m_deltaAngularVelocity));
    const btScalar rateA = d[0] + d[1], rateB = d[2] + d[3];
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
    holdPassesWhereTouched(manifolds, numManifolds, info);
    return 0;
}

void RagdollSolver::convertBodies(btCollisionObject** bodies, int numBodies,
                                  const btContactSolverInfo& info) {
    // btSequentialImpulseConstraintSolver::convertBodies, with the solver body of each dynamic
    // body made here (as initSolverBody makes it) and any other left to Bullet.
    for (int i = 0; i < numBodies; ++i) bodies[i]->setCompanionId(-1);
    m_kinematicBodyUniqueIdToSolverBodyTable.resize(0);
    m_tmpSolverBodyPool.reserve(numBodies + 1);
    m_tmpSolverBodyPool.resizeNoInitialize(0);
    const btScalar dt = info.m_timeStep;
    for (int i = 0; i < numBodies; ++i) {
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        int id;
        if (body && !body->isStaticOrKinematicObject() && body->getInvMass() != 0 &&
            body->getCompanionId() < 0) {
            id = m_tmpSolverBodyPool.size();
            btSolverBody& s = m_tmpSolverBodyPool.expandNonInitializing();
            const Lanes zero{0, 0, 0, 0};
            store(s.m_deltaLinearVelocity, zero);
            store(s.m_deltaAngularVelocity, zero);
            store(s.m_pushVelocity, zero);
            store(s.m_turnVelocity, zero);
            s.m_worldTransform = body->getWorldTransform();
            const btScalar invMass = body->getInvMass();
            const Lanes linearFactor = load(body->getLinearFactor());
            store(s.m_invMass, xyz(Lanes{invMass, invMass, invMass, 0} * linearFactor));
            s.m_originalBody = body;
            store(s.m_angularFactor, load(body->getAngularFactor()));
            store(s.m_linearFactor, linearFactor);
            store(s.m_linearVelocity, load(body->getLinearVelocity()));
            store(s.m_angularVelocity, load(body->getAngularVelocity()));
            // The force over the mass, and the torque through the inverse inertia (the torque as
            // a row times the matrix, as btVector3 * btMatrix3x3 sums it), over the step.
            store(s.m_externalForceImpulse, xyz(load(body->getTotalForce()) * invMass * dt));
            const btMatrix3x3& invInertia = body->getInvInertiaTensorWorld();
            const Lanes torque = load(body->getTotalTorque());
            const Lanes turn = load(invInertia[0]) * torque[0] + load(invInertia[1]) * torque[1] +
                               load(invInertia[2]) * torque[2];
            store(s.m_externalTorqueImpulse, xyz(turn * dt));
            body->setCompanionId(id);
        } else {
            id = getOrInitSolverBody(*bodies[i], dt);
        }
        if (!body || body->getInvMass() == 0) continue;
        const int flags = body->getFlags();
        if (!(flags &
              (BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
               BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)))
            continue;
        btSolverBody& s = m_tmpSolverBodyPool[id];
        if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT) {
            const btVector3 gyro = body->computeGyroscopicForceExplicit(info.m_maxGyroscopicForce);
            s.m_externalTorqueImpulse -= gyro * body->getInvInertiaTensorWorld() * dt;
        }
        if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
            s.m_externalTorqueImpulse += body->computeGyroscopicImpulseImplicit_World(dt);
        if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
            s.m_externalTorqueImpulse += body->computeGyroscopicImpulseImplicit_Body(dt);
    }
}

void RagdollSolver::convertContacts(btPersistentManifold** manifolds, int numManifolds,
                                    const btContactSolverInfo& info) {
    for (int i = 0; i < numManifolds; ++i)
        if (!convertPlainContact(*manifolds[i], info)) convertContact(manifolds[i], info);
}

bool RagdollSolver::convertPlainContact(btPersistentManifold& manifold,
                                        const btContactSolverInfo& info) {
    // btSequentialImpulseConstraintSolver::convertContact with its set-up of the contact and
    // friction rows, for the common case only: one friction direction worked out afresh each
    // step, no rolling friction, no anisotropic friction, no softness or anchors of the
    // contact's own. Anything else is left to Bullet (false), before anything is changed.
    constexpr int kOwnSettings = BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP |
                                 BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING |
                                 BT_CONTACT_FLAG_FRICTION_ANCHOR;
    if (info.m_solverMode &
        (SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING))
        return false;
    auto* colObj0 = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* colObj1 = const_cast<btCollisionObject*>(manifold.getBody1());
    if (colObj0->hasAnisotropicFriction(btCollisionObject::CF_ANISOTROPIC_FRICTION) ||
        colObj1->hasAnisotropicFriction(btCollisionObject::CF_ANISOTROPIC_FRICTION))
        return false;
    const int points = manifold.getNumContacts();
    const btScalar threshold = manifold.getContactProcessingThreshold();
    for (int j = 0; j < points; ++j) {
        const btManifoldPoint& cp = manifold.getContactPoint(j);
        if (cp.getDistance() <= threshold &&
            ((cp.m_combinedRollingFriction > 0) || (cp.m_contactPointFlags & kOwnSettings)))
            return false;
    }

    const int idA = solverBody(*colObj0, info.m_timeStep);
    const int idB = solverBody(*colObj1, info.m_timeStep);
    btSolverBody& bodyA = m_tmpSolverBodyPool[idA];
    btSolverBody& bodyB = m_tmpSolverBodyPool[idB];
    // No response between two static bodies.
    if (bodyA.m_invMass.fuzzyZero() && bodyB.m_invMass.fuzzyZero()) return true;

    // What the rows read of each side, once per manifold; a side without a body (static) has
    // none of it.
    const Lanes zero{0, 0, 0, 0};
    Side a, b;
    a.take(bodyA, *colObj0);
    b.take(bodyB, *colObj1);
    const btScalar invTimeStep = btScalar(1) / info.m_timeStep;
    const btScalar relaxation = info.m_sor;
    const btScalar cfm = info.m_globalCfm * invTimeStep;
    const btScalar erp = info.m_erp2;
    const bool warm = info.m_solverMode & SOLVER_USE_WARMSTARTING;

    for (int j = 0; j < points; ++j) {
        btManifoldPoint& cp = manifold.getContactPoint(j);
        if (!(cp.getDistance() <= threshold)) continue;
        const int frictionIndex = m_tmpSolverContactConstraintPool.size();
        btSolverConstraint& contact = m_tmpSolverContactConstraintPool.expandNonInitializing();
        contact.m_solverBodyIdA = idA;
        contact.m_solverBodyIdB = idB;
        contact.m_originalContactPoint = &cp;
        const Lanes relPos1 = xyz(load(cp.getPositionWorldOnA()) - a.origin);
        const Lanes relPos2 = xyz(load(cp.getPositionWorldOnB()) - b.origin);
        // The velocities at the contact with this step's forces (getVelocityInLocalPointNoDelta).
        const Lanes vel1 = a.body ? a.pushed + cross(a.turned, relPos1) : zero;
        const Lanes vel2 = b.body ? b.pushed + cross(b.turned, relPos2) : zero;
        const Lanes vel = vel1 - vel2;
        const Lanes normal = xyz(load(cp.m_normalWorldOnB));
        const btScalar relVel = dot(normal, vel);

        // The contact row (setupContactConstraint).
        const Lanes torqueAxis0 = cross(relPos1, normal);
        const Lanes torqueAxis1 = cross(relPos2, normal);
        const Lanes angularA = a.body ? times(a.invInertia, torqueAxis0) * a.angularFactor : zero;
        const Lanes angularB = b.body ? times(b.invInertia, -torqueAxis1) * b.angularFactor : zero;
        const btScalar denom0 =
            a.body ? a.invMass + dot(normal, cross(angularA, relPos1)) : 0;
        const btScalar denom1 =
            b.body ? b.invMass + dot(normal, cross(-angularB, relPos2)) : 0;
        const btScalar jacDiag = relaxation / (denom0 + denom1 + cfm);
        const Lanes normal1 = a.body ? normal : zero, cross1 = a.body ? torqueAxis0 : zero;
        const Lanes normal2 = b.body ? -normal : zero, cross2 = b.body ? -torqueAxis1 : zero;
        store(contact.m_angularComponentA, xyz(angularA));
        store(contact.m_angularComponentB, xyz(angularB));
        store(contact.m_contactNormal1, xyz(normal1));
        store(contact.m_relpos1CrossNormal, xyz(cross1));
        store(contact.m_contactNormal2, xyz(normal2));
        store(contact.m_relpos2CrossNormal, xyz(cross2));
        contact.m_jacDiagABInv = jacDiag;
        contact.m_friction = cp.m_combinedFriction;
        const btScalar penetration = cp.getDistance() + info.m_linearSlop;
        // Restitution from the bodies' own velocities (restitutionCurve).
        btScalar restitution = 0;
        {
            const Lanes v1 = a.body ? a.linear + cross(a.angular, relPos1) : zero;
            const Lanes v2 = b.body ? b.linear + cross(b.angular, relPos2) : zero;
            const btScalar v = dot(normal, v1 - v2);
            if (!(btFabs(v) < info.m_restitutionVelocityThreshold))
                restitution = -v * cp.m_combinedRestitution;
            if (restitution <= btScalar(0)) restitution = 0;
        }
        if (warm) {
            const btScalar impulse = cp.m_appliedImpulse * info.m_warmstartingFactor;
            contact.m_appliedImpulse = impulse;
            // Bullet applies B's as minus the impulse along minus its row: the same products.
            if (a.body)
                applyImpulse(bodyA, contact.m_contactNormal1, contact.m_angularComponentA, impulse);
            if (b.body)
                applyImpulse(bodyB, contact.m_contactNormal2, contact.m_angularComponentB, impulse);
        } else {
            contact.m_appliedImpulse = 0;
        }
        contact.m_appliedPushImpulse = 0;
        {
            const Lanes d =
                dots(normal1, a.pushed, cross1, a.turned, normal2, b.pushed, cross2, b.turned);
            const btScalar rel = (d[0] + d[1]) + (d[2] + d[3]);
            btScalar positionalError = 0;
            btScalar velocityError = restitution - rel;
            if (penetration > 0)
                velocityError -= penetration * invTimeStep;
            else
                positionalError = -penetration * erp * invTimeStep;
            const btScalar penetrationImpulse = positionalError * jacDiag;
            const btScalar velocityImpulse = velocityError * jacDiag;
            if (!info.m_splitImpulse || penetration > info.m_splitImpulsePenetrationThreshold) {
                contact.m_rhs = penetrationImpulse + velocityImpulse;
                contact.m_rhsPenetration = 0;
            } else {
                contact.m_rhs = velocityImpulse;
                contact.m_rhsPenetration = penetrationImpulse;
            }
            contact.m_cfm = cfm * jacDiag;
            contact.m_lowerLimit = 0;
            contact.m_upperLimit = 1e10f;
        }
        contact.m_frictionIndex = m_tmpSolverContactFrictionConstraintPool.size();

        // Its friction row, along the sliding velocity, or a direction across the normal when
        // there is none; it starts from no impulse (setFrictionConstraintImpulse).
        Lanes axis = xyz(vel - normal * relVel);
        store(cp.m_lateralFrictionDir1, axis);
        const btScalar latRelVel = dot(axis, axis);
        if (!(info.m_solverMode & SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION) &&
            latRelVel > SIMD_EPSILON) {
            axis *= 1.f / btSqrt(latRelVel);
            store(cp.m_lateralFrictionDir1, axis);
        } else {
            btPlaneSpace1(cp.m_normalWorldOnB, cp.m_lateralFrictionDir1, cp.m_lateralFrictionDir2);
            axis = load(cp.m_lateralFrictionDir1);
        }
        btSolverConstraint& friction =
            m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
        friction.m_frictionIndex = frictionIndex;
        friction.m_solverBodyIdA = idA;
        friction.m_solverBodyIdB = idB;
        friction.m_friction = cp.m_combinedFriction;
        friction.m_originalContactPoint = nullptr;
        friction.m_appliedImpulse = 0;
        friction.m_appliedPushImpulse = 0;
        axis = xyz(axis);
        const Lanes fNormal1 = a.body ? axis : zero;
        const Lanes fCross1 = a.body ? cross(relPos1, axis) : zero;
        const Lanes fAngularA = a.body ? times(a.invInertia, fCross1) * a.angularFactor : zero;
        const Lanes fNormal2 = b.body ? -axis : zero;
        const Lanes fCross2 = b.body ? cross(relPos2, fNormal2) : zero;
        const Lanes fAngularB = b.body ? times(b.invInertia, fCross2) * b.angularFactor : zero;
        store(friction.m_contactNormal1, xyz(fNormal1));
        store(friction.m_relpos1CrossNormal, xyz(fCross1));
        store(friction.m_angularComponentA, xyz(fAngularA));
        store(friction.m_contactNormal2, xyz(fNormal2));
        store(friction.m_relpos2CrossNormal, xyz(fCross2));
        store(friction.m_angularComponentB, xyz(fAngularB));
        const btScalar fDenom0 =
            a.body ? a.invMass + dot(axis, cross(fAngularA, relPos1)) : 0;
        const btScalar fDenom1 =
            b.body ? b.invMass + dot(axis, cross(-fAngularB, relPos2)) : 0;
        const btScalar fJacDiag = relaxation / (fDenom0 + fDenom1);
        friction.m_jacDiagABInv = fJacDiag;
        const Lanes d =
            dots(fNormal1, a.body ? a.pushed : zero, fCross1, a.body ? a.turnedSolver : zero,
                 fNormal2, b.body ? b.pushed : zero, fCross2, b.body ? b.turnedSolver : zero);
        const btScalar fRelVel = (d[0] + d[1]) + (d[2] + d[3]);
        friction.m_rhs = btScalar(0) + (btScalar(0) - fRelVel) * fJacDiag;
        friction.m_rhsPenetration = 0;
        friction.m_cfm = 0;
        friction.m_lowerLimit = -friction.m_friction;
        friction.m_upperLimit = friction.m_friction;
    }
    return true;
}

void RagdollSolver::Side::take(const btSolverBody& solver, const btCollisionObject& object) {
    // The solver body's velocities with this step's forces where it has a body (Bullet adds
    // zero where it has none), and the body's own.
    const Lanes zero{0, 0, 0, 0};
    origin = load(object.getWorldTransform().getOrigin());
    body = solver.m_originalBody;
    turnedSolver = load(solver.m_angularVelocity);
    pushed = load(solver.m_linearVelocity) + (body ? load(solver.m_externalForceImpulse) : zero);
    turned = turnedSolver + (body ? load(solver.m_externalTorqueImpulse) : zero);
    if (!body) {
        linear = angular = angularFactor = zero;
        invInertia[0] = invInertia[1] = invInertia[2] = zero;
        invMass = 0;
        return;
    }
    linear = load(body->getLinearVelocity());
    angular = load(body->getAngularVelocity());
    angularFactor = load(body->getAngularFactor());
    invMass = body->getInvMass();
    columns(body->getInvInertiaTensorWorld(), invInertia);
}

int RagdollSolver::solverBody(btCollisionObject& body, btScalar timeStep) {
    // A dynamic body already converted is the solver body its companion id names, as
    // getOrInitSolverBody finds it; anything else is Bullet's to find or make.
    const int id = body.getCompanionId();
    if (id >= 0 && !body.isStaticOrKinematicObject()) return id;
    return getOrInitSolverBody(body, timeStep);
}

int RagdollSolver::root(int body) {
    while (group_[body] != body) body = group_[body] = group_[group_[body]];
    return body;
}

void RagdollSolver::holdPassesWhereTouched(btPersistentManifold** manifolds, int numManifolds,
                                           const btContactSolverInfo& info) {
    // The moving bodies joined by our joints, in groups (a ragdoll each), and what else acts on
    // a group: a contact or another joint.
    cappedContacts_ = false;
    backward_ = false;
    if (balls_.size() == 0) return;
    const int count = m_tmpSolverBodyPool.size();
    group_.resize(count);
    touched_.resize(count);
    for (int i = 0; i < count; ++i) {
        group_[i] = i;
        touched_[i] = 0;
    }
    // A joint's body moves where its inverse mass is not zero (a dynamic body, its own solver
    // body).
    for (int i = 0; i < balls_.size(); ++i)
        if (balls_[i].invMassA != 0 && balls_[i].invMassB != 0)
            group_[root(balls_[i].a)] = root(balls_[i].b);
    for (int i = 0; i < balls_.size(); ++i) {
        Ball& ball = balls_[i];
        ball.group = root(ball.invMassA != 0 ? ball.a : ball.b);
        touched_[ball.group] |= kOurs;
    }
    const auto touch = [this, count](const btCollisionObject* body, char by) {
        const int id = body->getCompanionId();
        if (id >= 0 && id < count && m_tmpSolverBodyPool[id].m_originalBody == body)
            touched_[root(id)] |= by;
    };
    for (int i = 0; i < numManifolds; ++i)
        if (manifolds[i]->getNumContacts() > 0) {
            touch(manifolds[i]->getBody0(), kByContact);
            touch(manifolds[i]->getBody1(), kByContact);
        }
    for (int i = 0; i < others_.size(); ++i) {
        touch(&others_[i]->getRigidBodyA(), kByJoint);
        touch(&others_[i]->getRigidBodyB(), kByJoint);
    }
    // Bullet's own pass (shuffled or interleaved rows, rolling friction) solves every contact in
    // every pass: there a touched ragdoll keeps all its passes.
    const bool ownPass =
        !(info.m_solverMode &
          (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) &&
        m_tmpSolverContactRollingFrictionConstraintPool.size() == 0;
    // A joint may stop early only where its group is untouched (limbs in the air): elsewhere the
    // rows solved after it in a pass may still pull its anchors apart. A ragdoll only contacts
    // touch takes the touched passes, forward and backward.
    bool capped = false;
    for (int i = 0; i < balls_.size(); ++i) {
        Ball& ball = balls_[i];
        ball.backward = false;
        const char by = touched_[ball.group];
        if (by == kOurs) continue;
        ball.settled = -1;
        if (by != kRagdollOnContacts || !ownPass) continue;
        ball.passes = std::min(ball.passes, kTouchedPasses);
        ball.backward = true;
        capped = true;
    }
    if (!capped) return;
    // Each contact row carries its passes: the touched passes where it touches a moving body of
    // such a ragdoll, else all.
    backward_ = true;
    cappedContacts_ = true;
    // Only a moving body's group holds our joints (a body that does not move joins none, and a
    // joint's group is that of its moving body), so the group alone tells.
    const auto passesOf = [this](int id) {
        return touched_[root(id)] == kRagdollOnContacts ? kTouchedPasses : INT_MAX;
    };
    const int contacts = m_tmpSolverContactConstraintPool.size();
    for (int j = 0; j < contacts; ++j) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[j];
        row.m_overrideNumSolverIterations =
            std::min(passesOf(row.m_solverBodyIdA), passesOf(row.m_solverBodyIdB));
    }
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
    joint.selectRows(xyz(load(bodyA.getAngularVelocity()) - load(bodyB.getAngularVelocity())));
    joint.stepFps_ = 1 / info.m_timeStep;
    joint.stepErp_ = info.m_erp;
    if (bodyA.getInvMass() == 0 && bodyB.getInvMass() == 0) return;

    const int a = solverBody(bodyA, info.m_timeStep);
    const int b = solverBody(bodyB, info.m_timeStep);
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
    const Lanes oA = load(joint.anchorA_), oB = load(joint.anchorB_);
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
        limit.impulse = 0;
        if (warm && joint.warmRow_[i] == row)
            limit.impulse = atLeast(joint.warmLimit_[i] * kWarmStart, limit.low);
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
        const btScalar sum = atLeast(limit->impulse + delta, limit->low);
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

void RagdollSolver::solveGroupCacheFriendlySplitImpulseIterations(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    // The split impulse's passes push apart only the contacts that went deep enough to get a
    // push of their own; with none, Bullet's first pass changes nothing and ends them.
    const int contacts = m_tmpSolverContactConstraintPool.size();
    for (int j = 0; j < contacts; ++j)
        if (m_tmpSolverContactConstraintPool[j].m_rhsPenetration != 0) {
            btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
                bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
                debugDrawer);
            return;
        }
}

btScalar RagdollSolver::solveSingleIteration(int iteration, btCollisionObject** bodies,
                                             int numBodies, btPersistentManifold** manifolds,
                                             int numManifolds, btTypedConstraint** constraints,
                                             int numConstraints, const btContactSolverInfo& info,
                                             btIDebugDraw* debugDrawer) {
    btScalar residual = 0;
    const int count = balls_.size();
    Ball* ball = count ? &balls_[0] : nullptr;
    // Odd passes solve the joints of touched ragdolls backward, after the others.
    const bool back = backward_ && (iteration & 1);
    for (int i = 0; i < count; ++i, ++ball)
        if (iteration < ball->passes && !(back && ball->backward))
            residual += ball->settled >= 0 ? solveBall<true>(*ball, iteration)
                                           : solveBall<false>(*ball, iteration);
    if (back)
        for (int i = count - 1; i >= 0; --i) {
            Ball& b = balls_[i];
            if (b.backward && iteration < b.passes) residual += solveBall<false>(b, iteration);
        }
    // Bullet's rows: by its own loop where the solver mode asks for shuffled or interleaved rows
    // or a contact has rolling friction, else by the same loop here with the rows solved inline.
    if ((info.m_solverMode &
         (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) ||
        m_tmpSolverContactRollingFrictionConstraintPool.size() > 0)
        return residual + btSequentialImpulseConstraintSolver::solveSingleIteration(
                              iteration, bodies, numBodies, manifolds, numManifolds, constraints,
                              numConstraints, info, debugDrawer);
    if (cappedContacts_)
        return residual + solveBulletRows<true>(iteration, constraints, numConstraints, info);
    return residual + solveBulletRows<false>(iteration, constraints, numConstraints, info);
}

template <bool capped>
btScalar RagdollSolver::solveBulletRows(int iteration, btTypedConstraint** constraints,
                                        int numConstraints, const btContactSolverInfo& info) {
    // btSequentialImpulseConstraintSolver::solveSingleIteration in the solver modes above: the
    // other joints' rows, then (within the world's passes) the contacts and after them their
    // friction, bounded by the contact's impulse; the largest squared change is returned. The
    // rows are in the pools' order: only a shuffled solve (Bullet's) reorders them.
    btScalar largest = 0;
    btSolverBody* bodies = m_tmpSolverBodyPool.size() ? &m_tmpSolverBodyPool[0] : nullptr;
    const int jointRows = m_tmpSolverNonContactConstraintPool.size();
    for (int j = 0; j < jointRows; ++j) {
        const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[j];
        if (iteration < row.m_overrideNumSolverIterations) {
            const btScalar r =
                solveRow<true>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
            largest = btMax(largest, r * r);
        }
    }
    if (iteration >= info.m_numIterations) return largest;
    for (int j = 0; j < numConstraints; ++j)
        if (constraints[j]->isEnabled()) {
            const int a = getOrInitSolverBody(constraints[j]->getRigidBodyA(), info.m_timeStep);
            const int b = getOrInitSolverBody(constraints[j]->getRigidBodyB(), info.m_timeStep);
            constraints[j]->solveConstraintObsolete(m_tmpSolverBodyPool[a], m_tmpSolverBodyPool[b],
                                                    info.m_timeStep);
        }
    bodies = m_tmpSolverBodyPool.size() ? &m_tmpSolverBodyPool[0] : nullptr;
    const int contacts = m_tmpSolverContactConstraintPool.size();
    for (int j = 0; j < contacts; ++j) {
        const btSolverConstraint& row = m_tmpSolverContactConstraintPool[j];
        if (capped && iteration >= row.m_overrideNumSolverIterations) continue;
        const btScalar r =
            solveRow<false>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
        largest = btMax(largest, r * r);
    }
    const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
    for (int j = 0; j < frictions; ++j) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[j];
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[row.m_frictionIndex];
        if (capped && iteration >= contact.m_overrideNumSolverIterations) continue;
        const btScalar total = contact.m_appliedImpulse;
        if (total > 0) {
            row.m_lowerLimit = -(row.m_friction * total);
            row.m_upperLimit = row.m_friction * total;
            const btScalar r =
                solveRow<true>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
            largest = btMax(largest, r * r);
        }
    }
    return largest;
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
    // Bullet's finish: the contacts' and joints' impulses kept for the next step, the bodies'
    // velocities (and, with split impulses, poses) written back, the pools emptied.
    if (info.m_solverMode & SOLVER_USE_WARMSTARTING)
        writeBackContacts(0, m_tmpSolverContactConstraintPool.size(), info);
    writeBackJoints(0, m_tmpSolverNonContactConstraintPool.size(), info);
    const int count = m_tmpSolverBodyPool.size();
    for (int i = 0; i < count; ++i) {
        btSolverBody& s = m_tmpSolverBodyPool[i];
        btRigidBody* body = s.m_originalBody;
        if (!body) continue;
        // A body moved by the split impulse's push or turn goes through Bullet's own write,
        // which integrates them into its pose.
        const btVector3 &push = s.m_pushVelocity, &turn = s.m_turnVelocity;
        if (!info.m_splitImpulse || push[0] != 0 || push[1] != 0 || push[2] != 0 || turn[0] != 0 ||
            turn[1] != 0 || turn[2] != 0) {
            writeBackBodies(i, i + 1, info);
            continue;
        }
        const Lanes linear = load(s.m_linearVelocity) + load(s.m_deltaLinearVelocity);
        const Lanes angular = load(s.m_angularVelocity) + load(s.m_deltaAngularVelocity);
        store(s.m_linearVelocity, linear);
        store(s.m_angularVelocity, angular);
        btVector3 v, w;  // x y z as Bullet's sums, the fourth zero as theirs
        store(v, xyz(linear + load(s.m_externalForceImpulse)));
        store(w, xyz(angular + load(s.m_externalTorqueImpulse)));
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
        body->setWorldTransform(s.m_worldTransform);
        body->setCompanionId(-1);
    }
    m_tmpSolverContactConstraintPool.resizeNoInitialize(0);
    m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
    m_tmpSolverContactFrictionConstraintPool.resizeNoInitialize(0);
    m_tmpSolverContactRollingFrictionConstraintPool.resizeNoInitialize(0);
    m_tmpSolverBodyPool.resizeNoInitialize(0);
    return 0;
}

}  // namespace engine::detail

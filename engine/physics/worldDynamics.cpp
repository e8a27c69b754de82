#include "engine/physics/worldDynamics.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/physicsWorldState.h"

namespace engine::detail {

namespace {

// Four floats in one register. Each lane makes the same products and sums, in the same order,
// as Bullet's scalar code, so results are the same bit for bit.
using Lanes = float __attribute__((vector_size(16)));

Lanes load(const btVector3& v) {
    Lanes l;
    __builtin_memcpy(&l, v.m_floats, sizeof l);
    return l;
}

// btRigidBody::updateInertiaTensor for a body whose basis is `r`: R diag(I^-1) R^T, as
// R.scaled(I^-1) * R.transpose() works it out (element (i, j) sums R[j][k] R[i][k] I^-1[k]
// over k = 0, 1, 2 in that order), with a row of the result per three lane products. Bullet
// keeps the tensor without a setter; the body is not const, so writing through its getter is
// sound.
void updateInertia(btRigidBody& body, const btMatrix3x3& r) {
    const Lanes inv = load(body.getInvInertiaDiagLocal());
    const Lanes r0 = load(r[0]), r1 = load(r[1]), r2 = load(r[2]);
    // R's columns, with a fourth lane of zero.
    const Lanes c0 = {r0[0], r1[0], r2[0], 0};
    const Lanes c1 = {r0[1], r1[1], r2[1], 0};
    const Lanes c2 = {r0[2], r1[2], r2[2], 0};
    btMatrix3x3& world = const_cast<btMatrix3x3&>(body.getInvInertiaTensorWorld());
    const Lanes rows[3] = {r0, r1, r2};
    for (int i = 0; i < 3; ++i) {
        const Lanes s = rows[i] * inv;
        const Lanes w = c0 * s[0] + c1 * s[1] + c2 * s[2];
        __builtin_memcpy(world[i].m_floats, &w, sizeof w);
    }
}

}  // namespace

void WorldDynamics::predictUnconstraintMotion(btScalar timeStep) {
    activeLimbs_ = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        if (body->getUserIndex() == kBodyTag) {
            auto& b = *static_cast<BodyState*>(body->getUserPointer());
            const btScalar linear = body->getLinearDamping();
            const btScalar angular = body->getAngularDamping();
            if (b.factorDt != timeStep || b.factorLinearDamping != linear ||
                b.factorAngularDamping != angular) {
                b.factorDt = timeStep;
                b.factorLinearDamping = linear;
                b.factorAngularDamping = angular;
                b.linearFactor = btPow(btScalar(1) - linear, timeStep);
                b.angularFactor = btPow(btScalar(1) - angular, timeStep);
            }
            body->setLinearVelocity(body->getLinearVelocity() * b.linearFactor);
            body->setAngularVelocity(body->getAngularVelocity() * b.angularFactor);
            if (b.limb) {
                activeLimbs_ += body->isActive();
                // The predicted pose only widens the body's bounds by where it is heading;
                // a moving limb's loose bounds lead it already (see WorldBroadphase).
                body->setInterpolationWorldTransform(body->getWorldTransform());
                continue;
            }
        } else {
            body->applyDamping(timeStep);
        }
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

void WorldDynamics::updateAabbs() {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        if (o->getUserIndex() != kBodyTag || o->isStaticOrKinematicObject() ||
            !static_cast<const BodyState*>(o->getUserPointer())->limb) {
            updateSingleAabb(o);
            continue;
        }
        btVector3 min, max;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), min, max);
        min -= threshold;
        max += threshold;
        // Bounds too large for a moving body, or not numbers: Bullet's own update takes the
        // object out of the simulation and reports it.
        if (!((max - min).length2() < btScalar(1e12))) {
            updateSingleAabb(o);
            continue;
        }
        m_broadphasePairCache->setAabb(o->getBroadphaseHandle(), min, max, m_dispatcher1);
    }
}

void WorldDynamics::integrateTransforms(btScalar timeStep) {
    if (m_applySpeculativeContactRestitution || activeLimbs_ == 0) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    // Runs of other bodies go to Bullet's loop whole, so every body moves in the stock order.
    const int count = m_nonStaticRigidBodies.size();
    int run = 0;
    for (int i = 0; i < count; ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        const bool limb = body->getUserIndex() == kBodyTag &&
                          static_cast<const BodyState*>(body->getUserPointer())->limb &&
                          body->getCcdSquareMotionThreshold() == 0;
        if (!limb) continue;
        if (run < i) integrateTransformsInternal(&m_nonStaticRigidBodies[run], i - run, timeStep);
        run = i + 1;
        body->setHitFraction(1);
        if (body->isActive() && !body->isStaticOrKinematicObject()) integrateLimb(*body, timeStep);
    }
    if (run < count)
        integrateTransformsInternal(&m_nonStaticRigidBodies[run], count - run, timeStep);
}

void WorldDynamics::integrateLimb(btRigidBody& body, btScalar timeStep) {
    btTransform predicted;
    btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(),
                                        body.getAngularVelocity(), timeStep, predicted);
    // proceedToTransform: btRigidBody::setCenterOfMassTransform of a body that is not kinematic.
    body.setInterpolationWorldTransform(predicted);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    body.setWorldTransform(predicted);
    updateInertia(body, predicted.getBasis());
}

}  // namespace engine::detail

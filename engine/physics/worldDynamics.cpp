#include "engine/physics/worldDynamics.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/physicsWorldState.h"

namespace engine::detail {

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
    body.updateInertiaTensor();
}

}  // namespace engine::detail

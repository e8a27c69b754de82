#include "engine/physics/worldDynamics.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/lanes.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/worldBroadphase.h"

namespace engine::detail {

namespace {

using detail::load;  // a vector's, beside the quaternion's below
Lanes load(const btQuaternion& q) {
    Lanes l;
    __builtin_memcpy(&l, static_cast<const btScalar*>(q), sizeof l);
    return l;
}
void store(btVector3& v, Lanes l) {
    const Lanes zeroW = mix<0, 1, 2, 4>(l, Lanes{0, 0, 0, 0});  // as btVector3's setValue
    __builtin_memcpy(v.m_floats, &zeroW, sizeof zeroW);
}
btScalar dot4(Lanes a) {  // btQuaternion::length2
    const Lanes p = a * a;
    return p[0] + p[1] + p[2] + p[3];
}

// The columns of the basis with rows r0, r1, r2 (fourth lanes left to chance).
void transpose(Lanes r0, Lanes r1, Lanes r2, Lanes columns[3]) {
    const Lanes low = mix<0, 4, 1, 5>(r0, r1);   // r00 r10 r01 r11
    const Lanes high = mix<2, 6, 3, 7>(r0, r1);  // r02 r12 r03 r13
    columns[0] = mix<0, 1, 4, 4>(low, r2);
    columns[1] = mix<2, 3, 5, 5>(low, r2);
    columns[2] = mix<0, 1, 6, 6>(high, r2);
}

// btMatrix3x3::setRotation(q) into rows (and the same basis's columns): with s = 2 / |q|^2,
// xs = x s ..., wx = w xs ..., xx = x xs, xy = x ys ....
void basisOf(Lanes q, Lanes rows[3], Lanes columns[3]) {
    const btScalar s = btScalar(2.0) / dot4(q);
    const Lanes qs = q * s;                                               // xs ys zs
    const Lanes w = mix<3, 3, 3, 3>(q, q) * mix<2, 1, 0, 3>(qs, qs);      // wz wy wx
    const Lanes squares = q * qs;                                         // xx yy zz
    const Lanes cross = mix<0, 0, 1, 3>(q, q) * mix<1, 2, 2, 3>(qs, qs);  // xy xz yz
    const Lanes diagonal =
        btScalar(1.0) - (mix<1, 0, 0, 3>(squares, squares) + mix<2, 2, 1, 3>(squares, squares));
    const Lanes plus = cross + w;   // xy + wz, xz + wy, yz + wx
    const Lanes minus = cross - w;  // xy - wz, xz - wy, yz - wx
    // Each row and column from two shuffles of the kind one instruction makes; their fourth
    // lanes are left to chance.
    rows[0] = mix<0, 1, 5, 5>(mix<0, 4, 1, 5>(diagonal, minus), plus);  // 1-(yy+zz) xy-wz xz+wy
    rows[1] = mix<0, 3, 6, 6>(mix<0, 4, 1, 5>(plus, diagonal), minus);  // xy+wz 1-(xx+zz) yz-wx
    rows[2] = mix<0, 2, 6, 6>(mix<1, 1, 6, 6>(minus, plus), diagonal);  // xz-wy yz+wx 1-(xx+yy)
    columns[0] = mix<0, 1, 5, 5>(mix<0, 4, 1, 5>(diagonal, plus), minus);
    columns[1] = mix<0, 3, 6, 6>(mix<0, 4, 1, 5>(minus, diagonal), plus);
    columns[2] = mix<0, 2, 6, 6>(mix<1, 1, 6, 6>(plus, minus), diagonal);
}

// btBoxShape::getAabb (btTransformAabb: the half extents with the margin, each bound's extent
// the dot of them with a row of |R|), widened by `threshold`, on lanes.
void boxBounds(const btBoxShape& box, const btTransform& t, const btVector3& threshold,
               btVector3& min, btVector3& max) {
    const btScalar margin = box.getMarginNV();  // getMargin, which a box does not override
    const Lanes half = load(box.getHalfExtentsWithoutMargin()) + Lanes{margin, margin, margin, 0};
    const btMatrix3x3& r = t.getBasis();
    const Lanes r0 = abs(load(r[0])), r1 = abs(load(r[1])), r2 = abs(load(r[2]));
    Lanes c[3];
    transpose(r0, r1, r2, c);
    const Lanes extent = c[0] * half[0] + c[1] * half[1] + c[2] * half[2];
    const Lanes centre = load(t.getOrigin());
    const Lanes widen = load(threshold);
    store(min, centre - extent - widen);
    store(max, centre + extent + widen);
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

namespace {

// The fields of an object the bounds pass tests first (its activation, flags, tags and record),
// which lie on the object's later lines, apart from its poses.
struct BoundsFields : btCollisionObject {
    static void prefetch(const btCollisionObject& o) {
        __builtin_prefetch(&(o.*(&BoundsFields::m_activationState1)));
        __builtin_prefetch(&(o.*(&BoundsFields::m_userIndex)));
    }
};
void prefetchBoundsFields(const btCollisionObject& o) { BoundsFields::prefetch(o); }

}  // namespace

void WorldDynamics::updateAabbs() {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    // The world's own broadphase keeps a moving limb's loose bounds: a limb still inside them
    // is told so at once, without the broadphase's general path.
    auto* loose = dynamic_cast<WorldBroadphase*>(m_broadphasePairCache);
    const int n = m_collisionObjects.size();
    for (int i = 0; i < n; ++i) {
        // Asked for ahead, as the step's other passes over bodies do (kPrefetchFar).
        if (i + int(kPrefetchFar) < n) prefetchBoundsFields(*m_collisionObjects[i + kPrefetchFar]);
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        // Kinematic bodies are not moved by the step: one whose bounds this step's sync set
        // still has them. (An animated character's limbs: most of the bodies in a crowd.)
        if (o->getUserIndex() == kBodyTag && o->isKinematicObject() && loose &&
            boundsStep_ != 0 &&
            static_cast<const BodyState*>(o->getUserPointer())->boundsStep == boundsStep_ &&
            loose->keepsBounds(*o->getBroadphaseHandle()))
            continue;
        if (o->getUserIndex() != kBodyTag || o->isStaticOrKinematicObject() ||
            !static_cast<const BodyState*>(o->getUserPointer())->limb) {
            updateSingleAabb(o);
            continue;
        }
        btVector3 min, max;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            boxBounds(static_cast<const btBoxShape&>(*shape), o->getWorldTransform(), threshold,
                      min, max);
        } else {
            shape->getAabb(o->getWorldTransform(), min, max);
            min -= threshold;
            max += threshold;
        }
        // Bounds too large for a moving body, or not numbers: Bullet's own update takes the
        // object out of the simulation and reports it.
        if (!((max - min).length2() < btScalar(1e12))) {
            updateSingleAabb(o);
            continue;
        }
        if (loose && loose->keepsLimb(*o->getBroadphaseHandle(), min, max)) continue;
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
    // btTransformUtil::integrateTransform, step for step, on lanes where it pays.
    const btTransform& current = body.getWorldTransform();
    const btVector3& linear = body.getLinearVelocity();
    const btVector3& angular = body.getAngularVelocity();
    btTransform predicted;
    store(predicted.getOrigin(), load(current.getOrigin()) + load(linear) * timeStep);
    const btScalar angle2 = angular.length2();
    btScalar angle = 0;
    if (angle2 > SIMD_EPSILON) angle = btSqrt(angle2);
    if (angle * timeStep > ANGULAR_MOTION_THRESHOLD) angle = ANGULAR_MOTION_THRESHOLD / timeStep;
    const btScalar k = angle < btScalar(0.001) ? btScalar(0.5) * timeStep -
                                                     (timeStep * timeStep * timeStep) *
                                                         (btScalar(0.020833333333)) * angle * angle
                                               : btSin(btScalar(0.5) * angle * timeStep) / angle;
    Lanes turn = load(angular) * k;
    turn[3] = btCos(angle * timeStep * btScalar(0.5));
    Lanes orientation = multiply(turn, load(current.getRotation()));
    // safeNormalize: q *= 1 / |q|.
    if (const btScalar l2 = dot4(orientation); l2 > SIMD_EPSILON)
        orientation = orientation * (btScalar(1.0) / btSqrt(l2));
    Lanes rows[3], columns[3];
    if (dot4(orientation) > SIMD_EPSILON) {
        basisOf(orientation, rows, columns);
        for (int i = 0; i < 3; ++i) store(predicted.getBasis()[i], rows[i]);
    } else {
        predicted.setBasis(current.getBasis());
        for (int i = 0; i < 3; ++i) rows[i] = load(current.getBasis()[i]);
        transpose(rows[0], rows[1], rows[2], columns);
    }
    // proceedToTransform: btRigidBody::setCenterOfMassTransform of a body that is not kinematic.
    body.setInterpolationWorldTransform(predicted);
    body.setInterpolationLinearVelocity(linear);
    body.setInterpolationAngularVelocity(angular);
    body.setWorldTransform(predicted);
    // updateInertiaTensor: R diag(I^-1) R^T, as R.scaled(I^-1) * R.transpose() works it out
    // (element (i, j) sums R[j][k] R[i][k] I^-1[k] over k = 0, 1, 2 in that order). Bullet
    // keeps the tensor without a setter; the body is not const, so writing through its getter
    // is sound.
    const Lanes inverse = load(body.getInvInertiaDiagLocal());
    btMatrix3x3& world = const_cast<btMatrix3x3&>(body.getInvInertiaTensorWorld());
    for (int i = 0; i < 3; ++i) {
        const Lanes s = rows[i] * inverse;
        store(world[i], columns[0] * s[0] + columns[1] * s[1] + columns[2] * s[2]);
    }
}

}  // namespace engine::detail

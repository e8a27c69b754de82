// The default world integrates ragdoll limbs by a loop of its own and takes their bounds by a
// short path: both give Bullet's results bit for bit. Free limbs spinning at every rate the
// integration treats apart (still, below the small-angle cut, ordinary, above the step's
// rotation cap) step side by side with the same bodies in the stock world. On the world's own
// broadphase, a limb that stays inside its loose bounds is passed over: its bounds still hold
// its shape's at every step.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/physicsState.h"
#include "engine/physics/worldBroadphase.h"
#include "engine/physics/worldDynamics.h"

namespace {

using engine::detail::BodyState;

bool sameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

struct Scene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase stockBroadphase;
    engine::detail::WorldBroadphase looseBroadphase;  // keeps moving limbs' bounds loose
    btDbvtBroadphase& broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.1f, 0.25f, 0.05f)};  // uneven inertia
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<BodyState>> records;

    Scene(bool limbs, const std::vector<btVector3>& spins, bool loose = false)
        : broadphase(loose ? looseBroadphase : stockBroadphase) {
        if (limbs)
            world = std::make_unique<engine::detail::WorldDynamics>(&dispatcher, &broadphase,
                                                                    &solver, &configuration);
        else
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver,
                                                              &configuration);
        world->setGravity(btVector3(0, -9.81f, 0));
        btVector3 inertia;
        box.calculateLocalInertia(2, inertia);
        for (std::size_t i = 0; i < spins.size(); ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(2, nullptr, &box, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion(0.3f * float(i), 0.7f, -0.2f),
                                                     btVector3(3 * float(i), 0, 0));
            info.m_linearDamping = 0.1f;
            info.m_angularDamping = 0.05f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            btRigidBody& b = *bodies.back();
            b.setActivationState(DISABLE_DEACTIVATION);
            b.setLinearVelocity(btVector3(0.5f, 2, -1));
            b.setAngularVelocity(spins[i]);
            if (limbs) {
                records.push_back(std::make_unique<BodyState>());
                records.back()->limb = true;
                b.setUserPointer(records.back().get());
                b.setUserIndex(engine::detail::kBodyTag);
                if (loose) b.setUserIndex2(engine::detail::kLimbBoundsTag);
            }
            world->addRigidBody(&b);
        }
    }
    ~Scene() {
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }
};

TEST(WorldDynamics, LimbsIntegrateAndTakeTheirBoundsBitForBitAsBullets) {
#ifdef __FP_FAST_FMAF
    // The compiler may fuse products and sums here and in Bullet's build at different places.
    GTEST_SKIP() << "bit for bit only without fused multiply-add";
#endif
    const std::vector<btVector3> spins = {
        btVector3(0, 0, 0),               // no rotation
        btVector3(4e-4f, -5e-4f, 3e-4f),  // below the small-angle cut
        btVector3(1.5f, -3, 0.7f),        // ordinary
        btVector3(-4, 9, 2.5f),           // fast
        btVector3(60, -80, 45),           // above the step's rotation cap
    };
    Scene stock(false, spins), limbs(true, spins);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    for (int step = 0; step < 30; ++step) {
        std::vector<btTransform> before;
        for (auto& b : limbs.bodies) before.push_back(b->getWorldTransform());
        stock.world->stepSimulation(0.02f, 0);
        limbs.world->stepSimulation(0.02f, 0);
        for (std::size_t i = 0; i < spins.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "body " << i << ", step " << step);
            const btRigidBody& s = *stock.bodies[i];
            const btRigidBody& l = *limbs.bodies[i];
            const btTransform& ts = s.getWorldTransform();
            const btTransform& tl = l.getWorldTransform();
            EXPECT_TRUE(sameBits(ts.getOrigin(), tl.getOrigin()));
            for (int r = 0; r < 3; ++r) {
                EXPECT_TRUE(sameBits(ts.getBasis()[r], tl.getBasis()[r]));
                EXPECT_TRUE(
                    sameBits(s.getInvInertiaTensorWorld()[r], l.getInvInertiaTensorWorld()[r]));
            }
            EXPECT_TRUE(sameBits(l.getInterpolationWorldTransform().getOrigin(), tl.getOrigin()));
            // The bounds were taken at the pose the step began with.
            btVector3 min, max;
            limbs.box.getAabb(before[i], min, max);
            EXPECT_TRUE(sameBits(l.getBroadphaseHandle()->m_aabbMin, min - threshold));
            EXPECT_TRUE(sameBits(l.getBroadphaseHandle()->m_aabbMax, max + threshold));
        }
    }
}

TEST(WorldDynamics, MovingLimbsKeepLooseBoundsThatHoldTheirShapes) {
    const std::vector<btVector3> spins = {btVector3(0, 0, 0), btVector3(1.5f, -3, 0.7f),
                                          btVector3(-4, 9, 2.5f), btVector3(60, -80, 45)};
    Scene limbs(true, spins, true);
    // Heading every way, so the bounds are left on every side.
    const btVector3 velocities[] = {btVector3(-6, 0, 4), btVector3(0, 9, 0),
                                    btVector3(0.5f, 2, -1), btVector3(3, -5, -6)};
    for (std::size_t i = 0; i < spins.size(); ++i)
        limbs.bodies[i]->setLinearVelocity(velocities[i]);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    int kept = 0, moved = 0;
    for (int step = 0; step < 40; ++step) {
        std::vector<btTransform> before;
        std::vector<btVector3> lastMin, lastMax;
        for (auto& b : limbs.bodies) {
            before.push_back(b->getWorldTransform());
            lastMin.push_back(b->getBroadphaseHandle()->m_aabbMin);
            lastMax.push_back(b->getBroadphaseHandle()->m_aabbMax);
        }
        limbs.world->stepSimulation(0.02f, 0);
        for (std::size_t i = 0; i < spins.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "body " << i << ", step " << step);
            const btBroadphaseProxy& proxy = *limbs.bodies[i]->getBroadphaseHandle();
            btVector3 min, max;
            limbs.box.getAabb(before[i], min, max);
            min -= threshold;
            max += threshold;
            for (int k = 0; k < 3; ++k) {
                EXPECT_LE(proxy.m_aabbMin[k], min[k]);
                EXPECT_GE(proxy.m_aabbMax[k], max[k]);
            }
            // Loose: wider than the shape's, and kept from step to step while they hold it.
            EXPECT_LT(proxy.m_aabbMin.x(), min.x());
            const bool same = sameBits(proxy.m_aabbMin, lastMin[i]) &&
                              sameBits(proxy.m_aabbMax, lastMax[i]);
            (same ? kept : moved) += 1;
        }
    }
    // Both cases came up: bounds kept, and bounds left and grown again.
    EXPECT_GT(kept, 40);
    EXPECT_GT(moved, 20);
}

}  // namespace

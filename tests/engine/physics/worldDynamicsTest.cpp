// The default world integrates ragdoll limbs by a loop of its own and takes their bounds by a
// short path: both give Bullet's results bit for bit. Free limbs spinning at every rate the
// integration treats apart (still, below the small-angle cut, ordinary, above the step's
// rotation cap) step side by side with the same bodies in the stock world.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/physicsState.h"
#include "engine/physics/worldDynamics.h"

namespace {

using engine::detail::BodyState;

bool sameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

struct Scene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.1f, 0.25f, 0.05f)};  // uneven inertia
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<BodyState>> records;

    Scene(bool limbs, const std::vector<btVector3>& spins) {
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

}  // namespace

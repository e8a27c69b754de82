// The worlds the engine steps (the island solver world, and the one that takes articulations
// when it holds none) solve islands as Bullet's stock world does, bit for bit: chains
// of bodies on joints, some hanging dynamic and some held kinematic (whose joints belong to no
// island), falling onto a ground among loose boxes, stepped side by side in both worlds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/articulatedWorld.h"
#include "engine/physics/islandSolverWorld.h"

namespace {

struct Scene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btMultiBodyConstraintSolver multiBodySolver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape box{btVector3(0.2f, 0.2f, 0.2f)};
    btBoxShape ground{btVector3(50, 0.5f, 50)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    btRigidBody& body(const btVector3& at, float mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) box.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &box, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion(0.1f, 0.2f, 0.0f), at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& b = *bodies.back();
        if (mass == 0) {
            b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setActivationState(DISABLE_DEACTIVATION);
        }
        world->addRigidBody(&b);
        return b;
    }

    enum class Kind { stock, islands, articulated };
    // `sweptBoxes`: the loose boxes are thrown down fast with a swept-motion threshold, so the
    // step's continuous detection makes predictive contacts for them.
    explicit Scene(Kind kind, bool sweptBoxes = false) {
        if (kind == Kind::stock)
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver,
                                                              &configuration);
        else if (kind == Kind::islands)
            world = std::make_unique<engine::detail::IslandSolverWorld>(&dispatcher, &broadphase,
                                                                        &solver, &configuration);
        else
            world = std::make_unique<engine::detail::ArticulatedWorld>(
                &dispatcher, &broadphase, &multiBodySolver, &configuration);
        btRigidBody::btRigidBodyConstructionInfo floorInfo(0, nullptr, &ground);
        floorInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        bodies.push_back(std::make_unique<btRigidBody>(floorInfo));
        world->addRigidBody(bodies.back().get());
        // 40 chains of 6 links: every third one held kinematic, the others falling. Enough
        // joints and contacts for the solver to batch several islands together.
        for (int chain = 0; chain < 40; ++chain) {
            const bool held = chain % 3 == 0;
            const btVector3 top(float(chain % 8) * 1.5f - 6, 3.0f + float(chain / 8), 0);
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 6; ++link) {
                btRigidBody& b = body(top + btVector3(0.45f * float(link), 0, 0), held ? 0 : 1);
                if (previous) {
                    joints.push_back(std::make_unique<btPoint2PointConstraint>(
                        *previous, b, btVector3(0.225f, 0, 0), btVector3(-0.225f, 0, 0)));
                    world->addConstraint(joints.back().get(), true);
                }
                previous = &b;
            }
        }
        for (int i = 0; i < 60; ++i) {
            btRigidBody& b =
                body(btVector3(float(i % 10) - 5, 0.3f + 0.5f * float(i / 10), 2.0f), 1);
            if (!sweptBoxes) continue;
            b.setCcdMotionThreshold(0.05f);
            b.setCcdSweptSphereRadius(0.15f);
            b.setLinearVelocity(btVector3(0, -40, 0));
        }
    }
    ~Scene() {
        for (auto& j : joints) world->removeConstraint(j.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }

    std::vector<std::uint32_t> poses() const {
        std::vector<std::uint32_t> out;
        for (const auto& b : bodies) {
            const btTransform& t = b->getWorldTransform();
            const btQuaternion q = t.getRotation();
            const float values[7] = {t.getOrigin().x(),
                                     t.getOrigin().y(),
                                     t.getOrigin().z(),
                                     q.x(),
                                     q.y(),
                                     q.z(),
                                     q.w()};
            for (float v : values) {
                std::uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                out.push_back(bits);
            }
        }
        return out;
    }
};

// Both the island solver world and the world that takes articulations (with none in it).
TEST(IslandSolverWorld, StepsBitForBitAsTheStockWorld) {
    for (const Scene::Kind kind : {Scene::Kind::islands, Scene::Kind::articulated}) {
        SCOPED_TRACE(kind == Scene::Kind::islands ? "islands" : "articulated");
        Scene stock(Scene::Kind::stock), ours(kind);
        for (int step = 0; step < 150; ++step) {
            stock.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
            ours.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
            ASSERT_EQ(ours.poses(), stock.poses()) << "step " << step;
        }
        // The chains did fall, swing and land: the comparison covered moving islands.
        EXPECT_LT(ours.bodies[7]->getWorldTransform().getOrigin().y(), 1.0f);
    }
}

// With continuous detection asked for by some bodies, the island solver world runs the stock
// world's predictive contacts and still steps bit for bit.
TEST(IslandSolverWorld, StepsBitForBitWithSweptBodies) {
    Scene stock(Scene::Kind::stock, true), ours(Scene::Kind::islands, true);
    for (int step = 0; step < 60; ++step) {
        stock.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ours.world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ASSERT_EQ(ours.poses(), stock.poses()) << "step " << step;
    }
    // Thrown at 40 m/s onto a half-metre ground, the boxes were caught by their predictive
    // contacts: none went through.
    for (size_t i = ours.bodies.size() - 60; i < ours.bodies.size(); ++i)
        EXPECT_GT(ours.bodies[i]->getWorldTransform().getOrigin().y(), -0.5f) << "box " << i;
}

// Joints removed and added between steps change the joint list and its islands (two chains
// joined into one island; the island solver world reuses last step's joint order only for the
// same joints in the same islands), and the steps stay bit for bit the stock world's.
TEST(IslandSolverWorld, StepsBitForBitAsJointsComeAndGo) {
    Scene stock(Scene::Kind::stock), ours(Scene::Kind::islands);
    for (int step = 0; step < 120; ++step) {
        for (Scene* s : {&stock, &ours}) {
            if (step == 20) s->world->removeConstraint(s->joints[7].get());
            if (step == 40) {
                // The last link of the second chain to the first link of the fifth.
                s->joints.push_back(std::make_unique<btPoint2PointConstraint>(
                    *s->bodies[12], *s->bodies[25], btVector3(0.225f, 0, 0),
                    btVector3(-0.225f, 0, 0)));
                s->world->addConstraint(s->joints.back().get(), true);
            }
            if (step == 60) {
                // As many joints as before, other ones.
                s->world->removeConstraint(s->joints.back().get());
                s->world->addConstraint(s->joints[7].get(), true);
            }
            s->world->stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        }
        ASSERT_EQ(ours.poses(), stock.poses()) << "step " << step;
    }
}

}  // namespace

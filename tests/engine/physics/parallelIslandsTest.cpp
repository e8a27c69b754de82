// Simulation islands solved on the engine's worker threads give the poses of one thread bit for
// bit: limp limb chains falling apart (some onto one kinematic board, so their islands share a
// body and must be solved one after the other), a chain of Bullet joints hanging from the
// world and a stack of boxes. A world of one island is solved on the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/core/workerPool.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/hingeJoint.h"
#include "engine/physics/islandSolverWorld.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

struct Stepped {
    std::vector<std::uint32_t> poses;  // every body's pose bits after every step
    int mostGroups = 0;                // the most groups of batches a step handed to the pool
    int mostJoined = 0;                // the most batches a step joined to others' groups
};

Rigidbody& box(const char* name, Vector3 at, Vector3 size, Transform* parent = nullptr) {
    SceneObject& o = SceneObject::create(name, parent);
    if (parent)
        o.transform().setLocalPosition(at);
    else
        o.transform().setPosition(at);
    o.addComponent<BoxCollider>(size);
    return o.addComponent<Rigidbody>();
}

// A limp limb chain lying along x from `at`, tilted so that it tumbles when it lands: each part
// a child of the one before and held to it by a character joint with firm anchors, as a
// ragdoll's limbs are.
void limbChain(Vector3 at, int parts, std::vector<Rigidbody*>& bodies) {
    Rigidbody* previous = &box("Limb", at, {0.4f, 0.12f, 0.12f});
    previous->transform().setRotation(Quaternion::euler(10, 20, 30));
    bodies.push_back(previous);
    for (int i = 1; i < parts; ++i) {
        Rigidbody& part = box("Limb", {0.42f, 0, 0}, {0.4f, 0.12f, 0.12f}, &previous->transform());
        auto& joint = part.sceneObject().addComponent<CharacterJoint>();
        joint.setAnchor({-0.21f, 0, 0});
        joint.setConnectedBody(previous);
        joint.enableProjection = true;
        bodies.push_back(&part);
        previous = &part;
    }
}

// `chains` limb chains side by side, two of them on a kinematic board, and (with `extras`) a
// hinge chain hanging from a kinematic hook and a stack of boxes.
Stepped step(int threads, int chains, bool extras, int minimumBatch, int steps) {
    // Worlds take the pool only when asked, before they are made.
    struct Parallel {
        Parallel() { Physics::setParallelIslands(true); }
        ~Parallel() { Physics::setParallelIslands(false); }
    } parallel;
    Engine engine;
    engine.workers().setThreadCount(threads);
    SceneObject& floor = SceneObject::create("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>(Vector3(100, 1, 100));
    std::vector<Rigidbody*> bodies;
    if (chains > 1) {
        Rigidbody& board = box("Board", {0.6f, 0.5f, 0}, {3, 0.2f, 3});
        board.setIsKinematic(true);
    }
    for (int i = 0; i < chains; ++i) {
        // The first two over the board, apart, the others apart on the floor.
        const Vector3 at = i < 2 ? Vector3(-0.4f, 1.2f, 2.0f * float(i) - 1.0f)
                                 : Vector3(float(i) * 3.0f, 1.0f + 0.2f * float(i), 3.0f);
        limbChain(at, 5, bodies);
    }
    if (extras) {
        // The hinge chain hangs from a kinematic hook without a collider.
        SceneObject& hook = SceneObject::create("Hook");
        hook.transform().setPosition({-4.25f, 3.0f, -3.0f});
        Rigidbody* previous = &hook.addComponent<Rigidbody>();
        previous->setIsKinematic(true);
        for (int i = 0; i < 5; ++i) {
            Rigidbody& link =
                box("Link", {-4.0f + 0.5f * float(i), 3.0f, -3.0f}, {0.45f, 0.1f, 0.1f});
            auto& hinge = link.sceneObject().addComponent<HingeJoint>();
            hinge.setAnchor({-0.25f, 0, 0});
            hinge.setAxis({0, 0, 1});
            hinge.setConnectedBody(previous);
            bodies.push_back(&link);
            previous = &link;
        }
        for (int i = 0; i < 5; ++i)
            bodies.push_back(
                &box("Crate", {-6.0f, 0.25f + 0.5f * float(i), 0}, {0.5f, 0.5f, 0.5f}));
    }
    auto& world =
        static_cast<detail::IslandSolverWorld&>(*engine.system<PhysicsWorld>().state().world);
    // Fewer rows per batch than the default, so that this small scene makes several.
    world.getSolverInfo().m_minimumSolverBatchSize = minimumBatch;

    Stepped run;
    for (int s = 0; s < steps; ++s) {
        engine.runFrame(0.02f);
        const int groups = world.lastParallelGroups();
        run.mostGroups = std::max(run.mostGroups, groups);
        if (groups > 0) run.mostJoined = std::max(run.mostJoined, world.lastBatchCount() - groups);
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->transform().position();
            const Quaternion q = b->transform().rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
                std::uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                run.poses.push_back(bits);
            }
        }
    }
    return run;
}

// Each island its own batch (so the two on the board are solved apart, and must not be at
// once), and a few islands a batch.
TEST(ParallelIslands, FourThreadsGiveTheSingleThreadedPosesBitForBit) {
    for (int minimumBatch : {1, 24}) {
        SCOPED_TRACE(minimumBatch);
        const Stepped single = step(1, 8, true, minimumBatch, 90);
        const Stepped parallel = step(4, 8, true, minimumBatch, 90);
        EXPECT_EQ(single.mostGroups, 0);
        // Islands did go to the pool, in several groups; alone in their batches, the two on
        // the board were grouped together, and nothing else.
        EXPECT_GE(parallel.mostGroups, 3);
        if (minimumBatch == 1) {
            EXPECT_EQ(parallel.mostJoined, 1);
        }
        ASSERT_EQ(parallel.poses.size(), single.poses.size());
        const std::size_t perStep = single.poses.size() / 90;
        for (std::size_t i = 0; i < single.poses.size(); ++i)
            ASSERT_EQ(parallel.poses[i], single.poses[i])
                << "value " << i % 7 << " of body " << i % perStep / 7 << " at step "
                << i / perStep;
    }
}

TEST(ParallelIslands, AWorldOfOneIslandSolvesOnTheCaller) {
    // Each island its own batch, and still nothing handed over.
    const Stepped one = step(4, 1, false, 1, 40);
    EXPECT_EQ(one.mostGroups, 0);
    EXPECT_EQ(one.poses, step(1, 1, false, 1, 40).poses);
}

}  // namespace

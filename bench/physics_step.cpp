// One physics step of 1,000 mixed bodies (boxes, spheres, capsules) resting and falling on a
// static ground, through the engine's layer and built directly in Bullet, side by side; and
// short ray casts against the same scene.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"

using namespace engine;

namespace {

constexpr int kBodies = 1000;

Vector3 slot(int i) {
    return Vector3(float(i % 20) * 1.5f - 15, 0.6f + float(i / 400) * 1.5f,
                   float((i / 20) % 20) * 1.5f - 15);
}

struct EngineScene {
    Engine engine;
    EngineScene() {
        SceneObject& ground = SceneObject::create("ground");
        ground.transform().setPosition(Vector3(0, -0.5f, 0));
        ground.addComponent<BoxCollider>(Vector3(200, 1, 200));
        for (int i = 0; i < kBodies; ++i) {
            SceneObject& o = SceneObject::create("body");
            o.transform().setPosition(slot(i));
            if (i % 3 == 0)
                o.addComponent<BoxCollider>(Vector3(1, 1, 1));
            else if (i % 3 == 1)
                o.addComponent<SphereCollider>(0.5f);
            else
                o.addComponent<CapsuleCollider>(0.4f, 1.0f);
            o.addComponent<Rigidbody>();
        }
        Physics::syncTransforms();
    }
};

struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    BulletScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        add(new btBoxShape(btVector3(100, 0.5f, 100)), btVector3(0, -0.5f, 0), 0);
        for (int i = 0; i < kBodies; ++i) {
            btCollisionShape* s =
                i % 3 == 0
                    ? static_cast<btCollisionShape*>(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)))
                : i % 3 == 1 ? static_cast<btCollisionShape*>(new btSphereShape(0.5f))
                             : new btCapsuleShape(0.4f, 0.2f);
            const Vector3 p = slot(i);
            add(s, btVector3(p.x, p.y, p.z), 1);
        }
    }
    void add(btCollisionShape* s, btVector3 at, float mass) {
        shapes.emplace_back(s);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) s->calculateLocalInertia(mass, inertia);
        states.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), s, inertia));
        world.addRigidBody(bodies.back().get());
    }
    ~BulletScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void EngineStep(benchmark::State& state) {
    EngineScene scene;
    PhysicsWorld& world = scene.engine.system<PhysicsWorld>();
    for (int i = 0; i < 25; ++i) world.physicsStep(0.02f);  // past the first contacts
    for (auto _ : state) world.physicsStep(0.02f);
}
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BulletStep(benchmark::State& state) {
    BulletScene scene;
    for (int i = 0; i < 25; ++i) scene.world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) scene.world.stepSimulation(0.02f, 0, 0.02f);
}
BENCHMARK(BulletStep)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Short downward rays (3 m) over the pile, 100,000 per iteration.
void EngineRaycasts(benchmark::State& state) {
    EngineScene scene;
    PhysicsWorld& world = scene.engine.system<PhysicsWorld>();
    for (int i = 0; i < 25; ++i) world.physicsStep(0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const Vector3 o(float(i % 317) * 0.1f - 15, 2.5f, float((i / 317) % 317) * 0.1f - 15);
            hits += Physics::raycast(o, Vector3::down(), 3.0f) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(EngineRaycasts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BulletRaycasts(benchmark::State& state) {
    BulletScene scene;
    for (int i = 0; i < 25; ++i) scene.world.stepSimulation(0.02f, 0, 0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const btVector3 o(float(i % 317) * 0.1f - 15, 2.5f, float((i / 317) % 317) * 0.1f - 15);
            btCollisionWorld::ClosestRayResultCallback cb(o, o - btVector3(0, 3, 0));
            scene.world.rayTest(o, o - btVector3(0, 3, 0), cb);
            hits += cb.hasHit() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BulletRaycasts)->Unit(benchmark::kMillisecond)->Iterations(3);

// A level of 4,000 static boxes and 50 characters (capsule on a kinematic body, one bone each).
// Every frame each character moves, poses its bone and casts down: the queries' sync must
// follow the few that moved, not the level. MoveAllThenCast does the same work with all moves
// first (one sync for the frame), the figure the interleaved case should approach.
struct LevelScene {
    Engine engine;
    std::vector<Transform*> characters, bones;
    LevelScene() {
        for (int i = 0; i < 4000; ++i) {
            SceneObject& box = SceneObject::create("box");
            box.transform().setPosition(
                Vector3(float(i % 64) * 2.0f - 64, -0.5f, float(i / 64) * 2.0f - 64));
            box.addComponent<BoxCollider>(Vector3(1.9f, 1, 1.9f));
        }
        for (int i = 0; i < 50; ++i) {
            SceneObject& c = SceneObject::create("character");
            c.transform().setPosition(Vector3(float(i) - 25, 1, 0));
            c.addComponent<CapsuleCollider>(0.4f, 1.8f);
            c.addComponent<Rigidbody>().setIsKinematic(true);
            characters.push_back(&c.transform());
            bones.push_back(&SceneObject::create("bone", &c.transform()).transform());
        }
        Physics::syncTransforms();
    }
    void move(int i, int frame) {
        characters[size_t(i)]->setPosition(
            Vector3(float(i) - 25, 1, float(frame % 100) * 0.1f - 5));
        bones[size_t(i)]->setLocalRotation(Quaternion::euler(0, float(frame % 360), 0));
    }
    bool cast(int i) {
        return Physics::raycast(characters[size_t(i)]->position(), Vector3::down(), 3.0f);
    }
};

void MoveThenCastEach(benchmark::State& state) {
    LevelScene scene;
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 50; ++i) {
            scene.move(i, frame);
            hits += scene.cast(i) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(MoveThenCastEach)->Unit(benchmark::kMicrosecond);

void MoveAllThenCast(benchmark::State& state) {
    LevelScene scene;
    int frame = 0, hits = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 50; ++i) scene.move(i, frame);
        for (int i = 0; i < 50; ++i) hits += scene.cast(i) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(MoveAllThenCast)->Unit(benchmark::kMicrosecond);

}  // namespace

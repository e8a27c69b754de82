// One physics step of 1,000 and 4,000 mixed bodies (boxes, spheres, capsules) resting and
// falling on a static ground, through the engine's layer and built directly in Bullet the same
// way, side by side, without and with contact listeners; short ray casts against the same
// scene; and casts of characters that move in a large level.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"

using namespace engine;

namespace {

Vector3 slot(int i) {
    return Vector3(float(i % 20) * 1.5f - 15, 0.6f + float(i / 400) * 1.5f,
                   float((i / 20) % 20) * 1.5f - 15);
}

// Counts the contact calls it gets, as a game listener that looks at every contact would.
struct ContactCounter : Behaviour {
    std::uint64_t* calls = nullptr;
    explicit ContactCounter(std::uint64_t* calls = nullptr) : calls(calls) {}
    void onCollisionEnter(const Collision& c) override { *calls += 1 + c.contacts.size(); }
    void onCollisionStay(const Collision& c) override { *calls += 1 + c.contacts.size(); }
    void onCollisionExit(const Collision&) override { *calls += 1; }
};

// `bodies` mixed bodies (boxes, spheres, capsules) over a 200 m ground, through the engine;
// with a listener on every body when `calls` is given.
struct EngineScene {
    Engine engine;
    explicit EngineScene(int bodies, std::uint64_t* calls = nullptr) {
        SceneObject& ground = SceneObject::create("ground");
        ground.transform().setPosition(Vector3(0, -0.5f, 0));
        ground.addComponent<BoxCollider>(Vector3(200, 1, 200));
        for (int i = 0; i < bodies; ++i) {
            SceneObject& o = SceneObject::create("body");
            o.transform().setPosition(slot(i));
            if (i % 3 == 0)
                o.addComponent<BoxCollider>(Vector3(1, 1, 1));
            else if (i % 3 == 1)
                o.addComponent<SphereCollider>(0.5f);
            else
                o.addComponent<CapsuleCollider>(0.4f, 1.0f);
            o.addComponent<Rigidbody>();
            if (calls) o.addComponent<ContactCounter>(calls);
        }
        Physics::syncTransforms();
    }
};

// The same scene built directly in Bullet exactly as the engine builds it: bodies first in
// creation order and the ground last as a static object, no motion states, the engine's
// default material (friction 0.6 and no bounce per contact: sqrt(0.6) per object, as Bullet
// multiplies the two), its default angular drag of 0.05 as Bullet damping for a 0.02 s step,
// Bullet's own sleeping thresholds.
struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btCollisionObject> ground;
    explicit BulletScene(int count) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setSynchronizeAllMotionStates(false);
        const float friction = std::sqrt(0.6f);
        const float dt = 0.02f;
        const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * dt, -1.0f / dt);
        for (int i = 0; i < count; ++i) {
            btCollisionShape* s =
                i % 3 == 0
                    ? static_cast<btCollisionShape*>(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)))
                : i % 3 == 1 ? static_cast<btCollisionShape*>(new btSphereShape(0.5f))
                             : new btCapsuleShape(0.4f, 0.2f);
            shapes.emplace_back(s);
            btVector3 inertia(0, 0, 0);
            s->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, s, inertia);
            info.m_friction = friction;
            info.m_restitution = 0;
            info.m_linearSleepingThreshold = 0.8f;
            info.m_angularSleepingThreshold = 1.0f;
            const Vector3 p = slot(i);
            info.m_startWorldTransform =
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            bodies.back()->setDamping(0, angularDamping);
            bodies.back()->setUserIndex(i);
            world.addRigidBody(bodies.back().get());
        }
        shapes.emplace_back(new btBoxShape(btVector3(100, 0.5f, 100)));
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(shapes.back().get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground->setFriction(friction);
        ground->setUserIndex(-1);
        ground->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(ground.get());
    }
    ~BulletScene() {
        world.removeCollisionObject(ground.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

// What a raw Bullet program does for the same listeners: after the step, each touching pair's
// points are gathered into reused storage, compared with the last step's pairs (enter, stay,
// exit) and handed to a listener per body.
struct RawListener {
    virtual ~RawListener() = default;
    virtual void onContact(int phase, const std::vector<btManifoldPoint*>& points) = 0;
};
struct RawCounter : RawListener {
    std::uint64_t* calls;
    explicit RawCounter(std::uint64_t* calls) : calls(calls) {}
    void onContact(int phase, const std::vector<btManifoldPoint*>& points) override {
        *calls += 1 + (phase == 2 ? 0 : points.size());
    }
};
struct RawContacts {
    std::vector<std::unique_ptr<RawListener>> listeners;  // per body
    std::vector<std::uint64_t> previous, current;
    std::vector<btManifoldPoint*> points;
    void deliver(btDiscreteDynamicsWorld& world) {
        current.clear();
        btDispatcher& d = *world.getDispatcher();
        for (int m = 0; m < d.getNumManifolds(); ++m) {
            btPersistentManifold* manifold = d.getManifoldByIndexInternal(m);
            if (manifold->getNumContacts() == 0) continue;
            const int a = manifold->getBody0()->getUserIndex();
            const int b = manifold->getBody1()->getUserIndex();
            points.clear();
            for (int i = 0; i < manifold->getNumContacts(); ++i)
                points.push_back(&manifold->getContactPoint(i));
            const std::uint64_t key = (std::uint64_t(std::uint32_t(std::min(a, b))) << 32) |
                                      std::uint32_t(std::max(a, b));
            current.push_back(key);
            const int phase = std::binary_search(previous.begin(), previous.end(), key) ? 1 : 0;
            if (a >= 0) listeners[size_t(a)]->onContact(phase, points);
            if (b >= 0) listeners[size_t(b)]->onContact(phase, points);
        }
        std::sort(current.begin(), current.end());
        for (std::uint64_t key : previous)
            if (!std::binary_search(current.begin(), current.end(), key)) {
                points.clear();
                const int a = int(std::uint32_t(key >> 32)), b = int(std::uint32_t(key));
                if (a >= 0) listeners[size_t(a)]->onContact(2, points);
                if (b >= 0) listeners[size_t(b)]->onContact(2, points);
            }
        previous.swap(current);
    }
};

void EngineStep(benchmark::State& state) {
    EngineScene scene(int(state.range(0)));
    PhysicsWorld& world = scene.engine.system<PhysicsWorld>();
    for (int i = 0; i < 25; ++i) world.physicsStep(0.02f);  // past the first contacts
    for (auto _ : state) world.physicsStep(0.02f);
}
BENCHMARK(EngineStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BulletStep(benchmark::State& state) {
    BulletScene scene(int(state.range(0)));
    for (int i = 0; i < 25; ++i) scene.world.stepSimulation(0.02f, 0, 0.02f);
    for (auto _ : state) scene.world.stepSimulation(0.02f, 0, 0.02f);
}
BENCHMARK(BulletStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same steps with a contact listener on every body.
void EngineStepListened(benchmark::State& state) {
    std::uint64_t calls = 0;
    EngineScene scene(int(state.range(0)), &calls);
    PhysicsWorld& world = scene.engine.system<PhysicsWorld>();
    for (int i = 0; i < 25; ++i) world.physicsStep(0.02f);
    calls = 0;
    for (auto _ : state) world.physicsStep(0.02f);
    state.counters["calls per step"] = double(calls) / double(state.iterations());
}
BENCHMARK(EngineStepListened)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BulletStepListened(benchmark::State& state) {
    std::uint64_t calls = 0;
    BulletScene scene(int(state.range(0)));
    RawContacts contacts;
    for (int i = 0; i < int(state.range(0)); ++i)
        contacts.listeners.push_back(std::make_unique<RawCounter>(&calls));
    for (int i = 0; i < 25; ++i) {
        scene.world.stepSimulation(0.02f, 0, 0.02f);
        contacts.deliver(scene.world);
    }
    calls = 0;
    for (auto _ : state) {
        scene.world.stepSimulation(0.02f, 0, 0.02f);
        contacts.deliver(scene.world);
    }
    state.counters["calls per step"] = double(calls) / double(state.iterations());
}
BENCHMARK(BulletStepListened)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Short downward rays (3 m) over the pile, 100,000 per iteration.
void EngineRaycasts(benchmark::State& state) {
    EngineScene scene(1000);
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
    BulletScene scene(1000);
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

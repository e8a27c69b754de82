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

// Rays over the pile, 100,000 per iteration: short ones (3 m down) and long ones (100 m across
// the whole pile, where the nearest hit ends the search early).
Vector3 rayOrigin(int i, bool across) {
    return across ? Vector3(-50, float(i % 23) * 0.15f, float(i % 317) * 0.1f - 15)
                  : Vector3(float(i % 317) * 0.1f - 15, 2.5f, float((i / 317) % 317) * 0.1f - 15);
}

void EngineRaycasts(benchmark::State& state) {
    const bool across = state.range(0) != 0;
    EngineScene scene(1000);
    PhysicsWorld& world = scene.engine.system<PhysicsWorld>();
    for (int i = 0; i < 25; ++i) world.physicsStep(0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            hits +=
                Physics::raycast(rayOrigin(i, across), across ? Vector3::right() : Vector3::down(),
                                 across ? 100.0f : 3.0f)
                    ? 1
                    : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(EngineRaycasts)
    ->ArgName("across")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Bullet's own ray test (a convex cast for boxes and capsules, which misses or hits another
// body for a few rays in a hundred): not the same query, kept for reference.
void BulletRayTest(benchmark::State& state) {
    const bool across = state.range(0) != 0;
    BulletScene scene(1000);
    for (int i = 0; i < 25; ++i) scene.world.stepSimulation(0.02f, 0, 0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const Vector3 p = rayOrigin(i, across);
            const btVector3 o(p.x, p.y, p.z);
            const btVector3 to = o + (across ? btVector3(100, 0, 0) : btVector3(0, -3, 0));
            btCollisionWorld::ClosestRayResultCallback cb(o, to);
            scene.world.rayTest(o, to, cb);
            hits += cb.hasHit() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BulletRayTest)
    ->ArgName("across")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The engine's query done raw: a walk of Bullet's broadphase along the ray with closed-form
// tests of boxes, spheres and capsules (rays starting inside a shape skip it), nearest wins.
struct ExactRay {
    btVector3 from, dir;
    float length;
    // Entry distance along the ray into the shape at `pose`, or a negative value.
    static float sphere(const btVector3& o, const btVector3& d, float r) {
        const float b = o.dot(d), c = o.length2() - r * r;
        if (c <= 0) return -1;  // inside
        const float disc = b * b - c;
        if (disc < 0) return -1;
        return -b - std::sqrt(disc);
    }
    static float box(const btVector3& o, const btVector3& d, const btVector3& h) {
        float t0 = -BT_LARGE_FLOAT, t1 = BT_LARGE_FLOAT;
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(o[i]) > h[i]) inside = false;
            if (d[i] == 0) {
                if (std::abs(o[i]) > h[i]) return -1;
                continue;
            }
            float a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (inside || t0 > t1 || t1 < 0) return -1;
        return t0;
    }
    static float capsule(const btVector3& o, const btVector3& d, float r, float half) {
        const btVector3 a(0, -half, 0), b(0, half, 0);
        auto onSegment = [&](const btVector3& p) {
            return btVector3(0, std::clamp(p.y(), -half, half), 0);
        };
        if ((o - onSegment(o)).length2() <= r * r) return -1;  // inside
        float best = -1;
        auto take = [&](float t) {
            if (t >= 0 && (best < 0 || t < best)) best = t;
        };
        // The side: distance to the y axis equals r, between the caps.
        const float A = d.x() * d.x() + d.z() * d.z();
        if (A > 1e-12f) {
            const float B = o.x() * d.x() + o.z() * d.z();
            const float C = o.x() * o.x() + o.z() * o.z() - r * r;
            const float disc = B * B - A * C;
            if (disc >= 0) {
                const float t = (-B - std::sqrt(disc)) / A;
                const float y = o.y() + d.y() * t;
                if (y >= -half && y <= half) take(t);
            }
        }
        for (const btVector3& cap : {a, b}) {
            const float t = sphere(o - cap, d, r);
            if (t >= 0) take(t);
        }
        return best;
    }
    float against(const btCollisionObject& object) const {
        const btTransform& pose = object.getWorldTransform();
        const btVector3 o = pose.invXform(from);
        const btVector3 d = pose.getBasis().transpose() * dir;
        const btCollisionShape* shape = object.getCollisionShape();
        switch (shape->getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                return sphere(o, d, static_cast<const btSphereShape*>(shape)->getRadius());
            case BOX_SHAPE_PROXYTYPE:
                return box(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto* c = static_cast<const btCapsuleShape*>(shape);
                return capsule(o, d, c->getRadius(), c->getHalfHeight());
            }
            default:
                return -1;
        }
    }
};

struct ExactRayVisitor : btBroadphaseRayCallback {
    const ExactRay& ray;
    float best = -1;
    explicit ExactRayVisitor(const ExactRay& r) : ray(r) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = r.dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / r.dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = r.length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const float t = ray.against(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (t >= 0 && t <= ray.length && (best < 0 || t < best)) best = t;
        return true;
    }
};

void BulletRaycasts(benchmark::State& state) {
    const bool across = state.range(0) != 0;
    BulletScene scene(1000);
    for (int i = 0; i < 25; ++i) scene.world.stepSimulation(0.02f, 0, 0.02f);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const Vector3 p = rayOrigin(i, across);
            ExactRay ray{btVector3(p.x, p.y, p.z),
                         across ? btVector3(1, 0, 0) : btVector3(0, -1, 0), across ? 100.0f : 3.0f};
            ExactRayVisitor visitor(ray);
            scene.broadphase.rayTest(ray.from, ray.from + ray.dir * ray.length, visitor);
            hits += visitor.best >= 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BulletRaycasts)
    ->ArgName("across")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

// Removing bodies from a level of static colliders: each removal costs what the body owns (its
// colliders), not the level, so the figure per body stays flat from 4,000 to 16,000 boxes.
void RemoveBodies(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& box = SceneObject::create("box");
        box.transform().setPosition(
            Vector3(float(i % 128) * 2.0f - 128, -0.5f, float(i / 128) * 2.0f - 128));
        box.addComponent<BoxCollider>(Vector3(1.9f, 1, 1.9f));
    }
    constexpr int bodies = 200;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Rigidbody*> added;
        for (int i = 0; i < bodies; ++i) {
            SceneObject& o = SceneObject::create("crate");
            o.transform().setPosition(slot(i) + Vector3(0, 2, 0));
            o.addComponent<BoxCollider>(Vector3(0.8f, 0.8f, 0.8f));
            SceneObject::create("handle", &o.transform()).addComponent<SphereCollider>(0.2f);
            added.push_back(&o.addComponent<Rigidbody>());
        }
        Physics::syncTransforms();
        state.ResumeTiming();
        for (Rigidbody* rb : added) Object::destroyImmediate(rb);
        state.PauseTiming();
        Physics::syncTransforms();
        state.ResumeTiming();
    }
    state.counters["us_per_body"] = benchmark::Counter(
        bodies * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RemoveBodies)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

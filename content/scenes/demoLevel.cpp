#include "content/scenes/demoLevel.h"

#include <cstdio>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathText.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

std::string format(const char* fmt, double a) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, fmt, a);
    return buffer;
}

// Turns its object about the world up axis at a fixed rate.
class Spinner : public engine::Behaviour {
public:
    float degreesPerSecond = 90.0f;
    void update() override {
        transform().rotate(Vector3::up(), degreesPerSecond * Time::deltaTime(), engine::Space::World);
    }
};

// Walks its object toward a target point each physics step and reports its arrival once.
class Walker : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    Vector3 target{0, 1, 10};
    float speed = 2.0f;
    bool arrived = false;
    void fixedUpdate() override {
        if (arrived) return;
        const Vector3 p = Vector3::moveTowards(transform().position(), target,
                                               speed * Time::deltaTime());
        transform().setPosition(p);
        if (p == target) {
            arrived = true;
            journal->push_back(format("%.2f s: walker reached its goal", Time::time()));
        }
    }
};

// Spawns a copy of a template every `interval` seconds, up to `count`, and removes each copy
// after `lifetime` seconds.
class Spawner : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> prefab;
    float interval = 1.0f;
    float lifetime = 1.5f;
    int count = 3;
    int spawned = 0;
    float next = 0.5f;
    void update() override {
        if (spawned >= count || Time::time() < next || !prefab) return;
        next += interval;
        ++spawned;
        SceneObject& copy = engine::instantiate(*prefab, transform().position(),
                                                Quaternion::identity());
        copy.setName("Crate " + std::to_string(spawned));
        journal->push_back(format("%.2f s: ", Time::time()) + copy.name() + " spawned");
        destroy(&copy, lifetime);
    }
};

// Reports its own removal.
class Crate : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void onDestroy() override {
        journal->push_back(format("%.2f s: ", Time::time()) + name() + " removed");
    }
};

// Reports the first time its body lands on something.
class Ball : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    bool landed = false;
    void onCollisionEnter(const engine::Collision& collision) override {
        if (landed) return;
        landed = true;
        journal->push_back(format("%.2f s: ball landed at height ", Time::time()) +
                           format("%.2f", transform().position().y));
    }
};

// A trigger volume that reports what passes through it.
class Gate : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void onTriggerEnter(engine::Collider& other) override {
        journal->push_back(format("%.2f s: ", Time::time()) + other.name() + " entered the gate");
    }
};

void buildDemoLevel(std::vector<std::string>& journal) {
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));

    SceneObject& ball = SceneObject::create("Ball");
    ball.transform().setPosition(Vector3(-3, 5, 0));
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<engine::Rigidbody>();
    ball.addComponent<Ball>().journal = &journal;

    SceneObject& gate = SceneObject::create("Gate");
    gate.transform().setPosition(Vector3(0, 1, 6));
    gate.addComponent<engine::BoxCollider>(Vector3(4, 2, 1)).setIsTrigger(true);
    gate.addComponent<Gate>().journal = &journal;

    SceneObject& beacon = SceneObject::create("Beacon");
    beacon.addComponent<Spinner>();

    SceneObject& walker = SceneObject::create("Walker");
    walker.setTag("Player");
    walker.transform().setPosition(Vector3(0, 1, 0));
    walker.addComponent<engine::SphereCollider>();
    walker.addComponent<engine::Rigidbody>().setIsKinematic(true);
    walker.addComponent<Walker>().journal = &journal;

    SceneObject& crate = SceneObject::createTemplate("Crate");
    crate.addComponent<Crate>().journal = &journal;

    SceneObject& spawner = SceneObject::create("Spawner");
    spawner.transform().setPosition(Vector3(3, 0, 0));
    auto& s = spawner.addComponent<Spawner>();
    s.journal = &journal;
    s.prefab = crate;

    journal.push_back("DemoLevel built: ground, ball, gate, beacon, walker, crate spawner");
}

}  // namespace

void registerDemoScenes(std::vector<std::string>& journal) {
    engine::SceneManager::registerScene("MainMenu", [&journal] {
        SceneObject::create("Menu Camera").setTag("MainCamera");
        journal.push_back("MainMenu built");
    });
    engine::SceneManager::registerScene("DemoLevel", [&journal] { buildDemoLevel(journal); });
}

}  // namespace content

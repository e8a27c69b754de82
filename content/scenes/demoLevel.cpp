#include "content/scenes/demoLevel.h"

#include <cstdio>

#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathText.h"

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
    Vector3 target{0, 0, 10};
    float speed = 2.0f;
    bool arrived = false;
    void fixedUpdate() override {
        if (arrived) return;
        const Vector3 p = Vector3::moveTowards(transform().position(), target,
                                               speed * Time::deltaTime());
        transform().setPosition(p);
        if (p == target) {
            arrived = true;
            journal->push_back(format("%.2f s: walker arrived at the gate", Time::time()));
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

void buildDemoLevel(std::vector<std::string>& journal) {
    SceneObject& beacon = SceneObject::create("Beacon");
    beacon.addComponent<Spinner>();

    SceneObject& walker = SceneObject::create("Walker");
    walker.setTag("Player");
    walker.addComponent<Walker>().journal = &journal;

    SceneObject& crate = SceneObject::createTemplate("Crate");
    crate.addComponent<Crate>().journal = &journal;

    SceneObject& spawner = SceneObject::create("Spawner");
    spawner.transform().setPosition(Vector3(3, 0, 0));
    auto& s = spawner.addComponent<Spawner>();
    s.journal = &journal;
    s.prefab = crate;

    journal.push_back("DemoLevel built: beacon, walker, crate spawner");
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

#include "content/scenes/demoLevel.h"

#include "content/scenes/demoPilot.h"
#include "content/scenes/playerTemplate.h"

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
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"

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
        transform().rotate(Vector3::up(), degreesPerSecond * Time::deltaTime(),
                           engine::Space::World);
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
        SceneObject& copy =
            engine::instantiate(*prefab, transform().position(), Quaternion::identity());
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

// A static box of `size` centred at `centre`, turned by `tiltDegrees` about the x axis.
SceneObject& box(const char* name, Vector3 centre, Vector3 size, float tiltDegrees = 0) {
    SceneObject& b = SceneObject::create(name);
    b.transform().setPosition(centre);
    if (tiltDegrees != 0) b.transform().setRotation(Quaternion::euler(tiltDegrees, 0, 0));
    b.addComponent<engine::BoxCollider>(size);
    return b;
}

// The test course beside the start: a slope, a flight of stairs and a raised ledge to fall from.
void buildCourse() {
    box("Slope", Vector3(-6, 0.5f, 8), Vector3(3, 0.2f, 6), -15);
    for (int i = 0; i < 4; ++i) {
        const float top = 0.2f * (i + 1);
        box("Stair", Vector3(-10, top * 0.5f, 6 + 0.4f * i), Vector3(2, top, 0.4f));
    }
    box("Ledge", Vector3(8, kLedgeHeight * 0.5f, 14), Vector3(6, kLedgeHeight, 6));
}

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

    buildCourse();

    // The player, copied from its template, and the scripted pilot that drives it.
    SceneObject& player =
        engine::instantiate(createPlayerTemplate(), Vector3(0, 0.02f, 0), Quaternion::identity());
    player.setName("Player");
    auto& pilot = player.addComponent<DemoPilot>();
    pilot.journal = &journal;
    pilot.motor = player.getComponent<playerController>();
    pilot.router = player.getComponent<playerInputManager>();
    pilot.script = DemoPilot::demoScript();

    SceneObject& crate = SceneObject::createTemplate("Crate");
    crate.addComponent<Crate>().journal = &journal;

    SceneObject& spawner = SceneObject::create("Spawner");
    spawner.transform().setPosition(Vector3(3, 0, 0));
    auto& s = spawner.addComponent<Spawner>();
    s.journal = &journal;
    s.prefab = crate;

    journal.push_back(
        "DemoLevel built: ground, slope, stairs, ledge, ball, gate, beacon, player, crate spawner");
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

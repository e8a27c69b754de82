#include "content/scenes/demoLevel.h"

#include "content/scenes/demoAI.h"
#include "content/scenes/demoDamage.h"
#include "content/scenes/demoItems.h"
#include "content/scenes/demoMelee.h"
#include "content/scenes/demoMotor.h"
#include "content/scenes/demoMotor2.h"
#include "content/scenes/demoPauseSave.h"
#include "content/scenes/demoCamera.h"
#include "content/scenes/demoDamage.h"
#include "content/scenes/demoDevices.h"
#include "content/scenes/demoGravity.h"
#include "content/scenes/demoItems.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/demoMotor.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoPowers.h"
#include "content/scenes/demoWeapons.h"
#include "content/scenes/demoSave.h"
#include "content/scenes/demoProgression.h"
#include "content/scenes/demoProjectiles.h"
#include "content/scenes/demoVehicles.h"
#include "content/scenes/demoSurvival.h"
#include "content/scenes/demoTraversal.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"

#include <cmath>
#include <cstdio>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathText.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "src/character/playerController.h"
#include "src/combat/health.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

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
        if (spawned >= count || levelTime() < next || !prefab) return;
        next += interval;
        ++spawned;
        SceneObject& copy =
            engine::instantiate(*prefab, transform().position(), Quaternion::identity());
        copy.setName("Crate " + std::to_string(spawned));
        journal->push_back(format("%.2f s: ", levelTime()) + copy.name() + " spawned");
        destroy(&copy, lifetime);
    }
};

// Reports its own removal.
class Crate : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void onDestroy() override {
        journal->push_back(format("%.2f s: ", levelTime()) + name() + " removed");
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
        journal->push_back(format("%.2f s: ball landed at height ", levelTime()) +
                           format("%.2f", transform().position().y));
    }
};

// A trigger volume that reports what passes through it.
class Gate : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void onTriggerEnter(engine::Collider& other) override {
        journal->push_back(format("%.2f s: ", levelTime()) + other.name() + " entered the gate");
    }
};

// Receives the "ring" message that the bell's trigger volume sends.
class Bell : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void ring() { journal->push_back(format("%6.2f s  bell: the bell rang", levelTime())); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("ring", &Bell::ring);
        return &table;
    }
};

// The course ahead of the start, 11 m wide (x from -2 to 9), climbing along +z: four stairs and a
// landing at 0.6 m, a slope up to the ledge's height, and the raised ledge, whose +x side is a
// drop to the ground.
void buildCourse() {
    constexpr float centreX = 3.5f, width = 11;
    constexpr float stairRise = 0.22f, stairDepth = 0.4f, stairsStart = 1.2f;
    constexpr int stairCount = 4;
    constexpr float landingTop = stairRise * stairCount;
    constexpr float landingStart = stairsStart + stairDepth * stairCount, landingEnd = 3.6f;
    constexpr float slopeEnd = 7.6f, ledgeEnd = 16.0f;

    // Each stair is a block from its front edge back to the landing, so there is no gap below.
    for (int i = 0; i < stairCount; ++i) {
        const float top = stairRise * (i + 1), front = stairsStart + stairDepth * i;
        box("Stair", Vector3(centreX, top * 0.5f, (front + landingStart) * 0.5f),
            Vector3(width, top, landingStart - front));
    }
    box("Landing", Vector3(centreX, landingTop * 0.5f, (landingStart + landingEnd) * 0.5f),
        Vector3(width, landingTop, landingEnd - landingStart));

    // A 0.2 m thick plank tilted so that its top runs from the landing's edge to the ledge's.
    const Vector3 from(centreX, landingTop, landingEnd), to(centreX, kLedgeHeight, slopeEnd);
    const Vector3 along = to - from;
    const float angle = std::atan2(along.y, along.z) * 180.0f / 3.14159265f;
    const Quaternion tilt = Quaternion::euler(-angle, 0, 0);
    box("Slope", (from + to) * 0.5f - tilt * Vector3::up() * 0.1f,
        Vector3(width, 0.2f, along.magnitude()), tilt);

    box("Ledge", Vector3(centreX, kLedgeHeight * 0.5f, (slopeEnd + ledgeEnd) * 0.5f),
        Vector3(width, kLedgeHeight, ledgeEnd - slopeEnd));
}

// Bakes the navigation mesh from the static colliders built so far (triggers and moving bodies
// are left out) for agents of the player's radius.
void bakeNavigationMesh() {
    engine::NavMeshGeometry geometry;
    engine::PhysicsGeometrySource::collect(geometry);
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine::Engine::current()->system<engine::NavigationSystem>().setNavMeshData(
        engine::NavMeshBuilder::build(geometry, settings));
}

// Beside the course, across the way from where the walk off the ledge stops to the tap point:
// a trigger volume that rings a bell when the player passes, once.
void buildBell(std::vector<std::string>& journal) {
    SceneObject& bell = SceneObject::create("Bell");
    bell.transform().setPosition(Vector3(17, 0, 9));
    bell.addComponent<Bell>().journal = &journal;

    SceneObject& volume = SceneObject::create("Bell Trigger");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(Vector3(13, 1, 9));
    volume.addComponent<engine::BoxCollider>(Vector3(6, 2, 0.4f)).setIsTrigger(true);
    auto& trigger = volume.addComponent<eventTriggerSystem>();
    trigger.setSimpleFunctionByTag("ring", &bell, "Player");
    trigger.dontUseDelay = true;
}

void buildDemoLevel(std::vector<std::string>& journal) {
    SceneObject::create("Level Clock").addComponent<LevelClock>();
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(100, 1, 100));

    SceneObject& ball = SceneObject::create("Ball");
    ball.transform().setPosition(Vector3(-3, 5, 0));
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<engine::Rigidbody>();
    ball.addComponent<Ball>().journal = &journal;

    SceneObject& gate = SceneObject::create("Gate");
    gate.transform().setPosition(Vector3(0, 1, 0.9f));
    gate.addComponent<engine::BoxCollider>(Vector3(4, 2, 0.4f)).setIsTrigger(true);
    gate.addComponent<Gate>().journal = &journal;

    SceneObject& beacon = SceneObject::create("Beacon");
    beacon.addComponent<Spinner>();

    buildCourse();
    buildBell(journal);
    // The areas that each system adds to the level, one build function each in a file of its
    // own (content/scenes/demo<Area>.cpp), called here before the navigation mesh is baked.
    buildDamageArea(journal);
    buildItemsArea(journal);
    buildMotorArea(journal);
    buildStrafeArea(journal);
    buildCameraArea();
    buildWeaponsArea(journal);
    buildDevicesArea(journal);
    buildSaveArea(journal);
    buildMeleeArea(journal);
    buildVehiclesArea(journal);
    buildSurvivalArea(journal);
    buildGravityArea(journal);
    buildProjectilesArea(journal);
    buildTraversalArea(journal);
    buildAIArea(journal);
    buildPowersArea(journal);
    bakeNavigationMesh();
    // Triggers and managers only, so it comes after the bake.
    buildProgressionArea(journal);

    // The player, copied from its template, with its camera rig, and the scripted pilot.
    SceneObject& player =
        engine::instantiate(createPlayerTemplate(), Vector3(0, 0.02f, 0), Quaternion::identity());
    player.setName("Player");
    addPlayerCamera(player);

    // The tap is aimed through a camera of its own, looking straight down on the ground beside
    // the course, so the tapped point is on screen wherever the player's camera looks. It only
    // turns the tap into a ray and never draws.
    SceneObject& view = SceneObject::create("Tap Camera");
    view.transform().setPosition(Vector3(13, 30, 10));
    view.transform().setRotation(Quaternion::euler(90, 0, 0));
    auto& camera = view.addComponent<engine::Camera>();
    camera.setEnabled(false);
    playerNavMeshSystem& tapToMove = addTapToMove(player, camera);
    auto& pilot = player.addComponent<DemoPilot>();
    pilot.journal = &journal;
    pilot.motor = player.getComponent<playerController>();
    pilot.router = player.getComponent<playerInputManager>();
    pilot.script = DemoPilot::demoScript();
    pilot.addSteps(motorAreaSteps());
    pilot.addSteps(strafeAreaSteps());
    pilot.tap = DemoPilot::Tap{kTapStart, Vector3(kTapPointX, 0, kTapPointZ)};
    pilot.tapToMove = &tapToMove;
    pilot.camera = &camera;
    addPlayerInventory(player, journal);
    // The player dies into its ragdoll and gets up from it.
    if (auto* life = player.getComponent<health>()) life->advancedSettings.haveRagdoll = true;
    addPlayerProgression(player, journal);
    pilot.addSteps(itemsAreaSteps());
    dressDemoLevel();
    addCameraAreaDriver(player);
    pilot.addSteps(cameraAreaSteps());
    addPlayerWeapons(player);
    pilot.addSteps(weaponsAreaSteps());
    addPlayerDevices(player, journal);
    pilot.addSteps(devicesAreaSteps());
    addPlayerSave(player, journal);
    pilot.addSteps(saveAreaSteps());
    addPauseMenu(player, journal);
    addPauseSave(player, journal);
    pilot.addSteps(pauseSaveSteps());
    addPlayerMelee(player, journal);
    pilot.addSteps(vehiclesAreaSteps());
    addPlayerSurvival(player, journal);
    pilot.addSteps(survivalAreaSteps());
    pilot.addSteps(gravityAreaSteps());
    pilot.addSteps(projectilesAreaSteps());
    addPlayerTraversal(player, pilot, journal);
    addPlayerPowers(player, pilot, journal);
    pilot.addSteps(aiAreaSteps());
    pilot.addSteps(progressionBoardSteps());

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
    engine::SceneManager::registerScene("MainMenu", [&journal] { buildHomeMenuScene(journal); });
    engine::SceneManager::registerScene("DemoLevel", [&journal] { buildDemoLevel(journal); });
    // The loading screen is the build's last scene, where the loading hand-off looks for it.
    engine::SceneManager::registerScene("Loading Screen Scene",
                                        [&journal] { buildLoadingScreenScene(journal); });
}

}  // namespace content

// A small level for tap-to-move: a floor (with an optional second floor across a gap joined by
// a navigation link), a camera looking straight down, and the player built from the content
// template with its tap-to-move scheme, a planning agent on an object of its own, a camera
// component and a device user. The navigation mesh is baked from the physics colliders.
#pragma once

#include <functional>

#include "content/scenes/playerTemplate.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/uiScreen.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "tests/support/sceneFixture.h"

namespace nav_scene {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr int groundLayer = 0;
constexpr int playerLayer = 8;
constexpr int elementLayer = 9;
constexpr int obstacleLayer = 10;

// A device user whose reach the test sets, and which records the devices it is asked to use.
class FakeDevices : public usingDevicesSystem {
  public:
    std::vector<SceneObject*> inReach;
    std::vector<SceneObject*> used;
    SceneObject* deviceToUse = nullptr;
    bool existInDeviceList(SceneObject* objectToCheck) override {
        for (SceneObject* o : inReach)
            if (o == objectToCheck) return objectToCheck != nullptr;
        return false;
    }
    void useCurrentDevice(SceneObject* device) override {
        deviceToUse = device;
        used.push_back(device);
    }
    bool hasDeviceToUse() override { return deviceToUse != nullptr; }
    void useDevice() override { used.push_back(deviceToUse); }
};

class NavScene : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    playerController* motor = nullptr;
    playerNavMeshSystem* nav = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Camera* camera = nullptr;
    FakeDevices* devices = nullptr;

    void TearDown() override { engine::Application::setPlatform(engine::Platform::Desktop); }

    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }

    SceneObject& box(const char* name, Vector3 centre, Vector3 size, int layer = groundLayer) {
        SceneObject& o = object(name);
        o.addComponent<engine::BoxCollider>(size);
        o.transform().setPosition(centre);
        o.setLayer(layer);
        return o;
    }

    // Floor tops at y = 0: the main floor x -10..10, z -10..10.
    void addFloor() { box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

    // Bakes the mesh from the colliders, with `extra` adding links.
    void bake(const std::function<void(engine::NavMeshGeometry&)>& extra = {}) {
        engine::NavMeshGeometry geometry;
        engine::PhysicsGeometrySource::collect(geometry);
        if (extra) extra(geometry);
        engine::NavMeshBuildSettings settings;
        settings.agentRadius = 0.3f;
        engine.system<engine::NavigationSystem>().setNavMeshData(
            engine::NavMeshBuilder::build(geometry, settings));
    }

    // The player standing at `position`, its scheme switched on and its first frames run.
    // With `agentOnPlayer` the agent sits on the player's own object, with the agent's default
    // position and rotation switches.
    void addPlayer(Vector3 position, bool switchOn = true, bool agentOnPlayer = false) {
        engine::UiScreen::setSize(1920, 1080);
        SceneObject& cam = object("Main Camera");
        camera = &cam.addComponent<engine::Camera>();
        cam.transform().setPosition({0, 30, 0});
        cam.transform().setRotation(engine::Quaternion::euler(90, 0, 0));

        SceneObject& copy = engine::instantiate(content::createPlayerTemplate());
        copy.transform().setPosition(position);
        copy.setLayer(playerLayer);
        player = &copy;
        motor = copy.getComponent<playerController>();

        SceneObject& rig = object("Player Camera");
        auto& cameraRig = rig.addComponent<playerCamera>();
        cameraRig.mainCamera = camera;

        SceneObject& agentObject = agentOnPlayer ? copy : object("Player Agent");
        agentObject.transform().setPosition(position);
        agent = &agentObject.addComponent<engine::NavMeshAgent>();
        agent->radius = 0.3f;
        agent->setEnabled(false);

        SceneObject& pivot = object("Look Pivot", &copy.transform());
        pivot.transform().setLocalPosition({0, 1.5f, 0});

        devices = &copy.addComponent<FakeDevices>();
        nav = &copy.addComponent<playerNavMeshSystem>();
        nav->playerControllerManager = motor;
        nav->playerCameraManager = &cameraRig;
        nav->devicesManager = devices;
        nav->agent = agent;
        nav->rayCastPosition = &pivot.transform();
        nav->layerToPress = (1 << groundLayer) | (1 << elementLayer);
        nav->layerForGround = 1 << groundLayer;
        nav->layerForElements = 1 << elementLayer;
        nav->layerToFindGround = 1 << groundLayer;
        nav->dynamicObstacleLayer = 1 << obstacleLayer;
        copy.getComponent<playerComponentsManager>()->mainPlayerNavMeshSystem = nav;
        step(1);
        if (switchOn) nav->setPlayerNavMeshEnabledState(true);
        step(30);  // settled on the ground
    }

    Vector3 position() const { return player->transform().position(); }
    static float across(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    Vector2 screenPointOf(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    // A left click at the screen point of `world`: down in the next frame, up two frames later.
    void clickAt(Vector3 world) {
        scripted().moveMouse(screenPointOf(world));
        scripted().pressMouseButton(0);
        step(1);
        scripted().releaseMouseButton(0);
        step(2);
    }

    // Steps until `done` holds or `seconds` of game time pass; whether it held.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            if (done()) return true;
            step(1);
        }
        return done();
    }
};

}  // namespace nav_scene

// A locked view aimed with the click-to-move mode on a desktop: a click of the mouse stands in
// for a finger and puts the aim cursor where it pressed; without a click the cursor stays. A
// throw preview in that view aims through the cursor.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/lockedCameraSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "tests/src/camera/cameraScene.h"

namespace {

using engine::Vector3;

class LockedAimMouse : public CameraScene {
  protected:
    playerController* controller = nullptr;
    engine::RectTransform* cursor = nullptr;

    // The game's locked rig, one locked view entered, the player aiming in click-to-move mode.
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Desktop);
        addRig([&](playerCamera& c) {
            controller = &character->addComponent<playerController>();
            auto& registry = character->addComponent<playerComponentsManager>();
            registry.mainPlayerCamera = &c;
            registry.mainPlayerController = controller;
            c.playerControllerManager = controller;
            c.mainCamera = &object("Lens", holder).addComponent<engine::Camera>();
            c.playerCameraStates.push_back(state("Locked Camera", {0, 0, 0}));
            auto& elements = object("Locked Elements", &rigObject->transform());
            c.lockedCameraElementsParent = &elements.transform();
            auto& pivot = object("Locked Pivot", &elements.transform());
            auto& axis = object("Locked Axis", &pivot.transform());
            auto& lookParent = object("Look Parent", &pivot.transform());
            c.lockedMainCameraTransform =
                &object("Locked Main Camera", &elements.transform()).transform();
            c.lockedCameraPivot = &pivot.transform();
            c.lockedCameraAxis = &axis.transform();
            c.lockedCameraPosition = &object("Locked Position", &axis.transform()).transform();
            c.lookCameraParent = &lookParent.transform();
            c.lookCameraPivot = &object("Look Pivot", &lookParent.transform()).transform();
            c.lookCameraDirection = &object("Look Direction", &lookParent.transform()).transform();
        });
        auto& zones = objectWith<lockedCameraSystem>("Locked Camera System");
        lockedCameraSystem::cameraElement zone;
        zone.name = "Hall zone";
        lockedCameraSystem::cameraAxis record;
        record.name = "Hall";
        auto& root = object("Hall root");
        auto& pivot = object("Hall pivot", &root.transform());
        pivot.transform().setPosition(Vector3(0, 4, -6));
        auto& axis = object("Hall axis", &pivot.transform());
        record.cameraParentTransform = &root.transform();
        record.lockedCameraPivot = &pivot.transform();
        record.axis = &axis.transform();
        record.cameraPosition = &object("Hall position", &axis.transform()).transform();
        zone.cameraTransformList.push_back(std::move(record));
        zones.lockedCameraList.push_back(std::move(zone));
        cursor = &object("Cursor").addComponent<engine::RectTransform>();
        camera->setCurrentLockedCameraCursor(cursor);
        stepPhysics(2);
        zones.getPlayerGameObject(character);
        zones.setCameraTransform(&zones.lockedCameraList.back()
                                      .cameraTransformList.back()
                                      .cameraPosition->sceneObject());
        controller->aimingInThirdPerson = true;
        camera->playerNavMeshEnabled = true;
        stepPhysics(2);
        ASSERT_TRUE(camera->cameraCurrentlyLocked);
    }
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }
};

TEST_F(LockedAimMouse, aClickPutsTheAimCursorWhereTheMousePressed) {
    scripted().moveMouse({700, 400});
    stepPhysics(2);
    const Vector3 before = cursor->position();
    EXPECT_NE(before.x, 700) << "a mouse that only moves leaves the cursor";

    scripted().pressMouseButton(0);
    stepPhysics(1);
    EXPECT_EQ(cursor->position().x, 700);
    EXPECT_EQ(cursor->position().y, 400);
}

// The preview of a throw aimed in the locked view ends where the view's ray through the clicked
// cursor meets the ground; told not to check the view, it aims along the camera transform.
TEST_F(LockedAimMouse, aThrowPreviewAimsThroughTheCursorOfTheLockedView) {
    auto& ground = object("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>(Vector3(80, 1, 80));
    auto& arc = object("Throw Preview", &character->transform());
    auto& line = arc.addComponent<engine::LineRenderer>();
    auto& preview = arc.addComponent<launchTrayectory>();
    preview.lineRenderer = &line;
    preview.layer.value = ~0;
    preview.numberOfPoints = 10;
    preview.useMaxDistanceWhenNoSurfaceFound = true;
    preview.maxDistanceWhenNoSurfaceFound = 15;
    auto& hand = object("Hand", &character->transform());
    hand.transform().setLocalPosition({0.3f, 1.2f, 0.3f});
    preview.shootPosition = &hand.transform();
    preview.character = character;
    preview.mainCameraTransform = holder;
    // Scene data that the levels leave empty: the rig that owns the view.
    preview.mainPlayerCamera = camera;
    preview.checkIfLockedCameraActive = true;
    stepPhysics(1);  // its first frame switches it off
    preview.changeParableState(true);
    scripted().moveMouse({700, 400});
    scripted().pressMouseButton(0);
    stepPhysics(2);
    ASSERT_EQ(cursor->position().x, 700);

    const engine::Ray ray = camera->getMainCamera()->screenPointToRay(cursor->position());
    engine::RaycastHit onGround;
    ASSERT_TRUE(engine::Physics::raycast(ray.origin, ray.direction, onGround, 500, ~0));
    ASSERT_TRUE(line.enabled());
    ASSERT_EQ(line.positionCount(), 11);
    EXPECT_LT(Vector3::distance(line.getPosition(0), hand.transform().position()), 1e-4f);
    EXPECT_LT(Vector3::distance(line.getPosition(10), onGround.point), 1e-3f);

    preview.checkIfLockedCameraActive = false;
    stepPhysics(2);
    // The rig's camera still glides in the locked view: its forward is compared loosely.
    EXPECT_LT(Vector3::angle(preview.raycastDirection, holder->forward()), 2.0f);
    EXPECT_GT(Vector3::distance(line.getPosition(10), onGround.point), 0.5f);
}

}  // namespace

// A small scene for the player camera: a floor, a plain character object the rig follows, and the
// rig (root, pivot at head height, camera holder 3 m behind it carrying the scene camera) with
// "Third Person", "First Person", crouch and aim states. Frames are one physics step long, so a
// frame and a physics step are the same 0.02 s unless a test says otherwise.
#pragma once

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "tests/support/sceneFixture.h"

class CameraScene : public testing_support::SceneFixture {
  protected:
    static constexpr float physicsStep = 0.02f;
    engine::SceneObject* character = nullptr;
    engine::SceneObject* rigObject = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Transform* holder = nullptr;
    engine::Camera* view = nullptr;
    playerCamera* camera = nullptr;

    static cameraStateInfo state(const std::string& name, engine::Vector3 cameraOffset,
                                 float fov = 60) {
        cameraStateInfo s;
        s.Name = name;
        s.camPositionOffset = cameraOffset;
        s.pivotPositionOffset = engine::Vector3(0, 1.6f, 0);
        s.yLimits = engine::Vector2(-60, 60);
        s.initialFovValue = fov;
        s.maxFovValue = fov + 10;
        return s;
    }

    // Builds the rig inactive so that `configure` can set scene data before its creation step.
    template <typename Configure>
    playerCamera& addRig(Configure configure) {
        character = &object("Character");
        rigObject = &object("Player Camera");
        rigObject->setActive(false);
        pivot = &object("Pivot", &rigObject->transform()).transform();
        holder = &object("Camera Holder", pivot).transform();
        view = &holder->sceneObject().addComponent<engine::Camera>();
        camera = &rigObject->addComponent<playerCamera>();
        camera->pivotCameraTransform = pivot;
        camera->mainCameraTransform = holder;
        camera->mainCamera = view;
        camera->playerControllerGameObject = character;
        camera->cameraCanBeUsed = true;
        camera->currentStateName = "Third Person";
        camera->playerCameraStates = {
            state("Third Person", {0, 0, -3}),
            state("First Person", {0, 0, 0}, 70),
            state("Third Person Crouch", {0, -0.5f, -3}),
            state("First Person Crouch", {0, -0.5f, 0}),
            state("Aim Right", {0.6f, 0, -1.5f}, 50),
            state("Aim Left", {-0.6f, 0, -1.5f}, 50),
            state("Aim Right Crouch", {0.6f, -0.5f, -1.5f}, 50),
            state("Aim Left Crouch", {-0.6f, -0.5f, -1.5f}, 50),
            state("Move Away", {0, 0.5f, -5}),
        };
        configure(*camera);
        rigObject->setActive(true);
        return *camera;
    }
    playerCamera& addRig() {
        return addRig([](playerCamera&) {});
    }

    void stepPhysics(int steps) { step(steps, physicsStep); }

    static float yaw(const engine::Transform& t) { return t.eulerAngles().y; }
};

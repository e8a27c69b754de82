// A flat ground, the demo's car and characters that can drive, stepped at fixed frames.
#pragma once

#include "content/vehicles/carTemplate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/sceneFixture.h"

class VehicleScene : public testing_support::SceneFixture {
  protected:
    static constexpr float physicsFrame = 0.02f;
    content::CarParts parts;
    skidsManager* skids = nullptr;

    void buildGround() {
        engine::SceneObject& ground = object("Ground");
        ground.transform().setPosition(engine::Vector3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(engine::Vector3(400, 1, 400));
    }
    // A car at the origin facing +z, settled on its springs.
    void buildCar() {
        buildGround();
        skids = &content::buildSkidMarks(false);
        parts = content::buildCar(engine::Vector3(0, 0.8f, 0), engine::Quaternion::identity(),
                                  skids, false);
        steps(50);
    }
    // A character that may drive, standing at `at`.
    engine::SceneObject& character(const char* name, engine::Vector3 at, bool canDrive = true) {
        engine::SceneObject& c = object(name);
        c.transform().setPosition(at);
        auto& body = c.addComponent<engine::Rigidbody>();
        body.setFreezeRotation(true);
        auto& capsule = c.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        auto& motor = c.addComponent<playerController>();
        motor.canDrive = canDrive;
        motor.canGetOnVehicles = true;
        motor.mainRigidbody = &body;
        motor.mainCollider = &capsule;
        return c;
    }
    // Uses the vehicle as the character's device user does.
    void use(engine::SceneObject& c) {
        parts.hub->setCurrentPassenger(&c);
        parts.root->sendMessage("activateDevice");
    }
    // Drives through the router's override values, as a computer driver's requests do.
    void driveByRequests(engine::Vector2 axes, float handBrake = 0) {
        if (!parts.hub->isBeingDriven) parts.hub->setUsedByAIState(true);
        parts.router->overrideInputValues(axes, 0, handBrake, true);
    }
    void steps(int n) { step(n, physicsFrame); }
    float speed() const { return parts.car->currentSpeed; }
};

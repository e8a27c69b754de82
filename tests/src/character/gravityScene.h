// A character with the custom-gravity component on the motor scene's floor, a camera that
// gives the flight direction, and helpers to build walls and run until a condition holds.
#pragma once

#include <functional>

#include "engine/physics/boxCollider.h"
#include "src/character/gravity/gravitySystem.h"
#include "tests/src/character/motorScene.h"

class GravityScene : public MotorScene {
  protected:
    gravitySystem* gravity = nullptr;
    engine::SceneObject* view = nullptr;

    playerController& characterWithGravity(engine::Vector3 position) {
        playerController& m = addCharacter(position, false);
        gravity = &character->addComponent<gravitySystem>();
        gravity->layer = ~(1 << characterLayer);
        gravity->playerControllerManager = &m;
        gravity->gravityPowerEnabled = true;
        gravity->searchSurfaceSpeed = 1;
        m.gravityManager = gravity;
        view = &object("View");
        gravity->mainCameraTransform = &view->transform();
        return m;
    }

    // The model's pivot inside the character, as a body template gives it.
    engine::Transform& addModelPivot() {
        engine::SceneObject& pivot = object("Model Pivot", &character->transform());
        pivot.transform().setLocalPosition({0, 1, 0});
        gravity->gravityCenter = &pivot.transform();
        return pivot.transform();
    }

    engine::SceneObject& wall(engine::Vector3 centre, engine::Vector3 size) {
        engine::SceneObject& w = object("Wall");
        w.transform().setPosition(centre);
        w.addComponent<engine::BoxCollider>(size);
        return w;
    }

    void stepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) step(1);
    }
};

// A character with the ledge climber in front of a wall: the wall probe at chest height, the
// top probe above and ahead of the head, the hold and climb markers.
#pragma once

#include "engine/physics/boxCollider.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "tests/src/character/motorScene.h"

class LedgeScene : public MotorScene {
  protected:
    climbLedgeSystem* climber = nullptr;
    engine::SceneObject* wall = nullptr;

    // A wall `height` tall whose face is 0.5 m ahead of a character whose feet are at `feet`.
    void build(float height, float feet, float x = 0) {
        using engine::Vector3;
        if (!floor) addFloor();
        wall = &object("Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(4, height, 1));
        wall->transform().setPosition({x, height * 0.5f, 1.0f});
        addCharacter({x, feet, 0}, false);
        climber = &character->addComponent<climbLedgeSystem>();
        climber->climbLedgeActive = true;
        climber->layerMaskToCheck = ~(1 << characterLayer);
        climber->playerControllerManager = motor;
        climber->mainRigidbody = body;
        climber->MainCollider = character->getComponent<engine::Collider>();
        const auto marker = [&](const char* name, Vector3 local) {
            engine::SceneObject& m = object(name, &character->transform());
            m.transform().setLocalPosition(local);
            return &m.transform();
        };
        climber->climbLedgeRayPosition = marker("Wall Probe", {0, 1.4f, 0});
        climber->climbLedgeRayDownPosition = marker("Top Probe", {0, 2.3f, 0.7f});
        climber->holdLedgeZone = marker("Hold Point", {0, 0, 0});
        climber->climbLedgZone = marker("Climb Point", {0, 0, 0});
        climber->climbLedgeTargetPositionOffsetThirdPerson = Vector3(0, 0, 0.5f);
        // The air probes wait 0.6 s after the last release; the scene starts as if long after.
        climber->lastTimeLedgeChecked = -1;
    }
};

// A small scene for the character motor: a static floor and a character with a rigid body, a
// capsule and the motor, optionally with an animator playing the authored locomotion controller.
#pragma once

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "tests/support/sceneFixture.h"

class MotorScene : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* floor = nullptr;
    engine::SceneObject* character = nullptr;
    playerController* motor = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::AnimationLibrary library;
    static constexpr int characterLayer = 8;

    // A floor 40 m wide whose top is at height 0.
    engine::SceneObject& addFloor() {
        engine::SceneObject& f = object("Floor");
        f.addComponent<engine::BoxCollider>(engine::Vector3(40, 1, 40));
        f.transform().setPosition({0, -0.5f, 0});
        floor = &f;
        return f;
    }

    // A 1.8 m character standing at `position`; the motor's ground ray reaches 1.1 m down from
    // one metre above its feet.
    playerController& addCharacter(engine::Vector3 position, bool withAnimator) {
        engine::SceneObject& c = object("Character");
        c.transform().setPosition(position);
        body = &c.addComponent<engine::Rigidbody>();
        body->setFreezeRotation(true);
        body->setUseGravity(false);
        c.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        if (withAnimator) {
            library = engine::AnimationLibrary::loadFolder(PROJECT_SOURCE_DIR "/content/animation");
            c.addComponent<engine::Animator>(library.controller("locomotion"));
        }
        motor = &c.addComponent<playerController>();
        motor->rayDistance = 1.1f;
        // The character's own layer is left out of the ground mask, as scene data does: the
        // ground ray starts on the top of a crouched capsule.
        c.setLayer(characterLayer);
        motor->layer = ~(1 << characterLayer);
        motor->usingAnimator = withAnimator;
        character = &c;
        return *motor;
    }
};

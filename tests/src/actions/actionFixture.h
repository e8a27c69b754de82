// A character that can play actions (registry, runner, a motor whose loop is switched off so the
// tests set its state) and small helpers to make definitions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/sceneFixture.h"

namespace action_testing {

// Stands for the character controller's root-motion pass, which hands the runner its
// root-motion step once per frame while an action runs (the animation's end is watched there).
class rootMotionPass : public engine::Behaviour {
  public:
    playerActionSystem* runner = nullptr;
    void lateUpdate() override {
        if (runner && runner->actionActive) runner->rootMotionStep();
    }
};

struct character {
    SceneObject* object = nullptr;
    playerComponentsManager* registry = nullptr;
    playerActionSystem* runner = nullptr;
    playerController* motor = nullptr;
};

class ActionFixture : public testing_support::SceneFixture {
  protected:
    character makeCharacter(const std::string& name, const Vector3& at = Vector3::zero()) {
        character c;
        c.object = &object(name);
        c.object->transform().setPosition(at);
        c.registry = &c.object->addComponent<playerComponentsManager>();
        c.motor = &c.object->addComponent<playerController>();
        c.motor->setEnabled(false);
        c.motor->playerOnGround = true;
        c.runner = &c.object->addComponent<playerActionSystem>();
        c.runner->playerTransform = &c.object->transform();
        c.runner->mainPlayerController = c.motor;
        c.registry->mainPlayerActionSystem = c.runner;
        c.registry->mainPlayerController = c.motor;
        c.object->addComponent<rootMotionPass>().runner = c.runner;
        return c;
    }

    // A definition of `entries` entries named "<name> <i>", each lasting `duration` seconds and
    // starting as soon as it is sent (no button, no transition wait).
    actionSystem& makeAction(const std::string& name, int entries = 1, float duration = 1) {
        auto& action = objectWith<actionSystem>(name);
        for (int i = 0; i < entries; ++i) {
            actionSystem::actionInfo& entry = action.actionInfoList.emplace_back();
            entry.Name = name + " " + std::to_string(i);
            entry.animationDuration = duration;
            entry.useInteractionButtonToActivateAnimation = false;
            entry.ignoreAnimationTransitionCheck = true;
            entry.resumePlayerAfterAction = true;
        }
        action.ignorePlayerList = true;
        return action;
    }

    // Steps frames of `seconds` until `done` holds or `limit` seconds have passed; the game time
    // at which it held (or -1).
    template <typename F>
    float stepUntil(F done, float limit, float seconds = 0.01f) {
        const float start = engine::Time::time();
        while (engine::Time::time() < start + limit) {
            step(1, seconds);
            if (done()) return engine::Time::time();
        }
        return -1;
    }
};

}  // namespace action_testing

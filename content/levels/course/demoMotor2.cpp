#include "content/levels/course/demoMotor2.h"

#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/characterStateIconSystem.h"

namespace content {

namespace {

using engine::Vector3;

playerController* playerMotorOf(engine::Collider& other) {
    return other.sceneObject().compareTag("Player")
               ? other.sceneObject().getComponent<playerController>()
               : nullptr;
}

// Inside the lane the player keeps facing the camera with the weapon raised, so walking along
// the lane is a sideways walk; leaving it gives the regular facing back. The walk clips have no
// sideways motion, so the lane moves the body at fixed speeds instead of by root motion.
class StrafeLaneZone : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // The lookout beside the lane wonders while the player strafes past it.
    Ref<characterStateIconSystem> lookout;

    void onTriggerEnter(engine::Collider& other) override {
        playerController* motor = playerMotorOf(other);
        if (!motor) return;
        motor->activateOrDeactivateStrafeMode(true);
        motor->enableOrDisableAimingInThirdPerson(true);
        motor->setUseRootMotionActiveState(false);
        motor->setNoRootMotionValues(1.5f, 4, 5, 1, 4, kLaneStrafeSpeed, 3);
        if (journal) journal->push_back(timeStamp() + "entered the strafe lane, aiming");
        if (characterStateIconSystem* icons = lookout.get()) {
            icons->setCharacterStateIcon("Wondering");
            if (journal) journal->push_back(timeStamp() + "the lookout wonders");
        }
    }

    void onTriggerExit(engine::Collider& other) override {
        playerController* motor = playerMotorOf(other);
        if (!motor) return;
        motor->enableOrDisableAimingInThirdPerson(false);
        motor->activateOrDeactivateStrafeMode(false);
        motor->setOriginalUseRootMotionActiveState();
        motor->setOriginalNoRootMotionValues();
        if (journal) journal->push_back(timeStamp() + "left the strafe lane");
        if (characterStateIconSystem* icons = lookout.get()) icons->disableCharacterStateIcon();
    }
};

// The mud holds the player's animation back for a couple of seconds after stepping in.
class MudPatch : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // The lookout is surprised to see the player stuck, for a moment.
    Ref<characterStateIconSystem> lookout;

    void onTriggerEnter(engine::Collider& other) override {
        playerController* motor = playerMotorOf(other);
        if (!motor || motor->isAnimSpeedMultiplierChangedDuringXTimeActive()) return;
        motor->setReducedVelocity(kMudAnimationSpeed);
        motor->setNewAnimSpeedMultiplierDuringXTime(kMudSlowSeconds);
        if (journal) journal->push_back(timeStamp() + "stuck in the mud");
        if (characterStateIconSystem* icons = lookout.get()) {
            icons->setCharacterStateIcon("Surprised");
            if (journal) journal->push_back(timeStamp() + "the lookout is surprised");
        }
    }
};

engine::SceneObject& triggerBox(const char* name, Vector3 centre, Vector3 size) {
    engine::SceneObject& t = engine::SceneObject::create(name);
    t.setLayer(kTriggerVolumeLayer);
    t.transform().setPosition(centre);
    t.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    return t;
}

// A post north of the lane with its awareness icons above it: a flat tile while it wonders, a
// tall one while it is surprised; the surprise passes by itself.
characterStateIconSystem& lookoutPost() {
    engine::SceneObject& post =
        box("Lane Lookout", Vector3(-16, 0.9f, 14), Vector3(0.6f, 1.8f, 0.6f));
    auto& icons = post.addComponent<characterStateIconSystem>();
    auto icon = [](const char* name, Vector3 size) -> engine::SceneObject& {
        engine::SceneObject& i = box(name, Vector3(-16, 2.4f, 14), size);
        i.setActive(false);
        return i;
    };
    characterStateIconSystem::characterStateInfo wondering;
    wondering.Name = "Wondering";
    wondering.iconGameObjectThirdPerson =
        &icon("Lookout Wondering Icon", Vector3(0.5f, 0.5f, 0.1f));
    characterStateIconSystem::characterStateInfo surprised;
    surprised.Name = "Surprised";
    surprised.iconGameObjectThirdPerson =
        &icon("Lookout Surprised Icon", Vector3(0.15f, 0.7f, 0.15f));
    surprised.hideAfterTime = true;
    surprised.hideAfterTimeAmount = kLookoutSurpriseSeconds;
    icons.characterStateInfoList = {wondering, surprised};
    return icons;
}

}  // namespace

void buildStrafeArea(std::vector<std::string>& journal) {
    characterStateIconSystem& lookout = lookoutPost();
    // The lane runs west along z = 7, with targets on its north side to aim at.
    auto& lane = triggerBox("Strafe Lane Zone", Vector3(-9.75f, 1, 7), Vector3(5.5f, 2, 2.4f))
                     .addComponent<StrafeLaneZone>();
    lane.journal = &journal;
    lane.lookout = &lookout;
    for (int i = 0; i < 3; ++i)
        box("Lane Target", Vector3(-8.5f - 2 * static_cast<float>(i), 0.75f, 10.5f),
            Vector3(0.5f, 1.5f, 0.2f));

    // The mud patch the player walks through, north-west of the lane.
    auto& mud =
        triggerBox("Mud Patch", Vector3(-14, 0.5f, 10), Vector3(3, 1, 3)).addComponent<MudPatch>();
    mud.journal = &journal;
    mud.lookout = &lookout;

    journal.push_back("Strafe area built: strafe lane, mud patch, lookout");
}

std::vector<DemoPilot::Step> strafeAreaSteps() {
    const float t = kStrafeAreaStart;
    return {
        DemoPilot::walkToStep(t, "run past the course's west side", Vector3(-3, 0, -2), true),
        DemoPilot::walkToStep(t + 1, "run north beside the course", Vector3(-3, 0, 4), true),
        DemoPilot::walkToStep(t + 2, "run to the strafe lane", Vector3(-6.5f, 0, 7), true),
        DemoPilot::walkToStep(t + 3, "walk sideways along the lane", Vector3(-12, 0, 7)),
        DemoPilot::walkToStep(t + 6, "run into the mud", Vector3(-14, 0, 10), true),
        DemoPilot::walkToStep(t + 8, "run out of the mud, west of the lane", Vector3(-15, 0, 4.5f),
                              true),
        DemoPilot::walkToStep(t + 10, "run east, back to the course", Vector3(-3, 0, 4), true),
        DemoPilot::walkToStep(t + 13, "run back to the strip", Vector3(-3, 0, -2.5f), true),
        DemoPilot::Step{kStrafeAreaEnd - 0.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content

#include "content/levels/compound/demoMelee.h"

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"

#include <cmath>
#include <optional>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Where the pilot stops: at the crate, where it sets the crate down, and in front of the dummy.
const Vector3 kCrateSpot(23.5f, 0, 3.2f), kDropSpot(26, 0, 6.5f), kDummySpot(28, 0, 10.8f);
constexpr float kSwingInterval = 0.6f;
constexpr int kSwings = 6;

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A body part of the dummy: a box collider with a damage receiver bound by the health.
Transform& bodyPart(SceneObject& dummy, const char* name, Vector3 localCentre, Vector3 size) {
    SceneObject& part = SceneObject::create(name, &dummy.transform());
    part.transform().setLocalPosition(localCentre);
    part.addComponent<engine::BoxCollider>(size);
    part.addComponent<characterDamageReceiver>();
    giveBoxLook(part, size);
    return part.transform();
}

// Plays the area's buttons as the pilot reaches each spot: the grab key at the crate, again
// where the crate is set down, then the draw key, a run of attack clicks and the draw key
// again in front of the dummy. Each press is released on the next frame.
class MeleeArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    // A change of the camera view re-places what the player carries for the new view.
    void start() override {
        auto* components = sceneObject().getComponent<playerComponentsManager>();
        playerCamera* camera = components ? components->getPlayerCamera() : nullptr;
        grabObjects* grab = sceneObject().getComponent<grabObjects>();
        if (!camera || !grab) return;
        camera->useEventOnThirdFirstPersonViewChange = true;
        camera->setFirstPersonEvent.addListener(
            [grab] { grab->checkPhysicalObjectGrabbedPosition(true); });
        camera->setThirdPersonEvent.addListener(
            [grab] { grab->checkPhysicalObjectGrabbedPosition(false); });
    }

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (held) {
            if (*held == KeyCode::Mouse0)
                keys.releaseMouseButton(0);
            else
                keys.releaseKey(*held);
            held.reset();
        }
        const float now = levelTime();
        if (now < kMeleeAreaStart || now > kMeleeAreaEnd) return;
        const Vector3 at = transform().position();
        static constexpr PhaseStep steps[] = {&MeleeArea::toCrate,   &MeleeArea::toDropSpot,
                                              &MeleeArea::toDummy,   &MeleeArea::swinging,
                                              &MeleeArea::sheathing, &MeleeArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at, keys});
    }

  private:
    // The crate picked up, carried and set down, the sword drawn, the combo, the sword put back.
    enum class Phase { toCrate, toDropSpot, toDummy, swinging, sheathing, done };

    // What the phases read this frame.
    struct Frame {
        float now;
        Vector3 at;
        engine::ScriptedInput& keys;
    };
    using PhaseStep = void (MeleeArea::*)(const Frame&);

    Phase phase = Phase::toCrate;

    // The phase reached, kept through a load the pilot makes.

    PhaseProgress progress{"demoMelee"};
    int swings = 0;
    float lastPress = 0;
    std::optional<KeyCode> held;

    // The phases, one function each, in the order of Phase.
    void toCrate(const Frame& f) {
        if (flatDistance(f.at, kCrateSpot) < 0.6f) {
            press(f.keys, KeyCode::F, "grab key");
            phase = Phase::toDropSpot;
        }
    }

    void toDropSpot(const Frame& f) {
        if (f.now > kMeleeAreaStart + 3.5f && flatDistance(f.at, kDropSpot) < 0.6f) {
            press(f.keys, KeyCode::F, "grab key (drop)");
            phase = Phase::toDummy;
        }
    }

    void toDummy(const Frame& f) {
        if (flatDistance(f.at, kDummySpot) < 0.4f) {
            press(f.keys, KeyCode::V, "draw key");
            phase = Phase::swinging;
        }
    }

    void swinging(const Frame& f) {
        if (f.now > lastPress + kSwingInterval) {
            press(f.keys, KeyCode::Mouse0, "attack click");
            if (++swings == kSwings) phase = Phase::sheathing;
        }
    }

    void sheathing(const Frame& f) {
        // The sword goes back once the last swing is over (a swing cannot be cut short by
        // sheathing).
        const auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        if (f.now > lastPress + 0.7f && !(runner && runner->isAttackInProcess())) {
            press(f.keys, KeyCode::V, "draw key (sheathe)");
            phase = Phase::done;
        }
    }

    void done(const Frame&) {}

    void press(engine::ScriptedInput& keys, KeyCode key, const char* what) {
        if (key == KeyCode::Mouse0)
            keys.pressMouseButton(0);
        else
            keys.pressKey(key);
        held = key;
        lastPress = levelTime();
        if (journal) journal->push_back(timeStamp() + "melee: press the " + what);
    }
};

}  // namespace

void buildMeleeArea(std::vector<std::string>& journal) {
    // The crate: a loose 4 kg box with a grab zone around it.
    SceneObject& crate = SceneObject::create("Melee Crate");
    crate.transform().setPosition(Vector3(23.5f, 0.25f, 4.4f));
    const Vector3 crateSize(0.5f, 0.5f, 0.5f);
    crate.addComponent<engine::BoxCollider>(crateSize);
    crate.addComponent<engine::Rigidbody>().setMass(4);
    // Where the player carried or threw it, a save keeps.
    makeLooseObjectPersistent(crate, "melee crate");
    auto& carry = crate.addComponent<grabPhysicalObjectSystem>();
    // Carried in both hands, one on each side; while carried, a box of the crate's size under
    // the player keeps it out of walls.
    carry.colliderScale = crateSize;
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& hand = SceneObject::create(side > 0 ? "Crate Right Hand" : "Crate Left Hand",
                                                &crate.transform());
        hand.transform().setLocalPosition(Vector3(side * 0.27f, 0.05f, -0.05f));
        (side > 0 ? carry.rightHandPosition : carry.lefHandPosition) = &hand.transform();
    }
    giveBoxLook(crate, crateSize);
    SceneObject& zone = SceneObject::create("Crate Grab Zone", &crate.transform());
    zone.setLayer(kTriggerVolumeLayer);
    zone.addComponent<engine::BoxCollider>(Vector3(3, 2, 3.6f)).setIsTrigger(true);

    // The training dummy: no collider of its own, so every hit lands on a body part.
    SceneObject& dummy = SceneObject::create("Training Dummy");
    dummy.transform().setPosition(Vector3(28, 0, 12));
    Transform& body =
        bodyPart(dummy, "Training Dummy Body", Vector3(0, 0.7f, 0), Vector3(0.6f, 1.4f, 0.4f));
    Transform& head =
        bodyPart(dummy, "Training Dummy Head", Vector3(0, 1.65f, 0), Vector3(0.3f, 0.3f, 0.3f));
    health& h = dummy.addComponent<health>();
    h.impactDecalIndex = -1;
    h.healthAmount = h.maxHealthAmount = 100;
    // The body parts take hits through the weak-spot list (the head twice as hard).
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(&head, "Head", 2, false, 10);
    h.addWeakSpot(&body, "Upper Body", 1, false, 8);
    // Knocked out for 3 s, then it gets up with full health.
    h.resurrectAfterDelayEnabled = true;
    h.resurrectDelay = 3;
    h.eventToResurrectAfterDelay.addPersistentListener(h, &health::resurrect);
    h.useEventOnDamageWithAmount = true;
    h.eventOnDamageWithAmount.addListener([&journal, &h](float amount) {
        journal.push_back(timeStamp() + "melee: Training Dummy took " + format("%.0f", amount) +
                          ", health " + format("%.0f", h.healthAmount));
    });
    h.deadFuncionCall.addListener(
        [&journal] { journal.push_back(timeStamp() + "melee: Training Dummy was knocked out"); });
    h.resurrectFunctionCall.addListener(
        [&journal] { journal.push_back(timeStamp() + "melee: Training Dummy got up again"); });
    journal.push_back("Melee area built: crate, training dummy");
}

void addMeleeAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    player.addComponent<MeleeArea>().journal = &journal;
    if (auto* pilot = player.getComponent<DemoPilot>()) {
        const float t = kMeleeAreaStart;
        pilot->addSteps({
            DemoPilot::walkToStep(t + 0.05f, "run along the strip to the melee area",
                                  Vector3(20.5f, 0, -2), true),
            DemoPilot::walkToStep(t + 0.1f, "run to the crate", kCrateSpot, true),
            DemoPilot::walkToStep(t + 3.6f, "carry the crate north", kDropSpot),
            DemoPilot::walkToStep(t + 5.5f, "run up to the training dummy", Vector3(27.9f, 0, 9.6f),
                                  true),
            DemoPilot::walkToStep(t + 5.6f, "step in front of the dummy", kDummySpot, false, 0.25f),
            DemoPilot::walkToStep(t + 13.2f, "run back from the melee area to the strip",
                                  Vector3(16, 0, -1.5f), true),
        });
    }
}

}  // namespace content

#include "content/levels/course/demoDamage.h"

#include "content/levels/areaDriver.h"

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/input/navigation/playerNavMeshSystem.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

// A hazard volume: while active, every `interval` seconds each collider inside its box takes
// `damage` through the damage entry point, as continuous damage (never de-duplicated).
class DamageVent : public engine::Behaviour {
  public:
    Vector3 halfExtents{1, 1, 1};
    float damage = 5;
    float interval = 1;
    float activeFrom = 0;
    float activeUntil = 1e9f;

    void update() override {
        const float now = levelTime();
        if (now < activeFrom || now > activeUntil) return;
        if (nextPulse < activeFrom) nextPulse = activeFrom;
        if (now < nextPulse) return;
        nextPulse += interval;
        SceneObject* self = &sceneObject();
        const Vector3 centre = transform().position();
        for (engine::Collider* c : engine::Physics::overlapBox(centre, halfExtents)) {
            SceneObject& hitObject = c->sceneObject();
            applyDamage::checkHealth(self, &hitObject, damage, Vector3::up(),
                                     hitObject.transform().position(), self, true, false, false,
                                     false, false, false, -1, -1);
        }
    }

  private:
    float nextPulse = 0;
};

// Writes a health's hits, death and resurrection to the journal.
void journalHealth(health& h, std::vector<std::string>& journal) {
    const std::string name = h.sceneObject().name();
    h.useEventOnDamageWithAmount = true;
    h.eventOnDamageWithAmount.addListener([&journal, &h, name](float amount) {
        journal.push_back(timeStamp() + name + " took " + format("%.0f", amount) + ", health " +
                          format("%.0f", h.healthAmount));
    });
    h.deadFuncionCall.addListener(
        [&journal, name] { journal.push_back(timeStamp() + name + " died"); });
    h.resurrectFunctionCall.addListener(
        [&journal, name] { journal.push_back(timeStamp() + name + " got up again"); });
}

// A body part of the dummy: a box collider with a damage receiver bound by the health.
Transform& bodyPart(SceneObject& dummy, const char* name, Vector3 localCentre, Vector3 size) {
    SceneObject& part = SceneObject::create(name, &dummy.transform());
    part.transform().setLocalPosition(localCentre);
    part.addComponent<engine::BoxCollider>(size);
    part.addComponent<characterDamageReceiver>();
    return part.transform();
}

// At the first frame (the player exists by then): adds the pilot's steps for this area.
class DamageArea : public engine::Behaviour {
  public:
    // Tap-to-move stays on after the course's tap and would hold the stick: the area switches
    // it off when its window opens, as a player would in the settings.
    void update() override {
        if (handedOver || AreaDriver::playedByHand() || levelTime() < kDamageAreaStart) return;
        handedOver = true;
        SceneObject* player = SceneObject::findWithTag("Player");
        auto* nav = player ? player->getComponent<playerNavMeshSystem>() : nullptr;
        if (nav) nav->setPlayerNavMeshEnabledState(false);
    }

    void start() override {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player) return;
        if (auto* pilot = player->getComponent<DemoPilot>()) {
            const float t = kDamageAreaStart;
            pilot->addSteps({
                DemoPilot::walkToStep(t + 0.05f, "run along the strip to the damage area",
                                      Vector3(9.5f, 0, -2.5f), true),
                DemoPilot::walkToStep(t + 3, "walk across the hot floor", Vector3(6.5f, 0, -7)),
                DemoPilot::walkToStep(t + 7, "watch the target dummy", Vector3(5, 0, -9.5f)),
                DemoPilot::walkToStep(t + 10, "run back to the strip", Vector3(4, 0, -2.5f), true),
            });
        }
    }

  private:
    bool handedOver = false;
};

}  // namespace

void buildDamageArea(std::vector<std::string>& journal) {
    // The target dummy: no collider of its own, so every hit lands on a body part.
    SceneObject& dummy = SceneObject::create("Target Dummy");
    dummy.transform().setPosition(Vector3(2, 0, -14));
    Transform& body = bodyPart(dummy, "Dummy Body", Vector3(0, 0.7f, 0), Vector3(0.6f, 1.4f, 0.4f));
    Transform& head =
        bodyPart(dummy, "Dummy Head", Vector3(0, 1.65f, 0), Vector3(0.3f, 0.3f, 0.3f));
    health& h = dummy.addComponent<health>();
    h.impactDecalIndex = -1;
    h.healthAmount = h.maxHealthAmount = 100;
    h.advancedSettings.useWeakSpots = true;
    h.addWeakSpot(&head, "Head", 3, false, 10);
    h.addWeakSpot(&body, "Upper Body", 1, false, 8);
    // Down for 2.5 s, then it gets up with full health.
    h.resurrectAfterDelayEnabled = true;
    h.resurrectDelay = 2.5f;
    h.eventToResurrectAfterDelay.addPersistentListener(h, &health::resurrect);
    journalHealth(h, journal);
    // Down at a save, it is down after the load too, and gets up as it would have.
    makeHealthPersistent(h, "target dummy");

    // A vent under the dummy pulses while the player watches.
    SceneObject& vent = SceneObject::create("Dummy Vent");
    vent.transform().setPosition(Vector3(2, 1, -14));
    DamageVent& v = vent.addComponent<DamageVent>();
    v.halfExtents = Vector3(0.6f, 1.2f, 0.6f);
    v.damage = 8;
    v.interval = 1;
    v.activeFrom = kDamageAreaStart + 1;
    v.activeUntil = kDamageAreaEnd - 2;
    // The pulses are the area's show for the watching pilot: played by hand the vent stays
    // cold and the dummy waits for the player's own shots.
    if (AreaDriver::playedByHand()) v.activeUntil = -1;

    // The hot floor on the player's way.
    SceneObject& floor = SceneObject::create("Hot Floor");
    floor.transform().setPosition(Vector3(8, 0.5f, -4.75f));
    DamageVent& f = floor.addComponent<DamageVent>();
    f.halfExtents = Vector3(1, 0.6f, 1);
    f.damage = 5;
    f.interval = 0.5f;
    f.activeFrom = kDamageAreaStart;
    f.activeUntil = kDamageAreaEnd;

    SceneObject::create("Damage Area").addComponent<DamageArea>();
}

}  // namespace content

/*
 * Stands a dozing bandit on the power ground, gives the player a power that fires an orb at him,
 * and runs the pilot through one shot and the bandit's float, fall and recovery. buildFloatStation
 * makes the bandit, hangs the float on his remote events and leaves handles to him in
 * floatParts(); playFloatStation then puts the power and the FloatStation component on the player.
 * A hit travels from the orb to its burst, from the burst to the projectile's applyEffect, and
 * from there by event name to activateRemoveGravity on the bandit. begin() queues the pilot's
 * actions, and watch() compares the body with what the previous call saw and raises the flags that
 * two of those actions wait for.
 */
#include "content/levels/proving/powerGround/provingFloat.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyEffectOnArea.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/abilities/removeGravityFromCharacterSystem.h"
#include "src/powers/powerEffects/removeGravityFromCharactersProjectile.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// addFloatOrb stores this in the power's Name and begin() asks for the power by the same string,
// so both take it from here.
constexpr const char* kPowerName = "Float Orb";
// The link between shot and bandit: the projectile sends this name and the bandit's eventInfo is
// filed under it. If the two differed, the burst would find him and nothing would float.
constexpr const char* kFloatEvent = "Remove Gravity From Character";
// The post and the pilot's stand share z 2 and lie 5.5 m apart. The bandit faces west, so a player
// standing to the east has his back as a target.
const Vector3 kBanditPost(-45, 0, 2);
const Vector3 kStand(-39.5f, 0, 2);

// What the build step leaves for the station, which is created separately and has no other link to
// the bandit. Readers test each handle for null before using it.
struct FloatParts {
    engine::Ref<SceneObject> bandit;
    engine::Ref<ragdollActivator> ragdoll;
    engine::Ref<removeGravityFromCharacterSystem> lift;
    engine::Ref<health> life;
};
// One set for the whole program, made on the first call and emptied by buildFloatStation.
FloatParts& floatParts() {
    static FloatParts parts;
    return parts;
}

class FloatStation : public PowerHandsStation {
  public:
    FloatStation() : PowerHandsStation("floating bandit", kFloatStart, kFloatEnd) {}

  private:
    // The two "was" flags hold the state at the end of the previous watch(). The other three are
    // set once and not cleared, so the drift is noted a single time and a finished wait stays
    // finished.
    bool wasLimp = false, wasWeightless = false, drifted = false, letDown = false, upAgain = false;
    float highest = 0;

    // World height of the hips body, not height above the ground. A missing ragdoll or hips body
    // gives 0, so a note then reads 0.0 m.
    static float hipsHeight() {
        ragdollActivator* ragdoll = floatParts().ragdoll.get();
        const Rigidbody* hips = ragdoll ? ragdoll->getHipsRigidbody() : nullptr;
        return hips ? hips->position().y : 0;
    }
    // Whether every part of the bandit's body goes without gravity.
    static bool weightless() {
        ragdollActivator* ragdoll = floatParts().ragdoll.get();
        // An empty list has to be ruled out first: the loop would find no part with gravity and
        // report a body without parts as floating.
        if (!ragdoll || ragdoll->getBodyRigidbodyList().empty()) return false;
        for (const engine::Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList())
            if (part && part->useGravity()) return false;
        return true;
    }
    void begin() override {
        SceneObject* bandit = floatParts().bandit.get();
        const Vector3 at = bandit ? bandit->transform().position() : Vector3();
        note(format("the bandit dozes on his post at x %.1f", at.x) + format(", z %.1f", at.z) +
             format(", his hips %.1f m up", hipsHeight()));
        walkOut(kStand);
        takeUpPower(kPowerName);
        fireAt(kBanditPost + Vector3(0, 1.1f, 0), "the orb at the bandit's back");
        // These two waits follow the order in which watch() raises the flags: upAgain cannot be
        // set before letDown.
        actions.push_back({0, [this] { return letDown; }});
        actions.push_back({0, [this] { return upAgain; }});
        actions.push_back({1.5f, [this] {
                               health* life = floatParts().life.get();
                               note(format("he stands again, his hips %.1f m up", hipsHeight()) +
                                    format(", his health %.0f", life ? life->healthAmount : 0));
                               return true;
                           }});
        putDownPower();
        walkBack();
    }
    // Works on changes of state: each note belongs to the call where limp or floating differs from
    // the call before.
    void watch() override {
        PowerHandsStation::watch();
        ragdollActivator* ragdoll = floatParts().ragdoll.get();
        const bool limp = ragdoll && ragdoll->isRagdollActive();
        const bool floating = weightless();
        if (floating && !wasWeightless)
            note(format("the bandit goes limp and floats, his hips %.1f m up", hipsHeight()));
        // Keeps the peak for the note on the way down. With hips at 1.0, 2.6 and then 2.4 m, the
        // drift is noted at 2.6 and highest stays 2.6.
        if (floating) highest = std::max(highest, hipsHeight());
        if (floating && !drifted && hipsHeight() > 2.5f) {
            drifted = true;
            note(format("the bandit drifts limp in the air, his hips %.1f m up", hipsHeight()));
            frameKeyMoment(Vector3(-40.5f, 2.6f, 6), kBanditPost + Vector3(0, 2, 0));
        }
        if (!floating && wasWeightless) {
            note(format("his gravity is back: the hips rose to %.1f m", highest));
            letDown = true;
        }
        // Getting up counts once the gravity is back. As letDown is set just above, a body that
        // regains gravity and stops being limp in the same call still counts.
        if (!limp && wasLimp && letDown) {
            note("the bandit gets up off the ground");
            upAgain = true;
        }
        // Stored last, since the comparisons above need the old values.
        wasLimp = limp;
        wasWeightless = floating;
    }
};

// The orb: a small trigger sphere flown by its body, whose contact opens its burst, a sphere
// that calls the float event on every character inside it.
SceneObject& floatOrb() {
    // Builds the template the power fires. Projectile and burst point at each other: the
    // projectile holds the area it opens, and the area reports its finds to the projectile.
    SceneObject& orb = SceneObject::createTemplate(kPowerName);
    orb.setLayer(kTriggerVolumeLayer);
    // Without gravity the orb flies straight at the point aimed at instead of dropping on the way.
    orb.addComponent<engine::Rigidbody>().setUseGravity(false);
    orb.addComponent<engine::SphereCollider>(0.15f).setIsTrigger(true);
    giveBoxLook(orb, Vector3(0.25f, 0.25f, 0.25f));
    giveColourLook(orb, Color(0.6f, 0.9f, 1, 1), kPowerName);
    auto& projectile = orb.addComponent<removeGravityFromCharactersProjectile>();
    projectile.abilityFunctionName = "checkObjectDetected";
    projectile.remoteEventName = kFloatEvent;

    // A child of the orb, so it opens wherever the orb has got to.
    SceneObject& burst = SceneObject::create("Float Orb Burst", &orb.transform());
    burst.setLayer(kTriggerVolumeLayer);
    auto& zone = burst.addComponent<engine::SphereCollider>(1.5f);
    zone.setIsTrigger(true);
    // The collider stays off because the area searches with an overlap sphere instead. Both have a
    // radius of 1.5 m, so change them together.
    zone.setEnabled(false);
    auto& area = burst.addComponent<applyEffectOnArea>();
    area.mainCollider = &zone;
    // The burst looks round itself once, as it opens, for whoever stands in it.
    area.useColliderTriggerForDetection = false;
    area.useOverlapSphereForDetection = true;
    area.overlapSphereRadius = 1.5f;
    area.overlapCenterPosition = &burst.transform();
    // Every layer except the trigger volumes', which keeps the orb and the burst, both on that
    // layer, out of the search.
    area.layerToAffect = ~(1 << kTriggerVolumeLayer);
    area.sendObjectsDetectedOnEvent = true;
    area.eventToSendObjectsDetected.addPersistentListener(
        projectile, &removeGravityFromCharactersProjectile::applyEffect);
    projectile.mainAreaEffectOnArea = &area;
    // Closed after the wiring is done, so that the template starts with its burst shut.
    burst.setActive(false);
    return orb;
}

// Adds nothing when the player has no otherPowers.
void addFloatOrb(SceneObject& player) {
    otherPowers* powers = powersOf(player);
    if (!powers) return;
    otherPowers::Powers power;
    power.Name = kPowerName;
    power.powerEnabled = true;
    power.projectile = &floatOrb();
    power.amountPowerNeeded = 10;
    power.projectileSpeed = 14;
    power.projectileWithAbility = true;
    power.useDisableTimer = true;
    // At speed 14, four seconds allow about 56 m of flight; the shot at the bandit needs some 0.4
    // s for its 5.5 m.
    power.noImpactDisableTimer = 4;
    // The burst stays open a moment after the impact, long enough to catch who stands in it.
    power.impactDisableTimer = 1;
    addStationPower(player, power);
}

}  // namespace

void buildFloatStation(std::vector<std::string>& journal) {
    FloatParts& p = floatParts();
    p = {};
    // He dozes on his post, looking west, away from where the player comes: paused, his
    // decisions too, he neither watches, shoots nor answers his side's alarms (the tall grass's
    // guard calls the bandits within 25 m), and stands where the orb finds him. His pause outranks
    // the stasis power's, whose end sets the other characters moving again but leaves him dozing.
    aiCharacterParts bandit = buildAICharacter("Float Bandit", kBanditFaction, 1, kBanditPost, 270);
    QRN_Utils::pauseOrResumeCharacter(true, bandit.body->getComponent<playerController>(), 2);
    bandit.core->pauseAction(true);
    SceneObject& body = *bandit.body;
    auto* registry = body.getComponent<playerComponentsManager>();
    ragdollActivator* ragdoll = registry ? registry->getRagdollActivator() : nullptr;
    auto& lift = body.addComponent<removeGravityFromCharacterSystem>();
    lift.mainRagdollActivator = ragdoll;
    lift.characterTransform = &body.transform();
    // He drifts up slowly for three seconds, then falls: kept moving, his body never comes to
    // rest in the air.
    lift.removeGravityDuration = 3;
    lift.extraGravityForce = 1;
    // His remote events: the orb's burst calls the float by name.
    remoteEventSystem* events = registry ? registry->getRemoteEventSystem() : nullptr;
    // An event system he already has is used as it is. A new one is also entered in the registry,
    // so that a lookup there finds the one holding the float event.
    if (!events) {
        events = &body.addComponent<remoteEventSystem>();
        if (registry) registry->mainRemoteEventSystem = events;
    }
    remoteEventSystem::eventInfo info;
    info.Name = kFloatEvent;
    info.eventToActive.addPersistentListener(
        lift, &removeGravityFromCharacterSystem::activateRemoveGravity);
    // The listener goes in before this line, because info is given up by the move.
    events->eventInfoList.push_back(std::move(info));
    p.bandit = &body;
    p.ragdoll = ragdoll;
    p.lift = &lift;
    p.life = bandit.life;
    journal.push_back("proving: a bandit keeps watch westward at x -45 on the power ground");
}

// The component keeps a pointer to the player's journal, so the LevelPlayer has to outlive it.
void playFloatStation(LevelPlayer& player) {
    addFloatOrb(player.object);
    player.object.addComponent<FloatStation>().journal = &player.journal;
}

}  // namespace content

/*
 * Equips the player with a blade that throws a ray shot as it slashes, and runs a scripted trial
 * of it against a target. The slash's damage window carries the spark's id, the player's profile
 * for the blade answers that id through the ranges manager, and the manager fires a shooter
 * parented to the player. Drawing and sheathing the blade switch the manager on and off. The
 * shared SparkParts record ties the steps together: the build resets it and stores the target's
 * health and the blade template, addSparkBlade needs that template and adds the manager, and the
 * station reads the results.
 */
#include "content/levels/proving/strip/provingSparkBlade.h"

#include <cstdio>
#include <functional>
#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/levels/proving/strip/provingSparkAim.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "content/weapons/tracedRound.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The template, the weapon, the prefab entry, the profile, the rack and the inHand() check all use
// this one name, so they have to change together.
constexpr const char* kSparkBlade = "Spark Blade";
constexpr const char* kRack = "Spark Blade Rack";
// The range attack the blade's slash starts: its id on the blade, the profile and the shooter.
constexpr int kSparkID = 0;
// The rack stands east of the spot the player takes the blade from, north of where he uses it.
const Vector3 kRackAt(31.3f, 0, -6);
const Vector3 kRackStand(30.4f, 0, -6);
const Vector3 kStand(30, 0, -8);
// Due south of kStand, at the same x and 8 m off (z -8 to -16), so the blade itself cannot reach
// it and a loss of health there comes from a spark.
const Vector3 kTarget(30, 1.2f, -16);
const Vector3 kLane(30, 0, -3.5f);
const Vector3 kStrip(15, 0, -2.5f);

// The station lives on the player and the template is made in the build, so both sides meet
// through this record.
struct SparkParts {
    engine::Ref<health> life;
    engine::Ref<SceneObject> bladeTemplate;
    engine::Ref<meleeWeaponRangeAttacksManager> ranges;
};
SparkParts& sparkParts() {
    // One record lasts for the whole program, so what an earlier build left would still be here if
    // the next build did not clear it.
    static SparkParts parts;
    return parts;
}

// Writes each spark the blade throws to the journal.
class SparkLog : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void spark() {
        if (journal)
            journal->push_back(timeStamp() + "spark blade: a spark leaves the blade's tip");
        // The picture of the first spark, from beside the lane it flies down.
        if (sparks++ == 0) frameKeyMoment(Vector3(26.5f, 2.2f, -9.5f), Vector3(30, 1.2f, -12.5f));
    }

  private:
    // Counts the sparks so that only the first one is pictured.
    int sparks = 0;
};

// The round a spark is: a ray shot with a short blue streak from the tip to what it hits.
SceneObject& sparkRound() {
    return tracedRound("Spark Round", "Spark Streak",
                       {0.2f, 0.08f, 0.02f, Color(0.4f, 0.8f, 1, 1), Color(0.2f, 0.4f, 1, 0)});
}

// The blade: the training sword's shape with a pale blade, one slash whose damage window
// throws the spark as it opens, and the spark's muzzle at the tip.
SceneObject& sparkBladeTemplate(SparkLog& log) {
    SceneObject& blade = createTrainingSwordTemplate(kTriggerVolumeLayer);
    blade.setName(kSparkBlade);
    SceneObject& glow = SceneObject::createTemplate("Spark Blade Glow", &blade.transform());
    glow.transform().setLocalPosition(Vector3(0, 0, 0.55f));
    giveBoxLook(glow, Vector3(0.08f, 0.03f, 0.82f));
    giveColourLook(glow, Color(0.45f, 0.8f, 1, 1), "Spark Blade Glow");
    SceneObject& muzzle = SceneObject::createTemplate("Spark Blade Tip", &blade.transform());
    // The glow is 0.82 long and centred at 0.55, so it ends at 0.55 + 0.41 = 0.96; the muzzle sits
    // just beyond it, and the streak starts clear of the blade.
    muzzle.transform().setLocalPosition(Vector3(0, 0, 1.0f));

    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->weaponName = kSparkBlade;
    weapon->weaponInfoName = kSparkBlade;
    using Weapon = grabPhysicalObjectMeleeAttackSystem;
    // A copy of the sword's first attack, so whatever is not overwritten below, such as the timing
    // of its damage window, stays as the sword has it. The sword must come with at least one
    // attack, and that attack with at least one damage window, for front() to be valid.
    Weapon::attackInfo slash = weapon->attackInfoList.front();
    slash.Name = "Spark Slash";
    slash.attackDamage = 10;
    slash.staminaUsedOnAttack = 0;
    slash.damageTriggerActiveInfoList.front().useRangeAttackID = true;
    slash.damageTriggerActiveInfoList.front().rangeAttackID = kSparkID;
    // Replaces the sword's whole list, so every attack with this blade is the one that carries the
    // spark.
    weapon->attackInfoList = {slash};
    weapon->minDelayBetweenAttacks = 0.6f;

    auto& ranges = blade.addComponent<meleeWeaponRangeAttacksSystem>();
    meleeWeaponRangeAttacksSystem::rangeWeaponInfo spark;
    spark.Name = "Spark";
    spark.rangeWeaponID = kSparkID;
    spark.projectilePosition = {&muzzle.transform()};
    spark.useEventOnRangeWeapon = true;
    // Bound to an object of the scene, so that every copy of the blade reports to it.
    spark.eventOnRangeWeapon.addPersistentListener(log, &SparkLog::spark);
    // The entry is copied into the list, so its listener and muzzle have to be set before this
    // line.
    ranges.rangeWeaponInfoList.push_back(spark);
    return blade;
}

class SparkBladeStation : public WeaponHandsStation {
  public:
    SparkBladeStation() : WeaponHandsStation("spark blade", kSparkBladeStart, kSparkBladeEnd) {}

  private:
    std::string status() const {
        health* life = sparkParts().life.get();
        char text[48];
        std::snprintf(text, sizeof text, "the target's health %.0f",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1));
        return text;
    }
    // Gives the word "nothing" both for empty hands and for a missing component; the sheathing
    // step in begin() compares against that exact word.
    std::string inHand() const {
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    // False also when the manager was never added, so a failed setup is journalled as "off".
    bool rangesOn() const {
        const meleeWeaponRangeAttacksManager* ranges = sparkParts().ranges.get();
        return ranges && ranges->rangeAttacksActive;
    }
    // The next slash clicks at least 0.8 + 0.8 = 1.6 s after this one, well beyond the blade's 0.6
    // s minimum between attacks, so no click is lost to that limit.
    void slash(int n) {
        actions.push_back({0.8f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, slash"); }});
        actions.push_back({0.8f, [this, n] {
                               note("after slash " + std::to_string(n) + ": " + status());
                               return true;
                           }});
    }
    // Presses a key of the aim and notes whether the sight shows.
    void aim(const std::function<bool()>& press) {
        actions.push_back({0.3f, press});
        actions.push_back({0.3f, [this] {
                               // Looked up by name because addSparkAim returns no pointer to it. A
                               // sight that is not found is noted as hidden, the same as an
                               // inactive one.
                               SceneObject* sight = SceneObject::find(kSparkSight);
                               note(std::string("the spark sight ") +
                                    (sight && sight->activeSelf() ? "shows" : "is hidden"));
                               return true;
                           }});
    }
    void begin() override {
        note("the target stands with " + status());
        walk(kLane, "walk east along the strip's south side");
        walk(kRackStand, "walk to the spark blade rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back({0.3f, [this] {
                               // False leaves the step unfinished, so the note on the range
                               // attacks is not written before the blade has reached the hand.
                               if (inHand() != kSparkBlade) return false;
                               note(std::string("the spark blade is in hand, its range attacks ") +
                                    (rangesOn() ? "on" : "off"));
                               return true;
                           }});
        walk(kStand, "step south, clear of the rack");
        // Sets the look that the onTarget() steps of both slashes wait for; it stays in force
        // until stopLooking() near the end of the run.
        actions.push_back({0.2f, [this] {
                               lookAt(kTarget);
                               return true;
                           }});
        // If each spark lands for its 20, the target reads 80 and 60 after the two slashes and 40
        // after the held throw.
        slash(1);
        slash(2);
        // The key is down for about 0.3 + 0.3 = 0.6 s here, short of the one second that throws a
        // spark, so this pair tests the sight alone.
        aim([this] { return hold(kSparkAimHoldKey, "hold AltGr, aim"); });
        aim([this] { return letGo(kSparkAimHoldKey, "let go of AltGr"); });
        // Held a second and a half, the aim throws the spark without a slash.
        actions.push_back({0.3f, [this] { return hold(kSparkAimHoldKey, "hold AltGr longer"); }});
        actions.push_back({1.5f, [this] { return letGo(kSparkAimHoldKey, "let go of AltGr"); }});
        actions.push_back({0.8f, [this] {
                               note("after the held aim: " + status());
                               return true;
                           }});
        aim([this] { return tap(kSparkAimToggleKey, "press Break, aim"); });
        aim([this] { return tap(kSparkAimToggleKey, "press Break, stop aiming"); });
        actions.push_back({0.3f, [this] { return tap(KeyCode::V, "press V, sheathe the blade"); }});
        actions.push_back({0.3f, [this] {
                               // Waits for the hand to be empty, since the range attacks are
                               // switched off by the keep event and an earlier reading could still
                               // say "on".
                               if (inHand() != "nothing") return false;
                               note(std::string("the blade is sheathed, its range attacks ") +
                                    (rangesOn() ? "on" : "off"));
                               return true;
                           }});
        // With the blade put away the same key should leave the sight hidden, and the click that
        // follows should leave the target's health at its last reading.
        aim([this] { return tap(kSparkAimToggleKey, "press Break, no blade"); });
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, no blade"); }});
        actions.push_back({0.8f, [this] {
                               note("after the empty-handed click: " + status());
                               stopLooking();
                               return true;
                           }});
        walk(kLane, "walk back north");
        walkBackToStrip(kStrip);
    }
};

// The player's side: the profile the blade is held with (its draw and keep switch the range
// attacks on and off, its slash's range id fires the spark), the shooter the spark leaves
// from, aimed along the view.
void addSparkBlade(SceneObject& player) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    SceneObject* bladeTemplate = sparkParts().bladeTemplate.get();
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Everything the setup needs is checked before the first change, so a player lacking one of
    // these parts is left just as he was.
    if (!manager || !runner || !view || !bladeTemplate) return;
    // The size is read before the entry goes in, so the number equals the entry's own place: with
    // three entries already there, the new one gets 3.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kSparkBlade, bladeTemplate, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});

    // Parented to the player and not to the blade, so one shooter serves whichever copy of the
    // blade is in hand.
    SceneObject& hold = SceneObject::create("Spark Shooter", &player.transform());
    auto& shooter = hold.addComponent<simpleWeaponSystem>();
    weaponInfo& w = shooter.weaponSettings;
    w.Name = "Spark";
    w.projectilesPerShoot = 1;
    w.useRayCastShoot = true;
    w.useFakeProjectileTrails = true;
    w.projectileDamage = 20;
    w.fireRate = 0.2f;
    w.clipSize = 10;
    w.infiniteAmmo = true;
    shooter.weaponProjectile = &sparkRound();
    shooter.projectilesPoolEnabled = false;
    shooter.mainCameraTransform = view;
    // All layers but two: the ray starts close to the player and would otherwise stop on his own
    // body, or on an unseen trigger volume, before reaching the target.
    shooter.layer = ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
    shooter.targetToDamageLayer = ~0;
    shooter.playerControllerGameObject = &player;
    shooter.playerCollider = player.getComponent<engine::Collider>();
    hold.setActive(true);
    shooter.setEnabled(false);

    auto& ranges = player.addComponent<meleeWeaponRangeAttacksManager>();
    ranges.mainGrabbedObjectMeleeAttackSystem = runner;
    meleeWeaponRangeAttacksManager::rangeWeaponSystemInfo spark;
    spark.Name = "Spark";
    // The same id stands in the slash's damage window, the blade's own range list and the profile
    // below; a mismatch in one of them breaks the chain from slash to shot.
    spark.rangeWeaponID = kSparkID;
    spark.mainSimpleWeaponSystem = &shooter;
    ranges.rangeWeaponSystemInfoList.push_back(spark);

    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kSparkBlade;
    profile.useEventsOnDamageDetected = true;
    profile.useEventsOnKeepOrDrawMeleeWeapon = true;
    // Draw passes true and keep passes false to the same method, so the range attacks follow the
    // blade in and out of the hand without the station's help.
    profile.eventsOnDrawMeleeWeapon.addPersistentListener(
        ranges, &meleeWeaponRangeAttacksManager::setMeleeWeaponRangeAttackManagerActiveState, true);
    profile.eventsOnKeepMeleeWeapon.addPersistentListener(
        ranges, &meleeWeaponRangeAttacksManager::setMeleeWeaponRangeAttackManagerActiveState,
        false);
    profile.useRangeAttackID = true;
    grabbedObjectMeleeAttackSystem::rangeAttackInfo range;
    range.rangeAttackID = kSparkID;
    // The id is fixed when the listener is bound, so this entry fires the spark and no other range
    // weapon.
    range.eventOnRangeAttack.addPersistentListener(
        ranges, &meleeWeaponRangeAttacksManager::fireCurrentRangeWeaponByAttackRangeID, kSparkID);
    // Both records are moved from here on, so they have to be complete by now and must not be read
    // afterwards.
    profile.rangeAttackInfoList.push_back(std::move(range));
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    // Until this is set, rangesOn() answers false.
    sparkParts().ranges = &ranges;
    addSparkAim(player, ranges, kSparkID);
}

}  // namespace

void buildSparkBladeStation(std::vector<std::string>& journal) {
    // Clears the manager and the template left by an earlier build, so that addSparkBlade cannot
    // pick up a stale one.
    sparkParts() = {};
    // Made before the template, whose spark event is bound to this log.
    auto& log = SceneObject::create("Spark Blade Log").addComponent<SparkLog>();
    log.journal = &journal;
    SceneObject& target = provingBlock("Spark Target", kTarget, Vector3(1.2f, 2.4f, 0.4f),
                                       Color(0.85f, 0.8f, 0.7f, 1));
    health& life = provingTarget(target, 100);
    sparkParts().life = &life;
    sparkParts().bladeTemplate = &sparkBladeTemplate(log);
    journal.push_back("proving: the spark blade's rack stands at x 30, its target to the south");
}

void playSparkBladeStation(LevelPlayer& player) {
    // Runs first because it puts the blade's prefab entry and profile on the player; the rack and
    // the station then refer to the blade by name alone.
    addSparkBlade(player.object);
    provingBladeRack(kRack, kRackAt, player.object, kSparkBlade);
    player.object.addComponent<SparkBladeStation>().journal = &player.journal;
}

}  // namespace content

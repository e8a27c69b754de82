/*
 * Turns two of the player's fire weapons into tools, a flame and a beam, and has a pilot try each
 * on its targets while the readings go to the journal. For each station the build function stands
 * the targets and stores them in a static parts struct; the play function then adds the weapon,
 * wires its tool and attaches the station component. The station's queued steps read those same
 * parts, so the targets have to be built before the station begins. In the notes a missing part
 * reads as "?".
 */
#include "content/levels/proving/strip/provingArms.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/applyDamageOnArea.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/special/flamethrowerWeapon.h"
#include "src/combat/special/healerWeapon.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Both runs end here: walking back to this point is the last step either station queues.
const Vector3 kStrip(0, 0, -2.5f);

// Fuel and charge: the special arms fire nothing, their magazines feed the flame and the beam.
const fireWeaponTable kFlamethrowerWeapon{"Flamethrower", 4,     40,   80, false, 0,
                                          0.1f,           false, 1.5f, 0};
const fireWeaponTable kHealerWeapon{"Healer", 5, 100, 0, false, 0, 0.1f, false, 1.5f, 0};

// Rounds to a whole number, so 69.6 is written as 70. Text longer than 15 characters is cut by
// snprintf rather than written past the buffer.
std::string amount(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

std::string healthOf(const engine::Ref<health>& life) {
    return life ? amount(life->getCurrentHealthAmount()) : std::string("?");
}

// A target with health of its own, standing on the ground.
health& target(const char* name, Vector3 centre, float healthAmount, Color colour) {
    // Callers pass a centre at y 1 and the block is 2 high, so its foot rests at y 0. A new height
    // needs a new centre.
    SceneObject& body = provingBlock(name, centre, Vector3(0.9f, 2, 0.9f), colour);
    health& life = body.addComponent<health>();
    life.impactDecalIndex = -1;
    life.maxHealthAmount = 100;
    // May lie below the maximum: the friend starts at 40 of 100, which leaves 60 to heal, while
    // the flame's target and the dummy start full.
    life.healthAmount = healthAmount;
    return life;
}

// Makes `weapon` a tool that fires no rounds: its muzzles are taken away, and the fire button's
// press and release reach the tool through the weapon's ability lists.
weaponInfo& makeTool(IKWeaponSystem& weapon) {
    // Taken by reference, so the changes act on the weapon itself and the caller can add its
    // listeners to the returned settings.
    weaponInfo& w = weapon.weaponSystemManager->weaponSettings;
    // Only the list is emptied. The muzzle object stays under the weapon, which is why addFlame
    // can still look it up by name after this call.
    w.projectilePosition.clear();
    w.useRayCastShoot = false;
    w.weaponWithAbility = true;
    w.useDownButton = true;
    w.useUpButton = true;
    return w;
}

// ---- the flamethrower ----

const Vector3 kFlameTarget(-4, 1, -10.6f);
const Vector3 kFlameStand(-4, 0, -8);

// The target is set by buildFlamethrowerStation, the other two by addFlame, so they stay empty
// when the weapon could not be added.
struct FlameParts {
    engine::Ref<health> target;
    engine::Ref<flamethrowerWeapon> flame;
    engine::Ref<playerWeaponSystem> weapon;
};
// One instance, made at the first call and shared by the build, the play function and the station.
// Building again overwrites the same refs.
FlameParts& flameParts() {
    static FlameParts parts;
    return parts;
}

class FlamethrowerStation : public WeaponHandsStation {
  public:
    FlamethrowerStation()
        : WeaponHandsStation("flamethrower", kFlamethrowerStart, kFlamethrowerEnd) {}

  private:
    // The state watch() saw last. It starts false, so a flame that is out at the start writes no
    // note.
    bool wasBurning = false;

    std::string fuel() const {
        playerWeaponSystem* w = flameParts().weapon.get();
        return w ? std::to_string(w->getWeaponClipSize()) : std::string("?");
    }
    // The first note is written as the station begins, while the notes inside the lambdas wait for
    // their step. Health and fuel must be read in there: read out here, they would all show the
    // values from before the flame.
    void begin() override {
        note("the target stands at " + healthOf(flameParts().target) + " health");
        walk(kFlameStand, "walk to the flamethrower's target");
        takeUp(kFlamethrowerWeapon.name, kFlameTarget);
        actions.push_back({0.2f, [this] {
                               note("the flamethrower holds " + fuel() + " fuel");
                               return holdFire("hold the left mouse button: the flame");
                           }});
        // In 1.5 s the area gives about six pulses of 5, so the target should be near 70, and the
        // flame takes 2 fuel about five times, some 10 in all. Frame timing can shift either by a
        // pulse.
        actions.push_back({1.5f, [this] {
                               note("after 1.5 s of flame the target has " +
                                    healthOf(flameParts().target) + " health, " + fuel() +
                                    " fuel left");
                               frameKeyMoment(Vector3(-1.5f, 2.2f, -6.5f), Vector3(-4, 1, -9.5f));
                               return true;
                           }});
        // The flame burns on for these 0.3 s, so one or two more pulses can land after the note
        // above.
        actions.push_back(
            {0.3f, [this] { return releaseFire("let go of the left mouse button"); }});
        // Shows whether the damage ended with the flame: an area still active would take another
        // 20 health in this second.
        actions.push_back({1.0f, [this] {
                               note("a second after the flame the target has " +
                                    healthOf(flameParts().target) + " health");
                               return true;
                           }});
        putAway();
        walkBackToStrip(kStrip);
    }
    void watch() override {
        // The override replaces the base's watch(), so the base's part runs only through this
        // call.
        WeaponHandsStation::watch();
        flamethrowerWeapon* flame = flameParts().flame.get();
        // An empty ref counts as not burning, so a flame that disappears while lit is noted as
        // gone out.
        const bool burning = flame && flame->weaponEnabled;
        // Compares with the last state seen, which gives one note for each change instead of one
        // for each call.
        if (burning != wasBurning) note(burning ? "the flame burns" : "the flame goes out");
        wasBurning = burning;
    }
};

// The flame: a particle effect at the muzzle and, in front of it, the reach it burns: an area
// that takes 5 health every quarter second from what stands in it while the flame burns.
void addFlame(IKWeaponSystem& weapon, SceneObject& player) {
    playerWeaponSystem& firearm = *weapon.weaponSystemManager;
    weaponInfo& w = makeTool(weapon);
    engine::Transform* muzzle = nullptr;
    // Looks through the weapon's direct children only. Without a match the flame hangs on the
    // weapon's own transform.
    for (engine::Transform* child : firearm.transform().children())
        if (child->sceneObject().name() == kFlamethrowerWeapon.name + " Muzzle") muzzle = child;
    SceneObject& flameObject = SceneObject::create("Flame", muzzle ? muzzle : &firearm.transform());
    auto& particles = flameObject.addComponent<engine::ParticleSystem>();
    particles.main.loop = true;
    particles.main.playOnAwake = false;
    particles.main.duration = 1;
    // With the speed of 6 below, a particle travels 2.1 in its 0.35 s, so the visible flame ends a
    // little inside the burning reach. Change lifetime, speed and reach together.
    particles.main.startLifetime = engine::MinMaxCurve(0.35f);
    particles.main.startSpeed = engine::MinMaxCurve(6);
    particles.main.startSize = engine::MinMaxCurve(0.35f);
    particles.main.startColor = Color(1, 0.5f, 0.1f, 1);
    // Particles already in the air keep their own path when the player turns, instead of swinging
    // round with the muzzle.
    particles.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles.emission.rateOverTime = engine::MinMaxCurve(60);
    particles.shape.angle = 12;
    engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
    look->setColor(Color(1, 0.5f, 0.1f, 1));
    flameObject.addComponent<engine::ParticleSystemRenderer>().setSharedMaterial(look);
    // Added to an active object, the system started as it was enabled, before its play on
    // awake was switched off: the holstered flamethrower would pour flame at the player's feet.
    particles.stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);

    SceneObject& reach = SceneObject::create("Flame Reach", &flameObject.transform());
    // With the radius of 0.9 below, the sphere covers 0.7 to 2.5 ahead of the muzzle along its
    // axis.
    reach.transform().setLocalPosition(Vector3(0, 0, 1.6f));
    auto& area = reach.addComponent<applyDamageOnArea>();
    // This object has no collider that could act as a trigger, so the area finds bodies with its
    // own overlap sphere.
    area.useColliderTriggerForDetection = false;
    area.useOverlapSphereForDetection = true;
    area.useOverlapOnUpdate = true;
    area.overlapSphereRadius = 0.9f;
    // A mask with bit 0 alone: a target moved off layer 0 would no longer burn.
    area.layerToAffect = 1 << 0;
    area.useObjectsToIgnoreList = true;
    area.objectsToIgnoreList = {&player};
    area.useEffectRate = true;
    area.effectRate = 0.25f;
    area.effectAmount = 5;
    area.attacker = &player;

    auto& flame = flameObject.addComponent<flamethrowerWeapon>();
    flame.weaponManager = &firearm;
    flame.mainParticleSystem = &particles;
    flame.useEnergyRate = 0.3f;
    flame.amountEnergyUsed = 2;
    // The area follows the weapon's state, not the button: the button switches the flame, and the
    // flame's events switch the damage. Whatever else raises the disabled event therefore stops
    // the damage too.
    flame.useEventsOnWeaponStateChange = true;
    flame.eventOnWeaponEnabled.addPersistentListener(area, &applyEffectOnArea::setEffectActiveState,
                                                     true);
    flame.eventOnWeaponDisabled.addPersistentListener(
        area, &applyEffectOnArea::setEffectActiveState, false);
    w.downButtonAction.addPersistentListener(flame, &flamethrowerWeapon::enableWeapon);
    w.upButtonAction.addPersistentListener(flame, &flamethrowerWeapon::disableWeapon);
    flameParts().flame = &flame;
    flameParts().weapon = &firearm;
}

// ---- the healer ----

const Vector3 kFriend(3, 1, -10.6f), kDummy(7, 1, -10.6f);
// Midway between the two targets at x 3 and 7, so the pilot turns from one to the other without
// walking.
const Vector3 kHealerStand(5, 0, -7);

// The two lives are set by buildHealerStation, the beam and the weapon by addHealer.
struct HealerParts {
    engine::Ref<health> friendLife, dummyLife;
    engine::Ref<healerWeapon> beam;
    engine::Ref<playerWeaponSystem> weapon;
};
HealerParts& healerParts() {
    static HealerParts parts;
    return parts;
}

class HealerStation : public WeaponHandsStation {
  public:
    HealerStation() : WeaponHandsStation("healer", kHealerStart, kHealerEnd) {}

  private:
    std::string charge() const {
        playerWeaponSystem* w = healerParts().weapon.get();
        return w ? w->getCurrentAmmoText() : std::string("?");
    }
    // The charge as the weapons HUD shows it: the magazine over the reserve.
    std::string status() const {
        return "the friend has " + healthOf(healerParts().friendLife) + ", the dummy " +
               healthOf(healerParts().dummyLife) + ", the healer's charge " + charge();
    }
    void begin() override {
        note(status());
        walk(kHealerStand, "walk to the healer's targets");
        takeUp(kHealerWeapon.name, kFriend);
        actions.push_back(
            {0.2f, [this] { return holdFire("hold the left mouse button on the friend"); }});
        // Stays false until the friend is at full health and the beam has let go of its target.
        // From 40 to 100 takes six pulses of 10, about 1.8 s at the heal rate of 0.3.
        actions.push_back({0.2f, [this] {
                               healerWeapon* beam = healerParts().beam.get();
                               return beam && !beam->targetFound && healerParts().friendLife &&
                                      healerParts().friendLife->getCurrentHealthAmount() >=
                                          healerParts().friendLife->getMaxHealthAmount();
                           }});
        actions.push_back({0.2f, [this] {
                               note("the friend is healed: " + status());
                               frameKeyMoment(Vector3(5, 2.4f, -5), Vector3(4, 1, -10));
                               return releaseFire("let go of the left mouse button");
                           }});
        // The switch has to fall between the two presses: without it the second one would try to
        // heal the dummy, which is already full.
        actions.push_back(
            {0.3f, [this] { return tap(kHealerModeKey, "press K to switch to draining"); }});
        actions.push_back({0.2f, [this] {
                               lookAt(kDummy);
                               return true;
                           }});
        // The view is turned in the step before and checked here, so the beam is not started while
        // it still points between the two targets.
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back(
            {0.2f, [this] { return holdFire("hold the left mouse button on the dummy"); }});
        // At 10 health every 0.4 s, 2.2 s hold about five pulses, which leaves the dummy near 50
        // of 100.
        actions.push_back({2.2f, [this] {
                               note("the dummy is drained: " + status());
                               return releaseFire("let go of the left mouse button");
                           }});
        putAway();
        walkBackToStrip(kStrip);
    }
};

void addHealer(IKWeaponSystem& weapon, SceneObject& player) {
    playerWeaponSystem& firearm = *weapon.weaponSystemManager;
    weaponInfo& w = makeTool(weapon);
    SceneObject& beamObject = SceneObject::create("Healer Beam", &firearm.transform());
    auto& beam = beamObject.addComponent<healerWeapon>();
    beam.weaponManager = &firearm;
    // The beam passes the player's own body.
    beam.layer = ~(1 << engine::LayerMask::nameToLayer("Player"));
    beam.useWithCharacters = true;
    beam.canHeal = true;
    beam.healRate = 0.3f;
    beam.healtAmount = 10;
    beam.canDamage = true;
    beam.damageRate = 0.4f;
    beam.damageAmount = 10;
    // Healing is paid from the charge, draining puts it back.
    beam.canGatherHealth = true;
    w.downButtonAction.addPersistentListener(beam, &healerWeapon::downButtonAction);
    w.upButtonAction.addPersistentListener(beam, &healerWeapon::upButtonAction);
    // Every gamepad button of the level's table has its action: the switch is a key only.
    if (auto* router = player.getComponent<playerInputManager>()) {
        // The group "Healer" and the action "Change Mode" tie the key, the handler and the touch
        // button together, so they must be spelled alike in all three calls.
        addLevelKeyGroup(*router, "Healer", {{"Change Mode", kHealerModeKey}},
                         {{"Change Mode", 0, inputManager::buttonType::getKeyDown}});
        // The method is named as text, so renaming changeMode in the beam would not be caught here
        // by the compiler.
        router->bindInputHandler("Healer", "Change Mode", beam, "changeMode");
        // On touch, the switch's button shows while the healer is drawn.
        addUseTouchButton(
            player, "Healer", "Mode Button", "Healer", "Change Mode",
            [w = engine::Ref<playerWeaponSystem>(&firearm)] { return w && w->carryingWeapon(); });
    }
    healerParts().beam = &beam;
    healerParts().weapon = &firearm;
}

}  // namespace

void buildFlamethrowerStation(std::vector<std::string>& journal) {
    // Must come first, as the next call dereferences the stored ref.
    flameParts().target = &target("Flame Target", kFlameTarget, 100, Color(0.55f, 0.45f, 0.35f, 1));
    // A save keeps what the flame left of the target.
    makeHealthPersistent(*flameParts().target.get(), "target");
    journal.push_back("proving: the flamethrower's target stands at x -4, south of the strip");
}

void playFlamethrowerStation(LevelPlayer& player) {
    // If no weapon comes back the station is still attached, and its fuel reads as "?".
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kFlamethrowerWeapon))
        addFlame(*weapon, player.object);
    player.object.addComponent<FlamethrowerStation>().journal = &player.journal;
}

void buildHealerStation(std::vector<std::string>& journal) {
    healerParts().friendLife = &target("Hurt Friend", kFriend, 40, Color(0.2f, 0.6f, 0.3f, 1));
    healerParts().dummyLife = &target("Drain Dummy", kDummy, 100, Color(0.6f, 0.25f, 0.25f, 1));
    // A save keeps the friend as healed and the dummy as drained.
    makeHealthPersistent(*healerParts().friendLife.get(), "friend");
    makeHealthPersistent(*healerParts().dummyLife.get(), "dummy");
    journal.push_back("proving: the healer's friend and dummy stand at x 3 and 7");
}

void playHealerStation(LevelPlayer& player) {
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kHealerWeapon))
        addHealer(*weapon, player.object);
    // The station keeps a pointer to the caller's journal, so the journal must outlive the
    // component.
    player.object.addComponent<HealerStation>().journal = &player.journal;
}

}  // namespace content

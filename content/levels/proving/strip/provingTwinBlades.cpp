/*
 * Builds a two-bladed weapon from the training sword, registers it with the player and runs a
 * station that takes it from a rack, swings it once at a dummy and sheathes it. The build step
 * makes the dummy and the weapon template and leaves references in a shared TwinParts; the play
 * step hands the template to the player's weapon manager, so it must come second. The name in
 * kTwinBlades ties the template, the manager's entry, the player's weapon profile and the rack
 * together. While the queued actions drive the pilot, the station's watch looks at each blade's
 * trigger separately and notes its first hit on the dummy.
 */
#include "content/levels/proving/strip/provingTwinBlades.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Used as the lookup name in several places, so it has to stay identical in the template, the
// manager's list, the profile and the rack.
constexpr const char* kTwinBlades = "Twin Blades";
constexpr const char* kRack = "Twin Blades Rack";
// The rack stands east of the spot the player takes the blade from, north of where he uses it.
const Vector3 kRackAt(39.3f, 0, -6);
// The player takes the pair 0.9 m west of the rack, then steps 2 m south to kStand. The dummy is
// 0.6 m deep round z -9.4, so its near face at z -9.1 is 1.1 m from him there.
const Vector3 kRackStand(38.4f, 0, -6);
const Vector3 kStand(38.4f, 0, -8);
const Vector3 kDummy(38.4f, 1, -9.4f);
const Vector3 kLane(38.4f, 0, -3.5f);
const Vector3 kStrip(15, 0, -2.5f);

// Filled by the build step and read by both the station and addTwinBlades. The Refs are tested
// before use, so a missing part shows as -1 health or as no strike.
struct TwinParts {
    engine::Ref<health> life;
    engine::Ref<SceneObject> dummy;
    engine::Ref<SceneObject> pairTemplate;
};
TwinParts& twinParts() {
    static TwinParts parts;
    return parts;
}

// A blade's damage trigger: a box round the blade on the triggers' layer.
hitCombat& bladeTrigger(const char* name, engine::Transform& blade) {
    // The edge is a child of the blade and follows it from the stowed pose to the hand. Its box is
    // 1 m long and centred 0.6 m out, covering 0.1 to 1.1 m along the blade, which takes in the
    // left mesh at 0.15 to 0.95 m.
    SceneObject& edge = SceneObject::createTemplate(name, &blade);
    edge.setLayer(kTriggerVolumeLayer);
    edge.transform().setLocalPosition(Vector3(0, 0, 0.6f));
    auto& box = edge.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.8f, 1.0f));
    box.setIsTrigger(true);
    auto& trigger = edge.addComponent<hitCombat>();
    trigger.mainBoxCollider = &box;
    // Keeps what the trigger touched in detectedObjectList, which the station's struck() searches
    // for the dummy.
    trigger.storeDetectedObjectOnList = true;
    return trigger;
}

// The pair: the training sword's shape in the right hand and a second blade that rides on the
// pair's grip while stowed and goes to the left hand when the pair is drawn. Its one attack
// opens the right blade's window first and the left blade's after it.
SceneObject& twinBladesTemplate() {
    SceneObject& pair = createTrainingSwordTemplate(kTriggerVolumeLayer);
    pair.setName(kTwinBlades);
    // The left blade starts at the same offset as the stowed pose made below, 0.12 m to the side
    // of the right grip. Change both together, or the blade will sit elsewhere after its first
    // stowing than it did before it.
    SceneObject& left = SceneObject::createTemplate("Twin Blades Left", &pair.transform());
    left.transform().setLocalPosition(Vector3(-0.12f, 0, 0));
    giveBoxLook(left, Vector3(0.06f, 0.06f, 0.25f));
    SceneObject& leftMesh = SceneObject::createTemplate("Left Blade Mesh", &left.transform());
    leftMesh.transform().setLocalPosition(Vector3(0, 0, 0.55f));
    giveBoxLook(leftMesh, Vector3(0.06f, 0.02f, 0.8f));
    giveColourLook(leftMesh, Color(0.75f, 0.55f, 0.3f, 1), "Twin Blades Left Mesh");
    hitCombat& leftTrigger = bladeTrigger("Left Blade Trigger", left.transform());
    SceneObject& stowed = SceneObject::createTemplate("Left Blade Stowed Pose", &pair.transform());
    stowed.transform().setLocalPosition(Vector3(-0.12f, 0, 0));
    SceneObject& inHand = SceneObject::createTemplate("Left Blade Hand Pose", &pair.transform());

    // The second blade has its own trigger, its own parent to return to and one reference pose
    // each for stowed and drawn. The hand pose is left without an offset.
    auto& second = pair.addComponent<dualWieldMeleeWeaponObjectSystem>();
    second.mainHitCombat = &leftTrigger;
    second.meleeWeaponObject = &left.transform();
    second.meleeWeaponParent = &pair.transform();
    second.meleeWeaponTransformReference = &stowed.transform();
    second.meleeWeaponHandTransformReference = &inHand.transform();

    auto* weapon = pair.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->weaponName = kTwinBlades;
    weapon->weaponInfoName = kTwinBlades;
    // Links the weapon to its second blade; the station's pair() follows this same link.
    weapon->mainDualWieldMeleeWeaponObjectSystem = &second;
    using Weapon = grabPhysicalObjectMeleeAttackSystem;
    // Copies the sword's first attack, so settings not named here carry over. The sword template
    // must therefore have at least one attack, as front() on an empty list is undefined.
    Weapon::attackInfo cut = weapon->attackInfoList.front();
    cut.Name = "Twin Cut";
    cut.attackDamage = 10;
    cut.attackDuration = 0.8f;
    cut.staminaUsedOnAttack = 0;
    Weapon::damageTriggerActiveInfo open, close;
    open.delayToActiveTrigger = 0.2f;
    close.delayToActiveTrigger = 0.45f;
    close.activateDamageTrigger = false;
    // The list takes copies of open and close, so both can be given new delays for the left blade
    // without touching the right one's. The right window runs from 0.2 to 0.45 and the left from
    // 0.55 to 0.8, so the two never overlap and the second closes just as the 0.8 attack ends.
    cut.damageTriggerActiveInfoList = {open, close};
    open.delayToActiveTrigger = 0.55f;
    close.delayToActiveTrigger = 0.8f;
    cut.dualWieldDamageTriggerActiveInfoList = {open, close};
    weapon->attackInfoList = {cut};
    // Longer than the attack's 0.8, which keeps a new swing from starting while the left window is
    // still open.
    weapon->minDelayBetweenAttacks = 0.9f;
    return pair;
}

// Lives on the player's object and adds the two-blade checks to what WeaponHandsStation already
// does.
class TwinBladesStation : public WeaponHandsStation {
  public:
    TwinBladesStation() : WeaponHandsStation("twin blades", kTwinBladesStart, kTwinBladesEnd) {}

  private:
    // Latches that limit each blade to one note, since the dummy can stay in a trigger's list over
    // many calls.
    bool rightStruck = false, leftStruck = false;

    grabbedObjectMeleeAttackSystem* runner() const {
        return sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
    }
    std::string status() const {
        health* life = twinParts().life.get();
        char text[48];
        std::snprintf(text, sizeof text, "the dummy's health %.0f",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1));
        return text;
    }
    // Walks from the player's attack system to the weapon in hand and on to its second blade,
    // giving null as soon as one link is missing, for example when nothing is drawn.
    dualWieldMeleeWeaponObjectSystem* pair() const {
        grabbedObjectMeleeAttackSystem* r = runner();
        grabPhysicalObjectMeleeAttackSystem* weapon = r ? r->currentMeleeWeapon.get() : nullptr;
        return weapon ? weapon->mainDualWieldMeleeWeaponObjectSystem.get() : nullptr;
    }
    // Where the second blade is: the name of its parent and whether it shows.
    std::string leftBlade() const {
        dualWieldMeleeWeaponObjectSystem* second = pair();
        engine::Transform* blade = second ? second->meleeWeaponObject.get() : nullptr;
        if (!blade) return "no left blade";
        engine::Transform* parent = blade->parent();
        return std::string("the left blade on ") +
               (parent ? parent->sceneObject().name() : std::string("nothing")) +
               (blade->sceneObject().activeSelf() ? ", shown" : ", hidden");
    }
    static bool struck(const hitCombat* trigger) {
        SceneObject* dummy = twinParts().dummy.get();
        if (!trigger || !dummy) return false;
        const auto& list = trigger->detectedObjectList;
        return std::any_of(list.begin(), list.end(),
                           [dummy](const engine::Ref<SceneObject>& o) { return o.get() == dummy; });
    }
    // The base class's watch has to run too, as this override replaces it. The right blade is
    // found through currentHitCombat and the left through dualWieldHitCombat, so one swing can
    // give two separate notes.
    void watch() override {
        WeaponHandsStation::watch();
        grabbedObjectMeleeAttackSystem* r = runner();
        if (!r) return;
        if (!rightStruck && struck(r->currentHitCombat.get())) {
            rightStruck = true;
            note("the right blade strikes the dummy: " + status());
        }
        if (!leftStruck && struck(r->dualWieldHitCombat.get())) {
            leftStruck = true;
            note("the left blade strikes the dummy: " + status());
            frameKeyMoment(Vector3(36, 1.8f, -8.4f), Vector3(38.4f, 1.1f, -9));
        }
    }
    void begin() override {
        note("the dummy stands with " + status());
        walk(kLane, "walk east along the strip's south side");
        walk(kRackStand, "walk to the twin blades' rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        // Waits until the weapon in hand is the pair by name; carrying something else does not let
        // the run go on.
        actions.push_back({0.3f, [this] {
                               grabbedObjectMeleeAttackSystem* r = runner();
                               if (!r || !r->carryingObject ||
                                   r->getCurrentMeleeWeaponName() != kTwinBlades)
                                   return false;
                               note("the twin blades are in hand, " + leftBlade());
                               return true;
                           }});
        walk(kStand, "step south, clear of the rack");
        actions.push_back({0.2f, [this] {
                               lookAt(kDummy);
                               return true;
                           }});
        actions.push_back({0.8f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, swing the pair"); }});
        // The 1.4 s wait outlasts the 0.8 swing, so both damage windows have closed when the
        // health is noted. The view is released here because the walks that follow need to steer
        // it.
        actions.push_back({1.4f, [this] {
                               note("after the swing: " + status());
                               stopLooking();
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(KeyCode::V, "press V, sheathe the pair"); }});
        actions.push_back(
            {0.3f, [this] {
                 // Holds the queue until the weapon has really left the hand, and only then reads
                 // the dual-wield flag.
                 grabbedObjectMeleeAttackSystem* r = runner();
                 if (!r || r->carryingObject) return false;
                 note(std::string("the pair is sheathed, ") +
                      (r->isDualWieldWeapon ? "still a pair in hand" : "no pair in hand"));
                 return true;
             }});
        walk(kLane, "walk back north");
        walkBackToStrip(kStrip);
    }
};

// The player's side: the pair joins the melee weapons the manager can make, its profile, and
// the mount in front of the left shoulder the second blade is held on.
void addTwinBlades(SceneObject& player) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject* pairTemplate = twinParts().pairTemplate.get();
    // Leaves the player unchanged when a component or the template is missing, so no
    // half-registered weapon results.
    if (!manager || !runner || !pairTemplate) return;
    // The entry's number is the list's size before the push, which is its own index: with three
    // weapons already listed, the pair becomes number 3.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kTwinBlades, pairTemplate, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    // A mount the player already has is kept; a new one is made only when the second blade would
    // have nowhere to go.
    if (!runner->leftHandMountPoint) {
        SceneObject& hold = SceneObject::create("Left Blade Hold", &player.transform());
        hold.transform().setLocalPosition(Vector3(-0.3f, 1.15f, 0.35f));
        runner->leftHandMountPoint = &hold.transform();
    }
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kTwinBlades;
    profile.useEventsOnDamageDetected = true;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
}

}  // namespace

void buildTwinBladesStation(std::vector<std::string>& journal) {
    // The reset comes first, since everything stored below would be lost by a later one.
    twinParts() = {};
    SceneObject& dummy = provingBlock("Twin Blades Dummy", kDummy, Vector3(1.2f, 2, 0.6f),
                                      Color(0.6f, 0.5f, 0.4f, 1));
    // With 100 health against an attack damage of 10, the dummy outlasts the single swing and its
    // loss can be read from the notes.
    health& life = provingTarget(dummy, 100);
    twinParts().life = &life;
    twinParts().dummy = &dummy;
    twinParts().pairTemplate = &twinBladesTemplate();
    journal.push_back("proving: the twin blades' rack stands at x 39, a dummy before it");
}

void playTwinBladesStation(LevelPlayer& player) {
    // The pair is registered before the rack that offers it by name is made, and the station comes
    // last, once everything it uses exists.
    addTwinBlades(player.object);
    provingBladeRack(kRack, kRackAt, player.object, kTwinBlades);
    player.object.addComponent<TwinBladesStation>().journal = &player.journal;
}

}  // namespace content

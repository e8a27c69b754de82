/*
 * Builds a post and a throwable blade, equips the player to throw the blade and fly after it, and
 * queues a pilot run that tries both. The build step stores the blade's template in static parts
 * and the play step reads it back, so build has to come first. From then on the station on the
 * player's object works through its queued steps, while its watch follows the teleport's flag and
 * keeps the flying state that the landing step waits on.
 */
#include "content/levels/proving/deepSouthGround/provingLeapBlade.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/deepSouthGround/provingDeepSouth.h"
#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingBladeThrow.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/playerTeleportSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kBlade = "Leap Blade";
constexpr const char* kRack = "Leap Blade Rack";
constexpr const char* kGroup = "Leap Blade";
const Vector3 kRackAt(31.3f, 0, -148);
const Vector3 kRackStand(30.4f, 0, -148);
const Vector3 kStand(30, 0, -150);
// The post's centre: the block is 2.4 m high, so a centre at 1.2 m puts its foot on the ground.
// From kStand at z -150 to z -162 the throw is 12 m.
const Vector3 kPost(30, 1.2f, -162);

struct LeapParts {
    engine::Ref<SceneObject> bladeTemplate, post;
};
LeapParts& leapParts() {
    static LeapParts parts;
    return parts;
}

class LeapBladeStation : public DeepSouthStation {
  public:
    LeapBladeStation() : DeepSouthStation("leap blade", kLeapBladeStart, kLeapBladeEnd) {}

  private:
    // The teleport's state as watch last saw it. It serves to spot the start and end of a flight,
    // and begin's landing step reads it too.
    bool flying = false;

    meleeCombatThrowReturnWeaponSystem* thrower() const {
        return sceneObject().getComponent<meleeCombatThrowReturnWeaponSystem>();
    }
    // True only when the runner carries something, that something is this blade, and no throw is
    // under way. The last test keeps a blade in the air or in the post from counting as held,
    // whatever the runner still reports.
    bool bladeInHand() const {
        auto* r = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        return r && r->carryingObject && r->getCurrentMeleeWeaponName() == kBlade &&
               !(thrower() && thrower()->objectThrown);
    }
    // The order of the tests matters: the return is asked about before the surface, because a
    // blade on its way back may still carry the marks of the surface it hit. A blade that has left
    // the hand and matches neither case reads as in flight.
    std::string where() const {
        const meleeCombatThrowReturnWeaponSystem* t = thrower();
        if (!t || !t->objectThrown) return bladeInHand() ? "in hand" : "not in hand";
        if (t->returningThrownObject) return "flying back";
        // Whether it stuck is known once it has reached a surface: the mark of the last throw
        // stays until then.
        if (t->surfaceDetected && t->isAttachedToSurface) {
            const SceneObject* in = t->surfaceDetecetedOnObjectThrown.get();
            return std::string("stuck in ") + (in ? in->name() : std::string("nothing"));
        }
        return "in flight";
    }
    // The distance is measured on the ground plane, with both heights set to 0, so a player in
    // mid-flight is not counted as further away. At kStand it gives 12.0 m.
    std::string standing() const {
        const Vector3 at = transform().position();
        char text[112];
        std::snprintf(
            text, sizeof text, "the player at x %.0f, z %.0f, %.1f m up, %.1f m from the post",
            static_cast<double>(at.x), static_cast<double>(at.z), static_cast<double>(at.y),
            static_cast<double>(
                Vector3::distance(Vector3(at.x, 0, at.z), Vector3(kPost.x, 0, kPost.z))));
        return text;
    }
    void watch() override {
        DeepSouthStation::watch();
        const meleeCombatThrowReturnWeaponSystem* t = thrower();
        // A player without a thrower counts as not flying, so the later steps do not hang on a
        // flag nobody sets.
        const bool now = t && t->teleportInProcess;
        // Notes only the change. The flag may stay up for many calls, but the journal gets one
        // line at the take-off and one at the landing.
        if (now != flying)
            note(now ? "the player flies to the blade: " + standing()
                     : "the flight ends: " + standing() + ", the blade " + where());
        flying = now;
    }
    void begin() override {
        // Stops 1 m short of the rack stand, at x 29.4, so that the next walk, to x 30.4,
        // approaches the rack at x 31.3 head on.
        goTo(kRackStand + Vector3(-1, 0, 0), "walk to the leap blade's rack");
        walk(kRackStand, "step up to the rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        // A step that answers false is not done yet, so the run goes no further until the blade
        // from the rack is really in hand.
        actions.push_back({0.3f, [this] {
                               if (!bladeInHand()) return false;
                               note("the blade " + where());
                               return true;
                           }});
        walk(kStand, "step south, facing the post");
        actions.push_back({0.2f, [this] {
                               lookAt(kPost);
                               return true;
                           }});
        actions.push_back({0.5f, [this] { return onTarget(); }});
        // Tried first with nothing thrown. The next step notes position and blade again, which
        // shows whether the key moved the player when there was no blade to fly to.
        actions.push_back(
            {0.2f, [this] { return tap(kLeapKey, "press Mouse 5 with the blade in hand"); }});
        actions.push_back({0.8f, [this] {
                               note("after Mouse 5: " + standing() + ", the blade " + where());
                               return tap(kHomingBladeThrowKey, "press F1, throw the blade");
                           }});
        // Waits for the throw to end either way: a surface was reached, or none was found. Waiting
        // for a hit alone would leave the run stuck after a miss.
        actions.push_back({0, [this] {
                               const meleeCombatThrowReturnWeaponSystem* t = thrower();
                               return t && t->objectThrown &&
                                      (t->surfaceDetected || t->surfaceNotFound);
                           }});
        actions.push_back({0.3f, [this] {
                               note("the blade " + where() + ", " + standing());
                               frameKeyMoment(Vector3(33, 2.2f, -149), Vector3(30, 1.2f, -160));
                               // The aim was fixed on the post for the throw; it is released
                               // before the flight carries the player up to it.
                               stopLooking();
                               return tap(kLeapKey, "press Mouse 5, fly to the blade");
                           }});
        // Both tests are needed. Just after the key press flying may still be false, but the blade
        // is still thrown and so not in hand; in the flight itself flying holds the step back. It
        // passes once the player has landed with the blade.
        actions.push_back({0.5f, [this] { return !flying && bladeInHand(); }});
        actions.push_back({0.3f, [this] {
                               note("after the leap: " + standing() + ", the blade " + where());
                               return tap(engine::KeyCode::V, "press V, sheathe the blade");
                           }});
        // The run ends only when the runner carries nothing, so the player does not walk home with
        // the blade drawn.
        actions.push_back({0.3f, [this] {
                               auto* r =
                                   sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
                               return r && !r->carryingObject;
                           }});
        backToTheStrip();
    }
};

// The blade: the training sword made a throwing weapon that spins out, sticks and flies back.
SceneObject& leapBladeTemplate() {
    SceneObject& blade = createNamedSwordTemplate(kTriggerVolumeLayer, kBlade);
    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    makeThrowAndReturn(*weapon, 14);
    return blade;
}

// The flight the throw's teleport takes: the player's teleport when he has one, else one of its
// own for the throw alone (no key, no aim of its own).
playerTeleportSystem* leapFlight(SceneObject& player) {
    // A teleport the player already has is returned as it is, with none of the settings below
    // applied, so his own ability keeps its key and aim.
    if (auto* own = player.getComponent<playerTeleportSystem>()) return own;
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    // Both are needed to fill in the new teleport's references, so the check comes before the
    // component is added and no half-filled one is left on the player.
    if (!registry || !motor) return nullptr;
    auto& t = player.addComponent<playerTeleportSystem>();
    t.Name = "Leap";
    // With the ability off it cannot be used as a power of its own; the throw system drives it
    // through the reference it is given.
    t.abilityEnabled = false;
    t.useActionSystemOnTeleport = false;
    t.playerControllerTransform = &player.transform();
    t.mainCameraTransform = motor->mainCameraTransform;
    t.mainPlayerController = motor;
    t.mainGravitySystem = registry->mainGravitySystem;
    t.mainPlayerCamera = registry->mainPlayerCamera;
    return &t;
}

}  // namespace

void buildLeapBladeStation(std::vector<std::string>& journal) {
    // The parts are static and outlast a level, so references from an earlier build are cleared
    // before new ones are stored.
    leapParts() = {};
    provingDeepSouthGround();
    SceneObject& post =
        provingBlock("Leap Post", kPost, Vector3(0.6f, 2.4f, 0.6f), Color(0.55f, 0.4f, 0.25f, 1));
    // Names the surface a melee hit on the post reports.
    post.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Wood";
    leapParts().post = &post;
    leapParts().bladeTemplate = &leapBladeTemplate();
    journal.push_back(
        "proving: the leap blade's post stands 12 m south of its rack at x 30 on the deep south "
        "ground");
}

void playLeapBladeStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* router = body.getComponent<playerInputManager>();
    meleeCombatThrowReturnWeaponSystem* thrower = provingBladeThrow(body);
    SceneObject* blade = leapParts().bladeTemplate.get();
    // Everything needed is checked before the first list is touched, so the blade is never
    // registered in one system and absent from another.
    if (!manager || !runner || !router || !thrower || !blade) return;
    // The last value is the entry's own index, taken before the list grows: with three weapons
    // already listed, the blade gets 3.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kBlade, blade, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    // The runner's profile carries the same name as the manager's entry, and bladeInHand compares
    // the carried weapon with that name too.
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kBlade;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    provingBladeRack(kRack, kRackAt, body, kBlade);
    // The flight to a thrown blade, which takes it back into the hand as the player reaches it.
    thrower->mainPlayerTeleportSystem = leapFlight(body);
    thrower->teleportPlayerOnThrowEnabled = true;
    thrower->grabMeleeWeaponOnTeleportPositionReached = true;
    thrower->teleportSpeed = 12;
    // The 0 is the index of the key in the list before it, here the only one, Mouse 5.
    addLevelKeyGroup(*router, kGroup, {{"Leap To Blade", kLeapKey, "Mouse 5"}},
                     {{"Leap To Blade", 0, inputManager::buttonType::getKeyDown}});
    // The handler is given as text and belongs to the runner, not to the thrower, so a change of
    // its name has to be repeated here.
    router->bindInputHandler(kGroup, "Leap To Blade", *runner, "inputActivateTeleport");
    // The station sits on the player's own object because it finds the runner and the thrower
    // through getComponent. It keeps a pointer to the journal, which must therefore outlive it.
    body.addComponent<LeapBladeStation>().journal = &player.journal;
}

}  // namespace content

/*
 * Sets a sled running to and fro on a rail and gives the player a sword that turns after it when
 * thrown. The build function makes the sled and the sword's template and keeps them in one shared
 * HomingParts; the play function needs them to register the sword with the player, put up its rack
 * and add the touch button and the station. The station then fetches the sword, throws it as the
 * sled passes the aim, reports where it ends up, calls it back and sheathes it.
 */
#include "content/levels/proving/southEastGround/provingHomingBlade.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingBladeThrow.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/levels/proving/southEastGround/provingSouthEastGround.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/melee/weapons/objectToFollowOnThrowMeleeWeapon.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kSword = "Homing Sword";
constexpr const char* kRack = "Homing Sword Rack";
const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kRackAt(48.3f, 0, -66);
const Vector3 kRackStand(47.4f, 0, -66);
// Level with the aim in x and 10 m from the rail, so the throw goes straight across the sled's
// path.
const Vector3 kThrowSpot(51, 0, -68);
// The sled's rail across the south of the ground, and the point the throw is aimed at: the
// rail's middle, as the sled passes it.
constexpr float kRailWest = 45.5f, kRailEast = 56.5f, kRailZ = -78;
constexpr float kSledHeight = 1.2f;
// A 10 m flight at kHomingSpeed takes about 1.4 s, in which the sled moves on some 3.6 m; a sword
// that flew straight would miss it. A change to either speed shifts that margin.
constexpr float kSledSpeed = 2.5f;
const Vector3 kAimPoint(51, kSledHeight, kRailZ);
// The thrown sword's homing speed: slow enough that the sled runs well off the throw's line
// before the sword reaches it.
constexpr float kHomingSpeed = 7;
// How near the rack and the rail the throw's touch button shows while the sword is in hand.
constexpr float kButtonReach = 16;

// The sled: a block that runs to and fro along its rail at a steady speed.
class SledRun : public engine::Behaviour {
  public:
    float west = kRailWest, east = kRailEast, speed = kSledSpeed;
    // 1 runs east and -1 west. It multiplies the speed, so another size would change the pace as
    // well.
    float heading = 1;
    void fixedUpdate() override {
        Vector3 at = transform().position();
        at.x += heading * speed * engine::Time::fixedDeltaTime();
        // Sets the sled back on the rail's end and turns it round: a step to 56.54 becomes 56.5
        // with heading -1. The next step leads away from the end, so it does not turn twice.
        if (at.x > east) at.x = east, heading = -1;
        if (at.x < west) at.x = west, heading = 1;
        transform().setPosition(at);
    }
};

struct HomingParts {
    Ref<SceneObject> sled, swordTemplate;
    Ref<SledRun> run;
};
// One shared instance, made at the first call; the build resets it, and the play function and the
// station's lambdas read it.
HomingParts& homingParts() {
    static HomingParts parts;
    return parts;
}

class HomingBladeStation : public WeaponHandsStation {
  public:
    HomingBladeStation() : WeaponHandsStation("homing blade", kHomingBladeStart, kHomingBladeEnd) {}

  private:
    meleeCombatThrowReturnWeaponSystem* thrower() const {
        return sceneObject().getComponent<meleeCombatThrowReturnWeaponSystem>();
    }
    bool swordInHand() const {
        auto* r = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        // Asks for the name as well, since the player may be carrying some other blade.
        return r && r->carryingObject && r->getCurrentMeleeWeaponName() == kSword;
    }
    std::string where() const {
        const meleeCombatThrowReturnWeaponSystem* t = thrower();
        // The tests run from the outside in: not thrown, then on its way back, then stuck, and
        // what is left over is in flight. A player without the throwing component counts as not
        // having thrown.
        if (!t || !t->objectThrown) return swordInHand() ? "in hand" : "not in hand";
        if (t->returningThrownObject) return "flying back";
        if (t->isAttachedToSurface) {
            const SceneObject* in = t->surfaceDetecetedOnObjectThrown.get();
            return std::string("stuck in ") + (in ? in->name() : std::string("nothing"));
        }
        return "in flight";
    }
    void begin() override {
        note(std::string("before: the sword ") + where());
        // Whatever the stations before left in the hands goes away first.
        actions.push_back({0.2f, [this] {
                               playerWeaponsManager* w = weapons();
                               // A weapon on the move is waited out, so that G is not pressed
                               // again while it is being put away.
                               if (w && w->currentWeaponIsMoving()) return false;
                               if (!w || !w->isPlayerCarringWeapon()) return true;
                               // Done once the weapon is away.
                               tap(engine::KeyCode::G, "press G, holster the weapon");
                               return false;
                           }});
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk south past the tower stations");
        walk(Vector3(kRackStand.x, 0, kSouthEastLane), "walk east along the edge");
        walk(kRackStand, "walk to the sword rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        // Using the rack and holding the sword are separate steps: this one waits until the sword
        // has really reached the hand.
        actions.push_back({0.3f, [this] {
                               if (!swordInHand()) return false;
                               note(std::string("the sword ") + where());
                               return true;
                           }});
        walk(kThrowSpot, "step south-east, facing the rail");
        actions.push_back({0.2f, [this] {
                               lookAt(kAimPoint);
                               return true;
                           }});
        actions.push_back({0.5f, [this] { return onTarget(); }});
        // The throw as the sled passes the rail's middle, heading east.
        actions.push_back({0, [this] {
                               const HomingParts& p = homingParts();
                               // A sled heading west is let go by, so the sword always has to turn
                               // the same way after it.
                               if (!p.sled || !p.run || p.run->heading < 0) return false;
                               const float x = p.sled->transform().position().x;
                               // Within 0.3 either side the sled is in reach of the throw from x
                               // 50.7 to 51.3, about 0.24 s at its speed. If the moment is missed,
                               // the step waits for the next eastward pass, up to 8.8 s for the 22
                               // m there and back.
                               if (std::fabs(x - kAimPoint.x) > 0.3f) return false;
                               return tap(kHomingBladeThrowKey,
                                          "press F1 as the sled passes the aim, throw the sword");
                           }});
        actions.push_back({0.2f, [this] {
                               // Waits for the throw itself, which follows the key press, and then
                               // tells whether the sword found an object to follow.
                               const meleeCombatThrowReturnWeaponSystem* t = thrower();
                               if (!t || !t->objectThrown) return false;
                               note(std::string("the sword ") + where() +
                                    (t->objectToFollowFound ? ", homing in on the sled"
                                                            : ", on a straight line"));
                               return true;
                           }});
        actions.push_back({0, [this] {
                               // Any of the three ends the flight: stuck, no surface found, or
                               // back already. Waiting for a hit alone would hold the run up for
                               // good after a miss.
                               const meleeCombatThrowReturnWeaponSystem* t = thrower();
                               return t && (t->isAttachedToSurface || t->surfaceNotFound ||
                                            !t->objectThrown);
                           }});
        actions.push_back({0.3f, [this] {
                               const SceneObject* sled = homingParts().sled.get();
                               const float x = sled ? sled->transform().position().x : 0;
                               char text[96];
                               // The distance from the aim shows that the sword turned: stuck in
                               // the sled at x 55, it is 4 m off the line it was thrown along.
                               std::snprintf(text, sizeof text,
                                             ", the sled at x %.0f, %.0f m from the aim",
                                             static_cast<double>(x),
                                             static_cast<double>(std::fabs(x - kAimPoint.x)));
                               note(std::string("the sword ") + where() + text);
                               frameKeyMoment(Vector3(54, 2.2f, -70), Vector3(53, 1.2f, -77));
                               return true;
                           }});
        actions.push_back({1.5f, [this] {
                               stopLooking();
                               // The key that throws the sword also calls it back while it is out.
                               return tap(kHomingBladeThrowKey, "press F1, call the sword back");
                           }});
        actions.push_back({0.2f, [this] {
                               const meleeCombatThrowReturnWeaponSystem* t = thrower();
                               // objectThrown stays set until the sword is back, so the sheathing
                               // below cannot begin while it is still flying.
                               if (!t || t->objectThrown) return false;
                               note(std::string("the sword ") + where());
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(engine::KeyCode::V, "press V, sheathe the sword"); }});
        actions.push_back({0.3f, [this] {
                               if (swordInHand()) return false;
                               note(std::string("the sword ") + where());
                               return true;
                           }});
        walk(Vector3(kThrowSpot.x, 0, kSouthEastLane), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// The sword: the training sword made a throwing weapon that spins out, sticks and flies back;
// thrown at a marked object it turns after it.
SceneObject& homingSwordTemplate() {
    SceneObject& sword = createNamedSwordTemplate(kTriggerVolumeLayer, kSword);
    auto* weapon = sword.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    makeThrowAndReturn(*weapon, 8);
    // The speed at which the sword follows a marked object; kSledSpeed has to stay below it for
    // the sword to catch up with a sled running away.
    weapon->followObjectOnThrowMeleeWeaponSpeed = kHomingSpeed;
    return sword;
}

}  // namespace

void buildHomingBladeStation(std::vector<std::string>& journal) {
    provingSouthEastGround();
    HomingParts& p = homingParts();
    // Clears what an earlier build left, so that no reference to an old sled or template is
    // carried over.
    p = {};
    // The rail is 12.2 long, from x 44.9 to 57.1. The sled is 1 wide and its middle stops at 45.5
    // and 56.5, so it comes to 0.1 from either end of the rail.
    provingBlock("Sled Rail", Vector3((kRailWest + kRailEast) / 2, 0.02f, kRailZ),
                 Vector3(kRailEast - kRailWest + 1.2f, 0.04f, 0.3f), Color(0.3f, 0.3f, 0.32f, 1));
    SceneObject& sled = provingBlock("Homing Sled", Vector3(kRailWest, kSledHeight, kRailZ),
                                     Vector3(1, 1.4f, 0.5f), Color(0.85f, 0.6f, 0.2f, 1));
    // Kinematic, so that gravity and the sword's impact do not push it off the rail; SledRun alone
    // sets its place.
    sled.addComponent<engine::Rigidbody>().setIsKinematic(true);
    p.run = &sled.addComponent<SledRun>();
    // A save keeps where the sled runs on its rail and which way.
    const Ref<SledRun> run(p.run.get());
    makeLooseObjectPersistent(sled, "homing sled",
                              {amountStat(
                                  "Heading", [run] { return run ? run->heading : 1.0f; },
                                  [run](float heading) {
                                      // Brings a loaded value back to exactly 1 or -1: 0.4 or 0
                                      // becomes 1 and -0.2 becomes -1. Any other size would change
                                      // the sled's speed.
                                      if (run) run->heading = heading < 0 ? -1.0f : 1.0f;
                                  })});
    sled.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Wood";
    // The point a thrown blade follows: the sled's middle.
    SceneObject& mark = SceneObject::create("Homing Sled Mark", &sled.transform());
    // The mark is the sled's child and so moves along with it, which keeps the point to follow up
    // to date during the flight.
    sled.addComponent<objectToFollowOnThrowMeleeWeapon>().mainObjectToFollow = &mark.transform();
    p.sled = &sled;
    p.swordTemplate = &homingSwordTemplate();
    journal.push_back(
        "proving: the homing sword's rack stands at x 48 on the south-east ground, the sled's "
        "rail to the south");
}

void playHomingBladeStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    HomingParts& p = homingParts();
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    meleeCombatThrowReturnWeaponSystem* thrower = provingBladeThrow(body);
    // If one of these is lacking, the player gets no rack, no touch button and no station.
    if (!manager || !runner || !thrower || !p.swordTemplate) return;
    // The last value is the entry's own place in the list, read before the entry goes in: with
    // three weapons there already it is 3.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kSword, p.swordTemplate, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    // The same name as in the manager's list and on the rack. swordInHand and the touch button
    // compare against it too, so all of them have to use kSword.
    profile.Name = kSword;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    provingBladeRack(kRack, kRackAt, body, kSword);

    // On touch, the throw's button shows while the sword is in hand or thrown, near its rail.
    const Ref<grabbedObjectMeleeAttackSystem> carrier(runner);
    const Ref<meleeCombatThrowReturnWeaponSystem> throws(thrower);
    const Ref<SceneObject> self(&body);
    addUseTouchButton(body, kBladeThrowGroup, "Blade Throw Button", kBladeThrowGroup,
                      kBladeThrowAction, [carrier, throws, self] {
                          // A thrown sword is no longer carried, so being held is not enough: the
                          // button has to stay while the sword is out, or a player on touch could
                          // not call it back.
                          const bool held = carrier && carrier->carryingObject &&
                                            carrier->getCurrentMeleeWeaponName() == kSword;
                          const bool out = throws && throws->objectThrown;
                          // Measured from the throwing spot: the rack is about 3.4 m away and the
                          // nearest point of the rail 10 m, both within the reach of 16.
                          return self && (held || out) &&
                                 Vector3::distance(self->transform().position(), kThrowSpot) <
                                     kButtonReach;
                      });
    body.addComponent<HomingBladeStation>().journal = &player.journal;
}

}  // namespace content

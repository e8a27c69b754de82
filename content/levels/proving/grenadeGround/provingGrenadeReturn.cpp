/*
 * Stages a grenade's trip from the player to a bandit and back before its fuse runs out. The build
 * makes the Grenadier, his throwing ability and one live grenade; playGrenadeReturnStation then
 * gives the player the key and the arc to throw it, so it has to run after the build. A reach
 * trigger around the grenade hands it to the Grenadier and starts his throw-back action, which
 * presses the ability that fires it at the player. The static GrenadeReturnParts links these
 * pieces, and the station on the player reads it each frame to journal the flight from hand to
 * blast.
 */
#include "content/levels/proving/grenadeGround/provingGrenadeReturn.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/characters/aiAbilitiesBrain.h"
#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/grenadeGround/grenadeGroundBandit.h"
#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/abilitiesAIBehavior.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/useCustomAbilitySimpleAIAction.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/getObjectFromInventorySystem.h"
#include "src/powers/abilities/customAbilitySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/grenades/addGrenadeToThrowAwayFromCharacter.h"
#include "src/powers/grenades/throwGrenadeSystem.h"
#include "src/powers/grenades/throwObjectTrayectorySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// This one name serves as the key group and as the touch button's group, so the button and the key
// bindings stay together.
constexpr const char* kGroup = "Grenade";
// The ability, its weapon, the brain and the action that asks for it all use this name; if one
// differed, the request would not find the ability.
constexpr const char* kThrowGrenade = "Throw Grenade";
// The Grenadier's post at the ground's south end, facing north up the lane; where the player
// throws from, north of him on the lane; the spot the throw aims at, a step in front of him.
const Vector3 kGrenadierPost(-9, 0, -133), kThrowSpot(-9, 0, -119), kAimSpot(-9, 0, -131.2f);
// The fuse, counted from the throw; the blast's reach and harm.
constexpr float kFuse = 4.5f, kBlastRadius = 4, kBlastDamage = 30;
// A character within this reach of the grenade lying still is offered it.
constexpr float kOfferReach = 2.5f;

// Shared by the build, the player's setup and the station. The Refs are tested before use, as the
// Grenadier is destroyed when the pilot is done with him. The blast listener writes blasted and
// blastAt, and watchBlast takes them up on its next look.
struct GrenadeReturnParts {
    engine::Ref<SceneObject> grenadier, agent, grenade;
    engine::Ref<projectileSystem> fuse;
    engine::Ref<addGrenadeToThrowAwayFromCharacter> handOver;
    engine::Ref<checkCollisionType> reach;
    engine::Ref<getObjectFromInventorySystem> grenadesHeld;
    engine::Ref<useCustomAbilitySimpleAIAction> throwBack;
    engine::Ref<AIAbilitiesSystemBrain> brain;
    engine::Ref<throwGrenadeSystem> throwKey;
    engine::Ref<throwObjectTrayectorySystem> thrower;
    int abilityUses = 0;
    bool blasted = false;
    Vector3 blastAt;
};
GrenadeReturnParts& grenadeParts() {
    static GrenadeReturnParts parts;
    return parts;
}

// Returns -1 for a missing object or one without health, so callers can compare without testing
// first; a negative value is never taken for a hurt.
float healthOf(const SceneObject* o) {
    const health* life = o ? o->getComponent<health>() : nullptr;
    return life ? life->healthAmount : -1;
}

// Gives x and z and leaves out the height: the throw spot reads as (-9.0, -119.0).
std::string at(Vector3 p) {
    return "(" + format("%.1f", p.x) + ", " + format("%.1f", p.z) + ")";
}

// Measured over the ground only, so a grenade at a man's feet and one held at his shoulder are
// equally far from him.
float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Sits on the player, so transform() and sceneObject() are his. The steps queued in begin do the
// throwing, and watch follows the grenade on its own; the two meet in flight, whose last value
// lets the steps go on.
class GrenadeReturnStation : public FarSouthStation {
  public:
    GrenadeReturnStation()
        : FarSouthStation("grenade return", kGrenadeReturnStart, kGrenadeReturnEnd) {}

  private:
    // The stages of the one grenade, in order. The switch in watch moves on by at most one stage a
    // frame, and watchBlast jumps to done from whichever stage the fuse runs out in, so a grenade
    // that goes off early does not leave the station waiting for a landing.
    enum class Flight { inHand, thrown, lying, handedOver, thrownBack, landedBack, done };
    Flight flight = Flight::inHand;
    bool actionActive = false;
    float playerHealth = -1, grenadierHealth = -1;

    void begin() override {
        GrenadeReturnParts& p = grenadeParts();
        if (SceneObject* g = p.grenadier.get()) g->setActive(true);
        if (SceneObject* a = p.agent.get()) a->setActive(true);
        if (auto* sense = p.grenadier ? p.grenadier->getComponent<findObjectivesSystem>() : nullptr)
            sense->setEnabled(true);
        // The throw is the player's in this window only.
        if (throwGrenadeSystem* key = p.throwKey.get()) key->throwGrenadeEnabled = true;
        // The target is given here because the build has no player to point at; without it the
        // action would have nobody named to turn to.
        if (useCustomAbilitySimpleAIAction* back = p.throwBack.get())
            back->setCustomTarget(&transform());
        playerHealth = healthOf(&sceneObject());
        grenadierHealth = healthOf(p.grenadier.get());
        note(format("the Grenadier waits at the ground's south end, health %.0f", grenadierHealth) +
             format("; the player comes with one grenade, health %.0f", playerHealth));
        goTo(kThrowSpot, "walk south onto the grenade ground, to the throw spot");
        lookAt(kAimSpot);
        // Holds the throw back until the view has come round to the aim spot, since the arc is
        // worked out from where he looks.
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back({0.3f, [this] {
                               return hold(kGrenadeThrowKey,
                                           "hold keypad 9: the grenade in hand, aimed a step "
                                           "in front of the Grenadier");
                           }});
        actions.push_back(
            {0.6f, [this] {
                 // Looked up before the key is let go: afterwards the grenade has left the hand,
                 // and the note would say that it is not there.
                 SceneObject* g = grenadeParts().grenade.get();
                 note(std::string("the grenade ") +
                      (g && g->activeInHierarchy() && g->transform().parent() != nullptr
                           ? "is in the player's hand"
                           : "is not in hand"));
                 return letGo(kGrenadeThrowKey, "let go of keypad 9: throw it");
             }});
        // Waits for the blast and not for the landing, so the Grenadier is not removed while the
        // grenade is still about.
        actions.push_back({0, [this] { return flight == Flight::done; }});
        actions.push_back({1, [this] {
                               stopLooking();
                               GrenadeReturnParts& parts = grenadeParts();
                               if (throwGrenadeSystem* key = parts.throwKey.get())
                                   key->throwGrenadeEnabled = false;
                               // The Grenadier is put away for good: he would follow the
                               // player up the lane onto the other stations' grounds, and a
                               // load of a later save does not set him out again.
                               putGrenadeGroundBanditAway(parts.grenadier.get(), parts.agent.get());
                               return true;
                           }});
        backToTheStrip();
    }

    void watch() override {
        FarSouthStation::watch();
        GrenadeReturnParts& p = grenadeParts();
        SceneObject* grenade = p.grenade.get();
        SceneObject* grenadier = p.grenadier.get();
        // Once the Grenadier has been put away this returns early, and neither the flight nor the
        // blast is watched any longer.
        if (!grenade || !grenadier) return;
        const Vector3 where = grenade->transform().position();
        const auto* body = grenade->getComponent<engine::Rigidbody>();
        // Slow alone is not enough: a grenade just leaving the hand may be slow too, but at about
        // 1.5 m up. The ball has a radius of 0.08 on ground at height 0, so at rest its middle
        // lies far below 0.3.
        const bool still = body && body->velocity().magnitude() < 0.2f && where.y < 0.3f;
        switch (flight) {
            case Flight::inHand:
                // Thrown means out in the world on its own: active, with no parent and moved by
                // physics. Before the throw it is inactive, and in the hand it has a parent, so
                // neither state passes.
                if (grenade->activeInHierarchy() && !grenade->transform().parent() && body &&
                    !body->isKinematic()) {
                    note("the grenade flies, its fuse burning, on an arc to " +
                         (p.thrower ? at(p.thrower->getCurrentTargetPosition()) : "?"));
                    flight = Flight::thrown;
                }
                break;
            case Flight::thrown:
                if (still) {
                    note("the grenade lands at " + at(where) +
                         format(", %.1f m from the Grenadier",
                                flatDistance(where, grenadier->transform().position())));
                    flight = Flight::lying;
                }
                break;
            case Flight::lying:
                // The grenade may already have been offered while it was still moving. That is not
                // lost, because currentPlayer is looked at afresh each frame once the landing is
                // noted.
                if (p.handOver && p.handOver->currentPlayer.get() == grenadier) {
                    note("the grenade is handed to the Grenadier's " + std::string(kThrowGrenade) +
                         format(" ability: %.0f to throw",
                                p.grenadesHeld ? p.grenadesHeld->extraInventoryObjectAmount : 0));
                    flight = Flight::handedOver;
                }
                break;
            case Flight::handedOver:
                if (p.handOver && p.handOver->confirmThrowGrenadeActive) {
                    note("the Grenadier throws the grenade back at the player");
                    frameKeyMoment(Vector3(-2, 3, -121), Vector3(-9, 1, -127));
                    flight = Flight::thrownBack;
                }
                break;
            case Flight::thrownBack:
                // If the fuse has gone off since the last look, the grenade may well be still, but
                // it has not landed back; the flag keeps that false note out and watchBlast below
                // ends the flight.
                if (still && !p.blasted) {
                    note("the grenade lands at " + at(where) +
                         format(", %.1f m from the player",
                                flatDistance(where, transform().position())));
                    flight = Flight::landedBack;
                }
                break;
            case Flight::landedBack:
            case Flight::done:
                break;
        }
        // These come after the switch, so a landing is noted ahead of the action and the blast of
        // the same frame.
        watchAction();
        watchBlast();
    }

    // Notes the start and the end of the throw-back action by comparing it with the last frame.
    // The closing note sets presses beside grenades left: one press and none left means the one
    // handed over was used, while -1 stands for a missing holder.
    void watchAction() {
        const GrenadeReturnParts& p = grenadeParts();
        const useCustomAbilitySimpleAIAction* back = p.throwBack.get();
        const bool active = back && back->isActionActive();
        if (active && !actionActive)
            note("the Grenadier turns to the player to use his " + std::string(kThrowGrenade) +
                 " ability");
        if (!active && actionActive)
            note(format("the Grenadier's action is over: his ability pressed %.0f times",
                        p.abilityUses) +
                 format(", %.0f grenade left to throw",
                        p.grenadesHeld ? p.grenadesHeld->extraInventoryObjectAmount : -1));
        actionActive = active;
    }

    // Takes up the blast the listener left and notes any harm to either man. The flag is cleared
    // at once, so one blast gives one note. Harm is compared in each frame and not just at the
    // blast, so damage that arrives a frame later is still seen.
    void watchBlast() {
        GrenadeReturnParts& p = grenadeParts();
        const float player = healthOf(&sceneObject());
        const float grenadier = healthOf(p.grenadier.get());
        if (p.blasted) {
            p.blasted = false;
            flight = Flight::done;
            // Switching it off also makes it ready to be taken in hand again, as the player's
            // start key accepts it only while it is inactive.
            if (SceneObject* g = p.grenade.get()) g->setActive(false);
            note("the grenade goes off at " + at(p.blastAt) +
                 format(": the player %.1f m from it",
                        flatDistance(p.blastAt, transform().position())) +
                 format(", the Grenadier %.1f m",
                        p.grenadier ? flatDistance(p.blastAt, p.grenadier->transform().position())
                                    : -1));
        }
        // With a blast damage of 30 a fall from 100 to 70 is noted; a change within 0.01 is passed
        // over as rounding.
        if (playerHealth >= 0 && player < playerHealth - 0.01f)
            note(format("the player is hurt, health %.0f", player));
        if (grenadierHealth >= 0 && grenadier < grenadierHealth - 0.01f)
            note(format("the Grenadier is hurt, health %.0f", grenadier));
        playerHealth = player;
        grenadierHealth = grenadier;
    }
};

// The live grenade the player carries: a small ball with a body, whose projectile record
// (its own, kept from throw to throw) is a blast on a fuse that hurts whoever is near, its
// thrower too; a ring of reach around it offers it to the Grenadier once it lies by him.
SceneObject& liveGrenade(GrenadeReturnParts& p) {
    SceneObject& grenade = SceneObject::create("Live Grenade");
    // Parked 5 m under the throw spot until it is taken in hand.
    grenade.transform().setPosition(kThrowSpot + Vector3(0, -5, 0));
    grenade.addComponent<engine::SphereCollider>(0.08f);
    grenade.addComponent<engine::Rigidbody>().setMass(0.4f);
    giveBoxLook(grenade, Vector3(0.16f, 0.16f, 0.16f));
    giveColourLook(grenade, Color(0.25f, 0.35f, 0.15f, 1), "Live Grenade");

    auto& fuse = grenade.addComponent<projectileSystem>();
    // The record filled in below is the grenade's own, so the fuse reads the blast from here and
    // not from a weapon that fires it.
    fuse.useCustomValues = true;
    projectileInfo& info = fuse.currentProjectileInfo;
    info.launchProjectile = true;
    info.isExplosive = true;
    info.explosionRadius = kBlastRadius;
    info.explosionDamage = kBlastDamage;
    // Needed for the throw to be a risk: the player is set as owner when he lets go, and he is the
    // one it comes back to.
    info.canDamageProjectileOwner = true;
    info.targetToDamageLayer = kPlayerShotLayers;
    info.useDisableTimer = true;
    // It goes off on its fuse, never on a touch.
    fuse.pauseCheckTriggerActive = true;
    // With 4.5 s in all, the flight there, the Grenadier's turn, his wait of 0.6 s and the flight
    // back have to fit in. A longer wait for him would move the blast towards his own end of the
    // lane.
    fuse.noImpactDisableTimer = kFuse;
    fuse.useEventOnExplosion = true;
    fuse.evenOnExplosion.addListener([g = engine::Ref<SceneObject>(&grenade)] {
        GrenadeReturnParts& parts = grenadeParts();
        // The place is stored at the moment of the blast, so the distances in the note do not
        // depend on where the object is when the station next looks.
        parts.blasted = true;
        if (g) parts.blastAt = g->transform().position();
    });
    fuse.useEventOnProjectileFiredExternally = true;

    // It lands dead, where it comes down: a heavy grenade does not roll on.
    auto& landing = grenade.addComponent<checkCollisionType>();
    landing.onCollisionEnter = true;
    landing.useEvents = true;
    // Both kinds of speed are cleared: with the spin left, the ball would start to roll again. It
    // runs at each new contact, so the throw back is stopped where it comes down as well.
    landing.onCollisionEnterEvent.addListener([g = engine::Ref<SceneObject>(&grenade)] {
        if (auto* body = g ? g->getComponent<engine::Rigidbody>() : nullptr) {
            body->setVelocity(Vector3::zero());
            body->setAngularVelocity(Vector3::zero());
        }
    });

    auto& handOver = grenade.addComponent<addGrenadeToThrowAwayFromCharacter>();
    handOver.mainProjectileSystem = &fuse;
    // Being fired by a weapon, as in the Grenadier's throw, is what confirms the hand-over; the
    // station reads that as confirmThrowGrenadeActive.
    fuse.eventOnProjectileFiredExternally.addPersistentListener(
        handOver, &addGrenadeToThrowAwayFromCharacter::confirmThrowAwayGrenade);

    SceneObject& reach = SceneObject::create("Live Grenade Reach", &grenade.transform());
    reach.setLayer(kTriggerVolumeLayer);
    // The aim spot is 1.8 m from the Grenadier's post, inside this 2.5 m, so a good throw offers
    // itself without his having to move. It is a trigger, so it rests on nothing and pushes
    // nobody.
    reach.addComponent<engine::SphereCollider>(kOfferReach).setIsTrigger(true);
    auto& contacts = reach.addComponent<checkCollisionType>();
    contacts.onTriggerEnter = contacts.onTriggerExit = true;
    contacts.useEvents = true;
    // Copied now, so the Grenadier must already be in p; the build sets him just before calling
    // this.
    contacts.objectToCollide = p.grenadier;
    contacts.useOnTriggerEnterEventWithObject = true;
    contacts.onTriggerEnterEventWithObject.addPersistentListener(
        handOver, &addGrenadeToThrowAwayFromCharacter::addGrenadeToCharacterSystem);
    // If he gets out of reach before he throws, the offer is taken back.
    contacts.onTriggerExitEvent.addPersistentListener(
        handOver, &addGrenadeToThrowAwayFromCharacter::removeGrenadeToCharacterSystem);
    // Switched off once all is wired; taking it in hand brings it to life.
    grenade.setActive(false);
    p.reach = &contacts;
    p.grenade = &grenade;
    p.fuse = &fuse;
    p.handOver = &handOver;
    return grenade;
}

// The Grenadier's "Throw Grenade" ability: a press takes a grenade from what he holds and throws
// it from his hand along his eyes, on an arc to what they look at. He holds none of his own:
// only a grenade handed over gives him one to throw.
void giveThrowGrenade(GrenadeReturnParts& p, aiCharacterParts& c) {
    SceneObject& body = *c.body;
    auto* motor = body.getComponent<playerController>();
    playerAbilitiesSystem& abilities = addCharacterAbilities(c);

    SceneObject& holder = SceneObject::create("Grenadier Throw Grenade", &body.transform());
    auto& ability = holder.addComponent<customAbilitySystem>();
    ability.Name = kThrowGrenade;
    ability.abilityEnabled = true;
    ability.useInputOnPressDown = true;
    ability.useEventOnPressDown = true;
    ability.mainPlayerAbilitiesSystem = &abilities;
    // The ability has to be on the list of the character's abilities system, which is where the
    // brain made below works from.
    abilities.abilityInfoList.push_back(&ability);

    auto& held = holder.addComponent<getObjectFromInventorySystem>();
    held.inventoryObjectName = "Grenade";
    // He has no inventory to ask, so what he holds is the amount kept on this component, which the
    // station's notes read as extraInventoryObjectAmount.
    held.checkInventoryManager = false;
    // The press is counted before anything is taken, so a press with nothing to throw still shows
    // in abilityUses. The reference to held stays good because ability and held sit on the same
    // holder and go together.
    ability.eventOnPressDown.addListener([&held] {
        ++grenadeParts().abilityUses;
        held.useInventoryObject(1);
    });

    SceneObject& hand = SceneObject::create("Grenadier Hand", &holder.transform());
    hand.transform().setLocalPosition(Vector3(0.35f, 1.6f, 0.4f));
    auto& weapon = holder.addComponent<simpleWeaponSystem>();
    weaponInfo& w = weapon.weaponSettings;
    w.Name = kThrowGrenade;
    // The weapon launches a real body on an arc instead of tracing a ray, so the grenade can land
    // by the player and wait for its fuse.
    w.launchProjectile = true;
    w.useParableSpeed = true;
    // The throw spot is 14 m from his post, so when his look meets no surface the arc still
    // reaches about as far as the player.
    w.maxDistanceWhenNoSurfaceFound = 14;
    // The weapon keeps no count of its own: the amount in held is what limits him.
    w.infiniteAmmo = true;
    w.clipSize = 1;
    w.fireRate = 0.5f;
    w.projectilePosition = {&hand.transform()};
    // Aimed along the point his senses look from, so turning to the target also aims the throw.
    weapon.mainCameraTransform = c.core->rayCastPosition;
    weapon.playerControllerGameObject = &body;
    weapon.playerCollider = body.getComponent<engine::Collider>();
    weapon.layer = kPlayerShotLayers;
    weapon.targetToDamageLayer = kPlayerShotLayers;
    weapon.projectilesPoolEnabled = false;
    // The shot hangs on the amount being available and not on the press, so with none handed over
    // the ability runs and nothing flies.
    held.eventOnAmountAvailable.addPersistentListener(weapon,
                                                      &simpleWeaponSystem::shootWeaponExternally);

    // The abilities brain uses the ability only when asked: he has no grenade to throw of his own.
    AIAbilitiesSystemBrain& brain = addAskedAbilityBrain(c, abilities, motor, kThrowGrenade, 1);

    // The throw back: turn to the target, a moment's wait, the ability, held in place meanwhile.
    auto& back = body.addComponent<useCustomAbilitySimpleAIAction>();
    back.currentAbilityName = kThrowGrenade;
    back.useUpdateSystemCoroutine = true;
    // Gives the turn time to finish, as he throws where he looks, and leaves most of the 4.5 s
    // fuse for the flight back.
    back.waitTimeToUseAbility = 0.6f;
    // The action would end before the wait to throw were over: it ends once the ability is over
    // and this long has passed.
    back.minWaitTimeToFinishAbility = 1.2f;
    // Without the pause he could walk on during the turn and throw from elsewhere.
    back.setMoveNavMeshPaused = true;
    back.mainAIAbilitiesSystemBrain = &brain;
    back.mainFindObjectivesSystem = c.core;
    back.mainAINavmesh = c.nav;

    p.grenadesHeld = &held;
    p.throwBack = &back;
    p.brain = &brain;
}

}  // namespace

// Both stations on this ground call it, so either can be built first or alone. The second call
// finds the block by its name and adds nothing; a change to that name must be made in both places.
void provingGrenadeGround() {
    provingFarSouthGround();
    if (SceneObject::find("Grenade Ground")) return;
    // The two blocks meet at z -115: the lane runs 2.5 to either side of -112.5, the ground 12.5
    // to either side of -127.5. Their tops lie at height 0, where the posts are.
    provingBlock("Grenade Lane", Vector3(kFarSouthLaneX, -0.5f, -112.5f), Vector3(4, 1, 5),
                 Color(0.4f, 0.41f, 0.38f, 1));
    provingBlock("Grenade Ground", Vector3(0, -0.5f, -127.5f), Vector3(80, 1, 25),
                 Color(0.42f, 0.4f, 0.36f, 1));
}

void buildGrenadeReturnStation(std::vector<std::string>& journal) {
    GrenadeReturnParts& p = grenadeParts();
    // The parts are static and still point into the last level built, so they are emptied before
    // any new ones go in.
    p = {};
    provingGrenadeGround();

    aiCharacterParts c = buildAICharacter("Grenadier", kBanditFaction, 1, kGrenadierPost, 0);

    // Down or put away, he stays away after a load.
    keepGrenadeGroundBandit(c);
    // The aim and throw spots are 1.8 m and 14 m from his post, both inside 18, so he can have the
    // player in view from the throw on.
    c.core->fovRadius = 18;
    c.core->canHearNoises = false;
    c.core->alertFactionOnSpotted = false;
    // His gun stays holstered: he fights with what is thrown at him.
    if (c.brain) c.brain->attackEnabled = false;
    if (auto* guns = c.body->getComponent<weaponsAIBehavior>()) guns->setSystemActiveState(false);
    // The order of these calls counts. giveThrowGrenade sets p.throwBack, which the listener below
    // copies; p.grenadier must stand before liveGrenade, which makes him the one its trigger
    // answers to; and liveGrenade sets p.reach, which the listener is added to.
    giveThrowGrenade(p, c);
    p.grenadier = c.body;
    liveGrenade(p);

    // What the grenade lying by him sets off: his throw back, at the player.
    if (checkCollisionType* contacts = p.reach.get())
        contacts->onTriggerEnterEventWithObject.addListener([back = p.throwBack](SceneObject*) {
            if (useCustomAbilitySimpleAIAction* b = back.get())
                b->setCurrentAbilityNameAndStartAIAction(kThrowGrenade);
        });

    p.agent = SceneObject::find("Grenadier Agent");
    // Played by hand he stands from the level's start; the pilot wakes him in his window.
    if (!AreaDriver::playedByHand()) {
        c.core->setEnabled(false);
        c.body->setActive(false);
        if (SceneObject* agent = p.agent.get()) agent->setActive(false);
    }
    journal.push_back(
        "proving: a bandit who throws grenades back stands at the south end of the ground south "
        "of the far south ground");
}

void playGrenadeReturnStation(LevelPlayer& player) {
    GrenadeReturnParts& p = grenadeParts();
    SceneObject& body = player.object;
    auto* registry = body.getComponent<playerComponentsManager>();
    auto* router = body.getComponent<playerInputManager>();
    auto* motor = body.getComponent<playerController>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    // Without one of these the throw cannot be wired, so the whole kit is left out, while the
    // station is added either way. The grenade is tested too because the listeners below copy
    // p.grenade and p.fuse, which the build has to have filled.
    if (router && motor && camera && p.grenade) {
        // The player's throw, as the harbour's: the hand, the arc to where he looks, and the
        // throw's start and confirm, here with the station's one live grenade.
        SceneObject& hand = SceneObject::create("Grenade Throw Hand", &body.transform());
        hand.transform().setLocalPosition(Vector3(0.3f, 1.5f, 0.3f));
        auto& thrower = body.addComponent<throwObjectTrayectorySystem>();
        thrower.throwPosition = &hand.transform();
        thrower.mainCameraTransform = motor->mainCameraTransform;
        thrower.mainPlayerCamera = camera;
        thrower.playerControllerGameObject = &body;
        thrower.playerCameraGameObject = &camera->sceneObject();
        thrower.playerCollider = body.getComponent<engine::Collider>();
        thrower.layerToCheckThrowObject = motor->layer;
        thrower.targetPositionTransform = &hand.transform();
        auto& key = body.addComponent<throwGrenadeSystem>();
        // The station's one grenade is not an item of his inventory.
        key.checkInventoryInfo = false;
        // By hand the throw is open from the start; under the pilot, begin opens it and the
        // station's last step closes it again.
        key.throwGrenadeEnabled = AreaDriver::playedByHand();
        key.eventOnStartThrowGrenade.addListener(
            [t = engine::Ref<throwObjectTrayectorySystem>(&thrower), g = p.grenade] {
                // An active grenade is already in hand, flying or lying about, so a further press
                // does not pull it back. It can be taken again when the blast has switched it off.
                if (t && g && !g->activeSelf()) t->setCurrentObjectToThrow(g.get());
            });
        key.eventOnConfirmThrowGrenade.addListener(
            [t = engine::Ref<throwObjectTrayectorySystem>(&thrower), f = p.fuse, &body] {
                // Letting go of the key with nothing in hand stops here; otherwise a refused press
                // would still start the fuse.
                if (!t || !t->getCurrentObjectToThrow()) return;
                // The direction is worked out just before the release, so the arc follows where he
                // looks on letting go and not where he looked on pressing.
                t->calculateThrowDirection();
                t->inputThrowObject();
                // Let go, its fuse burns: the grenade is the player's.
                if (projectileSystem* fuse = f.get()) {
                    // The owner is set before the fuse is started, so the blast has its thrower
                    // from the outset.
                    fuse->setProjectileOnwer(&body);
                    fuse->initializeProjectile();
                }
            });
        p.thrower = &thrower;
        p.throwKey = &key;
        using press = inputManager::buttonType;
        // Both actions point at entry 0, the one key: pressing it takes the grenade up and letting
        // it go throws it. The bindings below find them by these names, so the spellings must
        // match.
        addLevelKeyGroup(*router, kGroup, {{"Throw Grenade", kGrenadeThrowKey, "Keypad 9"}},
                         {{"Throw Grenade Start", 0, press::getKeyDown},
                          {"Throw Grenade Confirm", 0, press::getKeyUp}});
        router->bindInputHandler(kGroup, "Throw Grenade Start", key, "inputStartThrowGrenade");
        router->bindInputHandler(kGroup, "Throw Grenade Confirm", key, "inputConfirmThrowGrenade");
        // On touch, the throw's button shows while the throw is the player's and the grenade
        // still his.
        addUseTouchButton(
            body, kGroup, "Grenade Button", kGroup, "Throw Grenade",
            [k = engine::Ref<throwGrenadeSystem>(&key)] { return k && k->throwGrenadeEnabled; });
    }
    body.addComponent<GrenadeReturnStation>().journal = &player.journal;
}

}  // namespace content

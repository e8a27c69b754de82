/*
 * Gives the player a hovering turret that he can send to fight by itself or fire by hand, and runs
 * a pilot through both. The build lays out a paused bandit and a target board; the play function
 * then adds the turret system, its power and its keys to the player. The driver measures the
 * turret's work by health: it records a value, lets the turret fire, and waits for or reports the
 * drop. A static record links the halves, and as the build empties it, the build has to come
 * first.
 */
#include "content/levels/proving/eastYard/provingFlyingTurret.h"

#include <string>
#include <utility>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingKeptCharacter.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/flyingTurretSystem.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/behaviours/motion/followObjectPositionUpdateSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The power and the key group share the same text but are separate names: one finds the power, the
// other the group of input actions.
constexpr const char* kPowerName = "Flying Turret";
constexpr const char* kGroup = "Flying Turret";
// Where the player brings the turret out, out of its 9 m from the bandit, and where he stands
// with it, the bandit dozing within its reach and the board west of him.
const Vector3 kOutOfReach(104, 0, -2);
// The bandit is about 7.2 m from here, inside the turret's 9 m sphere, and about 14.6 m from the
// spot before. The board is about 7.6 m away and some 57 degrees to the other side, so fire at it
// passes well clear of him.
const Vector3 kTurretSpot(104, 0, -10);
const Vector3 kBanditPost(108, 0, -16);
const Vector3 kBoard(101, 1, -17);
// Back from the hand-over's release, in seconds.
constexpr float kBackToItself = 2;

// The build fills the bandit and the board, the play function the system. The helpers below test
// each reference before reading it.
struct FlyingTurretParts {
    engine::Ref<flyingTurretSystem> system;
    engine::Ref<health> bandit, board;
};
FlyingTurretParts& flyingParts() {
    static FlyingTurretParts parts;
    return parts;
}

class FlyingTurretStation : public EastYardStation {
  public:
    FlyingTurretStation()
        : EastYardStation("flying turret", kFlyingTurretStart, kFlyingTurretEnd) {}

  private:
    // Readings carried from one queued step to a later one: health before a burst, and the time
    // the fire key was let go.
    float banditBefore = 0, boardBefore = 0, releasedAt = 0;
    // What the last watch() saw, so that a change is noted once and not at each call.
    bool wasOut = false, wasInHand = false;

    // Null while there is no system or it has no current turret, so callers have to test it.
    static AITurret* turret() {
        flyingTurretSystem* s = flyingParts().system.get();
        return s ? s->currentAITurret.get() : nullptr;
    }
    // A bandit who is gone reads as 0 health, the same as one shot down.
    static float banditHealth() {
        health* h = flyingParts().bandit.get();
        return h ? h->healthAmount : 0;
    }
    static float boardHealth() {
        health* h = flyingParts().board.get();
        return h ? h->healthAmount : 0;
    }
    // The turret object and its AI are looked up separately. With an object but no AI, the line
    // reads "on its own".
    static std::string turretLine() {
        flyingTurretSystem* s = flyingParts().system.get();
        AITurret* t = turret();
        SceneObject* o = s ? s->flyingTurretObject.get() : nullptr;
        if (!s || !o) return "no turret";
        const Vector3 at = o->transform().position();
        return std::string(o->activeSelf() ? "out" : "put away") +
               (t && t->controlOverriden ? ", in the player's hand" : ", on its own") +
               format(", at x %.1f", at.x) + format(", z %.1f", at.z);
    }
    // Takes up the power, presses B and puts the power down again. One press toggles, so the same
    // helper serves to bring the turret out and to put it away. The text is captured as a bare
    // pointer and used later, so pass a string literal.
    void usePower(const char* what) {
        takeUpPower(kPowerName);
        actions.push_back({0.3f, [this, what] { return tap(engine::KeyCode::B, what); }});
        putDownPower();
    }

    void begin() override {
        note("the dozing bandit's health " + format("%.0f", banditHealth()) + ", the board's " +
             format("%.0f", boardHealth()));
        walkToYard(kOutOfReach);
        usePower("press B: bring out the flying turret");
        // The reading is taken out of the turret's reach, before it can have hit him, so the first
        // drop is measured from his untouched health.
        actions.push_back({0.5f, [this] {
                               note("the turret is " + turretLine());
                               banditBefore = banditHealth();
                               return true;
                           }});
        // Carried in hand up to the bandit, who comes within its reach on the way, and let go
        // there, it finds him itself; once its rounds tell, the player takes it in hand.
        walk(kTurretSpot, "walk on toward the dozing bandit, the turret in hand");
        actions.push_back({0, [this] {
                               note("by the dozing bandit: the turret is " + turretLine());
                               return true;
                           }});
        // The turret comes out in the player's hand, so this first press lets it go; the same key
        // later takes it back.
        actions.push_back(
            {0.3f, [this] { return tap(kTurretControlKey, "press Keypad 1: let the turret go"); }});
        // At 2 damage a round, a drop of 10 means five hits, for example from 100 to 90, so one
        // stray round is not enough to pass.
        actions.push_back({0, [this] { return banditHealth() <= banditBefore - 10; }});
        actions.push_back(
            {0, [this] {
                 note(format("on its own the turret shoots the bandit from %.0f", banditBefore) +
                      format(" to %.0f health", banditHealth()));
                 frameKeyMoment(Vector3(102, 3, -6.5f), Vector3(107, 1.2f, -15));
                 return true;
             }});
        actions.push_back(
            {0.3f, [this] { return tap(kTurretControlKey, "press Keypad 1: take the turret"); }});
        actions.push_back({0.2f, [this] {
                               lookAt(kBoard);
                               return true;
                           }});
        // Fire is held back until the view has come round to the board. Started earlier, the burst
        // would sweep across from the bandit's side.
        actions.push_back({0, [this] { return onTarget(); }});
        // Both values are read again just before firing, as the bandit has lost health since the
        // first reading.
        actions.push_back({0.5f, [this] {
                               banditBefore = banditHealth();
                               boardBefore = boardHealth();
                               return hold(kTurretFireKey, "hold Keypad 2: fire at the board");
                           }});
        // The time is kept here because the turret's return to its own targeting is counted from
        // this release; watch() works out the delay from it.
        actions.push_back({1.5f, [this] {
                               releasedAt = levelTime();
                               return letGo(kTurretFireKey, "let go of Keypad 2");
                           }});
        // Shows both targets side by side: the board's drop is the player's aim at work, and a
        // steady bandit shows that the turret was not choosing targets itself.
        actions.push_back(
            {0.2f, [this] {
                 note(format("in the player's hand it took the board from %.0f", boardBefore) +
                      format(" to %.0f health", boardHealth()) +
                      format(", the bandit from %.0f", banditBefore) +
                      format(" to %.0f", banditHealth()));
                 stopLooking();
                 return true;
             }});
        // This comes 0.3 s past the hand-back delay, on top of the 0.2 s of the step before, so
        // the turret should be on its own again by the time it is noted.
        actions.push_back({kBackToItself + 0.3f, [this] {
                               note("the turret is " + turretLine());
                               // A fresh reading, so that hits made before this moment don't count
                               // toward the next wait, which asks for a further drop of 4, or two
                               // rounds.
                               banditBefore = banditHealth();
                               return true;
                           }});
        // Its own again, it turns back to the bandit and fires at him.
        actions.push_back({0, [this] { return banditHealth() <= banditBefore - 4; }});
        actions.push_back(
            {0, [this] {
                 note(format("its own again, it shoots the bandit from %.0f", banditBefore) +
                      format(" to %.0f health", banditHealth()));
                 return true;
             }});
        usePower("press B: put the flying turret away");
        actions.push_back({0.3f, [this] {
                               note("the turret is " + turretLine());
                               return true;
                           }});
        walkHome();
    }
    // Compares the turret's state with that of the last call. A release at 5200.0 with the turret
    // on its own at 5202.0 is noted as 2.0 s. Before the fire key has first been let go,
    // releasedAt is still 0 and the line gives 0.0 s.
    void watch() override {
        EastYardStation::watch();
        flyingTurretSystem* s = flyingParts().system.get();
        const bool out = s && s->flyingTurretActive;
        AITurret* t = turret();
        const bool inHand = t && t->controlOverriden;
        // Changes of hand are noted only while the turret is out, so putting it away gives one
        // line and not two. The stored flags are updated at the end in either case.
        if (out && t && inHand != wasInHand)
            note(inHand ? "the turret is in the player's hand"
                        : format("the turret targets on its own, %.1f s after the release",
                                 releasedAt > 0 ? levelTime() - releasedAt : 0));
        if (out != wasOut) note(out ? "the turret comes out" : "the turret goes away");
        wasOut = out;
        wasInHand = inHand;
    }
};

// The turret as its template: a root that the follower keeps on the player, a trigger sphere of
// 9 m that finds the player's enemies, and its body hovering over his right shoulder, its gun
// firing along the player's view while he holds it.
SceneObject& flyingTurretTemplate() {
    // The parts are templates, from which the system makes the turret the player gets. They are
    // nested root, base, head, eye, so turning the base carries the head, and turning the head
    // carries the eye and its line of fire.
    SceneObject& root = SceneObject::createTemplate("Flying Turret");
    auto& trigger = root.addComponent<engine::SphereCollider>(9.0f);
    trigger.setIsTrigger(true);
    // Kinematic, so gravity and collisions don't move it and the follower alone sets its place.
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    root.addComponent<followObjectPositionUpdateSystem>();
    auto& faction = root.addComponent<characterFactionManager>();
    // On the player's side, so that those it seeks are his enemies and not he himself.
    faction.factionName = kPlayerFaction;
    faction.factionIndex = 0;
    SceneObject& base = SceneObject::createTemplate("Flying Turret Base", &root.transform());
    base.transform().setLocalPosition(Vector3(0.8f, 2.3f, -0.3f));
    giveBoxLook(base, Vector3(0.45f, 0.15f, 0.45f));
    giveColourLook(base, Color(0.3f, 0.35f, 0.4f, 1), "Flying Turret Base");
    SceneObject& head = SceneObject::createTemplate("Flying Turret Head", &base.transform());
    head.transform().setLocalPosition(Vector3(0, 0.2f, 0));
    giveBoxLook(head, Vector3(0.25f, 0.25f, 0.6f));
    giveColourLook(head, Color(0.2f, 0.55f, 0.75f, 1), "Flying Turret Head");
    SceneObject& eye = SceneObject::createTemplate("Flying Turret Eye", &head.transform());
    // The head reaches 0.3 forward of its centre, so the eye sits 0.15 in front of it and rays
    // from there start outside the head.
    eye.transform().setLocalPosition(Vector3(0, 0, 0.45f));

    SceneObject& round = SceneObject::createTemplate("Flying Turret Round");
    round.addComponent<projectileSystem>();
    auto& gun = eye.addComponent<simpleWeaponSystem>();
    weaponInfo& w = gun.weaponSettings;
    w.Name = "Flying Turret Gun";
    // Shots leave from the eye, the same point the turret sights from, so what it sees and what it
    // hits lie on one line.
    w.projectilePosition = {&eye.transform()};
    w.useRayCastShoot = true;
    w.projectileDamage = 2;
    w.fireRate = 0.1f;
    w.clipSize = 30;
    w.infiniteAmmo = true;
    gun.weaponProjectile = &round;
    gun.projectilesPoolEnabled = false;
    // The gun takes the eye in place of a player's camera, so it fires where the head points
    // whether the turret is aiming itself or being aimed.
    gun.mainCameraTransform = &eye.transform();
    gun.playerControllerGameObject = &root;

    auto& eyes = root.addComponent<manageAITarget>();
    eyes.fovTrigger = &trigger;
    eyes.factionManager = &faction;
    eyes.rayCastPosition = &eye.transform();
    // A full circle: an enemy is noticed on whichever side he enters the sphere.
    eyes.visionRange = 360;
    auto& turret = root.addComponent<AITurret>();
    turret.targetManager = &eyes;
    turret.rotatingBase = &base;
    turret.head = &head;
    turret.rayCastPosition = &eye;
    turret.rotationSpeed = 8;
    // Held by the player, its eye looks along his view.
    turret.useCustomInputCameraDirection = true;
    // The active weapon's name, the list entry's name and the gun's own name all come from w.Name.
    // Writing one of them by hand risks a turret that can't find its weapon.
    turret.defaultWeaponActiveName = w.Name;
    AITurret::turretWeaponInfo weapon;
    weapon.Name = w.Name;
    weapon.fireRate = 0.25f;
    weapon.useSimpleWeaponSystem = true;
    weapon.mainSimpleWeaponSystem = &gun;
    turret.turretWeaponInfoList.push_back(std::move(weapon));
    // Its rays pass the trigger volumes; from over the player's shoulder they leave him behind.
    const int past = ~(1 << kTriggerVolumeLayer);
    // Both masks leave out trigger volumes, among them the turret's surrounding sphere if it is on
    // that layer, so they don't stop a shot on its way to a target.
    turret.useGeneralLayerToDamage = true;
    turret.layerToDamage = past;
    turret.layer = past;
    return root;
}

// The player's turret: the power brings it out and puts it away, the control key hands it
// over, the fire key fires it while held.
void addFlyingTurret(SceneObject& player) {
    // Puts the system on the player and then connects it in three ways: a power event, key
    // actions, and a touch button. All three end at this one component.
    auto& system = player.addComponent<flyingTurretSystem>();
    system.flyingTurretObjectPrefab = &flyingTurretTemplate();
    system.objectToFollow = &player.transform();
    system.setManualFireOnTurretEnabled = true;
    system.manualFireInputEnabled = true;
    // Once the player stops firing by hand, the turret goes back to its own targeting after
    // kBackToItself. The driver's wait uses the same constant, so the two stay in step when it
    // changes.
    system.reactivateAutoShootAfterDelay = true;
    system.delayToReactivateAutoShoot = kBackToItself;
    // The lens is reached through registry and rig, and the direction is left unset if one of them
    // is missing. When present, it is the view that steers the turret in the player's hand.
    if (auto* registry = player.getComponent<playerComponentsManager>())
        if (playerCamera* rig = registry->getPlayerCamera())
            if (engine::Camera* lens = rig->getMainCamera())
                system.currentCameraTransformDirection = &lens->transform();
    flyingParts().system = &system;

    // A local value is filled in first and handed over with addStationPower at the end, so the
    // listener has to be added before that call.
    otherPowers::Powers power = stationPower(kPowerName);
    power.eventToCall.addPersistentListener(system,
                                            &flyingTurretSystem::enableOrDisableFlyingTurret);
    addStationPower(player, power);

    // Every gamepad button of the level's table has its action: the two are keys only.
    if (auto* router = player.getComponent<playerInputManager>()) {
        using B = inputManager::buttonType;
        // The number in each action is the place of its key in the list above it: 0 is the control
        // key, 1 the fire key. The fire key has two actions, one for going down and one for coming
        // up, because firing lasts as long as it is held.
        addLevelKeyGroup(*router, kGroup,
                         {{"Turret Control", kTurretControlKey, "Keypad 1"},
                          {"Turret Fire", kTurretFireKey, "Keypad 2"}},
                         {{"Turret Control", 0, B::getKeyDown},
                          {"Turret Fire", 1, B::getKeyDown},
                          {"Turret Fire Release", 1, B::getKeyUp}});
        // Actions and handlers are matched by their text, so a renamed action or method has to be
        // changed here as well; the compiler won't point it out.
        router->bindInputHandler(kGroup, "Turret Control", system, "inputToggleManualFire");
        router->bindInputHandler(kGroup, "Turret Fire", system, "enableOrDisableManualFireOnTurret",
                                 true);
        // The same handler with false. Without this binding, letting go of the key would not end
        // the burst.
        router->bindInputHandler(kGroup, "Turret Fire Release", system,
                                 "enableOrDisableManualFireOnTurret", false);
        // On touch, the hand-over's button shows while the turret is out.
        addUseTouchButton(
            player, kGroup, "Turret Button", kGroup, "Turret Control",
            [t = engine::Ref<flyingTurretSystem>(&system)] { return t && t->flyingTurretActive; });
    }
}

}  // namespace

void buildFlyingTurretStation(std::vector<std::string>& journal) {
    FlyingTurretParts& p = flyingParts();
    // This empties the system reference too. A build run after the turret was added would leave
    // the driver reporting "no turret".
    p = {};
    provingEastYardGround();
    // He dozes on his post, paused, his decisions too: the turret finds him as he stands.
    aiCharacterParts bandit = buildAICharacter("Dozing Bandit", kBanditFaction, 1, kBanditPost, 0);
    // Down, he stays down after a load.
    if (bandit.life) keepProvingCharacter(*bandit.life);
    // Pausing the controller alone would leave his decisions running, so the AI core is paused as
    // well on the next line. He keeps to his post, and the distances above hold.
    QRN_Utils::pauseOrResumeCharacter(true, bandit.body->getComponent<playerController>(), 2);
    bandit.core->pauseAction(true);
    p.bandit = bandit.life;
    SceneObject& board =
        provingBlock("Turret Board", kBoard, Vector3(1.2f, 2, 0.3f), Color(0.75f, 0.7f, 0.5f, 1));
    // 100 health leaves the board standing through a short burst at 2 a round; it would take 50
    // hits to use it up.
    p.board = &provingTarget(board, 100);
    journal.push_back("proving: a bandit dozes by a target board in the east yard at x 108");
}

// The turret goes on first, so the system is on record before the driver's steps and watch() look
// for it.
void playFlyingTurretStation(LevelPlayer& player) {
    addFlyingTurret(player.object);
    player.object.addComponent<FlyingTurretStation>().journal = &player.journal;
}

}  // namespace content

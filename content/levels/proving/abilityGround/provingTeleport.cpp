#include "content/levels/proving/abilityGround/provingTeleport.h"

#include <string>

#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerShotLayers.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/playerTeleportSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kAbility = "Teleport";
// The plinth: 5 m square, 1.5 m high, its top the teleport's first target.
const Vector3 kPlinth(-115, 0.75f, -5.4f), kPlinthSize(5, 1.5f, 5);
const Vector3 kPlinthTop(-115, 1.5f, -5.4f);
// Where the player aims from, east of the plinth, and the ground he teleports down to.
const Vector3 kSpot(-104, 0, -5.4f);
const Vector3 kLanding(-108, 0, 6);
// High over the plinth and past the ground's west edge: the aim meets nothing there.
const Vector3 kOpenSky(-140, 12, -5.4f);
// The way there from the strip: along z -5.4 to the spell ground's east side, north round the
// spell circle and the bandit's post, and west along z 14.
const Vector3 kStripEnd(-5, 0, -2.5f), kWayWest(-7, 0, -5.4f), kLaneEast(-57, 0, -5.4f),
    kNorthEast(-57, 0, 14), kNorthWest(-100, 0, 14);

engine::Ref<playerTeleportSystem>& teleportOf() {
    static engine::Ref<playerTeleportSystem> ability;
    return ability;
}

std::string where(Vector3 p) {
    return format("(%.1f, ", p.x) + format("%.1f, ", p.y) + format("%.1f)", p.z);
}

class TeleportStation : public WeaponHandsStation {
  public:
    TeleportStation() : WeaponHandsStation("teleport", kTeleportStart, kTeleportEnd) {}

  private:
    bool ready = false, travelling = false;
    Vector3 setOff;

    Vector3 position() const { return transform().position(); }
    std::string standing() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return "the player at " + where(position()) +
               (motor && motor->isPlayerOnGround() ? ", on his feet" : ", off the ground");
    }
    void teleport(Vector3 aim, const char* what, bool picture) {
        actions.push_back({0.2f, [this, aim] {
                               lookAt(aim);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back({0.3f, [this, what] {
                               setOff = position();
                               return hold(kTeleportKey, std::string("hold F13, aim at ") + what);
                           }});
        actions.push_back({0.8f, [this] { return letGo(kTeleportKey, "let go of F13"); }});
        actions.push_back({0.2f, [this] {
                               playerTeleportSystem* t = teleportOf().get();
                               return t && !t->isTeleportInProcess();
                           }});
        actions.push_back({0.6f, [this, picture] {
                               note("after the teleport: " + standing() +
                                    format(", %.1f m from where he set off",
                                           Vector3::distance(position(), setOff)));
                               if (picture) frameKeyMoment(Vector3(-106, 3.5f, -10), kPlinthTop);
                               return true;
                           }});
    }
    void begin() override {
        walk(kStripEnd, "walk to the strip's west end");
        walk(kWayWest, "walk south-west off the strip");
        walk(kLaneEast, "walk west to the spell ground's east side");
        walk(kNorthEast, "walk north past the spell circle");
        walk(kNorthWest, "walk west onto the ability ground");
        walk(kSpot, "walk to the teleport spot east of the plinth");
        actions.push_back({0.3f, [this] {
                               lookAt(kPlinthTop);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back({0.3f, [this] {
                               setOff = position();
                               return tap(kTeleportKey, "tap F13, too briefly to aim");
                           }});
        actions.push_back({0.8f, [this] {
                               note("after the tap: " + standing());
                               return true;
                           }});
        teleport(kOpenSky, "the open sky over the plinth", false);
        teleport(kPlinthTop, "the plinth's top", true);
        teleport(kLanding, "the ground north-east of the plinth", false);
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return true;
                           }});
        walk(kNorthWest, "walk back east off the ability ground");
        walk(kNorthEast, "walk east past the spell circle");
        walk(kLaneEast, "walk south to the spell ground's east side");
        walk(kWayWest, "walk east toward the strip");
        walkBackToStrip(kStripEnd, "walk back onto the strip");
    }
    void watch() override {
        WeaponHandsStation::watch();
        playerTeleportSystem* t = teleportOf().get();
        if (!t) return;
        const bool nowReady = t->getTeleportCanBeExecutedState();
        if (nowReady && !ready)
            note("the teleport aims: " +
                 std::string(t->teleportSurfaceFound ? "a surface at " : "open air at ") +
                 where(t->currentTeleportPosition));
        ready = nowReady;
        const bool nowTravelling = t->isTeleportInProcess();
        if (nowTravelling != travelling)
            note(nowTravelling ? "the player flies from " + where(position())
                               : "the flight ends: " + standing());
        travelling = nowTravelling;
    }
};

// The ability on the player: aimed with the view (the camera's ray), flown at 10 m/s, the
// player given his control back as he lands.
void addTeleport(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* motor = player.getComponent<playerController>();
    if (!registry || !motor) return;
    auto& t = player.addComponent<playerTeleportSystem>();
    t.Name = kAbility;
    t.abilityDescription = "Hold to aim, let go to fly there";
    t.abilityEnabled = true;
    t.useInputOnPressDown = t.useInputOnPressUp = true;
    t.updateAbilityActive = true;
    t.teleportingEnabled = true;
    // What the view meets, past the player's own capsule and the trigger volumes.
    t.teleportLayerMask.value = kPlayerShotLayers & ~(1 << kPlayerCharacterLayer);
    t.maxDistanceToTeleport = 40;
    // Open air is no target: a release there only gives the player his control back.
    t.useTeleportIfSurfaceNotFound = false;
    // The player has no teleport pose to play in flight.
    t.useActionSystemOnTeleport = false;
    t.rotateTowardTeleportPosition = true;
    t.playerControllerTransform = &player.transform();
    t.mainCameraTransform = motor->mainCameraTransform;
    t.mainPlayerController = motor;
    t.mainGravitySystem = registry->mainGravitySystem;
    t.mainPlayerCamera = registry->mainPlayerCamera;
    bindAbilityKey(player, t, kAbility, kTeleportKey);
    // On touch, its button shows while the teleport is his to use: held it aims, let go it
    // flies him there, as the key does.
    addUseTouchButton(player, "Abilities", "Teleport Button", kAbility, kAbility,
                      [a = engine::Ref<playerTeleportSystem>(&t)] {
                          return a && a->abilityEnabled && a->teleportingEnabled;
                      });
    teleportOf() = &t;
}

}  // namespace

void buildTeleportStation(std::vector<std::string>& journal) {
    provingAbilityGround();
    provingBlock("Teleport Plinth", kPlinth, kPlinthSize, Color(0.55f, 0.45f, 0.7f, 1));
    journal.push_back(
        "proving: a plinth 1.5 m high at x -115, z -5.4 on the ability ground, west of the spell "
        "ground");
}

void playTeleportStation(LevelPlayer& player) {
    addTeleport(player.object);
    player.object.addComponent<TeleportStation>().journal = &player.journal;
}

}  // namespace content

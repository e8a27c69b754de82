/*
 * Builds a robot with two hinged guns, a button that works them and a target to shoot at, then
 * scripts a player who presses the button twice. One press drives two things: the robot, which
 * swings the guns, and the machine gun's trigger, which is held or released. The build leaves
 * references to the parts in one shared record, and the station reads its angles and health from
 * there. Build before play, or the journal has only placeholders to report.
 */
#include "content/levels/proving/strip/provingTurret.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/tracedRound.h"
#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/animationCurve.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/props/simpleTurretRobot.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kRobot(-12, 0, -10), kTurretTarget(-12, 1, -16.5f);
const Vector3 kButtonStand(-9.2f, 0, -8.6f);
const Vector3 kStrip(-4, 0, -2.5f);
// How far the guns hang down while lowered, in degrees below level.
constexpr float kLowered = 55;

// References to what the build made, for the station to read. It covers a single turret: a second
// build would overwrite the first one's entries.
struct TurretParts {
    engine::Ref<simpleTurretRobot> robot;
    engine::Ref<simpleWeaponSystem> gun;
    engine::Ref<SceneObject> machineGun, cannon;
    engine::Ref<health> target;
};
TurretParts& turretParts() {
    static TurretParts parts;
    return parts;
}

// The gun's pitch as text, positive when it hangs down, or "?" when the gun is gone.
std::string pitchOf(const engine::Ref<SceneObject>& gun) {
    if (!gun) return "?";
    float x = gun->transform().localEulerAngles().x;
    // Brings an angle of 0 to 360 into -180 to 180. Thus 355 reads as -5, and 359.6 becomes -0.4
    // and rounds to 0 instead of 360.
    if (x > 180) x -= 360;
    char text[16];
    // Whole degrees; a level gun reads 0, never -0.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(x)));
    return text;
}

class TurretStation : public ProvingStation {
  public:
    TurretStation() : ProvingStation("turret", kTurretStart, kTurretEnd) {}

  private:
    // What the watcher saw last, so that it notes only the moments when firing starts or stops.
    bool firing = false;
    float shotsSince = 0;

    // Health in whole points; -1 stands for a target that is gone, which sets it apart from one at
    // 0.
    std::string target() const {
        health* life = turretParts().target.get();
        char text[16];
        std::snprintf(text, sizeof text, "%.0f",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1));
        return text;
    }
    std::string guns() const {
        return "machine gun at " + pitchOf(turretParts().machineGun) + " degrees, cannon at " +
               pitchOf(turretParts().cannon);
    }
    void begin() override {
        // This note is written while the steps are being queued, so it records the state before
        // the button is touched. The later notes sit inside steps and read the parts when those
        // run.
        note("the robot's guns hang lowered: " + guns() + "; the target has " + target() +
             " health");
        walk(kButtonStand, "walk to the turret robot's button");
        actions.push_back({0.3f, [this] { return use("Turret Button"); }});
        // The swing clip is one second long, so 2.5 seconds leave room for the guns to come level
        // and for rounds to lower the target's health.
        actions.push_back({2.5f, [this] {
                               note("the guns are raised: " + guns() + "; the target has " +
                                    target() + " health");
                               frameKeyMoment(Vector3(-7.5f, 2.6f, -12), Vector3(-12, 1, -13));
                               return true;
                           }});
        // The second use undoes the first: the guns go down and the trigger is released.
        actions.push_back({0.3f, [this] { return use("Turret Button"); }});
        actions.push_back({2.0f, [this] {
                               note("the guns are lowered: " + guns() + "; the target has " +
                                    target() + " health");
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    void watch() override {
        simpleWeaponSystem* gun = turretParts().gun.get();
        // A missing gun counts as not firing, so losing it in mid-burst is noted as a stop.
        const bool now = gun && gun->holdShootActive;
        if (now != firing) note(now ? "the machine gun opens fire" : "the machine gun stops");
        firing = now;
    }
};

// A gun hung from the robot's side: a mount carrying the clip `clipName`, which swings the
// gun's pivot (its child) from lowered to level, and the barrel on the pivot. Returns the pivot.
SceneObject& gunOnPivot(SceneObject& robot, const char* name, const char* clipName, float side,
                        Vector3 barrel, Color colour) {
    SceneObject& mount = SceneObject::create(std::string(name) + " Mount", &robot.transform());
    mount.transform().setLocalPosition(Vector3(side, 1.35f, 0.3f));
    SceneObject& pivot = SceneObject::create(name, &mount.transform());
    // The pivot starts at the angle of the clip's first key, so the gun does not jump when the
    // clip begins.
    pivot.transform().setLocalRotation(Quaternion::euler(kLowered, 0, 0));
    SceneObject& look = SceneObject::create(std::string(name) + " Barrel", &pivot.transform());
    // Moving the box forward by half its length puts its rear end on the pivot: a 0.9 barrel is
    // centred at 0.45 and reaches from 0 to 0.9. Left centred, it would turn about its middle.
    look.transform().setLocalPosition(Vector3(0, 0, barrel.z * 0.5f));
    giveBoxLook(look, barrel);
    giveColourLook(look, colour, look.name().c_str());

    auto& clip = engine::Engine::current()->createSceneAsset<engine::AnimationClip>(clipName);
    clip.length = 1;
    // The curves are addressed by the pivot's name, while the Animation sits on the mount above
    // it. Rename the pivot and this must follow, or the clip has nothing to turn.
    auto& curves = clip.curvesFor(name);
    curves.hasRotation = true;
    // Pitch runs evenly from 55 degrees down to level over the clip's second, so it is 27.5 at the
    // halfway point. The other two axes are held at 0.
    curves.rotation[0] = engine::AnimationCurve::linear(0, kLowered, 1, 0);
    curves.rotation[1] = engine::AnimationCurve::constant(0, 1, 0);
    curves.rotation[2] = engine::AnimationCurve::constant(0, 1, 0);
    auto& anim = mount.addComponent<engine::Animation>();
    // The guns must hang still until the button is used.
    anim.playAutomatically = false;
    anim.addClip(&clip, clipName);
    return pivot;
}

SceneObject& turretRound() {
    return tracedRound("Robot Round", "Robot Tracer",
                       {0.12f, 0.05f, 0.01f, Color(1, 0.8f, 0.2f, 1), Color(1, 0.6f, 0.1f, 0)});
}

}  // namespace

void buildTurretStation(std::vector<std::string>& journal) {
    const Color steel(0.35f, 0.38f, 0.42f, 1);
    SceneObject& robot = SceneObject::create("Turret Robot");
    robot.transform().setPosition(kRobot);
    // It faces south, toward its target.
    robot.transform().setRotation(Quaternion::euler(0, 180, 0));
    SceneObject& body = provingBlock("Turret Robot Body", kRobot + Vector3(0, 0.6f, 0),
                                     Vector3(1.2f, 1.2f, 1.2f), steel);
    // The body is not a child of the robot, so it is given the robot's turn here and would not
    // follow if the robot were moved later.
    body.transform().setRotation(robot.transform().rotation());

    // The side is in the robot's own axes. Since the robot is turned by 180 degrees, -0.75 puts
    // this gun at world x -11.25, to the east, and the cannon's 0.8 puts it at -12.8.
    SceneObject& machineGun = gunOnPivot(robot, "Turret Machine Gun", "activateMachineGun", -0.75f,
                                         Vector3(0.14f, 0.14f, 0.9f), Color(0.2f, 0.2f, 0.22f, 1));
    SceneObject& cannon = gunOnPivot(robot, "Turret Cannon", "activateCannon", 0.8f,
                                     Vector3(0.3f, 0.3f, 1.1f), Color(0.45f, 0.42f, 0.3f, 1));
    SceneObject& muzzle = SceneObject::create("Turret Machine Gun Muzzle", &machineGun.transform());
    // A tenth beyond the end of the 0.9 barrel, so shots start clear of it. With the gun level the
    // muzzle is at height 1.35 and z -11.3, facing the target's near side at z -16.3.
    muzzle.transform().setLocalPosition(Vector3(0, 0, 1.0f));
    auto& gun = machineGun.addComponent<simpleWeaponSystem>();
    weaponInfo& w = gun.weaponSettings;
    w.Name = "Robot Machine Gun";
    w.projectilePosition = {&muzzle.transform()};
    w.projectilesPerShoot = 1;
    w.useRayCastShoot = true;
    w.useFakeProjectileTrails = true;
    w.projectileDamage = 5;
    w.fireRate = 0.25f;
    w.automatic = true;
    w.clipSize = 30;
    w.infiniteAmmo = true;
    gun.weaponProjectile = &turretRound();
    gun.projectilesPoolEnabled = false;
    // The muzzle takes the camera's place here, as no player's view belongs to this gun.
    gun.mainCameraTransform = &muzzle.transform();
    // Every layer bit is set, so the target needs no layer of its own.
    gun.targetToDamageLayer = ~0;
    gun.playerControllerGameObject = &robot;

    auto& turret = robot.addComponent<simpleTurretRobot>();
    // The robot gets the mounts, which carry the Animation components, and not the pivots that
    // gunOnPivot returns.
    turret.machineGun = &machineGun.transform().parent()->sceneObject();
    turret.cannon = &cannon.transform().parent()->sceneObject();

    // The button: each use raises or lowers the guns; raised, the machine gun keeps firing.
    electronicDevice& button = provingDevice("Turret Button", kButtonStand + Vector3(0, 1, -0.4f),
                                             Vector3(1.2f, 2, 1.2f), "Raise the guns");
    provingBlock("Turret Button Post", kButtonStand + Vector3(0, 0.5f, -0.9f),
                 Vector3(0.3f, 1, 0.3f), Color(0.8f, 0.6f, 0.1f, 1));
    button.functionToUseDevice.addPersistentListener(turret, &simpleTurretRobot::pressButton);
    button.useEventOnStartUsingDevice = true;
    button.useEventOnStopUsingDevice = true;
    // The fixed arguments make a pair: true holds the trigger when use starts, false lets it go
    // when use ends. Without the second, the trigger would stay held while the guns go down.
    button.eventOnStartUsingDevice.addPersistentListener(
        gun, &simpleWeaponSystem::inputHoldOrReleaseShootWeapon, true);
    button.eventOnStopUsingDevice.addPersistentListener(
        gun, &simpleWeaponSystem::inputHoldOrReleaseShootWeapon, false);

    SceneObject& target = provingBlock("Turret Target", kTurretTarget, Vector3(3, 2, 0.4f),
                                       Color(0.85f, 0.8f, 0.7f, 1));
    // At 5 damage a round, 300 health takes 60 full hits to use up, so the target outlasts a short
    // burst and the journal can show a falling number.
    health& life = provingTarget(target, 300);

    // The order follows the fields of TurretParts. The two guns have the same type, so swapping
    // them would compile and only mix up the reported angles. These are the pivots, whose pitch
    // changes, not the mounts.
    turretParts() = {&turret, &gun, &machineGun, &cannon, &life};
    journal.push_back("proving: the turret robot stands at x -12, its target to the south");
}

void playTurretStation(LevelPlayer& player) {
    player.object.addComponent<TurretStation>().journal = &player.journal;
}

}  // namespace content

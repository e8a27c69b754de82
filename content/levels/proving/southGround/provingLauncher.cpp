/*
 * Gives the player an energy-fed carbine with a grenade launcher under it, and has the pilot fire
 * both at two dummies. The build function places the dummies; the play function adds the carbine,
 * mounts the launcher, ties the shots to the energy stat, binds the launcher's key and adds the
 * station. Both functions leave what they made in one shared LauncherParts, from which the
 * station's notes read health, ammunition and energy. Build therefore has to run before play if
 * the notes are to show the dummies.
 */
#include "content/levels/proving/southGround/provingLauncher.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerStatLinks.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/primitiveMesh.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAmmoUsingPlayerStat.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// The dummies stand 7 m ahead and 1.6 m apart. A grenade on the left one has the right one well
// inside its 3 m blast, while the pilot is far outside it.
const Vector3 kStand(0, 0, -53);
const Vector3 kLeftDummy(-0.8f, 1, -60);
const Vector3 kRightDummy(0.8f, 1, -60);

// The carbine's rounds cost energy, not ammunition: its reserve never runs out.
const fireWeaponTable kCarbineWeapon{"Energy Carbine", 7, 20, 0, true, 15, 0.3f, false, 1.2f, 0};
// Taken from the energy stat for each round, so the pilot's two carbine shots cost 20 in all.
constexpr float kEnergyPerShot = 10;

// What the notes read from. The build function sets the dummies and the play function the rest; a
// reference that is not set shows as -1 or a question mark in the notes.
struct LauncherParts {
    engine::Ref<health> left, right;
    engine::Ref<weaponSystem> launcher;
    engine::Ref<playerStatsSystem> stats;
    engine::Ref<otherPowers> powers;
};
// One set for the whole program, made at the first call. Building the station again points it at
// the new dummies.
LauncherParts& launcherParts() {
    static LauncherParts parts;
    return parts;
}

// Rounds to the nearest whole number for the notes, so 29.6 reads as 30.
std::string whole(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

class LauncherStation : public WeaponHandsStation {
  public:
    LauncherStation() : WeaponHandsStation("launcher", kLauncherStart, kLauncherEnd) {}

  private:
    // Gives the stat and the power pool side by side. The pool follows the stat only through a
    // listener, so two different numbers here point to that link.
    std::string energy() const {
        const LauncherParts& p = launcherParts();
        const float stat = p.stats ? p.stats->getStatValue(kPlayerEnergyStat) : -1;
        const float bar = p.powers ? p.powers->shootsettings.powerAmount : -1;
        return "energy " + whole(stat) + " (the bar " + whole(bar) + ")";
    }
    // Left dummy first, then right. The carbine is aimed at the left one, so a drop on the right
    // one speaks for the grenade's blast.
    std::string dummies() const {
        const LauncherParts& p = launcherParts();
        return "the dummies " + whole(p.left ? p.left->getCurrentHealthAmount() : -1) + " and " +
               whole(p.right ? p.right->getCurrentHealthAmount() : -1);
    }
    std::string grenades() const {
        const weaponSystem* l = launcherParts().launcher.get();
        return "the launcher " + (l ? l->getCurrentAmmoText() : std::string("?"));
    }
    // The energy comes back a few seconds after its last use, so it is read only right after
    // the carbine's shots.
    std::string status() const { return dummies() + ", " + grenades(); }

    // Queues the aim check, the click and the reading, in that order. The shot number is captured
    // by value because the action runs after this method has returned.
    void carbineShot(int shot) {
        actions.push_back({0.5f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, the carbine"); }});
        actions.push_back({0.3f, [this, shot] {
                               note("after carbine shot " + std::to_string(shot) + ": " + energy() +
                                    ", " + status());
                               return true;
                           }});
    }
    // The launcher's key held a few frames and let go: the press fires, the release ends it.
    void launcherShot(int shot) {
        actions.push_back({0.3f, [this] { return onTarget(); }});
        actions.push_back(
            {0, [this] { return tapFor(kLauncherKey, "press F7, the launcher", 4); }});
        // Only the first grenade is framed as a key moment; the second is just noted.
        actions.push_back({0.3f, [this, shot] {
                               note("after grenade " + std::to_string(shot) + ": " + status());
                               if (shot == 1)
                                   frameKeyMoment(Vector3(3, 2.2f, -54.5f), Vector3(0, 1, -60));
                               return true;
                           }});
    }
    // The first note is written at once, while the readings inside the actions are taken when each
    // one's turn comes. The order of the queue is the test itself: every step relies on the
    // ammunition the step before it left.
    void begin() override {
        note("before: " + energy() + ", " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(kStand, "walk to the launcher range");
        takeUp(kCarbineWeapon.name, kLeftDummy);
        carbineShot(1);
        carbineShot(2);
        // The launcher starts with one grenade loaded and one in reserve. This shot empties the
        // magazine, and the reload takes 1 s, so the reading 1.5 s on can show the second grenade
        // loaded.
        launcherShot(1);
        // Its one grenade fired, the launcher takes the next from its reserve.
        actions.push_back({1.5f, [this] {
                               note("a moment later: " + grenades());
                               return true;
                           }});
        launcherShot(2);
        // The same wait as after the first shot, but now the reserve is at 0 and there is nothing
        // to reload from.
        actions.push_back({1.5f, [this] {
                               note("a moment later: " + grenades());
                               return true;
                           }});
        // The reserve is spent: the key clicks on an empty launcher.
        actions.push_back(
            {0, [this] { return tapFor(kLauncherKey, "press F7, the launcher", 4); }});
        actions.push_back({0.3f, [this] {
                               note("with nothing left: " + status());
                               return true;
                           }});
        // A grenade handed over while aimed goes straight into the empty launcher.
        actions.push_back({0, [this] {
                               launcherParts().launcher->getAmmo(1);
                               return true;
                           }});
        actions.push_back({1.5f, [this] {
                               note("a grenade handed over: " + grenades());
                               return true;
                           }});
        // A grenade was handed over just before this, so the next press of the key tests the
        // carbine being put away and not an empty launcher.
        putAway();
        actions.push_back(
            {0, [this] { return tapFor(kLauncherKey, "press F7 with the carbine put away", 4); }});
        actions.push_back({0.3f, [this] {
                               note("with the carbine put away: " + status());
                               return true;
                           }});
        walk(kStand, "walk back from the range");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west off the range");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// The block is 2 m high and its centre is given at y 1, so it stands with its foot at y 0. The
// health is returned so that the build function can keep it for the notes.
health& dummy(const char* name, Vector3 centre, Color colour) {
    SceneObject& body = provingBlock(name, centre, Vector3(0.9f, 2, 0.9f), colour);
    return provingTarget(body, 100);
}

// The grenade: a pooled ray-shot carrier whose impact explodes.
SceneObject& grenadeTemplate() {
    // The template carries only the projectile component. The blast, its radius and the timers are
    // set in the launcher's own weapon settings.
    SceneObject& grenade = SceneObject::createTemplate("Launcher Grenade");
    grenade.addComponent<projectileSystem>();
    return grenade;
}

// The launcher under the carbine's barrel: its own tube, muzzle and magazine of one grenade.
weaponSystem& mountLauncher(IKWeaponSystem& carbine, playerWeaponsManager& weapons) {
    // The carbine must already have its weaponSystemManager, since the mount is made a child of
    // that firearm and so moves with it.
    playerWeaponSystem& firearm = *carbine.weaponSystemManager;
    SceneObject& mount = SceneObject::create("Grenade Launcher", &firearm.transform());
    mount.transform().setLocalPosition(Vector3(0, -0.07f, 0.05f));
    SceneObject& tube =
        engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube, "Grenade Launcher Tube");
    // Passing false keeps the tube's local values and not its place in the world, so it sits at
    // the mount's origin.
    tube.transform().setParent(&mount.transform(), false);
    tube.transform().setLocalScale(Vector3(0.07f, 0.07f, 0.3f));
    // The tube reaches 0.15 m forward of the mount, so at 0.17 the muzzle is 2 cm clear of its
    // front. It hangs from the mount and not from the tube, whose 0.3 scale would shrink the
    // offset to about 0.05.
    SceneObject& muzzle = SceneObject::create("Grenade Launcher Muzzle", &mount.transform());
    muzzle.transform().setLocalPosition(Vector3(0, 0, 0.17f));

    auto& launcher = mount.addComponent<weaponSystem>();
    // A reference, so the lines below change the launcher's own settings and not a copy.
    weaponSystem::weaponInfo& w = launcher.weaponSettings;
    w.Name = "Grenade Launcher";
    w.useRayCastShoot = true;
    w.clipSize = w.ammoPerClip = 1;
    // One in reserve besides the one loaded makes two grenades, just what the pilot's two shots
    // use up.
    w.remainAmmo = 1;
    w.reloadTime = 1;
    w.autoReloadWhenClipEmpty = true;
    w.fireRate = 0.5f;
    w.projectilesPerShoot = 1;
    // The round itself does no damage, so what a dummy loses to a grenade comes from the
    // explosion's 30 alone. That keeps a direct hit from counting twice.
    w.projectileDamage = 0;
    w.isExplosive = true;
    w.explosionRadius = 3;
    w.explosionDamage = 30;
    w.explosionForce = 0;
    w.canDamageProjectileOwner = false;
    w.projectilePosition = {&muzzle.transform()};
    w.useDisableTimer = true;
    w.noImpactDisableTimer = 5;
    w.impactDisableTimer = 0.1f;
    launcher.weaponProjectile = &grenadeTemplate();
    launcher.IKWeaponManager = &carbine;
    launcher.impactDecalIndex = -1;
    // As the weapons manager does for a weapon mounted on one it is handed.
    launcher.getWeaponComponents(&weapons);
    return launcher;
}

// Each carbine round is paid from the player's energy stat, which the power pool and its bar
// follow.
void payRoundsWithEnergy(IKWeaponSystem& carbine, SceneObject& player) {
    // A shot is paid for along a chain: the firearm's fire event calls useWeaponAmmo, which uses
    // the named stat, and the stat's own use event then calls usePowerBar on the pool. Without
    // either component on the player the method returns before it changes the carbine, which then
    // keeps its ordinary settings.
    auto* stats = player.getComponent<playerStatsSystem>();
    auto* powers = player.getComponent<otherPowers>();
    if (!stats || !powers) return;
    playerWeaponSystem& firearm = *carbine.weaponSystemManager;
    // The cost component sits on the firearm's object, while the stat it draws on belongs to the
    // player.
    auto& cost = firearm.sceneObject().addComponent<weaponAmmoUsingPlayerStat>();
    cost.mainPlayerStatsSystem = stats;
    cost.statToUseName = kPlayerEnergyStat;
    cost.amountToUsePerShoot = kEnergyPerShot;
    weaponInfo& w = firearm.weaponSettings;
    // No magazine to empty: the shot's fire callbacks, which a weapon with an ability runs,
    // pay for it.
    w.weaponUsesAmmo = false;
    w.weaponWithAbility = true;
    w.useEventOnFireWeapon = true;
    w.eventOnFireWeapon.addPersistentListener(cost, &weaponAmmoUsingPlayerStat::useWeaponAmmo);
    // The stat is looked up by name because its place in the list is not fixed here. A negative
    // index means there is no such stat, and then no listener is added.
    const int index = stats->getStatValueIndex(kPlayerEnergyStat);
    if (index >= 0)
        stats->statInfoList[static_cast<size_t>(index)].eventToUseStat.addPersistentListener(
            *powers, &otherPowers::usePowerBar);
    // Kept only once the link is made, for the energy reading in the notes.
    launcherParts().stats = stats;
    launcherParts().powers = powers;
}

}  // namespace

void buildLauncherStation(std::vector<std::string>& journal) {
    provingSouthGround();
    // The references keep the dummies' health for the station, which is added later by the play
    // function.
    launcherParts().left = &dummy("Launcher Dummy Left", kLeftDummy, Color(0.55f, 0.5f, 0.35f, 1));
    launcherParts().right =
        &dummy("Launcher Dummy Right", kRightDummy, Color(0.5f, 0.45f, 0.35f, 1));
    journal.push_back("proving: the launcher range's dummies stand at z -60 on the south ground");
}

void playLauncherStation(LevelPlayer& player) {
    // The steps depend on each other: the launcher needs the carbine to hang from, and the key
    // bindings need the launcher. The station is added at the end in every case.
    IKWeaponSystem* carbine = addStationWeapon(player.object, kCarbineWeapon);
    auto* weapons = player.object.getComponent<playerWeaponsManager>();
    if (carbine && weapons) {
        launcherParts().launcher = &mountLauncher(*carbine, *weapons);
        payRoundsWithEnergy(*carbine, player.object);
        // Three actions listen to the one key, at index 0 of the group's key list, and differ only
        // in the kind of press they answer to.
        if (auto* router = player.object.getComponent<playerInputManager>()) {
            // The press fires, the hold keeps an automatic launcher firing, the release ends it.
            addLevelKeyGroup(*router, "Launcher", {{"Fire Launcher", kLauncherKey}},
                             {{"Fire Launcher", 0, inputManager::buttonType::getKeyDown},
                              {"Fire Launcher Held", 0, inputManager::buttonType::getKey},
                              {"Fire Launcher Up", 0, inputManager::buttonType::getKeyUp}});
            weaponSystem& launcher = *launcherParts().launcher;
            // Group, action and method are all matched by text. A name changed in one place has to
            // be changed in the key group, in these bindings and in the touch button too, as the
            // compiler will not notice a mismatch.
            router->bindInputHandler("Launcher", "Fire Launcher", launcher,
                                     "inputShootWeaponOnPressDown");
            router->bindInputHandler("Launcher", "Fire Launcher Held", launcher,
                                     "inputShootWeaponOnPress");
            router->bindInputHandler("Launcher", "Fire Launcher Up", launcher,
                                     "inputShootWeaponOnPressUp");
            // On touch, the launcher's button shows while the carbine is drawn.
            addUseTouchButton(player.object, "Launcher", "Launcher Button", "Launcher",
                              "Fire Launcher",
                              [w = engine::Ref<playerWeaponSystem>(carbine->weaponSystemManager)] {
                                  // Asked again and again after this function has returned, so it
                                  // holds a reference of its own and tests it before use.
                                  return w && w->carryingWeapon();
                              });
        }
    }
    player.object.addComponent<LauncherStation>().journal = &player.journal;
}

}  // namespace content

/*
 * Stands a target block on the south ground, gives the player a weapon whose fire button switches
 * a beam on and off, and queues a scripted run that burns the block and reports on it. The build
 * step stores the target in a shared static record, and the play step adds the beam and the HUD
 * icon to it. The station's queued steps read that record later, so the build step has to come
 * before the run begins. The weapon itself fires no rounds: its press and release events are wired
 * straight to the beam.
 */
#include "content/levels/proving/southGround/provingBeamCutter.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/laserDotOnScreenSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/powerEffects/simpleLaser.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// Five metres from the target on the same x, so the pilot faces it squarely and well inside the
// beam's reach of 30.
const Vector3 kStand(34, 0, -54);
// This is the block's centre: the block is 2 high, so y 1 puts its foot at height 0.
const Vector3 kTarget(34, 1, -59);

// A tool: its magazine is never spent, the fire button's press and release reach the beam. Its
// number key is its own: the next-weapon key passes over a weapon that shares its key with a
// later one (the sleep dart's pistol has 8).
const fireWeaponTable kCutterWeapon{"Beam Cutter", 9, 1, 0, true, 0, 0.1f, false, 0.5f, 0};

// The beam and the icon stay empty when the player got no weapon; status() then reports "off" and
// "hidden". The target has no such fallback and must be set before status() is called.
struct CutterParts {
    engine::Ref<health> target;
    engine::Ref<simpleLaser> beam;
    engine::Ref<SceneObject> dotIcon;
};
// Made on the first call and shared by the free build functions and the station, which have no
// other link to each other.
CutterParts& cutterParts() {
    static CutterParts parts;
    return parts;
}

class BeamCutterStation : public WeaponHandsStation {
  public:
    BeamCutterStation() : WeaponHandsStation("beam cutter", kBeamCutterStart, kBeamCutterEnd) {}

  private:
    // Health is rounded to a whole number, so 99.6 left reads as 100. A Ref that is empty counts
    // as off or hidden.
    std::string status() const {
        const CutterParts& p = cutterParts();
        char text[120];
        std::snprintf(text, sizeof text, "the target %.0f, the beam %s, the HUD dot %s",
                      static_cast<double>(p.target->getCurrentHealthAmount()),
                      p.beam && p.beam->laserEnabled ? "on" : "off",
                      p.dotIcon && p.dotIcon->activeSelf() ? "shows" : "hidden");
        return text;
    }
    // Only the first note is taken at once. The lambdas pushed here run later, so a status()
    // inside one reads the health, beam and dot of that moment and not of the moment of queuing.
    void begin() override {
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        // The route turns at right angles at fixed corners, one axis at a time, and the way back
        // below visits the same corners in reverse. A changed corner has to change in both halves.
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk east along the edge");
        walk(kStand, "walk to the beam cutter's target");
        takeUp(kCutterWeapon.name, kTarget);
        actions.push_back(
            {0.2f, [this] { return holdFire("hold the left mouse button: the beam"); }});
        actions.push_back({1.0f, [this] {
                               note("after 1 s of beam: " + status());
                               frameKeyMoment(Vector3(36, 2.2f, -52), Vector3(34, 1, -58));
                               return true;
                           }});
        // The button stays down through the note above, so that note describes a burning beam. It
        // has to come up before the weapon is put away, or the release would no longer belong to
        // the beam's own test.
        actions.push_back(
            {0.2f, [this] { return releaseFire("let go of the left mouse button"); }});
        // Compared with the note taken during the burn, this one shows whether the beam went off
        // and the target stopped losing health.
        actions.push_back({1.0f, [this] {
                               note("a second after letting go: " + status());
                               return true;
                           }});
        putAway();
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// The HUD's laser dot: a small red mark on a canvas of its own, moved to where the beam meets.
laserDotOnScreenSystem& addHudLaserDot(SceneObject& player) {
    SceneObject& canvas = menuCanvas("Laser Dot HUD", 4);
    SceneObject& icon = SceneObject::create("Laser Dot Icon", &canvas.transform());
    engine::RectTransform& rect = anchoredRect(icon, {0.5f, 0.5f}, {0, 0}, {12, 12});
    icon.addComponent<engine::Image>().color = Color(1, 0.1f, 0.1f, 0.9f);
    // Starts hidden, so the first status reports no dot until the beam has something to mark.
    icon.setActive(false);
    auto& dot = player.addComponent<laserDotOnScreenSystem>();
    dot.laserDotIcon = &icon;
    dot.laserDotIconRectTransform = &rect;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        dot.mainPlayerCamera = registry->getPlayerCamera();
    // Reads the camera stored by the lines above, so it must follow them. A player without a
    // components manager leaves both camera fields unset here.
    if (playerCamera* camera = dot.mainPlayerCamera.get()) dot.mainCamera = camera->getMainCamera();
    cutterParts().dotIcon = &icon;
    return dot;
}

// Turns an ordinary fire weapon into a beam tool by editing its settings in place, then hangs an
// emitter with a line and a laser on it. The weapon must already have its weaponSystemManager,
// which is read straight away.
void addBeam(IKWeaponSystem& weapon, SceneObject& player) {
    playerWeaponSystem& firearm = *weapon.weaponSystemManager;
    weaponInfo& w = firearm.weaponSettings;
    // No rounds: the press and release of the fire button reach the beam.
    engine::Transform* muzzle =
        w.projectilePosition.empty() ? nullptr : w.projectilePosition[0].get();
    // The muzzle pointer is taken before this, because the emitter below still needs its position
    // once the list is empty.
    w.projectilePosition.clear();
    w.useRayCastShoot = false;
    w.weaponWithAbility = true;
    w.useDownButton = true;
    w.useUpButton = true;

    SceneObject& emitter = SceneObject::create("Beam Cutter Emitter", &firearm.transform());
    // The local position is copied as it stands, so it matches the muzzle's spot when the muzzle
    // is also a direct child of the firearm. A weapon with no projectile position gets the fixed
    // offset.
    emitter.transform().setLocalPosition(muzzle ? muzzle->localPosition()
                                                : Vector3(0, 0.03f, 0.15f));
    auto& line = emitter.addComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.03f;
    line.startColor = line.endColor = Color(0.3f, 0.9f, 1, 1);
    auto& beam = emitter.addComponent<simpleLaser>();
    beam.lRenderer = &line;
    beam.layer.value = kPlayerShotLayers;
    // It bends toward what the view's centre rests on.
    beam.laserCanBeUsed = true;
    beam.useInfiniteRaycastDistance = false;
    beam.raycastDistance = 30;
    beam.applyDamageActive = true;
    beam.damageAmount = 10;
    beam.applyDamageRate = 0.25f;
    beam.useLaserDot = true;
    beam.useLaserDotIconOnScreen = true;
    // The dot component goes on the player, not on the weapon, and the call also records the icon
    // for status().
    beam.mainLaserDotOnScreenSystem = &addHudLaserDot(player);
    if (auto* weapons = player.getComponent<playerWeaponsManager>())
        beam.mainCameraTransform = weapons->getMainCameraTransform();
    // Switched off before the listeners are attached, so the beam waits for the first press.
    beam.setLaserEnabledState(false);
    // The listener carries a fixed argument: a press passes true and a release passes false. The
    // beam therefore follows the button's state, where a toggle could get out of step with it.
    w.downButtonAction.addPersistentListener(beam, &simpleLaser::setLaserEnabledState, true);
    w.upButtonAction.addPersistentListener(beam, &simpleLaser::setLaserEnabledState, false);
    cutterParts().beam = &beam;
}

}  // namespace

void buildBeamCutterStation(std::vector<std::string>& journal) {
    provingSouthGround();
    SceneObject& body = provingBlock("Beam Cutter Target", kTarget, Vector3(0.9f, 2, 0.9f),
                                     Color(0.4f, 0.45f, 0.5f, 1));
    cutterParts().target = &provingTarget(body, 100);
    journal.push_back("proving: the beam cutter's target stands at x 34 on the south ground");
}

// The weapon comes first because the run later takes it up by the name in kCutterWeapon. The
// station is added even if no weapon came back, and the route then runs without a beam.
void playBeamCutterStation(LevelPlayer& player) {
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kCutterWeapon))
        addBeam(*weapon, player.object);
    player.object.addComponent<BeamCutterStation>().journal = &player.journal;
}

}  // namespace content

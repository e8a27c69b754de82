/*
 * Gives the player a power that shines a cutting beam from his view, and has him cut a log with it
 * in two sweeps. The building side joins a cutter, a beam, a cut plane that hangs from the view,
 * and an entry in the list of powers whose key press and release switch the vision on and off. The
 * station picks that power, aims, holds the key while it turns the view across the log, and counts
 * the pieces in the scene after each sweep. The log must be built first, since that also clears
 * the shared reference.
 */
#include "content/levels/proving/strip/provingLaserVision.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelCuts.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/laserVision/laserVisionSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Both the name of the power and what the station compares the current power with, so the two
// cannot drift apart.
constexpr const char* kPowerName = "Laser Vision";
// The layer of what the beam may cut.
constexpr int kCuttableLayer = 14;
// The log is 1.2 wide, 1.6 high and 0.6 deep round this point: it stands on the ground, and its
// face towards the player is at z -10.7.
const Vector3 kLog(20, 0.8f, -11);
const Vector3 kStand(20, 0, -7.6f);
const Vector3 kStrip(15, 0, -2.5f);

struct LaserVisionParts {
    engine::Ref<laserVisionSystem> vision;
};
LaserVisionParts& visionParts() {
    static LaserVisionParts parts;
    return parts;
}

class LaserVisionStation : public WeaponHandsStation {
  public:
    LaserVisionStation() : WeaponHandsStation("laser vision", kLaserVisionStart, kLaserVisionEnd) {}

  private:
    // The beam's state at the last call of watch.
    bool wasOn = false;
    // The earliest level time at which the next-power key may be pressed again.
    float nextPress = 0;

    otherPowers* powers() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        return registry ? registry->getOtherPowers() : nullptr;
    }
    // Empty when there is no power system or no current power, which never equals the name looked
    // for.
    std::string currentPower() const {
        otherPowers* p = powers();
        const otherPowers::Powers* power = p ? p->getCurrentPower() : nullptr;
        return power ? power->Name : std::string();
    }
    // The log's pieces standing in the scene (the whole log is one).
    static int pieces() {
        int n = 0;
        // Finding the name at position 0 means it begins with "Practice Log", so pieces whose
        // names extend the log's count as well. Inactive ones are left out.
        for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>())
            if (s->sceneObject().activeInHierarchy() &&
                s->sceneObject().name().rfind("Practice Log", 0) == 0)
                ++n;
        return n;
    }
    std::string status() const {
        const int n = pieces();
        return "the log in " + std::to_string(n) + (n == 1 ? " piece" : " pieces");
    }
    // Queues a turn of the view from one point to the other. Each look is followed by a step that
    // waits until the view has arrived; without the first wait the second look would replace it
    // and the sweep would start from the wrong place.
    void sweep(Vector3 from, Vector3 to) {
        actions.push_back({0.2f, [this, from] {
                               lookAt(from);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
        actions.push_back({0.6f, [this, to] {
                               lookAt(to);
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget(); }});
    }
    void begin() override {
        note("the log stands whole: " + status());
        walk(kStand, "walk to the log");
        actions.push_back({0.2f, [this] {
                               // Tested before pressing, so a power already chosen is not passed
                               // over. Otherwise N is pressed at most every 0.4 of the level's
                               // clock, each press having time to take effect: after one at 100,
                               // the next comes at 100.4 or later.
                               if (currentPower() == kPowerName) return true;
                               if (levelTime() < nextPress) return false;
                               nextPress = levelTime() + 0.4f;
                               tap(KeyCode::N, "press N, next power");
                               return false;
                           }});
        actions.push_back({0.2f, [this] { return tap(KeyCode::U, "press U, aim the power"); }});
        // Both ends are the same point: this only brings the view to the start of the cut while
        // the beam is still off.
        sweep(kLog + Vector3(-0.8f, 0.45f, 0.3f), kLog + Vector3(-0.8f, 0.45f, 0.3f));
        actions.push_back({0.3f, [this] { return hold(KeyCode::B, "hold B: laser vision"); }});
        // From 0.8 left of the centre to 0.8 right of it, while the log reaches only 0.6 either
        // way, so the beam crosses the full width. The height is 0.8 + 0.45 = 1.25.
        sweep(kLog + Vector3(-0.8f, 0.45f, 0.3f), kLog + Vector3(0.8f, 0.45f, 0.3f));
        actions.push_back({0.5f, [this] {
                               note("after the first sweep: " + status());
                               frameKeyMoment(Vector3(22.5f, 2, -8), Vector3(20, 0.9f, -11));
                               return true;
                           }});
        // Back the other way at a height of 0.5. B is still held, but the move down between the
        // sweeps is made at x 20.8, past the log's side at 20.6.
        sweep(kLog + Vector3(0.8f, -0.3f, 0.3f), kLog + Vector3(-0.8f, -0.3f, 0.3f));
        actions.push_back({0.5f, [this] { return letGo(KeyCode::B, "let go of B"); }});
        actions.push_back({0.3f, [this] {
                               note("after the second sweep: " + status());
                               return true;
                           }});
        actions.push_back({0.2f, [this] { return tap(KeyCode::U, "press U, stop aiming"); }});
        // Ends the station's hold on the view before the walk back.
        actions.push_back({0.2f, [this] {
                               stopLooking();
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    void watch() override {
        // The base class has its own watching to do, which this override would otherwise replace.
        WeaponHandsStation::watch();
        laserVisionSystem* vision = visionParts().vision.get();
        const bool on = vision && vision->laserVisionActive;
        if (on != wasOn) note(on ? "the laser beam shines from the eyes" : "the laser beam is out");
        wasOn = on;
    }
};

// The beam and its cut: the player's cutter, the vision on the player, its beam along the view
// and the cut reference with the cut's plane (level in the reference's own frame, turned about
// the view's direction by the beam's movement).
void addLaserVision(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    otherPowers* powers = registry ? registry->getOtherPowers() : nullptr;
    auto* weapons = player.getComponent<playerWeaponsManager>();
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Without a power list or a view to hang the beam from, nothing is added and the station sees
    // the beam as off.
    if (!powers || !view) return;

    auto& cutter = player.addComponent<sliceSystem>();
    // A mask, not a layer number: the one bit for the layer the log is put on.
    cutter.targetToDamageLayer = 1 << kCuttableLayer;
    cutter.playerGameObject = &player;
    cutter.forceToApplyToCutPart = 2;

    SceneObject& beam = SceneObject::create("Laser Vision Beam", view);
    // The beam is 6 long and centred 3.2 ahead, so it begins 0.2 in front of the view and ends at
    // 6.2. It sits slightly below the eye line.
    beam.transform().setLocalPosition(Vector3(0, -0.05f, 3.2f));
    giveBoxLook(beam, Vector3(0.03f, 0.03f, 6));
    giveColourLook(beam, Color(1, 0.15f, 0.1f, 1), "Laser Vision Beam");
    beam.setActive(false);

    // The reference hangs from the view: it looks where the view looks and only turns about
    // that direction.
    SceneObject& reference = SceneObject::create("Laser Vision Cut", view);
    reference.transform().setLocalRotation(Quaternion::identity());
    // Makes an empty marker in the reference's own frame, so the markers turn with it as one.
    const auto point = [&reference](const char* name, Vector3 local) -> engine::Transform& {
        SceneObject& o = SceneObject::create(name, &reference.transform());
        o.transform().setLocalPosition(local);
        return o.transform();
    };
    engine::Transform& cutAt = point("Laser Vision Cut Position", Vector3(0, 0, 1.5f));

    auto& vision = player.addComponent<laserVisionSystem>();
    // Everything except the player himself and the trigger volumes, so neither stops the beam.
    vision.mainLayermask =
        ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
    vision.laserRaycastDistance = 30;
    vision.minLaserMovementToActivateSlice = 0.3f;
    vision.sliceObjectsActiveRate = 0.5f;
    vision.laserPositionTransform = view;
    vision.laserDirectionTransform = view;
    vision.laserGameObject = &beam;
    vision.mainSliceSystem = &cutter;
    vision.cutParentRefence = &reference.transform();
    vision.cutOverlapBoxSize = Vector3(1.5f, 0.1f, 3);
    vision.cutPositionTransform = &cutAt;
    vision.cutDirectionTransform = &cutAt;
    // The three points have a local y of 0 and do not lie on one line, so they fix a plane that
    // contains the view's direction. Turning the reference about that direction tilts the cut
    // without moving it off the aim.
    vision.planeDefiner1 = &point("Laser Vision Plane 1", Vector3(-0.5f, 0, 1.5f));
    vision.planeDefiner2 = &point("Laser Vision Plane 2", Vector3(0, 0, 3));
    vision.planeDefiner3 = &point("Laser Vision Plane 3", Vector3(0.5f, 0, 1.5f));

    // The power: held, the fire-power key keeps the vision on.
    otherPowers::Powers power;
    power.Name = kPowerName;
    // One past the powers already there: with five in the list this becomes number 6.
    power.numberKey = static_cast<int>(powers->shootsettings.powersList.size()) + 1;
    power.powerEnabled = true;
    power.amountPowerNeeded = 0;
    power.powerWithAbility = true;
    power.useDownButton = true;
    // Press passes true and release passes false, so the vision lasts as long as the key is held.
    power.downButtonAction.addPersistentListener(
        vision, &laserVisionSystem::setLaserVisionActiveState, true);
    power.useUpButton = true;
    power.upButtonAction.addPersistentListener(
        vision, &laserVisionSystem::setLaserVisionActiveState, false);
    // The list takes a copy, so the whole entry has to be set up before this.
    powers->shootsettings.powersList.push_back(power);
    // Raises the number of slots only if the new power would not fit: 5 becomes 6 for power 6,
    // while 10 stays 10.
    powers->shootsettings.powersSlotsAmount =
        std::max(powers->shootsettings.powersSlotsAmount, power.numberKey);
    visionParts().vision = &vision;
}

}  // namespace

void buildLaserVisionStation(std::vector<std::string>& journal) {
    // Clears what an earlier build left. Run after the play function, it would also drop the
    // vision the station watches.
    visionParts() = {};
    // One size for both the collider and the look, so the beam meets the log where it is drawn.
    const Vector3 size(1.2f, 1.6f, 0.6f);
    SceneObject& log = SceneObject::create("Practice Log");
    log.setLayer(kCuttableLayer);
    log.transform().setPosition(kLog);
    log.addComponent<engine::BoxCollider>(size);
    giveBoxLook(log, size);
    giveColourLook(log, Color(0.55f, 0.38f, 0.2f, 1), "Practice Log");
    // Cut, it lies cut after a load.
    makeCutsPersistent(log.addComponent<surfaceToSlice>(), "Practice Log");
    journal.push_back("proving: the practice log stands at x 20, south of the strip");
}

void playLaserVisionStation(LevelPlayer& player) {
    // The power is added before the station that will look for it in the player's list.
    addLaserVision(player.object);
    player.object.addComponent<LaserVisionStation>().journal = &player.journal;
}

}  // namespace content

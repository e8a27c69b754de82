/*
 * Builds a turret that can be manned and scripts the pilot's visit to it. The build assembles a
 * vehicle whose root stands still while a chassis under it turns, then leaves references to the
 * working parts in one shared static. The station, added to the player, queues its whole visit in
 * begin(); the queued lambdas run later and read those references at that moment, so the build has
 * to come first for the notes to hold real headings.
 */
#include "content/levels/proving/eastGround/provingGunEmplacement.h"

#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/vehicles/controllers/turretController.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The base box is 1 tall and centred on the root, so a height of 0.5 puts its underside at y 0.
const Vector3 kTurretAt(134, 0.5f, 17);
// Degrees, used for both components of the turret's clamp.
constexpr float kLimit = 60;

// The link between the build and the station; users check each reference for null before following
// it.
struct EmplacementParts {
    engine::Ref<turretController> turret;
    engine::Ref<SceneObject> chassis;
    engine::Ref<IKDrivingSystem> rider;
};
EmplacementParts& emplacementParts() {
    static EmplacementParts parts;
    return parts;
}

class GunEmplacementStation : public ProvingStation {
  public:
    GunEmplacementStation()
        : ProvingStation("gun emplacement", kGunEmplacementStart, kGunEmplacementEnd) {}

  private:
    // False also when the rider is gone, so a wait for boarding then runs to its time limit while
    // a wait for leaving ends at once.
    bool aboard() const {
        IKDrivingSystem* rider = emplacementParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // The chassis' turn from rest: right is positive.
    static std::string heading() {
        // Euler angles may come back as 0 to 360, so a turn to the left is folded to a negative
        // number: 300 becomes -60, while 60 stays 60.
        SceneObject* chassis = emplacementParts().chassis.get();
        if (!chassis) return "?";
        float y = chassis->transform().localEulerAngles().y;
        if (y > 180) y -= 360;
        return format("the gun turned %.0f deg", y + 0.0f);
    }
    // Nothing is done here beyond filling the queue; a step whose lambda returns a condition holds
    // the queue until that condition is true.
    void begin() override {
        walkWay(EastWay::there());
        // This stops at x 132.4, inside the reach box (x 132 to 136) but 0.8 short of the base's
        // west face at 133.2.
        walk(Vector3(kTurretAt.x - 1.6f, 0, kTurretAt.z), "walk to the gun emplacement");
        actions.push_back({0, [this] { return use("Gun Emplacement"); }});
        // The time limit lets the script go on, and its notes show the failure, if the pilot never
        // gets aboard.
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 70; }});
        actions.push_back({1, [this] {
                               note("manning the gun: " + heading());
                               return true;
                           }});
        stick(0, 1, "the stick right", 2);
        actions.push_back({0, [this] {
                               note("held right: " + heading());
                               return true;
                           }});
        // Held far shorter than the push to the right, so the next note shows a partial return and
        // not the opposite limit.
        stick(0, -1, "the stick left", 0.6f);
        stick(0, 0, "the stick let go", 1);
        actions.push_back({0, [this] {
                               // The heading is noted before the key is pressed, while the gunner
                               // still holds the gun.
                               note("turned back a little: " + heading());
                               return tap(engine::KeyCode::E, "press E to get off");
                           }});
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 80; }});
        // The pause gives the chassis time to move after the gunner has left, so this heading can
        // be compared with the last one.
        actions.push_back({1.5f, [this] {
                               note("off the gun: " + heading());
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

}  // namespace

void buildGunEmplacementStation(std::vector<std::string>& journal) {
    // Drops references from an earlier build, so the station can't read a turret that belongs to
    // another run.
    emplacementParts() = {};
    provingEastGround();
    // The same spec goes to startVehicle and rigVehicle, so body and controller are set up from
    // one set of figures.
    const VehicleBody spec{.name = "Gun Emplacement",
                           .action = "Man",
                           .mass = 500,
                           .angularDrag = std::nullopt,
                           .useGravity = false,
                           .boxSize = Vector3(1.6f, 1, 1.6f),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(4, 2.4f, 4),
                           .reachCenter = Vector3(0, 0.5f, 0),
                           .health = 200};
    VehicleShell shell = startVehicle(spec, kTurretAt, Quaternion::identity());
    SceneObject& root = *shell.root;
    // It stands fixed: only its chassis turns.
    shell.body->setIsKinematic(true);
    auto& turret = rigVehicle<turretController>(shell, spec);
    // Whatever must turn with the gun hangs under this object: barrel, shield, seat and camera.
    // The base hangs under the root and stays put.
    SceneObject& chassis = SceneObject::create("Gun Emplacement Chassis", &root.transform());
    chassis.transform().setLocalPosition(Vector3(0, 0.5f, 0));
    SceneObject& base = SceneObject::create("Gun Emplacement Base", &root.transform());
    giveBoxLook(base, Vector3(1.6f, 1, 1.6f));
    SceneObject& barrel = SceneObject::create("Gun Emplacement Barrel", &chassis.transform());
    // The barrel is 1.8 long and centred 1.1 ahead, so it runs from 0.2 to 2.0 in front of the
    // pivot and passes through the shield's plane at 0.3.
    barrel.transform().setLocalPosition(Vector3(0, 0.6f, 1.1f));
    giveBoxLook(barrel, Vector3(0.25f, 0.25f, 1.8f));
    SceneObject& shield = SceneObject::create("Gun Emplacement Shield", &chassis.transform());
    shield.transform().setLocalPosition(Vector3(0, 0.7f, 0.3f));
    giveBoxLook(shield, Vector3(1.4f, 0.8f, 0.1f));
    // The gunner's seat behind the shield, turning with the chassis.
    shell.rider->IKVehiclePassengersList = {
        driverSeat("Gunner Seat", chassis.transform(), Vector3(0, 0.1f, -0.4f), 1.6f, -0.5f, 3)};
    // The controller is given the same object that heading() measures.
    turret.vehicleParts.chassis = &chassis;
    turret.settings.turretCanRotate = true;
    turret.settings.rotationLimited = true;
    turret.settings.rotationSpeed = 1;
    // Both components are equal, so the gun may turn as far to one side as to the other.
    turret.settings.clampTiltXTurret = engine::Vector2(kLimit, kLimit);

    SceneObject& cameraRig = separatePart(shell, "Gun Emplacement Camera");
    // Under the chassis the camera rig follows the gun's turn, and it belongs to the root's tree,
    // which is why the stand below lists the root alone.
    cameraRig.transform().setParent(&chassis.transform(), false);
    addChaseCamera(shell, cameraRig, {1.6f, 4, 10, false});
    shell.hub->setColliderList();
    standInWindow("Gun Emplacement Stand", {&root}, kGunEmplacementStart, kGunEmplacementEnd);

    EmplacementParts& parts = emplacementParts();
    parts.turret = &turret;
    parts.chassis = &chassis;
    parts.rider = shell.rider;
    journal.push_back("proving: the gun emplacement stands on the west lane, x 134");
}

void playGunEmplacementStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, so the journal must outlive the
    // component.
    player.object.addComponent<GunEmplacementStation>().journal = &player.journal;
}

}  // namespace content

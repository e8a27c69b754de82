/*
 * Builds a rideable hovercraft and scripts a short ride on it. The build sets up the body, the
 * hover controller with its engines and handlebars, and a separate camera rig, then stores
 * references in a shared static. The station queues its steps in begin() and, as each one runs,
 * reads height, speed and bar angles through those references. Steps that depend on the craft or
 * the rider wait for a condition with a time limit, so the ride moves on even if boarding or
 * braking fails.
 */
#include "content/levels/proving/eastGround/provingHovercraft.h"

#include <cmath>
#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/animationCurve.h"
#include "engine/physics/rigidbody.h"
#include "src/vehicles/controllers/hoverCraftController.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The craft starts in the air: its hull is 0.6 tall, so the underside is at y 0.9.
const Vector3 kCraftAt(150, 1.2f, -15);

// Filled at the end of the build and read by the station, which treats a missing part as zero or
// as nobody aboard.
struct HovercraftParts {
    engine::Ref<SceneObject> craft;
    engine::Ref<hoverCraftController> drive;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<engine::Transform> leftBar, rightBar;
};
HovercraftParts& hovercraftParts() {
    static HovercraftParts parts;
    return parts;
}

// A handlebar's turn about its own x, either side of level.
float barAngle(const engine::Ref<engine::Transform>& bar) {
    // A missing bar reads as level, so the note can still be written.
    if (!bar) return 0;
    // Angles above 180 are folded to negative ones: 345 becomes -15, while 15 stays 15.
    const float x = bar->localEulerAngles().x;
    // Plus zero: a level bar reads 0, not -0.
    return (x > 180 ? x - 360 : x) + 0.0f;
}

class HovercraftStation : public ProvingStation {
  public:
    HovercraftStation() : ProvingStation("hovercraft", kHovercraftStart, kHovercraftEnd) {}

  private:
    bool aboard() const {
        IKDrivingSystem* rider = hovercraftParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // The full length of the velocity, so bobbing up and down counts as well as travel. Without a
    // craft or a body it is 0, which also satisfies the wait for a stop.
    float speed() const {
        SceneObject* craft = hovercraftParts().craft.get();
        const auto* body = craft ? craft->getComponent<engine::Rigidbody>() : nullptr;
        return body ? body->velocity().magnitude() : 0;
    }
    // How high the craft floats, its speed and its handlebars.
    std::string state() const {
        // Speed is held in metres per second and printed in km/h: 10 m/s reads as 36 km/h.
        const HovercraftParts& p = hovercraftParts();
        const float height = p.craft ? p.craft->transform().position().y : 0;
        return format("floating at %.1f m", height) + format(", at %.0f km/h", speed() * 3.6f) +
               format(", handlebars left %.0f deg", barAngle(p.leftBar)) +
               format(" right %.0f deg", barAngle(p.rightBar));
    }

    void begin() override {
        walkWay(EastWay::there());
        // This stops at x 148.4, just inside the reach box, whose west side is at 148.2, and 0.8
        // clear of the skirt. A stand 0.3 farther west would be out of reach.
        walk(Vector3(kCraftAt.x - 1.6f, 0, kCraftAt.z), "walk to the hovercraft");
        // Noted before boarding, to have the unridden craft's height and bar angles to compare
        // with the later notes.
        actions.push_back({0.2f, [this] {
                               note("at the hovercraft: " + state());
                               return true;
                           }});
        actions.push_back({0, [this] { return use("Hover Dock Hovercraft"); }});
        // Boarding takes time, so the stick must not be pushed before the rider is seated; the
        // limit keeps a failed boarding from holding the queue.
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 70; }});
        actions.push_back({1, [this] {
                               note("on the hovercraft: " + state());
                               return true;
                           }});
        stick(1, 0, "the stick forward", 1.5f);
        actions.push_back({0, [this] {
                               note("riding north: " + state());
                               return true;
                           }});
        // Forward stays pressed during the turn, so the craft is still driven while it steers.
        stick(1, 1, "the stick forward and right", 1);
        actions.push_back({0, [this] {
                               note("turning right: " + state());
                               return true;
                           }});
        // No hold time is needed, because the next step does the waiting, by speed.
        stick(0, 0, "the stick let go", 0);
        // A floating body may never be quite still, so below 0.5 m/s, or 1.8 km/h, counts as
        // stopped.
        actions.push_back({0, [this] { return speed() < 0.5f || levelTime() > start_ + 95; }});
        // A short settling time, then the place and state are noted before the key is pressed, so
        // the note describes the craft with its rider still on.
        actions.push_back({0.5f, [this] {
                               const SceneObject* craft = hovercraftParts().craft.get();
                               const Vector3 at = craft ? craft->transform().position() : Vector3();
                               note(format("braked to a stop at x %.0f", at.x) +
                                    format(" z %.0f: ", at.z) + state());
                               return tap(engine::KeyCode::E, "press E to get off");
                           }});
        // True at once if the rider reference is gone; otherwise it waits for the pilot to get off
        // or for the time limit.
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 100; }});
        actions.push_back({1, [this] {
                               note("off the hovercraft: " + state());
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

// A handlebar: a grip on a short stem at the front of the craft, turned about its x.
engine::Transform& handlebar(const char* name, engine::Transform& craft, float x) {
    // The pivot is returned and not the grip. The grip sits 0.15 above it, so a turn about x
    // swings the grip forward or back.
    engine::Transform& bar = vehiclePoint(name, craft, Vector3(x, 0.6f, 0.7f));
    SceneObject& grip = SceneObject::create(std::string(name) + " Grip", &bar);
    grip.transform().setLocalPosition(Vector3(0, 0.15f, 0));
    giveBoxLook(grip, Vector3(0.45f, 0.08f, 0.08f));
    return bar;
}

}  // namespace

void buildHovercraftStation(std::vector<std::string>& journal) {
    // Clears references left by an earlier build before new ones are stored.
    hovercraftParts() = {};
    provingEastGround();
    // Gravity is on, so the hover engines have to carry the craft's weight.
    const VehicleBody spec{.name = "Hover Dock Hovercraft",
                           .action = "Ride",
                           .mass = 300,
                           .angularDrag = 2,
                           .useGravity = true,
                           .boxSize = Vector3(1.4f, 0.6f, 2.6f),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(3.6f, 3, 4),
                           .reachCenter = Vector3::zero(),
                           .health = 100};
    VehicleShell shell = startVehicle(spec, kCraftAt, Quaternion::identity());
    SceneObject& root = *shell.root;
    auto& craft = rigVehicle<hoverCraftController>(shell, spec);
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *shell.rider, "hovercraft");
    shell.rider->IKVehiclePassengersList = {
        driverSeat("Rider Seat", root.transform(), Vector3(0, 0.3f, -0.2f), 1.4f, 0, 4)};

    // A mask with each layer's bit set except two: the vehicle layer, which would include other
    // vehicles, and the trigger volumes. Were those layers 3 and 5, the bits worth 8 and 32 would
    // be clear.
    craft.settings.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    craft.settings.steerAngleLimit = 15;
    craft.settings.inAirMovementMultiplier = 0.2f;
    craft.maxSpeed = 10;
    craft.maxForwardAcceleration = 8;
    craft.maxReverseAcceleration = 5;
    // The curve falls in a straight line from 1 at 0 to 0.4 at 1, so halfway it gives 0.7: the
    // push weakens towards the far end.
    craft.accelerationCurve = engine::AnimationCurve::linear(0, 1, 1, 0.4f);
    craft.maxSteeringTorque = 600;
    craft.steerBrakingTorque = 600;
    // Little sideways slip; let go, the main engine brakes it to a stop in a few metres.
    craft.extraRigidbodyForce = Vector3(2, 0, 0.5f);
    // Braking from 10 m/s at a steady 8 m/s² would take 1.25 seconds and a little over 6 metres.
    craft.autoBrakingDeceleration = 8;
    // The same figure as maxSpeed above; change the two together.
    craft.vehicleControllerSettings.maxForwardSpeed = 10;
    craft.setNormal(Vector3(0, 1, 0));
    // Four hover engines at the corners, the main engine at the tail.
    for (const Vector3 at :
         {Vector3(-0.6f, -0.25f, 1.1f), Vector3(0.6f, -0.25f, 1.1f), Vector3(-0.6f, -0.25f, -1.1f),
          Vector3(0.6f, -0.25f, -1.1f), Vector3(0, -0.2f, -1.3f)}) {
        // A fresh settings object for each point, filled completely before it joins the list.
        hoverCraftController::hoverEngineSettings engine;
        // The list already holds four engines when the fifth point comes up, so the order of the
        // points decides which is the main engine. The tail point must stay last, and a hover
        // engine added before it would shift the role.
        engine.mainEngine = craft.hoverEngineList.size() == 4;
        engine.Name = engine.mainEngine ? "Main Engine" : "Hover Engine";
        // The name has to be chosen first, since the new point is named after it.
        engine.engineTransform = &vehiclePoint(engine.Name.c_str(), root.transform(), at);
        craft.hoverEngineList.push_back(engine);
    }
    // The bars sit at equal distances either side of the middle. The controller gets the pivots,
    // and the station later reads the angles of these same two.
    craft.otherCarParts.leftHandLebar = &handlebar("Left Handlebar", root.transform(), -0.35f);
    craft.otherCarParts.rightHandLebar = &handlebar("Right Handlebar", root.transform(), 0.35f);

    SceneObject& hull = SceneObject::create("Hovercraft Hull", &root.transform());
    giveBoxLook(hull, Vector3(1.4f, 0.6f, 2.6f));
    SceneObject& skirt = SceneObject::create("Hovercraft Skirt", &root.transform());
    // Centred on the hull's lower edge and slightly larger than the hull, so it shows as a rim 0.1
    // wide at the sides and 0.15 at the ends.
    skirt.transform().setLocalPosition(Vector3(0, -0.3f, 0));
    giveBoxLook(skirt, Vector3(1.6f, 0.15f, 2.9f));

    SceneObject& cameraRig = separatePart(shell, "Hovercraft Camera");
    // The rig is not put under the craft, so it needs a starting pose of its own, the same as the
    // craft's.
    cameraRig.transform().setPositionAndRotation(kCraftAt, Quaternion::identity());
    addChaseCamera(shell, cameraRig, {1.8f, 6, 10, false});
    shell.hub->setColliderList();

    // The camera rig is listed beside the root because it isn't parented to the craft here.
    standInWindow("Hover Dock Stand", {&root, &cameraRig}, kHovercraftStart, kHovercraftEnd);
    HovercraftParts& parts = hovercraftParts();
    parts.craft = &root;
    parts.drive = &craft;
    parts.rider = shell.rider;
    // Taken back from the controller's own fields, so the notes report on the bars it was given.
    parts.leftBar = craft.otherCarParts.leftHandLebar.get();
    parts.rightBar = craft.otherCarParts.rightHandLebar.get();
    journal.push_back("proving: the hovercraft floats at the hover dock, x 150");
}

void playHovercraftStation(LevelPlayer& player) {
    player.object.addComponent<HovercraftStation>().journal = &player.journal;
}

}  // namespace content

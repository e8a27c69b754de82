/*
 * Builds a ball that a player can ride and queues the steps of a pilot who tries it out. The build
 * half makes the vehicle from its root outward: collider, controller, shell, gravity, camera, and
 * then the links between them. It leaves references to the ball, its shell and its rider in one
 * static record, which the driver half reads to tell whether the pilot is aboard and how fast the
 * ball goes. The build has to run before the play function's steps, since it empties and refills
 * that record.
 */
#include "content/levels/proving/eastGround/provingRollingBall.h"

#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/sphereController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The centre sits at 0.55 with a collider radius of 0.5, so the ball starts 0.05 clear of height 0
// and settles instead of starting inside the ground.
const Vector3 kBallAt(179, 0.55f, 0);

// References to scene objects the build made. The readers test them, as an object may be gone by
// the time a step runs.
struct BallParts {
    engine::Ref<SceneObject> ball, shell;
    engine::Ref<IKDrivingSystem> rider;
};
// The static is made at the first call and shared by the build and the driver, which have no other
// link to each other.
BallParts& ballParts() {
    static BallParts parts;
    return parts;
}

class RollingBallStation : public ProvingStation {
  public:
    RollingBallStation() : ProvingStation("rolling ball", kRollingBallStart, kRollingBallEnd) {}

  private:
    // The station is a component of the player, so sceneObject() is the passenger asked about.
    // With no rider the answer is false, which also ends the wait for getting out.
    bool aboard() const {
        IKDrivingSystem* rider = ballParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // Speed is turned from m/s into km/h, so the full 8 m/s reads as 29 km/h. Adding 0.0f turns a
    // negative zero angle into plain zero, which would otherwise print as "-0".
    std::string state() const {
        const BallParts& p = ballParts();
        if (!p.ball || !p.shell) return "?";
        const auto* body = p.ball->getComponent<engine::Rigidbody>();
        const Vector3 at = p.ball->transform().position();
        return format("the ball at z %.0f", at.z) +
               format(", %.0f km/h", body ? body->velocity().magnitude() * 3.6f : 0) +
               format(", its shell turned %.0f deg", p.shell->transform().eulerAngles().x + 0.0f);
    }
    // Only queues steps; the lambdas run later, in this order, and read the ball's state at that
    // time.
    void begin() override {
        walkWay(EastWay::there());
        // Well inside its reach, from whichever way he comes.
        walk(Vector3(kBallAt.x - 0.9f, 0, kBallAt.z), "walk to the ball");
        actions.push_back({0, [this] { return use("Rolling Ball"); }});
        // Waits until he is seated, but gives up 80 s after start_ so that a missed boarding can't
        // hold the queue. The later limits, 95 and 100, rise with the order of the steps and stay
        // within the 125 s between the station's start and end.
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 80; }});
        actions.push_back({1, [this] {
                               note("in the ball: " + state());
                               return true;
                           }});
        stick(1, 0, "the stick forward", 2);
        actions.push_back({0, [this] {
                               frameKeyMoment(Vector3(183, 2.5f, 6),
                                              ballParts().ball->transform().position());
                               note("rolling: " + state());
                               return true;
                           }});
        // The stick has to be centred before the wait below, or the ball would be driven on and
        // the wait would end only by its time limit.
        stick(0, 0, "the stick let go", 0);
        actions.push_back(
            {0, [this] {
                 const auto* body = ballParts().ball
                                        ? ballParts().ball->getComponent<engine::Rigidbody>()
                                        : nullptr;
                 // Below 0.3 m/s counts as stopped, since a sliding body may take long to reach
                 // exactly zero. A missing body ends the wait at once.
                 return !body || body->velocity().magnitude() < 0.3f || levelTime() > start_ + 95;
             }});
        actions.push_back({0.5f, [this] {
                               note("rolled to a stop: " + state());
                               return tap(engine::KeyCode::E, "press E to get out");
                           }});
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 100; }});
        actions.push_back({1, [this] {
                               note("out of the ball");
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

}  // namespace

void buildRollingBallStation(std::vector<std::string>& journal) {
    // Drops references from an earlier build, so that state() answers "?" until the new ball is
    // recorded at the end.
    ballParts() = {};
    provingEastGround();
    // The 0.2 box lies wholly within the 0.5 sphere added below, its corners about 0.17 from the
    // centre, so the sphere is what meets the ground. The reach extends 1.3 to each side, and the
    // pilot stops 0.9 west of the centre.
    const VehicleBody spec{.name = "Rolling Ball",
                           .action = "Get in",
                           .mass = 80,
                           .angularDrag = std::nullopt,
                           .useGravity = false,
                           .boxSize = Vector3(0.2f, 0.2f, 0.2f),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(2.6f, 2.4f, 2.6f),
                           .reachCenter = Vector3::zero(),
                           .health = 100};
    VehicleShell shell = startVehicle(spec, kBallAt, Quaternion::identity());
    SceneObject& root = *shell.root;
    // The ball's velocity is the controller's: it slides without friction and does not tumble
    // (its rider sits still inside), its shell rolled by the controller to match.
    auto& round = root.addComponent<engine::SphereCollider>(0.5f);
    auto& slick = engine::Engine::current()->createSceneAsset<engine::PhysicMaterial>(
        "Rolling Ball Slick", 0.0f, 0.0f, 0.0f);
    // Minimum takes the lower friction of the two surfaces: against ground of 0.6 the result is 0,
    // where an average would leave 0.3.
    slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    round.setMaterial(&slick);
    shell.body->setFreezeRotation(true);
    auto& ball = rigVehicle<sphereController>(shell, spec);
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *shell.rider, "ball");
    // The seat hangs on the root, whose rotation is frozen, and not on the shell, which would
    // carry the rider round with it.
    shell.rider->IKVehiclePassengersList = {
        driverSeat("Ball Seat", root.transform(), Vector3(0, 0, 0), 1.4f, 0, 3)};
    // Keep this equal to the collider's radius. A ball of 0.5 turns about 115 degrees for each
    // metre it rolls without slipping, so another value would not fit the distance covered.
    ball.sphereRadius = 0.5f;
    ball.maxSpeed = 8;
    // All layers except vehicles and trigger volumes, so that a probe can't take either for
    // ground.
    ball.probeMask = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    ball.climbMask = engine::LayerMask(0);
    ball.useClimbEnabled = false;
    // The same limit as maxSpeed above; change the two together.
    ball.vehicleControllerSettings.maxForwardSpeed = 8;

    SceneObject& look = SceneObject::create("Rolling Ball Shell", &root.transform());
    giveBoxLook(look, Vector3(0.9f, 0.9f, 0.9f));
    giveColourLook(look, engine::Color(0.3f, 0.7f, 0.9f, 1), "Rolling Ball Shell");
    // The controller is given the child's transform, so the visible roll stays apart from the
    // root, which carries the collider and the seat.
    ball.sphereTransform = &look.transform();

    auto& gravity = root.addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = shell.body;
    gravity.mainVehicleController = &ball;
    gravity.HUDManager = shell.hub;
    gravity.actionManager = shell.router;
    // Copies the controller's mask, so this has to come after probeMask is set.
    gravity.settings.layer = ball.probeMask;
    gravity.settings.rayDistance = 1;
    gravity.settings.vehicleRadius = 0.6f;
    shell.hub->vehicleGravitymanager = &gravity;

    SceneObject& cameraRig = separatePart(shell, "Rolling Ball Camera");
    cameraRig.transform().setPositionAndRotation(kBallAt, Quaternion::identity());
    // The camera and the gravity control are made separately and then pointed at each other. The
    // controller takes the rig object, the gravity control the camera component on it.
    auto& camera = addChaseCamera(shell, cameraRig, {1.2f, 5, 10, false});
    camera.gravityControl = &gravity;
    gravity.vehicleCameraManager = &camera;
    ball.settings.vehicleCamera = &cameraRig;
    shell.hub->setColliderList();
    // The camera rig is listed beside the root, and the window is the same one the driver's
    // station uses.
    standInWindow("Rolling Ball Stand", {&root, &cameraRig}, kRollingBallStart, kRollingBallEnd);

    BallParts& parts = ballParts();
    parts.ball = &root;
    parts.shell = &look;
    parts.rider = shell.rider;
    journal.push_back("proving: the rolling ball waits in the infield, x 179");
}

void playRollingBallStation(LevelPlayer& player) {
    player.object.addComponent<RollingBallStation>().journal = &player.journal;
}

}  // namespace content

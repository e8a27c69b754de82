/*
 * Builds a lapped car course and a posed hoverboard, then takes the player through both as a
 * scripted station. buildCircuitStation has to run first: it clears the shared CircuitParts, lays
 * the waypoints, fits the car with its driver, tracker and pit board, and leaves references to
 * what it made in circuitParts(). playCircuitStation then puts a CircuitStation on the player,
 * whose begin() queues the steps and whose watch() times the laps. The steps act through device
 * uses, key taps and stick positions, and read the outcome back through those references to write
 * their notes.
 */
#include "content/levels/proving/eastGround/provingCircuit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/hoverboardTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/electronicDevice.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/hoverBoardAnimationSystem.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/routes/WaypointCircuit.h"
#include "src/vehicles/routes/WaypointProgressTracker.h"
#include "src/vehicles/routes/remoteVehicleNavmeshOverride.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The route runs anticlockwise seen from above round x 140..190, z -25..50, its straights
// joined by cut corners; the car starts on the south straight heading east.
const Vector3 kRoute[] = {Vector3(150, 0, -25), Vector3(180, 0, -25), Vector3(190, 0, -12),
                          Vector3(190, 0, 37),  Vector3(180, 0, 50),  Vector3(150, 0, 50),
                          Vector3(140, 0, 37),  Vector3(140, 0, -12)};
// Six metres past the first waypoint at x 150, so the car begins on the leg towards the second one
// at x 180.
const Vector3 kCarAt(156, 0.8f, -25);
// The west lane, outside the route: the pit box, the pit board and the hoverboard.
const Vector3 kPitBox(131, 0.02f, 30);
// The pilot's stopping point; the board's post and its device are placed by offsets from it, so
// moving it moves the three together.
const Vector3 kBoardStand(126, 0, 12);
const Vector3 kHoverboardAt(124, 0.9f, -18);

// What the build functions hand over to the station. The station tests a reference for null before
// using it, so a step can still run when an object is gone.
struct CircuitParts {
    engine::Ref<SceneObject> car;
    engine::Ref<vehicleAINavMesh> driver;
    engine::Ref<WaypointProgressTracker> tracker;
    engine::Ref<WaypointCircuit> circuit;
    engine::Ref<carController> carDrive;
    engine::Ref<SceneObject> board;
    engine::Ref<hoverBoardAnimationSystem> pose;
    engine::Ref<IKDrivingSystem> boardRider;
    engine::Ref<engine::Transform> riderCentre;
    // Filled by both driveByComputer and buildPosedHoverboard, then passed whole to standInWindow.
    // The navigation agent and the two cameras are listed beside the vehicles they serve.
    std::vector<engine::Ref<SceneObject>> moving;
};
// One instance for the whole program, made on first use. It outlives a level, which is why
// buildCircuitStation empties it before filling it again.
CircuitParts& circuitParts() {
    static CircuitParts parts;
    return parts;
}

// Metres per second times 3.6, so 10 m/s reads as 36 km/h. A null object, or one without a
// rigidbody, counts as standing still, which also satisfies the waits for a low speed.
float speedKmh(const SceneObject* o) {
    const auto* body = o ? o->getComponent<engine::Rigidbody>() : nullptr;
    return body ? body->velocity().magnitude() * 3.6f : 0;
}

class CircuitStation : public ProvingStation {
  public:
    CircuitStation() : ProvingStation("circuit", kCircuitStart, kCircuitEnd) {}

  private:
    // The highest lap number already written down; watch() notes a lap when lapsDone() passes it,
    // so progress that slips back a little does not repeat a note.
    int lapsNoted = 0;
    float lapStartedAt = 0, topSpeed = 0;
    // Cleared for good when the car is called in: the lap broken off there, and the laps after it,
    // would give misleading times.
    bool watchLaps = true;
    // Whether the car's auto brake has been on since the window opened.
    bool autoBraked = false;

    SceneObject* car() const { return circuitParts().car.get(); }
    // Distance over the ground, with height left out so that the car's ride height does not count.
    // Without a car it returns a huge number, so a test for nearness fails instead of passing by
    // accident.
    float carDistanceTo(Vector3 at) const {
        if (!car()) return 1e9f;
        Vector3 d = car()->transform().position() - at;
        d.y = 0;
        return d.magnitude();
    }
    // Whole laps from the distance covered: with a Length of 200, a progress of 450 gives 2. This
    // relies on progressDistance growing on past Length from lap to lap. A Length of zero gives no
    // laps, which also avoids dividing by it.
    int lapsDone() const {
        const WaypointProgressTracker* t = circuitParts().tracker.get();
        const WaypointCircuit* c = circuitParts().circuit.get();
        return t && c && c->Length > 0 ? static_cast<int>(t->progressDistance / c->Length) : 0;
    }
    // The station is a component on the player's own object, so sceneObject() here is the pilot
    // being looked for among the riders.
    bool aboard() const {
        IKDrivingSystem* rider = circuitParts().boardRider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // The rider's turn to the riding side and his lean, as his body pivot holds them.
    std::string stance() const {
        const hoverBoardAnimationSystem* pose = circuitParts().pose.get();
        if (!pose) return "?";
        SceneObject* board = circuitParts().board.get();
        return format("the rider stands turned %.0f deg", pose->currentExtraBodyRotation) +
               format(" and leans %.0f deg", pose->gravityCenterAngleZ) +
               format(", the board at %.0f km/h", speedKmh(board)) +
               format(" rolled %.0f deg", board ? board->transform().eulerAngles().z : 0);
    }

    void watch() override {
        // Sampled before the watchLaps test below, because the braking of interest comes after the
        // call to the pit, when laps are no longer watched. The flag stays set, so the later note
        // still knows of a brake that has been released.
        if (carController* drive = circuitParts().carDrive.get(); drive && drive->autobrakeActive)
            autoBraked = true;
        if (!watchLaps) return;
        // The peak since the last noted lap; it starts again from zero with each note.
        topSpeed = std::max(topSpeed, speedKmh(car()));
        const int laps = lapsDone();
        // If progress jumps by more than one lap between two looks, a single note is written with
        // the newest number, and its time covers the whole jump.
        if (laps > lapsNoted) {
            lapsNoted = laps;
            note("the computer car completes lap " + std::to_string(laps) +
                 format(" in %.0f s", levelTime() - lapStartedAt) +
                 format(", at up to %.0f km/h", topSpeed));
            lapStartedAt = levelTime();
            topSpeed = 0;
        }
    }

    // Nothing happens to the level here beyond queueing the steps. Their lambdas look up the parts
    // and build their texts when they run, so the notes tell the state at that moment. A lambda
    // that returns a condition serves as a wait.
    void begin() override {
        // The first lap is timed from start_, the same base the time limits below are counted
        // from.
        lapStartedAt = start_;
        actions.push_back(
            {0, [this] {
                 note("the computer car sets off on its route: " +
                      std::string(circuitParts().driver && circuitParts().driver->usingTrackActive
                                      ? "route mode on"
                                      : "route mode off"));
                 return true;
             }});
        walkWay(EastWay::there());
        walk(kBoardStand, "walk to the pit board");
        // A full lap seen from the pit wall, then the car is called in.
        actions.push_back({0, [this] { return lapsDone() >= 1 || levelTime() > start_ + 60; }});
        // The name has to match the one given to provingDevice in driveByComputer. This first use
        // starts the device and so fires its start event, which takes the car off its route.
        actions.push_back({0.2f, [this] { return use("Pit Board"); }});
        actions.push_back(
            {0.5f, [this] {
                 vehicleAINavMesh* d = circuitParts().driver.get();
                 note(
                     std::string("the pit board calls the car in: ") +
                     (d && !d->usingTrackActive ? "route mode off" : "route mode on") +
                     (d && d->followingTarget ? ", heading for the pit box" : ", heading nowhere"));
                 watchLaps = false;
                 return true;
             }});
        // Both tests are needed: nearness alone would pass while the car is still rolling through,
        // and low speed alone would pass anywhere it stalls. The limit counts from start_ and not
        // from this step, so time lost earlier shortens this wait.
        actions.push_back({0, [this] {
                               return (carDistanceTo(kPitBox) < 6 && speedKmh(car()) < 1) ||
                                      levelTime() > start_ + 55;
                           }});
        actions.push_back(
            {0.5f, [this] {
                 // A driver without a currentTarget has let go of the pit box. The braking part
                 // comes from the flag watch() kept, not from the brake's state now.
                 vehicleAINavMesh* d = circuitParts().driver.get();
                 frameKeyMoment(Vector3(123, 5, 20), kPitBox + Vector3(0, 0.5f, 0));
                 note(format("the car stops %.1f m from the pit box", carDistanceTo(kPitBox)) +
                      (d && !d->currentTarget ? ", its driver let go of the pit box"
                                              : ", its driver still heads for the pit box") +
                      (autoBraked ? " and braked" : " without braking"));
                 return true;
             }});
        // The second use stops the device, and its stop event puts the tracker back to work.
        actions.push_back({1, [this] { return use("Pit Board"); }});
        actions.push_back({2, [this] {
                               vehicleAINavMesh* d = circuitParts().driver.get();
                               note(
                                   std::string("the pit board sends the car out: ") +
                                   (d && d->usingTrackActive ? "route mode on" : "route mode off") +
                                   format(", at %.0f km/h", speedKmh(car())));
                               return true;
                           }});
        // The hoverboard, south along the lane.
        walk(Vector3(kHoverboardAt.x - 1.4f, 0, kHoverboardAt.z), "walk to the hoverboard");
        // Found by the name buildPosedHoverboard sets on the board's root; the two strings must
        // stay the same.
        actions.push_back({0.2f, [this] { return use("Circuit Hoverboard"); }});
        // The notes and stick positions that follow make sense with the pilot on board, so the
        // script waits for him, up to the limit.
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 75; }});
        actions.push_back({1, [this] {
                               note("on the hoverboard: " + stance());
                               return true;
                           }});
        // The first number is forward or back and the second is sideways, as the labels show. A
        // last argument of 0 is used where a separate wait on the board's motion follows.
        stick(1, 0, "the stick forward", 1.5f);
        stick(1, 1, "the stick forward and right", 1.2f);
        actions.push_back({0, [this] {
                               note("turning right: " + stance());
                               return true;
                           }});
        stick(0, 0, "the stick let go", 0.8f);
        stick(-1, 0, "the stick back", 1.2f);
        actions.push_back({0, [this] {
                               note("riding backwards: " + stance());
                               return true;
                           }});
        // Forward again until the board stops.
        stick(1, 0, "the stick forward to stop", 0);
        actions.push_back(
            {0, [this] {
                 SceneObject* board = circuitParts().board.get();
                 const auto* body = board ? board->getComponent<engine::Rigidbody>() : nullptr;
                 // The velocity is turned into the board's own axes, where riding backwards is a
                 // negative z: at -3 m/s the wait goes on, at -0.1 it ends. This works whichever
                 // way the board has turned. Without a body there is nothing to wait for, and the
                 // test on body also covers a null board.
                 return !body ||
                        board->transform().inverseTransformDirection(body->velocity()).z > -0.2f;
             }});
        stick(0, 0, "the stick let go", 0);
        // The board may still be coasting or sliding sideways when the stick is let go, so getting
        // off waits for less than 2 km/h in whatever direction.
        actions.push_back({0, [this] {
                               return speedKmh(circuitParts().board.get()) < 2 ||
                                      levelTime() > start_ + 82;
                           }});
        actions.push_back({0.3f, [this] { return tap(KeyCode::E, "press E to get off"); }});
        // The pose is looked at and the walk home begun after the pilot has left the board, or at
        // the limit.
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 84; }});
        actions.push_back({0.5f, [this] {
                               // A pose that is gone reads as still running, so the note says
                               // "rests" just when the pose is there and reports it.
                               const hoverBoardAnimationSystem* pose = circuitParts().pose.get();
                               note(std::string("off the hoverboard: its rider pose ") +
                                    (pose && !pose->driving ? "rests" : "still runs"));
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

// The closed route: a circuit object whose children are its waypoints, numbered in order.
WaypointCircuit& buildRoute() {
    SceneObject& route = SceneObject::create("Circuit Route");
    auto& circuit = route.addComponent<WaypointCircuit>();
    // Counted up before use, so the waypoints are named "1" to "8" and each marker shares its
    // waypoint's number. The order of waypointList is the order they are driven in.
    int n = 0;
    for (const Vector3& at : kRoute) {
        SceneObject& w = SceneObject::create(std::to_string(++n).c_str(), &route.transform());
        w.transform().setPosition(at);
        circuit.waypointList.push_back(&w.transform());
        // Four centimetres thick and centred two above the ground, so the marker's underside lies
        // at ground level.
        provingBlock((std::string("Circuit Marker ") + std::to_string(n)).c_str(),
                     at + Vector3(0, 0.02f, 0), Vector3(1.2f, 0.04f, 1.2f),
                     Color(0.95f, 0.8f, 0.1f, 1));
    }
    // Has to follow the loop, since it works from the filled waypointList.
    circuit.CachePositionsAndDistances();
    return circuit;
}

// The car's computer driver, its route tracker and the pit board's override.
void driveByComputer(CarParts& car, WaypointCircuit& circuit, std::vector<std::string>& journal) {
    SceneObject& root = *car.root;
    // The driver plans on the level's navigation mesh when it is sent off the route.
    SceneObject& agentObject = SceneObject::create("Circuit Car Agent");
    agentObject.transform().setPosition(kCarAt);
    auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
    agent.radius = 0.3f;
    agent.speed = 8;
    auto& driver = root.addComponent<vehicleAINavMesh>();
    driver.agent = &agent;
    driver.mainInputActionManager = car.router;
    driver.mainVehicleHudManager = car.hub;
    driver.maxSpeed = 30;
    // Cautious only for its spin: the target rides a few metres ahead on the route.
    driver.m_CautiousMaxDistance = 1;
    driver.m_SteerSensitivity = 0.05f;
    driver.m_LateralWanderDistance = 1;
    driver.minDistanceToObjects = 4;

    // The driver and the tracker must share this one transform: the tracker moves it along the
    // route and the driver steers for it. Two different targets would leave the car chasing a
    // point that stands still.
    SceneObject& target = SceneObject::create("Circuit Car Target");
    driver.SetTarget(&target.transform());
    auto& tracker = root.addComponent<WaypointProgressTracker>();
    tracker.circuit = &circuit;
    tracker.vehicleAI = &driver;
    tracker.target = &target.transform();
    tracker.waypointActive = true;

    // The pit board: used, it calls the car off its route to the pit box, where the driver lets
    // go of its target and brakes; left, it sends the car out on its route again.
    SceneObject& pit =
        provingBlock("Pit Box", kPitBox, Vector3(5, 0.04f, 7), Color(0.8f, 0.25f, 0.2f, 1));
    // The override sits on the pit box itself, the place the car is called to.
    auto& recall = pit.addComponent<remoteVehicleNavmeshOverride>();
    recall.mainVehicleAINavMesh = &driver;
    recall.targetIsObject = true;
    recall.setAutoBrakeOnRemoveTargetState = true;
    recall.autoBrakeOnRemoveTarget = true;
    provingBlock("Pit Board Post", kBoardStand + Vector3(0, 0.6f, -0.9f), Vector3(0.3f, 1.2f, 0.3f),
                 Color(0.45f, 0.5f, 0.55f, 1));
    electronicDevice& board = provingDevice("Pit Board", kBoardStand + Vector3(0, 1, -0.3f),
                                            Vector3(1.4f, 2, 1.4f), "Call the car in");
    hidePromptWhileUsed(board);
    board.useEventOnStartUsingDevice = true;
    board.useEventOnStopUsingDevice = true;
    // The tracker is stopped as well as the driver being given a new target; otherwise the route
    // and the pit box would both be directing the car.
    board.eventOnStartUsingDevice.addPersistentListener(tracker,
                                                        &WaypointProgressTracker::stopTrackState);
    board.eventOnStartUsingDevice.addPersistentListener(
        recall, &remoteVehicleNavmeshOverride::setVehicleNavMeshTargetPosition);
    board.eventOnStopUsingDevice.addPersistentListener(
        tracker, &WaypointProgressTracker::activateTrackState);

    CircuitParts& parts = circuitParts();
    parts.car = &root;
    parts.driver = &driver;
    parts.tracker = &tracker;
    parts.circuit = &circuit;
    parts.carDrive = car.car;
    parts.moving.push_back(&root);
    parts.moving.push_back(&agentObject);
    parts.moving.push_back(&car.camera->sceneObject());
    // The returned position is not used. The call is made because the circuit fills in Length on a
    // route query, and Length is read just below and by lapsDone.
    circuit.GetRoutePosition(0);
    journal.push_back("proving: the computer car's route runs " +
                      format("%.0f m round the circuit", circuit.Length));
}

// The hoverboard with its rider's pose: the rider's seat hangs under a body pivot that the pose
// tilts against the board's lean and turns to the riding side.
void buildPosedHoverboard() {
    HoverboardParts parts = buildHoverboard(kHoverboardAt, Quaternion::identity());
    SceneObject& root = *parts.root;
    root.setName("Circuit Hoverboard");
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *parts.rider, "hoverboard");
    // Relies on buildHoverboard having made passenger entry 0 with a seat transform, as neither is
    // tested here.
    engine::Transform* seat =
        parts.rider->IKVehiclePassengersList[0].vehicleSeatInfo.seatTransform.get();
    // Takes the seat's local position before the seat is moved under it, so the pivot lands where
    // the seat was, given that the seat hung directly from the root.
    engine::Transform& centre =
        vehiclePoint("Rider Gravity Centre", root.transform(), seat->localPosition());
    // With false the seat keeps its local values and not its place in the world; clearing them
    // then puts it exactly on the pivot. The rider ends up where he sat before, but now turns and
    // tilts with the pivot.
    seat->setParent(&centre, false);
    seat->setLocalPosition(Vector3());
    seat->setLocalRotation(Quaternion::identity());
    auto& pose = root.addComponent<hoverBoardAnimationSystem>();
    pose.mainHoverBoardController = parts.board;
    pose.hoverBoardTransform = &root.transform();
    pose.mainRigidbody = root.getComponent<engine::Rigidbody>();
    pose.playerGravityCenter = &centre;
    // The link runs both ways: the pose reads the controller, and the controller knows its pose.
    parts.board->mainHoverBoardAnimationSystem = &pose;

    CircuitParts& circuit = circuitParts();
    circuit.board = &root;
    circuit.pose = &pose;
    circuit.boardRider = parts.rider;
    circuit.riderCentre = &centre;
    circuit.moving.push_back(&root);
    circuit.moving.push_back(&parts.camera->sceneObject());
}

}  // namespace

void buildCircuitStation(std::vector<std::string>& journal) {
    // Without this a second build would add its objects to the moving list of the first.
    circuitParts() = {};
    provingEastGround();

    WaypointCircuit& circuit = buildRoute();
    // A turn of 90 degrees about the vertical faces the car east, along the first leg.
    CarParts car = buildCar(kCarAt, Quaternion::euler(0, 90, 0), nullptr);
    car.root->setName("Circuit Car");
    driveByComputer(car, circuit, journal);
    // A save keeps where the computer drove the car; its route's tracker takes its progress
    // afresh from there as it starts.
    makeParkedVehiclePersistent(*car.root, *car.rider, "circuit car");
    buildPosedHoverboard();

    // Comes last because the list is complete once both vehicles are built.
    standInWindow("Circuit Stand", circuitParts().moving, kCircuitStart, kCircuitEnd);
}

void playCircuitStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, so the LevelPlayer has to outlive it.
    player.object.addComponent<CircuitStation>().journal = &player.journal;
}

}  // namespace content

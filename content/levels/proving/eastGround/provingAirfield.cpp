/*
 * Builds a flyable plane with its runway and cockpit panel, and queues a scripted flight that
 * takes the player through boarding, take-off, both rolls, landing and getting out. The build half
 * leaves references to the plane, its controller, its rider and its readouts in one shared static
 * record. The play half adds a station component to the player, which looks that record up each
 * time a step runs. So the build has to come before the steps run. What the flight shows ends up
 * as notes that quote the cockpit's own texts.
 */
#include "content/levels/proving/eastGround/provingAirfield.h"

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
#include "content/scenes/vehicleKeys.h"
#include "content/ui/menuWidgets.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ui/localization/localizedText.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/airCraftController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/hud/shipInterfaceInfo.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The box is 0.9 high, so a centre at 0.5 puts its underside at 0.05, just over the runway's top
// at 0.02.
const Vector3 kPlaneAt(165, 0.5f, -15);
// The key group is registered and bound under this one name, so the two uses can't drift apart.
constexpr const char* kFlightGroup = "Plane Flight";

// Filled in two places: buildInstruments stores the canvas and the five texts, buildPlane the
// rest. Readers test a reference before following it, since the record is empty until a build has
// run.
struct AirfieldParts {
    engine::Ref<SceneObject> plane;
    engine::Ref<airCraftController> flight;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<shipInterfaceInfo> instruments;
    engine::Ref<SceneObject> canvas;
    engine::Ref<engine::Text> altitude, speed, roll, canLand, engines;
};
AirfieldParts& airfieldParts() {
    static AirfieldParts parts;
    return parts;
}

// A missing text reads as "?", so a note can still be put together and shows which reading was
// absent.
std::string textOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : std::string("?");
}

// Each step in the queue is a small function whose bool tells whether it is done. The waiting
// steps return false until their condition holds or their time is up, so a plane that fails to
// respond can't hold up the rest of the run, and the notes then show the state it was in.
class AirfieldStation : public ProvingStation {
  public:
    AirfieldStation() : ProvingStation("airfield", kAirfieldStart, kAirfieldEnd) {}

  private:
    // The station is a component on the player's object, so sceneObject() here is the player. With
    // no rider this is false, which makes the boarding wait run to its time limit but lets the
    // wait for getting out pass at once.
    bool aboard() const {
        IKDrivingSystem* rider = airfieldParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // This is the world height of the plane's centre, not its clearance over the ground: parked,
    // it is about 0.5. It is also 0 when there is no plane.
    float altitude() const {
        SceneObject* plane = airfieldParts().plane.get();
        return plane ? plane->transform().position().y : 0;
    }
    // What the cockpit's instruments read now.
    std::string instruments() const {
        const AirfieldParts& p = airfieldParts();
        if (!p.canvas || !p.canvas->activeSelf()) return "the instruments are dark";
        return "the instruments read altitude " + textOf(p.altitude) + ", speed " +
               textOf(p.speed) + ", roll " + textOf(p.roll) + ", can land " + textOf(p.canLand) +
               ", engines " + textOf(p.engines);
    }

    // The limits of the waits rise in step order, 70, 80, 100 and 105 past start_, so a wait that
    // runs out still leaves the later ones time of their own. A step that both notes and presses a
    // key notes first, so the readings show the state before that key acts.
    void begin() override {
        walkWay(EastWay::there());
        // The target is x 162.8. The plane's reach box is 6 wide around x 165, so it begins at 162
        // and the player stops inside it, while the hull's side is at 164.4.
        walk(Vector3(kPlaneAt.x - 2.2f, 0, kPlaneAt.z), "walk to the plane");
        actions.push_back({0.2f, [this] {
                               note("at the plane: " + instruments());
                               return true;
                           }});
        // The name has to match the one in buildPlane's spec.
        actions.push_back({0, [this] { return use("Airfield Plane"); }});
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 70; }});
        actions.push_back({1, [this] {
                               note("in the cockpit: " + instruments());
                               return tap(kTakeOffOrLandKey, "press Tab to take off");
                           }});
        actions.push_back({0, [this] {
                               const airCraftController* f = airfieldParts().flight.get();
                               return (f && f->enginesOn) || levelTime() > start_ + 80;
                           }});
        actions.push_back({1, [this] {
                               note(format("flying at %.0f m: ", altitude()) + instruments());
                               return hold(kRollLeftKey, "hold [ to roll left");
                           }});
        // The note is taken while the key is still down, so it catches the roll under way. The
        // release has to come before the right roll starts, or both roll states would be set
        // together.
        actions.push_back({1, [this] {
                               note("rolling left: " + instruments());
                               return letGo(kRollLeftKey, "let go of [");
                           }});
        actions.push_back({0.2f, [this] { return hold(kRollRightKey, "hold ] to roll right"); }});
        actions.push_back({1.6f, [this] {
                               note("rolling right: " + instruments());
                               return letGo(kRollRightKey, "let go of ]");
                           }});
        actions.push_back({0.5f, [this] { return tap(kTakeOffOrLandKey, "press Tab to land"); }});
        // Engines off is not enough, because the plane may still be sinking. At 3 m/s this keeps
        // waiting, and at 0.4 it passes. The speed counts in every direction, so rolling along the
        // runway holds it up too.
        actions.push_back({0, [this] {
                               const airCraftController* f = airfieldParts().flight.get();
                               return (f && !f->enginesOn && f->mainRigidbody &&
                                       f->mainRigidbody->velocity().magnitude() < 0.5f) ||
                                      levelTime() > start_ + 100;
                           }});
        actions.push_back({0.5f, [this] {
                               note(format("landed, stopped at %.0f m: ", altitude()) +
                                    instruments());
                               return tap(KeyCode::E, "press E to get out");
                           }});
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 105; }});
        // One decimal is needed here: a plane resting at 0.5 m would lose that half metre in the
        // whole numbers used for the earlier heights.
        actions.push_back({1, [this] {
                               note(format("out of the plane, at rest at %.1f m: ", altitude()) +
                                    instruments());
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

// One reading of the instruments: its name at the left, its value at the right.
engine::Text& instrument(SceneObject& panel, const char* name, float y) {
    // Makes one text of the row and serves for both columns. The name starts at 8 and is 96 wide,
    // which gives 104, where the value starts. The value's 78 ends at 182 and leaves 8 of the
    // board's 190.
    const auto label = [&panel, y](const std::string& what, float x, float width,
                                   engine::TextAnchor anchor) -> engine::Text& {
        SceneObject& o = SceneObject::create("Plane Instrument " + what, &panel.transform());
        anchoredRect(o, Vector2(0, 1), Vector2(x, y), Vector2(width, 30));
        auto& text = o.addComponent<engine::Text>();
        text.fontSize = 18;
        text.color = Color(0.6f, 1, 0.6f, 1);
        text.alignment = anchor;
        text.text = what;
        return text;
    };
    // Only the name goes through localization. The value is a live reading that is rewritten as
    // the plane flies.
    QRN::Localization::writeLocalizedText(label(name, 8, 96, engine::TextAnchor::MiddleLeft), name);
    engine::Text& value =
        label(std::string(name) + " Value", 104, 78, engine::TextAnchor::MiddleRight);
    // Replaces the label's own wording, such as "Altitude Value", which was needed only to give
    // the object a distinct name.
    value.text = "-";
    return value;
}

// The cockpit's panel, shown while flown: a dark board left of the top's middle, under the
// compass, where the HUD leaves room: right of the survival bars, the readings under them and
// the objective panel (which keep to the top left corner, 432 units wide), short of the
// screen's middle and of the touch layout's menu buttons right of it.
void buildInstruments(shipInterfaceInfo& panel, VehicleShell& shell) {
    SceneObject& canvas = menuCanvas("Plane Instruments Canvas", 4);
    // With the pivot at its top right corner, the board runs from 202 to 12 units left of the
    // middle and from 124 to 308 below the top.
    SceneObject& board = SceneObject::create("Plane Instrument Board", &canvas.transform());
    // Its top right corner 12 units left of the middle.
    anchoredRect(board, Vector2(0.5f, 1), Vector2(-12, -124), Vector2(190, 184)).pivot =
        Vector2(1, 1);
    board.addComponent<engine::Image>().color = Color(0.05f, 0.08f, 0.06f, 0.8f);
    AirfieldParts& parts = airfieldParts();
    // Rows are 35 apart and 30 high, which leaves 5 between them. The last starts at 146 and ends
    // at 176, inside the board's 184, so a sixth row needs a taller board.
    parts.altitude = &instrument(board, "Altitude", -6);
    parts.speed = &instrument(board, "Speed", -41);
    parts.roll = &instrument(board, "Roll", -76);
    parts.canLand = &instrument(board, "Can Land", -111);
    parts.engines = &instrument(board, "Engines", -146);
    panel.vehicle = shell.root;
    panel.HUDManager = shell.hub;
    panel.mainRigidbody = shell.body;
    panel.interfaceCanvas = &canvas;
    // The panel gets the same text objects the record keeps, so the station's notes quote exactly
    // what the cockpit displays.
    panel.altitudeValue = parts.altitude.get();
    panel.velocityValue = parts.speed.get();
    panel.rollValue = parts.roll.get();
    panel.canLand = parts.canLand.get();
    panel.enginesState = parts.engines.get();
    panel.speedExtraString = " m/s";
    parts.canvas = &canvas;
}

void buildPlane() {
    // Both startVehicle and rigVehicle take this spec. Its box has the same size as the fuselage's
    // look below, so change the two together.
    const VehicleBody spec{.name = "Airfield Plane",
                           .action = "Get in",
                           .mass = 100,
                           .angularDrag = 3,
                           .useGravity = true,
                           .boxSize = Vector3(1.2f, 0.9f, 4),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(6, 4, 5),
                           .reachCenter = Vector3(0, -0.5f, 0),
                           .health = 100};
    VehicleShell shell = startVehicle(spec, kPlaneAt, Quaternion::identity());
    SceneObject& root = *shell.root;
    auto& plane = rigVehicle<airCraftController>(shell, spec);
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *shell.rider, "plane");
    // A single seat, so the pilot flies alone. The station asks this same rider whether the player
    // is aboard.
    shell.rider->IKVehiclePassengersList = {
        driverSeat("Pilot Seat", root.transform(), Vector3(0, 0.3f, 0), 3.5f, 0, 5)};

    // Every layer but the vehicles' and the trigger volumes', so that neither a vehicle nor an
    // invisible zone is taken for ground. The controller and the gravity control share this mask
    // and so agree on what ground is.
    const engine::LayerMask ground = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    plane.settings.layer = ground;
    plane.settings.canRoll = true;
    // A short hop off the runway: the take-off lifts it some seven metres before the engines
    // carry it on, low enough for the ground ray to find a landing below. Its weight is its own
    // gravity control's pull: while the engines run they hold it up, and once landed the pull
    // sets it down on the runway.
    plane.settings.extraTakeOffForce = 7;
    plane.settings.waitTimeToTakeOff = 1;
    // Kept above the hop of some seven metres, with about three to spare. A stronger take-off
    // needs a larger value here as well.
    plane.settings.distanceToLand = 10;
    plane.vehicleParts.landMarkRaycasPosition =
        &vehiclePoint("Land Ray", root.transform(), Vector3(0, -0.3f, 0));
    // The same top speed is set again in vehicleControllerSettings below, so change both together.
    plane.nonRealisticSettings.maxForwardSpeed = 12;
    plane.nonRealisticSettings.boostAccelerationSpeed = 2;
    plane.nonRealisticSettings.rollForce = 1;
    plane.nonRealisticSettings.pitchForce = 0.5f;
    plane.nonRealisticSettings.yawForce = 0.5f;
    plane.nonRealisticSettings.initialAngularDrag = 20;
    plane.accelerationSpeed = 8;
    plane.vehicleControllerSettings.canUseBoost = true;
    plane.vehicleControllerSettings.maxForwardSpeed = 12;
    plane.setNormal(Vector3(0, 1, 0));
    // The gravity control and the controller need each other: it is given the plane here, and the
    // hub is given the control at the end of this block.
    auto& gravity = root.addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = shell.body;
    gravity.mainVehicleController = &plane;
    gravity.HUDManager = shell.hub;
    gravity.actionManager = shell.router;
    gravity.settings.layer = ground;
    gravity.settings.rayDistance = 1.2f;
    gravity.settings.vehicleRadius = 2;
    shell.hub->vehicleGravitymanager = &gravity;

    SceneObject& fuselage = SceneObject::create("Plane Fuselage", &root.transform());
    giveBoxLook(fuselage, Vector3(1.2f, 0.9f, 4));
    SceneObject& wings = SceneObject::create("Plane Wings", &root.transform());
    wings.transform().setLocalPosition(Vector3(0, 0.1f, 0.3f));
    giveBoxLook(wings, Vector3(6, 0.12f, 1.2f));
    SceneObject& tail = SceneObject::create("Plane Tail", &root.transform());
    tail.transform().setLocalPosition(Vector3(0, 0.5f, -1.8f));
    giveBoxLook(tail, Vector3(2, 0.1f, 0.6f));

    auto& panel = root.addComponent<shipInterfaceInfo>();
    buildInstruments(panel, shell);
    plane.interfaceInfo = &panel;

    SceneObject& cameraRig = separatePart(shell, "Plane Camera");
    cameraRig.transform().setPositionAndRotation(kPlaneAt, Quaternion::identity());
    addChaseCamera(shell, cameraRig, {2, 9, 12}).gravityControl = &gravity;
    plane.settings.vehicleCamera = &cameraRig;
    shell.hub->setColliderList();

    // Tab takes off and lands; the brackets roll while held.
    using B = inputManager::buttonType;
    // The number in each action row is the index of a key in the list above it, so reordering the
    // keys means renumbering the rows. Each bracket has two rows, for its press and its release.
    addVehicleKeyGroup(*shell.router, kFlightGroup,
                       {{"Take Off Or Land", kTakeOffOrLandKey, "Tab"},
                        {"Roll Left", kRollLeftKey, "["},
                        {"Roll Right", kRollRightKey, "]"}},
                       {{"Take Off Or Land", 0, B::getKeyDown},
                        {"Roll Left", 1, B::getKeyDown},
                        {"Roll Left Up", 1, B::getKeyUp},
                        {"Roll Right", 2, B::getKeyDown},
                        {"Roll Right Up", 2, B::getKeyUp}});
    inputActionManager& router = *shell.router;
    router.bindInputHandler(kFlightGroup, "Take Off Or Land", plane, "inputLandOrTakeOff");
    // Press and release call the same handler, with true and then false. Without the release
    // binding, letting go of the key would not end the roll.
    router.bindInputHandler(kFlightGroup, "Roll Left", plane, "inputSetRotateToLeftState", true);
    router.bindInputHandler(kFlightGroup, "Roll Left Up", plane, "inputSetRotateToLeftState",
                            false);
    router.bindInputHandler(kFlightGroup, "Roll Right", plane, "inputSetRotateToRightState", true);
    router.bindInputHandler(kFlightGroup, "Roll Right Up", plane, "inputSetRotateToRightState",
                            false);

    AirfieldParts& parts = airfieldParts();
    // The instruments stay dark until the plane is flown.
    parts.canvas->setActive(false);
    // The plane and its camera rig get the same start and end as the station that flies them.
    standInWindow("Airfield Stand", {&root, &cameraRig}, kAirfieldStart, kAirfieldEnd);
    parts.plane = &root;
    parts.flight = &plane;
    parts.rider = shell.rider;
    parts.instruments = &panel;
}

}  // namespace

void buildAirfieldStation(std::vector<std::string>& journal) {
    // Has to come first: it drops references left from an earlier build, and buildPlane fills the
    // record anew. Clearing it later would leave the station with nothing to read.
    airfieldParts() = {};
    provingEastGround();
    // The strip runs from z -18 to 42. The plane's tail end is at -17 and its nose at -13, so it
    // has 55 m of runway ahead.
    provingBlock("Airfield Runway", Vector3(165, 0.01f, 12), Vector3(8, 0.02f, 60),
                 Color(0.2f, 0.2f, 0.22f, 1));
    buildPlane();
    journal.push_back("proving: the plane stands at the airfield's runway, x 165");
}

void playAirfieldStation(LevelPlayer& player) {
    player.object.addComponent<AirfieldStation>().journal = &player.journal;
}

}  // namespace content

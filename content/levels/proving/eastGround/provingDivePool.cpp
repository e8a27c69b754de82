/*
 * Builds a water-filled pit with a ramp and a car that sinks in it, then scripts the player to
 * drive in, stay under and back out. buildDivePoolStation comes first and leaves references in
 * diveParts(); playDivePoolStation gives the player his underwater state and adds a
 * DivePoolStation to him. The station's steps push the input manager's manual stick values and
 * wait on the car's position and water state. Their notes all go through state(), so the lines
 * from before, during and after the dive can be compared.
 */
#include "content/levels/proving/eastGround/provingDivePool.h"

#include <cmath>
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
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/core/physics/updateRigidbodyStateInsideRigidbodySystem.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/regularVehicleOnWater.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The pit: its floor 2.2 m down, the water's surface 0.4 m below the ground; the ramp runs from
// the ground at the pit's north edge down to the floor 10 m south.
const Vector3 kPitCentre(127, 0, -33);
// The water is 1.8 m deep, from -0.4 down to -2.2.
constexpr float kPitHalfX = 5, kPitHalfZ = 6, kFloorY = -2.2f, kSurfaceY = -0.4f;
// The ramp's top has to stay on the pit's north edge, -33 + 6 = -27. Its foot at -37 leaves 2 m of
// flat floor before the south side at -39.
constexpr float kRampTopZ = -27, kRampFootZ = -37, kRampWidth = 4;
// The car stands at the ramp's head facing south, down it.
const Vector3 kCarAt(127, 0.8f, -20);

struct DiveParts {
    engine::Ref<SceneObject> car, crate;
    engine::Ref<regularVehicleOnWater> water;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<updateRigidbodyStateInsideRigidbodySystem> rack;
};
// A single instance that outlives a level; buildDivePoolStation resets it before building.
DiveParts& diveParts() {
    static DiveParts parts;
    return parts;
}

// Goes through the player's component registry, so it finds the state giveUnderwaterState entered
// there, and gives null when the registry or the entry is absent.
vehiclePassengerUnderwater* underwaterOf(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    return registry ? registry->mainVehiclePassengerUnderwater.get() : nullptr;
}

// The player's own underwater state as a passenger, its camera the one he looks through.
void giveUnderwaterState(SceneObject& player) {
    // Can be called more than once, and is: when the station is added and again in begin(). The
    // second call keeps the existing component and takes the camera afresh, which matters if there
    // was none the first time.
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    vehiclePassengerUnderwater* underwater = registry->mainVehiclePassengerUnderwater.get();
    if (!underwater) {
        underwater = &player.addComponent<vehiclePassengerUnderwater>();
        // Entered in the registry because underwaterOf looks there and not on the object.
        registry->mainVehiclePassengerUnderwater = underwater;
    }
    if (playerCamera* camera = registry->mainPlayerCamera.get())
        if (engine::Camera* lens = camera->getMainCamera())
            underwater->mainCameraTransform = &lens->transform();
}

class DivePoolStation : public ProvingStation {
  public:
    DivePoolStation() : ProvingStation("dive pool", kDivePoolStart, kDivePoolEnd) {}

  private:
    float backingSince = 0;

    bool aboard() const {
        IKDrivingSystem* rider = diveParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    // Without a car this gives the origin, which lies north of the pit, so the wait for the ramp's
    // foot runs to its time limit.
    Vector3 carAt() const {
        SceneObject* car = diveParts().car.get();
        return car ? car->transform().position() : Vector3();
    }
    // The car in the water or not, its driver's state and the crate on its roof.
    std::string state() const {
        const DiveParts& p = diveParts();
        // Depth of the car's origin under the surface: at y -1.4 it is 1.0 m. Above the surface
        // the difference is negative, as at the start with y 0.8, and is shown as 0.
        std::string s = format("the car at depth %.1f m", std::max(0.0f, kSurfaceY - carAt().y));
        if (const regularVehicleOnWater* w = p.water.get())
            s += w->isVehicleBelowWaterLevel
                     ? (w->vehicleIsSinking ? ", in the water, sinking" : ", in the water")
                     : ", out of the water";
        // The cast is there because underwaterOf takes a non-const object; the values are just
        // read.
        if (vehiclePassengerUnderwater* u = underwaterOf(const_cast<SceneObject&>(sceneObject())))
            s += std::string("; the driver is told ") +
                 (u->vehiclePassengerUnderwaterActive ? "he is under water" : "nothing") +
                 (u->cameraBelowWater ? ", his view under the surface" : "");
        if (p.crate && p.car) {
            // Measured in the car's own axes, so the ramp's slope does not alter the height. The
            // crate starts 0.65 m up; a clearly different value means it has shifted or fallen
            // off.
            const Vector3 local =
                p.car->transform().inverseTransformPoint(p.crate->transform().position());
            const bool carried = p.rack && p.rack->checkIfObjectOnList(p.crate.get());
            s += format("; the crate %.1f m over the car's middle", local.y) +
                 (carried ? ", carried by its rack" : ", loose");
        }
        return s;
    }
    // Hides the base class's stick, which the circuit's station calls with four arguments. The
    // values are written once and nothing here puts them back, so the stick stays where it is
    // until the next call. The label is captured as a bare pointer, so pass a string literal.
    void stick(float forward, const char* what) {
        actions.push_back({0, [this, forward, what] {
                               auto* input = sceneObject().getComponent<playerInputManager>();
                               // Returning true lets the script go on without an input manager;
                               // the later waits then end by their limits.
                               if (!input) return true;
                               input->manualMovementVerticalInput = forward;
                               // Keeps the car straight, as the ramp is just 4 m wide.
                               input->manualMovementHorizontalInput = 0;
                               note(what);
                               return true;
                           }});
    }

    void begin() override {
        // Repeats the call made in playDivePoolStation, to pick up the camera as it is when the
        // station begins.
        giveUnderwaterState(sceneObject());
        walkWay(EastWay::there());
        // The car faces south: its driver's door is on its east side.
        walk(Vector3(kCarAt.x + 1.6f, 0, kCarAt.z), "walk to the car's door");
        actions.push_back({0.2f, [this] {
                               note("at the car: " + state());
                               return true;
                           }});
        // The name set on the car's root in buildDiveCar.
        actions.push_back({0, [this] { return use("Dive Car"); }});
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 70; }});
        actions.push_back({1, [this] {
                               note("in the car: " + state());
                               return true;
                           }});
        stick(0.6f, "the stick forward, down the ramp");
        // South is falling z, so this ends at z -36, a metre before the ramp's foot; the stick is
        // let go there and not against the far side.
        actions.push_back(
            {0, [this] { return carAt().z < kRampFootZ + 1 || levelTime() > start_ + 80; }});
        stick(0, "the stick let go");
        // Until the car sinks and its driver is told.
        actions.push_back({0, [this] {
                               const vehiclePassengerUnderwater* u = underwaterOf(sceneObject());
                               return (u && u->vehiclePassengerUnderwaterActive) ||
                                      levelTime() > start_ + 90;
                           }});
        // Leaves the car some time under water after the driver is told, so that the note shows it
        // well into the dive.
        actions.push_back({2.5f, [this] {
                               frameKeyMoment(Vector3(134, 2, -26), carAt());
                               note("dived: " + state());
                               return true;
                           }});
        // The car still faces south, so backing takes it north and up the way it came.
        stick(-1, "the stick back, up the ramp");
        // Being out of the water is not enough, since the car leaves it while still on the ramp.
        // It must also pass z -25, two metres beyond the ramp's head, to stand on level ground
        // when the stick is let go.
        actions.push_back({0, [this] {
                               const regularVehicleOnWater* w = diveParts().water.get();
                               return (w && !w->isVehicleBelowWaterLevel &&
                                       carAt().z > kRampTopZ + 2) ||
                                      levelTime() > start_ + 105;
                           }});
        stick(0, "the stick let go");
        // The state is noted before E is pressed, while the driver is still in his seat.
        actions.push_back({1.5f, [this] {
                               note("backed out: " + state());
                               return tap(engine::KeyCode::E, "press E to get out");
                           }});
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 108; }});
        actions.push_back({0.5f, [this] {
                               note("out of the car: " + state());
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

void buildPit() {
    const Color concrete(0.55f, 0.56f, 0.58f, 1);
    const Vector3 c = kPitCentre;
    // The block is 1 m thick and centred half a metre below kFloorY, which puts its top face at
    // -2.2.
    provingBlock("Dive Pool Floor", Vector3(c.x, kFloorY - 0.5f, c.z),
                 Vector3(2 * kPitHalfX, 1, 2 * kPitHalfZ), concrete);
    // Its sides below the ground's slab, which is a metre thick.
    const float h = -1 - (kFloorY - 0.5f);
    // With the floor's underside at -2.7 and the slab's at -1, the sides are 1.7 m high and
    // centred at -1.85. They close the gap between the two without reaching into the slab.
    const float sideY = (-1 + (kFloorY - 0.5f)) / 2;
    // Half a metre thick and set a quarter outward, so the inner face lies on the pit's edge. The
    // extra metre of width fills the corners, which is why the west and east sides need just the
    // pit's own length.
    provingBlock("Dive Pool North Side", Vector3(c.x, sideY, c.z + kPitHalfZ + 0.25f),
                 Vector3(2 * kPitHalfX + 1, h, 0.5f), concrete);
    provingBlock("Dive Pool South Side", Vector3(c.x, sideY, c.z - kPitHalfZ - 0.25f),
                 Vector3(2 * kPitHalfX + 1, h, 0.5f), concrete);
    provingBlock("Dive Pool West Side", Vector3(c.x - kPitHalfX - 0.25f, sideY, c.z),
                 Vector3(0.5f, h, 2 * kPitHalfZ), concrete);
    provingBlock("Dive Pool East Side", Vector3(c.x + kPitHalfX + 0.25f, sideY, c.z),
                 Vector3(0.5f, h, 2 * kPitHalfZ), concrete);
    // The ramp: a plank from the ground at the north edge down to the floor, its top face on
    // the line between the two.
    const float run = kRampTopZ - kRampFootZ, rise = -kFloorY;
    // A run of 10 m and a rise of 2.2 m make about 12.4 degrees.
    const float angle = std::atan2(rise, run) * engine::Mathf::rad2Deg;
    // The negative turn about x lifts the plank's north end, the one at ground level.
    const Quaternion tilt = Quaternion::euler(-angle, 0, 0);
    const Vector3 middle(c.x, kFloorY / 2, (kRampTopZ + kRampFootZ) / 2);
    // The centre is lowered by half the plank's thickness along its own normal, not straight down,
    // so that the top face meets the line from edge to floor. Its length is the slope's, about
    // 10.24 m.
    SceneObject& ramp = box("Dive Pool Ramp", middle - tilt * Vector3::up() * 0.1f,
                            Vector3(kRampWidth, 0.2f, std::hypot(run, rise)), tilt);
    giveColourLook(ramp, Color(0.45f, 0.4f, 0.35f, 1), "Dive Pool Ramp");
    // The water, from the floor to its surface, its transform on the surface.
    SceneObject& water = SceneObject::create("Dive Pool Water");
    water.setLayer(kTriggerVolumeLayer);
    water.transform().setPosition(Vector3(c.x, kSurfaceY, c.z));
    water.addComponent<simpleWaterSurfaceSystem>();
    const float depth = kSurfaceY - kFloorY;
    // The transform is on the surface, so the box is shifted down by half the depth and fills the
    // pit from -0.4 to -2.2. As a trigger it lets the car sink into it instead of holding it up.
    water
        .addComponent<engine::BoxCollider>(Vector3(2 * kPitHalfX, depth, 2 * kPitHalfZ),
                                           Vector3(0, -depth / 2, 0))
        .setIsTrigger(true);
}

// The car that dives: it floats a moment in the water and then sinks, telling whoever rides it;
// a crate rides on its roof rack, whose volume carries what lies in it along with the car.
void buildDiveCar() {
    CarParts car = buildCar(kCarAt, Quaternion::euler(0, 180, 0), nullptr);
    SceneObject& root = *car.root;
    root.setName("Dive Car");
    auto* body = root.getComponent<engine::Rigidbody>();
    auto& water = root.addComponent<regularVehicleOnWater>();
    // Skips the car's trigger volumes. Should there be several solid boxes, the last one found is
    // used.
    for (engine::BoxCollider* box : root.getComponents<engine::BoxCollider>())
        if (!box->isTrigger()) water.mainCollider = box;
    water.mainRigidbody = body;
    water.density = 0.75f;
    water.vehicleGameObject = &root;
    water.mainVehicleController = car.car;
    water.mainVehicleHUDManager = car.hub;
    water.vehicleMaxWaterLevelTransform =
        &vehiclePoint("Water Line", root.transform(), Vector3(0, 0.6f, 0));
    // The car floats for this long first, so the script waits for the driver's underwater flag and
    // not just for the car to reach the water.
    water.waitTimeBeforeSinking = 1.5f;
    water.sinkingRate = 0.1f;
    water.sinkingAmount = 0.2f;

    SceneObject& rack = SceneObject::create("Dive Car Roof Rack", &root.transform());
    rack.setLayer(kTriggerVolumeLayer);
    rack.transform().setLocalPosition(Vector3(0, 0.75f, 0));
    // The box spans 0.4 to 1.1 m above the car's origin, and the crate 0.4 to 0.9, so the crate
    // starts wholly inside it. Raising the crate or thinning the box can leave it uncarried.
    rack.addComponent<engine::BoxCollider>(Vector3(1.6f, 0.7f, 3.4f)).setIsTrigger(true);
    auto& carry = rack.addComponent<updateRigidbodyStateInsideRigidbodySystem>();
    carry.mainRigidbody = body;
    carry.mainParent = &root.transform();
    // Layer 0 alone. The crate is given no other layer below; moving it to one would keep the rack
    // from picking it up.
    carry.layerMask = engine::LayerMask(1 << 0);

    SceneObject& crate = SceneObject::create("Roof Crate");
    const Vector3 size(0.6f, 0.5f, 0.6f);
    // Placed through the car's transform, so it follows a change of the car's place or heading:
    // facing south, 0.6 m forward becomes z -20.6. The crate is not a child of the car and can
    // come loose.
    crate.transform().setPosition(root.transform().transformPoint(Vector3(0, 0.65f, 0.6f)));
    crate.addComponent<engine::BoxCollider>(size);
    crate.addComponent<engine::Rigidbody>().setMass(10);
    giveBoxLook(crate, size);
    giveColourLook(crate, Color(0.55f, 0.35f, 0.15f, 1), "Roof Crate");

    // The crate and the camera are named beside the car because the crate, at least, does not hang
    // under its root.
    standInWindow("Dive Pool Stand", {&root, &car.camera->sceneObject(), &crate}, kDivePoolStart,
                  kDivePoolEnd);
    // A save keeps where the player left the car and the crate on its roof.
    makeParkedVehiclePersistent(root, *car.rider, "dive car");
    makeLooseObjectPersistent(crate, "roof crate");
    DiveParts& parts = diveParts();
    parts.car = &root;
    parts.crate = &crate;
    parts.water = &water;
    parts.rider = car.rider;
    parts.rack = &carry;
}

}  // namespace

void buildDivePoolStation(std::vector<std::string>& journal) {
    // Drops the references of an earlier build before new ones are stored.
    diveParts() = {};
    provingEastGround();
    buildPit();
    buildDiveCar();
    journal.push_back("proving: the dive pool's car stands at the ramp's head, z -20");
}

void playDivePoolStation(LevelPlayer& player) {
    // Done before the station is added, so the player has his underwater state from the start of
    // play and not just from the station's window.
    giveUnderwaterState(player.object);
    player.object.addComponent<DivePoolStation>().journal = &player.journal;
}

}  // namespace content

#include "content/levels/proving/carYard/provingSailBoat.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/proving/carYard/provingCarYard.h"
#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/boatTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/core/physics/addForceToObjectSystem.h"
#include "src/core/physics/windOnObjectState.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/boatController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The boat lies along the pond's west edge facing north; its helm gets off on its west side,
// onto the ground.
const Vector3 kBoatAt(kYardPondCentre.x - kYardPondHalf + 1.1f, kYardPondSurfaceY,
                      kYardPondCentre.z - kYardPondHalf + 3);
const Vector3 kEdge(kYardPondCentre.x - kYardPondHalf - 0.6f, 0, kBoatAt.z);

struct SailBoatParts {
    engine::Ref<SceneObject> boat, sail;
    engine::Ref<boatController> drive;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<windOnObjectState> wind;
};
SailBoatParts& sailParts() {
    static SailBoatParts parts;
    return parts;
}

class SailBoatStation : public ProvingStation {
  public:
    SailBoatStation() : ProvingStation("sail boat", kSailBoatStart, kSailBoatEnd) {}

  private:
    bool aboard() const {
        IKDrivingSystem* rider = sailParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    Vector3 boatAt() const {
        SceneObject* boat = sailParts().boat.get();
        return boat ? boat->transform().position() : Vector3();
    }
    float speed() const {
        SceneObject* boat = sailParts().boat.get();
        const auto* body = boat ? boat->getComponent<engine::Rigidbody>() : nullptr;
        return body ? body->velocity().magnitude() : 0;
    }
    // The boat's modes, its sail, the wind it feels, where it is and how fast it goes.
    std::string state() const {
        const SailBoatParts& p = sailParts();
        const boatController* b = p.drive.get();
        const SceneObject* sail = p.sail.get();
        const windOnObjectState* w = p.wind.get();
        return std::string(b && b->checkWindState ? "wind mode" : "motor mode") +
               (b && b->sailActive ? ", the sail up" : ", the sail down") +
               (sail && sail->activeSelf() ? " and shown" : " and stowed") +
               (w && w->isWindDetected() ? ", the wind felt" : ", no wind felt") +
               format(", at z %.1f", boatAt().z) + format(", speed %.1f m/s", speed());
    }
    void press(engine::KeyCode key, const std::string& what) {
        actions.push_back({0.3f, [this, key, what] { return tap(key, what); }});
    }
    void report(float after, const std::string& what) {
        actions.push_back({after, [this, what] {
                               note(what + ": " + state());
                               return true;
                           }});
    }

    void begin() override {
        walkWay(EastWay::there());
        walk(kYardInfield, "walk east into the circuit's infield");
        walk(kYardEntry, "walk east across the circuit to the car yard");
        walk(kEdge, "walk to the pond's edge beside the boat");
        report(0.2f, "at the boat");
        actions.push_back({0, [this] { return use("Pond Boat"); }});
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 90; }});
        report(1, "at the helm");
        press(kSailBoatWindKey, "press Keypad 9, the wind");
        report(2, "in the wind, the sail down");
        press(kSailBoatSailKey, "press Keypad 8, the sail");
        report(0.3f, "the sail hoisted");
        actions.push_back({3, [this] {
                               const Vector3 boat = boatAt();
                               frameKeyMoment(Vector3(boat.x - 10, 3, boat.z - 8), boat);
                               note("sailing before the wind: " + state());
                               return true;
                           }});
        press(kSailBoatSailKey, "press Keypad 8, the sail again");
        report(0.3f, "the sail lowered");
        report(3, "drifting");
        press(kSailBoatWindKey, "press Keypad 9, back to the motor");
        report(0.5f, "on the motor");
        actions.push_back({0.5f, [this] { return tap(engine::KeyCode::E, "press E to get out"); }});
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 120; }});
        actions.push_back({1, [this] {
                               const Vector3 at = sceneObject().transform().position();
                               note(format("out of the boat at x %.1f", at.x) +
                                    format(" z %.1f", at.z) + format(", height %.1f m", at.y));
                               return true;
                           }});
        walk(kYardEntry, "walk back to the circuit");
        walk(kYardInfield, "walk west across the circuit's infield");
        walkBackToStrip(EastWay::home());
    }
};

// The wind over the pond: a zone that tells the boats in it that the wind blows north, and
// pushes nothing itself (the boat's sail takes it).
void buildPondWind() {
    SceneObject& zone = SceneObject::create("Car Yard Pond Wind");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(Vector3(kYardPondCentre.x, 0.5f, kYardPondCentre.z));
    zone.addComponent<engine::BoxCollider>(Vector3(2 * kYardPondHalf, 3, 2 * kYardPondHalf))
        .setIsTrigger(true);
    SceneObject& direction = SceneObject::create("Car Yard Pond Wind Direction", &zone.transform());
    auto& wind = zone.addComponent<addForceToObjectSystem>();
    wind.forceDirection = &direction.transform();
    wind.windDirectionTransform = &direction.transform();
    wind.updateWindDirectionOnUpdate = true;
    wind.checkPlayerEnabled = false;
    wind.checkVehiclesEnabled = true;
    wind.checkWindObjectStateEnabled = true;
    wind.ignoreForcesOnVehicleIfWindActive = true;
    wind.windForce = 5;

    provingWindSensor(zone, wind);
}

// The boat: the demo's boat with a mast and a sail, stowed until hoisted, that takes the wind
// its wind state feels.
void buildPondBoat() {
    BoatParts boat = buildBoat(kBoatAt, Quaternion::identity());
    SceneObject& root = *boat.root;
    root.setName("Pond Boat");
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *boat.rider, "boat");
    boatController& drive = *boat.boat;
    // The helm's west get-off place stands over the pond's edge, high enough that its ray finds
    // the ground below it (at the boat's own height it would start inside the ground).
    if (engine::Transform* off = root.transform().find("Left Get Off"))
        off->setLocalPosition(Vector3(-1.7f, 1.2f, 0));
    auto& feel = root.addComponent<windOnObjectState>();
    drive.mainWindOnObjectState = &feel;
    SceneObject& mast = SceneObject::create("Pond Boat Mast", &root.transform());
    mast.transform().setLocalPosition(Vector3(0, 1.3f, 0.4f));
    giveBoxLook(mast, Vector3(0.1f, 2, 0.1f));
    SceneObject& sail = SceneObject::create("Pond Boat Sail", &root.transform());
    sail.transform().setLocalPosition(Vector3(0, 1.4f, 0.1f));
    SceneObject& cloth = SceneObject::create("Pond Boat Sail Cloth", &sail.transform());
    giveBoxLook(cloth, Vector3(0.04f, 1.6f, 0.9f));
    giveColourLook(cloth, Color(0.92f, 0.9f, 0.82f, 1), "Pond Boat Sail");
    sail.setActive(false);
    drive.sailTransform = &sail.transform();
    drive.sailDirectionTransform = &sail.transform();
    // Square to a wind from astern the sail takes all of it; 60 degrees off, none.
    drive.sailRotationClamp = 60;
    drive.sailWindSpeedMultiplier = 160;
    drive.eventOnActiveSail.addPersistentListener(sail, &SceneObject::setActive, true);
    drive.eventOnDeactiveSail.addPersistentListener(sail, &SceneObject::setActive, false);

    inputActionManager& router = *boat.router;
    using press = inputManager::buttonType;
    addVehicleKeyGroup(
        router, "Sail Boat",
        {{"Sail", kSailBoatSailKey, "Keypad 8"}, {"Wind", kSailBoatWindKey, "Keypad 9"}},
        {{"Sail", 0, press::getKeyDown}, {"Wind", 1, press::getKeyDown}});
    router.bindInputHandler("Sail Boat", "Sail", drive, "inputToggleSailActive");
    router.bindInputHandler("Sail Boat", "Wind", drive, "inputToggleWindCheckState");

    standInWindow("Sail Boat Stand", {&root, &boat.camera->sceneObject()}, kSailBoatStart,
                  kSailBoatEnd);
    SailBoatParts& parts = sailParts();
    parts.boat = &root;
    parts.sail = &sail;
    parts.drive = &drive;
    parts.rider = boat.rider;
    parts.wind = &feel;
}

}  // namespace

void buildSailBoatStation(std::vector<std::string>& journal) {
    sailParts() = {};
    provingEastGround();
    provingCarYardGround();
    buildPondWind();
    buildPondBoat();
    journal.push_back("proving: the sail boat on the car yard's pond, the wind blowing north");
}

void playSailBoatStation(LevelPlayer& player) {
    player.object.addComponent<SailBoatStation>().journal = &player.journal;
}

}  // namespace content

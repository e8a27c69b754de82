#include "content/vehicles/boatTemplate.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "content/vehicles/vehicleTemplateParts.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/core/physics/FloatingObject.h"
#include "src/devices/deviceStringAction.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/boatController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector3 kHull(1.6f, 0.6f, 3.6f);

BoatParts makeBoat(Vector3 position, engine::Quaternion rotation, bool withLook, bool asTemplate) {
    SceneObject& root =
        asTemplate ? SceneObject::createTemplate("Boat") : SceneObject::create("Boat");
    // First on the root: a copy's camera rig leaves it before the rest of the copy wakes.
    if (asTemplate) root.addComponent<VehicleTemplateParts>();
    // The root, which holds the use trigger, is on the trigger volumes' layer and its hull on the
    // default one (not the vehicle layer): the vehicles' ground rays leave out the first two
    // layers, so a craft flying over the boat keeps clear of the hull alone, as of the ground.
    // (Getting off, the boat's own hull is no obstacle whatever its layer.)
    root.setLayer(kTriggerVolumeLayer);
    root.setTag("vehicle");
    root.transform().setPositionAndRotation(position, rotation);
    SceneObject& hull = SceneObject::create("Boat Hull", &root.transform());
    auto& collider = hull.addComponent<engine::BoxCollider>(kHull);
    if (withLook) giveBoxLook(hull, kHull);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(400);
    auto& floating = root.addComponent<FloatingObject>();
    floating.mainCollider = &collider;
    floating.mainRigidbody = &body;
    floating.density = 0.5f;
    floating.dragInWater = 1;
    auto& router = root.addComponent<inputActionManager>();
    auto& hub = root.addComponent<vehicleHUDManager>();
    auto& boat = root.addComponent<boatController>();
    hub.vehicleName = "Boat";
    hub.healthAmount = hub.maxHealthAmount = 100;
    hub.vehicleUseBoost = false;
    hub.mainVehicleController = &boat;
    hub.mainRigidbody = &body;
    hub.autoTurnOnWhenGetOn = true;
    boat.mainVehicleHUDManager = &hub;
    boat.mainRigidbody = &body;
    boat.mainInputActionManager = &router;
    boat.mainObjectOnWater = &floating;
    boat.moveForwardSpeedMultiplier = 3000;
    boat.densityClampValues = Vector2(0.3f, 0.7f);
    addVehicleKeyGroup(router, kBoatBallastGroup,
                       {{"Ride Lower", kBoatRideLowerKey, "Keypad 4"},
                        {"Ride Higher", kBoatRideHigherKey, "Keypad 5"}},
                       {{"Ride Lower", 0, inputManager::buttonType::getKeyDown},
                        {"Ride Higher", 1, inputManager::buttonType::getKeyDown}});
    router.bindInputHandler(kBoatBallastGroup, "Ride Lower", boat, "inputIncreaseDensity");
    router.bindInputHandler(kBoatBallastGroup, "Ride Higher", boat, "inputDecreaseDensity");
    // The use trigger reaches beside the hull; the driver's seat is at the stern.
    auto& reach = root.addComponent<engine::BoxCollider>(Vector3(4.4f, 2.4f, 5), Vector3::zero());
    reach.setIsTrigger(true);
    hub.vehicleRadius = vehicleRadiusOf(reach.size(), reach.center());
    auto& prompt = root.addComponent<deviceStringAction>();
    prompt.deviceName = "Boat";
    prompt.deviceAction = "Get in";
    auto& rider = root.addComponent<IKDrivingSystem>();
    hub.IKDrivingManager = &rider;
    // Everything but the boat itself can block a get-off side.
    hub.layer = ~(1 << kVehicleLayer);
    rider.vehicle = &root;
    rider.HUDManager = &hub;
    rider.actionManager = &router;
    rider.mainCollider = &reach;
    rider.IKVehiclePassengersList = {
        driverSeat("Helm Seat", root.transform(), Vector3(0, 0.5f, -1.1f), 1.5f, 0.4f, 2.5f)};
    boat.mainIKDrivingSystem = &rider;

    BoatParts parts;
    parts.root = &root;
    parts.boat = &boat;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.router = &router;

    // The chase camera: a rig of its own, apart from the boat.
    VehicleShell shell{&root, &body, nullptr, &router, &hub, &rider, asTemplate};
    SceneObject& rig = separatePart(shell, "Boat Camera");
    rig.transform().setPositionAndRotation(position, rotation);
    parts.camera = &addChaseCamera(shell, rig, {2.2f, 6.5f, 12});
    hub.setColliderList();
    return parts;
}

}  // namespace

BoatParts buildBoat(Vector3 position, engine::Quaternion rotation, bool withLook) {
    return makeBoat(position, rotation, withLook, false);
}

SceneObject& buildBoatTemplate() {
    return *makeBoat(Vector3::zero(), engine::Quaternion::identity(), true, true).root;
}

}  // namespace content

#include "content/vehicles/flyerTemplate.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/deviceStringAction.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/IKDrivingSystem.h"
#include "src/vehicles/flyingController.h"
#include "src/vehicles/vehicleCameraController.h"
#include "src/vehicles/vehicleGravityControl.h"
#include "src/vehicles/vehicleHUDManager.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

engine::Transform& point(const char* name, engine::Transform& parent, Vector3 local) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.transform().setLocalPosition(local);
    return o.transform();
}

}  // namespace

FlyerParts buildFlyer(Vector3 position, engine::Quaternion rotation, bool withLook) {
    engine::LayerMask::setLayerName(kVehicleLayer, "Vehicle");
    SceneObject& root = SceneObject::create("Flyer");
    root.setLayer(kVehicleLayer);
    root.setTag("vehicle");
    root.transform().setPositionAndRotation(position, rotation);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(300);
    // The craft's own gravity pulls it down; the engine's is off.
    body.setUseGravity(false);
    body.setAngularDrag(2);
    root.addComponent<engine::BoxCollider>(Vector3(1.6f, 0.5f, 2.4f));
    auto& reach = root.addComponent<engine::BoxCollider>(Vector3(4.4f, 5, 4.4f), Vector3(0, -1, 0));
    reach.setIsTrigger(true);
    auto& prompt = root.addComponent<deviceStringAction>();
    prompt.deviceName = "Flyer";
    prompt.deviceAction = "Get in";

    FlyerParts parts;
    parts.root = &root;
    auto& router = root.addComponent<inputActionManager>();
    auto& hub = root.addComponent<vehicleHUDManager>();
    auto& rider = root.addComponent<IKDrivingSystem>();
    auto& flyer = root.addComponent<flyingController>();
    parts.router = &router;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.flyer = &flyer;

    hub.vehicleName = "Flyer";
    hub.healthAmount = 100;
    hub.maxHealthAmount = 100;
    hub.autoTurnOnWhenGetOn = true;
    hub.canSetTurnOnState = true;
    hub.IKDrivingManager = &rider;
    hub.mainVehicleController = &flyer;
    hub.mainRigidbody = &body;
    hub.layer = ~(1 << kVehicleLayer);

    rider.vehicle = &root;
    rider.HUDManager = &hub;
    rider.actionManager = &router;
    rider.mainCollider = &reach;
    IKDrivingSystem::IKDrivingInformation seat;
    seat.Name = "Pilot Seat";
    auto& s = seat.vehicleSeatInfo;
    s.seatTransform = &point("Pilot Seat", root.transform(), Vector3(0, 0.3f, -0.2f));
    s.leftGetOffPosition = &point("Left Get Off", root.transform(), Vector3(-1.5f, 0, 0));
    s.rightGetOffPosition = &point("Right Get Off", root.transform(), Vector3(1.5f, 0, 0));
    s.getOffPlace = IKDrivingSystem::seatInfo::getOffSide::left;
    // The craft hovers: the get-off ray reaches the ground well below it.
    s.getOffDistance = 5;
    s.isDriverSeat = true;
    rider.IKVehiclePassengersList = {seat};

    engine::Transform& groundRay = point("Hover Ray", root.transform(), Vector3(0, -0.2f, 0));
    flyer.mainVehicleHUDManager = &hub;
    flyer.mainRigidbody = &body;
    flyer.mainIKDrivingSystem = &rider;
    flyer.mainInputActionManager = &router;
    flyer.groundRaycastPosition = &groundRay;
    flyer.groundRaycastDistance = kFlyerHoverRay;
    flyer.hoverForce = 5;
    flyer.forwardSpeed = 10;
    flyer.rightSpeed = 6;
    flyer.upSpeed = 4;
    flyer.rollRotationSpeed = 2;
    flyer.maxSpeed = 10;
    flyer.settings.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    flyer.vehicleControllerSettings.maxForwardSpeed = 10;
    // Regular gravity: upright is the world's up until the gravity control says otherwise.
    flyer.setNormal(Vector3(0, 1, 0));
    // No stick steering sideways: the stick's sideways axis turns the craft like a computer
    // driver's would, through the roll buttons only when held.
    flyer.useHorizontalInputLerp = true;

    auto& gravity = root.addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = &body;
    gravity.mainVehicleController = &flyer;
    gravity.HUDManager = &hub;
    gravity.actionManager = &router;
    gravity.settings.layer = flyer.settings.layer;
    gravity.settings.rayDistance = 1.2f;
    gravity.settings.vehicleRadius = 2;
    hub.vehicleGravitymanager = &gravity;
    parts.gravity = &gravity;

    if (withLook) {
        SceneObject& hull = SceneObject::create("Flyer Hull", &root.transform());
        giveBoxLook(hull, Vector3(1.6f, 0.5f, 2.4f));
        for (const float x : {-1.1f, 1.1f}) {
            SceneObject& arm =
                SceneObject::create(x < 0 ? "Left Engine" : "Right Engine", &root.transform());
            arm.transform().setLocalPosition(Vector3(x, 0.1f, 0));
            giveBoxLook(arm, Vector3(0.6f, 0.3f, 0.9f));
        }
    }

    SceneObject& cameraRig = SceneObject::create("Flyer Camera");
    cameraRig.transform().setPositionAndRotation(position, rotation);
    auto& vehicleCamera = cameraRig.addComponent<vehicleCameraController>();
    vehicleCamera.vehicle = &root;
    vehicleCamera.IKDrivingManager = &rider;
    vehicleCamera.hudManager = &hub;
    vehicleCamera.actionManager = &router;
    vehicleCamera.mainRigidbody = &body;
    vehicleCamera.gravityControl = &gravity;
    vehicleCamera.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    vehicleCamera.currentStateName = "Third Person";
    vehicleCamera.smoothBetweenState = 2;
    vehicleCamera.thirdPersonHorizontalRotationSpeed = 4;
    vehicleCamera.thirdPersonVerticalRotationSpeed = 3;
    engine::Transform& pivot = point("Third Person", cameraRig.transform(), Vector3(0, 2, 0));
    engine::Transform& lens = point("Camera Position", pivot, Vector3(0, 0, -7));
    lens.setLocalRotation(engine::Quaternion::euler(10, 0, 0));
    vehicleCameraController::vehicleCameraStateInfo state;
    state.name = "Third Person";
    state.pivotTransform = &pivot;
    state.cameraTransform = &lens;
    state.enabled = true;
    state.useRotationInput = true;
    state.cameraFixed = true;
    state.rotationDamping = 120;
    state.xLimits = Vector2(20, 30);
    vehicleCamera.vehicleCameraStates.push_back(state);
    vehicleCamera.setCameraPosition(false);
    rider.vehicelCameraGameObject = &cameraRig;
    rider.vehicleCameraManager = &vehicleCamera;
    gravity.vehicleCameraManager = &vehicleCamera;
    flyer.vehicleCameraTransform = &cameraRig.transform();
    parts.camera = &vehicleCamera;

    hub.setColliderList();
    return parts;
}

}  // namespace content

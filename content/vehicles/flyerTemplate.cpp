/*
 * Assembles a hovering craft on the shared vehicle shell, which supplies the body, state hub,
 * rider system and input router. One internal function does the work for both public builders,
 * which differ in the pose, the template flag and what they hand back. It adds the controller, the
 * seat, the gravity control, the optional boxes and the camera in that order. Links between these
 * parts are set as soon as both ends exist, and the hub's collider list is made last.
 */
#include "content/vehicles/flyerTemplate.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/flyingController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// `withLook` decides only whether the visible boxes are made; the controller, seat, gravity
// control and camera are built either way. The returned struct merely points at parts that live in
// the scene.
FlyerParts makeFlyer(Vector3 position, engine::Quaternion rotation, bool withLook,
                     bool asTemplate) {
    // The craft's own gravity pulls it down; the engine's is off.
    const VehicleBody spec{.name = "Flyer",
                           .action = "Get in",
                           .mass = 300,
                           .angularDrag = 2,
                           .useGravity = false,
                           .boxSize = Vector3(1.6f, 0.5f, 2.4f),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(4.4f, 5, 4.4f),
                           .reachCenter = Vector3(0, -1, 0),
                           .health = 100};
    // The reach box is 5 high and centred 1 below the root, so it spans from 3.5 below to 1.5
    // above. A craft floating 2.4 m up can thus still be reached from the ground.
    VehicleShell shell = startVehicle(spec, position, rotation, asTemplate);
    SceneObject& root = *shell.root;
    engine::Rigidbody& body = *shell.body;
    auto& flyer = rigVehicle<flyingController>(shell, spec);
    vehicleHUDManager& hub = *shell.hub;
    IKDrivingSystem& rider = *shell.rider;
    inputActionManager& router = *shell.router;
    FlyerParts parts;
    parts.root = &root;
    parts.router = &router;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.flyer = &flyer;

    // The craft hovers: the get-off ray reaches the ground well below it.
    rider.IKVehiclePassengersList = {
        driverSeat("Pilot Seat", root.transform(), Vector3(0, 0.3f, -0.2f), 1.5f, 0, 5)};

    // The ray starts 0.2 below the root, still inside the body's box, whose underside is at 0.25.
    // The layer mask set below has to leave the craft's own body out.
    engine::Transform& groundRay =
        vehiclePoint("Hover Ray", root.transform(), Vector3(0, -0.2f, 0));
    flyer.groundRaycastPosition = &groundRay;
    flyer.groundRaycastDistance = kFlyerHoverRay;
    flyer.hoverForce = 5;
    flyer.forwardSpeed = 10;
    flyer.rightSpeed = 6;
    flyer.upSpeed = 4;
    flyer.rollRotationSpeed = 2;
    flyer.maxSpeed = 10;
    // Every layer except vehicle bodies and trigger volumes: the two bits are joined, then
    // inverted.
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
    // Takes the controller's mask, so that one must be set first.
    gravity.settings.layer = flyer.settings.layer;
    gravity.settings.rayDistance = 1.2f;
    gravity.settings.vehicleRadius = 2;
    hub.vehicleGravitymanager = &gravity;
    parts.gravity = &gravity;

    if (withLook) {
        SceneObject& hull = SceneObject::create("Flyer Hull", &root.transform());
        giveBoxLook(hull, Vector3(1.6f, 0.5f, 2.4f));
        // Each engine box is 0.6 wide and centred at 1.1, so its inner face at 0.8 meets the side
        // of the 1.6 wide hull.
        for (const float x : {-1.1f, 1.1f}) {
            SceneObject& arm =
                SceneObject::create(x < 0 ? "Left Engine" : "Right Engine", &root.transform());
            arm.transform().setLocalPosition(Vector3(x, 0.1f, 0));
            giveBoxLook(arm, Vector3(0.6f, 0.3f, 0.9f));
        }
    }

    SceneObject& cameraRig = separatePart(shell, "Flyer Camera");
    cameraRig.transform().setPositionAndRotation(position, rotation);
    auto& vehicleCamera = addChaseCamera(shell, cameraRig, {2, 7, 10});
    vehicleCamera.gravityControl = &gravity;
    vehicleCamera.thirdPersonHorizontalRotationSpeed = 4;
    vehicleCamera.thirdPersonVerticalRotationSpeed = 3;
    // The camera already points at the gravity control; this closes the loop, which had to wait
    // until the camera existed.
    gravity.vehicleCameraManager = &vehicleCamera;
    flyer.vehicleCameraTransform = &cameraRig.transform();
    parts.camera = &vehicleCamera;

    // Keep this after all the parts are built.
    hub.setColliderList();
    return parts;
}

}  // namespace

FlyerParts buildFlyer(Vector3 position, engine::Quaternion rotation, bool withLook) {
    return makeFlyer(position, rotation, withLook, false);
}

SceneObject& buildFlyerTemplate() {
    return *makeFlyer(Vector3::zero(), engine::Quaternion::identity(), true, true).root;
}

}  // namespace content

/*
 * Assembles a motorbike on the shared vehicle shell: tuning and gears for the controller, two
 * wheel colliders, and a chassis that can lean apart from the body. Wheels hang on the root, while
 * the frame, tank and handlebar hang on the chassis and move with it. One internal function serves
 * both public builders; the template version goes without a skid manager and returns only the
 * root. The camera is added after the wheels and the look, and the hub's collider list is made at
 * the end.
 */
#include "content/vehicles/motorbikeTemplate.h"

#include "content/look/levelDressing.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/motorBikeController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// `skids` may be null, as it is for the template. Without `withLook` the bike keeps its wheel
// colliders, chassis and handlebar point and lacks only what is drawn.
BikeParts makeMotorbike(Vector3 position, engine::Quaternion rotation, skidsManager* skids,
                        bool withLook, bool asTemplate) {
    const VehicleBody spec{.name = "Motorbike",
                           .action = "Ride",
                           .mass = 220,
                           .angularDrag = 1,
                           .useGravity = true,
                           .boxSize = Vector3(0.5f, 0.5f, 1.8f),
                           .boxCenter = Vector3(0, 0.15f, 0),
                           .reachSize = Vector3(3.6f, 2, 3.4f),
                           .reachCenter = Vector3(0, 0.4f, 0),
                           .health = 60};
    // The reach box is 2 high and centred 0.4 above the root, so it ends 0.6 below it. That is the
    // height at which the vehicle catalog stands the bike, so the box just touches the ground.
    VehicleShell shell = startVehicle(spec, position, rotation, asTemplate);
    SceneObject& root = *shell.root;
    auto& bike = rigVehicle<motorBikeController>(shell, spec);
    vehicleHUDManager& hub = *shell.hub;
    IKDrivingSystem& rider = *shell.rider;
    inputActionManager& router = *shell.router;
    BikeParts parts;
    parts.root = &root;
    parts.router = &router;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.bike = &bike;

    rider.IKVehiclePassengersList = {
        driverSeat("Rider Seat", root.transform(), Vector3(0, 0.4f, -0.2f), 1.2f, 0.2f, 2)};

    bike.vehicleControllerSettings.maxForwardSpeed = kBikeTopSpeed;
    bike.vehicleControllerSettings.autoBrakeOnGetOff = true;
    bike.vehicleControllerSettings.canJump = true;
    bike.vehicleControllerSettings.jumpPower = 250;
    // All layers but vehicle bodies and trigger volumes, which keeps the bike's own body out of
    // its casts.
    bike.settings.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    bike.settings.engineTorque = 260;
    bike.settings.brake = 120;
    bike.settings.maxBackwardSpeed = 8;
    bike.settings.steerAngleLimit = 25;
    // The steering angle for high speed is 8 degrees against the usual limit of 25. The speed that
    // goes with it equals `kBikeTopSpeed` but is written as its own number, so a new top speed
    // does not carry over.
    bike.settings.highSpeedSteerAngle = 8;
    bike.settings.highSpeedSteerAngleAtSpeed = 45;
    bike.settings.chassisLean = Vector2(12, 2);
    bike.settings.chassisLeanLimit = Vector2(25, 5);
    // Upright is the world's up; the stabiliser rolls the bike back toward the camera's up. Its
    // gain suits this light body at the physics step of 0.02 s: about 13 rad/s of roll stiffness,
    // with a look-ahead of a tenth of a second that damps it.
    bike.stabilitySpeed = 40;
    bike.stabilityForce = 4;
    bike.setNormal(Vector3(0, 1, 0));
    bike.skidMarksManager = skids;
    // The list is sized first so that the indices below are valid. Gear speeds of 15 and 30 split
    // the range up to the top speed of 45 into thirds; the last one, 200, lies far beyond what the
    // bike is meant to reach.
    bike.gearsList.resize(3);
    bike.gearsList[0].Name = "First";
    bike.gearsList[0].gearSpeed = 15;
    bike.gearsList[1].Name = "Second";
    bike.gearsList[1].gearSpeed = 30;
    bike.gearsList[2].Name = "Third";
    bike.gearsList[2].gearSpeed = 200;
    // The centre of mass sits low, between the wheels.
    bike.otherCarParts.COM =
        &vehiclePoint("Centre Of Mass", root.transform(), Vector3(0, -0.25f, 0));
    // A node of its own between the root and the visible parts: it can tilt without turning the
    // rigidbody or the wheel colliders.
    SceneObject& chassis = SceneObject::create("Chassis", &root.transform());
    bike.otherCarParts.chassis = &chassis.transform();
    // A child of the chassis, so the bar follows the lean and can turn on its own as well.
    bike.otherCarParts.steeringHandlebar =
        &vehiclePoint("Handlebar", chassis.transform(), Vector3(0, 0.75f, 0.55f));

    // One row per wheel. The holders stand 0.75 ahead of and behind the root, a wheelbase of 1.5
    // m, and `side` tells the controller which wheel is which.
    const struct {
        const char* name;
        float z;
        motorBikeController::wheelType side;
    } wheels[] = {{"Front Wheel", 0.75f, motorBikeController::wheelType::front},
                  {"Rear Wheel", -0.75f, motorBikeController::wheelType::rear}};
    for (const auto& w : wheels) {
        SceneObject& holder = SceneObject::create(w.name, &root.transform());
        holder.transform().setLocalPosition(Vector3(0, -0.1f, w.z));
        auto& collider = holder.addComponent<engine::WheelCollider>();
        collider.radius = 0.35f;
        collider.mass = 12;
        collider.suspensionSpring = 9000;
        collider.suspensionDamper = 1200;
        motorBikeController::Wheels wheel;
        wheel.Name = w.name;
        wheel.wheelCollider = &collider;
        wheel.wheelSide = w.side;
        if (withLook) {
            // The mesh is a sibling of the collider's holder, not its child, so the two can be
            // moved separately. It is drawn with the collider's radius, so a change there changes
            // both.
            SceneObject& mesh =
                SceneObject::create(std::string(w.name) + " Mesh", &root.transform());
            giveWheelLook(mesh, collider.radius, 0.15f);
            wheel.wheelMesh = &mesh;
        }
        // Stores a copy, so the collider, side and mesh must be filled in before this.
        bike.wheelsList.push_back(wheel);
    }
    if (withLook) {
        SceneObject& frame = SceneObject::create("Bike Frame", &chassis.transform());
        frame.transform().setLocalPosition(Vector3(0, 0.2f, 0));
        giveBoxLook(frame, Vector3(0.35f, 0.4f, 1.5f));
        SceneObject& tank = SceneObject::create("Bike Tank", &chassis.transform());
        tank.transform().setLocalPosition(Vector3(0, 0.5f, 0.2f));
        giveBoxLook(tank, Vector3(0.4f, 0.25f, 0.6f));
        // Hung on the handlebar point, so the drawn bar turns when that point does.
        SceneObject& bar =
            SceneObject::create("Handlebar Look", bike.otherCarParts.steeringHandlebar.get());
        giveBoxLook(bar, Vector3(0.7f, 0.05f, 0.05f));
    }

    SceneObject& cameraRig = separatePart(shell, "Motorbike Camera");
    cameraRig.transform().setPositionAndRotation(position, rotation);
    auto& vehicleCamera = addChaseCamera(shell, cameraRig, {1.8f, 5, 10});
    vehicleCamera.thirdPersonHorizontalRotationSpeed = 4;
    vehicleCamera.thirdPersonVerticalRotationSpeed = 3;
    parts.camera = &vehicleCamera;
    // The wheel colliders exist by now; keep this call below anything that adds a collider.
    hub.setColliderList();
    return parts;
}

}  // namespace

BikeParts buildMotorbike(Vector3 position, engine::Quaternion rotation, skidsManager* skids,
                         bool withLook) {
    return makeMotorbike(position, rotation, skids, withLook, false);
}

SceneObject& buildMotorbikeTemplate() {
    return *makeMotorbike(Vector3::zero(), engine::Quaternion::identity(), nullptr, true, true)
                .root;
}

}  // namespace content

/*
 * Assembles a drivable car in code on top of the shared vehicle shell and hands back pointers to
 * its main parts. Both ways of getting a car go through `makeCar`, which starts the shell, adds
 * the car controller, then fills in the seats, boost, driving settings, wheels, looks and a camera
 * rig that stands apart from the car. The components know one another through plain pointers, so a
 * part has to exist before another can be given it. The steering wheel, for one, comes with the
 * driver's seat and is looked up by name later. The skid marks' manager is built separately and
 * passed in by the caller.
 */
#include "content/vehicles/carTemplate.h"

#include <utility>

#include "content/look/levelDressing.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/skidsManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Fills in one seat at `x` to the side of the car's middle line. The sign of `x` also picks the
// preferred door: -0.4 gets off on the left, 0.4 on the right, and a seat at exactly 0 would count
// as right.
IKDrivingSystem::IKDrivingInformation seat(const char* name, engine::Transform& car, float x,
                                           bool driver) {
    IKDrivingSystem::IKDrivingInformation info;
    info.Name = name;
    auto& s = info.vehicleSeatInfo;
    s.seatTransform = &vehiclePoint(name, car, Vector3(x, 0.1f, 0.1f));
    // Beside the doors, outside the 1.8 m wide body, at the body's height; the get-off ray
    // puts the character on the ground below.
    s.leftGetOffPosition = &vehiclePoint("Left Get Off", car, Vector3(-1.6f, 0.1f, 0.1f));
    // Both seats get a point on either side, whichever they prefer. At 1.6 out, a point is 0.7
    // clear of the body's side (half of 1.8 is 0.9) and still within the use trigger, which
    // reaches 2.6 out. The two seats' points share their names, so go by the pointers kept here
    // and not by a search.
    s.rightGetOffPosition = &vehiclePoint("Right Get Off", car, Vector3(1.6f, 0.1f, 0.1f));
    s.getOffPlace = x < 0 ? IKDrivingSystem::seatInfo::getOffSide::left
                          : IKDrivingSystem::seatInfo::getOffSide::right;
    s.getOffDistance = 2;
    s.isDriverSeat = driver;
    if (driver) {
        // The steering wheel ahead of the driver's chest, its hands on the rim at ten to two.
        engine::Transform& wheel = vehiclePoint("Steering Wheel", car, Vector3(x, 0.95f, 0.62f));
        wheel.setLocalRotation(engine::Quaternion::euler(-60, 0, 0));
        // The grips are children of the wheel and their offsets are in its tilted frame, so the
        // hands' targets follow when the wheel is turned or moved.
        for (const bool left : {true, false}) {
            IKDrivingSystem::IKDrivingPositions grip;
            grip.limb = left ? engine::AvatarIKGoal::LeftHand : engine::AvatarIKGoal::RightHand;
            grip.position = &vehiclePoint(left ? "Left Hand Grip" : "Right Hand Grip", wheel,
                                          Vector3(left ? -0.15f : 0.15f, 0, 0.08f));
            info.IKDrivingPos.push_back(grip);
        }
    }
    return info;
}

// `skids` may be null. `withLook` adds the meshes and touches no collider or driving value, so a
// car without looks has the same physics set up; `asTemplate` goes to the shell, which builds the
// root.
CarParts makeCar(Vector3 position, engine::Quaternion rotation, skidsManager* skids, bool withLook,
                 bool asTemplate) {
    // The use trigger reaches beside the doors.
    const VehicleBody spec{.name = "Car",
                           .action = "Get in",
                           .mass = 1200,
                           .angularDrag = std::nullopt,
                           .useGravity = true,
                           .boxSize = Vector3(1.8f, 0.5f, 4),
                           .boxCenter = Vector3(0, 0.1f, 0),
                           .reachSize = Vector3(5.2f, 2, 5.4f),
                           .reachCenter = Vector3(0, 0.4f, 0),
                           .health = 100};
    VehicleShell shell = startVehicle(spec, position, rotation, asTemplate);
    SceneObject& root = *shell.root;
    engine::Rigidbody& body = *shell.body;
    // Lower the centre of mass so that hard turns do not roll the car.
    body.setCenterOfMass(Vector3(0, -0.3f, 0));
    auto& car = rigVehicle<carController>(shell, spec);
    vehicleHUDManager& hub = *shell.hub;
    IKDrivingSystem& rider = *shell.rider;
    inputActionManager& router = *shell.router;
    // These pointers own nothing: they refer to objects and components of the scene and hold good
    // as long as those do. `camera` is filled in near the end, once the rig exists.
    CarParts parts;
    parts.root = &root;
    parts.router = &router;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.car = &car;

    hub.canEjectFromVehicle = true;
    addVehicleEjectKey(router, hub, "Car Eject");
    // The demo's wrecks stay where they were destroyed (and can be repaired).
    hub.removePiecesWhenDestroyed = false;
    // Every get on and off reaches the car (its chassis may bounce).
    hub.passengerGettingOnOffEvent.addPersistentListener(hub,
                                                         &vehicleHUDManager::passengerGettingOnOff);
    // Jump pads launch the car through its hub.
    hub.jumpPlatformEvent.addPersistentListener(car, &carController::useVehicleJumpPlatform);
    hub.jumpPlatformParableEvent.addPersistentListener(car, &carController::useJumpPlatformParable);
    hub.setNewJumpPowerEvent.addPersistentListener(car, &carController::setNewJumpPower);
    hub.setOriginalJumpPowerEvent.addPersistentListener(car, &carController::setOriginalJumpPower);

    // The driver's seat has to be built before the looks below, as it creates the steering wheel
    // they search for.
    rider.IKVehiclePassengersList = {seat("Driver Seat", root.transform(), -0.4f, true),
                                     seat("Passenger Seat", root.transform(), 0.4f, false)};
    // A crash jolts the seated bodies.
    rider.addCollisionForceDirectionToPassengers = true;
    rider.extraCollisionForceAmount = Vector3(0.6f, 0.4f, 0.6f);
    rider.useMinCollisionForce = true;
    rider.minCollisionForce = 2;
    // Goes over the finished list by reference, so that the flag lands in the rider's own entries.
    // A seat appended after this loop would not have it set.
    for (IKDrivingSystem::IKDrivingInformation& s : rider.IKVehiclePassengersList)
        s.shakePlayerBodyOnCollision = true;

    // The car boosts: half again its drive for five seconds of a full tank, refilled in ten
    // once the driver has gone two seconds without it.
    giveBoost(shell, car,
              {.amount = 100,
               .usePerSecond = 20,
               .refillDelay = 2,
               .refillPerSecond = 10,
               .multiplier = 1.5f},
              "Car Boost");
    car.vehicleControllerSettings.maxForwardSpeed = kCarTopSpeed;
    car.vehicleControllerSettings.autoBrakeOnGetOff = true;
    car.vehicleControllerSettings.canJump = true;
    car.vehicleControllerSettings.jumpPower = 300;
    car.settings.engineTorque = 700;
    car.settings.rearEngineTorque = 500;
    car.settings.brake = 4000;
    car.settings.maxBackWardSpeed = 20;
    car.settings.steerAngleLimit = 30;
    car.settings.highSpeedSteerAngle = 12;
    car.settings.highSpeedSteerAngleAtSpeed = 60;
    car.settings.antiRoll = 8000;
    // Null for a car built by `buildCarTemplate`. The car refers to the manager and does not own
    // it, so several cars may be given the same one.
    car.skidMarksManager = skids;
    // The `f` on the speeds is needed: the list's type is deduced from its pairs, and one with a
    // plain `25.0` would be a pair of another type and not compile.
    for (const auto& [name, speed] :
         {std::pair{"First", 25.0f}, std::pair{"Second", 45.0f}, std::pair{"Third", 200.0f}}) {
        carController::Gears gear;
        gear.Name = name;
        gear.gearSpeed = speed;
        car.gearsList.push_back(gear);
    }
    // The wheels' suspension rays see everything but the car itself.
    car.settings.layer = ~(1 << kVehicleLayer);

    // The flags repeat what the positions say, so change them together: negative x is left and
    // positive z is front. The wheels stand 1.6 apart across the car and 2.8 along it, and their
    // centres, 0.8 out, lie just inside the body's side at 0.9.
    const struct {
        const char* name;
        Vector3 at;
        bool front;
        bool left;
    } wheels[] = {{"Front Left", Vector3(-0.8f, -0.1f, 1.4f), true, true},
                  {"Front Right", Vector3(0.8f, -0.1f, 1.4f), true, false},
                  {"Rear Left", Vector3(-0.8f, -0.1f, -1.4f), false, true},
                  {"Rear Right", Vector3(0.8f, -0.1f, -1.4f), false, false}};
    for (const auto& w : wheels) {
        SceneObject& holder = SceneObject::create(w.name, &root.transform());
        holder.transform().setLocalPosition(w.at);
        auto& collider = holder.addComponent<engine::WheelCollider>();
        collider.radius = 0.4f;
        // A softer tyre than the default slides at the limit, so hard turns leave marks.
        collider.sidewaysFriction.stiffness = 1.2f;
        carController::Wheels wheel;
        wheel.Name = w.name;
        wheel.wheelCollider = &collider;
        // Rear-wheel drive: the front pair steers and the rear pair is powered, with no wheel
        // doing both.
        wheel.steerable = w.front;
        wheel.powered = !w.front;
        wheel.leftSide = w.left;
        wheel.rightSide = !w.left;
        if (withLook) {
            // The mesh hangs from the root beside the collider's holder, not under it, so the two
            // can be moved and turned independently. Its radius is read from the collider, which
            // keeps the drawn wheel at the size that rolls.
            SceneObject& mesh =
                SceneObject::create(std::string(w.name) + " Mesh", &root.transform());
            giveWheelLook(mesh, collider.radius, 0.3f);
            wheel.wheelMesh = &mesh;
        }
        // The list takes a copy, so the mesh has to be set before this; a later change to `wheel`
        // would not reach the car.
        car.wheelsList.push_back(wheel);
    }
    if (withLook) {
        // Inside this block `shell` is the body's scene object and hides the vehicle shell of the
        // same name. The camera's `separatePart` call has to stay outside the block to get the
        // vehicle shell.
        SceneObject& shell = SceneObject::create("Car Body", &root.transform());
        shell.transform().setLocalPosition(Vector3(0, 0.1f, 0));
        // The same size and height as the box in `spec`, so that what is seen matches what
        // collides; change both together. The box's top is at 0.1 + 0.25 = 0.35, where the cabin
        // begins: 0.85 less half its height of 1.0.
        giveBoxLook(shell, Vector3(1.8f, 0.5f, 4));
        giveCarCabinLook(root, Vector3(0, 0.85f, -0.1f), Vector3(1.6f, 1.0f, 2.1f));
        // The name has to match the one `seat` gives the wheel. If it is not found, the car goes
        // without the wheel's look and the controller is handed no wheel to turn.
        if (engine::Transform* wheel = root.transform().find("Steering Wheel")) {
            giveSteeringWheelLook(wheel->sceneObject());
            car.otherCarParts.SteeringWheel = wheel;
        }
    }
    // The vehicle camera: a rig that follows the car, a chase view that swings back behind the
    // car's heading (the look input may turn it for a while), and a driver's view that looks
    // round within limits. The chase camera comes in at once before a wall and eases out after.
    SceneObject& cameraRig = separatePart(shell, "Car Camera");
    // Starting from the car's own pose makes the view pivots below, which are offsets from the
    // rig, line up with the car.
    cameraRig.transform().setPositionAndRotation(position, rotation);
    auto& vehicleCamera = cameraRig.addComponent<vehicleCameraController>();
    vehicleCamera.vehicle = &root;
    vehicleCamera.IKDrivingManager = &rider;
    vehicleCamera.hudManager = &hub;
    vehicleCamera.actionManager = &router;
    vehicleCamera.mainRigidbody = &body;
    // A mask with two bits cleared, the vehicle layer's and layer 2's. With the vehicle layer left
    // in, the car's own colliders could be taken for an obstacle between it and the camera.
    vehicleCamera.layer = ~((1 << kVehicleLayer) | (1 << 2));
    // Has to be the name of a row in `views` below, so rename the two together.
    vehicleCamera.currentStateName = "Third Person";
    vehicleCamera.cameraChangeEnabled = true;
    vehicleCamera.zoomEnabled = true;
    vehicleCamera.smoothTransitionsInNewCameraFov = true;
    vehicleCamera.backClipSpeed = 0.4f;
    vehicleCamera.maximumBoostDistance = 1.5f;
    vehicleCamera.cameraBoostSpeed = 3;
    vehicleCamera.smoothBetweenState = 2;
    vehicleCamera.thirdPersonHorizontalRotationSpeed = 4;
    vehicleCamera.thirdPersonVerticalRotationSpeed = 3;
    vehicleCamera.firstPersonHorizontalRotationSpeed = 4;
    vehicleCamera.firstPersonVerticalRotationSpeed = 3;
    // The driver's view has its pivot 0.9 straight above the driver's seat point and follows that
    // seat's x of -0.4; move them together.
    const struct {
        const char* name;
        Vector3 pivot;
        float distance, pitch;
        bool firstPerson;
    } views[] = {{"Third Person", Vector3(0, 2.6f, 0), 6.6f, 8, false},
                 {"First Person", Vector3(-0.4f, 1.0f, 0.1f), 0, 0, true}};
    for (const auto& v : views) {
        engine::Transform& pivot = vehiclePoint(v.name, cameraRig.transform(), v.pivot);
        // The pivot is the point looked round, and the lens sits behind it by the view's distance.
        // For the chase view that is 6.6 back at a height of 2.6, and the 8 degree pitch drops the
        // line of sight by about 0.93 over that distance, so it passes some 1.67 above the car's
        // origin. A distance of 0 puts the driver's lens on the pivot itself.
        engine::Transform& lens =
            vehiclePoint("Camera Position", pivot, Vector3(0, 0, -v.distance));
        lens.setLocalRotation(engine::Quaternion::euler(v.pitch, 0, 0));
        vehicleCameraController::vehicleCameraStateInfo state;
        state.name = v.name;
        state.pivotTransform = &pivot;
        state.cameraTransform = &lens;
        state.firstPersonCamera = v.firstPerson;
        state.enabled = true;
        state.useRotationInput = true;
        if (v.firstPerson) {
            state.xLimits = Vector2(40, 40);
            state.yLimits = Vector2(80, 80);
            state.useNewCameraFov = true;
            state.newCameraFov = 70;
        } else {
            state.cameraFixed = true;
            state.rotationDamping = 120;
            state.allowInputRotationOnCameraFixed = true;
            state.delayToSetCameraToFixedDirection = 1.5f;
            state.xLimits = Vector2(20, 30);
            state.smoothTransition = true;
        }
        vehicleCamera.vehicleCameraStates.push_back(state);
    }
    // The shakes: the boost, the gravity power's launch, and the records of hits and shots.
    auto& shake = cameraRig.addComponent<vehicleCameraShake>();
    shake.ResetSpeed = 3;
    // The states are told apart by name. The last has zero vectors, so it brings no strength or
    // speed of its own to a shake.
    shake.bobStatesList = {
        {"Boost", Vector3(0.6f, 0.4f, 0.8f), Vector3(30, 25, 35), 8, true, false},
        {"Regular Gravity Control", Vector3(1, 0.5f, 1), Vector3(20, 15, 25), 6, true, false},
        {"External Force", Vector3(), Vector3(), 0, true, false}};
    vehicleCamera.shakingManager = &shake;
    auto& hit = vehicleCamera.shakeSettings;
    hit.useDamageShake = true;
    hit.useDamageShakeInThirdPerson = hit.useDamageShakeInFirstPerson = true;
    hit.thirdPersonDamageShake.shakeRotation = Vector3(3, 2, 4);
    hit.thirdPersonDamageShake.shakeRotationSpeed = Vector3(40, 35, 45);
    hit.thirdPersonDamageShake.shakeRotationSmooth = 12;
    hit.thirdPersonDamageShake.shakeDuration = 0.5f;
    // A copy by value, made once the third-person numbers are complete. Changing those afterwards
    // leaves the first-person shake as it was.
    hit.firstPersonDamageShake = hit.thirdPersonDamageShake;
    // Comes after the states are in the list and the current one is named, so that there is a view
    // to place the camera by.
    vehicleCamera.setCameraPosition(false);
    // The other half of the link: the camera was given the rider above, and the rider now gets
    // both the rig's object and its controller.
    rider.vehicelCameraGameObject = &cameraRig;
    rider.vehicleCameraManager = &vehicleCamera;
    parts.camera = &vehicleCamera;

    // Kept until the wheels are on, so that their colliders are there when the hub's list is set.
    hub.setColliderList();
    return parts;
}

}  // namespace

CarParts buildCar(Vector3 position, engine::Quaternion rotation, skidsManager* skids,
                  bool withLook) {
    return makeCar(position, rotation, skids, withLook, false);
}

// Made at the origin with its looks and without a skid manager. Of the parts, the root alone is
// returned; the others are reached through it or through the components' own links.
SceneObject& buildCarTemplate() {
    return *makeCar(Vector3::zero(), engine::Quaternion::identity(), nullptr, true, true).root;
}

// Call this before `buildCar` and pass the result's address to it. The mesh holder is a scene
// object of its own, not a child of the manager, so moving the manager does not shift the marks.
// Without looks it still has its mesh filter but no renderer, so marks can be recorded and are not
// drawn.
skidsManager& buildSkidMarks(bool withLook) {
    SceneObject& manager = SceneObject::create("Skid Marks");
    auto& skids = manager.addComponent<skidsManager>();
    SceneObject& holder = SceneObject::create("Skid Marks Mesh");
    holder.addComponent<engine::MeshFilter>();
    if (withLook) {
        auto& renderer = holder.addComponent<engine::MeshRenderer>();
        renderer.setSharedMaterial(levelMaterial("Skid"));
    }
    skids.originalMesh = &holder;
    return skids;
}

}  // namespace content

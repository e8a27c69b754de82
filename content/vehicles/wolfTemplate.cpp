/*
 * Builds the wolf's root as two things at once: a character (look, motor and capsule) and a
 * vehicle (hub, rider system, router and wolf controller), with the controller holding links to
 * both halves. The wiring is done here by hand instead of through startVehicle and rigVehicle, so
 * a change to the shared wiring does not reach the wolf. A VehicleShell is filled in only near the
 * end, for the helpers that make the camera rig and its camera. buildWolf and buildWolfTemplate
 * both go through makeWolf and differ in the place, the facing and the template flag.
 */
#include "content/vehicles/wolfTemplate.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "content/vehicles/vehicleTemplateParts.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/QRNCharacterController.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/devices/deviceStringAction.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/wolfCharacterController.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

WolfParts makeWolf(Vector3 at, engine::Quaternion facing, bool asTemplate) {
    engine::LayerMask::setLayerName(kVehicleLayer, "Vehicle");
    SceneObject& root =
        asTemplate ? SceneObject::createTemplate("Wolf") : SceneObject::create("Wolf");
    // First on the root: a copy's camera rig leaves it before the rest of the copy wakes.
    if (asTemplate) root.addComponent<VehicleTemplateParts>();
    root.setLayer(kVehicleLayer);
    root.setTag("vehicle");
    root.transform().setPositionAndRotation(at, facing);
    auto& body = root.addComponent<engine::Rigidbody>();
    // Collisions can't tip or turn the body, and the engine applies no gravity to it, so turning
    // and falling are left to the code that moves it.
    body.setFreezeRotation(true);
    body.setUseGravity(false);
    body.setMass(80);
    auto& capsule = root.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    // The box reaches 1.5 to each side and from 0.2 below the root to 1.8 above it. The get-off
    // places, 1.3 out and 0.2 up, lie inside it, so a rider who has just got off is still within
    // reach to mount again.
    auto& reach = root.addComponent<engine::BoxCollider>(Vector3(3, 2, 3.2f), Vector3(0, 0.8f, 0));
    reach.setIsTrigger(true);
    auto& prompt = root.addComponent<deviceStringAction>();
    prompt.deviceName = "Wolf";
    prompt.deviceAction = "Ride";

    auto& look = root.addComponent<customCharacterControllerBase>();
    look.characterGameObject = &root;
    auto& motor = root.addComponent<QRNCharacterController>();
    motor.mainCustomCharacterControllerBase = &look;
    // Moved by its rider's pushed axes, not by a navigation driver.
    motor.usedByAI = false;
    motor.rayDistance = 1.3f;
    // Leaving out the vehicle layer keeps the motor's checks from hitting the wolf's own
    // colliders; leaving out trigger volumes keeps it from treating them as something solid.
    motor.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    motor.usingAnimator = false;
    motor.noAnimatorSpeed = 1;
    // Forward, sideways and backward speeds are equal, so the wolf is not slower in one direction
    // than another.
    motor.noAnimatorWalkMovementSpeed = 4;
    motor.noAnimatorStrafeMovementSpeed = 4;
    motor.noAnimatorWalkBackwardMovementSpeed = 4;
    motor.maxVelocityChange = 2;
    motor.mainRigidbody = &body;
    motor.mainCollider = &capsule;

    WolfParts parts;
    parts.root = &root;
    auto& router = root.addComponent<inputActionManager>();
    auto& hub = root.addComponent<vehicleHUDManager>();
    auto& rider = root.addComponent<IKDrivingSystem>();
    auto& wolf = root.addComponent<wolfCharacterController>();
    parts.hub = &hub;
    parts.rider = &rider;
    parts.wolf = &wolf;
    hub.vehicleName = "Wolf";
    hub.healthAmount = hub.maxHealthAmount = 80;
    hub.vehicleUseBoost = false;
    hub.autoTurnOnWhenGetOn = true;
    // The trigger is 3 by 3.2 on the ground and centred on the root, so the radius is 0 plus half
    // of 4.39, about 2.19. Reading the size from the collider keeps the two in step when the box
    // is changed.
    hub.vehicleRadius = vehicleRadiusOf(reach.size(), reach.center());
    hub.IKDrivingManager = &rider;
    hub.mainVehicleController = &wolf;
    hub.mainRigidbody = &body;
    // Unlike the mask wireVehicle sets, this one leaves out trigger volumes too, so standing
    // inside one does not block a get-off side.
    hub.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));

    rider.vehicle = &root;
    rider.HUDManager = &hub;
    rider.actionManager = &router;
    rider.mainCollider = &reach;
    IKDrivingSystem::IKDrivingInformation seat;
    seat.Name = "Saddle";
    // The main difference from a seat made by driverSeat, which leaves this setting at its
    // default.
    seat.useIKOnVehicle = false;
    auto& s = seat.vehicleSeatInfo;
    s.seatTransform = &vehiclePoint("Saddle", root.transform(), Vector3(0, 1.1f, 0));
    s.leftGetOffPosition = &vehiclePoint("Left Get Off", root.transform(), Vector3(-1.3f, 0.2f, 0));
    s.rightGetOffPosition =
        &vehiclePoint("Right Get Off", root.transform(), Vector3(1.3f, 0.2f, 0));
    s.getOffPlace = IKDrivingSystem::seatInfo::getOffSide::left;
    s.getOffDistance = 2;
    s.isDriverSeat = true;
    // Replaces the whole list with a copy of `seat`, so every field of the seat must be set above
    // this line.
    rider.IKVehiclePassengersList = {seat};

    // The wolf runs its own per-frame update; the hub leaves it alone.
    wolf.callVehicleUpdateEachFrame = false;
    wolf.mainVehicleHUDManager = &hub;
    wolf.mainRigidbody = &body;
    wolf.mainIKDrivingSystem = &rider;
    wolf.mainInputActionManager = &router;
    wolf.mainPlayerController = &motor;
    wolf.mainCustomCharacterControllerBase = &look;
    wolf.vehicleTransform = &root.transform();
    wolf.vehicleControllerSettings.maxForwardSpeed = 20;

    // Body, head and tail.
    SceneObject& trunk = SceneObject::create("Wolf Body", &root.transform());
    // The trunk is 0.6 tall and centred at 0.75, so its back is at 1.05, just under the saddle
    // point at 1.1. Change one and the other has to follow.
    trunk.transform().setLocalPosition(Vector3(0, 0.75f, 0));
    giveBoxLook(trunk, Vector3(0.55f, 0.6f, 1.5f));
    SceneObject& head = SceneObject::create("Wolf Head", &root.transform());
    head.transform().setLocalPosition(Vector3(0, 1.15f, 0.9f));
    giveBoxLook(head, Vector3(0.4f, 0.4f, 0.5f));
    SceneObject& tail = SceneObject::create("Wolf Tail", &root.transform());
    tail.transform().setLocalPosition(Vector3(0, 0.9f, -0.95f));
    giveBoxLook(tail, Vector3(0.12f, 0.12f, 0.5f));
    look.characterMeshesList = {&trunk, &head, &tail};

    // The reach trigger is left null because separatePart and addChaseCamera don't read it.
    // wireVehicle does, so this shell must not be passed to it.
    VehicleShell shell{&root, &body, nullptr, &router, &hub, &rider, asTemplate};
    SceneObject& cameraRig = separatePart(shell, "Wolf Camera");
    // Starts the rig at the wolf's place and facing, so that the camera points made under it next
    // lie behind the wolf.
    cameraRig.transform().setPositionAndRotation(at, facing);
    addChaseCamera(shell, cameraRig, {2.2f, 5.5f, 12});
    wolf.vehicleCameraTransform = &cameraRig.transform();
    // Called once the capsule, the trigger and the body boxes are on the wolf, so the list is
    // taken from a finished vehicle.
    hub.setColliderList();
    parts.rig = &cameraRig;
    return parts;
}

}  // namespace

WolfParts buildWolf(Vector3 at, engine::Quaternion facing) {
    return makeWolf(at, facing, false);
}

SceneObject& buildWolfTemplate() {
    // Only the root is handed back: the rig is a child of it here, and the other pointers of
    // WolfParts would refer to the template, not to a copy made from it.
    return *makeWolf(Vector3::zero(), engine::Quaternion::identity(), true).root;
}

}  // namespace content

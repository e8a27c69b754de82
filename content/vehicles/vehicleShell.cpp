/*
 * Builds the common base of a vehicle in steps that share one VehicleShell. startVehicle makes the
 * root, body and reach trigger; rigVehicle then adds router, hub, rider and controller and hands
 * them to wireVehicle, which links them to each other. giveBoost has to come after that, since
 * wireVehicle switches the boost off. addChaseCamera also needs the rigged shell, because it
 * copies the hub, rider and router pointers from it, and separatePart can supply the rig it is put
 * on.
 */
#include "content/vehicles/vehicleShell.h"

#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleTemplateParts.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/deviceStringAction.h"
#include "src/vehicles/cameras/vehicleCameraController.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

engine::Transform& vehiclePoint(const char* name, engine::Transform& parent, Vector3 local) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.transform().setLocalPosition(local);
    return o.transform();
}

VehicleShell startVehicle(const VehicleBody& spec, Vector3 position, engine::Quaternion rotation,
                          bool asTemplate) {
    engine::LayerMask::setLayerName(kVehicleLayer, "Vehicle");
    SceneObject& root =
        asTemplate ? SceneObject::createTemplate(spec.name) : SceneObject::create(spec.name);
    // First on the root: a copy's separate parts leave it before the rest of the copy wakes.
    if (asTemplate) root.addComponent<VehicleTemplateParts>();
    root.setLayer(kVehicleLayer);
    root.setTag("vehicle");
    root.transform().setPositionAndRotation(position, rotation);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(spec.mass);
    // Gravity and angular drag are touched only when the spec asks for it; otherwise the rigid
    // body keeps its own defaults.
    if (!spec.useGravity) body.setUseGravity(false);
    if (spec.angularDrag) body.setAngularDrag(*spec.angularDrag);
    root.addComponent<engine::BoxCollider>(spec.boxSize, spec.boxCenter);
    // The use trigger: a character standing in it can use the vehicle as a device (its devices
    // user lists objects tagged "vehicle").
    auto& reach = root.addComponent<engine::BoxCollider>(spec.reachSize, spec.reachCenter);
    reach.setIsTrigger(true);
    auto& prompt = root.addComponent<deviceStringAction>();
    prompt.deviceName = spec.name;
    prompt.deviceAction = spec.action;
    // Router, hub and rider are still null in the returned shell, so it can't be passed to
    // wireVehicle, giveBoost or addChaseCamera before rigVehicle has filled them in.
    VehicleShell shell{&root, &body, &reach};
    shell.asTemplate = asTemplate;
    return shell;
}

// For a template the part is also listed in the root's VehicleTemplateParts; without that entry a
// copy's part would stay a child of the vehicle and move with it. The component is used without a
// null check, so `asTemplate` must match the way startVehicle made the root.
SceneObject& separatePart(VehicleShell& shell, const char* name) {
    if (!shell.asTemplate) return SceneObject::create(name);
    SceneObject& part = SceneObject::create(name, &shell.root->transform());
    shell.root->getComponent<VehicleTemplateParts>()->topLevelParts.emplace_back(&part);
    return part;
}

float vehicleRadiusOf(Vector3 reachSize, Vector3 reachCenter) {
    const Vector2 offset(reachCenter.x, reachCenter.z);
    // Adds the distance to the box's centre to half the box's diagonal, which never falls short of
    // the farthest corner but can exceed it. A 2 by 2 box centred at z = 1 gives 1 + 1.41 = 2.41,
    // while its far corner lies at 2.24. Height plays no part.
    return offset.magnitude() + Vector2(reachSize.x, reachSize.z).magnitude() * 0.5f;
}

// Dereferences the shell's hub, rider and router at once, so all three must exist. Hub, rider and
// controller end up pointing at each other, and a link missed here leaves one of them unable to
// reach its partner.
void wireVehicle(VehicleShell& shell, const VehicleBody& spec, vehicleController& controller) {
    vehicleHUDManager& hub = *shell.hub;
    hub.vehicleName = spec.name;
    // The distance a companion keeps from the vehicle beyond his usual one: he then stops within
    // its reach and counts as caught up, instead of pressing on toward the driver's seat inside.
    hub.vehicleRadius = vehicleRadiusOf(spec.reachSize, spec.reachCenter);
    // Health and its maximum start equal, so a new vehicle is at full health.
    hub.healthAmount = spec.health;
    hub.maxHealthAmount = spec.health;
    hub.vehicleUseBoost = false;
    hub.autoTurnOnWhenGetOn = true;
    hub.canSetTurnOnState = true;
    // The key acts on the press alone, so holding it down does not switch the engine back and
    // forth.
    addVehicleKeyGroup(*shell.router, kVehicleEngineGroup,
                       {{kVehicleEngineAction, kVehicleEngineKey, "Left Alt"}},
                       {{kVehicleEngineAction, 0, inputManager::buttonType::getKeyDown}});
    shell.router->bindInputHandler(kVehicleEngineGroup, kVehicleEngineAction, hub,
                                   "inputSetTurnOnState");
    hub.IKDrivingManager = shell.rider;
    hub.mainVehicleController = &controller;
    hub.mainRigidbody = shell.body;
    // Everything but the vehicle itself can block a get-off side.
    hub.layer = ~(1 << kVehicleLayer);

    IKDrivingSystem& rider = *shell.rider;
    rider.vehicle = shell.root;
    rider.HUDManager = &hub;
    rider.actionManager = shell.router;
    rider.mainCollider = shell.reach;

    controller.mainVehicleHUDManager = &hub;
    controller.mainRigidbody = shell.body;
    controller.mainIKDrivingSystem = &rider;
    controller.mainInputActionManager = shell.router;
}

// Undoes the "no boost" that wireVehicle set on the hub and allows it in the controller's settings
// as well; the two flags are separate and both are set here. `groupName` names the key group as
// well as the two bindings, so it must be the same in all three calls.
void giveBoost(VehicleShell& shell, vehicleController& controller, const VehicleBoost& boost,
               const char* groupName) {
    vehicleHUDManager& hub = *shell.hub;
    hub.vehicleUseBoost = true;
    // The store starts full. With an amount of 100 and a use of 25 per second, for example, it
    // would last 4 seconds of steady boosting.
    hub.boostAmount = hub.maxBoostAmount = boost.amount;
    hub.boostUseRate = boost.usePerSecond;
    // Refilled smoothly once the driver has gone `refillDelay` seconds without boosting.
    hub.regenerateBoost = hub.constantBoostRegenerate = true;
    hub.regenerateBoostTime = boost.refillDelay;
    hub.regenerateBoostSpeed = boost.refillPerSecond;
    controller.vehicleControllerSettings.canUseBoost = true;
    controller.vehicleControllerSettings.maxBoostMultiplier = boost.multiplier;

    inputActionManager& router = *shell.router;
    using press = inputManager::buttonType;
    addVehicleKeyGroup(router, groupName, {{"Boost", kVehicleBoostKey, "Right Ctrl"}},
                       {{"Boost", 0, press::getKeyDown}, {"Boost Released", 0, press::getKeyUp}});
    // One handler serves both events: true on the press, false on the release. Without the second
    // binding nothing here would end the boost when the key is let go.
    router.bindInputHandler(groupName, "Boost", hub, "inputHoldOrReleaseTurbo", true);
    router.bindInputHandler(groupName, "Boost Released", hub, "inputHoldOrReleaseTurbo", false);
}

// The seat is only returned: the caller still has to put it in the rider's list. Its three points,
// however, are created under the vehicle straight away, so they move and turn with it. A `getOffX`
// of 1.3 puts the left place at x = -1.3 and the right one at x = 1.3.
IKDrivingSystem::IKDrivingInformation driverSeat(const char* name, engine::Transform& vehicle,
                                                 Vector3 seatAt, float getOffX, float getOffY,
                                                 float getOffDistance) {
    IKDrivingSystem::IKDrivingInformation seat;
    seat.Name = name;
    auto& s = seat.vehicleSeatInfo;
    s.seatTransform = &vehiclePoint(name, vehicle, seatAt);
    s.leftGetOffPosition = &vehiclePoint("Left Get Off", vehicle, Vector3(-getOffX, getOffY, 0));
    s.rightGetOffPosition = &vehiclePoint("Right Get Off", vehicle, Vector3(getOffX, getOffY, 0));
    s.getOffPlace = IKDrivingSystem::seatInfo::getOffSide::left;
    s.getOffDistance = getOffDistance;
    s.isDriverSeat = true;
    return seat;
}

vehicleCameraController& addChaseCamera(const VehicleShell& shell, SceneObject& rig,
                                        const ChaseView& view) {
    auto& camera = rig.addComponent<vehicleCameraController>();
    camera.vehicle = shell.root;
    camera.IKDrivingManager = shell.rider;
    camera.hudManager = shell.hub;
    camera.actionManager = shell.router;
    camera.mainRigidbody = shell.body;
    // A mask of every layer except the vehicle's own and the trigger volumes', so the camera's
    // checks pass over both.
    camera.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    camera.currentStateName = "Third Person";
    camera.smoothBetweenState = 2;
    engine::Transform& pivot =
        vehiclePoint("Third Person", rig.transform(), Vector3(0, view.pivotHeight, 0));
    // The lens hangs from the pivot, so turning the pivot swings it round the vehicle. A view of
    // {2.2, 5.5, 12} puts the pivot 2.2 above the rig and the lens 5.5 behind that, tipped 12
    // degrees down.
    engine::Transform& lens = vehiclePoint("Camera Position", pivot, Vector3(0, 0, -view.distance));
    lens.setLocalRotation(engine::Quaternion::euler(view.pitch, 0, 0));
    vehicleCameraController::vehicleCameraStateInfo state;
    state.name = "Third Person";
    state.pivotTransform = &pivot;
    state.cameraTransform = &lens;
    state.enabled = true;
    state.useRotationInput = view.turnedByInput;
    state.cameraFixed = true;
    state.rotationDamping = 120;
    state.xLimits = Vector2(20, 30);
    // The list takes a copy, so the state has to be complete by now; later changes to `state`
    // would not reach the camera.
    camera.vehicleCameraStates.push_back(state);
    camera.setCameraPosition(false);
    // The rider holds one camera: a second call on the same shell replaces these links.
    shell.rider->vehicelCameraGameObject = &rig;
    shell.rider->vehicleCameraManager = &camera;
    return camera;
}

}  // namespace content

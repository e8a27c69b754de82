// What every demo vehicle is built from: the root on the vehicle layer with its rigid body, a
// body box and a larger trigger box a character stands in to use it as a device, the input
// router, the state hub and the rider system, wired to each other and to the vehicle's own
// controller, and a single driver's seat. Each template adds its controller's settings, its
// wheels or engines, its look and its camera.
#pragma once

#include <optional>

#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

class vehicleCameraController;

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace content {

struct VehicleBody {
    const char* name;    // the root's name, the hub's vehicle name and the prompt's device
    const char* action;  // what the use prompt says: "Get in", "Ride"
    float mass;
    std::optional<float> angularDrag;
    bool useGravity = true;
    engine::Vector3 boxSize;  // the body's collider
    engine::Vector3 boxCenter;
    engine::Vector3 reachSize;  // the use trigger
    engine::Vector3 reachCenter;
    float health;
};

struct VehicleShell {
    engine::SceneObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* reach = nullptr;
    inputActionManager* router = nullptr;
    vehicleHUDManager* hub = nullptr;
    IKDrivingSystem* rider = nullptr;
    // Built as a template (for the levels' catalog) rather than in the scene.
    bool asTemplate = false;
};

// An empty child of `parent` at `local`: seats, get-off places, ray origins, camera pivots.
engine::Transform& vehiclePoint(const char* name, engine::Transform& parent, engine::Vector3 local);

// The root with its body, colliders and use prompt, at `position` facing `rotation`; in the
// scene, or as a template root when `asTemplate` is set.
VehicleShell startVehicle(const VehicleBody& spec, engine::Vector3 position,
                          engine::Quaternion rotation, bool asTemplate = false);

// A part of the vehicle that stands at the top of the scene, apart from the vehicle (its camera
// rig, its panel canvas), named `name`: made there for a vehicle built in the scene, inside the
// vehicle for a template, whose copies take it out when they wake (VehicleTemplateParts).
engine::SceneObject& separatePart(VehicleShell& shell, const char* name);

// A vehicle's radius in the ground plane: from its centre to the farthest corner of the box a
// character uses it from (its use trigger, of `reachSize` at `reachCenter`).
float vehicleRadiusOf(engine::Vector3 reachSize, engine::Vector3 reachCenter);

// Adds the router, the hub and the rider system, then the controller, and wires the four
// together (the hub's health, radius and get-off layer, the rider's trigger, the controller's
// links). The vehicle has no boost (nor a boost bar on the HUD) unless `giveBoost` gives it one.
void wireVehicle(VehicleShell& shell, const VehicleBody& spec, vehicleController& controller);

// A vehicle's boost: its energy, spent per second of boosting and refilled (after a pause without
// boosting) while the vehicle is driven, and how many times its drive the boost gives.
struct VehicleBoost {
    float amount;
    float usePerSecond;
    float refillDelay;
    float refillPerSecond;
    float multiplier;
};

// Gives the vehicle of `shell` the boost, held on the level's boost key (its own group of the
// level's action table, `groupName`, read by the vehicle's router): pressed it starts the
// boost, let go it ends it.
void giveBoost(VehicleShell& shell, vehicleController& controller, const VehicleBoost& boost,
               const char* groupName);

// The boost key every boosting vehicle shares: Right Ctrl, a key no other action of the levels
// takes (the shift keys run and dash).
inline constexpr engine::KeyCode kVehicleBoostKey = engine::KeyCode::RightControl;

// The engine key of every vehicle rigged here (car, motorbike, hoverboard, flyer): at the
// controls it switches the engine off, and on again; the engine starts by itself as the driver
// gets on. Left Alt, free in every level that stands a vehicle.
inline constexpr const char* kVehicleEngineGroup = "Vehicle Engine";
inline constexpr const char* kVehicleEngineAction = "Engine On Off";
inline constexpr engine::KeyCode kVehicleEngineKey = engine::KeyCode::LeftAlt;

template <class Controller>
Controller& rigVehicle(VehicleShell& shell, const VehicleBody& spec) {
    engine::SceneObject& root = *shell.root;
    shell.router = &root.addComponent<inputActionManager>();
    shell.hub = &root.addComponent<vehicleHUDManager>();
    shell.rider = &root.addComponent<IKDrivingSystem>();
    auto& controller = root.addComponent<Controller>();
    wireVehicle(shell, spec, controller);
    return controller;
}

// A driver's seat named `name` at `seatAt`, getting off on the left (the right when that side
// is blocked) at `getOffX` metres to each side and `getOffY` up, with a get-off ray of
// `getOffDistance`.
IKDrivingSystem::IKDrivingInformation driverSeat(const char* name, engine::Transform& vehicle,
                                                 engine::Vector3 seatAt, float getOffX,
                                                 float getOffY, float getOffDistance);

// The chase view of a vehicle's camera: one "Third Person" state whose pivot stands
// `pivotHeight` above the rig and whose lens looks down `pitch` degrees from `distance` behind
// it, swinging back behind the vehicle (turned by the player's input when `turnedByInput`).
struct ChaseView {
    float pivotHeight, distance, pitch;
    bool turnedByInput = true;
};

// Puts a camera with the chase view on `rig`, linked to the shell's root, body, router, hub and
// rider, and makes it the rider's camera. The vehicles' own settings (rotation speeds, a gravity
// control) are added by the caller.
vehicleCameraController& addChaseCamera(const VehicleShell& shell, engine::SceneObject& rig,
                                        const ChaseView& view);

}  // namespace content

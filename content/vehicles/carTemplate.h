// The demo's car, built in code: a 1.2 t body on four wheel colliders (front wheels steer, rear
// wheels drive), a driver seat and a passenger seat with get-off places on both sides, the state
// hub, the rider system, the vehicle's input router, an interaction trigger that makes the car a
// device characters use, and the vehicle camera a driving player sees through. Tests, benchmarks
// and the demo level build their cars with it.
#pragma once

#include "content/vehicles/vehicleParts.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class carController;
class skidsManager;

namespace content {

struct CarParts : VehicleParts {
    carController* car = nullptr;
};

// The layer of the car's body: get-off casts and wheel rays leave it out.
constexpr int kVehicleLayer = 9;
// Top forward speed in the car's unit (metres per second times 3): 20 m/s.
constexpr float kCarTopSpeed = 60;

// A car at `position`, facing `rotation`; its wheels leave marks in `skids` when given.
CarParts buildCar(engine::Vector3 position, engine::Quaternion rotation, skidsManager* skids,
                  bool withLook = true);

// The car as a template for the levels' catalog, at the origin facing +z, without skid marks: a
// copy of it is a car like `buildCar`'s, with a camera rig of its own.
engine::SceneObject& buildCarTemplate();

// The scene's skid-mark manager with a mesh holder that draws the marks.
skidsManager& buildSkidMarks(bool withLook = true);

}  // namespace content

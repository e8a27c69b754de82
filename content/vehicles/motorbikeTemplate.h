// The demo's motorbike, built in code: a 220 kg body on two wheel colliders (the front wheel
// steers, the rear wheel drives through three gears), a leaning chassis, one rider seat with
// get-off places on both sides, the state hub, the rider system, the vehicle's input router, an
// interaction trigger that makes the bike a device, and a chase camera. Tests and the demo level
// build their bikes with it.
#pragma once

#include "content/vehicles/vehicleParts.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class motorBikeController;
class skidsManager;
namespace engine {
class SceneObject;
}

namespace content {

struct BikeParts : VehicleParts {
    motorBikeController* bike = nullptr;
};

// Top forward speed in km/h.
constexpr float kBikeTopSpeed = 45;

// A motorbike at `position`, facing `rotation`; its wheels leave marks in `skids` when given.
BikeParts buildMotorbike(engine::Vector3 position, engine::Quaternion rotation, skidsManager* skids,
                         bool withLook = true);

// The motorbike as a template for the levels' catalog, at the origin facing +z, without skid
// marks: a copy of it is a motorbike like `buildMotorbike`'s, with a camera rig of its own.
engine::SceneObject& buildMotorbikeTemplate();

}  // namespace content

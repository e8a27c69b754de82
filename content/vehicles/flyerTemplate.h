// The demo's hovering craft, built in code: a 300 kg body that floats about 2.4 m over the ground
// on its hover ray, one driver seat with get-off places on both sides, the state hub, the rider
// system, the vehicle's input router, the vehicle's own gravity (paused while nothing is below,
// so the craft holds its height in the air), an interaction trigger that makes it a device, and
// a chase camera. Tests and the demo level build their craft with it.
#pragma once

#include "content/vehicles/vehicleParts.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class flyingController;
class vehicleGravityControl;
namespace engine {
class SceneObject;
}

namespace content {

struct FlyerParts : VehicleParts {
    flyingController* flyer = nullptr;
    vehicleGravityControl* gravity = nullptr;
};

// Length of the craft's hover ray: it floats a little below this over flat ground.
constexpr float kFlyerHoverRay = 3;

FlyerParts buildFlyer(engine::Vector3 position, engine::Quaternion rotation, bool withLook = true);

// The craft as a template for the levels' catalog, at the origin facing +z: a copy of it is a
// craft like `buildFlyer`'s, with a camera rig of its own.
engine::SceneObject& buildFlyerTemplate();

}  // namespace content

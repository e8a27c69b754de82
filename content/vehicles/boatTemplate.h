// The demo's boat, built in code: a 400 kg hull that floats on the water it lies in (its
// buoyancy's density kept between 0.3 and 0.7), pushed along by its engine, with one driver's
// seat at the stern and get-off places on both sides, the state hub, the rider system, the
// vehicle's input router, an interaction trigger that makes the boat a device, and a chase
// camera. The harbour's basin builds its boat with it, and the harbour's catalog holds it.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class boatController;
class vehicleHUDManager;
class IKDrivingSystem;
class inputActionManager;
class vehicleCameraController;
namespace engine {
class SceneObject;
}

namespace content {

struct BoatParts {
    engine::SceneObject* root = nullptr;
    boatController* boat = nullptr;
    vehicleHUDManager* hub = nullptr;
    IKDrivingSystem* rider = nullptr;
    inputActionManager* router = nullptr;
    vehicleCameraController* camera = nullptr;
};

// A boat at `position` (its hull's centre), facing `rotation`.
BoatParts buildBoat(engine::Vector3 position, engine::Quaternion rotation, bool withLook = true);

// The boat as a template for the levels' catalog, at the origin facing +z: a copy of it is a
// boat like `buildBoat`'s, with a camera rig of its own.
engine::SceneObject& buildBoatTemplate();

}  // namespace content

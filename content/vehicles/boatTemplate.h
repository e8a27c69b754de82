// The demo's boat, built in code: a 400 kg hull that floats on the water it lies in (its
// buoyancy's density kept between 0.3 and 0.7), pushed along by its engine, with one driver's
// seat at the stern and get-off places on both sides, the state hub, the rider system, the
// vehicle's input router, an interaction trigger that makes the boat a device, and a chase
// camera. The harbour's basin builds its boat with it, and the harbour's catalog holds it.
#pragma once

#include "content/vehicles/vehicleParts.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class boatController;
namespace engine {
class SceneObject;
}

namespace content {

struct BoatParts : VehicleParts {
    boatController* boat = nullptr;
};

// The ballast keys at the helm: the boat takes on ballast and rides lower, or lets it go and
// rides higher, a step a press within its density's bounds. Keypad 4 and 5, free in the harbour.
inline constexpr const char* kBoatBallastGroup = "Boat Ballast";
inline constexpr engine::KeyCode kBoatRideLowerKey = engine::KeyCode::Keypad4;
inline constexpr engine::KeyCode kBoatRideHigherKey = engine::KeyCode::Keypad5;

// A boat at `position` (its hull's centre), facing `rotation`.
BoatParts buildBoat(engine::Vector3 position, engine::Quaternion rotation, bool withLook = true);

// The boat as a template for the levels' catalog, at the origin facing +z: a copy of it is a
// boat like `buildBoat`'s, with a camera rig of its own.
engine::SceneObject& buildBoatTemplate();

}  // namespace content

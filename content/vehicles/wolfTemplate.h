// The demo's rideable wolf, built in code: a character of its own (a motor moved by the
// rider's pushed axes, physics only, and a body of three boxes), saddled as a vehicle with one
// rider seat and get-off places on both sides, its state hub, its input router, an interaction
// trigger that makes it a device, and a chase camera. The harbour's paddock builds its wolf with
// it, and the harbour's catalog holds it.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class wolfCharacterController;
class vehicleHUDManager;
class IKDrivingSystem;
namespace engine {
class SceneObject;
}

namespace content {

struct WolfParts {
    engine::SceneObject* root = nullptr;
    // The chase camera's rig, apart from the wolf.
    engine::SceneObject* rig = nullptr;
    wolfCharacterController* wolf = nullptr;
    IKDrivingSystem* rider = nullptr;
    vehicleHUDManager* hub = nullptr;
};

// A wolf standing at `at` (its feet), facing `facing`.
WolfParts buildWolf(engine::Vector3 at, engine::Quaternion facing);

// The wolf as a template for the levels' catalog, at the origin facing +z: a copy of it is a
// wolf like `buildWolf`'s, with a camera rig of its own.
engine::SceneObject& buildWolfTemplate();

}  // namespace content

// The demo's hoverboard, built in code: a 40 kg board floating a little under a metre over the
// ground on four hover engines at its corners, pushed by one main engine at its tail, with one
// rider seat and get-off places on both sides, the state hub, the rider system, the vehicle's
// input router, an interaction trigger that makes it a device, a chase camera, and a panel of its
// own (a lights switch) shown while it is ridden. It may ride waypoint rails.
#pragma once

#include "content/vehicles/vehicleParts.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class hoverBoardController;
class vehicleInterface;
namespace engine {
class SceneObject;
}

namespace content {

struct HoverboardParts : VehicleParts {
    hoverBoardController* board = nullptr;
    vehicleInterface* panel = nullptr;
    // The panel's lights switch (a toggle on the panel's canvas).
    engine::SceneObject* lightsSwitch = nullptr;
};

HoverboardParts buildHoverboard(engine::Vector3 position, engine::Quaternion rotation,
                                bool withLook = true);

// The board as a template for the levels' catalog, at the origin facing +z: a copy of it is a
// board like `buildHoverboard`'s, with a camera rig and a panel of its own.
engine::SceneObject& buildHoverboardTemplate();

}  // namespace content

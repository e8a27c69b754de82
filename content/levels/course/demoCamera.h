// The camera area east of the course, where a wall presses the player's camera in while the
// player stands in front of it (the camera rig itself is the player's: player/playerCameraRig.h).
#pragma once

#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/core/sceneObject.h"

namespace content {

// The camera area's window of the pilot's script: the player turns the camera round, stands
// with the wall behind the camera from kCameraWallPressed on, and is back on the strip south of
// the course, the camera turned back, by kCameraAreaEnd.
inline constexpr float kCameraAreaStart = 72.0f;
inline constexpr float kCameraWallPressed = 75.0f;
inline constexpr float kCameraWallLeave = 75.6f;
inline constexpr float kCameraAreaEnd = 80.0f;

// The wall of the camera area (x 16..19, z 12..12.4); built before the navigation mesh is baked.
void buildCameraArea();

// The driver that turns the player's camera with the router's look values during the area's
// window, and the pilot's steps of the area.
void addCameraAreaDriver(engine::SceneObject& player);
std::vector<DemoPilot::Step> cameraAreaSteps();

}  // namespace content

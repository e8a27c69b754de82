// The player's camera in the demo level: the camera rig that follows the player in third person
// (carrying the scene's "Main Camera"), and the camera area east of the course, where a wall
// presses the camera in while the player stands in front of it.
#pragma once

#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/core/sceneObject.h"

class playerCamera;

namespace content {

// The camera area's window of the pilot's script: the player turns the camera round, stands
// with the wall behind the camera from kCameraWallPressed on, and is back on the strip south of
// the course, the camera turned back, by kCameraAreaEnd.
inline constexpr float kCameraAreaStart = 72.0f;
inline constexpr float kCameraWallPressed = 75.0f;
inline constexpr float kCameraWallLeave = 75.6f;
inline constexpr float kCameraAreaEnd = 80.0f;

// Builds the rig "Player Camera" at the player and links it with the player's motor, input
// router and registry; the rig looks along +z behind the player. Returns the rig's component.
playerCamera& addPlayerCamera(engine::SceneObject& player);

// The wall of the camera area (x 16..19, z 12..12.4); built before the navigation mesh is baked.
void buildCameraArea();

// The driver that turns the player's camera with the router's look values during the area's
// window, and the pilot's steps of the area.
void addCameraAreaDriver(engine::SceneObject& player);
std::vector<DemoPilot::Step> cameraAreaSteps();

}  // namespace content

// Aiming as a hand on the mouse would: the demo's scripted fights turn the player's view by the
// input router's look values, never by setting the camera, so the rig's own smoothing, limits
// and collision act on the aim exactly as for a player.
#pragma once

#include "engine/math/vector3.h"

class playerController;
class playerInputManager;

namespace engine {
class Transform;
}

namespace content {

// How hard the look input pushes per degree off the point, and how close counts as on it.
struct LookSteering {
    float gain = 0.08f;  // look input per degree of error, clamped to -1..1
    float toleranceDegrees = 0.4f;
    // The degrees a full look input turns the player camera by: the yaw on every physics
    // step, the pitch once a frame (its rotation speed).
    float degreesPerInput = 5;
};

// Sets the router's look input from the angle between `view`'s forward and `point` (yaw about
// the vertical, pitch from the horizontal: turning right and looking up are positive inputs).
// Returns whether the view's centre rests on the point within the tolerance. The aim takes the
// same time at any frame rate: a frame as long as n physics steps turns the view as far as n
// steps of the steering would, each from a fresh reading (at one step a frame, the plain gain),
// and never past the point, though the yaw input is held through all the frame's steps.
bool steerLookToward(playerInputManager& router, const engine::Transform& view,
                     const engine::Vector3& point, const LookSteering& steering = {});

// Lets go of the look input.
void releaseLook(playerInputManager& router);

// Frames a key moment's picture: for the next `frames` frames a camera of its own, drawn over
// the player's, looks from `eye` at `target` (the player's camera and what the player does are
// left as they are); then it switches itself off.
void frameKeyMoment(const engine::Vector3& eye, const engine::Vector3& target, int frames = 3);

// Pushes the router's movement stick from `from` toward `point` on the ground, as seen from
// the motor's camera (its pivot's forward, its lens's right), at full tilt.
void stickToward(playerInputManager& router, const playerController& motor,
                 const engine::Vector3& from, const engine::Vector3& point);

}  // namespace content

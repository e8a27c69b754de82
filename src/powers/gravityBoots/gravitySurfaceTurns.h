// The gravity turns shared by the gravity boots and the gravity wall run: a turn in place to a
// surface's normal, and the turn back to the up direction they started with.
#pragma once

#include "src/prelude.h"

class gravitySystem;
class playerController;

namespace gravitySurfaceTurns {

// Whether two normals differ (squared difference 1e-10 or more).
bool differ(Vector3 a, Vector3 b);
// Turns the character to stand on `normal` at `speed` and makes it the motor's normal.
void turnTo(gravitySystem& gravity, playerController* controller, Vector3 normal, float speed);
// Stops the gravity's running turn and starts the turn back to `normal` at speed 2 (through the
// gravity's outside centre when it has one, else in place).
void turnBack(gravitySystem& gravity, Vector3 normal);

}  // namespace gravitySurfaceTurns

// The two surface materials a character's capsule switches between: no friction while it moves
// or is in the air, so that it slides along walls and off edges it only touches, and a firm grip
// while it stands still, so that it does not creep down slopes.
#pragma once

class playerController;

namespace content {

// Creates both materials and hands them to the motor.
void giveCapsuleFrictionMaterials(playerController& motor);

}  // namespace content

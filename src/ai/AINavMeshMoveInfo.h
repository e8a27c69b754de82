// The move record that navigation hands to the character motor.
#pragma once

#include "src/prelude.h"

struct AINavMeshMoveInfo {
    Vector3 moveInput;
    bool crouchInput = false;
    bool jumpInput = false;
    bool lookAtTarget = false;
    bool strafeModeActive = false;
    bool AIEnableInputMovementOnStrafe = false;
};

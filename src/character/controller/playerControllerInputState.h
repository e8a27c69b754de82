// Movement input and the character's control: the axes and the move vector, a computer-run
// character's navigation input, the pauses of input and movement, and the death, menu, device and
// pause flags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

struct playerControllerInputState {
    // ---- read and written by other components ----
    // Read by the roster, lookups and shortcuts.
    bool usedByAI = false;
    bool isDead = false;
    bool playerMenuActive = false;
    bool usingSubMenu = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool canMove = true;

    // ---- settings (scene data), with their start values ----
    bool playerActionsInputEnabled = true;

    // ---- run-time state ----
    // Movement input and move vector.
    bool isMoving = false;
    Vector3 moveInput;
    Vector3 currentMoveInput;
    float horizontalInput = 0;
    float verticalInput = 0;
    Vector2 axisValues;
    Vector2 rawAxisValues;
    Vector3 currentForwardDirection;
    Vector3 currentRightDirection;
    Vector3 lastForwardDirection;
    Vector3 lastRigthDirection;
    bool inputNotPressed = false;
    Vector3 navMeshMoveInput;
    bool canMoveAI = true;
    bool playerNavMeshEnabled = false;
    bool moveIputPaused = false;
    bool moveInputPausedWithDurationActive = false;
    float moveInputPausedWithDurationAmount = 0;
    float lastTimeMoveInputPausedWithDurationActive = 0;
    bool movementInputIgnoredOnAimActive = false;
    bool inputCanBeUsed = false;
    bool playerUsingInput = false;
    bool playeCurrentlyUsingInput = false;

    // The axes of a controller that has no input router (`playerInput` unset): code that drives
    // such a character (scene tests, scripted characters) writes them (playerControllerAxes.cpp).
    Vector2 unroutedMovementAxis;
    Vector2 unroutedRawMovementAxis;
    Vector2 unroutedOverrideAxis;
    bool unroutedOverrideActive = false;
    engine::TaskHandle resetInputCoroutine;
    float lastTimeResurrect = 0;
    bool characterControlOverrideActive = false;
};

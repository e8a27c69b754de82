// The player's device user: the use action ("Activate Device", the E key or the gamepad's X
// button) and the devices it reaches, with the prompt's labels that name the device in reach.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"
#include "src/input/inputManager.h"

namespace engine {
class SceneObject;
}

namespace content {

// The tag of the objects the player's device user can use (terminals, doors, boards).
inline constexpr const char* kDeviceTag = "device";
// The use action's group and name in the level's action table.
inline constexpr const char* kUseActionGroup = "Devices";
inline constexpr const char* kUseAction = "Activate Device";
// The tag of the vehicles and mounts he gets on with the use key.
inline constexpr const char* kVehicleTag = "vehicle";

// The examine's keys: the object held before the camera goes farther (Zoom In) or comes nearer
// (Zoom Out) while a zoom key is held or a wheel notch turns, the reset keys turn it back (and
// put it back at its first distance), the cancel key runs what the object does on a cancel. One
// device is used at a time, so the puzzle's distance and reset keys are the same keys. The
// gamepad's one button left free in the levels' tables (the D-pad's down) resets the examine's
// view.
inline constexpr const char* kExamineGroup = "Examine";
inline constexpr const char* kExamineZoomInAction = "Zoom In";
inline constexpr const char* kExamineZoomOutAction = "Zoom Out";
inline constexpr const char* kExamineResetTurnAction = "Reset Turn";
inline constexpr const char* kExamineResetAction = "Reset View";
inline constexpr const char* kExamineCancelAction = "Cancel";
inline constexpr engine::KeyCode kExamineZoomInKey = engine::KeyCode::KeypadMultiply;
inline constexpr engine::KeyCode kExamineZoomOutKey = engine::KeyCode::KeypadDivide;
inline constexpr engine::KeyCode kExamineResetTurnKey = engine::KeyCode::ScrollLock;
inline constexpr engine::KeyCode kExamineResetKey = engine::KeyCode::Pause;
inline constexpr engine::KeyCode kExamineCancelKey = engine::KeyCode::KeypadPeriod;

// The puzzle's keys: a held piece turns with the movement keys while the turn key is held, and
// goes farther or nearer while a distance key is held (or a wheel notch turns); the reset key
// puts the pieces back.
inline constexpr const char* kPuzzleGroup = "Puzzle";
inline constexpr const char* kPuzzleTurnAction = "Turn Piece";
inline constexpr const char* kPuzzleFartherAction = "Piece Farther";
inline constexpr const char* kPuzzleNearerAction = "Piece Nearer";
inline constexpr const char* kPuzzleResetAction = "Reset Puzzle";
inline constexpr engine::KeyCode kPuzzleTurnKey = engine::KeyCode::Mouse3;
inline constexpr engine::KeyCode kPuzzleFartherKey = engine::KeyCode::KeypadMultiply;
inline constexpr engine::KeyCode kPuzzleNearerKey = engine::KeyCode::KeypadDivide;
inline constexpr engine::KeyCode kPuzzleResetKey = engine::KeyCode::Pause;

// The padlock's wheel, turned by the mouse wheel: entries of the examine's group.
inline constexpr const char* kPadlockWheelUp = "Padlock Wheel Up";
inline constexpr const char* kPadlockWheelDown = "Padlock Wheel Down";

// Gives the player its device user, which lists devices and vehicles, the use action ("Activate
// Device", the E key or the gamepad's X button) in the scene's action table and its router, and
// the prompt's labels; the examine camera; and the player's sides of examining, puzzles and
// padlocks with their keys.
void addPlayerDevices(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content

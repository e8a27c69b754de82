// The keys of the player's camera beyond the movement group's view and zoom: leaning to either
// side, the lock-on onto the nearest hostile character, the half turn to look behind and the
// farther third-person view.
#pragma once

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr const char* kCameraGroup = "Camera";
inline constexpr const char* kLeanLeftAction = "Lean Left";
inline constexpr const char* kLeanRightAction = "Lean Right";
inline constexpr const char* kLockOnAction = "Lock On";
inline constexpr const char* kLookBehindAction = "Look Behind";
inline constexpr const char* kFartherViewAction = "Farther View";
// The left arrow is also the fight in turns' previous target: the view leans only outside it.
inline constexpr engine::KeyCode kLeanLeftKey = engine::KeyCode::LeftArrow;
inline constexpr engine::KeyCode kLeanRightKey = engine::KeyCode::RightArrow;
inline constexpr engine::KeyCode kLockOnKey = engine::KeyCode::UpArrow;
// The down arrow is also the fight in turns' cancel: the view turns behind only outside it. The
// farther view is on the mouse's second side button, the one key left free in every level.
inline constexpr engine::KeyCode kLookBehindKey = engine::KeyCode::DownArrow;
inline constexpr engine::KeyCode kFartherViewKey = engine::KeyCode::Mouse4;

// Adds the camera group to the level's table and its entries to the player's router, bound by
// name to the rig's lean, lock-on, look-behind and farther-view handlers.
void addPlayerCameraKeys(engine::SceneObject& player);

}  // namespace content

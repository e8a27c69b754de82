// The proving ground's photo mode, east of everything (x 52..64, z -4..6): a beacon to take a
// picture of, and photo mode on the player, switched on and off with F9. While it is on the player
// stands still, his HUD is hidden and time runs at half speed; the movement stick flies the camera
// on its own, the arrows lift, lower and roll it, the mouse's second side button held speeds it
// up, Backspace stops and starts the mouse's turning of it, and F10 takes a picture into the
// captures folder; the beacon the picture's aim finds lights its lamp. On leaving, the camera
// glides back onto the player's rig before he moves again.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kPhotoModeStart = 1555.0f, kPhotoModeEnd = 1600.0f;
inline constexpr engine::KeyCode kPhotoModeKey = engine::KeyCode::F9;
inline constexpr engine::KeyCode kTakePhotoKey = engine::KeyCode::F10;
// The photo camera's keys, read only while photo mode is on.
inline constexpr const char* kPhotoCameraGroup = "Photo Camera";
inline constexpr engine::KeyCode kPhotoCameraUpKey = engine::KeyCode::UpArrow;
inline constexpr engine::KeyCode kPhotoCameraDownKey = engine::KeyCode::DownArrow;
inline constexpr engine::KeyCode kPhotoRollLeftKey = engine::KeyCode::LeftArrow;
inline constexpr engine::KeyCode kPhotoRollRightKey = engine::KeyCode::RightArrow;
inline constexpr engine::KeyCode kPhotoTurboKey = engine::KeyCode::Mouse4;
inline constexpr engine::KeyCode kPhotoRotationKey = engine::KeyCode::Backspace;

// The lookout's own ground east of the level's and the beacon on it.
void buildPhotoModeStation(std::vector<std::string>& journal);
// Photo mode on the player, its keys, and the hands that fly the camera and take the picture.
void playPhotoModeStation(LevelPlayer& player);

}  // namespace content

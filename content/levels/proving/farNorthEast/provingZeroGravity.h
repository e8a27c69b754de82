// The proving ground's zero-gravity room and float field in the far north-east.
// The room (x 60..76, z 136..150, 7 m high, its door in the west wall) takes the player's
// gravity away as he walks in: a trigger over its floor hands him to the room, which switches
// his zero-gravity mode on (a push lifts him off the floor) and back off as he leaves; while he
// floats in it the gravity power is his. Its keys, read only while he floats or holds the power:
// Tab held moves him along his up with the stick, Help held speeds him up, Right Bracket turns
// him upright again, Left Bracket glides him onto the surface he faces, Left Alt hovers and then
// launches the gravity power along the view, and Right Control turns his gravity over (back to
// the world's on any other). The float field east of the room (four posts round x 85..91,
// z 142..148) sets him free floating while he is inside it, Help held speeding him up there too.
// The pilot floats up, speeds along, tilts and rights himself, glides onto the east wall, turns
// his gravity back, flies down to the floor with the power, walks out, and floats through the
// field.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

struct LevelPlayer;

inline constexpr float kZeroGravityStart = 9590.0f, kZeroGravityEnd = 9840.0f;

// The floating keys: each shares its key with a vehicle's key (the plane's, the car's, the hand
// cart's), read only at that vehicle's controls, where nobody floats.
inline constexpr engine::KeyCode kMoveVerticallyKey = engine::KeyCode::Tab;
inline constexpr engine::KeyCode kFloatFasterKey = engine::KeyCode::Help;
inline constexpr engine::KeyCode kAdjustToSurfaceKey = engine::KeyCode::LeftBracket;
inline constexpr engine::KeyCode kResetRotationKey = engine::KeyCode::RightBracket;
inline constexpr engine::KeyCode kGravityPowerKey = engine::KeyCode::LeftAlt;
inline constexpr engine::KeyCode kReverseGravityKey = engine::KeyCode::RightControl;

// The floating keys' group in the level's table and on the player's router.
inline constexpr const char* kFloatingGroup = "Floating";

// Sets the player up to float (his speeds, the rotation reset, the glide, the gravity power his
// while in zero gravity) and binds the floating keys; once, whichever station asks first.
void addFloatingKeys(engine::SceneObject& player);

void buildZeroGravityStation(std::vector<std::string>& journal);
void playZeroGravityStation(LevelPlayer& player);

}  // namespace content

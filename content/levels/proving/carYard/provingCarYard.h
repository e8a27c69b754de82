// The proving ground's car yard, on a ground of its own east of the circuit (x 200..260,
// z -40..60), reached across the circuit's infield along z 20: a car that burns fuel from a
// nearly empty tank and fills it from a fuel can in its driver's inventory, sounds a horn that
// calls Wren, a companion waiting in the yard, rises on its lift while the lift key is held,
// carries two roof weapons, and can destroy itself after a beeping countdown. The pilot picks
// up the can, drives until the tank runs dry, refills it, sounds the horn, lifts the car, turns
// its weapons over, sets off its self-destruction, walks clear and goes back to the strip.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"
#include "engine/math/vector3.h"

namespace content {

struct LevelPlayer;

inline constexpr float kCarYardStart = 10885.0f, kCarYardEnd = 11085.0f;

// The yard car's keys, read only at its controls; each is another vehicle's key too (the
// sphere's climb keys, the plane's flight keys, the hand cart's get-off key), read only at that
// vehicle's controls.
inline constexpr engine::KeyCode kCarYardHornKey = engine::KeyCode::Keypad8;
inline constexpr engine::KeyCode kCarYardRefillKey = engine::KeyCode::Keypad9;
inline constexpr engine::KeyCode kCarYardLiftKey = engine::KeyCode::Tab;
inline constexpr engine::KeyCode kCarYardPreviousWeaponKey = engine::KeyCode::LeftBracket;
inline constexpr engine::KeyCode kCarYardNextWeaponKey = engine::KeyCode::RightBracket;
inline constexpr engine::KeyCode kCarYardSelfDestructKey = engine::KeyCode::Help;

// The yard's ground, laid once by the first of its stations to be built, with a pond in its
// north-east part: a pit 16 m square whose water stands 0.4 m below the ground.
inline constexpr engine::Vector3 kYardPondCentre{248, 0, 42};
inline constexpr float kYardPondHalf = 8, kYardPondFloorY = -2.2f, kYardPondSurfaceY = -0.4f;
// The way onto the yard: along z 20 from the causeway's east end, over the circuit's infield.
inline constexpr engine::Vector3 kYardInfield{165, 0, 20}, kYardEntry{204, 0, 20};
void provingCarYardGround();

void buildCarYardStation(std::vector<std::string>& journal);
void playCarYardStation(LevelPlayer& player);

}  // namespace content

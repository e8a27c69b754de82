// The door yard, in the harbour's south-east: the player runs from the arrival strip to a door
// hung on a post, takes it by the handle (F), swings it open with the look input until it stops
// at its hinge's limit, swings it back through shut the other way to its other stop, lets go
// (F) and runs back onto the strip. The door stays at the angle it was let go at.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kDoorYardStart = 750.0f, kDoorYardEnd = 780.0f;

// The posts and the door on its hinge.
void buildDoorYardArea(std::vector<std::string>& journal);

// The grab key on the player's router and the area's driver.
void playDoorYardArea(LevelPlayer& player);

}  // namespace content

// The player's weapon drop key: Backspace, in the level's "Weapon Drop" group, for the levels
// whose areas drop the weapon in the hands.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The level's drop key (Backspace) on the player's router, read from the start of the level.
void addArmoryDropKey(engine::SceneObject& player);

}  // namespace content

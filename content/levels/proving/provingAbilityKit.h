// What the proving ground's ability stations share: their ground west of the spell ground, the
// player's abilities manager (made on first use, spending no energy), and the key of an ability
// in a group of its own, which presses that ability of the manager by name.
#pragma once

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}
class abilityInfo;
class playerAbilitiesSystem;

namespace content {

// The ground of the ability stations (x -125..-91, z -21..26), reached across the spell
// ground; built once.
void provingAbilityGround();

// The player's abilities manager; made with its controller's and registry's links when he has
// none; null when he has no controller.
playerAbilitiesSystem* provingAbilities(engine::SceneObject& player);

// Adds `ability` to the manager's list and binds `key` in the group `action`: its press
// selects the ability by name and presses it, its release lets it go and gives the ability
// chosen before back.
void bindAbilityKey(engine::SceneObject& player, abilityInfo& ability, const char* action,
                    engine::KeyCode key);

}  // namespace content

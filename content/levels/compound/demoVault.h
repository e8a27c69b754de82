// The vault area of the compound, east of the strip (x 23..37, z -17..-7): a switch that
// unlocks the vault's hologram door, the door's panel that opens it, a combination padlock
// that frees the vault's lift, the lift the player rides up and down with its button, and a
// security console whose screen shows what the vault's camera sees while the player turns it,
// and three tile buttons north of the vault that must be pressed in order.
// Every device is used with the use key (E); the padlock's wheels are set with the digit keys
// and the camera is turned with the movement keys, all through the input layer.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of the compound's clock in which the pilot plays the vault.
inline constexpr float kVaultStart = 340.0f, kVaultEnd = 380.0f;

// Builds the vault, its devices and the console's camera.
void buildVaultArea(std::vector<std::string>& journal);

// The vault's moves on the player: the use key at each device, the padlock's digits, the
// console's stick; it writes the journal lines "vault: ...".
void addVaultAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk through the vault.
std::vector<DemoPilot::Step> vaultAreaSteps();

}  // namespace content
